#include "programfolder.h"

#include "buildform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>
#include <memory>
#include <mutex>

#include <unistd.h>

namespace lumivo {

namespace {

/// The executable's folder as the system names it: Qt's own answer holds a replacement character in
/// place of every byte that is no valid text, and leads nowhere then.
QByteArray executableFolderBytes() {
    QByteArray exe;
#ifdef Q_OS_LINUX
    char target[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", target, sizeof target);
    if (length > 0 && length < ssize_t(sizeof target))
        exe = QByteArray(target, int(length));
#endif
    if (!exe.startsWith('/'))
        exe = QFile::encodeName(QCoreApplication::applicationFilePath());
    return exe.left(exe.lastIndexOf('/'));
}

} // namespace

bool readsAsText(const QByteArray& name) { return QFile::encodeName(QFile::decodeName(name)) == name; }

QString openablePath(const QByteArray& name) {
    if (readsAsText(name))
        return QFile::decodeName(name);
    // The messages show the link's name, which is what a file manager shows for the original.
    static std::mutex s_Lock;
    static std::unique_ptr<QTemporaryDir> s_pLinks;
    static int s_iLinks = 0;
    const std::lock_guard<std::mutex> lock(s_Lock);
    const QString readable = QFile::decodeName(name);
    if (!s_pLinks)
        s_pLinks = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/lumivo-names-XXXXXX");
    if (!s_pLinks->isValid())
        return readable;
    const QString folder = s_pLinks->filePath(QString::number(++s_iLinks));
    const QString link = folder + "/" + QFileInfo(readable).fileName();
    if (!QDir().mkpath(folder) || ::symlink(name.constData(), QFile::encodeName(link).constData()) != 0)
        return readable;
    return link;
}

QString programFolder() {
    static const QString s_Folder = openablePath(executableFolderBytes());
    return s_Folder;
}

QString installationFolder() {
    if (isLaterForm())
        return programFolder();
    // a link of its own: the folder above a link to the executable's folder is the links' folder
    static const QString s_Folder = [] {
        const QByteArray folder = executableFolderBytes();
        return openablePath(folder.left(folder.lastIndexOf('/')));
    }();
    return s_Folder;
}

} // namespace lumivo
