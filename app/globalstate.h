#pragma once
// The application-wide event router: while a picking tool is active, clicks, key presses and drops
// anywhere go to that tool first; input it does not want ends the mode and goes on normally. The tool
// sees each input once, as the widget that gets it, never as the window that passes it on.

#include <QObject>

class IGlobalStateReceiver {
  public:
    virtual ~IGlobalStateReceiver() = default;
    virtual void eventActivate() {}
    virtual void eventDeactivate() {}
    /// false consumes the event and keeps the mode; true ends the mode and lets the event through.
    virtual bool eventFilter(QObject* watched, QEvent* event) = 0;
};

class CGlobalState : public QObject {
  public:
    /// Replaces the current router by one for the receiver and installs it on the application.
    static void Activate(IGlobalStateReceiver* receiver);
    /// Uninstalls the router and tells its receiver; the router object stays until replaced.
    static void Deactivate();
    /// Deletes the router without telling its receiver (at exit).
    static void DeleteInstance();
    static CGlobalState* Instance() { return s_pInstance; }

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit CGlobalState(IGlobalStateReceiver* receiver) : m_pReceiver(receiver) {}
    IGlobalStateReceiver* m_pReceiver;
    static CGlobalState* s_pInstance;
};
