#pragma once
// The main window's docks. The panels' content comes with their own subsystems; until then each stage
// dock is the toolkit's dock base with its title, help text and an empty content column.

#include "hdrdockwidget.h"

#include <QDockWidget>

class QTextBrowser;

class HDRStageDockWidget : public HDRDockWidget {
    Q_OBJECT
  public:
    HDRStageDockWidget(const QString& title, QWidget* parent);
    void GetInfoText(QString& text) override;

  signals:
    void closeClicked();

  protected:
    void closeEvent(QCloseEvent* event) override;
};

/// The information docks: a text browser showing the start page or a panel's help text.
class HDRInfoDockWidget : public QDockWidget {
    Q_OBJECT
  public:
    HDRInfoDockWidget(const QString& title, QWidget* parent);
    void UpdateText(const QString& html);
    QString Html() const;
    /// Fixed height while a series is shown, free otherwise.
    void EnableFixedSize(bool fixed);

  signals:
    void closeClicked();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QTextBrowser* m_pBrowser = nullptr;
};
