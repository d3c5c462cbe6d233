/*
 * Places a picture inside a control and plays it when it is a GIF with several frames. Changes to
 * the picture arrive in PictureChanged, which applies transparency and automatic size, then lets
 * UpdateAnimation start or stop the timer. Each tick steps the GIF, whose change notice comes back
 * through PictureChanged and sets the delay for the next frame. Paint scales the picture into
 * DestRect.
 */
#include "Platform/Gui/Image.h"

#include "Platform/Gui/Form.h"
#include "Platform/Gui/Timer.h"

namespace corvane {

TImage::TImage(TComponent* owner) : TGraphicControl(owner), picture_(std::make_unique<TPicture>()) {
    SetBounds(0, 0, 105, 105);
    picture_->OnChange = [this](TObject*) { PictureChanged(); };
}

TImage::~TImage() {
    // The handler captures this, so it is removed before the members are destroyed.
    picture_->OnChange = nullptr;
}

void TImage::SetStretch(bool v) {
    stretch_ = v;
    Invalidate();
}
void TImage::SetCenter(bool v) {
    center_ = v;
    Invalidate();
}
void TImage::SetProportional(bool v) {
    proportional_ = v;
    Invalidate();
}
void TImage::SetTransparent(bool v) {
    transparent_ = v;
    PictureChanged();
}
void TImage::SetAutoSize(bool v) {
    autoSize_ = v;
    PictureChanged();
}
void TImage::SetAnimate(bool v) {
    animate_ = v;
    UpdateAnimation();
}

void TImage::PictureChanged() {
    if (auto* bitmap = dynamic_cast<TBitmap*>(picture_->Graphic()))
        if (bitmap->Transparent() != transparent_)
            bitmap->SetTransparent(transparent_);
    // An empty picture leaves the control's size alone instead of shrinking it to nothing.
    if (autoSize_ && !picture_->Empty())
        SetBounds(Left(), Top(), picture_->Width(), picture_->Height());
    UpdateAnimation();
    Invalidate();
}

void TImage::UpdateAnimation() {
    auto* gif = dynamic_cast<TGifImage*>(picture_->Graphic());
    // A hidden picture waits for CM_VISIBLECHANGED or CM_SHOWINGCHANGED.
    bool wanted = animate_ && gif && gif->FrameCount() > 1 && Visible();
    if (!wanted) {
        if (animationTimer_)
            animationTimer_->SetEnabled(false);
        return;
    }
    // Created when an animation first needs it; after that, stopping only disables it.
    if (!animationTimer_) {
        animationTimer_ = new TTimer(this);
        animationTimer_->OnTimer = [this](TObject*) { AnimationTick(); };
    }
    animationTimer_->SetInterval(static_cast<std::uint32_t>(gif->FrameDelay()));
    animationTimer_->SetEnabled(true);
}

void TImage::AnimationTick() {
    // Stops the timer instead of stepping unseen; the next UpdateAnimation starts it again.
    if (!OnScreen(*this)) {
        animationTimer_->SetEnabled(false);
        return;
    }
    if (auto* g = dynamic_cast<TGifImage*>(picture_->Graphic()))
        g->Step();  // raises OnChange, which repaints and sets the next delay
}

void TImage::WndProc(TMessage& message) {
    TGraphicControl::WndProc(message);
    if (message.Msg == CM_VISIBLECHANGED || message.Msg == CM_SHOWINGCHANGED) {
        // UpdateAnimation looks only at Visible(), so when showing ends (WParam 0) the timer is
        // stopped directly.
        if (message.Msg == CM_SHOWINGCHANGED && message.WParam == 0) {
            if (animationTimer_)
                animationTimer_->SetEnabled(false);
        } else {
            UpdateAnimation();
        }
    }
}

TRect TImage::DestRect() const {
    int pw = picture_->Width(), ph = picture_->Height();
    int cw = Width(), ch = Height();
    if (pw <= 0 || ph <= 0)
        return {};
    int w = pw, h = ph;
    // Proportional without stretch only shrinks a picture that does not fit; a smaller one keeps
    // its size.
    if (stretch_ || (proportional_ && (pw > cw || ph > ch))) {
        if (proportional_) {
            // Compares the aspect ratios by cross-multiplying, in long long so the products do not
            // overflow. A 200 by 100 picture in 105 by 105 compares 10500 with 21000, so the width
            // is the limit and the result is 105 by 52.
            if (static_cast<long long>(cw) * ph > static_cast<long long>(ch) * pw) {
                h = ch;
                w = static_cast<int>(static_cast<long long>(pw) * ch / ph);
            } else {
                w = cw;
                h = static_cast<int>(static_cast<long long>(ph) * cw / pw);
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    // A picture larger than the control gets a negative offset, so both sides are cut: 200 wide in
    // 105 starts at -47.
    int x = center_ ? (cw - w) / 2 : 0, y = center_ ? (ch - h) / 2 : 0;
    return Bounds(x, y, w, h);
}

void TImage::Paint() {
    if (picture_->Empty())
        return;
    Canvas().StretchDraw(DestRect(), *picture_->Graphic());
}

}  // namespace corvane
