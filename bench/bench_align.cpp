// Alignment and de-ghosting of a three-exposure 24 MP bracket, as the series runs them: one job per
// exposure, the jobs one after the other (1 thread) or side by side (all threads). Shift alone; shift,
// rotation and zoom in turn; the mesh pass; and de-ghosting (detection on the previews, strokes into the
// full-size maps, then the luminance balance of the merged result at full size on the task pool).
#include "MP_align.h"
#include "MP_deghost.h"
#include "MP_later.h"
#include "MP_merge.h"
#include "MP_state.h"
#include "bench_support.h"
#include "buildform.h"
#include "testimages.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using testimg::Image16;

// 6000 x 4000 is 24,000,000 pixels for each of the three exposures.
constexpr int kW = 6000, kH = 4000, kExposures = 3;
// A quarter of the full size in each direction, so both sizes keep the 3:2 shape.
constexpr int kPreviewW = 1500, kPreviewH = 1000;

// The inputs are built once and shared by all runs. Jobs running side by side read the same
// object, so a benchmark must hand out copies of whatever its passes may write to.
struct AlignData {
    Image16 master;
    std::vector<unsigned char> reference;
    std::vector<Image16> shifted, rigid, warped;
    Image16 previewRef;
    std::vector<Image16> previews;
    std::vector<unsigned char> previewGhostRef;

    AlignData() {
        bench::QuietStdout quiet;
        const testimg::RadianceMap scene = testimg::texturedScene(kW, kH, 17, 64);
        master = testimg::renderExposure(scene, 0.0f);
        reference.resize(size_t(kW) * kH);
        std::vector<unsigned char> scratch(reference.size());
        MP_convertToMTB(master.data.data(), reference.data(), kW, kH, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, kW, kH, reference.data(), scratch.data());
        // The middle exposure is rendered like the master, so it differs from it only by its
        // geometry.
        const float evs[kExposures] = {-1.0f, 0.0f, 1.0f};
        const int moves[kExposures][2] = {{7, -5}, {-12, 9}, {3, 4}};
        for (int k = 0; k < kExposures; ++k) {
            const Image16 exposure = testimg::renderExposure(scene, evs[k]);
            // Pushed first because the rigid copy starts from shifted.back() and so carries the
            // same shift. For k = 0, 1, 2 it adds a zoom of 1.003, 1.006, 1.009 and a rotation of
            // -0.05, 0.1, 0.25.
            shifted.push_back(testimg::shiftedCopy(exposure, moves[k][0], moves[k][1]));
            // a hand-held bracket: a few pixels of shift, a fraction of a degree, under 1 % of zoom
            rigid.push_back(
                testimg::rotatedCopy(testimg::zoomedCopy(shifted.back(), 1.0f + 0.003f * float(k + 1)),
                                     0.15f * float(k - 1) + 0.1f));
            // Warped from the unshifted exposure, so the mesh pass meets no global shift. The
            // second argument runs 2500, 3000, 3500 over the bracket.
            warped.push_back(
                testimg::locallyWarpedCopy(exposure, kW / 2 + 500 * (k - 1), kH / 2, kW / 4, 8.0f, -6.0f));
        }
        // previews of a bracket with a moving bright square, for de-ghosting
        const testimg::RadianceMap small = testimg::texturedScene(kPreviewW, kPreviewH, 17, 12);
        // The square is at 300 here and at 500 and 700 in the two previews, moves larger than the
        // 120 passed with it.
        previewRef = testimg::ghostedCopy(testimg::renderExposure(small, 0.0f), 300, 400, 120, 60000);
        for (int k = 0; k < kExposures - 1; ++k)
            previews.push_back(testimg::ghostedCopy(testimg::renderExposure(small, k == 0 ? -1.0f : 1.0f),
                                                    300 + 200 * (k + 1), 400, 120, 60000));
        previewGhostRef.resize(size_t(kPreviewW) * kPreviewH);
        MP_convertToDeGhostMTBlocal(previewRef.data.data(), previewGhostRef.data(), kPreviewW, kPreviewH,
                                    nullptr, nullptr);
    }
};

// Builds the data on the first call. The check takes no lock, so call it before any job starts.
// The alignment benchmarks evaluate it as an argument, ahead of setUp, so a first build there runs
// with the settings main left.
AlignData& data() {
    static std::unique_ptr<AlignData> d;
    if (!d)
        d = std::make_unique<AlignData>();
    return *d;
}

// Runs one job per exposure, on their own threads when `parallel`.
void runJobs(int count, bool parallel, const std::function<void(int)>& job) {
    if (!parallel) {
        for (int k = 0; k < count; ++k)
            job(k);
        return;
    }
    std::vector<std::thread> threads;
    // Each thread gets its own copy of the function object, but what a lambda captured by
    // reference stays shared. The join below keeps those captures alive until the last job ends.
    for (int k = 0; k < count; ++k)
        threads.emplace_back(job, k);
    for (std::thread& t : threads)
        t.join();
}

// These settings outlive a benchmark, so each one applies its own before it works. Argument 0
// selects the build form, argument 1 one thread or all.
void setUp(benchmark::State& state) {
    lumivo::setBuildForm(state.range(0) == 1 ? lumivo::BuildForm::Later : lumivo::BuildForm::Vantrel);
    MP_UI_SetIdealThreadCount(state.range(1) == 0 ? 1 : QThread::idealThreadCount());
    bench::QuietStdout quiet;
    MP_UI_SetAlignQuality(1);
    MP_UI_CalcZoomTable(1);
}

void report(benchmark::State& state, int exposures, std::vector<int> codes) {
    // kIsRate divides the total by the elapsed time: three exposures make 72 MP per iteration, so
    // three iterations in 2 s give 108 MP/s.
    state.counters["MP/s"] = benchmark::Counter(
        double(kW) * kH * exposures / 1e6 * double(state.iterations()), benchmark::Counter::kIsRate);
    // The thread count given to the library, not the number of threads runJobs starts, which is at
    // most one per exposure.
    state.counters["threads"] = state.range(1) == 0 ? 1 : QThread::idealThreadCount();
    int failed = 0;
    for (int c : codes)
        failed += c != 0;
    state.counters["not_aligned"] = failed; // passes that did not return 0 in the last iteration
}

// One timed alignment: the inputs are copied (untimed), then every exposure runs `passes`.
template <typename Passes>
void alignBenchmark(benchmark::State& state, const std::vector<Image16>& inputs, Passes&& passes) {
    setUp(state);
    AlignData& d = data();
    const bool parallel = state.range(1) == 1;
    // One slot per job, so parallel jobs write without a lock. Every iteration overwrites them,
    // which leaves the last one's codes for the report.
    std::vector<int> codes(inputs.size());
    // Eight bytes per pixel, 192 MB per exposure. Allocated outside the timed loop and not cleared
    // between iterations.
    std::vector<std::vector<unsigned char>> blocks(inputs.size(),
                                                   std::vector<unsigned char>(size_t(kW) * kH * 8));
    for (auto _ : state) {
        state.PauseTiming();
        // The passes get a writable pointer, so every iteration needs fresh copies; otherwise a
        // later one could start from images already aligned.
        std::vector<Image16> work = inputs;
        state.ResumeTiming();
        runJobs(int(work.size()), parallel, [&](int k) {
            codes[size_t(k)] = passes(d, work[size_t(k)].data.data(), blocks[size_t(k)].data());
        });
        benchmark::DoNotOptimize(work.data());
    }
    report(state, int(inputs.size()), codes);
}

void BM_AlignShift(benchmark::State& state) {
    alignBenchmark(state, data().shifted, [](AlignData& d, unsigned short* img, unsigned char* block) {
        int x0, y0, x1, y1;
        float b = 0, a = 0;
        return MP_UI_buildAlignmentScroll(d.master.data.data(), img, kW, kH, &b, &a, 0.5f, 1.0f, &x0, &y0,
                                          &x1, &y1, d.reference.data(), block);
    });
}

void BM_AlignShiftRotateZoom(benchmark::State& state) {
    alignBenchmark(state, data().rigid, [](AlignData& d, unsigned short* img, unsigned char* block) {
        int x0, y0, x1, y1;
        float b = 0, a = 0;
        const unsigned short* m = d.master.data.data();
        const unsigned char* ref = d.reference.data();
        // The three passes run in this order on the same image, block, b and a, so each can build
        // on what the one before it left there.
        const int s =
            MP_UI_buildAlignmentScroll(m, img, kW, kH, &b, &a, 0.5f, 1.0f, &x0, &y0, &x1, &y1, ref, block);
        const int r =
            MP_UI_buildAlignmentRotate(m, img, kW, kH, &b, &a, 0, 0, 0, &x0, &y0, &x1, &y1, ref, block, 1);
        const int z =
            MP_UI_buildAlignmentZoom(m, img, kW, kH, &b, &a, 0, 0, 0, &x0, &y0, &x1, &y1, ref, block, 1);
        // One pass returning 0 is enough: s = -1, r = 0, z = -1 gives 0, and only three non-zero
        // codes count as not aligned.
        return (s == 0 || r == 0 || z == 0) ? 0 : -5;
    });
}

void BM_AlignMesh(benchmark::State& state) {
    alignBenchmark(state, data().warped, [](AlignData& d, unsigned short* img, unsigned char* block) {
        float b = 0, a = 0;
        return MP_UI_buildAlignmentDetail(d.master.data.data(), img, kW, kH, 64, &b, 0.5f, 1.0f, 0.9f, &a,
                                          d.reference.data(), block, 1);
    });
}

void BM_DeGhost(benchmark::State& state) {
    setUp(state);
    AlignData& d = data();
    const bool parallel = state.range(1) == 1;
    // 1500 / 6000 = 0.25, the preview's scale against the full-size image.
    MP_UI_SetPreviewScalingFactor(float(kPreviewW) / float(kW));
    const size_t full = size_t(kW) * kH, preview = size_t(kPreviewW) * kPreviewH;
    std::vector<std::vector<short>> manual(kExposures, std::vector<short>(full)),
        previewManual(kExposures, std::vector<short>(preview));
    std::vector<int> codes(kExposures - 1);
    Image16 result = d.master;
    MP_SeriesParams sp;
    MP_ClearSeriesParams(&sp);
    sp.width = kW;
    sp.height = kH;
    sp.master = d.master.data.data();
    sp.result = result.data.data();
    // sp keeps raw pointers into these vectors, so they must not be resized while it is in use.
    // The refill in the loop leaves their addresses alone.
    for (int k = 0; k < kExposures; ++k)
        sp.manualweightmaps[k] = manual[size_t(k)].data();
    for (auto _ : state) {
        state.PauseTiming();
        // Both sets of maps go back to zero outside the timed part, so strokes from one iteration
        // do not reach the next.
        for (auto& m : manual)
            std::fill(m.begin(), m.end(), short(0));
        for (auto& m : previewManual)
            std::fill(m.begin(), m.end(), short(0));
        state.ResumeTiming();
        // the reference exposure's own maps stay neutral; one detection job per other exposure
        runJobs(kExposures - 1, parallel, [&](int k) {
            // Preview k belongs to maps k + 1, so previews 0 and 1 fill maps 1 and 2 and map 0 is
            // left at zero. No two jobs share a map.
            codes[size_t(k)] = MP_CalcDeGhost(
                kPreviewW, kPreviewH, kW, kH, d.previews[size_t(k)].data.data(), d.previewGhostRef.data(),
                1.0f, previewManual[size_t(k) + 1].data(), manual[size_t(k) + 1].data());
        });
        // Runs after runJobs has joined its threads, because sp points at the maps those jobs
        // fill.
        MP_CalcDeGhostLuminanceBalance(&sp, kW, kH);
        benchmark::DoNotOptimize(result.data.data());
    }
    // report counts non-zero codes as failures, so the result is turned round: {1, 0} becomes {0,
    // 1} and one job is reported.
    for (int& c : codes)
        c = c == 1 ? 0 : 1; // a job that found no ghost counts as not done
    report(state, 1, codes);
}

// Four runs per benchmark, every form with every thread setting. The order of the lists and names
// must match range(0) and range(1). Real time is needed because the work done on other threads is
// missing from the main thread's CPU time.
#define LUMIVO_FORMS_AND_THREADS                                                                             \
    ArgsProduct({{0, 1}, {0, 1}})                                                                            \
        ->ArgNames({"later", "allthreads"})                                                                  \
        ->UseRealTime()                                                                                      \
        ->Unit(benchmark::kMillisecond)

// A fixed count replaces the library's own search for one, which would repeat these long passes
// many more times.
BENCHMARK(BM_AlignShift)->LUMIVO_FORMS_AND_THREADS->Iterations(3);
BENCHMARK(BM_AlignShiftRotateZoom)->LUMIVO_FORMS_AND_THREADS->Iterations(2);
BENCHMARK(BM_AlignMesh)->LUMIVO_FORMS_AND_THREADS->Iterations(2);
BENCHMARK(BM_DeGhost)->LUMIVO_FORMS_AND_THREADS->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    {
        // The inner block ends this object's life before the benchmark library prints its results.
        bench::QuietStdout quiet;
        MP_UI_Init("", QThread::idealThreadCount());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Comes after the last benchmark, since they all call into the library that MP_UI_Init set up.
    MP_UI_Release();
    return 0;
}
