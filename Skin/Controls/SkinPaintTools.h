#pragma once
// Small pieces every skinned control paints with: the skin's colours as the
// window layer's, the element font, the effect switches of a skin, morphs of
// two faces and picture parts drawn with a colour key.

#include <cstdint>
#include <string>

#include "Platform/Base/PixelImage.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Graphics/SkinGeometry.h"

namespace corvane {

// The skin's button colours, or the system's without a skin.
struct TskButtonColors {
    TColor Face = clBtnFace;
    TColor Text = clBtnText;
    TColor Shadow = clBtnShadow;
    TColor Highlight = clBtnHighlight;
};
TskButtonColors ButtonColors(const TskSkinData* skin);

// Skin set, loaded and with its effects on.
bool SkinEffectsEnabled(const TskSkinData* skin);

// The element's font on `font`; the character set is the skin text table's
// when the skin has one, else `fallback`'s.
void ApplyElementFont(TFont& font, const std::string& name, int height, TskFontStyles style, TColor color,
                      const TskSkinData* skin, const TFont& fallback);
// The character set a skinned control draws its text in.
TFontCharset SkinCharset(const TskSkinData* skin, const TFont& fallback);

// The image as 32-bit pixels, the format the window layer draws without a
// conversion (composed skin images come in the pictures' 24 bits).
TPixelImage ScreenImage(TPixelImage image);

// `a` moved towards `b` by `kf` with morph kind 0..6; both of one size.
TPixelImage MorphFaces(const TPixelImage& a, const TPixelImage& b, int kind, double kf);

// Copies part `src` of `picture` to (x, y) leaving out the copy's bottom-left colour.
void DrawPicturePartTransparent(TCanvas& canvas, int x, int y, const TPixelImage& picture,
                                const skin::TRect& src);
// The same with a given key colour.
void DrawPicturePartKeyed(TCanvas& canvas, int x, int y, const TPixelImage& picture, const skin::TRect& src,
                          TColor key);
// Text reading upwards (turned 90 degrees) in `font` with a clear background:
// its line's top edge at x, its first character at the bottom, y.
void DrawTextUpwards(TBitmap& bitmap, int x, int y, const std::string& text, const TFont& font);
// The same, nothing of it outside `clip`.
void DrawTextUpwards(TBitmap& bitmap, int x, int y, const std::string& text, const TFont& font,
                     const TRect& clip);

// A picture part at its own size, opaque.
void DrawPicturePart(TCanvas& canvas, int x, int y, const TPixelImage& picture, const skin::TRect& src);

}  // namespace corvane
