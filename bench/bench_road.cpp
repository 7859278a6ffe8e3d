// The photographer's road through the real main window (offscreen, no dialogs) on a 3 x 24 MP JPEG
// bracket the benchmark writes first: opening it until the merged preview is painted, and one operator
// slider change on the preview until the new picture is painted.
#include "MP_state.h"
#include "buildform.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "hdrpreviewlabel.h"
#include "hdrprogresswindow.h"
#include "modelservices.h"
#include "rawdevoptions.h"
#include "jpegfile.h"
#include "testimages.h"
#include "widgetresources.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include "bench_window.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

QStringList g_paths;
HDRMainWindow* g_window = nullptr;

void writeBracket(const QTemporaryDir& dir) {
    const testimg::RadianceMap scene = testimg::texturedScene(kWidth, kHeight, 5, 96);
    const float evs[3] = {-2.0f, 0.0f, 2.0f};
    for (int k = 0; k < 3; ++k) {
        g_paths << dir.filePath(QString("bracket%1.jpg").arg(k));
        testimg::writeJpeg8(g_paths.last(), testimg::renderExposure(scene, evs[k]));
    }
}

/// Paints the preview now, as the screen would show it.
void paintPreview() { g_window->m_pImagePreview->m_pPreviewLabel->repaint(); }

void BM_OpenToFirstPreview(benchmark::State& state) {
    bench::QuietStdout quiet;
    for (auto _ : state) {
        state.PauseTiming();
        g_window->newProject();
        state.ResumeTiming();
        g_window->loadExposureLatitude(g_paths);
        paintPreview();
    }
    if (!g_window->ExposureSeries() || g_window->m_pImagePreview->m_pPreviewLabel->pixmap().isNull())
        state.SkipWithError("nothing was shown");
}

void BM_SliderChangeOnPreview(benchmark::State& state) {
    bench::QuietStdout quiet;
    if (!g_window->ExposureSeries())
        g_window->loadExposureLatitude(g_paths);
    g_window->editExposureLatitude();
    float night = 0.5f;
    g_window->m_OperatorChoice = [&night](QString* kernel, float* parameters) {
        *kernel = "MP_calcPixelFastHDRentropy";
        parameters[3 * 256] = night;
        parameters[4 * 256] = 0.5f;
    };
    const int before = g_window->m_pImagePreview->PixmapCount();
    for (auto _ : state) {
        night = night > 0.5f ? 0.3f : 0.7f; // a slider step, every time a new value
        g_window->operatorUpdated();
        paintPreview();
    }
    if (g_window->m_pImagePreview->PixmapCount() - before != int(state.iterations()))
        state.SkipWithError("a change was not shown");
    state.counters["previewMP"] = double(g_window->ExposureSeries()->GetPreviewWidth()) *
                                  g_window->ExposureSeries()->GetPreviewHeight() / 1e6;
    g_window->m_OperatorChoice = nullptr;
}

BENCHMARK(BM_OpenToFirstPreview)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SliderChangeOnPreview)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    return bench::RunWithMainWindow(argc, argv, &g_window, [&dir] {
        MP_UI_SetPreviewSize(1.0f);
        MP_UI_SetAskForSaveProjectMode(0);
        writeBracket(dir);
    });
}
