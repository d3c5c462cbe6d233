#pragma once
// Pixel loops written with the compiler's portable vector types are built once
// more for processors with wider vectors and picked at load time: the integer
// arithmetic is the same, so are the bytes.

#include <cstdint>

#if defined(__x86_64__) && !defined(__SANITIZE_ADDRESS__)
#define CORVANE_WIDE_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define CORVANE_WIDE_VECTOR_CLONES
#endif

namespace corvane::skin::vectors {

// Sixteen 32-bit pixels at a time, as bytes and widened to 16-bit lanes.
constexpr int kPixels = 16;
typedef std::uint8_t TPixelBytes __attribute__((vector_size(4 * kPixels)));
typedef std::uint16_t TPixelWords __attribute__((vector_size(8 * kPixels)));

// Each pixel's alpha in all four of its bytes. GCC and clang spell a
// constant byte shuffle differently; both give the same bytes. By reference:
// vectors passed by value would tie the calling convention to the processor.
__attribute__((always_inline)) inline void SpreadAlpha(const TPixelBytes& s, TPixelBytes& spread) {
#if defined(__clang__)
    spread = __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15, 19, 19, 19,
                                     19, 23, 23, 23, 23, 27, 27, 27, 27, 31, 31, 31, 31, 35, 35, 35, 35, 39,
                                     39, 39, 39, 43, 43, 43, 43, 47, 47, 47, 47, 51, 51, 51, 51, 55, 55, 55,
                                     55, 59, 59, 59, 59, 63, 63, 63, 63);
#else
    const TPixelBytes alphaBytes = {3,  3,  3,  3,  7,  7,  7,  7,  11, 11, 11, 11, 15, 15, 15, 15,
                                    19, 19, 19, 19, 23, 23, 23, 23, 27, 27, 27, 27, 31, 31, 31, 31,
                                    35, 35, 35, 35, 39, 39, 39, 39, 43, 43, 43, 43, 47, 47, 47, 47,
                                    51, 51, 51, 51, 55, 55, 55, 55, 59, 59, 59, 59, 63, 63, 63, 63};
    spread = __builtin_shuffle(s, alphaBytes);
#endif
}

}  // namespace corvane::skin::vectors
