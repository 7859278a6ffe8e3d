// Effects that depend on where a pixel lies: "Tilt Shift" (TiltShift) blurs away from a sharp line and
// bends the saturation, "Nebel" (TiltFog) lays a fog that is densest along a line, "Rahmen" (Border)
// draws a frame with rounded corners. Distances to the line are measured in fractions of width and height.
// Powers and logarithms come from 65536-entry tables, except the frame's per-row power.

#include "effects_common.h"
#include "MP_kernels.h"

#include <cmath>
#include <cstdint>

namespace {

using namespace mp_effects;

/// Distance of (px, py) to the line through p1 and p2; coinciding points count as |p2 - p1|^2 = 0.001.
struct Line {
    // The start point, the direction and the squared length of the direction are kept, so each
    // distance query needs only one division and one root.
    float x1 = 0.0f, y1 = 0.0f, dx = 0.0f, dy = 0.0f, n = 1.0f;
    explicit Line(const float* row) : x1(row[0]), y1(row[1]), dx(row[2] - row[0]), dy(row[3] - row[1]) {
        n = dx * dx + dy * dy;
        // Coinciding points also leave dx and dy at 0, so the projection is 0 and distance()
        // measures from p1: the sharp or foggy zone becomes round. The negated test catches a NaN
        // length too.
        if (!(n > 0.0f))
            n = 0.001f;
    }
    float distance(float px, float py) const {
        // Position of the foot point along the direction, 0 at p1 and 1 at p2. It is not clamped,
        // so the line runs on beyond both points.
        const float l = (dx * px + dy * py - (dx * x1 + dy * y1)) / n;
        const float ex = px - (x1 + l * dx), ey = py - (y1 + l * dy);
        return std::sqrt(ex * ex + ey * ey);
    }
};

struct TiltShiftBlock : mp::LaunchBlock {
    float sigma = 1.0f, colour = 1.25f;
    // Points into the caller's parameter block (p[3], read as x1, y1, x2, y2), which must stay
    // alive until the passes are done.
    const float* line = nullptr;
};

struct FogBlock : mp::LaunchBlock {
    float f = 2.0f, density = 0.8f, structure = 0.9f;
    float fog[3] = {0.9f, 0.9f, 0.9f};
    const float* line = nullptr;
};

struct BorderBlock : mp::LaunchBlock {
    float e = 0.2f, s = 0.05f;
    float frame[3] = {1.0f, 1.0f, 1.0f};
};

// Truncates to a table entry and clamps to both ends: 0.5 gives 32767, anything from 1 up gives
// 65535.
inline int tableIndex(float v) {
    const int i = int(mp_sampler::safeCoord(v * 65535.0f));
    return i < 0 ? 0 : (i > 65535 ? 65535 : i);
}

void MP_TaskPre1_calcPixelTiltShift(TaskFuncParams tp) {
    const auto& b = *static_cast<const TiltShiftBlock*>(tp.params_v);
    // Dividing by ln(2)^colour pins the last entry to 1, because v = 1 yields log(2) in the
    // numerator as well.
    const float norm = std::pow(std::log(2.0f), b.colour);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float v = float(i) * (1.0f / 65535.0f);
        MP_temp_table[i] = std::pow(std::log(1.0f + v), b.colour) / norm;
        MP_temp2_table[i] = std::pow(v, b.sigma);
    }
}

void MP_Task_calcPixelTiltShiftReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const TiltShiftBlock*>(tp.params_v);
    const Line line(b.line);
    // Wrapping is switched off here whatever the panorama mode, so the blur window is cut at the
    // left and right border.
    const mp::ColumnWrap clipped(b.width, false);
    const size_t row = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * row;
        const uint16_t* in = b.src + size_t(y) * row;
        for (int x = 0; x < b.width; ++x, out += 3, in += 3) {
            float c[3] = {float(in[0]) * mp::kInv65535, float(in[1]) * mp::kInv65535,
                          float(in[2]) * mp::kInv65535};
            float sum[3] = {0.0f, 0.0f, 0.0f};
            int count = 0;
            mp::forEachWindowSample(b, clipped, x, y, [&](int, int, int cx, int cy) {
                const uint16_t* s = b.src + size_t(cy) * row + size_t(cx) * 3;
                sum[0] += float(s[0]), sum[1] += float(s[1]), sum[2] += float(s[2]);
                ++count;
            });
            // a window the step jumps over entirely (a picture narrower than the step) keeps the pixel
            float mean[3] = {c[0], c[1], c[2]};
            if (count > 0)
                for (int ch = 0; ch < 3; ++ch)
                    mean[ch] = sum[ch] / float(count) * mp::kInv65535;
            // The factor 2 brings the blend to full strength at a distance of 0.5; a distance of
            // 0.25 gives t = 0.5, which the sigma table then bends.
            const float t = 2.0f * line.distance(float(x) / float(b.width), float(y) / float(b.height));
            const float v = MP_temp2_table[t > 1.0f ? 65535 : tableIndex(t)];
            // Blending three times towards the same mean leaves (1 - v)^3 of the pixel: at v = 0.5
            // only 0.125 of it remains, while v = 0 on the line keeps it unchanged.
            for (int pass = 0; pass < 3; ++pass)
                for (int ch = 0; ch < 3; ++ch)
                    c[ch] = c[ch] * (1.0f - v) + mean[ch] * v;
            float bent[3];
            for (int ch = 0; ch < 3; ++ch)
                bent[ch] = MP_temp_table[tableIndex(c[ch])];
            // Rescaling restores the channel sum from before the curve, so only the ratio between
            // channels shifts. With colour = 0 every entry is 1 and the pixel turns into the grey
            // of its channel mean. Black with a zero total takes k = 1 to avoid dividing by 0.
            const float total = bent[0] + bent[1] + bent[2];
            const float k = total > 0.0f ? (c[0] + c[1] + c[2]) / total : 1.0f;
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = mp::toChannel(bent[ch] * k);
        }
    }
}

void MP_Task_calcPixelTiltFogReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const FogBlock*>(tp.params_v);
    const Line line(b.line);
    const MP_Params& p = *b.params;
    const size_t row = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * row;
        const uint16_t* in = b.src + size_t(y) * row;
        for (int x = 0; x < b.width; ++x, out += 3, in += 3) {
            const float lum0 =
                (p.lumr * float(in[0]) + p.lumg * float(in[1]) + p.lumb * float(in[2])) * mp::kInv65535;
            // With f = 2 the fog ends at a distance of 0.25; with f = 0 v stays 0 and the fog is
            // equally dense everywhere.
            float v = 2.0f * line.distance(float(x) / float(b.width), float(y) / float(b.height)) * b.f;
            if (v > 1.0f)
                v = 1.0f;
            // Bright pixels take less fog: on the line, with density 0.8 and structure 0.9, black
            // gets 0.8 and white 0.8 * 0.1 = 0.08.
            const float fog = (1.0f - v * v) * b.density * (1.0f - lum0 * b.structure);
            for (int ch = 0; ch < 3; ++ch) {
                const float o = float(in[ch]) * (1.0f - fog) + b.fog[ch] * 65535.0f * fog;
                // Clamped before the cast, since converting a float outside the range of uint16_t
                // is undefined.
                out[ch] = uint16_t(o < 0.0f ? 0.0f : (o > 65535.0f ? 65535.0f : o));
            }
        }
    }
}

void MP_TaskPre1_calcPixelBorder(TaskFuncParams tp) {
    const auto& b = *static_cast<const BorderBlock*>(tp.params_v);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow(float(i) * (1.0f / 65535.0f), b.e);
}

void MP_Task_calcPixelBorderReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const BorderBlock*>(tp.params_v);
    const float w = float(b.width), h = float(b.height), m = w < h ? w : h;
    const size_t row = size_t(b.width) * 3;
    uint16_t frame[3];
    for (int ch = 0; ch < 3; ++ch)
        frame[ch] = mp::toChannel(b.frame[ch]);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * row;
        const uint16_t* in = b.src + size_t(y) * row;
        // Distance to the nearer horizontal edge, less the margin. Scaling by w / m here and h / m
        // for dx makes the frame equally thick in pixels on all sides, s times the longer side: at
        // 3000 x 2000 and s = 0.1 it is 0.15 of the height and 0.1 of the width, 300 pixels each.
        const float dy = 0.5f - std::fabs(float(b.height - 1 - y) / h - 0.5f) - b.s * w / m;
        // A negative base with a fractional exponent would give NaN; rows with negative dy are all
        // frame anyway. Computed once per row, as dy does not depend on x.
        const float dyE = dy >= 0.0f ? std::pow(dy, b.e) : 0.0f;
        for (int x = 0; x < b.width; ++x, out += 3, in += 3) {
            const float dx = 0.5f - std::fabs(float(b.width - 1 - x) / w - 0.5f) - b.s * h / m;
            // Inside the margin the plain frame colour is written; the negated form sends a NaN
            // there too.
            if (!(dx >= 0.0f && dy >= 0.0f && dx <= 1.0f && dy <= 1.0f)) {
                out[0] = frame[0], out[1] = frame[1], out[2] = frame[2];
                continue;
            }
            // The launcher yields exactly 0.1 for a rounding parameter of 0: the picture then
            // keeps square corners and a hard edge.
            if (b.e <= 0.1f) {
                out[0] = in[0], out[1] = in[1], out[2] = in[2];
                continue;
            }
            // The sum reaches 1 once the pixel is far enough from both edges together, and the
            // picture is then untouched. With e = 0.35, dx = dy = 0.14 gives about 1.005, but 0.01
            // each only about 0.4, so corners fill with frame colour.
            float d = MP_temp_table[tableIndex(dx)] + dyE;
            d = d < 0.0f ? 0.0f : (d > 1.0f ? 1.0f : d);
            // The eighth power narrows the transition: d = 0.9 keeps only about 0.43 of the
            // picture.
            const float d2 = d * d, d4 = d2 * d2, v = d4 * d4;
            for (int ch = 0; ch < 3; ++ch) {
                const float o = float(in[ch]) * v + b.frame[ch] * 65535.0f * (1.0f - v);
                out[ch] = uint16_t(o < 0.0f ? 0.0f : (o > 65535.0f ? 65535.0f : o));
            }
        }
    }
}

} // namespace

// The blur reads neighbouring source pixels while rows are being written, so the result goes
// through runIntoScratch instead of straight to dst as in the other two effects.
int MP_calcPixelTiltShift(int width, int height, const unsigned short* src, unsigned short* dst, int,
                          int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<TiltShiftBlock>(width, height, src, params);
    const mp::Window win = mp::windowFor(500.0f, params->p[0][0], params);
    block.r = win.r;
    block.s = win.s;
    // The small offset keeps the exponent above 0 for a parameter of 0; pow(0, 0) is 1 and would
    // blur the line itself.
    block.sigma = params->p[1][0] * 3.99f + 0.001f;
    const float c = params->p[2][0];
    // Two linear pieces that meet at c = 0.5, where both give 1.25; the upper one is four times as
    // steep and reaches 6.25 at c = 1.
    block.colour = c < 0.5f ? 10.0f * c / 4.0f : 10.0f * (c - 0.375f);
    block.line = params->p[3];
    return runIntoScratch("MP_calcPixelTiltShift", MP_TaskPre1_calcPixelTiltShift,
                          MP_Task_calcPixelTiltShiftReduced, block, dst, dstBpp);
}

// Each pixel reads only its own source pixel: the destination is written directly, also in place.
int MP_calcPixelTiltFog(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                        MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<FogBlock>(width, height, src, params);
    block.target = dst;
    // A parameter of 0 gives f = 4, a narrow band ending at a distance of 0.125; 1 gives f = 0,
    // fog over the whole picture.
    block.f = 4.0f - 4.0f * params->p[0][0];
    block.density = params->p[1][0];
    block.structure = params->p[2][0];
    block.line = params->p[3];
    for (int ch = 0; ch < 3; ++ch)
        block.fog[ch] = params->p[4][2 + ch];
    mp::runMainPass(MP_Task_calcPixelTiltFogReduced, block, mp::mainPassOf("MP_calcPixelTiltFog"));
    return 0;
}

int MP_calcPixelBorder(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                       MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<BorderBlock>(width, height, src, params);
    block.target = dst;
    block.e = params->p[0][0] * 0.25f + 0.1f;
    block.s = params->p[1][0] * 0.32f + 0.001f;
    for (int ch = 0; ch < 3; ++ch)
        block.frame[ch] = params->p[2][2 + ch];
    // Needs block.e and must finish before the main pass, which looks up the column powers in this
    // table.
    mp::runTablePass(MP_TaskPre1_calcPixelBorder, block);
    mp::runMainPass(MP_Task_calcPixelBorderReduced, block, mp::mainPassOf("MP_calcPixelBorder"));
    return 0;
}
