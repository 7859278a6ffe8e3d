#pragma once
// Widget and painting helpers of the program's own views: mouse-button tests, layout and width rules for
// translated texts, a painter-state saver, shadowed shapes and two small base widgets.

#include <QLabel>
#include <QLineF>
#include <QPainter>
#include <QPushButton>

#include <functional>

class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
class QContextMenuEvent;

namespace _gui {

/// Colour of the dark outline drawn under shadowed shapes.
constexpr unsigned SHADOW_COLOUR = 0x2e2e2e;

/// True for the button that works handles and selections (the left one).
bool IsActionButton(Qt::MouseButton button);
/// True when the action button is among the pressed buttons.
bool IsActionButtonPressed(Qt::MouseButtons buttons);
/// True for a non-null pointer to a non-null pixmap.
bool IsPixmapValid(const QPixmap* pixmap);
/// The width a control needs for translated texts in the current form.
int AdjustWidth(int w);
/// Gives a text button the fixed size its window prescribes. Such a button keeps only a small padding
/// (style sheet: QPushButton[fixedsize="true"]), so that its text has the room of the whole button.
void SetFixedButtonSize(QPushButton* button, const QSize& size);
/// Sets the spacing rule of the first program's layouts (the later form leaves layouts alone).
void AdjustLayout(QGridLayout* layout);
void AdjustLayout(QHBoxLayout* layout);
void AdjustLayout(QVBoxLayout* layout);

/// Runs the work once the window has been shown, after its show has been handled (at the next turn of the
/// event loop when it is shown already); nothing once the context is gone.
void RunOnceShown(QWidget* window, QObject* context, std::function<void()> work);

/// The family captions burnt into a picture are drawn with: the family itself when it is installed under
/// that name and scales smoothly, else the sans face shipped with the program. A family the system only
/// substitutes may resolve to an unhinted face that, drawn without antialiasing, keeps nearly one size.
QString CaptionFontFamily(const QString& family);

/// The circle of radius r around c, both corners of its square included; nothing for r < 1.
void DrawEllipse(QPainter& painter, const QPoint& c, int r);
/// A polygon outline in the pen over a fill in the brush shifted by one pixel (first form) or the plain
/// polygon (later form).
void DrawPolygon(QPainter& painter, const QPoint* points, unsigned int n);

/// An arc in whole degrees; nothing for r <= 0 or span <= 0.
void DrawArc(QPainter& painter, const QPoint& c, int r, int start, int span);
/// The line with a dark shadow shifted by (1, 1) under it.
void DrawShadowedLine(QPainter& painter, const QLine& line);
/// The circle with a dark shadow shifted by (1, 1) under it; nothing for r <= 0.
void DrawShadowedEllipse(QPainter& painter, const QPoint& c, int r);
/// The arc with a dark shadow shifted by (1, 1) under it.
void DrawShadowedArc(QPainter& painter, const QPoint& c, int r, int start, int span);
/// A diagonal cross of the given size around the centre taken to whole pixels.
void DrawCross(QPainter& painter, const QPointF& c, float size);
/// The cross over the same cross drawn in the wider dark shadow pen.
void DrawShadowedCross(QPainter& painter, const QPointF& c, float size);

/// Keeps a painter's render hints, composition mode, pen and brush until Restore is called.
class CStorePainter {
  public:
    explicit CStorePainter(const QPainter& painter) { Store(painter); }
    void Store(const QPainter& painter);
    void Restore(QPainter& painter) const;

  private:
    bool m_bStored = false;
    QPainter::RenderHints m_Hints;
    QPainter::CompositionMode m_Mode = QPainter::CompositionMode_SourceOver;
    QPen m_Pen;
    QBrush m_Brush;
};

/// Base of the program's drawing labels; they emit SigUpdate when their content changed.
class CBaseLabel : public QLabel {
    Q_OBJECT
  public:
    explicit CBaseLabel(QWidget* parent = nullptr) : QLabel(parent) {}
  signals:
    void SigUpdate();
};

/// A push button that reports context-menu requests with its id.
class CContextMenuPushButton : public QPushButton {
    Q_OBJECT
  public:
    explicit CContextMenuPushButton(QWidget* parent = nullptr) : QPushButton(parent) {}
    void SetContextMenuId(int id) { m_iContextMenuId = id; }
    void SetCheckedOnly(bool checkedOnly) { m_bCheckedOnly = checkedOnly; }
  signals:
    void SigContextMenu(int iId, const QPoint& pos);

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    int m_iContextMenuId = -1;
    bool m_bCheckedOnly = false;
};

} // namespace _gui
