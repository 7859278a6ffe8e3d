/*
 * Checks three local-contrast kernels against a slow double-precision reference, then for
 * properties that need no model: equal results in place and on 1 or 8 threads, flat and black
 * input, neutral settings, wrapped columns and error codes. A Setting is turned into kernel
 * parameters by paramsFor, which both the kernel runs and the reference call, so the two see the
 * same record. That function also sets the loop step and panorama mode, which are shared state
 * outside the record, so it has to run before either side computes. The fixture switches panorama
 * mode off again after each test.
 */
#include "calc_fixture.h"
#include "kernel_fixture.h"

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_samplers.h"
#include "MP_state.h"
#include "testimages.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using testimg::CalcTest;
using testimg::Image16;

namespace {

const char* const kEnhance = "MP_calcPixelEnhance";
const char* const kColorEnhance = "MP_calcPixelColorEnhance";
const char* const kArtworkEnhance = "MP_calcPixelArtworkEnhance";
const char* const kAllKernels[] = {kEnhance, kColorEnhance, kArtworkEnhance};

// A rising "Maskierung" curve: weak in the shadows, full from the midtones on.
const float kMask[12] = {0.0f, 0.2f, 0.2f, 0.5f, 0.4f, 0.9f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// Hue of the tinted test images and a "Farbton" close to it.
const float kTint[3] = {1.0f, 0.75f, 0.5f};

// One row describes a run completely, including the two settings that live outside MP_Params. The
// meaning of p1 and p2 depends on the kernel.
struct Setting {
    const char* kernel;
    float radius; // p[0][0]; with the calculation quality of 0.5 a radius of 0.02 gives r = 5
    float p1;     // Makrodetail / Detail
    float p2;     // Mikrodetail (not read by ArtworkEnhance)
    int loopstep;
    int panorama;
};

// Returns the record and also changes the global loop step and panorama mode, so the setting
// passed last is the one in force for whatever runs next.
MP_Params paramsFor(const Setting& s) {
    MP_UI_SetLoopstep(s.loopstep);
    MP_UI_SetPanoramaMode(s.panorama);
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = s.radius;
    p.p[1][0] = s.p1;
    p.p[2][0] = s.p2;
    // Wrapping in std::string compares the text; comparing the two char pointers would only
    // compare addresses. The mask fills all twelve values of p[3], while the tint occupies p[3][2]
    // to p[3][4].
    if (std::string(s.kernel) == kEnhance)
        std::memcpy(p.p[3], kMask, sizeof(kMask));
    if (std::string(s.kernel) == kColorEnhance)
        std::copy(kTint, kTint + 3, &p.p[3][2]);
    return p;
}

// Noise of one hue (kTint) with a little independent noise per channel, so that local mean colours lie
// near the tint without being exactly it.
Image16 tintedNoise(int w, int h, uint64_t seed) {
    // A fixed seed gives the same picture on each run, which the exact comparisons between
    // separate runs rely on.
    testimg::Rng rng(seed);
    Image16 img(w, h);
    for (size_t i = 0; i < img.data.size(); i += 3) {
        // The common brightness t runs from 0.15 to 0.95, so red reaches at most about 0.99 with
        // its noise and the picture has neither black nor clipped pixels.
        const double t = 0.15 + 0.8 * rng.uniform();
        for (int c = 0; c < 3; ++c)
            img.data[i + c] = uint16_t(std::min(65535.0, 65535.0 * (t * kTint[c] + 0.04 * rng.uniform())));
    }
    return img;
}

// The row-task formulas of each kernel evaluated plainly, in double precision with direct roots, powers and
// exponentials, over the frame's window walk.
Image16 reference(const Setting& s, const Image16& src) {
    // Builds its own completed record for this picture size. Window, column wrapping and luminance
    // weights come from the helpers in mp, so the comparison tests the arithmetic per pixel and
    // not the choice of samples.
    MP_Params p = paramsFor(s);
    MP_completeKernelParams(s.kernel, src.width, src.height, &p);
    const std::string k = s.kernel;
    const int w = src.width, h = src.height;
    mp::LaunchBlock b;
    b.width = w;
    b.height = h;
    b.params = &p;
    const mp::Window win = mp::windowFor(500.0f, p.p[0][0], &p);
    b.r = win.r;
    b.s = win.s;
    // the spatial weight exp(-trunc((kx^2 + ky^2) * m) / 65535), m in single precision
    const float m = k == kArtworkEnhance ? 1.0f / float(b.r * b.r) : 65535.0f / (2.0f * float(b.r * b.r));
    const mp::ColumnWrap wrap(w, s.panorama != 0);
    const mp::LumWeights weights(&p);
    // The luminance of the whole picture is computed once up front, as windows of neighbouring
    // pixels overlap heavily.
    std::vector<int> lum(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            lum[size_t(y) * w + x] = weights.of(src.px(x, y));
    auto spatial = [&](int kx, int ky) {
        // With r = 5 the offset (5, 0) gives 25 * 1310.7 = 32767 and a weight of about 0.61. For
        // ArtworkEnhance the same offset gives only about 1, so its spatial weight is practically
        // flat. The cap at 65535 keeps the weight from falling below exp(-1).
        return std::exp(-std::min(int(float(kx * kx + ky * ky) * m), 65535) / 65535.0);
    };
    // Similar luminance dominates: equal values weigh 1000, a difference of a tenth of the range
    // only about 9.9. This keeps samples across a strong edge from swaying the result. The 0.001
    // prevents a division by zero.
    auto range = [](int d) { return 1.0 / (std::abs(d) / 65535.0 + 0.001); };
    auto sign = [](int d) { return double((d > 0) - (d < 0)); };

    Image16 out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* px = src.px(x, y);
            const float cf[3] = {px[0] * mp::kInv65535, px[1] * mp::kInv65535, px[2] * mp::kInv65535};
            // The centre goes through single precision on purpose of matching the kernel formula,
            // unlike the samples in lum. Since equal luminances weigh 1000, a shift of a few units
            // here is visible in the result.
            const int I = int(65535.0f * (p.lumr * cf[0] + p.lumg * cf[1] + p.lumb * cf[2]));
            const double c[3] = {cf[0], cf[1], cf[2]};
            const double len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            double factor[3] = {1, 1, 1}; // each channel becomes c * factor
            if (k == kEnhance) {
                double W = 0, U = 0;
                mp::forEachWindowSample(b, wrap, x, y, [&](int kx, int ky, int col, int row) {
                    // A centre brighter than its surroundings gives a positive D, so the pixel is
                    // brightened further, and a darker one is darkened.
                    const int D = I - lum[size_t(row) * w + col];
                    const double wt = spatial(kx, ky) * range(D);
                    W += wt;
                    U += sign(D) * wt * std::sqrt(std::abs(D) / 65535.0);
                });
                const double lumdet = U / W, detail = s.p1, micro = s.p2;
                // With detail 0 the factor is 1. With lumdet 0.1, micro 0 and detail 0.8 it is 0.2
                // + 0.8 * 1.13 = 1.104. The micro term divides by the length of the colour vector
                // and therefore acts more strongly on dark pixels.
                const double f = (1 - detail) + detail * ((1 - micro) * (1 + 1.3 * lumdet) +
                                                          micro * (1 + lumdet * 5 / (len + 0.001)));
                // The even entries of kMask are the curve's positions and the odd ones its values,
                // so they are passed as two groups. The result v blends between the unchanged
                // pixel at 0 and the full factor at 1.
                const double v = MP_cubicSpline(1, float(I % 65536) / 65535.0f, kMask[0], kMask[2], kMask[4],
                                                kMask[6], kMask[8], kMask[10], kMask[1], kMask[3], kMask[5],
                                                kMask[7], kMask[9], kMask[11]);
                factor[0] = factor[1] = factor[2] = (1 - v) + f * v;
            } else if (k == kColorEnhance) {
                double W = 0.0001, U = 0, a[3] = {0, 0, 0};
                // A larger p1 lowers the exponent and lifts faint differences: for p1 = 0.9 it is
                // 0.55, which turns a difference of 0.01 into about 0.079.
                const double e = 1 - 0.5 * s.p1;
                mp::forEachWindowSample(b, wrap, x, y, [&](int kx, int ky, int col, int row) {
                    const int D = I - lum[size_t(row) * w + col];
                    const double wt = spatial(kx, ky) * range(D);
                    W += wt;
                    U += sign(D) * wt * std::pow(std::abs(D) / 65535.0, e);
                    for (int ch = 0; ch < 3; ++ch)
                        a[ch] += src.px(col, row)[ch] * wt;
                });
                const double lumsum = U / W;
                double b1[3], alen = 0, blen = 0;
                for (int ch = 0; ch < 3; ++ch) {
                    // Divides by the weights and the 16-bit range together, giving the local mean
                    // colour in 0..1.
                    a[ch] /= 65535.0 * W;
                    alen += a[ch] * a[ch];
                    // The small offset keeps the length above zero for a black tint.
                    b1[ch] = kTint[ch] + 0.001;
                    blen += b1[ch] * b1[ch];
                }
                double diff = 0;
                for (int ch = 0; ch < 3; ++ch)
                    diff += std::abs(b1[ch] / std::sqrt(blen) - a[ch] / (std::sqrt(alen) + 0.001));
                // diff compares directions only, so brightness does not matter. The 24th power
                // makes the selection narrow: diff 0 gives 1, while diff 0.3 gives 0.9^24, about
                // 0.08.
                const double v = std::pow(std::floor((1 - 0.333333 * diff) * 65535) / 65535.0, 24.0);
                const double micro = s.p2;
                factor[0] = factor[1] = factor[2] =
                    1 - v + v * ((1 + 5 * lumsum / (len + 0.001)) * micro + (1 + lumsum) * (1 - micro));
            } else {
                // Two passes are needed: the first finds the mean luminance A of samples similar
                // to the centre, the second measures how the same window lies around A. A replaces
                // the centre luminance in the second pass, so noise in the single pixel matters
                // less.
                double W = 0, sum = 0;
                mp::forEachWindowSample(b, wrap, x, y, [&](int kx, int ky, int col, int row) {
                    const int L = lum[size_t(row) * w + col];
                    const double wt = spatial(kx, ky) * range(I - L);
                    W += wt;
                    sum += L * wt;
                });
                const int A = int(std::floor(sum / W));
                // p1 = 0.9 gives an exponent of 0.051, which lifts a difference of 0.01 to about
                // 0.79. The 0.001 keeps the exponent positive at p1 = 1.
                const double e = 0.5 - 0.5 * s.p1 + 0.001;
                double W2 = 0, U = 0;
                mp::forEachWindowSample(b, wrap, x, y, [&](int kx, int ky, int col, int row) {
                    const int D = A - lum[size_t(row) * w + col];
                    const double wt = spatial(kx, ky) * range(D);
                    W2 += wt;
                    U += sign(D) * wt * std::pow(std::abs(D) / 65535.0, e);
                });
                factor[0] = factor[1] = factor[2] = 1 + U / W2;
            }
            for (int ch = 0; ch < 3; ++ch) {
                const double v = c[ch] * factor[ch];
                // The factor can be negative in a pixel much darker than its surroundings, and
                // above 1 in a bright one, so both ends are clamped before the truncating cast.
                out.px(x, y)[ch] = v < 0 ? 0 : (v > 1 ? 65535 : uint16_t(v * 65535));
            }
        }
    return out;
}

// The code starts at -9, so a run that reports nothing cannot pass for success.
Image16 run(const Setting& s, const Image16& src, bool inPlace = false) {
    int code = -9;
    const MP_Params p = paramsFor(s);
    Image16 out = inPlace ? testimg::runKernelInPlace(s.kernel, src, p, &code)
                          : testimg::runKernel(s.kernel, src, p, &code);
    EXPECT_EQ(code, 0) << s.kernel;
    return out;
}

// Column x moves to (x + shift) % width: with shift 5 and width 24, column 20 lands in column 1.
// The shift must not be negative.
Image16 rotateColumns(const Image16& img, int shift) {
    Image16 out(img.width, img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            std::copy(img.px(x, y), img.px(x, y) + 3, out.px((x + shift) % img.width, y));
    return out;
}

class EnhanceTest : public CalcTest {
  protected:
    // Panorama mode outlives the test object, so it is reset here even when an assertion ended the
    // test early.
    void TearDown() override {
        MP_UI_SetPanoramaMode(0);
        CalcTest::TearDown();
    }
};

TEST_F(EnhanceTest, KernelsFollowTheirFormulas) {
    const Setting cases[] = {
        {kEnhance, 0.02f, 0.8f, 0.3f, 1, 0},
        {kEnhance, 0.0f, 1.0f, 1.0f, 1, 0},  // radius 0: the pixel and its eight neighbours
        {kEnhance, 0.03f, 0.6f, 0.0f, 2, 1}, // step 2, wrapped columns
        {kColorEnhance, 0.02f, 0.3f, 0.4f, 1, 0},
        {kColorEnhance, 0.03f, 0.9f, 1.0f, 2, 1},
        {kArtworkEnhance, 0.02f, 0.5f, 0.0f, 1, 0},
        {kArtworkEnhance, 0.03f, 0.9f, 0.0f, 2, 1},
    };
    const Image16 src = tintedNoise(23, 17, 11);
    for (const Setting& s : cases) {
        SCOPED_TRACE(std::string(s.kernel) + " radius " + std::to_string(s.radius) + " step " +
                     std::to_string(s.loopstep) + " panorama " + std::to_string(s.panorama));
        const Image16 out = run(s, src);
        const Image16 expected = reference(s, src);
        // Double against single precision: a quantity that lands next to an integer (ColorEnhance's hue
        // index, ArtworkEnhance's mean luminance) may truncate one unit apart, which moves a pixel by a few
        // tens; every other value agrees within 2.
        int outliers = 0;
        // Counts channel values, not pixels: 6 of the 23 * 17 * 3 = 1173 values may be off by more
        // than 2.
        for (size_t i = 0; i < out.data.size(); ++i)
            outliers += std::abs(int(out.data[i]) - int(expected.data[i])) > 2;
        const int diff = testimg::maxAbsDiff(out, expected);
        EXPECT_LE(diff, 40);
        EXPECT_LE(outliers, 6);
        if (diff > 40 || outliers > 6)
            testimg::dumpComparison(std::string(s.kernel) + "_formula", out, expected);
        EXPECT_GT(testimg::maxAbsDiff(out, src), 1000); // the settings are far from neutral
    }
}

TEST_F(EnhanceTest, InPlaceAndThreadCountsGiveTheSameImage) {
    const Image16 src = tintedNoise(41, 29, 3);
    for (const char* kernel : kAllKernels)
        for (int panorama : {0, 1}) {
            SCOPED_TRACE(std::string(kernel) + " panorama " + std::to_string(panorama));
            const Setting s{kernel, 0.04f, 0.8f, 0.5f, 1, panorama};
            MP_UI_SetIdealThreadCount(8);
            // This run on 8 threads with separate buffers is the baseline for the three variants
            // that follow.
            const Image16 twoBuffers = run(s, src);
            EXPECT_EQ(run(s, src, true), twoBuffers);
            MP_UI_SetIdealThreadCount(1);
            EXPECT_EQ(run(s, src), twoBuffers);
            EXPECT_EQ(run(s, src, true), twoBuffers); // one task: later rows see the rows written before
            EXPECT_GT(testimg::maxAbsDiff(twoBuffers, src), 1000);
        }
}

TEST_F(EnhanceTest, FlatImageStaysFlatAndBlackStaysBlack) {
    const Image16 flat = testimg::flatField(19, 13, 40000, 30000, 20000);
    for (const char* kernel : kAllKernels) {
        SCOPED_TRACE(kernel);
        const Setting s{kernel, 0.03f, 0.9f, 0.7f, 1, 0};
        const Image16 out = run(s, flat);
        // Every pixel must equal the first one, so borders with their smaller windows may not
        // differ from the middle.
        EXPECT_EQ(out, testimg::flatField(19, 13, out.data[0], out.data[1], out.data[2]));
        // Enhance and ColorEnhance compare the centre's float luminance with the fixed-point luminance image,
        // which lies a few units lower: that small difference is all they find to enhance. ArtworkEnhance
        // compares luminance image values only and returns the source.
        EXPECT_LE(testimg::maxAbsDiff(out, flat), std::string(kernel) == kArtworkEnhance ? 1 : 1500);

        // Black pixels are set on diagonals, every third column, so each has bright neighbours and
        // a strong local contrast. The result must still be 0, because the factor multiplies the
        // pixel.
        Image16 dark = tintedNoise(19, 13, 5);
        for (int y = 0; y < 13; ++y)
            for (int x = (y % 3); x < 19; x += 3)
                std::fill(dark.px(x, y), dark.px(x, y) + 3, 0);
        const Image16 enhanced = run(s, dark);
        for (int y = 0; y < 13; ++y)
            for (int x = (y % 3); x < 19; x += 3)
                ASSERT_EQ(enhanced.px(x, y)[0] | enhanced.px(x, y)[1] | enhanced.px(x, y)[2], 0)
                    << x << "," << y;
        EXPECT_GT(testimg::maxAbsDiff(enhanced, dark), 1000);
    }
}

TEST_F(EnhanceTest, NeutralMaskOrDistantHueReturnsTheSource) {
    const Image16 src = tintedNoise(21, 15, 8);
    MP_Params p = paramsFor({kEnhance, 0.03f, 1.0f, 0.5f, 1, 0});
    // Only the odd entries, the curve's values, are cleared. The mask is then 0 and the factor 1,
    // leaving at most one unit of truncation.
    for (int i = 1; i < 12; i += 2)
        p.p[3][i] = 0.0f; // "Maskierung" 0 everywhere
    EXPECT_LE(testimg::maxAbsDiff(testimg::runKernel(kEnhance, src, p), src), 1);

    p = paramsFor({kColorEnhance, 0.03f, 0.2f, 0.8f, 1, 0});
    // For the pure tint the distance to blue is about 1.93, so the hue weight is near 0.36^24, far
    // too small to move a 16-bit value.
    p.p[3][2] = 0.0f; // a blue "Farbton" far from the orange image
    p.p[3][3] = 0.0f;
    p.p[3][4] = 1.0f;
    EXPECT_LE(testimg::maxAbsDiff(testimg::runKernel(kColorEnhance, src, p), src), 1);
}

TEST_F(EnhanceTest, PanoramaWrapsColumnsAtBothSides) {
    // With wrapped columns a kernel commutes with rotating the image's columns; clipped columns do not.
    const Image16 src = tintedNoise(24, 14, 21);
    for (const char* kernel : kAllKernels)
        for (int panorama : {1, 0}) {
            SCOPED_TRACE(std::string(kernel) + " panorama " + std::to_string(panorama));
            const Setting s{kernel, 0.04f, 0.7f, 0.5f, 1, panorama};
            const Image16 rotatedResult = rotateColumns(run(s, src), 5);
            // Rotation before and after the kernel must agree exactly when columns wrap. Without
            // wrapping, pixels near the sides lose samples and the two orders differ.
            const Image16 resultOfRotated = run(s, rotateColumns(src, 5));
            if (panorama)
                EXPECT_EQ(resultOfRotated, rotatedResult);
            else
                EXPECT_FALSE(resultOfRotated == rotatedResult);
        }
}

TEST_F(EnhanceTest, BadInputAndMissingScratchLeaveTheDestination) {
    const Image16 src = tintedNoise(9, 7, 1);
    // The launchers are called directly to see their return codes. The record is completed once
    // for kEnhance and shared, which is enough as none of these calls is expected to compute a
    // picture.
    for (auto launcher : {&MP_calcPixelEnhance, &MP_calcPixelColorEnhance, &MP_calcPixelArtworkEnhance}) {
        MP_Params p = paramsFor({kEnhance, 0.02f, 0.5f, 0.5f, 1, 0});
        MP_completeKernelParams(kEnhance, 9, 7, &p);
        Image16 dst = testimg::flatField(9, 7, 7, 7, 7);
        EXPECT_EQ(launcher(9, 7, nullptr, dst.data.data(), 6, 6, &p), -2);
        EXPECT_EQ(launcher(9, 7, src.data.data(), dst.data.data(), 6, 6, nullptr), -2);
        // An empty picture counts as success, not as bad input.
        EXPECT_EQ(launcher(0, 7, src.data.data(), dst.data.data(), 6, 6, &p), 0);
        MP_ClearBuffer();
        ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr); // the scratch buffer cannot be had
        EXPECT_EQ(launcher(9, 7, src.data.data(), dst.data.data(), 6, 6, &p), -1);
        // Source and destination are one buffer here, so a launcher that wrote before noticing the
        // missing scratch would damage its own input.
        Image16 inPlace = src;
        EXPECT_EQ(launcher(9, 7, inPlace.data.data(), inPlace.data.data(), 6, 6, &p), -1);
        MP_ClearBuffer();
        EXPECT_EQ(dst, testimg::flatField(9, 7, 7, 7, 7));
        EXPECT_EQ(inPlace, src);
    }
}

} // namespace
