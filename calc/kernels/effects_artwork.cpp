// Artwork kernels that read at most the source pixel at the same place: "Mandelbrot" (a tinted rendering of
// the set that replaces the picture, also the start-up overview of the position picker), "Unter Wasser"
// (UnderWater: channels absorbed with growing depth towards the bottom) and "Solarize" (ColorSolarize: the
// luminance folded back and forth). All three write the destination directly.

#include "MP_kernels.h"
#include "effects_common.h"

#include <cmath>
#include <cstdint>

namespace {

using namespace mp_effects;

// Pixel (x, y) stands for the plane point (x0 + x * sx, y0 + y * sy); the launcher replaces every
// default here before the pass starts.
struct MandelbrotBlock : mp::LaunchBlock {
    int iterations = 256;
    float offset = 0.5f;
    float x0 = 0.0f, y0 = 0.0f, sx = 0.0f, sy = 0.0f;
    float tint[3] = {1.0f, 1.0f, 1.0f};
};

struct UnderWaterBlock : mp::LaunchBlock {
    float depth = 0.3f;
};

// The gain k multiplies the luminance before the fold, so a larger k folds the tonal range more
// often.
struct SolarizeBlock : mp::LaunchBlock {
    float k = 1.0f;
};

// Escape count of c = (cr, ci) in single precision; -1 for a point inside the set (limit reached, or the
// orbit came back to its reference point, checked against a reference renewed over growing windows).
int mandelbrotCount(float cr, float ci, int limit) {
    float zr = 0.0f, zi = 0.0f, zr2 = 0.0f, zi2 = 0.0f;
    float rr = 1.0f, ri = 1.0f;
    int n = 0, c = 0, window = 1;
    do {
        // zi has to be updated first because it needs the previous zr; zr then takes the previous
        // squares from zr2 and zi2, which the escape test below uses as well.
        zi = 2.0f * zr * zi + ci;
        zr = zr2 - zi2 + cr;
        zr2 = zr * zr;
        zi2 = zi * zi;
        // From a magnitude of 0.125 upwards neighbouring floats lie further apart than this
        // tolerance, so there the orbit has to repeat exactly. Leaving here spares interior points
        // the full iteration limit.
        if (std::fabs(zr - rr) < 0.00000001f && std::fabs(zi - ri) < 0.00000001f)
            return -1;
        // The reference is renewed after steps 1, 3, 6, 10 and so on. A cycle of p steps can only
        // be noticed once the window is at least p long, which is why the window keeps growing.
        if (++c == window) {
            c = 0;
            ++window;
            rr = zr;
            ri = zi;
        }
        ++n;
    } while (n < limit && zr2 + zi2 < 4.0f);
    // An orbit that escapes just on the last permitted step counts as inside too, so the result is
    // -1 or 1..limit-1.
    return n < limit ? n : -1;
}

void MP_Task_calcPixelMandelbrotReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const MandelbrotBlock*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        float ci = b.y0 + float(y) * b.sy;
        // Rounding in y0 + y * sy can miss zero by a little; with ci exactly 0, zi stays 0 for the
        // whole orbit.
        if (std::fabs(ci) < b.sy * 0.5f)
            ci = 0.0f; // the row holding the real axis is computed on the axis itself
        for (int x = 0; x < b.width; ++x, out += 3) {
            const int n = mandelbrotCount(b.x0 + float(x) * b.sx, ci, b.iterations);
            float t = 0.0f;
            if (n >= 0) {
                // Brightness is a triangle wave of the count with a period of 512. With offset
                // 0.5, n = 64 gives 0.75 and n = 192 gives 1.25, folded to 0.75; both end at 0.25.
                // Points inside the set keep t = 0 and come out black.
                t = std::fmod(float(n) / 256.0f + b.offset, 2.0f);
                if (t > 1.0f)
                    t = 2.0f - t;
                t = 1.0f - t;
            }
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = mp::toChannel(b.tint[ch] * t);
        }
    }
}

// Returns the share of light kept in units of 1/16384. The clamp holds it in 0..16384, and a
// negative a absorbs nothing.
inline int absorption(float a) {
    a = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a);
    return 16384 - int(a * 16384.0f);
}

void MP_Task_calcPixelUnderWaterReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const UnderWaterBlock*>(tp.params_v);
    const size_t row = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const float d = b.depth + float(y) / float(b.height) * 0.2f;
        // Red fades from depth 0 on, green from 0.25 and blue from 0.5. At d = 0.3 the factors are
        // 9012, 15156 and 16384, so blue passes unchanged.
        const int keep[3] = {absorption(1.5f * d), absorption(1.5f * (d - 0.25f)),
                             absorption(1.5f * (d - 0.5f))};
        const uint16_t* in = b.src + size_t(y) * row;
        uint16_t* out = b.target + size_t(y) * row;
        // The largest product, 65535 * 16384, still fits a 32-bit int, and the shift by 14 undoes
        // the scale of the factors.
        for (size_t i = 0; i < row; i += 3)
            for (int ch = 0; ch < 3; ++ch)
                out[i + ch] = uint16_t((int(in[i + ch]) * keep[ch]) >> 14);
    }
}

void MP_Task_calcPixelColorSolarizeReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const SolarizeBlock*>(tp.params_v);
    const MP_Params& p = *b.params;
    const size_t row = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * row;
        uint16_t* out = b.target + size_t(y) * row;
        for (size_t i = 0; i < row; i += 3) {
            const float c[3] = {float(in[i]) * mp::kInv65535, float(in[i + 1]) * mp::kInv65535,
                                float(in[i + 2]) * mp::kInv65535};
            const float lum0 = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
            float t = lum0 * b.k;
            // Two subtractions suffice while lum0 * k stays below 6. For example, 0.8 * 2.999 =
            // 2.399 becomes 0.399, and a value of 1.5 is mirrored to 0.5.
            if (t >= 2.0f)
                t -= 2.0f;
            if (t >= 2.0f)
                t -= 2.0f;
            if (t > 1.0f)
                t = 2.0f - t;
            const float top = c[0] > c[1] ? (c[0] > c[2] ? c[0] : c[2]) : (c[1] > c[2] ? c[1] : c[2]);
            // Dividing by the largest channel keeps the channel ratios and makes that channel t:
            // (0.8, 0.4, 0.2) with t = 0.5 gives (0.5, 0.25, 0.125). Black pixels are copied,
            // which also avoids dividing by zero.
            if (t > 0.0f && lum0 > 0.0f && top > 0.0f) {
                for (int ch = 0; ch < 3; ++ch)
                    out[i + ch] = mp::toChannel(c[ch] / top * t);
            } else {
                out[i] = in[i], out[i + 1] = in[i + 1], out[i + 2] = in[i + 2];
            }
        }
    }
}

} // namespace

int MP_calcPixelMandelbrot(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<MandelbrotBlock>(width, height, src, params);
    block.target = dst;
    // A parameter in 0..1 gives 16 to 10000 iterations, and the next one a zoom of 1 to 100.
    block.iterations = int(params->p[0][0] * 9984.0f + 16.0f);
    const float zoom = (params->p[1][0] * 9900.0f + 100.0f) / 100.0f;
    block.offset = params->p[2][0] * 2.0f;
    const float px = params->p[3][0] * 3.3f - 2.3f, py = params->p[3][1] * 2.6f - 1.3f;
    // (px, py) is the centre of the view. At zoom 1 and px = -0.65 the columns run from -2.3 to
    // 1.0. Width and height are divided separately, so the view is stretched to the picture's
    // shape.
    block.x0 = px - 1.65f / zoom;
    block.y0 = py - 1.3f / zoom;
    block.sx = ((px + 1.65f / zoom) - block.x0) / float(width);
    block.sy = ((py + 1.3f / zoom) - block.y0) / float(height);
    float top = 0.0f;
    for (int ch = 0; ch < 3; ++ch) {
        // The small addition keeps a black colour from giving a zero maximum: (0, 0, 0) is scaled
        // to (1, 1, 1), a plain grey rendering.
        block.tint[ch] = params->p[4][2 + ch] + 0.001f;
        top = block.tint[ch] > top ? block.tint[ch] : top;
    }
    for (int ch = 0; ch < 3; ++ch)
        block.tint[ch] = top > 0.0f ? block.tint[ch] / top : 0.0f;
    mp::runMainPass(MP_Task_calcPixelMandelbrotReduced, block, mp::mainPassOf("MP_calcPixelMandelbrot"));
    return 0;
}

int MP_calcPixelUnderWater(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<UnderWaterBlock>(width, height, src, params);
    block.target = dst;
    // This is the depth of the top row; the task adds up to 0.2 towards the bottom.
    block.depth = params->p[0][0];
    mp::runMainPass(MP_Task_calcPixelUnderWaterReduced, block, mp::mainPassOf("MP_calcPixelUnderWater"));
    return 0;
}

int MP_calcPixelColorSolarize(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<SolarizeBlock>(width, height, src, params);
    block.target = dst;
    // A parameter in 0..1 gives k from 0.999 to 5.999, just under the 6 that the task's two
    // subtractions can handle for luminances up to 1.
    block.k = params->p[0][0] * 5.0f + 0.999f;
    mp::runMainPass(MP_Task_calcPixelColorSolarizeReduced, block,
                    mp::mainPassOf("MP_calcPixelColorSolarize"));
    return 0;
}
