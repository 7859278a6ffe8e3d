// Numeric references of the detail and smoothing kernels: each kernel's formula computed independently in
// double precision on a small textured image, with non-neutral parameters, at the borders and, where the
// kernel wraps its columns, in panorama mode. One table over the family.

#include "calc_fixture.h"
#include "kernel_fixture.h"

#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_samplers.h"
#include "MP_state.h"
#include "buildform.h"
#include "testimages.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using testimg::Image16;

namespace {

// ---------------------------------------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------------------------------------

struct Ctx {
    // Both members are references, so the image and the record must outlive the Ctx.
    const Image16& img;
    const MP_Params& p; // the completed record
    // Only the references that pass it on to visit or test it themselves react to it; focusRef
    // builds a second Ctx with false to force the cut window.
    bool pano;
    int w() const { return img.width; }
    int h() const { return img.height; }
    double c(int x, int y, int ch) const { return img.px(x, y)[ch] / 65535.0; }
    int raw(int x, int y, int ch) const { return img.px(x, y)[ch]; }
    // the fixed-point luminance of the luminance rows
    int lumFixed(int x, int y) const {
        // The weights are cut to 14-bit integers before the sum, so the result can lie a few
        // levels below lum() * 65535. With weights 0.3, 0.55 and 0.15 they become 4915 + 9011 +
        // 2457 = 16383, and a white pixel gives 65531 instead of 65535. With weights that sum to
        // about 1 the products stay inside a 32-bit int.
        const uint16_t* q = img.px(x, y);
        return (q[0] * int(p.lumr * 16384.0f) + q[1] * int(p.lumg * 16384.0f) +
                q[2] * int(p.lumb * 16384.0f)) >>
               14;
    }
    // Unrounded counterpart of lumFixed. The formulas mostly take the centre pixel from here and
    // its neighbours from lumFixed, so even a pixel compared with itself can show a small
    // difference.
    double lum(int x, int y) const { return p.lumr * c(x, y, 0) + p.lumg * c(x, y, 1) + p.lumb * c(x, y, 2); }
};

using RefFn = std::function<void(const Ctx&, std::vector<double>&)>; // 0..1 per channel

// Cuts the fraction instead of rounding, so 0.5 becomes 32767. Results outside 0..1, which the
// bloom and the sharpeners can produce, are clipped here and nowhere earlier.
uint16_t toWord(double v) { return v <= 0.0 ? 0 : (v >= 1.0 ? 65535 : uint16_t(v * 65535.0)); }

// The curve table of a row, from the core's spline (the kernels only look it up).
std::vector<float> curveTable(const MP_Params& p, int row) {
    // One entry for each 16-bit level, so a luminance level is the index without scaling. The row
    // stores six pairs of position and value; the spline call wants the six positions first and
    // then the six values.
    std::vector<float> t(65536);
    const float* k = p.p[row];
    MP_cubicSplineTable(0, 65536, t.data(), k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9],
                        k[11]);
    return t;
}

// A curve that rises and falls between 0.5 and 1.0 at its nodes: a kernel that reads the wrong
// row, or indexes with the wrong luminance, gets a visibly different mask. It overwrites all
// twelve values of the row, so sliders must not share that row.
void setCurve(MP_Params& p, int row) {
    const float bent[12] = {0.0f, 0.5f, 0.2f, 0.9f, 0.4f, 1.0f, 0.6f, 0.8f, 0.8f, 0.9f, 1.0f, 0.6f};
    std::copy(bent, bent + 12, p.p[row]);
}

// Radius and step of a window kernel: int(F * p00 * psf * quality), step loopstep + r0 / int(multiplier),
// lowered to a multiple of the step, at least 1.
void windowOf(const MP_Params& p, float F, bool sparse, int& r, int& s) {
    // The product is evaluated in single precision and then truncated, since one unit more or less
    // in the radius changes the whole window.
    const int r0 = int(F * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    if (!sparse) {
        r = std::max(1, r0);
        s = 1;
        return;
    }
    // With r0 = 17, loopstep 1 and a multiplier of 8 the step is 1 + 17 / 8 = 3, and the radius
    // drops from 17 to 15. Where r0 is smaller than the step the subtraction leaves 0, and the
    // lower limit of 1 applies although it need not be a multiple of the step.
    s = std::max(1, p.loopstep + r0 / std::max(1, int(p.cpu_loopstep_mulitplier)));
    r = std::max(1, r0 - r0 % s);
}

// The window of the family: rows from the first step inside the image (panorama: from max(-r, -y)),
// columns over the footprint, cut or wrapped.
template <typename F>
void visit(const Ctx& k, int r, int s, int x, int y, F&& f) {
    // The two modes start on different rows. For y = 2, r = 6, s = 3 the cut window moves from -6
    // in steps of 3 and starts at 0, while panorama mode starts at -2 and then visits 1 and 4.
    // Using one rule for both would sample other rows near the top edge.
    int y1 = -r;
    if (k.pano)
        y1 = std::max(-r, -y);
    else
        while (y + y1 < 0)
            y1 += s;
    // Rows are cut at the bottom edge in both modes; only columns wrap.
    const int y2 = std::min(r, k.h() - 1 - y);
    for (int ky = y1; ky <= y2; ky += s) {
        // Half width of the window in this row, with index 500 as the middle row. Columns start at
        // -lx, which need not be a multiple of the step: with lx = 4 and s = 3 the offsets are -4,
        // -1 and 2, and the middle column is skipped.
        const int lx = k.p.lx[500 + ky];
        if (k.pano) {
            // The second modulo brings negative columns back into range: on 32 columns, x = 1 with
            // kx = -3 gives 30. The callback still gets the unwrapped kx, so the distance weight
            // does not jump at the seam. A window wider than the image visits some columns more
            // than once.
            for (int kx = -lx; kx <= lx; kx += s)
                f(kx, ky, ((x + kx) % k.w() + k.w()) % k.w(), y + ky);
        } else {
            // The start moves in whole steps, so the cut window samples the same columns as the
            // uncut one would.
            int kx = -lx;
            while (x + kx < 0)
                kx += s;
            for (; kx <= std::min(lx, k.w() - 1 - x); kx += s)
                f(kx, ky, x + kx, y + ky);
        }
    }
}

// Distance weight exp(-d^2 * scale / 65535) through the 16-bit exponent index, never below exp(-1).
double distWeight(int kx, int ky, double scale) {
    // The floor reproduces the integer index of the table. With a scale of 65535 / (2 r * r) the
    // weight at distance r is about exp(-0.5); with the bloom's 65535 / (r * r) it is exp(-1), the
    // lower limit.
    return std::exp(-std::min(65535.0, std::floor((kx * kx + ky * ky) * scale)) / 65535.0);
}

// ---------------------------------------------------------------------------------------------------------
// Weighted-window smoothing (Variance, Image, Channel, Colour)
// ---------------------------------------------------------------------------------------------------------

enum class Sm { Variance, Image, Channel, Colour };

// All four kinds gather a weighted mean colour and a weighted mean contrast over the window and
// differ in the last step. Variance and Image blend under the luminance curve, Colour under the
// likeness to a target colour, and Channel mixes each channel by its own slider.
RefFn smoothRef(Sm kind) {
    return [kind](const Ctx& k, std::vector<double>& out) {
        int r, s;
        // Only Variance visits every pixel of its window; the others have a tenfold radius factor
        // and thin their samples out with the step.
        windowOf(k.p, kind == Sm::Variance ? 50.0f : 500.0f, kind != Sm::Variance, r, s);
        const double scale = 65535.0 / (2.0 * r * r);
        // The exponent stays at 0.001 or above for sliders in 0..1. At exactly 0, pow(0, 0) would
        // be 1, and a perfectly flat window would count as one of full contrast.
        double e = k.p.p[1][0] * 0.999 + 0.001;
        if (kind != Sm::Variance)
            e *= 2.0;
        const std::vector<float> curve = curveTable(k.p, 2);
        // The target is reduced to a direction, so only the ratio of its channels matters and not
        // its brightness. The added 0.001 keeps the length above zero for a black target.
        double T[3] = {k.p.p[2][2] + 0.001, k.p.p[2][3] + 0.001, k.p.p[2][4] + 0.001};
        const double tl = std::sqrt(T[0] * T[0] + T[1] * T[1] + T[2] * T[2]);
        for (double& t : T)
            t /= tl;
        for (int y = 0; y < k.h(); ++y)
            for (int x = 0; x < k.w(); ++x) {
                const int L0 = int(65535.0 * k.lum(x, y));
                double W = 0, A = 0, S[3] = {0, 0, 0};
                visit(k, r, s, x, y, [&](int kx, int ky, int col, int row) {
                    // The centre value is truncated from lum() and the neighbour comes from
                    // lumFixed, which is how small differences appear even on flat areas.
                    const int d = std::min(65535, std::abs(L0 - k.lumFixed(col, row)));
                    // The 0.05 bounds the preference for similar pixels: an equal neighbour gets a
                    // factor of 20, one at full difference about 0.95.
                    const double wt = distWeight(kx, ky, scale) / (d / 65535.0 + 0.05);
                    W += wt;
                    A += wt * std::pow(d / 65535.0, e);
                    for (int c = 0; c < 3; ++c)
                        S[c] += wt * k.raw(col, row, c);
                });
                double* o = &out[(size_t(y) * k.w() + x) * 3];
                // Near 0 in flat surroundings, where the mean replaces the pixel, and rising with
                // contrast, where the pixel keeps more of itself. This is what preserves edges.
                const double ls = A / W;
                double v = curve[std::clamp(L0, 0, 65535)];
                if (kind == Sm::Colour) {
                    // The offset keeps the length above zero when the whole window is black.
                    double N[3] = {S[0] + 0.001, S[1] + 0.001, S[2] + 0.001};
                    const double nl = std::sqrt(N[0] * N[0] + N[1] * N[1] + N[2] * N[2]);
                    const double dist = std::fabs(T[0] - N[0] / nl) + std::fabs(T[1] - N[1] / nl) +
                                        std::fabs(T[2] - N[2] / nl);
                    // Sharp selection by colour: a summed distance of 0.3 gives 0.9, and 0.9 to
                    // the power 24 is only about 0.08. The floor stands for the 16-bit index of
                    // the power table.
                    v = std::pow(std::floor((1.0 - dist / 3.0) * 65535.0) / 65535.0, 24.0);
                }
                for (int c = 0; c < 3; ++c) {
                    const double c0 = k.c(x, y, c), avg = S[c] / W / 65535.0;
                    if (kind == Sm::Channel) {
                        // Rows 1, 2 and 3 hold the strengths of the three channels. The contrast
                        // ls and the curve value v play no part in this kind.
                        const double a = k.p.p[1 + c][0];
                        o[c] = c0 * (1 - a) + avg * a;
                    } else {
                        o[c] = c0 * (1 - v) + (c0 * ls + avg * (1 - ls)) * v;
                    }
                }
            }
    };
}

// ---------------------------------------------------------------------------------------------------------
// Bloom
// ---------------------------------------------------------------------------------------------------------

void bloomRef(const Ctx& k, std::vector<double>& out) {
    int r, s;
    windowOf(k.p, 500.0f, true, r, s);
    // Twice the scale used by the smoothing references, so this weight falls faster with distance
    // and meets its lower limit at the radius.
    const double scale = 65535.0 / (double(r) * r);
    const std::vector<float> curve = curveTable(k.p, 3);
    float t[3];
    MP_UI_GetRGBFromTemperatur(k.p.p[2][0] * 15500.0f + 1000.0f, &t[0], &t[1], &t[2]);
    // P - t[c] is 1 for a tint with equal channels. A channel above the mean of the tint gets a
    // factor below 1, one below the mean gets more. Only half the slider counts as strength.
    const double P = (t[0] + t[1] + t[2]) / 3.0 + 1.0, st = k.p.p[1][0] * 0.5;
    for (int y = 0; y < k.h(); ++y)
        for (int x = 0; x < k.w(); ++x) {
            double W = 0, sum = 0;
            visit(k, r, s, x, y, [&](int kx, int ky, int col, int row) {
                const double wd = distWeight(kx, ky, scale);
                W += wd;
                sum += wd * k.lumFixed(col, row);
            });
            // q decides where the glow takes its colour from: towards white it follows the pixel's
            // own colour, towards black it is the plain mean luminance of the surroundings.
            const double lumavg = sum / W / 65535.0, L0 = k.lum(x, y), q = std::sqrt(L0);
            const double m = curve[std::clamp(int(L0 * 65535.0), 0, 65535)];
            for (int c = 0; c < 3; ++c) {
                const double c0 = k.c(x, y, c);
                // The 0.001 avoids a division by zero on black pixels. The square on the next line
                // can overshoot: a white pixel in white surroundings with a neutral tint, strength
                // 0.5 and a mask of 1 gives 0.5 + 1.7 * 0.998 * 0.5, about 1.35, which toWord
                // clips.
                const double a = (lumavg * c0 / (0.001 + L0) * q + (1 - q) * lumavg) * (P - t[c]);
                out[(size_t(y) * k.w() + x) * 3 + c] = c0 * (1 - m) + (c0 * (1 - st) + 1.7 * a * a * st) * m;
            }
        }
}

// ---------------------------------------------------------------------------------------------------------
// Erode, Dilate, Doppler
// ---------------------------------------------------------------------------------------------------------

RefFn morphRef(int kind) { // 0 erode, 1 dilate, 2 doppler
    return [kind](const Ctx& k, std::vector<double>& out) {
        // Runs from 1 at slider 0 to 10 at slider 1; 0.3 gives int(3.71) = 3.
        const int R = int(k.p.p[0][0] * 9.0f + 1.01f);
        // The spread runs from half the radius to the full radius, and W says how much of the
        // weight depends on distance. At slider 0, as in the Doppler case of the table, W is 0 and
        // only the luminance difference counts.
        const double sigma = R * (0.5 * k.p.p[1][0] + 0.5), W = std::pow(double(k.p.p[1][0]), 0.75);
        const std::vector<float> curve = curveTable(k.p, 2);
        for (int y = 0; y < k.h(); ++y)
            for (int x = 0; x < k.w(); ++x) {
                // The mask keeps the index inside the 65536 entries of the curve.
                const int J = int(k.lum(x, y) * 65535.0) & 0xFFFF;
                double sum = 0, acc[3] = {0, 0, 0};
                for (int yy = std::max(0, y - R); yy <= std::min(k.h() - 1, y + R); ++yy)
                    for (int xx = x - R; xx <= x + R; ++xx) {
                        int col = xx;
                        // Columns wrap in panorama mode and are skipped outside the image
                        // otherwise; dx is still taken from the unwrapped column.
                        if (k.pano)
                            col = ((xx % k.w()) + k.w()) % k.w();
                        else if (xx < 0 || xx >= k.w())
                            continue;
                        const int P = k.lumFixed(col, yy);
                        // Erode collects only darker pixels and dilate only brighter ones, each
                        // weighted by how far it differs. Doppler takes both sides.
                        const int d = kind == 0 ? J - P : (kind == 1 ? P - J : std::abs(P - J));
                        if (d <= 0)
                            continue;
                        const int dx = xx - x, dy = yy - y;
                        const double q =
                            d * (std::exp(-(dx * dx + dy * dy) / (sigma * sigma)) * W + (1 - W)) / 65535.0;
                        sum += q;
                        for (int c = 0; c < 3; ++c)
                            acc[c] += q * k.raw(col, yy, c);
                    }
                const double m = curve[J];
                for (int c = 0; c < 3; ++c) {
                    const double c0 = k.c(x, y, c);
                    // Without a contributing pixel, for example at the darkest pixel of an erode
                    // window or in a flat area, the pixel keeps its colour; dividing would give 0
                    // / 0.
                    const double f = sum > 0 ? acc[c] / 65535.0 / sum : c0;
                    out[(size_t(y) * k.w() + x) * 3 + c] = c0 * (1 - m) + f * m;
                }
            }
    };
}

// ---------------------------------------------------------------------------------------------------------
// RemoveArtifacts with "Dither" at its minimum: the requantisation keeps the layer's values.
// ---------------------------------------------------------------------------------------------------------

void artefactRef(const Ctx& k, std::vector<double>& out) {
    // A slider of 0.3 gives n = 3, and 0.4 in row 0 gives the exponent 1 + 8 * 0.6 = 5.8. Together
    // they set how many levels are used and how fast the wider ones lose weight.
    const int n = int(1.0f + 8.0f * k.p.p[1][0]);
    const double e = 1.0 + 8.0 * (1.0 - k.p.p[0][0]);
    auto bright = [&](int x, int y) {
        return (k.raw(x, y, 0) + k.raw(x, y, 1) + k.raw(x, y, 2)) / 3.0 / 65535.0;
    };
    for (int y = 0; y < k.h(); ++y)
        for (int x = 0; x < k.w(); ++x) {
            double M[3] = {0, 0, 0}, Ws = 0, T = 0, N = 0;
            for (int lev = 0;; ++lev) {
                // Half widths grow as 0, 1, 3, 7 and so on. For n = 3 the next one, 15, exceeds 8
                // and ends the loop. Level 0 is the pixel alone and runs on an image of width 1
                // too, so Ws and N are never zero.
                const int D = (1 << lev) - 1;
                if (D > (1 << n) || D >= k.w())
                    break;
                // The spacing doubles with the window so that the sample count stays bounded: D =
                // 7 uses spacing 2 and 8 samples a side, D = 15 spacing 4 and again 8. On these
                // coarse grids the centre pixel itself is not sampled.
                int F = 1;
                while (F < 256 && D > 4 * F - 1)
                    F *= 2;
                double S[3] = {0, 0, 0};
                for (int yy = y - D; yy <= y + D; yy += F)
                    for (int xx = x - D; xx <= x + D; xx += F) {
                        // Samples beyond the border repeat the edge pixel, so each level has its
                        // full count cnt wherever the pixel lies.
                        const int cx = std::clamp(xx, 0, k.w() - 1), cy = std::clamp(yy, 0, k.h() - 1);
                        for (int c = 0; c < 3; ++c)
                            S[c] += k.raw(cx, cy, c);
                        T += std::pow(bright(cx, cy) - bright(x, y), 2.0);
                    }
                const double cnt = std::pow(2 * D / F + 1, 2);
                // The window's own mean is weighted by level: 1 for the pixel itself, and for
                // level 3 of n = 3 it is (4 / 7) to the power 5.8, about 0.04.
                const double wt = std::pow(1.0 - double(lev) / (2 * n + 1), e);
                for (int c = 0; c < 3; ++c)
                    M[c] += S[c] * wt / cnt;
                Ws += wt;
                N += cnt;
            }
            // T and N run over the samples of all levels, so this is one pooled deviation from the
            // centre's brightness. From a deviation of 2/3 upwards the pixel is kept; a flat
            // neighbourhood takes the weighted mean of the levels.
            const double s = std::min(1.0, std::sqrt(T / N) * 1.5);
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * k.w() + x) * 3 + c] =
                    std::floor(k.raw(x, y, c) * s + M[c] / Ws * (1 - s)) / 65535.0;
        }
}

// ---------------------------------------------------------------------------------------------------------
// Focus, Warp, RadialBlur, DirBlur, DirSharpen
// ---------------------------------------------------------------------------------------------------------

void focusRef(const Ctx& k, std::vector<double>& out) {
    int r, s;
    windowOf(k.p, 500.0f, true, r, s);
    const double scale = 65535.0 / (2.0 * r * r);
    // Depth of the sharp zone: 0.01 at slider 0, 2 at slider 1 and about 0.15 at 0.2. It is never
    // zero, so the square root below stays positive even at the focus point.
    const double dz = 2.0 - std::pow(1.0 - k.p.p[1][0], 0.33) * 1.99;
    // Distances are measured in units of the shorter side, which keeps the sharp zone circular on
    // an oblong image.
    const double side = std::min(k.w(), k.h());
    // Always cuts the window at the left and right edge, whatever the mode of k.
    const Ctx clip{k.img, k.p, false};
    for (int y = 0; y < k.h(); ++y)
        for (int x = 0; x < k.w(); ++x) {
            const int L0 = int(k.lum(x, y) * 65535.0);
            double W = 0, S[3] = {0, 0, 0};
            visit(clip, r, s, x, y, [&](int kx, int ky, int col, int row) {
                // The 0.25 makes the preference for similar pixels milder than in the smoothing:
                // the largest ratio between two neighbours is 5 instead of 21.
                const double wt =
                    distWeight(kx, ky, scale) / (std::abs(L0 - k.lumFixed(col, row)) / 65535.0 + 0.25);
                W += wt;
                for (int c = 0; c < 3; ++c)
                    S[c] += wt * k.raw(col, row, c);
            });
            const double dx = (double(x) / k.w() - k.p.p[2][0]) * k.w() / side;
            const double dy = (double(y) / k.h() - k.p.p[2][1]) * k.h() / side;
            // Share of the unblurred pixel: 1 at the focus point and 1/4 where the distance equals
            // dz.
            const double a4 = std::pow(dz / std::sqrt(dx * dx + dy * dy + dz * dz), 4.0);
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * k.w() + x) * 3 + c] = k.c(x, y, c) * a4 + S[c] / W / 65535.0 * (1 - a4);
        }
}

// Shared by warpRef and the blur form of dirRef. At g = 0 it returns the mean a; at g = 1 the
// scaled sum of squares, which deepens mid tones (0.5 with 0.5 gives about 0.35) and is capped for
// bright ones.
double glowMix(double c0, double a, double g) {
    return a * (1 - g) + std::min(1.0, (c0 * c0 + a * a) * 0.707) * g;
}

// Averages samples on the way from each pixel towards a centre point and mixes the result in by
// the curve.
void warpRef(const Ctx& k, std::vector<double>& out) {
    const int base = std::max(1, int(k.p.p[0][0] * 500.0f + 1.0f));
    // The centre is limited to the last column and row, so positions that move towards it stay on
    // the image.
    const double cx = std::min(double(k.p.p[2][0] * k.w()), k.w() - 1.0);
    const double cy = std::min(double(k.p.p[2][1] * k.h()), k.h() - 1.0);
    const double D = std::hypot(double(k.w()), double(k.h()));
    const std::vector<float> curve = curveTable(k.p, 3);
    for (int y = 0; y < k.h(); ++y)
        for (int x = 0; x < k.w(); ++x) {
            // The number of samples grows with the distance to the centre, and the centre itself
            // still gets one.
            const int n = std::max(1, int(std::pow(std::hypot(cx - x, cy - y) / D, 0.6) * base));
            // positions in single precision, as the steps truncate them
            float px = float(x), py = float(y);
            // Dividing by n makes the total approach nearly independent of the sample count: with
            // base = 31 the path covers about 9 % of the way to the centre. The first sample is
            // taken before any move, so n = 1 returns the pixel itself.
            const float move = float(base) * 0.003f / float(n);
            double sum[3] = {0, 0, 0};
            for (int i = 0; i < n; ++i) {
                for (int c = 0; c < 3; ++c)
                    sum[c] += k.raw(int(px), int(py), c);
                px += (float(cx) - px) * move;
                py += (float(cy) - py) * move;
            }
            const double m = curve[int(k.lum(x, y) * 65535.0) & 0xFFFF];
            for (int c = 0; c < 3; ++c) {
                const double c0 = k.c(x, y, c);
                out[(size_t(y) * k.w() + x) * 3 + c] =
                    c0 * (1 - m) + glowMix(c0, sum[c] / n / 65535.0, k.p.p[1][0]) * m;
            }
        }
}

// Averages samples along an arc around the image centre. The angles are integers and the positions
// single precision, because a truncated coordinate would otherwise land on a neighbouring pixel.
void radialRef(const Ctx& k, std::vector<double>& out) {
    // The preview scale shortens the number of samples and lengthens the step by the same factor,
    // so the arc keeps its angle. At scale 1, a slider of 0.05 gives 10 samples.
    const int K = int(k.p.p[0][0] * 200.0f * k.p.previewscalingfactor);
    // The middle position 0.5 gives 0, the ends half a turn either way; 0.8 gives about -1.885 and
    // thereby a step of -10066 units.
    const double phi = ((1.0 - k.p.p[1][0]) - 0.5) * 2.0 * 3.1415927;
    // angles in fixed point, 2670136 units a radian; the sine of the 16-bit angle in bits 8..23
    const long step = long(phi * 0.002 / k.p.previewscalingfactor * 2670136.0);
    // the table holds single-precision values: the sine of a quarter turn is exactly 1 there
    auto sine = [](long i) { return float(std::sin(double(i & 0xFFFF) / 65535.0 * 2.0 * 3.1415927)); };
    for (int y = 0; y < k.h(); ++y)
        for (int x = 0; x < k.w(); ++x) {
            const double rx = x - k.w() * 0.5, ry = y - k.h() * 0.5;
            const float rho = float(std::hypot(rx, ry));
            // A quarter turn is subtracted, so many start angles are negative. The shift by 8
            // keeps the sign and the mask in sine wraps the index into the table. A full turn is
            // about 16776960 units, or 65535 after the shift.
            const long a0 = long((std::atan2(ry, rx) - 1.5707964) * 2670136.0);
            double sum[3] = {0, 0, 0};
            int cnt = 0;
            for (long i = 0, a = a0; i < K; ++i, a += step) {
                // a sample at the start angle is the pixel itself
                int tx = x, ty = y;
                // Compares angles and not i, because at a step of 0 every sample has the start
                // angle and must be the pixel itself.
                if (a != a0) {
                    tx = int(float(k.w()) * 0.5f - rho * sine(a >> 8));
                    ty = int(rho * sine((a >> 8) + 16384) + float(k.h()) * 0.5f);
                }
                // Samples outside the image are left out of both the sum and the count, so borders
                // do not darken.
                if (tx >= 0 && tx < k.w() && ty >= 0 && ty < k.h()) {
                    for (int c = 0; c < 3; ++c)
                        sum[c] += k.raw(tx, ty, c);
                    ++cnt;
                }
            }
            // The sample at the start angle is always inside, so the count is zero only if K is 0;
            // then the pixel is kept.
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * k.w() + x) * 3 + c] = cnt ? sum[c] / cnt / 65535.0 : k.c(x, y, c);
        }
}

// Averages along a straight line centred on the pixel, with the same direction for the whole
// image. The blur mixes that mean in; the sharpener pushes the pixel away from it.
RefFn dirRef(bool sharpen) {
    return [sharpen](const Ctx& k, std::vector<double>& out) {
        const double dx = (k.p.p[1][2] - k.p.p[1][0]) * k.w(), dy = (k.p.p[1][3] - k.p.p[1][1]) * k.h();
        // The line is a quarter of the vector between the two points of row 1. For the blur case
        // of the table the vector is (16, 8), the quarter (4, 2), L = 4 and n = 4.
        const double ex = dx / 4, ey = dy / 4;
        const int L = int(std::hypot(ex, ey));
        // The step stays 1 until L reaches 1256, where 256 to the power 0.125 is 2.
        const int s = std::max(1, int(std::pow(std::max(L - 1000, 0), 0.125)));
        const int n = std::max(1, std::min(L, int(k.p.previewscalingfactor * 500.0f)));
        const std::vector<float> curve = curveTable(k.p, 2);
        const double t = k.p.p[0][0];
        for (int y = 0; y < k.h(); ++y)
            for (int x = 0; x < k.w(); ++x) {
                double sum[3] = {0, 0, 0};
                for (int i = 0; i * s < n; ++i) {
                    // Starting an eighth of the vector before the pixel centres the line on it.
                    // The conversion to int cuts towards zero, which is why the table picks
                    // directions with exact binary fractions.
                    int col = int(x - dx / 8 + ex * s / n * i), row = int(y - dy / 8 + ey * s / n * i);
                    // A column is wrapped once at most; what still lies outside, and every row, is
                    // clamped to the edge.
                    if (k.pano)
                        col = col < 0 ? col + k.w() : (col >= k.w() ? col - k.w() : col);
                    col = std::clamp(col, 0, k.w() - 1);
                    row = std::clamp(row, 0, k.h() - 1);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += k.raw(col, row, c);
                }
                const double m = curve[int(k.lum(x, y) * 65535.0) & 0xFFFF];
                for (int c = 0; c < 3; ++c) {
                    const double c0 = k.c(x, y, c), a = sum[c] * s / n / 65535.0;
                    double f;
                    if (sharpen) {
                        // the power is looked up at the truncated 16-bit difference
                        const double p = std::pow(std::floor(std::fabs(a - c0) * 65535.0) / 65535.0, 0.65);
                        // Moves away from the mean: for c0 = 0.4, a mean of 0.5 and t = 1 the
                        // power of 0.1 is about 0.22 and the result 0.18. Values that leave 0..1
                        // are clipped later by toWord.
                        f = (a >= c0 ? c0 - p : c0 + p) * t + c0 * (1 - t);
                    } else {
                        f = glowMix(c0, a, t);
                    }
                    out[(size_t(y) * k.w() + x) * 3 + c] = c0 * (1 - m) + f * m;
                }
            }
    };
}

// ---------------------------------------------------------------------------------------------------------
// Non-local means
// ---------------------------------------------------------------------------------------------------------

RefFn nlmRef(int member) { // 0 DeNoiseHD, 1 DeNoiseLumHD, 2 HDSharpen, 3 HDLumSharpen
    return [member](const Ctx& k, std::vector<double>& out) {
        const bool lumK = member == 1 || member == 3;
        // The 0.1 lifts sliders stored slightly below a ninth. 0.34 gives q = 3 with patch radius
        // K = 2 and search radius L = 4; 0.6 gives q = 5 with K = 3 and L = 6.
        const int q = std::clamp(int(9.0f * k.p.p[1][0] + 0.1f), 0, 9);
        const int K = std::vector<int>{1, 1, 2, 2, 2, 3, 3, 3, 3, 3}[q], L = q + 1;
        const double s = k.p.p[0][0];
        // The strength enters as a square, and a preview scale below 1 lowers it further. The 1e-6
        // keeps h above zero: at strength 0 practically only patches with a table index of 0 still
        // count.
        const double h = s * s * (lumK ? 0.09 : 0.27) * (1 - std::sqrt(1 - k.p.previewscalingfactor)) + 1e-6;
        // In the later form the luminance kernels with K = 3 leave out the four tips of the
        // diamond. The 0.6 cases of the table reach this branch.
        const bool tips = lumK && K == 3 && lumivo::isLaterForm();
        const std::vector<float> curve = curveTable(k.p, 2);
        // Channel 3 stands for the luminance, so the colour and the luminance kernels share the
        // loops below.
        auto val = [&](int x, int y, int ch) { return ch == 3 ? k.lum(x, y) : k.c(x, y, ch); };
        for (int y = 0; y < k.h(); ++y)
            for (int x = 0; x < k.w(); ++x) {
                // Near a border the patch is cut once, for the pixel, and the same cut shape is
                // used at every shift.
                const int kx0 = std::max(-K, -x), kx1 = std::min(K, k.w() - 1 - x);
                const int ky0 = std::max(-K, -y), ky1 = std::min(K, k.h() - 1 - y);
                double num[3] = {0, 0, 0}, den[3] = {0, 0, 0};
                // The bounds keep the whole shifted patch inside the image, so no read needs
                // clamping. Shift 0 is always allowed and has weight 1, hence den is never zero.
                for (int dy = std::max(0, y - L + ky0) - (y + ky0);
                     dy <= std::min(k.h() - 1, y + L + ky1) - (y + ky1); ++dy) {
                    // The shifts form a diamond: for L = 4 an inner pixel compares 41 positions,
                    // not 81.
                    const int hw = L - std::abs(dy);
                    for (int dx = std::max(0, x - hw + kx0) - (x + kx0);
                         dx <= std::min(k.w() - 1, x + hw + kx1) - (x + kx1); ++dx) {
                        double D[4] = {0, 0, 0, 0}, G = 0;
                        for (int j = ky0; j <= ky1; ++j)
                            for (int i = std::max(kx0, -(K - std::abs(j)));
                                 i <= std::min(kx1, K - std::abs(j)); ++i) {
                                if (tips && (std::abs(i) > 2 || std::abs(j) > 2))
                                    continue;
                                const double g = std::exp(-double(i * i + j * j));
                                G += g;
                                for (int ch = lumK ? 3 : 0; ch < (lumK ? 4 : 3); ++ch)
                                    D[ch] +=
                                        g *
                                        std::pow(val(x + dx + i, y + dy + j, ch) - val(x + i, y + j, ch), 2);
                            }
                        for (int ch = 0; ch < 3; ++ch) {
                            // Dividing by the sum of the weights used makes cut patches comparable
                            // with full ones.
                            const double d = D[lumK ? 3 : ch] / G;
                            // The mean squared difference is cut to the index of the weight table.
                            // It is squared once more in the exponent, so the weight falls with
                            // the fourth power of the pixel difference.
                            const double kq = std::min(65535.0, std::floor(65535.0 * d)) / 65535.0;
                            const double w = std::exp(-kq * kq / (h * h));
                            num[ch] += w * k.c(x + dx, y + dy, ch);
                            den[ch] += w;
                        }
                    }
                }
                const double v = curve[int(65535.0 * k.lum(x, y)) & 0xFFFF];
                for (int ch = 0; ch < 3; ++ch) {
                    const double u = k.c(x, y, ch), e = num[ch] / den[ch];
                    // The sharpeners add the removed detail back on top: member 2 adds it once,
                    // member 3 with a factor of 1.2. In the luminance kernels one weight serves
                    // all three channels.
                    const double f = member < 2 ? e : (member == 2 ? 2 * u - e : u + 1.2 * (u - e));
                    out[(size_t(y) * k.w() + x) * 3 + ch] = u * (1 - v) + f * v;
                }
            }
    };
}

// ---------------------------------------------------------------------------------------------------------
// Iterative: the variance stage, then min-max passes of falling strength, then the final conversion.
// ---------------------------------------------------------------------------------------------------------

void iterativeRef(const Ctx& k, std::vector<double>& out) {
    // The stage expects its exponent in row 1 and its curve in row 2, so rows 2 and 3 move up by
    // one. Row 0, the radius, serves both.
    MP_Params stage = k.p;
    std::copy(k.p.p[2], k.p.p[2] + 12, stage.p[1]);
    std::copy(k.p.p[3], k.p.p[3] + 12, stage.p[2]);
    std::vector<double> first(out.size());
    smoothRef(Sm::Variance)(Ctx{k.img, stage, k.pano}, first);
    // The stage's result is cut to 16 bits here, since the passes work on words; keeping doubles
    // would let the reference drift from the kernel.
    Image16 a(k.w(), k.h());
    for (size_t i = 0; i < first.size(); ++i)
        a.data[i] = toWord(first[i]);
    // A slider of 0.25 gives int(3.25) = 3 passes. With 0.8 in row 2, S is 0.792 and the passes
    // run at 0.792, 0.528 and 0.264.
    const int n = std::max(1, int(k.p.p[1][0] * 9.0f + 1.0f));
    const double S = 0.99 * k.p.p[2][0];
    const std::vector<float> curve = curveTable(k.p, 3);
    for (int i = 0; i < n; ++i) {
        const double t = S - i * S / n, t4 = std::pow(t, 4), tq = std::pow(t, 0.25);
        const Ctx ak{a, k.p, k.pano};
        // Each pass reads a and writes b, so no pixel sees a neighbour already changed in the same
        // pass.
        Image16 b = a;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const int l0 = ak.lumFixed(x, y);
                int mn = 65535, mx = 0, sum = 0;
                for (int ky = -1; ky <= 1; ++ky)
                    for (int kx = -1; kx <= 1; ++kx) {
                        int col = x + kx;
                        // Columns wrap in panorama mode; otherwise, and for rows in both modes,
                        // the edge pixel repeats and counts more than once in the mean.
                        col = k.pano ? (col + a.width) % a.width : std::clamp(col, 0, a.width - 1);
                        const int l = ak.lumFixed(col, std::clamp(y + ky, 0, a.height - 1));
                        mn = std::min(mn, l), mx = std::max(mx, l), sum += l;
                    }
                double g = 1.0;
                // Black pixels and flat neighbourhoods keep a gain of 1; a ratio to a luminance of
                // 0 would be meaningless.
                if (l0 != 0 && mx != mn) {
                    // Local contrast, amplified by up to 11 as the strength falls. Where it
                    // reaches 1 the gain is exactly 1 and edges stay; where it is small the pixel
                    // is scaled towards the mean of its nine neighbours.
                    const double X = std::min(1.0, (mx - mn) / 65535.0 * ((1 - t4) * 10 + 1));
                    g = 1 - tq + (sum / 9.0 / (l0 + 0.001) * (1 - X) + X) * tq;
                }
                const double m = curve[l0];
                for (int c = 0; c < 3; ++c) {
                    // One gain for all three channels keeps their ratio. The result is truncated
                    // in every pass, so the loss of up to one level can add up over the passes.
                    const double v = a.px(x, y)[c] * (1 - m) + a.px(x, y)[c] * g * m;
                    b.px(x, y)[c] = uint16_t(std::clamp(v, 0.0, 65535.0));
                }
            }
        a = b;
    }
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = a.data[i] / 65535.0;
}

// ---------------------------------------------------------------------------------------------------------
// The table
// ---------------------------------------------------------------------------------------------------------

struct RefCase {
    const char* kernel;
    // Applied to a fresh record before it is completed, so it sets only sliders and curves and no
    // derived fields.
    std::function<void(MP_Params&)> params;
    RefFn reference;
    // Allows for the kernels' single precision and table lookups against the double-precision
    // formula.
    int tolerance; // 16-bit units
    bool panorama; // also checked in panorama mode
};

std::vector<RefCase> cases() {
    // Puts the values into the first column of successive rows, then the curve into its own row.
    // The list must therefore end before that row: two sliders with row 2, three with row 3. The
    // values are captured by copy because the lambda outlives the call.
    auto slider = [](std::vector<float> v, int curveRow) {
        return [v, curveRow](MP_Params& p) {
            int i = 0;
            for (float f : v)
                p.p[i++][0] = f;
            if (curveRow >= 0)
                setCurve(p, curveRow);
        };
    };
    return {
        {"MP_calcPixelDeNoiseVariance", slider({0.5f, 0.6f}, 2), smoothRef(Sm::Variance), 2, true},
        {"MP_calcPixelImageSmooth", slider({0.016f, 0.7f}, 2), smoothRef(Sm::Image), 2, true},
        {"MP_calcPixelChannelSmooth", slider({0.016f, 0.9f, 0.3f, 0.6f}, -1), smoothRef(Sm::Channel), 2,
         true},
        {"MP_calcPixelColorSmooth",
         [](MP_Params& p) {
             p.p[0][0] = 0.012f;
             p.p[1][0] = 0.6f;
             p.p[2][2] = 0.9f, p.p[2][3] = 0.5f, p.p[2][4] = 0.3f;
         },
         smoothRef(Sm::Colour), 3, true},
        {"MP_calcPixelSkySmooth",
         [](MP_Params& p) {
             p.p[0][0] = 0.012f;
             p.p[1][0] = 0.8f;
             p.p[2][2] = 0.39f, p.p[2][3] = 0.5f, p.p[2][4] = 0.74f;
         },
         smoothRef(Sm::Colour), 3, true},
        {"MP_calcPixelImageBloom", slider({0.012f, 0.8f, 0.2f}, 3), bloomRef, 2, true},
        {"MP_calcPixelErode", slider({0.3f, 0.6f}, 2), morphRef(0), 2, true},
        {"MP_calcPixelDilate", slider({0.3f, 0.6f}, 2), morphRef(1), 2, true},
        {"MP_calcPixelDoppler", slider({0.2f, 0.0f}, 2), morphRef(2), 2, true},
        {"MP_calcPixelRemoveArtifacts", slider({0.4f, 0.3f, 0.0f}, -1), artefactRef, 2, false},
        {"MP_calcPixelFocus",
         [](MP_Params& p) { p.p[0][0] = 0.01f, p.p[1][0] = 0.2f, p.p[2][0] = 0.3f, p.p[2][1] = 0.6f; },
         focusRef, 2, false},
        {"MP_calcPixelWarp",
         [](MP_Params& p) {
             p.p[0][0] = 0.06f, p.p[1][0] = 0.4f, p.p[2][0] = 0.25f, p.p[2][1] = 0.75f;
             setCurve(p, 3);
         },
         warpRef, 2, false},
        {"MP_calcPixelRadialBlur", slider({0.05f, 0.8f}, -1), radialRef, 2, false},
        // a line of (16, 8) pixels on the 32 x 16 image: positions on exact binary fractions
        {"MP_calcPixelDirBlur",
         [](MP_Params& p) {
             p.p[0][0] = 0.3f, p.p[1][0] = 0.25f, p.p[1][1] = 0.25f, p.p[1][2] = 0.75f, p.p[1][3] = 0.75f;
             setCurve(p, 2);
         },
         dirRef(false), 2, true},
        {"MP_calcPixelDirSharpen",
         [](MP_Params& p) {
             p.p[0][0] = 0.7f, p.p[1][0] = 0.75f, p.p[1][1] = 0.25f, p.p[1][2] = 0.25f, p.p[1][3] = 0.75f;
             setCurve(p, 2);
         },
         // d^0.65 is steep near 0: one step of the truncated difference there moves the result by up to
         // 0.0004, which single-precision means can take where the double ones do not
         dirRef(true), 12, true},
        {"MP_calcPixelDeNoiseHD", slider({0.8f, 0.34f}, 2), nlmRef(0), 3, false},
        {"MP_calcPixelDeNoiseLumHD", slider({0.9f, 0.6f}, 2), nlmRef(1), 3, false},
        {"MP_calcPixelHDSharpen", slider({0.7f, 0.12f}, 2), nlmRef(2), 3, false},
        {"MP_calcPixelHDLumSharpen", slider({0.9f, 0.6f}, 2), nlmRef(3), 3, false},
        {"MP_calcPixelDeNoiseIterative",
         [](MP_Params& p) {
             p.p[0][0] = 0.4f, p.p[1][0] = 0.25f, p.p[2][0] = 0.8f;
             setCurve(p, 3);
         },
         iterativeRef, 3, true},
    };
}

// A ramp at three quarters of its height plus noise, so that every window sees both a slope and
// fine detail. 49151 + 14000 stays below 65535, so the noise is not clipped.
Image16 textured(int w, int h) {
    Image16 img = testimg::colourRamp(w, h);
    const Image16 noise = testimg::seededNoise(w, h, 5, 0, 14000);
    for (size_t i = 0; i < img.data.size(); ++i)
        img.data[i] = uint16_t(std::min(65535, img.data[i] * 3 / 4 + noise.data[i]));
    // a hard edge so that edge-preserving weights matter
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w / 2 + 3 && x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img.px(x, y)[c] = uint16_t(60000 - c * 5000);
    return img;
}

// Runs once for each build form, because nlmRef and the kernels may differ between them.
class DetailReference : public ::testing::TestWithParam<lumivo::BuildForm> {
  protected:
    void SetUp() override {
        testimg::initCalc(GetParam());
        MP_UI_SetShowExexcuteKernelOutput(0);
    }
    void TearDown() override {
        // Panorama mode and build form are shared by the whole process, so both are put back for
        // the tests that follow.
        MP_UI_SetPanoramaMode(0);
        MP_UI_Release();
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    }
};

TEST_P(DetailReference, EveryKernelMatchesItsFormula) {
    const Image16 img = textured(32, 16);
    for (const RefCase& rc : cases()) {
        for (int pano = 0; pano <= (rc.panorama ? 1 : 0); ++pano) {
            MP_UI_SetPanoramaMode(pano);
            MP_Params p = testimg::kernelParams();
            // Three unequal weights, so that exchanged channels or a plain average would show up
            // in the luminance.
            p.lumr = 0.3f, p.lumg = 0.55f, p.lumb = 0.15f;
            rc.params(p);
            // Starts at a failure value, so a run that never reports a code does not pass.
            int code = 1;
            const Image16 out = testimg::runKernel(rc.kernel, img, p, &code);
            ASSERT_EQ(code, 0) << rc.kernel;
            // The references read derived fields such as the row widths lx, so the record is
            // completed for the same kernel and size before they use it.
            MP_completeKernelParams(rc.kernel, img.width, img.height, &p);
            std::vector<double> expected(img.data.size());
            rc.reference(Ctx{img, p, pano != 0}, expected);
            int worst = 0;
            size_t at = 0;
            // Keeps only the worst deviation and its place: one wrong border pixel gives one
            // message with its position instead of hundreds.
            for (size_t i = 0; i < expected.size(); ++i) {
                const int d = std::abs(int(out.data[i]) - int(toWord(expected[i])));
                if (d > worst)
                    worst = d, at = i;
            }
            EXPECT_LE(worst, rc.tolerance)
                << rc.kernel << " panorama " << pano << " at pixel " << at / 3 << " channel " << at % 3
                << ": " << out.data[at] << " expected " << toWord(expected[at]);
            // a kernel that passes the image through fails here
            EXPECT_GT(testimg::maxAbsDiff(out, img), 50) << rc.kernel << " panorama " << pano;
        }
    }
}

LUMIVO_BOTH_FORMS(DetailReference);

} // namespace
