// The HDR panels' changes reach the current series here; the series merges with them on its next merge.
#include "hdrmainwindow.h"

#include "exposureseries.h"
#include "hdrexposuredockwidget.h"
#include "hdroperatordockwidget.h"

namespace {
void copyOperator(HDROperatorDockWidget* panel) {
    if (!g_pExposureSeries || !panel)
        return;
    float parameters[10][256];
    panel->GetParameterValues(&parameters[0][0]);
    g_pExposureSeries->SetOperator(panel->GetKernelName(), parameters);
}
} // namespace

void HDRMainWindow::operatorUpdated() { copyOperator(m_pHDROperatorDock); }
void HDRMainWindow::operatorUpdatedForced() { copyOperator(m_pHDROperatorDock); }

void HDRMainWindow::activateExposure(CExposure* exposure, bool active) {
    if (exposure)
        exposure->SetActive(active);
}

void HDRMainWindow::globalWeightChanged(CExposure* exposure, float weight) {
    if (!exposure)
        return;
    if (exposure->GetGlobalWeight() != -1.0f)
        m_pExposureSeriesDock->ResetPresetToIndex(0);
    exposure->SetGlobalWeight(weight);
}

void HDRMainWindow::syntheticExposure(CExposure* /*exposure*/) {}
void HDRMainWindow::deleteExposure(CExposure* /*exposure*/) {}
void HDRMainWindow::displayExposureColour(CExposure* /*exposure*/) {}
void HDRMainWindow::displayExposureWeightmap(CExposure* /*exposure*/) {}
void HDRMainWindow::synExposureValueChanged(CExposure* /*exposure*/, float /*value*/) {}
