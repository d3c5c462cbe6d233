#include "Common/Utility/ChatText.h"

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Plain characters go in as one run.
        const std::size_t special = text.find_first_of("&<>\"'", at);
        const std::size_t runEnd = special == std::string_view::npos ? text.size() : special;
        out.append(text.substr(at, runEnd - at));
        at = runEnd;
        if (at >= text.size())
            break;
        const char c = text[at];
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string EscapeChatText(std::string_view text) {
    return EscapeHtml(text.substr(0, text.find("\r\n")));
}
