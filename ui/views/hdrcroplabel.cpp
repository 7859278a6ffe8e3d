/*
 * Turns mouse input on a picture into a crop rectangle and paints the picture, the caption preview
 * and the rectangle with its handles. The label passes its events to the selection, which offers
 * them to the handles; these only record hover, drag and grab offset, and the selection reads them
 * back to move its edges. The label then emits SigUpdate and leaves it to the receiver to supply a
 * new picture. After a reset no handle reacts until SetFrame() has given the selection a frame and
 * Update() has placed and enabled the handles.
 */
#include "hdrcroplabel.h"

#include "MP_state.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

using _hlp::MathClamp;
using _hlp::MathMax;
using _hlp::MathMin;
using _hlp::MathRound;

// --- handle -------------------------------------------------------------------------------------------

void CCropHandle::Reset() {
    // The alignment is left alone: it is the handle's fixed role, set once when the selection is
    // built.
    m_bEnabled = false;
    m_bHovered = false;
    m_bActive = false;
    m_Pos = QPoint();
    m_Offset = QPoint();
}

bool CCropHandle::IsHitting(const QPoint& p) const {
    if (!m_bEnabled)
        return false;
    // Squared distances are compared, so no root is needed, and the rim counts as a hit: an offset
    // of (5, 7) gives 74 <= 81 and hits, (7, 7) gives 98 and misses.
    const QPoint d = p - m_Pos;
    return d.x() * d.x() + d.y() * d.y() <= kHitRadius * kHitRadius;
}

// A held button freezes the hover state, so a pointer dragged across a handle does not light it
// up.
void CCropHandle::OnMouseMoveEvent(const QMouseEvent* event) {
    if (!m_bEnabled || m_bActive || event->buttons() != Qt::NoButton)
        return;
    const QPoint p = event->position().toPoint();
    // The centre handle's target is the whole rectangle, not a circle around its position. The
    // owner's test fails while the selection equals the frame, so an uncropped picture offers
    // nothing to move.
    m_bHovered = m_uiAlignment == MOVE ? m_pOwner->IsHitting(p) : IsHitting(p);
}

// A press counts only on a handle that an earlier move marked as hovered; the position is not
// tested again here.
void CCropHandle::OnMousePressEvent(const QMouseEvent* event) {
    if (!m_bEnabled || !m_bHovered || !_gui::IsActionButton(event->button()))
        return;
    // The selection subtracts this offset on later moves, so the handle does not jump to the
    // pointer: a handle at (100, 100) grabbed at (104, 98) stores (4, -2).
    m_Offset = event->position().toPoint() - m_Pos;
    m_bActive = true;
}

void CCropHandle::OnMouseReleaseEvent(const QMouseEvent* event) {
    if (!m_bEnabled || !_gui::IsActionButton(event->button()))
        return;
    // The active flag has to be cleared before the move handler runs, because that returns early
    // on an active handle. buttons() of a release event no longer holds the released button, so
    // the hover is found again unless another button is still down.
    m_bHovered = false;
    m_bActive = false;
    m_Offset = QPoint();
    // The hover state follows the point where the button came up.
    OnMouseMoveEvent(event);
}

void CCropHandle::OnLeaveEvent() {
    if (!m_bEnabled)
        return;
    // Ends a drag as well as the hover; edges that were already moved stay where they are.
    m_bHovered = false;
    m_bActive = false;
    m_Offset = QPoint();
}

void CCropHandle::OnPaint(QPainter& painter) const {
    if (!m_bEnabled || m_uiAlignment == MOVE)
        return;
    const _gui::CStorePainter saved(painter);
    painter.setPen(QPen(m_bHovered ? QColor(64, 64, 64) : QColor(32, 32, 32), 1, Qt::SolidLine));
    painter.setBrush(m_bHovered ? QColor(255, 255, 255) : QColor(160, 160, 160));
    // Label y grows downwards, so a sign of 1 sends an arm right or down and -1 sends it left or
    // up.
    switch (m_uiAlignment) {
    case LEFT | TOP: DrawCorner(painter, 1, 1); break;
    case TOP | RIGHT: DrawCorner(painter, -1, 1); break;
    case RIGHT | BOTTOM: DrawCorner(painter, -1, -1); break;
    case LEFT | BOTTOM: DrawCorner(painter, 1, -1); break;
    case TOP:
    case BOTTOM: DrawSide(painter, true); break;
    case LEFT:
    case RIGHT: DrawSide(painter, false); break;
    default: break;
    }
    saved.Restore(painter);
}

void CCropHandle::DrawCorner(QPainter& painter, int sx, int sy) const {
    static const QPoint shape[11] = {{-1, -3}, {7, -3}, {9, -1}, {9, 1},  {7, 3},  {3, 3},
                                     {3, 7},   {1, 9},  {-1, 9}, {-3, 7}, {-3, -1}};
    // The shape is mirrored around its own origin before m_Pos is added. For a top right corner at
    // (200, 50) the point (9, -1) becomes (-9, -1) and lands at (191, 49).
    QPoint points[11];
    for (int i = 0; i < 11; ++i)
        points[i] = m_Pos + QPoint(shape[i].x() * sx, shape[i].y() * sy);
    _gui::DrawPolygon(painter, points, 11);
}

void CCropHandle::DrawSide(QPainter& painter, bool horizontal) const {
    static const QPoint bar[8] = {{-9, -1}, {-7, -3}, {7, -3}, {9, -1}, {9, 1}, {7, 3}, {-7, 3}, {-9, 1}};
    QPoint points[8];
    // Swapping x and y turns the bar upright, (-9, -1) becoming (-1, -9), so one table serves both
    // directions.
    for (int i = 0; i < 8; ++i)
        points[i] = m_Pos + (horizontal ? bar[i] : QPoint(bar[i].y(), bar[i].x()));
    _gui::DrawPolygon(painter, points, 8);
}

// --- selection ----------------------------------------------------------------------------------------

namespace {
// Alignment of the handles in index order; a lower index wins when several are active.
const unsigned HANDLE_ALIGNMENT[CCropSelection::kHandles] = {CCropHandle::LEFT | CCropHandle::TOP,
                                                             CCropHandle::TOP | CCropHandle::RIGHT,
                                                             CCropHandle::RIGHT | CCropHandle::BOTTOM,
                                                             CCropHandle::LEFT | CCropHandle::BOTTOM,
                                                             CCropHandle::TOP,
                                                             CCropHandle::BOTTOM,
                                                             CCropHandle::LEFT,
                                                             CCropHandle::RIGHT,
                                                             CCropHandle::MOVE};
} // namespace

// The index ties a handle to its alignment here and to its place in Update(), so both tables must
// keep the same order.
CCropSelection::CCropSelection() {
    for (int i = 0; i < kHandles; ++i) {
        m_pHandles[i] = new CCropHandle(this);
        m_pHandles[i]->SetAlignment(HANDLE_ALIGNMENT[i]);
    }
    Reset();
}

// The handles are owned here and point back to this object, so a copied selection would delete
// them twice; the class forbids copying.
CCropSelection::~CCropSelection() {
    for (CCropHandle* h : m_pHandles)
        delete h;
}

void CCropSelection::Reset() {
    // Emptying the frame is what lets the next SetFrame() through.
    m_Frame = _hlp::SRangedRect<int>();
    m_Selection = _hlp::SRangedRect<int>();
    for (CCropHandle* h : m_pHandles)
        h->Reset();
}

void CCropSelection::SetFrame(const _hlp::SRangedRect<int>& frame) {
    // The label offers a frame with each new picture. Without this return each redraw would
    // replace the user's rectangle by the whole frame.
    if (!m_Frame.IsEmpty())
        return;
    m_Frame = frame;
    // The edges become the last pixels inside the area: a right edge of 206 turns into 205, so the
    // lines drawn on the frame stay within the image.
    m_Frame.SetRight(frame.Right() - 1);
    m_Frame.SetBottom(frame.Bottom() - 1);
    m_Frame.InheritRange();
    m_Selection = m_Frame;
}

void CCropSelection::Update() {
    if (m_Frame.IsEmpty())
        return;
    const int l = m_Selection.Left(), t = m_Selection.Top(), r = m_Selection.Right(),
              b = m_Selection.Bottom();
    const int cx = (l + r) / 2, cy = (t + b) / 2;
    const QPoint positions[kHandles] = {{l, t},  {r, t},  {r, b},  {l, b},  {cx, t},
                                        {cx, b}, {l, cy}, {r, cy}, {cx, cy}};
    // A side below the minimum disables the handles that would change it, because the move code
    // forces 40 pixels: with top 6 and bottom 36, dragging the bottom would put it at 46, outside
    // the frame. A selection 200 wide and 30 high thus keeps only the left, right and centre
    // handles.
    const bool lowSelection = m_Selection.Height() < kMinimumSize;
    const bool narrowSelection = m_Selection.Width() < kMinimumSize;
    for (int i = 0; i < kHandles; ++i) {
        CCropHandle* h = m_pHandles[i];
        h->SetPos(positions[i]);
        const unsigned a = h->GetAlignment();
        bool enabled = true;
        if ((a & (CCropHandle::TOP | CCropHandle::BOTTOM)) && lowSelection)
            enabled = false;
        if ((a & (CCropHandle::LEFT | CCropHandle::RIGHT)) && narrowSelection)
            enabled = false;
        h->SetEnable(enabled);
    }
}

// Dragging the edges back onto the frame counts as having no selection again.
bool CCropSelection::HasSelection() const { return !m_Frame.IsEmpty() && m_Selection != m_Frame; }

bool CCropSelection::IsHitting(const QPoint& p) const {
    return HasSelection() && m_Selection.Left() <= p.x() && p.x() <= m_Selection.Right() &&
           m_Selection.Top() <= p.y() && p.y() <= m_Selection.Bottom();
}

_hlp::SRangedRectRel CCropSelection::GetRel() const {
    const float w = float(m_Frame.Width()), h = float(m_Frame.Height());
    // The size test also keeps the divisions below from dividing by zero.
    if (!HasSelection() || w <= 0.f || h <= 0.f)
        return _hlp::SRangedRectRel(0.f, 0.f, 1.f, 1.f);
    // Both edges of an axis are measured from the frame's left or top. With the frame starting at
    // 6 and 200 wide, a selection from 56 to 156 gives 50 / 200 = 0.25 and 150 / 200 = 0.75.
    const auto rel = [](int edge, int origin, float extent) {
        return float(MathMax(edge - origin, 0)) / extent;
    };
    // the relative rectangle's setters keep every edge within [0, 1]
    return _hlp::SRangedRectRel(
        rel(m_Selection.Left(), m_Frame.Left(), w), rel(m_Selection.Top(), m_Frame.Top(), h),
        rel(m_Selection.Right(), m_Frame.Left(), w), rel(m_Selection.Bottom(), m_Frame.Top(), h));
}

int CCropSelection::GetActiveHandle() const {
    for (int i = 0; i < kHandles; ++i)
        if (m_pHandles[i]->IsActive())
            return i;
    return -1;
}

void CCropSelection::OnMousePressEvent(const QMouseEvent* event) {
    if (m_Frame.IsEmpty())
        return;
    // Several handles can become active at once: just inside a corner both the corner and the
    // centre handle are hovered. GetActiveHandle() then finds the corner first, so the drag
    // resizes instead of moving.
    for (CCropHandle* h : m_pHandles)
        h->OnMousePressEvent(event);
}

void CCropSelection::OnMouseReleaseEvent(const QMouseEvent* event) {
    if (m_Frame.IsEmpty())
        return;
    // The release goes to all handles, as more than one may be active and each must end its own
    // drag.
    for (CCropHandle* h : m_pHandles)
        h->OnMouseReleaseEvent(event);
}

void CCropSelection::OnMouseMoveEvent(const QMouseEvent* event) {
    if (m_Frame.IsEmpty())
        return;
    // Without a drag the event only refreshes the hover flags; the rectangle stays as it is.
    const int active = GetActiveHandle();
    if (active < 0) {
        for (CCropHandle* h : m_pHandles)
            h->OnMouseMoveEvent(event);
        return;
    }
    const CCropHandle& h = *m_pHandles[active];
    const QPoint p = event->position().toPoint();
    // Taking off the grab offset gives the new handle centre, which is held inside the frame even
    // when the pointer runs beyond it.
    const int y = MathClamp(p.y() - h.GetOffset().y(), m_Frame.Top(), m_Frame.Bottom());
    const int x = MathClamp(p.x() - h.GetOffset().x(), m_Frame.Left(), m_Frame.Right());
    const unsigned a = h.GetAlignment();
    // A corner carries two flags and so passes through two of these branches. The moving edge
    // stops 40 pixels before the opposite one and cannot cross it: with the right edge at 200 the
    // left one ends at 160.
    if (a & CCropHandle::LEFT)
        m_Selection.SetLeft(MathMin(x, m_Selection.Right() - kMinimumSize));
    if (a & CCropHandle::TOP)
        m_Selection.SetTop(MathMin(y, m_Selection.Bottom() - kMinimumSize));
    if (a & CCropHandle::RIGHT)
        m_Selection.SetRight(MathMax(x, m_Selection.Left() + kMinimumSize));
    if (a & CCropHandle::BOTTOM)
        m_Selection.SetBottom(MathMax(y, m_Selection.Top() + kMinimumSize));
    if (a & CCropHandle::MOVE) {
        const int w = m_Selection.Right() - m_Selection.Left();
        const int hgt = m_Selection.Bottom() - m_Selection.Top();
        // The shift is the new centre minus the centre from the last Update(). For a selection
        // from 50 to 151 that centre is 100; a new centre of 110 gives 60 to 161. Both use the
        // same rounded centre, so the odd width causes no drift.
        int left = m_Selection.Left() + x - h.GetPos().x();
        int top = m_Selection.Top() + y - h.GetPos().y();
        // against an edge of the frame the rectangle stops there and keeps its size
        left = MathMax(left, m_Frame.Left());
        top = MathMax(top, m_Frame.Top());
        // Only the centre was clamped above, so half the rectangle could still hang out. With the
        // frame's right edge at 206 and a width of 100, a left edge of 150 is pulled back to 106.
        if (left + w > m_Frame.Right())
            left = m_Frame.Right() - w;
        if (top + hgt > m_Frame.Bottom())
            top = m_Frame.Bottom() - hgt;
        m_Selection.Set(left, top, left + w, top + hgt);
    }
    // The handles follow the rectangle at once, so that a further move starts from where it is now.
    Update();
}

void CCropSelection::OnLeaveEvent() {
    for (CCropHandle* h : m_pHandles)
        h->OnLeaveEvent();
}

void CCropSelection::OnPaint(QPainter& painter) const {
    if (m_Frame.IsEmpty())
        return;
    const _gui::CStorePainter saved(painter);
    // QColor ignores the alpha of a plain QRgb, so the line is opaque.
    painter.setPen(QPen(QColor(QRgb(unsigned(MP_UI_GetLineColor(1)))), 1, Qt::DashDotLine));
    const int l = m_Selection.Left(), t = m_Selection.Top(), r = m_Selection.Right(),
              b = m_Selection.Bottom();
    painter.drawLine(l, t, r, t);
    painter.drawLine(r, t, r, b);
    painter.drawLine(r, b, l, b);
    painter.drawLine(l, b, l, t);
    // While a handle is dragged only the outline is drawn, which leaves the picture under the
    // pointer visible.
    if (!IsHandleActive())
        for (const CCropHandle* h : m_pHandles)
            h->OnPaint(painter);
    saved.Restore(painter);
}

// --- label --------------------------------------------------------------------------------------------

CCropLabel::CCropLabel(QWidget* parent) : _gui::CBaseLabel(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Without tracking Qt reports moves only while a button is held, so no handle would be hovered
    // and no press would take hold.
    setMouseTracking(true);
    Reset();
}

void CCropLabel::Reset() {
    // The pointer to the caption settings survives a reset.
    m_Selection.Reset();
    m_ImageFrame = _hlp::SRangedRect<int>();
}

void CCropLabel::Update() { m_Selection.Update(); }

void CCropLabel::SetImageFrameRel(const _hlp::SRangedRectRel& frame) {
    _hlp::SRangedRect<int> inner;
    inner.SetRange(_hlp::SRange<int>(kBorder, width() - kBorder),
                   _hlp::SRange<int>(kBorder, height() - kBorder));
    inner.Maximise();
    // The image frame follows each new picture, while the selection accepts a frame only when it
    // has none.
    m_ImageFrame = _hlp::CombineRects(inner, frame);
    m_Selection.SetFrame(m_ImageFrame);
}

bool CCropLabel::HasPicture() const {
    const QPixmap picture = pixmap();
    return _gui::IsPixmapValid(&picture);
}

void CCropLabel::mousePressEvent(QMouseEvent* event) {
    if (HasPicture() && IsMouseInRange(event)) {
        m_Selection.OnMousePressEvent(event);
        emit SigUpdate();
    }
    _gui::CBaseLabel::mousePressEvent(event);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (HasPicture()) {
        // Unlike press and move, the release skips the range test, so a drag ends wherever the
        // button comes up.
        m_Selection.OnMouseReleaseEvent(event);
        emit SigUpdate();
    }
    _gui::CBaseLabel::mouseReleaseEvent(event);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    // a double click inside the selection gives it up: the next picture makes it the whole image again
    if (HasPicture() && m_Selection.IsHitting(event->position().toPoint())) {
        // This also empties the frame, so the picture made in answer to SigUpdate can set a new
        // one.
        m_Selection.Reset();
        emit SigUpdate();
    }
    _gui::CBaseLabel::mouseDoubleClickEvent(event);
}

void CCropLabel::mouseMoveEvent(QMouseEvent* event) {
    if (HasPicture() && IsMouseInRange(event)) {
        m_Selection.OnMouseMoveEvent(event);
        emit SigUpdate();
    }
    _gui::CBaseLabel::mouseMoveEvent(event);
}

void CCropLabel::leaveEvent(QEvent* event) {
    if (HasPicture()) {
        m_Selection.OnLeaveEvent();
        emit SigUpdate();
    }
    _gui::CBaseLabel::leaveEvent(event);
}

void CCropLabel::paintEvent(QPaintEvent* event) {
    const QPixmap picture = pixmap();
    if (!_gui::IsPixmapValid(&picture)) {
        _gui::CBaseLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // Source mode copies the pixels with their alpha instead of blending them with the background.
    // It has to be switched back before the overlays are drawn.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The whole picture is scaled into the area inside the border: 1012 x 612 pixels are drawn as
    // 1000 x 600 at (6, 6).
    painter.drawPixmap(QRect(kBorder, kBorder, picture.width() - 2 * kBorder, picture.height() - 2 * kBorder),
                       picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The caption is laid out in the selected part, so the preview shows its size and place after
    // cropping.
    if (m_pCropData)
        DrawText(painter, _hlp::CombineRects(m_ImageFrame, GetSelectionRel()), *m_pCropData, true);
    m_Selection.OnPaint(painter);
}

void CCropLabel::DrawText(QPainter& painter, const _hlp::SRangedRect<int>& rect, const SCropData& data,
                          bool withBox) const {
    const int width = rect.Right() - rect.Left(), height = rect.Bottom() - rect.Top();
    // The caption size indexes DIVISOR below, so a value outside 0 to 2 must not get past here.
    if (width <= 0 || height <= 0 || data.iCaptionSize < 0 || data.iCaptionSize > 2)
        return;
    const QPaintDevice* device = painter.device();
    if (!device)
        return;
    static const float DIVISOR[3] = {40.f, 30.f, 20.f};
    // The font grows with the shorter side: a 600 x 400 rectangle gives 10, 13.3 or 20 points for
    // the sizes 0, 1 and 2.
    const float pt = MathMax(float(MathMin(width, height)) / DIVISOR[data.iCaptionSize], 0.01f);
    // A twentieth of the height stays free at the top and bottom; a height of 400 leaves a box of
    // 360.
    const int margin = MathMax(height / 20, 1);
    const QRect box(rect.Left(), rect.Top() + margin, MathMin(width, device->width()),
                    MathMin(height - 2 * margin, device->height()));
    // A picture lower than two margins leaves no room for a caption: drawing into a box of negative
    // height would place the text outside the picture.
    if (box.width() <= 0 || box.height() <= 0)
        return;

    const _gui::CStorePainter saved(painter);
    QFont font(_gui::CaptionFontFamily(data.strFontFamily));
    font.setItalic(false);
    font.setPointSizeF(double(pt));
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const int align = Qt::AlignHCenter | (data.bCaptionAtBottom ? Qt::AlignBottom : Qt::AlignTop);

    if (withBox && !data.strCaption.isEmpty() && data.bCaptionBackground) {
        // A point size depends on the device's resolution, so the text is measured for the device
        // it will be drawn on.
        const QFontMetrics metrics(font, const_cast<QPaintDevice*>(device));
        QRect back = metrics.boundingRect(box, align, data.strCaption);
        // The padding scales with the font and is cut off at the rectangle's edges: at 20 points
        // it is 7 pixels left, 5 right, 4 above and 3 below.
        back.setLeft(MathMax(back.left() - MathRound(0.35f * pt), rect.Left()));
        back.setRight(MathMin(back.right() + MathRound(0.25f * pt), rect.Right()));
        back.setTop(MathMax(back.top() - MathRound(0.2f * pt), rect.Top()));
        back.setBottom(MathMin(back.bottom() + MathRound(0.15f * pt), rect.Bottom()));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(64, 64, 64, 128));
        painter.drawRect(back);
    }
    painter.setPen(QColor(255, 255, 255, 255));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawText(box, align, data.strCaption);
    saved.Restore(painter);
}
