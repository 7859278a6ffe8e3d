// Project pixel-buffer coding of both forms and the 8x8 block transform under it.
#include "calc_fixture.h"
#include "testimages.h"

#include "MP_blockcoder.h"
#include "MP_compress.h"
#include "MP_state.h"
#include "buildform.h"

#include <cmath>
#include <vector>

using testimg::Image16;

namespace {

// Checks the coding of 16-bit RGB buffers in place, there and back, and the 8x8 block transform
// that the block modes use. Decoding gets the same size as coding did and, in the later form, a
// matching mode. The build form is shared state: tests rely on starting in the Vantrel form,
// switch to the later one where they need it, and the teardown switches back. Exact layouts are
// checked on small hand-made images, loss limits on noise and on smooth synthetic pictures.
class CompressTest : public testimg::CalcTest {
  protected:
    // Runs even after a failed ASSERT has left the test body early; otherwise the next test would
    // code in the wrong form.
    void TearDown() override {
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
        CalcTest::TearDown();
    }
    // Takes the image by value, so the caller's copy stays as the reference. It uses EXPECT
    // because ASSERT needs a function that returns void.
    static Image16 roundTrip(Image16 img, int mode) {
        EXPECT_EQ(MP_UI_ConvertToCompress(img.data.data(), img.width, img.height, mode), 0);
        EXPECT_EQ(MP_UI_ConvertFromCompress(img.data.data(), img.width, img.height, mode), 0);
        return img;
    }
};

// A smooth picture with some texture, as photographs are: the block coder's loss stays small on it.
Image16 photoLike(int w, int h) {
    Image16 img = testimg::colourRamp(w, h);
    const Image16 noise = testimg::seededNoise(w, h, 7, 0, 600);
    // Half a ramp value is at most 32767 and the noise adds up to about 600, so the sum stays well
    // below 65535 and clipping adds no hard edges.
    for (size_t i = 0; i < img.data.size(); ++i)
        img.data[i] = uint16_t(std::min(65535, img.data[i] / 2 + noise.data[i]));
    return img;
}

// Red starts odd, so 2000 returns as 2001; green starts even, so 3001 returns as 3000. The first
// pixel itself is exact.
TEST_F(CompressTest, VantrelRowTakesTheFirstPixelsLowestBit) {
    Image16 img(2, 1);
    img.px(0, 0)[0] = 1001;
    img.px(1, 0)[0] = 2000;
    img.px(0, 0)[1] = 4000; // an even first value clears the bit of the rest of its channel
    img.px(1, 0)[1] = 3001;
    Image16 coded = img;
    ASSERT_EQ(MP_UI_ConvertToCompress(coded.data.data(), 2, 1), 0);
    EXPECT_FALSE(coded == img);
    ASSERT_EQ(MP_UI_ConvertFromCompress(coded.data.data(), 2, 1), 0);
    EXPECT_EQ(coded.px(0, 0)[0], 1001);
    EXPECT_EQ(coded.px(1, 0)[0], 2001);
    EXPECT_EQ(coded.px(0, 0)[1], 4000);
    EXPECT_EQ(coded.px(1, 0)[1], 3000);
}

TEST_F(CompressTest, VantrelRoundTripLosesAtMostTheLowestBit) {
    // A width of 1 has first pixels only, the case without any differences.
    for (auto [w, h] : {std::pair{1, 5}, {37, 23}, {600, 480}}) {
        const Image16 img = testimg::seededNoise(w, h, 11);
        const Image16 back = roundTrip(img, 8); // the Vantrel form ignores the mode
        ASSERT_LE(testimg::maxAbsDiff(back, img), 1) << w << "x" << h;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    // The upper 15 bits survive exactly, and the lowest comes from column 0 of the
                    // same row and channel, so each row carries its own bit.
                    ASSERT_EQ(back.px(x, y)[c] >> 1, img.px(x, y)[c] >> 1);
                    ASSERT_EQ(back.px(x, y)[c] & 1, img.px(0, y)[c] & 1);
                }
    }
}

// Three pixels make 18 bytes: the low bytes of red start at 0 and of green at 3, their high bytes
// at 9 and 12. A row's first value is stored whole. Later ones are the difference of the halved
// values less 32768, and the halving is where their lowest bit is lost.
TEST_F(CompressTest, VantrelCodingRegroupsBytesIntoSixRuns) {
    Image16 img(3, 1);
    const uint16_t v[9] = {0x1234, 0x5678, 0x9abc, 0x1236, 0x5678, 0x9abc, 0x1238, 0x5670, 0x9ab0};
    std::copy(v, v + 9, img.data.begin());
    ASSERT_EQ(MP_UI_ConvertToCompress(img.data.data(), 3, 1), 0);
    const auto* b = reinterpret_cast<const uint8_t*>(img.data.data());
    // Red: 0x1234, then (0x091b - 0x091a - 32768) = 0x8001 twice.
    const uint8_t redLow[3] = {0x34, 0x01, 0x01}, redHigh[3] = {0x12, 0x80, 0x80};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(b[i], redLow[i]);
        EXPECT_EQ(b[9 + i], redHigh[i]);
    }
    // Green's third pixel: (0x2b38 - 0x2b3c - 32768) mod 65536 = 0x7ffc.
    EXPECT_EQ(b[3 + 2], 0xfc);
    EXPECT_EQ(b[12 + 2], 0x7f);
}

TEST_F(CompressTest, LaterFormDecodesVantrelDataInMode3) {
    const Image16 img = testimg::seededNoise(45, 17, 3);
    Image16 coded = img;
    ASSERT_EQ(MP_UI_ConvertToCompress(coded.data.data(), img.width, img.height), 0);
    // Decoded while the Vantrel form is still active, as the yardstick for the later form reading
    // the same bytes.
    Image16 vantrel = coded;
    ASSERT_EQ(MP_UI_ConvertFromCompress(vantrel.data.data(), img.width, img.height), 0);
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    Image16 later = coded;
    ASSERT_EQ(MP_UI_ConvertFromCompress(later.data.data(), img.width, img.height, MP_COMPRESS_MODE_VANTREL),
              0);
    EXPECT_EQ(later, vantrel);
    // And the later form codes mode 3 as the Vantrel form does.
    Image16 laterCoded = img;
    ASSERT_EQ(MP_UI_ConvertToCompress(laterCoded.data.data(), img.width, img.height, 3), 0);
    EXPECT_EQ(laterCoded, coded);
    // Mode 3 is its two steps one after the other, both ways.
    Image16 stepwise = img;
    ASSERT_EQ(MP_UI_ConvertToCompress(stepwise.data.data(), img.width, img.height, MP_COMPRESS_ROWDIFF), 0);
    ASSERT_EQ(MP_UI_ConvertToCompress(stepwise.data.data(), img.width, img.height, MP_COMPRESS_BYTERUNS), 0);
    EXPECT_EQ(stepwise, coded);
    // Decoding undoes the steps in reverse order: the bytes must form 16-bit values again before
    // the row differences can be added up.
    ASSERT_EQ(MP_UI_ConvertFromCompress(stepwise.data.data(), img.width, img.height, MP_COMPRESS_BYTERUNS),
              0);
    ASSERT_EQ(MP_UI_ConvertFromCompress(stepwise.data.data(), img.width, img.height, MP_COMPRESS_ROWDIFF), 0);
    EXPECT_EQ(stepwise, vantrel);
}

TEST_F(CompressTest, Mode8KeepsStripsExactAndBlocksClose) {
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    for (auto [w, h] : {std::pair{21, 19}, {16, 8}, {643, 411}}) {
        const Image16 img = photoLike(w, h);
        Image16 coded = img;
        ASSERT_EQ(MP_UI_ConvertToCompress(coded.data.data(), w, h, 8), 0);
        EXPECT_FALSE(coded == img);
        Image16 back = coded;
        ASSERT_EQ(MP_UI_ConvertFromCompress(back.data.data(), w, h, 8), 0);
        // Rounds down to whole blocks: 643 x 411 gives 640 x 408 and leaves strips 3 wide and 3
        // high. Strips must come back exact, and their zero error also counts in the average
        // below.
        const int wf = w / 8 * 8, hf = h / 8 * 8;
        int worst = 0;
        double total = 0.0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const int d = std::abs(back.px(x, y)[c] - img.px(x, y)[c]);
                    if (x >= wf || y >= hf) {
                        ASSERT_EQ(d, 0) << x << "," << y;
                    }
                    worst = std::max(worst, d);
                    total += d;
                }
        // Each code unit is 64 in orthonormal units: about 18 of noise a pixel, rarely above 100.
        EXPECT_LE(worst, 128) << w << "x" << h;
        EXPECT_LE(total / (3.0 * w * h), 20.0) << w << "x" << h;
    }
}

// Each channel is a plane of 17 * 8 = 136 values: two DC codes, 126 AC codes, then 8 raw strip
// values. The DC of a flat block is an eighth of its level and codes are offset by 32767, so 800
// gives 32867 and a zero coefficient 32767.
TEST_F(CompressTest, Mode8LaysOutTheDCRunFirst) {
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    // Two blocks side by side, flat 800 and flat 1600, plus a raw right strip of one column.
    Image16 img(17, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 17; ++x)
            for (int c = 0; c < 3; ++c)
                img.px(x, y)[c] = uint16_t(x < 8 ? 800 : (x < 16 ? 1600 : 5 + y + c));
    ASSERT_EQ(MP_UI_ConvertToCompress(img.data.data(), 17, 8, 8), 0);
    const size_t n = 17 * 8;
    for (size_t c = 0; c < 3; ++c) {
        const uint16_t* plane = img.data.data() + c * n;
        EXPECT_NEAR(plane[0], 32767 + 100, 1); // DC of block 0 ~ 800 / 8
        EXPECT_NEAR(plane[1], 32767 + 200, 1); // DC of block 1
        for (size_t i = 2; i < 128; ++i)
            EXPECT_EQ(plane[i], 32767) << i; // every AC run of two flat blocks
        for (int y = 0; y < 8; ++y)
            EXPECT_EQ(plane[128 + y], 5 + y + int(c)); // the right strip, raw
    }
}

// With a side under 8 there is no full block, so the whole image is treated as a strip and even
// noise is kept exact.
TEST_F(CompressTest, SmallImagesComeBackExactInMode8) {
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    for (auto [w, h] : {std::pair{7, 30}, {30, 7}, {1, 1}}) {
        const Image16 img = testimg::seededNoise(w, h, 5);
        EXPECT_EQ(roundTrip(img, 8), img) << w << "x" << h;
    }
}

TEST_F(CompressTest, EveryModeRoundTripsWithinItsLoss) {
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    const Image16 img = photoLike(35, 26);
    struct Case {
        int mode;
        int tolerance;
    };
    // Mode 1 must be lossless, 2 and 3 may alter the lowest bit, and 4 and 8 get the block coder's
    // limit of 128. The check that the coded data differs from the source catches a mode that does
    // nothing, which would otherwise round-trip perfectly.
    for (const Case& k : {Case{1, 0}, Case{2, 1}, Case{3, 1}, Case{4, 128}, Case{8, 128}}) {
        Image16 coded = img;
        ASSERT_EQ(MP_UI_ConvertToCompress(coded.data.data(), 35, 26, k.mode), 0);
        EXPECT_FALSE(coded == img) << k.mode;
        ASSERT_EQ(MP_UI_ConvertFromCompress(coded.data.data(), 35, 26, k.mode), 0);
        EXPECT_LE(testimg::maxAbsDiff(coded, img), k.tolerance) << "mode " << k.mode;
    }
}

TEST_F(CompressTest, BandedCodingEqualsOneBand) {
    for (auto form : {lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later}) {
        lumivo::setBuildForm(form);
        const Image16 img = photoLike(517, 603);
        Image16 many = img, one = img;
        // The thread count sets how the work is split, so 8 against 1 compares many bands with a
        // single one. Coded bytes and decoded pixels must both be independent of it.
        MP_UI_SetIdealThreadCount(8);
        ASSERT_EQ(MP_UI_ConvertToCompress(many.data.data(), img.width, img.height), 0);
        MP_UI_SetIdealThreadCount(1);
        ASSERT_EQ(MP_UI_ConvertToCompress(one.data.data(), img.width, img.height), 0);
        EXPECT_EQ(many, one);
        MP_UI_SetIdealThreadCount(1);
        ASSERT_EQ(MP_UI_ConvertFromCompress(one.data.data(), img.width, img.height), 0);
        MP_UI_SetIdealThreadCount(8);
        ASSERT_EQ(MP_UI_ConvertFromCompress(many.data.data(), img.width, img.height), 0);
        EXPECT_EQ(many, one);
    }
}

// Null data, a zero width and a negative height each return -2, and the six values must still be
// 77, so the arguments have to be checked before the first write.
TEST_F(CompressTest, BadArgumentsChangeNothing) {
    std::vector<uint16_t> px(6, 77);
    EXPECT_EQ(MP_UI_ConvertToCompress(nullptr, 2, 1), -2);
    EXPECT_EQ(MP_UI_ConvertToCompress(px.data(), 0, 1), -2);
    EXPECT_EQ(MP_UI_ConvertFromCompress(px.data(), 2, -1), -2);
    EXPECT_EQ(px, std::vector<uint16_t>(6, 77));
}

// --- the block transform -------------------------------------------------------------------------

// The orthonormal 8x8 cosine transform divided by 64, in double precision.
double referenceCoefficient(const uint16_t* s, int u, int v) {
    double sum = 0.0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            sum +=
                s[y * 8 + x] * std::cos((2 * x + 1) * u * M_PI / 16) * std::cos((2 * y + 1) * v * M_PI / 16);
    const double cu = u == 0 ? M_SQRT1_2 : 1.0, cv = v == 0 ? M_SQRT1_2 : 1.0;
    // 1 / 256 is the orthonormal factor 1 / 4 times the further 1 / 64. A flat block of 800 sums
    // to 51200 at u = v = 0, and 0.5 * 51200 / 256 = 100, its level divided by 8.
    return cu * cv * sum / 256.0;
}

TEST_F(CompressTest, FlatBlocksGiveTheirMeanTermOnly) {
    std::vector<uint16_t> zero(64, 0), full(64, 65535), codes(64), back(64);
    MP_compressBlock8x8(zero.data(), codes.data(), 8, 8);
    EXPECT_EQ(codes, std::vector<uint16_t>(64, 32767));
    MP_decompressBlock8x8(codes.data(), back.data(), 8, 8);
    EXPECT_EQ(back, zero);
    MP_compressBlock8x8(full.data(), codes.data(), 8, 8);
    // The exact mean term is 8191.875, while 65535 / 8 here is the integer 8191, hence the
    // tolerance of 1.
    EXPECT_NEAR(codes[0], 32767 + 65535 / 8, 1);
    for (int i = 1; i < 64; ++i)
        EXPECT_EQ(codes[i], 32767) << i;
    MP_decompressBlock8x8(codes.data(), back.data(), 8, 8);
    EXPECT_EQ(back, full);
}

TEST_F(CompressTest, BlockCodesFollowTheCosineTransform) {
    const Image16 noise = testimg::seededNoise(8, 8, 21, 0, 65535);
    std::vector<uint16_t> s(64), codes(64), back(64);
    // The noise image is interleaved, so a step of 3 picks the 64 values of its first channel.
    for (int i = 0; i < 64; ++i)
        s[size_t(i)] = noise.data[size_t(i) * 3];
    MP_compressBlock8x8(s.data(), codes.data(), 8, 8);
    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u)
            EXPECT_NEAR(codes[size_t(v * 8 + u)], referenceCoefficient(s.data(), u, v) + 32767.0, 1.5)
                << u << "," << v;
    MP_decompressBlock8x8(codes.data(), back.data(), 8, 8);
    for (int i = 0; i < 64; ++i)
        EXPECT_NEAR(back[size_t(i)], s[size_t(i)], 128) << i;
}

// A 10 x 9 area holds one full block, so columns 8 and 9 and row 8 keep their 9. In 20 x 7 and 7 x
// 20 one side is below 8, and nothing may be written.
TEST_F(CompressTest, OnlyFullBlocksAreWritten) {
    std::vector<uint16_t> src(10 * 9, 1000), dst(10 * 9, 9);
    MP_compressBlock8x8(src.data(), dst.data(), 10, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 10; ++x)
            if (x >= 8 || y >= 8) {
                EXPECT_EQ(dst[size_t(y * 10 + x)], 9) << x << "," << y;
            }
    EXPECT_NEAR(dst[0], 32767 + 125, 1);
    std::vector<uint16_t> low(7 * 20, 9), narrow(20 * 7, 9);
    MP_compressBlock8x8(src.data(), low.data(), 20, 7);
    MP_decompressBlock8x8(src.data(), narrow.data(), 7, 20);
    EXPECT_EQ(low, std::vector<uint16_t>(7 * 20, 9));
    EXPECT_EQ(narrow, std::vector<uint16_t>(20 * 7, 9));
}

TEST_F(CompressTest, HugeCoefficientsAreLimited) {
    // A checkerboard of 0 and 65535 puts its energy into the highest frequency, beyond +-32767.
    std::vector<uint16_t> s(64), codes(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            s[size_t(y * 8 + x)] = ((x + y) & 1) ? 65535 : 0;
    MP_compressBlock8x8(s.data(), codes.data(), 8, 8);
    // 65534 is the offset 32767 plus a largest magnitude of 32767, so 65535 must not occur among
    // the codes.
    for (uint16_t c : codes)
        EXPECT_LE(c, 65534);
}

} // namespace
