#pragma once
// The structure assistant "Struktur-Assistent": a scene-structure type (none or one of ten) with up to
// four weights of its classes of structure and one smoothing amount. Each type remembers its weights.
// Every change is handed to all presets as structure data; no calculation reads it, so the image stays.

#include "ppassistant.h"

class HDRSlider;
class QPushButton;

class HDRPPStructureAssistant : public HDRPPAssistant {
    Q_OBJECT
  public:
    HDRPPStructureAssistant(Values& values, PresetSource preset, QWidget* parent);
    void ShowValues() override;

    enum { TYPES = 11, WEIGHTS = 4 };
    /// The highest checked type, 0 when none is checked.
    int getStructureType() const;
    /// Shows a type's buttons, sliders, names, grooves and colours; values stay, nothing is handed on.
    void setStructureType(int type);
    /// Sets smoothing and the four weights silently; nothing else.
    void setStructureSliderValues(float smooth, float w1, float w2, float w3, float w4);

    QPushButton* TypButton(int type) const { return m_pStructureTypButtons[type]; }
    QPushButton* ShowDetectionButton() const { return m_pStructureShowDetectionButton; }
    QPushButton* ToZeroButton() const { return m_pStructureTypToZeroButton; }
    QPushButton* ToFullButton() const { return m_pStructureTypToFullButton; }
    HDRSlider* SmoothSlider() const { return m_pStructureSmoothSlider; }
    /// The two lines that frame the weight sliders.
    QWidget* Separator(int i) const { return i == 0 ? m_pStructureSeparator1 : m_pStructureSeparator2; }
    HDRSlider* WeightSlider(int i) const { return m_pStructureSliders[i]; }
    int Color(int i) const { return m_iStructureColors[i]; }

  public slots:
    void structureTypToZeroButtonClicked();
    void structureTypToFullButtonClicked();
    void structureTypButtonClicked();
    void structureSliderChanged();

  private:
    void rememberWeights(int type);
    void setWeights(const float* weights);
    /// Hands the structure data of `type` to every preset and recalculates; `previews` restarts the
    /// thumbnails.
    void handOver(int type, bool previews);

    QPushButton* m_pStructureTypButtons[TYPES] = {};
    QPushButton* m_pStructureShowDetectionButton = nullptr;
    QPushButton* m_pStructureTypToZeroButton = nullptr;
    QPushButton* m_pStructureTypToFullButton = nullptr;
    QWidget* m_pStructureSeparator1 = nullptr;
    QWidget* m_pStructureSeparator2 = nullptr;
    HDRSlider* m_pStructureSmoothSlider = nullptr;
    HDRSlider* m_pStructureSliders[WEIGHTS] = {};
    int m_iStructureColors[WEIGHTS] = {0xffffff, 0xffffff, 0xffffff, 0xffffff};
};
