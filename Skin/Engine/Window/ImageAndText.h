#pragma once
// A button's content on a canvas: a glyph (an image of an image list, or a
// frame of a glyph strip) and a word-wrapped caption laid out together, and
// optionally a colour marker under the glyph or the caption.

#include <string>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Platform/Gui/ImageList.h"

namespace corvane {

struct TskColorMarker {
    bool Draw = false;
    TColor Color = clBlack;
};

// Layout 0 glyph left of the caption, 1 right, 2 above, 3 below; Margin -1
// centres both. The caption is centred in its box.
void DrawImageAndText(TCanvas& canvas, const TRect& rect, int margin, int spacing, int layout,
                      const std::string& caption, int imageIndex, const TCustomImageList* imageList,
                      bool down, bool enabled, TskColorMarker marker = {});
// The same with the caption left-aligned in its box.
void DrawImageAndTextLeft(TCanvas& canvas, const TRect& rect, int margin, int spacing, int layout,
                          const std::string& caption, int imageIndex, const TCustomImageList* imageList,
                          bool down, bool enabled, TskColorMarker marker = {});
// The glyph is frame GlyphNum (from 1) of a strip of NumGlyphs equal frames.
void DrawGlyphAndText(TCanvas& canvas, const TRect& rect, int margin, int spacing, int layout,
                      const std::string& caption, const TBitmap* glyph, int numGlyphs, int glyphNum,
                      bool down, TskColorMarker marker = {});
// Frame GlyphNum of the strip at (X, Y), transparently (the frame's
// bottom-left colour is left out). NumGlyphs is held to 1..4 and GlyphNum to
// the strip; nothing for an empty glyph.
void DrawGlyph(TCanvas& canvas, int x, int y, const TBitmap& glyph, int numGlyphs, int glyphNum);

}  // namespace corvane
