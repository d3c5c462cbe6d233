/*
 * Pins the private-mic notice as exact HTML: the whole line is compared for several kinds and
 * viewer levels, and a second test looks for the tick inside the element ID and the link.
 */
#include <gtest/gtest.h>

#include "Corvane/Html/PrivateMicNotice.h"

namespace corvane {
namespace {

TEST(PrivateMicNoticeTest, Cases) {
    const std::string head = "<FONT style=\"font: bold; color:black\">【系统消息】</FONT>";
    // For kind 3 the viewer's level matters too: 0 and 100 get the upgrade link, 1010 gets
    // "mic:5_777". Kinds 1, -1 and 5 give an empty line, without even the head.
    struct {
        int ViewerLevel, Kind;
        std::string Expected;
    } cases[] = {
        {100, 2,
         head + "<SPAN ID=\"all_arrow_777\"><FONT style=\"font: 10pt; "
                "color:red\">M&quot;(5)正在私麦上主持节目，该私麦对所有用户免费开放，请</FONT><a "
                "href=\"mic:5_777\">点击查看</a></SPAN>"},
        {100, 3,
         head + "<SPAN ID=\"vip2_arrow_777\"><FONT style=\"font: 10pt; "
                "color:red\">M&quot;(5)正在私麦上主持节目，该私麦仅对VIP及以上等级用户免费开放，请</FONT><a "
                "href=\"http://pay.example/?a=1&amp;b=2\" target=\"_blank\">点击升级</a></SPAN>"},
        {0, 3,
         head + "<SPAN ID=\"vip2_arrow_777\"><FONT style=\"font: 10pt; "
                "color:red\">M&quot;(5)正在私麦上主持节目，该私麦仅对VIP及以上等级用户免费开放，请</FONT><a "
                "href=\"http://pay.example/?a=1&amp;b=2\" target=\"_blank\">点击升级</a></SPAN>"},
        {1010, 3,
         head + "<SPAN ID=\"vip_arrow_777\"><FONT style=\"font: 10pt; "
                "color:red\">M&quot;(5)正在私麦上主持节目，该私麦仅对VIP及以上等级用户免费开放，请</FONT><a "
                "href=\"mic:5_777\">点击查看</a></SPAN>"},
        {100, 4,
         head + "<FONT style=\"font: 10pt; "
                "color:red\">M&quot;(5)正在私麦上主持节目，该私麦需要确定后才可以查看！</FONT><SPAN "
                "ID=\"need_arrow_777\"><a href=\"mic1:5_777\">点击发送确认请求</a></SPAN>"},
        {100, 1, ""},
        {100, -1, ""},
        {100, 5, ""},
    };
    for (const auto& c : cases) {
        // The name and the URL go in with a raw quote and a raw "&", and must come out as "&quot;"
        // and "&amp;".
        EXPECT_EQ(FormatPrivateMicNotice(5, "M\"", c.ViewerLevel, c.Kind, 777, "http://pay.example/?a=1&b=2"),
                  c.Expected)
            << c.ViewerLevel << "/" << c.Kind;
    }
}

TEST(PrivateMicNoticeTest, TickIsUnsigned) {
    std::string line = FormatPrivateMicNotice(5, "M", 100, 2, 0xFFFFFFF0u, "");
    // 0xFFFFFFF0 is 4294967280; printed through a signed 32-bit type it would read -16.
    EXPECT_NE(line.find("all_arrow_4294967280"), std::string::npos) << line;
    EXPECT_NE(line.find("mic:5_4294967280"), std::string::npos) << line;
}

}  // namespace
}  // namespace corvane
