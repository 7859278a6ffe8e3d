/*
 * Follows each output pixel through two wave displacements. The first gives the point where the
 * source is sampled, and the luminance found there shifts the second, which yields a brightness
 * pattern rather than another sample. A curve in row 5, which setWaveCurve can fill beforehand,
 * decides how strongly that pattern brightens the sampled colour.
 */
#pragma once
// Double-precision model of the two-stage wave distortion, shared by its CPU test and its OpenCL twin:
// the two forms differ only in how far the phases move per animation step (phaseTime).

#include "MP_samplers.h"
#include "testimages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace effects {

/// The picture the wave writes; `open` marks the values whose first-stage point lies within 0.01 pixel of
/// the picture's edge (either side is right there).
inline void waveModel(const testimg::Image16& src, const MP_Params& p, double phaseTime,
                      std::vector<uint16_t>& out, std::vector<bool>* open = nullptr) {
    const double pi2 = 2 * 3.14159265358979323846;
    const double w = src.width, h = src.height, a = phaseTime;
    const double fx = p.p[0][0] * 3 * pi2, fy = p.p[1][0] * 3 * pi2, ax = p.p[2][0] * 0.1,
                 ay = p.p[3][0] * 0.1;
    // Parameter 1 gives z = 0.5: in a picture 100 wide, zoom moves x 0 to 25, so the central half
    // fills the frame.
    const double z = 1 / (1 + p.p[4][0]);
    const float* k = p.p[5];
    // Pixels skipped below keep this black, and the flags take their size from this vector.
    out.assign(size_t(src.width) * src.height * 3, 0);
    if (open)
        open->assign(out.size(), false);
    auto zoom = [&](double& x1, double& y1) {
        x1 = ((x1 / w - 0.5) * z + 0.5) * w;
        y1 = ((y1 / h - 0.5) * z + 0.5) * h;
    };
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            uint16_t* o = out.data() + (size_t(y) * src.width + x) * 3;
            double x1 = x + std::sin((x + y + 5 * a) / w * fx) * ax * w;
            double y1 = y + std::cos((y - x - 6.7 * a) / h * fy) * ay * h;
            zoom(x1, y1);
            const double eps = 0.01;
            if (open && (std::abs(x1) < eps || std::abs(y1) < eps || std::abs(x1 - w) < eps ||
                         std::abs(y1 - h) < eps))
                std::fill(open->begin() + (o - out.data()), open->begin() + (o - out.data()) + 3, true);
            // The negated test also skips a NaN coordinate, which a plain outside test would let
            // through to the integer conversion.
            if (!(x1 >= 0 && x1 < w && y1 >= 0 && y1 < h))
                continue;
            const int ix = int(std::floor(x1)), iy = int(std::floor(y1));
            const double dx = x1 - ix, dy = y1 - iy;
            double c[3];
            for (int ch = 0; ch < 3; ++ch) {
                // Clamping repeats the border pixel when the right or lower neighbour falls
                // outside.
                auto at = [&](int px, int py) {
                    return src.px(std::clamp(px, 0, src.width - 1), std::clamp(py, 0, src.height - 1))[ch] /
                           65535.0;
                };
                c[ch] = (at(ix, iy) * (1 - dy) + at(ix, iy + 1) * dy) * (1 - dx) +
                        (at(ix + 1, iy) * (1 - dy) + at(ix + 1, iy + 1) * dy) * dx;
            }
            const double lum0 = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
            // Starts again from the output pixel, not from the sampled point: luminance 0.5 in a
            // picture 200 wide moves it 10 pixels to the right.
            const double nx = x + lum0 * w * 0.1, ny = y - lum0 * h * 0.1;
            x1 = nx + std::sin((nx + ny + 2.1 * a) / w * fx * 3) * ax * 1.5 * w;
            y1 = ny + std::cos((ny - nx - 2.5 * a) / h * fy * 3) * ay * 1.5 * h;
            // This point only feeds the phases below and reads no pixel, so it needs no edge
            // check.
            zoom(x1, y1);
            const double w1 = std::sin((x1 + y1 - 1.3 * a) / w * fx * 1.7);
            const double w2 = std::cos((y1 - x1 + 1.9 * a) / h * fy * 2.1);
            // Brightest where the two waves cancel: a sum of 0 gives 0.501, a sum of 1 about 0.032
            // and a sum of 2 leaves 0.001.
            const double l1 = std::pow(1 - std::abs(w1 + w2) * 0.5, 4) * 0.5 + 0.001;
            const double v = MP_cubicSpline(1, float(lum0), k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                                            k[5], k[7], k[9], k[11]);
            // The blend equals c * (1 + l1 * v). A channel of 0.8 with l1 = 0.501 and v = 1
            // reaches about 1.2, so it is clamped before the 16-bit conversion.
            for (int ch = 0; ch < 3; ++ch)
                o[ch] = uint16_t(std::clamp(c[ch] * (1 - v) + c[ch] * (1 + l1) * v, 0.0, 1.0) * 65535);
        }
}

/// A reflection curve that rises with luminance.
inline void setWaveCurve(MP_Params& p) {
    // Knots as x, y pairs; the first is (0, 0.2), so even black areas get some reflection weight.
    const float curve[12] = {0.0f, 0.2f, 0.2f, 0.35f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 1.0f};
    std::copy(curve, curve + 12, p.p[5]);
}

} // namespace effects
