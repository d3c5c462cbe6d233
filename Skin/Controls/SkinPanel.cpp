/*
 * Draws a panel with an optional caption, check mark, background picture and folding, in a skinned
 * and a plain look. Paint refreshes the element's values and then picks a way to draw from skin,
 * transparency, border and stretching, while AdjustClientRect works out the area left for
 * children. Drawing the skinned look also records where the caption lies, and MouseUp tests clicks
 * against that record to toggle the check or the fold. Folding shares realHeight_ between RollUp
 * and ChangeSkinData: -1 while open, the full height while folded.
 */
#include "Skin/Controls/SkinPanel.h"

#include "Platform/Gui/Frame3D.h"
#include "Skin/Controls/ClientPartBands.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Window/ParentImage.h"

namespace corvane {

TskSkinPanel::TskSkinPanel(TComponent* owner)
    : TskSkinCustomControl(owner), glyph_(std::make_unique<TBitmap>()) {
    SetControlStyle(csAcceptsControls | csCaptureMouse | csClickEvents | csDoubleClicks | csSetCaption |
                    csOpaque | csReplicatable);
    SetSkinDataName("panel");
    SetDirectClientPaint(true);
    SetBounds(0, 0, 150, 150);
}

// For changes that can move the client area: the children have to be laid out again as well as the
// panel redrawn.
void TskSkinPanel::Realigned() {
    Repaint();
    Realign();
}

void TskSkinPanel::SetCaptionMode(bool value) {
    captionMode_ = value;
    Realigned();
}

void TskSkinPanel::SetCheckedMode(bool value) {
    checkedMode_ = value;
    Repaint();
}

// There is no test for an unchanged value, so OnChecked fires at each call. The children follow
// the check only when both checkedMode_ and autoEnabledControls_ are on.
void TskSkinPanel::SetChecked(bool value) {
    checked_ = value;
    if (checkedMode_)
        Repaint();
    if (autoEnabledControls_ && checkedMode_)
        for (int i = 0; i < ControlCount(); ++i)
            Controls(i)->SetEnabled(value);
    if (OnChecked)
        OnChecked(this);
}

void TskSkinPanel::SetRollUpMode(bool value) {
    rollUpMode_ = value;
    if (!Skinned() && captionMode_)
        Repaint();
}

void TskSkinPanel::SetRollUpState(bool value) {
    if (value == rollUpState_)
        return;
    if (!rollUpMode_) {
        constraints_ = savedConstraints_;
        rollUpState_ = false;
        return;
    }
    // The constraints are saved when folding and given back when unfolding:
    // saving them at every change would store the zeros of the folded state.
    if (value) {
        savedConstraints_ = constraints_;
        constraints_ = {};
    }
    // The order around RollUp matters, as SetBounds clamps to constraints_: a MinHeight of 100
    // would stop a fold to 21. So the limits are already clear when folding and come back only
    // after the height is restored.
    rollUpState_ = value;
    RollUp(value);
    if (!value)
        constraints_ = savedConstraints_;
    if (OnChangeRollUpState)
        OnChangeRollUpState(this);
}

void TskSkinPanel::RollUp(bool up) {
    rollUpInProgress_ = true;
    // realHeight_ at -1 means open, so a second fold cannot overwrite the saved height with the
    // folded one.
    if (up && realHeight_ == -1) {
        realHeight_ = Height();
        // Alignment stays off for as long as the panel is folded, so the children are not squeezed
        // into the small height; EnableAlign follows in the unfolding branch.
        DisableAlign();
        for (int i = 0; i < ControlCount(); ++i)
            Controls(i)->SetVisible(false);
        if (!Skinned()) {
            SetHeight(defaultCaptionHeight_ + 1);
        } else {
            int w = Width(), h = Height();
            CalcSkinSize(w, h);
            // Folding removes just the client part: a panel 200 high with a client area 170 high
            // shrinks to 30.
            SetHeight(Height() - skin::RectHeight(elementLayout_.NewClientRect));
        }
    } else if (!up && realHeight_ != -1) {
        SetHeight(realHeight_);
        realHeight_ = -1;
        for (int i = 0; i < ControlCount(); ++i)
            Controls(i)->SetVisible(true);
        EnableAlign();
    }
    rollUpInProgress_ = false;
}

void TskSkinPanel::SetBorderStyle(TskSkinBorderStyle value) {
    borderStyle_ = value;
    if (!Skinned())
        Realigned();
}

void TskSkinPanel::SetDefaultCaptionHeight(int value) {
    defaultCaptionHeight_ = value;
    if (!Skinned() && captionMode_)
        Realigned();
}

void TskSkinPanel::SetDefaultAlignment(TAlignment value) {
    defaultAlignment_ = value;
    if (!Skinned() && captionMode_)
        Repaint();
}

void TskSkinPanel::SetTransparentMode(bool value) {
    if (value == transparentMode_)
        return;
    transparentMode_ = value;
    Repaint();
    if (!IsLoading())
        BroadcastBackgroundChanged();
}

void TskSkinPanel::SetRibbonStyle(bool value) {
    ribbonStyle_ = value;
    Repaint();
}

void TskSkinPanel::SetImagePosition(TskImagePosition value) {
    imagePosition_ = value;
    Repaint();
}

void TskSkinPanel::SetGlyph(const TBitmap& value) {
    glyph_->Assign(value);
    Repaint();
}

void TskSkinPanel::SetNumGlyphs(int value) {
    numGlyphs_ = value;
    Repaint();
}

void TskSkinPanel::SetSpacing(int value) {
    spacing_ = value;
    Repaint();
}

void TskSkinPanel::SetCaptionImageList(TCustomImageList* value) {
    captionImageList_ = value;
    Repaint();
}

void TskSkinPanel::SetCaptionImageIndex(int value) {
    if (value == captionImageIndex_)
        return;
    captionImageIndex_ = value;
    Repaint();
}

// A limit of 0 means none. The minimum is applied after the maximum and wins a conflict: 150 asked
// with MaxWidth 100 and MinWidth 120 gives 120.
void TskSkinPanel::SetBounds(int left, int top, int width, int height) {
    if (constraints_.MaxWidth > 0)
        width = std::min(width, constraints_.MaxWidth);
    if (constraints_.MinWidth > 0)
        width = std::max(width, constraints_.MinWidth);
    if (constraints_.MaxHeight > 0)
        height = std::min(height, constraints_.MaxHeight);
    if (constraints_.MinHeight > 0)
        height = std::max(height, constraints_.MinHeight);
    TskSkinCustomControl::SetBounds(left, top, width, height);
    if (!Skinned())
        Repaint();
}

void TskSkinPanel::ChangeSkinData() {
    TskSkinCustomControl::ChangeSkinData();
    if (realHeight_ == -1) {
        Realign();
        return;
    }
    // Rolled up: fold again to the new element's caption height.
    if (!Skinned()) {
        SetHeight(defaultCaptionHeight_ + 1);
        return;
    }
    // The layout is worked out from the full height, not the folded one. With realHeight_ 200 and
    // a new client area 165 high, the panel becomes 35 high, and realHeight_ stays 200 for
    // unfolding.
    int w = Width(), h = realHeight_;
    CalcSkinSize(w, h);
    SetHeight(realHeight_ - skin::RectHeight(elementLayout_.NewClientRect));
}

void TskSkinPanel::FetchSkinParams() {
    TskSkinCustomControl::FetchSkinParams();
    // Reset first, so that an early return leaves no picture index from an earlier skin. The other
    // fields keep their old values in that case.
    bgPictureIndex_ = -1;
    if (!Skinned())
        return;
    const auto* e = dynamic_cast<const TskDataSkinPanelControl*>(Element());
    if (!e)
        return;
    fontName_ = e->FontName;
    fontStyle_ = e->FontStyle;
    fontHeight_ = e->FontHeight;
    fontColor_ = SkinColorToColor(e->FontColor);
    captionAlignment_ = static_cast<int>(e->Alignment);
    captionRect_ = ToSkRect(e->CaptionRect);
    bgPictureIndex_ = e->BGPictureIndex;
    checkImageRect_ = ToSkRect(e->CheckImageRect);
    unCheckImageRect_ = ToSkRect(e->UnCheckImageRect);
    markFrameRect_ = ToSkRect(e->MarkFrameRect);
    frameRect_ = ToSkRect(e->FrameRect);
    frameLeftOffset_ = e->FrameLeftOffset;
    frameRightOffset_ = e->FrameRightOffset;
    frameTextRect_ = ToSkRect(e->FrameTextRect);
}

void TskSkinPanel::AdjustClientRect(TRect& rect) const {
    TskSkinCustomControl::AdjustClientRect(rect);
    // Starting from a full 150 by 150, a border and a caption 20 high leave 1, 21 to 149, 149 in
    // the plain look; with ribbonStyle_ the caption's height comes off the bottom instead.
    if (!Skinned()) {
        if (borderStyle_ != TskSkinBorderStyle::bvNone)
            rect.Inflate(-1, -1);
        if (captionMode_) {
            if (ribbonStyle_)
                rect.Bottom -= defaultCaptionHeight_;
            else
                rect.Top += defaultCaptionHeight_;
        }
        return;
    }
    // A panel with a background picture, or a bare nine-part one, keeps the whole rectangle for
    // its children; otherwise the element's laid-out client rectangle replaces what the inherited
    // method set.
    if (HasBGPicture() ||
        (borderStyle_ == TskSkinBorderStyle::bvNone && elementKind_ == ekNinePart && !captionMode_))
        return;
    const skin::TRect& n = elementLayout_.NewClientRect;
    rect = Rect(n.Left, n.Top, n.Right, n.Bottom);
}

TRect TskSkinPanel::PanelClientRect() const {
    TRect r = Rect(0, 0, Width(), Height());
    AdjustClientRect(r);
    return r;
}

void TskSkinPanel::ParentBackgroundChanged() {
    if (!transparentMode_)
        return;
    Repaint();
    BroadcastBackgroundChanged();
}

void TskSkinPanel::WMMove(TMessage& m) {
    TskSkinCustomControl::WMMove(m);
    // A moved transparent panel lies over another piece of its parent, so what it and its children
    // show of that background is out of date.
    if (transparentMode_) {
        Repaint();
        BroadcastBackgroundChanged();
    }
}

void TskSkinPanel::CMTextChanged(TMessage& m) {
    TskSkinCustomControl::CMTextChanged(m);
    if (captionMode_)
        Repaint();
}

void TskSkinPanel::CMEnabledChanged(TMessage& m) {
    TskSkinCustomControl::CMEnabledChanged(m);
    Repaint();
}

void TskSkinPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && captionMode_ && (checkedMode_ || rollUpMode_)) {
        // The skinned area is the one DrawSkinImage stores while drawing. With both modes on, one
        // click changes the check and the fold.
        const TRect area = Skinned() ? captionArea_ : Rect(1, 1, Width() - 1, defaultCaptionHeight_);
        if (area.Contains({x, y})) {
            if (checkedMode_)
                SetChecked(!checked_);
            if (rollUpMode_)
                SetRollUpState(!rollUpState_);
        }
    }
    TskSkinCustomControl::MouseUp(button, shift, x, y);
}

// The element's values are fetched anew at each paint, then the first matching case draws.
// Transparency is tested before the background picture, so a transparent skinned panel does not
// get to PaintBGPicture.
void TskSkinPanel::Paint() {
    if (Width() <= 0 || Height() <= 0)
        return;
    FetchSkinParams();
    if (!Skinned() && DirectClientPaint()) {
        PaintPlainLook();
        return;
    }
    if (Skinned() && transparentMode_) {
        if (captionMode_)
            PaintGroupBox();
        else
            PaintTransparentFrame();
        return;
    }
    if (!Skinned() || (!DirectClientPaint() && geometry_.StretchEffect)) {
        TskSkinControl::Paint();
        return;
    }
    if (borderStyle_ == TskSkinBorderStyle::bvNone && elementKind_ == ekNinePart && !captionMode_ &&
        DirectClientPaint()) {
        PaintTiledClient();
        return;
    }
    if (!HasBGPicture()) {
        TskSkinCustomControl::Paint();
        return;
    }
    PaintBGPicture();
}

void TskSkinPanel::PaintTransparentFrame() {
    TBitmap bitmap(Width(), Height(), pf32bit);
    DrawParentImage(this, bitmap.Canvas());
    if (borderStyle_ != TskSkinBorderStyle::bvNone) {
        TCanvas& c = bitmap.Canvas();
        c.Pen().SetColor(ButtonColors(SkinData()).Shadow);
        // Rectangle also fills with the brush; a clear one leaves the parent's image visible
        // inside the frame.
        c.Brush().SetStyle(bsClear);
        c.Rectangle(0, 0, Width(), Height());
    }
    DrawContent(bitmap.Canvas());
    Canvas().Draw(0, 0, bitmap);
}

void TskSkinPanel::PaintTiledClient() {
    if (!skinPicture_)
        return;
    DrawClientPartBands(Canvas(), Rect(0, 0, Width(), Height()), composedFace_, geometry_, *skinPicture_, -2);
}

void TskSkinPanel::PaintBGPicture() {
    const TPixelImage* bg = SkinData()->ActivePicture(bgPictureIndex_);
    if (!bg || bg->Empty())
        return;
    // A copy, so that pointing the source at the whole background picture leaves the panel's own
    // geometry_ untouched.
    TskElementGeometry g = geometry_;
    g.SkinRect = skin::Rect(0, 0, bg->Width(), bg->Height());
    g.SkinClientRect = g.SkinRect;
    const skin::TRect& n = elementLayout_.NewClientRect;
    // Stretching of type 0 fills only the client rectangle; in the other cases the picture covers
    // the full panel.
    const skin::TRect area =
        (g.StretchEffect && g.StretchType == 0) ? n : skin::Rect(0, 0, Width(), Height());
    const int w = Width(), h = Height();
    // The area follows the size (the client rectangle is laid out from it).
    const TPixelImage& image = composedFace_.Get({bg, area, w, h, -3}, [&](TPixelImage& out) {
        out = TPixelImage(w, h, 32);
        FillClientPart(g, out, *bg, area);
    });
    Canvas().DrawPixels(Rect(0, 0, w, h), image, Rect(0, 0, w, h));
}

void TskSkinPanel::DrawSkinImage(TBitmap& bitmap) {
    // The bare nine-part case without stretching has no caption to place, so it fills the bitmap
    // from the picture and skips the inherited drawing.
    if (borderStyle_ == TskSkinBorderStyle::bvNone && elementKind_ == ekNinePart && !captionMode_ &&
        !geometry_.StretchEffect) {
        if (!skinPicture_)
            return;
        TPixelImage image(bitmap.Width(), bitmap.Height(), 32);
        FillClientPart(geometry_, image, *skinPicture_, skin::Rect(0, 0, bitmap.Width(), bitmap.Height()));
        bitmap.SetImage(std::move(image));
        return;
    }
    TskSkinCustomControl::DrawSkinImage(bitmap);
    // Kinds from ekNinePart on have the caption rectangle translated from the skin's coordinates
    // to the panel's; lower kinds take it as it is. The result is stored even when the caption is
    // empty, so clicks still find the area.
    const skin::TRect area = elementKind_ < ekNinePart ? captionRect_ : TranslateSkinRect(captionRect_);
    captionArea_ = Rect(area.Left, area.Top, area.Right, area.Bottom);
    if (!Caption().empty() && !skin::IsNullRect(captionRect_))
        DrawSkinCaption(bitmap.Canvas());
}

void TskSkinPanel::PaintPlainLook() {
    // Straight onto the window, through a canvas as fresh as a bitmap's: only
    // the damaged part of a large panel is drawn (most of it lies under its
    // children), with no bitmap of the whole panel beside it.
    TCanvas canvas;
    canvas.SetHandle(Canvas().Handle());
    DrawPlainLook(canvas);
}

void TskSkinPanel::DrawDefaultImage(TBitmap& bitmap) {
    DrawPlainLook(bitmap.Canvas());
}

void TskSkinPanel::DrawPlainLook(TCanvas& c) {
    TRect r = Rect(0, 0, Width(), Height());
    c.Brush().SetColor(clBtnFace);
    c.FillRect(r);
    // Frame3D takes the top-left colour first, so highlight before shadow looks raised and the
    // swap looks sunken.
    switch (borderStyle_) {
        case TskSkinBorderStyle::bvFrame:
            Frame3D(c, r, clBtnShadow, clBtnShadow, 1);
            break;
        case TskSkinBorderStyle::bvRaised:
            Frame3D(c, r, clBtnHighlight, clBtnShadow, 1);
            break;
        case TskSkinBorderStyle::bvLowered:
            Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
            break;
        case TskSkinBorderStyle::bvNone:
            break;
    }
    if (captionMode_)
        DrawDefaultCaption(c);
}

}  // namespace corvane
