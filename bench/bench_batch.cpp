// The batch road through the real main window (offscreen): a folder of brackets of 3 x 24 MP JPEG files
// grouped by the batch window, then processed with the default presets into JPEG files, as the
// photographer starts it. Reports seconds per series and the peak resident memory of the run, for a
// small and a large folder (it must not grow with the number of series), beside the main window's own
// open-merge-save of one such bracket.
#include "MP_state.h"
#include "buildform.h"
#include "exposureseries.h"
#include "hdrbatchwindow.h"
#include "hdrcropwindow.h"
#include "hdrmainwindow.h"
#include "hdrprogresswindow.h"
#include "modelservices.h"
#include "rawdevoptions.h"
#include "jpegfile.h"
#include "testimages.h"
#include "widgetresources.h"

#include <benchmark/benchmark.h>

#include "bench_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

HDRMainWindow* g_window = nullptr;
QTemporaryDir* g_dir = nullptr;

/// The folder with n brackets (written once per size), each of its own scene.
QString brackets(int n) {
    const QString folder = g_dir->filePath(QString("shoot%1").arg(n));
    if (QDir(folder).exists())
        return folder;
    QDir().mkpath(folder);
    const float evs[3] = {-2.0f, 0.0f, 2.0f};
    for (int b = 0; b < n; ++b) {
        const testimg::RadianceMap scene = testimg::texturedScene(kWidth, kHeight, 5 + uint64_t(b), 96);
        for (int k = 0; k < 3; ++k)
            testimg::writeJpeg8(folder + QString("/IMG_%1.jpg").arg(3 * b + k + 1, 4, 10, QChar('0')),
                                testimg::renderExposure(scene, evs[k]));
    }
    return folder;
}

/// Samples the resident memory while it lives; peak() is the highest value seen.
class CPeakSampler {
  public:
    CPeakSampler()
        : m_thread([this] {
              while (!m_stop) {
                  double now = bench::StatusMegaBytes("VmRSS"), seen = m_peak.load();
                  while (now > seen && !m_peak.compare_exchange_weak(seen, now)) {
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          }) {}
    ~CPeakSampler() {
        m_stop = true;
        m_thread.join();
    }
    double peak() const { return m_peak.load(); }

  private:
    std::atomic<bool> m_stop{false};
    std::atomic<double> m_peak{0};
    std::thread m_thread;
};

void BM_BatchRun(benchmark::State& state) {
    const int n = int(state.range(0));
    const QString source = brackets(n);
    const QString target = g_dir->filePath(QString("out%1").arg(n));
    double runSeconds = 0, peak = 0, before = 0;
    int series = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(target).removeRecursively();
        QDir().mkpath(target);
        QStringList answers{source, target};
        HDRFileDialog::SetHook([&answers](SFileDialogRequest&) {
            return answers.isEmpty() ? QStringList() : QStringList{answers.takeFirst()};
        });
        HDRBatchWindow::SetDecisionHook([&](HDRBatchWindow* window) {
            bench::QuietStdout quiet;
            window->show();
            window->m_pMatchModeCombo->setCurrentIndex(window->m_pMatchModeCombo->findData(3));
            QTest::mouseClick(window->m_pSourceButton, Qt::LeftButton);
            bool idle = QTest::qWaitFor([window] { return !window->IsBusy(); }, 3600000);
            QTest::mouseClick(window->m_pTargetButton, Qt::LeftButton);
            series = window->getNumVisibleBatchExposures();
            before = bench::StatusMegaBytes("VmRSS");
            CPeakSampler sampler;
            QElapsedTimer clock;
            clock.start();
            state.ResumeTiming();
            QTest::mouseClick(window->m_pStartButton, Qt::LeftButton);
            idle = QTest::qWaitFor([window] { return !window->IsBusy(); }, 3600000) && idle;
            state.PauseTiming();
            if (!idle)
                state.SkipWithError("the batch window did not finish");
            runSeconds = clock.elapsed() / 1000.0;
            peak = sampler.peak();
            window->close();
            return window->result();
        });
        g_window->batchProcessing();
        state.ResumeTiming();
    }
    HDRBatchWindow::SetDecisionHook(nullptr);
    HDRFileDialog::SetHook(nullptr);
    if (QDir(target).entryList(QDir::Files).size() != n)
        state.SkipWithError("not every series was saved");
    state.counters["series"] = series;
    state.counters["s_per_series"] = series ? runSeconds / series : 0;
    state.counters["peakMB"] = peak;
    state.counters["peakMB_over_start"] = peak - before;
}

void BM_MainWindowOneSeries(benchmark::State& state) {
    const QString source = brackets(2);
    const QStringList paths = {source + "/IMG_0001.jpg", source + "/IMG_0002.jpg", source + "/IMG_0003.jpg"};
    const QString out = g_dir->filePath("main_window.jpg");
    bench::QuietStdout quiet;
    for (auto _ : state) {
        state.PauseTiming();
        g_window->newProject();
        QFile::remove(out);
        state.ResumeTiming();
        g_window->loadExposureLatitude(paths);
        g_window->saveResultImage(out);
    }
    if (!QFile::exists(out))
        state.SkipWithError("nothing was saved");
}

BENCHMARK(BM_MainWindowOneSeries)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_BatchRun)->Arg(3)->Arg(10)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    g_dir = &dir;
    return bench::RunWithMainWindow(
        argc, argv, &g_window,
        [] {
            MP_UI_SetAskForSaveProjectMode(0);
            CCropWindow::SetDecisionHook([](CCropWindow*) { return int(QDialog::Accepted); });
        },
        [] { modelservices::SetPreviewMode(false); }); // full size, as a saved result is
}
