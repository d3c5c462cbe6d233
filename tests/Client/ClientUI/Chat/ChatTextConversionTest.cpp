// The editor's page read as chat text: plain text escaped, emotion pictures
// as codes, line breaks as blanks, everything else dropped.

#include "Client/ClientUI/Chat/ChatTextConversion.h"

#include <gtest/gtest.h>

#include "Client/ClientUI/Chat/HtmlChatEdit.h"
#include "Platform/Base/Colors.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/HtmlParser.h"

namespace {

using corvane::THtmlElement;

// Tests how editor markup turns into chat text, mostly through whole bodies. Convert parses a
// fragment, moves its nodes under a fresh body element, where the conversion starts, and returns
// the text; tables of markup and expected text run through it. The last test calls the colour and
// line break routines directly.
std::string Convert(const std::string& innerHtml) {
    auto body = THtmlElement::MakeElement("body");
    for (auto& node : corvane::ParseHtmlFragment(innerHtml))
        body->AppendChild(std::move(node));
    return ChatTextFromBody(*body);
}

struct ConversionCase {
    const char* html;
    const char* text;
};

TEST(ChatTextConversion, BodiesReadAsChatText) {
    const std::string e = "file:///p/Emotions/";
    const std::string vip = "file:///p/VIPEmotions/";
    // A break becomes one blank and blanks at the ends go, while a non-breaking space between x
    // and y leaves xy. The text ends with the first line, so a second paragraph or what follows a
    // line feed is left out. The body with zero characters further down is given its length, 12,
    // because a plain literal would end at the first zero.
    const ConversionCase cases[] = {
        {"a&lt;b", "a&lt;b"},
        {"a &amp; b &gt; c", "a &amp; b &gt; c"},
        {"one<BR><!--  -->two", "one two"},
        {"one<BR>two", "one two"},
        {"  &nbsp; &nbsp; ", ""},
        {"", ""},
        {"<BR><!--  --> ", ""},
        {"x&nbsp;y", "xy"},
        {"<B>bold</B> <FONT color=\"red\">red</FONT>", "bold red"},
        {"<P>first</P><P>second</P>", "first"},
        {"line one\r\nline two", "line one"},
    };
    for (const ConversionCase& c : cases)
        EXPECT_EQ(Convert(c.html), c.text) << c.html;
    // A zero character would end the text on its way; the receivers drop it.
    EXPECT_EQ(Convert(std::string("a\0b<B>\0</B>c", 12)), "abc");
}

TEST(ChatTextConversion, EmotionPicturesBecomeCodesAndOtherPicturesAreDropped) {
    // The picture's number is raised by 100 and put behind \e, or \E for the VIP folder: 12 gives
    // \e112, 7 gives \E107 and 999 gives \e1099. The names smile.gif, 12.png and the five-digit
    // 12345.gif give no code, while GIF in capitals is accepted.
    const ConversionCase cases[] = {
        {"hi<IMG src=\"file:///p/Emotions/12.gif\"><IMG src=\"file:///p/VIPEmotions/7.gif\">",
         "hi\\e112\\E107"},
        {"<IMG src=\"file:///p/Emotions/1.gif\"> <IMG src=\"file:///p/Emotions/999.GIF\">", "\\e101 \\e1099"},
        {"a<IMG src=\"file:///p/Emotions/smile.gif\">b", "ab"},
        {"a<IMG src=\"file:///p/Emotions/12.png\">b", "ab"},
        {"a<IMG src=\"file:///p/Emotions/12345.gif\">b", "ab"},
        {"a<IMG>b", "ab"},
        {"<IMG src=\"file:///p/Emotions/x.gif\">", ""},
    };
    for (const ConversionCase& c : cases)
        EXPECT_EQ(Convert(c.html), c.text) << c.html;
}

TEST(ChatTextConversion, UnitRoutines) {
    EXPECT_EQ(ColorToHtml(0x0000FF), "#FF0000");
    // The lowest byte is red, so 0x123456 is written from its end: 56, 34, 12.
    EXPECT_EQ(ColorToHtml(0x123456), "#563412");
    EXPECT_EQ(ColorToHtml(0), "#000000");
    // System colours are resolved first: clWindowText is no dark red "#080000".
    EXPECT_EQ(ColorToHtml(corvane::clWindowText),
              ColorToHtml(static_cast<corvane::TColor>(corvane::ColorToRGB(corvane::clWindowText))));
    EXPECT_NE(ColorToHtml(corvane::clWindowText), "#080000");
    // The marker is the break together with its comment, and blanks at the ends are trimmed; a
    // bare break, as in the next check, stays.
    EXPECT_EQ(ReplaceLineBreakMarker("  a<BR><!--  -->b<BR><!--  -->c "), "a b c");
    EXPECT_EQ(ReplaceLineBreakMarker("a<BR>b"), "a<BR>b");
}

}  // namespace
