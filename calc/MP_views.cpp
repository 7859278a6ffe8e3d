/*
 * Paints previews of 16-bit RGB images into 32-bit view buffers: a comparison of two images with
 * its brightness bar, a crop view, a geometry view and a texture view. It also darkens a 16-bit
 * image around caption text. The image painters share one path: letterbox fits the picture into
 * the view, fillOutside paints the surroundings, and a row task fills the frame from a parameter
 * block. The tasks write only the rows of their own band and just read the block, so they need no
 * locks. Where the fitted frame is empty, only background is painted.
 */
#include "MP_views.h"

#include "MP_buffers.h"
#include "MP_helpers.h"
#include "MP_render_tables.h"
#include "MP_samplers.h"
#include "MP_state.h"
#include "buildform.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using mp_render::argb;

namespace {

// right and bottom are one past the last pixel, so the width is right - left. The default is
// empty: letterbox returns it for sizes below 1, and the crop view uses it to fill the whole view.
struct Frame {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
};

inline int clampTo(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Tries the full view height first and falls back to the full width if the picture would be too
// wide. A 3000 x 2000 image in an 800 x 600 view would need 900 columns, so it gets all 800 and
// 533 rows; top is 67 / 2 = 33 and bottom 566.
Frame letterbox(int W, int H, int imgW, int imgH) {
    Frame f;
    if (W < 1 || H < 1 || imgW < 1 || imgH < 1)
        return f; // nothing to fit
    const int fw = int(float(H) * float(imgW) / float(imgH));
    if (fw <= W) {
        f.left = (W - fw) / 2;
        f.right = f.left + fw;
        f.top = 0;
        f.bottom = H;
    } else {
        const int fh = int(float(W) * float(imgH) / float(imgW));
        f.top = (H - fh) / 2 > 0 ? (H - fh) / 2 : 0;
        f.bottom = f.top + fh;
        f.left = 0;
        f.right = W;
    }
    // The tasks index the view buffer by these edges without a further check, so rounding must not
    // push one past the view.
    f.left = clampTo(f.left, 0, W);
    f.right = clampTo(f.right, 0, W);
    f.top = clampTo(f.top, 0, H);
    f.bottom = clampTo(f.bottom, 0, H);
    return f;
}

/// Fills the view outside the frame with the background colour.
void fillOutside(unsigned int* dst, int W, int H, const Frame& f) {
    // Pixels inside the frame are left as they are, since a task paints them afterwards. With an
    // empty frame every pixel counts as outside.
    const uint32_t bg = mp_render::argbFromRgb(MP_UI_GetBackgroundColor());
    for (int y = 0; y < H; ++y) {
        unsigned int* row = dst + size_t(y) * size_t(W);
        const bool inside = y >= f.top && y < f.bottom;
        for (int x = 0; x < W; ++x)
            if (!inside || x < f.left || x >= f.right)
                row[x] = bg;
    }
}

/// The nearest image row and column of a frame pixel.
inline int frameRow(const Frame& f, int y, int imgH) {
    // The frame must not be empty, as its height is the divisor. For the rows 33 to 566 and an
    // image of 2000 rows, y = 300 gives 267 / 533 * 2000 = 1001.9 and thus row 1001.
    return clampTo(int(float(y - f.top) / float(f.bottom - f.top) * float(imgH)), 0, imgH - 1);
}

// --- compare view -----------------------------------------------------------------------------------------

struct CompareBlock {
    Frame f;
    int W, imgW, imgH;
    unsigned int* dst;
    const unsigned short* img[2];
    const mp_render::ScreenChannels* screen[2]; // how a side shows its pixels
    // One view column per frame row, counted from the frame's top; columns left of it show side 0,
    // the others side 1.
    const int* divider;
    // 65536 flags, indexed by the 16-bit brightness of an image pixel.
    const uint8_t* mask;
};

// Reads both sides at the same image position, so that the picture continues across the divider.
// Both images must therefore have the size imgW x imgH.
void MP_task_previewCompareView(TaskFuncParams tp) {
    const auto& b = *static_cast<const CompareBlock*>(tp.params_v);
    const float colStep = float(b.imgW) / float(b.f.right - b.f.left);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const int d = clampTo(b.divider[y - b.f.top], b.f.left, b.f.right - 1);
        const size_t row = size_t(frameRow(b.f, y, b.imgH)) * size_t(b.imgW);
        unsigned int* out = b.dst + size_t(y) * size_t(b.W);
        for (int x = b.f.left; x < b.f.right; ++x) {
            const int side = x < d ? 0 : 1;
            const int col = clampTo(int(float(x - b.f.left) * colStep), 0, b.imgW - 1);
            const unsigned short* p = b.img[side] + (row + size_t(col)) * 3;
            int c[3];
            (*b.screen[side])(p, c);
            // The mask is asked with the stored image value and not the shown one, so display
            // conversion does not move the highlight. The two conditions draw crossing diagonals
            // with a period of 4: row 0 inverts columns 0, 2, 4, row 1 columns 1, 5, 9. x - y may
            // be negative, but its remainder is still 0 on multiples of 4.
            if (b.mask[(int(p[0]) + 2 * int(p[1]) + int(p[2])) >> 2] &&
                ((x - y) % 4 == 0 || (x + y) % 4 == 2))
                for (int& v : c)
                    v = 255 - v;
            out[x] = argb(c[0], c[1], c[2]);
        }
    }
}

/// The highlight set of a compare mode over the values 0..top (65535 for images, 255 for the bar). The bar
/// excludes the lower bound of modes 2 and 3; the picture includes it.
std::vector<uint8_t> compareMask(int top, float lumA, float lumB, int mode, bool bar) {
    std::vector<uint8_t> mask(size_t(top) + 1, 0);
    const float t = float(top);
    // Mode 1 marks a band of 5 percent of the range to each side of both values. With top = 255
    // and lumA = 0.5 it runs from 114 to 140. Near the ends a bound may fall outside 0..top, which
    // simply cuts the band.
    const int a0 = int((lumA - 0.05f) * t), a1 = int((lumA + 0.05f) * t);
    const int b0 = int((lumB - 0.05f) * t), b1 = int((lumB + 0.05f) * t);
    const int lo = int(lumA * t), hi = int(lumB * t);
    for (int v = 0; v <= top; ++v) {
        bool on = false;
        switch (mode) {
        case 1: on = (v >= a0 && v <= a1) || (v >= b0 && v <= b1); break;
        case 2: on = (bar ? v > lo : v >= lo) && v <= hi; break;
        case 3: on = (bar ? v < lo : v <= lo) || v >= hi; break;
        // Other modes mark nothing, so the picture appears without hatching.
        default: break;
        }
        mask[size_t(v)] = on ? 1 : 0;
    }
    return mask;
}

} // namespace

// Gives the frame edges as fractions of the view, so top = 33 in a view 600 high becomes 0.055.
// Null result pointers are skipped, and a view size below 1 is replaced by 1 to avoid dividing by
// zero.
int MP_UI_previewCompareViewCalcValues(int W, int H, int imgW, int imgH, float* left, float* top,
                                       float* right, float* bottom) {
    const Frame f = letterbox(W, H, imgW, imgH);
    const float w = W > 0 ? float(W) : 1.0f, h = H > 0 ? float(H) : 1.0f;
    if (left)
        *left = float(f.left) / w;
    if (top)
        *top = float(f.top) / h;
    if (right)
        *right = float(f.right) / w;
    if (bottom)
        *bottom = float(f.bottom) / h;
    return 1;
}

int MP_UI_previewCompareViewLumMode(int W, int H, unsigned int* dst, int imgW, int imgH,
                                    const unsigned short* image1, const unsigned short* image2, int gamma1,
                                    int gamma2, float p1x, float p1y, float p2x, float p2y, int swap,
                                    float lumA, float lumB, int mode, const MP_DisplayConversion* display) {
    if (!dst || !image1 || !image2)
        return 0;
    // Puts the upper point first, so the interpolation below can count its rows downwards from
    // row1.
    if (p1y > p2y) {
        std::swap(p1x, p2x);
        std::swap(p1y, p2y);
    }
    const Frame f = letterbox(W, H, imgW, imgH);
    if (W > 0 && H > 0)
        fillOutside(dst, W, H, f);
    if (f.empty())
        return 1;
    std::vector<int> divider(size_t(f.bottom - f.top));
    // Extents less one, so the fractions 0 and 1 land on the first and the last pixel of the
    // frame.
    const float D = float(f.bottom - f.top - 1), E = float(f.right - f.left - 1);
    const int row1 = f.top + int(D * p1y), col1 = f.left + int(E * p1x);
    // Nearly level points would make the slope explode, so they become a split along a row: the
    // divider sits at the right edge above row1 and at the left edge from there on. This test
    // comes first, so two points close together in both directions also split by row.
    if (std::abs(p2y - p1y) <= 0.01f) {
        for (int y = f.top; y < f.bottom; ++y)
            divider[size_t(y - f.top)] = y < row1 ? f.right : f.left;
    } else if (std::abs(p2x - p1x) <= 0.01f) {
        for (int& d : divider)
            d = col1;
    } else {
        const int col2 = f.left + int(E * p2x), row2 = f.top + int(D * p2y);
        // Points on the same or adjacent rows would give a divisor of 0 or less, hence the
        // fallback to 1.
        const float s = row2 - row1 - 1 > 0 ? 1.0f / float(row2 - row1 - 1) : 1.0f;
        for (int y = f.top; y < f.bottom; ++y) {
            // k is 0 on row1 and 1 on the row before row2, and runs on beyond both so that the
            // line crosses the whole frame. With row1 = 25, row2 = 75, col1 = 50 and col2 = 150,
            // row 50 has k = 25 / 49 and column 101, while row 0 gives -1, which the task clamps
            // into the frame.
            const float k = float(y - row1) * s;
            divider[size_t(y - f.top)] = int((1.0f - k) * float(col1) + k * float(col2));
        }
    }
    const std::vector<uint8_t> mask = compareMask(65535, lumA, lumB, mode, false);
    const mp_render::ScreenChannels screens[2] = {{display, gamma1 != 0}, {display, gamma2 != 0}};
    CompareBlock b{};
    b.f = f;
    b.W = W;
    b.imgW = imgW;
    b.imgH = imgH;
    b.dst = dst;
    const int first = swap ? 1 : 0;
    const unsigned short* images[2] = {image1, image2};
    for (int side = 0; side < 2; ++side) {
        const int which = side ^ first; // swapped: each image takes the other's side with its own flag
        b.img[side] = images[which];
        b.screen[side] = &screens[which];
    }
    // The block holds bare pointers to the divider, the mask and the screens, so these locals must
    // outlive the run below.
    b.divider = divider.data();
    b.mask = mask.data();
    mp_render::runRowBands(MP_task_previewCompareView, f.top, f.bottom, &b);
    return 1;
}

// Draws a horizontal grey ramp and hatches the values that the mode highlights. Grey and hatch
// colour depend on the column alone, so they are computed once before the rows are filled.
int MP_UI_previewCompareViewBarLumMode(int W, int H, unsigned int* dst, float lumA, float lumB, int mode,
                                       int offset) {
    if (!dst || W < 1 || H < 1)
        return 0;
    const std::vector<uint8_t> mask = compareMask(255, lumA, lumB, mode, true);
    for (int x = 0; x < W; ++x) {
        const int e = (x * 255) / W;
        // Without a highlight mode the ramp is flattened to the greys 63 to 126.
        const int base = mode == 0 ? (e >> 2) + 63 : e;
        // Mixes the grey with its opposite so that the hatch shows at both ends: e = 200 becomes
        // 154, e = 50 becomes 98.
        const int hatch = mask[size_t(e)] ? (base * 176 + (255 - e) * 80) >> 8 : base;
        for (int y = 0; y < H; ++y) {
            // The second remainder keeps m within 0..5 for a negative offset too: -1 becomes 5.
            // Changing the offset moves the pattern along the rows.
            const int m = ((offset + y) % 6 + 6) % 6;
            // Two diagonals with a period of 6: column 0 is hatched at m = 0 and 4, column 1 at 1
            // and 3, and they meet at m = 2 in column 2.
            const int v = (m == x % 6 || m == 5 - ((x + 1) % 6)) ? hatch : base;
            dst[size_t(y) * size_t(W) + size_t(x)] = argb(v, v, v);
        }
    }
    return 1;
}

// --- crop picture -----------------------------------------------------------------------------------------

namespace {

struct CropBlock {
    Frame f;
    int W, imgW, imgH;
    // Crop bounds in view pixels, all exclusive: a pixel on a bound is already drawn as outside.
    int cl, cr, ct, cb;
    const unsigned short* img;
    unsigned int* dst;
    const MP_DisplayConversion* display;
};

void MP_task_previewCropView(TaskFuncParams tp) {
    const auto& b = *static_cast<const CropBlock*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const size_t row = size_t(frameRow(b.f, y, b.imgH)) * size_t(b.imgW);
        unsigned int* out = b.dst + size_t(y) * size_t(b.W);
        const bool rowInside = b.ct < y && y < b.cb;
        for (int x = b.f.left; x < b.f.right; ++x) {
            const int col = clampTo(int(float(x - b.f.left) / float(b.f.right - b.f.left) * float(b.imgW)), 0,
                                    b.imgW - 1);
            const uint32_t shown = mp_render::screenPixel(b.display, b.img + (row + size_t(col)) * 3);
            if (rowInside && b.cl < x && x < b.cr) {
                out[x] = shown;
            } else {
                const int r = int(shown >> 16 & 0xff), g = int(shown >> 8 & 0xff), bl = int(shown & 0xff);
                // Half the brightness plus 16, which lowers contrast and drops colour outside the
                // crop: black turns into 16, 200 into 116 and white into 143.
                const int grey = (((r + 2 * g + bl) >> 2) + 32) >> 1;
                out[x] = argb(grey, grey, grey);
            }
        }
    }
}

} // namespace

int MP_UI_previewCropView(int W, int H, unsigned int* dst, int imgW, int imgH, const unsigned short* image,
                          float cropLeft, float cropTop, float cropRight, float cropBottom, float* left,
                          float* top, float* right, float* bottom, const MP_DisplayConversion* display) {
    if (!dst || !image) {
        for (float* p : {left, top, right, bottom})
            if (p)
                *p = -1.0f;
        return 0;
    }
    // Comes before every early return below, so the caller gets the frame position even if nothing
    // is painted.
    MP_UI_previewCompareViewCalcValues(W, H, imgW, imgH, left, top, right, bottom);
    // The later form's crop window asks for the frame alone by passing every result pointer.
    if (lumivo::isLaterForm() && left && top && right)
        return 1;
    const Frame f = letterbox(W, H, imgW, imgH);
    if (W < 1 || H < 1)
        return 1;
    fillOutside(dst, W, H, Frame{}); // the whole view: the frame is painted over below
    if (f.empty())
        return 1;
    const float w = float(f.right - f.left - 1), h = float(f.bottom - f.top - 1);
    CropBlock b{};
    b.f = f;
    b.W = W;
    b.imgW = imgW;
    b.imgH = imgH;
    b.img = image;
    b.dst = dst;
    b.display = display;
    // Since the bounds are exclusive, they are moved out by one pixel where the crop edge lies in
    // the far half. In a frame with w = 100, cropLeft 0.25 lands on 25 and colour starts at column
    // 26, while 0.5 lands on 49 and colour starts at 50. The right and bottom edges mirror this,
    // moving out up to and including 0.5.
    b.cl = f.left + MP_f2int(w * cropLeft) - (cropLeft >= 0.5f ? 1 : 0);
    b.cr = f.left + MP_f2int(w * cropRight) + (cropRight <= 0.5f ? 1 : 0);
    b.ct = f.top + MP_f2int(h * cropTop) - (cropTop >= 0.5f ? 1 : 0);
    b.cb = f.top + MP_f2int(h * cropBottom) + (cropBottom <= 0.5f ? 1 : 0);
    mp_render::runRowBands(MP_task_previewCropView, f.top, f.bottom, &b);
    return 1;
}

// --- caption shadow ---------------------------------------------------------------------------------------

namespace {

constexpr int kShadowRadius = 5;

struct CaptionBlock {
    unsigned short* img;
    const unsigned short* layer;
    int imgW, layerW, layerH, clipL, clipT;
    int xa, xb;
};

// Darkens each pixel by the share of text in the window of up to 11 x 11 pixels around it. It
// reads text only from the layer and writes only to the image, so the order of rows does not
// matter. Text pixels themselves are left alone.
void MP_task_calcCropViewShadowedText(TaskFuncParams tp) {
    const auto& b = *static_cast<const CaptionBlock*>(tp.params_v);
    const auto isText = [&b](int lx, int ly) {
        return b.layer[(size_t(ly) * size_t(b.layerW) + size_t(lx)) * 3] != 0;
    };
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        // The layer's first pixel lies at clipL, clipT of the image, so layer coordinates are
        // image coordinates less that corner.
        const int ly = y - b.clipT;
        if (ly < 0 || ly >= b.layerH)
            continue;
        const int y0 = ly - kShadowRadius < 0 ? 0 : ly - kShadowRadius;
        const int y1 = ly + kShadowRadius >= b.layerH ? b.layerH - 1 : ly + kShadowRadius;
        for (int x = b.xa; x < b.xb; ++x) {
            const int lx = x - b.clipL;
            if (lx < 0 || lx >= b.layerW || isText(lx, ly))
                continue;
            const int x0 = lx - kShadowRadius < 0 ? 0 : lx - kShadowRadius;
            const int x1 = lx + kShadowRadius >= b.layerW ? b.layerW - 1 : lx + kShadowRadius;
            int n = 0;
            for (int wy = y0; wy <= y1; ++wy)
                for (int wx = x0; wx <= x1; ++wx)
                    n += isText(wx, wy) ? 1 : 0;
            // Counts only the window pixels inside the layer, so the shadow keeps its strength at
            // the layer's border, where a corner window has just 36 pixels.
            const int a = (x1 - x0 + 1) * (y1 - y0 + 1);
            // 256 leaves the pixel unchanged. With 30 text pixels out of 121, f is 192 and a value
            // of 40000 drops to 30000. The centre is not text, so n stays below a and the factor
            // never reaches 0.
            const int f = int(float(a - n) / float(a) * 256.0f);
            unsigned short* p = b.img + (size_t(y) * size_t(b.imgW) + size_t(x)) * 3;
            for (int k = 0; k < 3; ++k)
                p[k] = (unsigned short)((int(p[k]) * f) >> 8);
        }
    }
}

inline int workBound(int v, int clipLo, int clipHi) {
    return v < clipLo ? clipLo : (v > clipHi ? clipHi : v);
}

} // namespace

// Restricts the work to the text box widened by the shadow radius, since pixels farther away have
// no text in their window. No image height is passed, so the caller must keep clipBottom within
// the image.
void MP_UI_calcCropViewShadowedText(unsigned short* image, const unsigned short* layer, int imageWidth,
                                    int layerWidth, int layerHeight, int textLeft, int textRight, int textTop,
                                    int textBottom, int clipLeft, int clipRight, int clipTop,
                                    int clipBottom) {
    if (!image || !layer || imageWidth < 1 || layerWidth < 1 || layerHeight < 1)
        return;
    CaptionBlock b{};
    b.img = image;
    b.layer = layer;
    b.imgW = imageWidth;
    b.layerW = layerWidth;
    b.layerH = layerHeight;
    b.clipL = clipLeft;
    b.clipT = clipTop;
    // The image's columns bound the work area too: a clip rectangle reaching beyond it must not write there.
    const int right = clipRight < imageWidth ? clipRight : imageWidth;
    b.xa = workBound(textLeft - kShadowRadius, clipLeft < 0 ? 0 : clipLeft, right);
    b.xb = workBound(textRight + kShadowRadius, clipLeft < 0 ? 0 : clipLeft, right);
    const int ya = workBound(textTop - kShadowRadius, clipTop < 0 ? 0 : clipTop, clipBottom);
    const int yb = workBound(textBottom + kShadowRadius, clipTop < 0 ? 0 : clipTop, clipBottom);
    mp_render::runRowBands(MP_task_calcCropViewShadowedText, ya, yb, &b);
}

// --- geometry and texture pictures ------------------------------------------------------------------------

namespace {

struct SampleBlock {
    Frame f;
    int W, texW, texH, type;
    const unsigned short* tex;
    unsigned int* dst;
    const MP_DisplayConversion* display; // the geometry view's image only
};

/// Position of a frame pixel in the image: (x - left) / (frame width + 1) * image width.
inline float framePos(int v, int lo, int hi, int size) {
    // The added 1 keeps the divisor at 1 or more and the position below size: in a frame of 99
    // columns over 1000 image columns, the last one reads at 98 / 100 * 1000 = 980.
    return float(v - lo) / float(hi - lo + 1) * float(size);
}

// Interpolates in 16 bits first and converts to screen colours afterwards, so the display
// conversion sees an ordinary image pixel.
void MP_task_previewGeometryView(TaskFuncParams tp) {
    const auto& b = *static_cast<const SampleBlock*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const float v = framePos(y, b.f.top, b.f.bottom, b.texH);
        unsigned int* out = b.dst + size_t(y) * size_t(b.W);
        for (int x = b.f.left; x < b.f.right; ++x) {
            int r, g, bl;
            MP_tex2D16intBilinearToInt(b.texW, b.texH, b.tex, framePos(x, b.f.left, b.f.right, b.texW), v, &r,
                                       &g, &bl);
            const unsigned short p[3] = {(unsigned short)r, (unsigned short)g, (unsigned short)bl};
            out[x] = mp_render::screenPixel(b.display, p);
        }
    }
}

// Shows a texture according to its type. The last branch takes any other type as type 3, relying
// on MP_UI_previewTextureView to let only known types through.
void MP_task_previewTextureView(TaskFuncParams tp) {
    const auto& b = *static_cast<const SampleBlock*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const float v = framePos(y, b.f.top, b.f.bottom, b.texH);
        unsigned int* out = b.dst + size_t(y) * size_t(b.W);
        for (int x = b.f.left; x < b.f.right; ++x) {
            const float u = framePos(x, b.f.left, b.f.right, b.texW);
            int r = 0, g = 0, bl = 0;
            if (b.type == 0) {
                const int grey = MP_tex2D16intBilinearGreenToInt(b.texW, b.texH, b.tex, u, v) >> 8 & 0xff;
                out[x] = argb(grey, grey, grey);
                continue;
            }
            MP_tex2D16intToInt(b.texW, b.texH, b.tex, u, v, &r, &g, &bl);
            if (b.type == 1) {
                // A value above 65279 has the high byte 255, so this matches full red and blue
                // with no green at all.
                if (r > 65279 && g == 0 && bl > 65279) { // key colour: checkerboard of 8-pixel squares
                    const int grey = ((x >> 3) & 1) == ((y >> 3) & 1) ? 47 : 79;
                    out[x] = argb(grey, grey, grey);
                } else {
                    out[x] = argb(r >> 8, g >> 8, bl >> 8);
                }
            } else if (b.type == 2) {
                // Squeezes the range to half contrast around mid grey: 0 becomes 63 and 65535
                // becomes 191.
                out[x] = argb((r + 0x7fff) >> 9, (g + 0x7fff) >> 9, (bl + 0x7fff) >> 9);
            } else {
                // The mean of red and green, brought down to 8 bits in one shift: two full
                // channels give 131070 >> 9 = 255.
                const int grey = (r + g) >> 9;
                out[x] = argb(grey, grey, grey);
            }
        }
    }
}

} // namespace

int MP_UI_previewGeometryViewGeometries(int W, int H, unsigned int* dst, int imgW, int imgH,
                                        const unsigned short* image, const float* /*masks*/, int /*count*/,
                                        float /*intensity*/, const MP_DisplayConversion* display) {
    if (!dst || !image)
        return 0;
    const Frame f = letterbox(W, H, imgW, imgH);
    if (W < 1 || H < 1)
        return 1;
    // The frame may be empty for an image size below 1; the whole view is then background and the
    // task has no rows to paint.
    fillOutside(dst, W, H, f);
    SampleBlock b{f, W, imgW, imgH, 0, image, dst, display};
    mp_render::runRowBands(MP_task_previewGeometryView, f.top, f.bottom, &b);
    return 1;
}

// Returns 0 if there is no view buffer or the slot yields no usable picture, 1 otherwise, even if
// the type is not one it can draw.
int MP_UI_previewTextureView(int W, int H, unsigned int* dst, int slot) {
    const auto* tex = reinterpret_cast<const unsigned short*>(MP_UI_GetTexturePointer(slot));
    const int texW = MP_UI_GetTextureSizeX(slot), texH = MP_UI_GetTextureSizeY(slot);
    if (!dst || !tex || texW < 1 || texH < 1)
        return 0;
    const Frame f = letterbox(W, H, texW, texH);
    if (W < 1 || H < 1)
        return 1;
    fillOutside(dst, W, H, f);
    const int type = MP_UI_GetTextureTyp(slot);
    // Types 2 and 3 are drawn only with the later form. For a rejected type the background has
    // already been painted around the frame.
    const bool known = type == 0 || type == 1 || (lumivo::isLaterForm() && (type == 2 || type == 3));
    if (!known)
        return 1; // the frame stays as it was
    SampleBlock b{f, W, texW, texH, type, tex, dst, nullptr};
    mp_render::runRowBands(MP_task_previewTextureView, f.top, f.bottom, &b);
    return 1;
}
