// The ribbon's painting on flat-colour pictures: the frame and page area,
// the tab states in the skinned look, the plain look's selected tab block
// and dividers, quick-access backgrounds, the background picture's index
// checked and an empty source skipped, and the paint after an erase.

#include "Skin/Ribbon/RibbonPictures.h"
#include "tests/Skin/Ribbon/RibbonFixture.h"

namespace corvane::test {
namespace {

// The skin sets the tab height to 21, against 24 in the plain look, and a border of 3 pixels. The
// page area therefore runs from 21 + 3 = 24 down to 115 - 3 = 112. Tab pixels are read 2 pixels in
// from the corner.
TEST_F(RibbonTest, SkinnedTabsShowTheirStatePictures) {
    UseSkin();
    AddTab("Home");
    AddTab("Insert");
    ribbon->SetTabIndex(0);
    ribbon->LayoutStrip();
    EXPECT_EQ(ribbon->GetTabsHeight(), 21);
    const TRect home = ribbon->Tabs().Items(0)->ItemRect;
    const TRect insert = ribbon->Tabs().Items(1)->ItemRect;
    // Selected, unfocused: the active picture. The other: straight on the strip.
    EXPECT_EQ(Pixel(ribbon, home.Left + 2, home.Top + 2), tskin::Active);
    EXPECT_EQ(Pixel(ribbon, insert.Left + 2, insert.Top + 2), rbskin::TabsBack);
    // Hot: the mouse-in picture.
    gui.MouseMove(ribbon, {insert.Left + 2, insert.Top + 2});
    EXPECT_EQ(Pixel(ribbon, insert.Left + 2, insert.Top + 2), tskin::Down);
    // Focused: the focus picture.
    ribbon->SetFocus();
    // The same tab showed the active picture before, so the focus picture takes precedence over
    // it.
    EXPECT_EQ(Pixel(ribbon, home.Left + 2, home.Top + 2), tskin::Focused);
    // The frame around the page area, the page's own background inside.
    const TRect page = ribbon->GetPageRect();
    EXPECT_EQ(page, TRect(3, 24, ribbon->Width() - 3, 112));
    // The three points lie in the left, right and bottom border: x = 1 is left of 3, Width - 2 is
    // right of Width - 3, and y = 113 is below 112.
    EXPECT_EQ(Pixel(ribbon, 1, 60), rbskin::Frame);
    EXPECT_EQ(Pixel(ribbon, ribbon->Width() - 2, 60), rbskin::Frame);
    EXPECT_EQ(Pixel(ribbon, 20, 113), rbskin::Frame);
    EXPECT_EQ(Pixel(ribbon, 300, 80), rbskin::PageBack);
}

// While the menu is open the selected tab looks like any other, though no other tab has been
// selected.
TEST_F(RibbonTest, OpenAppMenuTakesTheActiveLookAway) {
    UseSkin();
    AddTab("Home");
    ribbon->SetTabIndex(0);
    auto* menu = new TskAppMenu(form);
    ribbon->SetAppMenu(menu);
    ribbon->LayoutStrip();
    const TRect home = ribbon->Tabs().Items(0)->ItemRect;
    ribbon->ShowAppMenu();
    EXPECT_EQ(Pixel(ribbon, home.Left + 2, home.Top + 2), rbskin::TabsBack);
    ribbon->HideAppMenu(nullptr);
    // The menu had the focus: the ribbon takes it, and its selected tab
    // shows the focused look.
    EXPECT_TRUE(ribbon->Focused());
    EXPECT_EQ(Pixel(ribbon, home.Left + 2, home.Top + 2), tskin::Focused);
    // Moving the focus to the form brings back the active picture, which shows that the focused
    // look came from the focus alone.
    form->SetFocusedControl(form);
    EXPECT_EQ(Pixel(ribbon, home.Left + 2, home.Top + 2), tskin::Active);
}

// The skin is loaded without its picture for active tabs. The strip's background must then show
// through, with no block or other picture in its place.
TEST_F(RibbonTest, WithoutAnActivePictureTheSelectedTabLooksPlain) {
    TRibbonSkinOptions o;
    o.activeTab = false;
    UseSkin(o);
    AddTab("Home");
    ribbon->SetTabIndex(0);
    ribbon->LayoutStrip();
    const TRect home = ribbon->Tabs().Items(0)->ItemRect;
    EXPECT_EQ(Pixel(ribbon, home.Left + 2, home.Top + 2), rbskin::TabsBack);
}

// Without a skin the selected tab is drawn past its own bottom edge, so one pixel below it has the
// face colour, while below its neighbour the shadow colour remains. The divider right of a tab
// appears only once the tabs are narrowed.
TEST_F(RibbonTest, PlainSelectedTabReachesIntoThePageAreaAndSqueezedTabsGetDividers) {
    AddTab("Home");
    AddTab("Insert");
    AddTab("View");
    ribbon->SetTabIndex(0);
    ribbon->LayoutStrip();
    const TRect home = ribbon->Tabs().Items(0)->ItemRect;
    const TRect insert = ribbon->Tabs().Items(1)->ItemRect;
    EXPECT_EQ(Pixel(ribbon, home.Left + 2, home.Bottom + 1), Rgb(clBtnFace));
    EXPECT_EQ(Pixel(ribbon, insert.Left + 2, insert.Bottom + 1), Rgb(clBtnShadow));
    EXPECT_FALSE(ribbon->TabsSqueezed());
    EXPECT_EQ(Pixel(ribbon, insert.Right, insert.Top + 2), Rgb(clBtnShadow));
    // A control aligned to the top takes its width from the form, so the alignment has to go
    // before a width of 130 can hold. With 60 pixels taken on the left, at most 70 are left for
    // three tabs.
    ribbon->SetAlign(alNone);
    ribbon->SetWidth(130);
    ribbon->LayoutStrip();
    ASSERT_TRUE(ribbon->TabsSqueezed());
    // Narrowing moved the tabs, so the rectangle is read again.
    const TRect squeezed = ribbon->Tabs().Items(1)->ItemRect;
    EXPECT_EQ(Pixel(ribbon, squeezed.Right, squeezed.Top + 2), Rgb(cl3DDkShadow));
}

// Both looks are checked on the same ribbon, the plain one first because the skin stays once it is
// set. The counts are tested so that the second round does not add the tab and buttons again. A
// tab is needed because without one the ribbon does not follow the pointer.
TEST_F(RibbonTest, QuickButtonsShowHoverAndPressedBackgrounds) {
    struct TCase {
        bool skinned;
        TColor hover, pressed;
    };
    for (const TCase c :
         {TCase{false, Rgb(clBtnFace), Rgb(cl3DDkShadow)}, TCase{true, rbskin::Hover, rbskin::Pressed}}) {
        if (c.skinned)
            UseSkin();
        if (ribbon->Tabs().Count() == 0)
            AddTab("Home");
        ribbon->SetButtonsImageList(Glyphs(1));
        if (ribbon->Buttons().Count() == 0) {
            AddButton("a");
            AddButton("b")->SetImageIndex(5);  // no such glyph: only the background
        }
        ribbon->LayoutStrip();
        const TRect b = ribbon->Buttons().Items(1)->ItemRect;
        EXPECT_NE(Pixel(ribbon, b.Left + 2, b.Top + 2), c.hover);
        gui.MouseMove(ribbon, Centre(b));
        EXPECT_EQ(Pixel(ribbon, b.Left + 2, b.Top + 2), c.hover) << c.skinned;
        // The centre is where a glyph would be. Index 5 lies outside the list of one glyph, so the
        // hover background must show there too.
        EXPECT_EQ(Pixel(ribbon, Centre(b).X, Centre(b).Y), c.hover) << c.skinned;
        gui.MouseDown(ribbon, Centre(b));
        EXPECT_EQ(Pixel(ribbon, b.Left + 2, b.Top + 2), c.pressed) << c.skinned;
        gui.MouseUp(ribbon, Centre(b));
        // Takes the pointer off the button, so that the next round can first check that the button
        // is not highlighted.
        gui.MouseMove(ribbon, {300, 80});
    }
}

// There is no tab or page here, so the point at 300, 80 shows the ribbon's own page area. No
// background picture (-1) and an index past the end (99) must give the same result.
TEST_F(RibbonTest, EmptyPageAreaTakesTheBackgroundOrNothing) {
    // Index 99 names no picture: the page area's own part is used.
    for (const int index : {-1, 99}) {
        TRibbonSkinOptions o;
        o.backgroundIndex = index;
        UseSkin(o);
        EXPECT_EQ(Pixel(ribbon, 300, 80), rbskin::PageBack) << index;
    }
    // An empty part is skipped; the strip still draws.
    TRibbonSkinOptions o;
    // The bad index leads to the page area's own part, which the next option makes empty.
    o.backgroundIndex = 99;
    o.emptyClient = true;
    UseSkin(o);
    EXPECT_EQ(Pixel(ribbon, 300, 5), rbskin::TabsBack);
}

// An image without a size, one of zero width and one of zero height are all refused, and the
// return value says whether anything was drawn. The 4 x 4 picture has to reach the far corner of
// the 40 x 40 target, with and without stretching.
TEST(RibbonPictures, EmptySourcesDrawNothing) {
    TGuiHarness gui;
    TBitmap target;
    target.SetSize(40, 40);
    target.Canvas().Brush().SetColor(0x123456);
    target.Canvas().FillRect(TRect(0, 0, 40, 40));
    TPixelImage one(4, 4, 24);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            one.SetPixel(x, y, 0x00FF00);
    struct TCase {
        TPixelImage source;
        bool stretch;
        int type;
        bool drawn;
    };
    const TCase cases[] = {{TPixelImage(), false, 0, false},
                           {TPixelImage(0, 5, 24), true, 1, false},
                           {TPixelImage(5, 0, 24), true, 2, false},
                           {one, false, 0, true},
                           {one, true, 1, true},
                           {one, true, 2, true},
                           {one, true, 0, true}};
    for (const TCase& c : cases) {
        // Refilled in each round, so that a picture from an earlier case cannot pass for this
        // one's result.
        target.Canvas().FillRect(TRect(0, 0, 40, 40));
        EXPECT_EQ(DrawBackgroundPicture(target.Canvas(), TRect(0, 0, 40, 40), c.source, c.stretch, c.type),
                  c.drawn);
        // The mask drops the top byte, so only the three colour bytes are compared.
        EXPECT_EQ(target.Image().Pixel(39, 39) & 0xFFFFFF, c.drawn ? 0x00FF00u : 0x123456u);
    }
    // PicturePart cuts the rectangle to the picture. One of zero width and one wholly outside give
    // an empty part, while -3 to 2 is cut to 0 to 2 and leaves a width of 2.
    EXPECT_TRUE(PicturePart(one, TRect(2, 2, 2, 9)).Empty());
    EXPECT_TRUE(PicturePart(one, TRect(10, 10, 20, 20)).Empty());
    EXPECT_EQ(PicturePart(one, TRect(-3, 1, 2, 9)).Width(), 2);
}

// The erase message carries a device context, so the ribbon can be made to draw into a bitmap of
// the test. The erase paints the whole ribbon and sets a flag, and the next paint sees the flag,
// draws nothing and resets it.
TEST_F(RibbonTest, APaintAfterAnEraseDrawsNothing) {
    TBitmap target;
    target.SetSize(ribbon->Width(), ribbon->Height());
    target.Canvas().Brush().SetColor(0x123456);
    target.Canvas().FillRect(TRect(0, 0, target.Width(), target.Height()));
    EXPECT_FALSE(ribbon->ErasePainted());
    ribbon->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(target.Canvas().Handle()), 0);
    EXPECT_TRUE(ribbon->ErasePainted());
    // In the plain look the page area starts at x = 1, so column 0 still shows the shadow colour
    // and column 5 the face colour.
    EXPECT_EQ(target.Image().Pixel(0, 60) & 0xFFFFFF, Rgb(clBtnShadow));
    EXPECT_EQ(target.Image().Pixel(5, 60) & 0xFFFFFF, Rgb(clBtnFace));
    gui.Render(ribbon);  // the next paint only clears the flag
    EXPECT_FALSE(ribbon->ErasePainted());
}

}  // namespace
}  // namespace corvane::test
