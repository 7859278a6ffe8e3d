#include "claimedsize.h"

#include "filebytes.h"
#include "pcxfile.h"
#include "pictfile.h"
#include "psdfile.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

namespace claimedsize {

namespace {

using filebytes::Head;

// The fewest bytes a picture of `total` bytes takes once coded in runs of at most `run` bytes for
// `header` bytes each.
uint64_t inRuns(uint64_t total, uint64_t run, uint64_t header) { return (total + run - 1) / run * header; }

SClaim claimed(uint64_t width, uint64_t height, uint64_t bits, uint64_t leastBytes, uint64_t size) {
    SClaim claim;
    claim.known = width > 0 && height > 0;
    claim.width = unsigned(width);
    claim.height = unsigned(height);
    claim.bitsPerPixel = unsigned(bits);
    if (claim.known && size < leastBytes / 8)
        claim.fault = FAULT_TOO_SMALL;
    return claim;
}

SClaim fault(EFault cause) {
    SClaim claim;
    claim.fault = cause;
    return claim;
}

// Whether the Exif block of a JPEG's APP1 segment (its bytes after "Exif\0\0") holds every directory it
// names: each directory's entries, and the values too long to stand in an entry, must lie within the block.
// The library reads a directory as long as its count says, past the segment's end into whatever memory
// follows.
bool exifHoldsTogether(const QByteArray& block) {
    const auto size = uint64_t(block.size());
    if (size < 8)
        return size == 0;
    const bool little = block.startsWith("II");
    if (!little && !block.startsWith("MM"))
        return false;
    const auto at = [&block](uint64_t i) { return uint32_t(uint8_t(block[qsizetype(i)])); };
    const auto u16 = [&](uint64_t i) { return little ? at(i) | at(i + 1) << 8 : at(i) << 8 | at(i + 1); };
    const auto u32 = [&](uint64_t i) {
        return little ? u16(i) | uint32_t(u16(i + 2)) << 16 : uint32_t(u16(i)) << 16 | u16(i + 2);
    };
    // the main directory and those it leads to (Exif, GPS, interoperability, the thumbnail's), each once
    std::vector<uint64_t> pending = {u32(4)}, seen;
    constexpr int kMostDirectories = 64;
    static const unsigned sizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    while (!pending.empty()) {
        const uint64_t dir = pending.back();
        pending.pop_back();
        if (dir == 0 || std::find(seen.begin(), seen.end(), dir) != seen.end())
            continue;
        if (seen.size() >= kMostDirectories || dir + 2 > size)
            return false;
        seen.push_back(dir);
        const uint64_t count = u16(dir);
        if (dir + 2 + 12 * count > size)
            return false;
        for (uint64_t e = 0; e < count; ++e) {
            const uint64_t entry = dir + 2 + 12 * e;
            const uint32_t tag = u16(entry), type = u16(entry + 2);
            const uint64_t values = u32(entry + 4), offset = u32(entry + 8);
            const uint64_t bytes = type < std::size(sizes) ? values * sizes[type] : 0;
            if (bytes > 4 && (offset > size || bytes > size - offset))
                return false;
            if (tag == 0x8769 || tag == 0x8825 || tag == 0xA005)
                pending.push_back(offset);
        }
        // the next directory's place follows the entries, where the block still holds it
        if (dir + 2 + 12 * count + 4 <= size)
            pending.push_back(u32(dir + 2 + 12 * count));
    }
    return true;
}

// The place of the marker that ends the coded data of a JPEG scan starting at `from`, or the file's end.
// In the coded data a byte 0xFF is followed by a zero (a stuffed 0xFF), a restart marker or further
// 0xFF bytes that fill up to a marker. Read in blocks and searched with memchr: a picture's coded data are
// most of its file, and every JPEG the program opens is walked so.
int64_t scanEnd(QFile& file, int64_t from) {
    constexpr int64_t kBlock = 1 << 20;
    QByteArray block;
    for (int64_t at = from;;) {
        if (!file.seek(at))
            return file.size();
        block = file.read(kBlock);
        const auto* bytes = reinterpret_cast<const unsigned char*>(block.constData());
        const auto n = size_t(block.size());
        size_t i = 0;
        while (const void* found = std::memchr(bytes + i, 0xFF, n - i)) {
            i = size_t(static_cast<const unsigned char*>(found) - bytes);
            if (i + 1 == n)
                break; // what follows it is in the next block
            const unsigned next = bytes[i + 1];
            if (next == 0xFF)
                ++i;
            else if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
                i += 2;
            else
                return at + int64_t(i);
        }
        // the next block starts at a 0xFF left at this one's end, or past it
        const int64_t step = i + 1 == n ? int64_t(i) : int64_t(n);
        if (step == 0)
            return file.size();
        at += step;
    }
}

// A JPEG from `at` on, walked segment by segment as libjpeg reads it, past the coded data of each scan,
// up to the end of its picture: the frame's header gives the size, and every Exif block, wherever it
// stands (a progressive picture carries segments between its scans too, and the library reads those as
// well), must hold its directories; an APP1 segment the file's end cuts off is damaged. Only the markers
// and lengths are read, the bodies of APP1 segments, and the coded data in large blocks. Coded by Huffman,
// a complete picture needs at least one bit for every block of its least sampled component, which covers
// at most 32 x 32 pixels; an arithmetic coding can need less, and is taken as it is.
SClaim jpegClaim(QFile& file, int64_t at) {
    const int64_t size = file.size();
    const auto bytesAt = [&file](int64_t from, int64_t n) {
        return file.seek(from) ? file.read(n) : QByteArray();
    };
    if (bytesAt(at, 2) != QByteArray("\xFF\xD8", 2))
        return {};
    SClaim frame;
    bool framed = false;
    for (int64_t i = at + 2;;) {
        const QByteArray head = bytesAt(i, 4);
        const auto byte = [&head](qsizetype k) { return k < head.size() ? uint32_t(uint8_t(head[k])) : 0u; };
        if (head.size() < 2)
            return frame; // no picture data: the library says so
        // libjpeg passes over bytes that are no marker (with a warning) to the next one
        if (byte(0) != 0xFF) {
            const qsizetype next = bytesAt(i, 1 << 16).indexOf('\xFF');
            i = next < 0 ? std::min<int64_t>(i + (1 << 16), size) : i + next;
            continue;
        }
        const uint32_t marker = byte(1);
        if (marker == 0xFF) { // a fill byte
            ++i;
            continue;
        }
        if (marker == 0x00 || marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        if (marker == 0xD9)
            return frame;
        const int64_t length = head.size() < 4 ? -1 : int64_t(byte(2) << 8 | byte(3));
        const int64_t end = i + 2 + length;
        if (marker == 0xE1 && (length < 0 || end > size))
            return fault(FAULT_CUT_DESCRIPTION);
        if (length < 2)
            return frame;     // the library gives up on it by itself
        if (marker == 0xDA) { // a scan's header, then its coded data
            i = scanEnd(file, end);
            continue;
        }
        const bool isFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame && !framed) {
            framed = true;
            if (!file.seek(i + 4))
                return {};
            const Head header(file, 6); // precision, height, width, components
            const uint64_t height = header.be16(1), width = header.be16(3), components = header.byte(5);
            const bool huffman = marker < 0xC8;
            const uint64_t blocks = ((width + 31) / 32) * ((height + 31) / 32);
            frame = claimed(width, height, 8 * std::max<uint64_t>(components, 1), huffman ? blocks / 8 : 0,
                            uint64_t(size - at));
            if (frame.fault != FAULT_NONE)
                return frame;
        }
        // the library reads the Exif block as its directories say, not as its segment ends
        if (marker == 0xE1 && length >= 8) {
            const QByteArray body = bytesAt(i + 4, length - 2);
            if (body.startsWith(QByteArray("Exif\0\0", 6)) && !exifHoldsTogether(body.mid(6)))
                return fault(FAULT_EXIF_OVERRUNS);
        }
        i = end;
    }
}

SClaim pictClaim(const QString& path, QFile& file) {
    const pictfile::SVerdict verdict = pictfile::Check(path);
    if (verdict.fault != FAULT_NONE)
        return fault(verdict.fault);
    if (verdict.jpegAt >= 0)
        return jpegClaim(file, verdict.jpegAt);
    return claimed(verdict.width, verdict.height, verdict.bitsPerPixel, verdict.leastBytes,
                   uint64_t(file.size()));
}

// A PCX file whose lines do not hold its rows, or that ends before the decoder has read its first row or
// filled its buffer of the file's bytes once, would show memory the library never wrote; one that ends
// later, before its rows or its palette, shows an earlier row's bytes again and is damaged.
SClaim pcxClaim(const QString& path) {
    const pcxfile::SVerdict verdict = pcxfile::Check(path);
    if (!verdict.known)
        return {};
    SClaim claim;
    claim.fault = verdict.fault;
    claim.damaged = verdict.endsEarly;
    claim.known = true;
    claim.width = verdict.width;
    claim.height = verdict.height;
    claim.bitsPerPixel = verdict.bitsPerPixel;
    return claim;
}

// A Targa header of 18 bytes, the identification and the colour map after it, then the pixels, raw or
// in packets of up to 128 pixels after a byte of their own.
SClaim targaClaim(QFile& file) {
    const Head head(file, 18);
    const uint64_t map = head.byte(1) == 1 ? uint64_t(head.le16(5)) * head.byte(7) / 8 : 0;
    const uint64_t size = uint64_t(file.size());
    if (head.size() < 18 || 18 + head.byte(0) + map > size)
        return fault(FAULT_CUT_DESCRIPTION);
    const uint64_t width = head.le16(12), height = head.le16(14), bits = head.byte(16);
    const uint64_t pixelBytes = (bits + 7) / 8, pixels = width * height;
    const bool runs = head.byte(2) >= 9;
    return claimed(width, height, bits, runs ? inRuns(pixels, 128, 1 + pixelBytes) : pixels * pixelBytes,
                   size);
}

// An IFF picture: "FORM", its length, "ILBM" or "PBM ", then chunks of a name, a length and the data
// padded to an even length, as the decoder walks them: while the form's length, less each chunk, is not
// used up, up to the picture's header "BMHD" and its pixels "BODY".
SClaim iffClaim(QFile& file) {
    const uint64_t size = uint64_t(file.size());
    const Head head(file, 12);
    if (!head.startsWith("FORM", 4) || head.size() < 12)
        return {};
    const bool interleaved = head.bytes().mid(8, 4) == "ILBM";
    uint32_t left = head.be32(4) - 4;
    uint64_t at = 12, width = 0, height = 0, planes = 0;
    bool packed = false;
    while (left != 0) {
        if (at + 8 > size || !file.seek(qint64(at)))
            return fault(FAULT_CUT_DESCRIPTION);
        const Head chunk(file, 8 + 20);
        uint32_t length = chunk.be32(4);
        if (chunk.startsWith("BMHD", 4)) {
            if (at + 8 + 20 > size)
                return fault(FAULT_CUT_DESCRIPTION);
            width = chunk.be16(8);
            height = chunk.be16(10);
            planes = chunk.byte(16) + (chunk.byte(17) & 1);
            packed = chunk.byte(18) != 0;
            if (planes > 8 && planes != 24)
                return {}; // the decoder gives up
        } else if ((chunk.startsWith("CMAP", 4) || chunk.startsWith("BODY", 4)) &&
                   (width == 0 || height == 0)) {
            return {}; // no bitmap yet: the decoder gives up
        } else if (chunk.startsWith("BODY", 4)) {
            const uint64_t row =
                interleaved ? (width + 15) / 16 * 2 * planes : (width * (planes > 8 ? 3 : 1) + 1) / 2 * 2;
            const uint64_t total = row * height;
            return claimed(width, height, planes > 8 ? 24 : 8, packed ? inRuns(total, 128, 2) : total, size);
        }
        // the chunk's end as the decoder counts it, in 32 bits
        uint32_t end = uint32_t(at + 8) + length;
        if (length & 1) {
            ++length;
            ++end;
        }
        if (end < at + 8)
            return fault(FAULT_POINTS_OUTSIDE);
        at = end;
        left -= length + 8;
    }
    return {};
}

// What an OpenEXR file's header says of its picture: the data window (its first and last column and row),
// its compression, and the bytes of each channel's sample with the channel's sampling in x and y.
struct SExrPicture {
    int64_t left = 0, top = 0, right = -1, bottom = -1;
    bool window = false;
    int compression = -1;
    struct SChannel {
        int64_t bytes, xSampling, ySampling;
    };
    std::vector<SChannel> channels;
    bool channelsKnown = false;
    // of a tiled picture: the tiles' size and how its levels are laid out and rounded
    int64_t tileWidth = 0, tileHeight = 0;
    int levelMode = -1, rounding = -1;

    // the bytes of one pixel in every channel, where every channel has a sample in every pixel, as a
    // tiled picture's must; -1 where the channel list is not known or not so
    int64_t pixelBytes() const {
        if (!channelsKnown)
            return -1;
        int64_t bytes = 0;
        for (const SChannel& c : channels) {
            if (c.xSampling != 1 || c.ySampling != 1)
                return -1;
            bytes += c.bytes;
        }
        return bytes;
    }

    // The bytes row y takes uncompressed, its channels one after the other: a channel has samples in the
    // rows and columns that are multiples of its sampling. -1 where the channel list is not known.
    int64_t rowBytes(int64_t y) const {
        if (!channelsKnown)
            return -1;
        const auto below = [](int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
        int64_t bytes = 0;
        for (const SChannel& c : channels)
            if (y - below(y, c.ySampling) * c.ySampling == 0)
                bytes += (below(right, c.xSampling) - below(left - 1, c.xSampling)) * c.bytes;
        return bytes;
    }
};

// An OpenEXR channel list: each channel's name closed by a zero byte, its sample type (unsigned int, half,
// float), a byte of linearity, three spare bytes and its sampling in x and y; an empty name closes it. A
// list the library would refuse (a type or sampling it does not know) leaves the channels unknown.
void readChannels(const QByteArray& list, SExrPicture* picture) {
    static const int64_t sampleBytes[] = {4, 2, 4};
    for (qsizetype at = 0;;) {
        const qsizetype nameEnd = list.indexOf('\0', at);
        if (nameEnd < 0)
            return;
        if (nameEnd == at) {
            picture->channelsKnown = !picture->channels.empty();
            return;
        }
        if (list.size() - nameEnd - 1 < 16)
            return;
        const char* fields = list.constData() + nameEnd + 1;
        const int32_t type = qFromLittleEndian<int32_t>(fields);
        const int32_t x = qFromLittleEndian<int32_t>(fields + 8), y = qFromLittleEndian<int32_t>(fields + 12);
        if (type < 0 || type >= int32_t(std::size(sampleBytes)) || x < 1 || y < 1)
            return;
        picture->channels.push_back({sampleBytes[type], x, y});
        at = nameEnd + 1 + 16;
    }
}

// An OpenEXR file whose table of its blocks' places alone would need more bytes than the file has: far too
// small for the size of its data window.
SClaim tableTooLarge(const SExrPicture& picture) {
    SClaim claim;
    claim.fault = FAULT_TOO_SMALL;
    claim.width = unsigned(std::min<int64_t>(picture.right - picture.left + 1, UINT32_MAX));
    claim.height = unsigned(std::min<int64_t>(picture.bottom - picture.top + 1, UINT32_MAX));
    return claim;
}

// Whether the blocks of an uncompressed OpenEXR file, each from its place to its end, follow one another
// from the table's end on with no gap: the reader takes as many bytes as a block's length says, so a
// block that ends after the next one starts gives that block's first bytes as its own samples, and one
// followed by a gap holds bytes its rows do not take.
bool oneAfterAnother(std::vector<std::pair<uint64_t, uint64_t>> spans, uint64_t tableEnd) {
    std::sort(spans.begin(), spans.end());
    for (const auto& [at, end] : spans) {
        if (at != tableEnd)
            return false;
        tableEnd = end;
    }
    return true;
}

// What the header of a block (a scan line block or a tile) of an OpenEXR file tells: its place in the
// table of the blocks' places (the table's count for a block of no place of the picture), where its data
// end, whether the file holds it whole, and whether its data, uncompressed, are exactly what it stands for.
struct SExrBlock {
    bool held = false;
    uint64_t index = 0, end = 0;
    bool fits = true;
};

// The blocks of a single-part OpenEXR file, rows or tiles, after the table of their `count` places at
// tableAt, each told by locate(at). Every place must point at its own block, which holds its data exactly
// where it is uncompressed, and uncompressed blocks must follow one another from the table's end with no
// gap nor overlap: OpenEXR's reader takes as many bytes as a block's length says. A table that points at
// no block of its place is read anew by OpenEXR's reader, which then walks the blocks one after the other:
// when that walk finds every block, the picture reads whole, but the file is damaged; when it does not,
// parts of the picture are missing.
template <typename Locate>
SClaim exrBlocks(QFile& file, uint64_t tableAt, uint64_t count, bool uncompressed, const Locate& locate) {
    const uint64_t tableEnd = tableAt + 8 * count;
    if (!file.seek(qint64(tableAt)))
        return {};
    const QByteArray table = file.read(qint64(8 * count));
    bool whole = uint64_t(table.size()) == 8 * count;
    std::vector<std::pair<uint64_t, uint64_t>> spans; // each block's place and end
    for (uint64_t i = 0; whole && i < count; ++i) {
        const uint64_t at = qFromLittleEndian<quint64>(table.constData() + 8 * i);
        if (at < tableEnd) {
            whole = false;
            break;
        }
        const SExrBlock block = locate(at);
        whole = block.held && block.index == i;
        if (whole && !block.fits)
            return fault(FAULT_ROW_MISFIT);
        spans.emplace_back(at, block.end);
    }
    if (whole)
        return uncompressed && !oneAfterAnother(spans, tableEnd) ? fault(FAULT_ROW_MISFIT) : SClaim();
    std::vector<bool> found(count, false);
    for (uint64_t i = 0, at = tableEnd; i < count; ++i) {
        const SExrBlock block = locate(at);
        if (!block.held && block.index < count)
            return fault(FAULT_CUT_ROWS);
        if (block.index >= count || found[block.index])
            return fault(FAULT_ROWS_MISSING);
        if (!block.fits)
            return fault(FAULT_ROW_MISFIT);
        found[block.index] = true;
        at = block.end;
    }
    SClaim claim;
    claim.damaged = true;
    return claim;
}

// The rows of a single-part OpenEXR file of scan lines: after its header, a table of where each block of
// rows starts, in the order of the blocks' first rows (exrBlocks). An uncompressed block's data are its
// rows as they are, and so must be as long as its rows take: of a data window wider than its rows, the
// reader takes the next row's samples and bytes past the block.
SClaim exrRows(QFile& file, uint64_t tableAt, const SExrPicture& picture) {
    // rows per block of each compression OpenEXR knows: none, RLE, ZIPS, ZIP, PIZ, PXR24, B44, B44A, DWAA,
    // DWAB
    static const int64_t blockRows[] = {1, 1, 1, 16, 32, 16, 32, 32, 32, 256};
    const int compression = picture.compression;
    const int64_t firstRow = picture.top, lastRow = picture.bottom;
    if (compression < 0 || compression >= int(std::size(blockRows)) || !picture.window)
        return {}; // the library refuses it by itself
    const uint64_t size = uint64_t(file.size());
    const int64_t rows = blockRows[compression];
    const uint64_t blocks = uint64_t((lastRow - firstRow) / rows + 1);
    if (tableAt > size || blocks > (size - tableAt) / 8)
        return tableTooLarge(picture);
    // a block is its first row, the length of its coded data and the data; an uncompressed block holds its
    // rows as they are
    const auto locate = [&file, &picture, size, firstRow, lastRow, rows, blocks, compression](uint64_t at) {
        SExrBlock block;
        if (at > size || size - at < 8 || !file.seek(qint64(at)))
            return block;
        const QByteArray bytes = file.read(8);
        if (bytes.size() < 8)
            return block;
        const int32_t length = qFromLittleEndian<int32_t>(bytes.constData() + 4);
        const int64_t row = qFromLittleEndian<int32_t>(bytes.constData());
        block.end = at + 8 + uint64_t(std::max(length, 0));
        block.held = length >= 0 && block.end <= size;
        if (!block.held)
            return block;
        if (row < firstRow || row > lastRow || (row - firstRow) % rows != 0) {
            block.index = blocks; // no block of the picture's
            return block;
        }
        block.index = uint64_t((row - firstRow) / rows);
        const int64_t needed = picture.rowBytes(row);
        block.fits = compression != 0 || needed < 0 || int64_t(block.end - at - 8) == needed;
        return block;
    };
    return exrBlocks(file, tableAt, blocks, compression == 0, locate);
}

// A level of a tiled OpenEXR picture: its number in x and y, its size, its tiles in a row and in a column,
// and the place of its first tile in the table of the tiles' places.
struct SExrLevel {
    int64_t x, y, width, height, columns, rows;
    uint64_t first;
};

// The levels of a tiled OpenEXR picture in the order of its table of the tiles' places: one; or one a
// halving of both sides; or, for x and y apart, the levels in x within those in y. Each level's tiles
// stand in the table row by row. Empty where the picture's description is not one the library reads.
std::vector<SExrLevel> exrLevels(const SExrPicture& picture) {
    if (!picture.window || picture.tileWidth < 1 || picture.tileHeight < 1 || picture.levelMode < 0 ||
        picture.levelMode > 2 || picture.rounding < 0 || picture.rounding > 1)
        return {};
    const int64_t width = picture.right - picture.left + 1, height = picture.bottom - picture.top + 1;
    const bool up = picture.rounding == 1;
    // the number of levels of a side of n, halved and rounded as the picture says, down to 1
    const auto levels = [up](int64_t n) {
        int64_t count = 1;
        for (int64_t size = n; size > 1; ++count)
            size = up ? (size + 1) / 2 : size / 2;
        return count;
    };
    const auto levelSize = [up](int64_t n, int64_t level) {
        const int64_t size = up ? (n + (int64_t(1) << level) - 1) >> level : n >> level;
        return std::max<int64_t>(size, 1);
    };
    std::vector<std::pair<int64_t, int64_t>> numbers;
    if (picture.levelMode == 0) {
        numbers.emplace_back(0, 0);
    } else if (picture.levelMode == 1) {
        for (int64_t l = 0; l < levels(std::max(width, height)); ++l)
            numbers.emplace_back(l, l);
    } else {
        for (int64_t ly = 0; ly < levels(height); ++ly)
            for (int64_t lx = 0; lx < levels(width); ++lx)
                numbers.emplace_back(lx, ly);
    }
    // more tiles than any file holds places of: counted no further, so no sum runs over
    constexpr uint64_t kMany = uint64_t(1) << 62;
    std::vector<SExrLevel> result;
    uint64_t first = 0;
    for (const auto& [lx, ly] : numbers) {
        const int64_t w = levelSize(width, lx), h = levelSize(height, ly);
        const int64_t columns = (w + picture.tileWidth - 1) / picture.tileWidth,
                      rows = (h + picture.tileHeight - 1) / picture.tileHeight;
        result.push_back({lx, ly, w, h, columns, rows, first});
        const uint64_t tiles =
            uint64_t(columns) > kMany / uint64_t(rows) ? kMany : uint64_t(columns) * uint64_t(rows);
        first = std::min(first + tiles, kMany);
    }
    return result;
}

// The tiles of a single-part tiled OpenEXR file: after its header, a table of where each tile starts, in
// the order of exrLevels (exrBlocks). As in a file of scan lines, an uncompressed tile's data are its pixels
// as they are and must be exactly as long as they take (every channel of a tiled picture has a sample in
// every pixel).
SClaim exrTiled(QFile& file, uint64_t tableAt, const SExrPicture& picture) {
    const uint64_t size = uint64_t(file.size());
    const std::vector<SExrLevel> levels = exrLevels(picture);
    if (levels.empty() || picture.compression < 0 || picture.compression > 9 || tableAt > size)
        return {}; // the library refuses it by itself
    const uint64_t most = (size - tableAt) / 8;
    const SExrLevel& last = levels.back();
    if (last.first > most || uint64_t(last.columns) > most || uint64_t(last.rows) > most ||
        uint64_t(last.columns) * uint64_t(last.rows) > most - last.first)
        return tableTooLarge(picture);
    const uint64_t count = last.first + uint64_t(last.columns) * uint64_t(last.rows);
    // the pixels of the tile at `index` in the table
    const auto pixelsOf = [&levels, &picture](uint64_t index) {
        const auto level = std::prev(std::upper_bound(
            levels.begin(), levels.end(), index, [](uint64_t i, const SExrLevel& l) { return i < l.first; }));
        const auto x = int64_t(index - level->first) % level->columns,
                   y = int64_t(index - level->first) / level->columns;
        return std::min(picture.tileWidth, level->width - x * picture.tileWidth) *
               std::min(picture.tileHeight, level->height - y * picture.tileHeight);
    };
    const int64_t pixelBytes = picture.pixelBytes();
    // a tile is its column, row and level numbers, the length of its coded data and the data; an
    // uncompressed tile holds its pixels as they are. One of no level or place of the picture's is told
    // as that before whether the file holds it.
    const auto locate = [&](uint64_t at) {
        SExrBlock block;
        if (at > size || size - at < 20 || !file.seek(qint64(at)))
            return block;
        const QByteArray bytes = file.read(20);
        if (bytes.size() < 20)
            return block;
        int32_t fields[5];
        for (int k = 0; k < 5; ++k)
            fields[k] = qFromLittleEndian<int32_t>(bytes.constData() + 4 * k);
        const auto level = std::find_if(levels.begin(), levels.end(), [&fields](const SExrLevel& l) {
            return l.x == fields[2] && l.y == fields[3];
        });
        if (level == levels.end() || fields[0] < 0 || fields[0] >= level->columns || fields[1] < 0 ||
            fields[1] >= level->rows) {
            block.index = count;
            return block;
        }
        block.index = level->first + uint64_t(fields[1]) * uint64_t(level->columns) + uint64_t(fields[0]);
        block.end = at + 20 + uint64_t(std::max(fields[4], 0));
        block.held = fields[4] >= 0 && block.end <= size;
        if (block.held && picture.compression == 0 && pixelBytes > 0) {
            const uint64_t data = block.end - at - 20;
            block.fits = data % uint64_t(pixelBytes) == 0 &&
                         data / uint64_t(pixelBytes) == uint64_t(pixelsOf(block.index));
        }
        return block;
    };
    return exrBlocks(file, tableAt, count, picture.compression == 0, locate);
}

// An OpenEXR file: its magic number and version, then its header, a list of attributes closed by an empty
// name. An attribute is its name and its type's name, each closed by a zero byte within its longest
// length, then the length of its value and the value. Every value must lie within the file: OpenEXR's
// reader takes a damaged length as it stands and reads towards it for minutes. A data window that ends
// before it starts claims no size a picture can have. The rows or tiles of the file must all be there. A
// file of several parts or of deep data is not read: the library's reader takes only the first part of
// the one, and the other has samples of no fixed number a pixel.
SClaim exrClaim(QFile& file) {
    const uint64_t size = uint64_t(file.size());
    const Head head(file, 8);
    if (!head.startsWith("\x76\x2f\x31\x01", 4) || head.size() < 8)
        return {};
    const uint32_t flags = head.le32(4);
    if ((flags & 0xff) != 2 || (flags & ~0x1effu) != 0)
        return {}; // a version the library refuses by itself
    // a file of several parts or of deep data: OpenEXR's reader of pictures reads neither as it is
    if ((flags & 0x1800) != 0)
        return fault(FAULT_PARTS_OR_DEEP);
    const qsizetype longest = (flags & 0x400) ? 255 : 31;
    const bool tiled = (flags & 0x200) != 0;
    filebytes::Stream bytes(file, 8);
    // a name closed by its zero byte: false for a name too long, -1 for the file's end within it
    const auto name = [&bytes, longest](QByteArray* text) {
        for (text->clear();;) {
            const int byte = bytes.next();
            if (byte <= 0)
                return byte;
            if (text->size() == longest)
                return 1;
            text->append(char(byte));
        }
    };
    // of a channel list longer than this, the channels are left unknown
    constexpr uint32_t kLongestChannelList = 1 << 16;
    SExrPicture picture;
    for (QByteArray attribute, type;;) {
        int end = name(&attribute);
        if (end < 0)
            return fault(FAULT_CUT_DESCRIPTION);
        if (end > 0)
            return fault(FAULT_UNREADABLE_DESCRIPTION);
        if (attribute.isEmpty())
            break; // the header's end
        end = name(&type);
        if (end < 0)
            return fault(FAULT_CUT_DESCRIPTION);
        if (end > 0 || type.isEmpty())
            return fault(FAULT_UNREADABLE_DESCRIPTION);
        uint32_t length = 0;
        for (int i = 0; i < 4; ++i) {
            const int byte = bytes.next();
            if (byte < 0)
                return fault(FAULT_CUT_DESCRIPTION);
            length |= uint32_t(byte) << (8 * i);
        }
        if (length > size - 8 - bytes.taken())
            return fault(FAULT_CUT_DESCRIPTION);
        uint32_t kept = 0;
        if (attribute == "dataWindow" || attribute == "compression" || attribute == "tiles")
            kept = std::min(length, 16u);
        else if (attribute == "channels" && length <= kLongestChannelList)
            kept = length;
        const QByteArray value = bytes.read(kept);
        if (!bytes.skip(length - uint32_t(value.size())))
            return fault(FAULT_CUT_DESCRIPTION);
        if (attribute == "dataWindow" && type == "box2i" && value.size() == 16) {
            picture.left = qFromLittleEndian<int32_t>(value.constData());
            picture.top = qFromLittleEndian<int32_t>(value.constData() + 4);
            picture.right = qFromLittleEndian<int32_t>(value.constData() + 8);
            picture.bottom = qFromLittleEndian<int32_t>(value.constData() + 12);
            picture.window = true;
            if (picture.right < picture.left || picture.bottom < picture.top)
                return fault(FAULT_IMPOSSIBLE_SIZE);
        } else if (attribute == "compression" && type == "compression" && value.size() == 1) {
            picture.compression = uint8_t(value[0]);
        } else if (attribute == "channels" && type == "chlist") {
            readChannels(value, &picture);
        } else if (attribute == "tiles" && type == "tiledesc" && value.size() == 9) {
            picture.tileWidth = qFromLittleEndian<uint32_t>(value.constData());
            picture.tileHeight = qFromLittleEndian<uint32_t>(value.constData() + 4);
            picture.levelMode = uint8_t(value[8]) & 0x0F;
            picture.rounding = uint8_t(value[8]) >> 4;
        }
    }
    return tiled ? exrTiled(file, 8 + bytes.taken(), picture) : exrRows(file, 8 + bytes.taken(), picture);
}

// A Photoshop file whose sections or rows do not fit its header would make the library's decoder write
// past its picture; its size is the library's to read.
SClaim psdClaim(const QString& path) {
    switch (psdfile::Check(path)) {
    case psdfile::FAULT_NONE: return {};
    case psdfile::FAULT_UNREADABLE_HEADER: return fault(FAULT_UNREADABLE_DESCRIPTION);
    case psdfile::FAULT_CUT_SECTIONS: return fault(FAULT_CUT_DESCRIPTION);
    case psdfile::FAULT_CUT_ROWS: return fault(FAULT_CUT_ROWS);
    case psdfile::FAULT_ROW_MISFIT: return fault(FAULT_ROW_MISFIT);
    }
    return {};
}

} // namespace

SClaim Read(const QString& path, FREE_IMAGE_FORMAT format) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    switch (format) {
    case FIF_PICT: return pictClaim(path, file);
    case FIF_PCX: return pcxClaim(path);
    case FIF_TARGA: return targaClaim(file);
    case FIF_LBM: return iffClaim(file);
    case FIF_JPEG: return jpegClaim(file, 0);
    case FIF_EXR: return exrClaim(file);
    case FIF_PSD: return psdClaim(path);
    default: return {};
    }
}

} // namespace claimedsize
