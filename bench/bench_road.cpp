// The photographer's road through the real main window (offscreen, no dialogs) on a 3 x 24 MP JPEG
// bracket the benchmark writes first: opening it until the merged preview is painted, and one operator
// slider change on the preview until the new picture is painted, and one slider move of the expert
// panel on a 1 MP preview until the preset's whole stack is recalculated and painted.
#include "MP_state.h"
#include "buildform.h"
#include "exposureseries.h"
#include "hdrmainwindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinglists.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrpreviewlabel.h"
#include "hdrprogresswindow.h"
#include "modelservices.h"
#include "postprocessing.h"
#include "rawdevoptions.h"
#include "hdrslider.h"
#include "jpegfile.h"
#include "testimages.h"
#include "widgetresources.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include "bench_support.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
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

void BM_PresetSliderOnPreview(benchmark::State& state) {
    bench::QuietStdout quiet;
    // the preview of the 24 MP bracket is 1 MP (the preview size set in main)
    if (!g_window->ExposureSeries())
        g_window->loadExposureLatitude(g_paths);
    // a typical built-in preset: tone mapping, local contrast, grey scale and vignette
    HDRPresetsDockWidget* dock = g_window->m_pPresetsDockWidget;
    for (int i = 0; i < dock->GetPresetCount(); ++i) {
        HDRPresetGroupBox* tile = dock->GetPresetGroupBox(unsigned(i));
        if (QFileInfo(tile->m_pPostProcessing->GetSettingsPath()).fileName() == "pp_v0_monochrome_dramatic.ini")
            dock->labelClicked(tile);
    }
    HDRPostProcessingDockWidget* panel = g_window->m_pPostProcessingDockWidget;
    if (!panel->CurrentPostProcessing() || panel->StackList()->count() != 4) {
        state.SkipWithError("the preset was not chosen");
        return;
    }
    panel->StackList()->setCurrentRow(0);
    HDRSlider* slider = panel->ParameterSet(panel->FindOperatorListItemIdxByRow(0)).sliders[1];
    const int before = g_window->m_pImagePreview->PixmapCount();
    for (auto _ : state) {
        slider->SetValueF(slider->GetValueF() > 0.5f ? 0.3f : 0.7f); // the user leaves the slider here
        emit slider->valueUpdated();
        paintPreview();
    }
    if (g_window->m_pImagePreview->PixmapCount() - before != int(state.iterations()))
        state.SkipWithError("a change was not shown");
    const QSize size = CPostProcessing::GetBufferSize();
    state.counters["previewMP"] = double(size.width()) * size.height() / 1e6;
    state.counters["operators"] = double(panel->CurrentPostProcessing()->m_Operators.size());
}

BENCHMARK(BM_OpenToFirstPreview)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SliderChangeOnPreview)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
// target: under 100 ms on 8 threads
BENCHMARK(BM_PresetSliderOnPreview)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    lumivo::initWidgetResources();
    MP_UI_Init("", 8);
    MP_UI_SetPreviewSize(1.0f);
    MP_UI_SetAskForSaveProjectMode(0);
    HDRProgressThread::SetAutoContinue(true);
    CRAWDevelopmentOptions options;
    options.disableAllGroupboxStates(); // no RAW development and no alignment while loading
    g_pRAWDevelopment = &options;
    QTemporaryDir dir;
    writeBracket(dir);
    // the shipped presets, as the program finds them in its installation folder
    HDRMainWindow::SetInstallationFolder(QStringLiteral(LUMIVO_BUILD_ROOT));
    std::unique_ptr<HDRMainWindow> window;
    {
        bench::QuietStdout quiet; // the window logs its construction
        window = std::make_unique<HDRMainWindow>(-1, QStringList());
        window->resize(1600, 1000);
        window->show();
    }
    g_window = window.get();
    modelservices::SetMessageSink([](unsigned, int, const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    window.reset();
    g_pRAWDevelopment = nullptr;
    MP_UI_Release();
    return 0;
}
