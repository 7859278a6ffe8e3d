#pragma once
// Four-lane window walks shared by the neighbourhood kernels: four neighbouring pixels of a row share one
// sample grid, so their windows are summed together in four-lane vectors (the neighbour luminances of a
// sample are four contiguous values of the luminance plane). A lane performs exactly the operations of
// the kernel's scalar walk, in the same order, so a pixel's result does not depend on which walk
// computed it. Away from the edges the samples come from a flat list built once per run.

#include "MP_launch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Four-lane vectors need the compiler's vector extensions with element shuffles and conversions, and a
// little-endian layout (lanes are widened by interleaving with zeros).
#if (defined(__clang__) || (defined(__GNUC__) && __GNUC__ >= 12)) && defined(__BYTE_ORDER__) &&              \
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
#define LUMIVO_LANES 1
#endif

namespace mp_lanes {

#ifdef LUMIVO_LANES
typedef float V4f __attribute__((vector_size(16)));
typedef int32_t V4i __attribute__((vector_size(16)));
typedef uint16_t V4u16 __attribute__((vector_size(8)));
typedef uint64_t V2u64 __attribute__((vector_size(16)));

/// Four 16-bit values as 32-bit lanes.
inline V4i widen(V4u16 v) {
    const V4u16 zero = {0, 0, 0, 0};
    return (V4i)__builtin_shufflevector(v, zero, 0, 4, 1, 5, 2, 6, 3, 7);
}
inline V4i widen(const uint16_t* p) {
    V4u16 v;
    std::memcpy(&v, p, sizeof v);
    return widen(v);
}
#endif

/// The whole window's samples in visiting order (rows ky = -r, -r+s, ... and their columns), as offsets in
/// pixels from the window's centre and spatial weights; rowStart[i] is the first sample of grid row i,
/// rowStart[rows] the count. Null offset: not available, rows are walked instead.
struct SampleList {
    const ptrdiff_t* offset = nullptr;
    const float* weight = nullptr;
    const int* rowStart = nullptr;
    /// The samples of the grid rows y1..y2 of a window (y1 on the grid): [*first, *end).
    void rows(const mp::LaunchBlock& b, int y1, int y2, int* first, int* end) const {
        *first = rowStart[(y1 + b.r) / b.s];
        *end = y2 < y1 ? *first : rowStart[(y2 + b.r) / b.s + 1];
    }
};

/// Storage of a run's flat sample list.
class SampleStore {
  public:
    SampleStore() = default;
    SampleStore(const SampleStore&) = delete;
    SampleStore& operator=(const SampleStore&) = delete;
    ~SampleStore() {
        std::free(m_offset);
        std::free(m_weight);
        std::free(m_rowStart);
    }
    /// Lists the window's samples from localexp, row ky spanning kx = -lxOf(ky) .. lxOf(ky) (none when
    /// negative); leaves the list unset when memory is short (the caller then walks the rows, with the same
    /// result).
    template <class Footprint>
    SampleList build(const mp::LaunchBlock& b, Footprint lxOf) {
        const int rows = 2 * b.r / b.s + 1;
        size_t count = 0; // at most 1001 rows of 1001 samples
        for (int ky = -b.r; ky <= b.r; ky += b.s) {
            const int lx = lxOf(ky);
            count += lx < 0 ? 0u : size_t(2 * lx / b.s + 1);
        }
        m_offset = static_cast<ptrdiff_t*>(std::malloc(sizeof(ptrdiff_t) * (count + 1)));
        m_weight = static_cast<float*>(std::malloc(sizeof(float) * (count + 1)));
        m_rowStart = static_cast<int*>(std::malloc(sizeof(int) * size_t(rows + 1)));
        if (!m_offset || !m_weight || !m_rowStart)
            return SampleList();
        int i = 0, row = 0;
        for (int ky = -b.r; ky <= b.r; ky += b.s) {
            m_rowStart[row++] = i;
            const int lx = lxOf(ky);
            for (int kx = -lx; kx <= lx; kx += b.s, ++i) {
                m_offset[i] = ptrdiff_t(ky) * b.width + kx;
                m_weight[i] = localexp[500 + ky][500 + kx];
            }
        }
        m_rowStart[row] = i;
        return SampleList{m_offset, m_weight, m_rowStart};
    }

  private:
    ptrdiff_t* m_offset = nullptr;
    float* m_weight = nullptr;
    int* m_rowStart = nullptr;
};

} // namespace mp_lanes
