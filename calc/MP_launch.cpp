#include "MP_launch.h"

#include "MP_kernels.h"
#include "MP_policy.h"
#include "MP_progress.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

float MP_temp_table[MP_TABLE_ALLOC];
float MP_temp2_table[MP_TABLE_ALLOC];
float MP_temp3_table[MP_TABLE_ALLOC];
float MP_temp4_table[MP_TABLE_ALLOC];
float MP_itemp_table[MP_TABLE_ALLOC];
float MP_itemp2_table[MP_TABLE_ALLOC];
float MP_litemp_table[MP_TABLE_ALLOC];
float localexp[1001][1001];

int MP_calcLoopstep(int loopstep, int radius, const MP_Params* params) {
    int divisor = int(params->cpu_loopstep_mulitplier);
    if (divisor < 1) // an unset multiplier must not divide by zero
        divisor = 1;
    return loopstep + radius / divisor;
}

void MP_setKernelSuperquadricTable(int n, MP_Params* params) {
    if (n < 0 || n > MP_MAX_KERNEL_HEIGHT)
        return;
    // No rows of an earlier, larger footprint may survive.
    std::memset(params->lx, 0, sizeof(params->lx));
    if (n == 0) {
        params->lx[500] = 1;
        return;
    }
    const float e = params->kernel_exponent;
    for (int i = 0; i <= n; ++i) {
        const float t = 1.0f - std::pow(float(i) / float(n), 2.0f / e);
        int v = int(float(n) * std::pow(t > 0.0f ? t : 0.0f, e / 2.0f));
        if ((v & 1) == 0)
            ++v;
        // Half widths stay odd and within the 1001-wide window table: 500 would become 501.
        if (v > MP_MAX_KERNEL_HEIGHT)
            v = MP_MAX_KERNEL_HEIGHT - 1;
        params->lx[500 + i] = short(v);
        params->lx[500 - i] = short(v);
    }
}

namespace mp {

Window windowForRadius(int r0, const MP_Params* params) {
    if (r0 > MP_MAX_KERNEL_HEIGHT)
        r0 = MP_MAX_KERNEL_HEIGHT;
    if (r0 < 0)
        r0 = 0;
    Window w;
    w.r0 = r0;
    w.s = MP_calcLoopstep(params->loopstep, r0, params);
    if (w.s < 1)
        w.s = 1;
    w.r = r0 - r0 % w.s;
    if (w.r < 1)
        w.r = 1;
    return w;
}

Window windowFor(float factor, float slider, const MP_Params* params) {
    const float radius = factor * slider * params->previewscalingfactor * params->unit_kernel_multiplier;
    return windowForRadius(radius > 0.0f ? int(radius) : 0, params);
}

namespace {

int threads() { return MP_idealThreadCount < 1 ? 1 : MP_idealThreadCount; }

TaskFuncParams taskParams(LaunchBlock& block) {
    TaskFuncParams tp;
    tp.params = block.params;
    tp.params_v = &block;
    return tp;
}

// Window-table task: rows y_start..y_end inclusive of offsets, each over its footprint.
void windowTableTask(TaskFuncParams tp) {
    const auto& b = *static_cast<const LaunchBlock*>(tp.params_v);
    for (int ky = tp.y_start; ky <= tp.y_end; ++ky) {
        int reach = b.params ? b.params->lx[500 + ky] : 0;
        if (reach < b.r)
            reach = b.r;
        if (reach > 500)
            reach = 500;
        float* row = localexp[ky + 500] + 500;
        for (int kx = -reach; kx <= reach; ++kx) {
            const int index = int(float(kx * kx + ky * ky) * b.m);
            row[kx] = MP_exp_table[index < 65535 ? index : 65535];
        }
    }
}

// Queues the band start..end and makes its end the next band's start.
void queueBand(MP_TaskFunc task, TaskFuncParams& tp, int& start, int end) {
    tp.y_start = start;
    tp.y_end = end;
    C_AddTask(task, tp);
    start = end;
}

} // namespace

void runTablePass(MP_TaskFunc task, LaunchBlock& block) {
    const int n = threads();
    TaskFuncParams tp = taskParams(block);
    int start = 0;
    for (int i = 1; i <= n; ++i) {
        queueBand(task, tp, start, int(int64_t(i) * 65536 / n));
    }
    C_WaitTasks();
}

static void runBands(MP_TaskFunc task, LaunchBlock& block, bool queueEmpty) {
    const int n = threads();
    TaskFuncParams tp = taskParams(block);
    int start = 0;
    for (int i = 1; i <= n; ++i) {
        const int end = int(int64_t(i) * block.height / n);
        if (end > start || queueEmpty)
            queueBand(task, tp, start, end);
    }
    C_WaitTasks();
}

void runRowPass(MP_TaskFunc task, LaunchBlock& block) { runBands(task, block, false); }
void runSingleSweep(MP_TaskFunc task, LaunchBlock& block) { runBands(task, block, true); }

void runWindowTablePass(LaunchBlock& block) {
    const int n = threads();
    const int r = block.r > 500 ? 500 : block.r;
    TaskFuncParams tp = taskParams(block);
    int start = -r;
    for (int i = 1; i <= n; ++i) {
        int last = int(int64_t(i) * (2 * r + 1) / n) - r;
        if (last > r)
            last = r;
        if (last < start)
            continue;
        tp.y_start = start;
        tp.y_end = last;
        C_AddTask(windowTableTask, tp);
        start = last + 1;
    }
    C_WaitTasks();
}

MainPassBands mainPassBands(int height, const MainPass& pass) {
    MainPassBands bands;
    bands.height = height;
    bands.threads = threads();
    bands.blocks = height / (bands.threads * (pass.rowsPerTask > 0 ? pass.rowsPerTask : 64));
    if (bands.blocks < 1)
        bands.blocks = 1;
    return bands;
}

namespace {

// The bands of one main pass, taken one after another by the calling thread and the tasks it queued.
struct BandQueue {
    struct Band {
        int start, end, block;
    };
    MP_TaskFunc task = nullptr;
    TaskFuncParams tp;
    std::vector<Band> bands;
    std::atomic<int> next{0};
    std::unique_ptr<std::atomic<int>[]> left; // bands of each block not yet done
};

// Takes the next free band until none is left; after(), if given, follows each band.
template <class After>
void drainBands(BandQueue& q, After after) {
    for (int i = q.next.fetch_add(1); i < int(q.bands.size()); i = q.next.fetch_add(1)) {
        const BandQueue::Band& band = q.bands[size_t(i)];
        TaskFuncParams tp = q.tp;
        tp.y_start = band.start;
        tp.y_end = band.end;
        q.task(tp);
        q.left[band.block].fetch_sub(1, std::memory_order_acq_rel);
        after();
    }
}

void drainBandsTask(TaskFuncParams tp) {
    drainBands(*static_cast<BandQueue*>(tp.params_v), [] {});
}

} // namespace

void runMainPass(MP_TaskFunc task, LaunchBlock& block, const MainPass& pass) {
    const MainPassBands bands = mainPassBands(block.height, pass);
    const int n = bands.threads;
    const int height = block.height;
    // The calling thread and n - 1 queued tasks take the bands in order, each the next one free as soon as
    // its last one is done: no thread idles at a block's end until the slowest band of the block is done,
    // and no more than n bands run at once. The bands and their rows are those of blocks of n bands, and
    // each block's progress is reported by the calling thread, in order, once all of its rows are done.
    BandQueue q;
    q.task = task;
    q.tp = taskParams(block);
    q.left.reset(new std::atomic<int>[size_t(bands.blocks)]);
    std::vector<int> lastRow(size_t(bands.blocks));
    int start = 0;
    for (int l = 0; l < bands.blocks; ++l) {
        int end = start, count = 0;
        for (int i = 0; i < n; ++i) {
            // integer band ends: the last band of the last block ends exactly at the height
            end = bands.end(l * n + i);
            if (end > start) {
                q.bands.push_back({start, end, l});
                ++count;
                start = end;
            }
        }
        q.left[l].store(count);
        lastRow[size_t(l)] = end;
    }
    int reported = 0;
    const auto report = [&] {
        for (; reported < bands.blocks && q.left[reported].load(std::memory_order_acquire) == 0; ++reported)
            if (_category >= 0 && pass.progressPeriod > 0 && reported % pass.progressPeriod == 0)
                C_AddMessage(_category, float(lastRow[size_t(reported)]) / float(height) * _progressdelta +
                                            _progressstart);
    };
    TaskFuncParams helper;
    helper.params_v = &q;
    const int helpers = std::min(n, int(q.bands.size())) - 1;
    for (int i = 0; i < helpers; ++i)
        C_AddTask(drainBandsTask, helper);
    drainBands(q, report);
    C_WaitTasks(); // a helper no worker has started runs here and finds nothing left
    report();
}

MainPass mainPassOf(const char* name) {
    const MP_LaunchScheme s = MP_getKernelLaunchScheme(name);
    return MainPass{s.rowsPerTask, s.progressPeriod};
}

namespace {
struct CopyBlock : LaunchBlock {
    unsigned char* dst = nullptr;
    const unsigned char* from = nullptr;
    size_t bytes = 0;
    int chunks = 1;
};

void copyBackTask(TaskFuncParams tp) {
    const auto& b = *static_cast<const CopyBlock*>(tp.params_v);
    const size_t begin = b.bytes * size_t(tp.y_start) / size_t(b.chunks);
    const size_t end = b.bytes * size_t(tp.y_end) / size_t(b.chunks);
    std::memcpy(b.dst + begin, b.from + begin, end - begin);
}
} // namespace

void copyBack(void* dst, const void* target, size_t bytes) {
    if (!dst || !target || dst == target || bytes == 0)
        return;
    // A copy of a large image is bound by memory bandwidth, which one thread does not reach.
    CopyBlock b;
    b.dst = static_cast<unsigned char*>(dst);
    b.from = static_cast<const unsigned char*>(target);
    b.bytes = bytes;
    b.chunks = threads();
    b.height = b.chunks;
    runRowPass(copyBackTask, b);
}

void MP_TaskPre2_luminance(TaskFuncParams tp) {
    const auto& b = *static_cast<const LaunchBlock*>(tp.params_v);
    const LumWeights w(b.params);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* px = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.lum + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, px += 3)
            out[x] = w.of(px);
    }
}

ColumnWrap::ColumnWrap(int width, bool panorama) : m_table(nullptr) {
    if (!panorama || width < 1)
        return;
    m_table = static_cast<int*>(std::malloc(sizeof(int) * size_t(width + 2 * kReach)));
    if (!m_table)
        return; // without its table the task clips at the edges instead of wrapping
    for (int c = -kReach; c < width + kReach; ++c)
        m_table[c + kReach] = ((c % width) + width) % width;
}

ColumnWrap::~ColumnWrap() { std::free(m_table); }

} // namespace mp
