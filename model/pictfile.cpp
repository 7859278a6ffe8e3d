#include "pictfile.h"

#include "filebytes.h"

#include <QFile>

#include <algorithm>
#include <cstdint>

namespace pictfile {

namespace {

using filebytes::Head;
using filebytes::Stream;

// The length of the data that follows a PICT opcode of version 2 whose length its number alone gives, or
// -1 for one whose data says its own length (or an opcode not known here).
int64_t fixedLength(uint32_t op) {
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
bool endsEarly(QFile& file, const Head& head, bool* overruns = nullptr) {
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
        const int64_t fixed = fixedLength(uint32_t(op));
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

} // namespace

bool RowsUnpackWithinTheirLength(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool overruns = false;
    endsEarly(file, Head(file, 528), &overruns);
    return !overruns;
}

bool EndsBeforeItsPicture(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && endsEarly(file, Head(file, 528));
}

} // namespace pictfile
