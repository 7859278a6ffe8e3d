// Drawing styles: "Comic-Stil" (ComicPaint) and "Bleistiftzeichnung" (PencilPaint).
//
// Comic draws the neighbourhood's mean colour, solarised by the pixel's luminance, where the neighbourhood
// is flat and the outline colour where its luminance varies strongly, then posterises the result to
// luminance steps. It reads neighbouring colours, so it computes into the scratch picture and copies that
// to the destination. Pencil blends grey strokes, dark where the luminance differs strongly from its
// surroundings, over the picture through a mask curve of the pixel's luminance; it reads its neighbourhood
// only from a precomputed luminance plane and writes the destination directly, also in place.

#include "MP_buffers.h"
#include "MP_helpers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_samplers.h"
#include "MP_state.h"
#include "effects_common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using namespace mp_effects;

/// Largest window radius the footprint table can describe.
constexpr int kMaxWindow = mp::ColumnWrap::kReach;

inline int windowRadius(float size, int least) {
    const int r = int(size);
    return r < least ? least : (r > kMaxWindow ? kMaxWindow : r);
}

/// The pixel's luminance on floats.
inline float pixelLuminance(const MP_Params& p, const uint16_t* px) {
    const float c[3] = {float(px[0]) * mp::kInv65535, float(px[1]) * mp::kInv65535,
                        float(px[2]) * mp::kInv65535};
    return p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
}

// ---- the window walk of both --------------------------------------------------------------------------

// Both kernels add a table entry of the luminance difference for every sample of a window, in float, so
// the order of the additions is part of the result. Pixels well inside the picture are walked in lanes of
// adjacent pixels: each lane adds its samples in the scalar walk's order, so the sums are the same to the
// bit, while the lanes' independent additions overlap instead of waiting for one another. Pixels whose
// window leaves the picture sideways (or wraps in panorama mode) take the scalar walk.
constexpr int kLanes = 8;

/// Widest half width of the footprint rows -r..r.
int widestRow(const MP_Params& p, int r) {
    int widest = 0;
    for (int ky = -r; ky <= r; ++ky)
        widest = std::max(widest, std::min(int(p.lx[500 + ky]), kMaxWindow));
    return widest;
}

/// First and last window row of pixel row y: from the first row inside the picture.
inline int firstRow(int y, int r) { return -r > -y ? -r : -y; }
inline int lastRow(int y, int r, int height) { return r < height - 1 - y ? r : height - 1 - y; }

/// One step of the lanes: acc[j] += MP_temp_table[|h[j] - q[j]|].
struct LaneStep {
#if defined(__SSE2__)
    // The differences are formed eight at a time; the table is read entry by entry, and the two sums of
    // four lanes are added as four single additions each, so nothing changes the scalar result.
    __m128i h0, h1;
    __m128 a0 = _mm_setzero_ps(), a1 = _mm_setzero_ps();
    explicit LaneStep(const int* h)
        : h0(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h))),
          h1(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h + 4))) {}
    static __m128i absolute(__m128i d) {
        const __m128i sign = _mm_srai_epi32(d, 31);
        return _mm_sub_epi32(_mm_xor_si128(d, sign), sign);
    }
    void add(const uint16_t* q) {
        const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        const __m128i zero = _mm_setzero_si128();
        alignas(16) int32_t i[kLanes];
        _mm_store_si128(reinterpret_cast<__m128i*>(i),
                        absolute(_mm_sub_epi32(h0, _mm_unpacklo_epi16(l, zero))));
        _mm_store_si128(reinterpret_cast<__m128i*>(i + 4),
                        absolute(_mm_sub_epi32(h1, _mm_unpackhi_epi16(l, zero))));
        const float* t = MP_temp_table;
        a0 = _mm_add_ps(a0, _mm_setr_ps(t[i[0]], t[i[1]], t[i[2]], t[i[3]]));
        a1 = _mm_add_ps(a1, _mm_setr_ps(t[i[4]], t[i[5]], t[i[6]], t[i[7]]));
    }
    void store(float* acc) const {
        _mm_storeu_ps(acc, a0);
        _mm_storeu_ps(acc + 4, a1);
    }
#else
    const int* h;
    float a[kLanes] = {};
    explicit LaneStep(const int* lanes) : h(lanes) {}
    void add(const uint16_t* q) {
        for (int j = 0; j < kLanes; ++j)
            a[j] += MP_temp_table[std::abs(h[j] - int(q[j]))];
    }
    void store(float* acc) const {
        for (int j = 0; j < kLanes; ++j)
            acc[j] = a[j];
    }
#endif
};

/// The lanes' sums of MP_temp_table[|h[j] - lum(x0 + j + kx, y + ky)|] over the rows ky1, ky1 + s, ... <= ky2
/// and the columns -lx..lx of each row in steps of s; lumAt(row) gives a luminance row. Adds the sample
/// count to *count.
template <typename Rows>
inline void laneSums(Rows lumAt, int x0, int y, int ky1, int ky2, int s, const MP_Params& p, const int* h,
                     float* acc, int* count) {
    LaneStep lanes(h);
    for (int ky = ky1; ky <= ky2; ky += s) {
        const int lx = std::min(int(p.lx[500 + ky]), kMaxWindow);
        const uint16_t* row = lumAt(y + ky) + x0;
        for (int kx = -lx; kx <= lx; kx += s)
            lanes.add(row + kx);
        *count += 2 * lx / s + 1;
    }
    lanes.store(acc);
}

// ---- Comic ------------------------------------------------------------------------------------------

struct ComicBlock : mp::LaunchBlock {
    float power = 0.1f;
    float strength = 1.0f;
    float steps = 0.1f;
    float outline[3] = {0.0f, 0.0f, 0.0f};
    int widest = 0; // widest footprint row
};

/// Line response: |difference|^(power + 0.001) on the 16-bit grid.
void MP_TaskPre1_calcPixelComicPaint(TaskFuncParams tp) {
    const auto& b = *static_cast<const ComicBlock*>(tp.params_v);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow(float(i) * mp::kInv65535, b.power + 0.001f);
}

/// What the comic gathers from a window: the line responses, the sample count and the colour sums.
struct ComicWindow {
    float e = 0.0f;
    int count = 0;
    int64_t sum[3] = {0, 0, 0};
};

/// The scalar walk: the window is sampled on a grid of step 2 from its first row and column inside the
/// picture, or around the width in panorama mode.
ComicWindow comicWindow(const ComicBlock& b, const mp::LumWeights& lw, const mp::ColumnWrap& wrap, int x,
                        int y, int h) {
    const MP_Params& p = *b.params;
    const size_t stride = size_t(b.width) * 3;
    ComicWindow w;
    for (int ky = firstRow(y, b.r); ky <= lastRow(y, b.r, b.height); ky += 2) {
        const int lx = std::min(int(p.lx[500 + ky]), kMaxWindow);
        const uint16_t* line = b.src + size_t(y + ky) * stride;
        const int kx1 = wrap.active() ? -lx : (-lx > -x ? -lx : -x);
        const int kx2 = wrap.active() ? lx : (lx < b.width - 1 - x ? lx : b.width - 1 - x);
        for (int kx = kx1; kx <= kx2; kx += 2) {
            const uint16_t* q = line + size_t(wrap.active() ? wrap(x + kx) : x + kx) * 3;
            ++w.count;
            w.e += MP_temp_table[std::abs(h - int(lw.of(q)))];
            w.sum[0] += q[0], w.sum[1] += q[1], w.sum[2] += q[2];
        }
    }
    return w;
}

void comicPixel(const ComicBlock& b, float lum0, const ComicWindow& w, uint16_t* out) {
    const float edge = (w.e / float(w.count) - 0.5f) * 2.0f;
    float m[3];
    for (int ch = 0; ch < 3; ++ch)
        m[ch] = float(w.sum[ch]) / float(w.count) * mp::kInv65535;
    float t = std::fmod(lum0 * b.strength, 2.0f);
    if (t > 1.0f)
        t = 2.0f - t;
    if (t > 0.0f && lum0 > 0.0f) {
        MP_normalize(&m[0], &m[1], &m[2]);
        const float top = m[0] > m[1] ? (m[0] > m[2] ? m[0] : m[2]) : (m[1] > m[2] ? m[1] : m[2]);
        for (float& v : m)
            v = (top > 0.0f ? v / top : v) * t;
    }
    float o = 1.0f, pl = 0.0f;
    if (edge >= 0.0f) {
        const float root = 1.0f - std::pow(edge, 0.25f);
        o = root * root;
        pl = 1.0f - o;
    }
    const float l = lum0 > 0.0f ? lum0 : 0.001f;
    const float q = (l - std::fmod(l, b.steps)) / l;
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = mp::toChannel((std::log2(1.0f + m[ch]) * o + b.outline[ch] * pl) * q);
}

/// Luminance rows and, per row and channel, running sums over every second column
/// (sums[c + 2] = v[c] + sums[c]), so that a window row's colour sum is one difference. A task keeps a
/// ring of the rows its windows reach, filled in order. The sums wrap modulo 2^32, and so may a lane's
/// total: it holds at most 251 x 251 samples of 16 bits, which fit, so the result is exact.
class ComicRows {
  public:
    ComicRows(const ComicBlock& b, int first, int last)
        : m_b(b), m_next(first), m_ring(std::min(2 * b.r + 1, last - first + 1)),
          m_lum(new (std::nothrow) uint16_t[size_t(m_ring) * size_t(b.width)]),
          m_sums(new (std::nothrow) uint32_t[size_t(m_ring) * sumStride()]) {}
    bool valid() const { return m_lum && m_sums; }
    /// Fills the rows up to y; the ring gives up those more than its size below.
    void readyTo(int y) {
        const mp::LumWeights lw(m_b.params);
        for (; m_next <= y; ++m_next) {
            const uint16_t* px = m_b.src + size_t(m_next) * size_t(m_b.width) * 3;
            uint16_t* lum = m_lum.get() + slot(m_next) * size_t(m_b.width);
            uint32_t* sums = m_sums.get() + slot(m_next) * sumStride();
            for (int k = 0; k < 6; ++k)
                sums[k] = 0;
            for (int x = 0; x < m_b.width; ++x, px += 3) {
                lum[x] = lw.of(px);
                for (int ch = 0; ch < 3; ++ch)
                    sums[3 * (x + 2) + ch] = sums[3 * x + ch] + px[ch];
            }
        }
    }
    const uint16_t* lum(int y) const { return m_lum.get() + slot(y) * size_t(m_b.width); }
    /// Adds to acc[3 j + ch] the colours of the columns x + j - lx, x + j - lx + 2, ... x + j + lx of row y.
    void addLaneColours(int y, int x, int lx, uint32_t* acc) const {
        const uint32_t* sums = m_sums.get() + slot(y) * sumStride();
        const uint32_t* hi = sums + 3 * (x + lx + 2);
        const uint32_t* lo = sums + 3 * (x - lx);
        for (int k = 0; k < 3 * kLanes; ++k)
            acc[k] += hi[k] - lo[k];
    }

  private:
    size_t slot(int y) const { return size_t(y % m_ring); }
    size_t sumStride() const { return size_t(m_b.width + 2) * 3; }
    const ComicBlock& m_b;
    int m_next, m_ring;
    std::unique_ptr<uint16_t[]> m_lum;
    std::unique_ptr<uint32_t[]> m_sums;
};

void MP_Task_calcPixelComicPaint(TaskFuncParams tp) {
    const auto& b = *static_cast<const ComicBlock*>(tp.params_v);
    const MP_Params& p = *b.params;
    const mp::LumWeights lw(b.params);
    const mp::ColumnWrap wrap(b.width, MP_UI_GetPanoramaMode() != 0);
    ComicRows rows(b, std::max(0, tp.y_start - b.r), std::min(b.height - 1, tp.y_end - 1 + b.r));
    // the first and last pixel a lane may start at: every footprint row stays inside the picture
    const int laneFrom = rows.valid() ? b.widest : b.width;
    const int laneTo = b.width - 1 - b.widest - (kLanes - 1);
    const size_t stride = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * stride;
        uint16_t* out = b.target + size_t(y) * stride;
        const int ky1 = firstRow(y, b.r), ky2 = lastRow(y, b.r, b.height);
        if (rows.valid())
            rows.readyTo(y + ky2);
        for (int x = 0; x < b.width;) {
            if (x >= laneFrom && x <= laneTo) {
                float lum0[kLanes], e[kLanes];
                int h[kLanes];
                for (int j = 0; j < kLanes; ++j) {
                    lum0[j] = pixelLuminance(p, in + size_t(x + j) * 3);
                    h[j] = int(65535.0f * lum0[j]);
                }
                int count = 0;
                laneSums([&](int row) { return rows.lum(row); }, x, y, ky1, ky2, 2, p, h, e, &count);
                uint32_t colours[3 * kLanes] = {};
                for (int ky = ky1; ky <= ky2; ky += 2)
                    rows.addLaneColours(y + ky, x, std::min(int(p.lx[500 + ky]), kMaxWindow), colours);
                for (int j = 0; j < kLanes; ++j) {
                    ComicWindow w;
                    w.e = e[j];
                    w.count = count;
                    for (int ch = 0; ch < 3; ++ch)
                        w.sum[ch] = colours[3 * j + ch];
                    comicPixel(b, lum0[j], w, out + size_t(x + j) * 3);
                }
                x += kLanes;
                continue;
            }
            const uint16_t* c = in + size_t(x) * 3;
            const float lum0 = pixelLuminance(p, c);
            comicPixel(b, lum0, comicWindow(b, lw, wrap, x, y, int(65535.0f * lum0)), out + size_t(x) * 3);
            ++x;
        }
    }
}

// ---- Pencil -----------------------------------------------------------------------------------------

struct PencilBlock : mp::LaunchBlock {
    float power = 0.1f;
    float hardness = 0.5f;
    int widest = 0; // widest footprint row
};

/// Line response |difference|^(power + 0.001), the mask curve and the stroke hardness on the 16-bit grid.
void MP_TaskPre1_calcPixelPencilPaint(TaskFuncParams tp) {
    const auto& b = *static_cast<const PencilBlock*>(tp.params_v);
    const float* k = b.params->p[2];
    MP_cubicSplineTable(tp.y_start, tp.y_end, MP_temp2_table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                        k[5], k[7], k[9], k[11]);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float v = float(i) * mp::kInv65535;
        MP_temp_table[i] = std::pow(v, b.power + 0.001f);
        MP_temp3_table[i] = std::pow(v, b.hardness);
    }
}

void pencilPixel(const uint16_t* in, int lum0, float sum, int count, uint16_t* out) {
    const float c[3] = {float(in[0]) * mp::kInv65535, float(in[1]) * mp::kInv65535,
                        float(in[2]) * mp::kInv65535};
    const float t = (sum / float(count) - 0.4f) * 1.66666f;
    const float stroke = t < 0.0f ? 1.0f : 1.0f - MP_temp3_table[int(t * 65535.0f) & 0xFFFF];
    const float f = MP_temp2_table[lum0 & 0xFFFF];
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = mp::toChannel(c[ch] * (1.0f - f) + f * stroke);
}

void MP_Task_calcPixelPencilPaintReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const PencilBlock*>(tp.params_v);
    const MP_Params& p = *b.params;
    const mp::ColumnWrap wrap(b.width, MP_UI_GetPanoramaMode() != 0);
    const int laneTo = b.width - 1 - b.widest - (kLanes - 1);
    const auto lumAt = [&](int row) { return b.lum + size_t(row) * size_t(b.width); };
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width;) {
            if (x >= b.widest && x <= laneTo) {
                int h[kLanes];
                float sum[kLanes];
                for (int j = 0; j < kLanes; ++j)
                    h[j] = int(65535.0f * pixelLuminance(p, in + size_t(x + j) * 3));
                int count = 0;
                laneSums(lumAt, x, y, firstRow(y, b.r), lastRow(y, b.r, b.height), 1, p, h, sum, &count);
                for (int j = 0; j < kLanes; ++j)
                    pencilPixel(in + size_t(x + j) * 3, h[j], sum[j], count, out + size_t(x + j) * 3);
                x += kLanes;
                continue;
            }
            const uint16_t* c = in + size_t(x) * 3;
            const int lum0 = int(65535.0f * pixelLuminance(p, c));
            float sum = 0.0f;
            int count = 0;
            mp::forEachWindowSample(b, wrap, x, y, [&](int, int, int column, int row) {
                sum += MP_temp_table[std::abs(lum0 - int(lumAt(row)[column]))];
                ++count;
            });
            pencilPixel(c, lum0, sum, count, out + size_t(x) * 3);
            ++x;
        }
    }
}

} // namespace

int MP_calcPixelComicPaint(int width, int height, const unsigned short* src, unsigned short* dst, int,
                           int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto b = blockOver<ComicBlock>(width, height, src, params);
    b.r = windowRadius(
        50.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier, 1);
    b.s = 2;
    b.widest = widestRow(*params, b.r);
    b.power = 1.0f - (0.08f * params->p[1][0] + 0.82f);
    b.strength = 1.0f + 2.0f * params->p[2][0];
    b.steps = (0.3f - 0.3f * params->p[3][0]) * 0.99f + 0.005f;
    for (int ch = 0; ch < 3; ++ch)
        b.outline[ch] = params->p[4][2 + ch];
    return runIntoScratch("MP_calcPixelComicPaint", MP_TaskPre1_calcPixelComicPaint,
                          MP_Task_calcPixelComicPaint, b, dst, dstBpp);
}

int MP_calcPixelPencilPaint(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto* lum = static_cast<uint16_t*>(MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * 2));
    if (!lum)
        return -1;
    auto b = blockOver<PencilBlock>(width, height, src, params);
    b.r = windowRadius(25.0f * params->previewscalingfactor * params->unit_kernel_multiplier, 2);
    b.s = 1;
    b.widest = widestRow(*params, b.r);
    b.lum = lum;
    b.power = 1.0f - (0.16f * params->p[0][0] + 0.74f);
    b.hardness = (1.0f - params->p[1][0]) * 0.5f + 0.4f;
    mp::runRowPass(mp::MP_TaskPre2_luminance, b);
    mp::runTablePass(MP_TaskPre1_calcPixelPencilPaint, b);
    b.target = dst;
    mp::runMainPass(MP_Task_calcPixelPencilPaintReduced, b, mp::mainPassOf("MP_calcPixelPencilPaint"));
    return 0;
}
