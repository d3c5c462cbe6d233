/*
 * Ties a control to a skin element through an index, which FetchSkinParams looks up for both
 * ChangeSkinData and Paint. That index alone decides which of the two drawing methods fills the
 * bitmap.
 */
#include "Skin/Controls/SkinBound.h"

#include "Skin/Controls/SkinElementBinding.h"

namespace corvane {

template <class TBase>
void TskSkinBound<TBase>::SetSkinData(TskSkinData* value) {
    skinData_ = value;
    // A null or empty skin is stored without a repaint; the plain look appears at the next paint.
    if (value && !value->Empty())
        ChangeSkinData();
}

template <class TBase>
void TskSkinBound<TBase>::SkinDataFreed() {
    skinData_ = nullptr;
    elementIndex_ = -1;
    ChangeSkinData();
}

template <class TBase>
void TskSkinBound<TBase>::FetchSkinParams() {
    elementIndex_ = FindSkinElement(skinData_, skinDataName_);
}

template <class TBase>
const TskDataSkinControl* TskSkinBound<TBase>::Element() const {
    return SkinElementAt(skinData_, elementIndex_);
}

template <class TBase>
void TskSkinBound<TBase>::ChangeSkinData() {
    FetchSkinParams();
    this->Repaint();
}

template <class TBase>
void TskSkinBound<TBase>::Paint() {
    if (this->Width() <= 0 || this->Height() <= 0)
        return;
    FetchSkinParams();
    PaintThroughBitmap(
        this->Canvas(), this->Width(), this->Height(), Skinned(), [this](TBitmap& b) { DrawSkinImage(b); },
        [this](TBitmap& b) { DrawDefaultImage(b); });
}

// The member bodies exist only in this unit, so a further TBase needs its own line here to link.
template class TskSkinBound<TCustomControl>;
template class TskSkinBound<TGraphicControl>;

}  // namespace corvane
