#include "Skin/Controls/SkinControl.h"

namespace corvane {

TskSkinControl::TskSkinControl(TComponent* owner) : TCustomControl(owner) {}

void TskSkinControl::SetSkinData(TskSkinData* value) {
    skinData_ = value;
    if (value && !value->Empty())
        ChangeSkinData();
}

void TskSkinControl::SkinDataFreed() {
    skinData_ = nullptr;
    elementIndex_ = -1;
    ChangeSkinData();
}

void TskSkinControl::FetchSkinParams() {
    if (!skinData_ || skinData_->Empty())
        elementIndex_ = -1;
    else
        elementIndex_ = skinData_->IndexOfControl(skinDataName_);
}

const TskDataSkinControl* TskSkinControl::Element() const {
    if (elementIndex_ < 0 || !skinData_ || elementIndex_ >= static_cast<int>(skinData_->CtrlList().size()))
        return nullptr;
    return skinData_->CtrlList()[static_cast<std::size_t>(elementIndex_)].get();
}

void TskSkinControl::BeforeChangeSkinData() {
    elementIndex_ = -1;
}

void TskSkinControl::ChangeSkinData() {
    FetchSkinParams();
    Repaint();
}

void TskSkinControl::Paint() {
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

void TskSkinControl::PaintToDC(HDC dc) {
    PaintWindow(dc);
}

void TskSkinControl::Dispatch(TMessage& m) {
    if (m.Msg == WM_PARENT_BG_CHANGED) {
        ParentBackgroundChanged();
        return;
    }
    TCustomControl::Dispatch(m);
}

void TskSkinControl::WMEraseBkgnd(TMessage& m) {
    // The control always paints its whole area.
    m.Result = 1;
}

void TskSkinControl::WMPaint(TMessage& m) {
    inPaintMessage_ = true;
    TCustomControl::WMPaint(m);
    inPaintMessage_ = false;
}

}  // namespace corvane
