// The main menu bar's effects: items and child buttons morphing between
// their normal and hot looks, the items' frame animation, transparent items
// and a bar that shows what lies behind it, items drawn by their menu
// item's own handler, and the items' hints. The morph and animation timers
// run only while an object still has a step to go.

#include <cstdlib>

#include "Platform/Base/Colors.h"
#include "Platform/Gui/Panel.h"
#include "tests/Skin/MenuBar/MenuBarFixture.h"

namespace corvane::test {
namespace {

// `a` blended towards `b` by `kf`, per channel.
TColor Blend(TColor a, TColor b, double kf) {
    // Channels are blended apart so that none carries into the next. The cast drops the fraction:
    // 0 towards 255 by 0.5 gives 127.5 and is stored as 127.
    TColor out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= TColor(static_cast<int>((1 - kf) * ca + kf * cb)) << shift;
    }
    return out;
}

// Allows a difference of 1 in each channel, since a blend may be rounded differently where it is
// drawn; a difference of 2 in one channel fails.
bool Near(TColor a, TColor b) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 1)
            return false;
    return true;
}

class MenuBarEffectsTest : public MenuBarTest {
protected:
    // The fill of an object's state part, beside its left edge.
    TColor ItemFill(const TskMenuBarObject& o) {
        return BarPixel(o.ObjectRect.Left + 1, o.ObjectRect.Top + 10);
    }
    TColor ButtonFill(const TskMenuBarObject& o) {
        return BarPixel(o.ObjectRect.Left + 8, o.ObjectRect.Top + 8);
    }
    bool EffectTimers() { return bar->MorphTimerRunning() || bar->AnimateTimerRunning(); }

    void Hover(const TskMenuBarObject& o) {
        gui.MouseMove(bar, Centre(o.ObjectRect));
        gui.ProcessMessages();
    }
    void Leave() {
        // The pointer stays inside the bar, near its right end and past the items, so an item
        // cools because the pointer moved off it and not because it left the bar.
        gui.MouseMove(bar, {bar->Width() - 2, 1});
        gui.ProcessMessages();
    }
};

TEST_F(MenuBarEffectsTest, AnItemMorphsIntoItsHotLookAndBackInFiveSteps) {
    UseSkin({.morphing = true});
    bar->Layout();
    TskSkinMainMenuBarItem& edit = Item(1);
    EXPECT_FALSE(EffectTimers());
    Hover(edit);
    EXPECT_TRUE(bar->MorphTimerRunning());
    for (int step = 1; step <= 5; ++step) {
        // One step is 25 ms and moves MorphKf by 0.2, so the hot look is complete after 125 ms.
        gui.Advance(25);
        SCOPED_TRACE(step);
        EXPECT_DOUBLE_EQ(edit.MorphKf, std::min(1.0, step * 0.2));
        EXPECT_TRUE(Near(ItemFill(edit), Blend(tskin::Normal, tskin::Active, step * 0.2)))
            << std::hex << ItemFill(edit);
    }
    // The timer is checked one tick after MorphKf has reached 1, as it may still be running on the
    // tick that gets there.
    gui.Advance(25);
    EXPECT_FALSE(bar->MorphTimerRunning()) << "nothing left to morph";
    EXPECT_EQ(ItemFill(edit), TColor(tskin::Active));
    Leave();
    // Two steps back from 1: 1 - 2 * 0.2 = 0.6.
    gui.Advance(50);
    EXPECT_DOUBLE_EQ(edit.MorphKf, 0.6);
    EXPECT_TRUE(Near(ItemFill(edit), Blend(tskin::Normal, tskin::Active, 0.6)));
    // Three of these four ticks bring 0.6 down to 0, and the fourth leaves time for the timer to
    // stop.
    gui.Advance(100);
    EXPECT_EQ(ItemFill(edit), TColor(tskin::Normal));
    EXPECT_FALSE(bar->MorphTimerRunning()) << edit.MorphKf;
    EXPECT_FALSE(bar->AnimateTimerRunning());
}

TEST_F(MenuBarEffectsTest, WithoutSkinEffectsTheHotLookComesAtOnce) {
    UseSkin({.morphing = true, .animation = false});
    // The skin still asks for morphing, so the immediate hot look has to come from this switch.
    skin.EnableSkinEffects = false;
    bar->Layout();
    Hover(Item(1));
    EXPECT_FALSE(EffectTimers());
    EXPECT_EQ(ItemFill(Item(1)), TColor(tskin::Active));
}

TEST_F(MenuBarEffectsTest, AnOpenMenuShowsTheDownLookAtOnceAndItsItemMorphsBack) {
    UseSkin({.morphing = true});
    bar->Layout();
    TskSkinMainMenuBarItem& file = Item(0);
    gui.MouseDown(bar, Centre(file.ObjectRect));
    gui.MouseUp(bar, Centre(file.ObjectRect));
    gui.ProcessMessages();
    EXPECT_EQ(ItemFill(file), TColor(tskin::Down));
    // No time was advanced since the press, so the factor jumped to 1 instead of climbing there.
    EXPECT_DOUBLE_EQ(file.MorphKf, 1);
    Engine().CloseMenu();
    gui.ProcessMessages();
    Leave();
    EXPECT_FALSE(file.Down);
    // Eight ticks of 25 ms, more than the five a full morph back takes.
    gui.Advance(200);
    EXPECT_EQ(ItemFill(file), TColor(tskin::Normal));
    EXPECT_FALSE(EffectTimers());
}

TEST_F(MenuBarEffectsTest, AChildButtonMorphsLikeAnItem) {
    UseSkin({.morphing = true});
    TskSkinFrame* childFrame = nullptr;
    AddChild("One", &childFrame);
    childFrame->SetSkinData(&skin);
    // Maximising the child makes the bar show the child's buttons, which the test needs before it
    // can hover one.
    childFrame->SetWindowState(wsMaximized);
    gui.ProcessMessages();
    ASSERT_TRUE(bar->MDIButtonsShown());
    bar->Layout();
    TskSkinMainMenuBarButton& close = Button(mbcClose);
    EXPECT_EQ(ButtonFill(close), TColor(mbskin::Close));
    Hover(close);
    // Two steps make 0.4. The blend starts from the button's own colour, not from the normal look
    // the items start from.
    gui.Advance(50);
    EXPECT_TRUE(Near(ButtonFill(close), Blend(mbskin::Close, tskin::Active, 0.4)))
        << std::hex << ButtonFill(close);
    gui.Advance(100);
    EXPECT_EQ(ButtonFill(close), TColor(tskin::Active));
    EXPECT_FALSE(bar->MorphTimerRunning());
}

// Hot: the frames one by one, then the hot look; cooling: straight back,
// or back through the frames with InActiveAnimation.
struct TAnimationCase {
    bool inActiveAnimation;
    // The fills expected after the pointer leaves, one per 30 ms tick and before the final normal
    // look. An empty list means the item is normal at once.
    std::vector<TTestColor> cooling;
};

class MenuBarAnimationTest : public MenuBarEffectsTest,
                             public ::testing::WithParamInterface<TAnimationCase> {};

TEST_P(MenuBarAnimationTest, AHotItemStepsThroughItsFrames) {
    const TAnimationCase& c = GetParam();
    UseSkin({.animation = true, .inActiveAnimation = c.inActiveAnimation});
    bar->Layout();
    TskSkinMainMenuBarItem& view = Item(2);
    Hover(view);
    EXPECT_TRUE(bar->AnimateTimerRunning());
    EXPECT_EQ(ItemFill(view), TColor(tskin::Active));
    // CurrentFrame counts from 1 while the colours are indexed from 0: the first tick gives
    // CurrentFrame 1 and shows Frames[0].
    for (int frame = 0; frame < 3; ++frame) {
        gui.Advance(30);
        EXPECT_EQ(view.CurrentFrame, frame + 1);
        EXPECT_EQ(ItemFill(view), TColor(mbskin::Frames[frame])) << frame;
    }
    // The fourth tick goes past the three frames and back to the hot look; the fifth lets the
    // timer stop.
    gui.Advance(30);
    EXPECT_EQ(ItemFill(view), TColor(tskin::Active));
    gui.Advance(30);
    EXPECT_FALSE(bar->AnimateTimerRunning()) << "the last frame is reached";
    // Leaving with the pointer elsewhere in the bar.
    gui.MouseMove(bar, {bar->Width() - 2, 1});
    gui.ProcessMessages();
    // The fill is checked before time advances, so the first entry is the look right after
    // leaving. Going back through the frames takes four ticks, 120 ms, before the normal look
    // below.
    for (const TTestColor expected : c.cooling) {
        EXPECT_EQ(ItemFill(view), TColor(expected)) << std::hex << expected;
        gui.Advance(30);
    }
    EXPECT_EQ(ItemFill(view), TColor(tskin::Normal));
    gui.Advance(60);
    EXPECT_FALSE(EffectTimers());
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuBarAnimationTest,
                         ::testing::Values(TAnimationCase{false, {}},
                                           TAnimationCase{true,
                                                          {tskin::Normal, mbskin::Frames[2],
                                                           mbskin::Frames[1], mbskin::Frames[0]}}),
                         [](const ::testing::TestParamInfo<TAnimationCase>& info) {
                             // GoogleTest needs these names to be unique and made of letters and
                             // digits.
                             return info.param.inActiveAnimation ? std::string("BackThroughTheFrames")
                                                                 : std::string("StraightBack");
                         });

TEST_F(MenuBarEffectsTest, TransparentItemsAtRestShowTheBarBehindThem) {
    UseSkin({.itemTransparent = true});
    bar->Layout();
    EXPECT_EQ(ItemFill(Item(0)), TColor(mbskin::Bar));
    Hover(Item(0));
    EXPECT_EQ(ItemFill(Item(0)), TColor(tskin::Active));
    EXPECT_EQ(ItemFill(Item(1)), TColor(mbskin::Bar));
}

TEST_F(MenuBarEffectsTest, ATransparentBarShowsWhatLiesBehindIt) {
    UseSkin({.barTransparent = true});
    // The bar on a teal panel: the panel shows where the bar has no item.
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(0, 0, 300, 40);
    panel->SetColor(clTeal);
    // With the bar moved from the form onto the panel, a teal pixel in it can come from the panel
    // behind.
    bar->SetParent(panel);
    gui.ProcessMessages();
    bar->Layout();
    EXPECT_EQ(BarPixel(bar->Width() - 2, 12), TColor(ColorToRGB(clTeal)));
    EXPECT_EQ(ItemFill(Item(4)), TColor(tskin::Normal));
    // Without the skin's flag the bar's own picture.
    UseSkin({});
    EXPECT_EQ(BarPixel(bar->Width() - 2, 12), TColor(mbskin::Bar));
}

TEST_F(MenuBarEffectsTest, AMenuItemsOwnHandlerDrawsItsItem) {
    struct TDrawn {
        TObject* sender;
        TRect rect;
        bool selected;
    };
    // The plain look goes first because the skin, once set, stays for the rest of the test.
    for (const bool skinned : {false, true}) {
        SCOPED_TRACE(skinned);
        if (skinned)
            UseSkin();
        std::vector<TDrawn> drawn;
        TMenuItem* help = menu->Items()->Items(4);
        // The handler keeps a reference to drawn, which lives for one pass of the loop, so it is
        // removed before the pass ends.
        help->OnDrawItem = [&drawn](TObject* sender, TCanvas& canvas, const TRect& rect, bool selected) {
            drawn.push_back({sender, rect, selected});
            canvas.Brush().SetStyle(bsSolid);
            canvas.Brush().SetColor(clLime);
            canvas.FillRect(rect);
        };
        bar->Layout();
        TskSkinMainMenuBarItem& item = Item(4);
        gui.Render(bar);
        ASSERT_FALSE(drawn.empty());
        // The handler's sender is the bar's item, not the TMenuItem that owns the handler.
        EXPECT_EQ(drawn.back().sender, &item);
        EXPECT_FALSE(drawn.back().selected);
        // Copied, because a later draw adds to drawn and may move its elements.
        const TRect r = drawn.back().rect;
        if (skinned) {
            // The text part, measured from its top left and 2 wider.
            EXPECT_EQ(r.Left, 4);
            EXPECT_EQ(r.Top, 0);
            // A skinned item is ItemWidth - 32 + caption + 2 wide, so this comes to caption + 6:
            // the left edge of 4, the caption, and 2 more. A caption of 30 ends at 36.
            EXPECT_EQ(r.Right, item.ObjectRect.Width() - (mbskin::ItemWidth - 36));
        }
        // The handler's rectangle is relative to the item, so the item's own corner is added to
        // find the pixel in the bar.
        EXPECT_EQ(BarPixel(item.ObjectRect.Left + r.Left + 1, item.ObjectRect.Top + r.Top + 1),
                  TColor(clLime));
        Hover(item);
        gui.Render(bar);
        EXPECT_TRUE(drawn.back().selected);
        // Cools the item so that the skinned pass does not begin with it selected.
        Leave();
        help->OnDrawItem = nullptr;
    }
}

TEST_F(MenuBarEffectsTest, AHotItemLendsTheBarItsHint) {
    menu->Items()->Items(1)->SetHint("Changes the text");
    menu->Items()->Items(2)->SetHint("Shows it otherwise");
    std::vector<std::string> entered;
    bar->OnItemMouseEnter = [&entered](TMenuItem* item) { entered.push_back(item->Caption()); };
    bar->Layout();
    Hover(Item(1));
    EXPECT_EQ(bar->Hint(), "Changes the text");
    Hover(Item(2));
    EXPECT_EQ(bar->Hint(), "Shows it otherwise");
    // Moving straight from one item to the next reports each of them once, in order, with the
    // ampersand still in the caption.
    EXPECT_EQ(entered, (std::vector<std::string>{"&Edit", "&View"}));
}

TEST_F(MenuBarEffectsTest, ABarAtRestRunsNoTimer) {
    UseSkin({.morphing = true});
    bar->Layout();
    Hover(Item(1));
    gui.MovePointer({0, 0});
    gui.Advance(400);
    // Counts the timers of the whole window system, so one left running outside the bar would fail
    // this too. The 400 ms before it are far more than the 125 ms of a full morph.
    EXPECT_EQ(TWindowSystem::Instance().Timers().Count(), 0);
    EXPECT_EQ(ItemFill(Item(1)), TColor(tskin::Normal));
}

}  // namespace
}  // namespace corvane::test
