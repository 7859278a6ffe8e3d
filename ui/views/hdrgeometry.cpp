/*
 * Lets the user select, move and resize a mask over a picture with the mouse, and paints it.
 * Centre and half-extents are stored as fractions of the image frame; pixel positions are derived
 * from them on demand, and gestures convert pixels back. Mouse events enter at the mask, whose
 * state decides whether they reach the eight size handles or move the centre. A handle changes the
 * mask through SetRadius, but works from a position it stored itself, so the handles need an
 * Update after the geometry or the frame changes.
 */
#include "hdrgeometry.h"

#include "gui.h"
#include "hdrgeometrypainter.h"
#include "hdrpositionpicker.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace {

constexpr int kHandleHide = 20; // an axis this short (or shorter) shows no handles
// Above kHandleHide, so that shrinking a mask by a handle does not by itself bring the axis down
// to the length at which its handles vanish.
constexpr int kMinHalfSize = 22;
// Visible handles of one mask lie more than 20 px apart, over twice this reach, so a point can hit
// only one of them.
constexpr float kHandleHit = 9.f;

float length(const QPoint& p) { return std::hypot(float(p.x()), float(p.y())); }

} // namespace

// --- record ----------------------------------------------------------------------------------------------

void SGeometryData::Reset() {
    // Kind 0 is neither of the two mask kinds, 1 and 2; CGeometry::SetData stores every other kind
    // it reads as 0 too.
    m_iKind = 0;
    for (_hlp::SRangedValueRel* v :
         {&m_SizeX, &m_SizeY, &m_Sharpness, &m_Exponent, &m_Intensity, &m_CenterX, &m_CenterY})
        *v = 0.f;
}

// --- handles ---------------------------------------------------------------------------------------------

void CSizeHandle::Reset() {
    m_bVisible = m_bHot = m_bPressed = false;
    m_Pos = m_PressOffset = QPoint();
}

// Refreshes the stored position and visibility from the mask. Hit tests, presses and drawing use
// these stored values, so they lag behind a changed mask until this runs.
void CSizeHandle::Update() {
    m_bVisible = false;
    const _hlp::SRangedRect<int> f = m_pGeometry->GetImageFrame();
    const _hlp::SRangedRect<int> dim = m_pGeometry->GetDimension();
    if (dim.Right() < dim.Left() || dim.Bottom() < dim.Top() || f.Right() < f.Left() || f.Bottom() < f.Top())
        return;
    const QPoint c = m_pGeometry->GetCenter();
    // An axis without a direction bit takes the centre's coordinate: a left handle sits at the
    // left edge, level with the centre, a top left one at the corner.
    const int x = (m_uiDirections & eLeft) ? dim.Left() : (m_uiDirections & eRight) ? dim.Right() : c.x();
    const int y = (m_uiDirections & eTop) ? dim.Top() : (m_uiDirections & eBottom) ? dim.Bottom() : c.y();
    m_Pos = QPoint(x, y);
    // Only the axes the handle controls can hide it. With half-extents of 15 by 60 px the left and
    // right handles and all corners vanish, while top and bottom stay.
    const bool horizontal = m_uiDirections & (eLeft | eRight);
    const bool vertical = m_uiDirections & (eTop | eBottom);
    m_bVisible = !(horizontal && std::abs(x - c.x()) <= kHandleHide) &&
                 !(vertical && std::abs(y - c.y()) <= kHandleHide);
}

bool CSizeHandle::IsHitting(const QPoint& p) const { return length(p - m_Pos) <= kHandleHit; }

void CSizeHandle::OnMousePressEvent(const QMouseEvent* event) {
    // The hot flag comes from an earlier move without buttons, so a press counts only on a handle
    // the pointer was already seen over.
    if (!m_bVisible || !m_bHot || !_gui::IsActionButton(event->button()))
        return;
    // Remembers where in the handle it was grabbed, so that the edge does not jump to the pointer.
    // Handle at (100, 50), press at (103, 52): the offset is (3, 2).
    m_PressOffset = event->position().toPoint() - m_Pos;
    m_bPressed = true;
}

void CSizeHandle::OnMouseMoveEvent(const QMouseEvent* event) {
    const _hlp::SRangedRect<int> f = m_pGeometry->GetImageFrame();
    if (!m_bVisible || f.Right() < f.Left() || f.Bottom() < f.Top())
        return;
    // The place the handle itself should take. With the offset (3, 2), a pointer at (113, 52)
    // gives (110, 50); with the centre at x = 60 a right handle then sets a half-width of 50.
    // Without a press the offset is zero and this is the pointer.
    const QPoint q = event->position().toPoint() - m_PressOffset;
    if (m_bPressed) {
        // symmetric about the centre, never below 22 px on either side
        const QPoint c = m_pGeometry->GetCenter(), r = m_pGeometry->GetRadius();
        // Starts from the present radius, so a side handle leaves the other axis as it is.
        int rx = r.x(), ry = r.y();
        if (m_uiDirections & eLeft)
            rx = qMax(c.x() - q.x(), kMinHalfSize);
        else if (m_uiDirections & eRight)
            rx = qMax(q.x() - c.x(), kMinHalfSize);
        if (m_uiDirections & eTop)
            ry = qMax(c.y() - q.y(), kMinHalfSize);
        else if (m_uiDirections & eBottom)
            ry = qMax(q.y() - c.y(), kMinHalfSize);
        // Both axes are written back from whole pixels, so the untouched one is rounded as well:
        // 0.25 of a width of 801 becomes 200 px and returns as about 0.2497.
        m_pGeometry->SetRadius(QPoint(rx, ry));
    } else if (event->buttons() == Qt::NoButton) {
        // Updated only while no button is down, so a drag begun elsewhere does not light up
        // handles it crosses.
        m_bHot = IsHitting(q);
    }
}

void CSizeHandle::OnMouseReleaseEvent(const QMouseEvent* event) {
    if (!m_bVisible || !_gui::IsActionButton(event->button()))
        return;
    m_bHot = m_bPressed = false;
    m_PressOffset = QPoint();
}

// The outline is the top left corner's: an L reaching 9 px right and down from the position and 3
// px the other way. A sign of -1 mirrors an axis, so the arms point into the mask at every corner.
void CSizeHandle::DrawCorner(QPainter& painter, int sx, int sy) const {
    static const int piOffsetX[11] = {-1, 7, 9, 9, 7, 3, 3, 1, -1, -3, -3};
    static const int piOffsetY[11] = {-3, -3, -1, 1, 3, 3, 7, 9, 9, 7, -1};
    QPoint points[11];
    for (int i = 0; i < 11; ++i)
        points[i] = m_Pos + QPoint(sx * piOffsetX[i], sy * piOffsetY[i]);
    _gui::DrawPolygon(painter, points, 11);
}

// The flag doubles as the table row: false gives the upright bar for the left and right edges,
// true the flat one for top and bottom.
void CSizeHandle::DrawSide(QPainter& painter, bool horizontal) const {
    // an 18 x 6 bar along its edge
    static const int piOffsetX[2][8] = {{-3, -1, 1, 3, 3, 1, -1, -3}, {-9, -7, 7, 9, 9, 7, -7, -9}};
    static const int piOffsetY[2][8] = {{-7, -9, -9, -7, 7, 9, 9, 7}, {-1, -3, -3, -1, 1, 3, 3, 1}};
    QPoint points[8];
    for (int i = 0; i < 8; ++i)
        points[i] = m_Pos + QPoint(piOffsetX[horizontal][i], piOffsetY[horizontal][i]);
    _gui::DrawPolygon(painter, points, 8);
}

void CSizeHandle::Draw(QPainter& painter) const {
    if (!m_bVisible)
        return;
    _gui::CStorePainter store(painter);
    painter.setBrush(m_bHot ? QColor(Qt::white) : QColor(160, 160, 160));
    painter.setPen(QPen(QColor(32, 32, 32), 1, Qt::SolidLine));
    switch (m_uiDirections) {
    case eLeft | eTop: DrawCorner(painter, 1, 1); break;
    case eTop | eRight: DrawCorner(painter, -1, 1); break;
    case eRight | eBottom: DrawCorner(painter, -1, -1); break;
    case eLeft | eBottom: DrawCorner(painter, 1, -1); break;
    case eLeft:
    case eRight: DrawSide(painter, false); break;
    default: DrawSide(painter, true); break;
    }
    store.Restore(painter);
}

CSizeControl::CSizeControl(CGeometry* geometry) {
    // Direction masks: the first four combine two bits and make the corners, the last four have
    // one bit and make the sides. Drawing follows this order.
    const unsigned bits[8] = {3, 6, 12, 9, 1, 2, 4, 8};
    for (int i = 0; i < 8; ++i)
        m_apHandles[i] = new CSizeHandle(geometry, bits[i]);
}

CSizeControl::~CSizeControl() {
    for (CSizeHandle* h : m_apHandles)
        delete h;
}

void CSizeControl::Reset() {
    for (CSizeHandle* h : m_apHandles)
        h->Reset();
}
void CSizeControl::Update() {
    for (CSizeHandle* h : m_apHandles)
        h->Update();
}
// The mask asks this right after passing a press on, to choose between resizing and moving.
bool CSizeControl::IsActive() const {
    for (const CSizeHandle* h : m_apHandles)
        if (h->IsActive())
            return true;
    return false;
}
void CSizeControl::Draw(QPainter& painter) const {
    for (const CSizeHandle* h : m_apHandles)
        h->Draw(painter);
}
void CSizeControl::OnMousePressEvent(const QMouseEvent* event) {
    for (CSizeHandle* h : m_apHandles)
        h->OnMousePressEvent(event);
}
void CSizeControl::OnMouseMoveEvent(const QMouseEvent* event) {
    for (CSizeHandle* h : m_apHandles)
        h->OnMouseMoveEvent(event);
}
void CSizeControl::OnMouseReleaseEvent(const QMouseEvent* event) {
    for (CSizeHandle* h : m_apHandles)
        h->OnMouseReleaseEvent(event);
}

// --- mask ------------------------------------------------------------------------------------------------

CGeometry::CGeometry(unsigned index, CGeometryLabel* label)
    : m_uiIndex(index), m_pLabel(label), m_pSizeControl(new CSizeControl(this)) {}

// The mask owns its size control but not the label, which it only refers to.
CGeometry::~CGeometry() { delete m_pSizeControl; }

void CGeometry::Reset() {
    m_iState = eIdle;
    m_DragOffset = QPoint();
    m_Data.Reset();
    m_pSizeControl->Reset();
}

// The sizes are half-extents, so 0.25 covers half of each side: in an 800 x 600 frame the mask
// reaches 200 px left and right of the centre and 150 px up and down.
void CGeometry::SetDefaults(bool positive) {
    Reset();
    m_Data.m_iKind = positive ? 1 : 2;
    m_Data.m_SizeX = 0.25f;
    m_Data.m_SizeY = 0.25f;
    m_Data.m_Sharpness = 0.5f;
    m_Data.m_Exponent = 0.5f;
    m_Data.m_Intensity = 1.0f;
    SetDefaultPosition();
}

void CGeometry::SetDefaultPosition() {
    m_Data.m_CenterX = 0.5f;
    m_Data.m_CenterY = 0.5f;
}

// Takes over the settings only. The reset before it ends any selection or gesture here, and the
// index and label stay this mask's own.
void CGeometry::CopyData(const CGeometry& other) {
    Reset();
    m_Data = other.m_Data;
}

// Unlike the other ways to fill a mask, this keeps the selection state and a gesture under way.
void CGeometry::SetData(const SGeometryData& data) { m_Data = data; }

// Loads this mask's slot from the picker; with a null picker the mask is left reset.
void CGeometry::SetData(const HDRPositionPicker* picker) {
    Reset();
    if (!picker)
        return;
    float f[8] = {};
    picker->GetGeometry(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], m_uiIndex);
    // The kind travels as a float among the other values: it is rounded, and anything but 1 or 2,
    // such as 3, becomes 0.
    const int kind = _hlp::MathRound(f[0]);
    m_Data.m_iKind = kind == 1 || kind == 2 ? kind : 0;
    m_Data.m_SizeX = f[1];
    m_Data.m_SizeY = f[2];
    m_Data.m_Sharpness = f[3];
    m_Data.m_Exponent = f[4];
    m_Data.m_Intensity = f[5];
    m_Data.m_CenterX = f[6];
    m_Data.m_CenterY = f[7];
}

void CGeometry::GetData(HDRPositionPicker* picker) const {
    if (!picker)
        return;
    const float k = m_Data.m_iKind == 1 ? 1.f : m_Data.m_iKind == 2 ? 2.f : 0.f;
    picker->SetGeometry(k, m_Data.m_SizeX, m_Data.m_SizeY, m_Data.m_Sharpness, m_Data.m_Exponent,
                        m_Data.m_Intensity, m_Data.m_CenterX, m_Data.m_CenterY, m_uiIndex);
}

// Writes eight floats at 8 times the index, so mask 2 fills values[16] to values[23] and the array
// must reach that far. When the mask is skipped its block keeps what the caller put there.
void CGeometry::GetData(float* values) const {
    if (!values)
        return;
    // Outside display mode 2 only a mask in a state from eHovered to eResizing is written; the
    // test relies on the order of the state enum.
    if (m_pLabel->Painter()->GetDisplayMode() != 2 && (m_iState < eHovered || m_iState > eResizing))
        return;
    float* v = values + 8 * m_uiIndex;
    v[0] = m_Data.m_iKind == 1 ? 1.f : m_Data.m_iKind == 2 ? 2.f : 0.f;
    v[1] = m_Data.m_SizeX;
    v[2] = m_Data.m_SizeY;
    v[3] = m_Data.m_Sharpness;
    v[4] = m_Data.m_Exponent;
    v[5] = m_Data.m_Intensity;
    v[6] = m_Data.m_CenterX;
    v[7] = m_Data.m_CenterY;
}

_hlp::SRangedRect<int> CGeometry::GetImageFrame() const { return m_pLabel->GetImageFrame(); }
_hlp::SRangedRect<int> CGeometry::GetFrame() const { return m_pLabel->GetFrame(); }

QPoint CGeometry::GetCenter() const {
    const _hlp::SRangedRect<int> f = GetImageFrame();
    if (f.IsEmpty())
        return QPoint();
    const int x = f.Left() + _hlp::MathRound(m_Data.m_CenterX * float(f.Width()));
    const int y = f.Top() + _hlp::MathRound(m_Data.m_CenterY * float(f.Height()));
    return QPoint(_hlp::MathClamp(x, f.Left(), f.Right()), _hlp::MathClamp(y, f.Top(), f.Bottom()));
}

// Half-extents in pixels. They may be as large as the whole frame, because a mask centred on the
// left edge needs the full width to reach the right one.
QPoint CGeometry::GetRadius() const {
    const _hlp::SRangedRect<int> f = GetImageFrame();
    if (f.IsEmpty())
        return QPoint();
    return QPoint(_hlp::MathClamp(_hlp::MathRound(m_Data.m_SizeX * float(f.Width())), 0, f.Width()),
                  _hlp::MathClamp(_hlp::MathRound(m_Data.m_SizeY * float(f.Height())), 0, f.Height()));
}

_hlp::SRangedRect<int> CGeometry::GetDimension() const {
    _hlp::SRangedRect<int> d;
    const _hlp::SRangedRect<int> f = GetImageFrame();
    if (f.IsEmpty())
        return d;
    // The limits go in before the edges, so that Set already works with the image frame's range.
    d.SetRange(_hlp::SRange<int>(f.Left(), f.Right()), _hlp::SRange<int>(f.Top(), f.Bottom()));
    const QPoint c = GetCenter(), r = GetRadius();
    d.Set(c.x() - r.x(), c.y() - r.y(), c.x() + r.x(), c.y() + r.y());
    return d;
}

// The mask's rectangle widened by a margin, so that presses on the outer half of a handle still
// belong to the mask. Its limits are the label's frame, not the image frame.
_hlp::SRangedRect<int> CGeometry::GetSafeBoundery() const {
    _hlp::SRangedRect<int> s;
    const _hlp::SRangedRect<int> frame = GetFrame(), d = GetDimension();
    if (frame.IsEmpty() || d.IsEmpty())
        return s;
    s.SetRange(_hlp::SRange<int>(frame.Left(), frame.Right()),
               _hlp::SRange<int>(frame.Top(), frame.Bottom()));
    s.Set(d.Left() - iSAFE_MARGIN, d.Top() - iSAFE_MARGIN, d.Right() + iSAFE_MARGIN,
          d.Bottom() + iSAFE_MARGIN);
    return s;
}

// Inverse of GetCenter: with the frame's left at 100 and a width of 400, x = 300 is stored as 0.5.
// An empty frame changes nothing, as there is no size to divide by.
void CGeometry::SetPos(const QPoint& p) {
    const _hlp::SRangedRect<int> f = GetImageFrame();
    if (f.IsEmpty())
        return;
    m_Data.m_CenterX = float(p.x() - f.Left()) / float(f.Width());
    m_Data.m_CenterY = float(p.y() - f.Top()) / float(f.Height());
}

void CGeometry::SetRadius(const QPoint& r) {
    const _hlp::SRangedRect<int> f = GetImageFrame();
    if (f.IsEmpty())
        return;
    m_Data.m_SizeX = qMax(float(r.x()) / float(f.Width()), 0.f);
    m_Data.m_SizeY = qMax(float(r.y()) / float(f.Height()), 0.f);
}

// Shifts the mask by pixels, only while it is selected and no gesture runs; no signal is emitted.
void CGeometry::Move(const QPoint& d) {
    if (m_iState == eSelected)
        SetPos(GetCenter() + d);
}

bool CGeometry::IsHittingCenter(const QPoint& p) const { return length(p - GetCenter()) <= fCENTER_HIT; }

bool CGeometry::IsHitting(const QPoint& p) const {
    const _hlp::SRangedRect<int> s = GetSafeBoundery();
    // An all-zero rectangle never counts as hit, not even at the point (0, 0).
    return QRect(s).contains(p) && !(s.Left() == 0 && s.Top() == 0 && s.Right() == 0 && s.Bottom() == 0);
}

// --- states and gestures ---------------------------------------------------------------------------------

void CGeometry::Select() {
    // A hovered mask, or one in the middle of a gesture, keeps its state.
    if (m_iState == eIdle)
        Select(true);
}

// Only selecting is announced; deselecting is silent, here as in Deselect.
void CGeometry::Select(bool select) {
    m_iState = select ? eSelected : eIdle;
    if (select)
        emit SigSelectionChanged();
}

void CGeometry::Deselect() { m_iState = eIdle; }

// Keeps the distance from centre to pointer during the move. Centre (200, 150) pressed at (210,
// 155) gives (10, 5), so a pointer at (250, 155) puts the centre at (240, 150). Ending the drag
// leaves the mask selected.
void CGeometry::Drag(bool drag, const QPoint& p) {
    m_iState = drag ? eMoving : eSelected;
    m_DragOffset = drag ? p - GetCenter() : QPoint();
}

void CGeometry::Resizing(bool resizing) { m_iState = resizing ? eResizing : eSelected; }

void CGeometry::OnMousePressEvent(const QMouseEvent* event) {
    if (!IsInUse() || !_gui::IsActionButton(event->button()))
        return;
    const QPoint p = event->position().toPoint();
    if (m_iState == eHovered) {
        // Deselection comes first, so this mask ends up selected even if the call resets it too.
        // The same press then goes on to start a drag or a resize.
        m_pLabel->DeselectGeometries();
        Select(true);
    }
    if (m_iState != eSelected)
        return;
    if (!IsHitting(p)) {
        m_pLabel->DeselectGeometries();
        return;
    }
    // The handles see the press first; only when none of them takes it does the press move the
    // whole mask.
    m_pSizeControl->OnMousePressEvent(event);
    if (m_pSizeControl->IsActive())
        Resizing(true);
    else
        Drag(true, p);
}

void CGeometry::handleMove(const QPoint& p, Qt::MouseButtons buttons) {
    switch (m_iState) {
    case eIdle:
    case eHovered:
        // With a button held the hover state is frozen, so a drag passing over the centre does not
        // highlight it.
        if (buttons == Qt::NoButton)
            m_iState = IsHittingCenter(p) ? eHovered : eIdle;
        break;
    case eMoving: SetPos(p - m_DragOffset); break;
    default: break;
    }
}

void CGeometry::OnMouseMoveEvent(const QMouseEvent* event) {
    if (!IsInUse())
        return;
    // A selected mask passes moves on as well, since its handles must notice the pointer before
    // they accept a press.
    if (m_iState == eSelected || m_iState == eResizing)
        m_pSizeControl->OnMouseMoveEvent(event);
    else
        handleMove(event->position().toPoint(), event->buttons());
}

void CGeometry::OnMouseReleaseEvent(const QMouseEvent* event) {
    if (!IsInUse())
        return;
    // The handles let go first; otherwise the closing move below would resize once more instead of
    // just finding out which handle the pointer is over.
    m_pSizeControl->OnMouseReleaseEvent(event);
    const bool left = _gui::IsActionButton(event->button());
    // Worked out before Drag and Resizing overwrite the state. The update signal thus comes once
    // per gesture, at its end, even if the pointer never moved.
    const bool ends = left && (m_iState == eMoving || m_iState == eResizing);
    if (left && m_iState == eMoving)
        Drag(false);
    else if (left && m_iState == eResizing)
        Resizing(false);
    OnMouseMoveEvent(event); // the release counts as a move
    if (ends)
        emit SigUpdateGeometry();
}

// --- drawing ---------------------------------------------------------------------------------------------

QColor CGeometry::GetColor() const {
    return m_Data.m_iKind == 1   ? QColor(128, 255, 128)
           : m_Data.m_iKind == 2 ? QColor(255, 128, 128)
                                 : Qt::black;
}

// White also serves as a switch: OnPaint draws the border and axes only when this colour is not
// black.
QColor CGeometry::GetLineColor() const { return m_iState >= eHovered ? Qt::white : Qt::black; }

void CGeometry::DrawBoundery(QPainter& painter) const {
    const _hlp::SRangedRect<int> d = GetDimension();
    if (d.Right() < d.Left() || d.Bottom() < d.Top())
        return;
    painter.setBrush(Qt::NoBrush);
    const QLine pairs[2][2] = {
        {QLine(d.Left(), d.Top(), d.Right(), d.Top()), QLine(d.Left(), d.Bottom(), d.Right(), d.Bottom())},
        {QLine(d.Left(), d.Top(), d.Left(), d.Bottom()), QLine(d.Right(), d.Top(), d.Right(), d.Bottom())}};
    for (const auto& pair : pairs) {
        // the same number of dashes on every edge, whatever its length
        const qreal len = qMax<qreal>(QLineF(pair[0]).length(), 1.0);
        QPen pen(GetLineColor(), 1);
        // Dash lengths count in pen widths, here 1 px. An edge of 640 px gets dashes of 10 and
        // gaps of 20, about 21 of each; the floor of 0.5 applies to dashes below 32 px of edge and
        // to gaps below 16.
        pen.setDashPattern({qMax<qreal>(len / 64.0, 0.5), qMax<qreal>(len / 32.0, 0.5)});
        painter.setPen(pen);
        painter.drawLine(pair[0]);
        painter.drawLine(pair[1]);
    }
}

void CGeometry::DrawDimension(QPainter& painter) const {
    if (GetImageFrame().IsEmpty())
        return;
    const _hlp::SRangedRect<int> d = GetDimension();
    const QPoint c = GetCenter();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(GetLineColor(), 1, Qt::DotLine));
    // Each line runs outward from the centre, so the dots start there in all four directions.
    painter.drawLine(c, QPoint(d.Left(), c.y()));
    painter.drawLine(c, QPoint(d.Right(), c.y()));
    painter.drawLine(c, QPoint(c.x(), d.Top()));
    painter.drawLine(c, QPoint(c.x(), d.Bottom()));
}

void CGeometry::DrawCenter(QPainter& painter) const {
    QColor fill = GetColor(), outline = Qt::black;
    if (m_iState == eIdle) {
        // an idle centre glows from grey to its colour and back every 2 s, its rim in counter-phase
        const float t = m_pLabel->GetPhase();
        fill = _hlp::MathCycle(QColor(64, 64, 64), GetColor(), _hlp::MathLimitToMax(t, 2000.f, 0.f));
        outline =
            _hlp::MathCycle(QColor(Qt::black), QColor(128, 128, 128), _hlp::MathLimitToMax(t, 2000.f, 0.5f));
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const QPoint c = GetCenter();
    // Painted from large to small: the disc of radius 4 leaves a 1 px rim of the outline, and the
    // lighter one of radius 2 becomes a highlight.
    painter.setBrush(outline);
    _gui::DrawEllipse(painter, c, 5);
    painter.setBrush(fill);
    _gui::DrawEllipse(painter, c, 4);
    painter.setBrush(fill.lighter(120));
    _gui::DrawEllipse(painter, c, 2);
}

void CGeometry::OnPaint(QPainter& painter) const {
    if (!IsInUse() || !m_pLabel->Painter()->IsShowGeometries())
        return;
    _gui::CStorePainter store(painter);
    const QPainter::CompositionMode mode = painter.compositionMode();
    // White in difference mode inverts the picture beneath, so a value of 200 turns into 55. The
    // mode is put back before the centre is drawn, which must keep its own colours.
    if (m_iState >= eSelected)
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
    if (GetLineColor() != QColor(Qt::black)) {
        DrawBoundery(painter);
        DrawDimension(painter);
    }
    painter.setCompositionMode(mode);
    DrawCenter(painter);
    if (m_iState == eSelected || m_iState == eResizing)
        m_pSizeControl->Draw(painter);
    store.Restore(painter);
}
