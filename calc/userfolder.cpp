/*
 * Makes the per-user folder on demand.
 */
#include "userfolder.h"

#include <QDir>

namespace lumivo {
QString userFolder() {
    const QString path = QDir::homePath() + "/HDR Lumivo Vantrel/";
    // Also succeeds when the folder already exists.
    QDir().mkpath(path);
    return path;
}
} // namespace lumivo
