/*
 * Checks how image kernels are launched: how a radius becomes a window and a step, how an image's
 * rows are split into tasks for the worker threads, and how progress is reported meanwhile. The
 * pass tests fill a launch block, run it through one of the passes and then read the counters,
 * table entries or pixels left behind. A task finds its block through params_v and the rows it
 * owns in y_start and y_end. Thread count, panorama mode, progress range, progress sink and window
 * table are global, so a test sets what it depends on, and those that change the sink or the
 * panorama mode put it back.
 */
#include "calc_fixture.h"

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_progress.h"
#include "testimages.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>
#include <cmath>
#include <cstring>
#include <vector>

using testimg::CalcTest;

namespace {

MP_Params defaultParams() {
    MP_Params p;
    MP_ClearParams(&p);
    p.loopstep = 1;
    p.lumr = 0.3333f;
    p.lumg = 0.3334f;
    p.lumb = 0.3333f;
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 4.0f;
    p.cpu_loopstep_mulitplier = 14.0f;
    p.gpu_loopstep_mulitplier = 14.0f;
    p.unit_kernel_multiplier = 1.0f;
    return p;
}

TEST(LaunchFrame, LoopstepAndRadius) {
    MP_Params p = defaultParams();
    // 175 / 14 = 12.5 gives step 13. The window radius is then cut to a whole number of steps, 13
    // * 13 = 169.
    EXPECT_EQ(MP_calcLoopstep(1, 175, &p), 13);
    const mp::Window w = mp::windowForRadius(175, &p);
    EXPECT_EQ(w.s, 13);
    EXPECT_EQ(w.r, 169);
    EXPECT_EQ(mp::windowFor(500.0f, 0.0f, &p).r, 1); // a zero radius becomes 1
    p.cpu_loopstep_mulitplier = 0.0f;                // unset multiplier: no division by zero
    EXPECT_EQ(MP_calcLoopstep(2, 30, &p), 32);
}

TEST(LaunchFrame, SuperquadricFootprint) {
    MP_Params p = defaultParams();
    // lx holds one half width per window row, with the centre row at index 500 and 0 for a row
    // outside the footprint.
    MP_setKernelSuperquadricTable(1, &p);
    for (int i = 0; i < 1001; ++i)
        EXPECT_EQ(p.lx[i], (i >= 499 && i <= 501) ? 1 : 0) << i;

    MP_setKernelSuperquadricTable(500, &p); // the largest footprint stays odd and inside the window table
    // 500 is even and the next odd number, 501, would leave a table addressed as offset + 500 with
    // 1000 as its last index, so the centre row takes 499.
    EXPECT_EQ(p.lx[500], 499);
    EXPECT_EQ(p.lx[0], 1);
    EXPECT_EQ(p.lx[1000], 1);
    for (int i = 0; i < 1001; ++i) {
        EXPECT_EQ(p.lx[i] & 1, 1) << i;
        EXPECT_LE(p.lx[i], 500) << i;
    }
    MP_setKernelSuperquadricTable(3, &p); // a smaller footprint leaves no rows of the larger one
    EXPECT_EQ(p.lx[496], 0);
    EXPECT_EQ(p.lx[503], 1);
    EXPECT_EQ(p.lx[504], 0);
    MP_setKernelSuperquadricTable(501, &p); // out of range: unchanged
    EXPECT_EQ(p.lx[503], 1);

    p.kernel_exponent = 2.0f; // exponent 2: the half width of row i is n * (1 - i/n), made odd
    MP_setKernelSuperquadricTable(10, &p);
    // The centre row's 10 is even and becomes 11. Row 495 lies 5 from the centre: 10 * (1 - 5 /
    // 10) = 5, already odd.
    EXPECT_EQ(p.lx[500], 11);
    EXPECT_EQ(p.lx[495], 5);
}

// A counting main pass: every row is written by exactly one task, no task is empty.
struct CountBlock : mp::LaunchBlock {
    // The counters are atomics owned by the test, because tasks of one pass may run at the same
    // time; the test reads them once the pass has returned.
    std::atomic<int>* rows;
    std::atomic<int>* emptyTasks;
    std::atomic<int>* tasks;
};

void countRowsTask(TaskFuncParams tp) {
    // The block comes back out of an untyped pointer, so this task may only be launched with a
    // CountBlock; a plain LaunchBlock has no counters.
    const auto& b = *static_cast<const CountBlock*>(tp.params_v);
    b.tasks->fetch_add(1);
    if (tp.y_end <= tp.y_start)
        b.emptyTasks->fetch_add(1);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        b.rows[y].fetch_add(1);
}

TEST_F(CalcTest, MainPassCoversEveryRowOnce) {
    // The task indexes this by row without a bounds check, so it needs room for the tallest image
    // below, 385 rows.
    std::vector<std::atomic<int>> rows(400);
    std::atomic<int> empty{0}, tasks{0};
    for (int threads = 1; threads <= 8; ++threads) {
        MP_UI_SetIdealThreadCount(threads);
        // Small heights give fewer rows than threads, and many others do not divide evenly. Those
        // are the cases where a band could come out empty or a row could be lost or done twice.
        for (int height = 1; height <= 300; ++height) {
            for (auto& r : rows)
                r = 0;
            CountBlock b;
            b.width = 1;
            b.height = height;
            b.rows = rows.data();
            b.emptyTasks = &empty;
            b.tasks = &tasks;
            mp::runMainPass(countRowsTask, b, mp::MainPass{4, 0}); // small blocks: many of them
            for (int y = 0; y < height; ++y)
                ASSERT_EQ(rows[y].load(), 1) << threads << " threads, height " << height << ", row " << y;
        }
    }
    EXPECT_EQ(empty.load(), 0);

    // 385 rows, one task, 6 blocks: the band ends must still reach the last row
    MP_UI_SetIdealThreadCount(1);
    for (auto& r : rows)
        r = 0;
    tasks = 0;
    CountBlock b;
    b.width = 1;
    b.height = 385;
    b.rows = rows.data();
    b.emptyTasks = &empty;
    b.tasks = &tasks;
    mp::runMainPass(countRowsTask, b);
    // The block count is truncated, 385 / 64 = 6, so the row left over has to be absorbed by the
    // bounds of the 6 blocks.
    EXPECT_EQ(tasks.load(), 6);
    for (int y = 0; y < 385; ++y)
        ASSERT_EQ(rows[y].load(), 1) << y;
}

TEST_F(CalcTest, RowPassSkipsEmptyBandsAndTablePassQueuesAll) {
    // The table pass below runs over 65536 table entries although the block's height is 3, so the
    // counters need that size.
    std::vector<std::atomic<int>> rows(65536);
    std::atomic<int> empty{0}, tasks{0};
    MP_UI_SetIdealThreadCount(8);
    CountBlock b;
    b.width = 1;
    b.height = 3;
    b.rows = rows.data();
    b.emptyTasks = &empty;
    b.tasks = &tasks;
    mp::runRowPass(countRowsTask, b);
    EXPECT_EQ(tasks.load(), 3);
    EXPECT_EQ(empty.load(), 0);
    tasks = 0;
    // A single sweep queues one task per thread even when the rows run out: 3 rows on 8 threads
    // leave 5 tasks with an empty band, which a task launched this way must tolerate.
    mp::runSingleSweep(countRowsTask, b);
    EXPECT_EQ(tasks.load(), 8);
    EXPECT_EQ(empty.load(), 5);
    for (auto& r : rows)
        r = 0;
    tasks = 0;
    mp::runTablePass(countRowsTask, b);
    EXPECT_EQ(tasks.load(), 8);
    for (int i = 0; i < 65536; ++i)
        ASSERT_EQ(rows[i].load(), 1) << i;
}

// Reports of the current pass in order of arrival. They are appended without a lock, so the sink
// relies on being called by one thread at a time.
std::vector<float> g_progress;
void recordProgress(int category, float value) {
    EXPECT_EQ(category, 7);
    g_progress.push_back(value);
}

void noopTask(TaskFuncParams) {}

TEST_F(CalcTest, MainPassReportsProgressToTheStoredRange) {
    MP_UI_SetIdealThreadCount(2);
    const MP_ProgressSink previous = C_SetProgressSink(recordProgress);
    mp::LaunchBlock b;
    b.height = 1000; // 7 blocks of 2 x 64 rows
    unsigned short px[3] = {};
    MP_executeKernelUnguarded("", 1, 1, px, px, 6, 6, nullptr, 7, 0.2f, 0.5f); // stores the progress range
    g_progress.clear();
    mp::runMainPass(noopTask, b);
    ASSERT_EQ(g_progress.size(), 7u);
    // The stored range is a start and a length, so the last block reports 0.2 + 0.5 = 0.7.
    EXPECT_FLOAT_EQ(g_progress.back(), 0.7f);
    EXPECT_LT(g_progress.front(), g_progress.back());
    g_progress.clear();
    mp::runMainPass(noopTask, b, mp::MainPass{64, 4}); // blocks 0 and 4
    EXPECT_EQ(g_progress.size(), 2u);
    // A negative category turns reporting off, and leaving it stored keeps later passes quiet as
    // well.
    MP_executeKernelUnguarded("", 1, 1, px, px, 6, 6, nullptr, -1, 0.0f, 1.0f);
    g_progress.clear();
    mp::runMainPass(noopTask, b);
    EXPECT_TRUE(g_progress.empty());
    C_SetProgressSink(previous);
}

// The bands of a main pass are taken by whichever of its threads is free, not block by block: a block's
// progress is still reported only when all of its rows are done, no more bands run at once than the
// thread count allows, and the pass returns with every row done.
std::atomic<int> g_rowsDone{0}, g_running{0}, g_mostRunning{0};
std::vector<std::pair<float, int>> g_reports; // progress value, rows done when it came
void recordRowsDone(int, float value) { g_reports.emplace_back(value, g_rowsDone.load()); }
void slowRowsTask(TaskFuncParams tp) {
    const int running = g_running.fetch_add(1) + 1;
    int most = g_mostRunning.load();
    // Raises the recorded maximum without a lock. A failed exchange loads the current maximum into
    // most, so the loop ends once another task has stored an equal or higher count.
    while (running > most && !g_mostRunning.compare_exchange_weak(most, running)) {
    }
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        // The pause lets bands overlap and keeps rows unfinished for a while, so a block reported
        // too early would show too low a row count.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        g_rowsDone.fetch_add(1);
    }
    g_running.fetch_sub(1);
}

TEST_F(CalcTest, MainPassReportsABlockWhenItsRowsAreDone) {
    const MP_ProgressSink previous = C_SetProgressSink(recordRowsDone);
    unsigned short px[3] = {};
    MP_executeKernelUnguarded("", 1, 1, px, px, 6, 6, nullptr, 7, 0.0f, 1.0f);
    for (int threads : {1, 3, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        mp::LaunchBlock b;
        b.height = 301;
        g_rowsDone = 0;
        g_mostRunning = 0;
        g_reports.clear();
        mp::runMainPass(slowRowsTask, b, mp::MainPass{8, 1});
        EXPECT_EQ(g_rowsDone.load(), 301) << threads;
        EXPECT_LE(g_mostRunning.load(), threads);
        ASSERT_EQ(g_reports.size(), size_t(mp::mainPassBands(301, mp::MainPass{8, 1}).blocks)) << threads;
        for (size_t i = 0; i < g_reports.size(); ++i) {
            const auto [value, done] = g_reports[i];
            // With the range 0 to 1, value * 301 is the number of rows the report stands for.
            // Bands of later blocks may have run already, so the real count may be higher but not
            // lower.
            EXPECT_GE(done, int(std::lround(value * 301.0f))) << threads << " threads, report " << value;
            if (i > 0) {
                EXPECT_GT(value, g_reports[i - 1].first) << threads << " threads";
            }
        }
        EXPECT_FLOAT_EQ(g_reports.back().first, 1.0f);
    }
    MP_executeKernelUnguarded("", 1, 1, px, px, 6, 6, nullptr, -1, 0.0f, 1.0f);
    C_SetProgressSink(previous);
}

TEST_F(CalcTest, WindowTableCoversTheFootprint) {
    MP_Params p = defaultParams();
    MP_setKernelSuperquadricTable(4, &p);
    mp::LaunchBlock b;
    b.params = &p;
    b.r = 3; // below the footprint's half width of 5 in the centre row
    // m turns a squared distance into an index of MP_exp_table: offset (1, 1) gives 2 * 65535 / 18
    // = 7281, the entry for about exp(-2 / 18).
    b.m = 65535.0f / (2.0f * 9.0f);
    for (int t : {1, 3, 8}) {
        MP_UI_SetIdealThreadCount(t);
        std::memset(localexp, 0, sizeof(localexp));
        mp::runWindowTablePass(b);
        EXPECT_FLOAT_EQ(localexp[500][500], 1.0f);
        // Column offset 5 is past the radius but inside the footprint, so it still gets a weight:
        // 25 * m is about 91020 and is held at the last index, 65535. Rows do stop at the radius,
        // as the last check shows.
        EXPECT_FLOAT_EQ(localexp[500][505],
                        MP_exp_table[int(25.0f * b.m) < 65535 ? int(25.0f * b.m) : 65535]);
        EXPECT_NEAR(localexp[501][501], std::exp(-2.0f / 18.0f), 1e-4);
        EXPECT_EQ(localexp[504][500], 0.0f); // beyond the radius
    }
}

// A 3x3-window box mean through the frame: luminance-free copy-back path used by neighbourhood kernels.
struct BoxBlock : mp::LaunchBlock {};

void boxTask(TaskFuncParams tp) {
    const auto& b = *static_cast<const BoxBlock*>(tp.params_v);
    const mp::ColumnWrap wrap(b.width, MP_UI_GetPanoramaMode() != 0);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < b.width; ++x) {
            float sum[3] = {0, 0, 0}, weight = 0;
            mp::forEachWindowSample(b, wrap, x, y, [&](int kx, int ky, int col, int row) {
                const float w = localexp[ky + 500][kx + 500];
                const uint16_t* px = b.src + (size_t(row) * b.width + col) * 3;
                for (int c = 0; c < 3; ++c)
                    sum[c] += w * float(px[c]);
                // Dividing by the weights actually visited keeps the mean right however many
                // samples the window yields at this pixel.
                weight += w;
            });
            uint16_t* out = b.target + (size_t(y) * b.width + x) * 3;
            for (int c = 0; c < 3; ++c)
                out[c] = mp::toChannel(sum[c] / weight * mp::kInv65535);
        }
}

int boxLauncher(int width, int height, const unsigned short* src, unsigned short* dst, MP_Params* p) {
    const size_t bytes = size_t(width) * height * 6;
    auto* scratch = static_cast<uint16_t*>(MP_UpdateBuffer(bytes));
    if (!scratch)
        return -1;
    BoxBlock b;
    b.width = width;
    b.height = height;
    b.params = p;
    const mp::Window w = mp::windowForRadius(2, p);
    b.r = w.r;
    b.s = w.s;
    // So small an m keeps the table indices next to 0, where the weights are almost 1; the result
    // is close to a plain box mean.
    b.m = 1.0f / float(b.r * b.r);
    // boxTask reads its weights from localexp, so the table has to be filled before the main pass.
    mp::runWindowTablePass(b);
    b.src = src;
    b.target = scratch;
    mp::runMainPass(boxTask, b);
    // The result reaches dst only after the whole pass. With src and dst the same buffer, writing
    // directly would feed blurred pixels into the windows of their neighbours.
    std::memcpy(dst, scratch, bytes);
    return 0;
}

TEST_F(CalcTest, FrameGivesTheSameResultInPlace) {
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        MP_Params p = defaultParams();
        MP_setKernelSuperquadricTable(2, &p);
        const testimg::Image16 src = testimg::seededNoise(37, 29, 5);
        testimg::Image16 twoBuffers(37, 29), inPlace = src;
        ASSERT_EQ(boxLauncher(37, 29, src.data.data(), twoBuffers.data.data(), &p), 0);
        ASSERT_EQ(boxLauncher(37, 29, inPlace.data.data(), inPlace.data.data(), &p), 0);
        EXPECT_EQ(inPlace, twoBuffers);
        EXPECT_GT(testimg::maxAbsDiff(twoBuffers, src), 1000); // it did blur
    }
    MP_UI_SetPanoramaMode(0);
}

TEST_F(CalcTest, PanoramaWrapsColumnsAndNotRows) {
    MP_UI_SetPanoramaMode(1);
    MP_Params p = defaultParams();
    MP_setKernelSuperquadricTable(2, &p);
    testimg::Image16 edge = testimg::flatField(8, 8, 0, 0, 0);
    for (int y = 0; y < 8; ++y)
        edge.px(7, y)[0] = 65535; // bright last column
    testimg::Image16 out(8, 8);
    ASSERT_EQ(boxLauncher(8, 8, edge.data.data(), out.data.data(), &p), 0);
    EXPECT_GT(out.px(0, 4)[0], 1000); // the first column sees the last one
    MP_UI_SetPanoramaMode(0);
    ASSERT_EQ(boxLauncher(8, 8, edge.data.data(), out.data.data(), &p), 0);
    EXPECT_EQ(out.px(0, 4)[0], 0);
    mp::ColumnWrap wrap(3, true); // a footprint wider than the image wraps more than once
    // -7 + 3 * 3 = 2 and 8 - 2 * 3 = 2; adding or subtracting the width once would still leave
    // both outside 0 to 2.
    EXPECT_EQ(wrap(-7), 2);
    EXPECT_EQ(wrap(8), 2);
}

TEST_F(CalcTest, LuminancePassUsesFixedPointWeights) {
    MP_Params p = defaultParams();
    p.lumr = 0.2125f;
    p.lumg = 0.7154f;
    p.lumb = 0.0721f;
    const testimg::Image16 src = testimg::seededNoise(5, 4, 3);
    std::vector<uint16_t> lum(20);
    mp::LaunchBlock b;
    b.width = 5;
    b.height = 4;
    b.src = src.data.data();
    b.lum = lum.data();
    b.params = &p;
    mp::runRowPass(mp::MP_TaskPre2_luminance, b);
    const uint16_t* px = src.px(3, 2);
    // The weights are truncated to 14 bits: 0.2125 * 16384 = 3481.6 becomes 3481. Index 13 is row
    // 2 * 5 + column 3.
    EXPECT_EQ(lum[13], (3481 * px[0] + 11721 * px[1] + 1181 * px[2]) >> 14);
}

} // namespace
