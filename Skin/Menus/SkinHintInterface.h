#pragma once
// What the skinned frame and other skinned parts ask of the skinned hint
// (TskSkinHint implements it): a text shown after the application's hint
// pause, and hiding it.

#include <string>

namespace corvane {

class IskFrameHint {
public:
    virtual ~IskFrameHint() = default;
    virtual void ShowDelayedHint(const std::string& text) = 0;
    virtual void HideHint() = 0;
};

}  // namespace corvane
