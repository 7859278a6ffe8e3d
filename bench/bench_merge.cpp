// The HDR merge of a three-exposure bracket at 1 MP and 24 MP with one task and with every thread, stage by
// stage: weight maps (the catalogue's default weight kernel through the CPU call path), normalisation and
// fusion in the series' 32 row slices, and the floating-point fusion of the 32-bit formats. Counters report
// megapixels per second.
#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_merge.h"
#include "MP_params.h"
#include "MP_state.h"
#include "buildform.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace {

struct Size {
    int w, h;
};
const Size kSizes[] = {{1155, 866}, {6000, 4000}}; // about 1 MP and 24 MP
constexpr int kExposures = 3;
// A per-pixel kernel, a table kernel and a neighbourhood kernel of the operator catalogue.
const char* const kWeightKernels[] = {"MP_calcPixelHDRaverage", "MP_calcPixelFastHDRentropy",
                                      "MP_calcPixelHDRlumentropy"};

// A bracket at -2, 0 and +2 EV of a diagonal radiance ramp through a gamma curve, with its weight maps,
// manual weight maps and result; built once per size and shared by every benchmark.
struct BracketData {
    int w = 0, h = 0;
    std::vector<uint16_t> images[kExposures];
    std::vector<uint16_t> weights[kExposures];
    std::vector<int16_t> manual[kExposures];
    std::vector<uint16_t> result;
    MP_SeriesParams sp;

    explicit BracketData(const Size& s) : w(s.w), h(s.h) {
        const size_t pixels = size_t(w) * size_t(h);
        std::vector<uint16_t> curve(4096);
        for (int i = 0; i < 4096; ++i)
            curve[size_t(i)] = uint16_t(std::pow(float(i) / 4095.0f, 1.0f / 2.2f) * 65535.0f);
        for (int k = 0; k < kExposures; ++k) {
            const float gain = std::pow(2.0f, float(2 * k - 2));
            images[k].resize(pixels * 3);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const float radiance = 0.02f + 0.5f * float(x + y) / float(w + h);
                    uint16_t* p = images[k].data() + (size_t(y) * size_t(w) + size_t(x)) * 3;
                    for (int c = 0; c < 3; ++c) {
                        const float v = radiance * gain * (0.9f + 0.1f * float(c));
                        p[c] = curve[size_t(v >= 1.0f ? 4095 : int(v * 4095.0f))];
                    }
                }
            weights[k].assign(pixels, uint16_t(20000 + 10000 * k));
            manual[k].assign(pixels, int16_t(0));
        }
        result.resize(pixels * 3);
        MP_ClearSeriesParams(&sp);
        sp.width = w;
        sp.height = h;
        for (int k = 0; k < kExposures; ++k) {
            sp.images[k] = images[k].data();
            sp.weightmaps[k] = weights[k].data();
            sp.manualweightmaps[k] = reinterpret_cast<short*>(manual[k].data());
        }
        sp.result = result.data();
        sp.previewscalingfactor = 1.0f;
    }
};

BracketData& bracket(int sizeIndex) {
    static std::unique_ptr<BracketData> cache[2];
    if (!cache[sizeIndex])
        cache[sizeIndex] = std::make_unique<BracketData>(kSizes[sizeIndex]);
    return *cache[sizeIndex];
}

void setThreads(const benchmark::State& state) {
    MP_UI_SetIdealThreadCount(state.range(1) == 0 ? 1 : QThread::idealThreadCount());
}

void report(benchmark::State& state, const BracketData& b) {
    state.counters["MP/s"] =
        benchmark::Counter(double(b.w) * b.h / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = MP_UI_GetIdealThreadCount();
}

// Weight maps as the merge computes them: the kernel record filled from the calculation state, per exposure
// p[2][0] from the global weight and p[5][0] from the average luminances.
void BM_WeightMaps(benchmark::State& state) {
    BracketData& b = bracket(int(state.range(0)));
    setThreads(state);
    MP_Params params;
    MP_initKernelParams(&params);
    params.p[0][0] = 0.2f; // Radius
    params.p[1][0] = 0.5f; // Halo-Anpassung
    params.p[3][0] = 0.5f; // Nacht-Tag
    for (auto _ : state) {
        for (int k = 0; k < kExposures; ++k) {
            params.p[2][0] = 0.75f * 0.5f + 0.25f;
            params.p[5][0] =
                0.5f * (0.5f / (0.001f + 0.3f * float(k + 1)) + std::pow(1.5f - 0.3f * float(k + 1), 2.0f));
            MP_executeKernelOnCPU(kWeightKernels[state.range(2)], b.w, b.h, b.images[k].data(),
                                  b.weights[k].data(), 6, 2, &params, -1, 0.0f, 1.0f);
        }
        benchmark::DoNotOptimize(b.weights[0].data());
    }
    state.SetLabel(kWeightKernels[state.range(2)] + 12);
    report(state, b);
}

// The weight kernels at the operator catalogue's defaults: the radius slot is hidden (0), halo 0.5,
// denoising 0, night-day 0.5, smoothing 0.5.
void BM_WeightMapsCatalogueDefault(benchmark::State& state) {
    BracketData& b = bracket(int(state.range(0)));
    setThreads(state);
    MP_Params params;
    MP_initKernelParams(&params);
    params.p[1][0] = 0.5f;
    params.p[3][0] = 0.5f;
    params.p[4][0] = 0.5f;
    for (auto _ : state) {
        MP_executeKernelOnCPU(kWeightKernels[state.range(2)], b.w, b.h, b.images[1].data(),
                              b.weights[1].data(), 6, 2, &params, -1, 0.0f, 1.0f);
        benchmark::DoNotOptimize(b.weights[1].data());
    }
    state.SetLabel(kWeightKernels[state.range(2)] + 12);
    report(state, b);
}

// The merge's smoothing of the three weight maps: one job per exposure, all three at once, each calling
// the blur launcher directly as the merge does.
void smoothWeightMaps(BracketData& b) {
    std::thread jobs[kExposures];
    for (int k = 0; k < kExposures; ++k)
        jobs[k] = std::thread([&b, k] {
            MP_Params params;
            MP_ClearParams(&params);
            params.p[0][0] = 50.0f; // total radius
            params.p[1][0] = 2.0f;  // passes
            MP_calcPixelHDRlinBlurHorVer(b.w, b.h, b.weights[k].data(), b.weights[k].data(), 2, 2, &params);
        });
    for (auto& job : jobs)
        job.join();
}

void BM_Smoothing(benchmark::State& state) {
    BracketData& b = bracket(int(state.range(0)));
    setThreads(state);
    for (auto _ : state) {
        smoothWeightMaps(b);
        benchmark::DoNotOptimize(b.weights[0].data());
    }
    report(state, b);
}

// A whole merge as the series runs it: weight maps with the catalogue's first table operator, proportional
// normalisation in slices, smoothing, fusion in slices.
void BM_Merge(benchmark::State& state) {
    BracketData& b = bracket(int(state.range(0)));
    setThreads(state);
    MP_UI_SetHDRNormalizeMode(0);
    MP_Params params;
    MP_initKernelParams(&params);
    params.p[2][0] = 0.0f;
    params.p[3][0] = 0.5f;
    params.p[4][0] = 0.5f;
    for (auto _ : state) {
        for (int k = 0; k < kExposures; ++k)
            MP_executeKernelOnCPU("MP_calcPixelFastHDRentropy", b.w, b.h, b.images[k].data(),
                                  b.weights[k].data(), 6, 2, &params, -1, 0.0f, 1.0f);
        MP_normalizeWeightmapsInSlices(&b.sp);
        smoothWeightMaps(b);
        MP_calcHDRfusionInSlices(&b.sp);
        benchmark::DoNotOptimize(b.result.data());
    }
    report(state, b);
}

void BM_Normalise(benchmark::State& state) {
    BracketData& b = bracket(int(state.range(0)));
    setThreads(state);
    MP_UI_SetHDRNormalizeMode(0);
    for (auto _ : state) {
        MP_normalizeWeightmapsInSlices(&b.sp);
        benchmark::DoNotOptimize(b.weights[0].data());
    }
    report(state, b);
}

void BM_Fusion(benchmark::State& state) {
    BracketData& b = bracket(int(state.range(0)));
    setThreads(state);
    for (auto _ : state) {
        MP_calcHDRfusionInSlices(&b.sp);
        benchmark::DoNotOptimize(b.result.data());
    }
    report(state, b);
}

void BM_FusionFloat(benchmark::State& state) {
    BracketData& b = bracket(int(state.range(0)));
    setThreads(state);
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGBF, b.w, b.h);
    MP_SeriesParams sp = b.sp;
    sp.master = b.images[1].data();
    sp.floatresult = bmp;
    for (auto _ : state) {
        MP_UI_calcHDRfusionf32toFiBitmap(&sp, 0, b.h, -1);
        benchmark::DoNotOptimize(FreeImage_GetBits(bmp));
    }
    report(state, b);
    FreeImage_Unload(bmp);
}

// range(0): 0 = 1 MP, 1 = 24 MP; range(1): 0 = one task, 1 = all threads
#define LUMIVO_SIZES_AND_THREADS                                                                             \
    ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"24MP", "allthreads"})->UseRealTime()
BENCHMARK(BM_WeightMaps)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1, 2}})
    ->ArgNames({"24MP", "allthreads", "kernel"})
    ->UseRealTime();
BENCHMARK(BM_WeightMapsCatalogueDefault)
    ->ArgsProduct({{0, 1}, {0, 1}, {2}})
    ->ArgNames({"24MP", "allthreads", "kernel"})
    ->UseRealTime();
BENCHMARK(BM_Normalise)->LUMIVO_SIZES_AND_THREADS;
BENCHMARK(BM_Smoothing)->LUMIVO_SIZES_AND_THREADS;
BENCHMARK(BM_Merge)->LUMIVO_SIZES_AND_THREADS;
BENCHMARK(BM_Fusion)->LUMIVO_SIZES_AND_THREADS;
BENCHMARK(BM_FusionFloat)->LUMIVO_SIZES_AND_THREADS;

} // namespace

int main(int argc, char** argv) {
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    MP_UI_Init("", QThread::idealThreadCount());
    MP_UI_SetShowExexcuteKernelOutput(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
