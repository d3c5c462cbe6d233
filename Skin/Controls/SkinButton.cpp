#include "Skin/Controls/SkinButton.h"

#include "Platform/Gui/Form.h"
#include "Platform/Gui/WindowSystem.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Controls/ButtonPainting.h"
#include "Skin/Controls/SkinPaintTools.h"
#include "Skin/Engine/Graphics/ImagePieces.h"
#include "Skin/Engine/Graphics/SkinImage.h"
#include "Skin/Engine/Window/ImageAndText.h"
#include "Skin/Engine/Window/SkLayerManager.h"
#include "Skin/Engine/Window/SkLayerWindow.h"
#include "Skin/Engine/Window/VectorGlyphs.h"

namespace corvane {

TskSkinButton::TskSkinButton(TComponent* owner)
    : TskSkinCustomControl(owner), glyph_(std::make_unique<TBitmap>()) {
    SetSkinDataName("button");
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

TskSkinButton::~TskSkinButton() {
    WatchForm(false);
}

bool TskSkinButton::MorphEnabled() const {
    return SkinEffectsEnabled(SkinData()) && element_.Morphing;
}

bool TskSkinButton::AnimationAvailable() const {
    return Skinned() && SkinEffectsEnabled(SkinData()) && !skin::IsNullRect(element_.AnimateSkinRect);
}

bool TskSkinButton::FocusedNow() const {
    return canFocused_ && Focused();
}

// --- properties ---------------------------------------------------------------

void TskSkinButton::SetDown(bool value) {
    down_ = value;
    if (MorphEnabled()) {
        morphKf_ = 1;
        if (value)
            StopMorph();
        else
            UpdateMorph();
    }
    Repaint();
    if (groupIndex_ > 0 && value && !allowAllUp_ && Parent()) {
        for (int i = 0; i < Parent()->ControlCount(); ++i) {
            auto* other = dynamic_cast<TskSkinButton*>(Parent()->Controls(i));
            if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_)
                other->SetDown(false);
        }
    }
}

void TskSkinButton::SetGroupIndex(int value) {
    groupIndex_ = value;
    if (value != 0)
        SetCanFocused(false);
}

void TskSkinButton::SetCheckedMode(bool value) {
    if (value == checkedMode_)
        return;
    checkedMode_ = value;
    if (value)
        groupIndex_ = -1;
    else if (groupIndex_ == -1)
        groupIndex_ = 0;
}

void TskSkinButton::SetCanFocused(bool value) {
    canFocused_ = value;
    SetTabStop(value);
}

void TskSkinButton::SetDefault(bool value) {
    default_ = value;
    if (!canFocused_)
        return;
    // The form passes it on to every control, this one included.
    if (TCustomForm* form = GetParentForm(this))
        form->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(form->ActiveControl()));
}

void TskSkinButton::SetForcedDown(bool value) {
    forcedDown_ = value;
    Repaint();
}

void TskSkinButton::SetGlyph(const TBitmap& value) {
    glyph_->Assign(value);
    Repaint();
}

void TskSkinButton::SetNumGlyphs(int value) {
    numGlyphs_ = value;
    Repaint();
}

void TskSkinButton::SetMargin(int value) {
    if (value < -1)
        return;
    margin_ = value;
    Repaint();
}

void TskSkinButton::SetSpacing(int value) {
    if (value == spacing_)
        return;
    spacing_ = value;
    Repaint();
}

void TskSkinButton::SetLayout(int value) {
    if (value == layout_)
        return;
    layout_ = value;
    Repaint();
}

void TskSkinButton::SetImageList(TCustomImageList* value) {
    imageList_ = value;
    Repaint();
}

void TskSkinButton::SetImageIndex(int value) {
    if (value == imageIndex_)
        return;
    imageIndex_ = value;
    Repaint();
}

void TskSkinButton::ButtonClick() {
    if (canFocused_)
        if (TCustomForm* form = GetParentForm(this))
            form->SetModalResult(modalResult_);
    if (OnClick)
        OnClick(this);
}

// --- skin ----------------------------------------------------------------------

void TskSkinButton::FetchSkinParams() {
    TskSkinCustomControl::FetchSkinParams();
    if (!Skinned()) {
        element_.AnimateSkinRect = {};
        element_.Morphing = false;
        return;
    }
    const auto* e = dynamic_cast<const TskDataSkinButtonControl*>(Element());
    if (!e)
        return;
    element_ = ReadButtonElement(*e);
    if (!useSkinSize_ && skinMaskPicture_)
        skinMaskPicture_ = nullptr;
    if (SkinEffectsEnabled(SkinData()) && animation_.Running())
        ApplyAnimationFrame(element_, geometry_.SkinRect, animation_.Frame(), animation_.Forward());
}

void TskSkinButton::CalcSkinSize(int& width, int& height) {
    if (useSkinSize_ || elementKind_ == ekNinePart) {
        TskSkinCustomControl::CalcSkinSize(width, height);
        return;
    }
    elementLayout_.NewClientRect = geometry_.SkinClientRect;
    elementLayout_.NewClientRect.Right += width - skin::RectWidth(geometry_.SkinRect);
    elementLayout_.NewClientRect.Bottom += height - skin::RectHeight(geometry_.SkinRect);
}

void TskSkinButton::BeforeChangeSkinData() {
    TskSkinCustomControl::BeforeChangeSkinData();
    HideGlowFrame(true);
}

void TskSkinButton::ChangeSkinData() {
    StopMorph();
    StopAnimation();
    morphKf_ = 0;
    TskSkinCustomControl::ChangeSkinData();
    if (MorphEnabled() && Skinned() && (FocusedNow() || hot_))
        morphKf_ = 1;
    if (hot_)
        PostMessage(Handle(), WM_BUTTON_SHOW_GLOW, 0, 0);
}

// --- painting ------------------------------------------------------------------

void TskSkinButton::Paint() {
    if (Width() <= 0 || Height() <= 0)
        return;
    FetchSkinParams();
    if (!Skinned()) {
        TskSkinControl::Paint();
        return;
    }
    if (MorphEnabled() && morphKf_ > 0 && morphKf_ < 1 && Enabled()) {
        TBitmap normal(Width(), Height(), pf32bit);
        TBitmap active(Width(), Height(), pf32bit);
        DrawSkinButton(normal, geometry_.SkinRect, false, false);
        DrawSkinButton(active, element_.ActiveSkinRect, false, true);
        const TPixelImage mixed = MorphFaces(normal.Image(), active.Image(), element_.MorphKind, morphKf_);
        Canvas().DrawPixels(Rect(0, 0, mixed.Width(), mixed.Height()), mixed,
                            Rect(0, 0, mixed.Width(), mixed.Height()));
        return;
    }
    const bool focused = FocusedNow();
    const bool animating = animation_.Running();
    skin::TRect r = geometry_.SkinRect;
    bool faceDown = false, faceIn = false;
    if (!Enabled() && !skin::IsNullRect(element_.DisabledSkinRect)) {
        r = element_.DisabledSkinRect;
    } else if (forcedDown_ || (down_ && (groupIndex_ != 0 || hot_ || (focused && !mouseHeld_)))) {
        r = element_.DownSkinRect;
        faceDown = faceIn = true;
    } else if (focused && !skin::IsNullRect(element_.FocusedSkinRect) && !animating) {
        r = element_.FocusedSkinRect;
        faceIn = true;
    } else if (focused || hot_) {
        r = element_.ActiveSkinRect;
        faceIn = true;
    } else if (!MorphEnabled() || morphKf_ != 1) {
        r = geometry_.SkinRect;
    } else {
        r = element_.ActiveSkinRect;
        faceIn = true;
    }
    TBitmap bitmap(Width(), Height(), pf32bit);
    DrawSkinButton(bitmap, r, faceDown, faceIn);
    Canvas().Draw(0, 0, bitmap);
}

void TskSkinButton::DrawSkinButton(TBitmap& bitmap, const skin::TRect& r, bool down, bool mouseIn) {
    TRect textRect;
    if (!useSkinSize_ && elementKind_ != ekNinePart) {
        textRect = DrawResizedButtonFace(bitmap, skinPicture_, r, elementKind_, geometry_.SkinClientRect);
    } else {
        CreateSkinControlImage(bitmap, skinPicture_, r);
        const skin::TRect& n = elementLayout_.NewClientRect;
        textRect = Rect(n.Left, n.Top, n.Right, n.Bottom);
    }
    TCanvas& c = bitmap.Canvas();
    ApplyButtonFont(c, element_, UseSkinFont(), useSkinFontColor_, SkinData(), DefaultFont(), Enabled(), down,
                    mouseIn);
    if (element_.ShowFocus && Focused()) {
        c.Brush().SetColor(ButtonColors(SkinData()).Face);
        DrawSkinFocusRect(c, textRect);
    }
    DrawContent(c, textRect, down, mouseIn);
}

TskButtonContent TskSkinButton::ButtonContent() const {
    return {Caption(), glyph_.get(), numGlyphs_, imageList_, imageIndex_, margin_, spacing_, layout_, true};
}

void TskSkinButton::DrawContent(TCanvas& c, const TRect& r, bool down, bool mouseIn) {
    DrawButtonContent(this, OnPaint, c, r, ButtonContent(), Enabled(), down, mouseIn);
}

void TskSkinButton::DrawDefaultImage(TBitmap& bitmap) {
    TCanvas& c = bitmap.Canvas();
    const TRect r = Rect(0, 0, bitmap.Width(), bitmap.Height());
    const bool focused = FocusedNow();
    TColor frame = clBtnShadow, fill = clBtnFace;
    if (down_ && ((groupIndex_ == 0 && (hot_ || (focused && !mouseHeld_))) || groupIndex_ != 0)) {
        frame = 0x800000;
        fill = 0xB59385;
    } else if (hot_ || focused) {
        frame = 0x800000;
        fill = 0xD2BDB6;
    }
    c.Brush().SetColor(fill);
    c.FillRect(r);
    c.Brush().SetColor(frame);
    c.FrameRect(r);
    c.Font().Assign(DefaultFont());
    c.Font().SetCharset(SkinCharset(SkinData(), DefaultFont()));
    if (!Enabled())
        c.Font().SetColor(clBtnShadow);
    DrawContent(c, r, down_, hot_);
}

void TskSkinButton::WMEraseBkgnd(TMessage& m) {
    m.Result = 1;
    if (!InPaintMessage() && m.WParam)
        PaintToDC(reinterpret_cast<HDC>(m.WParam));
}

// --- timers ----------------------------------------------------------------------

void TskSkinButton::UpdateMorph() {
    if (SkipFocusMorph && FocusedNow() && MorphEnabled() && Skinned()) {
        SkipFocusMorph = false;
        StopMorph();
        morphKf_ = 1;
        Repaint();
        return;
    }
    if (MorphEnabled() && Skinned()) {
        StartMorphTimer(morphTimer_, [this] { MorphTick(); });
    } else {
        Repaint();
    }
}

void TskSkinButton::StopMorph() {
    if (morphTimer_)
        morphTimer_->SetEnabled(false);
}

void TskSkinButton::MorphTick() {
    const double target = (hot_ || FocusedNow()) ? 1 : 0;
    if (!Skinned() || !MorphEnabled()) {
        morphKf_ = target;
        StopMorph();
        return;
    }
    if (!StepMorph(morphKf_, target == 1))
        StopMorph();
    Repaint();
}

void TskSkinButton::StartAnimation(bool forward) {
    animation_.Start(forward, element_.FrameCount, element_.AnimateInterval);
}

void TskSkinButton::StopAnimation() {
    animation_.Stop();
}

void TskSkinButton::StartRepeat() {
    repeat_.Start(repeatInterval_);
}

void TskSkinButton::StopRepeat() {
    repeat_.Stop();
}

// --- glow frame --------------------------------------------------------------------

bool TskSkinButton::GlowShown() const {
    return glowLayer_ && glowLayer_->Showing();
}

void TskSkinButton::ShowGlowFrame() {
    TskSkinData* skin = SkinData();
    if (!skin || skin->Empty() || !(skin->ShowButtonGlowFrames || alwaysShowLayeredFrame_) ||
        element_.GlowLayerPictureIndex == -1 || !Skinned())
        return;
    const TPixelImage* glow = skin->ActivePicture(element_.GlowLayerPictureIndex);
    const TPixelImage* glowMask = skin->ActivePicture(element_.GlowLayerMaskPictureIndex);
    if (!glow)
        return;
    const int dW = Width() - skin::RectWidth(geometry_.SkinRect);
    const int dH = Height() - skin::RectHeight(geometry_.SkinRect);
    auto grow = [&](const TPixelImage& source) {
        TPixelImage out;
        const skin::TRect whole = skin::Rect(0, 0, source.Width(), source.Height());
        if (elementKind_ == ekHorzThreePart) {
            skin::CreateHSkinImage(element_.GlowLayerOffsetLeft, element_.GlowLayerOffsetRight, out, source,
                                   whole, source.Width() + dW, source.Height(), true);
        } else {
            out = TPixelImage(source.Width() + dW, source.Height() + dH, source.BitsPerPixel());
            skin::CreateStretchSkinImage(out, source, whole,
                                         skin::Rect(element_.GlowLayerOffsetLeft, element_.GlowLayerOffsetTop,
                                                    source.Width() - element_.GlowLayerOffsetRight,
                                                    source.Height() - element_.GlowLayerOffsetBottom),
                                         true);
        }
        return out;
    };
    TBitmap image, mask;
    if (elementKind_ == ekPlain) {
        image.SetImage(*glow);
        if (glowMask)
            mask.SetImage(*glowMask);
    } else if (elementKind_ == ekNinePart || (elementKind_ == ekHorzThreePart && useSkinSize_)) {
        image.SetImage(grow(*glow));
        if (glowMask)
            mask.SetImage(grow(*glowMask));
    } else {
        return;
    }
    if (!glowLayer_)
        glowLayer_ = std::make_unique<TskLayerManager>(nullptr);
    if (TCustomForm* form = GetParentForm(this))
        glowLayer_->SetStayOnTop(form->FormStyle() == fsStayOnTop);
    const TPoint at = ClientToScreen({0, 0});
    glowLayer_->Show(at.X - element_.GlowLayerShowOffsetX, at.Y - element_.GlowLayerShowOffsetY, image, mask,
                     element_.GlowLayerAlphaBlendValue);
    WatchForm(true);
}

// A glow is hidden whenever it is shown: on leave (also one shown only
// because of AlwaysShowLayeredFrame), when the form moves and when it loses
// the activation, so it never stays behind at an old place.
void TskSkinButton::HideGlowFrame(bool /*force*/) {
    WatchForm(false);
    if (GlowShown())
        glowLayer_->Hide();
}

void TskSkinButton::WatchForm(bool on) {
    if (!on) {
        if (formHook_)
            TWindowSystem::Instance().RemoveHook(formHook_);
        formHook_ = 0;
        return;
    }
    TCustomForm* form = GetParentForm(this);
    if (!form || formHook_)
        return;
    const HWND formWnd = form->Handle();
    formHook_ = TWindowSystem::Instance().AddHook([this, formWnd](HWND wnd, TMessage& m) {
        if (wnd != formWnd)
            return false;
        const bool moved = m.Msg == WM_MOVE || m.Msg == WM_WINDOWPOSCHANGED || m.Msg == WM_MOVING;
        // The glow's own layer window taking the activation is no reason.
        const bool deactivated =
            ((m.Msg == WM_ACTIVATE && (m.WParam & 0xFFFF) == WA_INACTIVE) ||
             (m.Msg == WM_NCACTIVATE && m.WParam == 0)) &&
            !(glowLayer_ && glowLayer_->Window() && GetActiveWindow() == glowLayer_->Window()->Handle());
        if (moved || deactivated)
            PostMessage(Handle(), WM_BUTTON_HIDE_GLOW, 1, 0);
        return false;
    });
}

}  // namespace corvane
