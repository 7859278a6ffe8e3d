// Twin entries of the weighted-window and path blurs. The smoothing family and the focus blur weigh their
// samples on the device with exp(-d^2 / r^2) instead of the CPU's table of exp(-d^2 / (2 r^2)) with its
// floor, as does the bloom, and the rotational blur takes sines and cosines directly and keeps only samples
// at non-negative positions, so their OpenCL kernels are checked against double-precision models of their own
// formulas. The directional blurs and the zoom blur compute the same formula in both forms.

#include "twin_math.h"
#include "twin_reference.h"

#include "MP_samplers.h"
#include "MP_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using twin::colourAt;
using twin::luminance;
using twin::Rgb;
using twin::splineAt;
using twin::writePixel;

void setCurve(MP_Params& p, int row, int set) {
    static const float curves[2][12] = {
        {0.0f, 0.4f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 0.9f, 0.8f, 0.7f, 1.0f, 0.5f},
        {0.0f, 1.0f, 0.3f, 0.6f, 0.5f, 0.85f, 0.7f, 1.0f, 0.9f, 0.6f, 1.0f, 0.3f}};
    std::copy(curves[set], curves[set] + 12, p.p[row]);
}

// Radius (first) and step (second) of a window of factor F as the device computes them.
std::pair<int, int> windowOf(const MP_Params& p, float F, bool sparse) {
    int r0 = int(F * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    r0 = std::clamp(r0, 0, 500);
    if (!sparse)
        return {std::max(r0, 1), 1};
    const int s = std::max(1, p.loopstep + r0 / std::max(1, int(p.gpu_loopstep_mulitplier)));
    return {std::max(r0 - r0 % s, 1), s};
}

// The device's window: rows from the first step inside the image, columns over the footprint, cut at
// the sides or (wrap) wrapped around the width.
template <typename F>
void visit(const testimg::Image16& img, const MP_Params& p, int r, int s, bool wrap, int x, int y, F&& f) {
    int y1 = -r;
    while (y + y1 < 0)
        y1 += s;
    for (int ky = y1; ky <= std::min(r, img.height - 1 - y); ky += s) {
        const int lx = std::min(int(p.lx[500 + ky]), 500);
        int kx = -lx, kx2 = lx;
        if (!wrap) {
            while (x + kx < 0)
                kx += s;
            kx2 = std::min(lx, img.width - 1 - x);
        }
        for (; kx <= kx2; kx += s)
            f(kx, ky, colourAt(img, ((x + kx) % img.width + img.width) % img.width, y + ky));
    }
}

Rgb unit(Rgb c) {
    const double l = std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b);
    return c * (1.0 / l);
}

// ---------------------------------------------------------------------------------------------------------
// Smoothing family: 0 variance, 1 image, 2 channel, 3 colour
// ---------------------------------------------------------------------------------------------------------

template <int Kind>
void smoothReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    const auto [r, s] = windowOf(p, Kind == 0 ? 50.0f : 500.0f, Kind != 0);
    const double e = (p.p[1][0] * 0.999 + 0.001) * (Kind == 0 ? 1.0 : 2.0);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Rgb c0 = colourAt(img, x, y);
            const double l0 = luminance(p, c0);
            double W = 0, A = 0;
            Rgb S;
            visit(img, p, r, s, p.panoramamode != 0, x, y, [&](int kx, int ky, Rgb c) {
                const double q = std::fabs(l0 - luminance(p, c));
                const double d = std::exp(-double(kx * kx + ky * ky) / (double(r) * r)) / (q + 0.05);
                W += d;
                A += d * std::pow(q, e);
                S = S + c * d;
            });
            const Rgb avg = S * (1.0 / W);
            const double ls = A / W;
            Rgb o;
            if (Kind == 2) {
                const double k[3] = {p.p[1][0], p.p[2][0], p.p[3][0]};
                o = {c0.r * (1 - k[0]) + avg.r * k[0], c0.g * (1 - k[1]) + avg.g * k[1],
                     c0.b * (1 - k[2]) + avg.b * k[2]};
            } else {
                double v = splineAt(p, l0);
                if (Kind == 3) {
                    const Rgb a = unit(Rgb{p.p[2][2] + 0.001, p.p[2][3] + 0.001, p.p[2][4] + 0.001});
                    const Rgb b = unit(avg + Rgb{0.001, 0.001, 0.001});
                    v = std::pow(1.0 - (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b)) /
                                           3.0,
                                 24.0);
                }
                o = c0 * (1 - v) + (c0 * ls + avg * (1 - ls)) * v;
            }
            writePixel(out, img, x, y, o);
        }
}

void smoothParams(MP_Params& p, int set) {
    MP_UI_SetPanoramaMode(set);
    p.p[0][0] = set == 0 ? 0.012f : 0.02f;
    p.p[1][0] = set == 0 ? 0.4f : 0.8f;
    setCurve(p, 2, set);
}

void varianceParams(MP_Params& p, int set) {
    smoothParams(p, set);
    p.p[0][0] = set == 0 ? 0.12f : 0.2f;
}

void channelParams(MP_Params& p, int set) {
    smoothParams(p, set);
    p.p[1][0] = 0.8f, p.p[2][0] = 0.3f, p.p[3][0] = set == 0 ? 0.6f : 1.0f;
}

void colourParams(MP_Params& p, int set) {
    smoothParams(p, set);
    p.p[2][2] = set == 0 ? 0.6f : 0.39f, p.p[2][3] = 0.5f, p.p[2][4] = set == 0 ? 0.3f : 0.74f;
}

void bloomParams(MP_Params& p, int set) {
    MP_UI_SetPanoramaMode(set);
    p.p[0][0] = set == 0 ? 0.012f : 0.02f;
    p.p[1][0] = set == 0 ? 0.5f : 0.9f;
    p.p[2][0] = set == 0 ? 0.387097f : 0.1f;
    setCurve(p, 3, set);
}

// The bloom weighs by exp(-d^2 / r^2) without the CPU table's floor, which matters beyond the radius where
// the footprint reaches, and takes every sample's luminance in single precision.
void bloomReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    const auto [r, s] = windowOf(p, 500.0f, true);
    float t[3];
    MP_UI_GetRGBFromTemperatur(p.p[2][0] * 15500.0f + 1000.0f, &t[0], &t[1], &t[2]);
    const Rgb tint{t[0], t[1], t[2]};
    const double P = (t[0] + t[1] + t[2]) * 0.33333 + 1.0, st = p.p[1][0] * 0.5;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            double W = 0, sum = 0;
            visit(img, p, r, s, p.panoramamode != 0, x, y, [&](int kx, int ky, Rgb c) {
                const double d = std::exp(-double(kx * kx + ky * ky) / (double(r) * r));
                W += d;
                sum += d * luminance(p, c);
            });
            const Rgb c0 = colourAt(img, x, y);
            const double l0 = luminance(p, c0), lumavg = sum / W, q = std::sqrt(l0);
            auto glow = [&](double c, double tc) {
                const double a = (lumavg * c / (0.001 + l0) * q + (1 - q) * lumavg) * (P - tc);
                return c * (1 - st) + 1.7 * a * a * st;
            };
            const Rgb f{glow(c0.r, tint.r), glow(c0.g, tint.g), glow(c0.b, tint.b)};
            const double v = splineAt(p, l0);
            writePixel(out, img, x, y, c0 * (1 - v) + f * v);
        }
}

// ---------------------------------------------------------------------------------------------------------
// Focus: the window cut at the edges in every mode; weights exp(-d^2 / r^2) / (|dlum| + 0.25)
// ---------------------------------------------------------------------------------------------------------

void focusParams(MP_Params& p, int set) {
    MP_UI_SetPanoramaMode(set);
    p.p[0][0] = set == 0 ? 0.012f : 0.02f;
    p.p[1][0] = set == 0 ? 0.1f : 0.6f;
    p.p[2][0] = 0.3f, p.p[2][1] = 0.6f;
}

void focusReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    const auto [r, s] = windowOf(p, 500.0f, true);
    const double dz = 2.0 - std::pow(1.0 - p.p[1][0], 0.33) * 1.99;
    const double side = std::min(img.width, img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Rgb c0 = colourAt(img, x, y);
            const double l0 = luminance(p, c0);
            double W = 0;
            Rgb S;
            visit(img, p, r, s, false, x, y, [&](int kx, int ky, Rgb c) {
                const double d = std::exp(-double(kx * kx + ky * ky) / (double(r) * r)) /
                                 (std::fabs(l0 - luminance(p, c)) + 0.25);
                W += d;
                S = S + c * d;
            });
            const double dx = (double(x) / img.width - p.p[2][0]) * img.width / side;
            const double dy = (double(y) / img.height - p.p[2][1]) * img.height / side;
            const double a4 = std::pow(dz / std::sqrt(dx * dx + dy * dy + dz * dz), 4.0);
            writePixel(out, img, x, y, c0 * a4 + S * ((1 - a4) / W));
        }
}

// ---------------------------------------------------------------------------------------------------------
// RadialBlur: sample i at the angle theta + i / psf * 0.002 * phi - pi / 2 (the pixel itself where that
// turn is 0), kept where its truncated position is inside the image. The positions are formed in single
// precision as on the device; a sample within rounding of a pixel border may still fall on either side,
// which moves a mean of its samples by one sample's share.
// ---------------------------------------------------------------------------------------------------------

void radialParams(MP_Params& p, int set) {
    p.p[0][0] = 0.5f; // 100 samples
    p.p[1][0] = set == 0 ? 0.2f : 0.9f;
}

void radialReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    const int K = int(p.p[0][0] * 200.0f * p.previewscalingfactor);
    const float phi = ((1.0f - p.p[1][0]) - 0.5f) * 2.0f * 3.1415927f;
    const float hw = float(img.width) * 0.5f, hh = float(img.height) * 0.5f;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const float rx = float(x) - hw, ry = float(y) - hh;
            const float rho = std::sqrt(rx * rx + ry * ry), theta = std::atan2(ry, rx);
            Rgb sum;
            int n = 0;
            for (int i = 0; i < K; ++i) {
                const float turn = float(i) / p.previewscalingfactor * 0.002f * phi;
                int x3 = x, y3 = y; // no turn: the pixel itself
                if (turn != 0.0f) {
                    const float a = theta + turn - 1.5707964f;
                    x3 = int(hw - rho * std::sin(a));
                    y3 = int(rho * std::cos(a) + hh);
                }
                if (x3 >= 0 && x3 < img.width && y3 >= 0 && y3 < img.height) {
                    sum = sum + colourAt(img, x3, y3);
                    ++n;
                }
            }
            writePixel(out, img, x, y, n ? sum * (1.0 / n) : colourAt(img, x, y));
        }
}

// ---------------------------------------------------------------------------------------------------------
// Parameter sets of the kernels whose two forms agree
// ---------------------------------------------------------------------------------------------------------

void dirParams(MP_Params& p, int set) {
    MP_UI_SetPanoramaMode(set);
    p.p[0][0] = set == 0 ? 0.3f : 0.8f;
    p.p[1][0] = 0.25f, p.p[1][1] = 0.3f, p.p[1][2] = set == 0 ? 0.75f : 0.1f, p.p[1][3] = 0.7f;
    setCurve(p, 2, set);
}

void warpParams(MP_Params& p, int set) {
    p.p[0][0] = set == 0 ? 0.05f : 0.2f;
    p.p[1][0] = set == 0 ? 0.3f : 0.9f;
    p.p[2][0] = 0.3f, p.p[2][1] = 0.6f;
    setCurve(p, 3, set);
}

} // namespace

LUMIVO_TWIN("MP_calcPixelDeNoiseVariance", varianceParams, smoothReference<0>, 4);
LUMIVO_TWIN("MP_calcPixelImageSmooth", smoothParams, smoothReference<1>, 4);
LUMIVO_TWIN("MP_calcPixelChannelSmooth", channelParams, smoothReference<2>, 4);
LUMIVO_TWIN("MP_calcPixelColorSmooth", colourParams, smoothReference<3>, 4);
LUMIVO_TWIN("MP_calcPixelSkySmooth", colourParams, smoothReference<3>, 4);
LUMIVO_TWIN("MP_calcPixelFocus", focusParams, focusReference, 4);
LUMIVO_TWIN("MP_calcPixelRadialBlur", radialParams, radialReference, 4);
LUMIVO_TWIN("MP_calcPixelImageBloom", bloomParams, bloomReference, 4);
LUMIVO_TWIN("MP_calcPixelDirBlur", dirParams, nullptr, 0);
LUMIVO_TWIN("MP_calcPixelDirSharpen", dirParams, nullptr, 0);
LUMIVO_TWIN("MP_calcPixelWarp", warpParams, nullptr, 0);
