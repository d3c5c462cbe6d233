/*
 * Turns the text values of a skin ini into numbers, points, rectangles, enumerations and sets, and
 * writes them back as text. The functions ending in Value work on a pointer to the found text,
 * null when the key is missing; the Read functions look the key up and pass the result to them.
 * Integers fall back to a default when they cannot be read, while points and rectangles throw
 * EskSkinError. Word values never fail: a missing key and an unknown word each give a fixed
 * member, and the two can differ.
 */
#include "Skin/Engine/Data/SkinValueCodec.h"

#include <array>
#include <limits>
#include <string_view>

#include "Platform/Base/Text.h"

namespace corvane {
namespace {

// A value as it stands in the ini, or `def` when its key is missing.
std::string_view ValueOr(const std::string_view* value, std::string_view def) {
    // Only a missing key gives the default. A key with empty text returns the empty text, which
    // the callers below treat differently.
    return value ? *value : def;
}

// The strict counterpart of IntegerValue: what cannot be read throws instead of giving a default.
std::int32_t PieceToInt(const std::string& piece) {
    std::optional<std::int32_t> v = SkinStrToInt(piece);
    if (!v)
        throw EskSkinError("'" + piece + "' is not a valid integer value");
    return *v;
}

// The digits of the first pieces of a comma-separated list. Pieces beyond
// the fourth carry no meaning; missing ones are empty and fail the
// conversion like an empty piece in the text.
std::array<std::string, 4> SplitPieces(std::string_view text) {
    std::array<std::string, 4> pieces;
    std::size_t piece = 0;
    for (char c : text) {
        if (c == ',') {
            // The fourth comma ends the scan before the index could leave the array.
            if (++piece == pieces.size())
                break;
        } else if (c >= '0' && c <= '9') {
            // Characters other than digits and commas are skipped, so "1 0, 20" gives the pieces
            // "10" and "20".
            pieces[piece] += c;
        }
    }
    return pieces;
}

// The numbers of the first `N` pieces of a comma-separated list, each read
// from its digits alone as SplitPieces and PieceToInt read it, in one pass
// without a string per piece (a skin holds thousands of points and
// rectangles); nothing when a piece has no digit or is too large, which the
// caller then reports through PieceToInt.
template <std::size_t N>
std::optional<std::array<std::int32_t, N>> PieceNumbers(std::string_view text) {
    constexpr std::uint64_t kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    std::array<std::uint64_t, N> values{};
    // Tells a piece without digits from a real zero, since both leave 0 in `values`: "10,,30,40"
    // fails on its second piece, "10,0,30,40" does not.
    std::array<bool, N> seen{};
    std::size_t piece = 0;
    for (char c : text) {
        if (c == ',') {
            if (++piece == N)
                break;
        } else if (c >= '0' && c <= '9') {
            values[piece] = values[piece] * 10 + static_cast<std::uint64_t>(c - '0');
            // Checked after every digit, so the 64-bit value stays below about 2^35 and cannot
            // wrap however long the piece is. The limit is the one SkinStrToInt puts on plain
            // decimals, so both paths refuse the same pieces.
            if (values[piece] > kMax)
                return std::nullopt;
            seen[piece] = true;
        }
    }
    std::array<std::int32_t, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!seen[i])
            return std::nullopt;
        numbers[i] = static_cast<std::int32_t>(values[i]);
    }
    return numbers;
}

// The position of a word is the numeric value of its TskMorphKind member, because the code below
// casts between the two. Keep the order in step with the enumeration; the same goes for the next
// two tables.
constexpr std::array<const char*, 7> kMorphWords = {
    "mkdefault", "mkgradient", "mkleftgradient", "mkrightgradient", "mkleftslide", "mkrightslide", "mkpush"};
constexpr std::array<const char*, 6> kInActiveWords = {"iebrightness", "iedarkness",  "iegrayscale",
                                                       "ienoise",      "iesplitblur", "ieinvert"};
constexpr std::array<const char*, 7> kCommandWords = {
    "cmclose", "cmmaximize", "cmminimize", "cmsysmenu", "cmdefault", "cmrollup", "cmminimizetotray"};
// Here the position is a bit number: "fsunderline" at 2 stands for 1 << 2 = 4, the value of
// TskFontStyle::Underline.
constexpr std::array<const char*, 4> kFontStyleWords = {"fsbold", "fsitalic", "fsunderline", "fsstrikeout"};

}  // namespace

// Accepts leading spaces, one sign, an optional hex prefix ("$", "x" or "0x") and then digits up
// to the end of the text. Trailing characters make it fail, even a space: "12 " gives nothing.
std::optional<std::int32_t> SkinStrToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    bool hex = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    // Catches empty text as well as a sign or prefix with no digit after it, such as "-" or "0x".
    if (i >= text.size())
        return std::nullopt;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        int d = hex ? HexDigitValue(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (d < 0)
            return std::nullopt;
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(d);
        // Stopping at 32 bits inside the loop keeps the next multiplication well within 64 bits.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    if (hex) {
        // Hex is read as a 32-bit pattern, not as a magnitude: "$FFFFFFFF" gives -1, although the
        // same number in decimal is refused. A minus negates the pattern modulo 2^32, so "-$1" is
        // also -1.
        auto pattern = static_cast<std::uint32_t>(value);
        if (negative)
            pattern = 0u - pattern;
        return static_cast<std::int32_t>(pattern);
    }
    if (negative) {
        // The negative side reaches one further than the positive: "-2147483648" is read,
        // "2147483648" is not. Negating in 64 bits keeps that lowest value from overflowing.
        if (value > 0x80000000ull)
            return std::nullopt;
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
    }
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::int32_t IntegerValue(const std::string_view* found, std::int32_t def) {
    // "0x" in front reads as "$" does: SkinStrToInt takes both.
    const std::string_view value = ValueOr(found, "");
    if (value.empty())
        return def;
    // Text that is not a number gives the default too, so a caller cannot tell it from a missing
    // key.
    return SkinStrToInt(value).value_or(def);
}

std::int32_t ReadInteger(const TskSkinIni& ini, std::string_view section, std::string_view key,
                         std::int32_t def) {
    return IntegerValue(ini.FindValue(section, key), def);
}

void WriteInteger(TskSkinIni& ini, std::string_view section, std::string_view key, std::int32_t value) {
    ini.WriteString(section, key, std::to_string(value));
}

std::string ReadString(const TskSkinIni& ini, std::string_view section, std::string_view key,
                       std::string_view def) {
    return ini.ReadString(section, key, def);
}

bool BooleanValue(const std::string_view* found) {
    // Only the number 1 is true. "01" and "$1" count as well, while "2", "true" and a missing key
    // are false.
    return IntegerValue(found, 0) == 1;
}

bool ReadBoolean(const TskSkinIni& ini, std::string_view section, std::string_view key) {
    return BooleanValue(ini.FindValue(section, key));
}

void WriteBoolean(TskSkinIni& ini, std::string_view section, std::string_view key, bool value) {
    ini.WriteString(section, key, value ? "1" : "0");
}

TskPoint ParsePoint(std::string_view text) {
    // The usual path. "5,7,9" gives X 5 and Y 7, as the scan stops at the second comma.
    if (const auto n = PieceNumbers<2>(text))
        return TskPoint{(*n)[0], (*n)[1]};
    // Reached only when a piece has no digits or is too large. The split is repeated to name the
    // first such piece in the exception, so one of the calls below throws.
    const std::array<std::string, 4> p = SplitPieces(text);
    TskPoint pt;
    pt.X = PieceToInt(p[0]);
    pt.Y = PieceToInt(p[1]);
    return pt;
}

TskRect ParseRect(std::string_view text) {
    // The numbers fill the rectangle in the order left, top, right, bottom, so the last two are
    // edges and not a width and height: "10,20,30,50" is 20 wide and 30 high.
    if (const auto n = PieceNumbers<4>(text))
        return TskRect{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
    const std::array<std::string, 4> p = SplitPieces(text);
    TskRect r;
    r.Left = PieceToInt(p[0]);
    r.Top = PieceToInt(p[1]);
    r.Right = PieceToInt(p[2]);
    r.Bottom = PieceToInt(p[3]);
    return r;
}

TskPoint PointValue(const std::string_view* found) {
    // A missing key gives the point 0,0, but a key with empty text has no digits and throws.
    return ParsePoint(ValueOr(found, "0,0"));
}

TskRect RectValue(const std::string_view* found) {
    // The default has no width or height, which marks a state or element without an image.
    return ParseRect(ValueOr(found, "0,0,0,0"));
}

TskPoint ReadPoint(const TskSkinIni& ini, std::string_view section, std::string_view key) {
    return PointValue(ini.FindValue(section, key));
}

TskRect ReadRect(const TskSkinIni& ini, std::string_view section, std::string_view key) {
    return RectValue(ini.FindValue(section, key));
}

void WritePoint(TskSkinIni& ini, std::string_view section, std::string_view key, TskPoint value) {
    ini.WriteString(section, key, std::to_string(value.X) + "," + std::to_string(value.Y));
}

void WriteRect(TskSkinIni& ini, std::string_view section, std::string_view key, const TskRect& value) {
    // Edges are written in the order ParseRect reads them.
    ini.WriteString(section, key,
                    std::to_string(value.Left) + "," + std::to_string(value.Top) + "," +
                        std::to_string(value.Right) + "," + std::to_string(value.Bottom));
}

TskFontStyles FontStylesValue(const std::string_view* found) {
    const std::string_view value = ValueOr(found, "");
    TskFontStyles styles = 0;
    for (std::size_t i = 0; i < kFontStyleWords.size(); ++i) {
        // Looks for each word anywhere in the text, so order, separators and brackets do not
        // matter: "[fsitalic, fsbold]" gives 2 | 1 = 3. The match is case-sensitive, and unknown
        // words are ignored.
        if (value.find(kFontStyleWords[i]) != std::string_view::npos)
            styles |= static_cast<TskFontStyles>(1u << i);
    }
    return styles;
}

TskFontStyles ReadFontStyles(const TskSkinIni& ini, std::string_view section, std::string_view key) {
    return FontStylesValue(ini.FindValue(section, key));
}

void WriteFontStyles(TskSkinIni& ini, std::string_view section, std::string_view key, TskFontStyles value) {
    std::string text;
    for (std::size_t i = 0; i < kFontStyleWords.size(); ++i) {
        // Bits beyond the four known styles are dropped. The value 5 is written as
        // "fsbold,fsunderline", and an empty set as empty text.
        if (value & (1u << i)) {
            if (!text.empty())
                text += ",";
            text += kFontStyleWords[i];
        }
    }
    ini.WriteString(section, key, text);
}

TskAlignment AlignmentValue(const std::string_view* found) {
    const std::string_view value = ValueOr(found, "tacenter");
    if (value == "tacenter")
        return TskAlignment::Center;
    if (value == "taleftjustify")
        return TskAlignment::LeftJustify;
    // Any word not matched above counts as right, including empty text; only a missing key gives
    // center.
    return TskAlignment::RightJustify;
}

TskAlignment ReadAlignment(const TskSkinIni& ini, std::string_view section, std::string_view key) {
    return AlignmentValue(ini.FindValue(section, key));
}

void WriteAlignment(TskSkinIni& ini, std::string_view section, std::string_view key, TskAlignment value) {
    // A value outside the enumeration is written as "tarightjustify", in line with how unknown
    // words are read.
    const char* word = value == TskAlignment::Center        ? "tacenter"
                       : value == TskAlignment::LeftJustify ? "taleftjustify"
                                                            : "tarightjustify";
    ini.WriteString(section, key, word);
}

TskStretchType StretchTypeValue(const std::string_view* found) {
    const std::string_view value = ValueOr(found, "stfull");
    if (value == "stfull")
        return TskStretchType::Full;
    if (value == "stvert")
        return TskStretchType::Vert;
    // "sthorz" is not tested for: it and any unknown word end up here, while a missing key means
    // full.
    return TskStretchType::Horz;
}

TskStretchType ReadStretchType(const TskSkinIni& ini, std::string_view section, std::string_view key) {
    return StretchTypeValue(ini.FindValue(section, key));
}

void WriteStretchType(TskSkinIni& ini, std::string_view section, std::string_view key, TskStretchType value) {
    const char* word = value == TskStretchType::Full   ? "stfull"
                       : value == TskStretchType::Vert ? "stvert"
                                                       : "sthorz";
    ini.WriteString(section, key, word);
}

TskMorphKind MorphKindValue(const std::string_view* found) {
    const std::string_view value = ValueOr(found, "mkdefault");
    for (std::size_t i = 0; i < kMorphWords.size(); ++i) {
        if (value == kMorphWords[i])
            return static_cast<TskMorphKind>(i);
    }
    // Unlike the alignment and stretch words, an unknown word here gives the same result as a
    // missing key.
    return TskMorphKind::Default;
}

TskMorphKind ReadMorphKind(const TskSkinIni& ini, std::string_view section, std::string_view key) {
    return MorphKindValue(ini.FindValue(section, key));
}

void WriteMorphKind(TskSkinIni& ini, std::string_view section, std::string_view key, TskMorphKind value) {
    auto i = static_cast<std::size_t>(value);
    // The range check keeps a value cast from a stray number from indexing past the table; such a
    // value is written as "mkdefault".
    ini.WriteString(section, key, i < kMorphWords.size() ? kMorphWords[i] : kMorphWords[0]);
}

TskInActiveEffect InActiveEffectValue(const std::string_view* found) {
    const std::string_view value = ValueOr(found, "iebrightness");
    for (std::size_t i = 0; i < kInActiveWords.size(); ++i) {
        if (value == kInActiveWords[i])
            return static_cast<TskInActiveEffect>(i);
    }
    // An unknown word gives grayscale, although a missing key gives brightness.
    return TskInActiveEffect::GrayScale;
}

TskInActiveEffect ReadInActiveEffect(const TskSkinIni& ini, std::string_view section, std::string_view key) {
    return InActiveEffectValue(ini.FindValue(section, key));
}

TskSkinCommand SkinCommandValue(const std::string_view* found) {
    // A missing key matches the word at position 4 and so gives Default, not the fallback after
    // the loop.
    const std::string_view value = ValueOr(found, "cmdefault");
    // Only the first six words are read; any other word is minimize to tray.
    for (std::size_t i = 0; i < 6; ++i) {
        if (value == kCommandWords[i])
            return static_cast<TskSkinCommand>(i);
    }
    return TskSkinCommand::MinimizeToTray;
}

TskSkinCommand ReadSkinCommand(const TskSkinIni& ini, std::string_view section, std::string_view key) {
    return SkinCommandValue(ini.FindValue(section, key));
}

void WriteSkinCommand(TskSkinIni& ini, std::string_view section, std::string_view key, TskSkinCommand value) {
    auto i = static_cast<std::size_t>(value);
    // A value beyond the table is written as "cmdefault", the word at position 4.
    ini.WriteString(section, key, i < kCommandWords.size() ? kCommandWords[i] : kCommandWords[4]);
}

std::int32_t ReadListCount(const TskSkinIni& ini, std::string_view section, std::string_view countKey) {
    // A missing or unreadable count is 0. A negative one is returned as it stands, so callers
    // should loop with `i < count`, as ReadStrings does, and not use it as a size.
    std::int32_t count = ReadInteger(ini, section, countKey, 0);
    // Refused before any entry is read, so a huge number in the ini cannot start a loop of that
    // length.
    if (count > kMaxSkinListCount)
        throw EskSkinError("\"" + std::string(countKey) + "\" of section \"" + std::string(section) +
                           "\" counts " + std::to_string(count) + " entries, more than a skin can hold");
    return count;
}

void ReadStrings(const TskSkinIni& ini, std::string_view section, std::string_view name,
                 std::vector<std::string>& list) {
    // With the name "items" the count is taken from the key "itemscount", and the entries from the
    // keys "0", "1" and so on in the same section.
    std::int32_t count = ReadListCount(ini, section, std::string(name) + "count");
    for (std::int32_t i = 0; i < count; ++i)
        list.push_back(ini.ReadString(section, std::to_string(i), ""));
}

bool CheckSkinIniSections(const TskSkinIni& ini) {
    // One absent section is enough for false; the contents of the sections are not looked at.
    for (const char* s : {"VERSION", "PICTURES", "FORMINFO", "SKINOBJECTS", "SKINCONTROLS"}) {
        if (!ini.SectionExists(s))
            return false;
    }
    return true;
}

}  // namespace corvane
