/*
 * Finds rules and declarations by searching for braces, commas and semicolons rather than by
 * parsing CSS in full. A rule whose selector list names the body or root element has its
 * declarations applied to one shared result, where each recognised property overwrites what came
 * before. The body's own style goes through the same step at the end.
 */
#include "Platform/Web/PageOverflow.h"

#include <string>

#include "Platform/Base/Text.h"

namespace corvane {
namespace {

// Lowers the case too, so the callers compare with lower-case words only. Blank text gives an
// empty string.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return AsciiLower(std::string(text.substr(first, last - first + 1)));
}

// A rule's selectors name the body or the page's root element.
bool ForThePage(std::string_view selectors) {
    std::size_t start = 0;
    while (start <= selectors.size()) {
        const std::size_t comma = selectors.find(',', start);
        // Without a comma the count is huge and substr stops at the end, so the last selector is
        // read as well. The match is on the whole selector: "div body" does not count.
        const std::string selector = Trimmed(selectors.substr(start, comma - start));
        if (selector == "body" || selector == "html")
            return true;
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return false;
}

void ApplyDeclarations(std::string_view declarations, TPageOverflow& overflow) {
    std::size_t start = 0;
    while (start < declarations.size()) {
        std::size_t end = declarations.find(';', start);
        if (end == std::string_view::npos)
            end = declarations.size();
        const std::string_view declaration = declarations.substr(start, end - start);
        start = end + 1;
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos)
            continue;
        const std::string name = Trimmed(declaration.substr(0, colon));
        std::string value = Trimmed(declaration.substr(colon + 1));
        // Only the first word counts: "hidden !important" becomes "hidden".
        value = value.substr(0, value.find_first_of(" \t!"));
        const bool hidden = value == "hidden";
        // Any other value clears the flag: "overflow:hidden;overflow-y:auto" leaves only HiddenX
        // set.
        if (name == "overflow")
            overflow.HiddenX = overflow.HiddenY = hidden;
        else if (name == "overflow-x")
            overflow.HiddenX = hidden;
        else if (name == "overflow-y")
            overflow.HiddenY = hidden;
    }
}

}  // namespace

TPageOverflow PageOverflow(std::string_view styleSheets, std::string_view bodyStyle) {
    TPageOverflow overflow;
    std::size_t start = 0;
    while (start < styleSheets.size()) {
        const std::size_t open = styleSheets.find('{', start);
        if (open == std::string_view::npos)
            break;
        const std::size_t close = styleSheets.find('}', open);
        const std::string_view selectors = styleSheets.substr(start, open - start);
        // A last rule without its closing brace runs to the end of the text.
        const std::string_view body = styleSheets.substr(
            open + 1, (close == std::string_view::npos ? styleSheets.size() : close) - open - 1);
        if (ForThePage(selectors))
            ApplyDeclarations(body, overflow);
        if (close == std::string_view::npos)
            break;
        start = close + 1;
    }
    ApplyDeclarations(bodyStyle, overflow);
    return overflow;
}

}  // namespace corvane
