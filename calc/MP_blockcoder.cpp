#include "MP_blockcoder.h"

#include "MP_state.h"
#include "MP_vectorclones.h"
#include "kernelthreads.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kC0 = 0.70710677f; // 1 / sqrt(2)

// Cosines at k * pi / 16 in three scales: the integer table of the horizontal passes, and the forward and
// inverse scales of the vertical passes. The values are fixed by the coded format, so they are built in
// single precision exactly as the stored files expect, once per process.
struct CosineTables {
    int32_t t[MP_BLOCK_TABLE_SIZE];
    float fw[MP_BLOCK_TABLE_SIZE];
    float iv[MP_BLOCK_TABLE_SIZE];
    // The entries the passes use, as matrices: rowMatrix[x][u] = t[(2x + 1) u], forwardMatrix[y][v] =
    // fw[(2y + 1) v], inverseMatrix[y][v] = iv[(2y + 1) v].
    int32_t rowMatrix[8][8];
    float forwardMatrix[8][8];
    float inverseMatrix[8][8];
    CosineTables() {
        for (int k = 0; k < MP_BLOCK_TABLE_SIZE; ++k) {
            const float c = std::cos(float(k) * kPi * 0.0625f);
            t[k] = int32_t(c * 2048.0f);
            fw[k] = c * 0.25f * (1.0f / 64.0f) * (1.0f / 2048.0f);
            iv[k] = c * (1.0f / 2048.0f) * 0.25f * 64.0f;
        }
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 8; ++j) {
                rowMatrix[i][j] = t[(2 * i + 1) * j];
                forwardMatrix[i][j] = fw[(2 * i + 1) * j];
                inverseMatrix[i][j] = iv[(2 * i + 1) * j];
            }
    }
};

const CosineTables& tables() {
    static const CosineTables instance;
    return instance;
}

struct PlaneJob {
    const unsigned short* src;
    unsigned short* dst;
    int width;
    int blocksX;
};

template <bool Forward>
void planeBand(int first, int end, void* context) {
    const auto& job = *static_cast<PlaneJob*>(context);
    uint16_t in[64], out[64];
    const size_t w = size_t(job.width);
    for (int by = first; by < end; ++by) {
        for (int bx = 0; bx < job.blocksX; ++bx) {
            const size_t origin = size_t(by) * 8 * w + size_t(bx) * 8;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    in[y * 8 + x] = job.src[origin + size_t(y) * w + size_t(x)];
            if (Forward)
                MP_forwardBlock8x8(in, out);
            else
                MP_inverseBlock8x8(in, out);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    job.dst[origin + size_t(y) * w + size_t(x)] = out[y * 8 + x];
        }
    }
}

template <bool Forward>
void transformPlane(const unsigned short* source, unsigned short* destination, int width, int height) {
    if (!source || !destination || width < 8 || height < 8)
        return;
    PlaneJob job{source, destination, width, width / 8};
    mp::forBands(height / 8, int64_t(width) * height, planeBand<Forward>, &job);
}

struct BandCall {
    void (*fn)(int, int, void*);
    void* context;
};

void bandTask(TaskFuncParams tp) {
    const auto* call = static_cast<const BandCall*>(tp.params_v);
    call->fn(tp.y_start, tp.y_end, call->context);
}

} // namespace

// The 8-wide integer and float rows of both transforms map onto one AVX2 register each; processors
// without it take the plain build of the same code.
LUMIVO_VECTOR_CLONES
void MP_forwardBlock8x8(const uint16_t samples[64], uint16_t codes[64]) {
    const CosineTables& tb = tables();
    // Rows: h[y][u] = sum over x of T[(2x + 1) u] s(x, y), exact in 32 bits. The loops run over u
    // innermost so that each sample scales one row of the matrix.
    int32_t h[8][8] = {};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const int32_t s = samples[y * 8 + x];
            for (int u = 0; u < 8; ++u)
                h[y][u] += s * tb.rowMatrix[x][u];
        }
    // Columns in single precision, summed over y in order, then the two normalisations.
    float f[8][8] = {};
    for (int v = 0; v < 8; ++v)
        for (int y = 0; y < 8; ++y) {
            const float w = tb.forwardMatrix[y][v];
            for (int u = 0; u < 8; ++u)
                f[v][u] += w * float(h[y][u]);
        }
    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u) {
            float c = f[v][u];
            if (v == 0)
                c *= kC0;
            if (u == 0)
                c *= kC0;
            c = c < -32767.0f ? -32767.0f : (c > 32767.0f ? 32767.0f : c);
            codes[v * 8 + u] = uint16_t(int32_t(c + 32767.5f));
        }
}

LUMIVO_VECTOR_CLONES
void MP_inverseBlock8x8(const uint16_t codes[64], uint16_t samples[64]) {
    const CosineTables& tb = tables();
    // Rows: the integer products of the higher frequencies, then the mean term in floating point.
    int32_t gi[8][8] = {};
    float g[8][8];
    for (int v = 0; v < 8; ++v) {
        for (int u = 1; u < 8; ++u) {
            const int32_t a = int32_t(codes[v * 8 + u]) - 32767;
            for (int x = 0; x < 8; ++x)
                gi[v][x] += a * tb.rowMatrix[x][u];
        }
        const float mean = 2048.0f * kC0 * float(int32_t(codes[v * 8]) - 32767);
        for (int x = 0; x < 8; ++x)
            g[v][x] = mean + float(gi[v][x]);
    }
    const float meanScale = tb.iv[0] * kC0;
    for (int y = 0; y < 8; ++y) {
        float s[8];
        for (int x = 0; x < 8; ++x)
            s[x] = meanScale * g[0][x];
        for (int v = 1; v < 8; ++v) {
            const float w = tb.inverseMatrix[y][v];
            for (int x = 0; x < 8; ++x)
                s[x] += w * g[v][x];
        }
        for (int x = 0; x < 8; ++x) {
            const float c = s[x] < 0.0f ? 0.0f : (s[x] > 65535.0f ? 65535.0f : s[x]);
            samples[y * 8 + x] = uint16_t(c);
        }
    }
}

void MP_compressBlock8x8(const unsigned short* source, unsigned short* destination, int width, int height) {
    transformPlane<true>(source, destination, width, height);
}

void MP_decompressBlock8x8(const unsigned short* source, unsigned short* destination, int width, int height) {
    transformPlane<false>(source, destination, width, height);
}

void mp::forBands(int count, int64_t work, void (*fn)(int, int, void*), void* context) {
    if (count < 1)
        return;
    // Below about a quarter megapixel the queueing costs more than it saves.
    int bands = work >= (int64_t(1) << 18) ? (MP_idealThreadCount < 1 ? 1 : MP_idealThreadCount) : 1;
    bands = bands > count ? count : bands;
    if (bands == 1) {
        fn(0, count, context);
        return;
    }
    BandCall call{fn, context};
    TaskFuncParams tp;
    tp.params_v = &call;
    for (int i = 0; i < bands; ++i) {
        tp.y_start = int(int64_t(i) * count / bands);
        tp.y_end = int(int64_t(i + 1) * count / bands);
        C_AddTask(bandTask, tp);
    }
    C_WaitTasks();
}
