#pragma once
// What other launchers reuse of the exposure and preparation passes.

#include "kernelthreads.h"

/// Table task of the black and white point: fills the 65536-entry 16-bit table named by the mp::LaunchBlock
/// in params_v (table16) over the entries y_start..y_end - 1, stretching lummin..lummax of the record
/// (tp.params) to 0..65535; an empty range subtracts the black point only.
void MP_TaskPre1_calcPixelbwpoint(TaskFuncParams tp);
