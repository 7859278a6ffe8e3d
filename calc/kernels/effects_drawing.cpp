// Drawing styles: "Comic-Stil" (ComicPaint) and "Bleistiftzeichnung" (PencilPaint).
//
// Comic draws the neighbourhood's mean colour, solarised by the pixel's luminance, where the neighbourhood
// is flat and the outline colour where its luminance varies strongly, then posterises the result to
// luminance steps. It reads neighbouring colours, so it computes into the scratch picture and copies that
// to the destination. Pencil blends grey strokes, dark where the luminance differs strongly from its
// surroundings, over the picture through a mask curve of the pixel's luminance; it reads its neighbourhood
// only from a precomputed luminance plane and writes the destination directly, also in place.

#include "MP_buffers.h"
#include "MP_helpers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_samplers.h"
#include "MP_state.h"
#include "effects_common.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace mp_effects;

/// Largest window radius the footprint table can describe.
constexpr int kMaxWindow = mp::ColumnWrap::kReach;

inline int windowRadius(float size, int least) {
    const int r = int(size);
    return r < least ? least : (r > kMaxWindow ? kMaxWindow : r);
}

inline float pixelLuminance(const MP_Params& p, const float* c) {
    return p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
}

// ---- Comic ------------------------------------------------------------------------------------------

struct ComicBlock : mp::LaunchBlock {
    float power = 0.1f;
    float strength = 1.0f;
    float steps = 0.1f;
    float outline[3] = {0.0f, 0.0f, 0.0f};
};

/// Line response: |difference|^(power + 0.001) on the 16-bit grid.
void MP_TaskPre1_calcPixelComicPaint(TaskFuncParams tp) {
    const auto& b = *static_cast<const ComicBlock*>(tp.params_v);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow(float(i) * mp::kInv65535, b.power + 0.001f);
}

void MP_Task_calcPixelComicPaint(TaskFuncParams tp) {
    const auto& b = *static_cast<const ComicBlock*>(tp.params_v);
    const MP_Params& p = *b.params;
    const mp::LumWeights lw(b.params);
    const mp::ColumnWrap wrap(b.width, MP_UI_GetPanoramaMode() != 0);
    const size_t stride = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * stride;
        uint16_t* out = b.target + size_t(y) * stride;
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            const float c[3] = {float(in[0]) * mp::kInv65535, float(in[1]) * mp::kInv65535,
                                float(in[2]) * mp::kInv65535};
            const float lum0 = pixelLuminance(p, c);
            const int h = int(65535.0f * lum0);
            // the window is sampled on a grid of step 2 from its first row and column inside the picture
            int count = 0;
            float e = 0.0f;
            int64_t sum[3] = {0, 0, 0};
            const int y2 = b.r < b.height - 1 - y ? b.r : b.height - 1 - y;
            for (int ky = (-b.r > -y ? -b.r : -y); ky <= y2; ky += 2) {
                int lx = p.lx[500 + ky];
                if (lx > kMaxWindow)
                    lx = kMaxWindow;
                const uint16_t* line = b.src + size_t(y + ky) * stride;
                const int kx1 = wrap.active() ? -lx : (-lx > -x ? -lx : -x);
                const int kx2 = wrap.active() ? lx : (lx < b.width - 1 - x ? lx : b.width - 1 - x);
                for (int kx = kx1; kx <= kx2; kx += 2) {
                    const uint16_t* q = line + size_t(wrap.active() ? wrap(x + kx) : x + kx) * 3;
                    ++count;
                    e += MP_temp_table[std::abs(h - int(lw.of(q)))];
                    sum[0] += q[0], sum[1] += q[1], sum[2] += q[2];
                }
            }
            const float edge = (e / float(count) - 0.5f) * 2.0f;
            float m[3];
            for (int ch = 0; ch < 3; ++ch)
                m[ch] = float(sum[ch]) / float(count) * mp::kInv65535;
            float t = std::fmod(lum0 * b.strength, 2.0f);
            if (t > 1.0f)
                t = 2.0f - t;
            if (t > 0.0f && lum0 > 0.0f) {
                MP_normalize(&m[0], &m[1], &m[2]);
                const float top = m[0] > m[1] ? (m[0] > m[2] ? m[0] : m[2]) : (m[1] > m[2] ? m[1] : m[2]);
                for (float& v : m)
                    v = (top > 0.0f ? v / top : v) * t;
            }
            float o = 1.0f, pl = 0.0f;
            if (edge >= 0.0f) {
                const float root = 1.0f - std::pow(edge, 0.25f);
                o = root * root;
                pl = 1.0f - o;
            }
            const float l = lum0 > 0.0f ? lum0 : 0.001f;
            const float q = (l - std::fmod(l, b.steps)) / l;
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = mp::toChannel((std::log2(1.0f + m[ch]) * o + b.outline[ch] * pl) * q);
        }
    }
}

// ---- Pencil -----------------------------------------------------------------------------------------

struct PencilBlock : mp::LaunchBlock {
    float power = 0.1f;
    float hardness = 0.5f;
};

/// Line response |difference|^(power + 0.001), the mask curve and the stroke hardness on the 16-bit grid.
void MP_TaskPre1_calcPixelPencilPaint(TaskFuncParams tp) {
    const auto& b = *static_cast<const PencilBlock*>(tp.params_v);
    const float* k = b.params->p[2];
    MP_cubicSplineTable(tp.y_start, tp.y_end, MP_temp2_table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                        k[5], k[7], k[9], k[11]);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float v = float(i) * mp::kInv65535;
        MP_temp_table[i] = std::pow(v, b.power + 0.001f);
        MP_temp3_table[i] = std::pow(v, b.hardness);
    }
}

void MP_Task_calcPixelPencilPaintReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const PencilBlock*>(tp.params_v);
    const MP_Params& p = *b.params;
    const mp::ColumnWrap wrap(b.width, MP_UI_GetPanoramaMode() != 0);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            const float c[3] = {float(in[0]) * mp::kInv65535, float(in[1]) * mp::kInv65535,
                                float(in[2]) * mp::kInv65535};
            const int lum0 = int(65535.0f * pixelLuminance(p, c));
            float sum = 0.0f;
            int count = 0;
            mp::forEachWindowSample(b, wrap, x, y, [&](int, int, int column, int row) {
                sum += MP_temp_table[std::abs(lum0 -
                                              int(b.lum[size_t(row) * size_t(b.width) + size_t(column)]))];
                ++count;
            });
            const float t = (sum / float(count) - 0.4f) * 1.66666f;
            const float stroke = t < 0.0f ? 1.0f : 1.0f - MP_temp3_table[int(t * 65535.0f) & 0xFFFF];
            const float f = MP_temp2_table[lum0 & 0xFFFF];
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = mp::toChannel(c[ch] * (1.0f - f) + f * stroke);
        }
    }
}

} // namespace

int MP_calcPixelComicPaint(int width, int height, const unsigned short* src, unsigned short* dst, int,
                           int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto b = blockOver<ComicBlock>(width, height, src, params);
    b.r = windowRadius(
        50.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier, 1);
    b.s = 2;
    b.power = 1.0f - (0.08f * params->p[1][0] + 0.82f);
    b.strength = 1.0f + 2.0f * params->p[2][0];
    b.steps = (0.3f - 0.3f * params->p[3][0]) * 0.99f + 0.005f;
    for (int ch = 0; ch < 3; ++ch)
        b.outline[ch] = params->p[4][2 + ch];
    return runIntoScratch("MP_calcPixelComicPaint", MP_TaskPre1_calcPixelComicPaint,
                          MP_Task_calcPixelComicPaint, b, dst, dstBpp);
}

int MP_calcPixelPencilPaint(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto* lum = static_cast<uint16_t*>(MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * 2));
    if (!lum)
        return -1;
    auto b = blockOver<PencilBlock>(width, height, src, params);
    b.r = windowRadius(25.0f * params->previewscalingfactor * params->unit_kernel_multiplier, 2);
    b.s = 1;
    b.lum = lum;
    b.power = 1.0f - (0.16f * params->p[0][0] + 0.74f);
    b.hardness = (1.0f - params->p[1][0]) * 0.5f + 0.4f;
    mp::runRowPass(mp::MP_TaskPre2_luminance, b);
    mp::runTablePass(MP_TaskPre1_calcPixelPencilPaint, b);
    b.target = dst;
    mp::runMainPass(MP_Task_calcPixelPencilPaintReduced, b, mp::mainPassOf("MP_calcPixelPencilPaint"));
    return 0;
}
