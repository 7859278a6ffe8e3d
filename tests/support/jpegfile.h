#pragma once
// Test images written as 8-bit JPEG files through the image library, for the window tests and the
// benchmarks that open files as a user would.

#include "testimages.h"

#include <FreeImage.h>

#include <algorithm>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace testimg {

/// Writes the high bytes of an image in one of the image library's formats to a file named by bytes, so a
/// name that is no valid text can be written too; true on success.
inline bool writeImage8(const QByteArray& name, const Image16& img, FREE_IMAGE_FORMAT format, int flags = 0) {
    FIBITMAP* b = FreeImage_Allocate(img.width, img.height, 24);
    if (!b)
        return false;
    for (int y = 0; y < img.height; ++y) {
        BYTE* line = FreeImage_GetScanLine(b, img.height - 1 - y);
        for (int x = 0; x < img.width; ++x) {
            const uint16_t* p = img.px(x, y);
            line[3 * x + FI_RGBA_RED] = BYTE(p[0] >> 8);
            line[3 * x + FI_RGBA_GREEN] = BYTE(p[1] >> 8);
            line[3 * x + FI_RGBA_BLUE] = BYTE(p[2] >> 8);
        }
    }
    const bool ok = FreeImage_Save(format, b, name.constData(), flags) != 0;
    FreeImage_Unload(b);
    return ok;
}

/// Writes the high bytes of an image as a JPEG file of the quality flag; true on success.
inline bool writeJpeg8(const QString& path, const Image16& img, int quality = JPEG_QUALITYGOOD) {
    return writeImage8(QFile::encodeName(path), img, FIF_JPEG, quality);
}

/// A JPEG file as a Canon camera writes it: an Exif segment before the picture with the maker and model in
/// the main directory, exposure time 1/125 s and ISO 200 in the Exif directory, and a maker note (a directory
/// of the camera's own, its offsets counted from the Exif header) that holds an image type and, under the given
/// tag, a list of count 16-bit values (none for a count of 0). The picture is the given JPEG's.
inline QByteArray withCanonMakerNote(const QByteArray& jpeg, unsigned short listTag, int count) {
    QByteArray tiff;
    const auto put16 = [&tiff](unsigned v) { tiff.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    const auto put32 = [&put16](unsigned v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    const auto entry = [&](unsigned tag, unsigned type, unsigned n, unsigned value) {
        put16(tag);
        put16(type);
        put32(n);
        put32(value);
    };
    const QByteArray make("Canon\0", 6), model("Canon EOS 5D Mark IV\0", 21);
    constexpr unsigned ifd0 = 8, makeAt = ifd0 + 2 + 3 * 12 + 4, modelAt = makeAt + 6, exifAt = modelAt + 22;
    constexpr unsigned timeAt = exifAt + 2 + 3 * 12 + 4, noteAt = timeAt + 8;
    const unsigned noteEntries = count > 0 ? 2 : 1, listAt = noteAt + 2 + noteEntries * 12 + 4;
    const unsigned noteLength = listAt + 2 * unsigned(count) - noteAt;
    tiff.append("II*\0", 4);
    put32(ifd0);
    put16(3);
    entry(0x010F, 2, 6, makeAt);     // Make
    entry(0x0110, 2, 21, modelAt);   // Model
    entry(0x8769, 4, 1, exifAt);     // the Exif directory
    put32(0);
    tiff.append(make).append(model).append('\0');
    put16(3);
    entry(0x829A, 5, 1, timeAt);     // ExposureTime
    entry(0x8827, 3, 1, 200);        // ISOSpeedRatings
    entry(0x927C, 7, noteLength, noteAt); // MakerNote
    put32(0);
    put32(1);
    put32(125);
    put16(noteEntries);               // the maker note: its entries in the order of their tags
    if (count > 0 && listTag < 0x0006)
        entry(listTag, 3, unsigned(count), listAt);
    entry(0x0006, 2, 4, 0x00474D49); // the image type "IMG", within the entry
    if (count > 0 && listTag > 0x0006)
        entry(listTag, 3, unsigned(count), listAt);
    put32(0);
    for (int i = 0; i < count; ++i)
        put16(unsigned(i * 37) % 4096);
    QByteArray segment = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(segment.size()) + 2;
    if (length > 0xFFFF || !jpeg.startsWith("\xFF\xD8"))
        return QByteArray();
    segment.prepend(char(length & 0xFF)).prepend(char(length >> 8)).prepend("\xFF\xE1", 2);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

/// One entry of an Exif directory written by withExif: its tag, type and count as the file states them, and
/// the bytes of its value (put within the entry when they fit in four bytes, else after the directories).
struct SExifEntry {
    unsigned tag, type, count;
    QByteArray value;
};

/// The four bytes of v, the lowest first, as an Exif block of Intel order holds a number.
inline QByteArray le32(unsigned v) {
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

/// A JPEG file as a camera writes it, with an Exif segment before the picture: the main directory holds the
/// maker "Acme" and the model "Acme Fotocam 7" and the given entries, the Exif directory it points to an
/// exposure time of 1/125 s, ISO 200 and the given entries (a given entry of one of those tags stands in its
/// place), each directory in the order of its tags. The picture is the given JPEG's.
inline QByteArray withExif(const QByteArray& jpeg, std::vector<SExifEntry> main,
                           std::vector<SExifEntry> exif) {
    // the camera's own entries, where the given ones do not stand in their place
    const auto add = [](std::vector<SExifEntry>& entries, const SExifEntry& e) {
        if (std::none_of(entries.begin(), entries.end(),
                         [&e](const SExifEntry& o) { return o.tag == e.tag; }))
            entries.push_back(e);
    };
    add(main, {0x010F, 2, 5, QByteArray("Acme\0", 5)});
    add(main, {0x0110, 2, 15, QByteArray("Acme Fotocam 7\0", 15)});
    add(main, {0x8769, 4, 1, QByteArray()}); // the Exif directory, placed below
    add(exif, {0x829A, 5, 1, le32(1) + le32(125)});
    add(exif, {0x8827, 3, 1, QByteArray("\xC8\0", 2)});
    const auto byTag = [](const SExifEntry& a, const SExifEntry& b) { return a.tag < b.tag; };
    std::stable_sort(main.begin(), main.end(), byTag);
    std::stable_sort(exif.begin(), exif.end(), byTag);
    const auto directorySize = [](const std::vector<SExifEntry>& entries) {
        return unsigned(2 + 12 * entries.size() + 4);
    };
    const unsigned mainAt = 8, exifAt = mainAt + directorySize(main);
    const unsigned dataAt = exifAt + directorySize(exif);
    QByteArray data;
    const auto directory = [&](const std::vector<SExifEntry>& entries, unsigned exifPointer) {
        QByteArray out;
        out.append(char(entries.size() & 0xFF)).append(char(entries.size() >> 8));
        for (const SExifEntry& e : entries) {
            out.append(char(e.tag & 0xFF)).append(char(e.tag >> 8));
            out.append(char(e.type & 0xFF)).append(char(e.type >> 8));
            out += le32(e.count);
            if (e.tag == 0x8769 && e.value.isEmpty()) {
                out += le32(exifPointer);
            } else if (e.value.size() <= 4) {
                out += e.value + QByteArray(4 - int(e.value.size()), '\0');
            } else {
                out += le32(dataAt + unsigned(data.size()));
                data += e.value;
                if (data.size() % 2)
                    data.append('\0');
            }
        }
        return out + le32(0);
    };
    QByteArray tiff("II*\0", 4);
    tiff += le32(mainAt);
    tiff += directory(main, exifAt);
    tiff += directory(exif, 0);
    tiff += data;
    QByteArray segment = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(segment.size()) + 2;
    if (length > 0xFFFF || !jpeg.startsWith("\xFF\xD8"))
        return QByteArray();
    segment.prepend(char(length & 0xFF)).prepend(char(length >> 8)).prepend("\xFF\xE1", 2);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

/// A bracket of three exposures, dark to bright, whose names a joined command line cannot carry: a JPEG
/// whose name holds ".jpg " with its blank, a PNG, and a TIFF whose name has a byte that is no valid
/// text. Returns the absolute names as bytes, in exposure order; empty when a file could not be written.
inline QList<QByteArray> writeAwkwardBracket(const QString& folder) {
    const RadianceMap scene = evRampScene(640, 480, 6, 0.004f);
    const std::vector<Image16> exposures = renderBracket(scene, {-2.0f, 0.0f, 2.0f});
    const QByteArray base = QFile::encodeName(folder) + "/";
    const QList<QByteArray> names = {base + "evening.jpg copy.jpg", base + "mid.png",
                                     base + "bright\xE9.tif"};
    const FREE_IMAGE_FORMAT formats[] = {FIF_JPEG, FIF_PNG, FIF_TIFF};
    const int flags[] = {JPEG_QUALITYSUPERB, 0, 0};
    for (int i = 0; i < 3; ++i)
        if (!writeImage8(names[i], exposures[size_t(i)], formats[i], flags[i]))
            return {};
    return names;
}

} // namespace testimg
