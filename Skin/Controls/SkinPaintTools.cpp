/*
 * Turns skin data into colours, fonts and pixels that controls can draw with, falling back to
 * system colours or a given font's character set where the skin has none. Picture parts are first
 * clipped to the picture; an empty result draws nothing and the rest is copied at its own size.
 * The transparent copy picks its key colour and hands over to the keyed one. Upward text is made
 * by turning a piece of the bitmap, writing on it level and turning it back.
 */
#include "Skin/Controls/SkinPaintTools.h"

#include "Skin/Engine/Graphics/ImagePieces.h"
#include "Skin/Engine/Graphics/SkEffectBmp.h"

namespace corvane {

TskButtonColors ButtonColors(const TskSkinData* skin) {
    TskButtonColors c;
    if (!skin || skin->Empty())
        return c;
    const TskSkinColors& s = skin->SkinColors();
    c.Face = SkinColorToColor(s.CBtnFace);
    c.Text = SkinColorToColor(s.CBtnText);
    c.Shadow = SkinColorToColor(s.CBtnShadow);
    c.Highlight = SkinColorToColor(s.CBtnHighLight);
    return c;
}

bool SkinEffectsEnabled(const TskSkinData* skin) {
    return skin && !skin->Empty() && skin->EnableSkinEffects;
}

TFontCharset SkinCharset(const TskSkinData* skin, const TFont& fallback) {
    if (skin && skin->ResourceStrData())
        return skin->ResourceStrData()->CharSet();
    return fallback.Charset();
}

void ApplyElementFont(TFont& font, const std::string& name, int height, TskFontStyles style, TColor color,
                      const TskSkinData* skin, const TFont& fallback) {
    font.SetName(name);
    font.SetHeight(height);
    font.SetStyle(style);
    font.SetColor(color);
    font.SetCharset(SkinCharset(skin, fallback));
}

TPixelImage ScreenImage(TPixelImage image) {
    if (image.BitsPerPixel() == 32)
        return image;
    return skin::ConvertedImage(image, image.Width(), image.Height(), 32);
}

TPixelImage MorphFaces(const TPixelImage& a, const TPixelImage& b, int kind, double kf) {
    skin::TskEffectBmp from = skin::TskEffectBmp::CreateFromImage(a);
    skin::TskEffectBmp to = skin::TskEffectBmp::CreateFromImage(b);
    from.MorphByKind(kind, to, kf);
    return ScreenImage(from.Image());
}

void DrawPicturePart(TCanvas& canvas, int x, int y, const TPixelImage& picture, const skin::TRect& src) {
    // Clipping cuts the source but leaves the target at x, y: a part from -2 to 10 draws picture
    // columns 0 to 9, starting at x.
    const skin::TRect s = skin::IntersectRects(src, skin::ImageBounds(picture));
    if (skin::IsNullRect(s))
        return;
    canvas.DrawPixels(Bounds(x, y, skin::RectWidth(s), skin::RectHeight(s)), picture,
                      Rect(s.Left, s.Top, s.Right, s.Bottom));
}

void DrawPicturePartKeyed(TCanvas& canvas, int x, int y, const TPixelImage& picture, const skin::TRect& src,
                          TColor key) {
    const skin::TRect s = skin::IntersectRects(src, skin::ImageBounds(picture));
    if (skin::IsNullRect(s))
        return;
    canvas.DrawPixelsTransparent(x, y, picture, Rect(s.Left, s.Top, s.Right, s.Bottom), key);
}

void DrawPicturePartTransparent(TCanvas& canvas, int x, int y, const TPixelImage& picture,
                                const skin::TRect& src) {
    const skin::TRect s = skin::IntersectRects(src, skin::ImageBounds(picture));
    if (skin::IsNullRect(s))
        return;
    // Bottom is exclusive, so the corner pixel is in row Bottom - 1. It is taken from the clipped
    // part, as the unclipped corner may lie outside the picture; the mask drops the byte above the
    // 24 colour bits.
    const TColor key = static_cast<TColor>(picture.Pixel(s.Left, s.Bottom - 1) & 0x00FFFFFFu);
    DrawPicturePartKeyed(canvas, x, y, picture, s, key);
}

namespace {

// A quarter turn: clockwise, or back (anticlockwise).
TPixelImage QuarterTurn(const TPixelImage& src, bool clockwise) {
    // Width and height change places. In a source 3 wide and 2 high, clockwise sends pixel (0, 0)
    // to (1, 0) of the result, and the other turn sends it back to (0, 0).
    TPixelImage out(src.Height(), src.Width(), src.BitsPerPixel());
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x) {
            if (clockwise)
                out.SetPixel(src.Height() - 1 - y, x, src.Pixel(x, y));
            else
                out.SetPixel(y, src.Width() - 1 - x, src.Pixel(x, y));
        }
    return out;
}

}  // namespace

void DrawTextUpwards(TBitmap& bitmap, int x, int y, const std::string& text, const TFont& font) {
    DrawTextUpwards(bitmap, x, y, text, font, Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

// With x 10, y 100 and a text 40 by 12, the cell is 10 to 22 across and 60 to 100 down, and the
// level bitmap is 40 wide and 12 high. If the clip moves the cell's bottom up to 90, the text
// starts at -10 on the level bitmap and loses its first 10 pixels. The bitmap's canvas keeps the
// given font afterwards.
void DrawTextUpwards(TBitmap& bitmap, int x, int y, const std::string& text, const TFont& font,
                     const TRect& clip) {
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font().Assign(font);
    const int tw = canvas.TextWidth(text), th = canvas.TextHeight(text);
    // The text's cell on the bitmap, clipped; turned so that the text can be
    // written level on it with the background showing through, then turned back.
    const TRect cell = skin::IntersectRects(skin::IntersectRects(Rect(x, y - tw, x + th, y), clip),
                                            Rect(0, 0, bitmap.Width(), bitmap.Height()));
    if (cell.Right <= cell.Left || cell.Bottom <= cell.Top)
        return;
    TPixelImage under(cell.Width(), cell.Height(), 32);
    for (int row = 0; row < under.Height(); ++row)
        for (int col = 0; col < under.Width(); ++col)
            under.SetPixel(col, row, bitmap.Image().Pixel(cell.Left + col, cell.Top + row));
    TBitmap level;
    level.SetImage(QuarterTurn(under, true));
    TCanvas& lc = level.Canvas();
    lc.Font().Assign(font);
    lc.Brush().SetStyle(bsClear);
    // The cell's bottom, where the text starts, is the level bitmap's left edge.
    lc.TextOut(cell.Bottom - y, x - cell.Left, text);
    const TPixelImage back = QuarterTurn(level.Image(), false);
    canvas.DrawPixels(cell, back, Rect(0, 0, back.Width(), back.Height()));
}

}  // namespace corvane
