#include "Corvane/Html/StyleSanitizer.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "Platform/Base/Text.h"

namespace corvane {
namespace {

constexpr std::size_t kMaxValueLength = 100;

constexpr std::array<std::string_view, 14> kAllowedProperties = {
    "font",         "font-family",    "font-size",        "font-weight",     "font-style",
    "font-variant", "color",          "background-color", "text-decoration", "text-align",
    "line-height",  "letter-spacing", "word-spacing",     "vertical-align"};

bool IsBareHex(std::string_view v) {
    return (v.size() == 3 || v.size() == 6) &&
           std::all_of(v.begin(), v.end(), [](char c) { return HexDigitValue(c) >= 0; });
}

// rgb(r, g, b) with plain numbers or percentages.
bool IsRgbFunction(std::string_view v) {
    std::string lower = AsciiLower(v);
    if (lower.rfind("rgb(", 0) != 0 || lower.back() != ')')
        return false;
    std::string_view inner(lower.data() + 4, lower.size() - 5);
    int parts = 1;
    for (char c : inner) {
        if (c == ',')
            ++parts;
        else if (!std::isdigit(static_cast<unsigned char>(c)) && c != ' ' && c != '%' && c != '.')
            return false;
    }
    return parts == 3;
}

// Letters (any script), digits, blanks and the few marks font and size values
// need. Everything that could start a function, an escape, a comment or a new
// rule is refused.
bool IsPlainValue(std::string_view v) {
    int singleQuotes = 0;
    int doubleQuotes = 0;
    for (char ch : v) {
        auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80 || std::isalnum(c))
            continue;
        switch (c) {
            case ' ':
            case '#':
            case ',':
            case '.':
            case '%':
            case '-':
            case '_':
                continue;
            case '\'':
                ++singleQuotes;
                continue;
            case '"':
                ++doubleQuotes;
                continue;
            default:
                return false;
        }
    }
    return singleQuotes % 2 == 0 && doubleQuotes % 2 == 0;
}

bool IsAllowedProperty(std::string_view name) {
    return std::find(kAllowedProperties.begin(), kAllowedProperties.end(), name) != kAllowedProperties.end();
}

bool IsColorProperty(std::string_view name) {
    return name == "color" || name == "background-color";
}

}  // namespace

std::string SanitizeColorValue(std::string_view value) {
    value = TrimControls(value);
    if (value.empty() || value.size() > 32)
        return {};
    if (IsBareHex(value))
        return std::string("#").append(value);
    if (IsRgbFunction(value))
        return std::string(value);
    std::string_view body = value.front() == '#' ? value.substr(1) : value;
    if (body.empty())
        return {};
    for (char c : body) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return {};
    }
    return std::string(value);
}

std::string SanitizeStyle(std::string_view css) {
    std::string out;
    while (!css.empty()) {
        std::size_t end = css.find(';');
        std::string_view decl = css.substr(0, end);
        css = end == std::string_view::npos ? std::string_view() : css.substr(end + 1);

        std::size_t sep = decl.find_first_of(":=");
        if (sep == std::string_view::npos)
            continue;
        std::string name = AsciiLower(TrimControls(decl.substr(0, sep)));
        std::string_view rawValue = TrimControls(decl.substr(sep + 1));
        if (!IsAllowedProperty(name) || rawValue.empty() || rawValue.size() > kMaxValueLength)
            continue;

        std::string value;
        if (IsColorProperty(name))
            value = SanitizeColorValue(rawValue);
        else if (IsPlainValue(rawValue))
            value = std::string(rawValue);
        if (value.empty())
            continue;

        if (!out.empty())
            out += "; ";
        out += name;
        out += ": ";
        out += value;
    }
    return out;
}

}  // namespace corvane
