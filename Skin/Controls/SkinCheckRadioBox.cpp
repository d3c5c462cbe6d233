/*
 * Draws and runs a check box or radio button, either flat on its parent's background or as a
 * framed skin face. FetchSkinParams copies the element's rectangles and colours at each paint,
 * CalcSkinSize fits the framed layout to the control's width, and the drawing methods use both.
 * Mouse, space key and accelerator end in ToggleChecked and SetChecked, which keep checked_ and
 * state_ in step, clear the rest of the group and fire OnClick. Pointer and focus changes go
 * through UpdateMorph, which fades the framed face or just repaints.
 */
#include "Skin/Controls/SkinCheckRadioBox.h"

#include "Platform/Gui/Button.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/ButtonPainting.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Data/SkinStdControls.h"
#include "Skin/Engine/Graphics/ImagePieces.h"
#include "Skin/Engine/Graphics/SkEffectBmp.h"
#include "Skin/Engine/Window/ParentImage.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {

namespace {

bool ImageValid(const TCustomImageList* list, int index) {
    return list && index >= 0 && index < list->Count();
}

}  // namespace

TskSkinCheckRadioBox::TskSkinCheckRadioBox(TComponent* owner) : TskSkinCustomControl(owner) {
    SetSkinDataName("checkbox");
    SetBounds(0, 0, 150, 25);
    SetTabStop(false);
}

// --- properties ------------------------------------------------------------------

void TskSkinCheckRadioBox::SetChecked(bool value) {
    // checked_ is true exactly when state_ is cbChecked. Clearing a grayed box therefore leaves it
    // grayed, since only cbChecked is turned into cbUnchecked.
    checked_ = value;
    if (value)
        state_ = cbChecked;
    else if (state_ == cbChecked)
        state_ = cbUnchecked;
    Repaint();
    // Only siblings under the same parent with the same non-zero group are cleared. The nested
    // call passes false and so goes no deeper. It runs before this box's OnClick, so a handler
    // already sees the group with one box checked.
    if (checked_ && groupIndex_ != 0 && Parent()) {
        for (int i = 0; i < Parent()->ControlCount(); ++i) {
            auto* other = dynamic_cast<TskSkinCheckRadioBox*>(Parent()->Controls(i));
            if (other && other != this && other->groupIndex_ == groupIndex_ && other->checked_)
                other->SetChecked(false);
        }
    }
    // No test for an unchanged value: setting Checked always clicks a check
    // box, and a radio box when it is now checked.
    if (OnClick && (!radio_ || checked_))
        OnClick(this);
}

void TskSkinCheckRadioBox::SetState(TCheckBoxState value) {
    state_ = value;
    // Grayed counts as not checked. Unlike SetChecked, this fires OnClick for a radio button
    // whatever the new state is.
    checked_ = value == cbChecked;
    Repaint();
    if (OnClick)
        OnClick(this);
}

// A radio button can only be switched on here; toggling one that is already checked does nothing
// and fires no OnClick. A grayed check box becomes checked, since its checked_ is false.
void TskSkinCheckRadioBox::ToggleChecked() {
    if (!radio_)
        SetChecked(!checked_);
    else if (!checked_)
        SetChecked(true);
}

void TskSkinCheckRadioBox::SetRadio(bool value) {
    radio_ = value;
    Repaint();
}

void TskSkinCheckRadioBox::SetAllowGrayed(bool value) {
    allowGrayed_ = value;
    Repaint();
}

void TskSkinCheckRadioBox::SetFlat(bool value) {
    flat_ = value;
    Repaint();
}

void TskSkinCheckRadioBox::SetWordWrap(bool value) {
    if (value == wordWrap_)
        return;
    wordWrap_ = value;
    // Only the flat look wraps its caption; the framed face draws a single line, so it needs no
    // repaint.
    if (flat_)
        Repaint();
}

void TskSkinCheckRadioBox::SetCanFocused(bool value) {
    canFocused_ = value;
    SetTabStop(value);
}

void TskSkinCheckRadioBox::SetImages(TCustomImageList* value) {
    images_ = value;
    Repaint();
}

void TskSkinCheckRadioBox::SetImageIndex(int value) {
    imageIndex_ = value;
    Repaint();
}

// --- skin -------------------------------------------------------------------------

void TskSkinCheckRadioBox::FetchSkinParams() {
    // Must come first: it looks the element up, and the fallbacks below use geometry_.
    TskSkinCustomControl::FetchSkinParams();
    if (!Skinned())
        return;
    const auto* e = dynamic_cast<const TskDataSkinCheckRadioControl*>(Element());
    if (!e)
        return;
    fontName_ = e->FontName;
    fontStyle_ = e->FontStyle;
    fontHeight_ = e->FontHeight;
    fontColor_ = SkinColorToColor(e->FontColor);
    activeFontColor_ = SkinColorToColor(e->ActiveFontColor);
    frameFontColor_ = SkinColorToColor(e->FrameFontColor);
    unEnabledFontColor_ = SkinColorToColor(e->UnEnabledFontColor);
    auto orElse = [](const TskRect& r, const skin::TRect& fallback) {
        return r.IsEmpty() ? fallback : ToSkRect(r);
    };
    activeSkinRect_ = orElse(e->ActiveSkinRect, geometry_.SkinRect);
    checkImageArea_ = ToSkRect(e->CheckImageArea);
    textArea_ = ToSkRect(e->TextArea);
    // These two are read before the four below, which fall back to them when the element leaves a
    // rectangle empty.
    checkImageRect_ = ToSkRect(e->CheckImageRect);
    unCheckImageRect_ = ToSkRect(e->UnCheckImageRect);
    activeCheckImageRect_ = orElse(e->ActiveCheckImageRect, checkImageRect_);
    unEnabledCheckImageRect_ = orElse(e->UnEnabledCheckImageRect, checkImageRect_);
    activeUnCheckImageRect_ = orElse(e->ActiveUnCheckImageRect, unCheckImageRect_);
    unEnabledUnCheckImageRect_ = orElse(e->UnEnabledUnCheckImageRect, unCheckImageRect_);
    // No fallback here: an empty rectangle tells DrawCheckPicture to make the grayed look from the
    // checked picture.
    grayedCheckImageRect_ = ToSkRect(e->GrayedCheckImageRect);
    activeGrayedCheckImageRect_ = ToSkRect(e->ActiveGrayedCheckImageRect);
    // Only the framed face fades, so a flat box has morphing switched off whatever the element
    // says.
    morphing_ = e->Morphing && !flat_;
    morphKind_ = static_cast<int>(e->MorphKind);
    if (flat_)
        skinMaskPicture_ = nullptr;
}

void TskSkinCheckRadioBox::CalcSkinSize(int& width, int& height) {
    // A flat box keeps the size it was given and places its parts in PaintFlat.
    if (flat_)
        return;
    TskSkinCustomControl::CalcSkinSize(width, height);
    if (!Skinned())
        return;
    // The extra width goes to the text. With a skin picture 100 wide and a control 150 wide, dX is
    // 50 and a text area from 20 to 95 becomes 20 to 145.
    const int dX = width - skin::RectWidth(geometry_.SkinRect);
    textRectNow_ = Rect(textArea_.Left, textArea_.Top, textArea_.Right + dX, textArea_.Bottom);
    skin::TRect area = checkImageArea_;
    // A check area to the right of the text moves along with the right edge; one on the left stays
    // where it is.
    if (textArea_.Right < checkImageArea_.Right)
        area = skin::OffsetRect(area, dX, 0);
    const int w = skin::RectWidth(checkImageRect_), h = skin::RectHeight(checkImageRect_);
    // Centres the picture in its area: 14 pixels in an area of 20 leave 3 on each side.
    checkImagePos_ = Bounds(area.Left + (skin::RectWidth(area) - w) / 2,
                            area.Top + (skin::RectHeight(area) - h) / 2, w, h);
}

void TskSkinCheckRadioBox::ChangeSkinData() {
    if (flat_) {
        FetchSkinParams();
        Repaint();
        return;
    }
    TskSkinCustomControl::ChangeSkinData();
}

void TskSkinCheckRadioBox::ParentBackgroundChanged() {
    // The flat look includes a copy of the parent's background, which is out of date once that
    // background changes.
    if (flat_)
        Repaint();
}

// --- painting -----------------------------------------------------------------------

skin::TRect TskSkinCheckRadioBox::CheckPictureRect() const {
    // Disabled beats hot. Grayed takes the checked pictures here, which the lightened look in
    // DrawCheckPicture relies on.
    if (!Enabled())
        return state_ == cbUnchecked ? unEnabledUnCheckImageRect_ : unEnabledCheckImageRect_;
    if (hot_)
        return state_ == cbUnchecked ? activeUnCheckImageRect_ : activeCheckImageRect_;
    return state_ == cbUnchecked ? unCheckImageRect_ : checkImageRect_;
}

void TskSkinCheckRadioBox::DrawCheckPicture(TCanvas& c, int x, int y) {
    if (!skinPicture_)
        return;
    if (state_ != cbGrayed) {
        DrawPicturePartTransparent(c, x, y, *skinPicture_, CheckPictureRect());
        return;
    }
    if (!skin::IsNullRect(grayedCheckImageRect_)) {
        // The hot variant is optional; without it the normal grayed picture also serves under the
        // pointer.
        const skin::TRect r = hot_ && !skin::IsNullRect(activeGrayedCheckImageRect_)
                                  ? activeGrayedCheckImageRect_
                                  : grayedCheckImageRect_;
        DrawPicturePartTransparent(c, x, y, *skinPicture_, r);
        return;
    }
    // No grayed picture: the checked one lightened half-way to white.
    const skin::TRect r = CheckPictureRect();
    // The piece is copied out first, so the brightening does not touch the skin's own picture.
    TPixelImage part(skin::RectWidth(r), skin::RectHeight(r), 32);
    skin::CopyPiece(part, skin::Rect(0, 0, part.Width(), part.Height()), *skinPicture_, r);
    skin::TskEffectBmp light = skin::TskEffectBmp::CreateFromImage(part);
    light.ChangeBrightness(0.5);
    DrawPicturePartTransparent(c, x, y, light.Image(), skin::Rect(0, 0, part.Width(), part.Height()));
}

// Only the box follows x and y; the marks sit at a fixed column 7 and around half the control's
// height. Both calls therefore pass x as 3 and y as Height() / 2 - 7, and a change to either must
// move the marks as well.
void TskSkinCheckRadioBox::DrawPlainBox(TCanvas& c, int x, int y) {
    c.Brush().SetColor(clWindow);
    c.FillRect(Bounds(x, y, 14, 14));
    c.Brush().SetColor(hot_ ? TColor(0x800000) : clBtnShadow);
    c.FrameRect(Bounds(x, y, 14, 14));
    const int mid = Height() / 2;
    // Tested first because checked_ is false for a grayed box, which would otherwise show no mark.
    if (state_ == cbGrayed)
        DrawCheckImage(c, 7, mid - 4, clGrayText);
    else if (checked_ && radio_)
        DrawRadioImage(c, 7, mid - 3, Enabled() ? clBlack : clBtnShadow);
    else if (checked_)
        DrawCheckImage(c, 7, mid - 4, Enabled() ? clBlack : clBtnShadow);
}

void TskSkinCheckRadioBox::DrawFocus(TCanvas& c, const TRect& textRect) {
    if (!canFocused_ || !Focused())
        return;
    TRect r = textRect;
    // Leaves some air around the text: columns 22 to 80 become 20 to 82, and the next line makes
    // that 83.
    r.Inflate(2, 1);
    ++r.Right;
    c.Brush().SetColor(ButtonColors(Skinned() ? SkinData() : nullptr).Face);
    DrawSkinFocusRect(c, r);
}

void TskSkinCheckRadioBox::PaintFlat() {
    TBitmap bitmap(Width(), Height(), pf32bit);
    TCanvas& c = bitmap.Canvas();
    // The parent's picture goes in first, since a flat box has no background of its own.
    DrawParentImage(this, c);
    const bool skinned = Skinned();
    int textX = 22;
    int imageGap = 5;
    if (skinned) {
        DrawCheckPicture(c, 3, (Height() - skin::RectHeight(checkImageRect_)) / 2);
        // The picture starts at 3 and 4 pixels stay free after it, so a picture 13 wide puts the
        // text at 20. The plain value of 22 is 3 plus the box's 14 and a gap of 5.
        textX = skin::RectWidth(checkImageRect_) + 7;
        imageGap = 8;
        if (UseSkinFont())
            ApplyElementFont(c.Font(), fontName_, fontHeight_, fontStyle_, frameFontColor_, SkinData(),
                             DefaultFont());
        else
            c.Font().Assign(DefaultFont());
        // Set after the font is assigned, since assigning replaces the colour along with the rest.
        c.Font().SetColor(!useSkinFontColor_ ? DefaultFont().Color()
                          : Enabled()        ? frameFontColor_
                                             : unEnabledFontColor_);
    } else {
        DrawPlainBox(c, 3, Height() / 2 - 7);
        c.Font().Assign(DefaultFont());
        if (!Enabled())
            c.Font().SetColor(clBtnShadow);
    }
    const bool image = ImageValid(images_, imageIndex_);
    // An image moves the text by its width and the gap: unskinned, one 16 wide moves it from 22 to
    // 43.
    const int imageWidth = image ? images_->Width() + imageGap : 0;
    TRect textRect;
    c.Brush().SetStyle(bsClear);
    if (wordWrap_) {
        TRect calc = Rect(textX + imageWidth, 0, Width(), Height());
        // This call draws nothing; DT_CALCRECT only shrinks or grows calc to the wrapped text,
        // whose height is needed for centring.
        c.DrawText(Caption(), calc, DT_WORDBREAK | DT_EXPANDTABS | DT_CALCRECT);
        // In a height of 50, text 30 high starts at 10. Text taller than the control starts at 0,
        // so its first lines stay visible.
        const int top = std::max(0, Height() / 2 - calc.Height() / 2);
        textRect = Rect(textX + imageWidth, top, Width(), top + calc.Height());
        TRect draw = textRect;
        c.DrawText(Caption(), draw, DT_WORDBREAK | DT_EXPANDTABS);
    } else {
        const TSize size = c.TextExtent(Caption());
        const int top = Height() / 2 - size.cy / 2;
        textRect =
            Rect(textX + imageWidth, top, std::min(textX + imageWidth + size.cx, Width() - 2), top + size.cy);
        // textRect hugs the text for the focus frame, while the drawing may use the space up to
        // the right margin and ends in an ellipsis only when that is too little.
        TRect draw = Rect(textRect.Left, textRect.Top, Width() - 2, textRect.Bottom);
        c.DrawText(Caption(), draw, DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    if (image)
        images_->Draw(c, textX, (Height() - images_->Height()) / 2, imageIndex_, Enabled());
    // Without a caption the focus frame goes around the image; with neither there is none.
    if (!Caption().empty())
        DrawFocus(c, textRect);
    else if (image)
        DrawFocus(c, Bounds(textX, (Height() - images_->Height()) / 2, images_->Width(), images_->Height()));
    Canvas().Draw(0, 0, bitmap);
}

// Relies on textRectNow_ and checkImagePos_, so CalcSkinSize has to run first. The active flag
// only picks the font colour; the check picture follows hot_, so both faces of a fade carry the
// same one.
void TskSkinCheckRadioBox::DrawFramedFace(TBitmap& bitmap, const skin::TRect& r, bool active) {
    CreateSkinControlImage(bitmap, skinPicture_, r);
    TCanvas& c = bitmap.Canvas();
    DrawCheckPicture(c, checkImagePos_.Left, checkImagePos_.Top);
    if (UseSkinFont())
        ApplyElementFont(c.Font(), fontName_, fontHeight_, fontStyle_, fontColor_, SkinData(), DefaultFont());
    else
        c.Font().Assign(DefaultFont());
    c.Font().SetColor(!Enabled() ? unEnabledFontColor_ : active ? activeFontColor_ : fontColor_);
    c.Brush().SetStyle(bsClear);
    TRect t = textRectNow_;
    c.DrawText(Caption(), t, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

void TskSkinCheckRadioBox::DrawDefaultImage(TBitmap& bitmap) {
    TCanvas& c = bitmap.Canvas();
    c.Brush().SetColor(clBtnFace);
    c.FillRect(Rect(0, 0, Width(), Height()));
    if ((canFocused_ && Focused()) || hot_) {
        c.Brush().SetColor(clBtnShadow);
        c.FrameRect(Rect(0, 0, Width(), Height()));
    }
    DrawPlainBox(c, 3, Height() / 2 - 7);
    c.Font().Assign(DefaultFont());
    if (!Enabled())
        c.Font().SetColor(clBtnShadow);
    c.Brush().SetStyle(bsClear);
    // The box ends at column 17, and 2 more pixels separate it from the text.
    TRect t = Rect(19, 0, Width(), Height());
    c.DrawText(Caption(), t, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

void TskSkinCheckRadioBox::Paint() {
    if (Width() <= 0 || Height() <= 0)
        return;
    FetchSkinParams();
    if (flat_) {
        PaintFlat();
        return;
    }
    if (!Skinned()) {
        TskSkinControl::Paint();
        return;
    }
    int w = Width(), h = Height();
    // Called for the text and check positions it stores; w and h are local copies, so the
    // control's size does not change.
    CalcSkinSize(w, h);
    // Only a fade under way needs both faces. At exactly 0 or 1 one face is enough, and the code
    // below draws it.
    if (MorphEnabled() && morphKf_ > 0 && morphKf_ < 1) {
        TBitmap normal(Width(), Height(), pf32bit), active(Width(), Height(), pf32bit);
        DrawFramedFace(normal, geometry_.SkinRect, false);
        DrawFramedFace(active, activeSkinRect_, true);
        const TPixelImage mixed = MorphFaces(normal.Image(), active.Image(), morphKind_, morphKf_);
        Canvas().DrawPixels(Rect(0, 0, mixed.Width(), mixed.Height()), mixed,
                            Rect(0, 0, mixed.Width(), mixed.Height()));
        return;
    }
    const bool active = hot_ || (canFocused_ && Focused());
    TBitmap bitmap(Width(), Height(), pf32bit);
    DrawFramedFace(bitmap, active ? activeSkinRect_ : geometry_.SkinRect, active);
    Canvas().Draw(0, 0, bitmap);
}

// --- morph ----------------------------------------------------------------------------

bool TskSkinCheckRadioBox::MorphEnabled() const {
    return morphing_ && SkinEffectsEnabled(SkinData());
}

void TskSkinCheckRadioBox::UpdateMorph() {
    if (MorphEnabled() && Skinned()) {
        StartMorphTimer(morphTimer_, [this] { MorphTick(); });
    } else {
        Repaint();
    }
}

void TskSkinCheckRadioBox::MorphTick() {
    const double target = (hot_ || (canFocused_ && Focused())) ? 1 : 0;
    // If the skin or its effects went away during a fade, the fade ends at its target and the
    // timer stops.
    if (!Skinned() || !MorphEnabled()) {
        morphKf_ = target;
        morphTimer_->SetEnabled(false);
        return;
    }
    // The step that reaches the target stops the timer but is still painted.
    if (!StepMorph(morphKf_, target == 1))
        morphTimer_->SetEnabled(false);
    Repaint();
}

// --- input -------------------------------------------------------------------------------

void TskSkinCheckRadioBox::WndProc(TMessage& m) {
    if (canFocused_) {
        // Toggles on release, and only with the focus, so a space key let go after the focus has
        // moved here from elsewhere counts, and one let go after it has left does not.
        if (m.Msg == WM_KEYUP && m.WParam == VK_SPACE && Focused())
            ToggleChecked();
        if ((m.Msg == WM_LBUTTONDOWN || m.Msg == WM_LBUTTONDBLCLK) && !Focused() && CanFocus()) {
            focusingByMouse_ = true;
            SetFocus();
            focusingByMouse_ = false;
            // When the focus cannot be taken, the press ends here and MouseDown does not see it.
            if (!Focused())
                return;
        }
    }
    TskSkinCustomControl::WndProc(m);
}

void TskSkinCheckRadioBox::Dispatch(TMessage& m) {
    if (m.Msg == CM_DIALOGCHAR && canFocused_ && CanFocus() &&
        IsAccel(static_cast<char16_t>(m.WParam), Caption())) {
        // Takes the focus before toggling, so the control being left is done before OnClick runs.
        SetFocus();
        ToggleChecked();
        m.Result = 1;
        return;
    }
    TskSkinCustomControl::Dispatch(m);
}

void TskSkinCheckRadioBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        pressedInside_ = true;
        // A press can come without an enter message before it; MouseUp needs hot_ to accept the
        // click.
        if (!hot_) {
            hot_ = true;
            UpdateMorph();
        }
    }
    TskSkinCustomControl::MouseDown(button, shift, x, y);
}

void TskSkinCheckRadioBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TskSkinCustomControl::MouseUp(button, shift, x, y);
    // A disabled box takes no click, though the pointer still reaches it.
    if (button != mbLeft || !pressedInside_ || !Enabled())
        return;
    // Cleared before any handler runs, so one press gives at most one click.
    pressedInside_ = false;
    // Letting go outside the box cancels the click.
    if (!hot_ || !ClientRect().Contains({x, y}))
        return;
    // With allowGrayed_ the mouse goes from unchecked to grayed, then to checked and back to
    // unchecked. The grayed step is made here because ToggleChecked knows only on and off;
    // checked_ is already false and needs no change.
    if (!radio_ && allowGrayed_ && state_ == cbUnchecked) {
        state_ = cbGrayed;
        Repaint();
        if (OnClick)
            OnClick(this);
        return;
    }
    ToggleChecked();
}

void TskSkinCheckRadioBox::CMMouseEnter(TMessage& m) {
    TskSkinCustomControl::CMMouseEnter(m);
    hot_ = true;
    UpdateMorph();
}

void TskSkinCheckRadioBox::CMMouseLeave(TMessage& m) {
    TskSkinCustomControl::CMMouseLeave(m);
    hot_ = false;
    UpdateMorph();
}

void TskSkinCheckRadioBox::CMEnabledChanged(TMessage& m) {
    TskSkinCustomControl::CMEnabledChanged(m);
    // A fade under way is dropped, so the box shows its new enabled or disabled look at once.
    if (MorphEnabled()) {
        // The timer may not exist yet when no fade has been started.
        if (morphTimer_)
            morphTimer_->SetEnabled(false);
        morphKf_ = 0;
    }
    // After being enabled again the box looks normal until the pointer enters or presses it.
    hot_ = false;
    Repaint();
}

void TskSkinCheckRadioBox::CMTextChanged(TMessage& m) {
    TskSkinCustomControl::CMTextChanged(m);
    Repaint();
}

void TskSkinCheckRadioBox::WMSetFocus(TMessage& m) {
    TskSkinCustomControl::WMSetFocus(m);
    ShowFocusChange();
}

void TskSkinCheckRadioBox::WMKillFocus(TMessage& m) {
    TskSkinCustomControl::WMKillFocus(m);
    ShowFocusChange();
}

// A flat box just repaints; a skinned one fades to or from its focused look.
void TskSkinCheckRadioBox::ShowFocusChange() {
    if (!canFocused_)
        return;
    if (flat_)
        Invalidate();
    else
        UpdateMorph();
}

void TskSkinCheckRadioBox::WMMove(TMessage& m) {
    TskSkinCustomControl::WMMove(m);
    // At its new place a flat box lies over another part of the parent, so the copied background
    // must be drawn again.
    if (flat_)
        Invalidate();
}

void TskSkinCheckRadioBox::WMEraseBkgnd(TMessage& m) {
    // Reports the background as erased to avoid a flicker. A flat box leaves all drawing to Paint,
    // which brings the parent's picture itself.
    m.Result = 1;
    if (!InPaintMessage() && !flat_ && m.WParam)
        PaintToDC(reinterpret_cast<HDC>(m.WParam));
}

}  // namespace corvane
