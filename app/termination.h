#pragma once
// A termination request (logout, kill, Ctrl+C in a terminal) ends the program as closing its main window
// does: the window may ask once about unsaved work, and once it has closed, no window stays without it.
// Every other window closes with it, a progress log stops waiting for "Fortfahren", every modal window
// and nested event loop is left, and the event loop ends. A calculation under way on the GUI thread is
// finished first, as the window refuses to close during one.

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace lumivo {

class CTerminationRequest : public QObject {
  public:
    /// Takes SIGTERM and SIGINT for the main window from now on, until destroyed (before the window);
    /// then each has its default action again. One at a time.
    explicit CTerminationRequest(QWidget* mainWindow);
    ~CTerminationRequest() override;
    CTerminationRequest(const CTerminationRequest&) = delete;
    CTerminationRequest& operator=(const CTerminationRequest&) = delete;

    /// Ends the program as a termination signal does; from the event loop. A request while the window
    /// asks about unsaved work changes nothing; one the photographer turns down ("Abbrechen") keeps the
    /// program as it was.
    void Take();

  private:
    void readSignal();
    /// The main window has closed: the rest goes with it.
    void endTheRest();

    QWidget* m_pMainWindow;
    QSocketNotifier* m_pNotifier = nullptr;
    bool m_bTaking = false;
};

} // namespace lumivo
