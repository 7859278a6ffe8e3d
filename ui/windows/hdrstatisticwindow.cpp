/*
 * Shows the counters of an HDRStatistic as a read-only page in a fixed-size dialog. The
 * constructor only builds the layout; the text is fetched when the window is shown, so reopening
 * it picks up counters raised meanwhile. The store is held as a plain pointer that is not deleted
 * here, so it has to outlive the window.
 */
#include "hdrstatisticwindow.h"

#include "buildform.h"
#include "gui.h"
#include "hdrmodalrun.h"
#include "hdrstatistic.h"
#include "urlopener.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRStatisticWindow::HDRStatisticWindow(QWidget* parent, HDRStatistic* statistic)
    : HDRInfoDialog(parent), m_pStatistic(statistic) {
    setWindowIcon(QIcon::fromTheme("ProgrammSmybol", QIcon()));
    setWindowTitle(tr("Statistic Window Title"));
    auto* column = new QVBoxLayout;
    m_pMainRow->addLayout(column);
    m_pMainRow->setAlignment(column, Qt::AlignHCenter | Qt::AlignTop);
    m_pBrowser = new _QTextBrowser(this);
    m_pBrowser->setReadOnly(true);
    m_pBrowser->setFixedSize(600, 600);
    m_pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    lumivo::openLinksThroughDesktop(m_pBrowser);
    column->addWidget(m_pBrowser);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    m_pExitButton = new QPushButton(tr("Statistic Exit"), this);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    _gui::SetFixedButtonSize(m_pExitButton, QSize(lumivo::isLaterForm() ? 76 : 106, 34));
    m_pExitButton->setToolTip(WrapToolTip(tr("tooltip StatistikWindow verlassen")));
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
}

// The hook is static and so shared by all windows of this class; setting one replaces the one
// before.
void HDRStatisticWindow::SetDecisionHook(std::function<int(HDRStatisticWindow*)> hook) {
    HDRModalRun<HDRStatisticWindow>::hook() = std::move(hook);
}

int HDRStatisticWindow::Run() { return HDRModalRun<HDRStatisticWindow>::Run(this); }

void HDRStatisticWindow::showEvent(QShowEvent* event) {
    // Without a store the page is blank.
    m_pBrowser->setHtml(m_pStatistic ? m_pStatistic->CreateText() : QString());
    QDialog::showEvent(event);
}

void HDRStatisticWindow::done(int r) { QDialog::done(r); }

// For a visible dialog, QDialog turns close() into a rejection, which ends in done().
void HDRStatisticWindow::exitClicked() { close(); }
