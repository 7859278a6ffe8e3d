// The exposure series on a 3 x 24 MP JPEG bracket, per stage: loading into a series (decode, conversion,
// preview, synthetic-free), alignment (shift, rotation, zoom), and the merge at full size with the
// default operator; the process's peak memory is reported as a counter. The benchmark writes its own
// bracket (a textured scene, one exposure shifted, one turned and scaled) into a temporary folder first.
#include "MP_state.h"
#include "buildform.h"
#include "exposureseries.h"
#include "modelservices.h"
#include "rawdevoptions.h"
#include "jpegfile.h"
#include "testimages.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

QTemporaryDir* g_dir = nullptr;
QVector<SExposure> g_files;

void ignoreMessages(unsigned, int, const QString&) {}

void writeBracket() {
    const testimg::RadianceMap scene = testimg::texturedScene(kWidth, kHeight, 5, 96);
    const testimg::Image16 shots[3] = {testimg::shiftedCopy(testimg::renderExposure(scene, -1.0f), 12, -8),
                                       testimg::renderExposure(scene, 0.0f),
                                       testimg::zoomedCopy(testimg::rotatedCopy(testimg::renderExposure(scene, 1.0f),
                                                                                0.3f),
                                                           1.005f)};
    for (int k = 0; k < 3; ++k) {
        SExposure e;
        e.path = g_dir->filePath(QString("bracket%1.jpg").arg(k));
        testimg::writeJpeg8(e.path, shots[k]);
        g_files << e;
    }
}

std::unique_ptr<CExposureSeries> load() {
    auto series = std::make_unique<CExposureSeries>();
    float parameters[10][256] = {};
    parameters[0][0] = 0.5f;
    parameters[4][0] = 0.02f;
    series->SetOperator("MP_calcPixelHDRaverage", parameters);
    QVector<SExposure> files = g_files;
    series->AddSeries(files);
    return series;
}

// The peak resident size since the last reset (the writing of the bracket holds far more than the
// series itself and would otherwise stand as every stage's peak); the process's peak where the kernel
// offers no reset.
bool g_peakResets = false;

void resetPeak() {
    FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f)
        return;
    g_peakResets = std::fputs("5", f) >= 0;
    g_peakResets = std::fclose(f) == 0 && g_peakResets;
}

void peak(benchmark::State& state) {
    double kb = -1.0;
    if (g_peakResets) {
        if (FILE* f = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof(line), f))
                if (std::sscanf(line, "VmHWM: %lf", &kb) == 1)
                    break;
            std::fclose(f);
        }
    }
    if (kb < 0.0) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        kb = double(usage.ru_maxrss);
    }
    state.counters["peakMB"] = kb / 1024.0;
    resetPeak();
}

void BM_LoadIntoSeries(benchmark::State& state) {
    bench::QuietStdout quiet;
    for (auto _ : state) {
        auto series = load();
        benchmark::DoNotOptimize(series->GetBuffer());
    }
    peak(state);
}

void BM_AlignShiftRotateZoom(benchmark::State& state) {
    bench::QuietStdout quiet;
    for (auto _ : state) {
        state.PauseTiming();
        auto series = load();
        state.ResumeTiming();
        series->Align(2, true, true, true, false, false, 0.5f, 0.5f, false, false, nullptr);
    }
    peak(state);
}

// Both passes with preview mode off: the preview pass first, then the full-size one.
void BM_MergePreviewAndFull(benchmark::State& state) {
    bench::QuietStdout quiet;
    auto series = load();
    modelservices::SetPreviewMode(false);
    for (auto _ : state)
        series->HDR(true);
    modelservices::SetPreviewMode(true);
    peak(state);
}

void BM_MergePreview(benchmark::State& state) {
    bench::QuietStdout quiet;
    auto series = load();
    for (auto _ : state)
        series->HDR(true);
}

BENCHMARK(BM_LoadIntoSeries)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlignShiftRotateZoom)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergePreviewAndFull)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergePreview)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    MP_UI_Init("", QThread::idealThreadCount());
    modelservices::SetMessageSink(ignoreMessages);
    CRAWDevelopmentOptions options;
    options.disableAllGroupboxStates(); // no RAW development and no alignment while loading
    g_pRAWDevelopment = &options;
    QTemporaryDir dir;
    g_dir = &dir;
    writeBracket();
    resetPeak();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_pRAWDevelopment = nullptr;
    MP_UI_Release();
    return 0;
}
