#pragma once
// The skin library's text on the window layer's fonts: measuring and drawing
// with the system's DrawText rules into the skin library's bitmaps.

#include <string>

#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/GraphicsObjects.h"
#include "Skin/Engine/Graphics/TextRenderer.h"

namespace corvane {

class TskCanvasTextRenderer : public skin::IskTextRenderer {
public:
    // Draws in a copy of `font` (a canvas's font, as the caption routines take it).
    explicit TskCanvasTextRenderer(const TFont& font);

    TFont& Font() { return measure_.Font(); }

    skin::TRect MeasureText(const std::string& text, const skin::TRect& box, unsigned flags) const override;
    void DrawText(skin::TskBitmap& target, const std::string& text, const skin::TRect& box, unsigned flags,
                  skin::TColor color) override;
    void TextRect(skin::TskBitmap& target, const skin::TRect& clip, int x, int y, const std::string& text,
                  skin::TColor color) override;
    int FontHeight() const override { return measure_.Font().Height(); }
    skin::TColor FontColor() const override;

private:
    // Runs `draw` on a canvas over Target's pixels in this renderer's font.
    template <class Draw>
    void OnBitmap(skin::TskBitmap& target, skin::TColor color, Draw draw);

    // Measuring needs no device context; it is a canvas only for its font.
    mutable TCanvas measure_;
};

}  // namespace corvane
