// Our MD5 against the RFC's test suite and against OpenSSL's digest of the
// same bytes, around every length where the padding changes shape. A program
// of its own: it links OpenSSL, which the platform tests must not have loaded.

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>

#include "Platform/Base/Crypto.h"
#include "Platform/Base/Md5.h"
#include "Platform/Base/Text.h"

using namespace corvane;

namespace {

std::string OpenSslMd5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
        return "OpenSSL failed";
    return HexEncode(std::span<const std::uint8_t>(digest, length), false);
}

// Bytes that are not one character repeated: a slip of one word or one shift
// shows in the digest.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
    return bytes;
}

TEST(Md5, TheRfcTestSuite) {
    const struct {
        const char* text;
        const char* digest;
    } suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : suite) {
        EXPECT_EQ(Md5Hex(c.text), c.digest) << '"' << c.text << '"';
        const TMd5Digest digest = Md5Digest(c.text);
        EXPECT_EQ(HexEncode(digest, false), c.digest) << '"' << c.text << '"';
    }
}

TEST(Md5, AgreesWithOpenSslAtEveryPaddingBoundaryAndOnLongInput) {
    // 55 bytes leave room for the length in the last block, 56 do not; 64
    // fill a block exactly; the long ones run many blocks and a length that
    // fills more than one byte of its field.
    for (const std::size_t size : {0u, 1u, 55u, 56u, 57u, 63u, 64u, 65u, 119u, 120u, 127u, 128u, 129u, 1000u,
                                   65536u + 3u, (1u << 20) + 17u}) {
        const std::string bytes = Pattern(size);
        EXPECT_EQ(Md5Hex(bytes), OpenSslMd5Hex(bytes)) << size << " bytes";
    }
    const std::string allBytes = [] {
        std::string bytes;
        for (int b = 0; b < 256; ++b)
            bytes.push_back(static_cast<char>(b));
        return bytes;
    }();
    EXPECT_EQ(Md5Hex(allBytes), OpenSslMd5Hex(allBytes));
}

TEST(Md5, PasswordTextsAreHashedOverTheirGbkBytesAsOpenSslWould) {
    for (const char* text :
         {"demo123", "公麦", "密码Password1!", "中文密码中文密码中文密码中文密码中文密码中文密码中文密码中文",
          "ｆｕｌｌ　ｗｉｄｔｈ", "€ and ¥"}) {
        const std::string gbk = Utf8ToGbk(text);
        EXPECT_EQ(Md5HexOfText(text), OpenSslMd5Hex(gbk)) << text;
    }
}

}  // namespace
