#include "Corvane/Html/StyleSanitizer.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "Corvane/Html/HtmlChars.h"
#include "Platform/Base/Text.h"

namespace corvane {
namespace {

constexpr std::size_t kMaxValueLength = 100;

constexpr std::array<std::string_view, 14> kAllowedProperties = {
    "font",         "font-family",    "font-size",        "font-weight",     "font-style",
    "font-variant", "color",          "background-color", "text-decoration", "text-align",
    "line-height",  "letter-spacing", "word-spacing",     "vertical-align"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBareHex(std::string_view v) {
    return (v.size() == 3 || v.size() == 6) &&
           std::all_of(v.begin(), v.end(), [](char c) { return HexDigitValue(c) >= 0; });
}

// rgb(r, g, b) with plain numbers or percentages.
bool IsRgbFunction(std::string_view v) {
    if (v.size() < 5 || !EqualsIgnoreAsciiCase(v.substr(0, 4), "rgb(") || v.back() != ')')
        return false;
    const std::string_view inner = v.substr(4, v.size() - 5);
    int parts = 1;
    for (char c : inner) {
        if (c == ',')
            ++parts;
        else if (!IsDigit(c) && c != ' ' && c != '%' && c != '.')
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
        if (c >= 0x80 || IsLetterOrDigitByte(c))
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

// The property's name as written out (lower case); null when not allowed.
const std::string_view* AllowedProperty(std::string_view name) {
    // Most names differ in length from the one they are compared with.
    const auto found = std::find_if(
        kAllowedProperties.begin(), kAllowedProperties.end(),
        [name](std::string_view p) { return name.size() == p.size() && EqualsIgnoreAsciiCase(name, p); });
    return found == kAllowedProperties.end() ? nullptr : &*found;
}

bool IsColorProperty(std::string_view name) {
    return name == "color" || name == "background-color";
}

}  // namespace

std::string SanitizeColorValue(std::string_view value) {
    std::string out;
    AppendSanitizedColorValue(value, out);
    return out;
}

std::string SanitizeStyle(std::string_view css) {
    std::string out;
    AppendSanitizedStyle(css, out);
    return out;
}

bool AppendSanitizedColorValue(std::string_view value, std::string& out) {
    value = TrimControls(value);
    if (value.empty() || value.size() > 32)
        return false;
    if (IsBareHex(value)) {
        out += '#';
        out += value;
        return true;
    }
    if (!IsRgbFunction(value)) {
        const std::string_view body = value.front() == '#' ? value.substr(1) : value;
        if (body.empty() || !std::all_of(body.begin(), body.end(), [](char c) {
                return IsLetterOrDigitByte(static_cast<unsigned char>(c));
            }))
            return false;
    }
    out += value;
    return true;
}

// Written straight into `out`; a declaration that turns out not to be
// allowed is taken back.
bool AppendSanitizedStyle(std::string_view css, std::string& out, bool (*keepColor)(std::string_view)) {
    bool any = false;
    while (!css.empty()) {
        std::size_t end = css.find(';');
        std::string_view decl = css.substr(0, end);
        css = end == std::string_view::npos ? std::string_view() : css.substr(end + 1);

        // Searched byte by byte: a search for either of two bytes would look
        // each one up in the pair through a call.
        const auto sepAt =
            std::find_if(decl.begin(), decl.end(), [](char c) { return c == ':' || c == '='; });
        if (sepAt == decl.end())
            continue;
        const auto sep = static_cast<std::size_t>(sepAt - decl.begin());
        const std::string_view* name = AllowedProperty(TrimControls(decl.substr(0, sep)));
        std::string_view rawValue = TrimControls(decl.substr(sep + 1));
        if (name == nullptr || rawValue.empty() || rawValue.size() > kMaxValueLength)
            continue;

        const std::size_t mark = out.size();
        if (any)
            out += "; ";
        out += *name;
        out += ": ";
        bool kept = false;
        if (IsColorProperty(*name)) {
            const std::size_t value = out.size();
            kept =
                AppendSanitizedColorValue(rawValue, out) &&
                (keepColor == nullptr || *name != "color" || keepColor(std::string_view(out).substr(value)));
        } else if (IsPlainValue(rawValue)) {
            out += rawValue;
            kept = true;
        }
        if (kept)
            any = true;
        else
            out.resize(mark);
    }
    return any;
}

}  // namespace corvane
