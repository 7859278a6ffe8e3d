#pragma once
// The frame every CPU launcher follows: radius and sampling step, the scratch tables, the pre-passes
// (table, row, window table), the main pass in blocks of bands with progress, and the per-pixel
// conventions of the row tasks. A launcher keeps its launch values in a block derived from
// mp::LaunchBlock; its row tasks receive a pointer to it and know only their band of rows.

#include "MP_params.h"
#include "MP_state.h"
#include "kernelthreads.h"

#include <cstdint>

// Process-wide 65536-entry scratch tables, indexed by a 16-bit value i standing for i / 65535. Each kernel
// fills the ones it reads; their content is that of the kernel that ran last.
extern float MP_temp_table[MP_TABLE_ALLOC];
extern float MP_temp2_table[MP_TABLE_ALLOC];
extern float MP_temp3_table[MP_TABLE_ALLOC];
extern float MP_temp4_table[MP_TABLE_ALLOC];
extern float MP_itemp_table[MP_TABLE_ALLOC];
extern float MP_itemp2_table[MP_TABLE_ALLOC];
extern float MP_litemp_table[MP_TABLE_ALLOC];
/// Spatial weight of the window offset (kx, ky) at [ky + 500][kx + 500].
extern float localexp[1001][1001];

/// Sampling step of neighbourhood loops: loopstep + radius / trunc(cpu_loopstep_mulitplier).
int MP_calcLoopstep(int loopstep, int radius, const MP_Params* params);
/// Fills lx with the half widths of a superquadric footprint of radius n (0..500) and the record's
/// kernel exponent; every other entry becomes 0.
void MP_setKernelSuperquadricTable(int n, MP_Params* params);

namespace mp {

constexpr float kInv65535 = 1.5259022e-05f;

/// Output convention of float tasks: below 0 gives 0, above 1 gives 65535, else trunc(v * 65535).
inline uint16_t toChannel(float v) {
    if (v < 0.0f)
        return 0;
    if (v > 1.0f)
        return 65535;
    return static_cast<uint16_t>(v * 65535.0f);
}

/// Fixed-point luminance weights of a record: trunc(weight * 16384).
struct LumWeights {
    int32_t r, g, b;
    explicit LumWeights(const MP_Params* p)
        : r(int32_t(p->lumr * 16384.0f)), g(int32_t(p->lumg * 16384.0f)), b(int32_t(p->lumb * 16384.0f)) {}
    uint16_t of(const uint16_t* px) const {
        return static_cast<uint16_t>((r * int32_t(px[0]) + g * int32_t(px[1]) + b * int32_t(px[2])) >> 14);
    }
};

/// What checkLaunch returns when the launcher should run.
constexpr int kLaunch = 1;
/// Arguments the dispatcher rejects before any launcher runs; a direct call must not crash on them
/// either. kLaunch when the launcher should run, else what it returns: -2 for a missing buffer or record,
/// 0 for an empty image.
inline int checkLaunch(int width, int height, const void* src, const void* dst, const void* params) {
    if (!src || !dst || !params)
        return -2;
    return (width < 1 || height < 1) ? 0 : kLaunch;
}

/// Radius and sampling step of a neighbourhood kernel.
struct Window {
    int r0; // the unrounded radius F * p[0][0] * previewscalingfactor * unit_kernel_multiplier
    int r;  // r0 lowered to a multiple of the step, at least 1
    int s;  // the sampling step
};
/// Radius and step from a family factor and a slider value (usually p[0][0]).
Window windowFor(float factor, float slider, const MP_Params* params);
/// Radius and step from an already computed radius.
Window windowForRadius(int r0, const MP_Params* params);

/// Launch values every pass of the frame reads; a kernel's own block derives from it.
struct LaunchBlock {
    int width = 0;
    int height = 0;
    int r = 1;                         // window radius
    int s = 1;                         // sampling step
    float m = 0.0f;                    // multiplier of the window-table pass
    const uint16_t* src = nullptr;     // source image
    uint16_t* target = nullptr;        // what the main tasks write: destination or scratch copy
    uint16_t* lum = nullptr;           // 16-bit luminance plane of the source
    uint16_t* table16 = nullptr;       // 65536-entry 16-bit table
    const MP_Params* params = nullptr; // the kernel's record
};

/// How a main pass reports progress.
struct MainPass {
    int rowsPerTask = 64;   // block of T * rowsPerTask rows
    int progressPeriod = 1; // report after blocks 0, P, 2P ...; 0: never
};

/// The main pass of a kernel as its policy row gives it (block size and progress period).
MainPass mainPassOf(const char* name);
/// The row bands a main pass over `height` rows queues, in that order: band i ends at row end(i) and
/// starts where band i - 1 ends (band 0 at row 0); empty bands are not queued.
struct MainPassBands {
    int height = 0, threads = 1, blocks = 1;
    int count() const { return threads * blocks; }
    int end(int i) const { return int((int64_t(i) + 1) * height / (int64_t(blocks) * threads)); }
};
MainPassBands mainPassBands(int height, const MainPass& pass = MainPass());
/// Copy-back of the frame: a main pass's target (the scratch copy) into the destination, in bands on the
/// task pool; nothing when the two are one buffer.
void copyBack(void* dst, const void* target, size_t bytes);

/// Table pass: T bands over the entries 0..65535, all queued (empty ones too), one wait.
void runTablePass(MP_TaskFunc task, LaunchBlock& block);
/// Row pre-pass: T bands over the rows, empty bands not queued, one wait, no progress.
void runRowPass(MP_TaskFunc task, LaunchBlock& block);
/// Single sweep: T bands over the rows, every band queued, one wait, no progress.
void runSingleSweep(MP_TaskFunc task, LaunchBlock& block);
/// Window-table pass: fills localexp for the row offsets -r..r with exp(-(kx^2 + ky^2) * m) through
/// MP_exp_table, covering each row's footprint half width; block.r, block.m and block.params are read.
void runWindowTablePass(LaunchBlock& block);
/// Main pass in blocks of T bands; after each block's wait, reports progress on the dispatcher's category.
void runMainPass(MP_TaskFunc task, LaunchBlock& block, const MainPass& pass = MainPass());

/// The standard luminance pre-pass task: block.lum = fixed-point luminance of block.src.
void MP_TaskPre2_luminance(TaskFuncParams tp);

/// The wrapped column of every x + kx a window can reach (-500 <= x + kx < width + 500), built per task in
/// panorama mode; a footprint wider than the image wraps more than once.
class ColumnWrap {
  public:
    static constexpr int kReach = 500;
    explicit ColumnWrap(int width, bool panorama);
    ~ColumnWrap();
    ColumnWrap(const ColumnWrap&) = delete;
    ColumnWrap& operator=(const ColumnWrap&) = delete;
    bool active() const { return m_table != nullptr; }
    int operator()(int column) const { return m_table[column + kReach]; }

  private:
    int* m_table;
};

/// The frame's window walk of pixel (x, y), handed out row by row so that a sample loop runs over one row
/// with a fixed step: f(ky, first kx, last kx). Rows are stepped by s from -r, starting at the first grid row
/// inside the image (wrapped: at max(-r, -y)); columns span the row's footprint half width lx[500 + ky],
/// clipped at the image to the grid of -lx + k*s unless they wrap (then the caller wraps them).
template <typename F>
inline void forEachWindowRow(const LaunchBlock& b, bool wrapped, int x, int y, F&& f) {
    const int r = b.r, s = b.s;
    int y1 = -r;
    if (y + y1 < 0)
        y1 = wrapped ? -y : y1 + ((-(y + y1)) + s - 1) / s * s;
    const int y2 = r < b.height - 1 - y ? r : b.height - 1 - y;
    for (int ky = y1; ky <= y2; ky += s) {
        int lx = b.params->lx[500 + ky];
        if (lx > 500)
            lx = 500;
        int kx1 = -lx, kx2 = lx;
        if (!wrapped) {
            if (x + kx1 < 0)
                kx1 += ((-(x + kx1)) + s - 1) / s * s;
            if (kx2 > b.width - 1 - x)
                kx2 = b.width - 1 - x;
        }
        f(ky, kx1, kx2);
    }
}

/// Visits the window of pixel (x, y) sample by sample, by the rules of forEachWindowRow, wrapped in
/// panorama mode: f(kx, ky, column, row).
template <typename F>
inline void forEachWindowSample(const LaunchBlock& b, const ColumnWrap& wrap, int x, int y, F&& f) {
    const bool wrapped = wrap.active();
    forEachWindowRow(b, wrapped, x, y, [&](int ky, int kx1, int kx2) {
        const int row = y + ky;
        if (wrapped) {
            for (int kx = kx1; kx <= kx2; kx += b.s)
                f(kx, ky, wrap(x + kx), row);
        } else {
            for (int kx = kx1; kx <= kx2; kx += b.s)
                f(kx, ky, x + kx, row);
        }
    });
}

} // namespace mp
