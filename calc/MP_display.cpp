// The display conversion's column table and the conversion of 16-bit pixels as the screen shows them.
#include "MP_display.h"

#include <cstdint>

void MP_fillDisplayColumns(const MP_DisplayConversion& c, const uint16_t* linear, int32_t* columns) {
    for (int channel = 0; channel < 3; ++channel)
        for (int i = 0; i < 4096; ++i) {
            int32_t* shares = columns + (channel * 4096 + i) * 4;
            for (int k = 0; k < 3; ++k) // matrix entry (1.0 = 16384) times light, in 16ths: / 1024
                shares[k] = int32_t((int64_t(c.matrix[3 * k + channel]) * linear[i] + 512) >> 10);
            shares[3] = 0;
        }
}

void MP_UI_convertRGB16ForScreen(unsigned short* pixels, size_t count, const MP_DisplayConversion& display) {
    for (size_t i = 0; i < count; ++i, pixels += 3) {
        int rgb[3];
        MP_displayRGB(display, display.columns, pixels, rgb);
        for (int k = 0; k < 3; ++k)
            pixels[k] = static_cast<unsigned short>(rgb[k] * 257);
    }
}
