#pragma once
// What lies below a folder, as one sorted line per entry (path, kind, size), for tests that check a step
// wrote, copied or removed nothing it should not. Links are listed as links and never followed.

#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

namespace uitest {

inline QStringList FolderListing(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const bool link = info.isSymLink();
        entries << QString("%1 %2 %3")
                       .arg(info.absoluteFilePath())
                       .arg(link            ? "link"
                            : info.isDir()  ? "dir"
                            : info.isFile() ? "file"
                                            : "other")
                       .arg(!link && info.isFile() ? info.size() : 0);
    }
    entries.sort();
    return entries;
}

} // namespace uitest
