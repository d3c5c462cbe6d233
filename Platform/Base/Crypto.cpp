#include "Platform/Base/Crypto.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <memory>

#include "Platform/Base/Text.h"

namespace corvane {
namespace {

struct BnFree {
    void operator()(BIGNUM* p) const { BN_free(p); }
};
struct BnCtxFree {
    void operator()(BN_CTX* p) const { BN_CTX_free(p); }
};
struct PkeyFree {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* p) const { EVP_CIPHER_CTX_free(p); }
};
struct OpenSslFree {
    void operator()(char* p) const { OPENSSL_free(p); }
};
using BigNum = std::unique_ptr<BIGNUM, BnFree>;
using BigNumCtx = std::unique_ptr<BN_CTX, BnCtxFree>;
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;
using OpenSslText = std::unique_ptr<char, OpenSslFree>;

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kPkcs1Overhead = 11;

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// A big number from hexadecimal text; nothing when the text is not a number.
BigNum BigNumFromHex(std::string_view hex) {
    if (hex.empty() || !std::all_of(hex.begin(), hex.end(), [](char c) { return HexDigitValue(c) >= 0; }))
        return nullptr;
    std::string text(hex);
    BIGNUM* raw = nullptr;
    int digits = BN_hex2bn(&raw, text.c_str());
    BigNum bn(raw);
    if (digits != static_cast<int>(text.size()))
        return nullptr;
    return bn;
}

std::string BigNumToHex(const BIGNUM* bn) {
    OpenSslText text(BN_bn2hex(bn));
    return text ? std::string(text.get()) : std::string();
}

std::optional<std::string> KeyNumber(EVP_PKEY* key, const char* name) {
    BIGNUM* raw = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &raw) != 1)
        return std::nullopt;
    BigNum number(raw);
    return BigNumToHex(number.get());
}

// block^exponent mod modulus, as exactly `size` big-endian bytes.
std::optional<Bytes> ModExp(std::span<const std::uint8_t> block, const BIGNUM* exponent,
                            const BIGNUM* modulus, std::size_t size) {
    BigNumCtx ctx(BN_CTX_new());
    BigNum input(BN_bin2bn(block.data(), static_cast<int>(block.size()), nullptr));
    BigNum output(BN_new());
    if (!ctx || !input || !output)
        return std::nullopt;
    if (BN_cmp(input.get(), modulus) >= 0)
        return std::nullopt;
    if (BN_mod_exp(output.get(), input.get(), exponent, modulus, ctx.get()) != 1)
        return std::nullopt;
    Bytes out(size);
    if (BN_bn2binpad(output.get(), out.data(), static_cast<int>(size)) != static_cast<int>(size))
        return std::nullopt;
    return out;
}

// The message inside a PKCS #1 v1.5 type 2 block: 00 02, at least eight
// non-zero padding bytes, 00, message.
std::optional<Bytes> Pkcs1Unpad(const Bytes& block) {
    if (block.size() < kPkcs1Overhead || block[0] != 0x00 || block[1] != 0x02)
        return std::nullopt;
    auto separator = std::find(block.begin() + 2, block.end(), 0x00);
    if (separator == block.end() || separator - block.begin() < 10)
        return std::nullopt;
    return Bytes(separator + 1, block.end());
}

Bytes AesEcb(const TAes128Key& key, std::span<const std::uint8_t> data, bool encrypt) {
    Bytes out(data.size());
    if (data.empty())
        return out;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int written = 0;
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
        EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1) {
        return {};
    }
    out.resize(static_cast<std::size_t>(written));
    return out;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
        return {};
    return HexEncode(std::span<const std::uint8_t>(digest, length), false);
}

std::string Md5HexOfText(std::string_view utf8) {
    return Md5Hex(Utf8ToGbk(utf8));
}

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1)
            group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2)
            group |= bytes[i + 2];
        for (std::size_t k = 0; k < 4; ++k)
            out.push_back(k <= n ? kBase64Alphabet[(group >> (18 - 6 * k)) & 0x3F] : '=');
    }
    return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool isPadding = i >= text.size() - padding;
        int value = isPadding ? 0 : Base64Value(text[i]);
        if (value < 0)
            return std::nullopt;
        group = (group << 6) | static_cast<std::uint32_t>(value);
        if (i % 4 == 3) {
            std::size_t count = i + 1 == text.size() ? 3 - padding : 3;
            for (std::size_t k = 0; k < count; ++k)
                out.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * k)));
            group = 0;
        }
    }
    return out;
}

std::string HexEncode(std::span<const std::uint8_t> bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0F]);
    }
    return out;
}

std::optional<Bytes> HexDecode(std::string_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    Bytes out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = HexDigitValue(text[i]);
        int low = HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    return out;
}

std::optional<TRsaKey> RsaGenerateKey(int bits) {
    Pkey key(EVP_RSA_gen(static_cast<unsigned int>(bits)));
    if (!key)
        return std::nullopt;
    auto n = KeyNumber(key.get(), OSSL_PKEY_PARAM_RSA_N);
    auto e = KeyNumber(key.get(), OSSL_PKEY_PARAM_RSA_E);
    auto d = KeyNumber(key.get(), OSSL_PKEY_PARAM_RSA_D);
    if (!n || !e || !d)
        return std::nullopt;
    return TRsaKey{*n, *e, *d};
}

std::optional<Bytes> RsaEncryptPkcs1(std::span<const std::uint8_t> plain, std::string_view modulusHex,
                                     std::string_view exponentHex) {
    BigNum modulus = BigNumFromHex(modulusHex);
    BigNum exponent = BigNumFromHex(exponentHex);
    if (!modulus || !exponent || BN_is_zero(modulus.get()))
        return std::nullopt;
    std::size_t size = static_cast<std::size_t>(BN_num_bytes(modulus.get()));
    if (size < kPkcs1Overhead || plain.size() > size - kPkcs1Overhead)
        return std::nullopt;

    Bytes block(size, 0);
    block[1] = 0x02;
    std::size_t paddingEnd = size - plain.size() - 1;
    for (std::size_t i = 2; i < paddingEnd; ++i) {
        do {
            if (RAND_bytes(&block[i], 1) != 1)
                return std::nullopt;
        } while (block[i] == 0);
    }
    std::copy(plain.begin(), plain.end(), block.begin() + static_cast<std::ptrdiff_t>(paddingEnd + 1));
    return ModExp(block, exponent.get(), modulus.get(), size);
}

std::optional<Bytes> RsaDecryptPkcs1(std::span<const std::uint8_t> cipher, std::string_view modulusHex,
                                     std::string_view privateExponentHex) {
    BigNum modulus = BigNumFromHex(modulusHex);
    BigNum exponent = BigNumFromHex(privateExponentHex);
    if (!modulus || !exponent || BN_is_zero(modulus.get()))
        return std::nullopt;
    std::size_t size = static_cast<std::size_t>(BN_num_bytes(modulus.get()));
    if (cipher.empty() || cipher.size() % size != 0)
        return std::nullopt;

    Bytes plain;
    for (std::size_t at = 0; at < cipher.size(); at += size) {
        auto block = ModExp(cipher.subspan(at, size), exponent.get(), modulus.get(), size);
        if (!block)
            return std::nullopt;
        auto message = Pkcs1Unpad(*block);
        if (!message)
            return std::nullopt;
        plain.insert(plain.end(), message->begin(), message->end());
    }
    return plain;
}

TAes128Key Aes128KeyFromText(std::string_view keyText) {
    TAes128Key key{};
    std::copy_n(keyText.begin(), std::min(keyText.size(), key.size()), key.begin());
    return key;
}

Bytes Aes128EcbEncrypt(const TAes128Key& key, std::span<const std::uint8_t> data) {
    Bytes padded(data.begin(), data.end());
    padded.resize((data.size() + 15) / 16 * 16, 0);
    return AesEcb(key, padded, true);
}

Bytes Aes128EcbDecrypt(const TAes128Key& key, std::span<const std::uint8_t> data) {
    return AesEcb(key, data.first(data.size() / 16 * 16), false);
}

}  // namespace corvane
