// Relief styles: "Wachsbild" (WaxPaint) and "Folie" (Plastics). A surface slope is estimated from the
// luminance differences around each pixel, weighted by sign(offset) * R / (|offset| + 1); a light at the
// chosen position shades that surface, and the shading multiplies the colour (wax) or is laid over it as a
// bright foil (each channel the larger of the two). The neighbourhood is read only from a precomputed
// luminance buffer, so both write the destination directly, also in place.

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "effects_common.h"

#include <cmath>
#include <cstdint>

namespace {

using namespace mp_effects;

/// Largest relief radius: the weight tables hold the offsets -50..50.
constexpr int kMaxRelief = 50;
constexpr int kReach = 500;

struct ReliefBlock : mp::LaunchBlock {
    float* lumf = nullptr; // luminance per pixel, fixed-point luminance / 65535
    float exponent = 1.0f; // of the light response
    float light[3] = {0.0f, 0.0f, 0.1f};
    float lightLength = 0.1f;
    bool foil = false;
    // sign(j) * R / (|j| + 1) at j + 500 and its absolute value, for every column a footprint can reach:
    // its table is drawn at the radius without the calculation quality, so it may be wider than R
    float weight[2 * kReach + 1] = {};
    float absWeight[2 * kReach + 1] = {};
};

void MP_TaskPre2_calcPixelRelief(TaskFuncParams tp) {
    const auto& b = *static_cast<const ReliefBlock*>(tp.params_v);
    const mp::LumWeights w(b.params);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* px = b.src + size_t(y) * size_t(b.width) * 3;
        float* out = b.lumf + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, px += 3)
            out[x] = float(w.of(px)) * mp::kInv65535;
    }
}

/// Light response a^e * (1 + e/2) on the 16-bit grid.
void MP_TaskPre1_calcPixelRelief(TaskFuncParams tp) {
    const auto& b = *static_cast<const ReliefBlock*>(tp.params_v);
    const float gain = 1.0f + b.exponent * 0.5f;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow(float(i) * mp::kInv65535, b.exponent) * gain;
}

void MP_Task_calcPixelReliefReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const ReliefBlock*>(tp.params_v);
    const MP_Params& p = *b.params;
    const mp::ColumnWrap wrap(b.width, MP_UI_GetPanoramaMode() != 0);
    const float* wt = b.weight + kReach;
    const float* aw = b.absWeight + kReach;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            const float c[3] = {float(in[0]) * mp::kInv65535, float(in[1]) * mp::kInv65535,
                                float(in[2]) * mp::kInv65535};
            const float lum0 = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
            float gxn = 0.0f, gyn = 0.0f, gxd = 0.0f, gyd = 0.0f;
            mp::forEachWindowSample(b, wrap, x, y, [&](int kx, int ky, int column, int row) {
                const float d = lum0 - b.lumf[size_t(row) * size_t(b.width) + size_t(column)];
                gxn += d * wt[kx];
                gyn += d * wt[ky];
                gxd += aw[kx];
                gyd += aw[ky];
            });
            const float gx = gxd > 0.0f ? 10.0f * gxn / gxd : gxn;
            const float gy = gyd > 0.0f ? 10.0f * gyn / gyd : gyn;
            const float cosine = (gx * b.light[0] + gy * b.light[1] + b.light[2]) /
                                 (std::sqrt(gx * gx + gy * gy + 1.0f) * b.lightLength);
            const float a = std::fabs(cosine);
            const float shade = MP_temp_table[a < 1.0f ? int(a * 65535.0f) : 65535];
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = mp::toChannel(b.foil ? (c[ch] > shade ? c[ch] : shade) : c[ch] * shade);
        }
    }
}

int runRelief(int width, int height, const unsigned short* src, unsigned short* dst, MP_Params* params,
              bool foil, const char* name) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto* lumf = static_cast<float*>(MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * 4));
    if (!lumf)
        return -1;
    auto b = blockOver<ReliefBlock>(width, height, src, params);
    const float radius =
        float(kMaxRelief) * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier;
    // a larger preview scale or quality must not reach beyond the weight tables
    b.r = radius >= float(kMaxRelief) ? kMaxRelief : (radius >= 1.0f ? int(radius) : 1);
    b.s = 1;
    b.lumf = lumf;
    b.foil = foil;
    b.exponent = 2.0f * params->p[1][0] + 0.001f;
    b.light[0] = params->p[2][0] - 0.5f;
    b.light[1] = params->p[2][1] - 0.5f;
    b.lightLength = std::sqrt(b.light[0] * b.light[0] + b.light[1] * b.light[1] + b.light[2] * b.light[2]);
    mp::runRowPass(MP_TaskPre2_calcPixelRelief, b);
    for (int j = -kReach; j <= kReach; ++j) {
        const float w = j == 0 ? 0.0f : float(j > 0 ? 1 : -1) * float(b.r) / float((j < 0 ? -j : j) + 1);
        b.weight[j + kReach] = w;
        b.absWeight[j + kReach] = std::fabs(w);
    }
    mp::runTablePass(MP_TaskPre1_calcPixelRelief, b);
    b.target = dst;
    mp::runMainPass(MP_Task_calcPixelReliefReduced, b, mp::mainPassOf(name));
    return 0;
}

} // namespace

int MP_calcPixelWaxPaint(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params) {
    return runRelief(width, height, src, dst, params, false, "MP_calcPixelWaxPaint");
}

int MP_calcPixelPlastics(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params) {
    return runRelief(width, height, src, dst, params, true, "MP_calcPixelPlastics");
}
