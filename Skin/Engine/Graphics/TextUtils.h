#pragma once
// Text measuring, shortening with "..." and single- and multi-line drawing
// with the skin library's vertical correction. Texts are UTF-8 and are
// shortened or broken only between whole characters.

#include <string>
#include <vector>

#include "Skin/Engine/Graphics/TextRenderer.h"

namespace corvane::skin {

// The characters of a UTF-8 text (a broken byte counts as one character).
std::vector<std::string> SplitCharacters(const std::string& text);

int TextWidth(const IskTextRenderer& renderer, const std::string& text);
int TextHeight(const IskTextRenderer& renderer, const std::string& text);
// Shortens Text character by character until Text + "..." fits MaxWidth; a
// text that fits stays as it is, one that cannot fit at all becomes "...".
void CorrectTextByWidth(const IskTextRenderer& renderer, std::string& text, int maxWidth);

// The odd-font correction: one pixel up for an odd font height.
int OddFontCorrection(const IskTextRenderer& renderer);

void DrawCenteredText(TskBitmap& canvas, IskTextRenderer& renderer, const std::string& text, TRect rect);
void DrawVCenteredText(TskBitmap& canvas, IskTextRenderer& renderer, const std::string& text, TRect rect);
// Alignment 0 left, 1 right, 2 centre; other values draw nothing.
void DrawAlignedText(TskBitmap& canvas, IskTextRenderer& renderer, const std::string& text, TRect rect,
                     int alignment);
void DrawClippedText(TskBitmap& canvas, IskTextRenderer& renderer, const std::string& text,
                     const TRect& rect);
void DrawClippedTextOffset(TskBitmap& canvas, IskTextRenderer& renderer, const std::string& text,
                           const TRect& rect, int offset);
// The text as DrawWrappedText draws it: over-long words broken with a blank
// (WordWrap) or cut with "..." (otherwise).
std::string RebuildWrappedText(const IskTextRenderer& renderer, const std::string& text, int width,
                               bool wordWrap);
void DrawWrappedText(TskBitmap& canvas, IskTextRenderer& renderer, const std::string& text, TRect rect,
                     bool wordWrap);

}  // namespace corvane::skin
