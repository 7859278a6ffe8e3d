/*
 * Checks the measurements taken from whole pictures: average and extreme luminance, border colour,
 * white value, and the dynamic range of a merge. Expected values are worked out from the integer
 * weights, truncations and sampling grid of each measurement, so a change in rounding or in the
 * pixels visited shows up. Several pictures give visited and unvisited pixels different values for
 * that purpose. The luminance weights, the background colour and the recorded range EVmin, EVmin2
 * and EVmax are global; the dynamic range tests reset the range before they use it.
 */
#include "calc_fixture.h"
#include "testimages.h"

#include "MP_luminance.h"
#include "MP_merge.h"
#include "MP_samplers.h"
#include "MP_state.h"

#include <cmath>
#include <vector>

using testimg::CalcTest;
using testimg::Image16;

namespace {

float sampled(const Image16& img) {
    return MP_UI_GetAverageLuminance(img.data.data(), float(img.width), float(img.height));
}
float exact(const Image16& img) {
    return MP_UI_GetAverageLuminanceFull(img.data.data(), float(img.width), float(img.height));
}

TEST_F(CalcTest, SampledAverageDividesByTheTruncatedQuarterSizes) {
    // Default weights in 8-bit fixed point are 85, 85, 85: a pixel counts (85 * (R + G + B)) >> 8.
    const Image16 img = testimg::flatField(1000, 667, 30000, 40000, 50000);
    // (85 * 120000) >> 8 = 39843, or about 0.608 of 65536. The exact average below uses the
    // unrounded weights and divides by 65535, so the two functions differ slightly even on a flat
    // image.
    const float pixel = float((85 * 120000) >> 8) / 65536.0f;
    // 167 rows are visited, the divisor takes 166
    EXPECT_NEAR(sampled(img), pixel * 167.0f / 166.0f, 1e-6f);
    EXPECT_NEAR(exact(img), (0.3333f * 30000 + 0.3334f * 40000 + 0.3333f * 50000) / 65535.0f, 1e-6f);
    const Image16 white = testimg::flatField(1000, 667, 65535, 65535, 65535);
    // White counts 65279 / 65536 = 0.9961 per pixel, and the factor 167 / 166 lifts that to
    // 1.0021, so without the clamp the result would pass 1.
    EXPECT_EQ(sampled(white), 1.0f); // clamped
    EXPECT_EQ(sampled(Image16()), 0.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminance(nullptr, 10, 10), 0.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminanceFull(nullptr, 10, 10), 0.0f);
    // The size arrives as floats, so NaN is possible and has to count as an empty image.
    EXPECT_EQ(MP_UI_GetAverageLuminance(img.data.data(), NAN, 10), 0.0f);
}

TEST_F(CalcTest, SampledAverageOfATinyImageAveragesTheVisitedPixels) {
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{3, 2}, Case{1, 1}, Case{40, 3}, Case{2, 9}}) {
        Image16 img = testimg::flatField(c.w, c.h, 0, 0, 0);
        int visited = 0;
        // Only the pixels on the sampling grid are white. A sampled average that read any other
        // pixel would drop, while the exact one gives the white share, 1 of 6 pixels for 3 x 2.
        for (int y = 0; y < c.h; y += 4)
            for (int x = 0; x < c.w; x += 4, ++visited)
                std::fill(img.px(x, y), img.px(x, y) + 3, uint16_t(65535));
        // In each of these sizes a side is below 4 and its truncated quarter is 0, so the divisor
        // has to be the number of pixels visited instead.
        const float expected = float((85 * 3 * 65535) >> 8) / 65536.0f;
        EXPECT_FLOAT_EQ(sampled(img), expected) << c.w << "x" << c.h;
        EXPECT_NEAR(exact(img), float(visited) / float(c.w * c.h), 1e-4f) << c.w << "x" << c.h;
    }
}

TEST_F(CalcTest, ExactAverageStaysExactOverManyPixels) {
    const Image16 img = testimg::seededNoise(1500, 1000, 11);
    MP_UI_SetLuminanzConv(2);
    float r, g, b;
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    // The reference adds up in double. At mid-grey the sum nears 4.9e10, where neighbouring floats
    // lie 4096 apart and single pixels would be rounded away.
    double sum = 0.0;
    for (size_t i = 0; i < img.data.size(); i += 3)
        sum += double(r) * img.data[i] + double(g) * img.data[i + 1] + double(b) * img.data[i + 2];
    EXPECT_NEAR(exact(img), sum / 65535.0 / (1500.0 * 1000.0), 1e-6);
}

TEST_F(CalcTest, MinMaxLuminanceUsesFourteenBitWeights) {
    float lo = -1.0f, hi = -1.0f;
    const Image16 white = testimg::flatField(9, 4, 65535, 65535, 65535);
    MP_UI_GetMinMaxLuminance(white.data.data(), 9, 4, &lo, &hi);
    // The divisor is 16384 * 65535. The three truncated weights add up to 16382, so white measures
    // 0.99988 and not 1.
    EXPECT_FLOAT_EQ(lo, float(16382.0 * 65535.0 / 1073725440.0)); // 5460 + 5462 + 5460
    EXPECT_FLOAT_EQ(hi, lo);

    // Above a megapixel the image is measured in bands: extremes in the first and the last band.
    for (const int h : {4, 1000}) {
        Image16 img = testimg::flatField(1100, h, 20000, 20000, 20000);
        // The darkest pixel is the very last and the brightest the very first, so a band left out
        // when the partial results are combined changes lo or hi.
        std::fill(img.px(1099, h - 1), img.px(1099, h - 1) + 3, uint16_t(100));
        *img.px(0, 0) = 60000; // red only
        MP_UI_GetMinMaxLuminance(img.data.data(), 1100, float(h), &lo, &hi);
        EXPECT_FLOAT_EQ(lo, float(16382.0 * 100.0 / 1073725440.0)) << h;
        EXPECT_FLOAT_EQ(hi, float((5460.0 * 60000 + 5462.0 * 20000 + 5460.0 * 20000) / 1073725440.0)) << h;
        MP_UI_GetMinMaxLuminance(img.data.data(), 1100, float(h), nullptr, &hi);
    }

    const unsigned short* pixels = white.data.data();
    for (const unsigned short* image : {static_cast<const unsigned short*>(nullptr), pixels}) {
        MP_UI_GetMinMaxLuminance(image, 9, image ? 0.0f : 4.0f, &lo, &hi);
        // With no pixel measured the start values come back, lo about 2 and hi 0. Callers can
        // recognise this by lo being above hi.
        EXPECT_FLOAT_EQ(lo, float(2147483647.0 / 1073725440.0));
        EXPECT_EQ(hi, 0.0f);
    }
}

TEST_F(CalcTest, BorderColourAveragesTheOuterBands) {
    // Pixels are packed as 0xAARRGGBB. The red interior must not show in the result, so any red
    // found means that a pixel inside the border was counted.
    const uint32_t blue = 0xff0000f0u, red = 0xffc80000u, green = 0xff00a000u;
    // 100 x 100: four rows and four columns of band on each side
    std::vector<uint32_t> pic(100 * 100, red);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (x < 4 || x >= 96 || y < 4 || y >= 96)
                pic[size_t(y * 100 + x)] = blue;
    unsigned char r = 1, g = 1, b = 1;
    MP_UI_GetBorderColorFromBuffer(100, 100, pic.data(), &r, &g, &b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0xf0);

    // 30 x 20: no row bands, one column on each side, visited at rows 0, 4, 8, 12, 16
    std::vector<uint32_t> narrow(30 * 20, red);
    for (int y = 0; y < 20; ++y) {
        narrow[size_t(y * 30)] = green;
        narrow[size_t(y * 30 + 29)] = blue;
    }
    MP_UI_GetBorderColorFromBuffer(30, 20, narrow.data(), &r, &g, &b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 0xa0 / 2);
    EXPECT_EQ(b, 0xf0 / 2);
    MP_UI_GetBorderColorFromBuffer(30, 20, narrow.data(), nullptr, &g, nullptr);

    // Nothing visited: the views' background colour.
    MP_UI_SetBackgroundColor(0x123456);
    MP_UI_GetBorderColorFromBuffer(20, 20, narrow.data(), &r, &g, &b);
    EXPECT_EQ(r, 0x12);
    EXPECT_EQ(g, 0x34);
    EXPECT_EQ(b, 0x56);
    // Clears the colour from the call above, which would otherwise satisfy the check even if
    // nothing were written.
    r = g = b = 0;
    MP_UI_GetBorderColorFromBuffer(100, 100, nullptr, &r, &g, &b);
    EXPECT_EQ(r, 0x12);
}

TEST_F(CalcTest, WhiteValueAndBalanceFactors) {
    // Only every fourth pixel of every fourth row is visited.
    Image16 img = testimg::flatField(9, 6, 1, 2, 3);
    // Columns 0, 4 and 8 of rows 0 and 4 carry the test colour; the near-black rest would pull the
    // average down if it were visited.
    for (int y = 0; y < 6; y += 4)
        for (int x = 0; x < 9; x += 4) {
            uint16_t* p = img.px(x, y);
            p[0] = 65535, p[1] = 32768, p[2] = 0;
        }
    float r = 0, g = 0, b = 0;
    MP_GetWhiteValueFromPicture(img.data.data(), 9, 6, &r, &g, &b);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(g, 32768.0f / 65535.0f);
    EXPECT_EQ(b, 0.0f);

    MP_UI_GetWhiteValue(img.data.data(), 9, 6, -1.0f, &r, &g, &b);
    EXPECT_FLOAT_EQ(r, 1.0f);
    // This entry point squares the measured value: green 0.5 becomes about 0.25, while 0 and 1
    // stay as they are.
    EXPECT_FLOAT_EQ(g, float(double(32768.0f / 65535.0f) * double(32768.0f / 65535.0f)));

    // 0 or more (and NaN) take the temperature even with a picture present
    for (float kelvin : {0.0f, 5500.0f, NAN}) {
        float tr, tg, tb;
        MP_UI_GetRGBFromTemperatur(kelvin, &tr, &tg, &tb);
        MP_UI_GetWhiteValue(img.data.data(), 9, 6, kelvin, &r, &g, &b);
        // NaN never equals itself, so this comparison also shows that a NaN temperature yields
        // ordinary numbers.
        EXPECT_EQ(r, tr) << kelvin;
        EXPECT_EQ(g, tg) << kelvin;
        EXPECT_EQ(b, tb) << kelvin;
    }

    // No pixels: neutral white instead of 0 / 0
    MP_GetWhiteValueFromPicture(img.data.data(), 9, 0, &r, &g, &b);
    EXPECT_EQ(r, 1.0f);
    EXPECT_EQ(g, 1.0f);
    EXPECT_EQ(b, 1.0f);
    MP_UI_GetWhiteValue(nullptr, 9, 6, -1.0f, &r, nullptr, &b);
    EXPECT_EQ(r, 1.0f);
}

// ----------------------------------------------------------------------------------------------------------
// Dynamic range of the merge

struct OneExposureMerge {
    // The record points into the vectors of this same object, so a copy of the struct would still
    // refer to the buffers of the original.
    Image16 image, result;
    std::vector<uint16_t> weight;
    std::vector<int16_t> manual;
    MP_SeriesParams sp;
    // manual takes its size from weight and therefore has to be declared after it, since members
    // are initialised in order of declaration.
    explicit OneExposureMerge(const Image16& img)
        : image(img), result(img.width, img.height), weight(size_t(img.width) * img.height, uint16_t(1)),
          manual(weight.size(), int16_t(0)) {
        MP_ClearSeriesParams(&sp);
        sp.width = img.width;
        sp.height = img.height;
        sp.images[0] = image.data.data();
        sp.weightmaps[0] = weight.data();
        sp.manualweightmaps[0] = reinterpret_cast<short*>(manual.data());
        sp.result = result.data.data();
    }
};

void resetRange() {
    // The minima start far above and the maximum far below any real value, so the first recorded
    // sample replaces them. A minimum still above the maximum means that nothing was recorded.
    EVmin = 1e10f;
    EVmin2 = 1e10f;
    EVmax = 1e-8f;
}

TEST_F(CalcTest, DynamicRangeFollowsTheRecordedSpan) {
    OneExposureMerge merge(testimg::flatField(20, 8, 30000, 20000, 10000));
    resetRange();
    float low = -1.0f, high = -1.0f;
    EXPECT_EQ(MP_UI_calcHDRDynamik(&merge.sp, &low, &high), 1.0f); // nothing recorded since the reset
    EXPECT_EQ(low, 0.0f);
    // a recorded span: one exposure spreads it over log2(2) + 1.5 = 2.5
    EVmin = 0.0f;
    EVmin2 = 0.25f;
    EVmax = 1.0f;
    // EVmin2 lies a quarter of the way from EVmin to EVmax, so a = 0.625 and low is about 0.743;
    // high is about 21.2. The low end is taken from EVmin2 because EVmin itself maps to 0, which
    // could not serve as a divisor.
    const double a = 2.5 * 0.25;
    const double expectedLow = std::pow(0.25 * a + 0.75 * std::expm1(a), 1.39);
    const double expectedHigh = std::pow(0.75 * std::expm1(2.5) + 0.625, 1.39);
    const float ratio = MP_UI_calcHDRDynamik(&merge.sp, &low, &high);
    EXPECT_NEAR(low, expectedLow, 1e-6);
    EXPECT_NEAR(high, expectedHigh, 1e-4);
    EXPECT_NEAR(ratio, expectedHigh / expectedLow, 1e-3 * ratio);
    resetRange();
}

TEST_F(CalcTest, DynamicRangeOfAFlatMergeIsOne) {
    OneExposureMerge merge(testimg::flatField(16, 16, 5000, 5000, 5000));
    resetRange();
    ASSERT_EQ(MP_UI_calcHDRfusion(&merge.sp, 0, 16), 0);
    float low = -1.0f;
    EXPECT_EQ(MP_UI_calcHDRDynamik(&merge.sp, &low, nullptr), 1.0f);
    // A flat picture has no span between its extremes, so the ratio is 1 and the low end 0, the
    // same answer as with nothing recorded.
    EXPECT_EQ(low, 0.0f);
    EXPECT_EQ(MP_UI_calcHDRDynamik(nullptr, nullptr, nullptr), 1.0f);
}

} // namespace
