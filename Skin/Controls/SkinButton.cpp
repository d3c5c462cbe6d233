/*
 * Chooses the face a push button shows, fades between faces and keeps a glow in a separate layered
 * window. Paint turns the down, hot, focus and morph state into one picture rectangle, and
 * UpdateMorph decides whether a state change fades or just repaints. The glow is shown and hidden
 * through messages the button posts to itself. While it is up, a window hook watches the form, and
 * that hook must be gone before the button is.
 */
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

TskSkinButton::TskSkinButton(TComponent* owner) : TskButtonCore<TskSkinCustomControl>(owner) {
    SetSkinDataName("button");
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

TskSkinButton::~TskSkinButton() {
    // The hook captures this object, so it has to be removed before the object dies.
    WatchForm(false);
}

bool TskSkinButton::FocusedNow() const {
    return canFocused_ && Focused();
}

// --- properties ---------------------------------------------------------------

void TskSkinButton::SetGroupIndex(int value) {
    groupIndex_ = value;
    // Going back to group 0 does not make the button focusable again; that takes a SetCanFocused
    // call.
    if (value != 0)
        SetCanFocused(false);
}

void TskSkinButton::SetCanFocused(bool value) {
    canFocused_ = value;
    SetTabStop(value);
}

// Replays the focus change with the same active control, so each button's FocusChanged works out
// again who answers Enter.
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

void TskSkinButton::ButtonClick() {
    // The form's result is set before the click handler runs, so the handler can still replace it.
    // A result of 0 is written too.
    if (canFocused_)
        if (TCustomForm* form = GetParentForm(this))
            form->SetModalResult(modalResult_);
    TskButtonCore<TskSkinCustomControl>::ButtonClick();
}

// --- skin ----------------------------------------------------------------------

void TskSkinButton::ElementRead() {
    if (!useSkinSize_ && skinMaskPicture_)
        skinMaskPicture_ = nullptr;
}

void TskSkinButton::BeforeChangeSkinData() {
    TskButtonCore<TskSkinCustomControl>::BeforeChangeSkinData();
    // The glow was built from pictures of the old skin, so it goes before they are replaced.
    HideGlowFrame(true);
}

void TskSkinButton::ChangeSkinData() {
    morphKf_ = 0;
    TskButtonCore<TskSkinCustomControl>::ChangeSkinData();
    // Tested after the reload because both conditions depend on the new element. A button already
    // hot or focused starts at the end of the fade instead of fading in from the normal look.
    if (MorphEnabled() && Skinned() && (FocusedNow() || hot_))
        morphKf_ = 1;
    // Posted, not called, so the glow is built after this call has returned.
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
    if (PaintMorphFrame(Enabled()))
        return;
    const bool focused = FocusedNow();
    const bool animating = animation_.Running();
    skin::TRect r = geometry_.SkinRect;
    bool faceDown = false, faceIn = false;
    // The order of the tests is the priority: disabled, down, focused, hot, normal. A disabled
    // button without a picture of its own falls through to the later tests.
    if (!Enabled() && !skin::IsNullRect(element_.DisabledSkinRect)) {
        r = element_.DisabledSkinRect;
    } else if (forcedDown_ || (down_ && (groupIndex_ != 0 || hot_ || (focused && !pressHeld_)))) {
        // A grouped button shows its down state wherever the pointer is. An ungrouped one needs
        // the pointer over it, or the focus without pressHeld_, so a held press looks released
        // once the pointer has left.
        r = element_.DownSkinRect;
        faceDown = faceIn = true;
    } else if (focused && !skin::IsNullRect(element_.FocusedSkinRect) && !animating) {
        // While the hover animation runs this picture is held back and the active one is used.
        r = element_.FocusedSkinRect;
        faceIn = true;
    } else if (focused || hot_) {
        r = element_.ActiveSkinRect;
        faceIn = true;
    } else if (!MorphEnabled() || morphKf_ != 1) {
        r = geometry_.SkinRect;
    } else {
        // Neither hot nor focused, but the fade still stands at its end: the active face stays
        // until the first step back, so the normal face does not flash up in between.
        r = element_.ActiveSkinRect;
        faceIn = true;
    }
    PaintSkinFace(r, faceDown, faceIn);
}

void TskSkinButton::DrawFaceMarks(TCanvas& c, const TRect& textRect) {
    if (element_.ShowFocus && Focused()) {
        c.Brush().SetColor(ButtonColors(SkinData()).Face);
        DrawSkinFocusRect(c, textRect);
    }
}

void TskSkinButton::DrawDefaultImage(TBitmap& bitmap) {
    TCanvas& c = bitmap.Canvas();
    const TRect r = Rect(0, 0, bitmap.Width(), bitmap.Height());
    const bool focused = FocusedNow();
    const bool pressed = down_ && (groupIndex_ != 0 || hot_ || (focused && !pressHeld_));
    PaintButtonPart(c, r,
                    pressed             ? TskPartLook::Pressed
                    : (hot_ || focused) ? TskPartLook::Hot
                                        : TskPartLook::Plain);
    DrawPlainContent(c, r, down_, hot_);
}

void TskSkinButton::WMEraseBkgnd(TMessage& m) {
    // A result of 1 tells the system the background is done, which avoids a flicker before the
    // real paint.
    m.Result = 1;
    if (!InPaintMessage() && m.WParam)
        PaintToDC(reinterpret_cast<HDC>(m.WParam));
}

// --- timers ----------------------------------------------------------------------

void TskSkinButton::UpdateMorph() {
    // The flag works once. It is cleared only when the jump really happens and otherwise stays set
    // for a later call.
    if (SkipFocusMorph && FocusedNow() && MorphEnabled() && Skinned()) {
        SkipFocusMorph = false;
        StopMorph();
        morphKf_ = 1;
        Repaint();
        return;
    }
    if (MorphEnabled() && Skinned()) {
        StartMorph();
    } else {
        Repaint();
    }
}

// Focus counts like the pointer, so a focused button does not fade out when the pointer leaves.
bool TskSkinButton::MorphTowardsHot() const {
    return hot_ || FocusedNow();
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
    // How much larger the button is than its picture; the glow grows by the same amount, so its
    // margin stays constant. With a skin picture 20 wide, a button 75 wide and a glow 32 wide, dW
    // is 55 and the glow becomes 87, still 12 wider than the button.
    const int dW = Width() - skin::RectWidth(geometry_.SkinRect);
    const int dH = Height() - skin::RectHeight(geometry_.SkinRect);
    auto grow = [&](const TPixelImage& source) {
        TPixelImage out;
        const skin::TRect whole = skin::Rect(0, 0, source.Width(), source.Height());
        // A three-part element stretches in width only; its glow keeps the source height.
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
    // A plain element's glow is used at its own size. Kinds not named here, and a three-part one
    // without useSkinSize_, show no glow.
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
    // Without this the glow of a stay-on-top form could end up beneath other windows of that
    // level.
    if (TCustomForm* form = GetParentForm(this))
        glowLayer_->SetStayOnTop(form->FormStyle() == fsStayOnTop);
    const TPoint at = ClientToScreen({0, 0});
    // The offsets move the glow up and left: a button at screen x 100 with an offset of 6 puts it
    // at 94.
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
    // A non-zero formHook_ means a hook is installed, so repeated calls in either direction change
    // nothing.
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
        // Hiding removes this very hook, so it is posted instead of being done inside the hook's
        // own call.
        if (moved || deactivated)
            PostMessage(Handle(), WM_BUTTON_HIDE_GLOW, 1, 0);
        return false;
    });
}

}  // namespace corvane
