#pragma once
// The slider as forms place it; all its behaviour is TskSkinCustomSlider's.

#include "Skin/Controls/SkinCustomSlider.h"

namespace corvane {

class TskSkinSlider : public TskSkinCustomSlider {
public:
    using TskSkinCustomSlider::TskSkinCustomSlider;
};

}  // namespace corvane
