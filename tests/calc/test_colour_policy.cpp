// The dispatcher's answers for the exposure and colour kernels, as one table: curve row, neutral settings
// that skip the kernel, footprint, CPU rule, whole-image rule and the main pass's progress period.

#include "calc_fixture.h"
#include "kernel_fixture.h"

#include "MP_kernels.h"
#include "MP_policy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks, by kernel name, what the dispatcher answers for each row of one table. The test finds
// the kernel, compares its fixed answers, flips its speed flag where it has one, and last asks for
// the footprint and whether the kernel must run. The small setter functions write neutral settings
// over off-neutral ones, so one parameter block gives both the run and the skip answer. The speed
// flags are shared state: each must be clear when its row starts and is cleared again after use.
enum Cpu { Gpu = 0, Always = 1, Flag = 2 };

// kernel holds the name without the MP_calcPixel prefix, which the test adds. The other fields are
// expected answers, except neutral, which writes the settings that must lead to a skip.
struct Row {
    const char* kernel;
    int spline;                    // curve row for the OpenCL coefficients, -1 none
    int period;                    // progress period of the main pass, 0 outside the block loop
    Cpu cpu;                       // Flag: its speed flag decides
    bool fullSize;                 // run on the whole image, never in stripes
    void (*neutral)(MP_Params& p); // settings at which the dispatcher skips it; null: it always runs
    int size;                      // footprint with p[0][0] = 0.5 and preview scale 1
};

void mid(MP_Params& p, int rows) {
    for (int k = 0; k < rows; ++k)
        p.p[k][0] = 0.5f;
}
void mid1(MP_Params& p) { mid(p, 1); }
void mid2(MP_Params& p) { mid(p, 2); }
void mid3(MP_Params& p) { mid(p, 3); }
void mid6(MP_Params& p) { mid(p, 6); }
void mid8(MP_Params& p) { mid(p, 8); }
// Using 0.001 instead of 0 makes the row depend on a tolerance: a dispatcher that compared with
// exactly zero would run the kernel and fail here.
void p0Off(MP_Params& p) { p.p[0][0] = 0.001f; }
void p1Off(MP_Params& p) { p.p[1][0] = 0.001f; }
void p1Quarter(MP_Params& p) { p.p[1][0] = 0.2505f; }
void p1Half(MP_Params& p) { p.p[1][0] = 0.5005f; }
void bwNeutral(MP_Params& p) { p.p[0][0] = 0.0f, p.p[1][0] = 0.9995f; }
void shadowNeutral(MP_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.0f, p.p[2][0] = 0.5f, p.p[3][0] = 0.5f; }
void daylight(MP_Params& p) { p.p[0][0] = 0.35385185f; }
// The three values differ by up to 0.001, so near equality among columns 2 to 4 has to count as
// neutral, not one particular level.
void grey(MP_Params& p) { p.p[0][2] = 0.7f, p.p[0][3] = 0.7005f, p.p[0][4] = 0.6995f; }
// Fills row 0 with six x, y pairs from (0, 0) and (0.2, 0.2) up to (1, 1), a curve that maps each
// value to itself.
void diagonal(MP_Params& p) {
    for (int i = 0; i < 6; ++i)
        p.p[0][2 * i] = p.p[0][2 * i + 1] = 0.2f * float(i);
}
void noStrength(MP_Params& p) { p.p[0][0] = 0.0f; }

// clang-format off
const Row kRows[] = {
    {"manualbwpoint",       -1, 0, Flag,   false, bwNeutral,     0},
    {"automaticbwpoint",    -1, 0, Always, false, nullptr,       0},
    {"percentbwpoint",      -1, 0, Always, false, nullptr,       0},
    {"HistogramEqualize",   -1, 0, Always, false, nullptr,       0},
    {"BasicTools",           3, 8, Flag,   false, mid3,          0},
    {"GradationLagrange",    0, 8, Flag,   false, diagonal,      0},
    {"SoftContrast",         2, 8, Always, false, p1Half,        0},
    {"LightShadow",         -1, 8, Flag,   false, shadowNeutral, 0},
    {"ColorLightShadow",    -1, 8, Flag,   false, mid2,          0},
    {"LightTuner",          -1, 1, Gpu,    false, nullptr,       25},
    {"AddReflector",        -1, 1, Gpu,    false, nullptr,       50},
    {"LocalContrast",        2, 1, Gpu,    false, p1Quarter,     250},
    {"LocalContour",         2, 1, Gpu,    false, p1Half,        250},
    {"ColorContrast",        2, 1, Gpu,    false, p1Quarter,     250},
    {"VeilingGlare",         2, 1, Gpu,    false, nullptr,       250},
    {"LocalWhitebalance",   -1, 1, Flag,   false, p1Off,         250},
    {"ChromaticAberration", -1, 1, Gpu,    false, nullptr,       25},
    {"Greyscale",           -1, 4, Flag,   false, nullptr,       0},
    {"BlackWhite",          -1, 4, Always, false, nullptr,       250},
    {"Whitebalance",        -1, 8, Flag,   false, grey,          0},
    {"ColorTemperature",     1, 8, Flag,   false, daylight,      0},
    {"ColorTint",            1, 8, Flag,   false, p0Off,         0},
    {"ColorBalance",        -1, 8, Flag,   false, mid3,          0},
    {"GammaColor",          -1, 8, Flag,   false, nullptr,       0},
    {"Daytime",              1, 8, Gpu,    false, nullptr,       0},
    {"HSL",                  3, 8, Flag,   false, mid3,          0},
    {"HueShift",            -1, 8, Gpu,    false, mid6,          0},
    {"HueExpose",           -1, 8, Gpu,    false, mid6,          0},
    {"ColorIntensity",       1, 8, Flag,   false, mid1,          0},
    {"ColorMix",            -1, 8, Gpu,    false, noStrength,    0},
    {"Sepia",                0, 8, Flag,   false, nullptr,       0},
    {"Negative",            -1, 8, Flag,   false, nullptr,       0},
    {"BleachBypass",         2, 4, Flag,   false, nullptr,       0},
    {"ColorPalette",        -1, 4, Flag,   false, mid8,          0},
    {"C64",                 -1, 0, Always, false, nullptr,       0},
    {"CenterLight",         -1, 4, Gpu,    true,  nullptr,       0},
    {"Vignette",            -1, 4, Flag,   true,  nullptr,       0},
    {"TiltColor",           -1, 8, Gpu,    true,  nullptr,       0},
    {"AddGrain",            -1, 8, Always, false, p0Off,         0},
    {"Yeartime",            -1, 0, Always, false, nullptr,       0},
};
// clang-format on

class ColourPolicyTest : public testimg::CalcTest {};

TEST_F(ColourPolicyTest, EveryKernelOfTheFamilyAnswersAsItsPartSays) {
    for (const Row& r : kRows) {
        const std::string name = std::string("MP_calcPixel") + r.kernel;
        SCOPED_TRACE(name);
        const MP_KernelInfo* info = MP_FindKernel(name.c_str());
        // ASSERT ends the whole test at an unknown name, because info is dereferenced next; the
        // EXPECT checks let the remaining rows run.
        ASSERT_NE(info, nullptr);
        EXPECT_NE(info->launcher, nullptr);
        EXPECT_EQ(MP_UI_getKernelSplineIndex(name.c_str()), r.spline);
        EXPECT_EQ(MP_getKernelLaunchScheme(name.c_str()).progressPeriod, r.period);
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(name.c_str()), r.fullSize ? 1 : 0);
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(name.c_str()), r.cpu == Always ? 1 : 0);
        if (r.cpu == Flag) {
            // its speed flag sends it to the CPU (the white balance's stored key keeps its own spelling)
            const std::string key =
                std::string("forceCPU_") +
                (std::string(r.kernel) == "LocalWhitebalance" ? "MP_calcPixelLocalWhiteBalance" : name);
            // Looks the flag up by its stored key. A key that matches nothing leaves the pointer
            // null, and the ASSERT after the loop stops before the write through it.
            int* flag = nullptr;
            for (int f = 0; f < MP_ForceCPUFlagCount(); ++f)
                if (key == MP_ForceCPUFlags()[f].key)
                    flag = MP_ForceCPUFlags()[f].flag;
            ASSERT_NE(flag, nullptr) << key;
            *flag = 1;
            // Setting the flag must turn the answer from 0 to 1; the reset that follows keeps the
            // forced CPU from leaking into later rows and tests.
            EXPECT_EQ(MP_UI_checkKernelForcesCPU(name.c_str()), 1);
            *flag = 0;
        }
        MP_Params p = testimg::kernelParams();
        p.p[0][0] = 0.5f;
        p.previewscalingfactor = 1.0f;
        EXPECT_EQ(MP_UI_getKernelSize(name.c_str(), &p), r.size);
        // just off neutral: runs; neutral: skipped
        MP_Params q = testimg::kernelParams();
        // 0.37 stays clear of the neutral values above, even of the nearest one, daylight at
        // 0.35385185, so a tolerance of about 0.001 cannot swallow it.
        for (int k = 0; k < 8; ++k)
            q.p[k][0] = 0.37f;
        q.p[0][2] = 0.2f, q.p[0][3] = 0.5f, q.p[0][4] = 0.9f;
        // Replaces the 0.5 just written to column 3, so row 0 starts 0.37, 0.9, 0.2, 0.1, 0.9. The
        // pairs leave the diagonal and columns 2 to 4 are unequal, so neither the curve nor the
        // grey setting is neutral.
        q.p[0][1] = 0.9f, q.p[0][3] = 0.1f; // a bent curve in row 0
        EXPECT_EQ(MP_UI_isKernelExecutionNeeded(name.c_str(), &q), 1);
        if (r.neutral) {
            // Applied without a reset, so values the function does not write keep their
            // off-neutral state; the skip must follow from the written ones alone.
            r.neutral(q);
            EXPECT_EQ(MP_UI_isKernelExecutionNeeded(name.c_str(), &q), 0);
        }
    }
}

} // namespace
