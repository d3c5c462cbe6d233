#include "Platform/Base/Md5.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace corvane {
namespace {

constexpr std::size_t kBlockBytes = 64;
// The padded message ends in its length in bits, 64 bits little-endian.
constexpr std::size_t kLengthBytes = 8;

// The sine table: the integer part of 2^32 * |sin(i)|, i = 1..64 in radians.
constexpr std::array<std::uint32_t, 64> kSine = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// The left rotations of each round's four steps, repeated four times.
constexpr std::array<std::array<int, 4>, 4> kShifts = {{
    {7, 12, 17, 22},
    {5, 9, 14, 20},
    {4, 11, 16, 23},
    {6, 10, 15, 21},
}};

using TState = std::array<std::uint32_t, 4>;

std::uint32_t Word(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Step i's round function of (b, c, d) and the message word it adds.
std::uint32_t Mix(int i, std::uint32_t b, std::uint32_t c, std::uint32_t d, std::size_t& word) {
    switch (i / 16) {
        case 0:
            word = static_cast<std::size_t>(i);
            return (b & c) | (~b & d);
        case 1:
            word = static_cast<std::size_t>(5 * i + 1) % 16;
            return (b & d) | (c & ~d);
        case 2:
            word = static_cast<std::size_t>(3 * i + 5) % 16;
            return b ^ c ^ d;
        default:
            word = static_cast<std::size_t>(7 * i) % 16;
            return c ^ (b | ~d);
    }
}

void Transform(TState& state, const std::uint8_t* block) {
    std::array<std::uint32_t, 16> x{};
    for (std::size_t k = 0; k < x.size(); ++k)
        x[k] = Word(block + 4 * k);
    auto [a, b, c, d] = state;
    for (int i = 0; i < 64; ++i) {
        std::size_t word = 0;
        const std::uint32_t f = Mix(i, b, c, d, word);
        const std::uint32_t sum = a + f + x[word] + kSine[static_cast<std::size_t>(i)];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[static_cast<std::size_t>(i / 16)][static_cast<std::size_t>(i % 4)]);
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

}  // namespace

TMd5Digest Md5Digest(std::string_view bytes) {
    TState state = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::size_t whole = bytes.size() / kBlockBytes * kBlockBytes;
    for (std::size_t at = 0; at < whole; at += kBlockBytes)
        Transform(state, data + at);

    // The rest, a one bit, zeros up to 8 bytes short of a block's end, and
    // the length: one block, or two when the rest leaves no room.
    std::array<std::uint8_t, 2 * kBlockBytes> tail{};
    const std::size_t rest = bytes.size() - whole;
    std::copy_n(data + whole, rest, tail.begin());
    tail[rest] = 0x80;
    const std::size_t tailBytes = rest + 1 + kLengthBytes <= kBlockBytes ? kBlockBytes : 2 * kBlockBytes;
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (std::size_t k = 0; k < kLengthBytes; ++k)
        tail[tailBytes - kLengthBytes + k] = static_cast<std::uint8_t>(bits >> (8 * k));
    for (std::size_t at = 0; at < tailBytes; at += kBlockBytes)
        Transform(state, tail.data() + at);

    TMd5Digest digest{};
    for (std::size_t k = 0; k < digest.size(); ++k)
        digest[k] = static_cast<std::uint8_t>(state[k / 4] >> (8 * (k % 4)));
    return digest;
}

}  // namespace corvane
