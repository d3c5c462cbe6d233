#pragma once
// The font text in which the user's fonts are stored: six
// fields separated by "," - font name, size in points, colour (decimal value
// of the platform colour), bold, italic, underline ("1" or "0"). Example:
// the default "宋体,9,0,0,0,0".

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Gui/GraphicsObjects.h"

constexpr const char* kDefaultFontText = "宋体,9,0,0,0,0";

struct TFontFields {
    std::string Name;
    int Size = 0;
    corvane::TColor Color = 0;
    corvane::TFontStyles Style = 0;
};

// The font a text describes; nothing when it has fewer than six fields or a
// size, colour or flag that is not a number (a stored text may be damaged).
std::optional<TFontFields> ReadFontText(std::string_view text);

// The text of a font: "宋体" for a font without a name, 9 for a size of 0.
std::string FontFieldsText(const TFontFields& font);
