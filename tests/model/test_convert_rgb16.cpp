/*
 * Checks how CExposure::own_FreeImage_ConvertToRGB16 turns FreeImage bitmaps of many pixel types
 * into a packed buffer of 16-bit red, green, blue triples, top row first. Tests build a tiny
 * bitmap in memory, convert it and compare single entries with values worked out by hand. Integer
 * samples are shifted or copied, while float samples go through a range and gamma step. Each test
 * runs twice, with the converter's last argument false and true. The loaded-is-HDR mode is state
 * outside the bitmap that the converter also sets.
 */
#include "calc_fixture.h"
#include "fibitmap.h"

#include "MP_state.h"
#include "exposure.h"

#include <FreeImage.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using testimg::CalcTest;

namespace {

using testimg::Bitmap;

// The cast is unchecked, so T must match the bitmap's image type. Row i counts from the bottom, as
// FreeImage stores its lines.
template <typename T>
T* line(FIBITMAP* b, int i) {
    return reinterpret_cast<T*>(FreeImage_GetScanLine(b, i));
}

class ConvertRGB16Test : public CalcTest, public ::testing::WithParamInterface<bool> {};

// A byte becomes its value times 256: red 30 gives 7680, and blue, 10, comes last as 2560.
TEST_P(ConvertRGB16Test, EightBitPixelsShiftAndTheTopRowComesFirst) {
    Bitmap bmp(FreeImage_Allocate(1, 2, 24));
    BYTE* top = FreeImage_GetScanLine(bmp.get(), 1);
    top[FI_RGBA_BLUE] = 10;
    top[FI_RGBA_GREEN] = 20;
    top[FI_RGBA_RED] = 30;
    // Filled with 1 so that the 0 expected in out[3] proves the untouched, zeroed bottom row was
    // written too.
    std::vector<uint16_t> out(6, 1);
    // Set to 1 beforehand, so the 0 read back shows the conversion itself cleared it.
    MP_UI_SetLoadedIsHDRMode(1);
    CExposure::own_FreeImage_ConvertToRGB16(bmp.get(), out.data(), GetParam());
    EXPECT_EQ(out[0], 7680);
    EXPECT_EQ(out[1], 5120);
    EXPECT_EQ(out[2], 2560);
    EXPECT_EQ(out[3], 0);
    EXPECT_EQ(MP_UI_GetLoadedIsHDRMode(), 0);
}

TEST_P(ConvertRGB16Test, PalettedGreyGoesThrough24Bits) {
    Bitmap bmp(FreeImage_Allocate(2, 1, 8));
    RGBQUAD* pal = FreeImage_GetPalette(bmp.get());
    for (int i = 0; i < 256; ++i)
        pal[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
    BYTE* l = FreeImage_GetScanLine(bmp.get(), 0);
    l[0] = 100;
    l[1] = 200;
    std::vector<uint16_t> out(6, 1);
    CExposure::own_FreeImage_ConvertToRGB16(bmp.get(), out.data(), GetParam());
    EXPECT_EQ(out[0], 100 << 8);
    EXPECT_EQ(out[1], 100 << 8);
    EXPECT_EQ(out[5], 200 << 8);
}

// Grey is repeated in all three channels and 16-bit values pass unscaled. RGB and RGBA sources
// must agree, so the alpha of 3 may not reach the output.
TEST_P(ConvertRGB16Test, SixteenBitTypes) {
    Bitmap grey(FreeImage_AllocateT(FIT_UINT16, 2, 2));
    for (int i = 0; i < 2; ++i)
        line<uint16_t>(grey.get(), i)[0] = line<uint16_t>(grey.get(), i)[1] = 1234;
    std::vector<uint16_t> out(12, 0);
    CExposure::own_FreeImage_ConvertToRGB16(grey.get(), out.data(), GetParam());
    for (uint16_t v : out)
        EXPECT_EQ(v, 1234);

    Bitmap rgb(FreeImage_AllocateT(FIT_RGB16, 2, 2));
    Bitmap rgba(FreeImage_AllocateT(FIT_RGBA16, 2, 2));
    for (int i = 0; i < 2; ++i)
        for (int x = 0; x < 2; ++x) {
            line<FIRGB16>(rgb.get(), i)[x] = FIRGB16{WORD(1000 * i + x), WORD(40000 + x), 65535};
            line<FIRGBA16>(rgba.get(), i)[x] = FIRGBA16{WORD(1000 * i + x), WORD(40000 + x), 65535, 3};
        }
    std::vector<uint16_t> a(12), b(12);
    CExposure::own_FreeImage_ConvertToRGB16(rgb.get(), a.data(), GetParam());
    CExposure::own_FreeImage_ConvertToRGB16(rgba.get(), b.data(), GetParam());
    EXPECT_EQ(a, b);
    EXPECT_EQ(a[0], 1000); // top row is scan line 1
    EXPECT_EQ(a[3], 1001);
    EXPECT_EQ(a[6], 0);
    EXPECT_EQ(a[4], 40001);
}

// The range is taken after negatives are cleared, here 0 to 100. With -5 still counted as the
// minimum, 0.0 would not come out as 0.
TEST_P(ConvertRGB16Test, GreyFloatStretchesToItsRange) {
    Bitmap bmp(FreeImage_AllocateT(FIT_FLOAT, 3, 1));
    float* l = line<float>(bmp.get(), 0);
    l[0] = 0.0f;
    l[1] = 100.0f;
    l[2] = -5.0f;
    std::vector<uint16_t> out(9, 1);
    CExposure::own_FreeImage_ConvertToRGB16(bmp.get(), out.data(), GetParam());
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[3], 65535);
    EXPECT_EQ(out[4], 65535);
    EXPECT_EQ(l[2], 0.0f); // negatives are cleared in the bitmap
    EXPECT_EQ(MP_UI_GetLoadedIsHDRMode(), 1);
}

TEST_P(ConvertRGB16Test, SmallFloatRangesAreNotBlack) {
    // a range below 1/e would give ln(ln(range) + 1) = NaN; the picture must still show its tones
    Bitmap bmp(FreeImage_AllocateT(FIT_RGBAF, 2, 1));
    auto* px = line<FIRGBAF>(bmp.get(), 0);
    // The range spans the three colours, 0 to 0.2, without the alpha of 1.0, which would keep red
    // 0.2 from reaching 65535. Blue 0.1 is half the range and takes the plain 2.2 gamma, about
    // 47,820.
    px[0] = FIRGBAF{0.0f, 0.05f, 0.1f, 1.0f};
    px[1] = FIRGBAF{0.2f, 0.15f, 0.0f, 1.0f};
    std::vector<uint16_t> out(6, 1);
    CExposure::own_FreeImage_ConvertToRGB16(bmp.get(), out.data(), GetParam());
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[3], 65535);
    EXPECT_EQ(out[2], uint16_t(std::pow(0.5f, 1.0f / 2.2f) * 65535.0f));
}

TEST_P(ConvertRGB16Test, FloatRangesBetweenOneOverEAndOneKeepTheirTerm) {
    // range 0.8: ln(ln 0.8 + 1) is finite (about -0.25) and flattens the curve less than the plain gamma
    Bitmap bmp(FreeImage_AllocateT(FIT_FLOAT, 3, 1));
    auto* px = line<float>(bmp.get(), 0);
    px[0] = 0.0f;
    px[1] = 0.2f;
    px[2] = 0.8f;
    std::vector<uint16_t> out(9, 1);
    CExposure::own_FreeImage_ConvertToRGB16(bmp.get(), out.data(), GetParam());
    const float add = std::log(std::log(0.8f) + 1.0f);
    // 0.2 / 0.8 = 0.25 gives about 32,160 with the term and 34,900 without it, far enough apart
    // for the next check to tell them.
    EXPECT_EQ(out[3], uint16_t(std::pow(0.25f, 1.0f / (2.2f + add)) * 65535.0f));
    EXPECT_NE(out[3], uint16_t(std::pow(0.25f, 1.0f / 2.2f) * 65535.0f));
    EXPECT_EQ(out[6], 65535);
}

// The range comes from the finite samples, 0 to 2: were infinity its maximum, 2.0 could not reach
// 65535. Infinity itself ends at white and NaN at black.
TEST_P(ConvertRGB16Test, NonFiniteFloatSamplesClipInsteadOfFlattening) {
    Bitmap bmp(FreeImage_AllocateT(FIT_FLOAT, 4, 1));
    float* l = line<float>(bmp.get(), 0);
    l[0] = 0.0f;
    l[1] = 2.0f;
    l[2] = std::numeric_limits<float>::infinity();
    l[3] = std::numeric_limits<float>::quiet_NaN();
    std::vector<uint16_t> out(12, 1);
    CExposure::own_FreeImage_ConvertToRGB16(bmp.get(), out.data(), GetParam());
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[3], 65535);
    EXPECT_EQ(out[6], 65535);
    EXPECT_EQ(out[9], 0);
}

// Here the expected values depend on the switch: 0.25 is black when normalised as the minimum, but
// about 34,900 under plain gamma, where 2.0 exceeds 1 and clips.
TEST_P(ConvertRGB16Test, RgbFloatFollowsTheThreadingSwitch) {
    Bitmap bmp(FreeImage_AllocateT(FIT_RGBF, 1, 1));
    line<FIRGBF>(bmp.get(), 0)[0] = FIRGBF{0.25f, 0.5f, 2.0f};
    std::vector<uint16_t> out(3, 1);
    CExposure::own_FreeImage_ConvertToRGB16(bmp.get(), out.data(), GetParam());
    if (GetParam()) { // normalised over 0.25..2 (range 1.75, add ln(ln 1.75 + 1))
        const float add = std::log(std::log(1.75f) + 1.0f);
        EXPECT_EQ(out[0], 0);
        EXPECT_EQ(out[1], uint16_t(std::pow(0.25f / 1.75f, 1.0f / (2.2f + add)) * 65535.0f));
        EXPECT_EQ(out[2], 65535);
    } else { // plain gamma, no normalisation
        EXPECT_EQ(out[0], uint16_t(std::pow(0.25f, 1.0f / 2.2f) * 65535.0f));
        EXPECT_EQ(out[2], 65535);
    }
}

TEST_P(ConvertRGB16Test, UnhandledAndEmptyBitmapsLeaveTheDestination) {
    std::vector<uint16_t> out(12, 4242);
    for (FREE_IMAGE_TYPE type : {FIT_INT16, FIT_UINT32, FIT_INT32, FIT_DOUBLE, FIT_COMPLEX}) {
        Bitmap bmp(FreeImage_AllocateT(type, 2, 2));
        // A failed allocation would take the null-bitmap path and pass without testing the type.
        ASSERT_TRUE(bmp);
        CExposure::own_FreeImage_ConvertToRGB16(bmp.get(), out.data(), GetParam());
    }
    CExposure::own_FreeImage_ConvertToRGB16(nullptr, out.data(), GetParam());
    const Bitmap header = testimg::headerOnlyBitmap(2, 2);
    ASSERT_TRUE(header);
    ASSERT_FALSE(FreeImage_HasPixels(header.get()));
    CExposure::own_FreeImage_ConvertToRGB16(header.get(), out.data(), GetParam());
    Bitmap ok(FreeImage_Allocate(2, 2, 24));
    // With no destination there is nothing to compare; the call only has to return.
    CExposure::own_FreeImage_ConvertToRGB16(ok.get(), nullptr, GetParam());
    for (uint16_t v : out)
        EXPECT_EQ(v, 4242);
}

// Replaces the default index in the test names, so a failure shows which mode it ran in.
std::string threadingName(const ::testing::TestParamInfo<bool>& param) {
    return param.param ? "Threaded" : "CallingThread";
}

INSTANTIATE_TEST_SUITE_P(Threading, ConvertRGB16Test, ::testing::Bool(), threadingName);

} // namespace
