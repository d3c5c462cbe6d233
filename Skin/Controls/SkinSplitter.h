#pragma once
// The platform splitter drawn from a "hsplitter" or "vsplitter" element: a
// three-part strip along its length with an optional gripper in the middle.
// Dragging is the platform splitter's.

#include <string>

#include "Platform/Gui/Splitter.h"
#include "Skin/Controls/SkinElementFace.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane {

class TskSkinSplitter : public TSplitter {
public:
    explicit TskSkinSplitter(TComponent* owner);

    TskSkinData* SkinData() const { return skinData_; }
    void SetSkinData(TskSkinData* value);
    const std::string& SkinDataName() const { return skinDataName_; }
    void SetSkinDataName(const std::string& name) { skinDataName_ = name; }
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    // The thickness while unskinned or transparent.
    int DefaultSize() const { return defaultSize_; }
    void SetDefaultSize(int value) { defaultSize_ = value; }
    int ElementIndex() const { return elementIndex_; }

    // Re-reads the element and takes its thickness.
    void ChangeSkinData();

protected:
    void Paint() override;

private:
    void FetchSkinParams();

    TskSkinData* skinData_ = nullptr;
    std::string skinDataName_ = "vsplitter";
    bool transparent_ = false;
    int defaultSize_ = 10;
    int elementIndex_ = -1;
    TskElementGeometry geometry_;
    const TPixelImage* picture_ = nullptr;
    skin::TRect gripperRect_;
    bool gripperTransparent_ = false;
    TColor gripperTransparentColor_ = clBlack;
};

}  // namespace corvane
