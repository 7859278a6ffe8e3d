// The start page shown before a document: the catalogue's page drawn in the theme's colours, the three
// ways to begin as buttons, and the projects opened or saved last.
#include "hdrdocks.h"
#include "hdrmainwindow.h"

#include "buildform.h"
#include "projectfile.h"
#include "urlopener.h"
#include "userfolder.h"
#include "regularfile.h"
#include "filetext.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QSettings>
#include <QTextBoundaryFinder>
#include <QUrl>

namespace {
const char* const pcRECENT_FILE = "recentprojects.ini";
const char* const pcRECENT_KEY = "projects";
constexpr int iRECENT_COUNT = 6;
// the room, in pixels, of a recent project's name and of its folder on the start page
constexpr int iRECENT_TEXT_WIDTH = 320;
const char* const pcSTART_SCHEME = "lumivo";
// The ways to begin a document, by the object names of their actions.
const char* const pcSTART_ACTIONS[] = {"loadExposureLatitudeAct", "loadImageAct", "openProjectAct"};

QString buttonText(const QAction* action) {
    QString text = action->text();
    text.remove('&');
    if (text.endsWith("..."))
        text.chop(3);
    return text.trimmed().toHtmlEscaped();
}

QString breakableAnywhere(const QString& text) {
    QString breakable;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype from = 0, to = characters.toNextBoundary(); to > from;
         from = to, to = characters.toNextBoundary())
        breakable += text.mid(from, to - from) + QChar(0x200B);
    return breakable;
}
} // namespace

QString HDRMainWindow::startPageText() {
    QString start = tr("HDR Lumivo Start");
    start.replace("startup.png", "startupzizizodora.png", Qt::CaseInsensitive);
    if (!lumivo::isLaterForm())
        start.replace("<img src=\"images\\", "<img src=\"../images/", Qt::CaseInsensitive);
    start.replace("CODE_HOMEPAGEURL", m_strHomepageAddress, Qt::CaseInsensitive);

    // A light page would glare out of the dark window: the page takes the theme's colours.
    QString page = ReplaceStyleSheetCodes(
        "<body bgcolor=\"#STYLE_BACKGROUND\" text=\"#STYLE_TEXTCOLOR\" link=\"#STYLE_MAINCOLOR+3\">");
    page += start;

    page += "<table align=\"center\" cellspacing=\"10\" cellpadding=\"0\"><tr>";
    for (const char* name : pcSTART_ACTIONS) {
        const QAction* action = findChild<QAction*>(name);
        if (!action)
            continue;
        page += ReplaceStyleSheetCodes(
                    "<td bgcolor=\"#STYLE_BOXCOLOR+1\" style=\"padding: 10px 18px; border: 1px solid "
                    "#STYLE_BORDERCOLOR;\"><a href=\"%1:%2\" style=\"color: #STYLE_TEXTCOLOR+1; "
                    "text-decoration: none;\"><b>%3</b></a></td>")
                    .arg(pcSTART_SCHEME, name, buttonText(action));
    }
    page += "</tr></table>";

    const QStringList recent = recentProjects();
    if (!recent.isEmpty()) {
        page += "<p align=\"center\"><b>" + tr("Zuletzt verwendete Projekte").toHtmlEscaped() + "</b></p>";
        page += "<table align=\"center\" cellspacing=\"2\">";
        // A name near the longest the file system takes is one word the page cannot break: it would
        // stretch the page far past the window and squeeze the folder beside it into a column of letters.
        // Name and folder are shortened in their middle, between whole characters, to a room of their
        // own, and the link names the whole path on hover; as a tool tip breaks its lines between words
        // only, a zero-width space after each of the path's characters lets it break anywhere, unseen,
        // rather than run past the screen.
        m_pInfoDockWidgetStart->ensurePolished();
        const QFontMetrics metrics(m_pInfoDockWidgetStart->font());
        const auto fitted = [&metrics](const QString& text) {
            return metrics.elidedText(text, Qt::ElideMiddle, iRECENT_TEXT_WIDTH).toHtmlEscaped();
        };
        for (const QString& path : recent) {
            const QFileInfo info(path);
            page +=
                ReplaceStyleSheetCodes(
                    "<tr><td><a href=\"%1\" title=\"%2\" style=\"color: #STYLE_TEXTCOLOR+1;\">%3</a></td>"
                    "<td style=\"color: #STYLE_TEXTCOLOR-2; padding-left: 12px;\">%4</td></tr>")
                    .arg(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded),
                         breakableAnywhere(QDir::toNativeSeparators(info.absoluteFilePath())).toHtmlEscaped(),
                         fitted(info.completeBaseName()),
                         fitted(QDir::toNativeSeparators(info.absolutePath())));
        }
        page += "</table>";
    }
    return page;
}

void HDRMainWindow::showStartPage() {
    m_strStartPageText = startPageText();
    m_pInfoDockWidget->UpdateText(m_strStartPageText);
    m_pInfoDockWidgetStart->UpdateText(m_strStartPageText);
}

void HDRMainWindow::openInstallationStartPage() {
    const QString link = InstallationFolder() + "/settings/link_hdr.ini";
    if (!lumivo::IsRegularFile(link))
        return;
    const QString page = lumivo::SettingsText(QSettings(link, QSettings::IniFormat), "openbrowserpage",
                                              lumivo::ETextKind::Path);
    if (page.isEmpty())
        return;
    QSettings counter(lumivo::SettingsPath(lumivo::userFolder() + "oem.ini"), QSettings::IniFormat);
    const unsigned loaded = counter.value("loaded", 0u).toUInt() + 1;
    counter.setValue("loaded", loaded);
    counter.sync();
    if (loaded <= 2)
        lumivo::openUrl(QUrl(page), this);
}

void HDRMainWindow::rememberRecentProject(const QString& path) {
    // the recovery points are projects of the program's own, gone at the next start
    if (path.isEmpty() || projectfile::IsRecoveryPointPath(path))
        return;
    QSettings settings(lumivo::SettingsPath(lumivo::userFolder() + pcRECENT_FILE), QSettings::IniFormat);
    QStringList list = lumivo::SettingsTexts(settings, pcRECENT_KEY, lumivo::ETextKind::Path, iRECENT_COUNT);
    const QString absolute = QFileInfo(path).absoluteFilePath();
    list.removeAll(absolute);
    list.prepend(absolute);
    while (list.size() > iRECENT_COUNT)
        list.removeLast();
    settings.setValue(pcRECENT_KEY, list);
}

QStringList HDRMainWindow::recentProjects() {
    const QSettings settings(lumivo::SettingsPath(lumivo::userFolder() + pcRECENT_FILE),
                             QSettings::IniFormat);
    QStringList list;
    for (const QString& path :
         lumivo::SettingsTexts(settings, pcRECENT_KEY, lumivo::ETextKind::Path, iRECENT_COUNT))
        if (QFileInfo(path).isFile())
            list << path;
    return list;
}

void HDRMainWindow::startPageLinkClicked(const QUrl& url) {
    if (url.scheme() == pcSTART_SCHEME) {
        const QString name = url.path();
        for (const char* allowed : pcSTART_ACTIONS)
            if (name == allowed)
                if (QAction* action = findChild<QAction*>(allowed); action && action->isEnabled())
                    action->trigger();
        return;
    }
    if (url.isLocalFile() && url.toLocalFile().endsWith(".hdrLumivo", Qt::CaseInsensitive)) {
        openProject(url.toLocalFile());
        return;
    }
    lumivo::openUrl(url, this);
}
