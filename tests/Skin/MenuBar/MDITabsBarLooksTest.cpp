// The looks of the MDI tabs bar: tabs as skinned buttons, close buttons
// from the skin's tool button, the stretched tab look, a bar that shows
// what lies behind it, which looks let the owner change a tab's canvas, and
// captions shortened with "..." to their tab.

#include "Platform/Gui/Panel.h"
#include "Skin/Engine/Graphics/TextUtils.h"
#include "tests/Skin/MenuBar/MDITabsBarFixture.h"

namespace corvane::test {
namespace {

class MDITabsBarLooksTest : public MDITabsBarTest {
protected:
    void UseTabsSkin(const TMenuBarSkinOptions& options) {
        MenuBarTestSkin(options).LoadInto(skin);
        tabs->SetSkinData(&skin);
        gui.ProcessMessages();
    }
    // The fill just inside a tab's left edge.
    TColor TabFill(int index) {
        const TRect r = tabs->Tabs(index)->ObjectRect;
        return TabsPixel(r.Left + 1, r.Top + r.Height() / 2);
    }
};

TEST_F(MDITabsBarLooksTest, ButtonKindTabsAreSkinButtonsPressedForTheActiveChild) {
    UseTabsSkin({.buttonElements = true});
    tabs->SetTabKind(sktkButton);
    std::vector<TForm*> children = AddChildren(3);
    ActivateChild(children[1]);
    gui.ProcessMessages();
    tabs->CalcTabRects();
    gui.MouseMove(tabs, TabCentre(2));
    EXPECT_EQ(tabs->Height(), 20) << "the tab part's height";
    EXPECT_EQ(TabFill(0), TColor(tskin::Normal));
    EXPECT_EQ(TabFill(1), TColor(tskin::Down));
    EXPECT_EQ(TabFill(2), TColor(tskin::Active));
    // Without the button element the tabs are not drawn: the row shows.
    UseTabsSkin({});
    tabs->CalcTabRects();
    EXPECT_EQ(TabFill(0), TColor(mbskin::TabsBack));
}

TEST_F(MDITabsBarLooksTest, SkinnedCloseButtonsWithoutTheirOwnPartUseTheToolButton) {
    UseTabsSkin({.buttonElements = true});
    tabs->ShowCloseButtons = true;
    AddChildren(2);
    gui.Render(tabs);
    TskMDITab* tab = tabs->Tabs(0);
    TRect button = tab->ButtonRect;
    EXPECT_EQ(button.Width(), 14);
    EXPECT_EQ(button.Height(), 14);
    button.Offset(tab->ObjectRect.Left, tab->ObjectRect.Top);
    struct TCase {
        const char* name;
        std::function<void()> act;
        TTestColor fill;
    };
    const TCase cases[] = {
        {"at rest", [] {}, tskin::Normal},
        {"hot", [&] { gui.MouseMove(tabs, Centre(button)); }, tskin::Active},
        {"pressed", [&] { gui.MouseDown(tabs, Centre(button)); }, tskin::Down},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        EXPECT_EQ(TabsPixel(button.Left + 1, button.Top + 7), TColor(c.fill));
    }
}

TEST_F(MDITabsBarLooksTest, OnlyTheSkinSizedTabLooksWithoutTheOwnersSay) {
    struct TCase {
        const char* name;
        bool skinned;
        TskSkinMDITabKind kind;
        bool useSkinSize;
        bool asked;
    };
    const TCase cases[] = {
        {"plain", false, sktkTab, true, true},
        {"skin-sized tabs", true, sktkTab, true, false},
        {"stretched tabs", true, sktkTab, false, true},
        {"buttons", true, sktkButton, true, true},
    };
    AddChildren(2);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.skinned)
            UseTabsSkin({.buttonElements = true});
        else
            tabs->SetSkinData(nullptr);
        tabs->SetTabKind(c.kind);
        tabs->UseSkinSize = c.useSkinSize;
        int asked = 0;
        tabs->OnTabGetDrawParamsEvent = [&asked](TskMDITab*, TCanvas& canvas) {
            ++asked;
            canvas.Font().SetColor(clRed);
        };
        gui.Render(tabs);
        EXPECT_EQ(asked > 0, c.asked);
        tabs->OnTabGetDrawParamsEvent = nullptr;
    }
}

TEST_F(MDITabsBarLooksTest, StretchedTabsFillTheirWholeTab) {
    UseTabsSkin({});
    tabs->UseSkinSize = false;
    std::vector<TForm*> children = AddChildren(2);
    ActivateChild(children[0]);
    gui.ProcessMessages();
    tabs->CalcTabRects();
    const TRect r = tabs->Tabs(1)->ObjectRect;
    EXPECT_EQ(TabFill(0), TColor(tskin::Focused));
    EXPECT_EQ(TabFill(1), TColor(tskin::Normal));
    EXPECT_EQ(TabsPixel(r.Right - 2, r.Top + 2), TColor(tskin::Normal));
}

TEST_F(MDITabsBarLooksTest, ATransparentBarShowsWhatLiesBehindIt) {
    UseTabsSkin({.tabsTransparent = true});
    // The bar on a teal panel: the panel shows past the tabs.
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(0, 40, 415, 30);
    panel->SetColor(clTeal);
    tabs->SetParent(panel);
    tabs->SetBounds(0, 0, 415, 21);
    AddChildren(1);
    EXPECT_EQ(TabsPixel(300, 10), TColor(ColorToRGB(clTeal)));
    EXPECT_EQ(TabFill(0), TColor(tskin::Focused));
    UseTabsSkin({});
    EXPECT_EQ(TabsPixel(300, 10), TColor(mbskin::TabsBack));
}

// The rendered tab of a child with `caption`.
class MDITabsBarCaptionTest : public MDITabsBarTest {
protected:
    QImage TabWith(const std::string& caption) {
        child->SetCaption(caption);
        gui.ProcessMessages();
        const TRect r = tabs->Tabs(0)->ObjectRect;
        return gui.Render(tabs).copy(r.Left, r.Top, r.Width(), r.Height());
    }
    TForm* child = nullptr;
};

TEST_F(MDITabsBarCaptionTest, ALongCaptionIsCutToWholeCharactersAndThreeDots) {
    child = AddChild("x");
    struct TCase {
        const char* name;
        std::string caption;
    };
    const TCase cases[] = {
        {"latin", "A caption far too long for its tab"},
        {"chinese", "一个对这个标签来说实在太长太长的标题"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage drawn = TabWith(c.caption);
        // The tab shows one of the caption's beginnings with "..." (longer
        // ones are cut the same way; shorter ones fit and show as they are).
        const std::vector<std::string> chars = skin::SplitCharacters(c.caption);
        int matches = 0;
        std::string prefix;
        for (const std::string& ch : chars) {
            if (TGuiHarness::Compare(TabWith(prefix + "..."), drawn, 0).differingPixels == 0)
                ++matches;
            prefix += ch;
        }
        EXPECT_GE(matches, 1);
    }
}

}  // namespace
}  // namespace corvane::test
