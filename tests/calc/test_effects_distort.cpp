// The distortions (swirl, magnet, bulge, wave, glass pane) against double-precision models of their
// mappings; the glass pane reads a texture the test draws into its slot.

#include "effects_fixture.h"
#include "effects_wave_model.h"

#include "MP_buffers.h"
#include "MP_kernels.h"
#include "MP_policy.h"
#include "MP_state.h"

#include <cstring>

#include <cmath>
#include <cstdint>
#include <vector>

using effects::Expected;
using testimg::Image16;

namespace {

using EffectsDistortTest = effects::EffectsTest;

// For each target pixel the lambda returns the source position to read. T is an angle per pixel of
// radius; dividing it by the preview scale keeps the twist the same when a smaller preview shrinks
// r. A twist setting of 0.5 gives T = 0.
Expected twirlModel(const Image16& src, const MP_Params& p) {
    const double w = src.width, h = src.height;
    const double R = (p.p[0][0] + 0.001) * std::min(w, h) * 0.5;
    const double T = (0.5 - p.p[1][0]) * 0.01 / p.previewscalingfactor, Z = 1 + p.p[2][0];
    const double cx = p.p[3][0] * w, cy = p.p[3][1] * h;
    return effects::mapped(src, [=](int x, int y, double& xs, double& ys) {
        const double dx = x - cx, dy = y - cy, r = std::hypot(dx, dy);
        // The quarter turn taken off here is undone by the -sin and +cos below, so with no twist
        // and no zoom the position returns to the pixel itself, apart from the factor 0.9995.
        double theta = std::atan2(dy, dx) - effects::kPi / 2;
        // The squared falloff reaches 0 at r = R, so the swirl joins the untouched surroundings
        // without a seam. Halfway out, a quarter of r * T is left.
        if (r < R)
            theta += r * T * (1 - r / R) * (1 - r / R);
        xs = cx - std::sin(theta) * r * 0.9995 / Z;
        ys = cy + std::cos(theta) * r * 0.9995 / Z;
    });
}

// Shifts the source position along the line to the centre, then zooms about the same centre. The
// strength k runs from -0.05 to 0.05 and is 0 at a setting of 0.5; its sign decides whether the
// position moves towards the centre or away from it.
Expected magnetModel(const Image16& src, const MP_Params& p) {
    const double k = (2.0 * p.p[0][0] - 1) * 0.05, s = std::min(src.width, src.height) * double(p.p[1][0]);
    const double Z = 1 + p.p[2][0], cx = p.p[3][0] * src.width, cy = p.p[3][1] * src.height;
    return effects::mapped(src, [=](int x, int y, double& xs, double& ys) {
        double ux = cx - x, uy = cy - y;
        const double l = std::hypot(ux, uy);
        double xd = x, yd = y;
        if (l <= s) {
            // The pixel on the centre has no direction; its vector stays zero instead of being
            // divided by zero.
            if (l > 0)
                ux /= l, uy /= l;
            // The shift vanishes at the centre and at the rim and is full halfway between. At l /
            // s = 0.25 it is 1 - 0.5^8 = 0.996, so the ring of strong movement is wide.
            const double v = 1 - std::pow(std::abs(l / s - 0.5) * 2, 8);
            xd += ux * v * k * s;
            yd += uy * v * k * s;
        }
        xs = (xd - cx) / Z + cx;
        ys = (yd - cy) / Z + cy;
    });
}

// The CPU form: the power curve read from a table over the distance 0..2 and a distance raised by 0.0001.
Expected airbagModel(const Image16& src, const MP_Params& p) {
    // Distances are measured as fractions of the width and height, so the bulge is an ellipse in a
    // picture that is not square. The exponent is 1 without distortion and 1.4 at a setting of
    // 0.8.
    const double e = 1 + 0.5 * p.p[0][0], Z = 1 + p.p[1][0];
    const double w = src.width, h = src.height, x0 = p.p[2][0] * w, y0 = p.p[2][1] * h;
    return effects::mapped(src, [=](int x, int y, double& xs, double& ys) {
        const double u = (x - x0) / w, v = (y - y0) / h, len = std::hypot(u, v);
        const int i = int(len * 32767) & 0xFFFF;
        // The curve gives the new distance; dividing by the old one turns it into a factor for u
        // and v. At a distance of 0.5 with e = 1.4 and Z = 1.15 the factor is about 0.66. The
        // small addend keeps the centre finite, where the curve is 0.
        const double f = std::pow(i * 2.0 / 65535, e) / Z / (len + 0.0001);
        xs = x0 + u * f * w;
        ys = y0 + v * f * h;
    });
}

// The CPU form moves the wave's phases by the animation counter itself.
Expected waveCpuModel(const Image16& src, const MP_Params& p) {
    Expected e(src.width, src.height);
    effects::waveModel(src, p, p.anim_count, e.img.data, &e.open);
    return e;
}

// A seamless surface: red and blue are the x and y slopes around 0.5.
Image16 glassTexture() {
    // One full period fits the 16 columns and one the 12 rows, so the pattern continues across the
    // wrap. Values stay between 7768 and 57768, clear of the 16-bit limits. Green is a constant
    // that glassModel does not read.
    Image16 t(16, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            t.px(x, y)[0] = uint16_t(32768 + 20000 * std::sin(x * 2 * effects::kPi / 16));
            t.px(x, y)[1] = 5000;
            t.px(x, y)[2] = uint16_t(32768 + 25000 * std::cos(y * 2 * effects::kPi / 12));
        }
    return t;
}

void putGlass() {
    const Image16 t = glassTexture();
    MP_UI_AllocTextureData(2, t.width, t.height, 6, 0);
    // The pointer is fetched after the allocation. The vector counts 16-bit values, hence the
    // factor 2 for the bytes.
    std::memcpy(MP_UI_GetTexturePointer(2), t.data.data(), t.data.size() * 2);
}

// The texture repeats q times across the picture, centred on its middle, and its red and blue act
// as surface slopes. They both shift the position read from the source and tilt the surface
// against a light at (lx, ly).
Expected glassModel(const Image16& src, const MP_Params& p) {
    const Image16 t = glassTexture();
    const double w = src.width, h = src.height, q = p.p[0][0] * 2.5 + 0.1, b = p.p[1][0];
    const double lx = p.p[2][0] - 0.5, ly = p.p[2][1] - 0.5;
    Expected e(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const double tu = (x - w / 2) * t.width * q / w, tv = (y - h / 2) * t.height * q / h;
            // Left of and above the middle the coordinates are negative, and floor keeps the
            // fractions in 0..1: -0.3 becomes cell -1 with fraction 0.7. Truncation would give
            // cell 0 and a negative fraction.
            const int iu = int(std::floor(tu)), iv = int(std::floor(tv));
            const double fu = tu - iu, fv = tv - iv;
            auto tex = [&](int u, int v, int ch) {
                // The remainder of a negative number is negative in C++, so the width is added
                // before the second remainder: -1 becomes -1 + 16 = 15.
                u = ((u % t.width) + t.width) % t.width;
                v = ((v % t.height) + t.height) % t.height;
                return t.px(u, v)[ch] / 65535.0;
            };
            auto texel = [&](int ch) {
                return (tex(iu, iv, ch) * (1 - fv) + tex(iu, iv + 1, ch) * fv) * (1 - fu) +
                       (tex(iu + 1, iv, ch) * (1 - fv) + tex(iu + 1, iv + 1, ch) * fv) * fu;
            };
            const double tr = texel(0), tb = texel(2);
            // A texture value of 0.5 means a flat surface, nx = 0. E is the dot product of (nx,
            // ny, 1) and (lx, ly, 1).
            const double nx = 2 - 4 * tr, ny = 2 - 4 * tb, E = lx * nx + ly * ny + 1;
            // F is the cosine between surface and light minus 0.5, and -0.5 where the surface
            // faces away. A flat surface under a centred light gives 0.5, which at b = 0.9
            // brightens by 0.81 * 0.5 + 1 = 1.405.
            const double F =
                E > 0 ? E / std::sqrt((nx * nx + ny * ny + 1) * (lx * lx + ly * ly + 1)) - 0.5 : -0.5;
            double c[3];
            // The shift is at most 2.5 percent of the width or height either way, reached at b = 1
            // with an extreme texture value.
            effects::bilinearValue(src, x + w * 0.05 * b * (tr - 0.5), y + h * 0.05 * b * (tb - 0.5), c);
            for (int ch = 0; ch < 3; ++ch)
                e.img.px(x, y)[ch] =
                    uint16_t(std::clamp(c[ch] / 65535.0 * (b * b * F + 1), 0.0, 1.0) * 65535);
        }
    return e;
}

// The order matters: other tests take the wave as entry 4 and the glass pane as entry 5, and one
// keeps just the last entry.
std::vector<effects::Case> cases() {
    return {
        {"MP_calcPixelTwirl",
         [](MP_Params& p) {
             p.p[0][0] = 0.7f, p.p[1][0] = 0.1f, p.p[2][0] = 0.2f;
             p.p[3][0] = 0.45f, p.p[3][1] = 0.55f;
         },
         twirlModel, 40},
        {"MP_calcPixelMagnet",
         [](MP_Params& p) {
             // The two magnet cases have strengths of 0.045 and -0.045, so both directions of the
             // shift are covered, the second one off centre and without zoom.
             p.p[0][0] = 0.95f, p.p[1][0] = 0.6f, p.p[2][0] = 0.1f;
             p.p[3][0] = 0.5f, p.p[3][1] = 0.5f;
         },
         magnetModel, 30},
        {"MP_calcPixelMagnet",
         [](MP_Params& p) {
             p.p[0][0] = 0.05f, p.p[1][0] = 0.8f, p.p[2][0] = 0.0f;
             p.p[3][0] = 0.3f, p.p[3][1] = 0.6f;
         },
         magnetModel, 30},
        {"MP_calcPixelAirbag",
         [](MP_Params& p) {
             p.p[0][0] = 0.8f, p.p[1][0] = 0.15f;
             p.p[2][0] = 0.4f, p.p[2][1] = 0.55f;
         },
         airbagModel, 30},
        {"MP_calcPixelWaveDistort",
         [](MP_Params& p) {
             p.p[0][0] = 0.4f, p.p[1][0] = 0.25f, p.p[2][0] = 0.5f, p.p[3][0] = 0.3f, p.p[4][0] = 0.1f;
             effects::setWaveCurve(p);
             // waveCpuModel reads the counter from the record, so it has to hold the same value as
             // the engine's.
             p.anim_count = 2.5f;
             MP_UI_SetAnimCount(2.5f); // the engine copies the counter into the record
         },
         waveCpuModel, 60},
        {"MP_calcPixelGlasStruct",
         [](MP_Params& p) {
             p.p[0][0] = 0.3f, p.p[1][0] = 0.9f;
             p.p[2][0] = 0.85f, p.p[2][1] = 0.2f;
         },
         glassModel, 40},
    };
}

TEST_F(EffectsDistortTest, KernelsFollowTheirMappings) {
    // The glass case reads slot 2, so the texture must be in place before the kernels run.
    putGlass();
    effects::expectModels(cases(), effects::effectsImage(37, 29), 1000);
}

TEST_F(EffectsDistortTest, InPlaceThreadsAndProductionPathAgree) {
    putGlass();
    effects::expectSameEverywhere(cases(), effects::effectsImage(53, 41));
}

TEST_F(EffectsDistortTest, MissingScratchOrGlassReturnsMinusOneAndLeavesTheTarget) {
    std::vector<effects::Case> glass = cases();
    // Just the glass pane is left, since it is the case that needs a texture.
    glass.erase(glass.begin(), glass.end() - 1);
    effects::expectTargetKept(glass, effects::effectsImage(20, 14), -1); // slot 2 empty
    MP_UI_AllocTextureData(2, 4, 4, 6, 0);
    for (int i = 0; i < 4 * 4 * 3; ++i) // an allocated slot reads black until drawn into
        ASSERT_EQ(reinterpret_cast<const uint16_t*>(MP_UI_GetTexturePointer(2))[i], 0);
    // With the glass back in its slot, the failures below can come from the scratch buffer alone.
    putGlass();
    MP_ClearBuffer();
    // The old buffer is released first, and a request this large cannot be met, so the kernels
    // find no scratch memory.
    ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr);
    effects::expectTargetKept(cases(), effects::effectsImage(20, 14), -1);
}

TEST_F(EffectsDistortTest, NeutralSettingsAndTheCentre) {
    const Image16 src = effects::effectsImage(32, 32);
    MP_Params p = testimg::kernelParams();
    // twist 0.5 and zoom 0: only the enlargement by 1/0.9995 about the centre
    p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.0f, p.p[3][0] = p.p[3][1] = 0.5f;
    const Image16 twirl = testimg::runKernel("MP_calcPixelTwirl", src, p);
    EXPECT_LE(effects::worstDifference(twirl, twirlModel(src, p)), 40);
    // The farthest corner is about 22.6 pixels from the centre, so the enlargement moves it by
    // little more than 0.01 pixel.
    EXPECT_LE(testimg::maxAbsDiff(twirl, src), 200);
    // magnet at strength 0.5 and zoom 0 is the identity; the centre pixel itself never moves
    p.p[0][0] = 0.5f, p.p[1][0] = 0.5f;
    const Image16 still = testimg::runKernel("MP_calcPixelMagnet", src, p);
    // The result may be one level lower than the source but never higher. Zoom 0 and the centre
    // are still those set for the swirl.
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_TRUE(still.data[i] == src.data[i] || still.data[i] + 1 == src.data[i]) << i;
    p.p[0][0] = 1.0f;
    EXPECT_NEAR(testimg::runKernel("MP_calcPixelMagnet", src, p).px(16, 16)[0], src.px(16, 16)[0], 1);
    // airbag without distortion is close to the identity
    MP_Params a = testimg::kernelParams();
    // The exponent and zoom are both 1 here. What remains is the table's step and the 0.0001 in
    // the divisor, a factor of 0.9998 at a distance of 0.5.
    a.p[0][0] = 0.0f, a.p[1][0] = 0.0f, a.p[2][0] = a.p[2][1] = 0.5f;
    EXPECT_LE(testimg::maxAbsDiff(testimg::runKernel("MP_calcPixelAirbag", src, a), src), 300);
}

TEST_F(EffectsDistortTest, WaveMovesWithTheCounterAndGlassClampsAtTheEdges) {
    const Image16 src = effects::effectsImage(40, 30);
    const effects::Case wave = cases()[4];
    MP_Params p = wave.params();
    const Image16 first = testimg::runKernel(wave.kernel, src, p);
    // A second run with the same counter must give the same picture, so running the kernel may not
    // advance the wave.
    EXPECT_TRUE(testimg::runKernel(wave.kernel, src, p) == first);
    // The engine's counter drives the kernel and the record's drives the model; both must change
    // together.
    MP_UI_SetAnimCount(7.0f);
    p.anim_count = 7.0f;
    const Image16 later = testimg::runKernel(wave.kernel, src, p);
    EXPECT_GT(testimg::maxAbsDiff(later, first), 1000);
    EXPECT_LE(effects::worstDifference(later, waveCpuModel(src, p)), 60);
    // without amplitudes the first stage is a pure zoom, and the curve still brightens
    p.p[2][0] = p.p[3][0] = 0.0f, p.p[4][0] = 0.0f;
    const Image16 flat = testimg::runKernel(wave.kernel, src, p);
    EXPECT_GE(flat.px(20, 15)[1], src.px(20, 15)[1]);
    EXPECT_LE(effects::worstDifference(flat, waveCpuModel(src, p)), 60);
    // the glass pane without refraction leaves the picture; with it, border pixels are never black
    putGlass();
    MP_Params g = cases()[5].params();
    // At b = 0 the shift is 0 and the lighting factor is 1, so only rounding can differ.
    g.p[1][0] = 0.0f;
    EXPECT_LE(testimg::maxAbsDiff(testimg::runKernel("MP_calcPixelGlasStruct", src, g), src), 2);
    g.p[1][0] = 1.0f;
    const Image16 glass = testimg::runKernel("MP_calcPixelGlasStruct", src, g);
    // The lighting factor cannot fall below 0.5 at b = 1, so lighting alone cannot turn a border
    // pixel black.
    for (int x = 0; x < src.width; ++x)
        EXPECT_GT(int(glass.px(x, 0)[0]) + glass.px(x, src.height - 1)[0], 0);
}

TEST_F(EffectsDistortTest, PolicyRowsMatchTheFamily) {
    MP_Params p = testimg::kernelParams();
    struct Row {
        const char* kernel;
        int fullSize, period, spline, cpu;
    };
    // The wave is the one row with a curve, at index 5; the others report -1. The glass pane is
    // the one forced onto the CPU.
    for (const Row& r : {Row{"MP_calcPixelTwirl", 1, 8, -1, 0}, Row{"MP_calcPixelMagnet", 1, 8, -1, 0},
                         Row{"MP_calcPixelAirbag", 1, 8, -1, 0}, Row{"MP_calcPixelWaveDistort", 1, 4, 5, 0},
                         Row{"MP_calcPixelGlasStruct", 0, 4, -1, 1}}) {
        SCOPED_TRACE(r.kernel);
        EXPECT_EQ(MP_UI_getKernelSize(r.kernel, &p), 0);
        EXPECT_EQ(MP_UI_checkKernelNeedFullSize(r.kernel), r.fullSize);
        EXPECT_EQ(MP_getKernelLaunchScheme(r.kernel).progressPeriod, r.period);
        EXPECT_EQ(MP_getKernelLaunchScheme(r.kernel).variant, MP_LAUNCH_STANDARD);
        EXPECT_EQ(MP_UI_getKernelSplineIndex(r.kernel), r.spline);
        EXPECT_EQ(MP_UI_checkKernelForcesCPU(r.kernel), r.cpu);
        ASSERT_NE(MP_FindKernel(r.kernel), nullptr);
        // A kernel must be forced onto the CPU exactly when it has no OpenCL form, so changing one
        // of the two settings alone fails here.
        EXPECT_EQ(MP_FindKernel(r.kernel)->hasOpenCL, r.cpu == 0);
    }
}

} // namespace
