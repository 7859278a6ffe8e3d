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
#include <new>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// A number of an Exif block, in its byte order.
template <bool little, typename T>
T exifNumber(const uint8_t* at) {
    T value;
    std::memcpy(&value, at, sizeof(T));
    return little ? qFromLittleEndian(value) : qFromBigEndian(value);
}

// Whether the Exif block of a JPEG's APP1 segment (its bytes after "Exif\0\0") holds every directory it
// names: each directory's entries, and the values too long to stand in an entry, must lie within the block.
// The library reads a directory as long as its count says, past the segment's end into whatever memory
// follows. Directories may overlap: an entry's place gives its verdict whichever directory it is read
// for, so each place of the block is looked at once at the most, and the walk costs no more than the
// block's bytes however its directories lie.
template <bool little>
bool exifHoldsTogether(const uint8_t* block, uint64_t size) {
    const auto u16 = [block](uint64_t i) { return uint32_t(exifNumber<little, uint16_t>(block + i)); };
    const auto u32 = [block](uint64_t i) { return exifNumber<little, uint32_t>(block + i); };
    // the main directory and those it leads to (Exif, GPS, interoperability, the thumbnail's), each once;
    // a block that leads to more directories than these, or to one it does not hold, is refused. The
    // places led to so far are marked, one bit a byte of the block, so that a pointer costs the same
    // however many there are.
    constexpr int kMostDirectories = 64;
    uint64_t pending[kMostDirectories];
    int seenCount = 0, pendingCount = 0;
    uint64_t marked[(65536 + 63) / 64];
    std::memset(marked, 0, (size + 63) / 64 * sizeof(uint64_t));
    const auto lead = [&](uint64_t dir) {
        if (dir == 0)
            return true;
        if (dir + 2 > size)
            return false;
        uint64_t& word = marked[dir / 64];
        const uint64_t bit = uint64_t(1) << (dir % 64);
        if (word & bit)
            return true;
        if (seenCount + pendingCount >= kMostDirectories)
            return false;
        word |= bit;
        pending[pendingCount++] = dir;
        return true;
    };
    // the bytes of a value of each type, of the types the library knows
    static const uint8_t sizes[16] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4, 0, 0};
    // the entries whose first bytes stand at from, from + 12, ... before to
    // (every entry is looked at, without a branch on its value, and the first fault counts in the end)
    const auto entriesHold = [&](uint64_t from, uint64_t to) {
        uint64_t outside = 0;
        for (const uint8_t* entry = block + from; entry < block + to; entry += 12) {
            const uint32_t tag = exifNumber<little, uint16_t>(entry),
                           type = exifNumber<little, uint16_t>(entry + 2);
            const uint64_t values = exifNumber<little, uint32_t>(entry + 4),
                           offset = exifNumber<little, uint32_t>(entry + 8);
            const uint64_t bytes = values * sizes[type < 16 ? type : 0];
            outside |= uint64_t(bytes > 4) & (uint64_t(offset > size) | uint64_t(bytes > size - offset));
            if ((tag == 0x8769 || tag == 0x8825 || tag == 0xA005) && !lead(offset))
                return false;
        }
        return outside == 0;
    };
    // the runs of entries already looked at, one a directory
    struct SRun {
        uint64_t from, to;
    };
    SRun runs[kMostDirectories];
    int runCount = 0;
    if (!lead(u32(4)))
        return false;
    while (pendingCount > 0) {
        const uint64_t dir = pending[--pendingCount];
        ++seenCount;
        const uint64_t first = dir + 2, end = first + 12 * uint64_t(u16(dir));
        if (end > size)
            return false;
        // the entries of this directory that no directory before it had at the same places
        SRun same[kMostDirectories];
        int sameCount = 0;
        for (int r = 0; r < runCount; ++r)
            if (runs[r].from % 12 == first % 12 && runs[r].to > first && runs[r].from < end)
                same[sameCount++] = runs[r];
        std::sort(same, same + sameCount, [](const SRun& a, const SRun& b) { return a.from < b.from; });
        uint64_t at = first;
        for (int r = 0; r < sameCount && at < end; ++r) {
            if (same[r].from > at && !entriesHold(at, std::min(same[r].from, end)))
                return false;
            at = std::max(at, same[r].to);
        }
        if (at < end && !entriesHold(at, end))
            return false;
        runs[runCount++] = {first, end};
        // the next directory's place follows the entries, where the block still holds it
        if (end + 4 <= size && !lead(u32(end)))
            return false;
    }
    return true;
}

bool exifHoldsTogether(const uint8_t* block, uint64_t size) {
    if (size < 8)
        return size == 0;
    if (size > 65536)
        return false; // no segment holds more
    if (block[0] == 'I' && block[1] == 'I')
        return exifHoldsTogether<true>(block, size);
    if (block[0] == 'M' && block[1] == 'M')
        return exifHoldsTogether<false>(block, size);
    return false;
}

// Whether the APP1 segment at `segment` (its marker, its length and `length` - 2 bytes after it, all in
// memory) holds an Exif block that does not hold its directories together (exifHoldsTogether).
bool exifOverruns(const uint8_t* segment, int64_t length) {
    return length >= 8 && std::memcmp(segment + 4, "Exif\0\0", 6) == 0 &&
           !exifHoldsTogether(segment + 10, uint64_t(length - 8));
}

// Whether a byte after 0xFF makes no marker: a stuffed 0xFF (0x00), a further 0xFF that fills up to the
// marker, or a restart marker; outside the coded data of a scan also a start of picture and the temporary
// marker 0x01, which libjpeg passes over there.
bool passedOver(uint8_t next, bool inScan) {
    return next == 0x00 || next == 0xFF || (next & 0xF8) == 0xD0 ||
           (!inScan && (next == 0xD8 || next == 0x01));
}

// The first place k in bytes[0, n - 1) of a marker: a byte 0xFF whose next byte is not passed over (see
// passedOver); n - 1 where there is none, and the last byte's next one is still to be read. libjpeg's walk
// from byte to byte comes to the same marker: it looks at every 0xFF, as a byte passed over after one is
// no 0xFF itself. Sixteen places at a time, so that every byte costs the same, whatever the bytes are: the
// coded data of a scan and bytes that are no marker are most of a file, and every JPEG the program opens
// is walked so.
size_t findMarker(const uint8_t* bytes, size_t n, bool inScan) {
    if (n < 2)
        return 0;
    size_t k = 0;
#if defined(__SSE2__)
    const __m128i ff = _mm_set1_epi8(char(0xFF)), zero = _mm_setzero_si128(),
                  high = _mm_set1_epi8(char(0xF8)), restart = _mm_set1_epi8(char(0xD0)),
                  start = _mm_set1_epi8(char(0xD8)), temporary = _mm_set1_epi8(char(0x01));
    for (; k + 17 <= n; k += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k));
        const int fills = _mm_movemask_epi8(_mm_cmpeq_epi8(here, ff));
        if (fills == 0)
            continue;
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k + 1));
        __m128i over = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(next, ff), _mm_cmpeq_epi8(next, zero)),
                                    _mm_cmpeq_epi8(_mm_and_si128(next, high), restart));
        if (!inScan)
            over = _mm_or_si128(over,
                                _mm_or_si128(_mm_cmpeq_epi8(next, start), _mm_cmpeq_epi8(next, temporary)));
        if (const int markers = fills & ~_mm_movemask_epi8(over); markers != 0)
            return k + size_t(__builtin_ctz(unsigned(markers)));
    }
#endif
    for (; k + 1 < n; ++k)
        if (bytes[k] == 0xFF && !passedOver(bytes[k + 1], inScan))
            return k;
    return n - 1;
}

// The place of the next marker of a JPEG from `from` on (see findMarker), inside or outside the coded data
// of a scan; -1 where the file ends first, or the walk stops.
int64_t nextMarker(filebytes::Window& bytes, int64_t from, bool inScan) {
    for (;;) {
        const int64_t resident = bytes.load(from, 2);
        if (resident < 2)
            return -1;
        const uint8_t* here = bytes.data(from);
        if (here[0] == 0xFF && !passedOver(here[1], inScan))
            return from; // most often a marker follows at once
        const size_t k = findMarker(here, size_t(resident), inScan);
        if (int64_t(k) + 1 < resident)
            return from + int64_t(k);
        from += int64_t(k); // the next block starts at the last byte, whose next byte it holds
    }
}

// A JPEG from `at` on, walked segment by segment as libjpeg reads it, past the coded data of each scan,
// up to the end of its picture: the frame's header gives the size, and every Exif block, wherever it
// stands (a progressive picture carries segments between its scans too, and the library reads those as
// well), must hold its directories; an APP1 segment the file's end cuts off is damaged. The file is read
// once, in blocks; of its segments only the markers and lengths are looked at, the frame's header and the
// bodies of Exif blocks. Coded by Huffman, a complete picture needs at least one bit for every block of its
// least sampled component, which covers at most 32 x 32 pixels; an arithmetic coding can need less, and is
// taken as it is.
SClaim jpegWalk(filebytes::Window& bytes, int64_t at) {
    const int64_t size = bytes.size();
    if (bytes.load(at, 2) < 2 || bytes.data(at)[0] != 0xFF || bytes.data(at)[1] != 0xD8)
        return {};
    const auto isFrame = [](uint32_t marker) {
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    };
    // the markers of the segments the walk passes over by their lengths alone (all but the end of the
    // picture, a scan, an APP1 segment and the first frame)
    bool plain[256];
    for (uint32_t marker = 0; marker < 256; ++marker)
        plain[marker] = !passedOver(uint8_t(marker), false) && marker != 0xD9 && marker != 0xDA &&
                        marker != 0xE1 && !isFrame(marker);
    SClaim frame;
    for (int64_t i = at + 2;;) {
        // segments passed over by their lengths alone, APP1 segments held whole, and scans whose coded data
        // end within a few bytes, as many as the bytes in memory hold, one after the other: a file of tiny
        // ones holds millions
        {
            const int64_t resident = bytes.load(i, 4);
            const uint8_t* segment = resident >= 4 ? bytes.data(i) : nullptr;
            int64_t k = 0;
            while (k + 4 <= resident && segment[k] == 0xFF) {
                const uint8_t marker = segment[k + 1];
                if (!plain[marker] && marker != 0xDA && marker != 0xE1)
                    break;
                const int64_t length = int64_t(segment[k + 2]) << 8 | segment[k + 3];
                if (length < 2)
                    return frame; // the library gives up on it by itself
                if (plain[marker]) {
                    k += 2 + length;
                    continue;
                }
                if (marker == 0xE1) {
                    // an APP1 segment the bytes in memory hold whole: its Exif block, as below
                    if (k + 2 + length > resident)
                        break;
                    if (exifOverruns(segment + k, length))
                        return fault(FAULT_EXIF_OVERRUNS);
                    k += 2 + length;
                    continue;
                }
                // a scan: the marker after its coded data, where it follows close on the scan's header
                constexpr int64_t kClose = 16;
                int64_t coded = k + 2 + length;
                const int64_t close = std::min(coded + kClose, resident - 1);
                while (coded < close && (segment[coded] != 0xFF || passedOver(segment[coded + 1], true)))
                    ++coded;
                if (coded >= close)
                    break; // the walk below follows it
                k = coded;
            }
            i += k;
        }
        // libjpeg passes over bytes that are no marker (with a warning) to the next one
        i = nextMarker(bytes, i, false);
        if (i < 0)
            return frame; // no picture data: the library says so
        const int64_t resident = bytes.load(i, 4);
        if (resident < 2)
            return frame; // the walk stops
        const uint8_t* head = bytes.data(i);
        const uint32_t marker = head[1];
        if (marker == 0xD9)
            return frame;
        const int64_t length = resident < 4 ? -1 : int64_t(head[2]) << 8 | head[3];
        const int64_t end = i + 2 + length;
        if (marker == 0xE1 && (length < 0 || end > size))
            return fault(FAULT_CUT_DESCRIPTION);
        if (length < 2)
            return frame;     // the library gives up on it by itself
        if (marker == 0xDA) { // a scan's header, then its coded data
            i = nextMarker(bytes, end, true);
            if (i < 0)
                return frame;
            continue;
        }
        if (isFrame(marker) && !plain[marker]) {
            // the first frame: the rest are passed over as any segment
            for (uint32_t other = 0xC0; other <= 0xCF; ++other)
                plain[other] = plain[other] || isFrame(other);
            // precision, height, width, components; what the file does not hold reads as 0
            const int64_t held = bytes.load(i, 10);
            const auto byte = [&bytes, held, i](int64_t k) {
                return k < held ? uint64_t(bytes.data(i)[k]) : 0;
            };
            const uint64_t height = byte(5) << 8 | byte(6), width = byte(7) << 8 | byte(8),
                           components = byte(9);
            const bool huffman = marker < 0xC8;
            const uint64_t blocks = ((width + 31) / 32) * ((height + 31) / 32);
            frame = claimed(width, height, 8 * std::max<uint64_t>(components, 1), huffman ? blocks / 8 : 0,
                            uint64_t(size - at));
            if (frame.fault != FAULT_NONE)
                return frame;
        }
        // the library reads the Exif block as its directories say, not as its segment ends
        if (marker == 0xE1 && length >= 8 && bytes.load(i, 2 + length) >= 2 + length &&
            exifOverruns(bytes.data(i), length))
            return fault(FAULT_EXIF_OVERRUNS);
        i = end;
    }
}

SClaim jpegClaim(QFile& file, int64_t at) {
    filebytes::Window bytes(file);
    const SClaim claim = jpegWalk(bytes, at);
    return bytes.stopped() ? fault(FAULT_STOPPED) : claim;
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
// used up, up to the picture's header "BMHD" and its pixels "BODY". Only the chunks' heads are read, in
// blocks of the file.
SClaim iffWalk(filebytes::Window& bytes) {
    const uint64_t size = uint64_t(bytes.size());
    if (bytes.load(0, 12) < 12 || std::memcmp(bytes.data(0), "FORM", 4) != 0)
        return {};
    const bool interleaved = std::memcmp(bytes.data(8), "ILBM", 4) == 0;
    uint32_t left = qFromBigEndian<uint32_t>(bytes.data(4)) - 4;
    uint64_t at = 12, width = 0, height = 0, planes = 0;
    bool packed = false;
    while (left != 0) {
        if (at + 8 > size)
            return fault(FAULT_CUT_DESCRIPTION);
        // the chunk's name and length, and the picture's header (what the file does not hold reads as 0)
        const int64_t held = bytes.load(int64_t(at), 8 + 20);
        if (held < 8)
            return fault(FAULT_CUT_DESCRIPTION);
        const uint8_t* chunk = bytes.data(int64_t(at));
        const auto byte = [chunk, held](int64_t k) { return k < held ? uint32_t(chunk[k]) : 0u; };
        const auto be16 = [&byte](int64_t k) { return byte(k) << 8 | byte(k + 1); };
        uint32_t length = be16(4) << 16 | be16(6);
        const bool header = std::memcmp(chunk, "BMHD", 4) == 0, body = std::memcmp(chunk, "BODY", 4) == 0;
        if (header) {
            if (at + 8 + 20 > size)
                return fault(FAULT_CUT_DESCRIPTION);
            width = be16(8);
            height = be16(10);
            planes = byte(16) + (byte(17) & 1);
            packed = byte(18) != 0;
            if (planes > 8 && planes != 24)
                return {}; // the decoder gives up
        } else if ((body || std::memcmp(chunk, "CMAP", 4) == 0) && (width == 0 || height == 0)) {
            return {}; // no bitmap yet: the decoder gives up
        } else if (body) {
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

SClaim iffClaim(QFile& file) {
    filebytes::Window bytes(file);
    const SClaim claim = iffWalk(bytes);
    return bytes.stopped() ? fault(FAULT_STOPPED) : claim;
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
};

// a / b rounded towards minus infinity (b > 0)
int64_t below(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The bytes each row of an OpenEXR picture of scan lines takes uncompressed, its channels one after the
// other: a channel has samples in the rows and columns that are multiples of its sampling. The channels
// are summed by their sampling in y once, so a row costs the same whatever the channel list: of a few
// samplings each row sums them, of more every row's bytes are counted up front (a row at a time for each
// sampling's rows, as many as the rows over the sampling).
class CExrRowBytes {
  public:
    explicit CExrRowBytes(const SExrPicture& picture) : m_top(picture.top) {
        if (!picture.channelsKnown)
            return;
        m_known = true;
        for (const SExrPicture::SChannel& c : picture.channels) {
            const int64_t bytes =
                (below(picture.right, c.xSampling) - below(picture.left - 1, c.xSampling)) * c.bytes;
            const auto same = std::find_if(m_sums.begin(), m_sums.end(),
                                           [&c](const auto& sum) { return sum.first == c.ySampling; });
            if (same != m_sums.end())
                same->second += bytes;
            else
                m_sums.emplace_back(c.ySampling, bytes);
        }
        if (m_sums.size() <= kFewSamplings)
            return;
        m_rows.assign(size_t(picture.bottom - picture.top + 1), 0);
        for (const auto& [sampling, bytes] : m_sums)
            for (int64_t y = below(picture.top + sampling - 1, sampling) * sampling; y <= picture.bottom;
                 y += sampling)
                m_rows[size_t(y - picture.top)] += bytes;
    }
    // of row y of the picture; -1 where the channel list is not known
    int64_t operator()(int64_t y) const {
        if (!m_known)
            return -1;
        if (!m_rows.empty())
            return m_rows[size_t(y - m_top)];
        int64_t bytes = 0;
        for (const auto& [sampling, sum] : m_sums)
            if (y - below(y, sampling) * sampling == 0)
                bytes += sum;
        return bytes;
    }

  private:
    static constexpr size_t kFewSamplings = 8;
    int64_t m_top;
    bool m_known = false;
    std::vector<std::pair<int64_t, int64_t>> m_sums; // the bytes of a row a sampling in y has samples in
    std::vector<int64_t> m_rows;
};

// An OpenEXR channel list: each channel's name closed by a zero byte, its sample type (unsigned int, half,
// float), a byte of linearity, three spare bytes and its sampling in x and y; an empty name closes it. A
// list the library would refuse (a type or sampling it does not know) leaves the channels unknown.
void readChannels(const uint8_t* list, int64_t size, SExrPicture* picture) {
    static const int64_t sampleBytes[] = {4, 2, 4};
    for (int64_t at = 0;;) {
        if (at >= size)
            return;
        const auto* zero = static_cast<const uint8_t*>(std::memchr(list + at, 0, size_t(size - at)));
        if (!zero)
            return;
        const int64_t nameEnd = zero - list;
        if (nameEnd == at) {
            picture->channelsKnown = !picture->channels.empty();
            return;
        }
        if (size - nameEnd - 1 < 16)
            return;
        const uint8_t* fields = list + nameEnd + 1;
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

// What the header of a block (a scan line block or a tile) of an OpenEXR file tells: its place in the
// table of the blocks' places (the table's count for a block of no place of the picture), where its data
// end, whether the file holds it whole, and whether its data, uncompressed, are exactly what it stands for.
struct SExrBlock {
    bool held = false;
    uint64_t index = 0, end = 0;
    bool fits = true;
};

// The entries of an OpenEXR file's table read at once.
constexpr uint64_t kExrPiece = 4096;

// An entry of an OpenEXR file's table: the place it points at and its number in the table, one number of
// 64 bits where the file and the table are no larger than 32 bits count (the place above), else two.
struct SExrEntry {
    uint64_t place, index;
};
inline uint64_t placeOf(uint64_t entry) { return entry >> 32; }
inline uint64_t indexOf(uint64_t entry) { return entry & 0xFFFFFFFFu; }
inline uint64_t placeOf(const SExrEntry& entry) { return entry.place; }
inline uint64_t indexOf(const SExrEntry& entry) { return entry.index; }
inline void makeEntry(uint64_t place, uint64_t index, uint64_t* to) { *to = place << 32 | index; }
inline void makeEntry(uint64_t place, uint64_t index, SExrEntry* to) { *to = {place, index}; }

// The entries of an OpenEXR file's table, `count` at tableAt, whose places lie in [from, to), in the order
// their blocks stand in the file: sorted in passes of 8 to 12 bits of their places (a time that grows with
// their number alone, whatever the places). Gives each in turn to tell(place, index), and the number of
// each entry that points outside [from, to) to outside(index); false where the walk stops or the table
// ends early.
template <typename Entry, typename Tell, typename Outside>
bool inFileOrder(filebytes::Window& bytes, uint64_t tableAt, uint64_t count, uint64_t from, uint64_t to,
                 const Tell& tell, const Outside& outside) {
    const std::unique_ptr<Entry[]> order(new Entry[count]), other(new Entry[count]);
    uint64_t kept = 0;
    const std::unique_ptr<uint64_t[]> piece(new uint64_t[kExrPiece]);
    for (uint64_t i = 0; i < count; i += kExrPiece) {
        const uint64_t n = std::min(kExrPiece, count - i);
        if (uint64_t(bytes.copy(int64_t(tableAt + 8 * i), piece.get(), int64_t(8 * n))) != 8 * n)
            return false;
        for (uint64_t k = 0; k < n; ++k) {
            const uint64_t place = qFromLittleEndian(piece[k]);
            if (place >= from && place < to)
                makeEntry(place, i + k, &order[kept++]);
            else
                outside(i + k);
        }
    }
    int bits = 1;
    while (bits < 64 && (to - 1) >> bits != 0)
        ++bits;
    const int passes = (bits + 7) / 8, digit = (bits + passes - 1) / passes;
    const uint64_t mask = (uint64_t(1) << digit) - 1;
    std::vector<size_t> starts;
    Entry* source = order.get();
    Entry* target = other.get();
    for (int pass = 0; pass < passes; ++pass) {
        const int shift = pass * digit;
        starts.assign(size_t(mask) + 2, 0);
        for (uint64_t k = 0; k < kept; ++k)
            ++starts[((placeOf(source[k]) >> shift) & mask) + 1];
        for (size_t d = 1; d < starts.size(); ++d)
            starts[d] += starts[d - 1];
        for (uint64_t k = 0; k < kept; ++k) {
            if (bytes.halted())
                return false;
            target[starts[(placeOf(source[k]) >> shift) & mask]++] = source[k];
        }
        std::swap(source, target);
    }
    for (uint64_t k = 0; k < kept; ++k)
        tell(placeOf(source[k]), indexOf(source[k]));
    return true;
}

// The blocks of a single-part OpenEXR file, rows or tiles, after the table of their `count` places at
// tableAt, each told by locate(head, at) from the `headBytes` bytes of its header at `at`. Every place must
// point at its own block, which holds its data exactly where it is uncompressed, and uncompressed blocks
// must follow one another from the table's end with no gap nor overlap: OpenEXR's reader takes as many
// bytes as a block's length says, so a block that ends after the next one starts gives that block's first
// bytes as its own samples, and one followed by a gap holds bytes its rows do not take (misfit names the
// fault, of a row or of a tile). A table that points at no block of its place is read anew by OpenEXR's
// reader, which then walks the blocks one after the other: when that walk finds every block, the picture
// reads whole, but the file is damaged; when it does not, parts of the picture are missing.
//
// The blocks' headers are read in the order they stand in the file, each once, in blocks of the file
// where they stand close together and alone where they stand apart: the walk costs the same for every
// byte whatever the blocks' sizes and the table's order. A table in the file's order is read a piece at a
// time beside its blocks; another one is read whole and sorted.
template <typename Locate>
SClaim exrBlocks(filebytes::Window& bytes, uint64_t tableAt, uint64_t count, int64_t headBytes,
                 bool uncompressed, EFault misfit, const Locate& locate) {
    const uint64_t size = uint64_t(bytes.size()), tableEnd = tableAt + 8 * count;
    // a block's header, read with the blocks after it where they follow close on the one read last
    const auto locateAt = [&bytes, size, headBytes, &locate](uint64_t at) {
        constexpr int64_t kClose = 4096, kAhead = 64 * 1024;
        if (at > size || size - at < uint64_t(headBytes))
            return SExrBlock();
        const int64_t ahead = int64_t(at) < bytes.residentEnd() + kClose ? kAhead : headBytes;
        if (bytes.load(int64_t(at), headBytes, ahead) < headBytes)
            return SExrBlock();
        return locate(bytes.data(int64_t(at)), at);
    };
    // Of the entries of the table, the first that does not point at its own block (the block at its place
    // says it is another, or the file does not hold it), and the first that does, but whose block does not
    // fit; count for none. The table holds the picture whole where every entry points at its own block.
    uint64_t untold = count, unfit = count;
    bool following = true; // the blocks follow one another from the table's end on
    uint64_t end = tableEnd;
    // the block of entry `index` at `at`, told in the order of the file
    const auto tell = [&](uint64_t at, uint64_t index) {
        const SExrBlock block = locateAt(at);
        if (!block.held || block.index != index)
            untold = std::min(untold, index);
        else if (!block.fits)
            unfit = std::min(unfit, index);
        following = following && at == end;
        end = block.end;
    };
    const auto outside = [&untold](uint64_t index) { untold = std::min(untold, index); };
    // the table a piece at a time, as long as its places rise, up to the first entry that decides
    bool whole = true, rising = true;
    {
        const std::unique_ptr<uint64_t[]> piece(new uint64_t[kExrPiece]);
        uint64_t last = 0;
        for (uint64_t i = 0; rising && whole && untold == count && unfit == count && i < count;
             i += kExrPiece) {
            const uint64_t n = std::min(kExrPiece, count - i);
            whole = uint64_t(bytes.copy(int64_t(tableAt + 8 * i), piece.get(), int64_t(8 * n))) == 8 * n;
            for (uint64_t k = 0; whole && k < n && untold == count && unfit == count; ++k) {
                const uint64_t place = qFromLittleEndian(piece[k]);
                if (place < last) {
                    rising = false;
                    break;
                }
                last = place;
                if (place >= tableEnd && place < size)
                    tell(place, i + k);
                else
                    outside(i + k);
            }
        }
    }
    if (whole && !rising) {
        untold = unfit = count;
        following = true;
        end = tableEnd;
        whole = size <= UINT32_MAX && count <= UINT32_MAX
                    ? inFileOrder<uint64_t>(bytes, tableAt, count, tableEnd, size, tell, outside)
                    : inFileOrder<SExrEntry>(bytes, tableAt, count, tableEnd, size, tell, outside);
    }
    if (whole) {
        if (unfit < untold)
            return fault(misfit);
        if (untold == count)
            return uncompressed && !following ? fault(misfit) : SClaim();
    }
    std::vector<bool> found(count, false);
    for (uint64_t i = 0, at = tableEnd; i < count; ++i) {
        const SExrBlock block = locateAt(at);
        if (!block.held && block.index < count)
            return fault(FAULT_CUT_ROWS);
        if (block.index >= count || found[block.index])
            return fault(FAULT_ROWS_MISSING);
        if (!block.fits)
            return fault(misfit);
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
SClaim exrRows(filebytes::Window& bytes, uint64_t tableAt, const SExrPicture& picture) {
    // rows per block of each compression OpenEXR knows: none, RLE, ZIPS, ZIP, PIZ, PXR24, B44, B44A, DWAA,
    // DWAB
    static const int64_t blockRows[] = {1, 1, 1, 16, 32, 16, 32, 32, 32, 256};
    const int compression = picture.compression;
    const int64_t firstRow = picture.top, lastRow = picture.bottom;
    if (compression < 0 || compression >= int(std::size(blockRows)) || !picture.window)
        return {}; // the library refuses it by itself
    const uint64_t size = uint64_t(bytes.size());
    const int64_t rows = blockRows[compression];
    const uint64_t blocks = uint64_t((lastRow - firstRow) / rows + 1);
    if (tableAt > size || blocks > (size - tableAt) / 8)
        return tableTooLarge(picture);
    // uncompressed, a block is one row (and the table holds a place for each)
    const CExrRowBytes rowBytes(compression == 0 ? picture : SExrPicture());
    // a block is its first row, the length of its coded data and the data; an uncompressed block holds its
    // rows as they are
    const auto locate = [&rowBytes, firstRow, lastRow, rows, blocks, compression, size](const uint8_t* head,
                                                                                        uint64_t at) {
        SExrBlock block;
        const int32_t length = qFromLittleEndian<int32_t>(head + 4);
        const int64_t row = qFromLittleEndian<int32_t>(head);
        block.end = at + 8 + uint64_t(std::max(length, 0));
        block.held = length >= 0 && block.end <= size;
        if (!block.held)
            return block;
        if (row < firstRow || row > lastRow || (row - firstRow) % rows != 0) {
            block.index = blocks; // no block of the picture's
            return block;
        }
        block.index = uint64_t((row - firstRow) / rows);
        if (compression == 0) {
            const int64_t needed = rowBytes(row);
            block.fits = needed < 0 || int64_t(block.end - at - 8) == needed;
        }
        return block;
    };
    return exrBlocks(bytes, tableAt, blocks, 8, compression == 0, FAULT_ROW_MISFIT, locate);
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
SClaim exrTiled(filebytes::Window& bytes, uint64_t tableAt, const SExrPicture& picture) {
    const uint64_t size = uint64_t(bytes.size());
    const std::vector<SExrLevel> levels = exrLevels(picture);
    if (levels.empty() || picture.compression < 0 || picture.compression > 9 || tableAt > size)
        return {}; // the library refuses it by itself
    const uint64_t most = (size - tableAt) / 8;
    const SExrLevel& last = levels.back();
    if (last.first > most || uint64_t(last.columns) > most || uint64_t(last.rows) > most ||
        uint64_t(last.columns) * uint64_t(last.rows) > most - last.first)
        return tableTooLarge(picture);
    const uint64_t count = last.first + uint64_t(last.columns) * uint64_t(last.rows);
    // the level of the numbers x and y: of levels in x and y apart, the levels in x within those in y
    const int64_t across = picture.levelMode == 2 ? last.x + 1 : 1;
    const auto levelOf = [&levels, &picture, across](int64_t x, int64_t y) -> const SExrLevel* {
        int64_t index = -1;
        if (x < 0 || y < 0)
            return nullptr;
        if (picture.levelMode == 0)
            index = x == 0 && y == 0 ? 0 : -1;
        else if (picture.levelMode == 1)
            index = x == y ? x : -1;
        else
            index = x < across ? y * across + x : -1;
        if (index < 0 || index >= int64_t(levels.size()))
            return nullptr;
        return &levels[size_t(index)];
    };
    const int64_t pixelBytes = picture.pixelBytes();
    // a tile is its column, row and level numbers, the length of its coded data and the data; an
    // uncompressed tile holds its pixels as they are. One of no level or place of the picture's is told
    // as that before whether the file holds it.
    const auto locate = [&](const uint8_t* head, uint64_t at) {
        SExrBlock block;
        int32_t fields[5];
        for (int k = 0; k < 5; ++k)
            fields[k] = qFromLittleEndian<int32_t>(head + 4 * k);
        const SExrLevel* level = levelOf(fields[2], fields[3]);
        if (!level || fields[0] < 0 || fields[0] >= level->columns || fields[1] < 0 ||
            fields[1] >= level->rows) {
            block.index = count;
            return block;
        }
        block.index = level->first + uint64_t(fields[1]) * uint64_t(level->columns) + uint64_t(fields[0]);
        block.end = at + 20 + uint64_t(std::max(fields[4], 0));
        block.held = fields[4] >= 0 && block.end <= size;
        if (block.held && picture.compression == 0 && pixelBytes > 0) {
            const uint64_t data = block.end - at - 20;
            const int64_t pixels =
                std::min(picture.tileWidth, level->width - fields[0] * picture.tileWidth) *
                std::min(picture.tileHeight, level->height - fields[1] * picture.tileHeight);
            block.fits = data % uint64_t(pixelBytes) == 0 && data / uint64_t(pixelBytes) == uint64_t(pixels);
        }
        return block;
    };
    return exrBlocks(bytes, tableAt, count, 20, picture.compression == 0, FAULT_TILE_MISFIT, locate);
}

// An OpenEXR file: its magic number and version, then its header, a list of attributes closed by an empty
// name. An attribute is its name and its type's name, each closed by a zero byte within its longest
// length, then the length of its value and the value. Every value must lie within the file: OpenEXR's
// reader takes a damaged length as it stands and reads towards it for minutes. A data window that ends
// before it starts claims no size a picture can have. The rows or tiles of the file must all be there. A
// file of several parts or of deep data is not read: the library's reader takes only the first part of
// the one, and the other has samples of no fixed number a pixel. Of the attributes only the names, the
// lengths and the few values the walk needs are read, where they stand.
SClaim exrWalk(filebytes::Window& bytes) {
    const int64_t size = bytes.size();
    const int64_t headBytes = bytes.load(0, 8);
    if (headBytes < 8 || std::memcmp(bytes.data(0), "\x76\x2f\x31\x01", 4) != 0)
        return {};
    const uint32_t flags = qFromLittleEndian<uint32_t>(bytes.data(4));
    if ((flags & 0xff) != 2 || (flags & ~0x1effu) != 0)
        return {}; // a version the library refuses by itself
    // a file of several parts or of deep data: OpenEXR's reader of pictures reads neither as it is
    if ((flags & 0x1800) != 0)
        return fault(FAULT_PARTS_OR_DEEP);
    const int64_t longest = (flags & 0x400) ? 255 : 31;
    const bool tiled = (flags & 0x200) != 0;
    int64_t at = 8;
    // a name closed by its zero byte at `at`, which then stands past it: 1 for a name too long, -1 for
    // the file's end within it
    const auto name = [&bytes, &at, longest](const uint8_t** text, int64_t* length) {
        const int64_t held = bytes.load(at, longest + 1);
        if (held <= 0)
            return -1;
        const uint8_t* here = bytes.data(at);
        const int64_t most = std::min(held, longest + 1);
        int64_t k = 0;
        while (k < most && here[k] != 0)
            ++k;
        if (k == most)
            return held < longest + 1 ? -1 : 1;
        *text = here;
        *length = k;
        at += k + 1;
        return 0;
    };
    const auto is = [](const uint8_t* text, int64_t length, const char* word) {
        return length == int64_t(std::strlen(word)) && std::memcmp(text, word, size_t(length)) == 0;
    };
    // of a channel list longer than this, the channels are left unknown
    constexpr uint32_t kLongestChannelList = 1 << 16;
    SExrPicture picture;
    for (;;) {
        // attributes of names the walk takes nothing from, passed over one after the other as far as the
        // bytes in memory hold them whole: a header may hold millions of tiny ones; the walk below reads
        // every other attribute, and any fault
        {
            const int64_t resident = bytes.load(at, 1);
            const uint8_t* here = resident > 0 ? bytes.data(at) : nullptr;
            // the length of the name at k closed within the resident bytes and its longest length, or -1
            const auto nameAt = [here, resident, longest](int64_t k) -> int64_t {
                const int64_t most = std::min(resident - k, longest + 1);
                int64_t n = 0;
                while (n < most && here[k + n] != 0)
                    ++n;
                return n < most && n <= longest ? n : -1;
            };
            int64_t k = 0;
            for (;;) {
                const int64_t nameLength = nameAt(k);
                // the header's end, and the names the walk reads, by their lengths: "tiles", "channels",
                // "dataWindow", "compression"
                if (nameLength <= 0 || nameLength == 5 || nameLength == 8 || nameLength == 10 ||
                    nameLength == 11)
                    break;
                const int64_t type = k + nameLength + 1, typeLength = nameAt(type);
                if (typeLength <= 0 || type + typeLength + 1 + 4 > resident)
                    break;
                const int64_t value = type + typeLength + 1 + 4;
                const uint32_t length = qFromLittleEndian<uint32_t>(here + value - 4);
                if (length > uint64_t(size - at - value))
                    break;
                k = value + int64_t(length);
            }
            at += k;
        }
        const uint8_t* attribute = nullptr;
        int64_t attributeLength = 0;
        int end = name(&attribute, &attributeLength);
        if (end < 0)
            return fault(FAULT_CUT_DESCRIPTION);
        if (end > 0)
            return fault(FAULT_UNREADABLE_DESCRIPTION);
        if (attributeLength == 0)
            break; // the header's end
        // the attribute's name, kept for the look at it after its type's name is read
        char kind = 0;
        if (is(attribute, attributeLength, "dataWindow"))
            kind = 'w';
        else if (is(attribute, attributeLength, "compression"))
            kind = 'c';
        else if (is(attribute, attributeLength, "tiles"))
            kind = 't';
        else if (is(attribute, attributeLength, "channels"))
            kind = 'l';
        const uint8_t* type = nullptr;
        int64_t typeLength = 0;
        end = name(&type, &typeLength);
        if (end < 0)
            return fault(FAULT_CUT_DESCRIPTION);
        if (end > 0 || typeLength == 0)
            return fault(FAULT_UNREADABLE_DESCRIPTION);
        if (kind == 'w' && !is(type, typeLength, "box2i"))
            kind = 0;
        else if (kind == 'c' && !is(type, typeLength, "compression"))
            kind = 0;
        else if (kind == 't' && !is(type, typeLength, "tiledesc"))
            kind = 0;
        else if (kind == 'l' && !is(type, typeLength, "chlist"))
            kind = 0;
        if (bytes.load(at, 4) < 4)
            return fault(FAULT_CUT_DESCRIPTION);
        const uint32_t length = qFromLittleEndian<uint32_t>(bytes.data(at));
        at += 4;
        if (length > uint64_t(size - at))
            return fault(FAULT_CUT_DESCRIPTION);
        int64_t kept = 0;
        if (kind == 'w' || kind == 'c' || kind == 't')
            kept = std::min<int64_t>(length, 16);
        else if (kind == 'l' && length <= kLongestChannelList)
            kept = length;
        if (kept > 0 && bytes.load(at, kept) < kept)
            return fault(FAULT_CUT_DESCRIPTION);
        const uint8_t* value = kept > 0 ? bytes.data(at) : nullptr;
        if (kind == 'w' && kept == 16) {
            picture.left = qFromLittleEndian<int32_t>(value);
            picture.top = qFromLittleEndian<int32_t>(value + 4);
            picture.right = qFromLittleEndian<int32_t>(value + 8);
            picture.bottom = qFromLittleEndian<int32_t>(value + 12);
            picture.window = true;
            if (picture.right < picture.left || picture.bottom < picture.top)
                return fault(FAULT_IMPOSSIBLE_SIZE);
        } else if (kind == 'c' && kept == 1) {
            picture.compression = value[0];
        } else if (kind == 'l') {
            readChannels(value, kept, &picture);
        } else if (kind == 't' && kept == 9) {
            picture.tileWidth = qFromLittleEndian<uint32_t>(value);
            picture.tileHeight = qFromLittleEndian<uint32_t>(value + 4);
            picture.levelMode = value[8] & 0x0F;
            picture.rounding = value[8] >> 4;
        }
        at += length;
    }
    return tiled ? exrTiled(bytes, uint64_t(at), picture) : exrRows(bytes, uint64_t(at), picture);
}

SClaim exrClaim(QFile& file) {
    filebytes::Window bytes(file);
    const SClaim claim = exrWalk(bytes);
    return bytes.stopped() ? fault(FAULT_STOPPED) : claim;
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
    case psdfile::FAULT_STOPPED: return fault(FAULT_STOPPED);
    }
    return {};
}

} // namespace

SClaim Read(const QString& path, FREE_IMAGE_FORMAT format) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    try {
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
    } catch (const std::bad_alloc&) {
        // the tables a walk sorts grow with what the file claims
        return fault(FAULT_NO_MEMORY);
    }
}

} // namespace claimedsize
