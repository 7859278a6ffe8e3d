#pragma once
// Reusable scratch blocks for the merge road. A 24 MP job needs several 48 MB planes; a fresh allocation
// of that size is a new mapping whose first touch faults in every page, which costs more than the work
// done in it. The pool keeps the blocks a job returns and hands them to the next job, growing a block only
// when a larger picture needs it, so a second merge of the same size allocates nothing. Leases are taken
// and returned under a lock, so concurrent jobs each get a block of their own.

#include <cstddef>

/// A block of at least the asked size, held while the lease lives; data() is null when no memory could be
/// had. The contents are whatever the previous user left.
class MP_ScratchLease {
  public:
    explicit MP_ScratchLease(size_t bytes);
    ~MP_ScratchLease();
    MP_ScratchLease(const MP_ScratchLease&) = delete;
    MP_ScratchLease& operator=(const MP_ScratchLease&) = delete;

    void* data() const { return m_data; }
    template <typename T>
    T* as() const {
        return static_cast<T*>(m_data);
    }

  private:
    void* m_data = nullptr;
    size_t m_capacity = 0;
};

/// Frees every block the pool keeps (the calculation state's release calls it); leases still held are
/// freed when they are returned.
void MP_ReleaseScratchPool();
/// Bytes the pool keeps in free blocks (for tests).
size_t MP_ScratchPoolFreeBytes();
