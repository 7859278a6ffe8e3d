#include "urlopener.h"

#include "hdrdialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <optional>
#include <utility>

namespace lumivo {

namespace {
UrlOpener& hook() {
    static UrlOpener opener;
    return opener;
}

int& launcherPatience() {
    static int milliseconds = 2000;
    return milliseconds;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
/// Hands the address to the desktop's launcher "xdg-open" and reads its answer: Qt's own road starts it
/// and says only that it started, while the launcher ends with a status other than 0 when it found no
/// program for the file or the program failed. A launcher still running after a short wait has handed
/// the address on (a browser can keep it alive) and counts as opened; it is left running then. Empty
/// when there is no such launcher.
std::optional<bool> openWithLauncher(const QUrl& url) {
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (launcher.isEmpty())
        return std::nullopt;
    auto* process = new QProcess;
    process->setProgram(launcher);
    // the address as one argument of its own: no shell ever reads it
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : QString::fromLatin1(url.toEncoded())});
    process->setStandardInputFile(QProcess::nullDevice());
    // nothing reads the launcher's output once the wait is over: a full pipe would hold the program it
    // started
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop wait;
    QObject::connect(process, &QProcess::finished, &wait, &QEventLoop::quit);
    QObject::connect(process, &QProcess::errorOccurred, &wait, &QEventLoop::quit);
    QTimer::singleShot(launcherPatience(), &wait, &QEventLoop::quit);
    process->start();
    if (process->state() != QProcess::NotRunning)
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    if (process->state() != QProcess::NotRunning) {
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
    const bool opened = process->error() == QProcess::UnknownError &&
                        process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    delete process;
    return opened;
}
#endif

bool openOnDesktop(const QUrl& url) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (const std::optional<bool> opened = openWithLauncher(url))
        return *opened;
#endif
    return QDesktopServices::openUrl(url);
}

/// Says what did not open and where it is, as selectable plain text: a path or an address may hold
/// characters that rich text would swallow, and the user copies it from here.
void tellNotOpened(const QUrl& url, bool missing, QWidget* parent) {
    const bool file = url.isLocalFile();
    const QString where = file ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    const char* what = QT_TRANSLATE_NOOP("UrlOpener", "Die Datei wurde nicht gefunden:");
    if (!missing && file)
        what = QT_TRANSLATE_NOOP(
            "UrlOpener",
            "Kein Programm hat die Datei geöffnet. Sie können sie selbst öffnen, sie liegt hier:");
    else if (!missing)
        what = QT_TRANSLATE_NOOP("UrlOpener", "Kein Browser hat die Seite geöffnet. Sie können diese Adresse "
                                              "selbst im Browser aufrufen:");
    const auto text = [](const char* source) { return QCoreApplication::translate("UrlOpener", source); };
    HDRMessageBox box(parent, QMessageBox::Warning, text(QT_TRANSLATE_NOOP("UrlOpener", "Warnung")),
                      text(what) + "\n\n" + where, QString(), text(QT_TRANSLATE_NOOP("UrlOpener", "Ok")));
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}
} // namespace

bool openUrl(const QUrl& url, QWidget* parent) {
    // The desktop takes the name of a file that is not there without a word and opens nothing.
    const bool missing = url.isLocalFile() && !QFileInfo::exists(url.toLocalFile());
    if (!missing && (hook() ? hook()(url) : openOnDesktop(url)))
        return true;
    tellNotOpened(url, missing, parent);
    return false;
}

void setUrlOpener(UrlOpener opener) { hook() = std::move(opener); }

int setLauncherPatience(int milliseconds) { return std::exchange(launcherPatience(), milliseconds); }

void openLinksThroughDesktop(QTextBrowser* browser) {
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser,
                     [browser](const QUrl& url) { openUrl(url, browser->window()); });
}

} // namespace lumivo
