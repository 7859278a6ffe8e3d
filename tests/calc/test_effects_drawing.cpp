// Comic and pencil drawing against double-precision models of their formulas (line response and stroke
// hardness on the 16-bit grid, the comic's step-2 window from the first row and column inside the picture,
// its solarised mean, outline and posterisation), at the borders and in panorama mode, in place, on 1 and 8
// threads, through the production path, with a missing scratch buffer, and their policy rows.

#include "effects_fixture.h"

#include "MP_buffers.h"
#include "MP_execute.h"
#include "MP_helpers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_policy.h"
#include "MP_samplers.h"
#include "MP_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

using effects::Expected;
using testimg::Image16;

namespace {

using EffectsDrawingTest = effects::EffectsTest;

// The kernels define the pixel's luminance on floats; the models take it as they do, since the comic's
// posterisation jumps at exact multiples of its step.
float luminanceOf(const MP_Params& p, const uint16_t* c) {
    // The multiplication by a float reciprocal and the order of the sum are part of the
    // definition; a division or a double could change the last bit.
    const float k = 1.0f / 65535.0f;
    return p.lumr * (float(c[0]) * k) + p.lumg * (float(c[1]) * k) + p.lumb * (float(c[2]) * k);
}

// Weights are cut to 14 fractional bits, so 0.3 becomes 4915 / 16384. With weights that add up to
// 1 the sum stays below 2^30 and fits an int. The cut can make a pixel a few levels darker here
// than in luminanceOf, so even equal pixels may differ slightly.
int fixedLuminance(const MP_Params& p, const uint16_t* q) {
    return (int(p.lumr * 16384.0f) * q[0] + int(p.lumg * 16384.0f) * q[1] + int(p.lumb * 16384.0f) * q[2]) >>
           14;
}

// Works for columns on either side of the picture: with w = 41, -3 becomes 38 and 43 becomes 2.
int wrapColumn(int x, int w) { return ((x % w) + w) % w; }

// The window gives two things: the mean response to luminance differences, which decides how much
// outline is drawn, and the mean colour, which is solarised. Both are mixed and then posterised by
// the centre pixel's luminance. MP_completeKernelParams has to run before p.lx is read.
Expected comicModel(const Image16& src, const MP_Params& raw) {
    MP_Params p = raw;
    MP_completeKernelParams("MP_calcPixelComicPaint", src.width, src.height, &p);
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const int r = std::max(1, int(50.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier));
    // A setting of 0.7 gives an exponent of 0.125, so tiny differences already count: one level of
    // 65535 answers with about 0.25, while equal values answer with 0.
    const double power = 1.0 - (0.08 * p.p[1][0] + 0.82) + 0.001;
    const double strength = 1.0 + 2.0 * p.p[2][0];
    // The 0.005 keeps the step above zero at a setting of 1, where fmod would otherwise divide by
    // 0. A setting of 0.6 gives a step of about 0.124.
    const float steps = (0.3f - 0.3f * p.p[3][0]) * 0.99f + 0.005f;
    Expected out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const float l0 = luminanceOf(p, src.px(x, y));
            const int h = int(65535.0f * l0);
            double n = 0, e = 0, sum[3] = {0, 0, 0};
            // The step of 2 is counted from the first row inside the picture, so the border
            // changes which rows are taken. With r = 5, row 2 uses offsets -2, 0, 2, 4, but row 10
            // uses -5, -3, -1, 1, 3, 5 and skips its own row.
            for (int ky = std::max(-r, -y); ky <= std::min(r, src.height - 1 - y); ky += 2) {
                // Entry 500 + ky holds the half width of the window in row ky; entry 500 is the
                // centre row.
                const int lx = p.lx[500 + ky];
                // Columns are cut at the borders only outside panorama mode. Rows are cut in both
                // modes.
                const int kx1 = pano ? -lx : std::max(-lx, -x),
                          kx2 = pano ? lx : std::min(lx, src.width - 1 - x);
                for (int kx = kx1; kx <= kx2; kx += 2) {
                    const uint16_t* q = src.px(wrapColumn(x + kx, src.width), y + ky);
                    n += 1;
                    e += std::pow(std::abs(h - fixedLuminance(p, q)) / 65535.0, power);
                    for (int ch = 0; ch < 3; ++ch)
                        sum[ch] += q[ch];
                }
            }
            // A mean response of 0.5 becomes 0 and 1 stays 1; anything below half is negative and
            // draws no outline.
            const double edge = (e / n - 0.5) * 2;
            double m[3];
            for (int ch = 0; ch < 3; ++ch)
                m[ch] = sum[ch] / n / 65535.0;
            double t = std::fmod(l0 * strength, 2.0);
            if (t > 1)
                t = 2 - t;
            // Brings the strongest channel of the mean colour to the folded level t. If the whole
            // window is black, 0.57735, which is 1 / sqrt(3), stands in as a grey direction. When
            // the condition fails, the plain mean is kept.
            if (t > 0 && l0 > 0) {
                const double len = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
                for (double& v : m)
                    v = len > 0 ? v / len : 0.57735;
                const double top = std::max({m[0], m[1], m[2]});
                for (double& v : m)
                    v = v / top * t;
            }
            // o is the share of the picture and pl that of the outline colour. An edge of 0.0625
            // has the fourth root 0.5, so o = 0.25 and three quarters of the pixel are outline.
            const double o = edge < 0 ? 1.0 : std::pow(1 - std::pow(edge, 0.25), 2),
                         pl = edge < 0 ? 0.0 : 1 - o;
            const double l = l0 > 0 ? double(l0) : double(0.001f);
            // Scales the pixel as if its luminance dropped to the next lower multiple of the step.
            // With a step of 0.1238 a luminance of 0.5 falls to 0.4952, so q is 0.9904. Anything
            // darker than one step becomes black, the outline included.
            const double q = (l - std::fmod(l, double(steps))) / l;
            for (int ch = 0; ch < 3; ++ch) {
                // The logarithm keeps 0 and 1 in place and lifts the middle, 0.5 to 0.585.
                const double v = (std::log2(1 + m[ch]) * o + p.p[4][2 + ch] * pl) * q;
                out.img.px(x, y)[ch] = uint16_t(std::clamp(v, 0.0, 1.0) * 65535.0);
            }
        }
    return out;
}

// Takes every pixel of the window, unlike the comic's step of 2, and turns the mean response into
// a grey stroke. The spline, read at the pixel's luminance, decides how much of the stroke
// replaces the original colour.
Expected pencilModel(const Image16& src, const MP_Params& raw) {
    MP_Params p = raw;
    MP_completeKernelParams("MP_calcPixelPencilPaint", src.width, src.height, &p);
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const int r = std::max(2, int(25.0f * p.previewscalingfactor * p.unit_kernel_multiplier));
    const double power = 1.0 - (0.16 * p.p[0][0] + 0.74) + 0.001;
    const double hardness = (1.0 - p.p[1][0]) * 0.5 + 0.4;
    const float* k = p.p[2];
    Expected out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const uint16_t* c = src.px(x, y);
            const int l0 = int(65535.0f * luminanceOf(p, c));
            double n = 0, sum = 0;
            for (int ky = std::max(-r, -y); ky <= std::min(r, src.height - 1 - y); ++ky) {
                const int lx = p.lx[500 + ky];
                const int kx1 = pano ? -lx : std::max(-lx, -x),
                          kx2 = pano ? lx : std::min(lx, src.width - 1 - x);
                // n grows together with kx, so it counts exactly the pixels added to the sum.
                for (int kx = kx1; kx <= kx2; ++kx, n += 1)
                    sum += std::pow(
                        std::abs(l0 - fixedLuminance(p, src.px(wrapColumn(x + kx, src.width), y + ky))) /
                            65535.0,
                        power);
            }
            // Responses below 0.4 count as blank paper. The factor is slightly under 5 / 3, so a
            // mean of 1 gives 0.999996 and t stays below 1.
            const double t = (sum / n - 0.4) * 1.66666;
            // A stroke of 1 is white and falls towards 0 as t grows. With a hardness of 0.5, t =
            // 0.25 gives 0.5. Rounding t down to a 16-bit level follows the table lookup in
            // pencilPixelByPixel.
            const double stroke = t < 0 ? 1.0 : 1.0 - std::pow(std::floor(t * 65535.0) / 65535.0, hardness);
            // The knots are stored as x, y pairs, but the spline takes the six x values first and
            // then the six y values.
            const double f = MP_cubicSpline(1, float(l0 / 65535.0), k[0], k[2], k[4], k[6], k[8], k[10], k[1],
                                            k[3], k[5], k[7], k[9], k[11]);
            for (int ch = 0; ch < 3; ++ch) {
                // f = 0 keeps the source colour and f = 1 leaves only the stroke, equal in all
                // three channels.
                const double v = c[ch] / 65535.0 * (1 - f) + f * stroke;
                out.img.px(x, y)[ch] = uint16_t(std::clamp(v, 0.0, 1.0) * 65535.0);
            }
        }
    return out;
}

void pencilMask(MP_Params& p) {
    // Read as pairs: (0, 0.2), (0.2, 0.7), (0.4, 0.9), (0.6, 0.6), (0.8, 0.45), (1, 0.3). No knot
    // is at 0 or 1, so both the source and the stroke contribute there.
    const float knots[12] = {0.0f, 0.2f, 0.2f, 0.7f, 0.4f, 0.9f, 0.6f, 0.6f, 0.8f, 0.45f, 1.0f, 0.3f};
    std::copy(knots, knots + 12, p.p[2]);
}

std::vector<effects::Case> cases() {
    return {
        {"MP_calcPixelComicPaint",
         [](MP_Params& p) {
             p.p[0][0] = 0.1f, p.p[1][0] = 0.7f, p.p[2][0] = 0.8f, p.p[3][0] = 0.6f;
             p.p[4][2] = 0.9f, p.p[4][3] = 0.1f, p.p[4][4] = 0.3f;
         },
         comicModel, 3},
        {"MP_calcPixelPencilPaint",
         [](MP_Params& p) {
             p.p[0][0] = 0.3f, p.p[1][0] = 0.8f, p.previewscalingfactor = 0.2f;
             pencilMask(p);
         },
         pencilModel, 3},
    };
}

// --- the pixel-by-pixel walks ------------------------------------------------------------------------
// The launchers' walks before pixels inside the picture ran in lanes, kept to show that the lanes give
// the same pictures to the bit: the window sums are float and depend on the order of their additions.
// They read the tables the kernel under test has just filled.

Image16 comicPixelByPixel(const Image16& src, const MP_Params& raw) {
    // The same formula as comicModel, but in float and with the response taken from MP_temp_table
    // instead of pow, because here the last bit counts.
    MP_Params p = raw;
    MP_completeKernelParams("MP_calcPixelComicPaint", src.width, src.height, &p);
    // The upper bound of 500 keeps the index 500 + ky within 0..1000.
    const int r =
        std::clamp(int(50.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier), 1, 500);
    const float strength = 1.0f + 2.0f * p.p[2][0];
    const float steps = (0.3f - 0.3f * p.p[3][0]) * 0.99f + 0.005f;
    const mp::LumWeights lw(&p);
    const mp::ColumnWrap wrap(src.width, MP_UI_GetPanoramaMode() != 0);
    const int w = src.width, hgt = src.height;
    Image16 out(w, hgt);
    for (int y = 0; y < hgt; ++y)
        for (int x = 0; x < w; ++x) {
            const float lum0 = luminanceOf(p, src.px(x, y));
            const int h = int(65535.0f * lum0);
            int count = 0;
            float e = 0.0f;
            // Integer sums do not depend on the order of addition, unlike e. They need 64 bits:
            // 501 by 501 samples of 65535 come to about 1.6e10.
            int64_t sum[3] = {0, 0, 0};
            const int y2 = r < hgt - 1 - y ? r : hgt - 1 - y;
            for (int ky = (-r > -y ? -r : -y); ky <= y2; ky += 2) {
                const int lx = std::min(int(p.lx[500 + ky]), 500);
                const int kx1 = wrap.active() ? -lx : (-lx > -x ? -lx : -x);
                const int kx2 = wrap.active() ? lx : (lx < w - 1 - x ? lx : w - 1 - x);
                for (int kx = kx1; kx <= kx2; kx += 2) {
                    const uint16_t* q = src.px(wrap.active() ? wrap(x + kx) : x + kx, y + ky);
                    ++count;
                    // The index is an absolute luminance difference, so brighter and darker
                    // neighbours respond alike. Additions run row by row and from left to right,
                    // and that order must stay.
                    e += MP_temp_table[std::abs(h - int(lw.of(q)))];
                    sum[0] += q[0], sum[1] += q[1], sum[2] += q[2];
                }
            }
            const float edge = (e / float(count) - 0.5f) * 2.0f;
            float m[3];
            for (int ch = 0; ch < 3; ++ch)
                m[ch] = float(sum[ch]) / float(count) * mp::kInv65535;
            float t = std::fmod(lum0 * strength, 2.0f);
            if (t > 1.0f)
                t = 2.0f - t;
            if (t > 0.0f && lum0 > 0.0f) {
                MP_normalize(&m[0], &m[1], &m[2]);
                const float top = std::max({m[0], m[1], m[2]});
                for (float& v : m)
                    v = (top > 0.0f ? v / top : v) * t;
            }
            float o = 1.0f, pl = 0.0f;
            if (edge >= 0.0f) {
                const float root = 1.0f - std::pow(edge, 0.25f);
                o = root * root;
                pl = 1.0f - o;
            }
            const float l = lum0 > 0.0f ? lum0 : 0.001f;
            const float qf = (l - std::fmod(l, steps)) / l;
            for (int ch = 0; ch < 3; ++ch)
                out.px(x, y)[ch] = mp::toChannel((std::log2(1.0f + m[ch]) * o + p.p[4][2 + ch] * pl) * qf);
        }
    return out;
}

// Row by row float sum over the full window, with three tables: MP_temp_table for the response,
// MP_temp3_table for the hardness and MP_temp2_table for the mask.
Image16 pencilPixelByPixel(const Image16& src, const MP_Params& raw) {
    MP_Params p = raw;
    MP_completeKernelParams("MP_calcPixelPencilPaint", src.width, src.height, &p);
    const int r = std::clamp(int(25.0f * p.previewscalingfactor * p.unit_kernel_multiplier), 2, 500);
    const mp::LumWeights lw(&p);
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const int w = src.width, hgt = src.height;
    Image16 out(w, hgt);
    for (int y = 0; y < hgt; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* in = src.px(x, y);
            const int lum0 = int(65535.0f * luminanceOf(p, in));
            float sum = 0.0f;
            int count = 0;
            for (int ky = std::max(-r, -y); ky <= std::min(r, hgt - 1 - y); ++ky) {
                const int lx = std::min(int(p.lx[500 + ky]), 500);
                const int kx1 = pano ? -lx : std::max(-lx, -x), kx2 = pano ? lx : std::min(lx, w - 1 - x);
                for (int kx = kx1; kx <= kx2; ++kx, ++count)
                    sum += MP_temp_table[std::abs(lum0 - int(lw.of(src.px(wrapColumn(x + kx, w), y + ky))))];
            }
            const float t = (sum / float(count) - 0.4f) * 1.66666f;
            // t is tested for being negative first, so the index is formed only from values of 0
            // and up.
            const float stroke = t < 0.0f ? 1.0f : 1.0f - MP_temp3_table[int(t * 65535.0f) & 0xFFFF];
            const float f = MP_temp2_table[lum0 & 0xFFFF];
            for (int ch = 0; ch < 3; ++ch)
                out.px(x, y)[ch] = mp::toChannel(float(in[ch]) * mp::kInv65535 * (1.0f - f) + f * stroke);
        }
    return out;
}

// Windows wide enough that most pixels run in lanes, odd sizes, both border rules, one and eight threads.
TEST_F(EffectsDrawingTest, LanesGiveThePixelByPixelPicturesToTheBit) {
    const struct {
        const char* kernel;
        std::function<void(MP_Params&)> set;
        std::function<Image16(const Image16&, const MP_Params&)> walk;
    } kernels[] = {
        {"MP_calcPixelComicPaint",
         [](MP_Params& p) {
             // At scale and multiplier 1 this gives a radius of 15, against 5 in the model case.
             p.p[0][0] = 0.3f, p.p[1][0] = 0.35f, p.p[2][0] = 0.6f, p.p[3][0] = 0.3f;
             p.p[4][2] = 0.2f, p.p[4][3] = 0.7f, p.p[4][4] = 0.4f;
         },
         comicPixelByPixel},
        {"MP_calcPixelPencilPaint",
         [](MP_Params& p) {
             p.p[0][0] = 0.6f, p.p[1][0] = 0.3f, p.previewscalingfactor = 0.44f;
             pencilMask(p);
         },
         pencilPixelByPixel},
    };
    const Image16 pictures[] = {effects::effectsImage(83, 37), testimg::seededNoise(61, 29, 77, 3000, 64000)};
    for (const auto& k : kernels)
        for (const Image16& src : pictures)
            for (int panorama : {0, 1})
                for (int threads : {1, 8}) {
                    SCOPED_TRACE(testing::Message() << k.kernel << " " << src.width << "x" << src.height
                                                    << " panorama " << panorama << " threads " << threads);
                    // Both settings are global and outlive the loop. The walk asks for the
                    // panorama mode too, so it has to run under the same setting as the kernel.
                    MP_UI_SetPanoramaMode(panorama);
                    MP_UI_SetIdealThreadCount(threads);
                    MP_Params p = testimg::kernelParams();
                    k.set(p);
                    // The kernel has to run before the walk, with the same parameters, because the
                    // walk takes its tables from this run.
                    const Image16 out = testimg::runKernel(k.kernel, src, p);
                    const Image16 expected = k.walk(src, p);
                    EXPECT_EQ(testimg::maxAbsDiff(out, expected), 0);
                    // Guards against a pass in which the picture was merely copied.
                    EXPECT_GT(testimg::maxAbsDiff(out, src), 1000);
                }
    // The checks above are EXPECTs, which do not leave the test, so these lines run even after a
    // failure.
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetIdealThreadCount(8);
}

TEST_F(EffectsDrawingTest, KernelsFollowTheirFormulas) {
    const Image16 src = effects::effectsImage(41, 33);
    effects::expectModels(cases(), src, 1000);
    MP_UI_SetPanoramaMode(1); // windows continue across the left and right borders
    effects::expectModels(cases(), src, 1000);
    // The mode is global and would carry over into whatever runs next.
    MP_UI_SetPanoramaMode(0);
}

TEST_F(EffectsDrawingTest, InPlaceThreadsAndProductionPathAgree) {
    effects::expectSameEverywhere(cases(), effects::effectsImage(45, 70));
}

TEST_F(EffectsDrawingTest, BlackPixelsAndThinLines) {
    // a thin grey line on black: its pixels differ from most of their window, so the comic draws them in
    // the outline colour and the pencil draws a dark stroke; black stays black in the comic (posterised
    // from 0.001, no division by zero) and white paper in the pencil drawing
    Image16 img = testimg::flatField(24, 20, 0, 0, 0);
    for (int y = 0; y < 20; ++y)
        img.px(10, y)[0] = img.px(10, y)[1] = img.px(10, y)[2] = 40000;
    MP_Params c = testimg::kernelParams();
    // The outline colour is pure red, so an outlined pixel shows by its red standing far above its
    // green.
    c.p[0][0] = 0.06f, c.p[4][2] = 1.0f, c.p[4][3] = 0.0f, c.p[4][4] = 0.0f;
    const Image16 comic = testimg::runKernel("MP_calcPixelComicPaint", img, c);
    // Black is raised to 0.001, which is below the smallest step of 0.005, so posterisation takes
    // it down to 0.
    EXPECT_EQ(comic.px(2, 9)[0], 0);
    EXPECT_GT(comic.px(10, 9)[0], comic.px(10, 9)[1] + 20000);
    MP_Params pen = testimg::kernelParams();
    pen.previewscalingfactor = 0.12f, pen.p[0][0] = 1.0f, pen.p[1][0] = 1.0f;
    // Six knots from x = 0 to 1, all at height 1, make the mask 1 at every luminance, so the
    // output is the stroke alone.
    for (int i = 0; i < 6; ++i)
        pen.p[2][2 * i] = 0.2f * float(i), pen.p[2][2 * i + 1] = 1.0f; // the stroke everywhere
    const Image16 pencil = testimg::runKernel("MP_calcPixelPencilPaint", img, pen);
    // The exponent is 0.101, so a difference of 40000 levels answers with about 0.95. Most of the
    // window is black, which lifts the mean well over 0.4.
    EXPECT_LT(pencil.px(10, 9)[0], 20000);
    // Almost no difference lies around this pixel; the mean response stays below 0.4 and the paper
    // is exactly white.
    EXPECT_EQ(pencil.px(2, 9)[0], 65535);
}

TEST_F(EffectsDrawingTest, MissingBufferReturnsMinusOneAndLeavesTheTarget) {
    // Without this a buffer left from earlier could still serve the kernels. The oversized request
    // then fails and leaves none.
    MP_ClearBuffer();
    ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr);
    effects::expectTargetKept(cases(), effects::effectsImage(20, 14), -1);
}

TEST_F(EffectsDrawingTest, PolicyRowsMatchTheFamily) {
    MP_Params p = testimg::kernelParams();
    // With both factors at 1 the comic's radius is 50 * 0.5 = 25. The pencil's 25 does not depend
    // on this setting.
    p.p[0][0] = 0.5f;
    p.previewscalingfactor = 1.0f;
    const struct {
        const char* kernel;
        int size, spline;
    } rows[] = {{"MP_calcPixelComicPaint", 25, -1}, {"MP_calcPixelPencilPaint", 25, 2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kernel);
        EXPECT_EQ(MP_UI_getKernelSize(r.kernel, &p), r.size);
        EXPECT_EQ(MP_UI_getKernelSplineIndex(r.kernel), r.spline);
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(r.kernel), 0);
        ASSERT_NE(MP_FindKernel(r.kernel), nullptr);
        EXPECT_TRUE(MP_FindKernel(r.kernel)->hasOpenCL);
        EXPECT_EQ(MP_getKernelLaunchScheme(r.kernel).progressPeriod, 1);
    }
}

} // namespace
