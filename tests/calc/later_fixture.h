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

} // namespace testimg
