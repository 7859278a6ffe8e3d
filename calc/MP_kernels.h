#pragma once
// The pixel kernels: their CPU launchers, the list they come from, and the dispatcher that runs a
// launcher by its kernel name.

#include "MP_params.h"

/// Signature of every CPU launcher: (width, height, source, destination, source bytes per pixel,
/// destination bytes per pixel, parameter record). Source and destination may be one buffer.
using MP_LauncherFunc = int (*)(int width, int height, const unsigned short* src, unsigned short* dst,
                                int srcBpp, int dstBpp, MP_Params* params);

#define LUMIVO_DECLARE_LAUNCHER_CPU(name)                                                                    \
    int MP_calcPixel##name(int width, int height, const unsigned short* src, unsigned short* dst,            \
                           int srcBpp, int dstBpp, MP_Params* params);
#define LUMIVO_DECLARE_LAUNCHER_SCREEN(name) LUMIVO_DECLARE_LAUNCHER_CPU(name)
#define LUMIVO_DECLARE_LAUNCHER_SCREENKEEP(name) LUMIVO_DECLARE_LAUNCHER_CPU(name)
#define LUMIVO_DECLARE_LAUNCHER_NONE(name)
#define KERNEL(name, form, launcher, opencl, twin) LUMIVO_DECLARE_LAUNCHER_##launcher(name)
#include "kernel_list.def"
#undef KERNEL
#undef LUMIVO_DECLARE_LAUNCHER_CPU
#undef LUMIVO_DECLARE_LAUNCHER_NONE
#undef LUMIVO_DECLARE_LAUNCHER_SCREEN
#undef LUMIVO_DECLARE_LAUNCHER_SCREENKEEP

/// How a kernel takes a picture of a wide working space (MP_SCREEN_ROW of its record set).
enum MP_ScreenNumbers {
    MP_SPACE_NUMBERS = 0, ///< on the space's numbers, or the kernel converts what it needs itself
    MP_SCREEN_CLAMPED,    ///< on the numbers sRGB gives the colours, clamped to sRGB
    MP_SCREEN_KEEPING,    ///< the same, and the part of a colour beyond sRGB passes through
};

/// One entry of the kernel list.
struct MP_KernelInfo {
    const char* name;         // full kernel name, "MP_calcPixel" + kernel
    bool laterOnly;           // exists only in the later program
    MP_LauncherFunc launcher; // null while the kernel has no CPU launcher
    bool hasOpenCL;           // the kernel source has its OpenCL section
    int twinTolerance;        // largest CPU/OpenCL difference; -1: different formulas by design
    MP_ScreenNumbers screen;  // whether the launcher acts on sRGB's numbers in a wide working space
};

/// Runs a launcher on the numbers sRGB gives a picture of a wide working space (the record's MP_SCREEN_ROW
/// set): the source is brought into sRGB's numbers, clamped to 0..1, the launcher runs on them, and its
/// result comes back into the space's numbers; `keeping`, a colour beyond sRGB keeps the part that the
/// clamp took off. Without the place set the launcher runs on the pixels as they are.
int MP_runOnScreenNumbers(MP_LauncherFunc launcher, bool keeping, int width, int height,
                          const unsigned short* src, unsigned short* dst, int srcBpp, int dstBpp,
                          MP_Params* params);

/// Whether a record says how a picture of a wide working space becomes sRGB's numbers (MP_SCREEN_ROW).
bool MP_screenNumbersSet(const MP_Params* params);

/// How the listed kernel of that name takes a picture of a wide working space.
MP_ScreenNumbers MP_kernelScreenNumbers(const char* name);

/// Every kernel of the list in the dispatcher's order (both forms); count through MP_KernelListSize().
const MP_KernelInfo* MP_KernelList();
int MP_KernelListSize();
/// The list entry of a full kernel name, or null.
const MP_KernelInfo* MP_FindKernel(const char* name);

/// Progress range of the running kernel, stored by the dispatcher and read by the launchers.
extern int _category;
extern float _progressstart;
extern float _progressdelta;

/// Runs every launcher whose literal begins with the given name on the CPU, in table order; returns the
/// last launcher's result, 0 when none matched, -2 for a null buffer. Kernel calls are serialised: a
/// call from another thread waits, and a call arriving on a thread that is already inside a kernel call
/// (through event processing during a progress report) is refused with -1 and logged.
int MP_UI_executeKernel(const char* name, unsigned width, unsigned height, const unsigned short* src,
                        unsigned short* dst, unsigned srcBpp, unsigned dstBpp, MP_Params* params,
                        int category, float progressStart, float progressDelta);

/// Guard that keeps kernel calls from overlapping. Holding it on one thread makes other threads' calls
/// wait; a second acquisition on the holding thread fails instead of re-entering.
class CKernelCallGuard {
  public:
    CKernelCallGuard();
    ~CKernelCallGuard();
    CKernelCallGuard(const CKernelCallGuard&) = delete;
    CKernelCallGuard& operator=(const CKernelCallGuard&) = delete;
    /// False when this thread was already inside a kernel call: the caller must not run the kernel.
    bool acquired() const { return m_acquired; }
    /// True while the calling thread is inside a kernel call.
    static bool insideKernelCall();

  private:
    bool m_acquired;
};

/// The dispatcher's work without the guard, for callers that already hold it (the OpenCL manager).
int MP_executeKernelUnguarded(const char* name, unsigned width, unsigned height, const unsigned short* src,
                              unsigned short* dst, unsigned srcBpp, unsigned dstBpp, MP_Params* params,
                              int category, float progressStart, float progressDelta);
