/*
 * Checks the conversions between FreeImage bitmaps and packed RGB buffers of 16 bits per channel.
 * FreeImage stores the bottom row first and pads its rows, while the buffers start with the top
 * row and have no padding, so the tests look at row order, channel order and row stepping. The
 * float import also scans the picture for its value range before it maps samples, which brings in
 * the cases of flat, negative and non-finite data. The last test compares parallel conversions
 * with single-threaded results.
 */
#include "calc_fixture.h"
#include "fibitmap.h"

#include "MP_bitmap.h"
#include "MP_state.h"
#include "testimages.h"

#include <FreeImage.h>

#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

using testimg::CalcTest;

namespace {

using testimg::Bitmap;

// A 24-bit bitmap whose scan line i (bottom-up) pixel x holds (b, g, r) = f(x, i).
Bitmap make24(int w, int h, int bpp = 24) {
    Bitmap bmp(FreeImage_Allocate(w, h, bpp));
    const int step = bpp / 8;
    for (int i = 0; i < h; ++i) {
        BYTE* line = FreeImage_GetScanLine(bmp.get(), i);
        for (int x = 0; x < w; ++x) {
            line[x * step + FI_RGBA_BLUE] = BYTE(x * 7 + i);
            line[x * step + FI_RGBA_GREEN] = BYTE(x + i * 3);
            line[x * step + FI_RGBA_RED] = BYTE(255 - x - i);
            if (step == 4)
                line[x * step + 3] = 17;
        }
    }
    return bmp;
}

// Fills the bitmap by repeating the list over the floats of the scan lines from the bottom up,
// three per pixel. A single value therefore makes a flat picture.
Bitmap makeRgbf(int w, int h, const std::vector<float>& values) {
    Bitmap bmp(FreeImage_AllocateT(FIT_RGBF, w, h));
    for (int i = 0; i < h; ++i) {
        auto* line = reinterpret_cast<float*>(FreeImage_GetScanLine(bmp.get(), i));
        for (int x = 0; x < w * 3; ++x)
            line[x] = values[(size_t(i) * w * 3 + x) % values.size()];
    }
    return bmp;
}

TEST_F(CalcTest, EightBitImportShiftsAndFlips) {
    Bitmap bmp(FreeImage_Allocate(2, 2, 24));
    BYTE* bottom = FreeImage_GetScanLine(bmp.get(), 0);
    bottom[FI_RGBA_BLUE] = 0;
    bottom[FI_RGBA_GREEN] = 128;
    bottom[FI_RGBA_RED] = 255;
    std::vector<uint16_t> out(12, 1);
    MP_own_FreeImage_frombitmap(2, 2, bmp.get(), int(FreeImage_GetPitch(bmp.get())), out.data());
    // scan line 0 is the bottom row: it lands in buffer row 1
    EXPECT_EQ(out[6], 65280);
    EXPECT_EQ(out[7], 32768);
    EXPECT_EQ(out[8], 0);
}

TEST_F(CalcTest, EightBitImportStepsByTheBitmapsOwnPixelSize) {
    // a caller width below the bitmap's must not change the bytes per pixel
    for (const unsigned bpp : {24u, 32u}) {
        Bitmap bmp(FreeImage_Allocate(4, 1, int(bpp)));
        BYTE* line = FreeImage_GetScanLine(bmp.get(), 0);
        const unsigned step = bpp / 8;
        for (unsigned x = 0; x < 4; ++x) {
            line[x * step + FI_RGBA_RED] = BYTE(10 + x);
            line[x * step + FI_RGBA_GREEN] = BYTE(20 + x);
            line[x * step + FI_RGBA_BLUE] = BYTE(30 + x);
        }
        std::vector<uint16_t> out(6, 1);
        // The bitmap is 4 pixels wide but only 2 are asked for. Deriving the pixel size from pitch
        // / width would give 12 / 2 = 6 bytes at 24 bits, and the second pixel would then read red
        // 12 in place of 11.
        MP_own_FreeImage_frombitmap(2, 1, bmp.get(), int(FreeImage_GetPitch(bmp.get())), out.data());
        EXPECT_EQ(out, (std::vector<uint16_t>{10 << 8, 20 << 8, 30 << 8, 11 << 8, 21 << 8, 31 << 8})) << bpp;
    }
}

TEST_F(CalcTest, ThirtyTwoBitImportIgnoresAlpha) {
    const Bitmap bmp = make24(5, 3, 32);
    std::vector<uint16_t> out(5 * 3 * 3);
    MP_own_FreeImage_frombitmap(5, 3, bmp.get(), int(FreeImage_GetPitch(bmp.get())), out.data());
    const BYTE* top = FreeImage_GetScanLine(bmp.get(), 2);
    EXPECT_EQ(out[3 * 3 + 0], top[3 * 4 + FI_RGBA_RED] << 8);
    EXPECT_EQ(out[3 * 3 + 2], top[3 * 4 + FI_RGBA_BLUE] << 8);
}

TEST_F(CalcTest, Rgb16ImportCopiesExactly) {
    // Seven pixels take 42 bytes, which FreeImage pads to 44. The import has to step by the pitch,
    // or the rows would drift by one sample each.
    Bitmap bmp(FreeImage_AllocateT(FIT_RGB16, 7, 4));
    for (int i = 0; i < 4; ++i) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bmp.get(), i));
        for (int x = 0; x < 7; ++x)
            line[x] = FIRGB16{WORD(x * 9000 + i), WORD(65535 - x), WORD(i * 1111)};
    }
    std::vector<uint16_t> out(7 * 4 * 3);
    MP_own_FreeImage_fromrgb16(7, 4, bmp.get(), int(FreeImage_GetPitch(bmp.get())), out.data());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x) {
            const uint16_t* p = &out[(size_t(y) * 7 + x) * 3];
            const int i = 3 - y;
            EXPECT_EQ(p[0], x * 9000 + i);
            EXPECT_EQ(p[1], 65535 - x);
            EXPECT_EQ(p[2], i * 1111);
        }
}

TEST_F(CalcTest, FloatImportMapsOverItsOwnRange) {
    // values 0 and 1 only: range 1, add 0, so 0.25 maps through the plain gamma
    const Bitmap bmp = makeRgbf(3, 1, {0.0f, 1.0f, 0.25f});
    std::vector<uint16_t> out(9);
    MP_own_FreeImage_fromrgbf(3, 1, bmp.get(), int(FreeImage_GetPitch(bmp.get())), out.data());
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 65535);
    // With a range of 1 the exponent is 1 / 2.2, so 0.25 becomes about 0.53 of full scale, near
    // 34900.
    EXPECT_EQ(out[2], uint16_t(std::pow(0.25f, 1.0f / 2.2f) * 65535.0f));

    // A flat picture has a range of 0, which cannot be divided by. The expected result is black,
    // and the start value of 9 proves that the samples were written.
    const Bitmap flat = makeRgbf(2, 2, {0.5f});
    std::vector<uint16_t> flatOut(12, 9);
    MP_own_FreeImage_fromrgbf(2, 2, flat.get(), int(FreeImage_GetPitch(flat.get())), flatOut.data());
    for (uint16_t v : flatOut)
        EXPECT_EQ(v, 0);
}

TEST_F(CalcTest, FloatImportCompressesLargeRangesAndZeroesNegatives) {
    const Bitmap bmp = makeRgbf(2, 1, {-3.0f, 0.0f, 10.0f, 1000.0f, 500.0f, 0.0f});
    std::vector<uint16_t> out(6);
    // The import changes its source: negative samples are overwritten with 0 in the bitmap.
    // Callers must not count on the original values afterwards.
    MP_own_FreeImage_fromrgbf(2, 1, bmp.get(), int(FreeImage_GetPitch(bmp.get())), out.data());
    const auto* line = reinterpret_cast<const float*>(FreeImage_GetScanLine(bmp.get(), 0));
    EXPECT_EQ(line[0], 0.0f); // set to 0 in the bitmap itself
    // The larger the range, the more the dark values are lifted. For 1000 the exponent drops from
    // 1 / 2.2 to about 1 / 4.27, so the sample 10, which is 0.01 of the range, lands at about 0.34
    // of full scale and not at 0.12.
    const float add = std::log(std::log(1000.0f) + 1.0f);
    EXPECT_NEAR(add, 2.07f, 0.01f);
    const float exponent = 1.0f / (2.2f + add);
    EXPECT_EQ(out[3], 65535);
    EXPECT_EQ(out[4], uint16_t(std::pow(0.5f, exponent) * 65535.0f));
    EXPECT_EQ(out[2], uint16_t(std::pow(0.01f, exponent) * 65535.0f));
}

TEST_F(CalcTest, FloatImportKeepsTheRangeDespiteNonFiniteSamples) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Bitmap bmp = makeRgbf(2, 1, {0.0f, 1.0f, 0.25f, inf, nan, -inf});
    std::vector<uint16_t> out(6, 7);
    MP_own_FreeImage_fromrgbf(2, 1, bmp.get(), int(FreeImage_GetPitch(bmp.get())), out.data());
    // If the infinity entered the range, every finite sample would be divided by it and become 0,
    // so 65535 here shows that it was left out.
    EXPECT_EQ(out[1], 65535);
    EXPECT_EQ(out[2], uint16_t(std::pow(0.25f, 1.0f / 2.2f) * 65535.0f)); // range still 0..1
    EXPECT_EQ(out[3], 65535);                                             // +Inf: the top of the range
    EXPECT_EQ(out[4], 0);                                                 // NaN: the bottom
    EXPECT_EQ(out[5], 0);                                                 // -Inf: negative, so 0
}

TEST_F(CalcTest, FloatExportAppliesTheGamma) {
    Bitmap bmp(FreeImage_AllocateT(FIT_RGBF, 3, 2));
    std::vector<uint16_t> src = {65535, 0, 32768, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    MP_own_FreeImage_torgbf(3, 2, bmp.get(), src.data());
    const auto* bottom = reinterpret_cast<const float*>(FreeImage_GetScanLine(bmp.get(), 1));
    EXPECT_FLOAT_EQ(bottom[0], 1.0f);
    EXPECT_FLOAT_EQ(bottom[1], 0.0f);
    EXPECT_FLOAT_EQ(bottom[2], std::pow(32768.0f / 65535.0f, 2.2f));
}

TEST_F(CalcTest, SingleRowWithManyThreadsConverts) {
    // Asks for more threads than there are rows, so the split must cope with threads that get no
    // row and still convert the only one.
    MP_UI_SetIdealThreadCount(8);
    const Bitmap bmp = make24(9, 1);
    std::vector<uint16_t> out(27, 3);
    MP_own_FreeImage_frombitmap(9, 1, bmp.get(), int(FreeImage_GetPitch(bmp.get())), out.data());
    EXPECT_EQ(out[0], (255) << 8);
    EXPECT_EQ(out[26], (8 * 7) << 8);
}

TEST_F(CalcTest, BadBitmapsWriteNothing) {
    // Every call below must be rejected before its first write, so one buffer with a marker value
    // serves them all. It holds 2 x 2 pixels, too few for the 4 x 4 request.
    std::vector<uint16_t> out(12, 4242);
    MP_own_FreeImage_frombitmap(2, 2, nullptr, 8, out.data());
    Bitmap grey(FreeImage_Allocate(2, 2, 8));
    MP_own_FreeImage_frombitmap(2, 2, grey.get(), 8, out.data()); // not 24/32 bits
    Bitmap rgb16(FreeImage_AllocateT(FIT_RGB16, 2, 2));
    MP_own_FreeImage_fromrgb16(4, 4, rgb16.get(), 12, out.data());   // larger than the bitmap
    MP_own_FreeImage_fromrgb16(2, 2, rgb16.get(), 4096, out.data()); // pitch past its rows
    MP_own_FreeImage_fromrgbf(2, 2, rgb16.get(), 24, out.data());    // wrong type
    const Bitmap header = testimg::headerOnlyBitmap(2, 2);
    // These checks secure the premise of the next call: the bitmap exists but has no pixel memory.
    ASSERT_TRUE(header);
    ASSERT_FALSE(FreeImage_HasPixels(header.get()));
    MP_own_FreeImage_frombitmap(2, 2, header.get(), 8, out.data()); // no pixels
    for (uint16_t v : out)
        EXPECT_EQ(v, 4242);
}

TEST_F(CalcTest, ConcurrentConversionsMatchASingleThread) {
    // 257 rows do not divide evenly among 5 threads, so the uneven remainder is tested too.
    const int w = 301, h = 257;
    const Bitmap bmp = make24(w, h);
    Bitmap f(FreeImage_AllocateT(FIT_RGBF, w, h));
    testimg::Rng rng(99);
    for (int i = 0; i < h; ++i) {
        auto* line = reinterpret_cast<float*>(FreeImage_GetScanLine(f.get(), i));
        for (int x = 0; x < w * 3; ++x)
            line[x] = float(rng.uniform() * 40.0);
    }
    // The reference results come from one thread and are finished before the thread count changes
    // and the callers start.
    MP_UI_SetIdealThreadCount(1);
    std::vector<uint16_t> ref8(size_t(w) * h * 3), refF(size_t(w) * h * 3);
    MP_own_FreeImage_frombitmap(w, h, bmp.get(), int(FreeImage_GetPitch(bmp.get())), ref8.data());
    MP_own_FreeImage_fromrgbf(w, h, f.get(), int(FreeImage_GetPitch(f.get())), refF.data());

    MP_UI_SetIdealThreadCount(5);
    std::vector<std::vector<uint16_t>> out8(4, std::vector<uint16_t>(ref8.size())), outF = out8;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            // All callers read the same two bitmaps but write to buffers of their own. The index t
            // is captured by value, because the loop variable moves on while the threads run.
            for (int round = 0; round < 3; ++round) {
                MP_own_FreeImage_frombitmap(w, h, bmp.get(), int(FreeImage_GetPitch(bmp.get())),
                                            out8[t].data());
                MP_own_FreeImage_fromrgbf(w, h, f.get(), int(FreeImage_GetPitch(f.get())), outF[t].data());
            }
        });
    for (auto& t : threads)
        t.join();
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(out8[t], ref8) << "thread " << t;
        EXPECT_EQ(outF[t], refF) << "thread " << t;
    }
}

} // namespace
