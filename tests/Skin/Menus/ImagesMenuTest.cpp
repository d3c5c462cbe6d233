// The images menu: the grid's layout and place, its keys and mouse, the
// order of its close events, and what it does without images or items.

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Menus/SkinHint.h"
#include "Skin/Menus/SkinHintWindow.h"
#include "Skin/Menus/SkinImagesMenu.h"
#include "Skin/Menus/SkinImagesMenuPopupWindow.h"
#include "tests/Skin/Menus/MenuTestSkin.h"
#include "tests/Skin/Menus/MenusFixture.h"

namespace corvane::test {
namespace {

// The fixture hangs a four-column images menu on the test form and writes its five events to the
// log inherited from MenusTest, so a test can compare the exact order. A test adds its items,
// opens the grid with PopupFromRect, drives the window by key or mouse, and then reads CellRect,
// HotIndex, ItemIndex or the log. Once a choice or Escape has closed the window, Grid() gives
// null, so anything needed from the open grid must be taken before that.
class ImagesMenuTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        images = new TCustomImageList(form);
        images->SetSize(16, 16);
        // The 64 x 16 strip yields four 16 x 16 images, indices 0 to 3, which is why AddCells
        // takes its index modulo 4. The size has to be set on the list before the strip is added.
        TBitmap strip(16 * 4, 16, pf32bit);
        images->Add(strip, nullptr);
        menu = new TskSkinImagesMenu(form);
        menu->SetImages(images);
        menu->SetColumnsCount(4);
        // The handler keeps only the text pointer, by value. That is enough because the callers
        // below pass string literals, which outlive the menu.
        auto note = [this](const char* what) { return [this, what](TObject*) { log.push_back(what); }; };
        menu->OnInternalMenuClose = note("internal close");
        menu->OnMenuClose = note("close");
        menu->OnItemClick = note("item click");
        menu->OnInternalChange = note("internal change");
        menu->OnChange = note("change");
    }
    // Each item logs the same text, so the log proves that a cell was clicked but not which one;
    // tests read ItemIndex for that. Headers are added with image index -1.
    TskImagesMenuItem* Add(int image, bool button = false, bool header = false) {
        TskImagesMenuItem* item = menu->ImagesItems().Add();
        item->ImageIndex = image;
        item->Button = button;
        item->Header = header;
        item->OnClick = [this](TObject*) { log.push_back("cell click"); };
        return item;
    }
    void AddCells(int n) {
        for (int i = 0; i < n; ++i)
            Add(i % 4);
    }
    // Asked for afresh on each use instead of being kept in a member, because the window comes and
    // goes with the grid.
    TskSkinImagesMenuPopupWindow* Grid() const { return menu->GridWindow(); }

    TCustomImageList* images = nullptr;
    TskSkinImagesMenu* menu = nullptr;
};

TEST_F(ImagesMenuTest, FourColumnsOfTenCells) {
    AddCells(10);
    menu->PopupFromRect(Rect(200, 200, 260, 224));
    ASSERT_NE(nullptr, Grid());
    // A cell is the 16 pixel image plus 10, so 26. Four cells and a border of 5 on both sides give
    // 4 * 26 + 10 = 114; three rows with a gap of 1 between them give 3 * 26 + 2 + 10 = 90.
    EXPECT_EQ(114, Grid()->Width());
    EXPECT_EQ(90, Grid()->Height());
    auto cell = [this](int i) { return menu->ImagesItems().Items(i)->CellRect; };
    EXPECT_EQ(Rect(5, 5, 31, 31), cell(0));
    EXPECT_EQ(Rect(83, 5, 109, 31), cell(3));
    EXPECT_EQ(Rect(5, 32, 31, 58), cell(4));
    // Cell 9 is in row 2, column 1: left 5 + 26 = 31 and top 5 + 2 * 27 = 59. Columns touch each
    // other, while rows are one pixel apart.
    EXPECT_EQ(Rect(31, 59, 57, 85), cell(9));
    EXPECT_EQ(Point(200, 224), Point(Grid()->Left(), Grid()->Top()));
    EXPECT_TRUE(Grid()->IsPopup());
}

TEST_F(ImagesMenuTest, ButtonRowStartsANewRowAndTheNextRowStartsLeft) {
    Add(0);
    Add(1);
    Add(2, true);
    Add(3);
    menu->PopupFromRect(Rect(200, 200, 260, 224));
    auto cell = [this](int i) { return menu->ImagesItems().Items(i)->CellRect; };
    // Two cells leave half of the first row empty, yet the button item moves down to top 32 and
    // spans all four columns, 5 to 109. The item after it cannot share that row and starts again
    // at left 5.
    EXPECT_EQ(Rect(5, 32, 109, 58), cell(2));
    EXPECT_EQ(Rect(5, 59, 31, 85), cell(3));
}

TEST_F(ImagesMenuTest, GridPastTheBottomOpensAboveTheControl) {
    AddCells(10);
    menu->PopupFromRect(Rect(1000, 700, 1020, 724));
    // Below the control the grid would reach 724 + 90 = 814, so it opens upwards and its bottom
    // edge meets the control's top at 700. At the right it is pushed back from 1000 to 910 to end
    // at 1024.
    EXPECT_EQ(700 - 90, Grid()->Top());
    EXPECT_EQ(1024 - 114, Grid()->Left());
}

TEST_F(ImagesMenuTest, ImagesWithoutItemsShowNothing) {
    bool popped = false;
    menu->OnMenuPopup = [&](TObject*) { popped = true; };
    menu->PopupFromRect(Rect(200, 200, 260, 224));
    // The popup event fires even though there is nothing to show; only the window is left out.
    EXPECT_TRUE(popped);
    EXPECT_EQ(nullptr, Grid());
}

TEST_F(ImagesMenuTest, NoImagesShowNothing) {
    AddCells(3);
    // The menu still holds the list and has three items, but with no image in the list the grid
    // does not open.
    images->Clear();
    menu->PopupFromRect(Rect(200, 200, 260, 224));
    EXPECT_EQ(nullptr, Grid());
}

TEST_F(ImagesMenuTest, RightWrapsToTheFirstCellAfterAHeaderAndLeftWrapsToTheLast) {
    Add(-1, false, true);
    AddCells(5);
    menu->PopupFromRect(Rect(200, 200, 260, 224));
    // The header is item 0 and the cells are 1 to 5. Nothing is hot at first, so Right looks for
    // the first item that can be hot and passes over the header to 1.
    Grid()->MenuKeyDown(VK_RIGHT);
    EXPECT_EQ(1, Grid()->HotIndex());
    Grid()->MenuKeyDown(VK_LEFT);
    EXPECT_EQ(5, Grid()->HotIndex());
    Grid()->MenuKeyDown(VK_RIGHT);
    EXPECT_EQ(1, Grid()->HotIndex());
    // Cells 1 to 4 fill one row and cell 5 stands alone under cell 1, so Down goes from 1 to 5.
    // Unlike Left and Right, Down does not wrap: a second press stays on 5.
    Grid()->MenuKeyDown(VK_DOWN);
    EXPECT_EQ(5, Grid()->HotIndex());
    Grid()->MenuKeyDown(VK_DOWN);
    EXPECT_EQ(5, Grid()->HotIndex());
    Grid()->MenuKeyDown(VK_UP);
    EXPECT_EQ(1, Grid()->HotIndex());
}

TEST_F(ImagesMenuTest, ChoosingANewCellFiresEveryEventInOrder) {
    AddCells(6);
    menu->ItemIndex = 0;
    menu->PopupFromRect(Rect(200, 200, 260, 224));
    // The keys start from no hot cell and not from ItemIndex 0: the first Right makes cell 0 hot,
    // the second cell 1.
    Grid()->MenuKeyDown(VK_RIGHT);
    Grid()->MenuKeyDown(VK_RIGHT);
    Grid()->MenuKeyDown(VK_RETURN);
    EXPECT_EQ(1, menu->ItemIndex);
    // Both close events come before the click events, and the change events come last. A handler
    // for a click or a change therefore runs after the close has been reported.
    EXPECT_EQ((TLog{"internal close", "close", "cell click", "item click", "internal change", "change"}),
              log);
    EXPECT_EQ(nullptr, Grid());
}

TEST_F(ImagesMenuTest, EnterWithoutAHotCellChoosesTheCurrentOneAgainWithoutChange) {
    AddCells(3);
    menu->ItemIndex = 2;
    menu->PopupFromRect(Rect(200, 200, 260, 224));
    // No arrow key was pressed, so Enter falls back on ItemIndex 2. Choosing the same index again
    // still clicks, but the two change events are left out.
    Grid()->MenuKeyDown(VK_RETURN);
    EXPECT_EQ((TLog{"internal close", "close", "cell click", "item click"}), log);
}

TEST_F(ImagesMenuTest, KeysReachTheGridThroughTheApplicationAndEscapeCancels) {
    AddCells(3);
    int formKeys = 0;
    form->OnKeyDown = [&](TObject*, std::uint16_t&, TShiftState) { ++formKeys; };
    menu->PopupFromRect(Rect(200, 200, 260, 224));
    // The key is sent to the form, yet the open grid takes it: cell 0 becomes hot and the form's
    // own handler is not called.
    gui.Key(form, Qt::Key_Right);
    EXPECT_EQ(0, Grid()->HotIndex());
    EXPECT_EQ(0, formKeys);
    gui.Key(form, Qt::Key_Escape);
    EXPECT_EQ((TLog{"internal close", "close"}), log);
    EXPECT_EQ(nullptr, Grid());
    // The hook went with the grid: keys reach the form again.
    gui.Key(form, Qt::Key_Right);
    EXPECT_EQ(1, formKeys);
}

TEST_F(ImagesMenuTest, ClickingACellChoosesIt) {
    AddCells(6);
    menu->PopupFromRect(Rect(200, 200, 260, 224));
    // The rectangle is copied before the click because the click closes the grid. Cell 5 is in row
    // 1, column 1, at (31, 32), so the click lands on (34, 35).
    const TRect cell = menu->ImagesItems().Items(5)->CellRect;
    gui.Click(Grid(), Point(cell.Left + 3, cell.Top + 3));
    EXPECT_EQ(5, menu->ItemIndex);
    EXPECT_EQ(nullptr, Grid());
    EXPECT_EQ("change", log.back());
}

TEST_F(ImagesMenuTest, ClickingTheSelectedCellAgainClicksWithoutAChange) {
    AddCells(6);
    menu->ItemIndex = 3;
    menu->PopupFromRect(Rect(200, 200, 260, 224));
    const TRect cell = menu->ImagesItems().Items(3)->CellRect;
    gui.Click(Grid(), Point(cell.Left + 3, cell.Top + 3));
    EXPECT_EQ(3, menu->ItemIndex);
    EXPECT_EQ((TLog{"internal close", "close", "cell click", "item click"}), log);
}

TEST_F(ImagesMenuTest, EscapeKeepsTheIndexAndFiresNoClick) {
    AddCells(6);
    menu->ItemIndex = 3;
    menu->PopupFromRect(Rect(200, 200, 260, 224));
    // Right moves only the hot cell. ItemIndex changes when a cell is chosen, so Escape has
    // nothing to restore.
    Grid()->MenuKeyDown(VK_RIGHT);
    Grid()->MenuKeyDown(VK_ESCAPE);
    EXPECT_EQ(3, menu->ItemIndex);
    EXPECT_EQ((TLog{"internal close", "close"}), log);
}

TEST_F(ImagesMenuTest, HoveringACellShowsItsHintAfterThePause) {
    auto* hint = new TskSkinHint(form);
    menu->SkinHint = hint;
    AddCells(3);
    menu->ImagesItems().Items(1)->Hint = "Green";
    menu->PopupFromRect(Rect(200, 200, 260, 224));
    const TRect cell = menu->ImagesItems().Items(1)->CellRect;
    Grid()->MouseMoveAt(cell.Left + 3, cell.Top + 3);
    EXPECT_EQ(1, Grid()->HotIndex());
    // Hovering alone only makes the cell hot; the harness clock must pass the application's hint
    // pause before the hint window is shown.
    gui.Advance(gui.App().HintPause());
    ASSERT_TRUE(IsWindowVisible(hint->OwnHintWindow()->Handle()));
    EXPECT_EQ("Green", hint->OwnHintWindow()->Text());
    // Off the cells the hint goes.
    Grid()->MouseMoveAt(0, 0);
    EXPECT_FALSE(IsWindowVisible(hint->OwnHintWindow()->Handle()));
}

TEST_F(ImagesMenuTest, SkinnedGridTakesItsFrameAndCellsFromTheSkin) {
    TTestSkinBuilder b = MenuTestSkin(true);
    // Three 20 x 20 states stand side by side in one picture. The index returned by AddPicture is
    // what the element's pictureindex must name.
    const int cells = b.AddPicture(60, 20, tskin::Normal);
    b.Fill(cells, 20, 0, 40, 20, tskin::Active);
    b.Fill(cells, 40, 0, 60, 20, tskin::Down);
    b.AddControl("menuitembutton", "button",
                 {{"pictureindex", std::to_string(cells)},
                  {"skinrect", Rc(0, 0, 20, 20)},
                  {"activeskinrect", Rc(20, 0, 40, 20)},
                  {"downskinrect", Rc(40, 0, 60, 20)},
                  {"lefttoppoint", Pt(2, 2)},
                  {"righttoppoint", Pt(18, 2)},
                  {"leftbottompoint", Pt(2, 18)},
                  {"rightbottompoint", Pt(18, 18)},
                  {"clientrect", Rc(2, 2, 18, 18)}});
    TskSkinData data;
    b.LoadInto(data);
    menu->SkinData = &data;
    AddCells(6);
    menu->ItemIndex = 1;
    menu->PopupFromRect(Rect(200, 200, 260, 224));
    // The frame picture is 40 x 40 around an items area inset by 4.
    EXPECT_EQ(4 * 26 + 8, Grid()->Width());
    EXPECT_EQ(2 * 26 + 1 + 8, Grid()->Height());
    Grid()->MouseMoveAt(menu->ImagesItems().Items(2)->CellRect.Left + 3,
                        menu->ImagesItems().Items(2)->CellRect.Top + 3);
    QImage shot = gui.Render(Grid());
    EXPECT_EQ(static_cast<TColor>(0x802020), TGuiHarness::PixelAt(shot, 1, 1));
    const TRect selected = menu->ImagesItems().Items(1)->CellRect;
    const TRect hot = menu->ImagesItems().Items(2)->CellRect;
    // Cell 1 is the selected one and cell 2 the hot one, so both states show in one picture. The
    // sample at x 2, y 23 of a 26 pixel cell lies just inside the 2 pixel corners.
    EXPECT_EQ(static_cast<TColor>(tskin::Down),
              TGuiHarness::PixelAt(shot, selected.Left + 2, selected.Bottom - 3));
    EXPECT_EQ(static_cast<TColor>(tskin::Active), TGuiHarness::PixelAt(shot, hot.Left + 2, hot.Bottom - 3));
    // The skin data is a local and dies with the test body, before the menu does, so the menu must
    // let go of it here.
    menu->SkinData = nullptr;
}

TEST_F(ImagesMenuTest, HeaderRowsTakeTheSkinLabelsHeightAndPicture) {
    TTestSkinBuilder b;
    const int picture = b.AddPicture(30, 14, tskin::Gripper);
    b.AddControl("label", "label",
                 {{"pictureindex", std::to_string(picture)},
                  {"skinrect", Rc(0, 0, 30, 14)},
                  {"lefttoppoint", Pt(3, 0)},
                  {"righttoppoint", Pt(27, 0)},
                  {"clientrect", Rc(3, 0, 27, 14)}});
    TskSkinData data;
    b.LoadInto(data);
    menu->SkinData = &data;
    Add(-1, false, true)->Caption = "Colours";
    AddCells(4);
    menu->PopupFromRect(Rect(200, 200, 260, 224));
    const TRect header = menu->ImagesItems().Items(0)->CellRect;
    // The header row takes its height from the label's 14 pixel picture, not from the cells, and
    // ends at 19. After the gap of 1 the first cell row starts at 20.
    EXPECT_EQ(Rect(5, 5, 5 + 4 * 26, 5 + 14), header);
    EXPECT_EQ(Rect(5, 20, 31, 46), menu->ImagesItems().Items(1)->CellRect);
    QImage shot = gui.Render(Grid());
    EXPECT_EQ(static_cast<TColor>(tskin::Gripper),
              TGuiHarness::PixelAt(shot, header.Left + 1, header.Top + 1));
    // The grid is still open and drawn from the skin, so it is closed before the skin is taken
    // away.
    Grid()->Hide(false);
    menu->SkinData = nullptr;
}

TEST_F(ImagesMenuTest, SelectedCellIsDrawnDown) {
    AddCells(6);
    menu->ItemIndex = 1;
    menu->PopupFromRect(Rect(200, 200, 260, 224));
    QImage shot = gui.Render(Grid());
    const TRect cell = menu->ImagesItems().Items(1)->CellRect;
    EXPECT_EQ(static_cast<TColor>(ColorToRGB(clNavy)), TGuiHarness::PixelAt(shot, cell.Left, cell.Top));
    // TColor keeps blue in the high byte, so this fill reads 0xB59385 as a number. Without a skin
    // the selected cell has a navy frame around it, and the grid's own edge is the button shadow
    // colour.
    EXPECT_EQ(RGB(133, 147, 181), TGuiHarness::PixelAt(shot, cell.Left + 2, cell.Top + 22));
    EXPECT_EQ(static_cast<TColor>(ColorToRGB(clBtnShadow)), TGuiHarness::PixelAt(shot, 0, 0));
}

}  // namespace
}  // namespace corvane::test
