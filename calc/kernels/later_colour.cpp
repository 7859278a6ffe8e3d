// Colour and geometry corrections of the later program: "Rote Augen" (RedEyes), "manueller RGB-Punkt"
// (ManualRGBpoint), "Chromatische Verschiebung" (ChromaticMove) and "Motiv verkleinern" (AddFrame), and
// the clipped luminance range that the weighted black and white point measures.

#include "MP_buffers.h"
#include "MP_execute.h"
#include "MP_luminance.h"
#include "MP_policy.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_preview.h"
#include "MP_progress.h"
#include "MP_samplers.h"
#include "later_kernels.h"
#include "preparation.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// --- RedEyes ----------------------------------------------------------------------------------------------

struct RedEyesBlock : mp::LaunchBlock {
    // Ratio of red to the mean of green and blue above which red is pulled down. The entry
    // function sets it to 5 for a control value of 0 and to 0 for a value of 1, so a higher
    // control value catches weaker reds.
    float threshold = 5.0f;
};

// Pulls red towards the mean of green and blue where it dominates them; green and blue pass
// through. A pixel depends on nothing but itself and is read before it is overwritten, so target
// and source may be one buffer.
void MP_Task_calcPixelRedEyes(TaskFuncParams tp) {
    const auto& b = *static_cast<const RedEyesBlock*>(tp.params_v);
    const size_t row = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * row;
        uint16_t* out = b.target + size_t(y) * row;
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            const float red = float(in[0]);
            const float mean = (float(in[1]) + float(in[2])) * 0.5f;
            // a black mean makes every red dominant; the replacement only keeps the ratio finite
            const float f = red / (mean > 0.0f ? mean : 0.001f);
            float r = red;
            if (f > b.threshold) {
                // The share of the mean grows by 0.75 per unit of ratio above the threshold and is
                // full about 1.33 above it, which gives a soft edge. With threshold 2.5, red 30000
                // and mean 10000 the ratio is 3, g is 0.375 and red becomes 22500.
                float g = (f - b.threshold) * 0.75f;
                if (g > 1.0f)
                    g = 1.0f;
                r = red * (1.0f - g) + mean * g;
            }
            // r lies between red and the mean, both within 16 bits, so the conversion cannot
            // overflow.
            out[0] = uint16_t(r);
            out[1] = in[1];
            out[2] = in[2];
        }
    }
}

// --- ManualRGBpoint ---------------------------------------------------------------------------------------

struct ManualRGBBlock : mp::LaunchBlock {
    const uint16_t* tables = nullptr; // red, green and blue table, 65536 entries each
};

// Replaces the channels through three tables lying one behind the other. A 16-bit value is always
// a valid index into 65536 entries, so no range check is needed, but all three tables must be
// filled before this task starts.
void MP_Task_calcPixelManualRGBpoint(TaskFuncParams tp) {
    const auto& b = *static_cast<const ManualRGBBlock*>(tp.params_v);
    const uint16_t* tr = b.tables;
    const uint16_t* tg = b.tables + MP_TABLE_SIZE;
    const uint16_t* tb = b.tables + 2 * MP_TABLE_SIZE;
    const size_t row = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * row;
        uint16_t* out = b.target + size_t(y) * row;
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            out[0] = tr[in[0]];
            out[1] = tg[in[1]];
            out[2] = tb[in[2]];
        }
    }
}

// --- ChromaticMove and AddFrame ---------------------------------------------------------------------------

struct ChromaticBlock : mp::LaunchBlock {
    // Together with the channel's shift this sets the depth 10 + shift - v in the main pass. A
    // larger v means a smaller depth and so a stronger pull towards the middle.
    float v = 8.0f;
    float shift[3] = {0.0f, 0.0f, 0.0f};
    // Point from which the distance of a pixel is measured, as a fraction of width and height, not
    // in pixels.
    float cx = 0.5f, cy = 0.5f;
};

// One channel of the 14-bit bilinear sample at (x, y), or 0 where the truncated position leaves the image.
inline uint16_t channelSample(const mp::LaunchBlock& b, float x, float y, int ch) {
    // The int conversion below rounds towards zero, so an sx of -0.5 becomes column 0 and still
    // counts as inside; the image is left at -1 or below, or at the width.
    const float sx = mp_sampler::safeCoord(x), sy = mp_sampler::safeCoord(y);
    const int ix = int(sx), iy = int(sy);
    if (ix < 0 || ix >= b.width || iy < 0 || iy >= b.height)
        return 0;
    // The blend is an int that is limited before the conversion, because a value outside 0..65535
    // would otherwise wrap round to a wrong brightness.
    const int v = mp_sampler::blend(mp_sampler::clampedCorners(b.width, b.height, b.src, sx, sy), ch);
    return uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
}

// Samples red, green and blue at separately scaled positions, so the colours drift apart with
// growing distance from (cx, cy). It reads pixels other than the one it writes, so the target must
// not be the source; the entry function sends it through the scratch picture.
void MP_Task_calcPixelChromaticMove(TaskFuncParams tp) {
    const auto& b = *static_cast<const ChromaticBlock*>(tp.params_v);
    const float w = float(b.width), h = float(b.height);
    // Distances are measured in units of the shorter side, so the effect is round on pictures that
    // are not square. In a 6000 x 4000 picture with cx 0.5, column 4500 lies (0.75 - 0.5) * 6000 /
    // 4000 = 0.375 from the centre.
    const float s = b.width < b.height ? w : h;
    const size_t row = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * row;
        const float dy = (float(y) / h - b.cy) * h / s;
        for (int x = 0; x < b.width; ++x, out += 3) {
            const float dx = (float(x) / w - b.cx) * w / s;
            for (int ch = 0; ch < 3; ++ch) {
                // The factor a is the cosine of a viewing angle: 1 at (cx, cy), smaller further
                // out when dz is positive. With v 8 and no shift dz is 2, and at distance 0.5 a is
                // about 0.970. A pixel 1000 columns right of the middle then reads from column 970
                // right of it. The scaling itself is about the picture's middle, whatever cx and
                // cy are.
                const float dz = 10.0f + b.shift[ch] - b.v;
                const float a = dz / std::sqrt(dx * dx + dy * dy + dz * dz);
                out[ch] = channelSample(b, (float(x) - w * 0.5f) * a + w * 0.5f,
                                        (float(y) - h * 0.5f) * a + h * 0.5f, ch);
            }
        }
    }
}

struct AddFrameBlock : mp::LaunchBlock {
    float f = 1.0f; // distance factor from the centre
    // Centre of the scaling in pixels; the entry function converts it from fractions of the
    // picture size.
    float cx = 0.0f, cy = 0.0f;
};

// Walks the target and looks up where each pixel comes from. A factor above 1 reads from further
// out than the pixel lies, which shrinks the picture; positions outside the source become the
// black frame.
void MP_Task_calcPixelAddFrame(TaskFuncParams tp) {
    const auto& b = *static_cast<const AddFrameBlock*>(tp.params_v);
    const size_t row = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * row;
        // With width 1000, cx 500 and f 1.999, column 400 reads from about column 300, while
        // column 200 would read from about -100 and turns black.
        const float sy = (float(y) - b.cy) * b.f + b.cy;
        for (int x = 0; x < b.width; ++x, out += 3) {
            const float sx = (float(x) - b.cx) * b.f + b.cx;
            // The test is made on the float position, before any conversion to int, so even the
            // huge positions that a factor of 1e9 gives are turned away here and never reach the
            // sampler.
            if (sx >= 0.0f && sx < float(b.width) && sy >= 0.0f && sy < float(b.height)) {
                const mp_sampler::Corners k = mp_sampler::clampedCorners(b.width, b.height, b.src, sx, sy);
                for (int ch = 0; ch < 3; ++ch) {
                    const int v = mp_sampler::blend(k, ch);
                    out[ch] = uint16_t(v < 0 ? 0 : (v > 65535 ? 65535 : v));
                }
            } else {
                out[0] = out[1] = out[2] = 0;
            }
        }
    }
}

// Runs a resampling main pass into the shared scratch picture and copies it to the destination, so that
// the source may be the destination. -1 (destination untouched) without scratch.
int resampleThroughScratch(const char* name, MP_TaskFunc task, mp::LaunchBlock& block, unsigned short* dst,
                           int dstBpp) {
    // The size is computed in 64 bits because large pictures exceed 32: 50000 x 50000 pixels of 6
    // bytes are 15 billion bytes.
    const uint64_t bytes = uint64_t(block.width) * uint64_t(block.height) * uint64_t(dstBpp > 0 ? dstBpp : 6);
    auto* work = static_cast<uint16_t*>(MP_UpdateBuffer(bytes));
    if (!work)
        return -1;
    // The task must write to the scratch picture and not to dst, since with src equal to dst a
    // finished row would overwrite pixels that later rows still have to sample.
    block.target = work;
    mp::runMainPass(task, block, mp::mainPassOf(name));
    mp::copyBack(dst, work, size_t(block.width) * size_t(block.height) * 3 * sizeof(uint16_t));
    return 0;
}

} // namespace

int MP_calcPixelRedEyes(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                        MP_Params* params) {
    // All kernels here open with this check: a result other than kLaunch is returned at once,
    // before anything is allocated or written.
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = mp::blockFor<RedEyesBlock>(width, height, src, dst, params);
    block.threshold = (1.0f - params->p[0][0]) * 5.0f;
    mp::runMainPass(MP_Task_calcPixelRedEyes, block, mp::mainPassOf("MP_calcPixelRedEyes"));
    return 0;
}

// Builds one black and white point table per channel with the table task of the general black and
// white point kernel, then maps all channels in one sweep. The limits travel through params, so
// lummin and lummax of the caller's record are overwritten and end with the values for blue.
int MP_calcPixelManualRGBpoint(int width, int height, const unsigned short* src, unsigned short* dst, int,
                               int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto* tables = static_cast<uint16_t*>(MP_UpdateBuffer(3ull * MP_TABLE_SIZE * sizeof(uint16_t)));
    // Without its tables the kernel cannot run; reporting success would leave a stale target behind.
    if (!tables)
        return -1;
    auto block = mp::blockFor<ManualRGBBlock>(width, height, src, dst, params);
    block.tables = tables;
    for (int ch = 0; ch < 3; ++ch) {
        // For controls within 0..1 black stays at or below 0.499 and white at or above 0.501, so
        // the two cannot meet or cross. Controls of 0.5 give 0.2495 and 0.7505.
        params->lummin = params->p[2 * ch][0] * 0.499f;
        params->lummax = params->p[2 * ch + 1][0] * 0.499f + 0.501f;
        // Points the table task at this channel's third of the buffer. The pass has to be finished
        // before the next round stores other limits in params.
        block.table16 = tables + size_t(ch) * MP_TABLE_SIZE;
        mp::runTablePass(MP_TaskPre1_calcPixelbwpoint, block);
    }
    mp::runSingleSweep(MP_Task_calcPixelManualRGBpoint, block);
    return 0;
}

int MP_calcPixelChromaticMove(int width, int height, const unsigned short* src, unsigned short* dst, int,
                              int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = mp::blockFor<ChromaticBlock>(width, height, src, dst, params);
    // The small offset keeps v above 0 for a control of 0, where it is about 3.4, so the division
    // below stays finite. A control of 1 gives about 8. The eighth root makes v climb steeply at
    // the low end.
    block.v = std::pow(params->p[0][0] + 0.001f, 0.125f) * 8.0f;
    // A smaller v leaves a larger depth, in which a fixed shift would matter less. Dividing by v /
    // 8 makes up for that: a control of 1 shifts by 0.25 at v 8 and by about 0.59 at v 3.4.
    for (int ch = 0; ch < 3; ++ch)
        block.shift[ch] = params->p[1 + ch][0] * 0.25f / (block.v / 8.0f);
    block.cx = params->p[4][0];
    block.cy = params->p[4][1];
    return resampleThroughScratch("MP_calcPixelChromaticMove", MP_Task_calcPixelChromaticMove, block, dst,
                                  dstBpp);
}

int MP_calcPixelAddFrame(int width, int height, const unsigned short* src, unsigned short* dst, int,
                         int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = mp::blockFor<AddFrameBlock>(width, height, src, dst, params);
    // A control of 1 gives zoom 1 and a factor of 0.9995, practically the full picture; 0 gives
    // zoom 0.5 and a factor of 1.999, half the size.
    const float zoom = params->p[0][0] * 0.5f + 0.5f;
    // A zoom of 0 or below has no picture left to show: the frame covers everything.
    block.f = zoom > 0.0f ? 0.9995f / zoom : 1e9f;
    block.cx = params->p[1][0] * float(width);
    block.cy = params->p[1][1] * float(height);
    return resampleThroughScratch("MP_calcPixelAddFrame", MP_Task_calcPixelAddFrame, block, dst, dstBpp);
}

// Finds the darkest luminance not below a and the brightest not above 1 - a, both scaled to 0..1.
// The two limits are tested separately, and either result pointer may be null.
void MP_UI_GetMinMaxLuminanceClipped(float a, int width, int height, const unsigned short* image,
                                     float* minimum, float* maximum) {
    // These start values remain when no pixel qualifies. INT_MAX is about twice the largest
    // possible sum, so an empty range comes back as a minimum near 2 or a maximum of 0, with
    // minimum above maximum; the caller relies on that order to recognise it.
    int64_t lo = INT_MAX, hi = 0;
    if (image && width > 0 && height > 0) {
        MP_Params weights;
        // The weights come from a freshly initialised record, not from the caller, and are turned
        // into 14-bit integers so that the loop compares exact sums.
        MP_initKernelParams(&weights);
        const int64_t wr = int64_t(weights.lumr * 16384.0f), wg = int64_t(weights.lumg * 16384.0f),
                      wb = int64_t(weights.lumb * 16384.0f);
        const int64_t lower = int64_t(double(a) * 16384.0 * 65535.0);
        const int64_t upper = int64_t((1.0 - double(a)) * 16384.0 * 65535.0);
        const size_t n = size_t(width) * size_t(height);
        for (size_t i = 0; i < n; ++i) {
            const unsigned short* px = image + i * 3;
            const int64_t t = wr * px[0] + wg * px[1] + wb * px[2];
            if (t < lo && t >= lower)
                lo = t;
            if (t > hi && t <= upper)
                hi = t;
        }
    }
    if (minimum)
        *minimum = float(double(lo) / (65535.0 * 16384.0));
    if (maximum)
        *maximum = float(double(hi) / (65535.0 * 16384.0));
}

// Measures the clipped luminance range on a series of reduced copies, averages the results and
// uses them as black and white point for the full picture. The averages replace lummin and lummax
// in the caller's params.
int MP_calcPixelWeighedBW(int width, int height, const unsigned short* src, unsigned short* dst, int,
                          int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    struct FreeDeleter {
        void operator()(void* p) const { std::free(p); }
    };
    const size_t bytes = size_t(width) * size_t(height) * size_t(dstBpp > 6 ? dstBpp : 6);
    std::unique_ptr<uint16_t, FreeDeleter> result(static_cast<uint16_t*>(std::malloc(bytes)));
    std::unique_ptr<uint16_t, FreeDeleter> scaled(static_cast<uint16_t*>(std::malloc(bytes)));
    if (!result || !scaled)
        return -1;
    // The clipped share runs from 0.0001 to 0.2001, so a little is cut off at both ends even with
    // the control at 0.
    const float a = params->p[0][0] * 0.2f + 0.0001f;
    double sumMin = 0.0, sumMax = 0.0;
    int count = 0;
    float f = 0.2f;
    // The scale runs 0.2, 0.14, 0.098 and so on; the tenth step, about 0.008, falls below the 0.01
    // limit, so at most nine measure. A 100 x 100 picture stops counting after seven, as the
    // eighth copy would be under 2 pixels wide.
    for (int i = 0; i < 10; ++i, f *= 0.7f) {
        const int sw = int(float(width) * f), sh = int(float(height) * f);
        if (f >= 0.01f && float(width) * f >= 2.0f && float(height) * f > 2.0f && sw > 0 && sh > 0) {
            MP_MT_zoomPreviewPicture(float(sw), float(sh), float(sw), float(width), float(height), 0.0f, 0.0f,
                                     float(width), float(height), src, scaled.get());
            float lo = 0.0f, hi = 0.0f;
            MP_UI_GetMinMaxLuminanceClipped(a, sw, sh, scaled.get(), &lo, &hi);
            // A step whose clipped range is empty (every pixel outside it) measures nothing; counting its
            // sentinels would turn the stretch round and blacken or invert the picture.
            if (lo <= hi) {
                sumMin += lo;
                sumMax += hi;
                ++count;
            }
        }
        // Progress advances for skipped steps too, and a negative category keeps the function
        // silent.
        if (_category >= 0)
            C_AddMessage(_category, _progressstart + float(i) / 10.0f * _progressdelta);
    }
    // If no step gave a usable range, 0..1 is used, which also avoids a division by zero.
    params->lummin = count > 0 ? float(sumMin / count) : 0.0f;
    params->lummax = count > 0 ? float(sumMax / count) : 1.0f;
    // The result goes to a buffer of its own, so a failing call leaves dst as it was.
    const int code = MP_calcPixelbwpoint(width, height, src, result.get(), 6, 6, params);
    if (code != 0)
        return code;
    mp::copyBack(dst, result.get(), size_t(width) * size_t(height) * 3 * sizeof(uint16_t));
    return 0;
}

// Runs another kernel in place on a picture of 6 bytes per pixel. A kernel that its settings make
// unnecessary counts as success and leaves the picture alone. The record passed in may be changed
// by the completion step, so callers hand over a copy.
int MP_runNestedKernel(const char* name, int width, int height, unsigned short* image, MP_Params* params) {
    if (!MP_UI_isKernelExecutionNeeded(name, params))
        return 0;
    MP_completeKernelParams(name, width, height, params);
    // the running kernel's progress range stays as it was
    const int category = _category;
    const float start = _progressstart, delta = _progressdelta;
    const int code = MP_executeKernelUnguarded(name, unsigned(width), unsigned(height), image, image, 6, 6,
                                               params, -1, 0.0f, 1.0f);
    // Restored before the code is returned, so the outer kernel's progress continues correctly
    // after a failed nested run as well.
    _category = category;
    _progressstart = start;
    _progressdelta = delta;
    return code;
}

// Chains six nested kernels on a private copy: local contrast, soft contrast, two light and shadow
// steps, a gradation curve and the automatic black and white point. They run in this order because
// each works on the picture the one before has left.
int MP_calcPixelPolfilter(int width, int height, const unsigned short* src, unsigned short* dst, int,
                          int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    struct FreeDeleter {
        void operator()(void* p) const { std::free(p); }
    };
    const size_t bytes = size_t(width) * size_t(height) * 3 * sizeof(uint16_t);
    std::unique_ptr<uint16_t, FreeDeleter> work(static_cast<uint16_t*>(
        std::malloc(size_t(width) * size_t(height) * size_t(dstBpp > 6 ? dstBpp : 6))));
    if (!work)
        return -1;
    const float D = params->p[0][0], L = params->p[1][0], C = params->p[2][0];
    // The steps share this copy of the settings and store their own values in it just before they
    // run, so the caller's record keeps its values.
    MP_Params q = *params;
    // Six points as x, y pairs: the curve rises from 0 at black to 1 at 0.4 and 0.6 and falls back
    // to 0 at white.
    static const float kMask[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
    // The local contrast reads the source; in place on a copy it gives the same picture as from the source.
    std::memcpy(work.get(), src, bytes);
    q.p[0][0] = 1.0f;
    q.p[1][0] = D * 0.75f + 0.25f;
    std::memcpy(q.p[2], kMask, sizeof(kMask));
    int code = MP_runNestedKernel("MP_calcPixelLocalContrast", width, height, work.get(), &q);
    if (code == 0) {
        q.p[0][0] = 1.0f;
        q.p[1][0] = 0.5f - D * 0.15f;
        code = MP_runNestedKernel("MP_calcPixelSoftContrast", width, height, work.get(), &q);
    }
    if (code == 0) {
        q.p[0][0] = 1.0f, q.p[1][0] = 0.0f, q.p[2][0] = L, q.p[3][0] = 0.5f;
        code = MP_runNestedKernel("MP_calcPixelLightShadow", width, height, work.get(), &q);
    }
    if (code == 0) {
        q.p[0][0] = C, q.p[1][0] = 0.5f;
        code = MP_runNestedKernel("MP_calcPixelColorLightShadow", width, height, work.get(), &q);
    }
    if (code == 0) {
        // Scales all curve points but the last. With L at 0.5 k is 0.8, so 0.4 maps to 0.32 and
        // 0.8 to 0.64, while white stays at 1.
        const float k = 1.0f - L * 0.4f;
        const float curve[12] = {0.0f, 0.0f,     0.2f, 0.2f * k, 0.4f, 0.4f * k,
                                 0.6f, 0.6f * k, 0.8f, 0.8f * k, 1.0f, 1.0f};
        std::memcpy(q.p[0], curve, sizeof(curve));
        code = MP_runNestedKernel("MP_calcPixelGradationLagrange", width, height, work.get(), &q);
    }
    if (code == 0) {
        // The range must be measured here, after the curve has darkened the picture; values taken
        // earlier would not fit what the last step receives.
        MP_UI_GetMinMaxLuminance(work.get(), float(width), float(height), &q.lummin, &q.lummax);
        code = MP_runNestedKernel("MP_calcPixelautomaticbwpoint", width, height, work.get(), &q);
    }
    // a step that failed leaves the destination as it was
    if (code != 0)
        return code;
    mp::copyBack(dst, work.get(), bytes);
    return 0;
}
