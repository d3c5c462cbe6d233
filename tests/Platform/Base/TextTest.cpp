/*
 * Checks the conversion between UTF-8 and GBK, the cutting of text to a byte or character budget,
 * and small ASCII helpers. Conversions are compared byte for byte, also for input that is cut
 * short or has no counterpart.
 */
#include "Platform/Base/Text.h"

#include <gtest/gtest.h>

#include <utility>

using namespace corvane;

TEST(Text, ConvertsBetweenUtf8AndGbk) {
    const std::string utf8 = "公麦abc";
    const std::string gbk = Utf8ToGbk(utf8);
    // The literal is split because a hex escape takes in each hex digit after it, and a, b and c
    // are hex digits.
    EXPECT_EQ(gbk, std::string("\xB9\xAB\xC2\xF3"
                               "abc"));
    EXPECT_EQ(GbkToUtf8(gbk), utf8);
    EXPECT_EQ(GbkByteLength("室主"), 4u);
}

TEST(Text, ReplacesWhatCannotBeConverted) {
    EXPECT_EQ(Utf8ToGbk("a\xF0\x9F\x98\x80z"), "a?z");  // an emoji has no GBK form
    EXPECT_EQ(GbkToUtf8("a\xFF"
                        "b"),
              "a?b");
    EXPECT_EQ(GbkToUtf8("ab\x81"), "ab?");  // a lead byte cut off at the end
    EXPECT_EQ(Utf8ToGbk("a\xC3"), "a?");
    // A bad lead byte is replaced alone: the bytes after it are text of their own.
    EXPECT_EQ(Utf8ToGbk("\xE4"
                        "AB<"),
              "?AB<");
    EXPECT_EQ(Utf8ToGbk("\xF0\x9F"
                        "ab"),
              "?ab");
    // The first two bytes begin a three-byte character that the next lead byte interrupts. They
    // give one question mark, and decoding resumes at that lead byte.
    EXPECT_EQ(Utf8ToGbk("\xE5\x85\xE5\x85\xAC"), "?\xB9\xAB");
}

TEST(Text, TruncatesWithoutSplittingACharacter) {
    struct Case {
        std::string utf8;
        std::size_t budget;
        std::string want;
    } cases[] = {
        {"abc", 5, "abc"}, {"abc", 2, "ab"},  {"公麦", 4, "公麦"}, {"公麦", 3, "公"},
        {"a公", 2, "a"},   {"a公", 3, "a公"}, {"公", 1, ""},       {"", 0, ""},
    };
    for (const Case& c : cases) {
        // The budget counts GBK bytes, not UTF-8 ones: two characters of two bytes fit into 4,
        // while 3 holds one and leaves a byte unused.
        EXPECT_EQ(TruncateToGbkBudget(c.utf8, c.budget), c.want) << c.utf8 << " " << c.budget;
        EXPECT_LE(Utf8ToGbkTruncated(c.utf8, c.budget).size(), c.budget);
    }
}

TEST(Text, CutsUtf8AfterWholeCharacters) {
    EXPECT_EQ(Utf8Prefix("a公麦b", 2), "a公");
    EXPECT_EQ(Utf8Prefix("a公麦b", 9), "a公麦b");
    EXPECT_EQ(Utf8Prefix("公", 0), "");
    EXPECT_EQ(Utf8Prefix("a\xE5\x85", 2), "a\xE5\x85");  // a cut-off character counts as one
}

TEST(Text, ComparesAsciiWithoutCase) {
    EXPECT_TRUE(EqualsIgnoreAsciiCase("Tarnwick.DLL", "tarnwick.dll"));
    EXPECT_FALSE(EqualsIgnoreAsciiCase("a", "ab"));
    EXPECT_EQ(AsciiLower("GiftItem"), "giftitem");
}

TEST(Text, ReadsHexDigitsOfEitherCase) {
    // The slash and the colon are the ASCII neighbours of 0 and 9, so they catch a range check
    // that is off by one.
    const std::pair<char, int> cases[] = {{'0', 0},  {'9', 9},  {'a', 10}, {'F', 15}, {'f', 15},
                                          {'g', -1}, {'G', -1}, {'/', -1}, {':', -1}, {'\0', -1}};
    for (const auto& [digit, value] : cases)
        EXPECT_EQ(HexDigitValue(digit), value) << static_cast<int>(digit);
}
