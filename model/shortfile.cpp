#include "shortfile.h"

#include "filebytes.h"
#include "pictfile.h"
#include "psdfile.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace shortfile {

namespace {

using filebytes::Head;
using filebytes::Stream;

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

// An IFF picture: "FORM", its length, its kind, then chunks (name, length, data padded to an even
// length). The picture's chunk "BODY" must end within the file. Only the chunks' heads are read, in blocks
// of the file; a walk that stops tells of no cut.
bool iffEndsEarly(QFile& file, uint64_t size) {
    filebytes::Window bytes(file);
    for (uint64_t at = 12;;) {
        if (at >= size)
            return false; // every chunk whole, and no picture: the decoder says so
        if (bytes.load(int64_t(at), 8) < 8)
            return !bytes.stopped(); // a chunk's name and length cut off, and the picture with them
        const uint8_t* chunk = bytes.data(int64_t(at));
        const uint64_t length = qFromBigEndian<uint32_t>(chunk + 4);
        if (std::memcmp(chunk, "BODY", 4) == 0)
            return at + 8 + length > size;
        at += 8 + length + (length & 1);
    }
}

} // namespace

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
    case FIF_PICT: return pictfile::EndsBeforeItsPicture(path);
    case FIF_LBM: return Head(file, 4).startsWith("FORM", 4) && iffEndsEarly(file, size);
    case FIF_KOALA: return Head(file, 2).startsWith("\x00\x60", 2) && size < 2 + 10001;
    case FIF_PSD: return psdfile::EndsBeforeItsPicture(path);
    default: return false;
    }
}

} // namespace shortfile
