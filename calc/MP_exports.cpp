// The power curves of the synthetic bracket and the focus stack's depth map.
#include "MP_exports.h"

#include <cmath>
#include <cstddef>

std::vector<unsigned short> MP_UI_buildPowerTable(float power) {
    std::vector<unsigned short> table(65536);
    const float step = 1.0f / 65535.0f;
    for (int v = 0; v < 65536; ++v) {
        const float value = std::pow(float(v) * step, power) * 65535.0f;
        // a curve never leaves the 16-bit range, whatever the rounding of the power
        table[size_t(v)] = value <= 0.0f ? 0 : value >= 65535.0f ? 65535 : static_cast<unsigned short>(value);
    }
    return table;
}

void MP_UI_applyPowerTable(const std::vector<unsigned short>& table, int width, int height,
                           const unsigned short* source, unsigned short* destination) {
    if (table.size() != 65536 || !source || !destination || width < 1 || height < 1)
        return;
    const size_t n = size_t(width) * size_t(height) * 3;
    for (size_t i = 0; i < n; ++i)
        destination[i] = table[source[i]];
}

bool MP_UI_calcDepthMap(int count, const unsigned short* const* weightmaps, int width, int height,
                        bool invert, unsigned short* rgb) {
    if (count < 1 || !weightmaps || !rgb || width < 1 || height < 1)
        return false;
    for (int k = 0; k < count; ++k)
        if (!weightmaps[k])
            return false;
    const size_t pixels = size_t(width) * size_t(height);
    for (size_t i = 0; i < pixels; ++i) {
        int best = 0;
        for (int k = 1; k < count; ++k)
            if (weightmaps[k][i] > weightmaps[best][i])
                best = k;
        const unsigned depth = count > 1 ? unsigned(best) * 65535u / unsigned(count - 1) : 0u;
        rgb[3 * i] = 0;
        rgb[3 * i + 1] = static_cast<unsigned short>(invert ? 65535u - depth : depth);
        rgb[3 * i + 2] = 0;
    }
    return true;
}
