// The launchers of the kernels whose hues or colours are colours seen on the screen (a hue range, a palette,
// a sky's blue, a gradient's colour), run on a picture of a wide working space: the picture comes into the
// numbers sRGB gives its colours, the kernel runs on them as on an sRGB picture, and its result goes back.
// The whole picture is converted before the kernel runs, so that a kernel reading neighbours reads every
// pixel in the same numbers.

#include "MP_blockcoder.h"
#include "colour_common.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

using colour::ScreenNumbers;

inline uint16_t rounded16(float v) { return uint16_t(std::fmin(std::fmax(v, 0.0f), 1.0f) * 65535.0f + 0.5f); }

/// sRGB's linear light clamped to sRGB, as it was given to the kernel.
inline float clampedLinear(float v) {
    return colour::srgbDecode(std::fmin(std::fmax(colour::srgbEncode(v), 0.0f), 1.0f));
}

struct SPass {
    const ScreenNumbers* screen;
    const uint16_t* original; // the picture as the caller gave it
    uint16_t* pixels;         // in: sRGB's numbers written; out: the kernel's result, converted in place
    size_t count;
    bool keeping;
};

constexpr size_t kPiece = 4096;

void intoScreen(int first, int end, void* context) {
    const auto& p = *static_cast<const SPass*>(context);
    const size_t stop = std::min(size_t(end) * kPiece, p.count);
    for (size_t n = size_t(first) * kPiece; n < stop; ++n) {
        float l[3], s[3];
        p.screen->linear(p.original + 3 * n, l, s);
        for (int i = 0; i < 3; ++i)
            p.pixels[3 * n + i] = rounded16(colour::srgbEncode(s[i]));
    }
}

void backFromScreen(int first, int end, void* context) {
    const auto& p = *static_cast<const SPass*>(context);
    const ScreenNumbers& sc = *p.screen;
    const size_t stop = std::min(size_t(end) * kPiece, p.count);
    for (size_t n = size_t(first) * kPiece; n < stop; ++n) {
        float beyond[3] = {0.0f, 0.0f, 0.0f};
        if (p.keeping) {
            // what the clamp to sRGB took off the pixel, in the space's linear light
            float l[3], s[3];
            sc.linear(p.original + 3 * n, l, s);
            for (int i = 0; i < 3; ++i)
                s[i] = clampedLinear(s[i]);
            for (int i = 0; i < 3; ++i)
                beyond[i] =
                    l[i] - (sc.back[3 * i] * s[0] + sc.back[3 * i + 1] * s[1] + sc.back[3 * i + 2] * s[2]);
        }
        uint16_t* px = p.pixels + 3 * n;
        float s[3];
        for (int i = 0; i < 3; ++i)
            s[i] = colour::srgbDecode(colour::ch(px[i]));
        for (int i = 0; i < 3; ++i) {
            const float v =
                sc.back[3 * i] * s[0] + sc.back[3 * i + 1] * s[1] + sc.back[3 * i + 2] * s[2] + beyond[i];
            px[i] = rounded16(v > 0.0f ? std::pow(v, 1.0f / sc.gamma) : 0.0f);
        }
    }
}

} // namespace

bool MP_screenNumbersSet(const MP_Params* params) { return params && ScreenNumbers(params).on; }

int MP_runOnScreenNumbers(MP_LauncherFunc launcher, bool keeping, int width, int height,
                          const unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    const ScreenNumbers screen(params);
    if (!screen.on || srcBpp != 6 || dstBpp != 6)
        return launcher(width, height, src, dst, srcBpp, dstBpp, params);
    const size_t count = size_t(width) * size_t(height);
    // the kernel's source in sRGB's numbers; a kernel working in place leaves no original behind, so the
    // pixels beyond sRGB are kept from a copy
    auto* screenSource = static_cast<uint16_t*>(std::malloc(count * 6));
    uint16_t* copy = nullptr;
    if (keeping && src == dst)
        copy = static_cast<uint16_t*>(std::malloc(count * 6));
    if (!screenSource || (keeping && src == dst && !copy)) {
        std::free(screenSource);
        std::free(copy);
        return -1;
    }
    if (copy)
        std::memcpy(copy, src, count * 6);
    const int pieces = int((count + kPiece - 1) / kPiece);
    SPass in{&screen, src, screenSource, count, keeping};
    mp::forBands(pieces, int64_t(count), intoScreen, &in);
    // a kernel that finds nothing to do may leave its destination as it is
    std::memcpy(dst, screenSource, count * 6);
    const int result = launcher(width, height, screenSource, dst, 6, 6, params);
    // back into the space's numbers also when the kernel failed: a kernel that stopped before writing
    // leaves the picture as it came, not in sRGB's numbers
    SPass out{&screen, copy ? copy : src, dst, count, keeping};
    mp::forBands(pieces, int64_t(count), backFromScreen, &out);
    std::free(screenSource);
    std::free(copy);
    return result;
}
