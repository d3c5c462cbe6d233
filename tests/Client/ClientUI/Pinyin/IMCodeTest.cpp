/*
 * Checks the GBK pinyin table cell by cell and the conversions that read it. SyllableOf turns one
 * character into its matrix cell, and the table tests hold the numbers found there against the
 * syllable list. The later tests run whole texts through GbkToPinyin and raw byte strings through
 * GbkBytesToPinyin, with the flags and length limit deciding what comes out.
 */
#include "Client/ClientUI/Pinyin/IMCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Client/ClientUI/Pinyin/IMCodeTable.h"
#include "Platform/Base/Text.h"

namespace {

// Row is lead byte minus 0x81, column is trail byte minus 0x40. For 中, bytes D6 D0, that is row
// 85, column 144. Only a character of exactly two GBK bytes has a cell.
int SyllableOf(const char* utf8) {
    std::string gbk = corvane::Utf8ToGbk(utf8);
    EXPECT_EQ(gbk.size(), 2u) << utf8;
    auto lead = static_cast<unsigned char>(gbk[0]);
    auto trail = static_cast<unsigned char>(gbk[1]);
    return kPinyinCodes[static_cast<std::size_t>((lead - 0x81) * kPinyinColumns + (trail - 0x40))];
}

}  // namespace

TEST(GbkToPinyin, SyllableNumbersOfKnownCharacters) {
    struct Case {
        const char* character;
        // 0 leaves the number unpinned: only the syllable is checked, as for 长, which must read
        // "zhang".
        int number;
        const char* syllable;
    } cases[] = {{"啊", 1, "a"},     {"阿", 1, "a"},     {"中", 376, "zhong"}, {"国", 104, "guo"},
                 {"人", 258, "ren"}, {"长", 0, "zhang"}, {"行", 0, "hang"},    {"乐", 0, "le"}};
    for (const Case& c : cases) {
        int n = SyllableOf(c.character);
        if (c.number != 0) {
            EXPECT_EQ(n, c.number) << c.character;
        }
        // Syllable numbers start at 1 and 0 means no reading, so a 0 must stop the test before n -
        // 1 is used as an index.
        ASSERT_GT(n, 0) << c.character;
        EXPECT_STREQ(kPinyinSyllables[static_cast<std::size_t>(n - 1)], c.syllable) << c.character;
    }
}

TEST(GbkToPinyin, SyllableTableShape) {
    const char* first[] = {"a", "ai", "an", "ang", "ao"};
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(kPinyinSyllables[static_cast<std::size_t>(i)], first[i]);
    // Number 405 comes after "zhong" at 376, so the list is not in alphabetical order and the
    // duplicate check below needs a sorted copy.
    EXPECT_STREQ(kPinyinSyllables[404], "nv");
    for (const char* s : kPinyinSyllables) {
        std::string text = s;
        EXPECT_TRUE(!text.empty() && text.size() <= 6) << text;
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            << text;
    }
    std::vector<std::string> sorted(kPinyinSyllables.begin(), kPinyinSyllables.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a syllable twice";
}

TEST(GbkToPinyin, MatrixReadsTheCountedCharacters) {
    auto read =
        std::count_if(kPinyinCodes.begin(), kPinyinCodes.end(), [](std::uint16_t n) { return n != 0; });
    EXPECT_EQ(read, 20745);
    // A larger number would index past the end of the syllable list.
    EXPECT_TRUE(std::all_of(kPinyinCodes.begin(), kPinyinCodes.end(),
                            [](std::uint16_t n) { return n <= kPinyinSyllableCount; }));
}

TEST(GbkToPinyin, TextsByFlags) {
    // Flag 1 writes whole syllables, otherwise initials; 2 puts "?" for a character without a
    // reading; 4 keeps ASCII punctuation and blanks. -1 gives nothing although it has every bit
    // set. The limit counts output letters and may cut a syllable: ZHONGGUOREN at 4 is "ZHON".
    struct Case {
        const char* text;
        int flags;
        int maxLen;
        const char* expected;
    } cases[] = {
        {"中国", 1, 255, "ZHONGGUO"}, {"中国", 2, 255, "ZG"},
        {"中国", 0, 255, "ZG"},       {"长行乐", 1, 255, "ZHANGHANGLE"},
        {"长行乐", 0, 255, "ZHL"},    {"中国人", 1, 4, "ZHON"},
        {"中国人", 1, 0, ""},         {"中国", -1, 255, ""},
        {"①abc", 0, 255, "1ABC"},     {"⑴⒛", 0, 255, "120"},
        {"Ωx", 0, 255, "OX"},         {"ωx", 0, 255, "OX"},
        {"Θψ", 0, 255, "THPS"},       {"ＡＢ１", 0, 255, "AB1"},
        {"Ａ－Ｂ", 0, 255, "AB"},     {"Ａ－Ｂ", 4, 255, "A-B"},
        {"a-b 9", 0, 255, "AB9"},     {"a-b 9", 4, 255, "A-B 9"},
        {"x☆y", 0, 255, "XY"},        {"x☆y", 2, 255, "X?Y"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GbkToPinyin(c.text, c.flags, c.maxLen), c.expected) << c.text << " flags " << c.flags;
    }
}

// Peer nicknames are raw bytes: bytes outside the matrix read as no
// character, never beyond the table.
TEST(GbkToPinyin, BytesOutsideTheMatrixHaveNoReading) {
    // FF 41 is consumed as one pair, giving "?" and no A. In 81 30 the second byte is below 0x40,
    // so the lead is dropped and "0" is read by itself. A lone lead byte at the end adds nothing.
    struct Case {
        std::string gbk;
        int flags;
        const char* expected;
    } cases[] = {
        {"\xFF\x41", 2, "?"}, {"\xFF\xFF", 2, "?"},   {"\x81\xFF", 2, "?"},
        {"\xFF\x41", 0, ""},  {"a\xFF", 0, "A"},      {"\xD6\xD0\xB9", 1, "ZHONG"},
        {"\xA2\xA0", 2, "?"}, {"\xA2\xAB", 2, ""},    {"\xA6\xC0", 2, "?"},
        {"\xA3\x41", 2, "?"}, {"\x81\x30z", 0, "0Z"}, {"\xD6\xD0\xFF\xFE", 3, "ZHONG?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GbkBytesToPinyin(c.gbk, c.flags, 255), c.expected);
    }
}
