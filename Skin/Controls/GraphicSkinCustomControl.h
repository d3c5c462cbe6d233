#pragma once
// The windowless skinned control drawn from a framed element (the speed
// buttons): the element's geometry and picture, its size rule and its face at
// the control's size. No mask and no region: the control has no window.

#include "Skin/Controls/SkinFramed.h"

namespace corvane {

class TskGraphicSkinCustomControl : public TskSkinFramed<TskGraphicSkinControl> {
public:
    explicit TskGraphicSkinCustomControl(TComponent* owner) : TskSkinFramed<TskGraphicSkinControl>(owner) {}
};

}  // namespace corvane
