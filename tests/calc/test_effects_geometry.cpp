// The geometric transforms (mirrors, rotation, horizon, perspective, lens correction) against
// double-precision models of their mappings, with a bilinear sample of their own.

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

using EffectsGeometryTest = effects::EffectsTest;

// Backward mapping: for each target pixel the lambda gives the place in the source to read. The
// pair (-sin, cos) adds a quarter turn to the angle, so the whole turn is angle + 90 degrees and
// callers have to subtract that quarter. As y points down, a lookup turned by -28.8 degrees shows
// the picture turned clockwise by 28.8.
Expected turnModel(const Image16& src, double angle, double twist, double zoom, double cx, double cy) {
    return effects::mapped(src, [=](int x, int y, double& xs, double& ys) {
        const double dx = x - cx, dy = y - cy;
        // Dividing by zoom reads closer to the centre, which enlarges. The factor 0.9995 pulls the
        // lookup slightly inwards: 10 pixels out becomes 9.995 at zoom 1.
        const double r = std::hypot(dx, dy) * 0.9995 / zoom;
        // The twist is in radians per pixel of the radius after zooming, so it vanishes at the
        // centre and grows outwards.
        const double theta = std::atan2(dy, dx) + angle + r * twist;
        xs = cx - r * std::sin(theta);
        ys = cy + r * std::cos(theta);
    });
}

Expected rotateModel(const Image16& src, const MP_Params& p) {
    // 0.5 is neutral: (0.25 - 0.5) * 360 = -90 degrees cancels the quarter turn of turnModel. 0.58
    // gives -118.8, hence -28.8 in total.
    return turnModel(src, (0.25 - p.p[0][0]) * 2 * effects::kPi,
                     (0.5 - p.p[1][0]) * 0.01 / p.previewscalingfactor, 1 + p.p[2][0], p.p[3][0] * src.width,
                     p.p[3][1] * src.height);
}

Expected horizonModel(const Image16& src, const MP_Params& p) {
    // a turn of -(p - 0.5) * pi / 9 on top of the quarter turn of the common formula
    return turnModel(src, 1.5 * effects::kPi - (p.p[0][0] - 0.5) * effects::kPi / 9, 0.0, 1 + p.p[1][0],
                     p.p[2][0] * src.width, p.p[2][1] * src.height);
}

Expected perspectiveModel(const Image16& src, const MP_Params& p) {
    const double sv = 0.5 - p.p[0][0], sh = 0.5 - p.p[1][0], z = 1 / (1 + p.p[2][0]);
    const double cx = p.p[3][0] * src.width, cy = p.p[3][1] * src.height;
    const double w = src.width, h = src.height;
    return effects::mapped(src, [=](int x, int y, double& xs, double& ys) {
        const double x1 = (x - cx) * z + cx, y1 = (y - cy) * z + cy;
        // The log is 0 on the centre row and at the neutral slider. With sv = -0.3, cy = 0.4 h and
        // z = 1 / 1.1 the lower edge gives log(1 - 0.164) = -0.18, so lookups spread 18 % further
        // and the picture shrinks there. For parameters from 0 to 1 the argument stays at 0.5 or
        // above.
        const double m = std::log((y1 - cy) / h * sv + 1);
        const double x2 = x1 - (x1 - cx) * m, y2 = y1 - (y1 - cy) * m;
        // The horizontal step starts from x2 and y2, the result of the vertical one; swapping the
        // two steps gives a different mapping.
        const double n = std::log((x2 - cx) / w * sh + 1);
        xs = x2 - (x2 - cx) * n;
        ys = y2 - (y2 - cy) * n;
    });
}

Expected lensModel(const Image16& src, const MP_Params& p) {
    // For strengths from 0 to 1 the factor 9.9 keeps dz = 10 - s between 0.1 and 10, so the root
    // in alpha cannot become zero, not even at the chosen position.
    const double s = std::pow(double(p.p[0][0]), 0.125) * 9.9;
    const double w = src.width, h = src.height, m = std::min(w, h);
    return effects::mapped(src, [=](int x, int y, double& xs, double& ys) {
        // Offsets are measured in units of the shorter side, which keeps the effect round on a
        // picture that is not square.
        const double dx = (x / w - p.p[1][0]) * w / m, dy = (y / h - p.p[1][1]) * h / m, dz = 10 - s;
        const double alpha = dz / std::sqrt(dx * dx + dy * dy + dz * dz);
        // alpha is 1 at the chosen position and falls with the distance from it, but the pull goes
        // towards the picture centre, not towards that position.
        xs = (x - w / 2) * alpha + w / 2;
        ys = (y - h / 2) * alpha + h / 2;
    });
}

Expected mirrorModel(const Image16& src, bool horizontal) {
    Expected e(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            // The last column or row is size - 1, so pixel 0 reads that one. Whole pixels are
            // copied without interpolation, which is why the mirror cases can demand a difference
            // of 0.
            const uint16_t* from = horizontal ? src.px(src.width - 1 - x, y) : src.px(x, src.height - 1 - y);
            std::copy(from, from + 3, e.img.px(x, y));
        }
    return e;
}

std::vector<effects::Case> cases() {
    return {
        {"MP_calcPixelXFlip", [](MP_Params&) {},
         [](const Image16& s, const MP_Params&) { return mirrorModel(s, true); }, 0},
        {"MP_calcPixelYFlip", [](MP_Params&) {},
         [](const Image16& s, const MP_Params&) { return mirrorModel(s, false); }, 0},
        {"MP_calcPixelRotate",
         [](MP_Params& p) {
             p.p[0][0] = 0.58f; // 28.8 degrees clockwise
             p.p[1][0] = 0.3f;  // twist
             p.p[2][0] = 0.25f;
             p.p[3][0] = 0.45f, p.p[3][1] = 0.6f;
         },
         rotateModel, 40},
        {"MP_calcPixelRotate",
         [](MP_Params& p) {
             p.p[0][0] = 0.1f; // a turn through the negative angles of the table
             p.p[1][0] = 0.5f;
             p.p[2][0] = 0.0f;
             p.p[3][0] = 0.5f, p.p[3][1] = 0.5f;
         },
         rotateModel, 40},
        {"MP_calcPixelHorizon",
         [](MP_Params& p) {
             p.p[0][0] = 0.9f; // +8 degrees
             p.p[1][0] = 0.1f;
             p.p[2][0] = 0.4f, p.p[2][1] = 0.55f;
         },
         horizonModel, 40},
        {"MP_calcPixelPerspective",
         [](MP_Params& p) {
             p.p[0][0] = 0.8f;
             p.p[1][0] = 0.25f;
             p.p[2][0] = 0.1f;
             p.p[3][0] = 0.5f, p.p[3][1] = 0.4f;
         },
         perspectiveModel, 30},
        {"MP_calcPixelLensCorrection",
         [](MP_Params& p) {
             p.p[0][0] = 0.6f;
             p.p[1][0] = 0.3f, p.p[1][1] = 0.7f;
         },
         lensModel, 30},
    };
}

TEST_F(EffectsGeometryTest, KernelsFollowTheirMappings) {
    // The picture is not square, so a width used in place of a height shows up in the mappings.
    effects::expectModels(cases(), effects::effectsImage(37, 29), 1000);
    effects::expectModels(cases(), effects::effectsImage(1, 9), -1); // one column: no crash, model holds
}

TEST_F(EffectsGeometryTest, InPlaceThreadsAndProductionPathAgree) {
    effects::expectSameEverywhere(cases(), effects::effectsImage(53, 41));
}

TEST_F(EffectsGeometryTest, MissingScratchReturnsMinusOneAndLeavesTheTarget) {
    MP_ClearBuffer();
    // A request of this size has to fail. Clearing first drops a buffer left by earlier work, and
    // the ASSERT ends the test if memory was granted after all, since the checks below would then
    // prove nothing.
    ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr);
    effects::expectTargetKept(cases(), effects::effectsImage(20, 14), -1);
}

TEST_F(EffectsGeometryTest, EdgeCasesOfTheMappings) {
    const Image16 src = effects::effectsImage(32, 32);
    MP_Params p = testimg::kernelParams();
    // mirrors are involutions
    for (const char* k : {"MP_calcPixelXFlip", "MP_calcPixelYFlip"})
        EXPECT_TRUE(testimg::runKernel(k, testimg::runKernel(k, src, p), p) == src) << k;
    // 0 and 1 are the same half turn (up to one table entry of the angle), about the centre pixel (16, 16)
    p.p[1][0] = 0.5f, p.p[2][0] = 0.0f, p.p[3][0] = 0.5f, p.p[3][1] = 0.5f;
    MP_Params q = p;
    p.p[0][0] = 0.0f, q.p[0][0] = 1.0f;
    const Image16 half = testimg::runKernel("MP_calcPixelRotate", src, p);
    EXPECT_LE(testimg::maxAbsDiff(half, testimg::runKernel("MP_calcPixelRotate", src, q)), 30);
    EXPECT_NEAR(half.px(16, 16)[0], src.px(16, 16)[0], 1);
    // The half turn reads the opposite point: (6, 12) lies (-10, -4) from the centre, so it comes
    // from (26, 20), or with the factor 0.9995 from about (25.995, 19.998). That small shift needs
    // the tolerance.
    EXPECT_NEAR(half.px(6, 12)[1], src.px(26, 20)[1], 30);
    // corners of a 45 degree turn are black, not clamped edge colours
    p.p[0][0] = 0.625f;
    // A corner lies about 22 pixels from the centre; turned by 45 degrees its lookup lands near an
    // axis, for (0, 0) at x = -6.6, well outside the picture.
    const Image16 turned = testimg::runKernel("MP_calcPixelRotate", src, p);
    // The channels are unsigned, so a sum of 0 means that red and blue are both 0.
    for (const auto& c : {std::pair{0, 0}, std::pair{31, 0}, std::pair{0, 31}, std::pair{31, 31}})
        EXPECT_EQ(turned.px(c.first, c.second)[0] + turned.px(c.first, c.second)[2], 0);
    // neutral perspective maps onto itself, at most one unit low from the sampler's float scaling
    MP_Params n = testimg::kernelParams();
    n.p[0][0] = n.p[1][0] = 0.5f, n.p[2][0] = 0.0f, n.p[3][0] = n.p[3][1] = 0.5f;
    const Image16 same = testimg::runKernel("MP_calcPixelPerspective", src, n);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_TRUE(same.data[i] == src.data[i] || same.data[i] + 1 == src.data[i]) << i;
    // lens correction at strength 0 still enlarges slightly away from the position
    n.p[0][0] = 0.0f, n.p[1][0] = n.p[1][1] = 0.5f;
    // At strength 0 dz is 10, so at the corner alpha = 10 / sqrt(100.5) = 0.9975 and pixel (0, 0)
    // reads from about (0.04, 0.04). Pixel (16, 16) is both the position and the centre and reads
    // itself.
    const Image16 lens = testimg::runKernel("MP_calcPixelLensCorrection", src, n);
    EXPECT_EQ(lens.px(16, 16)[0], src.px(16, 16)[0]);
    EXPECT_NE(lens.px(0, 0)[0], src.px(0, 0)[0]);
    EXPECT_LE(effects::worstDifference(lens, lensModel(src, n)), 30);
}

TEST_F(EffectsGeometryTest, PolicyRowsMatchTheFamily) {
    struct Row {
        const char* kernel;
        int fullSize;
    };
    MP_Params p = testimg::kernelParams();
    // The X mirror is the one row with 0 for full size: it reads just the row it writes, while the
    // other mappings reach into other rows.
    for (const Row& r : {Row{"MP_calcPixelXFlip", 0}, Row{"MP_calcPixelYFlip", 1},
                         Row{"MP_calcPixelRotate", 1}, Row{"MP_calcPixelHorizon", 1},
                         Row{"MP_calcPixelPerspective", 1}, Row{"MP_calcPixelLensCorrection", 1}}) {
        SCOPED_TRACE(r.kernel);
        EXPECT_EQ(MP_UI_getKernelSize(r.kernel, &p), 0);
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(r.kernel), r.fullSize);
        const MP_LaunchScheme s = MP_getKernelLaunchScheme(r.kernel);
        EXPECT_EQ(s.progressPeriod, 8);
        EXPECT_EQ(s.rowsPerTask, 64);
        EXPECT_EQ(s.variant, MP_LAUNCH_STANDARD);
        const MP_KernelInfo* info = MP_FindKernel(r.kernel);
        // The ASSERT must precede the two lines that dereference info; it leaves the whole test,
        // so later rows are then not checked.
        ASSERT_NE(info, nullptr);
        EXPECT_NE(info->launcher, nullptr);
        EXPECT_TRUE(info->hasOpenCL);
    }
}

} // namespace
