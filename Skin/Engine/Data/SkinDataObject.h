#pragma once
// Descriptions of the frame and menu objects (entries of "SKINOBJECTS"):
// caption buttons, frame buttons, the caption, animated objects, user objects,
// pop-up menu items and the items and buttons of the main menu bar.
//
// Picture rule: SkinRect lies in the main frame picture unless
// SkinRectInAPicture is set, then in the numbered picture ActivePictureIndex;
// ActiveSkinRect and InActiveSkinRect lie in ActivePictureIndex.

#include <cstdint>
#include <string>
#include <string_view>

#include "Skin/Engine/Data/SkinFieldVisitor.h"
#include "Skin/Engine/Data/SkinIni.h"
#include "Skin/Engine/Data/SkinTypes.h"

namespace corvane {

class TskDataSkinObject {
public:
    explicit TskDataSkinObject(std::string name) : IDName(std::move(name)) {}
    virtual ~TskDataSkinObject() = default;
    TskDataSkinObject(const TskDataSkinObject&) = delete;
    TskDataSkinObject& operator=(const TskDataSkinObject&) = delete;

    // Reads the section named IDName.
    virtual void LoadFromIni(const TskSkinIni& ini);
    // Erases the section IDName and writes every key of the class.
    virtual void SaveToIni(TskSkinIni& ini);
    virtual void VisitFields(TskFieldVisitor& v);
    virtual std::string_view ClassName() const { return "TskDataSkinObject"; }

    std::string IDName;
    std::string Hint = "";
    bool SkinRectInAPicture = false;
    TskRect SkinRect;
    TskRect ActiveSkinRect;
    std::int32_t ActivePictureIndex = -1;
    std::int32_t ActiveMaskPictureIndex = -1;
    TskRect InActiveSkinRect;
    bool Morphing = false;
    TskMorphKind MorphKind = TskMorphKind::Default;
    std::int32_t GlowLayerPictureIndex = -1;
    std::int32_t GlowLayerMaskPictureIndex = -1;
    std::int32_t GlowLayerOffsetX = 0;
    std::int32_t GlowLayerOffsetY = 0;
    std::int32_t GlowLayerAlphaBlendValue = 255;

protected:
    // Fix-ups a class makes after its keys were read.
    virtual void AfterLoad() {}
};

// Type "userobject": reads only "skinrect"; every other base field keeps its
// constructor value.
class TskDataUserObject : public TskDataSkinObject {
public:
    using TskDataSkinObject::TskDataSkinObject;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataUserObject"; }
};

// Type "button": pressed and disabled images (the disabled one under the key
// "disableskinrsect") and three alpha-mask pictures.
class TskDataSkinButton : public TskDataSkinObject {
public:
    using TskDataSkinObject::TskDataSkinObject;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinButton"; }

    TskRect DownRect;
    TskRect DisableSkinRsect;
    std::int32_t AlphaMaskPictureIndex = -1;
    std::int32_t AlphaMaskActivePictureIndex = -1;
    std::int32_t AlphaMaskInActivePictureIndex = -1;
};

// Type "stdbutton" (and "mainmenubarbutton"): a caption button with its
// command and the images of its restore state.
class TskDataSkinStdButton : public TskDataSkinButton {
public:
    using TskDataSkinButton::TskDataSkinButton;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinStdButton"; }

    TskSkinCommand Command = TskSkinCommand::Default;
    std::string RestoreHint = "";
    TskRect RestoreRect;
    TskRect RestoreActiveRect;
    TskRect RestoreDownRect;
    TskRect RestoreInActiveRect;

protected:
    void AfterLoad() override;
};

// Type "mainmenubarbutton": the MDI buttons of the main menu bar.
class TskDataSkinMainMenuBarButton : public TskDataSkinStdButton {
public:
    using TskDataSkinStdButton::TskDataSkinStdButton;
    std::string_view ClassName() const override { return "TskDataSkinMainMenuBarButton"; }
};

// Type "animate": an animated frame object with a command like the caption buttons.
class TskDataSkinAnimate : public TskDataSkinObject {
public:
    using TskDataSkinObject::TskDataSkinObject;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinAnimate"; }

    std::int32_t CountFrames = 1;
    bool Cycle = false;
    bool ButtonStyle = false;
    std::int32_t TimerInterval = 50;
    TskSkinCommand Command = TskSkinCommand::Default;
    TskRect DownSkinRect;
    std::string RestoreHint = "";
    TskRect RestoreRect;
    TskRect RestoreActiveRect;
    TskRect RestoreDownRect;
    TskRect RestoreInActiveRect;

protected:
    void AfterLoad() override;
};

// Type "menuitem": an item of the skinned pop-up menus.
class TskDataSkinMenuItem : public TskDataSkinObject {
public:
    using TskDataSkinObject::TskDataSkinObject;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinMenuItem"; }

    TskRect DividerRect;
    std::int32_t DividerLeftOffset = 0;
    std::int32_t DividerRightOffset = 0;
    std::int32_t ItemLeftOffset = 0;
    std::int32_t ItemRightOffset = 0;
    std::string FontName = "Arial";
    std::int32_t FontHeight = 14;
    TskFontStyles FontStyle = 0;
    TskColor UnEnabledFontColor{};
    TskColor FontColor{};
    TskColor ActiveFontColor{};
    TskRect TextRect;
    TskRect ImageRect;
    bool UseImageColor = false;
    TskColor ImageColor{};
    TskColor ActiveImageColor{};
    bool StretchEffect = false;
    bool DividerStretchEffect = false;
    bool InActiveStretchEffect = false;
    TskRect AnimateSkinRect;
    std::int32_t FrameCount = 0;
    std::int32_t AnimateInterval = 25;
    bool InActiveAnimation = false;
    bool InActiveTransparent = false;
    TskRect CheckImageRect;
    TskRect ActiveCheckImageRect;
    TskRect RadioImageRect;
    TskRect ActiveRadioImageRect;
    TskRect ArrowImageRect;
    TskRect ActiveArrowImageRect;

protected:
    void AfterLoad() override;
};

// Base of the main menu bar's items; not created under a type of its own.
class TskDataSkinMainMenuItem : public TskDataSkinObject {
public:
    using TskDataSkinObject::TskDataSkinObject;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinMainMenuItem"; }

    TskRect DownRect;
    std::string FontName = "Arial";
    std::int32_t FontHeight = 14;
    TskFontStyles FontStyle = 0;
    TskColor FontColor{};
    TskColor ActiveFontColor{};
    TskColor DownFontColor{};
    TskColor UnEnabledFontColor{};
    TskRect TextRect;
    std::int32_t ItemLeftOffset = 0;
    std::int32_t ItemRightOffset = 0;
    bool StretchEffect = false;
    TskRect AnimateSkinRect;
    std::int32_t FrameCount = 0;
    std::int32_t AnimateInterval = 25;
    bool InActiveAnimation = false;
};

// Type "mainmenubaritem".
class TskDataSkinMainMenuBarItem : public TskDataSkinMainMenuItem {
public:
    using TskDataSkinMainMenuItem::TskDataSkinMainMenuItem;
    std::string_view ClassName() const override { return "TskDataSkinMainMenuBarItem"; }
};

// Type "caption": the frame's caption text, its frames and text effects.
class TskDataSkinCaption : public TskDataSkinObject {
public:
    using TskDataSkinObject::TskDataSkinObject;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinCaption"; }

    std::string FontName = "Arial";
    std::int32_t FontHeight = 14;
    TskFontStyles FontStyle = 0;
    TskColor FontColor{};
    TskColor ActiveFontColor{};
    TskColor ShadowColor{};
    TskColor ActiveShadowColor{};
    bool Shadow = false;
    TskAlignment Alignment = TskAlignment::Center;
    TskRect TextRect;
    TskRect FrameRect;
    TskRect ActiveFrameRect;
    std::int32_t FrameLeftOffset = 0;
    std::int32_t FrameRightOffset = 0;
    TskRect FrameTextRect;
    bool Light = false;
    TskColor LightColor{};
    TskColor ActiveLightColor{};
    bool StretchEffect = false;
    TskRect AnimateSkinRect;
    std::int32_t FrameCount = 0;
    std::int32_t AnimateInterval = 25;
    bool InActiveAnimation = false;
    bool FullFrame = false;
    bool GlowEffect = false;
    bool VistaGlowEffect = false;
    bool VistaGlowInActiveEffect = false;
    bool GlowInActiveEffect = false;
    std::int32_t GlowSize = 3;
    TskColor GlowColor{};
    TskColor GlowActiveColor{};
    std::int32_t GlowOffset = 0;
    bool ReflectionEffect = false;
    TskColor ReflactionColor{};
    TskColor ReflactionActiveColor{};
    std::int32_t ReflectionOffset = 0;
    TskRect DividerRect;
    TskRect InActiveDividerRect;
    bool DividerTransparent = false;
    TskColor DividerTransparentColor{};
    std::int32_t QuickButtonAlphaMaskPictureIndex = -1;
};

}  // namespace corvane
