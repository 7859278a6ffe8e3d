// Bitmap conversion at 1 MP and 24 MP with one task and with every thread: 8-bit, RGB16 and RGB-float
// import, float export. Counters report megapixels per second.
#include "MP_bitmap.h"
#include "MP_state.h"
#include "buildform.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QThread>

#include <cstdio>
#include <vector>

namespace {

struct Size {
    int w, h;
};
const Size kSizes[] = {{1155, 866}, {6000, 4000}}; // about 1 MP and 24 MP

FIBITMAP* makeBitmap(FREE_IMAGE_TYPE type, int w, int h) {
    FIBITMAP* bmp = type == FIT_BITMAP ? FreeImage_Allocate(w, h, 24) : FreeImage_AllocateT(type, w, h);
    BYTE* bits = FreeImage_GetBits(bmp);
    const size_t bytes = size_t(FreeImage_GetPitch(bmp)) * size_t(h);
    if (type == FIT_RGBF) {
        auto* f = reinterpret_cast<float*>(bits);
        for (size_t i = 0; i < bytes / 4; ++i)
            f[i] = float((i * 2654435761u) % 10007) * 0.01f;
    } else {
        for (size_t i = 0; i < bytes; ++i)
            bits[i] = BYTE(i * 31 + (i >> 9));
    }
    return bmp;
}

void setThreads(const benchmark::State& state) {
    MP_UI_SetIdealThreadCount(state.range(1) == 0 ? 1 : QThread::idealThreadCount());
}

void report(benchmark::State& state, const Size& s) {
    state.counters["MP/s"] =
        benchmark::Counter(double(s.w) * s.h / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = MP_UI_GetIdealThreadCount();
}

template <FREE_IMAGE_TYPE Type>
void BM_Import(benchmark::State& state) {
    const Size s = kSizes[state.range(0)];
    setThreads(state);
    FIBITMAP* bmp = makeBitmap(Type, s.w, s.h);
    std::vector<unsigned short> out(size_t(s.w) * s.h * 3);
    const int pitch = int(FreeImage_GetPitch(bmp));
    bench::QuietStdout quiet;
    for (auto _ : state) {
        if (Type == FIT_BITMAP)
            MP_own_FreeImage_frombitmap(s.w, s.h, bmp, pitch, out.data());
        else if (Type == FIT_RGB16)
            MP_own_FreeImage_fromrgb16(s.w, s.h, bmp, pitch, out.data());
        else
            MP_own_FreeImage_fromrgbf(s.w, s.h, bmp, pitch, out.data());
        benchmark::DoNotOptimize(out.data());
    }
    report(state, s);
    FreeImage_Unload(bmp);
}

void BM_ExportFloat(benchmark::State& state) {
    const Size s = kSizes[state.range(0)];
    setThreads(state);
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGBF, s.w, s.h);
    std::vector<unsigned short> src(size_t(s.w) * s.h * 3);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<unsigned short>(i * 40503u);
    for (auto _ : state) {
        MP_own_FreeImage_torgbf(s.w, s.h, bmp, src.data());
        benchmark::DoNotOptimize(FreeImage_GetBits(bmp));
    }
    report(state, s);
    FreeImage_Unload(bmp);
}

// range(0): 0 = 1 MP, 1 = 24 MP; range(1): 0 = one task, 1 = all threads
#define LUMIVO_SIZES_AND_THREADS                                                                             \
    ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"24MP", "allthreads"})->UseRealTime()
BENCHMARK_TEMPLATE(BM_Import, FIT_BITMAP)->LUMIVO_SIZES_AND_THREADS;
BENCHMARK_TEMPLATE(BM_Import, FIT_RGB16)->LUMIVO_SIZES_AND_THREADS;
BENCHMARK_TEMPLATE(BM_Import, FIT_RGBF)->LUMIVO_SIZES_AND_THREADS;
BENCHMARK(BM_ExportFloat)->LUMIVO_SIZES_AND_THREADS;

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
