#include "drawntexts.h"

class CDrawnTexts::CEngine : public QPaintEngine {
  public:
    explicit CEngine(QStringList* texts) : QPaintEngine(QPaintEngine::AllFeatures), m_pTexts(texts) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { *m_pTexts << item.text(); }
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
};

CDrawnTexts::CDrawnTexts(QSize size) : m_Size(size), m_pEngine(new CEngine(&m_Texts)) {}

CDrawnTexts::~CDrawnTexts() { delete m_pEngine; }

QPaintEngine* CDrawnTexts::paintEngine() const { return m_pEngine; }

int CDrawnTexts::metric(PaintDeviceMetric metric) const {
    // a screen of 96 dots per inch, as the widgets are laid out for
    switch (metric) {
    case PdmWidth: return m_Size.width();
    case PdmHeight: return m_Size.height();
    case PdmWidthMM: return m_Size.width() * 254 / 960;
    case PdmHeightMM: return m_Size.height() * 254 / 960;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    default: return 0;
    }
}
