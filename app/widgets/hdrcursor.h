#pragma once
// The program's own mouse cursors, loaded once from the built-in resources so that every view shows the
// same drawings with the same hot spots.

#include <QCursor>

class HDRCursor {
  public:
    /// Builds the thirteen cursors from ":/cursor/"; called once before any view exists.
    static void Init();

    static QCursor Arrow;
    static QCursor Pipette;
    static QCursor ClosedHand;
    static QCursor OpenHand;
    static QCursor Cross;
    static QCursor Paint;
    static QCursor PaintStamp;
    static QCursor Smooth;
    static QCursor SmoothStamp;
    static QCursor DeGhost;
    static QCursor Clear;
    static QCursor ClearStamp;
    static QCursor DragDirection;
};
