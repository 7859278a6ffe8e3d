/*
 * Checks the exposure merge stage by stage and then as a whole: normalising weight maps, blurring
 * and painting the manual maps, and fusing the exposures into 16-bit or floating-point results.
 * Bracket owns the buffers, and its record() hands out the parameter record that the merge
 * functions work on. Small plain-loop references give the expected values for the optimised code,
 * including its vector tails, row ranges and thread counts. Tests based on FormTest run once for
 * each build form, because normalisation and float mapping differ between the two. Normalise mode,
 * gamma, the balance flag, the progress sink and the scratch limit are global state.
 */
#include "calc_fixture.h"
#include "fibitmap.h"
#include "kernel_fixture.h"
#include "testimages.h"

#include "MP_deghost.h"
#include "MP_luminance.h"
#include "MP_merge.h"
#include "MP_progress.h"
#include "MP_state.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

using testimg::CalcTest;
using testimg::FormTest;
using testimg::Image16;

namespace {

// A bracket with its weight maps, manual weight maps and result, and the record that points at them.
struct Bracket {
    // The image, weight and manual lists run in parallel: index k is one exposure, and every map
    // holds w * h values.
    int w, h;
    std::vector<Image16> images;
    std::vector<std::vector<uint16_t>> weights;
    std::vector<std::vector<int16_t>> manual;
    Image16 result;
    MP_SeriesParams sp;

    // Weights and manual weights start at 0 and the images are whatever a new Image16 holds, so a
    // test fills in what matters to it.
    Bracket(int width, int height, int n) : w(width), h(height), result(width, height) {
        for (int k = 0; k < n; ++k) {
            images.emplace_back(width, height);
            weights.emplace_back(size_t(width) * height, uint16_t(0));
            manual.emplace_back(size_t(width) * height, int16_t(0));
        }
    }
    // Takes its size from the first exposure, so the bracket must not be empty and all images must
    // share that size.
    explicit Bracket(const std::vector<Image16>& bracket) : Bracket(bracket[0].width, bracket[0].height, 0) {
        images = bracket;
        for (size_t k = 0; k < bracket.size(); ++k) {
            weights.emplace_back(size_t(w) * h, uint16_t(0));
            manual.emplace_back(size_t(w) * h, int16_t(0));
        }
    }
    MP_SeriesParams* record() {
        // Every call starts from a cleared record, so fields such as master and floatresult have
        // to be set again afterwards. It also picks up the current buffer addresses, which is why
        // a test that replaces images calls record() once more before fusing.
        MP_ClearSeriesParams(&sp);
        sp.width = w;
        sp.height = h;
        for (size_t k = 0; k < images.size(); ++k) {
            sp.images[k] = images[k].data.data();
            sp.weightmaps[k] = weights[k].data();
            sp.manualweightmaps[k] = reinterpret_cast<short*>(manual[k].data());
        }
        sp.result = result.data.data();
        return &sp;
    }
    void fillImage(int k, uint16_t r, uint16_t g, uint16_t b) {
        images[size_t(k)] = testimg::flatField(w, h, r, g, b);
    }
    void fillWeight(int k, uint16_t v) { std::fill(weights[size_t(k)].begin(), weights[size_t(k)].end(), v); }
    void fillManual(int k, int16_t v) { std::fill(manual[size_t(k)].begin(), manual[size_t(k)].end(), v); }
};

// Lifts the scratch limit again when a test ends, also on failure.
struct ScratchLimit {
    // The limit is global. 0 stands for no limit, which is what the destructor stores.
    explicit ScratchLimit(uint64_t bytes) { MP_setMergeScratchLimit(bytes); }
    ~ScratchLimit() { MP_setMergeScratchLimit(0); }
};

// ----------------------------------------------------------------------------------------------------------
// Fixed-point fusion

struct FusionCase {
    // weight, manual and value have one entry per exposure, and their common length decides how
    // many exposures the bracket gets.
    const char* name;
    std::vector<uint16_t> weight;
    std::vector<int16_t> manual;
    std::vector<uint16_t> value; // grey value of each exposure
    uint16_t expected;
};

TEST_F(CalcTest, FusionWeighsExposuresInThirteenBitFixedPoint) {
    // Tracing the first case: sum 65535 gives q = 16384 >> 1 = 8192, the weight becomes (8192 *
    // 32767) >> 15 = 8191, and (8191 * 65535) >> 13 = 65527. A lone weight of 1 is raised to 32
    // and comes to exactly 8192, so it keeps its value.
    const FusionCase cases[] = {
        {"lone full weight", {65535}, {0}, {65535}, 65527},
        {"lone weight 1 keeps the value", {1}, {0}, {12345}, 12345},
        {"two equal weights truncate the mean", {32768, 32768}, {0, 0}, {65535, 0}, 32767},
        {"full weight and the floor on white", {65535, 32}, {0, 0}, {65535, 65535}, 65519},
        // -32767 manual weight on 40000 floors at 32, which equals the second exposure's plain 32
        {"manual weight counts double and floors at 32", {40000, 32}, {-32767, 0}, {65535, 0}, 32767},
        {"raising manual weight", {2, 32768}, {16383, 0}, {65535, 0}, 32767},
    };
    for (const FusionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bracket b(75, 5, int(c.weight.size())); // a vector span and a shorter tail
        for (size_t k = 0; k < c.weight.size(); ++k) {
            // non-grey input shows that every channel is fused with the same weight
            b.fillImage(int(k), c.value[k], c.value[k] / 2, c.value[k]);
            b.fillWeight(int(k), c.weight[k]);
            b.fillManual(int(k), c.manual[k]);
        }
        // record() is called after the fills because fillImage assigns a new image, which may move
        // its buffer.
        ASSERT_EQ(MP_UI_calcHDRfusion(b.record(), 0, b.h), 0);
        for (int y = 0; y < b.h; ++y)
            for (int x = 0; x < b.w; ++x) {
                ASSERT_EQ(b.result.px(x, y)[0], c.expected) << x << "," << y;
                ASSERT_EQ(b.result.px(x, y)[2], c.expected);
            }
    }
}

// The fusion written out pixel by pixel as plain integer arithmetic.
Image16 referenceFusion(const Bracket& b) {
    Image16 out(b.w, b.h);
    for (size_t i = 0; i < size_t(b.w) * b.h; ++i) {
        std::vector<int> d;
        int sum = 0;
        for (size_t k = 0; k < b.images.size(); ++k) {
            // A manual weight counts double and can push the sum far below 0. The floor of 32
            // keeps every exposure in play, so the total cannot be 0 when it becomes the divisor.
            d.push_back(std::max(32, int(b.weights[k][i]) + 2 * int(b.manual[k][i])));
            sum += d.back();
        }
        // q is the reciprocal of the weight sum, 2^30 / sum, halved like each weight below. Their
        // product then stays below 2^29 and fits a signed 32-bit int before it is shifted down to
        // 13 bits.
        const int q = (1073741824 / sum) >> 1;
        for (int c = 0; c < 3; ++c) {
            int colour = 0;
            for (size_t k = 0; k < b.images.size(); ++k)
                colour += ((q * (d[k] >> 1)) >> 15) * int(b.images[k].data[3 * i + size_t(c)]);
            // The truncated weights of a pixel add up to 8192 at most, so colour also fits an int,
            // and the shift by 13 brings it back to the 16-bit range.
            out.data[3 * i + size_t(c)] = uint16_t(std::min(65535, colour >> 13));
        }
    }
    return out;
}

TEST_F(CalcTest, FusionOfRandomMapsMatchesThePlainArithmeticAndWritesOnlyItsRows) {
    testimg::Rng rng(7);
    for (int n : {1, 3, 5}) {
        Bracket b(150, 67, n); // two vector spans and a tail per row
        for (int k = 0; k < n; ++k) {
            b.images[size_t(k)] = testimg::seededNoise(b.w, b.h, 100 + uint64_t(k));
            for (auto& v : b.weights[size_t(k)])
                v = uint16_t(rng.range(0, 65535));
            for (auto& v : b.manual[size_t(k)])
                v = int16_t(rng.range(-32767, 32767));
        }
        // The marker value shows which rows were written. Only rows 10 to 19 may lose it, since
        // the end row is exclusive.
        std::fill(b.result.data.begin(), b.result.data.end(), uint16_t(4242));
        ASSERT_EQ(MP_UI_calcHDRfusion(b.record(), 10, 20), 0);
        for (int y = 0; y < b.h; ++y) {
            const bool inside = y >= 10 && y < 20;
            EXPECT_EQ(b.result.px(5, y)[0] == 4242 && b.result.px(149, y)[2] == 4242, !inside) << y;
        }
        const Image16 expected = referenceFusion(b);
        // The slices may finish in any order on any number of threads, yet the result has to equal
        // the reference exactly; each pixel depends on its own weights only.
        for (int threads : {1, 3, 8}) {
            MP_UI_SetIdealThreadCount(threads);
            std::fill(b.result.data.begin(), b.result.data.end(), uint16_t(0));
            ASSERT_EQ(MP_calcHDRfusionInSlices(b.record()), 0);
            EXPECT_EQ(testimg::maxAbsDiff(b.result, expected), 0)
                << n << " exposures, " << threads << " threads";
        }
    }
}

TEST_F(CalcTest, SlicesCoverEveryRowOnce) {
    for (int height : {1, 31, 32, 33, 385, 4000}) {
        int expectedFirst = 0;
        for (int k = 0; k < MP_MERGE_SLICES; ++k) {
            int first = -1, end = -1;
            MP_mergeSliceRows(height, k, &first, &end);
            EXPECT_EQ(first, expectedFirst) << height << " slice " << k;
            // A slice may be empty: with fewer rows than slices, some of them have nothing to do.
            // What counts is that each one starts where the one before ended.
            EXPECT_LE(first, end);
            expectedFirst = end;
        }
        EXPECT_EQ(expectedFirst, height);
    }
    int first = -1, end = -1;
    MP_mergeSliceRows(100, 0, &first, &end);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(end, 3); // trunc(1 * 100 * 0.03125)
}

TEST_F(CalcTest, FusionRaisesBalanceFlagForManualWeightsInItsRange) {
    Bracket b(8, 8, 2);
    b.fillWeight(0, 30000);
    b.fillWeight(1, 30000);
    MP_UI_SetIsHDRLuminanceBalanceNeeded(0);
    ASSERT_EQ(MP_UI_calcHDRfusion(b.record(), 0, 8), 0);
    EXPECT_EQ(MP_UI_GetIsHDRLuminanceBalanceNeeded(), 0);
    // A single weight as small as -5 is enough to raise the flag, but only for a call whose rows
    // include row 6. The call for rows 0 to 6 stops just before it.
    b.manual[1][size_t(6 * 8 + 3)] = -5; // row 6
    ASSERT_EQ(MP_UI_calcHDRfusion(b.record(), 0, 6), 0);
    EXPECT_EQ(MP_UI_GetIsHDRLuminanceBalanceNeeded(), 0);
    ASSERT_EQ(MP_UI_calcHDRfusion(b.record(), 6, 8), 0);
    EXPECT_EQ(MP_UI_GetIsHDRLuminanceBalanceNeeded(), 1);
    b.manual[1][size_t(6 * 8 + 3)] = 0;
    ASSERT_EQ(MP_UI_calcHDRfusion(b.record(), 0, 8), 0);
    EXPECT_EQ(MP_UI_GetIsHDRLuminanceBalanceNeeded(), 1); // never cleared by the fusion
}

TEST_F(CalcTest, FusionSkipsIncompleteSlotsAndWritesBlackWithoutAny) {
    Bracket b(5, 4, 2);
    b.fillImage(0, 1000, 2000, 3000);
    b.fillImage(1, 60000, 60000, 60000);
    b.fillWeight(0, 1);
    b.fillWeight(1, 1);
    MP_SeriesParams* sp = b.record();
    sp->manualweightmaps[1] = nullptr; // slot 1 no longer takes part
    ASSERT_EQ(MP_UI_calcHDRfusion(sp, 0, b.h), 0);
    // With slot 1 out, the remaining weight of 1 is raised to 32 and normalises to the full 8192,
    // so the first image passes through unchanged.
    EXPECT_EQ(b.result.px(2, 2)[0], 1000);
    EXPECT_EQ(b.result.px(2, 2)[2], 3000);

    // No slot takes part: nothing to divide by, the result is black.
    sp->images[0] = nullptr;
    std::fill(b.result.data.begin(), b.result.data.end(), uint16_t(777));
    ASSERT_EQ(MP_UI_calcHDRfusion(sp, 0, b.h), 0);
    EXPECT_TRUE(std::all_of(b.result.data.begin(), b.result.data.end(), [](uint16_t v) { return v == 0; }));

    sp->result = nullptr;
    // A record without a result, like a null record, counts as nothing to do and returns 0; -1 is
    // kept for a merge that could not run.
    EXPECT_EQ(MP_UI_calcHDRfusion(sp, 0, b.h), 0);
    EXPECT_EQ(MP_UI_calcHDRfusion(nullptr, 0, 4), 0);
}

TEST_F(CalcTest, MergeWithoutScratchReportsItAndLeavesRowsUntouched) {
    Bracket b(16, 8, 2);
    b.fillImage(0, 1000, 1000, 1000);
    b.fillImage(1, 50000, 50000, 50000);
    b.fillWeight(0, 30000);
    b.fillWeight(1, 10000);
    std::fill(b.result.data.begin(), b.result.data.end(), uint16_t(4242));
    const auto weights = b.weights;
    const Image16 before = b.result;
    // 16 bytes are too few for any of the calls below. Each must fail before its first write, so
    // results and weight maps are compared with copies taken beforehand.
    ScratchLimit limit(16);
    EXPECT_EQ(MP_UI_calcHDRfusion(b.record(), 0, b.h), -1);
    EXPECT_EQ(MP_calcHDRfusionInSlices(b.record()), -1);
    EXPECT_EQ(b.result, before);
    MP_UI_SetHDRNormalizeMode(0);
    EXPECT_EQ(MP_UI_normalizeWeightmaps(b.record(), 0, b.h), -1);
    EXPECT_EQ(MP_normalizeWeightmapsInSlices(b.record()), -1);
    EXPECT_EQ(b.weights, weights);
}

// ----------------------------------------------------------------------------------------------------------
// Normalisation

struct NormaliseCase {
    const char* name;
    std::vector<uint16_t> in;
    std::vector<uint16_t> out;
};

void expectNormalised(const NormaliseCase& c, int baseFirst = 0) {
    SCOPED_TRACE(c.name);
    Bracket b(70, 3, int(c.in.size()));
    // Each map is uniform, so every pixel has the same expected value. A width of 70 lets a
    // difference between vector code and row tail show up.
    for (size_t k = 0; k < c.in.size(); ++k)
        b.fillWeight(int(k), c.in[k]);
    ASSERT_EQ(MP_UI_normalizeWeightmaps(b.record(), 0, b.h, baseFirst), 0);
    for (size_t k = 0; k < c.in.size(); ++k)
        for (uint16_t v : b.weights[k])
            ASSERT_EQ(v, c.out[k]) << "map " << k;
}

class NormaliseTest : public FormTest {};

// The expected values follow from a factor of 2^24 / sum, truncated. For 30000, 10000 and 20000
// that is 279, and (30000 * 279) >> 8 = 32695. A weight of 32768 alone gives factor 512 and 65536,
// which has to be held at 65535 because 16 bits would wrap it to 0.
TEST_P(NormaliseTest, ProportionalScalesEveryPixelToAboutFullWeight) {
    MP_UI_SetHDRNormalizeMode(0);
    const NormaliseCase cases[] = {
        {"1 and 65535 stay", {1, 65535}, {1, 65535}},
        {"two halves stay", {32768, 32768}, {32768, 32768}},
        {"three weights", {30000, 10000, 20000}, {32695, 10898, 21796}},
        {"the whole sum never wraps to 0", {32768, 0}, {65535, 0}},
        {"no weight at all stays 0", {0, 0, 0}, {0, 0, 0}},
        {"a single map is left alone", {12345}, {12345}},
    };
    for (const auto& c : cases)
        expectNormalised(c);
}

TEST_P(NormaliseTest, WinnerTakesAllFollowsTheForm) {
    MP_UI_SetHDRNormalizeMode(1);
    if (!lumivo::isLaterForm()) {
        // In this form a winner keeps its own weight instead of rising to 65535, and equal winners
        // divide it: 40000 / 2 = 20000 each, and 7 / 2 = 3 after truncation.
        expectNormalised({"ties share", {40000, 40000, 100}, {20000, 20000, 0}});
        expectNormalised({"small weights win too", {5, 9}, {0, 9}});
        expectNormalised({"flag is ignored", {7, 7}, {3, 3}}, 1);
        return;
    }
    expectNormalised({"ties all win in full", {40000, 40000, 100}, {65535, 65535, 0}});
    // With every weight below 255 a tie is not shared. The base map takes the pixel alone, and
    // that is the last map unless the flag selects the first.
    expectNormalised({"below 255 only the last map wins", {100, 100}, {0, 65535}});
    expectNormalised({"below 255 the flag makes the first map the base", {100, 100}, {65535, 0}}, 1);
    expectNormalised({"a non-base map at 255 wins", {255, 255, 10}, {65535, 65535, 0}});
    expectNormalised({"the base map loses below the winner", {300, 200}, {65535, 0}});
}

TEST_P(NormaliseTest, WritesOnlyItsRows) {
    MP_UI_SetHDRNormalizeMode(0);
    // Rows 3 and 4 are normalised with the factor 2^24 / 40000 = 419. All other rows must keep the
    // raw weight.
    Bracket b(4, 10, 2);
    b.fillWeight(0, 30000);
    b.fillWeight(1, 10000);
    ASSERT_EQ(MP_UI_normalizeWeightmaps(b.record(), 3, 5), 0);
    for (int y = 0; y < b.h; ++y) {
        const bool inside = y >= 3 && y < 5;
        EXPECT_EQ(b.weights[0][size_t(y * 4)], inside ? 49101 : 30000) << y; // (30000 * 419) >> 8
    }
}

// Creates the test runs for both build forms; a TEST_P body without an instantiation would not run
// at all.
LUMIVO_BOTH_FORMS(NormaliseTest);

// ----------------------------------------------------------------------------------------------------------
// Signed box blurs

MP_Params blurParams(float radius, float passes) {
    MP_Params p;
    MP_ClearParams(&p);
    // The radius is the total for all passes. Each pass uses radius / passes, truncated, so 10
    // over 2 passes means 5 and 3 over 4 passes means 0.
    p.p[0][0] = radius;
    p.p[1][0] = passes;
    return p;
}

using BlurFunc = int (*)(int, int, const short*, short*, int, int, const MP_Params*);

// The blur written out sample by sample: 2r samples from x - r + 1 to x + r, edges clamped or wrapped.
std::vector<int16_t> referenceBlur(std::vector<int16_t> m, int w, int h, float p0, float p1, bool wrap) {
    // This reference expects at least one pass and a truncated radius of 1 or more, because 2 * r
    // is used as a divisor below.
    int r = int(p0 / p1);
    const int passes = int(p1);
    // In C++ the remainder keeps the sign of i, so n is added before the second one: index -1 in a
    // map of 5 becomes 4.
    auto at = [wrap](int i, int n) { return wrap ? ((i % n) + n) % n : std::min(std::max(i, 0), n - 1); };
    std::vector<int16_t> tmp(m.size());
    for (int pass = 0; pass < passes; ++pass) {
        // The radius is limited by the width only, and the vertical pass below uses the same
        // value. It may therefore exceed the height, where at() clamps or wraps the index as often
        // as needed.
        if (r >= w)
            r = w - 1;
        const int f = 65536 / (2 * r);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int j = x - r + 1; j <= x + r; ++j)
                    sum += m[size_t(y * w + at(j, w))];
                // Dropping 8 bits of the sum before the multiplication keeps the product within
                // about 2^23, whatever the radius. The price is the loss of the sum's low bits,
                // which a later test pins down.
                tmp[size_t(y * w + x)] = int16_t(((sum >> 8) * f) >> 8);
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int j = y - r + 1; j <= y + r; ++j)
                    sum += tmp[size_t(at(j, h) * w + x)];
                // The vertical pass reads the horizontal result from tmp and writes back to m, so
                // the next pass starts from the map blurred in both directions.
                m[size_t(y * w + x)] = int16_t(((sum >> 8) * f) >> 8);
            }
    }
    return m;
}

TEST_F(CalcTest, BlurOfAConstantLosesTheLowBitsOfEachSum) {
    struct Case {
        int16_t value;
        float radius, passes;
        int16_t expected;
    };
    // For 1000 with r = 4, eight samples add up to 8000, 8000 >> 8 = 31, and (31 * 8192) >> 8 =
    // 992. A second round gives 992 again. For -1000 the shift rounds down to -32, hence -1024.
    // 256 survives because its sums are multiples of 256.
    const Case cases[] = {
        {1000, 4, 1, 992}, {1000, 1, 1, 896}, {-1000, 4, 1, -1024}, {256, 2, 1, 256}, {1000, 8, 2, 992}};
    for (BlurFunc blur : {&MP_BlurSignedShortBuffer, &MP_BlurSignedShortBufferNoClip})
        for (const Case& c : cases) {
            std::vector<int16_t> m(size_t(13 * 9), c.value);
            const MP_Params p = blurParams(c.radius, c.passes);
            ASSERT_EQ(blur(13, 9, m.data(), m.data(), 2, 2, &p), 0);
            for (int16_t v : m)
                ASSERT_EQ(v, c.expected) << c.value << " r " << c.radius;
        }
}

TEST_F(CalcTest, BlurMatchesTheSampleBySampleBoxInPlaceAndBetweenBuffers) {
    struct Size {
        int w, h;
    };
    struct Case {
        float radius, passes;
    };
    // r = 3; r = 5 twice; r = 40, clamped to a narrow map's width and reaching past every map's height
    const Case cases[] = {{3, 1}, {10, 2}, {40, 1}};
    testimg::Rng rng(3);
    for (const Size size : {Size{23, 17}, Size{300, 21}}) { // the wide map splits into column bands
        const int w = size.w, h = size.h;
        std::vector<int16_t> map(size_t(w * h));
        for (auto& v : map)
            v = int16_t(rng.range(-20000, 20000));
        for (bool wrap : {false, true})
            for (const Case& c : cases) {
                SCOPED_TRACE(std::to_string(w) + " r " + std::to_string(c.radius) +
                             (wrap ? " wrap" : " clamp"));
                const BlurFunc blur = wrap ? &MP_BlurSignedShortBufferNoClip : &MP_BlurSignedShortBuffer;
                const auto expected = referenceBlur(map, w, h, c.radius, c.passes, wrap);
                const MP_Params p = blurParams(c.radius, c.passes);
                // The same buffer serves as source and target here, so the blur must not read
                // samples it has already replaced. The second call writes to a separate buffer and
                // must match as well.
                auto inPlace = map;
                ASSERT_EQ(blur(w, h, inPlace.data(), inPlace.data(), 2, 2, &p), 0);
                EXPECT_EQ(inPlace, expected);
                std::vector<int16_t> out(map.size(), 0);
                ASSERT_EQ(blur(w, h, map.data(), out.data(), 2, 2, &p), 0);
                EXPECT_EQ(out, expected);
            }
    }
}

TEST_F(CalcTest, BlurWrapsOnlyWithoutClipping) {
    // Strength in the first column only: the wrapping blur carries it into the last column.
    const int w = 16, h = 4;
    std::vector<int16_t> map(size_t(w * h), 0);
    for (int y = 0; y < h; ++y)
        map[size_t(y * w)] = 16000;
    const MP_Params p = blurParams(2, 1);
    auto clamped = map, wrapped = map;
    ASSERT_EQ(MP_BlurSignedShortBuffer(w, h, clamped.data(), clamped.data(), 2, 2, &p), 0);
    ASSERT_EQ(MP_BlurSignedShortBufferNoClip(w, h, wrapped.data(), wrapped.data(), 2, 2, &p), 0);
    EXPECT_EQ(clamped[size_t(w - 1)], 0);
    // With r = 2 the window of column 15 covers columns 14 to 17. Wrapped, 16 and 17 are columns 0
    // and 1, so the strength in column 0 reaches it; clamped, both repeat column 15, which is 0.
    EXPECT_GT(wrapped[size_t(w - 1)], 0);
    EXPECT_GT(clamped[0], wrapped[0]); // the clamped edge counts column 0 twice
}

TEST_F(CalcTest, BlurLeavesTheMapAloneWithoutRadiusPassesOrScratch) {
    testimg::Rng rng(5);
    std::vector<int16_t> map(size_t(9 * 7));
    for (auto& v : map)
        v = int16_t(rng.range(-30000, 30000));
    const auto original = map;
    struct Case {
        const char* name;
        int w, h;
        float radius, passes;
    };
    // All four cases come to a radius or pass count of 0: 0.5 and 3 / 4 truncate to 0, and in a
    // map one column wide the radius is limited to width - 1 = 0. The last one reads the 63 values
    // as a single column.
    const Case cases[] = {{"radius below 1", 9, 7, 0.5f, 1},
                          {"radius 3 over 4 passes", 9, 7, 3, 4},
                          {"no pass", 9, 7, 5, 0},
                          {"one column", 1, 63, 5, 1}};
    for (const Case& c : cases) {
        const MP_Params p = blurParams(c.radius, c.passes);
        std::vector<int16_t> out(map.size(), 7);
        EXPECT_EQ(MP_BlurSignedShortBuffer(c.w, c.h, map.data(), out.data(), 2, 2, &p), 0) << c.name;
        EXPECT_EQ(MP_BlurSignedShortBufferNoClip(c.w, c.h, map.data(), map.data(), 2, 2, &p), 0) << c.name;
        EXPECT_EQ(map, original) << c.name;
        // Doing nothing also means no copy: a separate target keeps its old contents, so a caller
        // cannot count on finding the source there.
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t v) { return v == 7; })) << c.name;
    }
    const MP_Params p = blurParams(3, 1);
    {
        ScratchLimit limit(8);
        EXPECT_EQ(MP_BlurSignedShortBuffer(9, 7, map.data(), map.data(), 2, 2, &p), -1);
        EXPECT_EQ(map, original);
    }
    EXPECT_EQ(MP_BlurSignedShortBuffer(9, 7, nullptr, map.data(), 2, 2, &p), -1);
    EXPECT_EQ(MP_BlurSignedShortBuffer(9, 7, map.data(), map.data(), 2, 2, nullptr), -1);
}

// ----------------------------------------------------------------------------------------------------------
// Brush

TEST_F(CalcTest, BrushAddsADomeThatFallsToZeroAtTheRim) {
    const int w = 41, h = 41;
    std::vector<int16_t> map(size_t(w * h), 0);
    auto at = [&](int x, int y) { return map[size_t(y * w + x)]; };
    // The amount added is (r * r - d * d) / (r * r) * strength * 32767, truncated. It is full at
    // the centre and 0 where the distance d reaches the radius.
    MP_UI_BrushPaint(w, h, map.data(), 20.0f, 20.0f, 10.0f, 1.0f);
    EXPECT_EQ(at(20, 20), 32767);
    EXPECT_EQ(at(21, 20), 32439); // trunc(99 / 100 * 32767)
    EXPECT_EQ(at(20, 19), 32439);
    EXPECT_EQ(at(26, 28), 0); // 6^2 + 8^2 = r^2
    EXPECT_EQ(at(30, 20), 0);
    EXPECT_EQ(at(27, 27), 655); // 7^2 + 7^2 just inside
    EXPECT_EQ(at(28, 27), 0);   // outside the disc
    EXPECT_EQ(at(17, 24), int16_t(float(100 - 9 - 16) * 0.01f * 32767.0f));

    // repeated dabs saturate and never wrap
    for (int i = 0; i < 3; ++i)
        MP_UI_BrushPaint(w, h, map.data(), 20.5f, 20.9f, 10.0f, -1.0f);
    // The first negative dab takes the centre from the top to about 0, the second to the bottom,
    // and the third meets the limit. That limit is -32767, so the range stays symmetric.
    EXPECT_EQ(at(20, 20), -32767);
    for (int i = 0; i < 4; ++i)
        MP_UI_BrushPaint(w, h, map.data(), 20.0f, 20.0f, 10.0f, 1.0f);
    EXPECT_EQ(at(20, 20), 32767);
}

TEST_F(CalcTest, BrushPaintsOnlyThePartOfTheDiscInsideTheMap) {
    const int w = 12, h = 9;
    std::vector<int16_t> map(size_t(w * h), 0);
    // A radius of 0 would make the dome's divisor r * r zero, so it has to be treated as a dab
    // without effect.
    MP_UI_BrushPaint(w, h, map.data(), 5.0f, 4.0f, 0.0f, 1.0f); // radius 0 adds nothing
    EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](int16_t v) { return v == 0; }));

    // A disc crossing the corner gets the amounts it would have on a larger map.
    MP_UI_BrushPaint(w, h, map.data(), 1.0f, 1.0f, 5.0f, 1.0f);
    EXPECT_EQ(map[0], int16_t(float(25 - 1 - 1) * (1.0f / 25.0f) * 32767.0f));
    EXPECT_EQ(map[size_t(1 * w + 1)], 32767);
    EXPECT_EQ(map[size_t(1 * w + 6)], 0);

    // Centres outside the map: nothing outside the disc is painted.
    std::fill(map.begin(), map.end(), int16_t(0));
    // This disc reaches column -2 at most, and the next one begins at row 16 of a map with 9 rows.
    MP_UI_BrushPaint(w, h, map.data(), -5.0f, 3.0f, 3.0f, 1.0f);
    MP_UI_BrushPaint(w, h, map.data(), 3.0f, 20.0f, 4.0f, 1.0f);
    EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](int16_t v) { return v == 0; }));
    MP_UI_BrushPaint(w, h, map.data(), -2.0f, 3.0f, 3.0f, 1.0f); // reaches columns 0 and 1 of row 3
    EXPECT_EQ(map[size_t(3 * w + 0)], int16_t(float(9 - 4) * (1.0f / 9.0f) * 32767.0f));
    EXPECT_EQ(map[size_t(3 * w + 1)], 0);
    EXPECT_EQ(map[size_t(2 * w + 0)], int16_t(float(9 - 1 - 4) * (1.0f / 9.0f) * 32767.0f));
    EXPECT_EQ(map[size_t(5 * w + 0)], int16_t(float(9 - 4 - 4) * (1.0f / 9.0f) * 32767.0f));
    EXPECT_EQ(std::count_if(map.begin(), map.end(), [](int16_t v) { return v != 0; }), 5); // rows 1 to 5

    // Nothing is compared after these two calls: a missing map and a NaN centre only have to
    // return without touching memory.
    MP_UI_BrushPaint(w, h, nullptr, 3.0f, 3.0f, 3.0f, 1.0f);
    MP_UI_BrushPaint(w, h, map.data(), NAN, 3.0f, 3.0f, 1.0f);
}

// ----------------------------------------------------------------------------------------------------------
// Floating-point fusion

// The fused value, normalised over the image's range, that an output sample of the 32-bit mapping stands
// for: the inverse of v^gamma (later form) or of ((e^x - 1) * 0.75 + 0.25 x)^gamma with x = u * spread.
double unmapped(float out, float gamma, int n) {
    const double x = std::pow(double(out), 1.0 / double(gamma));
    if (lumivo::isLaterForm())
        return x;
    // The spread grows with the number of exposures n: 2.5 for one and 3.5 for three.
    const double spread = std::log2(double(n + 1)) + 1.5;
    double lo = 0.0, hi = spread + 1.0;
    // The exponential curve plus a linear part has no simple inverse, but it rises steadily, so
    // bisection finds x. The upper start lies above the spread, the largest x the mapping
    // produces, and 100 halvings go past double precision.
    for (int i = 0; i < 100; ++i) {
        const double mid = 0.5 * (lo + hi);
        ((std::exp(mid) - 1.0) * 0.75 + 0.25 * mid < x ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi) / spread;
}

const FIRGBF& floatPixel(FIBITMAP* bmp, int x, int y) {
    // FreeImage stores the bottom row first, so y, counted from the top, is turned into a scan
    // line number here.
    const unsigned h = FreeImage_GetHeight(bmp);
    return reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(bmp, int(h) - 1 - y))[x];
}

float g_lastProgress = -1.0f;
int g_lastCategory = -1;
void recordProgress(int category, float progress) {
    g_lastCategory = category;
    g_lastProgress = progress;
}

class FloatFusionTest : public FormTest {};

TEST_P(FloatFusionTest, PatchesFollowTheSceneThroughTheMapping) {
    const int w = 32, h = 64, bands = 8;
    std::vector<float> radiance;
    const auto scene = testimg::evRampScene(w, h, bands, 1.0f / 128.0f, &radiance);
    const std::vector<float> evs = {-2.0f, 0.0f, 2.0f};
    Bracket b(testimg::renderBracket(scene, evs));
    for (int k = 0; k < 3; ++k)
        b.fillWeight(k, 30000);
    testimg::Bitmap bmp(FreeImage_AllocateT(FIT_RGBF, w, h));
    MP_SeriesParams* sp = b.record();
    sp->master = b.images[1].data.data(); // no manual weights: the master changes nothing
    sp->floatresult = bmp.get();
    MP_ProgressSink previous = C_SetProgressSink(&recordProgress);
    // The last argument is the progress category that the sink receives; the calls that pass -1
    // are not followed by a progress check.
    ASSERT_EQ(MP_UI_calcHDRfusionf32toFiBitmap(sp, 0, h, 4), 0);
    C_SetProgressSink(previous);
    EXPECT_EQ(g_lastCategory, 4);
    EXPECT_FLOAT_EQ(g_lastProgress, 0.8f);

    // Equal weights average the exposures; the range runs from the darkest band's tinted blue (0.8 times
    // its level) to the brightest band's tinted red (1.2 times).
    auto fused = [&](float level) {
        double sum = 0.0;
        for (float ev : evs)
            sum += testimg::cameraCurve(level, ev);
        return sum;
    };
    // The mapping normalises by the smallest and largest sample of the whole picture, so the
    // expected values need both ends, tints included, and not just the grey levels of the bands.
    const double lo = fused(radiance.front() * 0.8f), hi = fused(radiance.back() * 1.2f);
    const float gamma = MP_UI_GetHDRGammaValue();
    double previousValue = -1.0;
    for (int band = 0; band < bands; ++band) {
        // The middle row of an 8-row band: band 2 gives 2 * 8 + 4 = 20. Column 3 lies outside the
        // tinted patch.
        const int y = band * h / bands + h / bands / 2;
        const float out = floatPixel(bmp.get(), 3, y).green;
        const double expected = (fused(radiance[size_t(band)]) - lo) / (hi - lo);
        EXPECT_NEAR(unmapped(out, gamma, 3), expected, 1e-3) << "band " << band;
        EXPECT_GT(out, previousValue) << "band " << band;
        previousValue = out;
    }
    // bottom-up rows: the brightest band lies in the bitmap's first scan line
    const auto* first = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(bmp.get(), 0));
    EXPECT_FLOAT_EQ(first[3].green, floatPixel(bmp.get(), 3, h - 1).green);
    EXPECT_GT(first[3].green, floatPixel(bmp.get(), 3, 0).green);
}

TEST_P(FloatFusionTest, GhostedAreaTakesTheMastersBrightness) {
    // With gamma 1 and a black pixel as the minimum, the unmapped samples are proportional to the
    // fused values, so ratios between pixels can be compared directly.
    MP_UI_SetHDRGammaValue(1.0f);
    const int w = 120, h = 120;
    Bracket b(w, h, 2);
    for (int k = 0; k < 2; ++k) {
        // Both exposures hold the same picture. Moving weight from one to the other changes
        // nothing, so any change in brightness must come from the master.
        b.fillImage(k, 30000, 20000, 10000);
        std::fill(b.images[size_t(k)].px(0, 0), b.images[size_t(k)].px(0, 0) + 3, uint16_t(0)); // minimum 0
        b.fillWeight(k, 30000);
    }
    for (int y = 30; y < 90; ++y)
        for (int x = 30; x < 90; ++x)
            b.manual[0][size_t(y * w + x)] = -32767; // ghost amount 16383
    const Image16 master = testimg::flatField(w, h, 60000, 60000, 60000);
    testimg::Bitmap bmp(FreeImage_AllocateT(FIT_RGBF, w, h));
    MP_SeriesParams* sp = b.record();
    sp->master = const_cast<uint16_t*>(master.data.data());
    sp->floatresult = bmp.get();
    ASSERT_EQ(MP_UI_calcHDRfusionf32toFiBitmap(sp, 0, h, 4), 0);

    auto unmappedSum = [&](int x, int y) {
        const FIRGBF& p = floatPixel(bmp.get(), x, y);
        return unmapped(p.red, 1.0f, 2) + unmapped(p.green, 1.0f, 2) + unmapped(p.blue, 1.0f, 2);
    };
    // The ghost amount blurs over 12 pixels: the middle of the square is fully ghosted (to 0.2 %), the far
    // corner not at all. Brightness there is the master's (3 x 60000) over the fused (60000).
    EXPECT_NEAR(unmappedSum(60, 60) / unmappedSum(110, 110), 3.0, 0.01);
    const FIRGBF& ghosted = floatPixel(bmp.get(), 60, 60);
    // Ghosting scales all three channels alike: the fused 30000 : 20000 : 10000 stays 3 : 2 : 1,
    // although the master itself is grey.
    EXPECT_NEAR(unmapped(ghosted.red, 1.0f, 2) / unmapped(ghosted.blue, 1.0f, 2), 3.0, 0.003);
    EXPECT_NEAR(unmapped(ghosted.green, 1.0f, 2) / unmapped(ghosted.blue, 1.0f, 2), 2.0, 0.002);
    const double between = unmappedSum(35, 60) / unmappedSum(110, 110); // partly ghosted near the edge
    EXPECT_GT(between, 1.05);
    EXPECT_LT(between, 2.95);
}

// One exposure of weight 30000 fuses with the 13-bit weight 8191, so every sample's fused value is known;
// the mapped result must match the range mapping computed directly, from the darkest to the brightest.
TEST_P(FloatFusionTest, TheMappingMatchesItsFormulaOverTheWholeRange) {
    MP_UI_SetHDRGammaValue(2.2f);
    const int w = 512, h = 8;
    Bracket b(w, h, 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                b.images[0].px(x, y)[c] = uint16_t((x * 128 + y * 16 + c * 5) % 65536);
    b.fillWeight(0, 30000);
    testimg::Bitmap bmp(FreeImage_AllocateT(FIT_RGBF, w, h));
    MP_SeriesParams* sp = b.record();
    sp->floatresult = bmp.get();
    ASSERT_EQ(MP_UI_calcHDRfusionf32toFiBitmap(sp, 0, h, -1), 0);

    // The factor is 2^-29, which scales a 13-bit weight times a 16-bit value to the range 0 to 1.
    // The product is converted to float first and then scaled, in single precision.
    auto fusedOf = [](uint16_t v) { return float(8191 * int32_t(v)) * 1.8626451e-9f; };
    float lo = 1e9f, hi = 0.0f;
    for (uint16_t v : b.images[0].data) {
        lo = std::min(lo, fusedOf(v));
        hi = std::max(hi, fusedOf(v));
    }
    const double spread = 2.5; // log2(1 + 1) + 1.5
    const bool expMapping = GetParam() == lumivo::BuildForm::Vantrel;
    double worst = 0.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double t = (double(fusedOf(b.images[0].px(x, y)[1])) - lo) / (double(hi) - lo);
            const double u = expMapping ? (std::exp(t * spread) - 1.0) * 0.75 + 0.25 * t * spread : t;
            const double expected = std::pow(u, 2.2);
            const double got = floatPixel(bmp.get(), x, y).green;
            // The floor in the divisor keeps the relative error defined at the darkest sample,
            // whose expected value is 0.
            const double rel = std::fabs(got - expected) / std::max(expected, 1e-6);
            // The darkest 1/256 is computed in single precision, where exp(x) - 1 loses digits for tiny x.
            if (t < 1.0 / 256.0)
                EXPECT_LT(rel, 2e-4) << t;
            else
                worst = std::max(worst, rel);
        }
    EXPECT_LT(worst, 2e-5);
}

TEST_P(FloatFusionTest, RefusesAMismatchedBitmapAndMissingScratch) {
    Bracket b(10, 6, 2);
    b.fillImage(0, 1000, 2000, 3000);
    b.fillWeight(0, 1000);
    b.fillWeight(1, 1000);
    MP_SeriesParams* sp = b.record();
    EXPECT_EQ(MP_UI_calcHDRfusionf32toFiBitmap(sp, 0, 6, 4), 0); // no float result: nothing to do
    auto filled = [](FIBITMAP* bmp) {
        // The pitch counts the padding at the end of a row, so the comparison also notices a write
        // past the last pixel.
        const unsigned bytes = FreeImage_GetPitch(bmp) * FreeImage_GetHeight(bmp);
        std::memset(FreeImage_GetBits(bmp), 0x5a, bytes);
        return std::vector<BYTE>(FreeImage_GetBits(bmp), FreeImage_GetBits(bmp) + bytes);
    };
    testimg::Bitmap narrow(FreeImage_AllocateT(FIT_RGBF, 10, 5));
    testimg::Bitmap rgb16(FreeImage_AllocateT(FIT_RGB16, 10, 6));
    testimg::Bitmap right(FreeImage_AllocateT(FIT_RGBF, 10, 6));
    // The first bitmap has one row too few and the second the wrong pixel type. The third fits and
    // fails only for lack of scratch memory, so it can be used again below.
    for (FIBITMAP* bmp : {narrow.get(), rgb16.get(), right.get()}) {
        const auto before = filled(bmp);
        sp->floatresult = bmp;
        ScratchLimit limit(bmp == right.get() ? 64 : 0);
        EXPECT_EQ(MP_UI_calcHDRfusionf32toFiBitmap(sp, 0, 6, 4), -1);
        EXPECT_EQ(std::memcmp(FreeImage_GetBits(bmp), before.data(), before.size()), 0);
    }
    sp->floatresult = right.get();
    ASSERT_EQ(MP_UI_calcHDRfusionf32toFiBitmap(sp, 0, 6, 4), 0);
    EXPECT_TRUE(std::isfinite(floatPixel(right.get(), 4, 4).red));
    // A flat result has no range: every sample maps to the curve's origin instead of NaN.
    b.fillImage(1, 1000, 1000, 1000);
    b.fillImage(0, 1000, 1000, 1000);
    sp = b.record();
    sp->floatresult = right.get();
    ASSERT_EQ(MP_UI_calcHDRfusionf32toFiBitmap(sp, 0, 6, 4), 0);
    EXPECT_EQ(floatPixel(right.get(), 4, 4).red, 0.0f);
}

// The stream hands out the whole-image fusion strip by strip, bit for bit: a ghosted square (the ghost map
// spans strips), a bright band that sets the range in the last strip only, strips of odd heights.
TEST_P(FloatFusionTest, StripsOfTheStreamAreTheWholeImageFusionExactly) {
    MP_UI_SetHDRGammaValue(2.2f);
    const int w = 37, h = 61;
    Bracket b(w, h, 3);
    for (int k = 0; k < 3; ++k) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    b.images[size_t(k)].px(x, y)[c] =
                        uint16_t((x * 977 + y * 311 + c * 4001 + k * 9000) % 50000 + (y > 55 ? 15000 : 0));
        b.fillWeight(k, 10000 + 9000 * k);
    }
    for (int y = 10; y < 30; ++y)
        for (int x = 5; x < 25; ++x)
            b.manual[1][size_t(y * w + x)] = -30000;
    const Image16 master = testimg::flatField(w, h, 50000, 40000, 30000);
    MP_SeriesParams* sp = b.record();
    sp->master = const_cast<uint16_t*>(master.data.data());
    testimg::Bitmap whole(FreeImage_AllocateT(FIT_RGBF, w, h));
    sp->floatresult = whole.get();
    ASSERT_EQ(MP_UI_calcHDRfusionf32toFiBitmap(sp, 0, h, -1), 0);
    // The stream writes to the bitmap passed to each call, so the record needs no float result of
    // its own.
    sp->floatresult = nullptr;

    MP_FloatFusionStream stream;
    testimg::Bitmap wrongHeight(FreeImage_AllocateT(FIT_RGBF, w, 4));
    // The stream has to know the range of the whole picture before it can map a single row, so
    // rows asked for before Begin are refused. After Begin, the bitmap's height must equal the
    // number of rows requested.
    EXPECT_EQ(stream.Rows(0, 4, wrongHeight.get()), -1); // before Begin
    ASSERT_EQ(stream.Begin(sp, -1), 0);
    EXPECT_EQ(stream.Rows(0, 5, wrongHeight.get()), -1);
    EXPECT_EQ(stream.Rows(h - 3, 4, wrongHeight.get()), -1); // beyond the last row
    // The strips are 1, 7, 13, 19 and 21 rows high. The last would be 25 and is cut to the rows
    // that remain, 61 - 40 = 21. The ghosted rows 10 to 29 fall into two strips.
    for (int first = 0, rows = 1; first < h; first += rows, rows += 6) {
        rows = std::min(rows, h - first);
        testimg::Bitmap strip(FreeImage_AllocateT(FIT_RGBF, w, rows));
        ASSERT_EQ(stream.Rows(first, rows, strip.get()), 0);
        for (int i = 0; i < rows; ++i)
            ASSERT_EQ(std::memcmp(&floatPixel(strip.get(), 0, i), &floatPixel(whole.get(), 0, first + i),
                                  sizeof(FIRGBF) * size_t(w)),
                      0)
                << "row " << first + i;
    }
}

// A slot that points at the neutral manual map takes part exactly as with a map of zeros, beside a slot
// whose manual weights are random and ghost large areas: the fixed and the float fusion, the balance
// flag and the de-ghost luminance balance give the same values.
TEST_P(FloatFusionTest, ANeutralManualMapFusesAsAMapOfZeros) {
    const int w = 150, h = 67; // two vector spans and a tail per row
    // The first set leaves slot 1 with random ghosting. In the second all slots are neutral, so no
    // manual weight differs from 0 and the balance flag must stay down.
    const std::vector<int> neutralSets[] = {{0, 2}, {0, 1, 2}};
    for (const std::vector<int>& neutral : neutralSets) {
        SCOPED_TRACE(testing::Message() << neutral.size() << " neutral slots");
        Bracket b(w, h, 3);
        testimg::Rng rng(11);
        for (int k = 0; k < 3; ++k) {
            b.images[size_t(k)] = testimg::seededNoise(w, h, 300 + uint64_t(k));
            for (auto& v : b.weights[size_t(k)])
                v = uint16_t(rng.range(0, 65535));
        }
        if (neutral.size() < 3)
            for (auto& v : b.manual[1])
                v = int16_t(rng.range(-32767, 16000)); // mostly ghosting
        const Image16 master = testimg::seededNoise(w, h, 999);
        struct Results {
            Image16 fixed, balanced;
            std::vector<float> floats;
            // The balance flag as it stands after the fixed fusion alone.
            int flag = 0;
        };
        auto fuse = [&](bool useNeutral) {
            MP_SeriesParams* sp = b.record();
            if (useNeutral)
                for (int k : neutral)
                    sp->manualweightmaps[k] = MP_NeutralManualWeights();
            sp->master = const_cast<uint16_t*>(master.data.data());
            Results r;
            // The fusion raises this flag but does not lower it, so it is reset before each run;
            // otherwise the second run would inherit the first one's value.
            MP_UI_SetIsHDRLuminanceBalanceNeeded(0);
            EXPECT_EQ(MP_UI_calcHDRfusion(sp, 0, h), 0);
            r.flag = MP_UI_GetIsHDRLuminanceBalanceNeeded();
            // Copied before the next call, because the luminance balance changes the result buffer
            // in place.
            r.fixed = b.result;
            EXPECT_EQ(MP_CalcDeGhostLuminanceBalance(sp, w, h), 0);
            r.balanced = b.result;
            testimg::Bitmap bmp(FreeImage_AllocateT(FIT_RGBF, w, h));
            sp->floatresult = bmp.get();
            EXPECT_EQ(MP_UI_calcHDRfusionf32toFiBitmap(sp, 0, h, -1), 0);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const FIRGBF& p = floatPixel(bmp.get(), x, y);
                    r.floats.insert(r.floats.end(), {p.red, p.green, p.blue});
                }
            return r;
        };
        // Both runs use the same images, weights and master. Only the pointers of the neutral
        // slots differ, so the comparisons can demand exact equality, floats included.
        const Results zeros = fuse(false), neutralMaps = fuse(true);
        EXPECT_EQ(neutralMaps.flag, zeros.flag);
        EXPECT_EQ(zeros.flag, neutral.size() < 3 ? 1 : 0);
        EXPECT_EQ(testimg::maxAbsDiff(neutralMaps.fixed, zeros.fixed), 0);
        EXPECT_EQ(testimg::maxAbsDiff(neutralMaps.balanced, zeros.balanced), 0);
        EXPECT_TRUE(neutralMaps.floats == zeros.floats);
        // the ghosted slot does change the picture: the comparison is not between two plain averages
        if (neutral.size() < 3) {
            EXPECT_GT(testimg::maxAbsDiff(zeros.balanced, zeros.fixed), 0);
        }
    }
}

LUMIVO_BOTH_FORMS(FloatFusionTest);

// ----------------------------------------------------------------------------------------------------------
// The whole merge on a bracket rendered from a known scene, for every HDR weight kernel

const char* const kWeightKernels[] = {
    "MP_calcPixelHDRaverage",    "MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRdistance",
    "MP_calcPixelFastHDRrgrbgb", "MP_calcPixelHDRlumentropy",  "MP_calcPixelHDRlumrgb",
    "MP_calcPixelHDRlinear",     "MP_calcPixelHDRloglinear",   "MP_calcPixelHDRquadriclinear",
    "MP_calcPixelHDRsatlig",     "MP_calcPixelFastHDRabsdist",
};

// The parameter is the name of a weight kernel, and the kernel is looked up by that name when it
// is executed.
class MergeKernelTest : public CalcTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MergeKernelTest, MergedBracketKeepsThePatchOrderAndRecoversClippedPatches) {
    const int w = 80, h = 96, bands = 8;
    std::vector<float> radiance;
    const auto scene = testimg::evRampScene(w, h, bands, 1.0f / 128.0f, &radiance);
    const std::vector<float> evs = {-2.0f, 0.0f, 2.0f};
    Bracket b(testimg::renderBracket(scene, evs));
    for (int k = 0; k < 3; ++k)
        b.fillWeight(k, 0); // a kernel that skipped its map would leave 0 behind

    // Weight maps as the merge computes them: the operator's sliders, then per exposure p[2][0] from the
    // global weight and p[5][0] from the average luminances (the 0 EV exposure is the master).
    MP_Params params = testimg::kernelParams();
    params.p[0][0] = 0.1f; // Radius
    params.p[1][0] = 0.5f; // Halo-Anpassung
    params.p[3][0] = 0.5f; // Nacht-Tag
    const float master = MP_UI_GetAverageLuminance(b.images[1].data.data(), float(w), float(h));
    for (int k = 0; k < 3; ++k) {
        const float lum = MP_UI_GetAverageLuminance(b.images[size_t(k)].data.data(), float(w), float(h));
        params.p[2][0] = 0.75f * 0.5f + 0.25f;
        // For the master exposure itself both terms are about 1, so the value is about 1. An
        // exposure with half the master's luminance, 0.2 against 0.4, gets about (2 + 1.44) / 2 =
        // 1.72. The 0.001 keeps a black exposure from dividing by 0.
        params.p[5][0] = (master / (lum + 0.001f) + (1.0f - lum + master) * (1.0f - lum + master)) * 0.5f;
        // 6 and 2 are the bytes per pixel of the source image and the weight map. Each exposure
        // needs its own run because the parameters change with its luminance.
        ASSERT_EQ(MP_executeKernelOnCPU(GetParam(), w, h, b.images[size_t(k)].data.data(),
                                        b.weights[size_t(k)].data(), 6, 2, &params, -1, 0.0f, 1.0f),
                  0);
        EXPECT_TRUE(std::none_of(b.weights[size_t(k)].begin(), b.weights[size_t(k)].end(),
                                 [](uint16_t v) { return v == 0; }))
            << "exposure " << k;
    }
    // The order matters: raw weights of the exposures are first brought to a common scale, then
    // smoothed, and only then fused. Smoothing works in place on each map.
    MP_UI_SetHDRNormalizeMode(0);
    ASSERT_EQ(MP_normalizeWeightmapsInSlices(b.record()), 0);
    // Smoothing at the default "Glättung" 0.5 and blur mode 1: radius 0.5 * max(w, h) * 0.48 - 1, two passes.
    MP_Params smooth;
    MP_ClearParams(&smooth);
    // For the 80 x 96 scene this is 0.5 * 96 * 0.48 - 1 = 22.04.
    smooth.p[0][0] = 0.5f * float(std::max(w, h)) * 0.48f - 1.0f;
    smooth.p[1][0] = 2.0f;
    for (int k = 0; k < 3; ++k)
        ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, b.weights[size_t(k)].data(), b.weights[size_t(k)].data(),
                                               2, 2, &smooth),
                  0);
    ASSERT_EQ(MP_calcHDRfusionInSlices(b.record()), 0);

    // Each band's middle row, left of the tinted patch.
    auto bandValue = [&](const Image16& img, int band, int c) {
        return img.px(w / 4, band * h / bands + h / bands / 2)[c];
    };
    int recovered = 0;
    for (int band = 0; band < bands; ++band) {
        std::ostringstream trace;
        for (int k = 0; k < 3; ++k)
            trace << " ev " << evs[size_t(k)] << ": " << bandValue(b.images[size_t(k)], band, 1) << " weight "
                  << b.weights[size_t(k)][size_t((band * h / bands + h / bands / 2) * w + w / 4)];
        // The trace lists the values and weights behind this band, so a failing kernel can be
        // judged from the message alone.
        SCOPED_TRACE("band " + std::to_string(band) + trace.str());
        if (band > 0) {
            // Bands grow brighter with their number, so the merged values must rise strictly;
            // equal neighbours would mean lost detail.
            EXPECT_GT(bandValue(b.result, band, 1), bandValue(b.result, band - 1, 1));
        }
        bool clipped = false;
        // One clipped exposure is enough. The others still hold detail there, which the merge has
        // to bring back.
        for (int k = 0; k < 3; ++k)
            clipped = clipped || bandValue(b.images[size_t(k)], band, 1) == 65535;
        if (clipped) {
            EXPECT_LT(bandValue(b.result, band, 1), 60000); // well below clipping
            ++recovered;
        }
    }
    // Makes sure that the scene really clips somewhere; without it the check for recovered bands
    // could pass by never running.
    EXPECT_GE(recovered, 2);
}

INSTANTIATE_TEST_SUITE_P(WeightKernels, MergeKernelTest, ::testing::ValuesIn(kWeightKernels),
                         [](const ::testing::TestParamInfo<const char*>& kernel) {
                             // The common prefix is cut off, which leaves a short and distinct
                             // test name for each kernel.
                             return std::string(kernel.param).substr(std::strlen("MP_calcPixel"));
                         });

} // namespace
