// Tone curves: "manueller Schwarz/Weißpunkt", "automatischer Schwarz/Weißpunkt", "Percentile justieren",
// "Histogramm Abgleich", "Helligkeit Kontrast Gamma" (BasicTools), "Gradationskurve" (GradationLagrange) and
// "Weicher Kontrast" (SoftContrast). The black and white points share the engine's own stretch table; the
// equalisation writes a curve and runs the gradation launcher with it.

#include "colour_common.h"

#include "MP_buffers.h"
#include "MP_merge.h"
#include "MP_state.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using colour::ch;
using colour::forEachPixel;

namespace {

// Carries one launch from its launcher to the row tasks, which get it back by casting tp.params_v.
// A launcher fills the frame and the few fields its kernel reads, runs the table passes and then
// the main pass; the other fields keep their defaults, so gain and layer stay null outside the
// gradation and the soft contrast. Masks and tone curves travel beside the block in the shared
// MP_temp_table and MP_temp2_table, so they must be filled before the main pass reads them.
struct CurveBlock : mp::LaunchBlock {
    float* gain = nullptr;          // gradation gain per luminance
    const int16_t* layer = nullptr; // soft contrast's blurred luminance
    float level[3] = {0, 0.5f, 1};  // percentile levels
    float brightness = 0.0f, contrast = 1.0f, gamma = 1.0f, strength = 0.0f;
};

// --- percentile levels ------------------------------------------------------------------------------------

// Luminance bin of the histograms: 14-bit weights (x 16383) over the 16-bit channels.
struct HistogramWeights {
    int64_t r, g, b;
    explicit HistogramWeights(const MP_Params* p)
        : r(int64_t(p->lumr * 16383.0f)), g(int64_t(p->lumg * 16383.0f)), b(int64_t(p->lumb * 16383.0f)) {}
    // With weights that add up to 1, white gives at most 16383 * 65535: a shift by 14 then yields
    // bin 65531 and a shift by 16 bin 16382. The caller picks the shift that fits its table.
    int64_t sum(const uint16_t* px) const { return r * px[0] + g * px[1] + b * px[2]; }
};

// Maps the luminance through two parabolas that meet at 0.5 on the middle level, then scales the
// three channels by one factor so that their ratios survive. The tests run from the top down, so a
// middle branch is entered only when its interval is not empty and its divisor is positive.
void MP_Task_calcPixelpercentbwpointReduced(TaskFuncParams tp) {
    forEachPixel<CurveBlock>(tp, [](const CurveBlock& b, const uint16_t* in, uint16_t* out, int, int) {
        const float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
        const float L = colour::lum(b.params, c[0], c[1], c[2]);
        const float sh = b.level[0], mid = b.level[1], hi = b.level[2];
        float t;
        if (L >= hi) {
            t = 1.0f - (L - hi) * (L - hi) / 2.0f;
        } else if (L >= mid) {
            // E falls from 1 at the middle level to almost 0 at the upper one, so t rises from 0.5
            // towards 1 and flattens out.
            const float E = 1.0f - (L - mid) / (hi - mid + 0.001f);
            t = (1.0f - E * E) * 0.5f + 0.5f;
        } else if (L >= sh) {
            // With levels 0.1 and 0.5, L = 0.3 gives E = 0.2 / 0.401 = 0.499 and t = 0.124, so the
            // pixel is darkened by the factor 0.124 / 0.301 = 0.41.
            const float E = (L - sh) / (mid - sh + 0.001f);
            t = E * E * 0.5f;
        } else {
            out[0] = out[1] = out[2] = 0;
            return;
        }
        // The 0.001 keeps the division defined for a black pixel when the lower level is 0.
        const float f = t / (L + 0.001f);
        for (int i = 0; i < 3; ++i)
            out[i] = mp::toChannel(c[i] * f);
    });
}

// --- gradation --------------------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelGradationLagrange(TaskFuncParams tp) {
    const auto& b = *static_cast<const CurveBlock*>(tp.params_v);
    colour::splineTable(tp, b.gain, tp.params->p[0]);
    // Turns the curve into a factor: an output of 0.75 at input 0.5 becomes 1.5. Entry 0 would
    // divide by zero and is set to 0. y_start and y_end are table indices here, not rows, and each
    // call touches only its own slice.
    for (int i = tp.y_start; i < tp.y_end; ++i)
        b.gain[i] = i == 0 ? 0.0f : b.gain[i] / (float(i) / 65535.0f);
}

// Multiplies all three channels by the gain found at the pixel's luminance, which keeps their
// ratios until one clips: (0.2, 0.4, 0.6) with gain 1.5 gives (0.3, 0.6, 0.9), with gain 2 the
// last one stops at 65535.
void MP_Task_calcPixelGradationLagrangeReduced(TaskFuncParams tp) {
    forEachPixel<CurveBlock>(tp, [](const CurveBlock& b, const uint16_t* in, uint16_t* out, int, int) {
        const float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
        const float g = b.gain[colour::index16(colour::lum(b.params, c[0], c[1], c[2]))];
        for (int i = 0; i < 3; ++i) {
            const float v = c[i] * g;
            out[i] = v > 1.0f ? 65535 : uint16_t(v * 65535.0f);
        }
    });
}

// --- brightness, contrast, gamma --------------------------------------------------------------------------

void MP_TaskPre1_calcPixelBasicTools(TaskFuncParams tp) {
    const auto& b = *static_cast<const CurveBlock*>(tp.params_v);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow(float(i) / 65535.0f, b.gamma);
}

// Stores the mask weight per luminance in the second table, because the first one holds the gamma
// curve and the main pass needs both at once.
void MP_TaskPre2_calcPixelBasicTools(TaskFuncParams tp) {
    colour::splineTable(tp, MP_temp2_table, tp.params->p[3]);
}

void MP_Task_calcPixelBasicToolsReduced(TaskFuncParams tp) {
    forEachPixel<CurveBlock>(tp, [](const CurveBlock& b, const uint16_t* in, uint16_t* out, int, int) {
        const float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
        const float w = MP_temp2_table[colour::index16(colour::lum(b.params, c[0], c[1], c[2]))];
        for (int i = 0; i < 3; ++i) {
            const float x = c[i];
            // The weight w acts on the brightness offset and again on the blend with x. With x =
            // 0.5, brightness 0.2, contrast 1 and w = 0.5 the bracket gives 0.6 and y = 0.55.
            const float y = ((x + b.brightness * w - 0.5f) * b.contrast + 0.5f) * w + x * (1.0f - w);
            // Brightness and contrast can push y outside 0..1, so it is limited before it becomes
            // an index into the gamma table.
            const int n = y < 0.0f ? 0 : (y > 1.0f ? 65535 : int(y * 65535.0f));
            // The gamma result is blended by w once more, so a weight of 0 leaves the channel at x
            // whatever the three settings are.
            out[i] = uint16_t(int((x * (1.0f - w) + w * MP_temp_table[n]) * 65535.0f));
        }
    });
}

// --- soft contrast ----------------------------------------------------------------------------------------

void MP_TaskPre1_calcPixelSoftContrast(TaskFuncParams tp) {
    colour::splineTable(tp, MP_temp2_table, tp.params->p[2]);
}

// Writes the half-scale luminance that the launcher then blurs. The block holds the layer as const
// because the main pass only reads it; this pass is the one writer and casts that away.
void MP_TaskPre2_calcPixelSoftContrast(TaskFuncParams tp) {
    const auto& b = *static_cast<const CurveBlock*>(tp.params_v);
    auto* layer = const_cast<int16_t*>(b.layer);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        int16_t* o = layer + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, in += 3) {
            // The shift divides by 4 for the weighted mean and by 2 to fit a signed 16-bit sample:
            // white gives 262140 >> 3 = 32767.
            const int v = (int(in[0]) + 2 * int(in[1]) + int(in[2])) >> 3;
            // A negative strength is expressed by inverting the layer here; the main pass then
            // uses only the magnitude.
            o[x] = int16_t(b.strength < 0.0f ? 32767 - v : v);
        }
    }
}

void MP_TaskLayer_calcPixelSoftContrastReduced(TaskFuncParams tp) {
    forEachPixel<CurveBlock>(tp, [](const CurveBlock& b, const uint16_t* in, uint16_t* out, int x, int y) {
        const float c[3] = {ch(in[0]), ch(in[1]), ch(in[2])};
        const float l = float(b.layer[size_t(y) * size_t(b.width) + size_t(x)]) / 32767.0f;
        const float u = (c[0] + 2.0f * c[1] + c[2]) * 0.25f;
        // An overlay of the pixel's luminance with the blurred one, where l = 0.5 is neutral. With
        // u = 0.25 and l = 0.75, n becomes 0.375, a brightening by about 1.49.
        const float n = u < 0.5f ? 2.0f * u * l : 1.0f - 2.0f * (1.0f - u) * (1.0f - l);
        const float e = std::fabs(b.strength);
        // Moves the factor away from 1 by e times the overlay's effect. As e can exceed 1 the
        // result may turn negative: a ratio of 0.5 with e = 4 gives -1, which is cut to 0.
        const float f = std::fmax(0.0f, n / (u + 0.001f) * e + 1.0f - e);
        const float w = MP_temp2_table[colour::index16(u)];
        for (int i = 0; i < 3; ++i)
            out[i] = uint16_t(int((c[i] * (1.0f - w) + std::fmin(1.0f, f * c[i]) * w) * 65535.0f));
    });
}

CurveBlock curveBlock(int width, int height, const unsigned short* src, unsigned short* dst,
                      const MP_Params* p) {
    CurveBlock b;
    colour::setImage(b, width, height, src, dst, p);
    return b;
}

} // namespace

int MP_calcPixelmanualbwpoint(int width, int height, const unsigned short* src, unsigned short* dst,
                              int srcBpp, int dstBpp, MP_Params* params) {
    // Comes before the first access to params; a code other than kLaunch goes straight back to the
    // caller.
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    // For settings in 0..1 the black point stays within 0..0.499 and the white point within
    // 0.501..1, so they cannot meet. Both are written into the caller's record, where the stretch
    // expects them.
    params->lummin = 0.499f * params->p[0][0];
    params->lummax = 0.499f * params->p[1][0] + 0.501f;
    // the stretch of the engine's own black and white point; -1 without its table
    return MP_calcPixelbwpoint(width, height, src, dst, srcBpp, dstBpp, params);
}

// Passes the record on untouched, so lummin and lummax keep the values the caller left in them,
// unlike in the manual variant.
int MP_calcPixelautomaticbwpoint(int width, int height, const unsigned short* src, unsigned short* dst,
                                 int srcBpp, int dstBpp, MP_Params* params) {
    return MP_calcPixelbwpoint(width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelpercentbwpoint(int width, int height, const unsigned short* src, unsigned short* dst, int,
                               int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    std::vector<int64_t> cum(65536, 0);
    const HistogramWeights hw(params);
    const size_t pixels = size_t(width) * size_t(height);
    // The mask keeps the bin inside the 65536 entries whatever the weights add up to.
    for (size_t i = 0; i < pixels; ++i)
        ++cum[size_t(hw.sum(src + i * 3) >> 14) & 0xFFFFu];
    for (size_t i = 1; i < cum.size(); ++i)
        cum[i] += cum[i - 1];
    const float N = float(pixels);
    // Settings in 0..1 give shares of 0..0.33, 0.335..0.665 and 0.67..1 of the pixels, so the
    // three levels come out in ascending order. Settings of 0.5 give about 0.021, 0.5 and 0.947.
    const int64_t counts[3] = {int64_t(std::pow(params->p[0][0], 4.0f) * 0.33f * N),
                               int64_t(((1.0f - params->p[1][0]) * 0.33f + 0.335f) * N),
                               int64_t((0.33f * std::pow(params->p[2][0], 0.25f) + 0.67f) * N)};
    CurveBlock b = curveBlock(width, height, src, dst, params);
    for (int k = 0; k < 3; ++k) {
        int i = 0;
        // Stops at the first bin whose cumulated count reaches the target; a target of 0 gives
        // level 0. The bound on i ends the search when float rounding puts the target above the
        // pixel count.
        while (i < 65535 && cum[size_t(i)] < counts[k])
            ++i;
        b.level[k] = float(i) / 65536.0f;
    }
    mp::runSingleSweep(MP_Task_calcPixelpercentbwpointReduced, b);
    return 0;
}

int MP_calcPixelGradationLagrange(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                  int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    CurveBlock b = curveBlock(width, height, src, dst, params);
    b.gain = static_cast<float*>(MP_UpdateBuffer(MP_TABLE_SIZE * sizeof(float)));
    // Leaves before any pass has run, so the destination is untouched when the table cannot be
    // had.
    if (!b.gain)
        return -1;
    colour::runPixelKernel("MP_calcPixelGradationLagrange", b, MP_TaskPre1_calcPixelGradationLagrange,
                           MP_Task_calcPixelGradationLagrangeReduced);
    return 0;
}

// Rewrites row 0 of the caller's record with the six knots and lets the gradation launcher apply
// them. The strength sits in the same row, so the caller has to set it again before using the
// record for another run.
int MP_calcPixelHistogramEqualize(int width, int height, const unsigned short* src, unsigned short* dst,
                                  int srcBpp, int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    // Must be read before the knots are stored, as the first knot overwrites this entry with 0.
    const float s = params->p[0][0];
    std::vector<int64_t> h(16384, 0);
    const HistogramWeights hw(params);
    // Every third pixel of every third row is enough for the distribution and cuts the work to
    // about a ninth.
    for (int y = 0; y < height; y += 3)
        for (int x = 0; x < width; x += 3)
            ++h[size_t(hw.sum(src + (size_t(y) * size_t(width) + size_t(x)) * 3) >> 16) & 0x3FFFu];
    std::vector<int64_t> cum(16384, 0);
    // Counting begins at bin 10 and ends at bin 16374, so near-black and near-white samples do not
    // bend the curve.
    cum[10] = h[10];
    for (int k = 10; k < 16374; ++k)
        cum[size_t(k) + 1] = cum[size_t(k)] + h[size_t(k) + 1];
    const int64_t total = cum[16374];
    if (total == 0) {
        // Every sample lies outside the counted bins (a black or white image): there is no distribution to
        // follow, and the image stays as it is.
        if (dst != src)
            std::memcpy(dst, src, size_t(width) * size_t(height) * 6);
        return 0;
    }
    // Valid only for x below 1, since x = 1 would index entry 16384, one past the end. The loop
    // below calls it for the four middle knots only.
    auto F = [&](float x) { return float(cum[size_t(x * 16384.0f)]) / float(total); };
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    const float pull[6] = {0.0f, 0.35f, 0.7f, 0.7f, 0.35f, 0.0f};
    for (int k = 0; k < 6; ++k) {
        params->p[0][2 * k] = xs[k];
        // the end knots stay at (0, 0) and (1, 1); the middle ones read bins 3276, 6553, 9830 and 13107
        params->p[0][2 * k + 1] = pull[k] > 0.0f ? xs[k] + pull[k] * s * (F(xs[k]) - xs[k]) : xs[k];
    }
    params->p[1][0] = 0.0f;
    params->p[1][1] = 100.0f;
    // the gradation's result is ours: without its table it leaves the image alone and says so
    return MP_calcPixelGradationLagrange(width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelBasicTools(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    CurveBlock b = curveBlock(width, height, src, dst, params);
    // Settings of 0.5 are neutral for all three: brightness 0, contrast 1 and gamma 1.
    b.brightness = (params->p[0][0] - 0.5f) * 2.0f;
    b.contrast = params->p[1][0] * 2.0f;
    float g = (1.0f - params->p[2][0]) * 1.99f + 0.005f;
    // Squaring from 1 upwards widens the darkening half to about 3.98 without a jump at 1, while
    // the lower half goes down to 0.005. The exponent stays positive for settings in 0..1, so
    // entry 0 of the table is 0.
    b.gamma = g >= 1.0f ? g * g : g;
    // runPixelKernel takes one table pass, so the gamma table is filled beforehand.
    mp::runTablePass(MP_TaskPre1_calcPixelBasicTools, b);
    colour::runPixelKernel("MP_calcPixelBasicTools", b, MP_TaskPre2_calcPixelBasicTools,
                           MP_Task_calcPixelBasicToolsReduced);
    return 0;
}

int MP_calcPixelSoftContrast(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto* layer = static_cast<int16_t*>(std::malloc(size_t(width) * size_t(height) * sizeof(int16_t)));
    if (!layer)
        return -1;
    // The layer and the main pass read the source: with two buffers the destination's old content plays no
    // part.
    CurveBlock b = curveBlock(width, height, src, dst, params);
    b.layer = layer;
    // Runs from -4 to 4 with 0 in the middle; the sign selects the inverted layer.
    b.strength = params->p[1][0] * 8.0f - 4.0f;
    mp::runTablePass(MP_TaskPre1_calcPixelSoftContrast, b);
    mp::runMainPass(MP_TaskPre2_calcPixelSoftContrast, b, mp::MainPass{64, 0});
    const int longer = width > height ? width : height;
    MP_Params* blur = new MP_Params();
    MP_ClearParams(blur);
    // An even whole number that grows with the longer side: a setting of 0.1 at 1000 pixels gives
    // 2 * floor(12.5) = 24.
    blur->p[0][0] = 2.0f * std::floor(params->p[0][0] * 0.25f * float(longer) * 0.5f);
    blur->p[1][0] = 2.0f;
    if (MP_UI_GetPanoramaMode())
        MP_BlurSignedShortBufferNoClip(width, height, layer, layer, 2, 2, blur);
    else
        MP_BlurSignedShortBuffer(width, height, layer, layer, 2, 2, blur);
    delete blur;
    // Has to follow both the layer pass and the blur: it reads the blurred layer, and in place it
    // overwrites the source the layer is made from. The layer can be freed only after it.
    mp::runMainPass(MP_TaskLayer_calcPixelSoftContrastReduced, b, mp::mainPassOf("MP_calcPixelSoftContrast"));
    std::free(layer);
    return 0;
}
