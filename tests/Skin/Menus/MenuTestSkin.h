#pragma once
// A small skin for menus: a framed window picture for the levels and the
// images grid, a menu item object and a hint frame, in flat colours.

#include <string>

#include "tests/support/Skin/TestSkinBuilder.h"

namespace corvane::test {

// A skin whose menu level has a window picture (40 x 40, items area inset 4)
// and, when asked, a menu item object (rows of 24, dividers of 6); the hint
// window uses the same frame. The item picture also holds three 10 x 10 mark
// pictures on black at (0, 60), (10, 60) and (20, 60): a Check, an UnCheck
// and a Gripper block, for `itemKeys` to name.
inline TTestSkinBuilder MenuTestSkin(bool withItemObject, int windowPicture = 0,
                                     const TTestSkinBuilder::TKeys& itemKeys = {}) {
    TTestSkinBuilder b;
    const int frame = b.AddPicture(40, 40, 0x802020);
    b.Fill(frame, 4, 4, 36, 36, 0xE0E0E0);
    b.SetSection("POPUPWINDOW", {{"windowpictureindex", std::to_string(windowPicture + frame)},
                                 {"lefttoppoint", Pt(4, 4)},
                                 {"righttoppoint", Pt(36, 4)},
                                 {"leftbottompoint", Pt(4, 36)},
                                 {"rightbottompoint", Pt(36, 36)},
                                 {"itemsrect", Rc(4, 4, 36, 36)}});
    b.SetSection("HINTWINDOW", {{"windowpictureindex", std::to_string(frame)},
                                {"lefttoppoint", Pt(4, 4)},
                                {"righttoppoint", Pt(36, 4)},
                                {"leftbottompoint", Pt(4, 36)},
                                {"rightbottompoint", Pt(36, 36)},
                                {"clientrect", Rc(4, 4, 36, 36)},
                                {"fontcolor", Col(0x202020)}});
    if (withItemObject) {
        const int items = b.AddPicture(60, 70, 0x000000);
        b.Fill(items, 2, 60, 10, 68, tskin::Check);
        b.Fill(items, 12, 60, 20, 68, tskin::UnCheck);
        b.Fill(items, 22, 60, 30, 68, tskin::Gripper);
        TTestSkinBuilder::TKeys keys = {{"activepictureindex", std::to_string(items)},
                                        {"skinrect", Rc(0, 0, 60, 24)},
                                        {"activeskinrect", Rc(0, 24, 60, 48)},
                                        {"dividerrect", Rc(0, 48, 60, 54)},
                                        {"textrect", Rc(4, 0, 56, 24)},
                                        {"fontcolor", Col(0x000000)},
                                        {"activefontcolor", Col(0xFFFFFF)}};
        keys.insert(keys.end(), itemKeys.begin(), itemKeys.end());
        b.Fill(items, 0, 0, 60, 24, tskin::Normal);
        b.Fill(items, 0, 24, 60, 48, tskin::Active);
        b.Fill(items, 0, 48, 60, 54, tskin::Disabled);
        b.AddObject("menuitem", "menuitem", keys);
    }
    return b;
}

}  // namespace corvane::test
