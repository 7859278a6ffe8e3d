// Twin entries of the non-local-means kernels. The noise reducers compute the same filter in both forms
// (up to the CPU form's quantised distances and masking index); the sharpeners use other strength factors
// on the device (0.2 for both) and push the pixel by 2u - e, so they are checked against a double-precision
// model of the device formula. The device's luminance kernels drop the tips of the K = 3 patch.

#include "twin_math.h"
#include "twin_reference.h"

#include "MP_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using twin::colourAt;
using twin::luminance;
using twin::Rgb;
using twin::splineAt;
using twin::writePixel;

void setCurve(MP_Params& p, int set) {
    static const float curves[2][12] = {
        {0.0f, 0.4f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 0.9f, 0.8f, 0.7f, 1.0f, 0.5f},
        {0.0f, 1.0f, 0.3f, 0.6f, 0.5f, 0.85f, 0.7f, 1.0f, 0.9f, 0.6f, 1.0f, 0.3f}};
    std::copy(curves[set], curves[set] + 12, p.p[2]);
}

// Quality 2 (K = 2, L = 3) and 6 (K = 3, L = 7); strengths that make the weights matter on the texture.
void nlmParams(MP_Params& p, int set) {
    p.p[0][0] = set == 0 ? 0.6f : 0.9f;
    p.p[1][0] = set == 0 ? 0.223f : 0.7f;
    setCurve(p, set);
}

template <bool Lum>
void sharpenReference(const testimg::Image16& img, const MP_Params& p, std::vector<uint16_t>& out) {
    const int q = std::clamp(int(p.p[1][0] * 9.0f + 0.1f), 0, 9);
    const int K = q < 2 ? 1 : (q < 5 ? 2 : 3), L = q + 1;
    const double s = p.p[0][0];
    const double h = 0.000001 + 0.2 * s * s * (1.0 - std::sqrt(1.0 - p.previewscalingfactor));
    const int W = img.width, H = img.height;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int kx0 = std::max(-K, -x), kx1 = std::min(K, W - 1 - x);
            const int ky0 = std::max(-K, -y), ky1 = std::min(K, H - 1 - y);
            Rgb sum, weight;
            for (int dy = std::max(0, y - L + ky0) - (y + ky0);
                 dy <= std::min(H - 1, y + L + ky1) - (y + ky1); ++dy) {
                const int hw = L - std::abs(dy);
                for (int dx = std::max(0, x - hw + kx0) - (x + kx0);
                     dx <= std::min(W - 1, x + hw + kx1) - (x + kx1); ++dx) {
                    Rgb patch;
                    double psum = 0;
                    for (int j = ky0; j <= ky1; ++j)
                        for (int i = std::max(kx0, -(K - std::abs(j))); i <= std::min(kx1, K - std::abs(j));
                             ++i) {
                            if (Lum && K == 3 && (std::abs(i) > 2 || std::abs(j) > 2))
                                continue;
                            const double d = std::exp(-double(i * i + j * j));
                            const Rgb a = colourAt(img, x + dx + i, y + dy + j),
                                      b = colourAt(img, x + i, y + j);
                            const Rgb diff{a.r - b.r, a.g - b.g, a.b - b.b};
                            if (Lum) {
                                const double l = luminance(p, diff);
                                patch = patch + Rgb{l * l, l * l, l * l} * d;
                            } else {
                                patch = patch + Rgb{diff.r * diff.r, diff.g * diff.g, diff.b * diff.b} * d;
                            }
                            psum += d;
                        }
                    const Rgb vv = patch * (1.0 / psum);
                    const Rgb vd{std::exp(-vv.r * vv.r / (h * h)), std::exp(-vv.g * vv.g / (h * h)),
                                 std::exp(-vv.b * vv.b / (h * h))};
                    const Rgb c = colourAt(img, x + dx, y + dy);
                    sum = sum + Rgb{vd.r * c.r, vd.g * c.g, vd.b * c.b};
                    weight = weight + vd;
                }
            }
            const Rgb u = colourAt(img, x, y);
            const Rgb e{sum.r / weight.r, sum.g / weight.g, sum.b / weight.b};
            const Rgb f{2 * u.r - e.r, 2 * u.g - e.g, 2 * u.b - e.b};
            const double v = splineAt(p, luminance(p, u));
            writePixel(out, img, x, y, u * (1 - v) + f * v);
        }
}

} // namespace

LUMIVO_TWIN("MP_calcPixelDeNoiseHD", nlmParams, nullptr, 0);
LUMIVO_TWIN("MP_calcPixelDeNoiseLumHD", nlmParams, nullptr, 0);
LUMIVO_TWIN("MP_calcPixelHDSharpen", nlmParams, sharpenReference<false>, 4);
LUMIVO_TWIN("MP_calcPixelHDLumSharpen", nlmParams, sharpenReference<true>, 4);
