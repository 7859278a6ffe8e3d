#pragma once
// The interface language as the program's start sets it, and every text a window offers its reader:
// titles, labels, buttons, check boxes, group titles, combo and list entries, tab names, menu entries and
// the tool tips of all of them, read from the widgets themselves (hidden ones too: a dock or page the
// user opens later shows them).

#include "options.h"
#include "userfolder.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QList>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <QWidget>

namespace uitest {

/// As the program's start does: choose the locale (the system's, unless "language.ini" holds one), load
/// its catalogues and install them.
inline void startOptions(const char* system) {
    COptions::SetSystemLocaleName(system);
    COptions* options = COptions::getInstance();
    options->init();
    options->InstallTranslators();
}

/// The program started anew for a user who has not chosen a language ("language.ini" removed), on a system
/// that speaks `system`; whether the interface now speaks it.
inline bool startAnew(const char* system) {
    QFile::remove(lumivo::userFolder() + "language.ini");
    startOptions(system);
    return COptions::getInstance()->GetLocale() == QLatin1String(system);
}

/// One text on screen and what carries it.
struct SShownText {
    QString text;
    QString kind;             // "title", "text", "tool tip", "entry", "menu", ...
    QObject* owner = nullptr; // the widget or action
};

/// Every text of the widget and its children (their actions and menus included), what shows on hover too
/// (tool tips, status tips, "what's this").
inline QList<SShownText> shownTexts(QWidget* root) {
    QList<SShownText> texts;
    const auto add = [&texts](const QString& text, const char* kind, QObject* owner) {
        if (!text.trimmed().isEmpty())
            texts.append({text, kind, owner});
    };
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    QList<QAction*> actions = root->findChildren<QAction*>();
    for (QWidget* widget : widgets) {
        add(widget->windowTitle(), "title", widget);
        add(widget->toolTip(), "tool tip", widget);
        add(widget->statusTip(), "status tip", widget);
        add(widget->whatsThis(), "whats this", widget);
        for (QAction* action : widget->actions())
            if (!actions.contains(action))
                actions << action;
        if (auto* menu = qobject_cast<QMenu*>(widget))
            add(menu->title(), "menu", menu);
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button->text(), "text", button);
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(label->text(), "text", label);
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(group->title(), "group title", group);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i) {
                add(combo->itemText(i), "entry", combo);
                add(combo->itemData(i, Qt::ToolTipRole).toString(), "tool tip", combo);
            }
        if (auto* list = qobject_cast<QListWidget*>(widget))
            for (int i = 0; i < list->count(); ++i) {
                add(list->item(i)->text(), "entry", list);
                add(list->item(i)->toolTip(), "tool tip", list);
            }
        if (auto* tree = qobject_cast<QTreeWidget*>(widget))
            for (int c = 0; c < tree->columnCount(); ++c)
                add(tree->headerItem()->text(c), "column", tree);
        if (auto* header = qobject_cast<QHeaderView*>(widget))
            if (header->model())
                for (int s = 0; s < header->count(); ++s)
                    add(header->model()->headerData(s, header->orientation()).toString(), "column", header);
        if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs->tabText(i), "tab", tabs);
                add(tabs->tabToolTip(i), "tool tip", tabs);
            }
    }
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        add(action->text(), "menu entry", action);
        if (action->toolTip() != action->text() && action->toolTip() != QString(action->text()).remove('&'))
            add(action->toolTip(), "tool tip", action);
        add(action->statusTip(), "status tip", action);
        add(action->whatsThis(), "whats this", action);
    }
    return texts;
}

/// The texts alone.
inline QStringList readableTexts(QWidget* root) {
    QStringList texts;
    for (const SShownText& shown : shownTexts(root))
        texts << shown.text;
    return texts;
}

/// Scrolls every scroll area around the widget until the point shows, as the reader scrolls to it;
/// whether the point can be seen now.
inline bool scrollIntoView(QWidget* widget, const QPoint& at) {
    for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(p);
        if (area && area->widget() && area->widget()->isAncestorOf(widget)) {
            const QPoint inArea = widget->mapTo(area->widget(), at);
            area->ensureVisible(inArea.x(), inArea.y(), 8, 8);
        }
    }
    QCoreApplication::processEvents();
    return widget->isVisible() && widget->visibleRegion().contains(at);
}

/// The tool tip the reader sees when the mouse comes to rest at a point of a widget: the mouse moves
/// there (an item view notes the row it enters), then the widget under the pointer gets the tool-tip
/// event that resting sends, which goes up its parents until one shows a tip. Empty when none does.
inline QString hoverText(QWidget* widget, const QPoint& at) {
    QTest::mouseMove(widget, at);
    QWidget* window = widget->window();
    QWidget* under = window->childAt(widget->mapTo(window, at));
    if (!under)
        under = window;
    const QPoint global = widget->mapToGlobal(at);
    QHelpEvent rest(QEvent::ToolTip, under->mapFromGlobal(global), global);
    QApplication::sendEvent(under, &rest);
    return rest.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace uitest
