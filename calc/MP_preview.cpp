/*
 * Resamples a source rectangle of a 16-bit picture or map into a destination by row copy, bilinear
 * interpolation or box average. Each resampling entry packs its float arguments into a Zoom on its
 * own stack through makeZoom and draws nothing when that refuses them. The entries on the calling
 * thread run a row function over the full height; the banded ones hand the same Zoom to the pool
 * tasks through runBands, which must not return before the tasks are done because they read that
 * stack object. The closing size calculation is independent of this and publishes its scale to the
 * shared state.
 */
#include "MP_preview.h"

#include "MP_render_tables.h"
#include "MP_state.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kOne = 16384; // 1.0 in the 14-bit fixed point of the bilinear paths

/// The eleven arguments in integer form, as the row tasks read them.
struct Zoom {
    int dstW = 0, dstH = 0, dstPitch = 0, srcW = 0, srcH = 0;
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    float sx = 0.0f, sy = 0.0f; // source pixels per destination pixel
    const void* src = nullptr;
    void* dst = nullptr;
};

/// False when nothing may be drawn: a null buffer, an empty destination or an empty source (which could
/// not be read without leaving it).
bool makeZoom(Zoom& z, float dstW, float dstH, float dstPitch, float srcW, float srcH, float x0, float y0,
              float x1, float y1, const void* src, void* dst) {
    // The comparisons are negated so that a NaN size fails too. A source of at least 1 x 1 is what
    // lets clampEdge return a valid index.
    if (!src || !dst || !(dstW > 0.0f) || !(dstH > 0.0f) || !(srcW >= 1.0f) || !(srcH >= 1.0f))
        return false;
    z.dstW = int(dstW);
    z.dstH = int(dstH);
    z.dstPitch = int(dstPitch);
    z.srcW = int(srcW);
    z.srcH = int(srcH);
    // A size such as 0.5 passes the float test above but truncates to 0, so the integers are
    // checked again.
    if (z.dstW < 1 || z.dstH < 1)
        return false;
    // A pitch below the width, 0 included, is taken as tightly packed rows; otherwise neighbouring
    // rows would overlap, and bands running at once would write the same pixels.
    if (z.dstPitch < z.dstW)
        z.dstPitch = z.dstW;
    z.x0 = x0;
    z.y0 = y0;
    z.x1 = x1;
    z.y1 = y1;
    // These steps divide by the float size as passed in, before truncation; interpolate2Rows
    // derives its own steps from the truncated size.
    z.sx = (x1 - x0) / dstW;
    z.sy = (y1 - y0) / dstH;
    z.src = src;
    z.dst = dst;
    return true;
}

// Needs size >= 1; the result is then in 0..size - 1.
inline int clampEdge(int v, int size) {
    if (v < 0)
        v = 0;
    return v >= size ? size - 1 : v;
}

inline const Zoom& zoomOf(const TaskFuncParams& tp) { return *static_cast<const Zoom*>(tp.params_v); }

/// Band k (1..n) ends at destination row trunc(k * height / n), computed in float.
void runBands(MP_TaskFunc task, const Zoom& z) {
    // The const is dropped only to fit the untyped block pointer, and zoomOf puts it back. The
    // tasks read z in place, which works because runRowBands waits for them.
    mp_render::runRowBands(task, 0, z.dstH, const_cast<Zoom*>(&z));
}

enum class Method { Copy, Bilinear, Box };

// Copy needs an exact match with the truncated destination size. One axis reduced by less than 2
// is enough for bilinear: a 400 x 300 rectangle drawn at 100 x 200 has steps 4 and 1.5 and is
// interpolated. Box therefore has a half window of at least 1 on both axes, which boxRows needs to
// have pixels to average.
Method methodOf(const Zoom& z) {
    if (z.x1 - z.x0 == float(z.dstW) && z.y1 - z.y0 == float(z.dstH))
        return Method::Copy;
    if (z.sx < 2.0f || z.sy < 2.0f)
        return Method::Bilinear;
    return Method::Box;
}

void copyRows(const Zoom& z, int from, int to) {
    const auto* src = static_cast<const uint16_t*>(z.src);
    auto* dst = static_cast<uint16_t*>(z.dst);
    const int sx = int(z.x0), sy = int(z.y0);
    // Only the part of the rectangle inside the source is copied; the rest of the destination stays.
    const int first = sx < 0 ? -sx : 0;
    int last = z.dstW;
    // With a source 100 wide, sx = 90 and dstW = 20, last becomes 10 and the right half of each
    // row is left as it was. With sx = -5, first is 5 and copying starts at source column 0.
    if (sx + last > z.srcW)
        last = z.srcW - sx;
    if (last <= first)
        return;
    for (int i = from; i < to; ++i) {
        const int row = sy + i;
        // Rows outside the source are skipped, not clamped to the edge as in the bilinear path.
        if (row < 0 || row >= z.srcH)
            continue;
        // A pixel is three 16-bit channels, hence the 3 for the element offset and the 6 for the
        // byte count.
        std::memcpy(dst + (size_t(i) * size_t(z.dstPitch) + size_t(first)) * 3,
                    src + (size_t(row) * size_t(z.srcW) + size_t(sx + first)) * 3, size_t(last - first) * 6);
    }
}

// A copy of a full-size picture (the post-processing's working image) is bound by memory bandwidth, which
// one thread does not reach.
void MP_task_zoomPreviewPictureCopy(TaskFuncParams tp) { copyRows(zoomOf(tp), tp.y_start, tp.y_end); }

/// Left and right neighbour and the weight of a bilinear sample position, clamped to the edge.
struct Tap {
    int lo, hi, w;
};

inline Tap tapOf(float f, int size) {
    const int t = int(f);
    const int lo = clampEdge(t, size);
    const int hi = clampEdge(lo + 1, size);
    return {lo, hi, int((f - float(t)) * float(kOne))};
}

void interpolateRows(const Zoom& z, int yStart, int yEnd) {
    // The column positions are the same for every row, so they are worked out once per call. Each
    // band has its own table, so tasks share only read-only data and write separate rows.
    auto* table = static_cast<Tap*>(std::malloc(sizeof(Tap) * size_t(z.dstW)));
    if (!table)
        return;
    for (int j = 0; j < z.dstW; ++j)
        table[j] = tapOf(float(j) * z.sx + z.x0, z.srcW);
    const auto* src = static_cast<const uint16_t*>(z.src);
    auto* dst = static_cast<uint16_t*>(z.dst);
    for (int i = yStart; i < yEnd; ++i) {
        const Tap ty = tapOf(float(i) * z.sy + z.y0, z.srcH);
        const uint32_t wy = uint32_t(ty.w), vy = uint32_t(kOne - ty.w);
        const uint16_t* top = src + size_t(ty.lo) * size_t(z.srcW) * 3;
        const uint16_t* bottom = src + size_t(ty.hi) * size_t(z.srcW) * 3;
        uint16_t* out = dst + size_t(i) * size_t(z.dstPitch) * 3;
        for (int j = 0; j < z.dstW; ++j, out += 3) {
            const Tap& tx = table[j];
            const int l = 3 * tx.lo, r = 3 * tx.hi;
            const uint32_t wx = uint32_t(tx.w), vx = uint32_t(kOne - tx.w);
            for (int ch = 0; ch < 3; ++ch) {
                // Mixes vertically for the left and the right column, then horizontally. The two
                // weights add up to 16384, so a sum is at most 65535 * 16384 and fits 32 bits.
                // Example: top 1000, bottom 2000 and wy 4096 give (2000 * 4096 + 1000 * 12288) >>
                // 14 = 1250.
                const uint32_t a = (bottom[l + ch] * wy + top[l + ch] * vy) >> 14;
                const uint32_t b = (bottom[r + ch] * wy + top[r + ch] * vy) >> 14;
                out[ch] = uint16_t((b * wx + a * vx) >> 14);
            }
        }
    }
    std::free(table);
}

inline int imax(int a, int b) { return a > b ? a : b; }
inline int imin(int a, int b) { return a < b ? a : b; }

void boxRows(const Zoom& z, int yStart, int yEnd) {
    // The half window is truncated: a step of 5 gives 2. A step below 2 gives 0, so the window is
    // empty and the pixel is left alone.
    const int hx = int(0.5f * z.sx), hy = int(0.5f * z.sy);
    const int ix0 = int(z.x0), iy0 = int(z.y0);
    const auto* src = static_cast<const uint16_t*>(z.src);
    auto* dst = static_cast<uint16_t*>(z.dst);
    for (int i = yStart; i < yEnd; ++i) {
        const int cy = int(float(i) * z.sy);
        const int ya = imax(0, iy0 - hy + cy);
        // The end is exclusive, so the window runs from centre - h to centre + h - 1. With a step
        // of 5 and x0 = 0, column 10 has its centre at 50 and averages source columns 48 to 51.
        const int yb = imin(z.srcH, cy + hy + iy0);
        uint16_t* out = dst + size_t(i) * size_t(z.dstPitch) * 3;
        for (int j = 0; j < z.dstW; ++j, out += 3) {
            const int cx = int(float(j) * z.sx);
            const int xa = imax(0, ix0 - hx + cx);
            const int xb = imin(z.srcW, cx + hx + ix0);
            if (xb <= xa || yb <= ya)
                continue; // a window wholly outside the source has nothing to average
            uint32_t r = 0, g = 0, b = 0;
            for (int y = ya; y < yb; ++y) {
                const uint16_t* q = src + (size_t(y) * size_t(z.srcW) + size_t(xa)) * 3;
                for (int x = xa; x < xb; ++x, q += 3) {
                    r += q[0];
                    g += q[1];
                    b += q[2];
                }
            }
            // Divides by the pixels really summed, so a window cut off at the edge of the source
            // is not darkened.
            const float inv = 1.0f / float((xb - xa) * (yb - ya));
            out[0] = uint16_t(int(float(r) * inv));
            out[1] = uint16_t(int(float(g) * inv));
            out[2] = uint16_t(int(float(b) * inv));
        }
    }
}

// Unlike boxRows, the window includes its last row and column. A step of 5 averages five columns,
// 48 to 52 around centre 50, and a step below 2 still reads the one centre pixel, so this works at
// every ratio.
void weightmapRows(const Zoom& z) {
    const int hx = int(0.5f * z.sx), hy = int(0.5f * z.sy);
    const int ix0 = int(z.x0), iy0 = int(z.y0);
    const auto* src = static_cast<const int16_t*>(z.src);
    auto* dst = static_cast<int16_t*>(z.dst);
    for (int i = 0; i < z.dstH; ++i) {
        const int cy = int(float(i) * z.sy);
        const int ya = imax(0, iy0 - hy + cy);
        const int yb = imin(z.srcH - 1, cy + hy + iy0);
        int16_t* out = dst + size_t(i) * size_t(z.dstPitch);
        for (int j = 0; j < z.dstW; ++j) {
            const int cx = int(float(j) * z.sx);
            const int xa = imax(0, ix0 - hx + cx);
            const int xb = imin(z.srcW - 1, cx + hx + ix0);
            // With inclusive ends, equal bounds mean one pixel; only a window wholly outside the
            // source is skipped, and its entry keeps the old value.
            if (xb < xa || yb < ya)
                continue;
            int32_t sum = 0;
            for (int y = ya; y <= yb; ++y) {
                const int16_t* q = src + size_t(y) * size_t(z.srcW);
                for (int x = xa; x <= xb; ++x)
                    sum += q[x];
            }
            // The + 1 counts the inclusive end. The conversion truncates toward zero, so a mean of
            // -3.5 becomes -3.
            out[j] = int16_t(int(float(sum) * (1.0f / float((xb - xa + 1) * (yb - ya + 1)))));
        }
    }
}

// The column entry with both weights ready made; w0 + w1 is kOne.
struct Tap2 {
    int c0, c1, w0, w1;
};

void interpolate2Rows(const Zoom& z, int yStart, int yEnd) {
    auto* table = static_cast<Tap2*>(std::malloc(sizeof(Tap2) * size_t(z.dstW)));
    if (!table)
        return; // the band keeps its rows
    // Uses the truncated destination size, so these steps can differ slightly from z.sx and z.sy
    // when a fractional size was passed.
    const float stepX = (z.x1 - z.x0) / float(z.dstW);
    const float stepY = (z.y1 - z.y0) / float(z.dstH);
    for (int j = 0; j < z.dstW; ++j) {
        const Tap t = tapOf(z.x0 + stepX * float(j), z.srcW);
        table[j] = {t.lo, t.hi, kOne - t.w, t.w};
    }
    const auto* src = static_cast<const uint16_t*>(z.src);
    auto* dst = static_cast<uint16_t*>(z.dst);
    for (int i = yStart; i < yEnd; ++i) {
        const Tap ty = tapOf(z.y0 + stepY * float(i), z.srcH);
        const int g = ty.w;
        const uint16_t* s0 = src + size_t(ty.lo) * size_t(z.srcW);
        const uint16_t* s1 = src + size_t(ty.hi) * size_t(z.srcW);
        uint16_t* out = dst + size_t(i) * size_t(z.dstPitch);
        for (int j = 0; j < z.dstW; ++j) {
            const Tap2& e = table[j];
            // Signed arithmetic is enough here: 65535 * 16384 is still below the limit of a 32-bit
            // int.
            const int a = (int(s0[e.c0]) * (kOne - g) + int(s1[e.c0]) * g) >> 14;
            const int c = (int(s0[e.c1]) * (kOne - g) + int(s1[e.c1]) * g) >> 14;
            out[j] = uint16_t((a * e.w0 + c * e.w1) >> 14);
        }
    }
    std::free(table);
}

} // namespace

// params_v must point to a Zoom that stays alive until the task has run; y_start is included,
// y_end is not.
void MP_task_zoomPreviewPictureInterpolate(TaskFuncParams tp) {
    interpolateRows(zoomOf(tp), tp.y_start, tp.y_end);
}

void MP_task_zoomPreviewPictureInterpolateLowQuantize(TaskFuncParams tp) {
    boxRows(zoomOf(tp), tp.y_start, tp.y_end);
}

void MP_task_zoomPreviewPictureInterpolate2(TaskFuncParams tp) {
    interpolate2Rows(zoomOf(tp), tp.y_start, tp.y_end);
}

// The two macros belong together: MP_ZOOM_MAKE picks up the parameters by the names that
// MP_ZOOM_ARGS declares, so a renamed parameter must change in both.
#define MP_ZOOM_ARGS                                                                                         \
    float dstW, float dstH, float dstPitch, float srcW, float srcH, float x0, float y0, float x1, float y1
#define MP_ZOOM_MAKE(z, src, dst) makeZoom(z, dstW, dstH, dstPitch, srcW, srcH, x0, y0, x1, y1, src, dst)

void MP_UI_zoomPreviewPictureSimple(MP_ZOOM_ARGS, const unsigned short* src, unsigned short* dst) {
    Zoom z;
    if (MP_ZOOM_MAKE(z, src, dst))
        copyRows(z, 0, z.dstH);
}

void MP_UI_zoomPreviewPictureInterpolate(MP_ZOOM_ARGS, const unsigned short* src, unsigned short* dst) {
    Zoom z;
    if (MP_ZOOM_MAKE(z, src, dst))
        interpolateRows(z, 0, z.dstH);
}

void MP_UI_zoomPreviewPictureInterpolateLowQuantize(MP_ZOOM_ARGS, const unsigned short* src,
                                                    unsigned short* dst) {
    Zoom z;
    if (MP_ZOOM_MAKE(z, src, dst))
        boxRows(z, 0, z.dstH);
}

void MP_MT_zoomPreviewPictureInterpolate(MP_ZOOM_ARGS, const unsigned short* src, unsigned short* dst) {
    Zoom z;
    if (MP_ZOOM_MAKE(z, src, dst))
        runBands(MP_task_zoomPreviewPictureInterpolate, z);
}

void MP_MT_zoomPreviewPictureInterpolateLowQuantize(MP_ZOOM_ARGS, const unsigned short* src,
                                                    unsigned short* dst) {
    Zoom z;
    if (MP_ZOOM_MAKE(z, src, dst))
        runBands(MP_task_zoomPreviewPictureInterpolateLowQuantize, z);
}

void MP_UI_zoomPreviewPicture(MP_ZOOM_ARGS, const unsigned short* src, unsigned short* dst) {
    Zoom z;
    if (!MP_ZOOM_MAKE(z, src, dst))
        return;
    switch (methodOf(z)) {
    case Method::Copy: copyRows(z, 0, z.dstH); break;
    case Method::Bilinear: interpolateRows(z, 0, z.dstH); break;
    case Method::Box: boxRows(z, 0, z.dstH); break;
    }
}

void MP_MT_zoomPreviewPicture(MP_ZOOM_ARGS, const unsigned short* src, unsigned short* dst) {
    Zoom z;
    if (!MP_ZOOM_MAKE(z, src, dst))
        return;
    // The method is chosen once, before the rows are split, so all bands of a picture use the same
    // one.
    switch (methodOf(z)) {
    case Method::Copy: runBands(MP_task_zoomPreviewPictureCopy, z); break;
    case Method::Bilinear: runBands(MP_task_zoomPreviewPictureInterpolate, z); break;
    case Method::Box: runBands(MP_task_zoomPreviewPictureInterpolateLowQuantize, z); break;
    }
}

void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(MP_ZOOM_ARGS, const short* src, short* dst) {
    Zoom z;
    if (MP_ZOOM_MAKE(z, src, dst))
        weightmapRows(z);
}

void MP_MT_zoomPreviewPictureInterpolate2(float dstW, float dstH, float dstPitch, float srcStride, float srcH,
                                          float x0, float y0, float x1, float y1, const unsigned short* src,
                                          unsigned short* dst) {
    Zoom z;
    // Calls makeZoom directly because the macro expects a parameter called srcW. The stride takes
    // that place and so serves both as the row step and as the limit for columns.
    if (makeZoom(z, dstW, dstH, dstPitch, srcStride, srcH, x0, y0, x1, y1, src, dst))
        runBands(MP_task_zoomPreviewPictureInterpolate2, z);
}

#undef MP_ZOOM_MAKE
#undef MP_ZOOM_ARGS

void MP_UI_calcPreviewResolution(float width, float height, float megapixels, float* previewW,
                                 float* previewH, float* factor) {
    const float limit = megapixels * 1000000.0f;
    float w = width, h = height, f = 1.0f;
    if (width * height > limit) {
        // Lowers the factor in steps of 0.001 until the area fits: 6000 x 4000 with a limit of 6
        // megapixels ends at about 0.5. After 980 steps, near 0.02, the search stops even if the
        // area is still too large.
        for (int k = 0; k < 980; ++k) {
            f -= 0.001f;
            w = width * f;
            h = height * f;
            if (w * h <= limit)
                break;
        }
    }
    // Taken from the size before it is truncated to whole pixels; a zero width gives 1 instead of
    // a division by zero.
    const float scale = width > 0.0f ? w / width : 1.0f;
    if (previewW)
        *previewW = float(int(w));
    if (previewH)
        *previewH = float(int(h));
    if (factor)
        *factor = scale;
    MP_UI_SetPreviewScalingFactor(scale);
}
