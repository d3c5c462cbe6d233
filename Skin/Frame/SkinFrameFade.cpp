// The form's constant transparency and its fade-in on show (TskSkinFrame).
// The fade steps on a timer of the window system, never in a loop polling
// the tick count: the form stays responsive while it appears.
#include <algorithm>

#include "Platform/Gui/Timer.h"
#include "Platform/Gui/Windows.h"
#include "Skin/Engine/Data/SkinData.h"
#include "Skin/Frame/FormLayerBorder.h"
#include "Skin/Frame/SkinFrame.h"

namespace corvane {

namespace {

constexpr int kFadeSteps = 15;

}  // namespace

void TskSkinFrame::SetAlphaBlend(bool value) {
    if (value == alphaBlend_)
        return;
    alphaBlend_ = value;
    if (!IsLoading())
        SetLayeredWindowAlpha(form_.Handle(), static_cast<std::uint8_t>(value ? alphaBlendValue_ : 255));
}

void TskSkinFrame::SetAlphaBlendValue(int value) {
    value = std::clamp(value, 0, 255);
    if (value == alphaBlendValue_)
        return;
    alphaBlendValue_ = value;
    if (alphaBlend_ && !IsLoading())
        SetLayeredWindowAlpha(form_.Handle(), static_cast<std::uint8_t>(value));
}

int TskSkinFrame::ShowFadeTarget() const {
    const bool animateAll = skinData_ && skinData_->AnimationForAllWindows;
    return (AlphaBlendAnimation || animateAll) && !alphaBlend_ ? 255 : alphaBlendValue_;
}

void TskSkinFrame::StartShowFade() {
    const bool animateAll = skinData_ && skinData_->AnimationForAllWindows;
    if (animateAll && alphaBlendValue_ == 0)
        alphaBlendValue_ = 255;
    if (!alphaBlend_ && !AlphaBlendAnimation && !animateAll)
        return;
    if (!(AlphaBlendAnimation || animateAll)) {
        SetLayeredWindowAlpha(form_.Handle(), static_cast<std::uint8_t>(ShowFadeTarget()));
        return;
    }
    showOpacity_ = 0;
    SetLayeredWindowAlpha(form_.Handle(), 0);
    showFadeTimer_->SetEnabled(true);
}

void TskSkinFrame::ShowFadeTick() {
    const int target = ShowFadeTarget();
    const int step = std::max(1, target / kFadeSteps);
    showOpacity_ = std::min(target, showOpacity_ + step);
    SetLayeredWindowAlpha(form_.Handle(), static_cast<std::uint8_t>(showOpacity_));
    // The border fades with its form.
    if (IsLayeredBorderUsed())
        layerBorder_->SetAlpha(showOpacity_, true);
    if (showOpacity_ >= target)
        showFadeTimer_->SetEnabled(false);
}

}  // namespace corvane
