// The swirl, magnet and bulge distortions against double-precision models of their mappings.

#include "effects_fixture.h"

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_policy.h"

#include <cmath>
#include <cstdint>
#include <vector>

using effects::Expected;
using testimg::Image16;

namespace {

using EffectsDistortTest = effects::EffectsTest;

Expected twirlModel(const Image16& src, const MP_Params& p) {
    const double w = src.width, h = src.height;
    const double R = (p.p[0][0] + 0.001) * std::min(w, h) * 0.5;
    const double T = (0.5 - p.p[1][0]) * 0.01 / p.previewscalingfactor, Z = 1 + p.p[2][0];
    const double cx = p.p[3][0] * w, cy = p.p[3][1] * h;
    return effects::mapped(src, [=](int x, int y, double& xs, double& ys) {
        const double dx = x - cx, dy = y - cy, r = std::hypot(dx, dy);
        double theta = std::atan2(dy, dx) - effects::kPi / 2;
        if (r < R)
            theta += r * T * (1 - r / R) * (1 - r / R);
        xs = cx - std::sin(theta) * r * 0.9995 / Z;
        ys = cy + std::cos(theta) * r * 0.9995 / Z;
    });
}

Expected magnetModel(const Image16& src, const MP_Params& p) {
    const double k = (2.0 * p.p[0][0] - 1) * 0.05, s = std::min(src.width, src.height) * double(p.p[1][0]);
    const double Z = 1 + p.p[2][0], cx = p.p[3][0] * src.width, cy = p.p[3][1] * src.height;
    return effects::mapped(src, [=](int x, int y, double& xs, double& ys) {
        double ux = cx - x, uy = cy - y;
        const double l = std::hypot(ux, uy);
        double xd = x, yd = y;
        if (l <= s) {
            if (l > 0)
                ux /= l, uy /= l;
            const double v = 1 - std::pow(std::abs(l / s - 0.5) * 2, 8);
            xd += ux * v * k * s;
            yd += uy * v * k * s;
        }
        xs = (xd - cx) / Z + cx;
        ys = (yd - cy) / Z + cy;
    });
}

// The CPU form: the power curve read from a table over the distance 0..2 and a distance raised by 0.0001.
Expected airbagModel(const Image16& src, const MP_Params& p) {
    const double e = 1 + 0.5 * p.p[0][0], Z = 1 + p.p[1][0];
    const double w = src.width, h = src.height, x0 = p.p[2][0] * w, y0 = p.p[2][1] * h;
    return effects::mapped(src, [=](int x, int y, double& xs, double& ys) {
        const double u = (x - x0) / w, v = (y - y0) / h, len = std::hypot(u, v);
        const int i = int(len * 32767) & 0xFFFF;
        const double f = std::pow(i * 2.0 / 65535, e) / Z / (len + 0.0001);
        xs = x0 + u * f * w;
        ys = y0 + v * f * h;
    });
}

std::vector<effects::Case> cases() {
    return {
        {"MP_calcPixelTwirl",
         [](MP_Params& p) {
             p.p[0][0] = 0.7f, p.p[1][0] = 0.1f, p.p[2][0] = 0.2f;
             p.p[3][0] = 0.45f, p.p[3][1] = 0.55f;
         },
         twirlModel, 40},
        {"MP_calcPixelMagnet",
         [](MP_Params& p) {
             p.p[0][0] = 0.95f, p.p[1][0] = 0.6f, p.p[2][0] = 0.1f;
             p.p[3][0] = 0.5f, p.p[3][1] = 0.5f;
         },
         magnetModel, 30},
        {"MP_calcPixelMagnet",
         [](MP_Params& p) {
             p.p[0][0] = 0.05f, p.p[1][0] = 0.8f, p.p[2][0] = 0.0f;
             p.p[3][0] = 0.3f, p.p[3][1] = 0.6f;
         },
         magnetModel, 30},
        {"MP_calcPixelAirbag",
         [](MP_Params& p) {
             p.p[0][0] = 0.8f, p.p[1][0] = 0.15f;
             p.p[2][0] = 0.4f, p.p[2][1] = 0.55f;
         },
         airbagModel, 30},
    };
}

TEST_F(EffectsDistortTest, KernelsFollowTheirMappings) {
    effects::expectModels(cases(), effects::effectsImage(37, 29), 1000);
}

TEST_F(EffectsDistortTest, InPlaceThreadsAndProductionPathAgree) {
    effects::expectSameEverywhere(cases(), effects::effectsImage(53, 41));
}

TEST_F(EffectsDistortTest, MissingScratchReturnsMinusOneAndLeavesTheTarget) {
    MP_ClearBuffer();
    ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr);
    effects::expectTargetKept(cases(), effects::effectsImage(20, 14), -1);
}

TEST_F(EffectsDistortTest, NeutralSettingsAndTheCentre) {
    const Image16 src = effects::effectsImage(32, 32);
    MP_Params p = testimg::kernelParams();
    // twist 0.5 and zoom 0: only the enlargement by 1/0.9995 about the centre
    p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.0f, p.p[3][0] = p.p[3][1] = 0.5f;
    const Image16 twirl = testimg::runKernel("MP_calcPixelTwirl", src, p);
    EXPECT_LE(effects::worstDifference(twirl, twirlModel(src, p)), 40);
    EXPECT_LE(testimg::maxAbsDiff(twirl, src), 200);
    // magnet at strength 0.5 and zoom 0 is the identity; the centre pixel itself never moves
    p.p[0][0] = 0.5f, p.p[1][0] = 0.5f;
    const Image16 still = testimg::runKernel("MP_calcPixelMagnet", src, p);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_TRUE(still.data[i] == src.data[i] || still.data[i] + 1 == src.data[i]) << i;
    p.p[0][0] = 1.0f;
    EXPECT_NEAR(testimg::runKernel("MP_calcPixelMagnet", src, p).px(16, 16)[0], src.px(16, 16)[0], 1);
    // airbag without distortion is close to the identity
    MP_Params a = testimg::kernelParams();
    a.p[0][0] = 0.0f, a.p[1][0] = 0.0f, a.p[2][0] = a.p[2][1] = 0.5f;
    EXPECT_LE(testimg::maxAbsDiff(testimg::runKernel("MP_calcPixelAirbag", src, a), src), 300);
}

TEST_F(EffectsDistortTest, PolicyRowsMatchTheFamily) {
    MP_Params p = testimg::kernelParams();
    for (const char* k : {"MP_calcPixelTwirl", "MP_calcPixelMagnet", "MP_calcPixelAirbag"}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(MP_UI_getKernelSize(k, &p), 0);
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(k), 1);
        EXPECT_EQ(MP_getKernelLaunchScheme(k).progressPeriod, 8);
        EXPECT_EQ(MP_getKernelLaunchScheme(k).variant, MP_LAUNCH_STANDARD);
        ASSERT_NE(MP_FindKernel(k), nullptr);
        EXPECT_TRUE(MP_FindKernel(k)->hasOpenCL);
    }
}

} // namespace
