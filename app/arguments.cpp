#include "startup.h"

#include "programfolder.h"

#include <QDir>
#include <QFile>

namespace lumivo {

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

// Qt keeps file names as text, so a name whose bytes are no valid text cannot be opened by it: a link
// stands in for the file.
QString ArgumentPath(const QByteArray& name) { return openablePath(name); }

QStringList ArgumentPaths(const QList<QByteArray>& names) {
    QStringList paths;
    for (const QByteArray& name : names)
        paths << ArgumentPath(name);
    return paths;
}

} // namespace lumivo
