// Distortions: "Verwirbeln" (Twirl), "Magnet", "Airbag", "Wave Distort" (WaveDistort) and "Glasscheibe"
// (GlasStruct). Inverse mappings like the geometric transforms: each destination pixel fetches a bilinear
// sample from a displaced source point, black where the point leaves the picture (the glass pane clamps at
// the edges instead), written into the scratch picture and copied back at the end so that the call may run
// in place. Sines, powers and the reflection curve come from 65536-entry tables built before the rows; the
// wave's phases move by the animation counter itself, where the OpenCL form moves them by 0.4 of it.

#include "effects_common.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_samplers.h"

#include <cmath>
#include <cstdint>

namespace {

using namespace mp_effects;

// The radius and centre are in pixels and the twist is radians per pixel of distance. The rows
// divide by radius and zoom, so neither may be zero.
struct TwirlBlock : mp::LaunchBlock {
    float radius = 1.0f; // R
    float twist = 0.0f;  // T
    float zoom = 1.0f;   // Z
    float cx = 0.0f, cy = 0.0f;
};

// The reach and centre are in pixels. k is a signed fraction of that reach: positive values fetch
// from nearer the centre, negative ones from farther out.
struct MagnetBlock : mp::LaunchBlock {
    float k = 0.0f, size = 0.0f, zoom = 1.0f;
    float cx = 0.0f, cy = 0.0f;
};

// The centre is a fraction of width and height here, not pixels as in the twirl and magnet blocks.
// The exponent must be set before the launch, because the table pass already reads it.
struct AirbagBlock : mp::LaunchBlock {
    float exponent = 1.0f, zoom = 1.0f;
    float px = 0.5f, py = 0.5f;
};

// fx and fy are radians per picture width and height, ax and ay displacements as fractions of the
// same lengths, and z multiplies the distance from the picture's middle.
struct WaveBlock : mp::LaunchBlock {
    float fx = 0.0f, fy = 0.0f, ax = 0.0f, ay = 0.0f, z = 1.0f;
    float a = 0.0f; // phase time: the animation counter
};

// q is how often the texture spans the picture, b scales both displacement and shading, and lx, ly
// tilt the light. The texture is borrowed from the UI and must stay valid until the launch
// returns.
struct GlassBlock : mp::LaunchBlock {
    float q = 1.0f, b = 0.0f, lx = 0.0f, ly = 0.0f;
    const uint16_t* texture = nullptr;
    int tw = 0, th = 0;
};

void MP_TaskPre1_calcPixelTwirl(TaskFuncParams tp) { fillSineTable(tp); }

void MP_Task_calcPixelTwirlReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const TwirlBlock*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        const float dy = float(y) - b.cy;
        for (int x = 0; x < b.width; ++x, out += 3) {
            const float dx = float(x) - b.cx;
            const float r = std::sqrt(dx * dx + dy * dy);
            // The quarter turn taken off here is undone by the signs in the fetch below. Straight
            // right of the centre the angle becomes -pi/2, so s = -1, c = 0 and the fetch point is
            // cx + rz, in the pixel's own direction.
            float theta = std::atan2(dy, dx) - 1.5707964f;
            if (r < b.radius) {
                const float f = 1.0f - r / b.radius;
                // The added angle is zero at the centre and fades smoothly to zero at the rim, so
                // no seam shows there. It peaks at a third of the radius, where f = 2/3 and the
                // turn is 4/27 of radius * twist.
                theta += r * b.twist * f * f;
            }
            float s = 0.0f, c = 0.0f;
            tableSinCos(theta, &s, &c);
            // The constant pulls each fetch slightly inwards, half a pixel at r = 1000, so even
            // neutral settings resample the picture.
            const float rz = r * 0.9995f / b.zoom;
            sampleOrBlack(b, b.cx - s * rz, b.cy + c * rz, out);
        }
    }
}

void MP_Task_calcPixelMagnetReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const MagnetBlock*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, out += 3) {
            float ux = b.cx - float(x), uy = b.cy - float(y);
            const float l = std::sqrt(ux * ux + uy * uy);
            float xd = float(x), yd = float(y);
            if (l <= b.size) {
                // At the centre itself there is no direction to normalise; the vector stays zero
                // and the division by zero is avoided.
                if (l > 0.0f)
                    ux /= l, uy /= l;
                const float q = std::fabs(l / b.size - 0.5f) * 2.0f;
                const float q2 = q * q, q4 = q2 * q2;
                // An eighth power makes a flat-topped bump over the distance: 0 at the centre and
                // at the rim, 1 halfway, and still 255/256 at a quarter of the reach. The pull
                // therefore joins the undisturbed picture without a step.
                const float v = 1.0f - q4 * q4;
                xd += ux * v * b.k * b.size;
                yd += uy * v * b.k * b.size;
            }
            sampleOrBlack(b, (xd - b.cx) / b.zoom + b.cx, (yd - b.cy) / b.zoom + b.cy, out);
        }
    }
}

// Entry i holds (2i / 65535)^exponent, so the table covers distances from 0 to 2. A centre inside
// the picture gives at most about 1.42, the unit square's diagonal.
void MP_TaskPre1_calcPixelAirbag(TaskFuncParams tp) {
    const auto& b = *static_cast<const AirbagBlock*>(tp.params_v);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow(float(i) * 2.0f * (1.0f / 65535.0f), b.exponent);
}

void MP_Task_calcPixelAirbagReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const AirbagBlock*>(tp.params_v);
    const float w = float(b.width), h = float(b.height);
    const float x0 = b.px * w, y0 = b.py * h;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        const float v = (float(y) - y0) / h;
        for (int x = 0; x < b.width; ++x, out += 3) {
            const float u = (float(x) - x0) / w;
            const float len = std::sqrt(u * u + v * v);
            // Half the table range stands for distance 1, matching the factor 2 in the pre-pass.
            // This scale and that factor must change together.
            const int i = int(mp_sampler::safeCoord(len * 32767.0f));
            // Dividing by the length leaves a factor for u and v that moves the point to distance
            // len^exponent / zoom. With exponent 1.5, zoom 1 and len 0.25 the fetch lies at 0.125,
            // so f is about 0.5. The small addend keeps the centre from dividing by zero.
            const float f = (1.0f / b.zoom) * MP_temp_table[i & 0xFFFF] / (len + 0.0001f);
            sampleOrBlack(b, x0 + u * f * w, y0 + v * f * h, out);
        }
    }
}

// Spline of the reflection curve, sine and cosine, 65536 entries each.
void MP_TaskPre1_calcPixelWaveDistort(TaskFuncParams tp) {
    const float* k = tp.params->p[5];
    // The six curve points lie interleaved in k: the even entries are passed first, then the odd
    // ones.
    MP_cubicSplineTable(tp.y_start, tp.y_end, MP_temp_table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                        k[5], k[7], k[9], k[11]);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float phase = float(i) * (1.0f / 65535.0f) * kTwoPi;
        MP_temp2_table[i] = std::sin(phase);
        MP_temp3_table[i] = std::cos(phase);
    }
}

// The wave keeps its sine and cosine in the second and third tables because the curve occupies the
// first, so tableSinCos would read the wrong data here. Masking wraps negative phases: -pi/2 gives
// -16383, then entry 49153, whose sine is about -1.
inline int phaseIndex(float phase) {
    return int(mp_sampler::safeCoord(phase * (65535.0f / kTwoPi))) & 0xFFFF;
}
inline float tableSin(float phase) { return MP_temp2_table[phaseIndex(phase)]; }
inline float tableCos(float phase) { return MP_temp3_table[phaseIndex(phase)]; }

void MP_Task_calcPixelWaveDistortReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const WaveBlock*>(tp.params_v);
    const MP_Params& p = *b.params;
    const float w = float(b.width), h = float(b.height), a = b.a;
    auto zoom = [&](float& x1, float& y1) {
        x1 = ((x1 / w - 0.5f) * b.z + 0.5f) * w;
        y1 = ((y1 / h - 0.5f) * b.z + 0.5f) * h;
    };
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        const float fy0 = float(y);
        for (int x = 0; x < b.width; ++x, out += 3) {
            const float fx0 = float(x);
            float x1 = fx0 + tableSin((fx0 + fy0 + 5.0f * a) / w * b.fx) * b.ax * w;
            float y1 = fy0 + tableCos((fy0 - fx0 - 6.7f * a) / h * b.fy) * b.ay * h;
            zoom(x1, y1);
            // Written as a negated inside test so that a NaN coordinate also ends up black instead
            // of reaching the fetch.
            if (!(x1 >= 0.0f && x1 < w && y1 >= 0.0f && y1 < h)) {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            float c[3];
            MP_tex2D16intBilinear(b.width, b.height, b.src, x1, y1, &c[0], &c[1], &c[2]);
            const float lum0 = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
            // The fetched luminance shifts the start of a second, finer wave, so the reflections
            // follow the picture's content. This second point only feeds the shading; no colour is
            // read from it.
            const float nx = fx0 + lum0 * w * 0.1f, ny = fy0 - lum0 * h * 0.1f;
            x1 = nx + tableSin((nx + ny + 2.1f * a) / w * b.fx * 3.0f) * b.ax * 1.5f * w;
            y1 = ny + tableCos((ny - nx - 2.5f * a) / h * b.fy * 3.0f) * b.ay * 1.5f * h;
            zoom(x1, y1);
            const float w1 = tableSin((x1 + y1 - 1.3f * a) / w * b.fx * 1.7f);
            const float w2 = tableCos((y1 - x1 + 1.9f * a) / h * b.fy * 2.1f);
            // Both waves lie within -1..1, so t stays in 0..1. It is 1 where they cancel, and the
            // fourth power below narrows these places into thin bright lines.
            const float t = 1.0f - std::fabs(w1 + w2) * 0.5f;
            const float l1 = t * t * t * t * 0.5f + 0.001f;
            // Rounding or the luminance weights may carry the product past the table's ends, hence
            // the clamp rather than a wrapping mask.
            const int li = int(lum0 * 65535.0f);
            const float v = MP_temp_table[li < 0 ? 0 : (li > 65535 ? 65535 : li)];
            // The blend amounts to c * (1 + l1 * v): the curve value v decides how much highlight
            // a luminance receives, at v = 1 up to about 1.5 times the colour.
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = mp::toChannel(c[ch] * (1.0f - v) + c[ch] * (1.0f + l1) * v);
        }
    }
}

void MP_Task_calcPixelGlasStructReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const GlassBlock*>(tp.params_v);
    const float w = float(b.width), h = float(b.height);
    const float light = b.lx * b.lx + b.ly * b.ly + 1.0f;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        const float tv = (float(y) - h * 0.5f) * float(b.th) * b.q / h;
        for (int x = 0; x < b.width; ++x, out += 3) {
            const float tu = (float(x) - w * 0.5f) * float(b.tw) * b.q / w;
            float tr = 0.0f, tb = 0.0f;
            // Texture coordinates are measured from the picture's middle and are negative left of
            // and above it, which is why the seamless sampler is used. The middle channel is not
            // needed.
            MP_tex2D16intBilinearSeemless(b.tw, b.th, b.texture, tu, tv, &tr, nullptr, &tb);
            const float nx = 2.0f - 4.0f * tr, ny = 2.0f - 4.0f * tb;
            const float e = b.lx * nx + b.ly * ny + 1.0f;
            // Cosine between the surface normal (nx, ny, 1) and the light (lx, ly, 1), less 0.5.
            // Surfaces turned away get the floor of -0.5, so f stays within -0.5..0.5.
            const float f = e > 0.0f ? e / std::sqrt((nx * nx + ny * ny + 1.0f) * light) - 0.5f : -0.5f;
            float c[3];
            // Texture value 0.5 leaves the point in place. At full strength a value of 1 moves it
            // by 2.5 percent of the width, 25 pixels in a picture 1000 wide.
            MP_tex2D16intBilinear(b.width, b.height, b.src, float(x) + w * 0.05f * b.b * (tr - 0.5f),
                                  float(y) + h * 0.05f * b.b * (tb - 0.5f), &c[0], &c[1], &c[2]);
            const float gain = b.b * b.b * f + 1.0f;
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = mp::toChannel(c[ch] * gain);
        }
    }
}

} // namespace

int MP_calcPixelTwirl(int width, int height, const unsigned short* src, unsigned short* dst, int, int dstBpp,
                      MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<TwirlBlock>(width, height, src, params);
    // The small addend keeps the radius above zero at setting 0. A 1000 x 600 picture at 0.5 gets
    // 0.501 * 300 = 150.3 pixels.
    block.radius = (params->p[0][0] + 0.001f) * float(width < height ? width : height) * 0.5f;
    // Setting 0.5 means no twist, and the two sides turn in opposite directions. Dividing by the
    // preview scale offsets distances that shrink with a preview, so the angle r * twist stays the
    // same.
    block.twist = ((1.0f - params->p[1][0]) - 0.5f) * 0.01f / params->previewscalingfactor;
    block.zoom = 1.0f + params->p[2][0];
    block.cx = params->p[3][0] * float(width);
    block.cy = params->p[3][1] * float(height);
    return runIntoScratch("MP_calcPixelTwirl", MP_TaskPre1_calcPixelTwirl, MP_Task_calcPixelTwirlReduced,
                          block, dst, dstBpp);
}

int MP_calcPixelMagnet(int width, int height, const unsigned short* src, unsigned short* dst, int, int dstBpp,
                       MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<MagnetBlock>(width, height, src, params);
    // Setting 0.5 is neutral; the ends displace by at most 5 percent of the reach.
    block.k = (2.0f * params->p[0][0] - 1.0f) * 0.05f;
    block.size = float(width < height ? width : height) * params->p[1][0];
    block.zoom = 1.0f + params->p[2][0];
    block.cx = params->p[3][0] * float(width);
    block.cy = params->p[3][1] * float(height);
    return runIntoScratch("MP_calcPixelMagnet", nullptr, MP_Task_calcPixelMagnetReduced, block, dst, dstBpp);
}

int MP_calcPixelAirbag(int width, int height, const unsigned short* src, unsigned short* dst, int, int dstBpp,
                       MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<AirbagBlock>(width, height, src, params);
    // Exponents run from 1, which leaves distances alone, to 1.5 at setting 1.
    block.exponent = 1.0f + 0.5f * params->p[0][0];
    block.zoom = 1.0f + params->p[1][0];
    block.px = params->p[2][0];
    block.py = params->p[2][1];
    return runIntoScratch("MP_calcPixelAirbag", MP_TaskPre1_calcPixelAirbag, MP_Task_calcPixelAirbagReduced,
                          block, dst, dstBpp);
}

int MP_calcPixelWaveDistort(int width, int height, const unsigned short* src, unsigned short* dst, int,
                            int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<WaveBlock>(width, height, src, params);
    // At setting 1 three full waves fit across the picture.
    block.fx = params->p[0][0] * 3.0f * kTwoPi;
    block.fy = params->p[1][0] * 3.0f * kTwoPi;
    block.ax = params->p[2][0] * 0.1f;
    block.ay = params->p[3][0] * 0.1f;
    // Stored as a reciprocal because the rows multiply by it: setting 1 gives 0.5, which enlarges
    // twofold.
    block.z = 1.0f / (1.0f + params->p[4][0]);
    block.a = params->anim_count;
    return runIntoScratch("MP_calcPixelWaveDistort", MP_TaskPre1_calcPixelWaveDistort,
                          MP_Task_calcPixelWaveDistortReduced, block, dst, dstBpp);
}

// The glass surface comes from texture slot 2; without one there is nothing to refract through.
int MP_calcPixelGlasStruct(int width, int height, const unsigned short* src, unsigned short* dst, int,
                           int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<GlassBlock>(width, height, src, params);
    block.texture = reinterpret_cast<const uint16_t*>(MP_UI_GetTexturePointer(2));
    block.tw = MP_UI_GetTextureSizeX(2);
    block.th = MP_UI_GetTextureSizeY(2);
    // Checked before the launch, so a failure leaves the destination untouched.
    if (!block.texture || block.tw < 1 || block.th < 1)
        return -1;
    // The offset keeps the texture from collapsing to a single point at setting 0, where a tenth
    // of it spans the picture.
    block.q = params->p[0][0] * 2.5f + 0.1f;
    block.b = params->p[1][0];
    block.lx = params->p[2][0] - 0.5f;
    block.ly = params->p[2][1] - 0.5f;
    return runIntoScratch("MP_calcPixelGlasStruct", nullptr, MP_Task_calcPixelGlasStructReduced, block, dst,
                          dstBpp);
}
