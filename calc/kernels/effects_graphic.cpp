// Graphic styles: "Posterize" (brightness cut into flat bands), "Pop-Art" (the picture as an n x n grid of
// tiles, each with its own hue rotation and posterised brightness), "Psychedelic" (hue rotated with the
// luminance, faded in by a mask curve), "Sin City" (grey except near one chosen colour) and "Sin City
// Invers" (coloured except near it). Every power, logarithm and curve is a table on the 16-bit grid.
// Pop-Art reads other pixels than its own and, like Psychedelic, computes into the scratch picture, so
// that the in-place call of the post-processing chain sees an unchanged source.

#include "MP_kernels.h"
#include "colour_common.h"
#include "effects_common.h"

#include <cmath>
#include <cstdint>

namespace {

using namespace mp_effects;

// The width of one brightness band on a scale of 0..1. It must be above 0, because fillStepTable
// uses it as the divisor of fmod.
struct StepBlock : mp::LaunchBlock {
    float steps = 0.1f;
};

// Extends StepBlock so that fillStepTable can read the step width from this block too. n is the
// number of tiles per side, 1 to 10.
struct PopartBlock : StepBlock {
    int n = 1;
    float hue = 0.0f, sat = 0.0f, distance = 1.0f;
};

// hue is in turns, sat is an offset on the saturation, and distance says how many turns the hue
// makes over the full luminance range.
struct PsychoBlock : mp::LaunchBlock {
    float hue = 0.0f, sat = 0.0f, distance = 0.0f;
};

// The chosen colour as a direction of length 1, so that only the ratio of the channels is compared
// and not the brightness.
struct SinCityBlock : mp::LaunchBlock {
    float m[3] = {0.0f, 0.0f, 0.0f};
};

// Truncates to the 16-bit grid: 0.5 gives 32767 and 1.0 gives 65535. The mask bounds the index to
// the 65536 table entries whatever comes in.
inline int indexOf(float v) { return int(mp_sampler::safeCoord(v * 65535.0f)) & 0xFFFF; }

inline float luminance(const MP_Params& p, const float* c) {
    return p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
}

// Brightness quantiser: entry i = (v - fmod(v, steps)) / v, lifted by 0.99 x + 0.005; 0 at black.
void fillStepTable(TaskFuncParams tp) {
    const auto& b = *static_cast<const StepBlock*>(tp.params_v);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float v = float(i) * mp::kInv65535;
        // The entry is a factor for the pixel and not a level. For v = 0.5 and a step of 0.2 the
        // band starts at 0.4, so the factor is 0.8 * 0.99 + 0.005 = 0.797. Entry 0 is set apart
        // because it would divide by zero.
        MP_temp_table[i] = i == 0 ? 0.0f : (v - std::fmod(v, b.steps)) / v * 0.99f + 0.005f;
    }
}

// The record's six knots of row k as a table over 0..65535, clamped to 0..1.
void fillSpline(TaskFuncParams tp, float* table, int row) {
    // The knots lie in the record as pairs, but the spline call takes the six even entries first
    // and the six odd ones after them.
    const float* k = static_cast<const mp::LaunchBlock*>(tp.params_v)->params->p[row];
    MP_cubicSplineTable(tp.y_start, tp.y_end, table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5],
                        k[7], k[9], k[11]);
}

// The colour with its hue turned by turnDegrees and its saturation offset (clamped to 0.001..1).
void rotateHsv(const float* c, float turnDegrees, float satOffset, float* out) {
    float h, s, v;
    colour::rgbToHsv(c[0], c[1], c[2], h, s, v);
    v = v > 1.0f ? 1.0f : v;
    // fmod keeps the sign of its first argument, hence the correction below: a hue of 40 turned by
    // -100 gives -60 and then 300.
    float hue = std::fmod(h + turnDegrees, 360.0f);
    if (hue < 0.0f)
        hue += 360.0f;
    if (!(hue < 360.0f)) // NaN or a rounding up to 360
        hue = 0.0f;
    s += satOffset;
    // The lower bound keeps a trace of saturation even at an offset of -1.
    s = s < 0.001f ? 0.001f : (s > 1.0f ? 1.0f : s);
    // The result starts as the grey of value v, so a channel that the conversion does not set
    // would keep that level.
    out[0] = out[1] = out[2] = v;
    colour::hsvToRgb(hue, s, v, out[0], out[1], out[2]);
}

/// The pixel's channels as 0..1.
inline void floatPixel(const uint16_t* in, float* c) {
    for (int ch = 0; ch < 3; ++ch)
        c[ch] = float(in[ch]) * mp::kInv65535;
}

void MP_TaskPre1_calcPixelPosterize(TaskFuncParams tp) { fillStepTable(tp); }

// Scales all three channels by one factor looked up by luminance, so their ratio and with it the
// hue is kept. A pixel reads only itself, which is why this effect can write straight into the
// destination.
void MP_Task_calcPixelPosterizeReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const StepBlock*>(tp.params_v);
    const mp::LumWeights lum(b.params);
    const size_t row = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * row;
        uint16_t* out = b.target + size_t(y) * row;
        for (size_t i = 0; i < row; i += 3) {
            const float factor = MP_temp_table[lum.of(in + i)];
            for (int ch = 0; ch < 3; ++ch) {
                const float v = float(in[i + ch]) * factor;
                out[i + ch] = v > 65535.0f ? 65535 : uint16_t(v);
            }
        }
    }
}

void MP_TaskPre1_calcPixelPopart(TaskFuncParams tp) { fillStepTable(tp); }

// Each destination pixel is scaled up by n and folded back into the picture, which shows the whole
// picture once per tile. The number of folds identifies the tile and thereby its hue.
void MP_Task_calcPixelPopartReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const PopartBlock*>(tp.params_v);
    const float w = float(b.width), h = float(b.height), n = float(b.n);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        float ty0 = float(y) * n;
        int tileRow = 0;
        // Counts the tile borders that have been passed. Nine are enough because the launcher
        // limits n to 10. Example: h = 100, n = 3, y = 50 gives 150, so tile row 1 and source row
        // 50.
        for (int k = 1; k <= 9; ++k)
            tileRow += ty0 >= float(k) * h ? 1 : 0;
        while (ty0 > h)
            ty0 -= h;
        for (int x = 0; x < b.width; ++x, out += 3) {
            float tx = float(x) * n;
            int tileColumn = 0;
            for (int k = 1; k <= 9; ++k)
                tileColumn += tx >= float(k) * w ? 1 : 0;
            while (tx > w)
                tx -= w;
            // Tiles are numbered row by row from 0 to n * n - 1.
            const float q = float(tileColumn + b.n * tileRow);
            float c[3], rgb[3];
            MP_tex2D16intBilinearSeemless(b.width, b.height, b.src, tx, ty0, &c[0], &c[1], &c[2]);
            // Example: n = 3, tile 4, distance 1 gives 4/9 * 0.8 - 0.4 = -0.044 of a turn, about
            // -16 degrees, plus the common hue. Tile 0 sits at -144 degrees whatever the distance.
            rotateHsv(c, 360.0f * b.hue + 360.0f * (q / (n * n) * b.distance * 0.8f - 0.4f), b.sat, rgb);
            // The band is chosen by the luminance of the source colour, before the hue is turned,
            // so the same source point gets the same factor in every tile.
            const float factor = MP_temp_table[indexOf(luminance(*b.params, c))];
            for (int ch = 0; ch < 3; ++ch) {
                const float v = rgb[ch] * factor;
                out[ch] = v > 1.0f ? 65535 : uint16_t(v * 65535.0f);
            }
        }
    }
}

// The mask curve comes from parameter row 3 and goes into MP_temp2_table, where the main pass
// looks it up.
void MP_TaskPre1_calcPixelPsycho(TaskFuncParams tp) { fillSpline(tp, MP_temp2_table, 3); }

void MP_Task_calcPixelPsychoReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const PsychoBlock*>(tp.params_v);
    const size_t row = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * row;
        uint16_t* out = b.target + size_t(y) * row;
        for (size_t i = 0; i < row; i += 3) {
            float c[3];
            floatPixel(in + i, c);
            const float l = luminance(*b.params, c);
            float rgb[3];
            // A luminance of 0.5 gets only the common hue. With a distance of 2, a luminance of
            // 0.75 is turned by another 360 * 0.25 * 2 = 180 degrees.
            rotateHsv(c, 360.0f * b.hue + 360.0f * (l - 0.5f) * b.distance, b.sat, rgb);
            // A mask value of 0 leaves the source colour and 1 gives the fully turned one.
            const float m = MP_temp2_table[indexOf(l)];
            for (int ch = 0; ch < 3; ++ch)
                out[i + ch] = mp::toChannel(c[ch] * (1.0f - m) + rgb[ch] * m);
        }
    }
}

// ln(1 + v)^3 / ln(2)^3: strengthens the strong channels against the weak ones.
void fillStrengthTable(TaskFuncParams tp) {
    // Scales the table so that full brightness stays at 1. A channel of 0.5 falls to about 0.2,
    // which widens the gap between strong and weak channels.
    const float scale = 1.0f / std::pow(std::log(2.0f), 3.0f);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp2_table[i] = std::pow(std::log(1.0f + float(i) * mp::kInv65535), 3.0f) * scale;
}

// Fills both tables that sinCityParts reads: the grey curve from parameter row 0 and the strength
// curve. Both variants need the same two.
void MP_TaskPre1_calcPixelSinCity(TaskFuncParams tp) {
    fillSpline(tp, MP_temp_table, 0);
    fillStrengthTable(tp);
}

void MP_TaskPre1_calcPixelInvSinCity(TaskFuncParams tp) { MP_TaskPre1_calcPixelSinCity(tp); }

// The grey and the strengthened colour of a pixel, and its distance to the chosen hue direction (0..~0.8).
float sinCityParts(const SinCityBlock& b, const float* c, float* grey, float* strong) {
    *grey = MP_temp_table[indexOf(luminance(*b.params, c))];
    float a[3], sum = 0.0f;
    for (int ch = 0; ch < 3; ++ch)
        sum += (a[ch] = MP_temp2_table[indexOf(c[ch])]);
    // Gives the strengthened colour the channel sum of the source again. Example: (1, 0.5, 0)
    // becomes (1, 0.2, 0), the scale is 1.5 / 1.2 = 1.25 and the result is (1, 0.25, 0), the first
    // channel being capped. Black has a sum of 0 and takes the scale 1.
    const float scale = sum > 0.0f ? (c[0] + c[1] + c[2]) / sum : 1.0f;
    // The offset keeps the length above 0 for black, which thereby counts as neutral grey. The
    // launcher adds the same offset to the chosen colour, so that a pixel of exactly that colour
    // comes out at distance 0.
    const float u[3] = {c[0] + 0.001f, c[1] + 0.001f, c[2] + 0.001f};
    const float len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    float d = 0.0f;
    for (int ch = 0; ch < 3; ++ch) {
        strong[ch] = std::fmin(1.0f, a[ch] * scale);
        d += std::fabs(b.m[ch] - u[ch] / len);
    }
    return d * 0.333333f;
}

// One loop for both variants. They share the grey, the colour and the distance and differ only in
// the curve for k and in which side k weights.
template <bool Inverse>
void sinCityRows(TaskFuncParams tp) {
    const auto& b = *static_cast<const SinCityBlock*>(tp.params_v);
    const size_t row = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * row;
        uint16_t* out = b.target + size_t(y) * row;
        for (size_t i = 0; i < row; i += 3) {
            float c[3];
            floatPixel(in + i, c);
            float grey, strong[3];
            const float d = sinCityParts(b, c, &grey, strong);
            if (Inverse) {
                // e is negative below a distance of 1/6, where the pixel becomes fully grey.
                // Beyond that the colour returns quickly: a distance of 0.5 gives e = 0.4 and a
                // grey share of 0.6^4, about 0.13.
                const float e = 1.2f * d - 0.2f;
                const float k = e >= 0.0f ? std::pow(1.0f - e, 4.0f) : 1.0f;
                for (int ch = 0; ch < 3; ++ch)
                    out[i + ch] = mp::toChannel(grey * k + strong[ch] * (1.0f - k));
            } else {
                // The eighth power lets only close hues keep their colour: a distance of 0 gives
                // 1, 0.1 gives about 0.43 and 0.3 about 0.06.
                const float k = std::pow(1.0f - d, 8.0f);
                for (int ch = 0; ch < 3; ++ch)
                    out[i + ch] = mp::toChannel(strong[ch] * k + grey * (1.0f - k));
            }
        }
    }
}

void MP_Task_calcPixelSinCityReduced(TaskFuncParams tp) { sinCityRows<false>(tp); }

void MP_Task_calcPixelInvSinCityReduced(TaskFuncParams tp) { sinCityRows<true>(tp); }

// The common launcher of both variants. It writes directly into the destination without a scratch
// picture, which works in place because each pixel depends only on itself and the tables.
int sinCity(const char* name, MP_TaskFunc pre, MP_TaskFunc task, int width, int height,
            const unsigned short* src, unsigned short* dst, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<SinCityBlock>(width, height, src, params);
    block.target = dst;
    float len = 0.0f;
    for (int ch = 0; ch < 3; ++ch) {
        // The chosen colour is in entries 2 to 4 of parameter row 1.
        block.m[ch] = params->p[1][2 + ch] + 0.001f;
        len += block.m[ch] * block.m[ch];
    }
    len = std::sqrt(len);
    for (int ch = 0; ch < 3; ++ch)
        block.m[ch] = len > 0.0f ? block.m[ch] / len : 0.0f;
    // The tables must be complete before the main pass reads them, and the block must be filled
    // before either starts.
    mp::runTablePass(pre, block);
    mp::runMainPass(task, block, mp::mainPassOf(name));
    return 0;
}

} // namespace

int MP_calcPixelPosterize(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<StepBlock>(width, height, src, params);
    block.target = dst;
    // p = 0 gives a step of about 0.3 and thus four levels (0, 0.3, 0.6, 0.9). p = 1 gives 0.005,
    // some 200 levels, and never quite reaches 0.
    block.steps = (0.3f - 0.3f * params->p[0][0]) * 0.99f + 0.005f;
    mp::runTablePass(MP_TaskPre1_calcPixelPosterize, block);
    mp::runMainPass(MP_Task_calcPixelPosterizeReduced, block, mp::mainPassOf("MP_calcPixelPosterize"));
    return 0;
}

// Without its scratch picture the launcher reports -1 and leaves the destination alone, rather than
// claiming success for a picture it never wrote.
int MP_calcPixelPopart(int width, int height, const unsigned short* src, unsigned short* dst, int, int dstBpp,
                       MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<PopartBlock>(width, height, src, params);
    // 9.01 instead of 9 makes sure that p = 1 truncates to 10 even after rounding. p = 0.5 gives
    // 5.5 and thus 5 tiles per side.
    block.n = int(9.01f * params->p[0][0] + 1.0f);
    // The upper limit matches the nine borders counted in the task, and the lower one keeps the
    // division by n * n valid.
    block.n = block.n < 1 ? 1 : (block.n > 10 ? 10 : block.n);
    block.hue = params->p[1][0] - 0.5f;
    block.sat = 2.0f * params->p[2][0] - 1.0f;
    block.distance = 1.0f + 10.0f * params->p[3][0];
    // The same shape as in Posterize but starting at 0.5, so the coarsest setting has bands half
    // the range wide.
    block.steps = (0.5f - 0.5f * params->p[4][0]) * 0.99f + 0.005f;
    return runIntoScratch("MP_calcPixelPopart", MP_TaskPre1_calcPixelPopart, MP_Task_calcPixelPopartReduced,
                          block, dst, dstBpp);
}

int MP_calcPixelPsycho(int width, int height, const unsigned short* src, unsigned short* dst, int, int dstBpp,
                       MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<PsychoBlock>(width, height, src, params);
    block.hue = params->p[0][0] - 0.5f;
    block.sat = 2.0f * params->p[1][0] - 1.0f;
    // At 0 the hue no longer depends on the luminance and the whole picture turns by the same
    // angle.
    block.distance = 10.0f * params->p[2][0];
    return runIntoScratch("MP_calcPixelPsycho", MP_TaskPre1_calcPixelPsycho, MP_Task_calcPixelPsychoReduced,
                          block, dst, dstBpp);
}

int MP_calcPixelSinCity(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                        MP_Params* params) {
    return sinCity("MP_calcPixelSinCity", MP_TaskPre1_calcPixelSinCity, MP_Task_calcPixelSinCityReduced,
                   width, height, src, dst, params);
}

int MP_calcPixelInvSinCity(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params) {
    return sinCity("MP_calcPixelInvSinCity", MP_TaskPre1_calcPixelInvSinCity,
                   MP_Task_calcPixelInvSinCityReduced, width, height, src, dst, params);
}
