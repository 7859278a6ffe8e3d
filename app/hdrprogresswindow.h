#pragma once
// The process-wide progress service. The operation that starts lengthy work creates an HDRProgressThread
// for its duration; every thread taking part reports lines and progress values through the static calls,
// which reach the newest service. Reports travel by queued signal to the HDRProgressWindow on the GUI
// thread; a report made on the GUI thread also processes pending events other than user input, so the
// window stays drawn while the GUI thread calculates.

#include <QEventLoop>
#include <QMetaType>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QVector>
#include <QWaitCondition>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

typedef float f32;

enum EProgressLevel : unsigned int { PROGRESS_NORMAL = 0, PROGRESS_WARNING = 1, PROGRESS_ERROR = 2 };

/// Progress categories; the numbers are fixed (12, 13 and 15 are not used).
enum EProgressCategory : unsigned int {
    PROGRESS_GENERAL = 0,
    PROGRESS_LOAD = 1,
    PROGRESS_PREPARE = 2,
    PROGRESS_HDR = 3,
    PROGRESS_SAVE = 4,
    PROGRESS_TONEMAPPING = 5,
    PROGRESS_ALIGNMENT = 6,
    PROGRESS_OPTIMISATION = 7,
    PROGRESS_DEGHOSTING = 8,
    PROGRESS_SAVE_PROJECT = 9,
    PROGRESS_LOAD_PROJECT = 10,
    PROGRESS_BATCH = 11,
    PROGRESS_EXPORT_MOVIE = 14,
    PROGRESS_UNDO_LOAD = 16,
    PROGRESS_UNDO_CLEANUP = 17,
    PROGRESS_CREATE_SERIES = 18,
    PROGRESS_STENCIL = 19,
};

/// The translated title an operation usually passes to SetTitle for its category (context
/// "ProgressWindowTitle"); empty for the general category and for titles of another context.
QString ProgressCategoryTitle(unsigned int category);

/// One report, passed by value.
struct SMessage {
    unsigned int category = 0;
    QString text;
    unsigned int level = 0;
    float progress = -1.f; ///< 0..1; negative: the report carries no progress value
};
Q_DECLARE_METATYPE(SMessage)

class HDRProgressWindow : public QWidget {
    Q_OBJECT
  public:
    HDRProgressWindow();

    void SetWindowTitle(const QString& title);
    /// Batch mode: the cancel button instead of the wait icon; returns the cancel button.
    QPushButton* EnableCancelButton(bool withLog);
    /// Continue mode: the continue button, the log and the prompt line, red after an error; else the
    /// prompt asks the user to read the log's notes.
    void EnableContinueButton(bool afterError);
    void CenterToScreen();
    /// Whether the window, while shown, holds every other window back (modal, as at its start) or none (while
    /// the photographer may leave the work, HDRLeavableWait). Shown, it is shown anew.
    void SetHoldsWindows(bool holds);
    /// Adds a line of the window's own to the log and shows the log: for what the photographer must read
    /// while the work runs.
    void Tell(const QString& line);
    /// The work came to nothing (the file was refused): the bar empties and takes no progress any more.
    void ShowNothingDone();

    unsigned int HighestLevel() const { return m_uiHighestLevel; }
    QTextEdit* Log() const { return m_pLog; }
    QProgressBar* ProgressBar() const { return m_pProgressBar; }
    QPushButton* ContinueButton() const { return m_pContinueButton; }
    QPushButton* CancelButton() const { return m_pCancelButton; }
    /// Number of reports received (diagnostics and tests).
    unsigned int ReceivedCount() const { return m_uiReceived; }
    /// Tests only: sees every text as the window adds it to its log, so after the service's category
    /// filter (null: none); GUI thread. Returns the previous one.
    using ShownTap = void (*)(const SMessage& message);
    static ShownTap SetShownTap(ShownTap tap);

  public slots:
    void receiveMessage(SMessage sMessage, f32 fOverallProgress);
    void updateWindowTitle(QString WindowTitle);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    /// Shows the log with its newest line in view.
    void showLog();

    QTextEdit* m_pLog = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QLabel* m_pWaitIcon = nullptr;
    QPushButton* m_pContinueButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    unsigned int m_uiHighestLevel = 0;
    QString m_BaseTitle;
    unsigned int m_uiReceived = 0;
    bool m_bNothingDone = false;
};

class HDRProgressThread : public QThread {
    Q_OBJECT
  public:
    struct SCategory {
        unsigned int id = 0;
        float progress = 0.f;
    };

    HDRProgressThread(unsigned int categoryCount, unsigned int showDelay);
    ~HDRProgressThread() override;

    void Init(unsigned int categoryCount, const QString& title, unsigned int showDelay);

    static void OpenCategory(unsigned int id, bool lock);
    static void AddMessage(const SMessage& message);
    static void AddMessage(unsigned int category, const QString& text, unsigned int level, float progress);
    static void AddMessage(unsigned int category, const QString& text, unsigned int level);
    static void AddMessage(unsigned int category, float progress);
    static void SetTitle(const QString& title);
    static void ForcedQuit();

    /// The newest service, or null. Only the GUI thread may use the result; other threads report
    /// through the static calls, which hold the service alive while they use it.
    static HDRProgressThread* Instance();

    /// Asks the newest service to keep its window open at its end until "Fortfahren" is pressed, as
    /// after an error but with a prompt to read the log's notes: for a notice the user must not miss.
    /// Any thread.
    static void KeepOpenToRead();

    /// Tests and unattended runs only: a service that would wait for "Fortfahren" (after an error or
    /// when asked to be read) presses the button itself once the window is in continue mode.
    static void SetAutoContinue(bool on);
    /// While the program ends on a termination request: no service waits for "Fortfahren" any more, and
    /// one that waits stops waiting. Any thread.
    static void SetEnding(bool on);
    /// True while a report on the GUI thread processes pending events.
    static bool IsProcessingEvents();
    /// True while a service on the GUI thread waits at its end for "Fortfahren".
    static bool IsWaitingToBeRead();
    /// The newest service's work came to nothing (the one file of an open was refused): its bar empties and
    /// stays empty, so that the window, which waits to be read then, shows no share of work done. Any
    /// thread; after the reports of the work.
    static void NothingDone();
    /// Processes pending events on the GUI thread as a report does, with the given flags; nothing inside
    /// events that are being processed so.
    static void ProcessEvents(QEventLoop::ProcessEventsFlags flags);
    /// Tests only: sees every text report, with or without a service, on the reporting thread (null:
    /// none); returns the previous tap.
    using MessageTap = void (*)(const SMessage& message);
    static MessageTap SetMessageTap(MessageTap tap);

    const SCategory* GetCategory(unsigned int id) const;
    void AddCategory(unsigned int id);
    void Quit();
    HDRProgressWindow* Window() const { return m_pWindow; }

  signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage, f32);
    void updateWindowTitle(QString Title);
    void nothingDone();

  public slots:
    void continueClicked();

  protected:
    void run() override;

  private:
    float OverallProgress() const;
    bool Report(const SMessage& message);

    QVector<SCategory> m_Categories;
    unsigned int m_uiCategoryCount = 1;
    bool m_bLocked = false;
    QMutex m_Mutex;
    bool m_bQuit = false;
    bool m_bWaitForContinue = false;
    bool m_bKeepOpenToRead = false; ///< guarded by the mutex
    unsigned int m_uiShowDelay = 0;
    QWaitCondition m_Condition;
    HDRProgressWindow* m_pWindow = nullptr;
    bool m_bHoldsDocument = false; ///< counted among the services that hold the document (GUI thread)
    unsigned int m_uiHighestLevel = 0;
    mutable QMutex m_BookLock; ///< guards the category list, the locked flag and the highest level; never
                               ///< held across events or signals
};

/// The answer to a click whose calculation the GUI thread runs next: while it lives the busy cursor is
/// shown, and what the click changed on screen (a highlight, a choice) is drawn before the calculation
/// starts, which would otherwise keep the window as it was until the result is there. Open it inside the
/// calculation's progress service and calculation scope: the events it processes then start no other
/// calculation, as the service's own reports do.
class HDRBusyAnswer {
  public:
    HDRBusyAnswer();
    ~HDRBusyAnswer();
    HDRBusyAnswer(const HDRBusyAnswer&) = delete;
    HDRBusyAnswer& operator=(const HDRBusyAnswer&) = delete;

  private:
    bool m_bCursorSet = false;
};

/// Marks a road of the GUI thread that holds the current document: a calculation, or a road that keeps
/// the document across modal windows and event processing (opening, saving). Work that would replace the
/// document (a hand-over from a later start, a drop) waits while the document is held: while a scope is
/// open, while a progress service lives (its event processing lets queued calls in) and while a modal
/// window is open. It then runs once, in the order it arrived, each piece in a scope of its own.
class HDRCalculationScope {
  public:
    HDRCalculationScope();
    ~HDRCalculationScope();
    HDRCalculationScope(const HDRCalculationScope&) = delete;
    HDRCalculationScope& operator=(const HDRCalculationScope&) = delete;

    /// True while a scope is open on the GUI thread.
    static bool IsBusy();
    /// True while the document is held: a scope, a progress service or a modal window is open.
    static bool IsDocumentHeld();
    /// Runs the work now when the document is not held (inside a scope of its own), else queues it to
    /// run once nothing holds it any more; returns true when it ran at once.
    static bool RunOrDefer(std::function<void()> work);
    /// The same for work of an object: work still queued when the object is deleted is dropped.
    static bool RunOrDefer(QObject* context, std::function<void()> work);
};
