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

/// The threaded RGB-float import's extra exponent term of a float image's range: ln(ln(range) + 1) above
/// a range of 1, else 0.
float MP_floatRangeAdd(float range);
/// The grey-float and RGBA-float imports' term: ln(ln(range) + 1) wherever it is a finite number (ranges
/// above 1/e, so also the negative values between 1/e and 1); 0 at or below 1/e, where it is none.
float MP_floatRangeAddFull(float range);
/// Float import of one sample once the range is known; non-finite and negative results clamp.
unsigned short MP_floatToNormalised16(float v, float minimum, float range, float exponent);
