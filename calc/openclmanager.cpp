/*
 * Loads the OpenCL runtime by name, picks the first device of the first platform for a CPU or GPU
 * mode, and builds the kernel program for it. One shared instance holds the function table, a
 * device slot per mode and the event lists. The order is LoadOpenCL_DLL, setMaxMemAllocSize, init:
 * the first fills the table, the second stores a memory limit through the MP_UI functions, and
 * init refuses a mode whose limit is zero. isReady then tells whether a mode can run. probeDevice
 * needs only the loaded library and tests the device in a temporary context.
 */
#include "openclmanager.h"

#include "MP_launch.h"
#include "MP_state.h"
#include "buildform.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Null before the first getInstance and again after destroy.
OpenCLManager* OpenCLManager::m_pInstance = nullptr;

namespace {

const char kSeparator[] = "_____________________________________________________________";

void printCode(int code) { std::printf("%d\n", code); }

} // namespace

// The reserved room outlives each releaseEvents, since clearing a vector keeps its capacity; the
// lists grow only beyond 256 and 1024 events.
OpenCLManager::OpenCLManager() {
    m_writeEvents.reserve(256);
    m_kernelEvents.reserve(1024);
}

// Events go first and do not depend on m_loaded, because releaseEvents tests its own function
// pointer. Without a complete function table no context, queue or program can have been created by
// init, so the rest is skipped.
OpenCLManager::~OpenCLManager() {
    releaseEvents(m_writeEvents);
    releaseEvents(m_kernelEvents);
    if (!m_loaded)
        return;
    // Each handle is tested on its own: a failed build leaves the program null while queue and
    // context still have to be released. The assignment inside the call records the code in
    // m_lastError and reports it in one step.
    if (m_cpu.program)
        checkErr(m_lastError = m_cl.clReleaseProgram(m_cpu.program), "clReleaseProgram");
    if (m_cpu.queue)
        checkErr(m_lastError = m_cl.clReleaseCommandQueue(m_cpu.queue), "clReleaseCommandQueue");
    if (m_cpu.context)
        checkErr(m_lastError = m_cl.clReleaseContext(m_cpu.context), "clReleaseContext");
    if (m_gpu.program)
        checkErr(m_lastError = m_cl.clReleaseProgram(m_gpu.program), "clReleaseProgram");
    if (m_gpu.queue)
        checkErr(m_lastError = m_cl.clReleaseCommandQueue(m_gpu.queue), "clReleaseCommandQueue");
    if (m_gpu.context)
        checkErr(m_lastError = m_cl.clReleaseContext(m_gpu.context), "clReleaseContext2");
}

// The manager owns the instance until destroy; pointers handed out earlier dangle after that, and
// the next call creates a fresh, unloaded manager.
OpenCLManager* OpenCLManager::getInstance() {
    if (!m_pInstance)
        m_pInstance = new OpenCLManager();
    return m_pInstance;
}

void OpenCLManager::destroy() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

// Takes effect at the next LoadOpenCL_DLL; functions already resolved stay as they are. An empty
// resolver selects the system library.
void OpenCLManager::setResolver(Resolver resolver) { m_resolver = std::move(resolver); }

// All three handles are needed, so a mode whose program failed to build is not ready even though
// its queue and context exist. Pass 2 for the CPU or 3 for the GPU: other values select the GPU
// slot here but the CPU type in deviceTypeForMode.
bool OpenCLManager::isReady(unsigned int mode) const {
    const Device& d = mode == 2 ? m_cpu : m_gpu;
    return m_loaded && d.program && d.queue && d.context;
}

cl_device_type OpenCLManager::deviceTypeForMode(unsigned int mode) {
    if (mode != 3)
        return CL_DEVICE_TYPE_CPU;
    // Machines without a GPU (build servers) may run the GPU path on a CPU OpenCL device.
    const char* allow = std::getenv("LUMIVO_OPENCL_ALLOW_CPU_DEVICE");
    // Only the exact text "1" switches to a CPU device; "0", "true" or an unset variable keep the
    // GPU. The variable is read on each call, so a change applies to the next query.
    return (allow && std::strcmp(allow, "1") == 0) ? CL_DEVICE_TYPE_CPU : CL_DEVICE_TYPE_GPU;
}

bool OpenCLManager::checkErr(int code, const char* name) {
    if (code == CL_SUCCESS)
        return true;
    std::printf("ERROR checkErr: %s (%d)\n", name, code);
    return false;
}

// Like checkErr, but also prints the compiler's log. The log is fetched in two calls: the first
// asks for its size only, the second fills the buffer. A null program makes the size query fail,
// and then just the error code is printed.
bool OpenCLManager::checkBuildErr(int code, const char* name, cl_device_id device, cl_program program) {
    if (code == CL_SUCCESS)
        return true;
    std::printf("ERROR checkBuildErr: %s (%d)\n", name, code);
    size_t size = 0;
    if (m_cl.clGetProgramBuildInfo &&
        m_cl.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) == CL_SUCCESS) {
        // The extra zeroed byte keeps the text terminated whatever the driver writes, and gives an
        // empty line if the second query fails.
        std::vector<char> log(size + 1, 0);
        m_cl.clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr);
        std::printf("%s\n", log.data());
    }
    return false;
}

bool OpenCLManager::checkFuncPtr(void* function, const char* name) {
    std::printf("%scheckFuncPtr: %s %p\n", function ? "SUCCESS " : "ERROR ", name, function);
    return function != nullptr;
}

// Succeeds only when every function resolved through the macro is found. m_loaded is cleared first
// and set last, so a missing symbol leaves the manager unloaded and the other methods refuse to
// use the partly filled table.
bool OpenCLManager::LoadOpenCL_DLL() {
    m_loaded = false;
    Resolver resolve = m_resolver;
    if (!resolve) {
        // The ICD loader's run-time name; the development symlink is not needed.
        m_library.setFileNameAndVersion("OpenCL", 1);
        if (!m_library.load()) {
            std::printf("OpenCL.dll could not be loaded\n");
            return false;
        }
        // The lambda goes into the local copy, not into m_resolver, so a later load without a
        // resolver opens the library again.
        resolve = [this](const char* n) { return reinterpret_cast<void*>(m_library.resolve(n)); };
    }
    std::printf("OpenCL.dll loaded\n");

// Stringizing the member's name gives the symbol to look up, so table entry and symbol cannot
// drift apart; decltype supplies the pointer type. The return leaves LoadOpenCL_DLL itself at the
// first missing function.
#define LUMIVO_RESOLVE(fn)                                                                                   \
    {                                                                                                        \
        void* address = resolve(#fn);                                                                        \
        m_cl.fn = reinterpret_cast<decltype(m_cl.fn)>(address);                                              \
        if (!checkFuncPtr(address, #fn))                                                                     \
            return false;                                                                                    \
    }
    LUMIVO_RESOLVE(clGetPlatformIDs)
    LUMIVO_RESOLVE(clGetPlatformInfo)
    LUMIVO_RESOLVE(clGetDeviceIDs)
    LUMIVO_RESOLVE(clGetDeviceInfo)
    LUMIVO_RESOLVE(clCreateContext)
    LUMIVO_RESOLVE(clReleaseContext)
    LUMIVO_RESOLVE(clCreateProgramWithSource)
    LUMIVO_RESOLVE(clBuildProgram)
    LUMIVO_RESOLVE(clGetProgramBuildInfo)
    LUMIVO_RESOLVE(clReleaseProgram)
    LUMIVO_RESOLVE(clCreateCommandQueue)
    LUMIVO_RESOLVE(clReleaseCommandQueue)
    LUMIVO_RESOLVE(clEnqueueWriteBuffer)
    LUMIVO_RESOLVE(clEnqueueReadBuffer)
    LUMIVO_RESOLVE(clCreateBuffer)
    LUMIVO_RESOLVE(clReleaseMemObject)
    LUMIVO_RESOLVE(clCreateKernel)
    LUMIVO_RESOLVE(clSetKernelArg)
    LUMIVO_RESOLVE(clEnqueueNDRangeKernel)
    LUMIVO_RESOLVE(clReleaseKernel)
    LUMIVO_RESOLVE(clFlush)
    LUMIVO_RESOLVE(clFinish)
#undef LUMIVO_RESOLVE
    m_cl.clReleaseEvent = reinterpret_cast<decltype(m_cl.clReleaseEvent)>(resolve("clReleaseEvent"));
    // clReleaseEvent alone may be missing: it is stored without a check, and releaseEvents does
    // nothing with a null pointer but clear the list.
    m_loaded = true;
    return true;
}

// Stores the largest buffer the mode's device allows, less a reserve of 131072 bytes. Returns -1
// when a query fails, no device exists or the device is too old. A return of 0 is not enough to go
// on: a device that is unavailable or has no compiler also gives 0, but with the limit left at
// zero, so callers must check both.
int OpenCLManager::setMaxMemAllocSize(unsigned int mode) {
    std::printf("%s\nOpenCLManager::setMaxMemAllocSize\n", kSeparator);
    // Clearing the limit before anything can fail means every early return leaves zero, which init
    // and probeDevice read as unusable.
    MP_UI_SetMaxMemAllocSize(int(mode), 0.0);
    if (!m_loaded)
        return -1;
    const cl_device_type type = deviceTypeForMode(mode);
    std::printf("Device Type: %d\n", int(type));

    cl_uint numPlatforms = 0;
    std::printf("call clGetPlatformIDs(0, NULL, &num_platforms)\n");
    m_lastError = m_cl.clGetPlatformIDs(0, nullptr, &numPlatforms);
    std::printf("%d - num_platforms:%u\n", m_lastError, numPlatforms);
    if (!checkErr(m_lastError, "clGetPlatformIDs"))
        return -1;
    cl_platform_id platforms[2] = {};
    std::printf("call clGetPlatformIDs(num_entries, platforms, &num_platforms)\n");
    // The count returned is the number of platforms present, which may exceed the two slots of the
    // array; only platforms[0] is used, so it is never taken as an index.
    m_lastError = m_cl.clGetPlatformIDs(2, platforms, &numPlatforms);
    printCode(m_lastError);
    if (!checkErr(m_lastError, "clGetPlatformIDs") || numPlatforms == 0)
        return -1;
    cl_device_id devices[2] = {};
    cl_uint numDevices = 0;
    std::printf("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)\n");
    m_lastError = m_cl.clGetDeviceIDs(platforms[0], type, 2, devices, &numDevices);
    printCode(m_lastError);
    // A missing device is an ordinary outcome here, so the code is printed plainly and not
    // reported as an error.
    if (m_lastError != CL_SUCCESS || numDevices == 0)
        return -1;

    cl_bool available = CL_FALSE, compilerAvailable = CL_FALSE;
    std::printf(
        "call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)\n");
    m_lastError =
        m_cl.clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr);
    printCode(m_lastError);
    if (!checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_AVAILABLE"))
        return -1;
    std::printf("call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , sizeof(compileravailable), "
                "&compileravailable, NULL)\n");
    m_lastError = m_cl.clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE, sizeof(compilerAvailable),
                                       &compilerAvailable, nullptr);
    printCode(m_lastError);
    if (!checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE "))
        return -1;
    if (!available || !compilerAvailable)
        return 0;

    cl_ulong maxAlloc = 131072;
    std::printf("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
                "&max_mem_alloc_size, NULL)\n");
    m_lastError =
        m_cl.clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc, nullptr);
    printCode(m_lastError);
    if (!checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE"))
        return -1;
    // 512 of the 513 zeroed bytes are offered to the driver, so the text is always terminated.
    char version[513] = {};
    size_t versionSize = 0;
    std::printf("call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version, "
                "&device_version_size_ret)\n");
    m_lastError = m_cl.clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, 512, version, &versionSize);
    printCode(m_lastError);
    if (!checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_VERSION"))
        return -1;
    // The comparison stops after ten characters, so vendor text behind the version is ignored:
    // "OpenCL 1.0 xyz" is refused, "OpenCL 1.2 xyz" passes.
    if (std::strncmp(version, "OpenCL 1.0", 10) == 0) {
        MP_UI_SetMaxMemAllocSize(int(mode), 0.0);
        return -1;
    }
    // A device allowing 1073741824 bytes gets a limit of 1073610752. One allowing just 131072 ends
    // at zero and one allowing less goes below it, which is why the limit is tested with <= 0.
    MP_UI_SetMaxMemAllocSize(int(mode), double(maxAlloc) - 131072.0);
    return 0;
}

// Puts the defines ahead of the kernel text, since the preprocessor must see them before the code
// they switch. Each define ends its own line, so the first line of the kernel text is not drawn
// into it.
QByteArray OpenCLManager::programSource() {
    QByteArray text;
    QFile file(":/kernels/MP_calc.cl");
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll();
    QByteArray head = "#define CL_COMPILE_ALG_TONEMAPPING \r\n#define CL_COMPILE_ALG_HDR \r\n";
    // The later program's record carries the depth-map fields; the device struct must match it.
    if (lumivo::isLaterForm())
        head += "#define MP_PARAMS_DEPTHMAP \r\n";
    return head + text;
}

// Fills the mode's device slot with context, queue and program. Returns -1 without the library, a
// device or a positive memory limit. A failed build gives -1 for mode 3 only; for mode 2 the
// result stays 0 and isReady(2) is what reveals it.
int OpenCLManager::init(unsigned int mode) {
    QElapsedTimer timer;
    timer.start();
    std::printf("%s\nOpenCLManager::init\n", kSeparator);
    std::printf("Initializing OpenCL: %s\n", mode == 2 ? "CPU" : "GPU");
    if (!m_loaded)
        return -1;
    Device& d = deviceFor(mode);
    const cl_device_type type = deviceTypeForMode(mode);
    int result = 0;

    cl_platform_id platforms[2] = {};
    cl_uint numPlatforms = 0;
    std::printf("call clGetPlatformIDs(num_entries, platforms, &num_platforms)\n");
    m_lastError = m_cl.clGetPlatformIDs(2, platforms, &numPlatforms);
    checkErr(m_lastError, "clGetPlatformIDs");
    // These values are not kept: the loop only logs failing queries, and a failure does not stop
    // the start-up.
    for (int i = 0; i < 5 && numPlatforms > 0; ++i) {
        char value[512];
        size_t size = 0;
        std::printf("call clGetPlatformInfo(platforms[0], 0x0900+i, sizeof(param_value), param_value, "
                    "&param_value_size_ret)\n");
        m_lastError =
            m_cl.clGetPlatformInfo(platforms[0], cl_platform_info(0x0900 + i), sizeof(value), value, &size);
        checkErr(m_lastError, "clGetPlatformInfo");
    }
    cl_device_id devices[2] = {};
    cl_uint numDevices = 0;
    std::printf("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)\n");
    // Without a platform the driver is not called at all; the substituted code leads into the same
    // failure branch as a missing device.
    m_lastError = numPlatforms > 0 ? m_cl.clGetDeviceIDs(platforms[0], type, 2, devices, &numDevices)
                                   : CL_DEVICE_NOT_FOUND;
    if (!checkErr(m_lastError, "clGetDeviceIDs") || numDevices == 0 ||
        MP_UI_GetMaxMemAllocSize(int(mode)) <= 0.0) {
        result = -1;
    } else {
        d.device = devices[0];
        cl_uint units = 0, dims = 0;
        size_t sizes[8] = {}, groupSize = 0;
        cl_ulong maxAlloc = 0, globalMem = 0, constMem = 0, localMem = 0;
        char name[513] = {}, cversion[513] = {};
        size_t ret = 0;
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(max_compute_units), "
            "&max_compute_units, NULL)\n");
        // The device queries from here to the C version serve the log alone. Their failures are
        // recorded but do not change the result, and the zeroed variables then print as 0 or as
        // empty text.
        checkErr(m_lastError = m_cl.clGetDeviceInfo(d.device, CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(units),
                                                    &units, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS");
        std::printf("Compute units: %u\n", units);
        std::printf("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, "
                    "sizeof(max_work_item_dimensions), &max_work_item_dimensions, NULL)\n");
        checkErr(m_lastError = m_cl.clGetDeviceInfo(d.device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS,
                                                    sizeof(dims), &dims, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS");
        std::printf("Max. workitem dimensions: %u\n", dims);
        // sizes has eight entries, and the next query passes dims * sizeof(size_t) as the room
        // available, so this bound keeps the driver from writing past the array.
        if (dims > 8)
            dims = 8;
        std::printf("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, "
                    "max_work_item_dimensions*sizeof(size_t), max_work_item_sizes, NULL)\n");
        checkErr(m_lastError = m_cl.clGetDeviceInfo(d.device, CL_DEVICE_MAX_WORK_ITEM_SIZES,
                                                    dims * sizeof(size_t), sizes, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES");
        std::printf("Max. workitem sizes: ");
        // The slash goes before every entry but the first: three dimensions of 1024 print as
        // 1024/1024/1024.
        for (cl_uint i = 0; i < dims; ++i)
            std::printf(i ? "/%zu" : "%zu", sizes[i]);
        std::printf("\n");
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(max_work_group_size), "
            "&max_work_group_size, NULL)\n");
        checkErr(m_lastError = m_cl.clGetDeviceInfo(d.device, CL_DEVICE_MAX_WORK_GROUP_SIZE,
                                                    sizeof(groupSize), &groupSize, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE");
        std::printf("Max. workgroup size: %zu\n", groupSize);
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
            "&max_mem_alloc_size, NULL)\n");
        checkErr(m_lastError = m_cl.clGetDeviceInfo(d.device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc),
                                                    &maxAlloc, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE");
        std::printf("Max. memory allocsize: %f MB\n", double(float(double(maxAlloc) / 1048576.0)));
        std::printf("call clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(global_mem_size), "
                    "&global_mem_size, NULL)\n");
        checkErr(m_lastError = m_cl.clGetDeviceInfo(d.device, CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(globalMem),
                                                    &globalMem, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_GLOBAL_MEM_SIZE");
        std::printf("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, "
                    "sizeof(max_constant_buffer_size), &max_constant_buffer_size, NULL)\n");
        checkErr(m_lastError = m_cl.clGetDeviceInfo(d.device, CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE,
                                                    sizeof(constMem), &constMem, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE");
        std::printf("call clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, sizeof(local_mem_size), "
                    "&local_mem_size, NULL)\n");
        checkErr(m_lastError = m_cl.clGetDeviceInfo(d.device, CL_DEVICE_LOCAL_MEM_SIZE, sizeof(localMem),
                                                    &localMem, nullptr),
                 "clGetDeviceInfo:CL_DEVICE_LOCAL_MEM_SIZE");
        std::printf("call clGetDeviceInfo(devices[0], CL_DEVICE_NAME, sizeof(device_name), device_name, "
                    "&device_name_size_ret)\n");
        checkErr(m_lastError = m_cl.clGetDeviceInfo(d.device, CL_DEVICE_NAME, 512, name, &ret),
                 "clGetDeviceInfo:CL_DEVICE_NAME");
        std::printf("Device: %s\n", name);
        std::printf(
            "call clGetDeviceInfo(devices[0], CL_DEVICE_OPENCL_C_VERSION, sizeof(device_opencl_version), "
            "device_opencl_version, &device_opencl_version_size_ret)\n");
        m_lastError = m_cl.clGetDeviceInfo(d.device, CL_DEVICE_OPENCL_C_VERSION, 512, cversion, &ret);
        std::printf("%s\n", cversion);

        std::printf("call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)\n");
        // The list holds name and value pairs and must end with 0; it ties the context to the
        // platform the device came from.
        const cl_context_properties properties[] = {CL_CONTEXT_PLATFORM, cl_context_properties(platforms[0]),
                                                    0};
        cl_int err = CL_SUCCESS;
        d.context = m_cl.clCreateContext(properties, 1, &d.device, nullptr, nullptr, &err);
        checkErr(m_lastError = err, "clCreateContext");

        // Commands in an out-of-order queue may run in any sequence, so work that depends on
        // earlier work has to wait on events or on clFinish.
        d.queue =
            m_cl.clCreateCommandQueue(d.context, d.device, CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE, &err);
        // A device that rejects this property gets an in-order queue instead. Code using the queue
        // must therefore work with either kind; other errors are not retried.
        if (err == CL_INVALID_QUEUE_PROPERTIES) {
            std::printf("call clCreateCommandQueue(%s, devices[0], command_queue_properties, &err)\n",
                        mode == 2 ? "cpu_context" : "gpu_context");
            d.queue = m_cl.clCreateCommandQueue(d.context, d.device, 0, &err);
        }
        checkErr(m_lastError = err, "clCreateCommandQueue");

        QFile resource(":/kernels/MP_calc.cl");
        if (!resource.exists())
            checkErr(-1, "MP_calc.cl");
        const QByteArray source = programSource();
        const char* strings[] = {source.constData()};
        const size_t lengths[] = {size_t(source.size()) + 1};
        std::printf("Creating program from source\n");
        std::printf("call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)\n");
        d.program = m_cl.clCreateProgramWithSource(d.context, 1, strings, lengths, &err);
        checkErr(m_lastError = err, "clCreateProgramWithSource");
        std::printf("%lld ms - clCreateProgramWithSource\n", static_cast<long long>(timer.elapsed()));

        if (mode == 3)
            std::printf("call clBuildProgram(gpu_program, 1, devices, \"-cl-mad-enable\", NULL, NULL )\n");
        // -cl-mad-enable lets the compiler turn a * b + c into one operation of reduced accuracy,
        // so the last digits may differ between devices. A null program skips the build and takes
        // the failure path through checkBuildErr.
        m_lastError = d.program
                          ? m_cl.clBuildProgram(d.program, 1, &d.device, "-cl-mad-enable", nullptr, nullptr)
                          : CL_INVALID_PROGRAM;
        const bool built = checkBuildErr(m_lastError, "clBuildProgram", d.device, d.program);
        if (!built) {
            // A program that did not build can run nothing: keep the device unused.
            if (d.program)
                m_cl.clReleaseProgram(d.program);
            // The null makes isReady false and keeps the destructor from releasing the program a
            // second time. Context and queue stay in the slot until the destructor.
            d.program = nullptr;
            if (mode == 3)
                result = -1;
        }
    }
    std::printf("%lld ms - OpenCL Init\n", static_cast<long long>(timer.elapsed()));
    return result;
}

// Nothing is measured: the size is 8192 pixels on every device.
void OpenCLManager::calcPixelPerKernelPack() {
    std::printf("%s\nCalculating PixelPerKernelPack\n", kSeparator);
    MP_UI_SetPixelPerKernelPack(8192);
    std::printf("MaxPixelPerKernelPack: %d\n%s\n", MP_UI_GetPixelPerKernelPack(), kSeparator);
}

// The kernel name is ignored, so every kernel gets the same multiplier, the current calculation
// quality.
float OpenCLManager::getKernelMultiplier(const char*) { return MP_UI_GetCalculationQuality(); }

// Uses no OpenCL function here, so it does not need a loaded library.
void OpenCLManager::setKernelSuperquadricTable(int radius, MP_Params* params) {
    MP_setKernelSuperquadricTable(radius, params);
}

// Drops this manager's reference to each event and empties the list; null entries are skipped.
void OpenCLManager::releaseEvents(std::vector<cl_event>& events) {
    if (m_cl.clReleaseEvent)
        for (cl_event e : events)
            if (e)
                m_cl.clReleaseEvent(e);
    events.clear();
}

// Runs a tiny kernel on the mode 3 device and checks its output, which catches drivers that list a
// device but cannot compile or compute. The device slots stay untouched, but the stored limit for
// mode 3 is refreshed by setMaxMemAllocSize.
bool OpenCLManager::probeDevice() {
    if (!m_loaded)
        return false;
    if (setMaxMemAllocSize(3) != 0 || MP_UI_GetMaxMemAllocSize(3) <= 0.0)
        return false;
    // Takes the first device of the first platform, the same choice as init, so the result applies
    // to the device init would use.
    cl_platform_id platform = nullptr;
    cl_uint count = 0;
    cl_device_id device = nullptr;
    if (m_cl.clGetPlatformIDs(1, &platform, &count) != CL_SUCCESS || count == 0 ||
        m_cl.clGetDeviceIDs(platform, deviceTypeForMode(3), 1, &device, &count) != CL_SUCCESS || count == 0)
        return false;
    cl_int err = CL_SUCCESS;
    const cl_context_properties properties[] = {CL_CONTEXT_PLATFORM, cl_context_properties(platform), 0};
    cl_context context = m_cl.clCreateContext(properties, 1, &device, nullptr, nullptr, &err);
    if (err != CL_SUCCESS)
        return false;
    bool ok = false;
    // Property 0 gives an in-order queue, so the read below follows the kernel without any event.
    cl_command_queue queue = m_cl.clCreateCommandQueue(context, device, 0, &err);
    const char* source =
        "__kernel void probe(__global int* a) { int i = get_global_id(0); a[i] = i * 3 + 1; }";
    // If the queue failed, err is still set and no program is created; everything that would use
    // the queue is then skipped.
    cl_program program =
        err == CL_SUCCESS ? m_cl.clCreateProgramWithSource(context, 1, &source, nullptr, &err) : nullptr;
    if (program && m_cl.clBuildProgram(program, 1, &device, "", nullptr, nullptr) == CL_SUCCESS) {
        cl_kernel kernel = m_cl.clCreateKernel(program, "probe", &err);
        cl_mem buffer = m_cl.clCreateBuffer(context, CL_MEM_READ_WRITE, 64 * sizeof(cl_int), nullptr, &err);
        // The handles are tested rather than err, because creating the buffer overwrites the code
        // left by creating the kernel.
        if (kernel && buffer && m_cl.clSetKernelArg(kernel, 0, sizeof(cl_mem), &buffer) == CL_SUCCESS) {
            const size_t global = 64;
            // The expected values run from 1 (i = 0) to 190 (i = 63) and are never 0, so an array
            // left untouched cannot pass the check.
            cl_int values[64] = {};
            // CL_TRUE makes the read block until values is filled, so the comparison can follow at
            // once.
            if (m_cl.clEnqueueNDRangeKernel(queue, kernel, 1, nullptr, &global, nullptr, 0, nullptr,
                                            nullptr) == CL_SUCCESS &&
                m_cl.clEnqueueReadBuffer(queue, buffer, CL_TRUE, 0, sizeof(values), values, 0, nullptr,
                                         nullptr) == CL_SUCCESS) {
                ok = true;
                for (int i = 0; i < 64; ++i)
                    ok = ok && values[i] == i * 3 + 1;
            }
        }
        // Each object may be missing independently of the others, so each is tested before its
        // release; a failed check falls through to here instead of returning early.
        if (buffer)
            m_cl.clReleaseMemObject(buffer);
        if (kernel)
            m_cl.clReleaseKernel(kernel);
    }
    if (program)
        m_cl.clReleaseProgram(program);
    if (queue)
        m_cl.clReleaseCommandQueue(queue);
    m_cl.clReleaseContext(context);
    return ok;
}
