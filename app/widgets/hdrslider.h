#pragma once
// The program's slider: a row of texts (left label, name, number field, unit, right label) above a thin
// slider. It keeps one integer value rounded to a value step, converts to and from relative positions,
// and reports user changes through valueUpdated, controlUpdated and controlFinished.

#include <QAbstractSlider>
#include <QSlider>
#include <QSpinBox>
#include <QString>

#include <climits>

class QHBoxLayout;
class QLabel;
class QSpacerItem;

/// The inner slider: throttles key repeats and lets a click beside the handle jump there.
class _QSlider : public QSlider {
  public:
    explicit _QSlider(Qt::Orientation orientation, QWidget* parent = nullptr)
        : QSlider(orientation, parent) {}

    double m_dKeyInterval = 100.0;
    double m_dLastKeyTime = 0.0;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

/// The later form's value box: the wheel changes it only while it has the keyboard focus; otherwise the
/// wheel goes on to the panel, which scrolls instead of changing a value by accident.
class _QSpinBox : public QSpinBox {
  public:
    explicit _QSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) {}

  protected:
    void wheelEvent(QWheelEvent* event) override;
};

/// A slider end's word from a catalogue of the given context, in the form that agrees with the slider's name
/// where the language inflects it ("Intensité : faible … élevée") or pairs it with the other end ("débil …
/// fuerte"): the catalogue lists such forms under the name as their disambiguation; every other end takes
/// the word's one translation.
QString SliderEndText(const char* context, const QString& end, const QString& name);
/// A slider's end word as SliderEndText gives it, unless the catalogue lists a form under the whole slider
/// ("Schärfe: scharf … weich"): a slider whose stored name says the opposite of what it raises is named anew
/// there, its name (SliderNameText) and both ends together, while preset files keep the name they store.
QString SliderEndText(const char* context, const QString& end, const QString& name, const QString& low,
                      const QString& high);
/// A slider's name from a catalogue of the given context: its form under the whole slider where the catalogue
/// lists one, else its one translation.
QString SliderNameText(const char* context, const QString& name, const QString& low, const QString& high);
/// A slider end listed for the translation tools under its slider's name, as QT_TRANSLATE_NOOP3 gives it.
struct SSliderEndText {
    const char* end;
    const char* name;
};

class HDRSlider : public QAbstractSlider {
    Q_OBJECT
  public:
    HDRSlider(QWidget* parent, const QString& left, const QString& right);
    HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right, bool centered);
    HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right,
              const QString& unit, int minimum, int maximum, int step, unsigned int valueStep,
              bool liveUpdate, QString gradient, bool centered);
    /// Later form only: a slider on the given range without name and unit.
    HDRSlider(QWidget* parent, const QString& left, const QString& right, int minimum, int maximum);

    /// Sets the value rounded to the value step, without any signal.
    void SetValueInt(int value);
    int GetValueInt() const { return value(); }
    /// Value from a relative position: minimum + trunc((n + 1) * x).
    void SetValueF(float x);
    float GetValueF() const;
    /// SetValueF, and the value set is not reported by the next release.
    void SetResetToValueF(float x);
    void SetCenterValueInt(int value);
    int GetCenterValueInt() const { return m_iCenterValue; }
    /// Centre from a relative position: minimum + trunc(n * x).
    void SetCenterValueF(float x);
    float GetCenterValueF() const;
    /// Sets the centre value; the next user change reports even an unchanged value.
    void SetToCenterValue();

    /// Later-form accessors that round to the nearest value instead of truncating.
    void SetValueRel(float x);
    float GetValueRel() const;
    void SetCenterValueRel(float x);

    void SetName(QString name);
    void SetValueWidth(int width);
    void SetMidAreaVisible(bool visible);
    void SetEnabled(bool enabled);
    void SetValueFontStyle();
    /// Gradient stops for the groove; texts of one character leave it unstyled.
    void SetStyleSheet(QString stops);

    /// Live update: a drag reports every value at once (the owner sets it directly).
    bool m_bLiveUpdate = false;
    /// Radius mode: the value is also the preview's brush radius (the owner sets it directly).
    bool m_bRadiusMode = false;

    /// Receiver of a radius slider's name (the preview shows it beside its brush); set by the preview.
    using RadiusTextReceiver = void (*)(const QString& name);
    static void SetRadiusTextReceiver(RadiusTextReceiver receiver);

    QSpinBox* SpinBox() const { return m_pSpinBox; }
    _QSlider* InnerSlider() const { return m_pSlider; }

  signals:
    void valueUpdated();
    void controlUpdated();
    void controlFinished();

  public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();

  private slots:
    void setValue(int value) { QAbstractSlider::setValue(value); }
    void setEnabled(bool enabled) { QWidget::setEnabled(enabled); }
    void updateSpinBoxValue(int value);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Construct(const QString& name, const QString& left, const QString& right, const QString& unit,
                   int minimum, int maximum, int step, unsigned int valueStep, QString gradient, bool midArea,
                   bool centered);
    void CreateMidArea(QHBoxLayout* row, const QString& name, const QString& unit);
    void CreateMidAreaCentered(QHBoxLayout* row, const QString& name, const QString& unit);
    void CreateSpinBox();
    void EmitValueUpdated();
    void UpdateRadiusRange();

    QSpinBox* m_pSpinBox = nullptr;
    _QSlider* m_pSlider = nullptr;
    double m_dPressTime = -1e9;
    int m_iCenterValue = 0;
    unsigned int m_uiValueStep = 1;
    bool m_bDoublePressReset = true;
    QLabel* m_pNameLabel = nullptr;
    /// The room the name keeps beside the value box while it has a name (0: as wide as the name).
    int m_iNameWidth = 0;
    QLabel* m_pUnitLabel = nullptr;
    QString m_Name;
    QString m_Unit;
    QSpacerItem* m_pSpacer1 = nullptr;
    QSpacerItem* m_pSpacer2 = nullptr;
    int m_iConstructedMinimum = 0;
    int m_iConstructedMaximum = 100;
    int m_iLastEmittedValue = INT_MAX;
};
