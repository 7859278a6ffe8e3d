#include "hdraboutwindow.h"

#include "buildform.h"
#include "hdrmodalrun.h"
#include "programtexts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
QTextBrowser* addGroup(QWidget* window, QVBoxLayout* column, const QString& title, int height) {
    auto* group = new QGroupBox(title, window);
    group->setFixedWidth(lumivo::isLaterForm() ? 500 : 520);
    auto* layout = new QVBoxLayout(group);
    auto* browser = new _QTextBrowser(group);
    browser->setReadOnly(true);
    browser->setFixedHeight(height);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    browser->setOpenExternalLinks(true);
    layout->addWidget(browser);
    column->addWidget(group);
    return browser;
}
} // namespace

HDRAboutWindow::HDRAboutWindow(QWidget* parent, const QString& homePage) : HDRInfoDialog(parent) {
    setWindowIcon(QIcon::fromTheme("About"));
    setWindowTitle(tr("Über HDR Lumivo"));
    auto* column = new QVBoxLayout;
    m_pMainRow->addLayout(column);
    m_pMainRow->setAlignment(column, Qt::AlignHCenter | Qt::AlignTop);

    m_pVersionBrowser = addGroup(this, column, tr("About Groupbox Version"), 80);
    QString version = "<H4>" + lumivo::programVersionLine() + " - " + tr("About copyright text & links");
    version.replace("CODE_HOMEPAGEURL", homePage);
    m_pVersionBrowser->setText(version);
    m_pCreditsBrowser = addGroup(this, column, tr("About Groupbox Credits"), 120);
    m_pCreditsBrowser->setText(tr("About credits Liste"));
    m_pLicenseBrowser = addGroup(this, column, tr("About Groupbox License"), 80);
    m_pLicenseBrowser->setText(tr("About License Liste"));

    auto* row = new QHBoxLayout;
    column->addLayout(row);
    m_pConfirmButton = new QPushButton(tr("OK"), this);
    m_pConfirmButton->setFixedSize(lumivo::isLaterForm() ? 76 : 106, 34);
    m_pConfirmButton->setToolTip(WrapToolTip(tr("About verlassen")));
    row->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
}

void HDRAboutWindow::SetDecisionHook(std::function<int(HDRAboutWindow*)> hook) {
    HDRModalRun<HDRAboutWindow>::hook() = std::move(hook);
}

int HDRAboutWindow::Run() { return HDRModalRun<HDRAboutWindow>::Run(this); }

void HDRAboutWindow::showEvent(QShowEvent* event) { QDialog::showEvent(event); }

void HDRAboutWindow::done(int r) { QDialog::done(r); }

void HDRAboutWindow::confirmClicked() { close(); }
