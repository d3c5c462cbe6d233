// The pages' sideways (and upright) scrolling: the arrows appear only when
// the children do not fit, one step per click plus one on release, the
// limits at both ends, and the refused settings.

#include "Platform/Gui/Panel.h"
#include "tests/Skin/Ribbon/RibbonFixture.h"

namespace corvane::test {
namespace {

class ScrollPageTest : public RibbonTest {
protected:
    // A page whose client area is 300 wide once its arrows are in, holding
    // one child at Left 0 of the given width.
    TskRibbonPage* PageWithChild(int childWidth) {
        page = new TskRibbonPage(form);
        page->SetParent(form);
        child = new TPanel(form);
        child->SetBounds(0, 0, childWidth, 20);
        child->SetParent(page);
        page->SetBounds(10, 200, 324, 60);
        return page;
    }
    void ClickArrow(int hit) {
        page->Perform(WM_NCLBUTTONDOWN, static_cast<WPARAM>(hit), 0);
        page->Perform(WM_NCLBUTTONUP, static_cast<WPARAM>(hit), 0);
    }
    TskRibbonPage* page = nullptr;
    TPanel* child = nullptr;
};

TEST_F(ScrollPageTest, ArrowsAppearOnlyWhenTheChildrenDoNotFit) {
    struct TCase {
        int childWidth;
        bool arrows;
        int clientWidth;
    };
    for (const TCase c : {TCase{200, false, 324}, TCase{324, false, 324}, TCase{500, true, 300}}) {
        PageWithChild(c.childWidth);
        EXPECT_EQ(page->ArrowsShown(), c.arrows) << c.childWidth;
        EXPECT_EQ(page->ClientWidth(), c.clientWidth) << c.childWidth;
    }
    EXPECT_EQ(page->Extent(), 499);
    EXPECT_EQ(page->ClientAtCheck(), 300);
    EXPECT_EQ(page->Arrow(0).Rect, TRect(0, 0, 12, 60));
    EXPECT_EQ(page->Arrow(1).Rect, TRect(312, 0, 324, 60));
    // Without CanScroll the page is a plain container.
    auto* plain = new TskRibbonPage(form);
    plain->SetCanScroll(false);
    plain->SetParent(form);
    auto* wide = new TPanel(form);
    wide->SetBounds(0, 0, 900, 20);
    wide->SetParent(plain);
    plain->SetBounds(0, 0, 100, 40);
    EXPECT_FALSE(plain->ArrowsShown());
}

TEST_F(ScrollPageTest, AClickStepsOnceAndTheEndsHold) {
    PageWithChild(500);
    struct TStep {
        int hit, scrollOffset, position;
    };
    // A click is a press (no tick) and a release: one step, at the release.
    const TStep steps[] = {{TskScrollPage::kHitEnd, 0, 200},   {TskScrollPage::kHitEnd, 0, 200},
                           {TskScrollPage::kHitStart, 0, 0},   {TskScrollPage::kHitEnd, 70, 70},
                           {TskScrollPage::kHitEnd, 70, 140},  {TskScrollPage::kHitEnd, 70, 200},
                           {TskScrollPage::kHitStart, 70, 130}};
    for (const TStep& s : steps) {
        page->SetScrollOffset(s.scrollOffset);
        ClickArrow(s.hit);
        EXPECT_EQ(page->Position(), s.position);
        EXPECT_EQ(child->Left(), -s.position);
        EXPECT_EQ(page->ScrollDirection(), TskScrollPage::kNone);
    }
}

TEST_F(ScrollPageTest, HoldingStepsEveryTickAndOnceMoreAtRelease) {
    PageWithChild(500);
    page->SetScrollOffset(30);
    page->SetScrollTimerInterval(50);
    page->Perform(WM_NCLBUTTONDOWN, TskScrollPage::kHitEnd, 0);
    EXPECT_EQ(page->ScrollDirection(), TskScrollPage::kEnd);
    EXPECT_EQ(page->Position(), 0);
    gui.Advance(50);
    EXPECT_EQ(page->Position(), 30);
    gui.Advance(100);
    EXPECT_EQ(page->Position(), 90);
    page->Perform(WM_NCLBUTTONUP, TskScrollPage::kHitEnd, 0);
    EXPECT_EQ(page->Position(), 120);
    gui.Advance(200);
    EXPECT_EQ(page->Position(), 120);
    // Holding against the end stops the timer there.
    page->Perform(WM_NCLBUTTONDOWN, TskScrollPage::kHitEnd, 0);
    gui.Advance(500);
    EXPECT_EQ(page->Position(), 200);
    EXPECT_EQ(page->ScrollDirection(), TskScrollPage::kNone);
}

TEST_F(ScrollPageTest, WideningAScrolledPageBringsContentBack) {
    PageWithChild(500);
    page->SetScrollOffset(0);
    ClickArrow(TskScrollPage::kHitEnd);
    ASSERT_EQ(page->Position(), 200);
    page->SetBounds(10, 200, 364, 60);
    EXPECT_EQ(page->Position(), 160);
    EXPECT_EQ(child->Left(), -160);
    // Room for everything: the arrows go and the content is unscrolled.
    page->SetBounds(10, 200, 600, 60);
    EXPECT_FALSE(page->ArrowsShown());
    EXPECT_EQ(page->Position(), 0);
    EXPECT_EQ(child->Left(), 0);
}

TEST_F(ScrollPageTest, RefusedSettingsKeepTheirValues) {
    PageWithChild(100);
    page->SetScrollTimerInterval(0);
    page->SetScrollOffset(-5);
    EXPECT_EQ(page->ScrollTimerInterval(), 50);
    EXPECT_EQ(page->ScrollOffset(), 0);
    page->SetScrollTimerInterval(-1);
    EXPECT_EQ(page->ScrollTimerInterval(), 50);
}

TEST_F(ScrollPageTest, ArrowStripsAnswerTheirHitCodes) {
    PageWithChild(500);
    const TPoint origin = page->ClientToScreen({0, 0});
    EXPECT_EQ(page->HitTest({origin.X - 5, origin.Y + 10}), TskScrollPage::kHitStart);
    EXPECT_EQ(page->HitTest({origin.X + 305, origin.Y + 10}), TskScrollPage::kHitEnd);
    EXPECT_EQ(page->HitTest({origin.X + 150, origin.Y + 10}), HTCLIENT);
}

TEST_F(ScrollPageTest, HoverScrollsUntilThePointerLeavesOrEntersTheClient) {
    PageWithChild(500);
    page->HotScroll = true;
    page->SetScrollOffset(20);
    const TPoint arrow = page->ClientToScreen({310, 10});
    gui.MovePointer(arrow);
    // Client coordinates past the client's width: the end strip. The hit
    // test also starts the check that the pointer is still over the page.
    ASSERT_EQ(page->HitTest(arrow), TskScrollPage::kHitEnd);
    page->Perform(WM_NCMOUSEMOVE, TskScrollPage::kHitEnd, 0);
    EXPECT_TRUE(page->Arrow(1).MouseIn);
    EXPECT_EQ(page->ScrollDirection(), TskScrollPage::kEnd);
    gui.Advance(100);
    EXPECT_EQ(page->Position(), 40);
    // Into the client area: the hover ends and the scroll with it.
    page->Perform(WM_MOUSEMOVE, 0, 0);
    EXPECT_FALSE(page->Arrow(1).MouseIn);
    EXPECT_EQ(page->ScrollDirection(), TskScrollPage::kNone);
    gui.Advance(100);
    EXPECT_EQ(page->Position(), 40);
    // Hovering again, then the pointer leaves the page: the leave check
    // (every 100 ms) ends it.
    ASSERT_EQ(page->HitTest(page->ClientToScreen({-5, 10})), TskScrollPage::kHitStart);
    page->Perform(WM_NCMOUSEMOVE, TskScrollPage::kHitStart, 0);
    EXPECT_EQ(page->ScrollDirection(), TskScrollPage::kStart);
    gui.MovePointer({5000, 5000});
    gui.Advance(100);
    EXPECT_FALSE(page->Arrow(0).MouseIn);
    EXPECT_EQ(page->ScrollDirection(), TskScrollPage::kNone);
    const int stopped = page->Position();
    gui.Advance(200);
    EXPECT_EQ(page->Position(), stopped);
}

}  // namespace
}  // namespace corvane::test
