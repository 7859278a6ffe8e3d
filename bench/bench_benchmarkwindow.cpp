// The benchmark window's own score: ten ticks in each of its five categories on a clock the benchmark
// advances, then the total in Marks, on 1 and 8 threads of the CPU routines and on the OpenCL device
// (PoCL on machines without a graphics card; LUMIVO_OPENCL_ALLOW_CPU_DEVICE=1).
#include "MP_state.h"
#include "buildform.h"
#include "hdrbenchmarkwindow.h"
#include "openclmanager.h"
#include "widgetresources.h"

#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QApplication>
#include <QRegularExpression>

#include <cstdlib>
#include <memory>

namespace {

bool g_openCL = false;
HDRBenchmarkWindow* g_window = nullptr;
double g_clock = 0.0;

void BM_BenchmarkWindow(benchmark::State& state) {
    const int threads = int(state.range(0));
    const bool openCL = state.range(1) != 0;
    if (openCL && !g_openCL) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    MP_UI_SetIdealThreadCount(threads);
    MP_UI_SetCalcForceMode(openCL ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
    double marks = 0.0;
    for (auto _ : state) {
        bench::QuietStdout quiet;
        g_clock = 0.0;
        g_window->show();
        for (int category = 0; category < 5; ++category)
            for (int tick = 0; tick < 10; ++tick) {
                g_clock = 10000.0 * category + 1000.0 + 100.0 * tick;
                g_window->calcView();
            }
        g_clock = 55000.0;
        g_window->calcView();
        g_window->done(0);
        const QRegularExpressionMatch total =
            QRegularExpression(R"(([0-9]+)\s+[^<]*-Marks)").match(g_window->m_strHtml);
        marks = total.captured(1).toDouble();
    }
    state.SetLabel(openCL ? "OpenCL" : "CPU");
    state.counters["Marks"] = marks;
    state.counters["threads"] = threads;
}

BENCHMARK(BM_BenchmarkWindow)
    ->Args({1, 0})
    ->Args({8, 0})
    ->Args({8, 1})
    ->ArgNames({"threads", "opencl"})
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    setenv("LUMIVO_OPENCL_ALLOW_CPU_DEVICE", "1", 0);
    QApplication app(argc, argv);
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    lumivo::initWidgetResources();
    MP_UI_Init("", 8);
    {
        bench::QuietStdout quiet;
        OpenCLManager* m = OpenCLManager::getInstance();
        g_openCL = m->LoadOpenCL_DLL() && m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) == 0;
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0);
        g_openCL = g_openCL && m->init(MP_CALCMODE_OPENCL_GPU) == 0;
        m->calcPixelPerKernelPack();
    }
    HDRBenchmarkWindow::SetClock([] { return g_clock; });
    auto window = std::make_unique<HDRBenchmarkWindow>();
    g_window = window.get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    OpenCLManager::destroy();
    MP_UI_Release();
    return 0;
}
