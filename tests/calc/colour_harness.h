#pragma once
// One table-driven check for the exposure and colour kernels: each case names a kernel, fills non-neutral
// parameters and computes the kernel's formula independently in double precision. The check runs the
// kernel through the CPU dispatcher and compares, then makes sure that the settings change the image, that
// in place equals two buffers, that one task equals eight, and that the production path (the OpenCL
// manager with the CPU forced) gives the same image.

#include "calc_fixture.h"
#include "kernel_fixture.h"

#include "MP_buffers.h"
#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_samplers.h"
#include "MP_state.h"
#include "openclmanager.h"
#include "testimages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace colourtest {

using testimg::Image16;

/// Reference of a kernel: the expected image for a source and the completed record.
using Reference = Image16 (*)(const MP_Params& p, const Image16& src);

struct Case {
    const char* kernel;           // full kernel name
    void (*params)(MP_Params& p); // non-neutral parameter rows
    Reference reference;          // the formula in double precision
    int tolerance;                // largest difference in 16-bit units
    int panorama = 0;             // run with the calculation state's panorama mode on
    int minChange = 500;          // the settings change some channel by more than this
};

/// A non-flat test image: a colour ramp with seeded texture, a black, a white and a grey pixel.
inline Image16 testImage(int w = 29, int h = 19) {
    Image16 img = testimg::colourRamp(w, h);
    const Image16 noise = testimg::seededNoise(w, h, 41, 0, 14000);
    for (size_t i = 0; i < img.data.size(); ++i)
        img.data[i] = uint16_t(std::min(65535, int(img.data[i]) * 3 / 4 + int(noise.data[i])));
    std::fill(img.px(0, 0), img.px(0, 0) + 3, 0);
    std::fill(img.px(w - 1, h - 1), img.px(w - 1, h - 1) + 3, 65535);
    std::fill(img.px(w / 2, h / 2), img.px(w / 2, h / 2) + 3, 30000);
    return img;
}

/// Writes a double in 0..1 as the kernels do: below 0 gives 0, above 1 gives 65535, else truncated.
inline uint16_t out16(double v) { return v < 0 ? 0 : (v > 1 ? 65535 : uint16_t(v * 65535.0)); }
inline double in01(uint16_t v) { return v / 65535.0; }
inline double lumOf(const MP_Params& p, const double* c) {
    return p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
}
/// The "Maskierung" curve of a row at x.
inline double maskAt(const float* k, double x) {
    return MP_cubicSpline(1, float(x), k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9],
                          k[11]);
}
/// Sets a row's six knots.
inline void setCurve(float* row, const float (&knots)[12]) { std::copy(knots, knots + 12, row); }

/// A per-pixel reference from a function of one pixel: f(p, in, out), channels as 16-bit values.
template <void (*F)(const MP_Params&, const uint16_t*, uint16_t*)>
Image16 perPixel(const MP_Params& p, const Image16& src) {
    Image16 out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            F(p, src.px(x, y), out.px(x, y));
    return out;
}

inline MP_Params paramsOf(const Case& c) {
    MP_Params p = testimg::kernelParams();
    c.params(p);
    return p;
}

/// Runs the table: every case against its reference and the frame's invariants.
inline void checkCases(const Case* cases, size_t count, const Image16& src) {
    MP_UI_SetShowExexcuteKernelOutput(0);
    for (size_t i = 0; i < count; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.kernel) + " panorama " + std::to_string(c.panorama));
        MP_UI_SetPanoramaMode(c.panorama);
        MP_UI_SetIdealThreadCount(8);
        int code = -9;
        const Image16 out = testimg::runKernel(c.kernel, src, paramsOf(c), &code);
        ASSERT_EQ(code, 0);
        MP_Params completed = paramsOf(c);
        MP_completeKernelParams(c.kernel, src.width, src.height, &completed);
        const Image16 expected = c.reference(completed, src);
        const int diff = testimg::maxAbsDiff(out, expected);
        EXPECT_LE(diff, c.tolerance);
        if (diff > c.tolerance)
            testimg::dumpComparison(std::string(c.kernel).substr(12) + "_formula", out, expected);
        EXPECT_GT(testimg::maxAbsDiff(out, src), c.minChange) << "the settings must change the image";

        EXPECT_EQ(testimg::runKernelInPlace(c.kernel, src, paramsOf(c)), out) << "in place";
        MP_UI_SetIdealThreadCount(1);
        EXPECT_EQ(testimg::runKernel(c.kernel, src, paramsOf(c)), out) << "one task";
        MP_UI_SetIdealThreadCount(8);

        // the production path with the CPU forced
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        Image16 viaManager(src.width, src.height);
        MP_Params p = paramsOf(c);
        EXPECT_EQ(OpenCLManager::getInstance()->executeKernel(
                      c.kernel, unsigned(src.width), unsigned(src.height),
                      const_cast<uint16_t*>(src.data.data()), viaManager.data.data(), 6, 6, &p, -1, 0.0f,
                      1.0f, true, true),
                  0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        EXPECT_EQ(viaManager, out) << "production path";
        MP_UI_SetPanoramaMode(0);
    }
}

/// Runs each kernel's launcher with no scratch memory to be had: it must return -1 and leave the
/// destination as it was.
inline void expectMissingScratchFails(std::initializer_list<const char*> kernels,
                                      void (*params)(MP_Params& p)) {
    const Image16 src = testImage(9, 7);
    for (const char* kernel : kernels) {
        MP_Params p = testimg::kernelParams();
        params(p);
        MP_completeKernelParams(kernel, 9, 7, &p);
        Image16 dst = testimg::flatField(9, 7, 7, 7, 7);
        MP_ClearBuffer();
        ASSERT_EQ(MP_UpdateBuffer(UINT64_MAX / 2), nullptr);
        EXPECT_EQ(MP_FindKernel(kernel)->launcher(9, 7, src.data.data(), dst.data.data(), 6, 6, &p), -1)
            << kernel;
        MP_ClearBuffer();
        EXPECT_EQ(dst, testimg::flatField(9, 7, 7, 7, 7)) << kernel;
    }
}

} // namespace colourtest
