// Pages as element trees: reading forgiving markup, writing it back as the
// page reports it, and the element calls the windows make.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "Platform/Base/Text.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlParser.h"
#include "Platform/Web/HtmlStyle.h"
#include "Platform/Web/HtmlWriter.h"
#include "Platform/Web/RichTextDocument.h"

namespace corvane {
namespace {

// Drives forgiving markup through the parser and compares what the writer gives back, then makes
// the element calls on a live document. The early tests work on bare node lists or a page tree
// from the parser, and RoundTrip joins the written nodes so that one string comparison covers
// structure, case and escaping. DepthBelow and Repeated serve the tests with huge or deeply nested
// input, which hold the parser to its depth and size caps. The later tests share a fixture with a
// GUI harness and a document, and check that changes to elements show in the markup, in lookups
// and in the rich text built from them.
std::string RoundTrip(std::string_view html) {
    std::string out;
    for (const auto& node : ParseHtmlFragment(html))
        out += WriteOuterHtml(*node);
    return out;
}

// Tag names come back in upper case and attribute names in lower case with quoted values. Open
// paragraphs and list items end where the next one starts, a stray end tag such as </i> is
// dropped, and the first of two equal attributes wins. A "<" that starts no complete tag becomes
// text, so "<div" is written as "&lt;div".
TEST(HtmlTree, FragmentsReadBackAsThePageReportsThem) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<span id=a>x</span>", "<SPAN id=\"a\">x</SPAN>"},
        {"<p>one<p>two", "<P>one</P><P>two</P>"},
        {"a<b>b</i>c", "a<B>bc</B>"},
        {"<img src=\"e/1.gif\"/>", "<IMG src=\"e/1.gif\">"},
        {"x<br>y<!--  -->", "x<BR>y<!--  -->"},
        {"a &lt; b &amp;amp; &nbsp;", "a &lt; b &amp;amp; &nbsp;"},
        {"<a href='id:1:Tom Lee'>T</a>", "<A href=\"id:1:Tom Lee\">T</A>"},
        {"<script>if (a<b) x()</script>", "<SCRIPT>if (a<b) x()</SCRIPT>"},
        {"1 < 2 > 0", "1 &lt; 2 &gt; 0"},
        {"<FONT COLOR=red Color=blue>c</FONT>", "<FONT color=\"red\">c</FONT>"},
        {"<a title=\"&quot;q&quot;\">q</a>", "<A title=\"&quot;q&quot;\">q</A>"},
        {"<ul><li>a<li>b</ul>", "<UL><LI>a</LI><LI>b</LI></UL>"},
        {"<div", "&lt;div"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundTrip(c.in), c.out) << c.in;
}

// Head and body exist even for empty input. Styles and scripts met before the body tag are
// gathered into the head, while loose text such as "plain" goes to the body.
TEST(HtmlTree, PagesGetOneHeadAndOneBody) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<HEAD><STYLE>b{}</STYLE></HEAD><BODY ></BODY>",
         "<HTML><HEAD><STYLE>b{}</STYLE></HEAD><BODY></BODY></HTML>"},
        {"<HTML><STYLE>s</STYLE><script>f()</script><body onkeydown=\"k()\">x</body></html>",
         "<HTML><HEAD><STYLE>s</STYLE><SCRIPT>f()</SCRIPT></HEAD><BODY onkeydown=\"k()\">x</BODY></HTML>"},
        {"plain", "<HTML><HEAD></HEAD><BODY>plain</BODY></HTML>"},
        {"", "<HTML><HEAD></HEAD><BODY></BODY></HTML>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WriteOuterHtml(*ParseHtmlPage(c.in)), c.out) << c.in;
}

// The deepest chain of elements below `node`, walked without recursion.
std::size_t DepthBelow(const THtmlElement& node) {
    std::size_t deepest = 0;
    // An explicit stack of nodes with their depths, starting with the node itself at 0. Text nodes
    // are children too, so they count as a level.
    std::vector<std::pair<const THtmlElement*, std::size_t>> pending{{&node, 0}};
    while (!pending.empty()) {
        const auto [at, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        for (int i = 0; i < at->ChildCount(); ++i)
            pending.emplace_back(at->Child(i), depth + 1);
    }
    return deepest;
}

std::string Repeated(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// The count runs over visible characters since the last space, and a break goes in just before the
// character that would exceed the limit. With limit 4, "abcd" gets none because nothing follows
// it, while "ab" and "cd" in two tags fill the run and the break lands after </b>, right before
// "e". Tags, including a ">" inside a quoted attribute, add nothing to the count, and an entity
// adds one.
TEST(HtmlTree, LongRunsWithoutASpaceGetBreakChancesOutsideTags) {
    const std::string zw = "&#8203;";
    struct Case {
        const char* name;
        std::string html;
        std::string expected;
    };
    const Case cases[] = {
        {"short words stay", "<p>ab cd</p>", "<p>ab cd</p>"},
        {"a run just at the limit stays", "abcd", "abcd"},
        {"a longer run breaks every four", "abcdefghij", "abcd" + zw + "efgh" + zw + "ij"},
        {"a space starts a new run", "abc defgh", "abc defg" + zw + "h"},
        {"the run goes on through tags", "<b>ab</b><b x=\"a>bcdefg\">cd</b>e",
         "<b>ab</b><b x=\"a>bcdefg\">cd</b>" + zw + "e"},
        {"entities and characters count once", "&amp;字&lt;&#x41;z", "&amp;字&lt;&#x41;" + zw + "z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WithBreakChances(c.html, 4), c.expected);
    }
}

TEST(HtmlTree, EachZeroWidthSpaceOfARenderingIsToldAddedOrThePagesOwn) {
    // The UTF-8 bytes of U+200B, the same character that added breaks write as a numeric
    // reference.
    const std::string own = "\xE2\x80\x8B";
    struct Case {
        const char* name;
        std::string html;
        std::vector<bool> ours;
    };
    const Case cases[] = {
        {"none", "ab cd", {}},
        {"added only", "abcdefghij", {true, true}},
        {"the page's own inside a run", "ab" + own + "cdefg", {false, true}},
        {"the page's own in a tag is no text", "<b title=\"" + own + "\">ab</b>", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with leftover values, so the comparison fails unless the call replaces the list
        // instead of appending to it. The case without any break expects it empty.
        std::vector<bool> ours{true, false, true};
        const std::string out = WithBreakChances(c.html, ours, 4);
        EXPECT_EQ(ours, c.ours);
        // Asking for the list must not change the text produced.
        EXPECT_EQ(out, WithBreakChances(c.html, 4));
    }
}

// What the rendering gets leaves out every address or style that would run
// a script, however its words are cased or cut by blanks; the rest is kept,
// escaped for its quotes.
TEST(HtmlTree, TheRenderingGetsNoScriptAddressHoweverItIsWritten) {
    // A match drops the whole attribute and leaves the element. An extra letter in front, as in
    // "jjavascript:", does not save the value, but "javascrip:" is one letter short and stays. The
    // alt text is not an address, so the same words are kept there.
    const struct {
        const char* Html;
        const char* Rendered;
    } cases[] = {
        {"<img src=\"a.gif\">", "<img src=\"a.gif\">"},
        {"<img src=\"javascript:x()\">", "<img>"},
        {"<img src=\" JaVa\tScRiPt :x()\">", "<img>"},
        {"<img src=\"java\nscript:x()\">", "<img>"},
        {"<img src=\"vb script:x\">", "<img>"},
        {"<span style=\"width: EXPRESSION (1)\">s</span>", "<span>s</span>"},
        {"<td background=\"javascript:x\">t</td>", "<td>t</td>"},
        {"<img src=\"javascrip:x()\" alt=\"java script:\">",
         "<img src=\"javascrip:x()\" alt=\"java script:\">"},
        {"<img src=\"jjavascript:\">", "<img>"},
        {"<span style=\"color: red\" title='a \"b\" &amp; c'>s</span>",
         "<span style=\"color: red\" title=\"a &quot;b&quot; &amp; c\">s</span>"},
    };
    for (const auto& c : cases) {
        const auto nodes = ParseHtmlFragment(c.Html);
        ASSERT_EQ(nodes.size(), 1u) << c.Html;
        // Render mode writes tag names in lower case, unlike the default mode that RoundTrip uses.
        EXPECT_EQ(WriteOuterHtml(*nodes[0], THtmlWriteMode::Render), c.Rendered) << c.Html;
    }
}

TEST(HtmlTree, AVeryDeepTreeIsFreedWithoutOverflowingTheStack) {
    auto top = THtmlElement::MakeElement("div");
    // Follows the newest element, since AppendChild returns the child it added. It dangles once
    // the top is reset.
    THtmlElement* at = top.get();
    for (int i = 0; i < 300000; ++i)
        at = at->AppendChild(THtmlElement::MakeElement(i % 2 ? "span" : "div"));
    at->AppendChild(THtmlElement::MakeText("end"));
    // Frees a chain of more than 300000 nodes here. A destructor that called itself for each level
    // would exhaust the stack and end the process before SUCCEED.
    top.reset();
    SUCCEED();
}

TEST(HtmlTree, NestingIsBoundedAndWhatLiesBeyondIsKeptBesideIt) {
    const std::string html = Repeated("<div>", 50000) + "deep" + Repeated("</div>", 50000) + "after";
    const auto nodes = ParseHtmlFragment(html);
    ASSERT_FALSE(nodes.empty());
    // One level beyond the cap is allowed because DepthBelow also counts a text node as a level.
    EXPECT_LE(DepthBelow(*nodes.front()), kMaxHtmlDepth + 1);
    // Text is gathered from all top-level nodes, since content past the depth cap may end up
    // beside the first one.
    std::string text;
    for (const auto& node : nodes)
        text += node->InnerText();
    EXPECT_NE(text.find("deep"), std::string::npos);
    EXPECT_NE(text.find("after"), std::string::npos);
    // Shallow pages keep their shape.
    const std::string shallow = Repeated("<span>", 100) + "x" + Repeated("</span>", 100);
    EXPECT_EQ(RoundTrip(shallow), Repeated("<SPAN>", 100) + "x" + Repeated("</SPAN>", 100));
}

TEST(HtmlTree, OnlyTheCappedStartOfAHugePageIsReadAndCutOnAWholeCharacter) {
    // 3-byte characters from an odd start: the cap falls inside one.
    const std::string html = "<p>a" + Repeated("字", kMaxHtmlBytes / 3 + 1000) + "</p><p>tail</p>";
    const auto nodes = ParseHtmlFragment(html);
    // The first paragraph alone is longer than the cap, so the second is never reached.
    ASSERT_EQ(nodes.size(), 1u);
    const std::string text = nodes.front()->InnerText();
    EXPECT_LE(text.size(), kMaxHtmlBytes);
    // Without the leading one-byte "a", the rest must be whole 3-byte characters. A cut inside one
    // would leave a remainder of 1 or 2.
    EXPECT_EQ((text.size() - 1) % 3, 0u) << "no part of a character is kept";
    EXPECT_EQ(text.find("tail"), std::string::npos);
}

// Pages up to the cap are read in one pass, whatever they hold: each of
// these took time growing with the square of its size (minutes at the cap).
TEST(HtmlTree, APageAtTheCapIsReadInOnePassWhateverItHolds) {
    // Stray "<"s and tags that never end are text, in one node.
    for (const std::string piece : {"< ", "<a", "x<b "}) {
        SCOPED_TRACE(piece);
        // The division rounds down, so the input stays within the cap and must come back complete.
        const std::string html = Repeated(piece, kMaxHtmlBytes / piece.size());
        const auto nodes = ParseHtmlFragment(html);
        ASSERT_EQ(nodes.size(), 1u);
        EXPECT_EQ(nodes.front()->Kind(), THtmlElement::TKind::Text);
        EXPECT_EQ(nodes.front()->Data(), html);
    }
    // Elements by the hundred thousand, side by side in the body.
    constexpr std::size_t kParagraphs = kMaxHtmlBytes / 8;
    // "<p>x</p>" is 8 bytes, so this many copies just fit under the cap.
    const auto page = ParseHtmlPage(Repeated("<p>x</p>", kParagraphs));
    // The two children are the head and the body, which is why the paragraphs are counted under
    // Child(1).
    ASSERT_EQ(page->ChildCount(), 2);
    EXPECT_EQ(static_cast<std::size_t>(page->Child(1)->ChildCount()), kParagraphs);
}

class HtmlDocumentTest : public ::testing::Test {
protected:
    // Declared before the document, so the harness is built first and destroyed last. GoogleTest
    // makes a new fixture for each test, so no page carries over.
    TGuiHarness gui;
    THtmlDocument doc;
};

TEST_F(HtmlDocumentTest, AHugeOrDeeplyNestedPageLoadsAndIsReplacedWithoutCrashing) {
    // 25000 pairs give 50000 levels of nesting. The same document then takes two more pages, so
    // each load also has to free the tree before it.
    doc.LoadFromStream(Repeated("<div><span>", 25000) + "<b id=\"mark\">m</b>" +
                       Repeated("</span></div>", 25000));
    ASSERT_NE(doc.Body(), nullptr);
    EXPECT_LE(DepthBelow(*doc.Body()), kMaxHtmlDepth + 1);
    // 50 MB of markup: only the capped start is read.
    doc.LoadFromStream(Repeated("<p>line of a huge page</p>", 50 * 1024 * 1024 / 26));
    ASSERT_NE(doc.Body(), nullptr);
    // Each paragraph takes 26 bytes, and the extra one allows for a paragraph cut by the cap.
    EXPECT_LE(static_cast<std::size_t>(doc.Body()->ChildCount()), kMaxHtmlBytes / 26 + 1);
    doc.Write("<p id=\"small\">small</p>");
    EXPECT_NE(doc.GetElementById("small"), nullptr);
}

TEST_F(HtmlDocumentTest, ElementsAreFoundByIdAndNameAndTheirContentRewritten) {
    doc.Write(
        "<body><span id=\"action_7\">ask <a href=\"rm:agree_7\">yes</a> <a href=\"rm:refuse_7\">no</a></span>"
        "<input name=\"Account\" id=\"first\"><b name=\"Account\">second</b></body>");
    THtmlElement* action = doc.GetElementById("action_7");
    ASSERT_NE(action, nullptr);
    // Attribute names are looked up without regard to case.
    EXPECT_EQ(action->GetAttribute("ID"), "action_7");
    // The room's rewrite: the id cleared, the content replaced by its own text.
    action->SetId("");
    // Reading the text first drops the links, leaving "ask yes no", and escaping keeps that text
    // from being parsed as markup again.
    action->SetInnerHTML(EscapeHtml(action->InnerText(), heNoBreakSpace));
    // Setting an empty id removes the attribute from the markup, and the old id no longer finds
    // the element.
    EXPECT_EQ(action->OuterHTML(), "<SPAN>ask yes no</SPAN>");
    EXPECT_EQ(doc.GetElementById("action_7"), nullptr);
    // U+FFFC is the object replacement character, standing here for the input field.
    EXPECT_EQ(doc.RichText().toPlainText().toStdString(), "ask yes no\uFFFCsecond")
        << "the field keeps a place for its control, none of its markup shows as text";

    std::vector<THtmlElement*> named = doc.GetElementsByName("Account");
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[0]->TagName(), "INPUT");
    EXPECT_EQ(named[1]->InnerText(), "second");
    EXPECT_EQ(doc.All("first"), named[0]);
    // All accepts an id or a name. Two elements share this name, and the first in the page is
    // returned.
    EXPECT_EQ(doc.All("Account"), named[0]);
    EXPECT_EQ(doc.All("missing"), nullptr);
}

TEST_F(HtmlDocumentTest, InsertionPlacesAndTheirErrors) {
    doc.Write("<body><p id=\"p\">b</p></body>");
    THtmlElement* p = doc.GetElementById("p");
    // Place names are accepted in any case. The paragraph goes from "b" to "bc" to "abc", then the
    // rule lands before it and "z" after it, while the pointer stays usable throughout.
    p->InsertAdjacentHTML("beforeEnd", "<i>c</i>");
    p->InsertAdjacentHTML("AfterBegin", "a");
    p->InsertAdjacentHTML("beforebegin", "<hr>");
    p->InsertAdjacentHTML("afterEnd", "z");
    EXPECT_EQ(doc.Body()->InnerHTML(), "<HR><P id=\"p\">ab<I>c</I></P>z");
    EXPECT_THROW(p->InsertAdjacentHTML("middle", "x"), EWebError);
    // The refused insertion left no "x" behind. The end of the paragraph reads as a line break
    // before "z".
    EXPECT_EQ(doc.Body()->InnerText(), "abc\r\nz");
}

TEST_F(HtmlDocumentTest, StyleIsReadBackAsThePageGivesIt) {
    // The style object is held by value, yet its setters write through to the body's style
    // attribute, in the order the properties were first set.
    THtmlStyle style = doc.Body()->Style();
    style.SetFontWeight("bold");
    style.SetFontStyle("normal");
    style.SetColor("#FF0000");
    style.SetFontSize("12pt");
    style.SetFontFamily("宋体");
    style.SetTextDecorationUnderline(true);
    // Colours are stored in lower case.
    EXPECT_EQ(style.Color(), "#ff0000");
    EXPECT_EQ(style.FontSize(), "12pt");
    EXPECT_TRUE(style.TextDecorationUnderline());
    EXPECT_EQ(doc.Body()->GetAttribute("style"),
              "font-weight: bold; font-style: normal; color: #ff0000; font-size: 12pt; font-family: 宋体; "
              "text-decoration: underline");
    style.SetTextDecorationUnderline(false);
    style.SetFontWeight("normal");
    EXPECT_FALSE(style.TextDecorationUnderline());
    EXPECT_EQ(style.FontWeight(), "normal");
}

// A named charset or a byte-order mark settles the decoding. With neither, bytes that are valid
// UTF-8 are read as such and others as the ANSI code page. The GBK form of this text starts with
// 0xB4, which cannot begin a UTF-8 character.
TEST_F(HtmlDocumentTest, StreamsAreReadInTheCharsetThePageNames) {
    const std::string text = "大家好";
    struct Case {
        std::string bytes;
        const char* why;
    } cases[] = {
        {"<meta charset=gb2312><body id=b>" + Utf8ToGbk(text) + "</body>", "GBK named"},
        {"<meta charset=utf-8><body id=b>" + text + "</body>", "UTF-8 named"},
        {"<body id=b>" + text + "</body>", "valid UTF-8"},
        {"<body id=b>" + Utf8ToGbk(text) + "</body>", "the system's ANSI pages"},
        {"\xEF\xBB\xBF<body id=b>" + text + "</body>", "byte-order mark"},
    };
    for (const Case& c : cases) {
        doc.LoadFromStream(c.bytes);
        EXPECT_EQ(doc.Body()->InnerText(), text) << c.why;
    }
}

TEST_F(HtmlDocumentTest, BodyTextRangeReplacesThePageWithPlainText) {
    doc.Write("<body><b>old</b></body>");
    // The string is taken as text, so "<b>" is escaped and the CR LF pair becomes a single <BR>.
    doc.Body()->CreateTextRange().SetText("a <b>\r\nline");
    EXPECT_EQ(doc.Body()->InnerHTML(), "a &lt;b&gt;<BR>line");
    doc.Body()->CreateTextRange().SetText("");
    EXPECT_EQ(doc.Body()->InnerHTML(), "");
    EXPECT_TRUE(doc.RichText().isEmpty());
}

}  // namespace
}  // namespace corvane
