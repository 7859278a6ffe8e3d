// A long session through the real main window (offscreen, no dialogs): round after round a later start
// hands over a bracket, the window opens and merges it, and the result is saved at full size (the
// preview question answered "Ja", the crop window accepted) as a JPEG. The brackets come in a cycle of
// five, one of 24 MP and four smaller ones of other sizes, as a photographer's folders would. Reported:
// the resident memory after rounds 10 and 50 (rss10MB, rss50MB, growthMB = rss50 - rss10; the target is
// a growth under 100 MB) and the peak (peakMB); a second run of 24 MP brackets only does 20 rounds
// (rss10MB, rss20MB). Rounds 10 and 50 open the same bracket. LUMIVO_ROUNDS_TRACE=1 prints the resident
// size after every round, with what the per-user folder holds on disk (undo levels, recovery points).
#include "MP_state.h"
#include "exposureseries.h"
#include "hdrcropwindow.h"
#include "hdrdialogs.h"
#include "hdrmainwindow.h"
#include "jpegfile.h"
#include "testimages.h"
#include "userfolder.h"

#include <benchmark/benchmark.h>

#include "bench_window.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

namespace {

HDRMainWindow* g_window = nullptr;
QTemporaryDir* g_dir = nullptr;

struct SBracket {
    int width, height;
    QStringList paths;
};
std::vector<SBracket> g_brackets; // the cycle: 24 MP first, then four smaller sizes

void writeBracket(SBracket& bracket, int index) {
    const testimg::RadianceMap scene =
        testimg::texturedScene(bracket.width, bracket.height, uint64_t(7 + index), 96);
    const float evs[3] = {-2.0f, 0.0f, 2.0f};
    for (int k = 0; k < 3; ++k) {
        bracket.paths << g_dir->filePath(QString("round%1_%2.jpg").arg(index).arg(k));
        testimg::writeJpeg8(bracket.paths.last(), testimg::renderExposure(scene, evs[k]));
    }
}

/// Bytes of the files below a folder (the undo levels and recovery points of the per-user folder).
double folderMegaBytes(const QString& folder) {
    qint64 bytes = 0;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return double(bytes) / 1048576.0;
}

/// One round: the hand-over of a bracket, its merge, and the full-size save; false when no file came.
bool runRound(const SBracket& bracket, const QString& target) {
    QFile::remove(target);
    g_window->receiveMessage(bracket.paths.join(' '));
    const CExposureSeries* series = g_window->ExposureSeries();
    if (!series || !series->GetMaster() || !bracket.paths.contains(series->GetMaster()->GetFilePath()))
        return false;
    g_window->saveResultImage(target);
    // the event loop turns between two rounds: what the round left for it (deferred deletes) goes
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return QFile::exists(target);
}

/// Runs the rounds over the brackets in turn and reports the resident memory after the rounds named.
void runRounds(benchmark::State& state, const std::vector<int>& cycle, int rounds,
               const std::vector<int>& reported) {
    bench::QuietStdout quiet;
    HDRMessageBox::SetDecisionHook([](HDRMessageBox* box) { return box->YesButton(); });
    CCropWindow::SetDecisionHook([](CCropWindow*) { return int(QDialog::Accepted); });
    const bool trace = qEnvironmentVariableIsSet("LUMIVO_ROUNDS_TRACE");
    const QString target = g_dir->filePath("round.jpg");
    std::vector<double> resident;
    bool ok = true;
    const double cpuStart = bench::CpuSeconds();
    for (auto _ : state) {
        resident.clear();
        bench::ResetPeakMemory(); // the peak of the rounds, not of writing the brackets
        for (int round = 0; round < rounds; ++round) {
            ok = runRound(g_brackets[size_t(cycle[size_t(round) % cycle.size()])], target) && ok;
            resident.push_back(bench::StatusMegaBytes("VmRSS"));
            if (trace)
                std::fprintf(stderr,
                             "round %2d: %7.1f MB resident, peak %7.1f MB, %.1f MB in the user folder\n",
                             round + 1, resident.back(), bench::StatusMegaBytes("VmHWM"),
                             folderMegaBytes(lumivo::userFolder()));
        }
    }
    CCropWindow::SetDecisionHook(nullptr);
    HDRMessageBox::SetDecisionHook(nullptr);
    if (!ok)
        state.SkipWithError("a round wrote no file");
    for (int round : reported)
        state.counters["rss" + std::to_string(round) + "MB"] = resident[size_t(round) - 1];
    state.counters["growthMB"] =
        resident[size_t(reported.back()) - 1] - resident[size_t(reported.front()) - 1];
    state.counters["peakMB"] = bench::StatusMegaBytes("VmHWM");
    state.counters["cpuPerRound"] = (bench::CpuSeconds() - cpuStart) / double(rounds);
}

// target: rounds 10 to 50 grow the resident memory by less than 100 MB
void BM_HandOverMergeSaveRounds(benchmark::State& state) { runRounds(state, {0, 1, 2, 3, 4}, 50, {10, 50}); }
void BM_HandOverMergeSaveRounds24MP(benchmark::State& state) { runRounds(state, {0}, 20, {10, 20}); }

BENCHMARK(BM_HandOverMergeSaveRounds)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_HandOverMergeSaveRounds24MP)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir dir;
    g_dir = &dir;
    return bench::RunWithMainWindow(argc, argv, &g_window, [] {
        MP_UI_SetPreviewSize(1.0f);
        MP_UI_SetAskForSaveProjectMode(0);
        g_brackets = {
            {6000, 4000, {}}, {4000, 3000, {}}, {3264, 2448, {}}, {4928, 3264, {}}, {2816, 2112, {}}};
        for (size_t i = 0; i < g_brackets.size(); ++i)
            writeBracket(g_brackets[i], int(i));
    });
}
