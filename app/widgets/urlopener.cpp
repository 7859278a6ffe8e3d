#include "urlopener.h"

#include "hdrdialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>

#include <utility>

namespace lumivo {

namespace {
UrlOpener& hook() {
    static UrlOpener opener;
    return opener;
}

/// The addresses whose launcher runs.
QSet<QString>& running() {
    static QSet<QString> addresses;
    return addresses;
}

/// Whom a message is told over once the answer comes: the widget that asked, or, when it is gone by then
/// (a window closed meanwhile), the nearest of the windows it stood in.
class CTeller {
  public:
    CTeller(const QUrl& url, QWidget* parent, const QString& shownPath) : m_Url(url), m_ShownPath(shownPath) {
        for (QWidget* widget = parent; widget; widget = widget->parentWidget())
            m_Parents << widget;
    }
    /// Says what did not open and where it is, as selectable plain text: a path or an address may hold
    /// characters that rich text would swallow, and the user copies it from here. The box does not wait
    /// for its answer.
    void tell(bool missing) const;

  private:
    QWidget* parent() const {
        for (const QPointer<QWidget>& widget : m_Parents)
            if (widget)
                return widget;
        return nullptr;
    }

    QUrl m_Url;
    QString m_ShownPath;
    QList<QPointer<QWidget>> m_Parents;
};

void CTeller::tell(bool missing) const {
    const bool file = m_Url.isLocalFile();
    const QString where =
        !file ? m_Url.toString() : QDir::toNativeSeparators(m_ShownPath.isEmpty() ? m_Url.toLocalFile() : m_ShownPath);
    const char* what = QT_TRANSLATE_NOOP("UrlOpener", "Die Datei wurde nicht gefunden:");
    if (!missing && file)
        what = QT_TRANSLATE_NOOP(
            "UrlOpener",
            "Kein Programm hat die Datei geöffnet. Sie können sie selbst öffnen, sie liegt hier:");
    else if (!missing)
        what = QT_TRANSLATE_NOOP("UrlOpener", "Kein Browser hat die Seite geöffnet. Sie können diese Adresse "
                                              "selbst im Browser aufrufen:");
    const auto text = [](const char* source) { return QCoreApplication::translate("UrlOpener", source); };
    auto* box = new HDRMessageBox(parent(), QMessageBox::Warning, text(QT_TRANSLATE_NOOP("UrlOpener", "Warnung")),
                                  text(what) + "\n\n" + where, QString(),
                                  text(QT_TRANSLATE_NOOP("UrlOpener", "Ok")));
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->ShowWithoutWaiting();
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
/// Hands the address to the desktop's launcher "xdg-open" and reads its answer when it ends: Qt's own
/// road starts it and says only that it started, while the launcher ends with a status other than 0
/// when it found no program for the file or the program failed. Until then nothing is said; a launcher
/// the program outlives keeps running (the browser may be it). False when there is no such launcher.
bool openWithLauncher(const QUrl& url, const CTeller& teller) {
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (launcher.isEmpty())
        return false;
    const QString address = url.toString(QUrl::FullyEncoded);
    if (running().contains(address))
        return true;
    auto* process = new QProcess;
    process->setProgram(launcher);
    // the address as one argument of its own: no shell ever reads it
    process->setArguments({url.isLocalFile() ? url.toLocalFile() : QString::fromLatin1(url.toEncoded())});
    process->setStandardInputFile(QProcess::nullDevice());
    // nothing reads the launcher's output: a full pipe would hold the program it started
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    const auto ended = [process, address, teller](bool opened) {
        running().remove(address);
        process->disconnect();
        process->deleteLater();
        if (!opened)
            teller.tell(false);
    };
    QObject::connect(process, &QProcess::finished, process, [process, ended](int code, QProcess::ExitStatus status) {
        ended(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [ended](QProcess::ProcessError error) {
        // any other error ends in the finished signal
        if (error == QProcess::FailedToStart)
            ended(false);
    });
    running().insert(address);
    process->start();
    return true;
}
#endif
} // namespace

void openUrl(const QUrl& url, QWidget* parent, const QString& shownPath) {
    const CTeller teller(url, parent, shownPath);
    // The desktop takes the name of a file that is not there without a word and opens nothing.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        teller.tell(true);
        return;
    }
    if (hook()) {
        if (!hook()(url))
            teller.tell(false);
        return;
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (openWithLauncher(url, teller))
        return;
#endif
    if (!QDesktopServices::openUrl(url))
        teller.tell(false);
}

void setUrlOpener(UrlOpener opener) { hook() = std::move(opener); }

int launchersRunning() { return int(running().size()); }

void openLinksThroughDesktop(QTextBrowser* browser) {
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser,
                     [browser](const QUrl& url) { openUrl(url, browser->window()); });
}

} // namespace lumivo
