#pragma once
// How display pictures show pixels of a colour space wider than the screen's. The screen is taken for
// sRGB: numbers of Adobe RGB or ProPhoto RGB shown as they are look washed out there (ProPhoto RGB also
// greenish). The conversion takes each channel's 16-bit value to linear light, the linear colour to sRGB's
// primaries by a 3 x 3 matrix (colours outside sRGB are clipped per channel) and that to the screen's
// 8-bit value, through two tables; the model fills it from the colour profiles. Only the display pictures
// use it: the pixels that are calculated and saved keep their space.
//
// The tables are small enough to stay in the first-level cache while a full picture is drawn: the value's
// top 12 bits reach linear light (a step is a sixteenth of an 8-bit level), and linear light goes to the
// screen in steps of 4 (a fifth of a level at black, where sRGB's curve is steepest).

#include <cstdint>

struct MP_DisplayConversion {
    /// A channel's 16-bit value v to its linear light (0..65535) at linear[v >> 4].
    uint16_t linear[4096];
    /// Linear light of the space to linear sRGB light, row by row; 1.0 is 16384.
    int32_t matrix[9];
    /// Linear sRGB light l (0..65535) to the screen's 8-bit value at screen[l >> 2].
    uint8_t screen[16384];
};

/// The screen's byte of one channel: a row of the matrix over the linear colour, clipped to 0..65535
/// without a branch (colours outside sRGB come in any order, and a mispredicted branch a channel would
/// cost more than the rest of the pixel).
inline uint32_t MP_displayChannel(const MP_DisplayConversion& c, const int32_t* row, int64_t r, int64_t g,
                                  int64_t b) {
    // 64 bits: the products of 16-bit values with entries beyond about 2.7 overflow 32 bits
    int64_t v = (row[0] * r + row[1] * g + row[2] * b + 8192) >> 14;
    v = v < 0 ? 0 : v;
    v = v > 65535 ? 65535 : v;
    return c.screen[v >> 2];
}

/// The screen's 8-bit red, green and blue of a 16-bit pixel whose channels reach linear light through
/// `linear` (the conversion's own table, or one with the display gamma before it), indexed as its table.
inline void MP_displayRGB(const MP_DisplayConversion& c, const uint16_t* linear, const unsigned short* p,
                          int rgb[3]) {
    const int64_t r = linear[p[0] >> 4], g = linear[p[1] >> 4], b = linear[p[2] >> 4];
    rgb[0] = int(MP_displayChannel(c, c.matrix, r, g, b));
    rgb[1] = int(MP_displayChannel(c, c.matrix + 3, r, g, b));
    rgb[2] = int(MP_displayChannel(c, c.matrix + 6, r, g, b));
}

/// The same as a display picture's word 0xffRRGGBB.
inline uint32_t MP_displayPixel(const MP_DisplayConversion& c, const uint16_t* linear,
                                const unsigned short* p) {
    const int64_t r = linear[p[0] >> 4], g = linear[p[1] >> 4], b = linear[p[2] >> 4];
    return 0xff000000u | MP_displayChannel(c, c.matrix, r, g, b) << 16 |
           MP_displayChannel(c, c.matrix + 3, r, g, b) << 8 | MP_displayChannel(c, c.matrix + 6, r, g, b);
}
