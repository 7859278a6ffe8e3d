// OpenEXR results: uncompressed half-float R, G and B, as the image library would write them, but
// without its whole-image half copy and single-threaded conversion. OpenEXR writes the header; the pixels
// of an uncompressed file are plain line chunks at offsets known in advance, so they are laid out here
// straight from strips of floats, in bands on the codec threads, while a thread of their own writes the
// previous strip to the file.
#include "resultwriter.h"

#ifdef LUMIVO_HAVE_OPENEXR

#include <OpenEXR/ImfChannelList.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfIO.h>
#include <OpenEXR/ImfStandardAttributes.h>
#include <Imath/half.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace resultwriter {

void ForBands(int rows, const std::function<void(int from, int to)>& band);

namespace {

// The file's numbers are little-endian whatever the machine.
inline char* putLittleEndian(char* out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out[i] = char((value >> (8 * i)) & 0xff);
    return out + bytes;
}

// The output stream over the writer's own file procedures (temporary file, failure tracking). The
// header's many small pieces are gathered into one write; a strip of lines goes out as it is.
class CHandleStream : public Imf::OStream {
  public:
    CHandleStream(FreeImageIO* io, fi_handle handle)
        : Imf::OStream("result"), m_io(io), m_handle(handle), m_base(uint64_t(io->tell_proc(handle))) {
        m_buffer.reserve(kBufferBytes);
    }
    void write(const char c[], int n) override {
        if (n <= 0)
            return;
        if (m_buffer.size() + size_t(n) > kBufferBytes)
            flushOrThrow();
        if (size_t(n) >= kBufferBytes) {
            put(c, size_t(n));
            m_base += uint64_t(n);
        } else {
            m_buffer.insert(m_buffer.end(), c, c + n);
        }
    }
    uint64_t tellp() override { return m_base + m_buffer.size(); }
    void seekp(uint64_t pos) override {
        flushOrThrow();
        if (m_io->seek_proc(m_handle, long(pos), SEEK_SET) != 0)
            throw std::runtime_error("seek failed");
        m_base = pos;
    }
    /// Writes what is still gathered; false when the write failed.
    bool Flush() {
        try {
            flushOrThrow();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

  private:
    static constexpr size_t kBufferBytes = size_t(256) << 10;
    void put(const char* c, size_t n) {
        if (m_io->write_proc(const_cast<char*>(c), 1, unsigned(n), m_handle) != unsigned(n))
            throw std::runtime_error("write failed");
    }
    void flushOrThrow() {
        if (m_buffer.empty())
            return;
        put(m_buffer.data(), m_buffer.size());
        m_base += uint64_t(m_buffer.size());
        m_buffer.clear();
    }

    FreeImageIO* m_io;
    fi_handle m_handle;
    uint64_t m_base; // the file position of the first gathered byte
    std::vector<char> m_buffer;
};

// The layout of an uncompressed scan-line file of R, G and B halves: one line per chunk, each its row
// number, its byte count and then the channels in the file's order (B, G, R), every one a whole row.
struct SLineChunks {
    int width = 0;
    size_t pixelBytes() const { return size_t(width) * 3 * sizeof(uint16_t); }
    size_t lineBytes() const { return 8 + pixelBytes(); }
};

// Rows of an RGBF strip (scan line rows - 1 - i holds image row first + i) into line chunks, in bands on
// the codec threads.
void toLineChunks(FIBITMAP* bitmap, SLineChunks layout, int first, int rows, char* out) {
    const size_t width = size_t(layout.width);
    ForBands(rows, [&](int from, int to) {
        std::vector<uint16_t> planes(3 * width); // B, G, R
        for (int i = from; i < to; ++i) {
            const auto* src = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, rows - 1 - i));
            uint16_t* blue = planes.data();
            uint16_t* green = blue + width;
            uint16_t* red = green + width;
            for (size_t x = 0; x < width; ++x, src += 3) {
                red[x] = Imath::half(src[0]).bits();
                green[x] = Imath::half(src[1]).bits();
                blue[x] = Imath::half(src[2]).bits();
            }
            char* line = out + size_t(i) * layout.lineBytes();
            line = putLittleEndian(line, uint32_t(first + i), 4);
            line = putLittleEndian(line, uint32_t(layout.pixelBytes()), 4);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
            std::memcpy(line, planes.data(), layout.pixelBytes());
#else
            for (uint16_t bits : planes)
                line = putLittleEndian(line, bits, 2);
#endif
        }
    });
}

// Writes the strips of line chunks on a thread of its own, so that the next strip is fused and laid out
// while the last one goes to the file. Two strip buffers take turns: the caller fills the free one, Write
// hands it over and the writer gives it back once it is in the file.
class CStripWriter {
  public:
    CStripWriter(CHandleStream& stream, size_t stripBytes) : m_stream(stream) {
        for (auto& buffer : m_buffers)
            buffer.reset(new char[stripBytes]);
        m_thread = std::thread([this] { run(); });
    }
    ~CStripWriter() {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_closing = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    CStripWriter(const CStripWriter&) = delete;
    CStripWriter& operator=(const CStripWriter&) = delete;

    /// The buffer the next strip goes into, once the writer has finished with it; null after a failure.
    char* FreeBuffer() {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait(lock, [this] { return !m_bytes[m_next] || m_failed; });
        return m_failed ? nullptr : m_buffers[m_next].get();
    }
    /// Hands the filled buffer's first bytes to the writer.
    void Write(size_t bytes) {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_bytes[m_next] = bytes;
        }
        m_next = 1 - m_next;
        m_changed.notify_all();
    }
    /// Waits for every strip handed over; false when a write failed.
    bool Finish() {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait(lock, [this] { return (!m_bytes[0] && !m_bytes[1]) || m_failed; });
        return !m_failed;
    }

  private:
    void run() {
        for (int turn = 0;; turn = 1 - turn) {
            size_t bytes = 0;
            {
                std::unique_lock<std::mutex> lock(m_lock);
                m_changed.wait(lock, [&] { return m_bytes[turn] || m_closing; });
                bytes = m_bytes[turn];
                if (!bytes)
                    return;
            }
            bool ok = true;
            try {
                // in pieces an int can count, however wide the picture
                constexpr size_t kPiece = size_t(1) << 30;
                for (size_t done = 0; done < bytes; done += kPiece)
                    m_stream.write(m_buffers[turn].get() + done, int(std::min(kPiece, bytes - done)));
            } catch (const std::exception& e) {
                std::printf("OpenEXR: %s\n", e.what());
                ok = false;
            }
            {
                std::lock_guard<std::mutex> lock(m_lock);
                m_bytes[turn] = 0;
                m_failed = m_failed || !ok;
            }
            m_changed.notify_all();
        }
    }

    CHandleStream& m_stream;
    std::unique_ptr<char[]> m_buffers[2];
    size_t m_bytes[2] = {0, 0}; // bytes handed over and not yet written
    bool m_failed = false;
    bool m_closing = false;
    int m_next = 0;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::thread m_thread;
};

} // namespace

bool WriteExr(FreeImageIO* io, fi_handle handle, int width, int height, int stripRows,
              const std::function<FIBITMAP*(int first, int rows)>& strip, const float* chromaticities) {
    try {
        Imf::Header header(width, height, 1.f, Imath::V2f(0, 0), 1.f, Imf::INCREASING_Y, Imf::NO_COMPRESSION);
        for (const char* channel : {"R", "G", "B"})
            header.channels().insert(channel, Imf::Channel(Imf::HALF));
        // pixels of another space than the format's default (the sRGB primaries) say so
        if (chromaticities) {
            const float* c = chromaticities;
            Imf::addChromaticities(header,
                                   Imf::Chromaticities(Imath::V2f(c[0], c[1]), Imath::V2f(c[2], c[3]),
                                                       Imath::V2f(c[4], c[5]), Imath::V2f(c[6], c[7])));
        }
        header.sanityCheck();
        CHandleStream stream(io, handle);
        // The magic number, version 2 of a single-part scan-line file with short names, the header.
        char start[8];
        putLittleEndian(putLittleEndian(start, 20000630, 4), 2, 4);
        stream.write(start, 8);
        header.writeTo(stream);
        // Every line chunk has the same size, so the table of their offsets is known before the first.
        const SLineChunks layout{width};
        const uint64_t firstLine = stream.tellp() + 8 * uint64_t(height);
        std::vector<char> table(8 * size_t(height));
        for (int y = 0; y < height; ++y)
            putLittleEndian(table.data() + 8 * size_t(y), firstLine + uint64_t(y) * layout.lineBytes(), 8);
        stream.write(table.data(), int(table.size()));
        bool written = false;
        {
            stripRows = std::max(1, std::min(stripRows, height));
            CStripWriter writer(stream, size_t(stripRows) * layout.lineBytes());
            for (int first = 0; first < height; first += stripRows) {
                const int rows = std::min(stripRows, height - first);
                FIBITMAP* bitmap = strip(first, rows);
                char* chunks = bitmap ? writer.FreeBuffer() : nullptr;
                if (!chunks)
                    return false;
                toLineChunks(bitmap, layout, first, rows, chunks);
                writer.Write(size_t(rows) * layout.lineBytes());
            }
            written = writer.Finish();
        }
        return stream.Flush() && written;
    } catch (const std::exception& e) {
        std::printf("OpenEXR: %s\n", e.what());
        return false;
    }
}

bool HaveExrWriter() { return true; }

} // namespace resultwriter

#else

namespace resultwriter {
bool WriteExr(FreeImageIO*, fi_handle, int, int, int, const std::function<FIBITMAP*(int, int)>&,
              const float*) {
    return false;
}
bool HaveExrWriter() { return false; }
} // namespace resultwriter

#endif
