#pragma once
// What the tests of the later program's kernels share: the later form's state, the largest channel
// difference, and a run through the production path (the OpenCL manager with the CPU forced).

#include "calc_fixture.h"
#include "kernel_fixture.h"

#include "MP_state.h"
#include "openclmanager.h"
#include "testimages.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace testimg {

class LaterKernelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        initCalc(lumivo::BuildForm::Later, 8);
        MP_UI_SetShowExexcuteKernelOutput(0);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override {
        OpenCLManager::destroy();
        MP_UI_SetPanoramaMode(0);
        MP_UI_Release();
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    }
};

inline int maxDifference(const Image16& a, const Image16& b) {
    int d = 0;
    for (size_t i = 0; i < a.data.size(); ++i)
        d = std::max(d, std::abs(int(a.data[i]) - int(b.data[i])));
    return d;
}

/// Runs a kernel through the OpenCL manager with the CPU forced; the result code goes to *code.
inline Image16 runThroughManager(const char* kernel, const Image16& src, MP_Params params, int* code) {
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    Image16 out(src.width, src.height);
    *code = OpenCLManager::getInstance()->executeKernel(kernel, src.width, src.height,
                                                        const_cast<uint16_t*>(src.data.data()),
                                                        out.data.data(), 6, 6, &params, -1, 0, 1, true, true);
    return out;
}

/// One parameter set of a kernel with the double-precision model of its formula.
struct KernelCase {
    const char* kernel;
    std::function<void(MP_Params&)> set;
    std::function<Image16(const Image16&, const MP_Params&)> model;
    int tolerance;
    int panorama = 0;

    MP_Params params() const {
        MP_Params p = kernelParams();
        set(p);
        return p;
    }
};

/// Every case against its model: code 0, within the tolerance, and changed by more than minChange (so that
/// a body that passes the picture through fails).
inline void expectModels(const std::vector<KernelCase>& cases, const Image16& src, int minChange) {
    for (const KernelCase& c : cases) {
        SCOPED_TRACE(std::string(c.kernel) + (c.panorama ? " panorama" : ""));
        MP_UI_SetPanoramaMode(c.panorama);
        int code = -9;
        const Image16 out = runKernel(c.kernel, src, c.params(), &code);
        EXPECT_EQ(code, 0);
        EXPECT_LE(maxDifference(out, c.model(src, c.params())), c.tolerance);
        EXPECT_GT(maxDifference(out, src), minChange);
    }
}

/// Two buffers, in place, the production path and one thread give the same picture for every case.
inline void expectSameEverywhere(const std::vector<KernelCase>& cases, const Image16& src) {
    for (const KernelCase& c : cases) {
        SCOPED_TRACE(c.kernel);
        MP_UI_SetPanoramaMode(c.panorama);
        MP_UI_SetIdealThreadCount(8);
        const Image16 two = runKernel(c.kernel, src, c.params());
        EXPECT_TRUE(runKernelInPlace(c.kernel, src, c.params()) == two);
        int code = -9;
        EXPECT_TRUE(runThroughManager(c.kernel, src, c.params(), &code) == two);
        EXPECT_EQ(code, 0);
        MP_UI_SetIdealThreadCount(1);
        EXPECT_TRUE(runKernel(c.kernel, src, c.params()) == two);
    }
}

/// Every case's launcher returns -1 and leaves the destination as it was.
inline void expectFailureLeavesTarget(const std::vector<KernelCase>& cases, const Image16& src) {
    for (const KernelCase& c : cases) {
        SCOPED_TRACE(c.kernel);
        Image16 out = flatField(src.width, src.height, 7, 8, 9);
        MP_Params p = c.params();
        MP_completeKernelParams(c.kernel, src.width, src.height, &p);
        EXPECT_EQ(MP_FindKernel(c.kernel)->launcher(src.width, src.height, src.data.data(), out.data.data(),
                                                    6, 6, &p),
                  -1);
        EXPECT_TRUE(out == flatField(src.width, src.height, 7, 8, 9));
    }
}

} // namespace testimg
