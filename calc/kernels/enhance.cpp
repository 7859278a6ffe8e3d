// Edge enhancement: "Kantenverstärker" (Enhance), "Farbton Kantenverstärker" (ColorEnhance) and
// "künstlerischer Kantenverstärker" (ArtworkEnhance). Each weighs its neighbours by a spatial weight
// (localexp) and a range weight 1/(|difference| + 0.001) of two 16-bit luminances; the range weight and
// the roots and powers of the differences come from 65536-entry tables, so the neighbour loops need no
// division and no transcendental call.

#include "MP_buffers.h"
#include "MP_helpers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_policy.h"
#include "MP_samplers.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr float kGuard = MP_EPSILON;

struct EnhanceBlock : mp::LaunchBlock {
    float detail = 0.0f;
    float microdetail = 0.0f;
};

struct ColorEnhanceBlock : mp::LaunchBlock {
    float microdetail = 0.0f;
    float hue[3] = {1.0f, 1.0f, 1.0f}; // the "Farbton" colour
    float exponent = 1.0f;
    uint16_t* copy = nullptr; // private copy of the source when it is also the destination
};

struct ArtworkEnhanceBlock : mp::LaunchBlock {
    float exponent = 0.5f;
};

inline int clamp16(int v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }
inline int absInt(int v) { return v < 0 ? -v : v; }
inline float signOf(int v) { return float((v > 0) - (v < 0)); }

// Column of x + kx: the image's own column, or the wrapped one in panorama mode.
struct DirectColumns {
    int operator()(int column) const { return column; }
};
struct WrappedColumns {
    const mp::ColumnWrap& wrap;
    int operator()(int column) const { return wrap(column); }
};


// Runs a row function with the column mapping of the task: wrapped in panorama mode, direct otherwise
// (also when the wrap table could not be had: the window is then clipped at the sides).
template <typename Row>
inline void forEachRow(const mp::LaunchBlock& b, const TaskFuncParams& tp, Row&& row) {
    const mp::ColumnWrap wrap(b.width, MP_UI_GetPanoramaMode() != 0);
    if (wrap.active()) {
        const WrappedColumns col{wrap};
        for (int y = tp.y_start; y < tp.y_end; ++y)
            row(col, true, y);
    } else {
        const DirectColumns col;
        for (int y = tp.y_start; y < tp.y_end; ++y)
            row(col, false, y);
    }
}

inline float channel(uint16_t v) { return float(v) * mp::kInv65535; }

// 16-bit luminance of a pixel in 0..1 as the main tasks compare it with the luminance image.
inline int centreLuminance(const MP_Params* p, float r, float g, float b) {
    return int(65535.0f * (p->lumr * r + p->lumg * g + p->lumb * b));
}

// --- Enhance ----------------------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelEnhance(TaskFuncParams tp) {
    const float* k = tp.params->p[3];
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float v = float(i) / 65535.0f;
        MP_temp_table[i] = 1.0f / (v + kGuard);
        MP_temp2_table[i] = std::sqrt(v);
    }
    MP_cubicSplineTable(tp.y_start, tp.y_end, MP_temp3_table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                        k[5], k[7], k[9], k[11]);
}

template <typename Cols>
void enhanceRow(const EnhanceBlock& b, const Cols& col, bool wrapped, int y) {
    const int width = b.width, s = b.s;
    const float detail = b.detail, micro = b.microdetail;
    const uint16_t* in = b.src + size_t(y) * size_t(width) * 3;
    uint16_t* out = b.target + size_t(y) * size_t(width) * 3;
    for (int x = 0; x < width; ++x, in += 3, out += 3) {
        const float cr = channel(in[0]), cg = channel(in[1]), cb = channel(in[2]);
        const int lum0 = centreLuminance(b.params, cr, cg, cb);
        const int I = clamp16(lum0);
        float W = 0.0f, U = 0.0f;
        mp::forEachWindowRow(b, wrapped, x, y, [&](int ky, int kx1, int kx2) {
            const uint16_t* L = b.lum + size_t(y + ky) * size_t(width);
            const float* S = localexp[ky + 500] + 500;
            for (int kx = kx1; kx <= kx2; kx += s) {
                const int D = I - int(L[col(x + kx)]);
                const int a = absInt(D);
                const float w = S[kx] * MP_temp_table[a];
                W += w;
                U += signOf(D) * w * MP_temp2_table[a];
            }
        });
        // An empty window (a step wider than the footprint at the image's side) has no detail.
        const float lumdet = W > 0.0f ? U / W : 0.0f;
        const float J = 1.0f + MP_TM_MAKRO_MUL * lumdet;
        const float q = MP_TM_MIKRO_MUL / (std::sqrt(cr * cr + cg * cg + cb * cb) + kGuard);
        const float f = (1.0f - detail) + detail * ((1.0f - micro) * J + micro * (1.0f + lumdet * q));
        const float v = MP_temp3_table[unsigned(lum0) & 0xFFFFu];
        out[0] = mp::toChannel(cr * (1.0f - v) + cr * f * v);
        out[1] = mp::toChannel(cg * (1.0f - v) + cg * f * v);
        out[2] = mp::toChannel(cb * (1.0f - v) + cb * f * v);
    }
}

void MP_Task_calcPixelEnhanceReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const EnhanceBlock*>(tp.params_v);
    forEachRow(b, tp, [&](const auto& col, bool wrapped, int y) { enhanceRow(b, col, wrapped, y); });
}

// --- ColorEnhance -----------------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelColorEnhance(TaskFuncParams tp) {
    const auto& b = *static_cast<const ColorEnhanceBlock*>(tp.params_v);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float v = float(i) / 65535.0f;
        MP_temp_table[i] = std::pow(v, b.exponent);
        MP_temp2_table[i] = std::pow(v, 24.0f);
        MP_temp3_table[i] = 1.0f / (v + kGuard);
    }
}

// Luminance image and, when the source is also the destination, the private copy of the source rows that
// the colour window reads while the main pass overwrites the buffer.
void MP_TaskPre2_calcPixelColorEnhance(TaskFuncParams tp) {
    mp::MP_TaskPre2_luminance(tp);
    const auto& b = *static_cast<const ColorEnhanceBlock*>(tp.params_v);
    if (!b.copy || tp.y_end <= tp.y_start)
        return;
    const size_t row = size_t(b.width) * 3;
    std::memcpy(b.copy + size_t(tp.y_start) * row, b.src + size_t(tp.y_start) * row,
                size_t(tp.y_end - tp.y_start) * row * sizeof(uint16_t));
}

template <typename Cols>
void colorEnhanceRow(const ColorEnhanceBlock& b, const float* hue, const Cols& col, bool wrapped, int y) {
    const int width = b.width, s = b.s;
    const float micro = b.microdetail;
    const uint16_t* image = b.src; // the source as it was when the main pass began
    const uint16_t* in = image + size_t(y) * size_t(width) * 3;
    uint16_t* out = b.target + size_t(y) * size_t(width) * 3;
    for (int x = 0; x < width; ++x, in += 3, out += 3) {
        const float cr = channel(in[0]), cg = channel(in[1]), cb = channel(in[2]);
        const int I = clamp16(centreLuminance(b.params, cr, cg, cb));
        float W = 0.0001f, U = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
        mp::forEachWindowRow(b, wrapped, x, y, [&](int ky, int kx1, int kx2) {
            const size_t rowStart = size_t(y + ky) * size_t(width);
            const uint16_t* L = b.lum + rowStart;
            const uint16_t* P = image + rowStart * 3;
            const float* S = localexp[ky + 500] + 500;
            for (int kx = kx1; kx <= kx2; kx += s) {
                const int c = col(x + kx);
                const int D = I - int(L[c]);
                const int a = absInt(D);
                const float w = S[kx] * MP_temp3_table[a];
                const uint16_t* p = P + size_t(c) * 3;
                W += w;
                sr += float(p[0]) * w;
                sg += float(p[1]) * w;
                sb += float(p[2]) * w;
                U += signOf(D) * w * MP_temp_table[a];
            }
        });
        const float invW = 1.0f / W;
        const float lumsum = U * invW;
        const float scale = invW * mp::kInv65535;
        const float ar = sr * scale, ag = sg * scale, ab = sb * scale;
        const float toUnit = 1.0f / (std::sqrt(ar * ar + ag * ag + ab * ab) + kGuard);
        const float diff = std::fabs(hue[0] - ar * toUnit) + std::fabs(hue[1] - ag * toUnit) +
                           std::fabs(hue[2] - ab * toUnit);
        const float v = MP_temp2_table[unsigned(int((1.0f - 0.333333f * diff) * 65535.0f)) & 0xFFFFu];
        const float len = std::sqrt(cr * cr + cg * cg + cb * cb);
        const float f = 1.0f - v +
                        v * ((1.0f + MP_TM_MIKRO_MUL * lumsum / (len + kGuard)) * micro +
                             (1.0f + lumsum) * (1.0f - micro));
        out[0] = mp::toChannel(cr * f);
        out[1] = mp::toChannel(cg * f);
        out[2] = mp::toChannel(cb * f);
    }
}

void MP_Task_calcPixelColorEnhanceReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const ColorEnhanceBlock*>(tp.params_v);
    float hue[3] = {b.hue[0] + kGuard, b.hue[1] + kGuard, b.hue[2] + kGuard};
    MP_normalize(&hue[0], &hue[1], &hue[2]);
    forEachRow(b, tp,
               [&](const auto& col, bool wrapped, int y) { colorEnhanceRow(b, hue, col, wrapped, y); });
}

// --- ArtworkEnhance ---------------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelArtworkEnhance(TaskFuncParams tp) {
    const auto& b = *static_cast<const ArtworkEnhanceBlock*>(tp.params_v);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float v = float(i) / 65535.0f;
        MP_temp_table[i] = std::pow(v, b.exponent);
        MP_temp3_table[i] = 1.0f / (v + kGuard);
    }
}

template <typename Cols>
void artworkEnhanceRow(const ArtworkEnhanceBlock& b, const Cols& col, bool wrapped, int y) {
    const int width = b.width, s = b.s;
    const uint16_t* in = b.src + size_t(y) * size_t(width) * 3;
    uint16_t* out = b.target + size_t(y) * size_t(width) * 3;
    const uint16_t* lumRow = b.lum + size_t(y) * size_t(width);
    for (int x = 0; x < width; ++x, in += 3, out += 3) {
        const float cr = channel(in[0]), cg = channel(in[1]), cb = channel(in[2]);
        const int I = clamp16(centreLuminance(b.params, cr, cg, cb));
        // The weighted mean luminance, summed as differences to the centre's own luminance: the sums stay
        // small and a flat neighbourhood gives exactly its luminance. A mean that rounded one unit low
        // would meet every neighbour at a difference of 1, where the steep power table is far from 0.
        const int Lc = int(lumRow[x]);
        float W1 = 0.0f, Q = 0.0f;
        mp::forEachWindowRow(b, wrapped, x, y, [&](int ky, int kx1, int kx2) {
            const uint16_t* L = b.lum + size_t(y + ky) * size_t(width);
            const float* S = localexp[ky + 500] + 500;
            for (int kx = kx1; kx <= kx2; kx += s) {
                const int l = int(L[col(x + kx)]);
                const float w = S[kx] * MP_temp3_table[absInt(I - l)];
                W1 += w;
                Q += float(l - Lc) * w;
            }
        });
        const int A = W1 > 0.0f ? clamp16(Lc + int(std::floor(Q / W1))) : Lc;
        float W2 = 0.0f, U = 0.0f;
        mp::forEachWindowRow(b, wrapped, x, y, [&](int ky, int kx1, int kx2) {
            const uint16_t* L = b.lum + size_t(y + ky) * size_t(width);
            const float* S = localexp[ky + 500] + 500;
            for (int kx = kx1; kx <= kx2; kx += s) {
                const int D = A - int(L[col(x + kx)]);
                const int a = absInt(D);
                const float w = S[kx] * MP_temp3_table[a];
                W2 += w;
                U += signOf(D) * w * MP_temp_table[a];
            }
        });
        const float g = 1.0f + (W2 > 0.0f ? U / W2 : 0.0f);
        out[0] = mp::toChannel(cr * g);
        out[1] = mp::toChannel(cg * g);
        out[2] = mp::toChannel(cb * g);
    }
}

void MP_Task_calcPixelArtworkEnhanceReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const ArtworkEnhanceBlock*>(tp.params_v);
    forEachRow(b, tp, [&](const auto& col, bool wrapped, int y) { artworkEnhanceRow(b, col, wrapped, y); });
}

// --- shared launcher steps --------------------------------------------------------------------------------

// Radius, step and the other launch values every pass reads.
void setWindow(mp::LaunchBlock& b, int width, int height, const unsigned short* src, uint16_t* lum,
               const MP_Params* params) {
    const mp::Window w = mp::windowFor(float(MP_MAX_EH_KERNELSIZE), params->p[0][0], params);
    b.width = width;
    b.height = height;
    b.r = w.r;
    b.s = w.s;
    b.src = src;
    b.lum = lum;
    b.params = params;
}

float gaussianMultiplier(int r) { return 65535.0f / (2.0f * float(r) * float(r)); }

void runMain(MP_TaskFunc task, mp::LaunchBlock& b, const char* name) {
    mp::runMainPass(task, b, mp::mainPassOf(name));
}

bool overlaps(const unsigned short* a, const unsigned short* b, size_t elements) {
    const uintptr_t pa = reinterpret_cast<uintptr_t>(a), pb = reinterpret_cast<uintptr_t>(b);
    const uintptr_t bytes = uintptr_t(elements * sizeof(unsigned short));
    return pa < pb + bytes && pb < pa + bytes;
}

} // namespace

int MP_calcPixelEnhance(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                        MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto* lum = static_cast<uint16_t*>(MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * 2));
    if (!lum)
        return -1;
    EnhanceBlock b;
    setWindow(b, width, height, src, lum, params);
    b.m = gaussianMultiplier(b.r);
    mp::runRowPass(mp::MP_TaskPre2_luminance, b);
    mp::runWindowTablePass(b);
    mp::runTablePass(MP_TaskPre1_calcPixelEnhance, b);
    b.target = dst;
    b.detail = params->p[1][0];
    b.microdetail = params->p[2][0];
    runMain(MP_Task_calcPixelEnhanceReduced, b, "MP_calcPixelEnhance");
    return 0;
}

int MP_calcPixelColorEnhance(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    // The colour window reads neighbouring source pixels, so a destination that shares the source's memory
    // gets the source copied aside first (in the luminance pass) and the main pass reads the copy.
    const uint64_t pixels = uint64_t(width) * uint64_t(height);
    const bool inPlace = overlaps(src, dst, size_t(pixels) * 3);
    auto* lum = static_cast<uint16_t*>(MP_UpdateBuffer(pixels * (inPlace ? 8 : 2)));
    if (!lum)
        return -1;
    ColorEnhanceBlock b;
    setWindow(b, width, height, src, lum, params);
    b.m = gaussianMultiplier(b.r);
    b.copy = inPlace ? lum + pixels : nullptr;
    b.exponent = 1.0f - 0.5f * params->p[1][0];
    mp::runRowPass(MP_TaskPre2_calcPixelColorEnhance, b);
    mp::runWindowTablePass(b);
    mp::runTablePass(MP_TaskPre1_calcPixelColorEnhance, b);
    if (b.copy)
        b.src = b.copy;
    b.target = dst;
    b.microdetail = params->p[2][0];
    b.hue[0] = params->p[3][2];
    b.hue[1] = params->p[3][3];
    b.hue[2] = params->p[3][4];
    runMain(MP_Task_calcPixelColorEnhanceReduced, b, "MP_calcPixelColorEnhance");
    return 0;
}

int MP_calcPixelArtworkEnhance(int width, int height, const unsigned short* src, unsigned short* dst, int,
                               int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto* lum = static_cast<uint16_t*>(MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * 2));
    if (!lum)
        return -1;
    ArtworkEnhanceBlock b;
    setWindow(b, width, height, src, lum, params);
    b.m = 1.0f / (float(b.r) * float(b.r)); // practically a flat window: every weight within 0.001 of 1
    b.exponent = 0.5f - 0.5f * params->p[1][0] + kGuard;
    mp::runRowPass(mp::MP_TaskPre2_luminance, b);
    mp::runWindowTablePass(b);
    mp::runTablePass(MP_TaskPre1_calcPixelArtworkEnhance, b);
    b.target = dst;
    runMain(MP_Task_calcPixelArtworkEnhanceReduced, b, "MP_calcPixelArtworkEnhance");
    return 0;
}
