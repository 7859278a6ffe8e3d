/*
 * Checks the lookups that turn a kernel name into a kernel size, a work-item size, a skip
 * decision, a CPU rule or a launch scheme, for both program forms. The tests with case tables fill
 * a few fields of a cleared parameter record where the lookup needs one, ask by name and compare
 * with a fixed answer. The closing tests walk the kernel list and the policy table against each
 * other, so a row added to one side alone shows up as a failure. The speed flags live outside the
 * record and outlast a test, so the fixture clears them afterwards.
 */
#include "calc_fixture.h"

#include "MP_kernels.h"
#include "MP_params.h"
#include "MP_policy.h"
#include "MP_state.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

using testimg::CalcTest;
using testimg::FormTest;

namespace {

// Some tables below hold short names, while the lookups expect the prefixed one. The result is a
// temporary: its c_str() may be passed straight into a call, but a pointer kept longer needs a
// named string, as with lwb below.
std::string full(const char* kernel) { return std::string("MP_calcPixel") + kernel; }

// Clears the whole record, then sets both multipliers to 1 so that they leave a product unchanged;
// at 0 they would wipe out every size scaled by them. The memset is valid only while MP_Params
// stays trivially copyable.
std::unique_ptr<MP_Params> freshRecord() {
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->previewscalingfactor = 1.0f;
    params->unit_kernel_multiplier = 1.0f;
    return params;
}

// The length test comes first because the loop indexes b by the size of a. The casts are needed
// since std::tolower is undefined for negative char values other than EOF.
bool equalIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool isLater(lumivo::BuildForm form) { return form == lumivo::BuildForm::Later; }

// Writes through the pointer in each table entry, so a flag that a test has set by its own
// variable name is reset too, provided the table lists it.
void clearSpeedFlags() {
    for (int i = 0; i < MP_ForceCPUFlagCount(); ++i)
        *MP_ForceCPUFlags()[i].flag = 0;
}

class PolicyTest : public FormTest {
  protected:
    // GoogleTest also calls this after a failed ASSERT has left the test body, so a flag still at
    // 1 cannot change the answers in the next test. The base fixture is torn down last.
    void TearDown() override {
        clearSpeedFlags();
        FormTest::TearDown();
    }
};

// The two inputs differ from each other and from 1, so the result shows which of them a rule uses:
// 500 * 0.5 * 0.8 = 200 takes both, 500 * 0.8 = 400 only the preview scale. A name without a rule
// gets the plain 500, unscaled.
TEST_P(PolicyTest, KernelSizeFollowsTheRecordByKernel) {
    struct Case {
        const char* name;
        float p00, psf;
        int expected;
    } cases[] = {
        {"MP_calcPixelTMsigmoid", 0.5f, 0.8f, 200},      // 500 * p * psf
        {"MP_calcPixelDirBlur", 0.5f, 0.8f, 400},        // 500 * psf
        {"MP_calcPixelRadialBlur", 0.5f, 0.8f, 80},      // 200 * p * psf
        {"MP_calcPixelHDRlinear", 0.5f, 0.8f, 20},       // 50 * p * psf
        {"MP_calcPixelAddReflector", 0.5f, 0.8f, 40},    // 50 * psf
        {"MP_calcPixelPencilPaint", 0.5f, 0.8f, 20},     // 25 * psf
        {"MP_calcPixelHDRlinBlurHorVer", 7.9f, 0.5f, 7}, // p[0][0] truncated, unscaled
        {"MP_calcPixelDeNoiseHD", 0.5f, 0.8f, 80},
        {"MP_calcPixelErode", 0.5f, 0.8f, 10},
        {"MP_calcPixelDeNoiseAverage", 0.5f, 0.8f, 2},
        {"MP_calcPixelSharpen", 0.5f, 0.8f, 1},
        {"MP_calcPixelYFlip", 0.5f, 0.8f, 0},
        {"MP_calcPixelSuperquadric", 0.5f, 0.8f, 0},
        {"MP_calcPixelNoSuchKernel", 0.5f, 0.8f, 500},
        {"MP_calcPixel3dsmooth", 0.5f, 0.8f, 500}, // a geometry-only name is unknown here
        {"MP_calcPixelTMintense", 0.5f, 0.8f, isLater(GetParam()) ? 200 : 500},
        {"MP_calcPixelBokehBlur", 0.5f, 0.8f, isLater(GetParam()) ? 256 : 500},
    };
    // One record can serve all rows because each row overwrites both fields that vary.
    auto params = freshRecord();
    for (const Case& c : cases) {
        params->p[0][0] = c.p00;
        params->previewscalingfactor = c.psf;
        EXPECT_EQ(MP_UI_getKernelSize(c.name, params.get()), c.expected) << c.name;
    }
}

// For the blur from radius 3 up, the expected values follow base * (exponent + 1) / 2, where the
// base falls as the radius grows: 112 at 5, 96 at 20, 48 at 200. Exponent 0 gives 112 * 0.5 = 56,
// and -5 gives -224, raised to 2. The pack factor comes after the clamp to 256, which is why 96 *
// 3 = 288 may exceed it.
TEST_P(PolicyTest, WorkItemSizeFollowsKernelSizeQualityAndExponent) {
    struct Case {
        const char* name;
        float p00, multiplier, exponent;
        int pack, expected;
    } cases[] = {
        {"MP_calcPixelHDRlinBlurHorVer", 5.0f, 1.0f, 4.0f, 1, 256}, // 112 * 2.5 = 280, clamped
        {"MP_calcPixelHDRlinBlurHorVer", 5.0f, 1.0f, 0.0f, 1, 56},
        {"MP_calcPixelHDRlinBlurHorVer", 2.0f, 1.0f, 4.0f, 1, 128}, // below 3: no exponent
        {"MP_calcPixelHDRlinBlurHorVer", 2.0f, 1.0f, 0.0f, 1, 128},
        {"MP_calcPixelHDRlinBlurHorVer", 20.0f, 1.0f, 1.0f, 3, 96 * 3},
        {"MP_calcPixelHDRlinBlurHorVer", 10.0f, 2.0f, 1.0f, 1, 96},      // a = 20
        {"MP_calcPixelHDRlinBlurHorVer", 200.0f, 1.0f, 2.0f, 2, 72 * 2}, // 48 * 1.5
        {"MP_calcPixelHDRlinBlurHorVer", 5.0f, 1.0f, -5.0f, 1, 2},       // negative, clamped up
        {"MP_calcPixelTMsigmoid", 1.0f, 1.0f, 1.0f, 1, 32},
        {"MP_calcPixelDeNoiseHD", 1.0f, 1.0f, 4.0f, 1, 4},
        {"MP_calcPixelDeNoiseHD", 1.0f, 1.0f, 4.0f, 5, 20},
        {"MP_calcPixelNoSuchKernel", 1.0f, 1.0f, 1.0f, 1, 32},
    };
    auto params = freshRecord();
    for (const Case& c : cases) {
        params->p[0][0] = c.p00;
        params->unit_kernel_multiplier = c.multiplier;
        params->kernel_exponent = c.exponent;
        // The pack size is not part of the record, so it has to be set before each lookup. The
        // last row leaves it at 1.
        MP_UI_SetPixelPerKernelPack(c.pack);
        EXPECT_EQ(MP_UI_getMaxPixelPerKernel(c.name, params.get()), c.expected)
            << c.name << " p00 " << c.p00 << " exponent " << c.exponent;
    }
}

// One value to store in params->p at the given row and column.
struct Cell {
    int row, column;
    float value;
};

struct SkipCase {
    const char* kernel;
    std::vector<Cell> cells; // set on a cleared record
    // 1 if the kernel must run, 0 if it may be skipped, as answered by a form that knows the
    // kernel.
    int expected;
    bool laterOnly = false;
};

TEST_P(PolicyTest, ExecutionIsSkippedExactlyForNeutralParameters) {
    // Each point takes two neighbouring columns of row 0, x in 2k and y in 2k + 1. The bent curve
    // moves only the third point, from (0.4, 0.4) to (0.4, 0.45), so a single ordinate off the
    // diagonal must be enough to make the kernel run.
    std::vector<Cell> diagonal, bent; // six curve points (x, y) on and off the diagonal
    for (int k = 0; k < 6; ++k) {
        const float x = 0.2f * float(k);
        diagonal.push_back({0, 2 * k, x});
        diagonal.push_back({0, 2 * k + 1, x});
        bent.push_back({0, 2 * k, x});
        bent.push_back({0, 2 * k + 1, k == 2 ? x + 0.05f : x});
    }
    // Cells not named stay 0, so an empty list asks what all zeros mean: TMsigmoid still runs,
    // RedEyes is skipped. Many rows come in pairs on either side of a tolerance, such as 0.001 and
    // 0.002 for Sharpen. The sign matters as well: -0.5 in p[1][0] is neutral for
    // LocalWhitebalance but not for SoftRGBContrast.
    const std::vector<SkipCase> cases = {
        {"ColorBalance", {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.5f}}, 0},
        {"ColorBalance", {{0, 0, 0.5f}, {1, 0, 0.5f}, {2, 0, 0.51f}}, 1},
        {"TMsigmoid", {}, 1},
        {"TMsigmoid", {{0, 0, 0.5f}, {1, 0, 0.5f}}, 1},
        {"Sharpen", {{0, 0, 0.001f}}, 0}, // closed bound
        {"Sharpen", {{0, 0, 0.002f}}, 1},
        {"ColorMix", {{0, 0, 0.0f}}, 0},
        {"ColorMix", {{0, 0, 0.0005f}}, 1},
        {"ColorIntensity", {{0, 0, 0.499f}}, 0},
        {"ColorIntensity", {{0, 0, 0.502f}}, 1},
        {"LightShadow", {{0, 0, 1.0f}, {2, 0, 0.5f}, {3, 0, 0.5f}}, 0},
        {"LightShadow", {{0, 0, 1.0f}, {2, 0, 0.5f}, {3, 0, 0.52f}}, 1},
        {"LightShadow", {{0, 0, 0.9f}, {2, 0, 0.5f}, {3, 0, 0.5f}}, 1},
        {"manualbwpoint", {{1, 0, 1.0f}}, 0},
        {"manualbwpoint", {{1, 0, 0.99f}}, 1},
        {"LocalWhitebalance", {{1, 0, -0.5f}}, 0},
        {"ImageSmooth", {{1, 0, 0.3f}}, 1},
        {"HueShift", {{0, 0, .5f}, {1, 0, .5f}, {2, 0, .5f}, {3, 0, .5f}, {4, 0, .5f}, {5, 0, .5f}}, 0},
        {"HueShift", {{0, 0, .5f}, {1, 0, .5f}, {2, 0, .5f}, {3, 0, .5f}, {4, 0, .5f}, {5, 0, .6f}}, 1},
        {"ColorLightShadow", {{0, 0, .5f}, {1, 0, .5f}}, 0},
        {"ColorLightShadow", {{0, 0, .5f}, {1, 0, .3f}}, 1},
        {"Whitebalance", {{0, 2, 0.3f}, {0, 3, 0.3005f}, {0, 4, 0.3008f}}, 0},
        // neighbouring channels close, the outer two not
        {"Whitebalance", {{0, 2, 0.3f}, {0, 3, 0.3008f}, {0, 4, 0.3016f}}, 1},
        {"RadialBlur", {{1, 0, 0.5f}}, 0},
        {"RadialBlur", {{0, 0, 0.1f}, {1, 0, 0.5f}}, 1},
        {"ColorTemperature", {{0, 0, 0.35385185f}}, 0},
        {"ColorTemperature", {{0, 0, 0.36f}}, 1},
        {"GradationLagrange", diagonal, 0},
        {"GradationLagrange", bent, 1},
        {"SoftContrast", {{1, 0, 0.5f}}, 0},
        {"LocalContrast", {{1, 0, 0.25f}}, 0},
        {"LocalContrast", {{1, 0, 0.5f}}, 1},
        {"SoftRGBContrast", {{1, 0, -0.0005f}}, 0, true},
        {"SoftRGBContrast", {{1, 0, -0.5f}}, 1}, // |p[1][0]|, unlike the other p[1][0] rules
        {"RedEyes", {}, 0, true},
        {"NoSuchKernel", {}, 1},
    };
    // Rows set different cells, so each needs its own cleared record; a value left by the row
    // before could turn a neutral case into one that runs.
    for (const SkipCase& c : cases) {
        auto params = freshRecord();
        for (const Cell& cell : c.cells)
            params->p[cell.row][cell.column] = cell.value;
        // A kernel of the later program is an unknown name in the Vantrel form: it always runs.
        const int expected = c.laterOnly && !isLater(GetParam()) ? 1 : c.expected;
        EXPECT_EQ(MP_UI_isKernelExecutionNeeded(full(c.kernel).c_str(), params.get()), expected) << c.kernel;
    }
}

TEST_P(PolicyTest, CpuRuleFollowsTheSpeedFlags) {
    const std::string lwb = full("LocalWhitebalance");
    EXPECT_EQ(MP_UI_checkKernelForcesCPU(lwb.c_str()), 0);
    // Set through the variable itself, which has a capital B in WhiteBalance, while the kernel
    // name asked for has a small one.
    forceCPU_MP_calcPixelLocalWhiteBalance = 1;
    EXPECT_EQ(MP_UI_checkKernelForcesCPU(lwb.c_str()), 1);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelTMsigmoid"), 0);
    // Erode answers 1 although only the flag of another kernel is set, so its rule does not hang
    // on that flag.
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelErode"), 1);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelPolfilter"), isLater(GetParam()) ? 1 : 0);
    EXPECT_EQ(MP_UI_checkKernelForcesCPU("MP_calcPixelChromaticMove"), 0);
    clearSpeedFlags();

    // Each flag switches exactly the kernel its key names (the key's case may differ, as for
    // LocalWhiteBalance).
    const MP_KernelInfo* list = MP_KernelList();
    ASSERT_EQ(MP_ForceCPUFlagCount(), 48);
    for (int f = 0; f < MP_ForceCPUFlagCount(); ++f) {
        const MP_ForceCPUFlag& flag = MP_ForceCPUFlags()[f];
        // The answers are recorded anew for each flag because some kernels force the CPU with all
        // flags at 0. Only a change against this snapshot counts as the effect of the flag.
        std::vector<int> before(MP_KernelListSize());
        for (int k = 0; k < MP_KernelListSize(); ++k)
            before[k] = MP_UI_checkKernelForcesCPU(list[k].name);
        *flag.flag = 1;
        std::vector<std::string> switched;
        for (int k = 0; k < MP_KernelListSize(); ++k)
            if (MP_UI_checkKernelForcesCPU(list[k].name) != before[k])
                switched.push_back(list[k].name);
        *flag.flag = 0;
        // The flag is already back at 0 here, so leaving early does not disturb later checks. It
        // must be an ASSERT, as the next line reads switched[0], which an empty vector does not
        // have.
        ASSERT_EQ(switched.size(), 1u) << flag.key;
        EXPECT_TRUE(equalIgnoringCase("forceCPU_" + switched[0], flag.key)) << flag.key;
    }
}

TEST_P(PolicyTest, WholeImageAndSlowGpuKernels) {
    EXPECT_EQ(MP_UI_checkKernelNeedFullSize("MP_calcPixelYFlip"), 1);
    EXPECT_EQ(MP_UI_checkKernelNeedFullSize("MP_calcPixelXFlip"), 0);
    EXPECT_EQ(MP_UI_checkKernelNeedFullSize("MP_calcPixelSuperquadric"), 1);
    EXPECT_EQ(MP_UI_checkKernelNeedFullSize("MP_calcPixelAddFrame"), isLater(GetParam()) ? 1 : 0);

    const std::set<std::string> slow = {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseLumHD",
                                        "MP_calcPixelHDSharpen", "MP_calcPixelHDLumSharpen"};
    // Walking the whole list also checks the zeros: a kernel that starts to answer 1 fails until
    // it is added to the set.
    for (int k = 0; k < MP_KernelListSize(); ++k) {
        const char* name = MP_KernelList()[k].name;
        EXPECT_EQ(MP_UI_checkKernelForcesSlowGPUExecution(name), slow.count(name) ? 1 : 0) << name;
    }
}

// An unknown name gets the neutral answer of each lookup: 0 for a yes/no property, -1 for an
// index.
TEST_P(PolicyTest, LaterKernelsAreUnknownInTheVantrelForm) {
    const bool later = isLater(GetParam());
    EXPECT_EQ(MP_UI_checkKernelIsTonemapping("MP_calcPixelTMintense"), later ? 1 : 0);
    EXPECT_EQ(MP_UI_getKernelGeometryIndex("MP_calcPixelTMintense"), later ? 7 : -1);
    EXPECT_EQ(MP_UI_getKernelGeometryIndex("MP_calcPixelWeighedBW"), later ? 1 : -1);
    EXPECT_EQ(MP_UI_getKernelSplineIndex("MP_calcPixelStructureTone"), later ? 7 : -1);
    // Scaling is the lookup whose default is 1, so here the unknown name in the first form is
    // allowed and the later form's own entry forbids it.
    EXPECT_EQ(MP_UI_checkKernelAllowsScaling("MP_calcPixelAddFrame"), later ? 0 : 1);
    // The operators without a kernel: 3duv belongs to the first program, 3drotation to the later one.
    EXPECT_EQ(MP_UI_getKernelGeometryIndex("MP_calcPixel3duv"), later ? -1 : 2);
    EXPECT_EQ(MP_UI_getKernelGeometryIndex("MP_calcPixel3drotation"), later ? 9 : -1);
    EXPECT_EQ(MP_UI_getKernelGeometryIndex("MP_calcPixel3dsnowcover"), 6);
    EXPECT_EQ(MP_UI_getKernelGeometryIndex("MP_calcPixelSuperquadric"), 7);
    EXPECT_EQ(MP_UI_getKernelSplineIndex("MP_calcPixel3dsmooth"), -1);
}

// A name matches when it is a prefix of a table literal, not the other way round: TMsig finds
// TMsigmoid, TMsigmoidX finds nothing.
TEST_P(PolicyTest, NamesMatchByTheDispatcherPrefixRule) {
    EXPECT_EQ(MP_UI_getKernelSplineIndex("MP_calcPixelSharpen"), 1); // not SubSharpen or HDSharpen
    EXPECT_EQ(MP_UI_getKernelSplineIndex("MP_calcPixelHDSharpen"), 2);
    EXPECT_EQ(MP_UI_checkKernelIsTonemapping("MP_calcPixelTMsig"), 1);      // a shortened name
    EXPECT_EQ(MP_UI_checkKernelIsTonemapping("MP_calcPixelTMsigmoidX"), 0); // longer than any literal
    EXPECT_EQ(MP_UI_checkKernelIsTonemapping("mp_calcpixeltmsigmoid"), 0);  // case counts
    EXPECT_EQ(MP_UI_getKernelGeometryIndex(nullptr), -1);
    // The empty string is a prefix of every literal, so without a rule of its own it would match a
    // row instead of giving -1.
    EXPECT_EQ(MP_UI_getKernelGeometryIndex(""), -1);
    // Both arguments are null, so the default must be returned before the record is read.
    EXPECT_EQ(MP_UI_getKernelSize(nullptr, nullptr), 500);
    EXPECT_EQ(MP_UI_checkKernelAllowsScaling(nullptr), 1);
    // Without a record nothing shows that the parameters are neutral, so the kernel has to run.
    EXPECT_EQ(MP_UI_isKernelExecutionNeeded("MP_calcPixelSharpen", nullptr), 1);
    EXPECT_FLOAT_EQ(MP_UI_getSpecificKernelMultiplier("MP_calcPixelTMsigmoid"), 1.0f);
}

// The unknown name fixes the default scheme, 64, 1 and standard. HDRdetail must fall back to
// exactly that in the first form, where it has no entry of its own.
TEST_P(PolicyTest, LaunchSchemesByKernel) {
    const bool later = isLater(GetParam());
    struct Case {
        const char* name;
        MP_LaunchScheme expected;
    } cases[] = {
        {"MP_calcPixelTMsigmoid", {64, 1, MP_LAUNCH_STANDARD}},
        {"MP_calcPixelVignette", {64, 4, MP_LAUNCH_STANDARD}},
        {"MP_calcPixelDeNoiseAverage", {64, 4, MP_LAUNCH_STANDARD}},
        {"MP_calcPixelYFlip", {64, 8, MP_LAUNCH_STANDARD}},
        {"MP_calcPixelDeNoiseHD", {16, 4, MP_LAUNCH_QUALITY_PERIOD}},
        {"MP_calcPixelErode", {16, 8, MP_LAUNCH_QUALITY_PERIOD}},
        {"MP_calcPixelHDRaverage", {64, 0, MP_LAUNCH_NO_PROGRESS}},
        {"MP_calcPixelCombinedPrePass", {64, 0, MP_LAUNCH_NO_PROGRESS}},
        {"MP_calcPixelPolarLight", {64, 0, MP_LAUNCH_SINGLE_SWEEP}},
        {"MP_calcPixelC64", {64, 0, MP_LAUNCH_CALLING_THREAD}},
        {"MP_calcPixelRain", {64, 0, MP_LAUNCH_OWN_STRUCTURE}},
        {"MP_calcPixelRemoveArtifacts", {64, 1, MP_LAUNCH_OWN_STRUCTURE}},
        {"MP_calcPixelNoSuchKernel", {64, 1, MP_LAUNCH_STANDARD}},
        {"MP_calcPixelHDRdetail",
         later ? MP_LaunchScheme{64, 0, MP_LAUNCH_NO_PROGRESS} : MP_LaunchScheme{64, 1, MP_LAUNCH_STANDARD}},
    };
    for (const Case& c : cases) {
        const MP_LaunchScheme s = MP_getKernelLaunchScheme(c.name);
        EXPECT_EQ(s.rowsPerTask, c.expected.rowsPerTask) << c.name;
        EXPECT_EQ(s.progressPeriod, c.expected.progressPeriod) << c.name;
        EXPECT_EQ(s.variant, c.expected.variant) << c.name;
    }
}

// The table against the kernel list: every kernel of the running form has its own entry, and every entry
// that is not an operator without a kernel names a kernel of the same form.
TEST_P(PolicyTest, TableCoversExactlyTheKernelList) {
    const bool later = isLater(GetParam());
    std::set<std::string> kernels;
    for (int k = 0; k < MP_KernelListSize(); ++k) {
        const MP_KernelInfo& info = MP_KernelList()[k];
        // In the first form a later kernel must have no row at all; the checks below would
        // dereference a null row, so the loop moves on.
        if (info.laterOnly && !later) {
            EXPECT_EQ(MP_findKernelPolicy(info.name), nullptr) << info.name;
            continue;
        }
        kernels.insert(info.name);
        const MP_KernelPolicy* row = MP_findKernelPolicy(info.name);
        ASSERT_NE(row, nullptr) << info.name;
        // Finding a row is not enough, because a prefix match could return the row of a longer
        // name. Comparing the full names proves that the kernel has its own.
        EXPECT_EQ(full(row->kernel), info.name);
        EXPECT_EQ(row->form == MP_KernelForm::Later, info.laterOnly) << info.name;
    }
    // The opposite direction: a row left behind after its kernel was removed or renamed fails
    // here.
    for (int i = 0; i < MP_KernelPolicyCount(); ++i) {
        const MP_KernelPolicy& row = MP_KernelPolicyTable()[i];
        const std::string name = full(row.kernel);
        // Geometry-only rows must start with 3d and have no kernel behind them. Superquadric is
        // exempted by name from both branches, so a new row of that kind needs its own exception
        // here.
        if (row.geometryOnly) {
            EXPECT_EQ(name.rfind("MP_calcPixel3d", 0), 0u) << name;
            EXPECT_EQ(MP_FindKernel(name.c_str()), nullptr) << name;
        } else if (name != "MP_calcPixelSuperquadric") {
            const MP_KernelInfo* info = MP_FindKernel(name.c_str());
            ASSERT_NE(info, nullptr) << name;
            EXPECT_EQ(info->laterOnly, row.form == MP_KernelForm::Later) << name;
        }
        // The pointer is set exactly when the rule is Flag; under any other rule it is null and
        // must not be followed.
        EXPECT_EQ(row.cpu == MP_CpuRule::Flag, row.cpuFlag != nullptr) << name;
    }
}

LUMIVO_BOTH_FORMS(PolicyTest);

// Since lookups accept shortened names, a literal that began another one would fit two rows, and
// the answer would depend on their order.
TEST_F(CalcTest, PolicyLiteralsArePrefixFreeAndFlagsUnique) {
    std::vector<std::string> names;
    for (int i = 0; i < MP_KernelPolicyCount(); ++i)
        names.push_back(full(MP_KernelPolicyTable()[i].kernel));
    for (const std::string& a : names) {
        for (const std::string& b : names) {
            // Compares addresses, not text, so a string skips only itself. The same literal in two
            // rows is still caught, being a prefix of its twin.
            if (&a != &b) {
                EXPECT_NE(b.rfind(a, 0), 0u) << a << " is a prefix of " << b;
            }
        }
    }

    // Sets drop duplicates, so a size of 48 proves that no two entries share a key or a variable;
    // two keys pointing at one flag would leave 47 in the second set.
    std::set<std::string> keys;
    std::set<const int*> flags;
    for (int f = 0; f < MP_ForceCPUFlagCount(); ++f) {
        const MP_ForceCPUFlag& flag = MP_ForceCPUFlags()[f];
        EXPECT_EQ(std::string(flag.key).rfind("forceCPU_MP_calcPixel", 0), 0u) << flag.key;
        keys.insert(flag.key);
        flags.insert(flag.flag);
    }
    EXPECT_EQ(keys.size(), 48u);
    EXPECT_EQ(flags.size(), 48u);
    EXPECT_EQ(keys.count("forceCPU_MP_calcPixelLocalWhiteBalance"), 1u);
    EXPECT_EQ(keys.count("forceCPU_MP_calcPixelSharpen"), 1u);
}

} // namespace
