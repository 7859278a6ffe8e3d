#pragma once
// The metadata of a picture the program writes: a copy of its source's, holding only what the image library's
// coders read within its bytes. The coders read some values of a file's tags as C strings (a comment, an XMP
// packet, a date they parse), compare the first bytes of the raw Exif block with its signature, and pass a
// tag of the TIFF main directory to libtiff with its own count, which libtiff reads as many values as the
// field has, whatever the tag holds: a tag that came from a file in another form reads past its value there.

#include <FreeImage.h>

namespace metadatacopy {

/// Copies the metadata of from into to (the image library's copy), then takes out of to what a coder would
/// read past: tags without a value, comments and XMP packets that are no text, a raw Exif block shorter than
/// its signature, main-directory tags that are no text and a date that is not of the Exif form, GeoTIFF tags
/// of another type than their field's, and the program's own texts of the tags (decoderwire::TextKey).
void ForWriting(FIBITMAP* to, FIBITMAP* from);

/// Whether a text is an Exif date "YYYY:MM:DD HH:MM:SS" (digits where the form has them).
bool ExifDate(const char* text, size_t length);

} // namespace metadatacopy
