/*
 * Shows a picture stretched to the label's size and turns mouse activity over it into signals in
 * pixmap coordinates. Mouse moves report the pixel and its colour and, while an application
 * override cursor is set, refresh a floating magnifier that copies a small block around the
 * pointer. Painting draws the picture first and then, while the scroll area is pressed and the
 * label exceeds it in some direction, a navigator thumbnail on top. Each paint starts by emptying
 * the two navigator rectangles, so they hold a value only if that paint drew the navigator.
 */
#include "hdrpreviewlabel.h"

#include "MP_helpers.h"
#include "MP_render.h"
#include "buildform.h"
#include "exposure.h"
#include "hdrimagepreview.h"
#include "hdrpixmapcreator.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>
#include <new>
#include <vector>

namespace {
// The literals 3 and 4 in updateMagnifier are the half width of this block and that plus one, so
// they must change together with it.
constexpr int kCells = 7;     // the magnifier shows 7 x 7 pixels ...
constexpr int kCellSize = 15; // ... each 15 times enlarged
constexpr int kMagnifierSide = kCells * kCellSize;
} // namespace

_QPreviewLabel::_QPreviewLabel(_QScrollArea* scrollArea)
    : QLabel(scrollArea), m_pScrollArea(scrollArea),
      m_pMagnifier(new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint)) {
    setObjectName("m_pPreviewLabel");
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
    m_pMagnifier->setObjectName("m_pMagnifier");
    m_pMagnifier->setFixedSize(kMagnifierSide, kMagnifierSide);
    m_pMagnifier->hide();
}

// The magnifier is a top-level window without a parent, so Qt's parent-child cleanup does not
// delete it.
_QPreviewLabel::~_QPreviewLabel() { delete m_pMagnifier; }

// The width ratio serves both axes, so label and pixmap must share an aspect ratio. With an 800
// pixel wide pixmap in a 400 pixel wide label, (10, 20) becomes (20, 40). The result is not
// clamped, and it is (0, 0) without a picture.
QPoint _QPreviewLabel::PixmapPoint(const QPoint& labelPoint) const {
    const QPixmap picture = pixmap();
    if (picture.isNull() || width() < 1)
        return {};
    const float s = float(picture.width()) / float(width());
    return {int(float(labelPoint.x()) * s), int(float(labelPoint.y()) * s)};
}

void _QPreviewLabel::mouseMoveEvent(QMouseEvent* event) {
    const QPixmap picture = pixmap();
    if (!picture.isNull() && width() > 0) {
        const QPoint pixel = PixmapPoint(event->position().toPoint());
        // the pointer may rest on the label's last row or column, which maps past the pixmap
        const int px = MP_iclamp(pixel.x(), 0, picture.width() - 1);
        const int py = MP_iclamp(pixel.y(), 0, picture.height() - 1);
        // Copying one pixel first avoids converting the whole pixmap to an image on every move.
        const QRgb rgb = picture.copy(px, py, 1, 1).toImage().pixel(0, 0);
        emit moveSignal(QPoint(pixel.x(), pixel.y()), rgb);
        if (QApplication::overrideCursor())
            updateMagnifier(QPoint(px, py), event->globalPosition().toPoint());
        else
            m_pMagnifier->hide();
    }
    QLabel::mouseMoveEvent(event);
}

void _QPreviewLabel::updateMagnifier(const QPoint& pixel, const QPoint& globalPos) {
    const QPixmap picture = pixmap();
    if (picture.width() >= kCells && picture.height() >= kCells) {
        // the block never leaves the pixmap: near an edge it stops and the pointer leaves the centre cell
        const int cx = MP_iclamp(pixel.x(), 3, picture.width() - 4);
        // In a picture 100 pixels high the centre stops at 96, so the block covers rows 93 to 99.
        const int cy = MP_iclamp(pixel.y(), 3, picture.height() - 4);
        const QImage block =
            picture.copy(cx - 3, cy - 3, kCells, kCells).toImage().convertToFormat(QImage::Format_ARGB32);
        std::vector<unsigned int> colours(kCells * kCells);
        std::vector<unsigned int> out;
        bool allocated = true;
        try {
            out.resize(size_t(kMagnifierSide) * kMagnifierSide);
        } catch (const std::bad_alloc&) {
            // The magnifier then keeps its previous picture but still follows the pointer.
            allocated = false;
        }
        if (allocated) {
            for (int y = 0; y < kCells; ++y)
                for (int x = 0; x < kCells; ++x)
                    colours[size_t(y * kCells + x)] = block.pixel(x, y);
            MP_UI_previewPixelGrid(kMagnifierSide, kMagnifierSide, kCells, kCells, colours.data(),
                                   out.data());
            // The image wraps the buffer without copying it, so out must outlive every use of
            // image.
            QImage image(reinterpret_cast<const uchar*>(out.data()), kMagnifierSide, kMagnifierSide,
                         kMagnifierSide * 4, QImage::Format_ARGB32);
            HDRPixmapCreator creator(&image);
            m_pMagnifier->setPixmap(creator.m_Pixmap);
        }
    }
    // The offset keeps the window out from under the pointer, where it would take the mouse from
    // the label.
    m_pMagnifier->move(globalPos + QPoint(10, 10));
    m_pMagnifier->show();
}

void _QPreviewLabel::enterEvent(QEnterEvent* event) {
    m_pMagnifier->setVisible(QApplication::overrideCursor() != nullptr);
    QLabel::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent* event) {
    emit leaveSignal();
    m_pMagnifier->hide();
    QLabel::leaveEvent(event);
}

void _QPreviewLabel::wheelEvent(QWheelEvent* event) {
    if (!lumivo::isLaterForm()) {
        // The base class ignores the event, which lets it travel on to the scroll area.
        QLabel::wheelEvent(event);
        return;
    }
    // over the picture the wheel zooms and never scrolls
    const QPoint pixel = PixmapPoint(event->position().toPoint());
    emit wheelZoom(event->angleDelta().y(), pixel);
    event->accept();
}

void _QPreviewLabel::paintEvent(QPaintEvent* /*event*/) {
    m_NavigatorRect = QRect();
    m_NavigatorVisible = QRect();
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRect(0, 0, width(), height()), picture, picture.rect());
    const QSize view = m_pScrollArea->size();
    if (m_pScrollArea->IsPressed() && (width() > view.width() || height() > view.height()))
        drawNavigator(painter, picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void _QPreviewLabel::drawNavigator(QPainter& painter, const QPixmap& picture) {
    const int sw = m_pScrollArea->width(), sh = m_pScrollArea->height();
    const int lw = width(), lh = height();
    // At most 35 percent of the view and never more than the picture: a 1000 x 600 view over a
    // larger picture starts from 350 x 210.
    int nw = MP_iclamp(int(float(sw) * 0.35f), 0, picture.width());
    int nh = MP_iclamp(int(float(sh) * 0.35f), 0, picture.height());
    IExposure::GetScaledSize(nw, nh, unsigned(picture.width()), unsigned(picture.height()));
    if (nw < 1 || nh < 1)
        return;
    // 20 pixels from the left and bottom edges of the visible part of the picture
    QWidget* viewport = m_pScrollArea->viewport();
    const QPoint m = mapFrom(viewport, QPoint(20, sh - nh - 20));
    // A negative x means the label starts well inside the view, so the margin is then measured
    // from the label's own edge.
    const int nx = m.x() < 0 ? 20 : m.x();
    const int ny = m.y() <= lh - nh - 17 ? m.y() : lh - nh - 20;
    // The fast step to double size leaves the costly smooth filter only a small image to halve.
    const QPixmap thumb = picture.scaled(2 * nw, 2 * nh, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .scaled(nw, nh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(nx, ny, thumb);
    painter.setPen(QPen(QColor(31, 31, 31, 255), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Dimming needs SourceOver; in Source mode the fill would replace the thumbnail instead of
    // darkening it.
    painter.fillRect(nx, ny, nw, nh, QColor(0, 0, 0, 128));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawRect(QRect(QPoint(nx - 1, ny - 1), QPoint(nx + nw - 1, ny + nh - 1)));

    const QPoint v0 = mapFrom(viewport, QPoint(0, 0));
    const QPoint v1 = mapFrom(viewport, QPoint(sw, sh));
    const float v0x = float(std::max(0, v0.x())), v0y = float(std::max(0, v0.y()));
    const float v1x = float(std::min(lw, v1.x())), v1y = float(std::min(lh, v1.y()));
    // Scales the visible part to the thumbnail: columns 500 to 1500 of a 2000 pixel wide label
    // become 87 to 262 at a width of 350.
    const int ix0 = int(v0x / float(lw) * float(nw)), iy0 = int(v0y / float(lh) * float(nh));
    const int ix1 = int(v1x / float(lw) * float(nw)), iy1 = int(v1y / float(lh) * float(nh));
    painter.setPen(QPen(QColor(224, 224, 255, 255), 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Repaints the visible part undimmed over the darkened thumbnail.
    painter.drawPixmap(QPoint(nx + ix0, ny + iy0), thumb, QRect(ix0, iy0, ix1 - ix0, iy1 - iy0));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawRect(QRect(QPoint(nx + ix0, ny + iy0), QPoint(nx + ix1 - 1, ny + iy1 - 1)));
    m_NavigatorRect = QRect(nx, ny, nw, nh);
    m_NavigatorVisible = QRect(nx + ix0, ny + iy0, ix1 - ix0, iy1 - iy0);
}
