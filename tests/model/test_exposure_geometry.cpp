// Exposure geometry: size fitting, turns, flips and the crop, on the RGB buffers and manual maps.
#include "model_files.h"

#include "MP_state.h"
#include "exposure.h"

#include <gtest/gtest.h>

#include <vector>

using modeltest::ModelTest;
using testimg::Image16;

namespace {

// A request that fits is reduced to the picture's shape by its tighter side: for 3000 x 2000, a
// request of 300 x 600 gives 300 x 200 and one of 900 x 300 gives 450 x 300. A request with a side
// larger than the picture or negative gives the full size. The result is false for 0 x 0, which
// also gives the full size.
TEST(ExposureGeometry, ScaledSizeFitsTheRequestToTheAspectRatio) {
    struct Case {
        int w, h;
        unsigned iw, ih;
        int ow, oh;
        bool requested;
    };
    const Case cases[] = {
        {600, 600, 3000, 2000, 600, 400, true}, {4000, 1000, 3000, 2000, 3000, 2000, true},
        {0, 0, 3000, 2000, 3000, 2000, false},  {300, 600, 3000, 2000, 300, 200, true},
        {900, 300, 3000, 2000, 450, 300, true}, {-1, 500, 3000, 2000, 3000, 2000, true},
    };
    for (const Case& c : cases) {
        // Working copies, because the call replaces the request with the fitted size.
        int w = c.w, h = c.h;
        EXPECT_EQ(IExposure::GetScaledSize(w, h, c.iw, c.ih), c.requested) << c.w << "x" << c.h;
        EXPECT_EQ(w, c.ow) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.oh) << c.w << "x" << c.h;
    }
}

class ExposureGeometryTest : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        modeltest::allGroupsOff(*m_raw);
        MP_UI_SetPreviewSize(0.1f);
        // 110,723 pixels, just above the limit, so picture and preview differ in size. The sides
        // are unequal, so a mix-up of width and height shows.
        ASSERT_TRUE(modeltest::prepare(m_e, testimg::seededNoise(421, 263, 3)));
        // distinct manual corrections so that a wrong turn of the maps shows
        for (int i = 0; i < 421 * 263; ++i)
            m_e.GetManualWeightmap()[i] = short(i * 7 - 3000);
        // The values wrap within a short, but neighbours always differ and a value returns only
        // after 65,536 entries, so misplaced rows or columns are still noticed.
        for (int i = 0; i < m_e.GetPreviewWidth() * m_e.GetPreviewHeight(); ++i)
            m_e.GetPreviewManualWeightmap()[i] = short(-i);
    }
    // A deep copy of everything a geometry change has to move together: both pictures and both
    // manual maps. Comparing two of them checks all four at once.
    struct Snapshot {
        Image16 full, preview;
        std::vector<short> map, previewMap;
        bool operator==(const Snapshot& o) const {
            return full == o.full && preview == o.preview && map == o.map && previewMap == o.previewMap;
        }
    };
    Snapshot snap() const {
        Snapshot s{modeltest::fullOf(m_e), modeltest::previewOf(m_e), {}, {}};
        // The lengths come from the current size, so a snapshot taken after a turn or a crop
        // matches the new layout.
        s.map.assign(m_e.GetManualWeightmap(), m_e.GetManualWeightmap() + m_e.GetWidth() * m_e.GetHeight());
        s.previewMap.assign(m_e.GetPreviewManualWeightmap(),
                            m_e.GetPreviewManualWeightmap() + m_e.GetPreviewWidth() * m_e.GetPreviewHeight());
        return s;
    }
    CExposure m_e;
};

TEST_F(ExposureGeometryTest, TurnsAndFlipsUndoThemselves) {
    const Snapshot start = snap();
    const int pw = m_e.GetPreviewWidth(), ph = m_e.GetPreviewHeight();
    m_e.RotateRight();
    EXPECT_LT(m_e.GetPreviewWidth(), 263);
    EXPECT_EQ(m_e.GetWidth(), 263);
    EXPECT_EQ(m_e.GetHeight(), 421);
    // A turn swaps the preview's sides exactly; a size worked out anew could round differently,
    // and turning back would not restore the start.
    EXPECT_EQ(m_e.GetPreviewWidth(), ph);
    EXPECT_EQ(m_e.GetPreviewHeight(), pw);
    // column x, row y went to column height-1-y, row x
    const Snapshot turned = snap();
    // Pixel (9, 4) lands at (258, 9), as 263 - 1 - 4 = 258. In the map this is entry 9 * 263 + 258
    // = 2625, taken from entry 4 * 421 + 9 = 1693.
    EXPECT_EQ(turned.full.px(263 - 1 - 4, 9)[1], start.full.px(9, 4)[1]);
    EXPECT_EQ(turned.map[size_t(9) * 263 + (263 - 1 - 4)], start.map[size_t(4) * 421 + 9]);
    m_e.RotateLeft();
    EXPECT_TRUE(snap() == start);

    m_e.RotateLeft(); // column x, row y -> column y, row width-1-x
    EXPECT_EQ(snap().full.px(4, 421 - 1 - 9)[2], start.full.px(9, 4)[2]);
    m_e.RotateRight();
    EXPECT_TRUE(snap() == start);

    for (auto op : {&CExposure::Flip, &CExposure::Mirror}) {
        (m_e.*op)();
        // Without this check an operation that did nothing would pass as its own inverse.
        EXPECT_FALSE(snap() == start);
        (m_e.*op)();
        EXPECT_TRUE(snap() == start);
    }
    m_e.Flip();
    EXPECT_EQ(snap().full.px(9, 263 - 1 - 4)[0], start.full.px(9, 4)[0]);
}

TEST_F(ExposureGeometryTest, CropMovesTheRectangleAndRefusesOneOutside) {
    const Snapshot start = snap();
    // The arguments are left, top, right and bottom, with right and bottom just outside the
    // rectangle. Even this crop to the whole picture clears the manual preview map.
    EXPECT_TRUE(m_e.Resize(0, 0, 421, 263));
    Snapshot whole = snap();
    EXPECT_TRUE(whole.full == start.full && whole.map == start.map && whole.preview == start.preview);
    for (short v : whole.previewMap)
        EXPECT_EQ(v, 0);

    EXPECT_FALSE(m_e.Resize(-1, 0, 10, 10));
    EXPECT_FALSE(m_e.Resize(0, 0, 422, 10));
    // Left equals right, an empty rectangle; the two before it reach outside on the left and on
    // the right.
    EXPECT_FALSE(m_e.Resize(5, 5, 5, 10));
    EXPECT_EQ(m_e.GetWidth(), 421);

    ASSERT_TRUE(m_e.Resize(10, 3, 40, 29));
    EXPECT_EQ(m_e.GetWidth(), 30);
    EXPECT_EQ(m_e.GetHeight(), 26);
    const Snapshot cut = snap();
    for (int y = 0; y < 26; y += 5)
        for (int x = 0; x < 30; x += 7) {
            EXPECT_EQ(cut.full.px(x, y)[0], start.full.px(x + 10, y + 3)[0]);
            // For example entry 5 * 30 + 7 = 157 of the cut map, pixel (7, 5), comes from pixel
            // (17, 8), entry 8 * 421 + 17 = 3385 of the old one.
            EXPECT_EQ(cut.map[size_t(y) * 30 + x], start.map[size_t(y + 3) * 421 + x + 10]);
        }
    EXPECT_EQ(m_e.GetPreviewWidth(), 30); // small enough to be its own preview
}

} // namespace
