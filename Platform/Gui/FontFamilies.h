#pragma once
// The installed font families as the system's family enumeration reports
// them: one record per family with its font type bits, character set and
// pitch, so that callers can filter the way font pickers do.

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Gui/GraphicsObjects.h"

namespace corvane {

constexpr unsigned RASTER_FONTTYPE = 1, DEVICE_FONTTYPE = 2, TRUETYPE_FONTTYPE = 4;
constexpr TFontCharset SYMBOL_CHARSET = 2, OEM_CHARSET = 255;
constexpr std::uint8_t VARIABLE_PITCH = 0, FIXED_PITCH = 1;

struct TFontFamily {
    std::string Name;
    unsigned FontType = 0;
    TFontCharset CharSet = DEFAULT_CHARSET;
    std::uint8_t Pitch = VARIABLE_PITCH;
};

// What the font database knows of one family, in the terms of the record.
struct TFontFamilyTraits {
    bool Scalable = false;  // outline glyphs at any size
    bool FixedPitch = false;
    bool Latin = false;   // covers the Latin writing system
    bool Symbol = false;  // a symbol font
};

TFontFamily DescribeFontFamily(const std::string& name, const TFontFamilyTraits& traits);

// A family name as the user knows it: without the "[foundry]" the font
// database adds when several foundries make a family of that name.
std::string FamilyName(const std::string& databaseName);

// The screen's font families by their family names, in the database's
// order, each once.
std::vector<TFontFamily> EnumFontFamilies();

}  // namespace corvane
