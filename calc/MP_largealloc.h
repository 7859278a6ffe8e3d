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
