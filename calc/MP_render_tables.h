#pragma once
// Internals the picture renderers share: the display-gamma tables, the screen's channels of a pixel and
// the row bands on the task pool.

#include "MP_display.h"
#include "kernelthreads.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace mp_render {

/// Display byte of every 16-bit value through the gamma g: bits 8..15 of trunc(powf(i / 65535, g) * 65535).
using GammaBytes = std::array<uint8_t, 65536>;

/// The renderers' own table for g, built once per gamma value and kept while the gamma stays (the shared
/// MP_itemp_table is the kernels' scratch, which they overwrite). Safe to call from any thread.
std::shared_ptr<const GammaBytes> gammaBytes(float g);

/// The screen's 8-bit channels of a 16-bit pixel: its high bytes, the display-gamma bytes, or, for a
/// picture of a wider colour space, the display conversion (after the gamma when both are asked for).
class ScreenChannels {
  public:
    /// The gamma is the calculation state's HDR gamma.
    ScreenChannels(const MP_DisplayConversion* display, bool gamma);
    void operator()(const unsigned short* p, int rgb[3]) const {
        if (m_pDisplay) {
            MP_displayRGB(*m_pDisplay, m_pColumns, p, rgb);
        } else if (m_pBytes) {
            for (int k = 0; k < 3; ++k)
                rgb[k] = m_pBytes[p[k]];
        } else {
            for (int k = 0; k < 3; ++k)
                rgb[k] = p[k] >> 8;
        }
    }
    /// The conversion's column table (with the gamma folded in); null without a conversion.
    const int32_t* Columns() const { return m_pColumns; }

  private:
    const MP_DisplayConversion* m_pDisplay;
    const int32_t* m_pColumns = nullptr;
    const uint8_t* m_pBytes = nullptr;
    std::shared_ptr<const GammaBytes> m_Gamma;
    std::vector<int32_t> m_ColumnsAfterGamma;
};

/// Queues rows first..last-1 in MP_idealThreadCount bands (band k ends at first + trunc(k * rows / n), at
/// most last; with align > 1 lowered to a multiple of align rows, the last band ending at last) with
/// params_v = block, and waits for them.
void runRowBands(MP_TaskFunc task, int first, int last, void* block, int align = 1);

inline uint32_t argb(int r, int g, int b) {
    return 0xff000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}
inline uint32_t argbFromRgb(int rgb) { return 0xff000000u | (uint32_t(rgb) & 0xffffffu); }

/// A 16-bit pixel as the screen shows it: converted when the picture has a display conversion, else its
/// high bytes.
inline uint32_t screenPixel(const MP_DisplayConversion* display, const unsigned short* p) {
    return display ? MP_displayPixel(*display, display->columns, p) : argb(p[0] >> 8, p[1] >> 8, p[2] >> 8);
}

} // namespace mp_render
