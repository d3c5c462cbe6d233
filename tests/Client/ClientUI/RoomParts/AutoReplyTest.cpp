/*
 * Pins down two rules of automatic replies with tables of cases: the level a member needs to
 * switch them on, and the conditions under which any reply HTML is produced.
 */
#include "Client/ClientUI/RoomParts/AutoReply.h"

#include <gtest/gtest.h>

namespace {

TEST(AutoReply, OnlyLevelsAbove1009MaySwitchItOn) {
    const struct {
        // The cases stand on both sides of the limit, 1009 and 1010, and at both ends of the
        // 16-bit range.
        std::uint16_t level;
        bool allowed;
    } cases[] = {{0, false}, {100, false}, {1009, false}, {1010, true}, {65535, true}};
    for (const auto& c : cases)
        EXPECT_EQ(CanUseAutoReply(c.level), c.allowed) << c.level;
}

TEST(AutoReply, AnswersOnlyWhenOnAndWithAText) {
    const char* style = "font:10pt 宋体; color:#000000";
    const struct {
        bool on;
        const char* text;
        const char* html;
    } cases[] = {
        {true, "稍后回复\\e3", "<FONT STYLE=\"font:10pt 宋体; color:#000000\">稍后回复\\e3</FONT>"},
        {true, "", ""},
        {false, "稍后回复", ""},
        {false, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AutoReplyHtml(c.on, c.text, style), c.html) << c.on << " " << c.text;
}

}  // namespace
