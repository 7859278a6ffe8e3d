/*
 * Draws two pictures in 32-bit ARGB: a histogram of a 16-bit RGB image, and a box showing a
 * position, line, triangle, curve or colour. For the histogram, sampled pixels are counted into
 * one bin per picture column, smoothed and perhaps summed up, then scaled by the highest inner bin
 * and drawn as grid, areas and outlines in that order. The position box is composed in a 16-bit
 * RGB scratch picture, background first and marks after it, and is reduced to 8 bits per channel
 * at the very end. Later steps paint over or add to earlier ones, so their order decides what
 * stays visible.
 */
#include "MP_histogram.h"

#include "MP_buffers.h"
#include "MP_display.h"
#include "MP_painters.h"
#include "MP_preview.h"
#include "MP_render.h"
#include "MP_samplers.h"
#include "MP_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

namespace {

// Each component must already lie in 0..255: nothing is masked, so a larger value would spill into
// the channel above it.
inline uint32_t argbOf(int r, int g, int b) {
    return 0xff000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// Moving average over 2 * r + 1 bins, with the end bins repeated beyond the edges. It reads from a
// copy because h is overwritten as it goes. The factor 64 keeps fractions that the integer
// division would lose: counts 1, 2, 2 with r = 1 give 320 / 3 = 106 instead of 1. Smoothed arrays
// are therefore 64 times larger than plain counts.
void smooth(int* h, int bins, int r, std::vector<int>& scratch) {
    scratch.assign(h, h + bins);
    for (int i = 0; i < bins; ++i) {
        int sum = 0;
        for (int k = -r; k <= r; ++k)
            sum += 64 * scratch[size_t(std::clamp(i + k, 0, bins - 1))];
        h[i] = sum / (2 * r + 1);
    }
}

} // namespace

int MP_calcHistogramArrays(const unsigned short* src, int srcW, int srcH, int bins, int cumulative, int* red,
                           int* green, int* blue, int* luminance) {
    if (!src || srcW < 1 || srcH < 1 || bins < 1)
        return -1;
    int* arrays[4] = {red, green, blue, luminance};
    // Clears the spare entry too, so each array passed in must hold bins + 1 ints.
    for (int* a : arrays)
        if (a)
            std::fill(a, a + bins + 1, 0);
    // Bounds the work for large images: a width of 6000 gives step 40 and 150 sampled columns,
    // while a width of 300 gives step 4 and 75 columns.
    const int stepX = std::max(4, srcW / 150), stepY = std::max(4, srcH / 150);
    float wr, wg, wb;
    MP_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    // Weights as 8-bit fixed point, truncated: 0.5 becomes 128. The shift by 8 in the luminance
    // sum takes the factor out again.
    const int64_t wr8 = int64_t(wr * 256.0f), wg8 = int64_t(wg * 256.0f), wb8 = int64_t(wb * 256.0f);
    // A bin beyond the last (weights summing above one) lands in the spare entry.
    const auto bump = [bins](int* a, int64_t bin) {
        if (a)
            ++a[std::clamp<int64_t>(bin, 0, bins)];
    };
    for (int y = 0; y < srcH; y += stepY) {
        const unsigned short* row = src + size_t(y) * size_t(srcW) * 3;
        for (int x = 0; x < srcW; x += stepX) {
            const unsigned short* p = row + size_t(x) * 3;
            // Integer path: a 16-bit value times bins, divided by 65536. With 256 bins, 32768
            // falls into bin 128 and 65535 into bin 255, so a colour value stays below bins.
            if (bins < 16384) {
                for (int c = 0; c < 3; ++c)
                    bump(arrays[c], (int64_t(p[c]) * bins) >> 16);
                bump(luminance,
                     (((int64_t(p[0]) * wr8 + int64_t(p[1]) * wg8 + int64_t(p[2]) * wb8) >> 8) * bins) >> 16);
            } else {
                for (int c = 0; c < 3; ++c)
                    bump(arrays[c], int64_t(float(p[c]) / 65536.0f * float(bins)));
                const float l = float(p[0]) * wr + float(p[1]) * wg + float(p[2]) * wb;
                bump(luminance, int64_t(l / 65536.0f * float(bins)));
            }
        }
    }
    // Smoothing radius by bin count: none below 50 bins, 1 for 100 bins, 2 for 300 bins.
    const int r = bins < 50 ? 0 : std::max(1, bins / 150);
    std::vector<int> scratch;
    for (int* a : arrays) {
        if (!a)
            continue;
        if (r > 0)
            smooth(a, bins, r, scratch);
        // Summed after smoothing, so each bin holds the total of the smoothed bins up to it. The
        // spare entry is left out of the sum.
        if (cumulative)
            for (int i = 1; i < bins; ++i)
                a[i] += a[i - 1];
    }
    return r;
}

// The pitch counts pixels, not bytes, and may exceed the width. An empty picture or source returns
// 0 with the destination untouched.
int MP_UI_calcHistogram(const unsigned short* src, unsigned int* dst, int pitch, int srcW, int srcH,
                        int width, int height, int showLuminance, int showRed, int showGreen, int showBlue,
                        int cumulative) {
    if (!src || !dst)
        return -2;
    if (width < 1 || height < 1 || srcW < 1 || srcH < 1)
        return 0;
    // One bin per column, so the column x indexes the arrays directly in all the drawing below.
    const int bins = width;
    std::vector<int> h[4];
    try {
        for (auto& a : h)
            a.assign(size_t(bins) + 1, 0);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    // The order red, green, blue, luminance is shared by h, shown, tops and colours; changing it
    // in one place means changing it in all. Hidden arrays are counted too but ignored afterwards.
    const int r = MP_calcHistogramArrays(src, srcW, srcH, bins, cumulative, h[0].data(), h[1].data(),
                                         h[2].data(), h[3].data());
    const bool shown[4] = {showRed != 0, showGreen != 0, showBlue != 0, showLuminance != 0};

    // Starts at 1 so that the divisions by maxValue hold when the inner bins are all empty.
    int top = 1;
    // The scale ignores the end bins, so a spike of pure black or white does not flatten the rest.
    // Smoothing spreads bin 0 up to bin r, hence the start at r + 1. With 300 bins and r = 2 the
    // search covers bins 3 to 296.
    const int lo = r + 1, hi = bins - r - 2;
    for (int a = 0; a < 4; ++a) {
        if (!shown[a])
            continue;
        if (lo <= hi) {
            for (int i = lo; i <= hi; ++i)
                top = std::max(top, h[a][size_t(i)]);
        } else if (lo <= bins) {
            // Too narrow for an inner range: a width of 1 gives lo = 1, which is the spare entry
            // and still inside the array.
            top = std::max(top, h[a][size_t(lo)]);
        }
    }
    const float maxValue = float(top);

    const auto at = [&](int x, int y) -> unsigned int& { return dst[size_t(y) * size_t(pitch) + size_t(x)]; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            at(x, y) = 0xff202020u;
    // Grid of dotted lines a fifth of the size apart, with rows counted from the bottom and
    // columns from the left. Below 5 pixels the spacing is 0, and the loop stops after a single
    // line.
    const int q = height / 5, p = width / 5;
    for (int y = height - 1; y >= 0; y -= std::max(q, 1)) {
        for (int x = 0; x < width; x += 2)
            at(x, y) = 0xff606060u;
        if (q < 1)
            break;
    }
    for (int x = 0; x < width; x += std::max(p, 1)) {
        for (int y = 0; y < height; y += 2)
            at(x, y) = 0xff606060u;
        if (p < 1)
            break;
    }

    // Row where a column's area begins, counted from the top: at height 100, half the maximum
    // gives row 50. An end bin above the maximum gives a negative row, which the callers below
    // clamp to 0.
    const auto topRow = [&](int a, int x) {
        return height - int(float(h[a][size_t(x)]) / maxValue * float(height));
    };
    for (int x = 0; x < width; ++x) {
        // Brightness the column stands for, from black at the left to nearly white at the right:
        // at width 256 the last column gets 254.
        const int K = int(float(x) / float(bins) * 255.0f);
        int tops[4];
        // A hidden array gets the row below the picture, so it fills nothing.
        for (int a = 0; a < 4; ++a)
            tops[a] = shown[a] ? topRow(a, x) : height;
        const int lumTop = std::clamp(tops[3], 0, height);
        const int first = std::max(0, std::min(std::min(tops[0], tops[1]), std::min(tops[2], tops[3])));
        // Above the luminance area each colour adds K to its own channel, so overlapping areas mix
        // and the grid shows through: the background's 32 becomes 132 for K = 100.
        for (int y = first; y < lumTop; ++y) {
            const unsigned int c = at(x, y);
            int ch[3] = {int(c >> 16 & 0xff), int(c >> 8 & 0xff), int(c & 0xff)};
            for (int a = 0; a < 3; ++a)
                if (tops[a] < y)
                    ch[a] = std::min(255, ch[a] + K);
            at(x, y) = argbOf(ch[0], ch[1], ch[2]);
        }
        // The luminance area is overwritten with plain grey, hiding the grid and the colours below
        // its top.
        for (int y = lumTop; y < height; ++y)
            at(x, y) = argbOf(K, K, K);
    }
    const int colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    // The 0.9 pulls the outline slightly below the area's top: at height 100 the maximum lands on
    // row 1 instead of 0, and an empty bin on row 100.
    const auto outline = [&](int a, int x) {
        return float(height - int(float(h[a][size_t(x)]) / maxValue * float(height) - 0.9f));
    };
    // Drawn last, so the lines lie over the areas; within a column step luminance comes after the
    // colours. The last column only ends a segment.
    for (int x = 0; x + 1 < bins; ++x)
        for (int a = 0; a < 4; ++a)
            if (shown[a])
                MP_lineToArgbPitchBuffer(dst, pitch, width, height, float(x), outline(a, x), float(x + 1),
                                         outline(a, x + 1), colours[a][0], colours[a][1], colours[a][2]);
    return 0;
}

// --- position box -----------------------------------------------------------------------------------------

namespace {

constexpr int kMarkGrey = 52000;

// View of a tightly packed 16-bit RGB picture that it does not own. Positions come in as fractions
// of the box, and x() and y() turn them into pixels: 0.5 in a box 200 wide is 100.
struct Box {
    unsigned short* pic;
    int w, h;

    float x(float v) const { return float(w) * v; }
    float y(float v) const { return float(h) * v; }
    void cross(float px, float py) const {
        MP_lineToBuffer(pic, w, h, px, py - 8.0f, px, py + 8.0f, 65535, 65535, 65535);
        MP_lineToBuffer(pic, w, h, px - 8.0f, py, px + 8.0f, py, 65535, 65535, 65535);
    }
    void point(float px, float py) const { MP_paintPoint(int(px), int(py), w, h, w, 4, pic); }
    void crossAndPoint(const float* v) const {
        cross(x(v[0]), y(v[1]));
        point(x(v[0]), y(v[1]));
    }
    void picture(const unsigned short* src, int sw, int sh) const {
        MP_UI_zoomPreviewPicture(float(w), float(h), float(w), float(sw), float(sh), 0.0f, 0.0f, float(sw),
                                 float(sh), src, pic);
    }
};

// Reads v[0] and v[1] only. An unlisted kind adds nothing to the grid painted before the call.
void pointKind(const Box& b, const float* v, int kind) {
    const float px = b.x(v[0]), py = b.y(v[1]);
    switch (kind) {
    case 0: b.crossAndPoint(v); break;
    case 1: {
        const double pi = 3.14159265358979;
        // A star of spokes 9 pixels long over the full circle: 64 black ones first, then 16 yellow
        // ones, which the black would cover in the reverse order.
        for (int i = 0; i < 64; ++i) {
            const double a = i * pi / 32.0;
            MP_lineToBuffer(b.pic, b.w, b.h, px + float(int(9.0 * std::sin(a))),
                            py + float(int(9.0 * std::cos(a))), px, py, 0, 0, 0);
        }
        for (int i = 0; i < 16; ++i) {
            const double a = i * pi / 8.0;
            MP_lineToBuffer(b.pic, b.w, b.h, px + float(int(9.0 * std::sin(a))),
                            py + float(int(9.0 * std::cos(a))), px, py, 65535, 65535, 0);
        }
        break;
    }
    case 2:
        b.picture(MP_pic_mandelbrot, MP_MANDELBROT_SIZE, MP_MANDELBROT_SIZE);
        b.crossAndPoint(v);
        break;
    case 3:
        // The line spans the whole width, so only v[1] places it; v[0] moves the cross along it.
        MP_lineToBuffer3x3(b.pic, b.w, b.h, 0.0f, py, float(b.w), py, kMarkGrey, kMarkGrey, kMarkGrey);
        b.crossAndPoint(v);
        break;
    default: break;
    }
}

// Takes six points as x, y pairs in v[0] to v[11]. The spline call wants the x values first and
// then the y values, whereas the painting call at the end takes them pairwise.
void curve(const Box& b, const float* v) {
    float table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = MP_cubicSpline(1, float(i) / 255.0f, v[0], v[2], v[4], v[6], v[8], v[10], v[1], v[3], v[5],
                                  v[7], v[9], v[11]);
    float wr, wg, wb;
    MP_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    // Weights scaled by 2^14; the shift by 22 removes them and 8 more bits, giving a table index.
    // White with weights summing to 1 gives 255, and the min holds larger sums inside the table.
    const int64_t r14 = int64_t(wr * 16384.0f), g14 = int64_t(wg * 16384.0f), b14 = int64_t(wb * 16384.0f);
    const size_t n = size_t(b.w) * size_t(b.h);
    for (size_t i = 0; i < n; ++i) {
        unsigned short* p = b.pic + 3 * i;
        const int64_t l = std::min<int64_t>(255, (p[0] * r14 + p[1] * g14 + p[2] * b14) >> 22);
        // Shows the picture as the curve would turn it, at half brightness: a table value of 1
        // becomes 32767.
        const auto grey = (unsigned short)int(table[l] * 32767.0f);
        p[0] = p[1] = p[2] = grey;
    }
    MP_UI_paintGradationsSpline(b.pic, b.w, b.h, b.w, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                                v[9], v[10], v[11]);
}

// The position is v[0], v[1] and the colour v[2] to v[4], in 0..1.
void colourCorners(const Box& b, const float* v) {
    b.picture(MP_pic_colorcicle, MP_COLORCIRCLE_SIZE, MP_COLORCIRCLE_SIZE);
    const int c[3] = {int(v[2] * 65535.0f), int(v[3] * 65535.0f), int(v[4] * 65535.0f)};
    const int cornerX[2] = {0, b.w - 1}, cornerY[2] = {0, b.h - 1};
    // Paints a diamond reaching 30 pixels from each corner: 61 pixels wide at dy = 0, one pixel at
    // dy = 30. Much of it lies outside the box, so the loop relies on MP_paintPixel to leave those
    // pixels out.
    for (int cy : cornerY)
        for (int cx : cornerX)
            for (int dy = -30; dy <= 30; ++dy)
                for (int dx = -30 + std::abs(dy); dx <= 30 - std::abs(dy); ++dx)
                    MP_paintPixel(cx + dx, cy + dy, b.w, b.h, b.w, b.pic, c[0], c[1], c[2]);
    b.crossAndPoint(v);
}

} // namespace

// How many values are read depends on the mode: 2 for a point, 4 for a line, 5 for a colour, 6 for
// a triangle, 12 for a curve. The destination has no pitch and must hold boxW * boxH pixels
// without gaps.
int MP_UI_positionBox(int srcW, int srcH, const unsigned short* src, int boxW, int boxH, unsigned int* dst,
                      const float* values, int fillR, int fillG, int fillB, int fill, int showSource,
                      int pointMode, int lineMode, int triangleMode, int curveMode, int colourMode, int kind,
                      const MP_DisplayConversion* display) {
    if (!dst)
        return -2;
    if (boxW < 1 || boxH < 1)
        return 0;
    const size_t n = size_t(boxW) * size_t(boxH);
    // Six bytes per pixel: three 16-bit channels.
    auto* pic = static_cast<unsigned short*>(MP_UpdateBuffer(n * 6));
    if (!pic)
        return -2;
    // Twelve zeros suffice for the curve, the mode that reads the most values.
    static const float kNoValues[12] = {};
    const float* v = values ? values : kNoValues;
    const Box b{pic, boxW, boxH};
    std::fill(pic, pic + n * 3, (unsigned short)0);
    if (fill)
        for (size_t i = 0; i < n; ++i) {
            pic[3 * i] = (unsigned short)fillR;
            pic[3 * i + 1] = (unsigned short)fillG;
            pic[3 * i + 2] = (unsigned short)fillB;
        }
    if (showSource && src && srcW > 0 && srcH > 0) {
        b.picture(src, srcW, srcH);
        // Must come before the marks, which would otherwise be converted along with the image.
        if (display)
            MP_UI_convertRGB16ForScreen(pic, n, *display);
    }

    if (pointMode) {
        MP_UI_paintGrid(pic, boxW, boxH, boxW, 4);
        pointKind(b, v, kind);
    }
    // The picker sets one mode; should it set more, their marks are drawn over each other in this order.
    if (lineMode) {
        MP_UI_paintGrid(pic, boxW, boxH, boxW, 4);
        const float x1 = b.x(v[0]), y1 = b.y(v[1]), x2 = b.x(v[2]), y2 = b.y(v[3]);
        const float dx = x2 - x1, dy = y2 - y1, l = std::sqrt(dx * dx + dy * dy);
        // Lengthens the line by 1000 pixels beyond both points, to run on past them: a direction
        // of (3, 4) has length 5 and is extended by (600, 800).
        if (l > 0.0f) // two equal points give no direction: no line
            MP_lineToBuffer3x3(pic, boxW, boxH, x1 - dx / l * 1000.0f, y1 - dy / l * 1000.0f,
                               x2 + dx / l * 1000.0f, y2 + dy / l * 1000.0f, kMarkGrey, kMarkGrey, kMarkGrey);
        b.point(x1, y1);
        b.point(x2, y2);
    }
    // The modulo closes the outline: edges 0-1, 1-2 and 2-0. The corner points follow in a loop of
    // their own so that no edge covers them.
    if (triangleMode) {
        for (int k = 0; k < 3; ++k) {
            const int e = (k + 1) % 3;
            MP_lineToBuffer(pic, boxW, boxH, b.x(v[2 * k]), b.y(v[2 * k + 1]), b.x(v[2 * e]),
                            b.y(v[2 * e + 1]), kMarkGrey, kMarkGrey, kMarkGrey);
        }
        for (int k = 0; k < 3; ++k)
            b.point(b.x(v[2 * k]), b.y(v[2 * k + 1]));
    }
    // Turns everything drawn so far into grey, including marks of the modes above.
    if (curveMode)
        curve(b, v);
    if (colourMode)
        colourCorners(b, v);
    // Keeps the upper byte of each channel: the mark grey 52000 becomes 203.
    for (size_t i = 0; i < n; ++i)
        dst[i] = argbOf(pic[3 * i] >> 8, pic[3 * i + 1] >> 8, pic[3 * i + 2] >> 8);
    return 0;
}
