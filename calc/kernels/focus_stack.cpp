// The focus-stack and detail weight kernels. Each turns one exposure (16-bit RGB) into a 16-bit weight map
// that is high where the exposure is sharp: a per-pixel measure from the pixel's neighbours (pre-pass),
// averaged over the superquadric footprint (main pass), scaled by the exposure weight and coded as
// clamp(v, 0, 1) * 65534 + 1.
//
// The footprint average reads row prefix sums of the per-pixel measure, so a footprint row costs one
// subtraction whatever its length. Integer measures keep their prefixes in wrapping unsigned integers (a
// span's difference is exact as long as the span's own sum fits), real measures in double. Where samples
// carry a spatial weight (the first program's lum, rgb and var kernels), a footprint row splits into the
// few runs of equal weight in the window table, each summed from the prefixes.

#include "focus_stack.h"

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_policy.h"
#include "MP_preview.h"
#include "buildform.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

constexpr float kHdrKernelSize = float(MP_MAX_HDR_KERNELSIZE);

/// Weight coding of every HDR weight: 1 for v <= 0 (and NaN), 65535 for v >= 1, else trunc(v * 65534 + 1).
inline uint16_t codeWeight(float v) {
    if (!(v > 0.0f))
        return 1;
    if (v >= 1.0f)
        return 65535;
    return static_cast<uint16_t>(v * MP_HDR_MUL + MP_HDR_ADD);
}

/// (2 * p[2][0])^3: the merge's per-exposure weight.
inline float exposureWeight(const MP_Params* p) {
    const float b = 2.0f * p->p[2][0];
    return b * b * b;
}

inline int minInt(int a, int b) { return a < b ? a : b; }
inline int maxInt(int a, int b) { return a > b ? a : b; }

// ---------------------------------------------------------------------------------------------------------
// Footprint: per row offset ky (-r..r) the half width h = lx[500 + ky] and the column runs -h..h of equal
// sample weight.

struct Span {
    int a;   // first column offset
    int b;   // last column offset
    float g; // sample weight of the run
};

struct Footprint {
    int r = 1;
    bool weighted = false;
    std::vector<int> first; // first span of row ky at first[ky + r]; first[2r + 1] ends the last row
    std::vector<Span> spans;

    /// Unweighted: one run per row. Weighted: runs of equal localexp entries (the table must be filled).
    void build(int radius, const MP_Params* params, bool withWeights) {
        r = radius;
        weighted = withWeights;
        first.assign(size_t(2 * r + 2), 0);
        spans.clear();
        spans.reserve(size_t(2 * r + 1) * (weighted ? 5 : 1));
        for (int ky = -r; ky <= r; ++ky) {
            first[size_t(ky + r)] = int(spans.size());
            int h = params->lx[500 + ky];
            h = h < 0 ? 0 : (h > 500 ? 500 : h);
            if (!weighted) {
                spans.push_back({-h, h, 1.0f});
                continue;
            }
            const float* row = localexp[ky + 500] + 500;
            Span run{-h, -h, row[-h]};
            for (int kx = -h + 1; kx <= h; ++kx) {
                if (row[kx] != run.g) {
                    spans.push_back(run);
                    run = {kx, kx, row[kx]};
                } else {
                    run.b = kx;
                }
            }
            spans.push_back(run);
        }
        first[size_t(2 * r + 1)] = int(spans.size());
    }
};

// ---------------------------------------------------------------------------------------------------------
// Launch block and prefix sums.

enum class Measure { Lin, Lum, Rgb, Var, Mse, Mce, Detail, RgbDetail };

struct FocusBlock : mp::LaunchBlock {
    const Footprint* fp = nullptr;
    void* prefix = nullptr; // row prefix sums, width + 1 entries a row, the first 0
    float weight = 0.0f;    // (2 p[2][0])^3
    float threshold = 0.0f; // subtracted from the weight (later program)
    float day = 0.0f;       // preferred brightness of the detail kernels
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};

inline const FocusBlock& blockOf(const TaskFuncParams& tp) {
    return *static_cast<const FocusBlock*>(tp.params_v);
}

inline size_t prefixStride(int width) { return size_t(width) + 1; }

template <typename P>
inline P* prefixRow(const FocusBlock& b, int y) {
    return static_cast<P*>(b.prefix) + size_t(y) * prefixStride(b.width);
}

/// The source rows above, at and below y (clamped) and a pixel's clamped horizontal neighbours.
struct Rows {
    const uint16_t* up;
    const uint16_t* mid;
    const uint16_t* down;
    Rows(const mp::LaunchBlock& b, int y) {
        const size_t w3 = size_t(b.width) * 3;
        mid = b.src + size_t(y) * w3;
        up = b.src + size_t(y > 0 ? y - 1 : 0) * w3;
        down = b.src + size_t(y + 1 < b.height ? y + 1 : b.height - 1) * w3;
    }
};
inline int leftOf(int x) { return x > 0 ? x - 1 : 0; }
inline int rightOf(int x, int width) { return x + 1 < width ? x + 1 : width - 1; }

inline int absInt(int v) { return v < 0 ? -v : v; }

/// Brightness of a pixel in floating point: the luminance weights over the channels / 65535.
inline float brightness(const FocusBlock& b, const uint16_t* px) {
    return float(px[0]) * mp::kInv65535 * b.lumr + float(px[1]) * mp::kInv65535 * b.lumg +
           float(px[2]) * mp::kInv65535 * b.lumb;
}

// ---------------------------------------------------------------------------------------------------------
// Pre-passes: the per-pixel measure as row prefix sums.

void MP_TaskPre2_calcPixelHDRfocusstacklin(TaskFuncParams tp) {
    const FocusBlock& b = blockOf(tp);
    const mp::LumWeights lw(b.params);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* px = b.src + size_t(y) * size_t(b.width) * 3;
        uint32_t* p = prefixRow<uint32_t>(b, y);
        uint32_t acc = 0;
        p[0] = 0;
        for (int x = 0; x < b.width; ++x, px += 3) {
            acc += lw.of(px);
            p[x + 1] = acc;
        }
    }
}

/// Colour contrast: the absolute channel differences to the four edge neighbours / 12.
void MP_TaskPre2_calcPixelHDRfocusstackrgb(TaskFuncParams tp) {
    const FocusBlock& b = blockOf(tp);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const Rows rows(b, y);
        uint32_t* p = prefixRow<uint32_t>(b, y);
        uint32_t acc = 0;
        p[0] = 0;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t* c = rows.mid + 3 * x;
            const uint16_t* n[4] = {rows.up + 3 * x, rows.down + 3 * x, rows.mid + 3 * leftOf(x),
                                    rows.mid + 3 * rightOf(x, b.width)};
            int sum = 0;
            for (const uint16_t* q : n)
                sum += absInt(int(q[0]) - int(c[0])) + absInt(int(q[1]) - int(c[1])) +
                       absInt(int(q[2]) - int(c[2]));
            acc += uint32_t(sum / 12);
            p[x + 1] = acc;
        }
    }
}

/// Luminance deviation: the mean absolute deviation of the pixel's and its four neighbours' luminances from
/// their mean, in integer steps.
void MP_TaskPre2_calcPixelHDRfocusstackvar(TaskFuncParams tp) {
    const FocusBlock& b = blockOf(tp);
    const mp::LumWeights lw(b.params);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const Rows rows(b, y);
        uint32_t* p = prefixRow<uint32_t>(b, y);
        uint32_t acc = 0;
        p[0] = 0;
        for (int x = 0; x < b.width; ++x) {
            const int l[5] = {lw.of(rows.mid + 3 * x), lw.of(rows.up + 3 * x), lw.of(rows.down + 3 * x),
                              lw.of(rows.mid + 3 * leftOf(x)), lw.of(rows.mid + 3 * rightOf(x, b.width))};
            const int mean = (l[0] + l[1] + l[2] + l[3] + l[4]) / 5;
            const int dev = absInt(l[0] - mean) + absInt(l[1] - mean) + absInt(l[2] - mean) +
                            absInt(l[3] - mean) + absInt(l[4] - mean);
            acc += uint32_t(dev / 5);
            p[x + 1] = acc;
        }
    }
}

/// Squared colour error to the four edge neighbours, raw 16-bit units (exact in 64 bits).
void MP_TaskPre2_calcPixelHDRfocusstackmse(TaskFuncParams tp) {
    const FocusBlock& b = blockOf(tp);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const Rows rows(b, y);
        uint64_t* p = prefixRow<uint64_t>(b, y);
        uint64_t acc = 0;
        p[0] = 0;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t* c = rows.mid + 3 * x;
            const uint16_t* n[4] = {rows.up + 3 * x, rows.down + 3 * x, rows.mid + 3 * leftOf(x),
                                    rows.mid + 3 * rightOf(x, b.width)};
            uint64_t d = 0;
            for (const uint16_t* q : n) {
                const int64_t dr = int64_t(q[0]) - c[0], dg = int64_t(q[1]) - c[1], db = int64_t(q[2]) - c[2];
                d += uint64_t(dr * dr + dg * dg + db * db);
            }
            acc += d;
            p[x + 1] = acc;
        }
    }
}

/// Cubed channel-sum error to the eight neighbours, edge neighbours counted twice: sqrt(sum / 12).
void MP_TaskPre2_calcPixelHDRfocusstackmce(TaskFuncParams tp) {
    const FocusBlock& b = blockOf(tp);
    constexpr float kScale = 0.33333f / 65535.0f;
    constexpr float kTwelfth = 1.0f / 12.0f;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const Rows rows(b, y);
        double* p = prefixRow<double>(b, y);
        double acc = 0.0;
        p[0] = 0.0;
        for (int x = 0; x < b.width; ++x) {
            const int l = 3 * leftOf(x), c = 3 * x, r = 3 * rightOf(x, b.width);
            auto sum3 = [](const uint16_t* q) { return int(q[0]) + int(q[1]) + int(q[2]); };
            const int s0 = sum3(rows.mid + c);
            auto cube = [&](const uint16_t* q) {
                const float d = float(absInt(sum3(q) - s0)) * kScale;
                return d * d * d;
            };
            const float edge =
                cube(rows.up + c) + cube(rows.down + c) + cube(rows.mid + l) + cube(rows.mid + r);
            const float diag =
                cube(rows.up + l) + cube(rows.up + r) + cube(rows.down + l) + cube(rows.down + r);
            acc += double(std::sqrt((2.0f * edge + diag) * kTwelfth));
            p[x + 1] = acc;
        }
    }
}

/// Squared luminance error to the four edge neighbours, luminance in raw 16-bit units.
void MP_TaskPre2_calcPixelHDRdetail(TaskFuncParams tp) {
    const FocusBlock& b = blockOf(tp);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const Rows rows(b, y);
        double* p = prefixRow<double>(b, y);
        double acc = 0.0;
        p[0] = 0.0;
        auto lum = [&b](const uint16_t* q) {
            return float(q[0]) * b.lumr + float(q[1]) * b.lumg + float(q[2]) * b.lumb;
        };
        for (int x = 0; x < b.width; ++x) {
            const float l0 = lum(rows.mid + 3 * x);
            const float d[4] = {lum(rows.up + 3 * x) - l0, lum(rows.down + 3 * x) - l0,
                                lum(rows.mid + 3 * leftOf(x)) - l0,
                                lum(rows.mid + 3 * rightOf(x, b.width)) - l0};
            acc += double(d[0] * d[0] + d[1] * d[1] + d[2] * d[2] + d[3] * d[3]);
            p[x + 1] = acc;
        }
    }
}

/// Largest absolute channel difference to each of the four edge neighbours, summed.
void MP_TaskPre2_calcPixelHDRrgbdetail(TaskFuncParams tp) {
    const FocusBlock& b = blockOf(tp);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const Rows rows(b, y);
        uint32_t* p = prefixRow<uint32_t>(b, y);
        uint32_t acc = 0;
        p[0] = 0;
        for (int x = 0; x < b.width; ++x) {
            const uint16_t* c = rows.mid + 3 * x;
            const uint16_t* n[4] = {rows.up + 3 * x, rows.down + 3 * x, rows.mid + 3 * leftOf(x),
                                    rows.mid + 3 * rightOf(x, b.width)};
            int sum = 0;
            for (const uint16_t* q : n)
                sum += maxInt(maxInt(absInt(int(q[0]) - int(c[0])), absInt(int(q[1]) - int(c[1]))),
                              absInt(int(q[2]) - int(c[2])));
            acc += uint32_t(sum);
            p[x + 1] = acc;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Main passes.

// A main task works through its rows in chunks of columns. For every run of the footprint it adds the run's
// sum to all pixels of the chunk at once: a vectorisable loop over the pixels whose run lies inside the
// image, and a clipped run for the pixels near the left and right edges. Every pixel receives its runs in
// footprint order whichever way they are summed, so the result does not depend on the band or chunk.

constexpr int kChunk = 256;

inline uint16_t* targetRow(const FocusBlock& b, int y) { return b.target + size_t(y) * size_t(b.width); }

/// Accumulators of one pixel: exact integers for integer measures without sample weights, else double.
template <typename P, bool W>
struct Acc {
    using S = typename std::conditional<W || std::is_same<P, double>::value, double, uint64_t>::type;
    using N = typename std::conditional<W, double, int32_t>::type;
};

/// The sum of a prefix row between two positions, as the accumulator adds it.
inline uint64_t runSum(uint32_t hi, uint32_t lo) { return uint32_t(hi - lo); }
inline uint64_t runSum(uint64_t hi, uint64_t lo) { return hi - lo; }
inline double runSum(double hi, double lo) { return hi - lo; }
/// Weighted runs: the run sum of a contrast measure stays below 2^31 (at most 1001 values of 65535).
inline double runSum(uint32_t hi, uint32_t lo, double g) { return g * double(int32_t(uint32_t(hi - lo))); }

/// s[j] += run sum between lo[j] and hi[j], in blocks of four the compiler vectorises.
template <typename S, typename P>
inline void addRuns(S* __restrict s, const P* __restrict lo, const P* __restrict hi, int count) {
    int j = 0;
    for (; j + 4 <= count; j += 4)
        for (int k = 0; k < 4; ++k)
            s[j + k] += runSum(hi[j + k], lo[j + k]);
    for (; j < count; ++j)
        s[j] += runSum(hi[j], lo[j]);
}
inline void addRuns(double* __restrict s, const uint32_t* __restrict lo, const uint32_t* __restrict hi,
                    int count, double g) {
    int j = 0;
    for (; j + 4 <= count; j += 4)
        for (int k = 0; k < 4; ++k)
            s[j + k] += runSum(hi[j + k], lo[j + k], g);
    for (; j < count; ++j)
        s[j] += runSum(hi[j], lo[j], g);
}
template <typename N>
inline void addCounts(N* __restrict n, int count, N v) {
    int j = 0;
    for (; j + 4 <= count; j += 4)
        for (int k = 0; k < 4; ++k)
            n[j + k] += v;
    for (; j < count; ++j)
        n[j] += v;
}

/// Pixel range [i0, i1) of the chunk [xs, xe) whose run a..c lies inside the image of the given width.
inline void interior(int xs, int xe, int a, int c, int width, int& i0, int& i1) {
    i0 = maxInt(xs, -a);
    i1 = minInt(xe, width - c);
    if (i1 < i0)
        i1 = i0;
}

/// Footprint sums s and sample counts (or weights) n of the pixels xs..xe-1 of row y from the prefixes.
template <typename P, bool W>
void chunkSums(const FocusBlock& b, int y, int xs, int xe, typename Acc<P, W>::S* s,
               typename Acc<P, W>::N* n) {
    using S = typename Acc<P, W>::S;
    using N = typename Acc<P, W>::N;
    const Footprint& fp = *b.fp;
    const int w = b.width;
    for (int j = 0; j < xe - xs; ++j) {
        s[j] = S(0);
        n[j] = N(0);
    }
    const int y1 = maxInt(-fp.r, -y), y2 = minInt(fp.r, b.height - 1 - y);
    for (int ky = y1; ky <= y2; ++ky) {
        const P* row = prefixRow<P>(b, y + ky);
        const int end = fp.first[size_t(ky + fp.r) + 1];
        for (int i = fp.first[size_t(ky + fp.r)]; i < end; ++i) {
            const Span& sp = fp.spans[size_t(i)];
            const double g = double(sp.g);
            auto clipped = [&](int x) {
                const int lo = maxInt(sp.a, -x), hi = minInt(sp.b, w - 1 - x);
                if (lo > hi)
                    return;
                if constexpr (W) {
                    s[x - xs] += runSum(row[x + hi + 1], row[x + lo], g);
                    n[x - xs] += g * double(hi - lo + 1);
                } else {
                    s[x - xs] += runSum(row[x + hi + 1], row[x + lo]);
                    n[x - xs] += hi - lo + 1;
                }
            };
            int i0, i1;
            interior(xs, xe, sp.a, sp.b, w, i0, i1);
            for (int x = xs; x < i0; ++x)
                clipped(x);
            if (i0 < i1) {
                const int len = sp.b - sp.a + 1;
                if constexpr (W) {
                    addRuns(s + (i0 - xs), row + i0 + sp.a, row + i0 + sp.b + 1, i1 - i0, g);
                    addCounts(n + (i0 - xs), i1 - i0, g * double(len));
                } else {
                    addRuns(s + (i0 - xs), row + i0 + sp.a, row + i0 + sp.b + 1, i1 - i0);
                    addCounts(n + (i0 - xs), i1 - i0, N(len));
                }
            }
            for (int x = i1 > i0 ? i1 : i0; x < xe; ++x)
                clipped(x);
        }
    }
}

/// Runs a prefix-sum main task: weight(x, y, s, n) gives the weight of each pixel from its footprint sum.
template <typename P, bool W, typename F>
void footprintRows(const TaskFuncParams& tp, F&& weight) {
    const FocusBlock& b = blockOf(tp);
    typename Acc<P, W>::S s[kChunk];
    typename Acc<P, W>::N n[kChunk];
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = targetRow(b, y);
        for (int xs = 0; xs < b.width; xs += kChunk) {
            const int xe = minInt(b.width, xs + kChunk);
            chunkSums<P, W>(b, y, xs, xe, s, n);
            for (int x = xs; x < xe; ++x)
                out[x] = weight(x, y, double(s[x - xs]), double(n[x - xs]));
        }
    }
}

/// Distance of the pixel's luminance from the footprint mean.
void MP_Task_calcPixelHDRfocusstacklin(TaskFuncParams tp) {
    const FocusBlock& b = blockOf(tp);
    footprintRows<uint32_t, false>(tp, [&b](int x, int y, double s, double n) {
        const uint32_t* own = prefixRow<uint32_t>(b, y);
        const double l0 = double(uint32_t(own[x + 1] - own[x]));
        const float m = float(std::fabs(n * l0 - s) / (65535.0 * n));
        return codeWeight(m * b.weight - b.threshold);
    });
}

/// Sum of |c - q[k]| over the columns lo..hi of a luminance row.
inline uint32_t absRun(const uint16_t* q, int lo, int hi, int c) {
    uint32_t sum = 0;
    for (int k = lo; k <= hi; ++k)
        sum += uint32_t(absInt(int(q[k]) - c));
    return sum;
}

/// As chunkSums for the absolute luminance differences to the chunk's own pixels; eight pixels at a time
/// keep their run sums in vector lanes.
template <bool W>
void chunkAbsSums(const FocusBlock& b, int y, int xs, int xe, double* s, double* n) {
    const Footprint& fp = *b.fp;
    const int w = b.width;
    const uint16_t* own = b.lum + size_t(y) * size_t(w);
    for (int j = 0; j < xe - xs; ++j)
        s[j] = n[j] = 0.0;
    const int y1 = maxInt(-fp.r, -y), y2 = minInt(fp.r, b.height - 1 - y);
    for (int ky = y1; ky <= y2; ++ky) {
        const uint16_t* row = b.lum + size_t(y + ky) * size_t(w);
        const int end = fp.first[size_t(ky + fp.r) + 1];
        for (int i = fp.first[size_t(ky + fp.r)]; i < end; ++i) {
            const Span& sp = fp.spans[size_t(i)];
            const double g = W ? double(sp.g) : 1.0;
            auto add = [&](int x, uint32_t sum, int count) {
                s[x - xs] += W ? g * double(sum) : double(sum);
                n[x - xs] += W ? g * double(count) : double(count);
            };
            auto clipped = [&](int x) {
                const int lo = maxInt(sp.a, -x), hi = minInt(sp.b, w - 1 - x);
                if (lo <= hi)
                    add(x, absRun(row + x, lo, hi, own[x]), hi - lo + 1);
            };
            int i0, i1;
            interior(xs, xe, sp.a, sp.b, w, i0, i1);
            for (int x = xs; x < i0; ++x)
                clipped(x);
            const int len = sp.b - sp.a + 1;
            int x = i0;
            for (; x + 8 <= i1; x += 8) {
                int c0[8];
                uint32_t lane[8] = {0, 0, 0, 0, 0, 0, 0, 0};
                for (int j = 0; j < 8; ++j)
                    c0[j] = own[x + j];
                for (int kx = sp.a; kx <= sp.b; ++kx) {
                    const uint16_t* q = row + x + kx;
                    for (int j = 0; j < 8; ++j)
                        lane[j] += uint32_t(absInt(c0[j] - int(q[j])));
                }
                for (int j = 0; j < 8; ++j)
                    add(x + j, lane[j], len);
            }
            for (; x < i1; ++x)
                add(x, absRun(row + x, sp.a, sp.b, own[x]), len);
            for (x = i1 > i0 ? i1 : i0; x < xe; ++x)
                clipped(x);
        }
    }
}

/// Mean absolute luminance difference between the pixel and its footprint.
template <bool W>
void lumRows(const TaskFuncParams& tp) {
    const FocusBlock& b = blockOf(tp);
    double s[kChunk], n[kChunk];
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = targetRow(b, y);
        for (int xs = 0; xs < b.width; xs += kChunk) {
            const int xe = minInt(b.width, xs + kChunk);
            chunkAbsSums<W>(b, y, xs, xe, s, n);
            for (int x = xs; x < xe; ++x) {
                const float m = float(s[x - xs] / (65535.0 * n[x - xs]));
                out[x] = codeWeight(m * b.weight - b.threshold);
            }
        }
    }
}
void MP_Task_calcPixelHDRfocusstacklum(TaskFuncParams tp) {
    if (blockOf(tp).fp->weighted)
        lumRows<true>(tp);
    else
        lumRows<false>(tp);
}

/// Footprint mean of a contrast measure relative to the pixel's brightness.
template <bool W>
void contrastRows(const TaskFuncParams& tp, float scale) {
    const FocusBlock& b = blockOf(tp);
    footprintRows<uint32_t, W>(tp, [&b, scale](int x, int y, double s, double n) {
        const uint16_t* px = b.src + (size_t(y) * size_t(b.width) + size_t(x)) * 3;
        const float m = float(s / n) * scale / (brightness(b, px) + MP_EPSILON);
        return codeWeight(m * b.weight - b.threshold);
    });
}
void contrastTask(const TaskFuncParams& tp, float scale) {
    if (blockOf(tp).fp->weighted)
        contrastRows<true>(tp, scale);
    else
        contrastRows<false>(tp, scale);
}
void MP_Task_calcPixelHDRfocusstackrgb(TaskFuncParams tp) { contrastTask(tp, 3.0f * 0.3333f / 65535.0f); }
void MP_Task_calcPixelHDRfocusstackvar(TaskFuncParams tp) { contrastTask(tp, 1.0f / 65535.0f); }

/// Root of the summed squared colour error of the footprint, per sample.
void MP_Task_calcPixelHDRfocusstackmse(TaskFuncParams tp) {
    const FocusBlock& b = blockOf(tp);
    footprintRows<uint64_t, false>(tp, [&b](int, int, double s, double n) {
        const float m = float(std::sqrt(s) / 65535.0);
        return codeWeight(m / float(n) * b.weight - b.threshold);
    });
}

/// Mean of the cubed-error measure over the footprint.
void MP_Task_calcPixelHDRfocusstackmce(TaskFuncParams tp) {
    const FocusBlock& b = blockOf(tp);
    footprintRows<double, false>(
        tp, [&b](int, int, double s, double n) { return codeWeight(float(s / n) * b.weight - b.threshold); });
}

/// Detail of the footprint, favouring pixels whose brightness lies near the preferred one.
template <typename P>
void detailRows(const TaskFuncParams& tp) {
    const FocusBlock& b = blockOf(tp);
    footprintRows<P, false>(tp, [&b](int x, int y, double s, double n) {
        const uint16_t* px = b.src + (size_t(y) * size_t(b.width) + size_t(x)) * 3;
        const float m = float(std::sqrt(s) / 65535.0);
        const float grey = float(int(px[0]) + int(px[1]) + int(px[2])) * mp::kInv65535 * 0.3333f;
        const float k = 1.0f - std::fabs(b.day - grey);
        return codeWeight(k * m / float(n) * b.weight);
    });
}
void MP_Task_calcPixelHDRdetail(TaskFuncParams tp) { detailRows<double>(tp); }
void MP_Task_calcPixelHDRrgbdetail(TaskFuncParams tp) { detailRows<uint32_t>(tp); }

// ---------------------------------------------------------------------------------------------------------
// The common launcher.

struct MeasureInfo {
    MP_TaskFunc pre;
    MP_TaskFunc main;
    size_t prefixBytes;     // bytes of one prefix entry; 0: the kernel keeps a luminance plane instead
    bool readsSourceInMain; // the main pass reads the centre pixel of the exposure
};

MeasureInfo infoOf(Measure m) {
    switch (m) {
    case Measure::Lin:
        return {MP_TaskPre2_calcPixelHDRfocusstacklin, MP_Task_calcPixelHDRfocusstacklin, 4, false};
    case Measure::Lum: return {mp::MP_TaskPre2_luminance, MP_Task_calcPixelHDRfocusstacklum, 0, false};
    case Measure::Rgb:
        return {MP_TaskPre2_calcPixelHDRfocusstackrgb, MP_Task_calcPixelHDRfocusstackrgb, 4, true};
    case Measure::Var:
        return {MP_TaskPre2_calcPixelHDRfocusstackvar, MP_Task_calcPixelHDRfocusstackvar, 4, true};
    case Measure::Mse:
        return {MP_TaskPre2_calcPixelHDRfocusstackmse, MP_Task_calcPixelHDRfocusstackmse, 8, false};
    case Measure::Mce:
        return {MP_TaskPre2_calcPixelHDRfocusstackmce, MP_Task_calcPixelHDRfocusstackmce, 8, false};
    case Measure::Detail: return {MP_TaskPre2_calcPixelHDRdetail, MP_Task_calcPixelHDRdetail, 8, true};
    case Measure::RgbDetail: break;
    }
    return {MP_TaskPre2_calcPixelHDRrgbdetail, MP_Task_calcPixelHDRrgbdetail, 4, true};
}

/// Bytes of the scratch block for a level of width x height: the prefix sums or the luminance plane.
uint64_t measureBytes(const MeasureInfo& info, int width, int height) {
    if (info.prefixBytes == 0)
        return uint64_t(width) * uint64_t(height) * 2;
    return (uint64_t(width) + 1) * uint64_t(height) * info.prefixBytes;
}

/// True when the exposure and the weight map share memory.
bool overlaps(const uint16_t* src, const uint16_t* dst, int width, int height) {
    const uintptr_t s0 = reinterpret_cast<uintptr_t>(src), d0 = reinterpret_cast<uintptr_t>(dst);
    const uintptr_t s1 = s0 + uintptr_t(width) * uintptr_t(height) * 6;
    const uintptr_t d1 = d0 + uintptr_t(width) * uintptr_t(height) * 2;
    return s0 < d1 && d0 < s1;
}

/// Fills the block's common launch values for one level.
void setLevel(FocusBlock& b, const MP_Params* params, int width, int height, const uint16_t* src) {
    b.width = width;
    b.height = height;
    b.src = src;
    b.params = params;
    b.lumr = params->lumr;
    b.lumg = params->lumg;
    b.lumb = params->lumb;
}

/// Pre-pass and main pass of one measure over a prepared block, writing b.target.
void runMeasure(const MeasureInfo& info, FocusBlock& b, const char* name) {
    mp::runRowPass(info.pre, b);
    mp::runMainPass(info.main, b, mp::mainPassOf(name));
}

/// One focus or detail weight map. `weighted`: samples carry the window table's Gaussian weights.
int launchMeasure(Measure measure, const char* name, int width, int height, const unsigned short* src,
                  unsigned short* dst, const MP_Params* params, float threshold, bool weighted) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    const MeasureInfo info = infoOf(measure);
    const mp::Window win = mp::windowFor(kHdrKernelSize, params->p[0][0], params);

    // The main tasks of kernels that read the exposure's centre pixel write a scratch copy when the weight
    // map shares the exposure's memory; the copy goes to the destination after the pass.
    const bool copyBack = info.readsSourceInMain && overlaps(src, dst, width, height);
    const uint64_t measureSize = measureBytes(info, width, height);
    const uint64_t mapSize = uint64_t(width) * uint64_t(height) * 2;
    auto* scratch = static_cast<unsigned char*>(MP_UpdateBuffer(measureSize + (copyBack ? mapSize : 0)));
    if (!scratch)
        return -1;

    FocusBlock b;
    setLevel(b, params, width, height, src);
    b.r = win.r;
    b.s = win.s;
    b.weight = exposureWeight(params);
    b.threshold = threshold;
    b.day = params->p[3][0];
    if (info.prefixBytes == 0)
        b.lum = reinterpret_cast<uint16_t*>(scratch);
    else
        b.prefix = scratch;
    b.target = copyBack ? reinterpret_cast<uint16_t*>(scratch + measureSize) : dst;

    if (weighted) {
        b.m = 1.0f / float(win.r * win.r);
        mp::runWindowTablePass(b);
    }
    Footprint fp;
    fp.build(win.r, params, weighted);
    b.fp = &fp;

    runMeasure(info, b, name);
    if (copyBack)
        mp::copyBack(dst, b.target, size_t(mapSize));
    return 0;
}

/// The four focus stacks of both programs: the first program weighs the footprint samples by the window
/// table (practically equal weights) and subtracts nothing; the later one counts every sample once and
/// subtracts the contrast limit turned into a threshold.
int launchFocusStack(Measure measure, const char* name, float k, float power, int width, int height,
                     const unsigned short* src, unsigned short* dst, const MP_Params* params) {
    if (!params)
        return -2;
    const bool later = lumivo::isLaterForm();
    const float threshold =
        later ? MP_calcFocusStackStrength(params->p[3][0] * k, power, params->p[0][0], width, height) : 0.0f;
    const bool weighted = !later && measure != Measure::Lin;
    return launchMeasure(measure, name, width, height, src, dst, params, threshold, weighted);
}

int launchErrorMeasure(Measure measure, const char* name, float c, float e, int width, int height,
                       const unsigned short* src, unsigned short* dst, const MP_Params* params) {
    if (!params)
        return -2;
    const float threshold = MP_calcFocusStackStrength(params->p[3][0] * c, e, params->p[0][0], width, height);
    return launchMeasure(measure, name, width, height, src, dst, params, threshold, false);
}

// ---------------------------------------------------------------------------------------------------------
// Pyramid: the error measure on the full, half and quarter size picture, averaged at full size.

struct PyramidBlock : mp::LaunchBlock {
    int32_t* acc = nullptr;
    uint16_t* map = nullptr;
    int levels = 1;
};

void MP_TaskAdd_calcPixelHDRfocusstackpyramid(TaskFuncParams tp) {
    const auto& b = *static_cast<const PyramidBlock*>(tp.params_v);
    const size_t w = size_t(b.width);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.map + size_t(y) * w;
        int32_t* acc = b.acc + size_t(y) * w;
        for (size_t x = 0; x < w; ++x)
            acc[x] += in[x];
    }
}

void MP_TaskAverage_calcPixelHDRfocusstackpyramid(TaskFuncParams tp) {
    const auto& b = *static_cast<const PyramidBlock*>(tp.params_v);
    const size_t w = size_t(b.width);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const int32_t* acc = b.acc + size_t(y) * w;
        uint16_t* out = b.map + size_t(y) * w;
        for (size_t x = 0; x < w; ++x)
            out[x] = uint16_t(acc[x] / b.levels);
    }
}

int launchPyramid(Measure measure, const char* name, float c, float e, int width, int height,
                  const unsigned short* src, unsigned short* dst, const MP_Params* params) {
    if (const int code = mp::checkLaunch(width, height, src, dst, params); code != mp::kLaunch)
        return code;
    const MeasureInfo info = infoOf(measure);
    const mp::Window win = mp::windowFor(kHdrKernelSize, params->p[0][0], params);
    const float threshold = MP_calcFocusStackStrength(params->p[3][0] * c, e, params->p[0][0], width, height);
    const size_t pixels = size_t(width) * size_t(height);

    void* scratch = MP_UpdateBuffer(measureBytes(info, width, height));
    auto* levelBuffer = static_cast<uint16_t*>(std::malloc(pixels * 4 * sizeof(uint16_t)));
    auto* acc = static_cast<int32_t*>(std::calloc(pixels, sizeof(int32_t)));
    if (!scratch || !levelBuffer || !acc) {
        std::free(levelBuffer);
        std::free(acc);
        return -1;
    }

    // Level sizes and their pictures and maps in the level buffer. Both coarse pictures are made before
    // the full level writes the destination, so a weight map in the exposure's own memory reads the
    // untouched exposure.
    struct Level {
        int w, h;
        uint16_t* picture;
        uint16_t* map;
    };
    Level levels[3];
    uint16_t* next = levelBuffer;
    const float scales[3] = {1.0f, 0.5f, 0.25f};
    for (int i = 0; i < 3; ++i) {
        Level& lv = levels[i];
        lv.w = int(float(width) * scales[i]);
        lv.h = int(float(height) * scales[i]);
        lv.picture = lv.map = nullptr;
        if (i == 0 || lv.w < 1 || lv.h < 1)
            continue;
        lv.picture = next;
        lv.map = next + size_t(lv.w) * size_t(lv.h) * 3;
        next = lv.map + size_t(lv.w) * size_t(lv.h);
        MP_MT_zoomPreviewPicture(float(lv.w), float(lv.h), float(lv.w), float(width), float(height), 0.0f, 0.0f,
                                 float(width), float(height), src, lv.picture);
    }

    Footprint fp;
    fp.build(win.r, params, false);
    PyramidBlock pb;
    pb.width = width;
    pb.height = height;
    pb.acc = acc;
    pb.map = dst;
    pb.levels = 0;
    for (int i = 0; i < 3; ++i) {
        const Level& lv = levels[i];
        if (lv.w < 1 || lv.h < 1)
            continue; // an image of fewer than four columns or rows has no quarter level: average the rest
        FocusBlock b;
        setLevel(b, params, lv.w, lv.h, i == 0 ? src : lv.picture);
        b.r = win.r;
        b.s = win.s;
        b.weight = exposureWeight(params);
        b.threshold = threshold;
        b.prefix = scratch;
        b.fp = &fp;
        b.target = i == 0 ? dst : lv.map;
        runMeasure(info, b, name);
        if (i != 0)
            MP_MT_zoomPreviewPictureInterpolate2(float(width), float(height), float(width), float(lv.w),
                                                 float(lv.h), 0.0f, 0.0f, float(lv.w), float(lv.h), lv.map, dst);
        mp::runRowPass(MP_TaskAdd_calcPixelHDRfocusstackpyramid, pb);
        ++pb.levels;
    }
    mp::runRowPass(MP_TaskAverage_calcPixelHDRfocusstackpyramid, pb);

    std::free(levelBuffer);
    std::free(acc);
    return 0;
}

const char* const kFocusStackNames[] = {
    "MP_calcPixelHDRfocusstacklin",        "MP_calcPixelHDRfocusstacklum",
    "MP_calcPixelHDRfocusstackrgb",        "MP_calcPixelHDRfocusstackvar",
    "MP_calcPixelHDRfocusstackmse",        "MP_calcPixelHDRfocusstackmce",
    "MP_calcPixelHDRfocusstackpyramidmse", "MP_calcPixelHDRfocusstackpyramidmce",
};

} // namespace

float MP_calcFocusStackStrength(float strength, float power, float radiusSlider, int width, int height) {
    const float megapixels = float(int64_t(width) * int64_t(height)) / 1000000.0f;
    if (megapixels > 1.0f)
        strength /= std::pow(megapixels, power);
    const float k = radiusSlider > 0.75f ? 1.8f : 3.5f;
    return strength * (1.0f + (0.75f - radiusSlider) * k);
}

int MP_UI_checkKernelIsFocusStack(const char* name) {
    if (!name)
        return 0;
    const size_t len = std::strlen(name);
    for (const char* full : kFocusStackNames)
        if (std::strncmp(full, name, len) == 0)
            return 1;
    return 0;
}

int MP_calcPixelHDRfocusstacklin(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                 int, MP_Params* params) {
    return launchFocusStack(Measure::Lin, "MP_calcPixelHDRfocusstacklin", 0.13f, 0.0f, width, height, src,
                            dst, params);
}

int MP_calcPixelHDRfocusstacklum(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                 int, MP_Params* params) {
    return launchFocusStack(Measure::Lum, "MP_calcPixelHDRfocusstacklum", 0.29f, 0.01f, width, height, src,
                            dst, params);
}

int MP_calcPixelHDRfocusstackrgb(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                 int, MP_Params* params) {
    return launchFocusStack(Measure::Rgb, "MP_calcPixelHDRfocusstackrgb", 0.32f, 0.05f, width, height, src,
                            dst, params);
}

int MP_calcPixelHDRfocusstackvar(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                 int, MP_Params* params) {
    return launchFocusStack(Measure::Var, "MP_calcPixelHDRfocusstackvar", 0.2f, 0.05f, width, height, src,
                            dst, params);
}

int MP_calcPixelHDRfocusstackmse(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                 int, MP_Params* params) {
    return launchErrorMeasure(Measure::Mse, "MP_calcPixelHDRfocusstackmse", 0.05f, 0.45f, width, height, src,
                              dst, params);
}

int MP_calcPixelHDRfocusstackmce(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                 int, MP_Params* params) {
    return launchErrorMeasure(Measure::Mce, "MP_calcPixelHDRfocusstackmce", 0.006f, 0.11f, width, height, src,
                              dst, params);
}

int MP_calcPixelHDRfocusstackpyramidmse(int width, int height, const unsigned short* src, unsigned short* dst,
                                        int, int, MP_Params* params) {
    return launchPyramid(Measure::Mse, "MP_calcPixelHDRfocusstackpyramidmse", 0.08f, 0.45f, width, height,
                         src, dst, params);
}

int MP_calcPixelHDRfocusstackpyramidmce(int width, int height, const unsigned short* src, unsigned short* dst,
                                        int, int, MP_Params* params) {
    return launchPyramid(Measure::Mce, "MP_calcPixelHDRfocusstackpyramidmce", 0.007f, 0.11f, width, height,
                         src, dst, params);
}

int MP_calcPixelHDRdetail(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params) {
    return launchMeasure(Measure::Detail, "MP_calcPixelHDRdetail", width, height, src, dst, params, 0.0f,
                         false);
}

int MP_calcPixelHDRrgbdetail(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params) {
    return launchMeasure(Measure::RgbDetail, "MP_calcPixelHDRrgbdetail", width, height, src, dst, params,
                         0.0f, false);
}
