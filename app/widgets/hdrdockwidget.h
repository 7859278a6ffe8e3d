#pragma once
// Base of the main window's panels: a fixed-width dock with a scrollable content column and a help text
// shown in the info dock while the dock is highlighted.

#include <QDockWidget>
#include <QString>

class QScrollArea;
class QVBoxLayout;

class HDRDockWidget : public QDockWidget {
    Q_OBJECT
  public:
    HDRDockWidget(const QString& title, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    /// Shows ">> title <<" and the help text in the info dock (true), or the plain title (false).
    void SetHighlighted(bool highlighted);
    /// Fills the text with the dock's help text (HTML).
    virtual void GetInfoText(QString& text) = 0;

    /// The dock width of the current form (the content is 10 pixels narrower).
    static int DockWidth();

  protected:
    QString m_Title;
    QWidget* m_pContent = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
};
