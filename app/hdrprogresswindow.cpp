#include "hdrprogresswindow.h"

#include "MP_progress.h"
#include "buildform.h"
#include "hdrdialogs.h"
#include "hdrprogressbar.h"
#include "hdrstylecodes.h"
#include "labelledtext.h"
#include "leavablewait.h"
#include "mainwindowlink.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QReadWriteLock>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <deque>

namespace {

// The newest service. Reporters read it under the read lock and keep that lock while they use the
// service; the GUI thread changes it under the write lock, so a service is never deleted while a worker
// thread is inside one of its reports. The framework's lock lets a waiting writer go before new readers,
// so the GUI thread is not starved by workers that report without pause.
QReadWriteLock s_InstanceLock;
std::atomic<HDRProgressThread::MessageTap> s_MessageTap{nullptr};
HDRProgressWindow::ShownTap s_ShownTap = nullptr; // GUI thread only
HDRProgressThread* s_pInstance = nullptr;

/// The log: every line of text is drawn inside its own height. A file name with a stack of combining
/// accents would otherwise draw the stack over the lines above and below it.
class CLineClippedLog : public QTextEdit {
  public:
    using QTextEdit::QTextEdit;

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(viewport());
        const QPointF offset(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
        painter.translate(offset);
        const QRectF visible = QRectF(event->rect()).translated(-offset);
        const QTextCursor cursor = textCursor();
        QAbstractTextDocumentLayout* layout = document()->documentLayout();
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            if (!layout->blockBoundingRect(block).intersects(visible))
                continue;
            QTextLayout* text = block.layout();
            // the selection, as the editor would draw it
            QVector<QTextLayout::FormatRange> selections;
            const int from = qMax(cursor.selectionStart() - block.position(), 0);
            const int to = qMin(cursor.selectionEnd() - block.position(), block.length());
            if (cursor.hasSelection() && from < to) {
                QTextLayout::FormatRange range;
                range.start = from;
                range.length = to - from;
                range.format.setBackground(palette().brush(QPalette::Highlight));
                range.format.setForeground(palette().brush(QPalette::HighlightedText));
                selections << range;
            }
            for (int i = 0; i < text->lineCount(); ++i) {
                const QRectF line = text->lineAt(i).rect().translated(text->position());
                if (!line.intersects(visible))
                    continue;
                painter.save();
                painter.setClipRect(QRectF(visible.left(), line.top(), visible.width(), line.height()));
                painter.setPen(palette().color(QPalette::Text));
                text->draw(&painter, QPointF(), selections);
                painter.restore();
            }
        }
    }
};

std::atomic<bool> s_bAutoContinue{false};
std::atomic<bool> s_bEnding{false};
int s_iEventDepth = 0; // GUI thread only
int s_iReadWaits = 0;  // GUI thread only: services waiting for "Fortfahren"

bool onGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void coreProgressSink(int category, float progress) {
    HDRProgressThread::AddMessage(unsigned(category), progress);
}

// Lets the GUI thread draw the window while it calculates, and takes the photographer's quit or command
// meanwhile (HDRLeavableWait). A report made from inside that event processing does not process events
// again: nesting would let queued work run inside queued work.
void processPendingEvents() { HDRLeavableWait::ProcessCalculationEvents(); }

const char* const BUTTON_STYLE =
    "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop:1 "
    "#STYLE_BACKGROUND+2); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR+1; }"
    "QPushButton:disabled { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+4, "
    "stop:1 #STYLE_BACKGROUND+5); color: #STYLE_DISABLEDTEXT; }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR, stop:1 "
    "#STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; }"
    "QPushButton:hover:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
    "#STYLE_MAINCOLOR+1, "
    "stop:1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; }"
    "QPushButton:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR, "
    "stop:1 "
    "#STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; }"
    "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR-2, "
    "stop:1 #STYLE_MAINCOLOR-1); border: 1px solid #STYLE_BORDERCOLOR; }";

const char* const LOG_STYLE =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
    "stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2); }"
    "QScrollBar:vertical { width: 11px; margin: 22px 0 22px 0; border: 1px solid #STYLE_BORDERCOLOR; "
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop:1 "
    "#STYLE_BACKGROUND+2); }"
    "QScrollBar::handle:vertical { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 "
    "#STYLE_MAINCOLOR-2, stop:0.5 #STYLE_MAINCOLOR, stop:1 #STYLE_MAINCOLOR-1); border-radius: "
    "STYLE_BORDERRADIUS-2; min-height: 20px; }"
    "QScrollBar::handle:vertical:hover { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 "
    "#STYLE_MAINCOLOR, stop:0.5 #STYLE_MAINCOLOR+2, stop:1 #STYLE_MAINCOLOR+1); }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 20px; border: 1px solid "
    "#STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1:0, y1:0, "
    "x2:0, "
    "y2:1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+6); }"
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { width: 3px; height: 3px; background: "
    "white; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

const char* const BAR_STYLE =
    "QProgressBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND, stop:0.5 "
    "#STYLE_BACKGROUND+1, stop:1 #STYLE_BACKGROUND); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS; color: #STYLE_PROBARTEXTCOL; font: bold 11px; text-align: center; }"
    "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR-1, "
    "stop:0.5 #STYLE_MAINCOLOR+3, stop:1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-2; margin: "
    "2px; }";

// The titles of the operations that open the categories, indexed by category. Category 1 is also opened
// as "Ladevorgang", 4 as "Belichtungsreihe exportieren" and 14 as "Video"; they are listed for the
// catalogue below.
const char* const CATEGORY_TITLES[] = {
    nullptr,
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bilder laden"),
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bildvorbereitung"),
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "HDR Erzeugung"),
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bild speichern"),
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Tonemapping"),
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bildausrichtung"),
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Belichtungsoptimierung"),
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Geisterbildkorrektur"),
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Projekt speichern"),
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Projekt laden"),
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Stapelverarbeitung"),
    nullptr,
    nullptr,
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Web-Animation"),
    nullptr,
    nullptr, // the undo recovery title belongs to the main window
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Undo-Daten bereinigen"),
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Belichtungsreihe erzeugen"),
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Neuberechnung"),
};
[[maybe_unused]] const char* const FURTHER_TITLES[] = {
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Ladevorgang"),
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Belichtungsreihe exportieren"),
    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Video"),
};

// GUI-thread state of the calculation scopes.
int s_iCalculationDepth = 0;
int s_iLiveServices = 0; // progress services of the GUI thread
std::deque<std::function<void()>> s_Deferred;

QWidget* openModalWindow() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::activeModalWidget()
                                                                     : nullptr;
}

void runDeferred();

// Posts another try at the deferred work for when the GUI thread is back in its event loop: the end of a
// service or of a modal window happens in the middle of the road that used it, which goes on first.
void retryDeferredLater() {
    if (!s_Deferred.empty() && QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), &runDeferred);
}

// Tells when a modal window that holds deferred work back is hidden or deleted.
class CModalWatch : public QObject {
  public:
    static void Watch(QWidget* modal) {
        static QPointer<CModalWatch> s_watch;
        if (!s_watch)
            s_watch = new CModalWatch(QCoreApplication::instance());
        modal->installEventFilter(s_watch);
        connect(modal, &QObject::destroyed, s_watch.data(), &CModalWatch::ModalEnded, Qt::UniqueConnection);
    }
    void ModalEnded() { retryDeferredLater(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) {
            watched->removeEventFilter(this);
            ModalEnded();
        }
        return false;
    }

  private:
    using QObject::QObject;
};

void runDeferred() {
    while (!s_Deferred.empty()) {
        // An open scope runs the work when it ends, a service posts a try when it ends.
        if (s_iCalculationDepth > 0 || s_iLiveServices > 0)
            return;
        if (QWidget* modal = openModalWindow()) {
            CModalWatch::Watch(modal);
            return;
        }
        std::function<void()> work = std::move(s_Deferred.front());
        s_Deferred.pop_front();
        ++s_iCalculationDepth;
        work();
        --s_iCalculationDepth;
    }
}

} // namespace

QString ProgressCategoryTitle(unsigned int category) {
    if (category >= sizeof(CATEGORY_TITLES) / sizeof(CATEGORY_TITLES[0]) || !CATEGORY_TITLES[category])
        return QString();
    return QCoreApplication::translate("ProgressWindowTitle", CATEGORY_TITLES[category]);
}

// ---------------------------------------------------------------------------------------------------------
// Window

HDRProgressWindow::HDRProgressWindow()
    : QWidget(nullptr,
              Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowIcon(QIcon::fromTheme("ProgrammSmybol"));
    setWindowModality(Qt::ApplicationModal);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 5, 10, 5);
    auto* logRow = new QHBoxLayout;
    logRow->setContentsMargins(0, 0, 0, 0);
    auto* barRow = new QHBoxLayout;
    barRow->setContentsMargins(0, 0, 0, 0);
    column->addLayout(logRow);
    column->addLayout(barRow);

    m_pLog = new CLineClippedLog(this);
    m_pLog->setReadOnly(true);
    m_pLog->setFixedHeight(200);
    SetCodedStyleSheet(m_pLog, LOG_STYLE);
    m_pLog->hide();
    logRow->addWidget(m_pLog);

    m_pProgressBar = new HDRProgressBar(this);
    m_pProgressBar->setFixedWidth(400);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setTextVisible(true);
    SetCodedStyleSheet(m_pProgressBar, BAR_STYLE);
    barRow->addWidget(m_pProgressBar);

    m_pWaitIcon = new QLabel(this);
    m_pWaitIcon->setPixmap(QIcon::fromTheme("ProgressWait").pixmap(32, 32));
    m_pWaitIcon->setFixedSize(34, 34);
    m_pWaitIcon->setAlignment(Qt::AlignCenter);
    m_pWaitIcon->setScaledContents(false);
    barRow->addWidget(m_pWaitIcon);

    m_pContinueButton = new QPushButton(this);
    m_pContinueButton->setIcon(QIcon::fromTheme("ProgressContinue"));
    m_pContinueButton->setFixedSize(34, 34);
    m_pContinueButton->setToolTip(WrapToolTip(tr("Fortfahren")));
    SetCodedStyleSheet(m_pContinueButton, BUTTON_STYLE);
    m_pContinueButton->hide();
    barRow->addWidget(m_pContinueButton);

    m_pCancelButton = new QPushButton(this);
    m_pCancelButton->setIcon(QIcon::fromTheme("ProgressStop"));
    m_pCancelButton->setFixedSize(34, 34);
    m_pCancelButton->setToolTip(WrapToolTip(tr("Abbrechen")));
    SetCodedStyleSheet(m_pCancelButton, BUTTON_STYLE);
    m_pCancelButton->setEnabled(false);
    m_pCancelButton->hide();
    barRow->addWidget(m_pCancelButton);

    CenterToScreen();
    setFixedSize(size());
}

void HDRProgressWindow::SetWindowTitle(const QString& title) {
    m_BaseTitle = title;
    setWindowTitle(title);
}

void HDRProgressWindow::updateWindowTitle(QString WindowTitle) {
    // "Fortschritt: HDR-Erzeugung", with the colon the language sets.
    setWindowTitle(lumivo::labelled(m_BaseTitle, WindowTitle));
}

HDRProgressWindow::ShownTap HDRProgressWindow::SetShownTap(ShownTap tap) {
    const ShownTap previous = s_ShownTap;
    s_ShownTap = tap;
    return previous;
}

void HDRProgressWindow::receiveMessage(SMessage sMessage, f32 fOverallProgress) {
    ++m_uiReceived;
    if (!sMessage.text.isEmpty()) {
        QColor colour(128, 255, 128);
        if (sMessage.level == PROGRESS_WARNING)
            colour = QColor(255, 255, 128);
        else if (sMessage.level == PROGRESS_ERROR)
            colour = QColor(255, 128, 128);
        m_pLog->setTextColor(colour);
        m_pLog->append(sMessage.text);
        if (s_ShownTap)
            s_ShownTap(sMessage);
    }
    // Reports of several threads may arrive in another order than they were counted; the overall value
    // never decreases, so an older, lower value must not move the bar back.
    if (fOverallProgress > 0.f && !m_bNothingDone)
        m_pProgressBar->setValue(qMax(m_pProgressBar->value(), int(fOverallProgress * 100.f)));
    m_uiHighestLevel = qMax(m_uiHighestLevel, sMessage.level);
}

void HDRProgressWindow::SetHoldsWindows(bool holds) {
    const Qt::WindowModality modality = holds ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() == modality)
        return;
    // the framework weighs a window's modality when it is shown
    const bool shown = isVisible();
    if (shown)
        hide();
    setWindowModality(modality);
    if (shown)
        show();
}

void HDRProgressWindow::Tell(const QString& line) {
    SMessage told;
    told.text = line;
    receiveMessage(told, 0.f);
    showLog();
}

void HDRProgressWindow::showLog() {
    if (m_pLog->isHidden()) {
        m_pLog->show();
        CenterToScreen();
    }
    // The lines added while it was hidden left it scrolled for its hidden size, and the editor follows
    // new lines only from the end: the newest line must be in view, and every one after it.
    QScrollBar* bar = m_pLog->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void HDRProgressWindow::ShowNothingDone() {
    m_bNothingDone = true;
    m_pProgressBar->reset();
}

QPushButton* HDRProgressWindow::EnableCancelButton(bool withLog) {
    // the photographer's input goes to this window now, and to no other
    SetHoldsWindows(true);
    m_pWaitIcon->hide();
    m_pContinueButton->hide();
    m_pCancelButton->setEnabled(true);
    m_pCancelButton->show();
    if (withLog)
        showLog();
    CenterToScreen();
    return m_pCancelButton;
}

void HDRProgressWindow::EnableContinueButton(bool afterError) {
    // the photographer's input goes to this window now, and to no other
    SetHoldsWindows(true);
    m_pWaitIcon->hide();
    m_pContinueButton->show();
    // The prompt is the window's own line: a service that locked its category drops every message of
    // another one, and the window would then wait without saying why. Queued, it follows the lines the
    // workers sent before it.
    SMessage prompt;
    prompt.text = afterError ? tr("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren")
                             : tr("Bitte lesen Sie die Hinweise im Protokoll und fahren Sie dann fort.");
    prompt.level = afterError ? PROGRESS_ERROR : PROGRESS_NORMAL;
    QMetaObject::invokeMethod(
        this, [this, prompt] { receiveMessage(prompt, 0.f); }, Qt::QueuedConnection);
    showLog();
}

void HDRProgressWindow::CenterToScreen() {
    // The fixed size set at construction would keep the window from growing when the log appears.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    QRect area;
    IHDRMainWindowLink* link = IHDRMainWindowLink::Get();
    if (lumivo::isLaterForm() && link)
        area = link->MainGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid()) {
        const QPoint centre((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
        QRect frame = frameGeometry();
        frame.moveCenter(centre);
        move(frame.topLeft());
    }
    setFixedSize(size());
}

void HDRProgressWindow::closeEvent(QCloseEvent* event) { event->ignore(); }
void HDRProgressWindow::showEvent(QShowEvent*) {}

// ---------------------------------------------------------------------------------------------------------
// Service

HDRProgressThread::HDRProgressThread(unsigned int categoryCount, unsigned int showDelay) {
    Init(categoryCount, tr("Fortschritt"), showDelay);
}

HDRProgressThread::~HDRProgressThread() {
    Quit();
    {
        QWriteLocker lock(&s_InstanceLock);
        if (s_pInstance == this)
            s_pInstance = nullptr;
    }
    delete m_pWindow;
    m_pWindow = nullptr;
    if (m_bHoldsDocument) {
        m_bHoldsDocument = false;
        --s_iLiveServices;
        retryDeferredLater();
    }
}

void HDRProgressThread::Init(unsigned int categoryCount, const QString& title, unsigned int showDelay) {
    qRegisterMetaType<SMessage>("SMessage");
    qRegisterMetaType<f32>("f32");
    C_SetProgressSink(&coreProgressSink);
    {
        QWriteLocker lock(&s_InstanceLock);
        s_pInstance = this;
    }
    // While it lives, a road of the GUI thread is under way and the document is held.
    if (!m_bHoldsDocument && onGuiThread()) {
        m_bHoldsDocument = true;
        ++s_iLiveServices;
    }
    m_uiCategoryCount = categoryCount;
    m_uiShowDelay = showDelay;
    m_bLocked = false;
    m_bQuit = false;
    m_bWaitForContinue = false;
    m_bKeepOpenToRead = false;

    m_pWindow = new HDRProgressWindow;
    m_pWindow->SetWindowTitle(title);
    SetCodedStyleSheet(m_pWindow, "QWidget { background-color: #STYLE_BACKGROUND; }");

    // Shown while the window thread loads or calculates, it holds no other window back: the photographer's
    // input goes through the gate of HDRLeavableWait then. Shown from the event loop (work of another
    // thread), or where another window already holds the rest, it holds them.
    connect(
        this, &HDRProgressThread::showWindow, m_pWindow,
        [window = m_pWindow] {
            const bool windowThreadWorks = HDRLeavableWait::IsWaiting() || IsProcessingEvents();
            window->SetHoldsWindows(!windowThreadWorks || openModalWindow());
            window->show();
        },
        Qt::QueuedConnection);
    connect(this, &HDRProgressThread::repaintWindow, m_pWindow, qOverload<>(&QWidget::update),
            Qt::QueuedConnection);
    connect(this, &HDRProgressThread::sendMessage, m_pWindow, &HDRProgressWindow::receiveMessage,
            Qt::QueuedConnection);
    connect(this, &HDRProgressThread::updateWindowTitle, m_pWindow, &HDRProgressWindow::updateWindowTitle,
            Qt::QueuedConnection);
    connect(this, &HDRProgressThread::nothingDone, m_pWindow, &HDRProgressWindow::ShowNothingDone,
            Qt::QueuedConnection);
    connect(m_pWindow->ContinueButton(), &QPushButton::clicked, this, &HDRProgressThread::continueClicked,
            Qt::QueuedConnection);
    // Once the work has ended and the window waits to be read, its stop button has nothing left to stop:
    // it closes the log as "Fortfahren" does.
    connect(
        m_pWindow->CancelButton(), &QPushButton::clicked, this,
        [this] {
            bool ended = false;
            {
                QMutexLocker lock(&m_Mutex);
                ended = m_bQuit && m_bWaitForContinue;
            }
            if (ended)
                continueClicked();
        },
        Qt::QueuedConnection);

    if (showDelay == 0) {
        emit showWindow();
        if (lumivo::isLaterForm())
            emit repaintWindow();
        else
            QTimer::singleShot(500, m_pWindow, qOverload<>(&QWidget::update));
        processPendingEvents();
    }
    start(QThread::InheritPriority);
}

HDRProgressThread* HDRProgressThread::Instance() {
    QReadLocker lock(&s_InstanceLock);
    return s_pInstance;
}

void HDRProgressThread::KeepOpenToRead() {
    QReadLocker lock(&s_InstanceLock);
    if (!s_pInstance)
        return;
    QMutexLocker guard(&s_pInstance->m_Mutex);
    s_pInstance->m_bKeepOpenToRead = true;
}

void HDRProgressThread::NothingDone() {
    QReadLocker lock(&s_InstanceLock);
    if (s_pInstance)
        emit s_pInstance->nothingDone();
}

void HDRProgressThread::SetAutoContinue(bool on) { s_bAutoContinue.store(on); }
void HDRProgressThread::SetEnding(bool on) { s_bEnding.store(on); }
bool HDRProgressThread::IsProcessingEvents() { return s_iEventDepth > 0; }
bool HDRProgressThread::IsWaitingToBeRead() { return s_iReadWaits > 0; }

void HDRProgressThread::ProcessEvents(QEventLoop::ProcessEventsFlags flags) {
    if (!onGuiThread() || s_iEventDepth > 0)
        return;
    ++s_iEventDepth;
    QCoreApplication::processEvents(flags);
    --s_iEventDepth;
}

const HDRProgressThread::SCategory* HDRProgressThread::GetCategory(unsigned int id) const {
    QMutexLocker lock(&m_BookLock);
    for (const SCategory& c : m_Categories)
        if (c.id == id)
            return &c;
    return nullptr;
}

void HDRProgressThread::AddCategory(unsigned int id) {
    QMutexLocker lock(&m_BookLock);
    for (const SCategory& c : m_Categories)
        if (c.id == id)
            return;
    m_Categories.append(SCategory{id, 0.f});
}

void HDRProgressThread::OpenCategory(unsigned int id, bool lock) {
    QReadLocker instanceLock(&s_InstanceLock);
    HDRProgressThread* service = s_pInstance;
    if (!service)
        return;
    {
        QMutexLocker book(&service->m_BookLock);
        if (service->m_bLocked)
            return;
    }
    service->AddCategory(id);
    QMutexLocker book(&service->m_BookLock);
    service->m_bLocked = lock;
}

float HDRProgressThread::OverallProgress() const {
    // Called with the bookkeeping lock held.
    float sum = 0.f;
    const float count = float(m_uiCategoryCount);
    for (const SCategory& c : m_Categories)
        sum += c.progress / count;
    return qBound(0.f, sum, 1.f);
}

bool HDRProgressThread::Report(const SMessage& message) {
    float overall = 0.f;
    {
        QMutexLocker book(&m_BookLock);
        SCategory* found = nullptr;
        for (SCategory& c : m_Categories)
            if (c.id == message.category)
                found = &c;
        if (found) {
            if (message.progress >= 0.f && message.progress >= found->progress)
                found->progress = message.progress;
        } else if (m_bLocked) {
            return false;
        }
        overall = OverallProgress();
        // Kept here as well as in the window: a worker's error may still be on its way to the window
        // when the service quits, and it must still arm the continue wait.
        m_uiHighestLevel = qMax(m_uiHighestLevel, message.level);
    }
    emit sendMessage(message, overall);
    emit repaintWindow();
    return true;
}

HDRProgressThread::MessageTap HDRProgressThread::SetMessageTap(MessageTap tap) {
    return s_MessageTap.exchange(tap);
}

void HDRProgressThread::AddMessage(const SMessage& message) {
    if (MessageTap tap = s_MessageTap.load(); tap && !message.text.isEmpty())
        tap(message);
    {
        QReadLocker lock(&s_InstanceLock);
        if (!s_pInstance || !s_pInstance->Report(message))
            return;
    }
    // Outside the instance lock: the events may end and delete a service.
    processPendingEvents();
}

void HDRProgressThread::AddMessage(unsigned int category, const QString& text, unsigned int level,
                                   float progress) {
    SMessage message;
    message.category = category;
    message.text = text;
    message.level = level;
    message.progress = progress;
    AddMessage(message);
}

void HDRProgressThread::AddMessage(unsigned int category, const QString& text, unsigned int level) {
    AddMessage(category, text, level, -1.f);
}

void HDRProgressThread::AddMessage(unsigned int category, float progress) {
    AddMessage(category, QString(), PROGRESS_NORMAL, progress);
}

void HDRProgressThread::SetTitle(const QString& title) {
    QReadLocker lock(&s_InstanceLock);
    if (!s_pInstance)
        return;
    emit s_pInstance->updateWindowTitle(title);
    emit s_pInstance->repaintWindow();
}

void HDRProgressThread::ForcedQuit() {
    HDRProgressThread* service = Instance();
    if (service)
        service->Quit();
}

void HDRProgressThread::Quit() {
    bool waitForContinue = false, afterError = false;
    {
        QMutexLocker lock(&m_Mutex);
        m_bQuit = true;
        unsigned int highest = m_pWindow ? m_pWindow->HighestLevel() : 0;
        {
            QMutexLocker book(&m_BookLock);
            highest = qMax(highest, m_uiHighestLevel);
        }
        afterError = highest > PROGRESS_WARNING;
        if (afterError || m_bKeepOpenToRead)
            m_bWaitForContinue = true;
        // nobody is left to read the log once the program ends
        if (s_bEnding.load())
            m_bWaitForContinue = false;
        waitForContinue = m_bWaitForContinue;
        m_Condition.wakeAll();
    }
    if (waitForContinue && isRunning()) {
        m_pWindow->EnableContinueButton(afterError);
        if (s_bAutoContinue.load())
            QTimer::singleShot(0, m_pWindow->ContinueButton(), &QPushButton::click);
        const bool windowThread = onGuiThread();
        s_iReadWaits += windowThread ? 1 : 0;
        while (isRunning()) {
            {
                QMutexLocker lock(&m_Mutex);
                if (s_bEnding.load() && m_bWaitForContinue) {
                    m_bWaitForContinue = false;
                    m_Condition.wakeAll();
                }
                m_Condition.wait(&m_Mutex, 50);
            }
            // The user reads the log and presses the button: here user input is wanted, and a quit.
            HDRLeavableWait::ProcessEventsWhileRead(m_pWindow);
        }
        s_iReadWaits -= windowThread ? 1 : 0;
    }
    wait();
}

void HDRProgressThread::continueClicked() {
    QMutexLocker lock(&m_Mutex);
    m_bWaitForContinue = false;
    m_Condition.wakeAll();
}

void HDRProgressThread::run() {
    {
        QMutexLocker lock(&m_Mutex);
        if (m_bQuit && !m_bWaitForContinue)
            return;
        // A quit that came before this thread started waiting must not be waited out.
        if (m_uiShowDelay > 0 && !m_bQuit)
            m_Condition.wait(&m_Mutex, m_uiShowDelay);
        // Work shorter than the delay never shows the window.
        if (m_bQuit && !m_bWaitForContinue)
            return;
    }
    emit showWindow();
    for (;;) {
        QMutexLocker lock(&m_Mutex);
        if (m_bQuit)
            break;
        m_Condition.wait(&m_Mutex, 250);
    }
    for (;;) {
        QMutexLocker lock(&m_Mutex);
        if (!m_bWaitForContinue)
            break;
        m_Condition.wait(&m_Mutex, 250);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Busy answer

HDRBusyAnswer::HDRBusyAnswer() {
    if (!onGuiThread() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_bCursorSet = true;
    processPendingEvents();
}

HDRBusyAnswer::~HDRBusyAnswer() {
    if (m_bCursorSet)
        QGuiApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------------------------------------
// Calculation scopes

HDRCalculationScope::HDRCalculationScope() { ++s_iCalculationDepth; }

HDRCalculationScope::~HDRCalculationScope() {
    if (--s_iCalculationDepth > 0)
        return;
    // The outermost scope has ended: run what arrived meanwhile, one after another, each in a scope of
    // its own, unless a service or a modal window still holds the document.
    runDeferred();
}

bool HDRCalculationScope::IsBusy() { return s_iCalculationDepth > 0; }

bool HDRCalculationScope::IsDocumentHeld() {
    return s_iCalculationDepth > 0 || s_iLiveServices > 0 || openModalWindow();
}

bool HDRCalculationScope::RunOrDefer(std::function<void()> work) {
    if (IsDocumentHeld()) {
        s_Deferred.push_back(std::move(work));
        runDeferred(); // runs nothing while the document is held; a modal window that holds it is watched
        return false;
    }
    HDRCalculationScope scope;
    work();
    return true;
}

bool HDRCalculationScope::RunOrDefer(QObject* context, std::function<void()> work) {
    return RunOrDefer([guard = QPointer<QObject>(context), work = std::move(work)] {
        if (guard)
            work();
    });
}
