#include "urlopener.h"

#include "hdrdialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace lumivo {

namespace {
UrlOpener& hook() {
    static UrlOpener opener;
    return opener;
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
    if (!missing && (hook() ? hook()(url) : QDesktopServices::openUrl(url)))
        return true;
    tellNotOpened(url, missing, parent);
    return false;
}

void setUrlOpener(UrlOpener opener) { hook() = std::move(opener); }

void openLinksThroughDesktop(QTextBrowser* browser) {
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser,
                     [browser](const QUrl& url) { openUrl(url, browser->window()); });
}

} // namespace lumivo
