// The HDR merge: passes and their messages, the denoise threshold, the normalisation mode of focus
// stacks and the result buffers.
#include "series_fixture.h"

#include "MP_heatmap.h"
#include "MP_luminance.h"
#include "MP_merge.h"
#include "MP_scratchpool.h"
#include "MP_state.h"
#include "modelservices.h"
#include "rawdevoptions.h"

#include <gtest/gtest.h>

#include <string>

using modeltest::FormScope;
using modeltest::MessageLog;
using modeltest::SeriesTest;

namespace {

std::vector<std::string>* g_kernels = nullptr;
std::vector<int> g_panorama; // the panorama mode each kernel ran under
void recordKernel(const char* name) {
    if (g_kernels) {
        g_kernels->push_back(name);
        g_panorama.push_back(MP_UI_GetPanoramaMode());
    }
}

class RampSeriesTest : public SeriesTest {
  protected:
    /// Three colour ramps, each brighter than the last, with the master chosen.
    void addRampBracket(int width, int height) {
        for (int i = 0; i < 3; ++i) {
            testimg::Image16 img = testimg::colourRamp(width, height);
            for (auto& v : img.data)
                v = uint16_t(std::min(65535, int(v) * (i + 1) / 2));
            addImage(img, QString("ramp_%1.tif").arg(i));
        }
        m_series->UpdateMaster();
    }
};

class MergeTest : public RampSeriesTest {
  protected:
    void SetUp() override {
        RampSeriesTest::SetUp();
        g_kernels = &m_kernels;
        CExposureSeries::SetKernelObserver(recordKernel);
        // a bracket large enough for a real preview, with structure in every exposure
        addRampBracket(480, 360);
    }
    void TearDown() override {
        CExposureSeries::SetKernelObserver(nullptr);
        g_kernels = nullptr;
        RampSeriesTest::TearDown();
    }
    int ran(const char* name) const { return int(std::count(m_kernels.begin(), m_kernels.end(), name)); }
    std::vector<std::string> m_kernels;
};

TEST_F(MergeTest, PreviewModeOffRunsTwoPassesAndPostsOnlyInTheSecond) {
    ASSERT_LT(m_series->GetPreviewWidth(), m_series->GetWidth());
    modelservices::SetPreviewMode(false);
    MessageLog log;
    EXPECT_TRUE(m_series->HDR(true));
    EXPECT_EQ(ran("MP_calcPixelHDRaverage"), 6); // three weight maps per pass
    EXPECT_EQ(log.count("Berechne HDR-Bild"), 1);
    EXPECT_EQ(log.count("HDR-Berechnung abgeschlossen"), 1);
    EXPECT_FALSE(modelservices::PreviewMode());
    const float full = MP_UI_GetAverageLuminance(m_series->GetBuffer(), float(m_series->GetWidth()),
                                                 float(m_series->GetHeight()));
    const float preview =
        MP_UI_GetAverageLuminance(m_series->GetPreviewBuffer(), float(m_series->GetPreviewWidth()),
                                  float(m_series->GetPreviewHeight()));
    EXPECT_GT(full, 0.05f);
    EXPECT_NEAR(full, preview, 0.05f);

    m_kernels.clear();
    modelservices::SetPreviewMode(true);
    EXPECT_TRUE(m_series->HDR(true));
    EXPECT_EQ(ran("MP_calcPixelHDRaverage"), 3);
}

// The smoothing's whole-image planes of a full-size merge are not kept for the chain and the writer to
// work beside (a bracket large enough for its planes to be pooled at all).
TEST_F(RampSeriesTest, AFullSizeMergeGivesBackItsWholeImagePlanes) {
    addRampBracket(1024, 768);
    const size_t fullPlane = size_t(m_series->GetWidth()) * size_t(m_series->GetHeight()) * 2;
    modelservices::SetPreviewMode(false);
    ASSERT_TRUE(m_series->HDR(true));
    EXPECT_LT(MP_ScratchPoolFreeBytes(), fullPlane);
    const float full = MP_UI_GetAverageLuminance(m_series->GetBuffer(), float(m_series->GetWidth()),
                                                 float(m_series->GetHeight()));
    EXPECT_GT(full, 0.05f); // the result was made before the planes went
    modelservices::SetPreviewMode(true);
}

// An unpainted exposure hands a full-size merge the neutral manual map, so its whole-image map of zeros
// is never read; once the map has been handed out (a de-ghosting, a project load, a brush), what was
// written into it counts in the next full-size merge.
TEST_F(MergeTest, AManualWeightWrittenAfterAMergeCountsInTheNextFullSizeMerge) {
    CExposure* dark = m_series->m_vExposures[0];
    EXPECT_EQ(dark->GetManualWeightmapForMerge(), MP_NeutralManualWeights());
    modelservices::SetPreviewMode(false);
    ASSERT_TRUE(m_series->HDR(true));
    const int w = m_series->GetWidth(), h = m_series->GetHeight();
    const std::vector<uint16_t> before(m_series->GetBuffer(), m_series->GetBuffer() + size_t(w) * h * 3);
    short* manual = dark->GetManualWeightmap(); // as the de-ghost brush takes it
    for (int y = 0; y < h / 2; ++y)
        std::fill(manual + size_t(y) * w, manual + size_t(y) * w + w / 2, short(30000));
    EXPECT_EQ(dark->GetManualWeightmapForMerge(), manual);
    ASSERT_TRUE(m_series->HDR(true));
    const uint16_t* after = m_series->GetBuffer();
    auto changed = [&](int x, int y) {
        const size_t i = (size_t(y) * w + x) * 3;
        return !std::equal(after + i, after + i + 3, before.begin() + std::ptrdiff_t(i));
    };
    int painted = 0, paintedChanged = 0;
    for (int y = 0; y < h / 2; y += 7)
        for (int x = 0; x < w / 2; x += 7) {
            ++painted;
            paintedChanged += changed(x, y) ? 1 : 0;
        }
    EXPECT_GT(paintedChanged, painted / 2); // the dark exposure now dominates the painted quarter
    EXPECT_FALSE(changed(w - 1, h - 1));    // far from it, nothing moved
    modelservices::SetPreviewMode(true);
}

TEST_F(MergeTest, DenoiseRunsTwiceFromTheThreshold) {
    for (float value : {0.004f, 0.005f}) {
        m_kernels.clear();
        m_series->m_ppfParameters[2][0] = value;
        m_series->HDR(true);
        EXPECT_EQ(ran("MP_calcPixelDeNoiseMinMax"), value < 0.0045f ? 0 : 2) << value;
        EXPECT_EQ(ran("MP_calcPixelbwpoint"), 1);
    }
}

TEST_F(MergeTest, FocusStackSwitchesToWinnerTakesAll) {
    float parameters[10][256] = {};
    m_series->SetOperator("MP_calcPixelHDRfocusstacklin", parameters);
    m_series->HDR(true);
    EXPECT_EQ(MP_UI_GetHDRNormalizeMode(), 1);
    m_series->SetOperator("MP_calcPixelHDRaverage", parameters);
    m_series->HDR(true);
    EXPECT_EQ(MP_UI_GetHDRNormalizeMode(), 0);
}

TEST_F(MergeTest, AMissingResultBufferIsAllocatedBeforeTheMergeWritesIt) {
    m_series->HDR(true);
    m_series->RemoveFullSizeBuffer(); // the batch frees the full-size result in preview mode
    ASSERT_EQ(m_series->GetBuffer(), nullptr);
    modelservices::SetPreviewMode(false);
    EXPECT_TRUE(m_series->HDR(true));
    ASSERT_NE(m_series->GetBuffer(), nullptr);
    EXPECT_GT(MP_UI_GetAverageLuminance(m_series->GetBuffer(), float(m_series->GetWidth()),
                                        float(m_series->GetHeight())),
              0.05f);
}

TEST_F(MergeTest, MasterOfTheMergeFallsBackToTheLastDarkImage) {
    std::vector<CExposure*> list;
    const float lums[] = {0.2f, 0.45f, 0.7f};
    std::vector<std::unique_ptr<CExposure>> owned;
    for (float l : lums) {
        owned.push_back(std::make_unique<CExposure>());
        owned.back()->SetAverageLuminance(l);
        list.push_back(owned.back().get());
    }
    EXPECT_EQ(CExposureSeries::MergeMasterIndex(list), 1);
    owned[2]->SetMaster(true);
    EXPECT_EQ(CExposureSeries::MergeMasterIndex(list), 2);
}

// The luminance that sets every image's weight exponent is the master's, whether the master takes part
// or not: unticking it leaves the others' weights in the same proportion.
TEST_F(SeriesTest, UntickingTheMasterKeepsTheOthersWeightExponents) {
    float parameters[10][256] = {};
    parameters[1][0] = 0.4f;
    parameters[4][0] = 0.02f;
    m_series->SetOperator("MP_calcPixelFastHDRdistance", parameters);
    addFlatBracket({16000, 30000, 50000});
    const std::vector<CExposure*> images = m_series->Exposures();
    ASSERT_EQ(images.size(), 3u);
    ASSERT_TRUE(images[1]->IsMaster());
    modelservices::SetPreviewMode(true);
    const auto ratio = [&] {
        const int centre =
            m_series->GetPreviewHeight() / 2 * m_series->GetPreviewWidth() + m_series->GetPreviewWidth() / 2;
        const double dark = images[0]->GetPreviewWeightmap()[centre];
        const double bright = images[2]->GetPreviewWeightmap()[centre];
        EXPECT_GT(dark, 100.0);
        EXPECT_GT(bright, 100.0);
        return dark / bright;
    };
    ASSERT_TRUE(m_series->HDR(true));
    const double ticked = ratio();
    images[1]->SetActive(false); // as the exposure panel's check box does
    ASSERT_TRUE(m_series->HDR(true));
    EXPECT_NEAR(ratio(), ticked, ticked * 0.02);
}

// In heat-map mode the result is the false-colour map of the plain result, and the completion line
// carries the map's timing.
TEST_F(MergeTest, HeatmapModeTurnsTheResultIntoItsLuminanceMap) {
    ASSERT_TRUE(m_series->HDR(true));
    const size_t n = size_t(m_series->GetPreviewWidth()) * size_t(m_series->GetPreviewHeight()) * 3;
    std::vector<uint16_t> plain(m_series->GetPreviewBuffer(), m_series->GetPreviewBuffer() + n);
    MP_SeriesParams sp{};
    MP_ClearSeriesParams(&sp);
    sp.width = m_series->GetPreviewWidth();
    sp.height = m_series->GetPreviewHeight();
    sp.result = plain.data();
    ASSERT_EQ(MP_UI_calcHDRLuminanceMap(&sp, 0, sp.height), 0);
    MP_UI_SetHeatmapMode(1);
    MessageLog log;
    m_series->HasStateChanged(true);
    const bool merged = m_series->HDR(true);
    MP_UI_SetHeatmapMode(0);
    ASSERT_TRUE(merged);
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), m_series->GetPreviewBuffer()));
    EXPECT_TRUE(log.has("Erzeuge Luminanz-Karte"));
    EXPECT_TRUE(log.has("ms Luminance Map"));
}

TEST(MergeForms, FocusStackNamesAndSmoothingRadius) {
    struct Case {
        const char* name;
        bool vantrel, later;
    } const names[] = {
        {"MP_calcPixelHDRfocusstacklin", true, true},
        {"MP_calcPixelHDRfocusstackmse", false, true},
        {"MP_calcPixelHDRfocusstackpyramidmce", false, true},
        {"MP_calcPixelHDRfocusstackpyr", false, true},
        {"MP_calcPixelHDRaverage", false, false},
        {"", false, false},
    };
    for (auto const& c : names) {
        EXPECT_EQ(CExposureSeries::IsFocusStackKernel(c.name), c.vantrel) << c.name;
        FormScope later(lumivo::BuildForm::Later);
        EXPECT_EQ(CExposureSeries::IsFocusStackKernel(c.name), c.later) << c.name;
    }
    // 4000 x 3000 at smoothing 0.5: 0.5 x 4000 x 0.48 - 1, later 4000 x 0.5^1.4 x 0.48 - 1 (a fifth for a
    // stack)
    EXPECT_NEAR(CExposureSeries::MergeBlurRadius(4000, 3000, 0.5f, false), 959.0f, 0.01f);
    EXPECT_NEAR(CExposureSeries::MergeBlurRadius(4000, 3000, 0.5f, true), 959.0f, 0.01f);
    FormScope later(lumivo::BuildForm::Later);
    EXPECT_NEAR(CExposureSeries::MergeBlurRadius(4000, 3000, 0.5f, false), 726.54f, 0.05f);
    EXPECT_NEAR(CExposureSeries::MergeBlurRadius(4000, 3000, 0.5f, true), 145.31f, 0.05f);
}

TEST_F(MergeTest, LaterFormSharpensAFocusStackAndMergesPanoramasInPanoramaMode) {
    float parameters[10][256] = {};
    m_raw->m_bPanorama = true;
    MP_UI_SetPanoramaMode(0);
    modelservices::SetPreviewMode(true);
    for (lumivo::BuildForm form : {lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later}) {
        const bool later = form == lumivo::BuildForm::Later;
        FormScope scope(form);
        for (const char* kernel : {"MP_calcPixelHDRfocusstacklin", "MP_calcPixelHDRaverage"}) {
            m_kernels.clear();
            g_panorama.clear();
            m_series->SetOperator(kernel, parameters);
            ASSERT_TRUE(m_series->HDR(true));
            const bool stack = std::string(kernel).find("focusstack") != std::string::npos;
            EXPECT_EQ(ran("MP_calcPixelSharpen"), later && stack ? 1 : 0) << kernel;
            ASSERT_FALSE(g_panorama.empty());
            for (int mode : g_panorama)
                EXPECT_EQ(mode, later ? 1 : 0) << kernel;
            EXPECT_EQ(MP_UI_GetPanoramaMode(), 0); // the mode found is restored
        }
    }
    m_raw->m_bPanorama = false;
}

} // namespace
