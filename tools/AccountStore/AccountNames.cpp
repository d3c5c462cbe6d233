#include "tools/AccountStore/AccountNames.h"

#include <cstdint>
#include <string_view>

namespace {

// The ideographic space, U+3000, in UTF-8.
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

// The length of the UTF-8 sequence at `at`, 0 when it is malformed.
std::size_t SequenceLength(const std::string& text, std::size_t at) {
    const auto lead = static_cast<std::uint8_t>(text[at]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<std::uint8_t>(text[at + i]) & 0xC0) != 0x80)
            return 0;
    return length;
}

}  // namespace

bool TAccountNames::IsFit(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceLength(text, at);
        if (length == 0)
            return false;
        const auto c = static_cast<std::uint8_t>(text[at]);
        if (length == 1 && (c < 0x20 || c == 0x7F ||
                            std::string_view("<>&\"'").find(static_cast<char>(c)) != std::string_view::npos))
            return false;
        // C1 controls (U+0080..U+009F).
        if (length == 2 && c == 0xC2 && static_cast<std::uint8_t>(text[at + 1]) < 0xA0)
            return false;
        at += length;
    }
    return true;
}

std::string TAccountNames::Folded(const std::string& name) {
    std::string folded;
    for (std::size_t at = 0; at < name.size();) {
        if (name.compare(at, kIdeographicSpace.size(), kIdeographicSpace) == 0) {
            at += kIdeographicSpace.size();
            continue;
        }
        const char c = name[at++];
        if (c == ' ')
            continue;
        folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return folded;
}
