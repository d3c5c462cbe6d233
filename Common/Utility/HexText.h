#pragma once
// Hexadecimal texts and the enciphered site-address pieces.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The value of a hexadecimal text ("0"-"9", "A"-"F", "a"-"f"), wrapping
// around at 32 bits; an empty text is 0. Nothing when any other character
// appears.
std::optional<std::int32_t> HexToInt(std::string_view text);

// Deciphers one stored piece: every two hexadecimal digits are one byte, the
// bytes are Base64 text of an RSA cipher text (PKCS #1 v1.5) under the key
// (modulus, private exponent). Nothing when any step fails.
std::optional<std::string> DecryptHexString(std::string_view text, std::string_view modulusHex,
                                            std::string_view privateExponentHex);
// The same under the built-in site-address key.
std::optional<std::string> DecryptHexString(std::string_view text);
