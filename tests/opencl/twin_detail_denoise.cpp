// Twin entries of the small-window detail kernels. DeNoiseAverage, SubDeNoiseAverage and DeNoiseMinMax
// compute other formulas on the device than on the CPU (windows cut instead of repeated at the border,
// other exponents and guards, exact means instead of 16-bit luminance rows), so their OpenCL kernels are
// checked against double-precision models of their own formulas; so is Sharpen, whose device form adds
// 0.001 to every pixel's luminance before dividing by it. SubSharpen and DeNoiseMedian agree in both forms
// and only get parameter sets that make them do visible work.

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

// The samples of rows y - 1 .. y + 1 inside the image, row ky over the columns x - h .. x + h with
// h = halfWidth(ky): cut at the left and right edges, or wrapped around the width in panorama mode.
template <typename H, typename F>
void forEachCutSample(const testimg::Image16& img, const MP_Params& p, int x, int y, H&& halfWidth, F&& f) {
    for (int ky = -1; ky <= 1; ++ky) {
        const int yy = y + ky;
        if (yy < 0 || yy >= img.height)
            continue;
        const int h = halfWidth(ky);
        for (int kx = -h; kx <= h; ++kx) {
            int xx = x + kx;
            if (p.panoramamode)
                xx = (xx % img.width + img.width) % img.width;
            else if (xx < 0 || xx >= img.width)
                continue;
            f(colourAt(img, xx, yy));
        }
    }
}

// Panorama mode in the second set: the kernels that wrap their columns then take the opposite edge.
void setPanorama(int set) { MP_UI_SetPanoramaMode(set); }

// Masking curves that keep some of the effect everywhere, bent differently in the two sets.
void setCurve(MP_Params& p, int row, int set) {
    static const float curves[2][12] = {
        {0.0f, 0.4f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 0.9f, 0.8f, 0.7f, 1.0f, 0.5f},
        {0.0f, 1.0f, 0.3f, 0.6f, 0.5f, 0.85f, 0.7f, 1.0f, 0.9f, 0.6f, 1.0f, 0.3f}};
    for (int i = 0; i < 12; ++i)
        p.p[row][i] = curves[set][i];
}

// ---------------------------------------------------------------------------------------------------------
// DeNoiseAverage: the window cut at the border; lumsum = mean over the samples (the pixel included) of
// |L0 - Li|^(p + 0.001); the plain mean colour; the masking curve; clamped.
// ---------------------------------------------------------------------------------------------------------

void deNoiseAverageParams(MP_Params& p, int set) {
    setPanorama(set);
    p.p[0][0] = set == 0 ? 0.3f : 0.7f;
    setCurve(p, 1, set);
}

void deNoiseAverageReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    const double e = double(p.p[0][0]) + 0.001;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Rgb c0 = colourAt(img, x, y);
            const double lum0 = luminance(p, c0);
            Rgb sum;
            double lumsum = 0.0;
            int n = 0;
            forEachCutSample(
                img, p, x, y, [](int) { return 1; },
                [&](Rgb c) {
                    lumsum += std::pow(std::fabs(lum0 - luminance(p, c)), e);
                    sum = sum + c;
                    ++n;
                });
            lumsum /= n;
            const Rgb mean = sum * (1.0 / n);
            const double m = splineAt(p, lum0);
            writePixel(out, img, x, y, c0 * (1.0 - m) + (c0 * lumsum + mean * (1.0 - lumsum)) * m);
        }
}

// ---------------------------------------------------------------------------------------------------------
// SubDeNoiseAverage: always nine samples clamped into the image (no wrap in panorama mode either).
// ---------------------------------------------------------------------------------------------------------

void subDeNoiseAverageParams(MP_Params& p, int set) {
    setPanorama(set);
    p.p[0][0] = set == 0 ? 0.6f : 0.9f; // intensity
    p.p[1][0] = set == 0 ? 0.4f : 0.8f; // scale
}

void subDeNoiseAverageReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    const double intensity = p.p[0][0];
    const double s = p.p[1][0];
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Rgb c0 = colourAt(img, x, y);
            const double l0 = luminance(p, c0);
            Rgb sum;
            for (int ky = -1; ky <= 1; ++ky)
                for (int kx = -1; kx <= 1; ++kx)
                    sum = sum + colourAt(img, std::clamp(x + kx, 0, img.width - 1),
                                         std::clamp(y + ky, 0, img.height - 1));
            double lum1 = luminance(p, sum) / 9.0;
            lum1 = l0 * (1.0 - s) + lum1 * s;
            const double ls = std::fabs(l0 - lum1 / 9.0) / 9.0;
            const double wa = s * (1.0 - ls) * intensity / 9.0;
            const double wb = ((1.0 - s) * (1.0 - ls) + ls) * intensity + (1.0 - intensity);
            writePixel(out, img, x, y, sum * wa + c0 * wb);
        }
}

// ---------------------------------------------------------------------------------------------------------
// DeNoiseMinMax: rows cut, columns over the footprint half width lx[500 + ky] cut or wrapped; the pixel is
// scaled towards the exact mean luminance of its samples as far as their spread allows.
// ---------------------------------------------------------------------------------------------------------

// Strong settings: the test image's texture spreads the 3 x 3 luminances by about 0.1, which a weak setting
// (up to eleven times the spread) already counts as an edge to be kept.
void deNoiseMinMaxParams(MP_Params& p, int set) {
    setPanorama(set);
    p.p[0][0] = set == 0 ? 0.7f : 0.95f;
    setCurve(p, 1, 1 - set);
}

void deNoiseMinMaxReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    const double t = std::pow(double(p.p[0][0]), 0.25) * 0.99;
    const double t4 = std::pow(t, 4.0);
    const double tq = std::pow(t, 0.25);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Rgb c0 = colourAt(img, x, y);
            const double lum0 = luminance(p, c0);
            double lmin = 1.0, lmax = 0.0, lsum = 0.0;
            int n = 0;
            forEachCutSample(
                img, p, x, y, [&](int ky) { return int(p.lx[500 + ky]); },
                [&](Rgb c) {
                    const double l = luminance(p, c);
                    lmin = std::min(lmin, l);
                    lmax = std::max(lmax, l);
                    lsum += l;
                    ++n;
                });
            Rgb corrected = c0;
            if (lmax - lmin > 0.0) {
                const double q = 1.0 - std::min((lmax - lmin) * (1.0 + (1.0 - t4) * 10.0), 1.0);
                const double ratio = (lsum / n) / (lum0 + 0.001);
                const Rgb f = c0 * (ratio * q) + c0 * (1.0 - q);
                corrected = c0 * (1.0 - tq) + f * tq;
            }
            const double m = splineAt(p, lum0);
            writePixel(out, img, x, y, c0 * (1.0 - m) + corrected * m);
        }
}

// ---------------------------------------------------------------------------------------------------------
// Sharpen: on the device the pixel's luminance is always divided with 0.001 added; the CPU form adds it only
// for a black pixel. Window of rows cut at the top and bottom, columns cut or wrapped.
// ---------------------------------------------------------------------------------------------------------

void sharpenReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    const double t = p.p[0][0];
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Rgb c0 = colourAt(img, x, y);
            const double lum0 = luminance(p, c0);
            double lmin = 1.0, lmax = 0.0;
            forEachCutSample(
                img, p, x, y, [](int) { return 1; },
                [&](Rgb c) {
                    const double l = luminance(p, c);
                    lmin = std::min(lmin, l);
                    lmax = std::max(lmax, l);
                });
            Rgb f = c0;
            if (lmax - lmin > 0.0) {
                const double q = std::min((lmax - lmin) * 20.0, 1.0);
                const double v = (lum0 - lmin * 0.5) / (0.5 + lmax * 0.5 - lmin * 0.5);
                f = c0 * (v / (lum0 + 0.001) * q + (1.0 - q));
                f = f * t + c0 * (1.0 - t);
            }
            const double m = splineAt(p, lum0);
            writePixel(out, img, x, y, c0 * (1.0 - m) + f * m);
        }
}

// ---------------------------------------------------------------------------------------------------------
// Parameter sets of the kernels whose two forms agree
// ---------------------------------------------------------------------------------------------------------

void sharpenParams(MP_Params& p, int set) {
    setPanorama(set);
    p.p[0][0] = set == 0 ? 0.6f : 0.8f; // strength
    setCurve(p, 1, set);
}

// The OpenCL form keeps its columns inside the image in panorama mode, the CPU form wraps them: both sets
// run without panorama mode.
void subSharpenParams(MP_Params& p, int set) {
    MP_UI_SetPanoramaMode(0);
    p.p[0][0] = set == 0 ? 0.5f : 0.85f; // intensity
    p.p[1][0] = set == 0 ? 0.3f : 0.75f; // scale
}

void deNoiseMedianParams(MP_Params& p, int set) {
    setPanorama(set);
    p.p[0][0] = set == 0 ? 0.7f : 1.0f; // strength
    setCurve(p, 1, 1 - set);
}

} // namespace

LUMIVO_TWIN("MP_calcPixelDeNoiseAverage", deNoiseAverageParams, deNoiseAverageReference, 4);
LUMIVO_TWIN("MP_calcPixelSubDeNoiseAverage", subDeNoiseAverageParams, subDeNoiseAverageReference, 4);
LUMIVO_TWIN("MP_calcPixelDeNoiseMinMax", deNoiseMinMaxParams, deNoiseMinMaxReference, 4);
LUMIVO_TWIN("MP_calcPixelSharpen", sharpenParams, sharpenReference, 4);
LUMIVO_TWIN("MP_calcPixelSubSharpen", subSharpenParams, nullptr, 0);
LUMIVO_TWIN("MP_calcPixelDeNoiseMedian", deNoiseMedianParams, nullptr, 0);
