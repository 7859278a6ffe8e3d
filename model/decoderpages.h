#pragma once
// The decoder helper's own blocks for the image library's large allocations: the library's own calls to
// malloc, calloc, realloc and free (and no other library's) are turned to these. A large block (a decoded
// picture's pixels above all) lies on large pages where the system gives them, which fill in far faster
// than small ones; small blocks stay with the C library and its heap checks. A large block lies between two
// pages no access may touch, and the bytes of its pages before and after it carry a pattern that is checked
// when it is released: a library that writes outside such a block ends the helper as the heap checks would.
// Helper only.

#include <cstdint>

namespace decoderpages {

/// Turns the image library's allocations of at least minimum bytes into blocks of their own. False (and
/// nothing changed) where the library's calls cannot be found.
bool Install(uint64_t minimum);

/// Whether this address lies in one of the large blocks.
bool Holds(const void* address);

/// The block holding this address stays when the library releases it (its pattern is still checked then),
/// until the process ends: the program reads the pixels from there.
void Keep(const void* address);

} // namespace decoderpages
