// The per-kernel speed flags: measured on the user's machine, kept in "kernel.ini", measured again on
// every 20th start.
#include "openclmanager.h"

#include "MP_execute.h"
#include "MP_policy.h"
#include "MP_state.h"
#include "userfolder.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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
    if (!QFileInfo::exists(path))
        return false;
    QSettings ini(path, QSettings::IniFormat);
    const unsigned counter = ini.value("forceCPU_MP_loaded", 0).toUInt() + 1;
    if (counter > 19) {
        m_speedCounter = 0;
        return false;
    }
    m_speedCounter = int(counter);
    ini.setValue("forceCPU_MP_loaded", counter);
    for (const char* suffix : kFlagOrder)
        if (int* flag = flagOf(suffix))
            *flag = int(ini.value(QString("forceCPU_MP_calcPixel") + suffix, 0).toUInt());
    return true;
}

void OpenCLManager::kernelSpeedToSettings() {
    QSettings ini(kernelIniPath(), QSettings::IniFormat);
    ini.setValue("forceCPU_MP_loaded", m_speedCounter);
    for (const char* suffix : kFlagOrder)
        if (int* flag = flagOf(suffix))
            ini.setValue(QString("forceCPU_MP_calcPixel") + suffix, *flag);
    ini.sync();
}

int OpenCLManager::checkKernelSpeed(const char* name, int width, int height, void* source, void* destination,
                                    int srcBpp, int dstBpp, MP_Params* params, bool upload, bool download,
                                    double copyTime) {
    MP_UI_SetShowExexcuteKernelOutput(0);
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
    const double q = (cpu + copyTime) / gpu;
    int result = 0;
    if (q >= double(0.98f) || q != q) {
        std::printf("%s --> GPU: %f vs CPU: %f\n", name, gpu, cpu);
    } else {
        std::printf("%s --> CPU: %f vs GPU: %f\n", name, cpu, gpu);
        result = 1;
    }
    MP_UI_SetShowExexcuteKernelOutput(1);
    return result;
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

    MP_Params params;
    MP_ClearParams(&params);
    MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
    params.lummin = 0.1f;
    params.lummax = 0.9f;
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = MP_UI_GetKernelExponent();
    params.loopstep = MP_UI_GetLoopstep();

    std::printf("Calulating GPU buffer copy time ...\n");
    MP_Params work = params;
    executeKernel("MP_calcPixelNegative", unsigned(side), unsigned(side), source.data, destination.data, 6, 6,
                  &work, -1, 0, 0, true, true);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    QElapsedTimer timer;
    work = params;
    timer.start();
    executeKernel("MP_calcPixelNegative", unsigned(side), unsigned(side), source.data, destination.data, 6, 6,
                  &work, -1, 0, 0, true, true);
    const double t1 = double(timer.nsecsElapsed()) / 1e6;
    work = params;
    executeKernel("MP_calcPixelNegative", unsigned(side), unsigned(side), source.data, destination.data, 6, 6,
                  &work, -1, 0, 0, true, false);
    work = params;
    timer.restart();
    executeKernel("MP_calcPixelNegative", unsigned(side), unsigned(side), source.data, destination.data, 6, 6,
                  &work, -1, 0, 0, false, false);
    const double t2 = double(timer.nsecsElapsed()) / 1e6;
    const double copyTime = t1 - t2;
    std::printf("Time with Buffercopy: %f\nTime without Buffercopy: %f\nTime Buffercopy: %f\n", t1, t2,
                copyTime);

    // Ordinary slider settings: mid-range sliders, identity curves, a neutral blend row.
    for (int k = 0; k < MP_MAX_PARAMETER; ++k) {
        params.p[k][0] = 0.5f;
        params.p[k][1] = 100.0f;
    }
    auto setIdentityCurve = [&](const char* name) {
        const int row = MP_UI_getKernelSplineIndex(name);
        if (row < 0)
            return;
        for (int i = 0; i < 6; ++i)
            params.p[row][2 * i] = params.p[row][2 * i + 1] = 0.2f * float(i);
    };
    static const char* const kPostProcessing[] = {"ReExposePicture",
                                                  "SyntheticExposePicture",
                                                  "manualbwpoint",
                                                  "BasicTools",
                                                  "ColorTint",
                                                  "Negative",
                                                  "Greyscale",
                                                  "ColorSolarize",
                                                  "GammaColor",
                                                  "ColorIntensity",
                                                  "ColorTemperature",
                                                  "ColorBalance",
                                                  "Whitebalance",
                                                  "GradationLagrange",
                                                  "UnderWater",
                                                  "DeNoiseMedian",
                                                  "DeNoiseAverage",
                                                  "Sepia",
                                                  "Posterize",
                                                  "Sharpen",
                                                  "LocalWhitebalance",
                                                  "LightShadow",
                                                  "ColorLightShadow",
                                                  "HSL",
                                                  "Vignette",
                                                  "LensCorrection",
                                                  "Airbag",
                                                  "WaveDistort",
                                                  "ColorPalette",
                                                  "BleachBypass",
                                                  "ColorSpaceConversion"};
    for (const char* kernel : kPostProcessing) {
        const std::string name = std::string("MP_calcPixel") + kernel;
        setIdentityCurve(name.c_str());
        if (std::strcmp(kernel, "LocalWhitebalance") == 0)
            params.p[0][0] = 0.01f;
        if (std::strcmp(kernel, "Whitebalance") == 0) {
            params.p[0][2] = 0.3f;
            params.p[0][3] = 0.5f;
            params.p[0][4] = 0.7f;
        }
        const char* suffix = std::strcmp(kernel, "LocalWhitebalance") == 0 ? "LocalWhiteBalance" : kernel;
        if (int* flag = flagOf(suffix))
            *flag = checkKernelSpeed(name.c_str(), side, side, source.data, destination.data, 6, 6, &params,
                                     false, false, copyTime);
    }
    *flagOf("XFlip") = 0;
    *flagOf("YFlip") = 0;

    static const char* const kWeights[] = {
        "HDRaverage", "FastHDRentropy", "FastHDRrgrbgb",    "FastHDRdistance", "HDRlumentropy",
        "HDRlumrgb",  "HDRlinear",      "HDRquadriclinear", "HDRsatlig",       "FastHDRabsdist"};
    for (const char* kernel : kWeights) {
        const std::string name = std::string("MP_calcPixel") + kernel;
        *flagOf(kernel) = checkKernelSpeed(name.c_str(), side, side, source.data, destination.data, 6, 2,
                                           &params, true, true, 0.0);
    }
    *flagOf("HDRloglinear") = 0;

    const int small = side < 500 ? side : 500;
    params.p[0][0] = 0.5f;
    params.p[1][0] = 0.445f;
    const int hd = checkKernelSpeed("MP_calcPixelDeNoiseHD", small, small, source.data, destination.data, 6,
                                    6, &params, false, false, copyTime);
    *flagOf("DeNoiseHD") = hd;
    *flagOf("HDSharpen") = hd;
    *flagOf("HDLumSharpen") = hd;
    *flagOf("DeNoiseLumHD") = checkKernelSpeed("MP_calcPixelDeNoiseLumHD", small, small, source.data,
                                               destination.data, 6, 6, &params, false, false, copyTime);
    // The last measurements kept their images on the device; they belong to no later picture.
    releaseImages();
    m_speedCounter = 0;
}
