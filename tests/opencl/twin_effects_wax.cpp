// Twin entries of the relief kernels: the OpenCL forms take the sample luminances from the colours in float
// and compute the light response directly, where the CPU launchers read a fixed-point luminance buffer and
// a 16-bit table; on a noisy picture the slopes then differ by design, so each OpenCL kernel is checked
// against a double-precision model of its own formula.

#include "twin_math.h"
#include "twin_reference.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using twin::Rgb;

void reliefParams(MP_Params& p, int set) {
    p.p[0][0] = set == 0 ? 0.06f : 0.14f;
    p.p[1][0] = set == 0 ? 0.6f : 0.2f;
    p.p[2][0] = set == 0 ? 0.8f : 0.3f;
    p.p[2][1] = set == 0 ? 0.3f : 0.9f;
}

void relief(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out, bool foil) {
    const int r =
        std::clamp(int(50.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier), 1, 50);
    const double e = 2.0 * p.p[1][0] + 0.001;
    const double vx = p.p[2][0] - 0.5, vy = p.p[2][1] - 0.5, vz = 0.1;
    auto weight = [&](int j) { return j == 0 ? 0.0 : (j > 0 ? 1.0 : -1.0) * r / (std::abs(j) + 1.0); };
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const Rgb c = twin::colourAt(src, x, y);
            const double l0 = twin::luminance(p, c);
            double gxn = 0, gyn = 0, gxd = 0, gyd = 0;
            for (int ky = std::max(-r, -y); ky <= std::min(r, src.height - 1 - y); ++ky) {
                const int lx = std::min(int(p.lx[500 + ky]), 500);
                const int kx1 = p.panoramamode ? -lx : std::max(-lx, -x);
                const int kx2 = p.panoramamode ? lx : std::min(lx, src.width - 1 - x);
                for (int kx = kx1; kx <= kx2; ++kx) {
                    const int xs = ((x + kx) % src.width + src.width) % src.width;
                    const double d = l0 - twin::luminance(p, twin::colourAt(src, xs, y + ky));
                    gxn += d * weight(kx), gyn += d * weight(ky);
                    gxd += std::abs(weight(kx)), gyd += std::abs(weight(ky));
                }
            }
            const double gx = gxd > 0 ? 10 * gxn / gxd : gxn, gy = gyd > 0 ? 10 * gyn / gyd : gyn;
            const double a = std::abs((gx * vx + gy * vy + vz) / (std::sqrt(gx * gx + gy * gy + 1) *
                                                                  std::sqrt(vx * vx + vy * vy + vz * vz)));
            const double s = std::pow(a, e) * (1 + e / 2);
            twin::writePixel(out, src, x, y,
                             foil ? Rgb{std::max(c.r, s), std::max(c.g, s), std::max(c.b, s)} : c * s);
        }
}

void waxReference(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    relief(src, p, out, false);
}

void foilReference(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    relief(src, p, out, true);
}

} // namespace

LUMIVO_TWIN("MP_calcPixelWaxPaint", reliefParams, waxReference, 4);
LUMIVO_TWIN("MP_calcPixelPlastics", reliefParams, foilReference, 4);
