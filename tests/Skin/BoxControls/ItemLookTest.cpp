// The skinned looks of list box and combo box items, drawn from the item
// rows of their elements in the boxes' test skin.
#include <gtest/gtest.h>

#include <map>

#include "BoxFixture.h"
#include "Skin/BoxControls/SkCustomEdit.h"
#include "Skin/BoxControls/SkinComboBox.h"
#include "Skin/BoxControls/SkinListBox.h"
#include "Skin/BoxControls/SkinPopupListBox.h"
#include "Skin/Controls/SkinElementBinding.h"

namespace corvane::test {
namespace {

class ItemLookTest : public BoxTest {
protected:
    // The draw handler paints nothing itself. It notes the font colour the canvas carries when an
    // item's content is due, which is how the tests read the text colour without looking for glyph
    // pixels.
    TskSkinListBox* List() {
        auto* l = Place<TskSkinListBox>(form, 20, 20, 120, 100, nullptr);
        l->SetSkinDataName("itemlist");
        l->SetSkinData(&skin);
        for (const char* item : {"Apple", "Banana", "Cherry"})
            l->Items().Add(item);
        l->OnDrawItem = [this](TCanvas& c, int index, int, int, TRect&, TOwnerDrawState) {
            fontColors[index] = c.Font().Color();
        };
        return l;
    }

    // Unlike the list, this box gets the skin as it is placed. Item 0 is selected so that the
    // closed box has an item to draw and the handler a colour to record.
    TskSkinComboBox* Combo() {
        auto* c = Place<TskSkinComboBox>(form, 20, 150, 120, 20, &skin);
        c->Items().Add("Apple");
        c->Items().Add("Banana");
        c->SetItemIndex(0);
        c->OnComboBoxDrawItem = [this](TCanvas& canvas, int index, int, int, TRect&, TOwnerDrawState) {
            fontColors[index] = canvas.Font().Color();
        };
        gui.ProcessMessages();
        return c;
    }

    // The middle of the left end of item `index` of a list (frame 2 pixels wide).
    TColor ListItemPixel(TskSkinListBox* l, int index) {
        // The item rectangle is relative to the inner list, so the frame is added on both axes. An
        // item at 20..40 is read at y = 2 + 20 + 10 = 32.
        const TRect r = l->ListBox().ItemRect(index);
        return At(l, 2 + r.Left + 1 + 1, 2 + r.Top + r.Height() / 2);
    }

    // Keyed by item index; a later paint of the same item overwrites the earlier colour.
    std::map<int, TColor> fontColors;
};

TEST_F(ItemLookTest, ListItemsTakeTheSkinsRowsAndHeight) {
    auto* l = List();
    l->SetItemIndex(1);
    gui.ProcessMessages();
    EXPECT_EQ(l->ListBox().ItemHeight(), boxskin::ListItemHeight);
    struct {
        bool focused;
        int index;
        TTestColor background, text;
    } const cases[] = {
        {false, 0, boxskin::ItemRest, boxskin::ItemText},
        {false, 1, boxskin::ItemSelected, boxskin::ItemHotText},
        {true, 0, boxskin::ItemRest, boxskin::ItemText},
        {true, 1, boxskin::ItemFocused, boxskin::ItemFocusText},
    };
    for (const auto& k : cases) {
        // Focus is given and never taken back, so the unfocused cases have to come first in the
        // table.
        if (k.focused)
            l->ListBox().SetFocus();
        // Clearing first makes sure the colour compared below comes from this paint and not from
        // an earlier case.
        fontColors.clear();
        gui.Render(l);
        EXPECT_EQ(ListItemPixel(l, k.index), TColor(k.background)) << k.focused << k.index;
        EXPECT_EQ(fontColors[k.index], TColor(k.text)) << k.focused << k.index;
    }
}

TEST_F(ItemLookTest, ItemsOfAnyHeightStretchTheRows) {
    auto* l = List();
    l->SetUseSkinItemHeight(false);
    l->SetDefaultItemHeight(30);
    // List() has already applied the skin, so it is applied once more after the two height
    // settings.
    l->SetSkinData(&skin);
    l->SetItemIndex(2);
    gui.ProcessMessages();
    EXPECT_EQ(l->ListBox().ItemHeight(), 30);
    EXPECT_EQ(ListItemPixel(l, 0), TColor(boxskin::ItemRest));
    EXPECT_EQ(ListItemPixel(l, 2), TColor(boxskin::ItemSelected));
    // The bottom of a stretched row is the row's marker edge, not the rest colour.
    const TRect r = l->ListBox().ItemRect(0);
    EXPECT_EQ(At(l, 2 + r.Left + 20, 2 + r.Bottom - 1), TColor(tskin::Marker));
}

TEST_F(ItemLookTest, ComboBoxButtonAndItemAreaFollowTheElement) {
    auto* c = Combo();
    // The element is 60 wide with its button at 40..60 and client 3,2,38,18.
    EXPECT_EQ(c->Height(), boxskin::ComboHeight);
    // The box is 60 pixels wider than its element. Whatever is tied to the right edge moves by
    // that much: the button from 40..60 to 100..120, and the client's right side from 38 to 98,
    // while its left side stays at 3.
    EXPECT_EQ(c->Button().R, Rect(100, 0, 120, 20));
    EXPECT_EQ(c->ItemRect(), Rect(3, 2, 98, 18));
    EXPECT_EQ(At(c, 110, 10), TColor(tskin::Gripper));
    c->SetStyle(skcbEditStyle);
    const TRect edit = c->EditControl()->BoundsRect();
    EXPECT_EQ(edit.Left, 3);
    EXPECT_EQ(edit.Right, 98);
    // Vertically the edit only has to stay inside the client area, so its exact top and height are
    // left open.
    EXPECT_GE(edit.Top, 2);
    EXPECT_LE(edit.Bottom, 18);
    EXPECT_TRUE(c->EditControl()->Transparent());
}

TEST_F(ItemLookTest, ComboBoxItemAndFrameLooks) {
    enum { Rest, Hot, Focused, Disabled };
    struct {
        int state;
        TTestColor frame, item, text;
    } const cases[] = {
        {Rest, tskin::Normal, boxskin::ItemRest, boxskin::ItemText},
        {Hot, tskin::Active, boxskin::ItemHot, boxskin::ItemHotText},
        {Focused, tskin::Active, boxskin::ItemFocused, boxskin::ItemFocusText},
        {Disabled, tskin::Normal, boxskin::ItemRest, boxskin::EditDisabledText},
    };
    for (const auto& k : cases) {
        // Each case gets a new box, deleted at the end of the round, so that hover, focus or a
        // disabled state cannot carry over to the next one.
        auto* box = Combo();
        if (k.state == Hot)
            box->Perform(CM_MOUSEENTER, 0, 0);
        if (k.state == Focused)
            box->SetFocus();
        if (k.state == Disabled)
            box->SetEnabled(false);
        gui.ProcessMessages();
        fontColors.clear();
        // x = 1 lies in the frame, left of the client area that starts at 3; x = 10 lies inside
        // the item.
        EXPECT_EQ(At(box, 1, 10), TColor(k.frame)) << k.state;
        EXPECT_EQ(At(box, 10, 10), TColor(k.item)) << k.state;
        EXPECT_EQ(fontColors[0], TColor(k.text)) << k.state;
        delete box;
    }
}

TEST_F(ItemLookTest, ComboBoxTextFillsTheItemWhenTheElementHasNoTextRectangle) {
    // Only the picture index is taken from the regular element, so the replacement below draws
    // from the same picture.
    const auto* full =
        dynamic_cast<const TskDataSkinComboBox*>(SkinElementAt(&skin, FindSkinElement(&skin, "combobox")));
    ASSERT_NE(full, nullptr);
    // The element is removed and added again with the geometry the other tests use, but without a
    // text rectangle.
    TTestSkinBuilder builder = BoxTestSkin();
    builder.RemoveControl("combobox");
    builder.AddControl("combobox", "combobox",
                       {{"pictureindex", std::to_string(full->PictureIndex)},
                        {"skinrect", Rc(0, 0, 60, 20)},
                        {"lefttoppoint", Pt(3, 3)},
                        {"righttoppoint", Pt(40, 3)},
                        {"clientrect", Rc(3, 2, 38, 18)},
                        {"buttonrect", Rc(40, 0, 60, 20)}});
    TskSkinData bare;
    builder.LoadInto(bare);
    auto* c = Place<TskSkinComboBox>(form, 20, 150, 120, 20, &bare);
    c->Items().Add("Apple");
    c->SetItemIndex(0);
    TRect drawn{};
    c->OnComboBoxDrawItem = [&](TCanvas&, int, int, int, TRect& text, TOwnerDrawState) { drawn = text; };
    gui.Render(c);
    // The text fills the item area except for 2 pixels at the left and right. For an area of 95 by
    // 16 that is 2, 0, 93, 16.
    EXPECT_EQ(drawn, Rect(2, 0, c->ItemRect().Width() - 2, c->ItemRect().Height()));
    // The box goes before the local skin data and the captured rectangle do, as it refers to both.
    delete c;
}

TEST_F(ItemLookTest, ComboBoxButtonStates) {
    auto* c = Combo();
    const TPoint button{110, 10};
    gui.MouseMove(c, button);
    EXPECT_EQ(At(c, 110, 10), TColor(tskin::Active));
    gui.MouseDown(c, button);
    EXPECT_EQ(At(c, 110, 10), TColor(tskin::Down));
    gui.MouseUp(c, button);
    // A list dropped by the press is closed before the box is disabled, so that only the disabled
    // look is left to check.
    c->CloseUp(false);
    c->SetEnabled(false);
    EXPECT_EQ(At(c, 110, 10), TColor(tskin::Disabled));
}

TEST_F(ItemLookTest, EditableComboBoxTextColourFollowsFocusAndEnabled) {
    auto* c = Combo();
    c->SetStyle(skcbEditStyle);
    // The second box is there to take the focus, which gives the first one a defined unfocused
    // state.
    auto* other = Place<TskSkinComboBox>(form, 20, 200, 120, 20, nullptr);
    other->SetFocus();
    EXPECT_EQ(c->EditControl()->Font().Color(), TColor(boxskin::ItemText));
    c->SetFocus();
    // With an edit, the focused text takes the hot colour, not the focus colour a box without an
    // edit uses.
    EXPECT_EQ(c->EditControl()->Font().Color(), TColor(boxskin::ItemHotText));
    // The focus moves away first, so the disabled colour is seen without it.
    other->SetFocus();
    c->SetEnabled(false);
    EXPECT_EQ(c->EditControl()->Font().Color(), TColor(boxskin::EditDisabledText));
}

TEST_F(ItemLookTest, EditableComboBoxIsHotWhileThePointerIsOverItsEdit) {
    auto* c = Combo();
    c->SetStyle(skcbEditStyle);
    gui.MouseMove(c, {110, 10});
    // Going from the button to the edit leaves the box's own surface for that of a child, and the
    // box must stay hot all the same.
    gui.MouseMove(c->EditControl(), {5, 5});
    EXPECT_EQ(At(c, 1, 10), TColor(tskin::Active));
    EXPECT_EQ(c->EditControl()->Font().Color(), TColor(boxskin::ItemHotText));
    gui.MouseMove(form, {5, 5});
    EXPECT_EQ(At(c, 1, 10), TColor(tskin::Normal));
    EXPECT_EQ(c->EditControl()->Font().Color(), TColor(boxskin::ItemText));
}

TEST_F(ItemLookTest, TheDropDownListTakesTheListElementTheComboBoxNames) {
    auto* c = Combo();
    c->DropDown();
    // The combo box's ListBox() is the drop-down control that carries the element name; the
    // ListBox() inside that is the inner list with the items.
    EXPECT_EQ(c->ListBox().SkinDataName(), "itemlist");
    EXPECT_EQ(c->ListBox().ListBox().ItemHeight(), boxskin::ListItemHeight);
}

}  // namespace
}  // namespace corvane::test
