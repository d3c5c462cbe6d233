#include "Client/ClientUI/Room/BadWordText.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::string_view kStars = "***";

// The stars the filter puts in are never matched by a later word: a list
// holding "*" more than once would otherwise triple the line once per entry.
void ReplaceAll(std::string& text, std::vector<bool>& ours, const std::string& word) {
    const auto length = static_cast<std::ptrdiff_t>(word.size());
    for (std::size_t at = text.find(word); at != std::string::npos;) {
        const auto first = ours.begin() + static_cast<std::ptrdiff_t>(at);
        if (std::find(first, first + length, true) != first + length) {
            at = text.find(word, at + 1);
            continue;
        }
        text.replace(at, word.size(), kStars);
        ours.insert(ours.erase(first, first + length), kStars.size(), true);
        at = text.find(word, at + kStars.size());
    }
}

std::string FilterText(std::string_view text, const std::vector<std::string>& words) {
    std::string filtered(text);
    std::vector<bool> ours(filtered.size(), false);
    for (const std::string& word : words)
        if (!word.empty())
            ReplaceAll(filtered, ours, word);
    return filtered;
}

// Where the markup that starts at `at` ends: past its ">" or ";", or at the
// end of the line when it is never closed.
std::size_t MarkupEnd(std::string_view html, std::size_t at) {
    const char closing = html[at] == '<' ? '>' : ';';
    const auto end = html.find(closing, at);
    return end == std::string_view::npos ? html.size() : end + 1;
}

}  // namespace

std::string FilterBadWords(std::string_view html, const std::vector<std::string>& words) {
    std::string out;
    out.reserve(html.size());
    std::size_t at = 0;
    while (at < html.size()) {
        const auto markup = html.find_first_of("<&", at);
        const auto textEnd = markup == std::string_view::npos ? html.size() : markup;
        out += FilterText(html.substr(at, textEnd - at), words);
        if (textEnd == html.size())
            break;
        const auto markupEnd = MarkupEnd(html, textEnd);
        out += html.substr(textEnd, markupEnd - textEnd);
        at = markupEnd;
    }
    return out;
}
