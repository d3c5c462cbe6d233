/*
 * Runs a panel that shows tips in an embedded browser, using the harness's message queue and
 * clock. The page is written in two stages, and messages must be processed before the second is
 * there. After that SetTip swaps the body, and a marquee is played by shifting the browser control
 * inside the panel, which is why the tests read the browser's Left.
 */
#include "Client/ClientUI/Tip/RollingTipPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "Client/ClientUI/Tip/MarqueeScroller.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/WebBrowser.h"

using namespace corvane;

namespace {

class RollingTipPanelTest : public testing::Test {
protected:
    RollingTipPanelTest() : form_(gui_.App().CreateForm<TForm>()) {
        form_->SetBorderStyle(bsNone);
        form_->SetBounds(0, 0, 400, 100);
        tip_ = new TRollingTipPanel(form_);
        tip_->SetParent(form_);
        // No messages are processed here, so each test starts while the blank page is still
        // loading and decides itself when to let it finish.
        form_->Show();
    }
    THtmlElement* Body() const { return tip_->Browser()->Document()->Body(); }

    // Declared before form_: members are initialised in declaration order, and form_ is created
    // through it.
    TGuiHarness gui_;
    TForm* form_;
    TRollingTipPanel* tip_;
};

// One line too long for the strip, kept on one line.
const std::string kLongTip = "<MARQUEE scrollAmount=4 scrollDelay=2><TABLE><TR><TD nowrap>" +
                             std::string(120, 'W') + "</TD></TR></TABLE></MARQUEE>";

TEST_F(RollingTipPanelTest, TheTipPageIsWrittenOnceTheBlankPageHasLoaded) {
    EXPECT_EQ(tip_->Width(), 200);
    EXPECT_EQ(tip_->Height(), 50);
    ASSERT_NE(tip_->Browser()->Document(), nullptr);
    // The document already exists at this stage, but the tip's cell does not; both halves are
    // needed to show that the writing waits for the load.
    EXPECT_TRUE(tip_->Browser()->Busy());
    EXPECT_EQ(tip_->Browser()->Document()->GetElementById("rollingtip"), nullptr);

    gui_.ProcessMessages();
    THtmlElement* cell = tip_->Browser()->Document()->GetElementById("rollingtip");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->HasAttribute("nowrap"));
    const std::string page = tip_->Browser()->Document()->DocumentElement()->OuterHTML();
    EXPECT_NE(page.find("BODY{MARGIN:0; FONT:10pt 宋体; COLOR:000000; BORDER: 0; overflow-X: hidden; "
                        "overflow-Y: hidden;hidden; background-color: #FFFFFF;}"),
              std::string::npos)
        << page;
    THtmlElement* marquee = Body()->Find([](const THtmlElement& e) { return e.Name() == "marquee"; });
    ASSERT_NE(marquee, nullptr);
    // These two values set the pace the movement test expects of the page before any tip is set.
    EXPECT_EQ(marquee->GetAttribute("scrollamount"), "2");
    EXPECT_EQ(marquee->GetAttribute("scrolldelay"), "90");
}

TEST_F(RollingTipPanelTest, ATipReplacesTheBody) {
    gui_.ProcessMessages();
    tip_->SetTip("<B>first</B>");
    tip_->SetTip("<B>second</B>");
    EXPECT_EQ(Body()->InnerHTML(), "<B>second</B>");
}

// SetTip comes while the browser is busy, so the panel has to keep the text and apply it after its
// own page, which would otherwise overwrite it.
TEST_F(RollingTipPanelTest, ATipBeforeThePageIsWrittenIsShownAfterIt) {
    tip_->SetTip("<B>early</B>");
    gui_.ProcessMessages();
    EXPECT_EQ(Body()->InnerHTML(), "<B>early</B>");
}

TEST_F(RollingTipPanelTest, TheMarqueeMovesOnTheTimerAndComesBackFromTheRight) {
    gui_.ProcessMessages();
    TWebBrowser* browser = tip_->Browser();
    // The strip's own page: 2 pixels every 90 ms.
    EXPECT_EQ(browser->Left(), 200);
    gui_.Advance(89);
    EXPECT_EQ(browser->Left(), 200);
    gui_.Advance(1);
    EXPECT_EQ(browser->Left(), 198);

    // A delay below 60 ms is taken as 60.
    tip_->SetTip(kLongTip);
    // The browser is as wide as the unbroken line, not as the panel, and starts at 200, just
    // beyond the panel's right edge.
    const int width = browser->Width();
    EXPECT_GT(width, 200);
    EXPECT_EQ(browser->Left(), 200);
    gui_.Advance(60);
    EXPECT_EQ(browser->Left(), 196);

    // Right edge to fully out on the left, then in again at the right.
    const int ticks = (200 + width) / 4;
    // One tick has already passed. With a width of 1002, ticks is 1202 / 4 = 300 and the last
    // position is 200 - 1200 = -1000; another step would pass -1002, so the next tick starts again
    // at 200.
    gui_.Advance(60 * (ticks - 1));
    EXPECT_EQ(browser->Left(), 200 - 4 * ticks);
    gui_.Advance(60);
    EXPECT_EQ(browser->Left(), 200);
}

TEST_F(RollingTipPanelTest, ATipWithoutAMarqueeStandsStill) {
    gui_.ProcessMessages();
    tip_->SetTip("<B>still</B>");
    gui_.Advance(1000);
    // Without a marquee the browser goes back to filling the 200 x 50 panel.
    EXPECT_EQ(tip_->Browser()->Left(), 0);
    EXPECT_EQ(tip_->Browser()->Width(), 200);
    EXPECT_EQ(tip_->Browser()->Height(), 50);
}

}  // namespace
