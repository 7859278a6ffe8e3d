#pragma once
// The process-wide calculation state: plain settings with setters and getters, the calculation mode and
// its memory limits, the shared lookup tables and start-up pictures. Settings change between
// calculations only; readers on worker threads take them without locks.

#include <cstdint>

constexpr int MP_CALCMODE_NONE = 0;
constexpr int MP_CALCMODE_CPU = 1;
constexpr int MP_CALCMODE_OPENCL_CPU = 2;
constexpr int MP_CALCMODE_OPENCL_GPU = 3;

// 65536-entry tables carry 128 spare entries behind the last used one.
constexpr int MP_TABLE_SIZE = 65536;
constexpr int MP_TABLE_ALLOC = MP_TABLE_SIZE + 128;

constexpr int MP_COLORCIRCLE_SIZE = 80;
constexpr int MP_MANDELBROT_SIZE = 250;

// --- shared tables and pictures ---------------------------------------------------------------------
extern float MP_exp_table[MP_TABLE_ALLOC];  // e^(-i/65535)
extern float MP_sqrt_table[MP_TABLE_ALLOC]; // sqrt(i/65535)
extern float MP_log2_table[MP_TABLE_ALLOC]; // log2(1 + i/65535), entry 0 raised to 0.001
extern unsigned short MP_pic_colorcicle[MP_COLORCIRCLE_SIZE * MP_COLORCIRCLE_SIZE * 3];
extern unsigned short MP_pic_mandelbrot[MP_MANDELBROT_SIZE * MP_MANDELBROT_SIZE * 3];
extern char MP_texturePath[2048];

// --- settings read directly by the launchers and routines ---------------------------------------------
extern int MP_calcmode;
extern int MP_calcforcemode;
extern int MP_idealThreadCount;
extern int MP_panoramamode;
extern int MP_randomseed;

/// Gives every setting its start value and builds the shared tables and pictures.
void MP_UI_Init(const char* texturePath, int threadCount);
/// Frees the scratch buffer and every texture slot.
void MP_UI_Release();

// --- calculation method and resources ---
void MP_UI_SetCalcMode(int mode);
int MP_UI_GetCalcMode();
void MP_UI_SetCalcForceMode(int mode);
int MP_UI_GetCalcForceMode();
void MP_UI_SetIdealThreadCount(int count);
int MP_UI_GetIdealThreadCount();
void MP_UI_SetMaxMemAllocSize(int mode, double bytes);
double MP_UI_GetMaxMemAllocSize(int mode);
/// Megapixels of 12 bytes that the mode's limit allows.
double MP_UI_GetMegapixelMaxMemAllocSize(int mode);
void MP_UI_SetPixelPerKernelPack(int pixels);
int MP_UI_GetPixelPerKernelPack();
/// How many buffers of width x height x bytes fit in memory at once (1..32).
int MP_UI_getPossibleThreadsFromMemorySize(int width, int height, int bytesPerPixel);

// --- preview and image size ---
void MP_UI_SetPreviewSize(float megapixels);
float MP_UI_GetPreviewSize();
void MP_UI_SetPreviewScalingFactor(float factor);
float MP_UI_GetPreviewScalingFactor();
void MP_UI_SetImageSizeMode(int mode);
int MP_UI_GetImageSizeMode();
void MP_UI_SetPreviewScaleMode(int mode);
/// Halves a display size until it fits the form's limits, doubling the image size mode per halving.
void MP_UI_CalcImageSize(int width, int height, unsigned* outWidth, unsigned* outHeight);
void MP_UI_CalcImageSizeSigned(int width, int height, int* outWidth, int* outHeight);
float MP_UI_GetPreviewScalingFactorFromResolution(int fullWidth, int fullHeight, int previewWidth,
                                                  int previewHeight);

// --- kernel quality and parameters ---
void MP_UI_SetKernelExponent(float exponent);
float MP_UI_GetKernelExponent();
void MP_UI_SetLoopstep(int step);
int MP_UI_GetLoopstep();
void MP_UI_SetKernelSampleRate(float rate);
float MP_UI_GetKernelSampleRate();
void MP_UI_SetCalculationQuality(float quality);
float MP_UI_GetCalculationQuality();
void MP_UI_SetLatitudeOptimizeExponent(float exponent);
float MP_UI_GetLatitudeOptimizeExponent();
void MP_UI_SetAnimCount(float count);
float MP_UI_GetAnimCount();
void MP_UI_SetPanoramaMode(int mode);
int MP_UI_GetPanoramaMode();
void MP_UI_SetShowExexcuteKernelOutput(int show);
int MP_UI_GetShowExexcuteKernelOutput();

// --- merge, alignment and import ---
void MP_UI_SetBlurMode(int mode);
int MP_UI_GetBlurMode();
void MP_UI_SetHDRNormalizeMode(int mode);
int MP_UI_GetHDRNormalizeMode();
void MP_UI_SetDeGhostLocalMode(int mode);
int MP_UI_GetDeGhostLocalMode();
void MP_UI_SetAlignMeshSmooth(int mode);
int MP_UI_GetAlignMeshSmooth();
void MP_UI_SetAlignMultiPassMode(int mode);
int MP_UI_GetAlignMultiPassMode();
void MP_UI_SetIsHDRLuminanceBalanceNeeded(int needed);
int MP_UI_GetIsHDRLuminanceBalanceNeeded();
void MP_UI_SetHDRGammaValue(float gamma);
float MP_UI_GetHDRGammaValue();
void MP_UI_SetLoadedIsHDRMode(int mode);
int MP_UI_GetLoadedIsHDRMode();
void MP_UI_SetTM3dIterations(int iterations);
int MP_UI_GetTM3dIterations();
void MP_UI_SetTonemappingMultipleMode(int mode);
int MP_UI_GetTonemappingMultipleMode();
void MP_UI_SetFilmTypeAfterPPMode(int mode);
int MP_UI_GetFilmTypeAfterPPMode();

// --- application and display flags ---
void MP_UI_SetCompressionLevel(int level);
int MP_UI_GetCompressionLevel();
void MP_UI_SetBufferCompressionMode(int mode);
int MP_UI_GetBufferCompressionMode();
void MP_UI_SetUseMultithreadingMode(int mode);
int MP_UI_GetUseMultithreadingMode();
void MP_UI_SetRawDevOnLoadMode(int mode);
int MP_UI_GetRawDevOnLoadMode();
void MP_UI_SetAskForSaveProjectMode(int mode);
int MP_UI_GetAskForSaveProjectMode();
void MP_UI_SetSuppressAutoSyntheticsMode(int mode);
int MP_UI_GetSuppressAutoSyntheticsMode();
void MP_UI_SetAnimMode(int mode);
int MP_UI_GetAnimMode();
void MP_UI_SetKeyPressedMode(int mode);
int MP_UI_GetKeyPressedMode();
void MP_UI_SetIsCalculatingMode(int mode);
int MP_UI_GetIsCalculatingMode();
void MP_UI_SetHeatmapMode(int mode);
int MP_UI_GetHeatmapMode();
void MP_UI_SetLimitPixelMode(int mode);
int MP_UI_GetLimitPixelMode();
void MP_UI_SetDisplayGammaHDRMode(int mode);
int MP_UI_GetDisplayGammaHDRMode();
void MP_UI_SetBackgroundColor(int rgb);
int MP_UI_GetBackgroundColor();
void MP_UI_SetLineColor(int rgb);
/// The line colour: mode 0 half brightness, mode 2 brightened by half, else as stored.
int MP_UI_GetLineColor(int mode);
void MP_UI_SetLuminanzConv(int type);
void MP_UI_GetLuminanzConvFromType(int type, float* r, float* g, float* b);
void MP_UI_GetLuminanzConvRGB(float* r, float* g, float* b);

// --- values stored for their callers ---
void MP_UI_SetFillColor(int rgb);
void MP_UI_SetBorderColor(int rgb);
void MP_UI_SetRadiusDisplayMode(int mode);
void MP_UI_SetAnimModeFrameTime(float ms);
void MP_UI_SetActualRadiusSize(float size);
void MP_UI_SetIsBatchMode(int mode);
