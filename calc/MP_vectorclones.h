#pragma once
// LUMIVO_VECTOR_CLONES before a hot function builds it twice, for AVX2 and for any x86-64, and picks the
// copy when the program loads, by what the processor has. AVX2 alone brings no fused multiply-add, so both
// copies round every operation alike and give the same results. Builds with the address sanitizer keep one
// copy.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define LUMIVO_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define LUMIVO_VECTOR_CLONES
#endif
