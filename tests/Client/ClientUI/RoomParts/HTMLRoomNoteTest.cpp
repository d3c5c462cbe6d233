/*
 * Drives the room's note strip inside a simulated GUI and checks its page, its castle clock and
 * its scrolling. Init brings up a styled page, SetNote then replaces it, and a page made by
 * FormatCastleMarquee carries a "time" element that the note rewrites as it ticks. Wall time and
 * timers move apart from each other: tests change now_ for the first and call Advance for the
 * second. The last two tests put a second note on the same form and compare the two pixel by
 * pixel.
 */
#include "Client/ClientUI/RoomParts/HTMLRoomNote.h"

#include <gtest/gtest.h>

#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <string>

#include "Corvane/Html/CastlePage.h"
#include "Corvane/Html/DateTimeText.h"
#include "Corvane/Html/HtmlContext.h"
#include "Platform/Base/Messages.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/Panel.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Platform/Web/HtmlDocument.h"
#include "Platform/Web/HtmlElement.h"
#include "Platform/Web/RichTextDocument.h"
#include "Platform/Web/WebBrowser.h"

using namespace corvane;

namespace {

// Times are counted in days, so a second is a fraction of one and can be added to now_ directly.
constexpr double kSecond = 1.0 / 86400;

class HTMLRoomNoteTest : public testing::Test {
protected:
    HTMLRoomNoteTest() : form_(gui_.App().CreateForm<TForm>()) {
        form_->SetBorderStyle(bsNone);
        form_->SetBounds(0, 0, 800, 60);
        // The callback reads now_ whenever the note asks for the time, so a test sets the note's
        // clock by changing the field. Advance fires timers but leaves now_ alone.
        note_ = new THTMLRoomNote(form_, [this] { return TDateTime(now_); });
        note_->SetParent(form_);
        note_->SetBounds(460, 1, 269, 24);
        form_->Show();
    }
    // Null until Init has run; tests that use the page call Init first.
    THtmlDocument* Document() const { return note_->Browser()->Document(); }
    std::string Page() const { return Document()->DocumentElement()->OuterHTML(); }
    // The start date is worked out from now_ at the moment of the call. Moving now_ afterwards
    // lengthens the time held, which is how the tests make the clock advance.
    std::string CastlePage(double heldDays) const {
        THtmlContext context("/program/");
        TCastleRecord castle{.KingId = 7,
                             .KingNick = "王",
                             .QueenId = 8,
                             .QueenNick = "后",
                             .SinceTime = TDateTime(now_ - heldDays),
                             .Cavalry = 300};
        return FormatCastleMarquee(context, castle);
    }

    // Declared before form_, because the constructor's initialiser creates the form through it.
    TGuiHarness gui_;
    TForm* form_;
    THTMLRoomNote* note_;
    double now_ = 46000.5;
};

TEST_F(HTMLRoomNoteTest, TheStylePageTakesThePictureOverTheColour) {
    EXPECT_EQ(THTMLRoomNote::StylePage("", "#FEE9BC"),
              "<HEAD><STYLE>body{margin:2; font:10pt; color:000000; background-color:#FEE9BC; border: 0; "
              "overflow-X: hidden; overflow-Y: hidden};</STYLE></HEAD><BODY ></BODY>");
    // With a picture the colour leaves no trace in the page, the margin drops from 2 to 0 and the
    // font grows from 10pt to 11pt.
    EXPECT_EQ(THTMLRoomNote::StylePage("/p/Dat/NoteBK.bmp", "#FEE9BC"),
              "<HEAD><STYLE>body{margin:0; font:11pt; color:000000; border: 0; overflow-X: hidden; "
              "overflow-Y: hidden; background: url(\"/p/Dat/NoteBK.bmp\") repeat fixed center "
              "center};</STYLE></HEAD><BODY ></BODY>");
}

TEST_F(HTMLRoomNoteTest, NothingLoadsBeforeInit) {
    note_->SetNote("<B>note</B>");
    EXPECT_EQ(Document(), nullptr);
}

TEST_F(HTMLRoomNoteTest, AfterInitTheNoteNavigatesNowhere) {
    note_->Init(0, "", "#FEE9BC");
    ASSERT_NE(Document(), nullptr);
    EXPECT_NE(Page().find("background-color:#FEE9BC"), std::string::npos) << Page();

    note_->SetNote("<BODY><A href=\"http://127.0.0.1:1/elsewhere\">link</A></BODY>");
    gui_.ProcessMessages();
    // Both ways off the page are tried: a direct Navigate, and a click near the top left corner,
    // where the link is the page's only text. A load under way would show as Busy, and a finished
    // one would replace the text.
    note_->Browser()->Navigate("http://127.0.0.1:1/elsewhere");
    gui_.Click(note_->Browser(), {6, 6});
    gui_.ProcessMessages();
    EXPECT_FALSE(note_->Browser()->Busy());
    EXPECT_EQ(Document()->Body()->InnerText(), "link");
    EXPECT_EQ(Page().find("background-color"), std::string::npos) << "the note replaces the style page";
}

TEST_F(HTMLRoomNoteTest, RightPressesInsideTheNoteAreSwallowed) {
    note_->Init(0, "", "#FEE9BC");
    auto* outside = new TPanel(form_);
    outside->SetParent(form_);
    const struct {
        const char* label;
        HWND wnd;
        UINT msg;
        bool handled;
    } cases[] = {
        {"right press in the page", note_->Browser()->Handle(), WM_RBUTTONDOWN, true},
        {"right double click in the page", note_->Browser()->Handle(), WM_RBUTTONDBLCLK, true},
        {"right release", note_->Browser()->Handle(), WM_RBUTTONUP, false},
        {"left press", note_->Browser()->Handle(), WM_LBUTTONDOWN, false},
        {"the note itself", note_->Handle(), WM_RBUTTONDOWN, false},
        {"another panel", outside->Handle(), WM_RBUTTONDOWN, false},
    };
    for (const auto& c : cases) {
        // Starts false for each case, so a true can only come from this call.
        bool handled = false;
        note_->HandleAppMessage(c.wnd, TMessage{.Msg = c.msg}, handled);
        EXPECT_EQ(handled, c.handled) << c.label;
    }
}

TEST_F(HTMLRoomNoteTest, TheCastleClockCountsFromItsStartDate) {
    note_->Init(0, "", "#FEE9BC");
    // Held for one day plus 2 * 3600 + 3 * 60 + 4 = 7384 seconds. The page itself starts with
    // zeros; the real figure appears with the first tick.
    note_->SetNote(CastlePage(1 + (2 * 3600 + 3 * 60 + 4) * kSecond));
    THtmlElement* time = Document()->GetElementById("time");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->InnerHTML(), "0天0小时0分0秒");

    // now_ has not moved, so the first tick shows exactly the time held when the page was made.
    gui_.Advance(1000);
    EXPECT_EQ(Document()->GetElementById("time")->InnerHTML(), "1天2小时3分4秒");
    // 61 seconds carry into the minutes: 3 minutes 4 seconds become 4 minutes 5 seconds.
    now_ += 61 * kSecond;
    gui_.Advance(1000);
    EXPECT_EQ(Document()->GetElementById("time")->InnerHTML(), "1天2小时4分5秒");

    // A page without a king has no clock; the old one stops.
    THtmlContext context("/program/");
    note_->SetNote(FormatCastleMarquee(context, TCastleRecord{}));
    // Long enough for several ticks, had the old clock kept running against a page with no "time"
    // element.
    gui_.Advance(5000);
    EXPECT_EQ(Document()->GetElementById("time"), nullptr);
    EXPECT_NE(Document()->Body()->InnerText().find("还没有城主"), std::string::npos);
}

TEST_F(HTMLRoomNoteTest, TheCastleClockRestsWhileNobodyCanSeeItAndShowsTheTimeAtOnceWhenBack) {
    note_->Init(0, "", "#FEE9BC");
    // Fixed before now_ moves, and equal to the start date CastlePage(1) puts in the page, so the
    // expected text can be computed at any later moment.
    const TDateTime since(now_ - 1);
    note_->SetNote(CastlePage(1));
    const auto shown = [this] { return Document()->GetElementById("time")->InnerHTML(); };
    const struct {
        const char* label;
        std::function<void()> hide;
        std::function<void()> bringBack;
    } cases[] = {
        {"paused by the room window", [this] { note_->SetPaused(true); },
         [this] { note_->SetPaused(false); }},
        {"its window minimised", [this] { form_->SetWindowState(wsMinimized); },
         [this] {
             // Restoring the window is followed by SetPaused(false), here and for the hidden
             // window; the test relies on that call to restart the clock.
             form_->SetWindowState(wsNormal);
             note_->SetPaused(false);
         }},
        {"its window hidden", [this] { form_->Hide(); },
         [this] {
             form_->Show();
             note_->SetPaused(false);
         }},
    };
    // The cases share one note, so each starts with the clock the case before brought back.
    for (const auto& c : cases) {
        gui_.Advance(1000);
        ASSERT_TRUE(note_->ClockRunning()) << c.label;
        EXPECT_EQ(shown(), ElapsedText(since, TDateTime(now_))) << c.label;
        const std::string lastShown = shown();
        // The clock is now 7 seconds behind. Hiding must keep it so: the old text has to survive
        // the next tick, another 30 seconds of wall time and 5 seconds of timers.
        now_ += 7 * kSecond;
        c.hide();
        gui_.Advance(1000);
        EXPECT_FALSE(note_->ClockRunning()) << c.label;
        now_ += 30 * kSecond;
        gui_.Advance(5000);
        EXPECT_EQ(shown(), lastShown) << c.label << ": the page is not laid out while nobody sees it";
        // No Advance follows, so the jump of 37 seconds must come from the call itself and not
        // from a later tick.
        c.bringBack();
        EXPECT_TRUE(note_->ClockRunning()) << c.label;
        EXPECT_EQ(shown(), ElapsedText(since, TDateTime(now_))) << c.label << ": the time now, at once";
    }
}

TEST_F(HTMLRoomNoteTest, TheCastleMarqueeScrolls) {
    note_->Init(0, "", "#FEE9BC");
    note_->SetNote(CastlePage(1));
    EXPECT_EQ(Document()->ScrollLeft(), 0);
    // One step of the marquee: 2 pixels after 60 ms.
    gui_.Advance(60);
    EXPECT_EQ(Document()->ScrollLeft(), 2);
    EXPECT_EQ(note_->Browser()->BoundsRect(), (TRect{0, 0, 269, 24})) << "the page scrolls, not the control";
}

// Steps paint the page from the glyphs its lines keep; what they show is
// what a page shaped afresh at the same place shows, at every step.
TEST_F(HTMLRoomNoteTest, AStepPaintsWhatAFreshPageScrolledThereShows) {
    auto* fresh = new THTMLRoomNote(form_, [this] { return TDateTime(now_); });
    fresh->SetParent(form_);
    fresh->SetBounds(100, 30, 269, 24);
    for (THTMLRoomNote* note : {note_, fresh}) {
        note->Init(0, "", "#FEE9BC");
        note->SetNote(CastlePage(1.5));
    }
    // Holds the reference still, so that its offset changes only where the loop sets it.
    fresh->SetPaused(true);
    int compared = 0;
    for (int step = 1; step <= 300; ++step) {
        gui_.Advance(60);
        // Rendered at every step, even those not compared, so the moving page goes through all its
        // repaints before a comparison.
        const QImage moved = gui_.Render(note_);
        if (step % 25 != 0)
            continue;
        fresh->SetNote(CastlePage(1.5));
        // Back on the screen for a moment: its clock shows the time now.
        fresh->SetPaused(false);
        fresh->SetPaused(true);
        // Put at the same offset as the moving page, the reference differs only in having been
        // shaped anew.
        fresh->Browser()->Document()->ScrollTo(Document()->ScrollLeft(), 0);
        const QImage shaped = gui_.Render(fresh);
        const TGuiHarness::TImageDiff diff = TGuiHarness::Compare(moved, shaped, 0);
        EXPECT_EQ(diff.differingPixels, 0) << "at offset " << Document()->ScrollLeft();
        ++compared;
    }
    // 300 steps compared at every 25th give 12. Without this count a loop that skipped its
    // comparisons would pass.
    EXPECT_EQ(compared, 12);
    EXPECT_GT(Document()->ScrollLeft(), 0);
}

// A tick of the castle clock changes the clock's text alone; what the strip
// shows is what a fresh page with that time shows, whatever the text's width
// does, and the rest of the page is not rendered again.
TEST_F(HTMLRoomNoteTest, AClockTickShowsWhatAFreshPageWithThatTimeShows) {
    auto* fresh = new THTMLRoomNote(form_, [this] { return TDateTime(now_); });
    fresh->SetParent(form_);
    fresh->SetBounds(100, 30, 269, 24);
    // Most cases sit one second before a carry, where the text changes width. Ten days less a
    // second, for example, goes from 9 days 23:59:59 to 10 days, with more digits in the days and
    // fewer elsewhere.
    const struct {
        const char* label;
        int heldSeconds;  // before the tick
    } cases[] = {
        {"a second more", 3 * 3600 + 5},
        {"ten seconds", 9},
        {"a minute", 59},
        {"an hour", 3599},
        {"ten days", 10 * 86400 - 1},
        {"a hundred days", 100 * 86400 - 1},
    };
    for (const auto& c : cases) {
        const double heldDays = c.heldSeconds * kSecond;
        note_->Init(0, "", "#FEE9BC");
        note_->SetNote(CastlePage(heldDays));
        fresh->Init(0, "", "#FEE9BC");
        fresh->SetNote(CastlePage(heldDays));
        fresh->SetPaused(true);
        note_->SetPaused(true);
        // Where the clock shows: the end of the text, before the blank strip it goes out to.
        const int clockInView = Document()->Body()->ScrollWidth() - 2 * 269 + 100;
        // The offset is 2 * 269 - 100 = 438 short of the page's width. The blank strip at the end
        // takes 269 of that, so the text ends 169 pixels into the view with 100 blank pixels after
        // it.
        Document()->ScrollTo(clockInView, 0);
        note_->SetPaused(false);  // shows the time now
        gui_.ProcessMessages();
        const QImage before = gui_.Render(note_);
        const std::string shownBefore = Document()->GetElementById("time")->InnerHTML();

        int largestRemoval = 0;
        // Records the longest run of text removed from the document during the tick. Replacing the
        // clock's text removes only that text, while rendering the page again would remove far
        // more.
        const auto watch = QObject::connect(
            &Document()->RichText(), &QTextDocument::contentsChange,
            [&](int, int removed, int) { largestRemoval = std::max(largestRemoval, removed); });
        now_ += kSecond;
        note_->SetPaused(true);
        note_->SetPaused(false);  // one tick, at the time now
        // Disconnected within the case, since the handler writes to a local variable of this loop
        // pass.
        QObject::disconnect(watch);
        // Back to the same offset, so the two pictures differ by the clock alone.
        Document()->ScrollTo(clockInView, 0);
        gui_.ProcessMessages();
        const QImage ticked = gui_.Render(note_);
        const std::string shown = Document()->GetElementById("time")->InnerHTML();
        EXPECT_NE(shown, shownBefore) << c.label;
        // The limit is counted in QString units, as the document counts its text. The UTF-8 length
        // would be larger, because each Chinese character takes three bytes there.
        EXPECT_LE(largestRemoval, static_cast<int>(QString::fromStdString(shownBefore).size()))
            << c.label << ": the page was rendered again";
        // Proves the clock lies in the visible part; otherwise the comparison with the fresh page
        // would say nothing about it.
        EXPECT_GT(TGuiHarness::Compare(before, ticked, 0).differingPixels, 0)
            << c.label << ": the clock shows";

        // Resuming writes the time now into the reference, and pausing at once keeps it from
        // moving on.
        fresh->SetPaused(false);
        fresh->SetPaused(true);
        ASSERT_EQ(fresh->Browser()->Document()->GetElementById("time")->InnerHTML(), shown) << c.label;
        fresh->Browser()->Document()->ScrollTo(clockInView, 0);
        gui_.ProcessMessages();
        EXPECT_EQ(TGuiHarness::Compare(ticked, gui_.Render(fresh), 0).differingPixels, 0) << c.label;
    }
}

}  // namespace
