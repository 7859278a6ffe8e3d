// Light phenomena against models of their formulas: the aurora in single precision with a generator of its
// own (its curtains are whole pixels and rows, so a double model would move them), lens flare, rainbow and
// moon in double precision; in place, on 1 and 8 threads, through the production path, in panorama mode,
// with a missing scratch buffer or moon texture, the edge cases of each effect and their policy rows.

#include "effects_fixture.h"

#include "MP_buffers.h"
#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_policy.h"
#include "MP_state.h"
#include "buildform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

using effects::Expected;
using testimg::Image16;

namespace {

using EffectsLightTest = effects::EffectsTest;

// Models that touch only part of the picture start from this copy, so whatever they skip is
// expected to equal the source bit for bit.
Expected copyOf(const Image16& src) {
    Expected e(src.width, src.height);
    e.img = src;
    return e;
}

// ---- PolarLight ---------------------------------------------------------------------------------------

struct Generator {
    uint32_t seed;
    int next() {
        // The multiplication relies on unsigned 32-bit wraparound; a signed or wider seed would
        // change the sequence. The result is 15 bits, 0 to 32767.
        seed = seed * 214013u + 2531011u;
        return int((seed >> 16) & 0x7fffu);
    }
};

// Walks along the line from (X1, Y1) to the second point and adds a short vertical streak of light
// at each accepted step. The order of the random draws, the float type and the truncations to int
// all decide which pixels are hit, and the case allows no difference, so none of them may be
// rearranged.
Expected auroraModel(const Image16& src, const MP_Params& p) {
    Expected out = copyOf(src);
    const int w = src.width, h = src.height;
    const float X1 = float(w) * p.p[4][0], Y1 = float(h) * p.p[4][1];
    const float dX = float(w) * p.p[4][2] - X1, dY = float(h) * p.p[4][3] - Y1;
    // Ten steps per pixel of line length. The lower bound of 1 keeps t = i / r defined when both
    // ends coincide.
    const float r = std::max(1.0f, 10.0f * std::sqrt(dX * dX + dY * dY));
    Generator g{0x12345678u};
    // The loop runs once for each started percent: 0.071 gives 7.1 and thus v = 0 to 7, eight
    // reseedings; 0 gives none.
    for (int v = 0; float(v) < p.p[3][0] * 100.0f; ++v) {
        // Two separate initialisers fix the order, a before b. The two build forms differ only in
        // which draw becomes the high part, and the largest sum, 32767 * 32768 + 32767, still fits
        // an int.
        const int a = g.next(), b = g.next();
        g.seed = uint32_t(lumivo::buildForm() == lumivo::BuildForm::Vantrel ? b * 32768 + a : a * 32768 + b);
    }
    const float ks[9] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};
    float F[9];
    // Scales each constant by 1 to about 2.24. The draws must be taken in index order, since each
    // one advances the generator.
    for (int i = 0; i < 9; ++i)
        F[i] = (1.0f + float(g.next() & 0x7FFF) / 26384.0f) * ks[i];
    const float c = 0.7f * p.p[2][0], gain = 25.0f * p.p[0][0];
    // Thirteen entries for twelve intervals: k below is at most 11, so the read of tab[k + 1] ends
    // at the last entry.
    const int tab[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};
    // Starts beyond any real column on the side the line comes from, so the first step always
    // counts as progress.
    float prev = dX > 0 ? -1e9f : (dX < 0 ? 1e9f : 0.0f);
    for (int i = 0; float(i) < r; ++i) {
        const float t = float(i) / r, phi = 3.14159265358979f * t * c;
        const float x = X1 + dX * t + dX * 0.05f * std::sin(phi * F[0]) + dX * 0.03f * std::sin(phi * F[1]);
        const int yb = int(Y1 + dY * t);
        // Streaks get shorter towards the bottom, down to a fifth at yb = h. First step of the
        // test case: 0.7 * 0.3 * 40 * (1 - 0.8 * 8 / 40) = 7.06, so Q is 7.
        int Q = int((0.7f + 0.1f * std::sin(phi * F[2]) + 0.05f * std::sin(phi * F[3])) * p.p[1][0] *
                    float(h) * (1.0f - 0.8f * float(yb) / float(h)));
        // Half the height is taken before Q is raised to 1. That minimum keeps 12 / Q below
        // defined and still draws one row.
        const int half = Q < 1 ? 0 : Q >> 1;
        Q = std::max(Q, 1);
        const int top =
            yb + int((dY * 0.05f * std::sin(phi * F[7]) + dY * 0.03f * std::sin(phi * F[8])) * 0.5f * c) -
            half;
        // q is 1 at the ends of the line and 0 in the middle, so K fades to 0 at both ends.
        const float q = std::fabs(r / 2 - float(i)) / (r / 2);
        const float K = (1 - q * q) * (0.4f + 0.15f * std::sin(phi * F[4]) + 0.1f * std::sin(phi * F[5]) +
                                       0.05f * std::sin(phi * F[6]));
        const int H = int(x);
        // The sines can push x backwards; such steps are dropped so that no stretch is lit twice.
        // Several steps within one pixel still count as long as x advances. On a vertical line x
        // never changes, so each step is accepted. H stops at w - 2 because the light also goes
        // into column H + 1.
        const bool onward = dX > 0 ? x > prev : (dX < 0 ? x < prev : true);
        if (!onward || H < 1 || H > w - 2)
            continue;
        // Updated before the brightness test: a step too faint to draw still moves the front,
        // while one outside the picture does not.
        prev = x;
        // With intensity 0 the gain is 0 and no step passes, which leaves the picture exactly as
        // it was.
        if (!(K * gain > 0.05f))
            continue;
        const float fx = x - float(H);
        for (int j = 0; j < Q; ++j) {
            // Skips only the write; j goes on counting, so a streak cut by the picture edge keeps
            // its vertical profile.
            if (top + j < 0 || top + j >= h)
                continue;
            const float a = float(j) * (12.0f / float(Q));
            // Interpolates the profile with 8-bit fractions. For Q = 7 and j = 3: a = 5.14, k = 5,
            // fr = 36, so prof = 220 * 81 + 36 * 102 = 21492.
            const int k = int(a), fr = int((a - float(k)) * 256.0f);
            const long prof = long(256 - fr) * tab[k] + long(fr) * tab[k + 1];
            for (int ch = 0; ch < 3; ++ch) {
                // Weight and profile each carry a factor of 256, and the shift by 16 removes both.
                // For parameters up to 1 the product stays below 175 million, so a 32-bit long is
                // enough.
                const float wgt = p.p[5][2 + ch] * gain * K * 256.0f;
                // Points into the output, not the source, so overlapping streaks add up. left[3 +
                // ch] is the right neighbour, and fx divides the light between the two columns.
                uint16_t* left = out.img.px(H, top + j);
                left[ch] = uint16_t(std::min(65535L, left[ch] + ((long(wgt * (1 - fx)) * prof) >> 16)));
                left[3 + ch] = uint16_t(std::min(65535L, left[3 + ch] + ((long(wgt * fx) * prof) >> 16)));
            }
        }
    }
    return out;
}

// ---- LensFlare ----------------------------------------------------------------------------------------

Expected flareModel(const Image16& src, const MP_Params& p) {
    // Each row holds the place on the axis, the size as a share of the radius, the kind of profile
    // and three colour weights.
    static const double kE[19][6] = {{-0.72, 0.11, 3, 0.12, 0.12, 0.26}, {-0.55, 0.04, 2, 0.12, 0.28, 0.16},
                                     {-0.3, 0.15, 1, 0.16, 0.15, 0.10},  {0, 1.0, 2, 0.4, 0.4, 0.4},
                                     {0, 0.43, 4, 0.08, 0.04, 0.04},     {0.55, 0.1, 3, 0.1, 0.1, 0.26},
                                     {0.6, 0.2, 3, 0.12, 0.12, 0.26},    {0.65, 0.13, 3, 0.15, 0.2, 0.25},
                                     {0.9, 0.11, 3, 0.18, 0.17, 0.12},   {1.05, 0.01, 2, 0.1, 0.3, 0.1},
                                     {1.2, 0.02, 2, 0.1, 0.2, 0.1},      {1.35, 0.12, 3, 0.18, 0.17, 0.12},
                                     {1.45, 0.17, 3, 0.18, 0.17, 0.12},  {1.48, 0.08, 3, 0.18, 0.17, 0.12},
                                     {1.7, 0.09, 3, 0.08, 0.14, 0.06},   {1.73, 0.04, 2, 0.06, 0.08, 0.16},
                                     {2.1, 0.28, 3, 0.19, 0.17, 0.04},   {2.4, 0.5, 4, 0.1, 0.1, 0.1},
                                     {2.9, 0.9, 4, 0.09, 0.05, 0.03}};
    Expected out = copyOf(src);
    const double w = src.width, h = src.height;
    const double Lx = p.p[2][0] * w, Ly = p.p[2][1] * h, radius = std::min(w, h) * p.p[1][0];
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            double c[3];
            for (int ch = 0; ch < 3; ++ch)
                c[ch] = src.px(x, y)[ch] / 65535.0;
            bool lit = false;
            for (const auto& e : kE) {
                // The discs lie on the line through the light and the picture centre: 0 is the
                // light itself, 1 the centre, negative values lie behind the light. With the light
                // at 38.4 of 48 columns, 2.1 gives 38.4 - 2.1 * 14.4 = 8.16.
                const double X = Lx + e[0] * (w / 2 - Lx), Y = Ly + e[0] * (h / 2 - Ly), rho = radius * e[1];
                const double d = std::hypot(X - x, Y - y);
                // A size of 0 makes rho 0 and no distance is below it, so the division by rho is
                // never reached. Inside, q stays below 1, which keeps the base of pow positive.
                if (!(d < rho))
                    continue;
                const double q = d / rho;
                double a = 0;
                // Kind 1 climbs to the rim and drops to 0 over the last tenth. Kind 2 is a glow
                // falling from the centre. Kind 3 has the shape of kind 1 on a bent radius, with
                // its peak near q = 0.954. The remaining kind is a thin ring: 0 up to 0.9, 0.4 at
                // 0.92, 1 at 0.95. All of them end at 0 on the rim, so no disc has a hard edge.
                if (e[2] == 1)
                    a = q < 0.9 ? q / 0.9 : 1 - 10 * (q - 0.9);
                else if (e[2] == 2)
                    a = (1 - q) * (1 - q);
                else if (e[2] == 3) {
                    const double u = 1 - std::pow(1 - q, 0.75);
                    a = u < 0.9 ? u / 0.9 : 1 - 10 * (u - 0.9);
                } else
                    a = q < 0.9 ? 0 : (q < 0.95 ? 20 * (q - 0.9) : 1 - 20 * (q - 0.95));
                for (int ch = 0; ch < 3; ++ch)
                    c[ch] += a * e[3 + ch] * p.p[0][0];
                // Set for every pixel inside a disc, even where the ring contributes 0. Pixels
                // outside all discs skip the conversion to double and back, which truncates and
                // could lower them by one.
                lit = true;
            }
            if (lit)
                for (int ch = 0; ch < 3; ++ch)
                    out.img.px(x, y)[ch] = uint16_t(std::min(1.0, c[ch]) * 65535.0);
        }
    return out;
}

// ---- Regenbogen ---------------------------------------------------------------------------------------

Expected rainbowModel(const Image16& src, const MP_Params& p) {
    static const double T[3][23] = {
        {0, 135, 125, 69, 18, 8, 4, 5, 9, 27, 70, 135, 196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0},
        {0, 2, 6, 21, 57, 118, 183, 229, 248, 253, 254, 254, 252, 247, 234, 209, 172, 126, 83, 49, 26, 12, 0},
        {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10, 5, 4, 4, 4, 5, 11, 19, 25, 21, 12, 0}};
    const double pi = effects::kPi;
    Expected out = copyOf(src);
    // The band lies symmetrically around radius 1. At width 0.5 it runs from 0.87 to 1.13; the
    // constant 0.01 keeps it from closing, so outer - inner never becomes a zero divisor.
    const double inner = 1 - (0.24 * p.p[2][0] + 0.01), outer = 2 - inner;
    // Both ends are shares of a half turn. In the test case Lb = 0.06 and Rv = 0.5 - 0.42 = 0.08,
    // so the arc covers 0.06 to 0.92.
    const double Lb = 0.4 * p.p[3][0], Rv = 0.5 - (0.4 * p.p[4][0] + 0.1);
    const double D = std::max(src.width, src.height);
    const double cx = p.p[5][0] * src.width, cy = (0.3 + p.p[5][1]) * src.height;
    const double Ri = D * inner * p.p[1][0], Ro = D * outer * p.p[1][0];
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            // Both differences run from the pixel to the centre, so al is 0 to the left, 0.5
            // straight above and 1 to the right. Below the centre it is negative and fails al >=
            // Lb.
            const double mx = cx - x, dy = cy - y, o = mx * mx + dy * dy, al = std::atan2(dy, mx) / pi;
            if (!(Ri * Ri < o && o < Ro * Ro && al >= Lb && al <= 1 - Rv))
                continue;
            // Position across the band, 0 at Ri and 1 at Ro. sqrt(o) / Ro * outer is the distance
            // in units of the middle radius, so a pixel on that radius gets (1 - 0.87) / 0.26 =
            // 0.5.
            const double v = (std::sqrt(o) / Ro * outer - inner) / (outer - inner);
            const double wexp = (std::sin(6.35 * al * pi) + std::cos(5.39 * al * pi)) * 0.03 + 1;
            // The exponent stays within 0.94 to 1.06 and wavers along the arc. Splitting at 0.5
            // keeps the base of pow from going negative and leaves 0, 0.5 and 1 in place.
            const double A = v > 0.5 ? 0.5 + 0.5 * std::pow(2 * (v - 0.5), wexp)
                                     : 0.5 - 0.5 * std::pow(2 * (0.5 - v), wexp);
            const double B = 22 * A;
            // A triangle over the band, rounded down to 16 bits: 65535 in the middle, 0 at both
            // edges. B = 5.5 gives 32767 and t = 0.5 ^ 0.85 = 0.55.
            const int idx = int((std::abs(B - 11) * -0.0909091 + 1) * 65535) & 0xFFFF;
            double t = std::pow(idx / 65535.0, 0.85);
            // The table has 23 columns, so n may be at most 21 for n + 1 to exist; B = 22 then
            // reads the last column through fr = 1.
            const int n = std::clamp(int(B), 0, 21);
            const double fr = B - n;
            // Fades the first and last tenth of the half turn: 0 at the end itself, 0.5 ^ 0.75 =
            // 0.59 halfway. For parameters from 0 to 1 the two zones do not overlap.
            if (al < Lb + 0.1)
                t *= std::pow((al - Lb) * 10, 0.75);
            if (al > 0.9 - Rv)
                t *= std::pow((al - (0.9 - Rv)) * -10 + 1, 0.75);
            const double E = ((std::cos(5.73 * al * pi) + std::sin(7.31 * al * pi)) * 0.5 * 0.29 + 0.3) * t;
            for (int ch = 0; ch < 3; ++ch) {
                const double col = (T[ch][n] * (1 - fr) + T[ch][n + 1] * fr) / 256;
                // The band colour is mixed with mid grey by E, weighted by t and added to the
                // source, so the rainbow only brightens.
                const double val = (col * (1 - E) + 0.5 * E) * t * p.p[0][0] + src.px(x, y)[ch] / 65535.0;
                out.img.px(x, y)[ch] = uint16_t(std::min(1.0, val) * 65535.0);
            }
        }
    return out;
}

// ---- Moon ---------------------------------------------------------------------------------------------

constexpr int kFaceW = 24, kFaceH = 20;

// The fixed seed yields the same face on each call, so the texture and the model agree without
// sharing an object. The red ramp, 30000 to 53000, makes a shifted or mirrored column visible.
Image16 moonFace() {
    Image16 t = testimg::seededNoise(kFaceW, kFaceH, 77, 20000, 45000);
    for (int y = 0; y < kFaceH; ++y)
        for (int x = 0; x < kFaceW; ++x)
            t.px(x, y)[0] = uint16_t(30000 + 1000 * x);
    return t;
}

// Loads the face into slot 1 with 6 bytes per pixel, three channels of 16 bits. The allocation
// must come first, since the copy writes 24 * 20 * 6 = 2880 bytes through the returned pointer.
// Tests that expect a moon have to call this before running the kernel.
void putMoonFace() {
    const Image16 t = moonFace();
    MP_UI_AllocTextureData(1, t.width, t.height, 6, 0);
    std::memcpy(MP_UI_GetTexturePointer(1), t.data.data(), t.data.size() * 2);
}

Expected moonModel(const Image16& src, const MP_Params& p) {
    const Image16 face = moonFace();
    const int w = src.width, h = src.height;
    // Read from global state when the model runs, so kernel and model must be evaluated under the
    // same panorama mode.
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    std::vector<double> layer(size_t(w) * h * 3, 0.0);
    const double R = 1 + std::min(w, h) * p.p[0][0] * 0.5, phi = 2 * effects::kPi * p.p[1][0];
    // Phase 0 gives L = (0, 0, 2), which makes every dot product positive and nothing lit; phase
    // 0.5 turns it round and lights the whole disc.
    const double L[3] = {2 * std::sin(phi), -0.4 * std::sin(phi), 2 * std::cos(phi)};
    // Runs from 0 to 2: white at 0, (255, 240, 96) at 1, (255, 96, 32) at 2. Both halves meet at d
    // = 1, so the colour has no jump.
    const double d = 2 * p.p[3][0], e = d - 1;
    const double colour[3] = {1, d < 1 ? (240 * d + 255 * (1 - d)) / 255 : (240 * (1 - e) + 96 * e) / 255,
                              d < 1 ? (96 * d + 255 * (1 - d)) / 255 : (96 * (1 - e) + 32 * e) / 255};
    const int cx = int(w * p.p[5][0]), cy = int(h * p.p[5][1]);
    // lit(i, k, radius, f(column, row, dd, -dot / (|n| |L|) * nz)) over the disc of that radius
    auto lit = [&](double radius, auto&& f) {
        const int F = int(1 + radius);
        for (int i = -F; i < F; ++i)
            for (int k = -F; k < F; ++k) {
                int x = cx + k;
                if (cy + i < 0 || cy + i >= h || ((x < 0 || x >= w) && !pano))
                    continue;
                // Two steps, because % keeps the sign in C++: column -3 of 48 becomes 45. Rows are
                // never wrapped, only cut off.
                x = ((x % w) + w) % w;
                const double dd = std::hypot(i, k) / radius;
                if (!(dd < 1))
                    continue;
                // nz is sqrt(1 - dd), not sqrt(1 - dd * dd), so n is not a unit vector; that is
                // why the value passed on divides by the length of n as well as of L.
                const double nz = std::sqrt(1 - dd), n[3] = {k / radius, i / radius, nz};
                const double dot = L[0] * n[0] + L[1] * n[1] + L[2] * n[2];
                if (dot < 0)
                    f(i, k, F, x, cy + i, dd,
                      -dot /
                          std::sqrt((n[0] * n[0] + n[1] * n[1] + nz * nz) *
                                    (L[0] * L[0] + L[1] * L[1] + L[2] * L[2])) *
                          nz);
            }
    };
    // The face pass assigns, the glow pass below adds to what it finds. In the opposite order the
    // face would erase the glow beneath it.
    lit(R, [&](int i, int k, int F, int x, int y, double, double l) {
        double tex[3];
        // Maps -F to F onto the full texture, with F the whole-numbered bound instead of the exact
        // radius: k = 0 reads column 12 of 24, k = -7 with F = 7 reads column 0.
        effects::bilinearValue(face, kFaceW * (double(k) / F * 0.5 + 0.5),
                               kFaceH * (double(i) / F * 0.5 + 0.5), tex);
        for (int ch = 0; ch < 3; ++ch)
            layer[(size_t(y) * w + x) * 3 + ch] =
                std::min(65535.0, std::floor(colour[ch] * tex[ch] * (l * 0.99 + 0.01)));
    });
    // Brightness of the glow by phase: 1.5 at full moon, 1.05 at 0.35, 0 at new moon on either
    // end.
    const double gl = p.p[4][0], v = (1 - 2 * std::abs(p.p[1][0] - 0.5)) * 1.5;
    lit((1 + 6 * gl) * R, [&](int, int, int, int x, int y, double dd, double l) {
        for (int ch = 0; ch < 3; ++ch) {
            double& px = layer[(size_t(y) * w + x) * 3 + ch];
            px = std::min(65535.0, px + std::floor(colour[ch] * 65535 * 3 * gl * 0.25 * (1 - dd) * v *
                                                   (l * 0.99 + 0.01)));
        }
    });
    Expected out(w, h);
    const long c = long(16384.0f * p.p[2][0]);
    for (size_t i = 0; i < layer.size(); ++i) {
        // Works out as s + c * layer / 16384, so where the layer is 0 the source survives exactly.
        // With c = 13107, 20000 plus a layer of 10000 gives 27999. The largest sum, 16384 * 131070
        // = 2147450880, still just fits a signed 32-bit long.
        const long s = src.data[i];
        out.img.data[i] = uint16_t(std::min(65535L, ((16384 - c) * s + c * (s + long(layer[i]))) >> 14));
    }
    return out;
}

// ---- Cases --------------------------------------------------------------------------------------------

std::vector<effects::Case> cases() {
    return {
        {"MP_calcPixelPolarLight",
         [](MP_Params& p) {
             p.p[0][0] = 0.6f, p.p[1][0] = 0.3f, p.p[2][0] = 0.8f, p.p[3][0] = 0.071f;
             p.p[4][0] = 0.1f, p.p[4][1] = 0.2f, p.p[4][2] = 0.9f, p.p[4][3] = 0.35f;
             p.p[5][2] = 0.55f, p.p[5][3] = 0.98f, p.p[5][4] = 0.69f;
         },
         auroraModel, 0},
        {"MP_calcPixelLensFlare",
         [](MP_Params& p) { p.p[0][0] = 0.4f, p.p[1][0] = 0.45f, p.p[2][0] = 0.8f, p.p[2][1] = 0.3f; },
         flareModel, 3},
        {"MP_calcPixelRegenbogen",
         [](MP_Params& p) {
             p.p[0][0] = 0.7f, p.p[1][0] = 0.45f, p.p[2][0] = 0.5f, p.p[3][0] = 0.15f, p.p[4][0] = 0.8f;
             p.p[5][0] = 0.45f, p.p[5][1] = 0.4f;
         },
         rainbowModel, 3},
        {"MP_calcPixelMoon",
         [](MP_Params& p) {
             p.p[0][0] = 0.27f, p.p[1][0] = 0.35f, p.p[2][0] = 0.8f, p.p[3][0] = 0.6f, p.p[4][0] = 0.2f;
             p.p[5][0] = 0.3f, p.p[5][1] = 0.4f;
         },
         moonModel, 3},
    };
}

TEST_F(EffectsLightTest, KernelsFollowTheirFormulas) {
    putMoonFace();
    const Image16 src = effects::effectsImage(48, 40);
    effects::expectModels(cases(), src, 300);
    // The build form is global and steers both the kernel and auroraModel. It is set back right
    // after this check so that the rest runs in the usual form.
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel); // the other order of the aurora's reseeding
    effects::expectModels({cases()[0]}, src, 300);
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    MP_UI_SetPanoramaMode(1);
    MP_Params left = cases()[3].params();
    // The centre falls into column int(0.96) = 0, so column 47 is one step to its left, well
    // inside the disc. It changes in panorama mode and must stay untouched without it.
    left.p[5][0] = 0.02f; // the moon at the left edge continues at the right edge
    const Image16 wrapped = testimg::runKernel("MP_calcPixelMoon", src, left);
    EXPECT_LE(effects::worstDifference(wrapped, moonModel(src, left)), 3);
    EXPECT_NE(wrapped.px(47, 16)[1], src.px(47, 16)[1]);
    MP_UI_SetPanoramaMode(0);
    const Image16 cut = testimg::runKernel("MP_calcPixelMoon", src, left);
    EXPECT_EQ(cut.px(47, 16)[1], src.px(47, 16)[1]);
    EXPECT_NE(cut.px(0, 16)[1], src.px(0, 16)[1]);
}

TEST_F(EffectsLightTest, InPlaceThreadsAndProductionPathAgree) {
    putMoonFace();
    effects::expectSameEverywhere(cases(), effects::effectsImage(52, 150));
}

TEST_F(EffectsLightTest, NeutralSettingsLeaveThePicture) {
    const Image16 src = effects::effectsImage(40, 30);
    putMoonFace();
    const struct {
        const char* kernel;
        int row, column;
        float value;
    } neutral[] = {
        {"MP_calcPixelPolarLight", 0, 0, 0.0f}, // Intensität 0
        {"MP_calcPixelLensFlare", 1, 0, 0.0f},  // Größe 0
        {"MP_calcPixelMoon", 1, 0, 0.0f},       // new moon: face and glow dark
        {"MP_calcPixelMoon", 1, 0, 1.0f},
    };
    for (const auto& n : neutral) {
        SCOPED_TRACE(n.kernel);
        // Kept in a local because c points into it; an iterator into a temporary list would
        // dangle.
        const auto all = cases();
        const auto c = std::find_if(all.begin(), all.end(),
                                    [&](const auto& e) { return std::strcmp(e.kernel, n.kernel) == 0; });
        MP_Params p = c->params();
        p.p[n.row][n.column] = n.value;
        // -9 is none of the expected results, so the check for 0 shows that the kernel really
        // reported success.
        int code = -9;
        EXPECT_TRUE(testimg::runKernel(n.kernel, src, p, &code) == src);
        EXPECT_EQ(code, 0);
    }
}

TEST_F(EffectsLightTest, EdgeCasesOfTheAuroraRainbowAndMoon) {
    const Image16 src = effects::effectsImage(48, 40);
    const MP_Params aurora = cases()[0].params();
    const Image16 base = testimg::runKernel("MP_calcPixelPolarLight", src, aurora);
    MP_Params p = aurora;
    p.p[3][0] = 0.0799f; // the same whole percent of "Variante": the same curtains
    EXPECT_TRUE(testimg::runKernel("MP_calcPixelPolarLight", src, p) == base);
    p.p[3][0] = 0.085f;
    // 8.5 starts a ninth percent and so adds one more reseeding, whereas 7.1 and 7.99 both stop
    // after eight.
    EXPECT_FALSE(testimg::runKernel("MP_calcPixelPolarLight", src, p) == base);
    p = aurora;
    p.p[4][0] = p.p[4][2] = 0.5f; // a vertical line draws every segment into one column pair
    const Image16 vertical = testimg::runKernel("MP_calcPixelPolarLight", src, p);
    // x is exactly 24 in each of the 60 steps, so all light piles up in column 24 and its
    // neighbour gets a share of 0.
    EXPECT_LE(effects::worstDifference(vertical, auroraModel(src, p)), 0);
    EXPECT_GT(testimg::maxAbsDiff(vertical, src), 300);

    // arc ends at 0.4 and 0.6; nothing below the centre row (0.5 of the height)
    MP_Params r = cases()[2].params();
    r.p[3][0] = 1.0f, r.p[4][0] = 0.0f, r.p[5][0] = 0.5f, r.p[5][1] = 0.2f;
    const Image16 arc = testimg::runKernel("MP_calcPixelRegenbogen", src, r);
    EXPECT_LE(effects::worstDifference(arc, rainbowModel(src, r)), 3);
    int changed = 0;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const double a = std::atan2(20.0 - y, 24.0 - x) / effects::kPi;
            const bool same = arc.px(x, y)[0] == src.px(x, y)[0] && arc.px(x, y)[2] == src.px(x, y)[2];
            // Centre (24, 20) follows from 0.5 * 48 and (0.3 + 0.2) * 40. The limits leave 0.01 of
            // slack beyond the arc ends, so rounding of the angle cannot fail the test.
            if (y > 20 || a < 0.39 || a > 0.61) {
                EXPECT_TRUE(same) << x << "," << y;
            }
            changed += same ? 0 : 1;
        }
    // Without this count a kernel that draws nothing would pass the loop above.
    EXPECT_GT(changed, 20);

    // Leuchten 0: the moon adds its face only
    putMoonFace();
    MP_Params m = cases()[3].params();
    m.p[4][0] = 0.0f;
    const Image16 moon = testimg::runKernel("MP_calcPixelMoon", src, m);
    EXPECT_TRUE(moon.px(14 + 8, 16)[0] == src.px(14 + 8, 16)[0]); // beyond the disc (radius 6.4)
    EXPECT_LE(effects::worstDifference(moon, moonModel(src, m)), 3);
}

TEST_F(EffectsLightTest, MissingBufferOrMoonFaceReturnsMinusOneAndLeavesTheTarget) {
    const auto all = cases();
    const std::vector<effects::Case> needBuffer(all.begin(), all.begin() + 2);
    const Image16 src = effects::effectsImage(20, 14);
    // Has to run before putMoonFace, while the texture is still absent. After that call only the
    // refused buffer can cause the -1 of the checks below.
    effects::expectTargetKept({all[3]}, src, -1); // no moon texture
    putMoonFace();
    MP_ClearBuffer();
    ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr);
    effects::expectTargetKept(needBuffer, src, -1);
    effects::expectTargetKept({all[3]}, src, -1);
    // the rainbow needs no buffer
    int code = -9;
    // Only the return code is of interest here; the picture itself is compared elsewhere.
    testimg::runKernel("MP_calcPixelRegenbogen", src, all[2].params(), &code);
    EXPECT_EQ(code, 0);
    MP_ClearBuffer();
}

TEST_F(EffectsLightTest, PolicyRowsMatchTheFamily) {
    MP_Params p = testimg::kernelParams();
    const struct {
        const char* kernel;
        int period, variant;
    } rows[] = {{"MP_calcPixelPolarLight", 0, MP_LAUNCH_SINGLE_SWEEP},
                {"MP_calcPixelLensFlare", 8, MP_LAUNCH_STANDARD},
                {"MP_calcPixelRegenbogen", 8, MP_LAUNCH_STANDARD},
                {"MP_calcPixelMoon", 8, MP_LAUNCH_STANDARD}};
    // The aurora is the odd one out, with one sweep and no progress period: its streaks follow a
    // line across the picture instead of working row by row.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kernel);
        EXPECT_EQ(MP_UI_getKernelSize(r.kernel, &p), 0);
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(r.kernel), 0);
        EXPECT_EQ(MP_getKernelLaunchScheme(r.kernel).progressPeriod, r.period);
        EXPECT_EQ(MP_getKernelLaunchScheme(r.kernel).variant, r.variant);
        // Goes together with the missing OpenCL version checked below: these effects have to run
        // on the CPU.
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(r.kernel), 1);
        ASSERT_NE(MP_FindKernel(r.kernel), nullptr);
        EXPECT_FALSE(MP_FindKernel(r.kernel)->hasOpenCL);
    }
}

} // namespace
