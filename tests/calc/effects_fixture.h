#pragma once
// Shared by the tests of the effect kernels: a fixture in the full form, a table of parameter cases with an
// independent double-precision model each, and the checks every case of a family goes through (model,
// buffer layouts and thread counts, the production path, a failed launch).

#include "calc_fixture.h"
#include "kernel_fixture.h"

#include "MP_state.h"
#include "openclmanager.h"
#include "testimages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace effects {

using testimg::Image16;

class EffectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testimg::initCalc(lumivo::BuildForm::Later, 8);
        MP_UI_SetShowExexcuteKernelOutput(0);
    }
    void TearDown() override {
        OpenCLManager::destroy();
        MP_UI_Release();
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    }
};

/// A picture with smooth colour gradients and some low noise, no channel at 0 or 65535.
inline Image16 effectsImage(int w, int h) {
    Image16 img = testimg::colourRamp(w, h);
    const Image16 noise = testimg::seededNoise(w, h, 1234, 0, 2500);
    for (size_t i = 0; i < img.data.size(); ++i)
        img.data[i] = uint16_t(std::min(62000, int(img.data[i]) * 4 / 5 + 2000 + int(noise.data[i])));
    return img;
}

/// What a model expects: the picture, and per value whether it is decided (points that fall within a
/// rounding error of the picture's edge may land on either side).
struct Expected {
    Image16 img;
    std::vector<bool> open; // empty: every value decided

    explicit Expected(int w, int h) : img(w, h), open(size_t(w) * h * 3, false) {}
};

constexpr double kPi = 3.14159265358979323846;

// Bilinear sample in double (0..65535 units) with the corner rule of the core's sampler: the truncated
// coordinate and the next one, both clamped to the picture, and the fraction from the truncated coordinate,
// so that points left of or above the picture extrapolate from its first two pixels.
inline void bilinearValue(const Image16& src, double x, double y, double* out) {
    const int ix = int(x), iy = int(y);
    const double fx = x - ix, fy = y - iy;
    const int x0 = std::clamp(ix, 0, src.width - 1), y0 = std::clamp(iy, 0, src.height - 1);
    const int x1 = std::min(x0 + 1, src.width - 1), y1 = std::min(y0 + 1, src.height - 1);
    for (int ch = 0; ch < 3; ++ch) {
        const double left = src.px(x0, y0)[ch] * (1 - fy) + src.px(x0, y1)[ch] * fy;
        const double right = src.px(x1, y0)[ch] * (1 - fy) + src.px(x1, y1)[ch] * fy;
        out[ch] = left * (1 - fx) + right * fx;
    }
}

/// The same for points inside the picture, stored truncated.
inline void bilinear(const Image16& src, double x, double y, uint16_t* out) {
    double v[3];
    bilinearValue(src, x, y, v);
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = uint16_t(std::clamp(v[ch], 0.0, 65535.0));
}

// The inverse mapping rule: inside sample, outside black; points within 0.01 pixel of the edge stay open.
inline Expected mapped(const Image16& src, const std::function<void(int, int, double&, double&)>& point) {
    Expected e(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            double xs = 0, ys = 0;
            point(x, y, xs, ys);
            uint16_t* out = e.img.px(x, y);
            const double eps = 0.01;
            const bool nearEdge = std::abs(xs) < eps || std::abs(ys) < eps ||
                                  std::abs(xs - src.width) < eps || std::abs(ys - src.height) < eps;
            if (nearEdge)
                for (int ch = 0; ch < 3; ++ch)
                    e.open[(size_t(y) * src.width + x) * 3 + ch] = true;
            if (xs >= 0 && xs < src.width && ys >= 0 && ys < src.height)
                bilinear(src, xs, ys, out);
            else
                out[0] = out[1] = out[2] = 0;
        }
    return e;
}

struct Case {
    const char* kernel;
    std::function<void(MP_Params&)> set;
    std::function<Expected(const Image16&, const MP_Params&)> model;
    int tolerance;

    MP_Params params() const {
        MP_Params p = testimg::kernelParams();
        set(p);
        return p;
    }
};

/// Largest difference over the decided values.
inline int worstDifference(const Image16& out, const Expected& e) {
    int d = 0;
    for (size_t i = 0; i < out.data.size(); ++i)
        if (!e.open[i])
            d = std::max(d, std::abs(int(out.data[i]) - int(e.img.data[i])));
    return d;
}

inline Image16 throughManager(const char* kernel, const Image16& src, MP_Params params, int* code) {
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    Image16 out(src.width, src.height);
    *code = OpenCLManager::getInstance()->executeKernel(kernel, src.width, src.height,
                                                        const_cast<uint16_t*>(src.data.data()),
                                                        out.data.data(), 6, 6, &params, -1, 0, 1, true, true);
    return out;
}

/// Every case matches its model and changes the picture by more than minChange.
inline void expectModels(const std::vector<Case>& cases, const Image16& src, int minChange) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        int code = -9;
        const Image16 out = testimg::runKernel(c.kernel, src, c.params(), &code);
        EXPECT_EQ(code, 0);
        EXPECT_LE(worstDifference(out, c.model(src, c.params())), c.tolerance);
        EXPECT_GT(testimg::maxAbsDiff(out, src), minChange);
    }
}

/// Two buffers, in place, the production path and one thread give one picture.
inline void expectSameEverywhere(const std::vector<Case>& cases, const Image16& src) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        MP_UI_SetIdealThreadCount(8);
        const Image16 two = testimg::runKernel(c.kernel, src, c.params());
        EXPECT_TRUE(testimg::runKernelInPlace(c.kernel, src, c.params()) == two);
        int code = -9;
        EXPECT_TRUE(throughManager(c.kernel, src, c.params(), &code) == two);
        EXPECT_EQ(code, 0);
        MP_UI_SetIdealThreadCount(1);
        EXPECT_TRUE(testimg::runKernel(c.kernel, src, c.params()) == two);
        MP_UI_SetIdealThreadCount(8);
    }
}

/// The launcher of every case returns `code` and leaves a separate destination as it was.
inline void expectTargetKept(const std::vector<Case>& cases, const Image16& src, int code) {
    const Image16 before = testimg::flatField(src.width, src.height, 11, 22, 33);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        Image16 out = before;
        MP_Params p = c.params();
        MP_completeKernelParams(c.kernel, src.width, src.height, &p);
        EXPECT_EQ(MP_FindKernel(c.kernel)->launcher(src.width, src.height, src.data.data(), out.data.data(),
                                                    6, 6, &p),
                  code);
        EXPECT_TRUE(out == before);
    }
}

} // namespace effects
