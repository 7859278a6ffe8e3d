#pragma once
// Preset files on disk without any widget: which files are built-in and which are the user's, the name of
// the next user preset file, the check that decides whether a file may be imported, the import summary,
// combining two presets into one file, and finding the preset a project's copy belongs to.

#include <QString>
#include <QStringList>
#include <QVector>

class CPresetFiles {
  public:
    /// Codes of CheckSettingsImportable.
    enum EImportCode {
        IMPORT_OK = 0,
        IMPORT_NO_TIMESTAMP = 1,
        IMPORT_NO_DISPLAYNAME = 2,
        IMPORT_NO_CATEGORY = 3,
        IMPORT_INCOMPATIBLE = 4,
        IMPORT_PRESENT = 5
    };

    /// A file is a user preset exactly when its path holds "_vu_".
    static bool IsUserPreset(const QString& path) { return path.contains(QLatin1String("_vu_")); }
    /// The version of this program as one number (major * 10000000 + minor * 100000 + build).
    static int ProgramVersion();

    /// Full paths of the built-in presets ("pp_v0_*.ini") of a settings folder, sorted by name.
    static QStringList BuiltInPresets(const QString& settingsFolder);
    /// Full paths of the user presets ("pp_vu_*.ini") of a folder, by number; names that hold no number
    /// come last, by name.
    static QStringList UserPresets(const QString& userFolder);
    /// The number of a "pp_vu_<digits>.ini" name (path or file name); -1 for any other name.
    static qint64 UserPresetNumber(const QString& path);
    /// The next user preset file of a folder: one above the highest number by value, at least six digits,
    /// and never the name of a file that exists.
    static QString NextUserPresetPath(const QString& userFolder);

    /// Whether a preset file may be imported (see EImportCode); the presence test compares with the files
    /// of both folders.
    static int CheckSettingsImportable(const QString& path, const QString& settingsFolder,
                                       const QString& userFolder);

    /// The file names of one import, by result.
    struct SImportSummary {
        QStringList imported, present, incompatible, faulty;
        void Add(int code, const QString& fileName);
        /// The message shown after an import: the non-empty lists, each headed, blank line between.
        QString Text() const;
    };

    /// Writes the operators of a then b into a new file: display name "nameA + nameB", category "user",
    /// time stamp 0. False when a source cannot be read or the result cannot be written.
    static bool Combine(const QString& pathA, const QString& pathB, const QString& nameA,
                        const QString& nameB, const QString& resultPath);

    /// What a project's preset copy is matched against: one entry per tile of the dock, in list order.
    struct STileKey {
        bool user = false;
        QString fileName; // the tile's own file name, without folder
        quint32 timeStamp = 0;
        QString displayName;
    };
    /// What MatchProjectCopy gives for a copy that is a regular file of the data folder but holds no preset
    /// (emptied, overwritten, no header, lines the settings cannot parse): the user hears of it, where a
    /// copy of no tile is passed over.
    static constexpr int kUnreadableCopy = -2;
    /// A copy that is a link (to a preset file or anything else, or to nothing): never followed.
    static constexpr int kLinkedCopy = -3;
    /// A copy cut short, so part of the preset is gone: its text shorter than the project recorded when it
    /// wrote it, or, recorded or not, ending inside a line or with an operator or a parameter row without
    /// its keys (and, where none was recorded, with a blank line).
    static constexpr int kCutCopy = -4;
    /// The index of the tile a copy in a project's data folder belongs to, -1 for none (no such file, or a
    /// copy of a preset this program does not have), or one of the codes above for a copy that cannot be
    /// taken: a link, anything but a regular file (a folder, a pipe: unreadable), a file that holds no
    /// preset, or one cut short: shorter than `wholeBytes` (the length the project recorded for it; -1:
    /// none recorded, as in projects written before the length was kept) or showing the cut in itself. A
    /// built-in copy belongs to the built-in tile of
    /// its file name. A user copy belongs to the user tile of the same file name and time stamp; failing
    /// that, to the one with the same time stamp and display name; failing that, to the only user tile
    /// with its time stamp, when that stamp is not 0 (combined presets all carry 0, so the stamp alone
    /// cannot tell them apart).
    static int MatchProjectCopy(const QVector<STileKey>& tiles, const QString& copyPath,
                                qint64 wholeBytes = -1);
    /// What the user reads, after the copy's name, for a copy MatchProjectCopy could not take (one of the
    /// codes above), in the user's language.
    static QString ProjectCopyFault(int code);
};
