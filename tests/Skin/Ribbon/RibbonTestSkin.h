/*
 * Builds a ribbon skin in memory for tests that look at layout and drawing. Three pictures are
 * painted region by region, and each is followed by a control entry that names those regions by
 * rectangles in the picture's own coordinates, so a fill and its rectangle have to be changed
 * together. The options alter only the entries, not the pixels. The builder is returned before it
 * is loaded, so a caller can still add to it.
 */
#pragma once
// A skin for the ribbon in flat colours: the "officetab" element (a 60 x 40
// frame in one colour around a page area of another, border 3; tabs 40 x 20:
// normal, active, hot and focused; a strip background; MDI buttons 16 x 16),
// "appmenu" (the same frame, items 84 x 28 and page items 100 x 35) and the
// quick-access button's "officeribbonbutton" (hover and pressed, 20 x 20).

#include "tests/support/Skin/TestSkinBuilder.h"

namespace corvane::test {

namespace rbskin {
// The values all differ, so the colour of a rendered pixel tells which region it was taken from.
constexpr TTestColor Frame = 0x204060;
constexpr TTestColor PageBack = 0x60C0E0;
constexpr TTestColor TabsBack = 0x808000;
constexpr TTestColor Hover = 0x00B0B0;
constexpr TTestColor Pressed = 0xB000B0;
constexpr TTestColor Close = 0x1010E0;
constexpr TTestColor Item = 0x40E040;
constexpr TTestColor PageItem = 0xE04040;
constexpr TTestColor PageItemActive = 0x4040E0;
}  // namespace rbskin

struct TRibbonSkinOptions {
    // bgpictureindex of "officetab": -1 for none (the page area's own part).
    int backgroundIndex = -1;
    // False passes an all-zero activetabrect: the active tab is still painted in the picture, but
    // the entry no longer points to it.
    bool activeTab = true;
    // True zeroes clientrect alone; the four corner points go on marking the 3-pixel border.
    bool emptyClient = false;
    // bgpictureindex of "appmenu".
    int menuBackgroundIndex = -1;
};

inline TTestSkinBuilder RibbonTestSkin(TRibbonSkinOptions o = {}) {
    TTestSkinBuilder b;
    const int p = b.AddPicture(100, 80, 0);
    b.Fill(p, 0, 0, 60, 40, rbskin::Frame);
    // Painted over the frame, so it has to come second. Right and bottom are exclusive: 57 out of
    // 60 leaves 3 pixels, the same as on the left.
    b.Fill(p, 3, 3, 57, 37, rbskin::PageBack);
    b.PaintState(p, 60, 0, 100, 20, tskin::Normal, tskin::Marker);
    b.PaintState(p, 60, 20, 100, 40, tskin::Active, tskin::Marker);
    b.PaintState(p, 60, 40, 100, 60, tskin::Down, tskin::Marker);
    b.PaintState(p, 0, 40, 40, 60, tskin::Focused, tskin::Marker);
    b.Fill(p, 0, 60, 40, 80, rbskin::TabsBack);
    // One square serves the close, restore and minimise rectangles of the entry, so colour cannot
    // tell those buttons apart, only their position.
    b.Fill(p, 40, 60, 56, 76, rbskin::Close);
    b.AddControl("officetab", "tab",
                 {{"pictureindex", std::to_string(p)},
                  {"skinrect", Rc(0, 0, 60, 40)},
                  {"clientrect", o.emptyClient ? Rc(0, 0, 0, 0) : Rc(3, 3, 57, 37)},
                  {"lefttoppoint", Pt(3, 3)},
                  {"righttoppoint", Pt(57, 3)},
                  {"leftbottompoint", Pt(3, 37)},
                  {"rightbottompoint", Pt(57, 37)},
                  {"tabrect", Rc(60, 0, 100, 20)},
                  {"activetabrect", o.activeTab ? Rc(60, 20, 100, 40) : Rc(0, 0, 0, 0)},
                  {"mouseintabrect", Rc(60, 40, 100, 60)},
                  {"focustabrect", Rc(0, 40, 40, 60)},
                  {"tabsbgrect", Rc(0, 60, 40, 80)},
                  {"tableftoffset", "3"},
                  {"tabrightoffset", "3"},
                  {"bgpictureindex", std::to_string(o.backgroundIndex)},
                  {"mdicloserect", Rc(40, 60, 56, 76)},
                  {"mdirestorerect", Rc(40, 60, 56, 76)},
                  {"mdiminrect", Rc(40, 60, 56, 76)},
                  {"fontcolor", Col(0x000000)},
                  {"activefontcolor", Col(0x000000)},
                  {"focusfontcolor", Col(0xFFFFFF)},
                  {"mouseinfontcolor", Col(0x000000)}});
    const int m = b.AddPicture(200, 100, 0);
    b.Fill(m, 0, 0, 60, 40, rbskin::Frame);
    b.Fill(m, 3, 3, 57, 37, rbskin::PageBack);
    b.Fill(m, 60, 0, 160, 28, rbskin::Item);
    // The strips share columns 60 to 160. Rows 28 and 29 stay unpainted, and both page item states
    // are 35 rows tall (30 to 65, 65 to 100).
    b.Fill(m, 60, 30, 160, 65, rbskin::PageItem);
    b.Fill(m, 60, 65, 160, 100, rbskin::PageItemActive);
    b.AddControl("appmenu", "appmenu",
                 {{"pictureindex", std::to_string(m)},
                  {"skinrect", Rc(0, 0, 60, 40)},
                  {"clientrect", Rc(3, 3, 57, 37)},
                  {"lefttoppoint", Pt(3, 3)},
                  {"righttoppoint", Pt(57, 3)},
                  {"leftbottompoint", Pt(3, 37)},
                  {"rightbottompoint", Pt(57, 37)},
                  {"itemrect", Rc(60, 0, 160, 28)},
                  {"pageitemrect", Rc(60, 30, 160, 65)},
                  {"pageitemactiverect", Rc(60, 65, 160, 100)},
                  {"bgpictureindex", std::to_string(o.menuBackgroundIndex)}});
    b.SetSkinColor("cbtnface", tskin::BtnFace);
    const int q = b.AddPicture(40, 20, 0);
    // The left half serves as both skinrect and activeskinrect; only the pressed state moves to
    // the right half.
    b.Fill(q, 0, 0, 20, 20, rbskin::Hover);
    b.Fill(q, 20, 0, 40, 20, rbskin::Pressed);
    b.AddControl("officeribbonbutton", "button",
                 {{"pictureindex", std::to_string(q)},
                  {"skinrect", Rc(0, 0, 20, 20)},
                  {"activeskinrect", Rc(0, 0, 20, 20)},
                  {"downskinrect", Rc(20, 0, 40, 20)},
                  {"clientrect", Rc(2, 2, 18, 18)}});
    return b;
}

}  // namespace corvane::test
