#include "MP_largealloc.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {
constexpr size_t kHugePage = size_t(2) << 20;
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
