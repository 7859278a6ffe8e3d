// Wax relief and foil against a double-precision model of their formula (weights, slope, light, response
// on the 16-bit grid), in place, on 1 and 8 threads, through the production path, in panorama mode, the
// flat-picture cases and a missing luminance buffer.

#include "effects_fixture.h"

#include "MP_buffers.h"
#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_policy.h"
#include "MP_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

using effects::Expected;
using testimg::Image16;

namespace {

using EffectsWaxTest = effects::EffectsTest;

// Recomputes a kernel's result pixel by pixel: a distance-weighted slope of the luminance around
// the pixel is turned into a surface normal, lit from the direction in p[2], and the light is
// applied as relief or as foil. It works on a completed copy of the parameters, so the caller's
// record stays raw.
Expected reliefModel(const char* kernel, const Image16& src, const MP_Params& raw, bool foil) {
    MP_Params p = raw;
    MP_completeKernelParams(kernel, src.width, src.height, &p);
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const int r =
        std::clamp(int(50.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier), 1, 50);
    const double e = 2.0 * p.p[1][0] + 0.001;
    const double vx = p.p[2][0] - 0.5, vy = p.p[2][1] - 0.5, vz = 0.1;
    // Neighbour luminance uses weights cut to 14 bits while l0 uses the float weights, so l0 can
    // lie slightly above an equal neighbour. That leaves a tiny slope even in a flat picture.
    const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
    auto lumAt = [&](int x, int y) {
        const uint16_t* q = src.px(x, y);
        return double((wr * q[0] + wg * q[1] + wb * q[2]) >> 14) / 65535.0;
    };
    // The weight is odd in j and falls with distance. With r = 3 the offsets 1, 2 and 3 weigh 1.5,
    // 1 and 0.75, and the negative offsets the same with a minus sign.
    auto weight = [&](int j) { return j == 0 ? 0.0 : (j > 0 ? 1.0 : -1.0) * r / (std::abs(j) + 1.0); };
    Expected out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const uint16_t* c = src.px(x, y);
            const double l0 = (p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2]) / 65535.0;
            double gxn = 0, gyn = 0, gxd = 0, gyd = 0;
            // Rows are clipped at the top and bottom in both modes; panorama mode frees only the
            // columns.
            for (int ky = std::max(-r, -y); ky <= std::min(r, src.height - 1 - y); ++ky) {
                const int lx = p.lx[500 + ky];
                const int kx1 = pano ? -lx : std::max(-lx, -x),
                          kx2 = pano ? lx : std::min(lx, src.width - 1 - x);
                for (int kx = kx1; kx <= kx2; ++kx) {
                    // The double modulo brings negative columns back into range: at width 41,
                    // column -3 becomes 38. For clipped windows it changes nothing.
                    const double d = l0 - lumAt(((x + kx) % src.width + src.width) % src.width, y + ky);
                    gxn += d * weight(kx), gyn += d * weight(ky);
                    gxd += std::abs(weight(kx)), gyd += std::abs(weight(ky));
                }
            }
            // The divisor is zero when the window holds no sample beside the centre in that
            // direction, as in a picture one column wide; the sum is then zero too and is kept
            // undivided.
            const double gx = gxd > 0 ? 10 * gxn / gxd : gxn, gy = gyd > 0 ? 10 * gyn / gyd : gyn;
            // This is the absolute cosine between the normal (gx, gy, 1) and the light (vx, vy,
            // vz), so light from the opposite side counts the same.
            const double a = std::abs((gx * vx + gy * vy + vz) / (std::sqrt(gx * gx + gy * gy + 1) *
                                                                  std::sqrt(vx * vx + vy * vy + vz * vz)));
            // The cosine is floored to the 16-bit grid before the power. The factor 1 + e / 2 can
            // lift the result above 1, hence the clamp before the conversion below.
            const double shade = std::pow(std::floor(a * 65535.0) / 65535.0, e) * (1 + e / 2);
            for (int ch = 0; ch < 3; ++ch) {
                const double v = foil ? std::max(c[ch] / 65535.0, shade) : c[ch] / 65535.0 * shade;
                out.img.px(x, y)[ch] = uint16_t(std::clamp(v, 0.0, 1.0) * 65535.0);
            }
        }
    return out;
}

std::vector<effects::Case> cases() {
    return {
        {"MP_calcPixelWaxPaint",
         [](MP_Params& p) { p.p[0][0] = 0.06f, p.p[1][0] = 0.6f, p.p[2][0] = 0.8f, p.p[2][1] = 0.3f; },
         [](const Image16& s, const MP_Params& p) {
             return reliefModel("MP_calcPixelWaxPaint", s, p, false);
         },
         4},
        {"MP_calcPixelPlastics",
         [](MP_Params& p) { p.p[0][0] = 0.08f, p.p[1][0] = 0.3f, p.p[2][0] = 0.7f, p.p[2][1] = 0.2f; },
         [](const Image16& s, const MP_Params& p) { return reliefModel("MP_calcPixelPlastics", s, p, true); },
         4},
    };
}

TEST_F(EffectsWaxTest, KernelsFollowTheirFormulas) {
    const Image16 src = effects::effectsImage(41, 33);
    effects::expectModels(cases(), src, 1000);
    MP_UI_SetPanoramaMode(1); // windows continue across the left and right borders
    effects::expectModels(cases(), src, 1000);
    MP_UI_SetPanoramaMode(0);
}

TEST_F(EffectsWaxTest, InPlaceThreadsAndProductionPathAgree) {
    effects::expectSameEverywhere(cases(), effects::effectsImage(45, 33));
}

TEST_F(EffectsWaxTest, FlatPictureIsLitUniformly) {
    const Image16 flat = testimg::flatField(17, 13, 20000, 30000, 40000);
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 0.0f, p.p[1][0] = 0.25f, p.p[2][0] = 0.5f, p.p[2][1] = 0.5f; // light at the centre: a = 1
    // e is 0.501, so the gain is 1.2505 and the channels become about 25010, 37515 and 50020, all
    // below clipping.
    const double gain = 1 + (2 * 0.25 + 0.001) / 2;
    const Image16 wax = testimg::runKernel("MP_calcPixelWaxPaint", flat, p);
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_NEAR(wax.px(8, 6)[ch], std::min(65535.0, flat.px(8, 6)[ch] * gain), 3);
    p.p[2][0] = p.p[2][1] = 0.0f; // light in a corner: uniformly darker
    const Image16 corner = testimg::runKernel("MP_calcPixelWaxPaint", flat, p);
    // Here a is 0.1 / sqrt(0.51), about 0.14, and the shade about 0.467, which takes 40000 to
    // roughly 18700.
    EXPECT_LT(corner.px(8, 6)[2], 40000 * 0.5);
    // (away from the sides, where the cut window and the fixed-point luminance leave a slope)
    EXPECT_EQ(corner.px(6, 5)[2], corner.px(10, 7)[2]);
    // foil without transparency turns the picture almost white
    MP_Params f = testimg::kernelParams();
    // With e = 0.001 nearly any cosine gives a shade close to 1: even a = 0.01 yields about 65270.
    f.p[0][0] = 0.2f, f.p[1][0] = 0.0f;
    const Image16 foil = testimg::runKernel("MP_calcPixelPlastics", effects::effectsImage(17, 13), f);
    EXPECT_GT(*std::min_element(foil.data.begin(), foil.data.end()), 60000);
    // a preview scale beyond 1 keeps the radius within the weight tables
    MP_Params big = p;
    // 50 * 1 * 8 is 400 before the unit multiplier, against a cap of 50.
    big.p[0][0] = 1.0f;
    big.previewscalingfactor = 8.0f;
    int code = -9;
    testimg::runKernel("MP_calcPixelWaxPaint", effects::effectsImage(17, 13), big, &code);
    EXPECT_EQ(code, 0);
}

TEST_F(EffectsWaxTest, MissingBufferReturnsMinusOneAndLeavesTheTarget) {
    MP_ClearBuffer();
    // The oversized request must fail first, otherwise the kernels would find a buffer and the
    // expected -1 would not appear.
    ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr);
    effects::expectTargetKept(cases(), effects::effectsImage(20, 14), -1);
}

TEST_F(EffectsWaxTest, PolicyRowsMatchTheFamily) {
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 0.5f;
    for (const char* kernel : {"MP_calcPixelWaxPaint", "MP_calcPixelPlastics"}) {
        SCOPED_TRACE(kernel);
        EXPECT_EQ(MP_UI_getKernelSize(kernel, &p), 25);
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(kernel), 0);
        // Fatal on null, because the next check dereferences the row.
        ASSERT_NE(MP_FindKernel(kernel), nullptr);
        EXPECT_TRUE(MP_FindKernel(kernel)->hasOpenCL);
        EXPECT_EQ(MP_getKernelLaunchScheme(kernel).progressPeriod, 1);
    }
}

} // namespace
