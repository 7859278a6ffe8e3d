#include "MP_largealloc.h"

#include <sys/mman.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdint>
#include <cstdlib>

namespace {
constexpr size_t kHugePage = size_t(2) << 20;
// From this size on a block is mapped by itself: 4 MB is the 16-bit RGB plane of 0.7 megapixels or the
// weight map of 2 megapixels, so the planes of the pictures the program merges lie above it, while the
// small blocks of the kernels' bands stay in the arenas, where taking them again costs nothing.
constexpr int kOwnMappingBytes = 4 << 20;
} // namespace

void MP_SetAllocatorPolicy() {
#if defined(__GLIBC__)
    // By default the allocator raises the size from which it maps blocks by themselves to the largest
    // mapped block freed so far, up to 32 MB, and lets each thread's arena keep twice that at its top.
    // The series' jobs run on threads of their own, so after a few documents the weight maps and planes
    // of pictures up to 32 MB sat in dozens of arenas and stayed there once freed: a long session grew
    // by hundreds of megabytes it never used again. A fixed size keeps picture-sized blocks out of the
    // arenas, and with it the arenas' tops are trimmed at the allocator's own small threshold.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

void* MP_allocLarge(size_t bytes) {
    if (bytes == 0)
        bytes = 1;
    if (bytes > SIZE_MAX - kHugePage)
        return nullptr;
    // Small blocks gain nothing from huge pages.
    if (bytes < kHugePage)
        return std::malloc(bytes);
    const size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* p = std::aligned_alloc(kHugePage, rounded);
    if (p)
        madvise(p, rounded, MADV_HUGEPAGE); // advice only: without it the block still works
    return p;
}

void MP_freeLarge(void* block) { std::free(block); }

void* MP_callocLarge(size_t count, size_t size) {
    void* p = std::calloc(count, size);
    const size_t bytes = count * size; // calloc refused an overflowing product
    if (!p || bytes < 2 * kHugePage)
        return p;
    // Only whole pages inside the block: the allocator's own header before it stays untouched. A large
    // block has pages of its own that nobody touched yet, so the advice takes effect at the first write.
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const uintptr_t start = (reinterpret_cast<uintptr_t>(p) + page - 1) / page * page;
    const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + bytes) / page * page;
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE); // advice only
    return p;
}
