#pragma once
// Which paths may be opened at all. A named pipe blocks its reader until a writer comes (which may be
// never), a device may never end, a socket is no file: a path that comes from a folder scan, a project,
// the per-user folder or the installation folder is opened only when it names a regular file. Every
// check here is a stat, never an open, so asking about such a path cannot block either.

#include <QString>

namespace lumivo {

/// What a symbolic link means to a check.
enum class ELinks {
    Follow, ///< a link to a regular file counts as that file (settings and shipped data a user links in)
    Refuse  ///< every link is refused (a project's data folder and the undo levels hold only their own files)
};

/// True when the path names a regular file.
bool IsRegularFile(const QString& path, ELinks links = ELinks::Follow);
/// True when the path names a folder and is no link.
bool IsPlainFolder(const QString& path);
/// The path at which a settings file is opened: the path itself when it names a regular file (a link to
/// one counts) or nothing yet; for anything else (a link to nothing included) an empty path, so the
/// settings read as empty and a write fails with an access error, as for a file that cannot be read or
/// written, instead of blocking or making a file wherever a link points.
QString SettingsPath(const QString& path);

} // namespace lumivo
