// The assistant groups' shared change notice.
#include "ppassistant.h"

#include "hdrpresetsdockwidget.h"

HDRPPAssistant::HDRPPAssistant(const QString& title, Values& values, PresetSource preset, QWidget* parent)
    : QGroupBox(title, parent), m_Values(values), m_Preset(std::move(preset)) {}

void HDRPPAssistant::notifyChange(bool previews) {
    if (previews && g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->StopAllPreviews();
    // Without a bound preset there is nothing to mark; the request still goes out, so the window
    // recalculates whatever it shows.
    if (CPostProcessing* preset = currentPreset()) {
        preset->m_bChanged = true;
        preset->m_bGlobalChange = true;
    }
    emit updateCurrentPostProcessing();
    if (previews && g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->CreateAllPreviews(true);
}
