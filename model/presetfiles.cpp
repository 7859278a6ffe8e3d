#include "presetfiles.h"

#include "buildform.h"
#include "postprocessing.h"
#include "regularfile.h"
#include "presetsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cstring>

namespace {

const QString kUserPrefix = QStringLiteral("pp_vu_");
const QString kIni = QStringLiteral(".ini");

QString withSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QStringList filesMatching(const QString& folder, const QString& pattern) {
    const QDir dir(folder);
    const QStringList names = dir.entryList(QStringList(pattern), QDir::Files, QDir::Name);
    QStringList paths;
    for (const QString& name : names)
        paths << dir.absoluteFilePath(name);
    return paths;
}

QString trDock(const char* text) { return QCoreApplication::translate("HDRPresetsDockWidget", text); }

// The end of a copy's text: its length without the blank space and line ends after its last line, how many
// line ends follow that line, and the last line the settings read. A text editor may take the last line end away or
// add a blank line; neither changes the copy.
struct STextEnd {
    qint64 length = 0;
    int lineEnds = 0;
    QByteArray lastLine;
};
bool readTextEnd(QFile& bytes, STextEnd& end) {
    constexpr qint64 kTail = 64 * 1024; // far more than the longest line a preset writes
    const qint64 from = std::max<qint64>(0, bytes.size() - kTail);
    if (!bytes.seek(from))
        return false;
    const QByteArray tail = bytes.read(bytes.size() - from);
    int at = int(tail.size());
    while (at > 0 && std::memchr(" \t\r\n\f\v", tail[at - 1], 6)) {
        end.lineEnds += tail[at - 1] == '\n';
        --at;
    }
    end.length = from + at;
    // the last line the settings read: blank lines and comments between it and the end are passed over
    for (int lineEnd = at; lineEnd > 0;) {
        const int start = int(tail.lastIndexOf('\n', lineEnd - 1)) + 1;
        end.lastLine = tail.mid(start, lineEnd - start).trimmed();
        if (!end.lastLine.isEmpty() && !end.lastLine.startsWith(';') && !end.lastLine.startsWith('#'))
            break;
        lineEnd = start - 1;
    }
    return true;
}

// Whether the last line of a copy was cut inside itself. The program ends a copy with a whole key line:
// a section's name there holds nothing, and a line without a value, or with the start of the value the
// program writes for its key (the count of a row's values, a switch's "true" or "false"), was cut. The
// start of a number is a number too: there only the recorded length tells.
bool lastLineCut(const QByteArray& line) {
    const int equals = int(line.indexOf('='));
    if (line.startsWith('[') || equals < 0)
        return true;
    const QByteArray key = line.left(equals).trimmed(), value = line.mid(equals + 1).trimmed();
    const auto startOf = [&](const QByteArray& whole) { return value.size() < whole.size() && whole.startsWith(value); };
    if (value.isEmpty() || startOf("true") || startOf("false"))
        return true;
    return (key.endsWith("\\size") || key.endsWith("/size")) && startOf(QByteArray::number(MP_MAX_PARAMETERSETS));
}

// Whether a preset copy was cut short. The program writes a copy whole: every operator holds its seven
// keys and every parameter row its kind and the count of its values, and the last line is a whole key
// line. Where the project recorded the length it wrote (with the one line end the program ends a file
// with), a copy whose text is shorter was cut, whatever line it ends with: cleanly between two operators,
// or right after a whole row. Where an older project recorded none, a blank line at the end is taken for
// a cut where the next operator was to begin, which a whole copy of the program never ends with.
bool cutCopy(const QString& path, CPresetSettingsFile& file, qint64 wholeBytes) {
    QFile bytes(path);
    STextEnd end;
    if (!bytes.open(QIODevice::ReadOnly) || !readTextEnd(bytes, end))
        return true;
    if (wholeBytes >= 0 ? end.length < wholeBytes - 1 : end.lineEnds > 1)
        return true;
    if (lastLineCut(end.lastLine))
        return true;
    static const char* const operatorKeys[] = {"Kernel",       "eType",   "bActive",       "iprecalcSmooth",
                                               "bReadBWPoint", "bCalcBW", "bCalcGradation"};
    QSettings& s = file.Settings();
    QStringList groups = s.childGroups();
    std::sort(groups.begin(), groups.end());
    // the operators a reader takes: Operator_000000 on, up to the first gap
    for (int i = 0; i < groups.size() && groups[i] == PresetOperatorGroup(i); ++i) {
        s.beginGroup(groups[i]);
        bool whole = std::all_of(std::begin(operatorKeys), std::end(operatorKeys),
                                 [&](const char* key) { return s.contains(QLatin1String(key)); });
        const QStringList rows = s.childGroups();
        for (int k = 0; whole && rows.contains(QStringLiteral("Parameter_%1").arg(k)); ++k)
            whole = s.contains(QStringLiteral("Parameter_%1/eType").arg(k)) &&
                    s.contains(QStringLiteral("Parameter_%1/pfValues/size").arg(k));
        s.endGroup();
        if (!whole)
            return true;
    }
    return false;
}

} // namespace

int CPresetFiles::ProgramVersion() { return lumivo::isLaterForm() ? 22602132 : 22502033; }

QStringList CPresetFiles::BuiltInPresets(const QString& settingsFolder) {
    return filesMatching(settingsFolder, QStringLiteral("pp_v%1_*.ini").arg(0));
}

qint64 CPresetFiles::UserPresetNumber(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (!name.startsWith(kUserPrefix) || !name.endsWith(kIni))
        return -1;
    const QString digits = name.mid(kUserPrefix.size(), name.size() - kUserPrefix.size() - kIni.size());
    if (digits.isEmpty() || digits.size() > 15)
        return -1;
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    return digits.toLongLong();
}

QStringList CPresetFiles::UserPresets(const QString& userFolder) {
    QStringList paths = filesMatching(userFolder, kUserPrefix + QStringLiteral("*.ini"));
    // Numbers by value: "pp_vu_1000000.ini" comes after "pp_vu_999999.ini", which name order denies.
    std::stable_sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        const qint64 na = UserPresetNumber(a), nb = UserPresetNumber(b);
        if ((na < 0) != (nb < 0))
            return nb < 0;
        return na >= 0 && na < nb;
    });
    return paths;
}

QString CPresetFiles::NextUserPresetPath(const QString& userFolder) {
    const QString folder = withSlash(userFolder);
    qint64 next = 0;
    for (const QString& path : filesMatching(folder, kUserPrefix + QStringLiteral("*.ini")))
        next = std::max(next, UserPresetNumber(path) + 1);
    QString path;
    do
        path = folder + kUserPrefix + QStringLiteral("%1").arg(next++, 6, 10, QLatin1Char('0')) + kIni;
    while (QFileInfo::exists(path));
    return path;
}

int CPresetFiles::CheckSettingsImportable(const QString& path, const QString& settingsFolder,
                                          const QString& userFolder) {
    // a pipe or a device offered for import is faulty like an unreadable file, and is never opened
    if (!lumivo::IsRegularFile(path))
        return IMPORT_NO_CATEGORY;
    const CPresetSettingsFile bounded(path);
    const QSettings& file = bounded.Settings();
    int code = IMPORT_OK;
    if (!file.contains(QStringLiteral("Category")))
        code = IMPORT_NO_CATEGORY;
    else if (!file.contains(QStringLiteral("DisplayName")))
        code = IMPORT_NO_DISPLAYNAME;
    else if (!file.contains(QStringLiteral("TimeStamp")))
        code = IMPORT_NO_TIMESTAMP;

    const char* const versionKeys[] = {"VersionFamily", "VersionMajor", "VersionMinor", "VersionBuild"};
    if (std::all_of(std::begin(versionKeys), std::end(versionKeys),
                    [&](const char* key) { return file.contains(QLatin1String(key)); })) {
        const int family = file.value(QStringLiteral("VersionFamily")).toInt();
        const qint64 version = qint64(file.value(QStringLiteral("VersionMajor")).toInt()) * 10000000 +
                               qint64(file.value(QStringLiteral("VersionMinor")).toInt()) * 100000 +
                               file.value(QStringLiteral("VersionBuild")).toInt();
        if (family != 0 || version > ProgramVersion())
            code = IMPORT_INCOMPATIBLE;
    }
    if (code != IMPORT_OK)
        return code;

    const QString stamp = bounded.Text(QStringLiteral("TimeStamp"));
    const QString name = bounded.Text(QStringLiteral("DisplayName"));
    const QString category = bounded.Text(QStringLiteral("Category"));
    const QStringList known = BuiltInPresets(settingsFolder) + UserPresets(userFolder);
    for (const QString& other : known) {
        const CPresetSettingsFile otherFile(other);
        if (otherFile.Text(QStringLiteral("TimeStamp")) == stamp &&
            otherFile.Text(QStringLiteral("DisplayName")) == name &&
            otherFile.Text(QStringLiteral("Category")) == category)
            return IMPORT_PRESENT;
    }
    return IMPORT_OK;
}

void CPresetFiles::SImportSummary::Add(int code, const QString& fileName) {
    switch (code) {
    case IMPORT_OK: imported << fileName; break;
    case IMPORT_PRESENT: present << fileName; break;
    case IMPORT_INCOMPATIBLE: incompatible << fileName; break;
    default: faulty << fileName; break;
    }
}

QString CPresetFiles::SImportSummary::Text() const {
    const auto list = [](const char* heading, const QStringList& names) {
        QString text = trDock(heading) + QLatin1Char(' ');
        for (const QString& name : names)
            text += name + QStringLiteral("  ");
        return text;
    };
    const QString gap = QStringLiteral("\r\n\r\n");
    QString text;
    if (!imported.isEmpty()) {
        text += list(QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Importierte Presets:"), imported);
        if (!present.isEmpty() || !incompatible.isEmpty() || !faulty.isEmpty())
            text += gap;
    }
    if (!present.isEmpty()) {
        text += list(QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Bereits vorhandene Presets:"), present);
        if (!incompatible.isEmpty() || !faulty.isEmpty())
            text += gap;
    }
    if (!incompatible.isEmpty()) {
        text += list(QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Inkompatible Presets:"), incompatible);
        if (!faulty.isEmpty())
            text += gap;
    }
    if (!faulty.isEmpty())
        text += list(QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Fehlerhafte Presets:"), faulty);
    return text;
}

bool CPresetFiles::Combine(const QString& pathA, const QString& pathB, const QString& nameA,
                           const QString& nameB, const QString& resultPath) {
    CPostProcessing result;
    // The append form reads operators only, so the result keeps its own empty header.
    const bool readA = result.FromSettings(pathA);
    const bool readB = result.FromSettings(pathB);
    result.SetDisplayName(nameA + QStringLiteral(" + ") + nameB);
    result.SetCategory(QStringLiteral("user"));
    result.SetTimeStamp(0);
    const bool written = result.ToSettings(resultPath);
    return readA && readB && written;
}

int CPresetFiles::MatchProjectCopy(const QVector<STileKey>& tiles, const QString& copyPath,
                                   qint64 wholeBytes) {
    // A copy in a project's data folder is the folder's own regular file, never a link: whatever a link
    // leads to is not what the project saved. Neither is a folder or a pipe in a copy's place.
    const QFileInfo info(copyPath);
    if (info.isSymLink())
        return kLinkedCopy;
    if (!info.exists())
        return -1;
    if (!lumivo::IsRegularFile(copyPath, lumivo::ELinks::Refuse))
        return kUnreadableCopy;
    // An emptied copy, or one overwritten with anything, reads as settings without the header of a preset,
    // and one with lines the settings cannot parse is damaged: taking either would leave its tile without
    // its name or with part of its operators. The settings read the file at the first key asked for, so
    // their status tells of the file only after the header was looked for.
    CPresetSettingsFile copyFile(copyPath);
    if (!copyFile.HoldsHeader() || copyFile.Settings().status() != QSettings::NoError)
        return kUnreadableCopy;
    // Cut after the header, between the operators or inside a line, a copy still reads as a preset,
    // with fewer operators or values than were saved: its length tells, where the project recorded it,
    // and the copy itself tells, where it ends inside a line or an operator.
    if (cutCopy(copyPath, copyFile, wholeBytes))
        return kCutCopy;
    const QString fileName = info.fileName();
    if (!IsUserPreset(fileName)) {
        for (int i = 0; i < tiles.size(); ++i)
            if (!tiles[i].user && tiles[i].fileName == fileName)
                return i;
        return -1;
    }
    const QSettings& copy = copyFile.Settings();
    const quint32 stamp = copy.value(QStringLiteral("TimeStamp")).toUInt();
    const QString name = copyFile.Text(QStringLiteral("DisplayName"));
    for (int i = 0; i < tiles.size(); ++i)
        if (tiles[i].user && tiles[i].fileName == fileName && tiles[i].timeStamp == stamp)
            return i;
    for (int i = 0; i < tiles.size(); ++i)
        if (tiles[i].user && tiles[i].timeStamp == stamp && tiles[i].displayName == name)
            return i;
    if (stamp == 0)
        return -1;
    int found = -1;
    for (int i = 0; i < tiles.size(); ++i) {
        if (!tiles[i].user || tiles[i].timeStamp != stamp)
            continue;
        if (found >= 0)
            return -1; // ambiguous: better no restore than one into the wrong preset
        found = i;
    }
    return found;
}

QString CPresetFiles::ProjectCopyFault(int code) {
    const char* text = nullptr;
    switch (code) {
    case kLinkedCopy:
        text = QT_TRANSLATE_NOOP("CPostProcessing",
                                 "Die Presetdatei ist eine Verknüpfung; ihr wird nicht gefolgt.");
        break;
    case kCutCopy:
        text = QT_TRANSLATE_NOOP("CPostProcessing",
                                 "Die Presetdatei ist unvollständig und wurde nicht gelesen.");
        break;
    default: return CPostProcessing::UnreadableFileText();
    }
    return QCoreApplication::translate("CPostProcessing", text);
}
