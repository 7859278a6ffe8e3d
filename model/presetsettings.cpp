#include "presetsettings.h"

#include "filetext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>
#include <vector>

QString PresetOperatorGroup(int i) { return QStringLiteral("Operator_%1").arg(i, 6, 10, QLatin1Char('0')); }

namespace {

// The top-level group a group path starts with (a section's name, or a key of the "General" section), as
// the file writes it: up to the first "/" or "\".
QByteArray topGroup(const char* text, int length) {
    int end = 0;
    while (end < length && text[end] != '/' && text[end] != '\\')
        ++end;
    return QByteArray(text, end).trimmed();
}

// The index of a group that is one of the operators beyond the limit, named as the program names them
// ("Operator_" and the index in at least six digits, without further leading zeros); -1 for any other.
qlonglong operatorBeyond(const QByteArray& group) {
    static const QByteArray prefix("Operator_");
    const int digits = group.size() - prefix.size();
    if (!group.startsWith(prefix) || digits < 6 || digits > 10 || (digits > 6 && group[prefix.size()] == '0'))
        return -1;
    qlonglong index = 0;
    for (int i = prefix.size(); i < group.size(); ++i) {
        if (group[i] < '0' || group[i] > '9')
            return -1;
        index = index * 10 + (group[i] - '0');
    }
    return index >= kMaxPresetOperators && index <= INT_MAX ? index : -1;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// Decides line by line which lines of a preset file are read, and remembers the kept ones as ranges of
// the file, so that nothing is copied unless something is left out.
class CScan {
  public:
    explicit CScan(QByteArray last) : m_last(std::move(last)) {}

    void Line(const char* line, int length, qint64 offset) {
        const char* text = line;
        int size = length;
        while (size > 0 && isSpace(*text)) {
            ++text;
            --size;
        }
        while (size > 0 && isSpace(text[size - 1]))
            --size;
        if (offset == 0 && size >= 3 && std::memcmp(text, "\xEF\xBB\xBF", 3) == 0) {
            text += 3;
            size -= 3;
        }
        bool keep = true;
        const char* close =
            size > 0 && text[0] == '[' ? static_cast<const char*>(std::memchr(text, ']', size)) : nullptr;
        if (close) {
            const QByteArray name = QByteArray(text + 1, int(close - text) - 1).trimmed();
            m_bTopLevel = name == "General";
            const QByteArray group = topGroup(name.constData(), name.size());
            m_bDropSection = !m_bTopLevel && group > m_last;
            if (m_bDropSection)
                leave(group);
            keep = !m_bDropSection;
        } else if (m_bTopLevel) {
            // a key "group/key" of the top level belongs to that group
            const char* equals = size > 0 ? static_cast<const char*>(std::memchr(text, '=', size)) : nullptr;
            const int keyLength = equals ? int(equals - text) : size;
            const QByteArray group = topGroup(text, keyLength);
            if (group.size() < QByteArray(text, keyLength).trimmed().size() && group > m_last) {
                leave(group);
                keep = false;
            }
        } else {
            keep = !m_bDropSection;
        }
        if (!keep)
            return;
        if (!m_Kept.empty() && m_Kept.back().second == offset)
            m_Kept.back().second = offset + length;
        else
            m_Kept.emplace_back(offset, offset + length);
    }

    bool LeftOut() const { return !m_first.isEmpty(); }
    const QByteArray& First() const { return m_first; }
    /// Operators left out, each counted once however often the file names it.
    int Operators() {
        std::sort(m_operators.begin(), m_operators.end());
        return int(std::unique(m_operators.begin(), m_operators.end()) - m_operators.begin());
    }
    const std::vector<std::pair<qint64, qint64>>& Kept() const { return m_Kept; }

  private:
    void leave(const QByteArray& group) {
        if (m_first.isEmpty() || group < m_first)
            m_first = group;
        if (const qlonglong index = operatorBeyond(group); index >= 0)
            m_operators.push_back(index);
    }

    QByteArray m_last;
    bool m_bTopLevel = true;     // in the "General" section, or before any section
    bool m_bDropSection = false; // the current section's group is left out
    QByteArray m_first;
    std::vector<qlonglong> m_operators;
    std::vector<std::pair<qint64, qint64>> m_Kept;
};

constexpr qint64 kChunk = qint64(4) << 20;

} // namespace

CPresetSettingsFile::CPresetSettingsFile(const QString& path) {
    // Groups sort after the last operator a preset holds only when they can never be read: a reader takes
    // the header's keys and the operators "Operator_000000" … up to the limit, in sorted order.
    CScan scan(PresetOperatorGroup(kMaxPresetOperators - 1).toLatin1());
    QFile file(path);
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)) {
        QByteArray buffer;
        qint64 bufferStart = 0; // the file offset of the buffer's first byte
        for (;;) {
            const QByteArray chunk = file.read(kChunk);
            const bool end = chunk.isEmpty();
            buffer += chunk;
            int at = 0;
            for (;;) {
                const char* newline = static_cast<const char*>(
                    std::memchr(buffer.constData() + at, '\n', size_t(buffer.size() - at)));
                if (!newline && !(end && at < buffer.size()))
                    break;
                const int length = newline ? int(newline - buffer.constData()) - at + 1 : buffer.size() - at;
                scan.Line(buffer.constData() + at, length, bufferStart + at);
                at += length;
            }
            buffer.remove(0, at);
            bufferStart += at;
            if (end)
                break;
        }
    }
    if (scan.LeftOut()) {
        m_pCopy =
            std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/lumivo-preset-XXXXXX.ini"));
        bool copied = m_pCopy->open();
        for (const auto& [from, to] : scan.Kept()) {
            copied = copied && file.seek(from);
            for (qint64 at = from; copied && at < to;) {
                const QByteArray piece = file.read(std::min(kChunk, to - at));
                copied = !piece.isEmpty() && m_pCopy->write(piece) == piece.size();
                at += piece.size();
            }
        }
        if (copied && m_pCopy->flush()) {
            m_FirstLeftOut = QString::fromUtf8(scan.First());
            m_iOperatorsLeftOut = scan.Operators();
            m_pSettings = std::make_unique<QSettings>(m_pCopy->fileName(), QSettings::IniFormat);
            return;
        }
        m_pCopy.reset(); // no room for the copy: the whole file is read, as slow as that is
    }
    m_pSettings = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

CPresetSettingsFile::~CPresetSettingsFile() = default;

bool CPresetSettingsFile::HoldsHeader() const {
    const QSettings& s = *m_pSettings;
    return s.contains(QStringLiteral("TimeStamp")) && s.contains(QStringLiteral("DisplayName")) &&
           s.contains(QStringLiteral("Category"));
}

QString CPresetSettingsFile::Text(const QString& key, bool* cut) const {
    return lumivo::SettingsText(*m_pSettings, key, lumivo::ETextKind::Name, QString(), cut);
}
