// Hue, saturation, toning, palettes and the season look against their formulas in double precision.

#include "colour_harness.h"

#include <cmath>

using namespace colourtest;

namespace {

// Rebuilds the results of the toning kernels from their formulas in double precision and compares
// them with the kernels' own output within a tolerance for each. The references read a pixel,
// change it through the HSV helpers or a luminance formula, and write it back, in several cases
// blended with the source by a mask curve. The parameter functions choose settings away from
// neutral, and the case table joins kernel name, settings, reference and tolerance. The later
// tests check fixed colours and rebuild the season look from three kernels run one after the
// other.
const float kRising[12] = {0.0f, 0.1f, 0.2f, 0.4f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

struct Hsv {
    double h = 0, s = 0, v = 0;
};

// Hue is in degrees. For (0.2, 0.4, 0.8) blue is largest, so h = 60 * (4 - 0.2 / 0.6) = 220, s =
// 0.75 and v = 0.8; fromHsv takes sector 3 from 220 / 60 and returns the same three values. Black
// returns zeros, which avoids dividing by ma.
Hsv toHsv(double r, double g, double b) {
    const double ma = std::max({r, g, b}), mi = std::min({r, g, b});
    if (ma <= 0)
        return {};
    // For greys the spread becomes 0.001, so the hue division works and gives 0, while the
    // saturation becomes 0.001 / ma instead of 0.
    const double d = ma - mi > 0 ? ma - mi : 0.001;
    double h = 60.0 * (r == ma ? (g - b) / d : g == ma ? 2 + (b - r) / d : 4 + (r - g) / d);
    if (h < 0)
        h += 360;
    return {h, d / ma, ma};
}

// Leaves o untouched when the hue is outside 0 to 360, so callers must put a usable colour there
// first and wrap the hue before the call.
void fromHsv(Hsv c, double* o) {
    const double x = c.h / 60.0, f = x - std::floor(x), v = c.v;
    const double p = v * (1 - c.s), q = v * (1 - c.s * f), t = v * (1 - c.s * (1 - f));
    const double table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    const int i = int(std::floor(x));
    if (i >= 0 && i < 6)
        std::copy(table[i], table[i] + 3, o);
}

// Wraps once only, which is enough for a hue in 0 to 360 turned by at most 180 degrees, the most
// that sliders from 0 to 1 can give.
double wrapHue(double h) { return h < 0 ? h + 360 : (h >= 360 ? h - 360 : h); }

// Range of a hue (red .. violet) and its linear weight; -1 outside every range.
int hueRange(double h, double& w) {
    if (!(h >= 0 && h < 360)) {
        w = 0;
        return -1;
    }
    // Red is the one range split across 0: hues 345 and 15 both lie 15 degrees from its centre and
    // get weight 0.5.
    if (h >= 330 || h < 30) {
        w = 1 - (h >= 330 ? 360 - h : h) / 30.0;
        return 0;
    }
    // Ranges are 60 degrees wide around 60 * k. A hue of 100 gives k = int(130 / 60) = 2 and w = 1
    // - 20 / 30 = 0.33. The weight falls to 0 at the borders, so neighbouring ranges meet without
    // a jump.
    const int k = int((h + 30) / 60);
    w = 1 - std::fabs(60.0 * k - h) / 30.0;
    return k;
}

void load(const uint16_t* in, double* c) {
    for (int i = 0; i < 3; ++i)
        c[i] = in01(in[i]);
}
void store(const double* c, uint16_t* out) {
    for (int i = 0; i < 3; ++i)
        out[i] = out16(c[i]);
}
void mix(const double* c, const double* n, double w, uint16_t* out) {
    const double m[3] = {c[0] * (1 - w) + n[0] * w, c[1] * (1 - w) + n[1] * w, c[2] * (1 - w) + n[2] * w};
    store(m, out);
}

// --- references -------------------------------------------------------------------------------------------

void hsl(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    double c[3], n[3];
    load(in, c);
    std::copy(c, c + 3, n);
    Hsv x = toHsv(c[0], c[1], c[2]);
    // The sliders are centred, so 0.5 adds nothing. The test's 0.62, 0.7 and 0.4 give a hue turn
    // of 43.2 degrees, +0.4 saturation and -0.2 value.
    x.v = std::clamp(x.v + 2.0 * p.p[2][0] - 1, 0.0, 1.0);
    x.s = std::clamp(x.s + 2.0 * p.p[1][0] - 1, 0.001, 1.0);
    x.h = wrapHue(x.h + (p.p[0][0] - 0.5) * 360);
    fromHsv(x, n);
    mix(c, n, maskAt(p.p[3], lumOf(p, c)), out);
}

// Works on squared channels and takes the root at the end. Range and weight come from the hue
// before the turn, so the slider of the original colour governs the pixel; outside the ranges the
// strength stays 0 and the source passes through.
void hueShift(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    static const double exponent[6] = {1, 1, 0.8, 0.6, 0.5, 0.6};
    double c[3];
    load(in, c);
    double n[3] = {c[0] * c[0], c[1] * c[1], c[2] * c[2]};
    Hsv x = toHsv(n[0], n[1], n[2]);
    double w;
    const int k = hueRange(x.h, w);
    double strength = 0;
    if (k >= 0) {
        strength = std::pow(w, exponent[k]);
        x.h += 360.0 * p.p[k][0] - 180;
    }
    x.h = wrapHue(x.h);
    x.s = std::clamp(x.s, 0.001, 1.0);
    // Needs the clamp above: the power of 0.1 lifts even the floor of 0.001 to about 0.5, so
    // near-grey pixels still take a good part of the change.
    strength *= std::pow(x.s, 0.1);
    fromHsv(x, n);
    for (double& v : n)
        v = std::sqrt(v);
    mix(c, n, strength, out);
}

void hueExpose(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    double c[3];
    load(in, c);
    const Hsv x = toHsv(c[0] * c[0], c[1] * c[1], c[2] * c[2]);
    const double lum0 = lumOf(p, c);
    double w;
    const int k = hueRange(x.h, w);
    const double e = k >= 0 ? (2.0 * p.p[k][0] - 1) * std::sqrt(w) * x.s : 0;
    // The 0.001 keeps black from dividing by zero and darkens a little even at e = 0: for
    // luminance 0.5 the gain is 0.5 / 0.501 = 0.998.
    for (double& v : c)
        v = std::min(1.0, v * lum0 * (1 + e) / (lum0 + 0.001));
    store(c, out);
}

void colorIntensity(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    // The two lines meet at 0.5, where both give 1.25; the test's 0.85 gives 10 * 0.475 = 4.75.
    const double v = p.p[0][0], e = v < 0.5 ? 10 * (v / 4) : 10 * (v - 0.375);
    double c[3], f[3];
    load(in, c);
    for (int i = 0; i < 3; ++i)
        f[i] = std::pow(std::log(1 + c[i]), e) / std::pow(std::log(2.0), e);
    const double d = f[0] + f[1] + f[2];
    // Brings the channel sum back to that of the source, before the cap at 1. If the curve leaves
    // no sum, as for black, A is 1 and nothing is divided.
    const double A = d > 0 ? (c[0] + c[1] + c[2]) / d : 1;
    for (double& x : f)
        x = std::min(1.0, x * A);
    mix(c, f, maskAt(p.p[1], lumOf(p, c)), out);
}

void normalise(double* v) {
    // The length is taken before the loop overwrites v. A zero vector becomes 0.57735 in each
    // channel, the grey of unit length.
    const double l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    for (int i = 0; i < 3; ++i)
        v[i] = l > 0 ? v[i] / l : 0.57735;
}

// Runs the same tint step twice. The second pass starts from the first result but blends with the
// original pixel c, not with c1. At strength 0 both passes return c, which is why the dispatcher
// can skip the kernel there.
void colorMix(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    const double S = p.p[0][0];
    const double T[3] = {p.p[1][2], p.p[1][3], p.p[1][4]};
    double c[3], d[3], c1[3], c2[3];
    load(in, c);
    for (int i = 0; i < 3; ++i)
        d[i] = c[i] + T[i];
    normalise(d);
    double k = lumOf(p, c) / (lumOf(p, d) + 0.001) * S;
    for (int i = 0; i < 3; ++i)
        c1[i] = d[i] * k + c[i] * (1 - S);
    for (int i = 0; i < 3; ++i)
        d[i] = c1[i] + T[i];
    normalise(d);
    k = lumOf(p, c1) / (lumOf(p, d) + 0.001) * S;
    for (int i = 0; i < 3; ++i)
        c2[i] = d[i] * k + c[i] * (1 - S);
    store(c2, out);
}

void sepia(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    const float* T = p.p[1] + 2;
    const double m = (double(T[0]) + T[1] + T[2]) / 3;
    double c[3], n[3];
    load(in, c);
    const double l = lumOf(p, c);
    // The tint is measured from its own mean, so three equal values give plain grey. The test's
    // 0.9, 0.8 and 0.6 have mean 0.767 and give factors 1.133, 1.033 and 0.833.
    for (int i = 0; i < 3; ++i)
        n[i] = l * (1 + T[i] - m);
    mix(c, n, maskAt(p.p[0], l), out);
}

void bleachBypass(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    const float s = 1.0f + p.p[0][0];
    const double g = 1.0 - p.p[1][0];
    // Points of a contrast curve symmetric about the middle. At s = 1.6, a is 0.076 and q is
    // 0.231, so 0.2 and 0.4 are lowered to these while 0.6 and 0.8 rise to 0.769 and 0.924. At s =
    // 1 the points lie on the diagonal.
    const float a = std::pow(0.2f, s), q = std::pow(0.4f, s);
    const int index = int(p.lumr * float(in[0]) + p.lumg * float(in[1]) + p.lumb * float(in[2]));
    const double x = index / 65535.0;
    const double curve =
        MP_cubicSpline(1, float(x), 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, a, q, 1.0f - q, 1.0f - a, 1.0f);
    // The curve becomes one gain for all three channels. Index 0 has no x to divide by, so it
    // takes the curve value scaled to 16 bits.
    const double gain = index > 0 ? curve / x : curve * 65535.0;
    double u[3];
    for (int i = 0; i < 3; ++i)
        u[i] = std::min(65535.0, in[i] * gain);
    // g is the share of colour that is kept: the test's 0.7 leaves 30 percent of each channel and
    // adds 70 percent of the luminance.
    const double L2 = (p.lumr * u[0] + p.lumg * u[1] + p.lumb * u[2]) * (1 - g);
    const double w = maskAt(p.p[2], x);
    for (int i = 0; i < 3; ++i)
        out[i] = uint16_t(std::clamp(in[i] * (1 - w) + (u[i] * g + L2) * w, 0.0, 65535.0));
}

void colorPalette(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    static const double family[8][3] = {{1, 0.01, 0.01}, {1, 0.5, 0.01},  {1, 1, 0.01}, {0.01, 1, 0.01},
                                        {0.01, 1, 1},    {0.01, 0.01, 1}, {1, 0.01, 1}, {1, 0.05, 0.5}};
    static const double exponent[8] = {4, 12, 12, 3, 7, 2, 12, 12};
    double c[3], n[3];
    load(in, c);
    for (int i = 0; i < 3; ++i)
        n[i] = c[i] + 0.001;
    normalise(n);
    double sadd = 0;
    for (int k = 0; k < 8; ++k) {
        double r[3] = {family[k][0], family[k][1], family[k][2]};
        normalise(r);
        const double d = std::fabs(n[0] - r[0]) + std::fabs(n[1] - r[1]) + std::fabs(n[2] - r[2]);
        // An exact match has d = 0 and weight 1 whatever the exponent; a larger exponent narrows
        // the family. Unit vectors without negative parts differ by less than 3 in sum, so the
        // base of the power stays positive.
        sadd += (2.0 * p.p[k][0] - 1) * std::pow(1 - d * 0.3333, exponent[k]); // the CPU path's third
    }
    Hsv x = toHsv(c[0], c[1], c[2]);
    x.s = std::clamp(x.s + sadd * std::sqrt(x.s), 0.001, 1.0);
    fromHsv(x, c);
    store(c, out);
}

Image16 c64(const MP_Params& p, const Image16& src) {
    static const int palette[16][3] = {{0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178},
                                       {111, 61, 134},  {88, 141, 67},   {53, 40, 121},  {184, 199, 111},
                                       {111, 79, 37},   {67, 57, 0},     {154, 103, 89}, {68, 68, 68},
                                       {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149}};
    // The test's 0.2222 gives int(1.9998 + 1.05) = 3, so blocks are 6 wide and 3 high. Slider 0
    // still gives 1, which the loops need to advance.
    const int a = int(9 * p.p[0][0] + 1.05);
    Image16 out(src.width, src.height);
    for (int y0 = 0; y0 < src.height; y0 += a)
        for (int x0 = 0; x0 < src.width; x0 += 2 * a) {
            // Blocks at the right and lower edges are cut to the image, and n counts only the
            // pixels really summed.
            const int y1 = std::min(src.height, y0 + a), x1 = std::min(src.width, x0 + 2 * a);
            long sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int i = 0; i < 3; ++i)
                        sum[i] += src.px(x, y)[i];
            const long n = long(y1 - y0) * (x1 - x0);
            int best = 0;
            long bestD = 1L << 40;
            for (int k = 0; k < 16; ++k) {
                long d = 0;
                for (int i = 0; i < 3; ++i)
                    d += (sum[i] / n / 256 - palette[k][i]) * (sum[i] / n / 256 - palette[k][i]);
                // The strict comparison keeps the earlier palette entry when two are equally near.
                if (d < bestD)
                    bestD = d, best = k;
            }
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int i = 0; i < 3; ++i)
                        out.px(x, y)[i] = uint16_t(palette[best][i] * 256);
        }
    return out;
}

// --- parameters -------------------------------------------------------------------------------------------

void sliders(MP_Params& p, std::initializer_list<float> values) {
    int k = 0;
    for (float v : values)
        p.p[k++][0] = v;
}
void hslParams(MP_Params& p) {
    sliders(p, {0.62f, 0.7f, 0.4f});
    // The curve holds x, y pairs (0, 0.1), (0.2, 0.4), (0.4, 0.8) and then 1 from x = 0.6 on, so
    // the weight varies with luminance and a mask read at the wrong place shows up.
    setCurve(p.p[3], kRising);
}
void hueShiftParams(MP_Params& p) { sliders(p, {0.9f, 0.3f, 0.7f, 0.2f, 0.8f, 0.35f}); }
void hueExposeParams(MP_Params& p) { sliders(p, {0.9f, 0.2f, 0.8f, 0.3f, 0.7f, 0.1f}); }
void intensityParams(MP_Params& p) {
    p.p[0][0] = 0.85f;
    setCurve(p.p[1], kRising);
}
void mixParams(MP_Params& p) {
    p.p[0][0] = 0.6f;
    p.p[1][2] = 0.9f, p.p[1][3] = 0.7f, p.p[1][4] = 0.3f;
}
void sepiaParams(MP_Params& p) {
    setCurve(p.p[0], kRising);
    p.p[1][2] = 0.9f, p.p[1][3] = 0.8f, p.p[1][4] = 0.6f;
}
void bleachParams(MP_Params& p) {
    sliders(p, {0.6f, 0.7f});
    setCurve(p.p[2], kRising);
}
void paletteParams(MP_Params& p) { sliders(p, {0.9f, 0.2f, 0.8f, 0.7f, 0.1f, 0.95f, 0.3f, 0.6f}); }
void c64Params(MP_Params& p) { p.p[0][0] = 0.2222f; }

class ColourToningTest : public testimg::CalcTest {};

TEST_F(ColourToningTest, KernelsFollowTheirFormulas) {
    // HueShift takes its roots and powers from tables at truncated indices: near black the square root of a
    // truncated square moves a channel by up to a few tens of units.
    const Case cases[] = {
        {"MP_calcPixelHSL", hslParams, perPixel<hsl>, 2},
        {"MP_calcPixelHueShift", hueShiftParams, perPixel<hueShift>, 80},
        {"MP_calcPixelHueExpose", hueExposeParams, perPixel<hueExpose>, 2},
        {"MP_calcPixelColorIntensity", intensityParams, perPixel<colorIntensity>, 2},
        {"MP_calcPixelColorMix", mixParams, perPixel<colorMix>, 2},
        {"MP_calcPixelSepia", sepiaParams, perPixel<sepia>, 2},
        {"MP_calcPixelBleachBypass", bleachParams, perPixel<bleachBypass>, 2},
        {"MP_calcPixelColorPalette", paletteParams, perPixel<colorPalette>, 2},
        {"MP_calcPixelC64", c64Params, c64, 0},
    };
    checkCases(cases, std::size(cases), testImage());
}

TEST_F(ColourToningTest, AcceptanceValues) {
    const Image16 white = testimg::flatField(7, 5, 65535, 65535, 65535);
    MP_Params p = testimg::kernelParams();
    sepiaParams(p);
    for (int i = 1; i < 12; i += 2)
        p.p[0][i] = 1.0f; // full mask weight
    // White times the three tint factors: red and green exceed 1 and are capped at 65535, blue is
    // 0.8333 * 65535 = 54612.
    EXPECT_EQ(testimg::runKernel("MP_calcPixelSepia", white, p),
              testimg::flatField(7, 5, 65535, 65535, 54612));

    p = testimg::kernelParams();
    c64Params(p);
    EXPECT_EQ(testimg::runKernel("MP_calcPixelC64", white, p), testimg::flatField(7, 5, 65280, 65280, 65280));
    // an image smaller than one block becomes the palette entry nearest to its average
    const Image16 reddish = testimg::flatField(2, 1, 27000, 14000, 11000);
    // In 8 bits the average is 105, 54, 42, at squared distance 3 from the entry 104, 55, 43,
    // which is written back times 256.
    EXPECT_EQ(testimg::runKernel("MP_calcPixelC64", reddish, p),
              testimg::flatField(2, 1, 26624, 14080, 11008));
}

TEST_F(ColourToningTest, SeasonLookChainsPaletteTemperatureAndLight) {
    const Image16 src = testImage(17, 11);
    for (float day : {0.0f, 0.6f, 1.0f}) {
        SCOPED_TRACE(day);
        MP_Params p = testimg::kernelParams();
        p.p[0][0] = day;
        const Image16 out = testimg::runKernel("MP_calcPixelYeartime", src, p);
        EXPECT_EQ(testimg::runKernelInPlace("MP_calcPixelYeartime", src, p), out);

        // the three stages by hand, with the interpolated key values
        static const float keys[10][5] = {
            {0.25f, 0.5f, 0.5f, 0.95f, 0.25f}, {0.28f, 0.55f, 0.57f, 0.92f, 0.28f},
            {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},   {0.4f, 0.85f, 0.58f, 0.65f, 0.4f},
            {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},  {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},
            {0.46f, 0.5f, 0.5f, 0.47f, 0.46f}, {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},
            {0.28f, 0.4f, 0.5f, 0.39f, 0.28f}, {0.1f, 0.45f, 0.5f, 0.25f, 0.1f}};
        // The year spans four gaps between five keys. Day 1 gives t = 3.9996, so k = 3 and column
        // k + 1 = 4 still exists; day 0.6 gives k = 2 and a = 0.39976.
        const float t = day * 4.0f * 0.9999f;
        const int k = std::min(3, int(t));
        const float a = t - float(k);
        auto at = [&](int row) { return keys[row][k] * (1.0f - a) + keys[row][k + 1] * a; };
        MP_Params q = testimg::kernelParams();
        for (int row = 0; row < 8; ++row)
            q.p[row][0] = at(row);
        Image16 expected(src.width, src.height);
        ASSERT_EQ(
            MP_calcPixelColorPalette(src.width, src.height, src.data.data(), expected.data.data(), 6, 6, &q),
            0);
        // The block is reused: the temperature replaces the palette's p[0][0], and a flat curve at
        // 1 replaces the slider in row 1. This may happen only after the palette stage has run.
        q.p[0][0] = at(8);
        for (int i = 0; i < 6; ++i)
            q.p[1][2 * i] = 0.2f * float(i), q.p[1][2 * i + 1] = 1.0f;
        ASSERT_EQ(MP_calcPixelColorTemperature(src.width, src.height, expected.data.data(),
                                               expected.data.data(), 6, 6, &q),
                  0);
        // Rows 0, 1 and 3 take the values at which the dispatcher skips LightShadow, so p[2][0]
        // alone decides the effect.
        q.p[0][0] = 1.0f, q.p[1][0] = 0.0f, q.p[2][0] = at(9), q.p[3][0] = 0.5f;
        ASSERT_EQ(MP_calcPixelLightShadow(src.width, src.height, expected.data.data(), expected.data.data(),
                                          6, 6, &q),
                  0);
        EXPECT_EQ(out, expected);
        // Without this check, stages that all returned their input would still satisfy the
        // comparison above.
        EXPECT_GT(testimg::maxAbsDiff(out, src), 500);
    }
}

TEST_F(ColourToningTest, SeasonLookBoundsAStoredDay) {
    // A preset may hold a day outside the year; the key table has five points and must not be left.
    const Image16 src = testImage(9, 7);
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 1.0f;
    const Image16 december = testimg::runKernel("MP_calcPixelYeartime", src, p);
    p.p[0][0] = 0.0f;
    const Image16 january = testimg::runKernel("MP_calcPixelYeartime", src, p);
    // Limiting the key index alone would not pass: day 3.5 gives t = 13.9986, and with k = 3 the
    // blend factor would be 10.9986, far past the last key. The day itself has to be bounded.
    p.p[0][0] = 3.5f;
    EXPECT_EQ(testimg::runKernel("MP_calcPixelYeartime", src, p), december);
    p.p[0][0] = -2.0f;
    EXPECT_EQ(testimg::runKernel("MP_calcPixelYeartime", src, p), january);
}

} // namespace
