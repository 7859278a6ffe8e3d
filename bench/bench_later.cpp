// The later program's colour, glow, relief and texture operators at their catalogue defaults on the
// 24 MP picture and its 1 MP preview, with one task and with every thread. Counters report megapixels per
// second; the texture slots hold synthetic 512 × 512 pictures.
#include "MP_buffers.h"
#include "MP_execute.h"
#include "MP_params.h"
#include "MP_state.h"
#include "bench_support.h"
#include "buildform.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct Size {
    int w, h;
};
// The order matters: range(1) of the benchmark indexes this table and the cache in picture(), and
// entry 1 is also the full width that the preview scale is measured against.
const Size kSizes[] = {{1224, 816}, {6000, 4000}};

// One catalogue entry, turned into kernel parameters by BM_Later. A row index of -1 means the
// kernel has no such row and nothing is written for it; the colour and position arrays are then
// ignored.
struct Operator {
    const char* kernel;
    std::vector<float> rows; // element 0 of p[0], p[1], ...
    int maskRow;             // spline row at its default (1 everywhere), or -1
    int colourRow;           // colour row, or -1
    float colour[3];
    int positionRow; // position row, or -1
    float position[2];
};

// The position in this list is the benchmark's "op" argument. The 18 entries match the dense range
// 0 to 17 at the registration, so adding or removing one means changing that range too.
const std::vector<Operator>& operators() {
    static const std::vector<Operator> ops = {
        {"MP_calcPixelRedEyes", {0.5f}, -1, -1, {}, -1, {}},
        {"MP_calcPixelManualRGBpoint", {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f}, -1, -1, {}, -1, {}},
        {"MP_calcPixelChromaticMove", {0.3f, 1.0f, 0.0f, 0.0f}, -1, -1, {}, 4, {0.5f, 0.5f}},
        {"MP_calcPixelAddFrame", {0.9f}, -1, -1, {}, 1, {0.5f, 0.5f}},
        {"MP_calcPixelNeonLight", {0.5f, 0.5f, 0.1f}, -1, 3, {1.0f, 0.2f, 0.2f}, -1, {}},
        {"MP_calcPixelSoftRGBContrast", {0.5f, 0.5f}, 2, -1, {}, -1, {}},
        {"MP_calcPixelSoftRelief", {1.0f, 0.75f, 0.35f, 0.5f}, -1, 5, {0.47f, 0.33f, 0.16f}, 4, {0.4f, 0.4f}},
        {"MP_calcPixelStructureTone", {0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.1f, 0.1f}, 7, -1, {}, -1, {}},
        {"MP_calcPixelStructureDust", {0.0f, 0.4f, 0.25f, 0.9f, 0.5f}, -1, -1, {}, 5, {0.5f, 0.5f}},
        {"MP_calcPixelStructureFilmframe", {0.0f, 0.7f}, -1, -1, {}, -1, {}},
        {"MP_calcPixelStructureProjection", {0.0f, 0.498f, 0.7f, 1.0f}, -1, -1, {}, -1, {}},
        {"MP_calcPixelStructureVignette", {0.0f, 0.75f, 0.0f}, -1, -1, {}, 3, {0.5f, 0.5f}},
        {"MP_calcPixelStructureStone", {0.0f, 0.25f, 0.5f, 0.25f, 0.0f}, -1, -1, {}, 5, {0.5f, 0.5f}},
        {"MP_calcPixelStructureLight", {0.0f, 0.5f, 0.5f, 0.5f}, 5, -1, {}, 4, {0.5f, 0.5f}},
        {"MP_calcPixelStructureDouble", {0.0f, 0.5f, 0.5f, 0.5f}, 5, -1, {}, 4, {0.5f, 0.5f}},
        {"MP_calcPixelWeighedBW", {0.0f}, -1, -1, {}, -1, {}},
        {"MP_calcPixelPolfilter", {0.5f, 0.75f, 0.75f}, -1, -1, {}, -1, {}},
        {"MP_calcPixelBokehBlur", {0.0f, 0.5f, 0.5f, 0.25f, 0.5f, 0.5f}, -1, -1, {}, -1, {}},
    };
    return ops;
}

// Gives the same picture for the same seed, so runs stay comparable. Each channel ramps at its own
// slope, with noise on top.
std::vector<uint16_t> noisyRamp(int w, int h, uint32_t seed) {
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* px = &img[(size_t(y) * w + x) * 3];
            for (int c = 0; c < 3; ++c) {
                // Unsigned arithmetic wraps at 32 bits by definition. The noise is taken from bit
                // 16 upwards because the low bits of such a generator repeat after short periods.
                seed = seed * 1664525u + 1013904223u;
                const float v = 0.15f + 0.6f * float(x + (c + 1) * y) / float(w + 3 * h) +
                                0.1f * float((seed >> 16) & 1023) / 1023.0f;
                // The ramp stays below 0.6 and the noise at or below 0.1, so v stays under about
                // 0.85, or 55,705 of 65,535, and the cast can't overflow.
                px[c] = uint16_t(v * 65535.0f);
            }
        }
    return img;
}

// Built on first use and kept, so the 144 MB of the large picture are generated once and only if a
// selected benchmark needs them.
const std::vector<uint16_t>& picture(int index) {
    static std::vector<uint16_t> cache[2];
    if (cache[index].empty())
        cache[index] = noisyRamp(kSizes[index].w, kSizes[index].h, 777u);
    return cache[index];
}

void fillTextures() {
    const std::vector<uint16_t> tex = noisyRamp(512, 512, 99u);
    // Each slot gets the same picture. The copy is 512 x 512 x 3 samples of two bytes, 1,572,864
    // bytes, which equals 512 x 512 x 6.
    for (int slot : {61, 110, 140, 200, 240, 280, 300, 340}) {
        MP_UI_AllocTextureData(slot, 512, 512, 6, 0);
        std::memcpy(MP_UI_GetTexturePointer(slot), tex.data(), tex.size() * 2);
    }
    // a round aperture of 64 × 64 for the bokeh
    std::vector<uint16_t> aperture(64 * 64 * 3, 0);
    // The centre 31.5 lies between two pixels, which keeps the disc symmetric: row 31 is set from
    // x = 2 to x = 61. Only the middle channel is written; the others stay 0.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if ((x - 31.5f) * (x - 31.5f) + (y - 31.5f) * (y - 31.5f) < 30.0f * 30.0f)
                aperture[(size_t(y) * 64 + x) * 3 + 1] = 60000;
    MP_UI_AllocTextureData(68, 64, 64, 6, 0);
    std::memcpy(MP_UI_GetTexturePointer(68), aperture.data(), aperture.size() * 2);
}

void BM_Later(benchmark::State& state) {
    const Operator& op = operators()[size_t(state.range(0))];
    const int sizeIndex = int(state.range(1));
    const Size s = kSizes[sizeIndex];
    // The thread count is global and outlasts a benchmark, so every run sets it, including the
    // single-task ones.
    MP_UI_SetIdealThreadCount(state.range(2) == 0 ? 1 : QThread::idealThreadCount());
    const std::vector<uint16_t>& src = picture(sizeIndex);
    bench::runKernel(state, op.kernel, s.w, s.h, src, [&](MP_Params& params) {
        // 1224 / 6000 = 0.204 for the preview and 1 for the full picture.
        params.previewscalingfactor = float(s.w) / float(kSizes[1].w);
        for (size_t k = 0; k < op.rows.size(); ++k)
            params.p[k][0] = op.rows[k];
        if (op.maskRow >= 0)
            for (int i = 0; i < 6; ++i) {
                // Six points as x, y pairs in elements 0 to 11: x runs 0, 0.2, ... 1 and y stays
                // 1.
                params.p[op.maskRow][2 * i] = float(i) / 5.0f;
                params.p[op.maskRow][2 * i + 1] = 1.0f;
            }
        // The colour fills elements 2 to 4 of its row, the position below elements 0 and 1.
        if (op.colourRow >= 0)
            std::memcpy(&params.p[op.colourRow][2], op.colour, sizeof(op.colour));
        if (op.positionRow >= 0)
            std::memcpy(&params.p[op.positionRow][0], op.position, sizeof(op.position));
    });
}

// range(0): operator; range(1): 0 = 1 MP preview, 1 = 24 MP; range(2): 0 = one task, 1 = all threads
BENCHMARK(BM_Later)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 17, 1), {0, 1}, {0, 1}})
    ->ArgNames({"op", "24MP", "allthreads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The build form is chosen before the core starts, and the textures are filled after it,
    // before any kernel runs.
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    MP_UI_Init("", QThread::idealThreadCount());
    MP_UI_SetShowExexcuteKernelOutput(0);
    fillTextures();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
