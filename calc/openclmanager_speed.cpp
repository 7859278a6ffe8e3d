// The per-kernel speed flags: measured on the user's machine, kept in "kernel.ini", measured again on
// every 20th start.
#include "openclmanager.h"

#include "MP_execute.h"
#include "MP_policy.h"
#include "MP_speedtable.h"
#include "MP_state.h"
#include "userfolder.h"
#include "regularfile.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kSeparator[] = "_____________________________________________________________";

QString kernelIniPath() { return lumivo::userFolder() + "kernel.ini"; }

// The flags in the order they are written.
const char* const kFlagOrder[] = {"ReExposePicture",
                                  "SyntheticExposePicture",
                                  "manualbwpoint",
                                  "BasicTools",
                                  "ColorTint",
                                  "Negative",
                                  "Greyscale",
                                  "ColorSolarize",
                                  "GammaColor",
                                  "ColorBalance",
                                  "ColorIntensity",
                                  "ColorTemperature",
                                  "Whitebalance",
                                  "GradationLagrange",
                                  "BleachBypass",
                                  "XFlip",
                                  "YFlip",
                                  "UnderWater",
                                  "DeNoiseMedian",
                                  "DeNoiseAverage",
                                  "Sepia",
                                  "Posterize",
                                  "Sharpen",
                                  "LocalWhiteBalance",
                                  "LightShadow",
                                  "ColorLightShadow",
                                  "HSL",
                                  "Vignette",
                                  "LensCorrection",
                                  "Airbag",
                                  "WaveDistort",
                                  "ColorPalette",
                                  "ColorSpaceConversion",
                                  "DeNoiseHD",
                                  "DeNoiseLumHD",
                                  "HDSharpen",
                                  "HDLumSharpen",
                                  "HDRaverage",
                                  "FastHDRentropy",
                                  "FastHDRrgrbgb",
                                  "FastHDRdistance",
                                  "HDRlumentropy",
                                  "HDRlumrgb",
                                  "HDRlinear",
                                  "HDRloglinear",
                                  "HDRquadriclinear",
                                  "HDRsatlig",
                                  "FastHDRabsdist"};

int flagIndex(const char* suffix) {
    for (size_t i = 0; i < sizeof(kFlagOrder) / sizeof(kFlagOrder[0]); ++i)
        if (std::strcmp(kFlagOrder[i], suffix) == 0)
            return int(i);
    return -1;
}

int* flagOf(const char* suffix) {
    const std::string key = std::string("forceCPU_MP_calcPixel") + suffix;
    for (int i = 0; i < MP_ForceCPUFlagCount(); ++i)
        if (key == MP_ForceCPUFlags()[i].key)
            return MP_ForceCPUFlags()[i].flag;
    return nullptr;
}

// Side of the square test image; tests shrink it to keep a measurement short.
int g_speedTestSide = 1730;

} // namespace

void OpenCLManager::setSpeedTestImageSide(int side) { g_speedTestSide = side > 8 ? side : 8; }

bool OpenCLManager::kernelSpeedFromSettings() {
    const QString path = kernelIniPath();
    if (!lumivo::IsRegularFile(path))
        return false;
    QSettings ini(path, QSettings::IniFormat);
    const unsigned counter = ini.value("forceCPU_MP_loaded", 0).toUInt() + 1;
    if (counter > 19) {
        m_speedCounter = 0;
        return false;
    }
    m_speedCounter = int(counter);
    ini.setValue("forceCPU_MP_loaded", counter);
    m_speedFlagKnown.clear();
    for (const char* suffix : kFlagOrder) {
        const QString key = QString("forceCPU_MP_calcPixel") + suffix;
        m_speedFlagKnown.push_back(ini.contains(key));
        if (int* flag = flagOf(suffix))
            *flag = int(ini.value(key, 0).toUInt());
    }
    return true;
}

void OpenCLManager::kernelSpeedToSettings() {
    QSettings ini(lumivo::SettingsPath(kernelIniPath()), QSettings::IniFormat);
    ini.setValue("forceCPU_MP_loaded", m_speedCounter);
    // A flag that nothing determined (its kernel is not in this build) is not written, and an old value of
    // it is removed: a missing key reads as 0 and the next measurement fills it in.
    for (size_t i = 0; i < sizeof(kFlagOrder) / sizeof(kFlagOrder[0]); ++i) {
        const QString key = QString("forceCPU_MP_calcPixel") + kFlagOrder[i];
        const bool known = m_speedFlagKnown.empty() || (i < m_speedFlagKnown.size() && m_speedFlagKnown[i]);
        int* flag = flagOf(kFlagOrder[i]);
        if (known && flag)
            ini.setValue(key, *flag);
        else
            ini.remove(key);
    }
    ini.sync();
}

// Puts the host source into the device image slot the next call with upload false reads, unless a held
// image of that size is already there: the runs that follow are timed without any transfer.
void OpenCLManager::holdOnDevice(const char* name, unsigned int width, unsigned int height,
                                 const void* source, unsigned int srcBpp, unsigned int dstBpp) {
    const size_t bytes = size_t(srcBpp) * width * height;
    const int mode = chooseMode(name, double(bytes + size_t(dstBpp) * width * height), width, height);
    if (mode < MP_CALCMODE_OPENCL_CPU)
        return;
    if (m_images[m_sourceIndex] && m_imageBytes[m_sourceIndex] == bytes && m_imageMode == unsigned(mode))
        return;
    releaseImages();
    Device& d = deviceFor(unsigned(mode));
    cl_int err = CL_SUCCESS;
    cl_mem image = m_cl.clCreateBuffer(d.context, CL_MEM_READ_WRITE, bytes, nullptr, &err);
    if (!checkErr(m_lastError = err, "clCreateBuffer") || !image)
        return;
    m_images[m_sourceIndex] = image;
    m_imageBytes[m_sourceIndex] = bytes;
    m_imageMode = unsigned(mode);
    m_lastError = m_cl.clEnqueueWriteBuffer(d.queue, image, CL_TRUE, 0, bytes, source, 0, nullptr, nullptr);
    if (!checkErr(m_lastError, "clEnqueueWriteBuffer"))
        releaseImages();
}

int OpenCLManager::checkKernelSpeed(const char* name, int width, int height, void* source, void* destination,
                                    int srcBpp, int dstBpp, MP_Params* params, bool upload, bool download,
                                    double copyTime) {
    MP_UI_SetShowExexcuteKernelOutput(0);
    // Runs without transfers time the kernel alone: the image waits on the device before the clock
    // starts, and the CPU run must not pull it back to the host.
    const bool transferFree = !upload && !download;
    if (transferFree)
        holdOnDevice(name, unsigned(width), unsigned(height), source, unsigned(srcBpp), unsigned(dstBpp));
    m_keepDeviceImages = transferFree;
    MP_Params work = *params;
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    QElapsedTimer timer;
    timer.start();
    executeKernel(name, unsigned(width), unsigned(height), source, destination, unsigned(srcBpp),
                  unsigned(dstBpp), &work, -1, 0.0f, 0.0f, upload, download);
    const double cpu = double(timer.nsecsElapsed()) / 1e6;
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    work = *params;
    timer.restart();
    executeKernel(name, unsigned(width), unsigned(height), source, destination, unsigned(srcBpp),
                  unsigned(dstBpp), &work, -1, 0.0f, 0.0f, upload, download);
    const double gpu = double(timer.nsecsElapsed()) / 1e6;
    m_keepDeviceImages = false;
    const int result = MP_speedFlagFromTimes(cpu, gpu, copyTime);
    if (result == 0)
        std::printf("%s --> GPU: %f vs CPU: %f\n", name, gpu, cpu);
    else
        std::printf("%s --> CPU: %f vs GPU: %f\n", name, cpu, gpu);
    MP_UI_SetShowExexcuteKernelOutput(1);
    return result;
}

// Times one kernel (name without "MP_calcPixel") on the square test image and stores its flag; a kernel
// this build does not have is skipped and its flag stays undetermined. Returns the flag, -1 when skipped.
int OpenCLManager::measureFlag(const char* kernel, int side, void* source, void* destination, int dstBpp,
                               const MP_Params& params, bool transfers, double copyTime) {
    const std::string name = std::string("MP_calcPixel") + kernel;
    // LocalWhitebalance keeps its flag under a capital B.
    const char* suffix = std::strcmp(kernel, "LocalWhitebalance") == 0 ? "LocalWhiteBalance" : kernel;
    const int index = flagIndex(suffix);
    if (index < 0 || !MP_speedTestKernelAvailable(name.c_str()))
        return -1;
    MP_Params work = params;
    const int flag = checkKernelSpeed(name.c_str(), side, side, source, destination, 6, dstBpp, &work,
                                      transfers, transfers, copyTime);
    *flagOf(suffix) = flag;
    m_speedFlagKnown[size_t(index)] = true;
    return flag;
}

void OpenCLManager::compareKernelSpeeds() {
    std::printf("%s\nChecking kernel specific execution speeds\n", kSeparator);
    const int side = g_speedTestSide;
    const size_t values = size_t(side) * side * 3;
    struct Buffer {
        explicit Buffer(size_t n)
            : data(static_cast<unsigned short*>(std::malloc(n * sizeof(unsigned short)))) {}
        ~Buffer() { std::free(data); }
        unsigned short* data;
    } source(values), destination(values);
    if (!source.data || !destination.data)
        return; // no memory for the test image: the flags keep their values
    uint32_t seed = 12345u;
    for (size_t i = 0; i < values; ++i) {
        seed = seed * 1103515245u + 12345u;
        source.data[i] = static_cast<unsigned short>((seed >> 16) % 32767u);
    }
    m_speedFlagKnown.assign(sizeof(kFlagOrder) / sizeof(kFlagOrder[0]), false);

    MP_Params params;
    MP_ClearParams(&params);
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    params.lummin = 0.1f;
    params.lummax = 0.9f;
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = MP_UI_GetKernelExponent();
    params.loopstep = MP_UI_GetLoopstep();

    // The copy time is measured with the negative, a kernel that costs next to nothing; a build without
    // it measures no copy time rather than timing a kernel that does not run.
    double copyTime = 0.0;
    if (MP_speedTestKernelAvailable("MP_calcPixelNegative")) {
        const MP_Params negative = MP_speedTestRecord("Negative", params);
        auto runNegative = [&](bool upload, bool download) {
            MP_Params work = negative;
            executeKernel("MP_calcPixelNegative", unsigned(side), unsigned(side), source.data,
                          destination.data, 6, 6, &work, -1, 0, 0, upload, download);
        };
        std::printf("Calulating GPU buffer copy time ...\n");
        runNegative(true, true);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        QElapsedTimer timer;
        timer.start();
        runNegative(true, true);
        const double t1 = double(timer.nsecsElapsed()) / 1e6;
        runNegative(true, false);
        timer.restart();
        runNegative(false, false);
        const double t2 = double(timer.nsecsElapsed()) / 1e6;
        copyTime = t1 - t2;
        std::printf("Time with Buffercopy: %f\nTime without Buffercopy: %f\nTime Buffercopy: %f\n", t1, t2,
                    copyTime);
    }

    const char* const* post = MP_speedTestPostProcessingKernels();
    const int postCount = MP_speedTestPostProcessingKernelCount();
    const int small = side < 500 ? side : 500;
    for (int i = 0; i < postCount; ++i) {
        const char* kernel = post[i];
        if (std::strncmp(kernel, "DeNoise", 7) == 0 && std::strstr(kernel, "HD"))
            continue; // timed last, on a smaller image
        measureFlag(kernel, side, source.data, destination.data, 6, MP_speedTestRecord(kernel, params), false,
                    copyTime);
    }
    for (const char* fixed : {"XFlip", "YFlip"}) {
        *flagOf(fixed) = 0;
        m_speedFlagKnown[size_t(flagIndex(fixed))] = true;
    }

    const char* const* weights = MP_speedTestWeightKernels();
    for (int i = 0; i < MP_speedTestWeightKernelCount(); ++i)
        measureFlag(weights[i], side, source.data, destination.data, 2, params, true, 0.0);
    *flagOf("HDRloglinear") = 0;
    m_speedFlagKnown[size_t(flagIndex("HDRloglinear"))] = true;

    const int hd = measureFlag("DeNoiseHD", small, source.data, destination.data, 6,
                               MP_speedTestRecord("DeNoiseHD", params), false, copyTime);
    if (hd >= 0) {
        for (const char* shared : {"HDSharpen", "HDLumSharpen"}) {
            *flagOf(shared) = hd;
            m_speedFlagKnown[size_t(flagIndex(shared))] = true;
        }
    }
    measureFlag("DeNoiseLumHD", small, source.data, destination.data, 6,
                MP_speedTestRecord("DeNoiseLumHD", params), false, copyTime);
    // The last measurements kept their images on the device; they belong to no later picture.
    releaseImages();
    m_speedCounter = 0;
}
