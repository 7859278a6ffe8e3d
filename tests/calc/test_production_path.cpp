// Kernels as the program runs them: through the OpenCL manager's entry with the CPU forced, one kernel of
// every family, and the dispatcher's runs by a shortened name.
#include "calc_fixture.h"
#include "kernel_fixture.h"

#include "MP_kernels.h"
#include "MP_policy.h"
#include "MP_state.h"
#include "openclmanager.h"

#include <string>
#include <vector>

using testimg::FormTest;
using testimg::Image16;

namespace {

// A textured image: a colour ramp with seeded noise, so neighbourhood kernels see edges and flats.
Image16 textured(int w, int h) {
    Image16 img = testimg::colourRamp(w, h);
    const Image16 noise = testimg::seededNoise(w, h, 7, 0, 12000);
    for (size_t i = 0; i < img.data.size(); ++i)
        img.data[i] = uint16_t(img.data[i] / 2 + noise.data[i]);
    return img;
}

void identityCurve(MP_Params& p, int row) {
    for (int i = 0; i < 6; ++i)
        p.p[row][2 * i] = p.p[row][2 * i + 1] = 0.2f * float(i);
}

struct FamilyCase {
    const char* kernel;
    int dstBpp;
    void (*params)(MP_Params&);
};

const FamilyCase kFamilies[] = {
    {"MP_calcPixelHDRlumentropy", 2,
     [](MP_Params& p) {
         p.p[0][0] = 0.04f;
         p.p[1][0] = 0.6f;
         p.p[2][0] = 0.7f;
         p.p[3][0] = 0.4f;
         p.p[5][0] = 0.8f;
     }},
    {"MP_calcPixelHDRfocusstacklum", 6,
     [](MP_Params& p) {
         p.p[0][0] = 0.2f;
         p.p[2][0] = 0.75f;
         p.p[3][0] = 0.03f;
     }},
    {"MP_calcPixelReExposePicture", 6,
     [](MP_Params& p) {
         p.p[0][0] = 0.3f;
         p.p[1][0] = 0.7f;
     }},
    {"MP_calcPixelTMmeanlog", 6,
     [](MP_Params& p) {
         p.p[0][0] = 0.02f;
         for (int k = 1; k < 5; ++k)
             p.p[k][0] = 0.6f;
         identityCurve(p, 5);
     }},
    {"MP_calcPixelEnhance", 6,
     [](MP_Params& p) {
         p.p[0][0] = 0.05f;
         p.p[1][0] = 0.7f;
         p.p[2][0] = 0.6f;
         identityCurve(p, 3);
     }},
    {"MP_calcPixelSharpen", 6,
     [](MP_Params& p) {
         p.p[0][0] = 0.8f;
         identityCurve(p, 1);
     }},
};

using ProductionPath = FormTest;

TEST_P(ProductionPath, TheManagerWithTheCPUForcedGivesTheCPUResult) {
    const Image16 src = textured(29, 21);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    for (const FamilyCase& c : kFamilies) {
        MP_Params params = testimg::kernelParams();
        c.params(params);
        const size_t values = size_t(src.width) * src.height * size_t(c.dstBpp / 2);
        std::vector<uint16_t> direct(values, 0), production(values, 0);
        MP_Params a = params, b = params;
        ASSERT_EQ(MP_executeKernelOnCPU(c.kernel, src.width, src.height, src.data.data(), direct.data(), 6,
                                        c.dstBpp, &a, -1, 0.0f, 1.0f),
                  0)
            << c.kernel;
        testing::internal::CaptureStdout();
        const int code = OpenCLManager::getInstance()->executeKernel(
            c.kernel, unsigned(src.width), unsigned(src.height), const_cast<uint16_t*>(src.data.data()),
            production.data(), 6, unsigned(c.dstBpp), &b, -1, 0.0f, 1.0f, true, true);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(code, 0) << c.kernel;
        EXPECT_NE(log.find(std::string(c.kernel) + "/CPU/komplett"), std::string::npos) << log;
        EXPECT_EQ(production, direct) << c.kernel;
        // the kernel did work: a pass-through would leave the source (or nothing) in the destination
        if (c.dstBpp == 6) {
            EXPECT_NE(production, src.data) << c.kernel;
        }
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
}

using ShortenedName = FormTest;

// "MP_calcPixelTM" names every tone-mapping launcher: they run one after the other on the same buffers, in
// the list's order, and the call returns the last one's result.
TEST_P(ShortenedName, RunsEveryMatchingLauncherInListOrder) {
    const Image16 src = textured(23, 17);
    MP_Params params = testimg::kernelParams();
    kFamilies[3].params(params);
    MP_completeKernelParams("MP_calcPixelTMmeanlog", src.width, src.height, &params);

    Image16 chained = src;
    int expectedCode = 0;
    int ran = 0;
    for (int i = 0; i < MP_KernelListSize(); ++i) {
        const MP_KernelInfo& k = MP_KernelList()[i];
        if (std::string(k.name).rfind("MP_calcPixelTM", 0) != 0 || !k.launcher)
            continue;
        if (k.laterOnly && !lumivo::isLaterForm())
            continue;
        MP_Params p = params;
        expectedCode = k.launcher(src.width, src.height, chained.data.data(), chained.data.data(), 6, 6, &p);
        ++ran;
    }
    EXPECT_EQ(ran, lumivo::isLaterForm() ? 10 : 9);

    Image16 viaPrefix = src;
    MP_Params p = params;
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelTM", unsigned(src.width), unsigned(src.height),
                                  viaPrefix.data.data(), viaPrefix.data.data(), 6, 6, &p, -1, 0.0f, 1.0f),
              expectedCode);
    EXPECT_EQ(viaPrefix, chained);
    EXPECT_FALSE(viaPrefix == src);
}

// Quality 1.5 and a kernel size of 500: the footprint radius is 750 for the stripe decision and the
// timing line, while the footprint table, which has rows up to 500, is drawn at 500.
TEST_P(ProductionPath, FootprintRadiusFollowsTheQualityBeyondTheTable) {
    const float quality = MP_UI_GetCalculationQuality();
    MP_UI_SetCalculationQuality(1.5f);
    MP_Params p = testimg::kernelParams();
    kFamilies[3].params(p);
    p.p[0][0] = 1.0f;
    ASSERT_EQ(MP_UI_getKernelSize("MP_calcPixelTMmeanlog", &p), 500);
    MP_completeKernelParams("MP_calcPixelTMmeanlog", 9, 7, &p);
    EXPECT_EQ(MP_kernelFootprintRadius("MP_calcPixelTMmeanlog", &p), 750);
    EXPECT_EQ(p.lx[1000], 1);
    EXPECT_EQ(p.lx[0], 1);
    EXPECT_EQ(p.lx[500] % 2, 1);

    const Image16 src = textured(9, 7);
    Image16 out(9, 7);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    testing::internal::CaptureStdout();
    MP_Params q = testimg::kernelParams();
    kFamilies[3].params(q);
    q.p[0][0] = 1.0f;
    EXPECT_EQ(OpenCLManager::getInstance()->executeKernel(
                  "MP_calcPixelTMmeanlog", 9, 7, const_cast<uint16_t*>(src.data.data()), out.data.data(), 6,
                  6, &q, -1, 0.0f, 1.0f, true, true),
              0);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("MP_calcPixelTMmeanlog/CPU/komplett(750,500)"), std::string::npos) << log;
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetCalculationQuality(quality);
}

LUMIVO_BOTH_FORMS(ProductionPath);
LUMIVO_BOTH_FORMS(ShortenedName);

} // namespace
