#include "Skin/Controls/GraphicSkinControl.h"

#include "Skin/Controls/SkinElementBinding.h"

namespace corvane {

TskGraphicSkinControl::TskGraphicSkinControl(TComponent* owner) : TGraphicControl(owner) {
    SetControlStyle(ControlStyle() | csOpaque);
}

void TskGraphicSkinControl::SetSkinData(TskSkinData* value) {
    skinData_ = value;
    if (value && !value->Empty())
        ChangeSkinData();
}

void TskGraphicSkinControl::SkinDataFreed() {
    skinData_ = nullptr;
    elementIndex_ = -1;
    ChangeSkinData();
}

void TskGraphicSkinControl::FetchSkinParams() {
    elementIndex_ = FindSkinElement(skinData_, skinDataName_);
}

const TskDataSkinControl* TskGraphicSkinControl::Element() const {
    return SkinElementAt(skinData_, elementIndex_);
}

void TskGraphicSkinControl::ChangeSkinData() {
    FetchSkinParams();
    Repaint();
}

void TskGraphicSkinControl::Paint() {
    if (Width() <= 0 || Height() <= 0)
        return;
    FetchSkinParams();
    PaintThroughBitmap(
        Canvas(), Width(), Height(), Skinned(), [this](TBitmap& b) { DrawSkinImage(b); },
        [this](TBitmap& b) { DrawDefaultImage(b); });
}

}  // namespace corvane
