#pragma once
// A preset file opened as settings with its operator groups beyond what a preset holds left unread. The
// settings class reads a whole file into memory before a single key can be asked for: a file of a
// hundred thousand operators took seconds of processor time to open, every time it was opened, only to
// have all but the first thousand thrown away. The file is therefore scanned line by line first, and
// when it holds groups that sort after the last operator a preset can hold, the settings read a copy
// without them. Every key a preset reader asks for (the header and the operators up to the limit) reads
// as it would from the whole file. Every text of a preset file is read through Text, which cuts it to the
// length of a name.

#include <QSettings>
#include <QString>

#include <memory>

class QTemporaryFile;

/// Operators a preset holds at most.
constexpr int kMaxPresetOperators = 1000;
/// The group of operator i in a preset file ("Operator_000000" …).
QString PresetOperatorGroup(int i);

class CPresetSettingsFile {
  public:
    /// Scans the file at `path` and opens it (or the copy without the groups beyond the limit).
    explicit CPresetSettingsFile(const QString& path);
    ~CPresetSettingsFile();
    CPresetSettingsFile(const CPresetSettingsFile&) = delete;
    CPresetSettingsFile& operator=(const CPresetSettingsFile&) = delete;

    QSettings& Settings() { return *m_pSettings; }
    const QSettings& Settings() const { return *m_pSettings; }
    /// The text of a key (relative to the settings' current group) cut to the length of a name; `cut`,
    /// when given, is set when something was cut.
    QString Text(const QString& key, bool* cut = nullptr) const;
    /// The first group left unread, in the order the settings sort groups (empty: none).
    const QString& FirstLeftOut() const { return m_FirstLeftOut; }
    /// How many operator groups beyond the limit ("Operator_001000" and up) were left unread.
    int OperatorsLeftOut() const { return m_iOperatorsLeftOut; }
    /// Whether the file carries the header every preset file begins with ("TimeStamp", "DisplayName" and
    /// "Category"): a file without it is no preset, whatever else its bytes make of it.
    bool HoldsHeader() const;

  private:
    std::unique_ptr<QTemporaryFile> m_pCopy;
    std::unique_ptr<QSettings> m_pSettings;
    QString m_FirstLeftOut;
    int m_iOperatorsLeftOut = 0;
};
