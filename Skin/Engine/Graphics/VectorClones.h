#pragma once
// Pixel loops written with the compiler's portable vector types are built once
// more for processors with wider vectors and picked at load time: the integer
// arithmetic is the same, so are the bytes.

#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
#define CORVANE_WIDE_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define CORVANE_WIDE_VECTOR_CLONES
#endif
