#pragma once
// Alignment of an exposure onto the master exposure: threshold bitmaps and their congruence, and the
// shift, rotation, zoom, mesh and micro-mesh passes.
//
// Every pass works on its own image, its own working buffers and the shared reference bitmap (the
// master's smoothed threshold bitmap), which it only reads: the series runs one pass per exposure on its
// own thread at the same time. Passes keep no state between calls. The later form reads the tuning record
// MP_alignTuning and the zoom table, both set before an alignment starts its jobs.
//
// Result codes of every pass: 0 aligned, -1 no memory (or no reference bitmap), -2 master or image null
// (or an empty size), -3 too little information, -4 already aligned, -5 no improvement.

#include <cstdint>
#include <vector>

// --- threshold bitmaps ---------------------------------------------------------------------------------

/// Threshold bitmap of levels 0..3 cut at the 17 %, 50 % and 83 % points of the luminance index
/// (R + 2G + B) >> 4; the three points (0..1) go to the outputs that are not null.
void MP_convertToMTB(const unsigned short* image, unsigned char* bitmap, int width, int height, float* low,
                     float* median, float* high);
/// Box smoothing of a threshold bitmap: the 4x4 form for radius 2 on bitmaps above 4x4, else the general
/// form. The scratch holds width x height bytes.
void MP_smoothMTB(int radius, int width, int height, unsigned char* bitmap, unsigned char* scratch);
/// 4x4 box (columns x-1..x+2, rows y-1..y+2), each pass rounding down, edges replicated.
void MP_smoothMTB4x4(int width, int height, unsigned char* bitmap, unsigned char* scratch);
/// 2n x 2n box with n = radius (width - 1 when the radius reaches the width), edges replicated. A bitmap
/// one pixel wide has no window and stays as it is.
void MP_smoothMTBNxN(int radius, int width, int height, unsigned char* bitmap, unsigned char* scratch);
/// Share of equal bytes on every fourth pixel of every fourth row, divided by the nominal sample count
/// width x height / 16 (so it can exceed 1); 0 for a null or empty bitmap.
float MP_calcMTBcongruence(const unsigned char* a, const unsigned char* b, int width, int height);
/// Share of equal bytes over every pixel; 0 for a null or empty bitmap.
float MP_calcMTBcongruenceFull(const unsigned char* a, const unsigned char* b, int width, int height);
/// Builds the image's bitmap into the buffer, smooths it (radius 2) and compares it in full with the
/// smoothed reference; 0 for a missing buffer.
float MP_UI_CalcImageCongruenceConstantSrc(const unsigned char* reference, unsigned char* scratch,
                                           unsigned char* bitmap, const unsigned short* image, int width,
                                           int height);

// --- passes --------------------------------------------------------------------------------------------
// The scratch block (later form, may be null) holds width x height x 8 bytes: bitmap, smoothing scratch
// and image copy; without it a pass allocates its own. The interpolation kind (later form) selects
// nearest-pixel resampling (0) or the zoom-table samplers (1 and more).

/// Shift pass: resets the crop rectangle to the frame, then moves it by the shift found.
int MP_UI_buildAlignmentScroll(const unsigned short* master, unsigned short* image, int width, int height,
                               float* before, float* after, float quality, float radius, int* x0, int* y0,
                               int* x1, int* y1, const unsigned char* reference,
                               unsigned char* scratch = nullptr);
/// Rotation pass about a searched centre; on success the crop rectangle is set from the rotated corners.
int MP_UI_buildAlignmentRotate(const unsigned short* master, unsigned short* image, int width, int height,
                               float* before, float* after, float unused1, float unused2, float unused3,
                               int* x0, int* y0, int* x1, int* y1, const unsigned char* reference,
                               unsigned char* scratch = nullptr, int interpolation = 0);
/// Zoom pass about a searched centre; on success with a scale above 1 the crop rectangle is set.
int MP_UI_buildAlignmentZoom(const unsigned short* master, unsigned short* image, int width, int height,
                             float* before, float* after, float unused1, float unused2, float unused3,
                             int* x0, int* y0, int* x1, int* y1, const unsigned char* reference,
                             unsigned char* scratch = nullptr, int interpolation = 0);
/// Mesh pass: nodes of a grid of the given cell size slide to their best patch match; the image is warped
/// piecewise linearly over the grid's triangles.
int MP_UI_buildAlignmentDetail(const unsigned short* master, unsigned short* image, int width, int height,
                               int cellSize, float* before, float quality, float radius, float threshold,
                               float* after, const unsigned char* reference, unsigned char* scratch = nullptr,
                               int interpolation = 0);
/// Micro-mesh pass: the mesh pass with cell size 10, quality 0, radius 0 and threshold 0.9.
int MP_UI_buildAlignmentMicroDetail(const unsigned short* master, unsigned short* image, int width,
                                    int height, float* before, float* after, const unsigned char* reference,
                                    unsigned char* scratch = nullptr, int interpolation = 0);

/// Score of a rotation by angle (radians) about (cx, cy): sampled share of equal bitmap bytes. The later
/// form stops counting once the candidate cannot beat best.
float MP_buildAlignmentRotateSingle(const unsigned char* reference, const unsigned char* bitmap, int width,
                                    int height, float angle, float cx, float cy, float best = 2.0f);
/// Score of a scale about (cx, cy), as MP_buildAlignmentRotateSingle.
float MP_buildAlignmentZoomSingle(const unsigned char* reference, const unsigned char* bitmap, int width,
                                  int height, float scale, float cx, float cy, float best = 2.0f);

// --- search results, for the series' log and the tests ---------------------------------------------------
namespace mp_align {

/// The transform a rigid search settled on.
struct RigidResult {
    float value = 0.0f; // shift: unused; rotation: angle in radians; zoom: scale factor
    float cx = 0.0f;
    float cy = 0.0f;
    float score = 0.0f;
    int dx = 0; // shift only
    int dy = 0;
};

/// Shift search of the pass on a smoothed bitmap, with the form's rules; bounded by the frame size.
RigidResult searchShift(const unsigned char* reference, const unsigned char* bitmap, int width, int height,
                        float quality, float radius);
/// Rotation search of the pass.
RigidResult searchRotate(const unsigned char* reference, const unsigned char* bitmap, int width, int height);
/// Zoom search of the pass.
RigidResult searchZoom(const unsigned char* reference, const unsigned char* bitmap, int width, int height);

/// Candidate offsets in the order 0, -1, +1, -2, +2, ... up to +-m.
std::vector<int> alternatingOrder(int m);

/// Node count per side of the mesh for an image and cell size (2..101).
int meshSize(int width, int height, int cellSize);

/// Working buffers of one pass: caller's block or its own, freed with the pass.
struct PassBuffers {
    unsigned char* bitmap = nullptr;
    unsigned char* smooth = nullptr;
    unsigned short* copy = nullptr;
    void* owned = nullptr;
    ~PassBuffers();
};

/// Steps 1..4 of every pass: null tests, buffers, the image's bitmap and the before value. Returns 1 when
/// the pass should search, else the result code.
int beginPass(const unsigned short* master, const unsigned short* image, int width, int height,
              const unsigned char* reference, unsigned char* scratch, bool shiftRules, PassBuffers& buffers,
              float* before, float* beforeValue);
/// Steps 7..8: bitmap of the copy, the after value and the acceptance rule; copies the copy back on
/// success. 0 or -5.
int finishPass(unsigned short* image, int width, int height, const unsigned char* reference,
               PassBuffers& buffers, float beforeValue, float* after);

} // namespace mp_align
