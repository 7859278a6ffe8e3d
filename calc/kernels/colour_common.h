#pragma once
// Shared pieces of the exposure and colour kernels: reading and writing channels, the luminance index of the
// 65536-entry tables, the "Maskierung" curve tables, the hexcone conversion and the per-pixel row walk.

#include "MP_colorspaces.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_samplers.h"

#include <cmath>
#include <cstdint>

namespace colour {

/// A 16-bit channel as a value 0..1.
inline float ch(uint16_t v) { return float(v) * mp::kInv65535; }
/// Float luminance of three channels 0..1 with the record's weights.
inline float lum(const MP_Params* p, float r, float g, float b) {
    return p->lumr * r + p->lumg * g + p->lumb * b;
}
/// Table index of a value 0..1: truncated, taken as an unsigned 16-bit number.
inline unsigned index16(float v) { return unsigned(int(v * 65535.0f)) & 0xFFFFu; }
/// Table index clamped to the table instead of wrapping (for values that may overshoot 1).
inline unsigned indexClamped(float v) {
    const int i = int(v * 65535.0f);
    return i < 0 ? 0u : (i > 65535 ? 65535u : unsigned(i));
}
inline int clamp16(int v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

/// Fills table[start..end) with the "Maskierung" spline through the six knots of a parameter row.
inline void splineTable(const TaskFuncParams& tp, float* table, const float* k) {
    MP_cubicSplineTable(tp.y_start, tp.y_end, table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5],
                        k[7], k[9], k[11]);
}

/// Hexcone conversion RGB -> HSV; a grey keeps a saturation of 0.001 / value, black gives 0, 0, 0.
inline void rgbToHsv(float r, float g, float b, float& h, float& s, float& v) {
    const float ma = std::fmax(r, std::fmax(g, b));
    const float mi = std::fmin(r, std::fmin(g, b));
    v = ma;
    if (ma <= 0.0f) {
        h = s = v = 0.0f;
        return;
    }
    float d = ma - mi;
    if (d <= 0.0f)
        d = 0.001f;
    s = d / ma;
    if (r == ma)
        h = (g - b) / d;
    else if (g == ma)
        h = 2.0f + (b - r) / d;
    else
        h = 4.0f + (r - g) / d;
    h *= 60.0f;
    if (h < 0.0f)
        h += 360.0f;
}

/// Hexcone conversion HSV -> RGB (hue in degrees); a sector outside 0..5 leaves r, g, b as they are.
inline void hsvToRgb(float h, float s, float v, float& r, float& g, float& b) {
    const float x = h * 0.016666666f;
    const float fi = std::floor(x);
    const float f = x - fi;
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (int(fi)) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    case 5: r = v, g = p, b = q; break;
    default: break;
    }
}

/// sRGB's curve (IEC 61966-2.1) on a linear value, odd about 0 and continued beyond 1, so that a colour
/// outside sRGB keeps its numbers below 0 or above 1; and its inverse.
inline float srgbEncode(float v) {
    const float a = std::fabs(v);
    const float e = a <= 0.0031308f ? 12.92f * a : 1.055f * std::pow(a, 1.0f / 2.4f) - 0.055f;
    return v < 0.0f ? -e : e;
}
inline float srgbDecode(float v) {
    const float a = std::fabs(v);
    const float d = a <= 0.04045f ? a / 12.92f : std::pow((a + 0.055f) / 1.055f, 2.4f);
    return v < 0.0f ? -d : d;
}

/// A value clamped to 0..1 as a kernel clamps its result in sRGB's numbers, where a colour outside sRGB
/// may lie beyond: never further out than the value it came from, `was`.
inline float clampAsScreen(float v, float was) {
    return std::fmin(std::fmax(v, std::fmin(was, 0.0f)), std::fmax(was, 1.0f));
}

/// The numbers sRGB gives a pixel's colour and back, for a kernel whose constants are colours seen on the
/// screen (MP_SCREEN_ROW of the record): a temperature's factors on the numbers of a wide working space
/// gave another colour than in sRGB. `on` is false for a picture of sRGB's numbers, which the kernel takes
/// as they are.
struct ScreenNumbers {
    bool on = false;
    float gamma = 1.0f;
    float to[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float back[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

    explicit ScreenNumbers(const MP_Params* p) {
        const float* s = p->p[MP_SCREEN_ROW] + MP_SCREEN_AT;
        on = s[0] == 1.0f && s[1] > 0.0f;
        if (!on)
            return;
        gamma = s[1];
        for (int k = 0; k < 9; ++k) {
            to[k] = s[2 + k];
            back[k] = s[11 + k];
        }
    }
    /// The space's linear light (l) as sRGB's linear light (screen).
    void screenLinear(const float* l, float* screen) const {
        for (int i = 0; i < 3; ++i)
            screen[i] = to[3 * i] * l[0] + to[3 * i + 1] * l[1] + to[3 * i + 2] * l[2];
    }
    /// A pixel's linear light in the space (l) and as sRGB's linear light (screen).
    void linear(const uint16_t* in, float* l, float* screen) const {
        for (int i = 0; i < 3; ++i)
            l[i] = std::pow(ch(in[i]), gamma);
        screenLinear(l, screen);
    }
    /// A pixel's channels as sRGB's numbers (below 0 or above 1 outside sRGB).
    void toScreen(const uint16_t* in, float* s) const {
        float l[3];
        linear(in, l, s);
        for (int i = 0; i < 3; ++i)
            s[i] = srgbEncode(s[i]);
    }
    /// sRGB's numbers back as the picture's channels, clamped to 0..1, times 65535, truncated.
    void fromScreen(const float* s, uint16_t* out) const {
        float l[3];
        for (int i = 0; i < 3; ++i)
            l[i] = srgbDecode(s[i]);
        for (int i = 0; i < 3; ++i) {
            const float v = back[3 * i] * l[0] + back[3 * i + 1] * l[1] + back[3 * i + 2] * l[2];
            const float e = v > 0.0f ? std::pow(v, 1.0f / gamma) : 0.0f;
            out[i] = uint16_t(std::fmin(e, 1.0f) * 65535.0f);
        }
    }
};

/// Walks the pixels of a row task: f(in, out, x, y) with in and out the pixel's three channels. The pixel is
/// the same memory when the kernel works in place, so f reads all three channels before it writes.
template <typename Block, typename F>
inline void forEachPixel(const TaskFuncParams& tp, F&& f) {
    const auto& b = *static_cast<const Block*>(tp.params_v);
    const size_t row = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * row;
        uint16_t* out = b.target + size_t(y) * row;
        for (int x = 0; x < b.width; ++x, in += 3, out += 3)
            f(b, in, out, x, y);
    }
}

/// Fills the frame's part of a block for a pixel kernel that writes its destination directly.
inline void setImage(mp::LaunchBlock& b, int width, int height, const unsigned short* src,
                     unsigned short* dst, const MP_Params* params) {
    b.width = width;
    b.height = height;
    b.src = src;
    b.target = dst;
    b.params = params;
}

/// The standard run of a per-pixel kernel: an optional table pass, then the main pass with the kernel's
/// progress period.
inline void runPixelKernel(const char* name, mp::LaunchBlock& b, MP_TaskFunc table, MP_TaskFunc main) {
    if (table)
        mp::runTablePass(table, b);
    mp::runMainPass(main, b, mp::mainPassOf(name));
}


/// Visits the samples of the window of (x, y): sample(distance weight from localexp, pixel index).
template <typename S>
inline void forEachWindowPixel(const mp::LaunchBlock& b, const mp::ColumnWrap& wrap, int x, int y,
                               S&& sample) {
    const bool wrapped = wrap.active();
    mp::forEachWindowRow(b, wrapped, x, y, [&](int ky, int kx1, int kx2) {
        const size_t rowStart = size_t(y + ky) * size_t(b.width);
        const float* D = localexp[ky + 500] + 500;
        if (wrapped) {
            for (int kx = kx1; kx <= kx2; kx += b.s)
                sample(D[kx], rowStart + size_t(wrap(x + kx)));
        } else {
            for (int kx = kx1; kx <= kx2; kx += b.s)
                sample(D[kx], rowStart + size_t(x + kx));
        }
    });
}

} // namespace colour
