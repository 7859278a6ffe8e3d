#include "MP_blockcoder.h"

#include "MP_state.h"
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
    CosineTables() {
        for (int k = 0; k < MP_BLOCK_TABLE_SIZE; ++k) {
            const float c = std::cos(float(k) * kPi * 0.0625f);
            t[k] = int32_t(c * 2048.0f);
            fw[k] = c * 0.25f * (1.0f / 64.0f) * (1.0f / 2048.0f);
            iv[k] = c * (1.0f / 2048.0f) * 0.25f * 64.0f;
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

void MP_forwardBlock8x8(const uint16_t samples[64], uint16_t codes[64]) {
    const CosineTables& tb = tables();
    int32_t h[8][8]; // h[u][y]
    for (int u = 0; u < 8; ++u)
        for (int y = 0; y < 8; ++y) {
            int32_t sum = 0;
            for (int x = 0; x < 8; ++x)
                sum += tb.t[(2 * x + 1) * u] * int32_t(samples[y * 8 + x]);
            h[u][y] = sum;
        }
    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u) {
            float f = 0.0f;
            for (int y = 0; y < 8; ++y)
                f += tb.fw[(2 * y + 1) * v] * float(h[u][y]);
            if (v == 0)
                f *= kC0;
            if (u == 0)
                f *= kC0;
            f = f < -32767.0f ? -32767.0f : (f > 32767.0f ? 32767.0f : f);
            codes[v * 8 + u] = uint16_t(int32_t(f + 32767.5f));
        }
}

void MP_inverseBlock8x8(const uint16_t codes[64], uint16_t samples[64]) {
    const CosineTables& tb = tables();
    float g[8][8]; // g[v][x]
    for (int v = 0; v < 8; ++v) {
        int32_t a[8];
        for (int u = 0; u < 8; ++u)
            a[u] = int32_t(codes[v * 8 + u]) - 32767;
        for (int x = 0; x < 8; ++x) {
            int32_t sum = 0;
            for (int u = 1; u < 8; ++u)
                sum += tb.t[(2 * x + 1) * u] * a[u];
            g[v][x] = 2048.0f * kC0 * float(a[0]) + float(sum);
        }
    }
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            float s = tb.iv[0] * kC0 * g[0][x];
            for (int v = 1; v < 8; ++v)
                s += tb.iv[(2 * y + 1) * v] * g[v][x];
            s = s < 0.0f ? 0.0f : (s > 65535.0f ? 65535.0f : s);
            samples[y * 8 + x] = uint16_t(s);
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
