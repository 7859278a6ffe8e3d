/*
 * Compiles the later form's OpenCL program once and runs single kernels from it on host memory.
 * The shared instance does all setup in its constructor and records either readiness or an error
 * text, which the kernel calls depend on. Each run creates its own kernel and buffers, waits for
 * the result and releases them again. Separate sources can also be built or probed on the same
 * context and device, independently of the main program.
 */
#include "cl_runner.h"

#ifndef CL_TARGET_OPENCL_VERSION
// These macros must precede cl.h, which chooses its declarations and deprecation warnings by them;
// 120 selects OpenCL 1.2.
#define CL_TARGET_OPENCL_VERSION 120
#endif
#ifndef CL_USE_DEPRECATED_OPENCL_1_2_APIS
#define CL_USE_DEPRECATED_OPENCL_1_2_APIS
#endif
#include <CL/cl.h>

#include "buildform.h"
#include "openclmanager.h"

#include <vector>

namespace testimg {

struct ClRunner::Impl {
    cl_device_id device = nullptr;
    cl_context context = nullptr;
    cl_command_queue queue = nullptr;
    cl_program program = nullptr;
};

// The first call pays for the setup and program build. A failed setup is not retried: later calls
// get the same object with the same error.
ClRunner& ClRunner::instance() {
    static ClRunner runner;
    return runner;
}

// Takes the first platform and its first device of any type. Every early return leaves an error
// text and skips setting m_ready, so run and hasKernel refuse to work.
ClRunner::ClRunner() : m_impl(new Impl) {
    cl_platform_id platform = nullptr;
    cl_uint count = 0;
    if (clGetPlatformIDs(1, &platform, &count) != CL_SUCCESS || count == 0) {
        m_error = "no OpenCL platform";
        return;
    }
    if (clGetDeviceIDs(platform, CL_DEVICE_TYPE_ALL, 1, &m_impl->device, &count) != CL_SUCCESS ||
        count == 0) {
        m_error = "no OpenCL device";
        return;
    }
    cl_int err = CL_SUCCESS;
    m_impl->context = clCreateContext(nullptr, 1, &m_impl->device, nullptr, nullptr, &err);
    if (err == CL_SUCCESS)
        m_impl->queue = clCreateCommandQueue(m_impl->context, m_impl->device, 0, &err);
    if (err != CL_SUCCESS) {
        m_error = "no context or queue";
        return;
    }
    // The build form is global and programSource is read under the later form, so the caller's
    // form is saved and put back at once; otherwise the running test would continue in the wrong
    // form.
    const lumivo::BuildForm form = lumivo::buildForm();
    lumivo::setBuildForm(lumivo::BuildForm::Later);
    const QByteArray source = OpenCLManager::programSource();
    lumivo::setBuildForm(form);
    const char* text = source.constData();
    const size_t length = size_t(source.size());
    m_impl->program = clCreateProgramWithSource(m_impl->context, 1, &text, &length, &err);
    // This option lets the compiler replace a * b + c by a multiply-add with different rounding,
    // one reason why results are compared within a tolerance.
    if (err == CL_SUCCESS)
        err = clBuildProgram(m_impl->program, 1, &m_impl->device, "-cl-mad-enable", nullptr, nullptr);
    if (err != CL_SUCCESS) {
        // The first query yields the log's size and the second its text. The extra zero byte keeps
        // the string terminated even if the size stays 0.
        size_t size = 0;
        clGetProgramBuildInfo(m_impl->program, m_impl->device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size);
        std::vector<char> log(size + 1, 0);
        clGetProgramBuildInfo(m_impl->program, m_impl->device, CL_PROGRAM_BUILD_LOG, size, log.data(),
                              nullptr);
        m_error = "build failed: " + std::string(log.data());
        return;
    }
    m_ready = true;
}

// Creating the kernel is the test itself; the handle is released at once. An unready runner
// reports false for every name.
bool ClRunner::hasKernel(const char* name) {
    if (!m_ready)
        return false;
    cl_int err = CL_SUCCESS;
    cl_kernel kernel = clCreateKernel(m_impl->program, name, &err);
    if (kernel)
        clReleaseKernel(kernel);
    return err == CL_SUCCESS;
}

// Returns an OpenCL status, CL_SUCCESS when the destination was filled. Sizes are bytes per pixel
// without row padding: 6 bytes at 100 x 50 make a 30000-byte buffer.
int ClRunner::run(const char* name, int width, int height, const void* source, void* destination, int srcBpp,
                  int dstBpp, const MP_Params& params) {
    if (!m_ready)
        return CL_INVALID_PROGRAM;
    cl_int err = CL_SUCCESS;
    cl_kernel kernel = clCreateKernel(m_impl->program, name, &err);
    if (err != CL_SUCCESS)
        return err;
    const size_t srcBytes = size_t(srcBpp) * width * height, dstBytes = size_t(dstBpp) * width * height;
    // The input is copied when the buffer is created, so the source is not written; the cast only
    // satisfies the API's non-const pointer.
    cl_mem in = clCreateBuffer(m_impl->context, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, srcBytes,
                               const_cast<void*>(source), &err);
    cl_mem out = clCreateBuffer(m_impl->context, CL_MEM_READ_WRITE, dstBytes, nullptr, &err);
    cl_mem par = clCreateBuffer(m_impl->context, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, sizeof(MP_Params),
                                const_cast<MP_Params*>(&params), &err);
    // The kernel arguments follow a fixed order: width, height, source, destination, parameters.
    // The sizes are passed as cl_uint because an argument's byte size must match the kernel's
    // declared type.
    const cl_uint w = cl_uint(width), h = cl_uint(height);
    clSetKernelArg(kernel, 0, sizeof(w), &w);
    clSetKernelArg(kernel, 1, sizeof(h), &h);
    clSetKernelArg(kernel, 2, sizeof(cl_mem), &in);
    clSetKernelArg(kernel, 3, sizeof(cl_mem), &out);
    clSetKernelArg(kernel, 4, sizeof(cl_mem), &par);
    // One work item per pixel; the null local size leaves the grouping to the driver.
    const size_t global[2] = {size_t(width), size_t(height)};
    err = clEnqueueNDRangeKernel(m_impl->queue, kernel, 2, nullptr, global, nullptr, 0, nullptr, nullptr);
    // The queue runs in order and CL_TRUE blocks, so the kernel has finished and the destination
    // is complete before the buffers are released.
    if (err == CL_SUCCESS)
        err = clEnqueueReadBuffer(m_impl->queue, out, CL_TRUE, 0, dstBytes, destination, 0, nullptr, nullptr);
    clReleaseMemObject(in);
    clReleaseMemObject(out);
    clReleaseMemObject(par);
    clReleaseKernel(kernel);
    return err;
}

int ClRunner::build(const QByteArray& source, const char* options, std::string* log) {
    cl_int err = CL_SUCCESS;
    const char* text = source.constData();
    const size_t length = size_t(source.size());
    cl_program program = clCreateProgramWithSource(m_impl->context, 1, &text, &length, &err);
    if (err != CL_SUCCESS)
        return err;
    err = clBuildProgram(program, 1, &m_impl->device, options, nullptr, nullptr);
    // The log is fetched after success as well as failure, so warnings can be inspected too. If
    // creating the program fails, it stays untouched.
    if (log) {
        size_t size = 0;
        clGetProgramBuildInfo(program, m_impl->device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size);
        std::vector<char> text2(size + 1, 0);
        clGetProgramBuildInfo(program, m_impl->device, CL_PROGRAM_BUILD_LOG, size, text2.data(), nullptr);
        *log = text2.data();
    }
    clReleaseProgram(program);
    return err;
}

// Builds a one-off program and runs its kernel as a single work item, with the parameter record as
// argument 0 and the output as argument 1. The buffer's previous content is not uploaded; it only
// receives the result.
int ClRunner::runProbe(const QByteArray& source, const char* kernelName, void* buffer, size_t bytes,
                       const MP_Params& params) {
    cl_int err = CL_SUCCESS;
    const char* text = source.constData();
    const size_t length = size_t(source.size());
    cl_program program = clCreateProgramWithSource(m_impl->context, 1, &text, &length, &err);
    // No options here, so unlike the main program the probe is built without the multiply-add
    // permission.
    if (err == CL_SUCCESS)
        err = clBuildProgram(program, 1, &m_impl->device, "", nullptr, nullptr);
    if (err != CL_SUCCESS) {
        clReleaseProgram(program);
        return err;
    }
    cl_kernel kernel = clCreateKernel(program, kernelName, &err);
    cl_mem par = clCreateBuffer(m_impl->context, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, sizeof(MP_Params),
                                const_cast<MP_Params*>(&params), &err);
    cl_mem out = clCreateBuffer(m_impl->context, CL_MEM_READ_WRITE, bytes, nullptr, &err);
    clSetKernelArg(kernel, 0, sizeof(cl_mem), &par);
    clSetKernelArg(kernel, 1, sizeof(cl_mem), &out);
    const size_t global = 1;
    err = clEnqueueNDRangeKernel(m_impl->queue, kernel, 1, nullptr, &global, nullptr, 0, nullptr, nullptr);
    if (err == CL_SUCCESS)
        err = clEnqueueReadBuffer(m_impl->queue, out, CL_TRUE, 0, bytes, buffer, 0, nullptr, nullptr);
    clReleaseMemObject(par);
    clReleaseMemObject(out);
    clReleaseKernel(kernel);
    clReleaseProgram(program);
    return err;
}

} // namespace testimg
