/*
 * Turns a fixed-size framed label into a click target with a selected state. A press runs through
 * the base class, goes out as clicked() and ends in SetChecked, which restyles the frame through
 * UpdateStyle and then stores the state. The style sheets are templates whose theme codes
 * SetCodedStyleSheet replaces.
 */
#include "hdrexposurelabel.h"

#include "buildform.h"
#include "hdrstylecodes.h"

#include <QMouseEvent>

HDRExposureLabel::HDRExposureLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags) {
    setFixedSize(104, 60);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}

void HDRExposureLabel::SetChecked(bool checked) {
    if (!m_bCheckable)
        return;
    UpdateStyle(checked);
    m_bChecked = checked;
}

void HDRExposureLabel::UpdateStyle(bool checked) {
    QString sheet;
    if (checked) {
        sheet =
            QString("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: solid; border-width: %1px; "
                    "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
                .arg(m_uiSelectedBorderWidth);
    } else {
        // The later form runs the unselected frame's gradient diagonally.
        const char* const end = lumivo::isLaterForm() ? "x2: 1, y2: 1" : "x2: 0, y2: 1";
        // arg() fills the lowest placeholder left, so the width goes to %1 and the gradient's end
        // point to %2.
        sheet =
            QString("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                    "border-color: qlineargradient(x1: 0, y1: 0, %2, stop: 0 #STYLE_BORDERCOLOR+2, "
                    "stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
                .arg(1)
                .arg(end);
    }
    SetCodedStyleSheet(this, sheet);
}

void HDRExposureLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (m_bIgnoreClick)
        return;
    // Receivers of clicked() still see the state before the click.
    const bool was = m_bChecked;
    emit clicked();
    // Decided from the state before the signal, so a state that a receiver set through SetChecked
    // is overwritten here.
    SetChecked(was && m_bStayChecked ? true : !was);
}

// QWidget's default handler passes a double click on to mousePressEvent, so the second press runs
// that handler too before doubleClicked() follows.
void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (lumivo::isLaterForm())
        emit doubleClicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent* event) {
    emit entered();
    QLabel::enterEvent(event);
}

void HDRExposureLabel::leaveEvent(QEvent* event) {
    emit left();
    QLabel::leaveEvent(event);
}
