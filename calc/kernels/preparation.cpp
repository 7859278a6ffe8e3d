// The exposure and preparation passes: colour-space matrices, the RAW preparation in one pass, the black
// and white point stretch, re-exposure by a power curve, synthetic exposures, and the weight-map blur of
// the merge. The per-pixel curves go through 65536-entry tables so the sweeps are one look-up a channel.

#include "preparation.h"

#include "MP_buffers.h"
#include "MP_helpers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_policy.h"
#include "MP_scratchpool.h"
#include "MP_state.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using mp::kInv65535;

// Float to 16 bits for values that may be NaN (degenerate parameters): NaN and values up to 0 give 0,
// values above 1 give 65535, else trunc(v * 65535).
inline uint16_t toChannelSafe(float v) {
    if (!(v > 0.0f))
        return 0;
    if (v > 1.0f)
        return 65535;
    return static_cast<uint16_t>(v * 65535.0f);
}

// Every channel of the band replaced by its entry of the 16-bit table.
void sweepTable16(TaskFuncParams tp) {
    const auto& b = *static_cast<const mp::LaunchBlock*>(tp.params_v);
    const uint16_t* table = b.table16;
    const size_t rowLen = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * rowLen;
        uint16_t* out = b.target + size_t(y) * rowLen;
        for (size_t i = 0; i < rowLen; ++i)
            out[i] = table[in[i]];
    }
}

// ---------------------------------------------------------------------------------------------------------
// Colour-space conversion in fixed point

struct ColorSpaceBlock : mp::LaunchBlock {
    int32_t m1[9]; // trunc(1024 * entry), row by row
    int32_t m2[9];
};

// Matrix entries beyond +-1024 have no meaning for colours; bounding them keeps the fixed-point products
// of the wide path inside 64 bits.
int32_t fixedEntry(float entry) {
    const float v = entry * 1024.0f;
    if (!(v == v))
        return 0;
    if (v > 1048576.0f)
        return 1048576;
    if (v < -1048576.0f)
        return -1048576;
    return int32_t(v);
}

// The row task; T is int32_t for every realistic matrix and int64_t when the products would not fit.
template <typename T>
void colorSpaceRows(TaskFuncParams tp) {
    const auto& b = *static_cast<const ColorSpaceBlock*>(tp.params_v);
    T a[9], c[9];
    for (int i = 0; i < 9; ++i) {
        a[i] = T(b.m1[i]);
        c[i] = T(b.m2[i]);
    }
    const size_t rowLen = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * rowLen;
        uint16_t* out = b.target + size_t(y) * rowLen;
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            const T r = in[0], g = in[1], bl = in[2];
            const T x0 = (a[0] * r + a[1] * g + a[2] * bl) >> 8;
            const T x1 = (a[3] * r + a[4] * g + a[5] * bl) >> 8;
            const T x2 = (a[6] * r + a[7] * g + a[8] * bl) >> 8;
            for (int k = 0; k < 3; ++k) {
                const T v = c[3 * k] * x0 + c[3 * k + 1] * x1 + c[3 * k + 2] * x2;
                out[k] = v < 0 ? 0 : (v > 268435455 ? 65535 : uint16_t(v >> 12));
            }
        }
    }
}

void MP_Task_calcPixelColorSpaceConversion(TaskFuncParams tp) { colorSpaceRows<int32_t>(tp); }
void MP_Task_calcPixelColorSpaceConversionWide(TaskFuncParams tp) { colorSpaceRows<int64_t>(tp); }

// Whether both matrix products stay within 32 bits for every 16-bit input.
bool fitsInt32(const ColorSpaceBlock& b) {
    int64_t xBound = 0;
    for (int k = 0; k < 3; ++k) {
        int64_t s = 0;
        for (int j = 0; j < 3; ++j)
            s += std::llabs(b.m1[3 * k + j]);
        s *= 65535;
        if (s > INT32_MAX)
            return false;
        if ((s >> 8) + 1 > xBound)
            xBound = (s >> 8) + 1;
    }
    for (int k = 0; k < 3; ++k) {
        int64_t s = 0;
        for (int j = 0; j < 3; ++j)
            s += std::llabs(b.m2[3 * k + j]);
        if (s * xBound > INT32_MAX)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// RAW preparation in one pass

struct PrePassBlock : mp::LaunchBlock {
    bool smooth;     // flat-area smoothing on (p[0][0] >= 0)
    float smoothMul; // 1 + (1 - strength^4) * 10
    float smoothT;   // strength^0.25
    float lift;      // dark-area lift, p[1][0]
    float wb[3];     // white-balance factors N - white
    float m1[9];
    float m2[9];
    bool panorama;
};

// How much of a pixel the white balance leaves as it is, from its brightest channel: nothing up to 88 %
// of the range, smoothly all of it from 98 % on (JPEG's noise keeps a clipped area a few levels below the
// top).
inline float highlightKeep(const uint16_t* px) {
    const uint16_t top = px[0] > px[1] ? (px[0] > px[2] ? px[0] : px[2]) : (px[1] > px[2] ? px[1] : px[2]);
    float t = (float(top) * kInv65535 - 0.88f) * 10.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return t * t * (3.0f - 2.0f * t);
}

const float kInvCount[10] = {0.0f,     1.0f,     1.0f / 2, 1.0f / 3, 1.0f / 4,
                             1.0f / 5, 1.0f / 6, 1.0f / 7, 1.0f / 8, 1.0f / 9};

void MP_Task_calcPixelCombinedPrePass(TaskFuncParams tp) {
    const auto& b = *static_cast<const PrePassBlock*>(tp.params_v);
    const MP_Params* p = b.params;
    const int w = b.width;
    const float lr = p->lumr, lg = p->lumg, lb = p->lumb;
    // neighbour luminance with weights scaled by 16383
    const int32_t wr = int32_t(lr * 16383.0f), wg = int32_t(lg * 16383.0f), wbl = int32_t(lb * 16383.0f);
    const size_t rowLen = size_t(w) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const int rowFirst = y > 0 ? y - 1 : 0;
        const int rowLast = y + 1 < b.height ? y + 1 : b.height - 1;
        const uint16_t* in = b.src + size_t(y) * rowLen;
        uint16_t* out = b.target + size_t(y) * rowLen;
        for (int x = 0; x < w; ++x) {
            const uint16_t* px = in + size_t(x) * 3;
            float ch[3] = {float(px[0]), float(px[1]), float(px[2])};
            float m = (lr * ch[0] + lg * ch[1] + lb * ch[2]) * kInv65535;
            if (b.smooth) {
                int cols[3];
                int ncols = 0;
                if (b.panorama) {
                    cols[ncols++] = x > 0 ? x - 1 : w - 1;
                    cols[ncols++] = x;
                    cols[ncols++] = x + 1 < w ? x + 1 : 0;
                } else {
                    if (x > 0)
                        cols[ncols++] = x - 1;
                    cols[ncols++] = x;
                    if (x + 1 < w)
                        cols[ncols++] = x + 1;
                }
                int32_t lmax = 0, lmin = 65535, sum = 0, count = 0;
                for (int r = rowFirst; r <= rowLast; ++r) {
                    const uint16_t* row = b.src + size_t(r) * rowLen;
                    for (int k = 0; k < ncols; ++k) {
                        const uint16_t* s = row + size_t(cols[k]) * 3;
                        const int32_t l =
                            (wr * int32_t(s[0]) + wg * int32_t(s[1]) + wbl * int32_t(s[2])) >> 14;
                        lmax = l > lmax ? l : lmax;
                        lmin = l < lmin ? l : lmin;
                        sum += l;
                        ++count;
                    }
                }
                if (lmax - lmin > 0) {
                    float spread = float(lmax - lmin) * kInv65535 * b.smoothMul;
                    if (spread > 1.0f)
                        spread = 1.0f;
                    const float q = 1.0f - spread;
                    const float mean = float(sum) * kInvCount[count] * kInv65535;
                    const float ratio = mean / (std::floor(m * 65535.0f) * kInv65535 + 0.001f);
                    const float t = b.smoothT;
                    for (float& c : ch)
                        c = (c * (1.0f - q) + c * ratio * q) * t + c * (1.0f - t);
                    m = (lr * ch[0] + lg * ch[1] + lb * ch[2]) * kInv65535;
                }
            }
            if (m < 0.5f) {
                const float o = (0.5f - m) * 2.0f;
                const float o2 = o * o;
                const float f = b.lift;
                for (float& c : ch) {
                    const float v = c * kInv65535;
                    c = 65535.0f * ((1.0f - f) * v + f * (v * (1.0f - o2) + o2 * m));
                }
            }
            // A channel at the top of the range was clipped by the camera: its true value, and so the
            // colour to balance, is unknown. Towards the top the factors fade to one, so that a clipped
            // white stays white instead of turning magenta and a clipped sky keeps its hue.
            const float keep = highlightKeep(px);
            for (int k = 0; k < 3; ++k)
                ch[k] *= b.wb[k] + (1.0f - b.wb[k]) * keep;
            const float* a = b.m1;
            const float cx = a[0] * ch[0] + a[1] * ch[1] + a[2] * ch[2];
            const float cy = a[3] * ch[0] + a[4] * ch[1] + a[5] * ch[2];
            const float cz = a[6] * ch[0] + a[7] * ch[1] + a[8] * ch[2];
            for (int k = 0; k < 3; ++k) {
                const float v = b.m2[3 * k] * cx + b.m2[3 * k + 1] * cy + b.m2[3 * k + 2] * cz;
                out[size_t(x) * 3 + k] = !(v > 0.0f) ? 0 : (v > 65535.0f ? 65535 : uint16_t(v));
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Re-exposure and synthetic exposures

struct ReExposeBlock : mp::LaunchBlock {
    float a; // 1 / (1.5 - current)^1.3
    float b; // (1.5 - new)^1.3
    float e; // a * b
};

void MP_TaskPre_calcPixelReExposePicture(TaskFuncParams tp) {
    const auto& b = *static_cast<const ReExposeBlock*>(tp.params_v);
    const double e = b.e;
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const double v = std::pow(double(float(i) * kInv65535), e);
        // NaN (a degenerate exponent) gives 0 like every value below 0
        b.table16[i] = !(v > 0.0) ? 0 : (v > 1.0 ? 65535 : uint16_t(v * 65535.0));
    }
}

void MP_Task_calcPixelReExposePicture(TaskFuncParams tp) { sweepTable16(tp); }

struct SyntheticBlock : mp::LaunchBlock {
    float t;
    float vex;
    float vadd;
};

void MP_TaskPre1_calcPixelSyntheticExposePicture(TaskFuncParams tp) {
    const auto& b = *static_cast<const SyntheticBlock*>(tp.params_v);
    const float ex = b.vex - 1.0f;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = MP_pow(float(i) * kInv65535, ex);
}

// One row band of the synthetic exposure; the two main tasks differ only in which bound can be reached.
void syntheticRows(TaskFuncParams tp) {
    const auto& b = *static_cast<const SyntheticBlock*>(tp.params_v);
    const MP_Params* p = b.params;
    const float lr = p->lumr, lg = p->lumg, lb = p->lumb;
    const float vadd = b.vadd;
    const size_t rowLen = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * rowLen;
        uint16_t* out = b.target + size_t(y) * rowLen;
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            const float r = float(in[0]) * kInv65535, g = float(in[1]) * kInv65535,
                        bl = float(in[2]) * kInv65535;
            const float index = (lr * r + lg * g + lb * bl + 0.001f) * 65535.0f;
            // capped at both ends: weights that are not positive must not index before the table
            const int i = index >= 65535.0f ? 65535 : (index > 0.0f ? int(index) : 0);
            const float f = MP_temp_table[i];
            out[0] = toChannelSafe(r * f + vadd);
            out[1] = toChannelSafe(g * f + vadd);
            out[2] = toChannelSafe(bl * f + vadd);
        }
    }
}

void MP_Task1_calcPixelSyntheticExposePicture(TaskFuncParams tp) { syntheticRows(tp); }
void MP_Task2_calcPixelSyntheticExposePicture(TaskFuncParams tp) { syntheticRows(tp); }

// ---------------------------------------------------------------------------------------------------------
// Weight-map blur

// A sum of 2n samples scaled back to one sample with the 16-bit scale h = 65536 / (2n).
inline uint16_t scaledSum(int64_t sum, int64_t h) { return uint16_t(((sum >> 8) * h) >> 8); }

// Row y of in into out: output x sums the 2n samples at x - n + 1 .. x + n, edges repeated or wrapped.
void blurRow(const uint16_t* in, uint16_t* out, int w, int n, int64_t h, bool panorama) {
    int64_t sum = 0;
    if (panorama) {
        // n < w, so one wrap covers every position
        for (int j = -n + 1; j <= n; ++j)
            sum += in[j < 0 ? j + w : (j >= w ? j - w : j)];
        for (int x = 0; x < w; ++x) {
            out[x] = scaledSum(sum, h);
            int enter = x + n + 1, leave = x - n + 1;
            enter = enter >= w ? enter - w : enter;
            leave = leave < 0 ? leave + w : leave;
            sum += int64_t(in[enter]) - int64_t(in[leave]);
        }
        return;
    }
    sum = int64_t(n) * in[0];
    for (int j = 1; j <= n; ++j)
        sum += in[j];
    for (int x = 0; x < w; ++x) {
        out[x] = scaledSum(sum, h);
        const int enter = x + n + 1 < w ? x + n + 1 : w - 1;
        const int leave = x - n + 1 > 0 ? x - n + 1 : 0;
        sum += int64_t(in[enter]) - int64_t(in[leave]);
    }
}

// Columns x0..x1-1 of the plane into out, column sums running down the rows; rows beyond the edges repeat
// the edge rows. Each column is independent of the others, so bands of columns give the same bits.
void blurColumns(const uint16_t* plane, uint16_t* out, int w, int hgt, int x0, int x1, int n, int64_t h,
                 int64_t* colsum) {
    const size_t stride = size_t(w);
    const int inner = n < hgt - 1 ? n : hgt - 1;
    const int64_t lastRepeats = n > hgt - 1 ? int64_t(n) - (hgt - 1) : 0;
    const uint16_t* first = plane;
    const uint16_t* last = plane + size_t(hgt - 1) * stride;
    for (int x = x0; x < x1; ++x)
        colsum[x] = int64_t(n) * first[x] + lastRepeats * last[x];
    for (int i = 1; i <= inner; ++i) {
        const uint16_t* row = plane + size_t(i) * stride;
        for (int x = x0; x < x1; ++x)
            colsum[x] += row[x];
    }
    for (int y = 0; y < hgt; ++y) {
        uint16_t* o = out + size_t(y) * stride;
        for (int x = x0; x < x1; ++x)
            o[x] = scaledSum(colsum[x], h);
        const int enter = y + n + 1 < hgt ? y + n + 1 : hgt - 1;
        const int leave = y - n + 1 > 0 ? y - n + 1 : 0;
        const uint16_t* a = plane + size_t(enter) * stride;
        const uint16_t* d = plane + size_t(leave) * stride;
        for (int x = x0; x < x1; ++x)
            colsum[x] += int64_t(a[x]) - int64_t(d[x]);
    }
}

// One blur call's own block: the merge blurs several maps at once, so nothing of it is shared.
struct BlurBlock {
    int width = 0;
    int height = 0;
    int n = 0;
    int64_t scale = 0;
    bool panorama = false;
    const uint16_t* in = nullptr;
    uint16_t* plane = nullptr;
    uint16_t* out = nullptr;
    int64_t* colsum = nullptr;
};

void MP_TaskBlurRows(TaskFuncParams tp) {
    const auto& b = *static_cast<const BlurBlock*>(tp.params_v);
    const size_t w = size_t(b.width);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        blurRow(b.in + size_t(y) * w, b.plane + size_t(y) * w, b.width, b.n, b.scale, b.panorama);
}

void MP_TaskBlurColumns(TaskFuncParams tp) {
    const auto& b = *static_cast<const BlurBlock*>(tp.params_v);
    blurColumns(b.plane, b.out, b.width, b.height, tp.x_start, tp.x_end, b.n, b.scale, b.colsum);
}

// Row bands, then column bands in whole cache lines, one of each per thread, waiting after each pass.
void runBlurPass(BlurBlock& b) {
    const int t = MP_idealThreadCount < 1 ? 1 : MP_idealThreadCount;
    TaskFuncParams tp;
    tp.params_v = &b;
    int start = 0;
    for (int i = 1; i <= t; ++i) {
        const int end = i == t ? b.height : int(int64_t(i) * b.height / t);
        if (end > start) {
            tp.y_start = start;
            tp.y_end = end;
            C_AddTask(MP_TaskBlurRows, tp);
            start = end;
        }
    }
    C_WaitTasks();
    start = 0;
    for (int i = 1; i <= t; ++i) {
        const int end = i == t ? b.width : int(int64_t(i) * b.width / t) / 32 * 32;
        if (end > start) {
            tp.x_start = start;
            tp.x_end = end;
            C_AddTask(MP_TaskBlurColumns, tp);
            start = end;
        }
    }
    C_WaitTasks();
}

} // namespace

// -------------------------------------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelbwpoint(TaskFuncParams tp) {
    const auto& b = *static_cast<const mp::LaunchBlock*>(tp.params_v);
    const float lo = tp.params->lummin;
    const float range = tp.params->lummax - lo;
    const float k = range > 0.0f ? 1.0f / range : 1.0f;
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        // divided, not multiplied by the reciprocal: the full range 0..1 must give every value back
        const float d = (float(i) / 65535.0f - lo) * k;
        // a range too small for its reciprocal makes d NaN at the black point itself: written as 0
        b.table16[i] = !(d >= 0.0f) ? 0 : (d > 1.0f ? 65535 : uint16_t(d * 65535.0f));
    }
}

static void MP_Task_calcPixelbwpoint(TaskFuncParams tp) { sweepTable16(tp); }

int MP_calcPixelColorSpaceConversion(int width, int height, const unsigned short* src, unsigned short* dst,
                                     int, int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    ColorSpaceBlock block;
    block.width = width;
    block.height = height;
    block.src = src;
    block.target = dst;
    block.params = params;
    for (int i = 0; i < 9; ++i) {
        block.m1[i] = fixedEntry(params->p[3][i]);
        block.m2[i] = fixedEntry(params->p[4][i]);
    }
    mp::runMainPass(fitsInt32(block) ? MP_Task_calcPixelColorSpaceConversion
                                     : MP_Task_calcPixelColorSpaceConversionWide,
                    block, mp::mainPassOf("MP_calcPixelColorSpaceConversion"));
    return 0;
}

int MP_calcPixelCombinedPrePass(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    // The tasks write 6-byte pixels, whatever byte count the caller names for the destination.
    const uint64_t bytes = uint64_t(width) * uint64_t(height) * 6;
    auto* target = static_cast<uint16_t*>(MP_UpdateBuffer(bytes));
    if (!target)
        return -1;
    PrePassBlock block;
    block.width = width;
    block.height = height;
    block.r = 1;
    block.s = 1;
    block.src = src;
    block.target = target;
    block.params = params;
    const float strength = params->p[0][0];
    block.smooth = strength >= 0.0f;
    block.smoothMul = 1.0f + (1.0f - MP_pow(strength, 4.0f)) * 10.0f;
    block.smoothT = block.smooth ? MP_pow(strength, 0.25f) : 0.0f;
    block.lift = params->p[1][0];
    const float* white = params->p[2];
    const float n = (white[0] + white[1] + white[2]) * 0.33333f + 1.0f;
    for (int k = 0; k < 3; ++k)
        block.wb[k] = n - white[k];
    for (int i = 0; i < 9; ++i) {
        block.m1[i] = params->p[3][i];
        block.m2[i] = params->p[4][i];
    }
    block.panorama = MP_UI_GetPanoramaMode() != 0;
    mp::runMainPass(MP_Task_calcPixelCombinedPrePass, block, mp::mainPassOf("MP_calcPixelCombinedPrePass"));
    mp::copyBack(dst, target, size_t(bytes));
    return 0;
}

int MP_calcPixelbwpoint(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                        MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto* table = static_cast<uint16_t*>(MP_UpdateBuffer(MP_TABLE_SIZE * sizeof(uint16_t)));
    if (!table)
        return -1;
    mp::LaunchBlock block;
    block.width = width;
    block.height = height;
    block.src = src;
    block.target = dst;
    block.table16 = table;
    block.params = params;
    mp::runTablePass(MP_TaskPre1_calcPixelbwpoint, block);
    mp::runSingleSweep(MP_Task_calcPixelbwpoint, block);
    return 0;
}

int MP_calcPixelReExposePicture(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto* table = static_cast<uint16_t*>(std::malloc(MP_TABLE_SIZE * sizeof(uint16_t)));
    if (!table)
        return -1;
    ReExposeBlock block;
    block.width = width;
    block.height = height;
    block.src = src;
    block.target = dst;
    block.table16 = table;
    block.params = params;
    block.a = 1.0f / MP_pow(1.0f - params->p[0][0] + 0.5f, 1.3f);
    block.b = MP_pow(1.0f - params->p[1][0] + 0.5f, 1.3f);
    block.e = block.a * block.b;
    mp::runTablePass(MP_TaskPre_calcPixelReExposePicture, block);
    mp::runSingleSweep(MP_Task_calcPixelReExposePicture, block);
    std::free(table);
    return 0;
}

int MP_calcPixelSyntheticExposePicture(int width, int height, const unsigned short* src, unsigned short* dst,
                                       int, int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    SyntheticBlock block;
    block.width = width;
    block.height = height;
    block.src = src;
    block.target = dst;
    block.params = params;
    const float v = params->p[0][0];
    const bool brighter = v > 0.5f;
    if (brighter) {
        block.t = (v - 0.5f) * 2.0f;
        block.vex = 1.0f / (1.0f + 2.0f * block.t);
        block.vadd = 0.5f * block.t;
    } else {
        block.t = (0.5f - v) * 2.0f;
        block.vex = 1.0f + 2.0f * block.t;
        block.vadd = -0.125f * block.t;
    }
    mp::runTablePass(MP_TaskPre1_calcPixelSyntheticExposePicture, block);
    mp::runSingleSweep(brighter ? MP_Task1_calcPixelSyntheticExposePicture
                                : MP_Task2_calcPixelSyntheticExposePicture,
                       block);
    return 0;
}

// Touches no shared block, table or scratch buffer: the merge blurs several weight maps at once on its job
// threads. Each call keeps its own block and queues its bands on the task pool, whose waits are per
// calling thread; its planes come from the scratch pool, so a second merge of the same size allocates
// nothing.
int MP_calcPixelHDRlinBlurHorVer(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                 int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    const size_t w = size_t(width), h = size_t(height);
    MP_ScratchLease colsum(w * sizeof(int64_t));
    MP_ScratchLease plane(w * h * sizeof(uint16_t));
    if (!colsum.data() || !plane.data())
        return -1;
    const float passesValue = params->p[1][0];
    const int passes =
        !(passesValue >= 1.0f) ? 0 : (passesValue >= 2147483520.0f ? INT32_MAX : int(passesValue));
    int n = 0;
    if (passes > 0) { // no radius per pass without a pass to divide by
        const float perPass = params->p[0][0] / passesValue;
        if (perPass >= 1.0f)
            n = perPass >= float(width - 1) ? width - 1 : int(perPass);
    }
    // n is capped at width - 1, so a one-pixel-wide map has no blur to apply
    if (n > 0) {
        BlurBlock b;
        b.width = width;
        b.height = height;
        b.n = n;
        b.scale = 65536 / (2 * int64_t(n));
        b.panorama = MP_UI_GetPanoramaMode() != 0;
        b.in = src;
        b.plane = plane.as<uint16_t>();
        b.out = dst;
        b.colsum = colsum.as<int64_t>();
        for (int pass = 0; pass < passes; ++pass) {
            runBlurPass(b);
            b.in =
                dst; // every further pass blurs the previous result, also when source and destination differ
        }
    } else if (src != dst) {
        std::memcpy(dst, src, w * h * sizeof(uint16_t));
    }
    return 0;
}
