// Twin entries of the later program's red-eye correction, chromatic shift and picture shrinking. Their
// OpenCL kernels work on floats with a floating-point bilinear sample, while the CPU launchers use raw
// 16-bit units and the 14-bit fixed-point sample (and AddFrame a slightly smaller distance factor), so each
// OpenCL kernel is checked against a double-precision model of its own formula.

#include "twin_math.h"
#include "twin_reference.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using twin::colourAt;
using twin::Rgb;

// The kernel source's bilinear sample: floor-based corners, each index clamped to the image.
Rgb bilinear(const testimg::Image16& img, double x, double y) {
    // The fractions come from the unclamped floor and only the indices are clamped, so a position
    // past the border repeats the edge pixel: with width 8, x = 7.25 gives x0 = x1 = 7, and dx
    // mixes that column with itself.
    const double fx = std::floor(x), fy = std::floor(y);
    const int x0 = std::clamp(int(fx), 0, img.width - 1), x1 = std::clamp(int(fx) + 1, 0, img.width - 1);
    const int y0 = std::clamp(int(fy), 0, img.height - 1), y1 = std::clamp(int(fy) + 1, 0, img.height - 1);
    const double dx = x - fx, dy = y - fy;
    const Rgb left = colourAt(img, x0, y0) * (1.0 - dy) + colourAt(img, x0, y1) * dy;
    const Rgb right = colourAt(img, x1, y0) * (1.0 - dy) + colourAt(img, x1, y1) * dy;
    return left * (1.0 - dx) + right * dx;
}

// Truncates rather than rounds, so 0.5 becomes 32767. The clamp has to come first, because
// converting an out-of-range double to uint16_t is undefined.
uint16_t stored(double v) { return uint16_t(std::clamp(v, 0.0, 1.0) * 65535.0); }

void redEyesParams(MP_Params& p, int set) { p.p[0][0] = set == 0 ? 0.62f : 0.91f; }

void redEyesReference(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    // Set 0 gives the threshold (1 - 0.62) * 5 = 1.9. A pixel with r = 0.6 and m = 0.2 then has f
    // = 3, g = 0.825 and a new red of 0.6 * 0.175 + 0.2 * 0.825 = 0.27.
    const double t = (1.0 - double(p.p[0][0])) * 5.0;
    out.resize(src.data.size());
    for (size_t i = 0; i < src.data.size(); i += 3) {
        const double r = src.data[i] / 65535.0;
        const double m = (src.data[i + 1] + src.data[i + 2]) / 65535.0 * 0.5;
        // The substitute avoids a division by zero; a black pixel gets f = 0 and stays black.
        const double f = r / (m > 0.0 ? m : 0.001);
        double v = r;
        if (f > t) {
            const double g = std::min((f - t) * 0.75, 1.0);
            v = r * (1.0 - g) + m * g;
        }
        out[i] = stored(v);
        out[i + 1] = src.data[i + 1];
        out[i + 2] = src.data[i + 2];
    }
}

void chromaticParams(MP_Params& p, int set) {
    p.p[0][0] = set == 0 ? 0.3f : 0.75f;
    p.p[1][0] = 1.0f;
    p.p[2][0] = set == 0 ? 0.2f : 0.0f;
    p.p[3][0] = set == 0 ? 0.55f : 0.9f;
    p.p[4][0] = set == 0 ? 0.4f : 0.5f;
    p.p[4][1] = set == 0 ? 0.6f : 0.5f;
}

void chromaticReference(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    const double w = src.width, h = src.height, s = std::min(w, h);
    const double v = std::pow(double(p.p[0][0]) + 0.001, 0.125) * 8.0;
    out.resize(src.data.size());
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            // Offset from the point in row 4 in units of the shorter side, so equal pixel
            // distances count equally on a non-square image. It sets only the strength; the sample
            // position is scaled about the image middle.
            const double dx = (x / w - p.p[4][0]) * w / s, dy = (y / h - p.p[4][1]) * h / s;
            uint16_t* o = out.data() + (size_t(y) * src.width + x) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                // Rows 1 to 3 give red, green and blue their own depth. In set 0, v is about 6.89
                // and dz about 3.41, 3.17 and 3.27; a larger dz brings a closer to 1, so that
                // channel's sample moves less.
                const double dz = 10.0 + p.p[1 + ch][0] * 0.25 / (v / 8.0) - v;
                const double a = dz / std::sqrt(dx * dx + dy * dy + dz * dz);
                const Rgb c = bilinear(src, (x - w * 0.5) * a + w * 0.5, (y - h * 0.5) * a + h * 0.5);
                o[ch] = stored(ch == 0 ? c.r : (ch == 1 ? c.g : c.b));
            }
        }
}

void addFrameParams(MP_Params& p, int set) {
    p.p[0][0] = set == 0 ? 0.3f : 0.8f;
    p.p[1][0] = set == 0 ? 0.4f : 0.62f;
    p.p[1][1] = set == 0 ? 0.55f : 0.3f;
}

void addFrameReference(const testimg::Image16& src, const MP_Params& p, std::vector<uint16_t>& out) {
    // Set 0 gives 1 / 0.65, about 1.54: each output step covers 1.54 source pixels, so the picture
    // shrinks to 65 percent around (cx, cy), which stays in place.
    const double f = 1.0 / (p.p[0][0] * 0.5 + 0.5);
    const double cx = double(p.p[1][0]) * src.width, cy = double(p.p[1][1]) * src.height;
    out.assign(src.data.size(), 0);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const double sx = (x - cx) * f + cx, sy = (y - cy) * f + cy;
            // Pixels whose source lies outside the image keep the zero from assign and form the
            // black frame.
            if (sx < 0.0 || sx >= src.width || sy < 0.0 || sy >= src.height)
                continue;
            const Rgb c = bilinear(src, sx, sy);
            uint16_t* o = out.data() + (size_t(y) * src.width + x) * 3;
            o[0] = stored(c.r);
            o[1] = stored(c.g);
            o[2] = stored(c.b);
        }
}

} // namespace

// Each registration needs its own line, since the macro builds its variable name from the line
// number.
LUMIVO_TWIN("MP_calcPixelRedEyes", redEyesParams, redEyesReference, 2);
LUMIVO_TWIN("MP_calcPixelChromaticMove", chromaticParams, chromaticReference, 4);
LUMIVO_TWIN("MP_calcPixelAddFrame", addFrameParams, addFrameReference, 4);
