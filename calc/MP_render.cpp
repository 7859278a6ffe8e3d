/*
 * Turns 16-bit RGB pictures and weight maps into 32-bit screen pixels by nearest-pixel sampling,
 * and draws points, grids and lines into pixel buffers. The colour previews build a Sampling,
 * choose a per-pixel colour function and pass both to renderRows, which runs them on the calling
 * thread or, for large pictures, in bands through runRowBands. The bands read the caller's stack
 * objects and tables through plain pointers, so the wait at the end of runRowBands is what keeps
 * them valid. Gamma tables are cached behind a mutex and handed out as shared pointers.
 */
#include "MP_render.h"

#include "MP_render_tables.h"
#include "MP_state.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace mp_render {

namespace {

/// The display-gamma table of g with entries T(trunc(powf(i / 65535, g) * 65535) >> shift). The last table
/// is kept: the display gamma changes rarely, and 65536 powf per picture would cost more than the picture
/// itself.
template <typename T, int shift>
std::shared_ptr<const std::array<T, 65536>> gammaTable(float g) {
    // These statics exist once per template instance, so the 8-bit and the 16-bit table do not
    // push each other out. The lock is held while a table is built, so a second caller waits for
    // it and does not build its own.
    static std::mutex lock;
    static std::shared_ptr<const std::array<T, 65536>> cached;
    static float cachedGamma = 0.0f;
    std::lock_guard<std::mutex> guard(lock);
    if (!cached || !(cachedGamma == g)) {
        auto table = std::make_shared<std::array<T, 65536>>();
        for (int i = 0; i < 65536; ++i) {
            // With g = 0.5, entry 16384 is 32767 before the shift and 127 in the 8-bit table.
            // Entry 65535 always maps to the full value, as 1 to any power is 1.
            const int v = int(std::pow(float(i) / 65535.0f, g) * 65535.0f);
            (*table)[size_t(i)] = T((v >> shift) & 0xffff);
        }
        cached = std::move(table);
        cachedGamma = g;
    }
    // A caller's shared pointer keeps its table alive even if another gamma replaces the cached
    // one meanwhile.
    return cached;
}

} // namespace

std::shared_ptr<const GammaBytes> gammaBytes(float g) { return gammaTable<uint8_t, 8>(g); }

ScreenChannels::ScreenChannels(const MP_DisplayConversion* display, bool gamma) : m_pDisplay(display) {
    const float g = gamma ? MP_UI_GetHDRGammaValue() : 1.0f;
    if (!display) {
        if (gamma) {
            m_Gamma = gammaBytes(g);
            m_pBytes = m_Gamma->data();
        }
        return;
    }
    // Points into the caller's conversion, which must therefore outlive this object.
    m_pColumns = display->columns;
    if (!gamma)
        return;
    // the gamma brightens the numbers of the picture's own space; the conversion follows it (each step of
    // the table taken at its middle)
    const auto words = gammaTable<uint16_t, 0>(g);
    uint16_t linear[4096];
    // Each of the 4096 steps covers 16 input values, and + 8 picks the middle one. The >> 4 brings
    // the 16-bit result back to a 12-bit index: step 100 reads entry 1608, which at gamma 1 leads
    // back to index 100.
    for (size_t i = 0; i < 4096; ++i)
        linear[i] = display->linear[(*words)[16 * i + 8] >> 4];
    m_ColumnsAfterGamma.resize(MP_DISPLAY_COLUMNS);
    MP_fillDisplayColumns(*display, linear, m_ColumnsAfterGamma.data());
    // Set after the resize, since that can move the buffer.
    m_pColumns = m_ColumnsAfterGamma.data();
}

// Splits first..last - 1 into at most one band per thread. Ten rows on four threads end at 2, 5, 7
// and 10. With align 4 the ends are 0, 4, 4 and 10, which leaves the two bands 0..3 and 4..9.
void runRowBands(MP_TaskFunc task, int first, int last, void* block, int align) {
    if (last <= first)
        return;
    const int n = MP_idealThreadCount > 0 ? MP_idealThreadCount : 1;
    const int rows = last - first;
    TaskFuncParams tp;
    tp.params_v = block;
    int start = first;
    for (int k = 1; k <= n; ++k) {
        int end = first + int(float(k) * float(rows) / float(n));
        if (end > last)
            end = last;
        // Inner borders are rounded down to a multiple of align counted from first; the last band
        // takes the remaining rows.
        if (align > 1)
            end = k == n ? last : first + ((end - first) / align) * align;
        // An empty band is dropped without moving start, so its rows go to the next band.
        if (end <= start)
            continue;
        tp.y_start = start;
        tp.y_end = end;
        C_AddTask(task, tp);
        start = end;
    }
    // The caller may free or reuse the block only after this wait.
    C_WaitTasks();
}

} // namespace mp_render

using mp_render::argb;

namespace {

/// Nearest-pixel sampling of a preview: the source column of every destination column (stepped in
/// 14-bit fixed point) and the source row of a destination row, both kept inside the source.
struct Sampling {
    std::vector<int> columns;
    int srcW = 0, srcH = 0, dstH = 0;
    float y0 = 0.0f, y1 = 0.0f;

    bool init(int dstW, int dstHeight, int sw, int sh, float x0, float yy0, float x1, float yy1) {
        if (dstW < 1 || dstHeight < 1 || sw < 1 || sh < 1)
            return false;
        srcW = sw;
        srcH = sh;
        dstH = dstHeight;
        y0 = yy0;
        y1 = yy1;
        columns.resize(size_t(dstW));
        // Held in 64 bits because position 131072 times 16384 no longer fits a 32-bit int.
        int64_t pos = int64_t(x0 * 16384.0f);
        const int64_t step = int64_t((x1 - x0) / float(dstW) * 16384.0f);
        for (int j = 0; j < dstW; ++j, pos += step) {
            // The step is truncated, so a column can fall just short of the exact position: 1000
            // source columns on 300 give a step of 54613, and column 3 lands at 163839, which is
            // source column 9 and not 10.
            const int64_t c = pos >> 14;
            columns[size_t(j)] = int(c < 0 ? 0 : (c >= sw ? sw - 1 : c));
        }
        return true;
    }
    // Computed from i alone, with nothing carried over from the row before, so a band can start at
    // any row.
    int row(int i) const {
        const int r = int(float(i) * (y1 - y0) / float(dstH) + y0);
        return r < 0 ? 0 : (r >= srcH ? srcH - 1 : r);
    }
};

// Holds borrowed pointers only; the sampling, the buffers and the colour function belong to the
// caller and must live until the last band is done.
template <typename F>
struct RenderBlock {
    const Sampling* s;
    int dstW, dstPitch;
    const unsigned short* src;
    unsigned int* dst;
    const F* pixel;
};

template <typename F>
void renderBand(TaskFuncParams tp) {
    // The untyped pointer carries no trace of F, so the task and the block must be made with the
    // same F, as renderRows does.
    const auto& b = *static_cast<const RenderBlock<F>*>(tp.params_v);
    const Sampling& s = *b.s;
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        // Source rows are packed with no gap, three values per pixel; the destination pitch counts
        // whole pixels.
        const unsigned short* line = b.src + size_t(s.row(i)) * size_t(s.srcW) * 3;
        unsigned int* out = b.dst + size_t(i) * size_t(b.dstPitch);
        for (int j = 0; j < b.dstW; ++j)
            out[j] = (*b.pixel)(line + 3 * size_t(s.columns[size_t(j)]));
    }
}

// A picture of this many pixels or more is drawn in bands on the task pool: a full-size picture is
// otherwise the longest single-threaded step after a full-size calculation (the first touch of its fresh
// memory included).
constexpr int64_t kBandedPicture = int64_t(1) << 18;

// In the banded case pixel is called from several threads at once, so it may only read what it
// captures.
template <typename F>
void renderRows(const Sampling& s, int dstW, int dstPitch, const unsigned short* src, unsigned int* dst,
                const F& pixel) {
    RenderBlock<F> block{&s, dstW, dstPitch, src, dst, &pixel};
    // A 512 x 512 picture is exactly 262144 pixels and already goes to the pool.
    if (int64_t(dstW) * int64_t(s.dstH) >= kBandedPicture) {
        mp_render::runRowBands(renderBand<F>, 0, s.dstH, &block);
        return;
    }
    TaskFuncParams tp;
    tp.y_start = 0;
    tp.y_end = s.dstH;
    tp.params_v = &block;
    renderBand<F>(tp);
}

// Green counts double in the brightness l. Above 57343, s >> 7 runs from 1792 to 2047, so green
// falls from 255 to 0 and the colour goes from yellow to red. Up to 8191, red rises from 0 to 255
// beside full blue. The range between stays grey, from 32 to 223.
inline uint32_t limitColour(const unsigned short* p) {
    const int s = int(p[0]) + 2 * int(p[1]) + int(p[2]);
    const int l = s >> 2;
    if (l > 57343)
        return argb(255, 2047 - (s >> 7), 0);
    if (l > 8191)
        return argb(s >> 10, s >> 10, s >> 10);
    return argb(s >> 7, 0, 255);
}

/// The colours as the screen shows them: through a column table of the display conversion where the
/// picture has one, else their high bytes.
void renderShown(const Sampling& s, int dstW, int dstPitch, const unsigned short* src, unsigned int* dst,
                 const MP_DisplayConversion* display, const int32_t* columns) {
    if (display)
        renderRows(s, dstW, dstPitch, src, dst, [display, columns](const unsigned short* p) {
            return MP_displayPixel(*display, columns, p);
        });
    else
        renderRows(s, dstW, dstPitch, src, dst,
                   [](const unsigned short* p) { return argb(p[0] >> 8, p[1] >> 8, p[2] >> 8); });
}

} // namespace

void MP_UI_previewColor(int dstW, int dstH, int dstPitch, int srcW, int srcH, float x0, float y0, float x1,
                        float y1, const unsigned short* src, unsigned int* dst, int useGamma,
                        const MP_DisplayConversion* display) {
    Sampling s;
    if (!src || !dst || !s.init(dstW, dstH, srcW, srcH, x0, y0, x1, y1))
        return;
    // The limit display comes first: while it is on, neither gamma nor display conversion is
    // applied.
    if (MP_UI_GetLimitPixelMode()) {
        renderRows(s, dstW, dstPitch, src, dst, [](const unsigned short* p) { return limitColour(p); });
    } else if (display) {
        // Must stay in scope until the drawing is done, because Columns() may point into its own
        // buffer.
        const mp_render::ScreenChannels screen(display, useGamma != 0);
        renderShown(s, dstW, dstPitch, src, dst, display, screen.Columns());
    } else if (useGamma) {
        // This local shared pointer keeps the bytes behind t alive during the drawing.
        const auto table = mp_render::gammaBytes(MP_UI_GetHDRGammaValue());
        const uint8_t* t = table->data();
        renderRows(s, dstW, dstPitch, src, dst,
                   [t](const unsigned short* p) { return argb(t[p[0]], t[p[1]], t[p[2]]); });
    } else {
        renderShown(s, dstW, dstPitch, src, dst, nullptr, nullptr);
    }
}

void MP_UI_previewColorSimple(int dstW, int dstH, int dstPitch, int srcW, int srcH, float x0, float y0,
                              float x1, float y1, const unsigned short* src, unsigned int* dst,
                              const MP_DisplayConversion* display) {
    Sampling s;
    if (!src || !dst || !s.init(dstW, dstH, srcW, srcH, x0, y0, x1, y1))
        return;
    renderShown(s, dstW, dstPitch, src, dst, display, display ? display->columns : nullptr);
}

void MP_UI_previewWeightmap(int dstW, int dstH, int dstPitch, int srcW, int srcH, float x0, float y0,
                            float x1, float y1, const unsigned short* weights, const short* manual,
                            unsigned int* dst) {
    Sampling s;
    if (!weights || !manual || !dst || !s.init(dstW, dstH, srcW, srcH, x0, y0, x1, y1))
        return;
    for (int i = 0; i < dstH; ++i) {
        // One offset serves both maps, so the manual map must have the same width and height as
        // the weights.
        const size_t base = size_t(s.row(i)) * size_t(srcW);
        const unsigned short* w = weights + base;
        const short* m = manual + base;
        unsigned int* out = dst + size_t(i) * size_t(dstPitch);
        for (int j = 0; j < dstW; ++j) {
            const int c = s.columns[size_t(j)];
            // The manual value counts double and may be negative: weight 20000 with manual -3000
            // gives 14000 >> 8 = 54. Sums outside the displayable range are clamped on the next
            // line.
            int v = (int(w[c]) + 2 * int(m[c])) >> 8;
            v = v < 0 ? 0 : (v > 255 ? 255 : v);
            out[j] = argb(v, v, v);
        }
    }
}

void MP_UI_previewPixelGrid(int width, int height, int columns, int rows, const unsigned int* src,
                            unsigned int* dst) {
    if (!src || !dst || columns < 1 || rows < 1 || width < 1 || height < 1)
        return;
    // Cells have a whole number of pixels. A width of 100 with 7 columns gives cells of 14, and
    // the last 2 pixels of each row are not written.
    const int cw = width / columns, ch = height / rows;
    if (cw < 1 || ch < 1)
        return;
    const uint32_t white = argb(255, 255, 255), grey = argb(46, 46, 46);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Forces the top byte to opaque, whatever the source holds there.
            const uint32_t px = src[size_t(r) * size_t(columns) + size_t(c)] | 0xff000000u;
            // The middle cell gets the white frame: in a 7 x 7 grid that is column 3, row 3.
            const uint32_t grid = (c == columns >> 1 && r == rows >> 1) ? white : grey;
            for (int y = 0; y < ch; ++y) {
                const int vy = r * ch + y;
                unsigned int* out = dst + size_t(vy) * size_t(width);
                for (int x = 0; x < cw; ++x) {
                    const int vx = c * cw + x;
                    const bool border = x == 0 || y == 0 || x == cw - 1 || y == ch - 1;
                    const bool outer = vx == 0 || vy == 0 || vx == width - 1 || vy == height - 1;
                    out[vx] = !border ? px : (outer ? white : grid);
                }
            }
        }
    }
}

// --- drawing primitives -----------------------------------------------------------------------------------

void MP_paintPixel(int x, int y, int width, int height, int pitch, unsigned short* buffer, int r, int g,
                   int b) {
    // The clipping the other 16-bit primitives rely on: they pass coordinates outside the picture
    // and leave it to this test to drop them.
    if (!buffer || x < 0 || y < 0 || x >= width || y >= height)
        return;
    unsigned short* p = buffer + (size_t(y) * size_t(pitch) + size_t(x)) * 3;
    p[0] = (unsigned short)r;
    p[1] = (unsigned short)g;
    p[2] = (unsigned short)b;
}

void MP_paintPoint(int x, int y, int width, int height, int pitch, int radius, unsigned short* buffer) {
    if (!buffer)
        return;
    // Keeps the centre one pixel away from the border, so a marker of radius 1 is drawn whole;
    // larger ones are clipped pixel by pixel.
    x = x < 1 ? 1 : (x > width - 2 ? width - 2 : x);
    y = y < 1 ? 1 : (y > height - 2 ? height - 2 : y);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // The outer ring is dark and the inside white, so the marker stands out on bright and
            // dark pictures alike.
            const int v = (dx == -radius || dx == radius || dy == -radius || dy == radius) ? 0x3fff : 0xffff;
            MP_paintPixel(x + dx, y + dy, width, height, pitch, buffer, v, v, v);
        }
    }
}

void MP_UI_paintGrid(unsigned short* buffer, int width, int height, int pitch, int divisions) {
    if (!buffer || divisions < 0 || width < 1 || height < 1)
        return;
    // With 0 divisions the loop still runs once and draws the bottom row and the left column; n =
    // 1 avoids dividing by zero.
    const int n = divisions > 0 ? divisions : 1;
    for (int i = 0; i <= divisions; ++i) {
        // Rows are counted from the bottom: height 101 with 4 divisions gives rows 100, 75, 50, 25
        // and 0.
        const int row = int(float(height - 1) - float(i) * float(height - 1) / float(n));
        if (row >= 0 && row < height)
            for (int x = 0; x < width; x += 2)
                MP_paintPixel(x, row, width, height, pitch, buffer, 0xbfff, 0xbfff, 0xbfff);
        const int col = int(float(i) * float(width - 1) / float(n));
        if (col >= 0 && col < width)
            for (int y = 0; y < height; y += 2)
                MP_paintPixel(col, y, width, height, pitch, buffer, 0xbfff, 0xbfff, 0xbfff);
    }
}

namespace {

/// Visits the points of a line: count trunc(length) (1 for a zero length), point k at start + (k + 0.5) d.
template <typename F>
void linePoints(float x0, float y0, float x1, float y1, int maxPoints, F&& plot) {
    float dx = x1 - x0, dy = y1 - y0;
    const float l = std::sqrt(dx * dx + dy * dy);
    // Only a NaN differs from itself, so this drops lines with unusable coordinates.
    if (!(l == l))
        return;
    int count = 1;
    if (l > 0.0f) {
        // A float beyond the int range must not be converted, so the count is capped first.
        count = l < 2.0e9f ? int(l) : 2000000000;
        dx /= l;
        dy /= l;
    }
    // A negative maxPoints means no limit.
    if (maxPoints >= 0 && count > maxPoints)
        count = maxPoints;
    // The half step samples the middle of each unit: from (0, 0) to (4, 0) the points are x = 0,
    // 1, 2 and 3, and the end pixel is not drawn. A length above 0 but below 1 gives no point.
    for (int k = 0; k < count; ++k)
        plot(int(x0 + (float(k) + 0.5f) * dx), int(y0 + (float(k) + 0.5f) * dy));
}

} // namespace

// The width doubles as the pitch. The result is 0 even when the whole line lies outside the
// buffer.
int MP_lineToBuffer(unsigned short* buffer, int width, int height, float x0, float y0, float x1, float y1,
                    int r, int g, int b) {
    if (!buffer)
        return -2;
    linePoints(x0, y0, x1, y1, -1,
               [&](int x, int y) { MP_paintPixel(x, y, width, height, width, buffer, r, g, b); });
    return 0;
}

int MP_lineToBuffer3x3(unsigned short* buffer, int width, int height, float x0, float y0, float x1, float y1,
                       int r, int g, int b) {
    if (!buffer)
        return -2;
    linePoints(x0, y0, x1, y1, -1, [&](int x, int y) {
        // Stamps a 3 x 3 block at every point; blocks overlap along the line, which is harmless
        // because each pixel is overwritten, not blended.
        for (int ky = -1; ky <= 1; ++ky)
            for (int kx = -1; kx <= 1; ++kx)
                MP_paintPixel(x + kx, y + ky, width, height, width, buffer, r, g, b);
    });
    return 0;
}

int MP_lineToArgbPitchBuffer(unsigned int* buffer, int pitch, int width, int height, float x0, float y0,
                             float x1, float y1, int r, int g, int b) {
    if (!buffer)
        return -2;
    const uint32_t colour = argb(r & 0xff, g & 0xff, b & 0xff);
    linePoints(x0, y0, x1, y1, height < 0 ? 0 : height, [&](int x, int y) {
        // MP_paintPixel writes three 16-bit channels, so this 32-bit buffer needs its own bounds
        // test.
        if (x >= 0 && y >= 0 && x < width && y < height)
            buffer[size_t(y) * size_t(pitch) + size_t(x)] = colour;
    });
    return 0;
}
