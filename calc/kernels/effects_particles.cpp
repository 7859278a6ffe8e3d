// Particle effects that scatter seeded random shapes over the picture: "Regen" (Rain: slanted light streaks),
// "Schnee" (Snow: flakes from the sprite sheet of texture slot 32, ten layers of growing size), "Luftblasen"
// (AirBubbles: white bubbles that drift and rise from an emitter) and "Seifenblasen" (SoapBubbles: coloured
// bubbles around a position); both bubble kinds read the six bubble images of slots 40..45.
//
// Each launcher first hands the source to the destination and then draws into the destination, so the
// caller's source stays as it was and a separate destination is filled on every path. The generator is
// reseeded with a fixed seed on every run: equal parameters and image size always give the same particles,
// whatever the thread count (every random draw happens on the calling thread).

#include "MP_buffers.h"
#include "MP_helpers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_progress.h"
#include "MP_state.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kRainSeed = 0x12345678;
constexpr int kSnowSeed = 0x12345678;
constexpr int kAirBubblesSeed = 0x12345678;
constexpr int kSoapBubblesSeed = int(0x86315279u - 0x100000000ull);
/// Streak records a batch holds: the size of the shared tables.
constexpr int kRainBatch = 65536;
constexpr int kSnowSlot = 32;
constexpr int kSnowSheetWidth = 576, kSnowSheetHeight = 640;
constexpr int kBubbleSlot = 40, kBubbleSlots = 6;
/// Returned when a texture the effect needs has no pixels: the destination is left alone.
constexpr int kMissingTexture = -1;

inline int wrapped(int v, int n) {
    v %= n;
    return v < 0 ? v + n : v;
}

inline void postProgress(float fraction) {
    if (_category >= 0)
        C_AddMessage(_category, _progressstart + fraction * _progressdelta);
}

/// The source becomes the destination's starting picture (nothing to do in place).
inline void handOver(int width, int height, const unsigned short* src, unsigned short* dst) {
    if (src != dst)
        std::memmove(dst, src, size_t(width) * size_t(height) * 3 * sizeof(uint16_t));
}

struct Texture {
    const uint16_t* px = nullptr;
    int width = 0, height = 0;

    explicit Texture(int slot)
        : px(reinterpret_cast<const uint16_t*>(MP_UI_GetTexturePointer(slot))),
          width(MP_UI_GetTextureSizeX(slot)), height(MP_UI_GetTextureSizeY(slot)) {}
    bool valid() const { return px != nullptr && width > 0 && height > 0; }
    const uint16_t* at(int x, int y) const { return px + (size_t(y) * size_t(width) + size_t(x)) * 3; }
};

// ---- Rain -------------------------------------------------------------------------------------------

struct RainBatch {
    int width = 0, height = 0;
    float dx = 0.0f;
    int count = 0; // streaks of this batch, records 0..count-1 of the shared tables
    uint16_t* target = nullptr;
};

inline void blendGrey(uint16_t* px, int weight) {
    for (int ch = 0; ch < 3; ++ch)
        px[ch] = uint16_t((int(px[ch]) * (16383 - weight) + 52428 * weight) >> 14);
}

void MP_Task_calcPixelRain(TaskFuncParams tp) {
    const auto& b = *static_cast<const RainBatch*>(tp.params_v);
    const size_t row = size_t(b.width) * 3;
    for (int k = 0; k < b.count; ++k) {
        if (MP_itemp_table[k] == 0.0f)
            continue;
        float x = MP_temp_table[k];
        const float a = MP_temp3_table[k], len = MP_temp4_table[k];
        int r = wrapped(int(MP_temp2_table[k]), b.height);
        const int steps = int(len);
        const float step = 1.0f / len;
        for (int j = 0; j < steps; ++j) {
            const float u = float(j) * step;
            const float e = u < 0.8f ? 1.25f * u : 1.0f - 5.0f * (u - 0.8f);
            const int c = wrapped(int(x), b.width);
            const float f = x - float(int(x));
            const float wl = (1.0f - f) * a * e;
            // The right weight is taken from the left one, not from the fraction: the streak stays a soft
            // double-pixel line whatever its position.
            const float wr = (1.0f - wl) * a * e;
            uint16_t* line = b.target + size_t(r) * row;
            blendGrey(line + size_t(c) * 3, int(wl * 16383.0f));
            blendGrey(line + size_t(wrapped(c + 1, b.width)) * 3, int(wr * 16383.0f));
            r = r + 1 == b.height ? 0 : r + 1;
            x += b.dx;
        }
    }
}

// ---- Snow -------------------------------------------------------------------------------------------

struct Flake {
    int level, columns[3], masks[3], weights[3], x0, y0;
};

void drawFlake(const Flake& f, const Texture& sheet, int width, int height, uint16_t* dst) {
    const int q = 3 * f.level;
    if (q >= 64 - q)
        return;
    for (int dy = q; dy <= 63 - q; ++dy) {
        uint16_t* line = dst + size_t(wrapped(f.y0 + dy, height)) * size_t(width) * 3;
        for (int dx = q; dx <= 63 - q; ++dx) {
            int add = 0;
            for (int j = 0; j < 3; ++j) {
                const int mask = sheet.at(512 + dx, 64 * f.masks[j] + dy)[1] >> 1;
                const int flake = sheet.at(64 * f.columns[j] + dx, 64 * f.level + dy)[1] >> 1;
                add += (((mask * flake) >> 14) * f.weights[j]) >> 14;
            }
            uint16_t* px = line + size_t(wrapped(f.x0 + dx, width)) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const int v = int(px[ch]) + add;
                px[ch] = uint16_t(v > 65535 ? 65535 : v);
            }
        }
    }
}

// ---- Bubbles ----------------------------------------------------------------------------------------

struct Bubble {
    float x, y;
    int radius;
    int slot;
};

/// Draws one bubble: white screen-like (AirBubbles: texel luminance above 128 lightens all channels) or
/// coloured (SoapBubbles: every channel adds its own texel channel, texture rows mirrored). Each image is
/// sampled with its own size, so images of different sizes are never read past their end.
void drawBubble(const Bubble& bb, const Texture& tex, int intensity14, bool coloured, int width, int height,
                uint16_t* dst) {
    const int R = bb.radius;
    if (R <= 0)
        return;
    const int TW = tex.width, TH = tex.height;
    const int cx = int(float(width) * bb.x), cy = int(float(height) * bb.y);
    const float sx = float(TW / 2 - 1) / float(R), sy = float(TH / 2 - 1) / float(R);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    for (int j = cy - R; j <= cy + R; ++j) {
        if (j < 0 || j >= height)
            continue;
        const int tr =
            coloured ? (TH - 1 - TH / 2) - int(float(j - cy) * sy) : int(float(j - cy) * sy) + TH / 2;
        if (tr < 0 || tr >= TH)
            continue;
        uint16_t* line = dst + size_t(j) * size_t(width) * 3;
        for (int c = cx - R; c <= cx + R; ++c) {
            int col = c;
            if (panorama)
                col = wrapped(c, width);
            else if (c < 0 || c >= width)
                continue;
            const int tc = int(float(c - cx) * sx) + TW / 2;
            if (tc < 0 || tc >= TW)
                continue;
            const uint16_t* t = tex.at(tc, tr);
            uint16_t* px = line + size_t(col) * 3;
            if (coloured) {
                for (int ch = 0; ch < 3; ++ch) {
                    const int v = int(px[ch]) + ((int(t[ch]) * intensity14) >> 14);
                    px[ch] = uint16_t(v > 65535 ? 65535 : v);
                }
            } else {
                const int lum = (int(t[0]) + 2 * int(t[1]) + int(t[2])) >> 2;
                if (lum <= 128)
                    continue;
                const int add = (intensity14 * lum) >> 14;
                for (int ch = 0; ch < 3; ++ch) {
                    const int v = int(px[ch]) + add;
                    px[ch] = uint16_t(v > 65535 ? 65535 : v);
                }
            }
        }
    }
}

bool bubbleImagesPresent() {
    for (int i = 0; i < kBubbleSlots; ++i)
        if (!Texture(kBubbleSlot + i).valid())
            return false;
    return true;
}

} // namespace

int MP_calcPixelRain(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                     MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    handOver(width, height, src, dst);
    MP_UI_SetRandomSeed(kRainSeed);
    const float D = params->p[0][0], Lg = params->p[1][0], Rc = params->p[2][0], T = params->p[3][0];
    const float L = std::pow(float(height), 0.6f) * (0.01f + 0.99f * Lg);
    RainBatch batch;
    batch.width = width;
    batch.height = height;
    batch.dx = (Rc - 0.5f) * 2.0f;
    batch.target = dst;
    const int n = int(float(height + width) * 50.0f * (0.01f + 0.99f * D));
    for (int first = 0; first < n; first += kRainBatch) {
        batch.count = n - first < kRainBatch ? n - first : kRainBatch;
        for (int i = 0; i < batch.count; ++i) {
            const int k = first + i;
            MP_temp_table[i] = float(MP_rand()) / 32768.0f * float(width);
            MP_temp2_table[i] = float(k) / float(n) * float(height);
            MP_temp3_table[i] = float(MP_rand()) / 32768.0f * 0.4f * (1.0f - T);
            const float len = (float(MP_rand()) / 32768.0f * 0.5f + 0.5f) * L;
            MP_temp4_table[i] = len > 1.0f ? len : 1.0f;
            MP_itemp_table[i] = 65535.0f;
        }
        TaskFuncParams tp;
        tp.params = params;
        tp.params_v = &batch;
        C_AddTask(MP_Task_calcPixelRain, tp);
        C_WaitTasks();
        postProgress(float(first) / float(n));
    }
    return 0;
}

int MP_calcPixelSnow(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                     MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    const Texture sheet(kSnowSlot);
    // A sheet smaller than the flake grid and mask column would be read past its end: treat it as missing.
    if (!sheet.valid() || sheet.width < kSnowSheetWidth || sheet.height < kSnowSheetHeight)
        return kMissingTexture;
    handOver(width, height, src, dst);
    MP_UI_SetRandomSeed(kSnowSeed);
    const float s = params->previewscalingfactor;
    const float S = 0.01f + 0.99f * params->p[1][0];
    const float K = params->p[2][0] * 0.166f / 32768.0f;
    const int n = int((0.01f + 0.99f * params->p[0][0]) * 40000.0f * s);
    for (int layer = 0; layer < 10; ++layer) {
        for (int k = 0; k < n; ++k) {
            Flake f;
            f.level = 9 - int(float(layer) * s * float(MP_rand() & 0x7FFF) * (1.0f / 32768.0f) * S);
            f.level = f.level < 0 ? 0 : (f.level > 9 ? 9 : f.level); // a scale factor above 1 from a preset
            for (int& c : f.columns)
                c = MP_rand() & 7;
            for (int& m : f.masks)
                m = MP_rand() % 10;
            for (int& w : f.weights)
                w = int(float(MP_rand()) * K * 16384.0f);
            f.x0 = int(float(MP_rand()) * float(width) / 32768.0f);
            f.y0 = int(float(MP_rand()) * float(height) / 32768.0f);
            drawFlake(f, sheet, width, height, dst);
        }
        postProgress(float(layer) / 9.0f);
    }
    return 0;
}

namespace {

/// Both bubble kinds: seed, spread and draws differ (AirBubbles drift and rise before they are drawn);
/// the bubble count, sizes, footprint and progress follow one rule.
int drawBubbles(int width, int height, const unsigned short* src, unsigned short* dst, MP_Params* params,
                bool soap) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    if (!bubbleImagesPresent())
        return kMissingTexture;
    handOver(width, height, src, dst);
    MP_UI_SetRandomSeed(soap ? kSoapBubblesSeed : kAirBubblesSeed);
    const int n = int((0.01f + 0.99f * params->p[0][0]) * 1000.0f);
    const float S = 0.01f + 0.99f * params->p[1][0];
    const int I14 = int(params->p[2][0] * 16383.0f);
    const float E = soap ? params->p[3][0] : 0.5f * params->p[3][0];
    const float px = params->p[4][0], py = params->p[4][1];
    const float s = params->previewscalingfactor, TW = float(Texture(kBubbleSlot).width);
    const int progressEvery = soap ? 128 : 256;
    for (int k = 0; k < n; ++k) {
        Bubble bb;
        bb.x = (float(MP_rand() & 0x7FF) / 2047.0f - 0.5f) * E + px;
        bb.y = (float(MP_rand() & 0x7FF) / 2047.0f - 0.5f) * E + py;
        // The radius follows the first image's width, as stored presets expect; only the sampling uses
        // the chosen image's own size.
        if (soap) {
            bb.radius = int(float(MP_rand() & 0xFF) * (1.0f / 256.0f) * S * s * TW * 2.0f);
        } else {
            const int drift = MP_rand(), rise = MP_rand();
            const int steps = MP_rand() & 0xFF;
            if (steps > 0) {
                float vx = (float(drift & 0x7FF) / 2047.0f - 0.5f) * 0.002f;
                float vy = (float(rise & 0x7FF) / 2047.0f + 0.1f) * 0.001f;
                for (int i = 0; i < steps; ++i) {
                    bb.x += vx;
                    bb.y -= vy;
                    vx *= 0.99f;
                    vy += 0.0001f;
                }
            }
            bb.radius = int(float(MP_rand() & 0xFF) * (1.0f / 256.0f) * S * s * TW);
        }
        bb.slot = kBubbleSlot + MP_rand() % kBubbleSlots;
        drawBubble(bb, Texture(bb.slot), I14, soap, width, height, dst);
        if (k % progressEvery == 0)
            postProgress(float(k) / float(n));
    }
    return 0;
}

} // namespace

int MP_calcPixelAirBubbles(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params) {
    return drawBubbles(width, height, src, dst, params, false);
}

int MP_calcPixelSoapBubbles(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                            MP_Params* params) {
    return drawBubbles(width, height, src, dst, params, true);
}
