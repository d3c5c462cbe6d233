#pragma once
// The windowless skinned control: painted on its parent's canvas, fed by its
// parent's mouse messages, without region or focus. It binds its element as
// the windowed one does.

#include "Skin/Controls/SkinBound.h"

namespace corvane {

class TskGraphicSkinControl : public TskSkinBound<TGraphicControl> {
public:
    explicit TskGraphicSkinControl(TComponent* owner);
};

}  // namespace corvane
