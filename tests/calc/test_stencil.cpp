/*
 * Tests copying round stencils inside an image, searching for the best source region, and the view
 * that makes local variation visible. Positions are given as fractions of the image and become
 * pixels by multiplying with its size, so the tests choose values that land on known pixels.
 * Copies write into a separate destination whose prefilled colour shows what was left untouched.
 * Return codes separate success (0) from bad arguments (-2) and a search without result (-3).
 */
#include "calc_fixture.h"

#include "MP_stencil.h"
#include "testimages.h"

#include <cmath>
#include <cstdint>
#include <vector>

using testimg::CalcTest;
using testimg::Image16;

TEST_F(CalcTest, StencilOfRadiusZeroCopiesTheCentreOnly) {
    const Image16 src = testimg::seededNoise(10, 10, 4);
    Image16 dst = testimg::flatField(10, 10, 100, 200, 300);
    ASSERT_EQ(MP_UI_StencilCopy(0.5f, 0.5f, 0.0f, 0.2f, 0.3f, 10, 10, dst.data.data(), src.data.data()), 0);
    Image16 expected = testimg::flatField(10, 10, 100, 200, 300);
    for (int c = 0; c < 3; ++c)
        expected.px(5, 5)[c] = src.px(2, 3)[c];
    EXPECT_EQ(dst, expected);
    EXPECT_EQ(MP_UI_StencilCopy(0.5f, 0.5f, 0.1f, 0.2f, 0.3f, 10, 10, nullptr, src.data.data()), -2);
}

TEST_F(CalcTest, StencilDiscFadesAndClipsAtTheSource) {
    const Image16 src = testimg::flatField(20, 20, 40000, 40000, 40000);
    Image16 dst = testimg::flatField(20, 20, 0, 0, 0);
    // R = 4 around (10, 10) from (2, 10): source columns below 0 are not copied.
    MP_UI_StencilCopy(0.5f, 0.5f, 0.2f, 0.1f, 0.5f, 20, 20, dst.data.data(), src.data.data());
    EXPECT_EQ(dst.px(10, 10)[0], 40000);
    // The weight is 1 - q^3 in 12-bit fixed point: q = 0.25 gives k = 4032, and (4032 * 40000) >>
    // 12 is 39375.
    const int k = int((1.0f - 0.25f * 0.25f * 0.25f) * 4096.0f); // d = 2: q = 4 / 16
    EXPECT_EQ(dst.px(12, 10)[1], (k * 40000) >> 12);
    EXPECT_EQ(dst.px(14, 10)[1], 0); // d = R is outside the disc
    EXPECT_EQ(dst.px(7, 10)[1], 0);  // its source column -1 lies outside
    EXPECT_GT(dst.px(8, 10)[1], 0);

    // CopyAll skips a stencil whose coordinates leave 0..1.
    Image16 all = testimg::flatField(20, 20, 0, 0, 0);
    const float tx[2] = {0.5f, 0.25f}, ty[2] = {0.5f, 0.25f}, r[2] = {0.1f, 0.1f}, sx[2] = {1.2f, 0.75f},
                sy[2] = {0.5f, 0.75f};
    MP_UI_StencilCopyAll(2, tx, ty, r, sx, sy, 20, 20, all.data.data(), src.data.data());
    // The first stencil has sx = 1.2 and is dropped alone; the second one is still copied, from
    // (15, 15) to (5, 5).
    EXPECT_EQ(all.px(10, 10)[0], 0);
    EXPECT_EQ(all.px(5, 5)[0], 40000);
}

TEST_F(CalcTest, StencilSearchFindsADuplicatedRegion) {
    const int w = 64, h = 64;
    Image16 img = testimg::boxBlur3(testimg::seededNoise(w, h, 77));
    // The neighbourhood of (16, 18) appears again around (46, 44).
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx)
            for (int c = 0; c < 3; ++c)
                img.px(46 + dx, 44 + dy)[c] = img.px(16 + dx, 18 + dy)[c];
    // The radius is 0.1 * 64 = 6.4 pixels, so the copied square reaching 10 pixels each way covers
    // the whole disc. Source columns 6..26 and target columns 36..56 do not overlap, so the
    // in-place copy reads unchanged pixels.
    const float tx[1] = {46.0f / w}, ty[1] = {44.0f / h}, r[1] = {0.1f};
    float sx = 0, sy = 0;
    ASSERT_EQ(MP_MT_StencilFindBestMatch(1, 1, 0, tx, ty, r, w, h, img.data.data(), &sx, &sy), 0);
    EXPECT_NEAR(sx * w, 16.0f, 2.0f);
    EXPECT_NEAR(sy * h, 18.0f, 2.0f);
}

TEST_F(CalcTest, StencilSearchReportsForbiddenEverywhereAndBadArguments) {
    const Image16 img = testimg::seededNoise(20, 20, 5);
    const float tx[1] = {0.5f}, ty[1] = {0.5f}, r[1] = {0.5f}; // forbidden disc of radius 21 covers all
    float sx = 0, sy = 0;
    EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 1, 0, tx, ty, r, 20, 20, img.data.data(), &sx, &sy), -3);
    EXPECT_EQ(sx, -1.0f);
    EXPECT_EQ(sy, -1.0f);
    const float outside[1] = {1.5f};
    EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 1, 0, outside, ty, r, 20, 20, img.data.data(), &sx, &sy), -3);
    EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 1, 0, tx, ty, r, 20, 20, nullptr, &sx, &sy), -2);
    EXPECT_EQ(MP_MT_StencilFindBestMatch(1, 1, 3, tx, ty, r, 20, 20, img.data.data(), &sx, &sy), -2);

    std::vector<unsigned char> map(10 * 10, 0);
    ASSERT_EQ(MP_StencilSetForbidden(0.5f, 0.5f, 0.2f, 10, 10, map.data()), 0); // D = 2
    EXPECT_EQ(map[5 * 10 + 5], 1);
    EXPECT_EQ(map[5 * 10 + 6], 1);
    EXPECT_EQ(map[6 * 10 + 6], 1);
    EXPECT_EQ(map[5 * 10 + 7], 0); // dx^2 = 4 is not below D^2
    EXPECT_EQ(MP_StencilSetForbidden(0.5f, 0.5f, 0.2f, 10, 10, nullptr), -2);
}

TEST_F(CalcTest, StencilVariationShowsLocalStructure) {
    float e;
    int blend;
    MP_stencilVariationCoefficients(0.0f, &e, &blend);
    EXPECT_FLOAT_EQ(e, 1.6f);
    EXPECT_EQ(blend, 245);
    MP_stencilVariationCoefficients(1.0f, &e, &blend);
    EXPECT_FLOAT_EQ(e, 0.6f);
    EXPECT_EQ(blend, 256);

    const Image16 edge = testimg::verticalEdge(40, 12, 8000, 56000);
    Image16 out = edge;
    MP_UI_StencilCalcVariationToBuffer(0.5f, 40, 12, edge.data.data(), out.data.data());
    // Column 20 lies at the edge, columns 2 and 37 deep in the flat sides. Comparing them with
    // each other avoids depending on the absolute output scale.
    EXPECT_GT(out.px(20, 6)[1], out.px(2, 6)[1]);  // the edge shows through its contrast
    EXPECT_GT(out.px(20, 6)[1], out.px(37, 6)[1]); // both flat sides fade out
    EXPECT_LT(out.px(37, 6)[1], out.px(20, 6)[1] / 2); // after the stretch the flat side stays well below
}
