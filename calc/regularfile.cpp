#include "regularfile.h"

#include <QFileInfo>

namespace lumivo {

bool IsRegularFile(const QString& path, ELinks links) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (links == ELinks::Refuse && info.isSymLink())
        return false;
    return info.isFile(); // follows a link: a link to a pipe or a device is no regular file either
}

bool IsPlainFolder(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return !info.isSymLink() && info.isDir();
}

QString SettingsPath(const QString& path) {
    const QFileInfo info(path);
    // A link that leads nowhere is no file yet: writing the settings would make the file it names,
    // wherever that is.
    if (info.isSymLink() && !info.exists())
        return QString();
    return !info.exists() || info.isFile() ? path : QString();
}

} // namespace lumivo
