#pragma once
// The page control's own copy of its "tab" element. The close-button and
// active-tab fallbacks are resolved in this copy: the skin stays read-only.

#include <string>

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Types.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Tabs/TabLayout.h"

namespace corvane {

struct TskTabSkin {
    const TPixelImage* Picture = nullptr;
    skin::TRect SkinRect, ClientRect, TabRect, ActiveTabRect, FocusTabRect, MouseInTabRect, TabsBGRect;
    skin::TPoint LeftTopPoint, RightTopPoint, LeftBottomPoint, RightBottomPoint;
    int TabLeftOffset = 0;
    int TabRightOffset = 0;
    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    int FontHeight = 14;
    TColor FontColor = clBlack;
    TColor ActiveFontColor = clBlack;
    TColor FocusFontColor = clBlack;
    TColor MouseInFontColor = clBlack;
    std::string UpDown;
    int BGPictureIndex = -1;
    bool TabStretchEffect = false;
    bool ShowFocus = false;
    int FocusOffsetX = 0;
    int FocusOffsetY = 0;
    bool LeftStretch = false, TopStretch = false, RightStretch = false, BottomStretch = false;
    bool StretchEffect = false;
    int StretchType = 0;
    skin::TRect CloseButtonRect, CloseButtonActiveRect, CloseButtonDownRect;
    bool ButtonTransparent = false;
    TColor ButtonTransparentColor = clBlack;

    // The element's borders around its client part.
    TskTabBorders Borders() const;
    // How much higher the active tab is than the others.
    int ActiveGrowth() const;
    // The element's corners and client part moved out to a frame of
    // width x height: the left and top ones stay, the others follow the size.
    skin::TSkinGeometry FrameGeometry(int width, int height) const;
    // Which of the frame's sides stretch rather than tile.
    skin::TSkinStretch FrameStretch() const;
};

// The element `name` of `skin` as a tab description; false (and `out`
// untouched) without a skin, without the element or for another type.
bool ReadTabSkin(const TskSkinData* skin, const std::string& name, TskTabSkin& out);

// The close-button size: the skin's close picture's width, else 14.
int TabCloseButtonSize(const TskTabSkin* skin);

}  // namespace corvane
