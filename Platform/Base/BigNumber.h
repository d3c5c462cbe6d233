#pragma once
// Whole numbers of any size, not negative, as far as RSA decryption needs
// them: read from hexadecimal text or big-endian bytes, compared, written back
// as bytes and raised to a power modulo another. Kept to itself so that
// deciphering the site addresses, which the login window does, needs no
// cryptographic library. The only key it serves ships inside the program, so
// no care is taken to hide timing.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace corvane {

class TBigNumber {
public:
    TBigNumber() = default;  // zero

    // The number of a hexadecimal text (big-endian, either case, leading
    // zeros allowed); nothing when it is empty or holds any other character.
    static std::optional<TBigNumber> FromHex(std::string_view hex);
    // The number of big-endian bytes (none: zero).
    static TBigNumber FromBytes(std::span<const std::uint8_t> bigEndian);

    bool IsZero() const { return limbs_.empty(); }
    std::size_t BitCount() const;
    std::size_t ByteCount() const { return (BitCount() + 7) / 8; }

    // Exactly `size` big-endian bytes, zeros first; nothing when the number
    // needs more.
    std::optional<std::vector<std::uint8_t>> ToBytes(std::size_t size) const;

    // this ^ exponent mod modulus, for any modulus but zero (which gives zero).
    TBigNumber ModPow(const TBigNumber& exponent, const TBigNumber& modulus) const;

    friend std::strong_ordering operator<=>(const TBigNumber& a, const TBigNumber& b);
    friend bool operator==(const TBigNumber& a, const TBigNumber& b) = default;

private:
    using Limb = std::uint64_t;

    explicit TBigNumber(std::vector<Limb> limbs);

    std::vector<Limb> limbs_;  // least significant first, no zero limb on top
};

}  // namespace corvane
