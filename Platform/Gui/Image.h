#pragma once
// A windowless picture: stretched, centred or proportional, transparent
// bitmaps keyed by their transparent colour, animated GIFs stepped by a timer
// on the window system's clock while the picture is on the screen.

#include <memory>

#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/Picture.h"

namespace corvane {

class TTimer;

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner);
    ~TImage() override;
    TPicture& Picture() { return *picture_; }
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);
    bool Center() const { return center_; }
    void SetCenter(bool v);
    bool Proportional() const { return proportional_; }
    void SetProportional(bool v);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);
    // Animated GIFs play while set (the default).
    bool Animate() const { return animate_; }
    void SetAnimate(bool v);
    // Where the picture lands in the client area.
    TRect DestRect() const;

protected:
    void Paint() override;
    void WndProc(TMessage& message) override;

private:
    void PictureChanged();
    void UpdateAnimation();
    void AnimationTick();
    std::unique_ptr<TPicture> picture_;
    TTimer* animationTimer_ = nullptr;
    bool stretch_ = false, center_ = false, proportional_ = false, transparent_ = false;
    bool autoSize_ = false, animate_ = true;
};

// A windowless surface painted by its owner through OnPaint.
class TPaintBox : public TGraphicControl {
public:
    explicit TPaintBox(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 105, 105); }
    TNotifyEvent OnPaint;

protected:
    void Paint() override {
        if (OnPaint)
            OnPaint(this);
    }
};

}  // namespace corvane
