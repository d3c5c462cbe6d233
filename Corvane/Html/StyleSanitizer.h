#pragma once
// Inline CSS from other users (chat fonts, notice styles) reduced to simple
// text properties. The system's own editor writes "color=#FF0000" inside a
// style; that is read as "color: #FF0000" so the line keeps the colour its
// author chose.

#include <string>
#include <string_view>

namespace corvane {

// The declarations of `css` whose property is a simple text property and whose
// value is plain (no url(), expression(), escapes or comments), written as
// "name: value" joined by "; ". Bare hexadecimal colours get their "#".
// Empty when nothing is left.
std::string SanitizeStyle(std::string_view css);

// A colour value as an HTML colour: "#" added to three or six bare hexadecimal
// digits; empty when the value is not a plain colour word or number.
std::string SanitizeColorValue(std::string_view value);

// The same two, appended to `out`: false, appending nothing, when nothing is
// left. A "color" declaration whose value (as written) `keepColor` refuses
// is left out as well.
bool AppendSanitizedStyle(std::string_view css, std::string& out,
                          bool (*keepColor)(std::string_view) = nullptr);
bool AppendSanitizedColorValue(std::string_view value, std::string& out);

}  // namespace corvane
