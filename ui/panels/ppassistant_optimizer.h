#pragma once
// The optimisation assistant "Optimierungs-Assistent": five optimal-value toggles (noise reduction, tone
// value, clarity, colour dynamics, sharpness), each with a trend slider, and two buttons for all. They
// keep only the panel's own values; no calculation reads them, so the image never changes.

#include "ppassistant.h"

class HDRSlider;
class QPushButton;

class HDRPPOptimizerAssistant : public HDRPPAssistant {
    Q_OBJECT
  public:
    HDRPPOptimizerAssistant(Values& values, PresetSource preset, QWidget* parent);
    void ShowValues() override;

    enum { ENTRIES = 5 };
    struct SOptimizer {
        QPushButton* pButton = nullptr;
        HDRSlider* pSlider = nullptr;
        float fValue = 0.5f;       ///< the trend slider's centre
        float fTrend = 0.0f;       ///< slider position minus fValue, -0.5..0.5
        float fTrendStored = 0.0f; ///< restored by checking the button: the neutral trend
    };
    const SOptimizer& Optimizer(int i) const { return m_Optimizers[i]; }
    QPushButton* AllActiveButton() const { return m_pAllActiveButton; }
    QPushButton* AllInActiveButton() const { return m_pAllInActiveButton; }

  public slots:
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    void optimizeDenoiseButtonClicked() { buttonClicked(0); }
    void optimizeDenoiseSliderChanged() { sliderChanged(0); }
    void optimizeGammaButtonClicked() { buttonClicked(1); }
    void optimizeGammaSliderChanged() { sliderChanged(1); }
    void optimizeContrastButtonClicked() { buttonClicked(2); }
    void optimizeContrastSliderChanged() { sliderChanged(2); }
    void optimizeColorButtonClicked() { buttonClicked(3); }
    void optimizeColorSliderChanged() { sliderChanged(3); }
    void optimizeSharpenButtonClicked() { buttonClicked(4); }
    void optimizeSharpenSliderChanged() { sliderChanged(4); }

  private:
    void buttonClicked(int i);
    void sliderChanged(int i);
    void store(int i);

    SOptimizer m_Optimizers[ENTRIES];
    QPushButton* m_pAllActiveButton = nullptr;
    QPushButton* m_pAllInActiveButton = nullptr;
};
