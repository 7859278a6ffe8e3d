// The later form's repair and review tools: the stencil painter with the switch that applies its
// repairs to the result, and the sequence player. Both are built with the window and start over with
// every document.
#include "hdrmainwindow.h"

#include "MP_later.h"
#include "buildform.h"
#include "hdrpostprocessingdockwidget.h"
#include "postprocessing.h"
#include "ppassistant_stencil.h"
#include "sequenceplayer.h"
#include "stencillist.h"
#include "stencilpainter.h"

#include <QAction>
#include <QPointer>
#include <QSignalBlocker>

#include <vector>

void HDRMainWindow::createLaterTools() {
    m_pStencilPainter = new CStencilPainter(this);
    m_pStencilPainter->setObjectName("stencil_painter_window");
    m_pStencilPainter->hide();
    m_pSequencePlayer = new CSequencePlayer(this);
    m_pSequencePlayer->setObjectName("sequence_player_window");
    m_pSequencePlayer->hide();
    m_pSequencePlayer->SetSeriesSource([this] { return m_pExposureSeries; });
    // The result's calculation reads the painter's list while the stencil-active flag is on; a painter
    // that is gone hands out no stencils.
    const QPointer<CStencilPainter> painter(m_pStencilPainter);
    CStencilCorrection::SetSource([painter] { return painter ? painter->StencilList() : SStencilList(); });
    // The expert panel's sensor-dust group opens the same painter and switches the same repairs.
    if (HDRPPStencilAssistant* group =
            m_pPostProcessingDockWidget ? m_pPostProcessingDockWidget->StencilGroup() : nullptr) {
        group->SetStencilActive(MP_UI_GetStencilActiveMode() != 0);
        group->SetPainterAvailable(false);
        connect(group, &HDRPPStencilAssistant::stencilPainterRequested, this, &HDRMainWindow::stencilPainter);
        connect(group, &HDRPPStencilAssistant::stencilActiveChanged, this, &HDRMainWindow::setStencilActive);
    }
    connectExports();
}

void HDRMainWindow::createLaterToolActions() {
    stencilPainterAct = makeAction("stencilPainterAct", "StencilPainter", tr("Kratzer/Sensorverunreinigungen..."),
                                   false, false);
    connect(stencilPainterAct, &QAction::triggered, this, &HDRMainWindow::stencilPainter);
    stencilActiveAct = makeAction("stencilActiveAct", "StencilView", tr("Korrekturen anwenden"), false, true);
    stencilActiveAct->setChecked(MP_UI_GetStencilActiveMode() != 0);
    connect(stencilActiveAct, &QAction::toggled, this, &HDRMainWindow::setStencilActive);
    connect(sequencePlayerAct, &QAction::triggered, this, &HDRMainWindow::sequencePlayer);
}

void HDRMainWindow::resetLaterTools() {
    if (m_pStencilPainter)
        m_pStencilPainter->ResetStencils();
    if (m_pSequencePlayer)
        m_pSequencePlayer->Reset();
    for (QAction* tool : {sequencePlayerAct, stencilPainterAct, stencilActiveAct})
        if (tool)
            tool->setEnabled(false);
    updateStencilPainterAct();
}

void HDRMainWindow::updateStencilPainterAct() {
    if (!lumivo::isLaterForm())
        return;
    // Before a preset has made its result (the HDR stage, a project saved there) the painter would get
    // no picture; the entry is off rather than doing nothing.
    const bool result = m_pExposureSeries && m_pCurrentPostProcessing && CPostProcessing::GetBuffer() &&
                        !CPostProcessing::GetBufferSize().isEmpty();
    if (stencilPainterAct)
        stencilPainterAct->setEnabled(result);
    if (HDRPPStencilAssistant* group =
            m_pPostProcessingDockWidget ? m_pPostProcessingDockWidget->StencilGroup() : nullptr)
        group->SetPainterAvailable(result);
}

void HDRMainWindow::sequencePlayer() {
    if (!m_pSequencePlayer)
        return;
    countStatistic("m_iSequencePlayerOpened");
    m_pSequencePlayer->Exec();
}

void HDRMainWindow::setStencilActive(bool on) {
    MP_UI_SetStencilActiveMode(on ? 1 : 0);
    if (stencilActiveAct && stencilActiveAct->isChecked() != on) {
        const QSignalBlocker block(stencilActiveAct);
        stencilActiveAct->setChecked(on);
    }
    if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->StencilGroup())
        m_pPostProcessingDockWidget->StencilGroup()->SetStencilActive(on);
    if (CPostProcessing* preset = m_pCurrentPostProcessing) {
        preset->m_bChanged = true;
        preset->m_bGlobalChange = true; // not the tile's own change
        updateCurrentPostProcessing();
    }
}

void HDRMainWindow::stencilPainter() {
    if (!m_pStencilPainter)
        return;
    // The painter works on the result as it is without its repairs.
    const bool active = MP_UI_GetStencilActiveMode() != 0;
    if (active && m_pCurrentPostProcessing) {
        MP_UI_SetStencilActiveMode(0);
        m_pCurrentPostProcessing->m_bChanged = true;
        m_pCurrentPostProcessing->m_bGlobalChange = true;
        updateCurrentPostProcessing();
        MP_UI_SetStencilActiveMode(1);
    }
    const unsigned short* result = m_pCurrentPostProcessing ? CPostProcessing::GetBuffer() : nullptr;
    const QSize size = result ? CPostProcessing::GetBufferSize() : QSize();
    // The painter keeps reading its image while it is open; a copy is safe from any recalculation.
    std::vector<unsigned short> image;
    if (result && !size.isEmpty())
        image.assign(result, result + size_t(size.width()) * size_t(size.height()) * 3);
    const int decision = m_pStencilPainter->Exec(image.empty() ? nullptr : image.data(), size.width(), size.height());
    if (image.empty())
        return;
    // Accepted, the repairs apply; otherwise the result returns to what it was.
    setStencilActive(decision == QDialog::Accepted || active);
}
