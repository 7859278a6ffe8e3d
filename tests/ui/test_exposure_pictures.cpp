// The exposure's display pictures through the real pixmap path (offscreen): image, histogram and weight
// map, from the preview or the full buffer as the size asks, with the background colour they leave.
#include "MP_histogram.h"
#include "MP_state.h"
#include "exposure.h"
#include "modelservices.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace {

// A 1000 x 600 exposure with a 250 x 150 preview: red rises to the right, green downwards, blue is a
// constant 0x3000; the preview is the full picture sampled every fourth pixel, so each source is
// recognisable in a picture.
class ExposurePicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        modelservices::SetPreviewMode(false);
        ASSERT_TRUE(m_e.CreateProjectBuffers(1000, 600, 250, 150));
        fill(m_e.GetBuffer(), 1000, 600, 0);
        fill(m_e.GetPreviewBuffer(), 250, 150, 0x0100); // preview differs by one low byte step
    }
    void TearDown() override {
        modelservices::SetPreviewMode(true);
        modelservices::SetDisplayGammaView(false);
        MP_UI_SetDisplayGammaHDRMode(0);
    }
    static void fill(unsigned short* b, int w, int h, int offset) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned short* p = b + (size_t(y) * w + x) * 3;
                p[0] = (unsigned short)(x * 60000 / w + offset);
                p[1] = (unsigned short)(y * 60000 / h);
                p[2] = 0x3000;
            }
    }
    static QRgb at(const QPixmap& p, int x, int y) { return p.toImage().pixel(x, y); }
    CExposure m_e;
};

TEST_F(ExposurePicturesTest, SmallPicturesComeFromThePreviewLargeOnesFromTheFullBuffer) {
    struct Case {
        int w, h, expectW, expectH;
        bool fromPreview;
    };
    for (const Case& c : {Case{400, 400, 400, 240, true}, Case{800, 500, 800, 480, true},
                          Case{900, 540, 900, 540, false}, Case{4000, 1000, 1000, 600, false}}) {
        SCOPED_TRACE(c.w);
        const QPixmap p = m_e.CreatePixmap(c.w, c.h);
        ASSERT_EQ(p.size(), QSize(c.expectW, c.expectH));
        const QPixmap expected =
            c.fromPreview ? IExposure::CreatePixmap(m_e.GetPreviewBuffer(), 250, 150, unsigned(c.expectW),
                                                    unsigned(c.expectH), m_e.GetColourSpace())
                          : IExposure::CreatePixmap(m_e.GetBuffer(), 1000, 600, unsigned(c.expectW),
                                                    unsigned(c.expectH), m_e.GetColourSpace());
        EXPECT_EQ(p.toImage(), expected.toImage());
        // the picture shows the image: red rises to the right, blue is the constant's high byte
        EXPECT_LT(qRed(at(p, 2, 2)), qRed(at(p, c.expectW - 3, 2)));
        EXPECT_LT(qGreen(at(p, 2, 2)), qGreen(at(p, 2, c.expectH - 3)));
        EXPECT_EQ(qBlue(at(p, 5, 5)), 0x30);
        EXPECT_EQ(qAlpha(at(p, 5, 5)), 255);
    }
}

TEST_F(ExposurePicturesTest, NaturalSizeTakesTheBorderColourAndPreviewModeTheSmallBuffer) {
    IExposure::sm_pbBackgroundColor[0] = IExposure::sm_pbBackgroundColor[1] =
        IExposure::sm_pbBackgroundColor[2] = 1;
    modelservices::SetPreviewMode(true);
    const QPixmap p = m_e.CreatePixmap(0, 0);
    EXPECT_EQ(p.size(), QSize(250, 150));
    // the border's average: red and green near the middle of their ramps, blue the constant
    EXPECT_NEAR(IExposure::sm_pbBackgroundColor[0], 117, 12);
    EXPECT_NEAR(IExposure::sm_pbBackgroundColor[1], 117, 12);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[2], 0x30);
    // a histogram at the current size resets the colour to the frame grey
    const QPixmap h = m_e.CreateHistogram(-1, -1, true, true, false, false, false);
    EXPECT_EQ(h.size(), QSize(250, 150));
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[2], 46);
    // it is the core's histogram of the preview buffer
    std::vector<unsigned> expected(250 * 150);
    ASSERT_EQ(
        MP_UI_calcHistogram(m_e.GetPreviewBuffer(), expected.data(), 250, 250, 150, 250, 150, 1, 1, 0, 0, 0),
        0);
    const QImage got = h.toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(0, std::memcmp(got.constBits(), expected.data(), expected.size() * 4));
}

TEST_F(ExposurePicturesTest, DisplayGammaNeedsTheOptionAndTheMode) {
    const QImage plain = m_e.CreatePixmap(400, 400).toImage();
    modelservices::SetDisplayGammaView(true);
    EXPECT_EQ(m_e.CreatePixmap(400, 400).toImage(), plain) << "the mode is still off";
    MP_UI_SetDisplayGammaHDRMode(1);
    const QImage gamma = m_e.CreatePixmap(400, 400).toImage();
    EXPECT_NE(gamma, plain);
    EXPECT_NE(qGreen(gamma.pixel(10, 120)), qGreen(plain.pixel(10, 120)))
        << "a mid tone goes through the table";
}

TEST_F(ExposurePicturesTest, WeightMapPictureIsWeightPlusTwiceTheCorrection) {
    for (int i = 0; i < 1000 * 600; ++i) {
        m_e.GetWeightmap()[i] = (unsigned short)(20000 + (i % 1000) * 20);
        m_e.GetManualWeightmap()[i] = short((i / 1000) < 300 ? -8000 : 8000);
    }
    const QImage p = m_e.CreatePixmapFromWeightmap(1000, 600).toImage();
    ASSERT_EQ(p.size(), QSize(1000, 600));
    auto grey = [](int x, int y) {
        const int v = (20000 + x * 20 + 2 * (y < 300 ? -8000 : 8000)) >> 8;
        return std::min(255, std::max(0, v));
    };
    for (auto [x, y] : {std::pair{0, 0}, std::pair{999, 0}, std::pair{10, 599}, std::pair{999, 599}}) {
        EXPECT_EQ(qRed(p.pixel(x, y)), grey(x, y)) << x << "," << y;
        EXPECT_EQ(qRed(p.pixel(x, y)), qBlue(p.pixel(x, y)));
    }
    // the preview-size maps are still empty: in preview mode the picture is black
    modelservices::SetPreviewMode(true);
    EXPECT_EQ(qRed(m_e.CreatePixmapFromWeightmap(0, 0).toImage().pixel(100, 100)), 0);
}

} // namespace
