// The preview path: a 24 MP image resampled to its 1 MP preview, the 1 MP preview rendered to ARGB (plain,
// through the display gamma, in limit view, as a weight map, and converted from Adobe RGB for the screen
// with and without the gamma), and the panorama viewer's 1536 x 768 frame from an 8000 x 4000 panorama.
// Resampling, the panorama and the preview of a wide-space document run with one task and with every
// thread; the other renderers on the calling thread. Counters report megapixels per second of output.
#include "MP_preview.h"
#include "MP_render.h"
#include "MP_state.h"
#include "MP_views.h"
#include "buildform.h"
#include "colourprofile.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int kFullW = 6000, kFullH = 4000;
constexpr int kPreviewW = 1224, kPreviewH = 816; // the 1 MP preview of 6000 x 4000
constexpr int kPanoW = 8000, kPanoH = 4000;
constexpr int kViewW = 1536, kViewH = 768;

/// A colour ramp with a fine pattern, so that neither a flat image nor a cache-friendly constant is timed.
std::vector<uint16_t> pattern(int w, int h) {
    std::vector<uint16_t> img(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y) {
        uint16_t* p = img.data() + size_t(y) * size_t(w) * 3;
        for (int x = 0; x < w; ++x, p += 3) {
            p[0] = uint16_t((x * 65535LL) / w);
            p[1] = uint16_t((y * 65535LL) / h);
            p[2] = uint16_t(((x ^ y) & 255) << 8);
        }
    }
    return img;
}

const std::vector<uint16_t>& fullImage() {
    static const std::vector<uint16_t> img = pattern(kFullW, kFullH);
    return img;
}
const std::vector<uint16_t>& previewImage() {
    static const std::vector<uint16_t> img = pattern(kPreviewW, kPreviewH);
    return img;
}
const std::vector<uint16_t>& panorama() {
    static const std::vector<uint16_t> img = pattern(kPanoW, kPanoH);
    return img;
}

void setThreads(const benchmark::State& state) {
    MP_UI_SetIdealThreadCount(state.range(0) == 0 ? 1 : QThread::idealThreadCount());
}

void report(benchmark::State& state, int w, int h) {
    state.counters["MP/s"] =
        benchmark::Counter(double(w) * h / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = MP_UI_GetIdealThreadCount();
}

void BM_Resample24MPto1MP(benchmark::State& state) {
    setThreads(state);
    const auto& src = fullImage();
    std::vector<uint16_t> dst(size_t(kPreviewW) * kPreviewH * 3);
    for (auto _ : state) {
        MP_MT_zoomPreviewPicture(kPreviewW, kPreviewH, kPreviewW, kFullW, kFullH, 0, 0, kFullW, kFullH,
                                 src.data(), dst.data());
        benchmark::DoNotOptimize(dst.data());
    }
    report(state, kPreviewW, kPreviewH);
}

// range(0): 0 plain, 1 display gamma, 2 limit view, 3 weight map, 4 Adobe RGB for the screen, 5 the same
// through the display gamma; range(1): 0 one task, 1 every thread
void BM_Render1MP(benchmark::State& state) {
    MP_UI_SetIdealThreadCount(state.range(1) == 0 ? 1 : QThread::idealThreadCount());
    const auto& src = previewImage();
    std::vector<uint16_t> weights(size_t(kPreviewW) * kPreviewH);
    std::vector<short> manual(weights.size());
    for (size_t i = 0; i < weights.size(); ++i) {
        weights[i] = uint16_t(i * 7);
        manual[i] = short(int(i % 2001) - 1000);
    }
    std::vector<unsigned int> out(size_t(kPreviewW) * kPreviewH);
    const int mode = int(state.range(0));
    MP_UI_SetHDRGammaValue(0.6f);
    MP_UI_SetLimitPixelMode(mode == 2 ? 1 : 0);
    const MP_DisplayConversion* display =
        mode >= 4 ? colourprofile::DisplayConversion(colourprofile::SPACE_ADOBE_RGB) : nullptr;
    for (auto _ : state) {
        if (mode == 3)
            MP_UI_previewWeightmap(kPreviewW, kPreviewH, kPreviewW, kPreviewW, kPreviewH, 0, 0, kPreviewW,
                                   kPreviewH, weights.data(), manual.data(), out.data());
        else
            MP_UI_previewColor(kPreviewW, kPreviewH, kPreviewW, kPreviewW, kPreviewH, 0, 0, kPreviewW,
                               kPreviewH, src.data(), out.data(), mode == 1 || mode == 5, display);
        benchmark::DoNotOptimize(out.data());
    }
    MP_UI_SetLimitPixelMode(0);
    static const char* const kNames[] = {"plain",      "gamma",     "limit view",
                                         "weight map", "Adobe RGB", "Adobe RGB, gamma"};
    state.SetLabel(kNames[mode]);
    report(state, kPreviewW, kPreviewH);
}

void BM_PanoramaView(benchmark::State& state) {
    setThreads(state);
    const auto& src = panorama();
    std::vector<unsigned int> out(size_t(kViewW) * kViewH);
    float yaw = 0.0f;
    for (auto _ : state) {
        MP_MT_CalcPanoramaView(yaw, 0.3f, 1.0f, kViewW, kViewH, kViewW, kPanoW, kPanoH, src.data(),
                               out.data());
        yaw += 0.01f; // a turning viewer: every frame maps anew
        benchmark::DoNotOptimize(out.data());
    }
    report(state, kViewW, kViewH);
}

BENCHMARK(BM_Resample24MPto1MP)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("allthreads")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render1MP)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 5, 1), {0, 1}})
    ->ArgNames({"mode", "allthreads"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanoramaView)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("allthreads")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    MP_UI_Init("", QThread::idealThreadCount());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
