#pragma once
// Pieces the detail and smoothing kernel files share: the curve pre-pass, the scratch copy and its way
// into the destination, and the start of a launcher whose main pass writes that copy.

#include "MP_buffers.h"
#include "MP_launch.h"
#include "MP_samplers.h"

#include <cstdint>

namespace mp {

/// How many neighbouring pixels of a row the weighted-window smoothing sums in one walk: 16 where the
/// processor has AVX-512, 8 where it has AVX2, else 1, and at most the limit set.
int smoothingLanes();
/// Limits the pixels of one walk of the weighted-window smoothing (16 by default; 8 or 1 to compare the
/// walks, which give the same result).
void limitSmoothingLanes(int lanes);

inline int clamp16(int v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

/// The curve row p[row] as the six-point spline table into `table`, the task's entries.
inline void fillCurveTable(const TaskFuncParams& tp, float* table, int row) {
    const float* k = tp.params->p[row];
    MP_cubicSplineTable(tp.y_start, tp.y_end, table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5],
                        k[7], k[9], k[11]);
}

/// Bytes of a colour copy: every kernel writes three 16-bit channels per pixel, whatever dstBpp says.
inline uint64_t colourCopyBytes(int width, int height, int dstBpp) {
    return uint64_t(width) * uint64_t(height) * uint64_t(dstBpp > 6 ? dstBpp : 6);
}

/// The copy-back of width x height x dstBpp bytes.
inline void copyToDestination(unsigned short* dst, const void* target, int width, int height, int dstBpp) {
    if (dstBpp > 0)
        copyBack(dst, target, size_t(width) * size_t(height) * size_t(dstBpp));
}

/// Start of a launcher whose main pass writes a scratch copy of `extra` more bytes than the colour copy:
/// checks the arguments, takes the scratch block and fills the frame's values of the block. kLaunch when
/// the launcher goes on, else its result (-2, 0, or -1 without the scratch block).
inline int startCopyLaunch(LaunchBlock& block, int width, int height, const unsigned short* src,
                           const unsigned short* dst, int dstBpp, const MP_Params* params,
                           uint64_t extra = 0) {
    if (const int c = checkLaunch(width, height, src, dst, params); c != kLaunch)
        return c;
    auto* target = static_cast<uint16_t*>(MP_UpdateBuffer(colourCopyBytes(width, height, dstBpp) + extra));
    if (!target)
        return -1;
    block.width = width;
    block.height = height;
    block.src = src;
    block.target = target;
    block.params = params;
    return kLaunch;
}

} // namespace mp
