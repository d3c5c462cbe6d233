// The panel's caption bar: the skinned caption drawn into the panel's image
// (or its top border strip), the plain caption bar, and the group-box look.

#include "Platform/Gui/Frame3D.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Controls/SkinPanel.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/ImageAndText.h"
#include "Skin/Engine/Window/ParentImage.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {

namespace {

// A list with a bad index counts as having no image; the default index of -1 ends up here.
bool ImageValid(const TCustomImageList* list, int index) {
    return list && index >= 0 && index < list->Count();
}

}  // namespace

// The glyph wins over the image list. A result of 0 means no image, and the callers then leave out
// the spacing as well.
int TskSkinPanel::CaptionImageWidth() const {
    // The glyph bitmap holds its frames side by side, so 32 pixels with numGlyphs_ 2 give 16. The
    // max keeps a count of 0 from dividing by zero.
    if (glyph_->Width() > 0)
        return glyph_->Width() / std::max(1, numGlyphs_);
    if (ImageValid(captionImageList_, captionImageIndex_))
        return captionImageList_->Width();
    return 0;
}

int TskSkinPanel::CaptionImageHeight() const {
    if (glyph_->Width() > 0)
        return glyph_->Height();
    if (ImageValid(captionImageList_, captionImageIndex_))
        return captionImageList_->Height();
    return 0;
}

// Takes the source in the same order as the two size methods, so the space they measured fits what
// is drawn here. A glyph shows its second frame only when the panel is disabled and there are
// exactly two frames.
void TskSkinPanel::DrawCaptionImage(TCanvas& canvas, int x, int y) {
    if (glyph_->Width() > 0)
        DrawGlyph(canvas, x, y, *glyph_, numGlyphs_, (!Enabled() && numGlyphs_ == 2) ? 2 : 1);
    else if (ImageValid(captionImageList_, captionImageIndex_))
        captionImageList_->Draw(canvas, x, y, captionImageIndex_, Enabled());
}

void TskSkinPanel::DrawCheckPicture(TCanvas& canvas, int x, const TRect& area) {
    const skin::TRect& src = checked_ ? checkImageRect_ : unCheckImageRect_;
    if (!skinPicture_ || skin::IsNullRect(src))
        return;
    // Centred in the area's height: with Top 3, height 20 and a picture 14 high, y is 3 + 3 = 6.
    const int y = area.Top + (area.Height() - skin::RectHeight(src)) / 2;
    DrawPicturePartTransparent(canvas, x, y, *skinPicture_, src);
}

// Works inwards from captionArea_: the roll-up mark takes the right end, the check picture the
// left, and what is left of r holds image and text.
void TskSkinPanel::DrawSkinCaption(TCanvas& c) {
    TRect r = captionArea_;
    // Ten pixels for the mark drawn below and two as a gap before the text.
    if (rollUpMode_)
        r.Right -= 12;
    if (checkedMode_ && !skin::IsNullRect(checkImageRect_)) {
        DrawCheckPicture(c, r.Left, r);
        // The checked picture's width is used in both states, so the caption does not shift when
        // the box is toggled.
        r.Left += skin::RectWidth(checkImageRect_) + 2;
    }
    if (UseSkinFont())
        ApplyElementFont(c.Font(), fontName_, fontHeight_, fontStyle_, fontColor_, SkinData(), DefaultFont());
    else
        c.Font().Assign(DefaultFont());
    // Set for both branches, so the element's colour holds even when the default font is in use.
    c.Font().SetColor(fontColor_);
    const std::string& text = Caption();
    const int tw = c.TextWidth(text);
    const int th = c.TextHeight(text);
    int textTop = r.Top + r.Height() / 2 - th / 2;
    if (c.Font().PixelSize() % 2 == 1)
        --textTop;
    const int iw = CaptionImageWidth();
    const int ih = CaptionImageHeight();
    const int contentWidth = tw + (iw > 0 ? iw + spacing_ : 0);
    // Image and text are placed as one block. With r from 0 to 200, text 60, image 16 and spacing
    // 2 the block is 78 wide: right alignment starts it at 122, centring at 100 - 39 = 61, and the
    // text follows 18 further on.
    int textX = captionAlignment_ == 1   ? r.Right - contentWidth
                : captionAlignment_ == 2 ? r.Left + r.Width() / 2 - contentWidth / 2
                                         : r.Left;
    int imageX = textX;
    if (iw > 0) {
        if (imagePosition_ == skipDefault) {
            textX += iw + spacing_;
        } else {
            // Here the image is pinned to the left edge and the text is aligned by its own width,
            // but never starts before minText, where it would run into the image.
            imageX = r.Left + 2;
            const int minText = imageX + iw + spacing_;
            if (captionAlignment_ == 0)
                textX = minText;
            else
                textX = std::max(minText,
                                 captionAlignment_ == 1 ? r.Right - tw : r.Left + r.Width() / 2 - tw / 2);
        }
    }
    if (rollUpMode_) {
        const TRect mark = Rect(r.Right, r.Top, r.Right + 10, r.Bottom);
        if (skinPicture_ && !skin::IsNullRect(markFrameRect_))
            DrawPicturePartTransparent(c, mark.Left,
                                       mark.Top + (mark.Height() - skin::RectHeight(markFrameRect_)) / 2,
                                       *skinPicture_, markFrameRect_);
        DrawArrowImage(c, mark, fontColor_, rollUpState_ ? akArrowDown : akArrowUp);
    }
    if (skinPicture_ && !skin::IsNullRect(frameRect_)) {
        // The picture's text slot is swapped for the real text width: a picture 40 wide with a
        // slot of 20 and a text of 60 gives a frame of 80.
        const int frameWidth = skin::RectWidth(frameRect_) - skin::RectWidth(frameTextRect_) + tw;
        TPixelImage frame;
        skin::CreateHSkinImage(frameLeftOffset_, frameRightOffset_, frame, *skinPicture_, frameRect_,
                               frameWidth, skin::RectHeight(frameRect_), false);
        int frameX = textX;
        if (captionAlignment_ == 0) {
            textX += frameTextRect_.Left;
        } else if (captionAlignment_ == 1) {
            // d is the frame's width outside the text. Moving frame, text and image left by it
            // lets the frame end where the bare text would have ended, at the right edge.
            const int d = skin::RectWidth(frameRect_) - skin::RectWidth(frameTextRect_);
            frameX = textX - d;
            textX = textX - d + frameTextRect_.Left;
            imageX -= d;
        } else {
            // The frame reaches out to the left of the text by the slot's offset, so the text
            // itself moves by just 2 pixels, and the image gives way to the frame.
            frameX = textX - frameTextRect_.Left - 2;
            imageX -= frameTextRect_.Left;
            textX -= 2;
        }
        c.DrawPixels(Bounds(frameX, r.Top, frame.Width(), frame.Height()), frame,
                     Rect(0, 0, frame.Width(), frame.Height()));
    }
    // The text comes after the frame and with a clear brush, or it would be covered or blot out
    // the frame behind it.
    c.Brush().SetStyle(bsClear);
    c.TextRect(r, textX, textTop, text);
    if (iw > 0)
        DrawCaptionImage(c, imageX, r.Top + (r.Height() - ih) / 2);
}

void TskSkinPanel::DrawDefaultCaption(TCanvas& c) {
    const bool frame = borderStyle_ == TskSkinBorderStyle::bvFrame;
    // Without the bvFrame border the bar keeps one pixel off the panel's edges, leaving the outer
    // border visible. The ribbon style moves the bar to the bottom.
    TRect bar =
        frame ? Rect(0, 0, Width(), defaultCaptionHeight_) : Rect(1, 1, Width() - 1, defaultCaptionHeight_);
    if (ribbonStyle_)
        bar = frame ? Rect(0, Height() - defaultCaptionHeight_, Width(), Height())
                    : Rect(1, Height() - defaultCaptionHeight_, Width() - 1, Height() - 1);
    // The frames are drawn on a copy, since bar is still needed at full size for the layout below.
    TRect edge = bar;
    if (frame) {
        Frame3D(c, edge, clBtnHighlight, clBtnFace, 1);
        Frame3D(c, edge, clBtnShadow, clBtnShadow, 1);
    } else {
        Frame3D(c, edge, clBtnHighlight, clBtnShadow, 1);
        Frame3D(c, edge, clBtnShadow, clBtnHighlight, 1);
    }
    TRect area = bar;
    // The check box below covers 5 to 19, so the text area starts just behind it.
    if (checkedMode_)
        area.Left += 20;
    if (rollUpMode_)
        area.Right -= 10;
    c.Font().Assign(DefaultFont());
    const std::string& text = Caption();
    const int tw = c.TextWidth(text);
    const int th = c.TextHeight(text);
    const int iw = CaptionImageWidth();
    const int contentWidth = tw + (iw > 0 ? iw + spacing_ : 0);
    // In a framed panel 200 wide with a check box, area runs from 20 to 200; a block of 60 starts
    // at 140 when right-aligned and at 22 + 90 - 30 = 82 when centred. imagePosition_ plays no
    // part in this look.
    int x = defaultAlignment_ == taRightJustify ? area.Right - contentWidth
            : defaultAlignment_ == taCenter     ? area.Left + 2 + area.Width() / 2 - contentWidth / 2
                                                : area.Left + 2;
    if (checkedMode_) {
        TRect box = Bounds(5, bar.Top + (bar.Height() - 14) / 2, 14, 14);
        Frame3D(c, box, clBtnShadow, clBtnShadow, 1);
        if (checked_)
            DrawCheckImage(c, box.Left + 2, box.Top + 1, clBtnText);
    }
    if (iw > 0) {
        DrawCaptionImage(c, x, bar.Top + (bar.Height() - CaptionImageHeight()) / 2);
        x += iw + spacing_;
    }
    c.Brush().SetStyle(bsClear);
    c.TextRect(area, x, bar.Top + (bar.Height() - th) / 2, text);
    if (rollUpMode_)
        DrawArrowImage(c, Rect(bar.Right - 10, bar.Top, bar.Right, bar.Bottom), clBtnText,
                       rollUpState_ ? akArrowDown : akArrowUp);
}

// Composed on a bitmap that starts as the parent's image, which makes the panel look transparent,
// and copied to the window in one go. SkinData() must not be null here.
void TskSkinPanel::PaintGroupBox() {
    TBitmap bitmap(Width(), Height(), pf32bit);
    TCanvas& c = bitmap.Canvas();
    DrawParentImage(this, c);
    if (UseSkinFont())
        ApplyElementFont(c.Font(), fontName_, fontHeight_, fontStyle_, fontColor_, SkinData(), DefaultFont());
    else
        c.Font().Assign(DefaultFont());
    const std::string& text = Caption();
    // An empty caption is measured as a space, so the caption band still gets its height from the
    // font.
    const int th = c.TextHeight(text.empty() ? std::string(" ") : text);
    int x = 5;
    // Set anew at each paint, because the band's height depends on the font just chosen.
    captionArea_ = Rect(5, 0, Width(), th + 5);
    if (checkedMode_ && !skin::IsNullRect(checkImageRect_)) {
        DrawCheckPicture(c, x, captionArea_);
        x += skin::RectWidth(checkImageRect_) + 5;
    }
    if (const int iw = CaptionImageWidth(); iw > 0) {
        DrawCaptionImage(c, x, (captionArea_.Height() - CaptionImageHeight()) / 2);
        x += iw + 2;
    }
    // The button text colour is the fallback; a "stdlabel" element in the skin overrides it.
    TColor textColor = ButtonColors(SkinData()).Text;
    if (const int label = SkinData()->IndexOfControl("stdlabel"); label >= 0)
        if (const auto* e = dynamic_cast<const TskDataSkinStdLabelControl*>(
                SkinData()->CtrlList()[std::size_t(label)].get()))
            textColor = SkinColorToColor(e->FontColor);
    c.Font().SetColor(textColor);
    c.Brush().SetStyle(bsClear);
    TRect textRect = Rect(x, 0, Width(), th + 5);
    c.DrawText(text, textRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    // Where the top border line resumes, 3 pixels behind the caption and, with an arrow, 9
    // further.
    int after = x + c.TextWidth(text) + 3;
    if (rollUpMode_) {
        DrawArrowImage(c, Rect(after, 0, after + 7, th + 5), textColor,
                       rollUpState_ ? akArrowDown : akArrowUp);
        after += 9;
    }
    // The top line runs through the middle of the band: a text height of 16 gives a band of 21 and
    // mid 10. It is broken from the left stub to after, so it does not cross the caption.
    const int mid = (th + 5) / 2;
    c.Pen().SetColor(ButtonColors(SkinData()).Shadow);
    c.Pen().SetWidth(1);
    c.MoveTo(0, mid);
    c.LineTo(4, mid);
    c.MoveTo(after, mid);
    c.LineTo(Width() - 1, mid);
    c.LineTo(Width() - 1, Height() - 1);
    c.LineTo(0, Height() - 1);
    c.LineTo(0, mid);
    // Derived panels draw over the finished frame, before the bitmap reaches the window.
    DrawContent(c);
    Canvas().Draw(0, 0, bitmap);
}

}  // namespace corvane
