#include "calc_fixture.h"
#include "testimages.h"

#include "MP_deghost.h"
#include "MP_later.h"
#include "MP_merge.h"
#include "MP_state.h"

#include <algorithm>
#include <vector>

using testimg::FormTest;
using testimg::Image16;

namespace {

using Bitmap = std::vector<unsigned char>;
using Map = std::vector<short>;

constexpr int kW = 320, kH = 200;

// A darker exposure, so that a bright square stands out from its surroundings.
const Image16& scene() {
    static const Image16 img = testimg::renderExposure(testimg::texturedScene(kW, kH, 21, 8), -1.5f);
    return img;
}

Bitmap ghostBitmap(const Image16& img) {
    Bitmap bm(size_t(img.width) * img.height);
    if (MP_UI_GetDeGhostLocalMode() == 1)
        MP_convertToDeGhostMTBlocal(img.data.data(), bm.data(), img.width, img.height, nullptr, nullptr);
    else
        MP_convertToDeGhostMTB(img.data.data(), bm.data(), img.width, img.height, nullptr, nullptr);
    return bm;
}

// The preview is half the full size.
struct Maps {
    Map preview = Map(size_t(kW) * kH, 0);
    Map full = Map(size_t(4) * kW * kH, 0);
    short p(int x, int y) const { return preview[size_t(y) * kW + x]; }
    short f(int x, int y) const { return full[size_t(y) * 2 * kW + x]; }
    bool clean() const {
        return std::all_of(preview.begin(), preview.end(), [](short v) { return v == 0; }) &&
               std::all_of(full.begin(), full.end(), [](short v) { return v == 0; });
    }
};

int detect(const Image16& img, const Bitmap& ref, float strength, Maps& maps) {
    return MP_CalcDeGhost(kW, kH, 2 * kW, 2 * kH, img.data.data(), ref.data(), strength, maps.preview.data(),
                          maps.full.data());
}

class DeGhostTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        MP_UI_SetPreviewScalingFactor(0.5f);
    }
};

TEST_P(DeGhostTest, GhostBitmapsSplitAtTheLuminancePoints) {
    const Image16 ramp = testimg::greyRampX(400, 3);
    Bitmap bm(1200);
    float lo = 0, hi = 0;
    MP_convertToDeGhostMTB(ramp.data.data(), bm.data(), 400, 3, &lo, &hi);
    EXPECT_NEAR(lo, 0.45f, 0.01f);
    EXPECT_NEAR(hi, 0.55f, 0.01f);
    EXPECT_EQ(bm[10], 0);
    EXPECT_EQ(bm[200], 2);
    EXPECT_EQ(bm[390], 1);

    // local: a dark pixel among brighter ones is dark, the extremes of the 8-bit index never count
    Image16 img = testimg::flatField(30, 20, 30000, 30000, 30000);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            img.px(x, y)[1] = uint16_t(20000 + 1000 * ((x + y) % 7));
    img.px(15, 10)[0] = img.px(15, 10)[1] = img.px(15, 10)[2] = 5000; // dark
    img.px(3, 0)[0] = img.px(3, 0)[1] = img.px(3, 0)[2] = 65535;      // saturated, first row
    img.px(20, 5)[0] = img.px(20, 5)[1] = img.px(20, 5)[2] = 500;     // index below 9
    Bitmap local(600);
    MP_convertToDeGhostMTBlocal(img.data.data(), local.data(), 30, 20, &lo, &hi);
    EXPECT_EQ(local[10 * 30 + 15], 0);
    EXPECT_EQ(local[3], 2);
    EXPECT_EQ(local[5 * 30 + 20], 2);
}

TEST_P(DeGhostTest, IdenticalExposuresPaintNothing) {
    for (int mode : {1, 0}) {
        MP_UI_SetDeGhostLocalMode(mode);
        const Bitmap ref = ghostBitmap(scene());
        Maps maps;
        EXPECT_EQ(detect(scene(), ref, 1.0f, maps), 0) << mode;
        EXPECT_TRUE(maps.clean());
    }
}

TEST_P(DeGhostTest, MovedSquareIsPaintedOutOnBothMaps) {
    for (int mode : {1, 0}) {
        MP_UI_SetDeGhostLocalMode(mode);
        const Image16 reference = testimg::ghostedCopy(scene(), 40, 80, 30, 60000);
        const Image16 moved = testimg::ghostedCopy(scene(), 140, 80, 30, 60000);
        const Bitmap ref = ghostBitmap(reference);
        Maps maps;
        ASSERT_EQ(detect(moved, ref, 1.0f, maps), 1) << mode;
        // negative over the square where it is now, and within a brush radius around it (a flat square is
        // undecided inside in local mode: its rim is what disagrees)
        EXPECT_LT(maps.p(150, 100), 0) << mode;
        EXPECT_LT(maps.p(168, 100), 0) << mode;
        EXPECT_LT(maps.p(132, 100), 0) << mode;
        EXPECT_LT(maps.f(300, 200), 0) << mode; // the same stroke at full size
        // far from it nothing
        EXPECT_EQ(maps.p(300, 10), 0) << mode;
        EXPECT_EQ(maps.p(250, 190), 0) << mode;
        EXPECT_EQ(maps.f(600, 20), 0) << mode;
        for (short v : maps.preview)
            ASSERT_LE(v, 0);
    }
}

TEST_P(DeGhostTest, SaturatedDarkAndPowerlessCases) {
    MP_UI_SetDeGhostLocalMode(1);
    const Bitmap ref = ghostBitmap(scene());
    // a clipped region disagrees with the reference but is undecided, never a ghost: only its rim, where
    // the windows mix clipped and unclipped pixels, can be painted
    Image16 clipped = testimg::ghostedCopy(scene(), 95, 35, 130, 65535);
    Maps maps;
    detect(clipped, ref, 1.0f, maps);
    EXPECT_EQ(maps.p(160, 100), 0);
    EXPECT_EQ(maps.f(320, 200), 0);
    maps = Maps();
    // too dark to judge
    Image16 dark = testimg::flatField(kW, kH, 200, 200, 200);
    EXPECT_EQ(detect(dark, ref, 1.0f, maps), 0);
    // strength 0: found, but the strokes change nothing
    const Image16 moved = testimg::ghostedCopy(scene(), 140, 80, 40, 60000);
    EXPECT_EQ(detect(moved, ghostBitmap(testimg::ghostedCopy(scene(), 40, 80, 40, 60000)), 0.0f, maps), 1);
    EXPECT_TRUE(maps.clean());
    EXPECT_EQ(MP_CalcDeGhost(kW, kH, 2 * kW, 2 * kH, nullptr, ref.data(), 1.0f, maps.preview.data(),
                             maps.full.data()),
              0);
}

TEST_P(DeGhostTest, PanoramaStrokesContinueAcrossTheSeamInTheLaterForm) {
    MP_UI_SetDeGhostLocalMode(0); // global: the whole square disagrees, so big strokes sit at the edge
    MP_UI_SetPanoramaMergeMode(1);
    const Bitmap ref = ghostBitmap(testimg::ghostedCopy(scene(), 140, 80, 40, 60000));
    const Image16 atEdge = testimg::ghostedCopy(scene(), 0, 80, 30, 60000);
    Maps maps;
    ASSERT_EQ(detect(atEdge, ref, 1.0f, maps), 1);
    const bool later = GetParam() == lumivo::BuildForm::Later;
    // strokes at the left edge reach the right edge only across the seam
    bool right = false, rightFull = false;
    for (int y = 0; y < kH; ++y)
        for (int x = kW - 8; x < kW; ++x) {
            right = right || maps.p(x, y) < 0;
            rightFull = rightFull || maps.f(2 * x, 2 * y) < 0;
        }
    EXPECT_EQ(right, later);
    EXPECT_EQ(rightFull, later);
    MP_UI_SetPanoramaMergeMode(0);
}

TEST_P(DeGhostTest, LuminanceBalanceTakesTheMastersSumWhereFullyGhosted) {
    const int w = 40, h = 30;
    const Image16 masterImg = testimg::seededNoise(w, h, 5, 10000, 30000);
    Image16 result = testimg::seededNoise(w, h, 6, 20000, 60000);
    const Image16 original = result;
    Map ghosted(size_t(w) * h, -32767), neutral(size_t(w) * h, 0);
    // two maps fully negative: an amount of 32766 that stays above 16383 through the blur
    MP_SeriesParams sp;
    MP_ClearSeriesParams(&sp);
    sp.width = w;
    sp.height = h;
    sp.result = result.data.data();
    EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(&sp, w, h), -1); // no master
    sp.master = const_cast<unsigned short*>(masterImg.data.data());
    sp.manualweightmaps[0] = neutral.data();
    EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(&sp, w, h), 0);
    EXPECT_EQ(result, original); // nothing ghosted: unchanged

    sp.manualweightmaps[1] = ghosted.data();
    sp.manualweightmaps[2] = ghosted.data();
    EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(&sp, w, h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* r = result.px(x, y);
            const uint16_t* m = masterImg.px(x, y);
            ASSERT_NEAR(int(r[0]) + r[1] + r[2], int(m[0]) + m[1] + m[2], 3) << x << "," << y;
        }
}

LUMIVO_BOTH_FORMS(DeGhostTest);

} // namespace
