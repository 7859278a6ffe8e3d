// Twin entries of the colour balance kernels whose OpenCL form computes its own formula: "Farbbalance" adds
// 0.01 to its base exponents where the CPU adds 0.005, and limits the red exponent at 3.

#include "twin_math.h"
#include "twin_reference.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

void colorBalanceReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    double g[3];
    for (int i = 0; i < 3; ++i)
        g[i] = (1.0 - p.p[i][0]) * 1.99 + 0.01;
    const double e[3] = {std::clamp(g[0] - (std::fabs(1 - g[1]) - std::fabs(1 - g[2])) * 0.5, 0.0, 3.0),
                         std::clamp(g[1] - (std::fabs(1 - g[0]) - std::fabs(1 - g[2])) * 0.5, 0.0, 4.0),
                         std::clamp(g[2] - (std::fabs(1 - g[0]) - std::fabs(1 - g[1])) * 0.5, 0.0, 4.0)};
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const twin::Rgb c = twin::colourAt(img, x, y);
            twin::writePixel(out, img, x, y, {std::pow(c.r, e[0]), std::pow(c.g, e[1]), std::pow(c.b, e[2])});
        }
}

} // namespace

LUMIVO_TWIN("MP_calcPixelColorBalance", nullptr, colorBalanceReference, 2);
