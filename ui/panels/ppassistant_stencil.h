#pragma once
// The sensor-dust group "Kratzer/Sensorverunreinigungen". In the first program: switches and two sliders
// that only show or hide each other and request a recalculation; nothing reads them, so they never
// change the image. In the later program: a button that opens the stencil painter on the current result
// and a switch that applies its repairs; the main window does both, so the panel only asks for them.

#include "ppassistant.h"

class HDRSlider;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

class HDRPPStencilAssistant : public HDRPPAssistant {
    Q_OBJECT
  public:
    HDRPPStencilAssistant(Values& values, PresetSource preset, QWidget* parent);

    /// "Korrektur aktivieren" (first program) or "Korrekturfenster Öffnen" (later program).
    QPushButton* OpenButton() const { return m_pStencilOpenButton; }
    /// The later program's switch of the repairs (null in the first program).
    QPushButton* ActiveButton() const { return m_pStencilActiveButton; }
    QPushButton* VariationButton() const { return m_pStencilVariationButton; }
    QPushButton* ShowButton() const { return m_pStencilShowButton; }
    HDRSlider* QualitySlider() const { return m_pStencilQualitySlider; }
    HDRSlider* VariationSlider() const { return m_pStencilVariationSlider; }

    /// Later program: shows whether the repairs are applied, without asking for anything.
    void SetStencilActive(bool active);
    /// Later program: the painter can be opened only while there is a result to repair.
    void SetPainterAvailable(bool available);

  signals:
    /// Later program: the user asks for the stencil painter on the current result.
    void stencilPainterRequested();
    /// Later program: the user switches the painter's repairs on or off.
    void stencilActiveChanged(bool active);

  public slots:
    void stencilOpenButtonClicked();
    void stencilActiveButtonClicked();
    void stencilVariationButtonClicked();
    void stencilShowButtonClicked();
    void stencilVariationSliderChanged();
    void stencilQualitySliderChanged();

  private:
    void buildSwitches(QVBoxLayout* layout, QHBoxLayout* row);
    void buildPainterButtons(QHBoxLayout* row);

    QPushButton* m_pStencilOpenButton = nullptr;
    QPushButton* m_pStencilActiveButton = nullptr;
    QPushButton* m_pStencilVariationButton = nullptr;
    QPushButton* m_pStencilShowButton = nullptr;
    HDRSlider* m_pStencilQualitySlider = nullptr;
    HDRSlider* m_pStencilVariationSlider = nullptr;
};
