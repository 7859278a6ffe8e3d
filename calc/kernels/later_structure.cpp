// Texture operators of the later program: toning ("Struktur (Tonung)"), dust, film frame, projection,
// vignette and stone structures, and the polar mapping that rotates their textures. Each takes its picture
// from the calculation state's texture slots and builds its result in the shared scratch picture, so that
// source and destination may be one buffer.

#include "MP_buffers.h"
#include "MP_helpers.h"
#include "MP_kernels.h"
#include "MP_execute.h"
#include "MP_launch.h"
#include "MP_luminance.h"
#include "MP_preview.h"
#include "MP_samplers.h"
#include "later_kernels.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Pictures come from malloc, so they must go back through free; the default deleter of unique_ptr
// would call delete on them.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
using Picture = std::unique_ptr<uint16_t, FreeDeleter>;

// The factors are widened to size_t before multiplying, so large pictures do not overflow int. The
// pixels are uninitialised, and a failed allocation shows as an empty pointer that callers must
// test.
Picture allocPicture(int width, int height) {
    return Picture(
        static_cast<uint16_t*>(std::malloc(size_t(width) * size_t(height) * 3 * sizeof(uint16_t))));
}

inline uint16_t clamp16(float v) { return v < 0.0f ? 0 : (v > 65535.0f ? 65535 : uint16_t(v)); }
// The integer overload serves the fixed-point arithmetic of the dust pass, whose sums can pass
// 65535.
inline uint16_t clamp16(int v) { return v < 0 ? 0 : (v > 65535 ? 65535 : uint16_t(v)); }
inline float unit(uint16_t v) { return float(v) * mp::kInv65535; }

// One texture slot as the kernels read it.
struct Texture {
    // A view without ownership: whoever supplied the pixels must keep them alive until the pass
    // that reads them has ended.
    const uint16_t* data = nullptr;
    int width = 0;
    int height = 0;
    explicit operator bool() const { return data && width > 0 && height > 0; }
};

// An empty slot comes back as a Texture that tests false, so callers check the result before
// starting a pass.
Texture textureOf(int slot) {
    Texture t;
    t.data = reinterpret_cast<const uint16_t*>(MP_UI_GetTexturePointer(slot));
    t.width = MP_UI_GetTextureSizeX(slot);
    t.height = MP_UI_GetTextureSizeY(slot);
    return t;
}

// --- polar mapping ------------------------------------------------------------------------------------

struct PolarBlock : mp::LaunchBlock {
    // phi0 is the turn in radians, twist the extra radians per pixel of sample radius, zoom the
    // divisor of the radius, and cx, cy the centre in pixels.
    float phi0 = 0.0f, twist = 0.0f, zoom = 1.0f, cx = 0.0f, cy = 0.0f;
    int mode = 0;
};

// Fills the shared MP_temp4_table with one full sine turn over the indices 0 to 65535. The
// vignette kernel puts a power curve into the same table, so this has to run before each polar
// mapping pass.
void MP_TaskPre1_sineTable(TaskFuncParams tp) {
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp4_table[i] = std::sin(float(i) / 65535.0f * kTwoPi);
}

// Works backwards from the destination: each output pixel is turned into radius and angle about
// the centre, the angle is shifted, and the source is sampled at the resulting point. No
// destination pixel is therefore left unwritten.
void MP_task_calcPolarMapping(TaskFuncParams tp) {
    const auto& b = *static_cast<const PolarBlock*>(tp.params_v);
    const float w = float(b.width), h = float(b.height);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, out += 3) {
            const float dx = float(x) - b.cx, dy = float(y) - b.cy;
            // Dividing the radius by the zoom enlarges the picture: with zoom 2 a pixel 100 away
            // from the centre reads the source about 50 away. The factor 0.9995 draws samples
            // slightly inwards, 1000 pixels becoming 999.5.
            const float r = std::sqrt(dx * dx + dy * dy) / b.zoom * 0.9995f;
            const float theta = std::atan2(dy, dx);
            // 10430.378 is 65536 / 2π, so a full turn spans the 16-bit range, and the cast to
            // uint16_t wraps negative angles and several turns back into the table. An angle of
            // -π/2 gives about -16384, which wraps to 49152, three quarters of a turn.
            const uint16_t j = uint16_t(int((theta + b.phi0 + r * b.twist) * 10430.378f));
            const float sx = b.cx - r * MP_temp4_table[j];
            // The cosine is read from the sine table a quarter turn further on, 65536 / 4 = 16384
            // entries; the cast wraps the sum past the end of the table.
            const float sy = b.cy + r * MP_temp4_table[uint16_t(j + 16384)];
            // the samples keep their 16-bit values: stored back at once, they need no round trip through 0..1
            if (b.mode == 1) {
                const mp_sampler::Corners k = mp_sampler::wrappedCorners(b.width, b.height, b.src, sx, sy);
                for (int c = 0; c < 3; ++c)
                    out[c] = clamp16(mp_sampler::blend(k, c));
            } else if (sx >= 0.0f && sx < w && sy >= 0.0f && sy < h) {
                // The sample point lies inside, but its right or lower neighbour may not, so the
                // corners are clamped at the border.
                const mp_sampler::Corners k = mp_sampler::clampedCorners(b.width, b.height, b.src, sx, sy);
                for (int c = 0; c < 3; ++c)
                    out[c] = clamp16(mp_sampler::blend(k, c));
            } else {
                out[0] = out[1] = out[2] = 0;
            }
        }
    }
}

// --- HSV recolouring of a texture colour ----------------------------------------------------------------

void recolour(float* rgb, float dHue, float dSat) {
    // Converts to hue, saturation and value, adds dHue in degrees and dSat to the saturation, and
    // converts back in place. The value is kept, so the largest channel keeps its level when it
    // lies within 0..1.
    const float r = rgb[0], g = rgb[1], b = rgb[2];
    const float V0 = std::fmax(r, std::fmax(g, b));
    const float m = std::fmin(r, std::fmin(g, b));
    float d = V0 - m;
    // A grey has no spread between its channels, and the small substitute avoids a division by
    // zero below. Grey 0.5 gets hue 0 and saturation 0.001 / 0.5 = 0.002, so raising the
    // saturation tints it with the hue dHue.
    if (!(d > 0.0f))
        d = 0.001f;
    float H = 0.0f, S = 0.0f, V = 0.0f;
    // Black skips this block, which avoids dividing by zero; its value stays 0, so it remains
    // black whatever the shifts are.
    if (V0 != 0.0f) {
        if (V0 == r)
            H = 60.0f * ((g - b) / d);
        else if (V0 == g)
            H = 60.0f * ((b - r) / d + 2.0f);
        else
            H = 60.0f * ((r - g) / d + 4.0f);
        // When red is largest and blue exceeds green the quotient is negative; a turn is added to
        // bring the hue back into 0..360.
        if (H < 0.0f)
            H += 360.0f;
        S = d / V0;
        V = V0 < 0.0f ? 0.0f : (V0 > 1.0f ? 1.0f : V0);
    }
    S += dSat;
    S = S < 0.001f ? 0.001f : (S > 1.0f ? 1.0f : S);
    H += dHue;
    // One correction in each direction is enough as long as dHue is at most one full turn; the
    // callers derive it from a slider as -180 to 180 degrees.
    if (H < 0.0f)
        H += 360.0f;
    if (H >= 360.0f)
        H -= 360.0f;
    // Splits the hue circle into six sectors of 60 degrees, with f the position within the sector.
    // Hue 150 gives sector 2 and f = 0.5: green holds V, red the minimum p, and blue the rising
    // value t = V (1 - 0.5 S).
    const int sector = int(std::floor(H / 60.0f));
    const float f = H / 60.0f - float(sector);
    const float p = V * (1.0f - S), q = V * (1.0f - f * S), t = V * (1.0f - (1.0f - f) * S);
    switch (sector) {
    case 0: rgb[0] = V, rgb[1] = t, rgb[2] = p; break;
    case 1: rgb[0] = q, rgb[1] = V, rgb[2] = p; break;
    case 2: rgb[0] = p, rgb[1] = V, rgb[2] = t; break;
    case 3: rgb[0] = p, rgb[1] = q, rgb[2] = V; break;
    case 4: rgb[0] = t, rgb[1] = p, rgb[2] = V; break;
    // Takes sector 5 and also catches a sector number just outside 0..5.
    default: rgb[0] = V, rgb[1] = p, rgb[2] = q; break;
    }
}

// The weights come from the parameter record, so picture and texture colours are measured alike
// and their luminances can be compared.
inline float lumOf(const MP_Params* p, const float* c) {
    return c[0] * p->lumr + c[1] * p->lumg + c[2] * p->lumb;
}

// The mask table of a spline row into MP_temp_table.
struct MaskBlock : mp::LaunchBlock {
    // Index of the parameter row that holds the mask curve; it must be set before the table pass
    // runs.
    int splineRow = 0;
};

// The row stores six pairs, interleaved: the even entries are passed first, then the odd ones. The
// main pass looks the table up by luminance × 65535, so the table has to be complete before that
// pass starts.
void MP_TaskPre1_maskTable(TaskFuncParams tp) {
    const auto& b = *static_cast<const MaskBlock*>(tp.params_v);
    const float* k = tp.params->p[b.splineRow];
    MP_cubicSplineTable(tp.y_start, tp.y_end, MP_temp_table, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3],
                        k[5], k[7], k[9], k[11]);
}

// --- StructureTone --------------------------------------------------------------------------------------

struct ToneBlock : MaskBlock {
    // Refers to the rotated copy of the texture, which the launching kernel owns for the duration
    // of the pass.
    Texture tex;
    float intensity = 0.5f, zoom = 0.95f, dHue = 0.0f, dSat = 0.0f, shadows = 0.1f, lights = 0.1f;
};

// For each pixel the recoloured texture is brought to the picture's luminance, mixed with the
// picture by the intensity, pulled towards mid grey in shadows and lights, and finally weighted by
// the mask curve.
void MP_Task_calcPixelStructureTone(TaskFuncParams tp) {
    const auto& b = *static_cast<const ToneBlock*>(tp.params_v);
    const MP_Params* p = b.params;
    const float I = b.intensity, z = b.zoom, s = b.shadows, l = b.lights;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        // Reads a centred window covering the fraction z of the texture: z = 0.95 runs from 0.025
        // to just under 0.975.
        const float v = float(y) / float(b.height) * z + 0.5f * (1.0f - z);
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            const float img[3] = {unit(in[0]), unit(in[1]), unit(in[2])};
            const float lum = lumOf(p, img);
            const float u = float(x) / float(b.width) * z + 0.5f * (1.0f - z);
            float t[3];
            MP_tex2D16intBilinear(b.tex.width, b.tex.height, b.tex.data, u * float(b.tex.width),
                                  v * float(b.tex.height), &t[0], &t[1], &t[2]);
            recolour(t, b.dHue, b.dSat);
            // This scaling cancels out in k below unless the texture's luminance is 0. For lum 0.5
            // and a texture of luminance 0.4 it gives 0.2, then k = 2.5 and the texture ends at
            // 0.5.
            for (float& c : t)
                c *= lum;
            const float lt = lumOf(p, t);
            // A black texture sample cannot be scaled up to the picture's luminance; the factor 1
            // leaves it black and avoids a division by zero.
            const float k = lt > 0.0f ? lum / lt : 1.0f;
            float c[3];
            for (int ch = 0; ch < 3; ++ch)
                c[ch] = t[ch] * k * I + img[ch] * (1.0f - I);
            // Below 0.5 the luminance moves towards 0.5 by the share s: for s = 0.1 and X = 0.2
            // the target is 0.18 + 0.05 = 0.23. The offset of 0.001 keeps the division defined and
            // lets black be lifted too, here to about 0.051.
            const float X = lumOf(p, c) + 0.001f;
            if (X < 0.5f)
                for (float& ch : c)
                    ch = (ch + 0.001f) * ((1.0f - s) * X + s * 0.5f) * 0.999f / X;
            // The luminance is measured again because the shadow step may have changed the colour.
            // Lights are pulled down in the same way: for l = 0.1, a Z of 0.8 aims at 0.72 + 0.05
            // = 0.77.
            const float Z = lumOf(p, c) + 0.001f;
            if (Z > 0.5f)
                for (float& ch : c)
                    ch = (ch + 0.001f) * ((1.0f - l) * Z + l * 0.5f) * 0.999f / Z;
            // The mask depends on the luminance of the untouched picture, not on the toned colour;
            // the bit mask keeps the index within 0..65535.
            const float m = MP_temp_table[int(lum * 65535.0f) & 0xFFFF];
            // c m + image (1 - m), formed on the 16-bit value so that a mask of 0 gives the pixel back
            // exactly
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = clamp16(float(in[ch]) + m * (c[ch] - img[ch]) * 65535.0f);
        }
    }
}

// --- StructureDust --------------------------------------------------------------------------------------

constexpr int kMaxParticles = 128;

// One scatter of dust: particle centres in picture pixels, the sprite sheet they are drawn from,
// and a table of the sprite rows that hold anything to draw.
struct DustBlock : mp::LaunchBlock {
    Texture tex;
    int particles = 0;
    int px[kMaxParticles] = {};
    int py[kMaxParticles] = {};
    bool rowUsed[16][128] = {};
    // Edge length of a drawn particle in picture pixels; the 128 pixels of its sprite are
    // stretched or shrunk to it.
    int size = 0;
    // Strength from -1 to 1: zero and above darkens, below zero lightens.
    float f = 0.0f;
};

// Draws onto a target that already holds the picture, reading back what earlier particles left, so
// overlapping particles add up in index order. Each band walks through all the particles but
// writes only to its own rows, so bands do not touch each other's pixels.
void MP_Task_calcPixelStructureDust(TaskFuncParams tp) {
    const auto& b = *static_cast<const DustBlock*>(tp.params_v);
    const int n = b.size;
    const bool darken = b.f >= 0.0f;
    // The strength as a fixed-point number in 1/1024 steps: 0.5 becomes 512.
    const int m = int((darken ? b.f : -b.f) * 1024.0f);
    for (int i = 0; i < b.particles; ++i) {
        // Particles take the 16 sprites in turn. Sprite 6 lies in column 2, row 1 of the sheet, so
        // its offsets are 256 and 128.
        const int sprite = i % 16;
        const float offX = float((sprite % 4) * 128), offY = float((sprite / 4) * 128);
        for (int j = 0; j < n; ++j) {
            const int row = b.py[i] - n / 2 + j;
            // The band test also drops rows above or below the picture. The drawn row is mapped to
            // its sprite row, for example j = 10 of n = 64 to row 20, and skipped if nothing is
            // drawn there; the 64-bit product avoids overflow for large particles.
            if (row < tp.y_start || row >= tp.y_end || !b.rowUsed[sprite][int(int64_t(j) * 128 / n)])
                continue;
            uint16_t* line = b.target + size_t(row) * size_t(b.width) * 3;
            const float sy = float(j) * 128.0f / float(n) + offY;
            for (int k = 0; k < n; ++k) {
                const int col = b.px[i] - n / 2 + k;
                if (col < 0 || col >= b.width)
                    continue;
                const int v = MP_tex2D16intBilinearGreenToInt(b.tex.width, b.tex.height, b.tex.data,
                                                              float(k) * 128.0f / float(n) + offX, sy);
                // Green values from 65000 up count as the empty background of the sprite and leave
                // the pixel alone. The kernel uses the same limit when it looks for used rows.
                if (v >= 65000)
                    continue;
                uint16_t* px = line + size_t(col) * 3;
                if (darken) {
                    // The factor falls from nearly 1024 at the background level to 1024 - m where
                    // the sprite is black. With m = 512 and v = 32768 it is 256 - 512 + 1024 =
                    // 768, three quarters of the pixel.
                    const int factor = ((m * v) >> 16) - m + 1024;
                    for (int c = 0; c < 3; ++c)
                        px[c] = clamp16((int(px[c]) * factor) >> 10);
                } else {
                    // Amounts to adding (65000 - v) × m / 1024, up to rounding. With v = 25000, m
                    // = 512 and a pixel of 10000 the two terms are 25000 and 5000, together 30000;
                    // sums beyond the range are clamped to white.
                    for (int c = 0; c < 3; ++c)
                        px[c] = clamp16((((65000 - v + int(px[c])) * m) >> 10) +
                                        (((1024 - m) * int(px[c])) >> 10));
                }
            }
        }
    }
}

// --- StructureFilmframe, StructureProjection, StructureVignette -------------------------------------------

struct TextureBlock : mp::LaunchBlock {
    Texture tex;
    // Filmframe uses a as intensity. Projection uses a as the picture's share and b as viewing
    // distance. Vignette uses a as strength and b as exponent. Stone uses a as texture scale, b as
    // relief shading and c as displacement in pixels.
    float a = 0.0f, b = 0.0f, c = 0.0f; // the kernel's own values
    bool flag = false;
    float px = 0.5f, py = 0.5f;
};

// Stretches the whole texture over the picture and multiplies by it. With f = 0.5 a texture value
// of 0.4 gives the factor 0.7, while a white texture leaves the pixel unchanged.
void MP_Task_calcPixelStructureFilmframe(TaskFuncParams tp) {
    const auto& b = *static_cast<const TextureBlock*>(tp.params_v);
    const float f = b.a;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        const float ty = float(y) * float(b.tex.height) / float(b.height);
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            float t[3];
            MP_tex2D16intBilinear(b.tex.width, b.tex.height, b.tex.data,
                                  float(x) * float(b.tex.width) / float(b.width), ty, &t[0], &t[1], &t[2]);
            // t c f + (1 - f) c on the 16-bit value: an intensity of 0 leaves every pixel exactly as it was
            for (int c = 0; c < 3; ++c)
                out[c] = clamp16(float(in[c]) * (t[c] * f + 1.0f - f));
        }
    }
}

// Treats the texture as a surface the picture is projected onto: red supplies the surface
// brightness s, green the depth h that shifts and darkens the projected picture.
void MP_Task_calcPixelStructureProjection(TaskFuncParams tp) {
    const auto& b = *static_cast<const TextureBlock*>(tp.params_v);
    const float e = b.a, P = b.b;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, out += 3) {
            float s = 0.0f, h = 0.0f;
            MP_tex2D16intBilinearRGToFloat(float(b.tex.width) * float(x) / float(b.width),
                                           float(b.tex.height) * float(y) / float(b.height), b.tex.width,
                                           b.tex.height, b.tex.data, &s, &h);
            // Perspective factor: a larger depth pulls the sample point towards the picture
            // centre. With P = 2 and h = 1 it is 2/3, so the left edge reads the picture at 0.5 -
            // 0.5 × 2/3, about 0.167. The other branch avoids a division by zero.
            const float w = P + h != 0.0f ? P / (P + h) : -P / 0.001f;
            float A = 0.5f - (0.5f - float(x) / float(b.width)) * w;
            float B = 0.5f - (0.5f - float(y) / float(b.height)) * w;
            // Mirroring both axes turns the projected picture by half a turn, while the surface
            // texture stays as it is.
            if (b.flag) {
                A = 1.0f - A;
                B = 1.0f - B;
            }
            float c[3];
            MP_tex2D16intBilinear(b.width, b.height, b.src, float(b.width) * A, float(b.height) * B, &c[0],
                                  &c[1], &c[2]);
            // Depth 0 keeps full brightness, depth 1 halves it.
            const float shade = (1.0f - h) * 0.5f + 0.5f;
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = mp::toChannel((c[ch] * e + (1.0f - e) * s) * shade);
        }
    }
}

// Tabulates the power curve for the horizontal distance, which the main pass needs at each pixel.
// It overwrites the shared table that the polar mapping uses for its sines, so it must run
// immediately before its own main pass.
void MP_TaskPre1_calcPixelStructureVignette(TaskFuncParams tp) {
    const auto& b = *static_cast<const TextureBlock*>(tp.params_v);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp4_table[i] = std::pow(float(i) / 65535.0f, b.b);
}

void MP_Task_calcPixelStructureVignette(TaskFuncParams tp) {
    const auto& b = *static_cast<const TextureBlock*>(tp.params_v);
    const float d = b.a, k = b.b;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        const float dy = (float(y) / float(b.height) - 0.5f) * 2.0f;
        // The power is taken of the absolute distance and the sign put back afterwards, since a
        // negative base with a fractional exponent has no real result. This happens once per row,
        // so no table is used here.
        const float by = MP_sign(dy) * std::pow(std::fabs(dy), k);
        // The window covers three quarters of the texture and the position slides it over the
        // remaining quarter: py = 0.5 reads 0.125 to 0.875, py = 1 reads 0 to 0.75.
        const float ty = ((by * 0.5f + 0.5f) * 0.75f + (1.0f - b.py) * 0.25f) * float(b.tex.height);
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            const float dx = (float(x) / float(b.width) - 0.5f) * 2.0f;
            const int idx = int(std::fabs(dx) * 65535.0f);
            const float bx = MP_sign(dx) * MP_temp4_table[idx > 65535 ? 65535 : idx];
            const float tx = ((bx * 0.5f + 0.5f) * 0.75f + (1.0f - b.px) * 0.25f) * float(b.tex.width);
            const float g =
                float(MP_tex2D16intBilinearGreenToInt(b.tex.width, b.tex.height, b.tex.data, tx, ty)) /
                65535.0f;
            // White texture leaves the pixel unchanged. With g = 0.6 a strength of 2 gives 0.2 and
            // a strength of -2 gives 1.8; a negative factor, as for d = 2 and g = 0.2, is clamped
            // to black by the write.
            const float F = 1.0f - d * (1.0f - g);
            for (int c = 0; c < 3; ++c)
                out[c] = clamp16(float(in[c]) * F);
        }
    }
}

// --- StructureStone -------------------------------------------------------------------------------------

struct StoneBlock : TextureBlock {
    // The turned copy that the pass samples; tex then supplies only the dimensions, which both
    // pictures share. The launching kernel owns the memory.
    const uint16_t* rotated = nullptr;
};

// Uses the stone texture as a relief: its green value shifts the point at which the picture is
// read and also scales the brightness there.
void MP_Task_calcPixelStructureStone(TaskFuncParams tp) {
    const auto& b = *static_cast<const StoneBlock*>(tp.params_v);
    const float o = b.a, E = b.b, R = b.c;
    const float tw = float(b.tex.width), th = float(b.tex.height);
    // Puts the texture's origin at the picture centre when the position is 0.5, so that a change
    // of scale grows from the middle. Coordinates become negative left of it, which is why the
    // seamless sampler is used.
    const float u0 = float(b.width) * 0.5f * tw * o + tw * (b.px - 0.5f);
    const float v0 = float(b.height) * 0.5f * th * o + th * (b.py - 0.5f);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        const float v = float(y) * th * o - v0;
        for (int x = 0; x < b.width; ++x, out += 3) {
            const float u = float(x) * tw * o - u0;
            const float g = MP_tex2D16intBilinearSeemlessG(b.tex.width, b.tex.height, b.rotated, u, v);
            // Mid grey causes no shift, white shifts by R and black by -R; x and y move in
            // opposite directions, which makes the displacement diagonal.
            const float c = (2.0f * g - 1.0f) * R;
            int s[3];
            MP_tex2D16intBilinearToInt(b.width, b.height, b.src, float(x) - c, float(y) + c, &s[0], &s[1],
                                       &s[2]);
            // A green value of 0.4 is neutral, because 0.4 × 2.5 = 1. At E = 1 white brightens to
            // 2.5 times and black goes to 0; smaller E weakens both.
            const float f = 1.0f - E + g * 2.5f * E;
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = clamp16(float(s[ch]) * f);
        }
    }
}

// --- StructureDouble and StructureLight -------------------------------------------------------------------

// Both lay half of a recoloured texture over the picture, the position moving the window, and blend under
// the mask curve.
struct WindowBlock : MaskBlock {
    Texture tex;
    // The light pass does not read contrast, and the double exposure leaves dHue at 0.
    float intensity = 0.5f, contrast = 1.0f, dHue = 0.0f, dSat = 0.0f, px = 0.5f, py = 0.5f;
};

// Calls blend(in, out, img, t, m) for every pixel with its image colour, recoloured texture sample and mask.
template <typename Blend>
void forEachWindowSample(const WindowBlock& b, const TaskFuncParams& tp, Blend&& blend) {
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        // Half of the texture's height is shown: py = 0.5 reads 0.25 to 0.75, and py = 1 reads 0
        // to 0.5. The horizontal position works in the same way.
        const float v = float(y) / float(b.height) * 0.5f + (1.0f - b.py) * 0.5f;
        for (int x = 0; x < b.width; ++x, in += 3, out += 3) {
            const float img[3] = {unit(in[0]), unit(in[1]), unit(in[2])};
            const float u = float(x) * 0.5f / float(b.width) + (1.0f - b.px) * 0.5f;
            float t[3];
            MP_tex2D16intBilinear(b.tex.width, b.tex.height, b.tex.data, u * float(b.tex.width),
                                  v * float(b.tex.height), &t[0], &t[1], &t[2]);
            recolour(t, b.dHue, b.dSat);
            // The mask table must have been filled by MP_TaskPre1_maskTable beforehand; it is
            // looked up by the luminance of the untouched pixel.
            const float m = MP_temp_table[int(lumOf(b.params, img) * 65535.0f) & 0xFFFF];
            blend(in, out, img, t, m);
        }
    }
}

void MP_Task_calcPixelStructureDouble(TaskFuncParams tp) {
    const auto& b = *static_cast<const WindowBlock*>(tp.params_v);
    const float I = b.intensity, k = b.contrast;
    forEachWindowSample(b, tp,
                        [I, k](const uint16_t* in, uint16_t* out, const float* img, const float* t, float m) {
                            for (int c = 0; c < 3; ++c) {
                                // The contrast spreads the texture about 0.5 before mixing: t =
                                // 0.7 with k = 2 becomes 0.9, and mixed at I = 0.5 with a picture
                                // value of 0.4 it gives 0.65. Spread values can leave 0..1, hence
                                // the clamp that follows.
                                float d = (1.0f - I) * img[c] + ((t[c] - 0.5f) * k + 0.5f) * I;
                                d = d < 0.0f ? 0.0f : (d > 1.0f ? 1.0f : d);
                                // (1 - m) c + m d on the 16-bit value: a mask of 0 gives the pixel back
                                // exactly
                                out[c] = clamp16(float(in[c]) + m * (d - img[c]) * 65535.0f);
                            }
                        });
}

// Adds light and never darkens a pixel as long as mask, intensity and texture are not negative;
// bright areas saturate at 65535.
void MP_Task_calcPixelStructureLight(TaskFuncParams tp) {
    const auto& b = *static_cast<const WindowBlock*>(tp.params_v);
    const float I = b.intensity;
    forEachWindowSample(b, tp, [I](const uint16_t* in, uint16_t* out, const float*, const float* t, float m) {
        // c + m I t on the 16-bit value: nothing added leaves the pixel exactly as it was
        for (int c = 0; c < 3; ++c)
            out[c] = clamp16(float(in[c]) + m * I * t[c] * 65535.0f);
    });
}

// Runs a structure pass into the shared scratch picture and copies it to the destination.
int passThroughScratch(const char* name, MP_TaskFunc task, mp::LaunchBlock& block, unsigned short* dst,
                       const mp::MainPass* pass = nullptr) {
    // The block's target is redirected to the scratch picture because projection and stone read
    // source pixels away from the one being written, which would already be overwritten if source
    // and destination were one buffer. A failed allocation returns -1 before the destination is
    // touched.
    const size_t bytes = size_t(block.width) * size_t(block.height) * 3 * sizeof(uint16_t);
    auto* work = static_cast<uint16_t*>(MP_UpdateBuffer(bytes));
    if (!work)
        return -1;
    block.target = work;
    // Without an explicit pass description, the one registered under the kernel's name applies.
    mp::runMainPass(task, block, pass ? *pass : mp::mainPassOf(name));
    mp::copyBack(dst, work, bytes);
    return 0;
}

} // namespace

void MP_tex2D16intBilinearRGToFloat(float x, float y, int width, int height, const unsigned short* picture,
                                    float* red, float* green) {
    // Values go through locals, so a caller may leave out either output; blue is not requested.
    float r = 0.0f, g = 0.0f;
    MP_tex2D16intBilinear(width, height, picture, x, y, &r, &g, nullptr);
    if (red)
        *red = r;
    if (green)
        *green = g;
}

int MP_MT_calcPolarMapping(int width, int height, const unsigned short* src, unsigned short* dst, float angle,
                           float strength, float scale, float centreX, float centreY, int mode) {
    if (!src || !dst || width < 1 || height < 1)
        return -1;
    // A private picture rather than the shared scratch buffer holds the result until the copy at
    // the end, so source and destination may coincide.
    Picture work = allocPicture(width, height);
    if (!work)
        return -1;
    PolarBlock block;
    block.width = width;
    block.height = height;
    block.src = src;
    block.target = work.get();
    // Angle 0.5 is the neutral setting: phi0 becomes -π/2, which turns the table reads into plain
    // cosine and sine of theta and returns the original point. Angles 0 and 1 both give half a
    // turn.
    block.phi0 = (angle - 0.75f) * kTwoPi;
    // Strength 0.5 means no twist; strength 0 gives 0.005 radians per pixel, one radian at a
    // sample radius of 200.
    block.twist = (0.5f - strength) * 0.01f;
    block.zoom = scale + 1.0f;
    block.cx = centreX * float(width);
    block.cy = centreY * float(height);
    block.mode = mode;
    // The sine table must be ready before the main pass reads it, and whatever another kernel had
    // left in MP_temp4_table is lost.
    mp::runTablePass(MP_TaskPre1_sineTable, block);
    mp::runMainPass(MP_task_calcPolarMapping, block, mp::MainPass{64, 0});
    mp::copyBack(dst, work.get(), size_t(width) * size_t(height) * 3 * sizeof(uint16_t));
    return 0;
}

int MP_calcPixelStructureTone(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params) {
    // Any code other than kLaunch ends the call here and goes straight back to the caller; the
    // other kernels begin with the same test.
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    ToneBlock block = mp::blockFor<ToneBlock>(width, height, src, dst, params);
    const Texture tex = textureOf(MP_textureSlotOf(params->p[0][0], 140, 31));
    if (!tex)
        return -1;
    Picture rotated = allocPicture(tex.width, tex.height);
    // The slider is passed on as 1 - w, so its middle gives the neutral angle 0.5 and leaves the
    // texture unturned. Mode 0 fills what falls outside the turned texture with black.
    const float w = params->p[2][0];
    if (!rotated || MP_MT_calcPolarMapping(tex.width, tex.height, tex.data, rotated.get(), 1.0f - w, 0.5f,
                                           0.0f, 0.5f, 0.5f, 0) != 0)
        return -1;
    block.tex = {rotated.get(), tex.width, tex.height};
    block.splineRow = 7;
    block.intensity = params->p[1][0];
    // Narrows the window between quarter turns, where the black corners of the turned texture
    // reach in. At w = 0.5, g is 0 and the zoom 0.95; at w = 0.375, an eighth of a turn, g is
    // 0.125 and the zoom drops to 0.95 - 0.5 × 0.85 = 0.525.
    const float g = std::fmod(std::fabs(0.5f - w), 0.25f);
    block.zoom = 0.95f - (0.5f - std::fabs(0.5f - 4.0f * g)) * 0.85f;
    block.dHue = (params->p[3][0] - 0.5f) * 360.0f;
    block.dSat = params->p[4][0] * 2.0f - 1.0f;
    block.shadows = params->p[5][0];
    block.lights = params->p[6][0];
    // The mask goes into MP_temp_table, separate from the sine table used by the rotation above.
    mp::runTablePass(MP_TaskPre1_maskTable, block);
    return passThroughScratch("MP_calcPixelStructureTone", MP_Task_calcPixelStructureTone, block, dst);
}

int MP_calcPixelStructureDust(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    // The block carries the coordinate and row arrays, so it is kept on the heap instead of the
    // stack.
    auto block = std::make_unique<DustBlock>(mp::blockFor<DustBlock>(width, height, src, dst, params));
    DustBlock& b = *block;
    b.tex = textureOf(MP_textureSlotOf(params->p[0][0], 61, 6));
    // the sprite sheet holds 4 × 4 sprites of 128 × 128 pixels
    if (!b.tex || b.tex.width < 512 || b.tex.height < 512)
        return -1;
    const size_t bytes = size_t(width) * size_t(height) * 3 * sizeof(uint16_t);
    auto* work = static_cast<uint16_t*>(MP_UpdateBuffer(bytes));
    if (!work)
        return -1;
    // The pass blends into its target rather than writing each pixel, so the scratch picture has
    // to start as a copy of the source. Areas without dust then come back unchanged.
    std::memcpy(work, src, bytes);
    b.target = work;

    // A fixed seed makes the same settings give the same dust. The slider selects another
    // arrangement by reseeding repeatedly, 0.25 meaning 250 times, so adding or removing a MP_rand
    // call changes the patterns.
    MP_UI_SetRandomSeed(305419896);
    const int reseeds = int(params->p[4][0] * 1000.0f);
    for (int i = 0; i < reseeds && i < 100000; ++i) {
        const int r1 = MP_rand(), r2 = MP_rand();
        // The first random number fills the upper bits and the second the lower 15; masking the
        // sign bit keeps the seed non-negative.
        MP_UI_SetRandomSeed(int((unsigned(r1) << 16) & 0x7fffffffu) | (r2 & 32767));
    }
    for (int s = 0; s < 16; ++s) {
        const int ox = (s % 4) * 128, oy = (s / 4) * 128;
        bool used[128];
        for (int row = 0; row < 128; ++row) {
            used[row] = false;
            const uint16_t* line = b.tex.data + (size_t(oy + row) * size_t(b.tex.width) + size_t(ox)) * 3;
            // The scan of a row stops at its first pixel below the background limit.
            for (int x = 0; x < 128 && !used[row]; ++x)
                used[row] = line[x * 3 + 1] < 65000;
        }
        // Bilinear sampling blends a row with the one below it, so a row also counts as used when
        // the next one is. Dust beginning in row 40 therefore marks row 39 as well.
        for (int row = 0; row < 128; ++row)
            b.rowUsed[s][row] = used[row] || (row < 127 && used[row + 1]);
    }
    // The slider runs from 1 particle at 0 to 128 at 1; the clamp protects the fixed-size arrays
    // from values outside that range.
    int n = int(params->p[1][0] * 127.0f + 1.0f);
    b.particles = n < 0 ? 0 : (n > kMaxParticles ? kMaxParticles : n);
    const float cx = params->p[5][0], cy = params->p[5][1];
    for (int i = 0; i < b.particles; ++i) {
        // The position shifts the whole scatter, and what passes the right edge reappears on the
        // left: in a width of 1000, a random 0.8 with cx = 0.5 gives 1300, wrapped to 300. Rows
        // wrap in the same way.
        int x = int(float(MP_rand() & 0x7fff) / 32767.0f * float(width) + float(width) * cx);
        b.px[i] = x >= width ? x - width : x;
        int y = int(float(MP_rand() & 0x7fff) / 32767.0f * float(height) + float(height) * cy);
        b.py[i] = y >= height ? y - height : y;
    }
    const int side = width > height ? width : height;
    // The size follows the longer side, so dust keeps its proportion to the picture at different
    // resolutions. A side of 1920 with the slider at 0.5 gives 192 pixels.
    b.size = int(float(side) * params->p[2][0] / 640.0f * 128.0f);
    b.f = params->p[3][0] * 2.0f - 1.0f;
    // At size 0 there is nothing to draw, and the unchanged copy still reaches the destination.
    if (b.size > 0)
        mp::runMainPass(MP_Task_calcPixelStructureDust, b, mp::MainPass{64, 0});
    mp::copyBack(dst, work, bytes);
    return 0;
}

int MP_calcPixelStructureFilmframe(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                   int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = mp::blockFor<TextureBlock>(width, height, src, dst, params);
    block.tex = textureOf(MP_textureSlotOf(params->p[0][0], 300, 23));
    if (!block.tex)
        return -1;
    // Keeps the multiplier in the pass between the texture value and 1.
    block.a = MP_clamp(params->p[1][0], 0.0f, 1.0f);
    return passThroughScratch("MP_calcPixelStructureFilmframe", MP_Task_calcPixelStructureFilmframe, block,
                              dst);
}

int MP_calcPixelStructureProjection(int width, int height, const unsigned short* src, unsigned short* dst,
                                    int, int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = mp::blockFor<TextureBlock>(width, height, src, dst, params);
    block.tex = textureOf(MP_textureSlotOf(params->p[0][0], 340, 5));
    if (!block.tex)
        return -1;
    // Limits the picture's share to 0.1..0.9, so both surface and picture remain visible at the
    // slider's ends.
    block.a = params->p[1][0] * 0.8f + 0.1f;
    // The distance falls from 5 to 2 as the slider rises, which strengthens the perspective shift.
    block.b = (1.0f - params->p[2][0]) * 3.0f + 2.0f;
    block.flag = params->p[3][0] > 0.5f;
    return passThroughScratch("MP_calcPixelStructureProjection", MP_Task_calcPixelStructureProjection, block,
                              dst);
}

int MP_calcPixelStructureVignette(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                  int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = mp::blockFor<TextureBlock>(width, height, src, dst, params);
    block.tex = textureOf(MP_textureSlotOf(params->p[0][0], 240, 20));
    if (!block.tex)
        return -1;
    // The slider's middle gives strength 0 and leaves the picture unchanged; the two halves have
    // opposite effects. The exponent on the next line runs from 1, a linear mapping, to 2.
    block.a = params->p[1][0] * 4.0f - 2.0f;
    block.b = params->p[2][0] + 1.0f;
    block.px = params->p[3][0];
    block.py = params->p[3][1];
    // The table depends on the exponent in the block, so it is filled after the parameters are
    // set.
    mp::runTablePass(MP_TaskPre1_calcPixelStructureVignette, block);
    return passThroughScratch("MP_calcPixelStructureVignette", MP_Task_calcPixelStructureVignette, block,
                              dst);
}

int MP_calcPixelStructureStone(int width, int height, const unsigned short* src, unsigned short* dst, int,
                               int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = mp::blockFor<StoneBlock>(width, height, src, dst, params);
    block.tex = textureOf(MP_textureSlotOf(params->p[0][0], 200, 27));
    if (!block.tex)
        return -1;
    Picture rotated = allocPicture(block.tex.width, block.tex.height);
    // The slider turns the texture from its neutral position to half a turn. Mode 1 wraps the
    // samples around, so no black corners enter the relief.
    if (!rotated || MP_MT_calcPolarMapping(block.tex.width, block.tex.height, block.tex.data, rotated.get(),
                                           params->p[4][0] * 0.5f + 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 1) != 0)
        return -1;
    block.rotated = rotated.get();
    // Texture repeats per picture pixel, measured on the shorter side: with 1000 pixels there,
    // slider 0 spans half a texture over that side and slider 1 spans two.
    block.a = (params->p[1][0] * 3.0f + 1.0f) / (2.0f * float(width < height ? width : height));
    block.b = params->p[2][0];
    // Up to 20 pixels of displacement, scaled by the preview factor so that a reduced preview
    // shows a matching shift.
    block.c = params->p[3][0] * 20.0f * params->previewscalingfactor;
    block.px = params->p[5][0];
    block.py = params->p[5][1];
    return passThroughScratch("MP_calcPixelStructureStone", MP_Task_calcPixelStructureStone, block, dst);
}

int MP_calcPixelStructureDouble(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = mp::blockFor<WindowBlock>(width, height, src, dst, params);
    // Gives the types 0 to 11; the added 0.05 keeps a slider value stored slightly too low from
    // falling to the type below.
    const int type = int(params->p[0][0] * 11.0f + 0.05f);
    Picture own;
    if (type == 0) {
        // The first type is the picture itself as its second exposure. It is scaled into a picture of this
        // call, of the slot's size when the slot holds one, rather than into the shared slot: the slot may be
        // empty, and the batch thread must not change what the interface reads.
        const Texture slot = textureOf(280);
        // Without a texture in the slot, the picture's own size is used, with each side limited to
        // 1024.
        const int tw = slot ? slot.width : (width < 1024 ? width : 1024);
        const int th = slot ? slot.height : (height < 1024 ? height : 1024);
        // Declared outside the branch because the block points into it until the main pass has
        // finished.
        own = allocPicture(tw, th);
        if (!own)
            return -1;
        MP_MT_zoomPreviewPicture(float(tw), float(th), float(tw), float(width), float(height), 0.0f, 0.0f,
                                 float(width), float(height), src, own.get());
        block.tex = {own.get(), tw, th};
    } else {
        block.tex = textureOf(280 + type);
        if (!block.tex)
            return -1;
    }
    block.splineRow = 5;
    // Halved, so at full slider the picture still contributes at least half of the mix.
    block.intensity = params->p[1][0] * 0.5f;
    // The slider's middle gives contrast 1, which leaves the texture values as they are; 0
    // flattens them to mid grey.
    block.contrast = params->p[2][0] * 2.0f;
    block.dSat = params->p[3][0] * 2.0f - 1.0f;
    block.px = params->p[4][0];
    block.py = params->p[4][1];
    mp::runTablePass(MP_TaskPre1_maskTable, block);
    return passThroughScratch("MP_calcPixelStructureDouble", MP_Task_calcPixelStructureDouble, block, dst);
}

int MP_calcPixelStructureLight(int width, int height, const unsigned short* src, unsigned short* dst, int,
                               int, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = mp::blockFor<WindowBlock>(width, height, src, dst, params);
    block.tex = textureOf(MP_textureSlotOf(params->p[0][0], 110, 23));
    if (!block.tex)
        return -1;
    block.splineRow = 5;
    block.intensity = params->p[1][0];
    block.dHue = (params->p[2][0] - 0.5f) * 360.0f;
    block.dSat = params->p[3][0] * 2.0f - 1.0f;
    block.px = params->p[4][0];
    block.py = params->p[4][1];
    mp::runTablePass(MP_TaskPre1_maskTable, block);
    // A failed pass returns here, before the destination is measured and stretched.
    if (const int code =
            passThroughScratch("MP_calcPixelStructureLight", MP_Task_calcPixelStructureLight, block, dst);
        code != 0)
        return code;
    // The result is stretched to its full range with a record whose parameter rows are all cleared. A copy
    // serves, so that the caller's record keeps its values.
    MP_Params stretch = *params;
    // Clears only the parameter rows; other fields, such as the luminance weights, stay as copied
    // from the caller.
    std::memset(stretch.p, 0, sizeof(stretch.p));
    // The range is measured on the finished destination, so this must follow the light pass. The
    // nested kernel then works in place on the same picture, and its code becomes the result of
    // this call.
    MP_UI_GetMinMaxLuminance(dst, float(width), float(height), &stretch.lummin, &stretch.lummax);
    return MP_runNestedKernel("MP_calcPixelautomaticbwpoint", width, height, dst, &stretch);
}
