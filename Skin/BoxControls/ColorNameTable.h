#pragma once
// The platform's named colours in their fixed order: 16 standard, 4
// extended, then the system group (system colours, clDefault and clNone).

#include <array>
#include <string>

#include "Platform/Base/Colors.h"

namespace corvane {

struct TNamedColor {
    const char* name;
    TColor value;
};

constexpr int StandardColorCount = 16;
constexpr int ExtendedColorCount = 4;
extern const std::array<TNamedColor, 52> ColorNameTable;

// "clMoneyGreen" as "Money Green": no leading "cl", a blank before every
// capital after the first character.
std::string PrettyColorName(const std::string& name);

}  // namespace corvane
