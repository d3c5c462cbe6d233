#pragma once
// HTML text in UTF-8: character references read and written. One entity
// table serves every reader (pages, chat lines, the sanitizer) and one set of
// escapes every writer.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// Length of a well-formed character reference at the start of `s` ("&amp;",
// "&#65;", "&#x41;": at most 8 digits or 32 letters and digits, closed by
// ";"); 0 when there is none.
std::size_t HtmlReferenceLength(std::string_view s);

// The code point of a numeric reference (as HtmlReferenceLength found it);
// nothing for a named one.
std::optional<std::uint32_t> NumericHtmlReference(std::string_view ref);

// Appends what the reference `ref` (as HtmlReferenceLength found it) stands
// for; false, appending nothing, for a name outside the table. A numeric
// reference to zero appends nothing (a zero would end the text wherever it is
// passed on as a C string); one outside Unicode or to a surrogate gives
// U+FFFD.
bool AppendHtmlReference(std::string_view ref, std::string& out);

// The text with its known references decoded; unknown and malformed ones stay
// as written, zero bytes are dropped.
std::string DecodeHtmlEntities(std::string_view text);
// The same, appended to `out`.
void AppendDecodedHtml(std::string_view text, std::string& out);

// What an escape writes as a reference besides "&", "<" and ">".
enum THtmlEscapeFlags : unsigned {
    heQuotes = 1,        // '"' and "'": safe inside attribute values of either quote
    heNoBreakSpace = 2,  // U+00A0 as "&nbsp;", which shows where it stands in the source
};

// Text made safe to stand in HTML.
std::string EscapeHtml(std::string_view text, unsigned flags = heQuotes);

// An attribute value for double quotes: "&" and '"' only.
std::string EscapeHtmlAttribute(std::string_view text);
// The same, appended to `out`.
void AppendEscapedHtmlAttribute(std::string_view text, std::string& out);

}  // namespace corvane
