#pragma once
// The lists of Reply.dat as ini text, apart from the file and the windows:
// a section's values in file order, and a list written back as the keys
// "1".."N" of its section.

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/IniText.h"

std::vector<std::string> ReadReplyTexts(const corvane::TIniText& ini, std::string_view section);

// Replaces the section, leaving the others as they are. Each text reads back
// as written: one that the reading would trim or unquote is written in
// quotes, and a line break becomes a space (a line of the file holds one text).
void WriteReplyTexts(corvane::TIniText& ini, std::string_view section, const std::vector<std::string>& texts);
