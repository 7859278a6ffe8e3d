// The launchers of the kernels whose hues or colours are colours seen on the screen (a hue range, a palette,
// a sky's blue, a gradient's colour), run on a picture of a wide working space: the picture comes into the
// numbers sRGB gives its colours, the kernel runs on them as on an sRGB picture, and its result goes back.
// The whole picture is converted before the kernel runs, so that a kernel reading neighbours reads every
// pixel in the same numbers.

#include "MP_blockcoder.h"
#include "MP_kept.h"
#include "colour_common.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using colour::ScreenNumbers;

/// v clamped to 0..1 (a comparison each, which std::fmin and std::fmax are not in every build)
inline float unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

inline uint16_t rounded16(float v) { return uint16_t(unit(v) * 65535.0f + 0.5f); }

/// A power-like curve on 0..1 (a value beyond clamped) from a table over the square root of its argument,
/// linearly interpolated: the curves here rise steeply from black, and over the root they are nearly
/// straight, so the table holds them within a fraction of a 16-bit unit.
class RootTable {
  public:
    template <typename F>
    explicit RootTable(F f) : m_values(kSteps + 1) {
        for (int j = 0; j <= kSteps; ++j) {
            const float u = float(j) / float(kSteps);
            m_values[size_t(j)] = f(u * u);
        }
    }
    float operator()(float v) const {
        const float u = std::sqrt(unit(v)) * float(kSteps);
        const int i = std::min(int(u), kSteps - 1);
        const float a = m_values[size_t(i)];
        return a + (m_values[size_t(i) + 1] - a) * (u - float(i));
    }

  private:
    static constexpr int kSteps = 65536;
    std::vector<float> m_values;
};

/// The conversions between the space's numbers and sRGB's, as tables: a 16-bit channel's linear light in
/// the space and in sRGB, and the encodings of linear light as sRGB's numbers and as the space's.
struct SCurves {
    explicit SCurves(float gamma)
        : spaceLinear(65536), screenLinear(65536),
          screenEncode([](float v) { return colour::srgbEncode(v); }),
          spaceEncode([gamma](float v) { return v > 0.0f ? std::pow(v, 1.0f / gamma) : 0.0f; }) {
        for (int k = 0; k < 65536; ++k) {
            spaceLinear[size_t(k)] = std::pow(colour::ch(uint16_t(k)), gamma);
            screenLinear[size_t(k)] = colour::srgbDecode(colour::ch(uint16_t(k)));
        }
    }
    std::vector<float> spaceLinear, screenLinear;
    RootTable screenEncode, spaceEncode;
};

SCurves curvesOf(float gamma) { return SCurves(gamma); }

struct SPass {
    const ScreenNumbers* screen;
    const SCurves* curves;
    const uint16_t* original; // the picture as the caller gave it
    uint16_t* pixels;         // in: sRGB's numbers written; out: the kernel's result, converted in place
    size_t count;
    bool keeping;
};

constexpr size_t kPiece = 4096;

/// A pixel's linear light in the space (l) and as sRGB's linear light (s).
inline void linearOf(const SPass& p, const uint16_t* in, float* l, float* s) {
    for (int i = 0; i < 3; ++i)
        l[i] = p.curves->spaceLinear[in[i]];
    p.screen->screenLinear(l, s);
}

void intoScreen(int first, int end, void* context) {
    const auto& p = *static_cast<const SPass*>(context);
    const size_t stop = std::min(size_t(end) * kPiece, p.count);
    for (size_t n = size_t(first) * kPiece; n < stop; ++n) {
        float l[3], s[3];
        linearOf(p, p.original + 3 * n, l, s);
        for (int i = 0; i < 3; ++i)
            p.pixels[3 * n + i] = rounded16(p.curves->screenEncode(s[i]));
    }
}

void backFromScreen(int first, int end, void* context) {
    const auto& p = *static_cast<const SPass*>(context);
    const float* back = p.screen->back;
    const size_t stop = std::min(size_t(end) * kPiece, p.count);
    for (size_t n = size_t(first) * kPiece; n < stop; ++n) {
        float beyond[3] = {0.0f, 0.0f, 0.0f};
        if (p.keeping) {
            // what the clamp to sRGB took off the pixel, in the space's linear light
            float l[3], s[3];
            linearOf(p, p.original + 3 * n, l, s);
            for (int i = 0; i < 3; ++i)
                s[i] = unit(s[i]);
            for (int i = 0; i < 3; ++i)
                beyond[i] = l[i] - (back[3 * i] * s[0] + back[3 * i + 1] * s[1] + back[3 * i + 2] * s[2]);
        }
        uint16_t* px = p.pixels + 3 * n;
        float s[3];
        for (int i = 0; i < 3; ++i)
            s[i] = p.curves->screenLinear[px[i]];
        for (int i = 0; i < 3; ++i)
            px[i] = rounded16(p.curves->spaceEncode(back[3 * i] * s[0] + back[3 * i + 1] * s[1] +
                                                    back[3 * i + 2] * s[2] + beyond[i]));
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
    const std::shared_ptr<const SCurves> curves = mp::keptFor<SCurves, curvesOf>(screen.gamma);
    SPass in{&screen, curves.get(), src, screenSource, count, keeping};
    mp::forBands(pieces, int64_t(count), intoScreen, &in);
    // a kernel that finds nothing to do may leave its destination as it is
    std::memcpy(dst, screenSource, count * 6);
    const int result = launcher(width, height, screenSource, dst, 6, 6, params);
    // back into the space's numbers also when the kernel failed: a kernel that stopped before writing
    // leaves the picture as it came, not in sRGB's numbers
    SPass out{&screen, curves.get(), copy ? copy : src, dst, count, keeping};
    mp::forBands(pieces, int64_t(count), backFromScreen, &out);
    std::free(screenSource);
    std::free(copy);
    return result;
}
