/*
 * Checks the reversible form in which a password is stored: hexadecimal digits of an eight-byte
 * length followed by AES blocks. One test compares EncryptString with a second construction of the
 * same layout, and the others decipher what was enciphered, for the default and for longer keys.
 * DecryptString returns whole blocks with their zero padding, so its callers have to trim. The
 * last test covers the hexadecimal conversion on its own.
 */
#include "Client/ClientUI/Shell/PasswordCipher.h"

#include <gtest/gtest.h>

#include "Platform/Base/Crypto.h"
#include "Platform/Base/Text.h"

namespace {

// The stored form built independently from its layout: the length as eight
// little-endian bytes, then the zero-padded text through AES-128-ECB under
// "wqz" and 13 zero bytes, all as upper-case hexadecimal.
std::string Layout(std::string_view text) {
    corvane::Bytes bytes;
    // The lowest byte comes first, so a length of 6 gives 06 and then seven zero bytes.
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<std::uint8_t>((text.size() >> (8 * i)) & 0xFF));
    const corvane::Bytes plain(text.begin(), text.end());
    const corvane::Bytes cipher = corvane::Aes128EcbEncrypt(corvane::Aes128KeyFromText("wqz"), plain);
    bytes.insert(bytes.end(), cipher.begin(), cipher.end());
    return corvane::HexEncode(bytes, true);
}

}  // namespace

TEST(PasswordCipher, FollowsTheStoredLayout) {
    // The length takes 16 digits and each block of 16 bytes another 32. An empty text has no block
    // and stays at 16, sixteen characters fill one block without a further padding block, and
    // seventeen need two: 16 + 64 = 80.
    struct Case {
        std::string password;
        std::size_t digits;
    } cases[] = {{"secret", 48}, {"", 16}, {"0123456789abcdef", 48}, {"0123456789abcdefg", 80}};
    for (const Case& c : cases) {
        const std::string stored = EncryptString(c.password, kPasswordKey);
        EXPECT_EQ(stored.size(), c.digits) << c.password;
        EXPECT_EQ(stored, Layout(c.password)) << c.password;
    }
    EXPECT_EQ(EncryptString("secret", kPasswordKey).substr(0, 16), "0600000000000000");
    EXPECT_EQ(EncryptString("", kPasswordKey), "0000000000000000");
}

TEST(PasswordCipher, DeciphersWithThePaddingForTheCallerToTrim) {
    const std::string sixteen = "0123456789abcdef";
    EXPECT_EQ(DecryptString(EncryptString(sixteen, kPasswordKey), kPasswordKey), sixteen);

    const std::string gbk = corvane::Utf8ToGbk("密码 pw  ");
    const std::string back = DecryptString(EncryptString(gbk, kPasswordKey), kPasswordKey);
    // The GBK text is 9 bytes long: two double-byte characters, a space, two letters and two
    // spaces. Seven zero bytes fill the block, and the stored length is not used to cut them off.
    ASSERT_EQ(back.size(), 16u);
    EXPECT_EQ(back.substr(0, gbk.size()), gbk);
    EXPECT_EQ(back.substr(gbk.size()), std::string(16 - gbk.size(), '\0'));
    // Trailing spaces go with the padding when the login window trims.
    EXPECT_EQ(corvane::GbkToUtf8(corvane::TrimControls(back)), "密码 pw");

    EXPECT_EQ(DecryptString(EncryptString("", kPasswordKey), kPasswordKey), "");
    // Lower-case digits read alike; rubbish deciphers to something, never fails.
    EXPECT_EQ(
        DecryptString(corvane::AsciiLower(EncryptString("abc", kPasswordKey)), kPasswordKey).substr(0, 3),
        "abc");
    // The text has 56 characters. Sixteen stand for the length, and the other 40 give 20 bytes, of
    // which only one whole block is deciphered.
    EXPECT_EQ(DecryptString("not hexadecimal at all, but long enough to hold a block.", kPasswordKey).size(),
              16u);
}

TEST(PasswordCipher, LongerKeysForTheOtherKinds) {
    for (int kind : {akk128, akk192, akk256}) {
        const std::string stored = EncryptString("secret", "a key text", kind);
        // The kind changes the key length but not the block size, so the stored size stays at 16 +
        // 32 digits.
        EXPECT_EQ(stored.size(), 48u);
        EXPECT_EQ(DecryptString(stored, "a key text", kind).substr(0, 6), "secret") << kind;
    }
    // The same text and key text must differ by kind, so a reader has to know which kind was used.
    EXPECT_NE(EncryptString("secret", "k", akk128), EncryptString("secret", "k", akk256));
}

TEST(PasswordCipher, HexConversion) {
    // The explicit length is needed because the text starts with a zero byte, at which a plain
    // literal would end.
    EXPECT_EQ(StrToHex(std::string("\x00\x1f\xab", 3)), "001FAB");
    EXPECT_EQ(HexToStr("001fAB"), std::string("\x00\x1f\xab", 3));
    // A single digit makes no byte and is dropped.
    EXPECT_EQ(HexToStr("4"), "");
    // A character that is no hexadecimal digit counts as 0, so G1 reads as 01 and is not refused.
    EXPECT_EQ(HexToStr("G1"), std::string("\x01", 1));
}
