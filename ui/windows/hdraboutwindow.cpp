#include "hdraboutwindow.h"

#include "buildform.h"
#include "gui.h"
#include "hdrmodalrun.h"
#include "hdrstylecodes.h"
#include "programtexts.h"
#include "urlopener.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Qt's own link blue is dark and all but vanishes on the dark themes. The link stays blue but takes the
// lightness of the theme's text, which reads by design, and moves further from the backgrounds from
// there until it reads on each of them; where no blue does, it takes the text colour itself.
QColor readableLinkColour(const QColor& text, const QList<QColor>& backgrounds) {
    double below = 0;
    for (const QColor& b : backgrounds)
        below += HDRStyleCodes::RelativeLuminance(b) / backgrounds.size();
    const double away = HDRStyleCodes::RelativeLuminance(text) > below ? 0.02 : -0.02;
    for (double lightness = text.lightnessF(); lightness >= 0 && lightness <= 1; lightness += away) {
        const QColor blue = QColor::fromHslF(210 / 360.0, 0.75, lightness);
        const double onBlue = HDRStyleCodes::RelativeLuminance(blue);
        if (std::all_of(backgrounds.begin(), backgrounds.end(), [&](const QColor& b) {
                return HDRStyleCodes::ContrastRatio(onBlue, HDRStyleCodes::RelativeLuminance(b)) >= 4.5;
            }))
            return blue;
    }
    return text;
}

QTextBrowser* addGroup(QWidget* window, QVBoxLayout* column, const QString& title, int height) {
    auto* group = new QGroupBox(title, window);
    group->setFixedWidth(lumivo::isLaterForm() ? 500 : 520);
    auto* layout = new QVBoxLayout(group);
    auto* browser = new _QTextBrowser(group);
    browser->setReadOnly(true);
    browser->setFixedHeight(height);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    lumivo::openLinksThroughDesktop(browser);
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
    m_strVersion = version;
    m_pVersionBrowser->setText(version);
    m_pCreditsBrowser = addGroup(this, column, tr("About Groupbox Credits"), 120);
    m_pCreditsBrowser->setText(tr("About credits Liste"));
    m_pLicenseBrowser = addGroup(this, column, tr("About Groupbox License"), 80);
    m_pLicenseBrowser->setText(tr("About License Liste"));

    auto* row = new QHBoxLayout;
    column->addLayout(row);
    m_pConfirmButton = new QPushButton(tr("OK"), this);
    _gui::SetFixedButtonSize(m_pConfirmButton, QSize(lumivo::isLaterForm() ? 76 : 106, 34));
    m_pConfirmButton->setToolTip(WrapToolTip(tr("About verlassen")));
    row->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
}

void HDRAboutWindow::SetDecisionHook(std::function<int(HDRAboutWindow*)> hook) {
    HDRModalRun<HDRAboutWindow>::hook() = std::move(hook);
}

int HDRAboutWindow::Run() { return HDRModalRun<HDRAboutWindow>::Run(this); }

void HDRAboutWindow::showEvent(QShowEvent* event) {
    // The theme may have changed since the window was made: the link takes the colours it has now. The
    // browser shows the group's colour through its transparent face, the gradient behind it otherwise.
    const QColor text(ReplaceStyleSheetCodes("#STYLE_TEXTCOLOR"));
    QList<QColor> backgrounds;
    for (const char* code : {"#STYLE_BOXCOLOR", "#STYLE_BACKGROUND+2", "#STYLE_BACKGROUND+3"})
        backgrounds << QColor(ReplaceStyleSheetCodes(code));
    const bool known = text.isValid() && std::all_of(backgrounds.begin(), backgrounds.end(),
                                                     [](const QColor& c) { return c.isValid(); });
    if (known) {
        m_pVersionBrowser->document()->setDefaultStyleSheet(
            "a { color: " + readableLinkColour(text, backgrounds).name() + "; }");
        m_pVersionBrowser->setText(m_strVersion);
    }
    QDialog::showEvent(event);
}

void HDRAboutWindow::done(int r) { QDialog::done(r); }

void HDRAboutWindow::confirmClicked() { close(); }
