/*
 * Sizes, places and paints the skinned hint window. Activation finds the active hint component,
 * fixes the skin and font, measures the text and adds the margins, then places, shapes and shows
 * the window. Painting comes later and relies on what activation stored: the split text, the title
 * and image, and the skin's corner points moved to the window's size. Measuring and painting must
 * agree on fonts and gaps, or the text no longer fits.
 */
#include "Skin/Menus/SkinHintWindow.h"

#include <algorithm>

#include "Platform/Gui/Application.h"
#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Form.h"
#include "Platform/Gui/ImageList.h"
#include "Platform/Gui/Screen.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Engine/Graphics/MaskRegion.h"
#include "Skin/Engine/Graphics/SkinBindings.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/WindowRegion.h"
#include "Skin/Menus/PopupFrame.h"
#include "Skin/Menus/SkinHint.h"

namespace corvane {

namespace {

// Once a skin passes, the margins and the painting dereference its window picture without another
// check.
bool UsableSkin(const TskSkinData* skin) {
    return skin && !skin->Empty() && SkinPicture(skin, skin->HintWindow().WindowPictureIndex);
}

// Every separator becomes one line break.
std::string SplitLines(const std::string& text, const std::string& separator) {
    // An empty separator would be found again at the same place without end.
    if (separator.empty())
        return text;
    std::string out;
    std::size_t from = 0;
    // With "@", "a@b" becomes two lines, and "a@@b" gets an empty line between them.
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
        out += text.substr(from, at - from) + "\n";
    return out + text.substr(from);
}

bool ValidImage(const TCustomImageList* images, int index) {
    return images && index >= 0 && index < images->Count();
}

}  // namespace

TskSkinHintWindow::TskSkinHintWindow(TComponent* owner) : THintWindow(owner), fade_(this) {}

void TskSkinHintWindow::CreateParams(TCreateParams& params) {
    THintWindow::CreateParams(params);
    // The border is taken off after the base class has filled in the style; the frame is painted
    // by Paint instead.
    params.Style &= ~static_cast<std::uint32_t>(WS_BORDER);
    params.WindowClass.style |= CS_SAVEBITS | CS_DROPSHADOW;
}

// Serves both the window's canvas for measuring and the bitmap for painting, so both use the same
// font. The hint component must be set before the call.
void TskSkinHintWindow::ApplyFont(TFont& font) const {
    const TFont& fallback = hintComponent_->DefaultFont();
    if (hintSkin_ && hintComponent_->UseSkinFont) {
        const TskDataSkinHintWindow& d = hintSkin_->HintWindow();
        ApplyElementFont(font, d.FontName, d.FontHeight, d.FontStyle, SkinColorToColor(d.FontColor),
                         hintComponent_->SkinData(), fallback);
        return;
    }
    font.Assign(fallback);
    font.SetCharset(SkinCharset(hintComponent_->SkinData(), fallback));
}

void TskSkinHintWindow::ActivateHint(const TRect& r, const std::string& hint) {
    withTitle_ = false;
    hintComponent_ = FindActiveSkinHint();
    if (!hintComponent_)
        return;
    // An image list alone is enough for the titled layout, even with an empty title.
    if (!hintComponent_->HintTitleText().empty() || hintComponent_->HintPictureList()) {
        ActivateHintWithTitle(r, hint, hintComponent_->HintTitleText(), hintComponent_->HintPictureList(),
                              hintComponent_->HintPictureIndex());
        return;
    }
    Activate(r, hint, false);
}

void TskSkinHintWindow::ActivateHintWithTitle(const TRect& r, const std::string& hint,
                                              const std::string& title, TCustomImageList* images,
                                              int imageIndex) {
    // Looked up again because this method can also be called directly, without ActivateHint.
    hintComponent_ = FindActiveSkinHint();
    if (!hintComponent_)
        return;
    title_ = title;
    images_ = images;
    imageIndex_ = imageIndex;
    Activate(r, hint, true);
}

void TskSkinHintWindow::Activate(const TRect& r, const std::string& hint, bool withTitle) {
    withTitle_ = withTitle;
    hintSkin_ = UsableSkin(hintComponent_->SkinData()) ? hintComponent_->SkinData() : nullptr;
    // The font has to be on the canvas before Measure runs on it.
    ApplyFont(Canvas().Font());
    text_ = SplitLines(hint, hintComponent_->LineSeparator);
    const TSize size = Measure(Canvas());
    int w = size.cx;
    int h = size.cy;
    if (hintSkin_) {
        // The titled layout needs the larger addition because PaintTitled insets its content by 5
        // from the left; plain text is centred in what is added.
        AddSkinMargins(w, h, withTitle ? 10 : 5);
    } else {
        // Leaves the margin of 2 pixels on each side that the painting uses without a skin.
        w += 4;
        h += 4;
    }
    // The new bounds come before the region, which is built from Width() and Height().
    Place(r, w, h);
    ApplyOpacity();
    ApplyRegion();
    SetTopmost(true);
    ShowWindow(true, false);
    DropOwner();
    // Start takes the opacity back to 0 and climbs by a tenth of the target: 200 goes up by 20 a
    // tick and is there after ten. A target below 10 gives a step of 0, which Start raises to 1.
    if (hintComponent_->AlphaBlend && hintComponent_->AlphaBlendAnimation)
        fade_.Start(Opacity(), Opacity() / 10);
    Invalidate();
}

TSize TskSkinHintWindow::Measure(TCanvas& canvas) {
    TRect r = Rect(0, 0, 0, 0);
    canvas.DrawText(text_, r, DT_CALCRECT | DT_LEFT | DT_NOPREFIX);
    int w = r.Width();
    int h = r.Height();
    if (!withTitle_)
        return {w, h};
    if (!title_.empty()) {
        // The title is drawn bold, so it is measured bold; the style is then taken off again for
        // the text.
        canvas.Font().SetStyle(canvas.Font().Style() | fsBold);
        const TSize t = canvas.TextExtent(title_);
        canvas.Font().SetStyle(canvas.Font().Style() & ~TFontStyles(fsBold));
        h += t.cy + 10;
        w = std::max(w, t.cx);
    }
    if (ValidImage(images_, imageIndex_)) {
        // The image stands below the title, so a title 16 high and an image of 32 need at least 32
        // + 16 + 5 = 53. The gap of 5 is the one PaintTitled leaves under the title.
        w += images_->Width() + 10;
        const int titleHeight = title_.empty() ? 0 : canvas.TextHeight(title_);
        h = std::max(h, images_->Height() + titleHeight + 5);
    }
    return {w, h};
}

void TskSkinHintWindow::AddSkinMargins(int& w, int& h, int extra) {
    const TskDataSkinHintWindow& d = hintSkin_->HintWindow();
    const TPixelImage& p = *SkinPicture(hintSkin_, d.WindowPictureIndex);
    const TRect& cr = d.ClientRect;
    // Adds the picture's borders around its client part: in a picture 100 wide with a client part
    // from 8 to 92 that is 8 + 100 - 92 = 16, plus the extra.
    w += cr.Left + p.Width() - cr.Right + extra;
    h += cr.Top + p.Height() - cr.Bottom;
    int gw = w - p.Width();
    int gh = h - p.Height();
    const TPoint lt = d.LeftTopPoint, rt = d.RightTopPoint, lb = d.LeftBottomPoint, rb = d.RightBottomPoint;
    // Opposite corners must not cross in a small hint, so it grows until they meet. With corners
    // at 40 and 60 in a picture 100 wide, a hint of 70 puts the right one at 30; 10 more makes 80
    // and brings it to 40. The offset is worked out anew each time, as the next check uses it.
    if (rt.X + gw < lt.X) {
        w += lt.X - (rt.X + gw);
        gw = w - p.Width();
    }
    if (rb.X + gw < lb.X) {
        w += lb.X - (rb.X + gw);
        gw = w - p.Width();
    }
    if (lb.Y + gh < lt.Y) {
        h += lt.Y - (lb.Y + gh);
        gh = h - p.Height();
    }
    if (rb.Y + gh < rt.Y) {
        h += rt.Y - (rb.Y + gh);
        gh = h - p.Height();
    }
    // Left and top stay, while right and bottom move with the size. The region and the painting
    // both read these points.
    newClRect_ = Rect(cr.Left, cr.Top, cr.Right + gw, cr.Bottom + gh);
    newLT_ = lt;
    newRT_ = Point(rt.X + gw, rt.Y);
    newLB_ = Point(lb.X, lb.Y + gh);
    newRB_ = Point(rb.X + gw, rb.Y + gh);
}

void TskSkinHintWindow::Place(const TRect& r, int w, int h) {
    TRect window = Rect(r.Left, r.Top, r.Left + w, r.Top + h);
    // Without a screen the area is the window itself, so neither move below takes place.
    TRect area = Screen ? Rect(0, 0, Screen->Width(), Screen->Height()) : window;
    TCustomForm* form = Screen && Screen->ActiveForm() ? Screen->ActiveForm()
                        : Application && Application->MainForm() && Application->MainForm()->Visible()
                            ? Application->MainForm()
                            : nullptr;
    if (form)
        skin::GetMonitorRect(form->Handle(), true, area);
    // The hint jumps to the other side of its point instead of stopping at the edge, where it
    // would cover the point. At 1900 with a width of 100 and an area ending at 1920, it moves by
    // 102 and spans 1798 to 1898.
    if (window.Right > area.Right)
        window.Offset(-(w + 2), 0);
    if (window.Bottom > area.Bottom)
        window.Offset(0, -(h + 2));
    SetBounds(window.Left, window.Top, w, h);
}

void TskSkinHintWindow::ApplyOpacity() {
    if (!hintComponent_->AlphaBlend) {
        if (Opacity() != 255)
            SetOpacity(255);
        return;
    }
    const std::uint8_t value = hintComponent_->AlphaBlendValue == 0 ? 255 : hintComponent_->AlphaBlendValue;
    SetOpacity(value);
}

void TskSkinHintWindow::ApplyRegion() {
    const TPixelImage* mask =
        hintSkin_ ? SkinPicture(hintSkin_, hintSkin_->HintWindow().MaskPictureIndex) : nullptr;
    // The window may be shown again with another skin, so without a mask the shape of an earlier
    // hint has to be removed.
    if (!mask) {
        SetWindowRegion(nullptr);
        return;
    }
    const TskDataSkinHintWindow& d = hintSkin_->HintWindow();
    // The same geometry as in Paint, so the window's outline follows the stretched picture.
    skin::TSkinGeometry g{
        d.LeftTopPoint, d.RightTopPoint, d.LeftBottomPoint, d.RightBottomPoint, d.ClientRect, newLT_, newRT_,
        newLB_,         newRB_,          newClRect_};
    SetWindowRegion(CreateWindowRegion(skin::CreateSkinRegion(g, *mask, Width(), Height())));
}

void TskSkinHintWindow::Paint() {
    if (!hintComponent_)
        return;
    // Everything is drawn into a bitmap and copied in one step, so no half-painted hint appears on
    // the screen.
    TBitmap work(Width(), Height(), pf32bit);
    TCanvas& canvas = work.Canvas();
    if (hintSkin_) {
        const TskDataSkinHintWindow& d = hintSkin_->HintWindow();
        const TPixelImage& picture = *SkinPicture(hintSkin_, d.WindowPictureIndex);
        skin::TSkinGeometry g{d.LeftTopPoint,
                              d.RightTopPoint,
                              d.LeftBottomPoint,
                              d.RightBottomPoint,
                              d.ClientRect,
                              newLT_,
                              newRT_,
                              newLB_,
                              newRB_,
                              newClRect_};
        DrawPopupFrame(canvas, picture, g, PopupStretch(d, true), Width(), Height());
    } else {
        canvas.Brush().SetColor(clInfoBk);
        canvas.FillRect(Rect(0, 0, Width(), Height()));
        canvas.Brush().SetColor(clBtnShadow);
        canvas.FrameRect(Rect(0, 0, Width(), Height()));
    }
    ApplyFont(canvas.Font());
    // Without a skin the background is the system's hint colour, so the text takes the matching
    // one in place of the default font's.
    if (!hintSkin_)
        canvas.Font().SetColor(clInfoText);
    canvas.Brush().SetStyle(bsClear);
    if (withTitle_)
        PaintTitled(canvas);
    else
        PaintText(canvas);
    Canvas().Draw(0, 0, work);
}

void TskSkinHintWindow::PaintText(TCanvas& canvas) {
    if (!hintSkin_) {
        TRect r = Rect(2, 2, Width() - 2, Height() - 2);
        canvas.DrawText(text_, r, DT_LEFT | DT_NOPREFIX);
        return;
    }
    TRect m = Rect(0, 0, 0, 0);
    // The client part can be wider or higher than the text, so the text is measured again and
    // centred as one block, its lines still aligned left. In a client part from 8 to 113, a text
    // 100 wide starts at 8 + 5 / 2 = 10.
    canvas.DrawText(text_, m, DT_CALCRECT | DT_LEFT | DT_NOPREFIX);
    const int x = newClRect_.Left + (newClRect_.Width() - m.Width()) / 2;
    const int y = newClRect_.Top + (newClRect_.Height() - m.Height()) / 2;
    TRect r = Rect(x, y, x + m.Width(), y + m.Height());
    canvas.DrawText(text_, r, DT_LEFT | DT_NOPREFIX);
}

void TskSkinHintWindow::PaintTitled(TCanvas& canvas) {
    const TRect area = hintSkin_ ? newClRect_ : Rect(2, 2, Width() - 2, Height() - 2);
    const int inset = hintSkin_ ? 5 : 0;
    // The height used up by the title and the gap below it; it stays 0 without a title, so the
    // text then starts at the top of the area.
    int a = 0;
    if (!title_.empty()) {
        canvas.Font().SetStyle(canvas.Font().Style() | fsBold);
        canvas.TextOut(area.Left + inset, area.Top, title_);
        a = canvas.TextHeight(title_) + 5;
        canvas.Font().SetStyle(canvas.Font().Style() & ~TFontStyles(fsBold));
    }
    int textLeft = area.Left + inset;
    if (ValidImage(images_, imageIndex_)) {
        const int x = area.Left + inset;
        // Without a title the image is centred in the height; with one it starts level with the
        // text.
        const int y = title_.empty() ? area.Top + (area.Height() - images_->Height()) / 2 : area.Top + a;
        images_->Draw(canvas, x, y, imageIndex_, true);
        textLeft = x + images_->Width() + 5;
    }
    TRect r = Rect(textLeft, area.Top + a, area.Right, area.Bottom);
    canvas.DrawText(text_, r, DT_LEFT | DT_NOPREFIX);
}

}  // namespace corvane
