// The greyscale group: the buttons set the sliders silently, and one change notice hands the pair on.
#include "ppassistant_greyscale.h"

#include "hdrdialogs.h"
#include "hdrpresetsdockwidget.h"
#include "hdrslider.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Sets one grey-conversion colour filter, a hue and a strength, for all presets at once. A table
// row gives the icon, tooltip, hue and strength of one filter button. A click copies the row into
// the two sliders, and the sliders are then the single source: GreyScaleChanged() reads them and
// passes the pair to the panel's values, the presets dock and the current preset before it sends
// the change notice. ShowValues() goes the other way, from the stored values to the sliders, and
// must not set off that chain.
struct SFarbfilter {
    const char* icon;
    const char* toolTip;
    float hue;
    float strength;
};

// The row index is also the button index, so the order here is the order on screen. Hues are
// fractions of the colour circle: orange 1/12 is 30 degrees, green 1/3 is 120, violet 5/6 is 300.
// White has strength 0, so its hue 0.5 is simply the start position of the hue slider. The texts
// are only marked for translation here; the constructor passes them through tr(), and the context
// named in each macro has to stay the class name for the lookup to work.
const SFarbfilter kFilters[HDRPPGreyScaleAssistant::FILTER_BUTTONS] = {
    {"Farbfilter_weiss", QT_TRANSLATE_NOOP("HDRPPGreyScaleAssistant", "Tooltip Farbfilter weiss"), 0.5f, 0.0f},
    {"Farbfilter_rot", QT_TRANSLATE_NOOP("HDRPPGreyScaleAssistant", "Tooltip Farbfilter rot"), 0.0f, 0.333f},
    {"Farbfilter_orange", QT_TRANSLATE_NOOP("HDRPPGreyScaleAssistant", "Tooltip Farbfilter orange"), 1.0f / 12,
     0.333f},
    {"Farbfilter_gelb", QT_TRANSLATE_NOOP("HDRPPGreyScaleAssistant", "Tooltip Farbfilter gelb"), 1.0f / 6,
     0.333f},
    {"Farbfilter_grun", QT_TRANSLATE_NOOP("HDRPPGreyScaleAssistant", "Tooltip Farbfilter grun"), 1.0f / 3,
     0.333f},
    {"Farbfilter_cyan", QT_TRANSLATE_NOOP("HDRPPGreyScaleAssistant", "Tooltip Farbfilter cyan"), 0.5f, 0.333f},
    {"Farbfilter_blau", QT_TRANSLATE_NOOP("HDRPPGreyScaleAssistant", "Tooltip Farbfilter blau"), 2.0f / 3,
     0.333f},
    {"Farbfilter_violett", QT_TRANSLATE_NOOP("HDRPPGreyScaleAssistant", "Tooltip Farbfilter violett"), 5.0f / 6,
     0.333f},
};

} // namespace

HDRPPGreyScaleAssistant::HDRPPGreyScaleAssistant(Values& values, PresetSource preset, QWidget* parent)
    : HDRPPAssistant(tr("Grauwandlung"), values, std::move(preset), parent) {
    setMaximumWidth(290);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    for (int i = 0; i < FILTER_BUTTONS; ++i) {
        auto* button = new QPushButton(this);
        button->setFixedSize(18, 18);
        button->setIcon(QIcon::fromTheme(kFilters[i].icon));
        button->setToolTip(WrapToolTip(tr(kFilters[i].toolTip)));
        row->addWidget(button);
        // All the buttons share one slot, which finds the clicked one through sender().
        connect(button, &QPushButton::clicked, this, &HDRPPGreyScaleAssistant::farbfilterButtonClicked);
        m_pFarbfilterButtons[i] = button;
    }
    m_pGreyScaleColorSlider = new HDRSlider(this, tr("Farbton"), tr("-180°"), tr("180°"), "°", 0, 360, 10, 1,
                                            false,
                                            "stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 "
                                            "#00ffff, stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff00ff",
                                            false);
    m_pGreyScaleColorSlider->setToolTip(WrapToolTip(tr("tooltip Greyscale Farbton Slider")));
    // Both start positions are set before the sliders are connected below, so building the group
    // sends no change notice.
    m_pGreyScaleColorSlider->SetValueF(0.5f);
    m_pGreyScaleSaturationSlider = new HDRSlider(this, tr("Intensität"), tr("schwach"), tr("stark"), "%", 0, 300,
                                                 10, 1, false, "stop:0 #7f7f7f, stop:1 #ffffff", false);
    m_pGreyScaleSaturationSlider->setToolTip(WrapToolTip(tr("tooltip Greyscale Intensity Slider")));
    m_pGreyScaleSaturationSlider->SetCenterValueF(0.0f);
    m_pGreyScaleSaturationSlider->SetToCenterValue();
    for (HDRSlider* slider : {m_pGreyScaleColorSlider, m_pGreyScaleSaturationSlider}) {
        slider->InnerSlider()->m_dKeyInterval = 400.0; // one keyboard step per 400 ms, not 100
        layout->addWidget(slider);
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPPGreyScaleAssistant::GreyScaleChanged);
    }
    // Takes the start state over directly, so the values agree with the sliders without a call to
    // GreyScaleChanged(), which would also write to the presets.
    m_Values.greyScaleColor = m_pGreyScaleColorSlider->GetValueF();
    m_Values.greyScaleSaturation = m_pGreyScaleSaturationSlider->GetValueF();
    setVisible(false);
}

void HDRPPGreyScaleAssistant::ShowValues() {
    // GreyScaleChanged() writes both values from both sliders. Were it to run after the first
    // slider is set, it would overwrite the stored strength with the old slider position before
    // the second line reads it. The blockers release the sliders at the end of the method.
    const QSignalBlocker colourBlocker(m_pGreyScaleColorSlider);
    const QSignalBlocker saturationBlocker(m_pGreyScaleSaturationSlider);
    m_pGreyScaleColorSlider->SetValueF(m_Values.greyScaleColor);
    m_pGreyScaleSaturationSlider->SetValueF(m_Values.greyScaleSaturation);
}

void HDRPPGreyScaleAssistant::farbfilterButtonClicked() {
    // When the slot is called directly, sender() is null and no button matches; the sliders then
    // keep their positions and are merely handed on again.
    for (int i = 0; i < FILTER_BUTTONS; ++i)
        if (sender() == m_pFarbfilterButtons[i]) {
            m_pGreyScaleColorSlider->SetValueF(kFilters[i].hue);
            m_pGreyScaleSaturationSlider->SetValueF(kFilters[i].strength);
        }
    GreyScaleChanged();
}

void HDRPPGreyScaleAssistant::GreyScaleChanged() {
    const float saturation = m_pGreyScaleSaturationSlider->GetValueF();
    const float colour = m_pGreyScaleColorSlider->GetValueF();
    m_Values.greyScaleColor = colour;
    m_Values.greyScaleSaturation = saturation;
    if (g_pHDRPresetsDockWidget)
        g_pHDRPresetsDockWidget->SetAllGreyScale(colour, saturation);
    // There may be no current preset, and there may be no dock widget above; each is skipped on
    // its own, and the notice still goes out.
    if (CPostProcessing* preset = currentPreset()) {
        preset->SetGreyScaleColor(colour);
        preset->SetGreyScaleSaturation(saturation);
    }
    // Comes last, so that whoever reacts to the notice finds the new pair in the values and the
    // presets.
    notifyChange(true);
}
