#include "wheelguard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

namespace {

/// A control that changes a value when the wheel turns over it; a scroll bar scrolls.
bool changesItsValue(const QObject* object) {
    return qobject_cast<const QComboBox*>(object) || qobject_cast<const QAbstractSpinBox*>(object) ||
           (qobject_cast<const QAbstractSlider*>(object) && !qobject_cast<const QScrollBar*>(object));
}

/// Whether the widget lies in the view of a scroll area, which scrolls with the wheel.
bool insideScrolledView(const QWidget* widget) {
    for (const QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (area && area->viewport() == p)
            return true;
        if (p->isWindow())
            return false;
    }
    return false;
}

/// Whether the keyboard focus is on the control or on a part of it.
bool hasFocusWithin(const QWidget* control) {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

} // namespace

namespace lumivo {

bool leaveWheelToPanel(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish) {
        if (auto* control = qobject_cast<QWidget*>(watched);
            changesItsValue(watched) && control->focusPolicy() == Qt::WheelFocus)
            control->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (event->type() != QEvent::Wheel || !changesItsValue(watched))
        return false;
    const auto* control = static_cast<QWidget*>(watched);
    if (hasFocusWithin(control) || !insideScrolledView(control))
        return false;
    event->ignore();
    return true;
}

} // namespace lumivo
