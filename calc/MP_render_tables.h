#pragma once
// Internals the picture renderers share: the display-gamma bytes and the row bands on the task pool.

#include "kernelthreads.h"

#include <array>
#include <cstdint>
#include <memory>

namespace mp_render {

/// Display byte of every 16-bit value through the gamma g: bits 8..15 of trunc(powf(i / 65535, g) * 65535).
using GammaBytes = std::array<uint8_t, 65536>;

/// The renderers' own table for g, built once per gamma value and kept while the gamma stays (the shared
/// MP_itemp_table is the kernels' scratch, which they overwrite). Safe to call from any thread.
std::shared_ptr<const GammaBytes> gammaBytes(float g);

/// Queues rows first..last-1 in MP_idealThreadCount bands (band k ends at first + trunc(k * rows / n), at
/// most last; with align > 1 lowered to a multiple of align rows, the last band ending at last) with
/// params_v = block, and waits for them.
void runRowBands(MP_TaskFunc task, int first, int last, void* block, int align = 1);

inline uint32_t argb(int r, int g, int b) {
    return 0xff000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}
inline uint32_t argbFromRgb(int rgb) { return 0xff000000u | (uint32_t(rgb) & 0xffffffu); }

} // namespace mp_render
