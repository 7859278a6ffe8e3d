#pragma once
// The project container: a settings file ending in ".hdrLumivo" with the header keys and every
// participant's keys, and the data folder beside it ("a.b.c.hdrLumivo" keeps its files in "a.b.c.data").
// Saving never harms the project already on disk: the new settings and data folder are written beside the
// old ones and switched in by renames only when complete and on the disk; a save cut off at any point
// (a crash, a kill) is finished or undone on the next opening or save, so that the old or the new
// project opens whole.
// The recovery point is an ordinary project in the per-user folder.

#include <QString>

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

/// Writes the project: header ("Version" 0, "PostProcessing", in the later form "SaveMode"), then every
/// registered participant with the data folder. False, with the message for the user, when a file or the
/// data folder cannot be created or a participant could not write its share; the project that was there
/// before is then left as it was. An undo level of 0 or more also copies the per-user undo levels
/// 0..level into the data folder (the later form's undo-save mode).
bool Save(const QString& projectPath, bool postProcessing, int saveMode, QString* error, int undoLevel = -1);

/// Finishes or undoes a save of this project that was cut off (the new parts complete: finished; else
/// dropped); false when a file could not be renamed or removed. Opening and saving call it first.
bool Recover(const QString& projectPath);
/// Test hook: called with the name of each point a save passes ("begin", "data written", "settings
/// written", "old data set aside", "new data in place", "project file in place"); null: none.
using SavePointHook = void (*)(const char* point);
void SetSavePointHook(SavePointHook hook);

enum EOpenCheck { OPEN_OK = 0, OPEN_INCOMPLETE = 1, OPEN_INCOMPATIBLE = 2 };
/// Whether a project can be opened (after Recover): the file and its data folder exist and "Version"
/// (missing: 0) is 0.
EOpenCheck Check(const QString& projectPath);
/// Loads every registered participant from the project; gives "PostProcessing" (missing: false).
bool Load(const QString& projectPath);
/// The message of a failed check, translated ("Projektdateien unvollständig." and the incompatibility).
QString CheckMessage(EOpenCheck check);

// --- recovery point -----------------------------------------------------------------------------------
/// The project file of a recovery point: "temp/undo.hdrLumivo" in the per-user folder; in the later form
/// the level's own folder "temp<level>/undo.hdrLumivo".
QString RecoveryPointPath(int level = 0);
/// Whether a folder name is one of the program's undo level folders ("temp" and a level number below
/// kMaxUndoLevels, nothing else), and which level.
bool IsUndoLevelFolder(const QString& name, int* level = nullptr);
/// Deletes the recovery data: the Vantrel form's files in "temp/undo.data" and "temp/", the later form's
/// undo level folders (only those; other folders of the per-user folder stay whatever their names).
void ClearRecoveryPoints();
/// The "undolevel" of a data folder's "timeline.ini", -1 when missing or not a number; kept below
/// kMaxUndoLevels.
int ReadUndoLevel(const QString& dataFolder);
/// Copies the per-user undo levels 0..level into a project's data folder (replacing its older ones) and
/// records the level; bounded by kMaxUndoLevels.
bool SaveUndoLevels(const QString& dataFolder, int level);
/// Copies a project's undo levels back into the per-user folder; the level restored, -1 for none.
int RestoreUndoLevels(const QString& dataFolder);

/// Deletes a folder tree; copies one (replacing files of the same name). Links are not followed.
bool RemoveDir(const QString& folder);
bool CopyDir(const QString& source, const QString& destination);

} // namespace projectfile
