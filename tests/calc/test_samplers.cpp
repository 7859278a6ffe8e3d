/*
 * Checks the cubic spline, the 16-bit image samplers and the temperature-to-colour conversion
 * against values worked out independently in the test. The spline can be reached in three ways, by
 * direct evaluation, by stored coefficients and by a filled table of 65536 entries, and the tests
 * hold these against one double-precision reference. The samplers read small generated images, and
 * their results are compared with pixels or blends taken straight from them. Small wrappers turn
 * the long argument lists and output pointers into plain values, so a test builds its own data and
 * passes on no state.
 */
#include "MP_samplers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// ---- splines ---------------------------------------------------------------------------------------

struct Points {
    float x[6];
    float y[6];
};

float spline(int clampFlag, float x, const Points& p) {
    return MP_cubicSpline(clampFlag, x, p.x[0], p.x[1], p.x[2], p.x[3], p.x[4], p.x[5], p.y[0], p.y[1],
                          p.y[2], p.y[3], p.y[4], p.y[5]);
}

void coefficients(MP_Params* params, const Points& p) {
    MP_cubicSplineCoefficients(params, p.x[0], p.x[1], p.x[2], p.x[3], p.x[4], p.x[5], p.y[0], p.y[1], p.y[2],
                               p.y[3], p.y[4], p.y[5]);
}

void table(int first, int end, float* t, const Points& p) {
    MP_cubicSplineTable(first, end, t, p.x[0], p.x[1], p.x[2], p.x[3], p.x[4], p.x[5], p.y[0], p.y[1], p.y[2],
                        p.y[3], p.y[4], p.y[5]);
}

std::unique_ptr<MP_Params> clearedParams() {
    auto params = std::make_unique<MP_Params>();
    MP_ClearParams(params.get());
    return params;
}

// Natural cubic spline in double precision over the knots -0.01, x2..x5, 1.01: second derivatives from
// the tridiagonal system (zero at both ends), then the segment polynomial. Left of the first knot the
// first segment continues; from the last knot on the curve holds its end value.
double referenceSpline(double x, const Points& p) {
    // p.x[0] and p.x[5] do not enter; the end points contribute only their y values. The knots
    // must rise strictly, because each interval h is a divisor further down.
    const double k[6] = {-0.01, p.x[1], p.x[2], p.x[3], p.x[4], 1.01};
    double h[5];
    for (int i = 0; i < 5; ++i)
        h[i] = k[i + 1] - k[i];
    // m[0] and m[5] keep the zero they get here, which is the natural end condition; the loops
    // below solve only for m[1]..m[4].
    double diag[6] = {}, upper[6] = {}, rhs[6] = {}, m[6] = {};
    for (int i = 1; i < 5; ++i) {
        diag[i] = 2.0 * (h[i - 1] + h[i]);
        upper[i] = h[i];
        rhs[i] = 6.0 * ((p.y[i + 1] - p.y[i]) / h[i] - (p.y[i] - p.y[i - 1]) / h[i - 1]);
    }
    // Row 1 has no unknown to its left because m[0] is zero, so elimination starts at row 2. For
    // kCurve, h is 0.21, 0.2, 0.2, 0.2, 0.21 and diag[1] is 0.82; f is then 0.2 / 0.82 = 0.2439
    // and diag[2] drops from 0.8 to 0.7512.
    for (int i = 2; i < 5; ++i) { // forward elimination with lower[i] = h[i-1]
        const double f = h[i - 1] / diag[i - 1];
        diag[i] -= f * upper[i - 1];
        rhs[i] -= f * rhs[i - 1];
    }
    for (int i = 4; i >= 1; --i)
        m[i] = (rhs[i] - upper[i] * m[i + 1]) / diag[i];
    if (x >= k[5])
        return p.y[5];
    int s = 0;
    // Stopping at 4 keeps s + 1 within the six knots. With kCurve and x = 0.5 the steps pass 0.2
    // and 0.4 and halt before 0.6, giving s = 2. An x below the second knot stays at s = 0, where
    // t may be negative.
    while (s < 4 && x >= k[s + 1])
        ++s;
    const double t = x - k[s];
    const double slope = (p.y[s + 1] - p.y[s]) / h[s] - h[s] * (2.0 * m[s] + m[s + 1]) / 6.0;
    return p.y[s] + slope * t + 0.5 * m[s] * t * t + (m[s + 1] - m[s]) / (6.0 * h[s]) * t * t * t;
}

const Points kCurve = {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.1f, 0.5f, 0.55f, 0.9f, 1.0f}};
// Swings hard enough to leave 0..1 between the knots.
const Points kWild = {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f}};

double clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }

TEST(SplineTest, EqualValuesGiveThatValueEverywhere) {
    const Points flat = {{0.0f, 0.15f, 0.3f, 0.7f, 0.75f, 1.0f}, {0.37f, 0.37f, 0.37f, 0.37f, 0.37f, 0.37f}};
    auto params = clearedParams();
    coefficients(params.get(), flat);
    std::vector<float> t(65536, -1.0f);
    table(0, 65536, t.data(), flat);
    for (float x : {-0.5f, 0.0f, 0.12f, 0.5f, 0.999f, 1.0f, 1.5f}) {
        EXPECT_EQ(spline(0, x, flat), 0.37f) << x;
        EXPECT_FLOAT_EQ(MP_cubicSplineFromCoefficients(x, params.get()), 0.37f) << x;
    }
    for (int i = 0; i < 65536; i += 4099)
        EXPECT_FLOAT_EQ(t[i], 0.37f) << i;
    EXPECT_FLOAT_EQ(t[65535], 0.37f);
}

TEST(SplineTest, OuterKnotsAreFixedWhateverTheEndPointsHold) {
    Points odd = kCurve;
    // 0.3 and 0.7 put the end points out of order with the inner ones at 0.2 and 0.8, so using
    // them as knots would visibly change the curve.
    odd.x[0] = 0.3f;
    odd.x[5] = 0.7f;
    auto params = clearedParams();
    coefficients(params.get(), odd);
    EXPECT_FLOAT_EQ(params->xp[1], -0.01f);
    EXPECT_FLOAT_EQ(params->xp[6], 1.01f);
    for (int i = 2; i <= 5; ++i)
        EXPECT_FLOAT_EQ(params->xp[i], odd.x[i - 1]);
    for (int i = 1; i <= 6; ++i)
        EXPECT_FLOAT_EQ(params->a[i], odd.y[i - 1]);
    for (float x : {0.05f, 0.5f, 0.95f})
        EXPECT_EQ(spline(0, x, odd), spline(0, x, kCurve)) << x;
}

TEST(SplineTest, MatchesAnIndependentNaturalSpline) {
    for (const Points& p : {kCurve, kWild}) {
        auto params = clearedParams();
        coefficients(params.get(), p);
        for (int i = -30; i <= 130; ++i) {
            // Runs from -0.2963 to 1.3037, past both outer knots, so the continued first segment
            // and the held end value are covered too. The 0.0037 offset keeps the samples off the
            // knots, which sit on multiples of 0.01.
            const float x = float(i) * 0.01f + 0.0037f;
            const double ref = referenceSpline(x, p);
            const double clamped = clamp01(ref);
            EXPECT_NEAR(spline(0, x, p), ref, 1e-5) << x;
            EXPECT_NEAR(spline(1, x, p), clamped, 1e-5) << x;
            EXPECT_NEAR(MP_cubicSplineFromCoefficients(x, params.get()), clamped, 1e-5) << x;
        }
    }
}

TEST(SplineTest, ClampFlagAndTableClampToTheUnitRange) {
    // The wild curve leaves 0..1 between its knots; only the flagged evaluation and the table clamp.
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        const float v = spline(0, float(i) * 0.01f, kWild);
        lowest = std::fmin(lowest, v);
        highest = std::fmax(highest, v);
    }
    // Without these two asserts the clamp checks below could pass on a curve that never leaves the
    // range.
    ASSERT_LT(lowest, 0.0f);
    ASSERT_GT(highest, 1.0f);

    std::vector<float> t(65536, -7.0f);
    table(100, 30000, t.data(), kWild); // two bands, as the pre-passes fill it
    table(30000, 65536, t.data(), kWild);
    EXPECT_EQ(t[99], -7.0f);
    float tmin = 1.0f, tmax = 0.0f;
    for (int i = 100; i < 65536; ++i) {
        ASSERT_NEAR(t[i], spline(1, float(i) / 65535.0f, kWild), 1e-6f) << i;
        tmin = std::fmin(tmin, t[i]);
        tmax = std::fmax(tmax, t[i]);
    }
    EXPECT_EQ(tmin, 0.0f);
    EXPECT_EQ(tmax, 1.0f);
}

TEST(SplineTest, BadInputStaysFinite) {
    std::vector<float> t(65536, -7.0f);
    // Taken literally, these bounds would write 20 entries before and 4464 entries after the
    // vector's storage.
    table(-20, 70000, t.data(), kCurve); // bounds pulled into the table
    EXPECT_NEAR(t[0], clamp01(referenceSpline(0.0, kCurve)), 1e-5);
    EXPECT_NEAR(t[65535], clamp01(referenceSpline(1.0, kCurve)), 1e-5);
    table(0, 10, nullptr, kCurve);
    MP_cubicSplineCoefficients(nullptr, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0.1f, 0.5f, 0.55f, 0.9f, 1);
    EXPECT_EQ(MP_cubicSplineFromCoefficients(0.5f, nullptr), 0.0f);

    // Two control points on the same x: the curve stays a finite curve through the others.
    const Points twin = {{0.0f, 0.3f, 0.3f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.2f, 0.7f, 0.55f, 0.9f, 1.0f}};
    // The interval between the twin knots has length 0, which referenceSpline would divide by, so
    // this curve is checked only for finiteness, range and one knot.
    auto params = clearedParams();
    coefficients(params.get(), twin);
    table(0, 65536, t.data(), twin);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(std::isfinite(params->b[i]) && std::isfinite(params->c[i]) && std::isfinite(params->d[i]))
            << i;
    }
    for (int i = 0; i < 65536; ++i)
        ASSERT_TRUE(t[i] >= 0.0f && t[i] <= 1.0f) << i;
    EXPECT_NEAR(spline(0, 0.8f, twin), 0.9f, 1e-5f);
}

// ---- samplers --------------------------------------------------------------------------------------

constexpr int W = 4;
constexpr int H = 3;

// Distinct, unordered values per pixel and channel, so a swapped corner or channel shows.
std::vector<unsigned short> testImage() {
    // Stored row by row with three interleaved channels per pixel. Values run from 500 to at most
    // 96 * 600 + 500 = 58100, so they fit 16 bits and are never 0. Green of pixel (1, 1) is (37 +
    // 101 + 13) % 97 = 54, which gives 32900.
    std::vector<unsigned short> img(W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                img[(y * W + x) * 3 + c] = (unsigned short)(((x * 37 + y * 101 + c * 13) % 97) * 600 + 500);
    return img;
}

int P(const std::vector<unsigned short>& img, int x, int y, int c) { return img[(y * W + x) * 3 + c]; }

struct Rgb {
    float r, g, b;
};
struct IRgb {
    int r, g, b;
};

Rgb bilinear(const std::vector<unsigned short>& img, float x, float y) {
    Rgb o{};
    MP_tex2D16intBilinear(W, H, img.data(), x, y, &o.r, &o.g, &o.b);
    return o;
}
IRgb bilinearInt(const std::vector<unsigned short>& img, float x, float y) {
    IRgb o{};
    MP_tex2D16intBilinearToInt(W, H, img.data(), x, y, &o.r, &o.g, &o.b);
    return o;
}
Rgb wrapped(const std::vector<unsigned short>& img, float x, float y) {
    Rgb o{};
    MP_tex2D16intBilinearSeemless(W, H, img.data(), x, y, &o.r, &o.g, &o.b);
    return o;
}

// Bilinear blend of the four pixels around (x0, y0) and (x1, y1) in double precision.
double blend(const std::vector<unsigned short>& img, int x0, int x1, int y0, int y1, double fx, double fy,
             int c) {
    // Both corners are passed in rather than derived as x0 + 1, so a wrap-around pair such as
    // column W - 1 with column 0 can be blended too.
    const double left = P(img, x0, y0, c) * (1 - fy) + P(img, x0, y1, c) * fy;
    const double right = P(img, x1, y0, c) * (1 - fy) + P(img, x1, y1, c) * fy;
    return left * (1 - fx) + right * fx;
}

TEST(SamplerTest, BilinearInterpolatesInsideTheImage) {
    const auto img = testImage();
    for (auto [x, y] : {std::pair{1.25f, 1.5f}, {0.6f, 0.1f}, {2.9f, 1.75f}}) {
        const int ix = int(x), iy = int(y);
        // The reference cuts the fraction to steps of 1/16384 as well: 0.6 becomes 9830 / 16384,
        // about 0.59998. Compared with the uncut fraction, the error would grow with the
        // difference between neighbouring pixels.
        const double fx = int((x - ix) * 16384) / 16384.0, fy = int((y - iy) * 16384) / 16384.0; // 14 bits
        const IRgb v = bilinearInt(img, x, y);
        const Rgb f = bilinear(img, x, y);
        const int got[3] = {v.r, v.g, v.b};
        const float gotf[3] = {f.r, f.g, f.b};
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(got[c], blend(img, ix, ix + 1, iy, iy + 1, fx, fy, c), 2.0) << x << "," << y;
            EXPECT_EQ(gotf[c], float(got[c]) * (1.0f / 65535.0f));
        }
        EXPECT_EQ(MP_tex2D16intBilinearGreenToInt(W, H, img.data(), x, y), v.g);
    }
}

TEST(SamplerTest, BilinearAtAndBeyondTheEdges) {
    const auto img = testImage();
    // Right and bottom: the edge pixel.
    for (auto [x, y, px, py] : {std::tuple{W - 0.5f, 1.0f, W - 1, 1},
                                {2.0f, H - 0.5f, 2, H - 1},
                                {W + 7.3f, H + 2.2f, W - 1, H - 1},
                                {1e20f, 1.0f, W - 1, 1}}) {
        // At x = 3.5 there is no column 4 to blend with, so the last column counts alone. 1e20
        // does not fit an int, so it has to be bounded before any conversion.
        const IRgb v = bilinearInt(img, x, y);
        EXPECT_EQ(v.r, P(img, px, py, 0)) << x << "," << y;
        EXPECT_EQ(v.g, P(img, px, py, 1)) << x << "," << y;
        EXPECT_EQ(v.b, P(img, px, py, 2)) << x << "," << y;
    }
    // Left and top: extrapolation from the first two pixels by the fraction.
    const IRgb left = bilinearInt(img, -0.25f, 1.0f);
    const IRgb top = bilinearInt(img, 2.0f, -0.25f);
    const int l[3] = {left.r, left.g, left.b};
    const int t[3] = {top.r, top.g, top.b};
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(l[c], 1.25 * P(img, 0, 1, c) - 0.25 * P(img, 1, 1, c), 1.0) << c;
        EXPECT_NEAR(t[c], 1.25 * P(img, 2, 0, c) - 0.25 * P(img, 2, 1, c), 1.0) << c;
    }
    // Left of and above the corner at once the blend leaves the 16-bit range far behind.
    std::vector<unsigned short> corner(W * H * 3, 0);
    // One white pixel in a black image leaves just its own weight. That is about 1.98999 per axis,
    // so the result is near 259523, almost four times the 16-bit maximum, and must come back
    // without clamping.
    corner[0] = corner[1] = corner[2] = 65535;
    const double w = 1.0 + 16220.0 / 16384.0; // fraction -0.99 in 14 bits
    EXPECT_NEAR(MP_tex2D16intBilinearGreenToInt(W, H, corner.data(), -0.99f, -0.99f), w * w * 65535.0, 8.0);
    EXPECT_NEAR(bilinear(corner, -0.99f, -0.99f).b * 65535.0, w * w * 65535.0, 8.0);
}

TEST(SamplerTest, WrapAroundBilinear) {
    const auto img = testImage();
    // Three widths and a half to the left: halfway between the last column and the first.
    const Rgb v = wrapped(img, -3.0f * W - 0.5f, 1.0f);
    const float got[3] = {v.r, v.g, v.b};
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(got[c] * 65535.0f, 0.5 * (P(img, W - 1, 1, c) + P(img, 0, 1, c)), 1.0) << c;
    // Bottom and right wrap to the first row and column.
    const float g = MP_tex2D16intBilinearSeemlessG(W, H, img.data(), W - 0.75f, 2.0f * H - 0.5f);
    // x = 3.25 pairs column 3 with column 0 at fraction 0.25; y = 5.5 less one height is 2.5,
    // which pairs row 2 with row 0 at 0.5.
    EXPECT_NEAR(g * 65535.0f, blend(img, W - 1, 0, H - 1, 0, 0.25, 0.5, 1), 2.0);
    EXPECT_EQ(g, wrapped(img, W - 0.75f, 2.0f * H - 0.5f).g);
    // Far-away and non-finite coordinates come back at once with a pixel of the image.
    for (float x : {-1e30f, 3e9f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        const Rgb f = wrapped(img, x, -1e25f);
        // 500 is the smallest value testImage can produce, so a black fallback would fail here,
        // and so would NaN.
        EXPECT_TRUE(f.r >= 500.0f / 65535.0f && f.r <= 1.0f) << x;
    }
}

TEST(SamplerTest, NearestSamplers) {
    const auto img = testImage();
    // Coordinates are cut towards zero before clamping or wrapping: -0.7 becomes 0 and not the
    // last column, while -1.5 becomes -1, which wraps to 3. For (9.2, -4) the wrapped pixel is 9 %
    // 4 = 1 and -4 + 6 = 2. Floats near 1e12 are multiples of 65536, so their remainder by 4 is 0.
    struct {
        float x, y;
        int clampedX, clampedY, wrappedX, wrappedY;
    } cases[] = {
        {2.9f, 1.2f, 2, 1, 2, 1},      {-0.7f, 0.5f, 0, 0, 0, 0},      {-1.5f, 0.0f, 0, 0, W - 1, 0},
        {9.2f, -4.0f, W - 1, 0, 1, 2}, {-5.0f, 10.0f, 0, H - 1, 3, 1}, {1e12f, 1.0f, W - 1, 1, 0, 1},
    };
    for (const auto& c : cases) {
        IRgb n{};
        Rgb s{};
        MP_tex2D16intToInt(W, H, img.data(), c.x, c.y, &n.r, &n.g, &n.b);
        MP_tex2D16intSeemless(W, H, img.data(), c.x, c.y, &s.r, &s.g, &s.b);
        EXPECT_EQ(n.r, P(img, c.clampedX, c.clampedY, 0)) << c.x << "," << c.y;
        EXPECT_EQ(n.b, P(img, c.clampedX, c.clampedY, 2)) << c.x << "," << c.y;
        EXPECT_EQ(s.g, P(img, c.wrappedX, c.wrappedY, 1) * (1.0f / 65535.0f)) << c.x << "," << c.y;
        EXPECT_EQ(s.b, P(img, c.wrappedX, c.wrappedY, 2) * (1.0f / 65535.0f)) << c.x << "," << c.y;
    }
}

TEST(SamplerTest, EmptyImagesAndMissingOutputs) {
    const auto img = testImage();
    IRgb n{9, 9, 9};
    Rgb f{9, 9, 9};
    MP_tex2D16intBilinearToInt(W, H, nullptr, 1, 1, &n.r, &n.g, &n.b);
    EXPECT_EQ(n.r + n.g + n.b, 0);
    MP_tex2D16intBilinear(0, H, img.data(), 1, 1, &f.r, &f.g, &f.b);
    EXPECT_EQ(f.r + f.g + f.b, 0.0f);
    EXPECT_EQ(MP_tex2D16intBilinearSeemlessG(W, 0, img.data(), 1, 1), 0.0f);
    EXPECT_EQ(MP_tex2D16intBilinearGreenToInt(-1, H, img.data(), 1, 1), 0);
    MP_tex2D16intSeemless(W, H, img.data(), 1, 1, nullptr, &f.g, nullptr);
    EXPECT_EQ(f.g, P(img, 1, 1, 1) * (1.0f / 65535.0f));
    MP_tex2D16intToInt(W, H, img.data(), 1, 1, nullptr, nullptr, &n.b);
    EXPECT_EQ(n.b, P(img, 1, 1, 2));
}

// ---- temperature -----------------------------------------------------------------------------------

TEST(TemperatureTest, ColourOfATemperature) {
    // Expected channels are on a 0..1 scale after squaring: green 254.71 / 255 is 0.99886, and its
    // square is about 0.9977.
    struct {
        float kelvin, r, g, b;
    } cases[] = {
        {6500.0f, 1.0f, 0.99772f, 1.0f}, // green 254.7 before squaring
        {3000.0f, 1.0f, 0.48375f, 0.17305f},
        {10000.0f, 0.64062f, 0.73891f, 1.0f},
        {799.0f, 0.0f, 0.031147f, 0.0f}, // red falls to 0 below 800 K
        {0.0f, 0.0f, 0.0f, 0.0f},        // 0 K, below and NaN are black rather than NaN
        {-300.0f, 0.0f, 0.0f, 0.0f},
        {std::nanf(""), 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // -1 lies outside the result range, so an output left unwritten shows even where black is
        // expected.
        float r = -1, g = -1, b = -1;
        MP_UI_GetRGBFromTemperatur(c.kelvin, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-4f) << c.kelvin;
        EXPECT_NEAR(g, c.g, 1e-4f) << c.kelvin;
        EXPECT_NEAR(b, c.b, 1e-4f) << c.kelvin;
    }
    float g = -1;
    MP_UI_GetRGBFromTemperatur(3000.0f, nullptr, &g, nullptr);
    EXPECT_NEAR(g, 0.48375f, 1e-4f);
    MP_UI_GetRGBFromTemperatur(3000.0f, nullptr, nullptr, nullptr);
}

} // namespace
