// The caption on the layered border's top strip (TskSkinCaptionObject):
// drawn into the strip's 32-bit image, which is its background and keeps
// its own alpha outside the text and the quick buttons.
#include <algorithm>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Skin/Controls/ButtonFace.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Graphics/TextUtils.h"
#include "Skin/Engine/Window/SkCanvasTextRenderer.h"
#include "Skin/Frame/QuickButtonItem.h"
#include "Skin/Frame/QuickButtonItems.h"
#include "Skin/Frame/SkinCaptionObject.h"
#include "Skin/Frame/SkinFrame.h"
#include "Skin/Frame/StripPixels.h"
#include "Skin/Tabs/PngImageList.h"

namespace corvane {

// Paints the quick buttons first, then either the program's own drawing or the text. The text area
// starts as the caption's size at the origin, gives up room for the buttons on the left and for a
// glow on both sides, and is moved to the caption's place on the strip last.
bool TskSkinCaptionObject::DrawAlpha(TPixelImage& image) {
    if (!HasSkin() || ObjectRect.IsEmpty() || image.Empty())
        return true;
    Active = Parent.GetFormActive();
    TRect wr = Rect(0, 0, ObjectRect.Width(), ObjectRect.Height());
    if (HasQuickButtons()) {
        // The extra room repeats the start that DrawDividerAlpha returns, so the text begins after
        // the last button: 5 without a divider, 10 for a divider 4 wide.
        wr.Left += QuickButtonsWidth() + (DividerRect.IsEmpty() ? 5 : DividerRect.Width() + 6);
        DrawQuickButtonsAlpha(image);
    }
    if (VistaGlowEffect)
        wr.Inflate(-6, 0);
    else if (GlowEffect)
        wr.Inflate(-3, 0);
    wr.Offset(ObjectRect.Left, ObjectRect.Top);
    if (Parent.OnCaptionPaint) {
        TBitmap b;
        // The strip's pixels move into a bitmap so that the handler gets a canvas to draw on, and
        // move back afterwards. Until then `image` must not be read.
        b.SetImage(std::move(image));
        Parent.OnCaptionPaint(b.Canvas(), ObjectRect, Active);
        image = std::move(b.Image());
        return true;
    }
    std::string text = CaptionText();
    if (text.empty() || wr.IsEmpty())
        return true;
    // This canvas only carries the font for measuring; nothing is drawn on it.
    TCanvas measure;
    ApplyElementFont(measure.Font(), FontName, FontHeight, FontStyle, Active ? ActiveFontColor : FontColor,
                     SkinData, Parent.DefCaptionFont());
    // The text is shortened before it is measured, because its position depends on the final
    // width.
    skin::CorrectTextByWidth(TskCanvasTextRenderer(measure.Font()), text, wr.Width());
    const TPoint at = TextPosition(wr, measure.TextWidth(text), measure.TextHeight(text));
    DrawCaptionTextAlpha(image, measure.Font(), at.X, at.Y, text, MainTextLayer(Active, true));
    return true;
}

// --- quick buttons on the strip ----------------------------------------------------------

int TskSkinCaptionObject::DrawDividerAlpha(TPixelImage& image) {
    // On the strip the divider shows whenever the skin has one.
    if (DividerRect.IsEmpty() || !ActivePicture)
        return ObjectRect.Left + 5;
    // The inactive divider is optional; without it the normal one serves both states.
    const TRect src = Active || InActiveDividerRect.IsEmpty() ? DividerRect : InActiveDividerRect;
    const int x = ObjectRect.Left + 3;
    const int y = ObjectRect.Top + ObjectRect.Height() / 2 - src.Height() / 2;
    // Over a copy of the strip, so the strip's alpha stays under the divider.
    TPixelImage under = StripPixelsAt(image, Bounds(x, y, src.Width(), src.Height()));
    const TPixelImage divider = StripPixelsAt(*ActivePicture, src);
    for (int py = 0; py < under.Height(); ++py)
        for (int px = 0; px < under.Width(); ++px) {
            // The alpha byte is masked off on both sides, so only the colour is compared with the
            // transparent one.
            const std::uint32_t c = divider.Pixel(px, py) & 0xFFFFFF;
            if (DividerTransparent && c == (static_cast<std::uint32_t>(DividerTransparentColor) & 0xFFFFFF))
                continue;
            // Colour comes from the divider and alpha from the strip: 0x445566 over 0x80112233
            // gives 0x80445566.
            under.SetPixel(px, py, c | (under.Pixel(px, py) & 0xFF000000u));
        }
    for (int py = 0; py < under.Height(); ++py)
        for (int px = 0; px < under.Width(); ++px)
            image.SetPixel(x + px, y + py, under.Pixel(px, py));
    return ObjectRect.Left + DividerRect.Width() + 6;
}

void TskSkinCaptionObject::DrawQuickButtonsAlpha(TPixelImage& image) {
    // The layout sets an item's rectangle just before it calls back, so the drawing can rely on
    // ItemRect.
    LayOutQuickButtons(DrawDividerAlpha(image),
                       [&](TskQuickButtonItem& item) { DrawQuickButtonAlpha(image, item); });
}

// Composes the hot or pressed face at the item's size from the first of two skin elements that
// works, then gives it the alpha of the skin's mask picture. Without a usable mask the face is
// returned as it is, and if neither element can be composed the result is an empty image.
TPixelImage TskSkinCaptionObject::QuickButtonFaceAlpha(const TskQuickButtonItem& item) const {
    const TRect& r = item.ItemRect;
    TPixelImage face;
    TColor unused = 0;
    const char* element = "officequickbutton";
    if (!ComposeButtonState(SkinData, element, item.Down, true, r.Width(), r.Height(), face, unused)) {
        element = "resizetoolbutton";
        if (!ComposeButtonState(SkinData, element, item.Down, true, r.Width(), r.Height(), face, unused))
            return {};
    }
    face = StripPixelsAt(face, Rect(0, 0, face.Width(), face.Height()));
    const TPixelImage* mask = QuickButtonAlphaMaskPictureIndex == -1
                                  ? nullptr
                                  : SkinData->ActivePicture(QuickButtonAlphaMaskPictureIndex);
    // `element` now names whichever element was composed, so the geometry read below belongs to
    // the face in hand.
    const auto* e = dynamic_cast<const TskDataSkinCustomControl*>(
        SkinElementAt(SkinData, FindSkinElement(SkinData, element)));
    if (!mask || mask->Empty() || !e)
        return face;
    // The mask is stretched as the face is: its borders as wide as the element's.
    const TskElementGeometry g = ReadElementGeometry(*e);
    const TRect cl = g.SkinClientRect;
    // The mask may differ in size from the element, so its right and bottom borders are measured
    // from its own edges. An element 20 wide with its client area ending at 17 has a border of 3;
    // in a mask 30 wide the client area then ends at 27.
    const TRect maskCl(cl.Left, cl.Top, mask->Width() - (g.SkinRect.Width() - cl.Right),
                       mask->Height() - (g.SkinRect.Height() - cl.Bottom));
    TPixelImage stretched(r.Width(), r.Height(), 32);
    skin::CreateStretchSkinImage(stretched, *mask, Rect(0, 0, mask->Width(), mask->Height()), maskCl, true);
    return WithMaskAlpha(face, Rect(0, 0, face.Width(), face.Height()), &stretched);
}

void TskSkinCaptionObject::DrawQuickButtonAlpha(TPixelImage& image, const TskQuickButtonItem& item) {
    const TRect& r = item.ItemRect;
    // Only a hot item, or one held active by its menu, gets a face; the others show just their
    // image.
    if (item.Active)
        BlendOnStrip(image, r.Left, r.Top, QuickButtonFaceAlpha(item));
    // The list can be dereferenced because DrawAlpha comes here only when HasQuickButtons has
    // found one.
    const TCustomImageList& images = *Parent.QuickImageList();
    const int index = item.ImageIndex();
    // An index of -1, the default, or one past the list leaves the button without an image.
    if (index < 0 || index >= images.Count())
        return;
    const int x = r.Left + r.Width() / 2 - images.Width() / 2;
    const int y = r.Top + r.Height() / 2 - images.Height() / 2;
    // A PNG list carries its own coverage, so its pixels are blended directly, scaled to the
    // list's nominal size.
    if (const auto* png = dynamic_cast<const TskPngImageList*>(&images)) {
        TskPngImage picture = png->PngImages().Items(index)->PngImage();
        if (!item.Enabled())
            picture.ApplyAlphaLevel(TskPngImageList::kDisabledAlphaLevel);
        // Enabled, the picture's coverage adds to the strip's; disabled, it
        // only tints what is there.
        BlendOnStrip(image, x, y, ScaledPixels(picture.Pixels(), images.Width(), images.Height()),
                     !item.Enabled());
        return;
    }
    // Other lists have no alpha: a colour key marks what they leave clear.
    TBitmap cell(images.Width(), images.Height(), pf24bit);
    cell.Canvas().Brush().SetColor(kQuickImageKey);
    cell.Canvas().FillRect(Rect(0, 0, images.Width(), images.Height()));
    images.Draw(cell.Canvas(), 0, 0, index, item.Enabled());
    PutKeyedOnStrip(image, x, y, cell.Image(), kQuickImageKey);
}

void TskSkinCaptionObject::ClearHotQuickButton() {
    TskQuickButtonItems& items = Parent.QuickButtons();
    // The index is checked against the current count because the list may have become shorter
    // since it was stored. No repaint is asked for here.
    if (HotQuickButton >= 0 && HotQuickButton < items.Count())
        items[HotQuickButton].Down = items[HotQuickButton].Active = false;
    HotQuickButton = OldHotQuickButton = -1;
}

}  // namespace corvane
