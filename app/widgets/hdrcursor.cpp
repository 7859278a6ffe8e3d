/*
 * Defines the shared cursors and fills them from image resources. Until Init() runs each is Qt's
 * default arrow, and a widget given one earlier keeps that arrow, because QCursor is passed on as
 * a copy. Init() needs a running QGuiApplication, since it builds pixmaps.
 */
#include "hdrcursor.h"

#include <QPixmap>

QCursor HDRCursor::Arrow;
QCursor HDRCursor::Pipette;
QCursor HDRCursor::ClosedHand;
QCursor HDRCursor::OpenHand;
QCursor HDRCursor::Cross;
QCursor HDRCursor::Paint;
QCursor HDRCursor::PaintStamp;
QCursor HDRCursor::Smooth;
QCursor HDRCursor::SmoothStamp;
QCursor HDRCursor::DeGhost;
QCursor HDRCursor::Clear;
QCursor HDRCursor::ClearStamp;
QCursor HDRCursor::DragDirection;

// The table pairs the address of each static cursor with its image and hot spot, so the loop
// assigns them in place; a new cursor needs a definition above and a row here.
void HDRCursor::Init() {
    struct SEntry {
        QCursor* cursor;
        const char* file;
        int x;
        int y;
    };
    // A hot spot of (-1, -1) is the centre of the image.
    const SEntry entries[] = {
        {&Arrow, "Cursor_Arrow.png", 0, 0},
        {&Pipette, "Cursor_Pipette.png", 0, 31},
        {&ClosedHand, "Cursor_ClosedHand.png", 8, 8},
        {&OpenHand, "Cursor_OpenHand.png", 8, 8},
        {&Cross, "Cursor_Cross.png", -1, -1},
        {&Paint, "Cursor_Paint.png", 0, 0},
        {&PaintStamp, "Cursor_PaintStamp.png", 0, 0},
        {&Smooth, "Cursor_Smooth.png", 0, 0},
        {&SmoothStamp, "Cursor_SmoothStamp.png", 0, 0},
        {&DeGhost, "Cursor_DeGhost.png", 0, 0},
        {&Clear, "Cursor_Clear.png", 0, 0},
        {&ClearStamp, "Cursor_ClearStamp.png", 0, 0},
        {&DragDirection, "Cursor_DragDirection.png", 8, 8},
    };
    for (const SEntry& e : entries)
        *e.cursor = QCursor(QPixmap(QStringLiteral(":/cursor/") + QLatin1String(e.file)), e.x, e.y);
}
