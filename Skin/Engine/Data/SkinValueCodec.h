#pragma once
// Readers and writers of the skin ini's value formats. Every reader takes the
// ini, the section and the key and falls back to the key's default; word
// values compare exactly and case-sensitively.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Skin/Engine/Data/SkinIni.h"
#include "Skin/Engine/Data/SkinTypes.h"

namespace corvane {

// Counts of name lists ("count", "activepicturescount") above this are a
// broken skin, not a list to walk.
constexpr std::int32_t kMaxSkinListCount = 65536;

// The integer conversion: leading spaces, an optional sign, then "$", "x",
// "X", "0x" or "0X" and up to 32 bits of hexadecimal digits, or decimal digits
// within the signed 32-bit range. Anything else gives nothing.
std::optional<std::int32_t> SkinStrToInt(std::string_view text);

std::int32_t ReadInteger(const TskSkinIni& ini, std::string_view section, std::string_view key,
                         std::int32_t def);
void WriteInteger(TskSkinIni& ini, std::string_view section, std::string_view key, std::int32_t value);
std::string ReadString(const TskSkinIni& ini, std::string_view section, std::string_view key,
                       std::string_view def);

bool ReadBoolean(const TskSkinIni& ini, std::string_view section, std::string_view key);
void WriteBoolean(TskSkinIni& ini, std::string_view section, std::string_view key, bool value);

// The piece rule: "," separates pieces, digits are kept, every other
// character (the minus sign too) is dropped. A piece without digits or beyond
// the 32-bit range throws EskSkinError("'<piece>' is not a valid integer value").
TskPoint ParsePoint(std::string_view text);
TskRect ParseRect(std::string_view text);
TskPoint ReadPoint(const TskSkinIni& ini, std::string_view section, std::string_view key);
TskRect ReadRect(const TskSkinIni& ini, std::string_view section, std::string_view key);
void WritePoint(TskSkinIni& ini, std::string_view section, std::string_view key, TskPoint value);
void WriteRect(TskSkinIni& ini, std::string_view section, std::string_view key, const TskRect& value);

TskFontStyles ReadFontStyles(const TskSkinIni& ini, std::string_view section, std::string_view key);
void WriteFontStyles(TskSkinIni& ini, std::string_view section, std::string_view key, TskFontStyles value);

TskAlignment ReadAlignment(const TskSkinIni& ini, std::string_view section, std::string_view key);
void WriteAlignment(TskSkinIni& ini, std::string_view section, std::string_view key, TskAlignment value);

TskStretchType ReadStretchType(const TskSkinIni& ini, std::string_view section, std::string_view key);
void WriteStretchType(TskSkinIni& ini, std::string_view section, std::string_view key, TskStretchType value);

TskMorphKind ReadMorphKind(const TskSkinIni& ini, std::string_view section, std::string_view key);
void WriteMorphKind(TskSkinIni& ini, std::string_view section, std::string_view key, TskMorphKind value);

TskInActiveEffect ReadInActiveEffect(const TskSkinIni& ini, std::string_view section, std::string_view key);

TskSkinCommand ReadSkinCommand(const TskSkinIni& ini, std::string_view section, std::string_view key);
void WriteSkinCommand(TskSkinIni& ini, std::string_view section, std::string_view key, TskSkinCommand value);

// The integer at `countKey` (default 0) as the length of a list; a count above
// kMaxSkinListCount throws EskSkinError.
std::int32_t ReadListCount(const TskSkinIni& ini, std::string_view section, std::string_view countKey);

// The list rule: the count at Name + "count" (ReadListCount), then the strings
// at keys "0" .. count-1, appended to `list`.
void ReadStrings(const TskSkinIni& ini, std::string_view section, std::string_view name,
                 std::vector<std::string>& list);

// The readers above on a value found already (TskSkinIni::FindValue; nullptr
// when its key is missing), for a description that reads many keys of one
// section it looked up once.
std::int32_t IntegerValue(const std::string_view* found, std::int32_t def);
bool BooleanValue(const std::string_view* found);
TskPoint PointValue(const std::string_view* found);
TskRect RectValue(const std::string_view* found);
TskFontStyles FontStylesValue(const std::string_view* found);
TskAlignment AlignmentValue(const std::string_view* found);
TskStretchType StretchTypeValue(const std::string_view* found);
TskMorphKind MorphKindValue(const std::string_view* found);
TskInActiveEffect InActiveEffectValue(const std::string_view* found);
TskSkinCommand SkinCommandValue(const std::string_view* found);

// True when the five sections of a complete skin exist.
bool CheckSkinIniSections(const TskSkinIni& ini);

}  // namespace corvane
