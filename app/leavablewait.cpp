#include "leavablewait.h"

#include "hdrprogresswindow.h"
#include "labelledtext.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <cstdio>
#include <utility>

namespace {

constexpr int kWaitMs = 50;
int s_iWaiting = 0; // GUI thread only
std::function<void()> s_LeaveRequest;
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

/// The command of the tool-bar button the mouse pressed, or null. The press reaches the window first.
QAction* commandClicked(QObject* receiver, const QMouseEvent* mouse) {
    QWidget* widget = qobject_cast<QWidget*>(receiver);
    if (auto* window = qobject_cast<QWindow*>(receiver)) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window)
                widget = top->childAt(mouse->position().toPoint());
    }
    auto* button = qobject_cast<QToolButton*>(widget);
    return button ? button->defaultAction() : nullptr;
}

void logLine(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void leave() {
    if (!s_LeaveRequest)
        return;
    logLine("Quit request during a load");
    // from the event loop, once this event has returned
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (s_LeaveRequest)
            s_LeaveRequest();
    });
}

void carryOut(const QPointer<QAction>& command) {
    if (!command)
        return;
    // Not from inside the wait or the events of a report: the work under way goes on first, and what it
    // holds (its progress service, a question it asks) it holds until its end.
    if (s_iWaiting > 0 || HDRProgressThread::IsProcessingEvents()) {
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
    const QString line =
        lumivo::labelled(command->iconText(),
                         QCoreApplication::translate("HDRLeavableWait", "wartet, bis das Laden beendet ist"));
    logLine(line.toUtf8().constData());
    if (HDRProgressThread* service = HDRProgressThread::Instance(); service && service->Window())
        service->Window()->Tell(line);
    s_Waiting.removeAll(nullptr);
    if (s_Waiting.contains(command))
        return;
    s_Waiting << command;
    carryOut(command);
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
        if (type == QEvent::ShortcutOverride) {
            // no command runs inside the wait: the key comes on as a key press, weighed below
            event->accept();
            return true;
        }
        QAction* command = nullptr;
        if (type == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                command = commandOf(key);
        } else if (type == QEvent::MouseButtonPress) {
            command = commandClicked(receiver, static_cast<QMouseEvent*>(event));
        }
        if (command && command->isEnabled()) {
            if (command->menuRole() == QAction::QuitRole)
                leave();
            else
                waitFor(command);
        }
        return true;
    }
};

} // namespace

void HDRLeavableWait::Wait(const std::function<bool(int ms)>& waitSome) {
    if (!onGuiThread() || s_iWaiting > 0 || HDRProgressThread::IsProcessingEvents()) {
        while (!waitSome(kWaitMs)) {
        }
        return;
    }
    static QPointer<CGate> s_gate;
    if (!s_gate)
        s_gate = new CGate(QCoreApplication::instance());
    ++s_iWaiting;
    QCoreApplication::instance()->installEventFilter(s_gate);
    // The main window's close reaches the gate only when no window holds it back: the progress window
    // holds none meanwhile. One the wait began in (a dialog the load runs from) goes on holding the rest.
    HDRProgressThread* service = HDRProgressThread::Instance();
    HDRProgressWindow* progress = service ? service->Window() : nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    if (progress && (!modal || modal == progress)) {
        progress->SetHoldsWindows(false);
        modal = nullptr;
    }
    const QPointer<QWidget> outer = std::exchange(s_pOuterModal, modal);
    while (!waitSome(kWaitMs))
        HDRProgressThread::ProcessEvents(QEventLoop::AllEvents);
    s_pOuterModal = outer;
    QCoreApplication::instance()->removeEventFilter(s_gate);
    --s_iWaiting;
}

bool HDRLeavableWait::IsWaiting() { return s_iWaiting > 0; }

std::function<void()> HDRLeavableWait::SetLeaveRequest(std::function<void()> request) {
    return std::exchange(s_LeaveRequest, std::move(request));
}
