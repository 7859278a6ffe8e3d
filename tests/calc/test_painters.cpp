#include "calc_fixture.h"

#include "MP_histogram.h"
#include "MP_painters.h"
#include "MP_samplers.h"
#include "MP_state.h"
#include "testimages.h"

#include <cstdint>
#include <vector>

using testimg::CalcTest;
using testimg::FormTest;
using testimg::Image16;

TEST_F(CalcTest, ColourCircleMapsPositionsAndBack) {
    struct Case {
        float x, y, r, g, b;
    };
    const Case cases[] = {
        {0.5f, 0.25f, 0.5f, 0.25f, 0.25f}, // hue 0 at s = 0.5
        {0.5f, 0.5f, 1.0f, 1.0f, 1.0f},    // centre white
        {0.5f, 0.0f, 0.0f, 0.0f, 0.0f},    // top of the rim
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},    // corner outside the disc
    };
    for (const Case& c : cases) {
        float r, g, b;
        MP_UI_PostoRGB(c.x, c.y, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-6f) << c.x << "," << c.y;
        EXPECT_NEAR(g, c.g, 1e-6f);
        EXPECT_NEAR(b, c.b, 1e-6f);
    }
    float x = 0, y = 0;
    MP_UI_RGBtoPos(1, 1, 1, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
    MP_UI_RGBtoPos(0.5f, 0.25f, 0.25f, &x, &y); // found again by the fine search
    EXPECT_NEAR(x, 0.5f, 1.0f / 256);
    EXPECT_NEAR(y, 0.25f, 1.0f / 256);

    std::vector<uint32_t> pic(16 * 16, 0);
    ASSERT_EQ(MP_UI_argb_paintColorCircle(pic.data(), 16, 16, 16), 0);
    EXPECT_EQ(pic[8 * 16 + 8], 0xffffffffu);
    EXPECT_EQ(pic[0], 0xff000000u);
    ASSERT_EQ(MP_UI_argb_paintColorCircleGreyscale(pic.data(), 16, 16, 16, 1.0f, 0.0f, 0.0f), 0);
    EXPECT_EQ(pic[4 * 16 + 8], 0xff7f7f7fu); // the red of (0.5, 0.25): 0.5 * 255
    EXPECT_EQ(MP_UI_argb_paintColorCircle(nullptr, 16, 16, 16), -2);
}

TEST_F(CalcTest, TemperatureColourAndScale) {
    float r, g, b;
    MP_UI_GetRGBFromTemperatur(6500.0f, &r, &g, &b);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_NEAR(g, 0.9977f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    MP_UI_GetRGBFromTemperatur(700.0f, &r, nullptr, nullptr);
    EXPECT_EQ(r, 0.0f);

    std::vector<uint32_t> pic(100 * 3, 0);
    const float t = MP_UI_paintColorTemperatur(pic.data(), 100, 3, 100, 1000.0f, 16500.0f,
                                               (6500.0f - 1000.0f) / 15500.0f);
    EXPECT_FLOAT_EQ(t, 6500.0f);
    const int M = int(100 * ((6500.0f - 1000.0f) / 15500.0f)); // column 35 shows the inverted colour
    MP_UI_GetRGBFromTemperatur(1000.0f + float(M) / 100.0f * 15500.0f, &r, &g, &b);
    EXPECT_EQ(pic[2 * 100 + size_t(M)] & 0xff, uint32_t(int(255.0f * (1.0f - b))));
    MP_UI_GetRGBFromTemperatur(1000.0f + float(M + 5) / 100.0f * 15500.0f, &r, &g, &b);
    EXPECT_EQ(pic[size_t(M) + 5] & 0xff, uint32_t(int(255.0f * b))); // plain again beyond the indicator
    EXPECT_EQ(MP_UI_paintColorTemperatur(nullptr, 100, 3, 100, 1000, 16500, 0.5f), -2.0f);
}

class SigmoidTest : public FormTest {};

TEST_P(SigmoidTest, SteepnessAndFormDependentOffset) {
    float k, h, lo, hi;
    MP_calcHDRSigmoidCoefficients(0.5f, &k, &h, &lo, &hi);
    EXPECT_FLOAT_EQ(k, 0.1f);
    EXPECT_FLOAT_EQ(h, 1.732f - (lumivo::isLaterForm() ? 1.722f : 1.702f) * 0.5f);
    EXPECT_LT(lo, hi);
    for (float s : {0.0f, 1.0f}) {
        MP_calcHDRSigmoidCoefficients(s, &k, nullptr, nullptr, nullptr);
        EXPECT_FLOAT_EQ(k, 0.8f);
    }
    MP_UI_SetBackgroundColor(0x102030);
    std::vector<uint32_t> pic(41 * 20, 0);
    ASSERT_EQ(MP_UI_argb_paintHDRsigmoidCurve(pic.data(), 41, 20, 41, 0.3f), 0);
    EXPECT_EQ(pic[1], lumivo::isLaterForm() ? 0xff102030u : 0xff202020u);
    EXPECT_EQ(pic[19 * 41 + 40], 0xfff8f8f8u); // right end: full height, grey 40 / 41 * 255
    EXPECT_EQ(pic[19 * 41 + 0], 0xff808080u);  // left end: the curve starts at the bottom, the grid shows
}
LUMIVO_BOTH_FORMS(SigmoidTest);

TEST_F(CalcTest, KernelShapeAndGradationCurve) {
    std::vector<uint32_t> pic(21 * 21, 0);
    ASSERT_EQ(MP_UI_argb_paintSuperquadricKernel(pic.data(), 21, 21, 21, 2.0f), 0); // a disc
    EXPECT_EQ(pic[0], 0xff2e2e2eu);
    EXPECT_EQ(pic[10 * 21 + 2], 0xffffffffu);
    EXPECT_EQ(pic[2 * 21 + 3], 0xff2e2e2eu);
    EXPECT_EQ(pic[0 * 21 + 10], 0xffffffffu);  // centre column
    EXPECT_EQ(pic[10 * 21 + 20], 0xff2e2e2eu); // the centre row stops at the second-last column

    // A curve rising to 1.5 is drawn at the top row in its warning colour; points and grid on top.
    Image16 g(50, 40);
    ASSERT_EQ(MP_UI_paintGradationsSpline(g.data.data(), 50, 40, 50, 0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.9f, 0.6f,
                                          1.5f, 0.8f, 1.5f, 1.0f, 1.5f),
              0);
    EXPECT_EQ(g.px(35, 0)[1], 22000);
    EXPECT_EQ(g.px(35, 1)[1], 22000);
    EXPECT_EQ(g.px(35, 2)[1], 0);
    EXPECT_EQ(MP_UI_paintGradationsSpline(nullptr, 50, 40, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), -2);
}

TEST_F(CalcTest, HistogramSamplesEveryFourthPixelAndAccumulates) {
    // 300 x 200: every 4th column and row (300 / 150 = 2 is below 4); all other pixels are white.
    Image16 img = testimg::flatField(300, 200, 65535, 65535, 65535);
    for (int y = 0; y < 200; y += 4)
        for (int x = 0; x < 300; x += 4)
            img.px(x, y)[0] = img.px(x, y)[1] = img.px(x, y)[2] = 0;
    const int samples = 75 * 50;
    std::vector<int> r(41), g(41), b(41), l(41);
    EXPECT_EQ(
        MP_calcHistogramArrays(img.data.data(), 300, 200, 40, 1, r.data(), g.data(), b.data(), l.data()), 0);
    EXPECT_EQ(r[0], samples);
    for (const auto* a : {&r, &g, &b, &l})
        EXPECT_EQ((*a)[39], samples); // cumulative without smoothing ends at the sample count
    std::vector<int> s(101);
    EXPECT_EQ(MP_calcHistogramArrays(img.data.data(), 300, 200, 100, 0, s.data(), nullptr, nullptr, nullptr),
              1);
    EXPECT_EQ(s[0], samples * 64 * 2 / 3); // smoothed with radius 1, the edge clamped

    // A black image: the counts sit in the uncounted lowest bins, so those columns fill completely.
    const Image16 black = testimg::flatField(30, 30, 0, 0, 0);
    std::vector<uint32_t> pic(60 * 20, 0);
    ASSERT_EQ(MP_UI_calcHistogram(black.data.data(), pic.data(), 60, 30, 30, 60, 20, 1, 1, 1, 1, 0), 0);
    EXPECT_EQ(pic[1 * 60 + 0], 0xff000000u);  // column 0 grey K = 0 from the top
    EXPECT_EQ(pic[1 * 60 + 31], 0xff202020u); // background elsewhere
    EXPECT_EQ(pic[0 * 60 + 36], 0xff606060u); // grid column 36 (60 / 5 = 12) on an even row
    EXPECT_EQ(MP_UI_calcHistogram(nullptr, pic.data(), 60, 30, 30, 60, 20, 1, 1, 1, 1, 0), -2);
}

TEST_F(CalcTest, PositionBoxColourCornersAndLineWithEqualPoints) {
    const float values[12] = {0.5f, 0.5f, 1.0f, 0.0f, 0.0f};
    std::vector<uint32_t> box(100 * 80, 0);
    ASSERT_EQ(MP_UI_positionBox(0, 0, nullptr, 100, 80, box.data(), values, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0),
              0);
    EXPECT_EQ(box[0], 0xffff0000u);
    EXPECT_EQ(box[size_t(10) * 100 + 20], 0xffff0000u); // x + y = 30
    EXPECT_EQ(box[size_t(79) * 100 + 99], 0xffff0000u);
    EXPECT_EQ(box[size_t(79 - 15) * 100 + 99 - 15], 0xffff0000u);
    EXPECT_NE(box[size_t(11) * 100 + 20], 0xffff0000u);

    const float same[12] = {0.3f, 0.3f, 0.3f, 0.3f};
    ASSERT_EQ(MP_UI_positionBox(0, 0, nullptr, 100, 80, box.data(), same, 0x2e00, 0x2e00, 0x2e00, 1, 0, 0, 1,
                                0, 0, 0, 0),
              0);
    EXPECT_EQ(box[size_t(24) * 100 + 30], 0xffffffffu); // the point symbol at (30, 24)
    EXPECT_EQ(box[size_t(24) * 100 + 50], 0xff2e2e2eu); // no line through it
    EXPECT_EQ(MP_UI_positionBox(0, 0, nullptr, 100, 80, nullptr, same, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0), -2);
}
