// A page's style rules apply whatever the case of their names, as in the
// system's browser: element names, property names and keywords are case
// free, class and id names are not.

#include "Platform/Web/LowerCaseStyleNames.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextFrame>
#include <string>

#include "Platform/Gui/GraphicsObjects.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/RichTextDocument.h"

using namespace corvane;

namespace {

// Tests the lowering of style names at two levels: as a function from text to text, and through a
// page whose rendered document has to show what the sheet asks for. The page tests share a fixture
// that writes a small page around a sheet and reads the first character's format and the root
// frame's margin back. Their loops write one page after another into the same document, so they
// also count on a new page dropping the rules of the one before it.
TEST(LowerCaseStyleNamesTest, CaseFreeNamesInLowerCaseTheRestAsWritten) {
    const struct {
        const char* name;
        // Values stay as written even where their property's name is lowered: COLOR:Red gives
        // color:Red. The word after the exclamation mark is the exception, so Red !IMPORTANT gives
        // Red !important.
        const char* sheet;
        // In the escape case the two backslashes in the source are one in the sheet. The blank
        // after \41 ends the escape, so the B behind it still belongs to the class name and keeps
        // its capital, while the property Y is lowered.
        const char* lowered;
    } cases[] = {
        {"the tip strip's sheet",
         "BODY{MARGIN:0; FONT:10pt 宋体; COLOR:000000; BORDER: 0; overflow-X: hidden; overflow-Y: "
         "hidden;hidden; background-color: #FFFFFF;}",
         "body{margin:0; font:10pt 宋体; color:000000; border: 0; overflow-x: hidden; overflow-y: "
         "hidden;hidden; background-color: #FFFFFF;}"},
        {"lower case already", "body { margin: 4px 6px; font: 10pt SimSun, \"WenQuanYi Micro Hei\"; }",
         "body { margin: 4px 6px; font: 10pt SimSun, \"WenQuanYi Micro Hei\"; }"},
        {"mixed case selectors and combinators", "Body TD, Html>P + Ul ~ LI, *{Color:Red}",
         "body td, html>p + ul ~ li, *{color:Red}"},
        {"class and id names keep their case", "P.Big, DIV#Main .Small, .A.B{X:1}",
         "p.Big, div#Main .Small, .A.B{x:1}"},
        {"pseudo-classes and attribute names, not attribute values",
         "A:HOVER, INPUT[TYPE=Text], A[HREF^='Room:']{Color:Blue}",
         "a:hover, input[type=Text], a[href^='Room:']{color:Blue}"},
        {"!important", "BODY{COLOR:Red !IMPORTANT; FONT-SIZE:9pt! Important}",
         "body{color:Red !important; font-size:9pt! important}"},
        {"comments as written", "/* BODY{MARGIN:0} */ P /*X*/ {/*Y:Z*/ COLOR:Red}",
         "/* BODY{MARGIN:0} */ p /*X*/ {/*Y:Z*/ color:Red}"},
        {"strings with braces and semicolons", "P{FONT-FAMILY:\"A{B;C}D\"; CONTENT:'X}Y'} TD{COLOR:Red}",
         "p{font-family:\"A{B;C}D\"; content:'X}Y'} td{color:Red}"},
        {"addresses as written", "BODY{BACKGROUND:URL(Dat/NoteBK.BMP) repeat; X:url(data:A;B,C)} P{Y:1}",
         "body{background:URL(Dat/NoteBK.BMP) repeat; x:url(data:A;B,C)} p{y:1}"},
        {"at-rules holding rules", "@MEDIA Screen { BODY{COLOR:Red} } P{X:1}",
         "@media Screen { body{color:Red} } p{x:1}"},
        {"at-rules holding declarations and statements",
         "@IMPORT URL(Skin.CSS); @FONT-FACE{FONT-FAMILY:Song; SRC:url(A.TTF)} @Page{MARGIN:0}",
         "@import URL(Skin.CSS); @font-face{font-family:Song; src:url(A.TTF)} @page{margin:0}"},
        {"the markup's comment marks around a sheet", "<!-- BODY{MARGIN:0} -->", "<!-- body{margin:0} -->"},
        {"a stray semicolon after a rule, as the note's sheet has", "body{margin:2};P{X:1}",
         "body{margin:2};p{x:1}"},
        {"names beyond ASCII and escapes as written", "表格{字体:X} .\\41 B{Y:1}",
         "表格{字体:X} .\\41 B{y:1}"},
        {"a rule without its end", "BODY{MARGIN:0; FONT:10pt Arial", "body{margin:0; font:10pt Arial"},
        {"a string without its end", "P{FONT-FAMILY:\"Arial", "p{font-family:\"Arial"},
        {"an escape at the very end", "P\\", "p\\"},
        {"empty", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LowerCaseStyleNames(c.sheet), c.lowered) << c.name;
}

// The body's font and margin of a written page, as the rendering shows them.
class StyleNameCaseRenderTest : public testing::Test {
protected:
    // The body holds the single letter x, so the document's first fragment carries the format the
    // body's rule gives. An empty sheet still leaves an empty STYLE element in the page.
    void Write(const std::string& sheet) {
        document_.Write("<HTML><STYLE>" + sheet + "</STYLE><BODY>x</BODY></HTML>");
    }
    // Needs a page with text in its first block: the fragment is taken without a check that there
    // is one.
    QTextCharFormat FirstCharacter() const {
        return document_.RichText().begin().begin().fragment().charFormat();
    }
    // The body's margin is read from the root frame, the frame around the whole document.
    qreal TopMargin() const { return document_.RichText().rootFrame()->frameFormat().topMargin(); }

    // Members are built in this order and destroyed in reverse, so the harness is there for the
    // document's whole life.
    TGuiHarness gui_;
    THtmlDocument document_;
};

TEST_F(StyleNameCaseRenderTest, TheBodysRuleAppliesWhateverTheCaseOfItsNames) {
    const struct {
        const char* name;
        const char* sheet;
    } cases[] = {
        {"lower case", "body{margin:0; font:12pt Arial}"},
        {"type selector in capitals", "BODY{margin:0; font:12pt Arial}"},
        {"type selector in mixed case", "Body{margin:0; font:12pt Arial}"},
        {"property names in capitals", "body{MARGIN:0; FONT:12pt Arial}"},
        {"all in capitals", "BODY{MARGIN:0; FONT:12PT Arial}"},
        {"longhands in capitals", "BODY{MARGIN:0; FONT-SIZE:12pt; FONT-FAMILY:Arial}"},
    };
    for (const auto& c : cases) {
        Write(c.sheet);
        const QTextCharFormat format = FirstCharacter();
        // One of the cases writes the unit in capitals too: 12PT has to come out as 12 points like
        // 12pt.
        EXPECT_EQ(format.fontPointSize(), 12) << c.name;
        // The list has to hold Arial alone and with its capital, since a family name is a value
        // and not a name to be lowered.
        EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{"Arial"}) << c.name;
        // The body's size has to reach the document's default font as well, not just the
        // characters written in it.
        EXPECT_EQ(document_.RichText().defaultFont().pointSizeF(), 12) << c.name;
        EXPECT_EQ(TopMargin(), 0) << c.name;
    }
}

TEST_F(StyleNameCaseRenderTest, ClassAndIdNamesStayCaseSensitive) {
    // Only class Red meets its rule letter for letter. The id blue against #Blue and the class
    // Green against .green differ in case alone, so their colours must not apply.
    document_.Write(
        "<HTML><STYLE>.Red{color:#FF0000} #Blue{color:#0000FF} .green{color:#00FF00}</STYLE>"
        "<BODY><SPAN class=\"Red\">r</SPAN><SPAN id=\"blue\">b</SPAN><SPAN "
        "class=\"Green\">g</SPAN></BODY></HTML>");
    const QTextBlock block = document_.RichText().begin();
    QStringList colours;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        colours << it.fragment().charFormat().foreground().color().name();
    // One colour for each fragment in text order; b and g have to come as two fragments although
    // both are black. QColor writes its name in lower case, hence #ff0000 for the sheet's #FF0000.
    EXPECT_EQ(colours, (QStringList{"#ff0000", "#000000", "#000000"}));
}

// The page keeps its markup as written: only the rendering reads the sheet
// in lower case.
TEST_F(StyleNameCaseRenderTest, ThePageReadsBackAsWritten) {
    const std::string page = "<HTML><STYLE>BODY{MARGIN:0; FONT:10pt 宋体}</STYLE><BODY>x</BODY></HTML>";
    document_.Write(page);
    // The search is case-sensitive, so a sheet lowered in the page itself would not be found.
    EXPECT_NE(document_.DocumentElement()->OuterHTML().find("BODY{MARGIN:0; FONT:10pt 宋体}"),
              std::string::npos)
        << document_.DocumentElement()->OuterHTML();
    const QFont font = document_.RichText().defaultFont();
    EXPECT_EQ(font.pointSizeF(), 10);
    // QFontInfo tells the family really used for the font, so it is compared with what
    // FontFamilyFor gives for the written name and not with that name itself.
    EXPECT_EQ(QFontInfo(font).family().toStdString(), FontFamilyFor("宋体"));
}

// The body's margin above and below the page is the sheets' when they give
// one; a page that gives none keeps the renderer's own.
TEST_F(StyleNameCaseRenderTest, TheBodysMarginAboveAndBelowThePage) {
    Write("");
    const qreal own = TopMargin();
    // Were the renderer's own margin 0, the case that sets 0 could not be told from one that sets
    // nothing.
    EXPECT_GT(own, 0);
    // With three values the first is the top, the second both sides and the third the bottom: 7px
    // 3px 5px gives 7 and 5. A lone margin-top leaves the bottom at the renderer's own, and a rule
    // for p must not touch the page's frame.
    const struct {
        const char* sheet;
        qreal top;
        qreal bottom;
    } cases[] = {
        {"BODY{MARGIN:0}", 0, 0},           {"body{margin:2}", 2, 2},
        {"body { margin: 4px 6px }", 4, 4}, {"body{margin:7px 3px 5px}", 7, 5},
        {"body{margin-top:9px}", 9, own},   {"body{color:#FF0000}", own, own},
        {"p{margin:0}", own, own},
    };
    for (const auto& c : cases) {
        Write(c.sheet);
        const QTextFrameFormat frame = document_.RichText().rootFrame()->frameFormat();
        EXPECT_EQ(frame.topMargin(), c.top) << c.sheet;
        EXPECT_EQ(frame.bottomMargin(), c.bottom) << c.sheet;
    }
}

}  // namespace
