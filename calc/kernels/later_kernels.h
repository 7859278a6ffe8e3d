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
