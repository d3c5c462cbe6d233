/*
 * Paints a bar that is filled in proportion to a value within a range, with an optional caption.
 * Painting first fetches the element's data, then CalcSkinSize fits the progress area to the
 * control, and from that area and GetPaintValue() comes the filled rectangle. The bar and the
 * caption are drawn from these unless OnGaugePaint is set, which takes over both. With
 * useSkinSize_ the caption goes into the element's image; without it the image is stretched to the
 * control first and the caption written afterwards.
 */
#include "Skin/Controls/SkinGauge.h"

#include "Skin/Controls/GaugeGeometry.h"
#include "Skin/Controls/GaugeProgressPicture.h"
#include "Skin/Controls/SkinElementBinding.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinStdControls.h"

namespace corvane {

TskSkinGauge::TskSkinGauge(TComponent* owner) : TskSkinCustomControl(owner) {
    SetSkinDataName("gauge");
    SetBounds(0, 0, 100, 20);
}

// --- properties ---------------------------------------------------------------

void TskSkinGauge::SetValue(int value) {
    // The minimum is applied last, so it wins if the range is crossed. A value that ends up
    // unchanged causes no repaint: at 100 of 100, setting 150 does nothing.
    if (value > maxValue_)
        value = maxValue_;
    if (value < minValue_)
        value = minValue_;
    if (value == value_)
        return;
    value_ = value;
    Invalidate();
}

void TskSkinGauge::SetMinValue(int value) {
    minValue_ = value;
    PullValueIntoRange();
}

void TskSkinGauge::SetMaxValue(int value) {
    maxValue_ = value;
    PullValueIntoRange();
}

// Raised to the minimum, then lowered to the maximum; no event.
void TskSkinGauge::PullValueIntoRange() {
    if (value_ < minValue_)
        value_ = minValue_;
    if (value_ > maxValue_)
        value_ = maxValue_;
    Repaint();
}

// With a gauge element in the skin, the next FetchSkinParams replaces this by the element's own
// direction.
void TskSkinGauge::SetVertical(bool value) {
    vertical_ = value;
    Repaint();
}

void TskSkinGauge::SetProgressText(const std::string& value) {
    progressText_ = value;
    Repaint();
}

void TskSkinGauge::SetShowProgressText(bool value) {
    showProgressText_ = value;
    Repaint();
}

void TskSkinGauge::SetShowPercent(bool value) {
    showPercent_ = value;
    Repaint();
}

// A negative pause is ignored and the old one stays; zero is accepted.
void TskSkinGauge::SetProgressAnimationPause(int value) {
    if (value >= 0)
        progressAnimationPause_ = value;
}

// --- skin and size ------------------------------------------------------------

void TskSkinGauge::FetchSkinParams() {
    TskSkinCustomControl::FetchSkinParams();
    // The cast gives null both for no element and for one of another type. The fields below then
    // keep old values, which is why the drawing code asks hasElement_ first.
    const auto* e = dynamic_cast<const TskDataSkinGaugeControl*>(Element());
    hasElement_ = e != nullptr;
    if (!e)
        return;
    if (!useSkinSize_)
        skinMaskPicture_ = nullptr;  // a freely sized gauge is not cut to the element's shape
    progressRect_ = ToSkRect(e->ProgressRect);
    progressArea_ = ToSkRect(e->ProgressArea);
    vertical_ = e->Vertical;
    beginOffset_ = e->BeginOffset;
    endOffset_ = e->EndOffset;
    fontName_ = e->FontName;
    fontStyle_ = e->FontStyle;
    fontHeight_ = e->FontHeight;
    fontColor_ = SkinColorToColor(e->FontColor);
    progressTransparent_ = e->ProgressTransparent;
    progressTransparentColor_ = SkinColorToColor(e->ProgressTransparentColor);
    progressStretch_ = e->ProgressStretch;
}

void TskSkinGauge::CalcSkinSize(int& width, int& height) {
    const int requestedW = width, requestedH = height;
    TskSkinCustomControl::CalcSkinSize(width, height);
    if (!useSkinSize_) {
        width = requestedW;
        height = requestedH;
    }
    // Starts from the element's own area each time, so that repeated calls do not add the growth
    // twice.
    progressAreaNow_ = progressArea_;
    if (!Skinned() || elementKind_ < ekNinePart)
        return;
    // The area grows by as much as the control exceeds the element, which keeps the far margin. An
    // element 100 wide with its area ending at 95 gives 155 in a control 160 wide.
    if (vertical_)
        progressAreaNow_.Bottom += height - skin::RectHeight(geometry_.SkinRect);
    else
        progressAreaNow_.Right += width - skin::RectWidth(geometry_.SkinRect);
}

// --- painting -----------------------------------------------------------------

void TskSkinGauge::Paint() {
    // The fetch comes before the choice of path, so that the path is chosen for the current skin.
    FetchSkinParams();
    if (!Skinned() || useSkinSize_ || Width() <= 0 || Height() <= 0) {
        TskSkinCustomControl::Paint();
        return;
    }
    PaintUnscaled();
}

// A gauge free of the element's size: the element's own image stretched over
// the control, the caption written on top at the control's size.
void TskSkinGauge::PaintUnscaled() {
    TBitmap face;
    face.SetSize(Width(), Height());
    // This may leave the bitmap at another size than the one set above, so it is stretched into a
    // second one. It writes no caption here, because useSkinSize_ is off on this path.
    DrawSkinImage(face);
    TBitmap whole;
    whole.SetSize(Width(), Height());
    whole.Canvas().StretchDraw(Rect(0, 0, Width(), Height()), face);
    if (!OnGaugePaint)
        DrawText(whole, Width(), Height());
    Canvas().Draw(0, 0, whole);
}

void TskSkinGauge::DrawSkinImage(TBitmap& bitmap) {
    TskSkinCustomControl::DrawSkinImage(bitmap);
    int w = Width(), h = Height();
    // Called for progressAreaNow_, which the next step reads; the size it returns is dropped.
    CalcSkinSize(w, h);
    const skin::TRect p =
        GaugeProgressRect(progressAreaNow_, vertical_, minValue_, maxValue_, GetPaintValue());
    if (OnGaugePaint) {
        OnGaugePaint(bitmap.Canvas(), progressAreaNow_, p);
        return;
    }
    if (hasElement_ && skinPicture_)
        DrawProgress(bitmap.Canvas(), p);
    if (useSkinSize_)
        DrawText(bitmap, bitmap.Width(), bitmap.Height());
}

// The progress picture over `p`: fixed caps at both ends, the middle tiled
// or stretched between them.
void TskSkinGauge::DrawProgress(TCanvas& c, const skin::TRect& p) {
    if (skin::RectWidth(p) <= 0 || skin::RectHeight(p) <= 0 || skin::IsNullRect(progressRect_))
        return;
    const TGaugeProgressPicture shape{progressRect_, beginOffset_, endOffset_, vertical_, progressStretch_};
    const TPixelImage bar =
        BuildGaugeProgressPicture(*skinPicture_, shape, skin::RectWidth(p), skin::RectHeight(p));
    const skin::TRect cover = GaugeProgressCover(shape, bar.Width(), bar.Height());
    if (progressTransparent_)
        DrawPicturePartKeyed(c, p.Left, p.Top, bar, cover, progressTransparentColor_);
    else
        DrawPicturePart(c, p.Left, p.Top, bar, cover);
}

void TskSkinGauge::DrawText(TBitmap& bitmap, int width, int height) {
    TCanvas& c = bitmap.Canvas();
    // The percent comes from GetPaintValue(), like the bar, so a painted copy showing another
    // value stays consistent.
    const std::string text = GaugeText(progressText_, showProgressText_, showPercent_,
                                       GaugePercent(minValue_, maxValue_, GetPaintValue()));
    if (text.empty())
        return;
    if (Skinned() && UseSkinFont())
        ApplyElementFont(c.Font(), fontName_, fontHeight_, fontStyle_, fontColor_, SkinData(), DefaultFont());
    else
        c.Font().Assign(DefaultFont());
    // A skinned gauge takes the element's colour even with the default font, so this follows the
    // Assign above.
    if (Skinned())
        c.Font().SetColor(fontColor_);
    c.Brush().SetStyle(bsClear);
    const int tw = c.TextWidth(text), th = c.TextHeight(text);
    // Font heights can be negative and the remainder is then -1, so the test is for non-zero and
    // not for 1.
    const int oddLift = c.Font().Height() % 2 != 0 ? 1 : 0;
    if (!vertical_) {
        c.TextOut(width / 2 - tw / 2, height / 2 - th / 2 - oddLift, text);
        return;
    }
    // Turned text starts at its lower end: 40 pixels of text in a height of 100 run from 70 up to
    // 30.
    DrawTextUpwards(bitmap, width / 2 - th / 2, tw / 2 + height / 2 - oddLift, text, c.Font());
}

void TskSkinGauge::DrawDefaultImage(TBitmap& bitmap) {
    TCanvas& c = bitmap.Canvas();
    c.Brush().SetColor(clWindow);
    c.FillRect(Rect(0, 0, Width(), Height()));
    c.Brush().SetColor(clBtnShadow);
    c.FrameRect(Rect(0, 0, Width(), Height()));
    // The bar stays inside the one pixel frame, while a paint handler is given the whole control
    // as its area.
    const TRect p = GaugeProgressRect(Rect(1, 1, Width() - 1, Height() - 1), vertical_, minValue_, maxValue_,
                                      GetPaintValue());
    if (OnGaugePaint) {
        OnGaugePaint(c, Rect(0, 0, Width(), Height()), p);
        return;
    }
    if (p.Right > p.Left && p.Bottom > p.Top) {
        c.Brush().SetColor(TColor(0xD2BDB6));
        c.FillRect(p);
    }
    DrawText(bitmap, Width(), Height());
}

void TskSkinGauge::WMEraseBkgnd(TMessage& m) {
    // A result of 1 reports the background as done, so the system does not clear it and cause
    // flicker. Outside a paint message, the control paints itself into the context passed along.
    m.Result = 1;
    if (!InPaintMessage() && m.WParam)
        PaintToDC(reinterpret_cast<HDC>(m.WParam));
}

}  // namespace corvane
