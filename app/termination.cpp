#include "termination.h"

#include "MP_state.h"
#include "hdrprogresswindow.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace lumivo {

namespace {
// The signal handler only writes into a pipe; the event loop does the rest. The pipe is the process's one,
// as the signal is.
int s_SignalPipe[2] = {-1, -1};
// How often a request that met a calculation looks again whether it has ended.
constexpr int BUSY_RETRY_MS = 100;

void onTerminate(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(s_SignalPipe[1], &byte, 1);
}

void setHandler(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}
} // namespace

CTerminationRequest::CTerminationRequest(QWidget* mainWindow) : m_pMainWindow(mainWindow) {
    if (s_SignalPipe[0] >= 0 || ::pipe2(s_SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_pNotifier = new QSocketNotifier(s_SignalPipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CTerminationRequest::readSignal);
    setHandler(onTerminate);
}

CTerminationRequest::~CTerminationRequest() {
    if (!m_pNotifier)
        return;
    setHandler(SIG_DFL);
    delete m_pNotifier;
    ::close(s_SignalPipe[0]);
    ::close(s_SignalPipe[1]);
    s_SignalPipe[0] = s_SignalPipe[1] = -1;
    HDRProgressThread::SetEnding(false);
}

void CTerminationRequest::readSignal() {
    char bytes[16];
    while (::read(s_SignalPipe[0], bytes, sizeof bytes) > 0) {
    }
    std::printf("Termination request\n");
    std::fflush(stdout);
    Take();
}

void CTerminationRequest::Take() {
    if (m_bTaking)
        return;
    m_bTaking = true;
    // From here on no progress log waits for "Fortfahren": the one that waits now stops, and so does one
    // the closing window ends.
    HDRProgressThread::SetEnding(true);
    if (MP_UI_GetAnimMode() == 1 || MP_UI_GetIsCalculatingMode() == 1) {
        // The window does not close during a calculation or a slider animation; the animation stops as
        // with Escape, a calculation runs to its end, and the request is taken then.
        if (MP_UI_GetAnimMode() == 1)
            MP_UI_SetKeyPressedMode(1);
        QTimer::singleShot(BUSY_RETRY_MS, this, [this] {
            m_bTaking = false;
            Take();
        });
        return;
    }
    // closed also before it is first shown, so that its layout is saved as at every end
    if (!m_pMainWindow->close()) {
        // the photographer chose to keep the unsaved work open
        HDRProgressThread::SetEnding(false);
        m_bTaking = false;
        return;
    }
    endTheRest();
}

void CTerminationRequest::endTheRest() {
    // Hidden, not closed: a window's own close may ask a question, and nobody is left to answer it. A
    // modal window hidden leaves its loop.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != m_pMainWindow && window->isVisible())
            window->hide();
    // Leaves every event loop, the nested ones of modal windows too; one opened from here on returns at
    // once. A request during the start, before the event loop runs, ends it as soon as it does.
    QCoreApplication::exit(0);
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace lumivo
