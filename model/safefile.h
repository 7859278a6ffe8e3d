#pragma once
// Writing files the user owns without ever destroying them: a new file is written beside its target and
// takes the target's place by one rename only after every write, the flush to the disk and the close
// succeeded. The first failure sticks, so a coder that ignores what a write returned cannot hide it.

#include <QIODevice>
#include <QString>

namespace safefile {

/// A file written beside its target (a hidden temporary in the same folder), readable and seekable
/// while it is written; Commit() puts it in the target's place, otherwise it is removed.
class CReplacingFile : public QIODevice {
  public:
    /// Prepares for the target; a link is followed, so that the file it points to is replaced.
    explicit CReplacingFile(const QString& target);
    ~CReplacingFile() override;

    /// Creates the temporary file; false (with the reason in errorString()) when the folder refuses it.
    bool Open();
    /// Syncs and closes the file and renames it over the target; false when anything on the way failed
    /// (then the target is as it was and the temporary is gone).
    bool Commit();
    /// Whether a write, read, seek or sync has failed so far.
    bool Failed() const { return m_error != 0; }
    /// The system's error number of the first failure (0: none).
    int Error() const { return m_error; }
    /// The temporary file's path (empty before Open()).
    QString TemporaryPath() const { return m_temporary; }

    bool isSequential() const override { return false; }
    bool seek(qint64 pos) override;
    qint64 size() const override;
    void close() override;

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

  private:
    void fail(int error);
    QString m_target;
    QString m_temporary;
    int m_fd = -1;
    int m_error = 0;
    bool m_committed = false;
    qint64 m_writebackFrom = 0; // the first byte not yet handed to the writeback
};

/// A file written in place where nothing of the user's can stand (a folder the program is filling): plain
/// system calls, the first failure kept with the system's error number, and the test's full disk of
/// SetWriteFailure honoured as for a replacing file.
class CNewFile {
  public:
    explicit CNewFile(const QString& path);
    ~CNewFile();
    CNewFile(const CNewFile&) = delete;
    CNewFile& operator=(const CNewFile&) = delete;

    /// Creates the file, or empties the one of that name; false when the folder refuses it.
    bool Open();
    /// Appends the bytes; false when this or an earlier write failed.
    bool Write(const char* data, qint64 length);
    /// Closes the file; false when anything on the way failed (the close included).
    bool Close();
    /// The system's error number of the first failure (0: none).
    int Error() const { return m_error; }

  private:
    QString m_path;
    int m_fd = -1;
    int m_error = 0;
    qint64 m_written = 0;
};

/// Flushes a file's or a folder's data and entries to the disk; false when the system reports a failure.
bool Sync(const QString& path);
/// Syncs every file and folder below a folder, and the folder itself; false at the first failure.
bool SyncTree(const QString& folder);
/// Renames a file or folder in one step (a file of the new name is replaced).
bool Rename(const QString& from, const QString& to);

/// The stem, shortened at the end where needed, so that stem + tail take at most limit bytes in the
/// file-name encoding. It is cut between whole characters (a letter keeps its accents); only a first
/// character longer than the whole room is cut between its code points, so that a stem never vanishes.
/// The tail is not part of the result. Empty only when not even one code point fits beside the tail.
QString FittedStem(const QString& stem, const QString& tail, int limit);

/// Test hook: the writes of a replacing or a new file fail as on a full disk (ENOSPC) once the file has
/// reached this many bytes (below 0: never).
void SetWriteFailure(qint64 afterBytes);

} // namespace safefile
