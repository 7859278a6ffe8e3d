#include "termination.h"

#include "MP_state.h"
#include "decodeapart.h"
#include "hdrdialogs.h"
#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"
#include "leavablewait.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace lumivo {

namespace {
// The signal handler only writes into a pipe; the event loop does the rest. The pipe is the process's one,
// as the signal is.
int s_SignalPipe[2] = {-1, -1};
// How often a waiting request looks again whether the answer, the save or the calculation has ended.
constexpr int BUSY_RETRY_MS = 100;
int s_iEndAtOnceCode = 0;

void onTerminate(int) {
    // the interrupted code may be about to read errno
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(s_SignalPipe[1], &byte, 1);
    // A load waits on its decoder helpers with the event loop held: they are stopped here, so that the load
    // returns at once and the event loop takes the request.
    decodeapart::EndAll();
    errno = saved;
}

/// Whether the window thread is still inside a road's work: a load's wait, a calculation, the events its
/// reports process, the log it waits on to be read, a road that holds the document; the question about
/// unsaved work comes only once that has returned. A modal window the road opened that waits for the
/// photographer (a tool window, the batch window) does not hold the request back: it is hidden as the
/// main window closes.
bool workUnderWay() {
    if (MP_UI_GetAnimMode() == 1 || MP_UI_GetIsCalculatingMode() == 1 || HDRLeavableWait::IsWaiting() ||
        HDRProgressThread::IsProcessingEvents() || HDRProgressThread::IsWaitingToBeRead())
        return true;
    return HDRCalculationScope::IsDocumentHeld() && !QApplication::activeModalWidget();
}

void setHandler(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // a read or a wait the signal interrupts goes on, as if nothing had happened
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}
} // namespace

CTerminationRequest::CTerminationRequest(HDRMainWindow* mainWindow) : m_pMainWindow(mainWindow) {
    if (s_SignalPipe[0] >= 0 || ::pipe2(s_SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_pNotifier = new QSocketNotifier(s_SignalPipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CTerminationRequest::readSignal);
    setHandler(onTerminate);
    // The photographer's quit or close while a load or a calculation holds the window goes the same road:
    // a load's helpers are stopped at once and its files told as not read, a calculation runs to its end,
    // and then the window closes as by hand. No log holds the way out for "Fortfahren".
    HDRLeavableWait::SetLeaveRequest([this](bool load) {
        if (load)
            decodeapart::EndAll();
        HDRProgressThread::SetEnding(true);
        takeOnceTheWorkHasReturned();
    });
}

void CTerminationRequest::takeOnceTheWorkHasReturned() {
    if (workUnderWay()) {
        QTimer::singleShot(BUSY_RETRY_MS, this, [this] { takeOnceTheWorkHasReturned(); });
        return;
    }
    Take();
}

CTerminationRequest::~CTerminationRequest() {
    if (!m_pNotifier)
        return;
    setHandler(SIG_DFL);
    HDRLeavableWait::SetLeaveRequest(nullptr);
    delete m_pNotifier;
    ::close(s_SignalPipe[0]);
    ::close(s_SignalPipe[1]);
    s_SignalPipe[0] = s_SignalPipe[1] = -1;
    HDRProgressThread::SetEnding(false);
    decodeapart::Resume();
}

HDRMainWindow* CTerminationRequest::window() const {
    HDRMainWindow* const main = m_pMainWindow ? m_pMainWindow : g_pHDRMainWindow;
    return main && main->IsBuilt() ? main : nullptr;
}

void CTerminationRequest::readSignal() {
    char bytes[16];
    while (::read(s_SignalPipe[0], bytes, sizeof bytes) > 0) {
    }
    std::printf("Termination request\n");
    std::fflush(stdout);
    Take();
}

void CTerminationRequest::takeLater() {
    QTimer::singleShot(BUSY_RETRY_MS, this, [this] {
        m_bTaking = false;
        Take();
    });
}

void CTerminationRequest::Take() {
    if (m_bTaking)
        return;
    m_bTaking = true;
    HDRMainWindow* const main = window();
    // Before the window is built nothing is open and nothing is the photographer's.
    if (!main)
        endAtOnce();
    if (HDRAnswerScope::IsOpen()) {
        // The photographer's answer comes first, and what it starts (a save) is carried out; the log of a
        // failed save waits to be read. Only a question of the start, before the window is shown, is
        // over nothing of the photographer's.
        if (!main->HoldsUnsavedWork() && main->isHidden() && !main->HasClosed())
            endAtOnce();
        if (!std::exchange(m_bWaitedForAnswer, true))
            m_uiKeptBefore = HDRAnswerScope::KeptCount();
        takeLater();
        return;
    }
    if (std::exchange(m_bWaitedForAnswer, false) && HDRAnswerScope::KeptCount() != m_uiKeptBefore) {
        // the answer kept the program as it was
        keep();
        return;
    }
    // From here on no progress log waits for "Fortfahren": the one that waits now stops, and so does one
    // the closing window ends.
    HDRProgressThread::SetEnding(true);
    if (main->HasClosed()) {
        // the answer closed the window
        endTheRest();
        return;
    }
    if (main->BuildsDocument())
        endAtOnce();
    if (workUnderWay()) {
        // The window does not close during a calculation or a slider animation, nor asks inside a road
        // that is still under way; the animation stops as with Escape, a calculation on the photographer's
        // work runs to its end, and the request is taken once the road has returned.
        if (MP_UI_GetAnimMode() == 1)
            MP_UI_SetKeyPressedMode(1);
        takeLater();
        return;
    }
    if (!main->close()) {
        // the photographer chose to keep the unsaved work open
        keep();
        return;
    }
    endTheRest();
}

void CTerminationRequest::keep() {
    HDRProgressThread::SetEnding(false);
    decodeapart::Resume();
    HDRLeavableWait::LeaveAnswered();
    m_bTaking = false;
}

void CTerminationRequest::endTheRest() {
    // Hidden, not closed: a window's own close may ask a question, and nobody is left to answer it. A
    // modal window hidden leaves its loop.
    HDRMainWindow* const main = window();
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != main && other->isVisible())
            other->hide();
    // Leaves every event loop, the nested ones of modal windows too; one opened from here on returns at
    // once.
    QCoreApplication::exit(0);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void CTerminationRequest::SetEndAtOnceCode(int code) { s_iEndAtOnceCode = code; }

void CTerminationRequest::endAtOnce() {
    if (HDRMainWindow* main = window())
        main->prepareEnd();
    std::printf("Ended on the termination request\n");
    std::fflush(stdout);
    std::fflush(stderr);
    // Unwinding would first finish the calculation under way, which nobody waits for; the files the
    // program writes are whole or not there.
    std::_Exit(s_iEndAtOnceCode);
}

} // namespace lumivo
