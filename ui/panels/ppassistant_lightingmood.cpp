// The lighting-mood group: the buttons mirror the calculation state's tone-mapping multiple mode.
#include "ppassistant_lightingmood.h"

#include "MP_state.h"
#include "hdrdialogs.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>
#include <iterator>

// Keeps three checkable buttons and the process-wide tone-mapping mode in step, with the button
// order daylight, dusk, night standing for modes 0, 1 and 2. A click first makes the buttons
// exclusive, then derives the mode from them, and sends a notice only if the mode has really
// changed. Showing the values runs the other way, from mode to buttons. Since the mode is not held
// per panel, constructing this group sets it back to daylight.
HDRPPLightingMoodAssistant::HDRPPLightingMoodAssistant(Values& values, PresetSource preset, QWidget* parent)
    : HDRPPAssistant(tr("Lichtwirkung"), values, std::move(preset), parent) {
    setMaximumWidth(290);
    setToolTip(WrapToolTip(tr("tooltip Lichtwirkung im Tonemapping")));
    auto* layout = new QHBoxLayout(this);
    const auto makeButton = [&](const QString& text, const QString& toolTip) {
        auto* button = new QPushButton(text, this);
        button->setFixedHeight(20);
        button->setCheckable(true);
        button->setToolTip(WrapToolTip(toolTip));
        layout->addWidget(button);
        // Connected to clicked, which Qt emits for a user's click but not for setChecked(). The
        // methods below can therefore set the buttons without running the slot again.
        connect(button, &QPushButton::clicked, this, &HDRPPLightingMoodAssistant::tonemappingMultipleButtonClicked);
        return button;
    };
    m_pTonemappingMultipleDaylightButton = makeButton(tr("Tageslicht"), tr("tooltip Lichtwirkung Tageslicht"));
    m_pTonemappingMultipleDuskButton = makeButton(tr("Dämmerung"), tr("tooltip Lichtwirkung Dämmerung"));
    m_pTonemappingMultipleNightButton = makeButton(tr("Nacht"), tr("tooltip Lichtwirkung Nacht"));
    m_pTonemappingMultipleDaylightButton->setChecked(true);
    // Brings the global mode into line with the daylight button just checked, that is to 0,
    // without a notice.
    setTonemappingMultipleModeByButtonState();
    setVisible(false);
}

void HDRPPLightingMoodAssistant::ShowValues() {
    // the mood lives in the calculation state, not in the panel's values; the buttons emit nothing here
    setTonemappingMultipleButtonStateByMode();
}

void HDRPPLightingMoodAssistant::setTonemappingMultipleModeByButtonState() {
    const QPushButton* buttons[] = {m_pTonemappingMultipleDaylightButton, m_pTonemappingMultipleDuskButton,
                                    m_pTonemappingMultipleNightButton};
    // The array index is the mode. With dusk and night both checked the mode is set to 1 and then
    // to 2, so night stays.
    for (int mode = 0; mode < 3; ++mode)
        if (buttons[mode]->isChecked())
            MP_UI_SetTonemappingMultipleMode(mode);
}

void HDRPPLightingMoodAssistant::setTonemappingMultipleButtonStateByMode() {
    const int mode = MP_UI_GetTonemappingMultipleMode();
    // Daylight takes every value except 1 and 2, so exactly one button is checked whatever the
    // mode holds.
    m_pTonemappingMultipleDaylightButton->setChecked(mode != 1 && mode != 2);
    m_pTonemappingMultipleDuskButton->setChecked(mode == 1);
    m_pTonemappingMultipleNightButton->setChecked(mode == 2);
}

void HDRPPLightingMoodAssistant::tonemappingMultipleButtonClicked() {
    const QObject* source = sender();
    // Has to be read before the buttons are turned into a mode, as it is the basis for the
    // comparison at the end. From dusk, a click on night gives 1 before and 2 after, and a notice
    // follows; a second click on night gives 2 and 2, and nothing is sent.
    const int before = MP_UI_GetTonemappingMultipleMode();
    QPushButton* const buttons[] = {m_pTonemappingMultipleDaylightButton, m_pTonemappingMultipleDuskButton,
                                    m_pTonemappingMultipleNightButton};
    // the clicked button stays checked even when it was the checked one; the others go off
    if (std::find(std::begin(buttons), std::end(buttons), source) != std::end(buttons))
        for (QPushButton* button : buttons)
            button->setChecked(button == source);
    setTonemappingMultipleModeByButtonState();
    if (MP_UI_GetTonemappingMultipleMode() != before)
        notifyChange(true);
}
