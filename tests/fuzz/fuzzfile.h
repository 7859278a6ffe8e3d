#pragma once
// What the harnesses share: the readers open files by path, so the fuzzer's bytes become a file of a
// folder of this process's own, written anew for every input.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>

#include <unistd.h>

namespace fuzzfile {

// In memory where the system has a folder there (a file a run is written a thousand times a second),
// removed when the harness ends.
class Folder {
  public:
    Folder() {
        const QString base =
            QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        m_path = base + QStringLiteral("/lumivo-fuzz-%1").arg(qint64(::getpid()));
        QDir().mkpath(m_path);
    }
    ~Folder() { QDir(m_path).removeRecursively(); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const QString& path() const { return m_path; }

  private:
    QString m_path;
};

inline QString folder() {
    static const Folder made;
    return made.path();
}

inline QString write(const QString& name, const char* data, size_t size) {
    const QString path = folder() + QLatin1Char('/') + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(data, qint64(size));
    return path;
}

inline QString write(const QString& name, const uint8_t* data, size_t size) {
    return write(name, reinterpret_cast<const char*>(data), size);
}

} // namespace fuzzfile
