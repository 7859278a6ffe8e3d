#pragma once
// What the resampling effect kernels share: their launch block over a whole picture, the bilinear fetch
// that leaves black what falls outside, the sine table, and the launch through the scratch picture that
// lets a call run in place.

#include "MP_buffers.h"
#include "MP_launch.h"
#include "MP_samplers.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace mp_effects {

constexpr float kTwoPi = 6.28318530718f;
/// 65536 / 2pi in single precision: radians to sine-table entries.
constexpr float kTableSteps = 10430.378f;

template <typename Block>
Block blockOver(int width, int height, const unsigned short* src, MP_Params* params) {
    Block b;
    b.width = width;
    b.height = height;
    b.src = src;
    b.params = params;
    return b;
}

/// The source becomes the destination's starting picture of an effect that draws onto it (nothing to do
/// in place).
inline void handOver(int width, int height, const unsigned short* src, unsigned short* dst) {
    if (src != dst)
        std::memmove(dst, src, size_t(width) * size_t(height) * 3 * sizeof(uint16_t));
}

/// Bilinear sample at (xs, ys) inside the picture, black outside (a NaN point is outside too); channels
/// written as value * 65535 truncated.
inline void sampleOrBlack(const mp::LaunchBlock& b, float xs, float ys, uint16_t* out) {
    if (xs >= 0.0f && xs < float(b.width) && ys >= 0.0f && ys < float(b.height)) {
        float c[3];
        MP_tex2D16intBilinear(b.width, b.height, b.src, xs, ys, &c[0], &c[1], &c[2]);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = uint16_t(c[ch] * 65535.0f);
    } else {
        out[0] = out[1] = out[2] = 0;
    }
}

/// Sine table in MP_temp_table: entry i = sin(i / 65535 * 2pi); cos a reads 16384 entries further on.
inline void fillSineTable(TaskFuncParams tp) {
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::sin(float(i) * (1.0f / 65535.0f) * kTwoPi);
}

/// Sine and cosine of an angle from the table: truncated towards zero, then the low 16 bits, so that
/// negative angles wrap around.
inline void tableSinCos(float angle, float* s, float* c) {
    const int n = int(mp_sampler::safeCoord(angle * kTableSteps));
    *s = MP_temp_table[n & 0xFFFF];
    *c = MP_temp_table[(n + 16384) & 0xFFFF];
}

/// Scratch first (-1 and the destination untouched without it), then the optional table pre-pass, the
/// main pass into the scratch picture and the copy to the destination.
inline int runIntoScratch(const char* name, MP_TaskFunc pre, MP_TaskFunc task, mp::LaunchBlock& block,
                          unsigned short* dst, int dstBpp) {
    const uint64_t bytes = uint64_t(block.width) * uint64_t(block.height) * uint64_t(dstBpp > 6 ? dstBpp : 6);
    auto* scratch = static_cast<uint16_t*>(MP_UpdateBuffer(bytes));
    if (!scratch)
        return -1;
    block.target = scratch;
    if (pre)
        mp::runTablePass(pre, block);
    mp::runMainPass(task, block, mp::mainPassOf(name));
    mp::copyBack(dst, scratch, size_t(block.width) * size_t(block.height) * 3 * sizeof(uint16_t));
    return 0;
}

} // namespace mp_effects
