#pragma once
// The room's bad-word filter: each word of the list, in list order, becomes
// "***" wherever it occurs in the text of a chat line (case-sensitive). Tags
// and character references are left alone, and matches are whole characters
// since both line and words are UTF-8. Empty words are skipped.

#include <string>
#include <string_view>
#include <vector>

std::string FilterBadWords(std::string_view html, const std::vector<std::string>& words);
