#pragma once
// The bytes of a file as the checks of files the image library would misread follow them: its first
// bytes read as numbers, a stream of its bytes from a place on, and a window on its bytes that a walk
// moves through. Every walk over a file looks between its blocks whether it is to stop (Stopped).

#include "decodeapart.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <memory>

#include <unistd.h>

namespace filebytes {

/// Test hook: called each time a walk looks whether it is to stop, just before it looks.
using StopHook = void (*)();
inline std::atomic<StopHook> g_stopHookForTest{nullptr};
inline StopHook SetStopHookForTest(StopHook hook) { return g_stopHookForTest.exchange(hook); }

/// Whether a walk over a file stops here: the program ends, or the calling thread's reads were called
/// off (decodeapart::Stopping). A walk stopped so tells nothing of the file.
inline bool Stopped() {
    if (const StopHook hook = g_stopHookForTest.load(std::memory_order_relaxed))
        hook();
    return decodeapart::Stopping() != decodeapart::Fault::None;
}

/// The bytes a walk reads at once: room for the largest segment of a JPEG (64 KiB), and below the size the
/// C library maps memory apart for, whose pages each walk would fault in anew.
constexpr int64_t kBlockBytes = 96 << 10;

/// How often a loop over bytes already read looks whether to stop: once every this many steps.
constexpr uint32_t kStepsBetweenLooks = 1 << 16;

/// Looks whether a walk over a file held in memory is to stop each time it has come another block
/// further (kBytesBetweenLooks); once stopped, it stays so.
class Lookout {
  public:
    static constexpr int64_t kBytesBetweenLooks = 1 << 20;
    /// Whether the walk, come to `at`, stops.
    bool stopped(int64_t at) {
        if (!m_stopped && (at - m_looked >= kBytesBetweenLooks || at < m_looked)) {
            m_looked = at;
            m_stopped = Stopped();
        }
        return m_stopped;
    }

  private:
    int64_t m_looked = -kBytesBetweenLooks; // the first call looks
    bool m_stopped = false;
};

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
// followed without holding it in memory; before each block it looks whether to stop, and once it stops
// the file reads as ended there (stopped() tells the one from the other).
class Stream {
  public:
    Stream(QFile& file, uint64_t from) : m_file(file) {
        m_ok = from <= uint64_t(file.size()) && file.seek(qint64(from));
    }
    // the next byte, or -1 at the end of the file
    int next() {
        if (m_at == m_block.size() && !fill())
            return -1;
        return uint8_t(m_block.constData()[m_at++]);
    }
    // passes over n bytes; false when the file ends before them
    bool skip(uint64_t n) {
        while (n > 0) {
            if (m_at == m_block.size() && !fill())
                return false;
            const uint64_t step = std::min<uint64_t>(n, uint64_t(m_block.size() - m_at));
            m_at += qsizetype(step);
            n -= step;
        }
        return true;
    }
    // whether the walk stopped (Stopped): the file then reads as ended
    bool stopped() const { return m_stopped; }

  private:
    bool fill() {
        if (!m_ok)
            return false;
        if (Stopped()) {
            m_ok = false;
            m_stopped = true;
            return false;
        }
        // no more than the file holds: a small file is read without room for a block
        m_block =
            m_file.read(std::min<qint64>(kBlockBytes, std::max<qint64>(m_file.size() - m_file.pos(), 1)));
        m_at = 0;
        return !m_block.isEmpty();
    }
    QFile& m_file;
    QByteArray m_block;
    qsizetype m_at = 0;
    bool m_ok = false;
    bool m_stopped = false;
};

// The bytes of a file around the place a walk has come to, read in blocks as the walk asks for them at
// any place; before each read it looks whether to stop, and once it stops the file reads as ended there
// (stopped() tells the one from the other). A walk that moves forward reads each byte of the file about
// once whatever the bytes are: a block is read from the place asked for, and only where the place is past
// what is in memory.
class Window {
  public:
    static constexpr int64_t kBlock = kBlockBytes;
    explicit Window(QFile& file) : m_fd(file.handle()), m_size(std::max<int64_t>(file.size(), 0)) {}
    int64_t size() const { return m_size; }
    bool stopped() const { return m_stopped; }
    /// Where the resident bytes end.
    int64_t residentEnd() const { return m_end; }
    /// Counts a step of a loop over bytes already read, and once every kStepsBetweenLooks steps looks
    /// whether to stop; whether the walk stops (the file then reads as ended).
    bool halted() {
        if (!m_stopped && ++m_steps % kStepsBetweenLooks == 0 && Stopped())
            m_stopped = true;
        return m_stopped;
    }
    /// Makes at least n bytes from `at` on resident (fewer at the file's end; n at most a block), reading
    /// `ahead` bytes from `at` (at least n, at most a block) where they are not; gives how many bytes from
    /// `at` on are resident (0 at or past the file's end, and once the walk stops).
    int64_t load(int64_t at, int64_t n, int64_t ahead = kBlock) {
        if (at >= m_start && at + n <= m_end)
            return m_end - at;
        return refill(at, n, ahead);
    }
    /// The resident byte at `at` and those after it (at must be resident).
    const uint8_t* data(int64_t at) const { return m_buffer.get() + (at - m_start); }
    /// Copies n bytes from `at` on to `to` in blocks, past the window, looking before each block whether to
    /// stop; gives how many it copied (fewer at the file's end, and when the walk stops).
    int64_t copy(int64_t at, void* to, int64_t n) {
        int64_t done = 0;
        while (done < n && !m_stopped) {
            if (Stopped()) {
                m_stopped = true;
                break;
            }
            const int64_t piece = std::min(n - done, kBlock);
            const int64_t got = readAt(at + done, static_cast<char*>(to) + done, piece);
            done += got;
            if (got < piece)
                break;
        }
        return done;
    }

  private:
    // load() where the bytes asked for are not resident
    __attribute__((noinline)) int64_t refill(int64_t at, int64_t n, int64_t ahead) {
        if (m_stopped || at < 0 || at >= m_size)
            return 0;
        if (at >= m_start && m_end == m_size && m_end > at)
            return m_end - at; // all the file holds from there on
        const int64_t want = std::min(std::max(ahead, n), std::min<int64_t>(kBlock, m_size - at));
        if (m_capacity < want) {
            // the first read makes room for the largest block the walk may ask for (not set to zero)
            m_capacity = std::max(want, std::min<int64_t>(kBlock, m_size));
            m_buffer.reset(new uint8_t[size_t(m_capacity)]);
        }
        m_start = m_end = at;
        if (Stopped()) {
            m_stopped = true;
            return 0;
        }
        const int64_t got = readAt(at, m_buffer.get(), want);
        m_end = at + got;
        if (got < want)
            m_size = m_end; // the file has become shorter
        return got;
    }
    int64_t readAt(int64_t at, void* to, int64_t n) const {
        int64_t got = 0;
        while (got < n && m_fd >= 0) {
            const ssize_t r = ::pread(m_fd, static_cast<char*>(to) + got, size_t(n - got), off_t(at + got));
            if (r < 0 && errno == EINTR)
                continue;
            if (r <= 0)
                break;
            got += r;
        }
        return got;
    }

    int m_fd;
    int64_t m_size;
    std::unique_ptr<uint8_t[]> m_buffer;
    int64_t m_capacity = 0;
    int64_t m_start = 0, m_end = 0; // the resident bytes
    uint32_t m_steps = 0;
    bool m_stopped = false;
};

} // namespace filebytes
