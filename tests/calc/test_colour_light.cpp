// Light and shadow, the relief kernels and the position kernels against their formulas in double precision.

#include "colour_harness.h"

#include "MP_buffers.h"
#include "MP_launch.h"
#include "MP_merge.h"
#include "MP_state.h"

#include <cmath>

using namespace colourtest;

namespace {

// Fills c[0] to c[2] from the three samples at in, so the caller must supply room for three
// doubles and a pointer to a whole pixel.
void load(const uint16_t* in, double* c) {
    for (int i = 0; i < 3; ++i)
        c[i] = in01(in[i]);
}
// A 65536-entry table read at the truncated index of x, as the CPU tasks read their tables.
double atIndex(double x) { return std::floor(std::clamp(x, 0.0, 1.0) * 65535.0) / 65535.0; }

// --- references -------------------------------------------------------------------------------------------

void lightShadow(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    // The first setting becomes a highlight ceiling a of 0.5 to 1, the second a black floor s of 0
    // to 0.5. The test values 0.7 and 0.2 give a = 0.85 and s = 0.1. The floor thus stays at or
    // below the ceiling for settings from 0 to 1.
    const double a = p.p[0][0] * 0.5 + 0.5, s = p.p[1][0] * 0.5;
    // A higher setting gives a smaller exponent and so a brighter result: 0.8 gives 0.2 * 1.99 +
    // 0.01 = 0.408, while 0.3 gives 1.403. The 0.01 keeps the exponent above 0 at a setting of 1.
    const double el = (1.0 - p.p[2][0]) * 1.99 + 0.01, es = (1.0 - p.p[3][0]) * 1.99 + 0.01;
    double c[3];
    load(in, c);
    // Taken once before the loop overwrites c, so that the three channels are all cut, scaled and
    // blended with the same luminance.
    const double L = lumOf(p, c);
    for (double& x : c) {
        x = L < s ? 0.0 : (L > a ? x * a / L : x);
        // The power curve fades in with distance from mid-grey: at L = 0.75 it counts for half and
        // the linear value for the other half. At exactly 0.5 neither this branch nor the next
        // applies, so there is no jump between them.
        if (L > 0.5)
            x = (L - 0.5) * 2 * std::pow(atIndex(x), el) + x * (1 - (L - 0.5) * 2);
        // The 0.001 is added after the table lookup, so even a channel cut to 0 is lifted
        // slightly: with L = 0 and es = 1.403 the result is about 0.00006.
        if (L < 0.5)
            x = (0.5 - L) * 2 * std::pow(atIndex(x) + 0.001, es) + x * (1 - (0.5 - L) * 2);
    }
    for (int i = 0; i < 3; ++i)
        out[i] = out16(c[i]);
}

double logExponent(double p) {
    const double f = 0.99 * p + 0.01;
    return f < 0.5 ? 2.5 * f : (f - 0.375) * 10;
}

void colorLightShadow(const MP_Params& p, const uint16_t* in, uint16_t* out) {
    // The weights are truncated to 14-bit fixed point before use. With weights that sum to 1 the
    // total is at most 65535 * 16384 = 1073725440, which still fits a 32-bit long.
    const long Y =
        long(p.lumr * 16384.0f) * in[0] + long(p.lumg * 16384.0f) * in[1] + long(p.lumb * 16384.0f) * in[2];
    const double u = double(Y >> 14) / 65535.0;
    // The branch compares the unshifted sum, not u. A luminance of 32767 therefore counts as light
    // although u is just under 0.5, and v is then about -0.000015 instead of 0.
    const bool light = Y >= 32767L * 16384L;
    const double e = logExponent(light ? p.p[0][0] : p.p[1][0]);
    const double v = light ? (u - 0.5) * 2 : (0.5 - u) * 2;
    double T[3], S = 0, sum = 0;
    for (int i = 0; i < 3; ++i) {
        // Dividing by log(2)^e pins the ends of the curve: an input of 0 stays 0 and an input of 1
        // stays 1, whatever the exponent.
        T[i] = std::pow(std::log(1 + in01(in[i])), e) / std::pow(std::log(2.0), e);
        S += T[i];
        sum += in01(in[i]);
    }
    // D rescales the curved channels so that they add up to v * sum. With the (1 - v) share of the
    // input the channel total stays what it was and only the balance between channels moves. For
    // black S is 0 and the division is skipped; the T values are 0 too, so the pixel stays black.
    const double D = S > 0 ? v * sum / S : v;
    for (int i = 0; i < 3; ++i)
        out[i] = out16(in01(in[i]) * (1 - v) + T[i] * D);
}

// The relief gradient of both relief kernels, from the fixed-point luminance of every sample.
struct Relief {
    // Window radius in pixels, kept within 1 to 50 by reliefOf; gradient divides by its square, so
    // it must not be 0.
    int r;
    std::vector<double> lum;
};

// The luminances are stored row by row, and gradient indexes them as row * width + column, so the
// fill order of the two loops matters. They come from the fixed-point weights, while the centre
// value K that the callers pass to gradient comes from lumOf.
Relief reliefOf(const MP_Params& p, const Image16& src, double radius) {
    Relief rel{std::clamp(int(radius), 1, 50), {}};
    const mp::LumWeights lw(&p);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            rel.lum.push_back(lw.of(src.px(x, y)) / 65535.0);
    return rel;
}

void gradient(const MP_Params& p, const Image16& src, const Relief& rel, int x, int y, double K, double& Gx,
              double& Gy) {
    const double rr = double(rel.r) * rel.r;
    // An odd function with g(0) = 0: offsets left and right carry opposite signs. In a window that
    // is symmetric and flat the terms cancel, even if K differs from the stored luminances by a
    // rounding step.
    auto g = [&](int k) { return double((k > 0) - (k < 0)) / (3.1415927 * rr) * std::exp(-k * k / rr); };
    double Sx = 0, Sy = 0, Nx = 0, Ny = 0;
    // Rows stop at the top and bottom edge in both modes; only columns can wrap.
    for (int ky = std::max(-rel.r, -y); ky <= std::min(rel.r, src.height - 1 - y); ++ky) {
        // p.lx holds the half-width of each window row, with row offset 0 at index 500. The record
        // must therefore have been completed for the image size before a reference reads it.
        const int lx = std::min(int(p.lx[500 + ky]), 50);
        int n = 0;
        for (int kx = -lx; kx <= lx; ++kx) {
            int col = x + kx;
            if (p.panoramamode)
                col = (col % src.width + src.width) % src.width;
            else if (col < 0 || col >= src.width)
                continue;
            const double d = K - rel.lum[size_t(y + ky) * src.width + col];
            Sx += d * g(kx);
            Sy += d * g(ky);
            Nx += std::fabs(g(kx));
            ++n;
        }
        // g(ky) is the same along a row, so it is multiplied by the number of samples actually
        // used. Columns skipped at an edge are left out of both norms, which keeps gradients near
        // the border on the same scale.
        Ny += n * std::fabs(g(ky));
    }
    // A norm is 0 when no sample lies off the centre line, as in a one-pixel image without
    // wrapping. The sum is then 0 as well and is passed on undivided.
    Gx = Nx > 0 ? Sx / Nx : Sx;
    Gy = Ny > 0 ? Sy / Ny : Sy;
}

Image16 lightTuner(const MP_Params& p, const Image16& src) {
    const Relief rel =
        reliefOf(p, src, 50.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    const double e = 2.0 * p.p[1][0] + 0.001;
    // Settings of 0.5 put the light straight above the picture; 0 and 1 move it sideways by 0.25
    // against a height of 0.1. The test values 0.2 and 0.7 give the direction (-0.15, 0.1, 0.1).
    const double L[3] = {(p.p[2][0] - 0.5) * 0.5, (p.p[2][1] - 0.5) * 0.5, 0.1};
    const double len = std::sqrt(L[0] * L[0] + L[1] * L[1] + L[2] * L[2]);
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            double c[3], Gx, Gy;
            load(src.px(x, y), c);
            gradient(p, src, rel, x, y, lumOf(p, c), Gx, Gy);
            // The cosine between the light and the surface normal (Gx, Gy, 1). The next step takes
            // its absolute value, so slopes turned away from the light are lit like those facing
            // it.
            const double cosv = (L[0] * Gx + L[1] * Gy + L[2]) / (std::sqrt(Gx * Gx + Gy * Gy + 1) * len);
            const double f = std::pow(atIndex(std::fabs(cosv)), e) * (1 + e / 2);
            // f can reach 1 + e / 2, which is 1.7005 for the test setting 0.7, so the product must
            // be clamped before the cast to 16 bits.
            for (int i = 0; i < 3; ++i)
                out.px(x, y)[i] = uint16_t(std::clamp(src.px(x, y)[i] * f, 0.0, 65535.0));
        }
    return out;
}

Image16 addReflector(const MP_Params& p, const Image16& src) {
    const Relief rel = reliefOf(p, src, 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    const double L[3] = {(p.p[0][0] - 0.5) * 0.5, (p.p[0][1] - 0.5) * 0.5, 0.15};
    const double len = std::sqrt(L[0] * L[0] + L[1] * L[1] + L[2] * L[2]);
    const float* col = p.p[1] + 2;
    // The colour is scaled by its largest channel, so only its hue matters and not its brightness.
    // The 0.001 prevents a division by zero for a black reflector colour.
    const double m = std::max({col[0], col[1], col[2]}) + 0.001;
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            double c[3], Gx, Gy;
            load(src.px(x, y), c);
            const double K = lumOf(p, c);
            gradient(p, src, rel, x, y, K, Gx, Gy);
            // The normal is (Gx, Gy, 0.125) here, and 0.015625 is 0.125 squared. Slopes therefore
            // weigh eight times as much as in lightTuner.
            const double cosv =
                (L[0] * Gx + L[1] * Gy + 0.125 * L[2]) / (std::sqrt(Gx * Gx + Gy * Gy + 0.015625) * len);
            // The added light is proportional to K, so black receives none. On a flat area with
            // the light centred the cosine is 1 and a is 0.95 * 5.0005 * 0.15 = about 0.713 times
            // K.
            const double a = 0.95 * K * std::pow(std::fabs(cosv), 8.001) * (1 + 8.001 / 2) * len;
            for (int i = 0; i < 3; ++i)
                out.px(x, y)[i] = out16(c[i] + col[i] / m * a);
        }
    return out;
}

void offset(const MP_Params& p, const Image16& src, int x, int y, double aspect, const float* centre,
            double& dx, double& dy) {
    // With aspect 1 both offsets are fractions of their own side, which gives an ellipse in the
    // shape of the frame. With aspect 0 both are in units of the shorter side, which gives a
    // circle: in a 300 x 200 image dx is multiplied by 1.5 and dy by 1.
    const double W = src.width, H = src.height, m = std::min(W, H);
    dx = (x / W - centre[0]) * (aspect + W / m * (1 - aspect));
    dy = (y / H - centre[1]) * (aspect + H / m * (1 - aspect));
}

Image16 centerLight(const MP_Params& p, const Image16& src) {
    const double cs = 2.0 * p.p[0][0] - 1, ds = 1 - 2.0 * p.p[1][0];
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            double dx, dy;
            offset(p, src, x, y, p.p[2][0], p.p[3], dx, dy);
            const double t = 1.5 - 2 * std::sqrt(dx * dx + dy * dy);
            // Both branches give exponent 1 at distance 0.5 from the centre, so they join
            // smoothly. With the test values the exponent falls to 0.4 at the centre, which
            // brightens, and rises to 1.6^3 = 4.096 at distance 1, which darkens.
            const double e = t > 0.5 ? 1 - std::clamp(t - 0.5, 0.0, 1.0) * cs
                                     : std::pow(1 + std::clamp(1 - (t + 0.5), 0.0, 1.0) * ds, 3.0);
            for (int i = 0; i < 3; ++i)
                out.px(x, y)[i] = out16(std::pow(in01(src.px(x, y)[i]), e));
        }
    return out;
}

Image16 vignette(const MP_Params& p, const Image16& src) {
    const double k = std::pow(1 + 5.0 * p.p[1][0], 2.0);
    // v carries the direction of the effect in its sign. Its size is at most 1.95 for settings
    // from 0 to 1, so dz below stays at 0.05 or more and E cannot be 0.
    const double d = p.p[0][0] - 0.5, v = (d > 0 ? 1 : d < 0 ? -1 : 0) * std::fabs(d) * 3.9;
    const float* col = p.p[4] + 2;
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            double dx, dy, c[3];
            offset(p, src, x, y, p.p[2][0], p.p[3], dx, dy);
            const double dz = 2 - std::fabs(v), E = std::sqrt(dx * dx + dy * dy + dz * dz);
            const double I = std::pow(atIndex(dz / E), 3 * k);
            const double J = std::clamp((I - 0.25) * 2, 0.0, 1.0);
            load(src.px(x, y), c);
            const double L = lumOf(p, c);
            for (int i = 0; i < 3; ++i) {
                double o = c[i] * J + L * col[i] * (1 - J);
                o = v > 0 ? o / I : (v < 0 ? o * I : o);
                out.px(x, y)[i] = out16(o);
            }
        }
    return out;
}

Image16 tiltColor(const MP_Params& p, const Image16& src) {
    const double s = 2.0 * p.p[0][0], b = p.p[1][0];
    const double x1 = p.p[2][0], y1 = p.p[2][1], Dx = p.p[2][2] - x1, Dy = p.p[2][3] - y1;
    const double n = Dx * Dx + Dy * Dy;
    const float* col = p.p[3] + 2;
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const double Px = double(x) / src.width, Py = double(y) / src.height;
            // Projects the pixel on the line through the two points without limiting lambda, so
            // the line runs on past both ends. If the points coincide, Dx and Dy are 0 and the
            // distance below is simply the one to that point.
            const double lambda = ((Px - x1) * Dx + (Py - y1) * Dy) * (n > 0 ? 1 / n : 999.99994);
            const double ex = Px - (x1 + lambda * Dx), ey = Py - (y1 + lambda * Dy);
            const double F = std::min(1.0, 2 * s * std::sqrt(ex * ex + ey * ey));
            double c[3], c1[3];
            load(src.px(x, y), c);
            const double L = lumOf(p, c);
            for (int i = 0; i < 3; ++i)
                c1[i] = c[i] * (1 - F) + col[i] * L * F;
            // q brings the tinted pixel back to its former luminance, and b sets how much of that
            // correction is applied: 1 restores it, 0 leaves the plain tint.
            const double q = L / (lumOf(p, c1) + 0.001);
            for (int i = 0; i < 3; ++i)
                out.px(x, y)[i] = out16(c1[i] * q * b + c1[i] * (1 - b));
        }
    return out;
}

Image16 addGrain(const MP_Params& p, const Image16& src) {
    const int M = std::max(src.width, src.height);
    // The amplitude grows with the longer side: a setting of 0.7 gives 350 at 61 pixels. The limit
    // of 32767 keeps the noise within a short and the product in the scaling step below within 32
    // bits.
    const int A = std::min(32767, int(1 + p.p[0][0] * 32766.0f * float(M) / 4000.0f));
    std::vector<short> noise;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            // the position hash in 64 bits, wrapped to 32 at the end
            const int64_t a = int64_t(y + 17) * (x + 7) + 117,
                          b = int64_t(y + 11) * (51379LL * x + 667927) + 5292037;
            // The hash reads the global MP_randomseed, so the seed must be the same during the
            // kernel run and this reference or the two patterns differ.
            const int32_t h = int32_t(uint32_t(uint64_t(a * b - int64_t(MP_randomseed) * 12727479LL)));
            noise.push_back(short((((h >> 16) & 0x7fff) * 2 * A >> 15) - A));
        }
    MP_Params blur;
    MP_ClearParams(&blur);
    blur.p[0][0] = std::max(p.p[1][0] * 0.05f * float(M) * 0.48f - 1.0f, 1.0f);
    blur.p[1][0] = 1.0f;
    // Blurs the noise in place with the library's own routine, so the comparison does not test the
    // blur independently. The strides of 2 are bytes per short.
    MP_BlurSignedShortBuffer(src.width, src.height, noise.data(), noise.data(), 2, 2, &blur);
    const long w[3] = {long(p.lumr * 16383.0f), long(p.lumg * 16383.0f), long(p.lumb * 16383.0f)};
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const uint16_t* in = src.px(x, y);
            const double m =
                maskAt(p.p[2], double((w[0] * in[0] + w[1] * in[1] + w[2] * in[2]) >> 14) / 65535.0);
            // One noise value is added to all three channels, so the grain is grey. The sum is
            // limited to 16 bits before the mask blends it with the input.
            for (int i = 0; i < 3; ++i)
                out.px(x, y)[i] = uint16_t(
                    in[i] * (1 - m) + std::clamp(in[i] + noise[size_t(y) * src.width + x], 0, 65535) * m);
        }
    return out;
}

// --- parameters -------------------------------------------------------------------------------------------

void lightShadowParams(MP_Params& p) {
    p.p[0][0] = 0.7f, p.p[1][0] = 0.2f, p.p[2][0] = 0.8f, p.p[3][0] = 0.3f;
}
void colorLightShadowParams(MP_Params& p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.25f; }
void tunerParams(MP_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.7f, p.p[2][0] = 0.2f, p.p[2][1] = 0.7f; }
void reflectorParams(MP_Params& p) {
    p.p[0][0] = 0.8f, p.p[0][1] = 0.3f;
    p.p[1][2] = 0.9f, p.p[1][3] = 0.5f, p.p[1][4] = 0.2f;
}
void centerParams(MP_Params& p) {
    p.p[0][0] = 0.8f, p.p[1][0] = 0.2f, p.p[2][0] = 0.3f, p.p[3][0] = 0.4f, p.p[3][1] = 0.6f;
}
void vignetteParams(MP_Params& p) {
    p.p[0][0] = 0.8f, p.p[1][0] = 0.3f, p.p[2][0] = 0.7f, p.p[3][0] = 0.45f, p.p[3][1] = 0.55f;
    p.p[4][2] = 1.0f, p.p[4][3] = 0.8f, p.p[4][4] = 0.6f;
}
void darkVignetteParams(MP_Params& p) {
    vignetteParams(p);
    p.p[0][0] = 0.15f;
}
void tiltParams(MP_Params& p) {
    p.p[0][0] = 0.6f, p.p[1][0] = 0.7f;
    p.p[2][0] = 0.1f, p.p[2][1] = 0.3f, p.p[2][2] = 0.8f, p.p[2][3] = 0.7f;
    p.p[3][2] = 0.9f, p.p[3][3] = 0.6f, p.p[3][4] = 0.3f;
}

void grainParams(MP_Params& p) {
    p.p[0][0] = 0.8f, p.p[1][0] = 0.2f;
    const float rising[12] = {0.0f, 0.3f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    setCurve(p.p[2], rising);
}

class ColourLightTest : public testimg::CalcTest {};

TEST_F(ColourLightTest, KernelsFollowTheirFormulas) {
    const Case cases[] = {
        {"MP_calcPixelLightShadow", lightShadowParams, perPixel<lightShadow>, 2},
        {"MP_calcPixelColorLightShadow", colorLightShadowParams, perPixel<colorLightShadow>, 2},
        {"MP_calcPixelLightTuner", tunerParams, lightTuner, 2},
        {"MP_calcPixelLightTuner", tunerParams, lightTuner, 2, 1},
        {"MP_calcPixelAddReflector", reflectorParams, addReflector, 2},
        {"MP_calcPixelAddReflector", reflectorParams, addReflector, 2, 1},
        {"MP_calcPixelCenterLight", centerParams, centerLight, 2},
        {"MP_calcPixelVignette", vignetteParams, vignette, 2},
        {"MP_calcPixelVignette", darkVignetteParams, vignette, 2},
        {"MP_calcPixelTiltColor", tiltParams, tiltColor, 2},
        {"MP_calcPixelAddGrain", grainParams, addGrain, 1, 0, 100}, // grain scales with the image size
    };
    checkCases(cases, std::size(cases), testImage());
}

TEST_F(ColourLightTest, LightTunerBrightensAFlatFieldByItsShadingFactor) {
    // Light from the centre on a flat relief: (Lz / |L|)^e (1 + e/2) = 1.5005 at "Lichtschärfe" 0.5.
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[2][1] = 0.5f;
    const Image16 out =
        testimg::runKernel("MP_calcPixelLightTuner", testimg::flatField(9, 6, 20000, 30000, 40000), p);
    EXPECT_EQ(out, testimg::flatField(9, 6, uint16_t(20000 * 1.5005f), uint16_t(30000 * 1.5005f), 60020));
}

TEST_F(ColourLightTest, ReliefKernelsStayInsideTheirWeightsAndOnePixelImages) {
    // A quality multiplier of 3 asks for a radius of 150, beyond the derivative weights (offsets up to 50):
    // the radius is bounded, so the result equals that of radius 50 with the same footprint.
    MP_UI_SetShowExexcuteKernelOutput(0);
    const Image16 src = testImage(23, 13);
    const struct {
        const char* kernel;
        void (*params)(MP_Params&);
        Reference reference;
    } kernels[] = {{"MP_calcPixelLightTuner", tunerParams, lightTuner},
                   {"MP_calcPixelAddReflector", reflectorParams, addReflector}};
    for (const auto& k : kernels) {
        SCOPED_TRACE(k.kernel);
        MP_Params p = testimg::kernelParams();
        k.params(p);
        // Only the tuner scales its radius by the first setting, so it is raised to 1 to reach 50
        // * 3 = 150. In the reflector the same field is the light's position and stays as it was.
        p.p[0][0] = std::string(k.kernel) == "MP_calcPixelLightTuner" ? 1.0f : p.p[0][0];
        MP_completeKernelParams(k.kernel, src.width, src.height, &p);
        // Set after the record is completed and used by both launches, so that only the multiplier
        // differs between them.
        MP_setKernelSuperquadricTable(150, &p);
        const MP_LauncherFunc launch = MP_FindKernel(k.kernel)->launcher;
        Image16 wide(src.width, src.height), bounded(src.width, src.height);
        p.unit_kernel_multiplier = 3.0f;
        ASSERT_EQ(launch(src.width, src.height, src.data.data(), wide.data.data(), 6, 6, &p), 0);
        p.unit_kernel_multiplier = 1.0f;
        ASSERT_EQ(launch(src.width, src.height, src.data.data(), bounded.data.data(), 6, 6, &p), 0);
        EXPECT_EQ(wide, bounded);
        // Two untouched or blank outputs would also be equal, so this makes sure the kernel really
        // changed the picture.
        EXPECT_GT(testimg::maxAbsDiff(wide, src), 500);

        // one pixel: its only sample is itself, the gradient is 0
        const Image16 one = testimg::flatField(1, 1, 30000, 20000, 10000);
        MP_Params q = testimg::kernelParams();
        k.params(q);
        const Image16 out = testimg::runKernel(k.kernel, one, q);
        MP_completeKernelParams(k.kernel, 1, 1, &q);
        EXPECT_EQ(out, k.reference(q, one));
    }
    // nothing is added to black
    MP_Params p = testimg::kernelParams();
    reflectorParams(p);
    const Image16 black = testimg::flatField(5, 5, 0, 0, 0);
    EXPECT_EQ(testimg::runKernel("MP_calcPixelAddReflector", black, p), black);
}

TEST_F(ColourLightTest, MissingScratchLeavesTheImage) {
    expectMissingScratchFails({"MP_calcPixelLightTuner", "MP_calcPixelAddReflector"}, tunerParams);
}

// The grain as the post-processing runs it: through the OpenCL manager, in place, in both forms, with every
// row of the record away from neutral on a picture of odd size. The mask curve's heights are the odd
// elements of its row: a row that holds 0.7 only in its first element is a mask of 0, which adds no grain.
class GrainForms : public testimg::FormTest {};

TEST_P(GrainForms, GrainThroughTheManagerFollowsItsFormula) {
    MP_UI_SetShowExexcuteKernelOutput(0);
    const Image16 src = testImage(61, 47);
    // With whole rows at 0.7 the amplitude is 350 and the mask height 0.7, so before the blur the
    // change is at most about 245; at 0.35 it is 175 * 0.35, about 61. The minimum changes sit
    // below those values, and -1 marks the case where the picture must stay identical.
    const struct {
        float value;
        bool wholeRows; // every element of a row, or only the first
        int minChange;
    } cases[] = {{0.7f, true, 200}, {0.35f, true, 50}, {0.7f, false, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << (c.wholeRows ? " whole rows" : " first elements"));
        MP_Params p = testimg::kernelParams();
        for (int row = 0; row < 10; ++row)
            std::fill(p.p[row], p.p[row] + (c.wholeRows ? 12 : 1), c.value);
        Image16 out = src;
        // The manager gets a copy, so p still holds the plain settings when it is completed for
        // the reference further down.
        MP_Params run = p;
        ASSERT_EQ(OpenCLManager::getInstance()->executeKernel("MP_calcPixelAddGrain", 61, 47, out.data.data(),
                                                              out.data.data(), 6, 6, &run, -1, 0.0f, 1.0f,
                                                              true, true),
                  0);
        MP_completeKernelParams("MP_calcPixelAddGrain", 61, 47, &p);
        EXPECT_LE(testimg::maxAbsDiff(out, addGrain(p, src)), 1);
        if (c.minChange < 0)
            EXPECT_EQ(out, src);
        else
            EXPECT_GT(testimg::maxAbsDiff(out, src), c.minChange);
    }
}

LUMIVO_BOTH_FORMS(GrainForms);

} // namespace
