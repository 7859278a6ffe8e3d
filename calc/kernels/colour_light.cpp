// Light and position: "Licht/Schatten anpassen" (LightShadow), "Licht/Schatten färben" (ColorLightShadow),
// "Lichttuner" (LightTuner), "Foto-Reflektor" (AddReflector), "Zentrum belichten" (CenterLight),
// "Vignettierung" (Vignette) and "Farbverlauf" (TiltColor). The tuner and the reflector read the image as a
// relief: the derivative of a Gaussian over the luminance gives a surface normal that is lit from a
// direction.

#include "colour_common.h"

#include "MP_buffers.h"
#include "MP_merge.h"
#include "MP_state.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using colour::ch;
using colour::forEachPixel;

namespace {

// Sizes both weight arrays and limits the radius and the row widths, so the indices k +
// kReliefReach stay within 0..2 * kReliefReach.
constexpr int kReliefReach = MP_MAX_LT_KERNELSIZE; // the derivative weights exist for offsets -50..50

// One block for all kernels here except the grain. Fields are shared between them with different
// meanings: strength and border are exponent settings for the centre light, while for the tilt
// they are the slope of the tint and the share of luminance correction. The weight arrays have no
// initial value and hold nothing usable until prepareRelief has run.
struct LightBlock : mp::LaunchBlock {
    float a = 1.0f, s = 0.0f, el = 1.0f, es = 1.0f; // cuts and exponents
    float light[3] = {0, 0, 1};                     // light vector of the relief kernels
    float lightLength = 1.0f;
    float colour[3] = {1, 1, 1};
    float g[2 * kReliefReach + 1];  // derivative weight g(k) at k + 50
    float ga[2 * kReliefReach + 1]; // |g(k)|
    const float* flum = nullptr;    // float luminance plane
    bool panorama = false;
    // geometry of the position kernels
    float centre[2] = {0.5f, 0.5f};
    float aspect = 0.5f, strength = 0.0f, border = 0.0f;
    float line[4] = {0, 0, 0, 0};
};

// --- LightShadow ------------------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelLightShadow(TaskFuncParams tp) {
    // Highlights go to the first table and shadows to the second. The 0.001 makes the shadow entry
    // for 0 positive, so a small exponent lifts even black: 0.001 to the power 0.01 is about 0.93.
    const auto& b = *static_cast<const LightBlock*>(tp.params_v);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float x = float(i) / 65535.0f;
        MP_temp_table[i] = std::pow(x, b.el);
        MP_temp2_table[i] = std::pow(x + 0.001f, b.es);
    }
}

// Cuts the luminance range first, then blends each channel towards the highlight or the shadow
// curve. The blend weights come from L as it was before the cut, so a pixel blackened by the lower
// cut still goes through the shadow curve.
void MP_Task_calcPixelLightShadowReduced(TaskFuncParams tp) {
    forEachPixel<LightBlock>(tp, [](const LightBlock& b, const uint16_t* in, uint16_t* out, int, int) {
        float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
        const float L = colour::lum(b.params, c[0], c[1], c[2]);
        if (L < b.s) {
            c[0] = c[1] = c[2] = 0.0f;
        } else if (L > b.a) {
            // Scales the colour down to luminance a while keeping its channel ratios: a = 0.75 and
            // L = 0.9 give a factor of 0.833.
            for (float& x : c)
                x *= b.a / L;
        }
        // The weight is 0 at mid grey and 1 at white; v below is its negative, so at most one of
        // the two blends applies. L = 0.8 takes 60 percent of the highlight curve.
        const float w = (L - 0.5f) * 2.0f;
        if (w > 0.0f)
            for (float& x : c)
                x = w * MP_temp_table[colour::indexClamped(x)] + x * (1.0f - w);
        const float v = (0.5f - L) * 2.0f;
        if (v > 0.0f)
            for (float& x : c)
                x = v * MP_temp2_table[colour::indexClamped(x)] + x * (1.0f - v);
        for (int i = 0; i < 3; ++i)
            out[i] = mp::toChannel(c[i]);
    });
}

// --- ColorLightShadow -------------------------------------------------------------------------------------

float logCurveExponent(float p) {
    // Two straight pieces that meet at f = 0.5 with the exponent 1.25. The setting 0 gives 0.025,
    // about 0.394 gives 1 and 1 gives 6.25; the 0.01 keeps the exponent above 0.
    const float f = 0.99f * p + 0.01f;
    return f < 0.5f ? 2.5f * f : (f - 0.375f) * 10.0f;
}

void MP_TaskPre1_calcPixelColorLightShadow(TaskFuncParams tp) {
    const auto& b = *static_cast<const LightBlock*>(tp.params_v);
    const float ln2 = std::log(2.0f);
    // Scales each curve so that its last entry is 1, since the logarithm of 1 + 1 is ln 2. An
    // entry is thus log2(1 + x) to the power of the exponent: x = 0.5 with exponent 2 gives 0.342.
    const float nl = 1.0f / std::pow(ln2, b.el), ns = 1.0f / std::pow(ln2, b.es);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float l = std::log(1.0f + float(i) / 65535.0f);
        MP_temp_table[i] = std::pow(l, b.el) * nl;
        MP_temp2_table[i] = std::pow(l, b.es) * ns;
    }
}

// Redistributes a pixel's light among its channels without changing their sum: the toned values
// are rescaled to the original sum before they are blended in. The curves therefore change
// saturation rather than the total.
void MP_Task_calcPixelColorLightShadowReduced(TaskFuncParams tp) {
    const auto& blk = *static_cast<const LightBlock*>(tp.params_v);
    const mp::LumWeights lw(blk.params);
    forEachPixel<LightBlock>(tp, [&lw](const LightBlock&, const uint16_t* in, uint16_t* out, int, int) {
        const uint16_t C[3] = {in[0], in[1], in[2]};
        const int32_t Y = lw.r * int32_t(C[0]) + lw.g * int32_t(C[1]) + lw.b * int32_t(C[2]);
        const float u = float(Y >> 14) / 65535.0f;
        // Compares the unshifted sum with half scale and so picks the curve; v then grows from
        // about 0 at mid grey to 1 at black or white.
        const bool light = Y >= 32767 * 16384;
        const float* T = light ? MP_temp_table : MP_temp2_table;
        const float v = light ? (u - 0.5f) * 2.0f : (0.5f - u) * 2.0f;
        const float S = T[C[0]] + T[C[1]] + T[C[2]];
        const float sum = ch(C[0]) + ch(C[1]) + ch(C[2]);
        // With channels 0.8, 0.6, 0.4, table values 0.64, 0.36, 0.16 and v = 0.5, D is 0.5 * 1.8 /
        // 1.16 = 0.776 and the results 0.897, 0.579, 0.324 add up to 1.8 again. S is 0 only when
        // the three table values are 0, and then D has no effect.
        const float D = S > 0.0f ? v * sum / S : v;
        for (int i = 0; i < 3; ++i)
            out[i] = mp::toChannel(ch(C[i]) * (1.0f - v) + T[C[i]] * D);
    });
}

// --- relief gradient of LightTuner and AddReflector -------------------------------------------------------

void MP_TaskPre2_calcPixelRelief(TaskFuncParams tp) {
    // The neighbourhood is read from this separate plane, so the main pass can write into the
    // source image without changing the luminance its later pixels look at. The plane has to be
    // complete before that pass begins.
    const auto& b = *static_cast<const LightBlock*>(tp.params_v);
    const mp::LumWeights lw(b.params);
    float* plane = const_cast<float*>(b.flum);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        float* o = plane + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, in += 3)
            o[x] = float(lw.of(in)) / 65535.0f;
    }
}

// Gradient (Gx, Gy) of the relief at (x, y): luminance differences to the window's samples weighted by the
// derivative of a Gaussian, normalised by the weights' absolute sums.
void reliefGradient(const LightBlock& b, const mp::ColumnWrap& wrap, int x, int y, float K, float& Gx,
                    float& Gy) {
    const int r = b.r;
    // Rows outside the image are dropped at the top and bottom, also in a panorama, which wraps
    // only its columns.
    const int y1 = -r > -y ? -r : -y;
    const int y2 = r < b.height - 1 - y ? r : b.height - 1 - y;
    float Sx = 0.0f, Sy = 0.0f, Nx = 0.0f, Ny = 0.0f;
    for (int ky = y1; ky <= y2; ++ky) {
        // Half the width of the window's row at offset ky; the table is centred on entry 500.
        int lx = b.params->lx[500 + ky];
        if (lx > kReliefReach) // the weights end at offset 50
            lx = kReliefReach;
        int kx1 = -lx, kx2 = lx;
        // Without wrapping the columns are cut at the image's edges. With it they stay whole and
        // the index is mapped back into the row below.
        if (!wrap.active()) {
            if (x + kx1 < 0)
                kx1 = -x;
            if (x + kx2 > b.width - 1)
                kx2 = b.width - 1 - x;
        }
        const float* row = b.flum + size_t(y + ky) * size_t(b.width);
        const float gy = b.g[ky + kReliefReach];
        for (int kx = kx1; kx <= kx2; ++kx) {
            // The difference is the centre minus the sample, so the gradient points away from
            // rising luminance, as a surface normal does. With 0.4 on the left, 0.5 in the centre
            // and 0.6 on the right, Sx is -0.2 g(1), Nx is 2 g(1) and Gx is -0.1.
            const float d = K - row[wrap.active() ? wrap(x + kx) : x + kx];
            Sx += d * b.g[kx + kReliefReach];
            Sy += d * gy;
            Nx += b.ga[kx + kReliefReach];
        }
        // The vertical weight is constant along a row, so its sum is added once per row as count
        // times weight.
        if (kx2 >= kx1)
            Ny += float(kx2 - kx1 + 1) * b.ga[ky + kReliefReach];
    }
    // Dividing by the weights actually visited keeps the scale equal for windows cut at a border.
    // A sum of 0 means that every weight used was 0, for example in an image one column wide, and
    // then the numerator is 0 too.
    Gx = Nx > 0.0f ? Sx / Nx : Sx;
    Gy = Ny > 0.0f ? Sy / Ny : Sy;
}

// Walks the rows for both relief kernels and hands f the pixel's luminance and gradient. The
// channels are copied to C before f runs, so f may write out[0] and still read the old values when
// out is the same memory. Each task builds its own column wrap from the panorama flag in the
// block.
template <typename F>
void reliefRows(const TaskFuncParams& tp, F&& f) {
    const auto& b = *static_cast<const LightBlock*>(tp.params_v);
    const mp::ColumnWrap wrap(b.width, b.panorama);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            const uint16_t C[3] = {in[0], in[1], in[2]};
            const float K = colour::lum(b.params, ch(C[0]), ch(C[1]), ch(C[2]));
            float Gx, Gy;
            reliefGradient(b, wrap, x, y, K, Gx, Gy);
            f(b, C, out, K, Gx, Gy);
        }
    }
}

void MP_TaskPre1_calcPixelLightTuner(TaskFuncParams tp) {
    const auto& b = *static_cast<const LightBlock*>(tp.params_v);
    // The second factor lets the values exceed 1, up to 1 + el / 2, which makes up for the light
    // lost on surfaces turned away.
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow(float(i) / 65535.0f, b.el) * (1.0f + b.el / 2.0f);
}

void MP_Task_calcPixelLightTunerReduced(TaskFuncParams tp) {
    reliefRows(tp, [](const LightBlock& b, const uint16_t* C, uint16_t* out, float, float Gx, float Gy) {
        // The cosine between the light and the normal (Gx, Gy, 1). On a flat area under a centred
        // light it is 1, which with el = 1.001 brightens by 1.5; with the light moved to x = 1 it
        // is 0.371 and the factor about 0.56.
        const float cosv = (b.light[0] * Gx + b.light[1] * Gy + b.light[2]) /
                           (std::sqrt(Gx * Gx + Gy * Gy + 1.0f) * b.lightLength);
        // The magnitude is used, so a surface facing away is lit like one facing the light. The
        // clamp catches a cosine that rounding has put just above 1.
        const float f = MP_temp_table[colour::indexClamped(std::fabs(cosv))];
        for (int i = 0; i < 3; ++i) {
            const float v = float(C[i]) * f;
            out[i] = v < 0.0f ? 0 : (v > 65535.0f ? 65535 : uint16_t(v));
        }
    });
}

// Adds coloured light instead of scaling the pixel. The high power confines it to places whose
// normal points almost at the light, and the factor K makes it fade out in dark areas.
void MP_Task_calcPixelAddReflectorReduced(TaskFuncParams tp) {
    reliefRows(tp, [](const LightBlock& b, const uint16_t* C, uint16_t* out, float K, float Gx, float Gy) {
        // The normal is (Gx, Gy, 0.125), whose short third component makes the relief look steeper
        // than in the tuner; 0.015625 is its square.
        const float cosv = (b.light[0] * Gx + b.light[1] * Gy + 0.125f * b.light[2]) /
                           (std::sqrt(Gx * Gx + Gy * Gy + 0.015625f) * b.lightLength);
        const float N = std::pow(std::fabs(cosv), 8.001f);
        // On a flat area with a centred light at height 0.15 this is 0.95 * K * 5.0005 * 0.15, so
        // a pixel of luminance 0.5 gains about 0.36 times the colour.
        const float a = 0.95f * K * N * (1.0f + 8.001f / 2.0f) * b.lightLength;
        for (int i = 0; i < 3; ++i)
            out[i] = mp::toChannel(ch(C[i]) + b.colour[i] * a);
    });
}

// Radius, luminance plane and derivative weights of the relief kernels; false without scratch memory.
bool prepareRelief(LightBlock& b, float radius) {
    // Truncates; the lower limit of 1 below also keeps rr from being 0 in the weights' divisions.
    int r = radius > 0.0f ? int(radius) : 0;
    // The weights exist for offsets up to 50 only: a larger quality multiplier must not reach past them.
    r = r < 1 ? 1 : (r > kReliefReach ? kReliefReach : r);
    b.r = r;
    // The plane must be assigned before the row pass, which writes through this pointer. The
    // launchers pass a failure on as -1 before the destination has been written.
    b.flum =
        static_cast<const float*>(MP_UpdateBuffer(uint64_t(b.width) * uint64_t(b.height) * sizeof(float)));
    if (!b.flum)
        return false;
    mp::runRowPass(MP_TaskPre2_calcPixelRelief, b);
    const float rr = float(r) * float(r);
    // All offsets are filled, not just those up to r, because reliefGradient takes its widths from
    // lx and limits them only by the table's reach.
    for (int k = -kReliefReach; k <= kReliefReach; ++k) {
        // An odd function, 0 at k = 0, so the centre sample adds nothing. For r = 2, g(1) is
        // 0.0796 * 0.779 = 0.062, g(2) is 0.029 and g(-1) is -0.062.
        const float g = float((k > 0) - (k < 0)) / (3.1415927f * rr) * std::exp(-float(k * k) / rr);
        b.g[k + kReliefReach] = g;
        b.ga[k + kReliefReach] = std::fabs(g);
    }
    // Asked once and stored, so the tasks of the run agree on how the columns wrap.
    b.panorama = MP_UI_GetPanoramaMode() != 0;
    return true;
}

// Moves a position in 0..1 to -0.25..0.25 around the image's middle and stores the vector's length
// for the cosine. Both callers pass a positive z, so the length is never 0 and the kernels can
// divide by it. Position (1, 0.5) at height 0.1 gives (0.25, 0, 0.1) with length 0.269.
void setLight(LightBlock& b, float x, float y, float z) {
    b.light[0] = (x - 0.5f) * 0.5f;
    b.light[1] = (y - 0.5f) * 0.5f;
    b.light[2] = z;
    b.lightLength = std::sqrt(b.light[0] * b.light[0] + b.light[1] * b.light[1] + z * z);
}

// --- position kernels -------------------------------------------------------------------------------------

// Offset of pixel (x, y) from the centre, scaled between a circle (aspect 0) and the image's proportions.
inline void offsetOf(const LightBlock& b, int x, int y, float& dx, float& dy) {
    const float W = float(b.width), H = float(b.height);
    // With aspect 0 the offsets are measured in units of the shorter side. In an image of 6000 by
    // 4000, x = 4500 lies 0.25 * 1.5 = 0.375 from a centred point; with aspect 1 it is 0.25, a
    // plain share of the width.
    const float m = W < H ? W : H;
    dx = (float(x) / W - b.centre[0]) * (b.aspect + (W / m) * (1.0f - b.aspect));
    dy = (float(y) / H - b.centre[1]) * (b.aspect + (H / m) * (1.0f - b.aspect));
}

// Gives each pixel its own exponent from its distance to the centre: one formula inside the
// distance 0.5, another outside. Both give 1 at 0.5, so no edge shows there. The exponent depends
// on position, which is why no table is prepared.
void MP_Task_calcPixelCenterLightReduced(TaskFuncParams tp) {
    forEachPixel<LightBlock>(tp, [](const LightBlock& b, const uint16_t* in, uint16_t* out, int x, int y) {
        float dx, dy;
        offsetOf(b, x, y, dx, dy);
        const float t = 1.5f - 2.0f * std::sqrt(dx * dx + dy * dy);
        float e;
        if (t > 0.5f) {
            const float k = std::fmin(1.0f, std::fmax(0.0f, t - 0.5f));
            // k is 1 at the centre and 0 at distance 0.5. A strength of 0.5 gives the exponent 0.5
            // at the centre, which raises 0.25 to 0.5; a strength of 1 gives 0 there and turns
            // even black into white.
            e = 1.0f - k * b.strength;
        } else {
            const float k = std::fmin(1.0f, std::fmax(0.0f, 1.0f - (t + 0.5f)));
            // k grows from 0 at distance 0.5 to 1 at distance 1. A border of 0.5 at distance 0.75
            // gives 1.25 cubed, about 1.95, which darkens; a negative border brightens.
            e = (1.0f + k * b.border) * (1.0f + k * b.border) * (1.0f + k * b.border);
        }
        const float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
        for (int i = 0; i < 3; ++i)
            out[i] = mp::toChannel(std::pow(c[i], e));
    });
}

void MP_TaskPre1_calcPixelVignette(TaskFuncParams tp) {
    const auto& b = *static_cast<const LightBlock*>(tp.params_v);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow(float(i) / 65535.0f, b.el);
}

// Treats the pixel as a point on a plane at distance dz and uses a power of the viewing angle's
// cosine as its falloff. The same falloff drives the tint and the brightness. The larger the
// magnitude of the strength, the nearer the plane and the steeper the fall.
void MP_Task_calcPixelVignetteReduced(TaskFuncParams tp) {
    forEachPixel<LightBlock>(tp, [](const LightBlock& b, const uint16_t* in, uint16_t* out, int x, int y) {
        float dx, dy;
        offsetOf(b, x, y, dx, dy);
        const float v = b.strength;
        const float dz = 2.0f - std::fabs(v);
        const float E = std::sqrt(dx * dx + dy * dy + dz * dz);
        const float I = MP_temp_table[colour::indexClamped(dz / E)];
        // Full colour down to a falloff of 0.75, full tint from 0.25 downwards. The falloff 0.716
        // keeps 93 percent of the pixel's own colour.
        const float J = std::fmin(1.0f, std::fmax(0.0f, (I - 0.25f) * 2.0f));
        float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
        const float L = colour::lum(b.params, c[0], c[1], c[2]);
        for (int i = 0; i < 3; ++i) {
            // The tint is scaled by the pixel's luminance, so dark pixels stay dark. It is applied
            // before the brightness and also with a strength of 0.
            c[i] = c[i] * J + L * b.colour[i] * (1.0f - J);
            if (v > 0.0f) // a falloff that underflowed to 0 saturates what is not black
                c[i] = I > 0.0f ? c[i] / I : (c[i] > 0.0f ? 1.0f : 0.0f);
            else if (v < 0.0f)
                c[i] *= I;
            out[i] = mp::toChannel(c[i]);
        }
    });
}

// Tints a pixel by its distance from the line through two points, then restores a chosen share of
// its luminance. Positions are shares of the width and height, so the distance is not measured in
// pixels. The foot of the perpendicular is not limited to the stretch between the points, so the
// line runs on across the whole image.
void MP_Task_calcPixelTiltColorReduced(TaskFuncParams tp) {
    forEachPixel<LightBlock>(tp, [](const LightBlock& b, const uint16_t* in, uint16_t* out, int x, int y) {
        const float Px = float(x) / float(b.width), Py = float(y) / float(b.height);
        const float Dx = b.line[2] - b.line[0], Dy = b.line[3] - b.line[1];
        const float n = Dx * Dx + Dy * Dy;
        // When both points coincide, Dx and Dy are 0 and so is lambda, whatever this factor is.
        // The distance is then taken from the point itself, and the tint spreads in rings.
        const float inv = n == 0.0f ? 999.99994f : 1.0f / n;
        const float lambda = (Px * Dx + Py * Dy - (b.line[0] * Dx + b.line[1] * Dy)) * inv;
        const float ex = Px - (b.line[0] + lambda * Dx), ey = Py - (b.line[1] + lambda * Dy);
        // The tint grows linearly and is complete at F = 1: with strength 1, a distance of 0.25
        // gives 0.5.
        const float F = std::fmin(1.0f, 2.0f * b.strength * std::sqrt(ex * ex + ey * ey));
        const float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
        const float L = colour::lum(b.params, c[0], c[1], c[2]);
        float c1[3];
        for (int i = 0; i < 3; ++i)
            c1[i] = c[i] * (1.0f - F) + b.colour[i] * L * F;
        // Brings the tinted pixel back to luminance L; the 0.001 avoids a division by 0. The
        // border field blends between the corrected colour at 1 and the plain tint at 0.
        const float q = L / (colour::lum(b.params, c1[0], c1[1], c1[2]) + 0.001f);
        for (int i = 0; i < 3; ++i)
            out[i] = mp::toChannel(c1[i] * q * b.border + c1[i] * (1.0f - b.border));
    });
}

// --- AddGrain ---------------------------------------------------------------------------------------------

// A hash of the position and the calculation's random seed, 0..32767: the grain of a pixel does not depend on
// the order in which the rows are computed.
inline int MP_randXY(int x, int y) {
    // Unsigned arithmetic lets the products wrap around in a defined way; signed ones could
    // overflow.
    const uint32_t a = uint32_t(y + 17) * uint32_t(x + 7) + 117u;
    const uint32_t b = uint32_t(y + 11) * (51379u * uint32_t(x) + 667927u) + 5292037u;
    const int32_t h = int32_t(a * b - uint32_t(MP_randomseed) * 12727479u);
    return (h >> 16) & 0x7fff;
}

// The noise plane belongs to the launcher, which allocates it, has it blurred in place and frees
// it after the main pass.
struct GrainBlock : mp::LaunchBlock {
    int16_t* noise = nullptr;
    int amplitude = 1;
};

void MP_TaskPre1_calcPixelAddGrain(TaskFuncParams tp) {
    colour::splineTable(tp, MP_temp_table, tp.params->p[2]);
}

void MP_TaskPre2_calcPixelAddGrain(TaskFuncParams tp) {
    const auto& b = *static_cast<const GrainBlock*>(tp.params_v);
    const int A = b.amplitude;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        int16_t* row = b.noise + size_t(y) * size_t(b.width);
        // Spreads the hash over -A..A - 1: for A = 100 the values 0, 16384 and 32767 become -100,
        // 0 and 99. The largest product, 32767 * 2 * 32767, still fits an int, which is why the
        // launcher limits the amplitude to 32767.
        for (int x = 0; x < b.width; ++x)
            row[x] = int16_t(((MP_randXY(x, y) * 2 * A) >> 15) - A);
    }
}

// Adds one noise value to all three channels, so the grain varies brightness and not hue until a
// channel clips. The mask table, indexed by the pixel's luminance, sets how much of the noisy
// value is taken.
void MP_Task_calcPixelAddGrainReduced(TaskFuncParams tp) {
    const auto& blk = *static_cast<const GrainBlock*>(tp.params_v);
    const int64_t wr = int64_t(blk.params->lumr * 16383.0f), wg = int64_t(blk.params->lumg * 16383.0f),
                  wb = int64_t(blk.params->lumb * 16383.0f);
    forEachPixel<GrainBlock>(tp, [&](const GrainBlock& b, const uint16_t* in, uint16_t* out, int x, int y) {
        const uint16_t C[3] = {in[0], in[1], in[2]};
        const float m = MP_temp_table[size_t((wr * C[0] + wg * C[1] + wb * C[2]) >> 14) & 0xFFFFu];
        const int n = b.noise[size_t(y) * size_t(b.width) + size_t(x)];
        // The noisy value is clamped before the blend: 60000 with noise 8000 and m = 0.5 gives
        // (60000 + 65535) / 2, stored as 62767.
        for (int i = 0; i < 3; ++i)
            out[i] = uint16_t(int(float(C[i]) * (1.0f - m) + float(colour::clamp16(int(C[i]) + n)) * m));
    });
}

LightBlock lightBlock(int width, int height, const unsigned short* src, unsigned short* dst,
                      const MP_Params* p) {
    LightBlock b;
    colour::setImage(b, width, height, src, dst, p);
    return b;
}

} // namespace

int MP_calcPixelLightShadow(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    LightBlock b = lightBlock(width, height, src, dst, params);
    // For settings in 0..1 the upper cut lies in 0.5..1 and the lower one in 0..0.5, so they do
    // not cross.
    b.a = params->p[0][0] * 0.5f + 0.5f;
    b.s = params->p[1][0] * 0.5f;
    // A higher setting gives a smaller exponent and so a brighter result; 0.5 lies at 1.005, close
    // to neutral. The 0.01 keeps the exponent above 0.
    b.el = (1.0f - params->p[2][0]) * 1.99f + 0.01f;
    b.es = (1.0f - params->p[3][0]) * 1.99f + 0.01f;
    colour::runPixelKernel("MP_calcPixelLightShadow", b, MP_TaskPre1_calcPixelLightShadow,
                           MP_Task_calcPixelLightShadowReduced);
    return 0;
}

int MP_calcPixelColorLightShadow(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                 int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    LightBlock b = lightBlock(width, height, src, dst, params);
    b.el = logCurveExponent(params->p[0][0]);
    b.es = logCurveExponent(params->p[1][0]);
    colour::runPixelKernel("MP_calcPixelColorLightShadow", b, MP_TaskPre1_calcPixelColorLightShadow,
                           MP_Task_calcPixelColorLightShadowReduced);
    return 0;
}

int MP_calcPixelLightTuner(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    LightBlock b = lightBlock(width, height, src, dst, params);
    // The radius follows the preview's scale, so a reduced preview shows a relief of similar
    // proportions. This call also fills the luminance plane, so the source must still be
    // unchanged.
    if (!prepareRelief(b, float(MP_MAX_LT_KERNELSIZE) * params->p[0][0] * params->previewscalingfactor *
                              params->unit_kernel_multiplier))
        return -1;
    b.el = 2.0f * params->p[1][0] + 0.001f;
    mp::runTablePass(MP_TaskPre1_calcPixelLightTuner, b);
    setLight(b, params->p[2][0], params->p[2][1], 0.1f);
    mp::runMainPass(MP_Task_calcPixelLightTunerReduced, b, mp::mainPassOf("MP_calcPixelLightTuner"));
    return 0;
}

int MP_calcPixelAddReflector(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    LightBlock b = lightBlock(width, height, src, dst, params);
    if (!prepareRelief(b, 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier))
        return -1;
    setLight(b, params->p[0][0], params->p[0][1], 0.15f);
    const float* col = params->p[1] + 2;
    // Divides by the largest component, so only the hue and saturation count: (1, 0.5, 0) becomes
    // about (0.999, 0.4995, 0). The 0.001 makes a black colour give 0 instead of a division by 0.
    const float m = std::fmax(col[0], std::fmax(col[1], col[2])) + 0.001f;
    for (int i = 0; i < 3; ++i)
        b.colour[i] = col[i] / m;
    mp::runMainPass(MP_Task_calcPixelAddReflectorReduced, b, mp::mainPassOf("MP_calcPixelAddReflector"));
    return 0;
}

int MP_calcPixelCenterLight(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    LightBlock b = lightBlock(width, height, src, dst, params);
    // Both settings are centred on 0.5, where the exponent is 1 everywhere. The border's sign is
    // reversed, so raising either setting brightens its zone.
    b.strength = 2.0f * params->p[0][0] - 1.0f;
    b.border = 1.0f - 2.0f * params->p[1][0];
    b.aspect = params->p[2][0];
    b.centre[0] = params->p[3][0];
    b.centre[1] = params->p[3][1];
    colour::runPixelKernel("MP_calcPixelCenterLight", b, nullptr, MP_Task_calcPixelCenterLightReduced);
    return 0;
}

int MP_calcPixelVignette(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    LightBlock b = lightBlock(width, height, src, dst, params);
    // The exponent runs from 3 to 108 for settings in 0..1, and the square gives the lower
    // settings the finer steps.
    const float k = (1.0f + 5.0f * params->p[1][0]) * (1.0f + 5.0f * params->p[1][0]);
    b.el = 3.0f * k;
    const float d = params->p[0][0] - 0.5f;
    // The strength stays within -1.95..1.95 for settings in 0..1, so dz in the kernel is at least
    // 0.05 and never 0.
    b.strength = float((d > 0.0f) - (d < 0.0f)) * std::fabs(d) * 3.9f;
    b.aspect = params->p[2][0];
    b.centre[0] = params->p[3][0];
    b.centre[1] = params->p[3][1];
    std::memcpy(b.colour, params->p[4] + 2, sizeof(b.colour));
    colour::runPixelKernel("MP_calcPixelVignette", b, MP_TaskPre1_calcPixelVignette,
                           MP_Task_calcPixelVignetteReduced);
    return 0;
}

int MP_calcPixelTiltColor(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    LightBlock b = lightBlock(width, height, src, dst, params);
    b.strength = 2.0f * params->p[0][0];
    b.border = params->p[1][0];
    std::memcpy(b.line, params->p[2], sizeof(b.line));
    std::memcpy(b.colour, params->p[3] + 2, sizeof(b.colour));
    colour::runPixelKernel("MP_calcPixelTiltColor", b, nullptr, MP_Task_calcPixelTiltColorReduced);
    return 0;
}

int MP_calcPixelAddGrain(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    const int M = width > height ? width : height;
    MP_ClearBuffer();
    auto* noise = static_cast<int16_t*>(std::malloc(size_t(width) * size_t(height) * sizeof(int16_t)));
    if (!noise)
        return -1;
    GrainBlock b;
    colour::setImage(b, width, height, src, dst, params);
    b.noise = noise;
    mp::runTablePass(MP_TaskPre1_calcPixelAddGrain, b);
    // The amplitude grows with the longer side, as the blur radius below does: a setting of 0.1 at
    // 2000 pixels gives 1 + 3276.6 * 0.5, which is cut to 1639.
    const float amplitude = 1.0f + params->p[0][0] * 32766.0f * float(M) / 4000.0f;
    b.amplitude = amplitude >= 32767.0f ? 32767 : (amplitude < 1.0f ? 1 : int(amplitude));
    mp::runMainPass(MP_TaskPre2_calcPixelAddGrain, b, mp::MainPass{64, 0});
    MP_Params* blur = new MP_Params();
    MP_ClearParams(blur);
    // A setting of 0.5 at 4000 pixels gives 48 - 1 = 47; small images and low settings end at the
    // minimum of 1.
    blur->p[0][0] = std::fmax(params->p[1][0] * 0.05f * float(M) * 0.48f - 1.0f, 1.0f);
    blur->p[1][0] = 1.0f;
    // In a panorama the other blur is used for the noise, the same choice the soft contrast makes
    // for its layer.
    if (MP_UI_GetPanoramaMode())
        MP_BlurSignedShortBufferNoClip(width, height, noise, noise, 2, 2, blur);
    else
        MP_BlurSignedShortBuffer(width, height, noise, noise, 2, 2, blur);
    delete blur;
    // Runs only once the noise has been generated and blurred, as it reads the finished plane
    // through the block.
    mp::runMainPass(MP_Task_calcPixelAddGrainReduced, b, mp::mainPassOf("MP_calcPixelAddGrain"));
    std::free(noise);
    return 0;
}
