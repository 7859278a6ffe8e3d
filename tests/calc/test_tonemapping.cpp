/*
 * Checks the tone mapping kernels in two ways. The parameterised suite runs each listed pair of
 * kernel and build form through properties that need no expected image, such as black staying
 * black or the thread count leaving the bits alone. The second suite recomputes pixels in double
 * precision from the lookup tables a kernel run leaves in global memory, so that run has to come
 * first and use the same parameters. Panorama mode and build form are global too and outlast a
 * test, so they are put back afterwards.
 */
#include "calc_fixture.h"
#include "kernel_fixture.h"

#include "MP_buffers.h"
#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_state.h"
#include "testimages.h"
#include "tonemapping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

using testimg::Image16;

namespace {

struct Case {
    const char* kernel;
    lumivo::BuildForm form;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as Case.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.kernel << (c.form == lumivo::BuildForm::Later ? " (later form)" : " (Vantrel form)");
}

// Gives 19 cases: nine kernels in both forms, plus TMintense, which is listed for the later form
// alone.
std::vector<Case> allCases() {
    const char* nine[] = {"TMmeandiff", "TMmeanlog",      "TMmeanlin", "TMmeanexp",    "TMfattal",
                          "TMgradlum",  "TMconstgradlum", "TMsigmoid", "TMlummeangrad"};
    std::vector<Case> cases;
    for (const char* k : nine) {
        cases.push_back({k, lumivo::BuildForm::Vantrel});
        cases.push_back({k, lumivo::BuildForm::Later});
    }
    cases.push_back({"TMintense", lumivo::BuildForm::Later});
    return cases;
}

// The six control points lie as x, y pairs in p.p[5], with x at 0, 0.2 up to 1. Index 2 * i + 1 is
// therefore a height, and tests that write p.p[5][3] bend the curve at x = 0.2.
void setCurve(MP_Params& p, float y) {
    for (int i = 0; i < 6; ++i) {
        p.p[5][2 * i] = float(i) / 5.0f;
        p.p[5][2 * i + 1] = y;
    }
}

// Non-neutral sliders; "Radius" 0.12 gives radius 30 with step 3 at the default quality.
MP_Params tmParams(float radius = 0.12f) {
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = radius;
    p.p[1][0] = 0.8f;
    p.p[2][0] = 0.4f;
    p.p[3][0] = 0.6f;
    p.p[4][0] = 0.3f;
    setCurve(p, 1.0f);
    return p;
}

// Colour ramps under seeded noise, a black block, a lone black pixel in the middle and a white corner.
Image16 scene(int w, int h, uint64_t seed = 7) {
    Image16 img = testimg::colourRamp(w, h);
    testimg::Rng rng(seed);
    for (auto& v : img.data)
        v = uint16_t(std::min(65535, std::max(0, int(v) / 2 + 8000 + rng.range(-6000, 6000))));
    // The patches are written after the noise so that they stay exactly 0 or 65535. The tests rely
    // on these positions: the block covers 2 to 5 in both directions, and the lone pixel is at
    // (40, 30) in an 80 by 60 scene.
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x)
            img.px(x, y)[0] = img.px(x, y)[1] = img.px(x, y)[2] = 0;
    uint16_t* mid = img.px(w / 2, h / 2);
    mid[0] = mid[1] = mid[2] = 0;
    for (int y = h - 4; y < h; ++y)
        for (int x = w - 4; x < w; ++x)
            img.px(x, y)[0] = img.px(x, y)[1] = img.px(x, y)[2] = 65535;
    return img;
}

std::string fullName(const char* kernel) { return std::string("MP_calcPixel") + kernel; }

class TonemappingOperator : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        testimg::initCalc(GetParam().form);
        MP_UI_SetShowExexcuteKernelOutput(0);
    }
    // Runs after a failed assertion as well, so a test that stops halfway through a panorama loop
    // doesn't pass its mode or build form on to the next one.
    void TearDown() override {
        MP_UI_SetPanoramaMode(0);
        MP_UI_Release();
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    }
    std::string name() const { return fullName(GetParam().kernel); }
    Image16 run(const Image16& src, const MP_Params& p) {
        // Starts at a value other than the expected 0, so a run that never stores its result code
        // fails the check.
        int code = -9;
        Image16 out = testimg::runKernel(name(), src, p, &code);
        EXPECT_EQ(code, 0);
        return out;
    }
};

TEST_P(TonemappingOperator, ChangesTheImageButKeepsBlackBlack) {
    const Image16 src = scene(80, 60);
    const Image16 out = run(src, tmParams());
    // Without this check a kernel that merely copied its input would pass the black tests below.
    EXPECT_GT(testimg::maxAbsDiff(out, src), 1000);
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(out.px(x, y)[c], 0) << x << "," << y;
    // The lone black pixel has bright neighbours in its window, unlike the inside of the block, so
    // this catches light bleeding in from the surroundings.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out.px(40, 30)[c], 0);
}

// The curve height is the blend factor between source and mapped colour. At 0 nothing of the
// mapped colour is left, and the result has to match to the bit, with no rounding loss from the
// trip through floating point.
TEST_P(TonemappingOperator, ZeroGradationCurveReturnsTheSource) {
    MP_Params p = tmParams();
    setCurve(p, 0.0f);
    const Image16 src = scene(80, 60);
    EXPECT_EQ(run(src, p), src);
}

TEST_P(TonemappingOperator, InPlaceEqualsTwoBuffers) {
    const Image16 src = scene(80, 60);
    const Image16 two = run(src, tmParams());
    for (int panorama = 0; panorama < 2; ++panorama) {
        MP_UI_SetPanoramaMode(panorama);
        int code = -9;
        const Image16 one = testimg::runKernelInPlace(name(), src, tmParams(), &code);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(one, run(src, tmParams())) << "panorama " << panorama;
    }
    MP_UI_SetPanoramaMode(0);
    // Back in normal mode, the result is compared with the image taken before the loop, so
    // anything the panorama runs left behind in global state would show up here.
    EXPECT_EQ(testimg::runKernelInPlace(name(), src, tmParams()), two);
}

#ifdef LUMIVO_TM_WIDE
// Where the processor has AVX2, groups of eight pixels are summed in one walk: every pixel must come out as
// the four-lane walk maps it, on a width that leaves a ragged end and with windows cut by every edge.
TEST_P(TonemappingOperator, EightLaneWalkEqualsFourLaneWalk) {
    if (!mp_tm::wideLanes())
        GTEST_SKIP() << "no AVX2 on this processor";
    // A width of 101 is twelve groups of eight and five pixels over.
    const Image16 src = scene(101, 37, 11);
    MP_Params p = tmParams(0.06f); // radius 14, step 2
    p.p[5][3] = 0.7f;
    for (int panorama = 0; panorama < 2; ++panorama) {
        MP_UI_SetPanoramaMode(panorama);
        const Image16 wide = run(src, p);
        mp_tm::allowWideLanes(false);
        const Image16 narrow = run(src, p);
        // The switch is global, so it has to be on again before the next wide run and before the
        // test ends.
        mp_tm::allowWideLanes(true);
        // Equal images alone would prove little if both walks returned the source, so the wide one
        // must also have changed it.
        EXPECT_GT(testimg::maxAbsDiff(wide, src), 1000);
        EXPECT_EQ(wide, narrow) << "panorama " << panorama;
    }
}
#endif

// Radius 0 becomes 1: a changed pixel reaches exactly its eight neighbours.
TEST_P(TonemappingOperator, RadiusZeroReachesTheNextPixelsOnly) {
    const Image16 a = testimg::seededNoise(40, 30, 3, 5000, 50000);
    Image16 b = a;
    const int cx = 20, cy = 15;
    // Red 60000 and green 2000 lie outside the 5000 to 50000 asked of the noise, so the pixel
    // differs clearly from the one it replaces.
    b.px(cx, cy)[0] = 60000;
    b.px(cx, cy)[1] = 2000;
    b.px(cx, cy)[2] = 30000;
    const Image16 oa = run(a, tmParams(0.0f));
    const Image16 ob = run(b, tmParams(0.0f));
    bool neighbourChanged = false;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            // The larger of the two offsets counts square rings around the changed pixel: 1 for
            // its eight neighbours, 2 for the next ring, which must already be untouched. The
            // pixel itself, at 0, is not judged.
            const int dist = std::max(std::abs(x - cx), std::abs(y - cy));
            const bool same = oa.px(x, y)[0] == ob.px(x, y)[0] && oa.px(x, y)[1] == ob.px(x, y)[1] &&
                              oa.px(x, y)[2] == ob.px(x, y)[2];
            if (dist >= 2)
                ASSERT_TRUE(same) << x << "," << y;
            else if (dist == 1 && !same)
                neighbourChanged = true;
        }
    // Guards against a kernel that ignores its window, which would pass the distance check without
    // effort.
    EXPECT_TRUE(neighbourChanged);
}

TEST_P(TonemappingOperator, OneThreadAndEightGiveTheSameBits) {
    const Image16 src = scene(97, 200, 11);
    for (int panorama = 0; panorama < 2; ++panorama) {
        MP_UI_SetPanoramaMode(panorama);
        MP_UI_SetIdealThreadCount(1);
        const Image16 one = run(src, tmParams());
        MP_UI_SetIdealThreadCount(8);
        EXPECT_EQ(run(src, tmParams()), one) << "panorama " << panorama;
    }
}

// With a loop step of 3 and radius 1 the first row's windows hold no sample at all; those pixels must
// still come out as their uniform neighbours do, not as garbage from an empty weighted mean.
TEST_P(TonemappingOperator, EmptyWindowBehavesLikeAUniformOne) {
    MP_Params p = tmParams(0.0f);
    // Radius 1 with step 3 leaves one row offset, -1, for a pixel inside the image. In row 0 that
    // offset is outside, and the next one, 2, is already past the radius.
    p.loopstep = 3;
    p.lumr = 1.0f; // grey: fixed-point and float luminance agree exactly
    p.lumg = 0.0f;
    p.lumb = 0.0f;
    const Image16 out = run(testimg::flatField(16, 12, 30000, 30000, 30000), p);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(out.px(x, y)[c], out.px(8, 6)[c], 2) << x << "," << y;
    // Shows that the middle pixel, which serves as the yardstick above, was really mapped and not
    // passed through.
    EXPECT_GT(std::abs(int(out.px(8, 6)[0]) - 30000), 100);
}

TEST_P(TonemappingOperator, MissingScratchReturnsMinusOneAndLeavesTheTarget) {
    const Image16 src = scene(16, 12);
    // Drops the scratch memory earlier tests obtained; otherwise a buffer already large enough
    // could serve the kernel and hide the failure.
    MP_ClearBuffer();
    ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr); // every later request fails up to that size
    MP_Params p = tmParams();
    int code = 0;
    // The distinct values 1, 2, 3 make a partial write to the target visible in the comparison
    // below.
    Image16 dst = testimg::flatField(16, 12, 1, 2, 3);
    MP_completeKernelParams(name().c_str(), 16, 12, &p);
    code = MP_executeKernelUnguarded(name().c_str(), 16, 12, src.data.data(), dst.data.data(), 6, 6, &p, -1,
                                     0.0f, 1.0f);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(dst, testimg::flatField(16, 12, 1, 2, 3));
    // Clears the failed request as well, so that later tests can get scratch memory again.
    MP_ClearBuffer();
}

// GoogleTest needs a unique name for each case, without spaces. Nine kernels occur twice, so the
// form has to be part of the name.
std::string caseName(const ::testing::TestParamInfo<Case>& param) {
    return std::string(param.param.kernel) +
           (param.param.form == lumivo::BuildForm::Later ? "_Later" : "_Vantrel");
}

INSTANTIATE_TEST_SUITE_P(All, TonemappingOperator, ::testing::ValuesIn(allCases()), caseName);

// --- an independent per-pixel evaluation of the CPU formulas, over the tables the run left ---------------

struct RefSums {
    // Running totals over one window, each weighted by the same d: W is the weight itself, S the
    // luminance, T the signed root of the difference, dAbs and dSigned the plain difference, R, G
    // and B the colour. Divide by W to get a mean; all but T are then still in 16-bit units.
    double W = 0, S = 0, T = 0, dAbs = 0, dSigned = 0, R = 0, G = 0, B = 0;
};

// Holds references to the image and the parameters, so both must outlive it. The parameters must
// have gone through MP_completeKernelParams, because window() reads the row widths in p.lx.
struct Reference {
    const Image16& img;
    const MP_Params& p; // the completed record (footprint, spline coefficients)
    int r, s;
    bool panorama;
    bool stateRoots; // roots from MP_sqrt_table

    // Luminance in 14-bit fixed point. The weights are cut to whole 1/16384 steps, so the result
    // can be slightly below the float luminance of the same pixel; with a red weight of 1 and the
    // others 0 it is exactly the red value.
    int lumOf(const uint16_t* px) const {
        return (int(p.lumr * 16384.0f) * px[0] + int(p.lumg * 16384.0f) * px[1] +
                int(p.lumb * 16384.0f) * px[2]) >>
               14;
    }

    RefSums window(int x, int y, int I) const {
        RefSums a;
        int y1 = -r;
        // A window cut by the top edge starts in one of two ways. Normally it moves down by whole
        // steps and keeps its sampling grid: radius 14, step 2 and y = 3 turn -14 into -2, so row
        // 1 is the first. In panorama mode it starts at row 0, here with offset -3. Only columns
        // wrap; rows never do.
        if (y + y1 < 0)
            y1 = panorama ? -y : y1 + ((-(y + y1)) + s - 1) / s * s;
        const int y2 = std::min(r, img.height - 1 - y);
        for (int ky = y1; ky <= y2; ky += s) {
            // Each row has its own half width, which shapes the footprint. The tables are centred
            // on index 500 so that negative offsets can be used.
            const int lx = p.lx[500 + ky];
            int kx = -lx;
            int x2 = lx;
            if (!panorama) {
                // Moves right in whole steps, as the rows do, so the samples stay on the grid that
                // begins at -lx.
                while (x + kx < 0)
                    kx += s;
                x2 = std::min(lx, img.width - 1 - x);
            }
            for (; kx <= x2; kx += s) {
                // The second modulo is needed because % keeps the sign in C++: column -2 of 64
                // gives -2 at first, then 62.
                const int col = ((x + kx) % img.width + img.width) % img.width;
                const uint16_t* px = img.px(col, y + ky);
                const int L = lumOf(px);
                const int D = I - L;
                const int ad = std::abs(D);
                // The weight is a factor for the offset times a factor for the luminance
                // difference, so how much a neighbour counts depends on both its place and its
                // brightness.
                const double d = double(localexp[ky + 500][kx + 500]) * double(MP_temp_table[ad]);
                const double root = stateRoots ? MP_sqrt_table[ad] : MP_temp2_table[ad];
                a.W += d;
                a.S += d * L;
                a.T += d * (D > 0 ? 1 : (D < 0 ? -1 : 0)) * root;
                a.dAbs += d * ad;
                a.dSigned += d * D;
                a.R += d * px[0];
                a.G += d * px[1];
                a.B += d * px[2];
            }
        }
        return a;
    }
};

struct C3 {
    double r, g, b;
};
C3 operator*(C3 c, double k) { return {c.r * k, c.g * k, c.b * k}; }
C3 operator+(C3 a, C3 b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
// The 0.001 under the root keeps black from dividing by zero: it stays black. Other colours come
// out slightly shorter than length 1.
C3 unit(C3 c) { return c * (1.0 / std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + 0.001)); }

// Cuts the fraction off instead of rounding, so 0.5 gives 32767.
uint16_t channel(double v) { return v < 0 ? 0 : (v > 1 ? 65535 : uint16_t(v * 65535.0)); }

enum class RefOp {
    Meanlog,
    Fattal,
    Sigmoid,
    Meandiff,
    Meanlin,
    Meanexp,
    Gradlum,
    Constgradlum,
    Lummeangrad,
    Intense
};

// Evaluates an operator for the whole image. Each pixel goes through the window sums, the light
// compression to b, the operator's own mapping to e, a blend of b and e, and last the gradation
// curve. It reads the global tables, so they must still be those of the run it is compared with.
Image16 referenceRun(RefOp op, const Image16& img, const MP_Params& p, bool panorama) {
    const mp::Window win = mp::windowFor(500.0f, p.p[0][0], &p);
    const Reference ref{img, p, win.r, win.s, panorama, op == RefOp::Meandiff};
    const double p1 = p.p[1][0];
    // With the test's 0.8 this is 0.802 for Meandiff and 0.801 for the others.
    const double s = op == RefOp::Meandiff ? 0.99 * p1 + 0.01 : p1 + 0.001;
    const double licomp = p.p[2][0], detail = p.p[3][0], micro = p.p[4][0];
    const double l = op == RefOp::Fattal || op == RefOp::Intense ? 0.9 : 0.8;
    Image16 out(img.width, img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint16_t* px = img.px(x, y);
            const float cf[3] = {px[0] / 65535.0f, px[1] / 65535.0f, px[2] / 65535.0f};
            const float lum0f = p.lumr * cf[0] + p.lumg * cf[1] + p.lumb * cf[2];
            const int I = std::min(65535, int(65535.0f * lum0f));
            const double lum0 = lum0f;
            const C3 c0 = {cf[0], cf[1], cf[2]};
            const RefSums a = ref.window(x, y, I);
            const double lumsum = a.S / (65535.0 * a.W);
            const double lumdet = a.T / a.W;

            C3 b = c0;
            const double v = 0.99 * licomp + 0.01;
            // Compression sets in above luminance 1 - v and grows linearly to full strength at 1.
            // With licomp 0.4, v is 0.406, so it starts at 0.594, and a luminance of 0.797 gives t
            // = 0.5.
            const double t = (lum0 - (1.0 - v)) / v;
            if (t > 0) {
                auto lc = [&](double c) { return c * (1 - t) + MP_litemp_table[int(65535.0 * c)] * t; };
                b = {lc(c0.r), lc(c0.g), lc(c0.b)};
            }
            C3 e{};
            if (op == RefOp::Meanlog) {
                const double vv = 0.999 * s;
                // Depends on the parameters alone and is the same for all pixels; the window
                // enters through the mean luminance that indexes MP_temp4_table.
                const double num = std::pow(double(MP_log2_table[int(65535.0f * float(vv))]), vv);
                e = b * (num * MP_temp4_table[int(a.S / a.W)]);
            } else if (op == RefOp::Fattal) {
                const double dist = a.dAbs / (65535.0 * a.W);
                // Equal to (lumsum / s)^(dist - 0.95), so surroundings darker than s brighten the
                // pixel: s 0.8, lumsum 0.2 and dist 0.45 give 0.25^-0.5 = 2. Larger differences
                // weaken the effect. A black window would divide by zero and gives 0 instead.
                const double f = lumsum > 0 ? s / lumsum * std::pow(lumsum / s, dist + 0.05) : 0.0;
                e = b * (1 - s) + b * (s * f);
            } else if (op == RefOp::Sigmoid) {
                const double dist = a.dSigned / (65535.0 * a.W);
                const double sx = 2.0 * MP_log2_table[I] - 1.0;
                // A pixel brighter than its surroundings has a positive dist, which lowers vv. As
                // vv is a divisor below, that pixel is raised further.
                const double vv = 1.0 / (1.0 + std::exp(-4.0 * sx) * std::exp(16.0 * dist));
                e = b * (1 - s) + (unit(b) + b) * 0.5 * (s * lum0 / vv);
            } else if (op == RefOp::Meandiff) {
                const C3 colora = {(0.01 + a.R) / (65535.0 * a.W), (0.01 + a.G) / (65535.0 * a.W),
                                   (0.01 + a.B) / (65535.0 * a.W)};
                e = b * (1 - s) + unit(colora) * (s * (lum0 + 0.001) / (lumsum + 0.001));
            } else if (op == RefOp::Meanlin) {
                const double vm = std::clamp(lumsum - lumdet, 0.0, 1.0);
                e = unit(b) * ((lum0 + 1.0) / (vm + 1.0) * s) + b * (1 - s);
            } else if (op == RefOp::Meanexp) {
                const double ve = 0.999 * s;
                e = b * (lumsum > 0 ? std::pow((lum0 + ve) / 2.0 / lumsum, 1.5 * ve) : 1.0);
            } else if (op == RefOp::Gradlum) {
                const double dist = a.dAbs / (65535.0 * a.W);
                const double tm = 0.99 * s;
                const double g = lumsum / (lum0 + 0.01) * dist;
                e = (b * (1 - tm) + b * (0.75 / (lum0 + 0.01) * tm)) * (1 - g) + unit(b) * g;
            } else if (op == RefOp::Constgradlum) {
                // The fourth root lifts small differences, so a mean of 0.0001 already gives 0.1.
                // In a uniform window g is 0 and only the gain from the mean luminance is left.
                const double g = std::pow(a.dAbs / (65535.0 * a.W), 0.25);
                e = b * (1 - s) + (b * g + b * ((1 - g) * 0.75 / (lumsum + 0.01))) * s;
            } else if (op == RefOp::Lummeangrad) {
                // The sign is taken out before the power, since pow with a negative base and a
                // fractional exponent gives NaN.
                const double dist = a.dSigned / (65535.0 * a.W);
                const double term =
                    dist == 0 ? 0.0 : (dist < 0 ? -1 : 1) * std::pow(std::fabs(dist), 1 - 0.5 * s);
                e = b * (1 - s) + b * (s * (1.0 / (lumsum + 0.01) + term));
            } else { // Intense
                const double q = lum0 > 0 ? (s * 0.4 + 0.1) / lum0 * 1.5 : 0.0;
                // The lower limit keeps the exponent positive, so that a zero channel stays 0
                // under pow.
                const double g = std::max(1.0 - s * 0.25 - lumdet, 0.001);
                e = {std::pow(b.r * q, g), std::pow(b.g * q, g), std::pow(b.b * q, g)};
            }
            const double le = std::clamp(p.lumr * e.r + p.lumg * e.g + p.lumb * e.b, 0.0, 1.0);
            // The brighter the mapped colour, the less of it is used: at le = 1 and l = 0.8 its
            // share k drops to 0.2.
            const double k = 1.0 - l * le;
            // Is 0 at mid grey and 1 at black and white, and rises late: luminance 0.25 gives only
            // 0.5^6, about 0.016. At 1 the factor f below is 0 and the pixel keeps b, which is how
            // black stays black.
            const double q6 = std::pow(2.0 * std::fabs(0.5 - lum0), 6.0);
            const double len = std::sqrt(e.r * e.r + e.g * e.g + e.b * e.b);
            const double mic = len > 0 ? 1.0 + 5.0 * lumdet / len : 1.0;
            // In a uniform window lumdet is 0 and this reduces to 1 - q6, whatever the detail and
            // micro sliders say. The closed-form sigmoid test depends on that.
            const double f =
                (1 - q6) * (1 - detail + detail * (micro * mic + (1 - micro) * (1 + 1.3 * lumdet)));
            e = b * (q6 + (1 - k) * f) + e * (k * f);
            // The gradation curve at this luminance: 0 returns the source colour, 1 the full
            // mapping.
            const double m = MP_temp3_table[I];
            const C3 o = c0 * (1 - m) + e * m;
            uint16_t* q = out.px(x, y);
            q[0] = channel(o.r);
            q[1] = channel(o.g);
            q[2] = channel(o.b);
        }
    return out;
}

class TonemappingReference : public testimg::CalcTest {
  protected:
    void SetUp() override {
        testimg::CalcTest::SetUp();
        MP_UI_SetShowExexcuteKernelOutput(0);
    }
    void TearDown() override {
        MP_UI_SetPanoramaMode(0);
        testimg::CalcTest::TearDown();
    }
};

// Edges, stepped windows, both column rules and the mappings against a straightforward evaluation.
TEST_F(TonemappingReference, MatchesTheFormulasPixelForPixel) {
    const struct {
        const char* kernel;
        RefOp op;
    } ops[] = {{"TMmeanlog", RefOp::Meanlog},         {"TMfattal", RefOp::Fattal},
               {"TMsigmoid", RefOp::Sigmoid},         {"TMmeandiff", RefOp::Meandiff},
               {"TMmeanlin", RefOp::Meanlin},         {"TMmeanexp", RefOp::Meanexp},
               {"TMgradlum", RefOp::Gradlum},         {"TMconstgradlum", RefOp::Constgradlum},
               {"TMlummeangrad", RefOp::Lummeangrad}, {"TMintense", RefOp::Intense}};
    const Image16 src = scene(75, 41, 5);
    for (const auto& o : ops)
        for (int panorama = 0; panorama < 2; ++panorama) {
            // the tenth operator exists in the later program only
            lumivo::setBuildForm(o.op == RefOp::Intense ? lumivo::BuildForm::Later
                                                        : lumivo::BuildForm::Vantrel);
            MP_UI_SetPanoramaMode(panorama);
            MP_Params p = tmParams(0.06f); // radius 14, step 2
            p.p[5][3] = 0.7f;              // a curved gradation
            const Image16 out = testimg::runKernel(fullName(o.kernel), src, p);
            // Comes after the run because runKernel got p as it was, without filling in the
            // caller's record, while referenceRun needs the row widths.
            MP_completeKernelParams(fullName(o.kernel).c_str(), src.width, src.height, &p);
            const Image16 expected = referenceRun(o.op, src, p, panorama != 0);
            EXPECT_LE(testimg::maxAbsDiff(out, expected), 2) << o.kernel << " panorama " << panorama;
            if (testimg::maxAbsDiff(out, expected) > 2)
                testimg::dumpComparison(std::string(o.kernel) + "_ref", out, expected);
        }
    // The last operator in the list leaves the later form set, so it has to be reset here.
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
}

// Panorama windows wrap around the columns, other windows stop at the edge.
TEST_F(TonemappingReference, PanoramaColumnsWrap) {
    // Only columns 58 to 63 differ between the images. From column 1 they are 57 or more away
    // directly, but 2 to 7 away across the seam, so column 1 can change only if windows wrap.
    Image16 a = scene(64, 20, 9);
    Image16 b = a;
    for (int y = 0; y < 20; ++y)
        for (int x = 58; x < 64; ++x)
            b.px(x, y)[0] = b.px(x, y)[1] = b.px(x, y)[2] = 30000;
    for (int panorama = 0; panorama < 2; ++panorama) {
        MP_UI_SetPanoramaMode(panorama);
        const Image16 oa = testimg::runKernel("MP_calcPixelTMfattal", a, tmParams(0.04f));
        const Image16 ob = testimg::runKernel("MP_calcPixelTMfattal", b, tmParams(0.04f));
        bool leftChanged = false;
        for (int y = 0; y < 20; ++y)
            for (int c = 0; c < 3; ++c)
                leftChanged |= oa.px(1, y)[c] != ob.px(1, y)[c];
        EXPECT_EQ(leftChanged, panorama == 1);
    }
}

// On a uniform area the signed difference is 0 and the logistic curve alone maps the grey; at luminance
// sqrt(2) - 1 the curve is at its midpoint 0.5.
TEST_F(TonemappingReference, SigmoidOnAUniformAreaFollowsTheClosedForm) {
    for (const double grey : {std::sqrt(2.0) - 1.0, 0.2, 0.55}) {
        const auto g16 = uint16_t(std::lround(grey * 65535.0));
        MP_Params p = tmParams(0.04f);
        p.lumr = 1.0f; // red alone: the fixed-point and float luminances agree exactly on grey
        p.lumg = 0.0f;
        p.lumb = 0.0f;
        // Compression now starts at luminance 0.891, above all three greys, so b is simply the
        // source grey.
        p.p[2][0] = 0.1f;
        const Image16 out =
            testimg::runKernel("MP_calcPixelTMsigmoid", testimg::flatField(24, 16, g16, g16, g16), p);
        const double lum0 = g16 / 65535.0;
        const double sx = 2.0 * std::log2(1.0 + lum0) - 1.0;
        // For the first grey log2(1 + lum0) is 0.5, so sx is 0 and the curve gives 1 / (1 + 1);
        // the literal 0.5 states that midpoint independently of the formula.
        const double v = grey == 0.2 || grey == 0.55 ? 1.0 / (1.0 + std::exp(-4.0 * sx)) : 0.5;
        const double s = 0.801;
        const C3 b = {lum0, lum0, lum0};
        const C3 e0 = b * (1 - s) + (unit(b) + b) * 0.5 * (s * lum0 / v);
        const double k = 1.0 - 0.8 * std::clamp(e0.r, 0.0, 1.0);
        const double q6 = std::pow(2.0 * std::fabs(0.5 - lum0), 6.0);
        // The general blend with lumdet 0 and a curve height of 1. Red alone carries the
        // luminance, so e0.r also serves as the mapped luminance in k.
        const double expected = b.r * (q6 + (1 - k) * (1 - q6)) + e0.r * k * (1 - q6);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 24; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(out.px(x, y)[c], expected * 65535.0, 2.0) << grey << " at " << x << "," << y;
    }
}

// The light-compression table: (i/65535)^(0.999 x + 1.001).
TEST_F(TonemappingReference, LightCompressionTable) {
    // The table is global and holds one setting at a time, so it must be rebuilt before each group
    // of checks. For 0.5 the exponent is 1.5005.
    MP_Pre_calcPixelLItable(0.5f);
    const double q = 0.999 * 0.5 + 1.001;
    for (int i : {0, 1, 100, 32768, 65535})
        EXPECT_NEAR(MP_litemp_table[i], std::pow(i / 65535.0, q), 1e-6) << i;
    // Lichtkompression 0 still bends luminances above 0.99, with exponent 1.001.
    MP_Pre_calcPixelLItable(0.0f);
    // Luminance 0.999 is nine tenths of the way from 0.99 to 1, hence the 0.1 and 0.9 shares in
    // the next check.
    const mp_tm::Color bright = MP_calcTMtonecompressionfromtable({0.8f, 0.999f, 1.0f}, 0.999f, 0.0f);
    EXPECT_NEAR(bright.r, 0.8 * 0.1 + std::pow(0.8, 1.001) * 0.9, 1e-5);
    EXPECT_NEAR(bright.b, 1.0, 1e-5);
    const mp_tm::Color dim = MP_calcTMtonecompressionfromtable({0.5f, 0.4f, 0.3f}, 0.4f, 0.0f);
    // Luminance 0.4 is below the threshold, so the colour must come back exactly, without a
    // tolerance.
    EXPECT_EQ(dim.g, 0.4f);
}

} // namespace
