/*
 * Builds a skin in memory from painted pictures and lists of keys, for the caller to load into
 * skin data. Each picture is added before the elements that use it, because they refer to it by
 * the index AddPicture returns. The bar's element refers to its item and buttons by name instead,
 * so those objects can follow it. The options are read during the build and decide which keys and
 * elements go in; the main bar, its item, its four buttons and the tabs are present in every
 * variant.
 */
#pragma once
// A skin for the bars in flat colours: the "mainmenubar" element (a 100 x 24
// strip, items area inset 4 at the sides and 2 at the top and bottom), its
// item object (40 x 20 parts: normal, active, down), the four MDI child
// buttons (16 x 16) and the "tab" element of the tabs bar (tabs 60 x 20:
// normal, active, hot; a 60 x 20 background part, or none). Options add the
// item's morphing, its three-frame animation strip (40 x 20 frames beside
// the states), transparent items and a bar that shows what lies behind it.

#include "tests/support/Skin/TestSkinBuilder.h"

namespace corvane::test {

namespace mbskin {
// The parts have distinct colours, so a single rendered pixel tells a test which one was drawn.
constexpr TTestColor Bar = 0x604020;
constexpr TTestColor Close = 0x1010E0;
constexpr TTestColor Restore = 0x10E010;
constexpr TTestColor Minimize = 0xE01010;
constexpr TTestColor SysMenu = 0x10E0E0;
constexpr TTestColor TabsBack = 0x808000;
// One colour for each animation frame. The number of entries has to agree with the painting loop,
// the "framecount" key and the width of the strip.
constexpr TTestColor Frames[] = {0x2060A0, 0xA02060, 0x60A020};
constexpr TTestColor ButtonText = 0x000000, ButtonHotText = 0x0000FF, ButtonDownText = 0xFFFFFF;
// These repeat the 40 x 20 that the rectangles below spell out as numbers, so a change of size has
// to be made in both places.
constexpr int ItemWidth = 40, ItemHeight = 20;
}  // namespace mbskin

struct TMenuBarSkinOptions {
    bool tabsBackground = true;
    bool morphing = false;
    bool animation = false;
    // Read only when animation is on as well; by itself it changes nothing.
    bool inActiveAnimation = false;
    bool itemTransparent = false;
    bool barTransparent = false;
    bool tabsTransparent = false;
    // The "resizebutton" and "resizetoolbutton" elements (30 x 20 nine-part
    // buttons: normal, active, down) of button-kind tabs and close buttons.
    bool buttonElements = false;
};

inline TTestSkinBuilder MenuBarTestSkin(const TMenuBarSkinOptions& o = {}) {
    TTestSkinBuilder b;
    // The bar's and the tabs' transparency are keys of the form's information, whereas the items'
    // transparency is a key of the bar's own element.
    b.SetFormInfo({{"mainmenubartransparent", o.barTransparent ? "1" : "0"},
                   {"mditabstransparent", o.tabsTransparent ? "1" : "0"}});
    const int bar = b.AddPicture(100, 24, mbskin::Bar);
    // The names given for the item and the buttons must match those passed to AddObject below. The
    // items area is 20 high (2 to 22), the same as one item part.
    b.AddControl("mainmenubar", "mainmenubar",
                 {{"pictureindex", std::to_string(bar)},
                  {"skinrect", Rc(0, 0, 100, 24)},
                  {"itemsrect", Rc(4, 2, 96, 22)},
                  {"menubaritem", "mbitem"},
                  {"closebutton", "mbclose"},
                  {"maxbutton", "mbrestore"},
                  {"minbutton", "mbmin"},
                  {"sysmenubutton", "mbsys"},
                  {"trackmarkcolor", Col(0x000000)},
                  {"trackmarkactivecolor", Col(0xFFFFFF)},
                  {"itemtransparent", o.itemTransparent ? "1" : "0"}});
    // The left 40 columns hold the three states one below the other; the remaining 120 hold three
    // frames of 40 in the top row.
    const int items = b.AddPicture(160, 60, 0);
    b.PaintState(items, 0, 0, 40, 20, tskin::Normal, tskin::Marker);
    b.PaintState(items, 0, 20, 40, 40, tskin::Active, tskin::Marker);
    b.PaintState(items, 0, 40, 40, 60, tskin::Down, tskin::Marker);
    // Frame 1, for example, covers x from 80 to 120. The frames are painted whatever the options
    // say; only the keys below bring them into use.
    for (int i = 0; i < 3; ++i)
        b.PaintState(items, 40 + i * 40, 0, 80 + i * 40, 20, mbskin::Frames[i], tskin::Marker);
    TTestSkinBuilder::TKeys effects;
    if (o.morphing)
        effects = {{"morphing", "1"}, {"morphkind", "mkdefault"}};
    // This assigns rather than appends, so with both options on the animation's keys replace the
    // morphing ones.
    if (o.animation)
        effects = {{"animateskinrect", Rc(40, 0, 160, 20)},
                   {"framecount", "3"},
                   {"animateinterval", "30"},
                   {"inactiveanimation", o.inActiveAnimation ? "1" : "0"}};
    // The text area leaves 4 pixels free at either side, which gives a caption 32 of the 40
    // columns.
    TTestSkinBuilder::TKeys itemKeys = {{"activepictureindex", std::to_string(items)},
                                        {"skinrect", Rc(0, 0, 40, 20)},
                                        {"activeskinrect", Rc(0, 20, 40, 40)},
                                        {"downrect", Rc(0, 40, 40, 60)},
                                        {"textrect", Rc(4, 0, 36, 20)},
                                        {"itemleftoffset", "3"},
                                        {"itemrightoffset", "3"},
                                        {"fontcolor", Col(0x000000)},
                                        {"activefontcolor", Col(0x000000)},
                                        {"downfontcolor", Col(0xFFFFFF)}};
    itemKeys.insert(itemKeys.end(), effects.begin(), effects.end());
    b.AddObject("mbitem", "mainmenubaritem", itemKeys);
    // Four columns of 16, one for each button, with the normal state in the upper row and the
    // active one in the lower. Button 2 takes x from 32 to 48.
    const int buttons = b.AddPicture(64, 32, 0);
    // The three arrays run in parallel and must keep the same order: index 1 joins the Restore
    // colour, "mbrestore" and "cmmaximize".
    const TTestColor colors[] = {mbskin::Close, mbskin::Restore, mbskin::Minimize, mbskin::SysMenu};
    const char* names[] = {"mbclose", "mbrestore", "mbmin", "mbsys"};
    const char* commands[] = {"cmclose", "cmmaximize", "cmminimize", "cmsysmenu"};
    for (int i = 0; i < 4; ++i) {
        b.PaintState(buttons, i * 16, 0, i * 16 + 16, 16, colors[i], tskin::Marker);
        b.PaintState(buttons, i * 16, 16, i * 16 + 16, 32, tskin::Active, tskin::Marker);
        TTestSkinBuilder::TKeys keys = {{"activepictureindex", std::to_string(buttons)},
                                        {"skinrectinapicture", "1"},
                                        {"skinrect", Rc(i * 16, 0, i * 16 + 16, 16)},
                                        {"activeskinrect", Rc(i * 16, 16, i * 16 + 16, 32)},
                                        {"command", commands[i]}};
        // Of the item's effects the buttons share only morphing; the animation option leaves them
        // alone.
        if (o.morphing)
            keys.insert(keys.end(), {{"morphing", "1"}, {"morphkind", "mkdefault"}});
        b.AddObject(names[i], "mainmenubarbutton", keys);
    }
    // Four rows of 20: normal, active tab, tab under the mouse, background. The active tab is
    // painted in tskin::Focused and the hot one in tskin::Active, so a pixel check on tabs has to
    // use the colours that way round.
    const int tabs = b.AddPicture(60, 80, 0);
    b.PaintState(tabs, 0, 0, 60, 20, tskin::Normal, tskin::Marker);
    b.PaintState(tabs, 0, 20, 60, 40, tskin::Focused, tskin::Marker);
    b.PaintState(tabs, 0, 40, 60, 60, tskin::Active, tskin::Marker);
    b.Fill(tabs, 0, 60, 60, 80, mbskin::TabsBack);
    // Without the background option its rectangle is empty, though the row stays painted in the
    // picture.
    b.AddControl("tab", "tab",
                 {{"pictureindex", std::to_string(tabs)},
                  {"skinrect", Rc(0, 0, 60, 20)},
                  {"tabrect", Rc(0, 0, 60, 20)},
                  {"activetabrect", Rc(0, 20, 60, 40)},
                  {"mouseintabrect", Rc(0, 40, 60, 60)},
                  {"tabsbgrect", o.tabsBackground ? Rc(0, 60, 60, 80) : Rc(0, 0, 0, 0)},
                  {"tableftoffset", "3"},
                  {"tabrightoffset", "3"},
                  {"clientrect", Rc(0, 0, 60, 20)},
                  {"fontcolor", Col(0x000000)},
                  {"focusfontcolor", Col(0xFFFFFF)},
                  {"mouseinfontcolor", Col(0x000000)}});
    if (o.buttonElements) {
        const int buttons = b.AddPicture(30, 60, 0);
        b.PaintState(buttons, 0, 0, 30, 20, tskin::Normal, tskin::Marker);
        b.PaintState(buttons, 0, 20, 30, 40, tskin::Active, tskin::Marker);
        b.PaintState(buttons, 0, 40, 30, 60, tskin::Down, tskin::Marker);
        // Both elements share one picture and the same geometry. The corner points leave borders
        // of 3 pixels, so the middle part of a 30 x 20 state is 24 x 14.
        for (const char* name : {"resizebutton", "resizetoolbutton"})
            b.AddControl(name, "button",
                         {{"pictureindex", std::to_string(buttons)},
                          {"skinrect", Rc(0, 0, 30, 20)},
                          {"activeskinrect", Rc(0, 20, 30, 40)},
                          {"downskinrect", Rc(0, 40, 30, 60)},
                          {"lefttoppoint", Pt(3, 3)},
                          {"righttoppoint", Pt(27, 3)},
                          {"leftbottompoint", Pt(3, 17)},
                          {"rightbottompoint", Pt(27, 17)},
                          {"clientrect", Rc(3, 3, 27, 17)},
                          {"fontcolor", Col(mbskin::ButtonText)},
                          {"activefontcolor", Col(mbskin::ButtonHotText)},
                          {"downfontcolor", Col(mbskin::ButtonDownText)}});
    }
    return b;
}

}  // namespace corvane::test
