// The application menu's painting on flat-colour pictures: command and page
// items in their highlighted states, the frame around the active page, the
// plain look, and a background index that names no picture.

#include "tests/Skin/Ribbon/RibbonFixture.h"

namespace corvane::test {
namespace {

class AppMenuPaintTest : public RibbonTest {
protected:
    void Build() {
        AddTab("Home");
        ribbon->SetTabIndex(0);
        menu = new TskAppMenu(form);
        menu->SetSkinData(&skin);
        ribbon->SetAppMenu(menu);
        menu->Items().Add()->SetCaption("Open");
        auto* page = new TskAppMenuPage(form);
        page->SetMenu(menu);
        TskAppMenuItem* item = menu->Items().Add();
        item->SetCaption("Recent");
        item->SetPage(page);
        menu->Items().Add()->SetCaption("Exit");
        ribbon->ShowAppMenu();
        menu->LayoutItems();
    }
    TPoint Corner(int index) {
        const TRect& r = menu->Items().Items(index)->ItemRect;
        return {r.Left + 2, r.Top + 2};
    }
    TskAppMenu* menu = nullptr;
};

TEST_F(AppMenuPaintTest, SkinnedItemsShowTheirStates) {
    UseSkin();
    Build();
    ASSERT_NE(menu->SkinDescription(), nullptr);
    // Opened on the active page's item: its active picture; the others plain.
    EXPECT_EQ(menu->ItemIndex(), 1);
    EXPECT_EQ(Pixel(menu, Corner(1).X, Corner(1).Y), rbskin::PageItemActive);
    EXPECT_NE(Pixel(menu, Corner(0).X, Corner(0).Y), rbskin::Item);
    // The command under the pointer: the item picture.
    gui.MouseMove(menu, Corner(2));
    EXPECT_EQ(Pixel(menu, Corner(2).X, Corner(2).Y), rbskin::Item);
    // The skin's frame around the active page.
    const TRect page = menu->ActivePage()->BoundsRect();
    EXPECT_EQ(Pixel(menu, page.Left - 1, page.Top + 10), rbskin::Frame);
    EXPECT_EQ(Pixel(menu, page.Left + 10, page.Bottom), rbskin::Frame);
}

TEST_F(AppMenuPaintTest, PlainItemsAreBlocksOnTheShadow) {
    Build();
    EXPECT_EQ(menu->SkinDescription(), nullptr);
    gui.MouseMove(menu, Corner(2));
    EXPECT_EQ(Pixel(menu, Corner(2).X, Corner(2).Y), Rgb(clBtnFace));
    EXPECT_EQ(Pixel(menu, Corner(1).X, Corner(1).Y), Rgb(clBtnFace));
    EXPECT_EQ(Pixel(menu, Corner(0).X, Corner(0).Y), Rgb(clBtnShadow));
    // A command's block is framed.
    const TRect& exit = menu->Items().Items(2)->ItemRect;
    EXPECT_EQ(Pixel(menu, exit.Left, exit.Top), Rgb(cl3DDkShadow));
}

TEST_F(AppMenuPaintTest, BackgroundIndexNamingNoPictureIsSkipped) {
    TRibbonSkinOptions o;
    o.menuBackgroundIndex = 99;
    UseSkin(o);
    Build();
    ASSERT_NE(menu->SkinDescription(), nullptr);
    EXPECT_EQ(Pixel(menu, Corner(1).X, Corner(1).Y), rbskin::PageItemActive);
    EXPECT_EQ(Pixel(menu, menu->Width() - 2, 10), tskin::BtnFace);
}

}  // namespace
}  // namespace corvane::test
