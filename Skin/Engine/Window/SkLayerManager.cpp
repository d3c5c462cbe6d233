/*
 * Shows one glow picture at a time in a layered window and fades it in. Show builds the window and
 * the image, puts them up at alpha 0 and starts the fade; each timer tick then pushes the image
 * again with the next alpha until the fade stops running. Hide stops the timer before it frees the
 * image and the window that the ticks use.
 */
#include "Skin/Engine/Window/SkLayerManager.h"

#include "Platform/Gui/LayeredWindows.h"
#include "Platform/Gui/Timer.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Graphics/LayerBitmap.h"
#include "Skin/Engine/Graphics/SkinBindings.h"
#include "Skin/Engine/Window/SkLayerWindow.h"

namespace corvane {

TskLayerManager::TskLayerManager(TComponent* owner) : TComponent(owner) {
    fadeTimer_ = Create<TTimer>(this);
    fadeTimer_->SetEnabled(false);
    fadeTimer_->SetInterval(skin::TskLayerFade::kInterval);
    fadeTimer_->OnTimer = [this](TObject*) { FadeTimerTick(); };
}

TskLayerManager::~TskLayerManager() = default;

bool TskLayerManager::Fading() const {
    return fadeTimer_->Enabled();
}

void TskLayerManager::Show(int x, int y, const TBitmap& bitmap, const TBitmap& mask, int alphaValue) {
    // Without compositing a layered window shows black where it should be
    // clear: no glow is better than a black band.
    if (!skin::IsWindows2000OrLater() || !IsLayeredWindowsAvailable())
        return;
    if (showing_)
        Hide();
    showing_ = true;
    // Owned by the pointer alone (no owner component), so that freeing the
    // manager frees the window once.
    window_.reset(Create<TskLayerWindow>(nullptr));
    window_->SetBounds(x, y, bitmap.Width(), bitmap.Height());
    image_ = std::make_unique<skin::TskBitmap>();
    skin::MakeLayerBitmap(bitmap.Image(), mask.Image(), *image_);
    // The layer gets its content at alpha 0 before SetWindowPos makes the window visible, so the
    // fade begins from nothing.
    UpdateWindow(0);
    SetWindowPos(window_->Handle(), stayOnTop_ ? HwndTopmost() : HwndNoTopmost(), x, y, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
    fade_.Start(alphaValue);
    StartFade();
}

void TskLayerManager::StartFade() {
    // Starts again towards the target already set. Show stores its new alpha in `fade_` first, so
    // that is the target read here.
    fade_.Start(fade_.TargetAlpha());
    fadeTimer_->SetEnabled(true);
}

void TskLayerManager::StopFade() {
    fade_.Stop();
    fadeTimer_->SetEnabled(false);
}

void TskLayerManager::FadeTimerTick() {
    if (!image_ || !window_)
        return;
    // The new alpha reaches the window before the check below, so the final step is shown too.
    UpdateWindow(fade_.Tick());
    if (!fade_.Running())
        StopFade();
}

void TskLayerManager::UpdateWindow(int alpha) {
    skin::UpdateLayeredWindowBitmap(*image_, static_cast<std::uint8_t>(alpha), window_->Handle(),
                                    skin::Point(window_->Left(), window_->Top()));
}

void TskLayerManager::Hide() {
    if (!skin::IsWindows2000OrLater())
        return;
    StopFade();
    image_.reset();
    showing_ = false;
    if (window_) {
        // The zeros are placeholders: the flags keep position, size and z-order, and the window is
        // only hidden.
        SetWindowPos(window_->Handle(), nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
        window_.reset();
    }
}

}  // namespace corvane
