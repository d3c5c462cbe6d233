/*
 * Computes the AES tables at compile time from the field arithmetic, then runs the cipher on
 * single blocks in place. The constructor expands the key into the round keys, which both
 * directions read and neither changes. Decryption applies the inverse steps with the round keys in
 * reverse order, so a change to one direction needs its counterpart in the other.
 */
#include "Platform/Base/AesCipher.h"

#include <algorithm>

namespace corvane {
namespace {

using TBlock = std::span<std::uint8_t, TAesCipher::kBlockSize>;
using TTable = std::array<std::uint8_t, 256>;

// Multiplication by x (that is, 2) in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t Times2(std::uint8_t a) {
    // The cast drops the bit shifted out at the top and 0x1B stands in for it: 0x80 becomes 0x1B.
    return static_cast<std::uint8_t>((a << 1) ^ ((a & 0x80) != 0 ? 0x1B : 0x00));
}

constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    // Adds up the doublings of `a` that the bits of `b` select; addition is XOR. For 0x80 times 3
    // that is 0x80 ^ 0x1B = 0x9B.
    for (; b != 0; b >>= 1, a = Times2(a))
        if ((b & 1) != 0)
            product ^= a;
    return product;
}

constexpr std::uint8_t RotateLeft(std::uint8_t b, int n) {
    return static_cast<std::uint8_t>((b << n) | (b >> (8 - n)));
}

// The S-box as FIPS-197 defines it: the multiplicative inverse (0 for 0)
// followed by the affine transformation.
constexpr TTable MakeSbox() {
    TTable box{};
    for (int a = 0; a < 256; ++a) {
        std::uint8_t inverse = 0;
        // Tries every candidate, which costs nothing at run time because the table is a constant.
        // For a = 1 the inverse is 1, and the next step gives 0x1F ^ 0x63 = 0x7C.
        for (int b = 1; b < 256 && a != 0; ++b)
            if (Multiply(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)) == 1)
                inverse = static_cast<std::uint8_t>(b);
        box[static_cast<std::size_t>(a)] =
            static_cast<std::uint8_t>(inverse ^ RotateLeft(inverse, 1) ^ RotateLeft(inverse, 2) ^
                                      RotateLeft(inverse, 3) ^ RotateLeft(inverse, 4) ^ 0x63);
    }
    return box;
}

constexpr TTable MakeInverse(const TTable& box) {
    TTable inverse{};
    // Fills every entry because the S-box takes each byte value exactly once.
    for (std::size_t a = 0; a < box.size(); ++a)
        inverse[box[a]] = static_cast<std::uint8_t>(a);
    return inverse;
}

constexpr TTable kSbox = MakeSbox();
constexpr TTable kInverseSbox = MakeInverse(kSbox);
static_assert(kSbox[0x00] == 0x63 && kSbox[0x53] == 0xED && kInverseSbox[0x63] == 0x00);

// The block holds the state column by column: byte 4c + r is row r of column c.
void SubBytes(TBlock block, const TTable& box) {
    for (std::uint8_t& b : block)
        b = box[b];
}

// Row r moves r columns to the left (to the right when undoing).
void ShiftRows(TBlock block, bool inverse) {
    // A copy is needed since the loop overwrites bytes it has yet to read. Row 0 stays put. For r
    // = 1, c = 3, `moved` is 0: byte 13 takes old byte 1, and undoing puts it back.
    std::array<std::uint8_t, TAesCipher::kBlockSize> old{};
    std::copy(block.begin(), block.end(), old.begin());
    for (std::size_t r = 1; r < 4; ++r)
        for (std::size_t c = 0; c < 4; ++c) {
            const std::size_t moved = (c + r) % 4;
            if (inverse)
                block[4 * moved + r] = old[4 * c + r];
            else
                block[4 * c + r] = old[4 * moved + r];
        }
}

// Each column times the fixed polynomial (its inverse when undoing); the
// matrix's first row, rotated right by one for each next row.
void MixColumns(TBlock block, bool inverse) {
    const std::array<std::uint8_t, 4> row =
        inverse ? std::array<std::uint8_t, 4>{14, 11, 13, 9} : std::array<std::uint8_t, 4>{2, 3, 1, 1};
    for (std::size_t c = 0; c < 4; ++c) {
        std::array<std::uint8_t, 4> column{};
        std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(4 * c), 4, column.begin());
        for (std::size_t r = 0; r < 4; ++r) {
            std::uint8_t sum = 0;
            // For r = 1 the index runs 3, 0, 1, 2, turning 2, 3, 1, 1 into 1, 2, 3, 1.
            for (std::size_t k = 0; k < 4; ++k)
                sum ^= Multiply(row[(k + 4 - r) % 4], column[k]);
            block[4 * c + r] = sum;
        }
    }
}

}  // namespace

TAesCipher::TAesCipher(std::span<const std::uint8_t> key) {
    const std::size_t words = key.size() / 4;
    if (key.size() != 16 && key.size() != 24 && key.size() != 32)
        return;
    // Keys of 4, 6 or 8 words give 10, 12 or 14 rounds; 14 rounds fill roundKeys_ exactly. Until
    // this line rounds_ is 0, which is what Valid tests.
    rounds_ = words + 6;
    // The key schedule, a word (4 bytes) at a time.
    std::copy(key.begin(), key.end(), roundKeys_.begin());
    std::uint8_t roundConstant = 0x01;
    // One round key more than there are rounds, since one is added before the first round: 44
    // words for a 16-byte key.
    for (std::size_t i = words; i < 4 * (rounds_ + 1); ++i) {
        std::array<std::uint8_t, 4> word{};
        std::copy_n(roundKeys_.begin() + static_cast<std::ptrdiff_t>(4 * (i - 1)), 4, word.begin());
        if (i % words == 0) {
            std::rotate(word.begin(), word.begin() + 1, word.end());
            for (std::uint8_t& b : word)
                b = kSbox[b];
            word[0] ^= roundConstant;
            // Doubling in the field keeps the constant within a byte: after 0x80 comes 0x1B.
            roundConstant = Times2(roundConstant);
        } else if (words > 6 && i % words == 4) {
            // Reached only with 32-byte keys, halfway between two rotated words, first at i = 12.
            for (std::uint8_t& b : word)
                b = kSbox[b];
        }
        for (std::size_t k = 0; k < 4; ++k)
            roundKeys_[4 * i + k] = roundKeys_[4 * (i - words) + k] ^ word[k];
    }
}

// XOR undoes itself, so both directions share this step.
void TAesCipher::AddRoundKey(TBlock block, std::size_t round) const {
    for (std::size_t i = 0; i < kBlockSize; ++i)
        block[i] ^= roundKeys_[kBlockSize * round + i];
}

void TAesCipher::EncryptBlock(TBlock block) const {
    if (!Valid())
        return;
    AddRoundKey(block, 0);
    for (std::size_t round = 1; round <= rounds_; ++round) {
        SubBytes(block, kSbox);
        ShiftRows(block, false);
        // The last round has no column mixing, which is why DecryptBlock starts without undoing
        // any.
        if (round != rounds_)
            MixColumns(block, false);
        AddRoundKey(block, round);
    }
}

void TAesCipher::DecryptBlock(TBlock block) const {
    if (!Valid())
        return;
    AddRoundKey(block, rounds_);
    // The test comes before the decrement, so the body sees rounds_ - 1 down to 0 and the unsigned
    // counter never wraps inside it.
    for (std::size_t round = rounds_; round-- > 0;) {
        ShiftRows(block, true);
        SubBytes(block, kInverseSbox);
        AddRoundKey(block, round);
        // Round 0 only added a key, so there is no mixing to undo.
        if (round != 0)
            MixColumns(block, true);
    }
}

}  // namespace corvane
