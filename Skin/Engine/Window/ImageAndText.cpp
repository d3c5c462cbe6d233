/*
 * Draws a button's glyph and caption together, with an optional colour marker. The public
 * functions work out the glyph's size and hand it to DrawCaption, which measures the caption, asks
 * LayoutImageAndText for both positions and draws the text. They then draw the glyph at the
 * returned position with its marker lines, or fall back to CaptionMarker when there is no glyph.
 * Pen and brush settings changed on the canvas are not restored here.
 */
#include "Skin/Engine/Window/ImageAndText.h"

#include <algorithm>

#include "Skin/Engine/Graphics/ButtonLayout.h"
#include "Skin/Engine/Graphics/GlyphDrawing.h"

namespace corvane {

namespace {

// Both sets share tab expansion and word breaking, so the caption wraps when drawn as it did when
// measured. DT_CALCRECT makes the first call only resize its box, without drawing.
constexpr UINT kMeasureFlags = DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK;
constexpr UINT kCaptionFlags = DT_EXPANDTABS | DT_WORDBREAK | DT_VCENTER;

void HorizontalLine(TCanvas& canvas, int x1, int x2, int y) {
    canvas.MoveTo(x1, y);
    canvas.LineTo(x2, y);
}

// Three marker lines ending just below Bottom: rows Bottom - 2 .. Bottom.
void MarkerLines(TCanvas& canvas, TColor color, int left, int right, int bottom) {
    canvas.Pen().SetColor(color);
    for (int y = bottom - 2; y <= bottom; ++y)
        HorizontalLine(canvas, left, right, y);
}

void SolidMarker(TCanvas& canvas, TColor color, const TRect& r) {
    // DrawCaption leaves the brush at bsClear, so a solid style has to be set again before
    // filling.
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(color);
    canvas.FillRect(r);
}

// A width of 0 stands for "no glyph" and is what the callers test to choose between glyph and
// caption marker.
struct TGlyphSize {
    int Width = 0;
    int Height = 0;
};

// Measures the caption, places glyph and caption, draws the caption and
// returns the layout; the caller draws the glyph and the markers.
skin::TImageAndTextLayout DrawCaption(TCanvas& canvas, const TRect& rect, int margin, int spacing, int layout,
                                      const std::string& caption, TGlyphSize glyph, bool down, UINT align) {
    // An empty caption is neither measured nor drawn and enters the layout as 0 x 0.
    int tw = 0;
    int th = 0;
    if (!caption.empty()) {
        TRect box = skin::CaptionMeasureBox(layout, rect, glyph.Width, glyph.Height);
        canvas.DrawText(caption, box, kMeasureFlags);
        tw = box.Width();
        th = box.Height();
    }
    canvas.Brush().SetStyle(bsClear);
    const bool odd = canvas.Font().Height() % 2 != 0;
    skin::TImageAndTextLayout l =
        skin::LayoutImageAndText(layout, rect, margin, spacing, glyph.Width, glyph.Height, tw, th, down, odd);
    if (!caption.empty()) {
        // DrawText can change the box it is given, as the measuring above relies on, so it gets a
        // copy and the caller's markers still see TextBox as laid out.
        TRect box = l.TextBox;
        canvas.DrawText(caption, box, kCaptionFlags | align);
    }
    return l;
}

// The marker of a button without a glyph: lines under the caption, or a block.
void CaptionMarker(TCanvas& canvas, const TskColorMarker& marker, const std::string& caption,
                   const skin::TImageAndTextLayout& l, const TRect& block) {
    if (!marker.Draw)
        return;
    // With TextBox.Bottom = 40 the lines fall on rows 39, 40 and 41.
    if (!caption.empty())
        MarkerLines(canvas, marker.Color, l.TextBox.Left, l.TextBox.Right, l.TextBox.Bottom + 1);
    else
        SolidMarker(canvas, marker.Color, block);
}

void ImageAndText(TCanvas& canvas, const TRect& rect, int margin, int spacing, int layout,
                  const std::string& caption, int imageIndex, const TCustomImageList* imageList, bool down,
                  bool enabled, TskColorMarker marker, UINT align) {
    TGlyphSize glyph;
    // An index outside the list counts as no image. The glyph size then stays 0, which also keeps
    // a null list from being used further down.
    const bool hasImage = imageList && imageIndex >= 0 && imageIndex < imageList->Count();
    if (hasImage)
        glyph = {imageList->Width(), imageList->Height()};
    skin::TImageAndTextLayout l =
        DrawCaption(canvas, rect, margin, spacing, layout, caption, glyph, down, align);
    if (glyph.Width != 0) {
        imageList->Draw(canvas, l.Glyph.X, l.Glyph.Y, imageIndex, enabled);
        // A glyph 16 high at Y = 10 gets lines on rows 24 to 26: its own last two rows and the one
        // below.
        if (marker.Draw)
            MarkerLines(canvas, marker.Color, l.Glyph.X, l.Glyph.X + glyph.Width, l.Glyph.Y + glyph.Height);
        return;
    }
    CaptionMarker(canvas, marker, caption, l,
                  Rect(rect.Left + 4, rect.Top + 4, rect.Right - 2, rect.Bottom - 4));
}

}  // namespace

void DrawImageAndText(TCanvas& canvas, const TRect& rect, int margin, int spacing, int layout,
                      const std::string& caption, int imageIndex, const TCustomImageList* imageList,
                      bool down, bool enabled, TskColorMarker marker) {
    ImageAndText(canvas, rect, margin, spacing, layout, caption, imageIndex, imageList, down, enabled, marker,
                 DT_CENTER);
}

void DrawImageAndTextLeft(TCanvas& canvas, const TRect& rect, int margin, int spacing, int layout,
                          const std::string& caption, int imageIndex, const TCustomImageList* imageList,
                          bool down, bool enabled, TskColorMarker marker) {
    ImageAndText(canvas, rect, margin, spacing, layout, caption, imageIndex, imageList, down, enabled, marker,
                 DT_LEFT);
}

void DrawGlyphAndText(TCanvas& canvas, const TRect& rect, int margin, int spacing, int layout,
                      const std::string& caption, const TBitmap* glyph, int numGlyphs, int glyphNum,
                      bool down, TskColorMarker marker) {
    TGlyphSize size;
    // A null and an empty bitmap are treated alike. Layout works with the width of a single frame,
    // not of the whole strip, while the height is the strip's own.
    if (glyph && !glyph->Empty()) {
        skin::TRect frame = skin::GlyphFrameRect(glyph->Width(), glyph->Height(), numGlyphs, glyphNum);
        size = {skin::RectWidth(frame), glyph->Height()};
    }
    skin::TImageAndTextLayout l =
        DrawCaption(canvas, rect, margin, spacing, layout, caption, size, down, DT_CENTER);
    if (size.Width != 0) {
        // Dereferencing Glyph relies on the size test above, since the width is set only for a
        // bitmap that exists.
        DrawGlyph(canvas, l.Glyph.X, l.Glyph.Y, *glyph, numGlyphs, glyphNum);
        if (marker.Draw)
            MarkerLines(canvas, marker.Color, l.Glyph.X, l.Glyph.X + glyph->Width(), l.Glyph.Y + size.Height);
        return;
    }
    // When pressed, the block moves down one pixel and keeps its height: in a button from 0 to 24
    // it covers 4..20, or 5..21 when down.
    const TRect block = down ? Rect(rect.Left + 4, rect.Top + 5, rect.Right - 2, rect.Bottom - 3)
                             : Rect(rect.Left + 4, rect.Top + 4, rect.Right - 2, rect.Bottom - 4);
    CaptionMarker(canvas, marker, caption, l, block);
}

void DrawGlyph(TCanvas& canvas, int x, int y, const TBitmap& glyph, int numGlyphs, int glyphNum) {
    if (glyph.Empty())
        return;
    const skin::TRect frame = skin::GlyphFrameRect(glyph.Width(), glyph.Height(), numGlyphs, glyphNum);
    // This has to come before the key pixel is read, because that read needs a real frame.
    if (skin::IsNullRect(frame))
        return;
    // Bottom is exclusive, so Bottom - 1 is the frame's last row. The mask keeps the low 24 bits,
    // turning 0xFFFF00FF into 0xFF00FF. The key is taken from the drawn frame itself, so each
    // frame of a strip may have its own background colour.
    const TColor key = static_cast<TColor>(glyph.Image().Pixel(frame.Left, frame.Bottom - 1) & 0xFFFFFF);
    canvas.DrawPixelsTransparent(x, y, glyph.Image(), frame, key);
}

}  // namespace corvane
