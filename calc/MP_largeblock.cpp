#include "MP_largeblock.h"

#include <atomic>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace mp {

namespace {
// Below this the ordinary allocator is as quick and wastes nothing.
constexpr std::size_t kMapFrom = std::size_t(4) << 20;
std::atomic<std::size_t> s_limit{0};
} // namespace

void LargeBlock::SetLimit(std::size_t bytes) { s_limit.store(bytes); }

LargeBlock::LargeBlock(std::size_t bytes) : m_bytes(bytes) {
    if (bytes == 0)
        return;
    if (const std::size_t limit = s_limit.load(); limit > 0 && bytes > limit) {
        m_bytes = 0;
        return;
    }
#ifdef __linux__
    if (bytes >= kMapFrom) {
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p != MAP_FAILED) {
            madvise(p, bytes, MADV_HUGEPAGE); // a request; without huge pages the block still works
            m_data = p;
            m_mapped = true;
            return;
        }
        m_bytes = 0;
        return;
    }
#endif
    m_data = ::operator new(bytes, std::nothrow);
    if (!m_data)
        m_bytes = 0;
}

LargeBlock::~LargeBlock() {
#ifdef __linux__
    if (m_mapped) {
        munmap(m_data, m_bytes);
        return;
    }
#endif
    ::operator delete(m_data);
}

} // namespace mp
