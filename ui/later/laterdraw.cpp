/*
 * Draws the one-pixel, two-colour frame the views share, between a save and restore so that the
 * caller's pen survives.
 */
#include "laterdraw.h"

#include "MP_state.h"

#include <QPainter>
#include <QWidget>

namespace _gui {

void DrawLabelFrame(const QWidget* label, QPainter& painter) {
    const QRect c = label->contentsRect();
    if (c.isEmpty())
        return;
    painter.save();
    painter.setPen(QPen(QColor(QRgb(MP_UI_GetLineColor(0))), 1));
    painter.drawLine(c.bottomLeft(), c.bottomRight());
    painter.drawLine(c.topRight(), c.bottomRight());
    // Drawn second, so the corners shared with the first two lines take this colour.
    painter.setPen(QPen(QColor(QRgb(MP_UI_GetLineColor(1))), 1));
    painter.drawLine(c.topRight(), c.topLeft());
    painter.drawLine(c.bottomLeft(), c.topLeft());
    painter.restore();
}

} // namespace _gui
