// The effect kernels at 1 MP and 24 MP with catalogue defaults, with one task and with every thread,
// through the CPU call path. The glass pane and the moon read small synthetic pictures from their texture
// slots.
// Counters report megapixels per second.
#include "MP_buffers.h"
#include "MP_execute.h"
#include "MP_state.h"
#include "buildform.h"

#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QThread>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct Size {
    int w, h;
};
const Size kSizes[] = {{1155, 866}, {6000, 4000}}; // about 1 MP and 24 MP

struct Effect {
    const char* kernel;
    void (*defaults)(MP_Params& p);
};

void line(float* row, float x1, float y1, float x2, float y2) {
    row[0] = x1, row[1] = y1, row[2] = x2, row[3] = y2;
}

const Effect kEffects[] = {
    {"MP_calcPixelXFlip", [](MP_Params&) {}},
    {"MP_calcPixelYFlip", [](MP_Params&) {}},
    {"MP_calcPixelRotate",
     [](MP_Params& p) {
         p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.0f, p.p[3][0] = p.p[3][1] = 0.5f;
     }},
    {"MP_calcPixelHorizon",
     [](MP_Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.0f, p.p[2][0] = p.p[2][1] = 0.5f; }},
    {"MP_calcPixelPerspective",
     [](MP_Params& p) { p.p[0][0] = p.p[1][0] = 0.5f, p.p[2][0] = 0.0f, p.p[3][0] = p.p[3][1] = 0.5f; }},
    {"MP_calcPixelLensCorrection", [](MP_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = p.p[1][1] = 0.5f; }},
    {"MP_calcPixelTwirl",
     [](MP_Params& p) {
         p.p[0][0] = 0.5f, p.p[1][0] = 0.55f, p.p[2][0] = 0.0f, p.p[3][0] = p.p[3][1] = 0.5f;
     }},
    {"MP_calcPixelMagnet",
     [](MP_Params& p) {
         p.p[0][0] = 0.25f, p.p[1][0] = 0.5f, p.p[2][0] = 0.0f, p.p[3][0] = p.p[3][1] = 0.5f;
     }},
    {"MP_calcPixelAirbag",
     [](MP_Params& p) { p.p[0][0] = 0.25f, p.p[1][0] = 0.0f, p.p[2][0] = p.p[2][1] = 0.5f; }},
    {"MP_calcPixelWaveDistort",
     [](MP_Params& p) {
         p.p[0][0] = p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.3f, p.p[4][0] = 0.0f;
         for (int i = 0; i < 6; ++i) // "Wellenreflektion" at its default 1
             p.p[5][2 * i] = float(i) / 5.0f, p.p[5][2 * i + 1] = 1.0f;
     }},
    {"MP_calcPixelGlasStruct",
     [](MP_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.5f, p.p[2][0] = 0.9f, p.p[2][1] = 0.1f; }},
    {"MP_calcPixelTiltShift",
     [](MP_Params& p) {
         p.p[0][0] = 0.35f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, line(p.p[3], 0.1f, 0.4f, 0.9f, 0.6f);
     }},
    {"MP_calcPixelTiltFog",
     [](MP_Params& p) {
         p.p[0][0] = 0.5f, p.p[1][0] = 0.8f, p.p[2][0] = 0.9f, line(p.p[3], 0.1f, 0.95f, 0.9f, 0.95f);
         p.p[4][2] = p.p[4][3] = p.p[4][4] = 0.9f;
     }},
    {"MP_calcPixelBorder",
     [](MP_Params& p) { p.p[0][0] = 0.4f, p.p[1][0] = 0.05f, p.p[2][2] = p.p[2][3] = p.p[2][4] = 1.0f; }},
    {"MP_calcPixelMandelbrot",
     [](MP_Params& p) {
         p.p[0][0] = 0.0241f, p.p[1][0] = 0.0f, p.p[2][0] = 0.25f, p.p[3][0] = p.p[3][1] = 0.5f;
         p.p[4][2] = 0.5f, p.p[4][3] = p.p[4][4] = 0.7f;
     }},
    {"MP_calcPixelUnderWater", [](MP_Params& p) { p.p[0][0] = 0.3f; }},
    {"MP_calcPixelColorSolarize", [](MP_Params& p) { p.p[0][0] = 0.2f; }},
    {"MP_calcPixelComicPaint",
     [](MP_Params& p) {
         p.p[0][0] = 0.5f, p.p[1][0] = 0.2f, p.p[2][0] = 0.15f, p.p[3][0] = 0.48f;
         p.p[4][2] = p.p[4][3] = p.p[4][4] = 0.01f;
     }},
    {"MP_calcPixelPencilPaint",
     [](MP_Params& p) {
         p.p[0][0] = 0.75f, p.p[1][0] = 0.5f;
         for (int i = 0; i < 6; ++i) // "Maskierung" at its default 1
             p.p[2][2 * i] = float(i) / 5.0f, p.p[2][2 * i + 1] = 1.0f;
     }},
    {"MP_calcPixelPolarLight",
     [](MP_Params& p) {
         p.p[0][0] = 0.5f, p.p[1][0] = 0.25f, p.p[2][0] = 0.7f, p.p[3][0] = 0.3f;
         line(p.p[4], 0.1f, 0.15f, 0.9f, 0.35f);
         p.p[5][2] = 0.55f, p.p[5][3] = 0.98f, p.p[5][4] = 0.69f;
     }},
    {"MP_calcPixelLensFlare",
     [](MP_Params& p) { p.p[0][0] = 0.25f, p.p[1][0] = 0.5f, p.p[2][0] = 0.75f, p.p[2][1] = 0.35f; }},
    {"MP_calcPixelRegenbogen",
     [](MP_Params& p) {
         p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.4f, p.p[3][0] = 0.1f, p.p[4][0] = 0.9f;
         p.p[5][0] = p.p[5][1] = 0.5f;
     }},
    {"MP_calcPixelMoon",
     [](MP_Params& p) {
         p.p[0][0] = 0.2f, p.p[1][0] = 0.5f, p.p[2][0] = 0.8f, p.p[3][0] = 0.25f, p.p[4][0] = 0.2f;
         p.p[5][0] = 0.5f, p.p[5][1] = 0.2f;
     }},
};
constexpr int kEffectCount = int(sizeof(kEffects) / sizeof(kEffects[0]));

const std::vector<uint16_t>& picture(int sizeIndex) {
    static std::vector<uint16_t> pictures[2];
    std::vector<uint16_t>& p = pictures[sizeIndex];
    if (p.empty()) {
        const Size s = kSizes[sizeIndex];
        p.resize(size_t(s.w) * s.h * 3);
        for (size_t i = 0; i < p.size(); ++i)
            p[i] =
                uint16_t(20000 + 20000 * std::sin(double(i % 7919) * 0.01) + double((i * 2654435761u) >> 21));
    }
    return p;
}

void BM_Effect(benchmark::State& state) {
    const Effect& e = kEffects[state.range(0)];
    const int sizeIndex = int(state.range(1));
    const Size s = kSizes[sizeIndex];
    MP_UI_SetIdealThreadCount(state.range(2) == 0 ? 1 : QThread::idealThreadCount());
    const std::vector<uint16_t>& src = picture(sizeIndex);
    bench::runKernel(state, e.kernel, s.w, s.h, src, [&](MP_Params& params) {
        params.previewscalingfactor = float(s.w) / float(kSizes[1].w);
        e.defaults(params);
    });
}

// range(0): effect; range(1): 0 = 1 MP preview, 1 = 24 MP; range(2): 0 = one task, 1 = all threads
BENCHMARK(BM_Effect)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kEffectCount - 1, 1), {0, 1}, {0, 1}})
    ->ArgNames({"effect", "24MP", "allthreads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    MP_UI_Init("", QThread::idealThreadCount());
    MP_UI_SetShowExexcuteKernelOutput(0);
    std::vector<uint16_t> glass(64 * 64 * 3);
    for (size_t i = 0; i < glass.size(); ++i)
        glass[i] = uint16_t(32768 + 16000 * std::sin(double(i) * 0.37));
    MP_UI_AllocTextureData(2, 64, 64, 6, 0);
    std::memcpy(MP_UI_GetTexturePointer(2), glass.data(), glass.size() * 2);
    MP_UI_AllocTextureData(1, 64, 64, 6, 0); // the moon's face
    std::memcpy(MP_UI_GetTexturePointer(1), glass.data(), glass.size() * 2);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
