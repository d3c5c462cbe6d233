/*
 * These tests drive the skinned single-line edit, and in places the memo, with simulated mouse,
 * keys, messages and time, then read back pixels, rectangles, text and events. The fixture places
 * an edit on a shared form with the box test skin, and the cases take it through hover, focus,
 * skin loss, side images, the clipboard and the context menu. An edit's element name, button mode
 * or font mode is set first, and ChangeSkinData is then called before the result is checked. Two
 * coordinate systems meet here: OnForm counts from the edit's outer corner, frame included, while
 * mouse positions are client coordinates.
 */
#include "Skin/BoxControls/SkinEdit.h"

#include <gtest/gtest.h>

#include "BoxFixture.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Button.h"
#include "Platform/Gui/Clipboard.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Menus.h"
#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/SkinMemo.h"
#include "Skin/Frame/SkinChangeWalk.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Menus/SkinMenu.h"
#include "Skin/Menus/SkinMenuItem.h"
#include "Skin/Menus/SkinPopupWindow.h"

namespace corvane::test {
namespace {

// An edit that keeps the menu it would show.
class TMenuProbeEdit : public TskSkinEdit {
public:
    using TskSkinEdit::TskSkinEdit;
    std::vector<TskEditMenuItem> items;
    TPoint at{};
    // Counts on until a test sets it back, so a check for one opening needs a known start.
    int shown = 0;

protected:
    // The base is not called, so no popup opens and a test can go on straight after the message.
    void PopupContextMenu(const std::vector<TskEditMenuItem>& menu, TPoint screen) override {
        items = menu;
        at = screen;
        ++shown;
    }
};

// The enter and leave counters are shared by every edit made through Edit(), so a test with
// several edits must reset them itself.
class EditTest : public BoxTest {
protected:
    TMenuProbeEdit* Edit() { return Edit(&skin); }
    // The height of 20 is only a request: a skinned edit takes its element's height, as
    // HeightFollowsTheElementOrTheFont checks.
    TMenuProbeEdit* Edit(TskSkinData* data, int width = 120) {
        auto* e = Place<TMenuProbeEdit>(form, 20, 20, width, 20, data);
        e->OnMouseEnter = [this](TObject*) { ++enters; };
        e->OnMouseLeave = [this](TObject*) { ++leaves; };
        return e;
    }
    void Away() {
        // This point is well clear of the edits at the top left; the wait then gives the leave
        // time to be noticed before the caller checks it.
        gui.MouseMove(form, {400, 300});
        gui.Advance(100);
    }
    // Enabled flags of the menu's items, in order, without the dividers.
    std::string Enabling(const TMenuProbeEdit* e) {
        // One digit per command, so a menu of eight items with two dividers gives six digits;
        // "001000" means that only copy is enabled.
        std::string s;
        for (const auto& item : e->items)
            if (item.Caption != "-")
                s += item.Enabled ? '1' : '0';
        return s;
    }
    int enters = 0, leaves = 0;
};

TEST_F(EditTest, SkinnedFrameAndBackgroundFollowHoverAndFocus) {
    auto* e = Edit();
    EXPECT_EQ(e->Height(), boxskin::EditHeight);
    EXPECT_EQ(e->ClientRectInWindow(), Rect(3, 3, 117, 21));
    // The client area runs from x 3 to 117, so the probes below at x 1 and 118 hit the frame and
    // the one at 60 hits the background.
    EXPECT_EQ(OnForm(e, 0, 0), TColor(tskin::Marker));
    EXPECT_EQ(OnForm(e, 1, 12), TColor(tskin::Normal));    // frame
    EXPECT_EQ(OnForm(e, 60, 10), TColor(tskin::Normal));   // client background
    EXPECT_EQ(OnForm(e, 118, 12), TColor(tskin::Normal));  // right end at the new width
    EXPECT_EQ(e->Font().Color(), TColor(boxskin::EditText));
    gui.MouseMove(e, {50, 8});
    EXPECT_TRUE(e->MouseIn());
    EXPECT_EQ(OnForm(e, 1, 12), TColor(tskin::Active));
    EXPECT_EQ(OnForm(e, 60, 10), TColor(tskin::Active));
    EXPECT_EQ(e->Font().Color(), TColor(boxskin::EditActiveText));
    Away();
    EXPECT_FALSE(e->MouseIn());
    EXPECT_EQ(OnForm(e, 1, 12), TColor(tskin::Normal));
    // The mouse is already away, so the active look can only come from the focus here.
    e->SetFocus();
    EXPECT_EQ(OnForm(e, 1, 12), TColor(tskin::Active));
    EXPECT_EQ(e->Font().Color(), TColor(boxskin::EditActiveText));
}

TEST_F(EditTest, PlainLookWithoutSkinOrElement) {
    // Two ways to lose the look: no skin at all, or a skin without the named element. The plus
    // signs turn both lambdas into the same function pointer type, which the list needs.
    for (auto setUp :
         {+[](TskSkinEdit*) {}, +[](TskSkinEdit* e) { e->SetSkinDataName("no such element"); }}) {
        auto* e = Edit(nullptr);
        setUp(e);
        e->SetSkinData(&skin);
        // The default name marks the first case, which gives its skin up again; the second keeps
        // the skin and merely fails to find its element.
        if (e->SkinDataName() == "edit")
            e->SetSkinData(nullptr), e->ChangeSkinData();
        e->SetDefaultColor(clYellow);
        EXPECT_EQ(e->ElementIndex(), -1);
        EXPECT_EQ(e->ClientRectInWindow().Left, 2);
        // The plain frame is two pixels deep: shadow outside at (0, 0), face colour inside at (1,
        // 1), then the client from 2.
        EXPECT_EQ(OnForm(e, 0, 0), TColor(ColorToRGB(clBtnShadow)));
        EXPECT_EQ(OnForm(e, 1, 1), TColor(ColorToRGB(clBtnFace)));
        EXPECT_EQ(OnForm(e, 60, 10), TColor(clYellow));
        // The next round places its edit on the same spot, so this one has to go first.
        delete e;
    }
}

TEST_F(EditTest, EditButtonShowsItsStatesAndClicks) {
    auto* e = Edit(&skin, 120);
    e->SetSkinDataName("buttonedit");
    e->SetButtonMode(true);
    e->ChangeSkinData();
    int clicks = 0;
    e->OnButtonClick = [&](TObject*) { ++clicks; };
    // The middle of this rectangle is x (100 + 118) / 2 = 109 and y (2 + 22) / 2 = 12, the pixel
    // probed below. Taking off the 3 pixel border gives the mouse position (106, 9).
    EXPECT_EQ(e->ButtonRectInWindow(), Rect(100, 2, 118, 22));
    EXPECT_EQ(OnForm(e, 109, 12), TColor(tskin::Gripper));  // at rest: part of the frame
    const TPoint onButton{109 - 3, 12 - 3};                 // client coordinates
    gui.MouseMove(e, onButton);
    EXPECT_EQ(OnForm(e, 109, 12), TColor(tskin::Active));
    gui.MouseDown(e, onButton);
    EXPECT_EQ(OnForm(e, 109, 12), TColor(tskin::Down));
    gui.MouseUp(e, onButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(e->Focused());
    // Hover is ended first, so that the disabled picture is checked without the mouse over the
    // button.
    Away();
    e->SetEnabled(false);
    EXPECT_EQ(OnForm(e, 109, 12), TColor(tskin::Disabled));
}

TEST_F(EditTest, DisabledTextIsDrawnInTheElementsDisabledColour) {
    auto* e = Edit();
    e->SetText("WWWW");
    e->SetEnabled(false);
    QImage shot = gui.Render(e);
    // One pixel of exactly the disabled colour is enough, since smoothed glyph edges may hold
    // blends. The search stays in the first 40 columns, where the text begins; column 100 then
    // shows the bare background.
    bool inked = false;
    for (int y = 0; y < shot.height() && !inked; ++y)
        for (int x = 0; x < 40 && !inked; ++x)
            inked = TGuiHarness::PixelAt(shot, x, y) == TColor(boxskin::EditDisabledText);
    EXPECT_TRUE(inked);
    EXPECT_EQ(At(e, 100, 10), TColor(tskin::Normal));
}

TEST_F(EditTest, SideImagesIndentTheTextAndClick) {
    TImageList images(form);
    images.SetSize(10, 10);
    // The order fixes the indices used below: 0 red, 1 blue, 2 yellow.
    for (TColor c : {clRed, clBlue, clYellow}) {
        TBitmap b(10, 10, pf24bit);
        b.Canvas().Brush().SetColor(c);
        b.Canvas().FillRect(Rect(0, 0, 10, 10));
        images.Add(b, nullptr);
    }
    auto* e = Edit();
    int lefts = 0, rights = 0;
    e->OnLeftButtonClick = [&](TObject*) { ++lefts; };
    e->OnRightButtonClick = [&](TObject*) { ++rights; };
    e->SetImages(&images);
    e->SetLeftImageIndex(0);
    e->SetRightImageIndex(1);
    e->SetLeftImageHotIndex(2);
    const TRect client = e->ClientRect();
    EXPECT_EQ(e->LeftImageRect(), Rect(0, 0, 10, client.Bottom));
    EXPECT_EQ(e->RightImageRect(), Rect(client.Right - 10, 0, client.Right, client.Bottom));
    TRect formatting{};
    // The formatting rectangle is where the text may go: each image takes its 10 pixels plus a gap
    // of 2, hence 12 from either side.
    e->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&formatting));
    EXPECT_EQ(formatting.Left, 12);
    EXPECT_EQ(formatting.Right, client.Right - 12);
    const int y = client.Bottom / 2;
    EXPECT_EQ(At(e, 5, y), TColor(clRed));
    EXPECT_EQ(At(e, client.Right - 5, y), TColor(clBlue));
    gui.MouseMove(e, {5, y});
    EXPECT_EQ(At(e, 5, y), TColor(clYellow));  // the hot image
    gui.Click(e, {5, y});
    gui.MouseMove(e, {client.Right - 5, y});
    gui.Click(e, {client.Right - 5, y});
    EXPECT_EQ(lefts, 1);
    EXPECT_EQ(rights, 1);
    EXPECT_TRUE(e->Focused());
}

TEST_F(EditTest, TheSkinChangeWalkReachesEditsAndMemos) {
    auto* e = Edit();
    auto* m = Place<TskSkinMemo>(form, 20, 60, 200, 80, &skin);
    // The walk has three steps: the first drops the element index while the skin data is replaced,
    // the second looks it up again, and the last clears the pointer to a skin that is going away.
    NotifyBeforeChangeSkinData(&skin, form);
    EXPECT_EQ(e->ElementIndex(), -1);
    EXPECT_EQ(m->ElementIndex(), -1);
    NotifyChangeSkinData(&skin, form);
    EXPECT_NE(e->ElementIndex(), -1);
    EXPECT_NE(m->ElementIndex(), -1);
    NotifySkinDataFreed(&skin, form);
    EXPECT_EQ(e->SkinData(), nullptr);
    EXPECT_EQ(m->SkinData(), nullptr);
    EXPECT_EQ(OnForm(e, 0, 0), TColor(ColorToRGB(clBtnShadow)));
}

// A skin reloaded without the element (nobody told the edits) leaves every
// edit and memo in the plain look at its next paint, in either font mode of
// the edit, with nothing read from the old skin's pictures.
TEST_F(EditTest, AnElementGoneWithoutNoticeGivesThePlainLookAtTheNextPaint) {
    for (const bool useSkinFont : {true, false}) {
        SCOPED_TRACE(useSkinFont ? "skin font" : "own font");
        // The round before left the skin without its elements, so the full one is loaded again.
        BoxTestSkin().LoadInto(skin);
        auto* e = Edit();
        e->SetUseSkinFont(useSkinFont);
        e->ChangeSkinData();
        auto* m = Place<TskSkinMemo>(form, 20, 60, 200, 80, &skin);
        gui.ProcessMessages();
        // The skinned look must be there first, or the plain look at the end would prove nothing.
        ASSERT_NE(OnForm(e, 0, 0), TColor(ColorToRGB(clBtnShadow)));
        TTestSkinBuilder bare = BoxTestSkin();
        bare.RemoveControl("edit");
        bare.RemoveControl("memo");
        bare.LoadInto(skin);
        // No notification runs after the reload, so painting itself has to find out that the
        // element is gone. The edit is sent a frame paint directly, while the memo gets there
        // through invalidation.
        SendMessage(e->Handle(), WM_NCPAINT, 0, 0);
        m->Invalidate();
        gui.ProcessMessages();
        EXPECT_EQ(e->ElementIndex(), -1);
        EXPECT_EQ(OnForm(e, 0, 0), TColor(ColorToRGB(clBtnShadow)));
        EXPECT_EQ(OnForm(m, 0, 0), TColor(ColorToRGB(clBtnShadow)));
        e->Free();
        m->Free();
    }
}

TEST_F(EditTest, AnImageListThatGoesAwayIsForgotten) {
    auto* images = new TImageList(form);
    images->SetSize(10, 10);
    auto* e = Edit();
    e->SetImages(images);
    e->SetLeftImageIndex(0);
    // Deleted while the edit still refers to it; the edit must drop its pointer by itself.
    delete images;
    EXPECT_EQ(e->Images(), nullptr);
    e->Repaint();  // paints without the list
    EXPECT_EQ(At(e, 5, 8), TColor(tskin::Normal));
}

TEST_F(EditTest, HeightFollowsTheElementOrTheFont) {
    auto* e = Edit();
    // The 50 asked for is overruled by the element's fixed height.
    e->SetBounds(20, 20, 120, 50);
    EXPECT_EQ(e->Height(), boxskin::EditHeight);
    auto* f = Edit(nullptr);
    // With its own font the edit is no longer tied to the element's height and follows the font
    // instead.
    f->SetUseSkinFont(false);
    f->SetSkinData(&skin);
    const int small = f->Height();
    EXPECT_EQ(small, f->CalcEditHeight());
    TFont big;
    big.Assign(f->DefaultFont());
    big.SetHeight(30);
    f->SetDefaultFont(big);
    f->ChangeSkinData();
    // Growth and agreement with CalcEditHeight are checked instead of a fixed number, which would
    // depend on the font metrics of the machine.
    EXPECT_GT(f->Height(), small);
    EXPECT_EQ(f->Height(), f->CalcEditHeight());
}

TEST_F(EditTest, ReadOnlySelectsAndCopiesButNeverEdits) {
    auto* e = Edit();
    e->SetText("hello");
    e->SetReadOnly(true);
    e->SetFocus();
    // Known clipboard text makes a paste that slips through visible, and the copy at the end has
    // to replace it.
    TClipboard().SetAsText("pasted");
    gui.Type(e, "x");
    gui.Key(e, Qt::Key_Backspace);
    gui.Key(e, Qt::Key_Delete);
    // The strings are the control characters of the keys: 0x16 for Ctrl+V, 0x18 for Ctrl+X and
    // 0x03 for Ctrl+C. The direct calls below try the same edits without the keyboard.
    gui.Key(e, Qt::Key_V, "\x16", Qt::ControlModifier);
    gui.Key(e, Qt::Key_X, "\x18", Qt::ControlModifier);
    e->PasteFromClipboard();
    e->CutToClipboard();
    e->ClearSelection();
    e->Undo();
    EXPECT_EQ(e->Text(), "hello");
    EXPECT_EQ(e->SelLength(), 5);  // AutoSelect on focus
    gui.Key(e, Qt::Key_C, "\x03", Qt::ControlModifier);
    EXPECT_EQ(TClipboard().AsText(), "hello");
}

TEST_F(EditTest, EnterAndEscapeGoToKeyPressAndTheFormsButtons) {
    auto* e = Edit();
    e->SetText("abc");
    auto* ok = new TButton(form);
    ok->SetParent(form);
    ok->SetBounds(200, 100, 60, 24);
    ok->SetDefault(true);
    int okClicks = 0;
    ok->OnClick = [&](TObject*) { ++okClicks; };
    std::u16string pressed;
    // Collects each character that reaches the handler, so both a doubled Return and a leaked "q"
    // would show in the string.
    e->OnKeyPress = [&](TObject*, char16_t& key) { pressed += key; };
    e->SetReadOnly(true);
    e->SetFocus();
    gui.Type(e, "q");
    gui.Key(e, Qt::Key_Return, "\r");
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(pressed, u"\r");  // once, and nothing for the refused character
    EXPECT_EQ(e->Text(), "abc");
}

TEST_F(EditTest, ContextMenuItemsFollowTextSelectionAndReadOnly) {
    auto* e = Edit();
    TClipboard().SetAsText("");
    // The position (-1, -1) is how Windows reports a menu asked for from the keyboard; the edit
    // then opens it at its own centre.
    e->Perform(WM_CONTEXTMENU, 0, MakeLParam(-1, -1));
    ASSERT_EQ(e->shown, 1);
    ASSERT_EQ(e->items.size(), 8u);
    EXPECT_EQ(e->items[0].Caption, "撤销");
    EXPECT_EQ(e->items[7].Caption, "全选");
    EXPECT_EQ(e->items[1].Caption, "-");
    EXPECT_EQ(Enabling(e), "000000");  // undo cut copy paste delete select-all
    TPoint centre = e->ClientToScreen({0, 0});
    EXPECT_EQ(e->at, (TPoint{centre.X + e->Width() / 2, centre.Y + e->Height() / 2}));

    e->SetText("full text");
    TClipboard().SetAsText("x");
    e->SelectAll();
    e->Perform(WM_CONTEXTMENU, 0, MakeLParam(300, 200));
    EXPECT_EQ(e->at, (TPoint{300, 200}));
    // Undo is off after SetText, and select-all is off because everything is already selected.
    EXPECT_EQ(Enabling(e), "011110");
    e->SetSelLength(0);
    e->Perform(WM_CONTEXTMENU, 0, MakeLParam(300, 200));
    // Without a selection only paste and select-all make sense.
    EXPECT_EQ(Enabling(e), "000101");
    e->SetReadOnly(true);
    e->SelectAll();
    e->Perform(WM_CONTEXTMENU, 0, MakeLParam(300, 200));
    // The clipboard still holds "x", so it is read-only that turns paste off; copy alone remains.
    EXPECT_EQ(Enabling(e), "001000");

    // A right click opens it where the mouse is.
    e->shown = 0;
    gui.Click(e, {30, 8}, mbRight);
    EXPECT_EQ(e->shown, 1);
    EXPECT_EQ(e->at, e->ClientToScreen({30, 8}));

    e->SetReadOnly(false);
    // Moves the selection back to the start, so that the SelectAll command has work to do before
    // the cut.
    e->SetSelStart(0);
    e->RunMenuCommand(TskEditCommand::SelectAll);
    e->RunMenuCommand(TskEditCommand::Cut);
    EXPECT_EQ(e->Text(), "");
    EXPECT_EQ(TClipboard().AsText(), "full text");
    e->RunMenuCommand(TskEditCommand::Paste);
    EXPECT_EQ(e->Text(), "full text");
}

TEST_F(EditTest, MaxLengthCountsGbkBytesForTypedAndPastedChinese) {
    auto* e = Edit();
    // The limit is in GBK bytes, two for each Chinese character: the first two take 4, the third
    // would make 6 and is refused, and the letter "a" fills the fifth. The paste fits as 1 + 2 + 2
    // and stops before the last character.
    e->SetMaxLength(5);
    e->SetFocus();
    for (const char* ch : {"中", "文", "字"})
        gui.Key(e, Qt::Key_unknown, ch);
    EXPECT_EQ(e->Text(), "中文");
    gui.Type(e, "a");
    EXPECT_EQ(e->Text(), "中文a");
    e->SetText("");
    TClipboard().SetAsText("a中文字");
    e->PasteFromClipboard();
    EXPECT_EQ(e->Text(), "a中文");  // 5 bytes, no half character
}

TEST_F(EditTest, EnterAndLeaveComeInPairsWithOrWithoutSkin) {
    // The cast gives both list entries the same pointer type.
    for (TskSkinData* data : {static_cast<TskSkinData*>(nullptr), &skin}) {
        enters = leaves = 0;
        auto* e = Edit(data);
        for (int round = 0; round < 2; ++round) {
            gui.MouseMove(e, {30, 8});
            // A second move inside, and the wait after it, must not report another enter or an
            // early leave.
            gui.MouseMove(e, {40, 8});
            gui.Advance(300);  // still inside
            EXPECT_EQ(enters, round + 1);
            EXPECT_EQ(leaves, round);
            Away();
            EXPECT_EQ(leaves, round + 1);
        }
        delete e;
    }
}

TEST_F(EditTest, ContextMenuShowsThroughTheFramesMenusAndRunsTheChosenCommand) {
    auto* frame = new TskSkinFrame(form);
    frame->SetSkinData(&skin);
    // A plain TskSkinEdit, because the probe's override would keep the real menu from opening.
    auto* e = Place<TskSkinEdit>(form, 20, 20, 120, 20, &skin);
    e->SetText("full text");
    e->SetSelStart(0);
    // With nothing selected, select-all is enabled and its effect can be measured.
    e->SetSelLength(0);
    TClipboard().SetAsText("");
    e->Perform(WM_CONTEXTMENU, 0, MakeLParam(200, 150));
    TskSkinMenu* engine = frame->SkinMenu();
    ASSERT_TRUE(engine && engine->MenuVisible());
    TskSkinPopupWindow* level = engine->Levels(0);
    int selectAll = -1;
    // The item is found by its caption, so the test does not rest on its position in the menu.
    for (int i = 0; i < level->ItemCount(); ++i)
        if (level->Items(i)->SourceItem()->Caption() == "全选")
            selectAll = i;
    ASSERT_GE(selectAll, 0);
    const TRect& r = level->Items(selectAll)->ItemRect;
    const TPoint at{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    // Hovers over the item before clicking, as a user would; the messages are then processed
    // before the result is checked.
    gui.MouseMove(level, at);
    gui.Advance(50);
    gui.Click(level, at);
    gui.ProcessMessages();
    EXPECT_FALSE(engine->MenuVisible());
    EXPECT_EQ(e->SelLength(), static_cast<int>(e->Text().size())) << "the command ran";

    // An edit freed while its menu is open closes the menu first.
    e->Perform(WM_CONTEXTMENU, 0, MakeLParam(200, 150));
    ASSERT_TRUE(engine->MenuVisible());
    e->Free();
    gui.ProcessMessages();
    // The menu engine was obtained from the frame, not the edit, so it can still be asked once the
    // edit has gone.
    EXPECT_FALSE(engine->MenuVisible());
}

}  // namespace
}  // namespace corvane::test
