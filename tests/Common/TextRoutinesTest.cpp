#include <gtest/gtest.h>

#include "Common/Utility/ChatText.h"
#include "Common/Utility/DisplayNames.h"
#include "Common/Utility/HexText.h"
#include "Common/Utility/NetText.h"
#include "Common/Utility/ShortString.h"

TEST(TextRoutines, IpTexts) {
    // Network byte order as read from the wire: the first octet is the lowest byte.
    EXPECT_EQ(IpToStr(0x0100007F), "127.0.0.1");
    EXPECT_EQ(IpToStr(0xFF01A8C0), "192.168.1.255");
    EXPECT_EQ(IpToStr(0), "0.0.0.0");

    const std::pair<std::string_view, std::string_view> masks[] = {
        {"192.168.1.20", "192.168.1.***"}, {"10.5", "10.***"}, {"nodot", "***"}, {"", "***"},
        {"1.2.3.", "1.2.3.***"},
    };
    for (auto [in, out] : masks)
        EXPECT_EQ(MaskIpText(in), out) << in;
}

TEST(TextRoutines, EscapeChatTextIsSafeInTextAndAttributes) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain 公麦", "plain 公麦"},
        {"<b>hi</b>", "&lt;b&gt;hi&lt;/b&gt;"},
        {"a&b", "a&amp;b"},
        {"&lt;", "&amp;lt;"},
        {"say \"x\" it's", "say &quot;x&quot; it&#39;s"},
        {"\" onclick='x'", "&quot; onclick=&#39;x&#39;"},
        {"first\r\nsecond\r\nthird", "first"},
        {"<a>\r\n<b>", "&lt;a&gt;"},
        {"\r\nall gone", ""},
        {"line\nfeed only", "line\nfeed only"},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(EscapeChatText(in), out) << in;
    // The escaping alone keeps every line: attribute values are not chat lines.
    EXPECT_EQ(EscapeHtml("a\r\n<b> & 'c'"), "a\r\n&lt;b&gt; &amp; &#39;c&#39;");
}

TEST(TextRoutines, DisplayNames) {
    const std::pair<int, std::string_view> mics[] = {
        {1, "公麦"},
        {2, "私麦(所有人可连接麦)"},
        {3, "私麦(仅VIP可连接麦)"},
        {4, "私麦(需确认可连接麦)"},
        {0, "不在麦"},
        {-1, "不在麦"},
        {5, "不在麦"},
    };
    for (auto [mode, name] : mics)
        EXPECT_EQ(GetMicModeName(mode), name) << mode;

    EXPECT_EQ(GetPlatformName(1), "芷语");
    EXPECT_EQ(GetPlatformName(2), "芷语");
    EXPECT_EQ(GetPlatformName(0), "");
    EXPECT_EQ(GetPlatformName(3), "");
    EXPECT_EQ(GetPlatformKey(1), "Platform1");
    EXPECT_EQ(GetPlatformKey(2), "Platform2");
    EXPECT_EQ(GetPlatformKey(0), "");
    EXPECT_EQ(GetPlatformKey(3), "");
}

TEST(TextRoutines, ShortStringTextIsCopiedWhole) {
    // A full String[31]: all 31 characters, and the field is left as it was.
    std::vector<std::uint8_t> field(32, 'n');
    field[0] = 31;
    const auto before = field;
    EXPECT_EQ(ShortStrToPChar(field, 31), std::string(31, 'n'));
    EXPECT_EQ(field, before);

    // A full field ending in a double-byte character keeps it.
    std::vector<std::uint8_t> gbk = {4, 0xB9, 0xAB, 0xC2, 0xF3};
    EXPECT_EQ(ShortStrToPChar(gbk, 4), "公麦");

    // A length above the capacity is clamped; a field cut short gives nothing.
    std::vector<std::uint8_t> over = {200, 'a', 'b', 'c'};
    EXPECT_EQ(ShortStrToPChar(over, 3), "abc");
    EXPECT_EQ(ShortStrToPChar(std::span(over).first(3), 3), "");
    EXPECT_EQ(ShortStrToPChar({}, 3), "");
}

TEST(TextRoutines, HexToInt) {
    const std::pair<std::string_view, std::int32_t> good[] = {
        {"", 0},          {"0", 0},          {"ff", 255},    {"FF", 255}, {"7fffffff", INT32_MAX},
        {"FFFFFFFF", -1}, {"1FFFFFFFF", -1}, {"aBc", 0xABC},
    };
    for (auto [text, value] : good)
        EXPECT_EQ(HexToInt(text), value) << text;
    for (std::string_view bad : {"1g", "g", " 1", "0x1", "-1"})
        EXPECT_FALSE(HexToInt(bad)) << bad;
}
