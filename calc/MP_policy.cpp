/*
 * Answers questions about a pixel kernel by its name: geometry and spline rows, kernel size,
 * whether the CPU is forced, whether a run can be skipped, how many pixels go into a work item and
 * which launch scheme applies. The properties sit as columns in one constant table; find() picks
 * the row by name and running form, and a query then returns a column or evaluates its rule
 * against the parameter record. An unknown name gets a default, not an error. The only changeable
 * state is the set of force-CPU flags, which are referred to by address, so a new value counts
 * from the next query.
 */
#include "MP_policy.h"

#include "MP_state.h"
#include "buildform.h"

#include <cmath>
#include <cstring>

// One switch per kernel whose table row uses the FLAG rule: zero leaves the choice open, any other
// value makes MP_UI_checkKernelForcesCPU answer 1. They are plain globals without locking, so set
// them while no other thread is asking.
int forceCPU_MP_calcPixelYFlip = 0;
int forceCPU_MP_calcPixelXFlip = 0;
int forceCPU_MP_calcPixelDeNoiseAverage = 0;
int forceCPU_MP_calcPixelDeNoiseMedian = 0;
int forceCPU_MP_calcPixelDeNoiseHD = 0;
int forceCPU_MP_calcPixelDeNoiseLumHD = 0;
int forceCPU_MP_calcPixelSyntheticExposePicture = 0;
int forceCPU_MP_calcPixelReExposePicture = 0;
// Spelled with a capital B, whereas the kernel's table name is LocalWhitebalance. The table row
// therefore names the flag separately; deriving one name from the other would not compile.
int forceCPU_MP_calcPixelLocalWhiteBalance = 0;
int forceCPU_MP_calcPixelColorIntensity = 0;
int forceCPU_MP_calcPixelColorTemperature = 0;
int forceCPU_MP_calcPixelColorTint = 0;
int forceCPU_MP_calcPixelmanualbwpoint = 0;
int forceCPU_MP_calcPixelLightShadow = 0;
int forceCPU_MP_calcPixelColorLightShadow = 0;
int forceCPU_MP_calcPixelSharpen = 0;
int forceCPU_MP_calcPixelHDSharpen = 0;
int forceCPU_MP_calcPixelHDLumSharpen = 0;
int forceCPU_MP_calcPixelBasicTools = 0;
int forceCPU_MP_calcPixelHSL = 0;
int forceCPU_MP_calcPixelVignette = 0;
int forceCPU_MP_calcPixelLensCorrection = 0;
int forceCPU_MP_calcPixelWhitebalance = 0;
int forceCPU_MP_calcPixelGradationLagrange = 0;
int forceCPU_MP_calcPixelBleachBypass = 0;
int forceCPU_MP_calcPixelPosterize = 0;
int forceCPU_MP_calcPixelUnderWater = 0;
int forceCPU_MP_calcPixelColorSolarize = 0;
int forceCPU_MP_calcPixelGreyscale = 0;
int forceCPU_MP_calcPixelNegative = 0;
int forceCPU_MP_calcPixelGammaColor = 0;
int forceCPU_MP_calcPixelSepia = 0;
int forceCPU_MP_calcPixelColorBalance = 0;
int forceCPU_MP_calcPixelColorPalette = 0;
int forceCPU_MP_calcPixelAirbag = 0;
int forceCPU_MP_calcPixelWaveDistort = 0;
int forceCPU_MP_calcPixelColorSpaceConversion = 0;
// Not every HDR row has a switch like the ones from here on: HDRdetail and HDRrgbdetail are tied
// to the CPU, and the HDRfocusstack rows are fixed to one answer or the other.
int forceCPU_MP_calcPixelHDRaverage = 0;
int forceCPU_MP_calcPixelFastHDRentropy = 0;
int forceCPU_MP_calcPixelFastHDRdistance = 0;
int forceCPU_MP_calcPixelFastHDRrgrbgb = 0;
int forceCPU_MP_calcPixelHDRlumentropy = 0;
int forceCPU_MP_calcPixelHDRlumrgb = 0;
int forceCPU_MP_calcPixelHDRlinear = 0;
int forceCPU_MP_calcPixelHDRloglinear = 0;
int forceCPU_MP_calcPixelHDRquadriclinear = 0;
int forceCPU_MP_calcPixelHDRsatlig = 0;
int forceCPU_MP_calcPixelFastHDRabsdist = 0;

namespace {

// Callers pass full names such as MP_calcPixelHSL, while the table stores only the part after this
// prefix. matches() puts the two together again.
constexpr char kPrefix[] = "MP_calcPixel";
// Twelve characters; the terminating zero that sizeof counts is taken off.
constexpr std::size_t kPrefixLength = sizeof(kPrefix) - 1;

// Short names for the form column. A row marked L or V is invisible to every lookup while the
// other form runs, so its name then gets the defaults of an unknown kernel.
constexpr MP_KernelForm B = MP_KernelForm::Both;
constexpr MP_KernelForm L = MP_KernelForm::Later;
constexpr MP_KernelForm V = MP_KernelForm::Vantrel;

// Short names for the size rule, which decides how MP_UI_getKernelSize reads the factor column
// next to it: FX returns the factor itself, SP multiplies it by the first slider and the preview
// scaling, PS by the preview scaling alone, and SL ignores it and takes the slider value.
constexpr MP_SizeRule FX = MP_SizeRule::Fixed;
constexpr MP_SizeRule SP = MP_SizeRule::SliderPsf;
constexpr MP_SizeRule PS = MP_SizeRule::Psf;
constexpr MP_SizeRule SL = MP_SizeRule::Slider;

using K = MP_SkipRule;

// The second number is the reporting period in blocks, so STD1 reports after each block and STD8
// after every eighth. STD1 is also the answer of MP_getKernelLaunchScheme for a name it does not
// know.
constexpr MP_LaunchScheme STD1{64, 1, MP_LAUNCH_STANDARD};
constexpr MP_LaunchScheme STD4{64, 4, MP_LAUNCH_STANDARD};
constexpr MP_LaunchScheme STD8{64, 8, MP_LAUNCH_STANDARD};
// The non-local-means kernels report after every block above quality index 4 (5 for the luminance ones)
// and less often below; Erode, Dilate and Doppler report every 4th block when their window radius exceeds
// 4, else every 8th. The periods here are those at the catalogue defaults (index 2, radius 3). In the
// later form the luminance non-local-means kernels divide their main pass by columns instead.
constexpr MP_LaunchScheme Q16P4{16, 4, MP_LAUNCH_QUALITY_PERIOD};
constexpr MP_LaunchScheme Q16P8{16, 8, MP_LAUNCH_QUALITY_PERIOD};
// Here and in the schemes below, a period of 0 means that no block period is given.
constexpr MP_LaunchScheme NOPROG{64, 0, MP_LAUNCH_NO_PROGRESS};
constexpr MP_LaunchScheme SWEEP{64, 0, MP_LAUNCH_SINGLE_SWEEP};
// Calling-thread launchers report on their own terms (C64 every 1024 rows, the bubble and snow kernels
// at intervals of their own, HistogramEqualize and Yeartime through the launchers they run).
constexpr MP_LaunchScheme CALLER{64, 0, MP_LAUNCH_CALLING_THREAD};
constexpr MP_LaunchScheme OWN{64, 0, MP_LAUNCH_OWN_STRUCTURE};
// RemoveArtifacts reports after every block of its layer pass, then every 1024 rows of its diffusion.
constexpr MP_LaunchScheme OWN1{64, 1, MP_LAUNCH_OWN_STRUCTURE};

// Each of these three macros fills the last two columns of a row at once, the CPU rule and the
// flag's address. Only FLAG supplies an address, so the pointer is null for the other two rules.
#define ANY MP_CpuRule::Never, nullptr
#define CPU MP_CpuRule::Always, nullptr
// Pastes the name onto the flag prefix, so a row that refers to a flag which does not exist fails
// to compile instead of going wrong at run time.
#define FLAG(kernel) MP_CpuRule::Flag, &forceCPU_MP_calcPixel##kernel

// In the dispatcher's order. The launch column of the later program's additions holds what their
// launchers are known to do; where it is not known they get the standard scheme and decide for themselves.
// clang-format off
const MP_KernelPolicy kPolicy[] = {
    // kernel                  form, geometry-only, geometry row, spline row, size rule and factor,
    //                           scaling, tone mapping, slow GPU, full size, skip rule, launch, CPU rule
    {"CombinedPrePass",         B, 0, -1, -1, FX,   2, 1, 0, 0, 0, K::Never,    NOPROG, CPU},
    {"YFlip",                   B, 0, -1, -1, FX,   0, 1, 0, 0, 1, K::Never,    STD8,   FLAG(YFlip)},
    {"XFlip",                   B, 0, -1, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD8,   FLAG(XFlip)},
    {"Enhance",                 B, 0,  5,  3, SP, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"ColorEnhance",            B, 0,  5, -1, SP, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"ArtworkEnhance",          B, 0,  3, -1, SP, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"Oilpaint",                B, 0,  2, -1, SP, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"TMmeandiff",              B, 0,  7,  5, SP, 500, 1, 1, 0, 0, K::Never,    STD1,   ANY},
    {"TMmeanlog",               B, 0,  7,  5, SP, 500, 1, 1, 0, 0, K::Never,    STD1,   ANY},
    {"TMmeanlin",               B, 0,  7,  5, SP, 500, 1, 1, 0, 0, K::Never,    STD1,   ANY},
    {"TMmeanexp",               B, 0,  7,  5, SP, 500, 1, 1, 0, 0, K::Never,    STD1,   ANY},
    {"TMfattal",                B, 0,  7,  5, SP, 500, 1, 1, 0, 0, K::Never,    STD1,   ANY},
    {"TMgradlum",               B, 0,  7,  5, SP, 500, 1, 1, 0, 0, K::Never,    STD1,   ANY},
    {"TMconstgradlum",          B, 0,  7,  5, SP, 500, 1, 1, 0, 0, K::Never,    STD1,   ANY},
    {"TMsigmoid",               B, 0,  7,  5, SP, 500, 1, 1, 0, 0, K::Never,    STD1,   ANY},
    {"TMlummeangrad",           B, 0,  7,  5, SP, 500, 1, 1, 0, 0, K::Never,    STD1,   ANY},
    {"TMintense",               L, 0,  7,  5, SP, 500, 1, 1, 0, 0, K::Never,    STD1,   ANY},
    {"DeNoiseAverage",          B, 0,  3,  1, FX,   2, 0, 0, 0, 0, K::P0Off,    STD4,   FLAG(DeNoiseAverage)},
    {"SubDeNoiseAverage",       B, 0, -1, -1, FX,   2, 0, 0, 0, 0, K::Never,    STD8,   ANY},
    {"DeNoiseMedian",           B, 0,  3,  1, FX,   1, 0, 0, 0, 0, K::P0Off,    STD8,   FLAG(DeNoiseMedian)},
    {"DeNoiseVariance",         B, 0,  4,  2, SP,  50, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"DeNoiseMinMax",           B, 0,  3,  1, FX,   1, 0, 0, 0, 0, K::P0Off,    STD8,   ANY},
    {"DeNoiseIterative",        B, 0,  5,  3, SP,  50, 1, 0, 0, 0, K::Never,    OWN,    CPU},
    {"DeNoiseHD",               B, 0,  4,  2, FX,  80, 1, 0, 1, 0, K::Never,    Q16P4,  FLAG(DeNoiseHD)},
    {"DeNoiseLumHD",            B, 0,  4,  2, FX,  80, 1, 0, 1, 0, K::Never,    Q16P4,  FLAG(DeNoiseLumHD)},
    {"SyntheticExposePicture",  B, 0, -1, -1, FX,   0, 1, 0, 0, 0, K::Never,    SWEEP,  FLAG(SyntheticExposePicture)},
    {"ReExposePicture",         B, 0, -1, -1, FX,   0, 1, 0, 0, 0, K::Never,    SWEEP,  FLAG(ReExposePicture)},
    {"LocalWhitebalance",       B, 0,  3, -1, SP, 500, 1, 0, 0, 0, K::P1Off,    STD1,   FLAG(LocalWhiteBalance)},
    {"ColorIntensity",          B, 0,  3,  1, FX,   0, 1, 0, 0, 0, K::Mid1,     STD8,   FLAG(ColorIntensity)},
    {"ColorMix",                B, 0,  3, -1, FX,   0, 1, 0, 0, 0, K::P0Zero,   STD8,   ANY},
    {"ColorTemperature",        B, 0,  3,  1, FX,   0, 1, 0, 0, 0, K::Temp,     STD8,   FLAG(ColorTemperature)},
    {"Daytime",                 B, 0,  3,  1, FX,   0, 1, 0, 0, 0, K::Never,    STD8,   ANY},
    {"Yeartime",                B, 0,  2, -1, FX,   0, 1, 0, 0, 0, K::Never,    CALLER, CPU},
    {"Polfilter",               L, 0,  4, -1, SP, 500, 1, 0, 0, 0, K::Never,    STD1,   CPU},
    {"WeighedBW",               L, 0,  1, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD1,   CPU},
    {"ColorTint",               B, 0,  3,  1, FX,   0, 1, 0, 0, 0, K::P0Off,    STD8,   FLAG(ColorTint)},
    {"bwpoint",                 B, 0, -1, -1, FX,   0, 1, 0, 0, 0, K::Never,    SWEEP,  CPU},
    {"manualbwpoint",           B, 0,  3, -1, FX,   0, 1, 0, 0, 0, K::BwPoint,  SWEEP,  FLAG(manualbwpoint)},
    {"automaticbwpoint",        B, 0,  1, -1, FX,   0, 1, 0, 0, 0, K::Never,    SWEEP,  CPU},
    {"ManualRGBpoint",          L, 0,  7, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD1,   CPU},
    {"LightShadow",             B, 0,  5, -1, FX,   0, 1, 0, 0, 0, K::Shadow,   STD8,   FLAG(LightShadow)},
    {"ColorLightShadow",        B, 0,  3, -1, FX,   0, 1, 0, 0, 0, K::Mid2,     STD8,   FLAG(ColorLightShadow)},
    {"ChromaticAberration",     B, 0,  3, -1, SP,  50, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"ComicPaint",              B, 0,  6, -1, SP,  50, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"PencilPaint",             B, 0,  4,  2, PS,  25, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"ChannelSmooth",           B, 0,  5, -1, SP, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"ImageSmooth",             B, 0,  4,  2, SP, 500, 1, 0, 0, 0, K::P1Off,    STD1,   ANY},
    {"VeilingGlare",            B, 0,  4,  2, SP, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"LocalContrast",           B, 0,  4,  2, SP, 500, 1, 0, 0, 0, K::P1Qtr,    STD1,   ANY},
    {"LocalContour",            B, 0,  4,  2, SP, 500, 1, 0, 0, 0, K::P1Half,   STD1,   ANY},
    {"ColorContrast",           B, 0,  4,  2, SP, 500, 1, 0, 0, 0, K::P1Qtr,    STD1,   ANY},
    {"ColorSmooth",             B, 0,  4, -1, SP, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"SkySmooth",               B, 0,  4, -1, SP, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"ImageBloom",              B, 0,  5,  3, SP, 500, 1, 0, 0, 0, K::P1Off,    STD1,   ANY},
    {"NeonLight",               L, 0,  5, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD8,   CPU},
    {"Sharpen",                 B, 0,  3,  1, FX,   1, 1, 0, 0, 0, K::P0Off,    STD8,   FLAG(Sharpen)},
    {"HDSharpen",               B, 0,  4,  2, FX,  80, 1, 0, 1, 0, K::Never,    Q16P4,  FLAG(HDSharpen)},
    {"HDLumSharpen",            B, 0,  4,  2, FX,  80, 1, 0, 1, 0, K::Never,    Q16P4,  FLAG(HDLumSharpen)},
    {"SubSharpen",              B, 0, -1, -1, FX,   1, 1, 0, 0, 0, K::Never,    STD8,   ANY},
    {"BasicTools",              B, 0,  5,  3, FX,   0, 1, 0, 0, 0, K::Mid3,     STD8,   FLAG(BasicTools)},
    {"AddGrain",                B, 0,  4, -1, FX,   0, 1, 0, 0, 0, K::P0Off,    STD8,   CPU},
    {"HSL",                     B, 0,  5,  3, FX,   0, 1, 0, 0, 0, K::Mid3,     STD8,   FLAG(HSL)},
    {"HueShift",                B, 0,  7, -1, FX,   0, 1, 0, 0, 0, K::Mid6,     STD8,   ANY},
    {"HueExpose",               B, 0,  7, -1, FX,   0, 1, 0, 0, 0, K::Mid6,     STD8,   ANY},
    {"Vignette",                B, 0,  6, -1, FX,   0, 1, 0, 0, 1, K::Never,    STD4,   FLAG(Vignette)},
    {"CenterLight",             B, 0,  5, -1, FX,   0, 1, 0, 0, 1, K::Never,    STD4,   ANY},
    {"LensCorrection",          B, 0,  3, -1, FX,   0, 1, 0, 0, 1, K::Never,    STD8,   FLAG(LensCorrection)},
    {"ChromaticMove",           L, 0,  6, -1, FX,   0, 1, 0, 0, 1, K::Never,    STD8,   ANY},
    {"Focus",                   B, 0,  4, -1, SP, 500, 1, 0, 0, 1, K::Never,    STD1,   ANY},
    {"BokehBlur",               L, 0,  6, -1, FX, 256, 1, 0, 0, 0, K::Never,    STD1,   CPU},
    {"TiltShift",               B, 0,  5, -1, SP, 500, 1, 0, 0, 1, K::Never,    STD1,   ANY},
    {"TiltFog",                 B, 0,  6, -1, FX,   0, 1, 0, 0, 1, K::Never,    STD8,   ANY},
    {"TiltColor",               B, 0,  5, -1, FX,   0, 1, 0, 0, 1, K::Never,    STD8,   ANY},
    {"HistogramEqualize",       B, 0,  2, -1, FX,   0, 1, 0, 0, 0, K::Never,    CALLER, CPU},
    {"Whitebalance",            B, 0,  2, -1, FX,   0, 1, 0, 0, 0, K::Grey,     STD8,   FLAG(Whitebalance)},
    {"GradationLagrange",       B, 0,  2,  0, FX,   0, 1, 0, 0, 0, K::Diagonal, STD8,   FLAG(GradationLagrange)},
    {"BleachBypass",            B, 0,  4,  2, FX,   0, 1, 0, 0, 0, K::Never,    STD4,   FLAG(BleachBypass)},
    {"Posterize",               B, 0,  2, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD4,   FLAG(Posterize)},
    {"LightTuner",              B, 0,  4, -1, SP,  50, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"WaxPaint",                B, 0,  4, -1, SP,  50, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"SoftRelief",              L, 0,  7, -1, SP,  50, 1, 0, 0, 0, K::Never,    STD1,   CPU},
    {"Oelbild",                 B, 0,  4, -1, SP,  50, 1, 0, 0, 1, K::Never,    OWN,    CPU},
    {"Plastics",                B, 0,  4, -1, SP,  50, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"AddReflector",            B, 0,  3, -1, PS,  50, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"UnderWater",              B, 0,  2, -1, FX,   0, 1, 0, 0, 1, K::Never,    STD8,   FLAG(UnderWater)},
    {"ColorSolarize",           B, 0,  2, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD8,   FLAG(ColorSolarize)},
    {"Greyscale",               B, 0,  7, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD4,   FLAG(Greyscale)},
    {"Negative",                B, 0,  1, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD8,   FLAG(Negative)},
    {"GammaColor",              B, 0,  4, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD8,   FLAG(GammaColor)},
    {"Sepia",                   B, 0,  3,  0, FX,   0, 1, 0, 0, 0, K::Never,    STD8,   FLAG(Sepia)},
    {"ColorBalance",            B, 0,  4, -1, FX,   0, 1, 0, 0, 0, K::Mid3,     STD8,   FLAG(ColorBalance)},
    {"ColorPalette",            B, 0,  9, -1, FX,   0, 1, 0, 0, 0, K::Mid8,     STD4,   FLAG(ColorPalette)},
    {"Mandelbrot",              B, 0,  6, -1, FX,   0, 1, 0, 0, 1, K::Never,    STD1,   ANY},
    {"C64",                     B, 0,  2, -1, FX,   0, 1, 0, 0, 0, K::Never,    CALLER, CPU},
    {"Painting",                B, 0,  3, -1, FX,   0, 1, 0, 0, 0, K::Never,    OWN,    CPU},
    {"Bubble",                  B, 0,  4, -1, FX,   0, 1, 0, 0, 0, K::Never,    CALLER, CPU},
    {"Airbag",                  B, 0,  4, -1, FX,   0, 0, 0, 0, 1, K::Never,    STD8,   FLAG(Airbag)},
    {"Rotate",                  B, 0,  5, -1, FX,   0, 0, 0, 0, 1, K::Never,    STD8,   ANY},
    {"AddFrame",                L, 0,  3, -1, FX,   0, 0, 0, 0, 1, K::Never,    STD8,   ANY},
    {"Perspective",             B, 0,  5, -1, FX,   0, 0, 0, 0, 1, K::Never,    STD8,   ANY},
    {"Horizon",                 B, 0,  4, -1, FX,   0, 0, 0, 0, 1, K::Never,    STD8,   ANY},
    {"Twirl",                   B, 0,  5, -1, FX,   0, 0, 0, 0, 1, K::Never,    STD8,   ANY},
    {"Magnet",                  B, 0,  5, -1, FX,   0, 0, 0, 0, 1, K::Never,    STD8,   ANY},
    {"Warp",                    B, 0,  5,  3, SP, 500, 0, 0, 0, 1, K::Never,    STD1,   ANY},
    {"DirBlur",                 B, 0,  4,  2, PS, 500, 0, 0, 0, 1, K::Never,    STD1,   ANY},
    {"DirSharpen",              B, 0,  4,  2, PS, 500, 0, 0, 0, 1, K::Never,    STD1,   ANY},
    {"RadialBlur",              B, 0,  3, -1, SP, 200, 0, 0, 0, 1, K::Radial,   STD1,   ANY},
    {"WaveDistort",             B, 0,  7,  5, FX,   0, 1, 0, 0, 1, K::Never,    STD4,   FLAG(WaveDistort)},
    {"Border",                  B, 0,  4, -1, FX,   0, 1, 0, 0, 1, K::Never,    STD8,   ANY},
    {"ColorSpaceConversion",    B, 0, -1, -1, FX,   0, 1, 0, 0, 0, K::Never,    NOPROG, FLAG(ColorSpaceConversion)},
    {"SinCity",                 B, 0,  3, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD8,   ANY},
    {"InvSinCity",              B, 0,  3, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD8,   ANY},
    {"Stars",                   B, 0,  6, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD8,   CPU},
    {"Moon",                    B, 0,  7, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD8,   CPU},
    {"GlasStruct",              B, 0,  4, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD4,   CPU},
    {"Cubify",                  B, 0,  5, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD8,   CPU},
    {"StructureTone",           L, 0,  9,  7, FX,   0, 1, 0, 0, 0, K::Never,    STD4,   CPU},
    {"StructureDust",           L, 0,  7, -1, FX,   0, 1, 0, 0, 0, K::Never,    NOPROG, CPU},
    {"StructureLight",          L, 0,  7,  5, FX,   0, 1, 0, 0, 0, K::Never,    STD4,   CPU},
    {"StructureDouble",         L, 0,  7,  5, FX,   0, 1, 0, 0, 0, K::Never,    STD4,   CPU},
    {"StructureFilmframe",      L, 0,  3, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD4,   CPU},
    {"StructureProjection",     L, 0,  5, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD4,   CPU},
    {"StructureVignette",       L, 0,  5, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD4,   CPU},
    {"StructureCloth",          B, 0,  5, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD4,   CPU},
    {"StructureCrack",          B, 0,  5, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD4,   CPU},
    {"StructureStone",          L, 0,  6, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD4,   CPU},
    {"StructurePaper",          B, 0,  5, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD4,   CPU},
    {"StructureMetal",          B, 0,  6, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD4,   CPU},
    {"StructurePuzzle",         B, 0,  5, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD4,   CPU},
    {"BlackWhite",              B, 0,  4, -1, SP, 500, 1, 0, 0, 0, K::Never,    STD4,   CPU},
    {"LensFlare",               B, 0,  4, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD8,   CPU},
    {"Rain",                    B, 0,  5, -1, FX,   0, 1, 0, 0, 0, K::Never,    OWN,    CPU},
    {"Snow",                    B, 0,  4, -1, FX,   0, 1, 0, 0, 0, K::Never,    CALLER, CPU},
    {"AirBubbles",              B, 0,  6, -1, FX,   0, 1, 0, 0, 0, K::Never,    CALLER, CPU},
    {"SoapBubbles",             B, 0,  6, -1, FX,   0, 1, 0, 0, 0, K::Never,    CALLER, CPU},
    {"Regenbogen",              B, 0,  7, -1, FX,   0, 1, 0, 0, 0, K::Never,    STD8,   CPU},
    {"PolarLight",              B, 0,  7, -1, FX,   0, 1, 0, 0, 0, K::Never,    SWEEP,  CPU},
    {"Popart",                  B, 0,  6, -1, FX,   0, 1, 0, 0, 1, K::Never,    STD8,   ANY},
    {"Psycho",                  B, 0,  5,  3, FX,   0, 1, 0, 0, 0, K::Never,    STD8,   ANY},
    {"SoftContrast",            B, 0,  4,  2, FX,   0, 1, 0, 0, 0, K::P1Half,   STD8,   CPU},
    {"SoftRGBContrast",         L, 0,  4,  2, FX,   0, 1, 0, 0, 0, K::P1Abs,    STD8,   CPU},
    {"RemoveArtifacts",         B, 0,  4, -1, FX,   0, 1, 0, 0, 0, K::Never,    OWN1,   CPU},
    {"percentbwpoint",          B, 0,  4, -1, FX,   0, 1, 0, 0, 0, K::Never,    SWEEP,  CPU},
    {"Erode",                   B, 0,  4,  2, FX,  10, 1, 0, 0, 0, K::Never,    Q16P8,  CPU},
    {"Dilate",                  B, 0,  4,  2, FX,  10, 1, 0, 0, 0, K::Never,    Q16P8,  CPU},
    {"Doppler",                 B, 0,  4,  2, FX,  10, 1, 0, 0, 0, K::Never,    Q16P8,  CPU},
    {"RedEyes",                 L, 0,  2, -1, FX,   0, 1, 0, 0, 0, K::P0Off,    STD8,   ANY},
    {"HDRaverage",              B, 0, -1, -1, FX,   0, 1, 0, 0, 0, K::Never,    NOPROG, FLAG(HDRaverage)},
    {"FastHDRentropy",          B, 0, -1, -1, FX,   0, 1, 0, 0, 0, K::Never,    NOPROG, FLAG(FastHDRentropy)},
    {"FastHDRdistance",         B, 0, -1, -1, FX,   0, 1, 0, 0, 0, K::Never,    NOPROG, FLAG(FastHDRdistance)},
    {"FastHDRrgrbgb",           B, 0, -1, -1, FX,   0, 1, 0, 0, 0, K::Never,    NOPROG, FLAG(FastHDRrgrbgb)},
    {"HDRlumentropy",           B, 0, -1, -1, SP,  50, 1, 0, 0, 0, K::Never,    NOPROG, FLAG(HDRlumentropy)},
    {"HDRlumrgb",               B, 0, -1, -1, SP,  50, 1, 0, 0, 0, K::Never,    NOPROG, FLAG(HDRlumrgb)},
    {"HDRlinear",               B, 0, -1, -1, SP,  50, 1, 0, 0, 0, K::Never,    NOPROG, FLAG(HDRlinear)},
    {"HDRloglinear",            B, 0, -1, -1, SP,  50, 1, 0, 0, 0, K::Never,    NOPROG, FLAG(HDRloglinear)},
    {"HDRquadriclinear",        B, 0, -1, -1, SP,  50, 1, 0, 0, 0, K::Never,    NOPROG, FLAG(HDRquadriclinear)},
    {"HDRsatlig",               B, 0, -1, -1, SP,  50, 1, 0, 0, 0, K::Never,    NOPROG, FLAG(HDRsatlig)},
    {"FastHDRabsdist",          B, 0, -1, -1, FX,   0, 1, 0, 0, 0, K::Never,    NOPROG, FLAG(FastHDRabsdist)},
    {"HDRdetail",               L, 0, -1, -1, SP,  50, 1, 0, 0, 0, K::Never,    NOPROG, CPU},
    {"HDRrgbdetail",            L, 0, -1, -1, SP,  50, 1, 0, 0, 0, K::Never,    NOPROG, CPU},
    {"HDRfocusstacklin",        B, 0, -1, -1, SP,  50, 1, 0, 0, 0, K::Never,    NOPROG, ANY},
    {"HDRfocusstacklum",        B, 0, -1, -1, SP,  50, 1, 0, 0, 0, K::Never,    NOPROG, ANY},
    {"HDRfocusstackrgb",        B, 0, -1, -1, SP,  50, 1, 0, 0, 0, K::Never,    NOPROG, ANY},
    {"HDRfocusstackvar",        B, 0, -1, -1, SP,  50, 1, 0, 0, 0, K::Never,    NOPROG, ANY},
    {"HDRfocusstackmse",        L, 0, -1, -1, SP,  50, 1, 0, 0, 0, K::Never,    NOPROG, ANY},
    {"HDRfocusstackmce",        L, 0, -1, -1, SP,  50, 1, 0, 0, 0, K::Never,    NOPROG, ANY},
    {"HDRfocusstackpyramidmse", L, 0, -1, -1, SP,  50, 1, 0, 0, 0, K::Never,    OWN,    CPU},
    {"HDRfocusstackpyramidmce", L, 0, -1, -1, SP,  50, 1, 0, 0, 0, K::Never,    OWN,    CPU},
    {"HDRlinBlurHorVer",        B, 0, -1, -1, SL,   1, 1, 0, 0, 0, K::Never,    CALLER, CPU},
    // An operator that exists only as an OpenCL kernel.
    {"Superquadric",            B, 0,  7, -1, FX,   0, 0, 0, 0, 1, K::Never,    STD1,   ANY},
    // Operators without any kernel, known to the geometry query alone; their other columns are not read.
    {"3duv",                    V, 1,  2, -1, FX, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"3dsmooth",                B, 1,  3, -1, FX, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"3dshowz",                 B, 1,  2, -1, FX, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"3dlight",                 B, 1,  6, -1, FX, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"3draytrace",              B, 1,  9, -1, FX, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"3dstereo",                B, 1,  3, -1, FX, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"3dfocallength",           B, 1,  4, -1, FX, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"3ddof",                   B, 1,  4, -1, FX, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"3ddepthfog",              B, 1,  4, -1, FX, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"3dstructure",             B, 1,  7, -1, FX, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"3dsnowcover",             B, 1,  6, -1, FX, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
    {"3drotation",              L, 1,  9, -1, FX, 500, 1, 0, 0, 0, K::Never,    STD1,   ANY},
};
// clang-format on

#undef ANY
#undef CPU
#undef FLAG

// Taken from the array itself, so a row added to the table is counted without further change.
constexpr int kPolicyCount = int(sizeof(kPolicy) / sizeof(kPolicy[0]));

// Pairs each flag's name with its address so that a flag can be found by text. Unlike the FLAG
// macro, nothing ties the string to the variable, so both have to be typed alike. A flag left out
// here would still be obeyed by its table row but could not be found through MP_ForceCPUFlags.
const MP_ForceCPUFlag kForceCPUFlags[] = {
    {"forceCPU_MP_calcPixelYFlip", &forceCPU_MP_calcPixelYFlip},
    {"forceCPU_MP_calcPixelXFlip", &forceCPU_MP_calcPixelXFlip},
    {"forceCPU_MP_calcPixelDeNoiseAverage", &forceCPU_MP_calcPixelDeNoiseAverage},
    {"forceCPU_MP_calcPixelDeNoiseMedian", &forceCPU_MP_calcPixelDeNoiseMedian},
    {"forceCPU_MP_calcPixelDeNoiseHD", &forceCPU_MP_calcPixelDeNoiseHD},
    {"forceCPU_MP_calcPixelDeNoiseLumHD", &forceCPU_MP_calcPixelDeNoiseLumHD},
    {"forceCPU_MP_calcPixelSyntheticExposePicture", &forceCPU_MP_calcPixelSyntheticExposePicture},
    {"forceCPU_MP_calcPixelReExposePicture", &forceCPU_MP_calcPixelReExposePicture},
    {"forceCPU_MP_calcPixelLocalWhiteBalance", &forceCPU_MP_calcPixelLocalWhiteBalance},
    {"forceCPU_MP_calcPixelColorIntensity", &forceCPU_MP_calcPixelColorIntensity},
    {"forceCPU_MP_calcPixelColorTemperature", &forceCPU_MP_calcPixelColorTemperature},
    {"forceCPU_MP_calcPixelColorTint", &forceCPU_MP_calcPixelColorTint},
    {"forceCPU_MP_calcPixelmanualbwpoint", &forceCPU_MP_calcPixelmanualbwpoint},
    {"forceCPU_MP_calcPixelLightShadow", &forceCPU_MP_calcPixelLightShadow},
    {"forceCPU_MP_calcPixelColorLightShadow", &forceCPU_MP_calcPixelColorLightShadow},
    {"forceCPU_MP_calcPixelSharpen", &forceCPU_MP_calcPixelSharpen},
    {"forceCPU_MP_calcPixelHDSharpen", &forceCPU_MP_calcPixelHDSharpen},
    {"forceCPU_MP_calcPixelHDLumSharpen", &forceCPU_MP_calcPixelHDLumSharpen},
    {"forceCPU_MP_calcPixelBasicTools", &forceCPU_MP_calcPixelBasicTools},
    {"forceCPU_MP_calcPixelHSL", &forceCPU_MP_calcPixelHSL},
    {"forceCPU_MP_calcPixelVignette", &forceCPU_MP_calcPixelVignette},
    {"forceCPU_MP_calcPixelLensCorrection", &forceCPU_MP_calcPixelLensCorrection},
    {"forceCPU_MP_calcPixelWhitebalance", &forceCPU_MP_calcPixelWhitebalance},
    {"forceCPU_MP_calcPixelGradationLagrange", &forceCPU_MP_calcPixelGradationLagrange},
    {"forceCPU_MP_calcPixelBleachBypass", &forceCPU_MP_calcPixelBleachBypass},
    {"forceCPU_MP_calcPixelPosterize", &forceCPU_MP_calcPixelPosterize},
    {"forceCPU_MP_calcPixelUnderWater", &forceCPU_MP_calcPixelUnderWater},
    {"forceCPU_MP_calcPixelColorSolarize", &forceCPU_MP_calcPixelColorSolarize},
    {"forceCPU_MP_calcPixelGreyscale", &forceCPU_MP_calcPixelGreyscale},
    {"forceCPU_MP_calcPixelNegative", &forceCPU_MP_calcPixelNegative},
    {"forceCPU_MP_calcPixelGammaColor", &forceCPU_MP_calcPixelGammaColor},
    {"forceCPU_MP_calcPixelSepia", &forceCPU_MP_calcPixelSepia},
    {"forceCPU_MP_calcPixelColorBalance", &forceCPU_MP_calcPixelColorBalance},
    {"forceCPU_MP_calcPixelColorPalette", &forceCPU_MP_calcPixelColorPalette},
    {"forceCPU_MP_calcPixelAirbag", &forceCPU_MP_calcPixelAirbag},
    {"forceCPU_MP_calcPixelWaveDistort", &forceCPU_MP_calcPixelWaveDistort},
    {"forceCPU_MP_calcPixelColorSpaceConversion", &forceCPU_MP_calcPixelColorSpaceConversion},
    {"forceCPU_MP_calcPixelHDRaverage", &forceCPU_MP_calcPixelHDRaverage},
    {"forceCPU_MP_calcPixelFastHDRentropy", &forceCPU_MP_calcPixelFastHDRentropy},
    {"forceCPU_MP_calcPixelFastHDRdistance", &forceCPU_MP_calcPixelFastHDRdistance},
    {"forceCPU_MP_calcPixelFastHDRrgrbgb", &forceCPU_MP_calcPixelFastHDRrgrbgb},
    {"forceCPU_MP_calcPixelHDRlumentropy", &forceCPU_MP_calcPixelHDRlumentropy},
    {"forceCPU_MP_calcPixelHDRlumrgb", &forceCPU_MP_calcPixelHDRlumrgb},
    {"forceCPU_MP_calcPixelHDRlinear", &forceCPU_MP_calcPixelHDRlinear},
    {"forceCPU_MP_calcPixelHDRloglinear", &forceCPU_MP_calcPixelHDRloglinear},
    {"forceCPU_MP_calcPixelHDRquadriclinear", &forceCPU_MP_calcPixelHDRquadriclinear},
    {"forceCPU_MP_calcPixelHDRsatlig", &forceCPU_MP_calcPixelHDRsatlig},
    {"forceCPU_MP_calcPixelFastHDRabsdist", &forceCPU_MP_calcPixelFastHDRabsdist},
};

constexpr int kForceCPUFlagCount = int(sizeof(kForceCPUFlags) / sizeof(kForceCPUFlags[0]));

// Decides whether a row takes part in lookups at all. TMintense, for example, is found only while
// the later form runs and 3duv only while the Vantrel form does; a value outside the three cases
// hides the row.
bool existsInRunningForm(const MP_KernelPolicy& row) {
    switch (row.form) {
    case MP_KernelForm::Both: return true;
    case MP_KernelForm::Later: return lumivo::isLaterForm();
    case MP_KernelForm::Vantrel: return !lumivo::isLaterForm();
    }
    return false;
}

// The dispatcher's rule: the given name equals the first strlen(name) characters of the entry's full name.
bool matches(const char* name, std::size_t length, const MP_KernelPolicy& row) {
    // A name no longer than the prefix is compared with the prefix alone, so MP_calc fits every
    // row and the lookup returns the first one visible.
    if (length <= kPrefixLength)
        return std::strncmp(kPrefix, name, length) == 0;
    // The given name may be a shortened one: MP_calcPixelRotat finds Rotate. It may not be longer,
    // since the terminating zero of the row's name then differs from the extra character.
    // MP_calcPixelColor stops at ColorEnhance, the first row that begins so, which makes the row
    // order part of the behaviour: a new row whose name extends an existing one has to stand after
    // it.
    return std::strncmp(kPrefix, name, kPrefixLength) == 0 &&
           std::strncmp(row.kernel, name + kPrefixLength, length - kPrefixLength) == 0;
}

// An empty name would match every entry; callers pass full names, so it counts as unknown.
const MP_KernelPolicy* find(const char* name, bool geometryQuery) {
    if (name == nullptr || name[0] == '\0')
        return nullptr;
    const std::size_t length = std::strlen(name);
    // The first fitting row wins. Rows marked geometry-only are passed over unless the geometry
    // query asks, so MP_calcPixel3dlight has geometry row 6 and yet counts as unknown for every
    // other question.
    for (const MP_KernelPolicy& row : kPolicy) {
        if (row.geometryOnly && !geometryQuery)
            continue;
        if (existsInRunningForm(row) && matches(name, length, row))
            return &row;
    }
    return nullptr;
}

// float to int truncation that stays defined for values outside the int range and NaN.
int truncToInt(float v) {
    // Written as a negated comparison so that NaN enters this branch too; NaN gives 0 and anything
    // too small gives the lowest int. The limit 2147483520 is the largest float below 2^31,
    // because the next one would no longer fit an int.
    if (!(v > -2147483520.0f))
        return v != v ? 0 : -2147483647 - 1;
    if (v >= 2147483520.0f)
        return 2147483647;
    return static_cast<int>(v);
}

// The three tests below allow a tolerance of about 0.001, since slider values in float seldom hit
// their neutral point exactly. NaN fails all of them, so a kernel with such a parameter is run
// rather than skipped. off() also accepts every negative value.
bool off(float v) { return v <= 0.001f; }
bool mid(float v) { return v >= 0.499f && v <= 0.501f; }
bool within(float v, float target) { return std::fabs(v - target) <= 0.001f; }

// Looks at the first value of the first so many parameter rows; a single one away from the middle
// is enough for false.
bool midRows(const MP_Params* p, int rows) {
    for (int k = 0; k < rows; ++k)
        if (!mid(p->p[k][0]))
            return false;
    return true;
}

// True when the kernel would leave the image as it is.
bool leavesImageUnchanged(MP_SkipRule rule, const MP_Params* p) {
    // Each rule describes the neutral setting of the kernels that carry it. The result must be
    // true only when the output would equal the input, because the caller is then told that no run
    // is needed. When a kernel's neutral setting changes, its rule here has to change with it.
    switch (rule) {
    case K::Never: return false;
    case K::P0Off: return off(p->p[0][0]);
    // No tolerance here, unlike P0Off: a first slider of 0.0005 still runs ColorMix, whereas
    // Sharpen would be skipped at that value.
    case K::P0Zero: return p->p[0][0] <= 0.0f;
    case K::P1Off: return off(p->p[1][0]);
    // Uses the magnitude, so a negative value counts as a setting: -0.5 runs the kernel, while
    // P1Off would take it for switched off.
    case K::P1Abs: return off(std::fabs(p->p[1][0]));
    case K::Mid1: return midRows(p, 1);
    case K::Mid2: return midRows(p, 2);
    case K::Mid3: return midRows(p, 3);
    case K::Mid6: return midRows(p, 6);
    case K::Mid8: return midRows(p, 8);
    // All four sliders must rest, and their resting points differ: the first at the top, the
    // second at the bottom, the third and fourth in the middle.
    case K::Shadow: return p->p[0][0] >= 0.999f && off(p->p[1][0]) && mid(p->p[2][0]) && mid(p->p[3][0]);
    // Neutral means the first slider at its lower end and the second at its upper end; moving
    // either one brings the kernel back.
    case K::BwPoint: return off(p->p[0][0]) && p->p[1][0] >= 0.999f;
    case K::Grey:
        // The three values have to agree pairwise. Comparing neighbours alone would let
        // differences add up: 0.5, 0.5008 and 0.5016 are each close to the next, but the outer two
        // are 0.0016 apart and the kernel must run.
        return within(p->p[0][2], p->p[0][3]) && within(p->p[0][3], p->p[0][4]) &&
               within(p->p[0][2], p->p[0][4]);
    case K::Radial: return off(p->p[0][0]) && mid(p->p[1][0]);
    // The resting point of this slider is not the middle, so a value of 0.5 does run the kernel.
    case K::Temp: return within(p->p[0][0], 0.35385185f);
    // Six pairs lie one after another in the first parameter row, at indices 0 and 1 up to 10 and
    // 11. The curve changes nothing only if both numbers of every pair agree; one pair such as 0.4
    // and 0.41 is enough to need the run.
    case K::Diagonal:
        for (int k = 0; k < 6; ++k)
            if (!within(p->p[0][2 * k], p->p[0][2 * k + 1]))
                return false;
        return true;
    case K::P1Half: return within(p->p[1][0], 0.5f);
    // Rests at a quarter of the range, not at half as in P1Half; mixing up the two would skip a
    // visible change and run a neutral one.
    case K::P1Qtr: return within(p->p[1][0], 0.25f);
    }
    // A rule without a case above counts as changing the image, so the kernel runs.
    return false;
}

// Work-item base size by the scaled kernel size: small neighbourhoods take many pixels per work item.
int baseWorkSize(int a) {
    static const struct {
        int upTo, size;
    } steps[] = {{2, 128},  {10, 112}, {20, 96},  {30, 88},  {50, 80}, {70, 72},
                 {110, 64}, {150, 56}, {250, 48}, {350, 40}, {450, 36}};
    for (const auto& s : steps)
        if (a <= s.upTo)
            return s.size;
    return 32;
}

} // namespace

// Hands out the whole table, including geometry-only rows and rows of the form that is not
// running. Code that walks it with MP_KernelPolicyCount has to filter by itself, which
// MP_findKernelPolicy does for a single name.
const MP_KernelPolicy* MP_KernelPolicyTable() { return kPolicy; }
int MP_KernelPolicyCount() { return kPolicyCount; }
const MP_KernelPolicy* MP_findKernelPolicy(const char* name) { return find(name, false); }

// The entries point at the live flags that the table rows read too, so both views show the same
// value at any time.
const MP_ForceCPUFlag* MP_ForceCPUFlags() { return kForceCPUFlags; }
int MP_ForceCPUFlagCount() { return kForceCPUFlagCount; }

// The one query that also sees the geometry-only rows. A result of -1 has two meanings, an unknown
// name or a kernel without a geometry row, such as YFlip, and a caller cannot tell them apart
// here.
int MP_UI_getKernelGeometryIndex(const char* name) {
    const MP_KernelPolicy* row = find(name, true);
    return row ? row->geometryRow : -1;
}

// As with the geometry row, -1 covers both an unknown name and a kernel without a spline.
int MP_UI_getKernelSplineIndex(const char* name) {
    const MP_KernelPolicy* row = find(name, false);
    return row ? row->splineRow : -1;
}

// Works out the size by the row's rule. Enhance with a first slider of 0.5 and a preview scaling
// of 0.5 gives 500 x 0.5 x 0.5 = 125; PencilPaint at the same scaling gives 12.5, truncated to 12.
// The result is not limited to the factor, so a scaling above 1 can exceed it.
int MP_UI_getKernelSize(const char* name, const MP_Params* params) {
    const MP_KernelPolicy* row = find(name, false);
    if (row == nullptr)
        return 500;
    // Answered before the record is looked at, so kernels of fixed size can be asked with a null
    // record.
    if (row->sizeRule == MP_SizeRule::Fixed)
        return row->sizeFactor;
    if (params == nullptr) // the record is required; answer as for an unknown name
        return 500;
    const float factor = float(row->sizeFactor);
    switch (row->sizeRule) {
    case MP_SizeRule::SliderPsf: return truncToInt(factor * params->p[0][0] * params->previewscalingfactor);
    case MP_SizeRule::Psf: return truncToInt(factor * params->previewscalingfactor);
    case MP_SizeRule::Slider: return truncToInt(params->p[0][0]);
    // Fixed has returned above; the case is here so that the switch names every rule.
    case MP_SizeRule::Fixed: break;
    }
    return row->sizeFactor;
}

// An unknown name is treated as scalable, whereas the yes-or-no queries below answer 0 for tone
// mapping, forced CPU, slow GPU and full size.
int MP_UI_checkKernelAllowsScaling(const char* name) {
    const MP_KernelPolicy* row = find(name, false);
    return row ? int(row->allowsScaling) : 1;
}

int MP_UI_checkKernelIsTonemapping(const char* name) {
    const MP_KernelPolicy* row = find(name, false);
    return row ? int(row->tonemapping) : 0;
}

int MP_UI_checkKernelForcesCPU(const char* name) {
    const MP_KernelPolicy* row = find(name, false);
    if (row == nullptr)
        return 0;
    // The flag is read through its address on every call, so nothing has to be refreshed after it
    // is changed. Any nonzero value is turned into 1.
    switch (row->cpu) {
    case MP_CpuRule::Never: return 0;
    case MP_CpuRule::Always: return 1;
    case MP_CpuRule::Flag: return (row->cpuFlag && *row->cpuFlag) ? 1 : 0;
    }
    return 0;
}

// Set for the four HD denoise and sharpen kernels; MP_UI_getMaxPixelPerKernel uses the answer to
// choose a small fixed work size for them.
int MP_UI_checkKernelForcesSlowGPUExecution(const char* name) {
    const MP_KernelPolicy* row = find(name, false);
    return row ? int(row->slowGPU) : 0;
}

int MP_UI_checkKernelNeedFullSize(const char* name) {
    const MP_KernelPolicy* row = find(name, false);
    return row ? int(row->fullSize) : 0;
}

// In doubt the answer is to run: an unknown name or a null record gives 1, since skipping wrongly
// would lose an effect while running needlessly only costs time.
int MP_UI_isKernelExecutionNeeded(const char* name, const MP_Params* params) {
    const MP_KernelPolicy* row = find(name, false);
    if (row == nullptr || params == nullptr)
        return 1;
    return leavesImageUnchanged(row->skip, params) ? 0 : 1;
}

// Larger neighbourhoods get fewer pixels per work item. Size 125 with multiplier 1 falls into the
// step up to 150 and gives 56; exponent 0 halves that to 28 and exponent 1 keeps 56. The outcome
// is multiplied by the pack size at the end.
int MP_UI_getMaxPixelPerKernel(const char* name, const MP_Params* params) {
    // Without a record: quality 1 and exponent 0.
    const float multiplier = params ? params->unit_kernel_multiplier : 1.0f;
    const float exponent = params ? params->kernel_exponent : 0.0f;
    // Without a record a kernel whose size depends on sliders counts as 500, so it lands on the
    // smallest base, 32, which exponent 0 halves to 16.
    const int a = truncToInt(float(MP_UI_getKernelSize(name, params)) * multiplier);
    int b = baseWorkSize(a);
    // Sizes below 3 skip the exponent and keep the full 128.
    if (a >= 3)
        b = truncToInt(float(b) * (1.0f + exponent) / 2.0f);
    int c;
    // Slow kernels get 4 whatever size and exponent say. For the others the limits 2 and 256 catch
    // extreme exponents: a base of 112 with exponent 10 would be 616 and becomes 256.
    if (MP_UI_checkKernelForcesSlowGPUExecution(name))
        c = 4;
    else
        c = b < 2 ? 2 : (b > 256 ? 256 : b);
    // The pack factor comes after the limits, so the returned number may be larger than 256.
    return c * MP_UI_GetPixelPerKernelPack();
}

// The name is ignored and every kernel gets the neutral factor 1, so multiplying by it changes
// nothing.
float MP_UI_getSpecificKernelMultiplier(const char* /*name*/) { return 1.0f; }

// Returns the scheme by value, so a caller may alter its copy, for instance the period, without
// touching the table.
MP_LaunchScheme MP_getKernelLaunchScheme(const char* name) {
    const MP_KernelPolicy* row = find(name, false);
    return row ? row->launch : STD1;
}
