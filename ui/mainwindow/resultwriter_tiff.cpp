// The TIFF results with the master's Exif data and the program's IPTC tags. The image library's TIFF coder
// drops the Exif tags it was given, so once it has written the file the tags are added with libtiff: the
// camera's text tags in the main directory and the Exif sub-directory the main directory points to.
#include "resultwriter.h"

#include <tiffio.h>

#include <QByteArray>
#include <QIODevice>

#include <cstring>

namespace resultwriter {

namespace {

tmsize_t tiffRead(thandle_t h, void* buffer, tmsize_t n) {
    return tmsize_t(static_cast<QIODevice*>(h)->read(static_cast<char*>(buffer), qint64(n)));
}
tmsize_t tiffWrite(thandle_t h, void* buffer, tmsize_t n) {
    return tmsize_t(static_cast<QIODevice*>(h)->write(static_cast<const char*>(buffer), qint64(n)));
}
toff_t tiffSeek(thandle_t h, toff_t offset, int origin) {
    auto* file = static_cast<QIODevice*>(h);
    const qint64 base = origin == SEEK_CUR ? file->pos() : origin == SEEK_END ? file->size() : 0;
    const qint64 target = base + qint64(offset);
    return target >= 0 && file->seek(target) ? toff_t(target) : toff_t(-1);
}
int tiffClose(thandle_t) { return 0; }
toff_t tiffSize(thandle_t h) { return toff_t(static_cast<QIODevice*>(h)->size()); }
int tiffMap(thandle_t, void**, toff_t*) { return 0; }
void tiffUnmap(thandle_t, void*, toff_t) {}

// Sets one tag of the current directory when its library type and count allow it; false otherwise.
bool setField(TIFF* tiff, FITAG* tag) {
    const WORD id = FreeImage_GetTagID(tag);
    const TIFFField* field = TIFFFindField(tiff, id, TIFF_ANY);
    const void* value = FreeImage_GetTagValue(tag);
    if (!field || !value || FreeImage_GetTagCount(tag) < 1)
        return false;
    const TIFFDataType type = TIFFFieldDataType(field);
    const bool passCount = TIFFFieldPassCount(field) != 0;
    const bool single = TIFFFieldReadCount(field) == 1;
    switch (FreeImage_GetTagType(tag)) {
    case FIDT_ASCII:
        if (type != TIFF_ASCII || passCount)
            return false;
        return TIFFSetField(tiff, id, static_cast<const char*>(value)) == 1;
    case FIDT_RATIONAL:
    case FIDT_SRATIONAL: {
        if ((type != TIFF_RATIONAL && type != TIFF_SRATIONAL) || passCount || !single)
            return false;
        const auto* pair = static_cast<const int32_t*>(value);
        const double v = FreeImage_GetTagType(tag) == FIDT_RATIONAL
                             ? (pair[1] ? double(uint32_t(pair[0])) / double(uint32_t(pair[1])) : 0.0)
                             : (pair[1] ? double(pair[0]) / double(pair[1]) : 0.0);
        return TIFFSetField(tiff, id, v) == 1;
    }
    case FIDT_SHORT: {
        if (type != TIFF_SHORT)
            return false;
        uint16_t v = *static_cast<const uint16_t*>(value);
        if (passCount)
            return TIFFFieldSetGetCountSize(field) == 2 && TIFFSetField(tiff, id, 1, &v) == 1;
        return single && TIFFSetField(tiff, id, int(v)) == 1;
    }
    case FIDT_LONG:
        if (type != TIFF_LONG || passCount || !single)
            return false;
        return TIFFSetField(tiff, id, *static_cast<const uint32_t*>(value)) == 1;
    default: return false;
    }
}

// The main-directory texts that describe the shot (the coder writes the rest of that directory).
bool isMainText(WORD id) {
    switch (id) {
    case 0x010e: // ImageDescription
    case 0x010f: // Make
    case 0x0110: // Model
    case 0x0131: // Software
    case 0x0132: // DateTime
    case 0x013b: // Artist
    case 0x8298: // Copyright
        return true;
    default: return false;
    }
}

// Every tag of the model. For a model that is there but holds no tag, the image library's search still
// hands out a first tag, which points at no tag at all; its TIFF reader leaves the Exif main model so for
// a file with an ICC profile and no Exif data (as the 16-bit TIFF files it writes). So only a model with
// tags is searched.
template <typename F>
void forEachTag(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model, F f) {
    if (FreeImage_GetMetadataCount(model, bitmap) == 0)
        return;
    FITAG* tag = nullptr;
    FIMETADATA* it = FreeImage_FindFirstMetadata(model, bitmap, &tag);
    if (!it)
        return;
    do
        f(tag);
    while (FreeImage_FindNextMetadata(it, &tag));
    FreeImage_FindCloseMetadata(it);
}

// The IPTC block of the bitmap's IPTC tags in the record-2 encoding (marker 0x1c, record, data set,
// big-endian length, text). The image library hands libtiff its block with a length in four-byte units,
// which the libtiff of the system takes as bytes and so cuts the block to a quarter; it is written again
// here. Zero padding after the last data set ends every reader's scan inside the block.
QByteArray iptcBlock(FIBITMAP* bitmap) {
    QByteArray block;
    const auto put = [&block](int dataset, const QByteArray& value) {
        block += char(0x1c);
        block += char(2);
        block += char(dataset);
        block += char((value.size() >> 8) & 0x7f);
        block += char(value.size() & 0xff);
        block += value;
    };
    put(0, QByteArray("\x00\x02", 2)); // record version
    forEachTag(bitmap, FIMD_IPTC, [&](FITAG* tag) {
        const char* key = FreeImage_GetTagKey(tag);
        int dataset = (FreeImage_GetTagID(tag) >> 8) == 2 ? (FreeImage_GetTagID(tag) & 0xff) : 0;
        if (key && std::strcmp(key, "OriginatingProgram") == 0)
            dataset = 65;
        else if (key && std::strcmp(key, "ProgramVersion") == 0)
            dataset = 70;
        const char* value = static_cast<const char*>(FreeImage_GetTagValue(tag));
        if (dataset == 0 || FreeImage_GetTagType(tag) != FIDT_ASCII || !value)
            return;
        const QByteArray text(value, int(qstrnlen(value, FreeImage_GetTagLength(tag))));
        if (text.size() <= 32767)
            put(dataset, text);
    });
    block.append(4 - block.size() % 4, '\0');
    return block;
}

} // namespace

void AddExifToTiff(QIODevice* file, FIBITMAP* master, FIBITMAP* bitmap) {
    if (!file->seek(0))
        return;
    TIFF* tiff = TIFFClientOpen("result", "r+", file, tiffRead, tiffWrite, tiffSeek, tiffClose, tiffSize,
                                tiffMap, tiffUnmap);
    if (!tiff)
        return;
    uint64_t exifOffset = 0;
    bool exif = false;
    if (FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, master) > 0 && TIFFCreateEXIFDirectory(tiff) == 0) {
        forEachTag(master, FIMD_EXIF_EXIF, [&](FITAG* tag) { exif = setField(tiff, tag) || exif; });
        exif = exif && TIFFWriteCustomDirectory(tiff, &exifOffset) == 1;
    }
    if (TIFFSetDirectory(tiff, 0) == 1) {
        if (exif)
            TIFFSetField(tiff, TIFFTAG_EXIFIFD, exifOffset);
        forEachTag(master, FIMD_EXIF_MAIN, [&](FITAG* tag) {
            if (isMainText(FreeImage_GetTagID(tag)))
                setField(tiff, tag);
        });
        const TIFFField* iptc = TIFFFindField(tiff, TIFFTAG_RICHTIFFIPTC, TIFF_ANY);
        if (iptc && FreeImage_GetMetadataCount(FIMD_IPTC, bitmap) > 0) {
            const QByteArray block = iptcBlock(bitmap);
            const bool longs = TIFFFieldDataType(iptc) == TIFF_LONG;
            TIFFSetField(tiff, TIFFTAG_RICHTIFFIPTC, uint32_t(longs ? block.size() / 4 : block.size()),
                         block.constData());
        }
        TIFFRewriteDirectory(tiff);
    }
    TIFFClose(tiff);
}

} // namespace resultwriter
