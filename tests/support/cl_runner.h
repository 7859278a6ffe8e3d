#pragma once
// Runs kernels of the program's kernel source directly on the machine's OpenCL device, one work item per
// pixel over the whole image, independent of the OpenCL manager's policy: the device side of the twin
// tests.

#include "MP_params.h"

#include <QByteArray>

#include <string>

namespace testimg {

class ClRunner {
  public:
    /// The runner of this process, building the kernel source once with the later program's switches.
    static ClRunner& instance();
    /// False when no OpenCL device could be set up or the program did not build (see error()).
    bool ready() const { return m_ready; }
    const std::string& error() const { return m_error; }
    /// True when the built program contains the kernel.
    bool hasKernel(const char* name);
    /// Runs a kernel of the program; returns the OpenCL error code (0 on success).
    int run(const char* name, int width, int height, const void* source, void* destination, int srcBpp,
            int dstBpp, const MP_Params& params);
    /// Builds a source text with extra build options; returns the OpenCL error code and the build log.
    int build(const QByteArray& source, const char* options, std::string* log);
    /// Runs a kernel of a source text built with build() (single buffer argument kernels of the tests).
    int runProbe(const QByteArray& source, const char* kernel, void* buffer, size_t bytes,
                 const MP_Params& params);

  private:
    ClRunner();
    struct Impl;
    Impl* m_impl;
    bool m_ready = false;
    std::string m_error;
};

} // namespace testimg
