#pragma once
// A top-level item of the main menu bar: a menu item's caption in a skinned
// item picture or the plain look. Pressed, it opens the item's sub-menu
// through the frame's menu engine, or runs the item's command. With an
// animation strip in the skin it steps through its frames while it turns hot
// (and back when it cools, with InActiveAnimation).

#include <string>

#include "Platform/Gui/GraphicsObjects.h"
#include "Skin/MenuBar/MenuBarObject.h"

namespace corvane {

class TMenuItem;
class TskDataSkinMainMenuBarItem;

class TskSkinMainMenuBarItem : public TskMenuBarObject {
public:
    TskSkinMainMenuBarItem(TskSkinMainMenuBar& parent, const TskDataSkinMainMenuBarItem* description,
                           const TskSkinData* skin);

    void ReDraw() override;
    void Draw(TCanvas& canvas) override;
    void MouseDown(int x, int y, TMouseButton button) override;
    void MouseEnter() override;
    void MouseLeave() override;
    // Pressed: the item's menu opens; released: it shows normal again.
    void SetDown(bool value);
    // The item's width and height on the bar in `font`.
    TSize ItemSize(TCanvas& measure) const;
    // The caption's accelerator ("&File": 'F'), 0 without one.
    int AcceleratorKey() const;
    bool HasSubItems() const;
    // The skin has an animation strip for the item and allows effects.
    bool CanAnimate() const;
    // Frame `frame` (from 1) of the animation strip.
    TRect GetAnimateFrameRect(int frame) const;
    // The animation restarts from its first frame.
    void ResetAnimation();

    bool SkinSupport = false;
    bool OldEnabled = true;
    // The item fits in the bar.
    bool ItemVisible = true;
    TMenuItem* MenuItem = nullptr;
    std::string FontName;
    int FontHeight = 14;
    int FontStyle = 0;
    TColor UnEnabledFontColor = 0, FontColor = 0, ActiveFontColor = 0, DownFontColor = 0;
    TRect TextRect, ItemDownRect;
    int ItemLeftOffset = 0, ItemRightOffset = 0;
    bool StretchEffect = false;
    TRect AnimateSkinRect;
    int FrameCount = 0;
    int AnimateInterval = 25;
    // The frame shown (1 .. FrameCount), 0 before the first.
    int CurrentFrame = 0;
    bool InActiveAnimation = false;

private:
    void PopupSubMenu();
    void DrawSkinned(TCanvas& canvas);
    // The item at its size in the state part `state`; `active`: a hot look
    // (its font colour, and stretched with StretchEffect).
    TPixelImage ComposeImage(const TRect& state, bool active);
    void DrawCaption(TCanvas& canvas, TRect text, bool selected, unsigned flags);
    void DrawPlain(TCanvas& canvas);
    void ApplyFont(TFont& font) const;
    std::string Caption() const;
};

}  // namespace corvane
