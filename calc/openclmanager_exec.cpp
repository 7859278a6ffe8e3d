// Running a kernel: the choice of the device, the whole-image and stripe paths, kernel packs, chains of
// kernels that keep the image on the device, and the CPU fallback.
#include "openclmanager.h"

#include "MP_buffers.h"
#include "MP_helpers.h"
#include "MP_execute.h"
#include "MP_kernels.h"
#include "MP_launch.h"
#include "MP_policy.h"
#include "MP_progress.h"
#include "MP_samplers.h"
#include "MP_state.h"

#include <QElapsedTimer>

#include <cstdio>
#include <cstring>

namespace {

// Upper limit on width times height for the automatic choice of an OpenCL device in chooseMode. A
// forced calculation mode is applied after that test and is not bound by it.
constexpr double kMaxOpenCLPixels = 715827882.0;
// Rows of the result that one stripe delivers. The block uploaded for a stripe is larger by up to
// one radius above and one below.
constexpr unsigned kStripeRows = MP_KERNELSTRIPE_HEIGHT;

const char* modeWord(int mode) {
    switch (mode) {
    case 1: return "CPU";
    case 2: return "OCL_CPU";
    case 3: return "OCL_GPU";
    default: return "none";
    }
}

} // namespace

// Prepares the record for a run and returns the kernel's footprint radius in pixels. executeKernel
// uses that radius to decide whether the image is tall enough for stripes, and executeStripes uses
// it as the overlap, so the record has to be completed before either step.
int OpenCLManager::completeRecord(const char* name, unsigned int width, unsigned int height,
                                  MP_Params* params) {
    // The record completion sets the multiplier (getKernelMultiplier) and the footprint table for the
    // radius it derives (setKernelSuperquadricTable).
    MP_completeKernelParams(name, int(width), int(height), params);
    return MP_kernelFootprintRadius(name, params);
}

// Picks the calculation mode and stores it in the global state as well as returning it.
// executeStripes and partitionLineKernel read the mode back from there to find their device, so
// this has to run before them. needBytes must be strictly below a device's measured allocation
// size for that device to be taken.
int OpenCLManager::chooseMode(const char* name, double needBytes, unsigned int width, unsigned int height) {
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    const bool forcesCPU = MP_UI_checkKernelForcesCPU(name) != 0;
    // The product is formed in double because it can exceed 32 bits: 65536 by 65536 pixels would
    // wrap to 0 as unsigned int and pass the test.
    if (double(width) * double(height) <= kMaxOpenCLPixels && !forcesCPU) {
        // The two size tests run in rising order of preference: when both devices have room, the
        // GPU test below overwrites this choice.
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > needBytes)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > needBytes)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    }
    // A forced mode replaces the choice made from the sizes, even when the memory test failed, but
    // it cannot move a kernel that must run on the CPU.
    if (MP_UI_GetCalcForceMode() != MP_CALCMODE_NONE && !forcesCPU)
        MP_UI_SetCalcMode(MP_UI_GetCalcForceMode());
    int mode = MP_UI_GetCalcMode();
    // A mode whose device was never set up cannot run anything.
    if (mode >= MP_CALCMODE_OPENCL_CPU && !isReady(unsigned(mode))) {
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        mode = MP_CALCMODE_CPU;
    }
    return mode;
}

// Drops both device images and so ends any chain. It can be called at any time: without a loaded
// library the entry point is null and only the bookkeeping is reset.
void OpenCLManager::releaseImages() {
    for (int i = 0; i < 2; ++i) {
        if (m_images[i] && m_cl.clReleaseMemObject)
            checkErr(m_lastError = m_cl.clReleaseMemObject(m_images[i]), "clReleaseMemObject");
        m_images[i] = nullptr;
        m_imageBytes[i] = 0;
    }
    // Successful chained runs swap the two indices, so they are put back here and the next chain
    // starts reading slot 0 and writing slot 1.
    m_sourceIndex = 0;
    m_destinationIndex = 1;
}

// A chain left its latest image on the device: bring it to the host destination so that a host-side
// run works on the current image, not on what the host buffer held before the chain. Returns 0 when the
// destination now holds the chain's image, -1 when there was nothing to bring back.
int OpenCLManager::finishChainOnHost(void* destination, unsigned int width, unsigned int height,
                                     unsigned int srcBpp, unsigned int dstBpp, bool copyToHost) {
    // After a run without download the indices are swapped, so the source slot holds the latest
    // result of the chain.
    cl_mem held = m_images[m_sourceIndex];
    const size_t bytes = size_t(srcBpp) * width * height;
    int result = -1;
    // The queue comes from the mode that created the images, not from the current calculation
    // mode, which may have changed since. A buffer can only be read through a queue of its own
    // context.
    Device& d = deviceFor(m_imageMode);
    // The image is copied only when its byte size is exactly that of the expected picture and
    // source and destination pixels are equally large. Otherwise the bytes would not fit the
    // layout of the destination, and the result stays -1.
    if (copyToHost && held && m_imageBytes[m_sourceIndex] == bytes && srcBpp == dstBpp && d.queue) {
        // A blocking read: the data must have arrived before releaseImages below gives up the
        // buffer.
        m_lastError =
            m_cl.clEnqueueReadBuffer(d.queue, held, CL_TRUE, 0, bytes, destination, 0, nullptr, nullptr);
        if (checkErr(m_lastError, "clEnqueueReadBuffer"))
            result = 0;
    }
    // The images go whether or not anything was copied, so the chain is over after this call in
    // either case.
    releaseImages();
    return result;
}

// Runs the kernel over the whole image on the CPU and first settles what happens to images still
// held on the device. upload false means that the caller continues a chain; upload true means that
// the host source is current, and images left over are discarded.
int OpenCLManager::runOnCPU(const char* name, unsigned int width, unsigned int height, void* source,
                            void* destination, unsigned int srcBpp, unsigned int dstBpp, MP_Params* params,
                            int category, float progressStart, float progressSpan, bool upload) {
    // Inside a chain the host source is stale: the current image lives on the device.
    const void* input = source;
    if (m_keepDeviceImages) {
        // a timing run: the host source is the test image and the device keeps its images
    } else if (!upload && m_images[m_sourceIndex]) {
        // When the chain's image came back, it lies in destination, so the kernel reads and writes
        // the same host buffer. If nothing could be fetched, the host source remains the input.
        if (finishChainOnHost(destination, width, height, srcBpp, dstBpp, true) == 0)
            input = destination;
    } else if (m_images[0] || m_images[1]) {
        // Stale images must not survive a run that starts from the host, or a later call with
        // upload false would continue from an outdated picture.
        releaseImages();
    }
    // After a failed OpenCL attempt the global mode still names a device. It is set back here,
    // which also makes the timing line of executeKernel report the CPU.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    completeRecord(name, width, height, params);
    return MP_executeKernelUnguarded(name, width, height, static_cast<const unsigned short*>(input),
                                     static_cast<unsigned short*>(destination), srcBpp, dstBpp, params,
                                     category, progressStart, progressSpan);
}

// Decides between the whole-image path, stripes and the CPU. Besides the codes of the CPU
// dispatcher it returns -1 when another kernel call is already running on this thread and -2 when
// the name or the record is null.
int OpenCLManager::executeKernel(const char* name, unsigned int width, unsigned int height, void* source,
                                 void* destination, unsigned int srcBpp, unsigned int dstBpp,
                                 MP_Params* params, int category, float progressStart, float progressSpan,
                                 bool upload, bool download) {
    // The guard is held until this method returns. The CPU runs further down therefore go through
    // MP_executeKernelUnguarded.
    CKernelCallGuard guard;
    if (!guard.acquired()) {
        std::printf(
            "OpenCLManager::executeKernel: %s refused, another kernel call is running on this thread\n",
            name ? name : "");
        return -1;
    }
    if (!name || !params)
        return -2;
    MP_UI_SetTime();
    m_kernelName = name;

    if (!MP_UI_isKernelExecutionNeeded(name, params)) {
        // Neutral parameters change nothing: the destination is not written, also when it is a separate
        // buffer. Only a chain that ends here must still bring its pending result to the host.
        if (!upload && download && m_images[m_sourceIndex])
            finishChainOnHost(destination, width, height, srcBpp, dstBpp, true);
        return 0;
    }
    // With a missing buffer no device is involved: the CPU dispatcher gets the pointers as they
    // are and its code is returned. Images of a pending chain stay where they are.
    if (!source || !destination)
        return MP_executeKernelUnguarded(name, width, height, static_cast<const unsigned short*>(source),
                                         static_cast<unsigned short*>(destination), srcBpp, dstBpp, params,
                                         category, progressStart, progressSpan);

    int size = MP_UI_getKernelSize(name, params);
    if (size < 1)
        size = 1;
    // Estimated bytes for the input and output of one stripe. With 6 bytes per pixel on both
    // sides, width 4000 and size 10 this is 12 * 4000 * 520 = 24,960,000. It decides whether a
    // device is usable at all, before the final radius is known.
    const double stripeNeed = double(srcBpp + dstBpp) * width * (2.0 * size + 500.0);
    int mode = chooseMode(name, stripeNeed, width, height);
    const int radius = completeRecord(name, width, height, params);

    int result = 0;
    bool striped = false;
    const double wholeNeed = double(srcBpp + dstBpp) * width * height;
    // Stripes are avoided when the image is shorter than one stripe plus the radius, when the
    // kernel has to see the full picture, or when both whole images fit. For 4000 by 3000 pixels
    // at 6 bytes in and out, wholeNeed is 144,000,000 bytes. executeKernelFull chooses the mode
    // again and may still end on the CPU.
    if (height < unsigned(radius) + kStripeRows || MP_UI_checkKernelNeedFullSize(name) ||
        MP_UI_GetMaxMemAllocSize(mode) > wholeNeed) {
        result = executeKernelFull(name, width, height, source, destination, srcBpp, dstBpp, params, category,
                                   progressStart, progressSpan, upload, download);
    } else if (mode >= MP_CALCMODE_OPENCL_CPU &&
               !(MP_screenNumbersSet(params) && MP_kernelScreenNumbers(name) != MP_SPACE_NUMBERS)) {
        // Stripes read the host source: a pending chain comes back to the host first. (A kernel of colours
        // seen on the screen converts a picture of a wide working space as a whole: it runs on the CPU.)
        void* input = source;
        if (!upload && !m_keepDeviceImages && m_images[m_sourceIndex] &&
            finishChainOnHost(destination, width, height, srcBpp, dstBpp, true) == 0)
            input = destination;
        result = executeStripes(name, width, height, input, destination, srcBpp, dstBpp, params, radius,
                                category, progressStart, progressSpan);
        striped = result == 0;
        // The CPU repeats the whole image, not just the stripes left over. Since executeStripes
        // writes destination only on success, input is still intact even when it is the
        // destination buffer. upload is passed as true because the current image is already on the
        // host.
        if (result != 0)
            result = runOnCPU(name, width, height, input, destination, srcBpp, dstBpp, params, category,
                              progressStart, progressSpan, true);
    } else {
        // upload is handed on unchanged, so that runOnCPU fetches the image of a pending chain
        // itself.
        result = runOnCPU(name, width, height, source, destination, srcBpp, dstBpp, params, category,
                          progressStart, progressSpan, upload);
    }
    if (MP_UI_GetShowExexcuteKernelOutput())
        MP_printKernelTiming(name, modeWord(MP_UI_GetCalcMode()), striped, radius, result);
    return result;
}

// Runs the kernel on the device with the entire image in one buffer, or on the CPU when no device
// has room or any essential step fails. The caller sees 0 or the code of the CPU run; the codes -1
// (allocation) and -6 (other failures) below serve only to skip the remaining steps.
int OpenCLManager::executeKernelFull(const char* name, unsigned int width, unsigned int height, void* source,
                                     void* destination, unsigned int srcBpp, unsigned int dstBpp,
                                     MP_Params* params, int category, float progressStart, float progressSpan,
                                     bool upload, bool download) {
    const size_t srcBytes = size_t(srcBpp) * width * height;
    const size_t dstBytes = size_t(dstBpp) * width * height;
    // The mode is chosen anew with the size of both whole images, because the caller's choice only
    // made sure that a stripe fits.
    const int mode = chooseMode(name, double(srcBytes + dstBytes), width, height);
    params->unit_kernel_multiplier = getKernelMultiplier(name);

    int result = -6;
    if (mode >= MP_CALCMODE_OPENCL_CPU) {
        Device& d = deviceFor(unsigned(mode));
        result = 0;
        cl_int err = CL_SUCCESS;
        bool mustUpload = upload;
        // A held image of another size belongs to another picture: never run over it.
        for (int slot : {m_sourceIndex, m_destinationIndex}) {
            const size_t need = slot == m_sourceIndex ? srcBytes : dstBytes;
            // The comparison is in bytes, so a change of pixel size counts too: at 4000 by 3000
            // pixels, a held source of 72,000,000 bytes is replaced when the kernel reads 8 bytes
            // per pixel and needs 96,000,000.
            if (m_images[slot] && m_imageBytes[slot] != need) {
                checkErr(m_lastError = m_cl.clReleaseMemObject(m_images[slot]), "clReleaseMemObject");
                m_images[slot] = nullptr;
                m_imageBytes[slot] = 0;
            }
            if (!m_images[slot]) {
                // Remembers which device owns the images, so that finishChainOnHost later reads
                // them through the matching queue.
                m_imageMode = unsigned(mode);
                m_images[slot] = m_cl.clCreateBuffer(d.context, CL_MEM_READ_WRITE, need, nullptr, &err);
                m_imageBytes[slot] = m_images[slot] ? need : 0;
                if (!checkErr(m_lastError = err, "clCreateBuffer"))
                    result = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? -1 : -6;
                else if (slot == m_sourceIndex)
                    mustUpload = true; // a new buffer holds nothing yet: the host has the image
            }
        }
        const size_t paramBytes = MP_ParamsSize();
        cl_mem paramBuffer = m_cl.clCreateBuffer(d.context, CL_MEM_READ_ONLY, paramBytes, nullptr, &err);
        // checkErr stands first so that the failure is printed in any case, while a code set by an
        // earlier step is kept.
        if (!checkErr(m_lastError = err, "clCreateBuffer") && result == 0)
            result = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? -1 : -6;

        cl_kernel kernel = nullptr;
        cl_mem screenSource = nullptr;
        if (result == 0) {
            // partitionLineKernel makes every pack wait for the events in this list, so it must
            // hold just the uploads of this run.
            releaseEvents(m_writeEvents);
            cl_event event = nullptr;
            if (mustUpload) {
                // The write does not block. The host source and the record have to stay unchanged
                // until the clFinish below, and the kernel packs wait for the event stored here.
                m_lastError = m_cl.clEnqueueWriteBuffer(d.queue, m_images[m_sourceIndex], CL_FALSE, 0,
                                                        srcBytes, source, 0, nullptr, &event);
                if (!checkErr(m_lastError, "clEnqueueWriteBuffer"))
                    result = -6;
                else
                    m_writeEvents.push_back(event);
            }
            m_lastError = m_cl.clEnqueueWriteBuffer(d.queue, paramBuffer, CL_FALSE, 0, paramBytes, params, 0,
                                                    nullptr, &event);
            if (!checkErr(m_lastError, "clEnqueueWriteBuffer"))
                result = -6;
            else
                m_writeEvents.push_back(event);
            kernel = m_cl.clCreateKernel(d.program, name, &err);
            if (!checkErr(m_lastError = err, "clCreateKernel"))
                result = -6;
            if (result == 0) {
                result = setImageArgs(kernel, width, height, m_images[m_sourceIndex],
                                      m_images[m_destinationIndex], paramBuffer);
            }
            // a kernel of colours seen on the screen reads a copy of the source in sRGB's numbers
            const MP_ScreenNumbers screen =
                MP_screenNumbersSet(params) ? MP_kernelScreenNumbers(name) : MP_SPACE_NUMBERS;
            if (result == 0 && screen != MP_SPACE_NUMBERS) {
                // The converted copy gets a buffer of its own, because the closing pass further
                // down is given the original source again.
                screenSource = m_cl.clCreateBuffer(d.context, CL_MEM_READ_WRITE, srcBytes, nullptr, &err);
                if (!checkErr(m_lastError = err, "clCreateBuffer"))
                    result = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? -1 : -6;
                else
                    result = screenPass(d, "MP_screenNumbersIn", width, height, m_images[m_sourceIndex],
                                        screenSource, paramBuffer);
                // setImageArgs has bound the held image as argument 2; this binds the converted
                // copy in its place, for the main kernel only.
                if (result == 0 &&
                    !checkErr(m_lastError = m_cl.clSetKernelArg(kernel, 2, sizeof(cl_mem), &screenSource),
                              "clSetKernelArg"))
                    result = -6;
            }
            if (result == 0)
                result = partitionLineKernel(kernel, 0, width, height,
                                             unsigned(MP_UI_getMaxPixelPerKernel(name, params)), d.queue,
                                             category, progressStart, progressSpan);
            // The closing pass receives the original source as its input and the buffer with the
            // kernel's result as its output. It has to come before the download, which would
            // otherwise fetch unconverted numbers.
            if (result == 0 && screen != MP_SPACE_NUMBERS)
                result = screenPass(
                    d, screen == MP_SCREEN_KEEPING ? "MP_screenNumbersOutKeeping" : "MP_screenNumbersOut",
                    width, height, m_images[m_sourceIndex], m_images[m_destinationIndex], paramBuffer);
            if (result == 0 && download) {
                // The read is queued without blocking and is complete only after the clFinish
                // below. OpenCL requires a null wait list when the event count is 0, hence the
                // conditional.
                m_lastError = m_cl.clEnqueueReadBuffer(
                    d.queue, m_images[m_destinationIndex], CL_FALSE, 0, dstBytes, destination,
                    cl_uint(m_kernelEvents.size()), m_kernelEvents.empty() ? nullptr : m_kernelEvents.data(),
                    nullptr);
                if (!checkErr(m_lastError, "clEnqueueReadBuffer"))
                    result = -6;
            }
            checkErr(m_lastError = m_cl.clFlush(d.queue), "clFlush");
            // Also reached after a failed step, so that transfers already queued are done with the
            // host memory before the buffers are released and the method returns.
            if (!checkErr(m_lastError = m_cl.clFinish(d.queue), "clFinish"))
                result = -6;
            if (result == 0)
                checkErr(m_lastError = m_cl.clReleaseKernel(kernel), "clReleaseKernel");
            else if (kernel)
                m_cl.clReleaseKernel(kernel);
        }
        for (cl_mem m : {paramBuffer, screenSource})
            if (m)
                checkErr(m_lastError = m_cl.clReleaseMemObject(m), "clReleaseMemObject");
        releaseEvents(m_writeEvents);
        releaseEvents(m_kernelEvents);
        if (result == 0) {
            // A download ends the chain, as the host now has the result. Otherwise the slot just
            // written becomes the source of the next call: a first kernel goes from slot 0 to 1,
            // the second from 1 to 0.
            if (download)
                releaseImages();
            else
                std::swap(m_sourceIndex, m_destinationIndex);
            return 0;
        }
        // An upload that failed or never happened leaves the host source as the chain's image.
        if (mustUpload && upload)
            releaseImages();
    }
    // If the source slot still holds an image, a failed run inside a chain passes upload false,
    // and runOnCPU brings that image to the host first. With no held image the host source is the
    // only one there is.
    return runOnCPU(name, width, height, source, destination, srcBpp, dstBpp, params, category, progressStart,
                    progressSpan, upload || !m_images[m_sourceIndex]);
}

// Processes the image in bands of kStripeRows rows, each uploaded with the neighbouring rows that
// the footprint reaches. Expects the global mode to name a device that is set up. Returns 0, -1
// when memory is short or -6, and leaves destination untouched unless every stripe succeeded.
int OpenCLManager::executeStripes(const char* name, unsigned int width, unsigned int height, void* source,
                                  void* destination, unsigned int srcBpp, unsigned int dstBpp,
                                  MP_Params* params, int radius, int category, float progressStart,
                                  float progressSpan) {
    const int mode = MP_UI_GetCalcMode();
    Device& d = deviceFor(unsigned(mode));
    // Results are collected in a separate buffer because source and destination may be the same
    // memory: a stripe needs the original rows above it, which the previous stripe would already
    // have overwritten.
    auto* gathered = static_cast<unsigned char*>(MP_UpdateBuffer(uint64_t(dstBpp) * width * height));
    const size_t rowsMax = 2 * size_t(radius) + kStripeRows;
    cl_int err = CL_SUCCESS;
    int result = gathered ? 0 : -1;
    cl_mem input = nullptr, output = nullptr, paramBuffer = nullptr;
    if (result == 0) {
        input = m_cl.clCreateBuffer(d.context, CL_MEM_READ_ONLY, srcBpp * width * rowsMax, nullptr, &err);
        if (!checkErr(m_lastError = err, "clCreateBuffer"))
            result = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? -1 : -6;
        // The output has as many rows as the input, since the kernel writes each row at the
        // position it has in the uploaded block. The overlap rows of it are never read back.
        output = m_cl.clCreateBuffer(d.context, CL_MEM_WRITE_ONLY, dstBpp * width * rowsMax, nullptr, &err);
        if (!checkErr(m_lastError = err, "clCreateBuffer") && result == 0)
            result = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? -1 : -6;
        paramBuffer = m_cl.clCreateBuffer(d.context, CL_MEM_READ_ONLY, MP_ParamsSize(), nullptr, &err);
        if (!checkErr(m_lastError = err, "clCreateBuffer") && result == 0)
            result = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? -1 : -6;
    }
    cl_kernel kernel = nullptr;
    if (result == 0) {
        kernel = m_cl.clCreateKernel(d.program, name, &err);
        if (!checkErr(m_lastError = err, "clCreateKernel"))
            result = -6;
    }
    const auto* src = static_cast<const unsigned char*>(source);
    for (unsigned e = 0; result == 0 && e < height; e += kStripeRows) {
        const unsigned rows = height - e < kStripeRows ? height - e : kStripeRows;
        // True while the rows above the stripe do not reach a full radius. With a radius larger
        // than the stripe height this holds for more than one stripe; the block then starts at
        // image row 0 and the kernel at row e.
        const bool first = int(e) - radius < 0;
        const unsigned uploadStart = first ? 0 : e - unsigned(radius);
        const unsigned kernelFirst = first ? e : unsigned(radius);
        // Suppose stripes of 500 rows, radius 10 and height 1200. Stripe 0 uploads rows 0 to 509
        // and computes from block row 0. The one at 500 uploads 490 to 1009 and computes from
        // block row 10. The one at 1000 starts at 990, where 520 rows are cut to 210, and computes
        // 200.
        unsigned uploadRows = first ? unsigned(radius) + kStripeRows : unsigned(rowsMax);
        if (uploadStart + uploadRows > height)
            uploadRows = height - uploadStart;
        // Gives the kernel the image row at which the uploaded block begins. The record is
        // therefore uploaded again for each stripe.
        params->y_offset = int(uploadStart);
        releaseEvents(m_writeEvents);
        cl_event event = nullptr;
        m_lastError =
            m_cl.clEnqueueWriteBuffer(d.queue, input, CL_FALSE, 0, size_t(srcBpp) * width * uploadRows,
                                      src + size_t(srcBpp) * width * uploadStart, 0, nullptr, &event);
        if (checkErr(m_lastError, "clEnqueueWriteBuffer"))
            m_writeEvents.push_back(event);
        else
            result = -6;
        // Not blocking either: the clFinish at the end of the pass completes the write before the
        // next pass changes y_offset in the same record.
        m_lastError = m_cl.clEnqueueWriteBuffer(d.queue, paramBuffer, CL_FALSE, 0, MP_ParamsSize(), params, 0,
                                                nullptr, &event);
        if (checkErr(m_lastError, "clEnqueueWriteBuffer"))
            m_writeEvents.push_back(event);
        else
            result = -6;
        if (result != 0)
            break;
        result = setImageArgs(kernel, width, uploadRows, input, output, paramBuffer);
        if (result != 0)
            break;
        // Category -1 keeps the packs from reporting progress of their own, which would run from
        // start to end for each stripe. This loop reports once per stripe instead.
        result =
            partitionLineKernel(kernel, kernelFirst, width, rows,
                                unsigned(MP_UI_getMaxPixelPerKernel(name, params)), d.queue, -1, 0.0f, 0.0f);
        if (result == 0) {
            // Fetches only the rows computed, from their place in the block to their place in the
            // image: in the example above, the second stripe goes from output row 10 to row 500 of
            // the gathered image.
            m_lastError =
                m_cl.clEnqueueReadBuffer(d.queue, output, CL_FALSE, size_t(dstBpp) * width * kernelFirst,
                                         size_t(dstBpp) * width * rows, gathered + size_t(dstBpp) * width * e,
                                         cl_uint(m_kernelEvents.size()),
                                         m_kernelEvents.empty() ? nullptr : m_kernelEvents.data(), nullptr);
            if (!checkErr(m_lastError, "clEnqueueReadBuffer"))
                result = -6;
        }
        checkErr(m_lastError = m_cl.clFlush(d.queue), "clFlush");
        if (!checkErr(m_lastError = m_cl.clFinish(d.queue), "clFinish"))
            result = -6;
        releaseEvents(m_kernelEvents);
        if (result == 0 && category >= 0) {
            const unsigned done = e + kStripeRows < height ? e + kStripeRows : height;
            C_AddMessage(category, progressStart + progressSpan * float(done) / float(height));
        }
    }
    // Reset on failure as well, because the caller reuses the record for the CPU run, where the
    // image starts at row 0.
    params->y_offset = 0;
    if (result == 0) {
        std::memcpy(destination, gathered, size_t(dstBpp) * width * height);
        checkErr(m_lastError = m_cl.clReleaseKernel(kernel), "clReleaseKernel");
    } else if (kernel) {
        m_cl.clReleaseKernel(kernel);
    }
    for (cl_mem m : {input, output, paramBuffer})
        if (m)
            checkErr(m_lastError = m_cl.clReleaseMemObject(m), "clReleaseMemObject");
    releaseEvents(m_writeEvents);
    return result;
}

// Binds the five arguments by position. clSetKernelArg copies the values, so the addresses of
// locals may be passed.
int OpenCLManager::setImageArgs(cl_kernel kernel, unsigned int width, unsigned int rows, cl_mem input,
                                cl_mem output, cl_mem params) {
    const cl_uint w = width, h = rows;
    const cl_int e0 = m_cl.clSetKernelArg(kernel, 0, sizeof(cl_uint), &w);
    const cl_int e1 = m_cl.clSetKernelArg(kernel, 1, sizeof(cl_uint), &h);
    const cl_int e2 = m_cl.clSetKernelArg(kernel, 2, sizeof(cl_mem), &input);
    const cl_int e3 = m_cl.clSetKernelArg(kernel, 3, sizeof(cl_mem), &output);
    const cl_int e4 = m_cl.clSetKernelArg(kernel, 4, sizeof(cl_mem), &params);
    // All five calls are made, and the first code that is not 0 is the one reported.
    m_lastError = e0 ? e0 : e1 ? e1 : e2 ? e2 : e3 ? e3 : e4;
    return checkErr(m_lastError, "clSetKernelArg") ? 0 : -6;
}

// Runs one of the number-conversion kernels over the whole image, with the same five arguments as
// an image kernel. partitionLineKernel waits for its packs, so the conversion is complete on
// return and the next kernel can rely on it.
int OpenCLManager::screenPass(Device& d, const char* pass, unsigned int width, unsigned int height,
                              cl_mem source, cl_mem destination, cl_mem params) {
    cl_int err = CL_SUCCESS;
    cl_kernel kernel = m_cl.clCreateKernel(d.program, pass, &err);
    if (!checkErr(m_lastError = err, "clCreateKernel"))
        return -6;
    int result = setImageArgs(kernel, width, height, source, destination, params);
    // A limit of width * height work items lets each column area run as a single pack of all rows.
    if (result == 0)
        result = partitionLineKernel(kernel, 0, width, height, width * height, d.queue, -1, 0.0f, 0.0f);
    m_cl.clReleaseKernel(kernel);
    return result;
}

// Splits the range into a main area, whose width is a multiple of the work-group width, and a
// remainder of columns, and runs each in packs of rows. Each pack waits for m_writeEvents; the
// events of the packs end up in m_kernelEvents for the caller's read. Returns 0 or -6.
int OpenCLManager::partitionLineKernel(cl_kernel kernel, unsigned int first, unsigned int width,
                                       unsigned int rows, unsigned int maxItems, cl_command_queue queue,
                                       int category, float progressStart, float progressSpan) {
    QElapsedTimer clock;
    clock.start();
    const int mode = MP_UI_GetCalcMode();
    cl_device_id device = deviceFor(unsigned(mode >= 2 ? mode : 3)).device;
    cl_uint dims = 0;
    size_t sizes[8] = {}, groupSize = 0;
    if (!checkErr(m_lastError = device ? m_cl.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS,
                                                              sizeof(dims), &dims, nullptr)
                                       : CL_INVALID_DEVICE,
                  "max_work_item_dimensions"))
        return -6;
    // sizes has eight entries, and the next query takes its byte count from dims.
    if (dims > 8)
        dims = 8;
    if (!checkErr(m_lastError = m_cl.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES,
                                                     dims * sizeof(size_t), sizes, nullptr),
                  "max_work_item_sizes") ||
        !checkErr(m_lastError = m_cl.clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(groupSize),
                                                     &groupSize, nullptr),
                  "max_work_group_size"))
        return -6;
    if (groupSize > 256)
        groupSize = 256;
    // The group width is the smallest of the device's limit for the first dimension, its group
    // size (at most 256) and the image width. Groups are one row high, so the width alone is the
    // whole group size.
    size_t local = sizes[0] < groupSize ? sizes[0] : groupSize;
    if (local > width)
        local = width;
    // An empty range is a success with nothing queued. It has to be told apart here, because a
    // width of 0 also makes local 0, which otherwise means an unusable device limit.
    if (local < 1 || rows == 0 || width == 0)
        return rows == 0 || width == 0 ? 0 : -6;

    double done = 0.0;
    const double total = double(rows) * double(width);
    // One area of columns [offset, offset + columns) with work groups of `groupWidth` columns.
    auto runArea = [&](size_t offset, size_t columns, size_t groupWidth) -> int {
        // A row wider than the work size would give packs of no rows, which newer OpenCL versions accept
        // as an empty range: the loop would never end. One row is the smallest pack.
        size_t pack = maxItems / columns;
        if (pack < 1)
            pack = 1;
        if (pack > rows)
            pack = rows;
        size_t row = first;
        const size_t end = size_t(first) + rows;
        while (row < end) {
            // The last pack takes what is left. With a limit of 8192 items and 2560 columns a pack
            // has 3 rows, so 500 rows run as 166 packs of 3 and one of 2.
            const size_t count = row + pack <= end ? pack : end - row;
            // The offset makes the kernel's global ids start at the wanted column and row, so in a
            // stripe it addresses the block past the overlap rows.
            const size_t globalOffset[2] = {offset, row};
            const size_t global[2] = {columns, count};
            const size_t localSize[2] = {groupWidth, 1};
            cl_event event = nullptr;
            m_lastError = m_cl.clEnqueueNDRangeKernel(
                queue, kernel, 2, globalOffset, global, localSize, cl_uint(m_writeEvents.size()),
                m_writeEvents.empty() ? nullptr : m_writeEvents.data(), &event);
            if (!checkErr(m_lastError, "clEnqueueNDRangeKernel"))
                return -6;
            m_kernelEvents.push_back(event);
            done += double(columns) * double(count);
            // At most one message per 100 ms. done is shared by both column areas, so the progress
            // does not start again with the remainder.
            if (category >= 0 && clock.elapsed() >= 100) {
                C_AddMessage(category, progressStart + progressSpan * float(done / total));
                clock.restart();
            }
            // Waiting after every pack keeps only one in the queue at a time and means that all
            // work is finished when the method returns.
            if (!checkErr(m_lastError = m_cl.clFinish(queue), "clFinish"))
                return -6;
            row += count;
        }
        return 0;
    };
    // Clears the events of an earlier call, such as a conversion pass, so that the caller's read
    // waits for this kernel's packs alone.
    releaseEvents(m_kernelEvents);
    // OpenCL 1.2 requires the global size to be a multiple of the local size. For width 4000 and
    // groups of 256 the main area has 3840 columns, and the other 160 run below as one group of
    // 160, which is within the limit because it is smaller than local.
    const size_t main = (width / local) * local;
    if (runArea(0, main, local) != 0)
        return -6;
    if (main < width && runArea(main, width - main, width - main) != 0)
        return -6;
    return 0;
}
