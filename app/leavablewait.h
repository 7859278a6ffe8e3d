#pragma once
// A wait of the window thread that the photographer may leave: a load waits on its decoder helpers, which
// may take their whole time (a minute on a large frame, longer on one that hangs). Meanwhile the window
// stays drawn and takes its timers and hand-overs as during any work, and the photographer's input goes
// through a gate: a quit (the key of the command with the quit role) or the close of the main window or of
// the progress window is taken at once, down the road of a termination request; a command asked for by its
// key or its tool-bar button waits until the work is over and is carried out then, and the progress
// window's log says so; every other input is dropped, as a modal window drops it. The progress window shown
// meanwhile holds no window back, so that the main window's close reaches the gate; it holds them again
// once it waits for "Fortfahren". A question asked meanwhile (the one a quit may ask) takes the
// photographer's input as always.

#include <functional>

class HDRLeavableWait {
  public:
    /// Waits on the window thread until waitSome(ms), which waits at most ms milliseconds, tells that the
    /// work has ended, taking the photographer's input through the gate meanwhile; on another thread, or
    /// inside events a report processes, it only waits.
    static void Wait(const std::function<bool(int ms)>& waitSome);
    /// True while the window thread waits so.
    static bool IsWaiting();
    /// What a quit or a close during such a wait does (null: it is dropped); the termination request
    /// installs it. Returns the previous one.
    static std::function<void()> SetLeaveRequest(std::function<void()> request);
};
