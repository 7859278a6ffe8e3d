#include "psdfile.h"

#include "filebytes.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace psdfile {

namespace {

// Reads big-endian numbers from the file; any read past its end fails the reader for good.
class Reader {
  public:
    explicit Reader(QFile& file) : m_file(file) {}
    bool ok() const { return m_ok; }
    uint64_t number(int bytes) {
        const QByteArray b = m_file.read(bytes);
        if (b.size() != bytes) {
            m_ok = false;
            return 0;
        }
        uint64_t v = 0;
        for (const char c : b)
            v = (v << 8) | uint8_t(c);
        return v;
    }
    // Skips a section of the given length; fails when the file ends before it.
    void skip(uint64_t length) {
        // compared with what is left before a place is computed: a length may be as large as 64 bits hold
        const uint64_t left = uint64_t(std::max<qint64>(m_file.size() - m_file.pos(), 0));
        if (length > left || !m_file.seek(m_file.pos() + qint64(length)))
            m_ok = false;
    }

  private:
    QFile& m_file;
    bool m_ok = true;
};

// One coded row of `length` bytes from where the stream stands: packets of n + 1 literal bytes (n 0..127)
// or of one byte repeated 1 - n times (n -127..-1; -128 is no packet). It must give exactly `rowBytes`
// without a packet running past the row's data. The stream is left after the row; a packet costs the same
// whatever it holds.
bool rowDecodes(filebytes::Stream& in, uint64_t length, uint64_t rowBytes) {
    uint64_t produced = 0, at = 0;
    while (at < length && produced < rowBytes) {
        const int header = in.next();
        if (header < 0)
            return false;
        ++at;
        const int n = int(int8_t(header));
        if (n >= 0) {
            if (at + uint64_t(n) + 1 > length || !in.skip(uint64_t(n) + 1))
                return false;
            at += uint64_t(n) + 1;
            produced += uint64_t(n) + 1;
        } else if (n != -128) {
            if (at + 1 > length || !in.skip(1))
                return false;
            at += 1;
            produced += uint64_t(1 - n);
        }
    }
    return produced == rowBytes && in.skip(length - at);
}

// Where the merged picture starts and what its header says of it.
struct SPicture {
    bool large = false;
    uint64_t coding = 0, rowBytes = 0, rows = 0;
    uint64_t left = 0; // bytes of the file after the coding's number
};

// Opens the file and follows its sections up to its merged picture; what keeps it from being found (a file
// that cannot be read, is none or ends before it).
EFault findPicture(QFile& file, Reader& in, SPicture* picture) {
    if (!file.open(QIODevice::ReadOnly) || file.read(4) != QByteArray("8BPS", 4))
        return FAULT_UNREADABLE_HEADER;
    const uint64_t version = in.number(2);
    if (version != 1 && version != 2)
        return FAULT_UNREADABLE_HEADER;
    picture->large = version == 2;
    in.skip(6);
    const uint64_t channels = in.number(2), height = in.number(4), width = in.number(4), depth = in.number(2);
    in.skip(2);                                 // colour mode
    in.skip(in.number(4));                      // colour mode data
    in.skip(in.number(4));                      // image resources
    in.skip(in.number(picture->large ? 8 : 4)); // layers and masks
    picture->coding = in.number(2);
    if (!in.ok())
        return FAULT_CUT_SECTIONS;
    if (channels == 0 || width == 0 || height == 0 || depth == 0)
        return FAULT_UNREADABLE_HEADER;
    picture->rowBytes = (width * depth + 7) / 8;
    picture->rows = channels * height;
    picture->left = uint64_t(file.size() - file.pos());
    return FAULT_NONE;
}

} // namespace

EFault Check(const QString& path) {
    QFile file(path);
    Reader in(file);
    SPicture picture;
    if (const EFault found = findPicture(file, in, &picture); found != FAULT_NONE)
        return found;
    // raw rows are read within the picture, and what the file lacks stays black (EndsBeforeItsPicture);
    // the zip codings: the library's inflater keeps to its buffer
    if (picture.coding != 1)
        return FAULT_NONE;
    // the table of the rows' coded lengths, then the rows, channel by channel, read in blocks
    const int entry = picture.large ? 4 : 2;
    if (picture.rows > picture.left / uint64_t(entry))
        return FAULT_CUT_SECTIONS;
    filebytes::Stream stream(file, uint64_t(file.pos()));
    std::vector<uint32_t> lengths(static_cast<size_t>(picture.rows));
    uint64_t total = 0;
    bool whole = true;
    for (uint32_t& length : lengths) {
        uint32_t value = 0;
        for (int k = 0; k < entry; ++k) {
            const int byte = stream.next();
            whole = whole && byte >= 0;
            value = value << 8 | uint32_t(std::max(byte, 0));
        }
        length = value;
        total += length;
    }
    if (stream.stopped())
        return FAULT_STOPPED;
    if (!whole)
        return FAULT_CUT_SECTIONS;
    if (total > picture.left - picture.rows * uint64_t(entry))
        return FAULT_CUT_ROWS;
    for (const uint32_t length : lengths)
        if (!rowDecodes(stream, length, picture.rowBytes))
            return stream.stopped() ? FAULT_STOPPED : FAULT_ROW_MISFIT;
    return stream.stopped() ? FAULT_STOPPED : FAULT_NONE;
}

bool HoldsItsPicture(const QString& path) { return Check(path) == FAULT_NONE; }

bool EndsBeforeItsPicture(const QString& path) {
    QFile file(path);
    Reader in(file);
    SPicture picture;
    return findPicture(file, in, &picture) == FAULT_NONE && picture.coding == 0 &&
           picture.rowBytes * picture.rows > picture.left;
}

} // namespace psdfile
