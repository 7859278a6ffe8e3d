/*
 * Runs image kernels by name. A table built from kernel_list.def ties each name to a launcher, and
 * the dispatcher calls the launchers whose names begin with the requested text. The guarded entry
 * takes a process-wide mutex through CKernelCallGuard and hands over to the unguarded one, which
 * relies on its caller already holding that guard. A thread-local flag turns a nested call on the
 * same thread into a refusal instead of a deadlock.
 */
#include "MP_kernels.h"

#include "buildform.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

int _category = 0;
float _progressstart = 0.0f;
float _progressdelta = 0.0f;

namespace {

// The launcher of a kernel whose hues or colours are colours seen on the screen.
template <MP_LauncherFunc launcher, bool keeping>
int onScreenNumbers(int width, int height, const unsigned short* src, unsigned short* dst, int srcBpp,
                    int dstBpp, MP_Params* params) {
    // The launcher is a template argument, so each wrapper is a function of its own with the plain
    // launcher signature and fits the same table field.
    return MP_runOnScreenNumbers(launcher, keeping, width, height, src, dst, srcBpp, dstBpp, params);
}

#define LUMIVO_LAUNCHER_PTR_CPU(name) &MP_calcPixel##name
#define LUMIVO_LAUNCHER_PTR_NONE(name) nullptr
#define LUMIVO_LAUNCHER_PTR_SCREEN(name) &onScreenNumbers<&MP_calcPixel##name, false>
#define LUMIVO_LAUNCHER_PTR_SCREENKEEP(name) &onScreenNumbers<&MP_calcPixel##name, true>
#define LUMIVO_SCREEN_CPU MP_SPACE_NUMBERS
#define LUMIVO_SCREEN_NONE MP_SPACE_NUMBERS
#define LUMIVO_SCREEN_SCREEN MP_SCREEN_CLAMPED
#define LUMIVO_SCREEN_SCREENKEEP MP_SCREEN_KEEPING
#define LUMIVO_FORM_LATER true
#define LUMIVO_FORM_BOTH false
#define LUMIVO_OPENCL_CL true
#define LUMIVO_OPENCL_NOCL false
// The words of a list row are pasted onto the prefixes above: KERNEL(X, LATER, NONE, NOCL, t)
// becomes {"MP_calcPixelX", true, nullptr, false, t, MP_SPACE_NUMBERS}. A new word in the list
// needs its define here.
#define KERNEL(name, form, launcher, opencl, twin)                                                           \
    {"MP_calcPixel" #name,                                                                                   \
     LUMIVO_FORM_##form,                                                                                     \
     LUMIVO_LAUNCHER_PTR_##launcher(name),                                                                   \
     LUMIVO_OPENCL_##opencl,                                                                                 \
     twin,                                                                                                   \
     LUMIVO_SCREEN_##launcher},
const MP_KernelInfo kKernelList[] = {
#include "kernel_list.def"
};
#undef KERNEL

constexpr int kKernelCount = int(sizeof(kKernelList) / sizeof(kKernelList[0]));

// Kernel calls share the launchers' process-wide blocks, tables and scratch buffer: one at a time.
std::mutex s_kernelMutex;
// True just while this thread holds s_kernelMutex. The mutex is not recursive, so the flag has to
// be asked before locking.
thread_local bool t_insideKernelCall = false;

} // namespace

const MP_KernelInfo* MP_KernelList() { return kKernelList; }
int MP_KernelListSize() { return kKernelCount; }

MP_ScreenNumbers MP_kernelScreenNumbers(const char* name) {
    const MP_KernelInfo* k = MP_FindKernel(name);
    return k ? k->screen : MP_SPACE_NUMBERS;
}

// Needs the whole name to match, unlike the dispatcher below, which accepts a prefix.
const MP_KernelInfo* MP_FindKernel(const char* name) {
    if (!name)
        return nullptr;
    for (const auto& k : kKernelList)
        if (std::strcmp(k.name, name) == 0)
            return &k;
    return nullptr;
}

// Only the outermost guard of a thread locks. A nested one reports acquired() as false, and its
// destructor leaves flag and mutex to the outer call.
CKernelCallGuard::CKernelCallGuard() : m_acquired(!t_insideKernelCall) {
    if (m_acquired) {
        s_kernelMutex.lock();
        t_insideKernelCall = true;
    }
}

CKernelCallGuard::~CKernelCallGuard() {
    if (m_acquired) {
        t_insideKernelCall = false;
        s_kernelMutex.unlock();
    }
}

bool CKernelCallGuard::insideKernelCall() { return t_insideKernelCall; }

int MP_executeKernelUnguarded(const char* name, unsigned width, unsigned height, const unsigned short* src,
                              unsigned short* dst, unsigned srcBpp, unsigned dstBpp, MP_Params* params,
                              int category, float progressStart, float progressDelta) {
    // Stored before the arguments are checked, so a call that returns early has changed them too.
    _category = category;
    _progressstart = progressStart;
    _progressdelta = progressDelta;
    if (!src || !dst)
        return -2;
    // An empty name would match every literal; callers pass full names, so it runs nothing.
    if (!name || !*name || width == 0 || height == 0)
        return 0;
    const size_t len = std::strlen(name);
    const bool later = lumivo::isLaterForm();
    int result = 0;
    for (const auto& k : kKernelList) {
        // A request that matches nothing but skipped entries returns 0 and leaves dst as it was.
        if (!k.launcher || (k.laterOnly && !later))
            continue;
        // Compares just the length of the request: "MP_calcPixelAb" would also run an entry named
        // "MP_calcPixelAbc". Matches run in list order, each from src to dst, and the last one's
        // code is returned.
        if (std::strncmp(k.name, name, len) == 0)
            result = k.launcher(int(width), int(height), src, dst, int(srcBpp), int(dstBpp), params);
    }
    return result;
}

int MP_UI_executeKernel(const char* name, unsigned width, unsigned height, const unsigned short* src,
                        unsigned short* dst, unsigned srcBpp, unsigned dstBpp, MP_Params* params,
                        int category, float progressStart, float progressDelta) {
    CKernelCallGuard guard;
    if (!guard.acquired()) {
        std::printf("MP_UI_executeKernel: %s refused, another kernel call is running on this thread\r\n",
                    name ? name : "");
        return -1;
    }
    return MP_executeKernelUnguarded(name, width, height, src, dst, srcBpp, dstBpp, params, category,
                                     progressStart, progressDelta);
}
