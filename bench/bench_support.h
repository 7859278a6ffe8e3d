#pragma once
// Helpers shared by the benchmark programs.

#include "MP_execute.h"
#include "MP_params.h"
#include "MP_state.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include <fcntl.h>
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

} // namespace bench
