/*
 * Converts between the stored font text and TFontFields. Reading splits the text at its commas,
 * then turns the five fields after the name into numbers and gives up at the first that fails, so
 * a caller gets a complete font or none. Writing fills in a name and a size where the font has
 * none.
 */
#include "Client/ClientUI/Chat/FontText.h"

#include <charconv>
#include <vector>

namespace {

constexpr std::size_t kFieldCount = 6;

// Empty fields are kept: "a,,b" gives "a", "" and "b", and an empty text gives one empty field.
// The views point into `text`, so they must not outlive it.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        const std::size_t comma = text.find(',', at);
        fields.push_back(text.substr(at, comma == std::string_view::npos ? comma : comma - at));
        if (comma == std::string_view::npos)
            return fields;
        at = comma + 1;
    }
}

// The whole field must be a number: "9pt" stops at "p" and is refused, as is a value too large for
// long long.
std::optional<long long> Number(std::string_view field) {
    long long value = 0;
    const char* end = field.data() + field.size();
    auto [ptr, error] = std::from_chars(field.data(), end, value);
    if (field.empty() || error != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<TFontFields> ReadFontText(std::string_view text) {
    const std::vector<std::string_view> fields = Fields(text);
    if (fields.size() < kFieldCount)
        return std::nullopt;
    // Shifted by one against `fields`, because the name is not a number: numbers[0] is the size,
    // numbers[4] the underline flag. Fields after the sixth are ignored.
    std::optional<long long> numbers[kFieldCount - 1];
    for (std::size_t i = 1; i < kFieldCount; ++i) {
        numbers[i - 1] = Number(fields[i]);
        if (!numbers[i - 1])
            return std::nullopt;
    }
    TFontFields font;
    font.Name = std::string(fields[0]);
    font.Size = static_cast<int>(*numbers[0]);
    font.Color = static_cast<corvane::TColor>(*numbers[1]);
    // Only 1 switches a style on; any other number reads as off.
    font.Style = (*numbers[2] == 1 ? corvane::fsBold : 0) | (*numbers[3] == 1 ? corvane::fsItalic : 0) |
                 (*numbers[4] == 1 ? corvane::fsUnderline : 0);
    return font;
}

std::string FontFieldsText(const TFontFields& font) {
    const auto flag = [&](corvane::TFontStyles s) { return (font.Style & s) ? "1" : "0"; };
    return (font.Name.empty() ? std::string("宋体") : font.Name) + "," +
           std::to_string(font.Size == 0 ? 9 : font.Size) + "," + std::to_string(font.Color) + "," +
           flag(corvane::fsBold) + "," + flag(corvane::fsItalic) + "," + flag(corvane::fsUnderline);
}
