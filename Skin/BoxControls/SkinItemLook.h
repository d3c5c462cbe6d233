#pragma once
// The skinned look of one list or combo box item, from its element's item
// pictures. Each state has a row of the picture:
//
//   itemrect / activeitemrect / focusitemrect
//   +----+------------------------------+----+
//   | lo |  middle, stretched or tiled  | ro |   lo = itemleftoffset
//   +----+------------------------------+----+   ro = itemrightoffset
//      itemtextrect: the text's place; its right edge follows the item's width.
//
// At the skin's item height the row keeps its ends and fills the middle; at
// any other height the whole row is stretched around the text rectangle.

#include <string>

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Canvas.h"
#include "Skin/Engine/Data/SkinBoxControls.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane {

struct TskItemLook {
    const TPixelImage* Picture = nullptr;
    TRect ItemRect{}, ActiveItemRect{}, FocusItemRect{}, ItemTextRect{};
    int LeftOffset = 0, RightOffset = 0;
    bool StretchEffect = false, FocusStretchEffect = false;
    std::string FontName = "Arial";
    int FontHeight = 14, FontStyle = 0;
    TColor FontColor = clBlack, ActiveFontColor = clBlack, FocusFontColor = clBlack;
    bool ShowFocus = false;

    // Whether the element has pictures to draw items with.
    bool HasPictures() const;
};

// The element's item look; empty active and focus rows take the item row.
TskItemLook ReadItemLook(const TskDataSkinListBox& element, const TskSkinData& skin);
TskItemLook ReadItemLook(const TskDataSkinComboBox& element, const TskSkinData& skin);

// Picture row `part` at width `w`, as high as the row.
TPixelImage ItemRowImage(const TskItemLook& look, const TRect& part, int w, bool stretch);
// Picture row `part` stretched to w x h around the text rectangle less one pixel.
TPixelImage StretchedItemImage(const TskItemLook& look, const TRect& part, int w, int h);
// The text rectangle of an item w x h.
TRect ItemTextRectAt(const TskItemLook& look, int w, int h);
// The element's font in `color` on the canvas, or `fallback` when the skin's font is not used.
void SetItemFont(TCanvas& c, const TskItemLook& look, bool useSkinFont, const TFont& fallback, TColor color,
                 const TskSkinData* skin);
// The skin's focus frame around the whole item, on the skin's button face colour.
void DrawItemFocus(TCanvas& c, const TRect& r, const TskSkinData* skin);

}  // namespace corvane
