// The slots every image-changing event ends in: what each recalculates (the series' merge or the current
// preset's operator stack), in which order, and which docks and actions follow. All run on the GUI
// thread and calculate before they return; the progress service keeps the windows drawn meanwhile.
#include "hdrmainwindow.h"
#include "hdrpresetsdockwidget.h"

#include "MP_state.h"
#include "buildform.h"
#include "exposureseries.h"
#include "hdrdocks.h"
#include "hdrcomparedockwidget.h"
#include "hdrexifdockwidget.h"
#include "hdrexposuredockwidget.h"
#include "hdrgeometrypainter.h"
#include "hdrhistogramdockwidget.h"
#include "hdroptionswindow.h"
#include "hdroperatordockwidget.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrprogresswindow.h"
#include "modelservices.h"
#include "options.h"
#include "postprocessing.h"
#include "rawdevoptions.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QToolBar>

#include <cstdio>
#include <memory>

namespace {

/// A calculation under a progress service; the tone-mapping form also opens its category and title.
class CProgress {
  public:
    CProgress(unsigned int categories, unsigned int delay) : m_Service(categories, delay) {}
    static void ToneMappingTexts() {
        HDRProgressThread::OpenCategory(PROGRESS_TONEMAPPING, false);
        HDRProgressThread::AddMessage(
            PROGRESS_TONEMAPPING, QCoreApplication::translate("HDRMainWindow", "Berechne Post Processing"),
            PROGRESS_NORMAL);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
    }

  private:
    HDRCalculationScope m_Busy;
    HDRProgressThread m_Service;
};

/// The working image: the preview-size merge while preview mode is on, else the full-size one.
struct SWorkingImage {
    unsigned short* buffer = nullptr;
    int width = 0;
    int height = 0;
};

SWorkingImage workingImage(const CExposureSeries* series, bool preview) {
    if (!series)
        return {};
    if (preview)
        return {series->GetPreviewBuffer(), series->GetPreviewWidth(), series->GetPreviewHeight()};
    return {series->GetBuffer(), series->GetWidth(), series->GetHeight()};
}

} // namespace

bool HDRMainWindow::IsCreationStage() const {
    return m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden();
}

void HDRMainWindow::UpdateCompareWindow() {
    const bool panelShown = (m_pHDROperatorDock && !m_pHDROperatorDock->isHidden()) ||
                            (m_pPostProcessingDockWidget && !m_pPostProcessingDockWidget->isHidden());
    if (m_pGeometryPainter)
        m_pGeometryPainter->Refresh();
    if (!panelShown || !m_pCompareDock)
        return;
    if (m_pCompareDock->Refresh())
        std::printf("m_pCompareDock->Refresh()\n");
}

void HDRMainWindow::recalculatePreset(CPostProcessing* preset) {
    const bool preview = modelservices::PreviewMode();
    const SWorkingImage image = workingImage(m_pExposureSeries, preview);
    if (!preset || !image.buffer)
        return;
    const QSize size(image.width, image.height);
    // A save or an export switched to full size reads only the preset's result, and the merged image has
    // no reader left until the switch back merges anew: the chain works in the merged image's own block
    // instead of a full-size copy beside it.
    // Nor are the full-size weight maps read before the next full-size merge, which makes them again.
    if (!preview && m_bPreviewModeSwitchedForSave) {
        CPostProcessing::AdoptBuffer(m_pExposureSeries->TakeFullSizeResult(), size, seriesSpace());
        m_pExposureSeries->ReleaseFullSizeWeightmaps();
    } else
        CPostProcessing::InitBuffer(image.buffer, size, size, false, seriesSpace());
    preset->Process(unsigned(m_pExposureSeries->GetWidth()), unsigned(m_pExposureSeries->GetHeight()), false);
}

// --- HDR creation ---

void HDRMainWindow::operatorUpdated() {
    if (m_pExposureSeries) {
        m_pExposureSeries->RememberState();
        prepareExposureSeries();
        if (m_pExposureSeries->HasStateChanged(false)) {
            CProgress progress(1, unsigned(getProgressThreadDelay()));
            if (m_pExposureSeries->HDR(false))
                updateExposureDisplay(!m_bDisplayColour, true, true);
        }
    }
    updateDockWidgets(DOCK_OPERATOR);
}

void HDRMainWindow::operatorUpdatedForced() {
    if (m_pExposureSeries) {
        m_pExposureSeries->RememberState();
        prepareExposureSeries();
        CProgress progress(1, unsigned(getProgressThreadDelay()));
        if (m_pExposureSeries->HDR(true))
            updateExposureDisplay(!m_bDisplayColour, true, true);
    }
    updateDockWidgets(DOCK_OPERATOR);
}

void HDRMainWindow::synExposureValueChanged(CExposure* exposure, float value) {
    if (exposure && m_pExposureSeries && value != exposure->GetExposureValue()) {
        m_pExposureSeries->RememberState();
        {
            CProgress progress(2, unsigned(getProgressThreadDelay()));
            if (exposure->IsSynthetic())
                exposure->Synthetic(m_pExposureSeries->GetMaster(), value);
            else
                exposure->ReExpose(value);
            if (exposure->IsMaster())
                m_pExposureSeries->UpdateSynthetics();
            if (m_pExposureSeries->HDR(false))
                updateExposureDisplay(true, true, true);
        }
        // The weight map's display has drawn the histogram already; the colour picture's has not.
        if (m_pSelectedExposure && m_bDisplayColour)
            updateHistogram();
    }
    updateDockWidgets(DOCK_EXPOSURE);
}

void HDRMainWindow::globalWeightChanged(CExposure* exposure, float weight) {
    if (exposure && m_pExposureSeries) {
        // a weight of the user's own turns the panel's weight preset custom
        if (exposure->GetGlobalWeight() != -1.0f && m_pExposureSeriesDock)
            m_pExposureSeriesDock->ResetPresetToIndex(0);
        m_pExposureSeries->RememberState();
        exposure->SetGlobalWeight(weight);
        if (m_pExposureSeries->HasStateChanged(false)) {
            CProgress progress(1, unsigned(getProgressThreadDelay()));
            if (m_pExposureSeries->HDR(false))
                updateExposureDisplay(true, true, true);
        }
    }
    updateDockWidgets(DOCK_EXPOSURE);
}

void HDRMainWindow::activateExposure(CExposure* exposure, bool active) {
    if (exposure && m_pExposureSeries) {
        m_pExposureSeries->RememberState();
        exposure->SetActive(active);
        CProgress progress(1, unsigned(getProgressThreadDelay()));
        if (m_pExposureSeries->HDR(false))
            updateExposureDisplay(false, true, false);
    }
    updateDockWidgets(DOCK_EXPOSURE);
}

void HDRMainWindow::deleteExposure(CExposure* exposure) {
    if (exposure && m_pExposureSeries && m_pExposureSeries->Exists(exposure)) {
        if (m_pSelectedExposure == exposure)
            m_pSelectedExposure = nullptr;
        {
            CProgress progress(1, unsigned(getProgressThreadDelay()));
            m_pExposureSeries->Remove(exposure, true, false);
        }
        updateExposureDisplay(false, true, false);
    }
    updateDockWidgets(DOCK_EXPOSURE);
}

void HDRMainWindow::syntheticExposure(CExposure* exposure) {
    if (exposure && m_pExposureSeries) {
        const size_t count = m_pExposureSeries->Exposures().size();
        // a synthetic exposure that came from a file goes back to its file, prepared as a loaded one
        const bool fromFile = exposure->IsSynthetic() && !exposure->GetFilePath().isEmpty();
        unsigned int categories = 1;
        if (fromFile) {
            const CRAWDevelopmentOptions& raw = RAWDevelopmentOptions();
            categories = raw.alignmentRebuildsPreview() ? 3 : 2;
            if (raw.groupChecked(CRAWDevelopmentOptions::GROUP_OPTIMIZE))
                ++categories;
            if (raw.groupChecked(CRAWDevelopmentOptions::GROUP_DEGHOST))
                ++categories;
        }
        {
            CProgress progress(categories, fromFile ? 0u : unsigned(getProgressThreadDelay()));
            m_pExposureSeries->AddSynthetic(exposure, -1.0f, true, true);
            if (fromFile && m_pExposureSeries->Exists(exposure)) {
                m_pExposureSeries->AlignAndOptimizeFromDialog(exposure);
                m_pExposureSeries->HasStateChanged(true);
                m_pExposureSeries->HDR(true);
            }
        }
        if (m_pSelectedExposure && !m_pExposureSeries->Exists(m_pSelectedExposure))
            m_pSelectedExposure = nullptr;
        updateExposureDisplay(m_pExposureSeries->Exposures().size() == count, true, false);
    }
    updateDockWidgets(DOCK_EXPOSURE);
}

// --- views of the preview ---

void HDRMainWindow::previewModeToggled(bool on) {
    HDRPresetTimerStopHelper hold; // no thumbnail starts inside a slot
    COptions::getInstance()->previewMode = on;
    modelservices::SetPreviewMode(on);
    // The pictures the chain kept are of the preview's size: at full size only its output is worth its
    // memory beside the full-size merge, for the return to the preview after a save.
    if (!on)
        CPostProcessing::TrimKeptPictures();
    if (m_pExposureSeries && !m_pExposureSeries->Exposures().empty()) {
        const bool toneMapping = m_pCurrentPostProcessing && !IsCreationStage();
        // Switched to full size for a save or an export, the chain runs in the full-size merge's own block
        // (recalculatePreset): the buffer's preview result has no reader left, and a full-size block an
        // earlier save left there would sit beside the new merge.
        if (toneMapping && !on && m_bPreviewModeSwitchedForSave)
            CPostProcessing::ReleaseBuffer();
        {
            CProgress progress(toneMapping ? 2 : 1, unsigned(getProgressThreadDelay()));
            m_pExposureSeries->HasStateChanged(true);
            m_pExposureSeries->HDR(true);
            if (toneMapping) {
                CProgress::ToneMappingTexts();
                recalculatePreset(m_pCurrentPostProcessing);
                UpdateCompareWindow();
            }
        }
        // A save or an export that switches to full size for its work switches back when it is done, and
        // the picture shown meanwhile is the preview's: a full-size picture (4 bytes a pixel) would be
        // drawn only to be replaced again, beside the chain's and the writer's buffers.
        const bool showPicture = on || !m_bPreviewModeSwitchedForSave;
        if (toneMapping) {
            if (showPicture) {
                m_pImagePreview->SetPixmap(CreateDisplayPixmap(
                    CPostProcessing::GetBuffer(), CPostProcessing::GetBufferSize().width(),
                    CPostProcessing::GetBufferSize().height(), -1, -1, seriesSpace()));
            }
            updateHistogramDisplay(nullptr, true, -1, -1, true);
        } else {
            updateExposureDisplay(true, showPicture, true);
        }
        m_pImagePreview->actualSizeClicked();
        if (m_pHDROperatorDock)
            m_pHDROperatorDock->UpdateHDRContrastLabel();
    }
}

void HDRMainWindow::showHeatmapClicked() {
    if (!m_pExposureSeries)
        return;
    {
        CProgress progress(1, unsigned(getProgressThreadDelay() / 2));
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(true);
    }
    updateExposureDisplay(true, showFullscreenAct->isChecked() || IsCreationStage(), true);
}

void HDRMainWindow::showLimitsClicked() {
    if (!m_pExposureSeries)
        return;
    updateExposureDisplay(true, IsCreationStage(), false);
    if (!IsCreationStage()) {
        CProgress progress(1, unsigned(getProgressThreadDelay()));
        CProgress::ToneMappingTexts();
        m_pCurrentPostProcessing = nullptr;
        updateStencilPainterAct();
        if (m_PresetTiles.createAllPreviews)
            m_PresetTiles.createAllPreviews(true);
    }
}

void HDRMainWindow::geometryClicked() {
    if (!m_pExposureSeries)
        return;
    const bool creation = IsCreationStage();
    CProgress progress(creation ? 1 : 2, unsigned(getProgressThreadDelay()));
    m_pExposureSeries->HasStateChanged(true);
    m_pExposureSeries->HDR(true);
    updateExposureDisplay(true, creation, true);
    if (!creation) {
        CProgress::ToneMappingTexts();
        m_pCurrentPostProcessing = nullptr;
        updateStencilPainterAct();
        if (m_PresetTiles.createAllPreviews)
            m_PresetTiles.createAllPreviews(true);
    }
}

// --- applied options ---

void HDRMainWindow::properties() {
    countStatistic("m_iOptionsOpened");
    m_pOptionsWindow->Run();
    if (!m_pExposureSeries || !m_pOptionsWindow->m_bSettingsApplied)
        return;
    if (lumivo::isLaterForm())
        CleanupUndoData(); // the limits may have tightened
    // Applied settings (gamma, calculation mode) change the merge; the stage stays as it is.
    {
        CProgress progress(1, unsigned(getProgressThreadDelay()));
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(false);
    }
    if (IsCreationStage()) {
        updateExposureDisplay(true, true, false);
        return;
    }
    // In the tone-mapping stage every thumbnail was made from the old merge: the presets panel makes
    // them again, and the highlighted preset is applied anew as no preset is current any more.
    CProgress progress(1, unsigned(getProgressThreadDelay()));
    CProgress::ToneMappingTexts();
    m_pCurrentPostProcessing = nullptr;
    if (m_PresetTiles.createAllPreviews)
        m_PresetTiles.createAllPreviews(true);
    m_pImagePreview->SetRefreshButtonEnabled(false);
}

// --- the two stages ---

void HDRMainWindow::editExposureLatitude() {
    MP_UI_SetDisplayGammaHDRMode(1);
    const bool creation = IsCreationStage();
    updateExposureDisplay(false, true, false);
    if (!creation)
        showResultImage();
    m_pCurrentPostProcessing = nullptr;
    updateStencilPainterAct();
    updateDockWidgets(DOCK_EXPOSURE);
    UpdateCompareWindow();
}

void HDRMainWindow::postProcessing() {
    if (sender() == postProcessingAct && !postProcessingAct->isChecked()) {
        updateDockWidgets(DOCK_PRESETS);
        postProcessingAct->setChecked(true);
        return;
    }
    MP_UI_SetDisplayGammaHDRMode(0);
    if (MP_UI_GetHeatmapMode() && m_pExposureSeries) {
        bool merged = false;
        {
            CProgress progress(1, unsigned(getProgressThreadDelay()));
            m_pExposureSeries->HasStateChanged(true);
            merged = m_pExposureSeries->HDR(true);
        }
        if (merged)
            updateExposureDisplay(false, true, false);
    }
    CProgress progress(1, unsigned(getProgressThreadDelay()));
    CProgress::ToneMappingTexts();
    if (m_PresetTiles.createAllPreviews)
        m_PresetTiles.createAllPreviews(true);
    updateDockWidgets(DOCK_PRESETS);
    UpdateCompareWindow();
}

void HDRMainWindow::postLoad(bool project, bool savedInToneMapping) {
    MP_UI_SetDisplayGammaHDRMode(0);
    updateExposureDisplay(false, true, false);
    const bool toneMapping = !project || savedInToneMapping;
    m_pExposureSeriesDock->setVisible(!toneMapping);
    m_pHDROperatorDock->setVisible(!toneMapping);
    m_pPresetsDockWidget->setVisible(toneMapping);
    m_pPostProcessingDockWidget->setVisible(toneMapping);
    if (m_pExposureSeries)
        m_pExifDock->UpdateExif(m_pExposureSeries->GetMaster());
    m_pExifDock->setVisible(showExifAct->isChecked());
    m_pHistogramDock->setVisible(showHistogramAct->isChecked());
    m_pCurrentPostProcessing = nullptr;
    m_pImagePreview->show();
    m_pToolBarImage->show();
    m_pImagePreview->SetPreviewButtonVisible(MP_UI_GetPreviewScalingFactor() < 1.0f);
    if (m_pExposureSeries)
        m_pExposureSeries->HasStateChanged(true);
    m_pInfoDockWidget->EnableFixedSize(true);
    showInfoAct->setEnabled(true);
    m_pInfoDockWidget->setVisible(showInfoAct->isChecked());
    m_pInfoDockWidgetStart->hide();
    saveProjectAsAct->setEnabled(true);
    frameColorAct->setEnabled(true);
    if (lumivo::isLaterForm()) {
        setUndoAct->setEnabled(true);
        if (timelineWindowAct)
            timelineWindowAct->setEnabled(true);
        if (m_pTimelineDock && timelineWindowAct->isChecked())
            OnTimelineWindowAct();
        for (QAction* tool : {sequencePlayerAct, stencilActiveAct})
            if (tool)
                tool->setEnabled(true);
        updateStencilPainterAct();
    }
    setupToolBar(true);
    if (toneMapping)
        postProcessing();
    else
        updateDockWidgets(DOCK_EXPOSURE);
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
}

// --- tone mapping ---

// The expert panel shows the stack of the preset that became current.
void HDRMainWindow::bindExpertPanel(CPostProcessing* preset) {
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->SetCurrentPostProcessing(preset);
    updateStencilPainterAct();
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile) {
    HDRPresetTimerStopHelper hold; // no thumbnail starts inside a slot
    updateDockWidgets(DOCK_PRESETS);
    if (!preset)
        return;
    CProgress progress(1, unsigned(getProgressThreadDelay()));
    // The click is answered before the look is calculated: the busy cursor, and the tile drawn as chosen.
    const HDRBusyAnswer busy;
    CProgress::ToneMappingTexts();
    updatePostProcessing(preset, tile, false);
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile, bool thumbnail) {
    HDRPresetTimerStopHelper hold; // no thumbnail starts inside a slot
    if (!preset)
        return;
    SWorkingImage image{};
    if (m_pExposureSeries)
        image = workingImage(m_pExposureSeries, thumbnail || modelservices::PreviewMode());
    if (!image.buffer) {
        // Nothing to calculate yet: the chosen tile still becomes the current preset.
        if (!thumbnail) {
            if (m_PresetTiles.resetCalculatedStates)
                m_PresetTiles.resetCalculatedStates();
            if (tile && m_PresetTiles.setCalculated)
                m_PresetTiles.setCalculated(tile);
            m_pCurrentPostProcessing = preset;
            preset->m_bForceUpdate = false;
            bindExpertPanel(preset);
        }
        return;
    }
    const QSize size(image.width, image.height);
    const unsigned fullWidth = unsigned(m_pExposureSeries->GetWidth());
    const unsigned fullHeight = unsigned(m_pExposureSeries->GetHeight());
    if ((thumbnail || preset->m_bForceUpdate) && tile && m_PresetTiles.thumbnailSize) {
        CPostProcessing::InitBuffer(image.buffer, size, m_PresetTiles.thumbnailSize(tile), true,
                                    seriesSpace());
        preset->Process(fullWidth, fullHeight, true);
        if (m_PresetTiles.showThumbnail)
            m_PresetTiles.showThumbnail(tile);
    }
    if (!thumbnail || preset->m_bForceUpdate) {
        if (preset != m_pCurrentPostProcessing || preset->m_bForceUpdate) {
            CPostProcessing::InitBuffer(image.buffer, size, size, thumbnail, seriesSpace());
            preset->Process(fullWidth, fullHeight, thumbnail);
            // the full working buffer holds the result shown; the preview one belongs to the tiles
            if (!thumbnail) {
                m_pImagePreview->SetPixmap(CreateDisplayPixmap(
                    CPostProcessing::GetBuffer(), CPostProcessing::GetBufferSize().width(),
                    CPostProcessing::GetBufferSize().height(), -1, -1, seriesSpace()));
                updateHistogramDisplay(nullptr, true, -1, -1, true);
            }
        }
        if (m_PresetTiles.resetCalculatedStates)
            m_PresetTiles.resetCalculatedStates();
        if (tile && m_PresetTiles.setCalculated)
            m_PresetTiles.setCalculated(tile);
        m_pCurrentPostProcessing = preset;
        bindExpertPanel(preset);
    }
    UpdateCompareWindow();
    if (!thumbnail && m_pImagePreview->IsHistogram())
        showHistogram();
    preset->m_bForceUpdate = false;
    emit exposureRowsChanged(m_pExposureSeries, false);
}

void HDRMainWindow::updateCurrentPostProcessing() {
    HDRPresetTimerStopHelper hold; // no thumbnail starts inside a slot
    updateDockWidgets(DOCK_EXPERT);
    CPostProcessing* preset = m_pCurrentPostProcessing;
    if (!preset || !m_pExposureSeries)
        return;
    const bool changed = preset->m_bChanged || preset->m_bForceUpdate;
    HDRPresetGroupBox* selected = m_PresetTiles.selectedTile ? m_PresetTiles.selectedTile() : nullptr;
    // the animation plays on without thumbnails and without touching the tile's buttons
    if (!MP_UI_GetAnimMode() && selected) {
        const SWorkingImage image = workingImage(m_pExposureSeries, modelservices::PreviewMode());
        if (changed && image.buffer && m_PresetTiles.thumbnailSize) {
            CPostProcessing::InitBuffer(image.buffer, QSize(image.width, image.height),
                                        m_PresetTiles.thumbnailSize(selected), true, seriesSpace());
            preset->Process(unsigned(m_pExposureSeries->GetWidth()), unsigned(m_pExposureSeries->GetHeight()),
                            true);
            if (m_PresetTiles.showThumbnail)
                m_PresetTiles.showThumbnail(selected);
        }
        // a global change (film type, grey scale) is not the tile's own
        if (preset->m_bChanged && !preset->m_bGlobalChange && m_PresetTiles.enableSaveAndReset)
            m_PresetTiles.enableSaveAndReset(selected);
    }
    if (changed) {
        CProgress progress(1, unsigned(getProgressThreadDelay()));
        CProgress::ToneMappingTexts();
        recalculatePreset(preset);
    }
    if (changed) {
        m_pImagePreview->SetPixmap(
            CreateDisplayPixmap(CPostProcessing::GetBuffer(), CPostProcessing::GetBufferSize().width(),
                                CPostProcessing::GetBufferSize().height(), -1, -1, seriesSpace()));
        updateHistogramDisplay(nullptr, true, -1, -1, true);
    }
    UpdateCompareWindow();
    preset->m_bGlobalChange = false;
}

void HDRMainWindow::presetCombineClicked() {
    HDRPresetTimerStopHelper hold; // no thumbnail starts inside a slot
    // the preset combine window is built with the presets panel
    if (QDialog* window = findChild<QDialog*>("preset_combine_window"))
        window->exec();
}
