#pragma once
// Double-precision helpers of the OpenCL reference models.

#include "MP_params.h"
#include "testimages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace twin {

struct Rgb {
    double r = 0.0, g = 0.0, b = 0.0;
};

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator*(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

/// A pixel's colour in 0..1.
inline Rgb colourAt(const testimg::Image16& img, int x, int y) {
    const uint16_t* p = img.px(x, y);
    return {p[0] / 65535.0, p[1] / 65535.0, p[2] / 65535.0};
}

/// Luminance with the record's weights.
inline double luminance(const MP_Params& p, Rgb c) { return p.lumr * c.r + p.lumg * c.g + p.lumb * c.b; }

/// The record's gradation spline at x (knots xp[1..6], coefficients a, b, c, d), clamped to 0..1.
inline double splineAt(const MP_Params& p, double x) {
    int idx = 1;
    for (int i = 1; i <= 6; ++i)
        if (x >= double(p.xp[i]))
            idx = i;
    const double t = x - double(p.xp[idx]);
    const double v = ((double(p.d[idx]) * t + p.c[idx]) * t + p.b[idx]) * t + p.a[idx];
    return std::clamp(v, 0.0, 1.0);
}

/// Writes a colour as the kernels do: clamped to 0..1, times 65535, truncated.
inline void writePixel(std::vector<uint16_t>& out, const testimg::Image16& img, int x, int y, Rgb c) {
    uint16_t* o = out.data() + (size_t(y) * img.width + x) * 3;
    o[0] = uint16_t(std::clamp(c.r, 0.0, 1.0) * 65535.0);
    o[1] = uint16_t(std::clamp(c.g, 0.0, 1.0) * 65535.0);
    o[2] = uint16_t(std::clamp(c.b, 0.0, 1.0) * 65535.0);
}

} // namespace twin
