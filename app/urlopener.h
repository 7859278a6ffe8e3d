#pragma once
// Hands web pages and documents to the desktop's URL handler. Tests put a hook of their own in its
// place, so that nothing outside the program opens while they run.

#include <functional>

class QUrl;

namespace lumivo {

using UrlOpener = std::function<bool(const QUrl&)>;

/// Opens the address with the installed hook, or with the desktop's URL handler when there is none.
bool openUrl(const QUrl& url);
/// Replaces the hook; an empty function brings the desktop's handler back.
void setUrlOpener(UrlOpener opener);

} // namespace lumivo
