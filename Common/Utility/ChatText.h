#pragma once
// Making user text safe for the chat HTML.

#include <string>
#include <string_view>

// Escapes "&", "<", ">", the double quote and the apostrophe (the result also
// goes inside attribute values such as href="id:%d:%s"), then cuts the text
// before its first CR LF.
std::string EscapeChatText(std::string_view text);
