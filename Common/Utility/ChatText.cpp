#include "Common/Utility/ChatText.h"

namespace {

bool IsMarkupCharacter(char c) {
    return c == '&' || c == '<' || c == '>' || c == '"' || c == '\'';
}

}  // namespace

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Plain characters go in as one run.
        std::size_t runEnd = at;
        while (runEnd < text.size() && !IsMarkupCharacter(text[runEnd]))
            ++runEnd;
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
