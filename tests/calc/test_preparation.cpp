/*
 * Checks the colour kernels and the weight-map blur against reference calculations written out
 * here. A typical test fills an MP_Params, runs a kernel over seeded noise through
 * testimg::runKernel, and compares the returned image with a formula through expectPerChannel, or
 * with a whole reference image through maxAbsDiff. The same passes then run in place, with one and
 * with eight threads, on one-pixel images, without scratch memory and with null buffers. Panorama
 * mode, the thread count and the scratch buffer are global to the library, so a test that depends
 * on one sets it first, and the panorama tests switch the mode off again at their end.
 */
#include "calc_fixture.h"
#include "kernel_fixture.h"

#include "MP_buffers.h"
#include "MP_colorspaces.h"
#include "MP_kernels.h"
#include "MP_luminance.h"
#include "MP_scratchpool.h"
#include "MP_state.h"
#include "testimages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using testimg::CalcTest;
using testimg::Image16;

namespace {

using Matrix = std::array<float, 9>;

const Matrix kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
// Matrices are stored row by row: output k is m[3k], m[3k+1] and m[3k+2] times the three inputs.
const Matrix kSrgbToXyz = {0.4124564f, 0.3575761f, 0.1804375f, 0.2126729f, 0.7151522f,
                           0.0721750f, 0.0193339f, 0.1191920f, 0.9503041f};
// Inverse of kSrgbToXyz up to rounding; the tests that expect an image back after both matrices
// rely on that pairing.
const Matrix kXyzToSrgb = {3.2404542f, -1.5371385f, -0.4985314f, -0.9692660f, 1.8760108f,
                           0.0415560f, 0.0556434f,  -0.2040259f, 1.0572252f};
const Matrix kXyzToAdobe = {2.0413690f, -0.5649464f, -0.3446944f, -0.9692660f, 1.8760108f,
                            0.0415560f, 0.0134474f,  -0.1183897f, 1.0154096f};

// m1 goes to slot 3 and is applied first, m2 to slot 4 and is applied to m1's result. The other
// slots are left alone, so the call can come before or after the remaining parameters are set.
void setMatrices(MP_Params& p, const Matrix& m1, const Matrix& m2) {
    for (int i = 0; i < 9; ++i) {
        p.p[3][i] = m1[i];
        p.p[4][i] = m2[i];
    }
}

// Applies f(channel value, pixel) to every channel and compares with the kernel's output within tol.
void expectPerChannel(const Image16& src, const Image16& out, int tol,
                      const std::function<double(int c, const uint16_t* px)>& f) {
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const int got = out.px(x, y)[c];
                // The wanted value is cut to an integer, not rounded, so a callback that needs
                // rounding must do it itself.
                const int want = int(f(c, src.px(x, y)));
                // A fatal assertion in a helper leaves the helper only: the first wrong channel
                // ends this comparison, but the calling test goes on.
                ASSERT_LE(std::abs(got - want), tol) << "pixel " << x << "," << y << " channel " << c;
            }
}

// Turns a 0..1 value into 16 bits by truncation, so 0.5 gives 32767, not 32768. Values at or
// beyond the ends are settled before the multiplication, which keeps the conversion to int in
// range.
int clampTrunc(double v) { return v <= 0.0 ? 0 : (v >= 1.0 ? 65535 : int(std::floor(v * 65535.0))); }

// ---------------------------------------------------------------------------------------------------------

TEST_F(CalcTest, ColorSpaceConversionFollowsTheMatrixProduct) {
    const Image16 img = testimg::seededNoise(23, 17, 7);
    MP_Params p = testimg::kernelParams();
    setMatrices(p, kIdentity, kIdentity);
    // Compared without tolerance: two identity matrices must not cost even one step of rounding.
    EXPECT_EQ(testimg::runKernel("MP_calcPixelColorSpaceConversion", img, p), img);

    // entries exact in 1/1024 steps: the fixed-point result is the product up to its truncations; the
    // negative and above-one outputs are clamped
    const Matrix m1 = {0.5f, 0.25f, 0.25f, 0.0f, 1.0f, 0.0f, 0.125f, 0.0f, 0.875f};
    // The last row reaches both clamps. Pure red gives the intermediate (0.5, 0, 0.125) and so
    // -0.5 + 0.1875 = -0.3125, while pure blue gives (0.25, 0, 0.875) and so -0.25 + 1.3125 =
    // 1.0625.
    const Matrix m2 = {2.0f, -0.5f, -0.5f, 0.0f, 0.75f, 0.25f, -1.0f, 0.0f, 1.5f};
    setMatrices(p, m1, m2);
    const Image16 out = testimg::runKernel("MP_calcPixelColorSpaceConversion", img, p);
    expectPerChannel(img, out, 2, [&](int c, const uint16_t* px) {
        double xyz[3];
        for (int k = 0; k < 3; ++k)
            xyz[k] = m1[3 * k] * px[0] + m1[3 * k + 1] * px[1] + m1[3 * k + 2] * px[2];
        // The intermediate is not clamped here; only the final value is, so the reference loses
        // nothing between the two matrices.
        const double v = m2[3 * c] * xyz[0] + m2[3 * c + 1] * xyz[1] + m2[3 * c + 2] * xyz[2];
        return std::clamp(v, 0.0, 65535.0);
    });

    // entries whose products leave 32 bits are still computed exactly
    Matrix big{}, small{};
    for (int i = 0; i < 3; ++i) {
        // Index 4 * i walks the diagonal (0, 4, 8). 64 and 1/64 cancel, so the image itself is the
        // expected result, although the intermediate is 64 times the input.
        big[4 * i] = 64.0f;
        small[4 * i] = 1.0f / 64.0f;
    }
    setMatrices(p, big, small);
    EXPECT_EQ(testimg::runKernel("MP_calcPixelColorSpaceConversion", img, p), img);
}

// The exact conversion between spaces decodes the source's curve, applies the matrices in linear light
// and encodes the target's curve: every 16-bit value of a ramp and of seeded noise comes out as the
// calculation in double precision gives it, to a few 65535ths (its encoding table's steps), in every
// band of rows the task pool splits it into.
TEST_F(CalcTest, ColorSpaceConversionInLinearLightFollowsTheCurvesAndMatrices) {
    // MP_SRGB_CURVE is a marker passed in place of a gamma, so it must be tested before g is used
    // as an exponent. It selects the piecewise sRGB curve with its linear part near black.
    const auto decode = [](double v, float g) {
        return g != MP_SRGB_CURVE ? std::pow(v, double(g))
                                  : (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    };
    const auto encode = [](double l, float g) {
        // The matrices can push a channel outside 0..1, and a fractional power of a negative
        // number is not a number, so the clamp has to come before the curve.
        l = std::clamp(l, 0.0, 1.0);
        return g != MP_SRGB_CURVE ? std::pow(l, 1.0 / double(g))
                                  : (l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055);
    };
    Image16 img = testimg::seededNoise(64, 71, 11);
    for (int i = 0; i < 4096; ++i) // the first 64 rows: a grey ramp through every 16th value
        for (int k = 0; k < 3; ++k)
            img.data[size_t(i) * 3 + k] = uint16_t(i * 16 + i / 256);
    // In the second and third case the matrices cancel, so an error there points to the curves;
    // the first and last also change the primaries.
    const struct {
        float from, to;
        Matrix m1, m2;
        int tolerance; // a 9000th of the number under gamma 2.2, a 4000th under a linear curve
    } cases[] = {{MP_SRGB_CURVE, 2.2f, kSrgbToXyz, kXyzToAdobe, 8},
                 {2.2f, 2.2f, kIdentity, kIdentity, 8},
                 {1.8f, 1.0f, kSrgbToXyz, kXyzToSrgb, 17},
                 {2.2f, MP_SRGB_CURVE, kSrgbToXyz, kXyzToAdobe, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "curves " << c.from << " to " << c.to);
        // The conversion overwrites its buffer, so it works on a copy and img stays available as
        // the reference's input.
        Image16 out = img;
        MP_UI_convertColorSpace(out.data.data(), out.width, out.height, c.from, c.m1.data(), c.m2.data(),
                                c.to);
        expectPerChannel(img, out, c.tolerance, [&](int ch, const uint16_t* px) {
            double light[3], xyz[3];
            for (int k = 0; k < 3; ++k)
                light[k] = decode(px[k] / 65535.0, c.from);
            for (int k = 0; k < 3; ++k)
                xyz[k] = c.m1[3 * k] * light[0] + c.m1[3 * k + 1] * light[1] + c.m1[3 * k + 2] * light[2];
            const double l = c.m2[3 * ch] * xyz[0] + c.m2[3 * ch + 1] * xyz[1] + c.m2[3 * ch + 2] * xyz[2];
            // Rounds to nearest, unlike the truncating kernel references; the cut to int in
            // expectPerChannel then changes nothing.
            return std::lround(encode(l, c.to) * 65535.0);
        });
    }
    // nothing for a null buffer or an empty size
    MP_UI_convertColorSpace(nullptr, 4, 4, MP_SRGB_CURVE, kIdentity.data(), kIdentity.data(), 2.2f);
    // A valid buffer with width 0 but a real height: one zero dimension is enough to make the call
    // do nothing.
    Image16 untouched = img;
    MP_UI_convertColorSpace(untouched.data.data(), 0, img.height, MP_SRGB_CURVE, kSrgbToXyz.data(),
                            kXyzToAdobe.data(), 2.2f);
    EXPECT_EQ(untouched, img);
}

TEST_F(CalcTest, BwpointStretchesTheRange) {
    const Image16 img = testimg::seededNoise(31, 9, 3);
    struct Case {
        float lo, hi;
        int tol;
    };
    // The full range 0 to 1 is a neutral stretch and has to be exact, hence tolerance 0. The pair
    // 0.5 and 0.5 is an empty range, where dividing by the width would divide by zero.
    for (const Case& k :
         {Case{0.25f, 0.75f, 1}, Case{0.1f, 0.4f, 1}, Case{0.0f, 1.0f, 0}, Case{0.5f, 0.5f, 1}}) {
        MP_Params p = testimg::kernelParams();
        p.lummin = k.lo;
        p.lummax = k.hi;
        // With 0.1 to 0.4 the scale is 1 / 0.3, so an input of 0.25 lands at 0.5, and inputs from
        // 0.4 up become white.
        const double scale = k.hi > k.lo ? 1.0 / (double(k.hi) - k.lo) : 1.0; // empty range: black point only
        const Image16 out = testimg::runKernel("MP_calcPixelbwpoint", img, p);
        SCOPED_TRACE(testing::Message() << "lummin " << k.lo << " lummax " << k.hi);
        expectPerChannel(img, out, k.tol, [&](int c, const uint16_t* px) {
            return clampTrunc((px[c] / 65535.0 - k.lo) * scale);
        });
    }
}

TEST_F(CalcTest, BwpointAndPrePassWithoutScratchLeaveTheDestination) {
    const Image16 img = testimg::seededNoise(8, 8, 5);
    MP_Params p = testimg::kernelParams();
    p.lummin = 0.2f;
    p.lummax = 0.6f;
    p.p[0][0] = 0.5f;
    setMatrices(p, kIdentity, kIdentity);
    for (const char* name : {"MP_calcPixelbwpoint", "MP_calcPixelCombinedPrePass"}) {
        // Clearing first drops a buffer left by earlier kernels, so that the refusal below is what
        // the kernel meets.
        MP_ClearBuffer();
        ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr); // scratch refused until cleared
        Image16 out(8, 8);
        // A fill the kernel would hardly produce by itself, so that a partial write shows up in
        // the comparison with before.
        std::fill(out.data.begin(), out.data.end(), uint16_t(1234));
        const Image16 before = out;
        // Calls the kernel directly to see its return code: -1 reports the missing scratch memory.
        // The two sixes are the bytes of a pixel, three channels of 16 bits.
        EXPECT_EQ(
            MP_executeKernelOnCPU(name, 8, 8, img.data.data(), out.data.data(), 6, 6, &p, -1, 0.0f, 1.0f), -1)
            << name;
        EXPECT_EQ(out, before) << name;
        // Lifts the refusal again; without this the next kernel that asks for scratch memory would
        // fail as well.
        MP_ClearBuffer();
    }
}

TEST_F(CalcTest, ReExposeAppliesThePowerCurve) {
    const Image16 img = testimg::seededNoise(29, 11, 9);
    struct Case {
        float current, target;
    };
    for (const Case& k : {Case{0.3f, 0.7f}, Case{0.8f, 0.2f}, Case{0.5f, 0.5f}, Case{0.0f, 1.0f}}) {
        MP_Params p = testimg::kernelParams();
        p.p[0][0] = k.current;
        p.p[1][0] = k.target;
        // The exponent drops below one when the target is above the current value. From 0.3 to 0.7
        // it is (0.8 / 1.2) to the power 1.3, about 0.59, which brightens; equal values give 1 and
        // leave the image alone. The 1.5 keeps both bases positive over 0..1.
        const double e = std::pow(1.5 - k.target, 1.3) / std::pow(1.5 - k.current, 1.3);
        const Image16 out = testimg::runKernel("MP_calcPixelReExposePicture", img, p);
        SCOPED_TRACE(testing::Message() << "current " << k.current << " new " << k.target);
        expectPerChannel(img, out, 1,
                         [&](int c, const uint16_t* px) { return clampTrunc(std::pow(px[c] / 65535.0, e)); });
        if (k.target > k.current) { // brightens
            EXPECT_GT(out.px(3, 3)[0], img.px(3, 3)[0]);
        }
    }
}

TEST_F(CalcTest, SyntheticExposureBrightensAndDarkens) {
    Image16 img = testimg::seededNoise(27, 13, 11);
    img.px(0, 0)[0] = img.px(0, 0)[1] = img.px(0, 0)[2] = 65535; // white
    MP_Params base = testimg::kernelParams();
    const double lr = base.lumr, lg = base.lumg, lb = base.lumb;
    for (float v : {0.9f, 0.65f, 0.5f, 0.3f, 0.0f}) {
        MP_Params p = base;
        p.p[0][0] = v;
        const bool brighter = v > 0.5f;
        // t is the distance from the neutral 0.5, scaled to 0..1. For v = 0.9 it is 0.8, giving
        // the exponent 1 / 2.6 and an offset of 0.4; for v = 0 it is 1, giving 3 and -0.125. At v
        // = 0.5 the darkening branch runs with t = 0, which is neutral.
        const double t = brighter ? (v - 0.5) * 2 : (0.5 - v) * 2;
        const double vex = brighter ? 1.0 / (1 + 2 * t) : 1 + 2 * t;
        const double vadd = brighter ? 0.5 * t : -0.125 * t;
        const Image16 out = testimg::runKernel("MP_calcPixelSyntheticExposePicture", img, p);
        SCOPED_TRACE(testing::Message() << "v " << v);
        expectPerChannel(img, out, 2, [&](int c, const uint16_t* px) {
            // The 0.001 keeps the index at 65 or more. Without it a black pixel would raise zero
            // to a negative power when brightening. At the upper end it pushes white past the
            // range, which the minimum in the next line catches.
            const double lum = (lr * px[0] + lg * px[1] + lb * px[2]) / 65535.0 + 0.001;
            const double index = std::min(std::floor(lum * 65535.0), 65535.0);
            // One factor per pixel, taken from the luminance, scales the three channels alike; the
            // offset is added afterwards.
            const double f = std::pow(index / 65535.0, vex - 1.0);
            return clampTrunc(px[c] / 65535.0 * f + vadd);
        });
        // white stays white when brightening and becomes 1 - 0.125 t when darkening
        EXPECT_EQ(out.px(0, 0)[1], brighter ? 65535 : clampTrunc(1.0 - 0.125 * t));
    }
}

// ---------------------------------------------------------------------------------------------------------
// The RAW preparation, against a reference in double precision

Image16 referencePrePass(const Image16& img, const MP_Params& p, bool panorama) {
    // Works through the steps in a fixed order: smoothing by neighbouring luminance, the dark-area
    // step, white balance, then the two matrices. Values stay in double precision on the 0..65535
    // scale and are clamped and truncated once, at the output.
    Image16 out(img.width, img.height);
    const double lr = p.lumr, lg = p.lumg, lb = p.lumb;
    // Integer weights for the neighbourhood luminance, taken back by the shift of 14 below.
    // Because 16383 is just under 2 to the 14th, weights that add up to one give white a little
    // less than 65535.
    const int wr = int(p.lumr * 16383.0f), wg = int(p.lumg * 16383.0f), wb = int(p.lumb * 16383.0f);
    const double s = p.p[0][0], lift = p.p[1][0];
    // One plus the mean of the three white values. Each channel is later multiplied by n minus its
    // own value, so a value above the mean lowers its channel, and three equal values give a
    // factor of almost exactly one.
    const double n = (double(p.p[2][0]) + p.p[2][1] + p.p[2][2]) * 0.33333 + 1.0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            double ch[3] = {double(img.px(x, y)[0]), double(img.px(x, y)[1]), double(img.px(x, y)[2])};
            double m = (lr * ch[0] + lg * ch[1] + lb * ch[2]) / 65535.0;
            // A negative strength switches the smoothing off. Zero still enters, but the blend
            // weight t is then zero and the pixel keeps its value.
            if (s >= 0.0) {
                int mx = 0, mn = 65535, sum = 0, count = 0;
                // Rows beyond the image are dropped in both modes, while columns wrap in panorama
                // mode and are skipped otherwise. A corner of a larger image thus averages 4
                // samples normally and 6 in a panorama, which is why count is kept.
                for (int yy = std::max(0, y - 1); yy <= std::min(img.height - 1, y + 1); ++yy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int xx = x + dx;
                        if (panorama)
                            xx = (xx + img.width) % img.width;
                        else if (xx < 0 || xx >= img.width)
                            continue;
                        const uint16_t* q = img.px(xx, yy);
                        const int l = (wr * q[0] + wg * q[1] + wb * q[2]) >> 14;
                        mx = std::max(mx, l);
                        mn = std::min(mn, l);
                        sum += l;
                        ++count;
                    }
                // A neighbourhood without contrast is skipped. Smoothing it would darken it
                // slightly, because of the 0.001 in the ratio's divisor.
                if (mx - mn > 0) {
                    // q is the smoothing weight and falls as local contrast grows. At s = 0.6 the
                    // contrast is multiplied by about 9.7, so smoothing ends at roughly a tenth of
                    // the range; at s = 1 the multiplier is 1 and it ends only at full contrast.
                    const double q =
                        1.0 - std::min((mx - mn) / 65535.0 * (1.0 + (1.0 - std::pow(s, 4.0)) * 10.0), 1.0);
                    // Neighbourhood mean over the pixel's own luminance. The 0.001 avoids a
                    // division by zero for black. As the channels share this ratio, the pixel
                    // changes brightness but not colour.
                    const double ratio =
                        (double(sum) / count / 65535.0) / (std::floor(m * 65535.0) / 65535.0 + 0.001);
                    const double t = std::pow(s, 0.25);
                    for (double& c : ch)
                        c = (c * (1 - q) + c * ratio * q) * t + c * (1 - t);
                    // The next step depends on the luminance, so it must be taken again from the
                    // smoothed channels.
                    m = (lr * ch[0] + lg * ch[1] + lb * ch[2]) / 65535.0;
                }
            }
            if (m < 0.5) {
                // Weight of the dark-area step: 1 at black, 0.25 at m = 0.25 and 0 at m = 0.5, so
                // it joins the untouched tones without a jump.
                const double o2 = (0.5 - m) * 2 * (0.5 - m) * 2;
                for (double& c : ch) {
                    const double v = c / 65535.0;
                    // Draws each channel toward the pixel's luminance m, by o2 times lift. At lift
                    // = 1 and m = 0.25 the channel keeps three quarters of itself.
                    c = 65535.0 * ((1 - lift) * v + lift * (v * (1 - o2) + o2 * m));
                }
            }
            // the factors fade to one between 88 % and 98 % of the range in the brightest channel
            const uint16_t* in = img.px(x, y);
            // Taken from the source pixel, not the smoothed one, so the earlier steps can't move a
            // clipped pixel out of the protected range.
            const double top = std::max({in[0], in[1], in[2]}) / 65535.0;
            // A smooth step, so the factors have no kink at either end: a brightest channel at
            // 0.93 gives t = 0.5 and keep = 0.5, halfway between the full factor and one.
            const double t = std::clamp((top - 0.88) * 10.0, 0.0, 1.0), keep = t * t * (3 - 2 * t);
            for (int k = 0; k < 3; ++k)
                ch[k] *= (n - p.p[2][k]) * (1 - keep) + keep;
            double xyz[3];
            for (int k = 0; k < 3; ++k)
                xyz[k] = p.p[3][3 * k] * ch[0] + p.p[3][3 * k + 1] * ch[1] + p.p[3][3 * k + 2] * ch[2];
            for (int k = 0; k < 3; ++k) {
                const double v =
                    p.p[4][3 * k] * xyz[0] + p.p[4][3 * k + 1] * xyz[1] + p.p[4][3 * k + 2] * xyz[2];
                out.px(x, y)[k] = uint16_t(v <= 0 ? 0 : (v >= 65535 ? 65535 : int(v)));
            }
        }
    return out;
}

TEST_F(CalcTest, CombinedPrePassMatchesItsFormula) {
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 0.6f; // smoothing
    p.p[1][0] = 0.7f; // dark-area lift
    p.p[2][0] = 0.8f; // white values
    p.p[2][1] = 1.0f;
    p.p[2][2] = 1.3f;
    setMatrices(p, kSrgbToXyz, kXyzToAdobe);
    // low-contrast noise (smoothing acts), a sharp edge (it must not), and tiny images
    const std::vector<Image16> images = {
        testimg::seededNoise(19, 14, 21, 14000, 17000), testimg::verticalEdge(9, 5, 3000, 60000),
        testimg::seededNoise(13, 9, 5, 56000, 65535),   testimg::seededNoise(1, 1, 2),
        testimg::seededNoise(1, 7, 3, 20000, 22000),    testimg::seededNoise(7, 1, 4, 20000, 22000)};
    // The noise from 56000 up starts at 0.85 of the range and so crosses the fade of the
    // white-balance factors. In images one pixel wide, panorama wrapping meets the same column
    // three times.
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        for (const Image16& img : images) {
            const Image16 out = testimg::runKernel("MP_calcPixelCombinedPrePass", img, p);
            const Image16 want = referencePrePass(img, p, panorama != 0);
            EXPECT_LE(testimg::maxAbsDiff(out, want), 2)
                << img.width << "x" << img.height << " panorama " << panorama;
        }
    }
    // The mode is global, so it has to be reset before the second half and before other tests.
    MP_UI_SetPanoramaMode(0);

    // without smoothing, lift and white balance, a matrix and its inverse give the image back
    MP_Params q = testimg::kernelParams();
    q.p[0][0] = -1.0f;
    // Equal white values give factors of 0.99999, less than one step off at full range, which the
    // tolerance of 2 absorbs.
    q.p[2][0] = q.p[2][1] = q.p[2][2] = 1.0f;
    setMatrices(q, kSrgbToXyz, kXyzToSrgb);
    const Image16 img = testimg::seededNoise(16, 16, 13);
    EXPECT_LE(testimg::maxAbsDiff(testimg::runKernel("MP_calcPixelCombinedPrePass", img, q), img), 2);
}

TEST_F(CalcTest, CombinedPrePassSmoothsFlatAreasOnly) {
    MP_Params p = testimg::kernelParams();
    // At strength 1 the contrast multiplier is 1 and the blend weight is 1, the setting where a
    // weak texture is pulled fully toward its neighbourhood mean.
    p.p[0][0] = 1.0f;
    p.p[2][0] = p.p[2][1] = p.p[2][2] = 1.0f;
    setMatrices(p, kIdentity, kIdentity);
    // the luminance of inner pixels; the colour of each pixel keeps its ratios
    auto lumSpread = [&](const Image16& im) {
        double lo = 1e9, hi = 0;
        // The outer rows and columns are left out because their means rest on fewer neighbours.
        for (int y = 1; y < im.height - 1; ++y)
            for (int x = 1; x < im.width - 1; ++x) {
                const uint16_t* c = im.px(x, y);
                const double l = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
                lo = std::min(lo, l);
                hi = std::max(hi, l);
            }
        return hi - lo;
    };
    // The noise spans about 1000 of 65535 steps, so the contrast is at most around 0.015 and the
    // smoothing weight stays near 0.985.
    const Image16 noise = testimg::seededNoise(20, 20, 17, 40000, 41000);
    const Image16 smooth = testimg::runKernel("MP_calcPixelCombinedPrePass", noise, p);
    EXPECT_LT(lumSpread(smooth), lumSpread(noise) / 2);
    const Image16 edge = testimg::verticalEdge(8, 4, 0, 65535); // full contrast: all but left as it is
    EXPECT_LE(testimg::maxAbsDiff(testimg::runKernel("MP_calcPixelCombinedPrePass", edge, p), edge), 8);
}

// A white balance that lowers green turned a camera's clipped white magenta: a channel at the top of the
// range stays there, a clipped sky keeps its colour, and the tones below the highlights take the factors.
TEST_F(CalcTest, CombinedPrePassKeepsClippedChannelsClipped) {
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = -1.0f;
    p.p[2][0] = 0.8f; // factors 1.233, 1.033, 0.733
    p.p[2][1] = 1.0f;
    p.p[2][2] = 1.3f;
    setMatrices(p, kIdentity, kIdentity);
    // The fade is decided per pixel by its brightest channel. The second pixel's red and the third
    // pixel's blue are well below the top, yet must stay because another channel is near 65535.
    // The last pixel lies at 0.46 of the range and takes the full factors.
    Image16 img(4, 1);
    const uint16_t pixels[4][3] = {
        {65535, 65535, 65535}, {61680, 65278, 65278}, {65535, 60000, 30000}, {30000, 30000, 30000}};
    for (int x = 0; x < 4; ++x)
        std::copy(pixels[x], pixels[x] + 3, img.px(x, 0));
    const Image16 out = testimg::runKernel("MP_calcPixelCombinedPrePass", img, p);
    for (int x = 0; x < 3; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out.px(x, 0)[c], pixels[x][c], 2) << "highlight " << x << ", channel " << c;
    const double n = (0.8 + 1.0 + 1.3) * 0.33333 + 1.0;
    // Wanted values are about 37000, 31000 and 22000, the three factors times 30000.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out.px(3, 0)[c], 30000 * (n - p.p[2][c]), 2) << "mid grey, channel " << c;
}

// The merge stretches the black and white point of a wide space's pixels as the kernel stretches sRGB's
// numbers: sRGB pixels taken into Adobe RGB, stretched there and taken back are the kernel's stretch of the
// sRGB pixels, within rounding; stretched on their Adobe RGB numbers the dark ones came out darker.
TEST_F(CalcTest, TheStretchAsSRGBIsTheKernelsStretchOfSRGBsNumbers) {
    // Returns a times b, which applies b first and then a; m starts at zero because the loops add
    // into it.
    const auto product = [](const float* a, const float* b) {
        Matrix m{};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                for (int j = 0; j < 3; ++j)
                    m[size_t(3 * r + c)] += a[3 * r + j] * b[3 * j + c];
        return m;
    };
    // In the two tables index 0 serves here as sRGB and index 1 as Adobe RGB. Each product joins a
    // step to XYZ and a step out of it in one matrix.
    const Matrix toSRGB = product(ColorSpacesXYZRGB[0], ColorSpacesRGBXYZ[1]);
    const Matrix fromSRGB = product(ColorSpacesXYZRGB[1], ColorSpacesRGBXYZ[0]);
    // The noise keeps clear of both ends of the range, so the stretch has something to move.
    const Image16 srgb = testimg::seededNoise(23, 17, 31, 5000, 52000);
    Image16 adobe = srgb;
    MP_UI_convertColorSpace(adobe.data.data(), adobe.width, adobe.height, MP_SRGB_CURVE, ColorSpacesRGBXYZ[0],
                            ColorSpacesXYZRGB[1], 2.2f);
    // Has to be copied before the next call, which stretches adobe in place.
    Image16 plain = adobe;
    MP_UI_bwpointAsSRGB(adobe.data.data(), adobe.width, adobe.height, 2.2f, toSRGB.data(), fromSRGB.data());
    MP_Params p = testimg::kernelParams();
    MP_UI_GetMinMaxLuminance(srgb.data.data(), float(srgb.width), float(srgb.height), &p.lummin, &p.lummax);
    // Must be computed before the loop, which overwrites lummin and lummax for the plain image.
    const Image16 want = testimg::runKernel("MP_calcPixelbwpoint", srgb, p);
    for (Image16* img : {&adobe, &plain}) {
        if (img == &plain) { // the kernel on the Adobe RGB numbers, with their own luminance range
            MP_UI_GetMinMaxLuminance(img->data.data(), float(img->width), float(img->height), &p.lummin,
                                     &p.lummax);
            *img = testimg::runKernel("MP_calcPixelbwpoint", *img, p);
        }
        MP_UI_convertColorSpace(img->data.data(), img->width, img->height, 2.2f, ColorSpacesRGBXYZ[1],
                                ColorSpacesXYZRGB[0], MP_SRGB_CURVE);
    }
    // An 8-bit level is 257 steps of 16 bits, so 128 is half of one, and the opposite check below
    // asks for more than five levels.
    EXPECT_LE(testimg::maxAbsDiff(adobe, want), 128) << "half an 8-bit level";
    EXPECT_GT(testimg::maxAbsDiff(plain, want), 5 * 257) << "the Adobe RGB numbers stretch otherwise";
}

// ---------------------------------------------------------------------------------------------------------
// Every colour pass: in place, thread count and tiny images

struct PassCase {
    // Passed to runKernel as the kernel to run, while set changes a fresh set of default
    // parameters for it.
    const char* name;
    std::function<void(MP_Params&)> set;
};

// The settings are strong on purpose: the larger image must differ from its input, or the
// comparisons between runs would also pass for a kernel that does nothing.
std::vector<PassCase> colourPasses() {
    return {
        {"MP_calcPixelColorSpaceConversion", [](MP_Params& p) { setMatrices(p, kSrgbToXyz, kXyzToAdobe); }},
        {"MP_calcPixelCombinedPrePass",
         [](MP_Params& p) {
             p.p[0][0] = 0.5f;
             p.p[1][0] = 1.0f;
             p.p[2][0] = 0.9f;
             p.p[2][1] = 1.0f;
             p.p[2][2] = 1.2f;
             setMatrices(p, kSrgbToXyz, kXyzToAdobe);
         }},
        {"MP_calcPixelbwpoint",
         [](MP_Params& p) {
             p.lummin = 0.1f;
             p.lummax = 0.7f;
         }},
        {"MP_calcPixelReExposePicture",
         [](MP_Params& p) {
             p.p[0][0] = 0.4f;
             p.p[1][0] = 0.75f;
         }},
        {"MP_calcPixelSyntheticExposePicture", [](MP_Params& p) { p.p[0][0] = 0.8f; }},
    };
}

TEST_F(CalcTest, ColourPassesInPlaceAcrossThreadsAndTinyImages) {
    // The single-pixel image has fewer rows than the eight threads, and the 700 rows of the last
    // size give them real work to divide.
    const std::vector<std::pair<int, int>> sizes = {{1, 1}, {1, 9}, {9, 1}, {23, 700}};
    for (const PassCase& k : colourPasses()) {
        MP_Params p = testimg::kernelParams();
        k.set(p);
        for (auto [w, h] : sizes) {
            SCOPED_TRACE(testing::Message() << k.name << " " << w << "x" << h);
            const Image16 img = testimg::seededNoise(w, h, uint64_t(w * 131 + h));
            // Starts at a value other than 0, so the check proves that the kernel's code was
            // written.
            int code = 1;
            MP_UI_SetIdealThreadCount(8);
            // The run with eight threads and separate buffers is the reference for the three
            // others, which must match it bit for bit.
            const Image16 eight = testimg::runKernel(k.name, img, p, &code);
            EXPECT_EQ(code, 0);
            EXPECT_EQ(testimg::runKernelInPlace(k.name, img, p), eight);
            MP_UI_SetIdealThreadCount(1);
            EXPECT_EQ(testimg::runKernel(k.name, img, p), eight);
            EXPECT_EQ(testimg::runKernelInPlace(k.name, img, p), eight);
            if (w * h > 100) { // the parameters are not neutral
                EXPECT_GT(testimg::maxAbsDiff(eight, img), 100);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Weight-map blur

using Map = std::vector<uint16_t>;

Map noiseMap(int w, int h, uint64_t seed) {
    testimg::Rng rng(seed);
    Map m(size_t(w) * size_t(h));
    for (auto& v : m)
        v = uint16_t(rng.range(0, 65535));
    return m;
}

// Runs the blur on a single-channel map, hence 2 bytes per pixel. The radius is the total over the
// passes. Passing the same map twice blurs in place; dst must already have the size of src,
// because only its data pointer is handed on.
int blur(int w, int h, const Map& src, Map& dst, float radius, float passes) {
    MP_Params p;
    MP_ClearParams(&p);
    p.p[0][0] = radius;
    p.p[1][0] = passes;
    return MP_calcPixelHDRlinBlurHorVer(w, h, src.data(), dst.data(), 2, 2, &p);
}

// Direct sums over the 2n samples of each output, edges repeated (columns wrap in panorama mode).
Map referenceBlur(int w, int h, Map m, int radius, int passes, bool panorama) {
    // The radius is shared among the passes by integer division, so 12 over 4 passes gives n = 3.
    // The cap comes from the width but holds for the vertical direction too, and a result of zero
    // returns the map unchanged.
    int n = radius / passes;
    n = std::min(n, w - 1);
    if (n <= 0)
        return m;
    // The mean is taken in fixed point with two shifts of 8 and truncates each time. With n = 3
    // the scale is 10922, and a flat 40000 sums to 240000 and comes back as 39976.
    const int64_t scale = 65536 / (2 * n);
    auto sc = [&](int64_t s) { return uint16_t(((s >> 8) * scale) >> 8); };
    for (int pass = 0; pass < passes; ++pass) {
        Map t(m.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int64_t s = 0;
                // The cap on n keeps j + w positive, so the remainder is a valid column. Without
                // it a wide radius on a narrow map could index before the row.
                for (int j = x - n + 1; j <= x + n; ++j)
                    s += m[size_t(y) * w + (panorama ? (j + w) % w : std::clamp(j, 0, w - 1))];
                t[size_t(y) * w + x] = sc(s);
            }
        // The vertical sums read the finished horizontal result and write back to m, which feeds
        // the next pass. Rows repeat their edge even in panorama mode.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int64_t s = 0;
                for (int i = y - n + 1; i <= y + n; ++i)
                    s += t[size_t(std::clamp(i, 0, h - 1)) * w + x];
                m[size_t(y) * w + x] = sc(s);
            }
    }
    return m;
}

TEST_F(CalcTest, BlurMatchesDirectSums) {
    struct Case {
        int w, h, radius, passes;
    };
    // narrow maps cap n at width - 1; maps lower than n repeat their edge rows; width 1 leaves the map
    const Case cases[] = {{17, 13, 6, 2}, {40, 30, 12, 4}, {5, 9, 20, 1}, {9, 3, 8, 1},
                          {2, 6, 3, 1},   {1, 1, 3, 1},    {1, 7, 3, 1},  {7, 1, 3, 1}};
    // For example, the 5 x 9 map cuts n from 20 to 4, while the 9 x 3 map keeps n = 8, more than
    // its three rows.
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << k.w << "x" << k.h << " radius " << k.radius << " passes "
                                            << k.passes << " panorama " << panorama);
            const Map src = noiseMap(k.w, k.h, uint64_t(k.w * 7 + k.h));
            const Map want = referenceBlur(k.w, k.h, src, k.radius, k.passes, panorama != 0);
            Map out(src.size(), 0);
            EXPECT_EQ(blur(k.w, k.h, src, out, float(k.radius), float(k.passes)), 0);
            EXPECT_EQ(out, want);
            Map inPlace = src;
            EXPECT_EQ(blur(k.w, k.h, inPlace, inPlace, float(k.radius), float(k.passes)), 0);
            EXPECT_EQ(inPlace, want);
        }
    }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(CalcTest, BlurKeepsConstantsAndSpreadsASpikeEvenly) {
    const Map flat(31 * 17, 40000);
    Map out(flat.size());
    ASSERT_EQ(blur(31, 17, flat, out, 9.0f, 3.0f), 0);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [&](uint16_t v) { return v == out[0]; }));
    // Each box mean truncates a little; n = 3 and three passes make six of them, so the level
    // drifts down and can't be compared exactly.
    EXPECT_NEAR(out[0], 40000, 400);

    // The box covers 2n samples, x - n + 1 .. x + n, so each pass moves the centre half a pixel toward
    // the origin: the spread is mirror-symmetric about c - passes / 2 along both axes.
    const int size = 21, c = 10;
    for (int passes : {1, 2}) {
        Map spike(size * size, 0);
        spike[c * size + c] = 60000;
        Map res(spike.size());
        // The radius grows with the pass count, so n is 3 in both rounds.
        ASSERT_EQ(blur(size, size, spike, res, 3.0f * passes, float(passes)), 0);
        // With one pass the spike at 10 reaches outputs 7 to 12, and 7 + 12 = 19 = 2 * 10 - 1.
        const int mirror = 2 * c - passes; // x and mirror - x lie symmetric about the centre
        for (int y = 0; y <= mirror; ++y)
            for (int x = 0; x <= mirror; ++x) {
                const uint16_t v = res[y * size + x];
                EXPECT_EQ(v, res[y * size + (mirror - x)]) << x << "," << y;
                EXPECT_EQ(v, res[(mirror - y) * size + x]) << x << "," << y;
            }
        const int peak = (c - passes / 2) * size + c - passes / 2;
        // Before truncation the peak is 60000 / 36, about 1667, for one pass and for two.
        EXPECT_GT(res[peak], 1000);
        EXPECT_EQ(*std::max_element(res.begin(), res.end()), res[peak]);
        EXPECT_EQ(res[0], 0);
        EXPECT_EQ(res[size * size - 1], 0);
    }
}

TEST_F(CalcTest, BlurWithoutARadiusLeavesTheMap) {
    const Map src = noiseMap(6, 5, 1);
    // radius below the pass count (n = 0), no passes, and a zero pass count that would divide by zero
    for (auto [radius, passes] : {std::pair{2.0f, 3.0f}, std::pair{5.0f, 0.0f}, std::pair{5.0f, 0.5f}}) {
        Map inPlace = src;
        EXPECT_EQ(blur(6, 5, inPlace, inPlace, radius, passes), 0);
        EXPECT_EQ(inPlace, src);
        // Filled with 7 to show that separate buffers still get a full copy of the source, not an
        // untouched destination.
        Map out(src.size(), 7);
        EXPECT_EQ(blur(6, 5, src, out, radius, passes), 0);
        EXPECT_EQ(out, src);
    }
}

TEST_F(CalcTest, BlurRunsOnSeveralThreadsAtOnce) {
    struct Job {
        int w, h;
        float radius, passes;
        Map src, want, got;
    };
    std::vector<Job> jobs = {{64, 48, 12.0f, 3.0f, {}, {}, {}},
                             {50, 70, 8.0f, 2.0f, {}, {}, {}},
                             {33, 33, 20.0f, 4.0f, {}, {}, {}}};
    for (size_t i = 0; i < jobs.size(); ++i) {
        Job& j = jobs[i];
        j.src = noiseMap(j.w, j.h, 100 + i);
        j.want.resize(j.src.size());
        // The wanted maps are made one after another before a thread starts, so they can't suffer
        // from the concurrency under test.
        ASSERT_EQ(blur(j.w, j.h, j.src, j.want, j.radius, j.passes), 0);
    }
    std::vector<int> failures(jobs.size(), 0);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < jobs.size(); ++i)
        threads.emplace_back([&, i] {
            Job& j = jobs[i];
            for (int round = 0; round < 30; ++round) {
                j.got = j.src;
                if (blur(j.w, j.h, j.got, j.got, j.radius, j.passes) != 0 || j.got != j.want)
                    ++failures[i];
            }
        });
    for (auto& t : threads)
        t.join();
    for (size_t i = 0; i < jobs.size(); ++i)
        EXPECT_EQ(failures[i], 0) << "job " << i;
}

// A map of 1 MB or more takes its plane from the scratch pool; the next blur of that size reuses it.
TEST_F(CalcTest, ASecondBlurOfTheSameSizeTakesNoNewPlane) {
    const int w = 1024, h = 640;
    const Map src = noiseMap(w, h, 5);
    Map first(src.size()), second(src.size());
    // Empties the pool so that what it holds after the first blur comes from that blur. The map is
    // 1024 * 640 * 2 = 1310720 bytes, above the 1 MB limit.
    MP_ReleaseScratchPool();
    ASSERT_EQ(blur(w, h, src, first, 30.0f, 2.0f), 0);
    const size_t kept = MP_ScratchPoolFreeBytes();
    EXPECT_GE(kept, size_t(w) * h * 2);
    ASSERT_EQ(blur(w, h, src, second, 30.0f, 2.0f), 0);
    // A newly allocated plane would raise the free bytes once it was handed back; an equal count
    // means the kept one was used.
    EXPECT_EQ(MP_ScratchPoolFreeBytes(), kept);
    EXPECT_EQ(second, first);
}

TEST_F(CalcTest, PreparationLaunchersRejectMissingBuffers) {
    MP_Params p = testimg::kernelParams();
    uint16_t px[3] = {1, 2, 3};
    for (MP_LauncherFunc f :
         {MP_calcPixelColorSpaceConversion, MP_calcPixelCombinedPrePass, MP_calcPixelbwpoint,
          MP_calcPixelReExposePicture, MP_calcPixelSyntheticExposePicture, MP_calcPixelHDRlinBlurHorVer}) {
        // A missing buffer or parameter block returns -2, distinct from the -1 for refused scratch
        // memory, while an empty size counts as success and returns 0.
        EXPECT_EQ(f(1, 1, nullptr, px, 6, 6, &p), -2);
        EXPECT_EQ(f(1, 1, px, px, 6, 6, nullptr), -2);
        EXPECT_EQ(f(0, 5, px, px, 6, 6, &p), 0);
        EXPECT_EQ(px[0], 1);
    }
}

} // namespace
