#pragma once
// The table of interface texts of the skin library's own menus, hints and
// dialogs: lines KEY=Text, filled with the built-in English table.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class TskResourceStrData {
public:
    TskResourceStrData();

    const std::vector<std::string>& ResStrings() const { return resStrings_; }
    void SetResStrings(std::vector<std::string> value) { resStrings_ = std::move(value); }
    std::uint8_t CharSet() const { return charSet_; }
    void SetCharSet(std::uint8_t value) { charSet_ = value; }

    // The text after the first "=" of the first line whose key equals `name`
    // without regard to case; empty when there is none.
    std::string GetResStr(std::string_view name) const;

private:
    std::vector<std::string> resStrings_;
    std::uint8_t charSet_ = 1;
};

// The text of `name` in `texts`, else `builtIn` (no table, or no text there).
std::string ResStrOr(const TskResourceStrData* texts, std::string_view name, std::string_view builtIn);

}  // namespace corvane
