#pragma once
// A glow picture shown in a layered window of its own and faded in: its
// colours from a picture, its opacity from a mask, its constant alpha raised
// from 0 to the target in tenths, one step every 25 ms.
//
//   idle --Show--> fading (timer on) --target reached--> shown --Hide--> idle
//
// Show while a layer is up hides it first; Hide while fading stops the fade.

#include <memory>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/Component.h"
#include "Skin/Engine/Graphics/SkBitmap.h"
#include "Skin/Engine/Graphics/SkLayerFade.h"

namespace corvane {

class TTimer;
class TskLayerWindow;

class TskLayerManager : public TComponent {
public:
    explicit TskLayerManager(TComponent* owner);
    ~TskLayerManager() override;

    // The picture at screen point (X, Y), opacity from Mask (white opaque,
    // black transparent), faded in to AlphaValue.
    void Show(int x, int y, const TBitmap& bitmap, const TBitmap& mask, int alphaValue);
    void Hide();
    void StartFade();
    void StopFade();

    bool Showing() const { return showing_; }
    bool StayOnTop() const { return stayOnTop_; }
    void SetStayOnTop(bool value) { stayOnTop_ = value; }
    TskLayerWindow* Window() const { return window_.get(); }
    const skin::TskBitmap* Image() const { return image_.get(); }
    bool Fading() const;
    int CurrentAlpha() const { return fade_.CurrentAlpha(); }
    int TargetAlpha() const { return fade_.TargetAlpha(); }
    int AlphaStep() const { return fade_.AlphaStep(); }

private:
    void FadeTimerTick();
    void UpdateWindow(int alpha);

    TComponentPtr<TskLayerWindow> window_;  // while shown
    std::unique_ptr<skin::TskBitmap> image_;
    TTimer* fadeTimer_ = nullptr;  // owned component
    skin::TskLayerFade fade_;
    bool showing_ = false;
    bool stayOnTop_ = true;
};

}  // namespace corvane
