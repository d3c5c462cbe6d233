#pragma once
// Making user text safe for the chat HTML.

#include <string>
#include <string_view>

// Escapes "&", "<", ">", the double quote and the apostrophe, so the result
// is safe as HTML text and inside a quoted attribute value.
std::string EscapeHtml(std::string_view text);

// The text before its first CR LF, escaped as EscapeHtml does (the result
// also goes inside attribute values such as href="id:%d:%s").
std::string EscapeChatText(std::string_view text);
