// The caption on the layered border's top strip (TskSkinCaptionObject):
// drawn into the strip's 32-bit image, which is its background and keeps
// its own alpha outside the text and the quick buttons.
#include <algorithm>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Canvas.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Graphics/TextUtils.h"
#include "Skin/Engine/Window/SkCanvasTextRenderer.h"
#include "Skin/Frame/QuickButtonItem.h"
#include "Skin/Frame/QuickButtonItems.h"
#include "Skin/Frame/SkinCaptionObject.h"
#include "Skin/Frame/SkinFrame.h"

namespace corvane {

void TskSkinCaptionObject::DrawAlpha(TPixelImage& image) {
    if (!HasSkin() || ObjectRect.IsEmpty() || image.Empty())
        return;
    Active = Parent.GetFormActive();
    TRect wr = Rect(0, 0, ObjectRect.Width(), ObjectRect.Height());
    if (HasQuickButtons()) {
        wr.Left += QuickButtonsWidth() + (DividerRect.IsEmpty() ? 5 : DividerRect.Width() + 6);
        TBitmap b;
        b.SetImage(std::move(image));
        DrawQuickButtons(b.Canvas());
        image = std::move(b.Image());
        // What the buttons drew is solid on the strip.
        for (int i = 0; i < Parent.QuickButtons().Count(); ++i) {
            const TRect r = Parent.QuickButtons()[i].ItemRect;
            for (int y = std::max(0, r.Top); y < std::min(r.Bottom, image.Height()); ++y)
                for (int x = std::max(0, r.Left); x < std::min(r.Right, image.Width()); ++x)
                    if (Parent.QuickButtons()[i].Visible() && (image.Pixel(x, y) >> 24) != 0)
                        image.SetPixel(x, y, image.Pixel(x, y) | 0xFF000000u);
        }
    }
    if (VistaGlowEffect)
        wr.Inflate(-6, 0);
    else if (GlowEffect)
        wr.Inflate(-3, 0);
    wr.Offset(ObjectRect.Left, ObjectRect.Top);
    if (Parent.OnCaptionPaint) {
        TBitmap b;
        b.SetImage(std::move(image));
        Parent.OnCaptionPaint(b.Canvas(), ObjectRect, Active);
        image = std::move(b.Image());
        return;
    }
    std::string text = CaptionText();
    if (text.empty() || wr.IsEmpty())
        return;
    TCanvas measure;
    ApplyElementFont(measure.Font(), FontName, FontHeight, FontStyle, Active ? ActiveFontColor : FontColor,
                     SkinData, Parent.DefCaptionFont());
    skin::CorrectTextByWidth(TskCanvasTextRenderer(measure.Font()), text, wr.Width());
    const TPoint at = TextPosition(wr, measure.TextWidth(text), measure.TextHeight(text));
    DrawCaptionTextAlpha(image, measure.Font(), at.X, at.Y, text, MainTextLayer(Active, true));
}

void TskSkinCaptionObject::ClearHotQuickButton() {
    TskQuickButtonItems& items = Parent.QuickButtons();
    if (HotQuickButton >= 0 && HotQuickButton < items.Count())
        items[HotQuickButton].Down = items[HotQuickButton].Active = false;
    HotQuickButton = OldHotQuickButton = -1;
}

}  // namespace corvane
