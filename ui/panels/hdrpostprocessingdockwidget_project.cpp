// The post-processing panel's keys in project files: the catalogue groups and filters, the panel-wide
// switches and the assistants' values. Every key written is read back, so a reopened project shows
// the panel as it was saved. The operator stack travels with the presets, not here.
#include "hdrpostprocessingdockwidget.h"

#include "buildform.h"
#include "hdrcollapsible.h"
#include "hdrpresetsdockwidget.h"
#include "MP_state.h"
#include "ppassistant_emotion.h"
#include "ppassistant_filmtype.h"
#include "ppassistant_greyscale.h"
#include "ppassistant_lightingmood.h"
#include "ppassistant_optimizer.h"
#include "ppassistant_stencil.h"
#include "ppassistant_structure.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>

#include <algorithm>
#include <initializer_list>

namespace {

// Writes the panel's state to a project's QSettings and restores it from there. SaveProject
// collects it from the widgets, from the calculation through the MP_UI getters and from
// m_Assistants. LoadProject puts it back the same way, uses fallbacks for missing keys, passes
// values on to the presets panel and the current preset, and refreshes the assistant groups last.
// The key texts are the file format, so both methods must agree on them. The six filter keys
// follow the order of the buttons from FILTER_ENHANCE on.
const char* const kFilterKeys[] = {"PostProcessingDock/EnhanceButton", "PostProcessingDock/GeometryButton",
                                   "PostProcessingDock/ExposureButton", "PostProcessingDock/ColorizeButton",
                                   "PostProcessingDock/SmoothButton",   "PostProcessingDock/ArtisticButton"};
// The position is the index into optimizerChecked and optimizerTrend, and the word is part of the
// key, so changing either would misread saved projects.
const char* const kOptimizers[] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};

// Types count from 0 and values from 1 in the key: type 3, value 0 gives
// PostProcessingDock/StructureDetectionRecoverTyp3/Value1.
QString recoverKey(int type, int value) {
    return QStringLiteral("PostProcessingDock/StructureDetectionRecoverTyp%1/Value%2").arg(type).arg(value + 1);
}

// The fallback covers only a missing key; a stored text that is no number becomes 0 through
// toFloat.
float readFloat(const QSettings& settings, const QString& key, float fallback) {
    return settings.contains(key) ? settings.value(key).toFloat() : fallback;
}

} // namespace

void HDRPostProcessingDockWidget::SaveProject(QSettings& settings, const QString&) const {
    const SAssistantValues& a = m_Assistants;
    settings.setValue("PostProcessingDock/ToneMapping", m_pTonemappingCollapsible->IsOpened());
    settings.setValue("PostProcessingDock/PostProcess", m_pFilterCollapsible->IsOpened());
    for (int i = 0; i < 6; ++i)
        settings.setValue(kFilterKeys[i], m_pFilterButtons[FILTER_ENHANCE + i]->isChecked());
    settings.setValue("PostProcessingDock/PanoramaButton", m_pFilterButtons[FILTER_PANORAMA]->isChecked());
    // LoadProject reads this key with the same spelling; a change would lose the setting of
    // projects already saved.
    settings.setValue("PostProcessingDock/ParnoramaMode", m_pPanoramaModeCheckBox->isChecked());
    settings.setValue("PostProcessingDock/RadiusDisplay", m_pRadiusDisplayButton->isChecked());
    settings.setValue("PostProcessingDock/GreyScaleColor", a.greyScaleColor);
    settings.setValue("PostProcessingDock/GreyScaleSaturation", a.greyScaleSaturation);
    settings.setValue("PostProcessingDock/FilmTyp", a.filmType);
    // This mode and the multiple mode below are held by the calculation and not in m_Assistants,
    // so LoadProject returns them through the matching setters.
    settings.setValue("PostProcessingDock/FilmTypPrePost", MP_UI_GetFilmTypeAfterPPMode());
    settings.setValue("PostProcessingDock/FilmTypIntensitySlider", a.filmIntensity);
    settings.setValue("PostProcessingDock/FilmTypGrainingSlider", a.filmGraining);
    settings.setValue("PostProcessingDock/TonemappingMultipleMode", MP_UI_GetTonemappingMultipleMode());
    settings.setValue("PostProcessingDock/StructureDetectionTyp", a.structureType);
    settings.setValue("PostProcessingDock/StructureDetectionValueSmooth", a.structureSmooth);
    for (int i = 0; i < 4; ++i)
        settings.setValue(QStringLiteral("PostProcessingDock/StructureDetectionValue%1").arg(i + 1),
                          a.structureValues[i]);
    // Four values for each of 11 structure types make 44 keys, so the types not selected at the
    // moment keep their values too.
    for (int type = 0; type < 11; ++type)
        for (int i = 0; i < 4; ++i)
            settings.setValue(recoverKey(type, i), a.structureRecover[type][i]);
    for (int i = 0; i < 5; ++i)
        settings.setValue(QStringLiteral("PostProcessingDock/Optimizer%1Checked").arg(kOptimizers[i]),
                          a.optimizerChecked[i]);
    for (int i = 0; i < 5; ++i)
        settings.setValue(QStringLiteral("PostProcessingDock/Optimizer%1Trend").arg(kOptimizers[i]),
                          a.optimizerTrend[i]);
    // Without the mood group no mood keys are written; LoadProject makes the same test and then
    // uses neutral values.
    if (m_pEmotionGroupBox) {
        for (int i = 0; i < 7; ++i)
            settings.setValue(QStringLiteral("PostProcessingDock/Emotion%1").arg(i + 1), a.emotion[i]);
        settings.setValue("PostProcessingDock/EmotionPreset", a.emotionPreset);
    }
    if (!lumivo::isLaterForm()) {
        settings.setValue("PostProcessingDock/SplittedModeExpertChecked", m_pModeExpertButton->isChecked());
        settings.setValue("PostProcessingDock/SplittedModeFinishChecked", m_pModeFinishButton->isChecked());
    }
}

void HDRPostProcessingDockWidget::LoadProject(QSettings& settings, const QString&) {
    const auto flag = [&settings](const char* key) { return settings.value(key, false).toBool(); };
    m_pTonemappingCollapsible->Collapse(flag("PostProcessingDock/ToneMapping"));
    m_pFilterCollapsible->Collapse(flag("PostProcessingDock/PostProcess"));
    // A category button is clicked when it differs from the saved state (a missing key means off), so its
    // filter runs and the list follows.
    for (int i = 0; i < 6; ++i)
        if (m_pFilterButtons[FILTER_ENHANCE + i]->isChecked() != flag(kFilterKeys[i]))
            m_pFilterButtons[FILTER_ENHANCE + i]->click();
    // setChecked sends no clicked signal. Switching off first makes the click always go from off
    // to on, so its handler runs even if the button was on before.
    m_pFilterButtons[FILTER_PANORAMA]->setChecked(false);
    if (flag("PostProcessingDock/PanoramaButton"))
        m_pFilterButtons[FILTER_PANORAMA]->click();
    m_pPanoramaModeCheckBox->setChecked(flag("PostProcessingDock/ParnoramaMode"));
    // The calculation is told directly, so it agrees with the box even when setChecked changed
    // nothing and sent no signal.
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    m_pRadiusDisplayButton->setChecked(flag("PostProcessingDock/RadiusDisplay"));
    MP_UI_SetRadiusDisplayMode(m_pRadiusDisplayButton->isChecked() ? 1 : 0);

    SAssistantValues& a = m_Assistants;
    // Supplies the fallbacks for film, optimizer and mood preset, so they follow the initial
    // values of SAssistantValues.
    const SAssistantValues defaults;
    // The two grey scale values count only as a pair: if either key is missing, both fall back, to
    // 0.5 and 0.0.
    const bool greyScale = settings.contains("PostProcessingDock/GreyScaleColor") &&
                           settings.contains("PostProcessingDock/GreyScaleSaturation");
    a.greyScaleColor = greyScale ? settings.value("PostProcessingDock/GreyScaleColor").toFloat() : 0.5f;
    a.greyScaleSaturation = greyScale ? settings.value("PostProcessingDock/GreyScaleSaturation").toFloat() : 0.0f;
    a.filmType = qMax(0, settings.value("PostProcessingDock/FilmTyp", 0).toInt());
    a.filmIntensity = readFloat(settings, "PostProcessingDock/FilmTypIntensitySlider", defaults.filmIntensity);
    a.filmGraining = readFloat(settings, "PostProcessingDock/FilmTypGrainingSlider", defaults.filmGraining);
    // The presets panel may not exist. It receives the values after their fallbacks have been
    // applied.
    if (g_pHDRPresetsDockWidget) {
        g_pHDRPresetsDockWidget->SetAllGreyScale(a.greyScaleColor, a.greyScaleSaturation);
        g_pHDRPresetsDockWidget->SetAllFilmTypes(a.filmType);
    }
    MP_UI_SetTonemappingMultipleMode(settings.value("PostProcessingDock/TonemappingMultipleMode", 0).toInt());
    MP_UI_SetFilmTypeAfterPPMode(settings.value("PostProcessingDock/FilmTypPrePost", 1).toInt());

    a.structureType = settings.value("PostProcessingDock/StructureDetectionTyp", 0).toInt();
    a.structureSmooth = readFloat(settings, "PostProcessingDock/StructureDetectionValueSmooth", 0.25f);
    for (int i = 0; i < 4; ++i)
        a.structureValues[i] =
            readFloat(settings, QStringLiteral("PostProcessingDock/StructureDetectionValue%1").arg(i + 1), 1.0f);
    for (int type = 0; type < 11; ++type)
        for (int i = 0; i < 4; ++i)
            a.structureRecover[type][i] = readFloat(settings, recoverKey(type, i), 1.0f);
    for (int i = 0; i < 5; ++i) {
        const QString name = QLatin1String(kOptimizers[i]);
        // The joined key must equal the one SaveProject makes with arg, for instance
        // PostProcessingDock/OptimizerDeNoiseChecked.
        a.optimizerChecked[i] =
            settings.value("PostProcessingDock/Optimizer" + name + "Checked", defaults.optimizerChecked[i]).toBool();
        a.optimizerTrend[i] = readFloat(settings, "PostProcessingDock/Optimizer" + name + "Trend",
                                        defaults.optimizerTrend[i]);
    }
    // Only the form with the mood group reads the mood, so no form calculates one it cannot show. A value
    // out of range or unreadable counts as neutral; the list entry of a mood that does not match its
    // preset row any more is "Benutzer".
    for (int i = 0; i < 7; ++i) {
        const float value =
            m_pEmotionGroupBox ? readFloat(settings, QStringLiteral("PostProcessingDock/Emotion%1").arg(i + 1), 0.5f)
                               : 0.5f;
        // Both comparisons are false for a NaN, so it becomes 0.5 just as 1.2 or -0.1 does; a test
        // for being outside the range would let it pass.
        a.emotion[i] = value >= 0.0f && value <= 1.0f ? value : 0.5f;
    }
    a.emotionPreset = m_pEmotionGroupBox
                          ? settings.value("PostProcessingDock/EmotionPreset", defaults.emotionPreset).toInt()
                          : defaults.emotionPreset;
    const float* row = HDRPPEmotionAssistant::PresetValues(a.emotionPreset);
    // The comparison is exact over all seven values, so a single differing one sets the preset to
    // 0, and so does a number without a row.
    if (a.emotionPreset != 0 && (!row || !std::equal(row, row + 7, a.emotion)))
        a.emotionPreset = 0;
    // The current preset gets the checked values, not the raw stored ones.
    if (m_pCurrentPostProcessing)
        m_pCurrentPostProcessing->SetEmotion(a.emotion);
    // The expert flag alone decides and the finish button gets its opposite, so a project without
    // the key opens with finish.
    const bool expert = flag("PostProcessingDock/SplittedModeExpertChecked");
    m_pModeExpertButton->setChecked(expert);
    m_pModeFinishButton->setChecked(!expert);
    // the groups show what the calculation now uses
    for (HDRPPAssistant* group : std::initializer_list<HDRPPAssistant*>{
             m_pGreyScaleGroupBox, m_pFilmTypGroupBox, m_pTonemappingMultipleGroupBox, m_pStructureGroupBox,
             m_pOptimizerGroupBox, m_pStencilGroupBox, m_pEmotionGroupBox})
        if (group)
            group->ShowValues();
}
