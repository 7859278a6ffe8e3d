#pragma once
// The shared folder of files that took the program down, as its README lists them: most are damaged and must
// be told as such, the few its table marks as a sound picture must open as pictures.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace testimg {

/// The crasher files of the folder (its README left out), by name.
inline QStringList crasherFiles(const QDir& folder) {
    return folder.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)
        .filter(QRegularExpression("^(?!README)"));
}

/// The names the folder's README marks as sound pictures ("a sound picture" in their row of a table).
inline QStringList soundCrashers(const QDir& folder) {
    QFile readme(folder.filePath("README.md"));
    QStringList sound;
    if (!readme.open(QIODevice::ReadOnly))
        return sound;
    const QRegularExpression row("^\\|\\s*([^|\\s]+)\\s*\\|([^|]*)\\|");
    for (const QByteArray& line : readme.readAll().split('\n')) {
        const QRegularExpressionMatch m = row.match(QString::fromUtf8(line));
        if (m.hasMatch() && m.captured(2).contains("a sound picture"))
            sound << m.captured(1);
    }
    return sound;
}

} // namespace testimg
