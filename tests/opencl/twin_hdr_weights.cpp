// Twin entries of the HDR weight kernels and the exposure and preparation passes: parameter sets as the
// merge and the exposure model fill them, and, where the OpenCL kernel computes another formula than the
// CPU launcher, the OpenCL formula in double precision.

#include "twin_reference.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// ------------------------------------------------------------------------------------------------------
// Shared helpers of the weight references
// ------------------------------------------------------------------------------------------------------

struct Pixel {
    double r, g, b;
};

Pixel pixelAt(const testimg::Image16& src, int x, int y) {
    const uint16_t* c = src.px(x, y);
    return {c[0] / 65535.0, c[1] / 65535.0, c[2] / 65535.0};
}

double luminance(const Pixel& c, const MP_Params& p) {
    return c.r * double(p.lumr) + c.g * double(p.lumg) + c.b * double(p.lumb);
}

// Weight coding: 1 for v <= 0 (and NaN), 65535 for v >= 1.
uint16_t codeWeight(double v) {
    if (!(v > 0.0))
        v = 0.0;
    v = std::min(v, 1.0);
    return uint16_t(std::floor(v * 65534.0 + 1.0));
}

double clamp01(double v) { return v > 0.0 ? std::min(v, 1.0) : 0.0; }
double dayNight(double n, double x) { return 1.0 - std::fabs(n - x); }
double exposureWeight(const MP_Params& p) { return std::pow(2.0 * double(p.p[2][0]), 3.0); }
double bilateralPower(const MP_Params& p) { return (1.0 - double(p.p[1][0])) * 1.99 + 0.001; }
double gammaOf(const MP_Params& p) { return double(p.p[5][0]); }

// The window of the neighbourhood kernels: radius from the slider (truncated single-precision product),
// the sampling step from the radius, the radius lowered to a multiple of the step and at least 1.
struct Window {
    int r;
    int step;
};

Window hdrWindow(const MP_Params& p) {
    int r = int(p.p[0][0] * float(MP_MAX_HDR_KERNELSIZE) * p.previewscalingfactor * p.unit_kernel_multiplier);
    r = std::max(r, 0);
    const int divisor = std::max(1, int(p.gpu_loopstep_mulitplier));
    const int step = std::max(1, p.loopstep + r / divisor);
    r -= r % step;
    return {std::max(r, 1), step};
}

// Visits every sample of the clipped footprint around (x, y): fn(kx, ky).
template <typename Fn>
void forEachSample(const testimg::Image16& src, const MP_Params& p, const Window& w, int x, int y, Fn fn) {
    for (int ky = std::max(-w.r, -y); ky <= std::min(w.r, src.height - 1 - y); ky += w.step) {
        const int h = p.lx[500 + ky];
        for (int kx = std::max(-h, -x); kx <= std::min(h, src.width - 1 - x); kx += w.step)
            fn(kx, ky);
    }
}

// A bilateral weight kernel: lum(pixel) gives the luminance of the range weight, measure(centre, sample,
// L0, L1) the per-sample measure, finish(v) the value before the weight coding.
template <typename Lum, typename Measure, typename Finish>
void bilateralReference(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out,
                        double sigmaScale, Lum lum, Measure measure, Finish finish) {
    const Window w = hdrWindow(p);
    const double sigma = sigmaScale / (double(w.r) * double(w.r));
    const double n = p.p[3][0];
    const double weight = exposureWeight(p);
    out.assign(size_t(src.width) * src.height, 0);
    for (int y = 0; y < src.height; ++y) {
        for (int x = 0; x < src.width; ++x) {
            const Pixel c0 = pixelAt(src, x, y);
            const double L0 = lum(c0);
            double S = 0.0, N = 0.0;
            forEachSample(src, p, w, x, y, [&](int kx, int ky) {
                const Pixel c1 = pixelAt(src, x + kx, y + ky);
                const double L1 = lum(c1);
                const double d = std::exp(-double(kx * kx + ky * ky) * sigma) / (std::fabs(L0 - L1) + 0.001);
                S += measure(c0, c1, L0, L1) * d;
                N += d;
            });
            out[size_t(y) * src.width + x] = codeWeight(finish(S * dayNight(n, L0) / N * weight));
        }
    }
}

// A per-pixel weight kernel: weight(pixel) gives v.
template <typename Weight>
void perPixelReference(const testimg::Image16& src, std::vector<uint16_t>& out, Weight weight) {
    out.assign(size_t(src.width) * src.height, 0);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            out[size_t(y) * src.width + x] = codeWeight(weight(pixelAt(src, x, y)));
}

// Entropy term of a luminance; the logarithm's argument is at least 0.001.
double entropy(double L) { return -L * std::log2(0.999 * L + 0.001); }

// Power of a measure that is mathematically non-negative (rounding of a luminance just above 1 must not
// make the base negative).
double powPos(double base, double e) { return std::pow(std::max(base, 0.0), e); }

// ------------------------------------------------------------------------------------------------------
// Weight kernels
// ------------------------------------------------------------------------------------------------------

void refFastHDRentropy(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    const double gamma = gammaOf(p), n = p.p[3][0], weight = exposureWeight(p);
    perPixelReference(src, out, [&](const Pixel& c) {
        const double L = std::pow(luminance(c, p), gamma);
        // the day/night factor is taken at the luminance, not at the measure
        return entropy(L) * dayNight(n, L) * weight;
    });
}

void refFastHDRdistance(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    const double gamma = gammaOf(p), beta = bilateralPower(p), n = p.p[3][0], weight = exposureWeight(p);
    perPixelReference(src, out, [&](const Pixel& c) {
        const double L = std::pow(luminance(c, p), gamma);
        const double mu = powPos(std::log2(2.0 - 2.0 * std::fabs(0.5 - L)), beta);
        return mu * dayNight(n, L) * weight;
    });
}

void refHDRlumentropy(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    const double gamma = gammaOf(p), beta = bilateralPower(p);
    bilateralReference(
        src, p, out, 1.0, [&](const Pixel& c) { return std::pow(luminance(c, p), gamma); },
        [&](const Pixel&, const Pixel&, double L0, double L1) {
            return powPos(entropy(L1) + std::pow(std::fabs(L1 - L0), 0.1), beta);
        },
        [](double v) { return v; });
}

void refHDRlumrgb(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    const double beta = bilateralPower(p);
    bilateralReference(
        src, p, out, 1.0, [&](const Pixel& c) { return luminance(c, p); },
        [&](const Pixel&, const Pixel& c1, double L0, double L1) {
            const double spread = std::fabs(c1.r - L1) + std::fabs(c1.g - L1) + std::fabs(c1.b - L1);
            return std::pow(spread / (L0 + 0.001), beta);
        },
        [](double v) { return v; });
}

void refHDRloglinear(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    const double gamma = gammaOf(p), beta = bilateralPower(p);
    // the log-linear kernel's Gaussian is twice as wide: sigma = 1 / (2 r^2)
    bilateralReference(
        src, p, out, 0.5, [&](const Pixel& c) { return std::pow(luminance(c, p), gamma); },
        [&](const Pixel&, const Pixel&, double L0, double L1) {
            const double t = std::log2(L1 + 0.001) - std::log2(L0 + 0.001);
            return std::pow(t * t, beta);
        },
        [](double v) { return std::pow(clamp01(150.0 * v), 0.25); });
}

void refHDRquadriclinear(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    const double gamma = gammaOf(p), beta = bilateralPower(p);
    bilateralReference(
        src, p, out, 1.0, [&](const Pixel& c) { return std::pow(luminance(c, p), gamma); },
        [&](const Pixel&, const Pixel&, double L0, double L1) {
            return std::pow(std::pow(L0 - L1, 4.0), beta);
        },
        [](double v) { return std::pow(clamp01(150.0 * v), 0.125); });
}

void refHDRsatlig(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    const double beta = bilateralPower(p);
    const auto value = [](const Pixel& c) { return std::max({c.r, c.g, c.b}); };
    const auto saturation = [&](const Pixel& c) {
        const double v = value(c);
        return v > 0.0 ? (v - std::min({c.r, c.g, c.b})) / v : 0.0;
    };
    bilateralReference(
        src, p, out, 1.0, [&](const Pixel& c) { return luminance(c, p); },
        [&](const Pixel& c0, const Pixel& c1, double, double) {
            return std::pow(0.5 * std::fabs(saturation(c1) - saturation(c0)), beta) +
                   std::pow(0.5 * std::fabs(value(c1) - value(c0)), beta);
        },
        [](double v) { return std::sqrt(clamp01(10.0 * v)); });
}

// The record as the merge fills it for one exposure: the five operator sliders ("Radius",
// "Halo-Anpassung", "Nacht-Tag" reach the kernels; "Entrauschung" and "Glättung" stay 0), the
// exposure's global weight and its average luminance a against the master's m.
void hdrParams(MP_Params& params, int set) {
    struct Set {
        float radius, halo, globalWeight, nightDay, average, master;
        int loopstep;
    };
    // set 0: radius 3 with step 1, beta 1.39, W 1.33, gamma 1.23; set 1: radius 7 at loop step 2, lowered
    // to 6 and sampled every 2nd pixel, beta 0.60, W 0.51, gamma 0.68
    static const Set sets[2] = {{0.125f, 0.3f, 0.4f, 0.35f, 0.4f, 0.5f, 1},
                                {0.28f, 0.7f, 0.2f, 0.65f, 0.7f, 0.5f, 2}};
    const Set& s = sets[set];
    params.loopstep = s.loopstep;
    params.p[0][0] = s.radius;
    params.p[1][0] = s.halo;
    params.p[2][0] = 0.75f * s.globalWeight + 0.25f;
    params.p[3][0] = s.nightDay;
    const float a = s.average, m = s.master;
    params.p[5][0] = 0.5f * (m / (0.001f + a) + (1.0f - a + m) * (1.0f - a + m));
}

// ------------------------------------------------------------------------------------------------------
// Preparation passes
// ------------------------------------------------------------------------------------------------------

// Black and white point as the post-processing chain measures them on its buffer.
void bwpointParams(MP_Params& params, int set) {
    params.lummin = set == 0 ? 0.03f : 0.15f;
    params.lummax = set == 0 ? 0.94f : 0.72f;
}

// The OpenCL form: an empty luminance range (lummax <= lummin) writes black, where the CPU launcher only
// subtracts the black point.
void refbwpoint(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    const double lo = p.lummin;
    const double range = double(p.lummax) - lo;
    const double k = range > 0.0 ? 1.0 / range : 0.0;
    out.resize(src.data.size());
    for (size_t i = 0; i < src.data.size(); ++i)
        out[i] = uint16_t(std::floor(clamp01((src.data[i] / 65535.0 - lo) * k) * 65535.0));
}

// A brighter and a darker synthetic exposure. In the darker one a white pixel differs by design: the CPU
// table caps its luminance index at 1, the OpenCL kernel raises lum + 0.001 itself (65535 * 0.001 * 2t
// units, 65 here).
void syntheticExposeParams(MP_Params& params, int set) { params.p[0][0] = set == 0 ? 0.8f : 0.25f; }

// Re-exposing to a higher and to a lower exposure value.
void reExposeParams(MP_Params& params, int set) {
    params.p[0][0] = set == 0 ? 0.5f : 0.6f;
    params.p[1][0] = set == 0 ? 0.7f : 0.35f;
}

// sRGB to XYZ, then XYZ to Adobe RGB (set 0) or ProPhoto RGB (set 1), as the RAW preparation fills them.
void colorSpaceParams(MP_Params& params, int set) {
    static const float toXyz[9] = {0.4124564f, 0.3575761f, 0.1804375f, 0.2126729f, 0.7151522f,
                                   0.0721750f, 0.0193339f, 0.1191920f, 0.9503041f};
    static const float fromXyz[2][9] = {
        {2.0413690f, -0.5649464f, -0.3446944f, -0.9692660f, 1.8760108f, 0.0415560f, 0.0134474f, -0.1183897f,
         1.0154096f},
        {1.3459433f, -0.2556075f, -0.0511118f, -0.5445989f, 1.5081673f, 0.0205351f, 0.0f, 0.0f, 1.2118128f}};
    for (int i = 0; i < 9; ++i) {
        params.p[3][i] = toXyz[i];
        params.p[4][i] = fromXyz[set][i];
    }
}

// Tolerances: the weights go through native_powr / native_log2 / native_exp / native_divide in single
// precision, a few units at most. The luminance entropy kernel is the exception: its measure holds
// |L1 - L0|^0.1, whose slope is unbounded at 0, and a neighbour whose luminance differs from the centre's
// by a few 1e-6 (a few float ulps of the luminance) also gets the largest range weight, so the float
// luminance alone moves such a pixel's weight by several units (6 measured on the twin image).
LUMIVO_TWIN("MP_calcPixelFastHDRentropy", hdrParams, refFastHDRentropy, 4);
LUMIVO_TWIN("MP_calcPixelFastHDRdistance", hdrParams, refFastHDRdistance, 4);
LUMIVO_TWIN("MP_calcPixelHDRlumentropy", hdrParams, refHDRlumentropy, 16);
LUMIVO_TWIN("MP_calcPixelHDRlumrgb", hdrParams, refHDRlumrgb, 4);
LUMIVO_TWIN("MP_calcPixelHDRloglinear", hdrParams, refHDRloglinear, 4);
LUMIVO_TWIN("MP_calcPixelHDRquadriclinear", hdrParams, refHDRquadriclinear, 4);
LUMIVO_TWIN("MP_calcPixelHDRsatlig", hdrParams, refHDRsatlig, 4);
LUMIVO_TWIN("MP_calcPixelHDRaverage", hdrParams, nullptr, 0);
LUMIVO_TWIN("MP_calcPixelFastHDRrgrbgb", hdrParams, nullptr, 0);
LUMIVO_TWIN("MP_calcPixelHDRlinear", hdrParams, nullptr, 0);
LUMIVO_TWIN("MP_calcPixelFastHDRabsdist", hdrParams, nullptr, 0);

LUMIVO_TWIN("MP_calcPixelbwpoint", bwpointParams, refbwpoint, 1);
LUMIVO_TWIN("MP_calcPixelSyntheticExposePicture", syntheticExposeParams, nullptr, 0);
LUMIVO_TWIN("MP_calcPixelReExposePicture", reExposeParams, nullptr, 0);
LUMIVO_TWIN("MP_calcPixelColorSpaceConversion", colorSpaceParams, nullptr, 0);

} // namespace
