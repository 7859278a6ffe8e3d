#pragma once
// The program's window frames: the tool-window base with its optional info area, the yes/no question
// box and the one-line text prompt.

#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTextBrowser>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

/// A text browser without a context menu.
class _QTextBrowser : public QTextBrowser {
  public:
    explicit _QTextBrowser(QWidget* parent = nullptr) : QTextBrowser(parent) {}

  protected:
    void contextMenuEvent(QContextMenuEvent*) override {}
};

class HDRInfoDialog : public QDialog {
    Q_OBJECT
  public:
    explicit HDRInfoDialog(QWidget* parent = nullptr);

    /// Adds the help button and text browser at the right end; call after filling the main row.
    void CreateInfoArea();
    /// Fits the dialog to its content and, with true, centres it on the main window.
    void Resize(bool center);

    QHBoxLayout* MainRow() const { return m_pMainRow; }
    QPushButton* InfoButton() const { return m_pInfoButton; }
    QTextBrowser* InfoBrowser() const { return m_pInfoBrowser; }

  signals:
    void showInfo(bool bShow);

  public slots:
    void done(int r) override;

  protected slots:
    void infoButtonClicked();

  protected:
    void showEvent(QShowEvent* event) override;

    QHBoxLayout* m_pMainRow = nullptr;
    QVBoxLayout* m_pInfoColumn = nullptr;
    QPushButton* m_pInfoButton = nullptr;
    _QTextBrowser* m_pInfoBrowser = nullptr;
};

class HDRMessageBox : public QMessageBox {
  public:
    /// A question box; an empty yes text gives a box with the no button alone (the default button).
    HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                  const QString& yesText, const QString& noText);
    /// Adds a third button after yes and no that cancels the whole operation (escape chooses it).
    QPushButton* AddCancelButton(const QString& cancelText);
    /// True when the yes button closed the box.
    bool YesClicked() const;
    /// True when the cancel button closed the box.
    bool CancelClicked() const;
    QPushButton* YesButton() const { return m_pYesButton; }
    QPushButton* NoButton() const { return m_pNoButton; }
    QPushButton* CancelButton() const { return m_pCancelButton; }

    /// Runs the box modally unless a decision hook is installed; the hook (for tests and unattended
    /// runs) gets the box and returns the button that answers it, without showing anything. Every modal
    /// question of the program (the save question included) is such a box, so one hook answers all.
    int exec() override;
    using DecisionHook = QPushButton* (*)(HDRMessageBox* box);
    static void SetDecisionHook(DecisionHook hook);

  private:
    const QAbstractButton* closer() const;

    QPushButton* m_pYesButton = nullptr;
    QPushButton* m_pNoButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QAbstractButton* m_pDecided = nullptr;
};

class HDRInputDialog : public QInputDialog {
  public:
    HDRInputDialog(QWidget* parent, const QString& title, const QString& label, const QString& value,
                   const QString& okText, const QString& cancelText);
};

/// The tool-tip wrapping of the current form around a translated text.
QString WrapToolTip(const QString& text);
