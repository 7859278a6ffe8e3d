/*
 * Marks the pixels of a picture as dark (0), bright (1) or undecided (2) against the middle of the
 * brightness distribution, and uses such bitmaps to find places where a picture disagrees with a
 * reference. MP_CalcDeGhost fills a bitmap with one of the two converters, compares it tile by
 * tile and paints strokes of negated strength into the manual maps it is given.
 * MP_CalcDeGhostLuminanceBalance starts from the manual maps of a series: one task sums them into
 * an amount per pixel, the amount is blurred, and a second task moves the result's brightness
 * towards the master's by it. These steps must run in that order and share their buffers through
 * one BalanceBlock.
 */
#include "MP_deghost.h"

#include "MP_largealloc.h"
#include "MP_launch.h"
#include "MP_later.h"
#include "MP_merge.h"
#include "MP_state.h"
#include "buildform.h"
#include "kernelthreads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kIndexCount = 16384;
// The window row at distance dy reaches 7 - |dy| pixels to each side, so a window clear of the
// borders holds 113 pixels.
constexpr int kWindow = 7; // radius of the local diamond window

// The weighted sum is at most 4 x 65535 = 262140, and shifted by 4 that is 16383, the last of the
// kIndexCount bins.
inline int lumIndex(const unsigned short* p) { return (int(p[0]) + 2 * int(p[1]) + int(p[2])) >> 4; }

// The j with C(j) < target <= C(j + 1), or -1 when there is none.
int crossing(const std::vector<int>& cumulative, long long target) {
    // The bin returned lies just before the one that reaches the target: sums 3, 10, 20 with
    // target 10 give 0. A target that bin 0 already reaches gives -1.
    for (int j = 0; j < kIndexCount - 1; ++j)
        if (cumulative[size_t(j)] < target && target <= cumulative[size_t(j) + 1])
            return j;
    return -1;
}

// The global 45 % and 55 % points from a histogram on a grid of about 400 x 400 samples.
void globalPoints(const unsigned short* image, int width, int height, float* p45, float* p55) {
    std::vector<int> hist(kIndexCount, 0);
    // The integer division makes the grid finer than 400 for many sizes: a width of 1000 gives
    // step 2 and 500 samples.
    const int sx = std::max(1, width / 400), sy = std::max(1, height / 400);
    long long n = 0;
    for (int y = 0; y < height; y += sy) {
        const unsigned short* row = image + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; x += sx, ++n)
            ++hist[size_t(lumIndex(row + size_t(x) * 3))];
    }
    for (int i = 1; i < kIndexCount; ++i)
        hist[size_t(i)] += hist[size_t(i - 1)];
    // If bin 0 alone holds 55 % of the samples, both searches fail and the points become 0 and 1,
    // which MP_CalcDeGhost rejects as unusable.
    const int a = crossing(hist, n * 45 / 100), b = crossing(hist, n * 55 / 100);
    *p45 = a < 0 ? 0.0f : float(a) / 16383.0f;
    *p55 = b < 0 ? 1.0f : float(b) / 16383.0f;
}

template <typename T>
inline void put(T* p, T v) {
    if (p)
        *p = v;
}

// Histogram of a local window: 256 bins and 16 coarse bins of 16, so that a percentile is found in about
// 32 steps instead of up to 256.
struct WindowHistogram {
    // Each coarse bin is the sum of its 16 fine bins and n the sum of them all; add and remove
    // must keep the three in step. Values must lie in 0..255, and only a value added before may be
    // removed.
    int fine[256];
    int coarse[16];
    int n;
    void clear() {
        std::memset(fine, 0, sizeof fine);
        std::memset(coarse, 0, sizeof coarse);
        n = 0;
    }
    void add(int v) {
        ++fine[v];
        ++coarse[v >> 4];
        ++n;
    }
    void remove(int v) {
        --fine[v];
        --coarse[v >> 4];
        --n;
    }
    // First bin from `from` on whose running sum (from bin 0) exceeds target, given the running sum up to
    // and including from - 1 in `sum`; 256 when none does. `sum` ends as the running sum at the bin found.
    int firstAbove(int from, long long target, long long& sum) const {
        int t = from;
        for (; t < 256 && (t & 15) != 0; ++t) { // finish the block that `from` lies in
            sum += fine[t];
            if (sum > target)
                return t;
        }
        // A block whose whole count still leaves the sum at or below the target cannot hold the
        // bin, so it is skipped in one step.
        int c = t >> 4;
        while (c < 16 && sum + coarse[c] <= target)
            sum += coarse[c++];
        if (c == 16)
            return 256;
        // No upper bound is needed: the block's total is known to pass the target, so the return
        // comes within its 16 bins.
        for (t = c << 4;; ++t) {
            sum += fine[t];
            if (sum > target)
                return t;
        }
    }
};

// Classification of a pixel's 8-bit index w against the 45 % and 55 % points of its window.
inline unsigned char classifyLocal(const WindowHistogram& h, int w) {
    // The points follow the pixels actually in the window: 113 give a = 50 and b = 62, a corner
    // window of 36 gives 16 and 19.
    const long long a = (long long)h.n * 45 / 100, b = (long long)h.n * 55 / 100;
    long long sum = 0;
    int L = h.firstAbove(0, a, sum);
    int U = 255;
    if (L > 254) {
        L = 255; // no lower point: nothing is dark or bright but by the extremes
    } else if (sum > b) {
        // One bin spans both points, as in a flat area; a pixel in that bin is then neither above
        // U nor below L and becomes undecided.
        U = L;
    } else {
        U = std::min(255, h.firstAbove(L + 1, b, sum));
    }
    // Values above 247 and, below, values up to 8 stay undecided even when they lie outside the
    // two points.
    if (w > U && w <= 247)
        return 1;
    if (w < L && w > 8)
        return 0;
    return 2;
}

// Both tasks read this block through params_v. Only the first `slots` entries of `manual` are
// filled; `ghost` is allocated and freed by MP_CalcDeGhostLuminanceBalance, the other buffers
// belong to the series.
struct BalanceBlock : mp::LaunchBlock {
    const short* manual[MP_MAX_SERIES_IMAGES] = {};
    int slots = 0;
    short* ghost = nullptr;
    const unsigned short* master = nullptr;
    unsigned short* result = nullptr;
};

inline const BalanceBlock& balanceOf(const TaskFuncParams& tp) {
    return *static_cast<const BalanceBlock*>(tp.params_v);
}

} // namespace

// One pair of thresholds serves the whole picture, and both count as undecided: with l = 5000 and
// h = 7000, index 4999 gives 0, 5000 and 7000 give 2, 7001 gives 1. On bad input the outputs stay
// unwritten.
void MP_convertToDeGhostMTB(const unsigned short* image, unsigned char* bitmap, int width, int height,
                            float* low, float* high) {
    if (!image || !bitmap || width < 1 || height < 1)
        return;
    float p45 = 0.0f, p55 = 1.0f;
    globalPoints(image, width, height, &p45, &p55);
    const int l = int(p45 * 16383.0f), h = int(16383.0f * p55);
    const size_t n = size_t(width) * size_t(height);
    for (size_t i = 0; i < n; ++i) {
        const int v = lumIndex(image + 3 * i);
        bitmap[i] = static_cast<unsigned char>(v > h ? 1 : (v >= l ? 2 : 0));
    }
    put(low, p45);
    put(high, p55);
}

// The global points are only reported to the caller here; each pixel is classified by the points
// of its own window.
void MP_convertToDeGhostMTBlocal(const unsigned short* image, unsigned char* bitmap, int width, int height,
                                 float* low, float* high) {
    if (!image || !bitmap || width < 1 || height < 1)
        return;
    float p45 = 0.0f, p55 = 1.0f;
    globalPoints(image, width, height, &p45, &p55);
    put(low, p45);
    put(high, p55);

    // 8-bit index plane, then a histogram that slides along each row: stepping one column drops the
    // leftmost pixel of every window row and adds the next one on the right.
    const size_t w = size_t(width);
    std::vector<unsigned char> index(w * size_t(height));
    for (size_t i = 0; i < index.size(); ++i)
        index[i] = static_cast<unsigned char>(
            (int(image[3 * i]) + 2 * int(image[3 * i + 1]) + int(image[3 * i + 2])) >> 10);
    WindowHistogram hist;
    for (int y = 0; y < height; ++y) {
        hist.clear();
        // Window rows outside the picture are left out, and columns likewise below, so windows
        // shrink at the borders instead of repeating edge pixels.
        const int dyA = std::max(-kWindow, -y), dyB = std::min(kWindow, height - 1 - y);
        for (int dy = dyA; dy <= dyB; ++dy) {
            const int hw = kWindow - std::abs(dy);
            const unsigned char* row = index.data() + size_t(y + dy) * w;
            for (int x = 0; x <= std::min(width - 1, hw); ++x)
                hist.add(row[x]);
        }
        unsigned char* out = bitmap + size_t(y) * w;
        const unsigned char* own = index.data() + size_t(y) * w;
        for (int x = 0;; ++x) {
            out[x] = classifyLocal(hist, own[x]);
            if (x + 1 >= width)
                break;
            // The histogram moves from column x to x + 1. The bounds tests mirror those of the
            // first fill, so a pixel is removed only if it was counted.
            for (int dy = dyA; dy <= dyB; ++dy) {
                const int hw = kWindow - std::abs(dy);
                const unsigned char* row = index.data() + size_t(y + dy) * w;
                if (x - hw >= 0)
                    hist.remove(row[x - hw]);
                if (x + 1 + hw < width)
                    hist.add(row[x + 1 + hw]);
            }
        }
    }
}

// `reference` must be a bitmap of the same width x height with the codes 0, 1 and 2. Returns 1
// when a tile was marked, 0 when none was or the picture cannot be judged, -1 when memory runs
// out. Either map may be null.
int MP_CalcDeGhost(int width, int height, int fullWidth, int fullHeight, const unsigned short* image,
                   const unsigned char* reference, float strength, short* previewManual, short* fullManual) {
    if (!image || !reference || width < 1 || height < 1)
        return 0;
    unsigned char* bitmap = static_cast<unsigned char*>(std::malloc(size_t(width) * size_t(height)));
    if (!bitmap)
        return -1;
    const bool local = MP_UI_GetDeGhostLocalMode() == 1;
    float p45 = 0.0f, p55 = 1.0f;
    if (local)
        MP_convertToDeGhostMTBlocal(image, bitmap, width, height, &p45, &p55);
    else
        MP_convertToDeGhostMTB(image, bitmap, width, height, &p45, &p55);
    const float limit = local ? 0.18f : 0.15f;
    // Both modes are judged by the global points, which the local converter supplies as well.
    if (p45 <= 0.02f || p45 >= 0.98f || p55 <= 0.02f || p55 >= 0.98f) {
        std::free(bitmap); // too dark or too bright to judge
        return 0;
    }

    // Preview to full size; the state's factor, or the sizes themselves when it is unusable.
    float scale = MP_UI_GetPreviewScalingFactor();
    // The negated comparison also catches NaN, which would otherwise reach the divisions by scale
    // below.
    if (!(scale > 0.0f) || !std::isfinite(scale))
        scale = fullWidth > 0 ? float(width) / float(fullWidth) : 1.0f;
    const bool seam = lumivo::isLaterForm() && MP_UI_GetPanoramaMergeMode() == 1;
    const auto paint = [&](int mapW, int mapH, short* map, float cx, float cy, float r, float s) {
        if (!map || mapW < 1 || mapH < 1)
            return;
        MP_UI_BrushPaint(mapW, mapH, map, cx, cy, r, s);
        if (seam) { // continue strokes across the seam of a 360 degree panorama
            MP_UI_BrushPaint(mapW, mapH, map, cx + float(mapW), cy, r, s);
            MP_UI_BrushPaint(mapW, mapH, map, cx - float(mapW), cy, r, s);
        }
    };

    int result = 0;
    // Large tiles go first, from 16 down to 4 pixels, so that smaller ones only pick up what the
    // larger ones did not mark.
    for (int f = 16; f >= 4; f -= 2) {
        for (int y0 = 0; y0 < height; y0 += f)
            for (int x0 = 0; x0 < width; x0 += f) {
                const int y1 = std::min(height, y0 + f), x1 = std::min(width, x0 + f);
                int mismatches = 0, undecided = 0;
                for (int y = y0; y < y1; ++y) {
                    const unsigned char* r = reference + size_t(y) * size_t(width);
                    const unsigned char* e = bitmap + size_t(y) * size_t(width);
                    for (int x = x0; x < x1; ++x) {
                        if (r[x] == 2 || e[x] == 2)
                            ++undecided;
                        else if (r[x] != e[x])
                            ++mismatches;
                    }
                }
                // T is the true area of a tile cut by the border. For a full 16 x 16 tile (256
                // pixels) the limit 0.18 asks for at least 47 mismatches, 0.15 for 39, with at
                // most 171 undecided pixels.
                const float T = float((y1 - y0) * (x1 - x0));
                if (!(float(mismatches) / T > limit && float(undecided) / T < 0.67f))
                    continue;
                // A marked tile turns undecided, so later, smaller tiles do not count its
                // mismatches again.
                for (int y = y0; y < y1; ++y)
                    std::memset(bitmap + size_t(y) * size_t(width) + size_t(x0), 2, size_t(x1 - x0));
                // The fourth root keeps weak mismatches visible: a share of 0.25 still gives about
                // 0.71 of the strength.
                const float s = -strength * std::pow(float(mismatches) / T, 0.25f);
                // The radius shrinks more slowly than the tile: 36 pixels for 16, about 12 for 4.
                const float R = 36.0f * std::pow(float(f) * 0.0625f, 0.8f);
                const float cx = float(x0 + (f >> 1)), cy = float(y0 + (f >> 1));
                paint(width, height, previewManual, cx, cy, R, s);
                // Dividing by scale leads from preview to full size: at 0.25 a centre of 8 becomes
                // 32 and a radius of 36 becomes 144.
                paint(fullWidth, fullHeight, fullManual, cx / scale, cy / scale, R / scale, s);
                result = 1;
            }
    }
    std::free(bitmap);
    return result;
}

// Negative weights add up at half their size, while of the positive ones only the largest counts
// against them: -16000, -8000 and 3000 give 8000 + 4000 - 3000 = 9000. The sum is capped before
// the subtraction, so the amount fits a short.
void MP_task_CalcDeGhostSumManualWeights(TaskFuncParams tp) {
    const BalanceBlock& b = balanceOf(tp);
    const size_t w = size_t(b.width);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const size_t i0 = size_t(y) * w;
        for (size_t x = 0; x < w; ++x) {
            int32_t ghosted = 0, kept = 0;
            for (int k = 0; k < b.slots; ++k) {
                const int32_t m = b.manual[k][i0 + x];
                if (m < 0)
                    ghosted += (-m) >> 1;
                else
                    kept = std::max(kept, m);
            }
            b.ghost[i0 + x] = short(std::max(0, std::min(ghosted, int32_t(32767)) - kept));
        }
    }
}

void MP_task_CalcDeGhostLuminanceBalnce(TaskFuncParams tp) {
    const BalanceBlock& b = balanceOf(tp);
    const size_t w = size_t(b.width);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        for (size_t x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            unsigned short* r = b.result + 3 * i;
            const int sum = int(r[0]) + int(r[1]) + int(r[2]);
            // A black pixel has no brightness to scale, and its sum would be the divisor below.
            if (sum <= 0)
                continue;
            const unsigned short* m = b.master + 3 * i;
            // 16383 is half of a full negative weight, so a single map at -32767 already gives t =
            // 1.
            const float t = std::min(float(b.ghost[i]) / 16383.0f, 1.0f);
            // Blends between the unchanged pixel and the master's brightness: sums of 60000 in the
            // master and 30000 in the result at t = 0.5 give 1.5. One factor for all three
            // channels keeps their ratios unless one is clipped.
            const float factor = float(int(m[0]) + int(m[1]) + int(m[2])) / float(sum) * t + (1.0f - t);
            for (int c = 0; c < 3; ++c) {
                const float v = float(r[c]) * factor;
                r[c] = static_cast<unsigned short>(v >= 65535.0f ? 65535.0f : v);
            }
        }
    }
}

// Changes sp->result in place. Returns 0 when done or when there is nothing to balance, -1 without
// a series or master or when the buffer or the blur fails; the result is then untouched.
int MP_CalcDeGhostLuminanceBalance(MP_SeriesParams* sp, int width, int height) {
    if (!sp || !sp->master)
        return -1;
    if (!sp->result || width < 1 || height < 1)
        return 0; // nothing to balance
    BalanceBlock b;
    b.width = width;
    b.height = height;
    b.master = sp->master;
    b.result = sp->result;
    for (int k = 0; k < MP_MAX_SERIES_IMAGES; ++k)
        if (sp->manualweightmaps[k] && sp->manualweightmaps[k] != MP_NeutralManualWeights())
            b.manual[b.slots++] = sp->manualweightmaps[k]; // a neutral map adds nothing to the sums
    b.ghost = static_cast<short*>(MP_allocLarge(size_t(width) * size_t(height) * sizeof(short)));
    if (!b.ghost)
        return -1;
    const mp::MainPass quiet{64, 0}; // blocks of T x 64 rows, no progress of its own
    mp::runMainPass(MP_task_CalcDeGhostSumManualWeights, b, quiet);
    MP_Params blur;
    MP_ClearParams(&blur);
    // The blur grows with the picture: 4000 x 3000 gives 400.
    blur.p[0][0] = float(std::max(width, height) / 10);
    blur.p[1][0] = 1.0f;
    if (MP_BlurSignedShortBuffer(width, height, b.ghost, b.ghost, 2, 2, &blur) != 0) {
        MP_freeLarge(b.ghost); // an unblurred amount would leave hard seams: the result stays as it is
        return -1;
    }
    mp::runMainPass(MP_task_CalcDeGhostLuminanceBalnce, b, quiet);
    MP_freeLarge(b.ghost);
    return 0;
}
