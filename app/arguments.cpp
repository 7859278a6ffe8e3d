#include "startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

#include <unistd.h>

namespace lumivo {

namespace {

// A name Qt can carry as text comes back to the same bytes when it is encoded again.
bool readsAsText(const QByteArray& name) { return QFile::encodeName(QFile::decodeName(name)) == name; }

} // namespace

QList<QByteArray> StartArgumentBytes(const QList<QByteArray>& arguments, const QString& callerFolder) {
    QList<QByteArray> resolved;
    for (const QByteArray& argument : arguments) {
        if (readsAsText(argument))
            resolved << QFile::encodeName(StartArguments({QFile::decodeName(argument)}, callerFolder).first());
        else if (argument.startsWith('/'))
            resolved << argument;
        else
            resolved << QFile::encodeName(QDir::cleanPath(callerFolder)) + '/' + argument;
    }
    return resolved;
}

QString ArgumentPath(const QByteArray& name) {
    if (readsAsText(name))
        return QFile::decodeName(name);
    // Qt keeps file names as text, so a name whose bytes are no valid text cannot be opened by it. A link
    // whose own name is text stands in for the file; the messages show that name, which is what a file
    // manager shows for the original.
    static std::unique_ptr<QTemporaryDir> s_pLinks;
    static int s_iLinks = 0;
    const QString readable = QFile::decodeName(name);
    if (!s_pLinks)
        s_pLinks = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/lumivo-names-XXXXXX");
    if (!s_pLinks->isValid())
        return readable;
    const QString folder = s_pLinks->filePath(QString::number(++s_iLinks));
    const QString link = folder + "/" + QFileInfo(readable).fileName();
    if (!QDir().mkpath(folder) ||
        ::symlink(name.constData(), QFile::encodeName(link).constData()) != 0)
        return readable;
    return link;
}

QStringList ArgumentPaths(const QList<QByteArray>& names) {
    QStringList paths;
    for (const QByteArray& name : names)
        paths << ArgumentPath(name);
    return paths;
}

} // namespace lumivo
