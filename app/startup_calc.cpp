/*
 * Decides at start-up whether calculations run on the CPU or through OpenCL, and logs the steps.
 * startOpenCLProbe may launch the probe early; selectCalculationMethod sets up the CPU first and,
 * in the later form, goes on to OpenCL only when the probe exits with 0. A failing step there
 * leads back to forceCPU. The running probe is the state these two share.
 */
#include "startup_calc.h"

#include "MP_state.h"
#include "buildform.h"
#include "openclmanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>
#include <memory>

namespace lumivo {

namespace {

const char* const LINE = "_____________________________________________________________";

// Also takes back a half-finished set-up: setUpOpenCL may have chosen the GPU mode and its limit
// before its last step failed.
void forceCPU() {
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0);
    std::printf("call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)\n");
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
}

// The probe started ahead by startOpenCLProbe, if any.
std::unique_ptr<QProcess>& runningProbe() {
    static std::unique_ptr<QProcess> probe;
    return probe;
}

// The probe's exit code as QProcess::execute gives it: -2 when it cannot be started, -1 when it crashed.
int probeResult(const QString& programFolder) {
    // Moving the probe out empties the holder, so its verdict is used once; a further call runs a
    // new probe synchronously.
    std::unique_ptr<QProcess> probe = std::move(runningProbe());
    if (!probe)
        return QProcess::execute(programFolder + "/clarvet", QStringList());
    // The probe may take its time in a driver: meanwhile the splash stays drawn and a termination request
    // is taken, as while any other program works for the start.
    while (probe->state() != QProcess::NotRunning) {
        // Waits in slices of 50 ms so that events are handled in between; user input stays out and
        // cannot start anything during the choice. A probe that failed to start is already
        // NotRunning and skips the loop.
        probe->waitForFinished(50);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Must come before the exit status: a process that never started still reports a normal exit
    // with code 0, which would pass for a good verdict.
    if (probe->error() == QProcess::FailedToStart)
        return -2;
    return probe->exitStatus() == QProcess::NormalExit ? probe->exitCode() : -1;
}

bool setUpOpenCL(const QString& programFolder) {
    const int probe = probeResult(programFolder);
    std::printf("Clarvet.exe = %d\n", probe);
    if (probe != 0)
        return false;
    OpenCLManager* manager = OpenCLManager::getInstance();
    if (!manager->LoadOpenCL_DLL())
        return false;
    const int error = manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    std::printf("g_OpenCLManager.setMaxMemAllocSize finished, error: %d\n", error);
    if (error != 0)
        return false;
    std::printf("call MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU)\n");
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    std::printf("OpenCL GPU -> possible maximum picture size: %g Megapixel\n",
                MP_UI_GetMegapixelMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU));
    std::printf("call MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU,0.0)\n");
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0);
    std::printf("call g_OpenCLManager.init(MP_CALCMODE_OPENCL_GPU)\n");
    // The manager reports success as 0; by now the GPU mode is already selected, so a failure here
    // relies on the caller's forceCPU.
    return manager->init(MP_CALCMODE_OPENCL_GPU) == 0;
}

} // namespace

void startOpenCLProbe(const QString& programFolder) {
    // A second call keeps the probe already launched.
    if (!isLaterForm() || runningProbe())
        return;
    // Its own output is not part of the log; only its exit code is.
    runningProbe() = std::make_unique<QProcess>();
    runningProbe()->setProcessChannelMode(QProcess::ForwardedChannels);
    runningProbe()->start(programFolder + "/clarvet", QStringList());
}

bool selectCalculationMethod(const QString& programFolder, qint64* probeMilliseconds) {
    QElapsedTimer clock;
    clock.start();
    std::printf("%s\nChecking availability of calculation methods\n", LINE);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    std::printf("CPU -> possible maximum picture size: %g Megapixel\n",
                MP_UI_GetMegapixelMaxMemAllocSize(MP_CALCMODE_CPU));
    bool ok = false;
    if (!isLaterForm()) {
        // The first program runs no probe and logs fixed lines for a failed set-up.
        std::printf("Clarvet.exe = 0\nsiErrorFlag: -1\nOpenCL init failed\n");
        forceCPU();
    } else {
        ok = setUpOpenCL(programFolder);
        std::printf("siErrorFlag: %d\n", ok ? 0 : -1);
        if (!ok) {
            std::printf("OpenCL init failed\n");
            forceCPU();
        } else {
            std::printf("OpenCL init successful\ncall MP_UI_SetCalcForceMode(MP_CALCMODE_NONE)\n");
            MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        }
    }
    std::printf("%s\nOpenCL initialisation finished\n", LINE);
    // Counted from the start of this call: a probe launched earlier adds only the time still spent
    // waiting for it.
    if (probeMilliseconds)
        *probeMilliseconds = clock.elapsed();
    return ok;
}

void loadKernelSpeeds() {
    OpenCLManager* manager = OpenCLManager::getInstance();
    // Measures only when the settings give no table, and stores the result so that later starts
    // can read it. The pack size is worked out last, once a table is there either way.
    if (!manager->kernelSpeedFromSettings()) {
        manager->compareKernelSpeeds();
        manager->kernelSpeedToSettings();
    }
    manager->calcPixelPerKernelPack();
}

} // namespace lumivo
