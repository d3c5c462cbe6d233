// The frame's MDI support: a maximised child fills the main form's MDI
// client area (less the aligned panels) and lends the main caption its own,
// each shown child has a window-menu item linked to it, and the tabs bar
// hears of the children its frames accept.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/MDIClient.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Panel.h"
#include "Platform/Gui/Testing/GuiHarness.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/ActiveSkinObject.h"
#include "Skin/Frame/MDIFrames.h"
#include "Skin/Frame/MDITabsBarLink.h"
#include "Skin/Frame/SkinFrame.h"
#include "tests/Skin/Frame/FrameTestSkin.h"

namespace corvane::test {
namespace {

// Logs what the frame tells the tabs bar.
class TFakeTabsBar : public IskMDITabsBar {
public:
    // An entry is the call's name and the child's caption at that moment, so a test can compare
    // the whole log, its order included. UpdateActiveTab leaves no entry.
    void AddTab(TCustomForm* child) override { log.push_back("add " + child->Caption()); }
    void DeleteTab(TCustomForm* child) override { log.push_back("delete " + child->Caption()); }
    void DrawChildTab(TCustomForm* child) override { log.push_back("draw " + child->Caption()); }
    void UpdateActiveTab() override {}
    std::vector<std::string> log;
};

// Gives a test a shown main MDI form with a frame, a window menu and the logging tabs bar. The
// frames have no skin here; only the background tests further down give the main one a skin.
class MDIFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        main = gui.App().CreateForm<TForm>();
        main->SetFormStyle(fsMDIForm);
        main->SetBounds(50, 50, 500, 400);
        main->SetCaption("Main");
        mainFrame = new TskSkinFrame(main);
        windowMenu = new TMenuItem(main);
        windowMenu->SetCaption("&Window");
        main->WindowMenu = windowMenu;
        // The tabs bar is linked before any child exists, so the log starts with the first child.
        mainFrame->SetMDITabsBar(&tabs);
        main->Show();
        gui.ProcessMessages();
    }
    // The tabs member is declared after gui and so is destroyed before it. Unlinking here keeps
    // the main frame from holding a pointer to a dead tabs bar while gui goes away.
    void TearDown() override { mainFrame->SetMDITabsBar(nullptr); }

    // Makes a framed MDI child with normal bounds 10,10 to 210,160. With show false the child
    // stays hidden, which lets a test set handlers on the frame before the first Show. No
    // component name is set, so the children differ only by caption.
    TForm* AddChild(const std::string& caption, TskSkinFrame** frameOut = nullptr, bool show = true) {
        auto* child = gui.App().CreateForm<TForm>();
        child->SetFormStyle(fsMDIChild);
        child->SetBounds(10, 10, 200, 150);
        child->SetCaption(caption);
        auto* f = new TskSkinFrame(child);
        if (frameOut)
            *frameOut = f;
        if (show)
            child->Show();
        gui.ProcessMessages();
        return child;
    }

    // Lists the window menu in item order and appends " *" to a checked item, so one comparison
    // covers which children are listed, their order and the active one.
    std::vector<std::string> MenuCaptions() const {
        std::vector<std::string> out;
        for (int i = 0; i < windowMenu->Count(); ++i)
            out.push_back(windowMenu->Items(i)->Caption() + (windowMenu->Items(i)->Checked() ? " *" : ""));
        return out;
    }

    // The origin is 0,0 because a child's bounds are relative to the MDI client, so the result can
    // be compared with BoundsRect directly.
    TRect ClientArea() const {
        return TRect(0, 0, main->MDIClient()->ClientWidth(), main->MDIClient()->ClientHeight());
    }

    TGuiHarness gui;
    TForm* main = nullptr;
    TskSkinFrame* mainFrame = nullptr;
    TMenuItem* windowMenu = nullptr;
    TFakeTabsBar tabs;
};

TEST_F(MDIFrameTest, AMaximisedChildFillsTheClientAreaAndFollowsItsSize) {
    TskSkinFrame* frame = nullptr;
    TForm* child = AddChild("Doc", &frame);
    frame->SetWindowState(wsMaximized);
    gui.ProcessMessages();
    EXPECT_TRUE(mainFrame->MDIChildMaximized());
    EXPECT_EQ(GetMaximizedChild(), child);
    EXPECT_EQ(child->BoundsRect(), ClientArea());
    // No frame: the whole child is client area.
    EXPECT_EQ(child->ClientWidth(), child->Width());
    EXPECT_EQ(mainFrame->FrameCaption(), "Main - [Doc]");
    // The child is not touched here: its frame must follow the new client size while it stays
    // maximised.
    main->SetBounds(50, 50, 600, 450);
    gui.ProcessMessages();
    EXPECT_EQ(child->BoundsRect(), ClientArea());
    frame->SetWindowState(wsNormal);
    gui.ProcessMessages();
    EXPECT_FALSE(mainFrame->MDIChildMaximized());
    // The bounds from before maximising come back, unaffected by the main form's resize in
    // between.
    EXPECT_EQ(child->BoundsRect(), TRect(10, 10, 210, 160));
    EXPECT_EQ(mainFrame->FrameCaption(), "Main");
}

TEST_F(MDIFrameTest, AlignedPanelsShrinkTheAreaAMaximisedChildFills) {
    struct TCase {
        TAlign align;
        TRect area;  // in the main form's client coordinates, for a 40-pixel panel
    };
    const int w = main->ClientWidth(), h = main->ClientHeight();
    const TCase cases[] = {{alLeft, TRect(40, 0, w, h)},
                           {alTop, TRect(0, 40, w, h)},
                           {alRight, TRect(0, 0, w - 40, h)},
                           {alBottom, TRect(0, 0, w, h - 40)}};
    // One panel is aligned at a time; panel and child are freed at the end of a pass, so the next
    // case starts from the full area.
    for (const TCase& c : cases) {
        auto* panel = new TPanel(main);
        panel->SetBounds(0, 0, 40, 40);
        panel->SetAlign(c.align);
        panel->SetParent(main);
        gui.ProcessMessages();
        TRect area;
        // The area is asked for before a child exists, so it depends on the aligned panel alone.
        mainFrame->GetMDIClientArea(area);
        EXPECT_EQ(area, c.area) << c.align;
        TskSkinFrame* frame = nullptr;
        TForm* child = AddChild("Doc", &frame);
        frame->SetWindowState(wsMaximized);
        // Only the size is compared, since the expected area is in the main form's coordinates and
        // the child's bounds are in the MDI client's. No messages are processed after
        // SetWindowState, so the size must be right at once.
        EXPECT_EQ(child->Width(), c.area.Width());
        EXPECT_EQ(child->Height(), c.area.Height());
        // The child is freed while still maximised; the main frame must notice this too and drop
        // its maximised state.
        child->Free();
        panel->Free();
        gui.ProcessMessages();
        EXPECT_FALSE(mainFrame->MDIChildMaximized());
    }
}

TEST_F(MDIFrameTest, ClosingTheOnlyMaximisedChildGivesTheCaptionBack) {
    TskSkinFrame* frame = nullptr;
    TForm* child = AddChild("Doc", &frame);
    // With caFree the close destroys the child instead of only hiding or minimising it, so the
    // count below can reach 0.
    child->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    frame->SetWindowState(wsMaximized);
    ASSERT_EQ(mainFrame->FrameCaption(), "Main - [Doc]");
    child->Close();
    gui.ProcessMessages();
    EXPECT_EQ(main->MDIChildCount(), 0);
    EXPECT_FALSE(mainFrame->MDIChildMaximized());
    EXPECT_EQ(mainFrame->FrameCaption(), "Main");
    EXPECT_TRUE(MenuCaptions().empty());
}

TEST_F(MDIFrameTest, EachWindowMenuItemShowsItsOwnChild) {
    // Children without names (or with one name) keep items of their own.
    TForm* a = AddChild("A");
    // B is shown last and becomes the active child, so its item carries the check mark. C is never
    // shown and must get no item.
    TForm* b = AddChild("B");
    TForm* hidden = AddChild("C", nullptr, false);
    EXPECT_EQ(MenuCaptions(), (std::vector<std::string>{"A", "B *"}));
    // The menu is read without processing messages, so a new caption has to reach its item
    // straight away.
    b->SetCaption("Bee");
    EXPECT_EQ(MenuCaptions(), (std::vector<std::string>{"A", "Bee *"}));
    // Clicking an item must activate the child linked to it, and the check mark moves along.
    windowMenu->Items(0)->Click();
    gui.ProcessMessages();
    EXPECT_EQ(main->ActiveMDIChild(), a);
    EXPECT_EQ(MenuCaptions(), (std::vector<std::string>{"A *", "Bee"}));
    EXPECT_FALSE(hidden->Visible());
    // Hiding a child removes its item just as freeing it does, and the remaining child becomes the
    // active one.
    a->Hide();
    gui.ProcessMessages();
    EXPECT_EQ(MenuCaptions(), (std::vector<std::string>{"Bee *"}));
    b->Free();
    gui.ProcessMessages();
    EXPECT_TRUE(MenuCaptions().empty());
}

TEST_F(MDIFrameTest, AChildItsFrameKeepsOffTheTabsBarStillGetsAMenuItem) {
    TskSkinFrame* frame = nullptr;
    // The child is made hidden so that the handler below is in place when the frame first asks
    // whether to add a tab.
    TForm* child = AddChild("Tool", &frame, false);
    frame->OnAcceptToMDITabsBar = [](bool& accept) { accept = false; };
    child->Show();
    AddChild("Doc");
    gui.ProcessMessages();
    // The whole log is compared: the refused child must leave no draw or delete entry either. The
    // menu ignores the refusal and lists both children.
    EXPECT_EQ(tabs.log, std::vector<std::string>{"add Doc"});
    EXPECT_EQ(MenuCaptions(), (std::vector<std::string>{"Tool", "Doc *"}));
}

}  // namespace
}  // namespace corvane::test

namespace corvane::test {
namespace {

TEST_F(MDIFrameTest, TheChildsOwnMaximiseButtonMaximisesIt) {
    TskSkinFrame* frame = nullptr;
    TForm* child = AddChild("Doc", &frame);
    // The child has no skin, so this is the plain look's maximise button.
    const TskActiveSkinObject* max = frame->FindObject("maxbutton");
    ASSERT_NE(max, nullptr);
    const TPoint p = {(max->ObjectRect.Left + max->ObjectRect.Right) / 2,
                      (max->ObjectRect.Top + max->ObjectRect.Bottom) / 2};
    // The pointer moves onto the button first, then presses and releases at the same point, as a
    // real click would.
    gui.MouseMoveAt(child, p);
    gui.MouseDownAt(child, p);
    gui.MouseUpAt(child, p);
    gui.ProcessMessages();
    EXPECT_TRUE(frame->FrameMaximized());
    EXPECT_EQ(child->BoundsRect(), ClientArea());
}

// The MDI client's background: a picture of four flat quarters (20 x 10)
// tiled or stretched, and the logo in the middle of the client.
namespace mdibg {
constexpr TTestColor TopLeft = 0x2040C0, TopRight = 0xC04020, BottomLeft = 0x20C040, BottomRight = 0x808020;
}

class MDIClientBackgroundTest : public MDIFrameTest {
protected:
    // Loads the frame test skin with the given FORMINFO keys and the four-quarter picture, and
    // hands it to the main frame. The index comes from a throwaway builder: its next picture gets
    // the number the real one will get, as long as both builders hold the same pictures and this
    // piece is added first. With mdiPicture false the picture is still added, but no key names it.
    void UseSkin(const TTestSkinBuilder::TKeys& keys, bool mdiPicture) {
        // The piece is the skin's next picture, whose index the keys name.
        const int index = FrameTestSkin().AddPicture(1, 1, 0);
        TTestSkinBuilder::TKeys all = keys;
        if (mdiPicture)
            all.emplace_back("mdibgpictureindex", std::to_string(index));
        TTestSkinBuilder b = FrameTestSkinWithFormInfo(all);
        const int piece = b.AddPicture(20, 10, mdibg::TopLeft);
        // The rectangles are given as left, top, right, bottom with the last two exclusive, so
        // each quarter is 10 x 5.
        b.Fill(piece, 10, 0, 20, 5, mdibg::TopRight);
        b.Fill(piece, 0, 5, 10, 10, mdibg::BottomLeft);
        b.Fill(piece, 10, 5, 20, 10, mdibg::BottomRight);
        b.LoadInto(skin);
        mainFrame->SetSkinData(&skin);
        gui.ProcessMessages();
    }
    // Renders the client anew for each call, so it shows the state at that moment.
    TColor ClientPixel(int x, int y) { return TGuiHarness::PixelAt(gui.Render(main->MDIClient()), x, y); }
    int W() const { return main->MDIClient()->ClientWidth(); }
    int H() const { return main->MDIClient()->ClientHeight(); }

    TskSkinData skin;
};

TEST_F(MDIClientBackgroundTest, ThePlainClientShowsTheWorkspaceColourAndTheLogoInItsMiddle) {
    TBitmap& logo = mainFrame->LogoBitMap();
    logo.SetSize(10, 10);
    logo.Canvas().Brush().SetColor(clRed);
    logo.Canvas().FillRect(TRect(0, 0, 10, 10));
    // The logo's pixels were drawn through its canvas, so the client is told to repaint.
    main->MDIClient()->Invalidate();
    gui.ProcessMessages();
    EXPECT_EQ(ClientPixel(2, 2), TColor(ColorToRGB(clAppWorkSpace)));
    EXPECT_EQ(ClientPixel(W() / 2, H() / 2), TColor(clRed));
    // A larger form: the logo moves to the new middle.
    const TPoint oldMiddle = {W() / 2 - 4, H() / 2 - 4};
    // The form grows by 100 x 80, which moves the middle by 50 and 40. The old point, 4 pixels off
    // the old middle, was inside the 10 x 10 logo and now lies well clear of it, so a logo left
    // behind would show there.
    main->SetBounds(50, 50, 600, 480);
    gui.ProcessMessages();
    EXPECT_EQ(ClientPixel(W() / 2, H() / 2), TColor(clRed));
    EXPECT_EQ(ClientPixel(oldMiddle.X, oldMiddle.Y), TColor(ColorToRGB(clAppWorkSpace)));
}

TEST_F(MDIClientBackgroundTest, TheSkinsMDIPictureIsTiledOrStretched) {
    struct TSample {
        // A point of the client, as a function of its size.
        std::function<TPoint(int w, int h)> at;
        TTestColor color;
    };
    struct TCase {
        const char* name;
        TTestSkinBuilder::TKeys keys;
        std::vector<TSample> samples;
    };
    // The main form's height from SetUp; the client is lower than this, so a sample at three
    // quarters of it has to be limited to the last client row.
    const int frameHeight = 400;
    const TCase cases[] = {
        {"tiled",
         {{"mdibgstretcheffect", "0"}},
         {{[](int, int) {
               // 25 % 20 = 5 and 12 % 10 = 2: the second copy across and down, in its top left
               // quarter.
               return TPoint{25, 12};
           },
           mdibg::TopLeft},
          {[](int, int) {
               // 35 % 20 = 15 and 17 % 10 = 7, the bottom right quarter of the same copy.
               return TPoint{35, 17};
           },
           mdibg::BottomRight}}},
        {"stretched over the client",
         {{"mdibgstretcheffect", "1"}, {"mdibgstretchtype", "stfull"}},
         {{[](int w, int h) {
               // One picture covers the whole client, so a quarter of each side is the centre of
               // the top left part.
               return TPoint{w / 4, h / 4};
           },
           mdibg::TopLeft},
          {[](int w, int h) {
               return TPoint{w * 3 / 4, h * 3 / 4};
           },
           mdibg::BottomRight}}},
        {"stretched down and repeated across",
         {{"mdibgstretcheffect", "1"}, {"mdibgstretchtype", "sthorz"}},
         {{[](int, int) {
               // Across, the picture repeats, 25 % 20 = 5; down, it spans the client, so row 12 is
               // in the upper half.
               return TPoint{25, 12};
           },
           mdibg::TopLeft},
          {[](int, int h) {
               // 35 % 20 = 15 is in the right half, and row 300 or the last client row is in the
               // lower half.
               return TPoint{35, std::min(h - 1, frameHeight * 3 / 4)};
           },
           mdibg::BottomRight}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases load one after another into the same skin object, so a later case must also
        // replace what the earlier one drew.
        UseSkin(c.keys, true);
        for (const TSample& s : c.samples) {
            const TPoint p = s.at(W(), H());
            EXPECT_EQ(ClientPixel(p.X, p.Y), TColor(s.color)) << p.X << "," << p.Y;
        }
    }
}

TEST_F(MDIClientBackgroundTest, WithoutAnMDIPictureTheFormsClientPartFillsTheClient) {
    // Without the index key the background falls back to the form picture's client part, one flat
    // colour, so any point away from a logo would do.
    UseSkin({}, false);
    EXPECT_EQ(ClientPixel(W() / 2, H() / 2), TColor(fskin::Client));
}

}  // namespace
}  // namespace corvane::test
