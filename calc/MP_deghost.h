#pragma once
// De-ghosting: three-level ghost bitmaps (0 dark, 1 bright, 2 undecided), detection of regions where an
// exposure disagrees with the reference exposure (painted as negative strokes into its manual weight
// maps), and the luminance balance that pulls ghosted areas of the merged result towards the master.
//
// Detection runs as one job per exposure at the same time: each call writes only its own exposure's maps
// and reads the shared reference bitmap. The luminance balance uses the task pool.

struct MP_SeriesParams;
struct TaskFuncParams;

/// Global ghost bitmap cut at the image's 45 % and 55 % luminance points (reported, 0..1, when not null).
void MP_convertToDeGhostMTB(const unsigned short* image, unsigned char* bitmap, int width, int height,
                            float* low, float* high);
/// Local ghost bitmap: each pixel against the 45 % and 55 % points of its diamond window of radius 7;
/// 8-bit indices 0..8 and 248..255 are never dark or bright. Reports the global points.
void MP_convertToDeGhostMTBlocal(const unsigned short* image, unsigned char* bitmap, int width, int height,
                                 float* low, float* high);
/// Paints negative strokes over the blocks where the preview image disagrees with the reference ghost
/// bitmap, into the preview and the full-size manual weight map. 1 ghosts painted, 0 none, -1 no memory.
int MP_CalcDeGhost(int width, int height, int fullWidth, int fullHeight, const unsigned short* image,
                   const unsigned char* reference, float strength, short* previewManual, short* fullManual);
/// Pulls the result towards the master's brightness where the manual weight maps mark ghosts. 0, or -1
/// without its buffer or master image.
int MP_CalcDeGhostLuminanceBalance(MP_SeriesParams* sp, int width, int height);

/// Row task: ghost amount from the record's manual weight maps.
void MP_task_CalcDeGhostSumManualWeights(TaskFuncParams tp);
/// Row task: the luminance balance of the result.
void MP_task_CalcDeGhostLuminanceBalnce(TaskFuncParams tp);
