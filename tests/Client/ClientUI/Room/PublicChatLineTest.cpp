// The colour word's public line: both sides' links, pictures and the HTML,
// with nicknames that could break out of the href escaped.

#include "Client/ClientUI/Room/PublicChatLine.h"

#include <gtest/gtest.h>

#include "Corvane/Html/HtmlContext.h"

namespace {

// Receiver id 0 stands for everyone and is written as plain text, while a real user becomes a
// link. Only the sender's visible name carries the id in parentheses. The message goes in as ready
// markup, so <b> stays a tag.
TEST(PublicChatLineTest, ToEveryoneAndToOneUser) {
    const corvane::THtmlContext context("/nowhere/");
    EXPECT_EQ(FormatPublicChatLine(context, {"小明", 1001, 1, 100, -1}, {"大家", 0}, "<b>彩</b>"),
              "<a href=\"id:1001:小明\" class=\"nickrgb\">小明(1001)</a><FONT class=\"nickrgb\"> 对 大家 "
              "</FONT><FONT class=\"nickrgb\"> 说: </FONT><b>彩</b>");
    EXPECT_EQ(
        FormatPublicChatLine(context, {"小明", 1001, 1, 100, -1}, {"小红", 1002, 1, 100, -1}, "x"),
        "<a href=\"id:1001:小明\" class=\"nickrgb\">小明(1001)</a><FONT class=\"nickrgb\"> 对 </FONT><a "
        "href=\"id:1002:小红\" class=\"nickrgb\">小红</a><FONT class=\"nickrgb\"> 说: </FONT>x");
}

// The last field of each side picks the seal picture: 3 gives Seal/3.png, 1004 gives Seal/4.png,
// and the -1 used in the other tests gives none.
TEST(PublicChatLineTest, SealsComeBeforeTheLinks) {
    const corvane::THtmlContext context("/nowhere/");
    const std::string line = FormatPublicChatLine(context, {"a", 1, 1, 100, 3}, {"b", 2, 1, 100, 1004}, "x");
    const auto sealS = line.find("Seal/3.png");
    const auto linkS = line.find("id:1:a");
    const auto sealR = line.find("Seal/4.png");
    const auto linkR = line.find("id:2:b");
    // npos is the largest size_t, so a missing receiver's seal would pass the check that it comes
    // after the sender's link.
    ASSERT_NE(sealS, std::string::npos) << line;
    ASSERT_NE(sealR, std::string::npos) << line;
    EXPECT_LT(sealS, linkS);
    EXPECT_LT(linkS, sealR);
    EXPECT_LT(sealR, linkR);
}

TEST(PublicChatLineTest, QuotesAndAmpersandsInNicknamesStayInsideTheLink) {
    const corvane::THtmlContext context("/nowhere/");
    const std::string line =
        FormatPublicChatLine(context, {"a\" onclick=\"x&", 1, 1, 100, -1}, {"<i>'", 2, 1, 100, -1}, "x");
    // A raw quote here would end the href and turn the rest of the nickname into an attribute of
    // the link.
    EXPECT_EQ(line.find("\" onclick"), std::string::npos) << line;
    // The name stands in the line twice, in the href and as the visible text, and has to be
    // escaped in both.
    EXPECT_NE(line.find("href=\"id:1:a&quot; onclick=&quot;x&amp;\""), std::string::npos) << line;
    EXPECT_NE(line.find(">a&quot; onclick=&quot;x&amp;(1)</a>"), std::string::npos) << line;
    EXPECT_NE(line.find("href=\"id:2:&lt;i&gt;&#39;\""), std::string::npos) << line;
    EXPECT_EQ(line.find("<i>"), std::string::npos) << line;
}

}  // namespace
