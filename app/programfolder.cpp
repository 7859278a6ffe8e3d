#include "programfolder.h"

#include "buildform.h"
#include "userfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <climits>
#include <memory>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

namespace lumivo {

namespace {

/// The executable as the system names it: Qt's own answer holds a replacement character in place of
/// every byte that is no valid text, and leads nowhere then (Qt then gives no name at all).
QByteArray executableBytes() {
    QByteArray exe;
#ifdef Q_OS_LINUX
    char target[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", target, sizeof target);
    if (length > 0 && length < ssize_t(sizeof target))
        exe = QByteArray(target, int(length));
#endif
    if (!exe.startsWith('/'))
        exe = QFile::encodeName(QCoreApplication::applicationFilePath());
    return exe;
}

/// The executable's folder as the system names it.
QByteArray executableFolderBytes() {
    const QByteArray exe = executableBytes();
    return exe.left(exe.lastIndexOf('/'));
}

/// What the symbolic link points at; empty for anything else.
QByteArray linkTarget(const QByteArray& link) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    return length > 0 && length < ssize_t(sizeof target) ? QByteArray(target, int(length)) : QByteArray();
}

/// The links made for names that are no valid text, with the names they stand for.
struct SLinks {
    std::mutex lock;
    std::unique_ptr<QTemporaryDir> folder;
    int made = 0;
    QList<std::pair<QString, QByteArray>> names;
};

SLinks& links() {
    static SLinks s_Links;
    return s_Links;
}

/// The length in bytes of the character of valid text that starts at the byte, 0 when none does: a
/// character takes one to four bytes, and a sequence is text when it reads back as the same bytes.
qsizetype characterLength(const QByteArray& name, qsizetype at) {
    for (qsizetype length = 1; length <= 4 && at + length <= name.size(); ++length) {
        const QByteArray bytes = name.mid(at, length);
        const QString character = QString::fromUtf8(bytes);
        if (character.toUtf8() == bytes && character.size() == (character.at(0).isHighSurrogate() ? 2 : 1))
            return length;
    }
    return 0;
}

/// The name with its valid text as it is and every other byte as \xHH.
QString escapedName(const QByteArray& name) {
    QString shown;
    for (qsizetype at = 0; at < name.size();) {
        if (const qsizetype length = characterLength(name, at)) {
            shown += QString::fromUtf8(name.mid(at, length));
            at += length;
        } else {
            shown += "\\x" + QString("%1").arg(uchar(name.at(at)), 2, 16, QChar('0')).toUpper();
            ++at;
        }
    }
    return shown;
}

} // namespace

bool readsAsText(const QByteArray& name) { return QFile::encodeName(QFile::decodeName(name)) == name; }

QString openablePath(const QByteArray& name) {
    if (readsAsText(name))
        return QFile::decodeName(name);
    SLinks& made = links();
    const std::lock_guard<std::mutex> lock(made.lock);
    const QString readable = QFile::decodeName(name);
    if (!made.folder)
        made.folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/lumivo-names-XXXXXX");
    if (!made.folder->isValid())
        return readable;
    const QString folder = made.folder->filePath(QString::number(++made.made));
    const QString link = folder + "/" + QFileInfo(readable).fileName();
    if (!QDir().mkpath(folder) || !linkTo(name, link))
        return readable;
    made.names.append({link, name});
    return link;
}

QString shownPath(const QString& path) {
    SLinks& made = links();
    const std::lock_guard<std::mutex> lock(made.lock);
    for (const auto& [link, name] : made.names)
        if (path == link || path.startsWith(link + "/"))
            return escapedName(name) + path.mid(link.size());
    return path;
}

bool linkTo(const QByteArray& target, const QString& link) {
    const QByteArray path = QFile::encodeName(link);
    struct stat info = {};
    if (::lstat(path.constData(), &info) == 0) {
        if (!S_ISLNK(info.st_mode))
            return false;
        if (linkTarget(path) == target)
            return true;
        ::unlink(path.constData());
    }
    // another start of the program may have made the same link meanwhile
    return ::symlink(target.constData(), path.constData()) == 0 ||
           (errno == EEXIST && linkTarget(path) == target);
}

QString programFolder() {
    static const QString s_Folder = openablePath(executableFolderBytes());
    return s_Folder;
}

QString programFileName() {
    const QByteArray exe = executableBytes();
    return QFile::decodeName(exe.mid(exe.lastIndexOf('/') + 1));
}

QString recordedProgramFolder() {
    const QByteArray folder = executableFolderBytes();
    if (readsAsText(folder))
        return QCoreApplication::applicationDirPath();
    const QString link = programFolderLink();
    return linkTo(folder, link) ? link : QFile::decodeName(folder);
}

QString programFolderLink() { return userFolder() + programFileName() + "-folder"; }

bool leadsToProgramFolder(const QString& path) {
    struct stat given = {}, program = {};
    return ::stat(QFile::encodeName(path).constData(), &given) == 0 &&
           ::stat(executableFolderBytes().constData(), &program) == 0 && given.st_dev == program.st_dev &&
           given.st_ino == program.st_ino;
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
