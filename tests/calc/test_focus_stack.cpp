/*
 * Checks the kernels that turn one exposure into a map of 16-bit weights for focus stacking and
 * detail blending. The kernel table drives most tests: each entry names its measure and constants,
 * and the fixture skips entries that the current build form does not run. Single-level kernels are
 * compared with a plain reference that sums a per-pixel measure over the footprint, while pyramid
 * kernels are compared with averages of the single-level kernels on reduced pictures. Other tests
 * cover flat, blurred and tiny input, thread counts, work in place and a missing scratch buffer.
 */
#include "calc_fixture.h"
#include "kernel_fixture.h"

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_state.h"
#include "buildform.h"
#include "focus_stack.h"
#include "testimages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using testimg::FormTest;
using testimg::Image16;

namespace {

// Selects both the per-pixel measure in Ref::measure and the closing formula in reference(). The
// two pyramid kinds have no branch of their own there; their tests build the expected map from the
// Mse and Mce kernels.
enum class Kind { Lin, Lum, Rgb, Var, Mse, Mce, Detail, RgbDetail, PyramidMse, PyramidMce };

// k and power feed the contrast threshold, which reference() applies only in the later form. gain
// is used where a test needs weights that are neither all minimal nor all saturated.
struct KernelCase {
    const char* name;
    Kind kind;
    bool laterOnly;
    float k;     // factor of the contrast limit
    float power; // megapixel exponent of the threshold
    float gain;  // exposure weight p[2][0] that keeps textured weights mostly inside 1..65534
};

// The order matters: the pyramid tests take entries 4 and 5 by index as the plain Mse and Mce
// kernels. New entries belong after them, or those indices must change too.
const KernelCase kKernels[] = {
    {"MP_calcPixelHDRfocusstacklin", Kind::Lin, false, 0.13f, 0.0f, 0.75f},
    {"MP_calcPixelHDRfocusstacklum", Kind::Lum, false, 0.29f, 0.01f, 0.75f},
    {"MP_calcPixelHDRfocusstackrgb", Kind::Rgb, false, 0.32f, 0.05f, 0.6f},
    {"MP_calcPixelHDRfocusstackvar", Kind::Var, false, 0.2f, 0.05f, 0.6f},
    {"MP_calcPixelHDRfocusstackmse", Kind::Mse, true, 0.05f, 0.45f, 0.75f},
    {"MP_calcPixelHDRfocusstackmce", Kind::Mce, true, 0.006f, 0.11f, 1.5f},
    {"MP_calcPixelHDRdetail", Kind::Detail, true, 0.0f, 0.0f, 1.0f},
    {"MP_calcPixelHDRrgbdetail", Kind::RgbDetail, true, 0.0f, 0.0f, 5.0f},
    {"MP_calcPixelHDRfocusstackpyramidmse", Kind::PyramidMse, true, 0.08f, 0.45f, 0.75f},
    {"MP_calcPixelHDRfocusstackpyramidmce", Kind::PyramidMce, true, 0.007f, 0.11f, 1.5f},
};

bool isPyramid(Kind k) { return k == Kind::PyramidMse || k == Kind::PyramidMce; }

// p[3][0] has two uses: the contrast limit for the focus kernels and the preferred brightness for
// the two detail kernels.
MP_Params focusParams(float radius, float weight, float limit) {
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = radius;
    p.p[2][0] = weight;
    p.p[3][0] = limit;
    return p;
}

/// The weight map a kernel writes (one value a pixel at the start of the buffer).
std::vector<uint16_t> weights(const Image16& out) {
    return std::vector<uint16_t>(out.data.begin(), out.data.begin() + size_t(out.width) * out.height);
}

std::vector<uint16_t> runWeights(const KernelCase& kc, const Image16& img, const MP_Params& p,
                                 int* code = nullptr) {
    return weights(testimg::runKernel(kc.name, img, p, code));
}

// Maps a weight to 1..65535, so 0 is never produced. Zero, negative values and NaN all give 1,
// because the negated comparison is also true for NaN. A value of 0.5 gives 32768, and from 1 on
// the result is 65535.
uint16_t codeOf(double v) {
    if (!(v > 0.0))
        return 1;
    if (v >= 1.0)
        return 65535;
    return uint16_t(v * 65534.0 + 1.0);
}

// ---------------------------------------------------------------------------------------------------------
// A plain reference: every footprint sample visited one by one, per-pixel measures recomputed.

struct Ref {
    const Image16& img;
    const MP_Params& p; // completed record
    int w, h;
    // Fixed-point luminance with weights cut to 14 bits. It does not clamp its coordinates, so
    // callers must pass a position inside the picture.
    int lum(int x, int y) const {
        const uint16_t* q = img.px(x, y);
        return (int(p.lumr * 16384.0f) * q[0] + int(p.lumg * 16384.0f) * q[1] +
                int(p.lumb * 16384.0f) * q[2]) >>
               14;
    }
    // Coordinates outside the picture fall back to the nearest edge pixel. A missing neighbour of
    // a border pixel is therefore the border pixel itself and adds no difference.
    const uint16_t* at(int x, int y) const {
        return img.px(x < 0 ? 0 : (x >= w ? w - 1 : x), y < 0 ? 0 : (y >= h ? h - 1 : y));
    }
    // Gives the contrast of one pixel against its direct neighbours; reference() later sums it
    // over the footprint. Integer truncation inside some branches is part of the formula and must
    // stay where it is.
    double measure(Kind k, int x, int y) const {
        static const int dx[4] = {0, 0, -1, 1}, dy[4] = {-1, 1, 0, 0};
        const uint16_t* c = at(x, y);
        double d = 0.0;
        switch (k) {
        case Kind::Rgb:
            for (int i = 0; i < 4; ++i)
                for (int ch = 0; ch < 3; ++ch)
                    d += std::abs(int(at(x + dx[i], y + dy[i])[ch]) - int(c[ch]));
            // Four neighbours with three channels give 12 differences. The mean is truncated to an
            // integer, so a sum of 100 counts as 8.
            return double(int(d) / 12);
        case Kind::Var: {
            int l[5] = {lum(x, y), 0, 0, 0, 0};
            for (int i = 0; i < 4; ++i) {
                // Clamped by hand because lum() reads the position it is given.
                const int nx = x + dx[i] < 0 ? 0 : (x + dx[i] >= w ? w - 1 : x + dx[i]);
                const int ny = y + dy[i] < 0 ? 0 : (y + dy[i] >= h ? h - 1 : y + dy[i]);
                l[i + 1] = lum(nx, ny);
            }
            // Both the mean and the mean deviation are cut to integers. For luminances 100, 100,
            // 100, 100 and 150 the mean is 110, the deviations add up to 80 and the result is 16.
            const int mean = (l[0] + l[1] + l[2] + l[3] + l[4]) / 5;
            int dev = 0;
            for (int v : l)
                dev += std::abs(v - mean);
            return double(dev / 5);
        }
        case Kind::Mse:
            for (int i = 0; i < 4; ++i)
                for (int ch = 0; ch < 3; ++ch) {
                    // Computed in double because a single squared difference can reach about
                    // 4.29e9, more than an int holds.
                    const double e = double(at(x + dx[i], y + dy[i])[ch]) - c[ch];
                    d += e * e;
                }
            return d;
        case Kind::Mce: {
            const int s0 = c[0] + c[1] + c[2];
            for (int ny = -1; ny <= 1; ++ny)
                for (int nx = -1; nx <= 1; ++nx) {
                    if (!nx && !ny)
                        continue;
                    const uint16_t* q = at(x + nx, y + ny);
                    const double dn = std::fabs((q[0] + q[1] + q[2] - s0) / 65535.0 * 0.33333);
                    // Direct neighbours count twice and diagonal ones once, which makes 4 * 2 + 4
                    // * 1 = 12, the divisor below. The cube lets strong edges outweigh many faint
                    // differences.
                    d += (nx && ny ? 1.0 : 2.0) * dn * dn * dn;
                }
            return std::sqrt(d / 12.0);
        }
        case Kind::Detail: {
            // Uses the float luminance weights here, not the 14-bit ones of lum(), so small
            // differences are not truncated away.
            auto l = [this](const uint16_t* q) { return q[0] * p.lumr + q[1] * p.lumg + q[2] * p.lumb; };
            for (int i = 0; i < 4; ++i) {
                const double e = double(l(at(x + dx[i], y + dy[i]))) - l(c);
                d += e * e;
            }
            return d;
        }
        case Kind::RgbDetail:
            for (int i = 0; i < 4; ++i) {
                int m = 0;
                for (int ch = 0; ch < 3; ++ch)
                    m = std::max(m, std::abs(int(at(x + dx[i], y + dy[i])[ch]) - int(c[ch])));
                d += m;
            }
            return d;
        // Lin and Lum never get here, as reference() uses the plain luminance for them.
        default: return 0.0;
        }
    }
};

// Expects a completed record for this picture size. It first computes the measure of every pixel,
// then sums the measures over each footprint and turns the sum into a weight with the formula of
// the kind.
std::vector<uint16_t> reference(const KernelCase& kc, const Image16& img, const MP_Params& p, bool later) {
    const Ref ref{img, p, img.width, img.height};
    const int w = img.width, h = img.height;
    const mp::Window win = mp::windowFor(50.0f, p.p[0][0], &p);
    const int r = win.r;
    // Distance weighting exists only for three kinds in the earlier form; otherwise each sample
    // counts 1 and n is simply the number of samples.
    const bool weighted = !later && (kc.kind == Kind::Lum || kc.kind == Kind::Rgb || kc.kind == Kind::Var);
    const float m = 1.0f / float(r * r);
    // The exposure weight acts as (2 * w)^3: 0.5 is neutral, 0.75 gives 3.375, 1.5 gives 27 and 0
    // removes all contrast.
    const double wexp = std::pow(2.0 * p.p[2][0], 3.0);
    // Outside the later form and for the detail kernels t stays 0, so p[3][0] has no effect as a
    // limit there.
    const bool hasThreshold = later && kc.kind != Kind::Detail && kc.kind != Kind::RgbDetail;
    const double t =
        hasThreshold ? MP_calcFocusStackStrength(p.p[3][0] * kc.k, kc.power, p.p[0][0], w, h) : 0.0;

    std::vector<double> meas(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            meas[size_t(y) * w + x] =
                kc.kind == Kind::Lin || kc.kind == Kind::Lum ? ref.lum(x, y) : ref.measure(kc.kind, x, y);

    std::vector<uint16_t> out(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double c0 = meas[size_t(y) * w + x];
            double s = 0.0, n = 0.0;
            // The footprint is cut at the picture's borders, not extended. Because n counts only
            // the samples visited, the means stay comparable at the edges.
            for (int ky = std::max(-r, -y); ky <= std::min(r, h - 1 - y); ++ky) {
                const int lx = p.lx[500 + ky];
                for (int kx = std::max(-lx, -x); kx <= std::min(lx, w - 1 - x); ++kx) {
                    // The table index stays 0 until kx^2 + ky^2 reaches about r^2, so the weights
                    // are nearly equal across the footprint.
                    const double g =
                        weighted ? MP_exp_table[std::min(65535, int(float(kx * kx + ky * ky) * m))] : 1.0;
                    const double v = meas[size_t(y + ky) * w + x + kx];
                    // Lum compares each sample with the centre here, before summing. The other
                    // kinds sum their measure as it is.
                    s += g * (kc.kind == Kind::Lum ? std::fabs(c0 - v) : v);
                    n += g;
                }
            }
            const uint16_t* px = img.px(x, y);
            const double lf = (px[0] * p.lumr + px[1] * p.lumg + px[2] * p.lumb) / 65535.0;
            double v = 0.0;
            switch (kc.kind) {
            // This is the distance of the centre from the footprint's mean, so brighter and darker
            // samples cancel out. In Lum the absolute value is taken per sample and they do not.
            case Kind::Lin: v = std::fabs(n * c0 - s) / (65535.0 * n) * wexp - t; break;
            case Kind::Lum: v = s / (65535.0 * n) * wexp - t; break;
            // Rgb and Var divide by the pixel's own luminance, which makes the contrast relative;
            // the 0.001 keeps black pixels finite.
            case Kind::Rgb: v = 3 * 0.3333 * (s / n) / 65535.0 / (lf + 0.001) * wexp - t; break;
            case Kind::Var: v = (s / n) / 65535.0 / (lf + 0.001) * wexp - t; break;
            // n stands outside the root, so this is not a root mean square: the same texture gives
            // a smaller weight in a larger footprint.
            case Kind::Mse: v = std::sqrt(s / (65535.0 * 65535.0)) / n * wexp - t; break;
            case Kind::Mce: v = s / n * wexp - t; break;
            default: {
                // k is 1 where the pixel's brightness equals the preferred one and falls linearly
                // with the distance: preferred 0.6 and brightness 0.2 give about 0.6.
                const double k = 1.0 - std::fabs(p.p[3][0] - (px[0] + px[1] + px[2]) / 65535.0 * 0.3333);
                v = k * std::sqrt(s / (65535.0 * 65535.0)) / n * wexp;
            }
            }
            out[size_t(y) * w + x] = codeOf(v);
        }
    return out;
}

// Walks the length of a, so b must be at least as long.
int maxDiff(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i)
        d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return d;
}

/// A softened noise picture: real texture without saturating every weight.
Image16 texture(int w, int h, uint64_t seed) {
    return testimg::boxBlur3(testimg::seededNoise(w, h, seed, 8000, 56000));
}

// Each TEST_P below runs once per build form. A kernel marked laterOnly is skipped in the other
// form, so tests have to ask runs() before calling it.
class FocusStack : public FormTest {
  protected:
    bool later() const { return GetParam() == lumivo::BuildForm::Later; }
    bool runs(const KernelCase& kc) const { return later() || !kc.laterOnly; }
};

// ---------------------------------------------------------------------------------------------------------

TEST(FocusStackStrength, ScalesByMegapixelsAndRadius) {
    // 4000 x 3000 is 12 megapixels, and 12^0.45 is about 3.06, which reduces 0.05 to about 0.0163.
    // The radius b then scales the result: by 2.75 at 0.25, 1.875 at 0.5, 1 at 0.75 and 0.55 at 1.
    // Pictures of one megapixel or less are not divided.
    struct Case {
        float a, e, b;
        int w, h;
        float expected;
    } cases[] = {
        {0.05f, 0.45f, 0.75f, 4000, 3000, 0.05f / std::pow(12.0f, 0.45f)},
        {0.05f, 0.45f, 0.5f, 4000, 3000, 0.05f / std::pow(12.0f, 0.45f) * 1.875f},
        {0.05f, 0.45f, 1.0f, 4000, 3000, 0.05f / std::pow(12.0f, 0.45f) * 0.55f},
        {0.5f * 0.29f, 0.01f, 0.75f, 2000, 1000, 0.145f / std::pow(2.0f, 0.01f)}, // about 0.144
        {0.4f, 0.45f, 0.25f, 1000, 1000, 0.4f * 2.75f},                           // one megapixel: not scaled
        {0.4f, 0.45f, 0.75f, 640, 480, 0.4f},
        {0.3f, 0.5f, 0.75f, 50000, 50000, 0.3f / 50.0f}, // the pixel count exceeds 32 bits
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MP_calcFocusStackStrength(c.a, c.e, c.b, c.w, c.h), c.expected,
                    1e-4f * (1.0f + c.expected))
            << c.w << "x" << c.h << " b=" << c.b;
}

TEST(FocusStackNames, MatchesLeadingPartsOfTheEightNames) {
    // A name matches when it is the beginning of one of the known names, so the empty string and
    // the bare common stem give 1. One extra letter after a full name gives 0, as does null.
    const struct {
        const char* name;
        int expected;
    } cases[] = {{"MP_calcPixelHDRfocusstackmse", 1},
                 {"MP_calcPixelHDRfocusstacklin", 1},
                 {"MP_calcPixelHDRfocusstackpyramidmce", 1},
                 {"MP_calcPixelHDRfocusstack", 1},
                 {"", 1},
                 {"MP_calcPixelHDRaverage", 0},
                 {"MP_calcPixelHDRdetail", 0},
                 {"MP_calcPixelHDRfocusstackmsex", 0},
                 {nullptr, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MP_UI_checkKernelIsFocusStack(c.name), c.expected) << (c.name ? c.name : "(null)");
}

TEST_P(FocusStack, MatchesPlainFootprintSums) {
    // One-pixel-wide and one-row images included, and rows longer than the main tasks' column chunks.
    const int sizes[][2] = {{61, 47}, {300, 6}, {1, 9}, {9, 1}, {1, 1}, {3, 2}};
    for (const KernelCase& kc : kKernels) {
        if (!runs(kc) || isPyramid(kc.kind))
            continue;
        for (const auto& sz : sizes) {
            const Image16 img = texture(sz[0], sz[1], 17);
            // A small contrast limit for the focus stacks, a preferred brightness for the detail kernels.
            MP_Params p = focusParams(0.2f, kc.gain, 0.03f);
            // For these two kinds the 0.03 set above would be read as a preferred brightness near
            // black and push the weights down.
            if (kc.kind == Kind::Detail || kc.kind == Kind::RgbDetail)
                p.p[3][0] = 0.6f;
            int code = -9;
            const std::vector<uint16_t> got = runWeights(kc, img, p, &code);
            ASSERT_EQ(code, 0) << kc.name;
            // Completed only after the run: the kernel receives the raw record, the reference
            // needs the completed one.
            MP_completeKernelParams(kc.name, img.width, img.height, &p);
            const std::vector<uint16_t> want = reference(kc, img, p, later());
            // One unit of difference is allowed for rounding between the kernel and the
            // double-precision sums.
            EXPECT_LE(maxDiff(got, want), 1) << kc.name << " " << sz[0] << "x" << sz[1];
            // Guards against a match that means nothing, such as two maps that are both saturated.
            // Only the largest square-like picture has enough pixels for 50 levels.
            if (sz[0] == 61) {
                EXPECT_GT(std::set<uint16_t>(got.begin(), got.end()).size(), 50u)
                    << kc.name << ": too few levels";
            }
        }
    }
}

TEST_P(FocusStack, UniformExposureGivesMinimumWeight) {
    const Image16 flat = testimg::flatField(23, 17, 30000, 41000, 12000);
    for (const KernelCase& kc : kKernels) {
        if (!runs(kc))
            continue;
        // The limit is 0 and the exposure weight amplifies by 8, so a minimum map can only come
        // from zero contrast and not from a threshold.
        const std::vector<uint16_t> w = runWeights(kc, flat, focusParams(0.3f, 1.0f, 0.0f));
        EXPECT_EQ(*std::max_element(w.begin(), w.end()), 1) << kc.name;
        EXPECT_EQ(*std::min_element(w.begin(), w.end()), 1) << kc.name;
    }
}

TEST_P(FocusStack, SharpCheckerboardOutweighsBlurredCopy) {
    const Image16 sharp = testimg::checkerboard(96, 80, 4, 20000, 40000);
    const Image16 soft = testimg::boxBlur3(sharp);
    for (const KernelCase& kc : kKernels) {
        // The colour detail kernel sums absolute differences, and a blur spreads an edge without changing
        // their sum over a window: it weighs detail, not focus.
        if (!runs(kc) || kc.kind == Kind::RgbDetail)
            continue;
        const MP_Params p = focusParams(0.1f, kc.gain, 0.0f);
        const std::vector<uint16_t> a = runWeights(kc, sharp, p), b = runWeights(kc, soft, p);
        int textured = 0, wins = 0;
        for (int i = 0; i < sharp.width * sharp.height; ++i) {
            const uint16_t* s = &sharp.data[size_t(i) * 3];
            const uint16_t* q = &soft.data[size_t(i) * 3];
            // Inside a square all nine blurred pixels are equal and the copy matches the original.
            // Such pixels say nothing about sharpness and are left out of the count.
            if (s[0] == q[0] && s[1] == q[1] && s[2] == q[2])
                continue; // the blur left this pixel alone
            ++textured;
            wins += a[size_t(i)] > b[size_t(i)];
        }
        // Makes sure the 95 percent below is taken from a large enough sample.
        ASSERT_GT(textured, 1000);
        EXPECT_GT(wins, textured * 95 / 100) << kc.name << ": " << wins << " of " << textured;
    }
}

TEST_P(FocusStack, SameResultWithOneAndEightThreadsAndInPlace) {
    const Image16 img = texture(67, 53, 5);
    const MP_Params p = focusParams(0.25f, 0.5f, 0.2f);
    for (const KernelCase& kc : kKernels) {
        if (!runs(kc))
            continue;
        MP_UI_SetIdealThreadCount(1);
        // The single-thread map is the baseline. The run in place is then compared with the
        // 8-thread map, so all three must agree exactly.
        const std::vector<uint16_t> one = runWeights(kc, img, p);
        MP_UI_SetIdealThreadCount(8);
        const std::vector<uint16_t> eight = runWeights(kc, img, p);
        EXPECT_EQ(one, eight) << kc.name;
        int code = -9;
        const std::vector<uint16_t> inPlace = weights(testimg::runKernelInPlace(kc.name, img, p, &code));
        EXPECT_EQ(code, 0);
        EXPECT_EQ(inPlace, eight) << kc.name << " in place";
    }
}

TEST_P(FocusStack, TinyImagesGiveValidWeights) {
    // Pyramid levels of these sizes are empty or a single pixel; the other kernels are covered by the
    // reference comparison above.
    const int sizes[][2] = {{1, 1}, {1, 6}, {6, 1}, {3, 3}, {7, 5}, {2, 9}};
    for (const KernelCase& kc : kKernels) {
        if (!runs(kc) || !isPyramid(kc.kind))
            continue;
        for (const auto& sz : sizes) {
            const Image16 img = texture(sz[0], sz[1], 3);
            int code = -9;
            const std::vector<uint16_t> w = runWeights(kc, img, focusParams(0.4f, 0.6f, 0.1f), &code);
            EXPECT_EQ(code, 0) << kc.name;
            // 1 is the smallest valid weight; a 0 would reveal a pixel that was left unwritten or
            // badly converted.
            EXPECT_GE(*std::min_element(w.begin(), w.end()), 1) << kc.name;
        }
        // A single column has only the full level: the plain error measure.
        const KernelCase& plain = kc.kind == Kind::PyramidMse ? kKernels[4] : kKernels[5];
        const Image16 column = texture(1, 40, 8);
        MP_Params p = focusParams(0.4f, 0.6f, 0.0f);
        // Compared exactly: with the half and quarter levels absent, the average has to reduce to
        // the full level alone.
        EXPECT_EQ(runWeights(kc, column, p), runWeights(plain, column, p)) << kc.name;
    }
}

/// Box average of a whole picture into w x h: 2h_x x 2h_y source pixels starting half a window before the
/// cell.
Image16 boxDown(const Image16& src, int w, int h) {
    Image16 out(w, h);
    // From 64 to 32 columns sx is 2 and hx is 1, so cell 5 averages columns 9 and 10, and cell 0
    // only column 0 because its left half is cut off. The reduction must be at least 2 in both
    // directions, otherwise the half window is 0 and the box is empty.
    const float sx = float(src.width) / float(w), sy = float(src.height) / float(h);
    const int hx = int(0.5f * sx), hy = int(0.5f * sy);
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j) {
            const int cy = int(float(i) * sy), cx = int(float(j) * sx);
            const int ya = std::max(0, cy - hy), yb = std::min(src.height, cy + hy);
            const int xa = std::max(0, cx - hx), xb = std::min(src.width, cx + hx);
            for (int ch = 0; ch < 3; ++ch) {
                uint32_t sum = 0;
                for (int y = ya; y < yb; ++y)
                    for (int x = xa; x < xb; ++x)
                        sum += src.px(x, y)[ch];
                // The sum is multiplied by a single-precision reciprocal and truncated. The
                // pyramid test compares for equality, so a plain integer division could break it
                // by one unit.
                out.px(j, i)[ch] = uint16_t(int(float(sum) * (1.0f / float((xb - xa) * (yb - ya)))));
            }
        }
    return out;
}

/// Bilinear 14-bit enlargement of a w x h weight map to W x H, edges clamped.
std::vector<uint16_t> bilinearUp(const std::vector<uint16_t>& m, int w, int h, int W, int H) {
    std::vector<uint16_t> out(size_t(W) * H);
    for (int i = 0; i < H; ++i) {
        // Positions scale from the corner without a half-pixel shift. From 24 to 48 rows, row 5
        // falls on 2.5 and mixes rows 2 and 3 with g = 8192, while row 47 falls on 23.5 and uses
        // row 23 twice.
        const float sy = float(h) / float(H) * float(i);
        const int r0 = std::min(int(sy), h - 1), r1 = std::min(r0 + 1, h - 1);
        const int g = int((sy - float(int(sy))) * 16384.0f);
        for (int j = 0; j < W; ++j) {
            const float sx = float(w) / float(W) * float(j);
            const int c0 = std::min(int(sx), w - 1), c1 = std::min(c0 + 1, w - 1);
            const int f = int((sx - float(int(sx))) * 16384.0f);
            auto v = [&](int r, int c) { return int(m[size_t(r) * w + c]); };
            // Rows are blended first and truncated, then columns. Swapping the two steps can
            // change the lowest bit, which the exact comparison would notice. 65535 * 16384 still
            // fits an int.
            const int a = (v(r0, c0) * (16384 - g) + v(r1, c0) * g) >> 14;
            const int b = (v(r0, c1) * (16384 - g) + v(r1, c1) * g) >> 14;
            out[size_t(i) * W + j] = uint16_t((a * (16384 - f) + b * f) >> 14);
        }
    }
    return out;
}

TEST_P(FocusStack, PyramidAveragesFullHalfAndQuarterLevels) {
    // Without a contrast limit each level map is the plain error measure of the scaled picture.
    const Image16 img = texture(64, 48, 21);
    for (const KernelCase& kc : kKernels) {
        if (!runs(kc) || !isPyramid(kc.kind))
            continue;
        const KernelCase& plain = kc.kind == Kind::PyramidMse ? kKernels[4] : kKernels[5];
        const MP_Params p = focusParams(0.1f, kc.gain, 0.0f);
        const std::vector<uint16_t> full = runWeights(plain, img, p);
        // The half and quarter maps come from the plain kernel run on the reduced picture with the
        // same parameters, and are then enlarged to the full size.
        const std::vector<uint16_t> half =
            bilinearUp(runWeights(plain, boxDown(img, 32, 24), p), 32, 24, 64, 48);
        const std::vector<uint16_t> quarter =
            bilinearUp(runWeights(plain, boxDown(img, 16, 12), p), 16, 12, 64, 48);
        std::vector<uint16_t> want(full.size());
        // The sum can reach 196605, so it is formed as int before the truncating division brings
        // it back to 16 bits.
        for (size_t i = 0; i < want.size(); ++i)
            want[i] = uint16_t((int(full[i]) + half[i] + quarter[i]) / 3);
        const std::vector<uint16_t> got = runWeights(kc, img, p);
        EXPECT_EQ(got, want) << kc.name;
        // Shows that the smaller levels really contribute; a kernel returning just the full level
        // would fail here.
        EXPECT_NE(got, full) << kc.name;
    }
}

TEST_P(FocusStack, ExposureWeightZeroGivesMinimumWeight) {
    const Image16 img = texture(20, 20, 9);
    for (const KernelCase& kc : kKernels) {
        if (!runs(kc))
            continue;
        // The exposure factor becomes 0 and removes every contrast term, so the real texture in
        // this picture must still give the minimum everywhere.
        const std::vector<uint16_t> w = runWeights(kc, img, focusParams(0.3f, 0.0f, 0.0f));
        EXPECT_EQ(*std::max_element(w.begin(), w.end()), 1) << kc.name;
    }
}

TEST_P(FocusStack, MissingScratchLeavesTheMapUntouched) {
    const Image16 img = texture(16, 12, 2);
    for (const KernelCase& kc : kKernels) {
        if (!runs(kc))
            continue;
        MP_ClearBuffer();
        ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr); // every later request fails
        Image16 out(img.width, img.height);
        // 777 marks the map before the call, so any write by the kernel shows up in the checks.
        std::fill(out.data.begin(), out.data.end(), uint16_t(777));
        MP_Params p = focusParams(0.3f, 0.5f, 0.0f);
        const int code = MP_executeKernelOnCPU(kc.name, img.width, img.height, img.data.data(),
                                               out.data.data(), 6, 2, &p, -1, 0.0f, 1.0f);
        EXPECT_EQ(code, -1) << kc.name;
        // Minimum and maximum both equal to 777 prove that no value changed in the whole buffer,
        // not only in the part that holds weights.
        EXPECT_EQ(*std::min_element(out.data.begin(), out.data.end()), 777) << kc.name;
        EXPECT_EQ(*std::max_element(out.data.begin(), out.data.end()), 777) << kc.name;
        MP_ClearBuffer();
    }
}

LUMIVO_BOTH_FORMS(FocusStack);

} // namespace
