#pragma once
// The lighting-mood group "Lichtwirkung": three exclusive buttons that set how many extra passes every
// tone-mapping operator runs (daylight none, dusk one, night two). The mode is process-wide.

#include "ppassistant.h"

class QPushButton;

class HDRPPLightingMoodAssistant : public HDRPPAssistant {
    Q_OBJECT
  public:
    HDRPPLightingMoodAssistant(Values& values, PresetSource preset, QWidget* parent);
    void ShowValues() override;

    QPushButton* DaylightButton() const { return m_pTonemappingMultipleDaylightButton; }
    QPushButton* DuskButton() const { return m_pTonemappingMultipleDuskButton; }
    QPushButton* NightButton() const { return m_pTonemappingMultipleNightButton; }

    /// Buttons to mode: the last checked button wins; none checked leaves the mode.
    void setTonemappingMultipleModeByButtonState();
    /// Mode to buttons: dusk for 1, night for 2, daylight for any other value.
    void setTonemappingMultipleButtonStateByMode();

  public slots:
    void tonemappingMultipleButtonClicked();

  private:
    QPushButton* m_pTonemappingMultipleDaylightButton = nullptr;
    QPushButton* m_pTonemappingMultipleDuskButton = nullptr;
    QPushButton* m_pTonemappingMultipleNightButton = nullptr;
};
