// Local contrast, local white balance, chromatic aberration and black-and-white against their formulas in
// double precision, over the frame's window walk.

#include "colour_harness.h"

#include "MP_buffers.h"
#include "MP_launch.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace colourtest;

namespace {

const float kRising[12] = {0.0f, 0.3f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
// Every height is 1, so the mask lets the whole effect through and the blend with the input hides
// nothing.
const float kFull[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

double atIndex(double x) { return std::floor(std::clamp(x, 0.0, 1.0) * 65535.0) / 65535.0; }
double sgn(double v) { return double((v > 0) - (v < 0)); }

// The window of a kernel by the frame's rules, for a radius factor and the record.
struct Walk {
    // Keeps a pointer to the record passed to the constructor, so a Walk must not outlive that
    // record.
    mp::LaunchBlock b;
    std::vector<int> lum; // 16-bit fixed-point luminance
    bool panorama;
    Walk(const MP_Params& p, const Image16& src, int r, int s) : panorama(p.panoramamode != 0) {
        b.width = src.width, b.height = src.height, b.r = r, b.s = s, b.params = &p;
        const mp::LumWeights lw(&p);
        for (int y = 0; y < src.height; ++y)
            for (int x = 0; x < src.width; ++x)
                lum.push_back(lw.of(src.px(x, y)));
    }
    // The sample positions come from the library's own window walk, so these tests check the
    // arithmetic on the samples and not the walk itself. f receives the offsets kx and ky and the
    // image position col and row, with col already wrapped in panorama mode.
    template <typename F>
    void visit(int x, int y, F&& f) const {
        const mp::ColumnWrap wrap(b.width, panorama);
        mp::forEachWindowSample(b, wrap, x, y, f);
    }
    int at(int col, int row) const { return lum[size_t(row) * b.width + col]; }
};

Walk localWalk(const MP_Params& p, const Image16& src) {
    const mp::Window w = mp::windowFor(500.0f, p.p[0][0], &p);
    return Walk(p, src, w.r, w.s);
}

// exp(-trunc((kx² + ky²) m) / 65535) with m in single precision, as the distance table holds it
double distance(int kx, int ky, float m) {
    // For radius 7, m is 65535 / 98 = 668.7; the offset (3, 4) gives 25 * m = 16718 after
    // truncation and a weight of about 0.775. The cap at 65535 means that no weight falls below
    // 1/e.
    return std::exp(-std::min(int(float(kx * kx + ky * ky) * m), 65535) / 65535.0);
}

template <int Effect>
Image16 local(const MP_Params& p, const Image16& src) {
    const Walk walk = localWalk(p, src);
    const float m = 65535.0f / (2.0f * float(walk.b.r * walk.b.r));
    // Each effect maps the same setting to its own strength. A setting of 0.7 gives 2.25, 0.6, 3.6
    // and 0.7 in that order. The first three have a neutral point, at 0.25, 0.5 and 0.25, below
    // which the strength turns negative.
    const double S[4] = {(p.p[1][0] - 0.25) * 5, (p.p[1][0] - 0.5) * 3, (p.p[1][0] - 0.25) * 8, p.p[1][0]};
    const double s = S[Effect];
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            double c[3];
            for (int i = 0; i < 3; ++i)
                c[i] = in01(src.px(x, y)[i]);
            const float cf[3] = {float(c[0]), float(c[1]), float(c[2])};
            // Computed in single precision and then truncated, because i0 is compared with 16-bit
            // luminances and also selects the mask entry. A double here could land on the
            // neighbouring integer.
            const float l0f = p.lumr * cf[0] + p.lumg * cf[1] + p.lumb * cf[2];
            const int i0 = int(l0f * 65535.0f);
            const double l0 = l0f;
            double W = 0, Sl = 0, Sc[3] = {0, 0, 0};
            walk.visit(x, y, [&](int kx, int ky, int col, int row) {
                const int l16 = walk.at(col, row);
                const double dl = std::abs(i0 - l16) / 65535.0;
                // Local Contrast's surround leaves out what lies across an edge
                const double edge = Effect == 0 ? std::exp(-(dl / 0.3) * (dl / 0.3)) : 1.0;
                // The 0.01 bounds the weight where luminances are equal: a difference of 0
                // multiplies the distance weight by 100, a difference of 0.09 by 10.
                const double w = distance(kx, ky, m) / (dl + 0.01) * edge;
                W += w;
                Sl += w * l16;
                for (int i = 0; i < 3; ++i)
                    Sc[i] += w * src.px(col, row)[i];
            });
            // An empty window leaves W at 0. The pixel's own luminance then stands in for the
            // mean, so the difference is 0 and no contrast is added.
            const double mean = W > 0 ? Sl / W / 65535 : l0;
            double e[3];
            for (int i = 0; i < 3; ++i) {
                const double a = W > 0 ? Sc[i] / W / 65535 : c[i];
                if (Effect == 0) {
                    const double d = l0 - mean;
                    // The power v^(1 + 4v) passes small differences almost linearly and holds back
                    // large ones: 0.1 becomes about 0.04 and 0.5 only 0.125. With a negative s the
                    // same term pulls the pixel toward the mean.
                    const double v = atIndex(std::fabs(d));
                    e[i] = c[i] * (l0 + sgn(d) * s * std::pow(v, 1 + 4 * v)) / (l0 + 0.001);
                } else if (Effect == 1) {
                    // The absolute difference makes pixels lighter and darker than their surround
                    // move the same way, and the square of c gives bright channels the larger
                    // share.
                    e[i] = c[i] + 20 * s * std::fabs(l0 - mean) * c[i] * c[i];
                } else if (Effect == 2) {
                    // Unlike the first effect, this compares each channel with its own local mean,
                    // so the channels can move apart and the colour changes along with the
                    // brightness.
                    const double d = c[i] - a, v = atIndex(std::fabs(d));
                    e[i] = c[i] * (l0 * (1 - s / 7) + s / 7 * a + sgn(d) * s * std::pow(v, 1 + 4 * v)) /
                           (l0 + 0.001);
                } else {
                    const double d = a - c[i];
                    // The channel moves away from its local mean. The exponent below 1 enlarges
                    // small differences: at s = 0.7 it is 0.65 and turns 0.01 into about 0.05. A
                    // difference of exactly 0 adds nothing, because sgn gives 0.
                    e[i] = s * (c[i] - sgn(d) * std::pow(atIndex(std::fabs(d)), 1 - s / 2)) + (1 - s) * c[i];
                }
                e[i] = std::clamp(e[i], 0.0, 1.0);
            }
            // The low 16 bits keep the index within the 65536 mask entries.
            const double q = maskAt(p.p[2], (i0 & 0xFFFF) / 65535.0);
            for (int i = 0; i < 3; ++i)
                out.px(x, y)[i] = out16(c[i] * (1 - q) + e[i] * q);
        }
    return out;
}

Image16 localWhitebalance(const MP_Params& p, const Image16& src) {
    const Walk walk = localWalk(p, src);
    const float m = 65535.0f / (2.0f * float(walk.b.r * walk.b.r));
    const double S = p.p[1][0] * 0.45;
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const uint16_t* in = src.px(x, y);
            const int i0 = int((p.lumr * in[0] * mp::kInv65535 + p.lumg * in[1] * mp::kInv65535 +
                                p.lumb * in[2] * mp::kInv65535) *
                               65535.0f);
            double W = 0, Sc[3] = {0, 0, 0};
            walk.visit(x, y, [&](int kx, int ky, int col, int row) {
                // With 0.001 in the divisor, ten times less than in local, the mean leans much
                // more on neighbours of nearly equal luminance: a match counts 1000 times its
                // distance weight, a difference of 0.009 only 100 times.
                const double w = distance(kx, ky, m) / (std::abs(i0 - walk.at(col, row)) / 65535.0 + 0.001);
                W += w;
                for (int i = 0; i < 3; ++i)
                    Sc[i] += w * src.px(col, row)[i];
            });
            double A[3];
            // Divides by W without a check, so this reference needs at least one sample in every
            // window. The test for empty windows compares the kernel with the input instead of
            // calling it.
            for (int i = 0; i < 3; ++i)
                A[i] = std::pow(std::floor(Sc[i] / W) / 65535.0, 2.0);
            // Scales the squared means so that the largest is 1, which leaves only the colour
            // cast. In an all-black surround M is 0 and the values are kept as they are.
            const double M = std::max({A[0], A[1], A[2]});
            for (double& a : A)
                a = M > 0 ? a / M : a;
            for (int i = 0; i < 3; ++i) {
                // A channel stronger than the average of the cast is lowered and a weaker one
                // raised: A = (1, 0.5, 0.5) gives k = 0.667 for red and 1.167 for the others. A
                // neutral surround gives k of almost exactly 1 and leaves the pixel alone.
                const double k = 1 + (A[0] + A[1] + A[2]) * 0.33333 - A[i], c = in01(in[i]);
                out.px(x, y)[i] = out16(c * (1 - S) + c * k * k * S);
            }
        }
    return out;
}

Image16 chromaticAberration(const MP_Params& p, const Image16& src) {
    // At least 1, because the distance factor below divides by r * r.
    const int r = std::max(1, int(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier));
    const Walk walk(p, src, r, 1);
    const float m = 1.0f / float(r * r);
    const double P = p.p[1][0] * 20;
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const uint16_t* in = src.px(x, y);
            const int l0 = walk.at(x, y);
            double W = 0, D = 0;
            walk.visit(x, y, [&](int kx, int ky, int col, int row) {
                const double w = distance(kx, ky, m) / (std::abs(l0 - walk.at(col, row)) / 65535.0 + 0.05);
                const uint16_t* q = src.px(col, row);
                W += w;
                D += w * (std::abs(in[0] - q[0]) + std::abs(in[1] - q[1]) + std::abs(in[2] - q[2]));
            });
            // Averages the three channel differences, ignores the first 0.02 and multiplies the
            // rest by P. With the test setting 0.9, P is 18, so the pixel becomes fully grey once
            // the average difference reaches about 0.076.
            const double t = std::clamp((D / W * 0.3333 / 65535 - 0.02) * P, 0.0, 1.0);
            for (int i = 0; i < 3; ++i)
                out.px(x, y)[i] = out16(in01(in[i]) * (1 - t) + l0 / 65535.0 * t);
        }
    return out;
}

Image16 blackWhite(const MP_Params& p, const Image16& src) {
    Walk walk = localWalk(p, src);
    // Reduces the luminances to 8 bits, so that they can index the 256 histogram bins directly.
    for (int& l : walk.lum)
        l >>= 8;
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            std::vector<int> hist(256, 0);
            int n = 0;
            walk.visit(x, y, [&](int, int, int col, int row) { ++hist[size_t(walk.at(col, row))], ++n; });
            const int A = int(float(n) * p.p[1][0]);
            int k = 0, sum = 0;
            // k ends one past the first bin at which the running count exceeds A. With 4 samples
            // in bin 10, 6 in bin 20 and A = 6, the count passes 6 at bin 20 and k is 21. If the
            // count never exceeds A, the loop stops at k = 256, which is a threshold of 1.
            while (k < 256 && (sum += hist[size_t(k++)]) <= A) {
            }
            double c[3];
            for (int i = 0; i < 3; ++i)
                c[i] = in01(src.px(x, y)[i]);
            const float l0 = float(p.lumr * float(c[0]) + p.lumg * float(c[1]) + p.lumb * float(c[2]));
            // The pixel's luminance is not reduced to 8 bits here but compared with the lower edge
            // of bin k, so pixels within the bin that ended the count turn black.
            const double v = l0 >= k / 256.0 ? 1 : 0;
            const double q = maskAt(p.p[2], atIndex(l0));
            for (int i = 0; i < 3; ++i)
                out.px(x, y)[i] = out16(c[i] * (1 - q) + v * q);
        }
    return out;
}

// --- parameters -------------------------------------------------------------------------------------------

void localParams(MP_Params& p) {
    p.p[0][0] = 0.03f; // radius 7 at the calculation quality of 0.5
    p.p[1][0] = 0.7f;
    setCurve(p.p[2], kRising);
}
void contourParams(MP_Params& p) {
    localParams(p);
    p.p[1][0] = 0.9f;
}
void smoothingParams(MP_Params& p) {
    localParams(p);
    p.p[1][0] = 0.05f; // below the neutral strength: pulled toward the local mean
}
// No mask curve is set here or for the chromatic settings, because neither reference reads one.
void whitebalanceParams(MP_Params& p) { p.p[0][0] = 0.03f, p.p[1][0] = 0.9f; }
void chromaticParams(MP_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.9f; }
void blackWhiteParams(MP_Params& p) {
    p.p[0][0] = 0.03f, p.p[1][0] = 0.6f;
    setCurve(p.p[2], kRising);
}

class ColourLocalTest : public testimg::CalcTest {};

TEST_F(ColourLocalTest, KernelsFollowTheirFormulas) {
    // localParams serves three effects, as each maps 0.7 to its own strength. smoothingParams adds
    // the negative side of Local Contrast, where 0.05 gives a strength of -1.
    const Case cases[] = {
        {"MP_calcPixelLocalContrast", localParams, local<0>, 2},
        {"MP_calcPixelLocalContrast", smoothingParams, local<0>, 2, 1},
        {"MP_calcPixelLocalContour", contourParams, local<1>, 2},
        {"MP_calcPixelColorContrast", localParams, local<2>, 4},
        {"MP_calcPixelColorContrast", localParams, local<2>, 4, 1},
        {"MP_calcPixelVeilingGlare", localParams, local<3>, 2},
        {"MP_calcPixelLocalWhitebalance", whitebalanceParams, localWhitebalance, 2},
        {"MP_calcPixelLocalWhitebalance", whitebalanceParams, localWhitebalance, 2, 1},
        {"MP_calcPixelChromaticAberration", chromaticParams, chromaticAberration, 2},
        {"MP_calcPixelChromaticAberration", chromaticParams, chromaticAberration, 2, 1},
        {"MP_calcPixelBlackWhite", blackWhiteParams, blackWhite, 2},
        {"MP_calcPixelBlackWhite", blackWhiteParams, blackWhite, 2, 1},
    };
    checkCases(cases, std::size(cases), testImage());
}

TEST_F(ColourLocalTest, EmptyWindowsHaveADefinedResult) {
    // A loop step of 5 with the radius clamped to 1: the first row and column see no sample. Local contrast
    // then takes the pixel as its own mean, the white balance keeps the pixel.
    MP_UI_SetLoopstep(5);
    const Image16 src = testImage(11, 9);
    MP_Params p = testimg::kernelParams();
    localParams(p);
    p.p[0][0] = 0.0f;
    // With the mask at 1 the output is the bare effect, so the values expected below need no blend
    // with the input.
    setCurve(p.p[2], kFull);
    Image16 out = testimg::runKernel("MP_calcPixelLocalContrast", src, p);
    for (int i = 0; i < 3; ++i) {
        const double c = in01(src.px(0, 0)[i]);
        EXPECT_EQ(out.px(0, 0)[i], out16(c)) << "black pixel";
        const uint16_t* in = src.px(3, 0);
        const float l0 =
            p.lumr * in[0] * mp::kInv65535 + p.lumg * in[1] * mp::kInv65535 + p.lumb * in[2] * mp::kInv65535;
        // With the pixel as its own mean only the factor l0 / (l0 + 0.001) is left of the formula,
        // so the channel comes out slightly darker than the input.
        EXPECT_NEAR(out.px(3, 0)[i], in[i] * l0 / (l0 + 0.001f), 1.0);
    }
    whitebalanceParams(p);
    p.p[0][0] = 0.0f;
    out = testimg::runKernel("MP_calcPixelLocalWhitebalance", src, p);
    for (int x = 0; x < 11; ++x)
        EXPECT_TRUE(std::equal(out.px(x, 0), out.px(x, 0) + 3, src.px(x, 0))) << x;
    // and the whole image follows the formula with that rule
    MP_Params q = testimg::kernelParams();
    localParams(q);
    q.p[0][0] = 0.0f;
    const Image16 contrast = testimg::runKernel("MP_calcPixelLocalContrast", src, q);
    // Completed only after the kernel run, because the reference needs the window data in the
    // record. The loop step is still 5 here, so both sides leave the same windows empty.
    MP_completeKernelParams("MP_calcPixelLocalContrast", 11, 9, &q);
    EXPECT_LE(testimg::maxAbsDiff(local<0>(q, src), contrast), 2);
    // The loop step is global, so it goes back to 1 before other tests run.
    MP_UI_SetLoopstep(1);
}

// A window that stays inside the image gives the same bits whether the columns would wrap or stop at the
// edge, however the row is walked: the panorama rule only changes the pixels whose window reaches an edge.
TEST_F(ColourLocalTest, InteriorPixelsDoNotDependOnTheColumnRule) {
    const Image16 src = testImage(67, 31);
    for (const char* kernel : {"MP_calcPixelLocalContrast", "MP_calcPixelLocalContour"})
        for (int step : {1, 3}) {
            SCOPED_TRACE(std::string(kernel) + " step " + std::to_string(step));
            MP_UI_SetLoopstep(step);
            MP_Params p = testimg::kernelParams();
            localParams(p);
            MP_UI_SetPanoramaMode(0);
            const Image16 edged = testimg::runKernel(kernel, src, p);
            MP_UI_SetPanoramaMode(1);
            const Image16 wrapped = testimg::runKernel(kernel, src, p);
            MP_UI_SetPanoramaMode(0);
            MP_completeKernelParams(kernel, src.width, src.height, &p);
            const int r = mp::windowFor(500.0f, p.p[0][0], &p).r;
            // The half-width differs from row to row, so the largest over all window rows gives
            // the number of columns to leave out on each side.
            const int reach = *std::max_element(p.lx + 500 - r, p.lx + 500 + r + 1); // widest window row
            // Makes sure that at least nine interior columns are left. Otherwise the loops below
            // could compare nothing and the test would still pass.
            ASSERT_LT(2 * reach + 8, src.width);
            int differing = 0;
            for (int y = r; y < src.height - r; ++y)
                for (int x = reach; x < src.width - reach; ++x)
                    differing += !std::equal(edged.px(x, y), edged.px(x, y) + 3, wrapped.px(x, y));
            EXPECT_EQ(differing, 0);
            EXPECT_GT(testimg::maxAbsDiff(edged, src), 500); // the settings do change the picture
        }
    MP_UI_SetLoopstep(1);
}

TEST_F(ColourLocalTest, BlackWhiteAtFullWhitePointStaysInsideItsBins) {
    // At "Weißpunkt" 1 the running sum never exceeds the sample count: the threshold is 1, so with the mask
    // at 1 only white pixels stay white.
    Image16 src = testImage(15, 11);
    MP_Params p = testimg::kernelParams();
    blackWhiteParams(p);
    // A equals the number of samples, which the running sum can reach but not exceed, so k runs to
    // 256.
    p.p[1][0] = 1.0f;
    setCurve(p.p[2], kFull);
    const Image16 out = testimg::runKernel("MP_calcPixelBlackWhite", src, p);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 15; ++x) {
            const bool white =
                src.px(x, y)[0] == 65535 && src.px(x, y)[1] == 65535 && src.px(x, y)[2] == 65535;
            // One channel is enough: with the mask at 1 all three receive the same black or white
            // value.
            EXPECT_EQ(out.px(x, y)[0], white ? 65535 : 0) << x << "," << y;
        }
}

TEST_F(ColourLocalTest, MissingScratchLeavesTheImage) {
    expectMissingScratchFails({"MP_calcPixelLocalContrast", "MP_calcPixelLocalContour",
                               "MP_calcPixelColorContrast", "MP_calcPixelVeilingGlare",
                               "MP_calcPixelLocalWhitebalance", "MP_calcPixelChromaticAberration",
                               "MP_calcPixelBlackWhite"},
                              localParams);
}

} // namespace
