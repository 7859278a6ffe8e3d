// The presets panel in the main window: its creation, the combine window, and the two requests of the
// panel that make a preset current or render a tile's thumbnail.
#include "hdrmainwindow.h"

#include "hdrpresetcombinewindow.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "postprocessing.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

// Builds the presets panel hidden and ties it to the window in three ways: its signals reach
// window slots, edit menu actions call its slots directly, and the callbacks in m_PresetTiles let
// calculation code work on tiles. The combine window, the actions and the callbacks all take the
// panel's pointer, so the panel has to be created before them. m_pEditMenu must already exist.
void HDRMainWindow::createPresetsDock() {
    // The folder and the count hook are set on the classes, not on an object, so they are in place
    // before the panel's constructor runs.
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
    // Menu order follows the order of the add calls. The panel is the receiver, so Qt drops the
    // connection when the panel is destroyed.
    const auto add = [this](const char* name, const char* icon, const QString& text,
                            void (HDRPresetsDockWidget::*slot)()) {
        // A theme without this icon yields an empty one, and the entry still shows its text.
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

    // The recalculation slots reach the tiles through these.
    m_PresetTiles.thumbnailSize = [](HDRPresetGroupBox*) { return HDRPresetGroupBox::LabelSize(); };
    m_PresetTiles.showThumbnail = [](HDRPresetGroupBox* tile) { tile->UpdateLabelPixmap(); };
    m_PresetTiles.setCalculated = [](HDRPresetGroupBox* tile) { tile->m_bCalculated = true; };
    // Reset is enabled for every tile passed in, save only for a user preset: with m_bUserPreset
    // false, just the reset button changes.
    m_PresetTiles.enableSaveAndReset = [](HDRPresetGroupBox* tile) {
        if (tile->m_bUserPreset)
            tile->m_pSaveButton->setEnabled(true);
        tile->m_pResetButton->setEnabled(true);
    };
    // The callbacks below copy this pointer, so they keep addressing this panel even if the member
    // is later changed.
    HDRPresetsDockWidget* dock = m_pPresetsDockWidget;
    m_PresetTiles.selectedTile = [dock] { return dock->GetSelectedPresetGroupBox(); };
    m_PresetTiles.resetCalculatedStates = [dock] { dock->resetCalculatedStates(); };
    m_PresetTiles.createAllPreviews = [dock](bool background) { dock->CreateAllPreviews(background); };
}
