#pragma once
// The platform bevel with its two colours from a "bevel" element, and a thin
// centred divider look (DividerMode).

#include <string>

#include "Platform/Gui/Bevel.h"
#include "Skin/Engine/Data/SkinData.h"

namespace corvane {

class TskSkinBevel : public TBevel {
public:
    explicit TskSkinBevel(TComponent* owner);

    TskSkinData* SkinData() const { return skinData_; }
    void SetSkinData(TskSkinData* value);
    const std::string& SkinDataName() const { return skinDataName_; }
    void SetSkinDataName(const std::string& name) { skinDataName_ = name; }
    bool DividerMode() const { return dividerMode_; }
    void SetDividerMode(bool value);
    TColor LightColor() const { return lightColor_; }
    TColor DarkColor() const { return darkColor_; }

    // Re-reads the element's colours and repaints.
    void ChangeSkinData();

protected:
    void Paint() override;

private:
    void Frame(const TRect& r, TColor first, TColor second);
    void Line(int x1, int y1, int x2, int y2, TColor color);

    TskSkinData* skinData_ = nullptr;
    std::string skinDataName_ = "bevel";
    bool dividerMode_ = false;
    TColor lightColor_ = clBtnHighlight;
    TColor darkColor_ = clBtnShadow;
};

}  // namespace corvane
