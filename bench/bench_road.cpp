// The photographer's road through the real main window (offscreen, no dialogs) on a 3 x 24 MP JPEG
// bracket the benchmark writes first: opening it until the merged preview is painted, one operator
// slider change on the preview until the new picture is painted, and the two roads to a finished file at
// full size through the save slot: open -> EXR from the HDR stage, open -> JPEG with the first built-in
// preset. The save roads answer the preview question with "Ja" and accept the crop window unchanged,
// and report each stage's seconds (counters s_<stage>) and the road's peak resident memory (peakMB); for
// the full-size merge and the whole road also the system seconds (y_) and minor page faults (f_).
// With LUMIVO_ROAD_KEEP=<folder> they leave the written files there, for comparing pixels between
// builds. Last, one slider move of the expert panel on a 1 MP preview until the preset's whole stack is
// recalculated and painted. With LUMIVO_ROAD_SPACE=1 (Adobe RGB) or 2 (ProPhoto RGB) the bracket is
// prepared into that space, and every picture is converted for the screen.
#include "MP_buffers.h"
#include "MP_scratchpool.h"
#include "MP_state.h"
#include "buildform.h"
#include "exposureseries.h"
#include "hdrcropwindow.h"
#include "hdrdialogs.h"
#include "hdrmainwindow.h"
#include "hdrpostprocessingdockwidget.h"
#include "hdrpostprocessinglists.h"
#include "hdrpresetgroupbox.h"
#include "hdrpresetsdockwidget.h"
#include "hdrpreviewlabel.h"
#include "hdrprogresswindow.h"
#include "hdrrawdevelopmentwindow.h"
#include "modelservices.h"
#include "postprocessing.h"
#include "rawdevoptions.h"
#include "resultwriter.h"
#include "hdrslider.h"
#include "jpegfile.h"
#include "testimages.h"
#include "widgetresources.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include "bench_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>

#include <sys/resource.h>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 6000, kHeight = 4000;

QStringList g_paths;
HDRMainWindow* g_window = nullptr;

void writeBracket(const QString& folder) {
    const QDir dir(folder);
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
    state.counters["space"] = g_window->ExposureSeries()->GetColourSpace();
    g_window->m_OperatorChoice = nullptr;
}

/// With LUMIVO_ROAD_KERNELS set, where a slider move's or the JPEG road's time goes: every kernel call of
/// the chains is timed, and after the benchmark each kernel's calls per move (or road), its median wall and
/// CPU milliseconds per move and the calculation mode it ran in are printed. A debugging aid: without the
/// variable nothing is timed.
class CKernelTimes : public IKernelRunner {
  public:
    int Run(const char* kernel, unsigned int width, unsigned int height, unsigned short* buffer,
            MP_Params* params, int category, float progressStart, float progressRange, bool upload,
            bool download) override {
        QElapsedTimer clock;
        clock.start();
        const double cpu = bench::CpuSeconds();
        const int result = CPostProcessing::DefaultKernelRunner()->Run(
            kernel, width, height, buffer, params, category, progressStart, progressRange, upload, download);
        SKernel& k = m_kernels[std::string(kernel + 12) + " " + std::to_string(width) + "x" +
                               std::to_string(height)];
        k.ms += double(clock.nsecsElapsed()) * 1e-6;
        k.cpuMs += (bench::CpuSeconds() - cpu) * 1e3;
        k.calls += 1;
        k.mode = MP_UI_GetCalcMode();
        return result;
    }
    bool CalculatesPictures() const override { return true; }
    bool PictureOnHost(bool download) const override {
        return CPostProcessing::DefaultKernelRunner()->PictureOnHost(download);
    }
    /// A timer in the chains' place when LUMIVO_ROAD_KERNELS is set (and wanted), else none.
    static std::unique_ptr<CKernelTimes> StartIfAsked(bool wanted = true) {
        if (!wanted || !qEnvironmentVariableIsSet("LUMIVO_ROAD_KERNELS"))
            return nullptr;
        auto times = std::make_unique<CKernelTimes>();
        CPostProcessing::SetKernelRunner(times.get());
        return times;
    }
    /// Gives the chains their own runner back and prints the figures.
    void Finish() {
        CPostProcessing::SetKernelRunner(nullptr);
        Print();
    }
    /// Ends one slider move: the sums of this move join the figures.
    void EndMove() {
        for (auto& [name, k] : m_kernels) {
            k.perMove.push_back(k.ms);
            k.cpuPerMove.push_back(k.cpuMs);
            k.callsPerMove = k.calls;
            k.ms = 0;
            k.cpuMs = 0;
            k.calls = 0;
        }
    }
    void Print() const {
        const auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v.empty() ? 0.0 : v[v.size() / 2];
        };
        for (const auto& [name, k] : m_kernels)
            std::fprintf(stderr, "%-40s %2d calls, %8.2f ms per move, %8.2f CPU ms (mode %d)\n", name.c_str(),
                         k.callsPerMove, median(k.perMove), median(k.cpuPerMove), k.mode);
    }

  private:
    struct SKernel {
        double ms = 0, cpuMs = 0; // wall and process CPU milliseconds: the kernels run one at a time
        int calls = 0, callsPerMove = 0, mode = 0;
        std::vector<double> perMove, cpuPerMove;
    };
    std::map<std::string, SKernel> m_kernels;
};

// --- the save roads ---

std::atomic<const char*> g_stage{""}; // where the road is, for the memory breakdown's sampler

/// With LUMIVO_ROAD_MEMORY set, what is alive at a road's peak: a sampler thread watches the resident size
/// and keeps the process's mappings each time it grows past its last peak; after the road the large
/// mappings of the peak are printed with their resident megabytes, their bytes per full-size pixel and,
/// where a block is still alive at the end, its owner. A debugging aid: without the variable nothing runs.
class CPeakBreakdown {
  public:
    void Start() {
        m_stop = false;
        m_peakKB = 0;
        m_snapshot.clear();
        m_thread = std::thread([this] { Watch(); });
    }
    /// Stops sampling and prints the peak's large mappings, naming the blocks in owners.
    void Print(const char* road, const std::map<const void*, std::string>& owners) {
        m_stop = true;
        m_thread.join();
        std::fprintf(stderr, "--- %s: peak %.0f MB resident at %s\n", road, m_peakKB / 1024.0,
                     m_stage.c_str());
        std::istringstream lines(m_snapshot);
        std::string line, range;
        double rest = 0;
        while (std::getline(lines, line)) {
            if (line.find('-') != std::string::npos && line.find(':') > line.find('-') &&
                std::isxdigit(static_cast<unsigned char>(line[0])))
                range = line.substr(0, line.find(' '));
            if (line.rfind("Rss:", 0) != 0)
                continue;
            const double mb = std::stod(line.substr(4)) / 1024.0;
            const unsigned long long begin = std::stoull(range.substr(0, range.find('-')), nullptr, 16);
            const unsigned long long end = std::stoull(range.substr(range.find('-') + 1), nullptr, 16);
            if (mb < 4.0) {
                rest += mb;
                continue;
            }
            std::string owner;
            // a block's first page, with the allocator's header, may sit in the mapping before: a
            // block is named where its second page lies
            for (const auto& [block, name] : owners)
                if (reinterpret_cast<unsigned long long>(block) + 4096 >= begin &&
                    reinterpret_cast<unsigned long long>(block) + 4096 < end)
                    owner += (owner.empty() ? "" : ", ") + name;
            std::fprintf(stderr, "%8.1f MB resident of %8.1f MB (%.2f B/px)  %s\n", mb,
                         double(end - begin) / 1048576.0, double(end - begin) / (double(kWidth) * kHeight),
                         owner.c_str());
        }
        std::fprintf(stderr, "%8.1f MB in smaller mappings; %.1f MB free in the scratch pool\n", rest,
                     double(m_poolFreeBytes) / 1048576.0);
    }

  private:
    void Watch() {
        while (!m_stop) {
            long pages = 0, resident = 0;
            if (FILE* f = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
                    resident = 0;
                std::fclose(f);
            }
            const double kb = double(resident) * 4.0;
            if (kb > m_peakKB + 4096.0) {
                m_peakKB = kb;
                std::ifstream smaps("/proc/self/smaps");
                std::stringstream all;
                all << smaps.rdbuf();
                m_snapshot = all.str();
                m_stage = g_stage.load();
                m_poolFreeBytes = MP_ScratchPoolFreeBytes();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    double m_peakKB = 0;
    std::string m_snapshot, m_stage;
    size_t m_poolFreeBytes = 0;
};

/// The process's system seconds and minor page faults: fresh memory's first touch, which the allocator's
/// policy and the virtual machine's handling of freed memory make cheap or dear.
double sysSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) * 1e-6;
}
double minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_minflt);
}
/// A point of the road on both clocks, with the system seconds and page faults so far.
struct SMark {
    double wall = -1, cpu = -1, sys = 0, flt = 0;
    bool set() const { return wall >= 0; }
};

/// Marks of one road: the hooks of the question and the crop window, the writer's success, and the first
/// report of a progress category after the question (post-processing 5).
struct SRoadClock {
    QElapsedTimer clock;
    double cpuStart = 0, sysStart = 0, fltStart = 0;
    SMark question, cropWindow, written;
    std::map<unsigned, SMark> firstReport;
    bool armed = false;
    void start() {
        clock.start();
        cpuStart = bench::CpuSeconds();
        sysStart = sysSeconds();
        fltStart = minorFaults();
    }
    SMark now() const {
        return {double(clock.nsecsElapsed()) * 1e-9, bench::CpuSeconds() - cpuStart, sysSeconds() - sysStart,
                minorFaults() - fltStart};
    }
    void report(unsigned category) {
        if (armed && !firstReport.count(category)) {
            firstReport[category] = now();
            if (category == PROGRESS_TONEMAPPING)
                g_stage = "fullChain";
        }
    }
    SMark at(unsigned category, SMark otherwise) const {
        const auto it = firstReport.find(category);
        return it == firstReport.end() ? otherwise : it->second;
    }
};
SRoadClock g_clock;

void roadModelSink(unsigned category, int, const QString&) { g_clock.report(category); }
void roadProgressTap(const SMessage& message) { g_clock.report(message.category); }
void roadWriterSink(unsigned category, const QString& text, int, float) {
    g_clock.report(category);
    if (text == QCoreApplication::translate("HDRMainWindow", "Speichern erfolgreich")) {
        g_clock.written = g_clock.now();
        g_stage = "backToPreview";
    }
}

/// The large blocks the document holds at the end of a road, by name, for the memory breakdown.
std::map<const void*, std::string> memoryOwners() {
    std::map<const void*, std::string> owners;
    if (CExposureSeries* series = g_window->ExposureSeries()) {
        owners[series->GetBuffer()] = "merge result";
        owners[series->GetPreviewBuffer()] = "preview merge result";
        owners[series->m_pDummyBuffer] = "reserve block";
        for (size_t k = 0; k < series->m_vExposures.size(); ++k) {
            const CExposure* e = series->m_vExposures[k];
            const std::string n = "exposure " + std::to_string(k);
            owners[e->GetBuffer()] = n + " pixels";
            owners[e->GetWeightmap()] = n + " weight map";
            owners[e->GetManualWeightmapForMerge()] = n + " manual weight map";
            owners[e->GetPreviewBuffer()] = n + " preview pixels";
        }
    }
    owners[MP_buffer] = "kernels' shared scratch";
    owners[CPostProcessing::GetBuffer()] = "chain buffer";
    owners[CPostProcessing::GetPreviewBuffer()] = "chain preview buffer";
    owners.erase(nullptr);
    return owners;
}

std::map<const void*, std::string> g_ownersBeforeWrite; // the blocks when the crop window is answered

/// One road, from a new project to the file: open, the stage (and preset) the road saves from, then the
/// save slot with the full-size calculation its "Ja" starts. Each stage goes into stages twice: wall
/// seconds as s_<stage>, user + system seconds as c_<stage>. Returns false when no file was written.
bool runSaveRoad(bool toneMapped, const QString& path, std::map<std::string, double>& stages) {
    g_window->newProject();
    QFile::remove(path);
    bench::ResetPeakMemory();
    g_clock = SRoadClock();
    CPeakBreakdown breakdown;
    const bool inspect = qEnvironmentVariableIsSet("LUMIVO_ROAD_MEMORY");
    g_stage = "open";
    if (inspect)
        breakdown.Start();
    g_clock.start();
    g_window->loadExposureLatitude(g_paths);
    paintPreview();
    const SMark opened = g_clock.now();
    g_stage = "stage";
    if (toneMapped)
        g_window->postProcessingAct->trigger(); // the first built-in preset is applied and shown
    else
        g_window->editExposureLatitudeAct->trigger();
    paintPreview();
    const SMark staged = g_clock.now();
    g_clock.armed = true;
    g_stage = "fullMerge";
    g_window->saveResultImage(path);
    const SMark done = g_clock.now();
    g_clock.armed = false;
    if (inspect)
        breakdown.Print(toneMapped ? "JPEG road" : "EXR road", g_ownersBeforeWrite);

    const SMark crop = g_clock.cropWindow;
    const SMark chain = g_clock.at(PROGRESS_TONEMAPPING, crop);
    const auto stage = [&stages](const char* name, SMark from, SMark to) {
        stages[std::string("s_") + name] = to.wall - from.wall;
        stages[std::string("c_") + name] = to.cpu - from.cpu;
        if (std::string(name) == "fullMerge" || std::string(name) == "total") {
            stages[std::string("y_") + name] = to.sys - from.sys;
            stages[std::string("f_") + name] = to.flt - from.flt;
        }
    };
    stage("open", SMark{0, 0}, opened);
    stage(toneMapped ? "preset" : "stage", opened, staged);
    // the full-size merge, then (JPEG road) the chain; each with the full-size picture for the screen
    stage("fullMerge", g_clock.question, toneMapped ? chain : crop);
    if (toneMapped)
        stage("fullChain", chain, crop);
    stage("write", crop, g_clock.written);
    stage("backToPreview", g_clock.written, done);
    stage("total", SMark{0, 0}, done);
    stages["peakMB"] = bench::StatusMegaBytes("VmHWM");
    return g_clock.question.set() && crop.set() && g_clock.written.set() && QFile::exists(path);
}

/// The road's answers and taps, for as long as it lives: "Ja" to the preview question, the crop window
/// accepted unchanged, and every report marked on the road's clock.
class CRoadHooks {
  public:
    CRoadHooks()
        : m_model(modelservices::SetMessageSink(&roadModelSink)),
          m_tap(HDRProgressThread::SetMessageTap(&roadProgressTap)), m_writer(resultwriter::SetSink(&roadWriterSink)) {
        HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) {
            g_clock.question = g_clock.now();
            return box->YesButton(); // "Preview-Modus! Neu berechnen?": yes, at full size
        });
        CCropWindow::SetDecisionHook([](CCropWindow*) {
            g_clock.cropWindow = g_clock.now();
            g_stage = "write";
            g_ownersBeforeWrite = memoryOwners();
            return int(QDialog::Accepted); // no crop, no caption
        });
    }
    ~CRoadHooks() {
        resultwriter::SetSink(m_writer);
        HDRProgressThread::SetMessageTap(m_tap);
        modelservices::SetMessageSink(m_model);
        CCropWindow::SetDecisionHook(nullptr);
        HDRMessageBox::SetDecisionHook(nullptr);
    }
    CRoadHooks(const CRoadHooks&) = delete;
    CRoadHooks& operator=(const CRoadHooks&) = delete;

  private:
    ModelMessageSink m_model;
    HDRProgressThread::MessageTap m_tap;
    resultwriter::Sink m_writer;
};

void saveRoad(benchmark::State& state, bool toneMapped, const char* name) {
    bench::QuietStdout quiet;
    QTemporaryDir out;
    const QString keep = qEnvironmentVariable("LUMIVO_ROAD_KEEP");
    const QString path = QDir(keep.isEmpty() ? out.path() : keep).filePath(name);
    std::map<std::string, std::vector<double>> figures;
    const std::unique_ptr<CKernelTimes> times = CKernelTimes::StartIfAsked(toneMapped);
    bool ok = true;
    {
        const CRoadHooks hooks;
        for (auto _ : state) {
            std::map<std::string, double> stages;
            ok = runSaveRoad(toneMapped, path, stages) && ok;
            if (times)
                times->EndMove();
            state.SetIterationTime(stages["s_total"]);
            for (const auto& [key, value] : stages)
                figures[key].push_back(value);
        }
    }
    if (times)
        times->Finish();
    if (!ok)
        state.SkipWithError("the road wrote no file");
    for (auto& [key, values] : figures) { // medians: one slow run under load moves no figure
        std::sort(values.begin(), values.end());
        state.counters[key] = values[values.size() / 2];
    }
    state.counters["fileMB"] = double(QFile(path).size()) / 1e6;
}

/// One road, once, as a process of its own (tools/peers.sh times it whole): the stages on standard
/// error, and the exit status 0 only when the file was written.
int oneRoad(bool toneMapped, const QString& path) {
    std::map<std::string, double> stages;
    bool ok = false;
    const std::unique_ptr<CKernelTimes> times = CKernelTimes::StartIfAsked(toneMapped);
    {
        bench::QuietStdout quiet;
        const CRoadHooks hooks;
        ok = runSaveRoad(toneMapped, path, stages);
    }
    if (times) {
        times->EndMove();
        times->Finish();
    }
    for (const auto& [key, value] : stages)
        if (key.rfind("s_", 0) == 0 || key.rfind("c_", 0) == 0 || key == "peakMB")
            std::fprintf(stderr, "%s=%.3f ", key.c_str(), value);
    std::fprintf(stderr, "\n");
    return ok ? 0 : 1;
}

void BM_OpenToExrFromHdrStage(benchmark::State& state) { saveRoad(state, false, "road.exr"); }
void BM_OpenToJpegWithFirstPreset(benchmark::State& state) { saveRoad(state, true, "road.jpg"); }

BENCHMARK(BM_OpenToFirstPreview)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SliderChangeOnPreview)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenToExrFromHdrStage)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenToJpegWithFirstPreset)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
void BM_PresetSliderOnPreview(benchmark::State& state) {
    bench::QuietStdout quiet;
    const std::unique_ptr<CKernelTimes> times = CKernelTimes::StartIfAsked();
    // the preview of the 24 MP bracket is 1 MP (the preview size set in main)
    if (!g_window->ExposureSeries())
        g_window->loadExposureLatitude(g_paths);
    // a typical built-in preset: cleaning, tone mapping, local contrast and grey scale; the look is found
    // by those operators, whatever its name and however many rows the looks carry now
    HDRPresetsDockWidget* dock = g_window->m_pPresetsDockWidget;
    const auto toneMappingRow = [](const CPostProcessing* look) {
        for (int row = 0; row < look->m_Operators.size(); ++row)
            if (look->m_Operators[row].bActive && look->m_Operators[row].eType == 0)
                return row;
        return -1;
    };
    const auto holds = [](const CPostProcessing* look, const char* kernel) {
        return std::any_of(look->m_Operators.begin(), look->m_Operators.end(),
                           [kernel](const SOperator& op) { return op.bActive && op.kernel == kernel; });
    };
    HDRPresetGroupBox* chosen = nullptr;
    for (int i = 0; i < dock->GetPresetCount(); ++i) {
        HDRPresetGroupBox* tile = dock->GetPresetGroupBox(unsigned(i));
        const CPostProcessing* look = tile->m_pPostProcessing;
        if (toneMappingRow(look) < 0)
            continue;
        const bool typical = holds(look, "MP_calcPixelLocalContrast") && holds(look, "MP_calcPixelGreyscale");
        if (typical || !chosen)
            chosen = tile;
        if (typical)
            break;
    }
    HDRPostProcessingDockWidget* panel = g_window->m_pPostProcessingDockWidget;
    if (chosen)
        dock->labelClicked(chosen);
    const int row = chosen ? toneMappingRow(chosen->m_pPostProcessing) : -1;
    if (!panel->CurrentPostProcessing() || row < 0 || panel->StackList()->count() <= row) {
        state.SkipWithError("no built-in preset with a tone mapping was chosen");
        return;
    }
    state.SetLabel(QFileInfo(chosen->m_pPostProcessing->GetSettingsPath()).fileName().toStdString());
    panel->StackList()->setCurrentRow(row); // the tone mapping's intensity
    HDRSlider* slider = panel->ParameterSet(panel->FindOperatorListItemIdxByRow(unsigned(row))).sliders[1];
    const int before = g_window->m_pImagePreview->PixmapCount();
    const double faultsBefore = minorFaults();
    for (auto _ : state) {
        slider->SetValueF(slider->GetValueF() > 0.5f ? 0.3f : 0.7f); // the user leaves the slider here
        emit slider->valueUpdated();
        paintPreview();
        if (times)
            times->EndMove();
    }
    if (times)
        times->Finish();
    if (g_window->m_pImagePreview->PixmapCount() - before != int(state.iterations()))
        state.SkipWithError("a change was not shown");
    const QSize size = CPostProcessing::GetBufferSize();
    state.counters["previewMP"] = double(size.width()) * size.height() / 1e6;
    state.counters["operators"] = double(panel->CurrentPostProcessing()->m_Operators.size());
    state.counters["space"] = g_window->ExposureSeries()->GetColourSpace();
    // fresh memory touched per move: the preview's blocks should be reused, not mapped anew
    state.counters["faultsPerMove"] = (minorFaults() - faultsBefore) / double(state.iterations());
}

// target: under 100 ms on 8 threads
BENCHMARK(BM_PresetSliderOnPreview)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

// lumivo_bench_road [benchmark options]          the benchmarks above, on a bracket written first
// lumivo_bench_road --bracket=FOLDER             writes the 3 x 24 MP bracket into FOLDER and ends
// lumivo_bench_road --road=jpeg|exr --out=FILE BRACKET...
//                                                one road on the given bracket, once, and ends
int main(int argc, char** argv) {
    QString bracket, road, out;
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith("--bracket="))
            bracket = a.mid(10);
        else if (a.startsWith("--road="))
            road = a.mid(7);
        else if (a.startsWith("--out="))
            out = a.mid(6);
        else if (!road.isEmpty() && !a.startsWith("--"))
            files << QFileInfo(a).absoluteFilePath();
    }
    if (!bracket.isEmpty()) {
        QDir().mkpath(bracket);
        writeBracket(bracket);
        return 0;
    }
    const bool once = road == "jpeg" || road == "exr";
    if (!road.isEmpty() && (!once || out.isEmpty() || files.isEmpty())) {
        std::fprintf(stderr, "usage: %s --road=jpeg|exr --out=FILE BRACKET...\n", argv[0]);
        return 2;
    }
    QTemporaryDir dir;
    const std::function<int()> oneShot = [&] { return oneRoad(road == "jpeg", QFileInfo(out).absoluteFilePath()); };
    return bench::RunWithMainWindow(
        argc, argv, &g_window,
        [&] {
            MP_UI_SetPreviewSize(1.0f);
            MP_UI_SetAskForSaveProjectMode(0);
            const int space = qEnvironmentVariableIntValue("LUMIVO_ROAD_SPACE");
            if (space > 0) {
                g_pRAWDevelopment->setGroupChecked(CRAWDevelopmentOptions::GROUP_COLORSPACE, true);
                g_pRAWDevelopment->setColorSpaceIndex(space);
            }
            if (once)
                g_paths = files;
            else
                writeBracket(dir.path());
        },
        {}, once ? oneShot : std::function<int()>());
}
