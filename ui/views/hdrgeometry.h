#pragma once
// One geometric mask of an operator (a soft area between a diamond and a rectangle, additive or
// subtractive) as the mask painter edits it: its record of eight floats in the position picker, its
// pixel mapping onto the painter's picture, its hit tests, drawing and the mouse gestures with the eight
// size handles.

#include "hlp.h"

#include <QObject>
#include <QPoint>
#include <QRect>

class CGeometry;
class CGeometryLabel;
class HDRPositionPicker;
class QMouseEvent;
class QPainter;

/// A mask record: kind 0 unused, 1 additive, 2 subtractive, then seven values in [0, 1].
struct SGeometryData {
    SGeometryData() { Reset(); }
    void Reset();

    int m_iKind;
    _hlp::SRangedValueRel m_SizeX;     // half-size, fraction of the image width
    _hlp::SRangedValueRel m_SizeY;     // half-size, fraction of the image height
    _hlp::SRangedValueRel m_Sharpness; // "Weich" 0 .. "Scharf" 1
    _hlp::SRangedValueRel m_Exponent;  // "Raute" 0 .. "Rechteck" 1
    _hlp::SRangedValueRel m_Intensity; // "Gering" 0 .. "Hoch" 1
    _hlp::SRangedValueRel m_CenterX;
    _hlp::SRangedValueRel m_CenterY;
};

/// One of the eight handles around a selected mask.
class CSizeHandle {
  public:
    enum EDirection { eLeft = 1, eTop = 2, eRight = 4, eBottom = 8 };
    CSizeHandle(CGeometry* geometry, unsigned directions)
        : m_pGeometry(geometry), m_uiDirections(directions) {}
    void Reset();
    /// Places the handle on the mask's rectangle; hidden on an axis of 20 px or less.
    void Update();
    bool IsHitting(const QPoint& p) const;
    bool IsVisible() const { return m_bVisible; }
    bool IsHot() const { return m_bHot; }
    bool IsActive() const { return m_bVisible && m_bPressed; }
    QPoint GetPos() const { return m_Pos; }
    unsigned GetDirections() const { return m_uiDirections; }
    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void Draw(QPainter& painter) const;

  private:
    void DrawCorner(QPainter& painter, int sx, int sy) const;
    void DrawSide(QPainter& painter, bool horizontal) const;

    CGeometry* m_pGeometry;
    unsigned m_uiDirections;
    bool m_bVisible = false;
    bool m_bHot = false;
    bool m_bPressed = false;
    QPoint m_Pos;
    QPoint m_PressOffset;
};

/// The eight handles of one mask: four corners, then the four sides.
class CSizeControl {
  public:
    explicit CSizeControl(CGeometry* geometry);
    ~CSizeControl();
    CSizeControl(const CSizeControl&) = delete;
    CSizeControl& operator=(const CSizeControl&) = delete;
    void Reset();
    void Update();
    bool IsActive() const;
    void Draw(QPainter& painter) const;
    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    const CSizeHandle& Handle(int i) const { return *m_apHandles[i]; }

  private:
    CSizeHandle* m_apHandles[8];
};

class CGeometry : public QObject {
    Q_OBJECT
  public:
    enum EState { eIdle = 0, eHovered = 1, eSelected = 2, eMoving = 3, eResizing = 4 };
    static constexpr float fCENTER_HIT = 12.f;
    static constexpr int iSAFE_MARGIN = 8;

    CGeometry(unsigned index, CGeometryLabel* label);
    ~CGeometry() override;

    void Reset();
    bool IsInUse() const { return m_Data.m_iKind != 0; }
    bool IsSelected() const { return m_iState >= eSelected; }
    int GetState() const { return m_iState; }
    unsigned GetIndex() const { return m_uiIndex; }

    void SetDefaults(bool positive);
    void SetDefaultPosition();
    void CopyData(const CGeometry& other);
    void SetData(const SGeometryData& data);
    const SGeometryData& GetData() const { return m_Data; }
    /// Loads the record from the picker's pairs 4 index .. 4 index + 3 (after a reset).
    void SetData(const HDRPositionPicker* picker);
    /// Stores the record into the picker.
    void GetData(HDRPositionPicker* picker) const;
    /// Stores the record into a 256-float preview array when the painter shows this mask.
    void GetData(float* values) const;

    _hlp::SRangedRect<int> GetImageFrame() const;
    _hlp::SRangedRect<int> GetFrame() const;
    QPoint GetCenter() const;
    QPoint GetRadius() const;
    /// The bounding rectangle in label pixels, cut at the image's edges.
    _hlp::SRangedRect<int> GetDimension() const;
    /// The dimension rectangle grown by 8 px inside the label frame; zero when either is empty.
    _hlp::SRangedRect<int> GetSafeBoundery() const;
    void SetPos(const QPoint& p);
    void SetRadius(const QPoint& r);
    void Move(const QPoint& d);
    bool IsHittingCenter(const QPoint& p) const;
    bool IsHitting(const QPoint& p) const;

    /// Without an argument only an idle mask is selected; true selects and announces, false idles.
    void Select();
    void Select(bool select);
    void Deselect();
    void Drag(bool drag, const QPoint& p = QPoint());
    void Resizing(bool resizing);

    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void UpdateSizeControl() { m_pSizeControl->Update(); }
    const CSizeControl& SizeControl() const { return *m_pSizeControl; }
    void OnPaint(QPainter& painter) const;

  signals:
    void SigUpdateGeometry();
    void SigSelectionChanged();

  private:
    QColor GetColor() const;
    QColor GetLineColor() const;
    void DrawBoundery(QPainter& painter) const;
    void DrawDimension(QPainter& painter) const;
    void DrawCenter(QPainter& painter) const;
    void handleMove(const QPoint& p, Qt::MouseButtons buttons);

    unsigned m_uiIndex;
    CGeometryLabel* m_pLabel;
    int m_iState = eIdle;
    QPoint m_DragOffset;
    CSizeControl* m_pSizeControl;
    SGeometryData m_Data;
};
