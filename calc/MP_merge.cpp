#include "MP_merge.h"

#include "MP_luminance.h"
#include "MP_progress.h"
#include "MP_scratchpool.h"
#include "MP_state.h"
#include "buildform.h"
#include "kernelthreads.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define LUMIVO_MERGE_SSE2 1
#else
#define LUMIVO_MERGE_SSE2 0
#endif

namespace {

// ---------------------------------------------------------------------------------------------------------
// Scratch memory. Every routine takes its own, so slices and the save thread never share any; the limit
// lets the tests see how a routine behaves when memory runs out.

std::atomic<uint64_t> g_scratchLimit{0};

// A routine's scratch: large blocks come from the scratch pool, so the planes of one merge serve the next.
template <typename T>
class Scratch {
  public:
    Scratch() = default;
    explicit Scratch(size_t bytes) : m_lease(std::make_unique<MP_ScratchLease>(bytes)) {}
    T* get() const { return m_lease ? m_lease->as<T>() : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T& operator[](size_t i) const { return get()[i]; }
    void reset() { m_lease.reset(); }

  private:
    std::unique_ptr<MP_ScratchLease> m_lease;
};

template <typename T>
Scratch<T> allocScratch(size_t count) {
    if (count == 0)
        count = 1;
    if (count > SIZE_MAX / sizeof(T))
        return Scratch<T>();
    const size_t bytes = count * sizeof(T);
    const uint64_t limit = g_scratchLimit.load(std::memory_order_relaxed);
    if (limit != 0 && bytes > limit)
        return Scratch<T>();
    return Scratch<T>(bytes);
}

int threadCount() { return MP_idealThreadCount < 1 ? 1 : MP_idealThreadCount; }

// Clips a row range to the image; false when nothing is left.
bool clipRows(int height, int& first, int& end) {
    if (first < 0)
        first = 0;
    if (end > height)
        end = height;
    return first < end;
}

// ---------------------------------------------------------------------------------------------------------
// The fused weights and colour sums of one row, shared by the fixed-point and the floating-point fusion.

struct FusionSlots {
    int n = 0;
    const uint16_t* image[MP_MAX_SERIES_IMAGES] = {};
    const uint16_t* weight[MP_MAX_SERIES_IMAGES] = {};
    const int16_t* manual[MP_MAX_SERIES_IMAGES] = {}; // null: the neutral map, 0 everywhere
};

short g_neutralManual = 0;

FusionSlots fusionSlots(const MP_SeriesParams& sp) {
    FusionSlots s;
    for (int k = 0; k < MP_MAX_SERIES_IMAGES; ++k) {
        if (!sp.images[k] || !sp.weightmaps[k] || !sp.manualweightmaps[k])
            continue;
        s.image[s.n] = sp.images[k];
        s.weight[s.n] = sp.weightmaps[k];
        s.manual[s.n] = sp.manualweightmaps[k] == &g_neutralManual ? nullptr : sp.manualweightmaps[k];
        ++s.n;
    }
    return s;
}

// Row scratch of a fusion: (n + 1) x width ints for the fused weights and the per-pixel sums, then
// 3 x width ints for the colour sums.
struct FusionRow {
    int32_t* d = nullptr;    // n x width fused weights
    int32_t* q = nullptr;    // width: the weight sums, then (2^30 / sum) >> 1
    int32_t* sums = nullptr; // 3 x width colour sums

    static size_t intsFor(int n, int width) { return (size_t(n) + 4) * size_t(width); }
    FusionRow(int32_t* block, int n, int width)
        : d(block), q(block + size_t(n) * size_t(width)), sums(block + (size_t(n) + 1) * size_t(width)) {}
};

// The fusion's steps over a span of pixels. Rows are walked in spans of kSpan pixels, whose fixed length
// and unaliased pointers let the compiler turn the per-pixel steps into vector code; a row's last, shorter
// span runs the same steps with its own count (Span = 0).
constexpr int kSpan = 64;
// The manual weights of a span of a neutral slot.
alignas(16) const int16_t kNeutralSpan[kSpan] = {};

template <int Span>
inline int32_t spanWeights(int count, const uint16_t* __restrict w, const int16_t* __restrict m,
                           int32_t* __restrict d, int32_t* __restrict q) {
    const int n = Span > 0 ? Span : count;
    int32_t bits = 0;
    for (int x = 0; x < n; ++x) {
        const int32_t mk = m[x];
        int32_t v = int32_t(w[x]) + 2 * mk;
        v = v < 32 ? 32 : v;
        d[x] = v;
        q[x] += v;
        bits |= mk;
    }
    return bits;
}

// The sum is at least 32. The double quotient truncates to the exact integer quotient: a fraction of at
// least 1/sum is far above the double's resolution at quotients below 2^25.
template <int Span>
inline void spanReciprocals(int count, int32_t* __restrict q) {
    const int n = Span > 0 ? Span : count;
    for (int x = 0; x < n; ++x)
        q[x] = int32_t(1073741824.0 / double(q[x])) >> 1;
}

// A slot's 13-bit weight: q <= 2^29 / sum and d <= sum, so the product stays below 2^28 and the weights of
// a pixel add up to at most 8192.
template <int Span>
inline void spanSlotWeights(int count, const int32_t* __restrict q, const int32_t* __restrict d,
                            uint16_t* __restrict e) {
    const int n = Span > 0 ? Span : count;
    for (int x = 0; x < n; ++x)
        e[x] = uint16_t((q[x] * (d[x] >> 1)) >> 15);
}

#if LUMIVO_MERGE_SSE2
// Colour sums of eight pixels: each pixel's weight is spread over its three channels by shuffles, and the
// 16 x 16-bit products are widened to 32 bits; the 24 sums stay in registers over the slots.
inline void colourSums8(int n, const uint16_t (*e)[kSpan], int x, const uint16_t* const* image,
                        int32_t* sums) {
    __m128i acc0 = _mm_setzero_si128(), acc1 = acc0, acc2 = acc0, acc3 = acc0, acc4 = acc0, acc5 = acc0;
    for (int k = 0; k < n; ++k) {
        const __m128i ek = _mm_load_si128(reinterpret_cast<const __m128i*>(e[k] + x));
        // e0 e0 e0 e1 e1 e1 e2 e2 | e2 e3 e3 e3 e4 e4 e4 e5 | e5 e5 e6 e6 e6 e7 e7 e7
        const __m128i w0 = _mm_unpacklo_epi64(_mm_shufflelo_epi16(ek, _MM_SHUFFLE(1, 0, 0, 0)),
                                              _mm_shufflelo_epi16(ek, _MM_SHUFFLE(2, 2, 1, 1)));
        const __m128i w1 =
            _mm_castpd_si128(_mm_move_sd(_mm_castsi128_pd(_mm_shufflehi_epi16(ek, _MM_SHUFFLE(1, 0, 0, 0))),
                                         _mm_castsi128_pd(_mm_shufflelo_epi16(ek, _MM_SHUFFLE(3, 3, 3, 2)))));
        const __m128i w2 = _mm_unpackhi_epi64(_mm_shufflehi_epi16(ek, _MM_SHUFFLE(2, 2, 1, 1)),
                                              _mm_shufflehi_epi16(ek, _MM_SHUFFLE(3, 3, 3, 2)));
        const __m128i* img = reinterpret_cast<const __m128i*>(image[k] + 3 * size_t(x));
        const __m128i v0 = _mm_loadu_si128(img), v1 = _mm_loadu_si128(img + 1), v2 = _mm_loadu_si128(img + 2);
        const __m128i lo0 = _mm_mullo_epi16(v0, w0), hi0 = _mm_mulhi_epu16(v0, w0);
        const __m128i lo1 = _mm_mullo_epi16(v1, w1), hi1 = _mm_mulhi_epu16(v1, w1);
        const __m128i lo2 = _mm_mullo_epi16(v2, w2), hi2 = _mm_mulhi_epu16(v2, w2);
        acc0 = _mm_add_epi32(acc0, _mm_unpacklo_epi16(lo0, hi0));
        acc1 = _mm_add_epi32(acc1, _mm_unpackhi_epi16(lo0, hi0));
        acc2 = _mm_add_epi32(acc2, _mm_unpacklo_epi16(lo1, hi1));
        acc3 = _mm_add_epi32(acc3, _mm_unpackhi_epi16(lo1, hi1));
        acc4 = _mm_add_epi32(acc4, _mm_unpacklo_epi16(lo2, hi2));
        acc5 = _mm_add_epi32(acc5, _mm_unpackhi_epi16(lo2, hi2));
    }
    __m128i* out = reinterpret_cast<__m128i*>(sums + 3 * size_t(x));
    _mm_storeu_si128(out, acc0);
    _mm_storeu_si128(out + 1, acc1);
    _mm_storeu_si128(out + 2, acc2);
    _mm_storeu_si128(out + 3, acc3);
    _mm_storeu_si128(out + 4, acc4);
    _mm_storeu_si128(out + 5, acc5);
}
#endif

// Colour sums of pixels from..to-1 of a span, one pixel at a time.
void colourSumsScalar(int n, size_t from, size_t to, const uint16_t (*e)[kSpan], const uint16_t* const* image,
                      int32_t* sums) {
    for (size_t x = from; x < to; ++x) {
        int32_t r = 0, g = 0, b = 0;
        for (int k = 0; k < n; ++k) {
            const int32_t ek = e[k][x];
            const uint16_t* p = image[k] + 3 * x;
            r += ek * int32_t(p[0]);
            g += ek * int32_t(p[1]);
            b += ek * int32_t(p[2]);
        }
        sums[3 * x] = r;
        sums[3 * x + 1] = g;
        sums[3 * x + 2] = b;
    }
}

template <int Span>
inline void spanColourSums(int n, int count, const uint16_t (*e)[kSpan], const uint16_t* const* image,
                           int32_t* sums) {
    const int pixels = Span > 0 ? Span : count;
    int x = 0;
#if LUMIVO_MERGE_SSE2
    for (; x + 8 <= pixels; x += 8)
        colourSums8(n, e, x, image, sums);
    if constexpr (Span % 8 == 0 && Span > 0)
        return;
#endif
    colourSumsScalar(n, size_t(x), size_t(pixels), e, image, sums);
}

template <int Span>
inline int32_t fuseSpan(const FusionSlots& s, int count, size_t pix0, size_t x0, const FusionRow& row,
                        size_t width) {
    int32_t* q = row.q + x0;
    int32_t manual = 0;
    std::memset(q, 0, size_t(count) * sizeof(int32_t));
    for (int k = 0; k < s.n; ++k)
        manual |= spanWeights<Span>(count, s.weight[k] + pix0 + x0,
                                    s.manual[k] ? s.manual[k] + pix0 + x0 : kNeutralSpan,
                                    row.d + size_t(k) * width + x0, q);
    spanReciprocals<Span>(count, q);
    alignas(16) uint16_t e[MP_MAX_SERIES_IMAGES][kSpan];
    const uint16_t* image[MP_MAX_SERIES_IMAGES];
    for (int k = 0; k < s.n; ++k) {
        spanSlotWeights<Span>(count, q, row.d + size_t(k) * width + x0, e[k]);
        image[k] = s.image[k] + 3 * (pix0 + x0);
    }
    spanColourSums<Span>(s.n, count, e, image, row.sums + 3 * x0);
    return manual;
}

// Colour sums of one row: every slot weighs max(32, w + 2m), the weights are scaled to add up to about
// 8192 through one 30-bit reciprocal per pixel. Returns the OR of the row's manual weights. Without any
// slot the sums are 0.
int32_t fuseRow(const FusionSlots& s, int width, size_t pix0, const FusionRow& row) {
    if (s.n == 0) {
        std::memset(row.sums, 0, 3 * size_t(width) * sizeof(int32_t));
        return 0;
    }
    int32_t manual = 0;
    int x0 = 0;
    for (; x0 + kSpan <= width; x0 += kSpan)
        manual |= fuseSpan<kSpan>(s, kSpan, pix0, size_t(x0), row, size_t(width));
    if (x0 < width)
        manual |= fuseSpan<0>(s, width - x0, pix0, size_t(x0), row, size_t(width));
    return manual;
}

// Fixed-point result of a span: the colour sums >> 13, clamped.
template <int Span>
inline void spanResult(int count, const int32_t* __restrict sums, uint16_t* __restrict out) {
    const int n = Span > 0 ? Span : count;
    for (int i = 0; i < n; ++i) {
        const int32_t v = sums[i] >> 13;
        out[i] = uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Proportional normalisation of a span: each weight times trunc(2^24 / sum) >> 8.

template <int Span>
inline void spanAddWeights(int count, const uint16_t* __restrict w, int32_t* __restrict q) {
    const int n = Span > 0 ? Span : count;
    for (int x = 0; x < n; ++x)
        q[x] += w[x];
}

// Exact integer quotient through a double, as in the fusion. A pixel without weight keeps 0 whatever its
// factor, so its sum counts as 1.
template <int Span>
inline void spanShares(int count, int32_t* __restrict q) {
    const int n = Span > 0 ? Span : count;
    for (int x = 0; x < n; ++x)
        q[x] = int32_t(16777216.0 / double(q[x] > 0 ? q[x] : 1));
}

// A weight that is its pixel's whole sum and a power of two would scale to 65536 and wrap to 0.
template <int Span>
inline void spanScaleWeights(int count, uint16_t* __restrict w, const int32_t* __restrict q) {
    const int n = Span > 0 ? Span : count;
    for (int x = 0; x < n; ++x) {
        const int32_t v = (int32_t(w[x]) * q[x]) >> 8;
        w[x] = uint16_t(v > 65535 ? 65535 : v);
    }
}

template <int Span>
inline void normaliseSpan(int count, uint16_t* const* maps, int n, size_t pix0, int32_t* q) {
    std::memset(q, 0, size_t(Span > 0 ? Span : count) * sizeof(int32_t));
    for (int k = 0; k < n; ++k)
        spanAddWeights<Span>(count, maps[k] + pix0, q);
    spanShares<Span>(count, q);
    for (int k = 0; k < n; ++k)
        spanScaleWeights<Span>(count, maps[k] + pix0, q);
}

// ---------------------------------------------------------------------------------------------------------
// Floating-point fusion: tasks over row bands, each with its own row scratch.

struct FloatFusionBlock {
    FusionSlots slots;
    int width = 0;
    int height = 0;
    const uint16_t* master = nullptr;
    int16_t* ghost = nullptr;
    FIBITMAP* bitmap = nullptr; // null: the fusion only measures the range
    int bitmapFirst = 0;        // the image row in the bitmap's top row (a strip of the image)
    float minimum = 0.0f;
    float factor = 0.0f; // K
    float spread = 0.0f; // log2(n + 1) + 1.5 of the exponential mapping
    float gamma = 1.0f;
    bool expMapping = true;
    const float* curve = nullptr; // the mapping at kCurveSteps + 1 points of the stretched range 0..1
    bool mapAfterFusion = false;  // the range is known already: each fused row is mapped at once
};

// The range mapping through a table: its curve is smooth on 0..1, so linear interpolation between 65536
// steps stays far below the precision a 32-bit file keeps (a relative error under 1e-5). Only the darkest
// 1/256 of the range, where a power curve bends most, is computed exactly.
constexpr int kCurveSteps = 65536;
constexpr float kExactBelow = 1.0f / 256.0f;

inline float mapExactly(float v, float minimum, float k, float spread, float gamma, bool expMapping) {
    if (expMapping) {
        float x = (v - minimum) * k * spread;
        x = (std::exp(x) - 1.0f) * 0.75f + 0.25f * x;
        return std::pow(x, gamma);
    }
    return std::pow((v - minimum) * k, gamma);
}

std::vector<float> mappingCurve(float spread, float gamma, bool expMapping) {
    std::vector<float> curve(size_t(kCurveSteps) + 2);
    for (int j = 0; j <= kCurveSteps + 1; ++j) {
        const double t = double(j) / kCurveSteps;
        double x = t;
        if (expMapping) {
            x = t * spread;
            x = (std::exp(x) - 1.0) * 0.75 + 0.25 * x;
        }
        curve[size_t(j)] = float(std::pow(x, double(gamma)));
    }
    return curve;
}

struct FloatFusionTask {
    FloatFusionBlock* block = nullptr;
    int32_t* scratch = nullptr;
    float lo = 0.0f;
    float hi = 0.0f;
};

FIRGBF* floatRow(const FloatFusionBlock& b, int y) {
    return reinterpret_cast<FIRGBF*>(
        FreeImage_GetScanLine(b.bitmap, int(FreeImage_GetHeight(b.bitmap)) - 1 - (y - b.bitmapFirst)));
}

void MP_TaskGhostAmount(TaskFuncParams tp) {
    const auto& b = *static_cast<const FloatFusionBlock*>(tp.params_v);
    const size_t w = size_t(b.width);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const size_t pix0 = size_t(y) * w;
        int16_t* out = b.ghost + pix0;
        for (size_t x = 0; x < w; ++x) {
            int32_t ghosted = 0;
            int32_t kept = 0;
            for (int k = 0; k < b.slots.n; ++k) {
                if (!b.slots.manual[k])
                    continue; // a neutral slot neither ghosts nor keeps
                const int32_t m = b.slots.manual[k][pix0 + x];
                if (m < 0)
                    ghosted += (-m) >> 1;
                else if (m > kept)
                    kept = m;
            }
            const int32_t g = std::min(ghosted, int32_t(32767)) - kept;
            out[x] = int16_t(g > 0 ? g : 0);
        }
    }
}

// Whether any manual weight in the band can mark a ghost: only a value of -2 or below adds to the ghost
// amount ((-m) >> 1 > 0).
struct GhostScan {
    const FusionSlots* slots = nullptr;
    size_t width = 0;
    std::atomic<int> found{0};
};

void MP_TaskScanGhosts(TaskFuncParams tp) {
    auto& g = *static_cast<GhostScan*>(tp.params_v);
    const size_t from = size_t(tp.y_start) * g.width, to = size_t(tp.y_end) * g.width;
    for (int k = 0; k < g.slots->n && !g.found.load(std::memory_order_relaxed); ++k) {
        const int16_t* m = g.slots->manual[k];
        if (!m)
            continue;
        int16_t low = 0;
        for (size_t i = from; i < to; ++i)
            low = std::min(low, m[i]);
        if (low <= -2)
            g.found.store(1);
    }
}

// Queues one band of rows per thread and waits.
void runRowBands(MP_TaskFunc task, void* block, int height) {
    const int t = threadCount();
    TaskFuncParams tp;
    tp.params_v = block;
    int start = 0;
    for (int i = 1; i <= t; ++i) {
        const int stop = i == t ? height : int(int64_t(i) * height / t);
        if (stop > start) {
            tp.y_start = start;
            tp.y_end = stop;
            C_AddTask(task, tp);
        }
        start = std::max(start, stop);
    }
    C_WaitTasks();
}

void mapRow(const FloatFusionBlock& b, float* v);

void MP_TaskFusionF32(TaskFuncParams tp) {
    auto& t = *static_cast<FloatFusionTask*>(tp.params_v);
    const FloatFusionBlock& b = *t.block;
    const int w = b.width;
    const FusionRow row(t.scratch, b.slots.n, w);
    float lo = t.lo, hi = t.hi;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const size_t pix0 = size_t(y) * size_t(w);
        fuseRow(b.slots, w, pix0, row);
        FIRGBF* out = b.bitmap ? floatRow(b, y) : nullptr;
        // Without a ghost map every amount is 0 and the factor 1: the fused colour stays as it is.
        const int16_t* ghost = b.ghost ? b.ghost + pix0 : nullptr;
        const uint16_t* master = b.master && ghost ? b.master + 3 * pix0 : nullptr;
        for (int x = 0; x < w; ++x) {
            float r = float(row.sums[3 * x]) * 1.8626451e-9f;
            float g = float(row.sums[3 * x + 1]) * 1.8626451e-9f;
            float bl = float(row.sums[3 * x + 2]) * 1.8626451e-9f;
            const float sum = r + g + bl;
            if (master && sum > 0.0f) {
                // In a ghosted area the pixel takes the master's brightness with the fused colour ratios.
                const uint16_t* mp = master + 3 * x;
                const float brightness =
                    float(mp[0]) / 65535.0f + float(mp[1]) / 65535.0f + float(mp[2]) / 65535.0f;
                const float amount = std::min(float(ghost[x]) / 16383.0f, 1.0f);
                const float f = brightness / sum * amount + (1.0f - amount);
                r *= f;
                g *= f;
                bl *= f;
            }
            lo = std::min(lo, std::min(r, std::min(g, bl)));
            hi = std::max(hi, std::max(r, std::max(g, bl)));
            if (out) {
                out[x].red = r;
                out[x].green = g;
                out[x].blue = bl;
            }
        }
        // A strip of a known range is mapped while its row is still in the cache.
        if (out && b.mapAfterFusion)
            mapRow(b, reinterpret_cast<float*>(out));
    }
    t.lo = lo;
    t.hi = hi;
}

// Maps one row of fused values over the block's range.
void mapRow(const FloatFusionBlock& b, float* v) {
    const float minimum = b.minimum, k = b.factor, spread = b.spread, gamma = b.gamma;
    const float* curve = b.curve;
    const int count = 3 * b.width;
    for (int i = 0; i < count; ++i) {
        const float s = (v[i] - minimum) * k;
        if (!(s >= kExactBelow) || !curve) {
            v[i] = mapExactly(v[i], minimum, k, spread, gamma, b.expMapping);
            continue;
        }
        // s is at most 1 up to rounding; the table has one spare point beyond it
        const float at = std::min(s, 1.0f) * float(kCurveSteps);
        const int j = int(at);
        const float f = at - float(j);
        v[i] = curve[j] + (curve[j + 1] - curve[j]) * f;
    }
}

void MP_TaskFusionF32Map(TaskFuncParams tp) {
    const auto& t = *static_cast<const FloatFusionTask*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        mapRow(*t.block, reinterpret_cast<float*>(floatRow(*t.block, y)));
}

// Runs a float-fusion task over rows first..end-1 in blocks of one band per task, reporting the progress
// of each block's first row before the block runs.
template <typename Report>
void runFloatBlocks(MP_TaskFunc task, std::vector<FloatFusionTask>& tasks, int first, int end,
                    Report report) {
    // Bands of at most 128 rows, but a short range (a strip of a streamed file) still gives every
    // thread a band.
    const int t = int(tasks.size());
    const int kRows = std::max(1, std::min(128, (end - first + t - 1) / t));
    for (int y0 = first; y0 < end; y0 += t * kRows) {
        report(y0);
        for (int i = 0; i < t; ++i) {
            const int s = y0 + i * kRows;
            if (s >= end)
                break;
            TaskFuncParams tp;
            tp.y_start = s;
            tp.y_end = std::min(end, s + kRows);
            tp.params_v = &tasks[size_t(i)];
            C_AddTask(task, tp);
        }
        C_WaitTasks();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Box blur of signed 16-bit maps: a horizontal running sum into a scratch map in row bands, then a vertical
// running sum over the scratch map in column bands.

struct BlurBlock {
    int width = 0;
    int height = 0;
    int r = 1;
    int64_t f = 0;
    bool wrap = false;
    const int16_t* in = nullptr;
    int16_t* scratch = nullptr;
    int16_t* out = nullptr;
    const int32_t* addColumn = nullptr; // column entering the window of x + 1
    const int32_t* subColumn = nullptr; // column leaving it
    int64_t* columnSums = nullptr;
};

inline int edgeIndex(int64_t i, int n, bool wrap) {
    if (wrap) {
        const int64_t m = i % n;
        return int(m < 0 ? m + n : m);
    }
    return int(i < 0 ? 0 : (i >= n ? n - 1 : i));
}

inline int16_t blurValue(int64_t sum, int64_t f) {
    const int64_t v = ((sum >> 8) * f) >> 8;
    return int16_t(v < -32768 ? -32768 : (v > 32767 ? 32767 : v));
}

void MP_TaskBlurSignedHor(TaskFuncParams tp) {
    const auto& b = *static_cast<const BlurBlock*>(tp.params_v);
    const size_t w = size_t(b.width);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const int16_t* row = b.in + size_t(y) * w;
        int16_t* out = b.scratch + size_t(y) * w;
        int64_t sum = 0;
        for (int j = -b.r + 1; j <= b.r; ++j)
            sum += row[edgeIndex(j, b.width, b.wrap)];
        for (size_t x = 0; x < w; ++x) {
            out[x] = blurValue(sum, b.f);
            sum += int64_t(row[b.addColumn[x]]) - int64_t(row[b.subColumn[x]]);
        }
    }
}

void MP_TaskBlurSignedVer(TaskFuncParams tp) {
    const auto& b = *static_cast<const BlurBlock*>(tp.params_v);
    const size_t w = size_t(b.width);
    const int x0 = tp.x_start, nx = tp.x_end - tp.x_start;
    int64_t* sums = b.columnSums + x0;
    std::fill(sums, sums + nx, int64_t(0));
    for (int j = -b.r + 1; j <= b.r; ++j) {
        const int16_t* row = b.scratch + size_t(edgeIndex(j, b.height, b.wrap)) * w + x0;
        for (int x = 0; x < nx; ++x)
            sums[x] += row[x];
    }
    for (int y = 0; y < b.height; ++y) {
        int16_t* out = b.out + size_t(y) * w + x0;
        for (int x = 0; x < nx; ++x)
            out[x] = blurValue(sums[x], b.f);
        const int16_t* add = b.scratch + size_t(edgeIndex(int64_t(y) + b.r + 1, b.height, b.wrap)) * w + x0;
        const int16_t* sub = b.scratch + size_t(edgeIndex(int64_t(y) - b.r + 1, b.height, b.wrap)) * w + x0;
        for (int x = 0; x < nx; ++x)
            sums[x] += int64_t(add[x]) - int64_t(sub[x]);
    }
}

int blurSigned(int width, int height, const short* src, short* dst, const MP_Params* params, bool wrap) {
    if (!src || !dst || !params)
        return -1;
    if (width < 1 || height < 1)
        return 0;
    const float passValue = params->p[1][0];
    if (!(passValue >= 1.0f)) // fewer than one pass, or NaN
        return 0;
    const float radiusValue = params->p[0][0] / passValue;
    if (!(radiusValue >= 1.0f))
        return 0;
    // A single column has nothing to blur across, and its radius would clamp to 0.
    if (width == 1)
        return 0;
    const int passes = passValue >= 65536.0f ? 65536 : int(passValue);
    int r = radiusValue >= float(width) ? width - 1 : int(radiusValue);

    const size_t pixels = size_t(width) * size_t(height);
    Scratch<int16_t> scratch = allocScratch<int16_t>(pixels);
    Scratch<int32_t> columns = allocScratch<int32_t>(2 * size_t(width));
    Scratch<int64_t> sums = allocScratch<int64_t>(size_t(width));
    if (!scratch || !columns || !sums)
        return -1;

    BlurBlock b;
    b.width = width;
    b.height = height;
    b.wrap = wrap;
    b.scratch = scratch.get();
    b.out = reinterpret_cast<int16_t*>(dst);
    b.addColumn = columns.get();
    b.subColumn = columns.get() + width;
    b.columnSums = sums.get();
    const int t = threadCount();
    for (int pass = 0; pass < passes; ++pass) {
        if (r >= width)
            r = width - 1;
        b.r = r;
        b.f = 65536 / (2 * int64_t(r));
        // The first pass reads the source; every later one blurs the previous pass's output.
        b.in = pass == 0 ? reinterpret_cast<const int16_t*>(src) : b.out;
        for (int x = 0; x < width; ++x) {
            columns[size_t(x)] = edgeIndex(int64_t(x) + r + 1, width, wrap);
            columns[size_t(width) + size_t(x)] = edgeIndex(int64_t(x) - r + 1, width, wrap);
        }
        TaskFuncParams tp;
        tp.params_v = &b;
        int start = 0;
        for (int i = 1; i <= t; ++i) {
            const int end = i == t ? height : int(int64_t(i) * height / t);
            if (end > start) {
                tp.y_start = start;
                tp.y_end = end;
                C_AddTask(MP_TaskBlurSignedHor, tp);
            }
            start = std::max(start, end);
        }
        C_WaitTasks();
        // Column bands in whole cache lines where the width allows.
        start = 0;
        for (int i = 1; i <= t; ++i) {
            int end = i == t ? width : int(int64_t(i) * width / t) / 32 * 32;
            if (end > start) {
                tp.x_start = start;
                tp.x_end = end;
                C_AddTask(MP_TaskBlurSignedVer, tp);
                start = end;
            }
        }
        C_WaitTasks();
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------------------
// Slices of the series' merge jobs.

struct SliceRun {
    MP_SeriesParams* sp = nullptr;
    int baseFirst = 0;
    bool fusion = false;
    std::atomic<int> failed{0};
};

// Runs merge slices y_start..y_end-1 (slice indices, not rows) one after the other.
void MP_TaskMergeSlices(TaskFuncParams tp) {
    auto& run = *static_cast<SliceRun*>(tp.params_v);
    for (int k = tp.y_start; k < tp.y_end; ++k) {
        int first = 0, end = 0;
        MP_mergeSliceRows(run.sp->height, k, &first, &end);
        const int code = run.fusion ? MP_UI_calcHDRfusion(run.sp, first, end)
                                    : MP_UI_normalizeWeightmaps(run.sp, first, end, run.baseFirst);
        if (code != 0)
            run.failed.store(1);
    }
}

int runSlices(SliceRun& run) {
    const int t = std::min(threadCount(), MP_MERGE_SLICES);
    TaskFuncParams tp;
    tp.params_v = &run;
    for (int i = 0; i < t; ++i) {
        tp.y_start = i * MP_MERGE_SLICES / t;
        tp.y_end = (i + 1) * MP_MERGE_SLICES / t;
        C_AddTask(MP_TaskMergeSlices, tp);
    }
    C_WaitTasks();
    return run.failed.load() ? -1 : 0;
}

} // namespace

void MP_setMergeScratchLimit(uint64_t bytes) { g_scratchLimit.store(bytes); }

short* MP_NeutralManualWeights() { return &g_neutralManual; }

void MP_ClearSeriesParams(MP_SeriesParams* sp) {
    if (sp)
        std::memset(static_cast<void*>(sp), 0, sizeof(MP_SeriesParams));
}

// ---------------------------------------------------------------------------------------------------------

int MP_UI_normalizeWeightmaps(MP_SeriesParams* sp, int first, int end, int baseFirst) {
    if (!sp || sp->width < 1 || sp->height < 1)
        return 0;
    uint16_t* maps[MP_MAX_SERIES_IMAGES];
    int n = 0;
    for (int k = 0; k < MP_MAX_SERIES_IMAGES; ++k)
        if (sp->weightmaps[k])
            maps[n++] = sp->weightmaps[k];
    if (n < 2)
        return 0;
    const int width = sp->width;
    const size_t cw = size_t(width);
    const int mode = MP_UI_GetHDRNormalizeMode();
    const bool later = lumivo::isLaterForm();

    if (mode == 0) {
        Scratch<int32_t> scratch = allocScratch<int32_t>(cw);
        if (!scratch)
            return -1;
        if (!clipRows(sp->height, first, end))
            return 0;
        int32_t* q = scratch.get();
        for (int y = first; y < end; ++y) {
            const size_t pix0 = size_t(y) * cw;
            int x = 0;
            for (; x + kSpan <= width; x += kSpan)
                normaliseSpan<kSpan>(0, maps, n, pix0 + size_t(x), q + x);
            if (x < width)
                normaliseSpan<0>(width - x, maps, n, pix0 + size_t(x), q + x);
        }
        return 0;
    }

    if (!later) {
        // Winner takes all: every weight equal to the largest shares it, all others drop to 0.
        if (!clipRows(sp->height, first, end))
            return 0;
        for (int y = first; y < end; ++y) {
            const size_t pix0 = size_t(y) * cw;
            for (size_t x = pix0; x < pix0 + cw; ++x) {
                int32_t top = 0, count = 0;
                for (int k = 0; k < n; ++k)
                    top = std::max(top, int32_t(maps[k][x]));
                for (int k = 0; k < n; ++k)
                    count += maps[k][x] == top;
                const uint16_t share = uint16_t(top / count);
                for (int k = 0; k < n; ++k)
                    maps[k][x] = maps[k][x] == top ? share : 0;
            }
        }
        return 0;
    }

    // Winner takes all, later form: ties all win in full; below 255 only the base map can win.
    Scratch<int32_t> scratch = allocScratch<int32_t>(cw);
    if (!scratch)
        return -1;
    if (!clipRows(sp->height, first, end))
        return 0;
    int32_t* top = scratch.get();
    const int base = baseFirst ? 0 : n - 1;
    for (int y = first; y < end; ++y) {
        const size_t pix0 = size_t(y) * cw;
        std::memset(top, 0, cw * sizeof(int32_t));
        for (int k = 0; k < n; ++k) {
            const uint16_t* w = maps[k] + pix0;
            for (int x = 0; x < width; ++x)
                top[x] = std::max(top[x], int32_t(w[x]));
        }
        for (int k = 0; k < n; ++k) {
            uint16_t* w = maps[k] + pix0;
            const int32_t floor = k == base ? 0 : 255;
            for (int x = 0; x < width; ++x)
                w[x] = int32_t(w[x]) == top[x] && int32_t(w[x]) >= floor ? 65535 : 0;
        }
    }
    return 0;
}

int MP_UI_calcHDRfusion(MP_SeriesParams* sp, int first, int end) {
    if (!sp || !sp->result || sp->width < 1 || sp->height < 1)
        return 0;
    const FusionSlots slots = fusionSlots(*sp);
    const int width = sp->width;
    Scratch<int32_t> scratch = allocScratch<int32_t>(FusionRow::intsFor(slots.n, width));
    if (!scratch)
        return -1;
    if (!clipRows(sp->height, first, end))
        return 0;
    const FusionRow row(scratch.get(), slots.n, width);
    const size_t channels = 3 * size_t(width);
    int32_t manual = 0;
    for (int y = first; y < end; ++y) {
        const size_t pix0 = size_t(y) * size_t(width);
        manual |= fuseRow(slots, width, pix0, row);
        uint16_t* out = sp->result + 3 * pix0;
        size_t i = 0;
        for (; i + 3 * kSpan <= channels; i += 3 * kSpan)
            spanResult<3 * kSpan>(0, row.sums + i, out + i);
        spanResult<0>(int(channels - i), row.sums + i, out + i);
    }
    if (manual != 0)
        MP_UI_SetIsHDRLuminanceBalanceNeeded(1);
    return 0;
}

// The float fusion's state between its passes: the ghost map, the range of the fused values and the
// mapping curve. The whole-image call and the strip stream share it, so a strip holds exactly the values
// the whole image would.
struct MP_FloatFusionStream::SState {
    FloatFusionBlock block;
    Scratch<int16_t> ghost;
    std::vector<float> curve;
    int category = 0;
};

namespace {

// Builds the block of a record (no bitmap yet) and its ghost map; false without scratch memory.
bool prepareFloatFusion(const MP_SeriesParams& sp, MP_FloatFusionStream::SState& s) {
    FloatFusionBlock& b = s.block;
    b.slots = fusionSlots(sp);
    b.width = sp.width;
    b.height = sp.height;
    b.master = sp.master;
    b.gamma = MP_UI_GetHDRGammaValue();
    b.spread = std::log2(float(b.slots.n + 1)) + 1.5f;
    b.expMapping = !lumivo::isLaterForm();
    // The ghost map only matters with a master to pull towards and a manual weight that marks a ghost;
    // otherwise every amount would be 0, and building and blurring the map would change nothing.
    bool ghosted = false;
    if (b.master) {
        GhostScan scan;
        scan.slots = &b.slots;
        scan.width = size_t(b.width);
        runRowBands(MP_TaskScanGhosts, &scan, b.height);
        ghosted = scan.found.load() != 0;
    }
    if (!ghosted)
        return true;
    s.ghost = allocScratch<int16_t>(size_t(b.width) * size_t(b.height));
    if (!s.ghost)
        return false;
    b.ghost = s.ghost.get();
    runRowBands(MP_TaskGhostAmount, &b, b.height);
    MP_Params blur;
    MP_ClearParams(&blur);
    blur.p[0][0] = float(std::max(b.width, b.height)) / 10.0f;
    blur.p[1][0] = 1.0f;
    return MP_BlurSignedShortBuffer(b.width, b.height, b.ghost, b.ghost, 2, 2, &blur) == 0;
}

std::vector<FloatFusionTask> floatFusionTasks(FloatFusionBlock& b, int32_t* scratch, size_t rowInts) {
    std::vector<FloatFusionTask> tasks(static_cast<size_t>(threadCount()));
    for (size_t i = 0; i < tasks.size(); ++i) {
        tasks[i].block = &b;
        tasks[i].scratch = scratch + rowInts * i;
        tasks[i].lo = 100000.0f;
        tasks[i].hi = 0.0f;
    }
    return tasks;
}

// Fuses rows first..end-1 (into b.bitmap when there is one, mapped at once when the block asks for it)
// and sets the block's range from them; false without row scratch.
bool fuseFloatRows(FloatFusionBlock& b, int first, int end, int category, float progressRange,
                   float progressStart = 0.0f) {
    const size_t rowInts = FusionRow::intsFor(b.slots.n, b.width);
    Scratch<int32_t> rows = allocScratch<int32_t>(rowInts * size_t(threadCount()));
    if (!rows)
        return false;
    std::vector<FloatFusionTask> tasks = floatFusionTasks(b, rows.get(), rowInts);
    if (first < end)
        runFloatBlocks(MP_TaskFusionF32, tasks, first, end, [&](int y) {
            C_AddMessage(category, float(y) / float(b.height) * progressRange + progressStart);
        });
    float lo = 100000.0f, hi = 0.0f;
    for (const FloatFusionTask& task : tasks) {
        lo = std::min(lo, task.lo);
        hi = std::max(hi, task.hi);
    }
    // A flat result has no range to stretch; every value then maps to the curve's origin.
    b.minimum = lo;
    b.factor = hi > lo ? 1.0f / (hi - lo) : 0.0f;
    return true;
}

// Maps rows first..end-1 of b.bitmap over the block's range.
void mapFloatRows(FloatFusionBlock& b, int first, int end, int category, float progressStart,
                  float progressRange) {
    std::vector<FloatFusionTask> tasks = floatFusionTasks(b, nullptr, 0);
    if (first < end)
        runFloatBlocks(MP_TaskFusionF32Map, tasks, first, end, [&](int y) {
            C_AddMessage(category, float(y) / float(b.height) * progressRange + progressStart);
        });
}

} // namespace

int MP_UI_calcHDRfusionf32toFiBitmap(MP_SeriesParams* sp, int first, int end, int category) {
    if (!sp || !sp->floatresult)
        return 0;
    FIBITMAP* bitmap = sp->floatresult;
    const int width = sp->width, height = sp->height;
    if (width < 1 || height < 1)
        return 0;
    // Rows are written by the record's size: the bitmap must be exactly that, in RGBF.
    if (FreeImage_GetImageType(bitmap) != FIT_RGBF || !FreeImage_HasPixels(bitmap) ||
        FreeImage_GetWidth(bitmap) != unsigned(width) || FreeImage_GetHeight(bitmap) != unsigned(height))
        return -1;

    // All scratch first, so that a shortage leaves the bitmap as it was.
    MP_FloatFusionStream::SState s;
    if (!allocScratch<int32_t>(FusionRow::intsFor(fusionSlots(*sp).n, width) * size_t(threadCount())) ||
        !prepareFloatFusion(*sp, s))
        return -1;
    FloatFusionBlock& b = s.block;
    b.bitmap = bitmap;
    const bool any = clipRows(height, first, end);
    if (!fuseFloatRows(b, any ? first : 0, any ? end : 0, category, 0.4f))
        return -1;
    s.curve = mappingCurve(b.spread, b.gamma, b.expMapping);
    b.curve = s.curve.data();
    C_AddMessage(category, 0.25f);
    if (any)
        mapFloatRows(b, first, end, category, 0.4f, 0.4f);
    s.ghost.reset();
    C_AddMessage(category, 0.8f);
    return 0;
}

MP_FloatFusionStream::MP_FloatFusionStream() = default;
MP_FloatFusionStream::~MP_FloatFusionStream() = default;

int MP_FloatFusionStream::Begin(const MP_SeriesParams* sp, int category) {
    m_state.reset();
    if (!sp || sp->width < 1 || sp->height < 1)
        return -1;
    auto s = std::make_unique<SState>();
    s->category = category;
    // The range needs every fused value once: the first pass keeps none of them.
    if (!prepareFloatFusion(*sp, *s) || !fuseFloatRows(s->block, 0, sp->height, category, 0.4f))
        return -1;
    s->curve = mappingCurve(s->block.spread, s->block.gamma, s->block.expMapping);
    s->block.curve = s->curve.data();
    m_state = std::move(s);
    return 0;
}

int MP_FloatFusionStream::Rows(int first, int rows, FIBITMAP* strip) {
    if (!m_state || !strip || rows < 1 || first < 0 || first + rows > m_state->block.height ||
        FreeImage_GetImageType(strip) != FIT_RGBF || !FreeImage_HasPixels(strip) ||
        FreeImage_GetWidth(strip) != unsigned(m_state->block.width) ||
        FreeImage_GetHeight(strip) != unsigned(rows))
        return -1;
    // A copy of the block: its range stays that of the whole image, the fusion's own pass may not
    // change it.
    FloatFusionBlock b = m_state->block;
    b.bitmap = strip;
    b.bitmapFirst = first;
    b.mapAfterFusion = true;
    if (!fuseFloatRows(b, first, first + rows, m_state->category, 0.4f, 0.4f))
        return -1;
    return 0;
}

int MP_BlurSignedShortBuffer(int width, int height, const short* src, short* dst, int srcBpp, int dstBpp,
                             const MP_Params* params) {
    return blurSigned(width, height, src, dst, params, false);
}

int MP_BlurSignedShortBufferNoClip(int width, int height, const short* src, short* dst, int srcBpp,
                                   int dstBpp, const MP_Params* params) {
    return blurSigned(width, height, src, dst, params, true);
}

void MP_UI_BrushPaint(int width, int height, short* map, float cx, float cy, float radius, float strength) {
    if (!map || width < 1 || height < 1)
        return;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius) || !std::isfinite(strength))
        return;
    if (std::fabs(cx) > 1e9f || std::fabs(cy) > 1e9f || std::fabs(radius) > 1e9f)
        return;
    const int64_t X = int64_t(cx), Y = int64_t(cy), R = int64_t(radius);
    const float k = radius > 0.0f ? strength / (radius * radius) : strength;
    // Only rows and columns of the disc that lie inside the map: a dab centred outside paints nothing
    // beyond its rim.
    const int64_t y0 = std::max<int64_t>(Y - R, 0), y1 = std::min<int64_t>(Y + R, height - 1);
    for (int64_t row = y0; row <= y1; ++row) {
        const int64_t dy = row - Y;
        const int64_t q = R * R - dy * dy;
        const int64_t h = int64_t(std::sqrt(double(q)));
        const int64_t x0 = std::max<int64_t>(X - h, 0), x1 = std::min<int64_t>(X + h, width - 1);
        short* line = map + row * width;
        for (int64_t col = x0; col <= x1; ++col) {
            const int64_t dx = col - X;
            float amount = float(q - dx * dx) * k * 32767.0f;
            amount = amount > 65534.0f ? 65534.0f : (amount < -65534.0f ? -65534.0f : amount);
            const int32_t v = int32_t(line[col]) + int32_t(amount);
            line[col] = short(v > 32767 ? 32767 : (v < -32767 ? -32767 : v));
        }
    }
}

void MP_mergeSliceRows(int height, int k, int* first, int* end) {
    const auto sliceEnd = [height](int i) {
        if (height < 1 || i < 0)
            return 0;
        if (i >= MP_MERGE_SLICES - 1)
            return height;
        const int e = int(float(i + 1) * float(height) * 0.03125f);
        return e < height ? e : height;
    };
    if (first)
        *first = sliceEnd(k - 1);
    if (end)
        *end = sliceEnd(k);
}

int MP_normalizeWeightmapsInSlices(MP_SeriesParams* sp, int baseFirst) {
    if (!sp)
        return 0;
    SliceRun run;
    run.sp = sp;
    run.baseFirst = baseFirst;
    return runSlices(run);
}

int MP_calcHDRfusionInSlices(MP_SeriesParams* sp) {
    if (!sp)
        return 0;
    SliceRun run;
    run.sp = sp;
    run.fusion = true;
    return runSlices(run);
}
