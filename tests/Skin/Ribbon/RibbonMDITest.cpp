// The ribbon on an MDI main form: a maximised child's system buttons come
// and go with the frame's notices and act on the child; the frame's system
// menu key closes the application menu and gives the ribbon the focus.

#include "Platform/Gui/MDIClient.h"
#include "tests/Skin/Ribbon/RibbonFixture.h"

namespace corvane::test {
namespace {

// The form turns into an MDI main form only after the base SetUp has shown it, so messages are
// delivered once more before the test body starts.
class RibbonMDITest : public RibbonTest {
protected:
    void SetUp() override {
        RibbonTest::SetUp();
        form->SetFormStyle(fsMDIForm);
        AddTab("Home");
        ribbon->SetTabIndex(0);
        gui.ProcessMessages();
    }
    // Creates a child with its own skin frame and hands that frame back through frameOut. Tests
    // maximise the child through this frame, whose notice brings the buttons to the ribbon.
    TForm* AddChild(TskSkinFrame** frameOut) {
        auto* child = gui.App().CreateForm<TForm>();
        child->SetFormStyle(fsMDIChild);
        child->SetBounds(10, 10, 200, 150);
        child->SetCaption("Doc");
        *frameOut = new TskSkinFrame(child);
        child->Show();
        gui.ProcessMessages();
        return child;
    }
};

// Each round maximises a new child, clicks one of the three buttons and checks what became of the
// child. Whatever the click did, the buttons must be gone once the child is closed, restored or
// minimised.
TEST_F(RibbonMDITest, MaximisedChildsButtonsActOnIt) {
    struct TCase {
        int kind;
        TWindowState state;
        bool freed;
    };
    for (const TCase c : {TCase{mbkRestore, wsNormal, false}, TCase{mbkMinimize, wsMinimized, false},
                          TCase{mbkClose, wsNormal, true}}) {
        SCOPED_TRACE(c.kind);
        TskSkinFrame* childFrame = nullptr;
        TForm* child = AddChild(&childFrame);
        // With caFree, closing also destroys the child, so the child count falls to 0.
        child->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
        childFrame->SetWindowState(wsMaximized);
        gui.ProcessMessages();
        ASSERT_EQ(ribbon->MDIButtons().Count(), 3);
        ribbon->LayoutStrip();
        // The buttons stand in the order of their kinds, counted from 1, so kind 1 is item 0.
        const TRect r = ribbon->MDIButtons().Items(c.kind - 1)->ItemRect;
        gui.Click(ribbon, Centre(r));
        gui.ProcessMessages();
        EXPECT_EQ(form->MDIChildCount(), c.freed ? 0 : 1);
        // After the close button the child and its frame no longer exist, so they are touched only
        // in the other two rounds. Those free the child here, so that the next round starts
        // without one.
        if (!c.freed) {
            EXPECT_EQ(childFrame->WindowState(), c.state);
            child->Free();
            gui.ProcessMessages();
        }
        EXPECT_EQ(ribbon->MDIButtons().Count(), 0);
    }
}

// Item 0 is the close button. Only a change of colour is asked for, not a particular highlight
// colour.
TEST_F(RibbonMDITest, PlainMDIButtonsLightUpUnderThePointer) {
    TskSkinFrame* childFrame = nullptr;
    AddChild(&childFrame);
    childFrame->SetWindowState(wsMaximized);
    gui.ProcessMessages();
    ribbon->LayoutStrip();
    const TRect close = ribbon->MDIButtons().Items(0)->ItemRect;
    // The cross's centre stroke: text colour, then the highlight when hot.
    const TPoint centre = Centre(close);
    const TColor before = Pixel(ribbon, centre.X, centre.Y);
    gui.MouseMove(ribbon, centre);
    EXPECT_TRUE(ribbon->MDIButtons().Items(0)->MouseIn);
    EXPECT_NE(Pixel(ribbon, centre.X, centre.Y), before);
}

// The system command is sent straight to the form while the menu is open. It has to do both things
// in one go, as the focus would otherwise stay with the hidden menu.
TEST_F(RibbonMDITest, SystemMenuKeyClosesTheMenuAndFocusesTheRibbon) {
    auto* menu = new TskAppMenu(form);
    ribbon->SetAppMenu(menu);
    menu->Items().Add()->SetCaption("Open");
    ribbon->ShowAppMenu();
    ASSERT_TRUE(menu->Visible());
    form->Perform(WM_SYSCOMMAND, SC_KEYMENU, 0);
    EXPECT_FALSE(menu->Visible());
    EXPECT_TRUE(ribbon->Focused());
}

}  // namespace
}  // namespace corvane::test
