#include "MP_largealloc.h"

#include <sys/mman.h>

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
