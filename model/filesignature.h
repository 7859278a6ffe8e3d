#pragma once
// The format of a picture file told by its fixed bytes alone, without a parser of the file's content, as
// the image library tells it but for XPM. The library asks each format in its own order whether the file
// is one of its kind; most look at a few fixed bytes at the start, but its RAW reader runs the RAW
// library's whole identification (its TIFF, Exif and maker-note parsers), and does so for every TIFF file
// too, many camera RAW files being TIFF files. Only where fixed bytes settle the library's answer is it
// given here; the rest is for the library to tell in the decoder helper.
// The one difference, on purpose: the library takes a file for XPM when "/* XPM */" stands anywhere in its
// first 256 bytes, and asks XPM before GIF, Radiance HDR, SGI, OpenEXR, JPEG 2000 (code stream and JP2),
// PFM and PICT. Here XPM is looked for at the start alone, so a file of one of those formats whose first
// bytes hold that text is of its own format, read by its own decoder, where the library would call it XPM
// and fail to read it.

#include <FreeImage.h>

#include <QString>

#include <cstddef>

namespace filesignature {

/// Bytes from the start of a file that every signature here lies within.
constexpr size_t kBytes = 528;

/// The format the image library gives a file that starts with these bytes (size of them; all of a
/// shorter file), where the signatures the library checks, in its order, settle it. FIF_UNKNOWN where
/// they do not: a TIFF file (perhaps a camera's RAW file), a Targa file (which has no signature), a RAW
/// file, a format the library checks in a way of its own, and no picture at all.
FREE_IMAGE_FORMAT Format(const unsigned char* bytes, size_t size);

/// The same for the first bytes of the file at path; FIF_UNKNOWN when it cannot be read. The file is
/// opened without waiting, so a pipe or device does not block the caller.
FREE_IMAGE_FORMAT OfFile(const QString& path);

} // namespace filesignature
