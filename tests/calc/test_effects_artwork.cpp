// Mandelbrot rendering, underwater absorption and solarisation against models of their formulas, and the
// overview picture the calculation state draws at start-up.

#include "effects_fixture.h"

#include "MP_kernels.h"
#include "MP_policy.h"
#include "MP_state.h"

#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

using effects::Expected;
using testimg::Image16;

namespace {

using EffectsArtworkTest = effects::EffectsTest;

// The escape-time rendering is chaotic near the set's edge, and both forms define it in single precision,
// so its model iterates in float too; everything around the iteration is computed in double.
int escapeCount(float cr, float ci, int limit) {
    // z is compared at each step with a saved earlier point (rr, ri), which is renewed after 1,
    // then 2, then 3 steps and so on. Coming back to it means the orbit repeats and cannot escape,
    // so -1 is returned early. With c = 0 the first step saves 0 and the second finds it again.
    float zr = 0, zi = 0, rr = 1, ri = 1;
    int c = 0, window = 1;
    for (int n = 0; n < limit;) {
        const float nzi = 2 * zr * zi + ci;
        const float nzr = zr * zr - zi * zi + cr;
        zr = nzr, zi = nzi;
        if (std::fabs(zr - rr) < 1e-8f && std::fabs(zi - ri) < 1e-8f)
            return -1;
        if (++c == window)
            c = 0, ++window, rr = zr, ri = zi;
        ++n;
        // The negated comparison also stops on NaN. An escape on the very last permitted step
        // counts as inside, so escape counts run from 1 to limit - 1.
        if (!(zr * zr + zi * zi < 4))
            return n < limit ? n : -1;
    }
    return -1;
}

// Lays a window of 3.3 by 2.6, divided by the zoom, around (px, py) and shades each pixel by its
// escape count. Settings of 0.03 and 0.0005 give 315 steps and a zoom of 1.0495.
Expected mandelbrotModel(const Image16& src, const MP_Params& p) {
    const int limit = int(p.p[0][0] * 9984.0f + 16.0f);
    const float zoom = (p.p[1][0] * 9900.0f + 100.0f) / 100.0f;
    const float px = p.p[3][0] * 3.3f - 2.3f, py = p.p[3][1] * 2.6f - 1.3f;
    const float x0 = px - 1.65f / zoom, y0 = py - 1.3f / zoom;
    // The span is divided by the number of pixels, so the last column lies one step before the
    // right edge.
    const float sx = ((px + 1.65f / zoom) - x0) / src.width, sy = ((py + 1.3f / zoom) - y0) / src.height;
    double tint[3], top = 0;
    // Dividing by the largest component later brings the strongest channel to full level; the
    // added 0.001 keeps that divisor above zero for a black tint.
    for (int ch = 0; ch < 3; ++ch)
        top = std::max(top, tint[ch] = p.p[4][2 + ch] + 0.001);
    Expected e(src.width, src.height);
    for (int y = 0; y < src.height; ++y) {
        float ci = y0 + y * sy;
        // Rounding in y0 + y * sy can leave the row on the real axis slightly off it. Snapped to
        // 0, its orbits stay purely real.
        if (std::fabs(ci) < sy / 2)
            ci = 0;
        for (int x = 0; x < src.width; ++x) {
            const int n = escapeCount(x0 + x * sx, ci, limit);
            double t = 0;
            if (n >= 0) {
                // The count runs through a triangle wave with a period of 512 steps, shifted by
                // the setting. For n = 128 and a setting of 0.4 the sum is 1.3, folded to 0.7,
                // which leaves a brightness of 0.3.
                t = std::fmod(n / 256.0 + p.p[2][0] * 2.0, 2.0);
                t = 1 - (t > 1 ? 2 - t : t);
            }
            for (int ch = 0; ch < 3; ++ch)
                e.img.px(x, y)[ch] = uint16_t(tint[ch] / top * t * 65535);
        }
    }
    return e;
}

// Absorption depends on the row alone: the depth d grows by almost 0.2 from top to bottom. At d =
// 0.45 red loses 0.675 and green 0.3 of its value, while blue is untouched until d passes 0.5.
Expected underWaterModel(const Image16& src, const MP_Params& p) {
    Expected e(src.width, src.height);
    for (int y = 0; y < src.height; ++y) {
        const double d = p.p[0][0] + double(y) / src.height * 0.2;
        const double a[3] = {std::clamp(1.5 * d, 0.0, 1.0), std::clamp(1.5 * (d - 0.25), 0.0, 1.0),
                             std::clamp(1.5 * (d - 0.5), 0.0, 1.0)};
        for (int x = 0; x < src.width; ++x)
            for (int ch = 0; ch < 3; ++ch)
                e.img.px(x, y)[ch] = uint16_t(src.px(x, y)[ch] * (1 - a[ch]));
    }
    return e;
}

// Luminance times k is folded at 1 and the pixel is rescaled so that its strongest channel lands
// on the folded level. With k = 2.749 a luminance of 0.5 gives 1.3745 and folds to 0.6255.
Expected solarizeModel(const Image16& src, const MP_Params& p) {
    const double k = p.p[0][0] * 5 + 0.999;
    Expected e(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const uint16_t* c = src.px(x, y);
            const double lum0 = (p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2]) / 65535.0;
            double t = std::fmod(lum0 * k, 2.0);
            t = t > 1 ? 2 - t : t;
            const double top = std::max({c[0], c[1], c[2]}) / 65535.0;
            // Scaling all channels by the same factor keeps their ratios. The condition sends
            // black pixels to the plain copy, away from a division by a zero top.
            for (int ch = 0; ch < 3; ++ch)
                e.img.px(x, y)[ch] =
                    t > 0 && lum0 > 0 ? uint16_t(std::min(1.0, c[ch] / 65535.0 / top * t) * 65535) : c[ch];
        }
    return e;
}

std::vector<effects::Case> cases() {
    return {
        {"MP_calcPixelMandelbrot",
         [](MP_Params& p) {
             p.p[0][0] = 0.03f, p.p[1][0] = 0.0005f, p.p[2][0] = 0.4f;
             p.p[3][0] = 0.5f, p.p[3][1] = 0.55f;
             p.p[4][2] = 0.9f, p.p[4][3] = 0.4f, p.p[4][4] = 0.2f;
         },
         mandelbrotModel, 2},
        {"MP_calcPixelUnderWater", [](MP_Params& p) { p.p[0][0] = 0.45f; }, underWaterModel,
         6}, // 14-bit factors
        {"MP_calcPixelColorSolarize", [](MP_Params& p) { p.p[0][0] = 0.35f; }, solarizeModel, 3},
    };
}

TEST_F(EffectsArtworkTest, KernelsFollowTheirFormulas) {
    effects::expectModels(cases(), effects::effectsImage(41, 33), 1000);
}

TEST_F(EffectsArtworkTest, InPlaceThreadsAndProductionPathAgree) {
    effects::expectSameEverywhere(cases(), effects::effectsImage(45, 33));
}

TEST_F(EffectsArtworkTest, StartUpOverviewIsTheDefaultRendering) {
    MP_Params p = testimg::kernelParams();
    // These settings mean 256 steps, zoom 1 and a view from -2.3 - 1.3i, centred on -0.65 + 0i.
    p.p[0][0] = 0.0241f, p.p[1][0] = 0.0f, p.p[2][0] = 0.25f, p.p[3][0] = p.p[3][1] = 0.5f;
    p.p[4][2] = 0.5f, p.p[4][3] = 0.7f, p.p[4][4] = 0.7f;
    const Image16 white = testimg::flatField(MP_MANDELBROT_SIZE, MP_MANDELBROT_SIZE, 65535, 65535, 65535);
    const Image16 fromWhite = testimg::runKernel("MP_calcPixelMandelbrot", white, p);
    // the source is not read
    EXPECT_TRUE(testimg::runKernel("MP_calcPixelMandelbrot", Image16(white.width, white.height), p) ==
                fromWhite);
    // The comparison is exact, so any change to the kernel's arithmetic or to the start-up
    // settings shows here.
    EXPECT_TRUE(std::equal(fromWhite.data.begin(), fromWhite.data.end(), MP_pic_mandelbrot));
    // black inside the set (-0.2 + 0i sits at column 159, the real axis at row 125), tinted outside
    const uint16_t* inside = MP_pic_mandelbrot + (125 * MP_MANDELBROT_SIZE + 159) * 3;
    // The channels are unsigned, so a sum of 0 proves all three are 0.
    EXPECT_EQ(inside[0] + inside[1] + inside[2], 0);
    // This pixel lies close to the corner -2.3 - 1.3i, where |c| is above 2, so it escapes at the
    // first step and gets about 0.496 of the tint.
    const uint16_t* outside = MP_pic_mandelbrot + (5 * MP_MANDELBROT_SIZE + 5) * 3;
    EXPECT_GT(outside[1], 0);
    EXPECT_EQ(outside[1], outside[2]); // tint (0.5, 0.7, 0.7)
}

TEST_F(EffectsArtworkTest, DepthAndFoldEdgeCases) {
    const Image16 src = effects::effectsImage(20, 40);
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 0.0f;
    const Image16 shallow = testimg::runKernel("MP_calcPixelUnderWater", src, p);
    for (int x = 0; x < src.width; ++x) // depth 0 keeps the top row exactly
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_EQ(shallow.px(x, 0)[ch], src.px(x, 0)[ch]);
    p.p[0][0] = 1.0f; // red is gone everywhere, blue wherever d >= 7/6
    const Image16 deep = testimg::runKernel("MP_calcPixelUnderWater", src, p);
    EXPECT_EQ(deep.px(3, 0)[0], 0);
    // Row 39 of 40 has d = 1.195, past the 7/6 at which blue is gone. In the top row d is 1 and a
    // quarter of the blue remains.
    EXPECT_EQ(deep.px(3, 39)[2], 0);
    EXPECT_GT(deep.px(3, 0)[2], 0);
    // solarize: black stays black, grey stays grey at its folded level
    MP_Params s = testimg::kernelParams();
    s.p[0][0] = 0.4f;
    const Image16 black = testimg::flatField(6, 4, 0, 0, 0);
    EXPECT_TRUE(testimg::runKernel("MP_calcPixelColorSolarize", black, s) == black);
    const Image16 grey =
        testimg::runKernel("MP_calcPixelColorSolarize", testimg::flatField(6, 4, 40000, 40000, 40000), s);
    EXPECT_EQ(grey.px(2, 2)[0], grey.px(2, 2)[1]);
    EXPECT_EQ(grey.px(2, 2)[1], grey.px(2, 2)[2]);
    // k is 0.4 * 5 + 0.999 = 2.999, so the grey reaches 1.8305 before the fold and comes out near
    // 11110.
    EXPECT_NEAR(grey.px(2, 2)[0], 65535.0 * (2 - 40000.0 / 65535 * 2.999), 40);
}

TEST_F(EffectsArtworkTest, PolicyRowsMatchTheFamily) {
    MP_Params p = testimg::kernelParams();
    // Mandelbrot and underwater results depend on where a pixel sits in the picture, solarisation
    // only on the pixel's own value.
    for (const auto& [kernel, full, period] :
         {std::tuple{"MP_calcPixelMandelbrot", 1, 1}, std::tuple{"MP_calcPixelUnderWater", 1, 8},
          std::tuple{"MP_calcPixelColorSolarize", 0, 8}}) {
        SCOPED_TRACE(kernel);
        EXPECT_EQ(MP_UI_getKernelSize(kernel, &p), 0);
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(kernel), full);
        EXPECT_EQ(MP_getKernelLaunchScheme(kernel).progressPeriod, period);
        // The assertion ends the test before the next line could dereference a null entry.
        ASSERT_NE(MP_FindKernel(kernel), nullptr);
        EXPECT_TRUE(MP_FindKernel(kernel)->hasOpenCL);
    }
}

} // namespace
