#pragma once
// Pixel work of the later form's exports: the power curves of a synthetic exposure bracket and the depth
// map of a focus stack.

#include <vector>

/// The tone table of a power curve: entry v = trunc((v / 65535)^power x 65535) for v = 0 .. 65535, in
/// single precision. A power above 1 darkens, below 1 brightens.
std::vector<unsigned short> MP_UI_buildPowerTable(float power);
/// Writes every channel of the 16-bit RGB source through the table into the destination (both
/// width x height x 3 values; they may be the same buffer).
void MP_UI_applyPowerTable(const std::vector<unsigned short>& table, int width, int height,
                           const unsigned short* source, unsigned short* destination);
/// The depth map of a stack of `count` weight maps (one 16-bit weight per pixel each, sharpest image
/// largest): per pixel the index of the image with the largest weight (the first one on a tie), scaled to
/// 0 .. 65535 over the stack and inverted when asked, into the green channel of the 16-bit RGB picture
/// (red and blue 0). A radius of at least one pixel smooths the depths with three box passes of that
/// total radius. Returns false, writing nothing, when an argument or the memory is missing.
bool MP_UI_calcDepthMap(int count, const unsigned short* const* weightmaps, int width, int height,
                        bool invert, unsigned short* rgb, float radius = 0.0f);
