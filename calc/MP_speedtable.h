#pragma once
// What the kernel speed measurement decides and with which inputs: the kernels it times, the record each
// of them gets, whether a kernel is there to be timed at all, and the rule that turns two timings into a
// speed flag. Kept apart from the OpenCL manager so that each can be checked without a device.

#include "MP_params.h"

/// The post-processing kernels the measurement times (names without "MP_calcPixel"), in timing order.
const char* const* MP_speedTestPostProcessingKernels();
int MP_speedTestPostProcessingKernelCount();
/// The weight-map kernels the measurement times, in timing order.
const char* const* MP_speedTestWeightKernels();
int MP_speedTestWeightKernelCount();

/// True when the running build has the kernel (full name) with a CPU launcher, so it can be timed.
bool MP_speedTestKernelAvailable(const char* name);

/// The record a post-processing kernel (name without "MP_calcPixel") is timed with: the base record with
/// ordinary, non-neutral settings of the kernel's own sliders, its curve, its colour and a neutral blend
/// row after its parameters. Each kernel gets its own record; nothing carries over from another kernel.
MP_Params MP_speedTestRecord(const char* kernel, const MP_Params& base);

/// The speed flag from one kernel's timings in milliseconds: 1 (run on the CPU) only when the CPU time
/// plus the copy time stays below 98 % (the single-precision constant) of the OpenCL time, else 0; a
/// ratio that is not a number keeps OpenCL.
int MP_speedFlagFromTimes(double cpuMs, double openclMs, double copyMs);
