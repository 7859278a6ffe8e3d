#pragma once
// Tests of the OpenCL path run for real on the machine's OpenCL CPU device (PoCL), which the program
// accepts in place of a GPU when LUMIVO_OPENCL_ALLOW_CPU_DEVICE=1.

#include "calc_fixture.h"
#include "MP_policy.h"
#include "openclmanager.h"

#include <QLibrary>

#include <cstdlib>

namespace testimg {

/// The real entry points of the OpenCL library, for shims that fail or count calls.
inline void* realOpenCLFunction(const char* name) {
    static QLibrary library("OpenCL", 1);
    if (!library.isLoaded())
        library.load();
    return reinterpret_cast<void*>(library.resolve(name));
}

/// A manager set up on the OpenCL device in the later form; a resolver may replace entry points.
class OpenCLTest : public ::testing::Test {
  protected:
    void SetUp() override { setUpWith(nullptr); }
    void setUpWith(OpenCLManager::Resolver resolver) {
        setenv("LUMIVO_OPENCL_ALLOW_CPU_DEVICE", "1", 1);
        initCalc(lumivo::BuildForm::Later);
        for (int i = 0; i < MP_ForceCPUFlagCount(); ++i) // speed flags of an earlier test
            *MP_ForceCPUFlags()[i].flag = 0;
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
        OpenCLManager::destroy();
        manager = OpenCLManager::getInstance();
        if (resolver)
            manager->setResolver(resolver);
        ASSERT_TRUE(manager->LoadOpenCL_DLL());
        ASSERT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0);
        MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0);
        ready = manager->init(MP_CALCMODE_OPENCL_GPU) == 0;
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetShowExexcuteKernelOutput(1);
    }
    void TearDown() override {
        OpenCLManager::destroy();
        MP_UI_Release();
        lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
    }
    OpenCLManager* manager = nullptr;
    bool ready = false;
};

} // namespace testimg
