/*
 * Shifts the brightness of 16-bit RGB pictures towards a target average luminance with a power
 * curve held as a 65536-entry lookup table. A search tries curves on the preview, or on a reduced
 * copy of it, and measures each result; the best one is then applied to the full image and the
 * preview is brought into line. The re-expose call applies the same curve with parameters it is
 * given. Two independent helpers estimate image noise and draw a power curve into an ARGB buffer.
 */
#include "MP_optimize.h"

#include "MP_luminance.h"
#include "MP_params.h"
#include "MP_preview.h"
#include "MP_state.h"
#include "buildform.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr float kInv65535 = 1.5259022e-05f;

// Scratch of a job: an allocation failure is reported, never thrown past the caller.
template <typename T>
bool tryResize(std::vector<T>& v, size_t count) {
    try {
        v.resize(count);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// The table needs all 65536 entries, since any sample value may index it. Each sample is read
// before its own slot is written, so src and dst may be the same buffer.
void applyTable(const unsigned short* src, unsigned short* dst, size_t samples, const unsigned short* table) {
    for (size_t i = 0; i < samples; ++i)
        dst[i] = table[src[i]];
}

// The whole picture into the whole of a smaller one, with the preview's own resampler on the calling thread
// (the optimisation runs as a job of its own), so that the rebuilt preview matches a freshly made one.
void zoomWhole(const unsigned short* src, int sw, int sh, unsigned short* dst, int dw, int dh) {
    MP_UI_zoomPreviewPicture(float(dw), float(dh), float(dw), float(sw), float(sh), 0.0f, 0.0f, float(sw),
                             float(sh), src, dst);
}

} // namespace

void MP_calcOptimizeCurveTable(float a, float b, unsigned short* table) {
    // Equal a and b give k = 1, a straight line. With a = 0.5 the divisor is 1, so b = 0 gives k =
    // 1.5^1.3, about 1.69 (darker), and b = 1 gives 0.5^1.3, about 0.41 (brighter). Both a and b
    // must stay below 1.5 to keep the bases positive.
    const float k = std::pow(1.0f - b + 0.5f, 1.3f) / std::pow(1.0f - a + 0.5f, 1.3f);
    const bool single = lumivo::isLaterForm();
    for (int i = 0; i < 65536; ++i) {
        const float x = float(i) * kInv65535;
        double v = single ? double(std::pow(x, k) * 65535.0f) : std::pow(double(x), double(k)) * 65535.0;
        // Converting a NaN or out-of-range value to unsigned short is undefined, so it is replaced
        // or clamped first.
        v = std::isfinite(v) ? std::clamp(v, 0.0, 65535.0) : 0.0;
        table[i] = static_cast<unsigned short>(v);
    }
    // Black and white are pinned whatever k is; truncation could otherwise leave the top entry
    // just under 65535.
    table[0] = 0;
    table[65535] = 65535;
}

int MP_calcOptimizeReExposePicture(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                   int, const MP_Params* params) {
    if (!src || !dst || !params)
        return -2;
    if (width < 1 || height < 1)
        return 0;
    std::vector<unsigned short> table;
    if (!tryResize(table, 65536))
        return -1;
    MP_calcOptimizeCurveTable(params->p[0][0], params->p[1][0], table.data());
    applyTable(src, dst, size_t(width) * size_t(height) * 3, table.data());
    return 0;
}

namespace mp_optimize {

// Every trial starts from the untouched work picture, so rounding does not build up between
// trials. A trials value of -1 reports missing scratch memory.
Search searchCurve(const unsigned short* work, int width, int height, float current, float target) {
    Search s;
    s.bestL = current;
    const size_t samples = size_t(width) * size_t(height) * 3;
    std::vector<unsigned short> trial, table;
    if (!tryResize(trial, samples) || !tryResize(table, 65536)) {
        s.trials = -1;
        return s;
    }
    if (std::fabs(current - target) <= 0.001f)
        return s;
    // Binary search over e = 1..127 (b = 0.5 -+ e/128): moves further while the trial misses the target
    // and back when it overshoots; the step halves every trial, so seven trials at most.
    int step = 64, e = 64;
    while (true) {
        const float b = target < current ? 0.5f - float(e) / 128.0f
                                         : (target > current ? 0.5f + float(e) / 128.0f : 0.5f);
        MP_calcOptimizeCurveTable(0.5f, b, table.data());
        applyTable(work, trial.data(), samples, table.data());
        const float L = MP_UI_GetAverageLuminanceFull(trial.data(), float(width), float(height));
        ++s.trials;
        // The starting luminance competes too: a curve is only taken when it lands strictly nearer
        // the target than current did.
        if (std::fabs(L - target) < std::fabs(s.bestL - target)) {
            s.bestB = b;
            s.bestL = L;
        }
        // The sign left by the previous trial is dropped before halving. When darkening, a result
        // still too bright makes step negative, so e - step grows: e goes from 64 to 96.
        step = std::abs(step) == 1 ? 0 : std::abs(step) / 2;
        if (L >= target)
            step = -step;
        e = target < current ? e - step : e + step;
        if (step == 0 || std::fabs(L - target) <= 0.001f)
            break;
    }
    return s;
}

} // namespace mp_optimize

int MP_UI_OptimizeSingleExpose(int fullWidth, int fullHeight, int previewWidth, int previewHeight,
                               unsigned short* fullImage, unsigned short*, float current, float target,
                               unsigned short* preview, unsigned short*) {
    if (!fullImage || !preview || fullWidth < 1 || fullHeight < 1 || previewWidth < 1 || previewHeight < 1)
        return -2;
    const bool later = lumivo::isLaterForm();
    // The search measures on the preview; the later form on a quarter-size copy of it.
    int ww = previewWidth, wh = previewHeight;
    std::vector<unsigned short> reduced;
    const unsigned short* work = preview;
    if (later) {
        ww = std::max(2, previewWidth / 4);
        wh = std::max(2, previewHeight / 4);
        if (!tryResize(reduced, size_t(ww) * size_t(wh) * 3))
            return -1;
        zoomWhole(preview, previewWidth, previewHeight, reduced.data(), ww, wh);
        work = reduced.data();
    }
    const mp_optimize::Search s = mp_optimize::searchCurve(work, ww, wh, current, target);
    if (s.trials < 0)
        return -1;
    // Trials with e of at least 1 never produce exactly 0.5, so this value means no curve improved
    // on the present state and both pictures stay untouched.
    if (s.bestB == 0.5f)
        return 0;
    std::vector<unsigned short> table;
    // The last allocation here comes before the first write, so a return of -1 leaves both
    // pictures as they were.
    if (!tryResize(table, 65536))
        return -1;
    MP_calcOptimizeCurveTable(0.5f, s.bestB, table.data());
    applyTable(fullImage, fullImage, size_t(fullWidth) * size_t(fullHeight) * 3, table.data());
    if (later)
        applyTable(preview, preview, size_t(previewWidth) * size_t(previewHeight) * 3, table.data());
    else
        zoomWhole(fullImage, fullWidth, fullHeight, preview, previewWidth, previewHeight);
    return 0;
}

float MP_UI_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* image, int step) {
    const auto started = std::chrono::steady_clock::now();
    const int t = std::max(1, step);
    // With step 1 each side needs at least 5 pixels to make these positive; with step 4, at least
    // 14.
    const long long qx = (width - 2) / t - 2, qy = (height - 2) / t - 2;
    float sigma = 0.0f;
    // Too small an image has no interior to measure: 0 rather than a division by zero.
    if (image && width >= 3 && height >= 3 && qx > 0 && qy > 0) {
        const auto S = [&](int x, int y) {
            const unsigned short* p = image + (size_t(y) * size_t(width) + size_t(x)) * 3;
            return int(p[0]) + int(p[1]) + int(p[2]);
        };
        double total = 0.0;
        for (int y = 1; y < height - 1; y += t)
            for (int x = 1; x < width - 1; x += t) {
                // The weights 4, -2 and 1 sum to zero, so flat areas and even gradients cancel and
                // mainly noise and fine detail remain.
                const int v = 4 * S(x, y) - 2 * (S(x - 1, y) + S(x + 1, y) + S(x, y - 1) + S(x, y + 1)) +
                              S(x - 1, y - 1) + S(x + 1, y - 1) + S(x - 1, y + 1) + S(x + 1, y + 1);
                total += std::abs(v);
            }
        // For Gaussian noise the mask's output has 6 times the noise's deviation, and sqrt(pi/2)
        // turns a mean absolute value into a deviation. The other factors average the three
        // channels and scale to 0..1.
        sigma = float(std::sqrt(3.14159265358979 / 2.0) * total * 0.33333 * double(kInv65535) /
                      (6.0 * double(qx) * double(qy)));
    }
    if (MP_UI_GetAnimMode() != 1) {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        std::printf("%11.4f ms Estimate DeNoise - %f\r\n", ms, double(sigma));
    }
    return 10.0f * sigma;
}

// The stride counts pixels, not bytes.
int MP_UI_argb_paintOptimizeLatitudeExponent(int* argb, int width, int height, int stride, float exponent) {
    if (!argb || stride < width)
        return -2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            argb[size_t(y) * size_t(stride) + size_t(x)] = int(0xff2e2e2eu);
    for (int i = 0; i < width; ++i) {
        const float f = float(i) / float(width);
        float y0f = (1.0f - std::pow(f, exponent)) * float(height);
        // A negative exponent makes column 0 infinite; it then gets no bar.
        y0f = std::isfinite(y0f) ? std::clamp(y0f, 0.0f, float(height)) : float(height);
        const unsigned v = unsigned(f * 255.0f);
        const int colour = int(0xff000000u + v * 0x010101u);
        // With width 256, height 100 and exponent 2, column 128 has f = 0.5 and fills rows 75 to
        // 99 with grey 127.
        for (int y = int(y0f); y < height; ++y)
            argb[size_t(y) * size_t(stride) + size_t(i)] = colour;
    }
    return 0;
}
