#pragma once
// The image-mood group "Bildstimmungs-Assistent" of the later form: seven sliders, each between two
// opposite moods, a list of mood presets, and buttons that nudge, randomise, weaken, strengthen or reset
// the mood. The seven values live in the panel's assistant values (saved with a project); every preset
// calculation runs them as a film-like chain after the stack.

#include "ppassistant.h"

class HDRSlider;
class QComboBox;
class QPushButton;

class HDRPPEmotionAssistant : public HDRPPAssistant {
    Q_OBJECT
  public:
    HDRPPEmotionAssistant(Values& values, PresetSource preset, QWidget* parent);
    void ShowValues() override;

    enum { SLIDERS = 7, PRESETS = 22 };
    /// The slider values of a preset row (1..21); null for "Benutzer" and any index outside the table.
    static const float* PresetValues(int index);
    /// The groove of a mood slider at `value`: grey with a lighter band from the centre to the value.
    static QString CalcOptimizeSliderStylesheet(float value);

    QComboBox* ComboBox() const { return m_pEmotionComboBox; }
    QPushButton* ResetButton() const { return m_pEmotionResetButton; }
    HDRSlider* Slider(int i) const { return m_pEmotionSliders[i]; }
    QPushButton* LeftButton(int i) const { return m_pEmotionLeftButtons[i]; }
    QPushButton* RightButton(int i) const { return m_pEmotionRightButtons[i]; }
    QPushButton* DecreaseButton() const { return m_pDecreaseEmotionButton; }
    QPushButton* RandomButton() const { return m_pRandomEmotionButton; }
    QPushButton* IncreaseButton() const { return m_pIncreaseEmotionButton; }

  public slots:
    void emotionComboBoxIndexChanged(int index);
    void emotionResetButtonClicked();
    void emotionLRButtonClicked();
    void emotionSliderChanged();
    void randomEmotionButtonClicked();
    void decreaseEmotionButtonClicked() { ScaleEmotion(0.75f); }
    void increaseEmotionButtonClicked() { ScaleEmotion(1.25f); }

  public:
    /// Sets the seven sliders from the preset table; nothing happens when they already hold the row.
    void ApplyEmotionPreset(int index);
    /// Scales every slider's distance from 0.5; the farthest lands on 0 or 1 at most.
    void ScaleEmotion(float factor);
    /// Enables "<<" unless the mood is (nearly) neutral, ">>" unless a slider is at an end.
    void UpdateEmotionButtons();
    void UpdateEmotionSliderStylesheets();

  private:
    void readValues(float* values) const;
    /// Sets the sliders without their signals.
    void setValues(const float* values);
    /// The common ending of a mood change: looks, buttons, values, preset, one recalculation.
    void finishChange();

    QComboBox* m_pEmotionComboBox = nullptr;
    QPushButton* m_pEmotionResetButton = nullptr;
    HDRSlider* m_pEmotionSliders[SLIDERS] = {};
    QPushButton* m_pEmotionLeftButtons[SLIDERS] = {};
    QPushButton* m_pEmotionRightButtons[SLIDERS] = {};
    QPushButton* m_pDecreaseEmotionButton = nullptr;
    QPushButton* m_pRandomEmotionButton = nullptr;
    QPushButton* m_pIncreaseEmotionButton = nullptr;
};
