/*
 * Checks the layered border around a skinned form: four strip windows whose pictures are cut from
 * the skin's layer picture, with alpha from a mask. The first fixture has a shadow-like border
 * beside the form's own frame, FullBorderTest one that replaces the frame and carries the caption
 * and buttons, and FrameRebuildTest counts how often region and strips are made. SetUp() builds
 * the skin and fetches the border from the frame; ShowBordered() then applies the skin before the
 * form is shown. Expected rectangles follow from the form's bounds and the margins of the skin's
 * client rectangle.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "Platform/Gui/LayeredWindows.h"
#include "Platform/Gui/Region.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Frame/FormLayerBorder.h"
#include "Skin/Frame/FormLayerWindow.h"
#include "Skin/Frame/QuickButtonItem.h"
#include "Skin/Frame/QuickButtonItems.h"
#include "Skin/Frame/SkinCaptionObject.h"
#include "Skin/Frame/SkinStdButtonObject.h"
#include "Skin/Frame/TrayIcon.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Tabs/PngImageList.h"
#include "tests/Skin/Frame/FrameFixture.h"

namespace corvane::test {
namespace {

constexpr TTestColor kActiveEdge = 0x2040C0, kInactiveEdge = 0x606060;

// The frame test skin with a 40 x 30 layer picture (client part 6, 8, 34, 22),
// an inactive one, and a mask giving every pixel alpha 0x80.
class FormLayerBorderTest : public FrameTest {
protected:
    // The client rectangle leaves margins of 6 at the sides and 8 above and below, which become
    // the strips' thickness. The border rectangle lies inside the picture, so the border's visible
    // edge is 6 - 2 = 4 pixels from the form at the left, and 4 on the other sides as well.
    void SetUp() override {
        FrameTest::SetUp();
        TTestSkinBuilder b = FrameTestSkin();
        const int active = b.AddPicture(40, 30, kActiveEdge);
        const int inactive = b.AddPicture(40, 30, kInactiveEdge);
        const int mask = b.AddPicture(40, 30, 0x808080);
        b.SetLayerFrame({{"pictureindex", std::to_string(active)},
                         {"maskpictureindex", std::to_string(mask)},
                         {"inactivepictureindex", std::to_string(inactive)},
                         {"inactivemaskpictureindex", std::to_string(mask)},
                         {"lefttoppoint", Pt(10, 8)},
                         {"righttoppoint", Pt(30, 8)},
                         {"leftbottompoint", Pt(10, 22)},
                         {"rightbottompoint", Pt(30, 22)},
                         {"clientrect", Rc(6, 8, 34, 22)},
                         {"alphablendvalue", "200"},
                         {"inactivealphablendvalue", "100"},
                         {"borderrect", Rc(2, 4, 38, 26)},
                         {"hittestenable", "1"},
                         {"hittestsize", "3"},
                         {"hittestlefttoppoint", Pt(10, 10)},
                         {"hittestrighttoppoint", Pt(30, 10)},
                         {"hittestleftbottompoint", Pt(10, 20)},
                         {"hittestrightbottompoint", Pt(30, 20)}});
        // The builder's pictures and layer frame have to be complete before this, as the skin is
        // filled from the builder here.
        b.LoadInto(skin);
        border = frame->LayerBorder();
        SetLayeredWindowsAvailable(true);
    }

    // The frame wears the skin and shows its form with the border around it.
    void ShowBordered() {
        // The skin goes on while the form is still hidden, so the border appears together with the
        // form.
        frame->SetSkinData(&skin);
        ShowForm();
    }

    // Works only while the border is shown: Window() gives null for a hidden border, and this
    // dereferences it.
    TskFormLayerWindow& Strip(int side) { return *border->Window(side); }

    // The availability is set for the whole test program, so it is put back here and the next test
    // does not inherit a forced value.
    void TearDown() override { SetLayeredWindowsAvailable(std::nullopt); }

    TskFormLayerBorder* border = nullptr;
};

TEST_F(FormLayerBorderTest, FourStripsSurroundTheFormWithThePicturesAlpha) {
    // Here the border gets the skin directly and the frame does not, so the test itself calls
    // Show(), SetActive() and PlaceAtForm().
    ASSERT_TRUE(border->SetSkinData(&skin));
    ShowForm();
    border->Show();
    ASSERT_TRUE(border->Showing());
    // Form (100, 100, 200 x 150); picture 12 wider and 16 taller than its client part.
    EXPECT_EQ(border->BorderBounds(), Rect(94, 92, 306, 258));
    // Top and bottom strips run the full width of 200 + 6 + 6 = 212 and include the corners; the
    // side strips fill only the form's own height of 150 between them.
    const auto* top = border->Window(TskFormLayerWindow::sdTop);
    const auto* left = border->Window(TskFormLayerWindow::sdLeft);
    const auto* right = border->Window(TskFormLayerWindow::sdRight);
    const auto* bottom = border->Window(TskFormLayerWindow::sdBottom);
    EXPECT_EQ(top->BoundsRect(), Rect(94, 92, 306, 100));
    EXPECT_EQ(bottom->BoundsRect(), Rect(94, 250, 306, 258));
    EXPECT_EQ(left->BoundsRect(), Rect(94, 100, 100, 250));
    EXPECT_EQ(right->BoundsRect(), Rect(300, 100, 306, 250));
    EXPECT_TRUE(top->Layered());
    EXPECT_EQ(border->Strips().Top.Pixel(50, 2) >> 24, 0x80u) << "alpha from the mask";
    // The top byte of a strip pixel is its alpha, so it is masked off before the colour is
    // compared.
    EXPECT_EQ(border->Strips().Top.Pixel(50, 2) & 0xFFFFFF, kActiveEdge);
    EXPECT_EQ(border->CurrentAlpha(), 200);

    border->SetActive(false, true);
    EXPECT_EQ(border->Strips().Top.Pixel(50, 2) & 0xFFFFFF, kInactiveEdge);
    EXPECT_EQ(border->CurrentAlpha(), 100);

    border->SetAlpha(128, true);
    // SetAlpha() scales both of the skin's opacities, whichever is in use: 200 x 128 / 255 is 100
    // and 100 x 128 / 255 is 50, rounded down.
    EXPECT_EQ(border->AlphaValue(), 100) << "200 x 128 / 255";
    EXPECT_EQ(border->InActiveAlphaValue(), 50);

    form->SetBounds(150, 120, 210, 150);
    border->PlaceAtForm();
    // The form's corner (150, 120) less the margins of 6 and 8.
    EXPECT_EQ(top->BoundsRect().TopLeft(), (TPoint{144, 112}));
    border->Hide();
    // Hiding gives the strip windows up, so the pointers fetched above are not to be used from
    // here on; ask Window() again after the next show.
    EXPECT_EQ(border->Window(TskFormLayerWindow::sdTop), nullptr);
}

TEST_F(FormLayerBorderTest, AShortFormHasNoSideWindows) {
    border->SetSkinData(&skin);
    // With no height the side strips would be 0 pixels high. Their windows still exist and are
    // merely not visible, unlike those of a hidden border, which are null.
    form->SetBounds(100, 100, 200, 0);
    border->Show();
    // Border height 16 - 2 x 8: top and bottom meet, the sides have no room.
    EXPECT_FALSE(border->Window(TskFormLayerWindow::sdLeft)->Visible());
    EXPECT_FALSE(border->Window(TskFormLayerWindow::sdRight)->Visible());
    EXPECT_TRUE(border->Window(TskFormLayerWindow::sdTop)->Visible());
}

TEST_F(FormLayerBorderTest, WithoutCompositionOrLayerPictureNothingIsShown) {
    SetLayeredWindowsAvailable(false);
    border->SetSkinData(&skin);
    border->Show();
    EXPECT_FALSE(border->Showing());
    SetLayeredWindowsAvailable(true);
    TskSkinData plain;
    FrameTestSkin().LoadInto(plain);
    // SetSkinData() reports false for a skin without a layer picture, and a later Show() then does
    // nothing, even though layered windows are available again.
    EXPECT_FALSE(border->SetSkinData(&plain));
    border->Show();
    EXPECT_FALSE(border->Showing());
}

TEST_F(FormLayerBorderTest, TheFrameShowsTheBorderWithItsFormAndKeepsItAround) {
    ShowBordered();
    ASSERT_TRUE(frame->IsLayeredBorderUsed());
    ASSERT_TRUE(border->Showing());
    EXPECT_EQ(Strip(TskFormLayerWindow::sdTop).BoundsRect(), Rect(94, 92, 306, 100));

    // The size is unchanged, so the strips only have to move: 150 - 6 = 144 and 120 - 8 = 112.
    // Nobody calls PlaceAtForm() here; the frame makes the border follow its form.
    form->SetBounds(150, 120, 200, 150);
    EXPECT_EQ(Strip(TskFormLayerWindow::sdTop).BoundsRect().TopLeft(), (TPoint{144, 112})) << "moved along";
    form->SetBounds(150, 120, 250, 180);
    // 250 + 2 x 6 = 262. The bottom strip starts at the form's new bottom edge, 120 + 180 = 300,
    // and is 8 high.
    EXPECT_EQ(Strip(TskFormLayerWindow::sdTop).Width(), 262) << "rebuilt for the new width";
    EXPECT_EQ(Strip(TskFormLayerWindow::sdBottom).BoundsRect(), Rect(144, 300, 406, 308));

    // The frame passes the form's activation on to the border, which changes both the picture and
    // the opacity, from 200 to 100.
    form->Perform(WM_NCACTIVATE, 0, 0);
    EXPECT_FALSE(border->Active());
    EXPECT_EQ(border->Strips().Top.Pixel(50, 2) & 0xFFFFFF, kInactiveEdge) << "the inactive picture";
    EXPECT_EQ(border->CurrentAlpha(), 100);
    form->Perform(WM_NCACTIVATE, 1, 0);
    EXPECT_EQ(border->Strips().Top.Pixel(50, 2) & 0xFFFFFF, kActiveEdge);

    frame->SetWindowState(wsMinimized);
    EXPECT_FALSE(border->Showing()) << "a minimised form has no border";
    // The state is set through the form here and through the frame elsewhere in this test; the
    // border has to follow either way.
    form->SetWindowState(wsNormal);
    EXPECT_TRUE(border->Showing());
    frame->SetWindowState(wsMaximized);
    EXPECT_FALSE(border->Showing()) << "nor a maximised one";
    frame->SetWindowState(wsNormal);
    EXPECT_TRUE(border->Showing());

    form->Hide();
    EXPECT_FALSE(border->Showing());
    form->Show();
    EXPECT_TRUE(border->Showing());
    // The border was obtained from the frame, so after this line the test looks at the form alone
    // and no longer touches the border pointer.
    delete frame;
    frame = nullptr;
    gui.ProcessMessages();
    EXPECT_TRUE(form->Visible()) << "the form outlives its frame and border";
}

TEST_F(FormLayerBorderTest, OnlyABorderWithABorderRectangleTakesTheMouse) {
    ShowBordered();
    // WS_EX_TRANSPARENT lets mouse messages fall through to the window below, so a strip that is
    // to size the form must not have it.
    EXPECT_FALSE(Strip(TskFormLayerWindow::sdLeft).WindowParams().ExStyle & WS_EX_TRANSPARENT);
    TTestSkinBuilder b = FrameTestSkin();
    const int picture = b.AddPicture(40, 30, kActiveEdge);
    // Hit testing is enabled here too, but the border rectangle is left out. That alone turns the
    // border into a mere shadow of visible width 0.
    b.SetLayerFrame({{"pictureindex", std::to_string(picture)},
                     {"lefttoppoint", Pt(10, 8)},
                     {"righttoppoint", Pt(30, 8)},
                     {"leftbottompoint", Pt(10, 22)},
                     {"rightbottompoint", Pt(30, 22)},
                     {"clientrect", Rc(6, 8, 34, 22)},
                     {"hittestenable", "1"}});
    TskSkinData shadowOnly;
    b.LoadInto(shadowOnly);
    frame->SetSkinData(&shadowOnly);
    ASSERT_TRUE(border->Showing());
    EXPECT_TRUE(Strip(TskFormLayerWindow::sdLeft).WindowParams().ExStyle & WS_EX_TRANSPARENT)
        << "a shadow only: the mouse passes through";
    EXPECT_EQ(border->BorderLeft(), 0);
    // shadowOnly is a local and goes away at the end of the test, while the frame belongs to the
    // fixture and lives on, so the frame has to let go of the skin first.
    frame->SetSkinData(nullptr);
}

TEST_F(FormLayerBorderTest, WithoutCompositionTheFormKeepsItsOwnFrame) {
    SetLayeredWindowsAvailable(false);
    ShowBordered();
    EXPECT_FALSE(frame->IsLayeredBorderUsed());
    EXPECT_FALSE(border->Showing());
    EXPECT_EQ(border->Window(TskFormLayerWindow::sdTop), nullptr);
    // The point lies 50 right of and 10 below the form's corner when taken as a screen position no
    // more: HitAt() is used with window coordinates, so y = 10 falls in the form's own caption.
    EXPECT_EQ(HitAt(150, 10), HTCAPTION) << "the skin's own caption still drags the form";
}

TEST_F(FormLayerBorderTest, SwitchingLayeredBordersOffAndOnHidesAndShowsTheBorder) {
    ShowBordered();
    ASSERT_TRUE(border->Showing());
    skin.SetShowLayeredBorders(false);
    // Setting the flag on the skin is only half of the switch. This message, with the skin's
    // address in wParam, makes the frame act on it, and the test sends it by hand after each
    // change.
    form->Perform(WM_CHANGE_LAYEREDBORDERS, reinterpret_cast<WPARAM>(&skin), 0);
    EXPECT_FALSE(border->Showing());
    EXPECT_EQ(form->BoundsRect(), Rect(100, 100, 300, 250)) << "a shadow border leaves the form in place";
    skin.SetShowLayeredBorders(true);
    form->Perform(WM_CHANGE_LAYEREDBORDERS, reinterpret_cast<WPARAM>(&skin), 0);
    EXPECT_TRUE(border->Showing());

    // While suspended the border does not count as used. Resuming shows it again from opacity 0,
    // not at once at the skin's 200.
    form->Perform(CM_BSF_SUSPENDBORDER, 0, 0);
    EXPECT_FALSE(frame->IsLayeredBorderUsed());
    border->Hide();
    form->Perform(CM_BSF_RESUMEBORDER, 0, 0);
    ASSERT_TRUE(border->Showing());
    EXPECT_TRUE(border->Fading());
    EXPECT_EQ(border->AlphaValue(), 0) << "the resumed border fades in";
    int last = 0, steps = 0;
    // The limit of 100 steps keeps a fade that never ends from hanging the test. Opacity may stand
    // still between two steps but never fall.
    while (border->Fading() && steps < 100) {
        gui.Advance(5);
        EXPECT_GE(border->AlphaValue(), last);
        last = border->AlphaValue();
        ++steps;
    }
    EXPECT_EQ(border->AlphaValue(), 200);
    // One fifteenth of 200 is about 13, so a fade from 0 needs at least 15 advances; a border that
    // jumped to its final opacity would leave the loop much earlier.
    EXPECT_GE(steps, 15) << "in steps of a fifteenth";
}

TEST_F(FormLayerBorderTest, TheBorderFadesInWithItsForm) {
    // Set before the form is shown, because it is the show that starts the fade.
    frame->AlphaBlendAnimation = true;
    ShowBordered();
    ASSERT_TRUE(border->Showing());
    EXPECT_EQ(border->AlphaValue(), 0);
    gui.Advance(10);
    // After 10 the fade must have begun without being finished. The exact value is left open, so
    // only the range between 0 and 200 is checked.
    const int early = border->AlphaValue();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 200);
    gui.Advance(500);
    EXPECT_EQ(border->AlphaValue(), 200) << "the skin's opacity at the form's full opacity";
}

TEST_F(FormLayerBorderTest, DraggingTheStripsSizesTheFormButNotBelowItsMinimumWidth) {
    ShowBordered();
    // The right strip: its edge 3 to 4 pixels out from the form.
    gui.MouseMoveOnScreen({302, 150});
    // The form's right edge is at 300, so x = 302 lies in the right strip. The pointer travels 20
    // pixels in two moves, which puts the edge at 320 and leaves the other three sides alone.
    gui.MouseDownOnScreen({302, 150});
    gui.MouseMoveOnScreen({312, 150});
    gui.MouseMoveOnScreen({322, 150});
    gui.MouseUpOnScreen({322, 150});
    EXPECT_EQ(form->BoundsRect(), Rect(100, 100, 320, 250));
    EXPECT_EQ(Strip(TskFormLayerWindow::sdRight).Left(), 320) << "the border came along";
    EXPECT_FALSE(border->Dragging());

    // The left edge dragged far right would leave the form narrower than allowed.
    const int minWidth = frame->GetMinWidth();
    gui.MouseMoveOnScreen({98, 150});
    gui.MouseDownOnScreen({98, 150});
    gui.MouseMoveOnScreen({98 + 220 - minWidth + 5, 150});
    gui.MouseUpOnScreen({98 + 220 - minWidth + 5, 150});
    EXPECT_EQ(form->BoundsRect(), Rect(100, 100, 320, 250)) << "refused, not moved part of the way";

    // The bottom-left corner.
    gui.MouseMoveOnScreen({98, 252});
    // The corner moves two edges at once: the left one by 90 - 98 = -8 to 92, the bottom one by
    // 262 - 252 = 10 to 260. Top and right stay.
    gui.MouseDownOnScreen({98, 252});
    gui.MouseMoveOnScreen({90, 262});
    gui.MouseUpOnScreen({90, 262});
    EXPECT_EQ(form->BoundsRect(), Rect(92, 100, 320, 260));
}

TEST_F(FormLayerBorderTest, TheStripsOfAStayOnTopFormStayOnTopToo) {
    // The style is set while the form is hidden, and the form is hidden again at the end of each
    // pass, so every pass checks strips shown after the style was chosen.
    for (const bool onTop : {false, true}) {
        form->SetFormStyle(onTop ? fsStayOnTop : fsNormal);
        ShowBordered();
        ASSERT_TRUE(border->Showing());
        for (int side = 0; side < 4; ++side)
            EXPECT_EQ(Strip(side).IsTopmost(), onTop) << "side " << side;
        form->Hide();
        gui.ProcessMessages();
    }
}

TEST_F(FormLayerBorderTest, MinimiseBySystemCommandHidesTheBorderAndRestoreBringsItBack) {
    // The case is about the application's main form, so the test stops here if the fixture's form
    // is not that.
    ASSERT_EQ(Application->MainForm(), form);
    int restored = 0;
    frame->OnRestore = [&](TObject*) { ++restored; };
    ShowBordered();
    form->Perform(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_FALSE(border->Showing());
    EXPECT_EQ(form->WindowState(), wsMinimized);
    form->Perform(WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(form->WindowState(), wsNormal);
    EXPECT_TRUE(border->Showing());
    // Exactly one: the state change and the return of the border must not each report a restore.
    EXPECT_EQ(restored, 1);
}

// A second form beside the bordered main form.
class LayeredFormsTest : public FormLayerBorderTest {
protected:
    TForm* OtherForm(TFormStyle style) {
        TForm* f = gui.App().CreateForm<TForm>();
        // Style and bounds are set before the show, and the queue is run after it, so the new form
        // is settled when the test goes on to choose the active window.
        f->SetFormStyle(style);
        f->SetBounds(150, 150, 120, 90);
        f->Show();
        gui.ProcessMessages();
        return f;
    }
};

TEST_F(LayeredFormsTest, ATrayRestoreBringsStayOnTopFormsAboveTheMainForm) {
    ShowBordered();
    TForm* onTop = OtherForm(fsStayOnTop);
    // The main form is made active first, so that a change of the active window afterwards can
    // only come from the message.
    SetActiveWindow(form->Handle());
    // A stray message (the form not marked by the tray icon) changes nothing.
    form->Perform(WM_TRAY_RESTORED, 0, 0);
    EXPECT_EQ(GetActiveWindow(), form->Handle());
    // The tag marks the form as hidden by the tray icon. Handling the message clears it, so a
    // second message would be a stray one again.
    form->SetTag(kTrayHiddenTag);
    form->Perform(WM_TRAY_RESTORED, 0, 0);
    EXPECT_EQ(GetActiveWindow(), onTop->Handle());
    EXPECT_EQ(form->Tag(), 0);
}

TEST_F(LayeredFormsTest, RestoringTheApplicationShowsTheOtherFormsThenTheMainForm) {
    ShowBordered();
    TForm* other = OtherForm(fsNormal);
    // Activating the other form first makes the effect visible: if RestoreLayeredForms() did
    // nothing, this one would still be active.
    SetActiveWindow(other->Handle());
    frame->RestoreLayeredForms();
    EXPECT_EQ(GetActiveWindow(), form->Handle()) << "the main form is shown last";
    // Without the layered border there is nothing to stack.
    SetActiveWindow(other->Handle());
    skin.SetShowLayeredBorders(false);
    frame->RestoreLayeredForms();
    EXPECT_EQ(GetActiveWindow(), other->Handle());
}

TEST_F(LayeredFormsTest, OnlyANormalFormBesideTheMainFormIsCauseToRestore) {
    ShowBordered();
    TForm* onTop = OtherForm(fsStayOnTop);
    // The only other form stays on top, so the call has to leave the active window alone; had it
    // restored the forms, the main form would be active.
    SetActiveWindow(onTop->Handle());
    frame->RestoreLayeredForms();
    EXPECT_EQ(GetActiveWindow(), onTop->Handle()) << "a stay-on-top form does not qualify";
}

// A layer picture that draws the whole frame: a 60 x 40 picture whose top 20
// rows hold the caption, objects placed in its top strip.
class FullBorderTest : public FormLayerBorderTest {
protected:
    // Starts from FrameTest::SetUp() and not from the direct base, whose layer frame would
    // otherwise be loaded into the skin first. The steps after the skin is built are therefore
    // repeated here.
    void SetUp() override {
        FrameTest::SetUp();
        TTestSkinBuilder b = FrameTestSkin();
        const int picture = b.AddPicture(60, 40, kActiveEdge);
        const int mask = b.AddPicture(60, 40, 0x808080);
        // The margins are 6 at the sides, 20 above and 6 below. The border rectangle makes 4, 18,
        // 4 and 4 of them visible at the left, top, right and bottom.
        b.SetLayerFrame({{"pictureindex", std::to_string(picture)},
                         {"maskpictureindex", std::to_string(mask)},
                         {"lefttoppoint", Pt(12, 20)},
                         {"righttoppoint", Pt(48, 20)},
                         {"leftbottompoint", Pt(12, 34)},
                         {"rightbottompoint", Pt(48, 34)},
                         {"clientrect", Rc(6, 20, 54, 34)},
                         {"borderrect", Rc(2, 2, 58, 38)},
                         {"captionrect", Rc(8, 4, 52, 20)},
                         {"fullborder", "1"},
                         {"rollupformheight", "30"},
                         {"hittestenable", "1"},
                         {"hittestsize", "2"},
                         {"hittestlefttoppoint", Pt(8, 8)},
                         {"hittestrighttoppoint", Pt(52, 8)},
                         {"hittestleftbottompoint", Pt(8, 32)},
                         {"hittestrightbottompoint", Pt(52, 32)}});
        // Called before the skin is loaded, so that pictures and elements added by a derived
        // fixture end up in it.
        AddToSkin(b);
        b.LoadInto(skin);
        border = frame->LayerBorder();
        SetLayeredWindowsAvailable(true);
    }

    // Further pictures and elements of a test.
    virtual void AddToSkin(TTestSkinBuilder& /*b*/) {}

    // A screen point over the caption object in the top strip.
    TPoint OnCaption() {
        // Object rectangles are relative to the strip, so the strip's screen position is added.
        // Both change when the border moves or is built again, so ask for the point anew instead
        // of keeping it.
        const TskActiveSkinObject& caption = Object("caption");
        const TskFormLayerWindow& top = Strip(TskFormLayerWindow::sdTop);
        return {top.Left() + caption.ObjectRect.Left + 4, top.Top() + caption.ObjectRect.Top + 6};
    }
};

TEST_F(FullBorderTest, TheFormIsAllClientAndTheTopStripCarriesTheCaption) {
    ShowBordered();
    ASSERT_TRUE(border->Showing());
    // Equal widths mean the whole window is client area. That is why a point 10 pixels down, a
    // caption point with the shadow border, now hits the client.
    EXPECT_EQ(form->ClientWidth(), form->Width()) << "no non-client band of its own";
    EXPECT_EQ(HitAt(100, 10), HTCLIENT);
    const TskFormLayerWindow& top = Strip(TskFormLayerWindow::sdTop);
    EXPECT_EQ(top.Height(), 20);
    // Close and maximise buttons at the caption's right end, the caption before them.
    const TRect close = Object("closebutton").ObjectRect;
    // The strip is 212 wide and the caption rectangle ends 8 before the picture's right edge, so
    // the 16 x 14 button spans 188 to 204.
    EXPECT_EQ(close, Rect(top.Width() - 8 - 16, 4, top.Width() - 8, 18));
    EXPECT_EQ(Object("caption").ObjectRect.Left, 8);
    EXPECT_LT(Object("caption").ObjectRect.Right, Object("maxbutton").ObjectRect.Left);
    // The close button's picture is in the strip, solid.
    const std::uint32_t p = border->Strips().Top.Pixel(close.Left + 8, close.Top + 7);
    EXPECT_EQ(p >> 24, 0xFFu);
    // The caption's white text is solid too; beside it the strip keeps the mask's alpha.
    const TRect caption = Object("caption").ObjectRect;
    int solidWhite = 0;
    for (int y = caption.Top; y < caption.Bottom; ++y)
        for (int x = caption.Left; x < caption.Right; ++x) {
            const std::uint32_t q = border->Strips().Top.Pixel(x, y);
            // A pixel counts when it is solid and all three channels are above 0xC0, which takes
            // in the nearly white pixels of smoothed letters but not the strip's own colour.
            if (q >> 24 == 0xFF && (q & 0xFF) > 0xC0 && ((q >> 8) & 0xFF) > 0xC0 && ((q >> 16) & 0xFF) > 0xC0)
                ++solidWhite;
        }
    EXPECT_GT(solidWhite, 10) << "the caption text is drawn into the strip";
    // One pixel in from the caption's corner there is no letter, so the mask's alpha has to be
    // untouched.
    EXPECT_EQ(border->Strips().Top.Pixel(caption.Left + 1, caption.Top + 1) >> 24, 0x80u);
}

TEST_F(FullBorderTest, TheCaptionDragsTheFormAndADoubleClickMaximisesAndRestoresIt) {
    ShowBordered();
    const TPoint at = OnCaption();
    gui.MouseMoveOnScreen(at);
    gui.MouseDownOnScreen(at);
    gui.MouseMoveOnScreen({at.X + 10, at.Y + 5});
    gui.MouseMoveOnScreen({at.X + 30, at.Y + 20});
    gui.MouseUpOnScreen({at.X + 30, at.Y + 20});
    // The form moves by the pointer's whole way of (30, 20) since the button went down, including
    // the part covered by the first move.
    EXPECT_EQ(form->BoundsRect().TopLeft(), (TPoint{130, 120}));
    EXPECT_EQ(form->Width(), 200) << "moved, not sized";

    const TRect normal = form->BoundsRect();
    TskFormLayerWindow& top = Strip(TskFormLayerWindow::sdTop);
    const TPoint caption = OnCaption();
    // DoubleClick() takes a point relative to the window it is given, so the strip's position is
    // subtracted from the screen point again.
    gui.DoubleClick(&top, {caption.X - top.Left(), caption.Y - top.Top()});
    EXPECT_TRUE(frame->FrameMaximized());
    EXPECT_TRUE(border->Showing()) << "the full frame stays around a maximised form";
    // The form is the maximised area less the visible edges, here 4, 18, 4 and 4. These are
    // narrower than the strips, so the outermost pixels of the picture may fall outside.
    TRect inside = MaximizedBounds();
    inside.Left += border->BorderLeft();
    inside.Top += border->BorderTop();
    inside.Right -= border->BorderRight();
    inside.Bottom -= border->BorderBottom();
    EXPECT_EQ(form->BoundsRect(), inside) << "its border fits on the screen too";
    // Maximising changed the strips, so the window and the caption point are looked up again; the
    // earlier ones are no longer valid to click on.
    TskFormLayerWindow& topNow = Strip(TskFormLayerWindow::sdTop);
    const TPoint again = OnCaption();
    gui.DoubleClick(&topNow, {again.X - topNow.Left(), again.Y - topNow.Top()});
    EXPECT_FALSE(frame->FrameMaximized());
    EXPECT_EQ(form->BoundsRect(), normal);
}

TEST_F(FullBorderTest, ADoubleClickRollsAFixedSizeFormUp) {
    // A form of fixed size cannot be maximised, so the same double click takes the other course
    // and rolls it up.
    form->SetBorderStyle(bsSingle);
    ShowBordered();
    TskFormLayerWindow& top = Strip(TskFormLayerWindow::sdTop);
    const TPoint at = OnCaption();
    gui.DoubleClick(&top, {at.X - top.Left(), at.Y - top.Top()});
    EXPECT_TRUE(frame->RolledUp());
    // Only the caption shows: the border's height comes from the skin's rolled-up height
    // (30 and the picture's 26 rows around its client part).
    EXPECT_TRUE(frame->IsCaptionOnlyState());
    EXPECT_EQ(form->Height(), 10) << "the form itself all but vanishes under the border's caption";
    // Worked out from the form's height of 10 the border would be only 10 + 26 = 36 high; with the
    // skin's 30 in its place it is 56.
    EXPECT_EQ(border->BorderBounds().Height(), 56);
    EXPECT_EQ(Strip(TskFormLayerWindow::sdBottom).BoundsRect().Bottom, border->BorderBounds().Bottom);
}

TEST_F(FullBorderTest, SwitchingTheBorderOffKeepsTheOuterEdgeInPlace) {
    ShowBordered();
    ASSERT_TRUE(border->Showing());
    // Measured while the border still shows: (100, 100, 300, 250) grown by the visible edges gives
    // (96, 82, 304, 254).
    const TRect outer = Rect(form->Left() - border->BorderLeft(), form->Top() - border->BorderTop(),
                             form->BoundsRect().Right + border->BorderRight(),
                             form->BoundsRect().Bottom + border->BorderBottom());
    skin.SetShowLayeredBorders(false);
    // The form grows to the measured rectangle, so nothing seems to jump on the screen. A shadow
    // border leaves the form's bounds alone instead, as its form has kept its own frame all along.
    form->Perform(WM_CHANGE_LAYEREDBORDERS, reinterpret_cast<WPARAM>(&skin), 0);
    EXPECT_FALSE(border->Showing());
    EXPECT_EQ(form->BoundsRect(), outer) << "the form's own frame takes the border's place";
    EXPECT_NE(form->ClientWidth(), form->Width()) << "and it has its non-client band again";
}

TEST_F(FullBorderTest, BoundsKeptAcrossASkinChangeServeOnce) {
    ShowBordered();
    ASSERT_TRUE(border->Showing());
    const TRect before = form->BoundsRect();
    const auto wp = reinterpret_cast<WPARAM>(&skin);
    // The first message has the frame keep its bounds and the second uses them up, so the order
    // matters.
    form->Perform(WM_BEFORE_CHANGE_SKINDATA, wp, 0);
    form->Perform(WM_CHANGE_SKINDATA, wp, 0);
    EXPECT_TRUE(border->Showing());
    EXPECT_EQ(form->BoundsRect(), before) << "the same border: the same place";
    // A later application of the skin leaves a moved form where it is.
    form->SetBounds(300, 260, 240, 170);
    // If the kept bounds were still in force, this would throw the form back to (100, 100).
    // Bounds() takes a width and height, where Rect() takes the far edges.
    frame->SetSkinData(&skin);
    EXPECT_EQ(form->BoundsRect(), Bounds(300, 260, 240, 170));
}

TEST_F(FullBorderTest, ARightClickOnTheCaptionOpensTheSystemMenuUnlessItIsDisabled) {
    ShowBordered();
    // The disabled case comes first, because the second pass leaves the menu open and the first
    // would then find it visible. The menu is closed after the loop.
    for (const bool disabled : {true, false}) {
        frame->DisableSystemMenu = disabled;
        const TPoint at = OnCaption();
        gui.MouseMoveOnScreen(at);
        gui.MouseDownOnScreen(at, mbRight);
        gui.MouseUpOnScreen(at, mbRight);
        gui.ProcessMessages();
        EXPECT_EQ(frame->SkinMenu()->MenuVisible(), !disabled);
        // No object may stay pressed after the right button is released, or a later mouse move
        // could still be taken for part of the press.
        EXPECT_EQ(border->PressedObject(), -1);
        EXPECT_EQ(form->BoundsRect().TopLeft(), (TPoint{100, 100})) << "a right press drags nothing";
    }
    frame->SkinMenu()->CloseMenu();
}

TEST_F(FullBorderTest, MagneticEdgesSnapByTheBordersVisibleEdge) {
    ShowBordered();
    ASSERT_EQ(border->BorderLeft(), 4);
    // Snapping is judged against the work area of the monitor the form is on, found from a point
    // just inside the form.
    const TRect area = Screen->MonitorFromPoint({form->Left() + 1, form->Top() + 1}).WorkareaRect;
    // The form 6 pixels in from the left: its border's edge only 2.
    EXPECT_EQ(frame->MagneticPosition(area.Left + 6, 300), (TPoint{area.Left + 4, 300}));
}

TEST_F(FullBorderTest, ARolledUpFormSnapsByItsCaptionsBottom) {
    form->SetBorderStyle(bsSingle);
    ShowBordered();
    // Rolled up directly here; the double click that leads to the same state has its own test.
    frame->SetRollUpState(true);
    ASSERT_TRUE(frame->IsCaptionOnlyState());
    const TRect area = Screen->MonitorFromPoint({form->Left() + 1, form->Top() + 1}).WorkareaRect;
    // The caption is 30 high with a 4-pixel edge below: 34 from the form's top.
    EXPECT_EQ(frame->MagneticPosition(300, area.Bottom - 36), (TPoint{300, area.Bottom - 34}));
}

// The full frame with a 16 x 14 mask (left half white, right half black),
// a 30 x 20 mask for the quick buttons (likewise), an "officequickbutton"
// element and a PNG image list of one 16 x 16 picture: opaque red on the
// left, clear on the right, and one half-covered white column.
class FullBorderObjectsTest : public FullBorderTest {
protected:
    static constexpr TTestColor kRed = 0x0000FF;

    void AddToSkin(TTestSkinBuilder& b) override {
        // Both masks are filled black and then get a white left half: 8 of 16 columns for the
        // caption buttons and 15 of 30 for the quick buttons.
        buttonMask = b.AddPicture(16, 14, 0x000000);
        b.Fill(buttonMask, 0, 0, 8, 14, 0xFFFFFF);
        quickMask = b.AddPicture(30, 20, 0x000000);
        b.Fill(quickMask, 0, 0, 15, 20, 0xFFFFFF);
        // The three states lie side by side in the first picture, each 30 x 20, with borders of 3
        // pixels around the part that stretches.
        b.AddControl("officequickbutton", "button",
                     {{"pictureindex", "0"},
                      {"skinrect", Rc(0, 0, 30, 20)},
                      {"activeskinrect", Rc(30, 0, 60, 20)},
                      {"downskinrect", Rc(60, 0, 90, 20)},
                      {"lefttoppoint", Pt(3, 3)},
                      {"righttoppoint", Pt(27, 3)},
                      {"leftbottompoint", Pt(3, 17)},
                      {"rightbottompoint", Pt(27, 17)},
                      {"clientrect", Rc(3, 3, 27, 17)}});
    }

    void AddPngButtons(int count) {
        // The form is passed as the list's owner, so the list is released with it and the tests
        // need not delete it.
        auto* list = new TskPngImageList(form);
        list->SetPngWidth(16);
        list->SetPngHeight(16);
        TPixelImage pixels(16, 16, 32);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 8; ++x)
                pixels.SetPixel(x, y, 0xFF000000u | kRed);
            // Column 12 is white at alpha 0x80 and stands alone in the clear half, so a test can
            // read a half-covered pixel there.
            pixels.SetPixel(12, y, 0x80FFFFFFu);
        }
        list->PngImages().Add()->SetPngImage(TskPngImage(pixels, TskPngColorType::RGBAlpha));
        frame->SetQuickImageList(list);
        // All the buttons share picture 0. Tests call this before showing the form, so the first
        // drawing of the strip already includes them.
        for (int i = 0; i < count; ++i)
            frame->QuickButtons().Add().SetImageIndex(0);
    }

    // Casting to a reference throws if the caption is of another type, so a wrong skin fails the
    // test here and not through a null pointer later.
    TskSkinCaptionObject& Caption() { return dynamic_cast<TskSkinCaptionObject&>(Object("caption")); }
    std::uint32_t StripPixel(int x, int y) const { return border->Strips().Top.Pixel(x, y); }
    // The caption strip drawn again with the objects' current state.
    void Redraw() { border->UpdateBorder(); }

    // These stay -1 until AddToSkin() runs, which is before any test body.
    int buttonMask = -1, quickMask = -1;
};

TEST_F(FullBorderObjectsTest, CaptionButtonsTakeTheirAlphaFromTheSkinsMask) {
    ShowBordered();
    auto& close = dynamic_cast<TskSkinStdButtonObject&>(Object("closebutton"));
    const TRect r = close.ObjectRect;
    // The mask index is changed after the skin was taken, when the button's images are already
    // made. Only taking the skin again makes them with the mask; a redraw is not enough.
    close.AlphaMaskPictureIndex = buttonMask;
    ASSERT_TRUE(border->SetSkinData(&skin)) << "taking the skin again prepares the images";
    Redraw();
    // Two columns in is under the mask's white left half. Three from the right is column 13, under
    // its black half, where alpha and colour are those of the bare strip.
    EXPECT_EQ(StripPixel(r.Left + 2, r.Top + 5), 0xFF000000u | fskin::CloseNormal)
        << "under the mask's white";
    EXPECT_EQ(StripPixel(r.Right - 3, r.Top + 5), 0x80000000u | kActiveEdge)
        << "under its black the strip shows through";
    // The hot image has no mask: it is solid all over.
    close.MouseIn = true;
    Redraw();
    EXPECT_EQ(StripPixel(r.Right - 3, r.Top + 5), 0xFF000000u | fskin::CloseHot);
    ASSERT_FALSE(close.AlphaImage(TskSkinStdButtonObject::aiNormal).Empty());
    EXPECT_TRUE(close.AlphaImage(TskSkinStdButtonObject::aiDown).Empty()) << "the skin has no down image";
}

TEST_F(FullBorderObjectsTest, AQuickButtonsPictureAddsItsCoverageToTheStrip) {
    AddPngButtons(2);
    // Disabled before the show, so the two buttons differ in nothing but their state when the
    // strip is drawn.
    frame->QuickButtons()[1].SetEnabled(false);
    ShowBordered();
    const TskQuickButtonItem& on = frame->QuickButtons()[0];
    const TskQuickButtonItem& off = frame->QuickButtons()[1];
    EXPECT_EQ(on.ItemRect.Left, Caption().ObjectRect.Left + 5) << "without a divider";
    // The picture starts 2 pixels inside the button, so x is its column 0 and the checks below
    // read columns 1, 14 and 12: opaque, clear and half covered.
    const int x = on.ItemRect.Left + 2, y = on.ItemRect.Top + 8;
    EXPECT_EQ(StripPixel(x + 1, y), 0xFF000000u | kRed) << "the picture's opaque half";
    EXPECT_EQ(StripPixel(x + 14, y), 0x80000000u | kActiveEdge) << "its clear half leaves the strip";
    // Half coverage over the strip's half alpha: 128 + 128 x 127 / 255.
    EXPECT_NEAR(static_cast<int>(StripPixel(x + 12, y) >> 24), 192, 1);
    // The disabled picture tints the strip but keeps its alpha.
    const std::uint32_t faded = StripPixel(off.ItemRect.Left + 3, y);
    EXPECT_EQ(faded >> 24, 0x80u);
    EXPECT_NE(faded & 0xFFFFFF, kActiveEdge & 0xFFFFFF);
}

TEST_F(FullBorderObjectsTest, AHotQuickButtonsBackgroundIsShapedByTheMask) {
    AddPngButtons(1);
    // With no picture, each pixel of the button comes from its background or from the strip.
    frame->QuickButtons()[0].SetImageIndex(-1);  // only the background
    ShowBordered();
    TskQuickButtonItem& item = frame->QuickButtons()[0];
    // Marked active by hand so that the background is drawn; the strip has to be drawn again for
    // it to show.
    item.Active = true;
    Redraw();
    const TRect r = item.ItemRect;
    const int y = r.Top + r.Height() / 2;
    EXPECT_EQ(StripPixel(r.Right - 2, y) >> 24, 0xFFu) << "without a mask the background is solid";
    // Unlike the caption buttons' mask, this one takes effect with a redraw alone, without taking
    // the skin again.
    Caption().QuickButtonAlphaMaskPictureIndex = quickMask;
    Redraw();
    EXPECT_EQ(StripPixel(r.Left + 1, y) >> 24, 0xFFu) << "under the mask's white";
    EXPECT_EQ(StripPixel(r.Right - 2, y), 0x80000000u | kActiveEdge) << "under its black";
}

TEST_F(FullBorderObjectsTest, OnTheStripTheDividerShowsWheneverTheSkinHasOne) {
    AddPngButtons(1);
    // Turned off on purpose: the checks below show that the strip draws the divider regardless of
    // this setting.
    frame->QuickButtonsShowDivider = false;
    TPixelImage picture(10, 12, 24);
    // Columns 0 to 3 are green and 4 to 9 hold the key colour, so one row has both a drawn and a
    // left-out part.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 10; ++x)
            picture.SetPixel(x, y, x < 4 ? 0x00FF00 : 0xFF00FF);
    ShowBordered();
    TskSkinCaptionObject& caption = Caption();
    caption.ActivePicture = &picture;
    caption.DividerRect = Rect(0, 0, 10, 12);
    caption.DividerTransparent = true;
    caption.DividerTransparentColor = 0xFF00FF;
    Redraw();
    const TRect o = caption.ObjectRect;
    // The first button moves behind the divider: its width of 10 and a gap of 6, where without a
    // divider it starts 5 in.
    EXPECT_EQ(frame->QuickButtons()[0].ItemRect.Left, o.Left + 10 + 6);
    const int y = o.Top + o.Height() / 2;
    EXPECT_EQ(StripPixel(o.Left + 3, y), 0x80000000u | 0x00FF00) << "the divider keeps the strip's alpha";
    // The divider starts 3 pixels into the caption. Adding 6 reaches its column 6, which has the
    // key colour, so the bare strip must show there.
    EXPECT_EQ(StripPixel(o.Left + 3 + 6, y), 0x80000000u | kActiveEdge) << "its key colour is left out";
}

}  // namespace
}  // namespace corvane::test

namespace corvane::test {
namespace {

// Under a shown full border the objects are drawn into the border's image:
// they never morph there, and morph again once the border is gone.
TEST_F(FullBorderTest, ObjectsDoNotMorphWhileTheFullBorderShows) {
    // The skin is applied to the hidden form, giving a moment in which the objects exist but the
    // border does not show yet.
    frame->SetSkinData(&skin);
    TskActiveSkinObject& close = Object("closebutton");
    // Makes sure the element morphs at all; otherwise CanMorph() would be false for a reason that
    // has nothing to do with the border.
    ASSERT_TRUE(close.Morphing);
    EXPECT_TRUE(close.CanMorph()) << "no border shown yet";
    ShowBordered();
    ASSERT_TRUE(border->Showing());
    EXPECT_FALSE(close.CanMorph());
    skin.SetShowLayeredBorders(false);
    form->Perform(WM_CHANGE_LAYEREDBORDERS, reinterpret_cast<WPARAM>(&skin), 0);
    ASSERT_FALSE(border->Showing());
    EXPECT_TRUE(Object("closebutton").CanMorph());
}

}  // namespace
}  // namespace corvane::test

namespace corvane::test {
namespace {

// Dragged by its own caption (WM_MOVING), a form with a shown shadow border
// snaps by the border's outer edge, as it does dragged by the border.
TEST_F(FormLayerBorderTest, DraggedByItsCaptionAMagneticFormSnapsByTheBordersOuterEdge) {
    // Without this the frame would not snap, and the rectangle below would come back unchanged.
    frame->Magnetic = true;
    ShowBordered();
    ASSERT_TRUE(border->Showing());
    const int outer = border->BorderLeft();
    ASSERT_GT(outer, 0);
    const TRect area = Screen->MonitorFromPoint({form->Left() + 1, form->Top() + 1}).WorkareaRect;
    // The border's edge 2 pixels from the work area's left: snapped there.
    TRect r = Bounds(area.Left + outer + 2, 300, form->Width(), form->Height());
    // WM_MOVING passes the proposed window rectangle by address and the handler corrects it in
    // place, so the outcome is read from r and not from the form.
    form->Perform(WM_MOVING, 0, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r.Left, area.Left + outer);
    // Both edges have to shift together; a snap that moved only the left one would widen the form
    // by 2.
    EXPECT_EQ(r.Width(), 200);
}

}  // namespace
}  // namespace corvane::test

namespace corvane::test {
namespace {

// The region and the border's strips are made again only when what they
// come from changed, and are then what a frame making them from nothing
// makes: at show, at a nudge (whose step away lasts no longer than the
// step back), at a resize, an activation, a hover, a fade, a skin change.
class FrameRebuildTest : public FormLayerBorderTest {
protected:
    // Another form of w x h whose frame makes its region and border from nothing.
    TForm* FreshForm(int w, int h) {
        auto* other = gui.App().CreateForm<TForm>();
        other->SetBounds(400, 300, w, h);
        // The frame is owned by the new form and takes the same skin before the form is shown, so
        // all it has was made for this size alone.
        auto* otherFrame = new TskSkinFrame(other);
        otherFrame->SetSkinData(&skin);
        other->Show();
        gui.ProcessMessages();
        // Gives the new form the active look. This costs the form under test its own, so a test
        // has to activate that one again before comparing the two.
        other->Perform(WM_NCACTIVATE, 1, 0);
        freshBorder = otherFrame->LayerBorder();
        return other;
    }

    // Size and depth are compared first, so that the row comparison stays within both images. Rows
    // count four bytes a pixel, so the images have to be 32 bits deep.
    static bool SamePixels(const TPixelImage& a, const TPixelImage& b) {
        if (a.Width() != b.Width() || a.Height() != b.Height() || a.BitsPerPixel() != b.BitsPerPixel())
            return false;
        for (int y = 0; y < a.Height(); ++y)
            if (std::memcmp(a.ScanLine(y), b.ScanLine(y), static_cast<std::size_t>(a.Width()) * 4) != 0)
                return false;
        return true;
    }

    // The form's region, strips and what its strip windows show are the fresh form's.
    void ExpectAsMadeFromNothing(TForm* fresh) {
        // A window's region is relative to the window's own corner, so the two match although the
        // forms stand at different places.
        EXPECT_TRUE(EqualRgn(form->WindowRegion(), fresh->WindowRegion())) << "the region";
        // Two empty regions would be equal as well, so this makes sure that there was something to
        // compare.
        EXPECT_EQ(RegionRects(form->WindowRegion()).empty(), false);
        const TskLayerStrips& mine = border->Strips();
        const TskLayerStrips& theirs = freshBorder->Strips();
        EXPECT_TRUE(SamePixels(mine.Top, theirs.Top)) << "the top strip";
        EXPECT_TRUE(SamePixels(mine.Left, theirs.Left)) << "the left strip";
        EXPECT_TRUE(SamePixels(mine.Right, theirs.Right)) << "the right strip";
        EXPECT_TRUE(SamePixels(mine.Bottom, theirs.Bottom)) << "the bottom strip";
        EXPECT_EQ(border->CurrentAlpha(), freshBorder->CurrentAlpha());
        for (int side = 0; side < 4; ++side) {
            // Correct strips are not enough, since a window could still show an older picture. The
            // rendered windows are therefore compared too, with a tolerance of 0.
            const QImage shown = gui.Render(border->Window(side));
            const QImage expected = gui.Render(freshBorder->Window(side));
            EXPECT_EQ(TGuiHarness::Compare(shown, expected, 0).differingPixels, 0) << "strip window " << side;
        }
    }

    // Null until FreshForm() has run, so ExpectAsMadeFromNothing() may only be called after it.
    TskFormLayerBorder* freshBorder = nullptr;
};

TEST_F(FrameRebuildTest, ShowingTheFormMakesTheRegionAndTheBorderOnce) {
    std::vector<int> widths;
    form->OnResize = [&](TObject*) { widths.push_back(form->Width()); };
    frame->SetSkinData(&skin);
    EXPECT_EQ(frame->RegionBuilds(), 1) << "the skin's nudge makes it for the size it returns to";
    // ShowForm() and not ShowBordered(), which would apply the skin a second time and spoil the
    // counts.
    ShowForm();
    form->Perform(WM_NCACTIVATE, 1, 0);
    ASSERT_TRUE(border->Showing());
    EXPECT_EQ(frame->RegionBuilds(), 1) << "the show's nudge keeps it";
    EXPECT_EQ(border->Builds(), 1) << "nudge and activation keep the strips";
    EXPECT_EQ(border->Applies(), 1) << "and the windows keep what they show";
    // A nudge makes the form one pixel narrower and then restores it: the pair 199, 200 comes once
    // from applying the skin and once from the show.
    EXPECT_EQ(widths, (std::vector<int>{199, 200, 199, 200})) << "the form itself sees both nudges";
    TForm* fresh = FreshForm(200, 150);
    // The other form's activation took this one's.
    form->Perform(WM_NCACTIVATE, 1, 0);
    ExpectAsMadeFromNothing(fresh);
}

TEST_F(FrameRebuildTest, ARealChangeMakesThemAgain) {
    ShowBordered();
    form->Perform(WM_NCACTIVATE, 1, 0);
    // The counts so far are the starting point; the checks below add one for each change that
    // needs a new region or new strips.
    const int regions = frame->RegionBuilds(), builds = border->Builds();
    // The width goes down by one and comes back, so a frame that rebuilt at each step would raise
    // the counts here.
    frame->NudgeWidth();
    EXPECT_EQ(frame->RegionBuilds(), regions);
    EXPECT_EQ(border->Builds(), builds);

    form->SetBounds(100, 100, 240, 170);
    EXPECT_EQ(frame->RegionBuilds(), regions + 1) << "a new size";
    EXPECT_EQ(border->Builds(), builds + 1);
    gui.MouseMoveAt(form, Centre(Object("closebutton")));
    EXPECT_EQ(frame->FindObject("closebutton"),
              frame->SkinObjects()[static_cast<std::size_t>(std::max(0, frame->HotObject()))].get())
        << "the close button is hot";
    EXPECT_EQ(frame->RegionBuilds(), regions + 1) << "a hover changes neither";
    EXPECT_EQ(border->Builds(), builds + 1);

    form->Perform(WM_NCACTIVATE, 0, 0);
    // Activation changes the strips each time, since the active picture is built anew on the way
    // back, but the region depends on the size and stays.
    EXPECT_EQ(border->Builds(), builds + 2) << "the inactive picture";
    EXPECT_EQ(border->Strips().Top.Pixel(50, 2) & 0xFFFFFF, kInactiveEdge);
    form->Perform(WM_NCACTIVATE, 1, 0);
    EXPECT_EQ(border->Builds(), builds + 3);
    EXPECT_EQ(frame->RegionBuilds(), regions + 1) << "activation keeps the region";
    TForm* fresh = FreshForm(240, 170);
    form->Perform(WM_NCACTIVATE, 1, 0);
    ExpectAsMadeFromNothing(fresh);

    // A fade's opacity reaches the windows without new strips.
    const int built = border->Builds(), applies = border->Applies();
    border->SetAlpha(128, true);
    // The other border gets the same opacity, or the comparison would differ in CurrentAlpha() and
    // in the rendered windows.
    freshBorder->SetAlpha(128, true);
    EXPECT_EQ(border->Applies(), applies + 1);
    EXPECT_EQ(border->Builds(), built);
    ExpectAsMadeFromNothing(fresh);

    // The same skin taken again is made again.
    frame->ChangeSkinData();
    // One region for the resize above and one for this: neither size nor skin has changed, but
    // taking the skin again does not rely on what was made before.
    EXPECT_EQ(frame->RegionBuilds(), regions + 2);
    EXPECT_EQ(border->Builds(), built + 1);
}

}  // namespace
}  // namespace corvane::test
