// Loading a bracket of three 24 MP JPEGs into exposures (and one of three 16-bit TIFFs of that size, as a
// RAW converter writes them, loaded as the series takes it): the parallel decode of the loader, the
// conversion to 16-bit RGB with the preview and luminance, and the whole road, with one task and with
// every thread; the whole road also as the series takes it, each JPEG decoded straight into its
// exposure's plane; and the conversion with the RAW development's colour space (sRGB, which converts
// nothing, Adobe RGB, the preselected one, and ProPhoto RGB). One exposure of the bracket loads as the
// series takes it, once in sRGB and once with the profile of a wide-gamut camera (Display P3), whose
// colours the preparation converts into sRGB: the two should stay within 1.5 times of each other. The
// benchmark writes its own files into a temporary folder first. Also the check every JPEG passes before its
// decode, alone.
#include "MP_state.h"
#include "buildform.h"
#include "claimedsize.h"
#include "exposure.h"
#include "imageloader.h"
#include "modelservices.h"
#include "rawdevoptions.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>
#include <lcms2.h>

#include "bench_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <cstdint>
#include <cstdio>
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
    writeTiffBracket();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_pRAWDevelopment = nullptr;
    MP_UI_Release();
    return 0;
}
