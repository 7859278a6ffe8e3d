// The luminance (heat) map of a merge result: the false-colour scale and the row slices it overwrites.
#include "calc_fixture.h"
#include "testimages.h"

#include "MP_heatmap.h"
#include "MP_merge.h"
#include "MP_state.h"

#include <gtest/gtest.h>

namespace {

// The inputs sit on the rounded stops, 65535 / 6 = 10922.5 becoming 10923, and 5461 lies halfway
// to the first, where blue is about half of 65535. The tolerance of 8 absorbs that rounding. The
// last two rows lie outside the range and must give the colours of its ends.
TEST(HeatmapTest, ScaleRunsFromBlackOverBlueGreenYellowRedToWhite) {
    struct Case {
        int luminance;
        unsigned short r, g, b;
    };
    // stops at k * 65535 / 6; halfway between two stops each channel is halfway
    const Case cases[] = {{0, 0, 0, 0},
                          {10923, 0, 0, 65535},
                          {21845, 0, 65535, 65535},
                          {32768, 0, 65535, 0},
                          {43690, 65535, 65535, 0},
                          {54613, 65535, 0, 0},
                          {65535, 65535, 65535, 65535},
                          {5461, 0, 0, 32765},
                          {-7, 0, 0, 0},
                          {70000, 65535, 65535, 65535}};
    for (const Case& c : cases) {
        unsigned short rgb[3];
        MP_heatmapColour(c.luminance, rgb);
        EXPECT_NEAR(rgb[0], c.r, 8) << c.luminance;
        EXPECT_NEAR(rgb[1], c.g, 8) << c.luminance;
        EXPECT_NEAR(rgb[2], c.b, 8) << c.luminance;
    }
}

class HeatmapSliceTest : public testimg::CalcTest {};

TEST_F(HeatmapSliceTest, OnlyTheSliceRowsBecomeTheColourOfTheirLuminance) {
    testimg::Image16 img = testimg::colourRamp(40, 30);
    const testimg::Image16 before = img;
    MP_SeriesParams sp{};
    MP_ClearSeriesParams(&sp);
    // The result pointer is the image's own storage, so the map overwrites its input; the copy in
    // before keeps the luminances needed for the expected colours.
    sp.width = 40;
    sp.height = 30;
    sp.result = img.data.data();
    // The slice is half open: rows 10 to 19 change, while row 9 and row 20 keep their pixels.
    ASSERT_EQ(MP_UI_calcHDRLuminanceMap(&sp, 10, 20), 0);
    float lr, lg, lb;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; x += 3) {
            const uint16_t* src = before.px(x, y);
            const uint16_t* got = img.px(x, y);
            if (y < 10 || y >= 20) {
                ASSERT_TRUE(std::equal(src, src + 3, got)) << x << "," << y;
                continue;
            }
            // Exact equality below works because this repeats the fixed-point arithmetic: each
            // weight is cut to a 14-bit integer on its own, and the sum is shifted down once at
            // the end.
            const int l = int((int64_t(lr * 16384.0f) * src[0] + int64_t(lg * 16384.0f) * src[1] +
                               int64_t(lb * 16384.0f) * src[2]) >>
                              14);
            unsigned short expected[3];
            MP_heatmapColour(l, expected);
            ASSERT_TRUE(std::equal(expected, expected + 3, got)) << x << "," << y;
        }
    // A missing parameter block and a missing result picture both report -2.
    EXPECT_EQ(MP_UI_calcHDRLuminanceMap(nullptr, 0, 1), -2);
    sp.result = nullptr;
    EXPECT_EQ(MP_UI_calcHDRLuminanceMap(&sp, 0, 30), -2);
    sp.result = img.data.data();
    EXPECT_EQ(MP_UI_calcHDRLuminanceMap(&sp, -5, 9999), 0) << "rows are kept inside the image";
}

} // namespace
