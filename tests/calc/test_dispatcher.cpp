/*
 * Checks the kernel table, the name-based dispatcher and the guard that admits one kernel call at
 * a time. The table tests rebuild the expected order for both programs from one base list plus a
 * set of insertions, then compare it with the names read through MP_KernelList. The dispatcher
 * tests call MP_UI_executeKernel by name and look at its return code, the progress values it
 * stores and the output buffer. The guard test holds a CKernelCallGuard itself, so that a nested
 * call and a second thread both meet one that is already taken.
 */
#include "calc_fixture.h"

#include "MP_kernels.h"

#include <atomic>
#include <chrono>
#include <algorithm>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using testimg::FormTest;

namespace {

// The dispatcher's literal order of the Vantrel program; the later program inserts its kernels into it.
const char* const kVantrelOrder =
    "CombinedPrePass YFlip XFlip Enhance ColorEnhance ArtworkEnhance Oilpaint TMmeandiff TMmeanlog TMmeanlin "
    "TMmeanexp TMfattal TMgradlum TMconstgradlum TMsigmoid TMlummeangrad DeNoiseAverage SubDeNoiseAverage "
    "DeNoiseMedian DeNoiseVariance DeNoiseMinMax DeNoiseIterative DeNoiseHD DeNoiseLumHD "
    "SyntheticExposePicture "
    "ReExposePicture LocalWhitebalance ColorIntensity ColorMix ColorTemperature Daytime Yeartime ColorTint "
    "bwpoint "
    "manualbwpoint automaticbwpoint LightShadow ColorLightShadow ChromaticAberration ComicPaint PencilPaint "
    "ChannelSmooth ImageSmooth VeilingGlare LocalContrast LocalContour ColorContrast ColorSmooth SkySmooth "
    "ImageBloom Sharpen HDSharpen HDLumSharpen SubSharpen BasicTools AddGrain HSL HueShift HueExpose "
    "Vignette "
    "CenterLight LensCorrection Focus TiltShift TiltFog TiltColor HistogramEqualize Whitebalance "
    "GradationLagrange "
    "BleachBypass Posterize LightTuner WaxPaint Oelbild Plastics AddReflector UnderWater ColorSolarize "
    "Greyscale "
    "Negative GammaColor Sepia ColorBalance ColorPalette Mandelbrot C64 Painting Bubble Airbag Rotate "
    "Perspective "
    "Horizon Twirl Magnet Warp DirBlur DirSharpen RadialBlur WaveDistort Border ColorSpaceConversion SinCity "
    "InvSinCity Stars Moon GlasStruct Cubify StructureCloth StructureCrack StructurePaper StructureMetal "
    "StructurePuzzle BlackWhite LensFlare Rain Snow AirBubbles SoapBubbles Regenbogen PolarLight Popart "
    "Psycho "
    "SoftContrast RemoveArtifacts percentbwpoint Erode Dilate Doppler HDRaverage FastHDRentropy "
    "FastHDRdistance "
    "FastHDRrgrbgb HDRlumentropy HDRlumrgb HDRlinear HDRloglinear HDRquadriclinear HDRsatlig FastHDRabsdist "
    "HDRfocusstacklin HDRfocusstacklum HDRfocusstackrgb HDRfocusstackvar HDRlinBlurHorVer";

// Each later kernel with the kernel it follows.
const char* const kLaterInsertions[][2] = {{"TMintense", "TMlummeangrad"},
                                           {"Polfilter", "Yeartime"},
                                           {"WeighedBW", "Polfilter"},
                                           {"ManualRGBpoint", "automaticbwpoint"},
                                           {"NeonLight", "ImageBloom"},
                                           {"ChromaticMove", "LensCorrection"},
                                           {"BokehBlur", "Focus"},
                                           {"SoftRelief", "WaxPaint"},
                                           {"AddFrame", "Rotate"},
                                           {"StructureTone", "Cubify"},
                                           {"StructureDust", "StructureTone"},
                                           {"StructureLight", "StructureDust"},
                                           {"StructureDouble", "StructureLight"},
                                           {"StructureFilmframe", "StructureDouble"},
                                           {"StructureProjection", "StructureFilmframe"},
                                           {"StructureVignette", "StructureProjection"},
                                           {"StructureStone", "StructureCrack"},
                                           {"SoftRGBContrast", "SoftContrast"},
                                           {"RedEyes", "Doppler"},
                                           {"HDRdetail", "FastHDRabsdist"},
                                           {"HDRrgbdetail", "HDRdetail"},
                                           {"HDRfocusstackmse", "HDRfocusstackvar"},
                                           {"HDRfocusstackmce", "HDRfocusstackmse"},
                                           {"HDRfocusstackpyramidmse", "HDRfocusstackmce"},
                                           {"HDRfocusstackpyramidmce", "HDRfocusstackpyramidmse"}};

// Builds the full names for one program. With later false the result is the base list alone; with
// later true each insertion is applied on top, in table order.
std::vector<std::string> expectedOrder(bool later) {
    std::vector<std::string> names;
    // Extraction splits on whitespace, so every piece of the concatenated literal has to keep its
    // trailing space. Without it, the last name of one piece and the first of the next would merge
    // into one.
    std::istringstream in(kVantrelOrder);
    for (std::string n; in >> n;)
        names.push_back("MP_calcPixel" + n);
    if (later)
        for (const auto& ins : kLaterInsertions) {
            // Table order matters, because some anchors are themselves insertions: WeighedBW
            // follows Polfilter, which must already be in the list. The anchor has to be found,
            // since after + 1 is not valid on the end iterator. The search is repeated for each
            // row because insert can invalidate earlier iterators.
            auto after = std::find(names.begin(), names.end(), std::string("MP_calcPixel") + ins[1]);
            // For the first row, TMintense lands right behind TMlummeangrad and so in front of
            // DeNoiseAverage.
            names.insert(after + 1, std::string("MP_calcPixel") + ins[0]);
        }
    return names;
}

TEST(KernelList, KeepsTheDispatchOrderOfBothPrograms) {
    std::vector<std::string> vantrel, later;
    for (int i = 0; i < MP_KernelListSize(); ++i) {
        const MP_KernelInfo& k = MP_KernelList()[i];
        // One pass fills both lists: the later program takes every entry, the other skips those
        // marked laterOnly, and relative order is kept.
        later.push_back(k.name);
        if (!k.laterOnly)
            vantrel.push_back(k.name);
    }
    // The two sizes differ by the 25 rows of kLaterInsertions: 144 + 25 = 169.
    EXPECT_EQ(vantrel.size(), 144u);
    EXPECT_EQ(later.size(), 169u);
    // Vector equality compares position by position, so a kernel that is present but moved fails
    // here too.
    EXPECT_EQ(vantrel, expectedOrder(false));
    EXPECT_EQ(later, expectedOrder(true));
    // The last insertions go behind HDRfocusstackvar and its followers, which leaves this kernel
    // at the end in both orders.
    EXPECT_EQ(later.back(), "MP_calcPixelHDRlinBlurHorVer");
}

TEST(KernelList, NoLiteralIsAPrefixOfAnother) {
    const int n = MP_KernelListSize();
    // Visits ordered pairs, so each name is tried both as the prefix and as the longer string.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            if (i == j)
                continue;
            const char* a = MP_KernelList()[i].name;
            const char* b = MP_KernelList()[j].name;
            // Only the first strlen(a) characters count. A shorter b ends early and compares
            // unequal, while two entries with the same name would compare equal and fail.
            EXPECT_NE(std::strncmp(a, b, std::strlen(a)), 0) << a << " is a prefix of " << b;
        }
    EXPECT_EQ(MP_FindKernel("MP_calcPixelTMsigmoid"), MP_FindKernel("MP_calcPixelTMsigmoid"));
    // Several kernel names begin with this text, yet a partial name must find none of them.
    EXPECT_EQ(MP_FindKernel("MP_calcPixelTM"), nullptr);
}

// An empty subclass gives these cases their own suite name, which the instantiation below needs in
// order to supply their parameters.
class DispatcherTest : public FormTest {};

TEST_P(DispatcherTest, NullBuffersGiveMinusTwoAndStoreTheProgressRange) {
    MP_Params p;
    MP_ClearParams(&p);
    unsigned short px[3] = {1, 2, 3};
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelTMsigmoid", 1, 1, px, nullptr, 6, 6, &p, 5, 0.25f, 0.5f), -2);
    // The category and progress values must be stored even though the call was rejected with -2.
    EXPECT_EQ(_category, 5);
    EXPECT_FLOAT_EQ(_progressstart, 0.25f);
    EXPECT_FLOAT_EQ(_progressdelta, 0.5f);
    // Now the other buffer is null. Category 6 instead of 5 shows that this call stored its own
    // value and that the check isn't reading the previous one.
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelTMsigmoid", 1, 1, nullptr, px, 6, 6, &p, 6, 0, 0), -2);
    EXPECT_EQ(_category, 6);
}

TEST_P(DispatcherTest, UnknownAndEmptyNamesRunNothing) {
    MP_Params p;
    MP_ClearParams(&p);
    p.p[4][0] = 1.0f;
    // Holds 4 * 4 * 3 = 48 values. The two fill values differ, so even a plain copy from img to
    // out would be noticed.
    std::vector<unsigned short> img(4 * 4 * 3, 1234), out(img.size(), 77);
    EXPECT_EQ(
        MP_UI_executeKernel("MP_calcPixelSuperquadric", 4, 4, img.data(), out.data(), 6, 6, &p, -1, 0, 1), 0);
    EXPECT_EQ(MP_UI_executeKernel("", 4, 4, img.data(), out.data(), 6, 6, &p, -1, 0, 1), 0);
    // A real kernel name with one extra character must not match. An unmatched name returns 0,
    // unlike the -2 for a null buffer.
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelTMsigmoidX", 4, 4, img.data(), out.data(), 6, 6, &p, -1, 0, 1),
              0);
    for (unsigned short v : out)
        EXPECT_EQ(v, 77);
}

LUMIVO_BOTH_FORMS(DispatcherTest);

TEST(KernelCallGuard, RefusesReentryAndSerialisesThreads) {
    // The optional lets the test release the guard in the middle of the function, which a plain
    // local could not do before the join.
    std::optional<CKernelCallGuard> outer;
    outer.emplace();
    ASSERT_TRUE(outer->acquired());
    EXPECT_TRUE(CKernelCallGuard::insideKernelCall());
    {
        // On the thread that already holds the guard, construction returns at once with acquired()
        // false; waiting there would block forever on itself.
        CKernelCallGuard nested; // a call arriving through event processing inside the first
        EXPECT_FALSE(nested.acquired());
    }
    EXPECT_TRUE(CKernelCallGuard::insideKernelCall()); // the refused guard released nothing
    unsigned short px[3] = {};
    // Both buffers are non-null, so the -1 comes from the guard still being held and stays
    // distinct from the -2 for null buffers.
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelTMsigmoid", 1, 1, px, px, 6, 6, nullptr, -1, 0, 0), -1);

    std::atomic<bool> otherEntered{false};
    std::thread other([&] {
        CKernelCallGuard g;
        // Runs only after the constructor has returned, so the flag stays false while the thread
        // is waiting. It also records that the guard was granted, not refused.
        otherEntered = g.acquired();
    });
    // Gives the new thread time to reach the guard; checked immediately, the flag could be false
    // merely because the thread had not started.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(otherEntered.load()); // another thread waits for the running call
    // Must come before join: the other thread waits for this guard, so joining first would never
    // return.
    outer.reset();
    other.join();
    EXPECT_TRUE(otherEntered.load());
    EXPECT_FALSE(CKernelCallGuard::insideKernelCall());
}

} // namespace
