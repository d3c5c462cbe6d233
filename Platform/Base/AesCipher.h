#pragma once
// The AES block cipher (FIPS-197) for the remembered password's ECB blocks.
// It is our own rather than OpenSSL's because the remembered password is read
// while the login window is built, and loading OpenSSL for sixteen bytes
// there costs the window's start-up more than the rest of its text. The key
// of that cipher is built into the program (it only hides the password from
// a casual look), so nothing here guards against timing.

#include <array>
#include <cstdint>
#include <span>

namespace corvane {

class TAesCipher {
public:
    static constexpr std::size_t kBlockSize = 16;

    // A key of 16, 24 or 32 bytes (AES-128, -192, -256); any other size
    // makes a cipher that is not Valid.
    explicit TAesCipher(std::span<const std::uint8_t> key);

    bool Valid() const { return rounds_ != 0; }

    // One block in place; nothing when the cipher is not Valid.
    void EncryptBlock(std::span<std::uint8_t, kBlockSize> block) const;
    void DecryptBlock(std::span<std::uint8_t, kBlockSize> block) const;

private:
    static constexpr std::size_t kMostRounds = 14;

    void AddRoundKey(std::span<std::uint8_t, kBlockSize> block, std::size_t round) const;

    std::size_t rounds_ = 0;
    std::array<std::uint8_t, kBlockSize*(kMostRounds + 1)> roundKeys_{};
};

}  // namespace corvane
