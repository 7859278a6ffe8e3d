// Saving a 24 MP result through the result image writer: OpenEXR (half floats through the HDR gamma),
// 16-bit TIFF and JPEG, with the master's metadata, on one thread and on every thread. The EXR encoder's own
// thread pool is sized as the program sizes it at start-up.
#include "MP_state.h"
#include "buildform.h"
#include "resultwriter.h"
#include "resultwriter_jpeg.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <vector>

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

QTemporaryDir* g_dir = nullptr;
QString g_master;
std::vector<unsigned short> g_buffer;

void ignoreMessages(unsigned, const QString&, int, float) {}

void makeInputs() {
    g_buffer.resize(size_t(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            unsigned short* p = &g_buffer[(size_t(y) * kWidth + x) * 3];
            const int v = (x * 65535) / kWidth;
            p[0] = static_cast<unsigned short>(v);
            p[1] = static_cast<unsigned short>((v + y * 13) & 0xffff);
            p[2] = static_cast<unsigned short>(((x ^ y) * 37) & 0xffff);
        }
    // A camera-sized master: only its metadata is read.
    FIBITMAP* master = FreeImage_Allocate(kWidth, kHeight, 24);
    g_master = g_dir->filePath("master.jpg");
    FreeImage_Save(FIF_JPEG, master, QFile::encodeName(g_master).constData(), JPEG_QUALITYNORMAL);
    FreeImage_Unload(master);
}

void setThreads(const benchmark::State& state) {
    const int threads = state.range(0) == 0 ? 1 : QThread::idealThreadCount();
    MP_UI_SetIdealThreadCount(threads);
    resultwriter::SetCodecThreads(threads);
}

void save(benchmark::State& state, const char* extension) {
    setThreads(state);
    bench::QuietStdout quiet;
    resultwriter::SRequest request;
    request.path = g_dir->filePath(QString("result") + extension);
    request.buffer = g_buffer.data();
    request.width = kWidth;
    request.height = kHeight;
    request.masterPath = state.range(1) ? g_master : QString();
    for (auto _ : state)
        if (!resultwriter::Save(request))
            state.SkipWithError("not written");
    state.counters["MP/s"] =
        benchmark::Counter(double(kWidth) * kHeight / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = MP_UI_GetIdealThreadCount();
}

// range(0): 0 = one thread, 1 = all threads; range(1): 1 = with the master's metadata
void BM_SaveExr(benchmark::State& state) { save(state, ".exr"); }
void BM_SaveTiff16(benchmark::State& state) { save(state, ".tiff"); }

BENCHMARK(BM_SaveExr)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"allthreads", "master"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// JPEG at the first form's superb quality with optimised tables; range(2): 1 = the encoder in bands,
// 0 = the image library's single-threaded encoder (the banded one is denied its memory).
void BM_SaveJpeg(benchmark::State& state) {
    resultwriter::CBandedJpeg::SetMemoryLimit(state.range(2) ? 0 : 1);
    save(state, ".jpg");
    resultwriter::CBandedJpeg::SetMemoryLimit(0);
}

BENCHMARK(BM_SaveJpeg)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->ArgNames({"allthreads", "master", "banded"})
    ->MeasureProcessCPUTime() // the CPU column: every thread's
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveTiff16)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"allthreads", "master"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    MP_UI_Init("", QThread::idealThreadCount());
    resultwriter::SetSink(ignoreMessages);
    QTemporaryDir dir;
    g_dir = &dir;
    makeInputs();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
