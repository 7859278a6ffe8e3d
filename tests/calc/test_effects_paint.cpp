// Oilpaint and the patch painters against models of their formulas (windows, seed rings, depth-first
// fills written recursively here), in place, on 1 and 8 threads, through the production path, in panorama
// mode, and the bounded fill depth of a preset with an oversized brush.

#include "effects_fixture.h"

#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_policy.h"
#include "MP_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

using effects::Expected;
using testimg::Image16;

namespace {

using EffectsPaintTest = effects::EffectsTest;

// Runs the kernel's own parameter completion on a private copy, because oilpaintModel reads fields
// such as lx and loopstep that the caller's raw set is not expected to hold. Taking p by value
// leaves the caller's set untouched.
MP_Params completed(const char* kernel, const Image16& src, MP_Params p) {
    MP_completeKernelParams(kernel, src.width, src.height, &p);
    return p;
}

Expected oilpaintModel(const Image16& src, const MP_Params& raw) {
    const MP_Params p = completed("MP_calcPixelOilpaint", src, raw);
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    const int r0 = int(500.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    // The sampling step grows with the radius, and the radius is then cut to a multiple of the
    // step so that the offsets counted from -r land on the centre. With r0 = 10 and s = 3, r
    // becomes 9 and the offsets run -9, -6, ... 0 ... 9. The outer max keeps r at 1 when r0 is
    // below s.
    const int s = std::max(1, p.loopstep + r0 / std::max(1, int(p.cpu_loopstep_mulitplier)));
    const int r = std::max(1, r0 - r0 % s);
    Expected e(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const uint16_t* c = src.px(x, y);
            const double l0 = (p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2]) / 65535.0;
            // Compares channel sums against three times the centre's luminance, which saves a
            // division per sample. The luminance is truncated before it is tripled: 100.7 gives
            // 300, not 302.
            const long threshold = 3 * long(65535.0 * l0);
            long n = 0, darker = 0;
            double sum[3] = {0, 0, 0};
            int y1 = -r;
            // The two modes start at different rows. Panorama clamps straight to the top edge,
            // while the other mode advances in whole steps and so stays on the grid around the
            // centre. With r = 9, s = 3 and y = 4 the first row offset is -4 in panorama and -3
            // otherwise.
            if (pano)
                y1 = std::max(-r, -y);
            else
                while (y + y1 < 0)
                    y1 += s;
            for (int ky = y1; ky <= std::min(r, src.height - 1 - y); ky += s) {
                // Half width of the window in this row; the table is centred, so entry 500 belongs
                // to the pixel's own row.
                const int lx = p.lx[500 + ky];
                int kx1 = -lx, kx2 = lx;
                if (!pano) {
                    while (x + kx1 < 0)
                        kx1 += s;
                    kx2 = std::min(lx, src.width - 1 - x);
                }
                for (int kx = kx1; kx <= kx2; kx += s) {
                    // The remainder is taken twice because it is negative for a negative column: x
                    // = 0, kx = -3 in a width of 41 reads column 38. Outside panorama mode the
                    // bounds above already keep the column inside.
                    const uint16_t* q = src.px(((x + kx) % src.width + src.width) % src.width, y + ky);
                    ++n;
                    darker += long(q[0]) + q[1] + q[2] < threshold;
                    for (int ch = 0; ch < 3; ++ch)
                        sum[ch] += q[ch];
                }
            }
            for (int ch = 0; ch < 3; ++ch) {
                // The pixel keeps its colour only where the darker samples are strictly between a
                // quarter and three quarters of the window; otherwise it takes the mean. With n =
                // 49 the limits are 12 and 36, so 13 to 35 darker samples keep it. A flat window
                // has none darker and is averaged.
                const bool keep = n > 0 && (n >> 2) < darker && darker < ((3 * n) >> 2);
                e.img.px(x, y)[ch] = keep ? c[ch] : (n == 0 ? 0 : uint16_t(sum[ch] / n));
            }
        }
    return e;
}

// The seeds of both patch painters: rings of Chebyshev distance around (w/2, h/2), row by row.
void forEachSeed(int w, int h, const std::function<void(int, int)>& f) {
    const int cx = w / 2, cy = h / 2;
    // A pixel has one ring distance, so it is visited once, and max(w, h) / 2 rings reach the
    // farthest column or row. In a width of 41 the centre is 20 and ring 20 covers 0 to 40; an
    // even width overshoots by one, which the bounds test drops. The painters rely on this to
    // leave no pixel without a label.
    for (int j = 0; j <= std::max(w, h) / 2; ++j)
        for (int y = cy - j; y <= cy + j; ++y)
            for (int x = cx - j; x <= cx + j; ++x)
                if ((y == cy - j || y == cy + j || x == cx - j || x == cx + j) && x >= 0 && y >= 0 && x < w &&
                    y < h)
                    f(x, y);
}

// Patch means of a label map, truncated.
Expected paintMeans(const Image16& src, const std::vector<int>& label, int patches) {
    std::vector<double> sum(size_t(patches) * 3, 0.0);
    std::vector<int> count(size_t(patches), 0);
    // Needs a label from 0 to patches - 1 in every pixel, as it is used as an index unchecked; a
    // leftover -1 would turn into a huge one.
    for (size_t i = 0; i < label.size(); ++i) {
        for (int ch = 0; ch < 3; ++ch)
            sum[size_t(label[i]) * 3 + ch] += src.data[i * 3 + ch] / 65535.0;
        ++count[size_t(label[i])];
    }
    Expected e(src.width, src.height);
    for (size_t i = 0; i < label.size(); ++i)
        for (int ch = 0; ch < 3; ++ch)
            e.img.data[i * 3 + ch] =
                uint16_t(sum[size_t(label[i]) * 3 + ch] / count[size_t(label[i])] * 65535.0);
    return e;
}

// State of one painting run: label is -1 until a patch claims the pixel, and seed holds the colour
// of the patch in progress. Pixels are compared with that seed and not with their neighbour, so a
// patch cannot drift along a gradient.
struct PaintingModel {
    const Image16& src;
    std::vector<int> label;
    bool pano;
    int maxDepth;
    int seed[3];

    // The order up, left, right, down is part of the result: a pixel claimed over a long path has
    // less depth left to spread than over a short one, and it is not visited again. Tolerance is
    // passed by value, so sibling branches shrink it independently.
    void fill(int x, int y, int n, int depth, float tolerance) {
        if (pano) {
            // One wrap is enough since a fill moves by a single pixel. Rows must be refused here
            // because the panorama branches below recurse without a border test.
            x = x < 0 ? x + src.width : (x >= src.width ? x - src.width : x);
            if (y < 0 || y >= src.height)
                return;
        }
        int& l = label[size_t(y) * src.width + x];
        if (depth >= maxDepth || l >= 0)
            return;
        const int t = int(tolerance);
        for (int ch = 0; ch < 3; ++ch)
            if (std::abs(seed[ch] - src.px(x, y)[ch]) > t)
                return;
        l = n;
        // Pixels farther along the path must match the seed more closely; after 100 steps about 82
        // % of the tolerance is left.
        tolerance *= 0.998f;
        if (pano || y > 0)
            fill(x, y - 1, n, depth + 1, tolerance);
        if (pano || x > 0)
            fill(x - 1, y, n, depth + 1, tolerance);
        if (pano || x + 1 < src.width)
            fill(x + 1, y, n, depth + 1, tolerance);
        if (pano || y + 1 < src.height)
            fill(x, y + 1, n, depth + 1, tolerance);
    }
};

Expected paintingModel(const Image16& src, const MP_Params& p) {
    const double brush = std::clamp(double(p.p[0][0]), 0.0, 1.0);
    // Fill depth from the brush size. At preview scale 1 a brush of 0.08 gives 49, a brush of 0
    // gives 1, where a patch is its seed alone, and a brush of 1 gives 1001, which is also the cap
    // for larger scales.
    const double depth = std::pow(brush, 1.2) * 1000.0 * p.previewscalingfactor * p.previewscalingfactor + 1;
    PaintingModel m{src,
                    std::vector<int>(size_t(src.width) * src.height, -1),
                    MP_UI_GetPanoramaMode() != 0,
                    std::min(1001, int(depth)),
                    {0, 0, 0}};
    int n = 0;
    forEachSeed(src.width, src.height, [&](int x, int y) {
        if (m.label[size_t(y) * src.width + x] >= 0)
            return;
        for (int ch = 0; ch < 3; ++ch)
            m.seed[ch] = src.px(x, y)[ch];
        // The seed matches itself as long as the tolerance is not negative, so it receives its
        // label and n ends as the number of patches. With 0.12 the tolerance starts at 4718.
        m.fill(x, y, n++, 0, 0.6f * p.p[1][0] * 65535.0f);
    });
    return paintMeans(src, m.label, n);
}

struct OelbildModel {
    const Image16& src;
    std::vector<int> label, lum;
    bool pano;
    int maxDepth, sharpness, n = 0;

    // Here a pixel is compared with the luminance of the pixel the fill came from, so a patch can
    // follow a gradient. The allowed step shrinks by one per level of depth: a sharpness of 2359
    // permits 2349 at depth 10.
    void fill(int x, int y, int depth, int parent) {
        if (pano)
            x = (x + src.width) % src.width;
        if (x < 0 || y < 0 || x >= src.width || y >= src.height || depth >= maxDepth)
            return;
        const size_t i = size_t(y) * src.width + x;
        if (label[i] >= 0 || std::abs(parent - lum[i]) > sharpness - depth)
            return;
        label[i] = n;
        std::vector<std::pair<int, int>> next;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = pano ? (x + dx + src.width) % src.width : x + dx, ny = y + dy;
                if ((dx || dy) && nx >= 0 && ny >= 0 && nx < src.width && ny < src.height &&
                    label[size_t(ny) * src.width + nx] < 0)
                    next.emplace_back(nx, ny);
            }
        // Darker neighbours are entered first, and the stable sort keeps ties in row order, so the
        // patch shapes are reproducible. The list is made before recursing; a neighbour claimed
        // meanwhile by an earlier sibling is turned away by the label test in fill.
        std::stable_sort(next.begin(), next.end(), [&](auto a, auto b) {
            return lum[size_t(a.second) * src.width + a.first] < lum[size_t(b.second) * src.width + b.first];
        });
        for (auto [nx, ny] : next)
            fill(nx, ny, depth + 1, lum[i]);
    }
};

// The patch painting of Oelbild from its own fill model, then lit by the wax kernel (checked against its
// own model elsewhere) with the light moved into the middle 30 % of the picture.
Expected oelbildModel(const Image16& src, const MP_Params& p) {
    const double depth = std::pow(double(p.p[1][0]), 1.2) * 1000.0 + 1;
    OelbildModel m{src,
                   std::vector<int>(size_t(src.width) * src.height, -1),
                   {},
                   MP_UI_GetPanoramaMode() != 0,
                   std::min(1001, int(depth)),
                   int(0.04 * p.p[2][0] * 3 * 65535)};
    for (size_t i = 0; i < m.label.size(); ++i) {
        const uint16_t* c = src.data.data() + i * 3;
        m.lum.push_back((c[0] + 2 * c[1] + c[2]) >> 2);
    }
    forEachSeed(src.width, src.height, [&](int x, int y) {
        if (m.label[size_t(y) * src.width + x] < 0) {
            // Passing the seed's own luminance as the parent makes the difference 0, so the seed
            // is accepted for any sharpness that is not negative.
            m.fill(x, y, 0, m.lum[size_t(y) * src.width + x]);
            ++m.n;
        }
    });
    Expected painted = paintMeans(src, m.label, m.n);
    // The wax kernel reads its light from p[2], where this effect keeps its sharpness, so the
    // slots are rewritten in a copy. The light 0.9, 0.2 becomes 0.62, 0.41.
    MP_Params relief = p;
    relief.p[1][0] = 0.5f;
    relief.p[2][0] = 0.35f + 0.3f * p.p[3][0];
    relief.p[2][1] = 0.35f + 0.3f * p.p[3][1];
    painted.img = testimg::runKernel("MP_calcPixelWaxPaint", painted.img, relief);
    return painted;
}

std::vector<effects::Case> cases() {
    return {
        {"MP_calcPixelOilpaint", [](MP_Params& p) { p.p[0][0] = 0.009f; }, oilpaintModel, 1},
        {"MP_calcPixelPainting", [](MP_Params& p) { p.p[0][0] = 0.08f, p.p[1][0] = 0.12f; }, paintingModel,
         6},
        {"MP_calcPixelOelbild",
         [](MP_Params& p) {
             p.p[0][0] = 0.06f, p.p[1][0] = 0.1f, p.p[2][0] = 0.3f;
             p.p[3][0] = 0.9f, p.p[3][1] = 0.2f;
         },
         oelbildModel, 12},
    };
}

// The models query the same global panorama mode as the kernels, so one switch moves both sides
// together.
TEST_F(EffectsPaintTest, KernelsFollowTheirFormulas) {
    const Image16 src = effects::effectsImage(41, 33);
    effects::expectModels(cases(), src, 1000);
    MP_UI_SetPanoramaMode(1); // windows and fills continue across the left and right borders
    effects::expectModels(cases(), src, 1000);
    MP_UI_SetPanoramaMode(0);
}

TEST_F(EffectsPaintTest, InPlaceThreadsAndProductionPathAgree) {
    effects::expectSameEverywhere(cases(), effects::effectsImage(45, 33));
}

TEST_F(EffectsPaintTest, PatchEdgeCases) {
    // "Schärfe" at 0: only exact colour matches join, so noise passes unchanged up to the float mean
    const Image16 noise = testimg::seededNoise(23, 19, 77, 1000, 60000);
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 0.5f, p.p[1][0] = 0.0f;
    EXPECT_LE(testimg::maxAbsDiff(testimg::runKernel("MP_calcPixelPainting", noise, p), noise), 1);
    // a single colour keeps its colour, however many patches the brush makes
    const Image16 flat = testimg::flatField(30, 20, 30000, 20000, 10000);
    p.p[0][0] = 0.01f, p.p[1][0] = 0.3f;
    EXPECT_LE(testimg::maxAbsDiff(testimg::runKernel("MP_calcPixelPainting", flat, p), flat), 1);
    // Oilpaint on a flat area keeps the colour; a lone bright pixel becomes its window's mean
    Image16 spot = testimg::flatField(15, 15, 8000, 8000, 8000);
    spot.px(7, 7)[0] = spot.px(7, 7)[1] = spot.px(7, 7)[2] = 60000;
    MP_Params o = testimg::kernelParams();
    o.p[0][0] = 0.004f;
    const Image16 oil = testimg::runKernel("MP_calcPixelOilpaint", spot, o);
    EXPECT_NEAR(oil.px(1, 1)[1], 8000, 1); // the mean of a flat window is its colour
    // The window's mean is 8000 + 52000 / n, which is below 20000 from five samples on (18400).
    EXPECT_LT(oil.px(7, 7)[0], 20000);
}

TEST_F(EffectsPaintTest, OversizedBrushFromAPresetIsBounded) {
    // A stored preset may hold any slider value; the fill depth stops at that of the slider's top end
    // instead of recursing over the whole picture.
    const Image16 src = effects::effectsImage(90, 70);
    MP_Params p = testimg::kernelParams();
    p.p[1][0] = 0.9f;
    p.p[0][0] = 1.0f;
    const Image16 top = testimg::runKernel("MP_calcPixelPainting", src, p);
    for (const char* kernel : {"MP_calcPixelPainting", "MP_calcPixelOelbild"}) {
        SCOPED_TRACE(kernel); // a negative or huge sharpness neither leaves a seed unpainted nor overflows
        MP_Params bad = testimg::kernelParams();
        for (float sharp : {-2.0f, 1.0e12f}) {
            // Painting reads its tolerance from p[1][0] and Oelbild from p[2][0], so both are set.
            bad.p[1][0] = bad.p[2][0] = sharp;
            int code = -9;
            const Image16 out = testimg::runKernel(kernel, src, bad, &code);
            EXPECT_EQ(code, 0);
        }
    }
    for (float brush : {40.0f, 1.0e9f, -3.0f}) {
        p.p[0][0] = brush;
        int code = -9;
        const Image16 out = testimg::runKernel("MP_calcPixelPainting", src, p, &code);
        EXPECT_EQ(code, 0);
        // Only brushes above 1 must equal the top end; for the negative one a successful return is
        // enough.
        if (brush > 1.0f) {
            EXPECT_TRUE(out == top);
        }
    }
    // The loop left the brush at -3, so it is set back before the model is compared with top.
    p.p[0][0] = 1.0f;
    EXPECT_LE(effects::worstDifference(top, paintingModel(src, p)), 8);
}

TEST_F(EffectsPaintTest, PolicyRowsMatchTheFamily) {
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 0.25f;
    for (const auto& [kernel, size, full, cpu, cl] :
         {std::tuple{"MP_calcPixelOilpaint", 125, 0, false, true},
          std::tuple{"MP_calcPixelPainting", 0, 0, true, false},
          std::tuple{"MP_calcPixelOelbild", 12, 1, true, false}}) {
        SCOPED_TRACE(kernel);
        EXPECT_EQ(MP_UI_getKernelSize(kernel, &p), size);
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(kernel), full);
        ASSERT_NE(MP_FindKernel(kernel), nullptr);
        EXPECT_EQ(MP_FindKernel(kernel)->hasOpenCL, cl);
        EXPECT_EQ(MP_findKernelPolicy(kernel)->cpu == MP_CpuRule::Always, cpu);
    }
}

} // namespace
