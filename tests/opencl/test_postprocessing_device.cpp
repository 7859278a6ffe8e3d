// A preset's stack run through the program's own kernel runner on the OpenCL device: consecutive device
// kernels keep the picture on the device, so the whole stack costs one upload and one read-back.

#include "opencl_fixture.h"
#include "operator_fixture.h"
#include "testimages.h"

#include "MP_kernels.h"
#include "postprocessing.h"

#include <QSize>

#include <cstring>
#include <string>
#include <vector>

namespace {

// What the device was asked to do while a stack ran: every write except the parameter records (the
// picture's uploads), every read (its read-backs), and the kernels created and enqueued.
struct DeviceTraffic {
    int uploads = 0;
    int reads = 0;
    int launches = 0;
    std::vector<std::string> kernels;
};
DeviceTraffic g_traffic;

template <typename F>
F real(const char* name) {
    return reinterpret_cast<F>(testimg::realOpenCLFunction(name));
}

cl_int CL_API_CALL countWrite(cl_command_queue q, cl_mem b, cl_bool blocking, size_t offset, size_t size,
                              const void* ptr, cl_uint n, const cl_event* list, cl_event* event) {
    static auto call = real<decltype(&::clEnqueueWriteBuffer)>("clEnqueueWriteBuffer");
    if (size != MP_ParamsSize())
        ++g_traffic.uploads;
    return call(q, b, blocking, offset, size, ptr, n, list, event);
}

cl_int CL_API_CALL countRead(cl_command_queue q, cl_mem b, cl_bool blocking, size_t offset, size_t size,
                             void* ptr, cl_uint n, const cl_event* list, cl_event* event) {
    static auto call = real<decltype(&::clEnqueueReadBuffer)>("clEnqueueReadBuffer");
    ++g_traffic.reads;
    return call(q, b, blocking, offset, size, ptr, n, list, event);
}

cl_kernel CL_API_CALL recordKernel(cl_program program, const char* name, cl_int* err) {
    static auto call = real<decltype(&::clCreateKernel)>("clCreateKernel");
    g_traffic.kernels.emplace_back(name);
    return call(program, name, err);
}

cl_int CL_API_CALL countLaunch(cl_command_queue q, cl_kernel k, cl_uint dims, const size_t* offset,
                               const size_t* global, const size_t* local, cl_uint n, const cl_event* list,
                               cl_event* event) {
    static auto call = real<decltype(&::clEnqueueNDRangeKernel)>("clEnqueueNDRangeKernel");
    const cl_int code = call(q, k, dims, offset, global, local, n, list, event);
    if (code == CL_SUCCESS)
        ++g_traffic.launches;
    return code;
}

void* countingResolver(const char* name) {
    const std::pair<const char*, void*> shims[] = {
        {"clEnqueueWriteBuffer", reinterpret_cast<void*>(&countWrite)},
        {"clEnqueueReadBuffer", reinterpret_cast<void*>(&countRead)},
        {"clCreateKernel", reinterpret_cast<void*>(&recordKernel)},
        {"clEnqueueNDRangeKernel", reinterpret_cast<void*>(&countLaunch)},
    };
    for (const auto& shim : shims)
        if (std::strcmp(name, shim.first) == 0)
            return shim.second;
    return testimg::realOpenCLFunction(name);
}

using testimg::op;

class DeviceChainTest : public testimg::OpenCLTest {
  protected:
    void SetUp() override {
        setUpWith(&countingResolver);
        if (!ready)
            GTEST_SKIP() << "no OpenCL device: the stack cannot be run on one";
    }
    void TearDown() override {
        CPostProcessing::DeleteBuffer();
        OpenCLTest::TearDown();
    }
    // Runs the stack on a fresh copy of the picture through the program's own runner.
    testimg::Image16 process(CPostProcessing& stack, const testimg::Image16& src) {
        testimg::Image16 copy = src;
        CPostProcessing::InitBuffer(copy.data.data(), QSize(src.width, src.height),
                                    QSize(src.width, src.height), false);
        g_traffic = {};
        stack.Process(unsigned(src.width), unsigned(src.height), false);
        testimg::Image16 out(src.width, src.height);
        std::memcpy(out.data.data(), CPostProcessing::GetBuffer(), out.data.size() * sizeof(uint16_t));
        return out;
    }
};

TEST_F(DeviceChainTest, AThreeKernelStackUploadsOnceAndReadsBackOnce) {
    // Each kernel changes the picture, so none of them is skipped; the middle one reads neighbours.
    const char* const kernels[] = {"MP_calcPixelColorIntensity", "MP_calcPixelSubSharpen", "MP_calcPixelHSL"};
    CPostProcessing stack;
    stack.m_Operators << op(kernels[0], 0.8f, 0.0f) << op(kernels[1], 0.8f, 0.6f)
                      << op(kernels[2], 0.8f, 0.0f);
    int tolerance = 0; // the CPU/device differences of the single kernels may add up along the chain
    for (const SOperator& o : stack.m_Operators) {
        ASSERT_TRUE(stack.IsMainKernelNeeded(o)) << o.kernel.toStdString();
        const MP_KernelInfo* info = MP_FindKernel(o.kernel.toLatin1().constData());
        ASSERT_NE(info, nullptr);
        ASSERT_GE(info->twinTolerance, 0) << o.kernel.toStdString();
        tolerance += info->twinTolerance;
    }
    const testimg::Image16 src = testimg::colourRamp(97, 61);

    const testimg::Image16 device = process(stack, src);
    const DeviceTraffic seen = g_traffic;
    std::printf("device chain: %d upload(s), %d read-back(s), %d launch(es)\n", seen.uploads, seen.reads,
                seen.launches);
    EXPECT_EQ(seen.uploads, 1);
    EXPECT_EQ(seen.reads, 1);
    EXPECT_EQ(seen.kernels, std::vector<std::string>(std::begin(kernels), std::end(kernels)));
    EXPECT_GE(seen.launches, 3);

    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    const testimg::Image16 cpu = process(stack, src);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    EXPECT_EQ(g_traffic.uploads + g_traffic.reads + g_traffic.launches, 0);
    EXPECT_GT(testimg::maxAbsDiff(cpu, src), 300); // the stack really changes the picture
    EXPECT_LE(testimg::maxAbsDiff(device, cpu), tolerance);
}

} // namespace
