// Preset files: an INI file with a header and one group per operator, one subgroup per parameter row
// holding its 256 values as thousandths in an array.

#include "postprocessing.h"

#include "buildform.h"
#include "filetext.h"
#include "regularfile.h"
#include "presetsettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

// No shipped preset comes near this; the bound keeps a hostile file from taking all memory and time.
constexpr int kMaxOperators = kMaxPresetOperators;

QString operatorGroup(int i) { return PresetOperatorGroup(i); }
QString parameterGroup(int k) { return QStringLiteral("Parameter_") + QString::number(k); }

// Thousandths as an unsigned 32-bit number. The product is taken in single precision, as the values were
// made, so that 0.7 is stored as 700 and not 699. Values that the format cannot hold (negative, NaN) are
// stored as 0, values above it as its largest.
quint32 toThousandths(float value) {
    const float scaled = value * 1000.0f;
    if (!(scaled > 0.0f))
        return 0;
    if (scaled >= 4294967296.0f)
        return 4294967295u;
    return quint32(scaled);
}

// What a preset file may hold wrongly; each is read around and named in the preset's error text.
struct ReadFaults {
    bool tooMany = false;     // parameter rows beyond the record, values beyond a row
    int operatorsLeftOut = 0; // operators beyond the bound, not read
    bool invalid = false;     // values of the wrong type or out of range, read as 0
    bool outOfRange = false;  // values beyond what their control sets, brought into its range
    bool unknownKind = false; // rows of a kind no control has, set to their control's default
    bool textCut = false;     // texts longer than a name may be, cut
};

int readInt(const QSettings& s, const QString& key, ReadFaults& faults) {
    const QVariant v = s.value(key);
    if (!v.isValid())
        return 0;
    bool ok = false;
    const int i = v.toInt(&ok);
    faults.invalid |= !ok;
    return ok ? i : 0;
}

bool readBool(const QSettings& s, const QString& key) { return s.value(key).toBool(); }

float readThousandths(const QSettings& s, ReadFaults& faults) {
    const QVariant v = s.value(QStringLiteral("uiValue"));
    if (!v.isValid())
        return 0.0f;
    bool ok = false;
    const qlonglong i = v.toLongLong(&ok);
    if (!ok || i < 0 || i > 0xffffffffLL) {
        faults.invalid = true;
        return 0.0f;
    }
    return float(quint32(i)) * 0.001f;
}

// The values of a parameter row its control shows, by the row's kind, and the range the control keeps them
// in: a slider's relative position, the points of a position, line or curve picker (where the mouse
// places them, 0..1), a colour's red, green and blue (0..1) and a blend row's opacity (0..100 %). The
// blend mode's number is matched against the modes the panel offers; the colour picker's own pair and a
// geometry's masks are left as they are.
struct SRowRange {
    int first, count;
    float high;
};
SRowRange rowRange(quint32 kind) {
    switch (kind) {
    case 0: return {0, 1, 1.0f};
    case 1: return {0, 2, 1.0f};
    case 2: return {0, 12, 1.0f};
    case 3: return {2, 3, 1.0f};
    case 4: return {0, 4, 1.0f};
    case 5: return {1, 1, 100.0f};
    default: return {0, 0, 0.0f};
    }
}

// The row kinds the panel has a control for: slider, position, spline, colour, line, blend and geometry.
constexpr quint32 kLastRowKind = 6;
bool knownRowKind(quint32 kind) { return kind <= kLastRowKind; }

// The operators every preset file is held to; the panel sets them once it has read its catalogue. Files
// are read on the batch's and the loader's threads too, so each read takes its own copy under the lock.
QMutex g_knownLock;
QVector<SOperator> g_known;

QVector<SOperator> knownOperators() {
    const QMutexLocker lock(&g_knownLock);
    return g_known;
}

// Brings the values a row's control shows into its range: a value beyond it (a slider at 4 294 967,
// far past its right end) would paint the whole picture white, where the control can only show its end.
void boundRow(SParameter& row, ReadFaults& faults) {
    const SRowRange range = rowRange(row.eType);
    for (int i = range.first; i < range.first + range.count; ++i) {
        // a value is read as thousandths times 0.001, so its control's end reads a little above it
        if (row.pfValues[i] <= range.high + 0.0005f)
            continue;
        row.pfValues[i] = range.high;
        faults.outOfRange = true;
    }
}

// Subgroup names in text order, except that "Parameter_<n>" orders by n: the same as text order for the
// ten rows a record has, and the rows of a file with more still come in the order of their indices.
QStringList sortedGroups(QStringList groups) {
    auto key = [](const QString& name) {
        static const QString prefix = QStringLiteral("Parameter_");
        if (name.startsWith(prefix)) {
            bool ok = false;
            const uint n = name.mid(prefix.size()).toUInt(&ok);
            if (ok && QString::number(n) == name.mid(prefix.size()))
                return prefix + QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0'));
        }
        return name;
    };
    std::sort(groups.begin(), groups.end(),
              [&](const QString& a, const QString& b) { return key(a) < key(b); });
    return groups;
}

SOperator readOperator(CPresetSettingsFile& file, bool catalogued, ReadFaults& faults) {
    QSettings& s = file.Settings();
    SOperator op;
    op.kernel = file.Text(QStringLiteral("Kernel"), &faults.textCut);
    op.id = qHash(op.kernel);
    op.eType = readInt(s, QStringLiteral("eType"), faults);
    op.bActive = readBool(s, QStringLiteral("bActive"));
    op.iprecalcSmooth = readInt(s, QStringLiteral("iprecalcSmooth"), faults);
    op.bReadBWPoint = readBool(s, QStringLiteral("bReadBWPoint"));
    op.bCalcBW = readBool(s, QStringLiteral("bCalcBW"));
    op.bCalcGradation = readBool(s, QStringLiteral("bCalcGradation"));
    const QStringList rows = sortedGroups(s.childGroups());
    for (int k = 0; k < rows.size(); ++k) {
        if (rows[k] != parameterGroup(k))
            break;
        if (k >= MP_MAX_PARAMETER) { // a record has no room for more rows
            faults.tooMany = true;
            break;
        }
        SParameter row;
        s.beginGroup(rows[k]);
        row.eType = quint32(readInt(s, QStringLiteral("eType"), faults));
        // A count below 0, or one that is no number, gives none of the row's values: the row is damaged.
        const QVariant size = s.value(QStringLiteral("pfValues/size"));
        bool counted = true;
        const int stored = size.isValid() ? size.toInt(&counted) : 0;
        faults.invalid |= !counted || stored < 0;
        const int count = s.beginReadArray(QStringLiteral("pfValues"));
        s.endArray();
        faults.tooMany |= count > MP_MAX_PARAMETERSETS;
        // Only the entries the file holds are read (a row keeps few of its 256 values, and every preset
        // tile reads its file at the start); an entry the file leaves out is 0, as reading it would give.
        // Values stored beyond the count the row gives (entries 1 … count) are no values of the row: they
        // are passed over, and said so, as the values beyond a row are. (A count that is damaged is told
        // as such above.)
        const bool countTrusted = size.isValid() && counted && stored >= 0;
        s.beginGroup(QStringLiteral("pfValues"));
        for (const QString& entry : s.childGroups()) {
            bool number = false;
            const int index = entry.toInt(&number); // the array's entries count from 1
            if (!number || index < 1 || index > count || QString::number(index) != entry) {
                faults.tooMany |= countTrusted;
                continue;
            }
            if (index > MP_MAX_PARAMETERSETS)
                continue; // told with the count above
            s.beginGroup(entry);
            row.pfValues[index - 1] = readThousandths(s, faults);
            s.endGroup();
        }
        s.endGroup();
        s.endGroup();
        // A row of a kind no control has is damaged: none of its values can be trusted (a value of
        // 4 294 967 paints the picture black). Its control's default takes its place where the catalogue
        // is known (KeepToOperators); without one its values are read as 0, and the message says so.
        if (!knownRowKind(row.eType)) {
            std::fill(std::begin(row.pfValues), std::end(row.pfValues), 0.0f);
            (catalogued ? faults.unknownKind : faults.invalid) = true;
        }
        boundRow(row, faults);
        op.parameters.append(row);
    }
    return op;
}

QString trPreset(const char* text) { return QCoreApplication::translate("CPostProcessing", text); }

} // namespace

bool CPostProcessing::ToSettings() { return writeFile(m_SettingsPath); }

bool CPostProcessing::ToSettings(const QString& path) {
    const QString kept = std::exchange(m_SettingsPath, path);
    const bool ok = writeFile(m_SettingsPath);
    m_SettingsPath = kept;
    return ok;
}

bool CPostProcessing::FromSettings() { return readFile(m_SettingsPath); }

bool CPostProcessing::FromProjectCopy(const QString& path) {
    const QString kept = std::exchange(m_SettingsPath, path);
    const bool ok = readFile(m_SettingsPath);
    m_SettingsPath = kept;
    return ok;
}

bool CPostProcessing::FromSettings(const QString& path) {
    const QString kept = std::exchange(m_SettingsPath, path);
    m_bAppend = true;
    const bool ok = readFile(m_SettingsPath);
    m_bAppend = false;
    m_SettingsPath = kept;
    return ok;
}

bool CPostProcessing::writeFile(const QString& path) {
    m_LastError.clear();
    // a pipe or a device in the file's place fails as an unwritable file instead of blocking
    QSettings s(lumivo::SettingsPath(path), QSettings::IniFormat);
    s.clear();
    const bool later = lumivo::isLaterForm();
    s.setValue(QStringLiteral("TimeStamp"), m_uiTimeStamp);
    s.setValue(QStringLiteral("DisplayName"), m_DisplayName);
    s.setValue(QStringLiteral("Category"), m_Category);
    s.setValue(QStringLiteral("VersionMajor"), 2);
    s.setValue(QStringLiteral("VersionMinor"), later ? 26 : 25);
    s.setValue(QStringLiteral("VersionBuild"), later ? 2132 : 2033);
    s.setValue(QStringLiteral("VersionFamily"), 0);
    for (int i = 0; i < m_Operators.size(); ++i) {
        const SOperator& op = m_Operators[i];
        s.beginGroup(operatorGroup(i));
        s.setValue(QStringLiteral("Kernel"), op.kernel);
        s.setValue(QStringLiteral("eType"), op.eType);
        s.setValue(QStringLiteral("bActive"), op.bActive);
        s.setValue(QStringLiteral("iprecalcSmooth"), op.iprecalcSmooth);
        s.setValue(QStringLiteral("bReadBWPoint"), op.bReadBWPoint);
        s.setValue(QStringLiteral("bCalcBW"), op.bCalcBW);
        s.setValue(QStringLiteral("bCalcGradation"), op.bCalcGradation);
        for (int j = 0; j < op.parameters.size(); ++j) {
            const SParameter& row = op.parameters[j];
            s.beginGroup(parameterGroup(j));
            s.setValue(QStringLiteral("eType"), row.eType);
            s.beginWriteArray(QStringLiteral("pfValues"), MP_MAX_PARAMETERSETS);
            for (int k = 0; k < MP_MAX_PARAMETERSETS; ++k) {
                s.setArrayIndex(k);
                if (row.pfValues[k] != 0.0f)
                    s.setValue(QStringLiteral("uiValue"), toThousandths(row.pfValues[k]));
            }
            s.endArray();
            s.endGroup();
        }
        s.endGroup();
    }
    s.sync();
    if (s.status() != QSettings::NoError) {
        m_LastError = trPreset(
            QT_TRANSLATE_NOOP("CPostProcessing", "Die Presetdatei konnte nicht geschrieben werden."));
        return false;
    }
    m_CutPaths.remove(path); // the file now holds what the preset holds
    return true;
}

QString CPostProcessing::UnreadableFileText() {
    return trPreset(QT_TRANSLATE_NOOP("CPostProcessing", "Die Presetdatei konnte nicht gelesen werden."));
}

QString CPostProcessing::OutOfRangeText() {
    return trPreset(QT_TRANSLATE_NOOP("CPostProcessing",
                                      "Die Presetdatei enthält Werte außerhalb des Bereichs "
                                      "ihrer Regler; sie wurden in den Bereich gebracht."));
}

QString CPostProcessing::UnknownOperatorText(const QString& kernel) {
    return trPreset(QT_TRANSLATE_NOOP("CPostProcessing",
                                      "Die Presetdatei nennt den Filter %1, den das Programm nicht kennt; er "
                                      "wurde ausgelassen."))
        .arg(kernel);
}

QString CPostProcessing::UnknownRowKindText() {
    return trPreset(QT_TRANSLATE_NOOP("CPostProcessing",
                                      "Die Presetdatei enthält Parameter einer Art, die das Programm nicht "
                                      "kennt; sie wurden auf die Grundwerte ihrer Regler gesetzt."));
}

void CPostProcessing::SetKnownOperators(const QVector<SOperator>& known) {
    const QMutexLocker lock(&g_knownLock);
    g_known = known;
}

QStringList CPostProcessing::KeepToOperators(const QVector<SOperator>& known) {
    bool bounded = false;
    const QStringList unknown = keepToKnown(known, bounded);
    if (bounded && !m_LastError.contains(OutOfRangeText()))
        m_LastError += (m_LastError.isEmpty() ? QString() : QStringLiteral("\n")) + OutOfRangeText();
    return unknown;
}

QStringList CPostProcessing::keepToKnown(const QVector<SOperator>& known, bool& bounded) {
    QStringList unknown;
    for (int i = 0; i < m_Operators.size();) {
        SOperator& op = m_Operators[i];
        const auto entry = std::find_if(known.cbegin(), known.cend(), [&](const SOperator& k) {
            return k.id == op.id && k.kernel == op.kernel;
        });
        if (entry == known.cend()) {
            unknown << op.kernel;
            m_Operators.remove(i);
            continue;
        }
        // No control sets the pre-pass: an operator runs its catalogue entry's or none.
        const int pre = std::clamp(op.iprecalcSmooth, 0, std::max(entry->iprecalcSmooth, 0));
        bounded |= pre != op.iprecalcSmooth;
        op.iprecalcSmooth = pre;
        // A row of a kind no control has takes the row its filter's control gives that place.
        for (int k = 0; k < op.parameters.size(); ++k)
            if (!knownRowKind(op.parameters[k].eType) && k < entry->parameters.size())
                op.parameters[k] = entry->parameters[k];
        ++i;
    }
    return unknown;
}

bool CPostProcessing::readFile(const QString& path) {
    m_LastError.clear();
    m_bReadNothing = false;
    if (!m_bAppend) {
        m_Operators.clear();
        m_uiTimeStamp = 0;
        m_DisplayName.clear();
        m_Category.clear();
    }
    const QFileInfo info(path);
    const QString unreadable = UnreadableFileText();
    if (!lumivo::IsRegularFile(path) || !info.isReadable()) {
        m_LastError = unreadable;
        m_bReadNothing = true;
        return false;
    }
    CPresetSettingsFile file(path);
    QSettings& s = file.Settings();
    if (s.status() != QSettings::NoError) {
        m_LastError = unreadable;
        m_bReadNothing = true;
        return false;
    }
    ReadFaults faults;
    const QVector<SOperator> known = knownOperators();
    if (!m_bAppend) {
        bool ok = false;
        const qlonglong stamp = s.value(QStringLiteral("TimeStamp")).toLongLong(&ok);
        m_uiTimeStamp = ok ? quint32(stamp) : 0; // written unsigned: 2^31 and more read back as written
        m_DisplayName = file.Text(QStringLiteral("DisplayName"), &faults.textCut);
        m_Category = file.Text(QStringLiteral("Category"), &faults.textCut);
    }
    QStringList groups = s.childGroups();
    std::sort(groups.begin(), groups.end());
    int read = 0;
    for (; read < groups.size(); ++read) {
        if (groups[read] != operatorGroup(read))
            break;
        if (read >= kMaxOperators) { // only where the file names a group in a way the scan does not
            faults.tooMany = true;
            break;
        }
        s.beginGroup(groups[read]);
        m_Operators.append(readOperator(file, !known.isEmpty(), faults));
        s.endGroup();
    }
    // Filters the program does not know are left out by name, whichever file a look is read from: a
    // shipped, a user's, an imported preset or a project's copy.
    QStringList unknownFilters;
    if (!known.isEmpty()) {
        bool bounded = false;
        unknownFilters = keepToKnown(known, bounded);
        faults.outOfRange |= bounded;
    }
    // The operators the scan left unread follow the last one read without a gap: the file holds more
    // than a preset can.
    if (read == kMaxOperators && file.FirstLeftOut() == operatorGroup(kMaxOperators))
        faults.operatorsLeftOut = file.OperatorsLeftOut();
    QStringList messages;
    if (faults.operatorsLeftOut > 0)
        messages << trPreset(
                        QT_TRANSLATE_NOOP("CPostProcessing",
                                          "Die Presetdatei enthält %1 Operatoren, ein Preset fasst höchstens "
                                          "%2. Die übrigen %3 wurden nicht gelesen."))
                        .arg(kMaxOperators + faults.operatorsLeftOut)
                        .arg(kMaxOperators)
                        .arg(faults.operatorsLeftOut);
    if (faults.tooMany)
        messages << trPreset(
            QT_TRANSLATE_NOOP("CPostProcessing",
                              "Die Presetdatei enthält mehr Operatoren, Parameter oder Werte, als ein Preset "
                              "fassen kann; der Rest wurde übergangen."));
    if (faults.invalid)
        messages << trPreset(QT_TRANSLATE_NOOP(
            "CPostProcessing", "Die Presetdatei enthält ungültige Werte; sie wurden als 0 gelesen."));
    if (faults.unknownKind)
        messages << UnknownRowKindText();
    if (faults.outOfRange)
        messages << OutOfRangeText();
    for (const QString& kernel : unknownFilters)
        messages << UnknownOperatorText(kernel);
    if (faults.textCut)
        messages << trPreset(QT_TRANSLATE_NOOP("CPostProcessing",
                                               "Die Presetdatei enthält Texte mit mehr als %1 Zeichen; sie "
                                               "wurden gekürzt."))
                        .arg(lumivo::kMaxNameLength);
    // Whether the file holds more than the preset took of it: what was cut is gone from a file the preset
    // is written over. Invalid values read as 0 are no loss, the file held nothing better.
    if (!m_bAppend) {
        if (faults.tooMany || faults.operatorsLeftOut > 0 || faults.textCut || !unknownFilters.isEmpty())
            m_CutPaths.insert(path);
        else
            m_CutPaths.remove(path);
    }
    m_LastError = messages.join(QLatin1Char('\n'));
    return messages.isEmpty();
}
