#pragma once
// Running a kernel by name on the CPU the way every caller does: skip neutral parameters, complete the
// record (spline coefficients, size, multipliers, footprint) and dispatch under the kernel-call guard.

#include "MP_params.h"

/// Radius of the kernel's footprint: the policy size times the record's multiplier, at least 1 (not capped
/// at the footprint table's 500).
int MP_kernelFootprintRadius(const char* name, const MP_Params* params);
/// Fills what a kernel call adds to the caller's record: spline coefficients of the kernel's spline row,
/// panorama mode, width, height, y_offset 0, multipliers, animation counter and the footprint table.
void MP_completeKernelParams(const char* name, int width, int height, MP_Params* params);
/// Fills the caller's part of a record from the calculation state: cleared, loop step, luminance weights,
/// preview scaling factor 1 and the kernel exponent.
void MP_initKernelParams(MP_Params* params);
/// Prints a kernel call's timing line: milliseconds since MP_UI_SetTime, name, mode word, "zerlegt" for a
/// run in stripes ("komplett" otherwise), footprint radius, stripe height and result.
void MP_printKernelTiming(const char* name, const char* mode, bool striped, int radius, int result);
/// Runs a kernel on the CPU: 0 without touching the target when its parameters are neutral, else the
/// completed record is dispatched; returns the dispatcher's code.
int MP_executeKernelOnCPU(const char* name, int width, int height, const unsigned short* src,
                          unsigned short* dst, int srcBpp, int dstBpp, MP_Params* params, int category,
                          float progressStart, float progressDelta);
