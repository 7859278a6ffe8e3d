// Colour balance kernels that change one pixel at a time: "Negativ", "Graustufenumwandlung", "manueller
// Weißabgleich", "Farbtemperatur", "graue Tinte", "Farbbalance", "Farbkanal Gamma" and "Tageszeit". Powers
// and masking curves come from 65536-entry tables filled once per call; temperature and time of day run in
// 14-bit fixed point with an integer mask of full weight 32767.

#include "colour_common.h"

#include "MP_samplers.h"

#include <cmath>
#include <cstdint>

using colour::ch;
using colour::forEachPixel;

namespace {

// --- Negative ---------------------------------------------------------------------------------------------

void MP_Task_calcPixelNegativeReduced(TaskFuncParams tp) {
    // The complement of a 16-bit value is 65535 minus that value, so 1000 becomes 64535. The cast
    // drops the upper bits that integer promotion brings into the complement.
    forEachPixel<mp::LaunchBlock>(tp,
                                  [](const mp::LaunchBlock&, const uint16_t* in, uint16_t* out, int, int) {
                                      out[0] = uint16_t(~in[0]);
                                      out[1] = uint16_t(~in[1]);
                                      out[2] = uint16_t(~in[2]);
                                  });
}

// --- Greyscale --------------------------------------------------------------------------------------------

struct GreyscaleBlock : mp::LaunchBlock {
    // A weight of 1 leaves its sector at the plain mean. MP_calcPixelGreyscale overwrites all six
    // with twice their parameter.
    float weight[6] = {1, 1, 1, 1, 1, 1}; // red, yellow, green, cyan, blue, violet
};

// Share of each 60-degree hue sector (triangles of height 60 around 0, 60 .. 300 degrees) times its weight.
inline float sectorSum(float h, const float* w) {
    // Neighbouring triangles overlap so that the shares add up to 60 at any hue from 0 to 360: hue
    // 90 takes 30 of yellow and 30 of green. Both callers multiply by 1/60, so six equal weights
    // come out as that weight.
    float s = 0.0f;
    // Red is the one sector that spans 0 degrees and so needs two ramps: hue 330 gets its share of
    // 30 here, hue 30 gets the same share from the next test.
    if (h >= 300.0f)
        s += (h - 300.0f) * w[0];
    if (h <= 60.0f)
        s += (60.0f - h) * w[0];
    if (h < 60.0f)
        s += h * w[1];
    else if (h < 120.0f)
        s += (120.0f - h) * w[1];
    if (h >= 60.0f && h < 120.0f)
        s += (h - 60.0f) * w[2];
    else if (h >= 120.0f && h < 180.0f)
        s += (180.0f - h) * w[2];
    if (h >= 120.0f && h < 180.0f)
        s += (h - 120.0f) * w[3];
    else if (h >= 180.0f && h < 240.0f)
        s += (240.0f - h) * w[3];
    if (h >= 180.0f && h < 240.0f)
        s += (h - 180.0f) * w[4];
    else if (h >= 240.0f && h < 300.0f)
        s += (300.0f - h) * w[4];
    if (h >= 240.0f && h < 300.0f)
        s += (h - 240.0f) * w[5];
    else if (h >= 300.0f && h < 360.0f)
        s += (360.0f - h) * w[5];
    return s;
}

// The grey of a colour of sRGB's numbers (channels 0..1 or beyond for a colour outside sRGB), weighted by
// its hue sector, for a picture of a wide working space.
float greyOnScreen(const GreyscaleBlock& b, const float* c) {
    const float l0 = (c[0] + c[1] + c[2]) * 0.3333f;
    const float ma = std::fmax(c[0], std::fmax(c[1], c[2])), mi = std::fmin(c[0], std::fmin(c[1], c[2]));
    // Without a positive channel the saturation below would divide by zero or by a negative
    // maximum, so the plain mean is returned unweighted.
    if (ma <= 0.0f)
        return l0;
    float h = 0.0f, s = 0.0f, v = 0.0f;
    colour::rgbToHsv(c[0], c[1], c[2], h, s, v);
    // A colour outside sRGB can have a negative smallest channel, which makes the spread larger
    // than the maximum; the clamp then holds the saturation at 1. This replaces the saturation
    // from rgbToHsv, of which only the hue is used.
    s = std::fmin(1.0f, std::fmax(0.0f, (ma - mi) / ma)); // the spread itself, as on the 16-bit values
    // Saturation blends from the plain mean to the weighted one. Pure red (1, 0, 0) with a red
    // weight of 2 has mean 0.3333, saturation 1 and sector sum 120, which gives 0.6666; a grey has
    // saturation 0 and ignores the weights.
    return (1.0f - s) * l0 + s * l0 * sectorSum(h, b.weight) * 0.016666668f;
}

void MP_Task_calcPixelGreyscaleReduced(TaskFuncParams tp) {
    const colour::ScreenNumbers screen(static_cast<const GreyscaleBlock*>(tp.params_v)->params);
    if (screen.on) {
        // the hue sectors and the brightness of the colours the user sees
        forEachPixel<GreyscaleBlock>(tp, [&screen](const GreyscaleBlock& b, const uint16_t* in, uint16_t* out,
                                                   int, int) {
            float c[3];
            screen.toScreen(in, c);
            // Weights above 1 can lift the grey past 1 and channels outside sRGB can pull it below
            // 0, so it is limited before the conversion back.
            const float grey = std::fmin(1.0f, std::fmax(0.0f, greyOnScreen(b, c)));
            const float g[3] = {grey, grey, grey};
            screen.fromScreen(g, out);
        });
        return;
    }
    forEachPixel<GreyscaleBlock>(
        tp, [](const GreyscaleBlock& b, const uint16_t* in, uint16_t* out, int, int) {
            // the hue on the 16-bit values: a grey's zero spread becomes 0.001 of one unit
            const float r = float(in[0]), g = float(in[1]), bl = float(in[2]);
            const float l0 = (ch(in[0]) + ch(in[1]) + ch(in[2])) * 0.3333f;
            const float ma = std::fmax(r, std::fmax(g, bl)), mi = std::fmin(r, std::fmin(g, bl));
            float d = ma - mi;
            if (d <= 0.0f)
                d = 0.001f;
            float s = 0.0f, h = 0.0f;
            // Black has no maximum to divide by: saturation and hue stay 0, and the weights have
            // no effect.
            if (ma > 0.0f) {
                s = d / ma;
                // The hue counts in sixths of the circle, from 0 at red, 2 at green and 4 at blue.
                // With red largest and blue above green it is negative and is brought round by a
                // full turn: (65535, 0, 32768) gives about -0.5, that is -30 degrees, then 330.
                h = r == ma ? (g - bl) / d : (g == ma ? 2.0f + (bl - r) / d : 4.0f + (r - g) / d);
                h *= 60.0f;
                if (h < 0.0f)
                    h += 360.0f;
            }
            s = s < 0.0f ? 0.0f : (s > 1.0f ? 1.0f : s);
            const float grey = (1.0f - s) * l0 + s * l0 * sectorSum(h, b.weight) * 0.016666668f;
            // A weight above 1 can push the grey past 65535; without the clamp the cast to 16 bits
            // would wrap a bright pixel to a dark one.
            const uint16_t v = uint16_t(colour::clamp16(int(grey * 65535.0f)));
            out[0] = out[1] = out[2] = v;
        });
}

// --- Whitebalance -----------------------------------------------------------------------------------------

struct FactorBlock : mp::LaunchBlock {
    // Multipliers of the channels for the white balance, but exponents of the power tables for the
    // channel gamma and the colour balance.
    float k[3] = {1, 1, 1};
    int32_t F[3] = {16384, 16384, 16384}; // 14-bit factors of the fixed-point kernels
    // Share of white that the tint mixes in.
    float t = 0.0f;
    // Exponent of the hour. It stays 1 for the plain temperature, which lets temperatureOnScreen
    // skip the power.
    float gamma = 1.0f;
};

void MP_Task_calcPixelWhitebalanceReduced(TaskFuncParams tp) {
    const colour::ScreenNumbers screen(static_cast<const FactorBlock*>(tp.params_v)->params);
    if (screen.on) {
        // the factors of a colour seen on the screen, on sRGB's numbers
        forEachPixel<FactorBlock>(tp, [&screen](const FactorBlock& b, const uint16_t* in, uint16_t* out, int,
                                                int) {
            float s[3];
            screen.toScreen(in, s);
            for (int i = 0; i < 3; ++i)
                s[i] = colour::clampAsScreen(s[i] * b.k[i], s[i]);
            screen.fromScreen(s, out);
        });
        return;
    }
    forEachPixel<FactorBlock>(tp, [](const FactorBlock& b, const uint16_t* in, uint16_t* out, int, int) {
        const uint16_t c[3] = {in[0], in[1], in[2]};
        for (int i = 0; i < 3; ++i)
            out[i] = mp::toChannel(float(c[i]) * mp::kInv65535 * b.k[i]);
    });
}

// A temperature's factors and mask on the numbers sRGB gives a pixel of a wide working space, then the
// hour's gamma `gamma` (1 for the temperature alone): as the fixed-point kernels act on sRGB's numbers.
void temperatureOnScreen(const colour::ScreenNumbers& screen, const FactorBlock& b, const uint16_t* in,
                         uint16_t* out) {
    float s[3];
    screen.toScreen(in, s);
    const float l = colour::lum(b.params, s[0], s[1], s[2]);
    // The mask is looked up by the luminance of the uncorrected pixel. The table holds 0..32767,
    // as the fixed-point path needs it, and is scaled back to 0..1 here.
    const float m = MP_itemp_table[colour::indexClamped(l)] * (1.0f / 32767.0f);
    for (int i = 0; i < 3; ++i) {
        float v = s[i] * float(b.F[i]) * (1.0f / 16384.0f);
        // Channels may be negative here, and a negative base with a fractional exponent gives NaN,
        // so the power is taken of the magnitude and the sign put back. The 16-bit path uses a
        // table instead, which could not hold values outside 0..1.
        if (b.gamma != 1.0f)
            v = v < 0.0f ? -std::pow(-v, b.gamma) : std::pow(v, b.gamma);
        s[i] = colour::clampAsScreen(v, s[i]) * m + s[i] * (1.0f - m);
    }
    screen.fromScreen(s, out);
}

// --- temperature factors ----------------------------------------------------------------------------------

// 14-bit correction factors of a temperature: channels strong in its light are weakened, weak ones raised.
void temperatureFactors(float kelvin, int32_t* F) {
    float w[3];
    MP_UI_GetRGBFromTemperatur(kelvin, &w[0], &w[1], &w[2]);
    // In units of 16384 a factor is 1 + mean - w. For w = (1.0, 0.8, 0.6) the mean is 0.8, M is
    // 29491 and the factors are 13107, 16384 and 19661, or about 0.8, 1 and 1.2. Three equal
    // weights give factors of about 1. The row tasks multiply a factor by a 16-bit channel in
    // int32, which fits for factors up to 32768.
    const int32_t M = int32_t((w[0] + w[1] + w[2]) / 3.0f * 16384.0f) + 16384;
    for (int i = 0; i < 3; ++i)
        F[i] = M - int32_t(w[i] * 16384.0f);
}

// The integer "Maskierung" table: the curve times 32767.
void integerMaskTable(const TaskFuncParams& tp, const float* k) {
    colour::splineTable(tp, MP_itemp_table, k);
    // Entries are cut to whole numbers, though the table stores floats, so that the row tasks can
    // read them back as exact integers. A task handles just its own range of entries, and the row
    // tasks need the whole table to be filled first.
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_itemp_table[i] = float(int(MP_itemp_table[i] * 32767.0f));
}

inline uint16_t maskMix(int32_t corrected, int32_t m, uint16_t c) {
    // The weights m and 32767 - m add up to 32767, so with both values at most 65535 the sum is at
    // most 65535 * 32767 and fits int32. The shift divides by 32768, so a nonzero channel that
    // needs no change comes out one or two lower: 1000 gives 999 and 65535 gives 65533.
    return uint16_t((corrected * m + (32767 - m) * int32_t(c)) >> 15);
}

// --- ColorTemperature -------------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelColorTemperature(TaskFuncParams tp) { integerMaskTable(tp, tp.params->p[1]); }

void MP_Task_calcPixelColorTemperatureReduced(TaskFuncParams tp) {
    const auto& blk = *static_cast<const FactorBlock*>(tp.params_v);
    // A wide working space takes the floating-point path through temperatureOnScreen; otherwise
    // the integer path below works directly on the stored values. Both read the same mask table
    // and the same factors, so a change to one path has to be carried over to the other.
    const colour::ScreenNumbers screen(blk.params);
    if (screen.on) {
        forEachPixel<FactorBlock>(tp, [&screen](const FactorBlock& b, const uint16_t* in, uint16_t* out, int,
                                                int) { temperatureOnScreen(screen, b, in, out); });
        return;
    }
    const mp::LumWeights lw(blk.params);
    forEachPixel<FactorBlock>(tp, [&lw](const FactorBlock& b, const uint16_t* in, uint16_t* out, int, int) {
        const uint16_t c[3] = {in[0], in[1], in[2]};
        const int32_t m = int32_t(MP_itemp_table[lw.of(c)]);
        // The shift by 14 takes the factor's scale out again: factor 19661 turns 40000 into 48000.
        // At 60000 the product gives 72000, which has to be clamped before maskMix, whose int32
        // sum relies on 16-bit inputs.
        for (int i = 0; i < 3; ++i)
            out[i] = maskMix(colour::clamp16((b.F[i] * int32_t(c[i])) >> 14), m, c[i]);
    });
}

// --- ColorTint --------------------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelColorTint(TaskFuncParams tp) {
    // Unlike the temperature's mask this one stays in floating point and is used as a plain
    // weight.
    colour::splineTable(tp, MP_temp_table, tp.params->p[1]);
}

void MP_Task_calcPixelColorTintReduced(TaskFuncParams tp) {
    forEachPixel<FactorBlock>(tp, [](const FactorBlock& b, const uint16_t* in, uint16_t* out, int, int) {
        const float c[3] = {float(in[0]), float(in[1]), float(in[2])};
        const MP_Params* p = b.params;
        // The luminance of the 16-bit values is itself the table index; the bit mask keeps it
        // within the 65536 entries.
        const float w =
            MP_temp_table[unsigned(int(p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2])) & 0xFFFFu];
        // This comes to c + w * t * (65535 - c), a move towards white by the masked share. With t
        // = 0.5 and w = 1 a channel of 20000 becomes 42767. For t and w within 0..1 the result
        // stays in the 16-bit range, so no clamp follows.
        for (int i = 0; i < 3; ++i)
            out[i] = uint16_t(int(c[i] * (1.0f - w) + (c[i] * (1.0f - b.t) + 65535.0f * b.t) * w));
    });
}

// --- GammaColor and ColorBalance: a power table per channel -----------------------------------------------

void MP_TaskPre1_calcPixelGammaColor(TaskFuncParams tp) {
    const auto& b = *static_cast<const FactorBlock*>(tp.params_v);
    // One table is filled per channel because the exponents differ. For a positive exponent the
    // ends stay put, 0 at 0 and 1 at 1, so black and white keep their values; an exponent of 0
    // makes all entries 1, the one at black included.
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float v = float(i) * mp::kInv65535;
        MP_temp_table[i] = std::pow(v, b.k[0]);
        MP_temp2_table[i] = std::pow(v, b.k[1]);
        MP_temp3_table[i] = std::pow(v, b.k[2]);
    }
}

void MP_Task_calcPixelGammaColorReduced(TaskFuncParams tp) {
    forEachPixel<FactorBlock>(tp, [](const FactorBlock&, const uint16_t* in, uint16_t* out, int, int) {
        // The power was worked out beforehand for all 65536 inputs, so a pixel costs three
        // lookups. There is no mask and no conversion for the screen here: the exponents act on
        // the stored values.
        const uint16_t c[3] = {in[0], in[1], in[2]};
        out[0] = uint16_t(int(MP_temp_table[c[0]] * 65535.0f));
        out[1] = uint16_t(int(MP_temp2_table[c[1]] * 65535.0f));
        out[2] = uint16_t(int(MP_temp3_table[c[2]] * 65535.0f));
    });
}

// --- Daytime ----------------------------------------------------------------------------------------------

const float kDayGamma[25] = {0.00f, 0.02f, 0.10f, 0.25f, 0.50f, 0.80f, 0.90f, 0.94f, 0.96f,
                             0.98f, 0.99f, 1.01f, 1.00f, 0.99f, 0.97f, 0.95f, 0.93f, 0.90f,
                             0.80f, 0.50f, 0.25f, 0.10f, 0.02f, 0.00f, 0.00f};
// One entry per hour from 0 to 24, as a fraction of the same scale that ColorTemperature uses:
// 0.13 at midnight stands for 3015 K, 0.3538 at noon for about 6484 K. The last entry is needed as
// the upper neighbour when hour 23 is interpolated.
const float kDayTemperature[25] = {0.13f, 0.13f, 0.13f,   0.16f,   0.24f, 0.38f, 0.43f, 0.42f, 0.41f,
                                   0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                   0.35f, 0.25f, 0.16f,   0.13f,   0.13f, 0.13f, 0.13f};

void MP_TaskPre1_calcPixelDaytime(TaskFuncParams tp) {
    const auto& b = *static_cast<const FactorBlock*>(tp.params_v);
    // Two tables are prepared over the same range of entries: the mask, and below it the hour's
    // gamma as whole numbers from 0 to 65535, ready to go into maskMix.
    integerMaskTable(tp, tp.params->p[1]);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_itemp2_table[i] = float(int(std::pow(float(i) * mp::kInv65535, b.gamma) * 65535.0f));
}

void MP_Task_calcPixelDaytimeReduced(TaskFuncParams tp) {
    const auto& blk = *static_cast<const FactorBlock*>(tp.params_v);
    const colour::ScreenNumbers screen(blk.params);
    if (screen.on) {
        forEachPixel<FactorBlock>(tp, [&screen](const FactorBlock& b, const uint16_t* in, uint16_t* out, int,
                                                int) { temperatureOnScreen(screen, b, in, out); });
        return;
    }
    const mp::LumWeights lw(blk.params);
    forEachPixel<FactorBlock>(tp, [&lw](const FactorBlock& b, const uint16_t* in, uint16_t* out, int, int) {
        const uint16_t c[3] = {in[0], in[1], in[2]};
        const int32_t m = int32_t(MP_itemp_table[lw.of(c)]);
        for (int i = 0; i < 3; ++i) {
            // The temperature comes first and the gamma second. The clamp between them is
            // essential, because the result is the index into the 65536-entry gamma table.
            const int n = colour::clamp16((b.F[i] * int32_t(c[i])) >> 14);
            // The mask blends against the original channel, so where m is 0 neither temperature
            // nor gamma shows.
            out[i] = maskMix(int32_t(MP_itemp2_table[n]), m, c[i]);
        }
    });
}

FactorBlock blockFor(int width, int height, const unsigned short* src, unsigned short* dst,
                     const MP_Params* p) {
    // The factors start out neutral; a kernel sets those it needs after this and before it
    // launches, since the tasks read them from the block.
    FactorBlock b;
    colour::setImage(b, width, height, src, dst, p);
    return b;
}

} // namespace

int MP_calcPixelNegative(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params) {
    // Any code but kLaunch ends the call and goes back to the caller as it is, before a block is
    // set up. The other kernels here begin the same way.
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    FactorBlock b = blockFor(width, height, src, dst, params);
    colour::runPixelKernel("MP_calcPixelNegative", b, nullptr, MP_Task_calcPixelNegativeReduced);
    return 0;
}

int MP_calcPixelGreyscale(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    GreyscaleBlock b;
    colour::setImage(b, width, height, src, dst, params);
    // A parameter of 0.5 gives the neutral weight 1, 0 turns a fully saturated colour of that
    // sector black, and 1 doubles its grey.
    for (int k = 0; k < 6; ++k)
        b.weight[k] = params->p[k][0] * 2.0f;
    colour::runPixelKernel("MP_calcPixelGreyscale", b, nullptr, MP_Task_calcPixelGreyscaleReduced);
    return 0;
}

int MP_calcPixelWhitebalance(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    FactorBlock b = blockFor(width, height, src, dst, params);
    // The three channel weights sit in entries 2 to 4 of the first parameter row.
    const float* W = params->p[0] + 2;
    for (int i = 0; i < 3; ++i) {
        // A channel above the mean is weakened and one below it raised, and squaring strengthens
        // the effect: weights (0.6, 0.5, 0.4) give k of about 0.9, 1.0 and 1.1, so factors of
        // 0.81, 1.0 and 1.21.
        const float k = 1.0f + (W[0] + W[1] + W[2]) * 0.33333f - W[i];
        b.k[i] = k * k;
    }
    colour::runPixelKernel("MP_calcPixelWhitebalance", b, nullptr, MP_Task_calcPixelWhitebalanceReduced);
    return 0;
}

int MP_calcPixelColorTemperature(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                 int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    FactorBlock b = blockFor(width, height, src, dst, params);
    // A parameter from 0 to 1 spans 1000 to 16500 K. The factors must be in the block before the
    // launch; the mask curve is read from the second parameter row by the table task.
    temperatureFactors(1000.0f + 15500.0f * params->p[0][0], b.F);
    colour::runPixelKernel("MP_calcPixelColorTemperature", b, MP_TaskPre1_calcPixelColorTemperature,
                           MP_Task_calcPixelColorTemperatureReduced);
    return 0;
}

int MP_calcPixelColorTint(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    FactorBlock b = blockFor(width, height, src, dst, params);
    b.t = params->p[0][0];
    colour::runPixelKernel("MP_calcPixelColorTint", b, MP_TaskPre1_calcPixelColorTint,
                           MP_Task_calcPixelColorTintReduced);
    return 0;
}

int MP_calcPixelGammaColor(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    FactorBlock b = blockFor(width, height, src, dst, params);
    // Maps 0..1 to exponents from 1.995 down to 0.005, so a higher parameter brightens. The
    // middle, 0.5, gives 0.995 + 0.005 = 1 and changes nothing, and the offset keeps the exponent
    // above 0 at the upper end.
    for (int i = 0; i < 3; ++i)
        b.k[i] = (1.0f - params->p[i][0]) * 1.99f + 0.005f;
    colour::runPixelKernel("MP_calcPixelGammaColor", b, MP_TaskPre1_calcPixelGammaColor,
                           MP_Task_calcPixelGammaColorReduced);
    return 0;
}

int MP_calcPixelColorBalance(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    FactorBlock b = blockFor(width, height, src, dst, params);
    float g[3];
    for (int i = 0; i < 3; ++i)
        g[i] = (1.0f - params->p[i][0]) * 1.99f + 0.005f;
    // An exponent is shifted by half the difference between the other two channels' distances from
    // neutral. The shifts are all taken from g, not from values already shifted, so the order of
    // the channels does not matter.
    const float e[3] = {g[0] - (std::fabs(1.0f - g[1]) - std::fabs(1.0f - g[2])) * 0.5f,
                        g[1] - (std::fabs(1.0f - g[0]) - std::fabs(1.0f - g[2])) * 0.5f,
                        g[2] - (std::fabs(1.0f - g[0]) - std::fabs(1.0f - g[1])) * 0.5f};
    // With parameters (1, 0, 0.5) g is (0.005, 1.995, 1) and red comes to 0.005 - 0.4975, below 0,
    // so it is raised to 0 and its table becomes 1 throughout. Parameters within 0..1 reach at
    // most about 2.49; the upper bound of 4 acts on values outside that range.
    for (int i = 0; i < 3; ++i)
        b.k[i] = e[i] < 0.0f ? 0.0f : (e[i] > 4.0f ? 4.0f : e[i]);
    // the same power tables and row task as the channel gamma
    colour::runPixelKernel("MP_calcPixelColorBalance", b, MP_TaskPre1_calcPixelGammaColor,
                           MP_Task_calcPixelGammaColorReduced);
    return 0;
}

int MP_calcPixelDaytime(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                        MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    FactorBlock b = blockFor(width, height, src, dst, params);
    // A preset may store any value: outside 0..1 the hour would index past the 25-entry tables.
    const float v = std::fmin(1.0f, std::fmax(0.0f, params->p[0][0]));
    // The factor 0.9999 keeps the end of the day below 24: a value of 1 gives 23.9976, so the hour
    // is 23 and its upper neighbour 24 is still inside the tables.
    const float t = 24.0f * 0.9999f * v;
    int i = int(t);
    i = i < 0 ? 0 : (i > 23 ? 23 : i);
    // Share of the next hour in the linear blend, used alike for gamma and temperature so that
    // both move together between full hours.
    const float a = t - float(i);
    const float g = kDayGamma[i] * (1.0f - a) + kDayGamma[i + 1] * a;
    // A table value of 1 gives the neutral exponent 1 and smaller ones darken. Squaring from 1
    // upwards deepens the night without a jump, as 1 squared is 1: midnight's 0 gives 1.995 and
    // then 3.98, while 0.8 at 18 hours gives about 1.2 and then 1.44.
    float gamma = (1.0f - 0.5f * g) * 1.99f + 0.005f;
    if (gamma >= 1.0f)
        gamma *= gamma;
    b.gamma = gamma;
    // The blended fraction is turned into kelvin on the scale of MP_calcPixelColorTemperature, so
    // an hour tints like that kernel at the same parameter.
    temperatureFactors((kDayTemperature[i] * (1.0f - a) + kDayTemperature[i + 1] * a) * 15500.0f + 1000.0f,
                       b.F);
    colour::runPixelKernel("MP_calcPixelDaytime", b, MP_TaskPre1_calcPixelDaytime,
                           MP_Task_calcPixelDaytimeReduced);
    return 0;
}
