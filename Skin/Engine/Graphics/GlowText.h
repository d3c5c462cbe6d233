#pragma once
// Caption texts with a blurred glow or a fading mirror image behind them,
// composed in a TskBitmap and merged onto the canvas bitmap, then the text
// itself drawn on top in the renderer's font colour.

#include <string>

#include "Skin/Engine/Graphics/TextRenderer.h"

namespace corvane::skin {

// Glow margins and radii from a skin are kept within the blur's limit.
int ClampGlowSize(int glowSize);

void DrawThickGlowText(TskBitmap& canvas, IskTextRenderer& renderer, const TRect& rect,
                       const std::string& text, unsigned flags, int glowOffset, TColor glowColor,
                       int glowSize);
void DrawGlowText(TskBitmap& canvas, IskTextRenderer& renderer, const TRect& rect, const std::string& text,
                  unsigned flags, int glowOffset, TColor glowColor, int glowSize);
void DrawVistaGlowTextLayered(TskBitmap& canvas, IskTextRenderer& renderer, const TRect& rect,
                              const std::string& text, unsigned flags, TColor color);
void DrawVistaGlowText(TskBitmap& canvas, IskTextRenderer& renderer, const TRect& rect,
                       const std::string& text, unsigned flags, TColor color);
void DrawReflectionText(TskBitmap& canvas, IskTextRenderer& renderer, const TRect& rect,
                        const std::string& text, unsigned flags, int offset, TColor color);

}  // namespace corvane::skin
