/*
 * Redirects the image library's malloc, calloc, realloc and free so that its large allocations get
 * guarded mappings of their own. Install walks the loaded objects and hands each to patchLibrary,
 * which saves the addresses found in the library's slots and puts the library* functions there.
 * From then on requests below s_minimum go on to the saved functions, while larger ones go to
 * largeBlock and are entered in s_blocks, a table guarded by s_mutex. libraryFree and
 * libraryRealloc look an address up there to tell whose block it is. Holds and Keep search the
 * same table for the program's own questions about an address.
 */
#include "decoderpages.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#if defined(__x86_64__) && defined(__GLIBC__)
#include <elf.h>
#include <link.h>
// The relocation types read below are those of x86-64, and the walk over loaded objects is
// glibc's, so other platforms take the stubs at the end.
#define LUMIVO_DECODER_PAGES 1
#endif

namespace decoderpages {

#if defined(LUMIVO_DECODER_PAGES)

namespace {

using MallocFn = void* (*)(size_t);
using CallocFn = void* (*)(size_t, size_t);
using ReallocFn = void* (*)(void*, size_t);
using FreeFn = void (*)(void*);

// what the library called before: the C library's functions (with their heap checks)
MallocFn s_malloc = nullptr;
CallocFn s_calloc = nullptr;
ReallocFn s_realloc = nullptr;
FreeFn s_free = nullptr;

uint64_t s_minimum = 0;
size_t s_page = 4096;

// The bytes a block's pages hold before it, as a glibc block mapped apart starts its bytes 16 into its first
// page.
constexpr size_t kHead = 16;

// One entry for each large block not yet released. In memory the order is guard page, kHead
// pattern bytes, the size bytes handed out, pattern bytes to the end of length, guard page.
struct Block {
    uintptr_t reserved = 0; // the mapping with the guard pages
    size_t reserve = 0;     // its length
    uintptr_t pages = 0;    // the block's first page
    size_t length = 0;      // the block's pages, without the guard pages
    uintptr_t user = 0;     // what the library was handed
    size_t size = 0;        // what it asked for
    // Set by Keep; libraryFree then checks the pattern and drops the entry but leaves the mapping
    // in place.
    bool kept = false;
};

constexpr size_t kLargePage = size_t(2) << 20;

// The table is a fixed array, so keeping it needs no allocation. When all 64 entries are in use,
// largeBlock returns null.
constexpr int kBlocks = 64;
Block s_blocks[kBlocks];
int s_count = 0;
std::mutex s_mutex;

// The byte changes with its position (0xA5, 0xB2, 0xBF and so on, repeating after 256), so a run
// of one value written over it shows. Filling and checking must count from the same start.
unsigned char pattern(size_t i) { return static_cast<unsigned char>(0xA5u + 13u * unsigned(i)); }

void fillPattern(unsigned char* from, unsigned char* to) {
    for (unsigned char* p = from; p < to; ++p)
        *p = pattern(size_t(p - from));
}

bool patternIntact(const unsigned char* from, const unsigned char* to) {
    for (const unsigned char* p = from; p < to; ++p)
        if (*p != pattern(size_t(p - from)))
            return false;
    return true;
}

// Writes straight to the descriptor, without stdio's buffers or the heap, since memory may already
// be damaged here.
[[noreturn]] void overrun() {
    static const char text[] = "lumivo-decoder: the image library wrote outside a block of its own\n";
    (void)!::write(STDERR_FILENO, text, sizeof(text) - 1);
    std::abort();
}

// Matches only the exact address handed out, not one inside the block. The caller must hold
// s_mutex, and the index is good only while it does.
int find(uintptr_t user) {
    for (int i = 0; i < s_count; ++i)
        if (s_blocks[i].user == user)
            return i;
    return -1;
}

void* largeBlock(size_t size) {
    // Keeps the sums below from wrapping for a huge size.
    if (size > (size_t(1) << 46))
        return nullptr;
    // Rounds up to whole pages. With 4096-byte pages, 4,000,000 bytes plus the 16 of kHead become
    // 977 pages or 4,001,792 bytes, which leaves 1,776 pattern bytes after the block. A write into
    // those is noticed at release; one that reaches the guard page faults at once.
    const size_t length = (kHead + size + s_page - 1) / s_page * s_page;
    // the block's pages start on a large page's border, with a guard page before and after
    const size_t reserve = length + kLargePage + 2 * s_page;
    void* reserved =
        ::mmap(nullptr, reserve, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved == MAP_FAILED)
        return nullptr;
    const uintptr_t from = uintptr_t(reserved);
    // Skips at least one page for the front guard, then rounds up to a 2 MiB border. This moves
    // the start by less than s_page + kLargePage, so length and the rear guard page still fit in
    // reserve.
    const uintptr_t pagesAt = (from + s_page + kLargePage - 1) / kLargePage * kLargePage;
    auto* pages = reinterpret_cast<unsigned char*>(pagesAt);
    const std::lock_guard<std::mutex> lock(s_mutex);
    // Only the block's own pages are opened; the rest of the reservation stays PROT_NONE and
    // serves as the guards. The lock is held from the count check to the new entry, so two threads
    // cannot take the same place.
    if (s_count == kBlocks || ::mprotect(pages, length, PROT_READ | PROT_WRITE) != 0) {
        ::munmap(reserved, reserve);
        return nullptr;
    }
    // large pages fill in far faster than small ones where the system gives them
    ::madvise(pages, length, MADV_HUGEPAGE);
    Block& b = s_blocks[s_count++];
    b = Block{from, reserve, pagesAt, length, uintptr_t(pages + kHead), size, false};
    fillPattern(pages, pages + kHead);
    fillPattern(pages + kHead + size, pages + length);
    return pages + kHead;
}

void* libraryMalloc(size_t size) {
    if (size < s_minimum)
        return s_malloc(size);
    // A large request that fails is reported as out of memory and is not passed on to s_malloc.
    void* p = largeBlock(size);
    if (!p)
        errno = ENOMEM;
    return p;
}

void* libraryCalloc(size_t count, size_t size) {
    // Tests by division because the product itself could wrap to a small number and pass as a
    // small request.
    if (size != 0 && count > size_t(-1) / size)
        return s_calloc(count, size); // the C library says no
    if (count * size < s_minimum)
        return s_calloc(count, size);
    // new pages read as zeros
    return libraryMalloc(count * size);
}

void libraryFree(void* address) {
    if (!address)
        return;
    // The entry is copied out so that the pattern check and the unmapping run without the lock. It
    // leaves the table before the unmapping, since the system may give the same addresses to
    // another thread's block straight afterwards.
    Block b;
    {
        const std::lock_guard<std::mutex> lock(s_mutex);
        const int i = find(uintptr_t(address));
        if (i < 0) {
            b.user = 0;
        } else {
            b = s_blocks[i];
            // The last entry fills the gap, so the table's order is not kept.
            s_blocks[i] = s_blocks[--s_count];
        }
    }
    // Not in the table: a small block, or one allocated before Install, which belongs to the C
    // library.
    if (!b.user) {
        s_free(address);
        return;
    }
    auto* pages = reinterpret_cast<unsigned char*>(b.pages);
    if (!patternIntact(pages, pages + kHead) || !patternIntact(pages + kHead + b.size, pages + b.length))
        overrun();
    if (!b.kept)
        ::munmap(reinterpret_cast<void*>(b.reserved), b.reserve);
}

void* libraryRealloc(void* address, size_t size) {
    size_t old = 0;
    {
        // The lock ends with this scope because libraryMalloc and libraryFree take the same mutex,
        // which is not recursive.
        const std::lock_guard<std::mutex> lock(s_mutex);
        const int i = address ? find(uintptr_t(address)) : -1;
        if (i >= 0)
            old = s_blocks[i].size;
    }
    if (address && old == 0)
        return s_realloc(address, size); // a block of the C library's stays there
    // A large block is not resized in place: its contents move to a new one, which comes from the
    // C library if size is now below s_minimum. If that fails, the old block stays valid, as
    // realloc promises.
    void* moved = libraryMalloc(size);
    if (moved && address) {
        std::memcpy(moved, address, old < size ? old : size);
        libraryFree(address);
    }
    return moved;
}

// The image library's slots for the C library's allocation functions turned to ours.
struct Found {
    bool any = false;
};

// Called by dl_iterate_phdr for each loaded object: 0 goes on to the next, 1 ends the walk. Only
// data's any flag tells whether the slots were turned.
int patchLibrary(dl_phdr_info* info, size_t, void* data) {
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, "libfreeimage"))
        return 0;
    const ElfW(Dyn)* dynamic = nullptr;
    uintptr_t relroFrom = 0, relroTo = 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[i];
        if (ph.p_type == PT_DYNAMIC)
            dynamic = reinterpret_cast<const ElfW(Dyn)*>(info->dlpi_addr + ph.p_vaddr);
        else if (ph.p_type == PT_GNU_RELRO) {
            relroFrom = info->dlpi_addr + ph.p_vaddr;
            relroTo = relroFrom + ph.p_memsz;
        }
    }
    if (!dynamic)
        return 1;
    // the dynamic loader has made these addresses absolute
    const auto absolute = [info](ElfW(Addr) a) { return a < info->dlpi_addr ? a + info->dlpi_addr : a; };
    const ElfW(Sym)* symbols = nullptr;
    const char* names = nullptr;
    // Index 0 is the table for calls through the PLT, index 1 the general one; sizes holds their
    // lengths in bytes, not entries.
    const ElfW(Rela)* tables[2] = {nullptr, nullptr};
    size_t sizes[2] = {0, 0};
    for (const ElfW(Dyn)* d = dynamic; d->d_tag != DT_NULL; ++d) {
        switch (d->d_tag) {
        case DT_SYMTAB: symbols = reinterpret_cast<const ElfW(Sym)*>(absolute(d->d_un.d_ptr)); break;
        case DT_STRTAB: names = reinterpret_cast<const char*>(absolute(d->d_un.d_ptr)); break;
        case DT_JMPREL: tables[0] = reinterpret_cast<const ElfW(Rela)*>(absolute(d->d_un.d_ptr)); break;
        case DT_PLTRELSZ: sizes[0] = d->d_un.d_val; break;
        case DT_RELA: tables[1] = reinterpret_cast<const ElfW(Rela)*>(absolute(d->d_un.d_ptr)); break;
        case DT_RELASZ: sizes[1] = d->d_un.d_val; break;
        default: break;
        }
    }
    if (!symbols || !names)
        return 1;
    struct Slot {
        const char* name;
        void* ours;
        void** original;
    };
    const Slot slots[] = {{"malloc", reinterpret_cast<void*>(&libraryMalloc), reinterpret_cast<void**>(&s_malloc)},
                          {"calloc", reinterpret_cast<void*>(&libraryCalloc), reinterpret_cast<void**>(&s_calloc)},
                          {"realloc", reinterpret_cast<void*>(&libraryRealloc),
                           reinterpret_cast<void**>(&s_realloc)},
                          {"free", reinterpret_cast<void*>(&libraryFree), reinterpret_cast<void**>(&s_free)}};
    // first every slot found, then turned: either all four turn or none
    void** found[4] = {nullptr, nullptr, nullptr, nullptr};
    for (int t = 0; t < 2; ++t) {
        for (size_t k = 0; tables[t] && k < sizes[t] / sizeof(ElfW(Rela)); ++k) {
            const ElfW(Rela)& r = tables[t][k];
            const auto type = ELF64_R_TYPE(r.r_info);
            // These two types mark slots that hold nothing but a function's or an object's
            // address, so the slot can be replaced as a whole.
            if (type != R_X86_64_JUMP_SLOT && type != R_X86_64_GLOB_DAT)
                continue;
            const char* name = names + symbols[ELF64_R_SYM(r.r_info)].st_name;
            for (int s = 0; s < 4; ++s)
                if (std::strcmp(name, slots[s].name) == 0) {
                    // The same slot met twice is accepted, as the two tables may overlap.
                    if (found[s] && found[s] != reinterpret_cast<void**>(info->dlpi_addr + r.r_offset))
                        return 1; // two slots for one function: not a layout this knows
                    found[s] = reinterpret_cast<void**>(info->dlpi_addr + r.r_offset);
                }
        }
    }
    for (void** slot : found)
        if (!slot)
            return 1;
    for (int s = 0; s < 4; ++s) {
        const auto at = reinterpret_cast<uintptr_t>(found[s]);
        auto* page = reinterpret_cast<void*>(at / s_page * s_page);
        // The loader makes the RELRO range read-only after relocation, so a slot there needs its
        // page opened for the write and closed again after it.
        const bool relro = at >= relroFrom && at < relroTo;
        if (relro && ::mprotect(page, s_page, PROT_READ | PROT_WRITE) != 0)
            return 1;
        *slots[s].original = *found[s];
        *found[s] = slots[s].ours;
        if (relro)
            ::mprotect(page, s_page, PROT_READ);
    }
    static_cast<Found*>(data)->any = true;
    return 1;
}

} // namespace

// The image library must already be loaded, as only loaded objects are walked. Both values are set
// first because patchLibrary and the turned functions read them. Call it once: a second run would
// save libraryMalloc as s_malloc.
bool Install(uint64_t minimum) {
    s_minimum = minimum;
    s_page = size_t(::sysconf(_SC_PAGESIZE));
    Found found;
    ::dl_iterate_phdr(&patchLibrary, &found);
    return found.any;
}

// Counts the pattern bytes as part of the block but not the guard pages. Once the library has
// released a block its entry is gone, so even a kept one is no longer found.
bool Holds(const void* address) {
    const std::lock_guard<std::mutex> lock(s_mutex);
    const auto at = uintptr_t(address);
    for (int i = 0; i < s_count; ++i)
        if (at >= s_blocks[i].pages && at < s_blocks[i].pages + s_blocks[i].length)
            return true;
    return false;
}

// Must come before the library releases the block; an address in no block changes nothing.
void Keep(const void* address) {
    const std::lock_guard<std::mutex> lock(s_mutex);
    const auto at = uintptr_t(address);
    for (int i = 0; i < s_count; ++i)
        if (at >= s_blocks[i].pages && at < s_blocks[i].pages + s_blocks[i].length)
            s_blocks[i].kept = true;
}

#else

// With Install false and Holds false, callers need no platform checks of their own.
bool Install(uint64_t) { return false; }
bool Holds(const void*) { return false; }
void Keep(const void*) {}

#endif

} // namespace decoderpages
