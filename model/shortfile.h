#pragma once
// Files cut short whose decoder says nothing. The image library's decoders of uncompressed pictures (and
// of some run-length coded ones) read what the file holds and leave the rest of the picture black or
// filled with whatever was there, without a warning. Their headers say how many bytes of pixels follow,
// so a file that ends before them is found by its header and its size alone; for the run-length codings
// whose size no header gives, the coded runs are counted without decoding a pixel.

#include <FreeImage.h>
#include <QString>

namespace shortfile {

/// Whether the file at path, decoded as the given format, ends before the pixels its header announces:
/// an uncompressed BMP, Targa, binary PNM (PBM, PGM, PPM), SGI or Photoshop picture, a Targa file whose
/// runs give fewer pixels, a PICT picture whose pixel map the file ends within, an IFF file whose picture
/// chunk runs past its end, a Koala picture shorter than its fixed size. Bytes after the pixels (a Targa's
/// footer, anything appended) are no damage, nor is a missing pad after a BMP's last row. False for every
/// other format and for a file whose header cannot be read (its decoder says so itself). A PCX file cut
/// short is told by the check of its claimed size (claimedsize::SClaim::damaged), which walks its rows.
bool EndsBeforeItsPixels(const QString& path, FREE_IMAGE_FORMAT format);

} // namespace shortfile
