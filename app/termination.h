#pragma once
// A termination request (logout, kill, Ctrl+C in a terminal) ends the program as closing its main window
// does: the window may ask once about unsaved work, and once it has closed, no window stays without it.
// Every other window closes with it, a progress log stops waiting for "Fortfahren", every modal window
// and nested event loop is left, and the event loop ends. The request never answers for the
// photographer: while a question, a file dialog or a project save is open it waits, and then does as the
// answer says ("Abbrechen", or a "Ja" whose save wrote nothing, keeps the program). Where there is no work
// of the photographer's to save (the start, an open still building its document) it ends at once, also in
// the middle of a calculation. A calculation on the photographer's work is finished first, as the window
// refuses to close during one, and the question comes only once the road that ran it has returned. The
// photographer's own quit or close while a load waits on its decoder helpers or a calculation holds the
// window (HDRLeavableWait) takes this road too.

#include <QObject>

class HDRMainWindow;
class QSocketNotifier;

namespace lumivo {

class CTerminationRequest : public QObject {
  public:
    /// Takes SIGTERM and SIGINT from now on, until destroyed (before the window); then each has its
    /// default action again. One at a time. Without a window it serves the one being built or shown.
    explicit CTerminationRequest(HDRMainWindow* mainWindow = nullptr);
    ~CTerminationRequest() override;
    CTerminationRequest(const CTerminationRequest&) = delete;
    CTerminationRequest& operator=(const CTerminationRequest&) = delete;

    /// Ends the program as a termination signal does; from the event loop.
    void Take();
    /// True while a request waits: for the photographer's answer, a save or a calculation.
    bool Pending() const { return m_bTaking; }
    /// The exit code of a process that ends at once, 0 unless set. A test program, whose tests never end
    /// so, sets one that fails the test that did.
    static void SetEndAtOnceCode(int code);

  private:
    void readSignal();
    HDRMainWindow* window() const;
    /// Looks again once the answer, the save or the calculation may have ended.
    void takeLater();
    /// Takes the photographer's leave once the load (its helpers stopped) or the calculation and the road
    /// that ran it have returned.
    void takeOnceTheWorkHasReturned();
    /// The answer kept the program: it goes on as before the request.
    void keep();
    /// The main window has closed: the rest goes with it.
    void endTheRest();
    /// Nothing of the photographer's is at stake: the layout is saved and the process ends here, without
    /// waiting for the calculation under way.
    [[noreturn]] void endAtOnce();

    HDRMainWindow* m_pMainWindow;
    QSocketNotifier* m_pNotifier = nullptr;
    bool m_bTaking = false;
    bool m_bWaitedForAnswer = false;
    unsigned m_uiKeptBefore = 0;
};

} // namespace lumivo
