// Twin entries of the neighbourhood colour kernels. Their OpenCL forms weigh the window with
// exp(-(kx² + ky²)/r²) and float luminances where the CPU launchers use exp(-(kx² + ky²)/(2r²)) (or a flat
// window) and 16-bit luminances and tables, so each OpenCL kernel is checked against a double-precision
// model of its own formula.

#include "twin_math.h"
#include "twin_reference.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using twin::colourAt;
using twin::luminance;
using twin::Rgb;

// Reach r and step s of the sampling grid, in pixels. Both stay at least 1, since r squared
// divides the Gaussian exponent and s advances the sampling loops.
struct Window {
    int r = 1, s = 1;
};

// The step grows with the radius, and the radius is then cut to a multiple of it so that the rows
// from -r to r pass through 0. With r0 = 10, loopstep 1 and a multiplier of 4, s = 1 + 10 / 4 = 3
// and r = 9. When r0 is smaller than s, r falls back to 1 and the grid can miss the centre row.
Window localWindow(const MP_Params& p) {
    const int r0 =
        std::clamp(int(500.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier), 0, 500);
    Window w;
    w.s = std::max(1, p.loopstep + r0 / std::max(1, int(p.gpu_loopstep_mulitplier)));
    w.r = std::max(1, r0 - r0 % w.s);
    return w;
}

// Rows from the first grid row inside the image, columns over the footprint clipped at the sides or wrapped.
template <typename F>
void forEachSample(const testimg::Image16& img, const MP_Params& p, Window win, int x, int y, F&& f) {
    // Whole steps are added instead of clamping to the border, so the rows keep their phase: for y
    // = 2, r = 9 and s = 3 the start moves from -9 to 0.
    int y1 = -win.r;
    while (y + y1 < 0)
        y1 += win.s;
    for (int ky = y1; ky <= std::min(win.r, img.height - 1 - y); ky += win.s) {
        // The table is centred on index 500. The radius limit of 500 keeps ky + 500 within 0 to
        // 1000.
        const int lx = std::min(int(p.lx[500 + ky]), 500);
        int kx1 = -lx, kx2 = lx;
        if (!p.panoramamode) {
            while (x + kx1 < 0)
                kx1 += win.s;
            kx2 = std::min(lx, img.width - 1 - x);
        }
        // The second modulo handles a negative remainder: x = 2, kx = -5 and width 37 give -3,
        // then column 34. Rows are not wrapped, even in panorama mode.
        for (int kx = kx1; kx <= kx2; kx += win.s)
            f(kx, ky, colourAt(img, ((x + kx) % img.width + img.width) % img.width, y + ky));
    }
}

double sgn(double v) { return double((v > 0) - (v < 0)); }
double powAbs(double d) { return std::pow(std::fabs(d), 1 + 4 * std::fabs(d)); }

// Effect selects the formula at compile time; window, weights and final spline blend are shared by
// the four kernels.
template <int Effect>
void localReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    const Window win = localWindow(p);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Rgb c = colourAt(img, x, y);
            const double l0 = luminance(p, c);
            double W = 0, Sl = 0;
            Rgb Sc;
            forEachSample(img, p, win, x, y, [&](int kx, int ky, Rgb c1) {
                const double l1 = luminance(p, c1);
                // Local Contrast's surround leaves out what lies across an edge
                const double edge = Effect == 0 ? std::exp(-(l0 - l1) * (l0 - l1) / (0.3 * 0.3)) : 1.0;
                // Samples of similar luminance dominate: an equal one is divided by 0.01, one that
                // differs by 0.09 by 0.1, a tenth of the weight.
                const double w = std::exp(-double(kx * kx + ky * ky) / (win.r * win.r)) /
                                 (std::fabs(l0 - l1) + 0.01) * edge;
                W += w;
                Sl += w * l1;
                Sc = Sc + c1 * w;
            });
            // A coarse grid can yield no sample at all, for instance r = 1 and s = 3 on row 0. The
            // pixel's own values then stand in for the means, so the differences below become
            // zero.
            const double m = W > 0 ? Sl / W : l0;
            const double a[3] = {W > 0 ? Sc.r / W : c.r, W > 0 ? Sc.g / W : c.g, W > 0 ? Sc.b / W : c.b};
            const double cc[3] = {c.r, c.g, c.b};
            double e[3];
            for (int i = 0; i < 3; ++i) {
                if (Effect == 0) {
                    const double S = (p.p[1][0] - 0.25) * 5, d = l0 - m;
                    // A strength setting of 0.25 gives S = 0; below it S turns negative and
                    // contrast is reduced. The 0.001 avoids dividing by zero on black.
                    e[i] = cc[i] * (l0 + sgn(d) * S * powAbs(d)) / (l0 + 0.001);
                } else if (Effect == 1) {
                    // The absolute difference moves both sides of an edge the same way, brighter
                    // above a setting of 0.5 and darker below.
                    e[i] = cc[i] + 20 * (p.p[1][0] - 0.5) * 3 * std::fabs(l0 - m) * cc[i] * cc[i];
                } else if (Effect == 2) {
                    const double S = (p.p[1][0] - 0.25) * 8, k = S / 7, d = cc[i] - a[i];
                    // Works per channel against that channel's mean, and k also shifts the base
                    // from the pixel's luminance towards this mean.
                    e[i] = cc[i] * (l0 * (1 - k) + k * a[i] + sgn(d) * S * powAbs(d)) / (l0 + 0.001);
                } else {
                    const double S = p.p[1][0], d = a[i] - cc[i];
                    // Pushes the channel away from its mean: c = 0.5, mean 0.3 and S = 0.7 give
                    // about 0.75.
                    e[i] = S * (cc[i] - sgn(d) * std::pow(std::fabs(d), 1 - S / 2)) + (1 - S) * cc[i];
                }
                e[i] = std::clamp(e[i], 0.0, 1.0);
            }
            // The spline value at the pixel's luminance is the share of the effect; 0 keeps the
            // source colour.
            const double q = twin::splineAt(p, l0);
            twin::writePixel(out, img, x, y,
                             {c.r * (1 - q) + e[0] * q, c.g * (1 - q) + e[1] * q, c.b * (1 - q) + e[2] * q});
        }
}

void localWhitebalanceReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    const Window win = localWindow(p);
    const double S = p.p[1][0] * 0.45;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Rgb c = colourAt(img, x, y);
            const double l0 = luminance(p, c);
            double W = 0;
            Rgb Sc;
            forEachSample(img, p, win, x, y, [&](int kx, int ky, Rgb c1) {
                const double w = std::exp(-double(kx * kx + ky * ky) / (win.r * win.r)) /
                                 (std::fabs(l0 - luminance(p, c1)) + 0.005);
                W += w;
                Sc = Sc + c1 * w;
            });
            if (!(W > 0)) {
                twin::writePixel(out, img, x, y, c);
                continue;
            }
            // Squared means divided by the largest give the local cast. Means of 0.8, 0.4, 0.4
            // become 1, 0.25, 0.25, so k is about 0.5, 1.25, 1.25: the dominant channel is lowered
            // and the others raised. An all-black window leaves each k at 1.
            double A[3] = {std::pow(Sc.r / W, 2.0), std::pow(Sc.g / W, 2.0), std::pow(Sc.b / W, 2.0)};
            const double M = std::max({A[0], A[1], A[2]});
            for (double& v : A)
                v = M > 0 ? v / M : v;
            const double mean = (A[0] + A[1] + A[2]) * 0.333;
            const double k[3] = {1 + mean - A[0], 1 + mean - A[1], 1 + mean - A[2]};
            twin::writePixel(out, img, x, y,
                             {c.r * (1 - S) + c.r * k[0] * k[0] * S, c.g * (1 - S) + c.g * k[1] * k[1] * S,
                              c.b * (1 - S) + c.b * k[2] * k[2] * S});
        }
}

void chromaticAberrationReference(const testimg::Image16& img, const MP_Params& p,
                                  std::vector<uint16_t>& out) {
    Window win;
    // The step keeps its default of 1, so the window is sampled densely, unlike the grids from
    // localWindow.
    win.r = std::clamp(int(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier), 1, 500);
    const double P = p.p[1][0] * 20.0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Rgb c = colourAt(img, x, y);
            const double l0 = luminance(p, c);
            double W = 0, D = 0;
            forEachSample(img, p, win, x, y, [&](int kx, int ky, Rgb c1) {
                const double w = std::exp(-double(kx * kx + ky * ky) / (win.r * win.r)) /
                                 (std::fabs(l0 - luminance(p, c1)) + 0.05);
                W += w;
                D += w * (std::fabs(c.r - c1.r) + std::fabs(c.g - c1.g) + std::fabs(c.b - c1.b)) * 0.3333;
            });
            // Mean colour differences up to 0.02 change nothing. With P = 16, full replacement by
            // the pixel's grey is reached at 0.0825.
            const double t = std::clamp((D / W - 0.02) * P, 0.0, 1.0);
            twin::writePixel(out, img, x, y, c * (1 - t) + Rgb{l0, l0, l0} * t);
        }
}

// Small radii keep the windows inside the twin images; the strengths stay away from their neutral values.
void localParams(MP_Params& p, int set) {
    twin::genericParams("MP_calcPixelLocalContrast", p, set);
    p.p[0][0] = set == 0 ? 0.02f : 0.035f;
    // The two sets lie on opposite sides of the neutral 0.25 and 0.5, so strengthening and
    // weakening are both exercised.
    p.p[1][0] = set == 0 ? 0.7f : 0.1f;
}
void chromaticParams(MP_Params& p, int set) {
    twin::genericParams("MP_calcPixelChromaticAberration", p, set);
    p.p[0][0] = set == 0 ? 0.2f : 0.3f;
    p.p[1][0] = set == 0 ? 0.8f : 0.4f;
}

} // namespace

// The template argument must match the kernel's branch in localReference. CpuAndOpenCLAgree uses
// the reference and its tolerance when the kernel's listed twinTolerance is negative.
LUMIVO_TWIN("MP_calcPixelLocalContrast", localParams, localReference<0>, 4);
LUMIVO_TWIN("MP_calcPixelLocalContour", localParams, localReference<1>, 4);
LUMIVO_TWIN("MP_calcPixelColorContrast", localParams, localReference<2>, 4);
LUMIVO_TWIN("MP_calcPixelVeilingGlare", localParams, localReference<3>, 4);
LUMIVO_TWIN("MP_calcPixelLocalWhitebalance", localParams, localWhitebalanceReference, 4);
LUMIVO_TWIN("MP_calcPixelChromaticAberration", chromaticParams, chromaticAberrationReference, 4);
