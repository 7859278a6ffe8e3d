#pragma once
// Input as the user gives it to the panels: a slider left at a value, a group box's title check box
// clicked, a link of a text clicked, a command chosen from the menu bar, the mouse wheel turned over a
// widget, a click through a window the window system makes the active one, a window closed from its title
// bar. What input brings about is waited for under one generous ceiling: a busy machine may run the
// thumbnails' and the progress windows' events between two inputs.

#include "hdrslider.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSpontaneKeyEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWheelEvent>
#include <QWindow>

#include <optional>

namespace uitest {

/// The ceiling of every wait for what input or work brings about (a focus, an active window, a finished
/// calculation): far beyond what a machine held to a tenth of a processor takes, so that it is reached only
/// when the state never comes. A wait ends as soon as the state holds.
inline constexpr int kSettleMs = 120000;

/// Waits, under the ceiling, until the condition holds; whether it holds at the end.
template <class Condition>
bool settles(Condition condition) {
    return QTest::qWaitFor(condition, kSettleMs);
}

/// Makes the widget's window the active one, as the window system does when the photographer clicks into
/// it or comes back to it, and waits until it is; whether it is. (A progress window that showed and closed
/// leaves no window active on the offscreen platform, where no window manager hands the activation back.)
inline bool activate(QWidget* widget) {
    QWidget* top = widget->window();
    if (!top->isActiveWindow())
        top->activateWindow();
    return settles([top] { return top->isActiveWindow(); });
}

/// Clicks a point of a widget as the window system hands the photographer's click to the widget's window:
/// the window is made the active one, then the press and release reach it, which finds the widget under
/// the pointer.
inline void clickThroughWindow(QWidget* widget, QPoint at) {
    QWidget* top = widget->window();
    activate(top);
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(top, at));
}

/// Sets a slider as the user leaves it: the value, then the release report.
inline void userSets(HDRSlider* slider, float fraction) {
    slider->SetValueF(fraction);
    emit slider->valueUpdated();
}

/// Clicks a checkable group box's title check box as the user does.
inline void clickCheck(QGroupBox* box) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
    option.features = QStyleOptionFrame::None;
    option.textAlignment = box->alignment();
    const QRect check =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, check.center());
}

/// Chooses a command of the window's menu bar with the mouse: its menu opened, then its entry clicked.
/// Where the platform binds no key to a standard command (Quit on the offscreen platform), this is the
/// photographer's road to it. With `throughWindows` each click reaches the window first (the main window's,
/// then the menu's), as the window system hands it over. False when no menu holds the command.
inline bool chooseFromMenu(QMainWindow* window, QAction* command, bool throughWindows = false) {
    QMenuBar* bar = window->menuBar();
    for (QAction* entry : bar->actions()) {
        QMenu* menu = entry->menu();
        if (!menu || !menu->actions().contains(command))
            continue;
        const QPoint title = bar->actionGeometry(entry).center();
        if (throughWindows)
            QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              bar->mapTo(window, title));
        else
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, title);
        if (!menu->isVisible() || (throughWindows && !menu->windowHandle()))
            return false;
        const QPoint item = menu->actionGeometry(command).center();
        if (throughWindows)
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, item);
        else
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, item);
        return true;
    }
    return false;
}

/// The addresses of the browser's links, in the order of its text.
inline QStringList linksOf(QTextBrowser* browser) {
    QStringList links;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                links << it.fragment().charFormat().anchorHref();
    return links;
}

/// Where the browser draws its link to href, in its viewport; empty when it has none.
inline std::optional<QPoint> linkPoint(QTextBrowser* browser, const QString& href) {
    QTextDocument* document = browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href)
                continue;
            QTextCursor cursor(document);
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            return browser->cursorRect(cursor).center();
        }
    return std::nullopt;
}

/// Clicks the browser's link to href where it is drawn, as a user would; false when there is none.
inline bool clickLink(QTextBrowser* browser, const QString& href) {
    const std::optional<QPoint> at = linkPoint(browser, href);
    if (at)
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, *at);
    return at.has_value();
}

/// Turns the mouse wheel by the given angle (120 a notch; less than 0 towards the user) with the pointer at
/// a point of the widget, as the window system hands it to the widget's window: the window finds the widget
/// under the pointer, and a wheel event that widget leaves goes on to its parents.
inline void turnWheel(QWidget* widget, QPoint at, int angle) {
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    if (!window)
        return;
    const QPointF local = widget->mapTo(top, at);
    QWheelEvent event(local, window->mapToGlobal(local), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(window, &event); // as sent, it would pass for the program's own
}

/// Closes a window as its title bar's close button does: the window system hands its window a close of its
/// own (QWindow::close would be the program's own close).
inline void closeFromTitleBar(QWidget* widget) {
    QWindow* window = widget->window()->windowHandle();
    if (!window)
        return;
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(window, &event);
}

} // namespace uitest
