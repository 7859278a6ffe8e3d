// Twin entry of Oilpaint: its OpenCL kernel counts samples of lower and higher weighted luminance where the
// CPU launcher compares plain channel sums with three times the centre's luminance, and starts its rows at
// the first stepped row inside the image also in panorama mode; so it is checked against a double-precision
// model of its own formula.

#include "twin_math.h"
#include "twin_reference.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using twin::Rgb;

void oilpaintParams(MP_Params& p, int set) { p.p[0][0] = set == 0 ? 0.006f : 0.011f; }

void oilpaintReference(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    const int r0 =
        std::clamp(int(500.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier), 0, 500);
    const int s = std::max(1, p.loopstep + r0 / std::max(1, int(p.gpu_loopstep_mulitplier)));
    const int r = std::max(1, r0 - r0 % s);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const Rgb c0 = twin::colourAt(src, x, y);
            const double l0 = twin::luminance(p, c0);
            double n = 0, darker = 0, brighter = 0;
            Rgb sum;
            int y1 = -r;
            while (y + y1 < 0)
                y1 += s;
            for (int ky = y1; ky <= std::min(r, src.height - 1 - y); ky += s) {
                const int lx = std::min(int(p.lx[500 + ky]), 500);
                int kx1 = -lx, kx2 = lx;
                if (!p.panoramamode) {
                    while (x + kx1 < 0)
                        kx1 += s;
                    kx2 = std::min(lx, src.width - 1 - x);
                }
                for (int kx = kx1; kx <= kx2; kx += s) {
                    const int xs = ((x + kx) % src.width + src.width) % src.width;
                    const Rgb c1 = twin::colourAt(src, xs, y + ky);
                    const double l1 = twin::luminance(p, c1);
                    n += 1, sum = sum + c1;
                    darker += l0 > l1, brighter += l0 < l1;
                }
            }
            Rgb o = c0;
            if (n == 0)
                o = Rgb{};
            else if (darker >= 0.75 * n || brighter >= 0.75 * n)
                o = sum * (1.0 / n);
            twin::writePixel(out, src, x, y, o);
        }
}

} // namespace

LUMIVO_TWIN("MP_calcPixelOilpaint", oilpaintParams, oilpaintReference, 3);
