#pragma once
// Support routines of the later program's colour, glow and geometry kernels that other kernels and
// callers reuse.

#include "MP_launch.h"

namespace mp {
/// A launch block of the given type over a whole picture.
template <typename Block>
Block blockFor(int width, int height, const unsigned short* src, unsigned short* dst, MP_Params* params) {
    Block block;
    block.width = width;
    block.height = height;
    block.src = src;
    block.target = dst;
    block.params = params;
    return block;
}
} // namespace mp

/// Smallest and largest luminance (0..1) among the pixels whose fixed-point luminance lies within
/// [a, 1 - a]; either output may be null. Without a qualifying pixel the minimum reads about 2 and the
/// maximum 0.
void MP_UI_GetMinMaxLuminanceClipped(float a, int width, int height, const unsigned short* image,
                                     float* minimum, float* maximum);

/// Rotation, twist and zoom of a 16-bit RGB picture about a centre (all arguments 0..1 as the sliders give
/// them); mode 1 wraps the samples around the picture, mode 0 leaves black what falls outside. Source and
/// destination may be one buffer. 0, or -1 (destination untouched) without memory.
int MP_MT_calcPolarMapping(int width, int height, const unsigned short* src, unsigned short* dst, float angle,
                           float strength, float scale, float centreX, float centreY, int mode);

/// Bilinear 14-bit sample of the red and green channels, coordinates clamped into the picture; 0..1 each.
void MP_tex2D16intBilinearRGToFloat(float x, float y, int width, int height, const unsigned short* picture,
                                    float* red, float* green);

/// The texture slot a catalogue slider selects: base + int(value × n + 0.05).
inline int MP_textureSlotOf(float value, int base, int n) { return base + int(value * float(n) + 0.05f); }

/// The aperture mask of a rotated aperture picture: width × height bytes (the high byte of the green value
/// of the picture turned by half a turn), followed by two rows of height bytes with each mask row's first
/// and last column of value 9 or more (width and 0 for a row without one). Widths above 255 do not fit the
/// extent bytes: nothing is written for them.
void MP_calcBokehMask(const unsigned short* rotated, unsigned char* mask, int width, int height);

/// Runs another kernel by name on the CPU, in place, from inside a running kernel: its record is completed,
/// neutral settings skip it, and the running kernel's progress range stays as it was. The dispatcher's code.
int MP_runNestedKernel(const char* name, int width, int height, unsigned short* image, MP_Params* params);
