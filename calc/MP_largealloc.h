#pragma once
// Working blocks of whole-image size for the alignment and de-ghosting routines. They are taken per call
// (the routines run side by side as jobs), so the first touch of every page is paid on each call; the
// block is asked for in transparent huge pages, which cuts that cost by the pages' size ratio.

#include <cstddef>

/// A block of at least `bytes`, 2 MiB aligned, huge pages advised; null on failure. Free with
/// MP_freeLarge.
void* MP_allocLarge(size_t bytes);
/// Frees a block of MP_allocLarge (null is ignored).
void MP_freeLarge(void* block);
/// Zeroed like calloc and freed with std::free, for whole-image buffers that outlive a call (exposures,
/// results). The pages of a large block are advised as huge pages before their first touch, so the
/// first pass over a fresh buffer takes one fault per 2 MiB instead of one per 4 KiB.
void* MP_callocLarge(size_t count, size_t size);
/// Sets the allocator's policy for picture-sized blocks, once at start-up (the calculation state's
/// initialisation calls it): every block from a few megabytes up is a mapping of its own that goes back to
/// the system when it is freed, whichever thread freed it.
void MP_SetAllocatorPolicy();
