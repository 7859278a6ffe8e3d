// The exposure image: preparation with the RAW development chain, re-exposure, the RAW brightness
// correction, synthetic exposures, reloading, the preview and the batch variant.
#include "model_files.h"

#include "MP_luminance.h"
#include "MP_optimize.h"
#include "MP_state.h"
#include "buildform.h"
#include "exposure.h"
#include "kernel_fixture.h"
#include "rawdevoptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using modeltest::MessageLog;
using modeltest::ModelTest;
using testimg::Image16;

namespace {

// The kernel observer is a plain function that gets nothing but the kernel's name, so it reaches
// the running test's list through this pointer. While it is null, names are dropped.
std::vector<std::string>* g_kernels = nullptr;
void recordKernel(const char* name) {
    if (g_kernels)
        g_kernels->push_back(name);
}

// Gives each test its own list of the kernels run, in call order, so that a test can check which
// development passes a preparation took as well as the pixels it left.
class ExposureTest : public ModelTest {
  protected:
    void SetUp() override {
        ModelTest::SetUp();
        g_kernels = &m_kernels;
        CExposure::SetKernelObserver(recordKernel);
        MP_UI_SetPreviewSize(0.1f); // the smallest limit: pictures above 100000 pixels get a real preview
    }
    void TearDown() override {
        // The observer goes first, then the pointer to the list, then the base fixture, so no
        // kernel run during the base's clean-up can write into this test's list.
        CExposure::SetKernelObserver(nullptr);
        g_kernels = nullptr;
        ModelTest::TearDown();
    }
    std::vector<std::string> m_kernels;
};

// Averages the samples of all channels together. Samples are unsigned, so a mean of exactly 0
// means that every sample is 0; several tests use that to tell a buffer nobody has written. An
// empty image would give 0/0, a NaN.
double meanOf(const Image16& img) {
    double s = 0;
    for (uint16_t v : img.data)
        s += v;
    return s / double(img.data.size());
}

TEST_F(ExposureTest, PreparationWithoutRawGroupsKeepsThePixelsAndScalesThePreview) {
    modeltest::allGroupsOff(*m_raw);
    // 497 x 301 is 149,597 pixels, above the fixture's limit of 100,000, so the preview has to be
    // a reduced picture and not a copy.
    const Image16 src = testimg::seededNoise(497, 301, 7, 1000, 60000);
    CExposure e;
    ASSERT_TRUE(modeltest::prepare(e, src, "/some/where/n.tif"));
    EXPECT_TRUE(m_kernels.empty());
    EXPECT_EQ(e.GetFileName(), "n.tif");
    EXPECT_TRUE(modeltest::fullOf(e) == src);
    EXPECT_EQ(e.GetPreviewWidth(), int(497 * MP_UI_GetPreviewScalingFactor()));
    EXPECT_LT(e.GetPreviewWidth(), 497);
    EXPECT_LE(e.GetPreviewWidth() * e.GetPreviewHeight(), 100000);
    // Scaling down mixes neighbouring noise pixels, so the preview's mean is only close to the
    // source's. The luminance below has a far tighter tolerance because it is checked against the
    // full-size pixels.
    EXPECT_NEAR(meanOf(modeltest::previewOf(e)), meanOf(src), 300.0);
    EXPECT_NEAR(e.GetAverageLuminance(), MP_UI_GetAverageLuminance(src.data.data(), 497, 301), 1e-6);
    EXPECT_FLOAT_EQ(e.GetExposureValue(), 0.5f);

    // an 8-bit picture is widened by 8 bits
    CExposure eight;
    testimg::Bitmap b = modeltest::toBitmap(src, false);
    // Load only gets a look at the bitmap, which b still owns, so a failed assertion here releases
    // it. Ownership passes to the exposure with release() at Prepare.
    ASSERT_TRUE(eight.Load("e.jpg", b.get()));
    ASSERT_TRUE(eight.Prepare(b.release(), -1.0f));
    // The 8-bit copy holds just the high byte, and widening puts zeros below it: 0x1234 becomes
    // 0x12 and comes back as 0x1200, not as 0x1212.
    EXPECT_EQ(eight.GetBuffer()[0], uint16_t(src.data[0] & 0xff00));
}

// Each row switches on some options and names the full list of kernels that must run, in order. A
// pass too many, one missing or two swapped all fail the comparison.
TEST_F(ExposureTest, RawGroupsRunExactlyTheirKernels) {
    using G = CRAWDevelopmentOptions;
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*set)(G&);
        std::vector<std::string> kernels;
        bool converted = false; // the working space's conversion, which is no kernel, changed the picture
    };
    const std::vector<Case> cases = {
        {"sRGB",
         [](G& o) {
             o.setGroupChecked(G::GROUP_COLORSPACE, true);
             o.setColorSpaceIndex(0);
         },
         {}},
        {"Adobe RGB",
         [](G& o) {
             o.setGroupChecked(G::GROUP_COLORSPACE, true);
             o.setColorSpaceIndex(1);
         },
         {},
         true},
        {"ProPhoto",
         [](G& o) {
             o.setGroupChecked(G::GROUP_COLORSPACE, true);
             o.setColorSpaceIndex(2);
         },
         {},
         true},
        {"colour space and white balance",
         [](G& o) {
             o.setGroupChecked(G::GROUP_COLORSPACE, true);
             o.setColorSpaceIndex(1);
             // Two groups but one kernel: the colour space conversion adds no entry of its own,
             // and the white balance brings in the combined pass.
             o.setGroupChecked(G::GROUP_WHITEBALANCE, true);
         },
         {"MP_calcPixelCombinedPrePass"}},
        {"denoise", [](G& o) { o.setGroupChecked(G::GROUP_DENOISE, true); }, {"MP_calcPixelCombinedPrePass"}},
        {"hot pixels",
         [](G& o) {
             o.setGroupChecked(G::GROUP_DENOISE, true);
             // The hot pixel box puts the median pass ahead of the combined pass; the denoise
             // group without it, in the row above, runs the combined pass alone.
             o.m_bHotPixel = true;
         },
         {"MP_calcPixelDeNoiseMedian", "MP_calcPixelCombinedPrePass"}},
        {"dark areas",
         [](G& o) {
             o.setGroupChecked(G::GROUP_OPTIMIZE, true);
             o.m_bOptimizeDark = true;
         },
         {"MP_calcPixelCombinedPrePass"}},
        {"optimisation without its box", [](G& o) { o.setGroupChecked(G::GROUP_OPTIMIZE, true); }, {}},
    };
    const Image16 src = testimg::colourRamp(48, 32);
    for (const Case& c : cases) {
        // The options object is shared by all rows, so it is reset before each one. Otherwise a
        // box such as the hot pixel one could stay set and add a kernel to a later row.
        m_raw->defaultClicked();
        modeltest::allGroupsOff(*m_raw);
        c.set(*m_raw);
        m_kernels.clear();
        MessageLog log;
        CExposure e;
        ASSERT_TRUE(modeltest::prepare(e, src)) << c.what;
        EXPECT_EQ(m_kernels, c.kernels) << c.what;
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0) << c.what;
        // Rows that expect neither a kernel nor a conversion, such as sRGB, are left out here, as
        // their picture need not change.
        if (!c.kernels.empty() || c.converted) {
            EXPECT_FALSE(modeltest::fullOf(e) == src) << c.what; // the pass did change the picture
        }
        EXPECT_GT(meanOf(modeltest::previewOf(e)), 0.0) << c.what;
    }
}

// The later form's high and ultra denoise qualities run the luminance NL-means pass at a strength from the
// image's own noise estimate instead of the combined pass; the first form and the normal quality keep the
// combined pass.
TEST_F(ExposureTest, HighQualityDenoiseFollowsTheNoiseEstimate) {
    using G = CRAWDevelopmentOptions;
    Image16 src = testimg::colourRamp(61, 47);
    const Image16 noise = testimg::seededNoise(61, 47, 3, 0, 9000);
    // The ramp is cut to three quarters to make room for the noise: at most 49,151 + 9,000 =
    // 58,151, so no sample reaches the upper limit, where clipping would flatten the noise that
    // the estimate measures.
    for (size_t i = 0; i < src.data.size(); ++i)
        src.data[i] = uint16_t(std::min(65535, src.data[i] * 3 / 4 + noise.data[i]));
    // The first two rows must take the NL-means pass and differ in width and in the dark option.
    // The last two must stay with the combined pass, one because of its quality, the other because
    // of its form.
    const struct {
        lumivo::BuildForm form;
        int quality;
        bool dark;
        float width; // p[1][0] of the NL-means pass, 0 for the combined pass
    } cases[] = {{lumivo::BuildForm::Later, 1, false, 0.334f},
                 {lumivo::BuildForm::Later, 2, true, 0.667f},
                 {lumivo::BuildForm::Later, 0, false, 0.0f},
                 {lumivo::BuildForm::Vantrel, 2, false, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "quality " << c.quality << " later " << lumivo::isLaterForm());
        lumivo::setBuildForm(c.form);
        m_raw->defaultClicked();
        modeltest::allGroupsOff(*m_raw);
        m_raw->setGroupChecked(G::GROUP_DENOISE, true);
        m_raw->m_bDeNoiseDark = c.dark;
        m_raw->m_DeNoiseSlider.SetValue(m_raw->m_DeNoiseSlider.maximum * 3 / 4);
        for (int i = 0; i < 3; ++i)
            m_raw->setDenoiseQualityButton(i, i == c.quality);
        m_kernels.clear();
        CExposure e;
        ASSERT_TRUE(modeltest::prepare(e, src));
        // The form is global, so it is put back right after the preparation, before the continue
        // and the checks below can leave this round of the loop.
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
        if (c.width == 0.0f) {
            EXPECT_EQ(m_kernels, std::vector<std::string>{"MP_calcPixelCombinedPrePass"});
            continue;
        }
        EXPECT_EQ(m_kernels, std::vector<std::string>{"MP_calcPixelDeNoiseLumHD"});
        // the record the preparation must have built
        const float sigma = MP_UI_CalcOptimizeDeNoiseValue(61, 47, src.data.data(), 2);
        // The exponent applied to the slider. With the dark option it follows the picture's
        // brightness, from 0.08 for black to 0.12 for white; an average of 0.5 gives 0.12 - 0.5 *
        // 0.04 = 0.10, the same as without the option.
        const float e0 =
            c.dark ? 0.12f - (1.0f - MP_UI_GetAverageLuminance(src.data.data(), 61, 47)) * 0.04f : 0.1f;
        MP_Params p = testimg::kernelParams();
        p.loopstep = 1;
        p.previewscalingfactor = 1.0f;
        // Slider and noise estimate multiply into one strength, held to 0..1. With a slider value
        // of 0.75, an exponent of 0.1 and an estimate of 0.04 this is about 0.97 * 0.2 = 0.19. The
        // small exponent makes the slider's effect weak over most of its range.
        p.p[0][0] =
            std::clamp(std::pow(m_raw->m_DeNoiseSlider.GetValueF(), e0) * std::sqrt(sigma), 0.0f, 1.0f);
        p.p[1][0] = c.width;
        // Six pairs, the first value rising from 0 to 1 in steps of 0.2 and the second 1
        // throughout.
        const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
        std::copy(flat, flat + 12, p.p[2]);
        p.p[3][1] = 100.0f;
        // Makes sure the test picture leads to a real strength; near zero the pass would hardly
        // change anything and the comparison would prove little.
        ASSERT_GT(p.p[0][0], 0.05f);
        const Image16 expected = testimg::runKernelInPlace("MP_calcPixelDeNoiseLumHD", src, p);
        // The expected picture must itself be clearly different from the source, or an exposure
        // that skipped the filter could pass the next check.
        EXPECT_GT(testimg::maxAbsDiff(expected, src), 500);
        EXPECT_LE(testimg::maxAbsDiff(modeltest::fullOf(e), expected), 1);
    }
}

TEST_F(ExposureTest, AlignmentAheadLeavesThePreviewToTheAlignment) {
    modeltest::allGroupsOff(*m_raw);
    m_raw->setGroupChecked(CRAWDevelopmentOptions::GROUP_ALIGN, true);
    CExposure e;
    ASSERT_TRUE(modeltest::prepare(e, testimg::flatField(40, 30, 30000, 30000, 30000)));
    // A mean of 0 shows that the preview was left unwritten, since the flat grey source would give
    // 30000.
    EXPECT_EQ(meanOf(modeltest::previewOf(e)), 0.0);
    m_raw->m_bAlignShift = false; // the group alone with none of its three boxes aligns nothing
    // A fresh exposure with the same picture, so the cleared box is the one difference and the
    // preview has to be written this time.
    CExposure f;
    ASSERT_TRUE(modeltest::prepare(f, testimg::flatField(40, 30, 30000, 30000, 30000)));
    EXPECT_GT(meanOf(modeltest::previewOf(f)), 0.0);
}

TEST_F(ExposureTest, PreparationMessagesNameTheImage) {
    modeltest::allGroupsOff(*m_raw);
    m_raw->setGroupChecked(CRAWDevelopmentOptions::GROUP_WHITEBALANCE, true);
    m_raw->setGroupChecked(CRAWDevelopmentOptions::GROUP_DENOISE, true);
    // The log has to exist before the preparation, whose messages it collects. Both groups must
    // report, each with the bare file name and not the path.
    MessageLog log;
    CExposure e;
    ASSERT_TRUE(modeltest::prepare(e, testimg::colourRamp(20, 20), "/p/w.tif"));
    EXPECT_TRUE(log.has("w.tif: Weißabgleich wird berechnet", MESSAGE_INFO));
    EXPECT_TRUE(log.has("w.tif: Entrauschen wird berechnet", MESSAGE_INFO));
}

TEST_F(ExposureTest, ReExposureComposesAndSyntheticStoresTheNeutralValue) {
    modeltest::allGroupsOff(*m_raw);
    const Image16 src = testimg::greyRampX(256, 8);
    CExposure source;
    ASSERT_TRUE(modeltest::prepare(source, src));

    // Outside preview mode a synthetic exposure fills its full-size buffer, which the following
    // checks read. The test after this one covers the other mode.
    modelservices::SetPreviewMode(false);
    CExposure s;
    // A negative value stands for none given, and the exposure then stores the neutral 0.5, as
    // checked below.
    ASSERT_TRUE(s.Synthetic(&source, -1.0f));
    EXPECT_TRUE(s.IsSynthetic());
    EXPECT_FLOAT_EQ(s.GetExposureValue(), 0.5f);
    EXPECT_FALSE(s.IsSynthesisedInPreviewMode());
    EXPECT_LE(testimg::maxAbsDiff(modeltest::fullOf(s), src), 1); // 0.5 is neutral

    CExposure brighter;
    ASSERT_TRUE(brighter.Synthetic(&source, 0.75f));
    EXPECT_GT(meanOf(modeltest::fullOf(brighter)), meanOf(src) + 1000.0);
    EXPECT_GT(brighter.GetAverageLuminance(), source.GetAverageLuminance());

    CExposure e;
    ASSERT_TRUE(modeltest::prepare(e, src));
    e.ReExpose(0.75f);
    EXPECT_FLOAT_EQ(e.GetExposureValue(), 0.75f);
    EXPECT_GT(meanOf(modeltest::fullOf(e)), meanOf(src) + 1000.0);
    // Exposure values are absolute, not steps. If 0.5 were applied as a neutral step to the
    // picture already brightened to 0.75, it would stay bright; instead the source must come back,
    // within 2 for the rounding of two passes.
    e.ReExpose(0.5f);
    EXPECT_LE(testimg::maxAbsDiff(modeltest::fullOf(e), src), 2);
    EXPECT_NEAR(e.GetAverageLuminance(), source.GetAverageLuminance(), 1e-3);
}

TEST_F(ExposureTest, SyntheticInPreviewModeWritesOnlyThePreview) {
    modeltest::allGroupsOff(*m_raw);
    CExposure source;
    ASSERT_TRUE(modeltest::prepare(source, testimg::greyRampX(120, 40)));
    CExposure s;
    ASSERT_TRUE(s.Synthetic(&source, 0.8f));
    EXPECT_TRUE(s.IsSynthesisedInPreviewMode());
    EXPECT_GT(meanOf(modeltest::previewOf(s)), meanOf(modeltest::previewOf(source)));
    // The full-size buffer exists but stays all zero, so code that needs full-size pixels must not
    // take them from an exposure made in preview mode.
    EXPECT_EQ(meanOf(modeltest::fullOf(s)), 0.0);
}

TEST_F(ExposureTest, ExposureValuesFromAProjectAtOrAbove1p5GiveNoNaN) {
    modeltest::allGroupsOff(*m_raw);
    const Image16 src = testimg::greyRampX(64, 4);
    // The limit itself, a value just above it, one far above and a NaN. Each goes in by all three
    // ways: the setter, re-exposure and a synthetic exposure.
    for (float stored : {1.5f, 1.7f, 40.0f, NAN}) {
        CExposure e;
        ASSERT_TRUE(modeltest::prepare(e, src));
        e.SetExposureValue(stored);
        // This also catches a NaN that was kept, because any comparison with NaN is false.
        EXPECT_LT(e.GetExposureValue(), 1.5f);
        // Here the stored value is where the re-exposure starts from, while two lines on it is the
        // target; both directions have to stay finite.
        e.ReExpose(0.5f);
        EXPECT_TRUE(std::isfinite(e.GetAverageLuminance()));
        e.ReExpose(stored);
        EXPECT_TRUE(std::isfinite(e.GetExposureValue()));
        EXPECT_TRUE(std::isfinite(e.GetAverageLuminance()));
        CExposure s;
        ASSERT_TRUE(s.Synthetic(&e, stored));
        EXPECT_LT(s.GetExposureValue(), 1.5f);
    }
}

TEST_F(ExposureTest, RawPreviewLuminanceBrightensOnceAndStaysNeutral) {
    modeltest::allGroupsOff(*m_raw);
    const Image16 dark = testimg::greyRampX(128, 8);
    // The picture's own luminance, used as the reference: asking for exactly this value must leave
    // the pixels alone, a higher one brightens and a lower one darkens.
    const float raw = MP_UI_GetAverageLuminance(dark.data.data(), 128, 8);

    CExposure same;
    ASSERT_TRUE(modeltest::prepare(same, dark, "a.dng", raw));
    EXPECT_LE(testimg::maxAbsDiff(modeltest::fullOf(same), dark), 1); // slider 0.5
    CExposure brighter;
    ASSERT_TRUE(modeltest::prepare(brighter, dark, "b.dng", 0.9f));
    EXPECT_GT(brighter.GetAverageLuminance(), raw + 0.1f);
    // The correction goes into the pixels and leaves the exposure value neutral, so a later
    // re-exposure starts from 0.5.
    EXPECT_FLOAT_EQ(brighter.GetExposureValue(), 0.5f);
    CExposure darker;
    // Zero is a real target and darkens the picture; the negative value that other tests pass is
    // what means no target.
    ASSERT_TRUE(modeltest::prepare(darker, dark, "c.dng", 0.0f));
    EXPECT_LT(darker.GetAverageLuminance(), raw);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0); // the forced CPU method is given back
}

TEST_F(ExposureTest, ReloadKeepsManualMapsAndRefusesAnotherSize) {
    modeltest::allGroupsOff(*m_raw);
    const QString path = file("r.png");
    ASSERT_TRUE(modeltest::writeImage(path, testimg::colourRamp(40, 30), FIF_PNG, true));
    CExposure e;
    ASSERT_TRUE(modeltest::prepare(e, testimg::colourRamp(40, 30), path));
    const Image16 before = modeltest::fullOf(e);
    e.GetManualWeightmap()[5] = -1234;
    QMap<unsigned, QString> titles, tables;
    // Loads the metadata first, so that the check after the reload shows it was dropped and will
    // be read anew.
    e.GetExif(titles, tables);
    // Wipes all 3,600 samples, so the pixels compared below can only have come from the file.
    std::fill(e.GetBuffer(), e.GetBuffer() + 40 * 30 * 3, 0);
    ASSERT_TRUE(e.Reload());
    EXPECT_TRUE(modeltest::fullOf(e) == before);
    EXPECT_EQ(e.GetManualWeightmap()[5], -1234);
    EXPECT_FALSE(e.IsMetadataLoaded());

    MessageLog log;
    // One column more in the same file. The reload must notice this before it touches the buffer,
    // since the old pixels are compared again afterwards.
    ASSERT_TRUE(modeltest::writeImage(path, testimg::colourRamp(41, 30), FIF_PNG, true));
    EXPECT_FALSE(e.Reload());
    EXPECT_TRUE(log.has("r.png: Die neu geladene Bilddatei hat nicht die passene Auflösung", MESSAGE_ERROR));
    EXPECT_TRUE(modeltest::fullOf(e) == before);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(e.Reload());
    EXPECT_TRUE(log.has("r.png: Die Bilddatei konnte nicht neu geladen werden", MESSAGE_ERROR));
    EXPECT_TRUE(modeltest::fullOf(e) == before);

    // back from synthetic needs a file
    CExposure s;
    ASSERT_TRUE(s.Synthetic(&e, 0.6f));
    // A null source asks for the way back from synthetic. The file was removed above, so this
    // fails, and the exposure must stay marked as synthetic.
    EXPECT_FALSE(s.Synthetic(nullptr, 0.5f));
    EXPECT_TRUE(s.IsSynthetic());
}

TEST_F(ExposureTest, FailedAllocationReportsAndReleasesTheBitmap) {
    // Derives from the exposure to set its sizes directly, as no bitmap of that size could be
    // made. The preview stays at 10 x 10, so the full-size buffers are what cannot be had.
    struct Huge : CExposure {
        void size(int w, int h) { m_iWidth = w, m_iHeight = h, m_iPreviewWidth = 10, m_iPreviewHeight = 10; }
    };
    MessageLog log;
    Huge e;
    // The pixel count is 2^40, which wraps to 0 in 32 bits; the size therefore has to be worked
    // out in a wider type for the request to fail as it should.
    e.size(1 << 20, 1 << 20); // 6 TB
    testimg::Bitmap b = modeltest::toBitmap(testimg::flatField(4, 4, 1, 2, 3), true);
    EXPECT_FALSE(e.Prepare(b.release(), -1.0f)); // the bitmap is released (the leak check sees it)
    EXPECT_TRUE(log.has("Es steht nicht genügend Arbeitsspeicher zur Verfügung.", MESSAGE_ERROR));
    EXPECT_EQ(log.all().front().category, 0u);
}

TEST_F(ExposureTest, RecalcPreviewFollowsTheLimitAndClearsTheManualPreviewMap) {
    modeltest::allGroupsOff(*m_raw);
    CExposure e;
    // 200,000 pixels, above both the limit of 100,000 and the later one of 150,000, so the preview
    // is a reduced one each time.
    ASSERT_TRUE(modeltest::prepare(e, testimg::colourRamp(500, 400)));
    EXPECT_LE(e.GetPreviewWidth() * e.GetPreviewHeight(), 100000);
    e.GetPreviewManualWeightmap()[0] = 77;
    MP_UI_SetPreviewSize(0.15f);
    e.RecalcPreview();
    EXPECT_LE(e.GetPreviewWidth() * e.GetPreviewHeight(), 150000);
    // The lower bound shows that the preview grew to use the new limit. At this 5:4 shape the best
    // fit is about 433 x 346, or 149,818 pixels.
    EXPECT_GT(e.GetPreviewWidth() * e.GetPreviewHeight(), 148000);
    // The manual preview map starts again at zero, because after a change of size its old entries
    // would belong to other pixels.
    EXPECT_EQ(e.GetPreviewManualWeightmap()[0], 0);
    EXPECT_NE(e.GetPreviewBuffer(), nullptr);
}

TEST_F(ExposureTest, BatchExposureKeepsOnlyASmallPreview) {
    CExposureBatch small;
    // Loading accepts this picture and preparing refuses it, although it has 998,000 pixels: its
    // width is 499, while the picture accepted below has a shorter side of 500.
    testimg::Bitmap narrow(FreeImage_AllocateT(FIT_RGB16, 499, 2000));
    ASSERT_TRUE(small.Load("n.tif", narrow.get()));
    FIBITMAP* kept = narrow.get();
    EXPECT_FALSE(small.Prepare(kept, -1.0f));
    EXPECT_TRUE(FreeImage_HasPixels(narrow.get())); // still the caller's
    EXPECT_FALSE(CExposureBatch().Load("x", nullptr));

    CExposureBatch batch;
    testimg::Bitmap b = modeltest::toBitmap(testimg::greyRampX(600, 500), true);
    ASSERT_TRUE(batch.Load("b.tif", b.get()));
    // Half of the 100,000 pixels the fixture allows an ordinary exposure.
    EXPECT_LE(batch.GetPreviewWidth() * batch.GetPreviewHeight(), 50000);
    // The batch variant is given the bitmap without release(), so b keeps it and frees it at the
    // end, unlike with CExposure::Prepare.
    ASSERT_TRUE(batch.Prepare(b.get(), -1.0f));
    EXPECT_EQ(batch.GetBuffer(), nullptr);
    EXPECT_NEAR(batch.GetAverageLuminance(), 0.5f, 0.02f);
}

} // namespace

namespace {

TEST_F(ExposureTest, ClearingZeroesPicturesAndComputedMapsButKeepsManualCorrections) {
    modeltest::allGroupsOff(*m_raw);
    CExposure e;
    ASSERT_TRUE(modeltest::prepare(e, testimg::colourRamp(30, 20)));
    // The weight maps hold one value per pixel, so 30 x 20 gives 600 entries, against 1,800
    // samples in the picture buffer.
    for (int i = 0; i < 600; ++i) {
        EXPECT_EQ(e.GetWeightmap()[i], 0);
        EXPECT_EQ(e.GetManualWeightmap()[i], 0);
    }
    e.GetWeightmap()[3] = 9;
    e.GetPreviewWeightmap()[3] = 9;
    e.GetManualWeightmap()[3] = -9;
    e.ClearBuffer();
    EXPECT_EQ(e.GetWeightmap()[3], 0);
    EXPECT_EQ(e.GetPreviewWeightmap()[3], 0);
    EXPECT_EQ(e.GetBuffer()[100], 0);
    EXPECT_EQ(e.GetManualWeightmap()[3], -9);
    // a new preparation keeps them too
    testimg::Bitmap b = modeltest::toBitmap(testimg::colourRamp(30, 20), true);
    // The call takes the pointer by reference and sets it to null once it has taken the bitmap, so
    // it needs a named variable.
    FIBITMAP* raw = b.release();
    ASSERT_TRUE(e.ConvertToExposure(raw, -1.0f));
    EXPECT_EQ(raw, nullptr);
    EXPECT_EQ(e.GetManualWeightmap()[3], -9);
    // The same sample was zero after the clearing, so a value above 0 shows that the new
    // preparation wrote the picture again.
    EXPECT_GT(e.GetBuffer()[100], 0);
}

} // namespace
