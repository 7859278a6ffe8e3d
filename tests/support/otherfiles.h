#pragma once
// Image files laid out as other programs write them, which the image library's own coders never write:
// a TIFF whose directory comes before its pixels (as cameras and most editors write it; the library puts
// its directory last, so a copy of its own file cut short has no directory at all), and a Photoshop file
// coded raw or run-length, and pictures of the older formats with no coder in the library (PCX, PICT, SGI,
// IFF) or with a header of their own (PNM with a comment, Targa top-down), and OpenEXR pictures in tiles
// or with chroma sampled apart, which the library's coder does not write. All hold the high bytes of an
// image, rows top-down unless the format wants them bottom-up.

#include "testimages.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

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

/// A binary PNM file with a comment in its header: "P6" RGB (16-bit samples when sixteen is set), "P5"
/// the green channel as grey, "P4" one bit per pixel (set where green is below half).
inline QByteArray pnmFile(const Image16& img, char kind, bool sixteen = false) {
    QByteArray b = QByteArray("P") + kind + "\n# written by a test\n" + QByteArray::number(img.width) + ' ' +
                   QByteArray::number(img.height) + '\n';
    if (kind != '4')
        b += sixteen ? "65535\n" : "255\n";
    for (int y = 0; y < img.height; ++y) {
        if (kind == '4') {
            QByteArray row((img.width + 7) / 8, '\0');
            for (int x = 0; x < img.width; ++x)
                if (img.px(x, y)[1] < 0x8000)
                    row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            b += row;
            continue;
        }
        for (int x = 0; x < img.width; ++x)
            for (int c = kind == '6' ? 0 : 1; c < (kind == '6' ? 3 : 2); ++c) {
                if (sixteen)
                    otherfiles::put16be(b, img.px(x, y)[c]);
                else
                    b.append(char(img.px(x, y)[c] >> 8));
            }
    }
    return b;
}

/// A 24-bit Targa file, rows top-down, raw or run-length coded (packets of at most 128 literal pixels,
/// none across a row's end), without footer.
inline QByteArray targaFile(const Image16& img, bool runLength) {
    using namespace otherfiles;
    QByteArray b(12, '\0');
    b[2] = char(runLength ? 10 : 2);
    put16le(b, uint32_t(img.width));
    put16le(b, uint32_t(img.height));
    b.append(char(24));
    b.append(char(0x20)); // top-down
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            if (runLength && x % 128 == 0)
                b.append(char(std::min(128, img.width - x) - 1));
            for (int c = 2; c >= 0; --c)
                b.append(char(img.px(x, y)[c] >> 8));
        }
    return b;
}

/// An 8-bit RGB SGI picture stored raw: each channel's rows, bottom-up.
inline QByteArray sgiFile(const Image16& img) {
    using namespace otherfiles;
    QByteArray b;
    put16be(b, 474);
    b.append(char(0)); // raw
    b.append(char(1)); // one byte a sample
    put16be(b, 3);
    put16be(b, uint32_t(img.width));
    put16be(b, uint32_t(img.height));
    put16be(b, 3);
    put32be(b, 0);
    put32be(b, 255);
    b.append(QByteArray(512 - b.size(), '\0'));
    for (int c = 0; c < 3; ++c)
        for (int y = img.height - 1; y >= 0; --y)
            for (int x = 0; x < img.width; ++x)
                b.append(char(img.px(x, y)[c] >> 8));
    return b;
}

/// The 128 bytes of a PCX header for a run-length coded picture of eight bits a plane.
inline QByteArray pcxHeader(const Image16& img, int planes, int rowBytes) {
    using namespace otherfiles;
    QByteArray b;
    b.append(char(10));
    b.append(char(5));
    b.append(char(1)); // run-length coded
    b.append(char(8));
    put16le(b, 0);
    put16le(b, 0);
    put16le(b, uint32_t(img.width - 1));
    put16le(b, uint32_t(img.height - 1));
    put16le(b, 72);
    put16le(b, 72);
    b.append(QByteArray(65 - b.size(), '\0'));
    b.append(char(planes));
    put16le(b, uint32_t(rowBytes));
    put16le(b, 1);
    b.append(QByteArray(128 - b.size(), '\0'));
    return b;
}

/// A 24-bit PCX file: three planes of eight bits a row, run-length coded (a byte of 0xC0 or more always
/// as a run of one).
inline QByteArray pcxFile(const Image16& img) {
    const int rowBytes = (img.width + 1) / 2 * 2;
    QByteArray b = pcxHeader(img, 3, rowBytes);
    for (int y = 0; y < img.height; ++y)
        for (int c = 0; c < 3; ++c)
            for (int x = 0; x < rowBytes; ++x) {
                const uint8_t v = x < img.width ? uint8_t(img.px(x, y)[c] >> 8) : 0;
                if (v >= 0xC0)
                    b.append(char(0xC1));
                b.append(char(v));
            }
    return b;
}

/// An 8-bit PCX file of one plane, run-length coded, with the 256 colours of a 6 x 6 x 6 cube in the
/// palette of 769 bytes it closes with (a marker byte 0x0C, then red, green and blue of each colour).
inline QByteArray pcxPaletteFile(const Image16& img) {
    const int rowBytes = (img.width + 1) / 2 * 2;
    QByteArray b = pcxHeader(img, 1, rowBytes);
    const auto level = [](uint16_t v) { return v * 6 / 65536; };
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < rowBytes; ++x) {
            const uint16_t* p = img.px(std::min(x, img.width - 1), y);
            const uint8_t index = uint8_t(level(p[0]) * 36 + level(p[1]) * 6 + level(p[2]));
            if (index >= 0xC0)
                b.append(char(0xC1));
            b.append(char(index));
        }
    b.append(char(0x0C));
    for (int i = 0; i < 256; ++i)
        for (int c : {i / 36 % 6, i / 6 % 6, i % 6})
            b.append(char(c * 51));
    return b;
}

/// How pictFile departs from a sound file, as the damaged files do that fuzzing found; each makes the
/// image library's decoder write past a row of a picture narrower than 32 pixels, or walk for ever.
enum class PictFault {
    None,
    PastItsLine,     // the first row holds a run of 128 more bytes
    RunPastRowEnd,   // the first row's coded length ends inside its first run of literal bytes
    RowBytesUnused,  // the pixel map's row length says 200 bytes (the decoder takes width x 4), and the
                     // first row is 128 literal bytes
    PackingUnused,   // packing 2, rows raw (the decoder unpacks runs whatever the packing says), the first
                     // row starting with 0x81 0x7F: one byte 128 times
    LengthLeadsBack, // before the picture, a reserved opcode whose four-byte length is -31
    HugeBounds,      // in place of the picture, an 8-bit PackBitsRect whose bounds give 18,032 x 37,008
                     // pixels (its bottom above its top), whose colour table the decoder gives up on
    FourComponents,  // the pixel map counts 0x0103 components (not 3: four planes to the decoder), the
                     // rows code three: the decoder takes a fourth plane from what no row wrote
    RowOfFourPlanes, // the first row codes a fourth plane after its three, which the decoder leaves aside
    DeviceTable,     // before the picture, a colour pattern of one pixel whose device colour table the
                     // decoder reads with its indices (a walk without them takes the second colour's blue
                     // for a rectangle's opcode), then the reserved opcode of LengthLeadsBack
};

/// A PICT file of version 2 as drawing programs write it: the 512 bytes of an application's header, the
/// picture's frame, the version and header opcodes, a clip region, then one DirectBitsRect opcode with
/// the picture in 32 bits a pixel, each row's red, green and blue planes coded in runs, and the end opcode;
/// or with one of the faults above.
inline QByteArray pictFile(const Image16& img, PictFault fault = PictFault::None) {
    using namespace otherfiles;
    const uint32_t w = uint32_t(img.width), h = uint32_t(img.height);
    QByteArray b(512, '\0');
    const auto rect = [&b, w, h] {
        put16be(b, 0);
        put16be(b, 0);
        put16be(b, h);
        put16be(b, w);
    };
    put16be(b, 0); // the size's low word, which version 2 leaves unused
    rect();
    put16be(b, 0x0011); // version 2
    put16be(b, 0x02FF);
    put16be(b, 0x0C00); // header: 24 bytes
    put16be(b, 0xFFFE);
    put16be(b, 0);
    put32be(b, 0x00480000);
    put32be(b, 0x00480000);
    rect();
    put32be(b, 0);
    put16be(b, 0x001E); // the default highlight
    if (fault == PictFault::DeviceTable) {
        put16be(b, 0x0012);
        put16be(b, 1);                   // a pixel pattern
        b.append(QByteArray(8, '\0'));   // its one-bit form
        put16be(b, 2);                   // row length
        for (const uint32_t bound : {0u, 0u, 1u, 1u})
            put16be(b, bound);
        b.append(QByteArray(2 + 2 + 4 + 8 + 2, '\0'));
        for (const uint32_t field : {8u, 1u, 8u})
            put16be(b, field); // pixel size, components, component size
        b.append(QByteArray(12, '\0'));
        put32be(b, 0);      // the colour table's seed
        put16be(b, 0x8000); // a device's table
        put16be(b, 1);      // two colours: index, red, green, blue
        b.append(QByteArray(8 + 6, '\0'));
        put16be(b, 0x0030);
        b.append(QByteArray(2, '\0')); // the pattern's one row
    }
    if (fault == PictFault::LengthLeadsBack || fault == PictFault::DeviceTable) {
        put16be(b, 0x8383);
        put32be(b, 0xFFFFFFE1);
    }
    put16be(b, 0x0001); // the clip region: its size and frame
    put16be(b, 10);
    rect();
    if (fault == PictFault::HugeBounds) {
        put16be(b, 0x0098);
        put16be(b, 0x8000 | 14);
        for (const uint32_t bound : {0x9090u, 0xD700u, 0u, 0x9090u})
            put16be(b, bound);
        for (const uint32_t field : {0u, 0u})
            put16be(b, field); // version, packing
        for (const uint32_t field : {0u, 0x00480000u, 0x00480000u})
            put32be(b, field); // packed size, resolution
        for (const uint32_t field : {0u, 8u, 1u, 8u})
            put16be(b, field); // pixel type, size, components, component size
        b.append(QByteArray(12, '\0'));
        put32be(b, 0); // the colour table: seed, flags, two colours, of which the second's index is 5
        put16be(b, 0);
        put16be(b, 1);
        b.append(QByteArray(8, '\0'));
        put16be(b, 5);
        b.append(QByteArray(6, '\0'));
        put16be(b, 0x00FF);
        return b;
    }
    put16be(b, 0x009A); // DirectBitsRect
    put32be(b, 0x000000FF);
    put16be(b, 0x8000 | (fault == PictFault::RowBytesUnused ? 200 : w * 4));
    rect();
    put16be(b, 0);                                    // the pixel map's version
    put16be(b, fault == PictFault::PackingUnused ? 2 : 4); // each component coded in runs of its own
    put32be(b, 0);          // packed size
    put32be(b, 0x00480000); // resolution
    put32be(b, 0x00480000);
    put16be(b, 16); // direct pixels
    put16be(b, 32);
    put16be(b, fault == PictFault::FourComponents ? 0x0103 : 3); // components
    put16be(b, 8);
    put32be(b, 0);
    put32be(b, 0);
    put32be(b, 0);
    rect();        // source
    rect();        // destination
    put16be(b, 0); // copy
    for (uint32_t y = 0; y < h; ++y) {
        QByteArray row;
        for (int c = 0; c < 3; ++c)
            for (uint32_t x = 0; x < w; x += 128) {
                const uint32_t n = std::min<uint32_t>(128, w - x);
                if (fault != PictFault::PackingUnused)
                    row.append(char(n - 1)); // n bytes as they are
                for (uint32_t i = 0; i < n; ++i)
                    row.append(char(img.px(int(x + i), int(y))[c] >> 8));
            }
        if (y == 0 && fault == PictFault::PackingUnused) {
            row[0] = char(0x81);
            row[1] = char(0x7F);
        } else if (y == 0 && fault == PictFault::PastItsLine) {
            row.append("\x81\x7F", 2); // one byte 128 times
        } else if (y == 0 && fault == PictFault::RunPastRowEnd) {
            // coded length 2, a run of six literal bytes; a walk by coded lengths takes its rest for a row
            // of ten bytes, the decoder the byte after it for the next row's length, then a run of 128
            row = QByteArray("\x02\x05\x00\x0A\x09\x01\x02\x03\x02\x7F\x04\x05\x06\x07", 14);
        } else if (y == 0 && fault == PictFault::RowOfFourPlanes) {
            for (uint32_t x = 0; x < w; x += 128) {
                row.append(char(257 - std::min<uint32_t>(128, w - x))); // one byte repeated
                row.append('\x40');
            }
        } else if (y == 0 && fault == PictFault::RowBytesUnused) {
            row = QByteArray(1, char(127)) + QByteArray(128, char(0x55));
        }
        const bool counted =
            fault != PictFault::PackingUnused && !(y == 0 && fault == PictFault::RunPastRowEnd);
        if (counted && w * 4 > 250)
            put16be(b, uint32_t(row.size()));
        else if (counted)
            b.append(char(row.size()));
        b += row;
    }
    if (b.size() % 2)
        b.append('\0');
    put16be(b, 0x00FF); // the end of the picture
    return b;
}

/// A 24-bit IFF picture (ILBM): eight bit planes a channel, each row's planes raw or packed as literal
/// runs of one row plane each.
inline QByteArray iffFile(const Image16& img, bool packed) {
    using namespace otherfiles;
    const int planeBytes = (img.width + 15) / 16 * 2;
    QByteArray header;
    put16be(header, uint32_t(img.width));
    put16be(header, uint32_t(img.height));
    put32be(header, 0);
    header.append(char(24));
    header.append(char(0));
    header.append(char(packed ? 1 : 0));
    header.append(char(0));
    put16be(header, 0);
    header.append(char(1));
    header.append(char(1));
    put16be(header, uint32_t(img.width));
    put16be(header, uint32_t(img.height));
    QByteArray body;
    for (int y = 0; y < img.height; ++y)
        for (int c = 0; c < 3; ++c)
            for (int bit = 0; bit < 8; ++bit) {
                QByteArray plane(planeBytes, '\0');
                for (int x = 0; x < img.width; ++x)
                    if ((img.px(x, y)[c] >> (8 + bit)) & 1)
                        plane[x / 8] = char(plane[x / 8] | (0x80 >> (x % 8)));
                if (packed)
                    body.append(char(planeBytes - 1));
                body += plane;
            }
    QByteArray form("ILBM");
    form += "BMHD";
    put32be(form, uint32_t(header.size()));
    form += header;
    form += "BODY";
    put32be(form, uint32_t(body.size()));
    form += body;
    QByteArray b("FORM");
    put32be(b, uint32_t(form.size()));
    return b + form;
}

/// How exrFile lays out its picture.
enum class ExrLayout {
    ScanLines, ///< R, G and B, a block of one row each
    Tiles,     ///< R, G and B in square tiles, one level
    /// luminance Y in every pixel and the chroma RY and BY in every second row and column, as OpenEXR's
    /// RGBA writer keeps a luminance-chroma picture, a block of one row each
    LuminanceChroma,
};

/// How a tiled picture of exrFile is kept at smaller sizes besides its own: not at all, halved on both
/// sides down to one pixel (a mipmap), or on each side apart in every combination (a ripmap).
enum class ExrLevels { One, Mipmap, Ripmap };

/// An uncompressed OpenEXR picture of half samples: its header, the table of its blocks' places and the
/// blocks, each right after the one before. The chroma of a luminance-chroma picture is grey. A tiled
/// picture's levels (levels, halved sizes rounded up or down) follow in OpenEXR's order, each level's
/// pixels taken from the picture at its steps.
inline QByteArray exrFile(const Image16& img, ExrLayout layout, int tile = 16,
                          ExrLevels levels = ExrLevels::One, bool roundUp = false) {
    using namespace otherfiles;
    // a half for a value of 0 to 1
    const auto half = [](uint16_t v) -> uint32_t {
        if (v == 0)
            return 0;
        const float f = float(v) / 65535.0f;
        uint32_t bits = 0;
        static_assert(sizeof(float) == 4);
        std::memcpy(&bits, &f, 4);
        const int exponent = int((bits >> 23) & 0xFF) - 127 + 15;
        return exponent <= 0 ? 0 : uint32_t(exponent) << 10 | (bits >> 13 & 0x3FF);
    };
    const auto attribute = [](QByteArray& b, const char* name, const char* type, const QByteArray& value) {
        b += QByteArray(name) + '\0' + QByteArray(type) + '\0';
        put32le(b, uint32_t(value.size()));
        b += value;
    };
    const auto box = [](int right, int bottom) {
        QByteArray v;
        for (const int n : {0, 0, right, bottom})
            put32le(v, uint32_t(n));
        return v;
    };
    struct SChannel {
        const char* name;
        int sampling; // in x and y
        int source;   // the image's channel, or -1 for grey chroma
    };
    const bool chroma = layout == ExrLayout::LuminanceChroma, tiled = layout == ExrLayout::Tiles;
    const std::vector<SChannel> channels =
        chroma ? std::vector<SChannel>{{"BY", 2, -1}, {"RY", 2, -1}, {"Y", 1, 1}}
               : std::vector<SChannel>{{"B", 1, 2}, {"G", 1, 1}, {"R", 1, 0}};
    QByteArray list;
    for (const SChannel& c : channels) {
        list += QByteArray(c.name) + '\0';
        put32le(list, 1); // half
        put32le(list, 0); // linearity and three spare bytes
        put32le(list, uint32_t(c.sampling));
        put32le(list, uint32_t(c.sampling));
    }
    list += '\0';
    QByteArray b("\x76\x2F\x31\x01", 4);
    put32le(b, tiled ? 0x202 : 2);
    attribute(b, "channels", "chlist", list);
    attribute(b, "compression", "compression", QByteArray(1, '\0'));
    attribute(b, "dataWindow", "box2i", box(img.width - 1, img.height - 1));
    attribute(b, "displayWindow", "box2i", box(img.width - 1, img.height - 1));
    attribute(b, "lineOrder", "lineOrder", QByteArray(1, '\0'));
    attribute(b, "pixelAspectRatio", "float", QByteArray("\0\0\x80\x3F", 4));
    attribute(b, "screenWindowCenter", "v2f", QByteArray(8, '\0'));
    attribute(b, "screenWindowWidth", "float", QByteArray("\0\0\x80\x3F", 4));
    if (tiled) {
        QByteArray tiles;
        put32le(tiles, uint32_t(tile));
        put32le(tiles, uint32_t(tile));
        tiles += char(int(levels) | (roundUp ? 0x10 : 0)); // the levels and how their sizes round
        attribute(b, "tiles", "tiledesc", tiles);
    }
    b += '\0';
    // the samples of the rows y0 to y1 and columns x0 to x1 (each last one excluded) of the level that
    // takes every (1 << lx)-th column and (1 << ly)-th row, row by row, each row's channels one after the
    // other
    const auto samples = [&](int x0, int x1, int y0, int y1, int lx = 0, int ly = 0) {
        QByteArray data;
        for (int y = y0; y < y1; ++y)
            for (const SChannel& c : channels) {
                if (y % c.sampling != 0)
                    continue;
                for (int x = x0; x < x1; ++x)
                    if (x % c.sampling == 0)
                        put16le(data, c.source < 0
                                          ? 0
                                          : half(img.px(std::min(x << lx, img.width - 1),
                                                        std::min(y << ly, img.height - 1))[c.source]));
            }
        return data;
    };
    std::vector<QByteArray> blocks;
    if (tiled) {
        // the levels of a side of n pixels, and a level's size
        const auto count = [roundUp](int n) {
            int k = 1;
            for (; n > 1; ++k)
                n = roundUp ? (n + 1) / 2 : n / 2;
            return k;
        };
        const auto sized = [roundUp](int n, int level) {
            return std::max(1, roundUp ? (n + (1 << level) - 1) >> level : n >> level);
        };
        std::vector<std::pair<int, int>> numbers = {{0, 0}};
        if (levels == ExrLevels::Mipmap)
            for (int l = 1; l < count(std::max(img.width, img.height)); ++l)
                numbers.emplace_back(l, l);
        if (levels == ExrLevels::Ripmap) {
            numbers.clear();
            for (int ly = 0; ly < count(img.height); ++ly)
                for (int lx = 0; lx < count(img.width); ++lx)
                    numbers.emplace_back(lx, ly);
        }
        for (const auto& [lx, ly] : numbers) {
            const int w = sized(img.width, lx), h = sized(img.height, ly);
            for (int ty = 0; ty * tile < h; ++ty)
                for (int tx = 0; tx * tile < w; ++tx) {
                    QByteArray block;
                    for (const int n : {tx, ty, lx, ly})
                        put32le(block, uint32_t(n));
                    const QByteArray data = samples(tx * tile, std::min(w, (tx + 1) * tile), ty * tile,
                                                    std::min(h, (ty + 1) * tile), lx, ly);
                    put32le(block, uint32_t(data.size()));
                    blocks.push_back(block + data);
                }
        }
    } else {
        for (int y = 0; y < img.height; ++y) {
            QByteArray block;
            const QByteArray data = samples(0, img.width, y, y + 1);
            put32le(block, uint32_t(y));
            put32le(block, uint32_t(data.size()));
            blocks.push_back(block + data);
        }
    }
    uint64_t at = uint64_t(b.size()) + 8 * blocks.size();
    for (const QByteArray& block : blocks) {
        put32le(b, uint32_t(at));
        put32le(b, uint32_t(at >> 32));
        at += uint64_t(block.size());
    }
    for (const QByteArray& block : blocks)
        b += block;
    return b;
}

} // namespace testimg
