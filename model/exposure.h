#pragma once
// One image of an exposure bracket.

#include <FreeImage.h>

class CExposure {
  public:
    /// Converts a bitmap of any image-library type into 16-bit RGB, rows top-down. With threaded set,
    /// the 8-bit, RGB16 and RGB-float cases run in row bands on the task pool. Floating-point bitmaps
    /// get their negative samples set to 0 in place. Unhandled types leave the destination alone.
    static void own_FreeImage_ConvertToRGB16(FIBITMAP* bitmap, unsigned short* destination, bool threaded);
};
