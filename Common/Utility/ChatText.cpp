/*
 * Cuts chat text at its first CR LF, then escapes it.
 */
#include "Common/Utility/ChatText.h"

std::string EscapeChatText(std::string_view text) {
    // Without a CR LF, find gives npos and substr keeps the whole text.
    return EscapeHtml(text.substr(0, text.find("\r\n")));
}
