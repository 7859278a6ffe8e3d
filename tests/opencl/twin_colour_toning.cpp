// Twin entries of the toning kernels whose OpenCL form computes its own formula: "Bleach Bypass" scales the
// colour by the curve before it limits anything, "Farbton hinzumischen" divides by the direction's luminance
// without the guard, "Farbverlauf" lifts its colour by 0.001.

#include "twin_math.h"
#include "twin_reference.h"

#include "MP_samplers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using twin::colourAt;
using twin::luminance;
using twin::Rgb;

// The callback gets the pixel position besides the colour because the tilt formula depends on it;
// the other two models ignore it.
template <typename F>
void eachPixel(const testimg::Image16& img, std::vector<uint16_t>& out, F&& f) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            twin::writePixel(out, img, x, y, f(colourAt(img, x, y), x, y));
}

void bleachBypassReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    const float s = 1.0f + p.p[0][0];
    const double g = 1.0 - p.p[1][0];
    // These are the curve heights at 0.2 and 0.4, mirrored for 0.8 and 0.6. At s = 1 the knots lie
    // on the diagonal; at s = 2 they become 0.04 and 0.16, with 0.84 and 0.96 above, which
    // steepens the middle.
    const float a = std::pow(0.2f, s), q = std::pow(0.4f, s);
    eachPixel(img, out, [&](Rgb c, int, int) {
        double lum0 = luminance(p, c);
        const double l1 = MP_cubicSpline(1, float(lum0), 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, a, q,
                                         1.0f - q, 1.0f - a, 1.0f);
        const double w = twin::splineAt(p, lum0);
        // Replaced only after the curve and the mask have read the real luminance; it just keeps
        // the division below finite.
        if (lum0 <= 0.0)
            lum0 = 0.001;
        const Rgb c1 = c * (l1 / lum0);
        const double l2 = luminance(p, c1);
        const Rgb c2 = c1 * g + Rgb{l2, l2, l2} * (1.0 - g);
        return c * (1.0 - w) + c2 * w;
    });
}

Rgb direction(Rgb v) {
    const double l = std::sqrt(v.r * v.r + v.g * v.g + v.b * v.b);
    // A zero vector has no direction, so it gets the grey diagonal, 1 / sqrt(3) per channel.
    return l > 0.0 ? v * (1.0 / l) : Rgb{0.57735, 0.57735, 0.57735};
}

void colorMixReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    const double S = p.p[0][0];
    const Rgb T{p.p[1][2], p.p[1][3], p.p[1][4]};
    eachPixel(img, out, [&](Rgb c, int, int) {
        const Rgb d1 = direction(c + T);
        const Rgb c1 = d1 * (luminance(p, c) / luminance(p, d1) * S) + c * (1.0 - S);
        const Rgb d2 = direction(c1 + T);
        // The second pass takes hue and brightness from c1 but blends with the original c, so S =
        // 0 returns the pixel unchanged.
        return d2 * (luminance(p, c1) / luminance(p, d2) * S) + c * (1.0 - S);
    });
}

void tiltColorReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    const double s = 2.0 * p.p[0][0], b = p.p[1][0];
    const double x1 = p.p[2][0], y1 = p.p[2][1], dx = p.p[2][2] - x1, dy = p.p[2][3] - y1;
    const Rgb col{p.p[3][2] + 0.001, p.p[3][3] + 0.001, p.p[3][4] + 0.001};
    const double n = dx * dx + dy * dy;
    eachPixel(img, out, [&](Rgb c, int x, int y) {
        const double px = double(x) / img.width, py = double(y) / img.height;
        // Position of the pixel's projection on the endless line through both points. If the
        // points coincide, dx and dy are 0, lambda is 0 and the distance is measured from that
        // point.
        const double lambda = ((px - x1) * dx + (py - y1) * dy) * (n > 0 ? 1.0 / n : 999.99994);
        const double ex = px - (x1 + lambda * dx), ey = py - (y1 + lambda * dy);
        // With p.p[0][0] = 0.5, s is 1 and the tint is full from distance 0.5 on, in fractions of
        // the image size.
        const double F = std::min(1.0, 2.0 * s * std::sqrt(ex * ex + ey * ey));
        const double L = luminance(p, c);
        const Rgb c1 = c * (1.0 - F) + col * (L * F);
        // Ratio that brings back the brightness from before tinting; b sets how much of it is
        // applied.
        const double q = L / (luminance(p, c1) + 0.001);
        return c1 * (q * b) + c1 * (1.0 - b);
    });
}

} // namespace

LUMIVO_TWIN("MP_calcPixelBleachBypass", nullptr, bleachBypassReference, 2);
LUMIVO_TWIN("MP_calcPixelColorMix", nullptr, colorMixReference, 2);
LUMIVO_TWIN("MP_calcPixelTiltColor", nullptr, tiltColorReference, 2);
