// Tilt-shift, fog and frame against double-precision models of their formulas.

#include "effects_fixture.h"

#include "MP_buffers.h"
#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_policy.h"

#include <cmath>
#include <cstdint>
#include <vector>

using effects::Expected;
using testimg::Image16;

namespace {

using EffectsTiltTest = effects::EffectsTest;

double lineDistance(double px, double py, const float* row) {
    const double dx = row[2] - row[0], dy = row[3] - row[1];
    double n = dx * dx + dy * dy;
    if (n <= 0)
        n = 0.001;
    const double l = (dx * px + dy * py - (dx * row[0] + dy * row[1])) / n;
    return std::hypot(px - (row[0] + l * dx), py - (row[1] + l * dy));
}

uint16_t stored(double v) { return uint16_t(std::clamp(v, 0.0, 1.0) * 65535); }

Expected tiltShiftModel(const Image16& src, const MP_Params& raw) {
    MP_Params p = raw;
    MP_completeKernelParams("MP_calcPixelTiltShift", src.width, src.height, &p); // the footprint widths
    const int r0 = int(500.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int s = std::max(1, MP_calcLoopstep(p.loopstep, r0, &p));
    const int r = std::max(1, r0 - r0 % s);
    const double sigma = p.p[1][0] * 3.99 + 0.001;
    const double cp = p.p[2][0], ce = cp < 0.5 ? 10 * cp / 4 : 10 * (cp - 0.375);
    Expected e(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            double sum[3] = {0, 0, 0};
            int count = 0;
            int y1 = -r;
            while (y + y1 < 0)
                y1 += s;
            for (int ky = y1; ky <= std::min(r, src.height - 1 - y); ky += s) {
                const int lx = std::min(500, int(p.lx[500 + ky]));
                int kx = -lx;
                while (x + kx < 0)
                    kx += s;
                for (; kx <= std::min(lx, src.width - 1 - x); kx += s, ++count)
                    for (int ch = 0; ch < 3; ++ch)
                        sum[ch] += src.px(x + kx, y + ky)[ch] / 65535.0;
            }
            double c[3];
            for (int ch = 0; ch < 3; ++ch)
                c[ch] = src.px(x, y)[ch] / 65535.0;
            const double v = std::pow(
                std::min(1.0, 2 * lineDistance(double(x) / src.width, double(y) / src.height, p.p[3])),
                sigma);
            for (int pass = 0; pass < 3; ++pass)
                for (int ch = 0; ch < 3; ++ch)
                    c[ch] = c[ch] * (1 - v) + (count ? sum[ch] / count : c[ch]) * v;
            double bent[3];
            for (int ch = 0; ch < 3; ++ch)
                bent[ch] = std::pow(std::log(1 + c[ch]), ce) / std::pow(std::log(2.0), ce);
            const double total = bent[0] + bent[1] + bent[2];
            const double k = total > 0 ? (c[0] + c[1] + c[2]) / total : 1;
            for (int ch = 0; ch < 3; ++ch)
                e.img.px(x, y)[ch] = stored(bent[ch] * k);
        }
    return e;
}

Expected fogModel(const Image16& src, const MP_Params& p) {
    const double f = 4 - 4.0 * p.p[0][0];
    Expected e(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const uint16_t* c = src.px(x, y);
            const double lum0 = (p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2]) / 65535.0;
            const double v =
                std::min(1.0, 2 * lineDistance(double(x) / src.width, double(y) / src.height, p.p[3]) * f);
            const double fog = (1 - v * v) * p.p[1][0] * (1 - lum0 * p.p[2][0]);
            for (int ch = 0; ch < 3; ++ch)
                e.img.px(x, y)[ch] = stored(c[ch] / 65535.0 * (1 - fog) + p.p[4][2 + ch] * fog);
        }
    return e;
}

Expected borderModel(const Image16& src, const MP_Params& p) {
    const double w = src.width, h = src.height, m = std::min(w, h);
    const double ex = p.p[0][0] * 0.25 + 0.1, s = p.p[1][0] * 0.32 + 0.001;
    Expected e(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const double dx = 0.5 - std::abs((w - 1 - x) / w - 0.5) - s * h / m;
            const double dy = 0.5 - std::abs((h - 1 - y) / h - 0.5) - s * w / m;
            for (int ch = 0; ch < 3; ++ch) {
                const double c0 = src.px(x, y)[ch] / 65535.0, frame = p.p[2][2 + ch];
                double out = frame;
                if (dx >= 0 && dy >= 0) {
                    const double v = std::pow(std::clamp(std::pow(dx, ex) + std::pow(dy, ex), 0.0, 1.0), 8);
                    out = ex <= 0.1f ? c0 : c0 * v + frame * (1 - v);
                }
                e.img.px(x, y)[ch] = stored(out);
            }
        }
    return e;
}

void setLine(float* row, float x1, float y1, float x2, float y2) {
    row[0] = x1, row[1] = y1, row[2] = x2, row[3] = y2;
}

std::vector<effects::Case> cases() {
    return {
        {"MP_calcPixelTiltShift",
         [](MP_Params& p) {
             p.p[0][0] = 0.01f, p.p[1][0] = 0.3f, p.p[2][0] = 0.8f;
             setLine(p.p[3], 0.1f, 0.3f, 0.9f, 0.6f);
         },
         tiltShiftModel, 40},
        {"MP_calcPixelTiltShift",
         [](MP_Params& p) {
             p.p[0][0] = 0.014f, p.p[1][0] = 0.1f, p.p[2][0] = 0.2f;
             setLine(p.p[3], 0.5f, 0.5f, 0.5f, 0.5f); // one point: |P2 - P1|^2 counts as 0.001
         },
         tiltShiftModel, 40},
        {"MP_calcPixelTiltFog",
         [](MP_Params& p) {
             p.p[0][0] = 0.4f, p.p[1][0] = 0.8f, p.p[2][0] = 0.5f;
             setLine(p.p[3], 0.1f, 0.8f, 0.9f, 0.7f);
             p.p[4][2] = 0.9f, p.p[4][3] = 0.6f, p.p[4][4] = 0.3f;
         },
         fogModel, 2},
        {"MP_calcPixelBorder",
         [](MP_Params& p) {
             p.p[0][0] = 0.6f, p.p[1][0] = 0.1f;
             p.p[2][2] = 0.2f, p.p[2][3] = 0.5f, p.p[2][4] = 0.9f;
         },
         borderModel, 40}, // dx^e read from the table near dx = 0, where the power is steep
        {"MP_calcPixelBorder",
         [](MP_Params& p) {
             p.p[0][0] = 0.0f, p.p[1][0] = 0.05f; // square corners, no blending
             p.p[2][2] = 0.9f, p.p[2][3] = 0.1f, p.p[2][4] = 0.4f;
         },
         borderModel, 1},
    };
}

TEST_F(EffectsTiltTest, KernelsFollowTheirFormulas) {
    effects::expectModels(cases(), effects::effectsImage(37, 29), 1000);
}

TEST_F(EffectsTiltTest, InPlaceThreadsAndProductionPathAgree) {
    effects::expectSameEverywhere(cases(), effects::effectsImage(45, 33));
}

TEST_F(EffectsTiltTest, TiltShiftWithoutScratchReturnsMinusOneAndLeavesTheTarget) {
    std::vector<effects::Case> tilt = cases();
    tilt.resize(2);
    MP_ClearBuffer();
    ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr);
    effects::expectTargetKept(tilt, effects::effectsImage(20, 14), -1);
}

TEST_F(EffectsTiltTest, NeutralAndDegenerateSettings) {
    const std::vector<effects::Case> all = cases();
    // grey stays grey under the colour curve and a flat picture has nothing to blur
    const Image16 grey = testimg::flatField(24, 18, 30000, 30000, 30000);
    EXPECT_LE(testimg::maxAbsDiff(testimg::runKernel(all[0].kernel, grey, all[0].params()), grey), 1);
    // black bends to black: no 0/0
    const Image16 black = testimg::flatField(24, 18, 0, 0, 0);
    EXPECT_TRUE(testimg::runKernel(all[0].kernel, black, all[0].params()) == black);
    // radius 0 still blurs with a window of 1 and follows the model
    const Image16 src = effects::effectsImage(30, 22);
    MP_Params p = all[0].params();
    p.p[0][0] = 0.0f;
    EXPECT_LE(effects::worstDifference(testimg::runKernel(all[0].kernel, src, p), tiltShiftModel(src, p)),
              40);
    // no density, no fog
    MP_Params fog = all[2].params();
    fog.p[1][0] = 0.0f;
    EXPECT_TRUE(testimg::runKernel(all[2].kernel, src, fog) == src);
    // width 0 still frames the outermost pixels
    MP_Params border = all[3].params();
    border.p[1][0] = 0.0f;
    const Image16 framed = testimg::runKernel(all[3].kernel, src, border);
    EXPECT_EQ(framed.px(29, 10)[2], uint16_t(0.9f * 65535.0f));
    EXPECT_EQ(framed.px(15, 21)[0], uint16_t(0.2f * 65535.0f));
    EXPECT_EQ(framed.px(15, 10)[0], src.px(15, 10)[0]);
}

TEST_F(EffectsTiltTest, PolicyRowsMatchTheFamily) {
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 0.2f;
    EXPECT_EQ(MP_UI_getKernelSize("MP_calcPixelTiltShift", &p), int(500.0f * 0.2f * p.previewscalingfactor));
    EXPECT_EQ(MP_UI_getKernelSize("MP_calcPixelTiltFog", &p), 0);
    EXPECT_EQ(MP_UI_getKernelSize("MP_calcPixelBorder", &p), 0);
    for (const auto& [kernel, period] :
         {std::pair{"MP_calcPixelTiltShift", 1}, std::pair{"MP_calcPixelTiltFog", 8},
          std::pair{"MP_calcPixelBorder", 8}}) {
        SCOPED_TRACE(kernel);
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(kernel), 1);
        EXPECT_EQ(MP_getKernelLaunchScheme(kernel).progressPeriod, period);
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(kernel), 0);
        ASSERT_NE(MP_FindKernel(kernel), nullptr);
        EXPECT_TRUE(MP_FindKernel(kernel)->hasOpenCL);
    }
}

} // namespace
