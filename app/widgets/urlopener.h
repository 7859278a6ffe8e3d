#pragma once
// Hands web pages and documents to the desktop's URL handler (on Linux its launcher "xdg-open", whose
// answer is read once it ends). Tests put a hook of their own in its place, so that nothing outside the
// program opens while they run, and make it fail to see what the user is told then.

#include <QString>

#include <functional>

class QTextBrowser;
class QUrl;
class QWidget;

namespace lumivo {

using UrlOpener = std::function<bool(const QUrl&)>;

/// Opens the address with the installed hook, or with the desktop's URL handler when there is none, and
/// returns at once: the window never waits on the desktop. When nothing opened it (no handler took it,
/// or the file is not there), a message over the parent's window gives the address or the file's path, so
/// the user can open it by hand; for the desktop's launcher that is once it has ended, and never while it
/// runs (a browser it started can keep it running). `shownPath` names a local file in that message when
/// its path as the user finds it differs from the one opened. An address whose launcher still runs is
/// not handed over a second time.
void openUrl(const QUrl& url, QWidget* parent, const QString& shownPath = QString());
/// Replaces the hook; an empty function brings the desktop's handler back.
void setUrlOpener(UrlOpener opener);
/// How many of the desktop's launchers started here have not ended yet.
int launchersRunning();
/// Lets the links of a text browser reach the desktop through openUrl, with its message when they fail.
void openLinksThroughDesktop(QTextBrowser* browser);

} // namespace lumivo
