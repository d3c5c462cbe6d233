/*
 * Draws one tab into an off-screen bitmap and copies it to the canvas. The bitmap lies along the
 * row, so side tabs are composed like top ones and turned a quarter, before the content when the
 * text stays horizontal and after it otherwise. DrawTab chooses the background (plain, button
 * state or skin picture), then adds font, focus mark, image, caption and close button. It returns
 * the close button's rectangle relative to the tab, empty when there is none.
 */
#include "Skin/Tabs/TabPainting.h"

#include "Platform/Gui/Bitmap.h"
#include "Skin/Controls/ButtonFace.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Graphics/SkEffectBmp.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/ImageAndText.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {
namespace {

// The plain look's colours.
constexpr TColor kHotFill = 0xD2BDB6;      // RGB(182, 189, 210)
constexpr TColor kFocusedFill = 0xB59385;  // RGB(133, 147, 181)
constexpr TColor kNavy = 0x800000;         // RGB(0, 0, 128)

using TTurn = void (skin::TskEffectBmp::*)(skin::TskEffectBmp&) const;

// The picture turned a quarter (either way) or flipped upside down.
TPixelImage Turned(const TPixelImage& image, TTurn turn) {
    const skin::TskEffectBmp source = skin::TskEffectBmp::CreateFromImage(image);
    // A quarter turn swaps width and height, while FlipVert keeps them; any other turn passed in
    // is treated as a quarter turn.
    const bool swap = turn != &skin::TskEffectBmp::FlipVert;
    skin::TskEffectBmp dest(swap ? source.Height() : source.Width(), swap ? source.Width() : source.Height());
    (source.*turn)(dest);
    return ScreenImage(dest.Image());
}

void TurnBitmap(TBitmap& bitmap, TTurn turn) {
    bitmap.SetImage(Turned(bitmap.Image(), turn));
}

bool Side(TTabPosition p) {
    return p == tpLeft || p == tpRight;
}

bool HasImage(const TskTabFace& f) {
    return f.Images && f.ImageIndex >= 0 && f.ImageIndex < f.Images->Count();
}

skin::TRect SkinnedStateRect(const TskTabFace& f, const TskTabSkin& s) {
    // Hover counts on an inactive tab alone, and only if the skin has a part for it; otherwise the
    // tab keeps TabRect.
    if (f.MouseIn && !f.Active && !s.MouseInTabRect.IsEmpty())
        return s.MouseInTabRect;
    if (f.Active && f.Focused)
        return s.FocusTabRect;
    return f.Active ? s.ActiveTabRect : s.TabRect;
}

// The tab picture lying along the row; bottom rows flipped.
TPixelImage SkinnedTabImage(const TskTabFace& f, const TskTabSkin& s, int w, int h) {
    const skin::TRect state = SkinnedStateRect(f, s);
    TPixelImage image;
    // With a positive TabHeight the image may come out taller than the item: a focused active tab
    // with a FocusTabRect of 30 over a TabRect of 26 and no ActiveGrowth gets h + 4. Callers must
    // use the image's own size.
    if (f.TabHeight > 0) {
        int grow = 0;
        if (f.Active && s.ActiveGrowth() > 0)
            grow = s.ActiveGrowth();
        else if (f.Active && f.Focused && s.FocusTabRect.Height() > s.TabRect.Height())
            grow = s.FocusTabRect.Height() - s.TabRect.Height();
        image = TPixelImage(w, h + grow, s.Picture->BitsPerPixel());
        // A quarter of the normal tab's height is kept as border above and below the stretched
        // middle: height 24 gives 6 at each end.
        const int q = s.TabRect.Height() / 4;
        const skin::TRect client(s.TabLeftOffset, q, state.Width() - s.TabRightOffset, state.Height() - q);
        skin::CreateStretchSkinImage(image, *s.Picture, state, client, true);
    } else {
        skin::CreateHSkinImage(s.TabLeftOffset, s.TabRightOffset, image, *s.Picture, state, w, h,
                               s.TabStretchEffect);
    }
    image = ScreenImage(std::move(image));
    // Flipped here, before any caption is drawn, so the text on bottom tabs stays upright.
    return f.Position == tpBottom ? Turned(image, &skin::TskEffectBmp::FlipVert) : image;
}

void PlainBackground(TCanvas& c, const TRect& r, const TskTabFace& f) {
    if (f.MouseIn && !f.Active) {
        c.Brush().SetColor(kHotFill);
        c.FillRect(r);
    } else if (f.Active) {
        c.Brush().SetColor(kNavy);
        c.FrameRect(r);
        c.Brush().SetColor(f.Focused ? kFocusedFill : kHotFill);
        TRect inner = r;
        inner.Inflate(-1, -1);
        c.FillRect(inner);
    } else {
        c.Brush().SetColor(clBtnFace);
        c.FillRect(r);
    }
}

TColor SkinnedTextColor(const TskTabFace& f, const TskTabSkin& s) {
    // The hover colour applies even where SkinnedStateRect falls back to TabRect for want of a
    // hover part.
    if (f.MouseIn && !f.Active)
        return s.MouseInFontColor;
    if (f.Active && f.Focused)
        return s.FocusFontColor;
    return f.Active ? s.ActiveFontColor : s.FontColor;
}

void ApplyTabFont(TFont& font, const TskTabFace& f, const TskTabSkin* s, TColor color) {
    const TFont plain;
    const TFont& base = f.Font ? *f.Font : plain;
    font.Assign(base);
    if (s && f.UseSkinFont) {
        font.SetName(s->FontName);
        font.SetStyle(s->FontStyle);
        font.SetHeight(s->FontHeight);
    }
    // The charset comes last, since Assign and the skin's font settings come before it; it is
    // worked out from the caller's font, not from the skin's.
    font.SetCharset(SkinCharset(f.SkinData, base));
    // Without a skin the caller's font keeps its own colour.
    if (s)
        font.SetColor(color);
}

// The image and the caption centred together, the image left of the text.
void DrawImageThenText(TCanvas& c, int w, int h, int dy, const TskTabFace& f) {
    TRect measured(0, 0, 0, 0);
    if (!f.Caption.empty())
        c.DrawText(f.Caption, measured, DT_CALCRECT | DT_SINGLELINE);
    const int tw = f.Caption.empty() ? 0 : measured.Width() + 2;
    const int th = measured.Height();
    const int iw = f.Images->Width();
    // Image, gap of 2 and text are centred as one block. With w 100, text 42 and image 16 the
    // block is 60 wide: the image starts at 20 and the text at 38.
    const int x = w / 2 - (tw + iw + 2) / 2;
    TRect text = Bounds(x + iw + 2, h / 2 + dy - th / 2, tw, th);
    c.DrawText(f.Caption, text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    f.Images->Draw(c, x, h / 2 + dy - f.Images->Height() / 2, f.ImageIndex, f.Enabled);
}

TRect DrawCloseButton(TCanvas& c, const TRect& r, const TskTabFace& f, const TskTabSkin* s) {
    if (!s) {
        const TRect box = Bounds(r.Left, r.Top + r.Height() / 2 - 7, 14, 14);
        DrawCloseImage(c, box.Left + 2, box.Top + 2, f.CloseHot ? clWhite : clBlack);
        return box;
    }
    if (s->CloseButtonRect.IsEmpty()) {
        const int size = f.CloseButtonSize;
        TPixelImage face;
        TColor color = clBlack;
        // When no button face can be composed, nothing is drawn and the empty result leaves the
        // tab without a close rectangle.
        if (!ComposeButtonState(f.SkinData, "resizetoolbutton", f.CloseHot && f.ClosePressed, f.CloseHot,
                                size, size, face, color))
            return {};
        TBitmap button(0, 0, pf32bit);
        button.SetImage(ScreenImage(std::move(face)));
        DrawCloseImage(button.Canvas(), button.Width() / 2 - 5, button.Height() / 2 - 5, color);
        const TRect box =
            Bounds(r.Left, r.Top + r.Height() / 2 - button.Height() / 2, button.Width(), button.Height());
        c.DrawPixels(box, button.Image(), Bounds(0, 0, box.Width(), box.Height()));
        return box;
    }
    // The pressed part shows only while the button is also hot, so a press that has moved off it
    // shows the normal part.
    const skin::TRect& part = f.CloseHot && f.ClosePressed ? s->CloseButtonDownRect
                              : f.CloseHot                 ? s->CloseButtonActiveRect
                                                           : s->CloseButtonRect;
    const TRect box = Bounds(r.Left, r.Top + (r.Height() - part.Height()) / 2, part.Width(), part.Height());
    if (s->ButtonTransparent)
        DrawPicturePartKeyed(c, box.Left, box.Top, *s->Picture, part, s->ButtonTransparentColor);
    else
        DrawPicturePart(c, box.Left, box.Top, *s->Picture, part);
    return box;
}

// Where a close button drawn in the lying bitmap shows on a turned tab.
TRect CloseRectOnTab(const TRect& r, const TskTabFace& f, int bitmapWidth, int bitmapHeight) {
    if (r.IsEmpty() || f.TextInHorizontal)
        return r;
    // The rectangle follows the quarter turn. In a lying bitmap of 100 x 20, the box (80, 3, 94,
    // 17) becomes (3, 6, 17, 20) on a left tab and (3, 80, 17, 94) on a right one. Horizontal text
    // needs no mapping, as the bitmap was turned before the button was drawn.
    if (f.Position == tpLeft)
        return TRect(r.Top, bitmapWidth - r.Right, r.Bottom, bitmapWidth - r.Left);
    if (f.Position == tpRight)
        return TRect(bitmapHeight - r.Bottom, r.Left, bitmapHeight - r.Top, r.Right);
    return r;
}

}  // namespace

TRect DrawTab(TCanvas& canvas, const TRect& item, const TskTabFace& f, const TskTabSkin* s) {
    const bool side = Side(f.Position);
    // w runs along the row and h across it, so a side tab's item has its sides exchanged.
    const int w = side ? item.Height() : item.Width();
    const int h = side ? item.Width() : item.Height();
    if (w <= 0 || h <= 0)
        return {};
    TBitmap bitmap(w, h, pf32bit);
    TColor textColor = clBlack;
    if (!s) {
        PlainBackground(bitmap.Canvas(), TRect(0, 0, w, h), f);
    } else if (f.Style != tsTabs) {
        TPixelImage face;
        if (ComposeButtonState(f.SkinData, f.ButtonTabSkinDataName, f.Active, f.MouseIn, w, h, face,
                               textColor))
            bitmap.SetImage(ScreenImage(std::move(face)));
    } else {
        bitmap.SetImage(SkinnedTabImage(f, *s, w, h));
        textColor = SkinnedTextColor(f, *s);
    }
    // Turning before the content is drawn keeps caption and image upright; the matching turn at
    // the end covers text that runs along the tab.
    if (side && f.TextInHorizontal)
        TurnBitmap(bitmap,
                   f.Position == tpLeft ? &skin::TskEffectBmp::Rotate90CCW : &skin::TskEffectBmp::Rotate90CW);
    // Measured only now, because the turn above and the active tab's growth can both change the
    // bitmap's size.
    const int bw = bitmap.Width();
    const int bh = bitmap.Height();
    TCanvas& c = bitmap.Canvas();
    ApplyTabFont(c.Font(), f, s, textColor);
    c.Brush().SetStyle(bsClear);
    TRect r(0, 0, bw, bh);

    if (s && s->ShowFocus && f.Focused && f.Active) {
        TRect focus = r;
        focus.Inflate(-s->FocusOffsetX, -s->FocusOffsetY);
        c.Brush().SetColor(ButtonColors(f.SkinData).Face);
        DrawSkinFocusRect(c, focus);
        // The brush is cleared again after the focus mark so that the caption is drawn without a
        // filled background.
        c.Brush().SetStyle(bsClear);
    }
    int dy = 0;
    // Where the active tab is taller, inactive content moves 2 pixels. Moving r's top alone shifts
    // centred text by half of that, while dy moves an image and the close button further.
    if (s && !f.Active && s->ActiveGrowth() != 0) {
        const int lift = f.Position == tpTop || f.Position == tpLeft ? 2 : -2;
        r.Top += lift;
        dy = HasImage(f) ? lift : 0;
    }
    const int closeRoom = f.ShowCloseButtons ? f.CloseButtonSize + 2 : 0;
    // closeRoom is what image content gives up, closeCut where the button starts from the right
    // edge. A button size of 14 gives 16 for both when plain, but a cut of 19 with a skin.
    const int closeCut = closeRoom == 0 ? 0 : s ? closeRoom + 3 : closeRoom;
    if (f.OnDrawSkinTab) {
        // The callback replaces image and caption and gets the whole bitmap; the close button is
        // still drawn afterwards, on top.
        f.OnDrawSkinTab(f.PageIndex, TRect(0, 0, bw, bh), f.Active, f.MouseIn, c);
        r.Right -= closeCut;
    } else if (HasImage(f) || f.ExtendedDraw) {
        if (f.ExtendedDraw) {
            TRect content = r;
            content.Right -= closeRoom;
            DrawImageAndText(c, content, f.TabMargin, f.TabSpacing, f.TabLayout, f.Caption, f.ImageIndex,
                             f.Images, false, f.Enabled);
        } else {
            DrawImageThenText(c, bw - closeRoom, bh, dy, f);
        }
        r.Right -= closeCut;
    } else {
        // Cut before drawing here, so that the caption is centred in the space left of the close
        // button.
        r.Right -= closeCut;
        c.DrawText(f.Caption, r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
    TRect close;
    // bw and bh are the sizes before the final turn, which is what CloseRectOnTab expects.
    if (f.ShowCloseButtons)
        close = CloseRectOnTab(DrawCloseButton(c, TRect(r.Right, r.Top + dy, bw, r.Bottom), f, s), f, bw, bh);
    if (side && !f.TextInHorizontal)
        TurnBitmap(bitmap,
                   f.Position == tpLeft ? &skin::TskEffectBmp::Rotate90CCW : &skin::TskEffectBmp::Rotate90CW);
    // Copied at the bitmap's own size, so a grown active tab reaches beyond its item rectangle.
    canvas.DrawPixels(Bounds(item.Left, item.Top, bitmap.Width(), bitmap.Height()), bitmap.Image(),
                      Bounds(0, 0, bitmap.Width(), bitmap.Height()));
    return close;
}

}  // namespace corvane
