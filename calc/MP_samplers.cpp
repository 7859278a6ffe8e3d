/*
 * Fits a natural cubic spline through six points and evaluates it, and separately turns a colour
 * temperature into RGB. The spline callers build the coefficients in a local record, then evaluate
 * them at once, fill a table from them, or copy them into the caller's parameter record. That last
 * route needs MP_cubicSplineCoefficients to run before MP_cubicSplineFromCoefficients. No state is
 * kept between calls.
 */
#include "MP_samplers.h"

#include <cmath>

namespace {

constexpr int kKnots = 6;
constexpr int kTableSize = 65536;

/// Coefficients of the six-point spline, 1-based like the record's arrays.
struct SplineCoefficients {
    // Segment i starts at xp[i]; with t = x - xp[i] its value is a + b*t + c*t^2 + d*t^3. Index 0
    // stays unused.
    float a[7] = {};
    float b[7] = {};
    float c[7] = {};
    float d[7] = {};
    float xp[7] = {};
};

// Natural cubic spline with the outer knots pushed just outside 0..1 so that the whole input range lies
// on the curve. Zero denominators (coinciding knots) are replaced by 0.001 so the coefficients stay
// finite; callers turn the curve into table entries and pixel values, where a NaN would spread.
void computeSpline(SplineCoefficients& s, float x2, float x3, float x4, float x5, float y1, float y2,
                   float y3, float y4, float y5, float y6) {
    float* const a = s.a;
    float* const xp = s.xp;
    xp[1] = -0.01f;
    xp[2] = x2;
    xp[3] = x3;
    xp[4] = x4;
    xp[5] = x5;
    xp[6] = 1.01f;
    a[1] = y1;
    a[2] = y2;
    a[3] = y3;
    a[4] = y4;
    a[5] = y5;
    a[6] = y6;

    float t[7] = {};
    float alpha[7] = {};
    float l[7] = {};
    float u[7] = {};
    float z[7] = {};
    for (int i = 1; i < kKnots; ++i)
        t[i] = xp[i + 1] - xp[i];
    // Right-hand side of the tridiagonal system: three times the change of slope at knot i, put
    // over one common denominator so that a single zero test covers both neighbouring intervals.
    for (int i = 2; i < kKnots; ++i) {
        float den = t[i] * t[i - 1];
        if (den == 0.0f)
            den = 0.001f;
        alpha[i] = 3.0f * (a[i + 1] * t[i - 1] - a[i] * (xp[i + 1] - xp[i - 1]) + a[i - 1] * t[i]) / den;
    }
    // These start values make c[1] zero, the natural end condition; c[6] = 0 below is its
    // counterpart.
    l[1] = 1.0f;
    u[1] = 0.0f;
    z[1] = 0.0f;
    for (int i = 2; i < kKnots; ++i) {
        l[i] = 2.0f * (xp[i + 1] - xp[i - 1]) - t[i - 1] * u[i - 1];
        if (l[i] == 0.0f)
            l[i] = 0.001f;
        u[i] = t[i] / l[i];
        z[i] = (alpha[i] - t[i - 1] * z[i - 1]) / l[i];
    }
    // With b, c and d zero here, any x from 1.01 upwards evaluates to the constant y6.
    s.c[kKnots] = 0.0f;
    s.b[kKnots] = 0.0f;
    s.d[kKnots] = 0.0f;
    // Back substitution runs downwards because c[j], b[j] and d[j] all need c[j + 1].
    for (int j = kKnots - 1; j >= 1; --j) {
        s.c[j] = z[j] - u[j] * s.c[j + 1];
        if (t[j] == 0.0f)
            t[j] = 0.001f;
        s.b[j] = (a[j + 1] - a[j]) / t[j] - t[j] * (s.c[j + 1] + 2.0f * s.c[j]) / 3.0f;
        s.d[j] = (s.c[j + 1] - s.c[j]) / (3.0f * t[j]);
    }
}

float evaluateSpline(float x, const float* a, const float* b, const float* c, const float* d,
                     const float* xp) {
    // The last knot not above x wins, so of two coinciding knots the later is used. With inner
    // knots 0.2, 0.4, 0.6, 0.8, x = 0.5 gives idx 3 and t = 0.1. An x below the first knot, or
    // NaN, stays in segment 1.
    int idx = 1;
    for (int i = 1; i <= kKnots; ++i) {
        if (x >= xp[i])
            idx = i;
    }
    const float t = x - xp[idx];
    return ((d[idx] * t + c[idx]) * t + b[idx]) * t + a[idx];
}

float evaluateSpline(float x, const SplineCoefficients& s) {
    return evaluateSpline(x, s.a, s.b, s.c, s.d, s.xp);
}

// NaN fails both comparisons and passes through unchanged.
float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Limits to 0..255, then squares the scaled value: 127.5 gives 0.25.
double temperatureChannel(double v) {
    v = v < 0.0 ? 0.0 : (v > 255.0 ? 255.0 : v);
    v /= 255.0;
    return v * v;
}

} // namespace

void MP_cubicSplineCoefficients(MP_Params* params, float x1, float x2, float x3, float x4, float x5, float x6,
                                float y1, float y2, float y3, float y4, float y5, float y6) {
    if (!params)
        return;
    SplineCoefficients s;
    computeSpline(s, x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    for (int i = 1; i <= kKnots; ++i) {
        params->a[i] = s.a[i];
        params->b[i] = s.b[i];
        params->c[i] = s.c[i];
        params->d[i] = s.d[i];
        params->xp[i] = s.xp[i];
    }
}

float MP_cubicSplineFromCoefficients(float x, const MP_Params* params) {
    if (!params)
        return 0.0f;
    return clamp01(evaluateSpline(x, params->a, params->b, params->c, params->d, params->xp));
}

float MP_cubicSpline(int clampFlag, float x, float x1, float x2, float x3, float x4, float x5, float x6,
                     float y1, float y2, float y3, float y4, float y5, float y6) {
    // A flat curve skips the fit and returns y1 as passed, before clampFlag is looked at.
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6)
        return y1;
    SplineCoefficients s;
    computeSpline(s, x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    const float v = evaluateSpline(x, s);
    return clampFlag ? clamp01(v) : v;
}

void MP_cubicSplineTable(int first, int end, float* table, float x1, float x2, float x3, float x4, float x5,
                         float x6, float y1, float y2, float y3, float y4, float y5, float y6) {
    if (!table)
        return;
    // Trimmed to the table's 65536 entries; an empty range leaves the table untouched.
    first = first < 0 ? 0 : first;
    end = end > kTableSize ? kTableSize : end;
    if (first >= end)
        return;
    SplineCoefficients s;
    computeSpline(s, x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    // Entry 65535 is x = 1.0, still inside the last knot at 1.01.
    for (int i = first; i < end; ++i)
        table[i] = clamp01(evaluateSpline(float(i) / 65535.0f, s));
}

void MP_UI_GetRGBFromTemperatur(float kelvin, float* r, float* g, float* b) {
    // Every channel tends to 0 as the temperature falls towards 0 K; the logarithm below would be -inf or
    // NaN there, so 0 K, negative temperatures and NaN are black.
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    const double t = kelvin;
    if (t > 0.0) {
        const double a = std::pow(t, -1.5);
        const double l = std::log(t);
        // At 6500 K the raw values are about 255.1, 254.7 and 256.2, so after limiting and
        // squaring the result is almost white.
        red = t >= 800.0 ? 5.61e7 * a + 148.0 : 36.09 * l - 2204.0;
        green = t > 6500.0 ? 3.52e7 * a + 184.0 : 100.04 * l - 623.6;
        blue = 194.18 * l - 1448.6;
    }
    if (r)
        *r = float(temperatureChannel(red));
    if (g)
        *g = float(temperatureChannel(green));
    if (b)
        *b = float(temperatureChannel(blue));
}
