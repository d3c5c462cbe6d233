#include "Skin/Controls/SkinControl.h"

#include "Skin/Controls/SkinElementBinding.h"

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
    elementIndex_ = FindSkinElement(skinData_, skinDataName_);
}

const TskDataSkinControl* TskSkinControl::Element() const {
    return SkinElementAt(skinData_, elementIndex_);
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
    PaintThroughBitmap(
        Canvas(), Width(), Height(), Skinned(), [this](TBitmap& b) { DrawSkinImage(b); },
        [this](TBitmap& b) { DrawDefaultImage(b); });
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
