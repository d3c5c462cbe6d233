/*
 * Turns a skin's "button" element into ready values, so that painting code need not know which
 * fields the skin left out. ReadButtonElement fills the gaps, and the small choosers below it map
 * state to a frame, glyph or colour. ComposeButtonState joins these steps to draw a face with no
 * control behind it.
 */
#include "Skin/Controls/ButtonFace.h"

#include <algorithm>

#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane {

TskButtonElement ReadButtonElement(const TskDataSkinButtonControl& e) {
    TskButtonElement b;
    b.FontName = e.FontName;
    b.FontStyle = e.FontStyle;
    b.FontHeight = e.FontHeight;
    b.FontColor = SkinColorToColor(e.FontColor);
    b.ActiveFontColor = SkinColorToColor(e.ActiveFontColor);
    b.DownFontColor = SkinColorToColor(e.DownFontColor);
    // Compared as raw skin values, before conversion: equal colours would leave a disabled caption
    // looking enabled.
    b.DisabledFontColor = e.DisabledFontColor == e.FontColor ? clGray : SkinColorToColor(e.DisabledFontColor);
    // The active rectangle must be settled before the down one, which falls back to it. An element
    // with only SkinRect thus uses that for all three states.
    b.ActiveSkinRect = ToSkRect(e.ActiveSkinRect.IsEmpty() ? e.SkinRect : e.ActiveSkinRect);
    b.DownSkinRect = ToSkRect(e.DownSkinRect);
    if (e.DownSkinRect.IsEmpty())
        b.DownSkinRect = b.ActiveSkinRect;
    // These three have no fallback and may stay empty, so users must test them, as
    // AnimationAvailable does for the strip.
    b.DisabledSkinRect = ToSkRect(e.DisabledSkinRect);
    b.FocusedSkinRect = ToSkRect(e.FocusedSkinRect);
    b.AnimateSkinRect = ToSkRect(e.AnimateSkinRect);
    b.FrameCount = e.FrameCount;
    b.AnimateInterval = std::max(kMinAnimateInterval, static_cast<int>(e.AnimateInterval));
    b.Morphing = e.Morphing;
    b.MorphKind = static_cast<int>(e.MorphKind);
    b.ShowFocus = e.ShowFocus;
    b.MenuMarkerRect = ToSkRect(e.MenuMarkerRect);
    // Order matters here too, since each marker falls back to one already filled. With only the
    // normal and active markers given, down takes the active one and flat the normal one.
    b.MenuMarkerActiveRect =
        e.MenuMarkerActiveRect.IsEmpty() ? b.MenuMarkerRect : ToSkRect(e.MenuMarkerActiveRect);
    b.MenuMarkerDownRect =
        e.MenuMarkerDownRect.IsEmpty() ? b.MenuMarkerActiveRect : ToSkRect(e.MenuMarkerDownRect);
    b.MenuMarkerFlatRect = e.MenuMarkerFlatRect.IsEmpty() ? b.MenuMarkerRect : ToSkRect(e.MenuMarkerFlatRect);
    b.GlowLayerPictureIndex = e.GlowLayerPictureIndex;
    b.GlowLayerMaskPictureIndex = e.GlowLayerMaskPictureIndex;
    b.GlowLayerOffsetLeft = e.GlowLayerOffsetLeft;
    b.GlowLayerOffsetRight = e.GlowLayerOffsetRight;
    b.GlowLayerOffsetTop = e.GlowLayerOffsetTop;
    b.GlowLayerOffsetBottom = e.GlowLayerOffsetBottom;
    b.GlowLayerShowOffsetX = e.GlowLayerShowOffsetX;
    b.GlowLayerShowOffsetY = e.GlowLayerShowOffsetY;
    b.GlowLayerAlphaBlendValue = e.GlowLayerAlphaBlendValue;
    return b;
}

skin::TRect AnimationFrameRect(const skin::TRect& strip, const skin::TRect& skinRect, int frameCount,
                               int frame) {
    // Also guards the divisions below against a frame count of 0.
    if (frameCount <= 0 || frame <= 0 || frame > frameCount)
        return {};
    if (skin::RectWidth(strip) > skin::RectWidth(skinRect)) {
        // A strip 200 wide with 4 frames over a SkinRect 50 wide gives w = 50, and frame 3 spans
        // 100 to 150 from the strip's left. Division rounds down, so at 203 wide the last 3 pixels
        // belong to no frame.
        const int w = skin::RectWidth(strip) / frameCount;
        return skin::Rect(strip.Left + w * (frame - 1), strip.Top, strip.Left + w * frame, strip.Bottom);
    }
    const int h = skin::RectHeight(strip) / frameCount;
    return skin::Rect(strip.Left, strip.Top + h * (frame - 1), strip.Right, strip.Top + h * frame);
}

// The pointer states are tested before the disabled one. With 4 glyphs: pressed under the pointer
// 3, hot 4, disabled without the pointer 2, else 1. With 2 glyphs a pressed enabled button stays
// at 1.
int ButtonGlyphNumber(bool down, bool mouseIn, bool enabled, int numGlyphs) {
    if (down && mouseIn && numGlyphs > 2)
        return 3;
    if (mouseIn && numGlyphs > 3)
        return 4;
    if (enabled || numGlyphs < 2)
        return 1;
    return 2;
}

TColor ButtonTextColor(const TskButtonElement& e, bool enabled, bool down, bool mouseIn) {
    if (!enabled)
        return e.DisabledFontColor;
    // A button that is down with the pointer elsewhere falls through to the normal colour.
    if (down && mouseIn)
        return e.DownFontColor;
    if (mouseIn)
        return e.ActiveFontColor;
    return e.FontColor;
}

bool ComposeButtonState(const TskSkinData* skin, const std::string& name, bool down, bool hot, int w, int h,
                        TPixelImage& out, TColor& fontColor) {
    const auto* e =
        dynamic_cast<const TskDataSkinButtonControl*>(SkinElementAt(skin, FindSkinElement(skin, name)));
    // Both failure returns come before `out` and `fontColor` are written, so a caller's values
    // survive a false result.
    if (!e)
        return false;
    TskElementGeometry g;
    const TPixelImage* picture = nullptr;
    TskElementKind kind = ekEmpty;
    ReadFramedElement(e, *skin, g, picture, kind);
    if (!picture)
        return false;
    const TskButtonElement b = ReadButtonElement(*e);
    // Down wins over hot, in the rectangle and the colour alike.
    const skin::TRect state = down ? b.DownSkinRect : hot ? b.ActiveSkinRect : g.SkinRect;
    fontColor = down ? b.DownFontColor : hot ? b.ActiveFontColor : b.FontColor;
    // The face always takes the requested size, as a nine-part picture.
    TskElementLayout layout;
    // Copies, because CalcElementSize takes them by reference; the image is still composed at the
    // w and h asked for.
    int width = w;
    int height = h;
    CalcElementSize(g, ekNinePart, width, height, layout);
    ComposeElementImage(g, ekNinePart, layout, out, *picture, state, w, h);
    return true;
}

}  // namespace corvane
