// Glow and relief operators of the later program: "Neon Leuchten" (NeonLight), "Intensives Leuchten"
// (SoftRGBContrast) and "Weiches Relief" (SoftRelief). All three blur 15-bit maps held in signed 16-bit
// buffers with the running-sum blur, so their cost does not grow with the blur radius.

#include "MP_buffers.h"
#include "MP_helpers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_merge.h"
#include "MP_samplers.h"
#include "later_kernels.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The buffers come from malloc and must be released with free; the default deleter of unique_ptr
// would call delete on them.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using ShortBuffer = std::unique_ptr<int16_t, FreeDeleter>;

// Returns an empty pointer when memory runs out, which callers have to test. The contents are
// undefined until a pass has filled them.
ShortBuffer allocShorts(int width, int height) {
    return ShortBuffer(static_cast<int16_t*>(std::malloc(size_t(width) * size_t(height) * sizeof(int16_t))));
}

// Two passes of half the radius each over a 15-bit map, wrapped around in panorama mode.
void blurMap(int width, int height, int16_t* map, float radius) {
    // The blur takes its settings from a parameter record. It is cleared first so that apart from
    // radius and number of passes nothing undefined reaches the blur.
    MP_Params blur;
    std::memset(&blur, 0, sizeof(blur));
    blur.p[0][0] = radius;
    blur.p[1][0] = 2.0f;
    if (MP_UI_GetPanoramaMode())
        MP_BlurSignedShortBufferNoClip(width, height, map, map, 2, 2, &blur);
    else
        MP_BlurSignedShortBuffer(width, height, map, map, 2, 2, &blur);
}

inline float unit(uint16_t v) { return float(v) * mp::kInv65535; }

// --- NeonLight --------------------------------------------------------------------------------------------

struct NeonBlock : mp::LaunchBlock {
    // One 15-bit value per pixel telling how closely it matches the glow colour, later blurred in
    // place. The memory belongs to the shared buffer, not to the block.
    int16_t* match = nullptr;
    float exponent = 1.0f;
    // The colour that is added as glow, as set by the user; direction holds the same colour
    // brought to length 1 for comparing hues regardless of brightness.
    float colour[3] = {1.0f, 0.2f, 0.2f};
    float direction[3] = {0.0f, 0.0f, 0.0f};
    float strength = 0.5f;
};

// Fills the darkening curve for the base picture. The exponent is at least 1, so black and white
// stay put and the tones between sink: with 3.5, a value of 0.5 becomes about 0.09.
void MP_TaskPre1_calcPixelNeonLight(TaskFuncParams tp) {
    const auto& b = *static_cast<const NeonBlock*>(tp.params_v);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow(float(i) / 65535.0f, b.exponent);
}

// Compares the direction of a pixel's colour with that of the glow colour, so a dark and a bright
// pixel of the same hue match about equally.
void MP_TaskPre2_calcPixelNeonLight(TaskFuncParams tp) {
    const auto& b = *static_cast<const NeonBlock*>(tp.params_v);
    const float* n = b.direction;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        int16_t* out = b.match + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, in += 3) {
            // The offset keeps the length of a black pixel above 0, so the division by l is always
            // defined. The glow colour gets the same offset in the entry function, so equal
            // colours still agree.
            const float c[3] = {unit(in[0]) + 0.001f, unit(in[1]) + 0.001f, unit(in[2]) + 0.001f};
            const float l = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            float d = 0.0f;
            for (int k = 0; k < 3; ++k)
                d = std::fmax(d, std::fabs(n[k] - c[k] / l));
            // d is the largest difference in one channel. At 0 the match is full, at 0.6 or more
            // it is zero. A d of 0.3 gives 0.5, and the fourth power cuts that to 0.0625, stored
            // as about 2048, so only close hues glow noticeably.
            const float a = std::fmax(0.0f, 1.0f - d - 0.4f) / 0.6f;
            const float a4 = a * a * a * a;
            out[x] = int16_t((a4 < 1.0f ? a4 : 1.0f) * 32767.0f);
        }
    }
}

// Adds the blurred match map, tinted with the glow colour, to the darkened picture. The table and
// the blurred map must both be complete. Source and target may be one buffer, as a channel is read
// just before it is written.
void MP_Task_calcPixelNeonLight(TaskFuncParams tp) {
    const auto& b = *static_cast<const NeonBlock*>(tp.params_v);
    // Turns the 15-bit map into a gain of up to 5 times the strength. At strength 0.5 a full match
    // adds 2.5 times the colour, so a colour channel of 1 reaches the limit from a match of 0.4
    // on.
    const float k = b.strength * 5.0f / 32767.0f;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        const int16_t* m = b.match + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            const float g = float(m[x]) * k;
            for (int c = 0; c < 3; ++c)
                out[c] = mp::toChannel(std::fmin(MP_temp_table[in[c]] + g * b.colour[c], 1.0f));
        }
    }
}

// --- SoftRGBContrast --------------------------------------------------------------------------------------

struct SoftRGBBlock : mp::LaunchBlock {
    // One blurred 15-bit map per channel; the entry function owns the memory and keeps it until
    // the last pass is done.
    int16_t* planes[3] = {nullptr, nullptr, nullptr};
    bool inverted = false;
    float glow = 0.0f;
};

// Fills the mask curve, indexed by brightness, through six points stored alternately as x and y in
// the third parameter row.
void MP_TaskPre1_calcPixelSoftRGBContrast(TaskFuncParams tp) {
    const float* k = tp.params->p[2];
    MP_cubicSplineTable(tp.y_start, tp.y_end, MP_temp_table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                        k[5], k[7], k[9], k[11]);
}

// Splits the picture into three planes for the blur. It reads the target, which already holds the
// source picture at this point, and must run before the main pass changes it.
void MP_TaskPre2_calcPixelSoftRGBContrast(TaskFuncParams tp) {
    const auto& b = *static_cast<const SoftRGBBlock*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const size_t row = size_t(y) * size_t(b.width);
        const uint16_t* in = b.target + row * 3;
        for (int x = 0; x < b.width; ++x, in += 3)
            for (int c = 0; c < 3; ++c) {
                // Halving fits the 16-bit value into the positive range of a signed short.
                const int v = in[c] >> 1;
                // The inverted plane keeps half the contrast: black becomes 32767 and white 16384,
                // so its values never fall below the middle.
                b.planes[c][row + size_t(x)] = int16_t(b.inverted ? 32767 - v / 2 : v);
            }
    }
}

// Changes the picture in place by an overlay of each channel with its own blurred plane, weighted
// by glow and by a mask that depends on the pixel's mean brightness.
void MP_Task_calcPixelSoftRGBContrast(TaskFuncParams tp) {
    const auto& b = *static_cast<const SoftRGBBlock*>(tp.params_v);
    const float g = b.glow;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const size_t row = size_t(y) * size_t(b.width);
        uint16_t* px = b.target + row * 3;
        for (int x = 0; x < b.width; ++x, px += 3) {
            // Original and changed values of all three channels are collected first, since the
            // mask needs the mean of the originals and the writes below would destroy them.
            float a[3], e[3];
            for (int c = 0; c < 3; ++c) {
                a[c] = unit(px[c]);
                const float blurred = float(b.planes[c][row + size_t(x)]) / 32767.0f;
                // Overlay formula: a blurred value of 0.5 changes nothing, higher values brighten
                // and lower ones darken. A channel of 0.25 over a blurred 0.8 gives 0.4.
                const float o =
                    a[c] < 0.5f ? 2.0f * a[c] * blurred : 1.0f - 2.0f * (1.0f - a[c]) * (1.0f - blurred);
                // The overlay is applied as a ratio, so black stays black and the small offset
                // prevents a division by zero. For a glow above 1 the term 1 - g is negative,
                // which is why the lower limit is needed. With 0.25, an overlay of 0.4 and g 0.5
                // the result is about 0.324.
                e[c] = std::fmin(std::fmax(o / (a[c] + 0.001f) * g + 1.0f - g, 0.0f) * a[c], 1.0f);
            }
            const float mean = (a[0] + a[1] + a[2]) * 0.3333f;
            const float m = MP_temp_table[int(mean * 65535.0f) & 0xFFFF];
            // (1 - m) a + m e, formed on the 16-bit value so that a mask of 0 gives every pixel back exactly
            for (int c = 0; c < 3; ++c) {
                const float v = float(px[c]) + m * (e[c] - a[c]) * 65535.0f;
                px[c] = v < 0.0f ? 0 : (v > 65535.0f ? 65535 : uint16_t(v));
            }
        }
    }
}

// --- SoftRelief -------------------------------------------------------------------------------------------

struct ReliefBlock : mp::LaunchBlock {
    // Luminance in 15 bits, blurred in this form and then converted to the float map that the main
    // pass reads.
    int16_t* lum16 = nullptr;
    float* map = nullptr;
    // Kept within 1..500 by the entry function, because signedWeight covers no more than 500 steps
    // to either side.
    int radius = 1;
    // Weight for offset k is stored at k + 500; it is negative on one side and positive on the
    // other, so a weighted sum measures a slope.
    float signedWeight[1001] = {};
    float light[3] = {0.0f, 0.0f, 0.1f};
    float lightLength = 0.1f;
    float tone[3] = {0.47f, 0.33f, 0.16f};
    float toning = 0.5f;
};

void MP_TaskPre1_calcPixelSoftRelief(TaskFuncParams tp) {
    const float s = tp.params->p[1][0] * 1.5f + 0.001f;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow(float(i) / 65535.0f, s) * (s * 0.5f + 1.0f);
}

void MP_TaskPre2_calcPixelSoftRelief(TaskFuncParams tp) {
    const auto& b = *static_cast<const ReliefBlock*>(tp.params_v);
    const MP_Params* p = b.params;
    // The weights carry 14 bits. With weights adding up to 1, white sums to just under 2^30, which
    // fits an int, and the shift by 15 brings it to 32767.
    const int32_t wr = int32_t(p->lumr * 16384.0f), wg = int32_t(p->lumg * 16384.0f),
                  wb = int32_t(p->lumb * 16384.0f);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        int16_t* out = b.lum16 + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, in += 3)
            out[x] = int16_t((wb * int32_t(in[2]) + wr * int32_t(in[0]) + wg * int32_t(in[1])) >> 15);
    }
}

// Must run after the blur, because it copies the blurred values. They are scaled to 0..1 like the
// luminance of the pixel with which they are compared.
void MP_TaskPre3_calcPixelSoftRelief(TaskFuncParams tp) {
    const auto& b = *static_cast<const ReliefBlock*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const size_t row = size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x)
            b.map[row + size_t(x)] = float(b.lum16[row + size_t(x)]) / 32768.0f;
    }
}

// Luminance of a colour in 0..1 with the record's weights.
inline float lumOf(const MP_Params* p, const float* c) {
    return c[0] * p->lumr + c[1] * p->lumg + c[2] * p->lumb;
}

// Treats the difference between a pixel and its blurred surroundings as a height field: slopes are
// summed over a window, lit from the light direction, and the result scales and tones the pixel's
// colour. The work per pixel grows with the window area, unlike that of the blurs.
void MP_Task_calcPixelSoftRelief(TaskFuncParams tp) {
    const auto& b = *static_cast<const ReliefBlock*>(tp.params_v);
    const MP_Params* p = b.params;
    const int R = b.radius, width = b.width, height = b.height;
    // Points at the middle entry, so the offsets below can be used directly as indices, negative
    // ones included.
    const float* ws = b.signedWeight + 500;
    const mp::ColumnWrap wrap(width, MP_UI_GetPanoramaMode() != 0);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(width) * 3;
        // Rows beyond the upper and lower edge are left out, in panorama mode too; only columns
        // wrap round.
        const int ky1 = -R > -y ? -R : -y;
        const int ky2 = R < height - 1 - y ? R : height - 1 - y;
        for (int x = 0; x < width; ++x, in += 3, out += 3) {
            const float colour[3] = {unit(in[0]), unit(in[1]), unit(in[2])};
            const float A = lumOf(p, colour);
            float gx = 0.0f, gy = 0.0f, N = 0.0f, M = 0.0f;
            for (int ky = ky1; ky <= ky2; ++ky) {
                // Half the width of the window in this row. The limit of 500 keeps the index
                // inside the weight table, and a negative entry counts as 0, leaving the middle
                // column.
                int l = p->lx[500 + ky];
                l = l > 500 ? 500 : (l < 0 ? 0 : l);
                const float* row = b.map + size_t(y + ky) * size_t(width);
                const float wy = ws[ky];
                float sum = 0.0f;
                int count = 0;
                if (wrap.active()) {
                    for (int kx = -l; kx <= l; ++kx) {
                        // Positive where the pixel is brighter than its blurred neighbour. The
                        // vertical weight is the same for the whole row, so the plain sum is kept
                        // and multiplied once after the loop.
                        const float d = A - row[wrap(x + kx)];
                        sum += d;
                        gx += d * ws[kx];
                        N += std::fabs(ws[kx]);
                    }
                    count = 2 * l + 1;
                } else {
                    const int kx1 = -l > -x ? -l : -x;
                    const int kx2 = l < width - 1 - x ? l : width - 1 - x;
                    for (int kx = kx1; kx <= kx2; ++kx) {
                        const float d = A - row[x + kx];
                        sum += d;
                        gx += d * ws[kx];
                        N += std::fabs(ws[kx]);
                    }
                    count = kx2 >= kx1 ? kx2 - kx1 + 1 : 0;
                }
                gy += sum * wy;
                M += float(count) * std::fabs(wy);
            }
            // Dividing by the total weight makes the slope independent of the radius and of the
            // part cut off at the edges. A window without neighbours in one direction has total 0,
            // and its slope stays 0.
            if (N > 0.0f)
                gx = gx * 40.0f / N;
            if (M > 0.0f)
                gy = gy * 40.0f / M;
            // Cosine of the angle between the surface normal (gx, gy, 1) and the light. A flat
            // spot under a centred light gives 1. The light's third part is fixed at 0.1, so its
            // length cannot be 0.
            const float c = (gy * b.light[1] + gx * b.light[0] + b.light[2]) /
                            (std::sqrt(gx * gx + gy * gy + 1.0f) * b.lightLength);
            // Slopes turned away from the light give a negative cosine; taking the amount lights
            // them like their mirror image and keeps the index in the table, and the limit catches
            // rounding above 1.
            int idx = std::abs(int(c * 65535.0f));
            idx = idx > 65535 ? 65535 : idx;
            const float F = MP_temp_table[idx];
            const float E[3] = {F * colour[0], F * colour[1], F * colour[2]};
            float toned[3] = {E[0], E[1], E[2]};
            // Shifts the colour towards the tone, scales it back to roughly the same luminance and
            // mixes it with the lit colour E. The second round starts from the first result, which
            // strengthens the tint. With toning at 0 both rounds return E.
            for (int pass = 0; pass < 2; ++pass) {
                float n[3] = {toned[0] + b.tone[0], toned[1] + b.tone[1], toned[2] + b.tone[2]};
                MP_normalize(&n[0], &n[1], &n[2]);
                const float k = lumOf(p, toned) / (lumOf(p, n) + 0.001f) * b.toning;
                for (int ch = 0; ch < 3; ++ch)
                    toned[ch] = k * n[ch] + (1.0f - b.toning) * E[ch];
            }
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = mp::toChannel(toned[ch]);
        }
    }
}

} // namespace

int MP_calcPixelNeonLight(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto* scratch = static_cast<int16_t*>(MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * 6));
    // Without its match map the kernel cannot run; reporting success would leave a stale target behind.
    if (!scratch)
        return -1;
    auto block = mp::blockFor<NeonBlock>(width, height, src, dst, params);
    block.match = scratch;
    const float K = params->p[2][0];
    // The square gives fine control at the low end: settings of 0, 0.5 and 1 lead to exponents of
    // 1, 3.5 and 11.
    block.exponent = K * K * 10.0f + 1.0f;
    block.strength = params->p[0][0];
    for (int c = 0; c < 3; ++c) {
        block.colour[c] = params->p[3][2 + c];
        // The offset keeps a black glow colour from having length 0, which could not be
        // normalised.
        block.direction[c] = block.colour[c] + 0.001f;
    }
    MP_normalize(&block.direction[0], &block.direction[1], &block.direction[2]);
    mp::runTablePass(MP_TaskPre1_calcPixelNeonLight, block);
    // The match map has to be complete before the blur, and the blur before the main pass, since
    // all three work on the same buffer.
    mp::runMainPass(MP_TaskPre2_calcPixelNeonLight, block, mp::MainPass{64, 0});
    const float side = float(width > height ? width : height);
    // The radius follows the longer side, so the glow looks alike at different picture sizes. A
    // side of 4000 and a setting of 0.5 give 143; tiny pictures are held at 2.
    const float radius = side * (params->p[1][0] * 0.1f + 0.025f) * 0.48f - 1.0f;
    blurMap(width, height, scratch, radius > 2.0f ? radius : 2.0f);
    mp::runMainPass(MP_Task_calcPixelNeonLight, block, mp::mainPassOf("MP_calcPixelNeonLight"));
    return 0;
}

int MP_calcPixelSoftRGBContrast(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    ShortBuffer planes[3] = {allocShorts(width, height), allocShorts(width, height),
                             allocShorts(width, height)};
    if (!planes[0] || !planes[1] || !planes[2])
        return -1;
    // The operator works on its destination in place; with two buffers the destination starts as the source.
    if (dst != src)
        mp::copyBack(dst, src, size_t(width) * size_t(height) * 3 * sizeof(uint16_t));
    // The destination is passed as source and target, because it already holds the picture and all
    // passes work on it.
    auto block = mp::blockFor<SoftRGBBlock>(width, height, dst, dst, params);
    for (int c = 0; c < 3; ++c)
        block.planes[c] = planes[c].get();
    // The sign of the setting chooses the inverted plane and its amount the strength, which
    // reaches 2 at a setting of 1 or -1.
    block.inverted = 2.0f * params->p[1][0] < 0.0f;
    block.glow = std::fabs(2.0f * params->p[1][0]);
    mp::runTablePass(MP_TaskPre1_calcPixelSoftRGBContrast, block);
    mp::runMainPass(MP_TaskPre2_calcPixelSoftRGBContrast, block, mp::MainPass{64, 0});
    const int side = width > height ? width : height;
    // Halving, cutting to a whole number and doubling makes the radius even: a side of 4100 at
    // setting 1 gives 61.5, then 61, then 122.
    const float radius = float(int(float(side) * (params->p[0][0] * 0.025f + 0.005f) * 0.5f) * 2);
    for (int c = 0; c < 3; ++c)
        blurMap(width, height, planes[c].get(), radius);
    mp::runMainPass(MP_Task_calcPixelSoftRGBContrast, block, mp::mainPassOf("MP_calcPixelSoftRGBContrast"));
    return 0;
}

int MP_calcPixelSoftRelief(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    ShortBuffer lum = allocShorts(width, height);
    // The shared buffer is requested only if the luminance buffer was obtained, so one test covers
    // both failures.
    auto* map = lum ? static_cast<float*>(MP_UpdateBuffer(uint64_t(width) * uint64_t(height) * sizeof(float)))
                    : nullptr;
    if (!map)
        return -1;
    // The block holds a table of 1001 weights and is therefore placed on the heap; it lives until
    // all passes have ended.
    auto block = std::make_unique<ReliefBlock>(mp::blockFor<ReliefBlock>(width, height, src, dst, params));
    ReliefBlock& b = *block;
    b.lum16 = lum.get();
    b.map = map;
    const int r =
        int(params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    b.radius = r < 1 ? 1 : (r > 500 ? 500 : r);
    // The weight falls with distance and changes sign at the centre, which itself counts 0. For
    // radius 25 the neighbours get 12.5 and -12.5, and an offset of 24 gets 1.
    for (int k = -b.radius; k <= b.radius; ++k)
        b.signedWeight[k + 500] =
            k == 0 ? 0.0f : float(k > 0 ? 1 : -1) * float(b.radius) / float(std::abs(k) + 1);
    // A control of 0.5 puts the light straight above the picture; 0 and 1 tilt it by 0.475 to
    // either side, much more than its height of 0.1.
    b.light[0] = (params->p[4][0] - 0.5f) * 0.95f;
    b.light[1] = (params->p[4][1] - 0.5f) * 0.95f;
    b.light[2] = 0.1f;
    b.lightLength = std::sqrt(b.light[0] * b.light[0] + b.light[1] * b.light[1] + b.light[2] * b.light[2]);
    for (int c = 0; c < 3; ++c)
        b.tone[c] = params->p[5][2 + c];
    b.toning = params->p[3][0];

    // The order is fixed: luminance first, then the blur in place, then the conversion to float.
    // Converting before the blur would leave the main pass comparing pixels with unblurred
    // luminance.
    mp::runRowPass(MP_TaskPre2_calcPixelSoftRelief, b);
    const int side = width > height ? width : height;
    MP_Params blur;
    std::memset(&blur, 0, sizeof(blur));
    blur.p[0][0] = float(int(float(side) * (params->p[2][0] * 0.05f + 0.001f) * 0.5f) * 2);
    blur.p[1][0] = 2.0f;
    MP_BlurSignedShortBufferNoClip(width, height, b.lum16, b.lum16, 2, 2, &blur);
    mp::runRowPass(MP_TaskPre3_calcPixelSoftRelief, b);
    mp::runTablePass(MP_TaskPre1_calcPixelSoftRelief, b);
    // Each pixel reads only its own colour besides the blurred map, so source and destination may be one
    // buffer.
    mp::runMainPass(MP_Task_calcPixelSoftRelief, b, mp::mainPassOf("MP_calcPixelSoftRelief"));
    return 0;
}
