#include "globalstate.h"

#include <QCoreApplication>
#include <QEvent>

CGlobalState* CGlobalState::s_pInstance = nullptr;

void CGlobalState::Activate(IGlobalStateReceiver* receiver) {
    delete s_pInstance;
    s_pInstance = new CGlobalState(receiver);
    if (receiver)
        receiver->eventActivate();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(s_pInstance);
}

void CGlobalState::Deactivate() {
    if (!s_pInstance)
        return;
    if (s_pInstance->m_pReceiver)
        s_pInstance->m_pReceiver->eventDeactivate();
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(s_pInstance);
}

void CGlobalState::DeleteInstance() {
    delete s_pInstance;
    s_pInstance = nullptr;
}

bool CGlobalState::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop: break;
    default: return QObject::eventFilter(watched, event);
    }
    // Input from the window system reaches the window object first, which hands the same input on to
    // the widget under the pointer or in focus. Only the widget's copy says where the user clicked or
    // typed: taken from the window, a click on the preview would read as one elsewhere.
    if (!watched || !watched->isWidgetType())
        return false;
    if (!m_pReceiver)
        return false;
    if (!m_pReceiver->eventFilter(watched, event))
        return true;
    Deactivate();
    return false;
}
