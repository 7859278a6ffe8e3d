#pragma once
// Hands web pages and documents to the desktop's URL handler (on Linux its launcher "xdg-open", whose
// answer is read). Tests put a hook of their own in its place, so that nothing outside the program opens
// while they run, and make it fail to see what the user is told then.

#include <functional>

class QTextBrowser;
class QUrl;
class QWidget;

namespace lumivo {

using UrlOpener = std::function<bool(const QUrl&)>;

/// Opens the address with the installed hook, or with the desktop's URL handler when there is none. When
/// nothing opened it (no handler took it, or the file is not there), a message over the parent gives the
/// address or the file's path, so the user can open it by hand; the result is false then.
bool openUrl(const QUrl& url, QWidget* parent);
/// Replaces the hook; an empty function brings the desktop's handler back.
void setUrlOpener(UrlOpener opener);
/// Sets how long the desktop's launcher is waited for before it counts as having opened the address (two
/// seconds unless set) and returns the time before; a test that must read every launcher's answer,
/// however slow the machine, waits longer.
int setLauncherPatience(int milliseconds);
/// Lets the links of a text browser reach the desktop through openUrl, with its message when they fail.
void openLinksThroughDesktop(QTextBrowser* browser);

} // namespace lumivo
