/*
 * Supplies the kernel lists, the parameter records and the decision rule for timing kernels on the
 * CPU against OpenCL. The two lists name the candidates, the availability check looks a full name
 * up in the kernel table, and the record builder overwrites the rows of a base record that belong
 * to one kernel. The row layout comes from the kernel's geometry and spline indices, so the index
 * lookups have to know the name. No state is changed; records are returned by value.
 */
#include "MP_speedtable.h"

#include "MP_kernels.h"
#include "MP_policy.h"
#include "buildform.h"

#include <cstring>
#include <string>

namespace {

// Names lack the prefix that MP_speedTestRecord puts in front; MP_speedTestKernelAvailable adds
// none and needs the full name.
const char* const kPostProcessing[] = {"ReExposePicture",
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
                                       "ColorSpaceConversion",
                                       "DeNoiseHD",
                                       "DeNoiseLumHD"};

const char* const kWeights[] = {"HDRaverage",    "FastHDRentropy", "FastHDRrgrbgb", "FastHDRdistance",
                                "HDRlumentropy", "HDRlumrgb",      "HDRlinear",     "HDRquadriclinear",
                                "HDRsatlig",     "FastHDRabsdist"};

// A mid-range slider value that is not the 0.5 at which several kernels leave the image as it is.
constexpr float kSlider = 0.6f;

bool is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

} // namespace

const char* const* MP_speedTestPostProcessingKernels() { return kPostProcessing; }
int MP_speedTestPostProcessingKernelCount() {
    return int(sizeof(kPostProcessing) / sizeof(kPostProcessing[0]));
}
const char* const* MP_speedTestWeightKernels() { return kWeights; }
int MP_speedTestWeightKernelCount() { return int(sizeof(kWeights) / sizeof(kWeights[0])); }

// False for an unknown name, for a kernel without a launcher, and for one marked laterOnly unless
// the running build is the later form.
bool MP_speedTestKernelAvailable(const char* name) {
    const MP_KernelInfo* k = MP_FindKernel(name);
    return k && k->launcher && (!k->laterOnly || lumivo::isLaterForm());
}

MP_Params MP_speedTestRecord(const char* kernel, const MP_Params& base) {
    MP_Params p = base;
    const std::string name = std::string("MP_calcPixel") + kernel;
    const int geometryRow = MP_UI_getKernelGeometryIndex(name.c_str());
    const int splineRow = MP_UI_getKernelSplineIndex(name.c_str());
    // The operator's own rows come first, then its blend row, then its geometry masks.
    const int blendRow = geometryRow >= 1 ? geometryRow - 1 : -1;
    // A geometry row of 4 puts the blend row at 3 and leaves rows 0 to 2 to the kernel. Without a
    // geometry row no blend row is written and the first two rows are taken as the kernel's own.
    const int ownRows = blendRow >= 0 ? blendRow : 2;
    for (int k = 0; k < ownRows && k < MP_MAX_PARAMETER; ++k) {
        // The curve row holds six x, y pairs, with x from 0 to 1 in steps of 0.2.
        if (k == splineRow) {
            // The identity curve, except where the curve is the whole operator: an identity gradation
            // would leave the image unchanged and the kernel would be timed as skipped.
            static const float kBent[6] = {0.0f, 0.25f, 0.5f, 0.7f, 0.85f, 1.0f};
            const bool bent = is(kernel, "GradationLagrange");
            for (int i = 0; i < 6; ++i) {
                p.p[k][2 * i] = 0.2f * float(i);
                p.p[k][2 * i + 1] = bent ? kBent[i] : 0.2f * float(i);
            }
        } else {
            // Only the first column is set; the other columns keep the base record's values.
            p.p[k][0] = kSlider;
        }
    }
    if (blendRow >= 0) {
        p.p[blendRow][0] = 0.0f;   // blend mode "normal"
        p.p[blendRow][1] = 100.0f; // full opacity
    }
    // The overrides from here on have to follow the loop, which would otherwise put kSlider back
    // into column 0.
    if (is(kernel, "LocalWhitebalance"))
        p.p[0][0] = 0.01f;
    if (is(kernel, "Whitebalance")) {
        p.p[0][2] = 0.3f;
        p.p[0][3] = 0.5f;
        p.p[0][4] = 0.7f;
    }
    if (is(kernel, "DeNoiseHD") || is(kernel, "DeNoiseLumHD")) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.445f;
    }
    return p;
}

int MP_speedFlagFromTimes(double cpuMs, double openclMs, double copyMs) {
    const double q = (cpuMs + copyMs) / openclMs;
    // An OpenCL time of zero gives infinity, or NaN when the CPU side is zero too, and both end at
    // 0. q != q is true for NaN alone.
    return q >= double(0.98f) || q != q ? 0 : 1;
}
