#pragma once
// The project container: a settings file ending in ".hdrLumivo" with the header keys and every
// participant's keys, and the data folder beside it ("a.b.c.hdrLumivo" keeps its files in "a.b.c.data").
// Saving never harms the project already on disk: the new settings and data folder are written beside the
// old ones and switched in by renames only when complete and on the disk; a save cut off at any point
// (a crash, a kill) is finished or undone on the next opening or save, so that the old or the new
// project opens whole.
// The recovery point is an ordinary project in the per-user folder.

#include <QString>
#include <QStringList>

#include <functional>

namespace projectfile {

constexpr const char* kExtension = ".hdrLumivo";
/// Undo levels a recovery-point stack may hold; numbers read from files are kept below it.
constexpr int kMaxUndoLevels = 1000;

/// The path with ".hdrLumivo" appended unless it ends with it already (case-sensitive).
QString WithExtension(const QString& path);
/// The file name after the last "/" cut before its last ".".
QString BaseName(const QString& projectPath);
/// The path before the last "/".
QString FolderOf(const QString& projectPath);
/// Folder, "/", base name, ".data".
QString DataFolderOf(const QString& projectPath);
/// Where a file written into the data folder of a save in progress is found once that save is complete:
/// the same name in the project's data folder. Any other path is given back as it is.
QString SettledPath(const QString& path);

/// Writes the project: header ("Version" 0, "PostProcessing", in the later form "SaveMode"), then every
/// registered participant with the data folder. False, with the message for the user, when a file or the
/// data folder cannot be created or a participant could not write its share; the project that was there
/// before is then left as it was; a failure the system gave a reason for says it. "Projekt gespeichert"
/// is posted only once the new project file is in place. A project name too long for the file system is
/// refused before anything is written; the names used beside it during the save are shortened where
/// needed. An undo level of 0 or more also copies the per-user undo levels 0..level into the data folder
/// (the later form's undo-save mode).
bool Save(const QString& projectPath, bool postProcessing, int saveMode, QString* error, int undoLevel = -1);

/// Finishes or undoes a save of this project that was cut off (the new parts complete: finished; else
/// dropped); false when a file could not be renamed or removed. Opening and saving call it first.
bool Recover(const QString& projectPath);
/// Test hook: called with the name of each point a save passes ("begin", "data written", "settings
/// written", "old data set aside", "new data in place", "project file in place"); null: none.
using SavePointHook = void (*)(const char* point);
void SetSavePointHook(SavePointHook hook);

enum EOpenCheck { OPEN_OK = 0, OPEN_INCOMPLETE = 1, OPEN_INCOMPATIBLE = 2, OPEN_LINKED_DATA = 3 };
/// Whether a project can be opened (after Recover): the file and its data folder exist, the data folder
/// is no link, and "Version" (missing: 0) is 0.
EOpenCheck Check(const QString& projectPath);
/// Loads every registered participant from the project; gives "PostProcessing" (missing: false).
bool Load(const QString& projectPath);
/// The message of a failed check, translated ("Projektdateien unvollständig.", the incompatibility and the
/// linked data folder).
QString CheckMessage(EOpenCheck check);
/// Which part of a project is missing, named with its path ("Die Projektdatei %1 fehlt.", else "Der
/// Datenordner %1 fehlt."), said beside "Projektdateien unvollständig."; empty when both are there.
QString MissingPartsText(const QString& projectPath);

// --- recovery point -----------------------------------------------------------------------------------
/// The project file of a recovery point: "temp/undo.hdrLumivo" in the per-user folder; in the later form
/// the level's own folder "temp<level>/undo.hdrLumivo".
QString RecoveryPointPath(int level = 0);
/// Whether a project path is a recovery point or undo level of the per-user folder (never a user's project).
bool IsRecoveryPointPath(const QString& path);
/// Whether a folder name is one of the program's undo level folders ("temp" and a level number below
/// kMaxUndoLevels, nothing else), and which level.
bool IsUndoLevelFolder(const QString& name, int* level = nullptr);
/// Deletes the recovery data: the Vantrel form's files in "temp/undo.data" and "temp/", the later form's
/// undo level folders (only those; other folders of the per-user folder stay whatever their names).
/// Gives the folders that could not be removed (empty when all went).
QStringList ClearRecoveryPoints();
/// The "undolevel" of a data folder's "timeline.ini", -1 when missing or not a number; kept below
/// kMaxUndoLevels.
int ReadUndoLevel(const QString& dataFolder);
/// Copies the per-user undo levels 0..level into a project's data folder (replacing its older ones) and
/// records the level; bounded by kMaxUndoLevels.
bool SaveUndoLevels(const QString& dataFolder, int level);
/// Copies a project's undo levels back into the per-user folder; the level restored (the recorded one, or
/// the highest level folder the project holds if that is lower), -1 for none. A level missing below it
/// becomes an empty one. The progress receiver hears of each level copied (level, newest level).
int RestoreUndoLevels(const QString& dataFolder, const std::function<void(int, int)>& progress = {});

// --- the later form's undo levels: folders "temp0" (oldest) to "temp<last>" (newest), without gaps ----
/// The folder of an undo level in the per-user folder ("…/temp<level>", no trailing "/").
QString UndoLevelFolder(int level);
/// Removes level `level` of the levels 0..lastLevel and renumbers the later ones down by one; true when
/// the level's folder went. Nothing is touched when the level is out of range or its folder cannot be
/// removed whole. Every path that failed (the folder, or a later level that could not be renamed) is
/// added to `failed`.
bool RemoveUndoLevel(int level, int lastLevel, QStringList* failed = nullptr);
/// Size of all files below the level folders 0..lastLevel in GB (2^30 bytes); 0 for none.
double UndoLevelsSizeGB(int lastLevel);
/// Free space of the disk holding the per-user folder in GB; -1 when it cannot be measured.
double UserFolderFreeGB();
/// Whether the limits ask to remove the oldest level now: something stored, the free space known, more
/// levels than the maximum or less free space than the minimum, and never the only (newest) level.
bool UndoLimitsExceeded(int maxLevels, double minFreeGB, double sizeGB, double freeGB, int lastLevel);
/// How many levels the limits ask to remove (the levels beyond the maximum, or the levels whose average
/// size covers the missing space, whichever is more); -1 when the limits are kept.
int CountUndoLevelsToRemove(int maxLevels, double minFreeGB, double sizeGB, double freeGB, int lastLevel);
/// Undo level thumbnails: 160 x 120 pixels of 16-bit RGB, rows top-down, no header.
constexpr int kUndoThumbWidth = 160, kUndoThumbHeight = 120;
constexpr int kUndoThumbBytes = kUndoThumbWidth * kUndoThumbHeight * 3 * 2;

/// The thumbnail of an undo level folder ("undo.dat", the first kUndoThumbBytes) into `thumb`; false when
/// the folder or the file is a link or not a regular one, or the file is shorter.
bool ReadUndoThumbnail(const QString& levelFolder, void* thumb);
/// The "datetime" of an undo level folder's "datetime.ini"; empty when the folder or the file is a link
/// or not a regular one.
QString ReadUndoTime(const QString& levelFolder);

/// Deletes a folder tree; copies one (replacing files of the same name). Links are not followed: a
/// source that is a link copies nothing, and within it only folders and regular files are copied.
bool RemoveDir(const QString& folder);
/// Test hook: a removal of a path the hook answers true for fails before anything is deleted, as a
/// folder another program holds open does; null: none. Returns the previous hook.
using RemoveFailureHook = bool (*)(const QString& path);
RemoveFailureHook SetRemoveFailureHook(RemoveFailureHook hook);
bool CopyDir(const QString& source, const QString& destination);

} // namespace projectfile
