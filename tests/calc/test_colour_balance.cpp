// Negative, greyscale, white balance, temperature, tint, colour balance, channel gamma and time of day,
// against their formulas in double precision.

#include "colour_harness.h"

#include "MP_colorspaces.h"
#include "MP_policy.h"

#include <cmath>
#include <string>

using namespace colourtest;

namespace {

const float kRising[12] = {0.0f, 0.1f, 0.2f, 0.4f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
const float kFlat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

void temperatureFactors(double kelvin, double* f) {
    float w[3];
    MP_UI_GetRGBFromTemperatur(float(kelvin), &w[0], &w[1], &w[2]);
    const double m = (double(w[0]) + w[1] + w[2]) / 3.0;
    for (int i = 0; i < 3; ++i)
        f[i] = 1.0 + m - w[i];
}

// --- references -------------------------------------------------------------------------------------------

void negative(const MP_Params&, const uint16_t* in, uint16_t* out) {
    for (int i = 0; i < 3; ++i)
        out[i] = uint16_t(65535 - in[i]);
}

double sectorWeight(double h, int k) {
    // triangles of height 60 around k * 60 degrees
    double centre = 60.0 * k, d = std::fabs(h - centre);
    if (k == 0)
        d = std::min(h, 360.0 - h);
    return d < 60.0 ? 60.0 - d : 0.0;
}

void greyscale(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    const double r = in[0], g = in[1], b = in[2];
    const double l0 = (r + g + b) / 65535.0 * 0.3333;
    const double ma = std::max({r, g, b}), mi = std::min({r, g, b});
    const double d = ma - mi > 0 ? ma - mi : 0.001;
    double s = 0, h = 0;
    if (ma > 0) {
        s = std::min(1.0, d / ma);
        h = 60.0 * (r == ma ? (g - b) / d : g == ma ? 2 + (b - r) / d : 4 + (r - g) / d);
        if (h < 0)
            h += 360;
    }
    double sum = 0;
    for (int k = 0; k < 6; ++k)
        sum += sectorWeight(h, k) * p.p[k][0] * 2.0;
    const uint16_t v = out16((1 - s) * l0 + s * l0 * sum / 60.0);
    out[0] = out[1] = out[2] = v;
}

void whitebalance(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    const float* W = p.p[0] + 2;
    for (int i = 0; i < 3; ++i) {
        const double k = 1.0 + (double(W[0]) + W[1] + W[2]) * 0.33333 - W[i];
        out[i] = out16(in01(in[i]) * k * k);
    }
}

void colorTemperature(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    double f[3];
    temperatureFactors(1000.0 + 15500.0 * p.p[0][0], f);
    const double c[3] = {in01(in[0]), in01(in[1]), in01(in[2])};
    const double w = maskAt(p.p[1], lumOf(p, c));
    for (int i = 0; i < 3; ++i)
        out[i] = out16(c[i] * (1 - w) + std::min(1.0, c[i] * f[i]) * w);
}

void colorTint(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    const double c[3] = {in01(in[0]), in01(in[1]), in01(in[2])};
    const double t = p.p[0][0], w = maskAt(p.p[1], lumOf(p, c));
    for (int i = 0; i < 3; ++i)
        out[i] = out16(c[i] * (1 - w) + (c[i] * (1 - t) + t) * w);
}

void gammaColor(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    for (int i = 0; i < 3; ++i)
        out[i] = out16(std::pow(in01(in[i]), (1.0 - p.p[i][0]) * 1.99 + 0.005));
}

void colorBalance(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    double g[3];
    for (int i = 0; i < 3; ++i)
        g[i] = (1.0 - p.p[i][0]) * 1.99 + 0.005;
    const double e[3] = {g[0] - (std::fabs(1 - g[1]) - std::fabs(1 - g[2])) * 0.5,
                         g[1] - (std::fabs(1 - g[0]) - std::fabs(1 - g[2])) * 0.5,
                         g[2] - (std::fabs(1 - g[0]) - std::fabs(1 - g[1])) * 0.5};
    for (int i = 0; i < 3; ++i)
        out[i] = out16(std::pow(in01(in[i]), std::clamp(e[i], 0.0, 4.0)));
}

void daytime(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    static const double gamma[25] = {0.00, 0.02, 0.10, 0.25, 0.50, 0.80, 0.90, 0.94, 0.96,
                                     0.98, 0.99, 1.01, 1.00, 0.99, 0.97, 0.95, 0.93, 0.90,
                                     0.80, 0.50, 0.25, 0.10, 0.02, 0.00, 0.00};
    static const double temp[25] = {0.13, 0.13, 0.13,   0.16,   0.24, 0.38, 0.43, 0.42, 0.41,
                                    0.38, 0.36, 0.3538, 0.3538, 0.36, 0.38, 0.41, 0.43, 0.45,
                                    0.35, 0.25, 0.16,   0.13,   0.13, 0.13, 0.13};
    const double t = 24 * 0.9999 * p.p[0][0];
    const int i = int(t);
    const double a = t - i;
    const double g = gamma[i] * (1 - a) + gamma[i + 1] * a;
    double y = (1 - 0.5 * g) * 1.99 + 0.005;
    if (y >= 1)
        y *= y;
    double f[3];
    temperatureFactors((temp[i] * (1 - a) + temp[i + 1] * a) * 15500 + 1000, f);
    const double c[3] = {in01(in[0]), in01(in[1]), in01(in[2])};
    const double w = maskAt(p.p[1], lumOf(p, c));
    for (int k = 0; k < 3; ++k)
        out[k] = out16(c[k] * (1 - w) + std::min(1.0, std::pow(std::min(1.0, c[k] * f[k]), y)) * w);
}

// --- parameters -------------------------------------------------------------------------------------------

void negativeParams(MP_Params&) {}
void greyscaleParams(MP_Params& p) {
    const float w[6] = {0.9f, 0.2f, 0.7f, 0.1f, 0.8f, 0.3f};
    for (int k = 0; k < 6; ++k)
        p.p[k][0] = w[k];
}
void whitebalanceParams(MP_Params& p) {
    p.p[0][2] = 0.9f;
    p.p[0][3] = 0.6f;
    p.p[0][4] = 0.3f;
}
void temperatureParams(MP_Params& p) {
    p.p[0][0] = 0.8f;
    setCurve(p.p[1], kRising);
}
void tintParams(MP_Params& p) {
    p.p[0][0] = 0.4f;
    setCurve(p.p[1], kRising);
}
void gammaParams(MP_Params& p) {
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.7f;
    p.p[2][0] = 0.9f;
}
void balanceParams(MP_Params& p) {
    p.p[0][0] = 0.8f;
    p.p[1][0] = 0.3f;
    p.p[2][0] = 0.6f;
}
void daytimeParams(MP_Params& p) {
    p.p[0][0] = 0.3f;
    setCurve(p.p[1], kRising);
}

struct SCase {
    const char* kernel;
    void (*params)(MP_Params&); // null: spreadParams
    bool steps = false;         // a posterisation or an edge's gain: a pixel may flip by a rounding
};

// Every slider away from its middle, a rising "Maskierung" curve where the kernel has one.
void spreadParams(const char* kernel, MP_Params& p) {
    for (int k = 0; k < MP_MAX_PARAMETER - 1; ++k) {
        p.p[k][0] = 0.3f + 0.05f * float(k);
        p.p[k][1] = 0.35f;
        p.p[k][2] = 0.9f; // a warm colour
        p.p[k][3] = 0.55f;
        p.p[k][4] = 0.2f;
    }
    const int curve = MP_UI_getKernelSplineIndex(kernel);
    if (curve >= 0)
        setCurve(p.p[curve], kRising);
}

// Each kernel on a picture of Adobe RGB and of ProPhoto RGB numbers, with the record saying how they become
// sRGB's, gives the sRGB result brought into the space as the preparation brings colours there.
void expectAlikeOnWideNumbers(const SCase* cases, size_t count) {
    const Image16 src = testImage(41, 27);
    for (int space : {1, 2}) {
        const float* into = space == 2 ? ColorSpaceSRGBtoXYZD50 : ColorSpacesRGBXYZ[0];
        const auto intoSpace = [&](Image16 img) {
            MP_UI_convertColorSpace(img.data.data(), img.width, img.height, MP_SRGB_CURVE, into,
                                    ColorSpacesXYZRGB[space], ColorSpacesGamma[space]);
            return img;
        };
        const Image16 wide = intoSpace(src);
        for (size_t k = 0; k < count; ++k) {
            const SCase& c = cases[k];
            SCOPED_TRACE(std::string(c.kernel) + (space == 1 ? " Adobe RGB" : " ProPhoto RGB"));
            MP_Params p = testimg::kernelParams();
            if (c.params)
                c.params(p);
            else
                spreadParams(c.kernel, p);
            const Image16 expected = intoSpace(testimg::runKernel(c.kernel, src, p));
            ASSERT_TRUE(MP_UI_screenNumbers(space, p.p[MP_SCREEN_ROW] + MP_SCREEN_AT));
            const Image16 out = testimg::runKernel(c.kernel, wide, p);
            size_t off = 0;
            for (size_t i = 0; i < out.data.size(); ++i)
                off += std::abs(int(out.data[i]) - int(expected.data[i])) > 257 ? 1 : 0;
            if (c.steps) // a step a rounding of the numbers may put a pixel on either side of
                EXPECT_LE(off, out.data.size() / 200) << "within a level of an 8-bit picture but a few";
            else
                EXPECT_EQ(off, 0u) << "within a level of an 8-bit picture: "
                                   << testimg::maxAbsDiff(out, expected);
            EXPECT_GT(testimg::maxAbsDiff(expected, wide), 2000) << "the kernel changes the picture";
        }
    }
}

class ColourBalanceTest : public testimg::CalcTest {};

TEST_F(ColourBalanceTest, KernelsFollowTheirFormulas) {
    // The fixed-point kernels (temperature, time of day) hold their factors in 14 bits and their full mask
    // weight as 32767 / 32768: a few units.
    const Case cases[] = {
        {"MP_calcPixelNegative", negativeParams, perPixel<negative>, 0},
        {"MP_calcPixelGreyscale", greyscaleParams, perPixel<greyscale>, 2},
        {"MP_calcPixelWhitebalance", whitebalanceParams, perPixel<whitebalance>, 1},
        {"MP_calcPixelColorTemperature", temperatureParams, perPixel<colorTemperature>, 8},
        {"MP_calcPixelColorTint", tintParams, perPixel<colorTint>, 2},
        {"MP_calcPixelGammaColor", gammaParams, perPixel<gammaColor>, 2},
        {"MP_calcPixelColorBalance", balanceParams, perPixel<colorBalance>, 2},
        {"MP_calcPixelDaytime", daytimeParams, perPixel<daytime>, 10},
    };
    checkCases(cases, std::size(cases), testImage());
}

TEST_F(ColourBalanceTest, AcceptanceValues) {
    // Greyscale of white at the default weights: 3 x 0.3333 of white.
    MP_Params p = testimg::kernelParams();
    for (int k = 0; k < 6; ++k)
        p.p[k][0] = 0.5f;
    const Image16 white = testimg::flatField(3, 2, 65535, 65535, 65535);
    EXPECT_EQ(testimg::runKernel("MP_calcPixelGreyscale", white, p),
              testimg::flatField(3, 2, 65528, 65528, 65528));

    // Temperature at the ends of the slider, full mask: factors on a mid grey.
    const Image16 grey = testimg::flatField(4, 3, 30000, 30000, 30000);
    struct {
        float v;
        double r, g, b;
    } const ends[] = {{1.0f, 1.23, 1.0, 0.70}, {0.0f, 0.36, 1.29, 1.36}};
    for (const auto& e : ends) {
        p = testimg::kernelParams();
        p.p[0][0] = e.v;
        setCurve(p.p[1], kFlat);
        const Image16 out = testimg::runKernel("MP_calcPixelColorTemperature", grey, p);
        EXPECT_NEAR(out.data[0] / 30000.0, e.r, 0.01) << e.v;
        EXPECT_NEAR(out.data[2] / 30000.0, e.b, 0.01) << e.v;
        if (e.v == 0.0f) {
            EXPECT_NEAR(out.data[1] / 30000.0, e.g, 0.01);
        }
    }

    // The negative of the negative is the image.
    const Image16 src = testImage();
    p = testimg::kernelParams();
    EXPECT_EQ(
        testimg::runKernel("MP_calcPixelNegative", testimg::runKernel("MP_calcPixelNegative", src, p), p),
        src);
}

// A temperature (also a glow's), a white balance's colour, a tone, a tint and the hues a greyscale
// conversion weighs are colours the user sees on the screen. On a picture
// of Adobe RGB or ProPhoto RGB numbers, with the record saying how they become sRGB's (MP_SCREEN_ROW), each
// kernel gives the colours it gives the same picture in sRGB: the sRGB result brought into the space as the
// preparation brings colours there. On the space's own numbers the factors and the tone gave other colours.
TEST_F(ColourBalanceTest, ColoursSeenOnTheScreenActAlikeOnTheNumbersOfAWideSpace) {
    const SCase cases[] = {
        {"MP_calcPixelColorTemperature", temperatureParams},
        {"MP_calcPixelColorTemperature",
         [](MP_Params& p) {
             p.p[0][0] = 0.1f; // cold
             setCurve(p.p[1], kFlat);
         }},
        {"MP_calcPixelDaytime", daytimeParams},
        {"MP_calcPixelWhitebalance", whitebalanceParams},
        {"MP_calcPixelColorMix",
         [](MP_Params& p) {
             p.p[0][0] = 0.6f;
             p.p[1][2] = 0.9f; // a warm tint
             p.p[1][3] = 0.5f;
             p.p[1][4] = 0.2f;
         }},
        {"MP_calcPixelGreyscale", greyscaleParams},
        {"MP_calcPixelImageBloom",
         [](MP_Params& p) {
             p.p[0][0] = 0.1f; // the glow's reach
             p.p[1][0] = 0.8f;
             p.p[2][0] = 0.15f; // a cold glow
             setCurve(p.p[3], kFlat);
         }},
        {"MP_calcPixelSepia",
         [](MP_Params& p) {
             setCurve(p.p[0], kRising);
             p.p[1][2] = 229.0f / 255.0f; // the tone of a look
             p.p[1][3] = 204.0f / 255.0f;
             p.p[1][4] = 153.0f / 255.0f;
         }},
    };
    expectAlikeOnWideNumbers(cases, std::size(cases));
}

// The kernels of fixed hues and colours (a hue range, a palette, a sky's blue, a gradient's or a drawing's
// colour) and those reading neighbours act on the numbers sRGB gives a picture of a wide working space as
// on an sRGB picture: on the space's own numbers the hue ranges lay elsewhere and the colours came out
// other than on the screen.
// Every slider near its end: the neighbourhood kernels reach far on a small picture.
void fullParams(MP_Params& p) {
    for (int k = 0; k < MP_MAX_PARAMETER - 1; ++k)
        p.p[k][0] = 0.95f;
}

class FixedHuesTest : public ::testing::Test {
  protected:
    void SetUp() override { testimg::initCalc(lumivo::BuildForm::Later); }
    void TearDown() override {
        MP_UI_Release();
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    }
};

TEST_F(FixedHuesTest, ActAlikeOnTheNumbersOfAWideSpace) {
    const SCase cases[] = {
        {"MP_calcPixelTiltColor", nullptr},
        {"MP_calcPixelSinCity", nullptr},
        {"MP_calcPixelInvSinCity", nullptr},
        {"MP_calcPixelColorEnhance", fullParams, true},
        {"MP_calcPixelColorSmooth", fullParams},
        {"MP_calcPixelSkySmooth", fullParams},
        {"MP_calcPixelAddReflector", nullptr},
        {"MP_calcPixelComicPaint", nullptr, true},
        {"MP_calcPixelPolarLight", nullptr},
        {"MP_calcPixelMandelbrot", nullptr},
        {"MP_calcPixelHSL", nullptr},
        {"MP_calcPixelHueShift", nullptr},
        {"MP_calcPixelHueExpose", nullptr},
        {"MP_calcPixelPolfilter", nullptr},
        {"MP_calcPixelColorPalette", fullParams, true},
        {"MP_calcPixelC64", nullptr},
        {"MP_calcPixelPopart", nullptr, true},
        {"MP_calcPixelUnderWater", nullptr},
        {"MP_calcPixelYeartime", nullptr},
    };
    expectAlikeOnWideNumbers(cases, std::size(cases));
}

TEST_F(ColourBalanceTest, DaytimeBoundsAStoredHourOutsideTheDay) {
    // A preset can hold any number: beyond the ends the kernel takes the day's first or last hour instead of
    // reading past its 25-entry tables.
    const Image16 src = testImage(9, 7);
    MP_Params p = testimg::kernelParams();
    daytimeParams(p);
    for (auto [stored, bound] : {std::pair{1.7f, 1.0f}, std::pair{-0.6f, 0.0f}, std::pair{1e30f, 1.0f}}) {
        p.p[0][0] = stored;
        const Image16 out = testimg::runKernel("MP_calcPixelDaytime", src, p);
        p.p[0][0] = bound;
        EXPECT_EQ(out, testimg::runKernel("MP_calcPixelDaytime", src, p)) << stored;
    }
}

TEST_F(ColourBalanceTest, NeutralSettingsAreSkipped) {
    const Image16 src = testImage(7, 5);
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 0.35385185f; // daylight
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelColorTemperature", &p), 0);
    p.p[0][0] = 0.0f;
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelColorTint", &p), 0);
    p.p[0][2] = p.p[0][3] = p.p[0][4] = 0.4f;
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelWhitebalance", &p), 0);
    p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f;
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelColorBalance", &p), 0);
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelGammaColor", &p), 1);
    // Channel gamma at the middle runs and gives every value back within one unit.
    EXPECT_LE(testimg::maxAbsDiff(testimg::runKernel("MP_calcPixelGammaColor", src, p), src), 1);
}

} // namespace
