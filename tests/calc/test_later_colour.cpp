// The later program's red-eye correction, per-channel black and white point, chromatic shift and picture
// shrinking against double-precision models of their formulas, in place, on 1 and 8 threads and through the
// production path; and the clipped luminance range.

#include "later_fixture.h"

#include "MP_buffers.h"
#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_luminance.h"
#include "MP_preview.h"
#include "MP_state.h"
#include "later_kernels.h"
#include "openclmanager.h"
#include "testimages.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using testimg::Image16;

namespace {

using LaterColourTest = testimg::LaterKernelTest;

// A colour ramp with noise; every fifth pixel of some rows gets a red that dominates green and blue.
Image16 testImage(int w, int h) {
    // Scaling to 4/5 leaves room for the noise, so most of the detail survives instead of being
    // cut off at 65535. The sum is formed in int because it would not fit 16 bits on the way.
    Image16 img = testimg::colourRamp(w, h);
    const Image16 noise = testimg::seededNoise(w, h, 2311, 0, 9000);
    for (size_t i = 0; i < img.data.size(); ++i)
        img.data[i] = uint16_t(std::min(65535, int(img.data[i]) * 4 / 5 + int(noise.data[i])));
    // These pixels have a red of at least 20000 over a green and blue mean of at most 5000, a
    // ratio of 4 or more. That lies well above the thresholds of 1.5 and 0 used by the red-eye
    // cases.
    for (int y = 1; y < h; y += 3)
        for (int x = y % 5; x < w; x += 5) {
            uint16_t* p = img.px(x, y);
            p[0] = uint16_t(20000 + 1500 * (x % 20));
            p[1] = uint16_t(3000 + 400 * (y % 9));
            p[2] = uint16_t(2000 + 300 * (x % 7));
        }
    img.px(0, 0)[1] = img.px(0, 0)[2] = 0; // a black mean under a red pixel
    return img;
}

double ch(uint16_t v) { return v / 65535.0; }

// 14-bit fixed-point bilinear model: the corners of the truncated position, neighbours clamped.
double bilinear14(const Image16& img, double x, double y, int c) {
    // The position is cut towards zero, not rounded down. For x = -0.5 the corner is 0 and fx is
    // -0.5, so the weights 1.5 and -0.5 extrapolate and can leave the 16-bit range; the callers
    // clamp for that reason. At the right and lower edge both neighbours are the same pixel.
    const int ix = int(x), iy = int(y);
    const int x0 = std::clamp(ix, 0, img.width - 1), y0 = std::clamp(iy, 0, img.height - 1);
    const int x1 = std::min(x0 + 1, img.width - 1), y1 = std::min(y0 + 1, img.height - 1);
    const double fx = x - ix, fy = y - iy;
    const double left = img.px(x0, y0)[c] * (1 - fy) + img.px(x0, y1)[c] * fy;
    const double right = img.px(x1, y0)[c] * (1 - fy) + img.px(x1, y1)[c] * fy;
    return left * (1 - fx) + right * fx;
}

uint16_t sampleInside(const Image16& img, double x, double y, int c) {
    if (int(x) < 0 || int(x) >= img.width || int(y) < 0 || int(y) >= img.height || x < -1.0 || y < -1.0)
        return 0;
    return uint16_t(std::clamp(bilinear14(img, x, y, c), 0.0, 65535.0));
}

// Red is pulled towards the mean of green and blue once it exceeds that mean by the factor t. At
// p[0][0] = 0.7, t is 1.5; the pixel (40000, 20000, 10000) has f = 2.67, so g = 0.875 and red
// falls to about 18125. Green and blue stay as they are.
Image16 redEyesModel(const Image16& src, const MP_Params& p) {
    Image16 out = src;
    const double t = (1.0 - p.p[0][0]) * 5.0;
    for (size_t i = 0; i < src.data.size(); i += 3) {
        const double r = src.data[i], m = (double(src.data[i + 1]) + src.data[i + 2]) / 2.0;
        // A black mean is replaced by 0.001, which makes the ratio huge: the red is then replaced
        // completely and becomes 0.
        const double f = r / (m > 0 ? m : 0.001);
        if (f > t) {
            const double g = std::min((f - t) * 0.75, 1.0);
            out.data[i] = uint16_t(r * (1 - g) + m * g);
        }
    }
    return out;
}

Image16 manualRgbModel(const Image16& src, const MP_Params& p) {
    Image16 out = src;
    for (size_t i = 0; i < src.data.size(); ++i) {
        const int c = int(i % 3);
        // Settings from 0 to 1 keep black at or below 0.499 and white at or above 0.501, so the
        // two cannot cross. For 0.2 and 0.9 they are 0.0998 and 0.9501, and a channel value of 0.5
        // is stretched to about 0.47.
        const double black = p.p[2 * c][0] * 0.499, white = p.p[2 * c + 1][0] * 0.499 + 0.501;
        const double d = (ch(src.data[i]) - black) / (white > black ? white - black : 1.0);
        out.data[i] = uint16_t(d < 0 ? 0 : (d > 1 ? 65535 : d * 65535.0));
    }
    return out;
}

// Each channel is sampled at its own scale a around the middle of the picture. The scale depends
// on the distance from the chosen centre p[4] and on the channel's dz, so different settings pull
// the colours apart.
Image16 chromaticModel(const Image16& src, const MP_Params& p) {
    Image16 out(src.width, src.height);
    const double w = src.width, h = src.height, s = std::min(w, h);
    const double v = std::pow(p.p[0][0] + 0.001, 0.125) * 8.0;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            // Dividing by the shorter side gives horizontal and vertical distances the same unit,
            // so the shift depends on a round distance even in an oblong picture.
            const double dx = (x / w - p.p[4][0]) * w / s, dy = (y / h - p.p[4][1]) * h / s;
            for (int c = 0; c < 3; ++c) {
                // For p[0][0] = 0.45, v is about 7.24. The settings 1.0, 0.3 and 0.0 then give dz
                // of about 3.03, 2.84 and 2.76. A larger dz brings a closer to 1 and moves that
                // channel less.
                const double dz = 10.0 + p.p[1 + c][0] * 0.25 / (v / 8.0) - v;
                const double a = dz / std::sqrt(dx * dx + dy * dy + dz * dz);
                out.px(x, y)[c] = sampleInside(src, (x - w / 2) * a + w / 2, (y - h / 2) * a + h / 2, c);
            }
        }
    return out;
}

Image16 addFrameModel(const Image16& src, const MP_Params& p) {
    Image16 out(src.width, src.height);
    // f is the step in the source for one pixel of the output: 0 gives 1.999, a picture of half
    // size, and 1 gives 0.9995, nearly the original size. The fixed point is the centre given in
    // p[1].
    const double f = 0.9995 / (p.p[0][0] * 0.5 + 0.5);
    const double cx = p.p[1][0] * src.width, cy = p.p[1][1] * src.height;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const double sx = (x - cx) * f + cx, sy = (y - cy) * f + cy;
            // Pixels that map outside the source are left at the black the new image starts with,
            // which forms the frame. Here negative positions are refused before they are cut to
            // integers.
            if (sx < 0 || sx >= src.width || sy < 0 || sy >= src.height)
                continue;
            for (int c = 0; c < 3; ++c)
                out.px(x, y)[c] = uint16_t(std::clamp(bilinear14(src, sx, sy, c), 0.0, 65535.0));
        }
    return out;
}

// The clipped range measured with each bound checked on its own side; false when nothing qualifies.
bool clippedRange(const Image16& img, double a, double* lo, double* hi) {
    // The default parameters are fetched for their luminance weights alone, which are cut to 14
    // bits.
    MP_Params w = testimg::kernelParams();
    const double lr = int(w.lumr * 16384.0f), lg = int(w.lumg * 16384.0f), lb = int(w.lumb * 16384.0f);
    double mn = 1e30, mx = -1;
    for (size_t i = 0; i < img.data.size(); i += 3) {
        const double t =
            (lr * img.data[i] + lg * img.data[i + 1] + lb * img.data[i + 2]) / (65535.0 * 16384.0);
        // The two bounds are tested separately, so one pixel can set the minimum without
        // qualifying for the maximum. In a white picture the minimum becomes 1 while the maximum
        // keeps its start value of -1, and the function returns false. Both outputs are written
        // even then, so callers must look at the result before using them.
        if (t >= a && t < mn)
            mn = t;
        if (t <= 1 - a && t > mx)
            mx = t;
    }
    *lo = mn, *hi = mx;
    return mn <= mx;
}

// Black and white point are the averages of clipped ranges measured on several shrunken copies of
// the picture. The full-size picture is then stretched between them.
Image16 weighedBwModel(const Image16& src, const MP_Params& p) {
    const double a = p.p[0][0] * 0.2 + 0.0001;
    double sumLo = 0, sumHi = 0;
    int n = 0;
    float f = 0.2f;
    for (int i = 0; i < 10; ++i, f *= 0.7f) {
        const int sw = int(float(src.width) * f), sh = int(float(src.height) * f);
        // Copies that get too small are left out. A 41 × 27 picture is measured at 8 × 5, 5 × 3
        // and 4 × 2; at the next factor, 0.0686, the height is 1.85 and fails the test.
        if (!(f >= 0.01f && float(src.width) * f >= 2.0f && float(src.height) * f > 2.0f))
            continue;
        Image16 small(sw, sh);
        // Each copy is made from the full picture and not from the previous copy, so losses from
        // resampling do not add up.
        MP_UI_zoomPreviewPicture(float(sw), float(sh), float(sw), float(src.width), float(src.height), 0, 0,
                                 float(src.width), float(src.height), src.data.data(), small.data.data());
        double lo, hi;
        // Copies without a valid range are not counted, which keeps the start values 1e30 and -1
        // out of the averages.
        if (clippedRange(small, a, &lo, &hi))
            sumLo += lo, sumHi += hi, ++n;
    }
    // When no copy could be measured, the range from 0 to 1 leaves the picture as it is.
    const double black = n ? sumLo / n : 0.0, white = n ? sumHi / n : 1.0;
    Image16 out(src.width, src.height);
    for (size_t i = 0; i < src.data.size(); ++i) {
        const double d = (ch(src.data[i]) - black) / (white > black ? white - black : 1.0);
        out.data[i] = uint16_t(d < 0 ? 0 : (d > 1 ? 65535 : d * 65535.0));
    }
    return out;
}

// The polarising filter's chain, run kernel by kernel through the CPU entry point.
Image16 polfilterModel(const Image16& src, const MP_Params& p) {
    // The three settings are read before q is changed. One parameter block, q, serves all the
    // kernels: a run sees what earlier steps left in it, so the assignments and runs below must
    // keep their order.
    const float D = p.p[0][0], L = p.p[1][0], C = p.p[2][0];
    const float mask[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
    Image16 img = src;
    MP_Params q = p;
    auto run = [&](const char* kernel) {
        // The output starts as a copy of the input, so a kernel that the dispatcher skips passes
        // the picture on unchanged.
        Image16 out = img;
        MP_executeKernelOnCPU(kernel, img.width, img.height, img.data.data(), out.data.data(), 6, 6, &q, -1,
                              0, 1);
        img = out;
    };
    q.p[0][0] = 1.0f, q.p[1][0] = D * 0.75f + 0.25f;
    // This curve stays in p[2] for the soft contrast as well; the light and shadow step then
    // overwrites its first value with L.
    std::copy(mask, mask + 12, q.p[2]);
    run("MP_calcPixelLocalContrast");
    q.p[0][0] = 1.0f, q.p[1][0] = 0.5f - D * 0.15f;
    run("MP_calcPixelSoftContrast");
    q.p[0][0] = 1.0f, q.p[1][0] = 0.0f, q.p[2][0] = L, q.p[3][0] = 0.5f;
    run("MP_calcPixelLightShadow");
    q.p[0][0] = C, q.p[1][0] = 0.5f;
    run("MP_calcPixelColorLightShadow");
    // L darkens the inner points of the curve and leaves both ends fixed. For L = 0.9, k is 0.64:
    // the point at 0.2 drops to 0.128 and the one at 0.8 to 0.512.
    const float k = 1.0f - L * 0.4f;
    const float curve[12] = {0.0f, 0.0f,     0.2f, 0.2f * k, 0.4f, 0.4f * k,
                             0.6f, 0.6f * k, 0.8f, 0.8f * k, 1.0f, 1.0f};
    std::copy(curve, curve + 12, q.p[0]);
    run("MP_calcPixelGradationLagrange");
    // The range is measured on the picture as the gradation left it and handed on in q. Measured
    // earlier, it would not fit the picture that the last kernel receives.
    MP_UI_GetMinMaxLuminance(img.data.data(), float(img.width), float(img.height), &q.lummin, &q.lummax);
    run("MP_calcPixelautomaticbwpoint");
    return img;
}

// The two red-eye rows must stay first, because the test for missing scratch memory removes the
// first two entries by position.
std::vector<testimg::KernelCase> cases() {
    return {
        {"MP_calcPixelRedEyes", [](MP_Params& p) { p.p[0][0] = 0.7f; }, redEyesModel, 1},
        {"MP_calcPixelRedEyes", [](MP_Params& p) { p.p[0][0] = 1.0f; }, redEyesModel, 1},
        {"MP_calcPixelManualRGBpoint",
         [](MP_Params& p) {
             const float v[6] = {0.2f, 0.9f, 0.05f, 0.6f, 0.4f, 1.0f};
             for (int k = 0; k < 6; ++k)
                 p.p[k][0] = v[k];
         },
         manualRgbModel, 1},
        {"MP_calcPixelChromaticMove",
         [](MP_Params& p) {
             p.p[0][0] = 0.45f, p.p[1][0] = 1.0f, p.p[2][0] = 0.3f, p.p[3][0] = 0.0f;
             p.p[4][0] = 0.35f, p.p[4][1] = 0.6f;
         },
         chromaticModel, 6},
        {"MP_calcPixelAddFrame",
         [](MP_Params& p) {
             p.p[0][0] = 0.2f;
             p.p[1][0] = 0.4f, p.p[1][1] = 0.65f;
         },
         addFrameModel, 6},
        {"MP_calcPixelWeighedBW", [](MP_Params& p) { p.p[0][0] = 0.35f; }, weighedBwModel, 2},
        {"MP_calcPixelPolfilter", [](MP_Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.9f, p.p[2][0] = 0.4f; },
         polfilterModel, 0},
    };
}

TEST_F(LaterColourTest, KernelsFollowTheirFormulas) {
    const Image16 src = testImage(41, 27);
    testimg::expectModels(cases(), src, 0);
}

TEST_F(LaterColourTest, InPlaceThreadCountsAndProductionPathAgree) {
    const Image16 src = testImage(53, 150);
    testimg::expectSameEverywhere(cases(), src);
}

TEST_F(LaterColourTest, RedEyesThresholdAndFullReplacement) {
    Image16 src = testimg::flatField(3, 1, 40000, 20000, 10000); // f = 40000 / 15000 = 2.67
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 1.0f; // t = 0: full replacement from f >= 4/3 on
    // The excess of 2.67 times 0.75 is capped at 1, so red becomes exactly the mean of 20000 and
    // 10000.
    EXPECT_EQ(testimg::runKernel("MP_calcPixelRedEyes", src, p).px(1, 0)[0], 15000);
    p.p[0][0] = 0.0f; // t = 5: nothing dominates that much, and the dispatcher skips the kernel anyway
    Image16 out = testimg::runKernel("MP_calcPixelRedEyes", src, p);
    EXPECT_EQ(out.px(1, 0)[0], 0); // skipped: the destination is not written
}

TEST_F(LaterColourTest, ManualRgbDefaultsAreTheIdentityAndTheBluePointsStay) {
    const Image16 src = testImage(17, 9);
    MP_Params p = testimg::kernelParams();
    // Even rows are the black points and odd rows the white points; 0 and 1 give the full range,
    // since 0.499 + 0.501 = 1.
    for (int k = 0; k < 6; ++k)
        p.p[k][0] = k % 2 ? 1.0f : 0.0f;
    EXPECT_EQ(testimg::runKernel("MP_calcPixelManualRGBpoint", src, p), src);
    p.p[4][0] = 0.5f, p.p[5][0] = 0.6f;
    MP_Params direct = p;
    Image16 out(src.width, src.height);
    // The launcher is called directly because the test reads what it writes back into its
    // parameters. The range left there is blue's, the last channel: 0.5 * 0.499 = 0.2495 and 0.6 *
    // 0.499 + 0.501 = 0.8004.
    ASSERT_EQ(
        MP_calcPixelManualRGBpoint(src.width, src.height, src.data.data(), out.data.data(), 6, 6, &direct),
        0);
    EXPECT_NEAR(direct.lummin, 0.2495f, 1e-6);
    EXPECT_NEAR(direct.lummax, 0.8004f, 1e-6);
}

TEST_F(LaterColourTest, ChromaticMoveKeepsTheChosenCentreAndEqualShiftsZoomTogether) {
    const Image16 src = testImage(40, 40);
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 0.5f, p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.7f;
    p.p[4][0] = 0.5f, p.p[4][1] = 0.5f;
    const Image16 out = testimg::runKernel("MP_calcPixelChromaticMove", src, p);
    // Pixel (20, 20) is the chosen centre of a 40 × 40 picture: its distance is 0, the scale is 1,
    // and it samples itself, so equality can be exact.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out.px(20, 20)[c], src.px(20, 20)[c]);
    // equal shifts: the channels sample one position, so a grey picture stays grey
    const Image16 grey = testimg::greyRampX(40, 40);
    const Image16 g = testimg::runKernel("MP_calcPixelChromaticMove", grey, p);
    for (int y = 0; y < 40; y += 7)
        for (int x = 0; x < 40; x += 3)
            EXPECT_TRUE(g.px(x, y)[0] == g.px(x, y)[1] && g.px(x, y)[1] == g.px(x, y)[2]);
}

TEST_F(LaterColourTest, AddFrameHalvesThePictureInsideABlackFrame) {
    const Image16 src = testimg::flatField(40, 20, 30000, 40000, 50000);
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 0.0f; // zoom 0.5
    p.p[1][0] = 0.5f, p.p[1][1] = 0.5f;
    const Image16 out = testimg::runKernel("MP_calcPixelAddFrame", src, p);
    // The step is 1.999 around (20, 10). Column 11 samples x = 2.0 and row 6 samples y = 2.0, both
    // inside. Column 9 and row 4 land near -2 and stay black.
    EXPECT_EQ(out.px(20, 10)[1], 40000);
    EXPECT_EQ(out.px(11, 6)[2], 50000);
    EXPECT_EQ(out.px(9, 10)[0], 0);
    EXPECT_EQ(out.px(20, 4)[0], 0);
    EXPECT_EQ(out.px(0, 0)[2], 0);
}

TEST_F(LaterColourTest, MissingScratchReturnsMinusOneAndLeavesTheTarget) {
    std::vector<testimg::KernelCase> withScratch = cases();
    withScratch.erase(withScratch.begin(), withScratch.begin() + 2); // the red-eye correction needs none
    MP_ClearBuffer();
    ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr); // every later request fails up to that size
    testimg::expectFailureLeavesTarget(withScratch, testImage(30, 20));
    MP_ClearBuffer();
}

TEST_F(LaterColourTest, ClippedLuminanceRange) {
    Image16 img(4, 1);
    const uint16_t levels[4] = {0, 13107, 52428, 65535}; // 0, 0.2, 0.8, 1
    for (int x = 0; x < 4; ++x)
        img.px(x, 0)[0] = img.px(x, 0)[1] = img.px(x, 0)[2] = levels[x];
    float lo = -1, hi = -1;
    MP_UI_GetMinMaxLuminanceClipped(0.0f, 4, 1, img.data.data(), &lo, &hi);
    EXPECT_NEAR(lo, 0.0f, 1e-3);
    EXPECT_NEAR(hi, 1.0f, 2e-3);
    // With 0.1 cut from each end the levels 0 and 1 drop out, leaving 0.2 and 0.8 as the extremes.
    MP_UI_GetMinMaxLuminanceClipped(0.1f, 4, 1, img.data.data(), &lo, &hi);
    EXPECT_NEAR(lo, 0.2f, 2e-3);
    EXPECT_NEAR(hi, 0.8f, 2e-3);
    MP_UI_GetMinMaxLuminanceClipped(0.1f, 4, 1, img.data.data(), nullptr, &hi); // either output may be absent
    // each bound is checked on its own side: no pixel at or above the lower bound leaves the minimum at
    // about 2, none at or below the upper bound leaves the maximum at 0
    const Image16 black = testimg::flatField(3, 2, 0, 0, 0);
    MP_UI_GetMinMaxLuminanceClipped(0.1f, 3, 2, black.data.data(), &lo, &hi);
    EXPECT_NEAR(lo, 2.0f, 0.01f);
    EXPECT_EQ(hi, 0.0f);
    const Image16 white = testimg::flatField(3, 2, 65535, 65535, 65535);
    MP_UI_GetMinMaxLuminanceClipped(0.1f, 3, 2, white.data.data(), &lo, &hi);
    EXPECT_NEAR(lo, 1.0f, 2e-3);
    EXPECT_EQ(hi, 0.0f);
}

TEST_F(LaterColourTest, WeighedBwWithoutAMeasurableStepKeepsThePicture) {
    const Image16 src = testImage(9, 9); // 9 × 0.2 < 2: no scale step measures
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 0.5f;
    Image16 out(9, 9);
    // Called directly so that the measured range can be read from p afterwards; 0 and 1 are the
    // fallback.
    ASSERT_EQ(MP_calcPixelWeighedBW(9, 9, src.data.data(), out.data.data(), 6, 6, &p), 0);
    EXPECT_EQ(p.lummin, 0.0f);
    EXPECT_EQ(p.lummax, 1.0f);
    EXPECT_TRUE(out == src);
    // a picture whose every pixel lies outside the clipped range measures nothing either, instead of
    // stretching with the empty range's sentinels
    const Image16 white = testimg::flatField(60, 50, 65535, 65535, 65535);
    // This picture is large enough for several copies, the first being 12 × 10, so the fallback is
    // reached through the invalid ranges and not through the size limit.
    Image16 whiteOut(60, 50);
    ASSERT_EQ(MP_calcPixelWeighedBW(60, 50, white.data.data(), whiteOut.data.data(), 6, 6, &p), 0);
    EXPECT_TRUE(whiteOut == white);
}
} // namespace
