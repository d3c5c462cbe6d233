#pragma once
// RSA decryption and modular powers on OpenSSL's numbers, as the program did
// them before it had its own: the yardstick our numbers are checked against
// (tests and the fuzz target). Links OpenSSL.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "Platform/Base/Crypto.h"

namespace corvane::test {

// RsaDecryptPkcs1's contract on OpenSSL's numbers.
std::optional<Bytes> OpenSslRsaDecrypt(std::span<const std::uint8_t> cipher, std::string_view modulusHex,
                                       std::string_view privateExponentHex);

// base ^ exponent mod modulus (big-endian bytes each) as exactly `size`
// bytes; nothing for a zero modulus or a power that needs more bytes.
std::optional<Bytes> OpenSslModPow(std::span<const std::uint8_t> base, std::span<const std::uint8_t> exponent,
                                   std::span<const std::uint8_t> modulus, std::size_t size);

}  // namespace corvane::test
