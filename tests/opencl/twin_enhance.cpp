// Twin entries of the edge enhancers. Their OpenCL kernels weigh the window with the Gaussian
// exp(-(kx² + ky²)/r²) and compute every luminance, root and power directly, where the CPU launchers use
// exp(-(kx² + ky²)/(2r²)) (or a flat window) and 16-bit tables; so each OpenCL kernel is checked against
// a double-precision model of its own formula.

#include "twin_math.h"
#include "twin_reference.h"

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

double length(Rgb c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b); }

// Unit vector of a colour; black has no direction.
Rgb direction(Rgb c) {
    const double l = length(c);
    return l > 0.0 ? c * (1.0 / l) : Rgb{};
}

double signOf(double v) { return double((v > 0.0) - (v < 0.0)); }

// Radius r and sampling step s of the window: r0 = trunc(500 × radius slider × preview scale × quality) in
// single precision, s = loop step + r0 / trunc(GPU multiplier), r = r0 lowered to a multiple of s, ≥ 1.
struct Window {
    int r = 1;
    int s = 1;
};

Window enhanceWindow(const MP_Params& p) {
    const float product = 500.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier;
    const int r0 = std::clamp(int(product), 0, 500);
    const int divisor = std::max(1, int(p.gpu_loopstep_mulitplier));
    Window w;
    w.s = std::max(1, p.loopstep + r0 / divisor);
    w.r = std::max(1, r0 - r0 % w.s);
    return w;
}

// Visits the window of pixel (x, y): rows -r, -r + s, .. from the first inside the image up to
// min(r, height - 1 - y); columns of row ky over the footprint ±lx[500 + ky] in steps of s, cut at the image
// or, in panorama mode, wrapped around the width. f(kx, ky, colour of the sample).
template <typename F>
void forEachSample(const testimg::Image16& img, const MP_Params& p, const Window& win, int x, int y, F&& f) {
    int y1 = -win.r;
    while (y + y1 < 0)
        y1 += win.s;
    const int y2 = std::min(win.r, img.height - 1 - y);
    for (int ky = y1; ky <= y2; ky += win.s) {
        const int lx = std::min(int(p.lx[500 + ky]), 500);
        int kx1 = -lx;
        int kx2 = lx;
        if (!p.panoramamode) {
            while (x + kx1 < 0)
                kx1 += win.s;
            kx2 = std::min(lx, img.width - 1 - x);
        }
        for (int kx = kx1; kx <= kx2; kx += win.s) {
            const int xx = ((x + kx) % img.width + img.width) % img.width;
            f(kx, ky, colourAt(img, xx, y + ky));
        }
    }
}

double spatialWeight(int kx, int ky, const Window& win) {
    return std::exp(-double(kx * kx + ky * ky) / double(win.r * win.r));
}

// ---------------------------------------------------------------------------------------------------------
// Kantenverstärker
// ---------------------------------------------------------------------------------------------------------

// A bent "Maskierung" curve: the effect is strongest in the mid tones and never switched off.
void enhanceParams(MP_Params& p, int set) {
    static const float curves[2][12] = {
        {0.0f, 0.2f, 0.2f, 0.5f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.6f},
        {0.0f, 0.7f, 0.25f, 0.9f, 0.5f, 0.6f, 0.7f, 0.35f, 0.85f, 0.5f, 1.0f, 0.9f}};
    MP_UI_SetPanoramaMode(set);
    p.p[0][0] = set == 0 ? 0.024f : 0.061f; // radius 6, step 1 / radius 14, step 2 (footprint 15)
    p.p[1][0] = set == 0 ? 0.6f : 0.85f;    // detail
    p.p[2][0] = set == 0 ? 0.3f : 0.7f;     // microdetail
    for (int i = 0; i < 12; ++i)
        p.p[3][i] = curves[set][i];
}

void enhanceReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    const Window win = enhanceWindow(p);
    const double detail = p.p[1][0];
    const double micro = p.p[2][0];
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Rgb c0 = colourAt(img, x, y);
            const double lum0 = luminance(p, c0);
            double sumW = 0.0, sumU = 0.0;
            forEachSample(img, p, win, x, y, [&](int kx, int ky, Rgb c1) {
                const double v = lum0 - luminance(p, c1);
                const double d = spatialWeight(kx, ky, win) / (std::fabs(v) + 0.001);
                sumW += d;
                sumU += d * signOf(v) * std::sqrt(std::fabs(v));
            });
            // a window without samples (a one-pixel column stepped past) has no detail
            const double lumdet = sumW > 0.0 ? sumU / sumW : 0.0;
            const Rgb c1 = c0 + direction(c0) * (5.0 * lumdet);
            const Rgb c2 = c0 * (1.0 + 1.3 * lumdet);
            const Rgb cn = c1 * micro + c2 * (1.0 - micro);
            const Rgb enhanced = c0 * (1.0 - detail) + cn * detail;
            const double v = splineAt(p, lum0);
            writePixel(out, img, x, y, c0 * (1.0 - v) + enhanced * v);
        }
}

// ---------------------------------------------------------------------------------------------------------
// Farbton Kantenverstärker
// ---------------------------------------------------------------------------------------------------------

// Hues near the image's mean colours, so that the hue weight spans 0..1 over the test image.
void colorEnhanceParams(MP_Params& p, int set) {
    MP_UI_SetPanoramaMode(set);
    p.p[0][0] = set == 0 ? 0.024f : 0.061f;
    p.p[1][0] = set == 0 ? 0.5f : 0.8f; // exponent 0.75 / 0.6
    p.p[2][0] = set == 0 ? 0.4f : 0.8f; // microdetail
    p.p[3][2] = set == 0 ? 0.45f : 0.1f;
    p.p[3][3] = set == 0 ? 0.5f : 0.5f;
    p.p[3][4] = set == 0 ? 0.55f : 0.5f;
}

void colorEnhanceReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    const Window win = enhanceWindow(p);
    const double e = 1.0 - 0.5 * double(p.p[1][0]);
    const double micro = p.p[2][0];
    const Rgb b1 = direction(Rgb{p.p[3][2] + 0.001, p.p[3][3] + 0.001, p.p[3][4] + 0.001});
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Rgb c0 = colourAt(img, x, y);
            const double lum0 = luminance(p, c0);
            double sumW = 0.0, sumU = 0.0;
            Rgb mean;
            forEachSample(img, p, win, x, y, [&](int kx, int ky, Rgb c1) {
                const double v = lum0 - luminance(p, c1);
                const double q = std::fabs(v);
                const double d = spatialWeight(kx, ky, win) / (q + 0.001);
                sumW += d;
                sumU += d * signOf(v) * std::pow(q, e);
                mean = mean + c1 * d;
            });
            double lumsum = 0.0;
            if (sumW > 0.0) {
                lumsum = sumU / sumW;
                mean = mean * (1.0 / sumW);
            }
            const Rgb c1 = c0 + direction(c0) * (5.0 * lumsum);
            const Rgb c2 = c0 * (1.0 + lumsum);
            const Rgb enhanced = c1 * micro + c2 * (1.0 - micro);
            const Rgb b2 = direction(mean + Rgb{0.001, 0.001, 0.001});
            const double dist =
                (std::fabs(b1.r - b2.r) + std::fabs(b1.g - b2.g) + std::fabs(b1.b - b2.b)) / 3.0;
            const double v = std::pow(1.0 - dist, 24.0);
            writePixel(out, img, x, y, c0 * (1.0 - v) + enhanced * v);
        }
}

// ---------------------------------------------------------------------------------------------------------
// künstlerischer Kantenverstärker
// ---------------------------------------------------------------------------------------------------------

void artworkEnhanceParams(MP_Params& p, int set) {
    MP_UI_SetPanoramaMode(set);
    p.p[0][0] = set == 0 ? 0.024f : 0.061f;
    p.p[1][0] = set == 0 ? 0.4f : 0.6f; // exponent 0.302 / 0.202
}

void artworkEnhanceReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    const Window win = enhanceWindow(p);
    const double e = 0.5 - 0.5 * double(p.p[1][0]) + 0.001;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Rgb c0 = colourAt(img, x, y);
            const double lum0 = luminance(p, c0);
            double sumW = 0.0, sumL = 0.0;
            forEachSample(img, p, win, x, y, [&](int kx, int ky, Rgb c1) {
                const double lum1 = luminance(p, c1);
                const double d = spatialWeight(kx, ky, win) / (std::fabs(lum0 - lum1) + 0.001);
                sumW += d;
                sumL += d * lum1;
            });
            const double lumavg = sumW > 0.0 ? sumL / sumW : lum0;
            sumW = 0.0;
            double sumU = 0.0;
            forEachSample(img, p, win, x, y, [&](int kx, int ky, Rgb c1) {
                const double v = lumavg - luminance(p, c1);
                const double d = spatialWeight(kx, ky, win) / (std::fabs(v) + 0.001);
                sumW += d;
                sumU += signOf(v) * std::pow(std::fabs(v), e + 0.001) * d;
            });
            const double lumsum = sumW > 0.0 ? sumU / sumW : 0.0;
            writePixel(out, img, x, y, c0 * (1.0 + lumsum));
        }
}

} // namespace

LUMIVO_TWIN("MP_calcPixelEnhance", enhanceParams, enhanceReference, 4);
LUMIVO_TWIN("MP_calcPixelColorEnhance", colorEnhanceParams, colorEnhanceReference, 4);
// |v|^0.2 is steep near 0: where the weighted mean luminance falls within a few millionths of a
// neighbour's, the single-precision rounding of that neighbour's luminance (some 1e-7) changes its term by
// a few per cent, and its range weight (up to 1000) carries that into the result: up to 8 units measured.
LUMIVO_TWIN("MP_calcPixelArtworkEnhance", artworkEnhanceParams, artworkEnhanceReference, 16);
