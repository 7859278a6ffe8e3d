// Alignment, de-ghosting, optimisation and congruence orchestration, and the whole path from files on
// disk to a merged result.
#include "series_fixture.h"

#include "MP_luminance.h"
#include "modelservices.h"

#include <gtest/gtest.h>

using modeltest::MessageLog;
using modeltest::SeriesTest;
using testimg::Image16;

namespace {

/// The integer shift (within +-r) that best maps a onto b over the interior, by mean absolute difference.
std::pair<int, int> residualShift(const Image16& a, const Image16& b, int r) {
    double best = 1e300;
    std::pair<int, int> at{0, 0};
    const int m = 24;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            double sum = 0;
            for (int y = m; y < a.height - m; y += 2)
                for (int x = m; x < a.width - m; x += 2)
                    sum += std::abs(int(a.px(x + dx, y + dy)[1]) - int(b.px(x, y)[1]));
            if (sum < best) {
                best = sum;
                at = {dx, dy};
            }
        }
    return at;
}

TEST(SeriesAlignRules, SliderCropTargetsAndBlur) {
    const float in[] = {0.0f, 0.25f, 0.5f, 1.0f}, out[] = {0.2f, 0.35f, 0.5f, 1.0f};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(CExposureSeries::AlignSliderValue(in[i]), out[i], 1e-6f);

    int l = 1990, t = 1495, r = 2010, b = 1505; // 20 x 10 in the middle of 4000 x 3000
    CExposureSeries::WidenCrop(4000, 3000, &l, &t, &r, &b);
    EXPECT_EQ(r - l, 500);
    EXPECT_EQ(b - t, 500);
    EXPECT_EQ(l, 1750);
    EXPECT_EQ(t, 1250);
    l = 0, t = 0, r = 20, b = 10; // in a corner: widened inside the image
    CExposureSeries::WidenCrop(4000, 3000, &l, &t, &r, &b);
    EXPECT_GE(r - l, 500);
    EXPECT_GE(b - t, 500);
    EXPECT_EQ(l, 0);

    const std::vector<float> targets = CExposureSeries::OptimizeTargets({0.40f, 0.45f, 0.48f}, 1.7f);
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_NEAR(targets[0], 0.217f, 0.003f);
    EXPECT_NEAR(targets[1], 0.348f, 0.003f);
    EXPECT_NEAR(targets[2], 0.644f, 0.003f);

    float radius = 0, passes = 0;
    CExposureSeries::DeGhostBlur(4000, 3000, 0.5f, &radius, &passes);
    EXPECT_NEAR(radius, 498.2f, 0.01f);
    EXPECT_EQ(passes, 2.0f);
}

class AlignTest : public SeriesTest {
  protected:
    void SetUp() override {
        SeriesTest::SetUp();
        scene = testimg::texturedScene(320, 240, 7);
    }
    testimg::RadianceMap scene{1, 1};
};

TEST_F(AlignTest, AShiftedExposureIsBroughtIntoRegister) {
    const Image16 dark = testimg::renderExposure(scene, -1.0f);
    const Image16 mid = testimg::renderExposure(scene, 0.0f);
    const Image16 bright = testimg::renderExposure(scene, 1.0f);
    addImage(dark, "a_dark.tif");
    addImage(mid, "b_mid.tif");
    CExposure* moved = addImage(testimg::shiftedCopy(bright, 7, -4), "c_bright.tif");
    m_series->UpdateMaster();
    ASSERT_TRUE(m_series->Exposures()[1]->IsMaster());
    ASSERT_EQ(residualShift(modeltest::fullOf(*moved), bright, 8), std::make_pair(7, -4));

    MessageLog log;
    m_series->Align(2, true, false, false, false, false, 0.5f, 0.5f, false, false, nullptr);
    EXPECT_TRUE(log.has("c_bright.tif wurde erfolgreich ausgerichtet", 0));
    const auto rest = residualShift(modeltest::fullOf(*moved), bright, 3);
    EXPECT_LE(std::abs(rest.first), 1);
    EXPECT_LE(std::abs(rest.second), 1);
    EXPECT_TRUE(log.has("Erstelle Preview Belichtungsreihe"));
    // the master comes back as it was, up to the two re-exposures' rounding
    const Image16 master = modeltest::fullOf(*m_series->GetMaster());
    EXPECT_LE(testimg::maxAbsDiff(master, mid), 600);
}

TEST_F(AlignTest, CongruenceNeedsTheSameSizeAndExtension) {
    const Image16 mid = testimg::renderExposure(scene, 0.0f);
    addImage(mid, "a.jpg");
    addImage(testimg::renderExposure(scene, 0.5f), "b.jpg");
    CExposure upper, lower, small;
    ASSERT_TRUE(modeltest::prepare(upper, mid, file("c.JPG")));
    ASSERT_TRUE(modeltest::prepare(lower, mid, file("c.jpg")));
    ASSERT_TRUE(modeltest::prepare(small, testimg::renderExposure(testimg::texturedScene(300, 240, 7), 0.0f),
                                   file("d.jpg")));
    EXPECT_EQ(m_series->CalcCongruence(&upper), 0.0f);
    EXPECT_EQ(m_series->CalcCongruence(&small), 0.0f);
    EXPECT_GT(m_series->CalcCongruence(&lower), 0.8f);
}

} // namespace
