// Every kernel with an OpenCL twin runs on the CPU and on the OpenCL device with the same inputs: two
// parameter sets, an odd-sized image and a one-pixel-wide one. Where the forms agree the results must
// match within the kernel's listed tolerance; where they differ by design the OpenCL result is checked
// against its own formula.

#include "calc_fixture.h"
#include "cl_runner.h"
#include "kernel_fixture.h"
#include "opencl_fixture.h"
#include "twin_reference.h"

#include "MP_colorspaces.h"
#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_state.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using testimg::OpenCLTest;

bool writesWeightMap(const std::string& name) {
    return (name.rfind("MP_calcPixelHDR", 0) == 0 || name.rfind("MP_calcPixelFastHDR", 0) == 0) &&
           name != "MP_calcPixelHDRlinBlurHorVer";
}

std::vector<std::string> twinKernels() {
    std::vector<std::string> names;
    for (int i = 0; i < MP_KernelListSize(); ++i) {
        const MP_KernelInfo& k = MP_KernelList()[i];
        if (k.hasOpenCL && k.launcher)
            names.push_back(k.name);
    }
    return names;
}

testimg::Image16 twinInput(int w, int h) {
    // smooth structure with texture, and a few black and white pixels
    testimg::Image16 img = testimg::colourRamp(w, h);
    const testimg::Image16 noise = testimg::seededNoise(w, h, 77, 0, 12000);
    for (size_t i = 0; i < img.data.size(); ++i)
        img.data[i] = uint16_t(std::min(65535, int(img.data[i]) * 3 / 4 + int(noise.data[i])));
    img.px(0, 0)[0] = img.px(0, 0)[1] = img.px(0, 0)[2] = 0;
    img.px(w - 1, h - 1)[0] = img.px(w - 1, h - 1)[1] = img.px(w - 1, h - 1)[2] = 65535;
    return img;
}

class TwinTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        testimg::initCalc(lumivo::BuildForm::Later);
        MP_UI_SetShowExexcuteKernelOutput(0);
    }
    void TearDown() override {
        MP_UI_Release();
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    }
};

TEST_P(TwinTest, CpuAndOpenCLAgree) {
    testimg::ClRunner& cl = testimg::ClRunner::instance();
    ASSERT_TRUE(cl.ready()) << cl.error();
    const std::string name = GetParam();
    const MP_KernelInfo* info = MP_FindKernel(name.c_str());
    ASSERT_NE(info, nullptr);
    const twin::Entry* entry = twin::findEntry(name.c_str());
    if (info->twinTolerance < 0) {
        ASSERT_TRUE(entry && entry->reference) << name << " differs by design but has no OpenCL reference";
    }
    const int dstBpp = writesWeightMap(name) ? 2 : 6;
    const bool verbose = std::getenv("LUMIVO_TWIN_REPORT") != nullptr;
    for (const auto& size : {std::pair<int, int>{37, 23}, std::pair<int, int>{1, 17}}) {
        for (int set = 0; set < 2; ++set) {
            const testimg::Image16 src = twinInput(size.first, size.second);
            MP_Params params = testimg::kernelParams();
            if (entry && entry->params)
                entry->params(params, set);
            else
                twin::genericParams(name.c_str(), params, set);
            MP_completeKernelParams(name.c_str(), src.width, src.height, &params);
            const MP_Params record = params;
            const size_t values = size_t(src.width) * src.height * size_t(dstBpp / 2);
            std::vector<uint16_t> cpu(values, 0), gpu(values, 0);
            ASSERT_EQ(info->launcher(src.width, src.height, src.data.data(), cpu.data(), 6, dstBpp, &params),
                      0);
            ASSERT_EQ(
                cl.run(name.c_str(), src.width, src.height, src.data.data(), gpu.data(), 6, dstBpp, record),
                0)
                << name;
            std::vector<uint16_t> expected = cpu;
            int tolerance = info->twinTolerance;
            if (tolerance < 0) {
                entry->reference(src, record, expected);
                tolerance = entry->tolerance;
            }
            int worst = 0;
            size_t at = 0;
            for (size_t i = 0; i < values; ++i) {
                const int d = std::abs(int(gpu[i]) - int(expected[i]));
                if (d > worst)
                    worst = d, at = i;
            }
            if (verbose)
                std::printf("TWIN %s %dx%d set %d: max difference %d (cpu-gpu %d)\n", name.c_str(), src.width,
                            src.height, set, worst, [&] {
                                int m = 0;
                                for (size_t i = 0; i < values; ++i)
                                    m = std::max(m, std::abs(int(gpu[i]) - int(cpu[i])));
                                return m;
                            }());
            EXPECT_LE(worst, tolerance)
                << name << " " << src.width << "x" << src.height << " set " << set << " at value " << at
                << ": OpenCL " << gpu[at] << " expected " << expected[at];
        }
    }
}

std::string kernelTestName(const ::testing::TestParamInfo<std::string>& param) {
    return param.param.substr(std::string("MP_calcPixel").size());
}

INSTANTIATE_TEST_SUITE_P(Kernels, TwinTest, ::testing::ValuesIn(twinKernels()), kernelTestName);

TEST(TwinList, ListAndProgramAgree) {
    testimg::ClRunner& cl = testimg::ClRunner::instance();
    ASSERT_TRUE(cl.ready()) << cl.error();
    for (int i = 0; i < MP_KernelListSize(); ++i) {
        const MP_KernelInfo& k = MP_KernelList()[i];
        const bool built = cl.hasKernel(k.name);
        if (k.hasOpenCL && k.launcher) {
            EXPECT_TRUE(built) << k.name << " is listed with an OpenCL twin that the program lacks";
        }
        if (built) {
            EXPECT_TRUE(k.hasOpenCL) << k.name << " is in the program but listed without an OpenCL twin";
        }
    }
    for (const twin::Entry& e : twin::entries()) {
        const MP_KernelInfo* k = MP_FindKernel(e.kernel);
        ASSERT_NE(k, nullptr) << e.kernel;
        EXPECT_TRUE(k->hasOpenCL) << e.kernel;
    }
}

// The rotational blur at the slider's middle turns by nothing: both forms keep a picture of ordinary
// size as it was, where recomputing a sample's position from its angle would land half of them on a
// neighbour. A turned blur changes it in both, each by its own formula.
TEST_F(TwinTest, RadialBlurKeepsThePictureAtTheMiddleAngleInBothForms) {
    testimg::ClRunner& cl = testimg::ClRunner::instance();
    ASSERT_TRUE(cl.ready()) << cl.error();
    const char* name = "MP_calcPixelRadialBlur";
    const MP_KernelInfo* info = MP_FindKernel(name);
    const twin::Entry* entry = twin::findEntry(name);
    ASSERT_TRUE(info && entry && entry->reference);
    const testimg::Image16 src = testimg::seededNoise(640, 480, 9, 0, 65535);
    for (float angle : {0.5f, 0.62f}) {
        MP_Params params = testimg::kernelParams();
        params.p[0][0] = 0.3f;
        params.p[1][0] = angle;
        MP_completeKernelParams(name, src.width, src.height, &params);
        const MP_Params record = params;
        testimg::Image16 cpu(src.width, src.height), gpu(src.width, src.height);
        ASSERT_EQ(info->launcher(src.width, src.height, src.data.data(), cpu.data.data(), 6, 6, &params), 0);
        ASSERT_EQ(cl.run(name, src.width, src.height, src.data.data(), gpu.data.data(), 6, 6, record), 0);
        if (angle == 0.5f) {
            EXPECT_LE(testimg::maxAbsDiff(cpu, src), 1);
            EXPECT_LE(testimg::maxAbsDiff(gpu, src), 1);
            continue;
        }
        EXPECT_GT(testimg::maxAbsDiff(cpu, src), 10000);
        // the device's own formula; a sample on a pixel border may fall to either side of it in single
        // precision (the host's sin and cos are not the device's), so a few values in a thousand may differ
        // by such a sample's share of full-range noise
        std::vector<uint16_t> expected(src.data.size());
        entry->reference(src, record, expected);
        size_t off = 0;
        for (size_t i = 0; i < expected.size(); ++i)
            off += std::abs(int(gpu.data[i]) - int(expected[i])) > entry->tolerance ? 1 : 0;
        EXPECT_LT(off, expected.size() / 200) << "angle " << angle;
    }
}

// The kernels whose constants are colours seen on the screen (a temperature, a white balance, a tone, a
// tint, a glow's temperature) act, on a picture of a wide working space, on the numbers sRGB gives its
// colours; both forms do so alike, and differently from the space's own numbers (the place in the record is
// read).
TEST_F(TwinTest, ColoursSeenOnTheScreenAgreeOnTheNumbersOfAWideSpace) {
    testimg::ClRunner& cl = testimg::ClRunner::instance();
    ASSERT_TRUE(cl.ready()) << cl.error();
    for (const char* name :
         {"MP_calcPixelColorTemperature", "MP_calcPixelDaytime", "MP_calcPixelWhitebalance",
          "MP_calcPixelSepia", "MP_calcPixelColorMix", "MP_calcPixelImageBloom", "MP_calcPixelGreyscale"}) {
        const MP_KernelInfo* info = MP_FindKernel(name);
        ASSERT_NE(info, nullptr) << name;
        for (int space : {1, 2})
            for (int set = 0; set < 2; ++set) {
                SCOPED_TRACE(std::string(name) + (space == 1 ? " Adobe RGB" : " ProPhoto RGB") + " set " +
                             std::to_string(set));
                const testimg::Image16 src = twinInput(37, 23);
                MP_Params params = testimg::kernelParams();
                twin::genericParams(name, params, set);
                MP_completeKernelParams(name, src.width, src.height, &params);
                MP_Params own = params;
                ASSERT_TRUE(MP_UI_screenNumbers(space, params.p[MP_SCREEN_ROW] + MP_SCREEN_AT));
                const MP_Params record = params;
                const size_t values = src.data.size();
                std::vector<uint16_t> cpu(values, 0), gpu(values, 0), plain(values, 0), plainGpu(values, 0);
                ASSERT_EQ(info->launcher(src.width, src.height, src.data.data(), cpu.data(), 6, 6, &params),
                          0);
                ASSERT_EQ(cl.run(name, src.width, src.height, src.data.data(), gpu.data(), 6, 6, record), 0);
                const MP_Params ownRecord = own;
                ASSERT_EQ(info->launcher(src.width, src.height, src.data.data(), plain.data(), 6, 6, &own),
                          0);
                ASSERT_EQ(
                    cl.run(name, src.width, src.height, src.data.data(), plainGpu.data(), 6, 6, ownRecord),
                    0);
                int worst = 0, apart = 0, plainWorst = 0;
                for (size_t i = 0; i < values; ++i) {
                    worst = std::max(worst, std::abs(int(gpu[i]) - int(cpu[i])));
                    apart = std::max(apart, std::abs(int(plain[i]) - int(cpu[i])));
                    plainWorst = std::max(plainWorst, std::abs(int(plainGpu[i]) - int(plain[i])));
                }
                // a tenth of an 8-bit level, beside what the forms differ by design on the space's numbers
                // (the tint's mix divides by the luminance with a guard on the CPU only), which sRGB's
                // curve may double near black
                const int designed = info->twinTolerance < 0 ? 2 * plainWorst : 0;
                EXPECT_LE(worst, 24 + designed)
                    << "on the space's own numbers the forms differ by " << plainWorst;
                EXPECT_GT(apart, 1000) << "the place for the numbers of a wide space is read";
            }
    }
}

// The kernels of fixed hues and colours run, on a picture of a wide working space, on a copy of the picture
// in sRGB's numbers and bring their result back: on the device the manager runs the two passes around the
// kernel. On an sRGB picture brought into Adobe RGB or ProPhoto RGB the device gives its own sRGB result
// brought there, and where the forms compute one formula it agrees with the CPU, each within a level of
// an 8-bit picture (but for a pixel a rounding puts on the other side of a posterisation's step).
TEST_F(OpenCLTest, FixedHuesAgreeOnTheNumbersOfAWideSpace) {
    ASSERT_TRUE(ready);
    const testimg::Image16 src = twinInput(37, 23);
    const auto off = [](const testimg::Image16& a, const testimg::Image16& b) {
        size_t n = 0;
        for (size_t i = 0; i < a.data.size(); ++i)
            n += std::abs(int(a.data[i]) - int(b.data[i])) > 257 ? 1 : 0;
        return n;
    };
    const size_t few = src.data.size() / 200;
    int checked = 0;
    for (int i = 0; i < MP_KernelListSize(); ++i) {
        const MP_KernelInfo& k = MP_KernelList()[i];
        if (k.screen == MP_SPACE_NUMBERS || !k.hasOpenCL)
            continue;
        ++checked;
        int apart = 0;
        for (int space : {1, 2}) {
            const float* into = space == 2 ? ColorSpaceSRGBtoXYZD50 : ColorSpacesRGBXYZ[0];
            const auto intoSpace = [&](testimg::Image16 img) {
                MP_UI_convertColorSpace(img.data.data(), img.width, img.height, MP_SRGB_CURVE, into,
                                        ColorSpacesXYZRGB[space], ColorSpacesGamma[space]);
                return img;
            };
            const testimg::Image16 wide = intoSpace(src);
            for (int set = 0; set < 2; ++set) {
                SCOPED_TRACE(std::string(k.name) + (space == 1 ? " Adobe RGB" : " ProPhoto RGB") + " set " +
                             std::to_string(set));
                MP_Params own = testimg::kernelParams();
                twin::genericParams(k.name, own, set);
                MP_Params params = own;
                ASSERT_TRUE(MP_UI_screenNumbers(space, params.p[MP_SCREEN_ROW] + MP_SCREEN_AT));
                const auto onDevice = [&](const testimg::Image16& in, MP_Params record) {
                    testimg::Image16 out(in.width, in.height);
                    testing::internal::CaptureStdout();
                    EXPECT_EQ(manager->executeKernel(k.name, unsigned(in.width), unsigned(in.height),
                                                     const_cast<uint16_t*>(in.data.data()), out.data.data(),
                                                     6, 6, &record, -1, 0.0f, 1.0f, true, true),
                              0);
                    const std::string log = testing::internal::GetCapturedStdout();
                    EXPECT_NE(log.find("OCL_GPU"), std::string::npos) << log;
                    return out;
                };
                const testimg::Image16 gpu = onDevice(wide, params);
                EXPECT_LE(off(gpu, intoSpace(onDevice(src, own))), few) << "the device's sRGB result";
                if (k.twinTolerance >= 0) {
                    EXPECT_LE(off(gpu, testimg::runKernel(k.name, wide, params)), few) << "the CPU's result";
                }
                apart = std::max(apart, testimg::maxAbsDiff(gpu, onDevice(wide, own)));
            }
        }
        EXPECT_GT(apart, 1000) << k.name << ": the place for the numbers of a wide space is read";
    }
    EXPECT_EQ(checked, 15);
}

} // namespace
