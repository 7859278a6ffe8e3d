// Black and white points, percentile levels, histogram equalisation, gradation, brightness-contrast-gamma
// and soft contrast against their formulas in double precision.

#include "colour_harness.h"

#include "MP_buffers.h"
#include "MP_merge.h"

#include <cmath>
#include <vector>

using namespace colourtest;

namespace {

// Curves are six knots stored as x, y pairs. This one reaches 1 at x = 0.6 and stays there, so
// brighter tones get the full mask weight while darker ones get part of it.
const float kRising[12] = {0.0f, 0.1f, 0.2f, 0.4f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
// Used as a tone curve instead of a mask. It ends at 0.95, so even white must be changed by a
// kernel that follows it.
const float kBent[12] = {0.0f, 0.05f, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 0.95f};

double indexValue(double v) { return double(unsigned(int(float(v) * 65535.0f)) & 0xFFFFu) / 65535.0; }

// --- references -------------------------------------------------------------------------------------------

void stretch(double lo, double hi, const uint16_t* in, uint16_t* out) {
    // Equal or reversed points get a slope of 1, which avoids a division by zero.
    const double s = hi - lo > 0 ? 1 / (hi - lo) : 1;
    for (int i = 0; i < 3; ++i)
        out[i] = out16((in[i] / 65535.0 - lo) * s);
}
void manualbw(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    // For sliders within 0 to 1 the black point stays at or below 0.499 and the white point at or
    // above 0.501, so they cannot cross. Sliders of 0.3 and 0.6 give 0.1497 and 0.8004, a slope of
    // about 1.537.
    stretch(0.499 * p.p[0][0], 0.499 * p.p[1][0] + 0.501, in, out);
}
void automaticbw(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    // These points come from the record's luminance range, not from sliders.
    stretch(p.lummin, p.lummax, in, out);
}

Image16 percentbw(const MP_Params& p, const Image16& src) {
    std::vector<long> hist(65536, 0);
    // Integer weights in 14 bits. If the luminance weights sum to at most 1, the shifted sum stays
    // below 65536 and fits the histogram.
    const long w[3] = {long(p.lumr * 16383.0f), long(p.lumg * 16383.0f), long(p.lumb * 16383.0f)};
    for (size_t i = 0; i < src.data.size(); i += 3)
        ++hist[size_t((w[0] * src.data[i] + w[1] * src.data[i + 1] + w[2] * src.data[i + 2]) >> 14)];
    const double N = double(src.width) * src.height;
    // Pixel counts at which the shadow, middle and highlight levels are reached. With sliders in 0
    // to 1 their shares lie in 0 to 0.33, 0.335 to 0.665 and 0.67 to 1, so the levels come out in
    // ascending order. Settings of 0.6, 0.4 and 0.8 give about 4.3 %, 53.3 % and 98.2 % of the
    // pixels.
    const long counts[3] = {long(std::pow(p.p[0][0], 4.0) * 0.33 * N),
                            long(((1 - p.p[1][0]) * 0.33 + 0.335) * N),
                            long((0.33 * std::pow(p.p[2][0], 0.25) + 0.67) * N)};
    double level[3];
    for (int k = 0; k < 3; ++k) {
        long cum = 0;
        int i = 0;
        // Takes the first level whose running count reaches the target. A target of 0 stops at
        // level 0, and the search ends at 65535 at the latest.
        for (; i < 65535; ++i)
            if ((cum += hist[size_t(i)]) >= counts[k])
                break;
        level[k] = i / 65536.0;
    }
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            double c[3];
            for (int i = 0; i < 3; ++i)
                c[i] = in01(src.px(x, y)[i]);
            // The tone rises as a square from 0 at the shadow level to about 0.5 at the middle,
            // then flattens towards 1 at the highlight level. The added 0.001 keeps the divisions
            // finite when two levels coincide.
            const double L = lumOf(p, c), sh = level[0], mid = level[1], hi = level[2];
            double t = 0;
            if (L >= hi)
                t = 1 - (L - hi) * (L - hi) / 2;
            else if (L >= mid)
                t = (1 - std::pow(1 - (L - mid) / (hi - mid + 0.001), 2)) * 0.5 + 0.5;
            else if (L >= sh)
                t = std::pow((L - sh) / (mid - sh + 0.001), 2) * 0.5;
            // One factor for all three channels keeps their proportions until a channel clips.
            for (int i = 0; i < 3; ++i)
                out.px(x, y)[i] = L < sh ? 0 : out16(c[i] * t / (L + 0.001));
        }
    return out;
}

void gradation(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    double c[3] = {in01(in[0]), in01(in[1]), in01(in[2])};
    const double x = indexValue(lumOf(p, c));
    // The curve is read at the luminance and turned into a gain on the colour. Black has no ratio
    // to form, so its gain is 0.
    const double gain = x > 0 ? maskAt(p.p[0], x) / x : 0;
    for (int i = 0; i < 3; ++i)
        out[i] = c[i] * gain > 1 ? 65535 : uint16_t(c[i] * gain * 65535);
}

// The equalisation's curve from the image, then the gradation with it.
Image16 equalize(const MP_Params& p, const Image16& src) {
    std::vector<long> h(16384, 0);
    const long w[3] = {long(p.lumr * 16383.0f), long(p.lumg * 16383.0f), long(p.lumb * 16383.0f)};
    for (int y = 0; y < src.height; y += 3)
        for (int x = 0; x < src.width; x += 3) {
            const uint16_t* px = src.px(x, y);
            // Only every third pixel in each direction is counted. Shifting by 16 instead of 14
            // brings the weighted sum down to 14 bits, one of 16384 bins.
            ++h[size_t((w[0] * px[0] + w[1] * px[1] + w[2] * px[2]) >> 16)];
        }
    std::vector<double> cum(16384, 0);
    // Bins below 10 and above 16374 are left out, so near-black and near-white areas do not steer
    // the curve. The last sum is the divisor below, hence this reference needs at least one
    // sampled pixel inside the range.
    for (int k = 10; k <= 16374; ++k)
        cum[size_t(k)] = (k > 10 ? cum[size_t(k) - 1] : 0) + h[size_t(k)];
    const double s = p.p[0][0];
    // The strength is read before this copy's row 0 is overwritten with curve knots.
    MP_Params q = p;
    const double xs[6] = {0, 0.2, 0.4, 0.6, 0.8, 1}, pull[6] = {0, 0.35, 0.7, 0.7, 0.35, 0};
    for (int k = 0; k < 6; ++k) {
        // Each inner knot moves from the identity towards the share of pixels at or below it,
        // while the end knots stay. At strength 0.9 and x = 0.4 the pull is 0.63, so a share of
        // 0.6 gives 0.4 + 0.63 * 0.2 = 0.526.
        const double F = k > 0 && k < 5 ? cum[size_t(xs[k] * 16384)] / cum[16374] : xs[k];
        q.p[0][2 * k] = float(xs[k]);
        q.p[0][2 * k + 1] = float(xs[k] + pull[k] * s * (F - xs[k]));
    }
    q.p[0][11] = 1.0f;
    return perPixel<gradation>(q, src);
}

void basicTools(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    const double b = (p.p[0][0] - 0.5) * 2, k = p.p[1][0] * 2;
    double g = (1 - p.p[2][0]) * 1.99 + 0.005;
    // Exponents from 1 up are squared to widen the darkening side: a slider of 0.3 gives 1.398,
    // then about 1.954. The middle gives exactly 1.
    g = g >= 1 ? g * g : g;
    double c[3] = {in01(in[0]), in01(in[1]), in01(in[2])};
    const double w = maskAt(p.p[3], indexValue(lumOf(p, c)));
    for (int i = 0; i < 3; ++i) {
        const double x = c[i];
        // The mask weight scales the brightness shift and also blends the contrast result, and it
        // blends once more after the gamma. Contrast pivots on 0.5.
        const double y = ((x + b * w - 0.5) * k + 0.5) * w + x * (1 - w);
        // Clamped and cut to a 16-bit step before the power, as a table index would be.
        const double n = y < 0 ? 0 : (y > 1 ? 1 : std::floor(y * 65535) / 65535);
        out[i] = out16(x * (1 - w) + w * std::pow(n, g));
    }
}

Image16 softContrast(const MP_Params& p, const Image16& src) {
    // Strength runs from -4 to 4, with 0 at the middle slider.
    const double e = p.p[1][0] * 8 - 4;
    std::vector<short> layer;
    for (size_t i = 0; i < src.data.size(); i += 3) {
        // The 1-2-1 sum divided by 8 peaks at 32767 and so just fits a signed short. Negative
        // strengths blur the inverted brightness.
        const int v = (src.data[i] + 2 * src.data[i + 1] + src.data[i + 2]) >> 3;
        layer.push_back(short(e < 0 ? 32767 - v : v));
    }
    MP_Params blur;
    MP_ClearParams(&blur);
    // The reach is forced to an even number: a slider of 0.3 on a longer side of 100 gives 2 *
    // floor(3.75) = 6.
    blur.p[0][0] = 2.0f * std::floor(p.p[0][0] * 0.25f * float(std::max(src.width, src.height)) * 0.5f);
    blur.p[1][0] = 2.0f;
    MP_BlurSignedShortBuffer(src.width, src.height, layer.data(), layer.data(), 2, 2, &blur);
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const uint16_t* in = src.px(x, y);
            const double l = layer[size_t(y) * src.width + x] / 32767.0;
            const double u = (in01(in[0]) + 2 * in01(in[1]) + in01(in[2])) * 0.25;
            // An overlay of the pixel's own brightness with the blurred layer, darkening or
            // lightening on either side of 0.5.
            const double n = u < 0.5 ? 2 * u * l : 1 - 2 * (1 - u) * (1 - l);
            // The strength extrapolates beyond the overlay, so the factor can fall below 0 and is
            // held there. At strength 2.8 with both brightnesses 0.25, it would be about -0.41.
            const double f = std::max(0.0, n / (u + 0.001) * std::fabs(e) + 1 - std::fabs(e));
            const double w = maskAt(p.p[2], indexValue(u));
            for (int i = 0; i < 3; ++i)
                out.px(x, y)[i] = out16(in01(in[i]) * (1 - w) + std::min(1.0, f * in01(in[i])) * w);
        }
    return out;
}

// --- parameters -------------------------------------------------------------------------------------------

void manualParams(MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f; }
void automaticParams(MP_Params& p) { p.lummin = 0.12f, p.lummax = 0.81f; }
void percentParams(MP_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.4f, p.p[2][0] = 0.8f; }
void gradationParams(MP_Params& p) { setCurve(p.p[0], kBent); }
void equalizeParams(MP_Params& p) { p.p[0][0] = 0.9f; }
void basicParams(MP_Params& p) {
    p.p[0][0] = 0.6f, p.p[1][0] = 0.7f, p.p[2][0] = 0.3f;
    setCurve(p.p[3], kRising);
}
void softParams(MP_Params& p) {
    p.p[0][0] = 0.3f, p.p[1][0] = 0.85f;
    setCurve(p.p[2], kRising);
}
// Fills both the sliders and the luminance range, so one record serves the manual and the
// automatic kernel.
void bwParams(MP_Params& p) {
    manualParams(p);
    automaticParams(p);
}
// Turns the strength to -2.4, which takes the inverted layer; the 0.85 of the other set gives 2.8.
void softDarkParams(MP_Params& p) {
    softParams(p);
    p.p[1][0] = 0.2f;
}

class ColourCurvesTest : public testimg::CalcTest {};

TEST_F(ColourCurvesTest, KernelsFollowTheirFormulas) {
    const Case cases[] = {
        {"MP_calcPixelmanualbwpoint", manualParams, perPixel<manualbw>, 1},
        {"MP_calcPixelautomaticbwpoint", automaticParams, perPixel<automaticbw>, 1},
        {"MP_calcPixelpercentbwpoint", percentParams, percentbw, 2},
        {"MP_calcPixelGradationLagrange", gradationParams, perPixel<gradation>, 2},
        {"MP_calcPixelHistogramEqualize", equalizeParams, equalize, 2},
        {"MP_calcPixelBasicTools", basicParams, perPixel<basicTools>, 2},
        {"MP_calcPixelSoftContrast", softParams, softContrast, 2},
        {"MP_calcPixelSoftContrast", softDarkParams, softContrast, 2},
    };
    checkCases(cases, std::size(cases), testImage());
}

TEST_F(ColourCurvesTest, ManualPointsAtTheMiddleStretchTheMidTones) {
    MP_Params p = testimg::kernelParams();
    // Puts the points at 0.2495 and 0.7505, the values the samples below sit on.
    p.p[0][0] = 0.5f, p.p[1][0] = 0.5f;
    Image16 src(4, 1);
    const uint16_t in[4] = {16351, 32767, 49184, 49185}; // 0.2495, 0.5, 0.7505 and one unit above
    for (int x = 0; x < 4; ++x)
        std::fill(src.px(x, 0), src.px(x, 0) + 3, in[x]);
    const Image16 out = testimg::runKernel("MP_calcPixelmanualbwpoint", src, p);
    EXPECT_EQ(out.px(0, 0)[0], 0);
    EXPECT_NEAR(out.px(1, 0)[0], 32767, 2);
    EXPECT_GE(out.px(2, 0)[0], 65534); // single precision lands a unit short at the white point itself
    EXPECT_EQ(out.px(3, 0)[0], 65535);
}

TEST_F(ColourCurvesTest, MissingScratchLeavesTheTargetAndSaysSo) {
    expectMissingScratchFails({"MP_calcPixelmanualbwpoint", "MP_calcPixelautomaticbwpoint",
                               "MP_calcPixelGradationLagrange", "MP_calcPixelHistogramEqualize"},
                              bwParams);
}

TEST_F(ColourCurvesTest, EqualizingABlackOrWhiteImageKeepsIt) {
    // Every sample falls outside the counted bins: there is no distribution to follow and the image stays.
    MP_Params p = testimg::kernelParams();
    equalizeParams(p);
    // Black falls into bin 0 and white above bin 16374. The result is compared with the input
    // itself, because the reference would have no total to divide by.
    for (uint16_t v : {uint16_t(0), uint16_t(65535)}) {
        const Image16 flat = testimg::flatField(8, 6, v, v, v);
        MP_Params q = p;
        EXPECT_EQ(testimg::runKernel("MP_calcPixelHistogramEqualize", flat, q), flat) << v;
    }
    // at strength 0 the curve is the identity's knots; the outer knots moved to -0.01 and 1.01 bend it a
    // little, by well under 0.1 % in the mid-tones (near black they lift the gain more)
    p.p[0][0] = 0.0f;
    // The noise keeps to the mid-tones, away from the lifted gain near black; 64 units are just
    // under 0.1 % of full scale.
    const Image16 src = testimg::seededNoise(13, 9, 5, 20000, 50000);
    EXPECT_LE(testimg::maxAbsDiff(testimg::runKernel("MP_calcPixelHistogramEqualize", src, p), src), 64);
}

TEST_F(ColourCurvesTest, SoftContrastReadsItsSource) {
    // With two buffers the destination's old content must not matter.
    const Image16 src = testImage();
    MP_Params p = testimg::kernelParams();
    softParams(p);
    // The kernel is called directly below, so its record is completed for this picture size first.
    MP_completeKernelParams("MP_calcPixelSoftContrast", src.width, src.height, &p);
    // The two targets start with very different contents, so a kernel that read its destination
    // would give different results.
    Image16 a = testimg::flatField(src.width, src.height, 1, 2, 3);
    Image16 b = testimg::flatField(src.width, src.height, 60000, 50000, 40000);
    ASSERT_EQ(MP_calcPixelSoftContrast(src.width, src.height, src.data.data(), a.data.data(), 6, 6, &p), 0);
    ASSERT_EQ(MP_calcPixelSoftContrast(src.width, src.height, src.data.data(), b.data.data(), 6, 6, &p), 0);
    EXPECT_EQ(a, b);
    EXPECT_LE(testimg::maxAbsDiff(a, softContrast(p, src)), 2);
}

} // namespace
