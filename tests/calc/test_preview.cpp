/*
 * Checks how the preview size is chosen and how pictures, signed weight maps and single-channel
 * planes are resampled to it. Most picture tests loop over kDispatchers, so the UI and MT entry
 * points have to meet the same expectations. The sources are seeded noise or a column ramp, whose
 * values show directly which source columns were read. Destinations are often prefilled with a
 * marker value, which exposes writes outside the wanted area.
 */
#include "calc_fixture.h"

#include "MP_preview.h"
#include "MP_state.h"
#include "testimages.h"

#include <cstdint>
#include <vector>

using testimg::CalcTest;
using testimg::Image16;

namespace {

using Zoom = void (*)(float, float, float, float, float, float, float, float, float, const unsigned short*,
                      unsigned short*);

// Pairs an entry point with the label that names it in failure messages.
struct Dispatcher {
    const char* name;
    Zoom zoom;
};

const Dispatcher kDispatchers[] = {{"UI", MP_UI_zoomPreviewPicture}, {"MT", MP_MT_zoomPreviewPicture}};

// The arguments run: destination width, height and row pitch, source width and height, then left,
// top, right and bottom of the source rectangle. Here the rectangle is the whole source and the
// rows are packed without a gap.
Image16 zoomWhole(Zoom zoom, const Image16& src, int w, int h) {
    Image16 out(w, h);
    zoom(float(w), float(h), float(w), float(src.width), float(src.height), 0.0f, 0.0f, float(src.width),
         float(src.height), src.data.data(), out.data.data());
    return out;
}

/// Grey ramp whose channel value is 100 times the column.
Image16 columnRamp(int w, int h) {
    Image16 img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.px(x, y)[0] = img.px(x, y)[1] = img.px(x, y)[2] = uint16_t(100 * x);
    return img;
}

} // namespace

TEST_F(CalcTest, PreviewResolutionFindsTheFirstFittingFactor) {
    float w = 0, h = 0, f = 0;
    MP_UI_calcPreviewResolution(6000.0f, 4000.0f, 1.0f, &w, &h, &f);
    EXPECT_EQ(w, 1224.0f);
    EXPECT_EQ(h, 816.0f);
    // 6000 * 0.20401 = 1224.06 and 4000 * 0.20401 = 816.04, cut to whole pixels above. The factor
    // is also stored globally, where the getter reads it.
    EXPECT_NEAR(f, 0.20401f, 2e-5f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), f);

    // The factor's pointer may be null. The stored factor must still be replaced, or the getter
    // would return the 0.204 of the call before.
    MP_UI_calcPreviewResolution(800.0f, 600.0f, 1.0f, &w, &h, nullptr);
    EXPECT_EQ(w, 800.0f);
    EXPECT_EQ(h, 600.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);
}

TEST_F(CalcTest, ZoomChoosesBoxAverageAtTwoAndBilinearBelow) {
    const Image16 noise = testimg::seededNoise(16, 12, 7);
    // 199 columns onto 100 give a factor of 1.99, just under the switch to the box average, while
    // 200 rows onto 100 give exactly 2.
    const Image16 ramp = columnRamp(199, 200);
    for (const Dispatcher& d : kDispatchers) {
        SCOPED_TRACE(d.name);
        // Factor 2: the 2 x 2 window starting half a window before the cell, not the cell's first pixel.
        const Image16 half = zoomWhole(d.zoom, noise, 8, 6);
        for (int ch = 0; ch < 3; ++ch) {
            // Destination (1, 1) maps to source (2, 2), and the window starts one pixel earlier,
            // at (1, 1).
            const int sum = noise.px(1, 1)[ch] + noise.px(2, 1)[ch] + noise.px(1, 2)[ch] + noise.px(2, 2)[ch];
            EXPECT_NEAR(half.px(1, 1)[ch], sum / 4, 1);
        }
        // Factor 1.99 across, 2 down: bilinear, so column 1 reads between source columns 1 and 2 (199).
        const Image16 mild = zoomWhole(d.zoom, ramp, 100, 100);
        EXPECT_NEAR(mild.px(1, 5)[0], 199, 1);
        // Column 50 reads position 50 * 1.99 = 99.5, midway between 9900 and 10000.
        EXPECT_NEAR(mild.px(50, 5)[1], 9950, 1);
        // Factor 3: a 2 x 2 window, not 3 x 3 (columns 2 and 3 for destination column 1).
        const Image16 third = zoomWhole(d.zoom, columnRamp(30, 30), 10, 10);
        // The mean of 200 and 300; a window of three columns, 2 to 4, would give 300.
        EXPECT_EQ(third.px(1, 4)[0], 250);
    }
}

TEST_F(CalcTest, ZoomCopiesAnExactRectangleIntoAWiderPitch) {
    const Image16 src = testimg::seededNoise(10, 8, 3);
    for (const Dispatcher& d : kDispatchers) {
        SCOPED_TRACE(d.name);
        // The marker has to survive in the two columns between the copied width of 5 and the pitch
        // of 7.
        std::vector<uint16_t> dst(size_t(7) * 4 * 3, 0xabcd);
        // The 5 x 4 rectangle from (2, 3) into a pitch of 7 pixels.
        d.zoom(5.0f, 4.0f, 7.0f, 10.0f, 8.0f, 2.0f, 3.0f, 7.0f, 7.0f, src.data.data(), dst.data());
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 7; ++x) {
                for (int ch = 0; ch < 3; ++ch) {
                    const uint16_t v = dst[(size_t(y) * 7 + size_t(x)) * 3 + size_t(ch)];
                    EXPECT_EQ(v, x < 5 ? src.px(x + 2, y + 3)[ch] : 0xabcd) << x << "," << y;
                }
            }
        }
    }
}

// The copy at equal size runs in bands on the task pool: whatever the thread count, each row lands in its
// own place, and rows of the rectangle above or below the source stay as they were.
TEST_F(CalcTest, ZoomCopyInBandsKeepsEveryRowInItsPlace) {
    const Image16 src = testimg::seededNoise(13, 41, 9);
    std::vector<uint16_t> expected(size_t(15) * 45 * 3, 0x5a5a);
    // The 11 x 45 rectangle starts at (1, -2) and ends at row 43 of a 41-row source, so the first
    // two and last two destination rows have no source and keep the marker.
    MP_UI_zoomPreviewPicture(11.0f, 45.0f, 15.0f, 13.0f, 41.0f, 1.0f, -2.0f, 12.0f, 43.0f, src.data.data(),
                             expected.data());
    // Ties the reference itself to the source: destination (3, 2) is source (1 + 3, -2 + 2).
    EXPECT_EQ(expected[(size_t(2) * 15 + 3) * 3], src.px(4, 0)[0]);
    // 64 threads are more than the 45 rows, so the split also has to cope with more threads than
    // rows.
    for (int threads : {1, 3, 8, 64}) {
        MP_UI_SetIdealThreadCount(threads);
        std::vector<uint16_t> dst(expected.size(), 0x5a5a);
        MP_MT_zoomPreviewPicture(11.0f, 45.0f, 15.0f, 13.0f, 41.0f, 1.0f, -2.0f, 12.0f, 43.0f,
                                 src.data.data(), dst.data());
        EXPECT_EQ(dst, expected) << threads << " threads";
    }
}

TEST_F(CalcTest, ZoomEnlargementClampsAndEmptyDestinationIsUntouched) {
    const Image16 src = testimg::seededNoise(4, 3, 11);
    const Image16 big = zoomWhole(MP_MT_zoomPreviewPicture, src, 10, 9);
    for (int ch = 0; ch < 3; ++ch) {
        // Destination (9, 8) reads source position (3.6, 2.67), whose right and lower neighbours
        // would be column 4 and row 3, both outside the 4 x 3 source.
        EXPECT_EQ(big.px(9, 8)[ch], src.px(3, 2)[ch]); // right and bottom neighbours clamp to the edge
        EXPECT_EQ(big.px(0, 0)[ch], src.px(0, 0)[ch]);
    }
    std::vector<uint16_t> dst(30, 77);
    for (const Dispatcher& d : kDispatchers) {
        // The three calls have an empty destination, an empty source and a null source in turn,
        // and each must return without writing.
        d.zoom(0.0f, 5.0f, 2.0f, 4.0f, 3.0f, 0.0f, 0.0f, 4.0f, 3.0f, src.data.data(), dst.data());
        d.zoom(2.0f, 5.0f, 2.0f, 0.0f, 3.0f, 0.0f, 0.0f, 4.0f, 3.0f, src.data.data(), dst.data());
        d.zoom(2.0f, 5.0f, 2.0f, 4.0f, 3.0f, 0.0f, 0.0f, 4.0f, 3.0f, nullptr, dst.data());
    }
    EXPECT_EQ(dst, std::vector<uint16_t>(30, 77));
}

TEST_F(CalcTest, WeightmapBoxAverageIsSignedAndExactAtRatioOne) {
    std::vector<short> src = {-300, 100, 700, -32767, 2, 4, 6, 8, 10, 12, 14, 16};
    std::vector<short> same(src.size(), 0);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(4.0f, 3.0f, 4.0f, 4.0f, 3.0f, 0.0f, 0.0f, 4.0f, 3.0f,
                                                     src.data(), same.data());
    EXPECT_EQ(same, src);
    // 8 x 4 to 2 x 1 (factor 4): windows of 5 x 5 centred on columns 0 and 4, rows 0..2 of the source.
    std::vector<short> map(32);
    // The width of 8 is even, so the alternation starts afresh in each row: even columns hold 600,
    // odd ones -1000.
    for (int i = 0; i < 32; ++i)
        map[size_t(i)] = short((i % 2) ? -1000 : 600);
    std::vector<short> out(2, 0);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(2.0f, 1.0f, 2.0f, 8.0f, 4.0f, 0.0f, 0.0f, 8.0f, 4.0f,
                                                     map.data(), out.data());
    // The divisor counts the samples inside the source, 9 here and not 25. The results are 66 and,
    // below, -40, so both signs are covered.
    EXPECT_EQ(out[0], short((2 * 600 - 1000) * 3 / 9));      // columns 0..2: 600, -1000, 600
    EXPECT_EQ(out[1], short((3 * 600 - 2 * 1000) * 3 / 15)); // columns 2..6
}

TEST_F(CalcTest, SingleChannelResamplerMatchesTheColourBilinearAndSpreadsOnePixel) {
    const Image16 grey = [] {
        Image16 g = testimg::seededNoise(9, 7, 5);
        // Copies the first channel over the other two, so the colour resampler's input carries the
        // same values as the single plane.
        for (size_t i = 0; i < g.data.size(); i += 3)
            g.data[i + 1] = g.data[i + 2] = g.data[i];
        return g;
    }();
    std::vector<uint16_t> plane(9 * 7);
    for (size_t i = 0; i < plane.size(); ++i)
        plane[i] = grey.data[3 * i];
    Image16 colour(23, 13);
    // The rectangle has fractional edges, so both resamplers must also agree on where between
    // pixels they read.
    MP_UI_zoomPreviewPictureInterpolate(23.0f, 13.0f, 23.0f, 9.0f, 7.0f, 0.5f, 0.25f, 8.0f, 6.5f,
                                        grey.data.data(), colour.data.data());
    std::vector<uint16_t> single(23 * 13, 0);
    MP_MT_zoomPreviewPictureInterpolate2(23.0f, 13.0f, 23.0f, 9.0f, 7.0f, 0.5f, 0.25f, 8.0f, 6.5f,
                                         plane.data(), single.data());
    for (size_t i = 0; i < single.size(); ++i)
        ASSERT_NEAR(single[i], colour.data[3 * i], 1) << i;

    const uint16_t one = 4321;
    std::vector<uint16_t> spread(7 * 5, 0);
    MP_MT_zoomPreviewPictureInterpolate2(7.0f, 5.0f, 7.0f, 1.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, &one,
                                         spread.data());
    // With a single source pixel the neighbours clamp back to it, so the whole destination takes
    // its value. An empty source, below, writes nothing.
    EXPECT_EQ(spread, std::vector<uint16_t>(7 * 5, one));
    std::vector<uint16_t> untouched(4, 9);
    MP_MT_zoomPreviewPictureInterpolate2(2.0f, 2.0f, 2.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &one,
                                         untouched.data());
    EXPECT_EQ(untouched, std::vector<uint16_t>(4, 9));
}
