#pragma once
// A browser matches the names of a style sheet whatever their case
// ("BODY{MARGIN:0}" styles the body); Qt's rich-text engine matches element
// names in selectors only as it stores them, in lower case, and drops such a
// rule. This gives the sheet with its case-free names in lower case: element
// and attribute names and pseudo-classes in selectors, property names,
// at-rule names and "!important". Class and id names (which are case
// sensitive), values, strings, addresses and comments stay as written.

#include <string>
#include <string_view>

namespace corvane {

std::string LowerCaseStyleNames(std::string_view sheet);

}  // namespace corvane
