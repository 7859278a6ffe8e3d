#include "MP_painters.h"

#include <cmath>

void MP_UI_PostoRGB(float x, float y, float* r, float* g, float* b) {
    const float X = 2.0f * (x - 0.5f), Y = 2.0f * (y - 0.5f);
    const float s = std::sqrt(X * X + Y * Y);
    const float v = 1.0f - s;
    float red = 0, green = 0, blue = 0;
    if (v < 0.0f) {
        // outside the disc: black
    } else if (s == 0.0f) {
        red = green = blue = v;
    } else {
        float h = std::atan2(Y, X) * 180.0f / 3.14159265358979f + 90.0f;
        while (h < 0.0f)
            h += 360.0f;
        while (h >= 360.0f)
            h -= 360.0f;
        const float f = h / 60.0f;
        const int n = int(std::floor(f));
        const float q = f - float(n);
        const float p = (1.0f - s) * v, r1 = (1.0f - s * q) * v, r2 = (1.0f - s * (1.0f - q)) * v;
        switch (n) {
        case 0: red = v, green = r2, blue = p; break;
        case 1: red = r1, green = v, blue = p; break;
        case 2: red = p, green = v, blue = r2; break;
        case 3: red = p, green = r1, blue = v; break;
        case 4: red = r2, green = p, blue = v; break;
        default: red = v, green = p, blue = r1; break;
        }
    }
    if (r)
        *r = red;
    if (g)
        *g = green;
    if (b)
        *b = blue;
}
