/*
 * Makes plain text fit for HTML in one pass, so an "&" written for an entity is not escaped again.
 */
#include "Corvane/Html/HtmlEscape.h"

namespace corvane {

std::string EscapeHtmlText(std::string_view text) {
    // Only the pair "\r\n" cuts the text: "Tom\r\nx" gives "Tom", while a lone "\n" is kept.
    std::size_t lineEnd = text.find("\r\n");
    if (lineEnd != std::string_view::npos)
        text = text.substr(0, lineEnd);
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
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

}  // namespace corvane
