#pragma once
// How display pictures show pixels of a colour space wider than the screen's. The screen is taken for
// sRGB: numbers of Adobe RGB or ProPhoto RGB shown as they are look washed out there (ProPhoto RGB also
// greenish). The conversion takes each channel's 16-bit value to linear light, the linear colour to sRGB's
// primaries by a 3 x 3 matrix (colours outside sRGB are clipped per channel) and that to the screen's
// 8-bit value, through two tables; the model fills it from the colour profiles. Only the display pictures
// use it: the pixels that are calculated and saved keep their space.

#include <cstdint>

struct MP_DisplayConversion {
    /// A channel's 16-bit value to its linear light, 0..65535.
    uint16_t linear[65536];
    /// Linear light of the space to linear sRGB light, row by row; 1.0 is 16384.
    int32_t matrix[9];
    /// Linear sRGB light (0..65535) to the screen's 8-bit value.
    uint8_t screen[65536];
};

/// The screen's 8-bit red, green and blue of a 16-bit pixel whose channels reach linear light through
/// `linear` (the conversion's own table, or one with the display gamma before it).
inline void MP_displayRGB(const MP_DisplayConversion& c, const uint16_t* linear, const unsigned short* p,
                          int rgb[3]) {
    const int64_t r = linear[p[0]], g = linear[p[1]], b = linear[p[2]];
    const int32_t* m = c.matrix;
    for (int k = 0; k < 3; ++k, m += 3) {
        const int64_t v = (m[0] * r + m[1] * g + m[2] * b + 8192) >> 14;
        rgb[k] = c.screen[v < 0 ? 0 : (v > 65535 ? 65535 : v)];
    }
}

/// The same as a display picture's word 0xffRRGGBB.
inline uint32_t MP_displayPixel(const MP_DisplayConversion& c, const uint16_t* linear,
                                const unsigned short* p) {
    int rgb[3];
    MP_displayRGB(c, linear, p, rgb);
    return 0xff000000u | (uint32_t(rgb[0]) << 16) | (uint32_t(rgb[1]) << 8) | uint32_t(rgb[2]);
}
