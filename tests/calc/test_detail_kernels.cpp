// The detail and smoothing kernels as a family: buffers and threads, failures, the production path, the
// policy rows, progress periods that depend on quality and radius, and the acceptance values of the bloom
// and the non-local-means filter.

#include "calc_fixture.h"
#include "kernel_fixture.h"

#include "MP_buffers.h"
#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_policy.h"
#include "MP_progress.h"
#include "MP_state.h"
#include "detail_common.h"
#include "detail_nlmeans.h"
#include "openclmanager.h"
#include "testimages.h"

#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using testimg::CalcTest;
using testimg::Image16;

namespace {

void flatCurve(MP_Params& p, int row, float v = 1.0f) {
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = v;
    }
}

struct KernelCase {
    const char* name;
    MP_Params params;
};

MP_Params with(std::vector<float> sliders, int curveRow) {
    MP_Params p = testimg::kernelParams();
    for (size_t i = 0; i < sliders.size(); ++i)
        p.p[i][0] = sliders[i];
    if (curveRow >= 0)
        flatCurve(p, curveRow);
    return p;
}

// Every kernel of the family with parameters that make it work visibly; windows wider than a row chunk
// of 256 pixels are not needed, but several row bands are.
std::vector<KernelCase> family() {
    MP_Params dir = with({0.6f}, 2);
    dir.p[1][0] = 0.2f, dir.p[1][1] = 0.3f, dir.p[1][2] = 0.8f, dir.p[1][3] = 0.6f;
    MP_Params focus = with({0.02f, 0.3f}, -1);
    focus.p[2][0] = 0.4f, focus.p[2][1] = 0.6f;
    MP_Params warp = with({0.1f, 0.5f}, 3);
    warp.p[2][0] = 0.3f, warp.p[2][1] = 0.4f;
    MP_Params colour = with({0.01f, 0.7f}, -1);
    colour.p[2][2] = 0.5f, colour.p[2][3] = 0.5f, colour.p[2][4] = 0.5f;
    MP_Params iterative = with({0.3f, 0.3f, 0.8f}, 3);
    return {
        {"MP_calcPixelDirBlur", dir},
        {"MP_calcPixelDirSharpen", dir},
        {"MP_calcPixelErode", with({0.5f, 0.5f}, 2)},
        {"MP_calcPixelDilate", with({0.5f, 0.5f}, 2)},
        {"MP_calcPixelDoppler", with({0.5f, 0.5f}, 2)},
        {"MP_calcPixelRemoveArtifacts", with({0.5f, 0.4f, 0.9f}, -1)},
        {"MP_calcPixelFocus", focus},
        {"MP_calcPixelWarp", warp},
        {"MP_calcPixelRadialBlur", with({0.1f, 0.2f}, -1)},
        {"MP_calcPixelDeNoiseVariance", with({0.3f, 0.6f}, 2)},
        {"MP_calcPixelImageSmooth", with({0.02f, 0.6f}, 2)},
        {"MP_calcPixelChannelSmooth", with({0.02f, 0.8f, 0.4f, 0.6f}, -1)},
        {"MP_calcPixelDeNoiseIterative", iterative},
        {"MP_calcPixelColorSmooth", colour},
        {"MP_calcPixelSkySmooth", colour},
        {"MP_calcPixelImageBloom", with({0.02f, 0.7f, 0.6f}, 3)},
        {"MP_calcPixelDeNoiseHD", with({0.8f, 0.223f}, 2)},
        {"MP_calcPixelDeNoiseLumHD", with({0.9f, 0.6f}, 2)},
        {"MP_calcPixelHDSharpen", with({0.6f, 0.223f}, 2)},
        {"MP_calcPixelHDLumSharpen", with({0.8f, 0.6f}, 2)},
    };
}

class DetailKernels : public CalcTest {
  protected:
    void SetUp() override {
        CalcTest::SetUp();
        MP_UI_SetShowExexcuteKernelOutput(0);
    }
    void TearDown() override {
        MP_UI_SetPanoramaMode(0);
        C_SetProgressSink(nullptr);
        OpenCLManager::destroy();
        CalcTest::TearDown();
    }
};

// In place equals two buffers (whose destination starts with other content), and 1 thread equals 8, with
// and without panorama mode. The two-buffer run of the artefact removal shows that it reads its source.
TEST_F(DetailKernels, InPlaceEqualsTwoBuffersAndThreadCountDoesNotMatter) {
    const Image16 noise = testimg::seededNoise(41, 130, 17, 0, 65535);
    for (int panorama = 0; panorama <= 1; ++panorama) {
        MP_UI_SetPanoramaMode(panorama);
        for (const auto& k : family()) {
            MP_UI_SetIdealThreadCount(8);
            const Image16 two = testimg::runKernel(k.name, noise, k.params);
            const Image16 inPlace = testimg::runKernelInPlace(k.name, noise, k.params);
            MP_UI_SetIdealThreadCount(1);
            const Image16 single = testimg::runKernel(k.name, noise, k.params);
            EXPECT_TRUE(inPlace == two) << k.name << " panorama " << panorama;
            EXPECT_TRUE(single == two) << k.name << " panorama " << panorama;
            EXPECT_GT(testimg::maxAbsDiff(two, noise), 100) << k.name << " panorama " << panorama;
        }
    }
}

// Where the processor has AVX2 (AVX-512), the weighted-window smoothing sums 8 (16) neighbouring pixels in
// one walk: every pixel must come out as the one-pixel walk gives it, in bands of a few rows, with windows
// cut by every edge or wrapped, with a step of 1 and of 2, on widths that leave every ragged end: the
// pixels that go in groups (all but the window's reach at either edge, in strips of 512 columns) are 16
// runs of widths in a row, so that the last strip leaves each of 0..15 pixels after its groups of 16 and
// each of 0..7 after its groups of 8, in a single strip and in the second one.
TEST_F(DetailKernels, SmoothingGroupWalksEqualTheOnePixelWalk) {
    if (mp::smoothingLanes() < 8)
        GTEST_SKIP() << "no AVX2 on this processor";
    MP_Params colour = with({0.028f, 0.7f}, -1);
    colour.p[2][2] = 0.5f, colour.p[2][3] = 0.45f, colour.p[2][4] = 0.5f;
    const KernelCase cases[] = {
        {"MP_calcPixelDeNoiseVariance", with({0.25f, 0.6f}, 2)},
        {"MP_calcPixelImageSmooth", with({0.028f, 0.3f}, 2)},
        {"MP_calcPixelChannelSmooth", with({0.028f, 0.8f, 0.4f, 0.6f}, -1)},
        {"MP_calcPixelColorSmooth", colour},
        {"MP_calcPixelSkySmooth", colour},
    };
    // a picture of several row bands, then low ones of every width in two runs: one strip (40..79 inner
    // pixels for any reach up to 12), and a full strip of 512 and a second one (516..555 inner pixels)
    std::vector<std::pair<int, int>> sizes = {{101, 37}};
    for (int w = 64; w < 64 + 16; ++w)
        sizes.emplace_back(w, 5);
    for (int w = 540; w < 540 + 16; ++w)
        sizes.emplace_back(w, 3);
    MP_UI_SetIdealThreadCount(8);
    for (const auto& [width, height] : sizes) {
        const Image16 src = testimg::seededNoise(width, height, 11 + width, 0, 65535);
        for (int panorama = 0; panorama <= 1; ++panorama) {
            MP_UI_SetPanoramaMode(panorama);
            for (const KernelCase& k : cases)
                for (int step = 1; step <= 2; ++step) {
                    MP_Params p = k.params;
                    p.loopstep = step;
                    mp::limitSmoothingLanes(1);
                    const Image16 single = testimg::runKernel(k.name, src, p);
                    EXPECT_GT(testimg::maxAbsDiff(single, src), 1000) << k.name << " width " << width;
                    for (int lanes : {8, 16}) {
                        mp::limitSmoothingLanes(lanes);
                        if (mp::smoothingLanes() != lanes)
                            continue;
                        EXPECT_TRUE(testimg::runKernel(k.name, src, p) == single)
                            << k.name << " " << lanes << " lanes, step " << step << ", panorama " << panorama
                            << ", " << width << " x " << height;
                    }
                }
        }
    }
    mp::limitSmoothingLanes(16);
}

// Images narrower than the window, in panorama mode too: nothing is read outside the image (the sanitizer
// build checks the reads), and a flat field stays flat.
TEST_F(DetailKernels, NarrowImagesStayInside) {
    for (int panorama = 0; panorama <= 1; ++panorama) {
        MP_UI_SetPanoramaMode(panorama);
        for (const auto& k : family()) {
            MP_Params p = k.params;
            if (std::strcmp(k.name, "MP_calcPixelErode") == 0 ||
                std::strcmp(k.name, "MP_calcPixelImageBloom") == 0)
                p.p[0][0] = 1.0f; // the widest window
            for (int w : {1, 2, 3}) {
                const Image16 flat = testimg::flatField(w, 9, 20000, 30000, 40000);
                int code = 1;
                const Image16 out = testimg::runKernel(k.name, flat, p, &code);
                EXPECT_EQ(code, 0) << k.name;
                const Image16 noisy = testimg::seededNoise(w, 9, 3, 0, 65535);
                testimg::runKernel(k.name, noisy, p, &code);
                EXPECT_EQ(code, 0) << k.name;
                if (std::strstr(k.name, "Sharpen") || std::strstr(k.name, "Bloom") ||
                    std::strstr(k.name, "RemoveArtifacts") || std::strstr(k.name, "DirBlur") ||
                    std::strstr(k.name, "Warp"))
                    continue; // these change flat fields by design
                EXPECT_LE(testimg::maxAbsDiff(out, flat), 2)
                    << k.name << " width " << w << " panorama " << panorama;
            }
        }
    }
}

TEST_F(DetailKernels, MissingScratchOrBadArgumentsLeaveTheDestinationUntouched) {
    const Image16 noise = testimg::seededNoise(5, 4, 9, 0, 65535);
    for (const auto& k : family()) {
        const MP_KernelInfo* info = MP_FindKernel(k.name);
        ASSERT_TRUE(info && info->launcher) << k.name;
        MP_Params p = k.params;
        MP_completeKernelParams(k.name, 5, 4, &p);
        Image16 dst = testimg::flatField(5, 4, 4321, 4321, 4321);
        const Image16 before = dst;
        MP_ClearBuffer();
        ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr); // the scratch block stays unavailable
        const int code = info->launcher(5, 4, noise.data.data(), dst.data.data(), 6, 6, &p);
        MP_ClearBuffer();
        // The artefact removal only uses buffers of its own.
        if (std::strcmp(k.name, "MP_calcPixelRemoveArtifacts") != 0) {
            EXPECT_EQ(code, -1) << k.name;
            EXPECT_TRUE(dst == before) << k.name;
        }
        dst = before;
        EXPECT_EQ(info->launcher(5, 4, noise.data.data(), dst.data.data(), 6, 6, nullptr), -2) << k.name;
        EXPECT_EQ(info->launcher(5, 4, nullptr, dst.data.data(), 6, 6, &p), -2) << k.name;
        EXPECT_EQ(info->launcher(0, 4, noise.data.data(), dst.data.data(), 6, 6, &p), 0) << k.name;
        EXPECT_TRUE(dst == before) << k.name;
    }
}

// The production path: the OpenCL manager with the CPU forced gives what the dispatcher gives.
TEST_F(DetailKernels, ProductionPathEqualsDirectLauncher) {
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    const Image16 noise = testimg::seededNoise(37, 29, 5, 0, 65535);
    OpenCLManager* manager = OpenCLManager::getInstance();
    for (const auto& k : family()) {
        MP_Params p = k.params;
        Image16 viaManager = noise;
        ASSERT_EQ(manager->executeKernel(k.name, unsigned(noise.width), unsigned(noise.height),
                                         viaManager.data.data(), viaManager.data.data(), 6, 6, &p, -1, 0.0f,
                                         1.0f, true, true),
                  0)
            << k.name;
        MP_Params q = k.params;
        MP_completeKernelParams(k.name, noise.width, noise.height, &q);
        Image16 direct(noise.width, noise.height);
        ASSERT_EQ(MP_FindKernel(k.name)->launcher(noise.width, noise.height, noise.data.data(),
                                                  direct.data.data(), 6, 6, &q),
                  0);
        EXPECT_TRUE(viaManager == direct) << k.name;
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
}

// The policy rows of the family against the tables: radius, curve row, geometry row, CPU rule, scaling,
// slow GPU, whole image and skip rule.
TEST_F(DetailKernels, PolicyRowsFollowTheTables) {
    struct Row {
        const char* kernel;
        int radius; // for p[0][0] = 0.5, previewscalingfactor 0.5
        int curve, geometry, cpuOnly, scaling, slowGpu, whole;
    };
    const Row rows[] = {
        {"DeNoiseHD", 80, 2, 4, 0, 1, 1, 0},       {"DeNoiseLumHD", 80, 2, 4, 0, 1, 1, 0},
        {"HDSharpen", 80, 2, 4, 0, 1, 1, 0},       {"HDLumSharpen", 80, 2, 4, 0, 1, 1, 0},
        {"DeNoiseVariance", 12, 2, 4, 0, 1, 0, 0}, {"DeNoiseIterative", 12, 3, 5, 1, 1, 0, 0},
        {"ChannelSmooth", 125, -1, 5, 0, 1, 0, 0}, {"ImageSmooth", 125, 2, 4, 0, 1, 0, 0},
        {"ColorSmooth", 125, -1, 4, 0, 1, 0, 0},   {"SkySmooth", 125, -1, 4, 0, 1, 0, 0},
        {"ImageBloom", 125, 3, 5, 0, 1, 0, 0},     {"DirSharpen", 250, 2, 4, 0, 0, 0, 1},
        {"Erode", 10, 2, 4, 1, 1, 0, 0},           {"Dilate", 10, 2, 4, 1, 1, 0, 0},
        {"Doppler", 10, 2, 4, 1, 1, 0, 0},         {"RemoveArtifacts", 0, -1, 4, 1, 1, 0, 0},
        {"Focus", 125, -1, 4, 0, 1, 0, 1},         {"Warp", 125, 3, 5, 0, 0, 0, 1},
        {"DirBlur", 250, 2, 4, 0, 0, 0, 1},        {"RadialBlur", 50, -1, 3, 0, 0, 0, 1},
    };
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.previewscalingfactor = 0.5f;
    for (const Row& r : rows) {
        const std::string name = std::string("MP_calcPixel") + r.kernel;
        const char* n = name.c_str();
        EXPECT_EQ(MP_UI_getKernelSize(n, &p), r.radius) << n;
        EXPECT_EQ(MP_UI_getKernelSplineIndex(n), r.curve) << n;
        EXPECT_EQ(MP_UI_getKernelGeometryIndex(n), r.geometry) << n;
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(n), r.cpuOnly) << n;
        EXPECT_EQ(MP_UI_checkKernelAllowsScaling(n), r.scaling) << n;
        EXPECT_EQ(MP_UI_checkKernelForcesSlowGPUExecution(n), r.slowGpu) << n;
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(n), r.whole) << n;
    }
    // skip rules: ImageSmooth and ImageBloom below "Schärfe"/"Stärke" 0.001, RadialBlur at no length and
    // the middle angle; the non-local-means kernels never, not even at strength 0
    MP_Params q = testimg::kernelParams();
    q.p[1][0] = 0.001f;
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelImageSmooth", &q), 0);
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelImageBloom", &q), 0);
    q.p[1][0] = 0.5f;
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelRadialBlur", &q), 0);
    q.p[0][0] = 0.01f;
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelRadialBlur", &q), 1);
    q.p[0][0] = 0.0f;
    for (const char* n : {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelHDSharpen",
                          "MP_calcPixelHDLumSharpen", "MP_calcPixelErode", "MP_calcPixelDeNoiseIterative"})
        EXPECT_EQ(MP_UI_isKernelExecutionNeeded(n, &q), 1) << n;
}

// ---------------------------------------------------------------------------------------------------------
// Progress periods that depend on quality and radius
// ---------------------------------------------------------------------------------------------------------

std::vector<float> g_messages;
void collect(int, float progress) { g_messages.push_back(progress); }

// Messages of one run on one thread over 4 x 160 pixels: ten blocks of 16 rows.
size_t messagesOf(const char* name, MP_Params p) {
    MP_UI_SetIdealThreadCount(1);
    g_messages.clear();
    C_SetProgressSink(collect);
    const Image16 img = testimg::seededNoise(4, 160, 8, 0, 65535);
    Image16 out(4, 160);
    EXPECT_EQ(MP_executeKernelOnCPU(name, 4, 160, img.data.data(), out.data.data(), 6, 6, &p, 3, 0.0f, 1.0f),
              0);
    C_SetProgressSink(nullptr);
    return g_messages.size();
}

TEST_F(DetailKernels, ProgressPeriodsFollowQualityAndRadius) {
    // ten blocks: every block 10 messages, every 4th 3 (blocks 0, 4, 8), every 8th 2 (blocks 0, 8)
    for (const char* n : {"MP_calcPixelErode", "MP_calcPixelDilate", "MP_calcPixelDoppler"}) {
        EXPECT_EQ(messagesOf(n, with({0.3f, 0.5f}, 2)), 2u) << n; // R = 3
        EXPECT_EQ(messagesOf(n, with({0.4f, 0.5f}, 2)), 2u) << n; // R = 4
        EXPECT_EQ(messagesOf(n, with({0.5f, 0.5f}, 2)), 3u) << n; // R = 5
    }
    struct Q {
        float quality;
        size_t chroma, lum;
    };
    // q = 0, 1: chroma every 4th, luminance every 8th; q = 2..4: both every 4th; q = 5: chroma every block,
    // luminance every 4th; q = 6..9: both every block
    for (const Q& q : {Q{0.0f, 3, 2}, Q{0.12f, 3, 2}, Q{0.223f, 3, 3}, Q{0.45f, 3, 3}, Q{0.56f, 10, 3},
                       Q{0.7f, 10, 10}, Q{1.0f, 10, 10}}) {
        for (const char* n : {"MP_calcPixelDeNoiseHD", "MP_calcPixelHDSharpen"})
            EXPECT_EQ(messagesOf(n, with({0.5f, q.quality}, 2)), q.chroma) << n << " quality " << q.quality;
        for (const char* n : {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelHDLumSharpen"})
            EXPECT_EQ(messagesOf(n, with({0.5f, q.quality}, 2)), q.lum) << n << " quality " << q.quality;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Acceptance values
// ---------------------------------------------------------------------------------------------------------

// A flat 0.5 image at 7000 K with the default strength (s = 0.25) and a flat curve: the red channel
// becomes 0.5 x 0.75 + 1.7 x (0.5 x 1.029)^2 x 0.25, about 0.4875.
TEST_F(DetailKernels, BloomOfAFlatGreyImage) {
    MP_Params p = with({0.5f, 0.5f, 0.387097f}, 3);
    p.lumr = 0.3f, p.lumg = 0.59f, p.lumb = 0.11f;
    const Image16 out =
        testimg::runKernel("MP_calcPixelImageBloom", testimg::flatField(24, 16, 32767, 32767, 32767), p);
    EXPECT_NEAR(out.px(12, 8)[0], 31948, 100);
    EXPECT_NEAR(out.px(0, 0)[0], 31948, 100);
    // the tint raises red and green above blue at this temperature
    EXPECT_GT(out.px(12, 8)[0], out.px(12, 8)[2]);
}

TEST_F(DetailKernels, NonLocalMeansStrengthAndQuality) {
    // h from the weight table the launch builds: table[i] = exp(-(i / 65535)^2 / h^2)
    struct H {
        const char* kernel;
        float strength;
        double h;
    };
    for (const H& c :
         {H{"MP_calcPixelDeNoiseHD", 0.3f, 0.0243}, H{"MP_calcPixelDeNoiseLumHD", 0.3f, 0.0081},
          H{"MP_calcPixelHDSharpen", 0.5f, 0.0675}, H{"MP_calcPixelHDLumSharpen", 0.5f, 0.0225}}) {
        testimg::runKernel(c.kernel, testimg::seededNoise(8, 8, 1), with({c.strength, 0.223f}, 2));
        const double d = 1000.0 / 65535.0;
        const double h = d / std::sqrt(-std::log(double(MP_temp_table[1000])));
        EXPECT_NEAR(h, c.h, 0.00006) << c.kernel;
    }
    EXPECT_EQ(mp::nlmeansQualityIndex(0.0f), 0);
    EXPECT_EQ(mp::nlmeansQualityIndex(0.223f), 2);
    EXPECT_EQ(mp::nlmeansQualityIndex(0.222f), 2); // 2/9 stored with three decimals
    EXPECT_EQ(mp::nlmeansQualityIndex(1.0f), 9);
    // a preview of scale 0.25 weakens the filter by 1 - sqrt(0.75)
    EXPECT_NEAR(mp::nlmeansStrength(0.27f, 0.3f, 0.25f), 0.0243 * (1.0 - std::sqrt(0.75)) + 1e-6, 1e-6);
    EXPECT_NEAR(mp::nlmeansStrength(0.27f, 0.0f, 1.0f), 0.000001, 1e-9);
}

// An edited preset may store a quality outside 0..1: it counts as the nearest end of the range.
TEST_F(DetailKernels, NonLocalMeansQualityOutsideTheRangeIsClamped) {
    const Image16 noise = testimg::seededNoise(30, 24, 4, 20000, 40000);
    for (const char* n : {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseLumHD", "MP_calcPixelHDSharpen",
                          "MP_calcPixelHDLumSharpen"}) {
        EXPECT_TRUE(testimg::runKernel(n, noise, with({0.7f, 7.5f}, 2)) ==
                    testimg::runKernel(n, noise, with({0.7f, 1.0f}, 2)))
            << n;
        EXPECT_TRUE(testimg::runKernel(n, noise, with({0.7f, -3.0f}, 2)) ==
                    testimg::runKernel(n, noise, with({0.7f, 0.0f}, 2)))
            << n;
    }
    EXPECT_EQ(mp::nlmeansQualityIndex(1.7f), 9);
    EXPECT_EQ(mp::nlmeansQualityIndex(-0.5f), 0);
    EXPECT_EQ(mp::nlmeansQualityIndex(std::nanf("")), 0);
}

// A ramp with Gaussian noise of sigma 0.02 and a step: the noise falls by at least half, the step keeps
// 95 % of its height.
TEST_F(DetailKernels, NonLocalMeansHalvesNoiseAndKeepsAnEdge) {
    const int w = 64, h = 48;
    Image16 clean(w, h), noisy(w, h);
    testimg::Rng rng(12);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double v = 0.2 + 0.2 * x / w + (x >= w / 2 ? 0.4 : 0.0);
            for (int c = 0; c < 3; ++c) {
                // Box-Muller
                const double g =
                    std::sqrt(-2.0 * std::log(1.0 - rng.uniform())) * std::cos(2.0 * M_PI * rng.uniform());
                clean.px(x, y)[c] = uint16_t(v * 65535.0);
                noisy.px(x, y)[c] = uint16_t(std::clamp(v + 0.02 * g, 0.0, 1.0) * 65535.0);
            }
        }
    auto rmsNoise = [&](const Image16& img) {
        double s = 0;
        int n = 0;
        for (int y = 4; y < h - 4; ++y)
            for (int x = 4; x < w - 4; ++x) {
                if (std::abs(x - w / 2) < 3)
                    continue;
                const double d = (img.px(x, y)[1] - clean.px(x, y)[1]) / 65535.0;
                s += d * d, ++n;
            }
        return std::sqrt(s / n);
    };
    auto step = [&](const Image16& img) {
        double lo = 0, hi = 0;
        for (int y = 4; y < h - 4; ++y)
            lo += img.px(w / 2 - 2, y)[1], hi += img.px(w / 2 + 1, y)[1];
        return (hi - lo) / (h - 8) / 65535.0;
    };
    const double before = rmsNoise(noisy);
    for (const char* n : {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseLumHD"}) {
        MP_Params p = with({0.3f, 0.223f}, 2); // the catalogue defaults
        const Image16 out = testimg::runKernel(n, noisy, p);
        EXPECT_LT(rmsNoise(out), before * 0.5) << n << " noise before " << before;
        EXPECT_NEAR(step(out), step(clean), 0.05 * step(clean)) << n;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Faults of the iterative noise reduction and the radial blur
// ---------------------------------------------------------------------------------------------------------

// The first stage cannot run without the scratch block: the launch stops with -1 and the target keeps its
// content instead of receiving passes over an image nobody wrote.
TEST_F(DetailKernels, IterativeStopsWhenItsFirstStageFails) {
    const Image16 noise = testimg::seededNoise(6, 5, 2, 0, 65535);
    MP_Params p = with({0.3f, 0.3f, 0.8f}, 3);
    MP_completeKernelParams("MP_calcPixelDeNoiseIterative", 6, 5, &p);
    Image16 dst = testimg::flatField(6, 5, 777, 777, 777);
    MP_ClearBuffer();
    ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr);
    EXPECT_EQ(MP_calcPixelDeNoiseIterative(6, 5, noise.data.data(), dst.data.data(), 6, 6, &p), -1);
    MP_ClearBuffer();
    EXPECT_TRUE(dst == testimg::flatField(6, 5, 777, 777, 777));
}

// "Schärfe" 0 makes every pass neutral: the result is the first stage's (the variance filter at its
// weakest exponent) up to the final conversion, which lowers 512 of the 65536 levels by one.
TEST_F(DetailKernels, IterativeAtSharpnessZeroIsItsFirstStage) {
    const Image16 noise = testimg::seededNoise(20, 14, 6, 0, 65535);
    MP_Params p = with({0.3f, 1.0f, 0.0f}, 3);
    MP_Params stage = with({0.3f, 0.0f}, 2);
    EXPECT_LE(testimg::maxAbsDiff(testimg::runKernel("MP_calcPixelDeNoiseIterative", noise, p),
                                  testimg::runKernel("MP_calcPixelDeNoiseVariance", noise, stage)),
              1);
}

// Every pixel of the upper half has a negative start angle; the blur along the arc must still average
// the pixels of the circle through it (the sanitizer build would catch a read before the sine table), and
// the image centre keeps its colour.
TEST_F(DetailKernels, RadialBlurWithNegativeAngles) {
    const Image16 ramp = testimg::colourRamp(40, 30);
    for (float angle : {0.05f, 0.95f}) {
        const Image16 out = testimg::runKernel("MP_calcPixelRadialBlur", ramp, with({0.2f, angle}, -1));
        EXPECT_NEAR(out.px(20, 15)[0], ramp.px(20, 15)[0], 1);
        EXPECT_GT(testimg::maxAbsDiff(out, ramp), 1000);
    }
}

// At the middle angle every sample is the pixel itself: a picture of ordinary size, where the table's
// sine and cosine put a recomputed position on a neighbour for half the pixels, stays as it was (up to
// the conversion), at any length and in the preview alike.
TEST_F(DetailKernels, RadialBlurAtTheMiddleAngleKeepsThePicture) {
    const Image16 noise = testimg::seededNoise(640, 480, 4, 0, 65535);
    for (float length : {0.05f, 0.3f}) {
        for (float psf : {1.0f, 0.5f}) {
            MP_Params p = with({length, 0.5f}, -1);
            p.previewscalingfactor = psf;
            EXPECT_LE(testimg::maxAbsDiff(testimg::runKernel("MP_calcPixelRadialBlur", noise, p), noise), 1)
                << "length " << length << " scale " << psf;
        }
    }
}

} // namespace
