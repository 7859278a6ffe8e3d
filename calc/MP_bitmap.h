#pragma once
// Conversion between image-library bitmaps and the internal 16-bit RGB buffer (rows top-down), in row
// bands on the task pool. Every call keeps its own launch block, so loader threads convert side by side.

#include <FreeImage.h>

/// Imports a 24- or 32-bit bitmap (blue, green, red bytes) as 16-bit RGB, 8 bits shifted up.
void MP_own_FreeImage_frombitmap(int width, int height, FIBITMAP* bitmap, int pitch, unsigned short* target);
/// Copies an RGB16 bitmap, rows flipped.
void MP_own_FreeImage_fromrgb16(int width, int height, FIBITMAP* bitmap, int pitch, unsigned short* target);
/// Maps an RGBF bitmap into 0..65535 over its own range, compressed by a gamma that grows with the range.
/// Negative samples are set to 0 in the bitmap.
void MP_own_FreeImage_fromrgbf(int width, int height, FIBITMAP* bitmap, int pitch, unsigned short* target);
/// Exports 16-bit RGB into an RGBF bitmap through the HDR gamma.
void MP_own_FreeImage_torgbf(int width, int height, FIBITMAP* bitmap, unsigned short* source);

/// Shared rule of the float imports: the extra exponent term of a float image's range.
float MP_floatRangeAdd(float range);
/// Float import of one sample once the range is known; non-finite and negative results clamp.
unsigned short MP_floatToNormalised16(float v, float minimum, float range, float exponent);
