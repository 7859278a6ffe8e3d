// The 3 x 3 detail kernels: the two local-contrast sharpeners (Sharpen and the internal SubSharpen pass)
// and the small-window noise reducers (median, luminance-gated average, the internal SubDeNoiseAverage
// pass and the min-max brightness equaliser).
//
// Every kernel here reads the 3 x 3 neighbourhood of a pixel. Kernels that write straight into the
// destination read their neighbours only from the luminance plane a pre-pass built and the pixel itself
// before writing it; the others write into a scratch copy that the launcher copies at the end. Both keep
// the result independent of whether source and destination are one buffer.

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_policy.h"
#include "MP_samplers.h"
#include "MP_state.h"
#include "MP_vectorclones.h"
#include "window_lanes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using mp::kInv65535;

// Column neighbours of x: clamped to the image, or wrapped around in panorama mode.
struct Neighbours {
    int left;
    int right;
};

inline Neighbours clampedColumns(int x, int width, bool panorama) {
    Neighbours n{x - 1, x + 1};
    if (n.left < 0)
        n.left = panorama ? width - 1 : 0;
    if (n.right >= width)
        n.right = panorama ? 0 : width - 1;
    return n;
}

inline const uint16_t* rowOf(const uint16_t* plane, int y, int width, int channels) {
    return plane + size_t(y) * size_t(width) * size_t(channels);
}

inline int clampRow(int y, int height) { return y < 0 ? 0 : (y >= height ? height - 1 : y); }

inline int clampIndex16(int v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

// A 16-bit channel from a float in 16-bit units: below 0 gives 0, above 65535 gives 65535, else truncated.
inline uint16_t toChannel16(float v) {
    if (v < 0.0f)
        return 0;
    if (v > 65535.0f)
        return 65535;
    return static_cast<uint16_t>(v);
}

#ifdef LUMIVO_LANES
using mp_lanes::V4f;
using mp_lanes::V4i;

// toChannel16 per lane.
inline V4i toChannel16(V4f v) {
    const V4i below = v < 0.0f;
    const V4i above = v > 65535.0f;
    const V4f top = {65535.0f, 65535.0f, 65535.0f, 65535.0f};
    v = (V4f)(((V4i)v & ~(below | above)) | ((V4i)top & above));
    return __builtin_convertvector(v, V4i);
}

// mp::toChannel per lane: 0..1 to 16 bits, clamped.
inline V4i toChannel(V4f v) {
    const V4f one = {1.0f, 1.0f, 1.0f, 1.0f};
    const V4i above = v > 1.0f;
    v = (V4f)(((V4i)v & ~above) | ((V4i)one & above));
    return toChannel16(v * 65535.0f);
}

// Four pixels (pixel j in lane j) of three channels each into d, as 16-bit channels of v[c] scaled by f.
inline void storeScaled4(const V4f v[3], V4f f, uint16_t* d) {
    const V4i r = toChannel16(v[0] * f), g = toChannel16(v[1] * f), b = toChannel16(v[2] * f);
    for (int j = 0; j < 4; ++j) {
        d[3 * j] = uint16_t(r[j]);
        d[3 * j + 1] = uint16_t(g[j]);
        d[3 * j + 2] = uint16_t(b[j]);
    }
}

// LumWeights::of for four neighbouring pixels (pixel j in lane j), wrapping to 16 bits as it does.
inline V4i lumOf4(const mp::LumWeights& lw, const uint16_t* s) {
    const V4i r = {s[0], s[3], s[6], s[9]}, g = {s[1], s[4], s[7], s[10]}, b = {s[2], s[5], s[8], s[11]};
    return ((lw.r * r + lw.g * g + lw.b * b) >> 14) & 0xffff;
}

// The channels of four neighbouring pixels, as floats in 16-bit units.
inline void channels4(const uint16_t* s, V4f v[3]) {
    for (int c = 0; c < 3; ++c)
        v[c] = V4f{float(s[c]), float(s[3 + c]), float(s[6 + c]), float(s[9 + c])};
}
#endif

// Bytes of a colour copy target: every kernel writes three 16-bit channels per pixel, whatever the
// destination's byte count says, so the target never holds less than that.
inline uint64_t copyTargetBytes(int width, int height, int dstBpp) {
    const uint64_t bpp = uint64_t(dstBpp > 6 ? dstBpp : 6);
    return uint64_t(width) * uint64_t(height) * bpp;
}

inline void copyToDestination(unsigned short* dst, const void* target, int width, int height, int dstBpp) {
    if (dstBpp > 0)
        mp::copyBack(dst, target, size_t(width) * size_t(height) * size_t(dstBpp));
}

// Rows a band of an in-place main pass reads beyond its own rows, kept as they were before the pass: the
// neighbouring band may have written them already.
struct EdgeRows {
    const int* edge = nullptr;
    int count = 0;
    const uint16_t* copies = nullptr;
    size_t rowLength = 0; // channels of a row
    const uint16_t* copy(int row, int side) const {
        const int i = int(std::lower_bound(edge, edge + count, row) - edge);
        return i < count && edge[i] == row ? copies + (2 * size_t(i) + size_t(side)) * rowLength : nullptr;
    }
    /// Row start - 1 as it was, for the band that begins at start.
    const uint16_t* before(int start) const { return copy(start, 0); }
    /// Row end as it was, for the band that ends at end.
    const uint16_t* at(int end) const { return copy(end, 1); }
};

// Bytes keepEdgeRows needs for the bands of a main pass with rows of rowLength 16-bit values.
inline size_t edgeRowsBytes(const mp::MainPassBands& bands, size_t rowLength) {
    const size_t edgeBytes = (size_t(bands.count()) * sizeof(int) + 15) / 16 * 16;
    return edgeBytes + 2 * size_t(bands.count()) * rowLength * 2;
}

// For each edge e between two bands, rows e - 1 and e into storage (edgeRowsBytes of it), made by
// make(row, out) from the image before the pass.
template <class Make>
EdgeRows keepEdgeRows(const mp::MainPassBands& bands, int height, size_t rowLength, void* storage,
                      Make make) {
    int* edge = static_cast<int*>(storage);
    const size_t edgeBytes = (size_t(bands.count()) * sizeof(int) + 15) / 16 * 16;
    auto* copies = reinterpret_cast<uint16_t*>(static_cast<unsigned char*>(storage) + edgeBytes);
    int count = 0;
    for (int i = 0; i < bands.count(); ++i) {
        const int e = bands.end(i);
        if (e <= 0 || e >= height || (count > 0 && edge[count - 1] == e))
            continue;
        edge[count] = e;
        make(e - 1, copies + 2 * size_t(count) * rowLength);
        make(e, copies + (2 * size_t(count) + 1) * rowLength);
        ++count;
    }
    return EdgeRows{edge, count, copies, rowLength};
}

// Row tasks work through a row in chunks of this many pixels, with their working values on the stack.
constexpr int kChunk = 256;

// The curve row p[row] as the six-point spline table into `table`, entries start..end-1.
inline void fillCurveTable(const TaskFuncParams& tp, float* table, int row) {
    const float* k = tp.params->p[row];
    MP_cubicSplineTable(tp.y_start, tp.y_end, table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5],
                        k[7], k[9], k[11]);
}

// ---------------------------------------------------------------------------------------------------
// Sharpen
// ---------------------------------------------------------------------------------------------------

struct SharpenBlock : mp::LaunchBlock {
    float strength = 0.0f;  // Sharpen: p[0][0]
    float intensity = 0.0f; // SubSharpen: p[0][0]
    float scale = 0.0f;     // SubSharpen: p[1][0]
    bool panorama = false;
    EdgeRows edges; // luminances beside the band edges
};

// Smallest and largest luminance of the 3 x 3 neighbourhood of column x in the three rows.
inline void extremes3x3(const uint16_t* up, const uint16_t* mid, const uint16_t* down, int x, Neighbours n,
                        int& lmin, int& lmax) {
    int mn = mid[x], mx = mid[x];
    const int v[8] = {up[n.left],   up[x],        up[n.right], mid[n.left],
                      mid[n.right], down[n.left], down[x],     down[n.right]};
    for (int i = 0; i < 8; ++i) {
        mn = v[i] < mn ? v[i] : mn;
        mx = v[i] > mx ? v[i] : mx;
    }
    lmin = mn;
    lmax = mx;
}

#ifdef LUMIVO_LANES
// The extremes of pixels x..x+3 (pixel j in lane j), their column neighbours inside the row.
inline void extremes3x3(const uint16_t* up, const uint16_t* mid, const uint16_t* down, int x, V4i& lmin,
                        V4i& lmax) {
    V4i mn = mp_lanes::widen(mid + x), mx = mn;
    for (const uint16_t* row : {up, mid, down})
        for (int dx = -1; dx <= 1; ++dx) {
            const V4i v = mp_lanes::widen(row + x + dx);
            mn = v < mn ? v : mn;
            mx = v > mx ? v : mx;
        }
    lmin = mn;
    lmax = mx;
}
#endif

void MP_TaskPre1_calcPixelSharpen(TaskFuncParams tp) { fillCurveTable(tp, MP_temp2_table, 1); }

// The luminance rows of a sharpening band, made as the band walks down instead of in a pass over the whole
// image before: the row below is made before the current row is written (the chain sharpens in place), and
// the rows beside the band's ends come from the edge rows kept before the pass. Row(b, y, up, mid, down)
// writes row y from the luminances of rows y - 1, y and y + 1 (repeated at the top and bottom).
template <void (*Row)(const SharpenBlock&, int, const uint16_t*, const uint16_t*, const uint16_t*)>
void sharpenBand(TaskFuncParams tp) {
    const auto& b = *static_cast<const SharpenBlock*>(tp.params_v);
    const int w = b.width, h = b.height;
    if (tp.y_start >= tp.y_end)
        return;
    const mp::LumWeights lw(b.params);
    std::vector<uint16_t> ring(size_t(w) * 3);
    int next = 0;
    const auto luminance = [&](int y) {
        uint16_t* out = ring.data() + size_t(next) * size_t(w);
        next = (next + 1) % 3;
        const uint16_t* px = rowOf(b.src, y, w, 3);
        for (int x = 0; x < w; ++x, px += 3)
            out[x] = lw.of(px);
        return static_cast<const uint16_t*>(out);
    };
    const uint16_t* mid = luminance(tp.y_start);
    const uint16_t* up = tp.y_start > 0 ? b.edges.before(tp.y_start) : mid;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* down = y + 1 >= h ? mid : (y + 1 < tp.y_end ? luminance(y + 1) : b.edges.at(y + 1));
        Row(b, y, up, mid, down);
        up = mid;
        mid = down;
    }
}

// Sharpen's row y.
void sharpenRow(const SharpenBlock& b, int y, const uint16_t* up, const uint16_t* mid, const uint16_t* down) {
    const int w = b.width;
    const float t = b.strength;
    {
        const uint16_t* s = rowOf(b.src, y, w, 3);
        uint16_t* d = b.target + size_t(y) * size_t(w) * 3;
        for (int x = 0; x < w; ++x, s += 3, d += 3) {
#ifdef LUMIVO_LANES
            // Pixels x..x+3 with both column neighbours inside the row, in lanes with the operations of the
            // pixel walk below.
            if (x >= 1 && x + 4 < w) {
                V4i mn, mx;
                extremes3x3(up, mid, down, x, mn, mx);
                const V4i l0 = mp_lanes::widen(mid + x);
                V4f q = __builtin_convertvector(mx - mn, V4f) * 0.00030518044f;
                q = q > 1.0f ? V4f{1.0f, 1.0f, 1.0f, 1.0f} : q;
                const V4f v = __builtin_convertvector(l0 - (mn >> 1), V4f) /
                              __builtin_convertvector((mx >> 1) + 32768 - (mn >> 1), V4f);
                const V4f lum0 = l0 == 0 ? V4f{0.001f, 0.001f, 0.001f, 0.001f}
                                         : __builtin_convertvector(l0, V4f) * kInv65535;
                const V4f g = v / lum0 * q + (1.0f - q);
                const V4f gated = g * t + (1.0f - t);
                const V4f factor = mx != mn ? gated : V4f{1.0f, 1.0f, 1.0f, 1.0f};
                const V4f m = {MP_temp2_table[l0[0]], MP_temp2_table[l0[1]], MP_temp2_table[l0[2]],
                               MP_temp2_table[l0[3]]};
                V4f c0[3];
                channels4(s, c0);
                for (int c = 0; c < 3; ++c) {
                    c0[c] = c0[c] * kInv65535;
                    const V4i out = toChannel(c0[c] * (1.0f - m) + c0[c] * factor * m);
                    for (int j = 0; j < 4; ++j)
                        d[3 * j + c] = uint16_t(out[j]);
                }
                x += 3, s += 9, d += 9;
                continue;
            }
#endif
            int lmin, lmax;
            extremes3x3(up, mid, down, x, clampedColumns(x, w, b.panorama), lmin, lmax);
            const int l0 = mid[x];
            const float c0[3] = {float(s[0]) * kInv65535, float(s[1]) * kInv65535, float(s[2]) * kInv65535};
            float factor = 1.0f;
            if (lmax != lmin) {
                float q = float(lmax - lmin) * 0.00030518044f;
                if (q > 1.0f)
                    q = 1.0f;
                // Position of L0 between half the minimum and 0.5 plus half the maximum; the denominator
                // is at least 32768.
                const float v = float(l0 - (lmin >> 1)) / float((lmax >> 1) + 32768 - (lmin >> 1));
                // A black pixel beside a bright one would divide 0 by 0: only there the luminance counts
                // as 0.001. Everywhere else the pixel's own luminance, or dark pixels would lose about 5 %.
                const float lum0 = l0 == 0 ? 0.001f : float(l0) * kInv65535;
                const float g = v / lum0 * q + (1.0f - q);
                factor = g * t + (1.0f - t);
            }
            const float m = MP_temp2_table[l0];
            for (int c = 0; c < 3; ++c)
                d[c] = mp::toChannel(c0[c] * (1.0f - m) + c0[c] * factor * m);
        }
    }
}

// SubSharpen's row y. Rows and columns outside the image are left out; clamping repeats samples of the
// window and gives the same extremes.
void subSharpenRow(const SharpenBlock& b, int y, const uint16_t* up, const uint16_t* mid,
                   const uint16_t* down) {
    const int w = b.width;
    const mp::LumWeights lw(b.params);
    const float i = b.intensity;
    const int64_t k = int64_t(b.scale * 16384.0f);
#ifdef LUMIVO_LANES
    const bool mixFits32 = k >= 0 && k <= 16384;
    const int32_t k32 = int32_t(mixFits32 ? k : 0);
#endif
    {
        const uint16_t* s = rowOf(b.src, y, w, 3);
        uint16_t* d = b.target + size_t(y) * size_t(w) * 3;
        for (int x = 0; x < w; ++x, s += 3, d += 3) {
#ifdef LUMIVO_LANES
            // Pixels x..x+3 with both column neighbours inside the row: the integer steps per pixel, the
            // floating-point ones in lanes, each lane with the operations of the pixel walk below.
            if (x >= 1 && x + 4 < w) {
                V4i mn, mx;
                extremes3x3(up, mid, down, x, mn, mx);
                V4f lo4, hi4, l04;
                if (mixFits32) {
                    // The mixes stay below 16384 * 65535 < 2^31: 32-bit lanes give the 64-bit values, and
                    // both convert to float with the same rounding.
                    const V4i hl = lumOf4(lw, s);
                    lo4 = __builtin_convertvector((16384 - k32) * hl + k32 * mn, V4f);
                    hi4 = __builtin_convertvector((16384 - k32) * hl + k32 * mx, V4f);
                    l04 = __builtin_convertvector(hl, V4f);
                } else {
                    float lo[4], hi[4], l0[4];
                    for (int j = 0; j < 4; ++j) {
                        const int64_t hl = lw.of(s + 3 * j);
                        lo[j] = float((16384 - k) * hl + k * mn[j]);
                        hi[j] = float((16384 - k) * hl + k * mx[j]);
                        l0[j] = float(hl);
                    }
                    lo4 = V4f{lo[0], lo[1], lo[2], lo[3]};
                    hi4 = V4f{hi[0], hi[1], hi[2], hi[3]};
                    l04 = V4f{l0[0], l0[1], l0[2], l0[3]};
                }
                lo4 = lo4 * 4.656684e-10f;
                hi4 = hi4 * 4.656684e-10f + 0.5f;
                l04 = l04 * kInv65535;
                const V4f factor = 1.0f - i + (l04 - lo4) / ((hi4 - lo4) * (l04 + 0.001f)) * i;
                V4f v[3];
                channels4(s, v);
                storeScaled4(v, factor, d);
                x += 3, s += 9, d += 9;
                continue;
            }
#endif
            int lmin, lmax;
            extremes3x3(up, mid, down, x, clampedColumns(x, w, b.panorama), lmin, lmax);
            const int64_t hl = lw.of(s);
            // 1 / (2 * 16384 * 65535) as the single-precision constant of the mix
            const float lo = float((16384 - k) * hl + k * lmin) * 4.656684e-10f;
            const float hi = float((16384 - k) * hl + k * lmax) * 4.656684e-10f + 0.5f;
            const float l0 = float(hl) * kInv65535;
            // hi - lo is at least 0.5: no zero division
            const float factor = 1.0f - i + (l0 - lo) / ((hi - lo) * (l0 + 0.001f)) * i;
            const uint16_t r = toChannel16(float(s[0]) * factor);
            const uint16_t g = toChannel16(float(s[1]) * factor);
            const uint16_t bl = toChannel16(float(s[2]) * factor);
            d[0] = r;
            d[1] = g;
            d[2] = bl;
        }
    }
}

void MP_Task_calcPixelSharpenReduced(TaskFuncParams tp) { sharpenBand<sharpenRow>(tp); }
void MP_Task_calcPixelSubSharpenReduced(TaskFuncParams tp) { sharpenBand<subSharpenRow>(tp); }

// Sharpen and SubSharpen: the main pass into the destination, each band making its own luminance rows; the
// scratch block keeps the luminances of the rows beside the band edges.
int launchSharpen(const char* name, bool sub, int width, int height, const unsigned short* src,
                  unsigned short* dst, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    const mp::MainPass pass = mp::mainPassOf(name);
    const mp::MainPassBands bands = mp::mainPassBands(height, pass);
    void* edges = MP_UpdateBuffer(edgeRowsBytes(bands, size_t(width)));
    if (!edges)
        return -1;
    SharpenBlock block;
    block.width = width;
    block.height = height;
    block.src = src;
    block.target = dst;
    block.params = params;
    block.panorama = MP_UI_GetPanoramaMode() != 0;
    block.strength = params->p[0][0];
    block.intensity = params->p[0][0];
    block.scale = params->p[1][0];
    const mp::LumWeights lw(params);
    block.edges = keepEdgeRows(bands, height, size_t(width), edges, [&](int row, uint16_t* out) {
        const uint16_t* px = rowOf(src, row, width, 3);
        for (int x = 0; x < width; ++x, px += 3)
            out[x] = lw.of(px);
    });
    if (!sub)
        mp::runTablePass(MP_TaskPre1_calcPixelSharpen, block);
    mp::runMainPass(sub ? MP_Task_calcPixelSubSharpenReduced : MP_Task_calcPixelSharpenReduced, block, pass);
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// DeNoiseMedian
// ---------------------------------------------------------------------------------------------------

struct MedianBlock : mp::LaunchBlock {
    float strength = 0.0f;
    bool panorama = false;
};

inline void sort2(int& a, int& b) {
    const int lo = a < b ? a : b;
    const int hi = a < b ? b : a;
    a = lo;
    b = hi;
}

// Exact median of nine values by the classic 19-exchange network.
inline int median9(int* p) {
    sort2(p[1], p[2]);
    sort2(p[4], p[5]);
    sort2(p[7], p[8]);
    sort2(p[0], p[1]);
    sort2(p[3], p[4]);
    sort2(p[6], p[7]);
    sort2(p[1], p[2]);
    sort2(p[4], p[5]);
    sort2(p[7], p[8]);
    sort2(p[0], p[3]);
    sort2(p[5], p[8]);
    sort2(p[4], p[7]);
    sort2(p[3], p[6]);
    sort2(p[1], p[4]);
    sort2(p[2], p[5]);
    sort2(p[4], p[7]);
    sort2(p[4], p[2]);
    sort2(p[6], p[4]);
    sort2(p[4], p[2]);
    return p[4];
}

// Element n / 2 of the sorted values (the upper median for an even count): the border windows of
// 1 to 6 samples. A short network would not sort them fully and let a hot pixel at the border survive.
inline int medianSmall(int* p, int n) {
    for (int i = 1; i < n; ++i) {
        const int v = p[i];
        int j = i - 1;
        while (j >= 0 && p[j] > v) {
            p[j + 1] = p[j];
            --j;
        }
        p[j + 1] = v;
    }
    return p[n / 2];
}

void MP_TaskPre2_calcPixelDeNoiseMedian(TaskFuncParams tp) { fillCurveTable(tp, MP_temp2_table, 1); }

// Per-channel median of the window of pixel (x, y) in a row whose window is cut or wrapped: rows are cut
// at the top and bottom, columns cut at the sides or wrapped in panorama mode; samples row by row.
void windowMedian(const MedianBlock& b, int x, int y, uint16_t* med) {
    const int w = b.width, h = b.height;
    const uint16_t* rows[3];
    int nRows = 0;
    if (y > 0)
        rows[nRows++] = rowOf(b.src, y - 1, w, 3);
    rows[nRows++] = rowOf(b.src, y, w, 3);
    if (y + 1 < h)
        rows[nRows++] = rowOf(b.src, y + 1, w, 3);
    int cols[3];
    int nCols = 0;
    if (x > 0)
        cols[nCols++] = (x - 1) * 3;
    else if (b.panorama)
        cols[nCols++] = (w - 1) * 3;
    cols[nCols++] = x * 3;
    if (x + 1 < w)
        cols[nCols++] = (x + 1) * 3;
    else if (b.panorama)
        cols[nCols++] = 0;
    int lists[3][9];
    int n = 0;
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < nCols; ++c, ++n) {
            const uint16_t* q = rows[r] + cols[c];
            lists[0][n] = q[0];
            lists[1][n] = q[1];
            lists[2][n] = q[2];
        }
    }
    for (int c = 0; c < 3; ++c)
        med[c] = uint16_t(n == 9 ? median9(lists[c]) : medianSmall(lists[c], n));
}

inline int min3(int a, int b, int c) {
    const int m = a < b ? a : b;
    return m < c ? m : c;
}
inline int max3(int a, int b, int c) {
    const int m = a > b ? a : b;
    return m > c ? m : c;
}
inline int med3(int a, int b, int c) { return max3(a < b ? a : b, a < c ? a : c, b < c ? b : c); }

void MP_Task_calcPixelDeNoiseMedianReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const MedianBlock*>(tp.params_v);
    const int w = b.width, h = b.height;
    const float s = b.strength;
    const float lr = b.params->lumr, lg = b.params->lumg, lb = b.params->lumb;
    // Each column of three samples is sorted once and shared by the three windows that contain it; the
    // median of nine is then the median of the column minima's maximum, the column middles' median and
    // the column maxima's minimum. Border pixels gather their cut or wrapped windows one by one.
    uint16_t lo[(kChunk + 2) * 3], mi[(kChunk + 2) * 3], hi[(kChunk + 2) * 3], med[kChunk * 3];
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const bool inner = y > 0 && y + 1 < h;
        const uint16_t* cur = rowOf(b.src, y, w, 3);
        const uint16_t* up = inner ? rowOf(b.src, y - 1, w, 3) : cur;
        const uint16_t* dn = inner ? rowOf(b.src, y + 1, w, 3) : cur;
        uint16_t* d = b.target + size_t(y) * size_t(w) * 3;
        for (int x0 = 0; x0 < w; x0 += kChunk) {
            const int x1 = x0 + kChunk < w ? x0 + kChunk : w;
            if (inner) {
                // columns x0 - 1 .. x1 of the image, as far as they exist
                const int cs = x0 > 0 ? x0 - 1 : 0;
                const int ce = x1 < w ? x1 + 1 : w;
                const int base = cs * 3;
                for (int i = 0, n = (ce - cs) * 3; i < n; ++i) {
                    const int a0 = up[base + i], a1 = cur[base + i], a2 = dn[base + i];
                    lo[i] = uint16_t(min3(a0, a1, a2));
                    hi[i] = uint16_t(max3(a0, a1, a2));
                    mi[i] = uint16_t(med3(a0, a1, a2));
                }
                const int xa = x0 > 0 ? x0 : 1;
                const int xe = x1 < w - 1 ? x1 : w - 1;
                for (int i = (xa - x0) * 3, j = (xa - cs) * 3, n = (xe - x0) * 3; i < n; ++i, ++j)
                    med[i] =
                        uint16_t(med3(max3(lo[j - 3], lo[j], lo[j + 3]), med3(mi[j - 3], mi[j], mi[j + 3]),
                                      min3(hi[j - 3], hi[j], hi[j + 3])));
                if (x0 == 0)
                    windowMedian(b, 0, y, med);
                if (x1 == w && w > 1)
                    windowMedian(b, w - 1, y, med + (w - 1 - x0) * 3);
            } else {
                for (int x = x0; x < x1; ++x)
                    windowMedian(b, x, y, med + (x - x0) * 3);
            }
            const uint16_t* px = cur + x0 * 3;
            uint16_t* o = d + x0 * 3;
            for (int i = 0, n = (x1 - x0) * 3; i < n; i += 3) {
                const float c0[3] = {float(px[i]) * kInv65535, float(px[i + 1]) * kInv65535,
                                     float(px[i + 2]) * kInv65535};
                const float l0 = lr * c0[0] + lg * c0[1] + lb * c0[2];
                const float m = MP_temp2_table[clampIndex16(int(l0 * 65535.0f))];
                for (int c = 0; c < 3; ++c)
                    o[i + c] = mp::toChannel((1.0f - m) * c0[c] +
                                             (float(med[i + c]) * kInv65535 * s + c0[c] * (1.0f - s)) * m);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// DeNoiseAverage
// ---------------------------------------------------------------------------------------------------

// Original rows on both sides of the main pass's band edges, taken before a pass that works in place:
// edge[i] is a row where one band ends and the next begins; copy 2i holds row edge[i] - 1, copy 2i + 1
// row edge[i].
struct AverageBlock : mp::LaunchBlock {
    float exponent = 0.0f;  // DeNoiseAverage: p[0][0] + 0.005
    float intensity = 0.0f; // SubDeNoiseAverage: p[0][0]
    float scale = 0.0f;     // SubDeNoiseAverage: p[1][0]
    bool panorama = false;
    EdgeRows edges; // SubDeNoiseAverage in place
};

void MP_TaskPre1_calcPixelDeNoiseAverage(TaskFuncParams tp) {
    const auto& b = *static_cast<const AverageBlock*>(tp.params_v);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow(float(i) / 65535.0f, b.exponent);
}

void MP_TaskPre2_calcPixelDeNoiseAverage(TaskFuncParams tp) { fillCurveTable(tp, MP_temp2_table, 1); }

// Values of the average's row task that are the same for every pixel.
struct AverageConsts {
    float lr, lg, lb;   // luminance weights of the pixel itself (0..1 channels, result times 65535)
    int32_t kr, kg, kb; // fixed-point weights of the neighbours, scaled by 16383
};

inline int neighbourLum(const uint16_t* q, const AverageConsts& k) {
    return (q[0] * k.kr + q[1] * k.kg + q[2] * k.kb) >> 14;
}

// One pixel of the average from its eight neighbours' luminances (row by row, the pixel left out) and
// the channel sums of all nine samples.
inline void averagePixel(const uint16_t* px, const int* li, const int* sum, const AverageConsts& k,
                         uint16_t* d) {
    const float c0[3] = {float(px[0]) * kInv65535, float(px[1]) * kInv65535, float(px[2]) * kInv65535};
    const int l0 = int((k.lr * c0[0] + k.lg * c0[1] + k.lb * c0[2]) * 65535.0f);
    float diff = 0.0f;
    for (int i = 0; i < 8; ++i) {
        const int dl = l0 > li[i] ? l0 - li[i] : li[i] - l0;
        diff += MP_temp_table[dl > 65535 ? 65535 : dl];
    }
    const float lumsum = diff / 9.0f;
    const float m = MP_temp2_table[clampIndex16(l0)];
    for (int c = 0; c < 3; ++c) {
        const float avg = float(sum[c]) / (9.0f * 65535.0f);
        d[c] = mp::toChannel(c0[c] * (1.0f - m) + (c0[c] * lumsum + avg * (1.0f - lumsum)) * m);
    }
}

#ifdef LUMIVO_LANES
// averagePixel for four neighbouring pixels (pixel j in lane j), each lane with the scalar operations in
// their order: li[i] holds neighbour i's luminance of each pixel, sum[c] the channel sums.
inline void averagePixel4(const uint16_t* px, const V4i* li, const V4i* sum, const AverageConsts& k,
                          uint16_t* d) {
    V4f c0[3];
    channels4(px, c0);
    for (V4f& c : c0)
        c *= kInv65535;
    const V4i l0 = __builtin_convertvector((k.lr * c0[0] + k.lg * c0[1] + k.lb * c0[2]) * 65535.0f, V4i);
    V4f diff = {0.0f, 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 8; ++i) {
        V4i dl = l0 - li[i];
        dl = dl < 0 ? -dl : dl;
        dl = dl > 65535 ? 65535 : dl;
        diff += V4f{MP_temp_table[dl[0]], MP_temp_table[dl[1]], MP_temp_table[dl[2]], MP_temp_table[dl[3]]};
    }
    const V4f lumsum = diff / 9.0f;
    const V4i i0 = l0 < 0 ? 0 : (l0 > 65535 ? 65535 : l0);
    const V4f m = {MP_temp2_table[i0[0]], MP_temp2_table[i0[1]], MP_temp2_table[i0[2]],
                   MP_temp2_table[i0[3]]};
    for (int c = 0; c < 3; ++c) {
        const V4f avg = __builtin_convertvector(sum[c], V4f) / (9.0f * 65535.0f);
        const V4i out = toChannel(c0[c] * (1.0f - m) + (c0[c] * lumsum + avg * (1.0f - lumsum)) * m);
        for (int j = 0; j < 4; ++j)
            d[3 * j + c] = uint16_t(out[j]);
    }
}
#endif

// The average at a border column, whose neighbours are clamped into the image or wrapped around.
void averageBorderPixel(const AverageBlock& b, const uint16_t* const* rows, int x, const AverageConsts& k,
                        uint16_t* d) {
    const Neighbours nb = clampedColumns(x, b.width, b.panorama);
    const int cols[3] = {nb.left * 3, x * 3, nb.right * 3};
    int li[8];
    int sum[3] = {0, 0, 0};
    int n = 0;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const uint16_t* q = rows[r] + cols[c];
            sum[0] += q[0];
            sum[1] += q[1];
            sum[2] += q[2];
            if (r != 1 || c != 1)
                li[n++] = neighbourLum(q, k);
        }
    }
    averagePixel(rows[1] + x * 3, li, sum, k, d);
}

LUMIVO_VECTOR_CLONES void MP_Task_calcPixelDeNoiseAverageReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const AverageBlock*>(tp.params_v);
    const int w = b.width, h = b.height;
    const MP_Params* p = b.params;
    // The neighbours' luminance weights are scaled by 16383, the pixel's own luminance by 65535.
    const AverageConsts k{p->lumr,
                          p->lumg,
                          p->lumb,
                          int32_t(p->lumr * 16383.0f),
                          int32_t(p->lumg * 16383.0f),
                          int32_t(p->lumb * 16383.0f)};
    // The band is walked down in column chunks. Per chunk, each column's channel sums are formed once for
    // its three windows, and each row's luminances once for the three output rows that read them (slot
    // row % 3 keeps row row's).
    int lum[3][kChunk + 2];
    int vsum[(kChunk + 2) * 3];
    for (int x0 = 0; x0 < w; x0 += kChunk) {
        const int x1 = x0 + kChunk < w ? x0 + kChunk : w;
        const int cs = x0 > 0 ? x0 - 1 : 0;
        const int ce = x1 < w ? x1 + 1 : w;
        int slotRow[3] = {-1, -1, -1};
        for (int y = tp.y_start; y < tp.y_end; ++y) {
            const int rowIndex[3] = {clampRow(y - 1, h), y, clampRow(y + 1, h)};
            const uint16_t* rows[3] = {rowOf(b.src, rowIndex[0], w, 3), rowOf(b.src, y, w, 3),
                                       rowOf(b.src, rowIndex[2], w, 3)};
            uint16_t* d = b.target + size_t(y) * size_t(w) * 3;
            const int* l[3];
            for (int r = 0; r < 3; ++r) {
                const int slot = rowIndex[r] % 3;
                if (slotRow[slot] != rowIndex[r]) {
                    const uint16_t* q = rows[r] + cs * 3;
                    for (int c = 0; c < ce - cs; ++c, q += 3)
                        lum[slot][c] = neighbourLum(q, k);
                    slotRow[slot] = rowIndex[r];
                }
                l[r] = lum[slot];
            }
            for (int i = 0, base = cs * 3, n = (ce - cs) * 3; i < n; ++i)
                vsum[i] = rows[0][base + i] + rows[1][base + i] + rows[2][base + i];
            const int xa = x0 > 0 ? x0 : 1;
            const int xe = x1 < w - 1 ? x1 : w - 1;
            int x = xa;
#ifdef LUMIVO_LANES
            for (; x + 4 <= xe; x += 4) {
                const int j = x - cs;
                const auto lanes = [&l](int r, int o) {
                    const int* v = l[r] + o;
                    return V4i{v[0], v[1], v[2], v[3]};
                };
                const V4i li[8] = {lanes(0, j - 1), lanes(0, j),     lanes(0, j + 1), lanes(1, j - 1),
                                   lanes(1, j + 1), lanes(2, j - 1), lanes(2, j),     lanes(2, j + 1)};
                V4i sum[3];
                for (int c = 0; c < 3; ++c) {
                    const int* v = vsum + j * 3 + c;
                    sum[c] =
                        V4i{v[-3] + v[0] + v[3], v[0] + v[3] + v[6], v[3] + v[6] + v[9], v[6] + v[9] + v[12]};
                }
                averagePixel4(rows[1] + x * 3, li, sum, k, d + x * 3);
            }
#endif
            for (; x < xe; ++x) {
                const int j = x - cs;
                const int li[8] = {l[0][j - 1], l[0][j],     l[0][j + 1], l[1][j - 1],
                                   l[1][j + 1], l[2][j - 1], l[2][j],     l[2][j + 1]};
                const int* v = vsum + j * 3;
                const int sum[3] = {v[-3] + v[0] + v[3], v[-2] + v[1] + v[4], v[-1] + v[2] + v[5]};
                averagePixel(rows[1] + x * 3, li, sum, k, d + x * 3);
            }
            if (x0 == 0)
                averageBorderPixel(b, rows, 0, k, d);
            if (x1 == w && w > 1)
                averageBorderPixel(b, rows, w - 1, k, d + (w - 1) * 3);
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// SubDeNoiseAverage
// ---------------------------------------------------------------------------------------------------

// Division by the sample count, which is 9, 6 or 3: constant divisors become multiplications.
inline int64_t divideByCount(int64_t v, int count) {
    switch (count) {
    case 9: return v / 9;
    case 6: return v / 6;
    case 3: return v / 3;
    default: return v / count;
    }
}

// Values of the internal average's row task that are the same for every pixel.
struct SubAverageConsts {
    int64_t kr, kg, kb; // fixed-point luminance weights, scaled by 16383
    int64_t ks;         // the scale in 14-bit fixed point
    float s, in;        // scale and intensity
    // Weights and scale between 0 and 16384 (weights summing to at most that): every step of the integer
    // part stays non-negative, and below 2^31 except the weighted sums, which stay below 2^53.
    bool bounded() const {
        return kr >= 0 && kg >= 0 && kb >= 0 && kr + kg + kb <= 16384 && ks >= 0 && ks <= 16384;
    }
};

// One pixel of the internal average from the channel sums of its `count` samples. The sums stay in 64 bits:
// nine channel values times a 14-bit weight exceed 32 bits for bright pixels.
// Its integer part: the distance of the pixel's luminance from the mixed mean, as a float.
inline float subAverageSpread(const uint16_t* px, const int64_t* sum, int count, const SubAverageConsts& k) {
    const int64_t l0 = (px[0] * k.kr + px[1] * k.kg + px[2] * k.kb) >> 14;
    const int64_t la = divideByCount(sum[0] * k.kr + sum[1] * k.kg + sum[2] * k.kb, count) >> 14;
    const int64_t lm = (k.ks * la + (16384 - k.ks) * l0) >> 14;
    const int64_t dl = l0 - divideByCount(lm, count);
    return float(dl < 0 ? -dl : dl);
}

inline void subAveragePixel(const uint16_t* px, const int64_t* sum, int count, const SubAverageConsts& k,
                            uint16_t* d) {
    const float ls = subAverageSpread(px, sum, count, k) / float(count) / 65535.0f;
    const float nw = k.s * (1.0f - ls) * k.in / float(count);
    const float mw = ((1.0f - k.s) * (1.0f - ls) + ls) * k.in + (1.0f - k.in);
    const uint16_t r = toChannel16(float(sum[0]) * nw + float(px[0]) * mw);
    const uint16_t g = toChannel16(float(sum[1]) * nw + float(px[1]) * mw);
    const uint16_t bl = toChannel16(float(sum[2]) * nw + float(px[2]) * mw);
    d[0] = r;
    d[1] = g;
    d[2] = bl;
}

#ifdef LUMIVO_LANES
// Pixels x..x+3 of the internal average (pixel j in lane j) from the column sums v of their samples (v at
// column x): the integer part per pixel, the rest in lanes with the operations of subAveragePixel.
typedef double V4d __attribute__((vector_size(32)));

// Truncating division of non-negative integers below 2^53 by the sample count (at most 9), through
// doubles: a quotient that is not whole lies at least 1/9 from the next whole number, far more than the
// rounding of the division, so truncation gives the integer quotient.
inline V4i quotient(const V4d& v, int count) { return __builtin_convertvector(v / double(count), V4i); }

// subAverageSpread for four pixels in lanes, for bounded constants; the channel sums s[c] of pixel j in
// lane j.
inline V4f subAverageSpread4(const uint16_t* px, const V4i s[3], int count, const SubAverageConsts& k) {
    const V4i r = {px[0], px[3], px[6], px[9]}, g = {px[1], px[4], px[7], px[10]},
              b = {px[2], px[5], px[8], px[11]};
    const int32_t kr = int32_t(k.kr), kg = int32_t(k.kg), kb = int32_t(k.kb), ks = int32_t(k.ks);
    const V4i l0 = (r * kr + g * kg + b * kb) >> 14;
    const V4d weighted = __builtin_convertvector(s[0], V4d) * double(kr) +
                         __builtin_convertvector(s[1], V4d) * double(kg) +
                         __builtin_convertvector(s[2], V4d) * double(kb);
    const V4i la = quotient(weighted, count) >> 14;
    const V4i lm = (ks * la + (16384 - ks) * l0) >> 14;
    const V4i dl = l0 - quotient(__builtin_convertvector(lm, V4d), count);
    return __builtin_convertvector(dl < 0 ? -dl : dl, V4f);
}

inline void subAverage4(const uint16_t* px, const int32_t* v, int count, const SubAverageConsts& k,
                        bool bounded, uint16_t* d) {
    float spread[4], sums[3][4];
    V4f spread4;
    if (bounded) {
        V4i s[3];
        for (int c = 0; c < 3; ++c)
            s[c] = V4i{v[c - 3] + v[c] + v[c + 3], v[c] + v[c + 3] + v[c + 6], v[c + 3] + v[c + 6] + v[c + 9],
                       v[c + 6] + v[c + 9] + v[c + 12]};
        spread4 = subAverageSpread4(px, s, count, k);
        for (int c = 0; c < 3; ++c)
            for (int j = 0; j < 4; ++j)
                sums[c][j] = float(s[c][j]);
    } else {
        for (int j = 0; j < 4; ++j) {
            const int32_t* vj = v + 3 * j;
            const int64_t sum[3] = {int64_t(vj[-3]) + vj[0] + vj[3], int64_t(vj[-2]) + vj[1] + vj[4],
                                    int64_t(vj[-1]) + vj[2] + vj[5]};
            spread[j] = subAverageSpread(px + 3 * j, sum, count, k);
            for (int c = 0; c < 3; ++c)
                sums[c][j] = float(sum[c]);
        }
        spread4 = V4f{spread[0], spread[1], spread[2], spread[3]};
    }
    const V4f ls = spread4 / float(count) / 65535.0f;
    const V4f nw = k.s * (1.0f - ls) * k.in / float(count);
    const V4f mw = ((1.0f - k.s) * (1.0f - ls) + ls) * k.in + (1.0f - k.in);
    V4f own[3];
    channels4(px, own);
    for (int c = 0; c < 3; ++c) {
        const V4i out = toChannel16(V4f{sums[c][0], sums[c][1], sums[c][2], sums[c][3]} * nw + own[c] * mw);
        for (int j = 0; j < 4; ++j)
            d[3 * j + c] = uint16_t(out[j]);
    }
}
#endif

// The internal average at the first or last column: its columns are cut, or wrapped in panorama mode.
void subAverageBorderPixel(const AverageBlock& b, const uint16_t* const* rows, int nRows, int x,
                           const uint16_t* px, const SubAverageConsts& k, uint16_t* d) {
    const int w = b.width;
    int cols[3];
    int nCols = 0;
    if (b.panorama) {
        const Neighbours nb = clampedColumns(x, w, true);
        cols[0] = nb.left * 3;
        cols[1] = x * 3;
        cols[2] = nb.right * 3;
        nCols = 3;
    } else {
        if (x > 0)
            cols[nCols++] = (x - 1) * 3;
        cols[nCols++] = x * 3;
        if (x + 1 < w)
            cols[nCols++] = (x + 1) * 3;
    }
    int64_t sum[3] = {0, 0, 0};
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < nCols; ++c)
            for (int ch = 0; ch < 3; ++ch)
                sum[ch] += rows[r][cols[c] + ch];
    subAveragePixel(px, sum, nRows * nCols, k, d);
}

LUMIVO_VECTOR_CLONES void MP_Task_calcPixelSubDeNoiseAverageReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const AverageBlock*>(tp.params_v);
    const int w = b.width, h = b.height;
    const MP_Params* p = b.params;
    const SubAverageConsts k{int64_t(p->lumr * 16383.0f),
                             int64_t(p->lumg * 16383.0f),
                             int64_t(p->lumb * 16383.0f),
                             int64_t(b.scale * 16384.0f),
                             b.scale,
                             b.intensity};
#ifdef LUMIVO_LANES
    const bool bounded = k.bounded();
#endif
    int32_t vsum[(kChunk + 2) * 3];
    // In place the band reads the row it writes from a copy taken just before, the row above from the
    // previous row's copy (at its first row: from the copies taken before the pass) and, at its last row,
    // the row below from those copies too: the next band may have written it already.
    const bool inPlace = b.target == b.src;
    std::vector<uint16_t> copies(inPlace ? size_t(w) * 6 : 0);
    uint16_t* previous = copies.data();
    uint16_t* current = inPlace ? copies.data() + size_t(w) * 3 : nullptr;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* self = rowOf(b.src, y, w, 3);
        const uint16_t* above = y > 0 ? rowOf(b.src, y - 1, w, 3) : nullptr;
        const uint16_t* below = y + 1 < h ? rowOf(b.src, y + 1, w, 3) : nullptr;
        if (inPlace) {
            std::memcpy(current, self, size_t(w) * 6);
            self = current;
            if (above)
                above = y == tp.y_start ? b.edges.before(y) : previous;
            if (below && y + 1 == tp.y_end)
                below = b.edges.at(y + 1);
        }
        // Outside panorama mode rows repeat at the top and bottom while columns are cut; in panorama mode
        // columns wrap while rows are cut.
        const uint16_t* rows[3];
        int nRows = 0;
        if (b.panorama) {
            if (above)
                rows[nRows++] = above;
            rows[nRows++] = self;
            if (below)
                rows[nRows++] = below;
        } else {
            rows[0] = above ? above : self;
            rows[1] = self;
            rows[2] = below ? below : self;
            nRows = 3;
        }
        const uint16_t* cur = self;
        uint16_t* d = b.target + size_t(y) * size_t(w) * 3;
        for (int x0 = 0; x0 < w; x0 += kChunk) {
            const int x1 = x0 + kChunk < w ? x0 + kChunk : w;
            const int cs = x0 > 0 ? x0 - 1 : 0;
            const int ce = x1 < w ? x1 + 1 : w;
            const int base = cs * 3, n = (ce - cs) * 3;
            for (int i = 0; i < n; ++i)
                vsum[i] = rows[0][base + i];
            for (int r = 1; r < nRows; ++r)
                for (int i = 0; i < n; ++i)
                    vsum[i] += rows[r][base + i];
            const int xa = x0 > 0 ? x0 : 1;
            const int xe = x1 < w - 1 ? x1 : w - 1;
            int x = xa;
#ifdef LUMIVO_LANES
            for (; x + 4 <= xe; x += 4)
                subAverage4(cur + x * 3, vsum + (x - cs) * 3, nRows * 3, k, bounded, d + x * 3);
#endif
            for (; x < xe; ++x) {
                const int32_t* v = vsum + (x - cs) * 3;
                const int64_t sum[3] = {int64_t(v[-3]) + v[0] + v[3], int64_t(v[-2]) + v[1] + v[4],
                                        int64_t(v[-1]) + v[2] + v[5]};
                subAveragePixel(cur + x * 3, sum, nRows * 3, k, d + x * 3);
            }
            if (x0 == 0)
                subAverageBorderPixel(b, rows, nRows, 0, cur, k, d);
            if (x1 == w && w > 1)
                subAverageBorderPixel(b, rows, nRows, w - 1, cur + (w - 1) * 3, k, d + (w - 1) * 3);
        }
        std::swap(previous, current); // this row's copy is the next row's row above
    }
}

// ---------------------------------------------------------------------------------------------------
// DeNoiseMinMax
// ---------------------------------------------------------------------------------------------------

struct MinMaxBlock : mp::LaunchBlock {
    float t4 = 0.0f; // strength to the 4th power
    float tq = 0.0f; // strength to the power 0.25
    bool panorama = false;
};

void MP_TaskPre2_calcPixelDeNoiseMinMax(TaskFuncParams tp) { mp::MP_TaskPre2_luminance(tp); }

void MP_TaskPre1_calcPixelDeNoiseMinMax(TaskFuncParams tp) { fillCurveTable(tp, MP_temp2_table, 1); }

void MP_Task_calcPixelDeNoiseMinMaxReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const MinMaxBlock*>(tp.params_v);
    const int w = b.width, h = b.height;
    const float tq = b.tq;
    // A weak setting reacts to small spreads already: up to 11 times the spread.
    const float spreadScale = ((1.0f - b.t4) * 10.0f + 1.0f) * kInv65535;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* up = rowOf(b.lum, clampRow(y - 1, h), w, 1);
        const uint16_t* mid = rowOf(b.lum, y, w, 1);
        const uint16_t* down = rowOf(b.lum, clampRow(y + 1, h), w, 1);
        const uint16_t* s = rowOf(b.src, y, w, 3);
        uint16_t* d = b.target + size_t(y) * size_t(w) * 3;
        for (int x = 0; x < w; ++x, s += 3, d += 3) {
            const Neighbours n = clampedColumns(x, w, b.panorama);
            const int l0 = mid[x];
            const int v[9] = {up[n.left],   up[x],        up[n.right], mid[n.left],  l0,
                              mid[n.right], down[n.left], down[x],     down[n.right]};
            int mn = v[0], mx = v[0], sum = v[0];
            for (int i = 1; i < 9; ++i) {
                mn = v[i] < mn ? v[i] : mn;
                mx = v[i] > mx ? v[i] : mx;
                sum += v[i];
            }
            float g = 1.0f;
            if (l0 != 0 && mx != mn) {
                float spread = float(mx - mn) * spreadScale;
                if (spread > 1.0f)
                    spread = 1.0f;
                g = 1.0f - tq +
                    (float(sum) * 0.111111f / (float(l0) + 0.001f) * (1.0f - spread) + spread) * tq;
            }
            const float m = MP_temp2_table[l0];
            for (int c = 0; c < 3; ++c) {
                const float cv = float(s[c]);
                d[c] = toChannel16(cv * (1.0f - m) + cv * g * m);
            }
        }
    }
}

} // namespace

int MP_calcPixelSharpen(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                        MP_Params* params) {
    return launchSharpen("MP_calcPixelSharpen", false, width, height, src, dst, params);
}

int MP_calcPixelSubSharpen(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params) {
    return launchSharpen("MP_calcPixelSubSharpen", true, width, height, src, dst, params);
}

int MP_calcPixelDeNoiseMedian(int width, int height, const unsigned short* src, unsigned short* dst, int,
                              int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    // The result goes into a copy of the image's size and reaches the destination after the main pass.
    auto* target = static_cast<uint16_t*>(MP_UpdateBuffer(copyTargetBytes(width, height, dstBpp)));
    if (!target)
        return -1;
    MedianBlock block;
    block.width = width;
    block.height = height;
    block.src = src;
    block.target = target;
    block.params = params;
    block.strength = params->p[0][0];
    block.panorama = MP_UI_GetPanoramaMode() != 0;
    mp::runTablePass(MP_TaskPre2_calcPixelDeNoiseMedian, block);
    mp::runMainPass(MP_Task_calcPixelDeNoiseMedianReduced, block,
                    mp::mainPassOf("MP_calcPixelDeNoiseMedian"));
    copyToDestination(dst, target, width, height, dstBpp);
    return 0;
}

int MP_calcPixelDeNoiseAverage(int width, int height, const unsigned short* src, unsigned short* dst, int,
                               int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto* target = static_cast<uint16_t*>(MP_UpdateBuffer(copyTargetBytes(width, height, dstBpp)));
    if (!target)
        return -1;
    AverageBlock block;
    block.width = width;
    block.height = height;
    block.src = src;
    block.target = target;
    block.params = params;
    block.exponent = params->p[0][0] + 0.005f;
    block.panorama = MP_UI_GetPanoramaMode() != 0;
    mp::runTablePass(MP_TaskPre1_calcPixelDeNoiseAverage, block);
    mp::runTablePass(MP_TaskPre2_calcPixelDeNoiseAverage, block);
    mp::runMainPass(MP_Task_calcPixelDeNoiseAverageReduced, block,
                    mp::mainPassOf("MP_calcPixelDeNoiseAverage"));
    copyToDestination(dst, target, width, height, dstBpp);
    return 0;
}

int MP_calcPixelSubDeNoiseAverage(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                  int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    const mp::MainPass pass = mp::mainPassOf("MP_calcPixelSubDeNoiseAverage");
    // In place (the preset chain's case) the result needs no copy of the image: only the rows beside the
    // band edges are kept as they were. Otherwise the result goes into a copy that reaches dst at the end.
    const bool inPlace = src == dst && dstBpp == 6;
    const mp::MainPassBands bands = mp::mainPassBands(height, pass);
    const size_t rowLength = size_t(width) * 3;
    auto* target = static_cast<uint16_t*>(
        MP_UpdateBuffer(inPlace ? edgeRowsBytes(bands, rowLength) : copyTargetBytes(width, height, dstBpp)));
    if (!target)
        return -1;
    AverageBlock block;
    if (inPlace) {
        block.edges = keepEdgeRows(bands, height, rowLength, target, [&](int row, uint16_t* out) {
            std::memcpy(out, rowOf(src, row, width, 3), rowLength * 2);
        });
        target = dst;
    }
    block.width = width;
    block.height = height;
    block.src = src;
    block.target = target;
    block.params = params;
    block.intensity = params->p[0][0];
    block.scale = params->p[1][0];
    block.panorama = MP_UI_GetPanoramaMode() != 0;
    mp::runMainPass(MP_Task_calcPixelSubDeNoiseAverageReduced, block, pass);
    if (!inPlace)
        copyToDestination(dst, target, width, height, dstBpp);
    return 0;
}

int MP_calcPixelDeNoiseMinMax(int width, int height, const unsigned short* src, unsigned short* dst, int,
                              int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    // One block: the result copy in front, the luminance plane behind it.
    const uint64_t head = copyTargetBytes(width, height, dstBpp);
    auto* scratch =
        static_cast<unsigned char*>(MP_UpdateBuffer(head + uint64_t(width) * uint64_t(height) * 2));
    if (!scratch)
        return -1;
    MinMaxBlock block;
    block.width = width;
    block.height = height;
    block.src = src;
    block.target = reinterpret_cast<uint16_t*>(scratch);
    block.lum = reinterpret_cast<uint16_t*>(scratch + head);
    block.params = params;
    block.panorama = MP_UI_GetPanoramaMode() != 0;
    const float t = std::pow(params->p[0][0], 0.25f) * 0.99f;
    block.t4 = std::pow(t, 4.0f);
    block.tq = std::pow(t, 0.25f);
    mp::runRowPass(MP_TaskPre2_calcPixelDeNoiseMinMax, block);
    mp::runTablePass(MP_TaskPre1_calcPixelDeNoiseMinMax, block);
    mp::runMainPass(MP_Task_calcPixelDeNoiseMinMaxReduced, block,
                    mp::mainPassOf("MP_calcPixelDeNoiseMinMax"));
    copyToDestination(dst, scratch, width, height, dstBpp);
    return 0;
}
