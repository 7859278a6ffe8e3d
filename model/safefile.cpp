// The writing layer under everything that replaces a user's file: plain system calls, so that every
// failure (a full disk shows up at any write, at the flush or only at the close) is seen and kept.
#include "safefile.h"

#include "namelimit.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace safefile {

namespace {

std::atomic<qint64> s_failAfter{-1};

QByteArray native(const QString& path) { return QFile::encodeName(path); }

} // namespace

void SetWriteFailure(qint64 afterBytes) { s_failAfter.store(afterBytes); }

namespace {

// Writes every byte to the file at `position` on, as far as the test's full disk lets it; false with the
// system's error number on the first failure.
bool writeFully(int fd, const char* data, qint64 size, qint64 position, int* error) {
    qint64 done = 0;
    while (done < size) {
        qint64 chunk = size - done;
        const qint64 limit = s_failAfter.load();
        if (limit >= 0) { // the test's full disk: what fits is written, then the disk is full
            const qint64 room = limit - (position + done);
            if (room <= 0) {
                *error = errno = ENOSPC;
                return false;
            }
            chunk = std::min(chunk, room);
        }
        const ssize_t written = ::write(fd, data + done, size_t(chunk));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            *error = errno ? errno : EIO;
            return false;
        }
        done += written;
    }
    return true;
}

} // namespace

CReplacingFile::CReplacingFile(const QString& target) {
    const QFileInfo info(target);
    m_target = info.isSymLink() ? info.symLinkTarget() : target;
}

CReplacingFile::~CReplacingFile() { close(); }

bool CReplacingFile::Open() {
    const QFileInfo info(m_target);
    // The temporary is named after the target with a dot before and seven characters after it; for a
    // target whose name is near the file system's limit that would be too long, and the file could not
    // be written at all. Only the temporary's copy of the name is shortened.
    const QString folder = info.absolutePath();
    const QString suffix = QStringLiteral(".XXXXXX");
    QByteArray pattern =
        native(folder + QStringLiteral("/.") +
               FittedStem(info.fileName(), "." + suffix, lumivo::NameLimit(folder)) + suffix);
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0) {
        fail(errno);
        return false;
    }
    m_temporary = QFile::decodeName(pattern);
    return QIODevice::open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void CReplacingFile::fail(int error) {
    if (m_error)
        return;
    m_error = error ? error : EIO;
    setErrorString(QString::fromLocal8Bit(std::strerror(m_error)));
}

qint64 CReplacingFile::readData(char* data, qint64 maxSize) {
    for (;;) {
        const ssize_t got = ::read(m_fd, data, size_t(maxSize));
        if (got >= 0)
            return qint64(got);
        if (errno != EINTR) {
            fail(errno);
            return -1;
        }
    }
}

qint64 CReplacingFile::writeData(const char* data, qint64 maxSize) {
    int error = 0;
    const qint64 at = pos();
    if (!writeFully(m_fd, data, maxSize, at, &error)) {
        fail(error);
        return -1;
    }
#ifdef __linux__
    // A large file goes to the disk while the rest is still made, not all at once in the sync of Commit:
    // every few megabytes written are handed to the writeback without waiting for it. A failure of the
    // writeback is reported by that sync.
    constexpr qint64 kWritebackBytes = qint64(8) << 20;
    m_writebackFrom = std::min(m_writebackFrom, at);
    if (at + maxSize - m_writebackFrom >= kWritebackBytes) {
        ::sync_file_range(m_fd, off_t(m_writebackFrom), off_t(at + maxSize - m_writebackFrom),
                          SYNC_FILE_RANGE_WRITE);
        m_writebackFrom = at + maxSize;
    }
#endif
    return maxSize;
}

bool CReplacingFile::seek(qint64 pos) {
    if (m_fd < 0 || !QIODevice::seek(pos) || ::lseek(m_fd, off_t(pos), SEEK_SET) < 0) {
        fail(errno);
        return false;
    }
    return true;
}

qint64 CReplacingFile::size() const {
    struct stat st {};
    return m_fd >= 0 && ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : 0;
}

void CReplacingFile::close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_committed && !m_temporary.isEmpty())
        ::unlink(native(m_temporary).constData());
    m_temporary.clear();
    if (isOpen())
        QIODevice::close();
}

bool CReplacingFile::Commit() {
    if (m_fd < 0 || m_error) {
        close();
        return false;
    }
    // A replaced file keeps its permissions; a new one gets the usual rw-r--r--.
    struct stat st {};
    const mode_t mode = ::stat(native(m_target).constData(), &st) == 0 ? (st.st_mode & 07777) : 0644;
    if (::fchmod(m_fd, mode) != 0 || ::fsync(m_fd) != 0)
        fail(errno);
    // Some file systems report a full disk only when the file is closed.
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        fail(errno);
    if (!m_error && !Rename(m_temporary, m_target))
        fail(errno);
    if (m_error) {
        close();
        return false;
    }
    m_committed = true;
    // The rename itself reaches the disk with the folder's entries.
    Sync(QFileInfo(m_target).absolutePath());
    close();
    return true;
}

CNewFile::CNewFile(const QString& path) : m_path(path) {}

CNewFile::~CNewFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CNewFile::Open() {
    m_fd = ::open(native(m_path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (m_fd < 0)
        m_error = errno ? errno : EIO;
    return m_fd >= 0;
}

bool CNewFile::Write(const char* data, qint64 length) {
    if (m_fd < 0 || m_error)
        return false;
    if (!writeFully(m_fd, data, length, m_written, &m_error))
        return false;
    m_written += length;
    return true;
}

bool CNewFile::Close() {
    if (m_fd >= 0) {
        // Some file systems report a full disk only when the file is closed.
        if (::close(m_fd) != 0 && !m_error)
            m_error = errno ? errno : EIO;
        m_fd = -1;
    }
    return m_error == 0;
}

bool Sync(const QString& path) {
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

bool SyncTree(const QString& folder) {
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        if (!Sync(it.next()))
            return false;
    return Sync(folder);
}

bool Rename(const QString& from, const QString& to) {
    return std::rename(native(from).constData(), native(to).constData()) == 0;
}

QString FittedStem(const QString& stem, const QString& tail, int limit) {
    const qsizetype room = qsizetype(limit) - native(tail).size();
    if (room < 0)
        return QString();
    if (native(stem).size() <= room)
        return stem;
    // how much of the stem fits when it is cut only where `next` says a piece ends
    const auto fitting = [&](const auto& next) {
        qsizetype kept = 0, bytes = 0;
        for (qsizetype at = next(kept); at > kept; at = next(kept)) {
            bytes += native(stem.mid(kept, at - kept)).size();
            if (bytes > room)
                break;
            kept = at;
        }
        return kept;
    };
    // whole characters only, as the reader sees them: a letter keeps its accents, a pair of surrogates
    // stays together
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, stem);
    qsizetype kept = fitting([&](qsizetype from) {
        characters.setPosition(from);
        return characters.toNextBoundary();
    });
    // A first character longer than the whole room (a letter under a hundred accents) would leave no stem
    // at all, and a file named by its ending alone is hidden: such a character is cut between its code
    // points, never inside a pair of surrogates.
    if (kept == 0)
        kept = fitting([&](qsizetype from) {
            const bool pair =
                from + 1 < stem.size() && stem[from].isHighSurrogate() && stem[from + 1].isLowSurrogate();
            return std::min(stem.size(), from + (pair ? 2 : 1));
        });
    return stem.left(kept);
}

} // namespace safefile
