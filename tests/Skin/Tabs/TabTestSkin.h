#pragma once
// The "tab" element added to the standard test skin: flat-coloured frame,
// tab states, row background and close buttons that pixel tests can tell apart.

#include <string>

#include "tests/support/Skin/TestSkinBuilder.h"

namespace corvane::test {

namespace tabskin {
constexpr TTestColor Frame = 0x406080;
constexpr TTestColor Tab = 0x30A030;        // normal tab: top half
constexpr TTestColor TabLower = 0x208020;   // normal tab: bottom half
constexpr TTestColor TabStart = 0x105010;   // normal tab: its first columns
constexpr TTestColor ActiveTab = 0x30A0F0;  // 3 pixels higher than the others
constexpr TTestColor HotTab = 0xA0A0A0;
constexpr TTestColor RowBack = 0xE0D0C0;
constexpr TTestColor Close = 0x2020E0;
constexpr TTestColor CloseHot = 0xE02020;
constexpr TTestColor Page = 0xC0E0F0;
}  // namespace tabskin

// The tab element: frame 40 x 40 with a client part inset 3, 4, 5, 6 (filled
// with the page colour), tab pictures 60 x 20 (active 60 x 23), close
// buttons 10 x 10.
inline void AddTabElement(TTestSkinBuilder& b, bool stretch = false) {
    const int p = b.AddPicture(240, 60, 0x000000);
    b.PaintState(p, 0, 0, 40, 40, tabskin::Frame, tskin::Marker);
    b.Fill(p, 3, 4, 35, 34, tabskin::Page);
    b.Fill(p, 40, 0, 100, 10, tabskin::Tab);
    b.Fill(p, 40, 10, 100, 20, tabskin::TabLower);
    b.Fill(p, 40, 0, 43, 20, tabskin::TabStart);
    b.Fill(p, 100, 0, 160, 23, tabskin::ActiveTab);
    b.Fill(p, 40, 30, 100, 50, tabskin::HotTab);
    b.Fill(p, 160, 0, 170, 10, tabskin::RowBack);
    b.Fill(p, 170, 0, 180, 10, tabskin::Close);
    b.Fill(p, 180, 0, 190, 10, tabskin::CloseHot);
    b.AddControl("tab", "tab",
                 {{"pictureindex", std::to_string(p)},
                  {"skinrect", Rc(0, 0, 40, 40)},
                  {"clientrect", Rc(3, 4, 35, 34)},
                  {"lefttoppoint", Pt(3, 4)},
                  {"righttoppoint", Pt(35, 4)},
                  {"leftbottompoint", Pt(3, 34)},
                  {"rightbottompoint", Pt(35, 34)},
                  {"tabrect", Rc(40, 0, 100, 20)},
                  {"activetabrect", Rc(100, 0, 160, 23)},
                  {"mouseintabrect", Rc(40, 30, 100, 50)},
                  {"tabsbgrect", Rc(160, 0, 170, 10)},
                  {"tableftoffset", "3"},
                  {"tabrightoffset", "3"},
                  {"fontcolor", Col(0x000000)},
                  {"activefontcolor", Col(0x000000)},
                  {"closebuttonrect", Rc(170, 0, 180, 10)},
                  {"closebuttonactiverect", Rc(180, 0, 190, 10)},
                  {"stretcheffect", stretch ? "1" : "0"}});
}

}  // namespace corvane::test
