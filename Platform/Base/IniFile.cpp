/*
 * Gives access to single values of an ini file by loading and parsing the whole file for each
 * call. Reads look the key up in that fresh TIniText and fall back to the caller's default; writes
 * change the fresh copy and save all of it. The object holds nothing but the file name, so there
 * is no cache to go stale, and a caller with many keys does better with one Load.
 */
#include "Platform/Base/IniFile.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "Platform/Base/AtomicFile.h"
#include "Platform/Base/Text.h"

namespace corvane {

std::optional<int> ParseIniInteger(std::string_view text) {
    text = TrimControls(text);
    bool negative = !text.empty() && text.front() == '-';
    if (negative || (!text.empty() && text.front() == '+'))
        text.remove_prefix(1);
    // The sign comes before the base prefix, so "-$10" gives -16.
    int base = 10;
    if (!text.empty() && text.front() == '$') {
        text.remove_prefix(1);
        base = 16;
    } else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The number must reach the end of the text: "12px" is refused rather than read as 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (negative)
        value = -value;
    // Hexadecimal values up to FFFFFFFF wrap around as 32-bit numbers do.
    const long long highest = base == 16 ? UINT32_MAX : INT32_MAX;
    if (value < INT32_MIN || value > highest)
        return std::nullopt;
    // Going through the unsigned type keeps the low 32 bits: "$FFFFFFFF" is 4294967295 here and
    // returns -1.
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

TIniText TIniFile::Load() const {
    std::optional<std::string> bytes = ReadWholeFile(fileName_);
    return bytes ? TIniText::FromGbk(*bytes) : TIniText();
}

bool TIniFile::Save(const TIniText& text) {
    return WriteFileAtomically(fileName_, text.ToGbk());
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    std::optional<std::string> value = Load().Value(section, key);
    return value ? *value : std::string(def);
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
    std::optional<std::string> value = Load().Value(section, key);
    // A missing key and a value that is no number both end up as the default.
    std::optional<int> number = value ? ParseIniInteger(*value) : std::nullopt;
    return number ? *number : def;
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    // The default travels as 1 or 0, so it comes back unchanged when ReadInteger falls back to it.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

bool TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    TIniText text = Load();
    text.SetValue(section, key, value);
    return Save(text);
}

bool TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    return WriteString(section, key, std::to_string(value));
}

bool TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    return WriteString(section, key, value ? "1" : "0");
}

std::vector<std::string> TIniFile::ReadSection(std::string_view section) const {
    return Load().Keys(section);
}

std::vector<std::string> TIniFile::ReadSections() const {
    return Load().Sections();
}

bool TIniFile::SectionExists(std::string_view section) const {
    return Load().HasSection(section);
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const {
    return Load().Value(section, key).has_value();
}

bool TIniFile::DeleteKey(std::string_view section, std::string_view key) {
    TIniText text = Load();
    // Nothing is written when the key was not there. False therefore means either no such key or a
    // failed save.
    return text.DeleteKey(section, key) && Save(text);
}

bool TIniFile::EraseSection(std::string_view section) {
    TIniText text = Load();
    return text.EraseSection(section) && Save(text);
}

}  // namespace corvane
