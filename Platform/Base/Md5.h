#pragma once
// The MD5 message digest (RFC 1321), kept to itself so that hashing a
// password needs no cryptographic library: the login and the hall hash one
// short text each and would otherwise load all of OpenSSL for it.

#include <array>
#include <cstdint>
#include <string_view>

namespace corvane {

using TMd5Digest = std::array<std::uint8_t, 16>;

// The digest of `bytes`, in the RFC's byte order (A, B, C, D low byte first).
TMd5Digest Md5Digest(std::string_view bytes);

}  // namespace corvane
