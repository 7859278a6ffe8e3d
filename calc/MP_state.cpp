/*
 * Holds the process-wide settings of the calculation core, with setters and getters, and fills the
 * lookup tables and built-in pictures. MP_UI_Init puts most settings back to their start values
 * through the setters, then builds the tables and pictures; MP_UI_Release gives back buffers,
 * scratch blocks and textures but leaves settings and tables alone. Most setters just store, while
 * some clamp or fall back. Allocation limits have to be stored before the calculation mode is
 * chosen, because the choice depends on them. The settings are plain variables without a lock.
 */
#include "MP_state.h"

#include "MP_buffers.h"
#include "MP_execute.h"
#include "MP_helpers.h"
#include "MP_kernels.h"
#include "MP_largealloc.h"
#include "MP_later.h"
#include "MP_painters.h"
#include "MP_scratchpool.h"
#include "buildform.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

// The three tables hold zeros until MP_UI_Init fills their first MP_TABLE_SIZE entries.
float MP_exp_table[MP_TABLE_ALLOC];
float MP_sqrt_table[MP_TABLE_ALLOC];
float MP_log2_table[MP_TABLE_ALLOC];
unsigned short MP_pic_colorcicle[MP_COLORCIRCLE_SIZE * MP_COLORCIRCLE_SIZE * 3];
unsigned short MP_pic_mandelbrot[MP_MANDELBROT_SIZE * MP_MANDELBROT_SIZE * 3];
char MP_texturePath[2048];

// calculation method and resources
int MP_calcmode = 0;
int MP_calcforcemode = 0;
// MP_UI_SetIdealThreadCount keeps this at 1 or more. It is not static, so code that assigns it
// directly goes round that limit.
int MP_idealThreadCount = 1;
// Indexed by calculation mode: entry 2 decides whether OpenCL on the CPU can be chosen and entry 3
// whether the GPU can. Zero means not available.
static double MP_maxmemallocsize[4] = {0, 0, 0, 0};
static int MP_pixelperkernelpack = 8192;

// preview and image size
static float MP_PreviewSize = 1.0f;
static float MP_previewscalefactor = 1.0f;
// The divisor by which MP_UI_CalcImageSizeSigned shrank the last image: 1, 2, 4 and so on, unless
// a caller sets it directly.
static int MP_imagesizemode = 1;
static int MP_PreviewScaleMode = 0;

// kernel quality and parameters
static float MP_kernel_exponent = 4.0f;
static int MP_loopstep = 1;
static float MP_kernelsamplerate = 0.8f;
static float MP_calculationquality = 0.5f;
static float MP_latitude_optimize_exponent = 1.7f;
static float MP_animcount = 0.0f;
int MP_randomseed = 2134756169;
int MP_panoramamode = 0;
static int MP_show_executeKernel_output = 1;

// merge, alignment and import
static int MP_blurmode = 1;
static int MP_hdrnormalizemode = 0;
static int MP_deghostlocalmode = 1;
static int MP_alignmeshsmooth = 1;
static int MP_alignmultipassmode = 0;
static int MP_isHDRLuminanceBalanceNeeded = 0;
static float MP_hdrgammavalue = 2.2f;
static int MP_loadedishdrmode = 0;
static int MP_tm3diterations = 2;
static int MP_TonemappingMultipleMode = 0;
static int MP_filmTypeAfterPPMode = 1;

// application and display flags
static int MP_compressionLevel = 1;
static int MP_bufferCompressionMode = 1;
static int MP_useMultithreadingMode = 1;
static int MP_showRawDevOnLoad = 1;
static int MP_askForSaveProjectMode = 1;
static int MP_suppressAutoSyntheticsMode = 0;
static int MP_animMode = 0;
static int MP_keyPressedMode = 0;
static int MP_isCalculatingMode = 0;
static int MP_heatmapmode = 0;
static int MP_limitpixelmode = 0;
static int MP_displayHDRGammaMode = 0;
static int MP_backgroundcolor = 0x2e2e2e;
static int MP_linecolor = 0x8f8f8f;
// Red, green and blue weights; the green one is a little larger so that the three add up to 1.
static float MP_LuminanzConv[3] = {0.3333f, 0.3334f, 0.3333f};

// stored for their callers, read by nothing in the core
static int MP_fillcolor = 0x9f9f9f;
static int MP_bordercolor = 0x3f3f3f;
static int MP_radiusdisplaymode = 0;
static float MP_lastAnimModeTime = 0.0f;
static float MP_actualradiussize = 1.0f;
static int MP_isBatchMode = 0;

// --- calculation method and resources -----------------------------------------------------------------

void MP_UI_SetCalcMode(int mode) {
    switch (mode) {
    case MP_CALCMODE_CPU: MP_calcmode = MP_CALCMODE_CPU; break;
    case MP_CALCMODE_OPENCL_CPU:
        MP_calcmode = MP_maxmemallocsize[2] > 0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
        break;
    // Falls back from the GPU to OpenCL on the CPU and then to the plain CPU. Before any limit has
    // been stored all entries are zero, so asking for the GPU gives the plain CPU.
    case MP_CALCMODE_OPENCL_GPU:
        if (MP_maxmemallocsize[3] > 0)
            MP_calcmode = MP_CALCMODE_OPENCL_GPU;
        else if (MP_maxmemallocsize[2] > 0)
            MP_calcmode = MP_CALCMODE_OPENCL_CPU;
        else
            MP_calcmode = MP_CALCMODE_CPU;
        break;
    default: break;
    }
}
int MP_UI_GetCalcMode() { return MP_calcmode; }
void MP_UI_SetCalcForceMode(int mode) { MP_calcforcemode = mode; }
int MP_UI_GetCalcForceMode() { return MP_calcforcemode; }
// Zero and negative counts become 1, so code that divides work by this number always has at least
// one thread.
void MP_UI_SetIdealThreadCount(int count) { MP_idealThreadCount = count < 1 ? 1 : count; }
int MP_UI_GetIdealThreadCount() { return MP_idealThreadCount; }

// An index outside 0 to 3 is ignored. A new limit doesn't touch a mode already chosen;
// MP_UI_SetCalcMode has to be called again for it to count.
void MP_UI_SetMaxMemAllocSize(int mode, double bytes) {
    if (mode >= 0 && mode < 4)
        MP_maxmemallocsize[mode] = bytes;
}
double MP_UI_GetMaxMemAllocSize(int mode) { return mode >= 0 && mode < 4 ? MP_maxmemallocsize[mode] : 0.0; }
// A limit of 1.2e9 bytes gives 100. An index out of range gives 0 through the getter.
double MP_UI_GetMegapixelMaxMemAllocSize(int mode) {
    return MP_UI_GetMaxMemAllocSize(mode) / 12.0 / 1000000.0;
}
void MP_UI_SetPixelPerKernelPack(int pixels) { MP_pixelperkernelpack = pixels; }
int MP_UI_GetPixelPerKernelPack() { return MP_pixelperkernelpack; }

namespace {

// Bytes the system can hand out without swapping. Linux overcommits, so a successful malloc proves
// nothing; the probe must not plan for more than this.
uint64_t availableMemory() {
    // Each line is a key, a number and sometimes a unit, such as "MemAvailable: 8000000 kB". The
    // number is in units of 1024 bytes, hence the factor below.
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    uint64_t value = 0;
    std::string unit;
    while (meminfo >> key >> value) {
        // Drops the rest of the line, so that a unit isn't read as the next key; lines without a
        // unit work as well.
        std::getline(meminfo, unit);
        if (key == "MemAvailable:")
            return value * 1024u;
    }
    // Where the file or the entry can't be read there is no known limit, and the caller's trial
    // allocations alone decide.
    return UINT64_MAX;
}

} // namespace

// Finds the largest number of jobs, up to 32, whose images would fit into one block together. The
// result is at least 1, even when one image alone doesn't fit, because the probe starts at two.
int MP_UI_getPossibleThreadsFromMemorySize(int width, int height, int bytesPerPixel) {
    // Computed in 64 bits: a 40000 x 30000 image of 6 bytes does not fit 32 bits, and a wrapped size
    // would make the probe plan for far too many jobs.
    const uint64_t n = uint64_t(width > 0 ? width : 0) * uint64_t(height > 0 ? height : 0) *
                       uint64_t(bytesPerPixel > 0 ? bytesPerPixel : 0);
    // For 6000 x 4000 pixels of 6 bytes, an image takes 144,000,000 bytes. Below 2^31 that allows
    // at most 14 jobs, as the fifteenth would reach 2,160,065,536; below 2^32 it allows at most
    // 29.
    const uint64_t trialLimit = lumivo::isLaterForm() ? (uint64_t(1) << 32) : (uint64_t(1) << 31);
    // Read once before the loop, so all trials are measured against the same figure.
    const uint64_t available = availableMemory();
    int possible = 1;
    for (int k = 2; k <= 32; ++k) {
        const uint64_t trial = uint64_t(k) * n + 65536u;
        if (trial >= trialLimit || trial > available)
            break;
        void* block = std::malloc(trial);
        if (!block)
            break;
        // Freed at once: the probe reserves nothing, so a later allocation of this size can still
        // fail.
        std::free(block);
        possible = k;
    }
    return possible;
}

// --- preview and image size ------------------------------------------------------------------------

void MP_UI_SetPreviewSize(float megapixels) { MP_PreviewSize = megapixels < 0.1f ? 0.1f : megapixels; }
float MP_UI_GetPreviewSize() { return MP_PreviewSize; }
// Limited to 0 to 1: a preview is never taken as larger than the full picture.
void MP_UI_SetPreviewScalingFactor(float factor) {
    MP_previewscalefactor = factor > 1.0f ? 1.0f : (factor < 0.0f ? 0.0f : factor);
}
float MP_UI_GetPreviewScalingFactor() { return MP_previewscalefactor; }
// The next MP_UI_CalcImageSizeSigned call with a side of 500 or more overwrites this value.
void MP_UI_SetImageSizeMode(int mode) { MP_imagesizemode = mode; }
int MP_UI_GetImageSizeMode() { return MP_imagesizemode; }
void MP_UI_SetPreviewScaleMode(int mode) { MP_PreviewScaleMode = mode; }

// Halves both sides until the picture fits, and records the total divisor in MP_imagesizemode.
// With the limit of 16383, 20000 x 10000 becomes 10000 x 5000 and the mode 2.
void MP_UI_CalcImageSizeSigned(int width, int height, int* outWidth, int* outHeight) {
    const int limit = lumivo::isLaterForm() ? 32767 : 16383;
    bool doubleMode = false;
    // Starts the divisor afresh for each picture; otherwise it would go on doubling from the
    // previous one. Pictures with both sides below 500 need no halving and leave the stored mode
    // as it was.
    if (width > 499 || height > 499) {
        MP_imagesizemode = 1;
        doubleMode = true;
    }
    // The pixel limit matters only with the larger side limit: 24000 x 24000 passes 32767 but has
    // 576 million pixels and becomes 12000 x 12000. Two sides of 16383 stay below it anyway.
    while (width > limit || height > limit || double(width) * double(height) > 536870911.0) {
        if (doubleMode)
            MP_imagesizemode *= 2;
        // Integer division drops the odd pixel, so a side of 20001 becomes 10000 and multiplying
        // by the mode doesn't always give back the original size.
        width /= 2;
        height /= 2;
    }
    if (outWidth)
        *outWidth = width;
    if (outHeight)
        *outHeight = height;
}

// Same calculation for callers with unsigned results, including the change to MP_imagesizemode.
// Either output may be null.
void MP_UI_CalcImageSize(int width, int height, unsigned* outWidth, unsigned* outHeight) {
    int w = 0, h = 0;
    MP_UI_CalcImageSizeSigned(width, height, &w, &h);
    if (outWidth)
        *outWidth = unsigned(w);
    if (outHeight)
        *outHeight = unsigned(h);
}

// Compares the longer sides, so 6000 x 4000 shown as 1500 x 1000 gives 0.25, and a portrait
// picture gives the same.
float MP_UI_GetPreviewScalingFactorFromResolution(int fullWidth, int fullHeight, int previewWidth,
                                                  int previewHeight) {
    const int full = fullWidth > fullHeight ? fullWidth : fullHeight;
    const int preview = previewWidth > previewHeight ? previewWidth : previewHeight;
    // An empty full-size image has no scale; report 1 rather than dividing by zero.
    return full > 0 ? float(preview) / float(full) : 1.0f;
}

// --- kernel quality and parameters ---------------------------------------------------------------------

void MP_UI_SetKernelExponent(float exponent) { MP_kernel_exponent = exponent; }
float MP_UI_GetKernelExponent() { return MP_kernel_exponent; }
void MP_UI_SetLoopstep(int step) { MP_loopstep = step; }
int MP_UI_GetLoopstep() { return MP_loopstep; }
void MP_UI_SetKernelSampleRate(float rate) { MP_kernelsamplerate = rate; }
float MP_UI_GetKernelSampleRate() { return MP_kernelsamplerate; }
void MP_UI_SetCalculationQuality(float quality) { MP_calculationquality = quality; }
float MP_UI_GetCalculationQuality() { return MP_calculationquality; }
void MP_UI_SetLatitudeOptimizeExponent(float exponent) { MP_latitude_optimize_exponent = exponent; }
float MP_UI_GetLatitudeOptimizeExponent() { return MP_latitude_optimize_exponent; }
void MP_UI_SetAnimCount(float count) { MP_animcount = count; }
float MP_UI_GetAnimCount() { return MP_animcount; }
void MP_UI_SetPanoramaMode(int mode) { MP_panoramamode = mode; }
int MP_UI_GetPanoramaMode() { return MP_panoramamode; }
void MP_UI_SetShowExexcuteKernelOutput(int show) { MP_show_executeKernel_output = show; }
int MP_UI_GetShowExexcuteKernelOutput() { return MP_show_executeKernel_output; }

// --- merge, alignment and import ----------------------------------------------------------------------

void MP_UI_SetBlurMode(int mode) { MP_blurmode = mode; }
int MP_UI_GetBlurMode() { return MP_blurmode; }
void MP_UI_SetHDRNormalizeMode(int mode) { MP_hdrnormalizemode = mode; }
int MP_UI_GetHDRNormalizeMode() { return MP_hdrnormalizemode; }
void MP_UI_SetDeGhostLocalMode(int mode) { MP_deghostlocalmode = mode; }
int MP_UI_GetDeGhostLocalMode() { return MP_deghostlocalmode; }
void MP_UI_SetAlignMeshSmooth(int mode) { MP_alignmeshsmooth = mode; }
int MP_UI_GetAlignMeshSmooth() { return MP_alignmeshsmooth; }
void MP_UI_SetAlignMultiPassMode(int mode) { MP_alignmultipassmode = mode; }
int MP_UI_GetAlignMultiPassMode() { return MP_alignmultipassmode; }
void MP_UI_SetIsHDRLuminanceBalanceNeeded(int needed) { MP_isHDRLuminanceBalanceNeeded = needed; }
int MP_UI_GetIsHDRLuminanceBalanceNeeded() { return MP_isHDRLuminanceBalanceNeeded; }
// The lower bound keeps the gamma above zero, so that its reciprocal stays finite.
void MP_UI_SetHDRGammaValue(float gamma) {
    MP_hdrgammavalue = gamma < 0.01f ? 0.01f : (gamma > 9.99f ? 9.99f : gamma);
}
float MP_UI_GetHDRGammaValue() { return MP_hdrgammavalue; }
void MP_UI_SetLoadedIsHDRMode(int mode) { MP_loadedishdrmode = mode; }
int MP_UI_GetLoadedIsHDRMode() { return MP_loadedishdrmode; }
// Negative counts become 0; there is no upper bound.
void MP_UI_SetTM3dIterations(int iterations) { MP_tm3diterations = iterations < 0 ? 0 : iterations; }
int MP_UI_GetTM3dIterations() { return MP_tm3diterations; }
void MP_UI_SetTonemappingMultipleMode(int mode) { MP_TonemappingMultipleMode = mode; }
int MP_UI_GetTonemappingMultipleMode() { return MP_TonemappingMultipleMode; }
void MP_UI_SetFilmTypeAfterPPMode(int mode) { MP_filmTypeAfterPPMode = mode; }
int MP_UI_GetFilmTypeAfterPPMode() { return MP_filmTypeAfterPPMode; }

// --- application and display flags ---------------------------------------------------------------------

void MP_UI_SetCompressionLevel(int level) { MP_compressionLevel = level < 0 ? 0 : (level > 5 ? 5 : level); }
int MP_UI_GetCompressionLevel() { return MP_compressionLevel; }
void MP_UI_SetBufferCompressionMode(int mode) { MP_bufferCompressionMode = mode; }
int MP_UI_GetBufferCompressionMode() { return MP_bufferCompressionMode; }
void MP_UI_SetUseMultithreadingMode(int mode) { MP_useMultithreadingMode = mode; }
int MP_UI_GetUseMultithreadingMode() { return MP_useMultithreadingMode; }
void MP_UI_SetRawDevOnLoadMode(int mode) { MP_showRawDevOnLoad = mode; }
int MP_UI_GetRawDevOnLoadMode() { return MP_showRawDevOnLoad; }
void MP_UI_SetAskForSaveProjectMode(int mode) { MP_askForSaveProjectMode = mode; }
int MP_UI_GetAskForSaveProjectMode() { return MP_askForSaveProjectMode; }
void MP_UI_SetSuppressAutoSyntheticsMode(int mode) { MP_suppressAutoSyntheticsMode = mode; }
int MP_UI_GetSuppressAutoSyntheticsMode() { return MP_suppressAutoSyntheticsMode; }
void MP_UI_SetAnimMode(int mode) { MP_animMode = mode; }
int MP_UI_GetAnimMode() { return MP_animMode; }
void MP_UI_SetKeyPressedMode(int mode) { MP_keyPressedMode = mode; }
int MP_UI_GetKeyPressedMode() { return MP_keyPressedMode; }
void MP_UI_SetIsCalculatingMode(int mode) { MP_isCalculatingMode = mode; }
int MP_UI_GetIsCalculatingMode() { return MP_isCalculatingMode; }
void MP_UI_SetHeatmapMode(int mode) { MP_heatmapmode = mode; }
int MP_UI_GetHeatmapMode() { return MP_heatmapmode; }
void MP_UI_SetLimitPixelMode(int mode) { MP_limitpixelmode = mode; }
int MP_UI_GetLimitPixelMode() { return MP_limitpixelmode; }
void MP_UI_SetDisplayGammaHDRMode(int mode) { MP_displayHDRGammaMode = mode; }
int MP_UI_GetDisplayGammaHDRMode() { return MP_displayHDRGammaMode; }
void MP_UI_SetBackgroundColor(int rgb) { MP_backgroundcolor = rgb; }
int MP_UI_GetBackgroundColor() { return MP_backgroundcolor; }
void MP_UI_SetLineColor(int rgb) { MP_linecolor = rgb; }

// Mode 0 gives the line colour at half brightness, mode 2 at one and a half times, and any other
// mode unchanged. The default component 0x8f (143) becomes 71 or 214.
int MP_UI_GetLineColor(int mode) {
    int r = (MP_linecolor >> 16) & 0xff, g = (MP_linecolor >> 8) & 0xff, b = MP_linecolor & 0xff;
    if (mode == 0) {
        r >>= 1;
        g >>= 1;
        b >>= 1;
    } else if (mode == 2) {
        // Components from 171 upwards pass 255 when brightened; without the cap they would spill
        // into the neighbouring colour's bits.
        r = MP_imin(255, r * 150 / 100);
        g = MP_imin(255, g * 150 / 100);
        b = MP_imin(255, b * 150 / 100);
    }
    return (r << 16) | (g << 8) | b;
}

namespace {
// Luminance weights by type; type 1 reads back as three equal thirds while the stored green weight is
// 0.3334, so that the stored weights sum to 1.
bool luminanceWeights(int type, bool stored, float w[3]) {
    switch (type) {
    case 1: w[0] = 0.3333f, w[1] = stored ? 0.3334f : 0.3333f, w[2] = 0.3333f; return true;
    case 2: w[0] = 0.2125f, w[1] = 0.7154f, w[2] = 0.0721f; return true;
    case 3: w[0] = 0.299f, w[1] = 0.587f, w[2] = 0.114f; return true;
    // Leaves w untouched. For an unknown type MP_UI_SetLuminanzConv therefore keeps the weights in
    // use, and MP_UI_GetLuminanzConvFromType writes nothing to its outputs.
    default: return false;
    }
}

// Null outputs are skipped, so a caller can ask for a single weight.
void copyWeights(const float w[3], float* r, float* g, float* b) {
    if (r)
        *r = w[0];
    if (g)
        *g = w[1];
    if (b)
        *b = w[2];
}
} // namespace

void MP_UI_SetLuminanzConv(int type) { luminanceWeights(type, true, MP_LuminanzConv); }

void MP_UI_GetLuminanzConvFromType(int type, float* r, float* g, float* b) {
    float w[3];
    if (luminanceWeights(type, false, w))
        copyWeights(w, r, g, b);
}

// Reads the weights in use, so after type 1 green comes back as 0.3334, while the lookup by type
// reports 0.3333.
void MP_UI_GetLuminanzConvRGB(float* r, float* g, float* b) { copyWeights(MP_LuminanzConv, r, g, b); }

void MP_UI_SetFillColor(int rgb) { MP_fillcolor = rgb; }
void MP_UI_SetBorderColor(int rgb) { MP_bordercolor = rgb; }
void MP_UI_SetRadiusDisplayMode(int mode) { MP_radiusdisplaymode = mode; }
void MP_UI_SetAnimModeFrameTime(float ms) { MP_lastAnimModeTime = ms; }
void MP_UI_SetActualRadiusSize(float size) { MP_actualradiussize = size; }
void MP_UI_SetIsBatchMode(int mode) { MP_isBatchMode = mode; }

// --- initialisation ----------------------------------------------------------------------------------

namespace {

// Column and row, each divided by the picture size, are the position handed to MP_UI_PostoRGB, so
// positions run from 0 to just below 1. The results are scaled by 65535, which fits 16 bits only
// while they lie between 0 and 1.
void fillColourCircle() {
    for (int k = 0; k < MP_COLORCIRCLE_SIZE; ++k) {
        for (int j = 0; j < MP_COLORCIRCLE_SIZE; ++j) {
            float r = 0, g = 0, b = 0;
            MP_UI_PostoRGB(float(j) / MP_COLORCIRCLE_SIZE, float(k) / MP_COLORCIRCLE_SIZE, &r, &g, &b);
            unsigned short* px = MP_pic_colorcicle + (k * MP_COLORCIRCLE_SIZE + j) * 3;
            px[0] = static_cast<unsigned short>(r * 65535.0f);
            px[1] = static_cast<unsigned short>(g * 65535.0f);
            px[2] = static_cast<unsigned short>(b * 65535.0f);
        }
    }
}

} // namespace

// Can be called again: it refills the tables and pictures and puts the settings listed in it back
// to their start values.
void MP_UI_Init(const char* texturePath, int threadCount) {
    MP_SetAllocatorPolicy();
    // Clearing the array and copying one byte less than its size guarantees a terminating zero,
    // which strncpy doesn't write for a path that is too long. Such a path is cut to 2047 bytes,
    // and a null path leaves the string empty.
    std::memset(MP_texturePath, 0, sizeof(MP_texturePath));
    if (texturePath)
        std::strncpy(MP_texturePath, texturePath, sizeof(MP_texturePath) - 1);
    MP_UI_SetIdealThreadCount(threadCount);
    MP_UI_SetTime();

    // These calls repeat the start values of the variables above, so a change to a default has to
    // be made in both places. The calculation mode, the allocation limits and the line colour are
    // not set here and keep their values.
    MP_UI_SetPreviewSize(1.0f);
    MP_UI_SetPreviewScaleMode(0);
    MP_UI_SetLuminanzConv(1);
    MP_UI_SetBlurMode(1);
    MP_UI_SetKernelExponent(4.0f);
    MP_UI_SetLatitudeOptimizeExponent(1.7f);
    MP_UI_SetCalculationQuality(0.5f);
    MP_UI_SetLoopstep(1);
    MP_UI_SetShowExexcuteKernelOutput(1);
    MP_UI_SetAlignMeshSmooth(1);
    MP_UI_SetLimitPixelMode(0);
    MP_UI_SetHeatmapMode(0);
    MP_UI_SetKernelSampleRate(0.8f);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetRadiusDisplayMode(0);
    MP_UI_SetDeGhostLocalMode(1);
    MP_UI_SetTM3dIterations(2);
    MP_UI_SetHDRNormalizeMode(0);
    MP_UI_SetHDRGammaValue(2.2f);
    MP_UI_SetCompressionLevel(1);
    MP_UI_SetRawDevOnLoadMode(1);
    MP_UI_SetAskForSaveProjectMode(1);
    MP_UI_SetBufferCompressionMode(1);
    MP_UI_SetUseMultithreadingMode(1);
    MP_UI_SetSuppressAutoSyntheticsMode(0);
    MP_UI_SetFilmTypeAfterPPMode(1);
    MP_UI_SetAnimMode(0);
    MP_UI_SetDisplayGammaHDRMode(0);
    MP_UI_SetBackgroundColor(0x2e2e2e);
    MP_UI_SetTonemappingMultipleMode(0);
    MP_UI_SetIsCalculatingMode(0);
    MP_UI_SetIsBatchMode(0);
    MP_UI_SetImageSizeMode(1);
    MP_UI_SetLoadedIsHDRMode(0);
    if (lumivo::isLaterForm())
        MP_UI_SetAlignQuality(1);

    MP_UI_InitTexturesData();

    // An index is a 16-bit value and x its share of 65535. Index 65535 stands for x = 1, giving
    // about 0.368, 1 and 1 in the three tables.
    for (int i = 0; i < MP_TABLE_SIZE; ++i) {
        const float x = float(i) / 65535.0f;
        MP_exp_table[i] = std::exp(-x);
        MP_sqrt_table[i] = std::sqrt(x);
        const float l = std::log2(1.0f + x);
        // At index 0 the logarithm is 0 and is replaced by 0.001, so every entry filled here is
        // above zero.
        MP_log2_table[i] = l <= 0.0f ? 0.001f : l;
    }

    if (lumivo::isLaterForm()) {
        MP_UI_CalcZoomTable(1);
        MP_UI_SetForegroundColor(0xffffff);
        MP_UI_SetStyleShade(0.0f);
        MP_UI_SetStencilActiveMode(1);
        MP_UI_SetUndoSaveMode(0);
        MP_UI_SetPanoramaMergeMode(0);
        MP_UI_SetBrushShape(0);
    }

    fillColourCircle();
    // The overview of the Mandelbrot set behind the position picker, drawn once by the effect kernel at
    // the catalogue defaults: x from -2.3 to 1.0 and y from -1.3 to 1.3, the range "Position" maps onto.
    MP_Params mandelbrot;
    // Has to come before the assignments below, which change only a few values of the initialised
    // record.
    MP_initKernelParams(&mandelbrot);
    mandelbrot.p[0][0] = 0.0241f;
    mandelbrot.p[1][0] = 0.0f;
    mandelbrot.p[2][0] = 0.25f;
    mandelbrot.p[3][0] = mandelbrot.p[3][1] = 0.5f;
    mandelbrot.p[4][2] = 0.5f, mandelbrot.p[4][3] = 0.7f, mandelbrot.p[4][4] = 0.7f;
    // The same array serves as input and output. It holds three 16-bit values a pixel, which makes
    // the 6 bytes given for both.
    MP_calcPixelMandelbrot(MP_MANDELBROT_SIZE, MP_MANDELBROT_SIZE, MP_pic_mandelbrot, MP_pic_mandelbrot, 6, 6,
                           &mandelbrot);
}

// Scratch blocks still on lease are not freed here but when their lease ends. The static tables
// and pictures need no release.
void MP_UI_Release() {
    MP_ClearBuffer();
    MP_ReleaseScratchPool();
    MP_UI_FreeTexturesData();
}
