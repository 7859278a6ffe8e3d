#include "MP_bitmap.h"

#include "MP_helpers.h"
#include "MP_state.h"
#include "kernelthreads.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Launch values of one conversion call; every call has its own, so concurrent conversions are safe.
struct ConversionBlock {
    int width = 0;
    int height = 0;
    int pitch = 0;
    FIBITMAP* bitmap = nullptr;
    unsigned short* buffer = nullptr;
    float minimum = 0.0f;
    float range = 1.0f;
    float exponent = 1.0f;
    const float* gammaTable = nullptr;         // export: (i / 65535)^gamma for every 16-bit value
    std::vector<float>* bandMinimum = nullptr; // range pass: per band, indexed by its first row
    std::vector<float>* bandMaximum = nullptr;
};

// Row bands of a conversion: one task per band (empty ones included), band ends in single precision.
void runBands(MP_TaskFunc task, ConversionBlock& block) {
    const int n = MP_idealThreadCount < 1 ? 1 : MP_idealThreadCount;
    TaskFuncParams params;
    params.params_v = &block;
    int start = 0;
    for (int k = 1; k <= n; ++k) {
        int end = int(float(k) * float(block.height) / float(n));
        if (end > block.height || k == n)
            end = block.height;
        params.y_start = start;
        params.y_end = end;
        C_AddTask(task, params);
        start = end;
    }
    C_WaitTasks();
}

// The caller's sizes must describe the bitmap: never read or write past its rows.
bool usable(int width, int height, FIBITMAP* bitmap, const void* buffer) {
    return width > 0 && height > 0 && bitmap && buffer && FreeImage_HasPixels(bitmap) &&
           unsigned(width) <= FreeImage_GetWidth(bitmap) && unsigned(height) <= FreeImage_GetHeight(bitmap);
}

// Rows addressed by the caller's pitch must stay inside the bitmap's own rows.
bool pitchFits(FIBITMAP* bitmap, int pitch) {
    return pitch > 0 && unsigned(pitch) <= FreeImage_GetPitch(bitmap);
}

inline unsigned short clampTo16(float w) {
    // NaN fails both comparisons' complement, so it is caught by the first test.
    if (!(w >= 0.0f))
        return 0;
    if (w > 65535.0f)
        return 65535;
    return static_cast<unsigned short>(w);
}

} // namespace

void MP_taskown_FreeImage_frombitmap(TaskFuncParams tp) {
    const auto& b = *static_cast<const ConversionBlock*>(tp.params_v);
    // The bitmap's own line and width: the caller's width may be smaller than the bitmap's.
    const int bytesPerPixel = int(FreeImage_GetLine(b.bitmap) / FreeImage_GetWidth(b.bitmap));
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const BYTE* line = FreeImage_GetScanLine(b.bitmap, i);
        unsigned short* row = b.buffer + size_t(b.height - 1 - i) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, line += bytesPerPixel, row += 3) {
            row[0] = static_cast<unsigned short>(line[FI_RGBA_RED] << 8);
            row[1] = static_cast<unsigned short>(line[FI_RGBA_GREEN] << 8);
            row[2] = static_cast<unsigned short>(line[FI_RGBA_BLUE] << 8);
        }
    }
}

void MP_taskown_FreeImage_fromrgb16(TaskFuncParams tp) {
    const auto& b = *static_cast<const ConversionBlock*>(tp.params_v);
    const BYTE* bits = FreeImage_GetBits(b.bitmap);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        std::memcpy(b.buffer + size_t(b.height - 1 - i) * size_t(b.width) * 3,
                    bits + size_t(i) * size_t(b.pitch), size_t(b.width) * 6);
}

void MP_taskown_FreeImage_fromrgbf(TaskFuncParams tp) {
    const auto& b = *static_cast<const ConversionBlock*>(tp.params_v);
    const BYTE* bits = FreeImage_GetBits(b.bitmap);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const auto* line = reinterpret_cast<const float*>(bits + size_t(i) * size_t(b.pitch));
        unsigned short* row = b.buffer + size_t(b.height - 1 - i) * size_t(b.width) * 3;
        for (int x = 0; x < b.width * 3; ++x)
            row[x] = MP_floatToNormalised16(line[x], b.minimum, b.range, b.exponent);
    }
}

// Negative samples become 0 in the bitmap; the band's finite extremes go to the slot of its first row.
void MP_taskown_FreeImage_rangergbf(TaskFuncParams tp) {
    const auto& b = *static_cast<const ConversionBlock*>(tp.params_v);
    BYTE* bits = FreeImage_GetBits(b.bitmap);
    const int samples = b.width * 3;
    float minimum = 1e8f, maximum = 0.0f;
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        auto* line = reinterpret_cast<float*>(bits + size_t(i) * size_t(b.pitch));
        for (int x = 0; x < samples; ++x) {
            float v = line[x];
            if (v < 0.0f)
                line[x] = v = 0.0f;
            if (v - v == 0.0f) { // finite: Inf - Inf and NaN - NaN are NaN
                minimum = v < minimum ? v : minimum;
                maximum = v > maximum ? v : maximum;
            }
        }
    }
    if (tp.y_start < tp.y_end) {
        (*b.bandMinimum)[size_t(tp.y_start)] = minimum;
        (*b.bandMaximum)[size_t(tp.y_start)] = maximum;
    }
}

void MP_taskown_FreeImage_torgbf(TaskFuncParams tp) {
    const auto& b = *static_cast<const ConversionBlock*>(tp.params_v);
    BYTE* bits = FreeImage_GetBits(b.bitmap);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        auto* line = reinterpret_cast<float*>(bits + size_t(i) * size_t(b.pitch));
        const unsigned short* row = b.buffer + size_t(b.height - 1 - i) * size_t(b.width) * 3;
        for (int x = 0; x < b.width * 3; ++x)
            line[x] = b.gammaTable[row[x]];
    }
}

float MP_floatRangeAdd(float range) {
    // ln(ln(range) + 1) is only meaningful above a range of 1; below it the inner term reaches zero at
    // 1/e and the curve would turn every pixel black, so small ranges use the plain gamma.
    return range > 1.0f ? std::log(std::log(range) + 1.0f) : 0.0f;
}

float MP_floatRangeAddFull(float range) {
    const float inner = range > 0.0f ? std::log(range) + 1.0f : 0.0f;
    // At or below 1/e the inner term is not positive: its logarithm is no number and would turn every
    // pixel black.
    return inner > 0.0f ? std::log(inner) : 0.0f;
}

unsigned short MP_floatToNormalised16(float v, float minimum, float range, float exponent) {
    return clampTo16(std::pow((v - minimum) / range, exponent) * 65535.0f);
}

void MP_own_FreeImage_frombitmap(int width, int height, FIBITMAP* bitmap, int pitch, unsigned short* target) {
    if (!usable(width, height, bitmap, target))
        return;
    const unsigned bpp = FreeImage_GetBPP(bitmap);
    if (FreeImage_GetImageType(bitmap) != FIT_BITMAP || (bpp != 24 && bpp != 32))
        return;
    ConversionBlock block{width, height, pitch, bitmap, target};
    runBands(MP_taskown_FreeImage_frombitmap, block);
}

void MP_own_FreeImage_fromrgb16(int width, int height, FIBITMAP* bitmap, int pitch, unsigned short* target) {
    if (!usable(width, height, bitmap, target) || FreeImage_GetImageType(bitmap) != FIT_RGB16 ||
        !pitchFits(bitmap, pitch))
        return;
    ConversionBlock block{width, height, pitch, bitmap, target};
    runBands(MP_taskown_FreeImage_fromrgb16, block);
}

void MP_own_FreeImage_fromrgbf(int width, int height, FIBITMAP* bitmap, int pitch, unsigned short* target) {
    if (!usable(width, height, bitmap, target) || FreeImage_GetImageType(bitmap) != FIT_RGBF ||
        !pitchFits(bitmap, pitch))
        return;
    // Range pass in row bands, each band keeping its own extremes. Non-finite samples stay out of the
    // range: +Inf then maps to white and NaN to black instead of spoiling the whole picture.
    std::vector<float> bandMinimum(size_t(height), 1e8f), bandMaximum(size_t(height), 0.0f);
    ConversionBlock rangeBlock{width, height, pitch, bitmap, target};
    rangeBlock.bandMinimum = &bandMinimum;
    rangeBlock.bandMaximum = &bandMaximum;
    runBands(MP_taskown_FreeImage_rangergbf, rangeBlock);
    float minimum = 1e8f, maximum = 0.0f;
    for (int i = 0; i < height; ++i) {
        minimum = bandMinimum[size_t(i)] < minimum ? bandMinimum[size_t(i)] : minimum;
        maximum = bandMaximum[size_t(i)] > maximum ? bandMaximum[size_t(i)] : maximum;
    }
    if (!(minimum < maximum))
        maximum = minimum + 0.001f;
    float range = maximum - minimum;
    if (!(range > 0.0f)) // min + 0.001 is lost in float precision above a few thousand
        range = FLT_MIN;
    const float add = MP_floatRangeAdd(range);
    std::printf("Min: %f | Max: %f -> add: %f\r\n", double(minimum), double(maximum), double(add));

    ConversionBlock block{width, height, pitch, bitmap, target};
    block.minimum = minimum;
    block.range = range;
    block.exponent = 1.0f / (MP_UI_GetHDRGammaValue() + add);
    runBands(MP_taskown_FreeImage_fromrgbf, block);
}

void MP_own_FreeImage_torgbf(int width, int height, FIBITMAP* bitmap, unsigned short* source) {
    if (!usable(width, height, bitmap, source) || FreeImage_GetImageType(bitmap) != FIT_RGBF)
        return;
    ConversionBlock block{width, height, int(FreeImage_GetPitch(bitmap)), bitmap, source};
    // A source value has only 65536 possible results: one power per value instead of one per sample.
    std::vector<float> gammaTable(65536);
    const float gamma = MP_UI_GetHDRGammaValue();
    for (int v = 0; v < 65536; ++v)
        gammaTable[size_t(v)] = std::pow(float(v) / 65535.0f, gamma);
    block.gammaTable = gammaTable.data();
    runBands(MP_taskown_FreeImage_torgbf, block);
}
