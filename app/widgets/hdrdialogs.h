#pragma once
// The program's window frames: the tool-window base with its optional info area, the yes/no question
// box, the one-line text prompt and the file dialogs with their folder memory.

#include <QDialog>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QTextBrowser>

#include <functional>

class QHBoxLayout;
class QPrinter;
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

    /// Remembers the text of the main window's info dock before the window writes its own help there.
    void KeepInfoDockText();
    /// Gives the info dock back the text kept by KeepInfoDockText (nothing when none was kept).
    void GiveBackInfoDockText();

    QHBoxLayout* m_pMainRow = nullptr;
    QVBoxLayout* m_pInfoColumn = nullptr;
    QPushButton* m_pInfoButton = nullptr;
    _QTextBrowser* m_pInfoBrowser = nullptr;

  private:
    QString m_strKeptInfoDockText;
    bool m_bInfoDockTextKept = false;
};

/// Marks the time the program waits for the photographer's answer (a question box, a dialog asking for a
/// name, a file dialog) or carries it out (the question about unsaved work, the save dialog and the save
/// it leads to). A termination request waits until none is open: it never answers for the photographer.
/// GUI thread.
class HDRAnswerScope {
  public:
    HDRAnswerScope();
    ~HDRAnswerScope();
    HDRAnswerScope(const HDRAnswerScope&) = delete;
    HDRAnswerScope& operator=(const HDRAnswerScope&) = delete;

    /// True while a scope is open.
    static bool IsOpen();
    /// Notes that the photographer kept the program as it was: "Abbrechen" to the question about
    /// unsaved work, or a "Ja" whose save wrote no project.
    static void NoteKept();
    /// How often that was noted; a request that waited for the answer and sees it grow is dropped.
    static unsigned KeptCount();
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
    /// Shows a box made with new without waiting for its answer: modal to its parent's window and deleted
    /// once closed, so that whoever raised it carries on. A decision hook answers it at once.
    void ShowWithoutWaiting();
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
    /// Runs the dialog modally; it waits for the photographer's answer as a question box does.
    int exec() override;
};

/// What a file dialog asks for; the hook of HDRFileDialog gets it as the real dialog would.
struct SFileDialogRequest {
    enum EKind { OPEN_FILE, OPEN_FILES, SAVE_FILE, CHOOSE_FOLDER };
    EKind kind = OPEN_FILE;
    QString title;
    /// The folder to start in, or that folder + "/" + a proposed file name.
    QString start;
    /// Named entries joined by ";;", each "Name (*.ext ...)".
    QString filter;
    /// In: the entry to preselect; out: the entry the user chose.
    QString selectedFilter;
    /// Saving: the extension (without dot) that the dialog gives a name typed without one; empty takes
    /// the chosen entry's first extension. It follows the entry the user picks.
    QString defaultSuffix;
};

/// The one seam for every file dialog of the program, and the folder memory the dialogs share (key
/// "lastDialogPath" of "lastsaveformat.ini" in the per-user folder).
class HDRFileDialog {
  public:
    /// The chosen paths (at most one unless OPEN_FILES); empty when cancelled. A save dialog asks itself
    /// before it names an existing file. With a hook set, the hook answers and nothing is shown.
    static QStringList Ask(QWidget* parent, SFileDialogRequest& request);
    static QString AskOne(QWidget* parent, SFileDialogRequest& request) {
        return Ask(parent, request).value(0);
    }
    using Hook = std::function<QStringList(SFileDialogRequest& request)>;
    /// Tests and unattended runs answer every file dialog here; null brings the real dialogs back.
    static void SetHook(Hook hook);

    /// Where a dialog starts: the options' folder when one is set, else the remembered folder, else the
    /// pictures folder, else the home folder.
    static QString StartFolder(const QString& optionsFolder = QString());
    /// Remembers the folder of a chosen file for the next dialog, unless the options name a folder.
    static void RememberFolder(const QString& file, const QString& optionsFolder = QString());
    /// The value under key in the folder memory; empty when the file or the key is missing.
    static QString Remembered(const QString& key);
    /// Stores path under key ('\\' turned into '/'); folderOnly keeps the part before the last '/'.
    static void Remember(const QString& key, QString path, bool folderOnly);
    /// The first extension of a filter entry ("PNG 16-Bit (*.png)" gives "png"); empty for "*.*".
    static QString SuffixOf(const QString& entry);
    /// The open dialogs' entries of the picture types the running form reads, joined by ";;": each named as
    /// the Type column names its files, with its endings ("JPEG-Bild (*.jpg *.jpeg *.jpe *.jif)").
    static QString PictureTypeEntries();
    /// For a path the program completed after the dialog closed: true when it does not exist or the user
    /// agrees to replace it.
    static bool ConfirmOverwrite(QWidget* parent, const QString& path);
    /// The language whose form the dialogs write their files' sizes and dates in: the program's, set where
    /// the program takes its language (the default locale until then).
    static void SetShownLocale(const QLocale& locale);
};

/// The print dialog of the program (hdrprintdialog.cpp), with the same kind of seam as the file dialogs.
class HDRPrintDialog {
  public:
    /// Runs the system's print dialog for the printer; true when the user accepted it. With a hook set,
    /// the hook sets the printer up as the user would (an output file, a resolution) and decides.
    static bool Ask(QWidget* parent, QPrinter* printer);
    using Hook = std::function<bool(QPrinter* printer)>;
    /// Tests and unattended runs answer every print dialog here; null brings the real dialog back.
    static void SetHook(Hook hook);
};

/// The tool-tip wrapping of the current form around a translated text.
QString WrapToolTip(const QString& text);
