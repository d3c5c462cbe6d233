#pragma once
// A forgiving reader of pages and fragments into element trees, as a browser
// reads what it is given: unclosed elements are closed where the next block
// begins or at the end, stray end tags are dropped, the content of script,
// style, title and textarea is read as plain text, comments are kept.
// Attribute values and texts come decoded.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/HtmlText.h"
#include "Platform/Web/HtmlElement.h"

namespace corvane {

// What is read of a page or fragment: the text beyond the first bytes is
// dropped, and elements nested deeper hold nothing (what follows them goes
// beside them). Pages come from sites the program does not control.
inline constexpr std::size_t kMaxHtmlBytes = 2 * 1024 * 1024;
inline constexpr std::size_t kMaxHtmlDepth = 256;

std::vector<std::unique_ptr<THtmlElement>> ParseHtmlFragment(std::string_view html);

// A whole page: an "html" element holding one "head" and one "body"; what a
// page puts outside them is moved in (styles and scripts to the head, the
// rest to the body).
std::unique_ptr<THtmlElement> ParseHtmlPage(std::string_view html);

}  // namespace corvane
