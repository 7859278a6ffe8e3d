/*
 * Exercises the calculation library's global settings through their setters and getters, along
 * with tables and sizes derived from them. Tests write a setting and read it back to see clamping,
 * refusal of unknown values or a fallback to what the limits permit. The settings outlive a single
 * call, so order matters within a test: limits and old values go in first, then the call under
 * test. The image size suite branches on lumivo::isLaterForm(), because its limits differ between
 * the two build forms.
 */
#include "calc_fixture.h"

#include "MP_helpers.h"
#include "MP_state.h"

#include <cmath>

using testimg::CalcTest;
using testimg::FormTest;

namespace {

// limit2 and limit3 are the memory limits of modes 2 and 3, with 0 meaning the mode is not
// available. A request falls back downwards only: 3 becomes 2 or 1, but 2 never becomes 3.
struct ModeCase {
    double limit2, limit3;
    int requested, initial, expected;
};

class CalcModeTest : public CalcTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CalcModeTest, SelectsTheBestModeWithAMemoryLimit) {
    const ModeCase c = GetParam();
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, c.limit2);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, c.limit3);
    // Written directly, since the setter might replace the start mode by another one and the cases
    // for 0 and 4 need it exactly as given.
    MP_calcmode = c.initial;
    MP_UI_SetCalcMode(c.requested);
    EXPECT_EQ(MP_UI_GetCalcMode(), c.expected);
    // The limits are global, so they go back to 0 here. EXPECT_EQ does not end the test, so this
    // also happens after a mismatch.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, CalcModeTest,
                         ::testing::Values(ModeCase{0, 0, 3, 1, 1},     // no OpenCL limit: the CPU
                                           ModeCase{5e8, 0, 3, 1, 2},   // only the CPU device
                                           ModeCase{5e8, 1e9, 3, 1, 3}, // the GPU
                                           ModeCase{0, 1e9, 2, 1, 1},   // mode 2 without its limit
                                           ModeCase{0, 0, 0, 3, 3},     // 0 leaves the mode alone
                                           ModeCase{0, 0, 4, 2, 2}));   // so does 4

TEST_F(CalcTest, SettersClampTheirValues) {
    struct {
        void (*set)(float);
        float (*get)();
        float in, out;
    } floats[] = {
        {MP_UI_SetHDRGammaValue, MP_UI_GetHDRGammaValue, 0.0f, 0.01f},
        {MP_UI_SetHDRGammaValue, MP_UI_GetHDRGammaValue, 12.0f, 9.99f},
        {MP_UI_SetPreviewSize, MP_UI_GetPreviewSize, 0.05f, 0.1f},
        {MP_UI_SetPreviewScalingFactor, MP_UI_GetPreviewScalingFactor, 1.5f, 1.0f},
        {MP_UI_SetPreviewScalingFactor, MP_UI_GetPreviewScalingFactor, -0.5f, 0.0f},
    };
    for (const auto& c : floats) {
        c.set(c.in);
        EXPECT_FLOAT_EQ(c.get(), c.out) << "input " << c.in;
    }
    struct {
        void (*set)(int);
        int (*get)();
        int in, out;
    } ints[] = {
        {MP_UI_SetCompressionLevel, MP_UI_GetCompressionLevel, 9, 5},
        {MP_UI_SetCompressionLevel, MP_UI_GetCompressionLevel, -3, 0},
        {MP_UI_SetTM3dIterations, MP_UI_GetTM3dIterations, -2, 0},
        {MP_UI_SetIdealThreadCount, MP_UI_GetIdealThreadCount, 0, 1},
    };
    for (const auto& c : ints) {
        c.set(c.in);
        EXPECT_EQ(c.get(), c.out) << "input " << c.in;
    }
}

TEST_F(CalcTest, InitGivesStartValues) {
    // These four values differ from the start values checked below, so the checks pass only if
    // MP_UI_Init really overwrites old settings.
    MP_UI_SetBlurMode(3);
    MP_UI_SetKernelExponent(1.0f);
    MP_UI_SetBackgroundColor(0x123456);
    MP_UI_SetTM3dIterations(7);
    MP_UI_Init("/opt/textures/", 3);
    EXPECT_EQ(MP_UI_GetBlurMode(), 1);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 4.0f);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x2e2e2e);
    EXPECT_EQ(MP_UI_GetTM3dIterations(), 2);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelSampleRate(), 0.8f);
    EXPECT_FLOAT_EQ(MP_UI_GetHDRGammaValue(), 2.2f);
    EXPECT_EQ(MP_UI_GetIdealThreadCount(), 3);
    EXPECT_STREQ(MP_texturePath, "/opt/textures/");
    EXPECT_EQ(MP_UI_GetPixelPerKernelPack(), 8192);
}

TEST_F(CalcTest, LongTexturePathIsCut) {
    const std::string longPath(3000, 'x');
    MP_UI_Init(longPath.c_str(), 1);
    EXPECT_EQ(std::strlen(MP_texturePath), 2047u);
}

TEST_F(CalcTest, SharedTablesHoldTheirFunctions) {
    // Index i stands for i / 65535. The log2 table holds log2(1 + i / 65535), so entry 32768 is
    // about 0.58497, but entry 0 is 0.001 instead of log2(1) = 0. The exp table holds the falling
    // exp(-i / 65535).
    EXPECT_FLOAT_EQ(MP_log2_table[0], 0.001f);
    EXPECT_FLOAT_EQ(MP_exp_table[65535], std::exp(-1.0f));
    EXPECT_FLOAT_EQ(MP_sqrt_table[65535], 1.0f);
    EXPECT_FLOAT_EQ(MP_exp_table[0], 1.0f);
    EXPECT_NEAR(MP_log2_table[32768], std::log2(1.0f + 32768.0f / 65535.0f), 1e-6);
}

TEST_F(CalcTest, ColourCirclePictureIsWhiteInTheMiddleAndBlackInTheCorner) {
    const unsigned short* centre = MP_pic_colorcicle + (40 * 80 + 40) * 3;
    EXPECT_EQ(centre[0], 65535);
    EXPECT_EQ(centre[1], 65535);
    EXPECT_EQ(centre[2], 65535);
    EXPECT_EQ(MP_pic_colorcicle[0], 0);
    // (40, 20) is at the top half radius: hue 0, s = 0.5 gives (0.5, 0.25, 0.25)
    const unsigned short* top = MP_pic_colorcicle + (20 * 80 + 40) * 3;
    // Scaling to 16 bits cuts the fraction off: 0.5 * 65535 = 32767.5 gives 32767 and 0.25 * 65535
    // = 16383.75 gives 16383. Rounding would give 32768 and 16384.
    EXPECT_EQ(top[0], 32767);
    EXPECT_EQ(top[1], 16383);
    EXPECT_EQ(top[2], 16383);
}

class CalcImageSizeTest : public FormTest {};

TEST_P(CalcImageSizeTest, HalvesUntilTheFormsLimit) {
    unsigned w = 0, h = 0;
    // The image size mode records the divisor reached by halving: one halving gives 20000 x 15000
    // and mode 2, two give 10000 x 7500 and mode 4.
    MP_UI_CalcImageSize(40000, 30000, &w, &h);
    if (lumivo::isLaterForm()) {
        EXPECT_EQ(w, 20000u);
        EXPECT_EQ(h, 15000u);
        EXPECT_EQ(MP_UI_GetImageSizeMode(), 2);
    } else {
        EXPECT_EQ(w, 10000u);
        EXPECT_EQ(h, 7500u);
        EXPECT_EQ(MP_UI_GetImageSizeMode(), 4);
    }
    MP_UI_SetImageSizeMode(8);
    int sw = 0, sh = 0;
    MP_UI_CalcImageSizeSigned(400, 300, &sw, &sh);
    EXPECT_EQ(sw, 400);
    EXPECT_EQ(sh, 300);
    EXPECT_EQ(MP_UI_GetImageSizeMode(), 8); // small pictures leave the mode alone
    MP_UI_CalcImageSizeSigned(1000, 300, &sw, &sh);
    EXPECT_EQ(MP_UI_GetImageSizeMode(), 1); // a large one resets it
}

TEST_P(CalcImageSizeTest, ProbeNeverPlansForMoreThanMemoryHolds) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP()
        << "the sanitizer's allocator poisons every gigabyte trial block; covered by the plain build";
#endif
    const int small = MP_UI_getPossibleThreadsFromMemorySize(100, 100, 6);
    EXPECT_EQ(small, 32);
    // 20000 x 15000 x 6 bytes = 1.8 GB: two of them exceed the Vantrel trial limit of 2^31 bytes;
    // the later form's limit of 2^32 allows two at most
    const int large = MP_UI_getPossibleThreadsFromMemorySize(20000, 15000, 6);
    if (lumivo::isLaterForm())
        EXPECT_LE(large, 2);
    else
        EXPECT_EQ(large, 1);
    // 40000 x 30000 x 6 overflows 32 bits; it must not wrap into a small size
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(40000, 30000, 6), 1);
    EXPECT_EQ(MP_UI_getPossibleThreadsFromMemorySize(0, 0, 6), 32);
    // 6000 x 4000 x 6 = 144 MB: the Vantrel limit of 2^31 allows 14, the later one 29, both bounded by
    // what the machine has available
    const int n = MP_UI_getPossibleThreadsFromMemorySize(6000, 4000, 6);
    // 2^31 / 144e6 is 14.9 and 2^32 / 144e6 is 29.8, cut to 14 and 29. Only bounds can be checked,
    // because the free memory differs from machine to machine.
    EXPECT_GE(n, 1);
    EXPECT_LE(n, lumivo::isLaterForm() ? 29 : 14);
}

LUMIVO_BOTH_FORMS(CalcImageSizeTest);

TEST_F(CalcTest, LuminanceWeightsByType) {
    float r = -1, g = -1, b = -1;
    MP_UI_SetLuminanzConv(1);
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    // For type 1 the stored weights and the direct lookup differ in green, 0.3334 against 0.3333,
    // and EXPECT_FLOAT_EQ is tight enough to tell them apart.
    EXPECT_FLOAT_EQ(g, 0.3334f);
    MP_UI_GetLuminanzConvFromType(1, &r, &g, &b);
    EXPECT_FLOAT_EQ(g, 0.3333f);
    MP_UI_SetLuminanzConv(2);
    MP_UI_SetLuminanzConv(7); // unknown: keeps type 2
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.2125f);
    EXPECT_FLOAT_EQ(g, 0.7154f);
    EXPECT_FLOAT_EQ(b, 0.0721f);
    r = g = b = -1;
    MP_UI_GetLuminanzConvFromType(9, &r, &g, &b);
    EXPECT_EQ(r, -1);
    MP_UI_GetLuminanzConvFromType(3, nullptr, &g, nullptr); // null outputs are skipped
    EXPECT_FLOAT_EQ(g, 0.587f);
}

TEST_F(CalcTest, LineColourShades) {
    MP_UI_SetLineColor((192 << 16) | (128 << 8) | 64);
    // Shade 2 multiplies each channel by 1.5 and caps it: 192 would become 288 and stops at 255,
    // 128 becomes 192 and 64 becomes 96. Shade 0 halves the channels, shade 1 keeps them.
    EXPECT_EQ(MP_UI_GetLineColor(2), (255 << 16) | (192 << 8) | 96);
    EXPECT_EQ(MP_UI_GetLineColor(0), (96 << 16) | (64 << 8) | 32);
    EXPECT_EQ(MP_UI_GetLineColor(1), (192 << 16) | (128 << 8) | 64);
}

TEST_F(CalcTest, MegapixelLimitAndPreviewFactor) {
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    // The limit is 2^30 bytes; at 12 bytes per pixel that is 89478485 pixels, or 89.478 megapixels
    // of 10^6.
    EXPECT_NEAR(MP_UI_GetMegapixelMaxMemAllocSize(MP_CALCMODE_CPU), 89.478, 1e-3);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactorFromResolution(4000, 3000, 1000, 750), 0.25f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactorFromResolution(0, 0, 10, 10), 1.0f);
}

} // namespace
