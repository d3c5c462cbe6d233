#pragma once
// What the skin library needs of text: measuring and drawing UTF-8 text in
// a box with the platform's DrawText flags, in the current font. The window
// layer implements it on its fonts; the pixel work around text (glow,
// reflection, shortening, wrapping) is done here on top of it.

#include <string>

#include "Platform/Base/TextFlags.h"
#include "Skin/Engine/Graphics/SkBitmap.h"
#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane::skin {

class IskTextRenderer {
public:
    virtual ~IskTextRenderer() = default;
    // DrawText with DT_CALCRECT: Box's left and top kept, right and bottom
    // set to what the text needs (wrapped at Box's width with DT_WORDBREAK).
    virtual TRect MeasureText(const std::string& text, const TRect& box, unsigned flags) const = 0;
    // DrawText: the text in Box with Flags, in Color, clipped to Box unless DT_NOCLIP.
    virtual void DrawText(TskBitmap& target, const std::string& text, const TRect& box, unsigned flags,
                          TColor color) = 0;
    // TextRect: one line from (X, Y), clipped to Clip.
    virtual void TextRect(TskBitmap& target, const TRect& clip, int x, int y, const std::string& text,
                          TColor color) = 0;
    // The font's height in pixels (odd heights move texts up by one).
    virtual int FontHeight() const = 0;
    virtual TColor FontColor() const = 0;
};

}  // namespace corvane::skin
