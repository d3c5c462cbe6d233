#pragma once
// The caption text of the skinned frame, in the skin's caption font and
// colours, inside its text rectangle (caption coordinates), shortened with
// "..." when it does not fit. For this object `Active` means that the form
// is active.

#include "Skin/Frame/ActiveSkinObject.h"

namespace corvane {

class TskSkinCaptionObject : public TskActiveSkinObject {
public:
    TskSkinCaptionObject(TskSkinFrame& parent, const TskDataSkinObject* description);

    void Draw(TCanvas& canvas, bool update) override;
    void ResetState() override {}
    // An activation animation is described by the skin.
    bool HasActivationAnimation() const;

    std::string FontName = "Arial";
    int FontStyle = 0;
    int FontHeight = 14;
    TColor FontColor = 0, ActiveFontColor = 0;
    int Alignment = 2;  // 0 left, 1 right, 2 centre
    TRect TextRect;
    int AnimationTime = 0;
    TRect AnimateSkinRect;
    int FrameCount = 0;
    int AnimateInterval = 25;
    int AnimationFrame = 0;
    bool InActiveAnimation = false;
};

}  // namespace corvane
