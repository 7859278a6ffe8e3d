// The RAW development options as the model reads them: defaults, reset, index and quality getters,
// group states and the scale rule.
#include "calc_fixture.h"

#include "rawdevoptions.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

namespace {

using G = CRAWDevelopmentOptions;

TEST(RAWDevelopmentOptions, ResetRestoresEveryDefault) {
    G o;
    // move everything away from its default first
    o.setScaling(250);
    o.setScalingMethod(0);
    o.setImageTypeButton(3, true);
    // The loop gives neighbouring groups opposite states, so the checks after the reset meet a
    // mixture and not one uniform value.
    for (int g = 0; g < G::GROUP_COUNT; ++g)
        o.setGroupChecked(G::EGroup(g), g % 2 == 0);
    o.setColorSpaceIndex(2);
    o.setWhiteBalance(5500);
    o.m_DeNoiseSlider.SetValue(90);
    o.m_bDeNoiseDark = false;
    o.m_bHotPixel = true;
    o.m_bOptimizeDark = o.m_bOptimizeExposure = true;
    o.m_bAlignShift = o.m_bAlignRotation = o.m_bAlignZoom = false;
    o.m_bAlignMotion = o.m_bAlignMicro = true;
    o.m_AlignSearchSlider.SetValue(3);
    o.m_AlignPrecisionSlider.SetValue(3);
    o.m_bAlignGenetic = o.m_bAlignCrop = false;
    o.m_iInterpolation = 5;
    o.m_bDeGhostLocal = false;
    o.m_DeGhostSlider.SetValue(99);
    o.m_bShowAgain = false;
    o.m_bPanorama = true;
    o.setDenoiseQualityButton(2, true);
    o.setAlignQualityButton(3, true);

    o.defaultClicked();
    // The setters above and the getters from here on share the one object, so each expected value
    // has to come from defaultClicked().
    EXPECT_EQ(o.scaling(), 100.0);
    EXPECT_EQ(o.scalingMethod(), 4);
    EXPECT_EQ(o.freeImageFilter(), FILTER_CATMULLROM);
    EXPECT_EQ(o.getImageTypeIndex(), 0);
    EXPECT_TRUE(o.groupChecked(G::GROUP_COLORSPACE));
    EXPECT_EQ(o.colorSpaceIndex(), 1);
    EXPECT_TRUE(o.groupChecked(G::GROUP_WHITEBALANCE));
    // Only the sign counts: the default is negative, so it can't be mistaken for a set value such
    // as the 5500 above.
    EXPECT_LT(o.whiteBalance(), 0.0f);
    EXPECT_FALSE(o.groupChecked(G::GROUP_DENOISE));
    // GetValueF() gives a fraction, not the position passed to SetValue(): the default reads
    // 24/99, about 0.242.
    EXPECT_FLOAT_EQ(o.m_DeNoiseSlider.GetValueF(), 24.0f / 99.0f);
    EXPECT_TRUE(o.m_bDeNoiseDark);
    EXPECT_FALSE(o.m_bHotPixel);
    EXPECT_FALSE(o.groupChecked(G::GROUP_OPTIMIZE));
    EXPECT_FALSE(o.m_bOptimizeDark || o.m_bOptimizeExposure);
    EXPECT_TRUE(o.groupChecked(G::GROUP_ALIGN));
    EXPECT_TRUE(o.m_bAlignShift && o.m_bAlignRotation && o.m_bAlignZoom);
    EXPECT_FALSE(o.m_bAlignMotion || o.m_bAlignMicro);
    EXPECT_FLOAT_EQ(o.m_AlignSearchSlider.GetValueF(), 0.5f);
    EXPECT_FLOAT_EQ(o.m_AlignPrecisionSlider.GetValueF(), 49.0f / 99.0f);
    EXPECT_TRUE(o.m_bAlignGenetic && o.m_bAlignCrop);
    EXPECT_EQ(o.m_iInterpolation, 0);
    EXPECT_FALSE(o.groupChecked(G::GROUP_DEGHOST));
    EXPECT_TRUE(o.m_bDeGhostLocal);
    EXPECT_FLOAT_EQ(o.m_DeGhostSlider.GetValueF(), 49.0f / 99.0f);
    // The quality getters let the last checked button win, so the reset has to uncheck button 2
    // here and button 3 for the alignment; otherwise they would still read 2 and 3.
    EXPECT_EQ(o.GetDenoiseQuality(), 0);
    EXPECT_EQ(o.GetAlignQuality(), 1);
    // neither the show-again nor the panorama box belongs to the reset
    EXPECT_FALSE(o.m_bShowAgain);
    EXPECT_TRUE(o.m_bPanorama);
}

TEST(RAWDevelopmentOptions, IndexAndQualityGetters) {
    G o;
    // The higher button is checked first, so the result can't depend on the order of the calls.
    // Button 2 reads as index 3, one more than its number.
    o.setImageTypeButton(6, true);
    o.setImageTypeButton(2, true);
    EXPECT_EQ(o.getImageTypeIndex(), 3); // the first checked in button order
    // With every button unchecked both getters fall back to 1, which for denoising differs from
    // the 0 that a reset gives.
    for (int i = 0; i < 3; ++i)
        o.setDenoiseQualityButton(i, false);
    for (int i = 0; i < 4; ++i)
        o.setAlignQualityButton(i, false);
    EXPECT_EQ(o.GetDenoiseQuality(), 1);
    EXPECT_EQ(o.GetAlignQuality(), 1);
    o.setDenoiseQualityButton(0, true);
    o.setDenoiseQualityButton(2, true);
    o.setAlignQualityButton(0, true);
    o.setAlignQualityButton(2, true);
    EXPECT_EQ(o.GetDenoiseQuality(), 2); // the last checked wins
    EXPECT_EQ(o.GetAlignQuality(), 2);
}

TEST(RAWDevelopmentOptions, GroupStatesComeBackExactly) {
    G o;
    // The six values must match GROUP_COUNT: a smaller count won't compile, and a larger one fills
    // the rest with false.
    const bool pattern[G::GROUP_COUNT] = {true, false, true, false, false, true};
    for (int g = 0; g < G::GROUP_COUNT; ++g)
        o.setGroupChecked(G::EGroup(g), pattern[g]);
    // The states must be remembered before they are disabled, since disabling clears every group
    // that recovery has to bring back.
    o.rememberGroupboxStates();
    o.disableAllGroupboxStates();
    for (int g = 0; g < G::GROUP_COUNT; ++g)
        EXPECT_FALSE(o.groupChecked(G::EGroup(g)));
    o.recoverGroupboxStates();
    for (int g = 0; g < G::GROUP_COUNT; ++g)
        EXPECT_EQ(o.groupChecked(G::EGroup(g)), pattern[g]) << g;
}

class RAWScaling : public testimg::FormTest {};

TEST_P(RAWScaling, ScaleIsAPercentageOfTheAreaClampedToTheFormsRange) {
    G o;
    // A side grows with the square root of the percentage: 400 gives sqrt(4) = 2, so 1000 becomes
    // 2000, and 25 gives 0.5, so 500.
    o.setScaling(400);
    EXPECT_EQ(o.scaledSide(1000), 2000);
    o.setScaling(25);
    EXPECT_EQ(o.scaledSide(1000), 500);
    o.setScaling(100);
    EXPECT_EQ(o.scaledSide(1234), 1234);
    o.setScaling(1000);
    EXPECT_EQ(o.scaling(), 400.0);
    // The upper limit of 400 holds in both forms, but the lower one is 10 in the later form and 1
    // in the other.
    o.setScaling(0);
    EXPECT_EQ(o.scaling(), GetParam() == lumivo::BuildForm::Later ? 10.0 : 1.0);
    // The position in this table is the scaling method; entry 4 is the filter a reset selects.
    const int filters[6] = {FILTER_BOX,     FILTER_BILINEAR,   FILTER_BSPLINE,
                            FILTER_BICUBIC, FILTER_CATMULLROM, FILTER_LANCZOS3};
    for (int i = 0; i < 6; ++i) {
        o.setScalingMethod(i);
        EXPECT_EQ(o.freeImageFilter(), filters[i]);
    }
}
LUMIVO_BOTH_FORMS(RAWScaling);

TEST(RAWDevelopmentOptions, ModelReadsTheWindowsOptionsOrDefaults) {
    // The global pointer must be null on entry, so a test that sets it has to clear it again.
    EXPECT_EQ(g_pRAWDevelopment, nullptr);
    EXPECT_EQ(RAWDevelopmentOptions().colorSpaceIndex(), 1);
    G mine;
    mine.setColorSpaceIndex(2);
    g_pRAWDevelopment = &mine;
    EXPECT_EQ(&RAWDevelopmentOptions(), &mine);
    // Cleared before mine goes out of scope, or later readers would follow a dangling pointer. The
    // EXPECT above doesn't abort, so this line runs even when it fails.
    g_pRAWDevelopment = nullptr;
}

} // namespace
