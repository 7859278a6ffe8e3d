#pragma once
// Image files laid out as other programs write them, which the image library's own coders never write:
// a TIFF whose directory comes before its pixels (as cameras and most editors write it; the library puts
// its directory last, so a copy of its own file cut short has no directory at all), and a Photoshop file
// coded raw or run-length. Both hold the high bytes of an image, rows top-down.

#include "testimages.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>

namespace testimg {

namespace otherfiles {
inline void put16le(QByteArray& b, uint32_t v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
inline void put32le(QByteArray& b, uint32_t v) {
    put16le(b, v & 0xFFFF);
    put16le(b, v >> 16);
}
inline void put16be(QByteArray& b, uint32_t v) {
    b.append(char((v >> 8) & 0xFF));
    b.append(char(v & 0xFF));
}
inline void put32be(QByteArray& b, uint32_t v) {
    put16be(b, v >> 16);
    put16be(b, v & 0xFFFF);
}
} // namespace otherfiles

/// An uncompressed 8-bit RGB TIFF, little-endian, with its one directory right after the header and the
/// pixels after it in strips of eight rows.
inline QByteArray tiffDirectoryFirst(const Image16& img) {
    using namespace otherfiles;
    const uint32_t w = uint32_t(img.width), h = uint32_t(img.height), rows = 8;
    const uint32_t strips = (h + rows - 1) / rows, entries = 10;
    const uint32_t bitsAt = 8 + 2 + entries * 12 + 4, offsetsAt = bitsAt + 6,
                   countsAt = offsetsAt + 4 * strips;
    const uint32_t pixelsAt = countsAt + 4 * strips;
    QByteArray b("II*\0", 4);
    put32le(b, 8);
    put16le(b, entries);
    const auto entry = [&b](uint32_t tag, uint32_t type, uint32_t count, uint32_t value) {
        put16le(b, tag);
        put16le(b, type);
        put32le(b, count);
        put32le(b, value);
    };
    entry(256, 4, 1, w);              // width
    entry(257, 4, 1, h);              // height
    entry(258, 3, 3, bitsAt);         // 8 bits per sample
    entry(259, 3, 1, 1);              // no compression
    entry(262, 3, 1, 2);              // RGB
    entry(273, 4, strips, offsetsAt); // strip offsets
    entry(277, 3, 1, 3);              // samples per pixel
    entry(278, 4, 1, rows);           // rows per strip
    entry(279, 4, strips, countsAt);  // strip byte counts
    entry(284, 3, 1, 1);              // chunky
    put32le(b, 0);                    // no further directory
    for (int i = 0; i < 3; ++i)
        put16le(b, 8);
    for (uint32_t s = 0; s < strips; ++s)
        put32le(b, pixelsAt + s * rows * w * 3);
    for (uint32_t s = 0; s < strips; ++s)
        put32le(b, (s + 1 < strips ? rows : h - s * rows) * w * 3);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            for (int c = 0; c < 3; ++c)
                b.append(char(img.px(x, y)[c] >> 8));
    return b;
}

/// An 8-bit RGB Photoshop file, its merged picture raw or run-length coded (literal packets only).
inline QByteArray psdFile(const Image16& img, bool runLength) {
    using namespace otherfiles;
    QByteArray b("8BPS", 4);
    put16be(b, 1);
    b.append(QByteArray(6, '\0'));
    put16be(b, 3);
    put32be(b, uint32_t(img.height));
    put32be(b, uint32_t(img.width));
    put16be(b, 8);
    put16be(b, 3); // RGB
    put32be(b, 0); // no colour mode data
    put32be(b, 0); // no image resources
    put32be(b, 0); // no layers
    put16be(b, runLength ? 1 : 0);
    const auto sample = [&img](int c, int x, int y) { return char(img.px(x, y)[c] >> 8); };
    if (!runLength) {
        for (int c = 0; c < 3; ++c)
            for (int y = 0; y < img.height; ++y)
                for (int x = 0; x < img.width; ++x)
                    b.append(sample(c, x, y));
        return b;
    }
    // each row as packets of at most 128 literal bytes: a count byte n, then n + 1 samples
    const int packets = (img.width + 127) / 128;
    for (int c = 0; c < 3; ++c)
        for (int y = 0; y < img.height; ++y)
            put16be(b, uint32_t(img.width + packets));
    for (int c = 0; c < 3; ++c)
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; x += 128) {
                const int n = std::min(128, img.width - x);
                b.append(char(n - 1));
                for (int i = 0; i < n; ++i)
                    b.append(sample(c, x + i, y));
            }
    return b;
}

} // namespace testimg
