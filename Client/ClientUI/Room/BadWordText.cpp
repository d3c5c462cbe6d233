#include "Client/ClientUI/Room/BadWordText.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::string_view kStars = "***";
constexpr std::size_t kLineEndRoom = 8;

// Replaces every occurrence of `word` in `text` from `from` on. The stars the
// filter put in (`ours`, one flag per byte from `from` on, empty until the
// first replacement) are never matched again: a list holding "*" more than
// once would otherwise triple the line once per entry.
void ReplaceAll(std::string& text, std::size_t from, std::vector<bool>& ours, const std::string& word) {
    const auto length = static_cast<std::ptrdiff_t>(word.size());
    for (std::size_t at = text.find(word, from); at != std::string::npos;) {
        if (ours.empty())
            ours.assign(text.size() - from, false);
        const auto first = ours.begin() + static_cast<std::ptrdiff_t>(at - from);
        if (std::find(first, first + length, true) != first + length) {
            at = text.find(word, at + 1);
            continue;
        }
        text.replace(at, word.size(), kStars);
        ours.insert(ours.erase(first, first + length), kStars.size(), true);
        at = text.find(word, at + kStars.size());
    }
}

// Adds `text` to `out`, each word filtered out of it.
void AppendFiltered(std::string& out, std::string_view text, const std::vector<std::string>& words) {
    const std::size_t start = out.size();
    out += text;
    std::vector<bool> ours;
    for (const std::string& word : words)
        if (!word.empty())
            ReplaceAll(out, start, ours, word);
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
    // Room for the line break the room puts on, without another copy.
    out.reserve(html.size() + kLineEndRoom);
    std::size_t at = 0;
    while (at < html.size()) {
        const auto markup = html.find_first_of("<&", at);
        const auto textEnd = markup == std::string_view::npos ? html.size() : markup;
        AppendFiltered(out, html.substr(at, textEnd - at), words);
        if (textEnd == html.size())
            break;
        const auto markupEnd = MarkupEnd(html, textEnd);
        out += html.substr(textEnd, markupEnd - textEnd);
        at = markupEnd;
    }
    return out;
}
