#pragma once
// What the calculation core knows about each pixel kernel apart from its code: which parameter rows carry
// its geometry masks and its gradation curve, how far its neighbourhood reaches, whether it must run on
// the CPU, whether it needs the whole image, when its parameters leave the image unchanged, how many
// pixels an OpenCL work item may take and how its CPU launcher divides the rows. Every answer comes from
// one table keyed by kernel name.
//
// Names are matched as the dispatcher matches them: an entry answers when the given name equals the
// first characters of its full name ("MP_calcPixel" + kernel), compared over the given name's length;
// the first such entry wins. No full name is a prefix of another, so a full name finds at most one entry.
// Kernels of the later program are unknown names in the Vantrel form.

#include "MP_params.h"

/// How the CPU launcher of a kernel runs its main pass.
enum MP_LaunchVariant {
    MP_LAUNCH_STANDARD = 0,   // blocks of T bands, progress after every progressPeriod-th block
    MP_LAUNCH_QUALITY_PERIOD, // as standard, but the launcher picks the period from its quality value at
                              // run time; progressPeriod holds the period at the catalogue default
    MP_LAUNCH_NO_PROGRESS,    // standard blocks that never report
    MP_LAUNCH_SINGLE_SWEEP,   // one sweep of T bands over all rows, every band queued, no progress
    MP_LAUNCH_CALLING_THREAD, // no row tasks; the launcher computes the rows itself and reports on its own
    MP_LAUNCH_OWN_STRUCTURE,  // task passes combined with work of its own, each with its own progress rule
};

/// Division of a launcher's main pass into blocks and its progress reports.
struct MP_LaunchScheme {
    int rowsPerTask;    // a block spans T * rowsPerTask rows (64, or 16 for the costliest kernels)
    int progressPeriod; // report after blocks 0, P, 2P, ...; 0: the block loop reports nothing
    MP_LaunchVariant variant;
};

/// Which program form has the kernel.
enum class MP_KernelForm { Both, Later, Vantrel };
/// Radius rule of MP_UI_getKernelSize; `factor` scales it.
enum class MP_SizeRule {
    Fixed,     // factor
    SliderPsf, // factor * p[0][0] * previewscalingfactor
    Psf,       // factor * previewscalingfactor
    Slider,    // p[0][0], unscaled
};
/// Whether the kernel must run on the CPU.
enum class MP_CpuRule { Never, Always, Flag /* the kernel's speed flag decides */ };
/// Parameters for which the kernel leaves the image unchanged (p[k][i] of the record; "mid" means
/// within [0.499, 0.501], "off" at most 0.001).
enum class MP_SkipRule {
    Never,
    P0Off,    // p[0][0] off
    P0Zero,   // p[0][0] <= 0
    P1Off,    // p[1][0] off
    P1Abs,    // |p[1][0]| off
    Mid1,     // p[0][0] mid
    Mid2,     // p[0][0], p[1][0] mid
    Mid3,     // p[0][0] .. p[2][0] mid
    Mid6,     // p[0][0] .. p[5][0] mid
    Mid8,     // p[0][0] .. p[7][0] mid
    Shadow,   // p[0][0] >= 0.999, p[1][0] off, p[2][0] and p[3][0] mid
    BwPoint,  // p[0][0] off and p[1][0] >= 0.999
    Grey,     // the colour p[0][2..4] is grey: every pair of channels within 0.001
    Radial,   // p[0][0] off and p[1][0] mid
    Temp,     // p[0][0] within 0.001 of 0.35385185 (daylight)
    Diagonal, // the six curve points p[0][0..11] lie on the diagonal (x and y within 0.001)
    P1Half,   // p[1][0] within 0.001 of 0.5
    P1Qtr,    // p[1][0] within 0.001 of 0.25
};

/// One kernel's entry in the policy table.
struct MP_KernelPolicy {
    const char* kernel; // the name without the common prefix "MP_calcPixel"
    MP_KernelForm form;
    bool geometryOnly; // known to the geometry query alone (operators with no kernel)
    int geometryRow;   // row of MP_Params holding the geometry masks, -1 none
    int splineRow;     // row whose first twelve floats are the gradation curve, -1 none
    MP_SizeRule sizeRule;
    int sizeFactor;
    bool allowsScaling;
    bool tonemapping;
    bool slowGPU;  // the OpenCL manager runs it with tiny work items
    bool fullSize; // the OpenCL manager runs it on the whole image rather than in stripes
    MP_SkipRule skip;
    MP_LaunchScheme launch;
    MP_CpuRule cpu;
    int* cpuFlag; // the speed flag for MP_CpuRule::Flag, else null
};

/// The whole table, in the dispatcher's order, followed by the operators without a CPU kernel.
const MP_KernelPolicy* MP_KernelPolicyTable();
int MP_KernelPolicyCount();
/// The entry that answers for a name in the running form (geometry-only entries excluded), or null.
const MP_KernelPolicy* MP_findKernelPolicy(const char* name);

/// Row of the parameter record with the kernel's geometry masks; -1 for none or an unknown name.
int MP_UI_getKernelGeometryIndex(const char* name);
/// Row of the parameter record with the kernel's gradation curve; -1 for none or an unknown name.
int MP_UI_getKernelSplineIndex(const char* name);
/// Radius of the kernel's neighbourhood in pixels for this record; 500 for an unknown name, and for a
/// null record where the radius depends on it.
int MP_UI_getKernelSize(const char* name, const MP_Params* params);
/// 1 unless the kernel's neighbourhood must not be scaled by the calculation quality.
int MP_UI_checkKernelAllowsScaling(const char* name);
/// 1 for the tone-mapping operators.
int MP_UI_checkKernelIsTonemapping(const char* name);
/// 1 when the kernel must run on the CPU (always, or because its speed flag says so).
int MP_UI_checkKernelForcesCPU(const char* name);
/// 1 for the kernels whose OpenCL form must run with tiny work items.
int MP_UI_checkKernelForcesSlowGPUExecution(const char* name);
/// 1 for the kernels that must see the whole image at once.
int MP_UI_checkKernelNeedFullSize(const char* name);
/// 0 when the record's parameters leave the image unchanged, so the kernel can be skipped; else 1 (also
/// for a null record).
int MP_UI_isKernelExecutionNeeded(const char* name, const MP_Params* params);
/// Pixels an OpenCL work item may take, from the kernel size, quality and exponent of the record (a null
/// record counts as quality 1, exponent 0).
int MP_UI_getMaxPixelPerKernel(const char* name, const MP_Params* params);
/// Kernel-specific factor of the sampling-step multiplier; 1 for every kernel.
float MP_UI_getSpecificKernelMultiplier(const char* name);
/// How the kernel's CPU launcher runs its main pass; 64 rows a task, every block, standard when unknown.
MP_LaunchScheme MP_getKernelLaunchScheme(const char* name);

// Speed flags: 1 when the last speed measurement found the CPU faster for the kernel. The speed table
// loads and stores them in "kernel.ini"; they start at 0.
extern int forceCPU_MP_calcPixelYFlip;
extern int forceCPU_MP_calcPixelXFlip;
extern int forceCPU_MP_calcPixelDeNoiseAverage;
extern int forceCPU_MP_calcPixelDeNoiseMedian;
extern int forceCPU_MP_calcPixelDeNoiseHD;
extern int forceCPU_MP_calcPixelDeNoiseLumHD;
extern int forceCPU_MP_calcPixelSyntheticExposePicture;
extern int forceCPU_MP_calcPixelReExposePicture;
extern int forceCPU_MP_calcPixelLocalWhiteBalance;
extern int forceCPU_MP_calcPixelColorIntensity;
extern int forceCPU_MP_calcPixelColorTemperature;
extern int forceCPU_MP_calcPixelColorTint;
extern int forceCPU_MP_calcPixelmanualbwpoint;
extern int forceCPU_MP_calcPixelLightShadow;
extern int forceCPU_MP_calcPixelColorLightShadow;
extern int forceCPU_MP_calcPixelSharpen;
extern int forceCPU_MP_calcPixelHDSharpen;
extern int forceCPU_MP_calcPixelHDLumSharpen;
extern int forceCPU_MP_calcPixelBasicTools;
extern int forceCPU_MP_calcPixelHSL;
extern int forceCPU_MP_calcPixelVignette;
extern int forceCPU_MP_calcPixelLensCorrection;
extern int forceCPU_MP_calcPixelWhitebalance;
extern int forceCPU_MP_calcPixelGradationLagrange;
extern int forceCPU_MP_calcPixelBleachBypass;
extern int forceCPU_MP_calcPixelPosterize;
extern int forceCPU_MP_calcPixelUnderWater;
extern int forceCPU_MP_calcPixelColorSolarize;
extern int forceCPU_MP_calcPixelGreyscale;
extern int forceCPU_MP_calcPixelNegative;
extern int forceCPU_MP_calcPixelGammaColor;
extern int forceCPU_MP_calcPixelSepia;
extern int forceCPU_MP_calcPixelColorBalance;
extern int forceCPU_MP_calcPixelColorPalette;
extern int forceCPU_MP_calcPixelAirbag;
extern int forceCPU_MP_calcPixelWaveDistort;
extern int forceCPU_MP_calcPixelColorSpaceConversion;
extern int forceCPU_MP_calcPixelHDRaverage;
extern int forceCPU_MP_calcPixelFastHDRentropy;
extern int forceCPU_MP_calcPixelFastHDRdistance;
extern int forceCPU_MP_calcPixelFastHDRrgrbgb;
extern int forceCPU_MP_calcPixelHDRlumentropy;
extern int forceCPU_MP_calcPixelHDRlumrgb;
extern int forceCPU_MP_calcPixelHDRlinear;
extern int forceCPU_MP_calcPixelHDRloglinear;
extern int forceCPU_MP_calcPixelHDRquadriclinear;
extern int forceCPU_MP_calcPixelHDRsatlig;
extern int forceCPU_MP_calcPixelFastHDRabsdist;

/// A speed flag and its key in "kernel.ini" (the global's own name).
struct MP_ForceCPUFlag {
    const char* key;
    int* flag;
};
/// The speed flags in the dispatcher's order of their kernels.
const MP_ForceCPUFlag* MP_ForceCPUFlags();
int MP_ForceCPUFlagCount();
