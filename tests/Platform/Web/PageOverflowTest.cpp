// Which scroll bars a page hides, from its style sheets and the body's style.

#include "Platform/Web/PageOverflow.h"

#include <gtest/gtest.h>

#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/WebBrowser.h"

using namespace corvane;

namespace {

// Runs PageOverflow over pairs of sheet text and body style and compares both axes at once. The
// rows pin down the reading: a rule for html counts as one for body does, rules for other elements
// do not, names and values match in any letter case, and broken text (a stray word, a missing
// brace) keeps the declarations around it.
TEST(PageOverflowTest, TheBodysOverflowInStyleSheetsAndItsOwnStyle) {
    struct Case {
        const char* name;
        const char* sheets;
        const char* bodyStyle;
        // HiddenX, then HiddenY: overflow-y alone gives {false, true}.
        TPageOverflow overflow;
    };
    // Declarations apply in order, the body's own style last: overflow:hidden sets both axes, then
    // overflow-x: scroll takes X back, which leaves {false, true}.
    const Case cases[] = {
        {"none", "", "", {false, false}},
        {"the tip strip's page, a stray word and all",
         "BODY{MARGIN:0; FONT:10pt 宋体; COLOR:000000; BORDER: 0; overflow-X: hidden; overflow-Y: "
         "hidden;hidden; "
         "background-color: #FFFFFF;}",
         "",
         {true, true}},
        {"the note's page, a semicolon after the rule",
         "body{margin:2; overflow-X: hidden; overflow-Y: hidden};",
         "",
         {true, true}},
        {"one axis", "body { overflow-y : HIDDEN }", "", {false, true}},
        {"both at once", "html{overflow:hidden}", "", {true, true}},
        {"another element's rule", "div{overflow:hidden} p, td {overflow-x:hidden}", "", {false, false}},
        {"one of several selectors", "td, body {overflow-x:hidden}", "", {true, false}},
        {"a later declaration wins", "body{overflow:hidden} body{overflow-y:auto}", "", {true, false}},
        {"the body's own style last", "body{overflow:hidden}", "overflow-x: scroll", {false, true}},
        {"the body's own style alone", "", "overflow: hidden !important", {true, true}},
        {"a rule without its end", "body{overflow-x:hidden", "", {true, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageOverflow(c.sheets, c.bodyStyle), c.overflow) << c.name;
}

// A page that hides its scroll bars shows none, however long its text.
TEST(PageOverflowTest, APageThatHidesItsScrollBarsShowsNone) {
    // Declared before the browser, so that it is destroyed after it.
    TGuiHarness gui;
    TWebBrowser browser(nullptr);
    browser.SetBounds(0, 0, 120, 30);
    browser.Navigate("about:blank");
    gui.ProcessMessages();
    const std::string text(40, 'W');
    browser.Document()->Write("<html><style>body{overflow-x:hidden;overflow-y:hidden}</style><body>" + text +
                              "<br>" + text + "<br>" + text + "</body></html>");
    // Wrapped lines would fit the width; unwrapped, 40 letters run past the 120 pixels and call
    // for a horizontal bar too.
    browser.Document()->SetWordWrap(false);
    gui.ProcessMessages();
    EXPECT_TRUE(browser.Document()->Overflow().HiddenX);
    const QImage hidden = gui.Render(&browser);
    browser.Document()->Write("<html><body>" + text + "<br>" + text + "<br>" + text + "</body></html>");
    gui.ProcessMessages();
    EXPECT_FALSE(browser.Document()->Overflow().HiddenY);
    // Column 115 is 5 pixels from the right edge of the 120 wide browser, where only the second
    // page has its vertical bar.
    const QImage shown = gui.Render(&browser);
    // The scroll bars take the right and bottom edges of the second page.
    EXPECT_NE(hidden.pixel(115, 5), shown.pixel(115, 5));
}

}  // namespace
