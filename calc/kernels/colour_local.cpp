// Neighbourhood kernels of the colour family: "Local Contrast", "Local Contour", "Color Contrast", "Veiling
// Glare", "automatischer lokaler Weißabgleich" (LocalWhitebalance), "chromatische Aberrationen korrigieren"
// (ChromaticAberration) and "Schwarz-Weiß" (BlackWhite). Each compares a pixel with an edge-preserving
// weighted mean of its window (weight: a distance table times 1/(|luminance difference| + guard), both from
// tables; Local Contrast's also falls off across an edge), or with the luminance histogram of its window.

#include "colour_common.h"
#include "window_lanes.h"

#include "MP_buffers.h"
#include "MP_state.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using colour::ch;

namespace {

// The parameter block of one launch: the entry function fills it, the passes get it through
// tp.params_v. The window (r, s, m), the image pointers and the luminance plane sit in the base.
// S, P and F each serve some of the kernels, and the defaults stand for the rest.
struct LocalBlock : mp::LaunchBlock {
    float S = 0.0f; // strength
    float P = 0.0f; // chromatic aberration's power
    float F = 0.5f; // black-and-white threshold fraction
    bool lumFromBuffer = true;
    // localRows compares it with the distance to the left and right border to decide where four
    // pixels may be taken at once.
    int lxMax = 0;                // widest footprint row within the radius
    // A null offset in it sends localRows through the scalar walk for the whole image.
    mp_lanes::SampleList samples; // the whole window, for the four-lane walk away from the edges
};

// Contrast and Contour need one weighted luminance sum per pixel. ColorContrast and VeilingGlare
// need a sum per channel, read from the neighbours' source pixels, and therefore a separate
// destination.
enum class Effect { Contrast, Contour, ColorContrast, VeilingGlare };

// Zero yields 0, so a pixel equal to its mean is not pushed either way.
inline float signOf(float v) { return float((v > 0.0f) - (v < 0.0f)); }
inline int absInt(int v) { return v < 0 ? -v : v; }
// Caps the upper end only: a negative v would become a huge index, so callers pass an absolute
// difference or a non-negative mean.
inline unsigned tableIndex(int v) { return v > 65535 ? 65535u : unsigned(v); }

// The luminance difference (0..1) at which Local Contrast's surround weighs a pixel 1/e of its similarity.
constexpr float kLocalContrastEdge = 0.3f;

// --- tables -----------------------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelLocalContrast(TaskFuncParams tp) {
    // The spline of p[2] goes into MP_temp2_table, which the finishing step reads at the pixel's
    // own luminance as the share q of the effect in the output.
    colour::splineTable(tp, MP_temp2_table, tp.params->p[2]);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float v = float(i) / 65535.0f;
        // The guard bounds the similarity: equal luminance weighs 1 / 0.01 = 100, a full-range
        // difference 1 / 1.01, about 0.99.
        MP_temp3_table[i] = 1.0f / (v + 0.01f);
        // The exponent grows from 1 to 5 with the difference, so the response stays at or below v
        // and flattens mid-range differences: 0 gives 0, 0.5 gives 0.5³ = 0.125, 1 gives 1.
        MP_temp4_table[i] = std::pow(v, 1.0f + 4.0f * v);
    }
}

// Local Contrast's surround leaves out what lies across an edge: the similarity 1 / (|d| + 0.01) falls off
// further with exp(-(d / 0.3)²), so that a dark rock in a hill's window does not pull the hill's mean down
// (which lit a fog beside its flank) and a bright sky does not darken the rock under a ridge, while the
// texture on either side, whose differences stay well below 0.3, keeps nearly its weights.
void MP_TaskPre1_calcPixelLocalContrastEdgeAware(TaskFuncParams tp) {
    // Has to come first: the loop below multiplies the entries of the same index range in place.
    MP_TaskPre1_calcPixelLocalContrast(tp);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        // At a difference of 0.3, d is 1 and the entry drops from 1 / 0.31 = 3.23 to about 1.19.
        // At 1.0 the factor is about 0.000015, small but still above zero.
        const float d = float(i) / 65535.0f / kLocalContrastEdge;
        MP_temp3_table[i] *= std::exp(-d * d);
    }
}

void MP_TaskPre1_calcPixelVeilingGlare(TaskFuncParams tp) {
    const auto& b = *static_cast<const LocalBlock*>(tp.params_v);
    colour::splineTable(tp, MP_temp2_table, tp.params->p[2]);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float v = float(i) / 65535.0f;
        MP_temp3_table[i] = 1.0f / (v + 0.01f);
        MP_temp_table[i] = std::pow(v, 1.0f - b.S / 2.0f);
    }
}

// --- the four local-contrast kernels ----------------------------------------------------------------------

// A pixel from its window's sums: weight W, weighted luminance Sl (16-bit units) or weighted channels Sc.
template <Effect E>
inline void finishLocal(const LocalBlock& b, const float c[3], float l0, int i0, float W, float Sl,
                        const float Sc[3], uint16_t* out) {
    // An empty window (a step wider than the clipped radius at the first row or column) has no mean: the
    // pixel is its own mean.
    const float m = W > 0.0f ? Sl / W / 65535.0f : l0;
    // Only one kind of sum is filled per effect. For the luminance effects Sc is zero and a goes
    // unused; for the per-channel effects Sl is zero and m goes unused.
    float e[3];
    for (int i = 0; i < 3; ++i) {
        const float a = W > 0.0f ? Sc[i] / W / 65535.0f : c[i];
        float v = 0.0f;
        if (E == Effect::Contrast) {
            // Moves the luminance away from the window's mean, then scales the three channels by
            // one common ratio, which keeps their proportions until the clamp. With l0 = 0.5, m =
            // 0.3 and S = 1 the table gives 0.2^1.8 = 0.055, so l1 = 0.555 and the ratio is 0.555
            // / 0.501 = 1.11. The 0.001 avoids a division by zero on black.
            const float d = l0 - m;
            const float l1 = l0 + signOf(d) * b.S * MP_temp4_table[colour::indexClamped(std::fabs(d))];
            v = c[i] * l1 / (l0 + 0.001f);
        } else if (E == Effect::Contour) {
            // The change depends on the size of the difference, not its side, so both flanks of an
            // edge move the same way: brighter for a positive S, darker for a negative one. The
            // squared channel spares the shadows. S = 0.3, a difference of 0.1 and c = 0.5 add 20
            // * 0.3 * 0.1 * 0.25 = 0.15.
            v = c[i] + 20.0f * b.S * std::fabs(l0 - m) * c[i] * c[i];
        } else if (E == Effect::ColorContrast) {
            // Each channel gets its own target t: the luminance blended by k towards that
            // channel's window mean, plus a push away from the mean. The ratio t / l0 thus differs
            // between channels and shifts the colour, where Contrast uses one ratio for all three.
            const float k = b.S / 7.0f, d = c[i] - a;
            const float t =
                l0 * (1.0f - k) + k * a + signOf(d) * b.S * MP_temp4_table[colour::indexClamped(std::fabs(d))];
            v = c[i] * t / (l0 + 0.001f);
        } else {
            // Here d runs from the pixel to the mean, so subtracting its sign pushes the channel
            // away from the mean. With S = 1, c = 0.5 and a = 0.54 the table gives sqrt(0.04) =
            // 0.2 and g = 0.3. S then blends g with the original.
            const float d = a - c[i];
            const float g = c[i] - signOf(d) * MP_temp_table[colour::indexClamped(std::fabs(d))];
            v = b.S * g + (1.0f - b.S) * c[i];
        }
        // Clamped before the blend with q, so that for q in 0..1 the result fits 16 bits. fmax
        // also turns a NaN into 0.
        e[i] = std::fmin(1.0f, std::fmax(0.0f, v));
    }
    // q = 0 keeps the source value, q = 1 takes the full effect. The mask holds the index within
    // 65536 entries.
    const float q = MP_temp2_table[unsigned(i0) & 0xFFFFu];
    for (int i = 0; i < 3; ++i)
        out[i] = uint16_t(int((c[i] * (1.0f - q) + e[i] * q) * 65535.0f));
}

#ifdef LUMIVO_LANES
// The luminance sums of pixels x..x+3 of row y, pixel j in lane j, from the flat sample list: no column of
// their windows leaves the image and the columns do not wrap. Per lane the operations of the scalar walk
// in its order.
void luminanceLanes(const LocalBlock& b, int x, int y, const int i0[4], mp_lanes::V4f& W, mp_lanes::V4f& Sl) {
    using mp_lanes::V4f;
    using mp_lanes::V4i;
    // The first window row inside the image, moved down in whole steps so that the rows keep the
    // grid that starts at -r. With y = 2, r = 7 and s = 3, five rows are missing, rounded up to 6,
    // and y1 becomes -1.
    int y1 = -b.r;
    if (y + y1 < 0)
        y1 += ((-(y + y1)) + b.s - 1) / b.s * b.s;
    const int y2 = b.r < b.height - 1 - y ? b.r : b.height - 1 - y;
    int first, end;
    // Clipping at the top and bottom only narrows the range of list entries. An empty range leaves
    // both sums at zero, which finishLocal4 handles as a window without a mean.
    b.samples.rows(b, y1, y2, &first, &end);
    // The offsets are relative to the pixel, so one offset read from base serves four neighbouring
    // pixels: lane j sees the sample of pixel x + j.
    const uint16_t* base = b.lum + size_t(y) * size_t(b.width) + size_t(x);
    const ptrdiff_t* offset = b.samples.offset;
    const float* weight = b.samples.weight;
    const float* table = MP_temp3_table;
    const V4i centre = {i0[0], i0[1], i0[2], i0[3]};
    const V4f zero = {0.0f, 0.0f, 0.0f, 0.0f};
    V4f w4 = zero, s4 = zero;
    for (int i = first; i < end; ++i) {
        const V4i L = mp_lanes::widen(base + offset[i]);
        V4i D = centre - L;
        // Absolute value without a branch: sign is -1 in negative lanes and 0 elsewhere. D = -5
        // gives (-5 ^ -1) - (-1) = 4 + 1 = 5.
        const V4i sign = D >> 31;
        D = (D ^ sign) - sign;
        // A lane comparison yields all ones or all zeros, used here as a mask to cap the index at
        // 65535, as tableIndex does in the scalar walk.
        const V4i over = D > 65535;
        D = (D & ~over) | (over & 65535);
        const V4f t = {table[D[0]], table[D[1]], table[D[2]], table[D[3]]};
        // Weight times similarity first, then times luminance, as in localRows. Float rounding
        // depends on this order, and a different one could make these pixels differ from the
        // scalar ones beside them.
        const V4f w = weight[i] * t;
        w4 += w;
        const V4f p = w * __builtin_convertvector(L, V4f);
        s4 += p;
    }
    W = w4;
    Sl = s4;
}

// finishLocal for four pixels of a luminance effect (pixel j in lane j), with its operations per lane.
template <Effect E>
void finishLocal4(const LocalBlock& b, const float c[4][3], const float l0[4], const int i0[4],
                  mp_lanes::V4f W, mp_lanes::V4f Sl, uint16_t* out) {
    using mp_lanes::V4f;
    using mp_lanes::V4i;
    // Only W and Sl arrive here; there are no channel sums for the other two effects to use.
    static_assert(E == Effect::Contrast || E == Effect::Contour, "the luminance effects only");
    const V4f zero = {0.0f, 0.0f, 0.0f, 0.0f}, one = {1.0f, 1.0f, 1.0f, 1.0f};
    const V4f L0 = {l0[0], l0[1], l0[2], l0[3]};
    // Both sides are computed and then chosen per lane, so the 0 / 0 of an empty window is
    // discarded and that lane uses its own luminance.
    const V4f m = W > 0.0f ? Sl / W / 65535.0f : L0;
    const V4f d = L0 - m;
    const V4f distance = (V4f)((V4i)d & 0x7fffffff); // fabs
    // Stays zero for Contour, whose formula below does not read it.
    V4f lifted = zero;
    if (E == Effect::Contrast) {
        const V4f sign = d > 0.0f ? one : (d < 0.0f ? -one : zero);
        V4i at = __builtin_convertvector(distance * 65535.0f, V4i);
        // The lanes are used as raw table indices in the next line, so they are bounded at both
        // ends first.
        at = at < 0 ? V4i{0, 0, 0, 0} : (at > 65535 ? V4i{65535, 65535, 65535, 65535} : at);
        const V4f t = {MP_temp4_table[at[0]], MP_temp4_table[at[1]], MP_temp4_table[at[2]], MP_temp4_table[at[3]]};
        lifted = L0 + sign * b.S * t;
    }
    const V4f q = {MP_temp2_table[unsigned(i0[0]) & 0xFFFFu], MP_temp2_table[unsigned(i0[1]) & 0xFFFFu],
                   MP_temp2_table[unsigned(i0[2]) & 0xFFFFu], MP_temp2_table[unsigned(i0[3]) & 0xFFFFu]};
    for (int i = 0; i < 3; ++i) {
        // Gathers one channel of the four interleaved pixels into a vector; the loop at the end of
        // the body scatters the result back with a stride of three.
        const V4f ci = {c[0][i], c[1][i], c[2][i], c[3][i]};
        const V4f v = E == Effect::Contrast ? ci * lifted / (L0 + 0.001f) : ci + 20.0f * b.S * distance * ci * ci;
        // Written as v > 0 so that a NaN fails the test and becomes 0, matching the fmax and fmin
        // of finishLocal.
        V4f e = v > 0.0f ? v : zero;
        e = e < 1.0f ? e : one;
        const V4i o = __builtin_convertvector((ci * (1.0f - q) + e * q) * 65535.0f, V4i);
        for (int j = 0; j < 4; ++j)
            out[3 * j + i] = uint16_t(o[j]);
    }
}
#endif

// Runs rows y_start to y_end of one effect. The luminance effects take their neighbours from
// b.lum, so writing over the source does no harm. The per-channel effects read neighbours from
// b.src and need a target apart from it, which runLocal provides.
template <Effect E>
void localRows(TaskFuncParams tp) {
    const auto& b = *static_cast<const LocalBlock*>(tp.params_v);
    const mp::ColumnWrap wrap(b.width, MP_UI_GetPanoramaMode() != 0);
    constexpr bool perChannel = E == Effect::ColorContrast || E == Effect::VeilingGlare;
#ifdef LUMIVO_LANES
    // Flat offsets cannot follow a window that continues at the opposite border, so a wrapping
    // panorama takes the scalar walk.
    const bool lanes = !perChannel && !wrap.active() && b.samples.offset;
#endif
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* row = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* outRow = b.target + size_t(y) * size_t(b.width) * 3;
        // No increment here: the body advances x by 4 after a lane group or by 1 after a scalar
        // pixel.
        for (int x = 0; x < b.width;) {
            const uint16_t* in = row + size_t(x) * 3;
            uint16_t* out = outRow + size_t(x) * 3;
#ifdef LUMIVO_LANES
            if constexpr (!perChannel) {
                // The leftmost and the rightmost of the four windows must both fit. With a width
                // of 100 and lxMax = 10, groups start at 10, 14 and so on up to 86; pixels 0 to 9
                // and 90 to 99 go through the scalar walk.
                if (lanes && x >= b.lxMax && x + 3 + b.lxMax <= b.width - 1) {
                    // all four pixels are read before the first is written: the kernel may work in place
                    float c[4][3], l0[4];
                    int i0[4];
                    for (int j = 0; j < 4; ++j) {
                        for (int i = 0; i < 3; ++i)
                            c[j][i] = ch(in[3 * j + i]);
                        l0[j] = colour::lum(b.params, c[j][0], c[j][1], c[j][2]);
                        i0[j] = int(l0[j] * 65535.0f);
                    }
                    mp_lanes::V4f W, Sl;
                    luminanceLanes(b, x, y, i0, W, Sl);
                    finishLocal4<E>(b, c, l0, i0, W, Sl, out);
                    x += 4;
                    continue;
                }
            }
#endif
            const float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
            const float l0 = colour::lum(b.params, c[0], c[1], c[2]);
            const int i0 = int(l0 * 65535.0f);
            float W = 0.0f, Sl = 0.0f, Sc[3] = {0.0f, 0.0f, 0.0f};
            // The callback receives the distance weight and the sample's pixel index, which
            // addresses b.lum directly and b.src after multiplying by three.
            colour::forEachWindowPixel(b, wrap, x, y, [&](float d, size_t at) {
                const int l16 = int(b.lum[at]);
                const float w = d * MP_temp3_table[tableIndex(absInt(i0 - l16))];
                W += w;
                if (perChannel) {
                    const uint16_t* px = b.src + at * 3;
                    Sc[0] += w * float(px[0]);
                    Sc[1] += w * float(px[1]);
                    Sc[2] += w * float(px[2]);
                } else {
                    Sl += w * float(l16);
                }
            });
            finishLocal<E>(b, c, l0, i0, W, Sl, Sc, out);
            ++x;
        }
    }
}

// The factor for the distance table: r = 10 gives 65535 / 200 = 327.7. r must not be zero, and it
// is converted before squaring, so the product is not an int one.
float gaussianScale(int r) { return 65535.0f / (2.0f * float(r) * float(r)); }

// The run of the four: luminance plane or destination scratch, the distance table, the tables, the rows.
template <Effect E>
int runLocal(const char* name, int width, int height, const unsigned short* src, unsigned short* dst,
             MP_Params* params, float strength, MP_TaskFunc tables) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    const bool perChannel = E == Effect::ColorContrast || E == Effect::VeilingGlare;
    // Widened before multiplying, since the product of two ints could overflow on a large image.
    const uint64_t pixels = uint64_t(width) * uint64_t(height);
    // The 16-bit luminance of every pixel once, so the window loops read one value per sample (Color
    // Contrast and Veiling Glare also get their destination scratch behind it).
    auto* scratch = static_cast<uint16_t*>(MP_UpdateBuffer(pixels * (perChannel ? 8 : 2)));
    if (!scratch)
        return -1;
    LocalBlock b;
    // With 8 bytes per pixel the first 2 hold the luminance plane and the other 6 the three output
    // channels, so the output starts at scratch + pixels, counted in 16-bit units.
    colour::setImage(b, width, height, src, perChannel ? scratch + pixels : dst, params);
    const mp::Window w = mp::windowFor(float(MP_MAX_BL_KERNELSIZE), params->p[0][0], params);
    b.r = w.r;
    b.s = w.s;
    b.m = gaussianScale(b.r);
    b.S = strength;
    b.lum = scratch;
    // The luminance plane and all tables must be complete before the main pass reads them. The
    // block must be filled before that too: the window pass depends on r and m, the Veiling Glare
    // table on S.
    mp::runRowPass(mp::MP_TaskPre2_luminance, b);
    mp::runWindowTablePass(b);
    mp::runTablePass(tables, b);
    const auto footprint = [&b](int ky) { // the frame's window rows, see mp::forEachWindowRow
        // Rows are stored around index 500, so ky = -3 reads lx[497]; the half width is capped at
        // 500.
        const int lx = b.params->lx[500 + ky];
        return lx > 500 ? 500 : lx;
    };
    // Scans every row from -r to r, including those the step skips, so lxMax is at least as wide
    // as the rows in use.
    for (int ky = -b.r; ky <= b.r; ++ky)
        b.lxMax = footprint(ky) > b.lxMax ? footprint(ky) : b.lxMax;
    // Declared at this level so that the store outlives the main pass, which walks the list built
    // from it.
    mp_lanes::SampleStore samples;
    b.samples = samples.build(b, footprint);
    mp::runMainPass(localRows<E>, b, mp::mainPassOf(name));
    if (perChannel)
        mp::copyBack(dst, scratch + pixels, size_t(pixels) * 6);
    return 0;
}

// --- LocalWhitebalance ------------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelLocalWhitebalance(TaskFuncParams tp) {
    // MP_temp_table squares the window's mean channels. The similarity guard of 0.001 is ten times
    // smaller than Local Contrast's, so equal luminance weighs 1000 and the mean leans harder on
    // pixels as bright as the centre.
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float v = float(i) / 65535.0f;
        MP_temp_table[i] = v * v;
        MP_temp3_table[i] = 1.0f / (v + 0.001f);
    }
}

// Estimates the local colour cast from the weighted mean colour of the window and applies an
// opposing gain per channel. Neighbours are read from b.src, so the target must be a separate
// buffer.
void MP_Task_calcPixelLocalWhitebalanceReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const LocalBlock*>(tp.params_v);
    const mp::ColumnWrap wrap(b.width, MP_UI_GetPanoramaMode() != 0);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            const float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
            const int i0 = int(colour::lum(b.params, c[0], c[1], c[2]) * 65535.0f);
            float W = 0.0f, Sc[3] = {0.0f, 0.0f, 0.0f};
            colour::forEachWindowPixel(b, wrap, x, y, [&](float d, size_t at) {
                const float w = d * MP_temp3_table[tableIndex(absInt(i0 - int(b.lum[at])))];
                const uint16_t* px = b.src + at * 3;
                W += w;
                Sc[0] += w * float(px[0]);
                Sc[1] += w * float(px[1]);
                Sc[2] += w * float(px[2]);
            });
            if (!(W > 0.0f)) { // no sample: the pixel keeps its value
                out[0] = in[0], out[1] = in[1], out[2] = in[2];
                continue;
            }
            // Sc / W is already in 16-bit units and serves as the table index without rescaling.
            float A[3];
            for (int i = 0; i < 3; ++i)
                A[i] = MP_temp_table[tableIndex(int(Sc[i] / W))];
            const float M = std::fmax(A[0], std::fmax(A[1], A[2]));
            // Scales the strongest channel to 1. For an all-black mean A stays zero, every gain is
            // 1 and the pixel is kept.
            if (M > 0.0f)
                for (float& a : A)
                    a /= M;
            const float mean = (A[0] + A[1] + A[2]) * 0.33333f;
            for (int i = 0; i < 3; ++i) {
                // Channels above the average of A are lowered, those below it raised. Means of
                // 0.8, 0.4, 0.4 square to 0.64, 0.16, 0.16 and scale to 1, 0.25, 0.25 with an
                // average of 0.5. The gains k are 0.5, 1.25, 1.25, and their squares 0.25 and 1.56
                // are blended in by S.
                const float k = 1.0f + mean - A[i];
                const float o = c[i] * (1.0f - b.S) + c[i] * k * k * b.S;
                out[i] = uint16_t(std::fmin(1.0f, std::fmax(0.0f, o)) * 65535.0f);
            }
        }
    }
}

// --- ChromaticAberration ----------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelChromaticAberration(TaskFuncParams tp) {
    // The larger guard makes this similarity gentler: 20 for equal luminance against 0.95 for a
    // full-range difference.
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = 1.0f / (float(i) / 65535.0f + 0.05f);
}

// Measures how far the pixel's colour lies from its neighbours of similar luminance and fades it
// to grey as that distance grows. The neighbours come from b.src, so the output goes to scratch.
void MP_Task_calcPixelChromaticAberrationReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const LocalBlock*>(tp.params_v);
    const mp::ColumnWrap wrap(b.width, MP_UI_GetPanoramaMode() != 0);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        const uint16_t* lumRow = b.lum + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            const int l0 = lumRow[x];
            float W = 0.0f, D = 0.0f;
            colour::forEachWindowPixel(b, wrap, x, y, [&](float dw, size_t at) {
                // No cap is needed: both values are 16-bit, so their difference cannot exceed
                // 65535.
                const float w = dw * MP_temp_table[absInt(l0 - int(b.lum[at]))];
                const uint16_t* px = b.src + at * 3;
                W += w;
                D += w * float(absInt(int(in[0]) - int(px[0])) + absInt(int(in[1]) - int(px[1])) +
                               absInt(int(in[2]) - int(px[2])));
            });
            // the window always holds the pixel itself, so W > 0
            const float d = W > 0.0f ? D / W * (0.3333f / 65535.0f) : 0.0f;
            // Mean differences up to 0.02 leave the pixel alone. With P = 10 a difference of 0.05
            // gives t = 0.3, and from 0.12 on the pixel is fully grey at its own luminance.
            const float t = std::fmin(1.0f, std::fmax(0.0f, (d - 0.02f) * b.P));
            const float L = float(l0) / 65535.0f;
            for (int i = 0; i < 3; ++i)
                out[i] = uint16_t((ch(in[i]) * (1.0f - t) + L * t) * 65535.0f);
        }
    }
}

// --- BlackWhite -------------------------------------------------------------------------------------------

void MP_TaskPre2_calcPixelBlackWhite(TaskFuncParams tp) {
    // Fills b.lum with 8-bit levels instead of the 16-bit plane of the other kernels: 51200 >> 8 =
    // 200. The main pass uses them directly as histogram bins.
    const auto& b = *static_cast<const LocalBlock*>(tp.params_v);
    const mp::LumWeights lw(b.params);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* o = b.lum + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, in += 3)
            o[x] = uint16_t(lw.of(in) >> 8);
    }
}

void MP_TaskPre1_calcPixelBlackWhite(TaskFuncParams tp) {
    colour::splineTable(tp, MP_temp2_table, tp.params->p[2]);
}

// Thresholds each pixel against a quantile of its window's luminance histogram. Neighbours are
// read from b.lum alone, so the output may overwrite the source.
void MP_Task_calcPixelBlackWhiteReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const LocalBlock*>(tp.params_v);
    const mp::ColumnWrap wrap(b.width, MP_UI_GetPanoramaMode() != 0);
    // Local to the call, so concurrent row ranges do not share it; it is cleared again for every
    // pixel.
    int hist[256];
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            const float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
            const float l0 = colour::lum(b.params, c[0], c[1], c[2]);
            for (int& h : hist)
                h = 0;
            int n = 0;
            // The distance weight is ignored, each sample counting once, which is why this
            // kernel's launch runs no window table pass.
            colour::forEachWindowPixel(b, wrap, x, y, [&](float, size_t at) {
                ++hist[b.lum[at] & 0xFF];
                ++n;
            });
            // The number of samples the running sum has to exceed, rounded down.
            const int A = int(float(n) * b.F);
            int k = 0, sum = 0;
            // The walk ends at the last bin: when the sum never exceeds A (white point at 1, or an empty
            // window) the threshold is 1, so only white stays white.
            while (k < 256) {
                sum += hist[k++];
                if (sum > A)
                    break;
            }
            // k is one past the bin that tipped the sum, so T is that bin's upper edge. With 100
            // samples and F = 0.5, A is 50; 40 samples in bin 60 and 30 in bin 120 stop the walk
            // at k = 121, T = 0.473. Pixels of level 120 itself turn black.
            const float T = float(k) / 256.0f;
            const float v = l0 >= T ? 1.0f : 0.0f;
            const float q = MP_temp2_table[colour::index16(l0)];
            for (int i = 0; i < 3; ++i)
                out[i] = uint16_t(int((c[i] * (1.0f - q) + v * q) * 65535.0f));
        }
    }
}

} // namespace

// The setting 0.25 means zero strength; 0 gives -1.25, which pulls pixels towards their mean, and
// 1 gives 3.75. The strength is evaluated before runLocal checks its arguments, hence the null
// test on params here and in the next three functions.
int MP_calcPixelLocalContrast(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params) {
    return runLocal<Effect::Contrast>("MP_calcPixelLocalContrast", width, height, src, dst, params,
                                      params ? (params->p[1][0] - 0.25f) * 5.0f : 0.0f,
                                      MP_TaskPre1_calcPixelLocalContrastEdgeAware);
}

// Zero strength lies at 0.5, with -1.5 and 1.5 at the ends of a 0..1 setting. It uses the plain
// similarity table, without the fall-off across edges.
int MP_calcPixelLocalContour(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params) {
    return runLocal<Effect::Contour>("MP_calcPixelLocalContour", width, height, src, dst, params,
                                     params ? (params->p[1][0] - 0.5f) * 3.0f : 0.0f,
                                     MP_TaskPre1_calcPixelLocalContrast);
}

// Zero strength lies at 0.25; a setting of 0..1 spans -2 to 6, which keeps k = S / 7 below 1.
int MP_calcPixelColorContrast(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params) {
    return runLocal<Effect::ColorContrast>("MP_calcPixelColorContrast", width, height, src, dst, params,
                                           params ? (params->p[1][0] - 0.25f) * 8.0f : 0.0f,
                                           MP_TaskPre1_calcPixelLocalContrast);
}

int MP_calcPixelVeilingGlare(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params) {
    return runLocal<Effect::VeilingGlare>("MP_calcPixelVeilingGlare", width, height, src, dst, params,
                                          params ? params->p[1][0] : 0.0f, MP_TaskPre1_calcPixelVeilingGlare);
}

int MP_calcPixelLocalWhitebalance(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                  int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    const uint64_t pixels = uint64_t(width) * uint64_t(height);
    // The luminance plane has its own allocation here, so every exit from this point on must free
    // it. If it fails, the scratch request is skipped and free receives a null pointer, which does
    // nothing.
    auto* lum = static_cast<uint16_t*>(std::malloc(size_t(pixels) * 2));
    auto* scratch = lum ? static_cast<uint16_t*>(MP_UpdateBuffer(pixels * 6)) : nullptr;
    if (!scratch) {
        std::free(lum);
        return -1;
    }
    LocalBlock b;
    colour::setImage(b, width, height, src, scratch, params);
    const mp::Window w = mp::windowFor(float(MP_MAX_WH_KERNELSIZE), params->p[0][0], params);
    b.r = w.r;
    b.s = w.s;
    b.m = gaussianScale(b.r);
    // At a setting of 1 the corrected colour makes up 45 percent of the output.
    b.S = params->p[1][0] * 0.45f;
    b.lum = lum;
    mp::runRowPass(mp::MP_TaskPre2_luminance, b);
    mp::runWindowTablePass(b);
    mp::runTablePass(MP_TaskPre1_calcPixelLocalWhitebalance, b);
    mp::runMainPass(MP_Task_calcPixelLocalWhitebalanceReduced, b,
                    mp::mainPassOf("MP_calcPixelLocalWhitebalance"));
    mp::copyBack(dst, scratch, size_t(pixels) * 6);
    // Freed after the main pass, the last reader of b.lum.
    std::free(lum);
    return 0;
}

int MP_calcPixelChromaticAberration(int width, int height, const unsigned short* src, unsigned short* dst,
                                    int, int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    const uint64_t pixels = uint64_t(width) * uint64_t(height);
    auto* block = static_cast<uint16_t*>(MP_UpdateBuffer(pixels * 8));
    if (!block)
        return -1;
    LocalBlock b;
    colour::setImage(b, width, height, src, block + pixels, params);
    const float radius = params->p[0][0] * float(MP_MAX_CA_KERNELSIZE) * params->previewscalingfactor *
                         params->unit_kernel_multiplier;
    // Limits the radius to 1..MP_MAX_KERNEL_HEIGHT. The lower bound keeps the division by r² below
    // defined, and a NaN fails the first comparison and also ends at 1.
    b.r = radius >= 1.0f ? (radius > float(MP_MAX_KERNEL_HEIGHT) ? MP_MAX_KERNEL_HEIGHT : int(radius)) : 1;
    // Every row and column of the window is visited, so the centre pixel is among the samples, as
    // the main pass expects.
    b.s = 1;
    b.m = 1.0f / (float(b.r) * float(b.r));
    b.P = params->p[1][0] * 20.0f;
    b.lum = block;
    mp::runRowPass(mp::MP_TaskPre2_luminance, b);
    mp::runWindowTablePass(b);
    mp::runTablePass(MP_TaskPre1_calcPixelChromaticAberration, b);
    mp::runMainPass(MP_Task_calcPixelChromaticAberrationReduced, b,
                    mp::mainPassOf("MP_calcPixelChromaticAberration"));
    mp::copyBack(dst, block + pixels, size_t(pixels) * 6);
    return 0;
}

int MP_calcPixelBlackWhite(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto* lum = static_cast<uint16_t*>(MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * 4));
    if (!lum)
        return -1;
    LocalBlock b;
    // Writes straight to dst without scratch, since the main pass takes its neighbours from the
    // luminance plane.
    colour::setImage(b, width, height, src, dst, params);
    const mp::Window w = mp::windowFor(float(MP_MAX_BL_KERNELSIZE), params->p[0][0], params);
    b.r = w.r;
    b.s = w.s;
    // The fraction of window samples the histogram walk must pass: 0.5 puts the threshold near the
    // median, a higher value turns more pixels black.
    b.F = params->p[1][0];
    b.lum = lum;
    mp::runRowPass(MP_TaskPre2_calcPixelBlackWhite, b);
    mp::runTablePass(MP_TaskPre1_calcPixelBlackWhite, b);
    mp::runMainPass(MP_Task_calcPixelBlackWhiteReduced, b, mp::mainPassOf("MP_calcPixelBlackWhite"));
    return 0;
}
