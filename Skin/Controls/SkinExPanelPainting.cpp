// The roll-up panel's looks: plain and skinned, open and rolled, with its
// caption and caption buttons.

#include "Skin/Controls/SkinExPanel.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/ImageAndText.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {
namespace {

// DT_VCENTER works only together with DT_SINGLELINE, so the two stay paired. DT_NOPREFIX shows an
// ampersand in a caption as it is instead of underlining the next letter.
constexpr UINT kCaptionText = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
// Colours in the platform's 0x00BBGGRR form.
constexpr TColor kButtonFrame = 0x800000, kButtonDownFill = 0xB59385, kButtonHotFill = 0xD2BDB6;

TRect SizedAt(int left, int top, const skin::TRect& like) {
    return Rect(left, top, left + skin::RectWidth(like), top + skin::RectHeight(like));
}

}  // namespace

// The close button has one set for both states. The roll button takes its restore pictures while
// the panel is rolled, from the horizontal or the vertical set by rollKind_.
const TskSkinExPanel::TButtonPictures& TskSkinExPanel::ButtonPictures(int index) const {
    if (index == kCloseButton)
        return close_;
    if (rollKind_ == rkRollHorizontal)
        return rollState_ ? hRestore_ : hRoll_;
    return rollState_ ? vRestore_ : vRoll_;
}

// The element's whole font needs a skin, an element and UseSkinFont(). Otherwise the default font
// is copied and given the skin's charset, but a skinned panel still takes the element's colour.
// That colour is set after Assign, which would overwrite it.
void TskSkinExPanel::ApplyCaptionFont(TFont& font) const {
    if (Skinned() && hasElement_ && UseSkinFont()) {
        ApplyElementFont(font, fontName_, fontHeight_, fontStyle_, fontColor_, SkinData(), DefaultFont());
        return;
    }
    font.Assign(DefaultFont());
    font.SetCharset(SkinCharset(SkinData(), DefaultFont()));
    if (Skinned() && hasElement_)
        font.SetColor(fontColor_);
}

// A glyph goes before the image list, which counts only while the glyph is empty and the index is
// in range. The glyph picture holds numGlyphs_ images side by side, so 32 pixels with two glyphs
// give 16. Zero makes the callers leave out both image and spacing.
int TskSkinExPanel::CaptionImageWidth() const {
    if (captionImageList_ && glyph_->Width() == 0 && captionImageIndex_ >= 0 &&
        captionImageIndex_ < captionImageList_->Count())
        return captionImageList_->Width();
    if (glyph_->Width() > 0)
        return glyph_->Width() / numGlyphs_;
    return 0;
}

// Tests the same conditions as CaptionImageWidth, so that the image drawn is the one measured;
// change them together. The second glyph is drawn for a disabled panel, and only when there are
// exactly two.
void TskSkinExPanel::DrawCaptionImage(TCanvas& c, int x, int y) {
    if (captionImageList_ && glyph_->Width() == 0 && captionImageIndex_ >= 0 &&
        captionImageIndex_ < captionImageList_->Count())
        captionImageList_->Draw(c, x, y, captionImageIndex_, Enabled());
    else if (glyph_->Width() > 0)
        DrawGlyph(c, x, y, *glyph_, numGlyphs_, !Enabled() && numGlyphs_ == 2 ? 2 : 1);
}

void TskSkinExPanel::DrawCaptionLevel(TCanvas& c, TRect area) {
    ApplyCaptionFont(c.Font());
    c.Brush().SetStyle(bsClear);
    if (const int w = CaptionImageWidth()) {
        // A non-zero width with an empty glyph can only have come from the list, so the index
        // needs no second check here.
        const int h =
            captionImageList_ && glyph_->Width() == 0 ? captionImageList_->Height() : glyph_->Height();
        DrawCaptionImage(c, area.Left, area.Top + (area.Bottom - area.Top - h) / 2);
        area.Left += w + spacing_;
    }
    c.DrawText(Caption(), area, kCaptionText);
}

// Works from the bottom up, the way turned text reads. With a bottom edge of 100, a 16 pixel image
// and a spacing of 2, the image covers 82 to 98 and the text starts at 80.
void TskSkinExPanel::DrawCaptionTurned(TBitmap& bitmap, TRect area) {
    TCanvas& c = bitmap.Canvas();
    ApplyCaptionFont(c.Font());
    int bottom = area.Bottom - 2;
    if (const int w = CaptionImageWidth()) {
        const int h =
            captionImageList_ && glyph_->Width() == 0 ? captionImageList_->Height() : glyph_->Height();
        DrawCaptionImage(c, area.Left + (area.Right - area.Left - w) / 2, bottom - h);
        bottom -= h + spacing_;
    }
    // Turned text takes its line height across the strip, so the height is what gets centred from
    // left to right.
    const int th = c.TextHeight(Caption());
    // A caption longer than the strip ends where the caption buttons begin.
    DrawTextUpwards(bitmap, area.Left + (area.Right - area.Left - th) / 2, bottom, Caption(), c.Font(),
                    Rect(area.Left, area.Top, area.Right, bottom));
}

void TskSkinExPanel::DrawCaptionButton(TCanvas& c, int index) {
    const TCaptionButton& b = buttons_[index];
    // Both layouts mark a hidden button with an empty rectangle.
    if (b.rect.Right <= b.rect.Left || b.rect.Bottom <= b.rect.Top)
        return;
    // A held button loses the pressed look while the pointer is off it and regains it when the
    // pointer returns.
    const bool pressedLook = b.down && b.mouseIn;
    if (Skinned() && hasElement_ && skinPicture_) {
        const TButtonPictures& p = ButtonPictures(index);
        const skin::TRect& src = pressedLook ? p.down : b.mouseIn ? p.active : p.normal;
        if (skin::IsNullRect(src))
            return;
        if (buttonsTransparent_)
            DrawPicturePartKeyed(c, b.rect.Left, b.rect.Top, *skinPicture_, src, buttonsTransparentColor_);
        else
            c.DrawPixels(b.rect, *skinPicture_, src);
        return;
    }
    c.Brush().SetColor(pressedLook ? kButtonDownFill : b.mouseIn ? kButtonHotFill : clBtnFace);
    c.FillRect(b.rect);
    if (b.mouseIn) {
        c.Brush().SetColor(kButtonFrame);
        c.FrameRect(b.rect);
    }
    TRect glyph = b.rect;
    if (pressedLook)
        glyph = Rect(glyph.Left + 2, glyph.Top + 2, glyph.Right + 2, glyph.Bottom + 2);
    if (index == kCloseButton) {
        DrawCloseImageInRect(c, glyph, clBlack);
        return;
    }
    // The arrow points the way the panel will move: an open one rolls up or left, a rolled one
    // opens down or right.
    const int arrow = rollKind_ == rkRollVertical ? (rollState_ ? akArrowDown : akArrowUp)
                                                  : (rollState_ ? akArrowRight : akArrowLeft);
    DrawArrowImage(c, glyph, clBlack, arrow);
}

// --- plain look ---------------------------------------------------------------

void TskSkinExPanel::LayoutPlainButtons(TRect& rest) {
    // With a caption height of 21 the buttons are 15 pixels square. In a panel 200 wide, close
    // covers 183 to 198, roll 168 to 183, and the caption gets 2 to 168.
    const int s = defaultCaptionHeight_ - 6;
    if (rollState_ && rollKind_ == rkRollHorizontal) {
        // A hidden close button is empty but keeps a bottom of 3, which is where the roll button
        // then starts. The branch below passes on the left edge of an empty rectangle in the same
        // way.
        buttons_[kCloseButton].rect = showCloseButton_ ? Rect(3, 3, s + 3, s + 3) : Rect(0, 0, 0, 3);
        const int top = buttons_[kCloseButton].rect.Bottom;
        buttons_[kRollButton].rect = showRollButton_ ? Rect(3, top, s + 3, top + s) : Rect(0, top, 0, top);
        rest = Rect(0, buttons_[kRollButton].rect.Bottom + 2, Width(), Height());
        return;
    }
    const int w = Width();
    buttons_[kCloseButton].rect = showCloseButton_ ? Rect(w - s - 2, 3, w - 2, s + 3) : Rect(w - 2, 0, 0, 0);
    const int right = buttons_[kCloseButton].rect.Left;
    buttons_[kRollButton].rect = showRollButton_ ? Rect(right - s, 3, right, s + 3) : Rect(right, 0, 0, 0);
    const int used = (showCloseButton_ ? s : 0) + (showRollButton_ ? s : 0);
    rest = Rect(2, 0, w - used - 2, defaultCaptionHeight_);
}

void TskSkinExPanel::DrawDefaultImage(TBitmap& bitmap) {
    TCanvas& c = bitmap.Canvas();
    const TRect whole = Rect(0, 0, Width(), Height());
    c.Brush().SetColor(clBtnFace);
    c.FillRect(whole);
    c.Brush().SetColor(clBtnShadow);
    c.FrameRect(whole);
    TRect rest;
    // The layout has to come first: it sets the button rectangles and the room left for the
    // caption.
    LayoutPlainButtons(rest);
    if (rollState_ && rollKind_ == rkRollHorizontal) {
        DrawFrame3D(c, Rect(1, 1, Width() - 1, Height() - 1), clBtnHighlight, clBtnFace);
        DrawCaptionTurned(bitmap, rest);
    } else {
        const TRect bar = Rect(0, 0, Width(), defaultCaptionHeight_);
        c.Brush().SetColor(clBtnShadow);
        c.FrameRect(bar);
        DrawFrame3D(c, Rect(1, 1, bar.Right - 1, bar.Bottom - 1), clBtnHighlight, clBtnFace);
        DrawCaptionLevel(c, rest);
    }
    DrawCaptionButton(c, kCloseButton);
    DrawCaptionButton(c, kRollButton);
}

// --- skinned look -------------------------------------------------------------

void TskSkinExPanel::DrawSkinStrip(TBitmap& bitmap, bool vertical) {
    // A vertical roll keeps the control's width and takes the height from the picture; a
    // horizontal roll does the reverse. Without a picture the bitmap stays as it was.
    if (!skinPicture_)
        return;
    TPixelImage strip;
    if (vertical)
        skin::CreateHSkinImage(rollLeftOffset_, rollRightOffset_, strip, *skinPicture_, rollVSkinRect_,
                               Width(), skin::RectHeight(rollVSkinRect_), geometry_.TopStretch);
    else
        skin::CreateVSkinImage(rollTopOffset_, rollBottomOffset_, strip, *skinPicture_, rollHSkinRect_,
                               skin::RectWidth(rollHSkinRect_), Height(), geometry_.TopStretch);
    bitmap.SetImage(ScreenImage(std::move(strip)));
}

void TskSkinExPanel::LayoutSkinButtons(const TRect& area, bool turned, TRect& rest) {
    rest = area;
    TRect& close = buttons_[kCloseButton].rect;
    TRect& roll = buttons_[kRollButton].rect;
    // Both are emptied first, so a button that is switched off does not keep its old place.
    close = roll = Rect(0, 0, 0, 0);
    if (turned) {
        int top = area.Top;
        if (showCloseButton_) {
            close = SizedAt(area.Left, top, close_.normal);
            top = close.Bottom + 2;
        }
        if (showRollButton_) {
            roll = SizedAt(area.Left, top, hRoll_.normal);
            top = roll.Bottom;
        }
        rest.Top = top;
        return;
    }
    int right = area.Right;
    if (showCloseButton_) {
        close = SizedAt(area.Right - skin::RectWidth(close_.normal), area.Top, close_.normal);
        // The 2 pixel gap is left only when a roll button follows. With the area ending at 200 and
        // 15 pixel pictures, close starts at 185, roll covers 168 to 183 and the caption ends at
        // 168.
        right = close.Left - (showRollButton_ ? 2 : 0);
    }
    if (showRollButton_) {
        roll = SizedAt(right - skin::RectWidth(vRoll_.normal), area.Top, vRoll_.normal);
        right = roll.Left;
    }
    rest.Right = right;
}

void TskSkinExPanel::DrawSkinImage(TBitmap& bitmap) {
    if (!hasElement_) {
        TskSkinCustomControl::DrawSkinImage(bitmap);
        return;
    }
    // Only a panel rolled horizontally turns its caption; one rolled vertically shows a strip with
    // a level caption.
    const bool turned = rollState_ && rollKind_ == rkRollHorizontal;
    if (!rollState_)
        TskSkinCustomControl::DrawSkinImage(bitmap);
    else
        DrawSkinStrip(bitmap, !turned);
    TRect rest;
    LayoutSkinButtons(CaptionArea(), turned, rest);
    if (turned)
        DrawCaptionTurned(bitmap, rest);
    else
        DrawCaptionLevel(bitmap.Canvas(), rest);
    DrawCaptionButton(bitmap.Canvas(), kCloseButton);
    DrawCaptionButton(bitmap.Canvas(), kRollButton);
}

}  // namespace corvane
