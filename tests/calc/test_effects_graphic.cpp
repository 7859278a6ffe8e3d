// Posterize, Pop-Art, Psychedelic and the two sin-city looks against double-precision models of their CPU
// formulas, their agreement across buffer layouts, thread counts and the production path, the missing
// scratch picture, and the cases the looks are known by.

#include "effects_fixture.h"
#include "effects_graphic_model.h"

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_policy.h"

#include <tuple>
#include <vector>

using effects::Expected;
using testimg::Image16;

namespace {

using EffectsGraphicTest = effects::EffectsTest;

// Copies the list into one parameter row as alternating x and y values. There is no length check,
// so the list must fit the row; entries behind its end keep their former values.
void setCurve(MP_Params& p, int row, const std::vector<float>& knots) {
    for (size_t i = 0; i < knots.size(); ++i)
        p.p[row][i] = knots[i];
}

// Six knots, x before y: (0, 0.1), (0.2, 0.35), (0.4, 0.7), (0.6, 0.8), (0.8, 0.6), (1, 0.9). The
// curve misses the origin and falls between 0.6 and 0.8, so code that ignores it or assumes a
// rising curve gives a visibly different result.
const std::vector<float> kBentCurve = {0.0f, 0.1f, 0.2f, 0.35f, 0.4f, 0.7f,
                                       0.6f, 0.8f, 0.8f, 0.6f,  1.0f, 0.9f};

// Returns a closure, so nothing is computed until a test passes in its picture and parameters. It
// keeps only the pointer to the kernel name, which must outlive it; the string literals used in
// cases() do.
std::function<Expected(const Image16&, const MP_Params&)> model(const char* kernel) {
    return [kernel](const Image16& src, const MP_Params& p) {
        const effects::GraphicModel m = effects::graphicModel(kernel, src, p, false);
        Expected e(src.width, src.height);
        // Replaces the whole pixel store, so the model has to deliver exactly as many values as
        // the picture holds, in the same order.
        e.img.data = m.img;
        e.open = m.open;
        return e;
    };
}

// The order matters: MissingScratchReturnsMinusOneAndLeavesTheTarget picks the scratch users by
// position, so a new case belongs at the end or that selection must change too.
std::vector<effects::Case> cases() {
    return {
        {"MP_calcPixelPosterize", [](MP_Params& p) { p.p[0][0] = 0.3f; }, model("MP_calcPixelPosterize"), 1},
        {"MP_calcPixelPopart",
         [](MP_Params& p) {
             p.p[0][0] = 0.25f, p.p[1][0] = 0.6f, p.p[2][0] = 0.7f, p.p[3][0] = 0.1f, p.p[4][0] = 0.6f;
         },
         model("MP_calcPixelPopart"), 4},
        {"MP_calcPixelPsycho",
         [](MP_Params& p) {
             p.p[0][0] = 0.35f, p.p[1][0] = 0.6f, p.p[2][0] = 0.3f;
             // Row 3 is also the spline index that PolicyRowsMatchTheFamily expects for this
             // kernel; the two sin-city looks take their curve from row 0.
             setCurve(p, 3, kBentCurve);
         },
         model("MP_calcPixelPsycho"), 4},
        {"MP_calcPixelSinCity",
         [](MP_Params& p) {
             setCurve(p, 0, kBentCurve);
             // The chosen colour sits in columns 2 to 4 of row 1, here a red; the inverse look
             // below gets a green, so the pair covers two hues.
             p.p[1][2] = 0.43f, p.p[1][3] = 0.2f, p.p[1][4] = 0.2f;
         },
         model("MP_calcPixelSinCity"), 4},
        {"MP_calcPixelInvSinCity",
         [](MP_Params& p) {
             setCurve(p, 0, kBentCurve);
             p.p[1][2] = 0.2f, p.p[1][3] = 0.5f, p.p[1][4] = 0.3f;
         },
         model("MP_calcPixelInvSinCity"), 4},
    };
}

TEST_F(EffectsGraphicTest, KernelsFollowTheirFormulas) {
    effects::expectModels(cases(), effects::effectsImage(41, 33), 1000);
}

TEST_F(EffectsGraphicTest, InPlaceThreadsAndProductionPathAgree) {
    effects::expectSameEverywhere(cases(), effects::effectsImage(45, 37));
}

// Pop-Art and Psychedelic used to report success without their scratch picture, leaving the destination
// unwritten; now they report -1 and the destination stays as it was.
TEST_F(EffectsGraphicTest, MissingScratchReturnsMinusOneAndLeavesTheTarget) {
    std::vector<effects::Case> scratchUsers = cases();
    // Leaves entries 1 and 2, Pop-Art and Psychedelic. The tail has to go first: with Posterize
    // already removed, begin() + 3 would point one case further and Sin City would stay in the
    // list.
    scratchUsers.erase(scratchUsers.begin() + 3, scratchUsers.end());
    scratchUsers.erase(scratchUsers.begin());
    MP_ClearBuffer();
    ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr);
    effects::expectTargetKept(scratchUsers, effects::effectsImage(20, 14), -1);
    // Ends the state of the refused request, so that tests running later do not start from it.
    MP_ClearBuffer();
}

TEST_F(EffectsGraphicTest, LooksAtTheirKnownCases) {
    // Posterize: black stays black; at "Abstufungen" 1 the factor stays near 0.995
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 1.0f;
    const Image16 black = testimg::flatField(6, 4, 0, 0, 0);
    EXPECT_TRUE(testimg::runKernel("MP_calcPixelPosterize", black, p) == black);
    const Image16 grey = testimg::flatField(6, 4, 40000, 30000, 20000);
    const Image16 fine = testimg::runKernel("MP_calcPixelPosterize", grey, p);
    // Together the two checks allow 39400 to 39999: close to 39800, but really lowered, so a
    // kernel that only copies its input fails.
    EXPECT_NEAR(fine.px(1, 1)[0], 40000 * 0.995, 400);
    EXPECT_LT(fine.px(1, 1)[0], 40000);
    // Pop-Art at the default: four tiles rotated by -144, -72, 0 and +72 degrees (top-left first)
    MP_Params pop = testimg::kernelParams();
    pop.p[0][0] = 0.12f, pop.p[1][0] = 0.5f, pop.p[2][0] = 0.5f, pop.p[3][0] = 0.0f, pop.p[4][0] = 1.0f;
    const Image16 red = testimg::flatField(8, 8, 60000, 0, 0);
    const Image16 tiles = testimg::runKernel("MP_calcPixelPopart", red, pop);
    // One pixel well inside each 4 by 4 quarter of the 8 by 8 picture, in the order top left, top
    // right, bottom left, bottom right.
    const int hueAt[4][2] = {{1, 1}, {5, 1}, {1, 5}, {5, 5}};
    const double expectedHue[4] = {216, 288, 0, 72};
    for (int t = 0; t < 4; ++t) {
        const uint16_t* c = tiles.px(hueAt[t][0], hueAt[t][1]);
        const double in[3] = {c[0] / 65535.0, c[1] / 65535.0, c[2] / 65535.0};
        const double top = std::max({in[0], in[1], in[2]}), low = std::min({in[0], in[1], in[2]});
        // Hue in sectors of 60 degrees, chosen by the largest channel. For the colour (0.8, 0, 1)
        // blue leads: 4 + 0.8 = 4.8, times 60 is 288, the value expected top right. A grey tile
        // would divide by zero, and the resulting NaN fails the comparison.
        double h = top == in[0]   ? (in[1] - in[2]) / (top - low)
                   : top == in[1] ? 2 + (in[2] - in[0]) / (top - low)
                                  : 4 + (in[0] - in[1]) / (top - low);
        // Adding 360 before fmod brings the negative hues of the red sector into 0 to 360.
        h = std::fmod(h * 60 + 360, 360);
        EXPECT_NEAR(h, expectedHue[t], 1.0) << "tile " << t;
    }
    // Psychedelic with the mask curve at 0 leaves the picture unchanged (up to the float round trip)
    MP_Params psy = testimg::kernelParams();
    // The other settings are deliberately active, so an unchanged picture can only come from the
    // curve, whose y values are all 0.
    psy.p[0][0] = 0.2f, psy.p[1][0] = 0.8f, psy.p[2][0] = 0.5f;
    setCurve(psy, 3, {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f});
    const Image16 src = effects::effectsImage(12, 9);
    EXPECT_LE(testimg::maxAbsDiff(testimg::runKernel("MP_calcPixelPsycho", src, psy), src), 1);
    // Sin City: a pixel of the chosen hue keeps only its strengthened colour, a blue one turns grey
    MP_Params sc = testimg::kernelParams();
    setCurve(sc, 0, {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f});
    sc.p[1][2] = 0.43f, sc.p[1][3] = 0.2f, sc.p[1][4] = 0.2f;
    Image16 two = testimg::flatField(2, 1, 0, 0, 0);
    // The first pixel has hue 0, like the chosen colour (0.43, 0.2, 0.2). The second has 4 - 5000
    // / 40000 = 3.875 sectors, or 232.5 degrees, which is 127.5 degrees away on the circle.
    const uint16_t chosen[3] = {43000, 20000, 20000}, blue[3] = {10000, 15000, 50000};
    std::copy(chosen, chosen + 3, two.px(0, 0));
    std::copy(blue, blue + 3, two.px(1, 0));
    const Image16 city = testimg::runKernel("MP_calcPixelSinCity", two, sc);
    EXPECT_GT(city.px(0, 0)[0], city.px(0, 0)[1] + 20000);
    EXPECT_NEAR(city.px(1, 0)[0], city.px(1, 0)[2], 1000);
    // Same picture and parameters as before; only the roles change, so now the red pixel must lose
    // its colour and the blue one keep it.
    const Image16 inverse = testimg::runKernel("MP_calcPixelInvSinCity", two, sc);
    EXPECT_NEAR(inverse.px(0, 0)[0], inverse.px(0, 0)[2], 1); // d <= 1/6: fully grey
    EXPECT_GT(inverse.px(1, 0)[2], inverse.px(1, 0)[0] + 20000);
}

TEST_F(EffectsGraphicTest, PolicyRowsMatchTheFamily) {
    MP_Params p = testimg::kernelParams();
    // The braced list works only while all tuples have the same type, a C string and three ints; a
    // value of another type in one row stops compilation.
    for (const auto& [kernel, full, period, spline] :
         {std::tuple{"MP_calcPixelPosterize", 0, 4, -1}, std::tuple{"MP_calcPixelPopart", 1, 8, -1},
          std::tuple{"MP_calcPixelPsycho", 0, 8, 3}, std::tuple{"MP_calcPixelSinCity", 0, 8, -1},
          std::tuple{"MP_calcPixelInvSinCity", 0, 8, -1}}) {
        SCOPED_TRACE(kernel);
        EXPECT_EQ(MP_UI_getKernelSize(kernel, &p), 0);
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(kernel), full);
        EXPECT_EQ(MP_getKernelLaunchScheme(kernel).progressPeriod, period);
        EXPECT_EQ(MP_UI_getKernelSplineIndex(kernel), spline);
        ASSERT_NE(MP_FindKernel(kernel), nullptr);
        EXPECT_TRUE(MP_FindKernel(kernel)->hasOpenCL);
    }
}

} // namespace
