/*
 * Checks the hashes, text codings and ciphers against published vectors, a fixed RSA key and round
 * trips. Failure shows in two ways: decoders and RSA calls return an empty optional, while the AES
 * calls return empty bytes. Keys and moduli of RSA travel as hexadecimal text, messages as Bytes.
 * The order of first use matters too: libcrypto is loaded when a cipher first needs it, which is
 * tested in a process of its own because a loaded library would hide the effect.
 */
#include "Platform/Base/Crypto.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/LoadedLibraries.h"

using namespace corvane;

namespace {

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string TextOf(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// A fixed 512-bit test key and two cipher texts made with it by another tool:
// "hello, site" with PKCS #1 v1.5 padding, and the same text in a block with
// type 1 padding (a signature block, never a valid cipher text).
constexpr std::string_view kModulus =
    "C1CC878E833D666A1CD7FC96F6887077F05C0D472CCA0B74423B8997AEE4751DDC21464363E653958A763C2712D2A8C8880F8D42"
    "F4A3C"
    "5965044D2A7CE58FF1B";
constexpr std::string_view kPrivateExponent =
    "8C763D59E16D43296DB66DF0CCC69F1D8F2C68C34987373E10332ECAAD8C10054A7CBFE1B5D9AC3F70D65E5E094AAB87CEBB2DEC"
    "99752"
    "7D7C3F9E61AB07AB1E1";
constexpr std::string_view kCipherHello =
    "6048F60A267E3AE25E7231E78F7AE924D6FE067215492C0CE09A4E8255660191C9D76104D7D64340244C34393ABE237DBCD85924"
    "A382A"
    "E7E8F3E8A1DA8C976FF";
// As long as the good cipher text and below the modulus (12... against C1...), so the padding type
// is what gets it refused.
constexpr std::string_view kCipherType1 =
    "12223B1BE9B6D5EEF04A23F36CD2388875335D33D8C7A453F4212F0E5493BA12A1E5CE66786189D2EFA62AA3A9443A968CBAAA58"
    "F4967"
    "A2C05B942D358BEFC10";

// Exits 0 when MD5, Base64, hexadecimal and RSA decryption (the login
// window's site addresses) leave the library unloaded and the first cipher
// that needs it loads it, 1 to 3 at the step that went wrong.
[[noreturn]] void LoadOnFirstCipher() {
    // Were the library here already, the steps below would prove nothing.
    if (LibraryLoaded("libcrypto"))
        std::_Exit(1);
    const Bytes bytes = BytesOf("abc");
    // The conditions run from left to right, so the look at the library comes last, after all the
    // calls that must not load it. Encrypting nothing belongs to them: it returns empty before a
    // cipher is needed.
    if (Md5Hex("abc") != "900150983cd24fb0d6963f7d28e17f72" || Md5HexOfText("公麦").size() != 32 ||
        Base64Encode(bytes) != "YWJj" || HexEncode(bytes) != "616263" ||
        !Aes128EcbEncrypt(Aes128KeyFromText("k"), {}).empty() ||
        RsaDecryptPkcs1(*HexDecode(kCipherHello), kModulus, kPrivateExponent) != BytesOf("hello, site") ||
        LibraryLoaded("libcrypto"))
        std::_Exit(2);
    // The encryption has to stand first, since it is what loads the library. Three bytes are
    // padded to one block of 16.
    if (Aes128EcbEncrypt(Aes128KeyFromText("k"), bytes).size() != 16 || !LibraryLoaded("libcrypto"))
        std::_Exit(3);
    std::_Exit(0);
}

}  // namespace

TEST(Crypto, TheLibraryIsLoadedByTheFirstCallThatNeedsIt) {
    // A fresh run of this test alone, where nothing else has loaded it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the test program again for the child. A plain fork would inherit
    // a library that an earlier test had loaded, and the child would exit with 1.
    EXPECT_EXIT(LoadOnFirstCipher(), testing::ExitedWithCode(0), "");
}

TEST(Crypto, Md5KnownVectors) {
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // Passwords are hashed over their GBK bytes, as the servers expect.
    EXPECT_EQ(Md5HexOfText("abc"), Md5Hex("abc"));
    // The text becomes the GBK bytes B9 AB and C2 F3 before hashing. For plain ASCII, as in the
    // line above, the bytes are the same and so is the hash.
    EXPECT_EQ(Md5HexOfText("公麦"), Md5Hex("\xB9\xAB\xC2\xF3"));
}

TEST(Crypto, Base64Rfc4648Vectors) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(BytesOf(plain)), encoded) << plain;
        auto decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(TextOf(*decoded), plain);
    }
    const Bytes all = [] {
        Bytes b;
        for (int i = 0; i < 256; ++i)
            b.push_back(static_cast<std::uint8_t>(i));
        return b;
    }();
    // All byte values, zero included. 256 is 85 groups of three and one byte over, so the padded
    // end is covered as well.
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
}

TEST(Crypto, Base64RejectsMalformedText) {
    // In turn: a length that is no multiple of four, three padding signs, data after the padding,
    // a character outside the alphabet, padding in front, and a blank, which is not skipped.
    for (std::string_view bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9v!A==", "=Zm9", "Zm 9"})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(Crypto, HexBothWays) {
    const Bytes bytes = {0x00, 0x1F, 0xA0, 0xFF};
    EXPECT_EQ(HexEncode(bytes), "001FA0FF");
    EXPECT_EQ(HexEncode(bytes, false), "001fa0ff");
    EXPECT_EQ(HexDecode("001fA0Ff"), bytes);
    // An empty text is valid and gives an optional holding no bytes, which differs from the empty
    // optional of the two failures below.
    EXPECT_EQ(HexDecode(""), Bytes{});
    EXPECT_FALSE(HexDecode("0"));
    EXPECT_FALSE(HexDecode("0g"));
}

TEST(Crypto, RsaDecryptsAKnownCipherText) {
    auto plain = RsaDecryptPkcs1(*HexDecode(kCipherHello), kModulus, kPrivateExponent);
    ASSERT_TRUE(plain);
    EXPECT_EQ(TextOf(*plain), "hello, site");
}

TEST(Crypto, RsaRejectsBadCipherTexts) {
    const Bytes good = *HexDecode(kCipherHello);
    EXPECT_FALSE(RsaDecryptPkcs1(*HexDecode(kCipherType1), kModulus, kPrivateExponent));
    // 63 bytes are no whole block of the 64-byte modulus.
    EXPECT_FALSE(RsaDecryptPkcs1(Bytes(good.begin(), good.end() - 1), kModulus, kPrivateExponent));
    EXPECT_FALSE(RsaDecryptPkcs1(Bytes{}, kModulus, kPrivateExponent));
    // The length is right, so it is the value that must be refused.
    EXPECT_FALSE(RsaDecryptPkcs1(Bytes(64, 0xFF), kModulus, kPrivateExponent));  // above the modulus
    EXPECT_FALSE(RsaDecryptPkcs1(good, "not hex", kPrivateExponent));
    EXPECT_FALSE(RsaDecryptPkcs1(good, kModulus, ""));
}

TEST(Crypto, RsaRoundTripWithANewKey) {
    auto key = RsaGenerateKey(512);
    ASSERT_TRUE(key);
    // 512 bits are 64 bytes, or 128 hexadecimal digits. The exponent 65537 is written in whole
    // bytes too, hence the zero in front of 10001.
    EXPECT_EQ(key->Modulus.size(), 128u);
    EXPECT_EQ(key->PublicExponent, "010001");

    // 53 bytes is the most a 512-bit block holds; one more does not fit.
    const Bytes longest(53, 'x');
    // PKCS #1 v1.5 needs 11 bytes of each block for itself, and 64 - 11 = 53.
    auto cipher = RsaEncryptPkcs1(longest, key->Modulus, key->PublicExponent);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), 64u);
    EXPECT_EQ(RsaDecryptPkcs1(*cipher, key->Modulus, key->PrivateExponent), longest);
    EXPECT_FALSE(RsaEncryptPkcs1(Bytes(54, 'x'), key->Modulus, key->PublicExponent));

    // Two blocks decipher to the two messages in a row.
    auto first = RsaEncryptPkcs1(BytesOf("http://"), key->Modulus, key->PublicExponent);
    auto second = RsaEncryptPkcs1(BytesOf("127.0.0.1/"), key->Modulus, key->PublicExponent);
    ASSERT_TRUE(first && second);
    Bytes both = *first;
    // The cipher text is now 128 bytes. Decryption cuts it into blocks of the modulus size, strips
    // the padding of each and joins what is left. Encryption does not split: a message above 53
    // bytes was refused above.
    both.insert(both.end(), second->begin(), second->end());
    auto plain = RsaDecryptPkcs1(both, key->Modulus, key->PrivateExponent);
    ASSERT_TRUE(plain);
    EXPECT_EQ(TextOf(*plain), "http://127.0.0.1/");
}

TEST(Crypto, Aes128EcbFips197Vector) {
    const TAes128Key key = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                            0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};
    const Bytes plain = *HexDecode("00112233445566778899aabbccddeeff");
    const Bytes cipher = Aes128EcbEncrypt(key, plain);
    EXPECT_EQ(HexEncode(cipher, false), "69c4e0d86a7b0430d8cdb78070b4c55a");
    EXPECT_EQ(Aes128EcbDecrypt(key, cipher), plain);
}

TEST(Crypto, Aes128EcbZeroPadsAndWorksBlockByBlock) {
    const TAes128Key key = Aes128KeyFromText("wqz");
    EXPECT_EQ(key[0], 'w');
    EXPECT_EQ(key[2], 'z');
    // The key text fills the 16 bytes from the front and the rest stays zero.
    EXPECT_EQ(key[3], 0);

    const Bytes six = BytesOf("secret");
    const Bytes cipher = Aes128EcbEncrypt(key, six);
    ASSERT_EQ(cipher.size(), 16u);
    Bytes padded = six;
    // Decryption does not take the zeros off again: "secret" comes back as 16 bytes, 10 of them
    // zero. Who needs the exact text must know its length or cut at the zeros.
    padded.resize(16, 0);
    EXPECT_EQ(Aes128EcbDecrypt(key, cipher), padded);

    // ECB: equal blocks give equal cipher blocks; a trailing partial block is ignored.
    Bytes twice = padded;
    twice.insert(twice.end(), padded.begin(), padded.end());
    Bytes cipherTwice = Aes128EcbEncrypt(key, twice);
    ASSERT_EQ(cipherTwice.size(), 32u);
    EXPECT_TRUE(std::equal(cipher.begin(), cipher.end(), cipherTwice.begin() + 16));
    // 33 bytes decrypt to 32. The two directions differ here: encryption fills a partial block up,
    // decryption drops it.
    cipherTwice.push_back(0x55);
    EXPECT_EQ(Aes128EcbDecrypt(key, cipherTwice), twice);
    EXPECT_TRUE(Aes128EcbEncrypt(key, Bytes{}).empty());
}

TEST(Crypto, AesEcbBlocksFips197VectorsPerKeySize) {
    // FIPS-197 appendix C: the key is the bytes 00, 01, ... of its size.
    struct TCase {
        // In bytes: 16, 24 and 32 select AES-128, AES-192 and AES-256.
        std::size_t keySize;
        const char* cipher;
    };
    const Bytes plain = *HexDecode("00112233445566778899aabbccddeeff");
    for (const TCase& c :
         {TCase{16, "69c4e0d86a7b0430d8cdb78070b4c55a"}, TCase{24, "dda97ca4864cdfe06eaf70a0ec0d7191"},
          TCase{32, "8ea2b7ca516745bfeafc49904b496089"}}) {
        Bytes key(c.keySize);
        for (std::size_t i = 0; i < key.size(); ++i)
            key[i] = static_cast<std::uint8_t>(i);
        // The last argument chooses the direction: true encrypts, false decrypts.
        const Bytes cipher = AesEcbBlocks(key, plain, true);
        EXPECT_EQ(HexEncode(cipher, false), c.cipher) << c.keySize;
        EXPECT_EQ(AesEcbBlocks(key, cipher, false), plain) << c.keySize;
    }
}

TEST(Crypto, AesEcbBlocksRefusesOtherKeySizesAndPartialBlocks) {
    const Bytes block(16, 0x41);
    for (std::size_t keySize : {0u, 8u, 15u, 17u, 33u})
        EXPECT_TRUE(AesEcbBlocks(Bytes(keySize, 1), block, true).empty()) << keySize;
    const Bytes key(16, 1);
    // Unlike Aes128EcbEncrypt, nothing is padded here, so the caller must bring whole blocks.
    // Empty bytes are the answer both to a refusal and to empty input, and a caller who has to
    // tell them apart must check the sizes first.
    EXPECT_TRUE(AesEcbBlocks(key, Bytes(17, 0x41), true).empty());
    EXPECT_TRUE(AesEcbBlocks(key, Bytes(15, 0x41), false).empty());
    EXPECT_TRUE(AesEcbBlocks(key, Bytes{}, true).empty());
    // Three whole blocks with the same key do pass, so the refusals above come from the data sizes
    // and not from the key.
    EXPECT_EQ(AesEcbBlocks(key, Bytes(48, 0x41), true).size(), 48u);
}
