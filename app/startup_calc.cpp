#include "startup_calc.h"

#include "MP_state.h"
#include "buildform.h"
#include "openclmanager.h"

#include <QProcess>

#include <cstdio>

namespace lumivo {

namespace {

void forceCPU() {
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0);
    std::printf("call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)\n");
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
}

} // namespace

void selectCalculationMethod(const QString& programFolder) {
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    std::printf("MaxMemAllocSize CPU: %f MP\n", MP_UI_GetMegapixelMaxMemAllocSize(MP_CALCMODE_CPU));
    if (!isLaterForm()) {
        std::printf("Clarvet.exe = 0\nsiErrorFlag: -1\nOpenCL init failed\n");
        forceCPU();
        return;
    }
    const int probe = QProcess::execute(programFolder + "/clarvet", QStringList());
    std::printf("Clarvet.exe = %d\n", probe);
    bool ok = probe == 0;
    OpenCLManager* manager = OpenCLManager::getInstance();
    if (ok)
        ok = manager->LoadOpenCL_DLL();
    if (ok) {
        const int error = manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
        std::printf("g_OpenCLManager.setMaxMemAllocSize finished, error: %d\n", error);
        ok = error == 0;
    }
    if (ok) {
        MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0);
        ok = manager->init(MP_CALCMODE_OPENCL_GPU) == 0;
    }
    if (!ok) {
        std::printf("OpenCL init failed\n");
        forceCPU();
        return;
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    if (!manager->kernelSpeedFromSettings()) {
        manager->compareKernelSpeeds();
        manager->kernelSpeedToSettings();
    }
    manager->calcPixelPerKernelPack();
}

} // namespace lumivo
