// The later program's glow and relief operators against double-precision models of their formulas (the
// running-sum blur they share is the core's own, tested on its own, and is called by the models too), in
// place, on 1 and 8 threads and through the production path, with their edge cases.

#include "later_fixture.h"

#include "MP_buffers.h"
#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_merge.h"
#include "MP_samplers.h"
#include "MP_state.h"
#include "openclmanager.h"
#include "testimages.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using testimg::Image16;

namespace {

using LaterGlowTest = testimg::LaterKernelTest;

Image16 testImage(int w, int h) {
    Image16 img = testimg::colourRamp(w, h);
    const Image16 noise = testimg::seededNoise(w, h, 4711, 0, 8000);
    for (size_t i = 0; i < img.data.size(); ++i)
        img.data[i] = uint16_t(std::min(65535, int(img.data[i]) * 4 / 5 + int(noise.data[i])));
    // The patch is close in direction to the neon colour set below, so the match map has a strong
    // area as well as weak ones.
    for (int y = h / 3; y < h / 2; ++y) // a reddish patch for the neon colour
        for (int x = w / 4; x < w / 2; ++x) {
            uint16_t* p = img.px(x, y);
            p[0] = 52000, p[1] = uint16_t(9000 + 50 * x), p[2] = 9000;
        }
    return img;
}

double unit(uint16_t v) { return v / 65535.0; }
// Clamping comes before the conversion, since a value outside 16 bits could not be converted; the
// fraction is cut off, not rounded.
uint16_t stored(double v) { return uint16_t(std::clamp(v, 0.0, 1.0) * 65535.0); }

// Blurs the map in place with the program's own running-sum blur, so source and target are the
// same buffer. The parameter block is cleared first, so the blur finds no undefined values beside
// the radius and the 2 set here.
void blurModel(int w, int h, std::vector<int16_t>& map, double radius, bool wrap) {
    MP_Params b;
    std::memset(&b, 0, sizeof(b));
    b.p[0][0] = float(radius);
    b.p[1][0] = 2.0f;
    if (wrap)
        MP_BlurSignedShortBufferNoClip(w, h, map.data(), map.data(), 2, 2, &b);
    else
        MP_BlurSignedShortBuffer(w, h, map.data(), map.data(), 2, 2, &b);
}

// Finds how closely each pixel's hue matches the neon colour, blurs that match into a glow,
// darkens the picture and adds the glow in the neon colour.
Image16 neonModel(const Image16& src, const MP_Params& p) {
    const int w = src.width, h = src.height;
    const double S = p.p[0][0], W = p.p[1][0], K = p.p[2][0];
    // The added 0.001 keeps the length above zero, so black can be normalised too. Comparing unit
    // vectors makes the match depend on hue and not on brightness.
    double n[3] = {p.p[3][2] + 0.001, p.p[3][3] + 0.001, p.p[3][4] + 0.001};
    const double nl = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (double& v : n)
        v /= nl;
    std::vector<int16_t> match(size_t(w) * h);
    for (size_t i = 0; i < match.size(); ++i) {
        const uint16_t* px = src.data.data() + i * 3;
        const double c[3] = {unit(px[0]) + 0.001, unit(px[1]) + 0.001, unit(px[2]) + 0.001};
        const double l = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        double d = 0;
        for (int k = 0; k < 3; ++k)
            d = std::max(d, std::fabs(n[k] - c[k] / l));
        // A largest channel difference of 0.6 or more gives no match. The fourth power narrows the
        // rest: a difference of 0.15 gives a = 0.75 and a match of about 0.32.
        const double a = std::max(0.0, 1.0 - d - 0.4) / 0.6;
        match[i] = int16_t(std::min(std::pow(a, 4), 1.0) * 32767.0);
    }
    // The radius grows with the longer side but never falls below 2. At W = 0.3, a side of 45
    // would give 0.19 and is raised to 2, while a side of 140 gives about 2.7.
    blurModel(w, h, match, std::max(std::max(w, h) * (W * 0.1 + 0.025) * 0.48 - 1.0, 2.0), false);
    Image16 out(w, h);
    for (size_t i = 0; i < match.size(); ++i) {
        const double g = match[i] / 32767.0 * S * 5.0;
        for (int c = 0; c < 3; ++c) {
            // The exponent is at least 1, so this step can only darken: K = 0.35 gives 2.225 and
            // takes 0.5 to about 0.21. The glow is added afterwards and is not darkened with it.
            const double v = std::pow(unit(src.data[i * 3 + c]), K * K * 10.0 + 1.0);
            out.data[i * 3 + c] = stored(std::min(v + g * p.p[3][2 + c], 1.0));
        }
    }
    return out;
}

// Blurs each channel separately, lays the blurred plane over the original as an overlay, and mixes
// the result in by a curve over the pixel's brightness.
Image16 softRgbModel(const Image16& src, const MP_Params& p) {
    const int w = src.width, h = src.height;
    const double G = p.p[1][0];
    const float* k = p.p[2];
    std::vector<int16_t> planes[3];
    for (int c = 0; c < 3; ++c) {
        planes[c].resize(size_t(w) * h);
        for (size_t i = 0; i < planes[c].size(); ++i) {
            // Halving brings 65535 down to 32767, the largest value of the signed 16-bit map. A
            // negative setting stores an inverted plane instead, running from 32767 for black to
            // 16384 for white.
            const int v = src.data[i * 3 + c] >> 1;
            planes[c][i] = int16_t(2 * G < 0 ? 32767 - v / 2 : v);
        }
        // The radius is rounded down to an even number: with p[0][0] = 0.4, a longer side of 140
        // gives int(1.05) * 2 = 2.
        blurModel(w, h, planes[c], int(std::max(w, h) * (p.p[0][0] * 0.025 + 0.005) * 0.5) * 2, false);
    }
    const double g = std::fabs(2 * G);
    Image16 out(w, h);
    for (size_t i = 0; i < planes[0].size(); ++i) {
        double a[3], e[3];
        for (int c = 0; c < 3; ++c) {
            a[c] = unit(src.data[i * 3 + c]);
            const double b = planes[c][i] / 32767.0;
            // The overlay darkens or lightens by the blurred value b: for b = 0.6, a value of 0.25
            // goes to 0.3 and 0.75 goes to 0.8. The next line applies it as a gain of strength g,
            // where the 0.001 avoids dividing by zero; with g = 1.4, the 0.25 ends at about 0.318.
            const double o = a[c] < 0.5 ? 2 * a[c] * b : 1 - 2 * (1 - a[c]) * (1 - b);
            e[c] = std::min(std::max(o / (a[c] + 0.001) * g + 1 - g, 0.0) * a[c], 1.0);
        }
        const double mean = (a[0] + a[1] + a[2]) * 0.3333;
        // The curve is stored as pairs of x and y, while the spline takes the six x values first
        // and then the six y values. The mean is cut to 16-bit steps before the lookup. A result
        // of 0 keeps the original, 1 takes the full effect.
        const double m = MP_cubicSpline(1, float(int(mean * 65535.0) / 65535.0), k[0], k[2], k[4], k[6], k[8],
                                        k[10], k[1], k[3], k[5], k[7], k[9], k[11]);
        for (int c = 0; c < 3; ++c)
            out.data[i * 3 + c] = stored((1 - m) * a[c] + m * e[c]);
    }
    return out;
}

double lumOf(const MP_Params& p, const double* c) { return c[0] * p.lumr + c[1] * p.lumg + c[2] * p.lumb; }

Image16 reliefModel(const Image16& src, const MP_Params& given) {
    MP_Params p = given;
    const int w = src.width, h = src.height;
    // Works on a copy, which has to be completed before the radius and the row spans in p.lx are
    // read from it.
    MP_completeKernelParams("MP_calcPixelSoftRelief", w, h, &p);
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    std::vector<int16_t> lum(size_t(w) * h);
    const int wr = int(p.lumr * 16384), wg = int(p.lumg * 16384), wb = int(p.lumb * 16384);
    // The weights carry 14 bits, and the shift takes one more, so white lands at the top of the
    // signed 16-bit range. Dividing by 32768 further down restores the scale from 0 to 1.
    for (size_t i = 0; i < lum.size(); ++i)
        lum[i] = int16_t((wb * src.data[i * 3 + 2] + wr * src.data[i * 3] + wg * src.data[i * 3 + 1]) >> 15);
    blurModel(w, h, lum, int(std::max(w, h) * (p.p[2][0] * 0.05 + 0.001) * 0.5) * 2, true);
    // The radius is at least 1, so there is always a neighbourhood. With p[0][0] = 0.06 and both
    // factors at 1, R is 3.
    const int R = std::max(int(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier), 1);
    // Weights change sign across the centre and shrink with distance: for R = 3, an offset of 1
    // weighs 1.5, an offset of -1 weighs -1.5 and one of 3 weighs 0.75. The sums therefore measure
    // a slope.
    auto ws = [R](int k) { return k == 0 ? 0.0 : (k > 0 ? 1.0 : -1.0) * R / (std::abs(k) + 1.0); };
    const double s = p.p[1][0] * 1.5 + 0.001;
    const double L[3] = {(p.p[4][0] - 0.5) * 0.95, (p.p[4][1] - 0.5) * 0.95, 0.1};
    const double Z = std::sqrt(L[0] * L[0] + L[1] * L[1] + L[2] * L[2]);
    const double t = p.p[3][0];
    Image16 out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double col[3] = {unit(src.px(x, y)[0]), unit(src.px(x, y)[1]), unit(src.px(x, y)[2])};
            const double A = lumOf(p, col);
            double gx = 0, gy = 0, N = 0, M = 0;
            // Rows are always cut at the picture's edges. Columns are cut too, unless panorama
            // mode lets them run round to the other side.
            for (int ky = std::max(-R, -y); ky <= std::min(R, h - 1 - y); ++ky) {
                const int l = std::min(int(p.lx[500 + ky]), 500);
                const int k1 = wrap ? -l : std::max(-l, -x), k2 = wrap ? l : std::min(l, w - 1 - x);
                for (int kx = k1; kx <= k2; ++kx) {
                    // Adding w before the second remainder turns negative columns into valid ones:
                    // in a width of 45, column -2 becomes 43.
                    const int xx = ((x + kx) % w + w) % w;
                    const double d = A - lum[size_t(y + ky) * w + xx] / 32768.0;
                    gx += d * ws(kx);
                    gy += d * ws(ky);
                    N += std::fabs(ws(kx));
                }
                // Equals adding the row's weight once for each of its pixels, in the way N is
                // gathered above.
                M += std::max(0, k2 - k1 + 1) * std::fabs(ws(ky));
            }
            // Dividing by the summed weights makes the slope independent of how much of the window
            // was cut off; a sum of zero leaves the slope at 0.
            if (N > 0)
                gx = gx * 40 / N;
            if (M > 0)
                gy = gy * 40 / M;
            // The cosine between the surface normal (gx, gy, 1) and the light L. On even ground
            // the light set in reliefSet gives 0.1 / 0.357 = 0.28.
            const double c = (gy * L[1] + gx * L[0] + L[2]) / (std::sqrt(gx * gx + gy * gy + 1) * Z);
            // The sign is dropped, so slopes turned away from the light brighten as well. With s =
            // 1.201, the 0.28 of even ground becomes a factor of about 0.35.
            const double F =
                std::pow(std::min(std::abs(int(c * 65535.0)), 65535) / 65535.0, s) * (s * 0.5 + 1);
            const double E[3] = {F * col[0], F * col[1], F * col[2]};
            double toned[3] = {E[0], E[1], E[2]};
            // Each pass pushes the colour towards the tone in p[5], scales it back to the
            // luminance it had, and mixes with the untoned E by t. The second pass starts from the
            // first one's result but still mixes with E. At t = 0 the outcome is E itself.
            for (int pass = 0; pass < 2; ++pass) {
                double n[3] = {toned[0] + p.p[5][2], toned[1] + p.p[5][3], toned[2] + p.p[5][4]};
                const double nl = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
                for (double& v : n)
                    v = nl > 0 ? v / nl : 0.57735;
                const double k = lumOf(p, toned) / (lumOf(p, n) + 0.001) * t;
                for (int ch = 0; ch < 3; ++ch)
                    toned[ch] = k * n[ch] + (1 - t) * E[ch];
            }
            for (int ch = 0; ch < 3; ++ch)
                out.px(x, y)[ch] = stored(toned[ch]);
        }
    return out;
}

const float kMask[12] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.7f, 0.6f, 0.9f, 0.8f, 1.0f, 1.0f, 1.0f};

void neonSet(MP_Params& p) {
    p.p[0][0] = 0.6f, p.p[1][0] = 0.3f, p.p[2][0] = 0.35f;
    p.p[3][2] = 1.0f, p.p[3][3] = 0.25f, p.p[3][4] = 0.2f;
}
void softRgbSet(MP_Params& p) {
    p.p[0][0] = 0.4f, p.p[1][0] = 0.7f;
    std::copy(kMask, kMask + 12, p.p[2]);
}
void reliefSet(MP_Params& p) {
    p.p[0][0] = 0.06f, p.p[1][0] = 0.8f, p.p[2][0] = 0.3f, p.p[3][0] = 0.45f;
    p.p[4][0] = 0.2f, p.p[4][1] = 0.7f;
    p.p[5][2] = 0.47f, p.p[5][3] = 0.33f, p.p[5][4] = 0.16f;
}

// The soft contrast runs a second time with a negative strength, which takes the branch with the
// inverted plane and gives g = 0.8.
std::vector<testimg::KernelCase> cases() {
    return {
        {"MP_calcPixelNeonLight", neonSet, neonModel, 2, 0},
        {"MP_calcPixelSoftRGBContrast", softRgbSet, softRgbModel, 2, 0},
        {"MP_calcPixelSoftRGBContrast", [](MP_Params& p) { softRgbSet(p), p.p[1][0] = -0.4f; }, softRgbModel,
         2, 0},
        {"MP_calcPixelSoftRelief", reliefSet, reliefModel, 8, 0},
        {"MP_calcPixelSoftRelief", reliefSet, reliefModel, 8, 1},
    };
}

TEST_F(LaterGlowTest, KernelsFollowTheirFormulas) {
    const Image16 src = testImage(45, 31);
    testimg::expectModels(cases(), src, 500);
}

TEST_F(LaterGlowTest, InPlaceThreadCountsAndProductionPathAgree) {
    const Image16 src = testImage(37, 140);
    testimg::expectSameEverywhere(cases(), src);
}

TEST_F(LaterGlowTest, EdgeCases) {
    const Image16 src = testImage(24, 18);
    // NeonLight at strength 0 only darkens: c -> (c / 65535)^(1 + 10 K^2)
    MP_Params p = testimg::kernelParams();
    neonSet(p);
    p.p[0][0] = 0.0f;
    const Image16 dark = testimg::runKernel("MP_calcPixelNeonLight", src, p);
    // A stride of 7 is no multiple of 3, so the samples pass through all three channels.
    for (size_t i = 0; i < src.data.size(); i += 7)
        EXPECT_NEAR(dark.data[i], std::pow(unit(src.data[i]), 1 + 10 * 0.35 * 0.35) * 65535.0, 1.0);
    // a mask curve at 0 everywhere leaves the picture as it is
    softRgbSet(p);
    // The odd entries are the heights of the curve; with all of them at 0, the share of the effect
    // is 0.
    for (int i = 1; i < 12; i += 2)
        p.p[2][i] = 0.0f;
    EXPECT_TRUE(testimg::runKernel("MP_calcPixelSoftRGBContrast", src, p) == src);
    // a uniform picture lit from the centre: c = 1, F = s / 2 + 1, and without toning E = F × colour
    const Image16 flat = testimg::flatField(20, 12, 20000, 30000, 10000);
    reliefSet(p);
    p.p[3][0] = 0.0f, p.p[4][0] = 0.5f, p.p[4][1] = 0.5f;
    // F is 1.6005, which takes the three channels to about 32010, 48015 and 16005, all below the
    // upper limit. Two of the pixels checked are corners, where the window is cut off and the
    // slope must still be 0.
    const double F = (0.8 * 1.5 + 0.001) * 0.5 + 1.0;
    const Image16 lit = testimg::runKernel("MP_calcPixelSoftRelief", flat, p);
    EXPECT_NEAR(lit.px(7, 5)[0], 20000 * F, 2.0);
    EXPECT_NEAR(lit.px(0, 11)[1], 30000 * F, 2.0);
    EXPECT_NEAR(lit.px(19, 0)[2], 10000 * F, 2.0);
}

TEST_F(LaterGlowTest, MissingMemoryReturnsMinusOneAndLeavesTheTarget) {
    const Image16 src = testImage(30, 20);
    for (const char* kernel : {"MP_calcPixelNeonLight", "MP_calcPixelSoftRelief"}) {
        SCOPED_TRACE(kernel);
        MP_ClearBuffer();
        ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr);
        // The target holds known values, so a single pixel written before the failure would show
        // up.
        Image16 out = testimg::flatField(30, 20, 7, 8, 9);
        MP_Params p = testimg::kernelParams();
        reliefSet(p);
        // The launcher is called directly, without the dispatcher, so the test has to complete the
        // parameters itself.
        MP_completeKernelParams(kernel, 30, 20, &p);
        EXPECT_EQ(MP_FindKernel(kernel)->launcher(30, 20, src.data.data(), out.data.data(), 6, 6, &p), -1);
        EXPECT_TRUE(out == testimg::flatField(30, 20, 7, 8, 9));
        MP_ClearBuffer();
    }
}

} // namespace
