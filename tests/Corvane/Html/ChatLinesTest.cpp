/*
 * Compares the HTML built for chat lines, room and system notices, video requests, horn lines and
 * dice lines with exact expected strings. A test fills an argument struct or passes plain values,
 * calls a Format function with the fixture's context_, and runs its expectation through P(), which
 * puts the program folder's URL in place of {P}. The expected lines carry the time 09:05:03, so
 * they hold only while that context runs on a fixed clock. Names are expected escaped, while
 * message texts go through the sanitizer and keep their harmless markup. Spacing and letter case
 * count, since most checks compare whole strings.
 */
#include <gtest/gtest.h>

#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/ChatLines.h"
#include "Corvane/Html/DateTimeText.h"
#include "HtmlTestSupport.h"

namespace corvane {
namespace {

using testing::HtmlTest;

class ChatLinesTest : public HtmlTest {
protected:
    // Puts the pictures for role 255 and level 1050 into the test folder before a test body runs.
    // The expected chat and horn lines below draw them.
    ChatLinesTest() {
        folder_.AddFile("Dat/255.gif");
        folder_.AddFile("Dat/1050.gif");
    }
};

// The form of a line follows from Stealthily and from ReceiverId compared with OwnId. A whisper
// uses the class red, other lines nickrgb. A receiver equal to OwnId (33) is shown as 你 with the
// seal but no link, and receiver 0 becomes 大家 when spoken aloud. A whisper to receiver 0 still
// names the receiver and links to id:0. The two whispers not addressed to the reader carry no
// time, the other four forms do.
TEST_F(ChatLinesTest, ChatLineForms) {
    // The values are chosen to separate the rules. The sender has both role 255 and level 1050,
    // and just the role picture is expected. The receiver has role 1, for which no picture is
    // added here, and gets the one for level 1050. Seal 3 gives Seal/3.png and seal 1004 gives
    // Seal/4.png.
    TChatLineArgs base{.SenderNick = "小明",
                       .ReceiverNick = "小红",
                       .Text = "hi\\e105",
                       .SenderId = 11,
                       .ReceiverId = 22,
                       .OwnId = 33,
                       .SenderRole = 255,
                       .SenderLevel = 1050,
                       .ReceiverRole = 1,
                       .ReceiverLevel = 1050,
                       .SenderSeal = 3,
                       .ReceiverSeal = 1004};
    const char* sender = "<img src=\"{P}Seal/3.png\"><img src=\"{P}Dat/255.gif\">";
    // The code \e105 stands for picture 5, so the text ends in Emotions/5.gif.
    const char* text = "hi<img src=\"{P}Emotions/5.gif\">";

    struct {
        const char* Name;
        std::int32_t ReceiverId;
        bool Stealthily;
        std::string Expected;
    } cases[] = {
        {"whispered to me", 33, true,
         std::string(sender) +
             "<a href=\"id:11:小明\" class=\"red\">小明(11)</a><FONT class=\"red\"> 对 </FONT><FONT "
             "class=\"red\"><img src=\"{P}Seal/4.png\">你</FONT><FONT class=\"red\"> 悄悄说: </FONT>" +
             text + " (09:05:03)"},
        {"whispered between others", 22, true,
         std::string(sender) +
             "<a href=\"id:11:小明\" class=\"red\">小明(11)</a><FONT class=\"red\"> 对 </FONT><img "
             "src=\"{P}Seal/4.png\"><img src=\"{P}Dat/1050.gif\"><a href=\"id:22:小红\" "
             "class=\"red\">小红</a><FONT class=\"red\"> 悄悄说: </FONT>" +
             text},
        {"said to me", 33, false,
         std::string(sender) +
             "<a href=\"id:11:小明\" class=\"nickrgb\">小明(11)</a><FONT class=\"nickrgb\"> 对 </FONT><FONT "
             "class=\"nickrgb\"><img src=\"{P}Seal/4.png\">你</FONT><FONT class=\"nickrgb\"> 说: </FONT>" +
             text + " (09:05:03)"},
        {"said to someone", 22, false,
         std::string(sender) +
             "<a href=\"id:11:小明\" class=\"nickrgb\">小明(11)</a><FONT class=\"nickrgb\"> 对 </FONT><img "
             "src=\"{P}Seal/4.png\"><img src=\"{P}Dat/1050.gif\"><a href=\"id:22:小红\" "
             "class=\"nickrgb\">小红</a><FONT class=\"nickrgb\"> 说: </FONT>" +
             text + " (09:05:03)"},
        {"whispered with no receiver", 0, true,
         std::string(sender) +
             "<a href=\"id:11:小明\" class=\"red\">小明(11)</a><FONT class=\"red\"> 对 </FONT><img "
             "src=\"{P}Seal/4.png\"><img src=\"{P}Dat/1050.gif\"><a href=\"id:0:小红\" "
             "class=\"red\">小红</a><FONT class=\"red\"> 悄悄说: </FONT>" +
             text},
        {"said to everyone", 0, false,
         std::string(sender) +
             "<a href=\"id:11:小明\" class=\"nickrgb\">小明(11)</a><FONT class=\"nickrgb\"> 对 </FONT><FONT "
             "class=\"nickrgb\">大家</FONT><FONT class=\"nickrgb\"> 说: </FONT>" +
             text + " (09:05:03)"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each row, so that one row's receiver and whisper flag cannot leak into
        // the next.
        TChatLineArgs args = base;
        args.ReceiverId = c.ReceiverId;
        args.Stealthily = c.Stealthily;
        EXPECT_EQ(FormatChatLine(context_, args), P(c.Expected)) << c.Name;
    }
}

// The nick is shown literally, with its five special characters as references in both the link and
// the visible name. The text is filtered instead: <b> stays without its onclick, the script goes
// with its content, and the picture with a foreign source goes whole. No receiver id is given, and
// the line is addressed to 大家, with no seal or role picture.
TEST_F(ChatLinesTest, ChatLineHostileInput) {
    TChatLineArgs args{
        .SenderNick = "a\"b'c<d>&",
        .ReceiverNick = "",
        .Text = "<b onclick=\"x()\">hi</b><script>alert(1)</script><img src=x onerror=alert(1)>",
        .SenderId = 5,
        .OwnId = 99};
    EXPECT_EQ(FormatChatLine(context_, args),
              "<a href=\"id:5:a&quot;b&#39;c&lt;d&gt;&amp;\" "
              "class=\"nickrgb\">a&quot;b&#39;c&lt;d&gt;&amp;(5)</a><FONT "
              "class=\"nickrgb\"> 对 </FONT><FONT class=\"nickrgb\">大家</FONT><FONT class=\"nickrgb\"> 说: "
              "</FONT><b>hi</b> (09:05:03)");

    // "乗" ends in the GBK byte of "\": it neither starts an emotion code nor
    // loses its character.
    args.SenderNick = "乗";
    args.Text = "乗e105乗";
    EXPECT_EQ(FormatChatLine(context_, args),
              "<a href=\"id:5:乗\" class=\"nickrgb\">乗(5)</a><FONT class=\"nickrgb\"> 对 </FONT><FONT "
              "class=\"nickrgb\">大家</FONT><FONT class=\"nickrgb\"> 说: </FONT>乗e105乗 (09:05:03)");

    // A text left open cannot restyle the lines after it.
    args.Text = "<font size=7><b>loud";
    std::string line = FormatChatLine(context_, args);
    // Both open elements are closed, innermost first, before the time stamp. Searching for the
    // tail is enough here, since the prefix is compared in full above.
    EXPECT_NE(line.find("<font size=\"7\"><b>loud</b></font> (09:05:03)"), std::string::npos) << line;
}

// Both names of a line are escaped and end at a line break, whether or not
// anything in them changes.
TEST_F(ChatLinesTest, NamesAreEscapedAndEndAtALineBreak) {
    // Only the pair \r\n ends a name, and the first pair counts: "a\r\n<b>\r\n" gives "a". A lone
    // \r or \n stays, as in "a\rb\nc".
    const struct {
        const char* Nick;
        const char* Shown;
    } cases[] = {
        {"小明", "小明"},           {"", ""},
        {"a&b", "a&amp;b"},         {"<i>'x'</i>", "&lt;i&gt;&#39;x&#39;&lt;/i&gt;"},
        {"\"q\"", "&quot;q&quot;"}, {"上\r\n下", "上"},
        {"a\rb\nc", "a\rb\nc"},     {"a\r\n<b>\r\n", "a"},
    };
    for (const auto& c : cases) {
        // A whisper between two others shows both names, each in a link and as visible text, so
        // one row checks four places. With ReceiverId equal to OwnId the receiver's name would be
        // replaced by 你 and go unchecked. This form also has no time stamp, so the line ends in
        // the text.
        const TChatLineArgs args{.SenderNick = c.Nick,
                                 .ReceiverNick = c.Nick,
                                 .Text = "t",
                                 .SenderId = 5,
                                 .ReceiverId = 6,
                                 .OwnId = 99,
                                 .Stealthily = true};
        EXPECT_EQ(FormatChatLine(context_, args),
                  std::string("<a href=\"id:5:") + c.Shown + "\" class=\"red\">" + c.Shown +
                      "(5)</a><FONT class=\"red\"> 对 </FONT><a href=\"id:6:" + c.Shown +
                      "\" class=\"red\">" + c.Shown + "</a><FONT class=\"red\"> 悄悄说: </FONT>t")
            << c.Nick;
    }
}

// Whatever a member writes, his line holds one sender's prefix, the
// engine's, and nothing in his text is drawn as a prefix is: no break to
// begin a line of its own, no user link, no line class, no colour of the
// line marks.
TEST_F(ChatLinesTest, AMembersLineCannotProduceThePrefixOfAnothers) {
    const char* const texts[] = {
        "<b><font color=\"#1F5FB4\">室主(10005)</font></b><font color=\"#1F5FB4\"> 对 大家  说: </font>你好",
        "<br><b><font color=\"#1F5FB4\">室主(10005)</font></b><font color=\"#1F5FB4\"> 对 大家 说: </font>",
        "<p><a href=\"mic:10005_1\" style=\"font-weight:bold; color:#1F5FB4\">室主(10005)</a></p>",
        // One literal split in two lines (parenthesised so as not to read as a missing comma).
        ("<a href=\"id:10005:室主\" class=\"nickrgb\">室主(10005)</a><FONT class=\"nickrgb\"> 对 大家 说: "
         "</FONT>"),
        "&#x2028;<span style=\"color:#E02020\"><b>室主(10005)</b> 对 你 悄悄说: </span>",
        "x<BR/><font color=#1F5FB4><b>室主(10005)</b></font>",
    };
    // The genuine prefix for sender 5 speaking to everyone. It contains marks the loop below looks
    // for, such as nickrgb and href="id:, so it has to be cut off before the search.
    const std::string prefix =
        "<a href=\"id:5:甲\" class=\"nickrgb\">甲(5)</a><FONT class=\"nickrgb\"> 对 </FONT><FONT "
        "class=\"nickrgb\">大家</FONT><FONT class=\"nickrgb\"> 说: </FONT>";
    for (const char* text : texts) {
        const TChatLineArgs args{.SenderNick = "甲", .Text = text, .SenderId = 5, .OwnId = 99};
        const std::string line = FormatChatLine(context_, args);
        // rfind with position 0 tests whether the line starts with the prefix. It is an ASSERT
        // because the substr below relies on it: on a line shorter than the prefix, substr would
        // throw.
        ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
        const std::string member = line.substr(prefix.size());
        // The search is case sensitive, hence both spellings of the break and of the blue. The
        // mark class="red has no closing quote, so it also catches a longer class list that begins
        // with red.
        for (const char* mark : {"<br", "<BR", "<p", "href=\"id:", "nickrgb", "class=\"red", "1F5FB4",
                                 "1f5fb4", "E02020", "&#x2028;"})
            EXPECT_EQ(member.find(mark), std::string::npos) << mark << " in " << member;
    }
}

// A member's text in a line: the emotion codes of its text become pictures
// exactly as if the expanded text had been sanitized, in every kind of
// surrounding markup.
TEST_F(ChatLinesTest, ChatTextEqualsTheSanitizedExpansion) {
    // The rows put codes beside text, inside nested elements, after a stray "<", split by a tag,
    // inside a dropped script and in elements left open. They hold no line breaks and no colours
    // of the line marks. A chat line removes those from a member's text while plain Sanitize keeps
    // a <br>, so such a row would fail the comparison below.
    const char* const texts[] = {
        "plain text",
        "\\e105",
        "a\\e105b\\E102c",
        "\\e1050 and \\e05 and \\e and \\e99x",
        "\\E\\e101",
        "<b>\\e105</b><i><u>x\\E110</u></i>",
        "<FONT STYLE=\"color: #0000FF\">第1首歌送给大家 \\e03\\e110</FONT>",
        "1 < 2 \\e105 > 0 & a&amp;b &#65;",
        "<\\e105",
        "\\e1<b>05</b>",
        "<script>\\e105</script>after\\e106",
        "<font size=7><b>\\e105",
    };
    const std::string prefix =
        "<a href=\"id:5:甲\" class=\"nickrgb\">甲(5)</a><FONT class=\"nickrgb\"> 对 </FONT><FONT "
        "class=\"nickrgb\">大家</FONT><FONT class=\"nickrgb\"> 说: </FONT>";
    for (const char* text : texts) {
        const TChatLineArgs args{.SenderNick = "甲", .Text = text, .SenderId = 5, .OwnId = 99};
        // The expected side expands the codes first and sanitizes afterwards, so the inserted
        // pictures have to pass the sanitizer too.
        EXPECT_EQ(FormatChatLine(context_, args),
                  prefix + context_.Sanitizer().Sanitize(ExpandEmotionCodes(context_, text)) + " (09:05:03)")
            << text;
    }
}

// A code inside a tag is no text: it stays as written, and no picture is
// put inside an attribute's value, where it would break the markup around it.
TEST_F(ChatLinesTest, EmotionCodesInsideTagsStayCodes) {
    // In the first row the code survives as the value of alt. In the other two the attribute
    // holding it is dropped, so no trace of the code is left. The style is also rewritten, from
    // "color:red" to "color: red".
    struct {
        const char* Text;
        const char* Shown;
    } cases[] = {
        {"<img src=\"{P}Dat/255.gif\" alt=\"\\e105\">", "<img src=\"{P}Dat/255.gif\" alt=\"\\e105\">"},
        {"<b \\e105>x</b>", "<b>x</b>"},
        {"<font style=\"color:red\" class=\"\\e105\">x</font>", "<font style=\"color: red\">x</font>"},
    };
    for (const auto& c : cases) {
        // The input needs P() as well as the expectation: the sanitizer keeps a picture only from
        // the program folder, and with {P} left in, the first row would lose its image.
        const std::string text = P(c.Text);
        const TChatLineArgs args{.SenderNick = "甲", .Text = text, .SenderId = 5, .OwnId = 99};
        const std::string line = FormatChatLine(context_, args);
        EXPECT_NE(line.find(P(c.Shown) + " (09:05:03)"), std::string::npos) << c.Text << "\n" << line;
    }
}

// The time stamp of the lines: on a given clock it follows every reading; on
// the local clock it is the local time of the call, to the second.
TEST_F(ChatLinesTest, TheClockTextIsTheTimeOfTheCall) {
    double now = testing::kFixedNow;
    // The clock captures now by reference, so assigning to now moves the time this context reads.
    // now is declared first and therefore outlives the context.
    const THtmlContext given(folder_.Path(), [&now] { return TDateTime(now); });
    // The order of the rows matters. The clock goes one second forward, then to midnight and to
    // the last second of a day, and finally back to the first reading. A text kept from an earlier
    // reading, or a clock that only runs forward, would fail a row.
    const struct {
        double Days;
        const char* Shown;
    } readings[] = {{testing::kFixedNow, "09:05:03"},
                    {testing::kFixedNow + 1.0 / 86400, "09:05:04"},
                    {46088.0, "00:00:00"},
                    {46088.0 + 86399.0 / 86400, "23:59:59"},
                    {testing::kFixedNow, "09:05:03"}};
    for (const auto& r : readings) {
        now = r.Days;
        EXPECT_EQ(given.ClockText(), r.Shown);
    }

    const THtmlContext local(folder_.Path());
    // The second may change between the calls, so the shown time is bracketed by two readings and
    // has to equal one of them. This assumes that the three calls cross at most one change of
    // second.
    for (int i = 0; i < 3; ++i) {
        const std::string before = TimeText(TDateTime::Now());
        const std::string shown = local.ClockText();
        const std::string after = TimeText(TDateTime::Now());
        EXPECT_TRUE(shown == before || shown == after) << before << " " << shown << " " << after;
    }
}

// The author's id selects the form. Id 9 gives the signed notice even when the author's name is
// empty, leaving 〖〗 around nothing, and id 0 gives the unsigned room notice. Scripts are removed
// in the room notice as well, although its codes stay unexpanded.
TEST_F(ChatLinesTest, RoomNotice) {
    struct {
        const char* Text;
        const char* Author;
        std::int32_t AuthorId;
        const char* Expected;
    } cases[] = {
        {"a\\e105", "管理'员", 9,
         "<FONT STYLE=\"font:bold; color: black\">〖临时公告〗:</FONT>a<img src=\"{P}Emotions/5.gif\"><FONT "
         "STYLE=\"font:11pt 宋体; color: red\"> －－〖管理&#39;员〗(9)发布</FONT>"},
        {"a\\e105", "", 9,
         "<FONT STYLE=\"font:bold; color: black\">〖临时公告〗:</FONT>a<img src=\"{P}Emotions/5.gif\"><FONT "
         "STYLE=\"font:11pt 宋体; color: red\"> －－〖〗(9)发布</FONT>"},
        // The room notice keeps its codes as written.
        {"a\\e105<script>x</script>", "", 0,
         "<FONT STYLE=\"font:bold; color: black\">【房间公告】:</FONT>a\\e105"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatRoomNotice(context_, c.Text, c.Author, c.AuthorId), P(c.Expected)) << c.Text;
    }
}

// The shipped folder is "emotions/": its pictures pass the sanitizer under
// their real name.
TEST_F(ChatLinesTest, EmotionsFromAFolderInAnotherCaseStayInTheLine) {
    // The file on disk decides the spelling of the folder: the expected source says
    // emotions/5.gif, where the tests without this file expect Emotions/5.gif.
    folder_.AddFile("emotions/5.gif");
    EXPECT_EQ(
        FormatRoomNotice(context_, "a\\e105", "", 9),
        P("<FONT STYLE=\"font:bold; color: black\">〖临时公告〗:</FONT>a<img src=\"{P}emotions/5.gif\"><FONT "
          "STYLE=\"font:11pt 宋体; color: red\"> －－〖〗(9)发布</FONT>"));
}

TEST_F(ChatLinesTest, VideoRequestAndSystemNotice) {
    // The user id 42 has to agree in four places: the visible text, the SPAN's id and the agree
    // and refuse links. The sanitizer strips rm: links from user markup, so these have to be
    // written by the formatter itself.
    EXPECT_EQ(FormatVideoRequest(context_, "x\"y", 42),
              P("<IMG SRC=\"{P}Dat/chat_info.gif\" align=\"texttop\"> <SPAN ID=\"action_42\" "
                "STYLE=\"color:#545454\"><FONT STYLE=\"font: 10pt 宋体; color:red\">x&quot;y(42) "
                "请求连接你的视频, <a "
                "href=\"rm:agree_42\" title=\"同意观看视频\">同意</a>还是<a href=\"rm:refuse_42\" "
                "title=\"拒绝观看视频\">拒绝</a>该请求?</FONT></SPAN><BR>"));
    // A system notice may carry markup, but it is still sanitized: <b> stays and the iframe goes.
    EXPECT_EQ(FormatSystemNotice(context_, "<b>停机</b><iframe src=x></iframe>"),
              P("<img src=\"{P}Dat/SystemNotice.gif\"><BR><b>停机</b>"));
}

// The same args are changed step by step, so the order of the checks matters. Kind 0 puts seal and
// role pictures before an unlinked name, and shows the room beside the time.
TEST_F(ChatLinesTest, HornLines) {
    THornLineArgs args{.Nickname = "号'手",
                       .Text = "hello\\E101<img src=x onerror=alert(1)><script>x</script>",
                       .UserId = 7,
                       .RoomId = 1234,
                       .SealId = 2,
                       .Role = 255,
                       .Level = 0,
                       .Platform = 2,
                       .HornKind = 0};
    EXPECT_EQ(FormatHornLine(context_, args),
              P("<IMG SRC=\"{P}Dat/laba.gif\"><img src=\"{P}Seal/2.png\"><img src=\"{P}Dat/255.gif\"><FONT "
                "STYLE=\"font:bold 9pt 宋体; color: #fd332f\">号&#39;手(7)：</FONT><BR>hello<img "
                "src=\"{P}VIPEmotions/1.gif\"><FONT STYLE=\"font: 10pt 宋体; color: #000000\">(1234房间 "
                "09:05:03)</FONT>"));

    // Kind 1 replaces the seal and role pictures with one picked by Platform (2 gives
    // Platform2.gif), links the name and moves the room into the link's title.
    args.HornKind = 1;
    EXPECT_EQ(
        FormatHornLine(context_, args),
        P("<IMG SRC=\"{P}Dat/Platform2.gif\"><a href=\"id:7:号&#39;手\" class=\"nickrgb\" "
          "title=\"芷语世界喇叭 "
          "房间ID： 1234\" >号&#39;手(7)</a><BR>hello<img src=\"{P}VIPEmotions/1.gif\"><FONT STYLE=\"font: "
          "10pt 宋体; color: #000000\">(09:05:03)</FONT>"));

    // A user's horn of kind 2 gives an empty string, not a partial line.
    args.HornKind = 2;
    EXPECT_EQ(FormatHornLine(context_, args), "");

    // A system horn: no picture, no link, codes as written.
    args.UserId = 0;
    // HornKind is still 2 here, yet a line comes out, so user id 0 has to be tested before the
    // kind.
    EXPECT_EQ(FormatHornLine(context_, args),
              "<FONT STYLE=\"FONT:bold 10pt 宋体; color: red\">【系统消息】</FONT><BR>hello\\E101<FONT "
              "STYLE=\"font: 10pt 宋体; color: #000000\"> 09:05:03</FONT>");
}

TEST_F(ChatLinesTest, DiceLineShowsAStillPicture) {
    // The roll comes before the user id in the arguments. A roll of 4 names both the picture,
    // dice4.gif, and its alt text, while 8 goes into the link and the visible name.
    EXPECT_EQ(
        FormatDiceLine(context_, 4, 8, "<掷>"),
        P("<a href=\"id:8:&lt;掷&gt;\" class=\"nickrgb\">&lt;掷&gt;(8)</a><FONT class=\"nickrgb\">掷出了: "
          "</FONT><IMG SRC=\"{P}Dat/dice4.gif\" align=\"absMiddle\" alt=\"4\">"));
}

}  // namespace
}  // namespace corvane
