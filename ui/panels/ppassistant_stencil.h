#pragma once
// The sensor-dust group "Kratzer/Sensorverunreinigungen": switches and two sliders that only show or
// hide each other and request a recalculation. Nothing reads them, so they never change the image.

#include "ppassistant.h"

class HDRSlider;
class QPushButton;

class HDRPPStencilAssistant : public HDRPPAssistant {
    Q_OBJECT
  public:
    HDRPPStencilAssistant(Values& values, PresetSource preset, QWidget* parent);

    QPushButton* OpenButton() const { return m_pStencilOpenButton; }
    QPushButton* VariationButton() const { return m_pStencilVariationButton; }
    QPushButton* ShowButton() const { return m_pStencilShowButton; }
    HDRSlider* QualitySlider() const { return m_pStencilQualitySlider; }
    HDRSlider* VariationSlider() const { return m_pStencilVariationSlider; }

  public slots:
    void stencilOpenButtonClicked();
    void stencilVariationButtonClicked();
    void stencilShowButtonClicked();
    void stencilVariationSliderChanged();
    void stencilQualitySliderChanged();

  private:
    QPushButton* m_pStencilOpenButton = nullptr;
    QPushButton* m_pStencilVariationButton = nullptr;
    QPushButton* m_pStencilShowButton = nullptr;
    HDRSlider* m_pStencilQualitySlider = nullptr;
    HDRSlider* m_pStencilVariationSlider = nullptr;
};
