// Writes the first inputs of every harness into the folder given, one folder a harness: sound files of
// every kind the readers take, made by the tests' generators and the project's own writers.
#include "claimedsize.h"
#include "colourprofile.h"
#include "decoderwire.h"
#include "otherfiles.h"
#include "projectdata.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdio>
#include <iterator>
#include <string>

namespace {

QString g_root;

void put(const QString& harness, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(g_root + QLatin1Char('/') + harness);
    QFile file(g_root + QLatin1Char('/') + harness + QLatin1Char('/') + name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray saved(const testimg::Image16& image, FREE_IMAGE_FORMAT format, int flags) {
    FIBITMAP* bitmap = FreeImage_Allocate(image.width, image.height, 24);
    for (int y = 0; y < image.height; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap, image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            row[3 * x + FI_RGBA_RED] = BYTE(image.px(x, y)[0] >> 8);
            row[3 * x + FI_RGBA_GREEN] = BYTE(image.px(x, y)[1] >> 8);
            row[3 * x + FI_RGBA_BLUE] = BYTE(image.px(x, y)[2] >> 8);
        }
    }
    FIMEMORY* memory = FreeImage_OpenMemory();
    QByteArray bytes;
    if (FreeImage_SaveToMemory(format, bitmap, memory, flags)) {
        BYTE* data = nullptr;
        DWORD size = 0;
        FreeImage_AcquireMemory(memory, &data, &size);
        bytes = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    }
    FreeImage_CloseMemory(memory);
    FreeImage_Unload(bitmap);
    return bytes;
}

// What a helper says of a picture of the image: a sound 24-bit one with a colour profile and a comment (and
// the texts the helper sends beside its tags), or one of a palette with a transparent colour; a helper
// started ahead first says it has its request, and a picture's pixels follow its description or stay in
// shared memory. The first byte is the harness's mode.
QByteArray helperOutput(const testimg::Image16& image, bool ahead, bool follow, bool palette) {
    FIBITMAP* bitmap = FreeImage_Allocate(image.width, image.height, 24);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            for (int c = 0; c < 3; ++c)
                FreeImage_GetScanLine(bitmap, y)[3 * x + c] = BYTE(image.px(x, y)[c] >> 8);
    if (palette) {
        FIBITMAP* quantized = FreeImage_ColorQuantize(bitmap, FIQ_WUQUANT);
        FreeImage_Unload(bitmap);
        bitmap = quantized;
        BYTE transparency[2] = {0, 255};
        FreeImage_SetTransparencyTable(bitmap, transparency, 2);
    } else {
        QByteArray profile = colourprofile::Profile(1);
        FreeImage_CreateICCProfile(bitmap, profile.data(), long(profile.size()));
        FreeImage_SetMetadataKeyValue(FIMD_COMMENTS, bitmap, "Comment", "Abendlicht");
        // the comment's text as the helper sends it beside the tag, and a text the library could not make
        FreeImage_SetMetadataKeyValue(FIMD_CUSTOM, bitmap,
                                      decoderwire::TextKey(FIMD_COMMENTS, "Comment").c_str(), "Abendlicht");
        FITAG* failed = FreeImage_CreateTag();
        const std::string key = decoderwire::TextKey(FIMD_EXIF_EXIF, "ExposureTime");
        if (failed && FreeImage_SetTagKey(failed, key.c_str()) && FreeImage_SetTagValue(failed, ""))
            FreeImage_SetMetadata(FIMD_CUSTOM, bitmap, key.c_str(), failed);
        if (failed)
            FreeImage_DeleteTag(failed);
    }
    std::string claim, message;
    decoderwire::PutNumber(claim, FreeImage_GetWidth(bitmap), 4);
    decoderwire::PutNumber(claim, FreeImage_GetHeight(bitmap), 4);
    decoderwire::PutNumber(message, FIF_PNG, 4);
    message += "iCCP: known incorrect sRGB profile";
    std::string out(1, char((ahead ? 1 : 0) | (follow ? 0 : 2) | (3 << 2)));
    if (ahead)
        out += decoderwire::Record(decoderwire::kTaken, std::string());
    out += decoderwire::Record(decoderwire::kClaim, claim) + decoderwire::Record(decoderwire::kMessage, message);
    if (follow)
        out += decoderwire::Record(decoderwire::kPixelsFollow, std::string());
    out += decoderwire::Record(decoderwire::kBitmap, decoderwire::Describe(bitmap, 0));
    if (follow)
        out.append(reinterpret_cast<const char*>(FreeImage_GetBits(bitmap)),
                   size_t(FreeImage_GetPitch(bitmap)) * FreeImage_GetHeight(bitmap));
    FreeImage_Unload(bitmap);
    return QByteArray::fromStdString(out);
}

QByteArray fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s corpus-folder [settings-folder]\n", argv[0]);
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    const testimg::Image16 small = testimg::colourRamp(13, 7), wide = testimg::colourRamp(90, 4);
    for (const testimg::Image16* image : {&small, &wide}) {
        const QString n = QString::number(image->width);
        put(QStringLiteral("pictfile"), n + QStringLiteral(".pct"), testimg::pictFile(*image));
        put(QStringLiteral("pictdecode"), n + QStringLiteral(".pct"), testimg::pictFile(*image));
        put(QStringLiteral("pcxfile"), n + QStringLiteral(".pcx"), testimg::pcxFile(*image));
        put(QStringLiteral("pcxfile"), n + QStringLiteral("palette.pcx"), testimg::pcxPaletteFile(*image));
        put(QStringLiteral("psdfile"), n + QStringLiteral("rle.psd"), testimg::psdFile(*image, true));
        put(QStringLiteral("psdfile"), n + QStringLiteral("raw.psd"), testimg::psdFile(*image, false));
        const QByteArray kinds[] = {testimg::pictFile(*image), testimg::pcxFile(*image),
                                    testimg::targaFile(*image, true), testimg::iffFile(*image, true),
                                    saved(*image, FIF_JPEG, JPEG_PROGRESSIVE)};
        // the loader's harness takes the format from the first byte (PICT, PCX, Targa, IFF, JPEG, OpenEXR,
        // Photoshop) and a piece to repeat from the next five (none here)
        for (int k = 0; k < 5; ++k)
            put(QStringLiteral("loaderchecks"), n + QString::number(k),
                char(k) + QByteArray(5, '\0') + kinds[k]);
        put(QStringLiteral("loaderchecks"), n + QStringLiteral("tiles"),
            char(5) + QByteArray(5, '\0') + testimg::exrFile(*image, testimg::ExrLayout::Tiles, 4));
        put(QStringLiteral("loaderchecks"), n + QStringLiteral("mipmap"),
            char(5) + QByteArray(5, '\0') +
                testimg::exrFile(*image, testimg::ExrLayout::Tiles, 4, testimg::ExrLevels::Mipmap, true));
        put(QStringLiteral("loaderchecks"), n + QStringLiteral("rows"),
            char(5) + QByteArray(5, '\0') + testimg::exrFile(*image, testimg::ExrLayout::LuminanceChroma));
        put(QStringLiteral("loaderchecks"), n + QStringLiteral("psd"),
            char(6) + QByteArray(5, '\0') + testimg::psdFile(*image, true));
        // the short-file harness: BMP 0, Targa 1, PPM raw 7, SGI 8, PCX 9, PICT 10, IFF 11, PSD 13
        const std::pair<int, QByteArray> shortKinds[] = {
            {0, saved(*image, FIF_BMP, 0)},        {1, testimg::targaFile(*image, false)},
            {1, testimg::targaFile(*image, true)}, {7, testimg::pnmFile(*image, '6')},
            {8, testimg::sgiFile(*image)},         {9, testimg::pcxPaletteFile(*image)},
            {10, testimg::pictFile(*image)},       {11, testimg::iffFile(*image, false)},
            {13, testimg::psdFile(*image, false)}};
        int i = 0;
        for (const auto& [format, bytes] : shortKinds)
            put(QStringLiteral("shortfile"), n + QString::number(i++), char(format) + bytes);
        put(QStringLiteral("jpegplane"), n + QStringLiteral("progressive.jpg"),
            char(6) + saved(*image, FIF_JPEG, JPEG_PROGRESSIVE));
        put(QStringLiteral("jpegplane"), n + QStringLiteral(".jpg"), char(1) + saved(*image, FIF_JPEG, 0));
        put(QStringLiteral("pngprofile"), n + QStringLiteral(".png"), char(1) + saved(*image, FIF_PNG, 0));
        for (int kind = 0; kind < 8; ++kind)
            put(QStringLiteral("decoderwire"), n + QStringLiteral("said%1").arg(kind),
                helperOutput(*image, kind & 1, kind & 2, kind & 4));
    }
    // the loader's harness: files of a piece repeated, as the costliest bytes for its walks are (bytes that
    // are no marker, fill bytes, tiny segments and scans, between the start of a JPEG and its end)
    const QByteArray jpegStart("\xFF\xD8\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
    const QByteArray pieces[] = {QByteArray("\x00\xFF\x00", 3), QByteArray(16, char(0xFF)),
                                 QByteArray("\xFF\xE2\x00\x02", 4),
                                 QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x5A", 11)};
    for (int k = 0; k < int(std::size(pieces)); ++k) {
        const QByteArray& piece = pieces[k];
        QByteArray head(1, char(4));
        head += char(64); // the piece 16,385 times
        head += char(jpegStart.size());
        head += char(0);
        head += char(piece.size());
        head += char(0);
        put(QStringLiteral("loaderchecks"), QStringLiteral("repeated%1").arg(k),
            head + jpegStart + piece + QByteArray("\xFF\xD9", 2));
    }
    // a request to a helper started ahead, and a helper that found no picture
    decoderwire::SRequest request;
    request.path = "/home/ada/Bilder/IMG_0001.tif";
    request.format = FIF_TIFF;
    request.flags = 0x1000;
    request.memoryLimit = uint64_t(3) << 30;
    put(QStringLiteral("decoderwire"), QStringLiteral("request"),
        char(0) + QByteArray::fromStdString(decoderwire::Request(request)));
    put(QStringLiteral("decoderwire"), QStringLiteral("nothing"),
        char(1) + QByteArray::fromStdString(decoderwire::Record(decoderwire::kTaken, std::string()) +
                                            decoderwire::Record(decoderwire::kNothing, std::string())));
    for (int space = 0; space < 4; ++space)
        put(QStringLiteral("pngprofile"), QStringLiteral("icc%1").arg(space),
            char(0) + colourprofile::Profile(space));
    // the data files of a small picture in every coding
    const QString scratch = g_root + QStringLiteral("/scratch");
    QDir().mkpath(scratch);
    for (int mode = 0; mode < 16; ++mode) {
        std::vector<unsigned short> rgb(size_t(small.width) * small.height * 3);
        for (size_t p = 0; p < rgb.size(); ++p)
            rgb[p] = small.data[p];
        QString error;
        const QString path = scratch + QStringLiteral("/CMap0000.dat");
        if (projectdata::WriteDataFile(rgb.data(), rgb.size() * 2, path, true, 1, &error))
            put(QStringLiteral("projectdata"), QStringLiteral("mode%1").arg(mode),
                QByteArray(1, char(mode)) + char(small.width - 1) + char(small.height - 1) + fileText(path));
    }
    // a project's keys and a timeline
    {
        const QString path = scratch + QStringLiteral("/p.hdrLumivo");
        QSettings settings(path, QSettings::IniFormat);
        projectdata::SSeriesKeys series;
        series.count = 2;
        series.width = series.widthPrev = 13;
        series.height = series.heightPrev = 7;
        projectdata::WriteSeriesKeys(settings, series);
        projectdata::WriteExposureKeys(settings, 0, projectdata::SExposureKeys());
        projectdata::WriteExposureKeys(settings, 1, projectdata::SExposureKeys());
        projectdata::WriteDataCoding(settings, projectdata::SDataCoding());
        settings.sync();
        put(QStringLiteral("projectkeys"), QStringLiteral("project"), char(0) + fileText(path));
        put(QStringLiteral("projectkeys"), QStringLiteral("timeline"),
            QByteArray("\x01[General]\nundolevel=3\n"));
    }
    QDir(scratch).removeRecursively();
    // the shipped presets, as a project's copies
    if (argc > 2) {
        const QDir settingsFolder(QString::fromLocal8Bit(argv[2]));
        const QStringList presets = settingsFolder.entryList({QStringLiteral("pp_v0_*.ini")}, QDir::Files);
        for (int p = 0; p < presets.size() && p < 8; ++p)
            put(QStringLiteral("presetcopy"), presets[p],
                char(p % 2) + fileText(settingsFolder.filePath(presets[p])));
    }
    return 0;
}
