#pragma once
// Running kernels in tests: a record filled like the program fills it, and a run through the CPU path.

#include "MP_execute.h"
#include "MP_kernels.h"
#include "testimages.h"

#include <string>

namespace testimg {

/// A record as a caller fills it from the calculation state (loop step, weights, exponent).
inline MP_Params kernelParams() {
    MP_Params p;
    MP_initKernelParams(&p);
    return p;
}

/// Runs a kernel by name on a copy of the image (two buffers); the result code goes to *code.
inline Image16 runKernel(const std::string& name, const Image16& src, MP_Params params, int* code = nullptr) {
    Image16 out(src.width, src.height);
    const int c = MP_executeKernelOnCPU(name.c_str(), src.width, src.height, src.data.data(), out.data.data(),
                                        6, 6, &params, -1, 0.0f, 1.0f);
    if (code)
        *code = c;
    return out;
}

/// Runs a kernel in place on a copy of the image.
inline Image16 runKernelInPlace(const std::string& name, const Image16& src, MP_Params params,
                                int* code = nullptr) {
    Image16 out = src;
    const int c = MP_executeKernelOnCPU(name.c_str(), src.width, src.height, out.data.data(), out.data.data(),
                                        6, 6, &params, -1, 0.0f, 1.0f);
    if (code)
        *code = c;
    return out;
}

} // namespace testimg
