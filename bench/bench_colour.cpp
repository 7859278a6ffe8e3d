// The exposure and colour kernels at their catalogue defaults on a synthetic photograph: the 24 MP full size
// and a 1 MP preview (radii scaled with the preview), with one task and with every thread. The launchers run
// directly, so kernels that the dispatcher would skip at their defaults are timed too. Counters report
// megapixels per second and, for the per-pixel kernels, the bytes moved per second (6 read, 6 written).
#include "MP_colorspaces.h"
#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_params.h"
#include "MP_state.h"
#include "buildform.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
#include <cstdint>
#include <ctime>
#include <vector>

namespace {

struct Size {
    int w, h;
};
const Size kSizes[] = {{1225, 816}, {6000, 4000}}; // a 1 MP preview of the 24 MP picture, and the picture

struct Operator {
    const char* kernel;
    std::vector<float> sliders; // p[0][0], p[1][0], ...
    int spline = -1;            // row of the "Maskierung" or tone curve (flat at 1, or the identity for row 0
                                // of the gradation)
    int colourRow = -1;
    float colour[3] = {0, 0, 0};
    int positionRow = -1;
    float position[4] = {0, 0, 0, 0};
    bool neighbourhood = false;
};

const Operator kOperators[] = {
    {"MP_calcPixelmanualbwpoint", {0.0f, 1.0f}},
    {"MP_calcPixelautomaticbwpoint", {}},
    {"MP_calcPixelpercentbwpoint", {0.0f, 0.5f, 1.0f}},
    {"MP_calcPixelHistogramEqualize", {0.5f}},
    {"MP_calcPixelBasicTools", {0.5f, 0.5f, 0.5f}, 3},
    {"MP_calcPixelGradationLagrange", {}, 0},
    {"MP_calcPixelSoftContrast", {0.5f, 0.3f}, 2, -1, {}, -1, {}, true},
    {"MP_calcPixelLightShadow", {1.0f, 0.0f, 0.5f, 0.5f}},
    {"MP_calcPixelColorLightShadow", {0.5f, 0.5f}},
    {"MP_calcPixelLightTuner", {0.5f, 0.5f}, -1, -1, {}, 2, {0.4f, 0.4f}, true},
    {"MP_calcPixelAddReflector", {}, -1, 1, {0.9f, 0.9f, 0.6f}, 0, {0.25f, 0.25f}, true},
    {"MP_calcPixelLocalContrast", {0.5f, 0.5f}, 2, -1, {}, -1, {}, true},
    {"MP_calcPixelLocalContour", {0.2f, 0.75f}, 2, -1, {}, -1, {}, true},
    {"MP_calcPixelColorContrast", {0.5f, 0.5f}, 2, -1, {}, -1, {}, true},
    {"MP_calcPixelVeilingGlare", {0.75f, 0.6f}, 2, -1, {}, -1, {}, true},
    {"MP_calcPixelLocalWhitebalance", {0.5f, 0.5f}, -1, -1, {}, -1, {}, true},
    {"MP_calcPixelChromaticAberration", {0.4f, 0.5f}, -1, -1, {}, -1, {}, true},
    {"MP_calcPixelGreyscale", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
    {"MP_calcPixelBlackWhite", {0.5f, 0.5f}, 2, -1, {}, -1, {}, true},
    {"MP_calcPixelWhitebalance", {}, -1, 0, {1.0f, 1.0f, 1.0f}},
    {"MP_calcPixelColorTemperature", {0.353851852f}, 1},
    {"MP_calcPixelColorTint", {0.1f}, 1},
    {"MP_calcPixelColorBalance", {0.5f, 0.5f, 0.5f}},
    {"MP_calcPixelGammaColor", {0.5f, 0.5f, 0.5f}},
    {"MP_calcPixelDaytime", {0.65f}, 1},
    {"MP_calcPixelHSL", {0.5f, 0.5f, 0.5f}, 3},
    {"MP_calcPixelHueShift", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
    {"MP_calcPixelHueExpose", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
    {"MP_calcPixelColorIntensity", {0.625f}, 1},
    {"MP_calcPixelColorMix", {0.5f}, -1, 1, {0.9f, 0.7f, 0.3f}},
    {"MP_calcPixelSepia", {}, 0, 1, {0.9f, 0.8f, 0.6f}},
    {"MP_calcPixelNegative", {}},
    {"MP_calcPixelBleachBypass", {0.25f, 0.5f}, 2},
    {"MP_calcPixelColorPalette", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
    {"MP_calcPixelC64", {0.2222f}},
    {"MP_calcPixelCenterLight", {0.6f, 0.4f, 0.5f}, -1, -1, {}, 3, {0.5f, 0.5f}},
    {"MP_calcPixelVignette", {0.45f, 0.1f, 0.5f}, -1, 4, {1.0f, 1.0f, 1.0f}, 3, {0.5f, 0.5f}},
    {"MP_calcPixelTiltColor", {0.5f, 0.5f}, -1, 3, {0.9f, 0.8f, 0.45f}, 2, {0.1f, 0.4f, 0.9f, 0.6f}},
    {"MP_calcPixelAddGrain", {0.5f, 0.1f}, 2, -1, {}, -1, {}, true},
    {"MP_calcPixelYeartime", {0.5f}},
};
constexpr int kOperatorCount = int(sizeof(kOperators) / sizeof(kOperators[0]));

// A photograph-like picture: a smooth sky-to-ground sweep, coloured patches and a fine texture.
const std::vector<uint16_t>& picture(int index) {
    static std::vector<uint16_t> cache[2];
    std::vector<uint16_t>& img = cache[index];
    if (!img.empty())
        return img;
    const Size s = kSizes[index];
    img.resize(size_t(s.w) * s.h * 3);
    uint32_t seed = 4711;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            const float u = float(x) / float(s.w), v = float(y) / float(s.h);
            seed = seed * 1664525u + 1013904223u;
            const float grain = float((seed >> 16) & 1023) / 1023.0f - 0.5f;
            const float base = 0.15f + 0.7f * (1.0f - v) * (0.7f + 0.3f * std::sin(7.0f * u)) + 0.04f * grain;
            const int patch = (int(u * 10.0f) + int(v * 7.0f)) % 3;
            uint16_t* px = &img[(size_t(y) * s.w + x) * 3];
            for (int c = 0; c < 3; ++c) {
                const float val = base * (c == patch ? 1.1f : 0.85f);
                px[c] = uint16_t(val <= 0.0f ? 0 : (val >= 1.0f ? 65535 : int(val * 65535.0f)));
            }
        }
    return img;
}

void fill(const Operator& op, const Size& s, MP_Params& p) {
    MP_initKernelParams(&p);
    p.previewscalingfactor = float(s.w) / float(kSizes[1].w);
    p.lummin = 0.05f;
    p.lummax = 0.95f;
    for (size_t k = 0; k < op.sliders.size(); ++k)
        p.p[k][0] = op.sliders[k];
    if (op.spline >= 0)
        for (int i = 0; i < 6; ++i) {
            p.p[op.spline][2 * i] = float(i) / 5.0f;
            p.p[op.spline][2 * i + 1] = op.spline == 0 && op.colourRow < 0 ? float(i) / 5.0f : 1.0f;
        }
    if (op.colourRow >= 0)
        for (int i = 0; i < 3; ++i)
            p.p[op.colourRow][2 + i] = op.colour[i];
    if (op.positionRow >= 0)
        for (int i = 0; i < 4; ++i)
            p.p[op.positionRow][i] = op.position[i];
    MP_completeKernelParams(op.kernel, s.w, s.h, &p);
}

// `space` 0: sRGB; 1, 2: Adobe RGB, ProPhoto RGB, where a kernel of screen colours runs between the two
// conversions into sRGB's numbers and back.
void runColour(benchmark::State& state, int space) {
    const Operator& op = kOperators[state.range(0)];
    const int sizeIndex = int(state.range(1));
    const Size s = kSizes[sizeIndex];
    MP_UI_SetIdealThreadCount(state.range(2) == 0 ? 1 : 8);
    const std::vector<uint16_t>& src = picture(sizeIndex);
    std::vector<uint16_t> dst(src.size());
    const MP_LauncherFunc launch = MP_FindKernel(op.kernel)->launcher;
    MP_Params* params = new MP_Params();
    int code = 0;
    // The machine may be shared: the process's CPU time over all threads shows the work apart from waiting.
    const std::clock_t cpuStart = std::clock();
    for (auto _ : state) {
        fill(op, s, *params);
        if (space != 0 && !MP_UI_screenNumbers(space, params->p[MP_SCREEN_ROW] + MP_SCREEN_AT)) {
            state.SkipWithError("no such working space");
            break;
        }
        code = launch(s.w, s.h, src.data(), dst.data(), 6, 6, params);
        benchmark::DoNotOptimize(dst.data());
    }
    delete params;
    if (code != 0)
        state.SkipWithError("kernel failed");
    state.SetLabel(op.kernel + 12);
    const double pixels = double(s.w) * s.h;
    state.counters["MP/s"] = benchmark::Counter(pixels / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    if (!op.neighbourhood)
        state.counters["GB/s"] =
            benchmark::Counter(pixels * 12.0 / 1e9, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = MP_UI_GetIdealThreadCount();
    state.counters["procCPUms"] = benchmark::Counter(
        double(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC, benchmark::Counter::kAvgIterations);
}

void BM_Colour(benchmark::State& state) { runColour(state, 0); }

// The same pictures in ProPhoto RGB: what the conversions around a kernel of screen colours cost.
void BM_ColourProPhoto(benchmark::State& state) { runColour(state, 2); }

void screenKernels(benchmark::internal::Benchmark* b) {
    for (int op = 0; op < kOperatorCount; ++op)
        if (MP_kernelScreenNumbers(kOperators[op].kernel) != MP_SPACE_NUMBERS)
            for (int size : {0, 1})
                for (int threads : {0, 1})
                    b->Args({op, size, threads});
}

// range(0): operator; range(1): 0 = 1 MP preview, 1 = 24 MP; range(2): 0 = one task, 1 = eight
BENCHMARK(BM_Colour)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kOperatorCount - 1, 1), {0, 1}, {0, 1}})
    ->ArgNames({"op", "24MP", "allthreads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_ColourProPhoto)
    ->Apply(screenKernels)
    ->ArgNames({"op", "24MP", "allthreads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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
