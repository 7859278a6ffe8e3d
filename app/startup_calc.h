#pragma once
// Choice of the calculation method at start-up: the CPU, and in the later program OpenCL when the probe
// next to the program allows it.

#include <QString>

namespace lumivo {
/// Starts the OpenCL probe of the later program in the background, so that it runs while the rest of
/// start-up goes on; selectCalculationMethod then waits for its verdict. Without this call it runs the
/// probe itself, synchronously.
void startOpenCLProbe(const QString& programFolder);
/// Sets up the calculation mode and its limits, logging each step; true when OpenCL is in use. The
/// time the choice took (the probe's run included) goes to probeMilliseconds when given.
bool selectCalculationMethod(const QString& programFolder, qint64* probeMilliseconds = nullptr);
/// Loads the kernel speed table of the OpenCL device, measuring and storing it when there is none.
void loadKernelSpeeds();
} // namespace lumivo
