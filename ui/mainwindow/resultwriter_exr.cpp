// OpenEXR results written straight through the OpenEXR library: uncompressed half-float R, G and B, as
// the image library would write them, but without its whole-image half copy and single-threaded
// conversion: the rows come in strips of floats and OpenEXR converts them on its own thread pool.
#include "resultwriter.h"

#ifdef LUMIVO_HAVE_OPENEXR

#include <OpenEXR/ImfChannelList.h>
#include <OpenEXR/ImfFrameBuffer.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfIO.h>
#include <OpenEXR/ImfOutputFile.h>
#include <OpenEXR/ImfThreading.h>
#include <Imath/half.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <vector>

namespace resultwriter {

void ForBands(int rows, const std::function<void(int from, int to)>& band);

namespace {

// The output stream over the writer's own file procedures (temporary file, failure tracking).
class CHandleStream : public Imf::OStream {
  public:
    CHandleStream(FreeImageIO* io, fi_handle handle) : Imf::OStream("result"), m_io(io), m_handle(handle) {}
    void write(const char c[], int n) override {
        if (n > 0 && m_io->write_proc(const_cast<char*>(c), 1, unsigned(n), m_handle) != unsigned(n))
            throw std::runtime_error("write failed");
    }
    uint64_t tellp() override { return uint64_t(m_io->tell_proc(m_handle)); }
    void seekp(uint64_t pos) override {
        if (m_io->seek_proc(m_handle, long(pos), SEEK_SET) != 0)
            throw std::runtime_error("seek failed");
    }

  private:
    FreeImageIO* m_io;
    fi_handle m_handle;
};

// Rows of an RGBF strip (scan line rows - 1 - i holds row i) into top-down half floats, in bands on the
// codec threads.
void toHalf(FIBITMAP* bitmap, int width, int rows, Imath::half* out) {
    ForBands(rows, [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            const float* src = reinterpret_cast<const float*>(FreeImage_GetScanLine(bitmap, rows - 1 - i));
            Imath::half* dst = out + size_t(i) * size_t(width) * 3;
            for (int k = 0; k < width * 3; ++k)
                dst[k] = Imath::half(src[k]);
        }
    });
}

} // namespace

bool WriteExr(FreeImageIO* io, fi_handle handle, int width, int height, int stripRows,
              const std::function<FIBITMAP*(int first, int rows)>& strip) {
    try {
        Imf::Header header(width, height, 1.f, Imath::V2f(0, 0), 1.f, Imf::INCREASING_Y, Imf::NO_COMPRESSION);
        for (const char* channel : {"R", "G", "B"})
            header.channels().insert(channel, Imf::Channel(Imf::HALF));
        CHandleStream stream(io, handle);
        Imf::OutputFile file(stream, header, Imf::globalThreadCount());
        std::vector<Imath::half> halves(size_t(std::min(stripRows, height)) * size_t(width) * 3);
        for (int first = 0; first < height; first += stripRows) {
            const int rows = std::min(stripRows, height - first);
            FIBITMAP* bitmap = strip(first, rows);
            if (!bitmap)
                return false;
            toHalf(bitmap, width, rows, halves.data());
            // The slices address rows by their number in the image: origin is where row 0 would be.
            const std::ptrdiff_t pitch = std::ptrdiff_t(width) * 3 * std::ptrdiff_t(sizeof(Imath::half));
            char* origin = reinterpret_cast<char*>(reinterpret_cast<std::intptr_t>(halves.data()) -
                                                   std::intptr_t(first) * pitch);
            Imf::FrameBuffer frame;
            const char* names[] = {"R", "G", "B"};
            for (int c = 0; c < 3; ++c)
                frame.insert(names[c], Imf::Slice(Imf::HALF, origin + c * sizeof(Imath::half),
                                                  sizeof(Imath::half) * 3, size_t(pitch)));
            file.setFrameBuffer(frame);
            file.writePixels(rows);
        }
        return true;
    } catch (const std::exception& e) {
        std::printf("OpenEXR: %s\n", e.what());
        return false;
    }
}

bool HaveExrWriter() { return true; }

} // namespace resultwriter

#else

namespace resultwriter {
bool WriteExr(FreeImageIO*, fi_handle, int, int, int, const std::function<FIBITMAP*(int, int)>&) {
    return false;
}
bool HaveExrWriter() { return false; }
} // namespace resultwriter

#endif
