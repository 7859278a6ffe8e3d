/*
 * Holds a set of process-wide settings and debug counters, reports disk space, fills the alignment
 * tuning from a quality level, and samples 16-bit RGB images with bilinear blending in integer
 * arithmetic. The samplers take their blending weights from MP_zoomTable, so MP_UI_CalcZoomTable
 * has to run before them; until then each weight is 0 and they return the upper left neighbour
 * unblended. Only the disk query pointer is atomic: the settings, the tuning and the table are
 * plain globals, so they should not be changed while another thread reads them.
 */
#include "MP_later.h"

#include <sys/statvfs.h>

#include <atomic>
#include <cinttypes>
#include <cmath>
#include <cstdio>

// The setters store what they are given without a range check, and these are the values read
// before the first call.
static int MP_foregroundcolor = 0xffffff;
static float MP_styleshade = 0.0f;
static int MP_stencilactivemode = 1;
static int MP_undosavemode = 0;
static int MP_panoramamergemode = 0;
static int MP_brushshape = 0;

int64_t MP_debugCounter[9] = {};
MP_AlignTuning MP_alignTuning{};
// Weight of the second neighbour, 0 to 16384, indexed by the fraction of a coordinate times 65535.
int32_t MP_zoomTable[65536];

void MP_UI_SetForegroundColor(int rgb) { MP_foregroundcolor = rgb; }
int MP_UI_GetForegroundColor() { return MP_foregroundcolor; }
void MP_UI_SetStyleShade(float shade) { MP_styleshade = shade; }
float MP_UI_GetStyleShade() { return MP_styleshade; }
void MP_UI_SetStencilActiveMode(int mode) { MP_stencilactivemode = mode; }
int MP_UI_GetStencilActiveMode() { return MP_stencilactivemode; }
void MP_UI_SetUndoSaveMode(int mode) { MP_undosavemode = mode; }
int MP_UI_GetUndoSaveMode() { return MP_undosavemode; }
void MP_UI_SetPanoramaMergeMode(int mode) { MP_panoramamergemode = mode; }
int MP_UI_GetPanoramaMergeMode() { return MP_panoramamergemode; }
void MP_UI_SetBrushShape(int shape) { MP_brushshape = shape; }
int MP_UI_GetBrushShape() { return MP_brushshape; }

void MP_UI_ResetDebugCounters() {
    for (auto& c : MP_debugCounter)
        c = 0;
}

void MP_UI_PrintDebugCounters() {
    // Labels count from 1: c1 is MP_debugCounter[0].
    for (int i = 0; i < 9; ++i)
        std::printf("c%d:%" PRId64 "\r\n", i + 1, MP_debugCounter[i]);
}

namespace {
// Replaces statvfs while set; null means the system call itself.
std::atomic<MP_DiskStatFunction> s_diskStat{nullptr};
} // namespace

void MP_SetDiskStatFunction(MP_DiskStatFunction function) { s_diskStat.store(function); }

// Both results are -1 when the path is null or the query fails, so a caller can tell failure from
// a full disk. Either output pointer may be null.
void MP_UI_GetDiskFreeSpace(const char* path, double* totalGB, double* freeGB) {
    double total = -1.0, free = -1.0;
    struct statvfs info {};
    // Loaded once, so that the test for null and the call see the same function even if it is
    // replaced meanwhile.
    const MP_DiskStatFunction query = s_diskStat.load();
    if (path && (query ? query(path, &info) : statvfs(path, &info)) == 0) {
        // Units of 2^30 bytes: 262144 blocks of 4096 bytes make 1.0.
        const double gib = 1024.0 * 1024.0 * 1024.0;
        total = double(info.f_blocks) * double(info.f_frsize) / gib;
        // What the program may write: the blocks kept back for the administrator (often 5 % of the
        // disk) are free but not ours, and the undo clean-up must not count on them.
        free = double(info.f_bavail) * double(info.f_frsize) / gib;
    }
    if (totalGB)
        *totalGB = total;
    if (freeGB)
        *freeGB = free;
}

// A level outside 0..3 is treated as 1. The result is the character count of printf, not a status.
int MP_UI_SetAlignQuality(int quality) {
    if (quality < 0 || quality > 3)
        quality = 1;
    MP_AlignTuning& t = MP_alignTuning;
    // These five are the same at each level; the rest comes from the tables below.
    t.alignMinImprovement = 0.002f;
    t.alignScrollPatienceX = 2147483647;
    t.alignScrollGrid = 37;
    t.alignAcceptMinGain = 0.001f;
    t.alignAcceptMinMatch = 0.5f;

    // Indexed by the level, so a further level needs an entry in each table as well as a wider
    // range check above. Most values grow with the level; the match grid stays at 100 from level 1
    // on.
    static const int maxPasses[4] = {4, 5, 6, 7};
    static const float scrollRadius[4] = {0.06f, 0.10f, 0.16f, 0.24f};
    static const int scrollPatience[4] = {20, 30, 40, 50};
    static const int detailPatience[4] = {20, 30, 60, 90};
    static const int rotateCentres[4] = {1, 2, 3, 4};
    static const int rotateSteps[4] = {8, 10, 12, 14};
    static const float rotateMaxAngle[4] = {4.0f, 5.0f, 6.0f, 7.0f};
    static const int zoomCentres[4] = {2, 3, 4, 5};
    static const int zoomSteps[4] = {10, 20, 30, 40};
    static const float zoomMaxChange[4] = {0.08f, 0.10f, 0.12f, 0.15f};
    static const int matchGrid[4] = {80, 100, 100, 100};

    t.alignMaxPasses = maxPasses[quality];
    t.alignScrollRadius = scrollRadius[quality];
    t.alignScrollPatience = scrollPatience[quality];
    t.alignDetailPatience = detailPatience[quality];
    t.alignRotateCentreSteps = rotateCentres[quality];
    t.alignRotateAngleSteps = rotateSteps[quality];
    t.alignRotateMaxAngle = rotateMaxAngle[quality];
    t.alignZoomCentreSteps = zoomCentres[quality];
    t.alignZoomSteps = zoomSteps[quality];
    t.alignZoomMaxChange = zoomMaxChange[quality];
    t.alignRotateMatchGrid = matchGrid[quality];
    t.alignRotateMatchGridCentred = matchGrid[quality];
    t.alignZoomMatchGrid = matchGrid[quality];
    t.alignZoomMatchGridCentred = matchGrid[quality];
    return std::printf("Align Quality: %d\r\n", quality);
}

// Fills the whole table with one of six curves through (0, 0), (0.5, 0.5) and (1, 1). Kind 1 is
// linear; the others are steeper in the middle and so give harder transitions between pixels. At a
// fraction of 0.25, kind 1 stores 4096 and kind 2 about 2399. An unknown kind stores zeros, which
// turns blending off.
int MP_UI_CalcZoomTable(int kind) {
    const float pi = 3.1415927f;
    for (int i = 0; i < 65536; ++i) {
        const float a = float(i) / 65535.0f;
        const float b = a - 0.5f;
        // Sign and magnitude are split because the roots below are not defined for the negative
        // half.
        const float s = b > 0.0f ? 1.0f : (b < 0.0f ? -1.0f : 0.0f);
        const float m = 2.0f * std::fabs(b);
        float v = 0.0f;
        switch (kind) {
        case 1: v = a; break;
        case 2: v = (s * std::sqrt(m) + 1.0f) * 0.5f; break;
        case 3: v = (s * std::pow(m, 0.333f) + 1.0f) * 0.5f; break;
        case 4: v = (std::sin(b * pi) + 1.0f) * 0.5f; break;
        case 5: v = (std::sin(s * std::sqrt(m) * 0.5f * pi) + 1.0f) * 0.5f; break;
        case 6: v = (std::sin(s * std::pow(m, 0.333f) * 0.5f * pi) + 1.0f) * 0.5f; break;
        default: v = 0.0f; break;
        }
        // Keeps rounding from pushing a weight outside 0..16384, the range blendPixel's arithmetic
        // depends on.
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        MP_zoomTable[i] = int32_t(v * 16384.0f);
    }
    return std::printf("MP_UI_CalcZoomTable: %d\r\n", kind);
}

namespace {

// Weight of the second neighbour for a coordinate; negative fractions wrap in the 16-bit index.
inline int32_t zoomWeight(float c) {
    // For 2.5 the index is 32767, the middle of the table. For -0.25 the cast gives k = 0 and
    // index -16383, which wraps to 49153, the entry for about 0.75.
    const int k = int(c);
    const int index = int((c - float(k)) * 65535.0f);
    return MP_zoomTable[index & 0xffff];
}

inline int clampIndex(int v, int size) { return v < 0 ? 0 : (v >= size ? size - 1 : v); }

// Blends vertically in the left and right columns, then horizontally between the two. The weights
// of a pair sum to 16384, so the largest sum is 65535 * 16384, which fits in 32 bits. A weight of
// 16384 gives the second neighbour exactly.
inline void blendPixel(const unsigned short* src, int width, int x0, int x1, int y0, int y1, int32_t fx,
                       int32_t fy, unsigned short* out) {
    // The first digit is the column and the second the row: p01 is x0, y1.
    const unsigned short* p00 = src + (size_t(y0) * width + x0) * 3;
    const unsigned short* p01 = src + (size_t(y1) * width + x0) * 3;
    const unsigned short* p10 = src + (size_t(y0) * width + x1) * 3;
    const unsigned short* p11 = src + (size_t(y1) * width + x1) * 3;
    for (int c = 0; c < 3; ++c) {
        const int32_t left = ((16384 - fy) * int32_t(p00[c]) + fy * int32_t(p01[c])) >> 14;
        const int32_t right = ((16384 - fy) * int32_t(p10[c]) + fy * int32_t(p11[c])) >> 14;
        out[c] = static_cast<unsigned short>(((16384 - fx) * left + fx * right) >> 14);
    }
}

// Samples one output row along a source row; width is both the source width and the number of
// output pixels. The row pair and its weight are worked out once, since y does not change. With
// SkipOutside, output pixels whose column lies outside keep their old contents; otherwise the
// column is clamped to the edge. Rows are clamped in both cases.
template <bool SkipOutside>
void sampleRow(float x0, float dx, float y, int width, int height, const unsigned short* src,
               unsigned short* out) {
    const int y0 = clampIndex(int(y), height);
    const int y1 = y0 + 1 < height ? y0 + 1 : height - 1;
    const int32_t fy = zoomWeight(y);
    float x = x0;
    for (int i = 0; i < width; ++i, x += dx) {
        int k = int(x);
        if (SkipOutside) {
            // The cast truncates towards zero, so an x between -1 and 0 still counts as column 0
            // and is drawn.
            if (k < 0 || k >= width)
                continue;
        } else {
            k = clampIndex(k, width);
        }
        // The last column has no right neighbour and blends with itself.
        const int k1 = k + 1 < width ? k + 1 : width - 1;
        blendPixel(src, width, k, k1, y0, y1, zoomWeight(x), fy, out + size_t(i) * 3);
    }
}

} // namespace

// Coordinates are in pixels. Only the neighbour indices are clamped; the weights come from the
// coordinates as given.
void MP_tex2D16intBilinearFixed(float x, float y, int width, int height, const unsigned short* src,
                                unsigned short* out) {
    const int x0 = clampIndex(int(x), width);
    const int x1 = x0 + 1 < width ? x0 + 1 : width - 1;
    const int y0 = clampIndex(int(y), height);
    const int y1 = y0 + 1 < height ? y0 + 1 : height - 1;
    blendPixel(src, width, x0, x1, y0, y1, zoomWeight(x), zoomWeight(y), out);
}

void MP_tex2D16intBilinearRowFixed(float x0, float dx, float y, int width, int height,
                                   const unsigned short* src, unsigned short* out) {
    sampleRow<false>(x0, dx, y, width, height, src, out);
}

// The caller must have filled the output row beforehand, since skipped pixels are not written.
void MP_tex2D16intBilinearRowFixed2(float x0, float dx, float y, int width, int height,
                                    const unsigned short* src, unsigned short* out) {
    sampleRow<true>(x0, dx, y, width, height, src, out);
}
