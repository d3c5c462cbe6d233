#pragma once
// The system's cryptography: MD5 digests of passwords (our own, Md5.h),
// Base64 and hexadecimal texts, RSA decryption with PKCS #1 v1.5 padding (the
// enciphered site addresses; our own numbers, BigNumber.h), and on OpenSSL
// RSA keys and encryption and AES in ECB mode (the remembered password).
// Nothing here throws: a failure is an empty result. OpenSSL is loaded by the
// first call that needs it (MD5, Base64, hexadecimal and RSA decryption never
// do); without it every such call fails.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

using Bytes = std::vector<std::uint8_t>;

// MD5 digest of `bytes` as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
// MD5 digest of a UTF-8 text as the system hashes it: over its GBK bytes.
std::string Md5HexOfText(std::string_view utf8);

// Base64 (RFC 4648, with "=" padding). Decoding rejects anything that is not
// Base64 text of whole groups.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::optional<Bytes> Base64Decode(std::string_view text);

// Two hexadecimal digits per byte (upper- or lower-case digits when decoding).
std::string HexEncode(std::span<const std::uint8_t> bytes, bool upperCase = true);
std::optional<Bytes> HexDecode(std::string_view text);

// An RSA key as hexadecimal texts of its numbers (big-endian, any case).
struct TRsaKey {
    std::string Modulus;
    std::string PublicExponent;
    std::string PrivateExponent;
};

// A new key pair of `bits` bits (public exponent 65537), upper-case hex.
std::optional<TRsaKey> RsaGenerateKey(int bits);

// Enciphers `plain` under (modulus, exponent) with PKCS #1 v1.5 type 2
// padding; fails when the text does not fit one block (modulus bytes - 11).
std::optional<Bytes> RsaEncryptPkcs1(std::span<const std::uint8_t> plain, std::string_view modulusHex,
                                     std::string_view exponentHex);

// Deciphers one or more whole blocks under (modulus, private exponent) and
// strips the PKCS #1 v1.5 type 2 padding of each; fails on a malformed key
// or block, or a block not below the modulus. Needs no OpenSSL.
std::optional<Bytes> RsaDecryptPkcs1(std::span<const std::uint8_t> cipher, std::string_view modulusHex,
                                     std::string_view privateExponentHex);

using TAes128Key = std::array<std::uint8_t, 16>;

// The first bytes of `keyText` in a zero-filled 16-byte key.
TAes128Key Aes128KeyFromText(std::string_view keyText);

// AES-128 in ECB mode, block by block. Encryption zero-pads the data to a
// whole number of blocks; decryption takes the whole blocks and ignores a
// trailing partial one. The padding is not removed.
Bytes Aes128EcbEncrypt(const TAes128Key& key, std::span<const std::uint8_t> data);
Bytes Aes128EcbDecrypt(const TAes128Key& key, std::span<const std::uint8_t> data);

// AES in ECB mode under a key of 16, 24 or 32 bytes (AES-128, -192, -256),
// over whole blocks, without padding; empty for any other key size or a
// partial block.
Bytes AesEcbBlocks(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data, bool encrypt);

}  // namespace corvane
