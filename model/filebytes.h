#pragma once
// The bytes of a file as the checks of files the image library would misread follow them: its first
// bytes read as numbers, and a stream of its bytes from a place on.

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstdint>

namespace filebytes {

// The first bytes of a file, read as numbers of either byte order; a number past them reads as 0.
class Head {
  public:
    Head(QFile& file, qint64 bytes) : m_bytes(file.read(bytes)) {}
    qsizetype size() const { return m_bytes.size(); }
    uint32_t byte(qsizetype at) const { return at < m_bytes.size() ? uint8_t(m_bytes[at]) : 0; }
    uint32_t le16(qsizetype at) const { return byte(at) | byte(at + 1) << 8; }
    uint32_t le32(qsizetype at) const { return le16(at) | le16(at + 2) << 16; }
    uint32_t be16(qsizetype at) const { return byte(at) << 8 | byte(at + 1); }
    uint32_t be32(qsizetype at) const { return be16(at) << 16 | be16(at + 2); }
    bool startsWith(const char* signature, qsizetype length) const {
        return m_bytes.startsWith(QByteArray(signature, length));
    }
    const QByteArray& bytes() const { return m_bytes; }

  private:
    QByteArray m_bytes;
};

// The bytes of a file from a place on, read in blocks, so a run-length coded picture of any size is
// followed without holding it in memory.
class Stream {
  public:
    Stream(QFile& file, uint64_t from) : m_file(file) {
        m_ok = from <= uint64_t(file.size()) && file.seek(qint64(from));
    }
    // the next byte, or -1 at the end of the file
    int next() {
        if (m_at == m_block.size() && !fill())
            return -1;
        ++m_taken;
        return uint8_t(m_block[m_at++]);
    }
    // the next two bytes as a big-endian number, or -1 at the end of the file
    int64_t next16be() {
        const int high = next(), low = high < 0 ? -1 : next();
        return low < 0 ? -1 : int64_t(high) << 8 | low;
    }
    // passes over n bytes; false when the file ends before them
    bool skip(uint64_t n) {
        while (n > 0) {
            if (m_at == m_block.size() && !fill())
                return false;
            const uint64_t step = std::min<uint64_t>(n, uint64_t(m_block.size() - m_at));
            m_at += qsizetype(step);
            m_taken += step;
            n -= step;
        }
        return true;
    }
    // the next n bytes, fewer at the end of the file
    QByteArray read(uint64_t n) {
        QByteArray bytes;
        for (int c; n > 0 && (c = next()) >= 0; --n)
            bytes.append(char(c));
        return bytes;
    }
    // how many bytes were passed since the start
    uint64_t taken() const { return m_taken; }

  private:
    bool fill() {
        if (!m_ok)
            return false;
        m_block = m_file.read(1 << 20);
        m_at = 0;
        return !m_block.isEmpty();
    }
    QFile& m_file;
    QByteArray m_block;
    qsizetype m_at = 0;
    uint64_t m_taken = 0;
    bool m_ok = false;
};

} // namespace filebytes
