#include "pictfile.h"

#include "filebytes.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace pictfile {

using namespace claimedsize;

namespace {

// The file as the decoder reads it through the C library: a read at the end gives what is there (a
// number read there is 0) and leaves the place where it is; a seek may go past the end, never before the
// start. Every read that found the end is remembered.
class Reader {
  public:
    Reader(const uchar* bytes, int64_t size) : m_bytes(bytes), m_size(size) {}
    int64_t pos() const { return m_pos; }
    int64_t size() const { return m_size; }
    bool shortRead() const { return m_short; }
    void clearShortRead() { m_short = false; }
    uint32_t read8() {
        if (m_pos >= m_size) {
            m_short = true;
            return 0;
        }
        return m_bytes[m_pos++];
    }
    uint32_t read16() {
        const uint32_t high = read8();
        return (high << 8 | read8()) & 0xFFFF;
    }
    uint32_t read32() {
        const uint32_t high = read16();
        return high << 16 | read16();
    }
    // reads n bytes as a block; gives how many were there
    int64_t readBlock(int64_t n) {
        const int64_t there = std::max<int64_t>(0, std::min(n, m_size - m_pos));
        if (there < n)
            m_short = true;
        m_pos += there;
        return there;
    }
    void seek(int64_t offset) {
        if (m_pos + offset >= 0)
            m_pos += offset;
    }
    void skip(int n) {
        for (int i = 0; i < n; ++i)
            read8();
    }
    uint32_t byteAt(int64_t at) const { return at >= 0 && at < m_size ? m_bytes[at] : 0; }
    // the first place from `from` on, before `to`, of the two bytes 0xFF 0xD8; -1 where there is none, or
    // the walk stops on the way (stopped)
    int64_t findJpegStart(int64_t from, int64_t to) {
        for (int64_t at = std::max<int64_t>(from, 0); at + 1 < to; ++at) {
            const int64_t piece = std::min(to - 1 - at, filebytes::Lookout::kBytesBetweenLooks);
            if (stopped(at))
                return -1;
            const auto* found = static_cast<const uchar*>(std::memchr(m_bytes + at, 0xFF, size_t(piece)));
            if (!found) {
                at += piece - 1;
                continue;
            }
            at = found - m_bytes;
            if (m_bytes[at + 1] == 0xD8)
                return at;
        }
        return -1;
    }
    // whether the walk, come to where it reads now, is to stop (filebytes::Stopped), looked at once a
    // block of the file
    bool stopped(int64_t at) { return m_lookout.stopped(at); }
    bool stopped() { return m_lookout.stopped(m_pos); }

  private:
    const uchar* m_bytes;
    int64_t m_size;
    int64_t m_pos = 0;
    bool m_short = false;
    filebytes::Lookout m_lookout;
};

struct SRect {
    uint32_t top = 0, left = 0, bottom = 0, right = 0;
    // as the decoder takes them: differences of unsigned 16-bit numbers
    int width() const { return int(right) - int(left); }
    int height() const { return int(bottom) - int(top); }
};

SRect readRect(Reader& in) {
    SRect r;
    r.top = in.read16();
    r.left = in.read16();
    r.bottom = in.read16();
    r.right = in.read16();
    return r;
}

struct SPixMap {
    SRect bounds;
    uint32_t packType = 0, pixelSize = 0, cmpCount = 0;
};

// The pixel map's fields after its bounds: version, packing, packed size, resolutions, pixel type, size,
// components, component size, plane bytes, table and a reserved word (36 bytes).
void readPixMap(Reader& in, SPixMap* map) {
    in.skip(2);
    map->packType = in.read16();
    in.skip(4 + 8 + 2);
    map->pixelSize = in.read16();
    map->cmpCount = in.read16();
    in.skip(2 + 12);
}

// The length of the data of an opcode below 0xA2 whose length the decoder takes from its table: -1 for a
// length word before the data. The texts (0x28 to 0x2B) and the regions (0x80 to 0x87) count as empty
// there, as they do in its table.
int tableLength(uint32_t op) {
    static const int8_t fixed[0xA2] = {
        0,  -2, 8,  2,  1,  2,  4,  4,  2,  8,  8,  4,  4,  2,  4,  4,  // 0x00
        8,  1,  -2, -2, -2, 2,  2,  0,  0,  0,  6,  6,  0,  6,  0,  6,  // 0x10
        8,  4,  6,  2,  -1, -1, -1, -1, 0,  0,  0,  0,  -1, -1, -1, -1, // 0x20
        8,  8,  8,  8,  8,  8,  8,  8,  0,  0,  0,  0,  0,  0,  0,  0,  // 0x30
        8,  8,  8,  8,  8,  8,  8,  8,  0,  0,  0,  0,  0,  0,  0,  0,  // 0x40
        8,  8,  8,  8,  8,  8,  8,  8,  0,  0,  0,  0,  0,  0,  0,  0,  // 0x50
        12, 12, 12, 12, 12, 12, 12, 12, 4,  4,  4,  4,  4,  4,  4,  4,  // 0x60
        -2, -2, -2, -2, -2, -2, -2, -2, 0,  0,  0,  0,  0,  0,  0,  0,  // 0x70
        0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  // 0x80
        -2, -2, -1, -1, -1, -1, -1, -1, -2, -2, -2, -1, -1, -1, -1, -1, // 0x90
        2,  -2,                                                         // 0xA0
    };
    return fixed[op];
}

// A colour table: seed, flags, the number of colours less one, then each colour's index and red, green
// and blue. The decoder keeps 256 colours: an index past them, or more colours than that, overruns them;
// an index past the table's own colours makes it give up.
enum ETable { TABLE_READ, TABLE_GIVES_UP, TABLE_OVERRUNS };
ETable readColourTable(Reader& in) {
    in.skip(4);
    const uint32_t flags = in.read16();
    const uint32_t colours = (in.read16() + 1) & 0xFFFF;
    for (uint32_t i = 0; i < colours; ++i) {
        // a device's table holds its colours in order: the decoder reads each index and takes its place
        const uint32_t read = in.read16();
        const uint32_t index = flags & 0x8000 ? i : read;
        if (index >= colours)
            return TABLE_GIVES_UP;
        if (index >= 256)
            return TABLE_OVERRUNS;
        in.skip(6);
    }
    return colours <= 256 ? TABLE_READ : TABLE_OVERRUNS;
}

// How a region or polygon is passed over: its size, which counts itself, as a 16-bit difference.
void skipRegion(Reader& in) { in.seek(int64_t((in.read16() - 2) & 0xFFFF)); }

// What the decoder writes of one expanded unit of n source bytes (n pixels of 16 bits) into its row: the
// bytes written from the unit's place on, and the bytes read.
struct SExpand {
    int64_t written, read;
};
SExpand expand(int64_t n, uint32_t pixelSize) {
    const int64_t whole = std::max<int64_t>(n, 0);
    switch (pixelSize) {
    case 16: return {4 * whole, 2 * whole};
    case 4: return {2 * whole + (n & 1), whole + (n & 1)};
    case 2: {
        const int64_t rest = std::max<int64_t>((n & 3) - 1, 0);
        return {4 * whole + rest, whole + rest};
    }
    default: { // one bit a pixel
        const int64_t k = (8 - n) & 7;
        const int64_t rest = (n & 7) && k < 7 ? 7 - k : 0;
        return {8 * whole + rest, whole + rest};
    }
    }
}

// What the decoder's unpacking of a row writes: the furthest byte its writes reach, and the bytes from the
// row's start it writes without a gap (fewer where the file ends).
struct SUnpacked {
    int64_t reach = 0, filled = 0;
    void wrote(int64_t from, int64_t to) {
        reach = std::max(reach, to);
        if (from <= filled)
            filled = std::max(filled, to);
    }
};

// The decoder's unpacking of one row coded in runs of PackBits: codedLength bytes of packets (a packet may
// run past them), each header h below 128 followed by h + 1 units as they are, one above 128 by one unit
// repeated 257 - h times. unit: the source bytes of a unit; perUnit: what the decoder's row pointer moves
// for each; pixelSize: 8 for plain bytes copied, else the expansion of the pixels.
SUnpacked unpackRow(Reader& in, int64_t codedLength, int unit, int64_t perUnit, uint32_t pixelSize) {
    SUnpacked row;
    int64_t at = 0;
    for (int64_t j = 0; j < codedLength;) {
        const uint32_t h = in.read8();
        if (h == 0x80) {
            ++j;
        } else if (h > 0x80) {
            const int64_t count = 257 - int64_t(h);
            // the unit is read (and expanded) once, then copied along the run
            int64_t first = 1;
            if (pixelSize == 8) {
                in.read8();
            } else {
                const SExpand e = expand(1, pixelSize);
                in.readBlock(e.read);
                first = e.written;
            }
            row.wrote(at, at + std::max(first, count * perUnit));
            at += count * perUnit;
            j += unit + 1;
        } else {
            const int64_t count = int64_t(h) + 1;
            if (pixelSize == 8) {
                row.wrote(at, at + in.readBlock(count));
            } else {
                const SExpand e = expand(count, pixelSize);
                const bool whole = in.readBlock(e.read) == e.read;
                row.wrote(at, at + (whole ? e.written : 0));
                if (!whole)
                    row.reach = std::max(row.reach, at + e.written);
            }
            at += count * perUnit;
            j += count * unit + 1;
        }
    }
    return row;
}

// The pitch of a bitmap row of the library: width pixels of bits each, padded to four bytes.
int64_t pitchOf(int64_t width, int64_t bits) { return (width * bits + 31) / 32 * 4; }

struct SPicture {
    enum EKind { NONE, DIRECT, JPEG, PIXMAP, BITMAP } kind = NONE;
    SPixMap map;
    SRect bounds;
    uint32_t rowBytes = 0;
    bool region = false;
};

// Follows the opcodes up to the picture the decoder draws, as it reads them. Gives false with the fault
// set when it would not get there safely, false alone when it gives up by itself.
bool findPicture(Reader& in, SPicture* picture, SVerdict* verdict) {
    in.seek(512 + 2 + 8);
    // the version opcode, after any zero bytes
    uint32_t b = 0;
    while ((b = in.read8()) == 0) {
        if (in.shortRead()) {
            verdict->fault = FAULT_CUT_DESCRIPTION; // the decoder would read zeros for ever
            return false;
        }
    }
    if (b != 0x11)
        return false;
    const uint32_t version = in.read8();
    if (version == 2 && in.read8() != 0xFF)
        return false;
    for (;;) {
        const int64_t start = in.pos();
        if (in.stopped()) {
            verdict->fault = FAULT_STOPPED;
            return false;
        }
        uint32_t op = 0;
        if (version == 1 || start % 2)
            op = in.read8();
        if (version == 2)
            op = in.read16();
        if (op == 0xFF || op == 0xFFFF)
            return false; // only vector data: the decoder says so
        if (op < 0xA2) {
            if (op == 0x01) {
                const uint32_t length = in.read16();
                if (length == 0x0A)
                    in.skip(8);
                else
                    in.seek(int64_t(length) - 2);
            } else if (op >= 0x12 && op <= 0x14) { // a pattern
                const uint32_t kind = in.read16();
                if (kind == 2) {
                    in.seek(8 + 5);
                } else if (kind == 1) {
                    in.seek(8);
                    uint32_t rowBytes = in.read16();
                    SPixMap map;
                    map.bounds = readRect(in);
                    readPixMap(in, &map);
                    const ETable table = readColourTable(in);
                    if (table != TABLE_READ) {
                        verdict->fault = table == TABLE_OVERRUNS ? FAULT_OVERRUNS : FAULT_NONE;
                        return false;
                    }
                    const int width = map.bounds.width(), height = map.bounds.height();
                    if (map.pixelSize <= 8)
                        rowBytes &= 0x7FFF;
                    uint32_t pixelWidth = uint32_t(width) & 0xFFFF;
                    if (map.pixelSize == 16)
                        pixelWidth = (pixelWidth * 2) & 0xFFFF;
                    if (rowBytes == 0)
                        rowBytes = pixelWidth;
                    if (rowBytes < 8) {
                        in.seek(int64_t(rowBytes) * height);
                    } else {
                        for (int i = 0; i < height; ++i)
                            in.seek(rowBytes > 250 ? in.read16() : in.read8());
                    }
                } else {
                    return false;
                }
            } else if (op >= 0x70 && op <= 0x77) {
                skipRegion(in);
            } else if (op == 0x90 || op == 0x98 || op == 0x91 || op == 0x99) {
                picture->rowBytes = in.read16();
                picture->region = op == 0x91 || op == 0x99;
                picture->kind = picture->rowBytes & 0x8000 ? SPicture::PIXMAP : SPicture::BITMAP;
            } else if (op == 0x9A) {
                in.skip(4 + 2);
                picture->map.bounds = readRect(in);
                readPixMap(in, &picture->map);
                in.skip(8 + 8 + 2);
                picture->kind = SPicture::DIRECT;
            } else if (op == 0xA1) {
                in.skip(2);
                in.seek(in.read16());
            } else {
                const int length = tableLength(op);
                in.seek(length == -1 ? int64_t(in.read16()) : length);
            }
        } else if (op == 0x0C00) {
            in.skip(24);
        } else if (op == 0x8200) {
            // the decoder looks for the JPEG's start within the opcode's length, two bytes at a time; at
            // the end of the file it would try again for ever
            const int64_t length = in.read32();
            const int64_t from = in.pos();
            // where it starts within the opcode and the file (its second byte may lie past the length)
            const int64_t within = std::min(from + length, in.size() - 1);
            const int64_t at = in.findJpegStart(from, within + 1);
            if (in.stopped(within)) {
                verdict->fault = FAULT_STOPPED;
                return false;
            }
            if (at >= 0) {
                verdict->jpegAt = at;
                picture->kind = SPicture::JPEG;
                return true;
            }
            if (from + length + 1 > in.size() && length > 0)
                verdict->fault = FAULT_CUT_DESCRIPTION;
            return false;
        } else if (op >= 0xA2 && op <= 0xAF) {
            in.seek(in.read16());
        } else if ((op >= 0xB0 && op <= 0xCF) || (op >= 0x8000 && op <= 0x80FF)) {
            // no data
        } else if ((op >= 0xD0 && op <= 0xFE) || op >= 8100) {
            // a length of four bytes, which the decoder takes as signed (and the bound as decimal)
            in.seek(int32_t(in.read32()));
        } else {
            in.seek((op >> 7) & 0xFF);
        }
        if (in.pos() < start) {
            verdict->fault = FAULT_POINTS_BACK;
            return false;
        }
        if (in.pos() == start)
            return false; // the decoder stops where it does not move on
        if (picture->kind != SPicture::NONE)
            return true;
    }
}

// The bitmap the decoder allocates as soon as it has read the picture's bounds, before the rest of its
// description: a bit map's size as unsigned 16-bit numbers, else as magnitudes; 32 bits a pixel beyond 8.
// The fewest bytes its rows take are those of rows coded in runs of 128 bytes for two.
void allocation(const SPicture& picture, SVerdict* verdict) {
    const SRect& bounds = picture.kind == SPicture::BITMAP ? picture.bounds : picture.map.bounds;
    const uint32_t pixelSize = picture.kind == SPicture::BITMAP ? 1 : picture.map.pixelSize;
    int64_t width = std::abs(bounds.width()), height = std::abs(bounds.height());
    if (picture.kind == SPicture::BITMAP) {
        width = bounds.width() & 0xFFFF;
        height = bounds.height() & 0xFFFF;
    }
    if (width == 0 || height == 0)
        return; // no bitmap: the decoder gives up
    verdict->width = unsigned(width);
    verdict->height = unsigned(height);
    verdict->bitsPerPixel = picture.kind != SPicture::BITMAP && pixelSize > 8 ? 32 : 8;
    const uint64_t rowBytes = (uint64_t(width) * std::max<uint32_t>(pixelSize, 1) + 7) / 8;
    verdict->leastBytes = uint64_t(height) * ((rowBytes + 127) / 128 * 2);
}

// Follows the rows the decoder unpacks into the bitmap allocated (see allocation()): FAULT_OVERRUNS when
// one would write past its buffer; FAULT_ROW_MISFIT when a row the file holds whole leaves pixels of the
// picture unwritten (a row of 32 bits that is not exactly its planes), which would show black or, for 32
// bits, an earlier row's bytes or memory never written; FAULT_CUT_ROWS when the file ends before the
// decoder's buffer of a row of 32 bits was ever filled.
EFault rowsFit(Reader& in, const SPicture& picture, SVerdict* verdict) {
    const SRect& bounds = picture.kind == SPicture::BITMAP ? picture.bounds : picture.map.bounds;
    const int width = bounds.width(), height = bounds.height();
    const uint32_t pixelSize = picture.kind == SPicture::BITMAP ? 1 : picture.map.pixelSize;
    if (verdict->width == 0)
        return FAULT_NONE;
    const int64_t pitch = pitchOf(verdict->width, verdict->bitsPerPixel);
    uint32_t rowBytes = picture.kind == SPicture::DIRECT ? 0 : picture.rowBytes;
    const auto lineLength = [&in](uint32_t of) { return int64_t(of > 250 ? in.read16() : in.read8()); };
    // a row the file holds whole (the end of the file met in none so far) must write all pixels of its row
    const auto misfit = [&in, width, height](const SUnpacked& row, int64_t needed) {
        return width > 0 && height > 0 && !in.shortRead() && row.filled < needed;
    };
    // the first row that leaves pixels unwritten is told once no row overruns its buffer
    EFault unwritten = FAULT_NONE;
    const auto tell = [&unwritten](EFault fault) {
        if (unwritten == FAULT_NONE)
            unwritten = fault;
    };
    in.clearShortRead();
    if (pixelSize == 32) {
        // each row unpacked into a buffer of the row length (for direct bits width x 4), its planes then
        // read from it: what a row leaves is the row's before, for the first memory never written
        if (rowBytes == 0)
            rowBytes = uint32_t(width * 4) & 0xFFFF;
        const int64_t planes = picture.map.cmpCount == 3 ? 3 : 4;
        if (width > 0 && height > 0 && planes * width > int64_t(rowBytes))
            return FAULT_OVERRUNS;
        const int64_t needed = planes * width;
        int64_t written = 0;
        for (int i = 0; i < height; ++i) {
            if (in.stopped())
                return FAULT_STOPPED;
            SUnpacked row;
            if (rowBytes < 8)
                row.wrote(0, in.readBlock(rowBytes));
            else
                row = unpackRow(in, lineLength(rowBytes), 1, 1, 8);
            if (row.reach > int64_t(rowBytes))
                return FAULT_OVERRUNS;
            if (misfit(row, needed) || (rowBytes >= 8 && !in.shortRead() && row.reach > needed))
                tell(FAULT_ROW_MISFIT);
            written = std::max(written, row.filled);
            if (written < needed)
                tell(FAULT_CUT_ROWS);
        }
    } else if (pixelSize == 8) {
        rowBytes &= 0x7FFF;
        if (rowBytes == 0)
            rowBytes = uint32_t(width) & 0xFFFF;
        for (int i = 0; i < height; ++i) {
            if (in.stopped())
                return FAULT_STOPPED;
            SUnpacked row;
            if (rowBytes < 8)
                row.wrote(0, in.readBlock(rowBytes));
            else
                row = unpackRow(in, lineLength(rowBytes), 1, 1, 8);
            if (row.reach > pitch)
                return FAULT_OVERRUNS;
            if (misfit(row, width))
                tell(FAULT_ROW_MISFIT);
        }
    } else {
        int perUnit = 0;
        switch (pixelSize) {
        case 1: perUnit = 8; break;
        case 2: perUnit = 4; break;
        case 4: perUnit = 2; break;
        case 16: perUnit = 4; break;
        default: return FAULT_NONE; // the decoder gives up on this depth
        }
        if (pixelSize <= 8)
            rowBytes &= 0x7FFF;
        uint32_t pixelWidth = uint32_t(width) & 0xFFFF;
        if (pixelSize == 16)
            pixelWidth = (pixelWidth * 2) & 0xFFFF;
        if (rowBytes == 0)
            rowBytes = pixelWidth;
        // the bitmap's bytes of a row: one a pixel, four for 16 bits
        const int64_t needed = int64_t(width) * (pixelSize == 16 ? 4 : 1);
        for (int i = 0; i < height; ++i) {
            if (in.stopped())
                return FAULT_STOPPED;
            SUnpacked row;
            if (rowBytes < 8) {
                const SExpand e = expand(width, pixelSize);
                row.wrote(0, in.readBlock(e.read) == e.read ? e.written : 0);
                row.reach = std::max(row.reach, e.written);
            } else {
                row = unpackRow(in, lineLength(rowBytes), pixelSize == 16 ? 2 : 1, perUnit, pixelSize);
            }
            if (row.reach > pitch)
                return FAULT_OVERRUNS;
            if (misfit(row, needed))
                tell(FAULT_ROW_MISFIT);
        }
    }
    verdict->endsEarly = in.shortRead();
    return unwritten;
}

} // namespace

SVerdict Check(const QString& path) {
    SVerdict verdict;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 528)
        return verdict;
    const int64_t size = file.size();
    const uchar* bytes = file.map(0, size);
    if (!bytes)
        return verdict;
    Reader in(bytes, size);
    SPicture picture;
    if (!findPicture(in, &picture, &verdict) || picture.kind == SPicture::JPEG)
        return verdict;
    // the rest of the picture's description, up to its rows (a read past the end before the picture's
    // opcode would have stopped the walk)
    if (picture.kind == SPicture::PIXMAP) {
        picture.map.bounds = readRect(in);
        readPixMap(in, &picture.map);
        allocation(picture, &verdict);
        const ETable table = readColourTable(in);
        if (table != TABLE_READ) {
            verdict.fault = table == TABLE_OVERRUNS ? FAULT_OVERRUNS : FAULT_NONE;
            return verdict;
        }
        in.skip(8 + 8 + 2);
        if (picture.region)
            skipRegion(in);
    } else if (picture.kind == SPicture::BITMAP) {
        picture.bounds = readRect(in);
        in.skip(8 + 8);
        allocation(picture, &verdict);
        in.skip(2);
        if (picture.region)
            skipRegion(in);
    }
    if (picture.kind == SPicture::DIRECT)
        allocation(picture, &verdict);
    if (in.shortRead()) {
        verdict.fault = FAULT_CUT_DESCRIPTION;
        return verdict;
    }
    verdict.fault = rowsFit(in, picture, &verdict);
    return verdict;
}

bool EndsBeforeItsPicture(const QString& path) { return Check(path).endsEarly; }

} // namespace pictfile
