// Start-up: the real executables' own "Startup-Time" (with the OpenCL probe's share), the main window's
// construction in both forms with the texture memory it holds afterwards, the window with a preset whose
// name is ten million characters long, reading the first program's 45 textures (88,642,566 bytes), and
// drawing one of the later program's texture families on 8 threads (the later form draws a slot when it
// is first read, so start-up draws none).
//   lumivo_bench_startup [--benchmark_filter=...]
#include "bench_support.h"

#include "MP_buffers.h"
#include "MP_later.h"
#include "buildform.h"
#include "hdrapplication.h"
#include "hdrmainwindow.h"
#include "hdrpresetsdockwidget.h"
#include "options.h"
#include "startup.h"
#include "texturedraw.h"
#include "userfolder.h"
#include "widgetresources.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

constexpr double kTextureBytes = 88642566.0;

void BM_LoadAllTextures(benchmark::State& state) {
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    std::unique_ptr<HDRMainWindow> window;
    {
        bench::QuietStdout quiet;
        window = std::make_unique<HDRMainWindow>(-1, QStringList());
    }
    for (auto _ : state)
        window->LoadAllTextures();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTextureBytes));
    benchmark::DoNotOptimize(MP_UI_GetTexturePointer(45));
}
BENCHMARK(BM_LoadAllTextures)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole construction, textures included in the first program; each run starts with empty slots as a
// fresh process does, and texture_bytes is what the slots hold when the window stands.
void BM_MainWindow(benchmark::State& state) {
    lumivo::setBuildForm(state.range(0) ? lumivo::BuildForm::Later : lumivo::BuildForm::Vantrel);
    state.SetLabel(state.range(0) ? "later form" : "first program");
    bench::QuietStdout quiet;
    for (auto _ : state) {
        state.PauseTiming();
        MP_UI_FreeTexturesData();
        state.ResumeTiming();
        HDRMainWindow window(-1, QStringList());
        benchmark::DoNotOptimize(&window);
    }
    state.counters["texture_bytes"] = MP_UI_GetTextureMemory();
}
BENCHMARK(BM_MainWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// One family of the later program's textures drawn whole, 8 threads a picture (the texture selector
// showing a family draws all of it; a kernel draws only the slot it reads).
void BM_DrawTextureFamily(benchmark::State& state) {
    const lumivo::textures::SFamily& family = lumivo::textures::laterFamilies()[size_t(state.range(0))];
    state.SetLabel(family.name);
    for (auto _ : state)
        for (int slot = family.first; slot <= family.last; ++slot) {
            int width = 0, height = 0;
            uint16_t* pixels = lumivo::textures::drawSlot(slot, &width, &height, 8);
            benchmark::DoNotOptimize(pixels);
            std::free(pixels);
        }
    const double bytes = double(family.last - family.first + 1) * family.width * family.height * 6;
    state.counters["family_bytes"] = bytes;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_DrawTextureFamily)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->Iterations(2);

// The window with a user preset whose name is ten million characters long (a damaged or hostile file),
// built and its presets panel drawn, as the start and the first look at the panel do; beside it the same
// without that preset. peak_MB is the resident memory the window took at its peak beyond what the process
// held before; memory a case frees stays with the process, so each case is measured alone
// (--benchmark_filter=BM_MainWindowLongPresetName/1).
void BM_MainWindowLongPresetName(benchmark::State& state) {
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    const bool hostile = state.range(0) != 0;
    state.SetLabel(hostile ? "a preset name of 10 M characters" : "no user preset");
    const QString path = lumivo::userFolder() + "pp_vu_000000.ini";
    if (hostile) {
        QDir().mkpath(lumivo::userFolder());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write("[General]\nCategory=user\nTimeStamp=1\nDisplayName=" + QByteArray(10'000'000, 'x') +
                       "\n") < 0) {
            state.SkipWithError("cannot write the preset");
            return;
        }
    }
    bench::QuietStdout quiet;
    const double before = bench::StatusMegaBytes("VmRSS");
    bench::ResetPeakMemory();
    for (auto _ : state) {
        HDRMainWindow window(-1, QStringList());
        window.resize(1400, 900);
        window.show();
        window.updateDockWidgets(HDRMainWindow::DOCK_PRESETS);
        benchmark::DoNotOptimize(window.m_pPresetsDockWidget->grab());
    }
    state.counters["peak_MB"] = bench::StatusMegaBytes("VmHWM") - before;
    QFile::remove(path);
}
BENCHMARK(BM_MainWindowLongPresetName)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

// The executable as a user starts it (offscreen, a fresh home folder): the time it reports itself, from
// its first line to the event loop, without the splash screen's fixed 2.5 s.
void BM_ProgramStart(benchmark::State& state) {
    const bool later = state.range(0) != 0;
    state.SetLabel(later ? "later form" : "first program");
    double startup = 0, probe = 0;
    for (auto _ : state) {
        QTemporaryDir home;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.start(later ? LUMIVO_EXE_LATER : LUMIVO_EXE_VANTREL, {});
        QString output;
        QElapsedTimer clock;
        clock.start();
        const QRegularExpression line(
            "Startup-Time: (\\d+) ms\\s+Calculation method and OpenCL probe: (\\d+) ms");
        QRegularExpressionMatch match;
        while (clock.elapsed() < 30000 && !(match = line.match(output)).hasMatch()) {
            process.waitForReadyRead(100);
            output += QString::fromLocal8Bit(process.readAllStandardOutput());
        }
        process.terminate();
        if (!process.waitForFinished(10000))
            process.kill();
        process.waitForFinished(2000);
        if (!match.hasMatch()) {
            state.SkipWithError("the program reported no start-up time");
            return;
        }
        state.SetIterationTime(match.captured(1).toDouble() / 1000.0);
        startup += match.captured(1).toDouble();
        probe += match.captured(2).toDouble();
    }
    state.counters["startup_ms"] = startup / static_cast<double>(state.iterations());
    state.counters["probe_ms"] = probe / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ProgramStart)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    if (home.isValid())
        qputenv("HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    HDRApplication app(argc, argv, lumivo::instanceKey());
    lumivo::initWidgetResources();
    COptions::getInstance()->init();
    HDRMainWindow::SetInstallationFolder(LUMIVO_BUILD_ROOT);
    MP_UI_Init("", 8);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    COptions::destroy();
    return 0;
}
