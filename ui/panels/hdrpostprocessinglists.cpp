/*
 * Turns context menu choices and drag and drop in the panel's lists into signals, and leaves the
 * preset itself to the receivers. Each list notes the item under the mouse before it opens its
 * menu, and the chosen action arrives in contextClick, which recognises it by sender() and emits
 * the matching signal. The stack list also moves its own rows: it takes a snapshot, lets the rows
 * move, then works out OldIndexList and emits orderChanged. That list is static and rewritten by
 * each reorder, so a receiver has to read it while handling the signal.
 */
#include "hdrpostprocessinglists.h"

#include "drawntexts.h"
#include "hdrpostprocessingdockwidget.h"

#include <QPushButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>
#include <QSignalBlocker>

// ---------------------------------------------------------------------------------------------------------
// Catalogue lists

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget* parent) : QListWidget(parent) {
    m_pAddAct = new QAction(QIcon::fromTheme("KontextMenuTMadd"), tr("hinzufügen"), this);
    // contextClick is virtual, so in the derived list this same connection runs the override,
    // which therefore has to handle the add command too.
    connect(m_pAddAct, &QAction::triggered, this, &HDRTonemappingListWidget::contextClick);
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent* event) {
    // Over empty space itemAt gives null and no menu opens. The item is noted before exec because
    // the action is triggered while the menu is still running.
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pAddAct);
        menu.exec(event->globalPos());
    }
    QAbstractScrollArea::contextMenuEvent(event);
}

void HDRTonemappingListWidget::contextClick() {
    if (sender() == m_pAddAct)
        emit contextItemAdd(m_pContextItem);
}

HDRPostProcessListWidget::HDRPostProcessListWidget(QWidget* parent)
    : HDRTonemappingListWidget(parent), m_pDockWidget(parent) {
    // The entries must stand in the order of EFilter, since the action for filter i gets names[i].
    // QT_TR_NOOP only marks the strings for translation; tr() looks them up in the loop.
    static const char* const names[FILTERS] = {
        QT_TR_NOOP("m_pFilterAllAct"),      QT_TR_NOOP("m_pFilterEnhanceAct"), QT_TR_NOOP("m_pFilterGeometryAct"),
        QT_TR_NOOP("m_pFilterExposureAct"), QT_TR_NOOP("m_pFilterColorizeAct"), QT_TR_NOOP("m_pFilterSmoothAct"),
        QT_TR_NOOP("m_pFilterArtisticAct"), QT_TR_NOOP("m_pFilterPanoramaAct"), QT_TR_NOOP("m_pFilterNoneAct")};
    for (int i = 0; i < FILTERS; ++i) {
        m_pFilterActs[i] = new QAction(tr(names[i]), this);
        connect(m_pFilterActs[i], &QAction::triggered, this, &HDRPostProcessListWidget::contextClick);
    }
    m_pFilterActs[ALL]->setIcon(QIcon::fromTheme("FilterListAllActive"));
    m_pFilterActs[NONE]->setIcon(QIcon::fromTheme("FilterListAllInActive"));
}

void HDRPostProcessListWidget::contextMenuEvent(QContextMenuEvent* event) {
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    // Adding needs an item under the mouse, while the filter commands are offered over empty space
    // as well.
    if (m_pContextItem) {
        menu.addAction(m_pAddAct);
        menu.addSeparator();
    }
    menu.addAction(m_pFilterActs[ALL]);
    menu.addAction(m_pFilterActs[NONE]);
    menu.addSeparator();
    // The category commands show the state of the panel's buttons, read each time the menu opens.
    static const char* const icons[] = {"Enhance", "Geometry", "Luminance", "Color", "Smooth", "Artistic"};
    // The parent is kept as a plain QWidget. If it is not the panel, or the panel has no button
    // for a filter, the command shows the inactive icon.
    const auto* panel = qobject_cast<HDRPostProcessingDockWidget*>(m_pDockWidget);
    for (int i = ENHANCE; i <= ARTISTIC; ++i) {
        const QAbstractButton* button = panel ? panel->FilterButton(i) : nullptr;
        const bool checked = button && button->isChecked();
        // The table starts at ENHANCE, hence the offset. EXPOSURE is 3, so icons[2] gives
        // "Luminance" and, for a checked button, the icon FilterListLuminanceActive.
        m_pFilterActs[i]->setIcon(QIcon::fromTheme(QStringLiteral("FilterList%1%2")
                                                       .arg(QLatin1String(icons[i - ENHANCE]))
                                                       .arg(checked ? "Active" : "InActive")));
        menu.addAction(m_pFilterActs[i]);
    }
    menu.exec(event->globalPos());
    QAbstractScrollArea::contextMenuEvent(event);
}

void HDRPostProcessListWidget::contextClick() {
    QObject* from = sender();
    if (from == m_pAddAct)
        emit contextItemAdd(m_pContextItem);
    // Signals in the order of EFilter, so that m_pFilterActs[i] and entry i belong together. A new
    // filter needs its place in the enum, in the names table of the constructor and here.
    void (HDRPostProcessListWidget::*const filterSignals[FILTERS])() = {
        &HDRPostProcessListWidget::contextFilterAll,      &HDRPostProcessListWidget::contextFilterEnhance,
        &HDRPostProcessListWidget::contextFilterGeometry, &HDRPostProcessListWidget::contextFilterExposure,
        &HDRPostProcessListWidget::contextFilterColorize, &HDRPostProcessListWidget::contextFilterSmooth,
        &HDRPostProcessListWidget::contextFilterArtistic, &HDRPostProcessListWidget::contextFilterPanorama,
        &HDRPostProcessListWidget::contextFilterNone};
    for (int i = 0; i < FILTERS; ++i)
        if (from == m_pFilterActs[i]) {
            emit(this->*filterSignals[i])();
            return;
        }
}

// ---------------------------------------------------------------------------------------------------------
// Stack list

QVarLengthArray<quint32, 256> _QListWidget::OldIndexList;

_QListWidget::_QListWidget(QWidget* parent) : QListWidget(parent) {
    struct SAct {
        const char* icon;
        const char* text;
    };
    // The table is indexed by EAction, and contextClick finds the command again from the action's
    // index. A new command must take the same place in both.
    static const SAct acts[ACTIONS] = {
        {"KontextMenuInactive", QT_TR_NOOP("aktivieren")},
        {"KontextMenuActive", QT_TR_NOOP("deaktivieren")},
        {"StacklistAllActive", QT_TR_NOOP("m_pFilterAllActivateAct")},
        {"StacklistUptothis", QT_TR_NOOP("m_pFilterAllToggleAct")},
        {"StacklistOnlythis", QT_TR_NOOP("m_pFilterAllSingleAct")},
        {"StacklistAllInActive", QT_TR_NOOP("m_pFilterAllDeactivateAct")},
        {"KontextMenuDuplicate", QT_TR_NOOP("kopieren")},
        {"KontextMenuToDefault", QT_TR_NOOP("zurücksetzen")},
        {"KontextMenuTop", QT_TR_NOOP("zum Listenanfang")},
        {"KontextMenuBottom", QT_TR_NOOP("zum Listenende")},
        {"KontextMenuDelete", QT_TR_NOOP("entfernen")},
        {"KontextMenuDeleteAll", QT_TR_NOOP("alle entfernen")}};
    for (int i = 0; i < ACTIONS; ++i) {
        m_pActs[i] = new QAction(QIcon::fromTheme(QLatin1String(acts[i].icon)), tr(acts[i].text), this);
        connect(m_pActs[i], &QAction::triggered, this, &_QListWidget::contextClick);
    }
}

bool _QListWidget::ShowsWhole(const QListWidgetItem* item) const {
    // Nothing can be shortened for a missing item, an item of another list or an empty name, so
    // these count as whole.
    if (!item || item->listWidget() != this || item->text().isEmpty())
        return true;
    // The row drawn as the list draws it: the view decides the row's room and the style what its check
    // box and margins leave of it, and hands the name over shortened when it does not fit.
    CDrawnTexts drawn(viewport()->size());
    viewport()->render(&drawn, QPoint(), QRegion(visualItemRect(item)));
    // A shortened name ends in an ellipsis and so differs from the item's own text, which is then
    // not found among the drawn texts.
    return drawn.Texts().contains(item->text());
}

void _QListWidget::contextMenuEvent(QContextMenuEvent* event) {
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    if (m_pContextItem) {
        // Only the command that would change the row is offered: deactivate for a checked row,
        // activate for any other.
        const bool checked = m_pContextItem->data(Qt::CheckStateRole).toInt() == Qt::Checked;
        menu.addAction(m_pActs[checked ? DEACTIVATE : ACTIVATE]);
        menu.addSeparator();
    }
    // Checking or unchecking all rows needs no row under the mouse; the two commands around it do
    // and are added only with one.
    menu.addAction(m_pActs[ALL_ACTIVATE]);
    if (m_pContextItem) {
        menu.addAction(m_pActs[ALL_TOGGLE]);
        menu.addAction(m_pActs[ALL_SINGLE]);
    }
    menu.addAction(m_pActs[ALL_DEACTIVATE]);
    menu.addSeparator();
    if (m_pContextItem)
        menu.addAction(m_pActs[RESET]);
    menu.exec(event->globalPos());
    QAbstractScrollArea::contextMenuEvent(event);
}

void _QListWidget::contextClick() {
    QObject* from = sender();
    // A sender that is none of the actions leaves -1, which falls to the default case.
    int which = -1;
    for (int i = 0; i < ACTIONS && which < 0; ++i)
        if (from == m_pActs[i])
            which = i;
    // The row commands need the row they were opened over. It may have gone since (a new preset, all
    // rows removed), so the pointer is only compared, never followed, until it is found among the rows.
    bool hasItem = false;
    for (int r = 0; r < count() && !hasItem; ++r)
        hasItem = item(r) == m_pContextItem;
    // Cleared so that a row deleted since the menu opened is not handed on in the signals below.
    if (!hasItem)
        m_pContextItem = nullptr;
    switch (which) {
    case ACTIVATE:
    case DEACTIVATE:
        // Setting the check role makes the list emit itemChanged, so no signal of its own is
        // needed here.
        if (hasItem)
            m_pContextItem->setData(Qt::CheckStateRole, which == ACTIVATE ? Qt::Checked : Qt::Unchecked);
        break;
    case ALL_ACTIVATE: emit contextFilterAllActivate(); break;
    case ALL_TOGGLE: emit contextFilterAllToggle(); break;
    case ALL_SINGLE: emit contextFilterAllSingle(); break;
    case ALL_DEACTIVATE: emit contextFilterAllDeactivate(); break;
    // The item is null if the row has gone or there was none, so a receiver of this signal, or of
    // the remove signal, must be ready for null.
    case COPY: emit itemContextCopyClicked(m_pContextItem); break;
    case RESET:
        if (hasItem)
            emit itemContextResetClicked(m_pContextItem);
        break;
    case MOVE_TOP:
    case MOVE_BOTTOM:
        if (hasItem)
            moveContextItem(which == MOVE_TOP);
        break;
    case REMOVE: emit itemContextRemoveClicked(m_pContextItem); break;
    case REMOVE_ALL: emit itemContextRemoveAllClicked(); break;
    default: break;
    }
}

// Items keep their address while rows move, so the old order can be kept as a list of pointers.
QVector<QListWidgetItem*> _QListWidget::snapshot() const {
    QVector<QListWidgetItem*> items;
    for (int r = 0; r < count(); ++r)
        items.append(item(r));
    return items;
}

// Looks up each item's former row. If A, B, C became C, A, B, the list is {2, 0, 1}. An item that
// was not there before gets no entry, which leaves the list shorter than the rows, and
// operatorOrderChanged then refuses it. The list is complete before the signal goes out, and no
// signal is sent if each row still holds its item.
void _QListWidget::reorderBookkeeping(const QVector<QListWidgetItem*>& before) {
    bool changed = false;
    OldIndexList.clear();
    for (int r = 0; r < count(); ++r) {
        QListWidgetItem* now = item(r);
        if (r >= before.size() || before[r] != now)
            changed = true;
        const int j = before.indexOf(now);
        if (j >= 0)
            OldIndexList.append(quint32(j));
    }
    if (changed)
        emit orderChanged();
}

void _QListWidget::moveContextItem(bool toTop) {
    const QVector<QListWidgetItem*> before = snapshot();
    {
        // Taking and inserting would report changes of the current row while the list is one row
        // short. They are kept silent, and the move is reported once, after the block.
        const QSignalBlocker block(this);
        // takeItem gives the item up without deleting it, so the pointer stays valid for the
        // insertion.
        takeItem(row(m_pContextItem));
        // count() is read after the row was taken out: of 4 rows 3 are left, and inserting at 3
        // puts the item last.
        const int target = toTop ? 0 : count();
        insertItem(target, m_pContextItem);
        setCurrentRow(target);
    }
    reorderBookkeeping(before);
}

void _QListWidget::dropEvent(QDropEvent* event) {
    // Must be taken before the base class handles the drop, because that is what moves the rows.
    const QVector<QListWidgetItem*> before = snapshot();
    QListWidget::dropEvent(event);
    reorderBookkeeping(before);
}
