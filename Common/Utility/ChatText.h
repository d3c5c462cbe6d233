#pragma once
// Making user text safe for the chat HTML.

#include <string>
#include <string_view>

#include "Platform/Base/HtmlText.h"

// EscapeHtml: "&", "<", ">", the double quote and the apostrophe escaped, so
// the result is safe as HTML text and inside a quoted attribute value.
using corvane::EscapeHtml;

// The text before its first CR LF, escaped as EscapeHtml does (the result
// also goes inside attribute values such as href="id:%d:%s").
std::string EscapeChatText(std::string_view text);
