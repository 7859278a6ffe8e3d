#include "MP_colorspaces.h"

#include "MP_kept.h"
#include "MP_launch.h"
#include "MP_state.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

const float ColorSpacesRGBXYZ[MP_COLORSPACE_COUNT][9] = {
    {0.4124564f, 0.3575761f, 0.1804375f, 0.2126729f, 0.7151522f, 0.0721750f, 0.0193339f, 0.1191920f,
     0.9503041f},
    {0.5767309f, 0.1855540f, 0.1881852f, 0.2973769f, 0.6273491f, 0.0752741f, 0.0270343f, 0.0706872f,
     0.9911085f},
    {0.7976749f, 0.1351917f, 0.0313534f, 0.2880402f, 0.7118741f, 0.0000857f, 0.0f, 0.0f, 0.8252100f},
};

const float ColorSpacesXYZRGB[MP_COLORSPACE_COUNT][9] = {
    {3.2404542f, -1.5371385f, -0.4985314f, -0.9692660f, 1.8760108f, 0.0415560f, 0.0556434f, -0.2040259f,
     1.0572252f},
    {2.0413690f, -0.5649464f, -0.3446944f, -0.9692660f, 1.8760108f, 0.0415560f, 0.0134474f, -0.1183897f,
     1.0154096f},
    {1.3459433f, -0.2556075f, -0.0511118f, -0.5445989f, 1.5081673f, 0.0205351f, 0.0f, 0.0f, 1.2118128f},
};

const float ColorSpaceSRGBtoXYZD50[9] = {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f,
                                         0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f};

const float ColorSpacesGamma[MP_COLORSPACE_COUNT] = {MP_SRGB_CURVE, 2.2f, 2.2f};

namespace {

// Linear light (0..1) of a number (0..1) under a curve, and the number of linear light.
double decoded(double v, float gamma) {
    if (gamma != MP_SRGB_CURVE)
        return std::pow(v, double(gamma));
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double encoded(double l, float gamma) {
    if (gamma != MP_SRGB_CURVE)
        return std::pow(l, 1.0 / double(gamma));
    return l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
}

// The encoding goes through a table indexed by the bits of the float of linear light: its exponent and the
// top kMantissa bits of its mantissa, 2^kMantissa entries an octave over the kOctaves octaves below 1. A
// step is a 2048th of its light, taken at its middle: the number is off by at most a 4000th of itself (a
// 9000th under gamma 2.2, 7 of 65535 at white). Light below the lowest octave (2^-40) encodes to 0 under
// every curve of gamma 1 or more.
constexpr int kMantissa = 11;
constexpr int kOctaves = 40;
constexpr int kShift = 23 - kMantissa;
constexpr uint32_t kLowestBits = uint32_t(127 - kOctaves) << 23;
constexpr size_t kEncodeEntries = size_t(kOctaves) << kMantissa;

inline uint32_t bitsOf(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof(u));
    return u;
}

inline float floatOf(uint32_t u) {
    float f;
    std::memcpy(&f, &u, sizeof(f));
    return f;
}

std::vector<float> decodeTable(float gamma) {
    std::vector<float> table(65536);
    for (size_t v = 0; v < table.size(); ++v)
        table[v] = float(decoded(double(v) / 65535.0, gamma));
    return table;
}

std::vector<uint16_t> encodeTable(float gamma) {
    std::vector<uint16_t> table(kEncodeEntries + 1, 65535);
    for (size_t i = 0; i < kEncodeEntries; ++i) {
        const uint32_t first = kLowestBits + (uint32_t(i) << kShift);
        const double middle = 0.5 * (double(floatOf(first)) + double(floatOf(first + (1u << kShift))));
        table[i] = uint16_t(std::lround(std::fmin(encoded(middle, gamma), 1.0) * 65535.0));
    }
    return table;
}

// The pixels are the block's target, converted in place.
struct ConversionBlock : mp::LaunchBlock {
    const float* decode = nullptr;
    const uint16_t* encode = nullptr;
    float m[9]; // m2 · m1
};

void fillConversion(ConversionBlock& block, uint16_t* pixels, int width, int height, const float* decode,
                    const uint16_t* encode) {
    block.width = width;
    block.height = height;
    block.target = pixels;
    block.decode = decode;
    block.encode = encode;
}

// Without a branch: light at or below the lowest octave (its bits, as a signed number, below the lowest's;
// negative light too) takes entry 0, light of 1 or more the last one, white.
inline uint16_t encodeLight(const uint16_t* table, float l) {
    int32_t i = (int32_t(bitsOf(l)) - int32_t(kLowestBits)) >> kShift;
    i = i < 0 ? 0 : i;
    i = i > int32_t(kEncodeEntries) ? int32_t(kEncodeEntries) : i;
    return table[i];
}

void MP_Task_convertColorSpace(TaskFuncParams tp) {
    const auto& b = *static_cast<const ConversionBlock*>(tp.params_v);
    const float* m = b.m;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* p = b.target + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, p += 3) {
            const float r = b.decode[p[0]], g = b.decode[p[1]], bl = b.decode[p[2]];
            for (int k = 0; k < 3; ++k)
                p[k] = encodeLight(b.encode, m[3 * k] * r + m[3 * k + 1] * g + m[3 * k + 2] * bl);
        }
    }
}

// sRGB's curve continued beyond 0..1 (odd about 0), for the numbers of colours outside sRGB; within 0..1
// through the tables (to a 65535th of a number).
inline float srgbNumber(const uint16_t* table, float l) {
    if (l >= 0.0f && l <= 1.0f)
        return float(encodeLight(table, l)) * (1.0f / 65535.0f);
    return l < 0.0f ? -float(encoded(double(-l), MP_SRGB_CURVE)) : float(encoded(double(l), MP_SRGB_CURVE));
}

inline float srgbLight(const float* table, float v) {
    if (v >= 0.0f && v <= 1.0f)
        return table[int(v * 65535.0f + 0.5f)];
    return v < 0.0f ? -float(decoded(double(-v), MP_SRGB_CURVE)) : float(decoded(double(v), MP_SRGB_CURVE));
}

// decode and encode: the space's numbers to linear light and back
struct StretchBlock : ConversionBlock {
    const float* srgbDecode = nullptr; // sRGB's numbers to linear light and back
    const uint16_t* srgbEncode = nullptr;
    float m1[9], m2[9];
    float lumr, lumg, lumb;
    float lo = 0.0f, k = 1.0f; // the stretch
    float* rowLow = nullptr;   // the luminance range of each row's sRGB numbers
    float* rowHigh = nullptr;
};

inline void srgbNumbers(const StretchBlock& b, const uint16_t* p, float* s) {
    const float r = b.decode[p[0]], g = b.decode[p[1]], bl = b.decode[p[2]];
    for (int c = 0; c < 3; ++c)
        s[c] = srgbNumber(b.srgbEncode, b.m1[3 * c] * r + b.m1[3 * c + 1] * g + b.m1[3 * c + 2] * bl);
}

void MP_Task_srgbLuminanceRange(TaskFuncParams tp) {
    const auto& b = *static_cast<const StretchBlock*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* p = b.target + size_t(y) * size_t(b.width) * 3;
        float lo = 1.0f, hi = 0.0f;
        for (int x = 0; x < b.width; ++x, p += 3) {
            float s[3];
            srgbNumbers(b, p, s);
            const float l = b.lumr * std::clamp(s[0], 0.0f, 1.0f) + b.lumg * std::clamp(s[1], 0.0f, 1.0f) +
                            b.lumb * std::clamp(s[2], 0.0f, 1.0f);
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
        b.rowLow[y] = lo;
        b.rowHigh[y] = hi;
    }
}

void MP_Task_srgbStretch(TaskFuncParams tp) {
    const auto& b = *static_cast<const StretchBlock*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* p = b.target + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, p += 3) {
            float s[3];
            srgbNumbers(b, p, s);
            for (float& v : s) {
                // a number of sRGB's range is clamped as the kernel clamps it; one beyond it (a colour
                // sRGB cannot show) is stretched alike and left beyond
                const float d = (v - b.lo) * b.k;
                v = srgbLight(b.srgbDecode, v >= 0.0f && v <= 1.0f ? std::clamp(d, 0.0f, 1.0f) : d);
            }
            for (int c = 0; c < 3; ++c)
                p[c] = encodeLight(b.encode,
                                   b.m2[3 * c] * s[0] + b.m2[3 * c + 1] * s[1] + b.m2[3 * c + 2] * s[2]);
        }
    }
}

} // namespace

void MP_UI_bwpointAsSRGB(unsigned short* pixels, int width, int height, float gamma, const float m1[9],
                         const float m2[9]) {
    if (!pixels || !m1 || !m2 || width < 1 || height < 1)
        return;
    const auto decode = mp::keptFor<std::vector<float>, decodeTable>(gamma);
    const auto encode = mp::keptFor<std::vector<uint16_t>, encodeTable>(gamma);
    const std::vector<float> srgbDecode = decodeTable(MP_SRGB_CURVE);
    const std::vector<uint16_t> srgbEncode = encodeTable(MP_SRGB_CURVE);
    std::vector<float> low(size_t(height), 1.0f), high(size_t(height), 0.0f);
    StretchBlock block;
    fillConversion(block, pixels, width, height, decode->data(), encode->data());
    block.srgbDecode = srgbDecode.data();
    block.srgbEncode = srgbEncode.data();
    std::copy(m1, m1 + 9, block.m1);
    std::copy(m2, m2 + 9, block.m2);
    MP_UI_GetLuminanzConvRGB(&block.lumr, &block.lumg, &block.lumb);
    block.rowLow = low.data();
    block.rowHigh = high.data();
    mp::runSingleSweep(MP_Task_srgbLuminanceRange, block);
    const float lo = *std::min_element(low.begin(), low.end());
    const float range = *std::max_element(high.begin(), high.end()) - lo;
    block.lo = lo;
    block.k = range > 0.0f ? 1.0f / range : 1.0f;
    mp::runSingleSweep(MP_Task_srgbStretch, block);
}

void MP_UI_convertColorSpace(unsigned short* pixels, int width, int height, float sourceGamma,
                             const float m1[9], const float m2[9], float targetGamma) {
    if (!pixels || !m1 || !m2 || width < 1 || height < 1)
        return;
    const auto decode = mp::keptFor<std::vector<float>, decodeTable>(sourceGamma);
    const auto encode = mp::keptFor<std::vector<uint16_t>, encodeTable>(targetGamma);
    ConversionBlock block;
    fillConversion(block, pixels, width, height, decode->data(), encode->data());
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double e = 0.0;
            for (int j = 0; j < 3; ++j)
                e += double(m2[3 * r + j]) * double(m1[3 * j + c]);
            block.m[3 * r + c] = float(e);
        }
    mp::runSingleSweep(MP_Task_convertColorSpace, block);
}

bool MP_UI_screenNumbers(int colorspace, float values[20]) {
    std::fill(values, values + 20, 0.0f);
    if (colorspace != 1 && colorspace != 2)
        return false;
    // back: sRGB's linear light into the space's, as the preparation brings sRGB's colours there
    const float* into = colorspace == 2 ? ColorSpaceSRGBtoXYZD50 : ColorSpacesRGBXYZ[0];
    double back[9], to[9];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double e = 0.0;
            for (int k = 0; k < 3; ++k)
                e += double(ColorSpacesXYZRGB[colorspace][3 * r + k]) * double(into[3 * k + c]);
            back[3 * r + c] = e;
        }
    const double det = back[0] * (back[4] * back[8] - back[5] * back[7]) -
                       back[1] * (back[3] * back[8] - back[5] * back[6]) +
                       back[2] * (back[3] * back[7] - back[4] * back[6]);
    if (std::fabs(det) < 1e-12)
        return false;
    // the inverse by its cofactors, the rows and columns taken cyclically
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            to[3 * r + c] = (back[3 * r1 + c1] * back[3 * r2 + c2] - back[3 * r1 + c2] * back[3 * r2 + c1]) / det;
        }
    values[0] = 1.0f;
    values[1] = ColorSpacesGamma[colorspace];
    for (int k = 0; k < 9; ++k) {
        values[2 + k] = float(to[k]);
        values[11 + k] = float(back[k]);
    }
    return true;
}
