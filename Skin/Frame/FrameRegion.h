#pragma once
// The window region of a skinned form: the frame's rectangle without a
// skin, else the skin's mask laid out over the frame's size (its border
// strips around the inner mask area), or the whole rectangle where the skin
// has no mask or the layered border draws the frame. The strips are kept
// for the hit test. A skin region is made again only when what it is made
// from changed (the window, the skin, the frame's size, the border style,
// the full layered border): a nudge or an activation keeps it.

#include <optional>

#include "Platform/Base/WindowTypes.h"
#include "Skin/Frame/FrameHitTest.h"

namespace corvane {

class TskSkinData;
class TskSkinFrame;

class TskFrameRegion {
public:
    explicit TskFrameRegion(TskSkinFrame& frame);

    void SetPlain();
    void SetSkin();
    // The skin's pictures changed: the next SetSkin makes the region anew.
    void Forget() { made_.reset(); }
    // The frame point lies inside the mask.
    bool InMask(TPoint p) const;
    // How many skin regions were made (each costs the mask's strips).
    int Builds() const { return builds_; }

private:
    // What a skin region was made from, and the region it gave the window.
    struct TMadeFrom {
        HWND Window = nullptr;
        HRGN Region = nullptr;
        const TskSkinData* Skin = nullptr;
        int Width = 0, Height = 0;
        int BorderStyle = 0;
        bool FullBorder = false;
        bool operator==(const TMadeFrom&) const = default;
    };
    TMadeFrom Inputs() const;
    void Made();

    TskSkinFrame& frame_;
    TskMaskStrips maskStrips_;
    std::optional<TMadeFrom> made_;
    int builds_ = 0;
};

}  // namespace corvane
