/*
 * Keeps a slider's value, lays out its parts and paints them. Setters that alter the shape of the
 * ruler or thumb end in UpdateLayout, which reads the skin element, builds the stretched ruler
 * picture, centres ruler and thumb on each other and puts the thumb where the value belongs. Track
 * packs range and travel into one record, and the conversions between value and pixel position go
 * through it. Painting uses the stored rectangles and ruler, so layout has to run before a changed
 * size or picture shows correctly. Skin, image list and the slider's own pictures are alternative
 * sources for the thumb, tried in that order.
 */
#include "Skin/Controls/SkinCustomSlider.h"

#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Controls/SliderPictures.h"
#include "Skin/Controls/ValueRange.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/ParentImage.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {
namespace {

// Indexed directly by the image index, so the order has to stay that of kHThumb, kHRuler, kVThumb
// and kVRuler.
const char* const kBuiltinNames[] = {"SK_HTB", "SK_HRL", "SK_VTB", "SK_VRL"};

}  // namespace

TskSkinCustomSlider::TskSkinCustomSlider(TComponent* owner) : TskSkinControl(owner) {
    SetSkinDataName("slider");
    SetControlStyle(ControlStyle() | csOpaque | csCaptureMouse);
    SetTabStop(true);
    // All four bitmaps must exist before the first SetImageByIndex, because that call ends in
    // UpdateLayout, which may read a ruler or thumb picture that has not been filled yet.
    for (auto& image : images_)
        image = std::make_unique<TBitmap>();
    for (int i = 0; i < 4; ++i)
        SetImageByIndex(i, nullptr);
    SetBounds(0, 0, 150, 40);
    UpdateLayout();
}

TskSkinCustomSlider::~TskSkinCustomSlider() {
    StopStepping();
}

// --- properties ---------------------------------------------------------------

void TskSkinCustomSlider::SetRange(int min, int max) {
    // Stored ranges arrive one bound at a time and may pass through an empty
    // or inverted one on the way.
    if (min >= max && !IsLoading())
        return;
    // Both bounds are stored before anything is derived from them. An increment wider than the
    // range is cut to it: with an increment of 10, the range 0 to 5 leaves an increment of 5.
    // While loading this is skipped, since the difference could be zero or negative until the
    // second bound has arrived.
    min_ = min;
    max_ = max;
    if (!IsLoading() && max_ < min_ + increment_)
        increment_ = max_ - min_;
    if (options_ & soShowPoints)
        Invalidate();
    // Brings the old value inside the new bounds, firing OnChange if that alters it, and moves the
    // thumb even if the value stays, because its place depends on the range.
    SetValue(value_);
}

void TskSkinCustomSlider::SetIncrement(int value) {
    if (value <= 0 || value == increment_)
        return;
    increment_ = value;
    // The value is not moved to a multiple of the new increment; it is only clamped to the range
    // again.
    SetValue(value_);
    Invalidate();
}

// Out-of-range input is clamped, not refused. The thumb is placed on every call, while OnChange
// fires only for a real change and after value and thumb are both updated, so a handler that sets
// the same value again does not recurse.
void TskSkinCustomSlider::SetValue(int value) {
    value = ClampToRange(value, min_, max_);
    const bool changed = value != value_;
    value_ = value;
    PlaceThumb(SliderPositionOfValue(Track(), value_));
    if (changed && OnChange)
        OnChange(this);
}

void TskSkinCustomSlider::SetOrientation(TskSliderOrientation value) {
    if (value == orientation_)
        return;
    orientation_ = value;
    UpdateLayout();
    // A stored slider comes with its own bounds, already turned.
    if (!IsLoading())
        SetBounds(Left(), Top(), Height(), Width());
}

void TskSkinCustomSlider::SetOptions(TskSliderOptions value) {
    if (value == options_)
        return;
    // A repaint is enough, since the layout does not depend on any option.
    options_ = value;
    Invalidate();
}

void TskSkinCustomSlider::SetEdgeSize(int value) {
    // Measured on the source picture of the current orientation. The two fixed ends must leave at
    // least one pixel between them to stretch: a ruler 20 pixels long accepts an edge of 9 but not
    // 10.
    const TBitmap& ruler = Vertical() ? *images_[kVRuler] : *images_[kHRuler];
    const int length = Vertical() ? ruler.Height() : ruler.Width();
    if (2 * value >= length || value == edgeSize_)
        return;
    edgeSize_ = value;
    UpdateLayout();
}

void TskSkinCustomSlider::SetNumThumbStates(int value) {
    // Clamped before the comparison, so asking for 5 states when there are already 2 changes
    // nothing. The lower bound also keeps the divisions by the state count valid.
    value = std::clamp(value, 1, 2);
    if (value == numThumbStates_)
        return;
    numThumbStates_ = value;
    UpdateLayout();
}

void TskSkinCustomSlider::SetImageByIndex(int index, const TBitmap* bitmap) {
    if (index < 0 || index > 3)
        return;
    TBitmap& image = *images_[std::size_t(index)];
    // One bit for each picture: index 2, the vertical thumb, is bit value 4.
    const auto bit = static_cast<std::uint8_t>(1u << index);
    if (bitmap) {
        image.Assign(*bitmap);
        userImages_ |= bit;
    } else {
        image.SetImage(SliderBuiltinPicture(kBuiltinNames[index]));
        userImages_ &= static_cast<std::uint8_t>(~bit);
        // Stored options already say how the stored pictures are drawn.
        if (!IsLoading()) {
            // One opaque option serves both orientations, so restoring either thumb picture clears
            // it for the horizontal and the vertical thumb alike; the rulers share theirs in the
            // same way.
            options_ &= ~((index == kHThumb || index == kVThumb) ? soThumbOpaque : soRulerOpaque);
            Invalidate();
        }
    }
    UpdateLayout();
}

void TskSkinCustomSlider::Loaded() {
    TskSkinControl::Loaded();
    for (int i = 0; i < 4; ++i)
        if (userImages_ & (1u << i)) {
            // The picture goes through a copy because SetImageByIndex assigns into the very bitmap
            // being read. Built-in pictures are left out, as passing them here would mark them as
            // the user's.
            TBitmap again;
            again.Assign(*images_[std::size_t(i)]);
            SetImageByIndex(i, &again);
        }
}

void TskSkinCustomSlider::SetTransparent(bool value) {
    transparent_ = value;
    Invalidate();
}

void TskSkinCustomSlider::SetThumbImageList(TCustomImageList* value) {
    // The list is borrowed, not owned. FreeNotification makes its destruction reach Notification,
    // which drops the pointer.
    thumbImageList_ = value;
    if (value)
        value->FreeNotification(this);
    UpdateLayout();
}

void TskSkinCustomSlider::Notification(TComponent* component, TOperation operation) {
    TskSkinControl::Notification(component, operation);
    if (operation == opRemove && component == thumbImageList_)
        thumbImageList_ = nullptr;
}

// An opaque slider shows nothing of its parent and needs no repaint.
void TskSkinCustomSlider::ParentBackgroundChanged() {
    if (transparent_)
        Repaint();
}

// --- skin and layout ----------------------------------------------------------

void TskSkinCustomSlider::FetchSkinParams() {
    TskSkinControl::FetchSkinParams();
    // The cast gives null both without an element and with one of another kind. The picture
    // pointer is cleared before that check so that none from an earlier skin survives; rectangles
    // and colours may stay behind, as they are used only when SkinnedSlider holds.
    const auto* e = dynamic_cast<const TskDataSkinSlider*>(Element());
    hasElement_ = e != nullptr;
    picture_ = nullptr;
    if (!e)
        return;
    picture_ = SkinData()->ActivePicture(e->PictureIndex);
    hRulerRect_ = ToSkRect(e->HRulerRect);
    hThumbRect_ = ToSkRect(e->HThumbRect);
    vRulerRect_ = ToSkRect(e->VRulerRect);
    vThumbRect_ = ToSkRect(e->VThumbRect);
    skinEdgeSize_ = e->EdgeSize;
    bgColor_ = SkinColorToColor(e->BGColor);
    pointsColor_ = SkinColorToColor(e->PointsColor);
}

bool TskSkinCustomSlider::SkinnedSlider() const {
    return Skinned() && hasElement_ && picture_;
}

void TskSkinCustomSlider::ChangeSkinData() {
    UpdateLayout();
}

// The width covers all states side by side, so callers divide it by the state count: a picture 24
// pixels wide with 2 states gives a thumb 12 wide. The height is never divided, in either
// orientation.
void TskSkinCustomSlider::ThumbShape(int& width, int& height, int& states) const {
    if (SkinnedSlider() && useSkinThumb_) {
        const skin::TRect& r = Vertical() ? vThumbRect_ : hThumbRect_;
        width = skin::RectWidth(r);
        height = skin::RectHeight(r);
        states = 2;
    } else if (thumbImageList_) {
        width = thumbImageList_->Width();
        height = thumbImageList_->Height();
        states = 1;
    } else {
        const TBitmap& thumb = Vertical() ? *images_[kVThumb] : *images_[kHThumb];
        width = thumb.Width();
        height = thumb.Height();
        states = numThumbStates_;
    }
}

int TskSkinCustomSlider::ThumbDrawnLength() const {
    int w = 0, h = 0, states = 1;
    ThumbShape(w, h, states);
    return Vertical() ? h : w / states;
}

TskSliderTrack TskSkinCustomSlider::Track() const {
    TskSliderTrack t;
    t.Vertical = Vertical();
    t.ThumbLength = ThumbDrawnLength();
    // The thumb's leading edge can move by the ruler's length less its own: a ruler of 138 with a
    // thumb of 12 gives 126. The result is zero or negative when the thumb is as long as the ruler
    // or longer, which callers have to allow for.
    t.Travel = (Vertical() ? ruler_.Height() : ruler_.Width()) - t.ThumbLength;
    t.ClientHeight = Height();
    t.Min = min_;
    t.Max = max_;
    return t;
}

TRect TskSkinCustomSlider::RulerRect() const {
    return Rect(rulerPos_.X, rulerPos_.Y, rulerPos_.X + ruler_.Width(), rulerPos_.Y + ruler_.Height());
}

void TskSkinCustomSlider::UpdateLayout() {
    FetchSkinParams();
    const int keep = value_;
    if (SkinnedSlider()) {
        if (Vertical())
            skin::CreateVSkinImage(skinEdgeSize_, skinEdgeSize_, ruler_, *picture_, vRulerRect_,
                                   skin::RectWidth(vRulerRect_), std::max(Height() - 12, 0), false);
        else
            skin::CreateHSkinImage(skinEdgeSize_, skinEdgeSize_, ruler_, *picture_, hRulerRect_,
                                   std::max(Width() - 12, 0), skin::RectHeight(hRulerRect_), false);
    } else {
        const TPixelImage& src = Vertical() ? images_[kVRuler]->Image() : images_[kHRuler]->Image();
        const skin::TRect all = skin::Rect(0, 0, src.Width(), src.Height());
        if (src.Empty())
            ruler_ = TPixelImage();
        else if (Vertical())
            skin::CreateVSkinImage(edgeSize_, edgeSize_, ruler_, src, all, src.Width(),
                                   std::max(Height() - 12, 0), false);
        else
            skin::CreateHSkinImage(edgeSize_, edgeSize_, ruler_, src, all, std::max(Width() - 12, 0),
                                   src.Height(), false);
    }
    // From here on the sizes of ruler and thumb are both known. The thicker one sits at the start
    // margin and the thinner is centred across it: a ruler 8 high beside a thumb 20 high is moved
    // down by 6. The tick area begins beyond the thicker one.
    int tw = 0, th = 0, states = 1;
    ThumbShape(tw, th, states);
    tw /= states;
    const int start = kSliderStart;
    if (!Vertical()) {
        const int rh = ruler_.Height();
        if (rh < th) {
            thumbRect_ = Rect(start, start, start + tw, start + th);
            rulerPos_ = {start, start + (th - rh) / 2};
            pointsRect_ = Rect(start, th + 7, start + ruler_.Width(), Height() - 1);
        } else {
            rulerPos_ = {start, start};
            const int ty = start + (rh - th) / 2;
            thumbRect_ = Rect(start, ty, start + tw, ty + th);
            pointsRect_ = Rect(start, rh + 7, start + ruler_.Width(), Height() - 1);
        }
    } else {
        const int rw = ruler_.Width();
        if (rw < tw) {
            thumbRect_ = Rect(start, start, start + tw, start + th);
            rulerPos_ = {start + (tw - rw) / 2, start};
            pointsRect_ = Rect(tw + 7, start, Width() - 1, start + ruler_.Height());
        } else {
            rulerPos_ = {start, start};
            const int tx = start + (rw - tw) / 2;
            thumbRect_ = Rect(tx, start, tx + tw, start + th);
            pointsRect_ = Rect(rw + 7, start, Width() - 1, start + ruler_.Height());
        }
    }
    value_ = keep;
    // The rectangles above put the thumb at the start of the track; this moves it to the value's
    // place without firing OnChange.
    PlaceThumb(SliderPositionOfValue(Track(), value_));
    Invalidate();
}

// The thumb's leading edge at `position`, without touching the value.
void TskSkinCustomSlider::PlaceThumb(int position) {
    const int w = thumbRect_.Right - thumbRect_.Left, h = thumbRect_.Bottom - thumbRect_.Top;
    if (Vertical())
        thumbRect_ = Rect(thumbRect_.Left, position, thumbRect_.Left + w, position + h);
    else
        thumbRect_ = Rect(position, thumbRect_.Top, position + w, thumbRect_.Top + h);
    Invalidate();
}

// Turns a wanted position into a value and back, so the thumb rests where that value belongs and
// not at the raw pointer position. The value itself is taken over only during a drag.
void TskSkinCustomSlider::MoveThumb(int position) {
    const TskSliderTrack t = Track();
    const bool smooth = options_ & soSmooth;
    const int travel = std::max(t.Travel, 0);
    // Vertical positions run from the bottom (the minimum) upwards.
    const int lo = t.Vertical ? SliderPositionOfValue(t, t.Max) : kSliderStart;
    // On a vertical track the maximum has the smaller coordinate, hence the swapped ends. The max
    // with lo in the clamps keeps their bounds in order, which std::clamp requires, even when
    // there is no travel.
    const int hi = t.Vertical ? SliderPositionOfValue(t, t.Min) : kSliderStart + travel;
    position = std::clamp(position, lo, std::max(lo, hi));
    const int value = SliderValueOfPosition(t, position, smooth, increment_);
    position = std::clamp(SliderPositionOfValue(t, value), lo, std::max(lo, hi));
    PlaceThumb(position);
    if (dragging_ && value != value_) {
        value_ = value;
        if (OnChange)
            OnChange(this);
    }
}

// --- painting -----------------------------------------------------------------

void TskSkinCustomSlider::DrawRuler(TCanvas& c) {
    if (ruler_.Empty())
        return;
    const skin::TRect all = skin::Rect(0, 0, ruler_.Width(), ruler_.Height());
    // The opaque option counts only for the slider's own pictures; a skinned ruler is drawn
    // transparently whatever it says.
    if (!SkinnedSlider() && (options_ & soRulerOpaque))
        DrawPicturePart(c, rulerPos_.X, rulerPos_.Y, ruler_, all);
    else
        DrawPicturePartTransparent(c, rulerPos_.X, rulerPos_.Y, ruler_, all);
}

void TskSkinCustomSlider::DrawThumb(TCanvas& c) {
    // The second state stands for both pressed and disabled.
    const bool second = thumbPressed_ || !Enabled();
    int w = 0, h = 0, states = 1;
    ThumbShape(w, h, states);
    if (SkinnedSlider() && useSkinThumb_) {
        const skin::TRect& r = Vertical() ? vThumbRect_ : hThumbRect_;
        const int half = skin::RectWidth(r) / 2;
        const skin::TRect part =
            skin::Rect(r.Left + (second ? half : 0), r.Top, r.Left + (second ? 2 * half : half), r.Bottom);
        DrawPicturePartTransparent(c, thumbRect_.Left, thumbRect_.Top, *picture_, part);
        return;
    }
    if (thumbImageList_) {
        // An active index past the end of the list falls back to the normal one. If the chosen
        // index is still outside the list, no thumb is drawn.
        const int index = second && thumbActiveImageIndex_ < thumbImageList_->Count() ? thumbActiveImageIndex_
                                                                                      : thumbImageIndex_;
        if (index >= 0 && index < thumbImageList_->Count())
            thumbImageList_->Draw(c, thumbRect_.Left, thumbRect_.Top, index);
        return;
    }
    const TPixelImage& thumb = (Vertical() ? images_[kVThumb] : images_[kHThumb])->Image();
    const int frame = w / states;
    // With a single state the part starts at 0 either way, so a pressed thumb looks like a
    // released one.
    const skin::TRect part =
        skin::Rect(second && states == 2 ? frame : 0, 0, (second && states == 2 ? frame : 0) + frame, h);
    if (options_ & soThumbOpaque)
        DrawPicturePart(c, thumbRect_.Left, thumbRect_.Top, thumb, part);
    else
        DrawPicturePartTransparent(c, thumbRect_.Left, thumbRect_.Top, thumb, part);
}

void TskSkinCustomSlider::DrawPoints(int step, int innerLength, int endLength) {
    const TskSliderTrack t = Track();
    if (step <= 0 || t.Travel <= 0)
        return;
    TCanvas& c = Canvas();
    c.Pen().SetColor(SkinnedSlider() ? pointsColor_ : clWindowText);
    // Fewer ticks until they stand at least 4 pixels apart.
    int k = 1, n = 0, spacing = t.Travel;
    // Each round multiplies the step by a larger k. For 0 to 100 in steps of 10 over 30 pixels, k
    // = 1 gives 10 gaps of 3 pixels, too tight; k = 2 gives 5 gaps of 6, so ticks stand at every
    // 20. The loop ends at the latest when n falls to 1 or 0, where the spacing equals the travel.
    for (;; ++k) {
        n = RoundHalfEven(double(max_ - min_) / (step * k));
        spacing = n == 0 ? t.Travel : t.Travel / n;
        if (spacing >= 4 || spacing >= t.Travel)
            break;
    }
    const int half = t.ThumbLength / 2;
    for (int i = 0; i <= n; ++i) {
        // The last tick is pinned to the maximum even if the step does not divide the range: 0 to
        // 100 by 30 gives ticks at 0, 30, 60 and 100.
        const int value = i == n ? max_ : min_ + step * k * i;
        const int length = (i == 0 || i == n) ? endLength : innerLength;
        // Positions refer to the thumb's leading edge, so half its length is added to line the
        // tick up with its middle.
        const int at = SliderPositionOfValue(t, value) + half;
        if (Vertical()) {
            c.MoveTo(pointsRect_.Left, at);
            c.LineTo(pointsRect_.Left + length, at);
        } else {
            c.MoveTo(at, pointsRect_.Top);
            c.LineTo(at, pointsRect_.Top + length);
        }
    }
}

void TskSkinCustomSlider::Paint() {
    if (Width() <= 0 || Height() <= 0)
        return;
    // Fetched anew for each paint, so that the picture pointer and colours are current before
    // SkinnedSlider is asked.
    FetchSkinParams();
    TCanvas& c = Canvas();
    if (transparent_) {
        DrawParentImage(this, c);
    } else {
        c.Brush().SetColor(SkinnedSlider() ? bgColor_ : Color());
        c.FillRect(Rect(0, 0, Width(), Height()));
    }
    DrawRuler(c);
    if ((options_ & soShowFocus) && Focused()) {
        c.Font().SetColor(SkinnedSlider() ? ButtonColors(SkinData()).Text : clWindowText);
        DrawSkinFocusRect(c, Rect(2, 2, Width() - 2, Height() - 2));
    }
    if (options_ & soShowPoints) {
        // A handler replaces the built-in ticks entirely.
        if (OnDrawPoints)
            OnDrawPoints(this);
        else
            DrawPoints(increment_, 3, 5);
    }
    // Drawn last so that the thumb covers the ruler and anything else beneath it.
    DrawThumb(c);
}

}  // namespace corvane
