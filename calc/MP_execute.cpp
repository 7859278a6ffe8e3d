/*
 * Prepares a parameter record and runs a kernel with it on the CPU. MP_initKernelParams clears the
 * record, so it comes before the caller's own values; MP_executeKernelOnCPU then skips neutral
 * parameters, completes the record and dispatches it. Completion happens inside the kernel-call
 * guard because the footprint table is shared between calls.
 */
#include "MP_execute.h"

#include "MP_helpers.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_policy.h"
#include "MP_samplers.h"
#include "MP_state.h"

#include <cstdio>

int MP_kernelFootprintRadius(const char* name, const MP_Params* params) {
    int size = MP_UI_getKernelSize(name, params);
    if (size < 1)
        size = 1;
    // Not capped at the footprint table's 500: the stripe decision and the timing line take the real
    // radius (750 at quality 1.5). Only the table itself stops at 500 (MP_completeKernelParams).
    const float r = float(size) * params->unit_kernel_multiplier;
    // The negated test also sends NaN to 1, and the upper limit keeps the conversion to int
    // defined. A size of 500 at multiplier 1.5 gives 750.
    return !(r >= 1.0f) ? 1 : (r >= 1e6f ? 1000000 : int(r));
}

void MP_completeKernelParams(const char* name, int width, int height, MP_Params* params) {
    const int row = MP_UI_getKernelSplineIndex(name);
    // A kernel without a spline row keeps the coefficients already in the record.
    if (row >= 0 && row < MP_MAX_PARAMETER) {
        const float* k = params->p[row];
        MP_cubicSplineCoefficients(params, k[0], k[2], k[4], k[6], k[8], k[10], k[1], k[3], k[5], k[7], k[9],
                                   k[11]);
    }
    params->panoramamode = MP_UI_GetPanoramaMode();
    params->width = width;
    params->height = height;
    params->y_offset = 0;
    // Must be set before the radius is taken below, which multiplies by it.
    params->unit_kernel_multiplier = MP_UI_GetCalculationQuality();
    params->anim_count = MP_UI_GetAnimCount();
    const float multiplier = MP_UI_getSpecificKernelMultiplier(name) * MP_UI_GetKernelSampleRate() * 17.5f;
    params->gpu_loopstep_mulitplier = multiplier;
    params->cpu_loopstep_mulitplier = multiplier;
    const int radius = MP_kernelFootprintRadius(name, params);
    // The table has rows for half widths up to 500; a larger footprint is drawn at that size rather than
    // leaving the rows of whatever ran before.
    MP_setKernelSuperquadricTable(radius > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : radius, params);
}

void MP_initKernelParams(MP_Params* params) {
    MP_ClearParams(params);
    params->loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = MP_UI_GetKernelExponent();
}

void MP_printKernelTiming(const char* name, const char* mode, bool striped, int radius, int result) {
    std::printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", MP_UI_GetTimeDifference(), name, mode,
                striped ? "zerlegt" : "komplett", radius, MP_KERNELSTRIPE_HEIGHT, result);
}

int MP_executeKernelOnCPU(const char* name, int width, int height, const unsigned short* src,
                          unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params, int category,
                          float progressStart, float progressDelta) {
    if (!name || !params)
        return -2;
    // Asked before the guard, so a neutral kernel returns 0 without waiting, even from inside
    // another kernel call.
    if (!MP_UI_isKernelExecutionNeeded(name, params))
        return 0;
    CKernelCallGuard guard;
    if (!guard.acquired()) {
        std::printf("MP_executeKernelOnCPU: %s refused, another kernel call is running on this thread\r\n",
                    name);
        return -1;
    }
    // Started once the guard is held, so the printed time leaves out the wait for another thread's
    // kernel.
    MP_UI_SetTime();
    MP_completeKernelParams(name, width, height, params);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    // Negative sizes become 0 instead of wrapping to huge unsigned values; the dispatcher runs
    // nothing for 0.
    const int result = MP_executeKernelUnguarded(
        name, unsigned(width > 0 ? width : 0), unsigned(height > 0 ? height : 0), src, dst, unsigned(srcBpp),
        unsigned(dstBpp), params, category, progressStart, progressDelta);
    if (MP_UI_GetShowExexcuteKernelOutput())
        MP_printKernelTiming(name, "CPU", false, MP_kernelFootprintRadius(name, params), result);
    return result;
}
