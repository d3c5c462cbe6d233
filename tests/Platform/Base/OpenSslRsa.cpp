/*
 * Computes RSA decryption and modular powers with OpenSSL's big numbers. Decryption reads the hex
 * key, cuts the cipher into blocks as long as the modulus, raises each one through Power, strips
 * its padding and joins the messages. OpenSslModPow uses the same Power on plain byte strings. A
 * failure at any block gives nothing at all, not the part decrypted so far.
 */
#include "tests/Platform/Base/OpenSslRsa.h"

#include <openssl/bn.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace corvane::test {
namespace {

struct BnFree {
    void operator()(BIGNUM* p) const { BN_free(p); }
};
struct BnCtxFree {
    void operator()(BN_CTX* p) const { BN_CTX_free(p); }
};
using BigNum = std::unique_ptr<BIGNUM, BnFree>;

BigNum FromHex(std::string_view hex) {
    // BN_hex2bn by itself takes a leading minus and stops quietly at the first character that is
    // no digit, so "-1" and "12 " are turned away here.
    if (hex.empty() || !std::all_of(hex.begin(), hex.end(),
                                    [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return nullptr;
    const std::string text(hex);
    BIGNUM* raw = nullptr;
    const int digits = BN_hex2bn(&raw, text.c_str());
    // Takes ownership before the count is checked, so the number is freed on the failing path too.
    BigNum number(raw);
    return digits == static_cast<int>(text.size()) ? std::move(number) : nullptr;
}

BigNum FromBytes(std::span<const std::uint8_t> bytes) {
    return BigNum(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
}

std::optional<Bytes> Power(const BIGNUM* base, const BIGNUM* exponent, const BIGNUM* modulus,
                           std::size_t size) {
    std::unique_ptr<BN_CTX, BnCtxFree> ctx(BN_CTX_new());
    BigNum power(BN_new());
    if (!ctx || !power || BN_mod_exp(power.get(), base, exponent, modulus, ctx.get()) != 1)
        return std::nullopt;
    Bytes out(size);
    // Fills up with zeros in front to exactly size bytes, and fails if the power needs more. The
    // unpadding relies on this, since a valid block begins with a zero byte.
    if (BN_bn2binpad(power.get(), out.data(), static_cast<int>(size)) != static_cast<int>(size))
        return std::nullopt;
    return out;
}

std::optional<Bytes> Pkcs1Unpad(const Bytes& block) {
    // The least block is 00 02, eight padding bytes and the zero separator: 11 bytes with an empty
    // message.
    if (block.size() < 11 || block[0] != 0x00 || block[1] != 0x02)
        return std::nullopt;
    auto separator = std::find(block.begin() + 2, block.end(), 0x00);
    // Padding starts at index 2, so a separator at index 10 leaves the required eight bytes, while
    // one at index 9 leaves seven and is refused.
    if (separator == block.end() || separator - block.begin() < 10)
        return std::nullopt;
    return Bytes(separator + 1, block.end());
}

}  // namespace

std::optional<Bytes> OpenSslRsaDecrypt(std::span<const std::uint8_t> cipher, std::string_view modulusHex,
                                       std::string_view privateExponentHex) {
    const BigNum modulus = FromHex(modulusHex);
    const BigNum exponent = FromHex(privateExponentHex);
    if (!modulus || !exponent || BN_is_zero(modulus.get()))
        return std::nullopt;
    // Counted from the number, not from the text, so leading zeros in the hex key do not change
    // the block size.
    const std::size_t size = static_cast<std::size_t>(BN_num_bytes(modulus.get()));
    if (cipher.empty() || cipher.size() % size != 0)
        return std::nullopt;
    Bytes plain;
    for (std::size_t at = 0; at < cipher.size(); at += size) {
        const BigNum input = FromBytes(cipher.subspan(at, size));
        // A block has to be smaller than the modulus; the power would otherwise reduce it silently
        // and accept a second form of the same cipher.
        if (!input || BN_cmp(input.get(), modulus.get()) >= 0)
            return std::nullopt;
        const std::optional<Bytes> block = Power(input.get(), exponent.get(), modulus.get(), size);
        const std::optional<Bytes> message = block ? Pkcs1Unpad(*block) : std::nullopt;
        if (!message)
            return std::nullopt;
        plain.insert(plain.end(), message->begin(), message->end());
    }
    return plain;
}

std::optional<Bytes> OpenSslModPow(std::span<const std::uint8_t> base, std::span<const std::uint8_t> exponent,
                                   std::span<const std::uint8_t> modulus, std::size_t size) {
    const BigNum b = FromBytes(base);
    const BigNum e = FromBytes(exponent);
    const BigNum m = FromBytes(modulus);
    if (!b || !e || !m || BN_is_zero(m.get()))
        return std::nullopt;
    return Power(b.get(), e.get(), m.get(), size);
}

}  // namespace corvane::test
