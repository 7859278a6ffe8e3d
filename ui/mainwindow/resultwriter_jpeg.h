#pragma once
// The JPEG results, encoded in bands of MCU rows on the codec threads and joined with restart markers.
// The quantised coefficients are libjpeg's own (the image library's codec, same sampling, tables and
// DCT), so a decoder sees the pixels of a single-threaded encoding; one set of optimal Huffman tables
// is built from the statistics of every band, so the file is as small as a whole-image optimised one.

#include <FreeImage.h>

#include <QByteArray>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace resultwriter {

/// The marker segments (application data and comments) the image library writes between the start
/// of a JPEG file and its tables for a bitmap with this metadata and these flags; empty when it fails.
QByteArray ImageLibraryJpegMarkers(FIBITMAP* carrier, int flags);

class CBandedJpeg {
  public:
    CBandedJpeg();
    ~CBandedJpeg();
    CBandedJpeg(const CBandedJpeg&) = delete;
    CBandedJpeg& operator=(const CBandedJpeg&) = delete;

    /// Encodes the 16-bit RGB rows (top-down, high bytes kept) at quality 1..100 in memory; progress
    /// gets 0..1 from the calling thread. False when the encoder ran short of memory or the library
    /// failed: then nothing is held and the caller writes the file another way.
    bool Encode(const unsigned short* buffer, int width, int height, int quality, const QByteArray& markers,
                const std::function<void(float)>& progress);
    /// Writes the whole file; false when a write failed.
    bool Write(FreeImageIO* io, fi_handle handle) const;

    /// Caps the memory each of libjpeg's coders may hold (0: no cap), so that a test can make it run
    /// short; the program never sets it.
    static void SetMemoryLimit(size_t bytes);

    struct SBand;

  private:
    std::vector<std::unique_ptr<SBand>> m_bands;
    QByteArray m_markers;
    QByteArray m_tables; ///< the first band's tables, frame and scan header, the frame's height patched
};

} // namespace resultwriter
