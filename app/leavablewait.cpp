#include "leavablewait.h"

#include "hdrprogresswindow.h"
#include "labelledtext.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>
#include <QWindow>

#include <cstdio>
#include <utility>

namespace {

constexpr int kWaitMs = 50;
enum class EWork { Load, Calculation, Read };
int s_iWaiting = 0;          // GUI thread only, as all of this state
EWork s_eWork = EWork::Load; // what the gate waits for
std::function<void(bool)> s_LeaveRequest;
bool s_bLeaving = false;            // a leave was asked for and has not been turned down
bool s_bPressInGate = false;        // the mouse button held down was pressed through the gate
QPointer<QWidget> s_pOuterModal;    // a modal window the wait began in: it waits like the rest
QList<QPointer<QAction>> s_Waiting; // commands asked for during a wait, not yet carried out

bool onGuiThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return qobject_cast<const QApplication*>(application) &&
           QThread::currentThread() == application->thread();
}

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod:
    case QEvent::Close: return true;
    default: return false;
    }
}

/// The main window's command bound to the key, or null.
QAction* commandOf(const QKeyEvent* key) {
    switch (key->key()) {
    case 0:
    case Qt::Key_unknown:
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta: return nullptr;
    default: break;
    }
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!qobject_cast<QMainWindow*>(top) || !top->isVisible())
            continue;
        for (QAction* action : top->findChildren<QAction*>())
            if (action->shortcuts().contains(pressed))
                return action;
    }
    return nullptr;
}

/// The widget a pointer event goes to: the widget it was sent to, or the one under the pointer in the
/// window it reaches first.
QWidget* widgetUnder(QObject* receiver, const QSinglePointEvent* pointer) {
    if (auto* widget = qobject_cast<QWidget*>(receiver))
        return widget;
    auto* window = qobject_cast<QWindow*>(receiver);
    if (!window)
        return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window) {
            QWidget* child = top->childAt(pointer->position().toPoint());
            return child ? child : top;
        }
    return nullptr;
}

template <class T>
T* enclosing(QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* found = qobject_cast<T*>(widget))
            return found;
    return nullptr;
}

/// Whether the widget is the progress window's log or a part of it (its scroll bar): the photographer may
/// scroll through what it says meanwhile.
bool inProgressLog(QWidget* widget) {
    auto* progress = enclosing<HDRProgressWindow>(widget);
    if (!progress)
        return false;
    for (; widget && widget != progress; widget = widget->parentWidget())
        if (widget == progress->Log())
            return true;
    return false;
}

bool isCommand(const QAction* action) {
    return action && !action->menu() && !action->isSeparator() && action->isEnabled() &&
           !qobject_cast<const QWidgetAction*>(action);
}

QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

/// The entry of an open menu a mouse release chooses, or null.
QAction* menuEntryReleased(const QSinglePointEvent* pointer) {
    const QPoint global = pointer->globalPosition().toPoint();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(top);
            menu && menu->isVisible() && menu->geometry().contains(global))
            return menu->actionAt(menu->mapFromGlobal(global));
    return nullptr;
}

/// The entry of the open menu a key chooses, as the menu itself would: Return or Space its current entry,
/// a letter the one entry it marks (several such entries the menu only steps through); null when none.
QAction* menuEntryKeyed(QMenu* menu, const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select: return menu->activeAction();
    default: break;
    }
    if (key->text().size() != 1)
        return nullptr;
    const char16_t letter = key->text().at(0).toUpper().unicode();
    QAction* marked = nullptr;
    int count = 0;
    for (QAction* entry : menu->actions()) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(entry->text());
        if (entry->isVisible() && !mnemonic.isEmpty() && (mnemonic[0].toCombined() & 0xffff) == letter) {
            marked = entry;
            ++count;
        }
    }
    return count == 1 ? marked : nullptr;
}

/// Opens the menu of the main window's menu bar whose mark the key is (Alt and a letter); false when none
/// has it.
bool openMenuOfMark(const QKeyEvent* key) {
    if (!(key->modifiers() & Qt::AltModifier))
        return false;
    const QKeyCombination pressed(Qt::AltModifier, Qt::Key(key->key()));
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* main = qobject_cast<QMainWindow*>(top);
        auto* bar = main && main->isVisible() ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
        if (!bar)
            continue;
        for (QAction* entry : bar->actions()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(entry->text());
            if (entry->isVisible() && entry->isEnabled() && !mnemonic.isEmpty() && mnemonic[0] == pressed) {
                bar->setActiveAction(entry);
                return true;
            }
        }
    }
    return false;
}

void closeMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        if (QApplication::activePopupWidget() == popup)
            break;
    }
}

void logLine(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

/// Says the line in the progress window's log, which it shows.
void tell(const QString& line) {
    logLine(line);
    if (HDRProgressThread* service = HDRProgressThread::Instance(); service && service->Window())
        service->Window()->Tell(line);
}

QString waitsText() {
    return s_eWork == EWork::Load
               ? QCoreApplication::translate("HDRLeavableWait", "wartet, bis das Laden beendet ist")
               : QCoreApplication::translate("HDRLeavableWait", "wartet, bis die Berechnung beendet ist");
}

/// The name of the main window's command that quits, as the log names commands.
QString quitName() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(top))
            for (const QAction* action : top->findChildren<QAction*>())
                if (action->menuRole() == QAction::QuitRole)
                    return action->iconText();
    return QString();
}

void leave() {
    if (!s_LeaveRequest || std::exchange(s_bLeaving, true))
        return;
    const bool load = s_eWork == EWork::Load;
    if (s_eWork == EWork::Read) {
        // the log stops waiting for "Fortfahren" as the request goes its way
        logLine("Quit request while a log waits to be read");
    } else {
        logLine(load ? "Quit request during a load" : "Quit request during a calculation");
        // a load stops at once; a calculation runs to its end, and its result is kept if the photographer
        // then keeps the program
        tell(lumivo::labelled(
            quitName(), load ? QCoreApplication::translate("HDRLeavableWait", "das Laden wird abgebrochen")
                             : waitsText()));
    }
    // from the event loop, once this event has returned
    QTimer::singleShot(0, QCoreApplication::instance(), [load] {
        if (s_LeaveRequest)
            s_LeaveRequest(load);
        else
            s_bLeaving = false;
    });
}

void carryOut(const QPointer<QAction>& command) {
    if (!command)
        return;
    // Not from inside the wait or the events of a report: the work under way goes on first, and what it
    // holds (its progress service, a question it asks) it holds until its end. A quit asked for meanwhile
    // comes first.
    if (s_iWaiting > 0 || HDRProgressThread::IsProcessingEvents() || s_bLeaving) {
        QTimer::singleShot(kWaitMs, command, [command] { carryOut(command); });
        return;
    }
    s_Waiting.removeAll(command);
    HDRCalculationScope::RunOrDefer(command, [command] {
        if (command)
            command->trigger();
    });
}

void waitFor(QAction* command) {
    tell(lumivo::labelled(command->iconText(), waitsText()));
    s_Waiting.removeAll(nullptr);
    if (s_Waiting.contains(command))
        return;
    s_Waiting << command;
    carryOut(command);
}

/// A command asked for by its key, its button or the menu bar: a quit leaves, the rest waits.
void take(QAction* command) {
    closeMenus();
    if (command->menuRole() == QAction::QuitRole)
        leave();
    else
        waitFor(command);
}

class CGate : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (!isInput(type))
            return false;
        // a question asked meanwhile (the one a quit asks) takes the photographer's answer
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != s_pOuterModal)
            return false;
        if (type == QEvent::Close) {
            // the program's own close goes its way; a spontaneous one reaches the window after its handle
            auto* window = qobject_cast<QWidget*>(receiver);
            if (!event->spontaneous() || !window || !window->isWindow())
                return false;
            event->ignore();
            if (qobject_cast<QMainWindow*>(window) || qobject_cast<HDRProgressWindow*>(window))
                leave();
            return true;
        }
        if (s_eWork == EWork::Read)
            return weighWhileRead(event);
        if (type == QEvent::ShortcutOverride) {
            // no command runs inside the wait: the key comes on as a key press, weighed below
            event->accept();
            return true;
        }
        QMenu* const menu = openMenu();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease)
            return weighKey(static_cast<QKeyEvent*>(event), menu);
        if (auto* pointer = dynamic_cast<QSinglePointEvent*>(event))
            return weighPointer(receiver, pointer, menu);
        return true;
    }

  private:
    /// While a log waits to be read its window takes the input as always; only the quit key stops here.
    static bool weighWhileRead(const QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        QAction* command = key->isAutoRepeat() ? nullptr : commandOf(key);
        if (!command || command->menuRole() != QAction::QuitRole || !command->isEnabled())
            return false;
        leave();
        return true;
    }
    /// Whether the key stops here: a command is taken, an open menu moves on its keys.
    static bool weighKey(const QKeyEvent* key, QMenu* menu) {
        if (key->type() == QEvent::KeyRelease || key->isAutoRepeat())
            return !menu;
        if (QAction* command = commandOf(key)) {
            if (command->isEnabled())
                take(command);
            return true;
        }
        if (menu) {
            QAction* entry = menuEntryKeyed(menu, key);
            if (!isCommand(entry))
                return false; // the menu moves, opens a submenu or closes
            take(entry);
            return true;
        }
        openMenuOfMark(key);
        return true;
    }

    /// Whether the mouse or wheel event stops here: the menus and the log take theirs, a tool-bar button's
    /// or a menu entry's command is taken.
    static bool weighPointer(QObject* receiver, const QSinglePointEvent* pointer, QMenu* menu) {
        const QEvent::Type type = pointer->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            s_bPressInGate = true;
        if (menu) {
            // the open menu takes the pointer, wherever it is; a release on an entry chooses it
            QAction* entry = type == QEvent::MouseButtonRelease ? menuEntryReleased(pointer) : nullptr;
            if (!isCommand(entry))
                return false;
            take(entry);
            return true;
        }
        QWidget* under = widgetUnder(receiver, pointer);
        if (enclosing<QMenuBar>(under) || inProgressLog(under))
            return false;
        if (type == QEvent::MouseButtonPress) {
            auto* button = qobject_cast<QToolButton*>(under);
            if (QAction* command = button ? button->defaultAction() : nullptr;
                command && command->isEnabled())
                take(command);
        }
        return true;
    }
};

/// The gate in place for a wait.
/// Notes of a press of a mouse button outside every wait that it did not come through the gate (the gate
/// notes its own, which it sees first): a press the gate let through may be released after the
/// calculation, where no gate sees the release, and a drag begun later is the photographer's own.
class CPressWatch : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            s_bPressInGate = s_iWaiting > 0;
        return false;
    }
};

class CGateScope {
  public:
    CGateScope(EWork work, QWidget* outerModal)
        : m_work(std::exchange(s_eWork, work)), m_outer(std::exchange(s_pOuterModal, outerModal)) {
        static QPointer<CGate> s_gate;
        if (!s_gate) {
            s_gate = new CGate(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(new CPressWatch(s_gate));
        }
        m_gate = s_gate;
        ++s_iWaiting;
        QCoreApplication::instance()->installEventFilter(m_gate);
    }
    ~CGateScope() {
        if (m_gate)
            QCoreApplication::instance()->removeEventFilter(m_gate);
        --s_iWaiting;
        s_pOuterModal = m_outer;
        s_eWork = m_work;
    }
    CGateScope(const CGateScope&) = delete;
    CGateScope& operator=(const CGateScope&) = delete;

  private:
    EWork m_work;
    QPointer<QWidget> m_outer;
    QPointer<CGate> m_gate;
};

} // namespace

void HDRLeavableWait::Wait(const std::function<bool(int ms)>& waitSome) {
    if (!onGuiThread() || s_iWaiting > 0 || HDRProgressThread::IsProcessingEvents()) {
        while (!waitSome(kWaitMs)) {
        }
        return;
    }
    // The main window's close reaches the gate only when no window holds it back: the progress window
    // holds none meanwhile. One the wait began in (a dialog the load runs from) goes on holding the rest.
    HDRProgressThread* service = HDRProgressThread::Instance();
    HDRProgressWindow* progress = service ? service->Window() : nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    if (progress && (!modal || modal == progress)) {
        progress->SetHoldsWindows(false);
        modal = nullptr;
    }
    const CGateScope gate(EWork::Load, modal);
    while (!waitSome(kWaitMs))
        HDRProgressThread::ProcessEvents(QEventLoop::AllEvents);
}

void HDRLeavableWait::ProcessCalculationEvents() {
    if (!onGuiThread() || s_iWaiting > 0 || HDRProgressThread::IsProcessingEvents()) {
        HDRProgressThread::ProcessEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    const bool buttonHeld = QGuiApplication::mouseButtons() != Qt::NoButton;
    if (!buttonHeld)
        s_bPressInGate = false;
    HDRProgressThread* service = HDRProgressThread::Instance();
    HDRProgressWindow* progress = service ? service->Window() : nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    // Before its window shows, under another modal window, while the window takes input of its own (the
    // batch's stop button) and during a drag begun before it, the calculation's input waits for its end as
    // it always did.
    const bool ownInput =
        progress && (progress->CancelButton()->isVisible() || progress->ContinueButton()->isVisible());
    if (!progress || !progress->isVisible() || (modal && modal != progress) || ownInput ||
        (buttonHeld && !s_bPressInGate)) {
        HDRProgressThread::ProcessEvents(QEventLoop::ExcludeUserInputEvents);
        return;
    }
    progress->SetHoldsWindows(false);
    const CGateScope gate(EWork::Calculation, nullptr);
    HDRProgressThread::ProcessEvents(QEventLoop::AllEvents);
}

void HDRLeavableWait::ProcessEventsWhileRead(QWidget* log) {
    if (!onGuiThread() || s_iWaiting > 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    const CGateScope gate(EWork::Read, log);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool HDRLeavableWait::IsWaiting() { return s_iWaiting > 0; }

std::function<void(bool)> HDRLeavableWait::SetLeaveRequest(std::function<void(bool load)> request) {
    s_bLeaving = false;
    return std::exchange(s_LeaveRequest, std::move(request));
}

void HDRLeavableWait::LeaveAnswered() { s_bLeaving = false; }
