#pragma once
// Reading the catalogues' XML files: names compared exactly, an element's
// value the trimmed text of its first text node, a file that does not parse
// read as nothing.

#include <pugixml.hpp>

#include <cstddef>
#include <string>
#include <string_view>

enum class TXmlEncoding { Utf8, Gbk };

// False (and the document empty) when the file is missing or does not parse.
bool LoadCatalogueXml(pugi::xml_document& document, const std::string& path, TXmlEncoding encoding);

// The value of the first direct child element `name` of `node`: the trimmed
// text of its first text node; empty when there is none.
std::string ChildValue(const pugi::xml_node& node, const char* name);

// A text cut to a field of `capacity` GBK bytes, on a character boundary.
std::string FitField(std::string_view text, std::size_t capacity);

// Numbers that do not parse are 0.
long long NumberOrZero(std::string_view text);
