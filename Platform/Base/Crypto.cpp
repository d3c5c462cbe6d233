/*
 * Provides MD5 digests as text, Base64 and hexadecimal conversion, RSA with PKCS #1 v1.5 padding
 * and AES in ECB mode. Key generation, RSA encryption and AES fetch the OpenSSL function table
 * from TCryptoLibrary and give up when there is none; RSA decryption works on TBigNumber instead.
 * Failures come back as an empty optional, or from AES as empty bytes. OpenSSL objects are held in
 * unique_ptr types from the moment they are obtained, so early returns release them.
 */
#include "Platform/Base/Crypto.h"

#include <openssl/core_names.h>

#include <algorithm>
#include <memory>

#include "Platform/Base/BigNumber.h"
#include "Platform/Base/CryptoLibrary.h"
#include "Platform/Base/Md5.h"
#include "Platform/Base/Text.h"

namespace corvane {
namespace {

// Deleters of the loaded library's objects: they exist only once it is loaded.
struct BnFree {
    void operator()(BIGNUM* p) const { TCryptoLibrary::Get()->BnFree(p); }
};
struct BnCtxFree {
    void operator()(BN_CTX* p) const { TCryptoLibrary::Get()->BnCtxFree(p); }
};
struct PkeyFree {
    void operator()(EVP_PKEY* p) const { TCryptoLibrary::Get()->PkeyFree(p); }
};
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* p) const { TCryptoLibrary::Get()->CipherCtxFree(p); }
};
struct OpenSslFree {
    // OpenSSL allocated this text, so it has to go back through OpenSSL's own allocator; the file
    // and line are what the OPENSSL_free macro would pass.
    void operator()(char* p) const { TCryptoLibrary::Get()->CryptoFree(p, OPENSSL_FILE, OPENSSL_LINE); }
};
using BigNum = std::unique_ptr<BIGNUM, BnFree>;
using BigNumCtx = std::unique_ptr<BN_CTX, BnCtxFree>;
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;
using OpenSslText = std::unique_ptr<char, OpenSslFree>;

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Two leading bytes, at least eight of padding and the zero separator: a 128-byte modulus leaves
// room for 117 message bytes.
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
    // Also the answer for '=', so Base64Decode has to set the padding aside before asking.
    return -1;
}

// A big number from hexadecimal text; nothing when the text is not a number.
BigNum BigNumFromHex(const TCryptoLibrary& c, std::string_view hex) {
    // BN_hex2bn accepts a minus sign and stops quietly at the first character that is no digit, so
    // the whole text is checked beforehand.
    if (hex.empty() || !std::all_of(hex.begin(), hex.end(), [](char c) { return HexDigitValue(c) >= 0; }))
        return nullptr;
    // The view need not end in a zero, which the C function relies on.
    std::string text(hex);
    BIGNUM* raw = nullptr;
    int digits = c.BnHex2Bn(&raw, text.c_str());
    BigNum bn(raw);
    if (digits != static_cast<int>(text.size()))
        return nullptr;
    return bn;
}

std::string BigNumToHex(const TCryptoLibrary& c, const BIGNUM* bn) {
    OpenSslText text(c.BnBn2Hex(bn));
    return text ? std::string(text.get()) : std::string();
}

std::optional<std::string> KeyNumber(const TCryptoLibrary& c, EVP_PKEY* key, const char* name) {
    // Starting from null makes OpenSSL allocate the number, which then belongs to this function.
    BIGNUM* raw = nullptr;
    if (c.PkeyGetBnParam(key, name, &raw) != 1)
        return std::nullopt;
    BigNum number(raw);
    return BigNumToHex(c, number.get());
}

// block^exponent mod modulus, as exactly `size` big-endian bytes.
std::optional<Bytes> ModExp(const TCryptoLibrary& c, std::span<const std::uint8_t> block,
                            const BIGNUM* exponent, const BIGNUM* modulus, std::size_t size) {
    BigNumCtx ctx(c.BnCtxNew());
    BigNum input(c.BnBin2Bn(block.data(), static_cast<int>(block.size()), nullptr));
    BigNum output(c.BnNew());
    if (!ctx || !input || !output)
        return std::nullopt;
    // The result is a remainder of the modulus, so a larger input could not be recovered from it.
    if (c.BnCmp(input.get(), modulus) >= 0)
        return std::nullopt;
    if (c.BnModExp(output.get(), input.get(), exponent, modulus, ctx.get()) != 1)
        return std::nullopt;
    Bytes out(size);
    // Leading zeros are kept: a result that needs 127 bytes still fills 128, and the block stays
    // aligned.
    if (c.BnBn2BinPad(output.get(), out.data(), static_cast<int>(size)) != static_cast<int>(size))
        return std::nullopt;
    return out;
}

// The message inside a PKCS #1 v1.5 type 2 block: 00 02, at least eight
// non-zero padding bytes, 00, message.
std::optional<Bytes> Pkcs1Unpad(const Bytes& block) {
    if (block.size() < kPkcs1Overhead || block[0] != 0x00 || block[1] != 0x02)
        return std::nullopt;
    // The first zero after the two header bytes ends the padding. Index 10 is the earliest
    // allowed, 2 header bytes plus 8 of padding; in a 16-byte block that leaves bytes 11 to 15 as
    // the message. Later zeros belong to the message, which may be empty.
    auto separator = std::find(block.begin() + 2, block.end(), 0x00);
    if (separator == block.end() || separator - block.begin() < 10)
        return std::nullopt;
    return Bytes(separator + 1, block.end());
}

const EVP_CIPHER* AesEcbOfKey(const TCryptoLibrary& c, std::size_t keySize) {
    switch (keySize) {
        case 16:
            return c.Aes128Ecb();
        case 24:
            return c.Aes192Ecb();
        case 32:
            return c.Aes256Ecb();
        // Any other key size has no cipher, which AesEcbBlocks answers with empty bytes.
        default:
            return nullptr;
    }
}

// The number of bytes of a modulus.
std::size_t ByteSize(const TCryptoLibrary& c, const BIGNUM* bn) {
    // Rounds up, so 1023 bits take 128 bytes.
    return static_cast<std::size_t>((c.BnNumBits(bn) + 7) / 8);
}

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    return HexEncode(Md5Digest(bytes), false);
}

// The digest covers the GBK bytes, so text beyond ASCII hashes differently from its UTF-8 form.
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
        // n input bytes give n + 1 characters and the rest is '='. The single byte 0x4D makes the
        // group 0x4D0000, whose top six-bit values 19 and 16 give "TQ==".
        for (std::size_t k = 0; k < 4; ++k)
            out.push_back(k <= n ? kBase64Alphabet[(group >> (18 - 6 * k)) & 0x3F] : '=');
    }
    return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::size_t padding = 0;
    // At most two '=' at the very end count as padding; one anywhere else reaches Base64Value and
    // fails the whole text.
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
            // Padding adds zero bits to the last group and takes away as many bytes: "TQ==" gives
            // the group 0x4D0000 and, with two '=', just the byte 0x4D.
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
    const TCryptoLibrary* c = TCryptoLibrary::Get();
    if (!c || bits <= 0)
        return std::nullopt;
    // The bit count is a variadic argument that OpenSSL reads as size_t, so the cast is needed for
    // its width to match.
    Pkey key(c->PkeyQKeygen(nullptr, nullptr, "RSA", static_cast<std::size_t>(bits)));
    if (!key)
        return std::nullopt;
    auto n = KeyNumber(*c, key.get(), OSSL_PKEY_PARAM_RSA_N);
    auto e = KeyNumber(*c, key.get(), OSSL_PKEY_PARAM_RSA_E);
    auto d = KeyNumber(*c, key.get(), OSSL_PKEY_PARAM_RSA_D);
    if (!n || !e || !d)
        return std::nullopt;
    return TRsaKey{*n, *e, *d};
}

std::optional<Bytes> RsaEncryptPkcs1(std::span<const std::uint8_t> plain, std::string_view modulusHex,
                                     std::string_view exponentHex) {
    const TCryptoLibrary* c = TCryptoLibrary::Get();
    if (!c)
        return std::nullopt;
    BigNum modulus = BigNumFromHex(*c, modulusHex);
    BigNum exponent = BigNumFromHex(*c, exponentHex);
    if (!modulus || !exponent || c->BnIsZero(modulus.get()))
        return std::nullopt;
    std::size_t size = ByteSize(*c, modulus.get());
    // The size is tested first because the unsigned subtraction would wrap for a modulus shorter
    // than the overhead.
    if (size < kPkcs1Overhead || plain.size() > size - kPkcs1Overhead)
        return std::nullopt;

    // The first byte stays zero, which keeps the block's number below the modulus. With 128 bytes
    // and a 5-byte message, padding fills 2 to 121, the separator is at 122 and the message starts
    // at 123.
    Bytes block(size, 0);
    block[1] = 0x02;
    std::size_t paddingEnd = size - plain.size() - 1;
    for (std::size_t i = 2; i < paddingEnd; ++i) {
        // A zero is drawn again, since unpadding would take it for the separator and cut the
        // padding short.
        do {
            if (c->RandBytes(&block[i], 1) != 1)
                return std::nullopt;
        } while (block[i] == 0);
    }
    std::copy(plain.begin(), plain.end(), block.begin() + static_cast<std::ptrdiff_t>(paddingEnd + 1));
    return ModExp(*c, block, exponent.get(), modulus.get(), size);
}

std::optional<Bytes> RsaDecryptPkcs1(std::span<const std::uint8_t> cipher, std::string_view modulusHex,
                                     std::string_view privateExponentHex) {
    // Our own numbers: the login window deciphers the site addresses, and
    // OpenSSL would stay loaded for the rest of the run for it.
    const std::optional<TBigNumber> modulus = TBigNumber::FromHex(modulusHex);
    const std::optional<TBigNumber> exponent = TBigNumber::FromHex(privateExponentHex);
    if (!modulus || !exponent || modulus->IsZero())
        return std::nullopt;
    const std::size_t size = modulus->ByteCount();
    // The cipher text is a row of blocks as long as the modulus: 256 bytes under a 128-byte
    // modulus are two, and their messages are joined. One bad block discards the whole result.
    if (cipher.empty() || cipher.size() % size != 0)
        return std::nullopt;

    Bytes plain;
    for (std::size_t at = 0; at < cipher.size(); at += size) {
        const TBigNumber input = TBigNumber::FromBytes(cipher.subspan(at, size));
        if (input >= *modulus)
            return std::nullopt;
        // The full size brings back the leading zero byte that Pkcs1Unpad expects and the number
        // itself does not hold.
        const std::optional<Bytes> block = input.ModPow(*exponent, *modulus).ToBytes(size);
        if (!block)
            return std::nullopt;
        const std::optional<Bytes> message = Pkcs1Unpad(*block);
        if (!message)
            return std::nullopt;
        plain.insert(plain.end(), message->begin(), message->end());
    }
    return plain;
}

// The text's bytes are the key as they stand: a 20-byte text is cut to 16, a 5-byte one is
// followed by 11 zeros.
TAes128Key Aes128KeyFromText(std::string_view keyText) {
    TAes128Key key{};
    std::copy_n(keyText.begin(), std::min(keyText.size(), key.size()), key.begin());
    return key;
}

Bytes Aes128EcbEncrypt(const TAes128Key& key, std::span<const std::uint8_t> data) {
    Bytes padded(data.begin(), data.end());
    // Zeros fill the last block: 17 bytes become 32, while 16 stay 16. The added count is not
    // recorded, so decryption returns the zeros along with the data.
    padded.resize((data.size() + 15) / 16 * 16, 0);
    return AesEcbBlocks(key, padded, true);
}

Bytes Aes128EcbDecrypt(const TAes128Key& key, std::span<const std::uint8_t> data) {
    // An incomplete last block is left out: of 40 bytes, 32 are deciphered.
    return AesEcbBlocks(key, data.first(data.size() / 16 * 16), false);
}

Bytes AesEcbBlocks(std::span<const std::uint8_t> key, std::span<const std::uint8_t> data, bool encrypt) {
    // No blocks, nothing to cipher: the library is not loaded for it (an
    // account remembered without a password stores none).
    if (data.empty() && (key.size() == 16 || key.size() == 24 || key.size() == 32))
        return {};
    const TCryptoLibrary* c = TCryptoLibrary::Get();
    const EVP_CIPHER* cipher = c ? AesEcbOfKey(*c, key.size()) : nullptr;
    if (!cipher || data.size() % 16 != 0)
        return {};
    Bytes out(data.size());
    if (data.empty())
        return out;
    CipherCtx ctx(c->CipherCtxNew());
    int written = 0;
    // Padding is switched off after the cipher is set and before any data goes in. With it on,
    // encryption would need a final call for an extra block and decryption would hold back the
    // last one; without it, a single update handles all the whole blocks. ECB takes no
    // initialisation vector, hence the null.
    if (!ctx || c->CipherInit(ctx.get(), cipher, nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1 ||
        c->CipherCtxSetPadding(ctx.get(), 0) != 1 ||
        c->CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1) {
        return {};
    }
    out.resize(static_cast<std::size_t>(written));
    return out;
}

}  // namespace corvane
