#include "Skin/Controls/SkinPaintTools.h"

#include <cwctype>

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
    const TColor key = static_cast<TColor>(picture.Pixel(s.Left, s.Bottom - 1) & 0x00FFFFFFu);
    DrawPicturePartKeyed(canvas, x, y, picture, s, key);
}

namespace {

// The code point starting at `i` of UTF-8 text and its length in bytes.
char32_t DecodeAt(const std::string& s, std::size_t i, std::size_t& len) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 1;
    if (i + len > s.size())
        len = 1;
    if (len == 1)
        return b0;
    char32_t c = b0 & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return c;
}

}  // namespace

char32_t AcceleratorOf(const std::string& caption) {
    std::size_t i = 0;
    while (i < caption.size()) {
        std::size_t len = 1;
        char32_t c = DecodeAt(caption, i, len);
        i += len;
        if (c != U'&' || i >= caption.size())
            continue;
        char32_t next = DecodeAt(caption, i, len);
        if (next == U'&') {
            i += len;
            continue;
        }
        return next;
    }
    return 0;
}

bool IsAccel(std::uint32_t charCode, const std::string& caption) {
    const char32_t accel = AcceleratorOf(caption);
    if (accel == 0)
        return false;
    return std::towupper(static_cast<wint_t>(accel)) == std::towupper(static_cast<wint_t>(charCode));
}

}  // namespace corvane
