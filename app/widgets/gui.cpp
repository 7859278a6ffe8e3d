/*
 * Gathers helpers for widgets and painting. The width, spacing and polygon functions ask
 * isLaterForm() on each call and choose their rule by it. The shadowed shapes share one template
 * that runs a drawing function twice, first for the shadow and then for the shape, inside a
 * painter save and restore. RunOnceShown defers work through a zero timer, with a self-deleting
 * event filter when the window is still hidden.
 */
#include "gui.h"

#include "buildform.h"
#include "hlp.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPolygon>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace _gui {

bool IsActionButton(Qt::MouseButton button) { return button == Qt::LeftButton; }
bool IsActionButtonPressed(Qt::MouseButtons buttons) { return buttons.testFlag(Qt::LeftButton); }
bool IsPixmapValid(const QPixmap* pixmap) { return pixmap && !pixmap->isNull(); }

// In the first form a width of 100 becomes 130 + 6 = 136.
int AdjustWidth(int w) { return lumivo::isLaterForm() ? w : _hlp::MathRound(float(w) * 1.3f) + 6; }

void SetFixedButtonSize(QPushButton* button, const QSize& size) {
    // Qt matches property selectors when it polishes a widget, so this belongs before the button
    // is first styled; a later change needs a new polish to show.
    button->setProperty("fixedsize", true);
    button->setFixedSize(size);
}

void AdjustLayout(QGridLayout* layout) {
    if (!lumivo::isLaterForm())
        layout->setSpacing(20);
}
void AdjustLayout(QHBoxLayout* layout) {
    if (!lumivo::isLaterForm())
        layout->setSpacing(20);
}
void AdjustLayout(QVBoxLayout* layout) {
    if (!lumivo::isLaterForm())
        layout->setSpacing(4);
}

QString CaptionFontFamily(const QString& family) {
    if (!family.isEmpty() && QFontDatabase::hasFamily(family) && QFontDatabase::isSmoothlyScalable(family))
        return family;
    // The font is registered once, at the first family that needs the substitute, and the result
    // is kept. If loading fails the string stays empty and the caller gets its own family back.
    static const QString shipped = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/DejaVuSans.ttf"));
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return shipped.isEmpty() ? family : shipped;
}

void DrawEllipse(QPainter& painter, const QPoint& c, int r) {
    if (r < 1)
        return;
    painter.drawEllipse(QRect(QPoint(c.x() - r, c.y() - r), QPoint(c.x() + r, c.y() + r)));
}

// The array must hold n points; they are copied, so it need not outlive the call.
void DrawPolygon(QPainter& painter, const QPoint* points, unsigned int n) {
    if (n == 0)
        return;
    const QPolygon outline(QList<QPoint>(points, points + n));
    if (lumivo::isLaterForm()) {
        painter.drawPolygon(outline, Qt::OddEvenFill);
        return;
    }
    CStorePainter saved(painter);
    // The fill moves one pixel towards the lower right wherever that stays inside the outline, which
    // gives the shape a little depth without leaking over its edge.
    QPolygon shifted = outline.translated(1, 1);
    // Each corner is tested on its own against the unshifted outline. For a square from (0, 0) to
    // (10, 10), the corner (0, 0) moves to (1, 1), while (10, 10) would reach (11, 11) and goes
    // back.
    for (QPoint& p : shifted)
        if (!outline.containsPoint(p, Qt::OddEvenFill))
            p -= QPoint(1, 1);
    const QPen pen = painter.pen();
    // The fill is drawn without a pen, as its edge would otherwise appear as a second outline
    // beside the real one.
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(shifted, Qt::OddEvenFill);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline, Qt::OddEvenFill);
    saved.Restore(painter);
}

namespace {
// QRect counts both corners as inside, so r = 3 around x = 10 runs from 7 to 13 and is 7 wide, an
// odd width centred on the pixel.
QRectF circleRect(const QPoint& c, int r, int shift) {
    return QRectF(
        QRect(QPoint(c.x() - r + shift, c.y() - r + shift), QPoint(c.x() + r + shift, c.y() + r + shift)));
}

// Runs draw once with the shadow pen and once with the painter's own pen, leaving the painter as found.
template <typename Draw>
void shadowed(QPainter& painter, Draw draw) {
    painter.save();
    const QPen pen = painter.pen();
    // Copying the pen keeps its line style and caps; only width and colour differ in the shadow.
    QPen shadow = pen;
    shadow.setWidth(2);
    shadow.setColor(QColor::fromRgb(SHADOW_COLOUR));
    painter.setPen(shadow);
    draw(true);
    painter.setPen(pen);
    draw(false);
    painter.restore();
}
} // namespace

void DrawArc(QPainter& painter, const QPoint& c, int r, int start, int span) {
    if (r <= 0 || span <= 0)
        return;
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock: a start of
    // 90 becomes 1440, the top.
    painter.drawArc(circleRect(c, r, 0), start * 16, span * 16);
}

void DrawShadowedLine(QPainter& painter, const QLine& line) {
    shadowed(painter, [&](bool shadow) { painter.drawLine(shadow ? line.translated(1, 1) : line); });
}

void DrawShadowedEllipse(QPainter& painter, const QPoint& c, int r) {
    shadowed(painter, [&](bool shadow) {
        if (r > 0)
            painter.drawEllipse(circleRect(c, r, shadow ? 1 : 0));
    });
}

void DrawShadowedArc(QPainter& painter, const QPoint& c, int r, int start, int span) {
    shadowed(painter, [&](bool shadow) {
        if (r <= 0 || span <= 0)
            return;
        if (shadow)
            painter.drawArc(circleRect(c, r, 1), start * 16, span * 16);
        else
            DrawArc(painter, c, r, start, span);
    });
}

// Only the centre is rounded, not the arms: size 5 around (10.4, 20.6) gives the centre (10, 21)
// and x from 7.5 to 12.5.
void DrawCross(QPainter& painter, const QPointF& c, float size) {
    const double h = size / 2.0;
    const double x = _hlp::MathRound(float(c.x()));
    const double y = _hlp::MathRound(float(c.y()));
    painter.drawLine(QLineF(x - h, y - h, x + h, y + h));
    painter.drawLine(QLineF(x + h, y - h, x - h, y + h));
}

void DrawShadowedCross(QPainter& painter, const QPointF& c, float size) {
    shadowed(painter, [&](bool) { DrawCross(painter, c, size); });
}

// Transform, clip and font are not kept. A second call replaces the values stored before.
void CStorePainter::Store(const QPainter& painter) {
    m_Hints = painter.renderHints();
    m_Mode = painter.compositionMode();
    m_Pen = painter.pen();
    m_Brush = painter.brush();
    m_bStored = true;
}

void CStorePainter::Restore(QPainter& painter) const {
    if (!m_bStored)
        return;
    // Every hint set now goes first, so only the stored ones remain.
    painter.setRenderHints(painter.renderHints(), false);
    painter.setRenderHints(m_Hints, true);
    painter.setCompositionMode(m_Mode);
    painter.setPen(m_Pen);
    painter.setBrush(m_Brush);
}

namespace {
// Waits for the first show of one window, then hands the work to the event loop and goes.
class CShowWatch : public QObject {
  public:
    // As a child of the context the watch dies with it, which also ends the filter, so the work
    // never runs after that.
    CShowWatch(QWidget* window, QObject* context, std::function<void()> work)
        : QObject(context), m_pWindow(window), m_Work(std::move(work)) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_pWindow && event->type() == QEvent::Show) {
            // The filter goes first: the watch lives on until deleteLater takes effect, and
            // another show in between would schedule the work again, by then moved away.
            m_pWindow->removeEventFilter(this);
            QTimer::singleShot(0, parent(), std::move(m_Work));
            deleteLater();
        }
        // The show event goes on to the window; the watch only looks on.
        return false;
    }

  private:
    QPointer<QWidget> m_pWindow;
    std::function<void()> m_Work;
};
} // namespace

void RunOnceShown(QWidget* window, QObject* context, std::function<void()> work) {
    // A visible window may send no further show event, so a watch could wait for ever.
    if (window->isVisible())
        QTimer::singleShot(0, context, std::move(work));
    else
        new CShowWatch(window, context, std::move(work));
}

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent* event) {
    // An id of -1 means that none was set, and then no signal is sent. The base handler runs in
    // every case and leaves the event ignored, so Qt also offers it to the parent widget.
    if (isEnabled() && m_iContextMenuId != -1 && (!m_bCheckedOnly || isChecked()))
        emit SigContextMenu(m_iContextMenuId, event->globalPos());
    QPushButton::contextMenuEvent(event);
}

} // namespace _gui
