#pragma once
// What the button and the speed button share of a "button" element: its
// state rectangles and colours with their fallbacks, the hover animation's
// frame rectangles, and the choice of glyph frame and text colour by state.

#include "Platform/Gui/Types.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Engine/Data/SkinStdControls.h"

namespace corvane {

class TskSkinData;

struct TskButtonElement {
    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    int FontHeight = 14;
    TColor FontColor = clBlack;
    TColor ActiveFontColor = clBlack;
    TColor DownFontColor = clBlack;
    TColor DisabledFontColor = clGray;
    skin::TRect ActiveSkinRect, DownSkinRect, DisabledSkinRect, FocusedSkinRect, AnimateSkinRect;
    int FrameCount = 0;
    // Never below 10 ms: a skin's 0 or negative interval would give a timer
    // that never fires.
    int AnimateInterval = 25;
    bool Morphing = false;
    int MorphKind = 0;
    bool ShowFocus = false;
    skin::TRect MenuMarkerRect, MenuMarkerActiveRect, MenuMarkerDownRect, MenuMarkerFlatRect;
    int GlowLayerPictureIndex = -1;
    int GlowLayerMaskPictureIndex = -1;
    int GlowLayerOffsetLeft = 0, GlowLayerOffsetRight = 0, GlowLayerOffsetTop = 0, GlowLayerOffsetBottom = 0;
    int GlowLayerShowOffsetX = 0, GlowLayerShowOffsetY = 0;
    int GlowLayerAlphaBlendValue = 255;
};

constexpr int kMinAnimateInterval = 10;

// The element's fields with the fallbacks: no active rectangle -> SkinRect,
// no down rectangle -> the active one, marker states likewise, a disabled
// text colour equal to the normal one -> grey.
TskButtonElement ReadButtonElement(const TskDataSkinButtonControl& e);

// Frame `frame` (from 1) of the animation strip: side by side when the strip
// is wider than SkinRect, else one below the other; empty without frames.
skin::TRect AnimationFrameRect(const skin::TRect& strip, const skin::TRect& skinRect, int frameCount,
                               int frame);

// A "button" element's state at w x h: down, hot or normal, with the
// element's own fallbacks. False when the skin has no such element.
bool ComposeButtonState(const TskSkinData* skin, const std::string& name, bool down, bool hot, int w, int h,
                        TPixelImage& out, TColor& fontColor);

// Glyph frame of a strip of NumGlyphs by state (1-based).
int ButtonGlyphNumber(bool down, bool mouseIn, bool enabled, int numGlyphs);

// Text colour of a skinned face.
TColor ButtonTextColor(const TskButtonElement& e, bool enabled, bool down, bool mouseIn);

}  // namespace corvane
