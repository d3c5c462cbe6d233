// The one-pass sanitizer, style rules and emotion codes against the token
// reader they replace (TokenSanitizer.h): on tricky lines and on many lines
// made of tricky pieces, the output is the same byte for byte.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/HtmlSanitizer.h"
#include "Corvane/Html/StyleSanitizer.h"
#include "HtmlTestSupport.h"
#include "Platform/Base/Text.h"
#include "TokenSanitizer.h"

namespace corvane {
namespace {

using testing::HtmlTest;
using testing::TTokenSanitizer;

// Holds the comparison shared by the tests that work on whole lines. Each string goes through both
// readers in four ways: plain, with emotion codes, appended to existing text, and through the code
// expanders alone. All four are EXPECTs, so one bad line reports each way in which it differs.
class SanitizerSameOutputTest : public HtmlTest {
protected:
    // The base class is built first, so context_ already exists when its sanitizer is handed to
    // oracle_.
    SanitizerSameOutputTest() : oracle_(context_.Sanitizer()) {}

    // Plain, and with the emotion codes of the text runs replaced as a chat
    // line's text has them.
    void ExpectSame(std::string_view html) const {
        const THtmlSanitizer& sanitizer = context_.Sanitizer();
        EXPECT_EQ(sanitizer.Sanitize(html), oracle_.Sanitize(html)) << html;
        // Both callbacks take a text run and add to `out`, so either fits the sanitizer's hook.
        // This one lets the one-pass code write straight to the end of the buffer; the other
        // appends a finished string.
        const auto oneCodes = [this](std::string_view run, std::string& out) {
            AppendEmotionCodes(context_, run, out);
        };
        const auto twoPassCodes = [this](std::string_view run, std::string& out) {
            out += testing::TwoPassEmotionCodes(context_, run);
        };
        EXPECT_EQ(sanitizer.Sanitize(html, oneCodes), oracle_.Sanitize(html, twoPassCodes)) << html;
        // The prefix shows that AppendSanitized adds to what the buffer holds: a version that
        // cleared or overwrote it would lose "kept ".
        std::string appended = "kept ";
        sanitizer.AppendSanitized(html, appended, oneCodes);
        EXPECT_EQ(appended, "kept " + oracle_.Sanitize(html, twoPassCodes)) << html;
        // Here the raw line skips the sanitizer, so the two code expanders also meet tags, broken
        // markup and NUL bytes that a sanitized text run might not hand them.
        EXPECT_EQ(ExpandEmotionCodes(context_, html), testing::TwoPassEmotionCodes(context_, html)) << html;
    }

    // Gives the expected side of the sanitizer comparisons; it is built from the same sanitizer
    // object that it is checked against.
    TTokenSanitizer oracle_;
};

// Lines that found faults in readers before: each piece of the grammar at an
// edge, broken, nested or repeated.
TEST_F(SanitizerSameOutputTest, TrickyLines) {
    const std::string pic = P("{P}");
    // Strings with NUL bytes are built with an explicit length, since a plain literal would end at
    // the first one; the length 12 also takes in the literal's closing NUL. In the attribute
    // lines, "color" is the sixteenth real attribute in the first and third, and the seventeenth
    // in the second.
    const std::vector<std::string> lines = {
        "",
        "plain 你好",
        // Nested, overlapping and unclosed elements.
        "<b><i><u>x</b>y</i>z</u>",
        "<font size=7><b>loud",
        "<p align=CENTER><span class=\"a nickrgb  b red\">x</span></P>",
        "</b>stray end<b>open",
        "<B><b><B>deep</b></B>",
        std::string(40, '<') + "b>" + std::string(40, '>'),
        "<a href=\"mic:5_77\" class=\"RED Big\" title='t\"q' style=\"COLOR:red\">m</a><a "
        "href=\"id:5:x\">no</a>",
        // Broken tags and markup that is no tag.
        "<b",
        "<b ",
        "<b class=\"x",
        "<b class='x>y",
        "a<b<c>d",
        "1 < 2 > 0",
        "<",
        ">",
        "<>",
        "</>",
        "</ b>",
        "<!-- c -->x<!-- open",
        "<!doctype html>x",
        "<?php x ?>y",
        "<!x",
        "</1>",
        "<b =x ==y class= z/ >w</b>",
        "<img/src=\"{P}Dat/1.gif\"/>",
        "<br/><BR /><br class=x>",
        "<img src=\"{P}Dat/1.gif\" src=\"{P}Dat/2.gif\">",
        "<img src=\"{P}Dat/1.gif\" SRC=\"http://x/\">",
        // Past the sixteen attributes a tag is read with, lone "=" not counted.
        "<font a=1 b=2 c=3 d=4 e=5 f=6 g=7 h=8 i=9 j=10 k=11 l=12 m=13 n=14 o=15 = color=red>x</font>",
        "<font a=1 b=2 c=3 d=4 e=5 f=6 g=7 h=8 i=9 j=10 k=11 l=12 m=13 n=14 o=15 p=16 color=red>x</font>",
        "<font a=1 b=2 c=3 d=4 e=5 f=6 g=7 h=8 i=9 j=10 k=11 l=12 m=13 n=14 o=15 color=red>x</font>",
        "<img src=\"{P}dat/../x.gif\"><img src=\"http://x/1.gif\"><img alt=a>",
        "<img WIDTH=10% height=1234 border=12345 align=absMiddle alt=\"&quot;<>\" title=x "
        "src='{P}Seal/3.png'>",
        // Elements dropped with their content.
        "<script>alert(1)</script>ok",
        "<SCRIPT>x</script >y</SCRIPT>z",
        "<script/>after",
        "<style>never closed",
        "<title>a</titles>b</title>c",
        "<svg><b>x</b></svg>after",
        "<textarea></textarea",
        // Entities.
        "a &amp; b &lt;c&gt; &nbsp; &#20320; &#x4F60; &#0; &#x0000; &bogus; & ;&#; &#x; &amp",
        "<font face=\"&#23435;&#20307;\" color=\"&#x66;f0\" size=\"&#43;2\">x</font>",
        "<span style=\"color:&#35;ff0000; font-family: &quot;Arial&quot;\">q</span>",
        "<font color=\"ff0000&#0;\">z</font>",
        std::string("nul\0in\0text", 12),
        std::string("<b cl\0ass=x>y</b>", 17),
        // Styles.
        "<FONT STYLE=\"font:10pt 宋体; color=#FF0000\">你好</FONT>",
        "<span style=\"color: rgb(1, 2, 3); background-color: RGB(10%,20%,30%); font-family: 'a "
        "b'\">x</span>",
        "<span style=\"color: url(x); font: expression(1); font-size: 9pt /* c */; ; : ; color\">x</span>",
        "<span style=\"font-family: \\'x\\'; font: \" a\">x</span>",
        // Emotion codes at every edge.
        "\\e105",
        "\\E102",
        "\\e105\\E102\\e106",
        "\\E\\e101",
        "\\e\\E105",
        "\\E\\E105",
        "\\e\\e105",
        "\\e10",
        "x\\e",
        "\\",
        "\\\\e105",
        "\\e1050",
        "\\e05 \\e99x \\e100 \\e101 \\e999 \\E1000",
        "\\e1<b>05</b>",
        "<\\e105",
        "\\e105<",
        "\\e10<!-- -->5",
        "&amp;\\e105&gt;\\E110",
        "<b title=\"\\e105\">\\e105</b>",
        "<img src=\"{P}Emotions/5.gif\">\\e105",
        "\\E1\\e105",
        "\\E10\\e105",
        "\\E\\e105\\E105",
        // GBK text read as UTF-8, and a character whose GBK form ends in "\".
        GbkToUtf8("\xB4\xF3\xBC\xD2\xBA\xC3\\e105"),
        "\xB4\xF3\xBC\xD2<b>\xBA\xC3</b>\\e105\xD5\\",
        "乗e105乗",
        "\xE4\xB8",
        "<b>\xFF\xFE</b>",
    };
    for (const std::string& line : lines) {
        std::string html = line;
        // The search resumes where the URL was just put in, not after it, so the loop ends only
        // because the URL itself holds no "{P}". Lines with two pictures get both replaced.
        for (std::size_t at = html.find("{P}"); at != std::string::npos; at = html.find("{P}", at))
            html.replace(at, 3, pic);
        ExpectSame(html);
    }
}

TEST_F(SanitizerSameOutputTest, StylesAndColours) {
    // Each string is used twice, as a style list and as a single colour value, so the colour
    // readers also see whole declarations such as "color: Red" and must still agree on them.
    const char* const styles[] = {
        "",
        ";",
        "color",
        "color:",
        "COLOR: Red",
        " color = ff0000 ",
        "color: #ff0000; color: 123",
        "background-color: rgb(1,2,3)",
        "color: rgb(1,2)",
        "color: rgb(a,b,c)",
        "color: RGB(1, 2, 3)",
        "color: rgb(",
        "color: #",
        "font: bold 10pt 宋体",
        "font-family: \"Arial\"",
        "font-family: 'a",
        "font-size: 9pt; position: absolute; width: 1px",
        "font:\x01 x \x02",
        "text-align: center;;;",
        "letter-spacing: 1px; word-spacing: 2px; vertical-align: top; line-height: 1.5",
        "font-variant: small-caps; text-decoration: underline; font-weight: 700; font-style: italic",
    };
    for (const char* css : styles) {
        EXPECT_EQ(SanitizeStyle(css), testing::TokenStyle(css)) << css;
        EXPECT_EQ(SanitizeColorValue(css), testing::TokenColorValue(css)) << css;
        std::string appended = "x";
        // The return value must say whether anything was added: when the token reader yields an
        // empty style, the call returns false and the buffer stays "x".
        EXPECT_EQ(AppendSanitizedStyle(css, appended), !testing::TokenStyle(css).empty()) << css;
        EXPECT_EQ(appended, "x" + testing::TokenStyle(css)) << css;
    }
}

// Lines put together from the pieces above at random (a fixed seed, so a
// failure shows again): the pieces meet each other at every edge.
TEST_F(SanitizerSameOutputTest, LinesMadeOfTrickyPieces) {
    const std::string pic = P("{P}");
    // Many pieces are halves that become markup only beside others: "<font ", "color=", "red" and
    // ">" in a row make a full tag, and "\\", "e" and "105" make an emotion code. "\xD5" before
    // "\\" forms a GBK pair whose second byte is the backslash. The NUL piece needs the count
    // constructor, because a literal would give an empty string.
    const std::vector<std::string> pieces = {
        "<",
        ">",
        "</",
        "/>",
        "<!--",
        "-->",
        "<!",
        "=",
        "\"",
        "'",
        " ",
        "&",
        "&amp;",
        "&#0;",
        "&#65;",
        "&lt",
        ";",
        "\\",
        "\\e",
        "\\E",
        "105",
        "1",
        "0",
        "e",
        "E",
        "<b>",
        "</b>",
        "<B ",
        "<font ",
        "</font>",
        "<a ",
        "</a>",
        "<img ",
        "<br>",
        "<p ",
        "<span ",
        "</span>",
        "<script>",
        "</script>",
        "<style",
        "</style >",
        "class=",
        "style=",
        "color=",
        "size=",
        "face=",
        "href=",
        "src=",
        "title=",
        "alt=",
        "width=",
        "align=",
        "\"mic:1\"",
        "\"id:1:x\"",
        "\"" + pic + "Dat/1.gif\"",
        pic + "Emotions/",
        "red",
        "nickrgb",
        "\"color: red\"",
        "font-family:",
        "rgb(1,2,3)",
        "#fff",
        "宋体",
        "大家好",
        "\xB4\xF3",
        "\xD5",
        std::string(1, '\0'),
        "\t",
        "\n",
        "x",
        "top",
        "+2",
    };
    // mt19937 yields the same numbers everywhere, but the standard leaves the distributions'
    // mapping open, so another standard library may build different lines from this seed.
    std::mt19937 random(46);
    // Both bounds are inclusive, hence the -1. Adding or removing a piece changes this range, and
    // with it the lines that the seed produces.
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 24);
    for (int line = 0; line < 20000; ++line) {
        std::string html;
        for (int n = length(random); n > 0; --n)
            html += pieces[piece(random)];
        ExpectSame(html);
        // HasFailure also counts EXPECT failures, which don't leave ExpectSame, so all four
        // comparisons of the failing line are reported before the test stops.
        if (::testing::Test::HasFailure())
            return;  // one line shows it; the rest would only repeat it
    }
}

}  // namespace
}  // namespace corvane
