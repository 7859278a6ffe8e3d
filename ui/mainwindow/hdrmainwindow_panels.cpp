// The two panels of the HDR-creation stage: the exposure panel and the HDR operator panel, created once
// with the window and connected to its slots.
#include "hdrmainwindow.h"

#include "hdrexposuredockwidget.h"
#include "hdrexposuregroupbox.h"
#include "hdroperatordockwidget.h"

// Builds both docks hidden, with the window as parent, and connects them before anything is set in
// them. Signals from the exposure rows and the operator panel go to the window's slots; the two
// display signals also go back to the exposure dock, which resets its label highlights.
// resetHDRPanels dereferences both docks unchecked, so this has to run first.
void HDRMainWindow::createHDRPanels() {
    m_pExposureSeriesDock = new HDRExposureDockWidget(tr("Belichtungsreihe"), this);
    // QMainWindow::saveState and restoreState match docks by object name, so renaming one loses
    // its place in a stored layout.
    m_pExposureSeriesDock->setObjectName("m_pExposureSeriesDock");
    // More than layout: saveProjectFile takes a hidden exposure dock to mean the post-processing
    // stage and writes the project accordingly.
    m_pExposureSeriesDock->hide();
    connect(m_pExposureSeriesDock, &QDockWidget::visibilityChanged, this,
            &HDRMainWindow::dockVisibilityChanged);
    for (int i = 0; i < HDRExposureDockWidget::kRows; ++i) {
        HDRExposureGroupBox* row = m_pExposureSeriesDock->Row(i);
        connect(row, &HDRExposureGroupBox::activateExposure, this, &HDRMainWindow::activateExposure);
        connect(row, &HDRExposureGroupBox::syntheticExposure, this, &HDRMainWindow::syntheticExposure);
        connect(row, &HDRExposureGroupBox::deleteExposure, this, &HDRMainWindow::deleteExposure);
        // Qt runs directly connected slots in the order of their connect calls, so this and the
        // weightmap connection must stay ahead of the resetLabelHighlights ones below.
        connect(row, &HDRExposureGroupBox::displayExposureColour, this,
                &HDRMainWindow::displayExposureColour);
        connect(row, &HDRExposureGroupBox::displayExposureWeightmap, this,
                &HDRMainWindow::displayExposureWeightmap);
        connect(row, &HDRExposureGroupBox::globalWeightChanged, this, &HDRMainWindow::globalWeightChanged);
        connect(row, &HDRExposureGroupBox::synExposureValueChanged, this,
                &HDRMainWindow::synExposureValueChanged);
        // After the window's slot, so the clicked label's own toggle comes last.
        connect(row, &HDRExposureGroupBox::displayExposureColour, m_pExposureSeriesDock,
                &HDRExposureDockWidget::resetLabelHighlights);
        connect(row, &HDRExposureGroupBox::displayExposureWeightmap, m_pExposureSeriesDock,
                &HDRExposureDockWidget::resetLabelHighlights);
    }

    m_pHDROperatorDock = new HDROperatorDockWidget(tr("HDR Algorithmen"), this);
    m_pHDROperatorDock->setObjectName("m_pHDROperatorDock");
    m_pHDROperatorDock->hide();
    connect(m_pHDROperatorDock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    connect(m_pHDROperatorDock, &HDROperatorDockWidget::operatorUpdated, this,
            &HDRMainWindow::operatorUpdated);
    connect(m_pHDROperatorDock, &HDROperatorDockWidget::operatorUpdatedForced, this,
            &HDRMainWindow::operatorUpdatedForced);
    // With this the last connection is in place, so whatever the reset below emits already reaches
    // the window.
    connect(m_pHDROperatorDock, &HDROperatorDockWidget::saveDepthmapRequested, this,
            &HDRMainWindow::SaveDepthMap);
    // The start-page state.
    m_pHDROperatorDock->ResetAllValues();
}

// Returns both panels to their starting choices, the operator panel's values before its preset.
void HDRMainWindow::resetHDRPanels() {
    m_pHDROperatorDock->ResetAllValues();
    m_pHDROperatorDock->ResetPreset();
    m_pExposureSeriesDock->ResetPresetToIndex(1);
}
