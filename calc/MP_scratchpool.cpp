#include "MP_scratchpool.h"

#include "MP_largealloc.h"

#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

struct Block {
    void* data;
    size_t capacity;
};

// A merge runs at most a handful of jobs with scratch at once; more free blocks than that are returned to
// the system rather than kept.
constexpr size_t kMaxFreeBlocks = 8;
// Small blocks cost nothing worth keeping; they come from the allocator every time and never take one of
// the large blocks.
constexpr size_t kPooledBytes = size_t(1) << 20;

std::mutex s_mutex;
std::vector<Block>& freeBlocks() {
    static std::vector<Block> blocks;
    return blocks;
}

} // namespace

MP_ScratchLease::MP_ScratchLease(size_t bytes) {
    if (bytes == 0)
        bytes = 1;
    if (bytes >= kPooledBytes) {
        std::lock_guard<std::mutex> lock(s_mutex);
        auto& blocks = freeBlocks();
        // The smallest free block that fits; else the largest, to be grown.
        size_t best = blocks.size(), largest = blocks.size();
        for (size_t i = 0; i < blocks.size(); ++i) {
            if (blocks[i].capacity >= bytes &&
                (best == blocks.size() || blocks[i].capacity < blocks[best].capacity))
                best = i;
            if (largest == blocks.size() || blocks[i].capacity > blocks[largest].capacity)
                largest = i;
        }
        if (best != blocks.size()) {
            m_data = blocks[best].data;
            m_capacity = blocks[best].capacity;
            blocks.erase(blocks.begin() + long(best));
            return;
        }
        if (largest != blocks.size()) {
            std::free(blocks[largest].data); // too small for this picture: replaced by a larger block
            blocks.erase(blocks.begin() + long(largest));
        }
    }
    // whole-image planes in huge pages: their first pass faults once per 2 MiB (std::free releases them)
    m_data = bytes >= kPooledBytes ? MP_allocLarge(bytes) : std::malloc(bytes);
    m_capacity = m_data ? bytes : 0;
}

MP_ScratchLease::~MP_ScratchLease() {
    if (!m_data)
        return;
    if (m_capacity < kPooledBytes) {
        std::free(m_data);
        return;
    }
    std::lock_guard<std::mutex> lock(s_mutex);
    auto& blocks = freeBlocks();
    if (blocks.size() < kMaxFreeBlocks)
        blocks.push_back({m_data, m_capacity});
    else
        std::free(m_data);
}

void MP_ReleaseScratchPool() {
    std::lock_guard<std::mutex> lock(s_mutex);
    for (const Block& b : freeBlocks())
        std::free(b.data);
    freeBlocks().clear();
}

size_t MP_ScratchPoolFreeBytes() {
    std::lock_guard<std::mutex> lock(s_mutex);
    size_t bytes = 0;
    for (const Block& b : freeBlocks())
        bytes += b.capacity;
    return bytes;
}
