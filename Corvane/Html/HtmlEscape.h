#pragma once
// Escaping of plain texts (nicknames, gift names) where the HTML is built.

#include <string>
#include <string_view>

namespace corvane {

// "<", ">", "&", double and single quotes as entities; the text is cut before
// its first line break, as a nickname never spans lines.
std::string EscapeHtmlText(std::string_view text);

}  // namespace corvane
