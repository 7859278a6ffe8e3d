#pragma once
// A paint device that keeps the texts drawn on it, as they are drawn, and draws nothing else: a style
// that shortens a text to its room with an ellipsis hands it over shortened. It tells whether a control
// shows its words whole without knowing how the style lays the control out.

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
    QPaintEngine* paintEngine() const override;

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    class CEngine;
    QSize m_Size;
    QStringList m_Texts;
    CEngine* m_pEngine;
};
