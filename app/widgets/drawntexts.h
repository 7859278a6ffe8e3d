#pragma once
// A paint device that keeps the texts drawn on it, as they are drawn, and draws nothing else: a style
// that shortens a text to its room with an ellipsis hands it over shortened, and a text that runs past the
// room the painter clips it to is kept as cut. It tells whether a control shows its words whole without
// knowing how the style lays the control out.

#include <QPaintDevice>
#include <QPaintEngine>
#include <QSize>
#include <QStringList>

class CDrawnTexts : public QPaintDevice {
  public:
    explicit CDrawnTexts(QSize size);
    ~CDrawnTexts() override;
    /// The texts drawn so far, in their order.
    const QStringList& Texts() const { return m_Texts; }
    /// The texts drawn so far that run across the edge of the clip they were drawn in: the user sees
    /// them cut off without an ellipsis.
    const QStringList& Cut() const { return m_Cut; }
    QPaintEngine* paintEngine() const override;

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    class CEngine;
    QSize m_Size;
    QStringList m_Texts;
    QStringList m_Cut;
    CEngine* m_pEngine;
};
