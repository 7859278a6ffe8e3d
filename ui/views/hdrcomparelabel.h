#pragma once
// The compare dock's two overlays: the divider line over the compare picture (vertical, horizontal or
// along either diagonal, dragged with the mouse) and the two luminance thresholds on the luminance bar.

#include "gui.h"
#include "hlp.h"

#include <QLineF>

class QMouseEvent;

/// The movable line that splits the compare picture.
class CCompareDivider {
  public:
    enum EOrientation { eNone = 0, eVertical = 1, eHorizontal = 2, eDiagonal1 = 3, eDiagonal2 = 4 };

    CCompareDivider() { Reset(); }
    void Reset();
    /// Sets the orientation and puts the divider back to the middle of its rail.
    void SetOrientation(EOrientation orientation);
    EOrientation GetOrientation() const { return m_eOrientation; }
    /// The picture's pixel rectangle; a side of 9 px or less leaves the frame empty.
    void SetImageFrame(const _hlp::SRangedRect<int>& frame);
    const _hlp::SRangedRect<int>& GetImageFrame() const { return m_ImageFrame; }
    bool IsAvailable() const { return !m_ImageFrame.IsEmpty(); }
    float GetPosition() const { return m_Position; }
    bool IsHot() const { return m_bHot; }
    bool IsDragging() const { return m_bDragging; }

    float GetDividerRailLen() const;
    QLineF GetDividerBase() const;
    /// The divider line in label pixels, clipped to the frame.
    QLine GetDividerPoints() const;
    /// Both ends relative to the frame (0..1).
    void GetDividerPointsRel(_hlp::SRangedPointRel& p1, _hlp::SRangedPointRel& p2) const;
    QPoint GetDividerCenterPos() const;
    QLine ClipToRect(const QLine& line, const _hlp::SRangedRect<int>& frame) const;
    /// Signed distance of a point from the divider line (negative to the right of a top-down line).
    float GetDistance(const QPoint& p) const;
    bool IsHittingFrame(const QPoint& p) const;
    bool IsHittingDivider(const QPoint& p) const;
    bool Activate(const QPoint& p);

    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnLeaveEvent();
    void OnMouseMove(const QPoint& p, bool hover);
    void OnPaint(QPainter& painter) const;
    void DrawDivider(QPainter& painter) const;

  private:
    bool m_bHot = false;
    bool m_bDragging = false;
    EOrientation m_eOrientation = eNone;
    QPoint m_GrabOffset;
    _hlp::SRangedValueRel m_Position;
    _hlp::SRangedRect<int> m_ImageFrame;
};

/// A label whose overlay takes the mouse while the label holds a picture; every event it takes is followed
/// by SigUpdate, on which the dock renders again.
class COverlayLabel : public _gui::CBaseLabel {
    Q_OBJECT
  public:
    explicit COverlayLabel(QWidget* parent = nullptr) : _gui::CBaseLabel(parent) {}

  protected:
    virtual void overlayPress(QMouseEvent* event) = 0;
    virtual void overlayRelease(QMouseEvent* event) = 0;
    virtual void overlayMove(QMouseEvent* event) = 0;
    virtual void overlayLeave() = 0;
    bool hasPicture() const { return !pixmap().isNull(); }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

/// The compare picture with the divider over it.
class CCompareLabel : public COverlayLabel {
    Q_OBJECT
  public:
    explicit CCompareLabel(QWidget* parent = nullptr);
    ~CCompareLabel() override;

    void SetOrientation(CCompareDivider::EOrientation o) { m_pDivider->SetOrientation(o); }
    void Reset() { m_pDivider->Reset(); }
    bool IsCompareAvailable() const { return m_pDivider->IsAvailable(); }
    void GetDividerPointsRel(_hlp::SRangedPointRel& p1, _hlp::SRangedPointRel& p2) const {
        m_pDivider->GetDividerPointsRel(p1, p2);
    }
    CCompareDivider* Divider() const { return m_pDivider; }

    _hlp::CGrowingBuffer<unsigned int> m_Buffer;

  protected:
    void overlayPress(QMouseEvent* event) override { m_pDivider->OnMousePressEvent(event); }
    void overlayRelease(QMouseEvent* event) override { m_pDivider->OnMouseReleaseEvent(event); }
    void overlayMove(QMouseEvent* event) override { m_pDivider->OnMouseMoveEvent(event); }
    void overlayLeave() override { m_pDivider->OnLeaveEvent(); }
    void paintEvent(QPaintEvent* event) override;

  private:
    CCompareDivider* m_pDivider;
};

class CLuminanceLabel;

/// One threshold handle of the luminance bar.
class CLuminanceHandle {
  public:
    explicit CLuminanceHandle(CLuminanceLabel* label) : m_pLabel(label) {}
    void Reset();
    float GetPosRel() const { return m_PosRel; }
    void SetPosRel(float v) { m_PosRel = v; }
    int GetOffsetX() const { return m_iOffsetX; }
    bool IsActive() const { return m_bActive; }
    bool IsHot() const { return m_bHot; }
    int GetX() const;
    bool IsHitting(int x) const { return std::abs(x - GetX()) < 9; }
    void OnMouseMove(int x, bool hover);
    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnLeaveEvent();
    void OnPaint(QPainter& painter) const;
    void DrawGrip(QPainter& painter, const QPoint& p) const;

  private:
    CLuminanceLabel* m_pLabel;
    _hlp::SRangedValueRel m_PosRel;
    bool m_bHot = false;
    bool m_bActive = false;
    int m_iOffsetX = 0;
};

/// The grey bar with the lower and upper luminance thresholds.
class CLuminanceLabel : public COverlayLabel {
    Q_OBJECT
  public:
    static const float pfHANDLE_DEFAULT_POS[2];
    static constexpr float fHANDLE_MIN_DIST_REL = 0.05f;

    explicit CLuminanceLabel(QWidget* parent = nullptr);
    ~CLuminanceLabel() override;

    void Reset();
    float GetPosRel(unsigned index) const;
    /// The gradient's rectangle in label pixels (inclusive corners).
    QRect GetGradientRect() const;
    int GetPos(float v) const;
    float GetXPosRel(int x) const;
    int GetActiveHandle() const;
    QColor AdjustColor(const QColor& c) const;
    const CLuminanceHandle& Handle(int i) const { return *m_apHandles[i]; }

    _hlp::CGrowingBuffer<unsigned int> m_Buffer;

  protected:
    void overlayPress(QMouseEvent* event) override;
    void overlayRelease(QMouseEvent* event) override;
    void overlayMove(QMouseEvent* event) override;
    void overlayLeave() override;
    void paintEvent(QPaintEvent* event) override;

  private:
    CLuminanceHandle* m_apHandles[2];
};

/// The dimmed (0), theme (1) or brightened (2) line colour of the overlays.
QColor CompareLineColor(int shade);
