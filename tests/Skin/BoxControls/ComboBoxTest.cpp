/*
 * Checks the combo box in its fixed style, where the box handles keys and mouse itself, together
 * with its popup list. Each test builds a box with Combo() or Numbered(), drives it by keys, wheel
 * or mouse, and compares item index, text, popup geometry, pixels and the shared events list. The
 * popup has its own selection while open; it reaches the box when the list is closed by accepting
 * and is dropped on cancel. Later tests cover images, forwarded list properties, the tool-button
 * look with and without a skin, and fading, which runs on the harness clock.
 */
#include "Skin/BoxControls/SkinComboBox.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "BoxFixture.h"
#include "Platform/Gui/Application.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/SkinPopupListBox.h"

namespace corvane::test {
namespace {

class ComboBoxTest : public BoxTest {
protected:
    // Boxes made without a position share the same place on the form. Their handlers write to the
    // same events list without naming the sender.
    TskSkinComboBox* Combo(std::initializer_list<const char*> items, int x = 20, int y = 20) {
        auto* c = Place<TskSkinComboBox>(form, x, y, 120, 20, nullptr);
        for (const char* item : items)
            c->Items().Add(item);
        // Hooked after the items are added, so filling the box records nothing.
        c->OnChange = [this](TObject*) { events.push_back("change"); };
        c->OnClick = [this](TObject*) { events.push_back("click"); };
        c->OnCloseUp = [this](TObject*) { events.push_back("closeup"); };
        c->OnDropDown = [this](TObject*) { events.push_back("dropdown"); };
        c->SetFocus();
        gui.ProcessMessages();
        return c;
    }

    TskSkinComboBox* Numbered(int count) {
        // Items are added once the handlers are in place, so a test sees an empty events list just
        // if adding raises nothing.
        auto* c = Combo({});
        for (int i = 0; i < count; ++i)
            c->Items().Add("Item " + std::to_string(i));
        return c;
    }

    // A point of the open list's item `index`, in the combo box's client coordinates.
    TPoint ItemPoint(TskSkinComboBox* c, int index) {
        TskListBox& inner = c->ListBox().ListBox();
        const TRect r = inner.ItemRect(index);
        // Goes through screen coordinates because the popup is a window of its own. The result
        // suits mouse messages sent to the box, as during a drag that began on its button.
        return c->ScreenToClient(inner.ClientToScreen({r.Left + 5, r.Top + r.Height() / 2}));
    }

    TPoint ButtonCentre(TskSkinComboBox* c) {
        const TRect r = c->Button().R;
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }

    // Names of raised events in order; tests clear it between steps to look at one action at a
    // time.
    std::vector<std::string> events;
};

TEST_F(ComboBoxTest, ListIsAsHighAsItsItemsUpToDropDownCount) {
    auto* few = Combo({"a", "b", "c"});
    few->DropDown();
    EXPECT_TRUE(few->ListBox().Visible());
    // Three rows of 20 plus 4 pixels around them make 64. Everything fits, so there is no scroll
    // bar.
    EXPECT_EQ(few->ListBox().Height(), 3 * 20 + 4);
    EXPECT_EQ(few->ListBox().VScrollBar(), nullptr);
    EXPECT_EQ(few->ListBox().Width(), 120);
    few->CloseUp(false);
    auto* many = Numbered(20);
    // Without this setting the list is as wide as the box, 120.
    many->SetListBoxWidth(150);
    many->DropDown();
    // Twenty items are cut to eight visible rows: 8 * 20 + 4 = 164, and the rest needs the scroll
    // bar.
    EXPECT_EQ(many->ListBox().Height(), 8 * 20 + 4);
    EXPECT_EQ(many->ListBox().Width(), 150);
    EXPECT_NE(many->ListBox().VScrollBar(), nullptr);
}

TEST_F(ComboBoxTest, ListOpensBelowOrAboveAndStaysOnTheScreen) {
    auto* c = Numbered(5);
    c->DropDown();
    const TPoint below = c->ClientToScreen({0, c->Height()});
    EXPECT_EQ(c->ListBox().BoundsRect().TopLeft(), below);
    c->CloseUp(false);
    // The work area leaves out the taskbar, so it is the limit the popup has to respect.
    const TRect work = Screen->MonitorFromPoint(below).WorkareaRect;
    // Near the bottom right corner: above the box, moved left onto the screen.
    form->SetBounds(work.Right - 100, work.Bottom - 80, 100, 80);
    gui.ProcessMessages();
    c->SetBounds(10, 10, 120, 20);
    // The list needs 5 * 20 + 4 = 104 pixels of height, but fewer than 80 are left below, and it
    // is wider than the space to the right. Both corrections are therefore needed at once.
    c->DropDown();
    const TPoint top = c->ClientToScreen({0, 0});
    // Opened upwards, the list's bottom edge meets the top of the box without covering it.
    EXPECT_EQ(c->ListBox().Top() + c->ListBox().Height(), top.Y);
    EXPECT_EQ(c->ListBox().Left() + c->ListBox().Width(), work.Right);
}

TEST_F(ComboBoxTest, SettingItemIndexClicksWithoutChangeAndLoadingRaisesNothing) {
    auto* c = Combo({"Apple", "Banana"});
    c->SetItemIndex(1);
    EXPECT_EQ(c->Text(), "Banana");
    EXPECT_EQ(events, (std::vector<std::string>{"click"}));
    events.clear();
    // Between BeginLoading and EndLoading the index and the text are taken over as usual, but no
    // handler runs.
    c->BeginLoading();
    c->SetItemIndex(0);
    c->EndLoading();
    EXPECT_EQ(c->Text(), "Apple");
    EXPECT_TRUE(events.empty());
    // Clearing the index leaves the old text standing and still counts as a click, the first of
    // the two events checked below.
    c->SetItemIndex(-1);
    EXPECT_EQ(c->ItemIndex(), -1);
    EXPECT_EQ(c->Text(), "Apple");
    c->SetText("typed");
    EXPECT_EQ(events, (std::vector<std::string>{"click", "change"}));
}

TEST_F(ComboBoxTest, AcceptedCloseTakesTheItemCancelKeepsTheOld) {
    auto* c = Combo({"Apple", "Banana", "Cherry"});
    c->SetItemIndex(0);
    events.clear();
    c->DropDown();
    gui.Key(c, Qt::Key_Down);
    EXPECT_EQ(c->ListBox().ItemIndex(), 1);
    EXPECT_EQ(c->Text(), "Apple");  // the open list's selection is not the box's yet
    gui.Key(c, Qt::Key_Escape);
    EXPECT_FALSE(c->ListBox().Visible());
    EXPECT_EQ(c->ItemIndex(), 0);
    // Cancelling reports the closing but neither change nor click, as the box kept its item.
    EXPECT_EQ(events, (std::vector<std::string>{"dropdown", "closeup"}));
    events.clear();
    c->DropDown();
    gui.Key(c, Qt::Key_Down);
    gui.Key(c, Qt::Key_Return);
    EXPECT_EQ(c->ItemIndex(), 1);
    EXPECT_EQ(c->Text(), "Banana");
    // The box has its new text before the click is raised, and the closeup comes last.
    EXPECT_EQ(events, (std::vector<std::string>{"dropdown", "change", "click", "closeup"}));
    events.clear();
    c->DropDown();
    gui.Key(c, Qt::Key_Return);  // the same item again: no change of the text
    EXPECT_EQ(events, (std::vector<std::string>{"dropdown", "click", "closeup"}));
    events.clear();
    gui.Key(c, Qt::Key_Return);  // closed: Enter does nothing
    EXPECT_TRUE(events.empty());
}

TEST_F(ComboBoxTest, AltArrowsOpenAndCloseWithoutAccepting) {
    auto* c = Combo({"Apple", "Banana"});
    gui.Key(c, Qt::Key_Down, {}, Qt::AltModifier);
    EXPECT_TRUE(c->DroppedDown());
    gui.Key(c, Qt::Key_Down);
    // The Down before it moved the selection inside the open list; Alt+Up must close without
    // handing that to the box, whose index stays -1.
    gui.Key(c, Qt::Key_Up, {}, Qt::AltModifier);
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_EQ(c->ItemIndex(), -1);
}

TEST_F(ComboBoxTest, PageKeysMoveOneLessThanThePage) {
    auto* c = Numbered(30);
    // With eight rows to a page a move is seven items, so one row stays in view: 20 becomes 13 and
    // 0 becomes 7. At the ends the move is cut, so 26 goes to 29 and 3 goes to 0.
    struct {
        int from;
        int key;
        int to;
    } const cases[] = {{20, Qt::Key_PageUp, 13},
                       {0, Qt::Key_PageDown, 7},
                       {26, Qt::Key_PageDown, 29},
                       {3, Qt::Key_PageUp, 0}};
    for (const auto& k : cases) {
        c->SetItemIndex(k.from);
        gui.Key(c, k.key);
        EXPECT_EQ(c->ItemIndex(), k.to) << k.from;
    }
}

TEST_F(ComboBoxTest, WheelSelectsOnTheClosedBoxAndOnlyMovesTheOpenList) {
    auto* c = Combo({"Apple", "Banana", "Cherry"});
    c->SetItemIndex(0);
    events.clear();
    // The delta is in the high word, and negative means down. On the closed box one notch selects
    // and raises change and click.
    c->Perform(WM_MOUSEWHEEL, MakeLParam(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(c->ItemIndex(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"change", "click"}));
    events.clear();
    c->DropDown();
    c->Perform(WM_MOUSEWHEEL, MakeLParam(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(c->ListBox().ItemIndex(), 2);
    EXPECT_EQ(c->Text(), "Banana");
    // The notch over the open list moved its selection to 2 but left no trace in the box or its
    // events.
    EXPECT_EQ(events, (std::vector<std::string>{"dropdown"}));
}

TEST_F(ComboBoxTest, IncrementalSearch) {
    auto* c = Combo({"Apple", "Banana", "Berry", "Cherry"});
    c->SetItemIndex(1);
    // A pause of 600 ms ends the running search, so the next key starts a new one.
    gui.Advance(600);
    gui.Type(c, "b");
    EXPECT_EQ(c->Text(), "Berry");  // a single letter searches on from the current item
    gui.Advance(600);
    // Back to Banana, so that reaching Berry again has to come from the keys typed next.
    c->SetItemIndex(1);
    gui.Type(c, "b");
    // At 100 ms the search is still running and e joins the b already typed.
    gui.Advance(100);
    gui.Type(c, "e");
    EXPECT_EQ(c->Text(), "Berry");  // "be" from the start
    gui.Advance(600);
    gui.Type(c, "c");
    EXPECT_EQ(c->Text(), "Cherry");
}

// Chinese items: each typed character is one character of the search,
// whatever its length in bytes.
TEST_F(ComboBoxTest, IncrementalSearchOfChineseItems) {
    auto* c = Combo({"上海", "北京", "北海道", "南京"});
    // Item 1 already starts with 北, so a single character has to move on to item 2 and not stay.
    c->SetItemIndex(1);
    gui.Advance(600);
    gui.Type(c, "北");
    EXPECT_EQ(c->ItemIndex(), 2);  // on from the current item
    gui.Advance(600);
    // From item 0 the next match is item 1, which leaves the second character something to change.
    c->SetItemIndex(0);
    gui.Type(c, "北");
    EXPECT_EQ(c->ItemIndex(), 1);
    gui.Advance(100);
    gui.Type(c, "海");
    EXPECT_EQ(c->Text(), "北海道");  // the prefix from the start
    gui.Advance(600);
    gui.Type(c, "南");
    EXPECT_EQ(c->Text(), "南京");
}

TEST_F(ComboBoxTest, PlainGeometryPutsTheButtonAtTheRightEnd) {
    auto* c = Combo({"a"});
    c->SetBounds(10, 10, 150, 24);
    // With a border of 2 in a 150 x 24 box, the button ends at 148 and is 17 wide, so it starts at
    // 131. The item area ends at 130, one pixel before it.
    EXPECT_EQ(c->Button().R, Rect(131, 2, 148, 22));
    EXPECT_EQ(c->ItemRect(), Rect(2, 2, 130, 22));
}

TEST_F(ComboBoxTest, ClickOnTheButtonKeepsTheListOpenAndAClickOnAnItemChoosesIt) {
    auto* c = Combo({"Apple", "Banana", "Cherry"});
    gui.MouseDown(c, ButtonCentre(c));
    // The pointer has not been over the list, so this release belongs to the opening click and
    // must not close it.
    gui.MouseUp(c, ButtonCentre(c));
    ASSERT_TRUE(c->ListBox().Visible());
    TskListBox& inner = c->ListBox().ListBox();
    const TRect r = inner.ItemRect(2);
    // Moving over an item selects it in the list without a button held; the click then accepts it.
    gui.MouseMove(&inner, {10, r.Top + 5});
    EXPECT_EQ(c->ListBox().ItemIndex(), 2);
    gui.Click(&inner, {10, r.Top + 5});
    EXPECT_FALSE(c->ListBox().Visible());
    EXPECT_EQ(c->ItemIndex(), 2);
    EXPECT_EQ(c->Text(), "Cherry");
    EXPECT_EQ(events, (std::vector<std::string>{"dropdown", "change", "click", "closeup"}));
}

TEST_F(ComboBoxTest, PressDragAndReleaseOverTheListChooses) {
    auto* c = Combo({"Apple", "Banana", "Cherry"});
    gui.MouseDown(c, ButtonCentre(c));
    // Moves go to the box, where the button was pressed, though the point lies over the popup. The
    // box has to pass the position on to its list.
    gui.MouseMove(c, ItemPoint(c, 1));
    EXPECT_EQ(c->ListBox().ItemIndex(), 1);
    gui.MouseUp(c, ItemPoint(c, 1));
    EXPECT_FALSE(c->ListBox().Visible());
    EXPECT_EQ(c->Text(), "Banana");
    // Released off the list after entering it: closed without taking the item.
    events.clear();
    gui.MouseDown(c, ButtonCentre(c));
    gui.MouseMove(c, ItemPoint(c, 2));
    // Having entered the list is what makes the release count: it now closes the list, and since
    // the pointer is outside, nothing is taken.
    gui.MouseMove(c, {-30, 5});
    gui.MouseUp(c, {-30, 5});
    EXPECT_FALSE(c->ListBox().Visible());
    EXPECT_EQ(c->Text(), "Banana");
    EXPECT_EQ(events, (std::vector<std::string>{"dropdown", "closeup"}));
}

TEST_F(ComboBoxTest, DropDownListNeverActivatesAndEmptyItemsDoNotOpen) {
    auto* c = Combo({});
    c->DropDown();
    // An empty list is not opened, and not even the dropdown event is raised.
    EXPECT_FALSE(c->DroppedDown());
    EXPECT_TRUE(events.empty());
    c->Items().Add("x");
    c->DropDown();
    // This answer lets a click through without activating the window, so the focus stays with the
    // box. Popup and inner list are separate windows and both must give it.
    EXPECT_EQ(c->ListBox().Perform(WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATE);
    EXPECT_EQ(c->ListBox().ListBox().Perform(WM_MOUSEACTIVATE, 0, 0), MA_NOACTIVATE);
}

TEST_F(ComboBoxTest, ClosedBoxShowsTheItemAndTheOpenOneTheOldItem) {
    auto* c = Combo({"Apple", "Banana"});
    std::vector<int> drawn;
    // The handler draws nothing and notes which item the box asks for.
    c->OnComboBoxDrawItem = [&](TCanvas&, int index, int, int, TRect&, TOwnerDrawState) {
        drawn.push_back(index);
    };
    c->SetItemIndex(0);
    gui.Render(c);
    c->DropDown();
    gui.Key(c, Qt::Key_Down);
    gui.Render(c);
    // The second 0 was drawn while the open list stood on item 1: the box goes on showing its own
    // item until the list is accepted.
    EXPECT_EQ(drawn, (std::vector<int>{0, 0}));
}

TEST_F(ComboBoxTest, ClosedBoxShowsTheItemsImageOrTheFixedImageIndex) {
    auto* c = Combo({"Apple", "Banana", "Cherry"});
    TImageList images(form);
    images.SetWidth(8);
    images.SetHeight(8);
    const TColor colours[] = {clRed, clLime};
    // Image 0 is red and image 1 is lime, so a single pixel tells which one was drawn.
    for (TColor colour : colours) {
        TBitmap b(8, 8, pf32bit);
        b.Canvas().Brush().SetColor(colour);
        b.Canvas().FillRect(Rect(0, 0, 8, 8));
        images.Add(b, nullptr);
    }
    c->SetImages(&images);
    EXPECT_EQ(c->ListBox().Images(), &images);
    // The image sits at the text's left edge (2 pixels into the item area), centred.
    const TPoint imagePixel{c->ItemRect().Left + 2 + 4, c->Height() / 2};
    // An image index of -1 lets the item's own number choose the image; other values fix it
    // whatever item is shown, so {1, 0} is lime although item 0 alone would be red.
    struct {
        int imageIndex, item;
        TColor colour;
    } const cases[] = {{-1, 0, clRed}, {-1, 1, clLime}, {1, 0, clLime}, {0, 1, clRed}};
    for (const auto& k : cases) {
        c->SetImageIndex(k.imageIndex);
        c->SetItemIndex(k.item);
        EXPECT_EQ(At(c, imagePixel.X, imagePixel.Y), k.colour) << k.imageIndex << " " << k.item;
    }
    // Past the images: no image, the text keeps its indent.
    c->SetImageIndex(-1);
    // Item 2 has no image to match, as the list holds two.
    c->SetItemIndex(2);
    EXPECT_NE(At(c, imagePixel.X, imagePixel.Y), clRed);
    EXPECT_NE(At(c, imagePixel.X, imagePixel.Y), clLime);
}

TEST_F(ComboBoxTest, TheListsOwnPropertiesAreForwardedToIt) {
    auto* c = Combo({"b", "c", "a"});
    c->SetSorted(true);
    EXPECT_TRUE(c->Sorted());
    // Sorting rearranges items that were added before it was switched on.
    EXPECT_EQ(c->Items().Get(0), "a");
    c->SetHorizontalExtent(true);
    EXPECT_TRUE(c->ListBox().HorizontalExtent());
    c->SetListBoxCaption("Pick one");
    c->SetListBoxCaptionMode(true);
    c->SetListBoxCaptionAlignment(taCenter);
    EXPECT_EQ(c->ListBox().Text(), "Pick one");
    EXPECT_TRUE(c->ListBox().CaptionMode());
    EXPECT_EQ(c->ListBox().Alignment(), taCenter);
    c->SetListBoxDefaultItemHeight(30);
    // Read from the inner list box, so the value has passed through both the box and the popup.
    EXPECT_EQ(c->ListBox().ListBox().ItemHeight(), 30);
    c->SetListBoxUseSkinFont(false);
    c->SetListBoxUseSkinItemHeight(false);
    EXPECT_FALSE(c->ListBox().UseSkinFont());
    EXPECT_FALSE(c->ListBox().UseSkinItemHeight());
    TFont font;
    font.SetName("Courier New");
    font.SetHeight(17);
    c->SetListBoxDefaultFont(font);
    c->SetListBoxDefaultCaptionFont(font);
    EXPECT_EQ(c->ListBox().DefaultFont().Height(), 17);
    EXPECT_EQ(c->ListBox().DefaultCaptionFont().Name(), "Courier New");
    c->SetTabWidths({"40"});
    EXPECT_EQ(c->ListBox().TabWidths(), std::vector<std::string>{"40"});
}

// The stops shape the closed box's item as well: the text after the tab
// starts at the stop.
TEST_F(ComboBoxTest, TabWidthsPlaceTheClosedItemsTabbedText) {
    auto* c = Combo({"a\tb"});
    c->SetItemIndex(0);
    // Renders the box anew and looks for a pixel unlike the background in columns from..to - 1.
    // The background is sampled near the right end of the item area, which the short text does not
    // reach.
    auto inkBetween = [&](int from, int to) {
        const QImage shot = gui.Render(c);
        const TColor back = TGuiHarness::PixelAt(shot, c->ItemRect().Right - 3, 10);
        for (int x = from; x < to; ++x)
            for (int y = 4; y < 16; ++y)
                if (TGuiHarness::PixelAt(shot, x, y) != back)
                    return true;
        return false;
    };
    EXPECT_FALSE(inkBetween(62, 75));
    // A stop at 60, counted from the item area's left edge at 2, falls at column 62, where the
    // searched range begins.
    c->SetTabWidths({"60"});
    EXPECT_TRUE(inkBetween(62, 75));
    // The letter has moved and not been drawn twice: the space between the first letter and the
    // stop is empty.
    EXPECT_FALSE(inkBetween(20, 60));
}

// The tool-button look: the whole control one button, the item its text,
// the arrow at its right end; pressed while the list is open.
TEST_F(ComboBoxTest, ToolButtonStyleDropsTheListFromAnywhereAndLooksPressedWhileOpen) {
    auto* c = Place<TskSkinComboBox>(form, 20, 20, 120, 20, &skin);
    c->Items().Add("Apple");
    c->Items().Add("Banana");
    c->SetItemIndex(0);
    // Starting from the editable style shows that the tool-button look forces the fixed one and
    // removes the edit.
    c->SetStyle(skcbEditStyle);
    c->SetToolButtonStyle(true);
    EXPECT_EQ(c->Style(), skcbFixedStyle);
    EXPECT_EQ(c->EditControl(), nullptr);
    EXPECT_FALSE(c->UseSkinSize());
    // With skin sizing off the height of 26 has to survive, where a skin could otherwise set its
    // own.
    c->SetBounds(20, 20, 120, 26);
    EXPECT_EQ(c->Height(), 26);
    // Skinned or not, the plain geometry.
    EXPECT_EQ(c->Button().R, Rect(101, 2, 118, 24));
    // The same rule as for the plain box: 120 - 2 - 17 = 101 for the button, and the item area
    // ends one pixel earlier.
    EXPECT_EQ(c->ItemRect(), Rect(2, 2, 100, 24));
    std::vector<TRect> texts;
    // Collects each text rectangle the box hands out, at rest and pressed, for the comparison at
    // the end.
    c->OnComboBoxDrawItem = [&](TCanvas&, int, int, int, TRect& text, TOwnerDrawState) {
        texts.push_back(text);
    };
    // The skin's tool button between the text and the arrow, at rest and pressed.
    const TPoint face{104, 13};
    EXPECT_EQ(At(c, face.X, face.Y), TColor(tskin::Normal));
    // A press outside both the item and the button drops the list.
    gui.MouseDown(c, {1, 1});
    EXPECT_TRUE(c->DroppedDown());
    EXPECT_TRUE(c->ListBox().Visible());
    EXPECT_EQ(At(c, face.X, face.Y), TColor(tskin::Down));
    // As with the button, the release that belongs to the opening press leaves the list open; the
    // full click after it closes it.
    gui.MouseUp(c, {1, 1});
    EXPECT_TRUE(c->DroppedDown());
    gui.Click(c, {60, 10});
    EXPECT_FALSE(c->DroppedDown());
    // The text moves with the face while pressed.
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front(), Rect(2, 2, 103, 24));
    // The pressed rectangle is the resting one moved by (2, 2). It is searched for because the
    // number of paints in between is not fixed.
    const auto pressed = std::find(texts.begin(), texts.end(), Rect(4, 4, 105, 26));
    EXPECT_NE(pressed, texts.end());
    // Leaving the look does not bring back the editable style that was set before it.
    c->SetToolButtonStyle(false);
    EXPECT_EQ(c->Style(), skcbFixedStyle);
}

// A tool button element with a menu marker: the marker for the state,
// keyed and centred in the arrow's strip, instead of the arrow.
TEST_F(ComboBoxTest, SkinnedToolButtonStyleShowsTheSkinsMenuMarker) {
    constexpr TTestColor key = 0x00FF00, marker = 0x112233, downMarker = 0x445566;
    TTestSkinBuilder b = BoxTestSkin();
    // The ready-made element has to go first, so that the one added below under the same name is
    // the one found.
    b.RemoveControl("resizetoolbutton");
    // One strip holds all four parts side by side: face at 0..20, pressed face at 20..40, marker
    // at 40..50 and pressed marker at 50..60. The rectangles in the control below must match
    // these.
    const int pic = b.AddPicture(80, 20, 0x000000);
    b.PaintState(pic, 0, 0, 20, 20, tskin::Normal, tskin::Marker);
    b.PaintState(pic, 20, 0, 40, 20, tskin::Down, tskin::Marker);
    b.PaintState(pic, 40, 0, 50, 6, marker, key);
    b.PaintState(pic, 50, 0, 60, 6, downMarker, key);
    b.AddControl("resizetoolbutton", "button",
                 {{"pictureindex", std::to_string(pic)},
                  {"skinrect", Rc(0, 0, 20, 20)},
                  {"downskinrect", Rc(20, 0, 40, 20)},
                  {"lefttoppoint", Pt(3, 3)},
                  {"righttoppoint", Pt(17, 3)},
                  {"leftbottompoint", Pt(3, 17)},
                  {"rightbottompoint", Pt(17, 17)},
                  {"clientrect", Rc(3, 3, 17, 17)},
                  {"menumarkerrect", Rc(40, 0, 50, 6)},
                  {"menumarkerdownrect", Rc(50, 0, 60, 6)},
                  {"menumarkertransparentcolor", Col(key)}});
    TskSkinData markerSkin;
    b.LoadInto(markerSkin);
    auto* c = Place<TskSkinComboBox>(form, 20, 20, 120, 20, &markerSkin);
    c->Items().Add("Apple");
    c->SetToolButtonStyle(true);
    c->SetBounds(20, 20, 120, 26);
    // The strip is (105, 0, 120, 26): the 10 x 6 marker at (107, 10), its key colour showing the face.
    EXPECT_EQ(At(c, 107, 10), TColor(tskin::Normal));
    // The strip is 15 wide and the marker 10, so it starts at 105 + 2 = 107; in height (26 - 6) /
    // 2 = 10. This point is inside it and away from the keyed corner.
    EXPECT_EQ(At(c, 110, 12), TColor(marker));
    c->DropDown();
    // Pressed, the marker moves by (2, 2) with the face: the keyed corner goes from (107, 10) to
    // (109, 12), and the solid point from (110, 12) to (112, 14).
    EXPECT_EQ(At(c, 109, 12), TColor(tskin::Down));
    EXPECT_EQ(At(c, 112, 14), TColor(downMarker));
}

TEST_F(ComboBoxTest, PlainToolButtonStyleInThreeStates) {
    auto* c = Combo({"Apple", "Banana"});
    auto* other = Combo({"x"});
    // The focus is put elsewhere so that the first of the three states is the box at rest.
    other->SetFocus();
    c->SetToolButtonStyle(true);
    gui.ProcessMessages();
    // A point on the face just left of the arrow; the corner (0, 0) stands for the frame.
    const int x = c->Width() - 16, y = c->Height() / 2;
    EXPECT_EQ(At(c, 0, 0), TColor(ColorToRGB(clBtnShadow)));
    EXPECT_EQ(At(c, x, y), TColor(ColorToRGB(clBtnFace)));
    c->SetFocus();
    EXPECT_EQ(At(c, 0, 0), clNavy);
    EXPECT_EQ(At(c, x, y), RGB(182, 189, 210));
    // The open state keeps the focused frame and darkens the face, so the face colour alone tells
    // the two apart.
    c->DropDown();
    EXPECT_EQ(At(c, 0, 0), clNavy);
    EXPECT_EQ(At(c, x, y), RGB(133, 147, 181));
}

TEST_F(ComboBoxTest, TranslucentListOpensAtItsAlphaOrFadesInOnTheClock) {
    auto* c = Combo({"Apple", "Banana"});
    c->SetAlphaBlend(true);
    c->SetAlphaBlendValue(200);
    c->DropDown();
    // Without the animation the list has its full alpha as soon as it opens.
    EXPECT_EQ(GetLayeredWindowAlpha(c->ListBox().Handle()), 200);
    c->CloseUp(false);

    auto* fading = Combo({"Apple", "Banana"});
    fading->SetAlphaBlend(true);
    fading->SetAlphaBlendValue(200);
    fading->SetAlphaBlendAnimation(true);
    // The second round shows that each opening fades from 0 again and does not start at the alpha
    // reached before.
    for (int opening = 0; opening < 2; ++opening) {
        fading->DropDown();
        const HWND list = fading->ListBox().Handle();
        // Entry 0 is read before the clock moves, so alphas[n] is the value after n ticks of 10
        // ms.
        std::vector<int> alphas{GetLayeredWindowAlpha(list)};
        for (int tick = 0; tick < 20; ++tick) {
            gui.Advance(10);
            alphas.push_back(GetLayeredWindowAlpha(list));
        }
        // Steps of 200 / 15, the last one cut at 200, then no more.
        EXPECT_EQ(std::vector<int>(alphas.begin(), alphas.begin() + 3), (std::vector<int>{0, 13, 26}));
        // The step is 200 / 15 = 13 in whole numbers, so 15 ticks reach 195. The next would give
        // 208 and is held at 200.
        EXPECT_EQ(alphas[15], 195);
        EXPECT_EQ(alphas[16], 200);
        EXPECT_EQ(alphas.back(), 200);
        fading->CloseUp(false);
    }
    fading->SetAlphaBlend(false);
    fading->DropDown();
    // With blending off the window must be opaque again and not keep the 200 of the last fade.
    EXPECT_EQ(GetLayeredWindowAlpha(fading->ListBox().Handle()), 255);
}

}  // namespace
}  // namespace corvane::test
