// The kernel source's own samplers, splines and temperature colour, run on the device through a probe
// kernel appended to the program source and compared with the image they read and with the CPU forms.
#include "cl_runner.h"
#include "opencl_fixture.h"

#include "MP_samplers.h"
#include "openclmanager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int kW = 5, kH = 4;
constexpr int kTextureFloats = 32; // the texture's 60 samples live in the first 30 floats of the buffer
constexpr int kResults = 64;

uint16_t sample(int x, int y, int c) { return uint16_t(1000 + 3000 * x + 7000 * y + 500 * c); }

// The probe writes the texture into its buffer, then every sampler's channels (and the spline values and
// temperature colours) after it.
const char kProbe[] = R"(
__kernel void lumivo_samplers(__global struct Params* p, __global float* out) {
    __global unsigned short* tex = (__global unsigned short*)out;
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 5; x++)
            for (int c = 0; c < 3; c++)
                tex[(y * 5 + x) * 3 + c] = (unsigned short)(1000 + 3000 * x + 7000 * y + 500 * c);
    barrier(CLK_GLOBAL_MEM_FENCE);
    __global float* r = out + 32;
    float4 v[9];
    v[0] = MP_tex2D16intNoClip(2, 1, 5, tex);
    v[1] = MP_tex2D16intSeemless(-1, 2, 5, 4, tex);
    v[2] = MP_tex2D16intSeemless(5, 0, 5, 4, tex);
    v[3] = MP_tex2D16intSeemless(2, -1, 5, 4, tex);
    v[4] = MP_tex2D16intBilinear(1.25f, 2.5f, 5, 4, tex);
    v[5] = MP_tex2D16intBilinear(-0.5f, 3.7f, 5, 4, tex);
    v[6] = MP_tex2D16intBilinearSeemless(-0.25f, 1.5f, 5, 4, tex);
    v[7] = MP_tex2D16intBilinearSeemless(4.6f, 0.2f, 5, 4, tex);
    v[8] = MP_tex2D16intdiffNoClip(1, 1, 3, 2, 5, tex);
    for (int i = 0; i < 9; i++) {
        r[3 * i] = v[i].x;
        r[3 * i + 1] = v[i].y;
        r[3 * i + 2] = v[i].z;
    }
    const float xs[3] = {0.1f, 0.35f, 0.8f};
    for (int i = 0; i < 3; i++) {
        r[27 + i] = MP_cubicSplineFromCoefficients(xs[i], p);
        r[30 + i] = MP_cubicSpline(xs[i], 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, 0.3f, 0.45f, 0.7f, 0.8f, 1.0f);
    }
    const float kelvin[5] = {0.0f, 1500.0f, 5500.0f, 6500.0f, 9000.0f};
    for (int i = 0; i < 5; i++) {
        float4 t = GetRGBFromTemperatur(kelvin[i]);
        r[33 + 3 * i] = t.x;
        r[34 + 3 * i] = t.y;
        r[35 + 3 * i] = t.z;
    }
}
)";

TEST(KernelSourceSamplers, SamplersSplinesAndTemperatureOnTheDevice) {
    testimg::ClRunner& cl = testimg::ClRunner::instance();
    ASSERT_TRUE(cl.ready()) << cl.error();
    std::vector<uint16_t> texture(size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                texture[size_t((y * kW + x) * 3 + c)] = sample(x, y, c);

    MP_Params params;
    MP_ClearParams(&params);
    MP_cubicSplineCoefficients(&params, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.1f, 0.15f, 0.5f, 0.55f, 0.9f,
                               0.95f);
    std::vector<float> out(kTextureFloats + kResults, -1.0f);
    ASSERT_EQ(cl.runProbe(OpenCLManager::programSource() + kProbe, "lumivo_samplers", out.data(),
                          out.size() * sizeof(float), params),
              0);
    const float* r = out.data() + kTextureFloats;
    auto expectPixel = [&](int i, int x, int y, const char* what) {
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(r[3 * i + c], sample(x, y, c) / 65535.0f, 1e-6f) << what << " channel " << c;
    };
    expectPixel(0, 2, 1, "pixel");
    expectPixel(1, 4, 2, "column -1 wraps to the last");
    expectPixel(2, 0, 0, "column width wraps to the first");
    expectPixel(3, 2, 0, "rows do not wrap: row -1 reads row 0");
    // bilinear samples by the kernel source's rule: corners floor(x), floor(x + 1) (and y) clamped into the
    // image each on its own, or wrapped once and then clamped; fractions from floor. Negative coordinates
    // therefore read the edge colour, where the CPU form, which truncates toward zero, extrapolates.
    auto bilinear = [&](float x, float y, bool wrap, int c) {
        auto index = [&](float v, int size) {
            int i = int(std::floor(v));
            if (wrap)
                i = i < 0 ? i + size : (i >= size ? i - size : i);
            return i < 0 ? 0 : (i >= size ? size - 1 : i);
        };
        const int x0 = index(x, kW), x1 = index(x + 1.0f, kW), y0 = index(y, kH), y1 = index(y + 1.0f, kH);
        const double dx = x - std::floor(x), dy = y - std::floor(y);
        const double left = sample(x0, y0, c) * (1 - dy) + sample(x0, y1, c) * dy;
        const double right = sample(x1, y0, c) * (1 - dy) + sample(x1, y1, c) * dy;
        return (left * (1 - dx) + right * dx) / 65535.0;
    };
    const float at[4][2] = {{1.25f, 2.5f}, {-0.5f, 3.7f}, {-0.25f, 1.5f}, {4.6f, 0.2f}};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(r[3 * (4 + i) + c], bilinear(at[i][0], at[i][1], i >= 2, c), 2e-6)
                << "bilinear " << i;
    // inside the image the CPU's fixed-point form agrees
    float ir = 0, ig = 0, ib = 0;
    MP_tex2D16intBilinear(kW, kH, texture.data(), 1.25f, 2.5f, &ir, &ig, &ib);
    EXPECT_NEAR(r[12], ir, 1e-4f);
    EXPECT_NEAR(r[14], ib, 1e-4f);
    // the difference sampler may go negative
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(r[24 + c], (float(sample(1, 1, c)) - float(sample(3, 2, c))) / 65535.0f, 1e-6f);

    const float xs[3] = {0.1f, 0.35f, 0.8f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(r[27 + i], MP_cubicSplineFromCoefficients(xs[i], &params), 1e-4f) << xs[i];
        EXPECT_NEAR(
            r[30 + i],
            MP_cubicSpline(1, xs[i], 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, 0.3f, 0.45f, 0.7f, 0.8f, 1.0f),
            1e-4f)
            << xs[i];
    }
    const float kelvin[5] = {0.0f, 1500.0f, 5500.0f, 6500.0f, 9000.0f};
    for (int i = 0; i < 5; ++i) {
        float cr = 0, cg = 0, cb = 0;
        MP_UI_GetRGBFromTemperatur(kelvin[i], &cr, &cg, &cb);
        EXPECT_NEAR(r[33 + 3 * i], cr, 2e-3f) << kelvin[i];
        EXPECT_NEAR(r[34 + 3 * i], cg, 2e-3f) << kelvin[i];
        EXPECT_NEAR(r[35 + 3 * i], cb, 2e-3f) << kelvin[i];
    }
    // a warm light is red-heavy, a cold one blue-heavy
    EXPECT_GT(r[33 + 3], r[35 + 3]);
    EXPECT_GT(r[35 + 12], r[33 + 12] * 0.9f);
}

} // namespace
