#pragma once
// Whether a page hides its scroll bars: "overflow", "overflow-x" or
// "overflow-y" set to "hidden" for the body (or the page's root element) in
// the page's style sheets or in the body's own style attribute, as the
// system's browser reads them. The tip and note strips hide theirs this way.

#include <string_view>

namespace corvane {

struct TPageOverflow {
    bool HiddenX = false;
    bool HiddenY = false;

    friend bool operator==(const TPageOverflow&, const TPageOverflow&) = default;
};

// `styleSheets`: the text of the page's style elements; `bodyStyle`: the
// body's style attribute. Later declarations win, the attribute last.
TPageOverflow PageOverflow(std::string_view styleSheets, std::string_view bodyStyle);

}  // namespace corvane
