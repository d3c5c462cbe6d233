#pragma once
// Element trees written back as markup and as text. The page's own markup
// (what the windows read) is written as the system's browser reported it:
// tag names in capitals, values in double quotes, no closing slash on empty
// elements. The markup handed to the rich-text engine leaves out what is not
// shown or must not act: the head, scripts, styles, frames, objects and forms'
// fields, and every event attribute.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Web/HtmlElement.h"

namespace corvane {

enum class THtmlWriteMode { Page, Render };

std::string WriteOuterHtml(const THtmlElement& node, THtmlWriteMode mode = THtmlWriteMode::Page);
std::string WriteInnerHtml(const THtmlElement& node, THtmlWriteMode mode = THtmlWriteMode::Page);
// An element's start tag with its attributes, as the two above write it.
std::string WriteStartTag(const THtmlElement& element, THtmlWriteMode mode = THtmlWriteMode::Page);
// The same, added to the end of `out` (no string of its own per tag).
void AppendStartTag(const THtmlElement& element, THtmlWriteMode mode, std::string& out);
// The markup of a form's field ("input", "select", "button") in a rendering.
using THtmlFieldMarkup = std::function<std::string(const THtmlElement& field)>;
// The rendering's markup with each field written by `fields`.
std::string WriteRenderHtml(const THtmlElement& node, const THtmlFieldMarkup& fields);
// The text as shown: a line break or the end of a block gives "\r\n".
std::string WriteInnerText(const THtmlElement& node);
// The text of every style element below `node`, joined, its names in lower
// case (LowerCaseStyleNames.h) so that the rendering applies its rules as the
// system's browser does. The page's own markup keeps them as written.
std::string CollectStyleSheets(const THtmlElement& node);

// The rich-text engine lays out a line by scanning to the next chance of a
// break: a page-long word (a hostile page's, or thousands of inline elements
// without a space) takes time of the square of its length. A rendering's
// markup gets a zero-width space after each run of this many characters
// without a space, outside tags; shorter runs are left as written.
inline constexpr std::size_t kLongestUnbrokenRun = 128;
std::string WithBreakChances(std::string_view html, std::size_t longestRun = kLongestUnbrokenRun);
// The same, telling in `ours` for each zero-width space of the result, in
// order, whether it was added (false for the page's own).
std::string WithBreakChances(std::string_view html, std::vector<bool>& ours,
                             std::size_t longestRun = kLongestUnbrokenRun);

// True for an element that ends its own line (p, div, table rows ...).
bool IsBlockElement(std::string_view name);
bool IsVoidElement(std::string_view name);

}  // namespace corvane
