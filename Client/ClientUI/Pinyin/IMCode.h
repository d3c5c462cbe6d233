#pragma once
// Pinyin of nicknames for the user search: the initials or whole syllables
// of each Chinese character, upper-cased.

#include <string>
#include <string_view>

// Bits of GbkToPinyin's flags.
inline constexpr int kPinyinWholeSyllables = 1;  // else the initials only
inline constexpr int kPinyinMarkUnknown = 2;     // "?" for a character without a reading
inline constexpr int kPinyinKeepOthers = 4;      // keep characters that are not letters or digits

// The pinyin of a GBK text, cut to its first `maxLen` characters. Digits and
// ASCII letters (full-width ones too) pass upper-cased, the numbered forms
// give their numbers and Greek letters their Latin spelling. A negative
// `flags` gives the empty text.
std::string GbkBytesToPinyin(std::string_view gbk, int flags, int maxLen);

// The same for a UTF-8 text; the result is UTF-8.
std::string GbkToPinyin(std::string_view utf8, int flags, int maxLen);
