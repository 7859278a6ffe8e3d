// Hue, saturation, toning and palettes: "Farbton Sättigung Belichtung" (HSL), "Farbtöne anpassen"
// (HueShift), "Farbtöne belichten" (HueExpose), "Farbleuchtkraft" (ColorIntensity), "Farbton hinzumischen"
// (ColorMix), "Sepia Tönung", "Bleach Bypass", "Farbpalette", "C64 Farben" and the season look "Jahreszeit"
// (Yeartime), which chains the palette, the temperature and the light/shadow kernels on a scratch copy.

#include "colour_common.h"

#include "MP_helpers.h"
#include "MP_progress.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using colour::ch;
using colour::forEachPixel;

namespace {

// Launch record handed to the table passes and pixel kernels. Each entry point fills v, tint and e
// with its own meaning, so a slot can be read only together with the MP_calcPixel function that
// set it. The values are finished before launch, and the kernels take the record as const.
struct ToneBlock : mp::LaunchBlock {
    float v[8] = {0, 0, 0, 0, 0, 0, 0, 0}; // per-kernel slider values
    float tint[3] = {0, 0, 0};
    float e = 1.0f;
};

// Blends source c with result n by weight w: 0 returns the source colour, 1 the full effect. The
// blend is done on floats and converted once, by toChannel.
inline void writeMix(uint16_t* out, const float* c, const float* n, float w) {
    for (int i = 0; i < 3; ++i)
        out[i] = mp::toChannel(c[i] * (1.0f - w) + n[i] * w);
}

// --- HSL --------------------------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelHSL(TaskFuncParams tp) { colour::splineTable(tp, MP_temp2_table, tp.params->p[3]); }

// Shifts hue and offsets saturation and brightness in HSV, then fades the result in by a weight
// looked up with the luminance of the source pixel. MP_temp2_table must already hold the spline
// from row p[3], which the table pass writes.
void MP_Task_calcPixelHSLReduced(TaskFuncParams tp) {
    forEachPixel<ToneBlock>(tp, [](const ToneBlock& b, const uint16_t* in, uint16_t* out, int, int) {
        const float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
        float h, s, v;
        colour::rgbToHsv(c[0], c[1], c[2], h, s, v);
        v = std::fmin(1.0f, std::fmax(0.0f, v + b.v[2]));
        // The floor of 0.001 means a pure grey goes on with a trace of saturation instead of
        // exactly 0.
        s = std::fmin(1.0f, std::fmax(0.001f, s + b.v[1]));
        h += b.v[0];
        // One wrap is enough because a slider in 0..1 shifts by at most 180 degrees: hue 350 with
        // slider 0.75 gives 350 + 90 = 440, which becomes 80.
        if (h < 0.0f)
            h += 360.0f;
        else if (h >= 360.0f)
            h -= 360.0f;
        // The result starts as the source colour, so a channel that hsvToRgb did not set would
        // keep its own value.
        float n[3] = {c[0], c[1], c[2]};
        colour::hsvToRgb(h, s, v, n[0], n[1], n[2]);
        writeMix(out, c, n, MP_temp2_table[colour::index16(colour::lum(b.params, c[0], c[1], c[2]))]);
    });
}

// --- colour ranges of HueShift and HueExpose --------------------------------------------------------------

// Range 0..5 (red, yellow, green, cyan, blue, violet) that holds hue h, and its linear weight (1 at the
// centre, 0 at both borders); -1 for a hue in no range (not a number).
inline int hueRange(float h, float inv30, float& weight) {
    // Red straddles the zero of the hue circle and needs its own test. Hue 345 is 15 degrees from
    // the centre at 360, so its weight is 1 - 15/30 = 0.5, the same as for hue 15.
    if (h >= 330.0f || (h >= 0.0f && h < 30.0f)) {
        weight = 1.0f - (h >= 330.0f ? 360.0f - h : h) * inv30;
        return 0;
    }
    for (int k = 1; k < 6; ++k) {
        const float centre = 60.0f * float(k);
        // The interval is half open, so a border hue belongs to the upper range only: 90 is not
        // yellow (centre 60) but green (centre 120), with weight 0.
        if (h >= centre - 30.0f && h < centre + 30.0f) {
            weight = 1.0f - std::fabs(centre - h) * inv30;
            return k;
        }
    }
    // Comparisons with a NaN are false, so such a hue falls through to here. Callers must test for
    // -1 before using the result as an index into v.
    weight = 0.0f;
    return -1;
}

// Fills four power curves over 0..1 for the HueShift kernel: exponent 0.1 for saturation, 0.6 and
// 0.8 for range weights, and the square root that undoes the squaring of the channels. An entry
// depends only on its index, so separate index ranges can be filled independently.
void MP_TaskPre2_calcPixelHueShift(TaskFuncParams tp) {
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float x = float(i) * mp::kInv65535;
        MP_temp_table[i] = std::pow(x, 0.1f);
        MP_temp2_table[i] = std::pow(x, 0.6f);
        MP_temp3_table[i] = std::pow(x, 0.8f);
        MP_temp4_table[i] = std::sqrt(x);
    }
}

inline float tableOf(const float* table, float x) { return table[colour::indexClamped(x)]; }

void MP_Task_calcPixelHueShiftReduced(TaskFuncParams tp) {
    forEachPixel<ToneBlock>(tp, [](const ToneBlock& b, const uint16_t* in, uint16_t* out, int, int) {
        const float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
        float h, s, v;
        // Hue and saturation are measured on squared channels. The result therefore has to pass
        // through the square root in MP_temp4_table before it can be blended with the unsquared c.
        colour::rgbToHsv(c[0] * c[0], c[1] * c[1], c[2] * c[2], h, s, v);
        float weight;
        const int k = hueRange(h, 1.0f / 30.0f, weight);
        float strength = 0.0f;
        if (k >= 0) {
            // The linear weight is bent separately for each range; an exponent below 1 widens its
            // reach. A weight of 0.5 stays 0.5 for red and yellow, but becomes about 0.57 for
            // green, 0.66 for cyan and violet and 0.71 for blue.
            switch (k) {
            case 2: strength = tableOf(MP_temp3_table, weight); break;
            case 3:
            case 5: strength = tableOf(MP_temp2_table, weight); break;
            case 4: strength = std::sqrt(weight); break;
            default: strength = weight; break;
            }
            // The hue moves by the full slider amount wherever it lies in the range; the falloff
            // is applied to the blend instead. Strength reaches 0 at both borders, so neighbouring
            // ranges with different shifts meet without a jump.
            h += b.v[k];
        }
        if (h < 0.0f)
            h += 360.0f;
        else if (h >= 360.0f)
            h -= 360.0f;
        s = std::fmin(1.0f, std::fmax(0.001f, s));
        // Saturation to the power 0.1 lowers the strength only slowly: 0.1 still gives about 0.79,
        // and the floor of 0.001 about 0.5.
        strength *= tableOf(MP_temp_table, s);
        float n[3] = {c[0] * c[0], c[1] * c[1], c[2] * c[2]};
        colour::hsvToRgb(h, s, v, n[0], n[1], n[2]);
        // Back from squared to ordinary channel values, matching c.
        for (float& x : n)
            x = tableOf(MP_temp4_table, x);
        writeMix(out, c, n, strength);
    });
}

// Scales the three channels by one common gain chosen by hue range, which keeps their ratios until
// a channel reaches the cap at 1. The hue comes from squared channels, while the luminance in the
// gain uses the unsquared ones.
void MP_Task_calcPixelHueExposeReduced(TaskFuncParams tp) {
    forEachPixel<ToneBlock>(tp, [](const ToneBlock& b, const uint16_t* in, uint16_t* out, int, int) {
        const float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
        float h, s, v;
        colour::rgbToHsv(c[0] * c[0], c[1] * c[1], c[2] * c[2], h, s, v);
        const float lum0 = colour::lum(b.params, c[0], c[1], c[2]);
        float weight;
        // This factor lies just under 1/30, so the weight at a range border comes out slightly
        // above 0 and the square root below does not receive a negative number.
        const int k = hueRange(h, 0.0333333f, weight);
        // The slider value is scaled by saturation, so a grey pixel gets no exposure change
        // whatever range its hue is assigned to.
        const float e = k >= 0 ? b.v[k] * std::sqrt(weight) * s : 0.0f;
        // The gain is essentially 1 + e; the 0.001 keeps the division defined for black. A fully
        // saturated colour at a range centre with slider 0.75 has e = 0.5 and is brightened by
        // about 1.5.
        const float f = lum0 * (1.0f + e) / (lum0 + 0.001f);
        for (int i = 0; i < 3; ++i)
            out[i] = mp::toChannel(std::fmin(1.0f, c[i] * f));
    });
}

// --- ColorIntensity ---------------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelColorIntensity(TaskFuncParams tp) {
    // Tabulates (ln(1 + x) / ln 2)^e. Dividing by ln 2 to the same power pins the curve to 1 at x
    // = 1 for every exponent, so e bends the curve without moving its upper end.
    const auto& b = *static_cast<const ToneBlock*>(tp.params_v);
    const float norm = 1.0f / std::pow(std::log(2.0f), b.e);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow(std::log(float(i) * mp::kInv65535 + 1.0f), b.e) * norm;
}

void MP_TaskPre2_calcPixelColorIntensity(TaskFuncParams tp) {
    colour::splineTable(tp, MP_temp2_table, tp.params->p[1]);
}

// Passes each channel through the curve, then rescales all three so that their sum equals that of
// the source, before the cap at 1. The curve thus changes the distance between channels rather
// than the overall level. With e = 0 the curve is 1 throughout, and the pixel becomes the grey of
// its channel average.
void MP_Task_calcPixelColorIntensityReduced(TaskFuncParams tp) {
    forEachPixel<ToneBlock>(tp, [](const ToneBlock& b, const uint16_t* in, uint16_t* out, int, int) {
        const float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
        const float f[3] = {MP_temp_table[in[0]], MP_temp_table[in[1]], MP_temp_table[in[2]]};
        const float d = f[0] + f[1] + f[2];
        // The sum d is 0 only when all three curve values are 0, as for black with a positive
        // exponent; a scale of 1 then leaves it black.
        const float A = d > 0.0f ? (c[0] + c[1] + c[2]) / d : 1.0f;
        const float n[3] = {std::fmin(1.0f, f[0] * A), std::fmin(1.0f, f[1] * A), std::fmin(1.0f, f[2] * A)};
        writeMix(out, c, n, MP_temp2_table[colour::index16(colour::lum(b.params, c[0], c[1], c[2]))]);
    });
}

// --- ColorMix ---------------------------------------------------------------------------------------------

// The tint mixed into a pixel of channels c (sRGB's numbers where the record says how to reach them),
// before the clamp.
inline void colorMix(const ToneBlock& b, const float* c, float* out) {
    const MP_Params* p = b.params;
    const float S = b.v[0];
    // First pass: push the colour towards the tint, keep only the direction, then scale that to S
    // times the source luminance. The remaining 1 - S comes from the source itself, so S = 0
    // returns c unchanged.
    float d[3] = {c[0] + b.tint[0], c[1] + b.tint[1], c[2] + b.tint[2]};
    MP_normalize(&d[0], &d[1], &d[2]);
    float k = colour::lum(p, c[0], c[1], c[2]) / (colour::lum(p, d[0], d[1], d[2]) + 0.001f) * S;
    float c1[3];
    for (int i = 0; i < 3; ++i)
        c1[i] = d[i] * k + c[i] * (1.0f - S);
    // Second pass: the tint is added again, now to the first result, which pulls the colour
    // further towards it.
    for (int i = 0; i < 3; ++i)
        d[i] = c1[i] + b.tint[i];
    MP_normalize(&d[0], &d[1], &d[2]);
    // The target luminance is that of the first result c1, but the final blend below uses the
    // source c, so S keeps its meaning as the share of tinted colour.
    k = colour::lum(p, c1[0], c1[1], c1[2]) / (colour::lum(p, d[0], d[1], d[2]) + 0.001f) * S;
    for (int i = 0; i < 3; ++i)
        out[i] = d[i] * k + c[i] * (1.0f - S);
}

void MP_Task_calcPixelColorMixReduced(TaskFuncParams tp) {
    // Built once per task and captured by reference in the pixel function. Its flag selects
    // between two complete loops, so the choice is not repeated for each pixel.
    const colour::ScreenNumbers screen(static_cast<const ToneBlock*>(tp.params_v)->params);
    if (screen.on) {
        // the tint as the user chose it, on sRGB's numbers
        forEachPixel<ToneBlock>(tp, [&screen](const ToneBlock& b, const uint16_t* in, uint16_t* out, int, int) {
            float c[3], n[3];
            screen.toScreen(in, c);
            colorMix(b, c, n);
            for (int i = 0; i < 3; ++i)
                n[i] = colour::clampAsScreen(n[i], c[i]);
            screen.fromScreen(n, out);
        });
        return;
    }
    forEachPixel<ToneBlock>(tp, [](const ToneBlock& b, const uint16_t* in, uint16_t* out, int, int) {
        const float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
        float n[3];
        colorMix(b, c, n);
        for (int i = 0; i < 3; ++i)
            out[i] = mp::toChannel(n[i]);
    });
}

// --- Sepia ------------------------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelSepia(TaskFuncParams tp) {
    // The spline from row p[0] gives the toning weight per luminance, which lets the tone act
    // differently in shadows and highlights.
    colour::splineTable(tp, MP_temp_table, tp.params->p[0]);
}

void MP_Task_calcPixelSepiaReduced(TaskFuncParams tp) {
    const colour::ScreenNumbers screen(static_cast<const ToneBlock*>(tp.params_v)->params);
    if (screen.on) {
        // the tone and the brightness it takes on sRGB's numbers, as the user saw them
        forEachPixel<ToneBlock>(tp, [&screen](const ToneBlock& b, const uint16_t* in, uint16_t* out, int, int) {
            float c[3];
            screen.toScreen(in, c);
            const float l = colour::lum(b.params, c[0], c[1], c[2]);
            // Here l is computed from converted numbers and not straight from 16-bit channels, so
            // it goes through the clamping index.
            const float w = MP_temp_table[colour::indexClamped(l)];
            for (int i = 0; i < 3; ++i)
                c[i] = colour::clampAsScreen(c[i] * (1.0f - w) + l * b.tint[i] * w, c[i]);
            screen.fromScreen(c, out);
        });
        return;
    }
    forEachPixel<ToneBlock>(tp, [](const ToneBlock& b, const uint16_t* in, uint16_t* out, int, int) {
        const float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
        const float l = colour::lum(b.params, c[0], c[1], c[2]);
        // The toned colour is the luminance times a tint whose mean is 1, so the source hue
        // survives only through the blend weight.
        const float n[3] = {l * b.tint[0], l * b.tint[1], l * b.tint[2]};
        writeMix(out, c, n, MP_temp_table[colour::index16(l)]);
    });
}

// --- BleachBypass -----------------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelBleachBypass(TaskFuncParams tp) {
    const auto& b = *static_cast<const ToneBlock*>(tp.params_v);
    const float s = b.e;
    const float a = std::pow(0.2f, s), q = std::pow(0.4f, s);
    // An S-curve through six points, mirrored about the middle. Slider 0 gives s = 1 and the
    // points 0.2, 0.4, 0.6, 0.8 stay on the diagonal; slider 1 gives s = 2 and moves them to 0.04,
    // 0.16, 0.84, 0.96, which is more contrast.
    MP_cubicSplineTable(tp.y_start, tp.y_end, MP_temp_table, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, a, q,
                        1.0f - q, 1.0f - a, 1.0f);
    // a gain per luminance: the curve divided by its argument (at 0 by one 16-bit unit)
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = MP_temp_table[i] / (i > 0 ? float(i) * mp::kInv65535 : mp::kInv65535);
    colour::splineTable(tp, MP_temp2_table, tp.params->p[2]);
}

// Applies the contrast curve as one gain for all three channels, then pulls the result towards its
// own grey. The arithmetic stays in 16-bit units, unlike in the neighbouring kernels.
void MP_Task_calcPixelBleachBypassReduced(TaskFuncParams tp) {
    forEachPixel<ToneBlock>(tp, [](const ToneBlock& b, const uint16_t* in, uint16_t* out, int, int) {
        const MP_Params* p = b.params;
        const float C[3] = {float(in[0]), float(in[1]), float(in[2])};
        // The mask keeps the index inside the table by wrapping, not by saturating. The luminance
        // weights therefore must not add up to more than 1, or a bright pixel would read a dark
        // entry.
        const unsigned index = unsigned(int(p->lumr * C[0] + p->lumg * C[1] + p->lumb * C[2])) & 0xFFFFu;
        const float gain = MP_temp_table[index];
        const float u[3] = {std::fmin(65535.0f, C[0] * gain), std::fmin(65535.0f, C[1] * gain),
                            std::fmin(65535.0f, C[2] * gain)};
        const float g = b.v[0];
        // L2 is the grey share: g = 1 keeps the full colour and makes L2 zero, g = 0 leaves the
        // luminance alone.
        const float L2 = (p->lumr * u[0] + p->lumg * u[1] + p->lumb * u[2]) * (1.0f - g);
        // The blend weight is looked up by the luminance before the contrast gain, with the same
        // index as the gain.
        const float w = MP_temp2_table[index];
        for (int i = 0; i < 3; ++i)
            out[i] = uint16_t(colour::clamp16(int(C[i] * (1.0f - w) + (u[i] * g + L2) * w)));
    });
}

// --- ColorPalette -----------------------------------------------------------------------------------------

const float kFamily[8][3] = {{1.0f, 0.01f, 0.01f}, {1.0f, 0.5f, 0.01f}, {1.0f, 1.0f, 0.01f},
                             {0.01f, 1.0f, 0.01f}, {0.01f, 1.0f, 1.0f}, {0.01f, 0.01f, 1.0f},
                             {1.0f, 0.01f, 1.0f},  {1.0f, 0.05f, 0.5f}};
// Exponents matched by position to the rows of kFamily; a larger one narrows the reach. At
// distance 0.6 the base is about 0.8, which leaves 0.64 with exponent 2 but only about 0.07 with
// exponent 12.
const int kFamilyExponent[8] = {4, 12, 12, 3, 7, 2, 12, 12};

// x^n for the small whole exponents of the colour families, by squaring instead of a general power.
inline float wholePower(float x, int n) {
    // Multiplies in the squares whose bit is set in n: for 12, binary 1100, that is x^4 times x^8.
    // An exponent of 0 returns 1.
    float r = 1.0f;
    for (; n > 0; n >>= 1, x *= x)
        if (n & 1)
            r *= x;
    return r;
}

// Adds the normalised reference colours to the eight slider values in v. The kernel must be
// launched with this type, since it reads ref behind the base record.
struct PaletteBlock : ToneBlock {
    float ref[8][3];
};

void MP_Task_calcPixelColorPaletteReduced(TaskFuncParams tp) {
    forEachPixel<PaletteBlock>(tp, [](const PaletteBlock& b, const uint16_t* in, uint16_t* out, int, int) {
        const float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
        // The small offset gives black a direction, so normalising it does not divide by zero.
        float n[3] = {c[0] + 0.001f, c[1] + 0.001f, c[2] + 0.001f};
        MP_normalize(&n[0], &n[1], &n[2]);
        float sadd = 0.0f;
        for (int k = 0; k < 8; ++k) {
            const float d =
                std::fabs(n[0] - b.ref[k][0]) + std::fabs(n[1] - b.ref[k][1]) + std::fabs(n[2] - b.ref[k][2]);
            // The families overlap, and their contributions are summed without normalising. With
            // unit vectors each channel differs by at most 1 here, so d stays within 3 and the
            // base does not turn negative.
            sadd += b.v[k] * wholePower(1.0f - d * 0.3333f, kFamilyExponent[k]);
        }
        float h, s, v;
        colour::rgbToHsv(c[0], c[1], c[2], h, s, v);
        // Only saturation changes; hue and brightness pass through. The square root of s fades the
        // change out towards grey, so neutral pixels do not pick up colour from a raised family.
        s = std::fmin(1.0f, std::fmax(0.001f, s + sadd * std::sqrt(s)));
        float o[3] = {c[0], c[1], c[2]};
        colour::hsvToRgb(h, s, v, o[0], o[1], o[2]);
        for (int i = 0; i < 3; ++i)
            out[i] = mp::toChannel(o[i]);
    });
}

// --- C64 --------------------------------------------------------------------------------------------------

const int kC64[16][3] = {{0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178},
                         {111, 61, 134},  {88, 141, 67},   {53, 40, 121},  {184, 199, 111},
                         {111, 79, 37},   {67, 57, 0},     {154, 103, 89}, {68, 68, 68},
                         {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149}};

// Smallest squared RGB distance, for inputs in 0..255. The start value exceeds the largest
// possible distance, 3 * 255 * 255 = 195075, so an entry is always found; on a tie the lower index
// stays.
int nearestC64(int r, int g, int b) {
    int best = 0, bestD = 134217727;
    for (int k = 0; k < 16; ++k) {
        const int dr = r - kC64[k][0], dg = g - kC64[k][1], db = b - kC64[k][2];
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestD)
            bestD = d, best = k;
    }
    return best;
}

// Returns a record with the image and parameters set and the kernel values at their defaults; the
// caller fills in what its kernel reads.
ToneBlock toneBlock(int width, int height, const unsigned short* src, unsigned short* dst,
                    const MP_Params* p) {
    ToneBlock b;
    colour::setImage(b, width, height, src, dst, p);
    return b;
}

} // namespace

// As in the other entry points, checkLaunch decides first, and any answer but kLaunch is returned
// at once, before params is read. Slider value 0.5 is neutral for all three controls.
int MP_calcPixelHSL(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                    MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    ToneBlock b = toneBlock(width, height, src, dst, params);
    b.v[0] = (params->p[0][0] - 0.5f) * 360.0f;
    b.v[1] = 2.0f * params->p[1][0] - 1.0f;
    b.v[2] = 2.0f * params->p[2][0] - 1.0f;
    colour::runPixelKernel("MP_calcPixelHSL", b, MP_TaskPre1_calcPixelHSL, MP_Task_calcPixelHSLReduced);
    return 0;
}

int MP_calcPixelHueShift(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    ToneBlock b = toneBlock(width, height, src, dst, params);
    // Slider 0.5 means no shift and the ends mean half a turn either way: 0.6 gives 360 * 0.6 -
    // 180 = 36 degrees.
    for (int k = 0; k < 6; ++k)
        b.v[k] = 360.0f * params->p[k][0] - 180.0f;
    colour::runPixelKernel("MP_calcPixelHueShift", b, MP_TaskPre2_calcPixelHueShift,
                           MP_Task_calcPixelHueShiftReduced);
    return 0;
}

int MP_calcPixelHueExpose(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    ToneBlock b = toneBlock(width, height, src, dst, params);
    // Maps 0..1 to -1..1. At -1 a fully saturated colour in the centre of its range goes to black,
    // at 1 its gain is about 2.
    for (int k = 0; k < 6; ++k)
        b.v[k] = 2.0f * params->p[k][0] - 1.0f;
    colour::runPixelKernel("MP_calcPixelHueExpose", b, nullptr, MP_Task_calcPixelHueExposeReduced);
    return 0;
}

int MP_calcPixelColorIntensity(int width, int height, const unsigned short* src, unsigned short* dst, int,
                               int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    ToneBlock b = toneBlock(width, height, src, dst, params);
    const float v = params->p[0][0];
    // Two straight lines that meet at slider 0.5, where both give 1.25. The lower half covers 0 to
    // 1.25, the upper half climbs more steeply to 6.25.
    b.e = v < 0.5f ? 10.0f * (v / 4.0f) : 10.0f * (v - 0.375f);
    // The kernel needs two tables, but runPixelKernel takes one table pass. The curve is therefore
    // filled here first, after b.e is set, and the weight spline follows with the launch.
    mp::runTablePass(MP_TaskPre1_calcPixelColorIntensity, b);
    colour::runPixelKernel("MP_calcPixelColorIntensity", b, MP_TaskPre2_calcPixelColorIntensity,
                           MP_Task_calcPixelColorIntensityReduced);
    return 0;
}

int MP_calcPixelColorMix(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    ToneBlock b = toneBlock(width, height, src, dst, params);
    b.v[0] = params->p[0][0];
    // The tint is three consecutive floats starting at the third entry of row p[1].
    std::memcpy(b.tint, params->p[1] + 2, sizeof(b.tint));
    colour::runPixelKernel("MP_calcPixelColorMix", b, nullptr, MP_Task_calcPixelColorMixReduced);
    return 0;
}

int MP_calcPixelSepia(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                      MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    ToneBlock b = toneBlock(width, height, src, dst, params);
    const float* T = params->p[1] + 2;
    // Subtracting the mean and adding 1 keeps the colour cast but drops the brightness of the
    // chosen tone: 0.9, 0.7, 0.5 has mean 0.7 and becomes 1.2, 1.0, 0.8.
    const float m = (T[0] + T[1] + T[2]) / 3.0f;
    for (int i = 0; i < 3; ++i)
        b.tint[i] = 1.0f + T[i] - m;
    colour::runPixelKernel("MP_calcPixelSepia", b, MP_TaskPre1_calcPixelSepia, MP_Task_calcPixelSepiaReduced);
    return 0;
}

int MP_calcPixelBleachBypass(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    ToneBlock b = toneBlock(width, height, src, dst, params);
    // The contrast exponent runs from 1 (no change) to 2. The second slider is inverted, so a
    // higher value removes more colour.
    b.e = 1.0f + params->p[0][0];
    b.v[0] = 1.0f - params->p[1][0];
    colour::runPixelKernel("MP_calcPixelBleachBypass", b, MP_TaskPre1_calcPixelBleachBypass,
                           MP_Task_calcPixelBleachBypassReduced);
    return 0;
}

int MP_calcPixelColorPalette(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    // Built directly, because toneBlock returns only the base record without room for ref.
    PaletteBlock b;
    colour::setImage(b, width, height, src, dst, params);
    for (int k = 0; k < 8; ++k) {
        b.v[k] = 2.0f * params->p[k][0] - 1.0f;
        std::memcpy(b.ref[k], kFamily[k], sizeof(b.ref[k]));
        // The references are normalised like the pixel in the kernel, so the distance compares
        // colour direction and not brightness.
        MP_normalize(&b.ref[k][0], &b.ref[k][1], &b.ref[k][2]);
    }
    colour::runPixelKernel("MP_calcPixelColorPalette", b, nullptr, MP_Task_calcPixelColorPaletteReduced);
    return 0;
}

// Averages the picture in blocks twice as wide as high and paints each in the nearest of sixteen
// colours. It runs directly in the calling thread, without a table pass or pixel kernel.
int MP_calcPixelC64(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                    MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    // Block height from 1 to 10 rows. The extra 0.05 keeps a product that lands just below a whole
    // number from being truncated one too low: slider 1 gives 10.05, hence 10.
    const int a =
        int(9.0f * params->p[0][0] + 1.0f + 0.05f) < 1 ? 1 : int(9.0f * params->p[0][0] + 1.0f + 0.05f);
    const int bw = 2 * a;
    for (int y0 = 0; y0 < height; y0 += a) {
        const int y1 = y0 + a < height ? y0 + a : height;
        for (int x0 = 0; x0 < width; x0 += bw) {
            const int x1 = x0 + bw < width ? x0 + bw : width;
            // each block is read completely before it is written, so the kernel works in place
            int64_t sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int i = 0; i < 3; ++i)
                        sum[i] += src[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(i)];
            // Blocks at the right and bottom edges are cut short, so the divisor is the real pixel
            // count. It is at least 1, since a block starts inside the picture.
            const int64_t n = int64_t(y1 - y0) * int64_t(x1 - x0);
            // The 16-bit averages are shifted down to the 0..255 scale of the colour table; the
            // write below multiplies by 256 to return to 16 bits.
            const int k = nearestC64(int(sum[0] / n) >> 8, int(sum[1] / n) >> 8, int(sum[2] / n) >> 8);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int i = 0; i < 3; ++i)
                        dst[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(i)] =
                            uint16_t(kC64[k][i] * 256);
        }
        // Progress is sent only when a block row ends exactly on a multiple of 1024, and only with
        // a category set. The finished fraction is mapped into this step's share of the progress
        // range.
        if (y1 % 1024 == 0 && _category >= 0)
            C_AddMessage(_category, float(y1) / float(height) * _progressdelta + _progressstart);
    }
    return 0;
}

// --- Yeartime ---------------------------------------------------------------------------------------------

namespace {
// Key points at the year fractions 0, 0.25, 0.5, 0.75 and 1: eight palette values, the temperature and the
// highlight value of the light/shadow stage.
const float kSeason[10][5] = {{0.25f, 0.5f, 0.5f, 0.95f, 0.25f}, {0.28f, 0.55f, 0.57f, 0.92f, 0.28f},
                              {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},   {0.4f, 0.85f, 0.58f, 0.65f, 0.4f},
                              {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},  {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},
                              {0.46f, 0.5f, 0.5f, 0.47f, 0.46f}, {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},
                              {0.28f, 0.4f, 0.5f, 0.39f, 0.28f}, {0.1f, 0.45f, 0.5f, 0.25f, 0.1f}};
} // namespace

namespace {
// The season's stages, on the numbers sRGB gives the picture in a wide working space (MP_calcPixelYeartime):
// the palette's colour families and the temperature are colours seen on the screen, and the light of the
// last stage falls on them as in sRGB.
int seasonStages(int width, int height, const unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                 MP_Params* params) {
    // The stages write 6-byte pixels whatever the caller names.
    auto* scratch = static_cast<unsigned short*>(std::malloc(size_t(width) * size_t(height) * 6));
    // Nothing else has been allocated and dst is untouched at this point, so leaving directly is
    // enough.
    if (!scratch)
        return -1;
    // A preset may store any day: outside 0..1 the key index would leave the five-point table.
    const float v = std::fmin(1.0f, std::fmax(0.0f, params->p[0][0]));
    // The factor 0.9999 keeps t below 4, so that k + 1 is still a valid column at the year's end:
    // day 1 gives t = 3.9996, hence k = 3 and a = 0.9996.
    const float t = v * 4.0f * 0.9999f;
    int k = int(t);
    k = k < 0 ? 0 : (k > 3 ? 3 : k);
    const float a = t - float(k);
    // Linear interpolation between two key points. Day 0.375 falls almost midway between columns 1
    // and 2, so row 3 gives about (0.85 + 0.58) / 2 = 0.715. The first and last columns are equal,
    // which closes the year without a jump.
    auto value = [&](int row) { return kSeason[row][k] * (1.0f - a) + kSeason[row][k + 1] * a; };

    // The stages get their sliders through a private copy, so the caller's parameters stay as they
    // were. The copy is reused, so before each stage the rows it depends on must be overwritten.
    MP_Params* local = new MP_Params(*params);
    for (int row = 0; row < 8; ++row)
        local->p[row][0] = value(row);
    local->p[MP_SCREEN_ROW][MP_SCREEN_AT] = 0.0f; // the stages receive sRGB's numbers
    MP_calcPixelColorPalette(width, height, src, scratch, srcBpp, 6, local);

    local->p[0][0] = value(8);
    // Six points at 0, 0.2 and so on up to 1, each with the value 1: a flat curve in place of the
    // palette value and whatever the caller's row p[1] held.
    for (int i = 0; i < 6; ++i) {
        local->p[1][2 * i] = 0.2f * float(i);
        local->p[1][2 * i + 1] = 1.0f;
    }
    MP_calcPixelColorTemperature(width, height, scratch, scratch, 6, 6, local);

    // Row 0 still holds the temperature and row 2 a palette value, so the sliders are set anew;
    // only the one in row 2 follows the season.
    local->p[0][0] = 1.0f;
    local->p[1][0] = 0.0f;
    local->p[2][0] = value(9);
    local->p[3][0] = 0.5f;
    MP_calcPixelLightShadow(width, height, scratch, scratch, 6, 6, local);
    delete local;

    // The result is copied only after the last stage, so dst receives no intermediate picture and
    // src is not overwritten while the stages run, even if both are the same buffer.
    std::memcpy(dst, scratch, size_t(width) * size_t(height) * 6);
    std::free(scratch);
    (void)dstBpp;
    return 0;
}
} // namespace

int MP_calcPixelYeartime(int width, int height, const unsigned short* src, unsigned short* dst, int srcBpp,
                         int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    // seasonStages is passed as a function and not called directly, so that the helper can hand it
    // the picture in sRGB's numbers.
    return MP_runOnScreenNumbers(seasonStages, true, width, height, src, dst, srcBpp, dstBpp, params);
}
