#pragma once
// The program's OpenCL state: the OpenCL library loaded at run time with its entry points, the device of
// each OpenCL calculation mode with its context, queue and built program, the two device images that a
// chain of kernel calls keeps on the device, and the per-kernel speed flags. executeKernel is the one
// entry through which the program runs a pixel kernel: on the device when one is set up and the kernel's
// policy allows it, else (and on any OpenCL failure) on the CPU.

#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#ifndef CL_USE_DEPRECATED_OPENCL_1_2_APIS
#define CL_USE_DEPRECATED_OPENCL_1_2_APIS
#endif
#include <CL/cl.h>

#include "MP_params.h"

#include <QLibrary>

#include <functional>
#include <string>
#include <vector>

/// The OpenCL entry points the program uses, resolved by name from the library.
struct OpenCLFunctions {
    decltype(&::clGetPlatformIDs) clGetPlatformIDs = nullptr;
    decltype(&::clGetPlatformInfo) clGetPlatformInfo = nullptr;
    decltype(&::clGetDeviceIDs) clGetDeviceIDs = nullptr;
    decltype(&::clGetDeviceInfo) clGetDeviceInfo = nullptr;
    decltype(&::clCreateContext) clCreateContext = nullptr;
    decltype(&::clReleaseContext) clReleaseContext = nullptr;
    decltype(&::clCreateProgramWithSource) clCreateProgramWithSource = nullptr;
    decltype(&::clBuildProgram) clBuildProgram = nullptr;
    decltype(&::clGetProgramBuildInfo) clGetProgramBuildInfo = nullptr;
    decltype(&::clReleaseProgram) clReleaseProgram = nullptr;
    decltype(&::clCreateCommandQueue) clCreateCommandQueue = nullptr;
    decltype(&::clReleaseCommandQueue) clReleaseCommandQueue = nullptr;
    decltype(&::clEnqueueWriteBuffer) clEnqueueWriteBuffer = nullptr;
    decltype(&::clEnqueueReadBuffer) clEnqueueReadBuffer = nullptr;
    decltype(&::clCreateBuffer) clCreateBuffer = nullptr;
    decltype(&::clReleaseMemObject) clReleaseMemObject = nullptr;
    decltype(&::clCreateKernel) clCreateKernel = nullptr;
    decltype(&::clSetKernelArg) clSetKernelArg = nullptr;
    decltype(&::clEnqueueNDRangeKernel) clEnqueueNDRangeKernel = nullptr;
    decltype(&::clReleaseKernel) clReleaseKernel = nullptr;
    decltype(&::clFlush) clFlush = nullptr;
    decltype(&::clFinish) clFinish = nullptr;
    // Not one of the required entry points: events are released when the library offers it.
    decltype(&::clReleaseEvent) clReleaseEvent = nullptr;
};

class OpenCLManager {
  public:
    /// Resolves an entry point by name; null when missing.
    using Resolver = std::function<void*(const char* name)>;

    /// The one instance, created on first use.
    static OpenCLManager* getInstance();
    /// Deletes the instance, if any.
    static void destroy();

    /// Loads the OpenCL library and resolves its 22 entry points; true when all are there.
    bool LoadOpenCL_DLL();
    /// Measures the usable allocation size of the device of mode 2 or 3 into the calculation state.
    int setMaxMemAllocSize(unsigned int mode);
    /// Sets up the device of mode 2 or 3: context, queue and the program built from the kernel source.
    int init(unsigned int mode);
    /// Sets the pixels per kernel pack (8192) and logs it.
    void calcPixelPerKernelPack();

    /// Runs a kernel by name (see the class comment); returns 0 or the CPU dispatcher's code.
    int executeKernel(const char* name, unsigned int width, unsigned int height, void* source,
                      void* destination, unsigned int srcBpp, unsigned int dstBpp, MP_Params* params,
                      int category, float progressStart, float progressSpan, bool upload, bool download);
    /// The whole-image path of executeKernel.
    int executeKernelFull(const char* name, unsigned int width, unsigned int height, void* source,
                          void* destination, unsigned int srcBpp, unsigned int dstBpp, MP_Params* params,
                          int category, float progressStart, float progressSpan, bool upload, bool download);
    /// Enqueues a kernel over rows first..first+rows-1 in packs of at most maxItems work items.
    int partitionLineKernel(cl_kernel kernel, unsigned int first, unsigned int width, unsigned int rows,
                            unsigned int maxItems, cl_command_queue queue, int category, float progressStart,
                            float progressSpan);
    /// The kernel-size multiplier: the calculation quality, the same for every kernel.
    float getKernelMultiplier(const char* name);
    /// Fills the record's footprint table for a radius.
    void setKernelSuperquadricTable(int radius, MP_Params* params);

    /// Loads the speed flags from "kernel.ini"; false when they must be measured.
    bool kernelSpeedFromSettings();
    /// Writes the start counter and the 48 speed flags to "kernel.ini".
    void kernelSpeedToSettings();
    /// Measures every speed flag on a test image.
    void compareKernelSpeeds();
    /// Times a kernel on the CPU and on OpenCL; 1 when the CPU should run it.
    int checkKernelSpeed(const char* name, int width, int height, void* source, void* destination, int srcBpp,
                         int dstBpp, MP_Params* params, bool upload, bool download, double copyTime);

    /// Whether an OpenCL device the program would accept builds and runs a trivial kernel correctly
    /// (the library must be loaded); the start-up probe's answer.
    bool probeDevice();

    /// Side of the square test image of the speed measurement (1730; tests make it smaller).
    static void setSpeedTestImageSide(int side);

    /// Prints a failed OpenCL call; true for code 0.
    bool checkErr(int code, const char* name);
    /// Prints a failed build with its log; true for code 0.
    bool checkBuildErr(int code, const char* name, cl_device_id device, cl_program program);
    /// Prints whether an entry point resolved; true when it did.
    bool checkFuncPtr(void* function, const char* name);

    /// Replaces the library loader (tests inject failing or missing entry points); null restores it.
    void setResolver(Resolver resolver);
    /// True when the device of the mode is set up with a built program.
    bool isReady(unsigned int mode) const;
    /// The start counter of the speed table.
    int speedTableCounter() const { return m_speedCounter; }
    /// The OpenCL entry points (valid after LoadOpenCL_DLL).
    const OpenCLFunctions& functions() const { return m_cl; }
    /// The kernel source as the device gets it, with the program's compile switches in front.
    static QByteArray programSource();
    /// Device type that serves a calculation mode: the GPU for mode 3 (or the CPU device where the
    /// environment allows it, LUMIVO_OPENCL_ALLOW_CPU_DEVICE=1), the CPU for mode 2.
    static cl_device_type deviceTypeForMode(unsigned int mode);

    ~OpenCLManager();

  private:
    OpenCLManager();
    OpenCLManager(const OpenCLManager&) = delete;
    OpenCLManager& operator=(const OpenCLManager&) = delete;

    struct Device {
        cl_context context = nullptr;
        cl_command_queue queue = nullptr;
        cl_program program = nullptr;
        cl_device_id device = nullptr;
    };
    Device& deviceFor(unsigned int mode) { return mode == 2 ? m_cpu : m_gpu; }
    int chooseMode(const char* name, double needBytes, unsigned int width, unsigned int height);
    int runOnCPU(const char* name, unsigned int width, unsigned int height, void* source, void* destination,
                 unsigned int srcBpp, unsigned int dstBpp, MP_Params* params, int category,
                 float progressStart, float progressSpan, bool upload);
    int executeStripes(const char* name, unsigned int width, unsigned int height, void* source,
                       void* destination, unsigned int srcBpp, unsigned int dstBpp, MP_Params* params,
                       int radius, int category, float progressStart, float progressSpan);
    /// The arguments every image kernel takes: width, rows, source, destination, record; 0 or -6.
    int setImageArgs(cl_kernel kernel, unsigned int width, unsigned int rows, cl_mem input, cl_mem output,
                     cl_mem params);
    int screenPass(Device& d, const char* pass, unsigned int width, unsigned int height, cl_mem source,
                   cl_mem destination, cl_mem params);
    int finishChainOnHost(void* destination, unsigned int width, unsigned int height, unsigned int srcBpp,
                          unsigned int dstBpp, bool copyToHost);
    void releaseImages();
    void releaseEvents(std::vector<cl_event>& events);
    int completeRecord(const char* name, unsigned int width, unsigned int height, MP_Params* params);
    void holdOnDevice(const char* name, unsigned int width, unsigned int height, const void* source,
                      unsigned int srcBpp, unsigned int dstBpp);
    int measureFlag(const char* kernel, int side, void* source, void* destination, int dstBpp,
                    const MP_Params& params, bool transfers, double copyTime);

    static OpenCLManager* m_pInstance;

    OpenCLFunctions m_cl;
    bool m_loaded = false;
    QLibrary m_library;
    Resolver m_resolver;

    int m_lastError = 0;
    Device m_cpu;
    Device m_gpu;
    cl_mem m_images[2] = {nullptr, nullptr};
    size_t m_imageBytes[2] = {0, 0};
    unsigned int m_imageMode = 3; // the mode whose device holds the images
    int m_sourceIndex = 0;
    int m_destinationIndex = 1;
    std::vector<cl_event> m_writeEvents;
    std::vector<cl_event> m_kernelEvents;
    std::string m_kernelName;
    int m_speedCounter = 0;
    // Set while the speed measurement times kernels without transfers: a CPU run then reads the host
    // source and leaves the device images alone instead of ending the chain.
    bool m_keepDeviceImages = false;
    // Which speed flags the last measurement or the loaded file determined; the others are not written.
    std::vector<bool> m_speedFlagKnown;
};
