// The recalculation slots the presets and post-processing panels call, with a preset built here and the
// presets panel's tiles stood in by counters; the display slots of exposures and the shown buffers.
#include "document_fixture.h"

#include "hdrpresetsdockwidget.h"
#include "postprocessing.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QTimer>

using uitest::DocumentTest;

namespace {

struct STileLog {
    int thumbnails = 0;
    int calculated = 0;
    int resets = 0;
    int enabled = 0;
    // the thumbnail timer's hold as the innermost slot saw it: guards alive, timer running
    unsigned holds = 0;
    bool timerRunning = true;
};

/// A flip: plainly visible on the band picture, and cheap.
SOperator flip(const char* kernel) {
    SOperator o;
    o.kernel = kernel;
    SParameter row0;
    row0.pfValues[0] = 1.0f;
    o.parameters << row0;
    return o;
}

class RecalcTest : public DocumentTest {
  protected:
    void SetUp() override {
        DocumentTest::SetUp();
        open();
        m_pWindow->loadExposureLatitude(writeBracket());
        ASSERT_NE(m_pWindow->ExposureSeries(), nullptr);
        HDRMainWindow::SPresetTiles& tiles = m_pWindow->m_PresetTiles;
        tiles.thumbnailSize = [](HDRPresetGroupBox*) { return QSize(80, 60); };
        tiles.showThumbnail = [this](HDRPresetGroupBox*) { ++m_Log.thumbnails; };
        tiles.setCalculated = [this](HDRPresetGroupBox*) {
            ++m_Log.calculated;
            m_Log.holds = HDRPresetTimerStopHelper::m_uiRefCnt;
            m_Log.timerRunning = g_pHDRPresetsDockWidget->PreviewTimer()->isActive();
        };
        tiles.resetCalculatedStates = [this] { ++m_Log.resets; };
        tiles.enableSaveAndReset = [this](HDRPresetGroupBox*) { ++m_Log.enabled; };
        tiles.selectedTile = [this] { return tile(); };
        m_Preset.m_Operators << flip("MP_calcPixelYFlip");
    }
    void TearDown() override {
        m_pWindow.reset();
        CPostProcessing::DeleteBuffer();
        DocumentTest::TearDown();
    }
    HDRPresetGroupBox* tile() { return reinterpret_cast<HDRPresetGroupBox*>(&m_Tile); }
    int pixmaps() const { return m_pWindow->m_pImagePreview->PixmapCount(); }
    QImage presetPicture() const {
        const QSize size = CPostProcessing::GetBufferSize();
        return HDRMainWindow::CreateDisplayPixmap(CPostProcessing::GetBuffer(), size.width(), size.height(),
                                                  -1, -1, m_pWindow->seriesSpace())
            .toImage();
    }

    CPostProcessing m_Preset;
    STileLog m_Log;
    int m_Tile = 0;
};

} // namespace

TEST_P(RecalcTest, ChoosingATileRecalculatesOnceAndAgainOnlyWhenForcedOrChanged) {
    HDRMainWindow* w = m_pWindow.get();
    ASSERT_FALSE(w->IsCreationStage());
    // what loading left on screen: the first preset tile's result
    const QImage loadedPicture = shown();
    int before = pixmaps();
    w->updatePostProcessing(&m_Preset, tile());
    EXPECT_EQ(w->m_pCurrentPostProcessing, &m_Preset);
    EXPECT_EQ(pixmaps(), before + 1);
    EXPECT_EQ(CPostProcessing::GetBufferSize(),
              QSize(w->ExposureSeries()->GetPreviewWidth(), w->ExposureSeries()->GetPreviewHeight()));
    EXPECT_EQ(shown(), presetPicture());
    EXPECT_NE(shown(), loadedPicture); // the flip changed the picture
    EXPECT_EQ(m_Log.calculated, 1);
    EXPECT_EQ(m_Log.thumbnails, 0);
    // nested guards: the timer stays stopped inside the inner slot and runs again, with 20 ms, once
    // the outer one has ended
    EXPECT_EQ(m_Log.holds, 2u);
    EXPECT_FALSE(m_Log.timerRunning);
    EXPECT_EQ(HDRPresetTimerStopHelper::m_uiRefCnt, 0u);
    EXPECT_TRUE(g_pHDRPresetsDockWidget->PreviewTimer()->isActive());
    EXPECT_EQ(g_pHDRPresetsDockWidget->PreviewTimer()->interval(), 20);

    // the current tile again: nothing in full; after the tile's reload: thumbnail and full result
    before = pixmaps();
    w->updatePostProcessing(&m_Preset, tile());
    EXPECT_EQ(pixmaps(), before);
    m_Preset.m_bForceUpdate = true;
    w->updatePostProcessing(&m_Preset, tile());
    EXPECT_EQ(pixmaps(), before + 1);
    EXPECT_EQ(m_Log.thumbnails, 1);
    EXPECT_FALSE(m_Preset.m_bForceUpdate);

    // a change in the post-processing panel recalculates the current preset
    before = pixmaps();
    m_Preset.m_Operators[0] = flip("MP_calcPixelXFlip");
    const QImage yFlipped = shown();
    m_Preset.m_bChanged = true;
    m_Preset.m_bGlobalChange = true;
    w->updateCurrentPostProcessing();
    EXPECT_EQ(pixmaps(), before + 1);
    EXPECT_NE(shown(), yFlipped);
    EXPECT_FALSE(m_Preset.m_bChanged); // the full-size calculation clears it
    EXPECT_FALSE(m_Preset.m_bGlobalChange);
    EXPECT_EQ(m_Log.thumbnails, 2);
    EXPECT_EQ(m_Log.enabled, 0); // a global change leaves the tile's buttons
    w->updateCurrentPostProcessing();
    EXPECT_EQ(pixmaps(), before + 1);
    // an operator change enables them; in animation mode the tile is left alone, the result not
    m_Preset.m_bChanged = true;
    w->updateCurrentPostProcessing();
    EXPECT_EQ(m_Log.enabled, 1);
    EXPECT_EQ(m_Log.thumbnails, 3);
    MP_UI_SetAnimMode(1);
    m_Preset.m_bChanged = true;
    w->updateCurrentPostProcessing();
    MP_UI_SetAnimMode(0);
    EXPECT_EQ(m_Log.thumbnails, 3);
    EXPECT_EQ(m_Log.enabled, 1);
    EXPECT_EQ(pixmaps(), before + 3);

    // preview mode off: merged and tone mapped at full size; back on: preview size again
    w->previewModeToggled(false);
    const QSize full(w->ExposureSeries()->GetWidth(), w->ExposureSeries()->GetHeight());
    EXPECT_EQ(CPostProcessing::GetBufferSize(), full);
    EXPECT_EQ(shown().size(), full);
    w->previewModeToggled(true);
    EXPECT_EQ(shown().size(),
              QSize(w->ExposureSeries()->GetPreviewWidth(), w->ExposureSeries()->GetPreviewHeight()));

    // back to the image set: the preset is dropped and the merged image shown
    w->editExposureLatitude();
    EXPECT_TRUE(w->IsCreationStage());
    EXPECT_EQ(w->m_pCurrentPostProcessing, nullptr);
    int width = 0, height = 0;
    const unsigned short* merged = w->GetActualHDRBuffer(&width, &height);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(
        shown(),
        HDRMainWindow::CreateDisplayPixmap(merged, width, height, width, height, w->seriesSpace()).toImage());
}

TEST_P(RecalcTest, ExposurePicturesToggleBackAndTheProgressDelayFollowsTheWorkingSize) {
    HDRMainWindow* w = m_pWindow.get();
    w->editExposureLatitude();
    const QImage series = shown();
    CExposure* dark = w->ExposureSeries()->Exposures()[0];
    w->displayExposureColour(dark);
    EXPECT_EQ(w->m_pSelectedExposure, dark);
    const QImage colour = shown();
    EXPECT_EQ(colour,
              HDRMainWindow::CreateDisplayPixmap(dark->GetPreviewBuffer(), dark->GetPreviewWidth(),
                                                 dark->GetPreviewHeight(), -1, -1, dark->GetColourSpace())
                  .toImage());
    EXPECT_NE(colour, series);
    w->displayExposureWeightmap(dark);
    EXPECT_NE(shown(), colour);
    const QRgb weight = shown().pixel(5, 5); // a weight map is grey
    EXPECT_TRUE(qRed(weight) == qGreen(weight) && qGreen(weight) == qBlue(weight));
    w->displayExposureWeightmap(dark); // the second click goes back to the series
    EXPECT_EQ(w->m_pSelectedExposure, nullptr);
    EXPECT_EQ(shown(), series);

    // the histogram picture goes to the dock through its signal, with its small icon
    QImage large, small;
    QObject::connect(w, &HDRMainWindow::histogramPictureReady, w, [&](QPixmap l, QPixmap s) {
        large = l.toImage();
        small = s.toImage();
    });
    w->updateHistogram();
    EXPECT_FALSE(large.isNull());
    EXPECT_EQ(small.size(), QSize(32, 28));

    EXPECT_EQ(w->getProgressThreadDelay(), 500); // the preview fits the preview size
    w->previewModeToggled(false);
    EXPECT_EQ(w->getProgressThreadDelay(), 0); // 0.31 MP is above 0.1
    int width = 0, height = 0;
    EXPECT_NE(w->GetActualResultBuffer(&width, &height), nullptr);
    EXPECT_EQ(QSize(width, height),
              QSize(w->ExposureSeries()->GetWidth(), w->ExposureSeries()->GetHeight()));
    w->previewModeToggled(true);
}

namespace {

/// What the window showed when the look's first full-size kernel began.
struct SAtStart {
    bool calculated = false;
    bool chosenMarked = false;
    bool chosenDrawnMarked = false; ///< the chosen tile's last paint showed it marked
    bool previousDrawnMarked = true;
    bool busyCursor = false;
};

/// Runs the chain's kernels as the program does and notes the window's state at the first full-size
/// kernel of a chosen look, which is where the photographer waits.
class CStartProbe : public IKernelRunner {
  public:
    std::function<void()> atStart;
    int Run(const char* kernel, unsigned int width, unsigned int height, unsigned short* buffer,
            MP_Params* params, int category, float start, float range, bool upload, bool download) override {
        if (category >= 0 && atStart)
            std::exchange(atStart, nullptr)();
        return CPostProcessing::DefaultKernelRunner()->Run(kernel, width, height, buffer, params, category,
                                                           start, range, upload, download);
    }
    bool PictureOnHost(bool download) const override {
        return CPostProcessing::DefaultKernelRunner()->PictureOnHost(download);
    }
};

/// Notes whether a tile's thumbnail was marked each time it was drawn.
class CPaintProbe : public QObject {
  public:
    explicit CPaintProbe(HDRPresetGroupBox* tile) : m_pTile(tile) {
        tile->m_pLabel->installEventFilter(this);
    }
    bool drawnMarked = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            drawnMarked = m_pTile->IsLabelHighlighted();
        return false;
    }

  private:
    HDRPresetGroupBox* m_pTile;
};

class TileClickTest : public DocumentTest {
  protected:
    void TearDown() override {
        CPostProcessing::SetKernelRunner(nullptr);
        m_pWindow.reset();
        CPostProcessing::DeleteBuffer();
        DocumentTest::TearDown();
    }
};

} // namespace

// A click on a look is answered before the look is calculated, however long that takes: the chosen tile
// is drawn marked, the tile chosen before no longer, and the busy cursor shows; afterwards the cursor is
// the user's again.
TEST_P(TileClickTest, TheChosenTileAndTheBusyCursorAreShownBeforeTheCalculation) {
    openModified(writeBracket("bracket", 320, 240));
    HDRMainWindow* w = m_pWindow.get();
    w->resize(1280, 900); // room for two tiles, the one chosen before and the next
    w->ArrangeToolBarsAndDocks();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ASSERT_TRUE(w->m_pPresetsDockWidget->isVisible());
    HDRPresetsDockWidget* dock = g_pHDRPresetsDockWidget;
    dock->ScrollToStart();
    QApplication::processEvents();
    HDRPresetGroupBox* previous = dock->GetSelectedPresetGroupBox();
    ASSERT_NE(previous, nullptr);
    ASSERT_FALSE(previous->m_pLabel->visibleRegion().isEmpty());
    HDRPresetGroupBox* chosen = nullptr;
    for (int i = 0; i < dock->GetPresetCount() && !chosen; ++i) {
        HDRPresetGroupBox* tile = dock->GetPresetGroupBox(unsigned(i));
        if (tile != previous && !tile->m_pLabel->visibleRegion().isEmpty())
            chosen = tile;
    }
    ASSERT_NE(chosen, nullptr) << "a second tile in sight";

    CPaintProbe chosenPaints(chosen), previousPaints(previous);
    previousPaints.drawnMarked = true;
    SAtStart seen;
    CStartProbe probe;
    probe.atStart = [&] {
        seen.calculated = true;
        seen.chosenMarked = chosen->IsLabelHighlighted();
        seen.chosenDrawnMarked = chosenPaints.drawnMarked;
        seen.previousDrawnMarked = previousPaints.drawnMarked;
        const QCursor* cursor = QGuiApplication::overrideCursor();
        seen.busyCursor = cursor && cursor->shape() == Qt::WaitCursor;
    };
    CPostProcessing::SetKernelRunner(&probe);
    QTest::mouseClick(chosen->m_pLabel, Qt::LeftButton, Qt::NoModifier, chosen->m_pLabel->rect().center());

    ASSERT_TRUE(seen.calculated) << "the chosen look was calculated";
    EXPECT_TRUE(seen.chosenMarked);
    EXPECT_TRUE(seen.chosenDrawnMarked) << "the mark is on screen, not only set";
    EXPECT_FALSE(seen.previousDrawnMarked);
    EXPECT_TRUE(seen.busyCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w->m_pCurrentPostProcessing, chosen->m_pPostProcessing);
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), chosen);
    EXPECT_FALSE(previous->IsLabelHighlighted());
}

INSTANTIATE_TEST_SUITE_P(BothForms, TileClickTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });

INSTANTIATE_TEST_SUITE_P(BothForms, RecalcTest,
                         ::testing::Values(lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later),
                         [](const ::testing::TestParamInfo<lumivo::BuildForm>& form) {
                             return std::string(form.param == lumivo::BuildForm::Later ? "Later" : "Vantrel");
                         });
