#pragma once
// Support routines of the later program's colour, glow and geometry kernels that other kernels and
// callers reuse.

/// Smallest and largest luminance (0..1) among the pixels whose fixed-point luminance lies within
/// [a, 1 - a]; either output may be null. Without a qualifying pixel the minimum reads about 2 and the
/// maximum 0.
void MP_UI_GetMinMaxLuminanceClipped(float a, int width, int height, const unsigned short* image,
                                     float* minimum, float* maximum);
