#include "calc_fixture.h"
#include "testimages.h"

#include "MP_luminance.h"
#include "MP_optimize.h"
#include "MP_params.h"
#include "MP_preview.h"
#include "MP_state.h"

#include <cmath>
#include <vector>

using testimg::FormTest;
using testimg::Image16;

namespace {

class OptimizeTest : public FormTest {
  protected:
    bool later() const { return GetParam() == lumivo::BuildForm::Later; }
};

float average(const Image16& img) {
    return MP_UI_GetAverageLuminanceFull(img.data.data(), float(img.width), float(img.height));
}

TEST_P(OptimizeTest, NeutralCurveRoundsAsTheFormComputesIt) {
    std::vector<unsigned short> table(65536);
    MP_calcOptimizeCurveTable(0.5f, 0.5f, table.data());
    int changed = 0;
    for (int i = 0; i < 65536; ++i)
        changed += table[size_t(i)] != i;
    EXPECT_EQ(changed, later() ? 512 : 33407);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[65535], 65535);
    EXPECT_EQ(table[65534], 65534);
    if (later())
        EXPECT_EQ(table[257], 256);
    else
        EXPECT_EQ(table[1000], 999);

    // b below 0.5 darkens, above brightens; the picture runs through the table
    const Image16 ramp = testimg::colourRamp(64, 16);
    Image16 out(64, 16);
    MP_Params p;
    MP_ClearParams(&p);
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.2f;
    ASSERT_EQ(MP_calcOptimizeReExposePicture(64, 16, ramp.data.data(), out.data.data(), 6, 6, &p), 0);
    EXPECT_LT(average(out), average(ramp) - 0.05f);
    p.p[1][0] = 0.8f;
    Image16 inPlace = ramp;
    ASSERT_EQ(MP_calcOptimizeReExposePicture(64, 16, inPlace.data.data(), inPlace.data.data(), 6, 6, &p), 0);
    EXPECT_GT(average(inPlace), average(ramp) + 0.05f);
    EXPECT_EQ(MP_calcOptimizeReExposePicture(64, 16, nullptr, out.data.data(), 6, 6, &p), -2);
}

TEST_P(OptimizeTest, SearchStopsAtTheTargetOrAfterSevenTrials) {
    const Image16 ramp = testimg::greyRampX(128, 32);
    const float L0 = average(ramp);
    // already there: no trial at all
    mp_optimize::Search s = mp_optimize::searchCurve(ramp.data.data(), 128, 32, L0, L0 + 0.0005f);
    EXPECT_EQ(s.trials, 0);
    EXPECT_EQ(s.bestB, 0.5f);
    // reachable targets on a smooth ramp: within 0.01, darkening only darkens, brightening only brightens
    for (float target : {0.32f, 0.42f, 0.60f, 0.70f}) { // the curve reaches about 0.29 .. 0.99
        s = mp_optimize::searchCurve(ramp.data.data(), 128, 32, L0, target);
        EXPECT_GE(s.trials, 1);
        EXPECT_LE(s.trials, 7);
        EXPECT_NEAR(s.bestL, target, 0.01f) << target;
        if (target < L0)
            EXPECT_LT(s.bestB, 0.5f);
        else
            EXPECT_GT(s.bestB, 0.5f);
    }
    // an unreachable target runs the full seven trials and keeps the nearest
    s = mp_optimize::searchCurve(ramp.data.data(), 128, 32, L0, 0.999f);
    EXPECT_EQ(s.trials, 7);
    EXPECT_GT(s.bestL, L0 + 0.2f);
}

TEST_P(OptimizeTest, SingleExposeChangesFullImageAndPreview) {
    const Image16 fullRamp = testimg::colourRamp(160, 120);
    Image16 full = fullRamp;
    Image16 preview = testimg::colourRamp(80, 60);
    const float L0 = average(preview);
    ASSERT_EQ(MP_UI_OptimizeSingleExpose(160, 120, 80, 60, full.data.data(), nullptr, L0, L0 - 0.15f,
                                         preview.data.data(), preview.data.data()),
              0);
    // the later form meets the target on its quarter-size copy, whose border windows the preview resampler
    // cuts at the picture's edge: on a ramp the copy is a little darker than the preview it came from
    const float tolerance = later() ? 0.03f : 0.02f;
    EXPECT_NEAR(average(full), L0 - 0.15f, tolerance);
    EXPECT_NEAR(average(preview), L0 - 0.15f, tolerance);

    // within 0.001 of the target: nothing changes
    Image16 same = fullRamp, samePreview = testimg::colourRamp(80, 60);
    const Image16 keep = samePreview;
    EXPECT_EQ(MP_UI_OptimizeSingleExpose(160, 120, 80, 60, same.data.data(), nullptr, L0, L0 + 0.0008f,
                                         samePreview.data.data(), samePreview.data.data()),
              0);
    EXPECT_EQ(same, fullRamp);
    EXPECT_EQ(samePreview, keep);
    EXPECT_EQ(MP_UI_OptimizeSingleExpose(160, 120, 80, 60, nullptr, nullptr, L0, 0.2f,
                                         samePreview.data.data(), nullptr),
              -2);
}

// The first form rebuilds the preview from the re-exposed full image, the later one measures on a
// quarter-size copy of the preview: both with the preview's own resampler, so that the result lines up with a
// preview made on loading (a box of another phase would shift it by half a preview pixel).
TEST_P(OptimizeTest, SingleExposeResamplesWithThePreviewResampler) {
    const int fw = 301, fh = 203, pw = 100, ph = 67;
    const auto zoom = [](const Image16& src, int w, int h) {
        Image16 out(w, h);
        MP_UI_zoomPreviewPicture(float(w), float(h), float(w), float(src.width), float(src.height), 0, 0,
                                 float(src.width), float(src.height), src.data.data(), out.data.data());
        return out;
    };
    const Image16 source = testimg::seededNoise(fw, fh, 21, 2000, 50000);
    Image16 full = source, preview = zoom(source, pw, ph);
    const Image16 before = preview;
    const float L0 = average(preview);
    ASSERT_EQ(MP_UI_OptimizeSingleExpose(fw, fh, pw, ph, full.data.data(), nullptr, L0, L0 + 0.12f,
                                         preview.data.data(), preview.data.data()),
              0);
    ASSERT_GT(testimg::maxAbsDiff(full, source), 1000);
    if (!later()) {
        EXPECT_EQ(preview, zoom(full, pw, ph));
        return;
    }
    // the curve found on the quarter-size copy, applied to the full image and to the preview alike
    const Image16 quarter = zoom(before, pw / 4, ph / 4);
    const mp_optimize::Search search =
        mp_optimize::searchCurve(quarter.data.data(), quarter.width, quarter.height, L0, L0 + 0.12f);
    std::vector<unsigned short> table(65536);
    MP_calcOptimizeCurveTable(0.5f, search.bestB, table.data());
    Image16 expectedFull = source, expectedPreview = before;
    for (auto& v : expectedFull.data)
        v = table[v];
    for (auto& v : expectedPreview.data)
        v = table[v];
    EXPECT_EQ(full, expectedFull);
    EXPECT_EQ(preview, expectedPreview);
}

TEST_P(OptimizeTest, NoiseEstimate) {
    const Image16 noise = testimg::gaussianNoise(256, 256, 9, 0.5f, 0.01f);
    EXPECT_NEAR(MP_UI_CalcOptimizeDeNoiseValue(256, 256, noise.data.data(), 1), 0.101f, 0.0101f);
    EXPECT_NEAR(MP_UI_CalcOptimizeDeNoiseValue(256, 256, noise.data.data(), 2), 0.101f, 0.0101f);
    const Image16 flat = testimg::flatField(64, 64, 30000, 30000, 30000);
    EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(64, 64, flat.data.data(), 2), 0.0f);
    // too small to measure (the divisor would be 0 or negative)
    EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(4, 4, noise.data.data(), 1), 0.0f);
    EXPECT_EQ(MP_UI_CalcOptimizeDeNoiseValue(256, 256, nullptr, 1), 0.0f);
}

TEST_P(OptimizeTest, LatitudePainterFillsUnderTheCurve) {
    const int w = 40, h = 20, stride = 44;
    std::vector<int> pic(size_t(stride) * h, 7);
    ASSERT_EQ(MP_UI_argb_paintOptimizeLatitudeExponent(pic.data(), w, h, stride, 1.0f), 0);
    const auto at = [&](int x, int y) { return unsigned(pic[size_t(y) * stride + x]); };
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(at(0, y), 0xff2e2e2eu); // column 0: curve height 0
    // exponent 1: the triangle under the diagonal; column 20 fills from row 10 down with grey 127
    EXPECT_EQ(at(20, 9), 0xff2e2e2eu);
    EXPECT_EQ(at(20, 10), 0xff7f7f7fu);
    EXPECT_EQ(at(39, 0), 0xfff8f8f8u);
    EXPECT_EQ(pic[size_t(stride) - 1], 7); // past the width: untouched
    EXPECT_EQ(MP_UI_argb_paintOptimizeLatitudeExponent(nullptr, w, h, stride, 1.0f), -2);
}

LUMIVO_BOTH_FORMS(OptimizeTest);

} // namespace
