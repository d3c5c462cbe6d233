/*
 * Treats an element's "style" attribute as a list of name and value pairs. Nothing is cached: each
 * read parses the attribute anew, and each change parses it, edits the list and writes the joined
 * result back, so the attribute remains the single source of truth.
 */
#include "Platform/Web/HtmlStyle.h"

#include <utility>
#include <vector>

#include "Platform/Base/Text.h"
#include "Platform/Web/HtmlElement.h"

namespace corvane {
namespace {

using TDeclarations = std::vector<std::pair<std::string, std::string>>;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Splits at ";" and then at the first ":", so a value may hold further colons. Pieces without a
// colon or a name are dropped, an empty value is kept, and the result owns its strings.
TDeclarations Parse(std::string_view css) {
    TDeclarations out;
    while (!css.empty()) {
        std::size_t end = css.find(';');
        std::string_view item = css.substr(0, end);
        css = end == std::string_view::npos ? std::string_view() : css.substr(end + 1);
        std::size_t colon = item.find(':');
        if (colon == std::string_view::npos)
            continue;
        std::string name = AsciiLower(Trim(item.substr(0, colon)));
        if (!name.empty())
            out.emplace_back(std::move(name), std::string(Trim(item.substr(colon + 1))));
    }
    return out;
}

std::string Join(const TDeclarations& declarations) {
    std::string out;
    for (const auto& [name, value] : declarations) {
        if (!out.empty())
            out += "; ";
        out += name + ": " + value;
    }
    return out;
}

}  // namespace

// Gives a tidied form, not the attribute as written: "COLOR:red ;font-size:12px;" becomes "color:
// red; font-size: 12px".
std::string THtmlStyle::CssText() const {
    return Join(Parse(element_->GetAttribute("style")));
}

std::string THtmlStyle::GetProperty(std::string_view name) const {
    std::string key = AsciiLower(name);
    for (const auto& [n, value] : Parse(element_->GetAttribute("style")))
        if (n == key)
            return value;
    return {};
}

void THtmlStyle::SetProperty(std::string_view name, std::string_view value) {
    std::string key = AsciiLower(name);
    TDeclarations declarations = Parse(element_->GetAttribute("style"));
    // Every entry of this name goes, duplicates included, and the new value is added last.
    std::erase_if(declarations, [&](const auto& d) { return d.first == key; });
    if (!Trim(value).empty())
        declarations.emplace_back(key, std::string(Trim(value)));
    // The attribute is removed rather than left behind empty.
    if (declarations.empty())
        element_->RemoveAttribute("style");
    else
        element_->SetAttribute("style", Join(declarations));
}

void THtmlStyle::SetColor(std::string_view value) {
    std::string v(Trim(value));
    // Only "#" values are lowered, "#FF0000" to "#ff0000"; others keep their case.
    if (!v.empty() && v[0] == '#')
        v = AsciiLower(v);
    SetProperty("color", v);
}

bool THtmlStyle::TextDecorationUnderline() const {
    return AsciiLower(GetProperty("text-decoration")).find("underline") != std::string::npos;
}

// This replaces the whole property, so another decoration such as "line-through" is lost. False
// leaves an explicit "none" in the style.
void THtmlStyle::SetTextDecorationUnderline(bool value) {
    SetProperty("text-decoration", value ? "underline" : "none");
}

}  // namespace corvane
