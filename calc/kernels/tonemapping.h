#pragma once
// The tone-mapping operators' shared machinery: the launch block, the light-compression table pass, the
// finishing steps, and the window walk that collects a pixel's neighbourhood statistics.
//
// The window walk is the hot loop of every operator (about 150 samples per pixel at the catalogue radius,
// many more at high quality). Four neighbouring pixels share one sample grid, so they are summed together
// in four-lane vectors: the neighbour luminances of a sample are four contiguous values of the luminance
// plane. The range weight and the signed root of a luminance difference D come from one pair table
// indexed by D, so each lane costs a single 8-byte load. Away from the edges the samples come from a flat
// list built once per run; near the edges each lane is clipped (or, in panorama mode, wrapped) on its own.
// The scalar walk covers the last pixels of a row. All walks perform the same operations in the same
// order per pixel, so a pixel's result does not depend on which walk computed it.

#include "MP_launch.h"
#include "MP_params.h"
#include "window_lanes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

/// Fills MP_litemp_table[i] = (i/65535)^(0.999 x + 1.001) on the task pool and waits.
void MP_Pre_calcPixelLItable(float x);

namespace mp_tm {

/// An RGB colour in 0..1 (values outside are possible on the way).
struct Color {
    float r, g, b;
};

} // namespace mp_tm

/// Light compression with the powers read from MP_litemp_table (filled for this licomp).
mp_tm::Color MP_calcTMtonecompressionfromtable(mp_tm::Color color, float lum0, float licomp);
/// Brightness damping with factor l, macro and micro detail and dark compression in one step; the micro
/// detail runs along the undamped colore.
mp_tm::Color MP_calcTMdampdetdark(mp_tm::Color color0b, mp_tm::Color colore, mp_tm::Color lumkonv, float l,
                                  float lumdet, float detail, float microdetail, float lum0);

namespace mp_tm {

/// Largest luminance difference the pair table covers, either sign.
constexpr int kPairReach = 65535;
/// Pair table: entry D (-65535..65535) holds the two floats {range weight of |D|, sign(D) * root of |D|}
/// in its bytes, built by the table pass of the running operator from its range-weight and root tables.
extern uint64_t g_pairs[2 * kPairReach + 1];
inline const uint64_t* pairCentre() { return g_pairs + kPairReach; }

/// Launch values of one tone-mapping run, read by every pass.
struct Block : mp::LaunchBlock {
    float strength = 0.0f;    // the operator's strength value
    float licomp = 0.0f;      // light compression
    float detail = 0.0f;      // share of the detail step
    float microdetail = 0.0f; // micro against macro detail
    float damping = 0.8f;     // brightness damping factor l
    float exponent = 0.0f;    // TMmeanlog and TMmeanexp: 0.999 * strength
    float numerator = 0.0f;   // TMmeanlog: the log2 table at the exponent, raised to it
    int lxMax = 0;            // widest footprint row within the radius
    mp_lanes::SampleList samples; // the whole window's samples, for the walk away from the edges
    Color lumkonv = {0.0f, 0.0f, 0.0f};
};

/// Raw window sums of one pixel (F = float) or four (a four-lane vector): W = sum of weights d, S = sum
/// d*L, T = sum d*sign*root, Dist = sum of d*|D| or d*D, R/G/B = sum of d*C (TMmeandiff's neighbour
/// colours).
template <class F>
struct SumsT {
    F W, S, T, Dist, R, G, B;
};
using Sums = SumsT<float>;

/// What an operator collects: Sum for S, DistAbs / DistSigned for Dist, Colour for R/G/B.
enum Collect : unsigned { kSum = 1, kDistAbs = 2, kDistSigned = 4, kColour = 8 };

/// Half width of footprint row ky, within the window table.
inline int footprintOf(const Block& b, int ky) {
    const int lx = b.params->lx[500 + ky];
    return lx < 0 ? 0 : (lx > 500 ? 500 : lx);
}

/// First and last row offset of the window of row y (rows never wrap; panorama rows start unstepped).
inline void windowRows(const Block& b, int y, bool panorama, int* y1, int* y2) {
    int first = -b.r;
    if (y + first < 0)
        first = panorama ? -y : first + ((-(y + first)) + b.s - 1) / b.s * b.s;
    *y1 = first;
    *y2 = b.r < b.height - 1 - y ? b.r : b.height - 1 - y;
}

/// One sample into the scalar sums; the same operations as one lane of the vector walk.
template <unsigned C>
inline void addSample(Sums& a, float le, int I0, int L, const uint16_t* rgb, const uint64_t* pairs) {
    const int D = I0 - L;
    float e[2];
    std::memcpy(e, pairs + D, sizeof e);
    const float w = le * e[0];
    a.W += w;
    if (C & kSum) {
        const float p = w * float(L);
        a.S += p;
    }
    const float q = w * e[1];
    a.T += q;
    if (C & kDistAbs) {
        const float p = w * float(D < 0 ? -D : D);
        a.Dist += p;
    } else if (C & kDistSigned) {
        const float p = w * float(D);
        a.Dist += p;
    }
    if (C & kColour) {
        const float pr = w * float(rgb[0]);
        const float pg = w * float(rgb[1]);
        const float pb = w * float(rgb[2]);
        a.R += pr;
        a.G += pg;
        a.B += pb;
    }
}

/// The window of one pixel, clipped at the image edges or (panorama) wrapped through the column table.
template <unsigned C>
void sumPixel(const Block& b, const mp::ColumnWrap& wrap, int x, int y, int y1, int y2, int I0, Sums& a) {
    const uint64_t* pairs = pairCentre();
    const int s = b.s;
    for (int ky = y1; ky <= y2; ky += s) {
        const int lx = footprintOf(b, ky);
        const float* le = localexp[500 + ky] + 500;
        const size_t row = size_t(y + ky) * size_t(b.width);
        const uint16_t* lrow = b.lum + row;
        const uint16_t* crow = b.src + row * 3;
        if (wrap.active()) {
            for (int kx = -lx; kx <= lx; kx += s) {
                const int col = wrap(x + kx);
                const uint16_t* px = crow + size_t(col) * 3;
                addSample<C>(a, le[kx], I0, lrow[col], px, pairs);
            }
        } else {
            int kx = -lx;
            if (x + kx < 0)
                kx += ((-(x + kx)) + s - 1) / s * s;
            const int x2 = lx < b.width - 1 - x ? lx : b.width - 1 - x;
            for (; kx <= x2; kx += s) {
                const uint16_t* px = crow + size_t(x + kx) * 3;
                addSample<C>(a, le[kx], I0, lrow[x + kx], px, pairs);
            }
        }
    }
}

// LUMIVO_TM_NO_LANES builds the scalar walk alone, to compare the two.
#if defined(LUMIVO_LANES) && !defined(LUMIVO_TM_NO_LANES)
#define LUMIVO_TM_LANES 1
#endif

#ifdef LUMIVO_TM_LANES
using mp_lanes::V2u64;
using mp_lanes::V4f;
using mp_lanes::V4i;
using mp_lanes::V4u16;
using mp_lanes::widen;

/// The channels of four contiguous RGB pixels as lanes.
inline void loadColours(const uint16_t* p, V4i& r, V4i& g, V4i& b) {
    r = V4i{p[0], p[3], p[6], p[9]};
    g = V4i{p[1], p[4], p[7], p[10]};
    b = V4i{p[2], p[5], p[8], p[11]};
}
#endif

/// Whether four pixels from x on can be summed together: no window column of theirs leaves the image.
inline bool laneGroupFits(const Block& b, int x) {
#ifdef LUMIVO_TM_LANES
    return x >= b.lxMax && x + 3 + b.lxMax <= b.width - 1;
#else
    (void)b;
    (void)x;
    return false;
#endif
}

#ifdef LUMIVO_TM_LANES
/// Per-group constants of the lane walk.
struct LaneCentre {
    V4i centre;              // the four pixels' luminance indices
    uint32_t i0, i1, i2, i3; // the same biased by kPairReach: unsigned pair indices, no sign extension
    explicit LaneCentre(const int I0[4])
        : centre{I0[0], I0[1], I0[2], I0[3]}, i0(uint32_t(I0[0] + kPairReach)),
          i1(uint32_t(I0[1] + kPairReach)), i2(uint32_t(I0[2] + kPairReach)),
          i3(uint32_t(I0[3] + kPairReach)) {}
};

/// One sample (spatial weight le) of four pixels: their neighbours' luminances L with the biased pair
/// indices d0..d3 and, for kColour, the neighbours' channels. Lanes outside mask (Masked only) add
/// nothing. The operations of addSample, lane by lane.
template <unsigned C, bool Masked>
inline void laneSample(SumsT<V4f>& a, const LaneCentre& k, V4i L, uint32_t d0, uint32_t d1, uint32_t d2,
                       uint32_t d3, const V4i* rgb, float le, V4i mask) {
    const V4f lo = (V4f)(V2u64{g_pairs[d0], g_pairs[d1]});
    const V4f hi = (V4f)(V2u64{g_pairs[d2], g_pairs[d3]});
    const V4f rw = __builtin_shufflevector(lo, hi, 0, 2, 4, 6);
    const V4f root = __builtin_shufflevector(lo, hi, 1, 3, 5, 7);
    V4f w = le * rw;
    if (Masked) // a masked lane's weight is +0: every sum below stays as it was
        w = (V4f)((V4i)w & mask);
    a.W += w;
    if (C & kSum) {
        const V4f p = w * __builtin_convertvector(L, V4f);
        a.S += p;
    }
    const V4f q = w * root;
    a.T += q;
    const V4i D = k.centre - L;
    if (C & kDistAbs) {
        const V4i sign = D >> 31;
        const V4f p = w * __builtin_convertvector((D ^ sign) - sign, V4f);
        a.Dist += p;
    } else if (C & kDistSigned) {
        const V4f p = w * __builtin_convertvector(D, V4f);
        a.Dist += p;
    }
    if (C & kColour) {
        const V4f pr = w * __builtin_convertvector(rgb[0], V4f);
        const V4f pg = w * __builtin_convertvector(rgb[1], V4f);
        const V4f pb = w * __builtin_convertvector(rgb[2], V4f);
        a.R += pr;
        a.G += pg;
        a.B += pb;
    }
}

/// A sample whose four neighbours lie side by side at lp (and cp).
template <unsigned C>
inline void laneSampleRun(SumsT<V4f>& a, const LaneCentre& k, const uint16_t* lp, const uint16_t* cp,
                          float le) {
    V4i rgb[3];
    if (C & kColour)
        loadColours(cp, rgb[0], rgb[1], rgb[2]);
    laneSample<C, false>(a, k, widen(lp), k.i0 - lp[0], k.i1 - lp[1], k.i2 - lp[2], k.i3 - lp[3], rgb, le,
                         V4i{});
}

/// The windows of pixels x..x+3 of row y (laneGroupFits must hold), pixel j in lane j. Rows whose window
/// starts on the sample grid take the run's flat sample list (one loop, no row set-up); others walk the
/// rows. Both visit the samples in the same order.
template <unsigned C>
void sumLanes(const Block& b, int x, int y, int y1, int y2, const int I0[4], SumsT<V4f>& out) {
    const LaneCentre k(I0);
    const V4f zero = {0, 0, 0, 0};
    SumsT<V4f> a = {zero, zero, zero, zero, zero, zero, zero};
    const size_t at = size_t(y) * size_t(b.width) + size_t(x);
    const uint16_t* lbase = b.lum + at;
    const uint16_t* cbase = (C & kColour) ? b.src + at * 3 : nullptr;
    const int s = b.s;
    if (b.samples.offset && (y1 + b.r) % s == 0) {
        const int first = b.samples.rowStart[(y1 + b.r) / s];
        const int end = b.samples.rowStart[(y2 + b.r) / s + 1];
        const ptrdiff_t* offset = b.samples.offset;
        const float* weight = b.samples.weight;
        for (int i = first; i < end; ++i) {
            const ptrdiff_t o = offset[i];
            laneSampleRun<C>(a, k, lbase + o, (C & kColour) ? cbase + 3 * o : nullptr, weight[i]);
        }
    } else {
        for (int ky = y1; ky <= y2; ky += s) {
            const int lx = footprintOf(b, ky);
            const float* le = localexp[500 + ky] + 500;
            const ptrdiff_t row = ptrdiff_t(ky) * b.width;
            for (int kx = -lx; kx <= lx; kx += s) {
                const ptrdiff_t o = row + kx;
                laneSampleRun<C>(a, k, lbase + o, (C & kColour) ? cbase + 3 * o : nullptr, le[kx]);
            }
        }
    }
    out = a;
}

// Eight neighbouring pixels in one 256-bit walk where the processor has AVX2, chosen at run time (the
// program still runs on any x86-64). The pair entries come in by scalar loads (faster than a hardware gather
// on some processors); a lane performs the operations of laneSample in the same order (no fused
// multiply-add), so its sums are the bits of the four-lane walk.
#if defined(LUMIVO_TM_LANES) && defined(__x86_64__) && !defined(LUMIVO_TM_NO_WIDE)
#define LUMIVO_TM_WIDE 1
#endif

#ifdef LUMIVO_TM_WIDE
/// Whether the eight-lane walk runs: the processor has AVX2 and the walk is allowed.
bool wideLanes();
/// Allows (the default) or forbids the eight-lane walk; forbidden, the four-lane walk sums every group.
void allowWideLanes(bool allowed);

/// The windows of pixels x..x+7 of row y (laneGroupFits for x and x + 4), pixels 0..3 into lo and 4..7
/// into hi, when the row's window starts on the sample grid and the run has its flat sample list; false
/// (nothing summed) otherwise.
template <unsigned C>
__attribute__((target("avx2"))) bool sumLanes8(const Block& b, int x, int y, int y1, int y2, const int I0[8],
                                               SumsT<V4f>& lo, SumsT<V4f>& hi) {
    static_assert(!(C & kColour), "the eight-lane walk sums luminances only");
    if (!b.samples.offset || (y1 + b.r) % b.s != 0)
        return false;
    int first, end;
    b.samples.rows(b, y1, y2, &first, &end);
    const uint16_t* lbase = b.lum + size_t(y) * size_t(b.width) + size_t(x);
    const uint64_t* pairs = pairCentre();
    const __m256i centre = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(I0));
    __m256 W = _mm256_setzero_ps(), S = W, T = W, Dist = W;
    for (int i = first; i < end; ++i) {
        const uint16_t* lp = lbase + b.samples.offset[i];
        const __m256i L = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lp)));
        const __m256i D = _mm256_sub_epi32(centre, L);
        // The pair indices leave the vector two at a time, so that the loads go to the pair entries only.
        const __m128i d03 = _mm256_castsi256_si128(D), d47 = _mm256_extracti128_si256(D, 1);
        const long long q01 = _mm_cvtsi128_si64(d03), q23 = _mm_extract_epi64(d03, 1);
        const long long q45 = _mm_cvtsi128_si64(d47), q67 = _mm_extract_epi64(d47, 1);
        const auto entry = [pairs](long long q, bool high) {
            return (long long)pairs[high ? (q >> 32) : (long long)(int32_t)q];
        };
        const __m256i g0 =
            _mm256_setr_epi64x(entry(q01, false), entry(q01, true), entry(q45, false), entry(q45, true));
        const __m256i g1 =
            _mm256_setr_epi64x(entry(q23, false), entry(q23, true), entry(q67, false), entry(q67, true));
        // Splitting the pairs of g0 (pixels 0, 1, 4, 5) and g1 (2, 3, 6, 7) restores pixel order.
        const __m256 rw = _mm256_shuffle_ps(_mm256_castsi256_ps(g0), _mm256_castsi256_ps(g1), 0x88);
        const __m256 root = _mm256_shuffle_ps(_mm256_castsi256_ps(g0), _mm256_castsi256_ps(g1), 0xdd);
        const __m256 w = _mm256_mul_ps(_mm256_set1_ps(b.samples.weight[i]), rw);
        W = _mm256_add_ps(W, w);
        if (C & kSum)
            S = _mm256_add_ps(S, _mm256_mul_ps(w, _mm256_cvtepi32_ps(L)));
        T = _mm256_add_ps(T, _mm256_mul_ps(w, root));
        if (C & kDistAbs)
            Dist = _mm256_add_ps(Dist, _mm256_mul_ps(w, _mm256_cvtepi32_ps(_mm256_abs_epi32(D))));
        else if (C & kDistSigned)
            Dist = _mm256_add_ps(Dist, _mm256_mul_ps(w, _mm256_cvtepi32_ps(D)));
    }
    alignas(32) float sums[4][8];
    _mm256_store_ps(sums[0], W);
    _mm256_store_ps(sums[1], S);
    _mm256_store_ps(sums[2], T);
    _mm256_store_ps(sums[3], Dist);
    V4f* const low[4] = {&lo.W, &lo.S, &lo.T, &lo.Dist};
    V4f* const high[4] = {&hi.W, &hi.S, &hi.T, &hi.Dist};
    const V4f zero = {0, 0, 0, 0};
    lo = {zero, zero, zero, zero, zero, zero, zero};
    hi = lo;
    for (int j = 0; j < 4; ++j) {
        std::memcpy(low[j], sums[j], sizeof(V4f));
        std::memcpy(high[j], sums[j] + 4, sizeof(V4f));
    }
    return true;
}
#endif

/// The windows of pixels x..x+3 of row y where some of their columns leave the image: clipped per lane
/// (a lane adds nothing at columns outside the image) or, in panorama mode, wrapped per lane. Each lane
/// sums exactly the samples of sumPixel, in the same order.
template <unsigned C>
void sumLanesEdge(const Block& b, const mp::ColumnWrap& wrap, int x, int y, int y1, int y2, const int I0[4],
                  SumsT<V4f>& out) {
    const LaneCentre k(I0);
    const V4f zero = {0, 0, 0, 0};
    SumsT<V4f> a = {zero, zero, zero, zero, zero, zero, zero};
    const int s = b.s;
    const int last = b.width - 1;
    const V4i lane = {0, 1, 2, 3};
    for (int ky = y1; ky <= y2; ky += s) {
        const int lx = footprintOf(b, ky);
        const float* le = localexp[500 + ky] + 500;
        const size_t row = size_t(y + ky) * size_t(b.width);
        const uint16_t* lrow = b.lum + row;
        const uint16_t* crow = b.src + row * 3;
        int kx = -lx;
        int x2 = lx;
        if (!wrap.active()) {
            if (x + 3 + kx < 0) // no lane inside yet
                kx += ((-(x + 3 + kx)) + s - 1) / s * s;
            x2 = lx < last - x ? lx : last - x;
        }
        for (; kx <= x2; kx += s) {
            if (x + kx >= 0 && x + 3 + kx <= last) { // all four columns inside: the plain sample
                const ptrdiff_t o = ptrdiff_t(x + kx);
                laneSampleRun<C>(a, k, lrow + o, (C & kColour) ? crow + 3 * o : nullptr, le[kx]);
                continue;
            }
            int c[4];
            V4i mask = {-1, -1, -1, -1};
            if (wrap.active()) {
                for (int j = 0; j < 4; ++j)
                    c[j] = wrap(x + j + kx);
            } else {
                const V4i col = x + kx + lane;
                mask = (col >= 0) & (col <= last);
                for (int j = 0; j < 4; ++j) {
                    const int cj = x + j + kx;
                    c[j] = cj < 0 ? 0 : (cj > last ? last : cj);
                }
            }
            const V4i L = {lrow[c[0]], lrow[c[1]], lrow[c[2]], lrow[c[3]]};
            V4i rgb[3];
            if (C & kColour) {
                const uint16_t* p0 = crow + size_t(c[0]) * 3;
                const uint16_t* p1 = crow + size_t(c[1]) * 3;
                const uint16_t* p2 = crow + size_t(c[2]) * 3;
                const uint16_t* p3 = crow + size_t(c[3]) * 3;
                rgb[0] = V4i{p0[0], p1[0], p2[0], p3[0]};
                rgb[1] = V4i{p0[1], p1[1], p2[1], p3[1]};
                rgb[2] = V4i{p0[2], p1[2], p2[2], p3[2]};
            }
            laneSample<C, true>(a, k, L, k.i0 - lrow[c[0]], k.i1 - lrow[c[1]], k.i2 - lrow[c[2]],
                                k.i3 - lrow[c[3]], rgb, le[kx], mask);
        }
    }
    out = a;
}
#endif

} // namespace mp_tm
