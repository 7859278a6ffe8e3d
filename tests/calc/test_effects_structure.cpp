// The texture structures against double-precision models of their formulas, with synthetic textures of
// their own in the slots (non-square, so that width and height cannot be mixed up, and chosen through
// "Typ" away from the family's first slot); their agreement across buffer layouts, thread counts and the
// production path; and the missing texture or scratch picture.

#include "effects_fixture.h"

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_policy.h"
#include "MP_samplers.h"

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

using effects::Expected;
using testimg::Image16;

namespace {

using EffectsStructureTest = effects::EffectsTest;

// Smooth periodic channels, each with its own frequency, so the wrapped samples are all different.
Image16 structureTexture(int w, int h, int seed) {
    Image16 t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const double v =
                    0.5 + 0.22 * std::sin(2 * effects::kPi * (x * (ch + 1) / double(w) + seed * 0.3)) +
                    0.22 * std::cos(2 * effects::kPi * (y * (2 - ch % 2) / double(h) + ch * 0.2));
                t.px(x, y)[ch] = uint16_t(v * 65535);
            }
    return t;
}

constexpr int kTexW = 24, kTexH = 18;

void putTexture(int slot, int seed) {
    const Image16 t = structureTexture(kTexW, kTexH, seed);
    MP_UI_AllocTextureData(slot, t.width, t.height, 6, 0);
    std::memcpy(MP_UI_GetTexturePointer(slot), t.data.data(), t.data.size() * 2);
}

// "Typ" 0.55 chooses the family's fourth texture: base + (int)(3.35).
constexpr float kTyp = 0.55f;

void putTextures() {
    for (int base : {4, 11, 18, 25, 33})
        putTexture(base + 3, base);
}

// Wrapped bilinear sample of the texture in double, channels 0..1.
void wrapped(const Image16& t, double x, double y, double* out) {
    const double fx = std::floor(x), fy = std::floor(y);
    const auto wrap = [](long v, int n) { return int(((v % n) + n) % n); };
    const int x0 = wrap(long(fx), t.width), x1 = wrap(long(fx) + 1, t.width);
    const int y0 = wrap(long(fy), t.height), y1 = wrap(long(fy) + 1, t.height);
    const double ax = x - fx, ay = y - fy;
    for (int ch = 0; ch < 3; ++ch) {
        const double left = t.px(x0, y0)[ch] * (1 - ay) + t.px(x0, y1)[ch] * ay;
        const double right = t.px(x1, y0)[ch] * (1 - ay) + t.px(x1, y1)[ch] * ay;
        out[ch] = (left * (1 - ax) + right * ax) / 65535.0;
    }
}

uint16_t channel(double v) { return v <= 0 ? 0 : v >= 1 ? 65535 : uint16_t(v * 65535); }

// The model of one family: per pixel its texel (placed as the family places it) gives the source point
// (first call, `at` null) and then the output from the source colour there.
Expected structureModel(const Image16& src, int base, bool centred, double fineness,
                        const std::function<void(const double*, double x, double y, double* point,
                                                 const double* pixel, const double* at, double* out)>& rule) {
    const Image16 tex = structureTexture(kTexW, kTexH, base);
    const double w = src.width, h = src.height;
    const double m = fineness / std::min(w, h);
    Expected e(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const double tx = centred ? x * kTexW * m - 0.5 * w * kTexW * m : x * fineness * kTexW / w;
            const double ty = centred ? y * kTexH * m - 0.5 * h * kTexH * m : y * fineness * kTexH / h;
            double t[3], point[2], at[3], out[3];
            wrapped(tex, tx, ty, t);
            const double pixel[3] = {src.px(x, y)[0] / 65535.0, src.px(x, y)[1] / 65535.0,
                                     src.px(x, y)[2] / 65535.0};
            rule(t, x, y, point, pixel, nullptr, out); // first call: the source point
            effects::bilinearValue(src, point[0], point[1], at);
            for (double& v : at)
                v /= 65535.0;
            rule(t, x, y, point, pixel, at, out);
            for (int ch = 0; ch < 3; ++ch)
                e.img.px(x, y)[ch] = channel(out[ch]);
        }
    return e;
}

Expected heightModel(const Image16& src, const MP_Params& p, int base) {
    const double emboss = p.p[2][0], shift = 20.0 * p.p[3][0] * p.previewscalingfactor;
    return structureModel(src, base, true, 1 + 5.0 * p.p[1][0],
                          [&](const double* t, double x, double y, double* point, const double*,
                              const double* at, double* out) {
                              const double b = (2 * t[1] - 1) * shift;
                              point[0] = x - b, point[1] = y + b;
                              if (at)
                                  for (int ch = 0; ch < 3; ++ch)
                                      out[ch] = (1.8 * t[1] * emboss + 1 - emboss) * at[ch];
                          });
}

Expected paperModel(const Image16& src, const MP_Params& p) {
    const double emboss = p.p[2][0], shift = 30.0 * p.p[2][0] * p.previewscalingfactor;
    double tint[3], top = 0;
    for (int ch = 0; ch < 3; ++ch)
        top = std::max(top, tint[ch] = std::max(0.001, double(p.p[3][2 + ch])));
    return structureModel(src, 18, true, 1 + 5.0 * p.p[1][0],
                          [&](const double* t, double x, double y, double* point, const double*,
                              const double* at, double* out) {
                              point[0] = x + (2 * t[0] - 1) * shift, point[1] = y - (2 * t[2] - 1) * shift;
                              if (at)
                                  for (int ch = 0; ch < 3; ++ch)
                                      out[ch] =
                                          ((tint[ch] / top + 0.5) * emboss * t[1] + 1 - emboss) * at[ch];
                          });
}

Expected metalModel(const Image16& src, const MP_Params& p) {
    const double d = 0.4 * p.p[2][0], u = 16.0 * p.p[3][0] * p.previewscalingfactor;
    const double lx = p.p[4][0] - 0.5, ly = p.p[4][1] - 0.5;
    return structureModel(
        src, 25, true, 1 + 1.5 * p.p[1][0],
        [&](const double* t, double x, double y, double* point, const double*, const double* at,
            double* out) {
            const double nx = 8 - 16 * t[0], ny = 8 - 16 * t[2];
            point[0] = x - u * d * nx, point[1] = y + u * d * ny;
            if (!at)
                return;
            const double q = lx * nx + ly * ny + 1;
            const double sp =
                q > 0 ? std::pow(q / std::sqrt((nx * nx + ny * ny + 1) * (lx * lx + ly * ly + 1)), 2) : 0;
            const double tg = 2 * t[1] - 1, gain = tg * std::sqrt(d);
            const double shade = sp * std::sqrt(d / 0.4) + (d * tg + 1 - d);
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = ((1 - gain) * at[ch] + gain) * shade;
        });
}

Expected puzzleModel(const Image16& src, const MP_Params& p) {
    const double emboss = p.p[2][0], lx = p.p[3][0] - 0.5, ly = p.p[3][1] - 0.5;
    return structureModel(
        src, 33, false, 1 + 3.0 * p.p[1][0],
        [&](const double* t, double x, double y, double* point, const double* pixel, const double* at,
            double* out) {
            point[0] = x, point[1] = y;
            if (!at)
                return;
            const double a = t[0] - 0.5, b = t[2] - 0.5, q = lx * a + ly * b + 2;
            const double v =
                q > 0
                    ? std::floor(q / std::sqrt((a * a + b * b + 4) * (lx * lx + ly * ly + 1)) * 65535) / 65535
                    : 0;
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = pixel[ch] * std::pow(v, 4 * emboss) * 1.2;
        });
}

std::vector<effects::Case> cases() {
    return {
        {"MP_calcPixelStructureCloth",
         [](MP_Params& p) { p.p[0][0] = kTyp, p.p[1][0] = 0.3f, p.p[2][0] = 0.7f, p.p[3][0] = 0.15f; },
         [](const Image16& s, const MP_Params& p) { return heightModel(s, p, 4); }, 8},
        {"MP_calcPixelStructureCrack",
         [](MP_Params& p) { p.p[0][0] = kTyp, p.p[1][0] = 0.6f, p.p[2][0] = 0.4f, p.p[3][0] = 0.3f; },
         [](const Image16& s, const MP_Params& p) { return heightModel(s, p, 11); }, 8},
        {"MP_calcPixelStructurePaper",
         [](MP_Params& p) {
             p.p[0][0] = kTyp, p.p[1][0] = 0.2f, p.p[2][0] = 0.25f;
             p.p[3][2] = 0.9f, p.p[3][3] = 0.6f, p.p[3][4] = 0.0f;
         },
         paperModel, 6},
        {"MP_calcPixelStructureMetal",
         [](MP_Params& p) {
             p.p[0][0] = kTyp, p.p[1][0] = 0.4f, p.p[2][0] = 0.6f, p.p[3][0] = 0.05f;
             p.p[4][0] = 0.75f, p.p[4][1] = 0.25f;
         },
         metalModel, 16},
        {"MP_calcPixelStructurePuzzle",
         [](MP_Params& p) {
             p.p[0][0] = kTyp, p.p[1][0] = 0.3f, p.p[2][0] = 0.5f;
             p.p[3][0] = 0.9f, p.p[3][1] = 0.1f;
         },
         puzzleModel, 4},
    };
}

TEST_F(EffectsStructureTest, StructuresFollowTheirFormulas) {
    putTextures();
    effects::expectModels(cases(), effects::effectsImage(37, 29), 1000);
}

TEST_F(EffectsStructureTest, InPlaceThreadsAndProductionPathAgree) {
    putTextures();
    effects::expectSameEverywhere(cases(), effects::effectsImage(41, 31));
}

TEST_F(EffectsStructureTest, MissingTextureOrScratchReturnsMinusOneAndLeavesTheTarget) {
    effects::expectTargetKept(cases(), effects::effectsImage(20, 14), -1); // no slot filled
    putTextures();
    MP_ClearBuffer();
    ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr);
    effects::expectTargetKept(cases(), effects::effectsImage(20, 14), -1);
    MP_ClearBuffer();
}

TEST_F(EffectsStructureTest, TypChoosesTheSlotAndZeroEmbossIsNeutral) {
    putTexture(4 + 6, 1); // "Typ" 1.0: the seventh; 0.9: the sixth, still empty
    const Image16 src = effects::effectsImage(16, 12);
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 1.0f, p.p[1][0] = 0.1f, p.p[2][0] = 0.0f, p.p[3][0] = 0.0f;
    int code = -9;
    // Prägung and Unschärfe 0: factor 1 and no displacement
    EXPECT_LE(testimg::maxAbsDiff(testimg::runKernel("MP_calcPixelStructureCloth", src, p, &code), src), 1);
    EXPECT_EQ(code, 0);
    p.p[0][0] = 0.9f;
    testimg::runKernel("MP_calcPixelStructureCloth", src, p, &code);
    EXPECT_EQ(code, -1);
}

TEST_F(EffectsStructureTest, PolicyRowsMatchTheFamily) {
    MP_Params p = testimg::kernelParams();
    for (const char* kernel :
         {"MP_calcPixelStructureCloth", "MP_calcPixelStructureCrack", "MP_calcPixelStructurePaper",
          "MP_calcPixelStructureMetal", "MP_calcPixelStructurePuzzle", "MP_calcPixelCubify"}) {
        SCOPED_TRACE(kernel);
        EXPECT_EQ(MP_UI_getKernelSize(kernel, &p), 0);
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(kernel), 0);
        EXPECT_EQ(MP_getKernelLaunchScheme(kernel).progressPeriod,
                  std::string(kernel) == "MP_calcPixelCubify" ? 8 : 4);
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(kernel), 1);
        ASSERT_NE(MP_FindKernel(kernel), nullptr);
        EXPECT_FALSE(MP_FindKernel(kernel)->hasOpenCL);
    }
}

// A cube sheet whose texels are transparent (red 0) on every fifth diagonal and right of column 40.
Image16 cubeSheet() {
    Image16 t(64, 512);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) {
            if ((x + y) % 5 == 0 || x >= 40)
                continue;
            uint16_t* px = t.px(x, y);
            px[0] = uint16_t(30000 + 400 * x + 20 * (y % 64));
            px[1] = uint16_t(43690 - 300 * (y % 64));
            px[2] = uint16_t(20000 + 500 * x);
        }
    return t;
}

void putCubes() {
    const Image16 t = cubeSheet();
    MP_UI_AllocTextureData(3, t.width, t.height, 6, 0);
    std::memcpy(MP_UI_GetTexturePointer(3), t.data.data(), t.data.size() * 2);
}

Expected cubifyModel(const Image16& src, const MP_Params& p) {
    const Image16 sheet = cubeSheet();
    const int size = int(7.0f * p.p[0][0] + 1.0f), g = int(8.0f * p.p[2][0] + 0.05f) + 2 * size + 1;
    const double keep = p.p[1][0];
    std::vector<double> layer(src.data.size(), 0.0);
    for (int k = 0; k == 0 || -3 * g + k * (2 * g - size) < g + src.height; ++k) {
        const int top = -3 * g + k * (2 * g - size);
        for (int j = 0; 2 * g * j < 4 * g + src.width; ++j) {
            const int left = (k % 2 ? g : 0) - 3 * g + 2 * g * j;
            std::vector<std::pair<int, int>> mask;
            long sum[3] = {0, 0, 0};
            for (int y = std::max(0, top); y < std::min(src.height, top + 2 * g); ++y)
                for (int x = std::max(0, left); x < std::min(src.width, left + 2 * g); ++x)
                    if (sheet.px(x - left, 64 * (size - 1) + y - top)[0] != 0) {
                        mask.emplace_back(x, y);
                        for (int ch = 0; ch < 3; ++ch)
                            sum[ch] += src.px(x, y)[ch];
                    }
            for (const auto& [x, y] : mask)
                for (int ch = 0; ch < 3; ++ch) {
                    const double mean = double(sum[ch] / long(mask.size()));
                    const double v = (src.px(x, y)[ch] * keep + mean * (1 - keep)) *
                                     sheet.px(x - left, 64 * (size - 1) + y - top)[ch] * 1.5 / 65535;
                    layer[(size_t(y) * src.width + x) * 3 + ch] = std::min(65535.0, std::floor(v));
                }
        }
    }
    Expected e(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const uint16_t* c = src.px(x, y);
            const double u =
                MP_cubicSpline(1, float(int((c[0] + c[1] + c[2]) * 0.33333) / 65535.0), p.p[3][0], p.p[3][2],
                               p.p[3][4], p.p[3][6], p.p[3][8], p.p[3][10], p.p[3][1], p.p[3][3], p.p[3][5],
                               p.p[3][7], p.p[3][9], p.p[3][11]);
            for (int ch = 0; ch < 3; ++ch)
                e.img.px(x, y)[ch] =
                    channel((c[ch] * (1 - u) + layer[(size_t(y) * src.width + x) * 3 + ch] * u) / 65535);
        }
    return e;
}

std::vector<effects::Case> cubify() {
    return {{"MP_calcPixelCubify",
             [](MP_Params& p) {
                 p.p[0][0] = 0.3f, p.p[1][0] = 0.3f, p.p[2][0] = 0.25f;
                 const float knots[12] = {0.0f, 0.2f, 0.2f, 0.5f,  0.4f, 0.9f,
                                          0.6f, 0.7f, 0.8f, 0.95f, 1.0f, 0.6f};
                 std::copy(knots, knots + 12, p.p[3]);
             },
             cubifyModel, 3}};
}

TEST_F(EffectsStructureTest, CubesFollowTheirFormulaEverywhere) {
    effects::expectTargetKept(cubify(), effects::effectsImage(20, 14), -1); // no cube sheet
    putCubes();
    effects::expectModels(cubify(), effects::effectsImage(41, 33), 1000);
    effects::expectSameEverywhere(cubify(), effects::effectsImage(45, 37));
    MP_ClearBuffer();
    ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr);
    effects::expectTargetKept(cubify(), effects::effectsImage(20, 14), -1);
    MP_ClearBuffer();
}

} // namespace
