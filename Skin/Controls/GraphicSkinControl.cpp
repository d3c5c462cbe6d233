#include "Skin/Controls/GraphicSkinControl.h"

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
    if (!skinData_ || skinData_->Empty())
        elementIndex_ = -1;
    else
        elementIndex_ = skinData_->IndexOfControl(skinDataName_);
}

const TskDataSkinControl* TskGraphicSkinControl::Element() const {
    if (elementIndex_ < 0 || !skinData_ || elementIndex_ >= static_cast<int>(skinData_->CtrlList().size()))
        return nullptr;
    return skinData_->CtrlList()[static_cast<std::size_t>(elementIndex_)].get();
}

void TskGraphicSkinControl::ChangeSkinData() {
    FetchSkinParams();
    Repaint();
}

void TskGraphicSkinControl::Paint() {
    if (Width() <= 0 || Height() <= 0)
        return;
    FetchSkinParams();
    TBitmap bitmap(Width(), Height(), pf32bit);
    if (Skinned())
        DrawSkinImage(bitmap);
    else
        DrawDefaultImage(bitmap);
    Canvas().Draw(0, 0, bitmap);
}

}  // namespace corvane
