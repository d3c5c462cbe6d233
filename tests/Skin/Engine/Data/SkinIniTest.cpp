#include "Skin/Engine/Data/SkinIni.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Text.h"

using corvane::TskSkinIni;

TEST(SkinIni, SplitsLinesAtEveryBreakAndStopsAtNul) {
    std::string text = "[a]\r\nk1=1\rk2=2\nk3=3\r\n\r\nk4=4";
    text += std::string("\0k5=5", 5);
    TskSkinIni ini = TskSkinIni::FromGbk(text);
    EXPECT_EQ(ini.ReadString("a", "k1", "-"), "1");
    EXPECT_EQ(ini.ReadString("a", "k2", "-"), "2");
    EXPECT_EQ(ini.ReadString("a", "k3", "-"), "3");
    EXPECT_EQ(ini.ReadString("a", "k4", "-"), "4");
    EXPECT_EQ(ini.ReadString("a", "k5", "-"), "-");
}

TEST(SkinIni, LinesEndAtCrLfCrOrLf) {
    const struct {
        std::string text;
        std::vector<std::string_view> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r", {"a"}},
        {"a\n", {"a"}},
        {"a\r\n", {"a"}},
        {"\r\n", {""}},
        {"\n\r", {"", ""}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\nb\r\n", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"one\rtwo\nthree\r\nfour", {"one", "two", "three", "four"}},
        {std::string("a\nb\0c\nd", 7), {"a", "b"}},
        {std::string("\0a", 2), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(corvane::SplitSkinLines(c.text), c.lines) << c.text;
}

TEST(SkinIni, TrimsCommentsSectionsAndKeys) {
    TskSkinIni ini = TskSkinIni::FromUtf8(
        "before=ignored\n"
        "\t[ Panel ]  \n"
        "; comment=1\n"
        "  Key One =  value with = sign \t\n"
        "no equals sign\n"
        "empty=\n");
    EXPECT_TRUE(ini.SectionExists("panel"));
    EXPECT_TRUE(ini.SectionExists("PANEL"));
    EXPECT_EQ(ini.ReadString("panel", "key one", "-"), "value with = sign");
    EXPECT_EQ(ini.ReadString("panel", "; comment", "-"), "-");
    EXPECT_EQ(ini.ReadString("panel", "no equals sign", "-"), "-");
    EXPECT_TRUE(ini.ValueExists("panel", "empty"));
    EXPECT_EQ(ini.ReadString("panel", "empty", "-"), "");
    EXPECT_EQ(ini.ReadString("panel", "before", "-"), "-");
}

TEST(SkinIni, LastSectionAndLastKeyWin) {
    TskSkinIni ini = TskSkinIni::FromUtf8("[panel]\na=1\nb=1\n[PANEL]\nb=2\nb=3\n");
    EXPECT_EQ(ini.ReadString("panel", "a", "-"), "-");  // only the second section is searched
    EXPECT_EQ(ini.ReadString("panel", "b", "-"), "3");
    // The same in a last section without a next one, keys differing in case,
    // and a write after the load replaces the value that is read.
    ini = TskSkinIni::FromUtf8("[a]\nk=1\n[b]\nKey=1\nother=x\nKEY=2\nkey=3");
    EXPECT_EQ(ini.ReadString("b", "kEy", "-"), "3");
    EXPECT_EQ(ini.ReadString("b", "other", "-"), "x");
    EXPECT_EQ(ini.ReadString("a", "K", "-"), "1");
    ini.WriteString("b", "key", "4");
    EXPECT_EQ(ini.ReadString("b", "KEY", "-"), "4");
}

TEST(SkinIni, LongAndShortSectionsFindTheLastKeyAlike) {
    // A short section is searched and a long one (a list section) indexed:
    // both find the last of equal keys without regard to case, keys of the
    // same length and ends apart, and a section written past the length
    // where it gets an index keeps every key it had.
    for (int count : {3, 32, 33, 200}) {
        SCOPED_TRACE(count);
        std::string text = "[list]\n";
        for (int i = 0; i < count; ++i)
            text.append("k").append(std::to_string(i)).append("=").append(std::to_string(i)).append("\n");
        text += "K0=last\nk0x=a\nkx0=b\nvalueless\n";
        TskSkinIni ini = TskSkinIni::FromUtf8(text);
        EXPECT_EQ(ini.ReadString("LIST", "k0", "-"), "last");
        EXPECT_EQ(ini.ReadString("list", "k0X", "-"), "a");
        EXPECT_EQ(ini.ReadString("list", "KX0", "-"), "b");
        EXPECT_EQ(ini.ReadString("list", "k" + std::to_string(count - 1), "-"), std::to_string(count - 1));
        EXPECT_EQ(ini.ReadString("list", "k" + std::to_string(count), "-"), "-");
        EXPECT_EQ(ini.ReadString("list", "valueless", "-"), "-");
        EXPECT_EQ(ini.ReadString("list", "", "-"), "-");
        const TskSkinIni::Section* list = ini.FindSection("List");
        ASSERT_NE(list, nullptr);
        ASSERT_NE(TskSkinIni::FindValue(list, "k1"), nullptr);
        EXPECT_EQ(*TskSkinIni::FindValue(list, "k1"), "1");
        EXPECT_EQ(TskSkinIni::FindValue(nullptr, "k1"), nullptr);
        EXPECT_EQ(ini.FindSection("lists"), nullptr);

        TskSkinIni written;
        for (int i = 0; i < count; ++i)
            written.WriteString("w", "key" + std::to_string(i), std::to_string(i));
        written.WriteString("W", "KEY0", "again");
        for (int i = 1; i < count; ++i)
            ASSERT_EQ(written.ReadString("w", "Key" + std::to_string(i), "-"), std::to_string(i)) << i;
        EXPECT_EQ(written.ReadString("w", "key0", "-"), "again");
        EXPECT_EQ(TskSkinIni::FromUtf8(written.Text()).Text(), written.Text());
    }
}

TEST(SkinIni, GbkTextBecomesUtf8) {
    // "皮肤" in GBK
    TskSkinIni ini = TskSkinIni::FromGbk("[v]\nname=\xC6\xA4\xB7\xF4\n");
    EXPECT_EQ(ini.ReadString("v", "name", ""), "皮肤");
}

TEST(SkinIni, SkinTextConvertsAsTheWholeTextDoes) {
    // Double-byte characters, second bytes in the ASCII range, broken and
    // unassigned pairs, lone high bytes and a lead byte at the end, then
    // random mixes of all of them: each as GbkToUtf8 converts the whole text.
    std::vector<std::string> texts = {
        "",
        "plain=ascii\r\n",
        "fontname=\xCB\xCE\xCC\xE5\r\n",
        "a\x81\x40"
        "b\x81\x7E",
        "\x81\nnext",
        "\xAA\xA1\x41\xAA\xAA\x41",
        "\x80x\xFFy",
        "end\x81",
        "\xCB\xCE\xCC",
    };
    std::uint32_t seed = 7;
    const char bytes[] = {'a',    '=',    '\r',   '\n',   '@',    '~',   '\x80',
                          '\x81', '\xA1', '\xAA', '\xCB', '\xFE', '\xFF'};
    for (int i = 0; i < 2000; ++i) {
        std::string text;
        for (int j = 0; j < 12; ++j) {
            seed = seed * 1103515245u + 12345u;
            text += bytes[(seed >> 16) % sizeof bytes];
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts)
        ASSERT_EQ(corvane::SkinTextToUtf8(text), corvane::GbkToUtf8(text)) << testing::PrintToString(text);
}

TEST(SkinIni, GbkLinesReadAsTheWholeTextConvertedDoes) {
    using namespace std::string_literals;
    // Lines are converted one by one, and only where they hold a high byte:
    // a second byte that is "[" or "]", a lead byte before a line break, a
    // NUL, random mixes: each reads as the whole text converted at once.
    std::vector<std::string> texts = {
        "[s]\r\nname=\xC6\xA4\xB7\xF4\r\n",
        "[\x81\x5B]\r\nk=v\r\n[a\x81]\r\nk=w\r\n",
        "[s]\r\nk=\xB0\r\nnext=1\n\xB0\rx=2",
        "[s]\nk\x81=v\x81\n;\x81\x40\n\x81\x40=\x81\x40\n",
        "[s]\nk=1\n\0[t]\nk=2\n"s,
    };
    std::uint32_t seed = 11;
    const char bytes[] = {'[', ']', '=', ';', ' ', 'k', '\r', '\n', '\x5B', '\x81', '\xB0', '\xCB', '\xFE'};
    for (int i = 0; i < 2000; ++i) {
        std::string text = "[s]\n";
        for (int j = 0; j < 16; ++j) {
            seed = seed * 1103515245u + 12345u;
            text += bytes[(seed >> 16) % sizeof bytes];
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const std::string whole = corvane::GbkToUtf8(std::string_view(text).substr(0, text.find('\0')));
        const std::string expected = TskSkinIni::FromUtf8(whole).Text();
        ASSERT_EQ(TskSkinIni::FromGbk(text).Text(), expected) << testing::PrintToString(text);
        ASSERT_EQ(TskSkinIni::ViewGbk(text).Text(), expected) << testing::PrintToString(text);
    }
    const TskSkinIni ini = TskSkinIni::ViewGbk(texts[0]);
    EXPECT_EQ(ini.ReadString("s", "name", ""), "皮肤");
}

TEST(SkinIni, NamesAndKeysMatchWithoutRegardToAsciiCaseOnly) {
    const TskSkinIni ini = TskSkinIni::FromUtf8(
        "[Button_Send]\nFontColor=1\n字体=2\nÄrger=3\nk[=4\nk@=5\nGlowLayerAlphaBlendValue=7\n[button]\nx="
        "6\n");
    struct Case {
        const char* section;
        const char* key;
        const char* value;  // nullptr: not found
    };
    const Case cases[] = {
        {"button_send", "fontcolor", "1"},
        {"BUTTON_SEND", "FONTCOLOR", "1"},
        {"bUTTON_sEND", "fONTcOLOR", "1"},
        {"button_send", "字体", "2"},
        {"button_send", "Ärger", "3"},
        {"button_send", "ärger", nullptr},  // only ASCII letters fold
        {"button_send", "k[", "4"},
        {"button_send", "k{", nullptr},  // '[' and '{' differ by the case bit but are no letters
        {"button_send", "K@", "5"},
        {"button_send", "k`", nullptr},
        {"button_send", "fontcolo", nullptr},
        {"button_send", "glowlayeralphablendvalue", "7"},
        {"BUTTON_SEND", "GLOWLAYERALPHABLENDVALUE", "7"},
        {"button_send", "glowlayeralphablendvaluf", nullptr},
        {"button_send", "glowlayeralphablendvalu", nullptr},
        {"button_send", "fontcolorr", nullptr},
        {"button_send", "x", nullptr},
        {"BUTTON", "X", "6"},
        {"button_", "x", nullptr},
        {"", "", nullptr},
        {"button_send", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.key);
        const std::string_view* value = ini.FindValue(c.section, c.key);
        EXPECT_EQ(ini.ValueExists(c.section, c.key), c.value != nullptr);
        if (!c.value) {
            EXPECT_EQ(value, nullptr);
            EXPECT_EQ(ini.ReadString(c.section, c.key, "-"), "-");
            continue;
        }
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, c.value);
        EXPECT_EQ(ini.ReadString(c.section, c.key, "-"), c.value);
    }
}

TEST(SkinIni, WritesAndErasesSections) {
    TskSkinIni ini;
    ini.WriteString("s", "k", "1");
    ini.WriteString("S", "K", "2");
    EXPECT_EQ(ini.ReadString("s", "k", ""), "2");
    ini.EraseSection("S");
    EXPECT_FALSE(ini.SectionExists("s"));
    ini.WriteString("t", "x", "y");
    EXPECT_EQ(ini.Text(), "[t]\r\nx=y\r\n\r\n");
}
