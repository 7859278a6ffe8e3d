#pragma once
// The frame of the benchmarks that drive the real main window: an offscreen application in a temporary
// home folder, the later form on 8 threads, no RAW development or alignment while loading, the shipped
// presets, and a shown main window of 1600 x 1000; the benchmarks run between.

#include "MP_state.h"
#include "buildform.h"
#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "modelservices.h"
#include "rawdevoptions.h"
#include "resultwriter.h"
#include "widgetresources.h"

#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QApplication>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace bench {

/// Runs the specified benchmarks with the main window in *window; prepare runs before the window is
/// built, ready after. With instead given, it runs in place of the benchmarks and gives the exit status.
inline int RunWithMainWindow(int argc, char** argv, HDRMainWindow** window,
                             const std::function<void()>& prepare, const std::function<void()>& ready = {},
                             const std::function<int()>& instead = {}) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    lumivo::initWidgetResources();
    MP_UI_Init("", 8);
    resultwriter::SetCodecThreads(MP_UI_GetIdealThreadCount()); // as the program's start sets it
    HDRProgressThread::SetAutoContinue(true);
    CRAWDevelopmentOptions options;
    options.disableAllGroupboxStates(); // no RAW development and no alignment while loading
    g_pRAWDevelopment = &options;
    // The RAW development window before a new series is confirmed at once, as the user's click would.
    HDRRAWDevelopmentWindow::SetDecisionHook([](HDRRAWDevelopmentWindow*) { return int(QDialog::Accepted); });
    if (prepare)
        prepare();
    // the shipped presets, as the program finds them in its installation folder
    HDRMainWindow::SetInstallationFolder(QStringLiteral(LUMIVO_BUILD_ROOT));
    std::unique_ptr<HDRMainWindow> owned;
    {
        QuietStdout quiet; // the window logs its construction
        owned = std::make_unique<HDRMainWindow>(-1, QStringList());
        owned->resize(1600, 1000);
        owned->show();
    }
    *window = owned.get();
    modelservices::SetMessageSink([](unsigned, int, const QString&) {});
    if (ready)
        ready();
    int code = 0;
    if (instead) {
        code = instead();
    } else {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    owned.reset();
    *window = nullptr;
    g_pRAWDevelopment = nullptr;
    MP_UI_Release();
    return code;
}

} // namespace bench
