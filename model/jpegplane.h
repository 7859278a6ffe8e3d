#pragma once
// A JPEG decoded on libjpeg straight into an exposure's 16-bit RGB plane (rows top-down, each sample the
// 8-bit value shifted up by 8), a few scan lines at a time, with no whole-image 8-bit bitmap between. The
// decoder runs with the settings the image library's accurate JPEG load uses (integer DCT, fancy
// upsampling, the library's colour conversion), so the plane equals the one converted from the library's
// bitmap. What it does not handle is left to the library's own load.

#include <cstddef>

namespace jpegplane {

struct SPlane {
    unsigned short* pixels = nullptr; // width x height x 3, from MP_callocLarge (free with std::free)
    unsigned width = 0;               // after the orientation
    unsigned height = 0;
    int damageWarnings = 0; // libjpeg's warnings about missing or corrupt data
};

/// True when a libjpeg message tells of missing or corrupt data (a file cut short, a broken segment).
bool ReportsDamagedData(const char* message);

/// The size a picture of width x height has once an EXIF orientation (1..8) is applied.
void OrientedSize(unsigned width, unsigned height, int orientation, unsigned* orientedWidth,
                  unsigned* orientedHeight);

/// Decodes the file at path (a local 8-bit file name) and turns it by an EXIF orientation (1..8; any
/// other value: as stored). False, with nothing allocated, for what this decoder leaves to the library:
/// an unreadable file, a libjpeg error, CMYK/YCCK or any colour space other than grey, YCbCr and RGB,
/// another sample precision, arithmetic coding, no memory.
bool Decode(const char* path, int orientation, SPlane* plane);

} // namespace jpegplane
