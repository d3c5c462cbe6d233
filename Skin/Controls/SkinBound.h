#pragma once
// What every skinned control carries, windowed or not: the loaded skin it is
// bound to (SkinData) and one of its elements by name (SkinDataName). The
// element is looked up again at every paint and the whole area painted
// through one off-screen bitmap: the element's picture when the skin has the
// element, a plain look in system colours when it has not. It never owns the
// skin or anything in it. TBase is the window layer's windowed or windowless
// painting control.

#include <string>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/ImageList.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane {

template <class TBase>
class TskSkinBound : public TBase {
public:
    explicit TskSkinBound(TComponent* owner) : TBase(owner) {}

    TskSkinData* SkinData() const { return skinData_; }
    virtual void SetSkinData(TskSkinData* value);
    const std::string& SkinDataName() const { return skinDataName_; }
    // Stores the name only: a later SetSkinData or ChangeSkinData applies it.
    virtual void SetSkinDataName(const std::string& name) { skinDataName_ = name; }
    // Position of the element in the skin's control list; -1 unskinned.
    int ElementIndex() const { return elementIndex_; }

    std::string HintTitle;
    int HintImageIndex = 0;
    TCustomImageList* HintImageList = nullptr;

    // The skin is about to be reloaded: read nothing of it until ChangeSkinData.
    virtual void BeforeChangeSkinData() { elementIndex_ = -1; }
    // The skin was (re)loaded: look the element up afresh and repaint.
    virtual void ChangeSkinData();
    // The skin object is going away: forget it and paint the plain look.
    void SkinDataFreed();

protected:
    void Paint() override;
    virtual void FetchSkinParams();
    virtual void DrawDefaultImage(TBitmap& /*bitmap*/) {}
    virtual void DrawSkinImage(TBitmap& /*bitmap*/) {}
    // The element description, or null when unskinned.
    const TskDataSkinControl* Element() const;
    bool Skinned() const { return elementIndex_ != -1; }

    int elementIndex_ = -1;

private:
    TskSkinData* skinData_ = nullptr;
    std::string skinDataName_;
};

extern template class TskSkinBound<TCustomControl>;
extern template class TskSkinBound<TGraphicControl>;

}  // namespace corvane
