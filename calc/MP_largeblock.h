#pragma once
// A scratch block of a whole picture's size for one call. Faulting in a fresh block of a hundred
// megabytes page by page costs more than the work done in it, so on Linux the block is mapped with
// transparent huge pages requested; elsewhere it comes from the ordinary allocator.

#include <cstddef>

namespace mp {

class LargeBlock {
  public:
    /// Tries to get `bytes` bytes; data() is null when that fails.
    explicit LargeBlock(std::size_t bytes);
    ~LargeBlock();
    LargeBlock(const LargeBlock&) = delete;
    LargeBlock& operator=(const LargeBlock&) = delete;

    void* data() const { return m_data; }
    /// Test hook: a block of more than this many bytes is not had, as when memory runs out (0: no limit).
    static void SetLimit(std::size_t bytes);
    std::size_t size() const { return m_bytes; }

  private:
    void* m_data = nullptr;
    std::size_t m_bytes = 0;
    bool m_mapped = false;
};

} // namespace mp
