#pragma once
// The crop window's picture: the rendered result, the caption preview and the selection rectangle that
// the user shapes with nine handles (four corners, four side midpoints and a centre handle that moves the
// whole rectangle). Positions are label pixels; the window gets the selection relative to the image.

#include "cropdata.h"
#include "gui.h"
#include "hlp.h"

#include <QPoint>

class QMouseEvent;
class QPainter;
class CCropSelection;

/// One handle of the selection.
class CCropHandle {
  public:
    enum EAlignment : unsigned { LEFT = 1, TOP = 2, RIGHT = 4, BOTTOM = 8, MOVE = 16 };
    static constexpr int kHitRadius = 9;

    explicit CCropHandle(CCropSelection* owner) : m_pOwner(owner) {}
    /// Disabled, not hovered, not active, at (0, 0).
    void Reset();
    void SetEnable(bool enabled) { m_bEnabled = enabled; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetAlignment(unsigned alignment) { m_uiAlignment = alignment; }
    unsigned GetAlignment() const { return m_uiAlignment; }
    void SetPos(const QPoint& pos) { m_Pos = pos; }
    QPoint GetPos() const { return m_Pos; }
    QPoint GetOffset() const { return m_Offset; }
    bool IsHovered() const { return m_bHovered; }
    /// Enabled and being dragged.
    bool IsActive() const { return m_bEnabled && m_bActive; }
    /// Enabled and within the hit radius of the point.
    bool IsHitting(const QPoint& p) const;

    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnLeaveEvent();
    void OnPaint(QPainter& painter) const;
    /// The L-shaped corner, mirrored by sx and sy so that both arms point into the selection.
    void DrawCorner(QPainter& painter, int sx, int sy) const;
    /// The bar of a side handle, horizontal for the top and bottom sides.
    void DrawSide(QPainter& painter, bool horizontal) const;

  private:
    CCropSelection* m_pOwner;
    bool m_bEnabled = false;
    bool m_bHovered = false;
    bool m_bActive = false;
    QPoint m_Pos;
    QPoint m_Offset;
    unsigned m_uiAlignment = 0;
};

/// The selection rectangle inside the image frame, shaped by its handles.
class CCropSelection {
  public:
    static constexpr int kHandles = 9;
    static constexpr int kMinimumSize = 40;

    CCropSelection();
    ~CCropSelection();
    CCropSelection(const CCropSelection&) = delete;
    CCropSelection& operator=(const CCropSelection&) = delete;

    /// Empty frame and selection, handles reset.
    void Reset();
    /// Takes the area the selection may cover, once after each reset; the selection becomes all of it.
    void SetFrame(const _hlp::SRangedRect<int>& frame);
    /// Places the handles on the selection and enables those that have room to work.
    void Update();
    /// A frame is set and the selection differs from it.
    bool HasSelection() const;
    /// A selection exists and holds the point.
    bool IsHitting(const QPoint& p) const;
    /// The selection relative to the frame; (0, 0, 1, 1) without a selection.
    _hlp::SRangedRectRel GetRel() const;
    /// Index of the first active handle, or -1.
    int GetActiveHandle() const;
    bool IsHandleActive() const { return GetActiveHandle() >= 0; }

    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnLeaveEvent();
    void OnPaint(QPainter& painter) const;

    const _hlp::SRangedRect<int>& Frame() const { return m_Frame; }
    const _hlp::SRangedRect<int>& Selection() const { return m_Selection; }
    const CCropHandle& Handle(int i) const { return *m_pHandles[i]; }

  private:
    _hlp::SRangedRect<int> m_Frame;
    _hlp::SRangedRect<int> m_Selection;
    CCropHandle* m_pHandles[kHandles];
};

class CCropLabel : public _gui::CBaseLabel {
    Q_OBJECT
  public:
    /// Width of the border around the picture that leaves room for the handles.
    static constexpr int kBorder = 6;

    explicit CCropLabel(QWidget* parent = nullptr);

    /// Resets the selection and clears the image frame.
    void Reset();
    /// Updates the selection's handles.
    void Update();
    /// Where the image lies in the picture (relative to the area inside the border).
    void SetImageFrameRel(const _hlp::SRangedRectRel& frame);
    _hlp::SRangedRectRel GetSelectionRel() const { return m_Selection.GetRel(); }
    bool HasSelection() const { return m_Selection.HasSelection(); }
    /// The settings whose caption the picture previews (the window's; not owned).
    void SetCropData(const SCropData* data) { m_pCropData = data; }
    /// Draws the caption of data into rect, with the dark box behind it when withBox is set and the
    /// data asks for one. Nothing is drawn where the caption would not fit.
    void DrawText(QPainter& painter, const _hlp::SRangedRect<int>& rect, const SCropData& data,
                  bool withBox) const;
    bool IsMouseInRange(const QMouseEvent*) const { return true; }

    const CCropSelection& Selection() const { return m_Selection; }
    const _hlp::SRangedRect<int>& ImageFrame() const { return m_ImageFrame; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool HasPicture() const;

    CCropSelection m_Selection;
    _hlp::SRangedRect<int> m_ImageFrame;
    const SCropData* m_pCropData = nullptr;
};
