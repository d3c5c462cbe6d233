#pragma once
// The windowless skinned control: painted on its parent's canvas, fed by its
// parent's mouse messages, without region or focus. It finds its element by
// name like the windowed one and paints through one off-screen bitmap.

#include <string>

#include "Platform/Gui/Bitmap.h"
#include "Platform/Gui/CustomControl.h"
#include "Platform/Gui/ImageList.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane {

class TskGraphicSkinControl : public TGraphicControl {
public:
    explicit TskGraphicSkinControl(TComponent* owner);

    TskSkinData* SkinData() const { return skinData_; }
    virtual void SetSkinData(TskSkinData* value);
    const std::string& SkinDataName() const { return skinDataName_; }
    void SetSkinDataName(const std::string& name) { skinDataName_ = name; }
    int ElementIndex() const { return elementIndex_; }

    std::string HintTitle;
    int HintImageIndex = 0;
    TCustomImageList* HintImageList = nullptr;

    virtual void BeforeChangeSkinData() { elementIndex_ = -1; }
    virtual void ChangeSkinData();
    void SkinDataFreed();

protected:
    void Paint() override;
    virtual void FetchSkinParams();
    virtual void DrawDefaultImage(TBitmap& /*bitmap*/) {}
    virtual void DrawSkinImage(TBitmap& /*bitmap*/) {}
    const TskDataSkinControl* Element() const;
    bool Skinned() const { return elementIndex_ != -1; }

    int elementIndex_ = -1;

private:
    TskSkinData* skinData_ = nullptr;
    std::string skinDataName_;
};

}  // namespace corvane
