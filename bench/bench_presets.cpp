// The presets panel's thumbnails: every built-in preset run on the preview image at the tile's size, as
// one round of the panel's timer would after a merge. Counter: thumbnails per second. And the reading of
// a preset file of a thousand operators (the most a preset holds) and of a hundred thousand.
#include "MP_state.h"
#include "buildform.h"
#include "postprocessing.h"
#include "presetfiles.h"
#include "presettext.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// A 1 MP preview: a bright sky over shaded ground with fine texture.
std::vector<unsigned short> previewImage(int w, int h) {
    std::vector<unsigned short> px(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool sky = y < h / 3;
            const float t = 0.5f + 0.5f * std::sin(float(x) * 0.07f) * std::cos(float(y) * 0.05f);
            for (int c = 0; c < 3; ++c) {
                const float v =
                    sky ? 50000.0f + 4000.0f * float(c) : (3000.0f + 30000.0f * t) * (1.0f - 0.2f * float(c));
                px[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)] = static_cast<unsigned short>(v);
            }
        }
    return px;
}

void BM_PresetThumbnails(benchmark::State& state) {
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    MP_UI_SetIdealThreadCount(int(state.range(0)));
    const int w = 1224, h = 816; // 1 MP preview of a 3:2 photograph
    std::vector<unsigned short> preview = previewImage(w, h);
    std::vector<std::unique_ptr<CPostProcessing>> presets;
    for (const QString& path : CPresetFiles::BuiltInPresets(LUMIVO_PRESET_FOLDER)) {
        presets.push_back(std::make_unique<CPostProcessing>());
        presets.back()->SetSettingsPath(path);
        presets.back()->FromSettings();
    }
    if (presets.size() < 12) {
        state.SkipWithError("fewer than a dozen built-in presets");
        return;
    }
    presets.resize(12);
    for (auto _ : state)
        for (auto& preset : presets) {
            CPostProcessing::InitBuffer(preview.data(), QSize(w, h), QSize(230, 160), true);
            preset->Process(unsigned(w * 4), unsigned(h * 4), true);
            benchmark::DoNotOptimize(CPostProcessing::GetPreviewBuffer());
        }
    state.counters["thumbnails/s"] =
        benchmark::Counter(double(state.iterations()) * 12.0, benchmark::Counter::kIsRate);
    CPostProcessing::DeleteBuffer();
}

/// User + system seconds of every thread of the process.
double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The first built-in preset over a 24 MP picture, as the JPEG road runs it after the full-size merge.
// Counter checksum: a hash of the finished pixels, equal between builds that calculate alike.
void BM_FirstPresetFullSize(benchmark::State& state) {
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    MP_UI_SetIdealThreadCount(int(state.range(0)));
    const int w = 6000, h = 4000;
    const std::vector<unsigned short> picture = previewImage(w, h);
    CPostProcessing preset;
    preset.SetSettingsPath(CPresetFiles::BuiltInPresets(LUMIVO_PRESET_FOLDER).value(0));
    preset.FromSettings();
    std::vector<unsigned short> source = picture;
    std::vector<double> cpu;
    for (auto _ : state) {
        state.PauseTiming();
        CPostProcessing::InitBuffer(source.data(), QSize(w, h), QSize(w, h), false);
        const double before = processSeconds();
        state.ResumeTiming();
        preset.Process(unsigned(w), unsigned(h), false);
        cpu.push_back(processSeconds() - before);
    }
    std::sort(cpu.begin(), cpu.end());
    state.counters["cpu_s"] = cpu[cpu.size() / 2]; // all threads' seconds, the median run
    const unsigned short* out = CPostProcessing::GetBuffer();
    unsigned long long hash = 1469598103934665603ull;
    for (size_t i = 0; out && i < size_t(w) * size_t(h) * 3; ++i)
        hash = (hash ^ out[i]) * 1099511628211ull;
    state.counters["checksum"] = double(hash >> 12); // 52 bits: exact in a double
    CPostProcessing::DeleteBuffer();
}

} // namespace

// Reading a preset file as a project's copy is read: first matched by its header, then read whole.
void BM_ReadPresetFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pp_vu_000001.ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(testimg::presetText("Gross", 5, int(state.range(0)))) < 0) {
        state.SkipWithError("cannot write the preset");
        return;
    }
    file.close();
    const QVector<CPresetFiles::STileKey> tiles{{true, "pp_vu_000001.ini", 5, "Gross"}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(CPresetFiles::MatchProjectCopy(tiles, path));
        CPostProcessing preset;
        preset.SetSettingsPath(path);
        benchmark::DoNotOptimize(preset.FromSettings());
    }
    state.counters["file_MB"] = double(file.size()) / 1e6;
}

BENCHMARK(BM_ReadPresetFile)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstPresetFullSize)->Arg(8)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PresetThumbnails)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    MP_UI_Init("", QThread::idealThreadCount());
    MP_UI_SetShowExexcuteKernelOutput(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
