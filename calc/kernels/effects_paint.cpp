// Painting styles: "Gemälde" (Oilpaint: local extremes melt into their window's mean colour), and the two
// patch painters "Pinselzeichnung" (Painting) and "Barock Gemälde" (Oelbild), which cut the picture into
// colour-homogeneous patches grown by flood fills from seeds in rings around the centre and paint every
// patch with its mean colour; Oelbild then lights the painting as a relief through the wax kernel.
//
// The fills follow a depth-first visiting order that decides which pixel joins which patch. They run on
// an explicit stack of frames that replays that order exactly, so a preset with a huge brush cannot
// overflow the thread's stack; the depth itself is bounded as well.

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_progress.h"
#include "effects_common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using namespace mp_effects;

/// Deepest fill path a patch painter follows (the brush slider at its top end).
constexpr int kMaxFillDepth = 1001;

inline float channel(uint16_t v) { return float(v) * mp::kInv65535; }

// --- Oilpaint ---------------------------------------------------------------------------------------------

void MP_Task_calcPixelOilpaintReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const mp::LaunchBlock*>(tp.params_v);
    const MP_Params& p = *b.params;
    const mp::ColumnWrap wrap(b.width, MP_UI_GetPanoramaMode() != 0);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* row = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        for (int x = 0; x < b.width; ++x, out += 3) {
            const uint16_t* c = row + size_t(x) * 3;
            const float c0[3] = {channel(c[0]), channel(c[1]), channel(c[2])};
            const float lum0 = p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2];
            const int64_t threshold = 3 * int64_t(65535.0f * lum0);
            int64_t n = 0, darker = 0, sum[3] = {0, 0, 0};
            mp::forEachWindowSample(b, wrap, x, y, [&](int, int, int column, int sampleRow) {
                const uint16_t* s = b.src + (size_t(sampleRow) * size_t(b.width) + size_t(column)) * 3;
                ++n;
                sum[0] += s[0], sum[1] += s[1], sum[2] += s[2];
                darker += int64_t(s[0]) + s[1] + s[2] < threshold;
            });
            if (n == 0) { // a step wider than the radius can leave the top rows without a window
                out[0] = out[1] = out[2] = 0;
            } else if ((n >> 2) < darker && darker < ((3 * n) >> 2)) {
                for (int ch = 0; ch < 3; ++ch)
                    out[ch] = mp::toChannel(c0[ch]);
            } else {
                for (int ch = 0; ch < 3; ++ch)
                    out[ch] = mp::toChannel(float(sum[ch]) * mp::kInv65535 / float(n));
            }
        }
    }
}

// --- Patch painters ---------------------------------------------------------------------------------------

/// Label map, per-label colour sums and pixel counts of a patch painting.
struct Patches {
    int width = 0, height = 0;
    int32_t* label = nullptr; // the shared scratch: not owned
    float* sums = nullptr;
    int32_t* counts = nullptr;

    ~Patches() {
        std::free(sums);
        std::free(counts);
    }
    bool obtain(int w, int h) {
        width = w, height = h;
        const uint64_t pixels = uint64_t(w) * uint64_t(h);
        label = static_cast<int32_t*>(MP_UpdateBuffer(pixels * 4));
        sums = static_cast<float*>(std::malloc(size_t(pixels) * 3 * sizeof(float)));
        counts = static_cast<int32_t*>(std::malloc(size_t(pixels) * sizeof(int32_t)));
        if (!label || !sums || !counts)
            return false;
        std::fill(label, label + pixels, -1);
        return true;
    }
    int32_t& at(int x, int y) { return label[size_t(y) * size_t(width) + size_t(x)]; }
};

/// Seeds in rings of growing Chebyshev distance around the centre, each ring row by row, top to bottom and
/// left to right; every still unlabelled pixel starts the next patch through fill(x, y, label). After each
/// ring j with j mod 511 = 0, progress start + share * j / (M + 1) * delta.
template <typename Fill>
int seedRings(Patches& pt, float share, Fill&& fill) {
    const int cx = pt.width >> 1, cy = pt.height >> 1;
    const int rings = std::max(pt.width, pt.height) >> 1;
    int next = 0;
    auto visit = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= pt.width || y >= pt.height || pt.at(x, y) >= 0)
            return;
        fill(x, y, next);
        ++next;
    };
    for (int j = 0; j <= rings; ++j) {
        for (int y = cy - j; y <= cy + j; ++y) {
            if (y < 0 || y >= pt.height)
                continue;
            if (y == cy - j || y == cy + j) {
                for (int x = cx - j; x <= cx + j; ++x)
                    visit(x, y);
            } else {
                visit(cx - j, y);
                visit(cx + j, y);
            }
        }
        if (j % 511 == 0 && _category >= 0)
            C_AddMessage(_category, _progressstart + share * float(j) / float(rings + 1) * _progressdelta);
    }
    return next;
}

struct MeanBlock : mp::LaunchBlock {
    const Patches* patches = nullptr;
};

/// Every pixel receives its patch's mean colour.
void MP_Task_calcPixelPatchMeanReduced(TaskFuncParams tp) {
    const auto& b = *static_cast<const MeanBlock*>(tp.params_v);
    const Patches& pt = *b.patches;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        uint16_t* out = b.target + size_t(y) * size_t(b.width) * 3;
        const int32_t* lab = pt.label + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, out += 3) {
            const float* s = pt.sums + size_t(lab[x]) * 3;
            const float n = float(pt.counts[lab[x]]);
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = uint16_t(s[ch] / n * 65535.0f);
        }
    }
}

void MP_Task_calcPixelPaintingReduced(TaskFuncParams tp) { MP_Task_calcPixelPatchMeanReduced(tp); }

/// Patch sums of the source's channel floats in one linear pass, then the mean pass in blocks.
void paintMeans(Patches& pt, int patches, const uint16_t* src, uint16_t* dst, MP_Params* params,
                MP_TaskFunc task, const char* name) {
    std::fill(pt.sums, pt.sums + size_t(patches) * 3, 0.0f);
    std::fill(pt.counts, pt.counts + patches, 0);
    const size_t pixels = size_t(pt.width) * size_t(pt.height);
    for (size_t i = 0; i < pixels; ++i) {
        float* s = pt.sums + size_t(pt.label[i]) * 3;
        for (int ch = 0; ch < 3; ++ch)
            s[ch] += channel(src[i * 3 + ch]);
        ++pt.counts[pt.label[i]];
    }
    auto block = blockOver<MeanBlock>(pt.width, pt.height, src, params);
    block.patches = &pt;
    block.target = dst;
    mp::runMainPass(task, block, mp::mainPassOf(name));
}

/// Depth limit of a fill from the brush slider: trunc(brush^1.2 * 1000 * scale^2 + 1), kept to
/// 1..kMaxFillDepth whatever a stored preset or the preview scale hold.
int fillDepth(float brush, const MP_Params* params) {
    const double b = std::clamp(double(brush), 0.0, 1.0);
    const double psf = double(params->previewscalingfactor);
    const double d = std::pow(float(b), 1.2f) * 1000.0 * psf * psf + 1.0;
    return !(d >= 1.0) ? 1 : (d >= kMaxFillDepth ? kMaxFillDepth : int(d));
}

/// The "Schärfe" slider as the fills use it: a seed must always paint itself (a negative or undefined value
/// from a preset would leave it unlabelled), and a huge one means every colour, not an integer overflow.
float fillTolerance(float sharpness) {
    return sharpness > 0.0f ? (sharpness < 100.0f ? sharpness : 100.0f) : 0.0f;
}

/// Four-neighbour fill of Painting: from (x, y), pixels within the tolerance of the seed colour join the
/// patch; the tolerance shrinks by 0.998 per step and the path is at most maxDepth long. Neighbours are
/// visited up, left, right, down, depth first. Panorama mode continues across the left and right borders.
struct PaintingFill {
    Patches& pt;
    const uint16_t* src;
    bool panorama;
    int maxDepth;
    float tolerance0;

    struct Frame {
        int x, y, depth;
        float tolerance;
        int next; // -1: not yet entered; else the next neighbour to visit
    };
    std::vector<Frame> stack;

    void operator()(int sx, int sy, int label) {
        const uint16_t* seed = src + (size_t(sy) * size_t(pt.width) + size_t(sx)) * 3;
        const int seedColour[3] = {seed[0], seed[1], seed[2]};
        stack.clear();
        stack.push_back({sx, sy, 0, tolerance0, -1});
        while (!stack.empty()) {
            Frame& f = stack.back();
            if (f.next < 0) {
                if (panorama) {
                    if (f.x < 0)
                        f.x += pt.width;
                    else if (f.x >= pt.width)
                        f.x -= pt.width;
                    if (f.y < 0 || f.y >= pt.height) {
                        stack.pop_back();
                        continue;
                    }
                }
                if (f.depth >= maxDepth || pt.at(f.x, f.y) >= 0) {
                    stack.pop_back();
                    continue;
                }
                const uint16_t* c = src + (size_t(f.y) * size_t(pt.width) + size_t(f.x)) * 3;
                const int t = int(f.tolerance);
                if (std::abs(seedColour[0] - int(c[0])) > t || std::abs(seedColour[1] - int(c[1])) > t ||
                    std::abs(seedColour[2] - int(c[2])) > t) {
                    stack.pop_back();
                    continue;
                }
                pt.at(f.x, f.y) = label;
                f.depth += 1;
                f.tolerance *= 0.998f;
                f.next = 0;
            }
            if (f.next > 3) {
                stack.pop_back();
                continue;
            }
            const int dir = f.next++;
            const int dx = dir == 1 ? -1 : (dir == 2 ? 1 : 0);
            const int dy = dir == 0 ? -1 : (dir == 3 ? 1 : 0);
            const int nx = f.x + dx, ny = f.y + dy;
            const bool inside = panorama ? true : (nx >= 0 && nx < pt.width && ny >= 0 && ny < pt.height);
            if (inside) {
                const Frame child{nx, ny, f.depth, f.tolerance, -1};
                stack.push_back(child); // f is not used after the push (the vector may move)
            }
        }
    }
};

void MP_TaskPre2_calcPixelOelbild(TaskFuncParams tp) {
    const auto& b = *static_cast<const mp::LaunchBlock*>(tp.params_v);
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t* px = b.src + size_t(y) * size_t(b.width) * 3;
        uint16_t* out = b.lum + size_t(y) * size_t(b.width);
        for (int x = 0; x < b.width; ++x, px += 3)
            out[x] = uint16_t((int(px[0]) + 2 * int(px[1]) + int(px[2])) >> 2);
    }
}

void MP_Task_calcPixelOelbildReduced(TaskFuncParams tp) { MP_Task_calcPixelPatchMeanReduced(tp); }

/// Eight-neighbour fill of Oelbild on the luminance image: a pixel joins when its luminance lies within
/// S - depth of the pixel the fill came from; the unlabelled neighbours are then followed darkest first
/// (equal ones in the order up-left, up, up-right, left, right, down-left, down, down-right). Panorama mode
/// continues across the left and right borders.
struct OelbildFill {
    Patches& pt;
    const uint16_t* lum;
    bool panorama;
    int maxDepth;
    int sharpness;

    struct Frame {
        int x, y, depth, parent;
        int count = -1; // -1: not yet entered; else the number of collected neighbours
        int next = 0;
        int nx[8], ny[8];
    };
    std::vector<Frame> stack;

    int lumAt(int x, int y) const { return lum[size_t(y) * size_t(pt.width) + size_t(x)]; }

    // Labels the frame's pixel and collects its neighbours, or returns false when the fill stops here.
    bool enter(Frame& f, int label) {
        if (panorama)
            f.x = f.x < 0 ? f.x + pt.width : (f.x >= pt.width ? f.x - pt.width : f.x);
        if (f.x < 0 || f.y < 0 || f.x >= pt.width || f.y >= pt.height || f.depth >= maxDepth ||
            pt.at(f.x, f.y) >= 0)
            return false;
        const int c = lumAt(f.x, f.y);
        if (std::abs(f.parent - c) > sharpness - f.depth)
            return false;
        pt.at(f.x, f.y) = label;
        f.parent = c; // from here on: this pixel's luminance, handed to the neighbours
        f.count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            const int y = f.y + dy;
            if (y < 0 || y >= pt.height)
                continue;
            for (int dx = -1; dx <= 1; ++dx) {
                int x = f.x + dx;
                if (dx == 0 && dy == 0)
                    continue;
                if (panorama)
                    x = (x + pt.width) % pt.width;
                else if (x < 0 || x >= pt.width)
                    continue;
                if (pt.at(x, y) < 0)
                    f.nx[f.count] = x, f.ny[f.count] = y, ++f.count;
            }
        }
        // stable insertion sort by luminance: equal neighbours keep their collecting order
        for (int i = 1; i < f.count; ++i)
            for (int j = i; j > 0 && lumAt(f.nx[j], f.ny[j]) < lumAt(f.nx[j - 1], f.ny[j - 1]); --j) {
                std::swap(f.nx[j], f.nx[j - 1]);
                std::swap(f.ny[j], f.ny[j - 1]);
            }
        return true;
    }

    void operator()(int sx, int sy, int label) {
        stack.clear();
        Frame seed;
        seed.x = sx, seed.y = sy, seed.depth = 0, seed.parent = lumAt(sx, sy);
        stack.push_back(seed);
        while (!stack.empty()) {
            Frame& f = stack.back();
            if (f.count < 0 && !enter(f, label)) {
                stack.pop_back();
                continue;
            }
            if (f.next >= f.count) {
                stack.pop_back();
                continue;
            }
            Frame child;
            child.x = f.nx[f.next], child.y = f.ny[f.next], child.depth = f.depth + 1,
            child.parent = f.parent;
            ++f.next;
            stack.push_back(child); // f is not used after the push (the vector may move)
        }
    }
};

} // namespace

int MP_calcPixelOilpaint(int width, int height, const unsigned short* src, unsigned short* dst, int,
                         int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    auto block = blockOver<mp::LaunchBlock>(width, height, src, params);
    const mp::Window w = mp::windowFor(500.0f, params->p[0][0], params);
    block.r = w.r;
    block.s = w.s;
    return runIntoScratch("MP_calcPixelOilpaint", nullptr, MP_Task_calcPixelOilpaintReduced, block, dst,
                          dstBpp);
}

int MP_calcPixelPainting(int width, int height, const unsigned short* src, unsigned short* dst, int, int,
                         MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    Patches pt;
    if (!pt.obtain(width, height))
        return -1;
    PaintingFill fill{pt,
                      src,
                      MP_UI_GetPanoramaMode() != 0,
                      fillDepth(params->p[0][0], params),
                      0.6f * fillTolerance(params->p[1][0]) * 65535.0f,
                      {}};
    fill.stack.reserve(size_t(fill.maxDepth) + 2);
    const int patches = seedRings(pt, 1.0f, fill);
    paintMeans(pt, patches, src, dst, params, MP_Task_calcPixelPaintingReduced, "MP_calcPixelPainting");
    return 0;
}

int MP_calcPixelOelbild(int width, int height, const unsigned short* src, unsigned short* dst, int srcBpp,
                        int dstBpp, MP_Params* params) {
    if (const int c = mp::checkLaunch(width, height, src, dst, params); c != mp::kLaunch)
        return c;
    Patches pt;
    auto* lum = static_cast<uint16_t*>(std::malloc(size_t(width) * size_t(height) * sizeof(uint16_t)));
    if (!lum || !pt.obtain(width, height)) {
        std::free(lum);
        return -1;
    }
    MP_Params relief = *params;
    auto block = blockOver<mp::LaunchBlock>(width, height, src, params);
    block.lum = lum;
    mp::runRowPass(MP_TaskPre2_calcPixelOelbild, block);
    OelbildFill fill{pt,
                     lum,
                     MP_UI_GetPanoramaMode() != 0,
                     fillDepth(params->p[1][0], params),
                     int(0.04f * fillTolerance(params->p[2][0]) * 3.0f * 65535.0f),
                     {}};
    fill.stack.reserve(size_t(fill.maxDepth) + 2);
    const int patches = seedRings(pt, 0.5f, fill);
    paintMeans(pt, patches, src, dst, params, MP_Task_calcPixelOelbildReduced, "MP_calcPixelOelbild");
    std::free(lum);
    if (_category >= 0)
        C_AddMessage(_category, _progressstart + 0.75f * _progressdelta);
    // The painting is lit as a relief; the light moves within the middle 30 % of the picture. Without
    // the relief's buffer the painting stays unlit.
    relief.p[1][0] = 0.5f;
    relief.p[2][0] = 0.35f + 0.3f * params->p[3][0];
    relief.p[2][1] = 0.35f + 0.3f * params->p[3][1];
    MP_calcPixelWaxPaint(width, height, dst, dst, srcBpp, dstBpp, &relief);
    return 0;
}
