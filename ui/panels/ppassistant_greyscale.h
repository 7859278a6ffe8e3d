#pragma once
// The greyscale group "Grauwandlung": one grey-conversion colour filter (hue and strength) for every
// preset, set by eight colour-filter buttons or two sliders.

#include "ppassistant.h"

class HDRSlider;
class QPushButton;

class HDRPPGreyScaleAssistant : public HDRPPAssistant {
    Q_OBJECT
  public:
    HDRPPGreyScaleAssistant(Values& values, PresetSource preset, QWidget* parent);
    void ShowValues() override;

    enum { FILTER_BUTTONS = 8 };
    QPushButton* FarbfilterButton(int i) const { return m_pFarbfilterButtons[i]; }
    HDRSlider* ColorSlider() const { return m_pGreyScaleColorSlider; }
    HDRSlider* SaturationSlider() const { return m_pGreyScaleSaturationSlider; }

  public slots:
    /// Takes both slider values over into every preset and the current one, and recalculates.
    void GreyScaleChanged();
    /// Sets both sliders from the clicked colour-filter button, then GreyScaleChanged().
    void farbfilterButtonClicked();

  private:
    QPushButton* m_pFarbfilterButtons[FILTER_BUTTONS] = {};
    HDRSlider* m_pGreyScaleColorSlider = nullptr;
    HDRSlider* m_pGreyScaleSaturationSlider = nullptr;
};
