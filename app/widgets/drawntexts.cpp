/*
 * Collects text instead of painting it. A QPainter opened on the device fetches the private engine
 * through paintEngine(), and each text item it draws lands in drawTextItem, which writes to the
 * device's two lists through pointers. All other drawing calls are swallowed. The lists only grow,
 * so several paintings on one device add up.
 */
#include "drawntexts.h"

#include <QPainter>

class CDrawnTexts::CEngine : public QPaintEngine {
  public:
    // Claiming every feature keeps QPainter from emulating transforms itself, so positions arrive
    // in the same coordinates as the clip.
    CEngine(QStringList* texts, QStringList* cut)
        : QPaintEngine(QPaintEngine::AllFeatures), m_pTexts(texts), m_pCut(cut) {}
    // A false here would make QPainter::begin fail, and no text would arrive.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        *m_pTexts << item.text();
        // where the text runs across against its clip, both in the painter's own coordinates
        const QPainter* p = painter();
        if (!p || !p->hasClipping())
            return;
        const QRectF clip = p->clipBoundingRect();
        const qreal right = at.x() + item.width();
        // Half a pixel of overhang is tolerated: with a clip from 0 to 100, a right end at 100.4
        // passes and one at 100.6 counts as cut. Only the horizontal run is tested.
        if (at.x() < clip.left() - 0.5 || right > clip.right() + 0.5)
            *m_pCut << item.text();
    }
    // everything else leaves no trace
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    Type type() const override { return QPaintEngine::User; }

  private:
    QStringList* m_pTexts;
    QStringList* m_pCut;
};

// The engine keeps the addresses of both lists, so it must not outlive the device.
CDrawnTexts::CDrawnTexts(QSize size) : m_Size(size), m_pEngine(new CEngine(&m_Texts, &m_Cut)) {}

CDrawnTexts::~CDrawnTexts() { delete m_pEngine; }

QPaintEngine* CDrawnTexts::paintEngine() const { return m_pEngine; }

int CDrawnTexts::metric(PaintDeviceMetric metric) const {
    // a screen of 96 dots per inch, as the widgets are laid out for
    switch (metric) {
    case PdmWidth: return m_Size.width();
    case PdmHeight: return m_Size.height();
    // 25.4 mm per inch over 96 dots, in whole numbers: 100 pixels give 25400 / 960 = 26 mm.
    case PdmWidthMM: return m_Size.width() * 254 / 960;
    case PdmHeightMM: return m_Size.height() * 254 / 960;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    // Qt reads this value as a fixed-point number, so the bare scale factor means a ratio of 1.
    case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    default: return 0;
    }
}
