/*
 * Copies the item part of a list or combo box element into one common look and builds row images,
 * text rectangles, fonts and focus frames from it. Both readers share ReadCommon and then add the
 * hot row and the stretch flags, where the two elements differ. The look holds a plain pointer to
 * the skin's picture and does not own it, so it must not be kept longer than that picture.
 */
#include "Skin/BoxControls/SkinItemLook.h"

#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {

namespace {

TRect OrItemRect(const TRect& r, const TRect& item) {
    return skin::IsNullRect(r) ? item : r;
}

// A template, since both element types name these fields alike. The hot row is left to the callers
// because an empty one means different things for the two.
template <class E>
TskItemLook ReadCommon(const E& e, const TskSkinData& skin) {
    TskItemLook look;
    look.Picture = skin.ActivePicture(e.PictureIndex);
    look.ItemRect = e.ItemRect;
    look.FocusItemRect = OrItemRect(e.FocusItemRect, e.ItemRect);
    look.ItemTextRect = e.ItemTextRect;
    look.LeftOffset = e.ItemLeftOffset;
    look.RightOffset = e.ItemRightOffset;
    look.FontName = e.FontName;
    look.FontHeight = e.FontHeight;
    look.FontStyle = e.FontStyle;
    look.FontColor = SkinColorToColor(e.FontColor);
    look.ActiveFontColor = SkinColorToColor(e.ActiveFontColor);
    look.FocusFontColor = SkinColorToColor(e.FocusFontColor);
    look.ShowFocus = e.ShowFocus;
    return look;
}

}  // namespace

bool TskItemLook::HasPictures() const {
    return Picture && !Picture->Empty() && !skin::IsNullRect(ItemRect);
}

TskItemLook ReadItemLook(const TskDataSkinListBox& e, const TskSkinData& skin) {
    TskItemLook look = ReadCommon(e, skin);
    look.ActiveItemRect = OrItemRect(e.ActiveItemRect, e.ItemRect);
    // A list box element has a single stretch flag, which serves the focused row as well.
    look.StretchEffect = look.FocusStretchEffect = e.StretchEffect;
    return look;
}

// The combo box's hot row stays empty when the skin has none: the item then
// keeps the control's own background.
TskItemLook ReadItemLook(const TskDataSkinComboBox& e, const TskSkinData& skin) {
    TskItemLook look = ReadCommon(e, skin);
    look.ActiveItemRect = e.ActiveItemRect;
    look.StretchEffect = e.ItemStretchEffect;
    look.FocusStretchEffect = e.FocusItemStretchEffect;
    return look;
}

// Without a picture or with an empty row the image stays empty, so callers have to expect one
// without pixels.
TPixelImage ItemRowImage(const TskItemLook& look, const TRect& part, int w, bool stretch) {
    TPixelImage image;
    if (look.Picture && !skin::IsNullRect(part))
        skin::CreateHSkinImage(look.LeftOffset, look.RightOffset, image, *look.Picture, part, w,
                               skin::RectHeight(part), stretch);
    return ScreenImage(std::move(image));
}

TPixelImage StretchedItemImage(const TskItemLook& look, const TRect& part, int w, int h) {
    // Nothing is allocated for an empty size or a missing row; the result is then an empty image.
    if (!look.Picture || skin::IsNullRect(part) || w <= 0 || h <= 0)
        return {};
    TPixelImage image(w, h, 32);
    const TRect& t = look.ItemTextRect;
    const TRect client = Rect(t.Left + 1, t.Top + 1, t.Right - 1, t.Bottom - 1);
    skin::CreateStretchSkinImage(image, *look.Picture, part, client, true);
    return ScreenImage(std::move(image));
}

// Left and top stay, while right and bottom keep their distance from the item's edges. For an item
// of 100 x 20 whose text ends at 95, 18, a size of 150 x 24 moves that end to 145, 22.
TRect ItemTextRectAt(const TskItemLook& look, int w, int h) {
    TRect t = look.ItemTextRect;
    t.Right += w - skin::RectWidth(look.ItemRect);
    t.Bottom += h - skin::RectHeight(look.ItemRect);
    return t;
}

void SetItemFont(TCanvas& c, const TskItemLook& look, bool useSkinFont, const TFont& fallback, TColor color,
                 const TskSkinData* skin) {
    // Assign replaces the whole font, so it comes first. Colour and character set are applied in
    // both cases, after the skin's name, height and style.
    c.Font().Assign(fallback);
    if (useSkinFont) {
        c.Font().SetName(look.FontName);
        c.Font().SetHeight(look.FontHeight);
        c.Font().SetStyle(static_cast<TFontStyles>(look.FontStyle));
    }
    c.Font().SetColor(color);
    c.Font().SetCharset(SkinCharset(skin, fallback));
}

void DrawItemFocus(TCanvas& c, const TRect& r, const TskSkinData* skin) {
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(ButtonColors(skin).Face);
    DrawSkinFocusRect(c, r);
    // The brush is left clear, so text drawn next does not fill its background.
    c.Brush().SetStyle(bsClear);
}

}  // namespace corvane
