/*
 * Holds the strip side and style of a menu-dropping tool button and derives from them the strip
 * rectangle that the painting code splits the button by.
 */
#include "Skin/Menus/SkinMenuSpeedButton.h"

#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Menus/MenuButtonParts.h"
#include "Skin/Menus/SkinImagesMenu.h"
#include "Skin/Menus/SkinPopupMenu.h"

namespace corvane {

TskSkinMenuSpeedButton::TskSkinMenuSpeedButton(TComponent* owner)
    : TskMenuButtonCore<TskSkinSpeedButton>(owner) {}

TskSkinMenuSpeedButton::~TskSkinMenuSpeedButton() = default;

void TskSkinMenuSpeedButton::SetTrackPosition(TskTrackPosition value) {
    trackPosition_ = value;
    Repaint();
}

void TskSkinMenuSpeedButton::SetNewStyle(bool value) {
    newStyle_ = value;
    if (value)
        SetSkinDataName("resizetoolbutton");
}

// The bottom side counts only in the new style; otherwise the strip stays at the right. With a
// 15-pixel strip, a 100 by 30 button gives 85 to 100 across the full height.
TRect TskSkinMenuSpeedButton::StripRect() const {
    if (newStyle_ && trackPosition_ == sktpBottom)
        return Rect(0, Height() - kMenuStripWidth, Width(), Height());
    return Rect(Width() - kMenuStripWidth, 0, Width(), Height());
}

bool TskSkinMenuSpeedButton::InTrackRect(const TRect& r, int x, int y) const {
    return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

void TskSkinMenuSpeedButton::MenuDropping() {
    if (Flat() && !Transparent())
        SetTransparentNoRepaint(true);
}

}  // namespace corvane
