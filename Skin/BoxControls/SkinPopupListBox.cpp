/*
 * Runs a drop-down list window with an optional fade-in. ShowAt ends any earlier fade, lets
 * ApplyTranslucency choose the starting alpha, shows the window and then starts the timer if a
 * fade was requested; WndProc routes the ticks to FadeStep until the owner's alpha value is
 * reached. The combo box set as list owner supplies the blend settings and receives the inner
 * list's mouse moves and messages.
 */
#include "Skin/BoxControls/SkinPopupListBox.h"

#include <algorithm>

#include "Platform/Gui/Windows.h"
#include "Skin/BoxControls/SkinComboBox.h"

namespace corvane {

namespace {

constexpr std::uintptr_t kFadeTimer = 2;
constexpr int kFadeInterval = 10;
constexpr int kFadeSteps = 15;

}  // namespace

TskPopupListBox::TskPopupListBox(TComponent* owner) : TskSkinListBox(owner) {
    SetVisible(false);
}

TskPopupListBox::~TskPopupListBox() {
    StopFade();
}

void TskPopupListBox::CreateParams(TCreateParams& params) {
    TskSkinListBox::CreateParams(params);
    params.Style = WS_POPUP | WS_CLIPCHILDREN;
    params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    params.WindowClass.style |= CS_SAVEBITS | CS_DROPSHADOW;
}

void TskPopupListBox::WndProc(TMessage& m) {
    if (m.Msg == WM_MOUSEACTIVATE) {
        m.Result = MA_NOACTIVATE;
        return;
    }
    if (m.Msg == WM_TIMER && m.WParam == kFadeTimer) {
        FadeStep();
        return;
    }
    TskSkinListBox::WndProc(m);
}

void TskPopupListBox::ShowAt(TPoint screen) {
    StopFade();
    // Runs before the window becomes visible, so a fading list first appears at alpha 0 instead of
    // flashing opaque; it also sets fading_, which is tested below.
    ApplyTranslucency();
    SetBounds(screen.X, screen.Y, Width(), Height());
    SetVisible(true);
    if (fading_)
        SetTimer(Handle(), kFadeTimer, kFadeInterval);
}

void TskPopupListBox::Hide() {
    StopFade();
    SetVisible(false);
}

// A fade leaves the remembered alpha at 0, so every opening fades in again.
void TskPopupListBox::ApplyTranslucency() {
    const bool blend = listOwner_ && listOwner_->AlphaBlend();
    // Switching blending on or off starts from full opacity and forgets the remembered alpha, so a
    // list that no longer blends does not keep its old translucency.
    if (blend != layeredOn_) {
        layeredOn_ = blend;
        SetLayeredWindowAlpha(Handle(), 255);
        currentAlpha_ = 0;
    }
    if (!blend)
        return;
    const std::uint8_t value = listOwner_->AlphaBlendValue();
    if (currentAlpha_ == value)
        return;
    if (listOwner_->AlphaBlendAnimation()) {
        SetLayeredWindowAlpha(Handle(), 0);
        currentAlpha_ = 0;
        fadeAlpha_ = 0;
        fading_ = true;
    } else {
        SetLayeredWindowAlpha(Handle(), value);
        currentAlpha_ = value;
    }
}

void TskPopupListBox::FadeStep() {
    if (!fading_ || !listOwner_) {
        StopFade();
        return;
    }
    const int value = listOwner_->AlphaBlendValue();
    // For an alpha of 200 the step is 200 / 15 = 13, so the 16th tick reaches 200, capped by the
    // min. Below 15 the division gives 0 and the step is raised to 1, or the fade would never end.
    const int step = std::max(value / kFadeSteps, 1);
    fadeAlpha_ = static_cast<std::uint8_t>(std::min(fadeAlpha_ + step, value));
    SetLayeredWindowAlpha(Handle(), fadeAlpha_);
    if (fadeAlpha_ >= value)
        StopFade();
}

void TskPopupListBox::StopFade() {
    // With no fade running, Handle() is not touched, which matters when the destructor calls this.
    if (!fading_)
        return;
    fading_ = false;
    KillTimer(Handle(), kFadeTimer);
}

void TskPopupListBox::ListBoxMouseMove(TShiftState shift, int x, int y) {
    TskSkinListBox::ListBoxMouseMove(shift, x, y);
    if (listOwner_)
        listOwner_->ListMouseMove(x, y);
}

void TskPopupListBox::ListBoxWProc(TMessage& m, bool& passOn) {
    TskSkinListBox::ListBoxWProc(m, passOn);
    // The owner's answer replaces whatever the inherited handler left in passOn.
    if (listOwner_)
        passOn = listOwner_->ListMessage(m);
}

}  // namespace corvane
