#include "pcxfile.h"

#include "filebytes.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace pcxfile {

using namespace claimedsize;

namespace {

constexpr int64_t kHeader = 128;
// the decoder's buffer of the file's bytes for rows coded in runs
constexpr int64_t kBuffer = 2048;

std::atomic<uint64_t> s_walks{0};

uint32_t le16(const uchar* bytes, int at) { return bytes[at] | uint32_t(bytes[at + 1]) << 8; }

// What the decoder reads of one row's byte in its buffer of the file: a byte of the file, or none.
enum ETaken { TAKEN_FILE, TAKEN_EARLIER, TAKEN_UNWRITTEN };

// The decoder's reading of rows coded in runs: for each row, codes up to the bytes of its line (a byte
// with its two high bits set repeats the next one its low six bits' times, 256 times for 0; a run's rest
// past the line is dropped), through its buffer of 2048 bytes, filled from the file when fewer than two
// are left (the last one kept). Past the file's end it reads the buffer again as it was, or memory never
// written where the buffer was never full.
class RunReader {
  public:
    RunReader(const uchar* bytes, int64_t size) : m_bytes(bytes), m_size(size) {}
    // reads one line of `length` bytes; the worst of what it took
    ETaken line(int64_t length) {
        for (int64_t left = length; left > 0;) {
            if (m_pos >= kBuffer - 1)
                fill();
            uint32_t value = 0;
            if (const ETaken taken = next(&value); taken != TAKEN_FILE)
                return taken;
            int64_t count = 1;
            if ((value & 0xC0) == 0xC0) {
                count = (value & 0x3F) == 0 ? 256 : value & 0x3F;
                if (const ETaken taken = next(&value); taken != TAKEN_FILE)
                    return taken;
            }
            left -= std::min(count, left);
        }
        return TAKEN_FILE;
    }
    // the file's bytes read up to here
    int64_t taken() const { return m_from + m_pos - m_first; }

  private:
    void fill() {
        m_first = m_pos == kBuffer - 1 ? 1 : 0; // the one byte left moves to the start
        m_from = m_next - m_first;
        m_got = std::max<int64_t>(0, std::min(kBuffer - m_first, m_size - m_next));
        m_next += m_got;
        m_full = m_full || m_first + m_got == kBuffer;
        m_pos = 0;
    }
    ETaken next(uint32_t* value) {
        const int64_t at = m_pos++;
        if (at < m_first + m_got) {
            *value = m_bytes[m_from + at];
            return TAKEN_FILE;
        }
        return m_full ? TAKEN_EARLIER : TAKEN_UNWRITTEN;
    }

    const uchar* m_bytes;
    int64_t m_size;
    int64_t m_next = kHeader; // where the next fill reads from
    int64_t m_from = kHeader; // the file's place of the buffer's first byte
    int64_t m_first = 0, m_got = 0, m_pos = kBuffer;
    bool m_full = false;
};

} // namespace

SVerdict Check(const QString& path) {
    SVerdict verdict;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < kHeader)
        return verdict; // the decoder reads the whole header or gives up
    const int64_t size = file.size();
    const uchar* bytes = file.map(0, size);
    if (!bytes)
        return verdict;
    s_walks.fetch_add(1, std::memory_order_relaxed);
    const uint32_t left = le16(bytes, 4), top = le16(bytes, 6), right = le16(bytes, 8),
                   bottom = le16(bytes, 10);
    if (left >= right || top >= bottom)
        return verdict; // the decoder says so itself
    const uint32_t bits = bytes[3], planes = bytes[65], lineBytes = le16(bytes, 66);
    const bool runs = bytes[2] == 1;
    const uint64_t width = right - left + 1, height = bottom - top + 1;
    const uint64_t line = uint64_t(lineBytes) * planes, total = line * height;
    verdict.known = true;
    verdict.width = unsigned(width);
    verdict.height = unsigned(height);
    verdict.bitsPerPixel = bits * planes;
    verdict.leastBytes = runs ? (total + 62) / 63 * 2 : total;
    if (uint64_t(size) < verdict.leastBytes / 8) {
        verdict.fault = FAULT_TOO_SMALL;
        return verdict;
    }
    // the pictures the decoder makes: one plane of 1 or 8 bits, four of 1 bit, three of 8
    const bool decoded =
        (planes == 1 && (bits == 1 || bits == 8)) || (planes == 4 && bits == 1) || (planes == 3 && bits == 8);
    if (!decoded)
        return verdict;
    // each plane's pixels are taken from its line: what the line does not hold is another plane's, another
    // row's or no one's
    if (uint64_t(lineBytes) * 8 < width * bits) {
        verdict.fault = FAULT_ROW_MISFIT;
        return verdict;
    }
    // the bytes of the line buffer the pixels are taken from
    const int64_t needed = int64_t((planes - 1) * lineBytes + (width * bits + 7) / 8);
    int64_t end = kHeader; // the file's bytes the rows take
    if (runs) {
        RunReader in(bytes, size);
        filebytes::Lookout lookout;
        for (uint64_t y = 0; y < height; ++y) {
            if (lookout.stopped(in.taken())) {
                verdict.fault = FAULT_STOPPED;
                return verdict;
            }
            const ETaken taken = in.line(int64_t(line));
            if (taken == TAKEN_UNWRITTEN) {
                verdict.fault = FAULT_CUT_ROWS;
                return verdict;
            }
            if (taken == TAKEN_EARLIER) {
                verdict.endsEarly = true;
                break;
            }
        }
        end = in.taken();
    } else {
        for (uint64_t y = 0; y < height; ++y) {
            if (end + int64_t(line) > size) {
                // a row read in part: what its line lacks is the row's before, for the first no one's
                if (y == 0 && size - end < needed) {
                    verdict.fault = FAULT_CUT_ROWS;
                    return verdict;
                }
                verdict.endsEarly = true;
                break;
            }
            // of a picture of one plane the decoder passes over as many bytes again, less one, after
            // each row
            end += int64_t(planes == 1 ? 2 * line - 1 : line);
        }
    }
    if (bits == 8 && planes == 1 && end + 769 > size)
        verdict.endsEarly = true; // the palette the picture closes with is cut or missing
    return verdict;
}

uint64_t WalksForTest() { return s_walks.load(std::memory_order_relaxed); }

} // namespace pcxfile
