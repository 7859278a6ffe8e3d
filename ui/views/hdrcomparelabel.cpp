/*
 * Lets the mouse move a divider line across a picture and two threshold handles along a luminance
 * bar, and paints both. COverlayLabel hands mouse events to the subclass hooks while a pixmap is
 * set, then emits SigUpdate and passes the event on to QLabel. CCompareLabel forwards the hooks to
 * its CCompareDivider, which stores one relative position and derives line, hit test and drawing
 * from it; it needs both a frame and an orientation before it can be dragged. CLuminanceLabel
 * moves its two CLuminanceHandle objects itself, because their limits depend on each other.
 * Hovering marks a part hot, and a press takes hold of a hot part.
 */
#include "hdrcomparelabel.h"

#include "MP_state.h"
#include "buildform.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <cfloat>
#include <cmath>

QColor CompareLineColor(int shade) {
    // The top byte is forced to 0xff, so the colour is opaque whatever MP_UI_GetLineColor puts
    // there.
    return QColor::fromRgb(QRgb(unsigned(MP_UI_GetLineColor(shade)) | 0xff000000u));
}

// --- divider ---------------------------------------------------------------------------------------------

void CCompareDivider::Reset() {
    // With the frame cleared, IsAvailable() turns false and the mouse and paint handlers do
    // nothing until SetImageFrame supplies a new one. The orientation is gone too, so
    // SetOrientation must also be called again.
    m_bHot = m_bDragging = false;
    m_eOrientation = eNone;
    m_GrabOffset = QPoint();
    m_Position = 0.f;
    m_ImageFrame = _hlp::SRangedRect<int>();
}

void CCompareDivider::SetOrientation(EOrientation orientation) {
    m_eOrientation = orientation;
    m_Position = 0.5f;
}

void CCompareDivider::SetImageFrame(const _hlp::SRangedRect<int>& frame) {
    // Cleared first, so that the early return for a tiny picture does not leave the previous frame
    // in use.
    m_ImageFrame = _hlp::SRangedRect<int>();
    if (frame.Width() <= 9 || frame.Height() <= 9)
        return;
    m_ImageFrame = frame;
    // Hit tests and clipping count Right() and Bottom() as part of the frame, so both are pulled
    // in by one: a right edge given as 400 becomes 399.
    m_ImageFrame.SetRight(frame.Right() - 1);
    m_ImageFrame.SetBottom(frame.Bottom() - 1);
    m_ImageFrame.InheritRange();
}

// Length of the path the divider travels at right angles to itself; m_Position is a fraction of
// it. For a diagonal it is twice the distance from a free corner to the diagonal: a 400 by 300
// frame gives 2 * 400 * 300 / 500 = 480.
float CCompareDivider::GetDividerRailLen() const {
    if (!IsAvailable())
        return 0.f;
    const float w = float(m_ImageFrame.Width()), h = float(m_ImageFrame.Height());
    switch (m_eOrientation) {
    case eVertical: return w;
    case eHorizontal: return h;
    case eDiagonal1:
    case eDiagonal2: return 2.f * w * h / std::sqrt(w * w + h * h);
    default: return 0.f;
    }
}

// The divider at position 0.5, before any shift. The order of the end points matters: it fixes the
// direction of the normal in GetDividerPoints and the sign of GetDistance, and the two must agree
// or a drag would run backwards.
QLineF CCompareDivider::GetDividerBase() const {
    if (!IsAvailable())
        return QLineF();
    const double l = m_ImageFrame.Left(), t = m_ImageFrame.Top(), r = m_ImageFrame.Right(),
                 b = m_ImageFrame.Bottom(), w = m_ImageFrame.Width(), h = m_ImageFrame.Height();
    switch (m_eOrientation) {
    case eVertical: return QLineF(l + w * 0.5, t, l + w * 0.5, b);
    case eHorizontal: return QLineF(l, t + h * 0.5, r, t + h * 0.5);
    case eDiagonal1: return QLineF(r, t, l, b);
    case eDiagonal2: return QLineF(l, t, r, b);
    default: return QLineF();
    }
}

// Shifts the base line along its normal by s - R/2, where s is the position in pixels on the rail,
// then rounds and clips it. With a vertical divider and a rail of 400, position 0.75 gives s = 300
// and a shift of 100 px to the right.
QLine CCompareDivider::GetDividerPoints() const {
    if (!IsAvailable())
        return QLine();
    const double R = GetDividerRailLen();
    const QLineF base = GetDividerBase();
    const QPointF d = base.p2() - base.p1();
    const double len = std::hypot(d.x(), d.y());
    QPointF o(0, 0);
    if (len > 0) {
        // Unit normal pointing towards growing positions: right for the vertical divider, up for
        // the horizontal one, down-right for eDiagonal1 and up-right for eDiagonal2.
        const QPointF n(d.y() / len, -d.x() / len);
        const QPointF m = (base.p1() + base.p2()) / 2.0;
        const QPointF s0 = m - n * (R / 2.0);
        // Keeps the line this many pixels from both ends of the rail so that it stays visible and
        // can be grabbed. A rail too short for two margins holds the line at its middle.
        const double margin = (m_eOrientation == eDiagonal1 || m_eOrientation == eDiagonal2) ? 20.0 : 10.0;
        const double s = R > 2 * margin
                             ? _hlp::MathClamp(double(m_Position) * R, margin, std::max(R - margin, margin))
                             : R / 2.0;
        o = s0 + n * s - m;
    }
    const QPointF a = base.p1() + o, b = base.p2() + o;
    const QLine line(_hlp::MathRound(float(a.x())), _hlp::MathRound(float(a.y())),
                     _hlp::MathRound(float(b.x())), _hlp::MathRound(float(b.y())));
    return ClipToRect(line, m_ImageFrame);
}

// Slides each end along the line's own slope until it lies on the frame. In a frame 0..400 by
// 0..300, the line (60,-80)-(460,220) becomes (166,0)-(400,175).
QLine CCompareDivider::ClipToRect(const QLine& line, const _hlp::SRangedRect<int>& frame) const {
    const float dx = float(line.x2() - line.x1()), dy = float(line.y2() - line.y1());
    // A vertical or horizontal line gets 0 for both slopes, which avoids a division by zero and
    // leaves the other coordinate alone while clipping.
    const float e = dy != 0.f ? dx / dy : 0.f;
    const float f = dx != 0.f ? dy / dx : 0.f;
    auto clip = [&](QPoint p) {
        int x = p.x(), y = p.y();
        if (x < frame.Left()) {
            y -= int(float(x - frame.Left()) * f);
            x = frame.Left();
        }
        if (y < frame.Top()) {
            x -= int(float(y - frame.Top()) * e);
            y = frame.Top();
        }
        if (x > frame.Right()) {
            y -= int(float(x - frame.Right()) * f);
            x = frame.Right();
        }
        if (y > frame.Bottom()) {
            x -= int(float(y - frame.Bottom()) * e);
            y = frame.Bottom();
        }
        return QPoint(x, y);
    };
    return QLine(clip(line.p1()), clip(line.p2()));
}

void CCompareDivider::GetDividerPointsRel(_hlp::SRangedPointRel& p1, _hlp::SRangedPointRel& p2) const {
    // Zeroed first, so without a frame the caller receives two equal points.
    p1.Set(0.f, 0.f);
    p2.Set(0.f, 0.f);
    if (!IsAvailable())
        return;
    const QLine line = GetDividerPoints();
    const float w = float(m_ImageFrame.Width()), h = float(m_ImageFrame.Height());
    p1.Set(float(line.x1() - m_ImageFrame.Left()) / w, float(line.y1() - m_ImageFrame.Top()) / h);
    p2.Set(float(line.x2() - m_ImageFrame.Left()) / w, float(line.y2() - m_ImageFrame.Top()) / h);
}

QPoint CCompareDivider::GetDividerCenterPos() const {
    const QLine l = GetDividerPoints();
    return QPoint(int(std::floor((l.x1() + l.x2()) / 2.0 + 0.5)),
                  int(std::floor((l.y1() + l.y2()) / 2.0 + 0.5)));
}

// Cross product divided by the line length. Points on the side of growing positions come out
// negative: for a vertical line at x = 200, a point at x = 230 gives -30.
float CCompareDivider::GetDistance(const QPoint& p) const {
    const QLine l = GetDividerPoints();
    const float x1 = float(l.x1()), y1 = float(l.y1()), x2 = float(l.x2()), y2 = float(l.y2());
    const float len = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    // Without an orientation both ends coincide; the huge distance makes IsHittingDivider fail.
    if (len <= 0.f)
        return FLT_MAX;
    return ((y1 - float(p.y())) * (x1 - x2) - (y1 - y2) * (x1 - float(p.x()))) / len;
}

bool CCompareDivider::IsHittingFrame(const QPoint& p) const {
    return IsAvailable() && m_ImageFrame.Left() <= p.x() && p.x() <= m_ImageFrame.Right() &&
           m_ImageFrame.Top() <= p.y() && p.y() <= m_ImageFrame.Bottom();
}

bool CCompareDivider::IsHittingDivider(const QPoint& p) const {
    // Hits within 13 px on either side, far wider than the drawn line.
    return std::abs(std::trunc(GetDistance(p))) < 13.f;
}

// Starts a drag if the divider is hot and tells whether one is running. The offset from the line's
// centre is kept so that the line does not jump to the pointer when grabbed a few pixels beside
// it.
bool CCompareDivider::Activate(const QPoint& p) {
    if (m_bDragging)
        return true;
    if (!m_bHot)
        return false;
    m_GrabOffset = p - GetDividerCenterPos();
    m_bDragging = true;
    return true;
}

void CCompareDivider::OnMouseMove(const QPoint& p, bool hover) {
    const float R = GetDividerRailLen();
    if (m_bDragging) {
        // Subtracting the signed distance moves the line to the pointer: on a rail of 400, a
        // distance of -30 raises the position by 0.075. The next move measures from the line's new
        // place, so the steps add up.
        if (R > 0.f)
            m_Position = float(m_Position) - GetDistance(p - m_GrabOffset) / R;
    } else if (hover) {
        m_bHot = IsHittingFrame(p) && IsHittingDivider(p);
    }
}

void CCompareDivider::OnMousePressEvent(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (!IsAvailable() || event->button() != Qt::LeftButton || !IsHittingFrame(p))
        return;
    if (Activate(p))
        return;
    // away from the line: the divider jumps under the pointer and the drag begins there
    const float R = GetDividerRailLen();
    if (R > 0.f)
        m_Position = float(m_Position) - GetDistance(p) / R;
    // Activate needs the hot flag, which must be worked out again now that the line has moved.
    // Even at the frame's edge, the 10 px margin of a vertical or horizontal divider is within the
    // 13 px hit range.
    OnMouseMove(p, true);
    Activate(p);
}

void CCompareDivider::OnMouseMoveEvent(const QMouseEvent* event) {
    // Hover counts only with no button held, so dragging something else across the line does not
    // light it up.
    if (IsAvailable())
        OnMouseMove(event->position().toPoint(), event->buttons() == Qt::NoButton);
}

void CCompareDivider::OnMouseReleaseEvent(const QMouseEvent* event) {
    if (!IsAvailable() || event->button() != Qt::LeftButton)
        return;
    m_bHot = m_bDragging = false;
    m_GrabOffset = QPoint();
    // Tests the hover again, so the line stays highlighted if the pointer is still on it after the
    // release.
    OnMouseMove(event->position().toPoint(), true);
}

void CCompareDivider::OnLeaveEvent() {
    if (!IsAvailable())
        return;
    m_bHot = m_bDragging = false;
    m_GrabOffset = QPoint();
}

void CCompareDivider::DrawDivider(QPainter& painter) const {
    if (!IsAvailable())
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QLine line = GetDividerPoints();
    // A 3 px line with a brighter 1 px core on top; when hot, both go up one shade.
    painter.setPen(QPen(CompareLineColor(m_bHot ? 1 : 0), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(CompareLineColor(m_bHot ? 2 : 1), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
}

void CCompareDivider::OnPaint(QPainter& painter) const {
    if (!IsAvailable())
        return;
    _gui::CStorePainter store(painter);
    const int l = m_ImageFrame.Left(), t = m_ImageFrame.Top(), r = m_ImageFrame.Right(),
              b = m_ImageFrame.Bottom();
    painter.setClipRect(QRect(QPoint(l, t), QPoint(r, b)));
    DrawDivider(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(CompareLineColor(0), 1, Qt::SolidLine, Qt::FlatCap));
    // drawRect with a 1 px pen reaches one pixel past the QRect, so these corners put the inner
    // border one pixel inside the outer one, whose right and bottom edges fall on r and b.
    painter.drawRect(QRect(QPoint(l + 1, t + 1), QPoint(r - 2, b - 2)));
    painter.setPen(QPen(CompareLineColor(1), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawRect(QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
    painter.setClipping(false);
    store.Restore(painter);
}

// --- compare label ---------------------------------------------------------------------------------------

CCompareLabel::CCompareLabel(QWidget* parent) : COverlayLabel(parent), m_pDivider(new CCompareDivider()) {
    // Without tracking, Qt sends moves only while a button is held, and the divider could never
    // become hot by hovering.
    setMouseTracking(true);
    setMinimumSize(100, 100);
    // Ignored keeps the pixmap's size from driving the layout, so the label can shrink as well as
    // grow.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Reset();
}

CCompareLabel::~CCompareLabel() { delete m_pDivider; }

void COverlayLabel::mousePressEvent(QMouseEvent* event) {
    if (hasPicture()) {
        // The overlay state changes before the signal goes out, so a directly connected slot
        // already reads the new position.
        overlayPress(event);
        emit SigUpdate();
    }
    QLabel::mousePressEvent(event);
}

void COverlayLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (hasPicture()) {
        overlayRelease(event);
        emit SigUpdate();
    }
    QLabel::mouseReleaseEvent(event);
}

void COverlayLabel::mouseMoveEvent(QMouseEvent* event) {
    if (hasPicture()) {
        overlayMove(event);
        emit SigUpdate();
    }
    QLabel::mouseMoveEvent(event);
}

void COverlayLabel::leaveEvent(QEvent* event) {
    if (hasPicture()) {
        overlayLeave();
        emit SigUpdate();
    }
    QLabel::leaveEvent(event);
}

void CCompareLabel::paintEvent(QPaintEvent*) {
    if (!hasPicture())
        return;
    QPainter painter(this);
    // Source mode copies the picture's pixels without blending. SourceOver must be back before the
    // divider is drawn, since its antialiased edges rely on blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap shown = pixmap();
    painter.drawPixmap(0, 0, shown);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_pDivider->OnPaint(painter);
}

// --- luminance bar ---------------------------------------------------------------------------------------

const float CLuminanceLabel::pfHANDLE_DEFAULT_POS[2] = {0.0f, 1.0f};

void CLuminanceHandle::Reset() {
    m_bHot = m_bActive = false;
    m_iOffsetX = 0;
    m_PosRel = 0.f;
}

int CLuminanceHandle::GetX() const { return m_pLabel->GetPos(m_PosRel); }

void CLuminanceHandle::OnMouseMove(int x, bool hover) {
    if (!m_bActive && hover)
        m_bHot = IsHitting(x);
}

void CLuminanceHandle::OnMousePressEvent(const QMouseEvent* event) {
    if (!m_bHot || event->button() != Qt::LeftButton)
        return;
    // Distance from the pointer to the handle, added back during the drag: a handle at 100 pressed
    // at 103 stores -3, so a move to 150 puts it at 147.
    m_iOffsetX = GetX() - int(event->position().x());
    m_bActive = true;
}

void CLuminanceHandle::OnMouseReleaseEvent(const QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Runs for both handles on a left release, whichever was held, and then checks the hover anew.
    m_bHot = m_bActive = false;
    m_iOffsetX = 0;
    OnMouseMove(int(event->position().x()), true);
}

void CLuminanceHandle::OnLeaveEvent() {
    m_bHot = m_bActive = false;
    m_iOffsetX = 0;
}

void CLuminanceHandle::OnPaint(QPainter& painter) const {
    const QRect g = m_pLabel->GetGradientRect();
    const int x = GetX();
    painter.setPen(QPen(m_bHot ? QColor(255, 0, 0) : QColor(192, 0, 0), 1));
    painter.drawLine(x, g.top(), x, g.bottom());
    DrawGrip(painter, QPoint(x, g.bottom()));
}

void CLuminanceHandle::DrawGrip(QPainter& painter, const QPoint& p) const {
    painter.setPen(QPen(CompareLineColor(m_bHot ? 1 : 0), 1, Qt::SolidLine));
    painter.setBrush(CompareLineColor(m_bHot ? 2 : 1));
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPoint left(p.x() - 4, p.y() + 8), right(p.x() + 4, p.y() + 8);
    const QPoint triangle[3] = {p, left, right};
    painter.drawPolygon(triangle, 3);
    painter.drawLine(p, left);
    painter.drawLine(p, right);
    painter.drawLine(right, left);
}

CLuminanceLabel::CLuminanceLabel(QWidget* parent) : COverlayLabel(parent) {
    m_apHandles[0] = new CLuminanceHandle(this);
    m_apHandles[1] = new CLuminanceHandle(this);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMouseTracking(true);
    Reset();
}

CLuminanceLabel::~CLuminanceLabel() {
    delete m_apHandles[0];
    delete m_apHandles[1];
}

void CLuminanceLabel::Reset() {
    for (int i = 0; i < 2; ++i) {
        m_apHandles[i]->Reset();
        m_apHandles[i]->SetPosRel(pfHANDLE_DEFAULT_POS[i]);
    }
}

float CLuminanceLabel::GetPosRel(unsigned index) const {
    return index < 2 ? m_apHandles[index]->GetPosRel() : 0.f;
}

// The 4 px at each side leave room for half a grip when a handle stands at the end of the bar; the
// strip below holds the grips.
QRect CLuminanceLabel::GetGradientRect() const {
    const int w = width(), h = height();
    if (lumivo::isLaterForm())
        return QRect(QPoint(4, 0), QPoint(w - 5, h - 8));
    return QRect(QPoint(4, 1), QPoint(w - 5, h - 12));
}

int CLuminanceLabel::GetPos(float v) const {
    const QRect g = GetGradientRect();
    // The clamp matters at v = 1: for a bar from 4 to 103 the sum is 104, one past the last pixel,
    // and becomes 103.
    return _hlp::MathClamp(_hlp::MathRound(float(g.left()) + float(g.right() - g.left() + 1) * v), g.left(),
                           g.right());
}

float CLuminanceLabel::GetXPosRel(int x) const {
    const QRect g = GetGradientRect();
    x = _hlp::MathClamp(x, g.left(), g.right());
    const int w = g.right() - g.left() + 1;
    return w > 0 ? float(x - g.left()) / float(w) : 0.f;
}

// Handles close together can both be hot and be pressed at once; the lower one then wins.
int CLuminanceLabel::GetActiveHandle() const {
    for (int i = 0; i < 2; ++i)
        if (m_apHandles[i]->IsActive())
            return i;
    return -1;
}

// A factor of 255 divides the brightness by 2.55, which greys out the border of a disabled bar.
QColor CLuminanceLabel::AdjustColor(const QColor& c) const { return isEnabled() ? c : c.darker(255); }

void CLuminanceLabel::overlayPress(QMouseEvent* event) {
    for (CLuminanceHandle* h : m_apHandles)
        h->OnMousePressEvent(event);
}

void CLuminanceLabel::overlayRelease(QMouseEvent* event) {
    for (CLuminanceHandle* h : m_apHandles)
        h->OnMouseReleaseEvent(event);
}

void CLuminanceLabel::overlayMove(QMouseEvent* event) {
    const int x = int(event->position().x());
    const int a = GetActiveHandle();
    const float d = fHANDLE_MIN_DIST_REL;
    if (a < 0) {
        for (CLuminanceHandle* h : m_apHandles)
            h->OnMouseMove(x, event->buttons() == Qt::NoButton);
        return;
    }
    // the handles keep 0.05 apart; one pushes the other along
    const float v = GetXPosRel(x + m_apHandles[a]->GetOffsetX());
    if (a == 0) {
        // Stopping at 1 - d leaves room for the other handle. Dragging the lower handle to 0.60
        // with the upper at 0.62 pushes the upper to 0.65; dragging it to 0.98 stops it at 0.95
        // with the upper at 1.
        const float lo = _hlp::MathClamp(v, 0.f, 1.f - d);
        m_apHandles[0]->SetPosRel(lo);
        m_apHandles[1]->SetPosRel(_hlp::MathClamp(m_apHandles[1]->GetPosRel(), lo + d, 1.f));
    } else {
        const float hi = _hlp::MathClamp(v, d, 1.f);
        m_apHandles[1]->SetPosRel(hi);
        m_apHandles[0]->SetPosRel(_hlp::MathClamp(m_apHandles[0]->GetPosRel(), 0.f, hi - d));
    }
}

void CLuminanceLabel::overlayLeave() {
    for (CLuminanceHandle* h : m_apHandles)
        h->OnLeaveEvent();
}

void CLuminanceLabel::paintEvent(QPaintEvent*) {
    if (!hasPicture())
        return;
    QPainter painter(this);
    _gui::CStorePainter store(painter);
    const QRect g = GetGradientRect();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Drawing into g stretches the pixmap to the bar, whatever its own size.
    painter.drawPixmap(g, pixmap());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (isEnabled()) {
        painter.setPen(QPen(QColor(192, 0, 255), 1));
        // Fixed marks at 5 and 95 percent of the bar; they do not follow the handles.
        painter.drawLine(GetPos(0.05f), g.top(), GetPos(0.05f), g.bottom());
        painter.setPen(QPen(QColor(255, 192, 0), 1));
        painter.drawLine(GetPos(0.95f), g.top(), GetPos(0.95f), g.bottom());
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(AdjustColor(CompareLineColor(1)), 1));
    painter.drawRect(QRect(g.topLeft(), QPoint(g.right() - 1, g.bottom() - 1)));
    if (isEnabled())
        for (const CLuminanceHandle* h : m_apHandles)
            h->OnPaint(painter);
    store.Restore(painter);
}
