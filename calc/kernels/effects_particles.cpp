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
#include "effects_common.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kRainSeed = 0x12345678;
constexpr int kSnowSeed = 0x12345678;
constexpr int kAirBubblesSeed = 0x12345678;
// The value has its top bit set and does not fit a positive int. Subtracting 2^32 in 64-bit
// arithmetic keeps the low 32 bits, so the cast yields the negative int with the same bit pattern.
constexpr int kSoapBubblesSeed = int(0x86315279u - 0x100000000ull);
/// Streak records a batch holds: the size of the shared tables.
constexpr int kRainBatch = 65536;
constexpr int kSnowSlot = 32;
// The required size follows from how drawFlake reads the sheet: eight flake columns of 64 texels
// plus one mask column make 576, ten rows of 64 make 640.
constexpr int kSnowSheetWidth = 576, kSnowSheetHeight = 640;
constexpr int kBubbleSlot = 40, kBubbleSlots = 6;
/// Returned when a texture the effect needs has no pixels: the destination is left alone.
constexpr int kMissingTexture = -1;

// The remainder in C++ takes the sign of the dividend, so a negative result is lifted by n:
// wrapped(-3, 10) gives -3, then 7. n must be positive.
inline int wrapped(int v, int n) {
    v %= n;
    return v < 0 ? v + n : v;
}

// Maps a fraction of this effect's own work into the span the caller reserved, _progressstart to
// _progressstart + _progressdelta. A negative category posts nothing.
inline void postProgress(float fraction) {
    if (_category >= 0)
        C_AddMessage(_category, _progressstart + fraction * _progressdelta);
}

// A view that owns nothing: three 16-bit channels per texel, rows packed without padding. at()
// checks no bounds, so call valid() first and keep x and y inside the sheet.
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

// Moves each channel towards 52428, not towards full white, by a 14-bit weight: a black channel at
// weight 16383 becomes 52424, and a channel brighter than 52428 is darkened. The weight must stay
// within 0..16383; then the sum is at most 65535 * 16383, which fits an int.
inline void blendGrey(uint16_t* px, int weight) {
    for (int ch = 0; ch < 3; ++ch)
        px[ch] = uint16_t((int(px[ch]) * (16383 - weight) + 52428 * weight) >> 14);
}

// Draws one batch of streaks from the shared tables: column, row, opacity and length in
// MP_temp_table, MP_temp2_table, MP_temp3_table and MP_temp4_table. It goes by record and ignores
// the row range of tp, since a streak crosses many rows.
void MP_Task_calcPixelRain(TaskFuncParams tp) {
    const auto& b = *static_cast<const RainBatch*>(tp.params_v);
    const size_t row = size_t(b.width) * 3;
    for (int k = 0; k < b.count; ++k) {
        // A zero marks a record to skip; the launcher sets every record it fills to a non-zero
        // value.
        if (MP_itemp_table[k] == 0.0f)
            continue;
        float x = MP_temp_table[k];
        const float a = MP_temp3_table[k], len = MP_temp4_table[k];
        int r = wrapped(int(MP_temp2_table[k]), b.height);
        const int steps = int(len);
        const float step = 1.0f / len;
        for (int j = 0; j < steps; ++j) {
            const float u = float(j) * step;
            // Brightness along the streak climbs to full at 80 percent of its length and then
            // drops quickly: u = 0.4 gives 0.5, u = 0.8 gives 1, u = 0.9 gives 0.5 again.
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
            // A streak running off the bottom goes on at the top row, as the columns wrap
            // sideways, so the pattern has no edge.
            r = r + 1 == b.height ? 0 : r + 1;
            x += b.dx;
        }
    }
}

// ---- Snow -------------------------------------------------------------------------------------------

struct Flake {
    int level, columns[3], masks[3], weights[3], x0, y0;
};

// Adds one flake, built from three sprites that are each multiplied by a mask and a weight. The
// level picks the sprite row and also trims 3 * level texels from every side of the 64-texel cell:
// level 9 covers 27..36, ten pixels across, and level 1 covers 3..60.
void drawFlake(const Flake& f, const Texture& sheet, int width, int height, uint16_t* dst) {
    const int q = 3 * f.level;
    if (q >= 64 - q)
        return;
    for (int dy = q; dy <= 63 - q; ++dy) {
        uint16_t* line = dst + size_t(wrapped(f.y0 + dy, height)) * size_t(width) * 3;
        for (int dx = q; dx <= 63 - q; ++dx) {
            int add = 0;
            for (int j = 0; j < 3; ++j) {
                // Only the green channel counts. Halving both values to 15 bits keeps their
                // product within an int: 32767 * 32767 >> 14 is 65532, about full scale again
                // before the weight is applied.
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
    // Centre as a fraction of picture width and height, which may lie outside 0..1; the radius is
    // in pixels.
    float x, y;
    int radius;
    int slot;
};

/// Draws one bubble: white screen-like (AirBubbles: texel luminance above 128 lightens all channels) or
/// coloured (SoapBubbles: every channel adds its own texel channel, texture rows mirrored). Each image is
/// sampled with its own size, so images of different sizes are never read past their end.
void drawBubble(const Bubble& bb, const Texture& tex, int intensity14, bool coloured, int width, int height,
                uint16_t* dst) {
    // A radius of zero is an ordinary outcome of the random size, and leaving here also keeps the
    // divisions by R below valid.
    const int R = bb.radius;
    if (R <= 0)
        return;
    const int TW = tex.width, TH = tex.height;
    const int cx = int(float(width) * bb.x), cy = int(float(height) * bb.y);
    // Texels per pixel, chosen so that the rim stays inside the image. With TW = 128 and R = 32
    // the scale is 63 / 32, so offsets -32 and +32 land on texels 1 and 127.
    const float sx = float(TW / 2 - 1) / float(R), sy = float(TH / 2 - 1) / float(R);
    // In panorama mode the left and right picture edges meet, so columns wrap around; rows beyond
    // the top or bottom are dropped in either mode.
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
                // Luminance with weights 1, 2, 1 in integer arithmetic; the same amount is then
                // added to all three channels, which keeps the bubble white.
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

// All six images are checked before anything is drawn, because the slot is picked at random per
// bubble and drawBubble does not test its texture.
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
    mp_effects::handOver(width, height, src, dst);
    MP_UI_SetRandomSeed(kRainSeed);
    const float D = params->p[0][0], Lg = params->p[1][0], Rc = params->p[2][0], T = params->p[3][0];
    // The longest streak grows more slowly than the picture: for a height of 1000 the power gives
    // about 63 pixels, scaled down to 1 percent of that at the lowest setting.
    const float L = std::pow(float(height), 0.6f) * (0.01f + 0.99f * Lg);
    RainBatch batch;
    batch.width = width;
    batch.height = height;
    // Columns moved per row: 0.5 gives vertical rain, 0 and 1 give a slant of one column left or
    // right per row.
    batch.dx = (Rc - 0.5f) * 2.0f;
    batch.target = dst;
    // The count follows the sum of the sides, not the area. 1000 by 1000 at full density gives
    // 100000 streaks, drawn as batches of 65536 and 34464.
    const int n = int(float(height + width) * 50.0f * (0.01f + 0.99f * D));
    for (int first = 0; first < n; first += kRainBatch) {
        batch.count = n - first < kRainBatch ? n - first : kRainBatch;
        for (int i = 0; i < batch.count; ++i) {
            const int k = first + i;
            // Each streak takes three draws in this order: column, opacity, length. Adding,
            // dropping or swapping one changes the whole picture for stored settings. The start
            // row uses no draw; it is spread evenly by the running number k across batches.
            MP_temp_table[i] = float(MP_rand()) / 32768.0f * float(width);
            MP_temp2_table[i] = float(k) / float(n) * float(height);
            MP_temp3_table[i] = float(MP_rand()) / 32768.0f * 0.4f * (1.0f - T);
            const float len = (float(MP_rand()) / 32768.0f * 0.5f + 0.5f) * L;
            // At least one pixel, so the task gets at least one step and 1 / len stays finite.
            MP_temp4_table[i] = len > 1.0f ? len : 1.0f;
            MP_itemp_table[i] = 65535.0f;
        }
        TaskFuncParams tp;
        tp.params = params;
        tp.params_v = &batch;
        C_AddTask(MP_Task_calcPixelRain, tp);
        // The task reads the shared tables and the batch on this stack frame, so it must finish
        // before the next round refills them or the function returns.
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
    mp_effects::handOver(width, height, src, dst);
    MP_UI_SetRandomSeed(kSnowSeed);
    const float s = params->previewscalingfactor;
    const float S = 0.01f + 0.99f * params->p[1][0];
    const float K = params->p[2][0] * 0.166f / 32768.0f;
    // Flakes per layer, not in total: full density at scale 1 gives 40000 in each of the ten
    // layers. A smaller preview gets proportionally fewer.
    const int n = int((0.01f + 0.99f * params->p[0][0]) * 40000.0f * s);
    for (int layer = 0; layer < 10; ++layer) {
        for (int k = 0; k < n; ++k) {
            Flake f;
            // Level 9 is the smallest flake. Layer 0 gives only level 9, later layers may go
            // lower: layer 9 with s = S = 1 and a draw of 32767 gives 9 - 8 = 1. Small flakes thus
            // tend to be drawn first and large ones later.
            f.level = 9 - int(float(layer) * s * float(MP_rand() & 0x7FFF) * (1.0f / 32768.0f) * S);
            f.level = f.level < 0 ? 0 : (f.level > 9 ? 9 : f.level); // a scale factor above 1 from a preset
            for (int& c : f.columns)
                c = MP_rand() & 7;
            for (int& m : f.masks)
                m = MP_rand() % 10;
            // A 14-bit weight. K already holds the division by 32768, so at full strength one
            // weight stays below 0.166 * 16384, about 2719.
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
    mp_effects::handOver(width, height, src, dst);
    MP_UI_SetRandomSeed(soap ? kSoapBubblesSeed : kAirBubblesSeed);
    const int n = int((0.01f + 0.99f * params->p[0][0]) * 1000.0f);
    const float S = 0.01f + 0.99f * params->p[1][0];
    // Intensity as a 14-bit factor; up to 16383 its product with a 16-bit texel fits an int in
    // drawBubble.
    const int I14 = int(params->p[2][0] * 16383.0f);
    const float E = soap ? params->p[3][0] : 0.5f * params->p[3][0];
    const float px = params->p[4][0], py = params->p[4][1];
    const float s = params->previewscalingfactor, TW = float(Texture(kBubbleSlot).width);
    const int progressEvery = soap ? 128 : 256;
    for (int k = 0; k < n; ++k) {
        Bubble bb;
        // Eleven random bits spread the centre evenly over a square of side E, in picture
        // fractions, around the position parameter. AirBubbles use half the spread for the same
        // setting.
        bb.x = (float(MP_rand() & 0x7FF) / 2047.0f - 0.5f) * E + px;
        bb.y = (float(MP_rand() & 0x7FF) / 2047.0f - 0.5f) * E + py;
        // The radius follows the first image's width, as stored presets expect; only the sampling uses
        // the chosen image's own size.
        if (soap) {
            // Soap bubbles are twice as large as air bubbles for the same settings: with TW = 128,
            // S = s = 1 and a draw of 255 the radius is 255 here and 127 in the other branch.
            bb.radius = int(float(MP_rand() & 0xFF) * (1.0f / 256.0f) * S * s * TW * 2.0f);
        } else {
            // The three draws happen even when steps turns out to be 0, so each air bubble uses
            // the same number of draws. The order drift, rise, steps is part of the stored look.
            const int drift = MP_rand(), rise = MP_rand();
            const int steps = MP_rand() & 0xFF;
            if (steps > 0) {
                float vx = (float(drift & 0x7FF) / 2047.0f - 0.5f) * 0.002f;
                float vy = (float(rise & 0x7FF) / 2047.0f + 0.1f) * 0.001f;
                // Simulates the bubble's age: sideways speed fades by one percent per step while
                // upward speed keeps growing, and y shrinks because row 0 is the top. Starting
                // from vy = 0.0001, 100 steps raise the bubble by about 0.505 of the height,
                // whereas vx = 0.001 moves it only about 0.063 of the width.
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

// ---- Starry sky and bubble grid ---------------------------------------------------------------------
// "Sternenhimmel" (Stars: a seeded star field blended into the dark sky above a horizon, strongest where
// the picture is close in hue to the sky colour) and "Bubble-Tea" (Bubble: the picture rebuilt as a grid of
// shaded spheres sized by each cell's brightness).

namespace {

constexpr int kStarsSeed = 0x12345678;

// The launcher fills these fields before the main pass, which only reads them. sky is normalised,
// horizon is a row, and layer holds the finished star field at picture size.
struct StarsBlock : mp::LaunchBlock {
    float exponent = 1.0f;
    float horizon = 0.0f;
    float sky[3] = {0.0f, 0.0f, 0.0f};
    const uint16_t* layer = nullptr;
};

// The range in tp counts table entries here, not picture rows. Entry i holds (i / 65535) raised to
// the exponent, which saves a power per pixel.
void MP_TaskPre1_calcPixelStars(TaskFuncParams tp) {
    const auto& b = *static_cast<const StarsBlock*>(tp.params_v);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp2_table[i] = std::pow(float(i) * (1.0f / 65535.0f), b.exponent);
}

void MP_Task_calcPixelStarsReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const StarsBlock*>(tp.params_v);
    const MP_Params& p = *b.params;
    const size_t row = size_t(b.width) * 3;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* in = b.src + size_t(y) * row;
        const uint16_t* star = b.layer + size_t(y) * row;
        uint16_t* out = b.target + size_t(y) * row;
        // Full strength at the top row, falling linearly to zero at the horizon: horizon 400 gives
        // 0.75 at row 100. A horizon of 0 fails the test for every row and so never reaches the
        // division.
        const float fade = b.horizon > float(y) ? (b.horizon - float(y)) / b.horizon : 0.0f;
        for (size_t i = 0; i < row; i += 3) {
            const float c[3] = {float(in[i]) / 65535.0f, float(in[i + 1]) / 65535.0f,
                                float(in[i + 2]) / 65535.0f};
            // The small offset keeps a black pixel from being a zero vector when it is normalised;
            // the launcher adds the same offset to the sky colour so both are comparable.
            float n[3] = {c[0] + 0.001f, c[1] + 0.001f, c[2] + 0.001f};
            MP_normalize(&n[0], &n[1], &n[2]);
            // One minus the mean channel difference of the two normalised colours, so brightness
            // hardly matters and an equal hue gives 1. The table sharpens it: 0.9 with exponent 47
            // drops to about 0.007.
            const float sigma = 1.0f - (std::fabs(b.sky[0] - n[0]) + std::fabs(b.sky[1] - n[1]) +
                                        std::fabs(b.sky[2] - n[2])) *
                                           0.33333f;
            const float match = MP_temp2_table[int(sigma * 65535.0f) & 0xFFFF];
            const float lum = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
            // Bright pixels hold the stars back: luminance 0.5 leaves a factor of 0.75, luminance
            // 1 leaves none.
            const float w = (1.0f - lum * lum) * (fade * match);
            for (int ch = 0; ch < 3; ++ch)
                out[i + ch] = mp::toChannel(c[ch] * (1.0f - w) + float(star[i + ch]) / 65535.0f * w);
        }
    }
}

/// One star into the layer: a soft disc whose channels keep the brighter of star and layer.
void drawStar(uint16_t* layer, int width, int height, float s, float G) {
    // The draw may reach exactly 1 and give x = width; wrapping at the write below turns that into
    // column 0. Stars near an edge continue on the opposite side.
    const int x = int(float(MP_rand() & 0x7FFF) / 32767.0f * float(width));
    const int y = int(float(MP_rand() & 0x7FFF) / 32767.0f * float(height));
    const float fx = float(MP_rand() & 0x7FFF) / 32767.0f;
    const float fy = float(MP_rand() & 0x7FFF) / 32767.0f;
    MP_rand(); // drawn and not used, so that the field matches the one stored presets show
    // The added 0.001 keeps the radius above zero, since it divides below. The preview factor
    // shrinks stars along with the picture.
    const float rho = float(MP_rand() & 0x3FFF) * (1.0f / 16384.0f) * (G * s) * 40.0f + 0.001f;
    // One draw picks both tint and paleness: 0..1 is the bluish half, 1..2 the reddish one, folded
    // back so that t = 1 is white in both. At t = 0 a bluish star peaks at about 26214, 39321 and
    // 65535.
    float t = float(MP_rand() & 0x3FFF) / 16383.0f * 2.0f;
    const bool bluish = t < 1.0f;
    if (!bluish)
        t = 2.0f - t;
    const float base[3] = {bluish ? 0.2f : 0.5f, 0.3f, bluish ? 0.5f : 0.2f};
    float peak[3];
    for (int ch = 0; ch < 3; ++ch) {
        peak[ch] = (base[ch] * (1.0f - t) + t) * 131070.0f;
        peak[ch] = peak[ch] > 65535.0f ? 65535.0f : peak[ch];
    }
    // The range -e..e-1 is enough because the sub-pixel offset adds between 0 and 1: a radius of
    // 2.5 gives e = 3 and covers -3 up to nearly 3.
    const int e = int(rho + 1.0f);
    for (int k = -e; k < e; ++k)
        for (int m = -e; m < e; ++m) {
            const float d2 = (float(m) + fx) * (float(m) + fx) + (float(k) + fy) * (float(k) + fy);
            if (!(rho * rho > d2))
                continue;
            const float o = 1.0f - std::sqrt(d2) / rho;
            // The cube concentrates the light in the core: halfway to the rim only one eighth of
            // the peak is left.
            const float O = o * o * o;
            uint16_t* px =
                layer + (size_t(wrapped(y + k, height)) * size_t(width) + size_t(wrapped(x + m, width))) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const int v = int(peak[ch] * O);
                px[ch] = uint16_t(v > px[ch] ? v : px[ch]);
            }
        }
}

struct BubbleGridBlock : mp::LaunchBlock {
    float* depth = nullptr;
};

// Handles the whole picture in one call and ignores the row range in tp. Spheres reach into
// neighbouring cells and share the depth buffer, so splitting the cells among threads would let
// them race on the same pixels.
void MP_Task_calcPixelBubbleReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const BubbleGridBlock*>(tp.params_v);
    const MP_Params& p = *b.params;
    const int w = b.width, h = b.height;
    // Cell size in pixels, never below 3 for a setting of 0 or more: a full setting on a shorter
    // side of 1000 gives 53.
    const float f = p.p[0][0] * float(w < h ? w : h) * 0.05f + 3.0f;
    const int a = int(f + 0.05f);
    const float St = p.p[1][0];
    const float L[3] = {p.p[2][0] - 0.5f, p.p[2][1] - 0.5f, 1.0f};
    const float L2 = L[0] * L[0] + L[1] * L[1] + L[2] * L[2];
    for (int y0 = 0; y0 < h; y0 += a) {
        const int yend = y0 + a < h ? y0 + a : h;
        for (int x0 = 0; x0 < w; x0 += a) {
            const int xend = x0 + a < w ? x0 + a : w;
            double sum[3] = {0.0, 0.0, 0.0};
            for (int y = y0; y < yend; ++y)
                for (int x = x0; x < xend; ++x)
                    for (int ch = 0; ch < 3; ++ch)
                        sum[ch] += b.src[(size_t(y) * size_t(w) + size_t(x)) * 3 + ch];
            const double count = double(xend - x0) * double(yend - y0) * 65535.0;
            const float mean[3] = {float(sum[0] / count), float(sum[1] / count), float(sum[2] / count)};
            // Radius from mean brightness: a black cell gets about 0.17 of f, a white one about
            // 1.17, which overlaps its neighbours.
            const float rho = (mean[0] + mean[1] + mean[2] + 0.5f) * 0.3333f * f;
            const float v = rho / f * 0.5f;
            const int cx = (x0 + xend) >> 1, cy = (y0 + yend) >> 1;
            // The box to scan extends beyond the cell by the share v of its size on each side,
            // clipped to the picture.
            const int bx0 = x0 - int(float(a) * v) > 0 ? x0 - int(float(a) * v) : 0;
            const int bx1 = x0 + int(float(a) * (v + 1.0f)) < w ? x0 + int(float(a) * (v + 1.0f)) : w;
            const int by0 = y0 - int(float(a) * v) > 0 ? y0 - int(float(a) * v) : 0;
            const int by1 = y0 + int(float(a) * (v + 1.0f)) < h ? y0 + int(float(a) * (v + 1.0f)) : h;
            for (int y = by0; y < by1; ++y)
                for (int x = bx0; x < bx1; ++x) {
                    const float dx = float(x - cx), dy = float(y - cy);
                    const float r2 = dx * dx + dy * dy;
                    if (!(r2 < rho * rho))
                        continue;
                    const float K = 1.0f - std::sqrt(r2) / (rho + 0.001f);
                    float& depth = b.depth[size_t(y) * size_t(w) + size_t(x)];
                    // Where spheres overlap, the pixel goes to the one with the larger K, that is,
                    // the one whose centre is nearer relative to its radius. On a tie the cell
                    // drawn first keeps it.
                    if (!(K > depth))
                        continue;
                    depth = K;
                    const float k = std::sqrt(K);
                    const float n[3] = {dx / float(a), dy / float(a), k};
                    const float nl = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
                    const float sl = (L[0] * n[0] + L[1] * n[1] + L[2] * n[2]) / (nl * L2);
                    const float s2 = sl * sl, s4 = s2 * s2, s8 = s4 * s4;
                    // The sixteenth power gives a tight highlight on top of the soft falloff k.
                    // With the light at 0.5, 0.5 the centre pixel has sl = 1 and k = 1, so its
                    // shade is 2.
                    const float shade = s8 * s8 + k;
                    const size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3;
                    for (int ch = 0; ch < 3; ++ch)
                        b.target[i + ch] = mp::toChannel(
                            (float(b.src[i + ch]) / 65535.0f * St + mean[ch] * (1.0f - St)) * shade);
                }
        }
        if (y0 % (8 * a) == 0)
            postProgress(float(y0) / float(h));
    }
}

} // namespace

int MP_calcPixelStars(int width, int height, const unsigned short* src, unsigned short* dst, int, int dstBpp,
                      MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    const size_t bytes = size_t(width) * size_t(height) * size_t(dstBpp > 6 ? dstBpp : 6);
    auto* layer = static_cast<uint16_t*>(MP_UpdateBuffer(bytes));
    if (!layer)
        return -1;
    auto block = mp_effects::blockOver<StarsBlock>(width, height, src, params);
    block.exponent = 1.0f + 46.0f * params->p[2][0];
    mp::runTablePass(MP_TaskPre1_calcPixelStars, block);
    // Stars keep the brighter of themselves and the layer, so the layer must start black or old
    // scratch contents would show through.
    std::memset(layer, 0, size_t(width) * size_t(height) * 3 * sizeof(uint16_t));
    MP_UI_SetRandomSeed(kStarsSeed);
    const float D = params->p[0][0], G = params->p[1][0], s = params->previewscalingfactor;
    // The number of stars grows with the square of the setting: 0.5 gives 2500, 1 gives 10000, 0
    // gives none.
    for (int j = 0; float(j) < D * D * 10000.0f; ++j)
        drawStar(layer, width, height, s, G);
    block.horizon = float(height) * params->p[3][1];
    for (int ch = 0; ch < 3; ++ch)
        block.sky[ch] = params->p[4][2 + ch] + 0.001f;
    MP_normalize(&block.sky[0], &block.sky[1], &block.sky[2]);
    block.layer = layer;
    block.target = dst;
    mp::runMainPass(MP_Task_calcPixelStarsReduced, block, mp::mainPassOf("MP_calcPixelStars"));
    return 0;
}

int MP_calcPixelBubble(int width, int height, const unsigned short* src, unsigned short* dst, int, int dstBpp,
                       MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    const size_t pixels = size_t(width) * size_t(height);
    auto* result = static_cast<uint16_t*>(MP_UpdateBuffer(pixels * size_t(dstBpp > 6 ? dstBpp : 6)));
    // The zeroed depth lets the first sphere with a positive K claim a pixel.
    auto* depth = static_cast<float*>(std::calloc(pixels, sizeof(float)));
    if (!result || !depth) {
        // Either allocation may have failed alone; free accepts null. The scratch picture belongs
        // to MP_UpdateBuffer and is not freed here.
        std::free(depth);
        return -1;
    }
    std::memset(result, 0, pixels * 3 * sizeof(uint16_t));
    auto block = mp_effects::blockOver<BubbleGridBlock>(width, height, src, params);
    // Rendering goes to the scratch picture because later cells still average source pixels that
    // earlier spheres already cover; writing straight into dst would spoil those means when src
    // and dst are the same. Pixels no sphere reaches stay black.
    block.target = result;
    block.depth = depth;
    TaskFuncParams tp;
    tp.y_start = 0;
    tp.y_end = height;
    tp.params = params;
    tp.params_v = &block;
    MP_Task_calcPixelBubbleReduced(tp);
    std::memcpy(dst, result, pixels * 3 * sizeof(uint16_t));
    std::free(depth);
    return 0;
}
