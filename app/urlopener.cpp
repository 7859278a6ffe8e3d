/*
 * Sends each address to a replaceable hook, created empty on first use, or to the desktop while it
 * is empty.
 */
#include "urlopener.h"

#include <QDesktopServices>
#include <QUrl>

namespace lumivo {

namespace {
UrlOpener& hook() {
    static UrlOpener opener;
    return opener;
}
} // namespace

bool openUrl(const QUrl& url) { return hook() ? hook()(url) : QDesktopServices::openUrl(url); }

void setUrlOpener(UrlOpener opener) { hook() = std::move(opener); }

} // namespace lumivo
