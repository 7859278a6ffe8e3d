#pragma once
// The wheel over a scrolled panel scrolls the panel: a box, slider or value box inside a scroll area's view
// takes the wheel only while it has the keyboard focus, and the wheel itself never gives it the focus.
// Without the focus the control leaves the wheel to its parents, up to the scroll area. The program's
// application object hands it every event.

class QEvent;
class QObject;

namespace lumivo {

/// Whether the event is the wheel turned over a control of a scrolled panel that has no focus: the event is
/// then left unaccepted, and the caller stops it there, so that it goes on to the control's parents. A box
/// or value box being polished gives up the focus Qt lets the wheel give it.
bool leaveWheelToPanel(QObject* watched, QEvent* event);

} // namespace lumivo
