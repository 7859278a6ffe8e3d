// The preset chain keeps pictures of its last run on the preview, so that a slider of a later row
// recalculates from that row's input. Through the real main window: after every change the shown result
// has the bytes of a run over the whole stack, and the rows in front of the moved one run again exactly
// when something they read has changed: one of their own parameters, the merged picture, the preset, a
// film type before the stack, the size of the working picture.
#include "document_fixture.h"

#include "hdrexposuredockwidget.h"
#include "hdrexposuregroupbox.h"
#include "hdrimagepreview.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinglists.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"
#include "postprocessing_cache.h"
#include "ppassistant_filmtype.h"
#include "ui_input.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <map>
#include <string>

using uitest::DocumentTest;

namespace {

constexpr const char* kCleaning = "MP_calcPixelDeNoiseAverage"; // row 0 of the detailed landscape look
constexpr const char* kToneMapping = "MP_calcPixelTMfattal";    // its row 1

/// The program's own runner, counting the calls of each kernel on the window's working buffer (not those
/// of the tiles' thumbnails).
class CountingRunner : public IKernelRunner {
  public:
    int Run(const char* kernel, unsigned int width, unsigned int height, unsigned short* buffer,
            MP_Params* params, int category, float progressStart, float progressRange, bool upload,
            bool download) override {
        if (buffer == CPostProcessing::GetBuffer())
            ++calls[kernel];
        return CPostProcessing::DefaultKernelRunner()->Run(kernel, width, height, buffer, params, category,
                                                           progressStart, progressRange, upload, download);
    }
    bool CalculatesPictures() const override { return true; }
    bool PictureOnHost(bool download) const override {
        return CPostProcessing::DefaultKernelRunner()->PictureOnHost(download);
    }
    int of(const char* kernel) const {
        const auto it = calls.find(kernel);
        return it == calls.end() ? 0 : it->second;
    }
    std::map<std::string, int> calls;
};

/// The program's own runner as one that keeps nothing: the chain runs every operator and leaves what it
/// kept alone.
class WholeStackRunner : public IKernelRunner {
  public:
    int Run(const char* kernel, unsigned int width, unsigned int height, unsigned short* buffer,
            MP_Params* params, int category, float progressStart, float progressRange, bool upload,
            bool download) override {
        return CPostProcessing::DefaultKernelRunner()->Run(kernel, width, height, buffer, params, category,
                                                           progressStart, progressRange, upload, download);
    }
};

class KeptPicturesTest : public DocumentTest {
  protected:
    void SetUp() override {
        DocumentTest::SetUp();
        CPostProcessing::SetKernelRunner(&m_Runner);
        open()->loadExposureLatitude(writeBracketOf(uitest::hueStripScene(480, 360), "bracket"));
        m_pWindow->resize(1400, 1000);
        m_pWindow->show();
        m_pWindow->highlightPostProcessingDockWidget();
        choose("pp_v0_04_landscape_detail.ini");
    }
    void TearDown() override {
        CChainCache::SetMaxPixels(m_maxPixels);
        CPostProcessing::SetKernelRunner(nullptr);
        DocumentTest::TearDown();
        CPostProcessing::DeleteBuffer();
    }
    HDRPostProcessingDockWidget* panel() const { return m_pWindow->m_pPostProcessingDockWidget; }
    void choose(const QString& file) {
        HDRPresetGroupBox* tile = presetTile(file);
        ASSERT_TRUE(tile);
        QTest::mouseClick(tile->m_pLabel, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_EQ(m_pWindow->m_pCurrentPostProcessing, tile->m_pPostProcessing);
    }
    /// Leaves the first slider of a row of the current preset at a value, as the user does.
    void move(int row, float value) {
        panel()->StackList()->setCurrentRow(row);
        const auto& set = panel()->ParameterSet(panel()->FindOperatorListItemIdxByRow(unsigned(row)));
        ASSERT_FALSE(set.sliders.isEmpty());
        uitest::userSets(set.sliders[0], value);
    }
    /// The result the window shows (its working buffer).
    static std::vector<unsigned short> result() {
        const QSize size = CPostProcessing::GetBufferSize();
        const unsigned short* b = CPostProcessing::GetBuffer();
        return b ? std::vector<unsigned short>(b, b + size_t(size.width()) * size_t(size.height()) * 3)
                 : std::vector<unsigned short>();
    }
    /// The current preset run over its whole stack on the merged working picture.
    std::vector<unsigned short> fullRun() {
        WholeStackRunner whole;
        CPostProcessing::SetKernelRunner(&whole);
        std::vector<unsigned short> input = merged();
        int w = 0, h = 0;
        m_pWindow->GetActualHDRBuffer(&w, &h);
        CPostProcessing::InitBuffer(input.data(), QSize(w, h), QSize(w, h), false);
        CExposureSeries* series = m_pWindow->ExposureSeries();
        m_pWindow->m_pCurrentPostProcessing->Process(unsigned(series->GetWidth()),
                                                     unsigned(series->GetHeight()), false);
        CPostProcessing::SetKernelRunner(&m_Runner);
        return result();
    }
    /// Checks the shown result against a full run; `cleaned` says whether the cleaning row ran again.
    void expectFullResult(bool cleaned, const char* what) {
        const int cleanings = m_Runner.of(kCleaning);
        const std::vector<unsigned short> shownResult = result();
        ASSERT_FALSE(shownResult.empty()) << what;
        EXPECT_TRUE(shownResult == fullRun()) << what << ": not the bytes of a run over the whole stack";
        if (cleaned)
            EXPECT_GT(cleanings, 0) << what << ": the rows in front must run again";
        else
            EXPECT_EQ(cleanings, 0) << what << ": the rows in front were recalculated";
        m_Runner.calls.clear();
    }

    CountingRunner m_Runner;
    const long long m_maxPixels = CChainCache::MaxPixels();
};

} // namespace

TEST_P(KeptPicturesTest, ASliderOfALaterRowBeginsAtItsInputAndGivesTheBytesOfAFullRun) {
    m_Runner.calls.clear();
    move(1, 0.7f); // the tone mapping's first slider
    EXPECT_GT(m_Runner.of(kToneMapping), 0);
    expectFullResult(false, "a slider of row 1");
    move(1, 0.3f);
    expectFullResult(false, "the same slider again");
    move(2, 0.6f);
    expectFullResult(false, "a slider of row 2");

    // a parameter of an earlier row: everything after it runs again. While row 0 is edited the inputs
    // behind it are not kept, so the first move of row 1 afterwards runs row 0 once more, the next not.
    move(0, 0.4f);
    expectFullResult(true, "a slider of row 0");
    move(0, 0.45f);
    expectFullResult(true, "row 0 again");
    move(1, 0.6f);
    expectFullResult(true, "row 1 after row 0 changed");
    move(1, 0.65f);
    expectFullResult(false, "row 1 again");
}

// The film types of the first program's panel.
using KeptPicturesFilmTest = KeptPicturesTest;

TEST_P(KeptPicturesFilmTest, AFilmTypeBeforeTheStackRunsItAgainAFilmAfterItDoesNot) {
    HDRPPFilmTypeAssistant* film = panel()->FilmTypGroup();
    const int infrared = film->ComboBox()->findText("Infrared");
    ASSERT_GT(infrared, 0);
    m_Runner.calls.clear();
    film->ComboBox()->setCurrentIndex(infrared); // after the stack: the stack's output is kept
    ASSERT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 1);
    expectFullResult(false, "a film after the stack");
    QTest::mouseClick(film->PreButton(), Qt::LeftButton);
    ASSERT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 0);
    expectFullResult(true, "the film moved before the stack");
    move(2, 0.7f);
    expectFullResult(false, "row 2 with the film before the stack");
    film->IntensitySlider()->SpinBox()->setValue(40);
    expectFullResult(true, "the film's intensity before the stack");
    QTest::mouseClick(film->PostButton(), Qt::LeftButton);
    expectFullResult(true, "the film moved after the stack");
}

TEST_P(KeptPicturesTest, ANewMergeAnotherPresetAndAnotherSizeRunTheWholeStack) {
    // a new merged picture: an exposure's weight slider moved in the HDR stage
    const std::vector<unsigned short> before = merged();
    m_pWindow->editExposureLatitudeAct->trigger();
    uitest::userSets(m_pWindow->m_pExposureSeriesDock->Row(0)->WeightSlider(), 0.1f);
    ASSERT_NE(merged(), before);
    m_Runner.calls.clear();
    m_pWindow->postProcessingAct->trigger();
    choose("pp_v0_04_landscape_detail.ini");
    expectFullResult(true, "the new merged picture");
    move(2, 0.7f);
    expectFullResult(false, "row 2 after the new merge was shown once");

    // another preset, and back: each shows what its whole stack gives
    choose("pp_v0_06_architecture_clear.ini");
    EXPECT_TRUE(result() == fullRun()) << "another preset";
    choose("pp_v0_04_landscape_detail.ini");
    EXPECT_TRUE(result() == fullRun()) << "the first preset again";
    m_Runner.calls.clear();
    move(2, 0.4f);
    expectFullResult(false, "row 2 after the presets changed");

    // the picture at full size, too large to be kept (as a photograph's is), and back to the preview
    // (the preview's button): the preview's result is kept across the full-size run
    QPushButton* previewButton = m_pWindow->m_pImagePreview->m_pPreviewModeButton;
    ASSERT_TRUE(previewButton->isChecked());
    const QSize preview = CPostProcessing::GetBufferSize();
    CChainCache::SetMaxPixels((long long)preview.width() * preview.height());
    previewButton->click();
    ASSERT_NE(CPostProcessing::GetBufferSize(), preview);
    expectFullResult(true, "the full-size picture");
    previewButton->click();
    ASSERT_EQ(CPostProcessing::GetBufferSize(), preview);
    expectFullResult(false, "back to the preview");
    move(0, 0.6f);
    expectFullResult(true, "row 0 on the preview again");
    // a full-size picture small enough to be kept replaces the preview's pictures
    CChainCache::SetMaxPixels(m_maxPixels);
    previewButton->click();
    expectFullResult(true, "the full-size picture kept");
    previewButton->click();
    expectFullResult(true, "back to the preview after it");
    move(2, 0.5f);
    expectFullResult(false, "row 2 on the preview again");
}

INSTANTIATE_TEST_SUITE_P(BothForms, KeptPicturesTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });
INSTANTIATE_TEST_SUITE_P(FirstForm, KeptPicturesFilmTest, ::testing::Values(lumivo::BuildForm::Vantrel),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>&) {
                             return std::string("Vantrel");
                         });
