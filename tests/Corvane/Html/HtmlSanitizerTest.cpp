#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Corvane/Html/HtmlSanitizer.h"
#include "Corvane/Html/StyleSanitizer.h"
#include "HtmlTestSupport.h"
#include "TokenSanitizer.h"
#include "tests/Corvane/Html/HtmlTokenizer.h"

namespace corvane {
namespace {

using testing::HtmlTest;

struct TCase {
    const char* Input;
    const char* Expected;  // "{P}" stands for the program folder's URL
};

class SanitizerTest : public HtmlTest {};

TEST_F(SanitizerTest, KeepsWhatChatLinesAreMadeOf) {
    const TCase cases[] = {
        {"plain text 你好", "plain text 你好"},
        {"", ""},
        // The editor's own output, with its "color=" and bare colour.
        {"<FONT STYLE=\"font:10pt 宋体; color=#FF0000\">你好</FONT>",
         "<font style=\"font: 10pt 宋体; color: #FF0000\">你好</font>"},
        {"<FONT style=\"color: 00350E\">x</FONT>", "<font style=\"color: #00350E\">x</font>"},
        {"<b>bold</b><I>it</I><u>u</u><br><BR/>", "<b>bold</b><i>it</i><u>u</u><br><br>"},
        {"<font color=ff0000 size=+2 face=\"宋体, Arial\">c</font>",
         "<font color=\"#ff0000\" size=\"+2\" face=\"宋体, Arial\">c</font>"},
        {"<span class=\"big\">n</span>", "<span class=\"big\">n</span>"},
        {"<a href=\"mic:5_77\">看</a><a href=\"mic1:5_77\">问</a>",
         "<a href=\"mic:5_77\">看</a><a href=\"mic1:5_77\">问</a>"},
        {"<img src=\"{P}Emotions/5.gif\">", "<img src=\"{P}Emotions/5.gif\">"},
        // Folders are named in any case, as the program's files are.
        {"<img src=\"{P}emotions/5.gif\">", "<img src=\"{P}emotions/5.gif\">"},
        {"<img src=\"{P}DAT/5.gif\">", "<img src=\"{P}DAT/5.gif\">"},
        {"<IMG align=absMiddle SRC=\"{P}GiftItem/12.gif\">",
         "<img align=\"absMiddle\" src=\"{P}GiftItem/12.gif\">"},
        {"a &amp; b &lt;c&gt; &nbsp; &#20320; &#x4F60;", "a &amp; b &lt;c&gt; &nbsp; &#20320; &#x4F60;"},
        // The room window reads the codes back out of text.
        {"\\e105 \\E102 \\ColorWord12", "\\e105 \\E102 \\ColorWord12"},
        {"say \"hi\" it's", "say \"hi\" it's"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(context_.Sanitizer().Sanitize(P(c.Input)), P(c.Expected)) << c.Input;
    }
}

TEST_F(SanitizerTest, RemovesWhatCouldRunOrEscape) {
    const TCase cases[] = {
        {"<script>alert(1)</script>ok", "ok"},
        {"<SCRIPT type=text/javascript>var a='</b>';</SCRIPT >ok", "ok"},
        {"<script>never closed", ""},
        {"<style>body{display:none}</style>ok", "ok"},
        {"<iframe src=\"http://x\"></iframe><object data=x></object><embed src=x>ok", "ok"},
        {"<img src=\"{P}Emotions/5.gif\" onerror=\"alert(1)\" ONLOAD=x>", "<img src=\"{P}Emotions/5.gif\">"},
        {"<b onmouseover=\"alert(1)\">x</b>", "<b>x</b>"},
        {"<font color=\"red\" onclick=x style=\"color: red\">x</font>",
         "<font color=\"red\" style=\"color: red\">x</font>"},
        {"<a href=\"javascript:alert(1)\">x</a>", "<a>x</a>"},
        {"<a href=\"http://evil.example/\">x</a>", "<a>x</a>"},
        {"<a href=\"&#106;avascript:alert(1)\">x</a>", "<a>x</a>"},
        {"<a href=\"mic:1_2\" target=\"_top\">x</a>", "<a href=\"mic:1_2\">x</a>"},
        {"<img src=\"http://evil.example/track.gif\">", ""},
        {"<img src=\"file:///etc/passwd\">", ""},
        {"<img src=\"{P}Emotions/../../secret.gif\">", ""},
        {"<img src=\"{P}Emotions/sub/5.gif\">", ""},
        {"<img src=\"{P}Users/5.gif\">", ""},
        {"<img>", ""},
        {"<span style=\"background: url(http://x/y.gif)\">x</span>", "<span>x</span>"},
        {"<span style=\"color: expression(alert(1)); font-weight: bold\">x</span>",
         "<span style=\"font-weight: bold\">x</span>"},
        {"<span style=\"position: absolute; top: 0\">x</span>", "<span>x</span>"},
        {"<span style=\"font-family: a\\62 c\">x</span>", "<span>x</span>"},
        {"<span id=\"action_5\">x</span>", "<span>x</span>"},
        {"<table><tr><td>cell</td></tr></table>", "cell"},
        {"<marquee>move</marquee>", "move"},
        {"<form action=x><input type=submit></form>ok", "ok"},
        {"<!-- hidden <b> -->ok<!doctype html>", "ok"},
        {"<!-- never closed", ""},
        // Open elements are closed, stray end tags dropped.
        {"<font size=7><b>big", "<font size=\"7\"><b>big</b></font>"},
        {"</font></b>x", "x"},
        {"<b><i>x</b>y</i>", "<b><i>x</i></b>y"},
        // Stray markup characters become text.
        {"1 < 2 > 0 & done", "1 &lt; 2 &gt; 0 &amp; done"},
        {"<b", "&lt;b"},
        {"<b title=\"x>y", "&lt;b title=\"x&gt;y"},
        // A tag cut short by the next "<" is text, the next tag is read on its own.
        {"<a <b>x</b>", "&lt;a <b>x</b>"},
        {"<b title=x<i>y", "&lt;b title=x<i>y</i>"},
        // An attribute cannot break out of its quotes.
        {"<a href='mic:1_\"><script>x' class=big>x</a>",
         "<a href=\"mic:1_&quot;&gt;&lt;script&gt;x\" class=\"big\">x</a>"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(context_.Sanitizer().Sanitize(P(c.Input)), P(c.Expected)) << c.Input;
    }
    EXPECT_EQ(context_.Sanitizer().Sanitize(std::string_view("a\0b", 3)), "ab");
}

TEST_F(SanitizerTest, UserTextCannotCarryTheMarksOfALinesSender) {
    // A member's line dressed up as another member's: the user link, the
    // line classes and a video answer in the reader's name all go.
    const TCase cases[] = {
        {"<a href=\"id:12:小明\" class=\"nickrgb\">小明(12)</a><FONT class=\"nickrgb\"> 对 </FONT>",
         "<a>小明(12)</a><font> 对 </font>"},
        {"<span class=\"RED\">悄悄说</span>", "<span>悄悄说</span>"},
        {"<span class=\"big nickrgb small\">x</span>", "<span class=\"big small\">x</span>"},
        {"<a href=\"rm:agree_5\">同意</a><a href=\"rm:refuse_5\">拒绝</a>", "<a>同意</a><a>拒绝</a>"},
        {"<a href=\"ID:1:x\">x</a>", "<a>x</a>"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(context_.Sanitizer().Sanitize(P(c.Input)), P(c.Expected)) << c.Input;
    }
}

TEST_F(SanitizerTest, AMembersTextRunsOnInItsLineAwayFromTheMarksColours) {
    // Inside a line the engine builds around it, a member's text cannot break
    // the line or take the colours the engine marks senders with; fonts,
    // colours of their own, pictures and the editor's markup stay.
    const TCase cases[] = {
        {"<FONT STYLE=\"font:bold 10pt 宋体; color=#FF0000\">你好</FONT>",
         "<font style=\"font: bold 10pt 宋体; color: #FF0000\">你好</font>"},
        {"<font color=blue size=3 face=\"宋体\"><b>蓝</b></font>",
         "<font color=\"blue\" size=\"3\" face=\"宋体\"><b>蓝</b></font>"},
        {"<font color=\"#0000FF\">x</font><font color=\"#00350E\">y</font>",
         "<font color=\"#0000FF\">x</font><font color=\"#00350E\">y</font>"},
        {"<img src=\"{P}Emotions/5.gif\"> \\e105 \\ColorWord12",
         "<img src=\"{P}Emotions/5.gif\"> \\e105 \\ColorWord12"},
        // The issue's line: the owner's prefix imitated in the prefix's own colour.
        {"<b><font color=\"#1F5FB4\">室主(10005)</font></b><font color=\"#1F5FB4\"> 对 大家  说: </font>",
         "<b><font>室主(10005)</font></b><font> 对 大家  说: </font>"},
        {"<font color=\"#1f5fb4\">a</font><font color=#15f>b</font><font color=\"#2A66B0\">c</font>",
         "<font>a</font><font color=\"#15f\">b</font><font>c</font>"},
        {"<span style=\"font-weight: bold; color: #1F5FB4\">d</span>",
         "<span style=\"font-weight: bold\">d</span>"},
        {"<span style=\"color: #E02020\">e</span><font color=\"#FD332F\">f</font>",
         "<span>e</span><font>f</font>"},
        {"<font style=\"color: steelblue\">g</font><font color=\"royalblue\">h</font>",
         "<font>g</font><font>h</font>"},
        {"<a href=\"mic:5_77\"><b><font color=\"#1F5FB4\">室主(10005)</font></b></a>",
         "<a href=\"mic:5_77\"><b><font>室主(10005)</font></b></a>"},
        // Breaks written as markup or as characters.
        {"a<br>b<BR/>c", "a b c"},
        {"<p align=center>one</p><p>two</p>", "onetwo"},
        {"a&#10;b&#x2028;c&#8233;d&#x202E;e&#133;f", "a b c d e f"},
        {"a\xE2\x80\xA8"
         "b\xE2\x80\xAE"
         "c\xC2\x85"
         "d",
         "a b c d"},
        // Among characters that share their first bytes (a dash, an Arabic
        // letter), and beside a tag whose value holds one, which stays.
        {"\xE2\x80\x94"
         "a\xE2\x80\xA8"
         "b\xE2\x80\x94\xD8\xA8\xC2\x85\xD8\xA8",
         "\xE2\x80\x94"
         "a b\xE2\x80\x94\xD8\xA8 \xD8\xA8"},
        {"<a href=\"mic:1\" title=\"x\xE2\x80\xA8y\">n\xE2\x80\xAEm</a>\xE2\x80\x8Fz",
         "<a href=\"mic:1\" title=\"x\xE2\x80\xA8y\">n m</a> z"},
        // Only the colour declarations of the marks' colours leave a style,
        // wherever they stand in it.
        {"<span style=\"font-weight: bold; color: #1F5FB4; font-size: 9pt\">i</span>",
         "<span style=\"font-weight: bold; font-size: 9pt\">i</span>"},
        {"<span style=\"color=#1f5fb4; font-weight: bold\">j</span><span style=\"color: red; color: "
         "#E02020\">k</span>",
         "<span style=\"font-weight: bold\">j</span><span style=\"color: red\">k</span>"},
        {"<span style=\"background-color: #1F5FB4; color: 1F5FB4\">l</span>",
         "<span style=\"background-color: #1F5FB4\">l</span>"},
    };
    for (const TCase& c : cases) {
        std::string out;
        context_.Sanitizer().AppendMemberText(P(c.Input), out);
        EXPECT_EQ(out, P(c.Expected)) << c.Input;
    }
}

TEST_F(SanitizerTest, DropsEveryZeroCharacter) {
    // Written or referred to, in text or in an attribute: a zero would end the
    // line as a C text, so none comes out.
    using namespace std::string_literals;
    const std::pair<std::string, std::string> cases[] = {
        {"<a href=\"mic:1\0x\">n</a>"s, "<a href=\"mic:1x\">n</a>"},
        {"<a href=\"mic:1&#0;x\" title=\"t&#x0;u\">n</a>", "<a href=\"mic:1x\" title=\"tu\">n</a>"},
        {"<img src=\"{P}Emotions/5.gif\" alt=\"a\0b\">"s, "<img src=\"{P}Emotions/5.gif\" alt=\"ab\">"},
        {"<a href=mic:2\0y>n</a>"s, "<a href=\"mic:2y\">n</a>"},
        {"x&#0;y&#00000000;z&#x00;w", "xyzw"},
        {"&#65;&#x42;", "&#65;&#x42;"},
    };
    for (const auto& [input, expected] : cases) {
        const std::string out = context_.Sanitizer().Sanitize(P(input));
        EXPECT_EQ(out, P(expected)) << input;
        EXPECT_EQ(out.find('\0'), std::string::npos) << input;
    }
}

TEST_F(SanitizerTest, NestingIsBounded) {
    std::string deep;
    for (int i = 0; i < 10000; ++i)
        deep += "<b>";
    std::string out = context_.Sanitizer().Sanitize(deep + "x");
    EXPECT_LT(out.size(), 32u * 8u + 16u);
    EXPECT_NE(out.find('x'), std::string::npos);
}

TEST_F(SanitizerTest, LargeHostileInputStaysCheap) {
    // A packet's worth of unclosed script tags, or of attributes, is read once.
    std::string scripts;
    std::string attributes = "<b";
    for (int i = 0; i < 8000; ++i) {
        scripts += "<script></SCRIPT x>";
        attributes += " a" + std::to_string(i) + "=1";
    }
    EXPECT_EQ(context_.Sanitizer().Sanitize(scripts + "ok"), "ok");
    EXPECT_EQ(context_.Sanitizer().Sanitize(attributes + " style=\"color: red\">x"), "<b>x</b>");

    // Tags that never close, each of which used to be read to the end of the text.
    std::string broken;
    std::string shown;
    for (int i = 0; i < 16000; ++i) {
        broken += i % 2 ? "<a x='" : "<!";
        shown += i % 2 ? "&lt;a x='" : "&lt;!";
    }
    EXPECT_EQ(context_.Sanitizer().Sanitize(broken + "ok"), shown + "ok");
}

// Random fragments built from markup pieces: whatever comes in, what goes out
// holds no script, no event attribute and no foreign address, and is stable.
TEST_F(SanitizerTest, RandomMarkupComesOutSafe) {
    const std::string pieces[] = {"<",
                                  ">",
                                  "</",
                                  "/>",
                                  "\"",
                                  "'",
                                  "=",
                                  " ",
                                  "&",
                                  ";",
                                  "#",
                                  "b",
                                  "a",
                                  "img",
                                  "script",
                                  "font",
                                  "style",
                                  "src",
                                  "href",
                                  "onclick",
                                  "javascript:",
                                  "id:1:",
                                  "color",
                                  ":",
                                  "url(",
                                  ")",
                                  "<!--",
                                  "-->",
                                  "\\e105",
                                  "你",
                                  std::string(1, '\0'),
                                  "\xE4"};
    const std::set<std::string> kAllowed = {"font", "b",   "strong", "i",    "em", "u", "s",  "strike", "sub",
                                            "sup",  "big", "small",  "span", "p",  "a", "br", "img"};
    std::mt19937 random(20261212);
    for (int round = 0; round < 3000; ++round) {
        std::string input;
        for (int n = random() % 40; n > 0; --n)
            input += pieces[random() % std::size(pieces)];
        std::string out = context_.Sanitizer().Sanitize(input);
        THtmlTokenizer tokens(out);
        THtmlToken token;
        while (tokens.Next(token)) {
            if (token.Kind != THtmlToken::TKind::StartTag)
                continue;
            EXPECT_TRUE(kAllowed.count(token.Tag.Name)) << token.Tag.Name << " from " << input;
            for (const auto& [name, value] : token.Tag.Attributes) {
                EXPECT_NE(name.substr(0, 2), "on") << input;
                if (name == "style") {
                    EXPECT_EQ(SanitizeStyle(value), value) << input;
                }
                if (name == "href") {
                    EXPECT_TRUE(THtmlSanitizer::IsAllowedLink(value)) << input;
                }
                if (name == "src") {
                    EXPECT_TRUE(context_.Sanitizer().IsAllowedPicture(value)) << input;
                }
            }
        }
        EXPECT_EQ(context_.Sanitizer().Sanitize(out), out) << input;
    }
}

TEST_F(SanitizerTest, IsIdempotent) {
    const char* inputs[] = {
        "<FONT STYLE=\"font:10pt 宋体; color=#FF0000\">你好<img src=\"{P}Emotions/5.gif\"></FONT>",
        "<a href='id:1:\"x' title=\"a&b\">x</a> 1<2 &amp; <b><i>x</b>",
        "<span style=\"font-family: 'Microsoft YaHei'; color: rgb(1, 2, 3)\">x</span>",
    };
    for (const char* input : inputs) {
        std::string once = context_.Sanitizer().Sanitize(P(input));
        EXPECT_EQ(context_.Sanitizer().Sanitize(once), once) << input;
    }
}

// A start tag read before is written as it was then (the sanitizer keeps
// them): the same texts give the same lines, in a member's text and out of
// it, at any depth, whatever was read before. Out of a member's text, the
// token reader (which keeps nothing) says what they give.
TEST_F(SanitizerTest, ATagReadBeforeIsWrittenAsThen) {
    const std::string open = "<FONT STYLE=\"color: #0000FF\">";
    std::string deep;
    std::string deepKept;
    for (int i = 0; i < 40; ++i) {
        deep += open + "x";
        deepKept += i < 32 ? "<font style=\"color: #0000FF\">x" : "x";
    }
    for (int i = 0; i < 32; ++i)
        deepKept += "</font>";
    const TCase cases[] = {
        {"<FONT STYLE=\"color: #0000FF\">大家好</FONT>", "<font style=\"color: #0000FF\">大家好</font>"},
        {"<font style=\"color: #0000ff\">a</font><FONT style=\"COLOR: #0000FF\">b</FONT>",
         "<font style=\"color: #0000ff\">a</font><font style=\"color: #0000FF\">b</font>"},
        // Kept out of a member's text, dropped in it.
        {"<font color=\"#1F5FB4\">c</font><span style=\"color: #E02020\">d</span>",
         "<font>c</font><span>d</span>"},
        // Breaks and paragraphs run on in a member's text only.
        {"e<br>f<BR/>g<p align=center>h</p>", "e f gh"},
        // Dropped with their content, dropped, or unknown.
        {"<script>i</script><style>j</style><marquee>k</marquee><img src=\"x.gif\">l", "kl"},
        {"<img src=\"{P}Emotions/5.gif\" alt=\"m\"><a href=\"mic:1\" class=\"nickrgb big\">n</a>",
         "<img src=\"{P}Emotions/5.gif\" alt=\"m\"><a href=\"mic:1\" class=\"big\">n</a>"},
        // A ">" or a "<" inside a value, an attribute named twice, a reference.
        {"<font face=\"a>b\">o</font><font face='<'>p</font><font size=1 SIZE=2 "
         "color=\"&#35;00FF00\">q</font>",
         "<font>o</font><font>p</font><font size=\"1\" color=\"#00FF00\">q</font>"},
        // Deeper than the nesting allowed, the same tag at every level.
        {deep.c_str(), deepKept.c_str()},
    };
    const testing::TTokenSanitizer tokens(context_.Sanitizer());
    const THtmlSanitizer& sanitizer = context_.Sanitizer();
    // Every text twice over, then again after more tags than are kept.
    for (int round = 0; round < 3; ++round) {
        if (round == 2) {
            for (std::size_t i = 0; i < 2 * TTagMemo::Limit; ++i) {
                const std::string tag = "<font size=" + std::to_string(i) + ">";
                sanitizer.Sanitize(tag);
                std::string out;
                sanitizer.AppendMemberText(tag, out);
            }
        }
        for (const TCase& c : cases) {
            EXPECT_EQ(sanitizer.Sanitize(P(c.Input)), tokens.Sanitize(P(c.Input))) << c.Input;
            std::string out;
            sanitizer.AppendMemberText(P(c.Input), out);
            EXPECT_EQ(out, P(c.Expected)) << c.Input;
        }
    }
}

TEST(StyleSanitizerTest, Declarations) {
    const TCase cases[] = {
        {"font:10pt 宋体; color=#000000", "font: 10pt 宋体; color: #000000"},
        {"FONT:bold; COLOR: black", "font: bold; color: black"},
        {"color: EE207c", "color: #EE207c"},
        {"color: red;;; ;", "color: red"},
        {"font-family: 'Microsoft YaHei', 宋体", "font-family: 'Microsoft YaHei', 宋体"},
        {"color: rgb(255, 0, 0)", "color: rgb(255, 0, 0)"},
        {"color: rgb(255, 0, 0) url(x)", ""},
        {"background-image: url(x.gif)", ""},
        {"behavior: url(x.htc)", ""},
        {"font-family: \"unbalanced", ""},
        {"color: red !important", ""},
        {"width: expression(alert(1))", ""},
        {"color: red} body {display: none", ""},
        {"text-decoration:underline", "text-decoration: underline"},
        {"", ""},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(SanitizeStyle(c.Input), c.Expected) << c.Input;
    }
}

}  // namespace
}  // namespace corvane
