#pragma once
// Base classes of the control descriptions (entries of "SKINCONTROLS"). A
// description has one public field per key of its section; loading reads the
// base class's keys first, then the class's own, each with its key's default,
// so after a load every field has its ini value or its default. Skinned
// controls find a description by name, check its class (dynamic_cast) and
// read the fields; they never change them.

#include <cstdint>
#include <string>
#include <string_view>

#include "Skin/Engine/Data/SkinFieldVisitor.h"
#include "Skin/Engine/Data/SkinIni.h"
#include "Skin/Engine/Data/SkinTypes.h"

namespace corvane {

class TskDataSkinControl {
public:
    explicit TskDataSkinControl(std::string name) : IDName(std::move(name)) {}
    virtual ~TskDataSkinControl() = default;
    TskDataSkinControl(const TskDataSkinControl&) = delete;
    TskDataSkinControl& operator=(const TskDataSkinControl&) = delete;

    // Reads the section named IDName.
    virtual void LoadFromIni(const TskSkinIni& ini);
    // Erases the section IDName and writes every key of the class.
    virtual void SaveToIni(TskSkinIni& ini);
    // Every field with its key and default, base class first.
    virtual void VisitFields(TskFieldVisitor& v);
    virtual std::string_view ClassName() const { return "TskDataSkinControl"; }

    std::string IDName;
    std::int32_t PictureIndex = -1;
    std::int32_t MaskPictureIndex = -1;
    TskRect SkinRect;
};

// The nine-part frame shared by the framed elements. The points and ClientRect
// are measured from the top-left corner of SkinRect (and of each state
// rectangle, which share its layout):
//
//   +----+--------------+----+
//   | LT |     top      | RT |   LT, RT, LB, RB: inner corners of the corner pieces
//   +----+--------------+----+
//   |left|  ClientRect  |rght|   edges tiled unless their stretch flag is set
//   +----+--------------+----+
//   | LB |    bottom    | RB |   client tiled, or stretched by StretchType
//   +----+--------------+----+
class TskDataSkinCustomControl : public TskDataSkinControl {
public:
    using TskDataSkinControl::TskDataSkinControl;
    void VisitFields(TskFieldVisitor& v) override;
    std::string_view ClassName() const override { return "TskDataSkinCustomControl"; }

    TskPoint LeftTopPoint;
    TskPoint RightTopPoint;
    TskPoint LeftBottomPoint;
    TskPoint RightBottomPoint;
    TskRect ClientRect;
    bool StretchEffect = false;
    TskStretchType StretchType = TskStretchType::Full;
    bool LeftStretch = false;
    bool TopStretch = false;
    bool RightStretch = false;
    bool BottomStretch = false;
};

}  // namespace corvane
