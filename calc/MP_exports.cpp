// The power curves of the synthetic bracket and the focus stack's depth map.
#include "MP_exports.h"

#include "MP_kernels.h"
#include "MP_params.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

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
                        bool invert, unsigned short* rgb, float radius) {
    if (count < 1 || !weightmaps || !rgb || width < 1 || height < 1)
        return false;
    for (int k = 0; k < count; ++k)
        if (!weightmaps[k])
            return false;
    const size_t pixels = size_t(width) * size_t(height);
    const auto depthAt = [&](size_t i) {
        int best = 0;
        for (int k = 1; k < count; ++k)
            if (weightmaps[k][i] > weightmaps[best][i])
                best = k;
        const unsigned depth = count > 1 ? unsigned(best) * 65535u / unsigned(count - 1) : 0u;
        return static_cast<unsigned short>(invert ? 65535u - depth : depth);
    };
    const auto write = [&](size_t i, unsigned short depth) {
        rgb[3 * i] = 0;
        rgb[3 * i + 1] = depth;
        rgb[3 * i + 2] = 0;
    };
    if (!(radius >= 1.0f)) {
        for (size_t i = 0; i < pixels; ++i)
            write(i, depthAt(i));
        return true;
    }
    // Smoothed: the sharp steps between the images' depths become ramps, as a depth map for blurring or
    // masking wants them. Three box passes come close to a Gaussian.
    std::unique_ptr<unsigned short[]> plane(new (std::nothrow) unsigned short[pixels]);
    std::unique_ptr<MP_Params> params(new (std::nothrow) MP_Params());
    if (!plane || !params)
        return false;
    for (size_t i = 0; i < pixels; ++i)
        plane[i] = depthAt(i);
    params->p[0][0] = radius;
    params->p[1][0] = 3.0f;
    if (MP_calcPixelHDRlinBlurHorVer(width, height, plane.get(), plane.get(), 2, 2, params.get()) != 0)
        return false;
    for (size_t i = 0; i < pixels; ++i)
        write(i, plane[i]);
    return true;
}
