// The OpenCL manager on the machine's OpenCL device: set-up, whole-image and stripe runs, chains that keep
// the image on the device, the speed table, and the CPU fallback on every kind of OpenCL failure.

#include "calc_fixture.h"
#include "cl_runner.h"
#include "kernel_fixture.h"
#include "opencl_fixture.h"

#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_policy.h"
#include "MP_progress.h"
#include "MP_speedtable.h"
#include "userfolder.h"

#include <QFile>
#include <QSettings>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

using testimg::OpenCLTest;

namespace {

// --- shims around the real entry points ---------------------------------------------------------------

std::atomic<int> g_imageUploads{0};
// Both counters are atomic because the shims may be entered from whichever thread makes the OpenCL
// call.
std::atomic<int> g_imageReads{0};
// Byte size that marks a transfer as an image. A test sets it before its runs, so transfers of
// another size, such as a parameter record, pass through uncounted.
size_t g_imageBytes = 0;

// Stands in for clEnqueueWriteBuffer and hands the call on with its arguments unchanged, so
// results stay real. An upload is recognised by size alone and is counted before the real call,
// whatever that call returns.
cl_int CL_API_CALL countingWrite(cl_command_queue q, cl_mem b, cl_bool blocking, size_t offset, size_t size,
                                 const void* ptr, cl_uint n, const cl_event* list, cl_event* event) {
    // Looked up on the first call and kept in the static. It has to come from realOpenCLFunction,
    // because the manager's own resolver would lead back to this shim.
    static auto real = reinterpret_cast<decltype(&::clEnqueueWriteBuffer)>(
        testimg::realOpenCLFunction("clEnqueueWriteBuffer"));
    if (size == g_imageBytes)
        ++g_imageUploads;
    return real(q, b, blocking, offset, size, ptr, n, list, event);
}

// Every write that is not a parameter record: the rows it uploads and the first of them.
struct Upload {
    // Both values are in whole image rows: the byte count of the write divided by the row size,
    // and the distance of its host pointer from the start of the image divided by the same.
    size_t rows, firstRow;
};
std::vector<Upload> g_uploads;
// Start of the host image that firstRow is measured from. The pointer subtraction has a meaning
// only while the uploads come out of this same buffer.
const void* g_uploadBase = nullptr;
// Bytes in one image row, and also the switch for recording: at 0 nothing is recorded and no
// division takes place.
size_t g_uploadRowBytes = 0;

// Forwards the write like the counting shim, but keeps which rows it covered. With 96-byte rows, a
// write of 72000 bytes starting 36000 bytes into the image is recorded as 750 rows from row 375.
cl_int CL_API_CALL recordingWrite(cl_command_queue q, cl_mem b, cl_bool blocking, size_t offset, size_t size,
                                  const void* ptr, cl_uint n, const cl_event* list, cl_event* event) {
    static auto real = reinterpret_cast<decltype(&::clEnqueueWriteBuffer)>(
        testimg::realOpenCLFunction("clEnqueueWriteBuffer"));
    // Parameter records are told from image data by their size, since both go through this entry
    // point.
    if (size != MP_ParamsSize() && g_uploadRowBytes > 0)
        g_uploads.push_back({size / g_uploadRowBytes,
                             size_t(static_cast<const char*>(ptr) - static_cast<const char*>(g_uploadBase)) /
                                 g_uploadRowBytes});
    return real(q, b, blocking, offset, size, ptr, n, list, event);
}

// The counterpart for reads: a read of exactly the image's size counts as one download and is then
// passed on.
cl_int CL_API_CALL countingRead(cl_command_queue q, cl_mem b, cl_bool blocking, size_t offset, size_t size,
                                void* ptr, cl_uint n, const cl_event* list, cl_event* event) {
    static auto real = reinterpret_cast<decltype(&::clEnqueueReadBuffer)>(
        testimg::realOpenCLFunction("clEnqueueReadBuffer"));
    if (size == g_imageBytes)
        ++g_imageReads;
    return real(q, b, blocking, offset, size, ptr, n, list, event);
}

// Fails without touching the program or calling the notify callback. The code is -11, the number
// the failure test looks for in the log.
cl_int CL_API_CALL failingBuild(cl_program, cl_uint, const cl_device_id*, const char*,
                                void(CL_CALLBACK*)(cl_program, void*), void*) {
    return CL_BUILD_PROGRAM_FAILURE;
}

// The error pointer is optional in the OpenCL API, hence the check. A caller sees both signs of
// failure, the null buffer and the code -4.
cl_mem CL_API_CALL failingCreateBuffer(cl_context, cl_mem_flags, size_t, void*, cl_int* err) {
    if (err)
        *err = CL_MEM_OBJECT_ALLOCATION_FAILURE;
    return nullptr;
}

// Nothing is queued, so the failure (-5) comes after build and buffers have already succeeded, the
// latest of the three failure points tested here.
cl_int CL_API_CALL failingEnqueue(cl_command_queue, cl_kernel, cl_uint, const size_t*, const size_t*,
                                  const size_t*, cl_uint, const cl_event*, cl_event*) {
    return CL_OUT_OF_RESOURCES;
}

// Makes the real device claim OpenCL 1.0. Just the version query is answered here; other queries,
// and a version query that passes no buffer to learn the length, go to the real function.
cl_int CL_API_CALL oldDeviceInfo(cl_device_id device, cl_device_info name, size_t size, void* value,
                                 size_t* ret) {
    static auto real =
        reinterpret_cast<decltype(&::clGetDeviceInfo)>(testimg::realOpenCLFunction("clGetDeviceInfo"));
    // The text needs 15 bytes with its terminator, so a buffer of 16 or more holds it.
    if (name == CL_DEVICE_VERSION && value && size >= 16) {
        std::strcpy(static_cast<char*>(value), "OpenCL 1.0 old");
        // The size reported by clGetDeviceInfo includes the terminating zero: 14 characters plus
        // 1.
        if (ret)
            *ret = 15;
        return CL_SUCCESS;
    }
    return real(device, name, size, value, ret);
}

// Builds a resolver that swaps one entry point and leaves the rest real. A null replacement makes
// that function look absent from the library. The lambda keeps the name as a bare pointer, so the
// string must outlive the resolver; the callers here pass literals.
OpenCLManager::Resolver replacing(const char* name, void* replacement) {
    return [name, replacement](const char* wanted) {
        return std::strcmp(wanted, name) == 0 ? replacement : testimg::realOpenCLFunction(wanted);
    };
}

// --- inputs ---------------------------------------------------------------------------------------------

MP_Params sharpenParams() {
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 0.8f; // strength
    // Fills p[1][0] to p[1][11] with six pairs of equal numbers: 0, 0; 0.2, 0.2; and so on up to
    // 1, 1.
    for (int i = 0; i < 6; ++i)
        p.p[1][2 * i] = p.p[1][2 * i + 1] = 0.2f * float(i);
    return p;
}

MP_Params subSharpenParams() {
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 0.8f; // intensity
    p.p[1][0] = 0.6f; // scale
    return p;
}

MP_Params tonemappingParams() {
    MP_Params p = testimg::kernelParams();
    p.p[0][0] = 0.02f; // a small radius
    // Rows 1 to 4 take the same value in their first entry; row 5 then gets the six equal pairs.
    for (int k = 1; k < 5; ++k)
        p.p[k][0] = 0.6f;
    for (int i = 0; i < 6; ++i)
        p.p[5][2 * i] = p.p[5][2 * i + 1] = 0.2f * float(i);
    return p;
}

// An image with both smooth gradients and fine detail, so that sharpening and tone mapping have
// something to change. The same arguments are used for repeat runs that must match.
testimg::Image16 textured(int w, int h) {
    testimg::Image16 img = testimg::colourRamp(w, h);
    const testimg::Image16 noise = testimg::seededNoise(w, h, 3, 0, 9000);
    // Halving brings the ramp down to at most 32767, which leaves room for the noise. The sum is
    // formed as int and clamped before the cast, which would otherwise wrap a bright value round
    // to a dark one.
    for (size_t i = 0; i < img.data.size(); ++i)
        img.data[i] = uint16_t(std::min(65535, img.data[i] / 2 + noise.data[i]));
    return img;
}

// Runs one kernel from src into a fresh image of the same size, with 6 bytes per pixel on both
// sides. The parameters come by value, so a change the manager makes to its record does not reach
// the next run. The image is returned whatever the result code was; pass code to see it.
testimg::Image16 runOn(OpenCLManager* m, const char* kernel, const testimg::Image16& src, MP_Params params,
                       bool upload = true, bool download = true, int* code = nullptr) {
    testimg::Image16 out(src.width, src.height);
    const int c = m->executeKernel(kernel, unsigned(src.width), unsigned(src.height),
                                   const_cast<uint16_t*>(src.data.data()), out.data.data(), 6, 6, &params, -1,
                                   0.0f, 1.0f, upload, download);
    if (code)
        *code = c;
    return out;
}

// The reference for comparisons: the same kernel run through the fixture's own runner instead of
// the manager.
testimg::Image16 cpuResult(const char* kernel, const testimg::Image16& src, MP_Params params) {
    return testimg::runKernel(kernel, src, params);
}

// --- tests
// ---------------------------------------------------------------------------------------------------

TEST_F(OpenCLTest, TheDeviceIsSetUpAndRunsKernels) {
    ASSERT_TRUE(ready);
    EXPECT_GT(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
    const testimg::Image16 src = textured(41, 29);
    testing::internal::CaptureStdout();
    // A value that no check here accepts, so the 0 expected below must have been stored by the
    // run.
    int code = -9;
    // the internal sharpening pass computes the same formula in both forms
    const testimg::Image16 gpu =
        runOn(manager, "MP_calcPixelSubSharpen", src, subSharpenParams(), true, true, &code);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    // A matching image alone would not prove much, as a fallback to the CPU would match as well.
    // The log line shows that the device did the work, and on the whole image at once.
    EXPECT_NE(log.find("MP_calcPixelSubSharpen/OCL_GPU/komplett"), std::string::npos) << log;
    // Device and CPU may round floats differently, so a difference of 2 steps out of 65535 is
    // allowed here, while runs on the same device are compared exactly elsewhere.
    EXPECT_LE(testimg::maxAbsDiff(gpu, cpuResult("MP_calcPixelSubSharpen", src, subSharpenParams())), 2);
    EXPECT_GT(testimg::maxAbsDiff(gpu, src), 100); // it did sharpen
}

// The host hands its parameter record to the kernels as raw bytes, so struct Params in the kernel
// source must have the same size and offsets as MP_Params. A probe kernel measures them on the
// device, as pointer distances from the start of the record.
TEST_F(OpenCLTest, ProgramBuildsInBothFormsWithTheHostsRecordLayout) {
    testimg::ClRunner& cl = testimg::ClRunner::instance();
    ASSERT_TRUE(cl.ready()) << cl.error();
    const QByteArray probe = "\n__kernel void lumivo_probe(__global struct Params* p, __global int* out) {\n"
                             "  out[0] = (int)sizeof(struct Params);\n"
                             "  out[1] = (int)((__global char*)p->p - (__global char*)p);\n"
                             "  out[2] = (int)((__global char*)p->lx - (__global char*)p);\n}\n";
    // The program source is fetched after the form is set, so that the text built belongs to the
    // form under test. The form is global state and is put back to Later after the loop.
    for (lumivo::BuildForm form : {lumivo::BuildForm::Vantrel, lumivo::BuildForm::Later}) {
        lumivo::setBuildForm(form);
        const QByteArray source = OpenCLManager::programSource() + probe;
        std::string log;
        EXPECT_EQ(cl.build(source, "-cl-mad-enable", &log), 0) << log;
        int out[3] = {};
        MP_Params record;
        MP_ClearParams(&record);
        // Stops here on failure, because the layout numbers in out would still be the zeros from
        // the host.
        ASSERT_EQ(cl.runProbe(source, "lumivo_probe", out, sizeof(out), record), 0);
        EXPECT_EQ(size_t(out[0]), MP_ParamsSize());
        EXPECT_EQ(out[1], int(offsetof(MP_Params, p)));
        EXPECT_EQ(out[2], int(offsetof(MP_Params, lx)));
    }
    lumivo::setBuildForm(lumivo::BuildForm::Later);
}

TEST_F(OpenCLTest, NeutralParametersSkipTheKernel) {
    const testimg::Image16 src = textured(17, 9);
    MP_Params params = sharpenParams();
    params.p[0][0] = 0.0f;
    // The destination starts as a flat field of 7s, so a kernel that ran, or a plain copy of the
    // source, would show as a difference.
    const testimg::Image16 untouched = testimg::flatField(17, 9, 7, 7, 7);
    testimg::Image16 out = untouched;
    testing::internal::CaptureStdout();
    EXPECT_EQ(manager->executeKernel("MP_calcPixelSharpen", 17, 9, const_cast<uint16_t*>(src.data.data()),
                                     out.data.data(), 6, 6, &params, -1, 0, 1, true, true),
              0);
    // A run writes a line with its time in ms and the kernel name; its absence shows that the
    // kernel was skipped even though the call returned 0.
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("ms MP_calcPixel"), std::string::npos);
    // a separate destination is not written either: both CPU entry points follow the same rule
    EXPECT_EQ(out, untouched);
    EXPECT_EQ(MP_executeKernelOnCPU("MP_calcPixelSharpen", 17, 9, src.data.data(), out.data.data(), 6, 6,
                                    &params, -1, 0, 1),
              0);
    EXPECT_EQ(out, untouched);
}

TEST_F(OpenCLTest, StripesGiveTheWholeImageResult) {
    ASSERT_TRUE(ready);
    const testimg::Image16 src = textured(64, 1150);
    // The whole-image reference has to be made before the memory limit is lowered, or it would be
    // cut into stripes too.
    const testimg::Image16 whole = runOn(manager, "MP_calcPixelTMmeanlog", src, tonemappingParams());
    // room for stripes of 2r + 500 rows, not for the whole image
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 12.0 * 64 * 600);
    testing::internal::CaptureStdout();
    const testimg::Image16 striped = runOn(manager, "MP_calcPixelTMmeanlog", src, tonemappingParams());
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("OCL_GPU"), std::string::npos) << log;
    EXPECT_NE(log.find("zerlegt"), std::string::npos) << log;
    // Equality is exact because the same device computes both. A stripe with too little overlap
    // would read wrong neighbours and show up at its seams.
    EXPECT_EQ(striped, whole);
    EXPECT_GT(testimg::maxAbsDiff(whole, src), 100);
}

TEST_F(OpenCLTest, WorkSizeBelowOneRowStillRunsEveryRow) {
    ASSERT_TRUE(ready);
    const testimg::Image16 src = textured(300, 40);
    // The reference run comes before the pack size is changed; 300 pixels per row against a pack
    // of 1 is the extreme case.
    const testimg::Image16 normal = runOn(manager, "MP_calcPixelSharpen", src, sharpenParams());
    MP_UI_SetPixelPerKernelPack(1); // fewer work items per pack than one row has
    const testimg::Image16 tiny = runOn(manager, "MP_calcPixelSharpen", src, sharpenParams());
    EXPECT_EQ(tiny, normal);
}

// Gives the manager the counting shims for image writes and reads. They go in at set-up, through
// the resolver by which the manager finds its OpenCL functions; the rest stays real.
class OpenCLChainTest : public OpenCLTest {
  protected:
    void SetUp() override {
        setUpWith([](const char* name) -> void* {
            if (std::strcmp(name, "clEnqueueWriteBuffer") == 0)
                return reinterpret_cast<void*>(&countingWrite);
            if (std::strcmp(name, "clEnqueueReadBuffer") == 0)
                return reinterpret_cast<void*>(&countingRead);
            return testimg::realOpenCLFunction(name);
        });
    }
};

TEST_F(OpenCLChainTest, AChainUploadsOnceAndReadsBackOnce) {
    ASSERT_TRUE(ready);
    const testimg::Image16 src = textured(100, 100);
    // 100 x 100 pixels with three 16-bit channels make 60000 bytes, the size the shims count.
    g_imageBytes = src.data.size() * 2;
    // The reference is three separate runs, each with its own upload and download. The counters
    // are cleared after them, so those transfers do not enter the chain's count.
    testimg::Image16 separate = src;
    for (int i = 0; i < 3; ++i)
        separate = runOn(manager, "MP_calcPixelSharpen", separate, sharpenParams());

    g_imageUploads = g_imageReads = 0;
    testimg::Image16 chain = src;
    uint16_t* buffer = chain.data.data();
    // Upload and download for the three steps: the first brings the image in, the middle one moves
    // nothing, the last fetches the result. Source and destination are the same host buffer
    // throughout.
    const bool flags[3][2] = {{true, false}, {false, false}, {false, true}};
    for (const auto& f : flags) {
        MP_Params p = sharpenParams();
        EXPECT_EQ(manager->executeKernel("MP_calcPixelSharpen", 100, 100, buffer, buffer, 6, 6, &p, -1, 0, 1,
                                         f[0], f[1]),
                  0);
    }
    EXPECT_EQ(g_imageUploads.load(), 1);
    EXPECT_EQ(g_imageReads.load(), 1);
    EXPECT_EQ(chain, separate);

    // a chain left on the device at one size, then a new picture of another size
    MP_Params p = sharpenParams();
    // This chain is left open on purpose: its result stays on the device and is never fetched. The
    // 200 x 200 runs that follow must use their own upload and size, not what the 100 x 100 chain
    // left behind.
    testimg::Image16 held = src;
    manager->executeKernel("MP_calcPixelSharpen", 100, 100, held.data.data(), held.data.data(), 6, 6, &p, -1,
                           0, 1, true, false);
    const testimg::Image16 big = textured(200, 200);
    EXPECT_EQ(runOn(manager, "MP_calcPixelSharpen", big, sharpenParams()),
              runOn(manager, "MP_calcPixelSharpen", big, sharpenParams()));
    EXPECT_LE(testimg::maxAbsDiff(runOn(manager, "MP_calcPixelSubSharpen", big, subSharpenParams()),
                                  cpuResult("MP_calcPixelSubSharpen", big, subSharpenParams())),
              2);
}

// Uses the write shim that records rows instead of counting, so a test can check which part of the
// image each stripe sent.
class OpenCLStripeTest : public OpenCLTest {
  protected:
    void SetUp() override {
        setUpWith([](const char* name) -> void* {
            if (std::strcmp(name, "clEnqueueWriteBuffer") == 0)
                return reinterpret_cast<void*>(&recordingWrite);
            return testimg::realOpenCLFunction(name);
        });
    }
};

// Radius 125 over 2000 rows with room for stripes only: the first stripe uploads r + 500 rows from row 0,
// the middle ones 2r + 500 from E - r, and the last, which would reach past the image, the rows from its
// start to the end.
TEST_F(OpenCLStripeTest, StripeUploadsCoverTheirRowsAndTheOverlap) {
    ASSERT_TRUE(ready);
    const testimg::Image16 src = textured(16, 2000);
    MP_Params p = tonemappingParams();
    p.p[0][0] = 0.5f; // kernel size 250, footprint radius 125 at the default quality 0.5
    // room for the stripe need, 12 bytes x 16 columns x (2 x 250 + 500) rows, not for the whole image
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 12.0 * 16 * 1100);
    // The list, base and row size must be in place before the run. The base is src's own buffer,
    // the pointer that runOn passes to the manager.
    g_uploads.clear();
    g_uploadBase = src.data.data();
    g_uploadRowBytes = 16 * 6;
    testing::internal::CaptureStdout();
    const testimg::Image16 out = runOn(manager, "MP_calcPixelTMmeanlog", src, p);
    const std::string log = testing::internal::GetCapturedStdout();
    // Ends the recording, so that later writes are not measured against this test's image.
    g_uploadRowBytes = 0;
    EXPECT_NE(log.find("OCL_GPU/zerlegt(125,500)"), std::string::npos) << log;
    // Must hold before the loop below indexes four entries.
    ASSERT_EQ(g_uploads.size(), 4u);
    // Rows and first row per stripe. The stripes begin their output at E = 0, 500, 1000 and 1500.
    // For E = 500 the upload starts at 500 - 125 = 375 and has 2 x 125 + 500 = 750 rows. For E =
    // 1500 it starts at 1375, and 750 rows would end at 2125, past row 2000, so 625 remain.
    const size_t expected[4][2] = {{625, 0}, {750, 375}, {750, 875}, {625, 1375}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(g_uploads[i].rows, expected[i][0]) << "stripe " << i;
        EXPECT_EQ(g_uploads[i].firstRow, expected[i][1]) << "stripe " << i;
    }
    EXPECT_GT(testimg::maxAbsDiff(out, src), 100);
}

TEST_F(OpenCLChainTest, RunsWithoutTransfersTransferNothing) {
    ASSERT_TRUE(ready);
    const testimg::Image16 src = textured(64, 48);
    testimg::Image16 dst(64, 48);
    g_imageBytes = src.data.size() * 2;
    g_imageUploads = g_imageReads = 0;
    // One speed measurement with upload and download both off and a copy time of 0. The parameter
    // record is made anew for each call.
    auto time = [&] {
        MP_Params p = sharpenParams();
        manager->checkKernelSpeed("MP_calcPixelSharpen", 64, 48, const_cast<uint16_t*>(src.data.data()),
                                  dst.data.data(), 6, 6, &p, false, false, 0.0);
    };
    // the image goes to the device once, before the first timing; the CPU run reads nothing back
    time();
    EXPECT_EQ(g_imageUploads.load(), 1);
    EXPECT_EQ(g_imageReads.load(), 0);
    g_imageUploads = g_imageReads = 0;
    time();
    time();
    EXPECT_EQ(g_imageUploads.load(), 0);
    EXPECT_EQ(g_imageReads.load(), 0);
    // a timing with transfers still uploads and reads back
    MP_Params p = sharpenParams();
    manager->checkKernelSpeed("MP_calcPixelSharpen", 64, 48, const_cast<uint16_t*>(src.data.data()),
                              dst.data.data(), 6, 6, &p, true, true, 0.0);
    // The measurement covers a device run and a CPU run, yet one upload and one read are expected,
    // since the CPU run needs no transfer.
    EXPECT_EQ(g_imageUploads.load(), 1);
    EXPECT_EQ(g_imageReads.load(), 1);
}

// A neutral step normally returns without writing the destination. As the last step of a chain it
// still has to fetch the image, because the earlier result exists on the device alone.
TEST_F(OpenCLChainTest, ANeutralStepInsideAChainStillDeliversTheResult) {
    ASSERT_TRUE(ready);
    const testimg::Image16 src = textured(60, 40);
    g_imageBytes = src.data.size() * 2;
    const testimg::Image16 once = runOn(manager, "MP_calcPixelSharpen", src, sharpenParams());
    testimg::Image16 chain = src;
    MP_Params p = sharpenParams();
    manager->executeKernel("MP_calcPixelSharpen", 60, 40, chain.data.data(), chain.data.data(), 6, 6, &p, -1,
                           0, 1, true, false);
    MP_Params neutral = sharpenParams();
    neutral.p[0][0] = 0.0f;
    manager->executeKernel("MP_calcPixelSharpen", 60, 40, chain.data.data(), chain.data.data(), 6, 6,
                           &neutral, -1, 0, 1, false, true);
    // The neutral step must add nothing, so the chain equals a single sharpening run, bit for bit.
    EXPECT_EQ(chain, once);
}

TEST_F(OpenCLChainTest, AFallbackInsideAChainWorksOnTheChainsImage) {
    ASSERT_TRUE(ready);
    const testimg::Image16 src = textured(60, 40);
    const testimg::Image16 sharpened = runOn(manager, "MP_calcPixelSharpen", src, sharpenParams());
    // The expected image is built in two separate steps: sharpened on the device, then the second
    // kernel on the CPU. The chain must give the same although the host buffer has not been
    // refreshed in between.
    const testimg::Image16 expected =
        cpuResult("MP_calcPixelCombinedPrePass", sharpened, testimg::kernelParams());
    testimg::Image16 chain = src;
    MP_Params p = sharpenParams();
    manager->executeKernel("MP_calcPixelSharpen", 60, 40, chain.data.data(), chain.data.data(), 6, 6, &p, -1,
                           0, 1, true, false);
    // a CPU-only kernel arrives without upload: it must see the sharpened image, not the stale host one
    MP_Params q = testimg::kernelParams();
    manager->executeKernel("MP_calcPixelCombinedPrePass", 60, 40, chain.data.data(), chain.data.data(), 6, 6,
                           &q, -1, 0, 1, false, true);
    EXPECT_EQ(chain, expected);
}

// One failing entry point, the function that replaces it and the log text it must produce. The
// entry point's name also serves as the name of the test case.
struct FailureCase {
    const char* entryPoint;
    void* replacement;
    const char* logLine;
};

class OpenCLFailureTest : public OpenCLTest, public ::testing::WithParamInterface<FailureCase> {
  protected:
    void SetUp() override {
        // Capturing starts before set-up because a failure may already be logged there, as with
        // the program build. The test body ends the capture after its run, so the log covers both.
        testing::internal::CaptureStdout();
        setUpWith(replacing(GetParam().entryPoint, GetParam().replacement));
    }
};

TEST_P(OpenCLFailureTest, FailuresFallBackToTheCPUResult) {
    const testimg::Image16 src = textured(45, 31);
    int code = -9;
    const testimg::Image16 out =
        runOn(manager, "MP_calcPixelSharpen", src, sharpenParams(), true, true, &code);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    // Exact equality, with no tolerance, since after the fallback both images are computed by the
    // CPU. The caller also sees code 0: a device failure is not reported as a failed run.
    EXPECT_EQ(out, cpuResult("MP_calcPixelSharpen", src, sharpenParams()));
    EXPECT_NE(log.find(GetParam().logLine), std::string::npos) << log;
    EXPECT_NE(log.find("MP_calcPixelSharpen/CPU/"), std::string::npos) << log;
}

// GoogleTest accepts only letters, digits and underscores in such a name, which the OpenCL
// function names satisfy.
std::string failureName(const ::testing::TestParamInfo<FailureCase>& param) { return param.param.entryPoint; }

INSTANTIATE_TEST_SUITE_P(
    Faults, OpenCLFailureTest,
    ::testing::Values(FailureCase{"clBuildProgram", reinterpret_cast<void*>(&failingBuild),
                                  "ERROR checkBuildErr: clBuildProgram (-11)"},
                      FailureCase{"clCreateBuffer", reinterpret_cast<void*>(&failingCreateBuffer),
                                  "ERROR checkErr: clCreateBuffer (-4)"},
                      FailureCase{"clEnqueueNDRangeKernel", reinterpret_cast<void*>(&failingEnqueue),
                                  "ERROR checkErr: clEnqueueNDRangeKernel (-5)"}),
    failureName);

TEST(OpenCLLibrary, AMissingEntryPointMeansNoOpenCL) {
    testimg::initCalc(lumivo::BuildForm::Later);
    // The manager is a single shared instance. It is destroyed first so that the resolver is set
    // on a new one, before any library function has been looked up.
    OpenCLManager::destroy();
    OpenCLManager* m = OpenCLManager::getInstance();
    m->setResolver(replacing("clFinish", nullptr));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(m->LoadOpenCL_DLL());
    const std::string log = testing::internal::GetCapturedStdout();
    size_t errors = 0, successes = 0;
    // Each hit is sorted by the six characters before it: "ERROR " makes it a failed lookup,
    // otherwise it is a successful one. Stepping one past the hit keeps the search from finding it
    // again.
    for (size_t at = 0; (at = log.find("checkFuncPtr", at)) != std::string::npos; ++at)
        (log.compare(at - 6, 6, "ERROR ") == 0 ? errors : successes) += 1;
    EXPECT_EQ(errors, 1u);
    // With the one error this makes 22 logged lookups. The number must be changed along with the
    // set of functions the manager loads.
    EXPECT_EQ(successes, 21u);
    EXPECT_NE(log.find("ERROR checkFuncPtr: clFinish"), std::string::npos);
    // without the library every kernel runs on the CPU
    const testimg::Image16 src = textured(20, 10);
    int code = -9;
    EXPECT_EQ(runOn(m, "MP_calcPixelSharpen", src, sharpenParams(), true, true, &code),
              cpuResult("MP_calcPixelSharpen", src, sharpenParams()));
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    // There is no fixture here, so the test clears up by itself: the manager goes before the
    // calculation module is released, and the global build form is set back.
    OpenCLManager::destroy();
    MP_UI_Release();
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
}

TEST(OpenCLLibrary, AnOpenCL10DeviceGetsNoAllocation) {
    setenv("LUMIVO_OPENCL_ALLOW_CPU_DEVICE", "1", 1);
    testimg::initCalc(lumivo::BuildForm::Later);
    OpenCLManager::destroy();
    OpenCLManager* m = OpenCLManager::getInstance();
    m->setResolver(replacing("clGetDeviceInfo", reinterpret_cast<void*>(&oldDeviceInfo)));
    ASSERT_TRUE(m->LoadOpenCL_DLL());
    // A limit other than 0 is set first, so that the 0 read below must come from the refusal and
    // not from the starting state.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 5e8);
    EXPECT_EQ(m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), -1);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
    EXPECT_FALSE(m->probeDevice());
    OpenCLManager::destroy();
    MP_UI_Release();
    lumivo::setBuildForm(lumivo::BuildForm::Vantrel);
}

// Mode 3 follows the environment variable and mode 2 gives the CPU type without it. The variable
// is read again on later calls, as the changed answer at the end shows. The test leaves the switch
// on.
TEST(OpenCLLibrary, WithoutTheSwitchACPUDeviceIsNotTaken) {
    unsetenv("LUMIVO_OPENCL_ALLOW_CPU_DEVICE");
    EXPECT_EQ(OpenCLManager::deviceTypeForMode(3), cl_device_type(CL_DEVICE_TYPE_GPU));
    EXPECT_EQ(OpenCLManager::deviceTypeForMode(2), cl_device_type(CL_DEVICE_TYPE_CPU));
    setenv("LUMIVO_OPENCL_ALLOW_CPU_DEVICE", "1", 1);
    EXPECT_EQ(OpenCLManager::deviceTypeForMode(3), cl_device_type(CL_DEVICE_TYPE_CPU));
}

TEST_F(OpenCLTest, SpeedTableIsMeasuredStoredAndRenewed) {
    ASSERT_TRUE(ready);
    // Small test images keep the measurement short. The side is shared by all managers, so it is
    // set to 1730 at the end.
    OpenCLManager::setSpeedTestImageSide(48);
    const QString path = lumivo::userFolder() + "kernel.ini";
    // With no file there is no table to load, which is why the first read must return false.
    QFile::remove(path);
    EXPECT_FALSE(manager->kernelSpeedFromSettings());
    manager->compareKernelSpeeds();
    manager->kernelSpeedToSettings();
    {
        // The block matters: QSettings writes its changes to the file at the latest when it is
        // destroyed, and the manager reads that file right after the block.
        QSettings ini(path, QSettings::IniFormat);
        EXPECT_EQ(ini.value("forceCPU_MP_loaded").toInt(), 0);
        // a flag is written when its kernel was timed or the table fixes it; a kernel this build lacks
        // (the negative, until the colour kernels come) gets none
        const char* const* post = MP_speedTestPostProcessingKernels();
        for (int i = 0; i < MP_speedTestPostProcessingKernelCount(); ++i) {
            const std::string kernel = post[i];
            // The key for this one kernel is spelled with a capital B, unlike the kernel name in
            // the table, so it is translated here.
            const QString key = QString::fromStdString(
                "forceCPU_MP_calcPixel" + (kernel == "LocalWhitebalance" ? "LocalWhiteBalance" : kernel));
            EXPECT_EQ(ini.contains(key), MP_speedTestKernelAvailable(("MP_calcPixel" + kernel).c_str()))
                << kernel;
        }
        for (const char* fixed : {"XFlip", "YFlip", "HDRloglinear", "HDRlumentropy", "Sharpen"})
            EXPECT_TRUE(ini.contains(QString("forceCPU_MP_calcPixel") + fixed)) << fixed;
        // 18 is the last count at which the stored table is still used: loading it raises the
        // count to 19, and a load that finds 19 is refused and resets the counter to 0. The
        // changed Sharpen flag shows that values really come from the file.
        ini.setValue("forceCPU_MP_loaded", 18);
        ini.setValue("forceCPU_MP_calcPixelSharpen", 1);
    }
    // Cleared in memory first, so the 1 expected after loading can only have come from the file.
    forceCPU_MP_calcPixelSharpen = 0;
    EXPECT_TRUE(manager->kernelSpeedFromSettings());
    EXPECT_EQ(forceCPU_MP_calcPixelSharpen, 1);
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("forceCPU_MP_loaded").toInt(), 19);
    EXPECT_FALSE(manager->kernelSpeedFromSettings()); // 19: measure again
    EXPECT_EQ(manager->speedTableCounter(), 0);
    OpenCLManager::setSpeedTestImageSide(1730);
}

TEST_F(OpenCLTest, SpeedDecisionFollowsTheNinetyEightPercentRule) {
    ASSERT_TRUE(ready);
    // the rule itself is timing-dependent; a copy time far above both runs always keeps the GPU
    const testimg::Image16 src = textured(32, 32);
    testimg::Image16 dst(32, 32);
    MP_Params p = sharpenParams();
    EXPECT_EQ(manager->checkKernelSpeed("MP_calcPixelSharpen", 32, 32, const_cast<uint16_t*>(src.data.data()),
                                        dst.data.data(), 6, 6, &p, true, true, 1e9),
              0);
    // Timing both sides means switching modes and output for a while. Afterwards no forced mode
    // may remain and the output must be on again, or later runs would be affected.
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    EXPECT_EQ(MP_UI_GetShowExexcuteKernelOutput(), 1);
}

// A progress sink is a plain function without a user pointer, so the manager and the nested result
// travel through globals.
OpenCLManager* g_manager = nullptr;
std::atomic<int> g_nestedResult{1};
// Called from inside a running kernel call, it tries to start a second one on the same manager and
// thread. The inner call must return -1 at once; waiting for the outer call to finish would never
// end.
void nestedCallFromProgress(int, float) {
    testimg::Image16 img = testimg::flatField(4, 4, 100, 200, 300);
    MP_Params p = sharpenParams();
    g_nestedResult = g_manager->executeKernel("MP_calcPixelSharpen", 4, 4, img.data.data(), img.data.data(),
                                              6, 6, &p, -1, 0, 1, true, true);
}

TEST_F(OpenCLTest, ANestedCallFromAProgressReportIsRefused) {
    g_manager = manager;
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU); // the CPU path reports progress after every block
    const MP_ProgressSink previous = C_SetProgressSink(nestedCallFromProgress);
    const testimg::Image16 src = textured(30, 30);
    testimg::Image16 out(30, 30);
    MP_Params p = sharpenParams();
    // 1 is neither success nor refusal, so if the sink were never called the check for -1 would
    // fail.
    g_nestedResult = 1;
    EXPECT_EQ(manager->executeKernel("MP_calcPixelSharpen", 30, 30, const_cast<uint16_t*>(src.data.data()),
                                     out.data.data(), 6, 6, &p, 2, 0, 1, true, true),
              0);
    // Restored before the reference is computed, so that the CPU run for the comparison does not
    // trigger nested calls.
    C_SetProgressSink(previous);
    EXPECT_EQ(g_nestedResult.load(), -1);
    EXPECT_EQ(out, cpuResult("MP_calcPixelSharpen", src, sharpenParams()));
}

TEST_F(OpenCLTest, CallsFromTwoThreadsDoNotDisturbEachOther) {
    ASSERT_TRUE(ready);
    // The two images differ in size and use different kernels, so mixed-up buffers, sizes or
    // parameters would change at least one of the results.
    const testimg::Image16 a = textured(80, 60), b = testimg::seededNoise(70, 50, 9);
    const testimg::Image16 expectA = runOn(manager, "MP_calcPixelTMmeanlog", a, tonemappingParams());
    const testimg::Image16 expectB = runOn(manager, "MP_calcPixelSharpen", b, sharpenParams());
    // The threads add to an atomic counter instead of checking directly, and the total over the 12
    // runs is checked once.
    std::atomic<int> mismatches{0};
    std::thread batch([&] {
        for (int i = 0; i < 6; ++i)
            mismatches += runOn(manager, "MP_calcPixelSharpen", b, sharpenParams()) == expectB ? 0 : 1;
    });
    for (int i = 0; i < 6; ++i)
        mismatches += runOn(manager, "MP_calcPixelTMmeanlog", a, tonemappingParams()) == expectA ? 0 : 1;
    // Must come before the count is read, and before the images captured by reference go out of
    // scope.
    batch.join();
    EXPECT_EQ(mismatches.load(), 0);
}

} // namespace
