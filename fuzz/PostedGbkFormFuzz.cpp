// The web site's reading of what a GBK form posts (the sign-up page's form):
// any body reads into UTF-8 without failing; and fields written as a GBK
// browser writes them (every byte percent-escaped) read back as the text
// they were made from, with the address's own query adding only the names
// the body does not carry.
// Input: up to the first 0x00 a body as it came; after it, lines of
// "name<TAB>value" in UTF-8 to post.

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "FuzzCheck.h"
#include "Platform/Base/Text.h"
#include "tools/WebSite/PostedGbkForm.h"

namespace {

bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80           ? 1
                                   : (c >> 5) == 0x06 ? 2
                                   : (c >> 4) == 0x0E ? 3
                                   : (c >> 3) == 0x1E ? 4
                                                      : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

std::string Escaped(std::string_view bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += '%';
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string raw(input.substr(0, split));

    // Any body: text in UTF-8, no more fields than pieces between "&".
    const TSitePages::TQuery address{{"mode", "0"}};
    const auto read = DecodePostedGbkForm(raw, address);
    std::size_t pieces = 1;
    for (const char c : raw)
        pieces += c == '&' ? 1 : 0;
    FUZZ_CHECK(read.size() <= pieces + address.size());
    for (const auto& [name, value] : read)
        FUZZ_CHECK(IsUtf8(name) && IsUtf8(value));

    // Fields posted as a GBK browser posts them.
    if (split == std::string_view::npos || !IsUtf8(input.substr(split + 1)))
        return 0;
    std::set<std::pair<std::string, std::string>> posted;
    std::string body;
    std::string_view rest = input.substr(split + 1);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t tab = line.find('\t');
        if (tab == 0 || tab == std::string_view::npos)
            continue;
        const std::string name = corvane::Utf8ToGbk(line.substr(0, tab));
        const std::string value = corvane::Utf8ToGbk(line.substr(tab + 1));
        // What GBK cannot hold was sent as "?" and comes back so.
        posted.emplace(corvane::GbkToUtf8(name), corvane::GbkToUtf8(value));
        body += (body.empty() ? "" : "&") + Escaped(name) + "=" + Escaped(value);
    }
    const TSitePages::TQuery extra{{"mode", "1"}, {"promotion", "7"}};
    const auto back = DecodePostedGbkForm(body, extra);
    std::set<std::string> postedNames;
    for (const auto& field : posted)
        postedNames.insert(field.first);
    std::set<std::pair<std::string, std::string>> fromBody;
    for (const auto& [name, value] : back) {
        if (postedNames.contains(name))
            fromBody.emplace(name, value);
        else
            FUZZ_CHECK(extra.contains(name) && extra.find(name)->second == value);
    }
    FUZZ_CHECK(fromBody == posted);
    return 0;
}
