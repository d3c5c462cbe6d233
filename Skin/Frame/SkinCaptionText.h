#pragma once
// The caption's main text layer with its effect: a soft glow, the "vista"
// glow (a blurred block behind the text), or a fading mirror image below it.
// The effect is composed on a copy of the pixels under the text and put
// back, so it needs a canvas whose pixels can be read (a bitmap's); on the
// border's 32-bit top strip the text becomes opaque while the rest keeps the
// strip's alpha.

#include <string>

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Canvas.h"

namespace corvane {

enum class TskCaptionEffect { None, Glow, VistaGlow, Reflection };

struct TskCaptionTextLayer {
    TskCaptionEffect Effect = TskCaptionEffect::None;
    TColor EffectColor = 0;
    int GlowSize = 3;
    int GlowOffset = 0;
    int ReflectionOffset = 0;
};

// The text at (x, y) in the canvas's font and colour with the layer's
// effect; false (nothing drawn) when the canvas's pixels cannot be read.
bool DrawCaptionTextLayer(TCanvas& canvas, int x, int y, const std::string& text,
                          const TskCaptionTextLayer& layer);

// The text at (x, y) of a 32-bit image with per-pixel alpha, in `font` (its
// colour), keeping the image's alpha outside the text and its effect.
void DrawCaptionTextAlpha(TPixelImage& image, const TFont& font, int x, int y, const std::string& text,
                          const TskCaptionTextLayer& layer);

}  // namespace corvane
