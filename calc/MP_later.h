#pragma once
// Calculation-state entries of the later form: style values, mode flags, debug counters, the texture
// type table, the alignment tuning presets and the zoom interpolation table with its fixed-point
// samplers. They exist in both forms' core; only the later form's callers use them.

#include <cstdint>

// --- style values and mode flags ---
void MP_UI_SetForegroundColor(int rgb);
int MP_UI_GetForegroundColor();
void MP_UI_SetStyleShade(float shade);
float MP_UI_GetStyleShade();
void MP_UI_SetStencilActiveMode(int mode);
int MP_UI_GetStencilActiveMode();
void MP_UI_SetUndoSaveMode(int mode);
int MP_UI_GetUndoSaveMode();
void MP_UI_SetPanoramaMergeMode(int mode);
int MP_UI_GetPanoramaMergeMode();
void MP_UI_SetBrushShape(int shape);
int MP_UI_GetBrushShape();

// --- alignment debug counters c1..c9 ---
extern int64_t MP_debugCounter[9];
void MP_UI_ResetDebugCounters();
/// Prints "c1:%lld" .. "c9:%lld", one line each.
void MP_UI_PrintDebugCounters();

/// Total size in GiB of the file system holding the path and the part of it the user may still fill
/// (the blocks reserved for the system administrator not counted); -1 in both on failure.
void MP_UI_GetDiskFreeSpace(const char* path, double* totalGB, double* freeGB);
/// Test seam: the file-system query behind MP_UI_GetDiskFreeSpace, with statvfs's signature (null: the
/// system's statvfs).
struct statvfs;
using MP_DiskStatFunction = int (*)(const char* path, struct statvfs* info);
void MP_SetDiskStatFunction(MP_DiskStatFunction function);
/// Stores a texture type for slot 0..511; other indices are ignored.
void MP_UI_SetTextureTyp(int index, int type);
/// Bytes held by the texture slots, counting 6 bytes a pixel.
double MP_UI_GetTextureMemory();

// --- alignment tuning (one process-wide record, set from a quality preset) ---
struct MP_AlignTuning {
    int alignMaxPasses;
    float alignMinImprovement;
    float alignScrollRadius;
    int alignScrollPatience;
    int alignScrollPatienceX;
    int alignScrollGrid;
    int alignDetailPatience;
    int alignRotateCentreSteps;
    int alignRotateAngleSteps;
    float alignRotateMaxAngle;
    int alignZoomCentreSteps;
    int alignZoomSteps;
    float alignZoomMaxChange;
    int alignRotateMatchGrid;
    int alignRotateMatchGridCentred;
    int alignZoomMatchGrid;
    int alignZoomMatchGridCentred;
    float alignAcceptMinGain;
    float alignAcceptMinMatch;
};
extern MP_AlignTuning MP_alignTuning;
/// Sets every tuning value from preset 0 (fast) .. 3 (ultra); other values count as 1.
int MP_UI_SetAlignQuality(int quality);

// --- zoom interpolation table and fixed-point samplers ---
extern int32_t MP_zoomTable[65536];
/// Fills the zoom table for an interpolation kind 0..6 (others give zeros) and logs the kind.
int MP_UI_CalcZoomTable(int kind);
/// One pixel interpolated at (x, y) with the zoom table's weights; never reads outside the image.
void MP_tex2D16intBilinearFixed(float x, float y, int width, int height, const unsigned short* src,
                                unsigned short* out);
/// One output row of width pixels sampled at x0, x0 + dx, ... on row y, clamped at the edges.
void MP_tex2D16intBilinearRowFixed(float x0, float dx, float y, int width, int height,
                                   const unsigned short* src, unsigned short* out);
/// As MP_tex2D16intBilinearRowFixed, but pixels whose column falls outside the image are left alone.
void MP_tex2D16intBilinearRowFixed2(float x0, float dx, float y, int width, int height,
                                    const unsigned short* src, unsigned short* out);
