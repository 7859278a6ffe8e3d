// The tone-mapping operators at their catalogue defaults on a synthetic high-dynamic-range picture: the
// 24 MP full size and a 1 MP preview (radius scaled with the preview), with one task and with every
// thread. Counters report megapixels per second.
#include "MP_execute.h"
#include "MP_params.h"
#include "MP_state.h"
#include "bench_support.h"
#include "buildform.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct Size {
    int w, h;
};
const Size kSizes[] = {{1155, 866}, {6000, 4000}}; // the preview of the 24 MP picture, and the picture

// Catalogue defaults of each operator: Radius, Intensität, Lichtkompression, Makrodetail, Mikrodetail.
struct Operator {
    const char* kernel;
    float radius, strength, licomp, detail, microdetail;
};
const Operator kOperators[] = {
    {"MP_calcPixelTMmeanlog", 0.5f, 0.701f, 0.25f, 0.5f, 0.0f},
    {"MP_calcPixelTMmeandiff", 0.5f, 0.701f, 0.25f, 0.6f, 0.1f},
    {"MP_calcPixelTMmeanlin", 0.5f, 0.701f, 0.25f, 0.25f, 0.0f},
    {"MP_calcPixelTMmeanexp", 0.5f, 0.701f, 0.25f, 0.5f, 0.0f},
    {"MP_calcPixelTMfattal", 0.5f, 0.65f, 0.25f, 0.5f, 0.0f},
    {"MP_calcPixelTMgradlum", 0.5f, 0.601f, 0.25f, 0.5f, 0.0f},
    {"MP_calcPixelTMconstgradlum", 0.5f, 0.601f, 0.25f, 0.5f, 0.0f},
    {"MP_calcPixelTMlummeangrad", 0.5f, 0.401f, 0.25f, 0.5f, 0.0f},
    {"MP_calcPixelTMsigmoid", 0.5f, 0.701f, 0.25f, 0.4f, 0.0f},
    {"MP_calcPixelTMintense", 1.0f, 0.5f, 0.25f, 0.0f, 0.0f},
};

// A merged-looking picture: a sky-to-shadow luminance sweep over about ten stops, mapped logarithmically
// into 16 bits, coloured patches and a fine texture, so that windows see real differences.
const std::vector<uint16_t>& picture(int index) {
    static std::vector<uint16_t> cache[2];
    std::vector<uint16_t>& img = cache[index];
    if (!img.empty())
        return img;
    const Size s = kSizes[index];
    img.resize(size_t(s.w) * s.h * 3);
    uint32_t seed = 12345;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            const float u = float(x) / float(s.w), v = float(y) / float(s.h);
            const float ev = 10.0f * (1.0f - v) * (0.6f + 0.4f * std::sin(6.0f * u)) - 2.0f;
            seed = seed * 1664525u + 1013904223u;
            const float grain = float((seed >> 16) & 1023) / 1023.0f - 0.5f;
            const float base = std::log2(1.0f + std::exp2(ev)) / 9.0f + 0.03f * grain;
            const int patch = (int(u * 12.0f) + int(v * 8.0f)) % 3;
            uint16_t* px = &img[(size_t(y) * s.w + x) * 3];
            for (int c = 0; c < 3; ++c) {
                const float tint = c == patch ? 1.15f : 0.92f;
                const float val = base * tint;
                px[c] = uint16_t(val <= 0.0f ? 0 : (val >= 1.0f ? 65535 : int(val * 65535.0f)));
            }
        }
    return img;
}

void BM_Tonemapping(benchmark::State& state) {
    const Operator& op = kOperators[state.range(0)];
    const int sizeIndex = int(state.range(1));
    const Size s = kSizes[sizeIndex];
    MP_UI_SetIdealThreadCount(state.range(2) == 0 ? 1 : QThread::idealThreadCount());
    const std::vector<uint16_t>& src = picture(sizeIndex);
    bench::runKernel(state, op.kernel, s.w, s.h, src, [&](MP_Params& params) {
        params.previewscalingfactor = float(s.w) / float(kSizes[1].w);
        params.p[0][0] = op.radius;
        params.p[1][0] = op.strength;
        params.p[2][0] = op.licomp;
        params.p[3][0] = op.detail;
        params.p[4][0] = op.microdetail;
        for (int i = 0; i < 6; ++i) { // "Maskierung" at its default: 1 everywhere
            params.p[5][2 * i] = float(i) / 5.0f;
            params.p[5][2 * i + 1] = 1.0f;
        }
    });
}

// range(0): operator; range(1): 0 = 1 MP preview, 1 = 24 MP; range(2): 0 = one task, 1 = all threads
BENCHMARK(BM_Tonemapping)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 9, 1), {0, 1}, {0, 1}})
    ->ArgNames({"op", "24MP", "allthreads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    lumivo::setBuildForm(lumivo::BuildForm::Later); // the later form has all ten operators
    MP_UI_Init("", QThread::idealThreadCount());
    MP_UI_SetShowExexcuteKernelOutput(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
