/*
 * Turns mouse and wheel input into edits of a fixed set of stencils and into zoom and pan, and
 * paints the outcome over the picture. UpdateGeometry derives the drawing area and the picture's
 * placement; coordinate conversion, hit tests and painting all read these, so it has to run after
 * a change of zoom, centre, widget size or image. A press grabs one handle, moves drag it, and the
 * release searches again for its source and for sources its target now overlaps. Active stencils
 * are expected to fill the slots from 0 without gaps, which adding, sorting and searching rely on.
 */
#include "stencillabel.h"

#include "MP_stencil.h"
#include "laterdraw.h"
#include "stencilpainter.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The range is half open: 1.0 is already outside. The (-1, -1) that ImagePos returns without a
// geometry fails here too, so callers need no separate check.
bool insideImage(const QPointF& p) { return p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0; }

float clampf(float v, float lo, float hi) { return _hlp::MathClamp(v, lo, hi); }

} // namespace

// --- handles and stencils ---

QPointF SStencilHandle::Centre() const {
    return iKind == TARGET ? QPointF(pStencil->v.dTargetX, pStencil->v.dTargetY)
                           : QPointF(pStencil->v.dSourceX, pStencil->v.dSourceY);
}

QPointF SStencilHandle::Point() const { return pStencil->pView->WidgetPos(Centre()); }

// Target and source take their radius from the same size value, so both circles of a stencil are
// equally large on screen.
float SStencilHandle::Radius() const { return pStencil->pView->RadiusOf(pStencil->v.fSize); }

QPen SStencilHandle::GetPen() const { return pStencil->GetPen(); }

void SStencilHandle::ClearFlags() {
    bHovered = bSelected = false;
    dGrabX = dGrabY = 0.0;
}

// Needs an up-to-date hover flag: a handle that is not hovered loses its selection instead of
// gaining one. With apply false a hovered handle is left as it was.
void SStencilHandle::Grab(const QPointF& imagePos, bool apply) {
    if (!bHovered) {
        bSelected = false;
        dGrabX = dGrabY = 0.0;
        return;
    }
    if (!apply)
        return;
    bSelected = true;
    const QPointF c = Centre();
    // Keeping the distance from mouse to centre stops the circle from jumping when it is caught
    // off-centre: caught at 0.52 with its centre at 0.50, the offset 0.02 is subtracted again on
    // each move.
    dGrabX = imagePos.x() - c.x();
    dGrabY = imagePos.y() - c.y();
}

// Refreshes the hover flag and, for a selected handle with apply set, moves the centre. The new
// position is not limited here; SStencil::Clamp does that.
void SStencilHandle::Track(const QPoint& widgetPos, const QPointF& imagePos, bool apply) {
    // Sources react only while they are visible, that is when the owner shows all of them or their
    // stencil is selected. A handle that takes no part keeps its hover flag, so UpdateHover clears
    // the flags beforehand.
    const bool takesPart = (insideImage(imagePos) && iKind == TARGET) || pStencil->pView->Owner()->ShowSources() ||
                           pStencil->IsSelected();
    if (!takesPart)
        return;
    const QPointF c = Point();
    bHovered = std::hypot(double(widgetPos.x()) - c.x(), double(widgetPos.y()) - c.y()) <= double(Radius());
    // Dragging depends on the selection and not on the hover flag, so a fast mouse that leaves the
    // circle between two events still pulls it along.
    if (!bSelected || !apply)
        return;
    const double x = imagePos.x() - dGrabX, y = imagePos.y() - dGrabY;
    if (iKind == TARGET) {
        pStencil->v.dTargetX = x;
        pStencil->v.dTargetY = y;
    } else {
        pStencil->v.dSourceX = x;
        pStencil->v.dSourceY = y;
        pStencil->v.bAutoSource = false; // placed by hand: searches leave it alone from now on
    }
}

void SStencilHandle::Draw(QPainter& painter) const {
    painter.save();
    painter.setPen(GetPen());
    const QPoint c = Point().toPoint();
    const int r = int(Radius());
    // When the picture is too small for editing, a fixed-size cross replaces the circle.
    if (!pStencil->pView->IsEditable()) {
        _gui::DrawShadowedCross(painter, QPointF(c), 6.0f);
    } else if (iKind == TARGET) {
        _gui::DrawShadowedEllipse(painter, c, r);
    } else {
        // Eight arcs start at -11, 34 and so on up to 304. The bound 349 ends the loop before a
        // ninth, which would fall on the first again.
        for (int start = -11; start < 349; start += 45)
            _gui::DrawShadowedArc(painter, c, r, start, 22);
        // Diagonal ticks mark a source that the search no longer moves. With r = 20 one runs from
        // offset (20, 20) to (10, 10), crossing the circle.
        if (!pStencil->v.bAutoSource) {
            const int diagonals[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
            for (const auto& d : diagonals) {
                const QPointF rim(c.x() + double(r * d[0]), c.y() + double(r * d[1]));
                const QPointF half = rim + (QPointF(c) - rim) * 0.5;
                _gui::DrawShadowedLine(painter, QLineF(rim, half).toLine());
            }
        }
    }
    painter.restore();
}

// Restores default values and clears both handles' flags, but keeps the links to view and handles,
// so the slot can be reused at once.
void SStencil::Reset() {
    bActive = false;
    v = SStencilValues();
    target.ClearFlags();
    source.ClearFlags();
}

void SStencil::Clamp() {
    if (!bActive)
        return;
    const unsigned short* image = nullptr;
    int W = 0, H = 0;
    pView->Owner()->GetImage(&image, &W, &H);
    // Sides below 1 count as 1, which keeps the divisions below defined when there is no image.
    const float w = W > 1 ? float(W) : 1.0f, h = H > 1 ? float(H) : 1.0f;
    const float m = std::min(w, h);
    v.fSize = clampf(v.fSize, STENCIL_SIZE_MIN, STENCIL_SIZE_MAX);
    v.dTargetX = clampf(float(v.dTargetX), 0.0f, (w - 1.0f) / w);
    v.dTargetY = clampf(float(v.dTargetY), 0.0f, (h - 1.0f) / h);
    // The size is relative to the smaller side, so it converts to a different fraction on each
    // axis. For 3000 x 2000 and size 0.05 the radius is 100 pixels: rx = 0.033, ry = 0.05.
    const float rx = v.fSize * m / w, ry = v.fSize * m / h;
    // The whole source circle must lie in the image because its pixels are copied; for the target
    // above it is enough that the centre does.
    v.dSourceX = clampf(float(v.dSourceX), rx, 1.0f - rx);
    v.dSourceY = clampf(float(v.dSourceY), ry, 1.0f - ry);
}

// Not symmetric: tests this stencil's source against the other one's target, that is, whether this
// one would copy from an area the other covers. Circles that just touch count as overlapping.
bool SStencil::Overlaps(const SStencil& other) const {
    if (!bActive || !other.bActive)
        return false;
    const QPointF d = other.TargetPoint() - SourcePoint();
    return std::hypot(d.x(), d.y()) <= double(source.Radius() + other.target.Radius());
}

QPointF SStencil::TargetPoint() const { return target.Point(); }
QPointF SStencil::SourcePoint() const { return source.Point(); }

// Selection wins over hover. Inactive stencils, and all stencils while editing is impossible, stay
// grey.
QPen SStencil::GetPen() const {
    QColor colour(0xa0a0a0);
    if (pView->IsEditable() && bActive) {
        if (IsSelected())
            colour = QColor(0xffffff);
        else if (IsHovered())
            colour = QColor(0xe0e064);
    }
    return QPen(QBrush(colour), 1, Qt::SolidLine);
}

void SStencil::Grab(const QPointF& imagePos, bool apply) {
    if (!bActive)
        return;
    // Target comes first, and the selection is checked again before each handle, so where both
    // circles lie under the mouse only the target is taken. An earlier selection anywhere in the
    // view blocks the grab, hence the ClearSelection on each press.
    for (SStencilHandle* handle : {&target, &source})
        if (!pView->HasSelection())
            handle->Grab(imagePos, apply);
}

void SStencil::Draw(QPainter& painter) const {
    if (!bActive)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const float r = source.Radius();
    QPointF s = SourcePoint(), t = TargetPoint();
    if (pView->IsEditable()) {
        // the line runs between the two rims
        const QPointF d = t - s;
        const double length = std::hypot(d.x(), d.y());
        // Coinciding centres give no direction, and dividing by the zero length must be avoided.
        if (length > 0.0) {
            const QPointF u = d / length;
            // With r = 20 and centres 100 apart the line runs from 20 to 80 along the connection.
            // At a distance of 30 the end would be at 10, before the start, so the line shrinks to
            // a point.
            const double shortened = std::max(0.0, length - double(r));
            const QPointF start = s + u * double(r);
            t = s + u * shortened;
            s = start;
            if (shortened < double(r))
                t = s;
        }
    }
    // A stencil that is neither hovered nor selected shows only its target, unless the owner wants
    // all sources shown.
    if (!pView->Owner()->ShowSources() && !IsHovered() && !IsSelected()) {
        target.Draw(painter);
    } else {
        painter.setPen(GetPen());
        _gui::DrawShadowedLine(painter, QLineF(s, t).toLine());
        source.Draw(painter);
        target.Draw(painter);
    }
    painter.restore();
}

// --- the view ---

CStencilLabel::CStencilLabel(CStencilPainter* owner) : _gui::CBaseLabel(owner), m_pOwner(owner) {
    // Without tracking Qt sends moves only while a button is down, and hovering would not work.
    setMouseTracking(true);
    for (SStencil*& s : m_pStencils) {
        s = new SStencil;
        s->pView = this;
        s->target.pStencil = s->source.pStencil = s;
        s->target.iKind = SStencilHandle::TARGET;
        s->source.iKind = SStencilHandle::SOURCE;
    }
    ResetView();
}

CStencilLabel::~CStencilLabel() {
    for (SStencil* s : m_pStencils)
        delete s;
}

int CStencilLabel::CountStencils() const {
    return int(std::count_if(std::begin(m_pStencils), std::end(m_pStencils), [](SStencil* s) { return s->bActive; }));
}

// Returns the first selected slot, or STENCIL_NONE, which Stencil() turns into a null pointer
// because it is out of range.
unsigned CStencilLabel::SelectedIndex() const {
    for (unsigned i = 0; i < STENCIL_SLOTS; ++i)
        if (m_pStencils[i]->IsSelected())
            return i;
    return STENCIL_NONE;
}

unsigned CStencilLabel::HoveredIndex() const {
    for (unsigned i = 0; i < STENCIL_SLOTS; ++i)
        if (m_pStencils[i]->IsHovered())
            return i;
    return STENCIL_NONE;
}

SStencilValues CStencilLabel::GetStencilValues(unsigned slot) {
    if (slot < STENCIL_SLOTS && m_pStencils[slot]->bActive)
        return m_pStencils[slot]->v;
    m_Default = SStencilValues();
    return m_Default;
}

void CStencilLabel::SetStencilValues(unsigned slot, const SStencilValues& values) {
    if (slot >= STENCIL_SLOTS)
        return;
    // Hover and selection flags are left alone, so writing values back during an edit does not
    // drop the selection.
    m_pStencils[slot]->v = values;
    m_pStencils[slot]->bActive = true;
}

void CStencilLabel::ClearStencils() {
    for (SStencil* s : m_pStencils)
        s->Reset();
}

void CStencilLabel::ClearSelection() {
    for (SStencil* s : m_pStencils)
        if (s->bActive)
            s->target.bSelected = s->source.bSelected = false;
}

// Starts from the owner's template values and overrides only the target. With automatic source the
// search then replaces the template's source.
unsigned CStencilLabel::AddStencil(const QPointF& pos) {
    const unsigned n = unsigned(CountStencils());
    if (n >= STENCIL_SLOTS)
        return n;
    // The count doubles as the index of the first free slot, which holds only while active
    // stencils have no gaps.
    SStencil* s = m_pStencils[n];
    s->bActive = true;
    s->v = m_pOwner->GetNewStencilValues();
    s->v.dTargetX = pos.x();
    s->v.dTargetY = pos.y();
    FindBestMatch(n);
    UpdateOverlapping(n);
    // Sorting comes after the search and the overlap update, because both address the new stencil
    // by slot n.
    SortBySize();
    return n;
}

void CStencilLabel::DeleteSelected() {
    const unsigned a = SelectedIndex();
    if (a == STENCIL_NONE)
        return;
    // Moves the values of later slots down by one to close the gap. Reset clears the flags on the
    // way, so no hover or selection carries over to a different stencil.
    for (unsigned k = a; k + 1 < STENCIL_SLOTS; ++k) {
        m_pStencils[k]->Reset();
        m_pStencils[k]->v = m_pStencils[k + 1]->v;
        m_pStencils[k]->bActive = m_pStencils[k + 1]->bActive;
    }
    m_pStencils[STENCIL_SLOTS - 1]->Reset();
    // Selects the previous stencil, wrapping from slot 0 to the end and then walking down to an
    // active slot. Deleting slot 0 of three leaves slots 0 and 1, and the walk from the last slot
    // stops at 1. With none left nothing is selected.
    unsigned k = a == 0 ? STENCIL_SLOTS - 1 : a - 1;
    for (unsigned tries = 0; tries < STENCIL_SLOTS; ++tries) {
        for (SStencil* s : m_pStencils)
            s->target.bSelected = s->source.bSelected = false;
        if (m_pStencils[k]->bActive) {
            m_pStencils[k]->target.bSelected = true;
            break;
        }
        k = k == 0 ? STENCIL_SLOTS - 1 : k - 1;
    }
    emit SigCreatePixmap();
}

// Orders the active slots from large to small. Later slots are drawn on top and hit first, so a
// small stencil stays reachable over a large one; equal sizes keep their order.
void CStencilLabel::SortBySize() {
    const int n = CountStencils();
    std::stable_sort(m_pStencils, m_pStencils + n, [](SStencil* a, SStencil* b) { return a->v.fSize > b->v.fSize; });
}

// Packs the active stencils together. A list index equals the slot number only while the active
// slots are contiguous from 0, and FindBestMatch passes its slot as such an index.
SStencilList CStencilLabel::BuildStencilList() {
    m_List = SStencilList();
    for (SStencil* s : m_pStencils) {
        if (!s->bActive)
            continue;
        const unsigned i = m_List.count++;
        m_List.targetX[i] = float(s->v.dTargetX);
        m_List.targetY[i] = float(s->v.dTargetY);
        m_List.sourceX[i] = float(s->v.dSourceX);
        m_List.sourceY[i] = float(s->v.dSourceY);
        m_List.size[i] = s->v.fSize;
    }
    return m_List;
}

// Searches a new source for an active slot with automatic source; hand-placed sources, an unknown
// slot or a missing image end it early without a signal.
void CStencilLabel::FindBestMatch(unsigned i) {
    if (i >= STENCIL_SLOTS || !m_pStencils[i]->bActive)
        return;
    const unsigned short* image = nullptr;
    int w = 0, h = 0;
    m_pOwner->GetImage(&image, &w, &h);
    if (!image || w <= 0 || h <= 0)
        return;
    SStencilValues v = m_pStencils[i]->v;
    if (!v.bAutoSource)
        return;
    const SStencilList list = BuildStencilList();
    if (i >= list.count)
        return;
    float x = 0.0f, y = 0.0f;
    // Zero means a source was found. Otherwise the old source stays and the automatic flag is
    // cleared, so later calls skip this stencil.
    if (MP_MT_StencilFindBestMatch(1, int(list.count), int(i), list.targetX, list.targetY, list.size, w, h, image,
                                   &x, &y) == 0) {
        v.dSourceX = x;
        v.dSourceY = y;
    } else {
        v.bAutoSource = false;
    }
    SetStencilValues(i, v);
    emit SigCreatePixmap();
}

// Searches again for each stencil whose source touches the target of slot i. Hand-placed sources
// stay, since FindBestMatch skips them.
void CStencilLabel::UpdateOverlapping(unsigned i) {
    if (i >= STENCIL_SLOTS || !m_pStencils[i]->bActive)
        return;
    for (unsigned j = 0; j < STENCIL_SLOTS; ++j)
        if (j != i && m_pStencils[j]->Overlaps(*m_pStencils[i]))
            FindBestMatch(j);
}

void CStencilLabel::ClampAll() {
    for (SStencil* s : m_pStencils)
        s->Clamp();
}

// --- geometry ---

void CStencilLabel::ResetView() {
    m_fZoom = 1.0f;
    m_bPanning = m_bMouseInside = false;
    m_dCentreX = m_dCentreY = 0.5;
    m_dRatioX = m_dRatioY = 1.0;
    m_dContentsX = m_dContentsY = m_dPanX = m_dPanY = 0.0;
    m_DrawingArea = m_SourceRect = m_Placement = QRectF();
    m_dCentreMinX = m_dCentreMinY = m_dCentreRangeX = m_dCentreRangeY = 0.0;
    m_dImageX = m_dImageY = 0.0;
    m_List = SStencilList();
}

void CStencilLabel::UpdateGeometry() {
    // Cleared before the checks, so each early return leaves empty rectangles, which the other
    // methods take as "no geometry".
    m_DrawingArea = m_SourceRect = m_Placement = QRectF();
    const unsigned short* image = nullptr;
    int W = 0, H = 0;
    m_pOwner->GetImage(&image, &W, &H);
    if (!contentsRect().isValid() || !image || W <= 0 || H <= 0 || m_fZoom <= 0.0f)
        return;
    const QRectF c(contentsRect());
    // A margin of 3 pixels goes on each side; at 6 or less nothing would remain to draw in.
    if (c.width() <= 6.0 || c.height() <= 6.0)
        return;
    m_DrawingArea = QRectF(c.x() + 3, c.y() + 3, c.width() - 6, c.height() - 6);
    m_SourceRect = QRectF(0, 0, W, H);
    const QSizeF fitted = _hlp::FitSize(m_DrawingArea.size(), QSizeF(W, H));
    // Drawing area per fitted picture side: above 1 on an axis where the picture leaves space.
    // Panning uses it to convert mouse travel into picture travel.
    m_dRatioX = m_DrawingArea.width() / fitted.width();
    m_dRatioY = m_DrawingArea.height() / fitted.height();
    const QSizeF zoomed = fitted * double(m_fZoom);
    // Limits the centre so that a zoomed picture leaves no empty border. With d = 600 and z = 1200
    // the minimum is 0.25 and the range 0.5, so the centre may lie from 0.25 to 0.75. A picture
    // that fits is fixed at 0.5.
    const auto limits = [](double d, double z, double& minimum, double& range) {
        if (z > d) {
            const float m = clampf(float(d / (2.0 * z)), 0.0f, 1.0f);
            minimum = m;
            range = clampf(float(1.0 - d / (2.0 * z)), 0.0f, 1.0f) - m;
        } else {
            minimum = 0.5;
            range = 0.0;
        }
    };
    limits(m_DrawingArea.width(), zoomed.width(), m_dCentreMinX, m_dCentreRangeX);
    limits(m_DrawingArea.height(), zoomed.height(), m_dCentreMinY, m_dCentreRangeY);
    m_dCentreX = clampf(float(m_dCentreX), float(m_dCentreMinX), float(m_dCentreMinX + m_dCentreRangeX));
    m_dCentreY = clampf(float(m_dCentreY), float(m_dCentreMinY), float(m_dCentreMinY + m_dCentreRangeY));
    // Puts the picture point at the centre position in the middle of the drawing area. In the
    // example above, centre 0.25 gives 300 - 1200 * 0.25 = 0, so the left edges meet.
    m_Placement = QRectF(m_DrawingArea.x() + m_DrawingArea.width() / 2 - zoomed.width() * m_dCentreX,
                         m_DrawingArea.y() + m_DrawingArea.height() / 2 - zoomed.height() * m_dCentreY,
                         zoomed.width(), zoomed.height());
}

void CStencilLabel::ZoomBy(float factor) {
    if (m_DrawingArea.isEmpty() || m_SourceRect.isEmpty())
        return;
    // Zoom 1 is the fitted picture. The limit is ten times the image-to-area ratio of the larger
    // axis: 3000 pixels in an area of 600 allow 50.
    const float maximum = std::max({1.0f, float(10.0 * m_SourceRect.width() / m_DrawingArea.width()),
                                    float(10.0 * m_SourceRect.height() / m_DrawingArea.height())});
    m_fZoom = clampf(m_fZoom * factor, 1.0f, maximum);
    UpdateGeometry();
}

// Even the smallest stencil needs a radius of 6 pixels to be handled, so with the minimum size
// 0.009 the shorter side of the placement must reach about 667 pixels.
bool CStencilLabel::IsEditable() const {
    return m_Placement.width() > 0.0 && m_Placement.height() > 0.0 &&
           std::min(m_Placement.width(), m_Placement.height()) * double(STENCIL_SIZE_MIN) >= 6.0;
}

QPointF CStencilLabel::ContentsPos(const QWidget* widget, const QPoint& pos) {
    const QRect c = widget->contentsRect();
    if (!c.isValid())
        return {0.0, 0.0};
    return {double(float(pos.x()) / float(c.right() - c.left() + 1)),
            double(float(pos.y()) / float(c.bottom() - c.top() + 1))};
}

// The position is limited to the drawing area, but the result can still lie outside 0 to 1 when
// the picture does not fill that area, so callers test it with insideImage.
QPointF CStencilLabel::ImagePos(const QPoint& pos) const {
    if (m_DrawingArea.isEmpty() || m_Placement.isEmpty())
        return {-1.0, -1.0};
    const QPointF c = ContentsPos(this, pos);
    const float px = float(m_Placement.x()), py = float(m_Placement.y());
    const float dw = float(m_DrawingArea.width()), dh = float(m_DrawingArea.height());
    return {double(clampf(dw * float(c.x()) - px, -px, dw - px) / float(m_Placement.width())),
            double(clampf(dh * float(c.y()) - py, -py, dh - py) / float(m_Placement.height()))};
}

QPointF CStencilLabel::WidgetPos(const QPointF& rel) const {
    if (m_Placement.isEmpty())
        return {0.0, 0.0};
    return {double(float(m_Placement.width() * rel.x() + m_Placement.x())),
            double(float(m_Placement.height() * rel.y() + m_Placement.y()))};
}

// Uses the smaller side, matching the definition of the size: 0.025 on a picture shown 1200 x 800
// gives 20 pixels.
float CStencilLabel::RadiusOf(float size) const {
    return m_Placement.isEmpty() ? 0.0f : size * float(std::min(m_Placement.width(), m_Placement.height()));
}

float CStencilLabel::NewStencilRadius() const { return RadiusOf(m_pOwner->GetNewStencilValues().fSize); }

// Gives the visible part of the picture as start and extent relative to its size. An area of 600
// over a picture of 1200 centred at 0.5 has offset -300, so start 0.25 and extent 0.5.
QRectF CStencilLabel::VisibleArea() const {
    if (m_DrawingArea.isEmpty() || m_Placement.isEmpty())
        return {};
    const auto axis = [](double placement, double drawing, double drawingSide, double placementSide, double& start,
                         double& extent) {
        const double offset = placement - drawing;
        if (offset >= 0.0) {
            start = 0.0;
            // The picture is centred on this axis, so taking the offset off both sides leaves its
            // own length, and the extent becomes 1.
            extent = drawingSide - 2.0 * offset;
        } else {
            start = (drawing - placement) / placementSide;
            extent = drawingSide;
        }
    };
    double sx = 0, ex = 0, sy = 0, ey = 0;
    axis(m_Placement.x(), m_DrawingArea.x(), m_DrawingArea.width(), m_Placement.width(), sx, ex);
    axis(m_Placement.y(), m_DrawingArea.y(), m_DrawingArea.height(), m_Placement.height(), sy, ey);
    return {sx, sy, ex / m_Placement.width(), ey / m_Placement.height()};
}

// Takes the centre as given; the next UpdateGeometry limits it.
void CStencilLabel::OnSetZoomCenter(QPointF rfPosRel) {
    m_dCentreX = rfPosRel.x();
    m_dCentreY = rfPosRel.y();
    emit SigUpdate();
}

// --- drawing ---

void CStencilLabel::paintEvent(QPaintEvent*) {
    const QPixmap* picture = m_pOwner->GetPixmap(0);
    if (!_gui::IsPixmapValid(picture) || m_DrawingArea.isEmpty() || m_Placement.isEmpty() || m_SourceRect.isEmpty())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawFrame(painter);
    // A zoomed picture is larger than the drawing area and would otherwise paint over the frame.
    painter.setClipRect(m_DrawingArea);
    painter.drawPixmap(m_Placement, *picture, m_SourceRect);
    if (!m_pOwner->MouseInside())
        return; // with the mouse outside the dialog the repaired picture shows alone
    // Circles close to an edge are cut off at the picture instead of reaching into the empty space
    // beside it.
    painter.setClipRect(m_DrawingArea.intersected(m_Placement));
    DrawStencils(painter);
    DrawNewStencilPreview(painter);
}

void CStencilLabel::DrawFrame(QPainter& painter) const { _gui::DrawLabelFrame(this, painter); }

void CStencilLabel::DrawStencils(QPainter& painter) const {
    // plain ones first, then hovered, then selected on top
    for (SStencil* s : m_pStencils)
        if (!s->IsHovered() && !s->IsSelected())
            s->Draw(painter);
    for (SStencil* s : m_pStencils)
        if (s->IsHovered())
            s->Draw(painter);
    for (SStencil* s : m_pStencils)
        if (s->IsSelected())
            s->Draw(painter);
}

// Shows the size a new stencil would have, following the last stored mouse position.
void CStencilLabel::DrawNewStencilPreview(QPainter& painter) const {
    const QPointF pos(m_dImageX, m_dImageY);
    if (!m_pOwner->NewStencilMode() || !m_bMouseInside || !insideImage(pos))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QBrush(Qt::white), 1, Qt::SolidLine));
    _gui::DrawShadowedEllipse(painter, WidgetPos(pos).toPoint(), int(NewStencilRadius()));
    painter.restore();
}

// --- mouse and wheel ---

void CStencilLabel::updatePositions(const QPoint& pos) {
    const QPointF c = ContentsPos(this, pos), i = ImagePos(pos);
    m_dContentsX = c.x();
    m_dContentsY = c.y();
    m_dImageX = i.x();
    m_dImageY = i.y();
}

void CStencilLabel::UpdateHover(const QPoint& widgetPos, const QPointF& imagePos, bool apply) {
    for (SStencil* s : m_pStencils)
        if (s->bActive)
            s->target.bHovered = s->source.bHovered = false;
    // The selected stencil is tracked first, so a drag over other stencils keeps the hover with
    // the one being moved.
    if (SStencil* selected = Stencil(SelectedIndex())) {
        selected->target.Track(widgetPos, imagePos, apply);
        selected->source.Track(widgetPos, imagePos, apply);
    }
    // then the stencil drawn on top, from the highest slot down
    for (int i = int(STENCIL_SLOTS) - 1; i >= 0; --i) {
        if (HoveredIndex() != STENCIL_NONE)
            break;
        SStencil* s = m_pStencils[i];
        if (s->bActive) {
            s->target.Track(widgetPos, imagePos, apply);
            s->source.Track(widgetPos, imagePos, apply);
        }
    }
}

void CStencilLabel::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    updatePositions(pos);
    const QPointF image(m_dImageX, m_dImageY);
    const bool left = _gui::IsActionButton(event->button());
    // Runs before anything is grabbed, so a press on free image or outside it deselects.
    ClearSelection();
    if (insideImage(image)) {
        if (m_pOwner->NewStencilMode()) {
            // Any button ends the new-stencil mode; only the action button also adds a stencil.
            emit SigSetNewStencil(false);
            if (IsEditable() && left) {
                const unsigned i = AddStencil(image);
                if (i < STENCIL_SLOTS) {
                    // Grab accepts hovered handles only, and a new stencil has no hover flag until
                    // the positions are compared.
                    UpdateHover(pos, image, left);
                    m_pStencils[i]->Grab(image, left);
                }
            }
        } else if (SStencil* hovered = Stencil(HoveredIndex())) {
            if (IsEditable())
                hovered->Grab(image, left);
        } else if (left) {
            m_dPanX = m_dContentsX;
            m_dPanY = m_dContentsY;
            m_bPanning = true;
        }
    }
    emit SigUpdate();
    QLabel::mousePressEvent(event);
}

void CStencilLabel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    updatePositions(pos);
    if (m_bPanning) {
        // Converts travel in widget fractions to picture fractions. With an area of 600, a fitted
        // width of 300 (ratio 2) and zoom 4, a move of 0.1 is 60 pixels of 1200: 0.1 * 2 / 4 =
        // 0.05. Subtracting makes the picture follow the mouse.
        m_dCentreX -= (m_dContentsX - m_dPanX) * m_dRatioX / double(m_fZoom);
        m_dCentreY -= (m_dContentsY - m_dPanY) * m_dRatioY / double(m_fZoom);
        // The anchor moves along, so each event adds only its own travel.
        m_dPanX = m_dContentsX;
        m_dPanY = m_dContentsY;
    } else if (IsEditable()) {
        UpdateHover(pos, QPointF(m_dImageX, m_dImageY), _gui::IsActionButtonPressed(event->buttons()));
    }
    emit SigUpdate();
    QLabel::mouseMoveEvent(event);
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The searches wait for the release instead of running on each move. The selection itself
    // stays, and later moves without the button do not drag it.
    if (!m_bPanning) {
        const unsigned selected = SelectedIndex();
        if (selected != STENCIL_NONE) {
            FindBestMatch(selected);
            UpdateOverlapping(selected);
        }
        emit SigCreatePixmap();
    }
    m_bPanning = false;
    m_dPanX = m_dPanY = 0.0;
    emit SigUpdate();
    QLabel::mouseReleaseEvent(event);
}

void CStencilLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    SStencil* hovered = Stencil(HoveredIndex());
    // On a stencil only the source circle reacts; a double click on a target does nothing here.
    // Elsewhere, or when editing is impossible, the zoom returns to the fitted view.
    if (IsEditable() && hovered) {
        if (hovered->source.bHovered)
            emit SigToggleBestMatch();
    } else {
        m_fZoom = 1.0f;
        emit SigUpdate();
    }
    // Qt's base handler forwards to mousePressEvent, so the second click also goes through the
    // normal press handling, after the hover state was read above.
    QWidget::mouseDoubleClickEvent(event);
}

void CStencilLabel::OnWheel(int iDelta, QPoint rPos) {
    // The factors are reciprocal, so one step in and one step out cancel unless a zoom limit was
    // hit.
    ZoomBy(iDelta < 0 ? 0.9090909f : 1.1f);
    // Must follow the zoom: the mouse stayed in place, but a different image point may now lie
    // under it.
    updatePositions(rPos);
    if (!IsEditable())
        emit SigSetNewStencil(false);
    emit SigUpdate();
}

void CStencilLabel::wheelEvent(QWheelEvent* event) {
    OnWheel(event->angleDelta().y(), event->position().toPoint());
    QWidget::wheelEvent(event);
}

void CStencilLabel::enterEvent(QEnterEvent* event) {
    m_bMouseInside = true;
    emit SigUpdate();
    QWidget::enterEvent(event);
}

void CStencilLabel::leaveEvent(QEvent* event) {
    m_bMouseInside = false;
    emit SigUpdate();
    QWidget::leaveEvent(event);
}
