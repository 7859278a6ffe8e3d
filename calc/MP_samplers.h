#pragma once
// CPU pixel samplers, the six-point gradation spline and the colour of a black-body temperature.
//
// The samplers read 16-bit RGB images (three samples per pixel, rows without gaps) in 14-bit fixed point:
// two fraction weights, integer products and arithmetic shifts, one float scaling at the end. Kernels
// call them per pixel, so they live here as inline functions.

#include "MP_params.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace mp_sampler {

constexpr int kFracBits = 14;
constexpr int kFracOne = 1 << kFracBits;
constexpr float kInv65535 = 1.0f / 65535.0f;

/// A coordinate that int truncation can take: NaN reads at 0; values beyond +-1e9 (integral in float
/// anyway) are pulled in, which leaves every result unchanged.
inline float safeCoord(float v) {
    if (!(v == v))
        return 0.0f;
    return v < -1.0e9f ? -1.0e9f : (v > 1.0e9f ? 1.0e9f : v);
}

inline bool validImage(int sizex, int sizey, const unsigned short* texture) {
    return texture != nullptr && sizex > 0 && sizey > 0;
}

inline int clampIndex(int v, int size) { return v < 0 ? 0 : (v >= size ? size - 1 : v); }

inline const unsigned short* pixel(const unsigned short* texture, int sizex, int x, int y) {
    return texture + (std::size_t(y) * std::size_t(sizex) + std::size_t(x)) * 3;
}

/// Brings a coordinate into 0..size (exclusive, up to rounding) keeping its fraction exactly; non-finite
/// coordinates read at 0. fmod is exact, so this equals stepping by whole image sizes.
inline float wrapCoord(float v, int size) {
    if (!std::isfinite(v))
        return 0.0f;
    const float s = float(size);
    if (v < 0.0f) {
        v = std::fmod(v, s);
        if (v < 0.0f)
            v += s;
    } else if (v >= s) {
        v = std::fmod(v, s);
    }
    return v;
}

/// The four corner pixels of a bilinear sample and its 14-bit fractions (negative left of or above 0).
struct Corners {
    const unsigned short* p00; // x0, y0
    const unsigned short* p10; // x1, y0
    const unsigned short* p01; // x0, y1
    const unsigned short* p11; // x1, y1
    int fx;
    int fy;
};

inline Corners clampedCorners(int sizex, int sizey, const unsigned short* texture, float x, float y) {
    x = safeCoord(x);
    y = safeCoord(y);
    const int ix = int(x);
    const int iy = int(y);
    const int x0 = clampIndex(ix, sizex);
    const int x1 = x0 + 1 < sizex ? x0 + 1 : sizex - 1;
    const int y0 = clampIndex(iy, sizey);
    const int y1 = y0 + 1 < sizey ? y0 + 1 : sizey - 1;
    return {pixel(texture, sizex, x0, y0),          pixel(texture, sizex, x1, y0),
            pixel(texture, sizex, x0, y1),          pixel(texture, sizex, x1, y1),
            int((x - float(ix)) * float(kFracOne)), int((y - float(iy)) * float(kFracOne))};
}

inline Corners wrappedCorners(int sizex, int sizey, const unsigned short* texture, float x, float y) {
    x = wrapCoord(x, sizex);
    y = wrapCoord(y, sizey);
    const int ix = int(x);
    const int iy = int(y);
    const int x0 = ix >= sizex ? ix - sizex : ix; // a tiny negative plus sizex may round up to sizex
    const int x1 = x0 + 1 >= sizex ? x0 + 1 - sizex : x0 + 1;
    const int y0 = iy >= sizey ? iy - sizey : iy;
    const int y1 = y0 + 1 >= sizey ? y0 + 1 - sizey : y0 + 1;
    return {pixel(texture, sizex, x0, y0),          pixel(texture, sizex, x1, y0),
            pixel(texture, sizex, x0, y1),          pixel(texture, sizex, x1, y1),
            int((x - float(ix)) * float(kFracOne)), int((y - float(iy)) * float(kFracOne))};
}

/// One channel of the fixed-point blend. Extrapolation at negative fractions can exceed 32 bits in the
/// second stage, hence the 64-bit products.
inline int blend(const Corners& k, int ch) {
    const std::int64_t fy = k.fy;
    const std::int64_t fx = k.fx;
    const std::int64_t left =
        (std::int64_t(k.p01[ch]) * fy + std::int64_t(k.p00[ch]) * (kFracOne - fy)) >> kFracBits;
    const std::int64_t right =
        (std::int64_t(k.p11[ch]) * fy + std::int64_t(k.p10[ch]) * (kFracOne - fy)) >> kFracBits;
    return int((right * fx + left * (kFracOne - fx)) >> kFracBits);
}

template <typename T>
inline void store(T* out, T v) {
    if (out)
        *out = v;
}

template <typename T>
inline void storeAll(T* r, T* g, T* b, T v) {
    store(r, v);
    store(g, v);
    store(b, v);
}

} // namespace mp_sampler

/// Fixed-point bilinear sample, indices clamped to the image; channels / 65535 (may leave 0..1 left of or
/// above the image, where the sample extrapolates from the first two pixels).
inline void MP_tex2D16intBilinear(int sizex, int sizey, const unsigned short* texture, float x, float y,
                                  float* r, float* g, float* b) {
    using namespace mp_sampler;
    if (!validImage(sizex, sizey, texture)) {
        storeAll(r, g, b, 0.0f);
        return;
    }
    const Corners k = clampedCorners(sizex, sizey, texture, x, y);
    store(r, float(blend(k, 0)) * kInv65535);
    store(g, float(blend(k, 1)) * kInv65535);
    store(b, float(blend(k, 2)) * kInv65535);
}

/// MP_tex2D16intBilinear in the 16-bit range.
inline void MP_tex2D16intBilinearToInt(int sizex, int sizey, const unsigned short* texture, float x, float y,
                                       int* r, int* g, int* b) {
    using namespace mp_sampler;
    if (!validImage(sizex, sizey, texture)) {
        storeAll(r, g, b, 0);
        return;
    }
    const Corners k = clampedCorners(sizex, sizey, texture, x, y);
    store(r, blend(k, 0));
    store(g, blend(k, 1));
    store(b, blend(k, 2));
}

/// The green channel of MP_tex2D16intBilinearToInt.
inline int MP_tex2D16intBilinearGreenToInt(int sizex, int sizey, const unsigned short* texture, float x,
                                           float y) {
    using namespace mp_sampler;
    if (!validImage(sizex, sizey, texture))
        return 0;
    return blend(clampedCorners(sizex, sizey, texture, x, y), 1);
}

/// Nearest pixel: coordinates truncated toward zero and clamped to the image; 16-bit channels.
inline void MP_tex2D16intToInt(int sizex, int sizey, const unsigned short* texture, float x, float y, int* r,
                               int* g, int* b) {
    using namespace mp_sampler;
    if (!validImage(sizex, sizey, texture)) {
        storeAll(r, g, b, 0);
        return;
    }
    const unsigned short* p =
        pixel(texture, sizex, clampIndex(int(safeCoord(x)), sizex), clampIndex(int(safeCoord(y)), sizey));
    store(r, int(p[0]));
    store(g, int(p[1]));
    store(b, int(p[2]));
}

/// Nearest pixel with wrap-around in both directions: the truncated coordinates taken modulo the size;
/// channels / 65535.
inline void MP_tex2D16intSeemless(int sizex, int sizey, const unsigned short* texture, float x, float y,
                                  float* r, float* g, float* b) {
    using namespace mp_sampler;
    if (!validImage(sizex, sizey, texture)) {
        storeAll(r, g, b, 0.0f);
        return;
    }
    int ix = int(safeCoord(x)) % sizex;
    int iy = int(safeCoord(y)) % sizey;
    ix = ix < 0 ? ix + sizex : ix;
    iy = iy < 0 ? iy + sizey : iy;
    const unsigned short* p = pixel(texture, sizex, ix, iy);
    store(r, float(p[0]) * kInv65535);
    store(g, float(p[1]) * kInv65535);
    store(b, float(p[2]) * kInv65535);
}

/// Fixed-point bilinear sample with wrap-around in both directions; channels / 65535.
inline void MP_tex2D16intBilinearSeemless(int sizex, int sizey, const unsigned short* texture, float x,
                                          float y, float* r, float* g, float* b) {
    using namespace mp_sampler;
    if (!validImage(sizex, sizey, texture)) {
        storeAll(r, g, b, 0.0f);
        return;
    }
    const Corners k = wrappedCorners(sizex, sizey, texture, x, y);
    store(r, float(blend(k, 0)) * kInv65535);
    store(g, float(blend(k, 1)) * kInv65535);
    store(b, float(blend(k, 2)) * kInv65535);
}

/// The green channel of MP_tex2D16intBilinearSeemless.
inline float MP_tex2D16intBilinearSeemlessG(int sizex, int sizey, const unsigned short* texture, float x,
                                            float y) {
    using namespace mp_sampler;
    if (!validImage(sizex, sizey, texture))
        return 0.0f;
    return float(blend(wrappedCorners(sizex, sizey, texture, x, y), 1)) * kInv65535;
}

/// Natural cubic spline through the six points (first knot -0.01, last 1.01) into a, b, c, d, xp [1..6].
void MP_cubicSplineCoefficients(MP_Params* params, float x1, float x2, float x3, float x4, float x5, float x6,
                                float y1, float y2, float y3, float y4, float y5, float y6);
/// The record's spline at x, clamped to 0..1; 0 without a record.
float MP_cubicSplineFromCoefficients(float x, const MP_Params* params);
/// The spline through the six points at x (y1 at once when all y are equal); clamped to 0..1 when
/// clampFlag is non-zero.
float MP_cubicSpline(int clampFlag, float x, float x1, float x2, float x3, float x4, float x5, float x6,
                     float y1, float y2, float y3, float y4, float y5, float y6);
/// Fills table[first .. end-1] (within 0..65535) with the spline at i/65535, clamped to 0..1.
void MP_cubicSplineTable(int first, int end, float* table, float x1, float x2, float x3, float x4, float x5,
                         float x6, float y1, float y2, float y3, float y4, float y5, float y6);

/// Colour of a black-body temperature in kelvin, each channel squared, 0..1; null pointers are skipped and
/// temperatures of 0 or less (or NaN) give black.
void MP_UI_GetRGBFromTemperatur(float kelvin, float* r, float* g, float* b);
