#include "MP_luminance.h"

#include "MP_merge.h"
#include "MP_samplers.h"
#include "MP_state.h"
#include "kernelthreads.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <vector>

float EVmin = 1e10f;
float EVmax = 1e-8f;
float EVmin2 = 1e10f;

namespace {

// Sizes come as floats and are truncated; below one pixel (or NaN) the image is empty.
int pixelCount(float v) {
    if (!(v >= 1.0f))
        return 0;
    return v >= 1073741824.0f ? 1073741824 : int(v);
}

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// A band of rows of an exact whole-image measurement. Integer minima, maxima and sums do not depend on
// the order in which bands are combined, so large images are measured in bands on the task pool.
struct MeasureBand {
    const unsigned short* image = nullptr;
    int width = 0;
    int32_t wr = 0, wg = 0, wb = 0;
    int32_t lo = INT_MAX, hi = 0;
    uint64_t sr = 0, sg = 0, sb = 0;
};

void MP_TaskMinMaxLuminance(TaskFuncParams tp) {
    auto& b = *static_cast<MeasureBand*>(tp.params_v);
    int32_t lo = INT_MAX, hi = 0;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const unsigned short* row = b.image + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x) {
            const int32_t v =
                b.wr * int32_t(row[3 * x]) + b.wg * int32_t(row[3 * x + 1]) + b.wb * int32_t(row[3 * x + 2]);
            lo = v < lo ? v : lo;
            hi = v > hi ? v : hi;
        }
    }
    b.lo = lo;
    b.hi = hi;
}

void MP_TaskChannelSums(TaskFuncParams tp) {
    auto& b = *static_cast<MeasureBand*>(tp.params_v);
    uint64_t sr = 0, sg = 0, sb = 0;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const unsigned short* row = b.image + size_t(y) * size_t(b.width) * 3;
        uint32_t rr = 0, rg = 0, rb = 0; // a row of fewer than 65537 pixels cannot overflow
        int x = 0;
        while (x < b.width) {
            const int stop = b.width - x > 65536 ? x + 65536 : b.width;
            for (; x < stop; ++x) {
                rr += row[3 * x];
                rg += row[3 * x + 1];
                rb += row[3 * x + 2];
            }
            sr += rr;
            sg += rg;
            sb += rb;
            rr = rg = rb = 0;
        }
    }
    b.sr = sr;
    b.sg = sg;
    b.sb = sb;
}

// Runs a measuring task over the image's rows: in bands on the task pool from about a megapixel on, on
// the calling thread below. Returns the bands for the caller to combine.
std::vector<MeasureBand> measure(MP_TaskFunc task, const MeasureBand& base, int height) {
    const int64_t pixels = int64_t(base.width) * height;
    int bands = pixels >= (int64_t(1) << 20) ? (MP_idealThreadCount < 1 ? 1 : MP_idealThreadCount) : 1;
    bands = bands > height ? height : bands;
    std::vector<MeasureBand> result(size_t(bands), base);
    TaskFuncParams tp;
    for (int i = 0; i < bands; ++i) {
        tp.y_start = int(int64_t(i) * height / bands);
        tp.y_end = int(int64_t(i + 1) * height / bands);
        tp.params_v = &result[size_t(i)];
        if (bands == 1)
            task(tp);
        else
            C_AddTask(task, tp);
    }
    if (bands > 1)
        C_WaitTasks();
    return result;
}

} // namespace

float MP_UI_GetAverageLuminance(const unsigned short* image, float width, float height) {
    const int w = pixelCount(width), h = pixelCount(height);
    if (!image || w < 1 || h < 1)
        return 0.0f;
    float lr, lg, lb;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    const int32_t wr = int32_t(lr * 256.0f), wg = int32_t(lg * 256.0f), wb = int32_t(lb * 256.0f);
    float total = 0.0f;
    int64_t visited = 0;
    for (int y = 0; y < h; y += 4) {
        const unsigned short* row = image + size_t(y) * size_t(w) * 3;
        int64_t sum = 0;
        for (int x = 0; x < w; x += 4) {
            const unsigned short* p = row + 3 * size_t(x);
            sum += (wr * int32_t(p[0]) + wg * int32_t(p[1]) + wb * int32_t(p[2])) >> 8;
            ++visited;
        }
        total += float(sum) * (1.0f / 65536.0f);
    }
    // The divisor multiplies the truncated quarter sizes. Below four pixels in a direction that product is
    // 0, so such an image is averaged over the pixels actually visited.
    int64_t divisor = int64_t(h >> 2) * int64_t(w >> 2);
    if (divisor == 0)
        divisor = visited;
    return clamp01(total / float(divisor));
}

float MP_UI_GetAverageLuminanceFull(const unsigned short* image, float width, float height) {
    const int w = pixelCount(width), h = pixelCount(height);
    if (!image || w < 1 || h < 1)
        return 0.0f;
    float lr, lg, lb;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    // Exact channel sums, weighted once at the end: a running float sum over millions of pixels would stop
    // growing once its step fell below the float's resolution.
    MeasureBand base;
    base.image = image;
    base.width = w;
    uint64_t sr = 0, sg = 0, sb = 0;
    for (const MeasureBand& band : measure(MP_TaskChannelSums, base, h)) {
        sr += band.sr;
        sg += band.sg;
        sb += band.sb;
    }
    const double sum = double(lr) * double(sr) + double(lg) * double(sg) + double(lb) * double(sb);
    const double average = sum * double(1.5259022e-05f) / (double(w) * double(h));
    return clamp01(float(average));
}

void MP_UI_GetMinMaxLuminance(const unsigned short* image, float width, float height, float* minimum,
                              float* maximum) {
    const int w = pixelCount(width), h = pixelCount(height);
    int32_t lo = INT_MAX, hi = 0;
    if (image && w >= 1 && h >= 1) {
        float lr, lg, lb;
        MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
        MeasureBand base;
        base.image = image;
        base.width = w;
        base.wr = int32_t(lr * 16384.0f);
        base.wg = int32_t(lg * 16384.0f);
        base.wb = int32_t(lb * 16384.0f);
        for (const MeasureBand& band : measure(MP_TaskMinMaxLuminance, base, h)) {
            lo = band.lo < lo ? band.lo : lo;
            hi = band.hi > hi ? band.hi : hi;
        }
    }
    if (minimum)
        *minimum = float(double(lo) / 1073725440.0);
    if (maximum)
        *maximum = float(double(hi) / 1073725440.0);
}

void MP_UI_GetBorderColorFromBuffer(int width, int height, const uint32_t* picture, unsigned char* red,
                                    unsigned char* green, unsigned char* blue) {
    int64_t sr = 0, sg = 0, sb = 0, count = 0;
    const auto visit = [&](int x, int y) {
        if (x < 0 || x >= width || y < 0 || y >= height)
            return;
        const uint32_t c = picture[size_t(y) * size_t(width) + size_t(x)];
        sr += (c >> 16) & 0xff;
        sg += (c >> 8) & 0xff;
        sb += c & 0xff;
        ++count;
    };
    if (picture && width > 0 && height > 0) {
        int rows = height / 25, columns = width / 25;
        rows = rows > 10 ? 10 : (rows < 0 ? 0 : rows);
        columns = columns > 10 ? 10 : (columns < 0 ? 0 : columns);
        for (int i = 0; i < rows; ++i)
            for (int x = 0; x < width; x += 4) {
                visit(x, i);
                visit(x, height - 1 - i);
            }
        for (int i = 0; i < columns; ++i)
            for (int y = 0; y < height; y += 4) {
                visit(i, y);
                visit(width - 1 - i, y);
            }
    }
    // Nothing in a band (a null picture, or one under 25 pixels both ways): the views' own background.
    unsigned r, g, b;
    if (count > 0) {
        r = unsigned(sr / count);
        g = unsigned(sg / count);
        b = unsigned(sb / count);
    } else {
        const int background = MP_UI_GetBackgroundColor();
        r = unsigned(background >> 16) & 0xff;
        g = unsigned(background >> 8) & 0xff;
        b = unsigned(background) & 0xff;
    }
    if (red)
        *red = static_cast<unsigned char>(r);
    if (green)
        *green = static_cast<unsigned char>(g);
    if (blue)
        *blue = static_cast<unsigned char>(b);
}

void MP_GetWhiteValueFromPicture(const unsigned short* image, float width, float height, float* red,
                                 float* green, float* blue) {
    const int w = pixelCount(width), h = pixelCount(height);
    // Without pixels there is nothing to balance: neutral white.
    float r = 1.0f, g = 1.0f, b = 1.0f;
    if (image && w >= 1 && h >= 1) {
        float tr = 0.0f, tg = 0.0f, tb = 0.0f;
        int64_t count = 0;
        for (int y = 0; y < h; y += 4) {
            const unsigned short* row = image + size_t(y) * size_t(w) * 3;
            int64_t rr = 0, rg = 0, rb = 0;
            for (int x = 0; x < w; x += 4) {
                rr += row[3 * x];
                rg += row[3 * x + 1];
                rb += row[3 * x + 2];
                ++count;
            }
            tr += float(rr);
            tg += float(rg);
            tb += float(rb);
        }
        r = tr * (1.0f / 65535.0f) / float(count);
        g = tg * (1.0f / 65535.0f) / float(count);
        b = tb * (1.0f / 65535.0f) / float(count);
    }
    if (red)
        *red = r;
    if (green)
        *green = g;
    if (blue)
        *blue = b;
}

void MP_UI_GetWhiteValue(const unsigned short* image, float width, float height, float temperature,
                         float* red, float* green, float* blue) {
    if (!(temperature < 0.0f)) {
        MP_UI_GetRGBFromTemperatur(temperature, red, green, blue);
        return;
    }
    float r, g, b;
    MP_GetWhiteValueFromPicture(image, width, height, &r, &g, &b);
    if (red)
        *red = float(double(r) * double(r));
    if (green)
        *green = float(double(g) * double(g));
    if (blue)
        *blue = float(double(b) * double(b));
}

float MP_UI_calcHDRDynamik(const MP_SeriesParams* sp, float* low, float* high) {
    int n = 0;
    if (sp)
        for (int k = 0; k < MP_MAX_SERIES_IMAGES; ++k)
            if (sp->images[k] && sp->weightmaps[k] && sp->manualweightmaps[k])
                ++n;
    // The fusion's range [EVmin, EVmax] is spread over the curve of the 32-bit output; low is where the
    // darkest level above the minimum lands, high where the maximum does.
    const double spread = std::log2(double(n + 1)) + 1.5;
    const double hi = std::pow(0.75 * (std::exp(spread) - 1.0) + 0.25 * spread, 1.39);
    const double span = double(EVmax) - double(EVmin);
    double lo = 0.0;
    if (span > 0.0 && EVmin2 < 1e10f && EVmin2 > EVmin && std::isfinite(span)) {
        const double a = (double(EVmin2) - double(EVmin)) * (spread / span);
        lo = std::pow(0.25 * a + 0.75 * (std::exp(a) - 1.0), 1.39);
    }
    if (low)
        *low = float(lo);
    if (high)
        *high = float(hi);
    return lo > 0.0 ? float(hi / lo) : 1.0f;
}
