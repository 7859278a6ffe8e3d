/*
 * Recomputes, pixel by pixel, the picture that a named graphic kernel should write. graphicModel
 * chooses a branch by kernel name, and each branch fills one unclamped colour triple that the end
 * of the loop cuts to 16 bits. The helpers supply the curve lookup, the hue and saturation turn
 * and the test for values close to a quantising step. The parameter record must already hold its
 * luminance weights and curve rows, because they are read as they stand.
 */
#pragma once
// Double-precision models of the graphic-style kernels, in the CPU form (curves read on the 16-bit grid,
// the posteriser's lift applied to the quotient) and in the OpenCL form (curves per value, the lift on
// the luminance for Posterize, none for Pop-Art). Values whose luminance lies within a rounding error of
// a quantising step are left open: single and double precision may put them on either side.

#include "MP_params.h"
#include "MP_samplers.h"
#include "testimages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace effects {

// Both vectors hold width * height * 3 entries in the same order, row by row with the channels
// interleaved, so one index serves both.
struct GraphicModel {
    std::vector<uint16_t> img;
    std::vector<bool> open;
};

// The row stores its knots as x, y pairs, while the spline takes all six x values first and then
// the six y values.
inline double graphicSpline(const MP_Params& p, int row, double v) {
    const float* k = p.p[row];
    return MP_cubicSpline(1, float(v), k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9],
                          k[11]);
}

// The value on the 16-bit grid that a CPU table reads for v.
inline double onGrid(double v) { return std::floor(v * 65535.0) / 65535.0; }

// Turns the hue by `turn` degrees and shifts the saturation. Pure red with a turn of 120 lands in
// sector 2 with f = 0 and comes out as pure green.
inline void hsvRotate(const double* c, double turn, double satOffset, double* out) {
    const double top = std::max({c[0], c[1], c[2]}), low = std::min({c[0], c[1], c[2]});
    double delta = top - low;
    // A grey pixel would divide 0 by 0 in the hue; the small spread gives it hue 0 and a tiny
    // saturation instead.
    if (delta <= 0)
        delta = 0.001;
    double h = 0, s = 0, v = 0;
    if (top != 0) {
        s = delta / top;
        h = c[0] == top   ? (c[1] - c[2]) / delta
            : c[1] == top ? 2 + (c[2] - c[0]) / delta
                          : 4 + (c[0] - c[1]) / delta;
        h *= 60;
        if (h < 0)
            h += 360;
        v = std::min(top, 1.0);
    }
    // fmod keeps the sign of its first argument: hue 30 turned by -90 gives -60, which becomes
    // 300.
    double hue = std::fmod(h + turn, 360.0);
    if (hue < 0)
        hue += 360;
    s = std::clamp(s + satOffset, 0.001, 1.0);
    // Adding 360 to a tiny negative remainder can round to exactly 360; the modulo sends that
    // sector 6 back to 0 instead of past the table.
    const int i = int(std::floor(hue / 60)) % 6;
    const double f = hue / 60 - std::floor(hue / 60);
    const double pp = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    const double rgb[6][3] = {{v, t, pp}, {q, v, pp}, {pp, v, t}, {pp, q, v}, {t, pp, v}, {v, pp, q}};
    std::copy(rgb[i], rgb[i] + 3, out);
}

inline bool nearStep(double l, double steps) {
    const double r = std::fmod(l, steps);
    return r < 2e-5 || steps - r < 2e-5;
}

inline uint16_t graphicChannel(double v) { return v <= 0 ? 0 : v >= 1 ? 65535 : uint16_t(v * 65535); }

/// The picture a graphic-style kernel writes for src; `opencl` selects the OpenCL form.
inline GraphicModel graphicModel(const char* kernel, const testimg::Image16& src, const MP_Params& p,
                                 bool opencl) {
    // As a std::string, the comparisons below test the text and not the pointer.
    const std::string name = kernel;
    const int w = src.width, h = src.height;
    GraphicModel m{std::vector<uint16_t>(size_t(w) * h * 3), std::vector<bool>(size_t(w) * h * 3, false)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* in = src.px(x, y);
            double c[3] = {in[0] / 65535.0, in[1] / 65535.0, in[2] / 65535.0};
            double l = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
            double out[3];
            bool open = false;
            if (name == "MP_calcPixelPosterize") {
                // The step runs from 0.302 at parameter 0 down to 0.005 at 1, so fmod has a
                // positive divisor over that range.
                const double steps = (0.3 - 0.3 * p.p[0][0]) * 0.99 + 0.005;
                if (opencl) {
                    // The lift maps 0..1 to 0.005..0.995, so the division below is defined for
                    // black too.
                    const double lift = 0.99 * l + 0.005;
                    open = nearStep(lift, steps);
                    for (int ch = 0; ch < 3; ++ch)
                        out[ch] = c[ch] * (lift - std::fmod(lift, steps)) / lift;
                } else {
                    // Integer luminance with 14 fractional bits. Weights and sum are both
                    // truncated, so a very dark pixel can reach 0 without being black.
                    const int lumFixed = (int(p.lumr * 16384.0f) * in[0] + int(p.lumg * 16384.0f) * in[1] +
                                          int(p.lumb * 16384.0f) * in[2]) >>
                                         14;
                    const double v = lumFixed / 65535.0;
                    open = nearStep(v, steps);
                    const double factor = lumFixed == 0 ? 0 : (v - std::fmod(v, steps)) / v * 0.99 + 0.005;
                    for (int ch = 0; ch < 3; ++ch)
                        out[ch] = std::floor(in[ch] * factor) / 65535.0;
                }
            } else if (name == "MP_calcPixelPopart") {
                // Tiles per side: 1 at parameter 0, and 10.01 cut to 10 at parameter 1.
                const int n = int(9.01f * p.p[0][0] + 1.0f);
                const double steps = (0.5 - 0.5 * p.p[4][0]) * 0.99 + 0.005;
                const int column = std::min(9, x * n / w), row = std::min(9, y * n / h);
                // the sample lies on a pixel: (x n, y n) wrapped around the picture
                const uint16_t* s = src.px((x * n) % w, (y * n) % h);
                for (int ch = 0; ch < 3; ++ch)
                    c[ch] = s[ch] / 65535.0;
                // The tile's sample has replaced the pixel's own colour, so the luminance must be
                // taken again.
                l = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
                const double q = column + n * row;
                double rgb[3];
                // Each tile gets its own hue. With n = 2, row 1 at 0.5 and row 3 at 0, tile 0
                // turns by -144 degrees and tile 3 by 72.
                hsvRotate(c,
                          360 * (p.p[1][0] - 0.5) + 360 * (q / (n * n) * (1 + 10.0 * p.p[3][0]) * 0.8 - 0.4),
                          2 * p.p[2][0] - 1, rgb);
                open = nearStep(l, steps);
                const double v = opencl ? l : onGrid(l);
                const double factor =
                    v <= 0 ? 0 : (v - std::fmod(v, steps)) / v * (opencl ? 1 : 0.99) + (opencl ? 0 : 0.005);
                for (int ch = 0; ch < 3; ++ch)
                    out[ch] = rgb[ch] * factor;
            } else if (name == "MP_calcPixelPsycho") {
                double rgb[3];
                // Luminance 0.5 adds no extra turn; with row 2 at 1, luminance 0.6 adds a full 360
                // degrees.
                hsvRotate(c, 360 * (p.p[0][0] - 0.5) + 360 * (l - 0.5) * 10 * p.p[2][0], 2 * p.p[1][0] - 1,
                          rgb);
                const double mask = graphicSpline(p, 3, opencl ? l : onGrid(l));
                for (int ch = 0; ch < 3; ++ch)
                    out[ch] = c[ch] * (1 - mask) + rgb[ch] * mask;
            } else { // the two sin-city looks
                const double grey = graphicSpline(p, 0, opencl ? l : onGrid(l));
                double a[3], sum = 0;
                // The curve keeps 0 and 1 fixed and darkens what lies between: 0.5 becomes about
                // 0.2.
                for (int ch = 0; ch < 3; ++ch)
                    sum += a[ch] = std::pow(std::log(1 + c[ch]), 3) / std::pow(std::log(2.0), 3);
                // Restores the pixel's channel sum after the darkening; black has no sum to divide
                // by and keeps scale 1.
                const double scale = sum > 0 ? (c[0] + c[1] + c[2]) / sum : 1;
                double mc[3], u[3];
                // The offset gives black a non-zero length, so both colours can be normalised.
                for (int ch = 0; ch < 3; ++ch)
                    mc[ch] = p.p[1][2 + ch] + 0.001, u[ch] = c[ch] + 0.001;
                const double ml = std::hypot(mc[0], mc[1], mc[2]), ul = std::hypot(u[0], u[1], u[2]);
                // Comparing unit vectors measures the colour's direction, so a dark and a bright
                // shade of one colour differ little.
                double d = 0;
                for (int ch = 0; ch < 3; ++ch)
                    d += std::abs(mc[ch] / ml - u[ch] / ul) / 3;
                const bool inverse = name == "MP_calcPixelInvSinCity";
                const double e = 1.2 * d - 0.2;
                // In the inverse look, distances up to 1/6 give full grey; without the guard the
                // power would exceed 1 there.
                const double k = inverse ? (e >= 0 ? std::pow(1 - e, 4) : 1) : std::pow(1 - d, 8);
                for (int ch = 0; ch < 3; ++ch) {
                    const double strong = std::min(1.0, a[ch] * scale);
                    out[ch] = inverse ? grey * k + strong * (1 - k) : strong * k + grey * (1 - k);
                }
            }
            // The three channels share one flag, since the step is decided by the pixel's
            // luminance.
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = (size_t(y) * w + x) * 3 + ch;
                m.img[i] = graphicChannel(out[ch]);
                m.open[i] = open;
            }
        }
    return m;
}

} // namespace effects
