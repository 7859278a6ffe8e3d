// Twin entries of the drawing styles: the OpenCL forms compare float luminances and raise the differences
// to their power directly, where the CPU launchers read a fixed-point luminance and 16-bit tables; the
// comic's posterisation and outline then fall differently on a noisy picture by design, so each OpenCL
// kernel is checked against a double-precision model of its own formula.

#include "twin_math.h"
#include "twin_reference.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using twin::Rgb;

// Recomputes the comic and pencil styles in double precision, pixel by pixel, for comparison with
// the OpenCL kernels. For each kernel, a parameter function fills one of two slider sets and a
// reference function turns the source picture into the expected output. Both references average a
// small power of the luminance differences over a footprint around the pixel and derive the drawn
// lines from that mean.
void comicParams(MP_Params& p, int set) {
    p.p[0][0] = set == 0 ? 0.1f : 0.06f;
    p.p[1][0] = set == 0 ? 0.7f : 0.2f;
    p.p[2][0] = set == 0 ? 0.8f : 0.3f;
    p.p[3][0] = set == 0 ? 0.6f : 0.9f;
    p.p[4][2] = 0.9f, p.p[4][3] = set == 0 ? 0.1f : 0.6f, p.p[4][4] = 0.3f;
}

// The radius of this style has no slider, so the two sets change the preview scale to get two
// window sizes.
void pencilParams(MP_Params& p, int set) {
    p.p[0][0] = set == 0 ? 0.3f : 0.9f;
    p.p[1][0] = set == 0 ? 0.8f : 0.1f;
    p.previewscalingfactor = set == 0 ? 0.2f : 0.12f;
    const float knots[12] = {0.0f, 0.2f, 0.2f, 0.7f, 0.4f, 0.9f, 0.6f, 0.6f, 0.8f, 0.45f, 1.0f, 0.3f};
    std::copy(knots, knots + 12, p.p[2]);
}

// Wraps a column around the width in panorama mode, also for negative x: -3 at width 10 gives 7.
// Otherwise x passes through unchanged, so the caller must have clipped it already.
int columnOf(const MP_Params& p, int x, int w) { return p.panoramamode ? ((x % w) + w) % w : x; }

void comicReference(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    const int r =
        std::clamp(int(50.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier), 1, 500);
    const double power = 1.0 - (0.08 * p.p[1][0] + 0.82) + 0.001;
    const double strength = 1.0 + 2.0 * p.p[2][0];
    // The added 0.005 keeps the step above zero even with the slider at 1, since it is a divisor
    // in fmod below; set 0 gives 0.1238.
    const double steps = (0.3 - 0.3 * p.p[3][0]) * 0.99 + 0.005;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const double l0 = twin::luminance(p, twin::colourAt(src, x, y));
            double n = 0, e = 0;
            Rgb sum;
            // Steps of 2 count from the clipped start, so near the top border the sampled rows can
            // change parity, and the centre pixel is not necessarily sampled.
            for (int ky = std::max(-r, -y); ky <= std::min(r, src.height - 1 - y); ky += 2) {
                const int lx = std::min(int(p.lx[500 + ky]), 500);
                const int kx1 = p.panoramamode ? -lx : std::max(-lx, -x);
                const int kx2 = p.panoramamode ? lx : std::min(lx, src.width - 1 - x);
                for (int kx = kx1; kx <= kx2; kx += 2) {
                    const Rgb c1 = twin::colourAt(src, columnOf(p, x + kx, src.width), y + ky);
                    n += 1;
                    e += std::pow(std::abs(l0 - twin::luminance(p, c1)), power);
                    sum = sum + c1;
                }
            }
            // Maps a mean of 0.5 to 0 and 1 to 1; a calmer neighbourhood goes negative and gets no
            // outline.
            const double edge = (e / n - 0.5) * 2;
            Rgb m = sum * (1 / n);
            // Folds the boosted luminance into a triangle wave: 0.5 at strength 2.6 gives 1.3,
            // which becomes 0.7.
            double t = std::fmod(l0 * strength, 2.0);
            if (t > 1)
                t = 2 - t;
            if (t > 0 && l0 > 0) {
                const double len = std::sqrt(m.r * m.r + m.g * m.g + m.b * m.b);
                // A black mean has no hue, so it becomes grey; this also avoids dividing by zero
                // when the largest channel is scaled to t.
                m = len > 0 ? m * (1 / len) : Rgb{0.57735, 0.57735, 0.57735};
                m = m * (t / std::max({m.r, m.g, m.b}));
            }
            // The sign test keeps the fourth root off negative values. An edge of 0.0625 gives o =
            // 0.25, so the outline colour takes 0.75.
            const double o = edge < 0 ? 1.0 : std::pow(1 - std::pow(edge, 0.25), 2),
                         pl = edge < 0 ? 0.0 : 1 - o;
            const double l = l0 > 0 ? l0 : 0.001;
            // Rounds the luminance down to a whole step, as a ratio: 0.5 with step 0.1238 gives
            // about 0.99. Anything below one step turns black.
            const double q = (l - std::fmod(l, steps)) / l;
            auto channel = [&](double v, double outline) {
                return (std::log2(1 + v) * o + outline * pl) * q;
            };
            twin::writePixel(out, src, x, y,
                             {channel(m.r, p.p[4][2]), channel(m.g, p.p[4][3]), channel(m.b, p.p[4][4])});
        }
}

void pencilReference(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    const int r = std::clamp(int(0.5f * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier), 2, 500);
    const double power = 1.0 - (0.16 * p.p[0][0] + 0.74) + 0.001;
    const double hardness = (1.0 - p.p[1][0]) * 0.5 + 0.4;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const Rgb c = twin::colourAt(src, x, y);
            const double l0 = twin::luminance(p, c);
            double n = 0, sum = 0;
            for (int ky = std::max(-r, -y); ky <= std::min(r, src.height - 1 - y); ++ky) {
                const int lx = std::min(int(p.lx[500 + ky]), 500);
                const int kx1 = p.panoramamode ? -lx : std::max(-lx, -x);
                const int kx2 = p.panoramamode ? lx : std::min(lx, src.width - 1 - x);
                for (int kx = kx1; kx <= kx2; ++kx, n += 1)
                    sum += std::pow(
                        std::abs(l0 - twin::luminance(
                                          p, twin::colourAt(src, columnOf(p, x + kx, src.width), y + ky))),
                        power);
            }
            // Means up to 0.4 leave the paper white, cut to 0 before the fractional power; 0.7
            // gives 0.5, and hardness 0.5 raises that to about 0.71.
            double lumsum = (sum / n - 0.4) / 0.6;
            lumsum = lumsum < 0 ? 0.0 : std::pow(lumsum, hardness);
            const double f = twin::splineAt(p, l0);
            // The curve value f blends from the source colour at 0 to the grey pencil drawing at
            // 1.
            twin::writePixel(out, src, x, y, c * (1 - f) + Rgb{1, 1, 1} * ((1 - lumsum) * f));
        }
}

} // namespace

LUMIVO_TWIN("MP_calcPixelComicPaint", comicParams, comicReference, 4);
LUMIVO_TWIN("MP_calcPixelPencilPaint", pencilParams, pencilReference, 4);
