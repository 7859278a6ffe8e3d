#include "calc_fixture.h"
#include "kernel_fixture.h"

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_state.h"
#include "testimages.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using testimg::CalcTest;
using testimg::Image16;

namespace {

// A record with the weights 1/4, 1/2, 1/4 (a grey pixel's fixed-point luminance is its value), the main
// slider, the second slider and a flat masking curve at 1 in row 1 unless `curve` is false.
MP_Params detailParams(float p0, float p1 = 0.0f, bool curve = true) {
    MP_Params p = testimg::kernelParams();
    p.lumr = 0.25f;
    p.lumg = 0.5f;
    p.lumb = 0.25f;
    p.p[0][0] = p0;
    if (curve) {
        const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
        for (int i = 0; i < 12; ++i)
            p.p[1][i] = flat[i];
    } else {
        p.p[1][0] = p1;
    }
    return p;
}

// A kernel and a non-neutral record for it.
struct KernelCase {
    const char* name;
    MP_Params params;
};

std::vector<KernelCase> allKernels() {
    return {
        {"MP_calcPixelSharpen", detailParams(0.8f)},
        {"MP_calcPixelSubSharpen", detailParams(0.9f, 0.6f, false)},
        {"MP_calcPixelDeNoiseMedian", detailParams(0.7f)},
        {"MP_calcPixelDeNoiseAverage", detailParams(0.6f)},
        {"MP_calcPixelSubDeNoiseAverage", detailParams(0.9f, 0.6f, false)},
        {"MP_calcPixelDeNoiseMinMax", detailParams(0.8f)},
    };
}

Image16 grey3x3(const int v[9]) {
    Image16 img(3, 3);
    for (int i = 0; i < 9; ++i)
        for (int c = 0; c < 3; ++c)
            img.data[size_t(i) * 3 + c] = uint16_t(v[i]);
    return img;
}

int centre(const Image16& img) { return img.px(1, 1)[0]; }

class DetailDenoise : public CalcTest {
  protected:
    void SetUp() override {
        CalcTest::SetUp();
        MP_UI_SetShowExexcuteKernelOutput(0);
    }
    void TearDown() override {
        MP_UI_SetPanoramaMode(0);
        CalcTest::TearDown();
    }
};

TEST_F(DetailDenoise, NonNeutralParametersChangeANoisyImage) {
    const Image16 noise = testimg::seededNoise(29, 17, 7, 10000, 50000);
    for (const auto& k : allKernels()) {
        int code = 1;
        const Image16 out = testimg::runKernel(k.name, noise, k.params, &code);
        EXPECT_EQ(code, 0) << k.name;
        EXPECT_GT(testimg::maxAbsDiff(out, noise), 100) << k.name;
    }
}

// Wider than one row chunk of the tasks (256 pixels), so chunk seams are covered as well.
TEST_F(DetailDenoise, InPlaceEqualsTwoBuffersAndThreadCountDoesNotMatter) {
    const Image16 noise = testimg::seededNoise(300, 150, 11, 0, 65535);
    for (int panorama = 0; panorama <= 1; ++panorama) {
        MP_UI_SetPanoramaMode(panorama);
        for (const auto& k : allKernels()) {
            MP_UI_SetIdealThreadCount(8);
            const Image16 two = testimg::runKernel(k.name, noise, k.params);
            const Image16 inPlace = testimg::runKernelInPlace(k.name, noise, k.params);
            MP_UI_SetIdealThreadCount(1);
            const Image16 single = testimg::runKernel(k.name, noise, k.params);
            EXPECT_TRUE(inPlace == two) << k.name << " panorama " << panorama;
            EXPECT_TRUE(single == two) << k.name << " panorama " << panorama;
        }
    }
}

// A pixel's result depends on its neighbourhood only, not on where in the row it stands: the same columns
// one place further right (a column put in front) give the same bits, for rows of every length modulo 4.
TEST_F(DetailDenoise, APixelDoesNotDependOnItsPlaceInTheRow) {
    for (int width = 9; width <= 13; ++width) {
        const Image16 wide = testimg::seededNoise(width + 1, 400, 5, 0, 65535);
        Image16 narrow(width, wide.height);
        for (int y = 0; y < wide.height; ++y)
            std::copy(wide.px(1, y), wide.px(1, y) + 3 * width, narrow.px(0, y));
        for (const auto& k : allKernels()) {
            const Image16 a = testimg::runKernel(k.name, narrow, k.params);
            const Image16 b = testimg::runKernel(k.name, wide, k.params);
            int differing = 0;
            for (int y = 0; y < a.height; ++y)
                for (int x = 1; x + 1 < width; ++x) // both column neighbours inside the narrow image
                    differing += !std::equal(a.px(x, y), a.px(x, y) + 3, b.px(x + 1, y));
            EXPECT_EQ(differing, 0) << k.name << " width " << width;
        }
    }
}

// A thin image of one colour gives every pixel the value an inner pixel of a larger flat field gets.
TEST_F(DetailDenoise, OnePixelWideAndHighImagesWork) {
    for (int panorama = 0; panorama <= 1; ++panorama) {
        MP_UI_SetPanoramaMode(panorama);
        for (const auto& k : allKernels()) {
            const Image16 wide =
                testimg::runKernel(k.name, testimg::flatField(6, 6, 20000, 30000, 40000), k.params);
            const uint16_t* ref = wide.px(3, 3);
            const Image16 expected = testimg::flatField(1, 1, ref[0], ref[1], ref[2]);
            for (const auto& size : {std::pair<int, int>{1, 9}, {9, 1}, {1, 1}}) {
                const Image16 flat = testimg::flatField(size.first, size.second, 20000, 30000, 40000);
                int code = 1;
                const Image16 out = testimg::runKernel(k.name, flat, k.params, &code);
                EXPECT_EQ(code, 0) << k.name;
                for (int y = 0; y < out.height; ++y)
                    for (int x = 0; x < out.width; ++x)
                        for (int c = 0; c < 3; ++c)
                            EXPECT_NEAR(out.px(x, y)[c], expected.px(0, 0)[c], 1)
                                << k.name << " " << size.first << "x" << size.second << " at " << x << ","
                                << y;
            }
        }
    }
}

TEST_F(DetailDenoise, InternalPassesAtIntensityZeroReturnTheSource) {
    const Image16 noise = testimg::seededNoise(23, 19, 3, 0, 65535);
    for (int panorama = 0; panorama <= 1; ++panorama) {
        MP_UI_SetPanoramaMode(panorama);
        for (const char* name : {"MP_calcPixelSubSharpen", "MP_calcPixelSubDeNoiseAverage"}) {
            const Image16 out = testimg::runKernel(name, noise, detailParams(0.0f, 0.7f, false));
            EXPECT_TRUE(out == noise) << name << " panorama " << panorama;
        }
    }
}

TEST_F(DetailDenoise, MissingScratchOrBadArgumentsLeaveTheDestinationUntouched) {
    const Image16 noise = testimg::seededNoise(5, 4, 9, 0, 65535);
    for (const auto& k : allKernels()) {
        const MP_KernelInfo* info = MP_FindKernel(k.name);
        ASSERT_TRUE(info && info->launcher) << k.name;
        MP_Params p = k.params;
        Image16 dst = testimg::flatField(5, 4, 4321, 4321, 4321);
        const Image16 before = dst;
        MP_ClearBuffer();
        ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr); // the scratch block stays unavailable
        EXPECT_EQ(info->launcher(5, 4, noise.data.data(), dst.data.data(), 6, 6, &p), -1) << k.name;
        MP_ClearBuffer();
        EXPECT_EQ(info->launcher(5, 4, noise.data.data(), dst.data.data(), 6, 6, nullptr), -2) << k.name;
        EXPECT_EQ(info->launcher(5, 4, nullptr, dst.data.data(), 6, 6, &p), -2) << k.name;
        EXPECT_EQ(info->launcher(0, 4, noise.data.data(), dst.data.data(), 6, 6, &p), 0) << k.name;
        EXPECT_TRUE(dst == before) << k.name;
    }
}

// Sharpen, curve 1. Centre 20000, one neighbour 40000, the rest 30000, strength 0.5: the contrast gate is 1;
// the luminance is placed at (20000 - 10000) / (20000 + 32768 - 10000) and divided by its own 0..1 value,
// with no epsilon for a pixel that is not black. Centre 1000 among 4000s at strength 1: the gate is
// 3000 * 20 / 65535, and the dark pixel keeps its weight (960, not the 906 an epsilon would give).
TEST_F(DetailDenoise, SharpenHandComputedCentre) {
    const struct {
        int v[9];
        float strength;
        double g; // the gated factor before the strength mix
    } cases[] = {
        {{30000, 40000, 30000, 30000, 20000, 30000, 30000, 30000, 30000},
         0.5f,
         (10000.0 / 42768.0) / (20000.0 / 65535.0)},
        {{4000, 4000, 4000, 4000, 1000, 4000, 4000, 4000, 4000},
         1.0f,
         (500.0 / 34268.0) / (1000.0 / 65535.0) * (3000.0 * 20.0 / 65535.0) +
             (1.0 - 3000.0 * 20.0 / 65535.0)},
    };
    for (const auto& c : cases) {
        const Image16 out = testimg::runKernel("MP_calcPixelSharpen", grey3x3(c.v), detailParams(c.strength));
        const double expected = c.v[4] * (c.g * c.strength + (1.0 - c.strength));
        EXPECT_NEAR(centre(out), expected, 1.0) << c.v[4];
    }
    EXPECT_NEAR(centre(testimg::runKernel("MP_calcPixelSharpen", grey3x3(cases[1].v), detailParams(1.0f))),
                960, 1.0);
    const int v[9] = {30000, 40000, 30000, 30000, 20000, 30000, 30000, 30000, 30000};
    // A masking curve of 0 leaves the pixel as it is.
    MP_Params off = detailParams(0.5f, 0.0f, false);
    EXPECT_NEAR(centre(testimg::runKernel("MP_calcPixelSharpen", grey3x3(v), off)), 20000, 1);
}

// A pixel whose fixed-point luminance is 0 beside bright neighbours: g = 0 with the epsilon, so the pixel
// is scaled by 1 - strength; without it the result would be 0 / 0.
TEST_F(DetailDenoise, SharpenBlackLuminanceBesideBrightStaysFinite) {
    Image16 img = testimg::flatField(3, 3, 50000, 50000, 50000);
    img.px(1, 1)[0] = 100; // red only: 100 * int(0.01 * 16384) >> 14 is 0
    img.px(1, 1)[1] = 0;
    img.px(1, 1)[2] = 0;
    MP_Params p = detailParams(0.5f);
    p.lumr = 0.01f;
    p.lumg = 0.5f;
    p.lumb = 0.49f;
    const Image16 out = testimg::runKernel("MP_calcPixelSharpen", img, p);
    EXPECT_NEAR(out.px(1, 1)[0], 50, 1);
    EXPECT_EQ(out.px(1, 1)[1], 0);
}

// SubSharpen, intensity 1, scale 0.5 (k = 8192): centre 30000 between 10000 and 50000.
TEST_F(DetailDenoise, SubSharpenHandComputedCentre) {
    const int v[9] = {10000, 30000, 30000, 30000, 30000, 30000, 30000, 30000, 50000};
    const Image16 out =
        testimg::runKernel("MP_calcPixelSubSharpen", grey3x3(v), detailParams(1.0f, 0.5f, false));
    const double l0 = 30000.0 / 65535.0;
    const double lo = (0.5 * l0 + 0.5 * 10000.0 / 65535.0) / 2.0;
    const double hi = (0.5 * l0 + 0.5 * 50000.0 / 65535.0) / 2.0 + 0.5;
    const double factor = (l0 - lo) / ((hi - lo) * (l0 + 0.001));
    EXPECT_NEAR(centre(out), 30000.0 * factor, 1.0);
}

// Median at strength 0.5 with a flat curve: half the pixel, half the median of nine distinct values.
TEST_F(DetailDenoise, MedianHandComputedCentre) {
    const int v[9] = {9000, 1000, 7000, 3000, 8000, 2000, 5000, 6000, 4000};
    const Image16 out = testimg::runKernel("MP_calcPixelDeNoiseMedian", grey3x3(v), detailParams(0.5f));
    EXPECT_NEAR(centre(out), 0.5 * 8000 + 0.5 * 5000, 1.0);
}

// The hot-pixel call (strength 1, flat curve): a single 65535 in a flat field of 1000 disappears wherever
// it sits, with and without panorama mode; nothing spreads into its neighbours.
TEST_F(DetailDenoise, MedianRemovesAHotPixelEverywhere) {
    const int w = 7, h = 5;
    const std::pair<int, int> spots[] = {{3, 2},         {3, 0}, {3, h - 1}, {0, 0},
                                         {w - 1, h - 1}, {0, 2}, {w - 1, 0}};
    for (int panorama = 0; panorama <= 1; ++panorama) {
        MP_UI_SetPanoramaMode(panorama);
        for (const auto& s : spots) {
            Image16 img = testimg::flatField(w, h, 1000, 1000, 1000);
            for (int c = 0; c < 3; ++c)
                img.px(s.first, s.second)[c] = 65535;
            const Image16 in =
                testimg::runKernelInPlace("MP_calcPixelDeNoiseMedian", img, detailParams(1.0f));
            EXPECT_LE(testimg::maxAbsDiff(in, testimg::flatField(w, h, 1000, 1000, 1000)), 1)
                << "hot pixel at " << s.first << "," << s.second << " panorama " << panorama;
        }
    }
    // A one-pixel-wide column: three samples, their median.
    MP_UI_SetPanoramaMode(0);
    Image16 column = testimg::flatField(1, 6, 1000, 1000, 1000);
    column.px(0, 3)[1] = 65535;
    const Image16 out = testimg::runKernel("MP_calcPixelDeNoiseMedian", column, detailParams(1.0f));
    EXPECT_LE(testimg::maxAbsDiff(out, testimg::flatField(1, 6, 1000, 1000, 1000)), 1);
}

// In panorama mode the first column takes its left neighbours from the last one; otherwise its window is
// cut to six samples (four in a corner), of which the upper median is taken.
TEST_F(DetailDenoise, MedianPanoramaWrapsColumns) {
    Image16 img = testimg::flatField(5, 3, 1000, 1000, 1000);
    for (int y = 0; y < 3; ++y)
        for (int c = 0; c < 3; ++c)
            img.px(1, y)[c] = 9000;
    MP_UI_SetPanoramaMode(1);
    const Image16 wrapped = testimg::runKernel("MP_calcPixelDeNoiseMedian", img, detailParams(1.0f));
    MP_UI_SetPanoramaMode(0);
    const Image16 cut = testimg::runKernel("MP_calcPixelDeNoiseMedian", img, detailParams(1.0f));
    EXPECT_NEAR(wrapped.px(0, 1)[0], 1000, 1); // columns 4, 0, 1: six of nine samples are 1000
    EXPECT_NEAR(cut.px(0, 1)[0], 9000, 1);     // columns 0, 1: three 1000, three 9000
    EXPECT_NEAR(cut.px(0, 0)[0], 9000, 1);     // corner: two of each
}

// DeNoiseAverage, "Schärfe" 0.5 (exponent 0.505): centre 20000 among neighbours 22000. The neighbours'
// luminance uses the weights scaled by 16383 (4095 + 8191 + 4095), the centre's the float weights.
TEST_F(DetailDenoise, AverageHandComputedCentre) {
    const int v[9] = {22000, 22000, 22000, 22000, 20000, 22000, 22000, 22000, 22000};
    const Image16 out = testimg::runKernel("MP_calcPixelDeNoiseAverage", grey3x3(v), detailParams(0.5f));
    const int li = (22000 * 16381) >> 14;
    const double lumsum = 8.0 * std::pow((li - 20000) / 65535.0, 0.505) / 9.0;
    const double avg = (8.0 * 22000 + 20000) / 9.0;
    EXPECT_NEAR(centre(out), 20000 * lumsum + avg * (1.0 - lumsum), 1.0);
}

// SubDeNoiseAverage, intensity 1, scale 1, bright samples whose weighted sum needs more than 32 bits:
// SR = 520000, SR x 16381 = 8518120000.
TEST_F(DetailDenoise, SubAverageHandComputedCentreWithoutOverflow) {
    const int v[9] = {60000, 60000, 60000, 60000, 40000, 60000, 60000, 60000, 60000};
    const Image16 out =
        testimg::runKernel("MP_calcPixelSubDeNoiseAverage", grey3x3(v), detailParams(1.0f, 1.0f, false));
    const long long sr = 520000;
    const long long la = (sr * 16381 / 9) >> 14;  // 57767
    const long long l0 = (40000LL * 16381) >> 14; // 39992
    const long long d = l0 - la / 9;              // 33574
    const double ls = double(d) / 9.0 / 65535.0;
    const double expected = double(sr) * (1.0 - ls) / 9.0 + 40000.0 * ls;
    EXPECT_NEAR(centre(out), expected, 1.0);
}

// MinMax at full slider (t = 0.99): a pixel 100 levels above a flat 1000 is pulled to the mean luminance.
TEST_F(DetailDenoise, MinMaxHandComputedCentre) {
    const int v[9] = {1000, 1000, 1000, 1000, 1100, 1000, 1000, 1000, 1000};
    const Image16 out = testimg::runKernel("MP_calcPixelDeNoiseMinMax", grey3x3(v), detailParams(1.0f));
    const double t = 0.99, t4 = std::pow(t, 4.0), tq = std::pow(t, 0.25);
    const double x = 100.0 / 65535.0 * ((1.0 - t4) * 10.0 + 1.0);
    const double g = 1.0 - tq + (9100.0 / 9.0 / 1100.0 * (1.0 - x) + x) * tq;
    EXPECT_NEAR(centre(out), 1100.0 * g, 1.0);
    EXPECT_LT(centre(out), 1030);
    // A strong edge keeps its value.
    const int edge[9] = {1000, 1000, 1000, 1000, 60000, 60000, 60000, 60000, 60000};
    EXPECT_NEAR(centre(testimg::runKernel("MP_calcPixelDeNoiseMinMax", grey3x3(edge), detailParams(1.0f))),
                60000, 1);
}

} // namespace
