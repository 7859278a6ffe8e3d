#pragma once
// The picture label of the central preview: paints the display picture scaled to its own size, reports
// the pointer's pixel and colour, shows a magnifier while a picking tool is active and a navigator
// thumbnail while the user drags a picture larger than the view.

#include <QLabel>
#include <QPoint>
#include <QRgb>

class _QScrollArea;

class _QPreviewLabel : public QLabel {
    Q_OBJECT
  public:
    explicit _QPreviewLabel(_QScrollArea* scrollArea);
    ~_QPreviewLabel() override;

    QLabel* Magnifier() const { return m_pMagnifier; }
    /// The displayed pixmap's pixel under a point of the label (the label keeps the pixmap's aspect).
    QPoint PixmapPoint(const QPoint& labelPoint) const;
    /// The navigator's thumbnail box and the visible part within it (label coordinates); empty when the
    /// navigator is not drawn.
    QRect NavigatorRect() const { return m_NavigatorRect; }
    QRect NavigatorVisibleRect() const { return m_NavigatorVisible; }

  signals:
    void moveSignal(QPoint pos, QRgb rgb);
    void leaveSignal();
    void wheelZoom(qint32 iDelta, QPoint iPos);

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    void updateMagnifier(const QPoint& pixel, const QPoint& globalPos);
    void drawNavigator(QPainter& painter, const QPixmap& pixmap);

    _QScrollArea* m_pScrollArea;
    QLabel* m_pMagnifier;
    QRect m_NavigatorRect;
    QRect m_NavigatorVisible;
};
