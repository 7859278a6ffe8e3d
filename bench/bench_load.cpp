// Loading a bracket of three 24 MP JPEGs into exposures (and one of three 16-bit TIFFs of that size, as a
// RAW converter writes them, loaded as the series takes it): the parallel decode of the loader, the
// conversion to 16-bit RGB with the preview and luminance, and the whole road, with one task and with
// every thread; the whole road also as the series takes it, each JPEG decoded straight into its
// exposure's plane; and the conversion with the RAW development's colour space (sRGB, which converts
// nothing, Adobe RGB, the preselected one, and ProPhoto RGB). One exposure of the bracket loads as the
// series takes it, once in sRGB and once with the profile of a wide-gamut camera (Display P3), whose
// colours the preparation converts into sRGB: the two should stay within 1.5 times of each other. The
// benchmark writes its own files into a temporary folder first. Also the check every JPEG passes before its
// decode, alone, and on files of the bytes that cost it the most, beside sound files of their formats.
#include "MP_state.h"
#include "buildform.h"
#include "claimedsize.h"
#include "decoderwire.h"
#include "exposure.h"
#include "imageloader.h"
#include "modelservices.h"
#include "rawdevoptions.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>
#include <lcms2.h>

#include "bench_support.h"
#include "otherfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

QTemporaryDir* g_dir = nullptr;
std::vector<QString> g_paths;

void ignoreMessages(unsigned, int, const QString&) {}

// Three exposures of one smooth scene with detail, a stop apart, as a camera would write them.
void writeBracket() {
    for (int k = 0; k < 3; ++k) {
        FIBITMAP* b = FreeImage_Allocate(kWidth, kHeight, 24);
        for (int y = 0; y < kHeight; ++y) {
            BYTE* line = FreeImage_GetScanLine(b, y);
            for (int x = 0; x < kWidth; ++x) {
                const int base = ((x * 255) / kWidth + (y * 97) / kHeight + ((x ^ y) & 15)) << k;
                const int v = base > 255 ? 255 : base;
                line[3 * x + FI_RGBA_RED] = BYTE(v);
                line[3 * x + FI_RGBA_GREEN] = BYTE((v * 7) / 8);
                line[3 * x + FI_RGBA_BLUE] = BYTE((v * 5) / 8);
            }
        }
        const QString path = g_dir->filePath(QString("bracket%1.jpg").arg(k));
        FreeImage_Save(FIF_JPEG, b, QFile::encodeName(path).constData(), JPEG_QUALITYGOOD);
        FreeImage_Unload(b);
        g_paths.push_back(path);
    }
}

// The bracket once more as uncompressed 16-bit TIFFs.
std::vector<QString> g_tiffs;

void writeTiffBracket() {
    for (int k = 0; k < 3; ++k) {
        FIBITMAP* eight = FreeImage_Load(FIF_JPEG, QFile::encodeName(g_paths[size_t(k)]).constData(), 0);
        FIBITMAP* b = FreeImage_ConvertToRGB16(eight);
        FreeImage_Unload(eight);
        const QString path = g_dir->filePath(QString("bracket%1.tif").arg(k));
        FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE);
        FreeImage_Unload(b);
        g_tiffs.push_back(path);
    }
}

// The first exposure of the bracket once more, with an embedded Display P3 profile (the P3 primaries,
// the D65 white and sRGB's curve), as a phone or a wide-gamut camera writes it.
QString g_profiled;

void writeProfiled() {
    const cmsCIExyY white = {0.3127, 0.3290, 1.0};
    const cmsCIExyYTRIPLE primaries = {{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}};
    const double parameters[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, parameters);
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE p3 = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(p3, nullptr, &size);
    QByteArray profile(int(size), '\0');
    cmsSaveProfileToMem(p3, profile.data(), &size);
    cmsCloseProfile(p3);
    FIBITMAP* b = FreeImage_Load(FIF_JPEG, QFile::encodeName(g_paths[0]).constData(), JPEG_ACCURATE);
    FreeImage_CreateICCProfile(b, profile.data(), long(profile.size()));
    g_profiled = g_dir->filePath("display p3.jpg");
    FreeImage_Save(FIF_JPEG, b, QFile::encodeName(g_profiled).constData(), JPEG_QUALITYGOOD);
    FreeImage_Unload(b);
}

void setThreads(const benchmark::State& state) {
    MP_UI_SetIdealThreadCount(state.range(0) == 0 ? 1 : QThread::idealThreadCount());
}

void report(benchmark::State& state) {
    state.counters["MP/s"] =
        benchmark::Counter(3.0 * kWidth * kHeight / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = MP_UI_GetIdealThreadCount();
}

bool keepEverySize(unsigned, unsigned) { return true; }

// With planes, each JPEG goes into a plane of its own and its bitmap carries no pixels.
std::vector<FIBITMAP*> decode(int limit, std::vector<unsigned short*>* planes = nullptr,
                              const std::vector<QString>& paths = g_paths) {
    CImageLoader loader;
    loader.SetLimit(limit);
    if (planes)
        loader.SetPlaneFilter(&keepEverySize);
    for (const QString& p : paths)
        loader.Enqueue(p, true);
    loader.Load();
    std::vector<FIBITMAP*> out;
    for (size_t i = 0; i < paths.size(); ++i) {
        out.push_back(loader.GetBitmap(i));
        if (planes)
            planes->push_back(loader.TakePlane(i));
    }
    return out;
}

void prepare(const std::vector<FIBITMAP*>& bitmaps, const std::vector<unsigned short*>& planes = {},
             const std::vector<QString>& paths = g_paths) {
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        CExposure e;
        if (i < planes.size())
            e.TakeDecodedPlane(planes[i]);
        if (e.Load(paths[i], bitmaps[i]))
            e.Prepare(bitmaps[i], -1.0f);
        else if (bitmaps[i])
            FreeImage_Unload(bitmaps[i]);
        benchmark::DoNotOptimize(e.GetAverageLuminance());
    }
}

// range(0): 0 = one thread (one decode at a time), 1 = all threads
void BM_Decode(benchmark::State& state) {
    setThreads(state);
    bench::QuietStdout quiet;
    for (auto _ : state) {
        for (FIBITMAP* b : decode(state.range(0) == 0 ? 1 : QThread::idealThreadCount()))
            FreeImage_Unload(b);
    }
    report(state);
}

// The conversion of decoded copies of the bracket, timed without the decode.
void convertCopies(benchmark::State& state) {
    const std::vector<FIBITMAP*> originals = decode(QThread::idealThreadCount());
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<FIBITMAP*> copies;
        for (FIBITMAP* b : originals)
            copies.push_back(FreeImage_Clone(b));
        state.ResumeTiming();
        prepare(copies);
    }
    for (FIBITMAP* b : originals)
        FreeImage_Unload(b);
    report(state);
}

void BM_ConvertPreviewLuminance(benchmark::State& state) {
    setThreads(state);
    bench::QuietStdout quiet;
    convertCopies(state);
}

// range(0): the colour space of the RAW development (0 sRGB, 1 Adobe RGB, 2 ProPhoto RGB), every thread
void BM_ConvertIntoWorkingSpace(benchmark::State& state) {
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    bench::QuietStdout quiet;
    CRAWDevelopmentOptions& options = *g_pRAWDevelopment;
    options.setGroupChecked(CRAWDevelopmentOptions::GROUP_COLORSPACE, true);
    options.setColorSpaceIndex(int(state.range(0)));
    convertCopies(state);
    options.disableAllGroupboxStates();
}

void BM_LoadBracket(benchmark::State& state) {
    setThreads(state);
    bench::QuietStdout quiet;
    for (auto _ : state)
        prepare(decode(state.range(0) == 0 ? 1 : QThread::idealThreadCount()));
    report(state);
}

void BM_LoadBracketIntoPlanes(benchmark::State& state) {
    setThreads(state);
    bench::QuietStdout quiet;
    for (auto _ : state) {
        std::vector<unsigned short*> planes;
        const std::vector<FIBITMAP*> bitmaps =
            decode(state.range(0) == 0 ? 1 : QThread::idealThreadCount(), &planes);
        prepare(bitmaps, planes);
    }
    report(state);
}

void BM_LoadTiffBracket(benchmark::State& state) {
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    bench::QuietStdout quiet;
    for (auto _ : state) {
        std::vector<unsigned short*> planes;
        prepare(decode(QThread::idealThreadCount(), &planes, g_tiffs), planes, g_tiffs);
    }
    report(state);
}

// range(0): 0 = the exposure in sRGB, 1 = the same exposure with its Display P3 profile
void BM_LoadExposureInItsProfile(benchmark::State& state) {
    MP_UI_SetIdealThreadCount(QThread::idealThreadCount());
    bench::QuietStdout quiet;
    const std::vector<QString> path = {state.range(0) == 0 ? g_paths[0] : g_profiled};
    for (auto _ : state) {
        std::vector<unsigned short*> planes;
        const std::vector<FIBITMAP*> bitmaps = decode(1, &planes, path);
        prepare(bitmaps, planes);
    }
    state.counters["MP/s"] =
        benchmark::Counter(double(kWidth) * kHeight / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// A 24 MP exposure with a camera's fine grain, written at a camera's quality: about as many coded bytes
// as a camera's JPEG of that size.
QString g_grainy;

void writeGrainy() {
    FIBITMAP* b = FreeImage_Allocate(kWidth, kHeight, 24);
    uint32_t seed = 0x9E3779B9u;
    for (int y = 0; y < kHeight; ++y) {
        BYTE* line = FreeImage_GetScanLine(b, y);
        for (int x = 0; x < 3 * kWidth; ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = BYTE(64 + (x / 3 * 128) / kWidth + int(seed >> 27));
        }
    }
    g_grainy = g_dir->filePath("grainy.jpg");
    FreeImage_Save(FIF_JPEG, b, QFile::encodeName(g_grainy).constData(), 95);
    FreeImage_Unload(b);
}

// The check every JPEG passes before its decode: its segments walked, past the coded data of its scans,
// to the end of its picture, as the page cache holds the file after a load. range(0): 0 = an exposure of
// the bracket, 1 = the grainy exposure.
void BM_CheckJpegBeforeDecode(benchmark::State& state) {
    const QString path = state.range(0) == 0 ? g_paths[0] : g_grainy;
    const QFile file(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(claimedsize::Read(path, FIF_JPEG));
    state.counters["MB/s"] =
        benchmark::Counter(double(file.size()) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// Files of the grainy exposure's size made of the bytes that cost a walk the most, each beside the sound
// file of its format: the check before the decode should take no more than twice as long on them.
struct SWorstFile {
    const char* name;
    FREE_IMAGE_FORMAT format;
    QString path;
};
std::vector<SWorstFile> g_worst;

void putLe32(QByteArray& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
}

// An OpenEXR header of half RGB: of scan lines or in tiles of tile x tile pixels of one level, with the
// compression given, a data window of width x height and `attributes` of its own before the standard ones.
QByteArray exrHeader(bool tiled, int compression, int width, int height, int tile = 1,
                     const QByteArray& attributes = QByteArray()) {
    const auto attribute = [](QByteArray& b, const char* name, const char* type, const QByteArray& value) {
        b += QByteArray(name) + '\0' + QByteArray(type) + '\0';
        putLe32(b, uint32_t(value.size()));
        b += value;
    };
    QByteArray list, window, tiles;
    for (const char* channel : {"B", "G", "R"}) {
        list += QByteArray(channel) + '\0';
        for (const uint32_t v : {1u, 0u, 1u, 1u})
            putLe32(list, v);
    }
    list += '\0';
    for (const int v : {0, 0, width - 1, height - 1})
        putLe32(window, uint32_t(v));
    putLe32(tiles, uint32_t(tile));
    putLe32(tiles, uint32_t(tile));
    tiles += '\0';
    QByteArray b("\x76\x2F\x31\x01", 4);
    putLe32(b, tiled ? 0x202 : 2);
    b += attributes;
    attribute(b, "channels", "chlist", list);
    attribute(b, "compression", "compression", QByteArray(1, char(compression)));
    attribute(b, "dataWindow", "box2i", window);
    attribute(b, "displayWindow", "box2i", window);
    attribute(b, "lineOrder", "lineOrder", QByteArray(1, '\0'));
    attribute(b, "pixelAspectRatio", "float", QByteArray("\0\0\x80\x3F", 4));
    attribute(b, "screenWindowCenter", "v2f", QByteArray(8, '\0'));
    attribute(b, "screenWindowWidth", "float", QByteArray("\0\0\x80\x3F", 4));
    if (tiled)
        attribute(b, "tiles", "tiledesc", tiles);
    return b + '\0';
}

// An OpenEXR file of the header and its blocks (each its numbers, its data's length and one byte of data),
// its table pointing at them where `order` puts them in the file.
QByteArray exrOfBlocks(const QByteArray& header, const std::vector<QByteArray>& heads,
                       const std::vector<size_t>& order) {
    std::vector<uint64_t> places(heads.size());
    uint64_t at = uint64_t(header.size()) + 8 * heads.size();
    for (const size_t i : order) {
        places[i] = at;
        at += uint64_t(heads[i].size()) + 5;
    }
    QByteArray b = header;
    for (const uint64_t place : places) {
        putLe32(b, uint32_t(place));
        putLe32(b, uint32_t(place >> 32));
    }
    for (const size_t i : order) {
        b += heads[i];
        putLe32(b, 1);
        b += '\x5A';
    }
    return b;
}

void writeWorst() {
    QFile grainy(g_grainy);
    const qsizetype size = qsizetype(grainy.size());
    const QByteArray start("\xFF\xD8\xFF\xE0\x00\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
    const QByteArray end("\xFF\xD9", 2);
    // a JPEG of its first segments, then `piece` over and over up to the size, then its end
    const auto jpeg = [&](const QByteArray& piece) {
        QByteArray b = start;
        b.reserve(size + piece.size());
        while (b.size() + piece.size() + 2 <= size)
            b += piece;
        return b + end;
    };
    // Exif blocks of 64 directories that lie over one another: the main one leads to 63 more, one byte
    // apart, of 4,883 entries each that pass the check (bytes 0x13), which end where zeros say there is
    // no next directory
    QByteArray overlapping;
    {
        constexpr int kSea = 800, kEntries = 0x1313;
        QByteArray block("II*\0\x08\0\0\0\x3F\0", 10);
        for (int j = 0; j < 63; ++j) {
            block += QByteArray("\x69\x87\x04\x00\x01\x00\x00\x00", 8);
            putLe32(block, uint32_t(kSea + j));
        }
        block += QByteArray(kSea - block.size(), '\0');
        block += QByteArray(2 + 12 * kEntries, char(0x13));
        block += QByteArray(63 + 8, '\0');
        const QByteArray body = QByteArray("Exif\0\0", 6) + block;
        overlapping =
            QByteArray("\xFF\xE1", 2) + char((body.size() + 2) >> 8) + char((body.size() + 2) & 0xFF) + body;
    }
    // a scan of the header libjpeg reads and one byte of coded data
    const QByteArray tinyScan("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x5A", 11);
    const QByteArray tinyExif("\xFF\xE1\x00\x16"
                              "Exif\0\0II*\0\x08\0\0\0\0\0\0\0\0\0",
                              24);
    const struct {
        const char* name;
        QByteArray bytes;
    } jpegs[] = {
        {"00 FF 00", jpeg(QByteArray("\x00\xFF\x00", 3))},
        {"fill bytes", jpeg(QByteArray(4096, char(0xFF)))},
        {"tiny segments", jpeg(QByteArray("\xFF\xE2\x00\x02", 4))},
        {"COM segments", jpeg(QByteArray("\xFF\xFE\x00\x12", 4) + QByteArray(16, char(0xFF)))},
        {"tiny scans", jpeg(tinyScan)},
        {"tiny Exif blocks", jpeg(tinyExif)},
        {"Exif directories over one another", jpeg(overlapping)},
    };
    // each file written into the folder and kept for the benchmark
    const auto keep = [](const char* name, FREE_IMAGE_FORMAT format, const QByteArray& bytes) {
        const QString path = g_dir->filePath(
            QString("worst %1.%2").arg(name, QString(FreeImage_GetFormatFromFIF(format)).toLower()));
        QFile out(path);
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
        g_worst.push_back({name, format, path});
    };
    for (const auto& j : jpegs)
        keep(j.name, FIF_JPEG, j.bytes);
    // OpenEXR: tiles of one pixel and one byte, in the table's order and shuffled; rows of one byte; and a
    // header of tiny attributes before the picture's
    const int side = int(std::sqrt(double(size) / 29.0));
    std::vector<QByteArray> tiles, rows;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            QByteArray head;
            for (const int v : {x, y, 0, 0})
                putLe32(head, uint32_t(v));
            tiles.push_back(head);
        }
    const int height = int(size / 17);
    for (int y = 0; y < height; ++y) {
        QByteArray head;
        putLe32(head, uint32_t(y));
        rows.push_back(head);
    }
    std::vector<size_t> inOrder(tiles.size()), shuffled(tiles.size()), rowOrder(rows.size());
    std::iota(inOrder.begin(), inOrder.end(), size_t(0));
    std::iota(rowOrder.begin(), rowOrder.end(), size_t(0));
    shuffled = inOrder;
    uint32_t seed = 0x2545F491u;
    for (size_t i = shuffled.size(); i > 1; --i) {
        seed = seed * 1664525u + 1013904223u;
        std::swap(shuffled[i - 1], shuffled[size_t(seed % i)]);
    }
    QByteArray tinyAttributes;
    while (tinyAttributes.size() + 8 < size - 4096)
        tinyAttributes += QByteArray("a\0b\0\0\0\0\0", 8);
    const struct {
        const char* name;
        QByteArray bytes;
    } exrs[] = {
        {"tiles of one byte", exrOfBlocks(exrHeader(true, 3, side, side), tiles, inOrder)},
        {"tiles of one byte shuffled", exrOfBlocks(exrHeader(true, 3, side, side), tiles, shuffled)},
        {"rows of one byte", exrOfBlocks(exrHeader(false, 2, 1, height), rows, rowOrder)},
        {"tiny attributes", exrOfBlocks(exrHeader(false, 2, 1, 1, 1, tinyAttributes), {rows[0]}, {0})},
    };
    for (const auto& e : exrs)
        keep(e.name, FIF_EXR, e.bytes);
    // a Photoshop file of rows of one byte, each coded in two (97 channels of 30,000 rows)
    {
        constexpr int kChannels = 97, kHeight = 30000;
        QByteArray psd("8BPS\0\x01\0\0\0\0\0\0", 12);
        psd += char(0);
        psd += char(kChannels);
        for (const uint32_t v : {uint32_t(kHeight), 1u})
            for (int i = 3; i >= 0; --i)
                psd += char((v >> (8 * i)) & 0xFF);
        psd += QByteArray("\0\x08\0\x01", 4); // 8 bits, grey
        psd += QByteArray(12, '\0');          // no colour mode data, resources nor layers
        psd += QByteArray("\0\x01", 2);       // coded in runs
        psd += QByteArray("\0\x02", 2).repeated(kChannels * kHeight);
        psd += QByteArray("\0\x5A", 2).repeated(kChannels * kHeight);
        keep("Photoshop rows of one byte", FIF_PSD, psd);
    }
    // a PICT file of opcodes that draw nothing, two bytes each, up to the size
    {
        QByteArray pict(512, '\0');
        pict += QByteArray("\0\0\0\0\0\0\0\x10\0\x10", 10); // size and frame
        pict += QByteArray("\0\x11\x02\xFF", 4);            // version 2
        pict += QByteArray(size - pict.size() - 2, '\0');
        pict += QByteArray("\0\xFF", 2);
        keep("PICT opcodes that draw nothing", FIF_PICT, pict);
    }
    // a sound Photoshop file coded in runs and a sound PICT file of a grainy picture, about the grainy
    // exposure's size, to compare the worst files of their formats with
    {
        testimg::Image16 grain(2400, 1600);
        uint32_t noise = 0x9E3779B9u;
        for (uint16_t& v : grain.data) {
            noise = noise * 1664525u + 1013904223u;
            v = uint16_t((noise >> 16) & 0xFF00);
        }
        keep("sound Photoshop", FIF_PSD, testimg::psdFile(grain, true));
        keep("sound PICT", FIF_PICT, testimg::pictFile(grain));
    }
}

// A sound OpenEXR file of the grainy exposure's size, uncompressed, as the library writes it.
QString g_soundExr;

void writeSoundExr() {
    const int width = 1600, height = int(QFile(g_grainy).size() / (width * 6));
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGBF, width, height);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < width; ++x)
            line[x] = {float(x) / width, float(y) / height, 0.5f};
    }
    g_soundExr = g_dir->filePath("sound.exr");
    FreeImage_Save(FIF_EXR, b, QFile::encodeName(g_soundExr).constData(), EXR_NONE);
    FreeImage_Unload(b);
}

// The check of the sound OpenEXR file and of each worst file (range(0): 0 = the sound OpenEXR file, from 1
// on the worst files in turn, the last two the sound Photoshop and PICT files), beside
// BM_CheckJpegBeforeDecode/grainy:1; ms/MB to compare with it.
void BM_CheckWorstBeforeDecode(benchmark::State& state) {
    const size_t k = size_t(state.range(0));
    const QString path = k == 0 ? g_soundExr : g_worst[k - 1].path;
    const FREE_IMAGE_FORMAT format = k == 0 ? FIF_EXR : g_worst[k - 1].format;
    state.SetLabel(k == 0 ? "sound OpenEXR" : g_worst[k - 1].name);
    const double megabytes = double(QFile(path).size()) / 1e6;
    for (auto _ : state)
        benchmark::DoNotOptimize(claimedsize::Read(path, format));
    state.counters["MB/s"] = benchmark::Counter(megabytes, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["MB"] = megabytes;
}

// range(0) maker-note tags of one SHORT each, described as a helper sends them.
void BM_DescribeTags(benchmark::State& state) {
    const int tags = int(state.range(0));
    FIBITMAP* bitmap = FreeImage_Allocate(2, 2, 24);
    for (int i = 0; i < tags; ++i) {
        FITAG* tag = FreeImage_CreateTag();
        char key[16];
        std::snprintf(key, sizeof key, "Wert %05d", i);
        const WORD value = WORD(i);
        FreeImage_SetTagKey(tag, key);
        FreeImage_SetTagID(tag, WORD(i));
        FreeImage_SetTagType(tag, FIDT_SHORT);
        FreeImage_SetTagCount(tag, 1);
        FreeImage_SetTagLength(tag, 2);
        FreeImage_SetTagValue(tag, &value);
        FreeImage_SetMetadata(FIMD_EXIF_MAKERNOTE, bitmap, key, tag);
        FreeImage_DeleteTag(tag);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(decoderwire::Describe(bitmap, 0));
    FreeImage_Unload(bitmap);
    state.counters["us/tag"] = benchmark::Counter(tags / 1e6, benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
}

BENCHMARK(BM_CheckJpegBeforeDecode)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("grainy")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode)->Arg(0)->Arg(1)->ArgName("allthreads")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertPreviewLuminance)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("allthreads")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertIntoWorkingSpace)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("space")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBracket)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("allthreads")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBracketIntoPlanes)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("allthreads")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTiffBracket)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK(BM_LoadExposureInItsProfile)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("profiled")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_DescribeTags)->Arg(7500)->Arg(30000)->ArgName("tags")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    MP_UI_Init("", QThread::idealThreadCount());
    modelservices::SetMessageSink(ignoreMessages);
    // decode, conversion, preview and luminance only: no RAW development pass
    CRAWDevelopmentOptions options;
    options.disableAllGroupboxStates();
    g_pRAWDevelopment = &options;
    QTemporaryDir dir;
    g_dir = &dir;
    writeBracket();
    writeProfiled();
    writeGrainy();
    writeWorst();
    writeSoundExr();
    writeTiffBracket();
    // the sound OpenEXR file and every worst file written
    benchmark::RegisterBenchmark("BM_CheckWorstBeforeDecode", BM_CheckWorstBeforeDecode)
        ->DenseRange(0, int(g_worst.size()))
        ->ArgName("file")
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_pRAWDevelopment = nullptr;
    MP_UI_Release();
    return 0;
}
