/*
 * Checks the room text rules at their edges: how a text is cut, framed and escaped, and how an
 * interval, a role or a style maps to a control's state. Budgets count GBK bytes while the strings
 * hold UTF-8, so a text is measured with Gbk before it is compared with a budget. Several tests
 * feed a formatter's output to its parser, so the two sides have to change together.
 */
#include "Client/ClientUI/RoomText/RoomTextRules.h"

#include <gtest/gtest.h>

#include <string>

#include "Platform/Base/Text.h"

using namespace roomtext;

namespace {

std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// A Chinese character counts two bytes here but three in size(), so 中文 is 4 instead of 6.
std::size_t Gbk(const std::string& text) {
    return corvane::GbkByteLength(text);
}

const std::string kWrapperOpen = "<FONT STYLE=\"font:10pt 宋体; color:#000000\">";

}  // namespace

TEST(RoomTextRulesTest, EditorLimitsPassAtTheLimitAndRefuseOneMore) {
    for (int limit : {ReplyLimit, HornLimit, TempNoticeLimit, SystemNoticeLimit}) {
        EXPECT_TRUE(WithinLimit(limit, limit)) << limit;
        EXPECT_FALSE(WithinLimit(limit + 1, limit)) << limit;
    }
    EXPECT_EQ(ReplyLimit, 200);
    EXPECT_EQ(HornLimit, 200);
    EXPECT_EQ(TempNoticeLimit, 800);
    EXPECT_EQ(SystemNoticeLimit, 200);
}

TEST(RoomTextRulesTest, CutsFallBetweenWholeCharactersTagsEntitiesAndEmotionCodes) {
    struct TCase {
        std::string text;
        std::size_t budget;
        std::string expected;
    };
    // Tags, entities and emotion codes are kept or dropped whole. In the third row group the
    // entity after ab fills bytes 3 to 6, so a budget of 4 falls back to ab and 6 keeps it. A bare
    // ampersand opens no entity and counts as one plain character.
    const TCase cases[] = {
        {"中文", 4, "中文"},  {"中文", 3, "中"},        {"a中", 2, "a"},     {"a中", 3, "a中"},
        {"ab&lt;c", 4, "ab"}, {"ab&lt;c", 6, "ab&lt;"}, {"x\\e12y", 3, "x"}, {"x\\e12y", 5, "x\\e12"},
        {"a<br>中", 4, "a"},  {"a<br>中", 6, "a<br>"},  {"&#39;x", 4, ""},   {"", 10, ""},
        {"a&b c", 2, "a&"},   {"中文字", 0, ""},
    };
    for (const TCase& c : cases) {
        const std::string cut = CutOnBoundary(c.text, c.budget);
        EXPECT_EQ(cut, c.expected) << c.text << " / " << c.budget;
        EXPECT_LE(Gbk(cut), c.budget);
    }
}

TEST(RoomTextRulesTest, TheFinalTextFitsItsFieldWithTheWrapperAndPrefixWhole) {
    struct TCase {
        const char* name;
        std::string prefix;
        std::string body;
    };
    // The row with one letter in front starts every character on an odd offset, so the cut meets
    // the other half of a byte pair than in the plain row.
    const TCase cases[] = {
        {"horn of 200 GBK bytes", "", Repeat("中", 100)},
        {"horn of 199 bytes then a character on the edge", "", Repeat("a", 199) + "中"},
        {"horn of odd ASCII before characters", "", "a" + Repeat("中", 99) + "b"},
        {"system notice of 200 bytes", SystemNoticePrefix, Repeat("字", 100)},
        {"system notice of emotion codes", SystemNoticePrefix, Repeat("\\e123", 40)},
        {"short horn", "", "abc"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string wrapped = kWrapperOpen + c.body + "</FONT>";
        const std::optional<std::string> fitted = FitWrapped(c.prefix, wrapped, BroadcastFieldBytes);
        ASSERT_TRUE(fitted.has_value());
        EXPECT_LE(Gbk(*fitted), BroadcastFieldBytes);
        // Prefix and wrapper whole, the body a prefix of the typed one.
        ASSERT_EQ(fitted->rfind(c.prefix + kWrapperOpen, 0), 0u);
        ASSERT_TRUE(fitted->ends_with("</FONT>"));
        // These positions are UTF-8 bytes, as substr needs, and 7 is the length of the closing
        // tag. The budget computed below is in GBK bytes, so the two sums are not interchangeable.
        const std::string kept = fitted->substr(c.prefix.size() + kWrapperOpen.size(),
                                                fitted->size() - c.prefix.size() - kWrapperOpen.size() - 7);
        EXPECT_EQ(c.body.rfind(kept, 0), 0u);
        EXPECT_EQ(kept, CutOnBoundary(c.body, BroadcastFieldBytes - Gbk(c.prefix + kWrapperOpen) - 7));
        // No half character: the GBK form converts back whole.
        EXPECT_EQ(corvane::GbkToUtf8(corvane::Utf8ToGbk(*fitted)), *fitted);
        // A text that already fits must come back unchanged. One that was cut may leave at most
        // three bytes of the field unused, which catches a cut that drops too much.
        if (Gbk(c.prefix + wrapped) <= BroadcastFieldBytes)
            EXPECT_EQ(*fitted, c.prefix + wrapped);
        else
            EXPECT_GT(Gbk(*fitted), BroadcastFieldBytes - 4);
    }
}

TEST(RoomTextRulesTest, AFrameThatCannotFitIsRefused) {
    // The prefix takes 240 GBK bytes, the opening tag 44 and the closing tag 7. That frame of 291
    // bytes is too long even with an empty body, so the result is empty rather than a broken
    // frame.
    const std::string prefix = Repeat("前", 120);
    EXPECT_FALSE(FitWrapped(prefix, kWrapperOpen + "x</FONT>", BroadcastFieldBytes).has_value());
}

TEST(RoomTextRulesTest, SpeedBands) {
    const std::pair<std::uint32_t, int> cases[] = {{1000, 0}, {200, 0}, {199, 1}, {100, 1}, {68, 1}, {67, 2},
                                                   {66, 2},   {41, 2},  {40, 3},  {21, 3},  {20, 4}, {0, 4}};
    for (const auto& [interval, index] : cases)
        EXPECT_EQ(SpeedIndexOfInterval(interval), index) << interval;
    const std::uint32_t intervals[] = {200, 100, 66, 40, 20};
    // Only index to interval and back is exact: 199 falls in band 1, whose own interval is 100.
    // The array above holds five entries, so a larger SpeedCount needs more of them.
    for (int i = 0; i < SpeedCount; ++i) {
        EXPECT_EQ(IntervalOfSpeedIndex(i), intervals[i]);
        EXPECT_EQ(SpeedIndexOfInterval(IntervalOfSpeedIndex(i)), i);
    }
}

TEST(RoomTextRulesTest, RolesAndLevelsOpenTheirControls) {
    struct TCase {
        int role;
        int level;
        bool agent;
        bool vice12;
        bool namePassword;
    };
    // Access does not grow with the role number: 50 opens the vice owner fields, while 100 and 200
    // open none of the three. Role 255 keeps the agent field at level 1060 but loses the other
    // two.
    const TCase cases[] = {
        {30, 0, false, false, true},   {50, 0, false, true, true},      {100, 0, false, false, false},
        {200, 0, false, false, false}, {60, 1060, false, false, false}, {60, 1070, false, false, false},
        {255, 0, true, true, true},    {255, 1060, true, false, false}, {49, 0, false, false, true},
    };
    for (const TCase& c : cases) {
        const TSettingsAccess access = SettingsAccessOf(c.role, c.level);
        EXPECT_EQ(access.AgentId, c.agent) << c.role << "/" << c.level;
        EXPECT_EQ(access.ViceOwners12, c.vice12) << c.role << "/" << c.level;
        EXPECT_EQ(access.NameAndPassword, c.namePassword) << c.role << "/" << c.level;
    }
}

TEST(RoomTextRulesTest, WelcomeStylesParse) {
    using S = TWelcomeStyle;
    struct TCase {
        std::string text;
        TWelcomeStyle expected;
    };
    // Each part falls back on its own: style to Normal, size to 9, font to 宋体, colour to 0x0000FF.
    // An unreadable size leaves the font and colour as given, and a colour with too few digits
    // leaves the rest. A size without pt still counts.
    const TCase cases[] = {
        {"font:bold 12pt 宋体;color:#00FF00", {S::Bold, 12, "宋体", 0x00FF00}},
        {"  font:italic 16pt 黑体;color:#ff0000  ", {S::Italic, 16, "黑体", 0xFF0000}},
        {"font:normal 8pt Arial;color:#123ABC", {S::Normal, 8, "Arial", 0x123ABC}},
        {"font:bold 12pt 宋体;color:#GG0000", {S::Bold, 12, "宋体", 0x0000FF}},
        {"font:bold 12pt 宋体;color:#12", {S::Bold, 12, "宋体", 0x0000FF}},
        {"font:bold 12pt 宋体;color:", {S::Bold, 12, "宋体", 0x0000FF}},
        {"font:bold 12pt 楷体", {S::Bold, 12, "楷体", 0x0000FF}},
        {"font:xyz 14", {S::Normal, 14, "宋体", 0x0000FF}},
        {"font:bold xxpt 宋体;color:#000000", {S::Bold, 9, "宋体", 0x000000}},
        {"", {S::Normal, 9, "宋体", 0x0000FF}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ParseWelcomeStyle(c.text), c.expected) << c.text;
}

TEST(RoomTextRulesTest, WelcomeSizesSelectTheirItems) {
    // Sizes without an item of their own, such as 7, 13 or 72, select item 1, which is the
    // parser's default size of 9.
    const std::pair<int, int> cases[] = {{8, 0},  {9, 1},  {10, 2}, {11, 3}, {12, 4}, {14, 5},
                                         {16, 6}, {18, 7}, {7, 1},  {13, 1}, {72, 1}};
    for (const auto& [size, index] : cases)
        EXPECT_EQ(WelcomeSizeIndex(size), index) << size;
}

TEST(RoomTextRulesTest, WelcomeStylesFormatAndReadBack) {
    const TWelcomeStyle style{TWelcomeStyle::Bold, 12, "宋体", 0xFF0000};
    EXPECT_EQ(FormatWelcomeStyle(style), "font:bold 12pt 宋体;color:#FF0000");
    // The colours 0x00A0FF and 0 need their leading zeros written, because a short colour reads
    // back as the default. Noto Sans checks a font name with a space in it.
    for (const TWelcomeStyle& s : {style, TWelcomeStyle{TWelcomeStyle::Italic, 18, "Noto Sans", 0x00A0FF},
                                   TWelcomeStyle{TWelcomeStyle::Normal, 8, "黑体", 0}})
        EXPECT_EQ(ParseWelcomeStyle(FormatWelcomeStyle(s)), s);
}

TEST(RoomTextRulesTest, TheWelcomeRoundTripsWithItsLinesAndStyle) {
    const TWelcomeStyle style{TWelcomeStyle::Italic, 14, "宋体", 0x008000};
    struct TCase {
        std::string typed;
        std::string encodedBody;
        std::string readBack;
    };
    // CR LF, a lone LF and a lone CR each become one break and all read back as CR LF. The
    // ampersand is escaped too, so an entity the user typed comes back as typed and is not decoded
    // twice.
    const TCase cases[] = {
        {"欢迎光临\r\n第二行\r\n第三行", "欢迎光临<br>第二行<br>第三行", "欢迎光临\r\n第二行\r\n第三行"},
        {"a\nb\rc", "a<br>b<br>c", "a\r\nb\r\nc"},
        {"<b>粗</b> & \"引\" 'x'", "&lt;b&gt;粗&lt;/b&gt; &amp; &quot;引&quot; &#39;x&#39;",
         "<b>粗</b> & \"引\" 'x'"},
        {"&lt; stays typed", "&amp;lt; stays typed", "&lt; stays typed"},
    };
    for (const TCase& c : cases) {
        const std::string notice = EncodeWelcome(c.typed, style);
        EXPECT_EQ(notice, c.encodedBody + "{style}" + FormatWelcomeStyle(style)) << c.typed;
        const TWelcome welcome = DecodeWelcome(notice);
        EXPECT_EQ(welcome.Text, c.readBack);
        ASSERT_TRUE(welcome.Style.has_value());
        EXPECT_EQ(*welcome.Style, style);
    }
}

TEST(RoomTextRulesTest, ABlankWelcomeIsEmptyAndANoticeWithoutStyleIsAllText) {
    EXPECT_EQ(EncodeWelcome("", TWelcomeStyle{}), "");
    EXPECT_EQ(EncodeWelcome("  \r\n ", TWelcomeStyle{}).find("{style}"), std::string::npos);
    const TWelcome plain = DecodeWelcome("只有文字<br>两行");
    EXPECT_FALSE(plain.Style.has_value());
    EXPECT_EQ(plain.Text, "只有文字\r\n两行");
}

TEST(RoomTextRulesTest, ALongWelcomeIsCutOnACharacterAndKeepsItsStyle) {
    const TWelcomeStyle style{TWelcomeStyle::Bold, 12, "宋体", 0xFF0000};
    const std::size_t suffix = Gbk("{style}" + FormatWelcomeStyle(style));
    // Encoded, the four texts take 600, 601, 1200 and 800 GBK bytes. A break or an escaped sign is
    // four bytes that cannot be split, so a few bytes may stay unused.
    for (const std::string& typed :
         {Repeat("欢", 300), "a" + Repeat("欢", 300), Repeat("行\r\n", 200), Repeat("<", 200)}) {
        const std::string notice = EncodeWelcome(typed, style);
        EXPECT_LE(Gbk(notice), NoticeBytes);
        EXPECT_GE(Gbk(notice), NoticeBytes - suffix - 5);
        const TWelcome welcome = DecodeWelcome(notice);
        ASSERT_TRUE(welcome.Style.has_value());
        EXPECT_EQ(*welcome.Style, style);
        EXPECT_EQ(typed.rfind(welcome.Text, 0), 0u);
        EXPECT_EQ(corvane::GbkToUtf8(corvane::Utf8ToGbk(notice)), notice);
    }
}

TEST(RoomTextRulesTest, NamePasswordAndNoticesAreCutOnCharacters) {
    struct TCase {
        std::string (*rule)(std::string_view);
        std::string typed;
        std::string expected;
    };
    // The edges lie at 50 bytes for a name, 33 for a password and 500 for a notice. In the last
    // row the tag counts as well: 3 + 248 * 2 is 499, and one more character would make 501.
    const TCase cases[] = {
        {RoomNameOf, Repeat("名", 25), Repeat("名", 25)},
        {RoomNameOf, Repeat("名", 26), Repeat("名", 25)},
        {RoomNameOf, Repeat("a", 49) + "名", Repeat("a", 49)},
        {RoomNameOf, "  我的房间 \t", "我的房间"},
        {RoomPasswordOf, Repeat("a", 32) + "密", Repeat("a", 32)},
        {RoomPasswordOf, Repeat("a", 31) + "密", Repeat("a", 31) + "密"},
        {RoomPasswordOf, " pw ", "pw"},
        {NoticeOf, Repeat("公", 250), Repeat("公", 250)},
        {NoticeOf, Repeat("a", 499) + "公", Repeat("a", 499)},
        {NoticeOf, "<b>" + Repeat("公", 300), "<b>" + Repeat("公", 248)},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(c.rule(c.typed), c.expected) << c.typed;
}
