// The weighted-window smoothing family: every pixel becomes a mean of its window weighted by distance and,
// much more steeply, by the difference in luminance, so that edges keep their contrast (variance noise
// reduction, edge-preserving smoothing, channel smoothing, and the colour-selective smoothing that mixes
// the result in only where the neighbourhood has a chosen hue); the bloom, which spreads a tinted glow of
// the mean luminance; and the iterative noise reduction that follows the variance filter with min-max
// passes of falling strength.
//
// The main tasks read the source and write a scratch copy that the launcher copies into the destination,
// so source and destination may be one buffer. Away from the left and right edges, where the processor has
// AVX2 or AVX-512, 8 or 16 neighbouring pixels of a row share one window walk with the bits of the
// one-pixel walk, over rows that each task converts once into planes of luminance and channels.

#include "MP_buffers.h"
#include "MP_helpers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_policy.h"
#include "MP_progress.h"
#include "MP_samplers.h"
#include "MP_state.h"
#include "colour_common.h"
#include "detail_common.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using mp::kInv65535;

enum class Smooth { Variance, Image, Channel, Colour };

struct SmoothBlock : mp::LaunchBlock {
    Smooth kind = Smooth::Variance;
    float exponent = 1.0f;       // difference power of Variance, Image and Colour
    float amount[3] = {0, 0, 0}; // channel amounts of Channel
    float colour[3] = {0, 0, 0}; // chosen colour of Colour
    bool panorama = false;
};

using mp::clamp16;
using mp::copyToDestination;
using mp::fillCurveTable;

void MP_TaskPre1_calcPixelSmooth(TaskFuncParams tp) {
    const auto& b = *static_cast<const SmoothBlock*>(tp.params_v);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp3_table[i] = 1.0f / (float(i) * kInv65535 + 0.05f);
    if (b.kind == Smooth::Channel)
        return;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow(float(i) * kInv65535, b.exponent);
    if (b.kind == Smooth::Colour) {
        for (int i = tp.y_start; i < tp.y_end; ++i)
            MP_temp2_table[i] = std::pow(float(i) * kInv65535, 24.0f);
    } else {
        fillCurveTable(tp, MP_temp2_table, 2);
    }
}

// The sums of one pixel's window: W the weights, A the weighted difference powers, S the weighted channels.
struct SmoothSums {
    float W = 0.0f, A = 0.0f, S[3] = {0.0f, 0.0f, 0.0f};
};

// The window of pixel (x, y) sample by sample from the source (clipped at the edges or wrapped).
void sumSmoothPixel(const SmoothBlock& b, const mp::ColumnWrap& wrap, const mp::LumWeights& lw, bool powers,
                    int x, int y, int L0, SmoothSums& a) {
    float W = 0.0f, A = 0.0f, S[3] = {0.0f, 0.0f, 0.0f};
    mp::forEachWindowSample(b, wrap, x, y, [&](int kx, int ky, int col, int row) {
        const uint16_t* s = b.src + (size_t(row) * size_t(b.width) + size_t(col)) * 3;
        int d = L0 - int(lw.of(s));
        d = clamp16(d < 0 ? -d : d);
        const float w = localexp[ky + 500][kx + 500] * MP_temp3_table[d];
        W += w;
        S[0] += w * float(s[0]);
        S[1] += w * float(s[1]);
        S[2] += w * float(s[2]);
        if (powers)
            A += w * MP_temp_table[d];
    });
    a.W = W;
    a.A = A;
    a.S[0] = S[0];
    a.S[1] = S[1];
    a.S[2] = S[2];
}

// What every pixel of a run shares: the luminance weights and the chosen colour.
struct SmoothConstants {
    mp::LumWeights lw;
    float lr, lg, lb;
    float T[3];
    bool powers;
    explicit SmoothConstants(const SmoothBlock& b)
        : lw(b.params), lr(b.params->lumr), lg(b.params->lumg),
          lb(b.params->lumb), T{b.colour[0] + 0.001f, b.colour[1] + 0.001f, b.colour[2] + 0.001f},
          powers(b.kind != Smooth::Channel) {
        MP_normalize(&T[0], &T[1], &T[2]);
    }
    // The pixel's channels in 0..1 and its luminance index.
    int centre(const uint16_t* px, float c0[3]) const {
        c0[0] = float(px[0]) * kInv65535;
        c0[1] = float(px[1]) * kInv65535;
        c0[2] = float(px[2]) * kInv65535;
        return int(65535.0f * (lr * c0[0] + lg * c0[1] + lb * c0[2]));
    }
};

// The pixel's result from its channels c0, luminance index L0 and window sums.
void finishSmooth(const SmoothBlock& b, const SmoothConstants& k, const float c0[3], int L0,
                  const SmoothSums& a, uint16_t* o) {
    const float inv = 1.0f / a.W * kInv65535;
    const float avg[3] = {a.S[0] * inv, a.S[1] * inv, a.S[2] * inv};
    if (b.kind == Smooth::Channel) {
        for (int c = 0; c < 3; ++c)
            o[c] = mp::toChannel(c0[c] * (1.0f - b.amount[c]) + avg[c] * b.amount[c]);
        return;
    }
    const float ls = a.A / a.W;
    float v;
    if (b.kind == Smooth::Colour) {
        float N[3] = {a.S[0] + 0.001f, a.S[1] + 0.001f, a.S[2] + 0.001f};
        MP_normalize(&N[0], &N[1], &N[2]);
        const float dist = std::fabs(k.T[0] - N[0]) + std::fabs(k.T[1] - N[1]) + std::fabs(k.T[2] - N[2]);
        v = MP_temp2_table[clamp16(int((1.0f - dist * 0.33333f) * 65535.0f))];
    } else {
        v = MP_temp2_table[clamp16(L0)];
    }
    for (int c = 0; c < 3; ++c) {
        const float f = c0[c] * ls + avg[c] * (1.0f - ls);
        o[c] = mp::toChannel(c0[c] * (1.0f - v) + f * v);
    }
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(LUMIVO_SMOOTH_NO_WIDE)
#define LUMIVO_SMOOTH_WIDE 1
#endif

#ifdef LUMIVO_SMOOTH_WIDE
std::atomic<int> g_smoothLaneLimit{16};

// The rows a task's windows read within a strip of columns, converted once: the fixed-point luminance and
// the three channels as floats, each in its own plane, so that the neighbours of a group of pixels are
// contiguous values; a strip keeps them in the processor's cache. The task walks its rows in s interleaved
// passes; a pass reads only rows of one residue modulo s, of which a window spans 2r/s + 1, so that many
// rows are kept, row k in slot (k / s) mod that count.
class SmoothRows {
  public:
    static constexpr int kStrip = 512;                   // output columns of a strip
    static constexpr size_t kMaxBytes = size_t(8) << 20; // beyond this the pixels take their own walks
    SmoothRows(const SmoothBlock& b, const mp::LumWeights& lw, int reach) : m_b(b), m_lw(lw) {
        m_slots = 2 * b.r / b.s + 1;
        m_stride = (size_t(kStrip + 2 * reach) + 31) & ~size_t(31); // rows of whole 64-byte lines
        const size_t bytes = size_t(m_slots) * m_stride * (sizeof(uint16_t) + 3 * sizeof(float));
        if (bytes > kMaxBytes)
            return;
        m_lum = static_cast<uint16_t*>(std::aligned_alloc(64, size_t(m_slots) * m_stride * sizeof(uint16_t)));
        m_rgb = static_cast<float*>(std::aligned_alloc(64, size_t(m_slots) * m_stride * 3 * sizeof(float)));
        if (!m_lum || !m_rgb) {
            std::free(m_lum);
            std::free(m_rgb);
            m_lum = nullptr;
            m_rgb = nullptr;
        }
    }
    ~SmoothRows() {
        std::free(m_lum);
        std::free(m_rgb);
    }
    SmoothRows(const SmoothRows&) = delete;
    SmoothRows& operator=(const SmoothRows&) = delete;
    bool ready() const { return m_lum != nullptr; }
    // Forgets the rows kept and keeps the columns first..end-1 (at most kStrip + 2 reach) from now on.
    void restart(int first, int end) {
        m_last = -1;
        m_first = first;
        m_end = end;
    }
    // Converts the rows first, first + s, ... up to `last` that are not kept yet (first on the grid of the
    // rows kept since the last restart).
    void load(int first, int last) {
        for (int row = m_last >= first ? m_last + m_b.s : first; row <= last; row += m_b.s) {
            const size_t slot = size_t((row / m_b.s) % m_slots);
            uint16_t* lum = m_lum + slot * m_stride;
            float* rgb = m_rgb + slot * m_stride * 3;
            const uint16_t* px = m_b.src + (size_t(row) * size_t(m_b.width) + size_t(m_first)) * 3;
            for (int i = 0; i < m_end - m_first; ++i, px += 3) {
                lum[i] = m_lw.of(px);
                rgb[i] = float(px[0]);
                rgb[m_stride + size_t(i)] = float(px[1]);
                rgb[2 * m_stride + size_t(i)] = float(px[2]);
            }
            m_last = row;
        }
    }
    // The kept values of column x of a row.
    const uint16_t* lum(int row, int x) const {
        return m_lum + size_t((row / m_b.s) % m_slots) * m_stride + size_t(x - m_first);
    }
    const float* rgb(int row, int x) const {
        return m_rgb + size_t((row / m_b.s) % m_slots) * m_stride * 3 + size_t(x - m_first);
    }
    size_t stride() const { return m_stride; }

  private:
    const SmoothBlock& m_b;
    const mp::LumWeights& m_lw;
    int m_slots = 1;
    size_t m_stride = 0;
    int m_last = -1;
    int m_first = 0, m_end = 0;
    uint16_t* m_lum = nullptr;
    float* m_rgb = nullptr;
};

// N-lane vectors of the compiler's vector extensions.
template <int N>
struct Lanes {
    typedef float F __attribute__((vector_size(4 * N)));
    typedef int32_t I __attribute__((vector_size(4 * N)));
    typedef uint16_t U __attribute__((vector_size(2 * N)));
};

// The windows of pixels x..x+N-1 of row y, rows y1..y2 (none of their columns leaves the image), pixel j in
// lane j: each lane performs the operations of sumSmoothPixel on the same samples in the same order (the
// file is built without fused multiply-add), so its sums are that walk's bits. The range weight
// 1/(d/65535 + 0.05) is the division of the table pass, done here N at a time; the power comes from its
// table lane by lane.
template <int N, bool Powers>
__attribute__((always_inline)) inline void sumSmoothLanes(const SmoothBlock& b, const SmoothRows& rows, int x,
                                                          int y, int y1, int y2, const int* L0,
                                                          SmoothSums* out) {
    using F = typename Lanes<N>::F;
    using I = typename Lanes<N>::I;
    using U = typename Lanes<N>::U;
    I centre;
    std::memcpy(&centre, L0, sizeof centre);
    const size_t stride = rows.stride();
    F W = {}, A = {}, S0 = {}, S1 = {}, S2 = {};
    for (int ky = y1; ky <= y2; ky += b.s) {
        int lx = b.params->lx[500 + ky];
        if (lx > 500)
            lx = 500;
        const float* le = localexp[ky + 500] + 500;
        const uint16_t* lum = rows.lum(y + ky, x);
        const float* red = rows.rgb(y + ky, x);
        const float* green = red + stride;
        const float* blue = green + stride;
        for (int kx = -lx; kx <= lx; kx += b.s) {
            U l;
            std::memcpy(&l, lum + kx, sizeof l);
            I d = centre - __builtin_convertvector(l, I);
            d = d < 0 ? -d : d;
            d = d > 65535 ? 65535 : d;
            const F range = 1.0f / (__builtin_convertvector(d, F) * kInv65535 + 0.05f);
            const F w = le[kx] * range;
            W += w;
            F c;
            std::memcpy(&c, red + kx, sizeof c);
            S0 += w * c;
            std::memcpy(&c, green + kx, sizeof c);
            S1 += w * c;
            std::memcpy(&c, blue + kx, sizeof c);
            S2 += w * c;
            if (Powers) {
                F t;
                for (int j = 0; j < N; ++j)
                    t[j] = MP_temp_table[d[j]];
                A += w * t;
            }
        }
    }
    for (int j = 0; j < N; ++j) {
        out[j].W = W[j];
        out[j].A = A[j];
        out[j].S[0] = S0[j];
        out[j].S[1] = S1[j];
        out[j].S[2] = S2[j];
    }
}

template <bool Powers>
__attribute__((target("avx2"))) void sumSmooth8(const SmoothBlock& b, const SmoothRows& rows, int x, int y,
                                                int y1, int y2, const int* L0, SmoothSums* out) {
    sumSmoothLanes<8, Powers>(b, rows, x, y, y1, y2, L0, out);
}

template <bool Powers>
__attribute__((target("avx512f"))) void sumSmooth16(const SmoothBlock& b, const SmoothRows& rows, int x,
                                                    int y, int y1, int y2, const int* L0, SmoothSums* out) {
    sumSmoothLanes<16, Powers>(b, rows, x, y, y1, y2, L0, out);
}
#endif

// The pixels x..end-1 of row y, each in its own walk.
void smoothPixels(const SmoothBlock& b, const mp::ColumnWrap& wrap, const SmoothConstants& k, int x, int end,
                  int y) {
    for (; x < end; ++x) {
        const uint16_t* px = b.src + (size_t(y) * size_t(b.width) + size_t(x)) * 3;
        float c0[3];
        const int L0 = k.centre(px, c0);
        SmoothSums sums;
        sumSmoothPixel(b, wrap, k.lw, k.powers, x, y, L0, sums);
        finishSmooth(b, k, c0, L0, sums, b.target + (size_t(y) * size_t(b.width) + size_t(x)) * 3);
    }
}

#ifdef LUMIVO_SMOOTH_WIDE
// The pixels x..end-1 of row y (window rows y1..y2, none of their window columns leaving the image) in
// groups of 16 or 8, the rest in their own walks.
void smoothGroups(const SmoothBlock& b, const mp::ColumnWrap& wrap, const SmoothConstants& k,
                  const SmoothRows& rows, int lanes, int x, int end, int y, int y1, int y2) {
    while (x + 8 <= end) {
        const int n = lanes == 16 && x + 16 <= end ? 16 : 8;
        const uint16_t* px = b.src + (size_t(y) * size_t(b.width) + size_t(x)) * 3;
        float c0[16][3];
        int L0[16];
        for (int j = 0; j < n; ++j)
            L0[j] = k.centre(px + 3 * j, c0[j]);
        SmoothSums sums[16];
        if (n == 16)
            (k.powers ? sumSmooth16<true> : sumSmooth16<false>)(b, rows, x, y, y1, y2, L0, sums);
        else
            (k.powers ? sumSmooth8<true> : sumSmooth8<false>)(b, rows, x, y, y1, y2, L0, sums);
        uint16_t* o = b.target + (size_t(y) * size_t(b.width) + size_t(x)) * 3;
        for (int j = 0; j < n; ++j)
            finishSmooth(b, k, c0[j], L0[j], sums[j], o + 3 * j);
        x += n;
    }
    smoothPixels(b, wrap, k, x, end, y);
}
#endif

void MP_Task_calcPixelSmoothReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const SmoothBlock*>(tp.params_v);
    const mp::ColumnWrap wrap(b.width, b.panorama);
    const SmoothConstants k(b);
#ifdef LUMIVO_SMOOTH_WIDE
    // The pixels whose window columns all lie inside the image, lxMax..width-1-lxMax, go in groups, strip by
    // strip; the others (and all where the processor has no vector unit wide enough) take their own walks.
    int lxMax = 0;
    for (int ky = -b.r; ky <= b.r; ky += b.s) {
        const int lx = b.params->lx[500 + ky];
        lxMax = lx > lxMax ? (lx > 500 ? 500 : lx) : lxMax;
    }
    const int inner = b.width - 2 * lxMax; // pixels that may go in groups
    const int lanes = mp::smoothingLanes();
    std::unique_ptr<SmoothRows> rows;
    if (lanes > 1 && inner >= 8) {
        rows = std::make_unique<SmoothRows>(b, k.lw, lxMax);
        if (!rows->ready())
            rows.reset();
    }
    if (rows) {
        for (int y = tp.y_start; y < tp.y_end; ++y) {
            smoothPixels(b, wrap, k, 0, lxMax, y);
            smoothPixels(b, wrap, k, lxMax + inner, b.width, y);
        }
        for (int x0 = lxMax; x0 < lxMax + inner; x0 += SmoothRows::kStrip) {
            const int x1 = x0 + SmoothRows::kStrip < lxMax + inner ? x0 + SmoothRows::kStrip : lxMax + inner;
            for (int phase = 0; phase < b.s; ++phase) {
                rows->restart(x0 - lxMax, x1 + lxMax);
                for (int y = tp.y_start + phase; y < tp.y_end; y += b.s) {
                    int y1 = -b.r;
                    if (y + y1 < 0)
                        y1 = wrap.active() ? -y : y1 + ((-(y + y1)) + b.s - 1) / b.s * b.s;
                    const int y2 = b.r < b.height - 1 - y ? b.r : b.height - 1 - y;
                    // the rows kept are those of the grid from y - r; a wrapped window may start off it
                    if ((y1 + b.r) % b.s != 0) {
                        smoothPixels(b, wrap, k, x0, x1, y);
                        continue;
                    }
                    rows->load(y + y1, y + y2);
                    smoothGroups(b, wrap, k, *rows, lanes, x0, x1, y, y1, y2);
                }
            }
        }
        return;
    }
#endif
    for (int y = tp.y_start; y < tp.y_end; ++y)
        smoothPixels(b, wrap, k, 0, b.width, y);
}

int launchSmooth(const char* name, Smooth kind, int width, int height, const unsigned short* src,
                 unsigned short* dst, int dstBpp, MP_Params* params) {
    SmoothBlock block;
    if (const int c = mp::startCopyLaunch(block, width, height, src, dst, dstBpp, params); c != mp::kLaunch)
        return c;
    if (kind == Smooth::Variance) {
        // every sample of the window: step 1, the radius only raised to 1
        const float r0 =
            50.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier;
        block.r = r0 >= 1.0f ? (int(r0) > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : int(r0)) : 1;
        block.s = 1;
    } else {
        const mp::Window w = mp::windowFor(500.0f, params->p[0][0], params);
        block.r = w.r;
        block.s = w.s;
    }
    block.kind = kind;
    block.panorama = MP_UI_GetPanoramaMode() != 0;
    block.m = 65535.0f / (2.0f * float(block.r) * float(block.r));
    block.exponent = params->p[1][0] * 0.999f + 0.001f;
    if (kind != Smooth::Variance)
        block.exponent *= 2.0f;
    for (int c = 0; c < 3; ++c) {
        block.amount[c] = params->p[1 + c][0];
        block.colour[c] = params->p[2][2 + c];
    }
    mp::runWindowTablePass(block);
    mp::runTablePass(MP_TaskPre1_calcPixelSmooth, block);
    mp::runMainPass(MP_Task_calcPixelSmoothReduced, block, mp::mainPassOf(name));
    copyToDestination(dst, block.target, width, height, dstBpp);
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// ImageBloom
// ---------------------------------------------------------------------------------------------------

struct BloomBlock : mp::LaunchBlock {
    float strength = 0.0f;
    float tint[3] = {0, 0, 0};
    bool panorama = false;
};

void MP_TaskPre1_calcPixelImageBloom(TaskFuncParams tp) { fillCurveTable(tp, MP_temp2_table, 3); }

// The luminance plane of sRGB's numbers, for a picture of a wide working space.
void MP_TaskPre2_calcPixelImageBloomScreen(TaskFuncParams tp) {
    const auto& b = *static_cast<const BloomBlock*>(tp.params_v);
    const colour::ScreenNumbers screen(b.params);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* px = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.lum + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, px += 3) {
            float c[3];
            screen.toScreen(px, c);
            out[x] = uint16_t(colour::indexClamped(colour::lum(b.params, c[0], c[1], c[2])));
        }
    }
}

void MP_Task_calcPixelImageBloomReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const BloomBlock*>(tp.params_v);
    // in a wide working space the glow and its temperature act on the numbers sRGB gives the pixels
    const colour::ScreenNumbers screen(b.params);
    const mp::ColumnWrap wrap(b.width, b.panorama);
    const float lr = b.params->lumr, lg = b.params->lumg, lb = b.params->lumb;
    const float P = (b.tint[0] + b.tint[1] + b.tint[2]) * 0.33333f + 1.0f;
    const float s = b.strength;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (int x = 0; x < b.width; ++x) {
            const uint16_t* px = b.src + (size_t(y) * size_t(b.width) + size_t(x)) * 3;
            float c0[3] = {float(px[0]) * kInv65535, float(px[1]) * kInv65535, float(px[2]) * kInv65535};
            if (screen.on)
                screen.toScreen(px, c0);
            const float L0 = lr * c0[0] + lg * c0[1] + lb * c0[2];
            float W = 0.0f, sum = 0.0f;
            mp::forEachWindowSample(b, wrap, x, y, [&](int kx, int ky, int col, int row) {
                const float w = localexp[ky + 500][kx + 500];
                W += w;
                sum += w * float(b.lum[size_t(row) * size_t(b.width) + size_t(col)]);
            });
            const float lumavg = sum / W * kInv65535;
            const float m = MP_temp2_table[clamp16(int(L0 * 65535.0f))];
            // a colour outside sRGB may have a luminance below 0 in sRGB's numbers
            const float Lp = std::fmax(L0, 0.0f);
            const float q = std::sqrt(Lp);
            uint16_t* o = b.target + (size_t(y) * size_t(b.width) + size_t(x)) * 3;
            float out[3];
            for (int c = 0; c < 3; ++c) {
                const float a = (lumavg * c0[c] / (0.001f + Lp) * q + (1.0f - q) * lumavg) * (P - b.tint[c]);
                out[c] = c0[c] * (1.0f - m) + (c0[c] * (1.0f - s) + 1.7f * a * a * s) * m;
            }
            if (screen.on) {
                for (int c = 0; c < 3; ++c)
                    out[c] = colour::clampAsScreen(out[c], c0[c]);
                screen.fromScreen(out, o);
                continue;
            }
            for (int c = 0; c < 3; ++c)
                o[c] = mp::toChannel(out[c]);
        }
    }
}

} // namespace

int mp::smoothingLanes() {
#ifdef LUMIVO_SMOOTH_WIDE
    static const int widest =
        __builtin_cpu_supports("avx512f") ? 16 : (__builtin_cpu_supports("avx2") ? 8 : 1);
    const int limit = g_smoothLaneLimit.load(std::memory_order_relaxed);
    return widest < limit ? widest : limit;
#else
    return 1;
#endif
}

void mp::limitSmoothingLanes(int lanes) {
#ifdef LUMIVO_SMOOTH_WIDE
    g_smoothLaneLimit.store(lanes, std::memory_order_relaxed);
#else
    (void)lanes;
#endif
}

int MP_calcPixelDeNoiseVariance(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                int dstBpp, MP_Params* params) {
    return launchSmooth("MP_calcPixelDeNoiseVariance", Smooth::Variance, width, height, src, dst, dstBpp,
                        params);
}

int MP_calcPixelImageSmooth(int width, int height, const unsigned short* src, unsigned short* dst, int,
                            int dstBpp, MP_Params* params) {
    return launchSmooth("MP_calcPixelImageSmooth", Smooth::Image, width, height, src, dst, dstBpp, params);
}

int MP_calcPixelChannelSmooth(int width, int height, const unsigned short* src, unsigned short* dst, int,
                              int dstBpp, MP_Params* params) {
    return launchSmooth("MP_calcPixelChannelSmooth", Smooth::Channel, width, height, src, dst, dstBpp,
                        params);
}

int MP_calcPixelColorSmooth(int width, int height, const unsigned short* src, unsigned short* dst, int,
                            int dstBpp, MP_Params* params) {
    return launchSmooth("MP_calcPixelColorSmooth", Smooth::Colour, width, height, src, dst, dstBpp, params);
}

int MP_calcPixelSkySmooth(int width, int height, const unsigned short* src, unsigned short* dst, int,
                          int dstBpp, MP_Params* params) {
    return launchSmooth("MP_calcPixelSkySmooth", Smooth::Colour, width, height, src, dst, dstBpp, params);
}

int MP_calcPixelImageBloom(int width, int height, const unsigned short* src, unsigned short* dst, int,
                           int dstBpp, MP_Params* params) {
    // The result in the head of the scratch block, the luminance plane in the tail.
    BloomBlock block;
    if (const int c = mp::startCopyLaunch(block, width, height, src, dst, dstBpp, params,
                                          uint64_t(width) * uint64_t(height) * 2);
        c != mp::kLaunch)
        return c;
    const mp::Window w = mp::windowFor(500.0f, params->p[0][0], params);
    block.r = w.r;
    block.s = w.s;
    // twice as steep as the smoothing kernels' Gaussian
    block.m = 65535.0f / (float(w.r) * float(w.r));
    block.lum = reinterpret_cast<uint16_t*>(reinterpret_cast<unsigned char*>(block.target) +
                                            mp::colourCopyBytes(width, height, dstBpp));
    block.panorama = MP_UI_GetPanoramaMode() != 0;
    block.strength = params->p[1][0] * 0.5f;
    MP_UI_GetRGBFromTemperatur(params->p[2][0] * 15500.0f + 1000.0f, &block.tint[0], &block.tint[1],
                               &block.tint[2]);
    mp::runWindowTablePass(block);
    mp::runTablePass(MP_TaskPre1_calcPixelImageBloom, block);
    mp::runRowPass(colour::ScreenNumbers(params).on ? MP_TaskPre2_calcPixelImageBloomScreen
                                                    : mp::MP_TaskPre2_luminance,
                   block);
    mp::runMainPass(MP_Task_calcPixelImageBloomReduced, block, mp::mainPassOf("MP_calcPixelImageBloom"));
    copyToDestination(dst, block.target, width, height, dstBpp);
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// DeNoiseIterative
// ---------------------------------------------------------------------------------------------------

namespace {

struct BlendBlock : mp::LaunchBlock {
    const uint16_t* from = nullptr;
};

void MP_Task_blendPixelDeNoiseIterative(TaskFuncParams tp) {
    const auto& b = *static_cast<const BlendBlock*>(tp.params_v);
    const size_t begin = size_t(tp.y_start) * size_t(b.width) * 3;
    const size_t end = size_t(tp.y_end) * size_t(b.width) * 3;
    for (size_t i = begin; i < end; ++i)
        b.target[i] = uint16_t((float(b.from[i]) * kInv65535) * 65535.0f);
}

} // namespace

int MP_calcPixelDeNoiseIterative(int width, int height, const unsigned short* src, unsigned short* dst,
                                 int srcBpp, int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    int n = int(params->p[1][0] * 9.0f + 1.0f);
    if (n < 1)
        n = 1;
    const float S = 0.99f * params->p[2][0];
    // The first stage runs the variance filter with this operator's "Schärfe" and curve.
    MP_Params stage = *params;
    std::memcpy(stage.p[1], params->p[2], sizeof(stage.p[1]));
    std::memcpy(stage.p[2], params->p[3], sizeof(stage.p[2]));
    // Each pass runs the min-max step with the pass's strength and this operator's curve.
    MP_Params pass = *params;
    std::memcpy(pass.p[1], params->p[3], sizeof(pass.p[1]));

    const size_t bytes = size_t(width) * size_t(height) * 6;
    auto* image = static_cast<uint16_t*>(std::malloc(bytes));
    if (!image)
        return -1;
    const int category = _category;
    const float start = _progressstart;
    const float delta = _progressdelta * 0.5f;
    _progressdelta = delta;
    if (MP_calcPixelDeNoiseVariance(width, height, src, image, srcBpp, 6, &stage) != 0) {
        // Without the first stage the passes would run on an image nobody wrote.
        _progressdelta = delta * 2.0f;
        std::free(image);
        return -1;
    }
    _progressstart = start + delta;
    for (int i = 0; i < n; ++i) {
        const float t = S - float(i) * S / float(n);
        // The min-max launcher derives its strength as p^0.25 * 0.99; this slider value gives back t.
        pass.p[0][0] = std::pow(t / 0.99f, 4.0f);
        _category = -1; // the passes report once each, not per block
        const int r = MP_calcPixelDeNoiseMinMax(width, height, image, image, 6, 6, &pass);
        _category = category;
        if (r != 0) {
            std::free(image);
            return -1;
        }
        C_AddMessage(category, _progressstart + float(i + 1) / float(n) * delta);
    }
    BlendBlock block;
    block.width = width;
    block.height = height;
    block.from = image;
    block.target = dst;
    block.params = params;
    mp::MainPass none = mp::mainPassOf("MP_calcPixelDeNoiseIterative");
    none.progressPeriod = 0;
    mp::runMainPass(MP_Task_blendPixelDeNoiseIterative, block, none);
    std::free(image);
    return 0;
}
