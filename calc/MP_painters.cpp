/*
 * Turns colours, tone curves and kernel shapes into small pictures for a panel, and converts
 * between positions on the colour circle and RGB. MP_UI_PostoRGB is the one definition of the
 * circle: both circle painters call it for each pixel and MP_UI_RGBtoPos inverts it by searching
 * over it, so a change there moves pictures and picked positions together. The painters work in
 * the caller's buffer, whose rows lie pitch pixels apart, and answer a null picture with an error
 * value. Nothing is remembered between calls; the sigmoid alone depends on the running form.
 */
#include "MP_painters.h"

#include "MP_render.h"
#include "MP_samplers.h"
#include "MP_state.h"
#include "buildform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

// An HSV conversion with saturation s and value 1 - s, s being the distance from the centre, so
// colours darken towards the rim. Position (0.75, 0.5) gives s = v = 0.5 and h = 90, hence sector
// 1 with q = 0.5 and the colour (0.375, 0.5, 0.25).
void MP_UI_PostoRGB(float x, float y, float* r, float* g, float* b) {
    const float X = 2.0f * (x - 0.5f), Y = 2.0f * (y - 0.5f);
    const float s = std::sqrt(X * X + Y * Y);
    const float v = 1.0f - s;
    float red = 0, green = 0, blue = 0;
    if (v < 0.0f) {
        // outside the disc: black
    } else if (s == 0.0f) {
        // The centre has no hue; v is 1 here, so all three channels become 1.
        red = green = blue = v;
    } else {
        // atan2 gives -180 to 180 degrees, so after the quarter turn h may be as low as -90 and
        // has to be brought into 0..360 before a sector is chosen.
        float h = std::atan2(Y, X) * 180.0f / 3.14159265358979f + 90.0f;
        while (h < 0.0f)
            h += 360.0f;
        while (h >= 360.0f)
            h -= 360.0f;
        const float f = h / 60.0f;
        const int n = int(std::floor(f));
        const float q = f - float(n);
        // Within a 60 degree sector one channel stays at the maximum v, one at the minimum p, and
        // the third falls (r1) or rises (r2) with q.
        const float p = (1.0f - s) * v, r1 = (1.0f - s * q) * v, r2 = (1.0f - s * (1.0f - q)) * v;
        switch (n) {
        case 0: red = v, green = r2, blue = p; break;
        case 1: red = r1, green = v, blue = p; break;
        case 2: red = p, green = v, blue = r2; break;
        case 3: red = p, green = r1, blue = v; break;
        case 4: red = r2, green = p, blue = v; break;
        default: red = v, green = p, blue = r1; break;
        }
    }
    if (r)
        *r = red;
    if (g)
        *g = green;
    if (b)
        *b = blue;
}

namespace {

// Keeps only the low eight bits of each channel: 256 would become 0 rather than 255, so callers
// must bring values into 0..255 first.
inline unsigned int argbOf(int r, int g, int b) {
    return 0xff000000u | (unsigned(r & 0xff) << 16) | (unsigned(g & 0xff) << 8) | unsigned(b & 0xff);
}

inline void fill(unsigned int* picture, int width, int height, int pitch, unsigned int colour) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture[size_t(y) * size_t(pitch) + size_t(x)] = colour;
}

// Drops pixels outside the picture, so curve code may pass coordinates beyond the edges; clampRow
// instead moves a row to the nearest edge.
inline void put(unsigned int* picture, int width, int height, int pitch, int x, int y, unsigned int colour) {
    if (x >= 0 && y >= 0 && x < width && y < height)
        picture[size_t(y) * size_t(pitch) + size_t(x)] = colour;
}

inline int clampRow(int v, int height) { return v < 0 ? 0 : (v > height - 1 ? height - 1 : v); }

} // namespace

// Inverts MP_UI_PostoRGB by trial, first on a 64 x 64 grid, then on every 1/256 step around the
// best hit. An input that is never nearer than the start distance, such as NaN, leaves the centre
// (0.5, 0.5).
void MP_UI_RGBtoPos(float r, float g, float b, float* x, float* y) {
    float best = 1e8f, bx = 0.5f, by = 0.5f;
    const auto tryAt = [&](int i, int j) {
        float cr, cg, cb;
        MP_UI_PostoRGB(float(i) / 256.0f, float(j) / 256.0f, &cr, &cg, &cb);
        const float d = (cr - r) * (cr - r) + (cg - g) * (cg - g) + (cb - b) * (cb - b);
        // The strict comparison keeps the first of equally near positions. Black therefore ends at
        // (0, 0), the first corner tried, although everything outside the disc is black too.
        if (d < best) {
            best = d;
            bx = float(i) / 256.0f;
            by = float(j) / 256.0f;
        }
    };
    for (int i = 0; i < 256; i += 4)
        for (int j = 0; j < 256; j += 4)
            tryAt(i, j);
    // bx and by are multiples of 1/256, so the products are whole numbers. The window reaches one
    // coarse step to each side and is cut at 0 and 255.
    const int cx = int(bx * 256.0f), cy = int(by * 256.0f);
    for (int i = std::max(0, cx - 4); i <= std::min(255, cx + 4); ++i)
        for (int j = std::max(0, cy - 4); j <= std::min(255, cy + 4); ++j)
            tryAt(i, j);
    if (x)
        *x = bx;
    if (y)
        *y = by;
}

int MP_UI_paintGradationsSpline(unsigned short* picture, int width, int height, int pitch, float x1, float y1,
                                float x2, float y2, float x3, float y3, float x4, float y4, float x5,
                                float y5, float x6, float y6) {
    if (!picture)
        return -2;
    if (width < 1 || height < 1)
        return 0;
    // Grid, curve and points are painted in this order so that the later ones cover the earlier.
    MP_UI_paintGrid(picture, width, height, pitch, 5);
    for (int i = 0; i < width; ++i) {
        const float v =
            MP_cubicSpline(0, float(i) / float(width), x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6);
        // Row 0 is the top. With height 200, v = 0.25 lands on row 150, while v = 0 gives 200 and
        // is clamped to 199; values outside 0..1 stick to an edge and are told apart by colour.
        const int row = clampRow(height - int(v * float(height)), height);
        int r = 52000, g = 52000, b = 52000;
        if (v < 0.0f)
            r = 16000, g = 16000, b = 52000;
        else if (v > 1.0f)
            r = 52000, g = 22000, b = 16000;
        for (int k = -1; k <= 1; ++k)
            MP_paintPixel(i, clampRow(row + k, height), width, height, pitch, picture, r, g, b);
    }
    const float xs[6] = {x1, x2, x3, x4, x5, x6}, ys[6] = {y1, y2, y3, y4, y5, y6};
    for (int k = 0; k < 6; ++k)
        MP_paintPoint(int(float(width) * xs[k]), height - int(float(height) * ys[k]), width, height, pitch, 4,
                      picture);
    return 0;
}

// k grows with the distance of s from the middle, from 0.1 at 0.5 to 0.8 at 0 and 1. For s within
// 0..1 h stays positive, so hi is greater than lo and a caller may divide by their difference. In
// the later form s = 0.5 gives h = 0.871, lo of about 0.41 and hi of about 0.65.
void MP_calcHDRSigmoidCoefficients(float s, float* k, float* h, float* lo, float* hi) {
    const float c = lumivo::isLaterForm() ? 1.722f : 1.702f;
    const float kk = std::fabs(s - 0.5f) * 2.0f * 0.7f + 0.1f;
    const float hh = 1.732f - c * s;
    if (k)
        *k = kk;
    if (h)
        *h = hh;
    if (lo)
        *lo = 1.0f / (hh * std::exp(5.0f * kk) + 1.0f);
    if (hi)
        *hi = 1.0f / (hh * std::exp(-5.0f * kk) + 1.0f);
}

int MP_UI_argb_paintHDRsigmoidCurve(unsigned int* picture, int width, int height, int pitch, float s) {
    if (!picture)
        return -2;
    if (width < 1 || height < 1)
        return 0;
    const unsigned int background = lumivo::isLaterForm()
                                        ? 0xff000000u | (unsigned(MP_UI_GetBackgroundColor()) & 0xffffffu)
                                        : 0xff202020u;
    fill(picture, width, height, pitch, background);
    const unsigned int grid = 0xff808080u;
    for (int i = 0; i <= 4; ++i) {
        const int row = int(float(height - 1) - float(i) * float(height - 1) * 0.25f);
        for (int x = 0; x < width; x += 2)
            put(picture, width, height, pitch, x, row, grid);
        const int col = int(float(i) * float(width - 1) * 0.25f);
        for (int y = 0; y < height; y += 2)
            put(picture, width, height, pitch, col, y, grid);
    }
    float k, h, lo, hi;
    MP_calcHDRSigmoidCoefficients(s, &k, &h, &lo, &hi);
    // A picture one pixel wide would otherwise divide by zero.
    const float span = width > 1 ? float(width - 1) : 1.0f;
    for (int j = 0; j < width; ++j) {
        // The columns span t from -5 to 5, the same ends at which lo and hi were computed, so the
        // curve runs from 0 to the full height.
        const float t = 10.0f * float(j) / span - 5.0f;
        const float y = (1.0f / (h * std::exp(-k * t) + 1.0f) - lo) / (hi - lo) * float(height);
        const int grey = int(float(j) / float(width) * 255.0f);
        // Rows from height - trunc(y) down to the bottom; y is kept within reach of int for slider values
        // outside 0..1.
        const float yy = y == y ? std::min(std::max(y, -1.0f), float(height) + 1.0f) : 0.0f;
        const int start = std::max(0, height - int(yy));
        for (int row = start; row < height; ++row)
            put(picture, width, height, pitch, j, row, argbOf(grey, grey, grey));
    }
    return 0;
}

namespace {

/// Paints every pixel of the circle with shade(r, g, b) of its colour.
template <typename F>
int paintCircle(unsigned int* picture, int width, int height, int pitch, F&& shade) {
    if (!picture)
        return -2;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
            float r, g, b;
            MP_UI_PostoRGB(float(i) / float(width), float(j) / float(height), &r, &g, &b);
            picture[size_t(j) * size_t(pitch) + size_t(i)] = shade(r, g, b);
        }
    return 0;
}

} // namespace

int MP_UI_argb_paintColorCircle(unsigned int* picture, int width, int height, int pitch) {
    return paintCircle(picture, width, height, pitch, [](float r, float g, float b) {
        return argbOf(int(255.0f * r), int(255.0f * g), int(255.0f * b));
    });
}

int MP_UI_argb_paintColorCircleGreyscale(unsigned int* picture, int width, int height, int pitch, float wr,
                                         float wg, float wb) {
    return paintCircle(picture, width, height, pitch, [=](float r, float g, float b) {
        int grey = int((wr * r + wg * g + wb * b) * 255.0f);
        // Free weights can push the sum out of range, and argbOf would wrap it: weights adding up
        // to 2 make white 510, which would show as 254.
        grey = grey < 0 ? 0 : (grey > 255 ? 255 : grey);
        return argbOf(grey, grey, grey);
    });
}

float MP_UI_paintColorTemperatur(unsigned int* picture, int width, int height, int pitch, float t0, float t1,
                                 float m) {
    if (!picture)
        return -2.0f;
    // At m = 1 the product equals width, so the indicator is held on the last column.
    const int M = std::min(width - 1, int(float(width) * m));
    for (int i = 0; i < width; ++i) {
        float c[3];
        MP_UI_GetRGBFromTemperatur(t0 + float(i) / float(width) * (t1 - t0), &c[0], &c[1], &c[2]);
        int v[3];
        for (int k = 0; k < 3; ++k) {
            // The indicator column is inverted. The two columns before it are pulled halfway
            // towards 0.7 and the two after it halfway towards 0.3, which keeps it visible on a
            // similar colour.
            float cc = c[k];
            if (i == M)
                cc = 1.0f - cc;
            else if (i == M - 2 || i == M - 1)
                cc = (cc + 0.7f) * 0.5f;
            else if (i == M + 1 || i == M + 2)
                cc = (cc + 0.3f) * 0.5f;
            v[k] = int(255.0f * cc);
        }
        for (int y = 0; y < height; ++y)
            picture[size_t(y) * size_t(pitch) + size_t(i)] = argbOf(v[0], v[1], v[2]);
    }
    return t0 + (t1 - t0) * m;
}

int MP_UI_argb_paintSuperquadricKernel(unsigned int* picture, int width, int height, int pitch, float e) {
    if (!picture)
        return -2;
    if (width < 1 || height < 1)
        return 0;
    fill(picture, width, height, pitch, 0xff2e2e2eu);
    const unsigned int white = 0xffffffffu;
    const float half = 0.5f * float(height);
    for (int j = 0; j < height; ++j) {
        // Solves |x|^(2/e) + |y|^(2/e) = 1 for the half width c of each row. With e = 2 and a 100
        // x 100 picture, row 25 gives q = 0.5 and c = 25, so columns 25 to 74 turn white.
        const float q = std::pow(std::fabs(float(j) - half) / half, 2.0f / e);
        const float base = 1.0f - q;
        // A base of zero or less paints nothing; pow of a negative base with a fractional exponent
        // would be NaN.
        const float c = 0.5f * float(width) * (base > 0.0f ? std::pow(base, e / 2.0f) : 0.0f);
        for (int x = width / 2 - int(c); x < width / 2 + int(c); ++x)
            put(picture, width, height, pitch, x, j, white);
    }
    for (int y = 0; y < height; ++y)
        put(picture, width, height, pitch, width >> 1, y, white);
    for (int x = 0; x <= width - 2; ++x)
        put(picture, width, height, pitch, x, height >> 1, white);
    return 0;
}
