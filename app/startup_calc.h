#pragma once
// Choice of the calculation method at start-up: the CPU, and in the later program OpenCL when the probe
// next to the program allows it.

#include <QString>

namespace lumivo {
/// Sets up the calculation mode, its limits and (later program) the OpenCL device and speed table.
void selectCalculationMethod(const QString& programFolder);
} // namespace lumivo
