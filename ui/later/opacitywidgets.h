#pragma once
// Controls that paint themselves with a partial opacity, so a tool window can fade controls that have no
// effect at the moment while keeping them in place and readable.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

class QStyleOptionSlider;

namespace _gui {

/// A Qt control with an opacity its owner writes directly before repainting it.
template <typename T>
class COpacityBase : public T {
  public:
    using T::T;
    ~COpacityBase() override = default;
    float m_fOpacity = 1.0f;
};

class COpacityLabel : public COpacityBase<QLabel> {
  public:
    COpacityLabel(const QString& text, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A horizontal slider 0..100 whose click beside the handle jumps there and whose double click on the
/// handle resets it.
class COpacitySlider : public COpacityBase<QSlider> {
  public:
    explicit COpacitySlider(QWidget* parent);
    int m_iResetValue = 50;
    /// Whether the point lies on the handle.
    bool IsOnHandle(const QPoint& pos) const;

  protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void updateHover(const QPoint& pos);
    QStyleOptionSlider option() const;
    bool m_bDoubleClickReset = false;
    bool m_bJumped = false;
    int m_iHover = 0;
};

class COpacityPushButton : public COpacityBase<QPushButton> {
  public:
    explicit COpacityPushButton(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class COpacityGroupBox : public COpacityBase<QGroupBox> {
  public:
    explicit COpacityGroupBox(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A slider with three captions above it, all drawn with one opacity.
class HDROpacitySlider : public QWidget {
    Q_OBJECT
  public:
    HDROpacitySlider(QWidget* parent, const QString& centre, const QString& left, const QString& right);

    /// Sets v × 100 to the nearest integer, within 0..100.
    void SetValueF(float v);
    /// The value / 100 within 0..1.
    float GetValueF() const;
    /// The value a double click on the handle restores, v × 100 within 0..100.
    void SetResetToValueF(float v);
    void SetLiveUpdate(bool live) { m_bLiveUpdate = live; }
    /// Gradient stops for the groove; texts of one character or less change nothing.
    void SetStyleSheet(const QString& stops);
    /// Gives slider and captions the opacity, repainting those whose opacity changed.
    void SetOpacity(float opacity);
    /// Enables the slider alone; the captions keep their state.
    void SetEnabled(bool enabled);
    COpacitySlider* Slider() const { return m_pSlider; }

  signals:
    void SigValueUpdated();
    void SigControlUpdated();
    void SigControlFinished();

  public slots:
    void SliderUpdated();

  private:
    bool m_bLiveUpdate = false;
    COpacitySlider* m_pSlider = nullptr;
    COpacityLabel* m_pCaptions[3] = {};
};

} // namespace _gui
