// The detail and smoothing kernels at their catalogue defaults on a textured picture: the 24 MP full size
// and a 1 MP preview (radii scaled with the preview), with one task and with eight. Counters report
// megapixels per second.
#include "MP_execute.h"
#include "MP_params.h"
#include "MP_state.h"
#include "bench_support.h"
#include "buildform.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct Size {
    int w, h;
};
const Size kSizes[] = {{1155, 866}, {6000, 4000}}; // the preview of the 24 MP picture, and the picture

// A kernel with its catalogue defaults: sliders p[i][0], a flat masking curve at 1 in `curve`, and a
// position, line or colour row.
struct Kernel {
    const char* name;
    std::vector<float> sliders;
    int curve;
    int extraRow;             // -1 none
    std::vector<float> extra; // elements of the extra row from its element `extraAt`
    int extraAt;
};

const std::vector<Kernel>& kernels() {
    static const std::vector<Kernel> list = {
        {"MP_calcPixelDirBlur", {0.8f}, 2, 1, {0.4f, 0.55f, 0.6f, 0.45f}, 0},
        {"MP_calcPixelDirSharpen", {0.5f}, 2, 1, {0.4f, 0.55f, 0.6f, 0.45f}, 0},
        {"MP_calcPixelErode", {0.223f, 0.3f}, 2, -1, {}, 0},
        {"MP_calcPixelDilate", {0.223f, 0.3f}, 2, -1, {}, 0},
        {"MP_calcPixelDoppler", {0.223f, 0.3f}, 2, -1, {}, 0},
        {"MP_calcPixelRemoveArtifacts", {0.3f, 0.3f, 0.5f}, -1, -1, {}, 0},
        {"MP_calcPixelFocus", {0.75f, 0.5f}, -1, 2, {0.5f, 0.5f}, 0},
        {"MP_calcPixelWarp", {0.5f, 0.8f}, 3, 2, {0.5f, 0.5f}, 0},
        {"MP_calcPixelRadialBlur", {0.3f, 0.55f}, -1, -1, {}, 0},
        {"MP_calcPixelDeNoiseVariance", {0.2f, 0.25f}, 2, -1, {}, 0},
        {"MP_calcPixelImageSmooth", {0.5f, 0.25f}, 2, -1, {}, 0},
        {"MP_calcPixelChannelSmooth", {0.5f, 0.5f, 0.5f, 0.5f}, -1, -1, {}, 0},
        {"MP_calcPixelDeNoiseIterative", {0.2f, 0.334f, 0.25f}, 3, -1, {}, 0},
        {"MP_calcPixelColorSmooth", {0.5f, 0.5f}, -1, 2, {1.0f, 1.0f, 1.0f}, 2},
        {"MP_calcPixelSkySmooth", {0.25f, 0.5f}, -1, 2, {0.39f, 0.5f, 0.74f}, 2},
        {"MP_calcPixelImageBloom", {0.5f, 0.5f, 0.387097f}, 3, -1, {}, 0},
        {"MP_calcPixelDeNoiseHD", {0.3f, 0.223f}, 2, -1, {}, 0},
        {"MP_calcPixelDeNoiseLumHD", {0.3f, 0.223f}, 2, -1, {}, 0},
        {"MP_calcPixelHDSharpen", {0.5f, 0.223f}, 2, -1, {}, 0},
        {"MP_calcPixelHDLumSharpen", {0.5f, 0.223f}, 2, -1, {}, 0},
        // the first built-in preset's detail passes after its tone mapping, with its values
        {"MP_calcPixelSubSharpen", {0.4f, 0.294f}, -1, -1, {}, 0},
        {"MP_calcPixelSubDeNoiseAverage", {0.4f, 0.294f}, -1, -1, {}, 0},
        {"MP_calcPixelSharpen", {0.35f}, 1, -1, {}, 0},
    };
    return list;
}

// A photograph-like picture: smooth gradients, coloured patches, edges and a fine noisy texture.
const std::vector<uint16_t>& picture(int index) {
    static std::vector<uint16_t> cache[2];
    std::vector<uint16_t>& img = cache[index];
    if (!img.empty())
        return img;
    const Size s = kSizes[index];
    img.resize(size_t(s.w) * s.h * 3);
    uint32_t seed = 777;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            const float u = float(x) / float(s.w), v = float(y) / float(s.h);
            seed = seed * 1664525u + 1013904223u;
            const float grain = float((seed >> 16) & 1023) / 1023.0f - 0.5f;
            const float base = 0.2f + 0.5f * v + 0.15f * std::sin(9.0f * u) + 0.03f * grain;
            const int patch = (int(u * 10.0f) + int(v * 7.0f)) % 3;
            uint16_t* px = &img[(size_t(y) * s.w + x) * 3];
            for (int c = 0; c < 3; ++c) {
                const float val = base * (c == patch ? 1.2f : 0.9f);
                px[c] = uint16_t(val <= 0.0f ? 0 : (val >= 1.0f ? 65535 : int(val * 65535.0f)));
            }
        }
    return img;
}

void BM_Detail(benchmark::State& state) {
    const Kernel& k = kernels()[size_t(state.range(0))];
    const int sizeIndex = int(state.range(1));
    const Size s = kSizes[sizeIndex];
    MP_UI_SetIdealThreadCount(state.range(2) == 0 ? 1 : 8);
    const std::vector<uint16_t>& src = picture(sizeIndex);
    bench::runKernel(state, k.name, s.w, s.h, src, [&](MP_Params& params) {
        params.previewscalingfactor = float(s.w) / float(kSizes[1].w);
        for (size_t i = 0; i < k.sliders.size(); ++i)
            params.p[i][0] = k.sliders[i];
        if (k.curve >= 0)
            for (int i = 0; i < 6; ++i) { // "Maskierung" at its default: 1 everywhere
                params.p[k.curve][2 * i] = float(i) / 5.0f;
                params.p[k.curve][2 * i + 1] = 1.0f;
            }
        if (k.extraRow >= 0)
            for (size_t i = 0; i < k.extra.size(); ++i)
                params.p[k.extraRow][size_t(k.extraAt) + i] = k.extra[i];
    });
}

// range(0): kernel; range(1): 0 = 1 MP preview, 1 = 24 MP; range(2): 0 = one task, 1 = eight
BENCHMARK(BM_Detail)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 22, 1), {0, 1}, {0, 1}})
    ->ArgNames({"kernel", "24MP", "eight"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    MP_UI_Init("", 8);
    MP_UI_SetShowExexcuteKernelOutput(0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
