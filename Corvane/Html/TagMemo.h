#pragma once
// The start tags a sanitizer has read, by their text as it came, with what
// was written out for them. A member writes the same font tag around every
// line of his, and checking its attributes and its style again for each line
// was the larger part of what a chat line cost beyond its decoding. Holds a
// room's worth of tags; beyond that it starts afresh.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace corvane {

class TTagMemo {
public:
    // Tags kept at most, and the longest tag kept.
    static constexpr std::size_t Limit = 64;
    static constexpr std::size_t MaxTagLength = 256;

    struct TWritten {
        std::string Html;                           // the tag written out; empty when it was dropped
        const std::string_view* Element = nullptr;  // the element it opens (static storage), or null
    };

    // What `tag` came to, null when it is not kept.
    const TWritten* Find(std::string_view tag) const;
    // Keeps what `tag` came to (a tag longer than MaxTagLength is not kept).
    void Keep(std::string_view tag, std::string_view html, const std::string_view* element);

private:
    // Looked up by the tag's view, without a copy per look-up.
    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, TWritten, THash, std::equal_to<>> tags_;
};

}  // namespace corvane
