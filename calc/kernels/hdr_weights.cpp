// The HDR weight kernels: for one exposure of a bracket, a 16-bit weight per pixel that says how much the
// pixel contributes to the merged image. A weight v is coded as trunc(clamp(v, 0, 1) * 65534 + 1), so a
// stored weight is never 0 and the merge's normalisation never divides by an all-zero stack.
//
// The fast kernels reduce to one lookup per pixel in a 65536-entry table built by the table pass. The
// neighbourhood kernels build a luminance (or colour measure) plane in a row pre-pass and their power,
// range and entropy tables in the table pass, so the inner loop over the window is table lookups (the
// log-linear kernel, whose measure no 16-bit index can carry, adds an inline polynomial power).
// None of them wraps around the image edge, and none reports progress (the merge reports between
// exposures).

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_policy.h"
#include "MP_state.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr float kWeightPower = 3.0f; // exponent of the exposure's global weight

/// The weight coding: 1 for v <= 0 (and for NaN), 65535 for v >= 1.
inline uint16_t codeWeight(float v) {
    if (!(v > 0.0f))
        return 1;
    if (v >= 1.0f)
        return 65535;
    return static_cast<uint16_t>(v * MP_HDR_MUL + MP_HDR_ADD);
}

inline float clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

/// A float that stands for a 16-bit index, truncated and kept inside the tables (NaN gives 0).
inline int tableIndex(float v) {
    if (!(v > 0.0f))
        return 0;
    return v < 65535.0f ? int(v) : 65535;
}

inline int absInt(int v) { return v < 0 ? -v : v; }

/// Launch values of the weight kernels.
struct HdrBlock : mp::LaunchBlock {
    float beta = 1.0f;                           // bilateral power (1 - p[1][0]) * 1.99 + 0.001
    float weight = 1.0f;                         // the exposure's weight (2 * p[2][0])^3
    float night = 0.5f;                          // day/night value n
    float gamma = 1.0f;                          // luminance exponent
    float factor = 1.0f;                         // p[5][0] as the absolute-distance factor E
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f; // float luminance weights
    int32_t cr = 0, cg = 0, cb = 0;              // fixed-point weights of the 14-bit luminance
    uint16_t constant = 1;                       // the averaging kernel's coded weight
    float zeroPow = 0.0f;                        // 0^beta for the log-linear kernel
    void* plane = nullptr;                       // per-pixel scratch plane of the kernel
    const float* gammaTable = nullptr;           // scaled gamma table that the luminance plane goes through
};

/// Fixed-point luminance (R*cR + G*cG + B*cB) >> 14 of a pixel, as a 16-bit index.
inline int fixedLum(const HdrBlock& b, const uint16_t* px) {
    return static_cast<uint16_t>((b.cr * int32_t(px[0]) + b.cg * int32_t(px[1]) + b.cb * int32_t(px[2])) >>
                                 14);
}

/// Luminance in floating point, the channels read as value * (1/65535).
inline float floatLum(const HdrBlock& b, const uint16_t* px) {
    return float(px[0]) * mp::kInv65535 * b.lumr + float(px[1]) * mp::kInv65535 * b.lumg +
           float(px[2]) * mp::kInv65535 * b.lumb;
}

/// Visits the window rows of pixel (x, y): ky from max(-r, -y) to min(r, height - 1 - y) in steps of s,
/// and for each row the column range max(-h, -x) .. min(h, width - 1 - x) with h the footprint half width.
/// The range always holds the column of the pixel itself, so no window is empty. f(ky, x1, x2).
template <typename F>
inline void forEachWindowRow(const HdrBlock& b, int x, int y, F&& f) {
    const int r = b.r;
    const int y1 = -r > -y ? -r : -y;
    const int y2 = r < b.height - 1 - y ? r : b.height - 1 - y;
    for (int ky = y1; ky <= y2; ky += b.s) {
        int h = b.params->lx[500 + ky];
        h = h < 0 ? 0 : (h > 500 ? 500 : h);
        const int x1 = -h > -x ? -h : -x;
        const int x2 = h < b.width - 1 - x ? h : b.width - 1 - x;
        f(ky, x1, x2);
    }
}

/// Widest half width of the footprint, the reach of a window on either side of its pixel.
inline int widestReach(const HdrBlock& b) {
    int reach = 0;
    for (int ky = -b.r; ky <= b.r; ++ky) {
        const int h = b.params->lx[500 + ky];
        reach = h > reach ? h : reach;
    }
    return reach > 500 ? 500 : reach;
}

/// Pixels handled side by side by the window loops: their windows are visited in lockstep, each lane
/// keeping its own sums in its own order, so the results are those of the one-pixel loop. The table
/// look-ups of the lanes do not depend on one another, which lets the processor overlap them.
constexpr int kLanes = 4;

/// Walks a row: pixels one at a time near the edges, kLanes at a time where the windows of the whole
/// group lie inside the row (every lane then has the column range of the first). one(x), lanes(x).
template <typename One, typename Lanes>
inline void walkRow(const HdrBlock& b, int reach, One&& one, Lanes&& lanes) {
    int x = 0;
    for (; x < b.width && x < reach; ++x)
        one(x);
    for (; x + kLanes - 1 + reach <= b.width - 1; x += kLanes)
        lanes(x);
    for (; x < b.width; ++x)
        one(x);
}

/// Spatial weights of the window: entry (ky, kx) = exp(-trunc((kx^2 + ky^2) / r^2) / 65535), that is
/// practically 1 over the whole footprint. Filled on the calling thread, it is tiny.
void fillWindowTable(const HdrBlock& b) {
    const float m = 1.0f / float(b.r * b.r);
    for (int ky = -b.r; ky <= b.r; ++ky) {
        int reach = b.params->lx[500 + ky];
        if (reach < b.r)
            reach = b.r;
        if (reach > 500)
            reach = 500;
        float* row = localexp[ky + 500] + 500;
        for (int kx = -reach; kx <= reach; ++kx) {
            const int index = int(float(kx * kx + ky * ky) * m);
            row[kx] = MP_exp_table[index < 65535 ? index : 65535];
        }
    }
}

// --- power functions of the log-linear kernel -------------------------------------------------------
// Its measure raises a squared difference of logarithms to the bilateral power, a value no 16-bit table
// can index. These polynomial forms (relative error about 1e-7) keep the window loop free of library
// calls.

inline float fastLog2(float x) { // x a positive normal float
    // Split x = 2^e * m with m in [sqrt(1/2), sqrt(2)) by integer arithmetic alone, so that the random
    // choice between the two halves of the octave costs no branch.
    int32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    bits += 0x3f800000 - 0x3f3504f3;
    const int e = (bits >> 23) - 127;
    bits = (bits & 0x007fffff) + 0x3f3504f3;
    float m;
    std::memcpy(&m, &bits, sizeof m);
    const float z = m - 1.0f;
    const float zz = z * z;
    float y = 7.0376836292e-2f;
    y = y * z - 1.1514610310e-1f;
    y = y * z + 1.1676998740e-1f;
    y = y * z - 1.2420140846e-1f;
    y = y * z + 1.4249322787e-1f;
    y = y * z - 1.6668057665e-1f;
    y = y * z + 2.0000714765e-1f;
    y = y * z - 2.4999993993e-1f;
    y = y * z + 3.3333331174e-1f;
    const float ln = z + (y * z * zz - 0.5f * zz);
    return float(e) + ln * 1.44269504089f;
}

inline float fastExp2(float y) {
    if (y < -126.0f)
        return 0.0f;
    if (y > 127.0f)
        return HUGE_VALF;
    const int i = int(y + 128.5f) - 128; // round to nearest without a library call; y + 128.5 > 0 here
    const float f = y - float(i);        // -0.5 .. 0.5
    float p = 1.535336188319500e-4f;
    p = p * f + 1.339887440266574e-3f;
    p = p * f + 9.618437357674640e-3f;
    p = p * f + 5.550332471162809e-2f;
    p = p * f + 2.402264791363012e-1f;
    p = p * f + 6.931472028550421e-1f;
    const float frac = 1.0f + f * p;
    const int32_t scale = (i + 127) << 23;
    float s;
    std::memcpy(&s, &scale, sizeof s);
    return frac * s;
}

/// x^beta for x >= 0.
inline float powBeta(float x, const HdrBlock& b) {
    if (x >= 1.17549435e-38f)
        return fastExp2(b.beta * fastLog2(x));
    return x > 0.0f ? std::pow(x, b.beta) : b.zeroPow;
}

// --- the launch around the passes ---------------------------------------------------------------------

/// One launcher run: the common launch values, the scratch memory and the target of the main pass. The
/// main pass writes straight into the destination unless the destination overlaps the source (one buffer
/// passed as both); then it writes behind the kernel's own scratch and the launcher copies the weight map
/// over once every pixel has been read.
class Launch {
  public:
    Launch(int width, int height, const unsigned short* src, unsigned short* dst, MP_Params* params)
        : m_dst(dst) {
        b.width = width;
        b.height = height;
        b.src = src;
        b.params = params;
        b.target = dst;
        if (!params)
            return;
        b.beta = (1.0f - params->p[1][0]) * 1.99f + 0.001f;
        b.weight = std::pow(2.0f * params->p[2][0], kWeightPower);
        b.night = params->p[3][0];
        b.gamma = params->p[5][0];
        b.factor = params->p[5][0];
        b.lumr = params->lumr;
        b.lumg = params->lumg;
        b.lumb = params->lumb;
    }

    /// mp::kLaunch when the kernel should run, else the code the launcher returns.
    int check() const { return mp::checkLaunch(b.width, b.height, b.src, m_dst, b.params); }

    /// Fixed-point luminance weights trunc(k * weight) for k = 16383 or 16384.
    void setFixedLum(float k) {
        b.cr = int32_t(k * b.params->lumr);
        b.cg = int32_t(k * b.params->lumg);
        b.cb = int32_t(k * b.params->lumb);
    }

    /// Radius r = trunc(50 * p[0][0] * previewscalingfactor * unit_kernel_multiplier) and its step.
    void setWindow() {
        const mp::Window w = mp::windowFor(float(MP_MAX_HDR_KERNELSIZE), b.params->p[0][0], b.params);
        b.r = w.r;
        b.s = w.s;
    }

    /// Takes `bytes` of scratch for the kernel (0: none) and, when the buffers overlap, the target.
    /// False when the memory cannot be had; nothing has been written then.
    bool takeScratch(size_t bytes, bool readsSource = true) {
        const size_t pixels = size_t(b.width) * size_t(b.height);
        const auto s0 = reinterpret_cast<uintptr_t>(b.src), s1 = s0 + pixels * 6;
        const auto d0 = reinterpret_cast<uintptr_t>(m_dst), d1 = d0 + pixels * 2;
        m_copyBack = readsSource && s0 < d1 && d0 < s1;
        const size_t own = (bytes + 15) & ~size_t(15);
        const size_t total = own + (m_copyBack ? pixels * 2 : 0);
        if (total == 0)
            return true;
        auto* scratch = static_cast<unsigned char*>(MP_UpdateBuffer(total));
        if (!scratch)
            return false;
        m_scratch = scratch;
        if (m_copyBack)
            b.target = reinterpret_cast<uint16_t*>(scratch + own);
        return true;
    }

    void* scratch() const { return m_scratch; }

    /// The main pass by the kernel's launch scheme, then the copy into the destination if needed.
    void runMain(MP_TaskFunc task, const char* name) {
        mp::runMainPass(task, b, mp::mainPassOf(name));
        if (m_copyBack)
            mp::copyBack(m_dst, b.target, size_t(b.width) * size_t(b.height) * 2);
    }

    HdrBlock b;

  private:
    uint16_t* m_dst;
    void* m_scratch = nullptr;
    bool m_copyBack = false;
};

inline const HdrBlock& blockOf(const TaskFuncParams& tp) {
    return *static_cast<const HdrBlock*>(tp.params_v);
}

// Table fills over the entries tp.y_start .. tp.y_end - 1.
inline float unit(int j) { return float(j) / 65535.0f; }

void fillPower(float* t, const TaskFuncParams& tp, float scale, float x) {
    for (int j = tp.y_start; j < tp.y_end; ++j)
        t[j] = std::pow(scale * float(j) / 65535.0f, x);
}

void fillScaledPower(float* t, const TaskFuncParams& tp, float x) {
    for (int j = tp.y_start; j < tp.y_end; ++j)
        t[j] = float(tableIndex(std::pow(unit(j), x) * 65535.0f));
}

void fillRange(float* t, const TaskFuncParams& tp) {
    for (int j = tp.y_start; j < tp.y_end; ++j)
        t[j] = 1.0f / (unit(j) + MP_EPSILON);
}

// ======================================================================================================
// Durchschnitt: the exposure's own weight, the same for every pixel.
// ======================================================================================================

void MP_Task_calcPixelHDRaverage(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x)
            out[x] = b.constant;
    }
}

// ======================================================================================================
// The fast kernels: the whole weight is a function of the 14-bit luminance, tabulated once per run.
// ======================================================================================================

// Day/night factor taken at the measure, then the exposure weight.
inline uint16_t measureWeight(const HdrBlock& b, float mu) {
    return codeWeight((1.0f - std::fabs(b.night - mu)) * mu * b.weight);
}

void MP_TaskPre1_calcPixelFastHDRentropy(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float q = std::pow((0.999f * float(i) + 0.001f) / 65535.0f, b.gamma);
        b.table16[i] = measureWeight(b, -q * std::log2(q));
    }
}

void MP_TaskPre1_calcPixelFastHDRdistance(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float q = std::pow(unit(i), b.gamma);
        b.table16[i] = measureWeight(b, std::pow(std::log2(2.0f - 2.0f * std::fabs(0.5f - q)), b.beta));
    }
}

void MP_TaskPre1_calcPixelFastHDRabsdist(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    const float top = b.night * 0.5f + 1.0f;
    for (int i = tp.y_start; i < tp.y_end; ++i) {
        const float q = unit(i);
        b.table16[i] =
            codeWeight((1.0f - std::fabs(b.night - q)) * b.weight * std::fabs(top - q) * b.factor / top);
    }
}

// Weight = table entry at the pixel's 14-bit luminance.
inline void lookupRows(const TaskFuncParams& tp) {
    const HdrBlock& b = blockOf(tp);
    const uint16_t* table = b.table16;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* px = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, px += 3)
            out[x] = table[fixedLum(b, px)];
    }
}

void MP_Task_calcPixelFastHDRentropy(TaskFuncParams tp) { lookupRows(tp); }
void MP_Task_calcPixelFastHDRdistance(TaskFuncParams tp) { lookupRows(tp); }
void MP_Task_calcPixelFastHDRabsdist(TaskFuncParams tp) { lookupRows(tp); }

/// The three table kernels: 14-bit luminance with k = 16383, a 65536-entry table of coded weights.
int runLookupKernel(int width, int height, const unsigned short* src, unsigned short* dst, MP_Params* params,
                    MP_TaskFunc pre1, MP_TaskFunc main, const char* name) {
    Launch l(width, height, src, dst, params);
    if (const int c = l.check(); c != mp::kLaunch)
        return c;
    if (!l.takeScratch(65536 * sizeof(uint16_t)))
        return -1;
    l.setFixedLum(16383.0f);
    l.b.table16 = static_cast<uint16_t*>(l.scratch());
    mp::runTablePass(pre1, l.b);
    l.runMain(main, name);
    return 0;
}

// ======================================================================================================
// Farbmix: the spread of the channel differences, weighted crosswise by the luminance weights.
// ======================================================================================================

void MP_TaskPre1_calcPixelFastHDRrgrbgb(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    fillPower(MP_temp_table, tp, 1.0f, b.beta);
    fillScaledPower(MP_itemp_table, tp, b.gamma);
}

void MP_Task_calcPixelFastHDRrgrbgb(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    const float* powBetaTable = MP_temp_table;
    const float* gammaTable = MP_itemp_table;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* px = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, px += 3) {
            const int32_t r = px[0], g = px[1], bl = px[2];
            const int spread = static_cast<uint16_t>(
                (b.cg * absInt(r - bl) + b.cb * absInt(r - g) + b.cr * absInt(g - bl)) >> 14);
            const float mu = powBetaTable[spread];
            const float lum = gammaTable[fixedLum(b, px)];
            out[x] = codeWeight((1.0f - std::fabs(b.night - lum / 65535.0f)) * mu * b.weight);
        }
    }
}

// ======================================================================================================
// Lineare Luminanz: the mean power of the luminance differences to the neighbourhood.
// ======================================================================================================

// The luminance plane of the linear, entropy and quadric kernels holds each pixel's 14-bit luminance
// already looked up in the scaled gamma table: the window loop then reads a neighbour's value directly
// instead of chasing a second, random table access per sample. Their table pass therefore runs first.
void gammaLuminanceRows(const TaskFuncParams& tp) {
    const HdrBlock& b = blockOf(tp);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* px = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.lum + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, px += 3)
            out[x] = uint16_t(b.gammaTable[fixedLum(b, px)]);
    }
}

void MP_TaskPre2_calcPixelHDRlinear(TaskFuncParams tp) { gammaLuminanceRows(tp); }
void MP_TaskPre2_calcPixelHDRlumentropy(TaskFuncParams tp) { gammaLuminanceRows(tp); }
void MP_TaskPre2_calcPixelHDRquadriclinear(TaskFuncParams tp) { gammaLuminanceRows(tp); }

void MP_TaskPre1_calcPixelHDRlinear(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    fillScaledPower(MP_itemp_table, tp, b.beta);
    fillScaledPower(MP_itemp2_table, tp, b.gamma);
}

void MP_Task_calcPixelHDRlinear(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    const float* betaTable = MP_itemp_table;
    const int reach = widestReach(b);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width);
        const uint16_t* centre = b.lum + size_t(y) * size_t(b.width);
        auto finish = [&](int l0, int64_t sum, int count) {
            const float v = (1.0f - std::fabs(b.night - float(l0) / 65535.0f)) * (float(sum) / 65535.0f) /
                            float(count) * b.weight;
            return codeWeight(v);
        };
        walkRow(
            b, reach,
            [&](int x) {
                const int l0 = centre[x];
                int64_t sum = 0;
                int count = 0;
                forEachWindowRow(b, x, y, [&](int ky, int x1, int x2) {
                    const uint16_t* lum = b.lum + size_t(y + ky) * size_t(b.width) + x;
                    int64_t rowSum = 0;
                    for (int kx = x1; kx <= x2; kx += b.s)
                        rowSum += int64_t(betaTable[absInt(int(lum[kx]) - l0)]);
                    sum += rowSum;
                    count += (x2 - x1) / b.s + 1;
                });
                out[x] = finish(l0, sum, count);
            },
            [&](int x) {
                int l0[kLanes];
                int64_t sum[kLanes] = {};
                for (int l = 0; l < kLanes; ++l)
                    l0[l] = centre[x + l];
                int count = 0;
                forEachWindowRow(b, x, y, [&](int ky, int x1, int x2) {
                    const uint16_t* lum = b.lum + size_t(y + ky) * size_t(b.width) + x;
                    for (int kx = x1; kx <= x2; kx += b.s)
                        for (int l = 0; l < kLanes; ++l)
                            sum[l] += int64_t(betaTable[absInt(int(lum[kx + l]) - l0[l])]);
                    count += (x2 - x1) / b.s + 1;
                });
                for (int l = 0; l < kLanes; ++l)
                    out[x + l] = finish(l0[l], sum[l], count);
            });
    }
}

// ======================================================================================================
// Luminanz Entropie: bilateral mean of the local entropy plus the luminance distance to the centre.
// ======================================================================================================

void MP_TaskPre1_calcPixelHDRlumentropy(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    fillPower(MP_temp_table, tp, 1.0f, 0.1f);
    for (int j = tp.y_start; j < tp.y_end; ++j) {
        const float q = unit(j);
        MP_temp2_table[j] = -q * std::log2(0.999f * q + 0.001f);
    }
    fillPower(MP_temp3_table, tp, 2.0f, b.beta);
    fillRange(MP_temp4_table, tp);
    fillScaledPower(MP_itemp_table, tp, b.gamma);
}

void MP_Task_calcPixelHDRlumentropy(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    const float* distPow = MP_temp_table;
    const float* entropy = MP_temp2_table;
    const float* measurePow = MP_temp3_table;
    const float* range = MP_temp4_table;
    const float nightScaled = 65535.0f * b.night;
    const int nightIndex = std::fabs(nightScaled) < 1e9f ? int(nightScaled) : 0; // NaN and absurd values: 0
    const int reach = widestReach(b);
    // One sample of the window into a pixel's sums.
    auto add = [&](int u0, int c, float g, float& sum, float& norm) {
        const int diff = absInt(u0 - c);
        const float d = g * range[diff];
        const float e = entropy[c] + distPow[diff];
        const int k = e > 0.0f ? (e > 2.0f ? 65535 : int(32767.5f * e)) : 0;
        sum += d * measurePow[k];
        norm += d;
    };
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width);
        const uint16_t* centre = b.lum + size_t(y) * size_t(b.width);
        auto finish = [&](int u0, float sum, float norm) {
            const float day = 1.0f - float(absInt(nightIndex - u0)) / 65535.0f;
            return codeWeight(day * sum / norm * b.weight);
        };
        walkRow(
            b, reach,
            [&](int x) {
                const int u0 = centre[x];
                float sum = 0.0f, norm = 0.0f;
                forEachWindowRow(b, x, y, [&](int ky, int x1, int x2) {
                    const uint16_t* lum = b.lum + size_t(y + ky) * size_t(b.width) + x;
                    const float* g = localexp[ky + 500] + 500;
                    for (int kx = x1; kx <= x2; kx += b.s)
                        add(u0, lum[kx], g[kx], sum, norm);
                });
                out[x] = finish(u0, sum, norm);
            },
            [&](int x) {
                int u0[kLanes];
                float sum[kLanes] = {}, norm[kLanes] = {};
                for (int l = 0; l < kLanes; ++l)
                    u0[l] = centre[x + l];
                forEachWindowRow(b, x, y, [&](int ky, int x1, int x2) {
                    const uint16_t* lum = b.lum + size_t(y + ky) * size_t(b.width) + x;
                    const float* g = localexp[ky + 500] + 500;
                    for (int kx = x1; kx <= x2; kx += b.s)
                        for (int l = 0; l < kLanes; ++l)
                            add(u0[l], lum[kx + l], g[kx], sum[l], norm[l]);
                });
                for (int l = 0; l < kLanes; ++l)
                    out[x + l] = finish(u0[l], sum[l], norm[l]);
            });
    }
}

// ======================================================================================================
// Luminanz RGB: bilateral mean of the colour spread relative to the centre's luminance.
// ======================================================================================================

struct LumSpread {
    int32_t lum;  // 14-bit luminance
    float spread; // trunc((|G - L| + |R - L| + |B - L|) / 4)
};

void MP_TaskPre2_calcPixelHDRlumrgb(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    auto* plane = static_cast<LumSpread*>(b.plane);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* px = b.src + size_t(y) * size_t(b.width) * 3;
        LumSpread* out = plane + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, px += 3) {
            const int l = fixedLum(b, px);
            out[x].lum = l;
            out[x].spread = float((absInt(px[1] - l) + absInt(px[0] - l) + absInt(px[2] - l)) / 4);
        }
    }
}

void MP_TaskPre1_calcPixelHDRlumrgb(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    fillPower(MP_temp_table, tp, 4.0f, b.beta);
    fillRange(MP_temp2_table, tp);
}

void MP_Task_calcPixelHDRlumrgb(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    const auto* plane = static_cast<const LumSpread*>(b.plane);
    const float* spreadPow = MP_temp_table;
    const float* range = MP_temp2_table;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* px = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, px += 3) {
            const float l0 = floatLum(b, px);
            const int l0i = tableIndex(65535.0f * l0);
            const float den = l0 + MP_EPSILON;
            float sum = 0.0f, norm = 0.0f;
            forEachWindowRow(b, x, y, [&](int ky, int x1, int x2) {
                const LumSpread* row = plane + size_t(y + ky) * size_t(b.width) + x;
                const float* g = localexp[ky + 500] + 500;
                for (int kx = x1; kx <= x2; kx += b.s) {
                    const float d = g[kx] * range[absInt(l0i - row[kx].lum)];
                    sum += d * spreadPow[tableIndex(row[kx].spread / den)];
                    norm += d;
                }
            });
            out[x] = codeWeight((1.0f - std::fabs(b.night - l0)) * sum / norm * b.weight);
        }
    }
}

// ======================================================================================================
// Logarithmische Luminanz: bilateral mean of the squared log-luminance distance to the centre.
// ======================================================================================================

struct LogLum {
    float value; // luminance^gamma
    float log2;  // log2(value + 0.001)
};

void MP_TaskPre1_calcPixelHDRloglinear(TaskFuncParams tp) {
    fillPower(MP_temp_table, tp, 1.0f, blockOf(tp).gamma);
}

void MP_TaskPre2_calcPixelHDRloglinear(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    auto* plane = static_cast<LogLum*>(b.plane);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* px = b.src + size_t(y) * size_t(b.width) * 3;
        LogLum* out = plane + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, px += 3) {
            const float v = MP_temp_table[tableIndex(65535.0f * floatLum(b, px))];
            out[x].value = v;
            out[x].log2 = std::log2(v + MP_EPSILON);
        }
    }
}

void MP_Task_calcPixelHDRloglinear(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    const auto* plane = static_cast<const LogLum*>(b.plane);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x) {
            const LogLum centre = plane[size_t(y) * size_t(b.width) + size_t(x)];
            float sum = 0.0f, norm = 0.0f;
            forEachWindowRow(b, x, y, [&](int ky, int x1, int x2) {
                const LogLum* row = plane + size_t(y + ky) * size_t(b.width) + x;
                const float* g = localexp[ky + 500] + 500;
                for (int kx = x1; kx <= x2; kx += b.s) {
                    const float d = g[kx] / (std::fabs(centre.value - row[kx].value) + MP_EPSILON);
                    const float t = row[kx].log2 - centre.log2;
                    sum += powBeta(t * t, b) * d;
                    norm += d;
                }
            });
            const float v = 150.0f * (1.0f - std::fabs(b.night - centre.value)) * sum / norm * b.weight;
            out[x] = codeWeight(std::sqrt(std::sqrt(clamp01(v))));
        }
    }
}

// ======================================================================================================
// Quadrische Luminanz: bilateral mean of the fourth power of the luminance distance.
// ======================================================================================================

void MP_TaskPre1_calcPixelHDRquadriclinear(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    fillPower(MP_temp_table, tp, 1.0f, 4.0f * b.beta);
    fillRange(MP_temp2_table, tp);
    fillScaledPower(MP_itemp_table, tp, b.gamma);
}

void MP_Task_calcPixelHDRquadriclinear(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    const float* distPow = MP_temp_table;
    const float* range = MP_temp2_table;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x) {
            const int o = b.lum[size_t(y) * size_t(b.width) + size_t(x)];
            float sum = 0.0f, norm = 0.0f;
            forEachWindowRow(b, x, y, [&](int ky, int x1, int x2) {
                const uint16_t* lum = b.lum + size_t(y + ky) * size_t(b.width) + x;
                const float* g = localexp[ky + 500] + 500;
                for (int kx = x1; kx <= x2; kx += b.s) {
                    const int diff = absInt(o - int(lum[kx]));
                    const float d = g[kx] * range[diff];
                    sum += d * distPow[diff];
                    norm += d;
                }
            });
            const float v =
                150.0f * (1.0f - std::fabs(b.night - float(o) / 65536.0f)) * sum / norm * b.weight;
            out[x] = codeWeight(std::sqrt(std::sqrt(std::sqrt(clamp01(v)))));
        }
    }
}

// ======================================================================================================
// Farbsättigung: bilateral mean of the saturation and lightness distances to the centre.
// ======================================================================================================

struct ValueSat {
    float value;      // max(R, G) / 65535
    float saturation; // min(R, G) / max(R, G), 0 for black
};

void MP_TaskPre2_calcPixelHDRsatlig(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    auto* plane = static_cast<ValueSat*>(b.plane);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* px = b.src + size_t(y) * size_t(b.width) * 3;
        ValueSat* out = plane + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, px += 3) {
            // Blue is left out: only differences of the saturation enter the sum.
            const uint16_t hi = px[0] > px[1] ? px[0] : px[1];
            const uint16_t lo = px[0] > px[1] ? px[1] : px[0];
            out[x].value = float(hi) / 65535.0f;
            out[x].saturation = hi > 0 ? float(lo) / float(hi) : 0.0f;
        }
    }
}

void MP_TaskPre1_calcPixelHDRsatlig(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    fillPower(MP_temp_table, tp, 1.0f, b.beta);
    fillRange(MP_temp2_table, tp);
}

void MP_Task_calcPixelHDRsatlig(TaskFuncParams tp) {
    const HdrBlock& b = blockOf(tp);
    const auto* plane = static_cast<const ValueSat*>(b.plane);
    const float* betaPow = MP_temp_table;
    const float* range = MP_temp2_table;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* px = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, px += 3) {
            const float h = floatLum(b, px);
            const int hi = tableIndex(65535.0f * h);
            const ValueSat centre = plane[size_t(y) * size_t(b.width) + size_t(x)];
            float sum = 0.0f, norm = 0.0f;
            forEachWindowRow(b, x, y, [&](int ky, int x1, int x2) {
                const ValueSat* row = plane + size_t(y + ky) * size_t(b.width) + x;
                const uint16_t* srcRow = b.src + (size_t(y + ky) * size_t(b.width) + size_t(x)) * 3;
                const float* g = localexp[ky + 500] + 500;
                for (int kx = x1; kx <= x2; kx += b.s) {
                    const float d = g[kx] * range[absInt(hi - fixedLum(b, srcRow + kx * 3))];
                    const int ds = int(0.5f * std::fabs(row[kx].saturation - centre.saturation) * 65535.0f);
                    const int dv = int(0.5f * std::fabs(row[kx].value - centre.value) * 65535.0f);
                    sum += d * (betaPow[ds] + betaPow[dv]);
                    norm += d;
                }
            });
            const float v = 10.0f * (1.0f - std::fabs(b.night - h)) * sum / norm * b.weight;
            out[x] = codeWeight(std::sqrt(clamp01(v)));
        }
    }
}

} // namespace

// ======================================================================================================
// Launchers
// ======================================================================================================

int MP_calcPixelHDRaverage(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                           MP_Params* params) {
    Launch l(width, height, src, dst, params);
    if (const int c = l.check(); c != mp::kLaunch)
        return c;
    l.takeScratch(0, false); // the source is never read: nothing to take
    l.b.constant = codeWeight(clamp01(params->p[2][0]));
    l.runMain(MP_Task_calcPixelHDRaverage, "MP_calcPixelHDRaverage");
    return 0;
}

int MP_calcPixelFastHDRentropy(int width, int height, const unsigned short* src, unsigned short* dst, int,
                               int, MP_Params* params) {
    return runLookupKernel(width, height, src, dst, params, MP_TaskPre1_calcPixelFastHDRentropy,
                           MP_Task_calcPixelFastHDRentropy, "MP_calcPixelFastHDRentropy");
}

int MP_calcPixelFastHDRdistance(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                int, MP_Params* params) {
    return runLookupKernel(width, height, src, dst, params, MP_TaskPre1_calcPixelFastHDRdistance,
                           MP_Task_calcPixelFastHDRdistance, "MP_calcPixelFastHDRdistance");
}

int MP_calcPixelFastHDRabsdist(int width, int height, const unsigned short* src, unsigned short* dst, int,
                               int, MP_Params* params) {
    return runLookupKernel(width, height, src, dst, params, MP_TaskPre1_calcPixelFastHDRabsdist,
                           MP_Task_calcPixelFastHDRabsdist, "MP_calcPixelFastHDRabsdist");
}

int MP_calcPixelFastHDRrgrbgb(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params) {
    Launch l(width, height, src, dst, params);
    if (const int c = l.check(); c != mp::kLaunch)
        return c;
    if (!l.takeScratch(0))
        return -1;
    l.setFixedLum(16384.0f);
    mp::runTablePass(MP_TaskPre1_calcPixelFastHDRrgrbgb, l.b);
    l.runMain(MP_Task_calcPixelFastHDRrgrbgb, "MP_calcPixelFastHDRrgrbgb");
    return 0;
}

int MP_calcPixelHDRlinear(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params) {
    Launch l(width, height, src, dst, params);
    if (const int c = l.check(); c != mp::kLaunch)
        return c;
    if (!l.takeScratch(size_t(width) * size_t(height) * sizeof(uint16_t)))
        return -1;
    l.setWindow();
    l.setFixedLum(16383.0f);
    l.b.lum = static_cast<uint16_t*>(l.scratch());
    l.b.gammaTable = MP_itemp2_table;
    mp::runTablePass(MP_TaskPre1_calcPixelHDRlinear, l.b);
    mp::runRowPass(MP_TaskPre2_calcPixelHDRlinear, l.b);
    l.runMain(MP_Task_calcPixelHDRlinear, "MP_calcPixelHDRlinear");
    return 0;
}

int MP_calcPixelHDRlumentropy(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                              MP_Params* params) {
    Launch l(width, height, src, dst, params);
    if (const int c = l.check(); c != mp::kLaunch)
        return c;
    if (!l.takeScratch(size_t(width) * size_t(height) * sizeof(uint16_t)))
        return -1;
    l.setWindow();
    l.setFixedLum(16384.0f);
    l.b.lum = static_cast<uint16_t*>(l.scratch());
    l.b.gammaTable = MP_itemp_table;
    mp::runTablePass(MP_TaskPre1_calcPixelHDRlumentropy, l.b);
    mp::runRowPass(MP_TaskPre2_calcPixelHDRlumentropy, l.b);
    fillWindowTable(l.b);
    l.runMain(MP_Task_calcPixelHDRlumentropy, "MP_calcPixelHDRlumentropy");
    return 0;
}

int MP_calcPixelHDRlumrgb(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params) {
    Launch l(width, height, src, dst, params);
    if (const int c = l.check(); c != mp::kLaunch)
        return c;
    if (!l.takeScratch(size_t(width) * size_t(height) * sizeof(LumSpread)))
        return -1;
    l.setWindow();
    l.setFixedLum(16384.0f);
    l.b.plane = l.scratch();
    mp::runRowPass(MP_TaskPre2_calcPixelHDRlumrgb, l.b);
    mp::runTablePass(MP_TaskPre1_calcPixelHDRlumrgb, l.b);
    fillWindowTable(l.b);
    l.runMain(MP_Task_calcPixelHDRlumrgb, "MP_calcPixelHDRlumrgb");
    return 0;
}

int MP_calcPixelHDRloglinear(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                             MP_Params* params) {
    Launch l(width, height, src, dst, params);
    if (const int c = l.check(); c != mp::kLaunch)
        return c;
    if (!l.takeScratch(size_t(width) * size_t(height) * sizeof(LogLum)))
        return -1;
    l.setWindow();
    l.b.plane = l.scratch();
    l.b.zeroPow = std::pow(0.0f, l.b.beta);
    mp::runTablePass(MP_TaskPre1_calcPixelHDRloglinear, l.b);
    mp::runRowPass(MP_TaskPre2_calcPixelHDRloglinear, l.b);
    fillWindowTable(l.b);
    l.runMain(MP_Task_calcPixelHDRloglinear, "MP_calcPixelHDRloglinear");
    return 0;
}

int MP_calcPixelHDRquadriclinear(int width, int height, const unsigned short* src, unsigned short* dst, int,
                                 int, MP_Params* params) {
    Launch l(width, height, src, dst, params);
    if (const int c = l.check(); c != mp::kLaunch)
        return c;
    if (!l.takeScratch(size_t(width) * size_t(height) * sizeof(uint16_t)))
        return -1;
    l.setWindow();
    l.setFixedLum(16384.0f);
    l.b.lum = static_cast<uint16_t*>(l.scratch());
    l.b.gammaTable = MP_itemp_table;
    mp::runTablePass(MP_TaskPre1_calcPixelHDRquadriclinear, l.b);
    mp::runRowPass(MP_TaskPre2_calcPixelHDRquadriclinear, l.b);
    fillWindowTable(l.b);
    l.runMain(MP_Task_calcPixelHDRquadriclinear, "MP_calcPixelHDRquadriclinear");
    return 0;
}

int MP_calcPixelHDRsatlig(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                          MP_Params* params) {
    Launch l(width, height, src, dst, params);
    if (const int c = l.check(); c != mp::kLaunch)
        return c;
    if (!l.takeScratch(size_t(width) * size_t(height) * sizeof(ValueSat)))
        return -1;
    l.setWindow();
    l.setFixedLum(16383.0f);
    l.b.plane = l.scratch();
    mp::runRowPass(MP_TaskPre2_calcPixelHDRsatlig, l.b);
    mp::runTablePass(MP_TaskPre1_calcPixelHDRsatlig, l.b);
    fillWindowTable(l.b);
    l.runMain(MP_Task_calcPixelHDRsatlig, "MP_calcPixelHDRsatlig");
    return 0;
}
