#pragma once
// The main window's information docks: the start page and the help texts of the panels.

#include <QDockWidget>

class QTextBrowser;
class QUrl;

/// The information docks: a text browser showing the start page or a panel's help text.
class HDRInfoDockWidget : public QDockWidget {
    Q_OBJECT
  public:
    HDRInfoDockWidget(const QString& title, QWidget* parent);
    /// Stores the HTML text and shows it.
    void UpdateText(const QString& html);
    QString Html() const;
    /// The HTML text last set.
    const QString& Text() const { return m_strText; }
    /// While a series is shown the dock keeps a fixed height at the top or bottom and a fixed width at the
    /// sides (applied at once when visible, else when shown); off, any size goes.
    void EnableFixedSize(bool fixed);
    bool IsFixedSize() const { return m_bFixedSize; }
    /// The dock gives no help text of its own.
    void GetInfoText(QString& text) { text.clear(); }
    /// As small as its size rules allow: the main window's layout decides.
    QSize sizeHint() const override { return QSize(1, 1); }
    /// The narrowest width that shows the title whole and every word of the text on a line of its own.
    int WordsWidth() const;

    /// On: clicked links are reported by linkClicked instead of going to the desktop's URL handler.
    void SetHandlesLinks(bool handles);
    /// Folder relative picture addresses of the text are looked up in.
    void SetPictureFolder(const QString& folder);

    /// A tool window keeps the text shown before it opened here and puts it back when it closes.
    QString m_strSavedText;

  signals:
    void closeClicked();
    void linkClicked(const QUrl& url);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void ApplySizeRules();

    QTextBrowser* m_pBrowser = nullptr;
    QString m_strText;
    bool m_bFixedSize = false;
    bool m_bHandlesLinks = false;
};
