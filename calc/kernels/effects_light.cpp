// Light phenomena, CPU only: "Polarlicht" (PolarLight: seeded aurora curtains along a line),
// "Linsenreflexion" (LensFlare: a fixed chain of glows and rings from the light source through the picture's
// centre), "Regenbogen" (a rainbow arc) and "Mond" (Moon: a textured, phase-lit disc with a glow, built in
// a layer and added to the picture).
//
// Every effect adds light to the source; a pixel it does not reach keeps its value exactly, and a separate
// destination is filled in every case. Each pixel is written by one task only, so the result does not
// depend on the thread count.

#include "MP_buffers.h"
#include "MP_helpers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_render_tables.h"
#include "MP_samplers.h"
#include "MP_state.h"
#include "buildform.h"
#include "effects_common.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using namespace mp_effects;

constexpr float kPi = 3.14159265358979f;

// Truncates a light value to 16 bits and holds it at white. It has no lower limit, so it expects a
// value that is not negative.
inline uint16_t capped(float v) { return v > 1.0f ? 65535 : uint16_t(v * 65535.0f); }

// ---- PolarLight -------------------------------------------------------------------------------------

constexpr int kAuroraSeed = 0x12345678;
// Thirteen knots from the top of a curtain to its bottom make twelve segments, which is where the
// 12 and the limit of 11 in the task come from.
constexpr int kCurtainProfile[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};

// One vertical streak of light. x keeps its fraction for the split between two columns, top may
// lie above the picture, and height is at least 1.
struct Curtain {
    float x;
    int top, height;
    float brightness;
};

// The launcher builds the list once and every task reads all of it. dX carries the direction of
// the line, which the task needs to skip segments that turn back.
struct AuroraBlock : mp::LaunchBlock {
    std::vector<Curtain> curtains;
    float dX = 0.0f;
    float gain = 0.0f; // 25 * intensity
    float colour[3] = {0.0f, 0.0f, 0.0f};
};

// Adds the curtains to the target, which must already hold the source picture. Each task walks the
// whole list but touches only its own rows.
void MP_Task_calcPixelPolarLight(TaskFuncParams tp) {
    const auto& b = *static_cast<const AuroraBlock*>(tp.params_v);
    // The start value lets the first curtain pass in either direction. With a vertical line dX is
    // 0, both tests are off and every curtain is considered.
    float prev = b.dX > 0.0f ? -1e9f : (b.dX < 0.0f ? 1e9f : 0.0f);
    for (const Curtain& c : b.curtains) {
        // the curtains follow the line in one direction: a segment bent back behind its predecessor is not
        // drawn twice over the same columns
        if ((b.dX > 0.0f && !(c.x > prev)) || (b.dX < 0.0f && !(c.x < prev)))
            continue;
        // A curtain writes to columns h and h + 1, so h has to stay at least one column short of
        // the right edge.
        const int h = int(c.x);
        if (h < 1 || h > b.width - 2)
            continue;
        // Set before the brightness test and without regard to the rows, so all tasks skip the
        // same curtains and no seam shows between bands.
        prev = c.x;
        if (!(c.brightness * b.gain > 0.05f))
            continue;
        // The fraction splits the light between the two columns: x = 10.25 gives three quarters to
        // column 10 and one quarter to column 11.
        const float fx = c.x - float(h);
        int wl[3], wr[3];
        for (int ch = 0; ch < 3; ++ch) {
            // The factor 256 here and the 256 in the profile weights are removed together by the
            // shift by 16. Colour 1, gain 25 and brightness 0.5 give a weight of 3200, so one
            // curtain adds at most about 1900 of 65535.
            const float w = b.colour[ch] * b.gain * c.brightness * 256.0f;
            wl[ch] = int(w * (1.0f - fx));
            wr[ch] = int(w * fx);
        }
        const float step = 12.0f / float(c.height);
        // The part of the curtain that lies in this task's rows, counted from the top of the
        // curtain. If there is none, j1 is not above j0 and the loop does nothing.
        const int j0 = tp.y_start - c.top > 0 ? tp.y_start - c.top : 0;
        const int j1 = tp.y_end - c.top < c.height ? tp.y_end - c.top : c.height;
        for (int j = j0; j < j1; ++j) {
            const float a = float(j) * step;
            int k = int(a);
            // Rounding may bring the last row to 12, and k + 1 must still be a valid knot.
            if (k > 11)
                k = 11;
            const int fr = int((a - float(k)) * 256.0f);
            const int64_t prof =
                int64_t(256 - fr) * kCurtainProfile[k] + int64_t(fr) * kCurtainProfile[k + 1];
            uint16_t* px = b.target + (size_t(c.top + j) * size_t(b.width) + size_t(h)) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                // Reads the value already in the target, so overlapping curtains add up. The sum
                // is formed in 64 bits and limited before it is stored.
                const int64_t l = px[ch] + ((wl[ch] * prof) >> 16);
                const int64_t r = px[3 + ch] + ((wr[ch] * prof) >> 16);
                px[ch] = uint16_t(l > 65535 ? 65535 : l);
                px[3 + ch] = uint16_t(r > 65535 ? 65535 : r);
            }
        }
    }
}

// Scales k by a random factor between 1 and about 2.24. Each call takes one number from the
// generator, so the order of the calls decides which wave gets which value.
float auroraFactor(float k) { return (1.0f + float(MP_rand() & 0x7FFF) / 26384.0f) * k; }

// ---- LensFlare --------------------------------------------------------------------------------------

struct FlareElement {
    // h is the place on the line from the light through the centre: 0 is the light, 1 the centre
    // and 2 the point opposite the light. size is a share of the common radius.
    float h, size;
    int type;
    float r, g, b;
};

// The length must match the array of placed elements in the task, which has room for every entry.
constexpr FlareElement kFlare[19] = {
    {-0.72f, 0.11f, 3, 0.12f, 0.12f, 0.26f}, {-0.55f, 0.04f, 2, 0.12f, 0.28f, 0.16f},
    {-0.3f, 0.15f, 1, 0.16f, 0.15f, 0.10f},  {0.0f, 1.0f, 2, 0.4f, 0.4f, 0.4f},
    {0.0f, 0.43f, 4, 0.08f, 0.04f, 0.04f},   {0.55f, 0.1f, 3, 0.1f, 0.1f, 0.26f},
    {0.6f, 0.2f, 3, 0.12f, 0.12f, 0.26f},    {0.65f, 0.13f, 3, 0.15f, 0.2f, 0.25f},
    {0.9f, 0.11f, 3, 0.18f, 0.17f, 0.12f},   {1.05f, 0.01f, 2, 0.1f, 0.3f, 0.1f},
    {1.2f, 0.02f, 2, 0.1f, 0.2f, 0.1f},      {1.35f, 0.12f, 3, 0.18f, 0.17f, 0.12f},
    {1.45f, 0.17f, 3, 0.18f, 0.17f, 0.12f},  {1.48f, 0.08f, 3, 0.18f, 0.17f, 0.12f},
    {1.7f, 0.09f, 3, 0.08f, 0.14f, 0.06f},   {1.73f, 0.04f, 2, 0.06f, 0.08f, 0.16f},
    {2.1f, 0.28f, 3, 0.19f, 0.17f, 0.04f},   {2.4f, 0.5f, 4, 0.1f, 0.1f, 0.1f},
    {2.9f, 0.9f, 4, 0.09f, 0.05f, 0.03f},
};

// Brightness at distance q from the middle, where 1 is the rim. All four shapes come down to 0 at
// q = 1, so no element ends in a hard edge.
inline float flareAmount(int type, float q) {
    switch (type) {
    case 1: // ring with a soft inside
        return q < 0.9f ? q / 0.9f : 1.0f - 10.0f * (q - 0.9f);
    case 2: // glow
        return (1.0f - q) * (1.0f - q);
    case 3: { // soft-edged disc
        // The power moves the peak of the disc outwards: u reaches 0.9 at q of about 0.95, while
        // the ring of type 1 peaks at 0.9.
        const float u = 1.0f - std::pow(1.0f - q, 0.75f);
        return u < 0.9f ? u / 0.9f : 1.0f - 10.0f * (u - 0.9f);
    }
    default: // thin ring
        return q < 0.9f ? 0.0f : (q < 0.95f ? 20.0f * (q - 0.9f) : 1.0f - 20.0f * (q - 0.95f));
    }
}

// Places the elements once per task, then sums for each pixel those that cover it. It reads and
// writes only the pixel itself, so it can run in place.
void MP_Task_calcPixelLensFlare(TaskFuncParams tp) {
    const auto& b = *static_cast<const mp::LaunchBlock*>(tp.params_v);
    const MP_Params& p = *b.params;
    const float intensity = p.p[0][0];
    const float lx = p.p[2][0] * float(b.width), ly = p.p[2][1] * float(b.height);
    const float radius = 0.5f * float(b.width < b.height ? b.width : b.height) * 2.0f * p.p[1][0];
    struct Placed {
        float x, y, rho2, inv, colour[3];
        int type;
    } placed[19];
    int count = 0;
    for (const FlareElement& e : kFlare) {
        Placed& q = placed[count];
        // Example: a width of 1000, the light at 200 and h = 2.1 give 200 + 2.1 * 300 = 830, on
        // the far side of the centre.
        q.x = lx + e.h * (float(b.width) * 0.5f - lx);
        q.y = ly + e.h * (float(b.height) * 0.5f - ly);
        const float rho = radius * e.size;
        // an element that cannot reach the band's rows is dropped before the pixel loop
        if (float(tp.y_start) > q.y + rho || q.y - rho >= float(tp.y_end))
            continue;
        // count advances only at the end of the loop, so the slot of a dropped element is used
        // again by the next one.
        q.rho2 = rho * rho;
        // A radius of 0 takes the value 1 instead of a division by zero. Such an element never
        // lights a pixel, since no squared distance is below 0.
        q.inv = q.rho2 > 0.0f ? 1.0f / q.rho2 : 1.0f;
        q.colour[0] = e.r * intensity, q.colour[1] = e.g * intensity, q.colour[2] = e.b * intensity;
        q.type = e.type;
        ++count;
    }
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            float c[3] = {float(in[0]) * mp::kInv65535, float(in[1]) * mp::kInv65535,
                          float(in[2]) * mp::kInv65535};
            // Remembers whether any element reached the pixel. If none did, the source value is
            // copied as it is, without the way through float and back.
            bool lit = false;
            for (int i = 0; i < count; ++i) {
                const Placed& q = placed[i];
                const float d2 = (q.x - float(x)) * (q.x - float(x)) + (q.y - float(y)) * (q.y - float(y));
                // Compares squares, so the root is only taken for pixels inside the element.
                if (!(d2 < q.rho2))
                    continue;
                const float a = flareAmount(q.type, std::sqrt(d2 * q.inv));
                for (int ch = 0; ch < 3; ++ch)
                    c[ch] += a * q.colour[ch];
                lit = true;
            }
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = lit ? capped(c[ch]) : in[ch];
        }
    }
}

// ---- Regenbogen -------------------------------------------------------------------------------------

constexpr float kRainbowRed[23] = {0,   135, 125, 69,  18,  8,   4,   5,   9,   27,  70, 135,
                                   196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0};
// Like the other two channels, 23 knots for 22 segments from the inner edge of the arc to the
// outer one. The tables must keep the same length, since one index serves all three.
constexpr float kRainbowGreen[23] = {0,   2,   6,   21,  57,  118, 183, 229, 248, 253, 254, 254,
                                     252, 247, 234, 209, 172, 126, 83,  49,  26,  12,  0};
constexpr float kRainbowBlue[23] = {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10,
                                    5, 4,   4,   4,   5,   11,  19,  25,  21,  12, 0};

// inner is the inner radius relative to the middle of the band, and the outer one is 2 - inner.
// leftEnd and rightCut are shares of the half circle cut off at each end.
struct RainbowBlock : mp::LaunchBlock {
    float inner = 0.9f;
    float leftEnd = 0.0f;
    float rightCut = 0.0f;
};

// A power table for the fade towards both edges of the band. It must be filled before the main
// pass.
void MP_TaskPre1_calcPixelRegenbogen(TaskFuncParams tp) {
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp2_table[i] = std::pow(float(i) * (1.0f / 65535.0f), 0.85f);
}

// Finds the pixel's radius and direction from the arc's centre. The radius picks the colour, the
// direction gives the fade at the ends and slow variations along the arc.
void MP_Task_calcPixelRegenbogenReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const RainbowBlock*>(tp.params_v);
    const MP_Params& p = *b.params;
    const float intensity = p.p[0][0], rd = p.p[1][0];
    const float d = float(b.width > b.height ? b.width : b.height);
    const float inner = b.inner, outer = 2.0f - inner;
    const float cx = p.p[5][0] * float(b.width), cy = (0.3f + p.p[5][1]) * float(b.height);
    // The band lies evenly around the radius d * rd. With d = 1000, rd = 0.5 and inner = 0.9 it
    // runs from 450 to 550 pixels.
    const float ri = 0.5f * d * inner * 2.0f * rd, ro = 0.5f * d * outer * 2.0f * rd;
    const float ri2 = ri * ri, ro2 = ro * ro;
    const float k1 = ro2 != 0.0f ? 1.0f / ro2 : 1.0f;
    const float k2 = outer - inner > 0.0f ? 1.0f / (outer - inner) : 1.0f;
    const float* tables[3] = {kRainbowRed, kRainbowGreen, kRainbowBlue};
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            const float mx = cx - float(x), dy = cy - float(y);
            const float o = mx * mx + dy * dy;
            // 0 is the left end of the half circle, 0.5 straight up and 1 the right end. Below the
            // centre the value is negative, and since leftEnd is not below 0 nothing is drawn
            // there.
            const float alpha = std::atan2(dy, mx) / kPi;
            // Written as a negated condition, so a NaN in the radius or the direction also leads
            // to the plain copy.
            if (!(ri2 < o && o < ro2 && alpha >= b.leftEnd && alpha <= 1.0f - b.rightCut)) {
                out[0] = in[0], out[1] = in[1], out[2] = in[2];
                continue;
            }
            // 0 at the inner edge and 1 at the outer one. In the example above a distance of 500
            // gives 500 / 550 * 1.1 = 1.0 and then (1.0 - 0.9) / 0.2 = 0.5.
            const float v = (std::sqrt(o * k1) * outer - inner) * k2;
            // An exponent between about 0.94 and 1.06 that varies along the arc. It shifts the
            // colours slightly within the band, while the middle and both edges stay in place.
            const float w = (std::sin(6.35f * alpha * kPi) + std::cos(5.39f * alpha * kPi)) * 0.03f + 1.0f;
            const float a = v > 0.5f ? 0.5f + 0.5f * std::pow(2.0f * (v - 0.5f), w)
                                     : 0.5f - 0.5f * std::pow(2.0f * (0.5f - v), w);
            const float bb = 22.0f * a;
            // 1 in the middle of the band and 0 at both edges: bb = 5.5 gives 0.5, and the table
            // makes about 0.55 of it. The mask keeps the index inside the table.
            float t = MP_temp2_table[int((std::fabs(bb - 11.0f) * -0.0909091f + 1.0f) * 65535.0f) & 0xFFFF];
            // a rounding error at the arc's outer edge must not read past the colour tables
            int n = int(bb);
            n = n < 0 ? 0 : (n > 21 ? 21 : n);
            const float fr = bb - float(n);
            // Fades in over the first tenth after the left end: halfway through, the factor is
            // 0.5^0.75, about 0.59. The right end mirrors this.
            if (alpha < b.leftEnd + 0.1f)
                t *= std::pow((alpha - b.leftEnd) * 10.0f, 0.75f);
            if (alpha > 0.9f - b.rightCut)
                t *= std::pow((alpha - (0.9f - b.rightCut)) * -10.0f + 1.0f, 0.75f);
            // The share by which the colour is drawn towards a medium grey. It varies along the
            // arc between 0.01 and 0.59 and falls with t, so the edges stay purer in colour.
            const float e =
                ((std::cos(5.73f * alpha * kPi) + std::sin(7.31f * alpha * kPi)) * 0.5f * 0.29f + 0.3f) * t;
            for (int ch = 0; ch < 3; ++ch) {
                const float colour = (tables[ch][n] * (1.0f - fr) + tables[ch][n + 1] * fr) * (1.0f / 256.0f);
                // Only the light is scaled by t and the intensity. The source is added in full, so
                // the arc can brighten the picture but not darken it.
                out[ch] =
                    capped((colour * (1.0f - e) + 0.5f * e) * t * intensity + float(in[ch]) * mp::kInv65535);
            }
        }
    }
}

// ---- Moon -------------------------------------------------------------------------------------------

constexpr int kMoonSlot = 1;

// Holds the values of all three moon passes. The face and the glow work on copies with their own
// radius, reach and height, but all copies point to the same layer.
struct MoonBlock : mp::LaunchBlock {
    uint16_t* layer = nullptr;
    const uint16_t* face = nullptr;
    int faceWidth = 0, faceHeight = 0;
    float radius = 1.0f; // R, or the glow radius in the glow pass
    int reach = 1;       // F: relative rows and columns -F..F-1
    int cx = 0, cy = 0;
    int pictureHeight = 0; // the pass's own height counts its relative rows
    float light[3] = {0.0f, 0.0f, 0.0f};
    float lightLength2 = 0.0f;
    float colour[3] = {1.0f, 1.0f, 1.0f};
    float glowWeight[3] = {0.0f, 0.0f, 0.0f};
    float phaseFactor = 0.0f;
    // The strength of the layer in 14-bit fixed point, with 16384 as the full amount.
    int blend = 0;
    bool panorama = false;
};

/// Visits the lit disc positions of relative rows tp.y_start - F .. tp.y_end - F - 1 that fall inside the
/// picture (columns wrapped in panorama mode): f(i, k, dd, lighting, layer pixel), lighting = -dot / |n||L|
/// times nz.
template <typename F>
void forEachLitPosition(const MoonBlock& b, const TaskFuncParams& tp, F&& f) {
    for (int row = tp.y_start; row < tp.y_end; ++row) {
        const int i = row - b.reach;
        // The task rows count from the top of the disc, so they have to be checked against
        // pictureHeight. The block's own height is only the number of relative rows here.
        const int y = b.cy + i;
        if (y < 0 || y >= b.pictureHeight)
            continue;
        for (int k = -b.reach; k < b.reach; ++k) {
            int x = b.cx + k;
            if (x < 0 || x >= b.width) {
                if (!b.panorama)
                    continue;
                // The remainder of a negative number is negative in C++, hence the second step: -3
                // with a width of 100 gives -3, then 97. Several k may meet the same pixel, but
                // they belong to one row and so to one task.
                x = ((x % b.width) + b.width) % b.width;
            }
            const float dd = std::sqrt(float(i * i + k * k)) / b.radius;
            if (!(dd < 1.0f))
                continue;
            // the surface bulges by sqrt(1 - dd), flatter at the rim than a sphere
            const float nz = std::sqrt(1.0f - dd);
            const float n[3] = {float(k) / b.radius, float(i) / b.radius, nz};
            // The light vector points from the light to the moon, so a negative product means that
            // the surface faces the light.
            const float dot = b.light[0] * n[0] + b.light[1] * n[1] + b.light[2] * n[2];
            if (!(dot < 0.0f))
                continue;
            // The normal is not of length 1: at dd = 0.5 its square is 0.25 + 0.5 = 0.75. The
            // lighting is therefore divided by both lengths.
            const float n2 = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
            f(i, k, dd, -dot / std::sqrt(n2 * b.lightLength2) * nz,
              b.layer + (size_t(y) * size_t(b.width) + size_t(x)) * 3);
        }
    }
}

// Writes the textured face into the layer. It overwrites, so it has to come before the glow, which
// adds.
void MP_Task_calcPixelMoonBase(TaskFuncParams tp) {
    const auto& b = *static_cast<const MoonBlock*>(tp.params_v);
    const float f = float(b.reach);
    forEachLitPosition(b, tp, [&](int i, int k, float, float lighting, uint16_t* px) {
        // Keeps at least 1 % brightness right up to the shadow line.
        const float shade = lighting * 0.99f + 0.01f;
        float t[3];
        // Maps the square from -F to F onto the whole texture: k = -F gives column 0 and k = 0 the
        // middle.
        MP_tex2D16intBilinear(b.faceWidth, b.faceHeight, b.face,
                              float(b.faceWidth) * (float(k) / f * 0.5f + 0.5f),
                              float(b.faceHeight) * (float(i) / f * 0.5f + 0.5f), &t[0], &t[1], &t[2]);
        for (int ch = 0; ch < 3; ++ch) {
            const int v = int(b.colour[ch] * 65535.0f * t[ch] * shade);
            px[ch] = uint16_t(v > 65535 ? 65535 : v);
        }
    });
}

// Adds a halo to what the face pass left in the layer, using the same lighting, so the halo also
// stays on the lit side. It falls off linearly and is 0 at its radius.
void MP_Task_calcPixelMoonGlow(TaskFuncParams tp) {
    const auto& b = *static_cast<const MoonBlock*>(tp.params_v);
    forEachLitPosition(b, tp, [&](int, int, float dd, float lighting, uint16_t* px) {
        const float k = (1.0f - dd) * b.phaseFactor * (lighting * 0.99f + 0.01f);
        for (int ch = 0; ch < 3; ++ch) {
            const int v = int(px[ch]) + int(b.glowWeight[ch] * k);
            px[ch] = uint16_t(v > 65535 ? 65535 : v);
        }
    });
}

void MP_Task_calcPixelMoonReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const MoonBlock*>(tp.params_v);
    const size_t first = size_t(tp.y_start) * size_t(b.width) * 3,
                 end = size_t(tp.y_end) * size_t(b.width) * 3;
    const int64_t c = b.blend;
    for (size_t i = first; i < end; ++i) {
        const int64_t s = b.src[i];
        // Comes to s + c * layer / 16384: with c = 8192 half of the layer is added. Where the
        // layer is 0 the source value comes back exactly, since the two weights add up to 16384.
        const int64_t v = ((16384 - c) * s + c * (s + b.layer[i])) >> 14;
        b.target[i] = uint16_t(v > 65535 ? 65535 : (v < 0 ? 0 : v));
    }
}

} // namespace

int MP_calcPixelPolarLight(int width, int height, const unsigned short* src, unsigned short* dst, int,
                           int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    // Room for at least three 16-bit channels per pixel. On failure the destination has not been
    // touched yet.
    if (!MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * uint64_t(dstBpp > 6 ? dstBpp : 6)))
        return -1;
    const float* p4 = params->p[4];
    const float x1 = float(width) * p4[0], y1 = float(height) * p4[1];
    const float dX = float(width) * p4[2] - x1, dY = float(height) * p4[3] - y1;
    // Ten curtains per pixel of line length, close enough to merge into a surface. The test below
    // is written so that NaN also becomes 1, and it keeps the divisions by r valid.
    float r = 10.0f * std::sqrt(dX * dX + dY * dY);
    if (!(r >= 1.0f))
        r = 1.0f;
    // A fixed seed gives the same curtains for the same settings at every call.
    MP_UI_SetRandomSeed(kAuroraSeed);
    // every whole percent of "Variante" reseeds once more; the two programs combine the draws in the
    // opposite order
    const bool first = lumivo::buildForm() == lumivo::BuildForm::Vantrel;
    // A value of 0.5 runs 50 rounds and 0 none. Each round draws two numbers and seeds with both,
    // so every variant depends on all rounds before it.
    for (int v = 0; float(v) < params->p[3][0] * 100.0f; ++v) {
        const int a = MP_rand();
        const int b = MP_rand();
        MP_UI_SetRandomSeed(first ? b * 32768 + a : a * 32768 + b);
    }
    // The nine draws happen in the order of the declarations. Exchanging two of them changes every
    // picture.
    const float f1 = auroraFactor(2.97f), f2 = auroraFactor(5.77f), f3 = auroraFactor(1.79f),
                f4 = auroraFactor(7.53f), f5 = auroraFactor(5.34f), f6 = auroraFactor(13.97f),
                f7 = auroraFactor(37.33f), f8 = auroraFactor(3.75f), f9 = auroraFactor(11.11f);
    const float fluct = 0.7f * params->p[2][0];
    const float hh = params->p[1][0];

    auto b = blockOver<AuroraBlock>(width, height, src, params);
    b.dX = dX;
    b.gain = 25.0f * params->p[0][0];
    for (int ch = 0; ch < 3; ++ch)
        b.colour[ch] = params->p[5][2 + ch];
    // Starts as an empty range. If no curtain falls into the picture, it stays empty and only the
    // copy of the source remains.
    int bandStart = height, bandEnd = 0;
    for (int i = 0; float(i) < r; ++i) {
        const float t = float(i) / r, phi = kPi * t * fluct;
        Curtain c;
        // Two waves move the curtain along the line by up to 8 % of its horizontal extent. This
        // can make x run backwards for a stretch, which the task then skips.
        c.x = x1 + dX * t + dX * 0.05f * std::sin(phi * f1) + dX * 0.03f * std::sin(phi * f2);
        const int yb = int(y1 + dY * t);
        // The waves vary the share between 0.55 and 0.85, and the last factor shortens curtains
        // that stand lower in the picture: at the bottom edge a fifth of the height is left.
        int q = int((0.7f + 0.1f * std::sin(phi * f3) + 0.05f * std::sin(phi * f4)) * hh * float(height) *
                    (1.0f - 0.8f * float(yb) / float(height)));
        int half = 0;
        if (q < 1)
            q = 1;
        else
            half = q >> 1;
        c.height = q;
        // Centres the curtain on the line, with a vertical wave that vanishes along with the
        // fluctuation.
        c.top = yb + int((dY * 0.05f * std::sin(phi * f8) + dY * 0.03f * std::sin(phi * f9)) * 0.5f * fluct) -
                half;
        // 1 at both ends of the line and 0 in the middle, so the brightness follows a parabola and
        // is 0 at the start. The waves then vary the peak of 0.4 by up to 0.3.
        const float e = (std::fabs(r * 0.5f - float(i)) / (r * 0.5f));
        c.brightness = (1.0f - e * e) * (0.4f + 0.15f * std::sin(phi * f5) + 0.1f * std::sin(phi * f6) +
                                         0.05f * std::sin(phi * f7));
        b.curtains.push_back(c);
        const int column = int(c.x);
        // A curtain outside the picture does not widen the range of rows to be processed.
        if (column >= 0 && column < width) {
            bandStart = c.top < bandStart ? c.top : bandStart;
            bandEnd = c.top + c.height > bandEnd ? c.top + c.height : bandEnd;
        }
    }
    // The source must be in the destination before the bands run, because they only add light. It
    // also comes before the early return, so an empty range still gives a complete picture.
    handOver(width, height, src, dst);
    bandStart = bandStart < 0 ? 0 : bandStart;
    bandEnd = bandEnd > height ? height : bandEnd;
    if (bandEnd <= bandStart)
        return 0;
    b.target = dst;
    mp_render::runRowBands(MP_Task_calcPixelPolarLight, bandStart, bandEnd, &b);
    return 0;
}

int MP_calcPixelLensFlare(int width, int height, const unsigned short* src, unsigned short* dst, int srcBpp,
                          int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    if (!MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * uint64_t(srcBpp > 6 ? srcBpp : 6)))
        return -1;
    auto b = blockOver<mp::LaunchBlock>(width, height, src, params);
    b.target = dst;
    mp::runMainPass(MP_Task_calcPixelLensFlare, b, mp::mainPassOf("MP_calcPixelLensFlare"));
    return 0;
}

int MP_calcPixelRegenbogen(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto b = blockOver<RainbowBlock>(width, height, src, params);
    // Runs from 0.99 for a thin arc to 0.75 for a wide one. It stays below 1, so the band always
    // has some width.
    b.inner = 1.0f - (0.24f * params->p[2][0] + 0.01f);
    b.leftEnd = 0.4f * params->p[3][0];
    // Runs from 0.4 down to 0, and leftEnd from 0 to 0.4. Even at the shortest setting 0.2 of the
    // half circle remains, enough for the fades of 0.1 at each end.
    b.rightCut = 0.5f - (0.4f * params->p[4][0] + 0.1f);
    mp::runTablePass(MP_TaskPre1_calcPixelRegenbogen, b);
    b.target = dst;
    mp::runMainPass(MP_Task_calcPixelRegenbogenReduced, b, mp::mainPassOf("MP_calcPixelRegenbogen"));
    return 0;
}

int MP_calcPixelMoon(int width, int height, const unsigned short* src, unsigned short* dst, int, int dstBpp,
                     MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    const auto* face = reinterpret_cast<const uint16_t*>(MP_UI_GetTexturePointer(kMoonSlot));
    const int faceWidth = MP_UI_GetTextureSizeX(kMoonSlot), faceHeight = MP_UI_GetTextureSizeY(kMoonSlot);
    const size_t bytes = size_t(width) * size_t(height) * size_t(dstBpp > 6 ? dstBpp : 6);
    auto* layer = static_cast<uint16_t*>(MP_UpdateBuffer(bytes));
    // The effect cannot do without the texture or the layer. The check comes before the
    // destination is written.
    if (!layer || !face || faceWidth < 1 || faceHeight < 1)
        return -1;
    // The buffer is shared and may hold older contents. The passes only touch lit positions, so
    // everything else has to be 0 to leave the picture unchanged.
    std::memset(layer, 0, bytes);
    const float size = params->p[0][0], phase = params->p[1][0], glow = params->p[4][0];
    auto b = blockOver<MoonBlock>(width, height, src, params);
    b.layer = layer;
    b.face = face;
    b.faceWidth = faceWidth;
    b.faceHeight = faceHeight;
    b.panorama = MP_UI_GetPanoramaMode() != 0;
    b.pictureHeight = height;
    // 1 + half the shorter side times "Größe", whatever the preview scale
    const float moonRadius = 1.0f + float(width < height ? width : height) * size * 0.5f;
    const float phi = 2.0f * kPi * phase;
    // Phase 0 gives (0, 0, 2), where no position is lit. Phase 0.5 gives (0, 0, -2), the full
    // disc, and 0.25 lights the left half.
    b.light[0] = 2.0f * std::sin(phi), b.light[1] = -0.4f * std::sin(phi), b.light[2] = 2.0f * std::cos(phi);
    b.lightLength2 = b.light[0] * b.light[0] + b.light[1] * b.light[1] + b.light[2] * b.light[2];
    const float d = 2.0f * params->p[3][0];
    // Two ramps: from white at d = 0 to (255, 240, 96) at d = 1, and on to (255, 96, 32) at d = 2.
    // The first channel stays at 1 throughout.
    if (d < 1.0f) {
        b.colour[1] = (240.0f * d + 255.0f * (1.0f - d)) / 255.0f;
        b.colour[2] = (96.0f * d + 255.0f * (1.0f - d)) / 255.0f;
    } else {
        const float e = d - 1.0f;
        b.colour[1] = (240.0f * (1.0f - e) + 96.0f * e) / 255.0f;
        b.colour[2] = (96.0f * (1.0f - e) + 32.0f * e) / 255.0f;
    }
    b.cx = int(float(width) * params->p[5][0]);
    b.cy = int(float(height) * params->p[5][1]);
    const mp::MainPass quiet{64, 0};
    // the face over the relative rows -F..F-1, then the glow over -Fg..Fg-1
    MoonBlock face1 = b;
    face1.radius = moonRadius;
    // One more than the radius, rounded down, so that the square of relative positions covers the
    // whole disc.
    face1.reach = int(1.0f + moonRadius);
    // The pass splits its rows by the block's height, so this must be the number of relative rows
    // and not the picture's height.
    face1.height = 2 * face1.reach;
    mp::runMainPass(MP_Task_calcPixelMoonBase, face1, quiet);
    MoonBlock halo = b;
    // One to seven times the radius of the moon, depending on the glow control.
    halo.radius = (1.0f + 6.0f * glow) * moonRadius;
    halo.reach = int(1.0f + halo.radius);
    halo.height = 2 * halo.reach;
    // 1.5 at full moon and 0 at phase 0 or 1, so the glow disappears together with the lit face.
    halo.phaseFactor = (1.0f - 2.0f * std::fabs(phase - 0.5f)) * 1.5f;
    for (int ch = 0; ch < 3; ++ch)
        halo.glowWeight[ch] = b.colour[ch] * 65535.0f * 3.0f * glow * 0.25f;
    mp::runMainPass(MP_Task_calcPixelMoonGlow, halo, quiet);
    // The last pass uses the original block, whose height is still the picture's, and needs the
    // finished layer of both passes before it.
    b.blend = int(16384.0f * params->p[2][0]);
    b.target = dst;
    mp::runMainPass(MP_Task_calcPixelMoonReduced, b, mp::mainPassOf("MP_calcPixelMoon"));
    return 0;
}
