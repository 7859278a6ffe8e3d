#pragma once
// Where the running program and its data lie, and file names given as bytes, as paths the program can
// open. Qt keeps file names as text (UTF-8 on Linux): a folder or file whose name holds bytes that are no
// valid text is reached through a link whose own name is text.

#include <QByteArray>
#include <QString>

namespace lumivo {
/// True when Qt carries the file name as text: encoded again, it gives back the same bytes.
bool readsAsText(const QByteArray& name);
/// A path the program can open for a file name given as bytes: the name itself when it reads as text,
/// otherwise a link to it, named with the readable part of the name, in a folder that lives as long as
/// the program (the name itself when no link can be made).
QString openablePath(const QByteArray& name);
/// The path as the user finds it on disk, for a message: a path below a link made by openablePath with the
/// link's own name replaced by the name it stands for, each byte of that name that is no valid text
/// written as \xHH. Any other path as it is.
QString shownPath(const QString& path);
/// Makes `link` a symbolic link to `target`, or sets a symbolic link standing there to it. Anything else
/// of that name is left as it is (it is the user's, and is never followed). True when `link` then is a
/// link to `target`.
bool linkTo(const QByteArray& target, const QString& link);
/// The running executable's folder.
QString programFolder();
/// The running executable's own file name.
QString programFileName();
/// The executable's folder by a path of valid text that leads there after the program ended too, for the
/// files other programs read to start it (which hold text only): the folder's path as before when it reads
/// as text; otherwise a link in the per-user folder named after the executable ("lumivo-folder"), made or
/// set right at each call. Where something of the user's holds that name, the path as Qt reads it.
QString recordedProgramFolder();
/// The per-user link by which recordedProgramFolder records a folder whose path is no valid text.
QString programFolderLink();
/// True when the path leads to the running executable's folder (for a folder recorded by
/// recordedProgramFolder: false where something of the user's held the link's name).
bool leadsToProgramFolder(const QString& path);
/// The installation folder, where "settings", "translations", "help", "images" and "textures" lie: the
/// folder above the executable's folder for the first program, the executable's own folder for the later.
QString installationFolder();
} // namespace lumivo
