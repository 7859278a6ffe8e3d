#pragma once
// The 8x8 block transform of the later form's project pixel data: a separable cosine transform of one
// plane of 16-bit samples into 16-bit coefficient codes (coefficient + 32767) and back. Only full blocks
// are touched; the caller keeps the samples right of and below them.

#include <cstdint>

/// Cosine index range of the tables: (2i + 1) * j for i, j in 0..7.
constexpr int MP_BLOCK_TABLE_SIZE = 106;

/// Codes of one block: samples s[y * 8 + x] in, codes c[v * 8 + u] out.
void MP_forwardBlock8x8(const uint16_t samples[64], uint16_t codes[64]);
/// Samples of one block: codes c[v * 8 + u] in, samples s[y * 8 + x] out.
void MP_inverseBlock8x8(const uint16_t codes[64], uint16_t samples[64]);

/// Forward transform of every full 8x8 block of a plane of width x height samples into the destination
/// (which may be the source); nothing else of the destination changes, nothing at all below 8 rows or
/// columns. Large planes run in bands of block rows on the task pool.
void MP_compressBlock8x8(const unsigned short* source, unsigned short* destination, int width, int height);
/// Inverse transform of every full block of a coefficient plane; the same rules.
void MP_decompressBlock8x8(const unsigned short* source, unsigned short* destination, int width, int height);

namespace mp {
/// Runs fn(first, end) over [0, count) in bands on the task pool when the work is large enough, else in
/// one call on the calling thread. `work` is the number of values the whole range touches.
void forBands(int count, int64_t work, void (*fn)(int first, int end, void* context), void* context);
} // namespace mp
