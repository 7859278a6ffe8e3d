// The CPU launchers against the OpenCL path on the machine's OpenCL device (PoCL on machines without a
// GPU): the merge's weight kernels and TMmeanlog at 1 MP and 24 MP. Counters report megapixels per second.
#include "MP_execute.h"
#include "MP_state.h"
#include "buildform.h"
#include "openclmanager.h"

#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// BM_Kernel picks an entry by index and drops its first 12 characters for the label, so a new name
// must also start with "MP_calcPixel".
const char* const kKernels[] = {
    "MP_calcPixelHDRaverage",    "MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRdistance",
    "MP_calcPixelFastHDRrgrbgb", "MP_calcPixelHDRlumentropy",  "MP_calcPixelHDRlumrgb",
    "MP_calcPixelHDRlinear",     "MP_calcPixelHDRloglinear",   "MP_calcPixelHDRquadriclinear",
    "MP_calcPixelHDRsatlig",     "MP_calcPixelFastHDRabsdist", "MP_calcPixelTMmeanlog"};
constexpr int kKernelCount = int(sizeof(kKernels) / sizeof(kKernels[0]));
struct Size {
    int w, h;
};
const Size kSizes[] = {{1155, 866}, {6000, 4000}};
// Written once in main before the benchmarks run; BM_Kernel reads it to skip the OpenCL variants
// when set-up failed.
bool g_openCL = false;

MP_Params catalogueParams(const std::string& name) {
    MP_Params p;
    MP_initKernelParams(&p);
    p.p[0][0] = name == "MP_calcPixelTMmeanlog" ? 0.1f : 0.2f; // radius
    p.p[1][0] = 0.5f;
    // Works out to 0.625.
    p.p[2][0] = 0.75f * 0.5f + 0.25f; // the merge's exposure weight
    p.p[3][0] = 0.5f;
    p.p[5][0] = 0.5f;
    // Writes six pairs of equal values into slots 0 to 11: i = 3 puts 0.6 into slots 6 and 7, and
    // the last pair is 1.0.
    for (int i = 0; i < 6; ++i)
        p.p[5][2 * i] = p.p[5][2 * i + 1] = 0.2f * float(i); // identity gradation of the tone mapping
    return p;
}

void BM_Kernel(benchmark::State& state) {
    const std::string name = kKernels[state.range(0)];
    const Size s = kSizes[state.range(1)];
    const bool openCL = state.range(2) != 0;
    // The CPU variants still run without a device. The return is needed because SkipWithError does
    // not leave the function.
    if (openCL && !g_openCL) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    // Both variants make the same executeKernel call below; this mode is what tells them apart.
    MP_UI_SetCalcForceMode(openCL ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
    std::vector<unsigned short> src(size_t(s.w) * s.h * 3), dst(src.size());
    // Repeatable scattered values, so both variants get equal input: i = 1 gives 40503.
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<unsigned short>((i * 2654435761u) >> 16);
    // Bytes per output pixel: three 16-bit channels for the tone mapping, one 16-bit weight
    // otherwise. dst is sized for the larger case.
    const unsigned dstBpp = name == "MP_calcPixelTMmeanlog" ? 6 : 2;
    bench::QuietStdout quiet;
    for (auto _ : state) {
        // Rebuilt on each pass, so nothing written through the pointer can carry over to the next.
        MP_Params p = catalogueParams(name);
        OpenCLManager::getInstance()->executeKernel(name.c_str(), unsigned(s.w), unsigned(s.h), src.data(),
                                                    dst.data(), 6, dstBpp, &p, -1, 0, 1, true, true);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetLabel(name.substr(12) + (openCL ? " OpenCL" : " CPU"));
    state.counters["MP/s"] =
        benchmark::Counter(double(s.w) * s.h / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// 12 kernels, two sizes and two paths give 48 runs. Wall time counts because the calling thread's
// CPU time would miss work done on other threads or the device.
BENCHMARK(BM_Kernel)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kKernelCount - 1, 1), {0, 1}, {0, 1}})
    ->ArgNames({"kernel", "24MP", "opencl"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    // The final 0 keeps a value already set in the environment.
    setenv("LUMIVO_OPENCL_ALLOW_CPU_DEVICE", "1", 0);
    QCoreApplication app(argc, argv);
    MP_UI_Init("", QThread::idealThreadCount());
    MP_UI_SetShowExexcuteKernelOutput(0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    {
        bench::QuietStdout quiet;
        OpenCLManager* m = OpenCLManager::getInstance();
        // Zero means success for the two calls compared with it, and a failed step short-circuits
        // the later ones, so init runs only after both of these succeed.
        g_openCL = m->LoadOpenCL_DLL() && m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) == 0;
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0);
        g_openCL = g_openCL && m->init(MP_CALCMODE_OPENCL_GPU) == 0;
        m->calcPixelPerKernelPack();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    OpenCLManager::destroy();
    MP_UI_Release();
    return 0;
}
