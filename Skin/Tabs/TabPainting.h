#pragma once
// One tab of a page control drawn from the tab element's state pictures (or
// in the plain look without one): built lying in a bitmap along the row,
// flipped for a bottom row, turned a quarter for side rows, with its
// caption, image and close button, then put on the canvas.

#include <functional>
#include <string>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/ImageList.h"
#include "Skin/Tabs/TabSkin.h"

namespace corvane {

using TskDrawSkinTabEvent =
    std::function<void(int tabIndex, const TRect& rct, bool active, bool mouseIn, TCanvas& cnvs)>;

// What one tab shows and how the control is set up.
struct TskTabFace {
    int PageIndex = 0;
    TTabPosition Position = tpTop;
    TTabStyle Style = tsTabs;
    bool Active = false;
    bool MouseIn = false;
    bool Focused = false;
    std::string Caption;
    bool Enabled = true;
    const TCustomImageList* Images = nullptr;
    int ImageIndex = -1;
    bool TextInHorizontal = false;
    // The control's TabHeight (0: the tab picture's own height).
    int TabHeight = 0;
    bool ExtendedDraw = false;
    int TabMargin = -1;
    int TabSpacing = 1;
    int TabLayout = 0;
    bool ShowCloseButtons = false;
    int CloseButtonSize = 14;
    bool CloseHot = false;
    bool ClosePressed = false;
    // The font unskinned or without UseSkinFont.
    const TFont* Font = nullptr;
    bool UseSkinFont = true;
    const TskSkinData* SkinData = nullptr;
    std::string ButtonTabSkinDataName = "resizetoolbutton";
    TskDrawSkinTabEvent OnDrawSkinTab;
};

// Draws the tab at `item` (its item rectangle; the skin null for the plain
// look). Returns the close button's rectangle relative to `item` as shown,
// empty without one.
TRect DrawTab(TCanvas& canvas, const TRect& item, const TskTabFace& face, const TskTabSkin* skin);

}  // namespace corvane
