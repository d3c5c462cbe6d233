// Our RSA decryption beside OpenSSL's numbers (OpenSslRsa.h) on keys OpenSSL
// makes, of the size the site addresses use and others up to 2048 bits:
// cipher texts of one and several blocks, padding that is right only just
// and wrong in each way, blocks with leading zero bytes, at and above the
// modulus, malformed keys; and powers under odd, even and tiny moduli. A
// program of its own: it links OpenSSL, which the platform tests must not
// have loaded.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "Platform/Base/BigNumber.h"
#include "Platform/Base/Crypto.h"
#include "tests/Platform/Base/OpenSslRsa.h"

using namespace corvane;
using corvane::test::OpenSslModPow;
using corvane::test::OpenSslRsaDecrypt;

namespace {

constexpr std::string_view kPublicExponent = "010001";

class RsaDecrypt : public testing::Test {
protected:
    Bytes Random(std::size_t size, std::uint8_t lowest = 0) {
        Bytes bytes(size);
        for (std::uint8_t& b : bytes)
            b = static_cast<std::uint8_t>(lowest + random_() % (256 - lowest));
        return bytes;
    }
    // The cipher block of a raw (already padded) block under the public key.
    Bytes Encipher(const Bytes& block, const TRsaKey& key) {
        return *OpenSslModPow(block, *HexDecode(kPublicExponent), *HexDecode(key.Modulus), block.size());
    }
    // Both decryptions of `cipher`, which must agree; ours.
    std::optional<Bytes> Both(const Bytes& cipher, std::string_view modulus, std::string_view exponent) {
        const std::optional<Bytes> ours = RsaDecryptPkcs1(cipher, modulus, exponent);
        EXPECT_EQ(ours, OpenSslRsaDecrypt(cipher, modulus, exponent))
            << HexEncode(cipher) << " under " << modulus << ", " << exponent;
        return ours;
    }

    std::mt19937 random_{20261214};
};

TEST_F(RsaDecrypt, AgreesWithOpenSslOnNewKeysOfEachSize) {
    for (int bits : {512, 520, 768, 1024, 1032, 1536, 2048}) {
        SCOPED_TRACE(bits);
        const std::optional<TRsaKey> key = RsaGenerateKey(bits);
        ASSERT_TRUE(key);
        const std::size_t size = static_cast<std::size_t>(bits + 7) / 8;
        const std::size_t longest = size - 11;

        // Whole messages, one block each and several in a row.
        Bytes cipher, plain;
        for (std::size_t length : {std::size_t{0}, std::size_t{1}, longest / 2, longest}) {
            const Bytes message = Random(length);
            const std::optional<Bytes> block = RsaEncryptPkcs1(message, key->Modulus, key->PublicExponent);
            ASSERT_TRUE(block);
            EXPECT_EQ(Both(*block, key->Modulus, key->PrivateExponent), message) << length;
            cipher.insert(cipher.end(), block->begin(), block->end());
            plain.insert(plain.end(), message.begin(), message.end());
        }
        EXPECT_EQ(Both(cipher, key->Modulus, key->PrivateExponent), plain);
        // Lower-case digits and leading zeros in the key read the same.
        std::string lower = "000" + key->Modulus;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return std::tolower(c); });
        EXPECT_EQ(Both(cipher, lower, "00" + key->PrivateExponent), plain);
        // One byte short of whole blocks.
        Both(Bytes(cipher.begin(), cipher.end() - 1), key->Modulus, key->PrivateExponent);

        // Padding: eight non-zero bytes are the least; the message may be empty.
        struct TPadding {
            Bytes head;           // the block's first bytes
            std::size_t nonZero;  // then this many non-zero bytes
            bool separator;       // then a zero byte, then a message to the end
            bool valid;
        };
        for (const TPadding& p :
             {TPadding{{0x00, 0x02}, 8, true, true}, TPadding{{0x00, 0x02}, 7, true, false},
              TPadding{{0x00, 0x02}, size - 3, true, true}, TPadding{{0x00, 0x02}, size - 2, false, false},
              TPadding{{0x00, 0x01}, 8, true, false}, TPadding{{0x01, 0x02}, 8, true, false},
              TPadding{{0x00, 0x00, 0x02}, 8, true, false}}) {
            Bytes block = p.head;
            const Bytes padding = Random(p.nonZero, 1);
            block.insert(block.end(), padding.begin(), padding.end());
            if (p.separator)
                block.push_back(0x00);
            const Bytes message = Random(size - block.size());
            block.insert(block.end(), message.begin(), message.end());
            const std::optional<Bytes> deciphered =
                Both(Encipher(block, *key), key->Modulus, key->PrivateExponent);
            EXPECT_EQ(deciphered.has_value(), p.valid) << HexEncode(block);
            if (p.valid) {
                EXPECT_EQ(deciphered, message);
            }
        }

        // Random blocks (nearly all badly padded) and blocks with leading zero
        // bytes: the powers themselves agree, not only the failures.
        const TBigNumber modulus = *TBigNumber::FromHex(key->Modulus);
        const TBigNumber exponent = *TBigNumber::FromHex(key->PrivateExponent);
        for (int n = 0; n < 24; ++n) {
            Bytes block = Random(size);
            block[0] = static_cast<std::uint8_t>(block[0] % 0x80);
            std::fill_n(block.begin(), n % 4 * (n % 3 + 1), 0);
            Both(block, key->Modulus, key->PrivateExponent);
            EXPECT_EQ(TBigNumber::FromBytes(block).ModPow(exponent, modulus).ToBytes(size),
                      OpenSslModPow(block, *HexDecode(key->PrivateExponent), *HexDecode(key->Modulus), size))
                << HexEncode(block);
        }

        // At, just below and above the modulus.
        const Bytes atModulus = *modulus.ToBytes(size);
        Bytes below = atModulus;
        --below.back();  // an odd modulus: no borrow
        EXPECT_FALSE(Both(atModulus, key->Modulus, key->PrivateExponent));
        EXPECT_FALSE(Both(Bytes(size, 0xFF), key->Modulus, key->PrivateExponent));
        Both(below, key->Modulus, key->PrivateExponent);
        Bytes goodThenAbove = *RsaEncryptPkcs1(Random(5), key->Modulus, key->PublicExponent);
        goodThenAbove.insert(goodThenAbove.end(), atModulus.begin(), atModulus.end());
        EXPECT_FALSE(Both(goodThenAbove, key->Modulus, key->PrivateExponent));
    }
}

TEST_F(RsaDecrypt, MalformedKeysFailAsOpenSslsDid) {
    const std::optional<TRsaKey> key = RsaGenerateKey(512);
    ASSERT_TRUE(key);
    const Bytes cipher = *RsaEncryptPkcs1(Random(20), key->Modulus, key->PublicExponent);
    for (std::string_view bad : {"", "0", "00", "not hex", "-1", "0x1", " 12", "12 ", "1G"}) {
        EXPECT_FALSE(Both(cipher, bad, key->PrivateExponent)) << '"' << bad << '"';
        if (!bad.empty() && bad.find_first_not_of('0') == std::string_view::npos)
            continue;  // a zero exponent is a well-formed key
        EXPECT_FALSE(Both(cipher, key->Modulus, bad)) << '"' << bad << '"';
    }
    // Moduli too short for any padded block: every block fails.
    for (std::string_view small : {"1", "2", "FF", "FFFF", "C1CC878E833D666A1CD7FC"})
        EXPECT_FALSE(Both(Bytes(TBigNumber::FromHex(small)->ByteCount(), 0x00), small, "3")) << small;
}

TEST_F(RsaDecrypt, PowersAgreeWithOpenSslUnderOddEvenAndTinyModuli) {
    for (int n = 0; n < 400; ++n) {
        const std::size_t modulusSize = 1 + random_() % (n < 200 ? 9 : 70);
        Bytes modulus = Random(modulusSize);
        if (modulus[0] == 0)
            modulus[0] = 1;
        if (n % 2 == 0)
            modulus.back() &= 0xFE;  // even
        else
            modulus.back() |= 0x01;
        if (n % 50 == 7)
            modulus = {0x01};
        const Bytes base = Random(random_() % (2 * modulusSize + 2));
        const Bytes exponent = n % 25 == 3 ? Bytes{} : Random(1 + random_() % 40);
        const TBigNumber power = TBigNumber::FromBytes(base).ModPow(TBigNumber::FromBytes(exponent),
                                                                    TBigNumber::FromBytes(modulus));
        EXPECT_EQ(power.ToBytes(modulusSize), OpenSslModPow(base, exponent, modulus, modulusSize))
            << HexEncode(base) << " ^ " << HexEncode(exponent) << " mod " << HexEncode(modulus);
    }
}

}  // namespace
