// The speed measurement's inputs and decision without a device: every timed kernel gets a record that
// makes it run, only kernels of the build are timed, and the 98 % rule.
#include "calc_fixture.h"

#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_policy.h"
#include "MP_speedtable.h"

#include <string>

namespace {

class SpeedTableTest : public testimg::CalcTest {
  protected:
    void SetUp() override {
        testimg::initCalc(lumivo::BuildForm::Later);
        MP_initKernelParams(&base);
        base.lummin = 0.1f;
        base.lummax = 0.9f;
    }
    void TearDown() override {
        MP_UI_Release();
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    }
    MP_Params base{};
};

TEST_F(SpeedTableTest, EveryTimedKernelRunsWithTheRecordItGets) {
    const char* const* post = MP_speedTestPostProcessingKernels();
    for (int i = 0; i < MP_speedTestPostProcessingKernelCount(); ++i) {
        const std::string name = std::string("MP_calcPixel") + post[i];
        const MP_Params record = MP_speedTestRecord(post[i], base);
        ASSERT_NE(MP_findKernelPolicy(name.c_str()), nullptr) << name;
        EXPECT_EQ(MP_UI_isKernelExecutionNeeded(name.c_str(), &record), 1) << name;
    }
    const char* const* weights = MP_speedTestWeightKernels();
    for (int i = 0; i < MP_speedTestWeightKernelCount(); ++i) {
        const std::string name = std::string("MP_calcPixel") + weights[i];
        EXPECT_EQ(MP_UI_isKernelExecutionNeeded(name.c_str(), &base), 1) << name;
    }
}

TEST_F(SpeedTableTest, RecordsAreTheKernelsOwnAndCarryNothingOver) {
    // GradationLagrange after an identity-curve kernel: its own curve is bent, whatever ran before
    const MP_Params sepia = MP_speedTestRecord("Sepia", base);
    const MP_Params gradation = MP_speedTestRecord("GradationLagrange", sepia);
    EXPECT_NE(gradation.p[0][3], gradation.p[0][2]);
    // a record starts from the base record, not from the previous kernel's
    const MP_Params local = MP_speedTestRecord("LocalWhitebalance", base);
    const MP_Params sharpen = MP_speedTestRecord("Sharpen", base);
    EXPECT_FLOAT_EQ(local.p[0][0], 0.01f);
    EXPECT_GT(sharpen.p[0][0], 0.001f);
    // Sharpen: strength, masking curve, then the blend row with full opacity before the geometry row
    EXPECT_FLOAT_EQ(sharpen.p[1][10], 1.0f);
    EXPECT_FLOAT_EQ(sharpen.p[2][0], 0.0f);
    EXPECT_FLOAT_EQ(sharpen.p[2][1], 100.0f);
    const MP_Params white = MP_speedTestRecord("Whitebalance", base);
    EXPECT_FLOAT_EQ(white.p[0][2], 0.3f);
    EXPECT_FLOAT_EQ(white.p[0][4], 0.7f);
    const MP_Params hd = MP_speedTestRecord("DeNoiseHD", base);
    EXPECT_FLOAT_EQ(hd.p[1][0], 0.445f);
}

TEST_F(SpeedTableTest, OnlyKernelsOfTheBuildAreTimed) {
    EXPECT_TRUE(MP_speedTestKernelAvailable("MP_calcPixelSharpen"));
    EXPECT_TRUE(MP_speedTestKernelAvailable("MP_calcPixelHDRlumentropy"));
    EXPECT_FALSE(MP_speedTestKernelAvailable("MP_calcPixelNoSuchKernel"));
    // a kernel of the list is available exactly when it has its CPU launcher
    for (int i = 0; i < MP_KernelListSize(); ++i) {
        const MP_KernelInfo& k = MP_KernelList()[i];
        EXPECT_EQ(MP_speedTestKernelAvailable(k.name), k.launcher != nullptr) << k.name;
    }
}

TEST(SpeedFlagRule, NinetyEightPercentInSinglePrecision) {
    struct Case {
        double cpu, opencl, copy;
        int flag;
    } const cases[] = {
        {96.0, 100.0, 3.0, 0}, // q = 0.99: OpenCL stays
        {95.0, 100.0, 3.0, 1}, // q = 0.98 in double is below 0.98f: the CPU runs it
        {97.0, 100.0, 1.0, 1}, // the same ratio from other times
        {10.0, 100.0, 0.0, 1}, // far faster on the CPU
        {50.0, 10.0, 0.0, 0},  // far faster on OpenCL
        {0.0, 0.0, 0.0, 0},    // not a number: OpenCL stays
        {5.0, 0.0, 0.0, 0},    // infinite ratio
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_speedFlagFromTimes(c.cpu, c.opencl, c.copy), c.flag) << c.cpu << " " << c.opencl;
}

} // namespace
