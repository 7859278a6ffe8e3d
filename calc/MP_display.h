#pragma once
// How display pictures show pixels of a colour space wider than the screen's. The screen is taken for
// sRGB: numbers of Adobe RGB or ProPhoto RGB shown as they are look washed out there (ProPhoto RGB also
// greenish). The conversion takes each channel's 16-bit value to linear light, the linear colour to sRGB's
// primaries by a 3 x 3 matrix (colours outside sRGB are clipped per channel) and that to the screen's
// 8-bit value; the model fills it from the colour profiles. Only the display pictures use it, and the
// movie's frames, which players take for sRGB: the pixels that are calculated and saved keep their space.
//
// The first two steps are one column table (each channel's linear light already multiplied into its three
// shares), so a pixel costs three look-ups and three sums before the screen's table. The value's top 12
// bits index it (a step is a sixteenth of an 8-bit level), and linear light goes to the screen in steps
// of 4 (a fifth of a level at black, where sRGB's curve is steepest).

#include <cstddef>
#include <cstdint>

/// Entries of a column table: for each channel (red, green, blue) and each of the 4096 steps of its value,
/// the linear light's share in the screen's red, green and blue (and a fourth word that keeps the rows
/// aligned), in 16ths of linear light (0..65535).
constexpr int MP_DISPLAY_COLUMNS = 3 * 4096 * 4;

struct MP_DisplayConversion {
    /// A channel's 16-bit value v to its linear light (0..65535) at linear[v >> 4].
    uint16_t linear[4096];
    /// Linear light of the space to linear sRGB light, row by row; 1.0 is 16384.
    int32_t matrix[9];
    /// Linear sRGB light l (0..65535) to the screen's 8-bit value at screen[l >> 2].
    uint8_t screen[16384];
    /// The column table of linear and matrix (MP_fillDisplayColumns): a pixel is three look-ups and sums.
    int32_t columns[MP_DISPLAY_COLUMNS];
};

/// Fills a column table from a way to linear light (indexed as MP_DisplayConversion::linear) and the
/// conversion's matrix.
void MP_fillDisplayColumns(const MP_DisplayConversion& c, const uint16_t* linear, int32_t* columns);

/// The screen's byte of a sum of shares, clipped to 0..65535 without a branch (colours outside sRGB come
/// in any order, and a mispredicted branch a channel would cost more than the rest of the pixel).
inline uint32_t MP_displayChannel(const MP_DisplayConversion& c, int32_t sixteenths) {
    int32_t v = sixteenths < 0 ? 0 : sixteenths;
    v = v > 1048575 ? 1048575 : v;
    return c.screen[v >> 6];
}

/// The screen's 8-bit red, green and blue of a 16-bit pixel through a column table (the conversion's own,
/// or one with the display gamma before it).
inline void MP_displayRGB(const MP_DisplayConversion& c, const int32_t* columns, const unsigned short* p,
                          int rgb[3]) {
    const int32_t* r = columns + (p[0] >> 4) * 4;
    const int32_t* g = columns + (4096 + (p[1] >> 4)) * 4;
    const int32_t* b = columns + (8192 + (p[2] >> 4)) * 4;
    for (int k = 0; k < 3; ++k)
        rgb[k] = int(MP_displayChannel(c, r[k] + g[k] + b[k]));
}

/// The same as a display picture's word 0xffRRGGBB.
inline uint32_t MP_displayPixel(const MP_DisplayConversion& c, const int32_t* columns,
                                const unsigned short* p) {
    const int32_t* r = columns + (p[0] >> 4) * 4;
    const int32_t* g = columns + (4096 + (p[1] >> 4)) * 4;
    const int32_t* b = columns + (8192 + (p[2] >> 4)) * 4;
    return 0xff000000u | MP_displayChannel(c, r[0] + g[0] + b[0]) << 16 |
           MP_displayChannel(c, r[1] + g[1] + b[1]) << 8 | MP_displayChannel(c, r[2] + g[2] + b[2]);
}

/// count 16-bit RGB pixels converted in place as the screen shows them through a display conversion: each
/// channel the screen's 8-bit value in both bytes, so that a picture of their high bytes (or a coder that
/// keeps the high byte) shows them as every display picture does, beside marks drawn in screen colours.
void MP_UI_convertRGB16ForScreen(unsigned short* pixels, size_t count, const MP_DisplayConversion& display);
