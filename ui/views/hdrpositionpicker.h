#pragma once
// The small editor of an operator parameter that is not a slider: one, two or three positions, a six-point
// curve, a colour or the 32 masks of an operator, held as 128 (x, y) pairs (256 floats) over a picture
// drawn by the calculation core. The owner reads the floats with GetValues after valueUpdated().

#include "globalstate.h"

#include <QLabel>
#include <QWidget>

class CPostProcessing;
class QComboBox;
class QPushButton;
class QSpinBox;
class QStackedWidget;

typedef float f32;

/// The picker's picture; reports the mouse as fractions of its size.
class HDRPositionPickerLabel : public QLabel {
    Q_OBJECT
  public:
    explicit HDRPositionPickerLabel(QWidget* parent = nullptr);

  signals:
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void relative(const QMouseEvent* event, f32& fx, f32& fy) const;
};

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver {
    Q_OBJECT
  public:
    enum EMode {
        eModePosition = 0,
        eModeLine = 1,
        eModeTriangle = 2,
        eModeCurve = 3,
        eModeColor = 4,
        eModeMasks = 5
    };
    enum ESplineMode { eSplineGradation = 0, eSplineEffect = 1 };
    static constexpr unsigned uiPAIRS = 128;
    static constexpr unsigned uiVALUES = 2 * uiPAIRS;
    static constexpr unsigned uiPRESETS = 10;
    /// [family][preset][pair][x or y]; preset k is combo entry k + 1.
    static const float s_ppppfSplineDefaults[2][uiPRESETS][uiPAIRS][2];

    HDRPositionPicker(EMode mode, const QString& title, QWidget* parent);

    /// The preset whose operator the picker edits (not owned, not read by the picker).
    void SetPostProcessing(CPostProcessing* pp) { m_pPostProcessing = pp; }
    CPostProcessing* GetPostProcessing() const { return m_pPostProcessing; }
    /// Indicator of a one-position picture: 0 cross-hair, 1 light source, 2 over the fractal, 3 line.
    void SetPositionType(unsigned type) { m_uiPositionType = type; }
    /// Default pair i := (x, y).
    void SetDefaultValue(float x, float y, unsigned i);
    /// Colour mode: default disc position and colour from 0..255 channels.
    void SetDefaultValue(int r, int g, int b);
    /// Colour mode: as above with 0..1 channels (each truncated to 0..255).
    void SetDefaultValue(float r, float g, float b);
    void GetDefaultValues(float* out) const;
    /// The 256 current floats: the operator parameter.
    void GetValues(float* out) const;
    /// Stores pair i without constraints and shows it in the spin boxes; no redraw, no signal.
    void SetPos(float x, float y, unsigned i);
    /// Colour mode: disc position, colour floats and spin boxes from 0..255 channels; no redraw, no signal.
    void SetColor(int r, int g, int b);
    void SetColor(float r, float g, float b);
    /// Mask g into pairs 4g .. 4g+3; pairs beyond the array are skipped.
    void SetGeometry(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                     unsigned g);
    void GetGeometry(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2, float* x3, float* y3,
                     unsigned g) const;
    /// Curve mode: chooses the preset family and entry (loading a changed entry); every mode then makes
    /// the current values the defaults.
    void SetSplineMode(ESplineMode family, unsigned entry);
    void ResetToDefaultValues();
    /// Curve mode: the combo shows the preset the points match within 0.05, else custom; nothing loads.
    void RefreshComboBox();
    void UpdateDisplay();
    /// Spin-box ranges and picture height from the current series (nothing without one).
    void UpdateExposureSeries();
    void ForceValueUpdate() { emit valueUpdated(); }

    EMode GetMode() const { return m_eMode; }
    int GetActivePoint() const { return m_iActivePoint; }

    // IGlobalStateReceiver
    void eventActivate() override;
    void eventDeactivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLabel* m_pTitleLabel = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QPushButton* m_pPipetteButton = nullptr;
    QLabel* m_apValueLabels[3] = {};
    QSpinBox* m_apSpinBoxes[3] = {};
    QComboBox* m_pGradationCombo = nullptr;
    QComboBox* m_pEffectCombo = nullptr;
    HDRPositionPickerLabel* m_pPictureLabel = nullptr;
    QWidget* m_pSpinPage = nullptr;

  signals:
    void valueUpdated();

  public slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);
    void pipetteButtonClicked();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void setPos(float x, float y, unsigned i);
    void setColor(int r, int g, int b);
    void ClampMinDist(float& x, float& y, unsigned i) const;
    static void PosToColor(float x, float y, int& r, int& g, int& b);
    static void ColorToPos(int r, int g, int b, float& x, float& y);
    static void SetSpinBoxValue(QSpinBox* box, int value);
    static void storeColour(float (*pairs)[2], int r, int g, int b);
    void showColour(int r, int g, int b);
    /// Pairs the hit test and the reset look at in the current mode.
    unsigned UsedPairs() const;
    QComboBox* familyCombo(ESplineMode family) const;

    EMode m_eMode = EMode(-1);
    float m_afValues[uiPAIRS][2] = {};
    float m_afDefaults[uiPAIRS][2] = {};
    ESplineMode m_eSplineMode = eSplineGradation;
    unsigned m_uiPresetIndex = 1;
    unsigned m_uiPositionType = 0;
    int m_iActivePoint = -1;
    CPostProcessing* m_pPostProcessing = nullptr;
    bool m_bPressFlag = false;
    bool m_bPipetteFlag = false;
    bool m_bDisplayStale = false; // the picture waits for the picker to be shown
};
