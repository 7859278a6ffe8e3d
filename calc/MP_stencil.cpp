/*
 * Works on interleaved 16-bit RGB images and does three separate jobs: blending soft discs from
 * one spot to another, searching for the best source spot of a disc, and turning a picture into a
 * map of its local contrast. The copy is a plain loop over the disc. The search marks target discs
 * in a byte map, records the rim of one target and lets up to 32 tasks compare that rim with
 * candidate positions; each task fills its own result slot, and the winner is picked after the
 * wait. The contrast picture is a chain of passes over a shared grey buffer and a lookup table,
 * followed by a level stretch of the destination.
 */
#include "MP_stencil.h"

#include "MP_execute.h"
#include "MP_helpers.h"
#include "MP_luminance.h"
#include "MP_merge.h"
#include "MP_render_tables.h"
#include "MP_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// A NaN compares false, so a coordinate that is not a number counts as outside, and its stencil is
// skipped or refused.
inline bool unit(float v) { return v >= 0.0f && v <= 1.0f; }

} // namespace

// Blends in 12-bit fixed point: a pixel inside the disc gets k parts of the source and 4096 - k
// parts of what dst already holds, so the result stays within 16 bits. The coordinates themselves
// are not checked here, only the pixels they lead to.
int MP_UI_StencilCopy(float targetX, float targetY, float radius, float sourceX, float sourceY, int width,
                      int height, unsigned short* dst, const unsigned short* src) {
    if (!dst || !src)
        return -2;
    if (width < 1 || height < 1)
        return 0;
    float R = float(std::min(width, height)) * radius;
    // A NaN radius gives E = 0, and the upper cap keeps a huge radius within what an int can hold.
    const int E = R == R ? int(std::min(R, 1.0e6f)) : 0;
    // With a zero or NaN radius E is 0, and this tiny R lets just the centre pixel pass, as its
    // distance 0 is below r2. It also keeps d2 / r2 from dividing by zero.
    if (!(R > 0.0f))
        R = 0.001f;
    const int xt = int(float(width) * targetX), yt = int(float(height) * targetY);
    const int xs = int(float(width) * sourceX), ys = int(float(height) * sourceY);
    const float r2 = R * R;
    for (int dy = -E; dy <= E; ++dy) {
        // Target and source move together, so a pixel is copied only where both ends lie in the
        // image. A disc that hangs over an edge on one side loses the same part on the other.
        const int ty = yt + dy, sy = ys + dy;
        if (ty < 0 || ty >= height || sy < 0 || sy >= height)
            continue;
        for (int dx = -E; dx <= E; ++dx) {
            const int tx = xt + dx, sx = xs + dx;
            const float d2 = float(dx * dx + dy * dy);
            if (tx < 0 || tx >= width || sx < 0 || sx >= width || !(d2 < r2))
                continue;
            const float q = d2 / r2;
            // q is (d/R)^2, so its cube is the sixth power of the relative distance. Halfway out q
            // is 0.25, the cube 0.015625 and k = 4032 of 4096: the disc stays almost solid and
            // fades close to its rim.
            const int k = int((1.0f - q * q * q) * 4096.0f);
            unsigned short* t = dst + (size_t(ty) * size_t(width) + size_t(tx)) * 3;
            const unsigned short* s = src + (size_t(sy) * size_t(width) + size_t(sx)) * 3;
            for (int c = 0; c < 3; ++c)
                t[c] = (unsigned short)((k * int(s[c]) + (4096 - k) * int(t[c])) >> 12);
        }
    }
    return 0;
}

// Each stencil blends over the dst left by the ones before it, so list order matters where discs
// overlap. A bad coordinate skips that entry without stopping the rest. Null images are left to
// MP_UI_StencilCopy, whose result is not passed on.
void MP_UI_StencilCopyAll(int n, const float* targetX, const float* targetY, const float* radius,
                          const float* sourceX, const float* sourceY, int width, int height,
                          unsigned short* dst, const unsigned short* src) {
    if (!targetX || !targetY || !radius || !sourceX || !sourceY)
        return;
    n = std::min(n, 100);
    for (int i = 0; i < n; ++i)
        if (unit(targetX[i]) && unit(targetY[i]) && unit(sourceX[i]) && unit(sourceY[i]))
            MP_UI_StencilCopy(targetX[i], targetY[i], radius[i], sourceX[i], sourceY[i], width, height, dst,
                              src);
}

// Writes only ones and leaves the other bytes alone, so repeated calls on one zeroed map add up to
// the union of their discs. The map needs one byte per pixel.
int MP_StencilSetForbidden(float x, float y, float radius, int width, int height, unsigned char* map) {
    if (!map)
        return -2;
    float D = float(std::min(width, height)) * radius;
    const int E = D == D ? int(std::min(D, 1.0e6f)) : 0;
    if (!(D > 0.0f))
        D = 0.001f;
    const int cx = int(float(width) * x), cy = int(float(height) * y);
    for (int dy = -E; dy <= E; ++dy) {
        const int py = cy + dy;
        if (py < 0 || py >= height)
            continue;
        // The circle test solved per row: dx^2 must stay below D^2 - dy^2. With D = 5 and dy = 3
        // the limit is 16, so dx runs from -3 to 3, while dx = 4 gives exactly 16 and stays out.
        const float limit = D * D - float(dy * dy);
        for (int dx = -E; dx <= E; ++dx) {
            const int px = cx + dx;
            if (px >= 0 && px < width && float(dx * dx) < limit)
                map[size_t(py) * size_t(width) + size_t(px)] = 1;
        }
    }
    return 0;
}

// --- best source ------------------------------------------------------------------------------------------

namespace {

constexpr int kMaxSearchTasks = 32;

// One direction of the target's rim. Keeping pixel offsets lets the same pattern be laid around
// every candidate without computing sines again. The target values are complete only if valid is
// set.
struct RimSample {
    int dx[5], dy[5]; // offsets on the five rings, outermost first
    int target[15];   // the target's channels on the five rings
    bool valid;       // every ring sample lies inside the image around the target
};

// Shared by all tasks of one search. Apart from the three result arrays it is only read while they
// run, and a task writes just the entry of its own number, so no lock is needed.
struct SearchBlock {
    int width, height, m;
    const unsigned short* image;
    const unsigned char* forbidden;
    std::vector<RimSample> rim;
    float S;
    float stencil_bestx[kMaxSearchTasks];
    float stencil_besty[kMaxSearchTasks];
    float stencil_bestdist[kMaxSearchTasks];
};

// Takes every x_step-th column from x_first on, so the tasks interleave: of four tasks, task 1
// scans columns 1, 5, 9 and so on. It keeps the position with the smallest sum of absolute channel
// differences, the first one found among equals.
void MP_task_StencilFindBestMatch(TaskFuncParams tp) {
    auto& b = *static_cast<SearchBlock*>(tp.params_v);
    const int t = tp.x_first;
    // Upper bound of the sum: 15 channel differences of at most 65535 for each rim sample.
    const double start = double(b.S) * 15.0 * 65535.0;
    double best = start;
    int bx = -1, by = -1;
    for (int y = b.m; y + b.m < b.height; ++y) {
        const unsigned char* forbidden = b.forbidden + size_t(y) * size_t(b.width);
        for (int x = t; x < b.width; x += tp.x_step) {
            // The nominal disc must fit into the image around the candidate. The outer rings reach
            // up to 1.05 times the radius and may still cross the edge, which the sample loop
            // tests.
            if (x - b.m < 0 || x + b.m >= b.width || forbidden[x])
                continue;
            double sum = 0.0;
            bool stopped = false;
            for (const RimSample& s : b.rim) {
                if (!s.valid)
                    continue;
                const int ox = x + s.dx[0], oy = y + s.dy[0];
                // Testing the outermost ring is enough: the other four offsets point the same way
                // and are no longer, so their pixels lie between the candidate and this one. A
                // sample that leaves the image adds nothing to the sum.
                if (ox < 0 || ox >= b.width || oy < 0 || oy >= b.height)
                    continue;
                int part = 0;
                for (int q = 0; q < 5; ++q) {
                    const unsigned short* p =
                        b.image + (size_t(y + s.dy[q]) * size_t(b.width) + size_t(x + s.dx[q])) * 3;
                    for (int c = 0; c < 3; ++c)
                        part += std::abs(int(p[c]) - s.target[3 * q + c]);
                }
                sum += part;
                // The sum can only grow, so a candidate is dropped as soon as it reaches the best
                // one so far.
                if (sum >= best) {
                    stopped = true;
                    break;
                }
            }
            // The second test matters when no sample was counted: the sum is then 0 without a stop
            // and must not replace a best that is already 0.
            if (!stopped && sum < best) {
                best = sum;
                bx = x;
                by = y;
            }
        }
    }
    // Scales the sum to the mean difference per channel, 0 to 1. A task that found nothing still
    // holds its start value and reports S / N, at least 1, which no found position exceeds.
    const int N = int(b.S);
    b.stencil_bestx[t] = bx < 0 ? -1.0f : float(bx) / float(b.width);
    b.stencil_besty[t] = by < 0 ? -1.0f : float(by) / float(b.height);
    b.stencil_bestdist[t] = float(best / (double(N) * 15.0 * 65535.0));
}

} // namespace

signed char MP_MT_StencilFindBestMatch(int quality, int n, int index, const float* targetX,
                                       const float* targetY, const float* radius, int width, int height,
                                       const unsigned short* image, float* sourceX, float* sourceY) {
    const double stamp = MP_UI_GetActualTime();
    if (sourceX)
        *sourceX = -1.0f;
    if (sourceY)
        *sourceY = -1.0f;
    if (!targetX || !targetY || !radius || !image || !sourceX || !sourceY || width < 1 || height < 1 ||
        n < 1 || index < 0 || index >= n)
        return -2;
    if (!unit(targetX[index]) || !unit(targetY[index]))
        return -3;
    (void)quality; // the painter always asks for the full image; other qualities search it too
    auto* forbidden = static_cast<unsigned char*>(std::calloc(size_t(width) * size_t(height), 1));
    if (!forbidden)
        return -1;
    const int side = std::min(width, height);
    const float ri = radius[index];
    n = std::min(n, 100);
    // Widening each target disc by the searched radius turns "the discs must not overlap" into a
    // test of the centre alone. With a side of 1000 and radii 0.05 and 0.03, centres closer than
    // 50 + 30 + 1 = 81 pixels are ruled out; the last pixel is a margin.
    for (int j = 0; j < n; ++j)
        MP_StencilSetForbidden(targetX[j], targetY[j], radius[j] + ri + 1.0f / float(side), width, height,
                               forbidden);

    auto block = std::make_unique<SearchBlock>();
    SearchBlock& b = *block;
    b.width = width;
    b.height = height;
    b.image = image;
    b.forbidden = forbidden;
    const float m = ri * float(side);
    b.m = int(m);
    // A quarter of the circumference, so one sample for about every four pixels along the rim: a
    // radius of 100 pixels gives 157 samples. Tiny discs still get one.
    b.S = std::max(1.0f, ri * float(side) * 1.5707964f);
    const int N = int(std::min(b.S, 1.0e6f));
    const int xt = int(float(width) * targetX[index]), yt = int(float(height) * targetY[index]);
    b.rim.resize(size_t(N));
    for (int k = 0; k < N; ++k) {
        RimSample& s = b.rim[size_t(k)];
        const float theta = float(k) / b.S * 6.2831855f;
        s.valid = true;
        for (int q = 0; q < 5; ++q) {
            // Five rings from 1.05 down to 0.95 of the radius. For m = 100 they lie at 105, 102.5,
            // 100, 97.5 and 95 pixels before the offsets are cut to whole pixels.
            const float rho = (float(4 - q) * 1.05f * m + float(q) * 0.95f * m) / 4.0f;
            s.dx[q] = int(rho * std::sin(theta));
            s.dy[q] = int(rho * std::cos(theta));
            const int px = xt + s.dx[q], py = yt + s.dy[q];
            // A target at the very edge (x = 1) has ring samples outside even where the outer one is inside.
            if (px < 0 || px >= width || py < 0 || py >= height) {
                s.valid = false;
                continue;
            }
            const unsigned short* p = image + (size_t(py) * size_t(width) + size_t(px)) * 3;
            for (int c = 0; c < 3; ++c)
                s.target[3 * q + c] = p[c];
        }
    }

    // Each task needs a slot in the result arrays, which sets the upper limit; at least one task
    // runs even if the setting is 0.
    const int T = std::max(1, std::min(MP_idealThreadCount, kMaxSearchTasks));
    TaskFuncParams tp;
    tp.params_v = &b;
    tp.x_step = T;
    tp.y_start = 0;
    tp.y_end = height;
    for (int t = 0; t < T; ++t) {
        tp.x_first = t;
        C_AddTask(MP_task_StencilFindBestMatch, tp);
    }
    // The tasks read the map and the block through pointers, so both must stay alive until this
    // returns, and the result slots are complete only now.
    C_WaitTasks();
    std::free(forbidden);

    // On equal distances the lower task number wins, so among equally good spots the choice can
    // depend on the number of tasks.
    int chosen = 0;
    for (int t = 1; t < T; ++t)
        if (b.stencil_bestdist[t] < b.stencil_bestdist[chosen])
            chosen = t;
    std::printf("%6.2f ms - MP_StencilFindBestMatch - ME: %8.6f\n", MP_UI_CalcTimeDifference(stamp),
                double(b.stencil_bestdist[chosen]));
    if (b.stencil_bestx[chosen] < 0.0f)
        return -3;
    *sourceX = b.stencil_bestx[chosen];
    *sourceY = b.stencil_besty[chosen];
    return 0;
}

// --- variation picture ------------------------------------------------------------------------------------

void MP_stencilVariationCoefficients(float v, float* exponent, int* blend) {
    // v = 0 gives exponent 1.6 and weight 245, v = 1 gives 0.6 and 256. An exponent above 1 pushes
    // weak contrast down, one below 1 lifts it. At weight 256 nothing of the old picture remains.
    if (exponent)
        *exponent = 2.0f * (0.8f - 0.5f * v);
    if (blend)
        *blend = int((0.04f * v + 0.96f) * 256.0f);
}

namespace {

struct VariationBlock {
    int width, height, blend;
    const unsigned short* src;
    unsigned short* dst;
    short* grey;
    const float* table;
};

void MP_task_StencilGrey(TaskFuncParams tp) {
    const auto& b = *static_cast<const VariationBlock*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const unsigned short* p = b.src + size_t(y) * size_t(b.width) * 3;
        short* g = b.grey + size_t(y) * size_t(b.width);
        // The weights 1, 2, 1 add up to 4 and the shift divides by 8, so white becomes 262140 >> 3
        // = 32767, the largest value a short can hold.
        for (int x = 0; x < b.width; ++x, p += 3)
            g[x] = short((int(p[0]) + 2 * int(p[1]) + int(p[2])) >> 3);
    }
}

void MP_task_StencilVariation(TaskFuncParams tp) {
    const auto& b = *static_cast<const VariationBlock*>(tp.params_v);
    const int w = b.width, h = b.height;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        // Rows and columns beyond the border repeat the border pixel, so edge pixels need no
        // special case.
        const short* rows[3] = {b.grey + size_t(y > 0 ? y - 1 : 0) * size_t(w),
                                b.grey + size_t(y) * size_t(w),
                                b.grey + size_t(y + 1 < h ? y + 1 : h - 1) * size_t(w)};
        unsigned short* out = b.dst + size_t(y) * size_t(w) * 3;
        for (int x = 0; x < w; ++x, out += 3) {
            const int cols[3] = {x > 0 ? x - 1 : 0, x, x + 1 < w ? x + 1 : w - 1};
            const float g0 = float(rows[1][x]);
            float s = 0.0f;
            for (int ky = 0; ky < 3; ++ky)
                for (int kx = 0; kx < 3; ++kx) {
                    if (ky == 1 && kx == 1)
                        continue;
                    const float d = g0 - float(rows[ky][cols[kx]]);
                    s += d * d;
                }
            // The factor is 1 / (8 * 32767^2), the inverse of the largest possible sum over eight
            // neighbours. The root is thus the RMS difference as a share of full range, and the
            // minimum keeps rounding from running past the table.
            const int wv = std::min(65535, int(std::sqrt(s * 1.1642243e-10f) * 65535.0f));
            const int t = int(b.table[wv]);
            for (int c = 0; c < 3; ++c)
                out[c] = (unsigned short)((int(out[c]) * (256 - b.blend) + b.blend * t) >> 8);
        }
    }
}

} // namespace

// The stages must keep this order, as each reads what the one before wrote: grey from src, blur in
// place, table, contrast, stretch. dst is blended and not just overwritten, so it must already
// hold the picture when the call is made.
void MP_UI_StencilCalcVariationToBuffer(float v, int width, int height, const unsigned short* src,
                                        unsigned short* dst) {
    if (!src || !dst || width < 1 || height < 1)
        return;
    std::vector<short> grey;
    std::vector<float> table;
    std::unique_ptr<MP_Params> params;
    try {
        grey.resize(size_t(width) * size_t(height));
        table.resize(65536);
        params = std::make_unique<MP_Params>();
    } catch (const std::bad_alloc&) {
        return; // without the variation buffer nothing happens
    }
    float exponent;
    VariationBlock b{width, height, 0, src, dst, grey.data(), table.data()};
    MP_stencilVariationCoefficients(v, &exponent, &b.blend);
    mp_render::runRowBands(MP_task_StencilGrey, 0, height, &b);

    MP_initKernelParams(params.get());
    params->p[0][0] = 6.0f; // total radius 6 in two passes
    params->p[1][0] = 2.0f;
    MP_BlurSignedShortBuffer(width, height, grey.data(), grey.data(), 2, 2, params.get());

    // Computes the power once for each possible 16-bit contrast, sparing a pow call per pixel.
    for (int i = 0; i < 65536; ++i)
        table[size_t(i)] = std::pow(float(i) * 1.5259022e-05f, exponent) * 65535.0f;
    mp_render::runRowBands(MP_task_StencilVariation, 0, height, &b);

    // Stretch the result over the full range with the automatic black and white point.
    float lo = 0.0f, hi = 1.0f;
    MP_UI_GetMinMaxLuminance(dst, float(width), float(height), &lo, &hi);
    // Starts from fresh parameters so that the blur radii set above do not carry over into the
    // level step.
    MP_initKernelParams(params.get());
    params->p[0][0] = 0.0f;
    params->p[0][1] = 100.0f;
    params->lummin = lo;
    params->lummax = hi;
    MP_executeKernelOnCPU("MP_calcPixelautomaticbwpoint", width, height, dst, dst, 6, 6, params.get(), -1,
                          0.0f, 1.0f);
}
