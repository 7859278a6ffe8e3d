#pragma once
// Writing one exposure of a series as a TIFF file of its own with its merge weight as transparency, so
// that an image editor can stack the exposures as layers.

#include <QString>

namespace exposureexport {

/// Alpha of a further exposure: the weight plus the painted correction, clamped to 0 ... 65535.
unsigned short Alpha16(unsigned short weight, short manual);
/// The same in 8 bits (the high byte).
unsigned char Alpha8(unsigned short weight, short manual);

/// The file name of exposure k (counted from 1) for the chosen path: "<path without extension>_<kk>.<ext>";
/// a path without a point takes the whole path as both.
QString FileName(const QString& chosen, int position);

/// Writes one exposure: ".tif" as 8-bit BGRA, ".tiff" as 16-bit RGBA, uncompressed; index 0 is opaque,
/// any other index carries its weight as alpha. The master file's metadata and 300 dpi go along when the
/// master can be read, and the profile of the colour space the pixels are in (colourprofile::ESpace;
/// unknown: none). Returns 0 on success (also for an extension of neither kind, which writes nothing),
/// 1 without memory for the bitmap, 2 when the file cannot be written.
int WriteExposureFile(const QString& path, const unsigned short* rgb, const unsigned short* weight,
                      const short* manual, int width, int height, int index, const QString& masterPath,
                      int colourSpace = -1);

} // namespace exposureexport
