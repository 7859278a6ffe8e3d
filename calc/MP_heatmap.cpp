/*
 * Recolours a merge result in place: each pixel's weighted luminance is looked up on a scale of
 * fixed colour stops, with linear blending between neighbours. Since the result is overwritten, a
 * second pass over the same rows would colour the false colours.
 */
#include "MP_heatmap.h"

#include "MP_merge.h"
#include "MP_state.h"

#include <cstddef>
#include <cstdint>

namespace {

// Stops of the false-colour scale, equally spaced over the luminance range.
constexpr int kStops = 7;
constexpr unsigned short kScale[kStops][3] = {
    {0, 0, 0},         {0, 0, 65535}, {0, 65535, 65535},    {0, 65535, 0},
    {65535, 65535, 0}, {65535, 0, 0}, {65535, 65535, 65535}};

} // namespace

void MP_heatmapColour(int luminance, unsigned short* rgb) {
    const int l = luminance < 0 ? 0 : (luminance > 65535 ? 65535 : luminance);
    // position on the scale in 1/65535 steps of one stop: exact at both ends
    const int64_t pos = int64_t(l) * (kStops - 1);
    // Luminance 16384 gives pos 98304, so stop 1 and f 32769: halfway from blue to cyan, (0,
    // 32769, 65535).
    const int stop = int(pos / 65535);
    // Luminance 65535 lands exactly on the last stop, which has no successor to blend with.
    if (stop >= kStops - 1) {
        for (int c = 0; c < 3; ++c)
            rgb[c] = kScale[kStops - 1][c];
        return;
    }
    const int64_t f = pos - int64_t(stop) * 65535; // 0..65534
    for (int c = 0; c < 3; ++c) {
        const int64_t a = kScale[stop][c], b = kScale[stop + 1][c];
        rgb[c] = (unsigned short)(a + ((b - a) * f + 32767) / 65535);
    }
}

int MP_UI_calcHDRLuminanceMap(MP_SeriesParams* sp, int first, int end) {
    if (!sp || !sp->result)
        return -2;
    first = first < 0 ? 0 : first;
    end = end > sp->height ? sp->height : end;
    if (sp->width < 1 || first >= end)
        return 0;
    float lr, lg, lb;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    // Weights in 14-bit fixed point, undone by the shift below: 0.5 becomes 8192, and a channel of
    // 1000 then adds 500.
    const int64_t wr = int64_t(lr * 16384.0f), wg = int64_t(lg * 16384.0f), wb = int64_t(lb * 16384.0f);
    for (int y = first; y < end; ++y) {
        unsigned short* p = sp->result + size_t(y) * size_t(sp->width) * 3;
        for (int x = 0; x < sp->width; ++x, p += 3) {
            const int64_t l = (wr * p[0] + wg * p[1] + wb * p[2]) >> 14;
            MP_heatmapColour(int(l), p);
        }
    }
    return 0;
}
