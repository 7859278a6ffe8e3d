// The tone-mapping operators on the CPU. Every operator runs the same passes (luminance plane, spatial
// weights, lookup tables, light-compression table, main pass) and the same finishing steps; they differ
// in what their window collects and in the mapping from those statistics to the new colour.
#include "tonemapping.h"

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_policy.h"
#include "MP_samplers.h"
#include "MP_state.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

alignas(64) uint64_t mp_tm::g_pairs[2 * mp_tm::kPairReach + 1];

using mp_tm::Block;
using mp_tm::Color;

#ifdef LUMIVO_TM_WIDE
namespace {
std::atomic<bool> g_wideAllowed{true};
}

bool mp_tm::wideLanes() {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 && g_wideAllowed.load(std::memory_order_relaxed);
}

void mp_tm::allowWideLanes(bool allowed) { g_wideAllowed.store(allowed, std::memory_order_relaxed); }
#endif

// --- light-compression table ---------------------------------------------------------------------------

namespace {

struct LIBlock : mp::LaunchBlock {
    float q = 1.0f;
};

void MP_TaskPre_calcPixelLItable(TaskFuncParams tp) {
    const auto& b = *static_cast<const LIBlock*>(static_cast<const mp::LaunchBlock*>(tp.params_v));
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_litemp_table[i] = std::pow(float(i) / 65535.0f, b.q);
}

} // namespace

void MP_Pre_calcPixelLItable(float x) {
    LIBlock block;
    block.q = 0.999f * x + 1.0f + 0.001f;
    mp::runTablePass(MP_TaskPre_calcPixelLItable, block);
}

// --- lane arithmetic -----------------------------------------------------------------------------------
// The finishing steps are written once for F = float (one pixel) and F = V4f (four neighbouring pixels).
// Every operation is the same per lane (divisions and roots are exact in both, transcendental functions
// run per lane), so a pixel gets the same bits whichever way it is finished.

namespace {

using mp_tm::SumsT;
#ifdef LUMIVO_TM_LANES
using mp_tm::V4f;
using mp_tm::V4i;
#endif

template <class F>
inline F splat(float v);
template <>
inline float splat<float>(float v) {
    return v;
}

inline float sel(bool m, float a, float b) { return m ? a : b; }
inline float absOf(float v) { return std::fabs(v); }
inline bool none(bool m) { return !m; }
inline float toFloat(int i) { return float(i); }
inline float lookup(const float* table, int i) { return table[i]; }
template <class Fn>
inline float lanes(float a, Fn f) {
    return f(a);
}
template <class Fn>
inline float lanes(float a, float b, Fn f) {
    return f(a, b);
}

// trunc(65535 v) within the tables; NaN reads entry 0.
inline int tableIndex(float v) {
    const float i = v * 65535.0f;
    return !(i > 0.0f) ? 0 : (i >= 65535.0f ? 65535 : int(i));
}
// A weighted mean of 16-bit values as a table index.
inline int index16(float v) { return !(v > 0.0f) ? 0 : (v >= 65535.0f ? 65535 : int(v)); }

#ifdef LUMIVO_TM_LANES
template <>
inline V4f splat<V4f>(float v) {
    return V4f{v, v, v, v};
}
inline V4f sel(V4i m, V4f a, V4f b) { return (V4f)(((V4i)a & m) | ((V4i)b & ~m)); }
inline V4f absOf(V4f v) { return (V4f)((V4i)v & 0x7fffffff); }
inline bool none(V4i m) { return !(m[0] | m[1] | m[2] | m[3]); }
inline V4f toFloat(V4i i) { return __builtin_convertvector(i, V4f); }
inline V4f lookup(const float* table, V4i i) {
    return V4f{table[i[0]], table[i[1]], table[i[2]], table[i[3]]};
}
template <class Fn>
inline V4f lanes(V4f a, Fn f) {
    return V4f{f(a[0]), f(a[1]), f(a[2]), f(a[3])};
}
template <class Fn>
inline V4f lanes(V4f a, V4f b, Fn f) {
    return V4f{f(a[0], b[0]), f(a[1], b[1]), f(a[2], b[2]), f(a[3], b[3])};
}
inline V4i index16(V4f v) {
    V4f c = sel(v > 0.0f, v, splat<V4f>(0.0f));
    c = sel(c >= 65535.0f, splat<V4f>(65535.0f), c);
    return __builtin_convertvector(c, V4i);
}
inline V4i tableIndex(V4f v) { return index16(v * 65535.0f); }
#endif

template <class F>
inline F sqrtOf(F v) {
    return lanes(v, [](float x) { return std::sqrt(x); });
}
template <class F>
inline F expOf(F v) {
    return lanes(v, [](float x) { return std::exp(x); });
}
template <class F>
inline F powOf(F a, F b) {
    return lanes(a, b, [](float x, float y) { return std::pow(x, y); });
}

template <class F>
struct ColorT {
    F r, g, b;
};

template <class F, class A, class B>
inline ColorT<F> mix(const ColorT<F>& a, A wa, const ColorT<F>& b, B wb) {
    return {a.r * wa + b.r * wb, a.g * wa + b.g * wb, a.b * wa + b.b * wb};
}

template <class F, class K>
inline ColorT<F> scaled(const ColorT<F>& c, K k) {
    return {c.r * k, c.g * k, c.b * k};
}

// c / sqrt(|c|^2 + 0.001): the unit vector of the mappings, defined for black as well.
template <class F>
inline ColorT<F> unitOf(const ColorT<F>& c) {
    const F k = 1.0f / sqrtOf(c.r * c.r + c.g * c.g + c.b * c.b + 0.001f);
    return scaled(c, k);
}

// --- finishing steps -----------------------------------------------------------------------------------

template <class F>
ColorT<F> toneCompression(const ColorT<F>& c, F lum0, float licomp) {
    const float v = 0.99f * licomp + 0.01f;
    const F above = lum0 - (1.0f - v);
    const auto on = above > 0.0f;
    if (none(on)) // most pixels: no compression, no division
        return c;
    const F t = above / v;
    const F keep = 1.0f - t;
    const ColorT<F> pressed = {c.r * keep + lookup(MP_litemp_table, tableIndex(c.r)) * t,
                               c.g * keep + lookup(MP_litemp_table, tableIndex(c.g)) * t,
                               c.b * keep + lookup(MP_litemp_table, tableIndex(c.b)) * t};
    return {sel(on, pressed.r, c.r), sel(on, pressed.g, c.g), sel(on, pressed.b, c.b)};
}

template <class F>
ColorT<F> dampDetDark(const ColorT<F>& color0b, const ColorT<F>& colore, const Color& lumkonv, float l,
                      F lumdet, float detail, float microdetail, F lum0) {
    F le = lumkonv.r * colore.r + lumkonv.g * colore.g + lumkonv.b * colore.b;
    le = sel(le < 0.0f, splat<F>(0.0f), sel(le > 1.0f, splat<F>(1.0f), le));
    const F k = 1.0f - l * le;
    const F t = 2.0f * absOf(0.5f - lum0);
    const F t2 = t * t;
    const F q6 = t2 * t2 * t2;
    F g = splat<F>(1.0f);
    if (detail != 0.0f) {
        // The micro detail runs along colore; a black colore has no direction, and its share adds nothing
        // (colore is 0). Without micro detail the length is not needed at all.
        F micro = splat<F>(1.0f);
        if (microdetail != 0.0f) {
            const F len = sqrtOf(colore.r * colore.r + colore.g * colore.g + colore.b * colore.b);
            micro = sel(len > 0.0f, 1.0f + MP_TM_MIKRO_MUL * lumdet / len, splat<F>(1.0f));
        }
        const F macro = 1.0f + MP_TM_MAKRO_MUL * lumdet;
        g = 1.0f - detail + detail * (microdetail * micro + (1.0f - microdetail) * macro);
    }
    const F f = (1.0f - q6) * g;
    return mix(color0b, q6 + (1.0f - k) * f, colore, k * f);
}

} // namespace

Color MP_calcTMtonecompressionfromtable(Color color, float lum0, float licomp) {
    const ColorT<float> c = toneCompression(ColorT<float>{color.r, color.g, color.b}, lum0, licomp);
    return {c.r, c.g, c.b};
}

Color MP_calcTMdampdetdark(Color color0b, Color colore, Color lumkonv, float l, float lumdet, float detail,
                           float microdetail, float lum0) {
    const ColorT<float> c = dampDetDark(ColorT<float>{color0b.r, color0b.g, color0b.b},
                                        ColorT<float>{colore.r, colore.g, colore.b}, lumkonv, l, lumdet,
                                        detail, microdetail, lum0);
    return {c.r, c.g, c.b};
}

// --- passes --------------------------------------------------------------------------------------------

namespace {

const Block& blockOf(const TaskFuncParams& tp) {
    return *static_cast<const Block*>(static_cast<const mp::LaunchBlock*>(tp.params_v));
}

// Pair entries +-i for the table band, from the range-weight table and the given root table.
void fillPairs(int first, int end, const float* roots) {
    uint64_t* centre = mp_tm::g_pairs + mp_tm::kPairReach;
    for (int i = first; i < end; ++i) {
        const float positive[2] = {MP_temp_table[i], roots[i]};
        const float negative[2] = {MP_temp_table[i], -roots[i]};
        std::memcpy(centre + i, positive, sizeof positive);
        std::memcpy(centre - i, negative, sizeof negative);
    }
}

void rangeWeights(int first, int end) {
    for (int i = first; i < end; ++i)
        MP_temp_table[i] = 1.0f / (float(i) / 65535.0f + 0.001f);
}

void gradationTable(const TaskFuncParams& tp) {
    const float* k = blockOf(tp).params->p[5];
    MP_cubicSplineTable(tp.y_start, tp.y_end, MP_temp3_table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                        k[5], k[7], k[9], k[11]);
}

// The common table pass: range weight, root and gradation, and the pair entries.
void MP_TaskPre1_calcPixelTM(TaskFuncParams tp) {
    rangeWeights(tp.y_start, tp.y_end);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp2_table[i] = std::sqrt(float(i) / 65535.0f);
    gradationTable(tp);
    fillPairs(tp.y_start, tp.y_end, MP_temp2_table);
}

// TMmeanlog adds the inverse powers of the log2 table.
void MP_TaskPre1_calcPixelTMmeanlog(TaskFuncParams tp) {
    MP_TaskPre1_calcPixelTM(tp);
    const float v = blockOf(tp).exponent;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp4_table[i] = 1.0f / std::pow(MP_log2_table[i], v);
}

// TMmeandiff builds its range weights first and takes its roots from the calculation state.
void MP_TaskPre2_calcPixelTMmeandiff(TaskFuncParams tp) { rangeWeights(tp.y_start, tp.y_end); }

void MP_TaskPre1_calcPixelTMmeandiff(TaskFuncParams tp) {
    gradationTable(tp);
    fillPairs(tp.y_start, tp.y_end, MP_sqrt_table);
}

// --- the main pass -------------------------------------------------------------------------------------

// v / 65535 for every 16-bit value. A division rather than a multiplication by 1/65535, so that a channel
// comes back unchanged when the gradation curve keeps the source; tabulated because every pixel needs three.
struct ChannelTable {
    float v[65536];
    ChannelTable() {
        for (int i = 0; i < 65536; ++i)
            v[i] = float(i) / 65535.0f;
    }
};
const ChannelTable g_channel;

template <class F>
struct IntOf {
    using type = int;
};
#ifdef LUMIVO_TM_LANES
template <>
struct IntOf<V4f> {
    using type = V4i;
};
#endif

// The pixel (or pixels) being mapped.
template <class F>
struct CentreT {
    ColorT<F> c0;              // source colour
    F lum0;                    // its luminance
    typename IntOf<F>::type I; // trunc(65535 * lum0), kept within the tables
    ColorT<F> raw;             // the 16-bit channels
};

template <class F>
inline void finishLuminance(const Block& b, CentreT<F>& c) {
    c.lum0 = b.params->lumr * c.c0.r + b.params->lumg * c.c0.g + b.params->lumb * c.c0.b;
    c.I = tableIndex(c.lum0);
}

inline CentreT<float> centreOf(const Block& b, const uint16_t* px) {
    CentreT<float> c;
    c.raw = {float(px[0]), float(px[1]), float(px[2])};
    c.c0 = {g_channel.v[px[0]], g_channel.v[px[1]], g_channel.v[px[2]]};
    finishLuminance(b, c);
    return c;
}

#ifdef LUMIVO_TM_LANES
// Pixels x..x+3 from their first channel on.
inline CentreT<V4f> centreOf4(const Block& b, const uint16_t* px) {
    CentreT<V4f> c;
    c.raw = {V4f{float(px[0]), float(px[3]), float(px[6]), float(px[9])},
             V4f{float(px[1]), float(px[4]), float(px[7]), float(px[10])},
             V4f{float(px[2]), float(px[5]), float(px[8]), float(px[11])}};
    const float* ch = g_channel.v;
    c.c0 = {V4f{ch[px[0]], ch[px[3]], ch[px[6]], ch[px[9]]}, V4f{ch[px[1]], ch[px[4]], ch[px[7]], ch[px[10]]},
            V4f{ch[px[2]], ch[px[5]], ch[px[8]], ch[px[11]]}};
    finishLuminance(b, c);
    return c;
}
#endif

// The window results an operator maps from; each operator reads only what it collected.
template <class F>
struct StatsT {
    F lumsum;         // weighted mean neighbour luminance
    F lumdet;         // weighted mean signed root of the luminance difference
    F lumdist;        // weighted mean (absolute or signed) luminance difference
    F mean16;         // weighted mean neighbour luminance in 16-bit units
    ColorT<F> colora; // TMmeandiff: weighted mean neighbour colour
};

template <class Op, class F>
ColorT<F> finish(const Block& b, const CentreT<F>& c, SumsT<F> a) {
    constexpr unsigned C = Op::kCollect;
    // A window without samples (a footprint narrower than the step at the image edge): the pixel stands
    // for its neighbourhood, so the statistics stay finite.
    const auto has = a.W > 0.0f;
    const F W = sel(has, a.W, splat<F>(1.0f));
    const F inv = 1.0f / W;
    const F inv16 = inv * (1.0f / 65535.0f);
    StatsT<F> st;
    st.lumdet = sel(has, a.T, splat<F>(0.0f)) * inv;
    if (C & mp_tm::kSum) {
        const F S = sel(has, a.S, toFloat(c.I));
        st.mean16 = S * inv;
        st.lumsum = S * inv16;
    }
    if (C & (mp_tm::kDistAbs | mp_tm::kDistSigned))
        st.lumdist = sel(has, a.Dist, splat<F>(0.0f)) * inv16;
    if (C & mp_tm::kColour)
        st.colora = {(0.01f + sel(has, a.R, c.raw.r)) * inv16, (0.01f + sel(has, a.G, c.raw.g)) * inv16,
                     (0.01f + sel(has, a.B, c.raw.b)) * inv16};

    const ColorT<F> c0b = toneCompression(c.c0, c.lum0, b.licomp);
    ColorT<F> ce = Op::map(b, c, c0b, st);
    ce = dampDetDark(c0b, ce, b.lumkonv, b.damping, st.lumdet, b.detail, b.microdetail, c.lum0);
    const F m = lookup(MP_temp3_table, c.I);
    return mix(c.c0, 1.0f - m, ce, m);
}

#ifdef LUMIVO_TM_LANES
// Four mapped pixels into their 16-bit channels.
inline void store4(uint16_t* out, const ColorT<V4f>& result) {
    for (int j = 0; j < 4; ++j) {
        out[3 * j] = mp::toChannel(result.r[j]);
        out[3 * j + 1] = mp::toChannel(result.g[j]);
        out[3 * j + 2] = mp::toChannel(result.b[j]);
    }
}
#endif

template <class Op>
void rowTask(TaskFuncParams tp) {
    const Block& b = blockOf(tp);
#ifdef LUMIVO_TM_WIDE
    constexpr bool kWide = !(Op::kCollect & mp_tm::kColour); // the neighbour colours take four lanes
    const bool wide = kWide && mp_tm::wideLanes();
#endif
    const mp::ColumnWrap wrap(b.width, MP_UI_GetPanoramaMode() != 0);
    const size_t stride = size_t(b.width) * 3;
    // Rows s apart sample all but one of the same luminance rows, so the band is taken in s interleaved
    // passes: the rows a window reads stay in the cache from one output row to the next.
    for (int phase = 0; phase < b.s; ++phase) {
        for (int y = tp.y_start + phase; y < tp.y_end; y += b.s) {
            int y1, y2;
            mp_tm::windowRows(b, y, wrap.active(), &y1, &y2);
            const uint16_t* srow = b.src + size_t(y) * stride;
            uint16_t* trow = b.target + size_t(y) * stride;
            int x = 0;
            while (x < b.width) {
                const uint16_t* px = srow + size_t(x) * 3;
                uint16_t* out = trow + size_t(x) * 3;
#ifdef LUMIVO_TM_WIDE
                if constexpr (kWide) {
                    if (wide && x + 7 < b.width && mp_tm::laneGroupFits(b, x) &&
                        mp_tm::laneGroupFits(b, x + 4)) {
                        const CentreT<V4f> c[2] = {centreOf4(b, px), centreOf4(b, px + 12)};
                        const int I0[8] = {c[0].I[0], c[0].I[1], c[0].I[2], c[0].I[3],
                                           c[1].I[0], c[1].I[1], c[1].I[2], c[1].I[3]};
                        SumsT<V4f> sums[2];
                        if (mp_tm::sumLanes8<Op::kCollect>(b, x, y, y1, y2, I0, sums[0], sums[1])) {
                            for (int h = 0; h < 2; ++h)
                                store4(out + 12 * h, finish<Op>(b, c[h], sums[h]));
                            x += 8;
                            continue;
                        }
                    }
                }
#endif
#ifdef LUMIVO_TM_LANES
                if (x + 3 < b.width) {
                    const CentreT<V4f> c = centreOf4(b, px);
                    const int I0[4] = {c.I[0], c.I[1], c.I[2], c.I[3]};
                    SumsT<V4f> sums;
                    if (mp_tm::laneGroupFits(b, x))
                        mp_tm::sumLanes<Op::kCollect>(b, x, y, y1, y2, I0, sums);
                    else
                        mp_tm::sumLanesEdge<Op::kCollect>(b, wrap, x, y, y1, y2, I0, sums);
                    store4(out, finish<Op>(b, c, sums));
                    x += 4;
                    continue;
                }
#endif
                const CentreT<float> c = centreOf(b, px);
                mp_tm::Sums sums = {};
                mp_tm::sumPixel<Op::kCollect>(b, wrap, x, y, y1, y2, c.I, sums);
                const ColorT<float> result = finish<Op>(b, c, sums);
                out[0] = mp::toChannel(result.r);
                out[1] = mp::toChannel(result.g);
                out[2] = mp::toChannel(result.b);
                ++x;
            }
        }
    }
}

// --- the mappings --------------------------------------------------------------------------------------

using mp_tm::kColour;
using mp_tm::kDistAbs;
using mp_tm::kDistSigned;
using mp_tm::kSum;

// Dark surroundings lift the pixel, bright ones lower it, by a log ratio.
struct OpMeanlog {
    static constexpr unsigned kCollect = kSum;
    template <class F>
    static ColorT<F> map(const Block& b, const CentreT<F>&, const ColorT<F>& c0b, const StatsT<F>& st) {
        return scaled(c0b, b.numerator * lookup(MP_temp4_table, index16(st.mean16)));
    }
};

// The pixel takes the hue of its neighbourhood, scaled by its luminance against the neighbourhood's.
struct OpMeandiff {
    static constexpr unsigned kCollect = kSum | kColour;
    template <class F>
    static ColorT<F> map(const Block& b, const CentreT<F>& c, const ColorT<F>& c0b, const StatsT<F>& st) {
        const float s = b.strength;
        return mix(c0b, 1.0f - s, unitOf(st.colora), s * (c.lum0 + 0.001f) / (st.lumsum + 0.001f));
    }
};

// Brightness follows the quotient of the pixel's luminance and the detail-corrected mean, both + 1.
struct OpMeanlin {
    static constexpr unsigned kCollect = kSum;
    template <class F>
    static ColorT<F> map(const Block& b, const CentreT<F>& c, const ColorT<F>& c0b, const StatsT<F>& st) {
        F v = st.lumsum - st.lumdet;
        v = sel(v < 0.0f, splat<F>(0.0f), sel(v > 1.0f, splat<F>(1.0f), v));
        return mix(unitOf(c0b), (c.lum0 + 1.0f) / (v + 1.0f) * b.strength, c0b, 1.0f - b.strength);
    }
};

struct OpMeanexp {
    static constexpr unsigned kCollect = kSum;
    template <class F>
    static ColorT<F> map(const Block& b, const CentreT<F>& c, const ColorT<F>& c0b, const StatsT<F>& st) {
        const auto on = st.lumsum > 0.0f; // an unlit neighbourhood leaves the pixel unscaled
        const float v = b.exponent;
        const F q = powOf((c.lum0 + v) / 2.0f / st.lumsum, splat<F>(1.5f * v));
        return scaled(c0b, sel(on, q, splat<F>(1.0f)));
    }
};

struct OpFattal {
    static constexpr unsigned kCollect = kSum | kDistAbs;
    template <class F>
    static ColorT<F> map(const Block& b, const CentreT<F>&, const ColorT<F>& c0b, const StatsT<F>& st) {
        const float s = b.strength;
        const F f = s / st.lumsum * powOf(st.lumsum / s, st.lumdist + 0.05f);
        return mix(c0b, 1.0f - s, c0b, s * sel(st.lumsum > 0.0f, f, splat<F>(0.0f)));
    }
};

struct OpGradlum {
    static constexpr unsigned kCollect = kSum | kDistAbs;
    template <class F>
    static ColorT<F> map(const Block& b, const CentreT<F>& c, const ColorT<F>& c0b, const StatsT<F>& st) {
        const float tm = 0.99f * b.strength;
        const F g = st.lumsum / (c.lum0 + 0.01f) * st.lumdist;
        const ColorT<F> base = mix(c0b, 1.0f - tm, c0b, 0.75f / (c.lum0 + 0.01f) * tm);
        return mix(base, 1.0f - g, unitOf(c0b), g);
    }
};

struct OpConstgradlum {
    static constexpr unsigned kCollect = kSum | kDistAbs;
    template <class F>
    static ColorT<F> map(const Block& b, const CentreT<F>&, const ColorT<F>& c0b, const StatsT<F>& st) {
        const float s = b.strength;
        const F g = sqrtOf(sqrtOf(st.lumdist));
        const ColorT<F> inner = mix(c0b, g, c0b, (1.0f - g) * 0.75f / (st.lumsum + 0.01f));
        return mix(c0b, 1.0f - s, inner, s);
    }
};

struct OpLummeangrad {
    static constexpr unsigned kCollect = kSum | kDistSigned;
    template <class F>
    static ColorT<F> map(const Block& b, const CentreT<F>&, const ColorT<F>& c0b, const StatsT<F>& st) {
        const float s = b.strength;
        const F magnitude = powOf(absOf(st.lumdist), splat<F>(1.0f - 0.5f * s));
        F term = sel(st.lumdist < 0.0f, -magnitude, magnitude);
        term = sel(st.lumdist != 0.0f, term, splat<F>(0.0f));
        return mix(c0b, 1.0f - s, c0b, s * (1.0f / (st.lumsum + 0.01f) + term));
    }
};

// A logistic curve of the luminance whose midpoint moves with the signed mean difference.
struct OpSigmoid {
    static constexpr unsigned kCollect = kDistSigned;
    template <class F>
    static ColorT<F> map(const Block& b, const CentreT<F>& c, const ColorT<F>& c0b, const StatsT<F>& st) {
        const float s = b.strength;
        const F sx = 2.0f * lookup(MP_log2_table, c.I) - 1.0f;
        const F v = 1.0f / (1.0f + expOf(-4.0f * sx) * expOf(16.0f * st.lumdist));
        const ColorT<F> cn = scaled(mix(unitOf(c0b), 1.0f, c0b, 1.0f), 0.5f);
        return mix(c0b, 1.0f - s, cn, s * c.lum0 / v);
    }
};

// Brightens towards a target level with an exponent lowered by the local detail.
struct OpIntense {
    static constexpr unsigned kCollect = 0;
    template <class F>
    static ColorT<F> map(const Block& b, const CentreT<F>& c, const ColorT<F>& c0b, const StatsT<F>& st) {
        const float s = b.strength;
        const F q = sel(c.lum0 > 0.0f, (s * 0.4f + 0.1f) / c.lum0 * 1.5f, splat<F>(0.0f));
        F g = 1.0f - s * 0.25f - st.lumdet;
        g = sel(g < 0.001f, splat<F>(0.001f), g);
        const ColorT<F> out = scaled(c0b, q);
        return {powOf(out.r, g), powOf(out.g, g), powOf(out.b, g)};
    }
};

void MP_Task_calcPixelTMmeanlogReduced(TaskFuncParams tp) { rowTask<OpMeanlog>(tp); }
void MP_Task_calcPixelTMmeandiff(TaskFuncParams tp) { rowTask<OpMeandiff>(tp); }
void MP_Task_calcPixelTMmeanlin(TaskFuncParams tp) { rowTask<OpMeanlin>(tp); }
void MP_Task_calcPixelTMmeanexp(TaskFuncParams tp) { rowTask<OpMeanexp>(tp); }
void MP_Task_calcPixelTMfattal(TaskFuncParams tp) { rowTask<OpFattal>(tp); }
void MP_Task_calcPixelTMgradlum(TaskFuncParams tp) { rowTask<OpGradlum>(tp); }
void MP_Task_calcPixelTMconstgradlum(TaskFuncParams tp) { rowTask<OpConstgradlum>(tp); }
void MP_Task_calcPixelTMlummeangrad(TaskFuncParams tp) { rowTask<OpLummeangrad>(tp); }
void MP_Task_calcPixelTMsigmoid(TaskFuncParams tp) { rowTask<OpSigmoid>(tp); }
void MP_Task_calcPixelTMintense(TaskFuncParams tp) { rowTask<OpIntense>(tp); }

// --- the launchers -------------------------------------------------------------------------------------

// Spatial weight of the window table: exp(-(kx^2 + ky^2) * m / 65535).
enum class Spatial {
    Gauss2, // m = 65535 / (2 r^2)
    Flat,   // m = 1 / r^2: every weight within a thousandth of 1
    Gauss1, // m = 65535 / r^2
};

struct Setup {
    const char* name; // full kernel name: its launch scheme
    Spatial spatial;
    float damping;
    bool meandiff; // copy-back through a private image, neighbour colours summed
    bool meanlog;  // the log-power table and its numerator
    bool meanexp;  // the exponent 0.999 * strength
    MP_TaskFunc pre1;
    MP_TaskFunc main;
};

int runTonemapping(const Setup& setup, int width, int height, const unsigned short* src, unsigned short* dst,
                   int srcBpp, int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    if (srcBpp != 6 || dstBpp != 6) // the window reads and writes 16-bit RGB only
        return -1;
    const mp::Window win = mp::windowFor(float(MP_MAX_TM_KERNELSIZE), params->p[0][0], params);
    const uint64_t pixels = uint64_t(width) * uint64_t(height);
    if (pixels > UINT64_MAX / 8u) // no scratch request of that size can be expressed, let alone granted
        return -1;
    // TMmeandiff writes a private image (its rows must not reach the destination while other rows still
    // read their neighbours' colours) and keeps the luminance plane behind it.
    const uint64_t imageBytes = setup.meandiff ? pixels * uint64_t(dstBpp) : 0u;
    void* scratch = MP_UpdateBuffer(imageBytes + pixels * 2u);
    if (!scratch)
        return -1;

    Block b;
    b.width = width;
    b.height = height;
    b.r = win.r;
    b.s = win.s;
    const float r = float(win.r);
    b.m = setup.spatial == Spatial::Gauss2
              ? 65535.0f / (2.0f * r * r)
              : (setup.spatial == Spatial::Flat ? 1.0f / (r * r) : 65535.0f / (r * r));
    b.src = src;
    b.params = params;
    b.lum = reinterpret_cast<uint16_t*>(static_cast<unsigned char*>(scratch) + imageBytes);
    b.target = setup.meandiff ? static_cast<uint16_t*>(scratch) : dst;
    const float p1 = params->p[1][0];
    b.strength = setup.meandiff ? 0.99f * p1 + 0.01f : p1 + 0.001f;
    b.licomp = params->p[2][0];
    b.detail = params->p[3][0];
    b.microdetail = params->p[4][0];
    b.damping = setup.damping;
    b.lumkonv = {params->lumr, params->lumg, params->lumb};
    if (setup.meanlog || setup.meanexp)
        b.exponent = 0.999f * b.strength;
    if (setup.meanlog)
        b.numerator = std::pow(MP_log2_table[int(65535.0f * b.exponent) & 0xffff], b.exponent);
    b.lxMax = 0;
    for (int ky = -b.r; ky <= b.r; ++ky) {
        const int lx = mp_tm::footprintOf(b, ky);
        b.lxMax = lx > b.lxMax ? lx : b.lxMax;
    }

    if (setup.meandiff) {
        mp::runWindowTablePass(b);
        mp::runTablePass(MP_TaskPre2_calcPixelTMmeandiff, b);
        mp::runTablePass(MP_TaskPre1_calcPixelTMmeandiff, b);
        mp::runRowPass(mp::MP_TaskPre2_luminance, b);
    } else {
        mp::runRowPass(mp::MP_TaskPre2_luminance, b);
        mp::runWindowTablePass(b);
        mp::runTablePass(setup.pre1, b);
    }
    MP_Pre_calcPixelLItable(b.licomp);
    mp_lanes::SampleStore samples;
    b.samples = samples.build(b, [&b](int ky) { return mp_tm::footprintOf(b, ky); });

    mp::runMainPass(setup.main, b, mp::mainPassOf(setup.name));
    if (setup.meandiff)
        mp::copyBack(dst, scratch, size_t(pixels) * size_t(dstBpp));
    return 0;
}

} // namespace

int MP_calcPixelTMmeandiff(int width, int height, const unsigned short* src, unsigned short* dst, int srcBpp,
                           int dstBpp, MP_Params* params) {
    static const Setup setup = {
        "MP_calcPixelTMmeandiff",   Spatial::Flat, 0.8f, true, false, false, MP_TaskPre1_calcPixelTMmeandiff,
        MP_Task_calcPixelTMmeandiff};
    return runTonemapping(setup, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelTMmeanlog(int width, int height, const unsigned short* src, unsigned short* dst, int srcBpp,
                          int dstBpp, MP_Params* params) {
    static const Setup setup = {"MP_calcPixelTMmeanlog",
                                Spatial::Gauss2,
                                0.8f,
                                false,
                                true,
                                false,
                                MP_TaskPre1_calcPixelTMmeanlog,
                                MP_Task_calcPixelTMmeanlogReduced};
    return runTonemapping(setup, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelTMmeanlin(int width, int height, const unsigned short* src, unsigned short* dst, int srcBpp,
                          int dstBpp, MP_Params* params) {
    static const Setup setup = {"MP_calcPixelTMmeanlin", Spatial::Gauss2,           0.8f, false, false, false,
                                MP_TaskPre1_calcPixelTM, MP_Task_calcPixelTMmeanlin};
    return runTonemapping(setup, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelTMmeanexp(int width, int height, const unsigned short* src, unsigned short* dst, int srcBpp,
                          int dstBpp, MP_Params* params) {
    static const Setup setup = {"MP_calcPixelTMmeanexp", Spatial::Gauss2,           0.8f, false, false, true,
                                MP_TaskPre1_calcPixelTM, MP_Task_calcPixelTMmeanexp};
    return runTonemapping(setup, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelTMfattal(int width, int height, const unsigned short* src, unsigned short* dst, int srcBpp,
                         int dstBpp, MP_Params* params) {
    static const Setup setup = {
        "MP_calcPixelTMfattal",   Spatial::Flat, 0.9f, false, false, false, MP_TaskPre1_calcPixelTM,
        MP_Task_calcPixelTMfattal};
    return runTonemapping(setup, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelTMgradlum(int width, int height, const unsigned short* src, unsigned short* dst, int srcBpp,
                          int dstBpp, MP_Params* params) {
    static const Setup setup = {
        "MP_calcPixelTMgradlum",   Spatial::Flat, 0.8f, false, false, false, MP_TaskPre1_calcPixelTM,
        MP_Task_calcPixelTMgradlum};
    return runTonemapping(setup, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelTMconstgradlum(int width, int height, const unsigned short* src, unsigned short* dst,
                               int srcBpp, int dstBpp, MP_Params* params) {
    static const Setup setup = {
        "MP_calcPixelTMconstgradlum",   Spatial::Flat, 0.8f, false, false, false, MP_TaskPre1_calcPixelTM,
        MP_Task_calcPixelTMconstgradlum};
    return runTonemapping(setup, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelTMsigmoid(int width, int height, const unsigned short* src, unsigned short* dst, int srcBpp,
                          int dstBpp, MP_Params* params) {
    static const Setup setup = {
        "MP_calcPixelTMsigmoid",   Spatial::Flat, 0.8f, false, false, false, MP_TaskPre1_calcPixelTM,
        MP_Task_calcPixelTMsigmoid};
    return runTonemapping(setup, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelTMlummeangrad(int width, int height, const unsigned short* src, unsigned short* dst,
                              int srcBpp, int dstBpp, MP_Params* params) {
    static const Setup setup = {
        "MP_calcPixelTMlummeangrad",   Spatial::Flat, 0.8f, false, false, false, MP_TaskPre1_calcPixelTM,
        MP_Task_calcPixelTMlummeangrad};
    return runTonemapping(setup, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelTMintense(int width, int height, const unsigned short* src, unsigned short* dst, int srcBpp,
                          int dstBpp, MP_Params* params) {
    static const Setup setup = {"MP_calcPixelTMintense", Spatial::Gauss1,           0.9f, false, false, false,
                                MP_TaskPre1_calcPixelTM, MP_Task_calcPixelTMintense};
    return runTonemapping(setup, width, height, src, dst, srcBpp, dstBpp, params);
}
