// One menu level: its size, its place beside the anchor inside the work
// area, scrolling, and how its items look, plain and skinned.

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Windows.h"
#include "tests/Skin/Menus/MenusFixture.h"

namespace corvane::test {
namespace {

// Turns system colours such as clWindow into real RGB values, since a rendered pixel can only be
// compared with those.
TColor Rgb(TColor c) {
    return static_cast<TColor>(ColorToRGB(c));
}
// Takes a value that is RGB already and only changes its type. The u in 0x802020u makes the
// literal unsigned, which selects this overload.
TColor Rgb(std::uint32_t c) {
    return static_cast<TColor>(c);
}

class MenuLevelTest : public MenusTest {
protected:
    // Adds count items to whatever root already holds, so a test can put its own items first and
    // pass 0 merely to open the menu. skin must be set before the call, because it is handed to
    // the engine here.
    TskSkinPopupWindow* Show(int count, const TRect& anchor, bool popupUp = false) {
        for (int i = 0; i < count; ++i)
            AddItem(&root, "Item " + std::to_string(i));
        engine->Popup(nullptr, skin, 0, anchor, &root, popupUp);
        return Level(0);
    }
    TColor At(TControl* c, int x, int y) { return TGuiHarness::PixelAt(gui.Render(c), x, y); }

    TMenuItem root{nullptr};
    // Null gives the plain look.
    TskSkinData* skin = nullptr;
};

// The hidden item gets no row, so three are left and "Two" directly follows the separator. The
// separator starts at 22, after the 2 pixel frame and one row of 20, and ends at 26.
TEST_F(MenuLevelTest, PlainItemsAreTwentyHighAndSeparatorsFour) {
    AddItem(&root, "One");
    AddItem(&root, "-");
    AddItem(&root, "Hidden")->SetVisible(false);
    AddItem(&root, "Two");
    engine->Popup(nullptr, nullptr, 0, Rect(100, 100, 100, 100), &root, false);
    TskSkinPopupWindow* level = Level(0);
    ASSERT_EQ(3, level->ItemCount());
    EXPECT_EQ(20 + 4 + 20 + 4, level->Height());
    EXPECT_EQ(Rect(2, 22, level->Width() - 2, 26), level->Items(1)->ItemRect);
    EXPECT_TRUE(level->IsPopup());
    EXPECT_TRUE(IsWindowVisible(level->Handle()));
    EXPECT_FALSE(level->ScrollMode());
}

TEST_F(MenuLevelTest, ItemLimitGivesAScrollingLevel) {
    engine->MaxMenuItemsInWindow = 5;
    TskSkinPopupWindow* level = Show(8, Rect(100, 100, 100, 100));
    // Five rows, the 4 of the frame and 20 for the two scroll strips.
    EXPECT_EQ(5 * 20 + 4 + 20, level->Height());
    EXPECT_TRUE(level->ScrollMode());
    EXPECT_EQ(5, level->VisibleCount());
    // Index 5 is the sixth row, the first one beyond the limit.
    EXPECT_FALSE(level->Items(5)->Shown);
    // Below the anchor: the limit does not make it a full-height level.
    EXPECT_EQ(Point(100, 100), Point(level->Left(), level->Top()));
}

// A limit equal to the item count hides nothing, so the level gets no strips and keeps its plain
// height of 104.
TEST_F(MenuLevelTest, ItemLimitNotBelowTheCountChangesNothing) {
    engine->MaxMenuItemsInWindow = 5;
    TskSkinPopupWindow* level = Show(5, Rect(100, 100, 100, 100));
    EXPECT_EQ(5 * 20 + 4, level->Height());
    EXPECT_FALSE(level->ScrollMode());
}

// Forty rows need 40 * 20 + 4 = 804, more than the 768 of the work area, so the level takes the
// full height. It can then be neither above nor below the anchor and goes beside it, at 260 + 1.
TEST_F(MenuLevelTest, FortyItemsFillTheWorkAreaBesideTheAnchorWithScrollStrips) {
    TskSkinPopupWindow* level = Show(40, Rect(200, 300, 260, 320));
    EXPECT_EQ(768, level->Height());
    EXPECT_EQ(0, level->Top());
    EXPECT_EQ(261, level->Left());
    EXPECT_TRUE(level->ScrollMode());
    // 744 pixels are left for rows after the frame and the strips. The division drops the
    // remainder, which gives 37, because a row that fits only in part doesn't count as visible.
    EXPECT_EQ((768 - 4 - 20) / 20, level->VisibleCount());
    // Down past the last shown item scrolls by one.
    const int last = level->VisibleCount() - 1;
    // Brings the selection to the last visible row without scrolling, so that the next Down has to
    // move the top index.
    while (level->ItemIndex() != last)
        level->MenuKeyDown(VK_DOWN);
    level->MenuKeyDown(VK_DOWN);
    EXPECT_EQ(1, level->TopIndex());
    EXPECT_EQ(last + 1, level->ItemIndex());
    EXPECT_TRUE(level->Items(last + 1)->Shown);
    EXPECT_FALSE(level->Items(0)->Shown);
}

// ScrollState is 2 while the bottom strip scrolls, 1 for the top strip and 0 at rest. With 37 of
// 40 rows visible, the last page starts at top index 3, which is reached after 300. The long wait
// then proves that scrolling stops by itself at the end.
TEST_F(MenuLevelTest, HoveringTheBottomStripScrollsUntilTheEnd) {
    TskSkinPopupWindow* level = Show(40, Rect(200, 300, 260, 320));
    HoverLevel(level, Point(20, level->Height() - 5));
    EXPECT_EQ(2, level->ScrollState());
    gui.Advance(300);
    EXPECT_EQ(3, level->TopIndex());
    gui.Advance(5000);
    EXPECT_FALSE(level->CanScroll(2));
    EXPECT_EQ(0, level->ScrollState());
    // The level now stands at its end, so the top strip has rows to go back to and hovering it
    // starts scrolling up.
    HoverLevel(level, Point(20, 5));
    EXPECT_EQ(1, level->ScrollState());
}

struct TPlaceCase {
    const char* name;
    TRect anchor;
    bool popupUp;
    TPoint expected;  // -1: the coordinate is not checked
};

class Placement : public MenuLevelTest, public ::testing::WithParamInterface<TPlaceCase> {};

// Three plain items: 64 high; the widest caption decides the width.
TEST_P(Placement, LevelStaysInsideTheWorkArea) {
    const TPlaceCase& c = GetParam();
    // The level is 3 * 20 + 4 = 64 high. From an anchor at 740 it would end at 804, below the 768
    // of the screen, so it goes above to 676. In the last case neither 740 + 64 nor 300 - 64 is
    // the answer: the anchor starts in the upper half, so the level sits on the bottom edge at
    // 704, beside the anchor.
    TskSkinPopupWindow* level = Show(3, c.anchor, c.popupUp);
    const int w = level->Width();
    // The width depends on the font and isn't known when the table is built, so right-aligned
    // cases are coded relative to it. -1000 becomes 1024 - w, flush with the right edge; ordinary
    // values and the -1 marker pass through unchanged.
    auto resolve = [w](int v) { return v <= -1000 ? 1024 + (v + 1000) - w : v; };
    if (c.expected.X != -1) {
        EXPECT_EQ(resolve(c.expected.X), level->Left());
    }
    if (c.expected.Y != -1) {
        EXPECT_EQ(c.expected.Y, level->Top());
    }
}

// X values below -1000 are "1024 - width + (X + 1000)".
INSTANTIATE_TEST_SUITE_P(
    Menus, Placement,
    ::testing::Values(
        TPlaceCase{"BelowThePoint", Rect(300, 200, 300, 200), false, Point(300, 200)},
        TPlaceCase{"AboveNearTheBottom", Rect(300, 740, 300, 740), false, Point(-1, 740 - 64)},
        TPlaceCase{"RightEdgeAligned", Rect(1010, 200, 1010, 200), false, Point(-1000, 200)},
        TPlaceCase{"LeftEdgeClamped", Rect(-30, 200, -30, 200), false, Point(0, 200)},
        TPlaceCase{"UpAboveTheRect", Rect(300, 400, 380, 420), true, Point(300, 400 - 64)},
        TPlaceCase{"UpFlipsBelowAndBesideNearTheTop", Rect(300, 30, 380, 50), true, Point(-1, 50)},
        TPlaceCase{"UpperHalfFlippedToTheBottomEdge", Rect(300, 300, 380, 740), false, Point(381, 768 - 64)}),
    [](const auto& info) { return std::string(info.param.name); });

// The parent level opens close to the right edge and leaves no room for a second level there.
TEST_F(MenuLevelTest, SubMenuNearTheRightEdgeOpensToTheLeft) {
    AddItem(&root, "Parent");
    TMenuItem* parent = root.Items(0);
    AddItem(parent, "Child");
    engine->Popup(nullptr, nullptr, 0, Rect(990, 100, 990, 100), &root, false);
    TskSkinPopupWindow* first = Level(0);
    first->MenuKeyDown(VK_RIGHT);
    ASSERT_EQ(2, engine->LevelCount());
    TskSkinPopupWindow* second = Level(1);
    // The anchor is the parent's row, which starts 2 inside the first level's frame. The sub-menu
    // ends one pixel short of that row's left edge.
    EXPECT_EQ(first->Left() + 2 - second->Width() - 1, second->Left());
    // The first item of the sub-menu is level with the parent item.
    EXPECT_EQ(first->Top() + 2 - 2, second->Top());
}

// Checks single pixels of each kind of row. The rows start at 2 (Normal), 22 (Checked), 42
// (separator), 46 (Sub), 66 (header) and 86 (Short), so a change in any row height moves every
// sample point below it.
TEST_F(MenuLevelTest, PlainLevelLooks) {
    AddItem(&root, "Normal");
    TMenuItem* checked = AddItem(&root, "Checked");
    checked->SetChecked(true);
    AddItem(&root, "-");
    TMenuItem* parent = AddItem(&root, "Sub");
    AddItem(parent, "Child");
    TMenuItem* header = AddItem(&root, "-Header-");
    header->SetEnabled(false);
    AddItem(&root, "Short")->SetShortCut(scCtrl | 'S');
    engine->Popup(nullptr, nullptr, 0, Rect(100, 100, 100, 100), &root, false);
    TskSkinPopupWindow* level = Level(0);
    QImage shot = gui.Render(level);
    const int w = level->Width();
    EXPECT_EQ(Rgb(clBtnShadow), TGuiHarness::PixelAt(shot, 0, 0));
    EXPECT_EQ(Rgb(clWindow), TGuiHarness::PixelAt(shot, 1, 30));
    // First item hot: navy frame, light blue inside.
    EXPECT_EQ(Rgb(clNavy), TGuiHarness::PixelAt(shot, 2, 2));
    EXPECT_EQ(Rgb(RGB(182, 189, 210)), TGuiHarness::PixelAt(shot, w - 6, 12));
    // Second item: image column face, text area window colour, the check glyph.
    EXPECT_EQ(Rgb(clBtnFace), TGuiHarness::PixelAt(shot, 3, 24));
    EXPECT_EQ(Rgb(clWindow), TGuiHarness::PixelAt(shot, w - 6, 24));
    // The exact shape of the glyph isn't pinned: one pixel in the text colour within the left part
    // of the row is enough.
    bool mark = false;
    for (int y = 22; y < 42; ++y)
        for (int x = 2; x < 14; ++x)
            mark |= TGuiHarness::PixelAt(shot, x, y) == Rgb(clWindowText);
    EXPECT_TRUE(mark);
    // Separator line at the middle of its 4 pixels, right of the column.
    EXPECT_EQ(Rgb(clBtnShadow), TGuiHarness::PixelAt(shot, 30, 42 + 2));
    EXPECT_EQ(Rgb(clBtnFace), TGuiHarness::PixelAt(shot, 10, 42 + 2));
    // Sub-menu arrow: the triangle's first column at (width - 2 - 2 - 7, row middle - 4 ..).
    const int subTop = 46;
    EXPECT_EQ(Rgb(clWindowText), TGuiHarness::PixelAt(shot, w - 2 - 2 - 7, subTop + 2 + 8 - 4 + 3));
    // Header: the whole row in the shadow colour.
    EXPECT_EQ(Rgb(clBtnShadow), TGuiHarness::PixelAt(shot, 3, subTop + 20 + 2));
    // Shortcut text sits at the right: some text pixel right of the middle.
    const int shortTop = subTop + 40;
    bool right = false;
    // Starts at the middle of the level, so the caption on the left can't be taken for the
    // shortcut text.
    for (int x = w / 2; x < w - 2 - 19; ++x)
        for (int y = shortTop + 4; y < shortTop + 16; ++y)
            right |= TGuiHarness::PixelAt(shot, x, y) == Rgb(clWindowText);
    EXPECT_TRUE(right);
}

TEST_F(MenuLevelTest, CheckedImageItemIsFramedInTheFontColour) {
    TPopupMenu owner(nullptr);
    TCustomImageList images(nullptr);
    AddSolidImage(images, clRed);
    // The image list is set on the popup menu, not on the item or in the Popup call, so the level
    // has to find it through the menu that owns the items.
    owner.SetImages(&images);
    // This row takes the selection made on opening, so the picture row below it is drawn without
    // the highlight.
    auto* plain = new TMenuItem(nullptr);
    plain->SetCaption("First");
    owner.Items()->Add(plain);
    auto* item = new TMenuItem(nullptr);
    item->SetCaption("Picture");
    item->SetImageIndex(0);
    item->SetChecked(true);
    owner.Items()->Add(item);
    engine->Popup(nullptr, nullptr, 0, Rect(100, 100, 100, 100), owner.Items(), false);
    QImage shot = gui.Render(Level(0));
    // Row 2 starts at y 22; the image at (2 + 2 + 2, 22 + 2 + 8 - 8).
    const int x = 2 + 2 + 2, y = 22 + 2 + 8 - 8;
    EXPECT_EQ(Rgb(clRed), TGuiHarness::PixelAt(shot, x + 8, y + 8));
    // One pixel left of the picture is where the check frame runs; a checked item with an image
    // shows its state by this frame.
    EXPECT_EQ(Rgb(clWindowText), TGuiHarness::PixelAt(shot, x - 1, y + 8));
    // The menu, its items and the images are locals of this test, so the level has to be closed
    // before they are destroyed.
    engine->CloseMenu();
}

// The item has no image of its own, so the column takes its width from the list: 29 for images 24
// wide, five more than the picture.
TEST_F(MenuLevelTest, ImageColumnFollowsTheMenuImages) {
    TPopupMenu owner(nullptr);
    TCustomImageList images(nullptr);
    images.SetSize(24, 24);
    owner.SetImages(&images);
    auto* item = new TMenuItem(nullptr);
    item->SetCaption("With images");
    owner.Items()->Add(item);
    engine->Popup(nullptr, nullptr, 0, Rect(100, 100, 100, 100), owner.Items(), false);
    EXPECT_EQ(29, Level(0)->ImageColumnWidth());
    engine->CloseMenu();
}

// In this skin a row is 24 high, a separator 6 and the frame 8 in all, 4 of it at the top. The
// rows therefore start at 4, 28 and 34, and each sample lies a few pixels inside its row, near the
// right edge.
TEST_F(MenuLevelTest, SkinnedLevelSizesAndPaintsFromTheSkin) {
    TskSkinData data;
    MenuTestSkin(true).LoadInto(data);
    skin = &data;
    AddItem(&root, "A");
    AddItem(&root, "-");
    // Adds one more item after "A" and the separator, which makes three rows.
    TskSkinPopupWindow* level = Show(1, Rect(100, 100, 100, 100));
    // Null here would mean the plain look, and every size and colour below would fail for that
    // reason alone.
    ASSERT_NE(nullptr, level->PopupWindowSkin());
    EXPECT_EQ(24 + 6 + 24 + 8, level->Height());
    QImage shot = gui.Render(level);
    EXPECT_EQ(Rgb(0x802020u), TGuiHarness::PixelAt(shot, 1, 1));
    EXPECT_EQ(Rgb(tskin::Active), TGuiHarness::PixelAt(shot, level->Width() - 8, 4 + 2));
    EXPECT_EQ(Rgb(tskin::Disabled), TGuiHarness::PixelAt(shot, level->Width() - 8, 4 + 24 + 3));
    EXPECT_EQ(Rgb(tskin::Normal), TGuiHarness::PixelAt(shot, level->Width() - 8, 4 + 30 + 2));
}

// "Top" takes the selection, so neither radio row is highlighted. The unchecked row at 22 to 42
// must have no text colour in its left part, while the checked one at 42 to 62 must have some.
TEST_F(MenuLevelTest, PlainRadioItemShowsItsMarkOnlyWhenChecked) {
    AddItem(&root, "Top");
    TMenuItem* off = AddItem(&root, "Off");
    off->SetRadioItem(true);
    TMenuItem* on = AddItem(&root, "On");
    on->SetRadioItem(true);
    on->SetChecked(true);
    engine->Popup(nullptr, nullptr, 0, Rect(100, 100, 100, 100), &root, false);
    QImage shot = gui.Render(Level(0));
    EXPECT_FALSE(HasColour(shot, Rect(2, 22, 16, 42), Rgb(clWindowText)));
    EXPECT_TRUE(HasColour(shot, Rect(2, 42, 16, 62), Rgb(clWindowText)));
}

struct TMarkCase {
    const char* name;
    bool pictures;  // the item object names its mark pictures
    // The colours expected in the check, radio and arrow areas of the rendered level.
    TColor check, radio, arrow;
};

class SkinnedMarks : public MenuLevelTest, public ::testing::WithParamInterface<TMarkCase> {};

// Check and radio marks and the sub-menu arrow of a skinned level: the
// skin's pictures when it names them, else glyphs in the item's font colour.
TEST_P(SkinnedMarks, MarksComeFromTheSkinOrAreDrawnInTheFontColour) {
    const TMarkCase& c = GetParam();
    TTestSkinBuilder::TKeys keys;
    // Without these keys the skin names no mark pictures, and the level has to draw glyphs
    // instead.
    if (c.pictures)
        keys = {{"checkimagerect", Rc(0, 60, 10, 70)},
                {"radioimagerect", Rc(10, 60, 20, 70)},
                {"arrowimagerect", Rc(20, 60, 30, 70)}};
    TskSkinData data;
    MenuTestSkin(true, 0, keys).LoadInto(data);
    skin = &data;
    // Takes the selection made on opening, so the marked rows below are drawn in their normal
    // state.
    AddItem(&root, "Top");
    AddItem(&root, "Checked")->SetChecked(true);
    TMenuItem* radio = AddItem(&root, "Radio");
    radio->SetRadioItem(true);
    radio->SetChecked(true);
    AddItem(AddItem(&root, "Sub"), "Child");
    TskSkinPopupWindow* level = Show(0, Rect(100, 100, 100, 100));
    ASSERT_NE(nullptr, level->PopupWindowSkin());
    QImage shot = gui.Render(level);
    const int w = level->Width();
    // Top of row i: the skin's frame of 4 and rows of 24, so row(1) is 28. row(i + 1) serves as
    // the bottom of row i.
    auto row = [](int i) { return 4 + 24 * i; };
    EXPECT_TRUE(HasColour(shot, Rect(4, row(1), 22, row(2)), Rgb(c.check)));
    EXPECT_TRUE(HasColour(shot, Rect(4, row(2), 22, row(3)), Rgb(c.radio)));
    // Right of the caption's room: only the arrow draws there.
    EXPECT_TRUE(HasColour(shot, Rect(w - 18, row(3), w - 6, row(4)), Rgb(c.arrow)));
    // The counterpart of the check above: the same area in a row without children must lack the
    // arrow's colour, which shows that nothing else paints there.
    EXPECT_FALSE(HasColour(shot, Rect(w - 18, row(1), w - 6, row(2)), Rgb(c.arrow)))
        << "no arrow without children";
}

// In the glyph case all three marks share one expected colour, because they are all drawn in the
// item's font colour.
INSTANTIATE_TEST_SUITE_P(Menus, SkinnedMarks,
                         ::testing::Values(TMarkCase{"Pictures", true, tskin::Check, tskin::UnCheck,
                                                     tskin::Gripper},
                                           TMarkCase{"Glyphs", false, 0x000000, 0x000000, 0x000000}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TFallbackCase {
    const char* name;
    bool itemObject;
    int windowPicture;  // added to the real picture's index
};

class SkinFallback : public MenuLevelTest, public ::testing::WithParamInterface<TFallbackCase> {};

// Half a skin gives the plain look for the level, never sizes read from nothing.
TEST_P(SkinFallback, LevelTakesThePlainLook) {
    TskSkinData data;
    MenuTestSkin(GetParam().itemObject, GetParam().windowPicture).LoadInto(data);
    skin = &data;
    TskSkinPopupWindow* level = Show(2, Rect(100, 100, 100, 100));
    // A null window skin means the level dropped the skin as a whole and didn't mix its parts with
    // the plain look.
    EXPECT_EQ(nullptr, level->PopupWindowSkin());
    // 44 is the plain height; with the skin's rows of 24 and frame of 8 it would be 56.
    EXPECT_EQ(2 * 20 + 4, level->Height());
    QImage shot = gui.Render(level);
    EXPECT_EQ(Rgb(clBtnShadow), TGuiHarness::PixelAt(shot, 0, 0));
}

// Each case breaks one half of the skin: first the item object is missing, then it is there but
// the window's picture index is shifted by 7, out of range.
INSTANTIATE_TEST_SUITE_P(Menus, SkinFallback,
                         ::testing::Values(TFallbackCase{"NoMenuItemObject", false, 0},
                                           TFallbackCase{"WindowPictureOutOfRange", true, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace corvane::test

namespace corvane::test {
namespace {

// Opacity follows the test clock: 0 right after opening, 10 after 10, and no further than the set
// 150 however long the wait. The sub-menu is read without advancing the clock, so its 150 can't be
// the result of a fade.
TEST_F(MenuLevelTest, FirstLevelFadesInOnTheClockAndSubMenusAppearAtOnce) {
    engine->MenusAlphaBlend = true;
    engine->MenusAlphaBlendAnimation = true;
    engine->MenusAlphaBlendValue = 150;
    AddItem(&root, "Parent");
    AddItem(root.Items(0), "Child");
    engine->Popup(nullptr, nullptr, 0, Rect(100, 100, 100, 100), &root, false);
    TskSkinPopupWindow* first = Level(0);
    EXPECT_EQ(0, first->Opacity());
    gui.Advance(10);
    EXPECT_EQ(10, first->Opacity());
    gui.Advance(200);
    EXPECT_EQ(150, first->Opacity());
    first->MenuKeyDown(VK_RIGHT);
    ASSERT_EQ(2, engine->LevelCount());
    EXPECT_EQ(150, Level(1)->Opacity());
}

// The clock isn't advanced here either, so the level must have its final opacity as soon as it is
// shown.
TEST_F(MenuLevelTest, WithoutTheAnimationALayeredLevelShowsAtItsOpacity) {
    engine->MenusAlphaBlend = true;
    engine->MenusAlphaBlendValue = 180;
    TskSkinPopupWindow* level = Show(2, Rect(100, 100, 100, 100));
    EXPECT_EQ(180, level->Opacity());
}

}  // namespace
}  // namespace corvane::test
