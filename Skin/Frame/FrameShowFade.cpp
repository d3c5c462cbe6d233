/*
 * Sets the form's opacity and fades it in from 0 on a timer. Start either applies the target at
 * once or starts the timer, whose ticks raise the opacity until the target is reached and then
 * stop it.
 */
#include "Skin/Frame/FrameShowFade.h"

#include <algorithm>
#include <cstdint>

#include "Platform/Gui/Timer.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/FormLayerBorder.h"
#include "Skin/Frame/FrameTimer.h"
#include "Skin/Frame/SkinFrame.h"

namespace corvane {

namespace {

constexpr int kFadeSteps = 15;
constexpr std::uint32_t kFadeInterval = 10;

void SetFormAlpha(TskSkinFrame& frame, int alpha) {
    SetLayeredWindowAlpha(frame.Form().Handle(), static_cast<std::uint8_t>(alpha));
}

}  // namespace

TskFrameShowFade::TskFrameShowFade(TskSkinFrame& frame)
    : frame_(frame), timer_(MakeFrameTimer(kFadeInterval, [this] { Tick(); })) {}

TskFrameShowFade::~TskFrameShowFade() {
    Stop();
}

void TskFrameShowFade::SetAlphaBlend(bool value) {
    if (value == alphaBlend_)
        return;
    alphaBlend_ = value;
    // While the frame is loading the value is just stored; Start reads it later.
    if (!frame_.IsLoading())
        SetFormAlpha(frame_, value ? alphaBlendValue_ : 255);
}

void TskFrameShowFade::SetAlphaBlendValue(int value) {
    value = std::clamp(value, 0, 255);
    if (value == alphaBlendValue_)
        return;
    alphaBlendValue_ = value;
    if (alphaBlend_ && !frame_.IsLoading())
        SetFormAlpha(frame_, value);
}

bool TskFrameShowFade::AnimateAll() const {
    const TskSkinData* skin = frame_.SkinData();
    return skin && skin->AnimationForAllWindows;
}

int TskFrameShowFade::Target() const {
    // An animated form without alpha blending ends fully opaque; otherwise the stored blend value
    // is the goal.
    return (frame_.AlphaBlendAnimation || AnimateAll()) && !alphaBlend_ ? 255 : alphaBlendValue_;
}

void TskFrameShowFade::Start() {
    const bool animateAll = AnimateAll();
    // A stored value of 0 would end the fade with an invisible window if blending is on.
    if (animateAll && alphaBlendValue_ == 0)
        alphaBlendValue_ = 255;
    if (!alphaBlend_ && !frame_.AlphaBlendAnimation && !animateAll)
        return;
    if (!(frame_.AlphaBlendAnimation || animateAll)) {
        SetFormAlpha(frame_, Target());
        return;
    }
    opacity_ = 0;
    SetFormAlpha(frame_, 0);
    timer_->SetEnabled(true);
}

bool TskFrameShowFade::Running() const {
    return timer_->Enabled();
}

void TskFrameShowFade::Stop() {
    timer_->SetEnabled(false);
}

void TskFrameShowFade::Tick() {
    const int target = Target();
    // Target 255 gives steps of 17 and 15 ticks. Target 10 would give 0 by whole division, so the
    // step is raised to 1 to let the fade end; min keeps the last step from passing the target.
    const int step = std::max(1, target / kFadeSteps);
    opacity_ = std::min(target, opacity_ + step);
    SetFormAlpha(frame_, opacity_);
    // The border fades with its form.
    if (frame_.IsLayeredBorderUsed())
        frame_.LayerBorder()->SetAlpha(opacity_, true);
    if (opacity_ >= target)
        timer_->SetEnabled(false);
}

}  // namespace corvane
