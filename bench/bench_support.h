#pragma once
// Helpers shared by the benchmark programs.

#include "MP_execute.h"
#include "MP_params.h"
#include "MP_state.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace bench {

/// Sends standard output to /dev/null while it lives: kernels log their range or timing per call.
class QuietStdout {
  public:
    QuietStdout() : m_saved(dup(1)) {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~QuietStdout() {
        std::fflush(stdout);
        dup2(m_saved, 1);
        close(m_saved);
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

  private:
    int m_saved;
};

/// The benchmark loop of one kernel on the CPU: a fresh record from the calculation state each iteration,
/// filled by fill(record), then the kernel over width × height; reports the kernel's name, MP/s and the
/// thread count, and marks a failing kernel.
template <typename Fill>
void runKernel(benchmark::State& state, const char* kernel, int width, int height,
               const std::vector<uint16_t>& src, Fill&& fill) {
    std::vector<uint16_t> dst(src.size());
    MP_Params params;
    int code = 0;
    for (auto _ : state) {
        MP_initKernelParams(&params);
        fill(params);
        QuietStdout quiet;
        code = MP_executeKernelOnCPU(kernel, width, height, src.data(), dst.data(), 6, 6, &params, -1, 0.0f,
                                     1.0f);
        benchmark::DoNotOptimize(dst.data());
    }
    if (code != 0)
        state.SkipWithError("kernel failed");
    state.SetLabel(kernel + 12);
    state.counters["MP/s"] =
        benchmark::Counter(double(width) * height / 1e6, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = MP_UI_GetIdealThreadCount();
}

/// The process's user + system seconds: the figure that a busy machine disturbs least.
inline double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

/// A field of /proc/self/status in MB ("VmRSS": resident now, "VmHWM": the peak since ResetPeakMemory).
inline double StatusMegaBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(key.size())) / 1024.0; // kB
    return 0.0;
}

/// Starts the resident-memory peak ("VmHWM") anew from the resident size now.
inline void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

} // namespace bench
