// The presets panel in the main window: its creation, the combine window, and the two requests of the
// panel that make a preset current or render a tile's thumbnail.
#include "hdrmainwindow.h"

#include "hdrpresetcombinewindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "postprocessing.h"

#include <QAction>
#include <QMenu>

void HDRMainWindow::createPresetsDock() {
    HDRPresetsDockWidget::SetSettingsFolder(InstallationFolder() + "/settings");
    HDRPresetGroupBox::SetCountHook([this](const char* name) { countStatistic(name); });
    m_pPresetsDockWidget = new HDRPresetsDockWidget(tr("Voreinstellungen"), this);
    m_pPresetsDockWidget->setObjectName("m_pPresetsDockWidget");
    m_pPresetsDockWidget->hide();
    connect(m_pPresetsDockWidget, &QDockWidget::visibilityChanged, this,
            &HDRMainWindow::dockVisibilityChanged);
    connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::combineClicked, this,
            &HDRMainWindow::presetCombineClicked);
    m_pPresetCombineWindow = new HDRPresetCombineWindow(this, m_pPresetsDockWidget);
    m_pPresetCombineWindow->setObjectName("preset_combine_window");
    // The panel itself offers no control for these; the edit menu does.
    m_pEditMenu->addSeparator();
    const auto add = [this](const char* name, const char* icon, const QString& text,
                            void (HDRPresetsDockWidget::*slot)()) {
        auto* action = new QAction(QIcon::fromTheme(QLatin1String(icon)), text, this);
        action->setObjectName(name);
        connect(action, &QAction::triggered, m_pPresetsDockWidget, slot);
        m_pEditMenu->addAction(action);
    };
    add("presetCombineAct", "PresetCombine", tr("Voreinstellungen kombinieren..."),
        &HDRPresetsDockWidget::combineButtonClicked);
    add("presetImportAct", "PresetImport", tr("Voreinstellungen importieren..."),
        &HDRPresetsDockWidget::importButtonClicked);
    add("presetExportAct", "PresetExport", tr("Voreinstellung exportieren..."),
        &HDRPresetsDockWidget::exportButtonClicked);
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing,
                                         HDRPresetGroupBox* pPresetGroupBox) {
    HDRPresetTimerStopHelper guard;
    updateDockWidgets(DOCK_PRESETS);
    if (!pPostProcessing)
        return;
    updatePostProcessing(pPostProcessing, pPresetGroupBox, false);
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox,
                                         bool bPreview) {
    HDRPresetTimerStopHelper guard;
    if (!pPostProcessing || !pPresetGroupBox)
        return;
    if (bPreview) {
        pPresetGroupBox->UpdatePostProcessingInternal();
        if (!pPostProcessing->m_bForceUpdate)
            return;
    }
    m_pPresetsDockWidget->resetCalculatedStates();
    pPresetGroupBox->m_bCalculated = true;
    m_pCurrentPostProcessing = pPostProcessing;
    pPostProcessing->m_bForceUpdate = false;
}

void HDRMainWindow::presetCombineClicked() {
    HDRPresetTimerStopHelper guard;
    m_pPresetCombineWindow->exec();
}
