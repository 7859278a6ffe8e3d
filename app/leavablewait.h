#pragma once
// A wait of the window thread that the photographer may leave or at least ask to leave: a load waits on its
// decoder helpers, which may take their whole time (a minute on a large frame, longer on one that hangs),
// and a calculation on the window thread (alignment, merge, tone mapping, a look, a save) keeps the window
// until its end. Meanwhile the window stays drawn and takes its timers and hand-overs as during any work,
// and the photographer's input goes through a gate: a quit (the key of the command with the quit role, the
// command chosen from the menu bar) or the close of the main window or of the progress window goes down
// the road of a termination request, which stops a load at once and waits for a calculation's end, and the
// progress window's log says so; a command asked for by its key, its tool-bar button or the menu bar waits
// until the work is over and is carried out then, and the log says so too; the menus open and the log can
// be scrolled; every other input is dropped, as a modal window drops it. The progress window shown
// meanwhile holds no window back, so that the main window's close reaches the gate; it holds them again
// once it waits for "Fortfahren". A question asked meanwhile (the one a quit may ask) takes the
// photographer's input as always.
//
// A calculation takes the input through the gate only once its progress window is shown, as long as no
// other modal window holds the rest and no mouse button pressed before it is still held (a slider's drag):
// before, the input waits until the calculation is over, as it always did, and a short calculation
// behind a slider is never told.

#include <functional>

class QWidget;

class HDRLeavableWait {
  public:
    /// Waits on the window thread until waitSome(ms), which waits at most ms milliseconds, tells that the
    /// work has ended, taking the photographer's input through the gate meanwhile; on another thread, or
    /// inside events a report processes, it only waits.
    static void Wait(const std::function<bool(int ms)>& waitSome);
    /// Processes the pending events of the window thread from inside a report of a calculation on it, with
    /// the photographer's input through the gate once the calculation's progress window is shown; nothing
    /// inside events that are being processed already.
    static void ProcessCalculationEvents();
    /// Processes the events of the window thread while a log waits for "Fortfahren": its window (modal then)
    /// takes the photographer's input as always, but the quit key, or the window's close, goes the way a
    /// quit through the gate goes, and the log stops waiting.
    static void ProcessEventsWhileRead(QWidget* log);
    /// True while the window thread waits on a load, processes a calculation's events through the gate or
    /// waits for a log to be read.
    static bool IsWaiting();
    /// What a quit or a close through the gate does (null: it is dropped); `load` tells that a load's
    /// wait was left, which may stop at once. The termination request installs it. Returns the previous
    /// one.
    static std::function<void(bool load)> SetLeaveRequest(std::function<void(bool load)> request);
    /// The leave request was turned down (the program goes on): the commands asked for meanwhile follow.
    static void LeaveAnswered();
};
