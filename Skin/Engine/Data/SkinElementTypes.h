#pragma once
// The type tables of the two list sections: the type word of an entry of
// "SKINCONTROLS" or "SKINOBJECTS" (compared exactly, case-sensitively) names
// the description class created for it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Skin/Engine/Data/SkinDataControl.h"
#include "Skin/Engine/Data/SkinDataObject.h"

namespace corvane {

// A new description of the class of `type`, named `name`; nullptr for a type
// that is not in the table (an empty type included).
std::unique_ptr<TskDataSkinControl> CreateSkinControl(std::string_view type, std::string name);
std::unique_ptr<TskDataSkinObject> CreateSkinObject(std::string_view type, std::string name);

// The type words of each table, in table order.
const std::vector<std::string_view>& SkinControlTypes();
const std::vector<std::string_view>& SkinObjectTypes();

}  // namespace corvane
