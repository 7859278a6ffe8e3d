#include "shortfile.h"

#include "psdfile.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace shortfile {

namespace {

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

// Whether `count` pieces of `each` bytes from `start` on end after `size` bytes; a header's numbers may be
// as large as their fields allow, so without overflowing.
bool runsPast(uint64_t start, uint64_t count, uint64_t each, uint64_t size) {
    return start > size || (each > 0 && count > (size - start) / each);
}

// A Windows or OS/2 bitmap, uncompressed or with colour masks: rows padded to four bytes, bottom-up or
// top-down. A writer may leave out the pad of the last row.
bool bmpEndsEarly(const Head& head, uint64_t size) {
    if (!head.startsWith("BM", 2))
        return false;
    const uint64_t offset = head.le32(10), info = head.le32(14);
    int64_t width = 0, height = 0;
    uint32_t bits = 0, coding = 0;
    if (info == 12) {
        width = head.le16(18);
        height = int16_t(head.le16(20));
        bits = head.le16(24);
    } else if (info >= 40) {
        width = int32_t(head.le32(18));
        height = int32_t(head.le32(22));
        bits = head.le16(28);
        coding = head.le32(30);
        // 3 is a set of colour masks, but Huffman coding in OS/2's own header of 64 bytes
        if (coding == 3 && info == 64)
            return false;
    } else {
        return false;
    }
    const bool raw = coding == 0 || coding == 3 || coding == 6;
    if (!raw || width <= 0 || height == 0 || bits == 0 || bits > 64)
        return false;
    const uint64_t rowBits = uint64_t(width) * bits;
    const uint64_t stride = (rowBits + 31) / 32 * 4, rows = uint64_t(std::llabs(height));
    return runsPast(offset, rows - 1, stride, size) ||
           runsPast(offset + stride * (rows - 1), 1, (rowBits + 7) / 8, size);
}

// A Targa file: after the 18 bytes of its header its identification and colour map, then the pixels,
// raw or run-length coded (a packet's first byte: high bit set, one pixel repeated up to 128 times;
// clear, up to 128 pixels as they are).
bool targaEndsEarly(QFile& file, const Head& head, uint64_t size) {
    const uint32_t type = head.byte(2), width = head.le16(12), height = head.le16(14);
    const uint64_t pixelBytes = (head.byte(16) + 7) / 8;
    const uint64_t map = head.byte(1) == 1 ? uint64_t(head.le16(5)) * ((head.byte(7) + 7) / 8) : 0;
    const uint64_t start = 18 + head.byte(0) + map, pixels = uint64_t(width) * height;
    if (head.size() < 18 || pixels == 0 || pixelBytes == 0)
        return false;
    if (type == 1 || type == 2 || type == 3)
        return runsPast(start, pixels, pixelBytes, size);
    if (type != 9 && type != 10 && type != 11)
        return false;
    Stream in(file, start);
    for (uint64_t done = 0; done < pixels;) {
        const int packet = in.next();
        if (packet < 0)
            return true;
        const uint64_t count = uint64_t(packet & 0x7F) + 1;
        if (!in.skip(packet & 0x80 ? pixelBytes : count * pixelBytes))
            return true;
        done += count;
    }
    return false;
}

// A binary PBM, PGM or PPM file: "P4", "P5" or "P6", width, height and (but for P4) the largest value as
// text, with comments from "#" to the end of a line, then one white-space byte and the rows.
bool pnmEndsEarly(const Head& head, uint64_t size) {
    const QByteArray& text = head.bytes();
    if (text.size() < 2 || text[0] != 'P' || text[1] < '4' || text[1] > '6')
        return false;
    const char kind = text[1];
    qsizetype at = 2;
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    // the next number, or 0 when the header holds none there
    const auto number = [&]() -> uint64_t {
        while (at < text.size() && (isSpace(text[at]) || text[at] == '#')) {
            if (text[at] == '#')
                while (at < text.size() && text[at] != '\n' && text[at] != '\r')
                    ++at;
            else
                ++at;
        }
        uint64_t value = 0;
        qsizetype digits = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 10; ++at, ++digits)
            value = value * 10 + uint64_t(text[at] - '0');
        return digits > 0 ? value : 0;
    };
    const uint64_t width = number(), height = number(), largest = kind == '4' ? 1 : number();
    if (width == 0 || height == 0 || largest == 0 || at >= text.size() || !isSpace(text[at]))
        return false;
    const uint64_t sample = largest > 255 ? 2 : 1;
    const uint64_t rowBytes = kind == '4' ? (width + 7) / 8 : width * sample * (kind == '6' ? 3 : 1);
    return runsPast(uint64_t(at + 1), height, rowBytes, size);
}

// An SGI picture stored raw: a header of 512 bytes, then each channel's rows.
bool sgiEndsEarly(const Head& head, uint64_t size) {
    if (head.be16(0) != 474 || head.byte(2) != 0)
        return false;
    const uint64_t sample = head.byte(3), dimensions = head.be16(4);
    const uint64_t width = head.be16(6), height = dimensions < 2 ? 1 : head.be16(8),
                   channels = dimensions < 3 ? 1 : head.be16(10);
    return runsPast(512, width * height * channels, sample, size);
}

// A PCX file: a header of 128 bytes, then the rows' planes, each of a given number of bytes, raw or
// run-length coded (a byte with its two high bits set repeats the next byte its low six bits' times). A
// picture of one plane of eight bits closes with its palette of 769 bytes (the marker 0x0C, then 256
// colours); the decoder looks for it 769 bytes before the end, and where it finds no marker it shows the
// picture in grey.
bool pcxEndsEarly(QFile& file, const Head& head, uint64_t size) {
    if (head.size() < 128 || head.byte(0) != 10)
        return false;
    const uint32_t top = head.le16(6), bottom = head.le16(10);
    if (bottom < top)
        return false;
    const uint64_t total = uint64_t(bottom - top + 1) * head.byte(65) * head.le16(66);
    if (total == 0)
        return false;
    const bool palette = head.byte(3) == 8 && head.byte(65) == 1;
    if (head.byte(2) != 1)
        return runsPast(128, total, 1, size) || (palette && runsPast(128 + total, 1, 769, size));
    Stream in(file, 128);
    for (uint64_t done = 0; done < total;) {
        const int code = in.next();
        if (code < 0)
            return true;
        if ((code & 0xC0) == 0xC0) {
            if (in.next() < 0)
                return true;
            done += uint64_t(code & 0x3F);
        } else {
            ++done;
        }
    }
    return palette && runsPast(128 + in.taken(), 1, 769, size);
}

// The length of the data that follows a PICT opcode of version 2 whose length its number alone gives, or
// -1 for one whose data says its own length (or an opcode not known here).
int64_t pictFixedLength(uint32_t op) {
    static const struct {
        uint16_t first, last;
        int8_t length;
    } fixed[] = {
        {0x00, 0x00, 0},  {0x02, 0x02, 8}, {0x03, 0x03, 2}, {0x04, 0x04, 1}, {0x05, 0x05, 2}, {0x06, 0x07, 4},
        {0x08, 0x08, 2},  {0x09, 0x0A, 8}, {0x0B, 0x0C, 4}, {0x0D, 0x0D, 2}, {0x0E, 0x0F, 4}, {0x10, 0x10, 8},
        {0x11, 0x11, 2},  {0x15, 0x16, 2}, {0x17, 0x19, 0}, {0x1A, 0x1B, 6}, {0x1C, 0x1C, 0}, {0x1D, 0x1D, 6},
        {0x1E, 0x1E, 0},  {0x1F, 0x1F, 6}, {0x20, 0x20, 8}, {0x21, 0x21, 4}, {0x22, 0x22, 6}, {0x23, 0x23, 2},
        {0x30, 0x37, 8},  {0x38, 0x3F, 0}, {0x40, 0x47, 8}, {0x48, 0x4F, 0}, {0x50, 0x57, 8}, {0x58, 0x5F, 0},
        {0x60, 0x67, 12}, {0x68, 0x6F, 4}, {0x78, 0x7F, 0}, {0x88, 0x8F, 0}, {0xA0, 0xA0, 2}, {0xB0, 0xCF, 0},
    };
    if (op >= 0x100 && op < 0x8000)
        return int64_t(op >> 8) * 2; // the header opcode 0x0C00 among them
    if (op >= 0x8000 && op < 0x8100)
        return 0;
    for (const auto& range : fixed)
        if (op >= range.first && op <= range.last)
            return range.length;
    return -1;
}

// How many bytes a row coded in runs of PackBits unpacks to: a header byte h below 128 is followed by h + 1
// units as they are, one above 128 by one unit repeated 257 - h times (128 is nothing).
uint64_t unpackedLength(const QByteArray& coded, uint64_t unit) {
    uint64_t length = 0;
    for (qsizetype at = 0; at < coded.size();) {
        const int h = uint8_t(coded[at++]);
        const uint64_t count = h < 128 ? uint64_t(h) + 1 : h > 128 ? uint64_t(257 - h) : 0;
        length += count * unit;
        at += qsizetype(h < 128 ? count * unit : h > 128 ? unit : 0);
    }
    return length;
}

// A PICT file of version 2: an application's header of 512 bytes, the picture's size and frame, then
// opcodes of two bytes, each followed by its data and a pad to an even length, up to the end opcode
// 0x00FF. The decoder draws the pixel maps it meets and leaves what a cut file no longer holds blank,
// without a word. Only a picture whose pixels the file ends within is damaged here: a file that lost no
// more than the opcodes after its picture shows all of it, and one whose opcodes are not all known here
// cannot be followed, so it is taken as it is. The decoder unpacks each coded row into a buffer of the
// row length the pixel map gives, without checking: a row that unpacks to more is noted in overruns.
bool pictEndsEarly(QFile& file, const Head& head, bool* overruns = nullptr) {
    if (head.size() < 528 || head.be16(522) != 0x0011 || head.be16(524) != 0x02FF)
        return false;
    Stream in(file, 526);
    const auto skip = [&in](int64_t n) { return n >= 0 && in.skip(uint64_t(n)); };
    // a region or polygon: its size, which counts itself
    const auto sized = [&in, &skip] {
        const int64_t length = in.next16be();
        return length >= 2 && skip(length - 2);
    };
    bool drawn = false;
    for (;;) {
        if (in.taken() % 2 && in.next() < 0)
            return !drawn;
        const int64_t op = in.next16be();
        if (op < 0 || op == 0x00FF)
            return op < 0 && !drawn;
        const int64_t fixed = pictFixedLength(uint32_t(op));
        bool whole = true;
        if (fixed >= 0) {
            whole = skip(fixed);
        } else if (op == 0x01 || (op >= 0x70 && op <= 0x77) || (op >= 0x80 && op <= 0x87)) {
            whole = sized();
        } else if ((op >= 0x24 && op <= 0x27) || (op >= 0x2C && op <= 0x2F) || (op >= 0x92 && op <= 0x97) ||
                   (op >= 0x9C && op <= 0x9F) || (op >= 0xA2 && op <= 0xAF)) {
            whole = skip(in.next16be()); // the length of the data, then the data
        } else if (op == 0xA1) {
            whole = in.skip(2) && skip(in.next16be()); // a long comment: its kind and length, then the text
        } else if ((op >= 0xD0 && op <= 0xFE) || op >= 0x8100) { // a length of four bytes
            const int64_t high = in.next16be(), low = high < 0 ? -1 : in.next16be();
            whole = low >= 0 && in.skip(uint64_t(high) << 16 | uint64_t(low));
            // 0x8200 holds the picture as a JPEG, which its decoder reads as far as it goes
            if (op == 0x8200 && !whole)
                return true;
        } else if (op == 0x90 || op == 0x91 || op == 0x98 || op == 0x99 || op == 0x9A || op == 0x9B) {
            // A pixel map or bit map: its row length (the high bit set for a pixel map), bounds, the rest
            // of a pixel map's fields and a colour table, source, destination and mode, a region for the
            // opcodes that clip to one, then the rows.
            const bool direct = op == 0x9A || op == 0x9B;
            if (direct && !in.skip(4))
                return true;
            const int64_t row = in.next16be();
            const int64_t top = in.next16be(), left = in.next16be(), bottom = in.next16be(),
                          right = in.next16be();
            if (right < 0)
                return true;
            const bool pixmap = direct || (row & 0x8000);
            int64_t packing = 0, pixelBits = 1, components = 1;
            if (pixmap) {
                const int64_t version = in.next16be();
                packing = version < 0 ? -1 : in.next16be();
                if (packing < 0 || !in.skip(4 + 8 + 2))
                    return true;
                pixelBits = in.next16be();
                components = pixelBits < 0 ? -1 : in.next16be();
                if (components < 0 || !in.skip(2 + 12))
                    return true;
                if (!direct) { // the colour table: seed, flags, the number of colours less one, colours
                    const int64_t colours = in.skip(6) ? in.next16be() : -1;
                    if (colours < 0 || !in.skip(uint64_t(colours + 1) * 8))
                        return true;
                }
            }
            if (!in.skip(18) || ((op & 1) && !sized()))
                return true;
            const int64_t rows = int16_t(bottom) - int16_t(top), width = int16_t(right) - int16_t(left);
            const uint64_t rowBytes = uint64_t(row & 0x3FFF);
            if (rows <= 0 || width <= 0 || rowBytes == 0)
                return false; // no picture the decoder draws: it says so itself
            if (op == 0x90 || op == 0x91 || rowBytes < 8 || packing == 1) {
                whole = in.skip(rowBytes * uint64_t(rows));
            } else if (direct && packing == 2 && pixelBits == 32) {
                whole = in.skip(uint64_t(width) * uint64_t(components) * uint64_t(rows));
            } else {
                // each row coded on its own, after its coded length; 16-bit pixels in runs of two bytes
                for (int64_t y = 0; whole && y < rows; ++y) {
                    const int64_t length = rowBytes > 250 ? in.next16be() : int64_t(in.next());
                    const QByteArray coded = in.read(uint64_t(std::max<int64_t>(length, 0)));
                    whole = length >= 0 && coded.size() == length;
                    if (overruns && unpackedLength(coded, packing == 3 ? 2 : 1) > rowBytes) {
                        *overruns = true;
                        return false;
                    }
                }
            }
            if (!whole)
                return true;
            drawn = true;
        } else {
            return false; // an opcode not known here: what follows cannot be told
        }
        if (!whole)
            return !drawn;
    }
}

// An IFF picture: "FORM", its length, its kind, then chunks (name, length, data padded to an even
// length). The picture's chunk "BODY" must end within the file.
bool iffEndsEarly(QFile& file, uint64_t size) {
    for (uint64_t at = 12;;) {
        if (at >= size)
            return false; // every chunk whole, and no picture: the decoder says so
        if (!file.seek(qint64(at)))
            return false;
        const Head chunk(file, 8);
        if (chunk.size() < 8)
            return true; // a chunk's name and length cut off, and the picture with them
        const uint64_t length = chunk.be32(4);
        if (chunk.startsWith("BODY", 4))
            return at + 8 + length > size;
        at += 8 + length + (length & 1);
    }
}

} // namespace

bool PictRowsFitTheirLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool overruns = false;
    pictEndsEarly(file, Head(file, 528), &overruns);
    return !overruns;
}

bool EndsBeforeItsPixels(const QString& path, FREE_IMAGE_FORMAT format) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const uint64_t size = uint64_t(file.size());
    switch (format) {
    case FIF_BMP: return bmpEndsEarly(Head(file, 64), size);
    case FIF_TARGA: return targaEndsEarly(file, Head(file, 18), size);
    case FIF_PBM:
    case FIF_PBMRAW:
    case FIF_PGM:
    case FIF_PGMRAW:
    case FIF_PPM:
    case FIF_PPMRAW: return pnmEndsEarly(Head(file, 4096), size);
    case FIF_SGI: return sgiEndsEarly(Head(file, 12), size);
    case FIF_PCX: return pcxEndsEarly(file, Head(file, 128), size);
    case FIF_PICT: return pictEndsEarly(file, Head(file, 528));
    case FIF_LBM: return Head(file, 4).startsWith("FORM", 4) && iffEndsEarly(file, size);
    case FIF_KOALA: return Head(file, 2).startsWith("\x00\x60", 2) && size < 2 + 10001;
    case FIF_PSD: return psdfile::EndsBeforeItsPicture(path);
    default: return false;
    }
}

} // namespace shortfile
