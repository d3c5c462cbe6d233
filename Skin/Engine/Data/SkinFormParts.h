#pragma once
// The fixed sections of a skin ini that describe the form frame and the
// form-wide windows. Plain records: one public field per key.

#include <cstdint>
#include <string>

#include "Skin/Engine/Data/SkinFieldVisitor.h"
#include "Skin/Engine/Data/SkinIni.h"
#include "Skin/Engine/Data/SkinTypes.h"

namespace corvane {

// The form frame cut from the main picture (section "FORMINFO"). Points and
// rectangles are coordinates in the main picture.
class TskFormInfo {
public:
    static constexpr const char* kSection = "FORMINFO";
    // Reads the section with its post-processing; `hasMask` when the skin names a mask picture.
    void LoadFromIni(const TskSkinIni& ini, bool hasMask);
    void VisitFields(TskFieldVisitor& v);

    TskPoint LeftTopPoint;
    TskPoint RightTopPoint;
    TskPoint LeftBottomPoint;
    TskPoint RightBottomPoint;
    TskRect ClientRect;
    std::int32_t BGPictureIndex = -1;
    std::int32_t MDIBGPictureIndex = -1;
    bool LeftStretch = false;
    bool RightStretch = false;
    bool TopStretch = false;
    bool BottomStretch = false;
    bool StretchEffect = false;
    TskStretchType StretchType = TskStretchType::Full;
    bool MDIBGStretchEffect = false;
    TskStretchType MDIBGStretchType = TskStretchType::Full;
    TskRect MaskRectArea;
    TskPoint HitTestLeftTopPoint;
    TskPoint HitTestRightTopPoint;
    TskPoint HitTestLeftBottomPoint;
    TskPoint HitTestRightBottomPoint;
    TskRect ButtonsRect;
    TskRect CaptionRect;
    std::int32_t ButtonsOffset = 0;
    bool ButtonsInLeft = false;
    bool MainMenuPopupUp = false;
    std::int32_t BorderWidth = 0;
    std::int32_t FormMinWidth = 0;
    std::int32_t FormMinHeight = 0;
    bool MDITabsTransparent = false;
    bool MainMenuBarTransparent = false;
    bool AutoRenderingInActiveImage = false;
    TskInActiveEffect InActiveEffect = TskInActiveEffect::Brightness;
};

// Frame of the skinned pop-up menu windows (section "POPUPWINDOW").
class TskDataSkinPopupWindow {
public:
    static constexpr const char* kSection = "POPUPWINDOW";
    void LoadFromIni(const TskSkinIni& ini);
    void VisitFields(TskFieldVisitor& v);

    std::int32_t WindowPictureIndex = -1;
    std::int32_t MaskPictureIndex = -1;
    TskPoint LeftTopPoint;
    TskPoint RightTopPoint;
    TskPoint LeftBottomPoint;
    TskPoint RightBottomPoint;
    TskRect ItemsRect;
    TskColor ScrollMarkerColor{};
    TskColor ScrollMarkerActiveColor{};
    bool TopStretch = false;
    bool LeftStretch = false;
    bool RightStretch = false;
    bool BottomStretch = false;
    bool StretchEffect = false;
    TskStretchType StretchType = TskStretchType::Full;
};

// Layered alpha frame around skinned forms (section "LAYERFRAME");
// PictureIndex -1 means the skin has none.
class TskDataSkinLayerFrame {
public:
    static constexpr const char* kSection = "LAYERFRAME";
    void LoadFromIni(const TskSkinIni& ini);
    void VisitFields(TskFieldVisitor& v);

    std::int32_t PictureIndex = -1;
    std::int32_t MaskPictureIndex = -1;
    std::int32_t InActivePictureIndex = -1;
    std::int32_t InActiveMaskPictureIndex = -1;
    TskPoint LeftTopPoint;
    TskPoint RightTopPoint;
    TskPoint LeftBottomPoint;
    TskPoint RightBottomPoint;
    TskRect ClientRect;
    std::int32_t AlphaBlendValue = 255;
    std::int32_t InActiveAlphaBlendValue = 255;
    TskRect BorderRect;
    bool HitTestEnable = false;
    bool FullBorder = false;
    std::int32_t HitTestSize = 0;
    TskRect CaptionRect;
    TskPoint HitTestLeftTopPoint;
    TskPoint HitTestRightTopPoint;
    TskPoint HitTestLeftBottomPoint;
    TskPoint HitTestRightBottomPoint;
    TskRect ButtonsRect;
    TskRect SysMenuButtonRect;
    bool FullStretch = false;
    std::int32_t RollUpFormHeight = 0;
    std::int32_t ButtonsTopOffset = 0;
    std::int32_t SysButtonTopOffset = 0;
    std::int32_t BlurMaskPictureIndex = -1;
    TskRect IntersectBlurMaskRect;
    TskRect ExcludeBlurMaskRect;
    std::int32_t LeftOffset = 0;
    std::int32_t TopOffset = 0;
    std::int32_t WidthOffset = 0;
    std::int32_t HeightOffset = 0;
};

// Frame and font of the skinned hint windows (section "HINTWINDOW").
class TskDataSkinHintWindow {
public:
    static constexpr const char* kSection = "HINTWINDOW";
    void LoadFromIni(const TskSkinIni& ini);
    void VisitFields(TskFieldVisitor& v);

    std::int32_t WindowPictureIndex = -1;
    std::int32_t MaskPictureIndex = -1;
    TskPoint LeftTopPoint;
    TskPoint RightTopPoint;
    TskPoint LeftBottomPoint;
    TskPoint RightBottomPoint;
    TskRect ClientRect;
    std::string FontName = "Arial";
    TskFontStyles FontStyle = 0;
    std::int32_t FontHeight = 12;
    TskColor FontColor{};
    bool TopStretch = false;
    bool LeftStretch = false;
    bool RightStretch = false;
    bool BottomStretch = false;
    bool StretchEffect = false;
    TskStretchType StretchType = TskStretchType::Full;
};

// Colours for the plain parts of controls (section "SKINCOLORS").
class TskSkinColors {
public:
    static constexpr const char* kSection = "SKINCOLORS";
    // The eight system colour defaults again.
    void SetDefaultColors();
    void LoadFromIni(const TskSkinIni& ini);
    void VisitFields(TskFieldVisitor& v);

    TskColor CBtnFace = SkinSystemColor(15);
    TskColor CBtnText = SkinSystemColor(18);
    TskColor CWindow = SkinSystemColor(5);
    TskColor CWindowText = SkinSystemColor(8);
    TskColor CHighLight = SkinSystemColor(13);
    TskColor CHighLightText = SkinSystemColor(14);
    TskColor CBtnHighLight = SkinSystemColor(20);
    TskColor CBtnShadow = SkinSystemColor(16);
};

}  // namespace corvane
