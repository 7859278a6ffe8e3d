// Saving and opening a project of a 3 x 24 MP bracket through the project container, per stage: the save
// (header, series keys, coding and packing of the pictures and weight maps, the safe replacement), and the
// opening (check, unpacking and decoding, previews) followed by the preview merge, the first picture the
// user sees. Counters give the size on disk against the raw size.
#include "MP_state.h"
#include "buildform.h"
#include "exposureseries.h"
#include "modelreport.h"
#include "modelservices.h"
#include "projectfile.h"
#include "MP_preview.h"
#include "testimages.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <cstring>
#include <memory>

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

void ignoreMessages(unsigned, int, const QString&) {}

void setOperator(CExposureSeries& series) {
    float parameters[10][256] = {};
    parameters[0][0] = 0.5f;
    parameters[4][0] = 0.02f;
    series.SetOperator("MP_calcPixelHDRaverage", parameters);
}

// The document's series: three exposures of a textured scene, previews built as loading builds them.
std::unique_ptr<CExposureSeries> bracket() {
    auto series = std::make_unique<CExposureSeries>();
    setOperator(*series);
    const testimg::RadianceMap scene = testimg::texturedScene(kWidth, kHeight, 5, 96);
    int pw = 0, ph = 0;
    for (int k = 0; k < 3; ++k) {
        const testimg::Image16 shot = testimg::renderExposure(scene, float(k) - 1.0f);
        auto* e = new CExposure();
        if (k == 0) {
            float w = 0, h = 0;
            MP_UI_calcPreviewResolution(float(kWidth), float(kHeight), MP_UI_GetPreviewSize(), &w, &h,
                                        nullptr);
            pw = int(w);
            ph = int(h);
        }
        e->CreateProjectBuffers(kWidth, kHeight, pw, ph);
        std::memcpy(e->GetBuffer(), shot.data.data(), shot.data.size() * 2);
        e->SetFilePath(QString("/photos/IMG_%1.jpg").arg(k + 1));
        e->SetAverageLuminance(0.2f + 0.25f * float(k));
        series->AddExposure(e);
    }
    series->RebuildPreviews();
    series->UpdateMaster();
    return series;
}

qint64 treeBytes(const QString& path) {
    qint64 total = 0;
    QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

void BM_ProjectSaveAndOpen(benchmark::State& state) {
    lumivo::setBuildForm(state.range(0) ? lumivo::BuildForm::Later : lumivo::BuildForm::Vantrel);
    MP_UI_SetBufferCompressionMode(1);
    MP_UI_SetCompressionLevel(1);
    modelservices::SetPreviewMode(true);
    QTemporaryDir dir;
    const QString project = dir.filePath("bracket.hdrLumivo");
    double save = 0, load = 0, merge = 0;
    int runs = 0;
    for (auto _ : state) {
        auto document = bracket();
        QElapsedTimer t;
        t.start();
        QString error;
        benchmark::DoNotOptimize(projectfile::Save(project, false, 8, &error));
        save += double(t.nsecsElapsed()) / 1e6;
        document.reset();

        auto opened = std::make_unique<CExposureSeries>();
        t.restart();
        if (projectfile::Check(project) == projectfile::OPEN_OK)
            projectfile::Load(project);
        load += double(t.nsecsElapsed()) / 1e6;
        setOperator(*opened);
        t.restart();
        opened->HasStateChanged(true);
        benchmark::DoNotOptimize(opened->HDR(false));
        merge += double(t.nsecsElapsed()) / 1e6;
        ++runs;
    }
    state.SetLabel(state.range(0) ? "later form" : "Vantrel form");
    state.counters["save_ms"] = save / runs;
    state.counters["open_ms"] = load / runs;
    state.counters["preview_merge_ms"] = merge / runs;
    state.counters["open_to_preview_ms"] = (load + merge) / runs;
    const double raw = 3.0 * kWidth * kHeight * 8;
    state.counters["disk_MB"] = double(treeBytes(projectfile::DataFolderOf(project))) / 1e6;
    state.counters["disk/raw"] = double(treeBytes(projectfile::DataFolderOf(project))) / raw;
}

} // namespace

// form (0 Vantrel, 1 later); the bracket is rebuilt in every iteration outside the timed stages
BENCHMARK(BM_ProjectSaveAndOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    MP_UI_Init("", QThread::idealThreadCount());
    modelservices::SetMessageSink(ignoreMessages);
    lumivo::SetReportSink([](const lumivo::SReport&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
