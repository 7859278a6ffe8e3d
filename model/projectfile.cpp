#include "projectfile.h"

#include "MP_later.h"
#include "buildform.h"
#include "filetext.h"
#include "labelledtext.h"
#include "modelreport.h"
#include "namelimit.h"
#include "project.h"
#include "projectdata.h"
#include "regularfile.h"
#include "safefile.h"
#include "userfolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace projectfile {

namespace {

QString trWindow(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

// "Dateifehler: <path> konnte nicht erstellt werden", and after it the system's own words for why, where
// the system said it (an error number; 0: none known).
QString cannotCreate(const QString& path, int error = 0) {
    const QString text = trWindow(QT_TRANSLATE_NOOP("HDRMainWindow", "Dateifehler:")) + QLatin1Char(' ') +
                         path + QLatin1Char(' ') +
                         trWindow(QT_TRANSLATE_NOOP("HDRMainWindow", "konnte nicht erstellt werden"));
    return lumivo::withSystemReason(text, error);
}

// A folder that is there but takes no new file (write-protected, a read-only disk or share): said as such,
// since "could not be created" would send the user looking for a folder that exists.
QString cannotWriteInto(const QString& folder) {
    return trWindow(QT_TRANSLATE_NOOP("HDRMainWindow",
                                      "Dateifehler: In den Ordner %1 kann nicht geschrieben werden."))
        .arg(QDir::toNativeSeparators(folder));
}

// Names beside the project during a save: the new settings file, the new data folder and, while the
// folders are switched, the old data folder set aside. Which of them exist tells how far a save came.
// A project named near the longest name the file system takes leaves no room for their endings (nor, on
// the settings file, for the temporary name the settings library first writes it under): such a name is
// shortened, and a digest of the whole name keeps two long projects of one folder apart.
const QLatin1String kSavingSuffix(".saving");
constexpr int kSettingsTemporary = 7; // the settings library's ".XXXXXX"

QString besideOf(const QString& path, const QString& ending, int reserve = 0) {
    const QString folder = FolderOf(path), name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const int limit = lumivo::NameLimit(folder) - reserve;
    if (QFile::encodeName(name + ending).size() <= limit)
        return path + ending;
    const QString mark =
        QLatin1Char('~') +
        QString::fromLatin1(
            QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    return folder + QLatin1Char('/') + safefile::FittedStem(name, mark + ending, limit) + mark + ending;
}
QString stagingOf(const QString& projectPath) {
    return besideOf(projectPath, kSavingSuffix, kSettingsTemporary);
}
QString newDataOf(const QString& projectPath) { return besideOf(DataFolderOf(projectPath), kSavingSuffix); }
QString oldDataOf(const QString& projectPath) {
    return besideOf(DataFolderOf(projectPath), QStringLiteral(".old"));
}

// The new data folders of the saves in progress, each with the data folder it becomes.
std::mutex s_settlingLock;
std::vector<std::pair<QString, QString>> s_settling;

class CSettlingScope {
  public:
    CSettlingScope(const QString& newData, const QString& data) : m_entry(newData, data) {
        std::lock_guard<std::mutex> guard(s_settlingLock);
        s_settling.push_back(m_entry);
    }
    ~CSettlingScope() {
        std::lock_guard<std::mutex> guard(s_settlingLock);
        s_settling.erase(std::find(s_settling.begin(), s_settling.end(), m_entry));
    }
    CSettlingScope(const CSettlingScope&) = delete;
    CSettlingScope& operator=(const CSettlingScope&) = delete;

  private:
    const std::pair<QString, QString> m_entry;
};

std::atomic<SavePointHook> s_savePointHook{nullptr};

void reachPoint(const char* point) {
    if (const SavePointHook hook = s_savePointHook.load())
        hook(point);
}

} // namespace

QString WithExtension(const QString& path) {
    return path.endsWith(QLatin1String(kExtension)) ? path : path + QLatin1String(kExtension);
}

QString BaseName(const QString& projectPath) {
    const QString file = projectPath.mid(projectPath.lastIndexOf(QLatin1Char('/')) + 1);
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? file : file.left(dot);
}

QString FolderOf(const QString& projectPath) {
    const int slash = projectPath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : projectPath.left(slash);
}

QString DataFolderOf(const QString& projectPath) {
    return FolderOf(projectPath) + QLatin1Char('/') + BaseName(projectPath) + QStringLiteral(".data");
}

QString SettledPath(const QString& path) {
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return path;
    const QString folder = path.left(slash);
    std::lock_guard<std::mutex> guard(s_settlingLock);
    for (const auto& [newData, data] : s_settling)
        if (folder == newData)
            return data + path.mid(slash);
    return path;
}

void SetSavePointHook(SavePointHook hook) { s_savePointHook.store(hook); }

bool Recover(const QString& projectPath) {
    const QString data = DataFolderOf(projectPath), staging = stagingOf(projectPath);
    const QString newData = newDataOf(projectPath), oldData = oldDataOf(projectPath);
    const bool hasStaging = QFileInfo(staging).isFile(), hasOld = QFileInfo(oldData).isDir();
    bool ok = true;
    if (hasStaging && (hasOld || (!QFileInfo::exists(newData) && QFileInfo(data).isDir()))) {
        // The switch had begun, so the new settings and data were complete and on the disk: finish it.
        if (QFileInfo::exists(newData))
            ok = !QFileInfo::exists(data) && safefile::Rename(newData, data);
        ok = ok && safefile::Rename(staging, projectPath);
        if (ok)
            safefile::Sync(FolderOf(projectPath));
    } else if (hasStaging || QFileInfo::exists(newData)) {
        // Cut off while the new parts were written: the project on disk is the old one, whole.
        ok = QFile::remove(staging) || !QFileInfo::exists(staging);
        ok = RemoveDir(newData) && ok;
    }
    // The old data stays until the new settings file has taken the project's place.
    if (ok && QFileInfo::exists(oldData) && !QFileInfo::exists(staging))
        ok = RemoveDir(oldData);
    return ok;
}

bool Save(const QString& projectPath, bool postProcessing, int saveMode, QString* error, int undoLevel) {
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    const QString folder = FolderOf(projectPath), data = DataFolderOf(projectPath);
    // The project's own names cannot be shortened: one the file system does not take is refused before
    // anything is written, rather than at the last rename after all the writing.
    const int limit = lumivo::NameLimit(folder);
    for (const QString& name : {projectPath, data})
        if (QFile::encodeName(name.mid(name.lastIndexOf(QLatin1Char('/')) + 1)).size() > limit)
            return fail(cannotCreate(name, ENAMETOOLONG));
    const QString staging = stagingOf(projectPath), newData = newDataOf(projectPath),
                  oldData = oldDataOf(projectPath);
    if (!QDir().mkpath(folder))
        return fail(cannotCreate(projectPath));
    // A save that was cut off is finished or undone first, so that its parts cannot mix with this one.
    if (!Recover(projectPath))
        return fail(cannotCreate(projectPath));
    const bool hadData = QFileInfo(data).isDir();
    // Only a project that was there before can be kept: a failure to save under a new name says no more
    // than that the file could not be created.
    const bool hadProject = QFileInfo(projectPath).isFile();
    auto failSaving = [&](const QString& text) {
        if (!hadProject)
            return fail(text);
        const char* kept = QT_TRANSLATE_NOOP(
            "HDRMainWindow", "Das Projekt wurde nicht gespeichert; das bisherige Projekt bleibt erhalten.");
        return fail(text + (text.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ")) +
                    trWindow(kept));
    };
    if (QFileInfo::exists(data) && !hadData)
        return fail(cannotCreate(data, EEXIST)); // a file stands where the data folder belongs
    if (::mkdir(QFile::encodeName(newData).constData(), 0777) != 0) {
        const int reason = errno;
        const QFileInfo where(folder);
        return failSaving(where.isDir() && !where.isWritable() ? cannotWriteInto(folder)
                                                               : cannotCreate(data, reason));
    }
    const CSettlingScope settling(newData, data);
    auto discard = [&] {
        QFile::remove(staging);
        RemoveDir(newData);
    };
    reachPoint("begin");
    // The settings library tells only that it failed; the file created here first gets the system's
    // reason when the folder or the disk refuses it.
    const QByteArray stagingName = QFile::encodeName(staging);
    // our own name: whatever stands there (a link) is replaced, never followed
    ::unlink(stagingName.constData());
    const int created = ::open(stagingName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (created < 0) {
        const int reason = errno;
        discard();
        return failSaving(cannotCreate(projectPath, reason));
    }
    ::close(created);
    bool written;
    {
        QSettings settings(staging, QSettings::IniFormat);
        settings.clear();
        settings.setValue(QStringLiteral("Version"), 0);
        settings.setValue(QStringLiteral("PostProcessing"), postProcessing);
        if (lumivo::isLaterForm())
            settings.setValue(QStringLiteral("SaveMode"), saveMode);
        written = IProject::Save(settings, newData);
        if (undoLevel >= 0)
            written = SaveUndoLevels(newData, undoLevel) && written;
        reachPoint("data written");
        settings.sync();
        if (settings.status() != QSettings::NoError || !QFileInfo(staging).isFile()) {
            discard();
            return failSaving(cannotCreate(projectPath));
        }
    }
    if (!written) {
        discard();
        return failSaving(cannotCreate(projectPath, IProject::SaveError()));
    }
    // Everything new reaches the disk before the old project is touched.
    if (!safefile::SyncTree(newData) || !safefile::Sync(staging)) {
        const int reason = errno;
        discard();
        return failSaving(cannotCreate(projectPath, reason));
    }
    reachPoint("settings written");
    // The switch: renames only. Until the settings file is renamed, an opening goes back to the old
    // project or, once the old data is set aside, forward to the new one (Recover).
    if (hadData && !safefile::Rename(data, oldData)) {
        const int reason = errno;
        discard();
        return failSaving(cannotCreate(data, reason));
    }
    reachPoint("old data set aside");
    if (!safefile::Rename(newData, data)) {
        const int reason = errno;
        if (hadData)
            safefile::Rename(oldData, data);
        discard();
        return failSaving(cannotCreate(data, reason));
    }
    reachPoint("new data in place");
    if (!safefile::Rename(staging, projectPath)) {
        const int reason = errno;
        RemoveDir(data);
        if (hadData)
            safefile::Rename(oldData, data);
        discard();
        return failSaving(cannotCreate(projectPath, reason));
    }
    safefile::Sync(folder);
    reachPoint("project file in place");
    // Said only now: until the project file has taken its place, the project on disk is the old one.
    const char* saved = QT_TRANSLATE_NOOP("CExposureSeries", "Projekt gespeichert");
    lumivo::Report(projectdata::kSaveCategory, QCoreApplication::translate("CExposureSeries", saved),
                   lumivo::REPORT_NORMAL, 1.0f);
    RemoveDir(oldData);
    return true;
}

EOpenCheck Check(const QString& projectPath) {
    Recover(projectPath);
    // The data folder's own files are links-refused one by one; the folder itself being a link would make
    // every one of them, and the undo levels, what it leads to.
    const QString data = DataFolderOf(projectPath);
    if (QFileInfo(data).isSymLink())
        return OPEN_LINKED_DATA;
    if (!QFileInfo(projectPath).isFile() || !QFileInfo(data).isDir())
        return OPEN_INCOMPLETE;
    const QSettings settings(projectPath, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return OPEN_INCOMPATIBLE;
    const QVariant version = settings.value(QStringLiteral("Version"));
    bool ok = true;
    const int v = version.isValid() ? version.toInt(&ok) : 0;
    return ok && v == 0 ? OPEN_OK : OPEN_INCOMPATIBLE;
}

bool Load(const QString& projectPath) {
    QSettings settings(projectPath, QSettings::IniFormat);
    if (lumivo::isLaterForm())
        std::printf("Loading with Mode: %d\n", settings.value(QStringLiteral("SaveMode"), 3).toInt());
    IProject::Load(settings, DataFolderOf(projectPath));
    return settings.value(QStringLiteral("PostProcessing"), false).toBool();
}

QString CheckMessage(EOpenCheck check) {
    switch (check) {
    case OPEN_INCOMPLETE:
        return trWindow(QT_TRANSLATE_NOOP("HDRMainWindow", "Projektdateien unvollständig."));
    case OPEN_INCOMPATIBLE:
        return trWindow(QT_TRANSLATE_NOOP("HDRMainWindow", "Projektdateien sind nicht kompatibel."));
    case OPEN_LINKED_DATA:
        return trWindow(QT_TRANSLATE_NOOP(
            "HDRMainWindow",
            "Der Datenordner des Projekts ist eine Verknüpfung; das Projekt wird nicht geöffnet."));
    default: return QString();
    }
}

QString MissingPartsText(const QString& projectPath) {
    const auto missing = [](const QString& path) {
        return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
    };
    // without its file the data folder says nothing to the user: the file is what they chose
    if (missing(projectPath))
        return trWindow(QT_TRANSLATE_NOOP("HDRMainWindow", "Die Projektdatei %1 fehlt."))
            .arg(QDir::toNativeSeparators(projectPath));
    const QString data = DataFolderOf(projectPath);
    if (missing(data))
        return trWindow(QT_TRANSLATE_NOOP("HDRMainWindow", "Der Datenordner %1 fehlt."))
            .arg(QDir::toNativeSeparators(data));
    return QString();
}

// --- recovery point -----------------------------------------------------------------------------------

QString RecoveryPointPath(int level) {
    const QString folder =
        lumivo::isLaterForm() ? QStringLiteral("temp%1/").arg(level) : QStringLiteral("temp/");
    return WithExtension(lumivo::userFolder() + folder + QStringLiteral("undo"));
}

bool IsRecoveryPointPath(const QString& path) {
    const QFileInfo info(path);
    if (info.fileName() != WithExtension(QStringLiteral("undo")))
        return false;
    const QDir folder = info.absoluteDir();
    const QString name = folder.dirName();
    return (name == QLatin1String("temp") || IsUndoLevelFolder(name)) &&
           QFileInfo(folder.absolutePath() + QStringLiteral("/..")).canonicalFilePath() ==
               QFileInfo(lumivo::userFolder()).canonicalFilePath();
}

bool IsUndoLevelFolder(const QString& name, int* level) {
    static const QRegularExpression pattern(QStringLiteral("^temp(0|[1-9][0-9]{0,8})$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return false;
    const int n = match.captured(1).toInt();
    if (n >= kMaxUndoLevels)
        return false;
    if (level)
        *level = n;
    return true;
}

QStringList ClearRecoveryPoints() {
    const QString user = lumivo::userFolder();
    QStringList failed;
    if (lumivo::isLaterForm()) {
        const QStringList folders =
            QDir(user).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        for (const QString& name : folders)
            if (IsUndoLevelFolder(name)) {
                std::printf("removeDir: %s\n", qPrintable(user + name));
                if (!RemoveDir(user + name))
                    failed << user + name;
            }
        return failed;
    }
    for (const QString& folder : {user + QStringLiteral("temp/undo.data"), user + QStringLiteral("temp")}) {
        QDir dir(folder);
        if (!dir.exists())
            continue;
        for (const QString& file : dir.entryList({QStringLiteral("*.*")}, QDir::Files | QDir::Hidden)) {
            std::printf("Remove File: %s\n", qPrintable(dir.filePath(file)));
            if (!dir.remove(file))
                failed << dir.filePath(file);
        }
        QDir().rmdir(folder);
    }
    return failed;
}

QString UndoLevelFolder(int level) { return lumivo::userFolder() + QStringLiteral("temp%1").arg(level); }

bool RemoveUndoLevel(int level, int lastLevel, QStringList* failed) {
    if (level < 0 || level > lastLevel || lastLevel >= kMaxUndoLevels)
        return false;
    const QString gone = UndoLevelFolder(level);
    if (!RemoveDir(gone)) {
        // a level half deleted stays where it is: the later ones keep their numbers and entries
        if (failed)
            *failed << gone;
        return false;
    }
    for (int j = level; j < lastLevel; ++j) {
        const QString from = UndoLevelFolder(j + 1), to = UndoLevelFolder(j);
        if (QFileInfo::exists(from) && !QDir().rename(from, to) && failed)
            *failed << from;
    }
    return true;
}

double UndoLevelsSizeGB(int lastLevel) {
    qint64 bytes = 0;
    for (int i = 0; i <= lastLevel && i < kMaxUndoLevels; ++i) {
        if (!lumivo::IsPlainFolder(UndoLevelFolder(i)))
            continue; // what a link leads to is not the levels' size
        QDirIterator it(UndoLevelFolder(i), QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            bytes += it.fileInfo().size();
        }
    }
    return double(bytes) / (1024.0 * 1024.0 * 1024.0);
}

double UserFolderFreeGB() {
    double total = -1.0, free = -1.0;
    MP_UI_GetDiskFreeSpace(QFile::encodeName(lumivo::userFolder()).constData(), &total, &free);
    return free;
}

bool UndoLimitsExceeded(int maxLevels, double minFreeGB, double sizeGB, double freeGB, int lastLevel) {
    return sizeGB > 0.0 && freeGB > 0.0 && (minFreeGB > freeGB || lastLevel >= maxLevels) && lastLevel >= 1;
}

int CountUndoLevelsToRemove(int maxLevels, double minFreeGB, double sizeGB, double freeGB, int lastLevel) {
    if (!UndoLimitsExceeded(maxLevels, minFreeGB, sizeGB, freeGB, lastLevel))
        return -1;
    const int beyond = lastLevel >= maxLevels ? lastLevel - maxLevels + 1 : 0;
    // the newest level always stays, so no estimate goes beyond the others (nor overflows an int)
    const double forSpace = minFreeGB > freeGB ? (minFreeGB - freeGB) / (sizeGB / (lastLevel + 1)) : 0.0;
    return std::max(beyond, int(std::min(forSpace, double(lastLevel))));
}

int ReadUndoLevel(const QString& dataFolder) {
    const QString path = dataFolder + QStringLiteral("/timeline.ini");
    if (!lumivo::IsRegularFile(path, lumivo::ELinks::Refuse))
        return -1;
    const QSettings settings(path, QSettings::IniFormat);
    bool ok = false;
    const qlonglong level = settings.value(QStringLiteral("undolevel")).toLongLong(&ok);
    if (!ok || level < 0)
        return -1;
    return level >= kMaxUndoLevels ? kMaxUndoLevels - 1 : int(level);
}

bool SaveUndoLevels(const QString& dataFolder, int level) {
    if (level < 0 || level >= kMaxUndoLevels)
        return false;
    const QString user = lumivo::userFolder();
    bool ok = true;
    for (int i = 0; i <= level; ++i) {
        const QString name = QStringLiteral("temp%1").arg(i);
        RemoveDir(dataFolder + QLatin1Char('/') + name);
        if (!lumivo::IsPlainFolder(user + name))
            continue;
        std::printf("copyDir: %s -> %s\n", qPrintable(user + name), qPrintable(dataFolder + '/' + name));
        ok = CopyDir(user + name, dataFolder + QLatin1Char('/') + name) && ok;
    }
    for (int j = level + 1; j < kMaxUndoLevels; ++j) {
        const QString stale = dataFolder + QStringLiteral("/temp%1").arg(j);
        if (!QFileInfo(stale).isDir())
            break;
        std::printf("removeDir: %s\n", qPrintable(stale));
        RemoveDir(stale);
    }
    QSettings timeline(dataFolder + QStringLiteral("/timeline.ini"), QSettings::IniFormat);
    timeline.setValue(QStringLiteral("undolevel"), level);
    timeline.sync();
    return ok && timeline.status() == QSettings::NoError;
}

int RestoreUndoLevels(const QString& dataFolder, const std::function<void(int, int)>& progress) {
    // The newest level is the one recorded, but never beyond the level folders the project holds: a
    // number read from a file makes no empty levels of its own. A level "folder" that is a link is none:
    // following it would copy whatever it leads to into the per-user folder.
    int level = ReadUndoLevel(dataFolder);
    while (level >= 0 && !lumivo::IsPlainFolder(dataFolder + QStringLiteral("/temp%1").arg(level)))
        --level;
    const QString user = lumivo::userFolder();
    for (int i = 0; i <= level; ++i) {
        const QString name = QStringLiteral("temp%1").arg(i);
        RemoveDir(user + name);
        if (lumivo::IsPlainFolder(dataFolder + QLatin1Char('/') + name)) {
            std::printf("copyDir: %s -> %s\n", qPrintable(dataFolder + '/' + name), qPrintable(user + name));
            CopyDir(dataFolder + QLatin1Char('/') + name, user + name);
        } else {
            // a level missing from the project stays an empty one, so the later levels keep their numbers
            QDir().mkpath(user + name);
        }
        if (progress)
            progress(i, level);
    }
    return level;
}

namespace {
std::atomic<RemoveFailureHook> s_removeFailureHook{nullptr};
} // namespace

RemoveFailureHook SetRemoveFailureHook(RemoveFailureHook hook) { return s_removeFailureHook.exchange(hook); }

bool RemoveDir(const QString& folder) {
    if (const RemoveFailureHook fails = s_removeFailureHook.load(); fails && fails(folder))
        return false;
    const QFileInfo info(folder);
    if (info.isSymLink() || info.isFile())
        return QFile::remove(folder); // a link goes, never what it points to; a stray file in its place too
    return !info.exists() || QDir(folder).removeRecursively();
}

bool CopyDir(const QString& source, const QString& destination) {
    // Neither the folder itself nor anything in it is followed when it is a link, and only regular files
    // are copied: a pipe would block the copy, a device might never end.
    if (!lumivo::IsPlainFolder(source) || !QDir().mkpath(destination))
        return false;
    const QDir from(source);
    bool ok = true;
    for (const QFileInfo& entry :
         from.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString target = destination + QLatin1Char('/') + entry.fileName();
        if (lumivo::IsPlainFolder(entry.filePath())) {
            ok = CopyDir(entry.filePath(), target) && ok;
        } else if (lumivo::IsRegularFile(entry.filePath(), lumivo::ELinks::Refuse)) {
            QFile::remove(target);
            ok = QFile::copy(entry.filePath(), target) && ok;
        } else {
            std::printf("copyDir: skipped %s (a link or no regular file)\n", qPrintable(entry.filePath()));
        }
    }
    return ok;
}

bool ReadUndoThumbnail(const QString& levelFolder, void* thumb) {
    const QString path = levelFolder + QStringLiteral("/undo.dat");
    if (!thumb || !lumivo::IsPlainFolder(levelFolder) || !lumivo::IsRegularFile(path, lumivo::ELinks::Refuse))
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) &&
           file.read(static_cast<char*>(thumb), kUndoThumbBytes) == kUndoThumbBytes;
}

QString ReadUndoTime(const QString& levelFolder) {
    const QString path = levelFolder + QStringLiteral("/datetime.ini");
    if (!lumivo::IsPlainFolder(levelFolder) || !lumivo::IsRegularFile(path, lumivo::ELinks::Refuse))
        return QString();
    return lumivo::SettingsText(QSettings(path, QSettings::IniFormat), QStringLiteral("datetime"),
                                lumivo::ETextKind::Name);
}

} // namespace projectfile
