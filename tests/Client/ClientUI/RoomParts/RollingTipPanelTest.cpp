#include "Client/ClientUI/RoomParts/RollingTipPanel.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextLayout>
#include <string>

#include "Client/ClientUI/RoomParts/MarqueeScroller.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/GraphicsObjects.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/RichTextDocument.h"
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
        form_->Show();
    }
    THtmlElement* Body() const { return tip_->Browser()->Document()->Body(); }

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
    EXPECT_EQ(marquee->GetAttribute("scrollamount"), "2");
    EXPECT_EQ(marquee->GetAttribute("scrolldelay"), "90");
}

// The first paragraph holding `word` in a rendering, laid out.
QTextBlock BlockOf(const QTextDocument& text, const QString& word) {
    // A page shown in no view is laid out when asked for its size.
    text.size();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
        if (block.text().contains(word) && block.layout()->lineCount() > 0)
            return block;
    return {};
}

// The strip's page gives its body's look in capitals, as pages written for
// the system's browser do: a tip naming no font of its own shows in 10 pt of
// the face 宋体 maps to (not the program's size), with no margin above it,
// as the same rule in lower case shows it.
TEST_F(RollingTipPanelTest, ATipShowsInThePagesFontWithNoMarginAbove) {
    ASSERT_NE(QGuiApplication::font().pointSizeF(), 10) << "the program's size would hide a rule left out";
    const std::string tip = "<MARQUEE scrollAmount=2 scrollDelay=90>礼物 gift</MARQUEE>";
    gui_.ProcessMessages();
    tip_->SetTip(tip);
    const QTextDocument& text = tip_->Browser()->Document()->RichText();
    const QTextBlock block = BlockOf(text, "gift");
    ASSERT_TRUE(block.isValid()) << text.toPlainText().toStdString();
    const QFont shown = block.begin().fragment().charFormat().font().resolve(text.defaultFont());
    EXPECT_EQ(shown.pointSizeF(), 10);
    EXPECT_EQ(QFontInfo(shown).family().toStdString(), FontFamilyFor("宋体"));
    EXPECT_EQ(text.documentLayout()->blockBoundingRect(text.begin()).top(), 0) << "no margin above";

    THtmlDocument lowerCase;
    lowerCase.Write("<html><style>body{margin:0; font:10pt 宋体}</style><body>" + tip + "</body></html>");
    const QTextBlock reference = BlockOf(lowerCase.RichText(), "gift");
    ASSERT_TRUE(reference.isValid());
    EXPECT_EQ(block.layout()->lineAt(0).height(), reference.layout()->lineAt(0).height());
    EXPECT_EQ(block.layout()->lineAt(0).ascent(), reference.layout()->lineAt(0).ascent());

    gui_.Advance(90 * 40);
    QDir().mkpath(CORVANE_ARTIFACTS_DIR);
    EXPECT_TRUE(gui_.Render(tip_).save(QString(CORVANE_ARTIFACTS_DIR) + "/rolling-tip.png"));
}

TEST_F(RollingTipPanelTest, ATipReplacesTheBody) {
    gui_.ProcessMessages();
    tip_->SetTip("<B>first</B>");
    tip_->SetTip("<B>second</B>");
    EXPECT_EQ(Body()->InnerHTML(), "<B>second</B>");
}

TEST_F(RollingTipPanelTest, ATipBeforeThePageIsWrittenIsShownAfterIt) {
    tip_->SetTip("<B>early</B>");
    gui_.ProcessMessages();
    EXPECT_EQ(Body()->InnerHTML(), "<B>early</B>");
}

TEST_F(RollingTipPanelTest, TheMarqueeScrollsTheTextInFromTheRightAndTheStripStaysPut) {
    gui_.ProcessMessages();
    TWebBrowser* browser = tip_->Browser();
    THtmlDocument* document = browser->Document();
    // The strip's own page has nothing in its marquee: it stands still.
    EXPECT_EQ(document->ScrollLeft(), 0);
    gui_.Advance(90);
    EXPECT_EQ(document->ScrollLeft(), 0);
    // A tip with the page's own pace: 2 pixels every 90 ms.
    tip_->SetTip("<MARQUEE scrollAmount=2 scrollDelay=90>gift</MARQUEE>");
    gui_.Advance(89);
    EXPECT_EQ(document->ScrollLeft(), 0);
    gui_.Advance(1);
    EXPECT_EQ(document->ScrollLeft(), 2);

    // A delay below 60 ms is taken as 60.
    tip_->SetTip(kLongTip);
    EXPECT_EQ(document->ScrollLeft(), 0);
    gui_.Advance(60);
    EXPECT_EQ(document->ScrollLeft(), 4);
    EXPECT_EQ(browser->BoundsRect(), (TRect{0, 0, 200, 50})) << "the page scrolls, not the control";

    // Right edge to fully out on the left (a strip's width of blank page on
    // either side of the text), then in again at the right.
    const int range = Body()->ScrollWidth() - 200;
    EXPECT_GT(range, 200 + 120 * 5) << "the text and the blank page it comes in from";
    const int ticks = range / 4 + 1;
    gui_.Advance(60 * (ticks - 2));
    EXPECT_EQ(document->ScrollLeft(), 4 * (ticks - 1));
    gui_.Advance(60);
    EXPECT_EQ(document->ScrollLeft(), 0);
}

// Only the page scrolls: the strip shows the page's white all across, no
// grey of the panel beside a moved control and no scroll bar.
TEST_F(RollingTipPanelTest, TheStripShowsOnlyItsPageWhileTheTextComesIn) {
    gui_.ProcessMessages();
    tip_->SetTip(kLongTip);
    gui_.Advance(60 * 10);
    const QImage strip = gui_.Render(tip_);
    int notWhite = 0;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < 150; ++x)
            if ((strip.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                ++notWhite;
    EXPECT_EQ(notWhite, 0) << "the left of the strip is blank page until the text gets there";
    int ink = 0;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 160; x < 200; ++x)
            if ((strip.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                ++ink;
    EXPECT_GT(ink, 20) << "the text has come in at the right";
}

TEST_F(RollingTipPanelTest, TheMarqueeRestsWhileItsWindowIsHiddenOrPaused) {
    gui_.ProcessMessages();
    tip_->SetTip(kLongTip);
    gui_.Advance(60);
    ASSERT_TRUE(tip_->Scrolling());
    THtmlDocument* document = tip_->Browser()->Document();
    form_->Hide();
    gui_.Advance(60);
    const int at = document->ScrollLeft();
    EXPECT_FALSE(tip_->Scrolling()) << "no timer while nobody sees the strip";
    gui_.Advance(600);
    EXPECT_EQ(document->ScrollLeft(), at);
    form_->Show();
    tip_->SetPaused(false);
    EXPECT_TRUE(tip_->Scrolling());
    tip_->SetPaused(true);
    EXPECT_FALSE(tip_->Scrolling());
    gui_.Advance(600);
    tip_->SetPaused(false);
    gui_.Advance(60);
    EXPECT_EQ(document->ScrollLeft(), at + 4);
}

TEST_F(RollingTipPanelTest, AMarqueeWithNothingToMoveHasNoTimer) {
    gui_.ProcessMessages();
    EXPECT_FALSE(tip_->Scrolling()) << "the tip page before its first tip";
    const struct {
        const char* tip;
        bool scrolls;
    } cases[] = {
        {"<MARQUEE scrollDelay=90> \r\n <TABLE><TR><TD nowrap></TD></TR></TABLE></MARQUEE>", false},
        {"<MARQUEE scrollDelay=90><IMG src=\"gift.gif\"></MARQUEE>", true},
        {"<MARQUEE scrollDelay=90>gift</MARQUEE>", true},
        {"<MARQUEE scrollDelay=90></MARQUEE>", false},
    };
    for (const auto& c : cases) {
        tip_->SetTip(c.tip);
        EXPECT_EQ(tip_->Scrolling(), c.scrolls) << c.tip;
    }
}

// Sized by its parent's alignment (a maximised window), the page still
// fills the whole strip.
TEST_F(RollingTipPanelTest, ThePageFillsTheStripWhenItsParentSizesIt) {
    gui_.ProcessMessages();
    tip_->SetTip(kLongTip);
    tip_->SetAlign(alTop);
    form_->SetBounds(0, 0, 900, 100);
    gui_.ProcessMessages();
    ASSERT_EQ(tip_->Width(), 900);
    EXPECT_EQ(tip_->Browser()->BoundsRect(), (TRect{0, 0, tip_->ClientWidth(), tip_->ClientHeight()}));
}

TEST_F(RollingTipPanelTest, ATipWithoutAMarqueeStandsStill) {
    gui_.ProcessMessages();
    tip_->SetTip("<B>still</B>");
    gui_.Advance(1000);
    EXPECT_EQ(tip_->Browser()->Left(), 0);
    EXPECT_EQ(tip_->Browser()->Width(), 200);
    EXPECT_EQ(tip_->Browser()->Height(), 50);
}

}  // namespace
