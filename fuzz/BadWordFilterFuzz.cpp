// The room's bad-word filter ("Filter.txt" words over a chat line) from any
// bytes: lines before the first empty line are the words, the rest is the
// chat line. The markup comes out as it went in, a line without any of the
// words comes out unchanged, and filtering twice changes nothing more.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Client/ClientUI/Room/BadWordText.h"
#include "FuzzCheck.h"

namespace {

// The tags and references of a line, in order: what the filter never touches.
std::string Markup(std::string_view html) {
    std::string out;
    std::size_t at = 0;
    while ((at = html.find_first_of("<&", at)) != std::string_view::npos) {
        const std::size_t end = html.find(html[at] == '<' ? '>' : ';', at);
        const std::size_t stop = end == std::string_view::npos ? html.size() : end + 1;
        out += html.substr(at, stop - at);
        out += '\n';
        at = stop;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find("\n\n");
    const std::string_view list = input.substr(0, split == std::string_view::npos ? 0 : split);
    const std::string_view html = split == std::string_view::npos ? input : input.substr(split + 2);
    std::vector<std::string> words;
    bool stars = false;
    for (std::size_t at = 0; at <= list.size() && !list.empty();) {
        const std::size_t end = std::min(list.find('\n', at), list.size());
        words.emplace_back(list.substr(at, end - at));
        stars = stars || words.back().find('*') != std::string::npos;
        at = end + 1;
    }
    const std::string filtered = FilterBadWords(html, words);
    FUZZ_CHECK(Markup(filtered) == Markup(html));
    bool any = false;
    for (const std::string& word : words)
        any = any || (!word.empty() && html.find(word) != std::string_view::npos);
    if (!any)
        FUZZ_CHECK(filtered == html);
    // Stars of the filter's own can make a new match only of a word with stars.
    if (!stars)
        FUZZ_CHECK(FilterBadWords(filtered, words) == filtered);
    return 0;
}
