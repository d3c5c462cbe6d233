/*
 * Stores and looks up sanitized tags by their exact source text, keeping the table bounded.
 */
#include "Corvane/Html/TagMemo.h"

namespace corvane {

const TTagMemo::TWritten* TTagMemo::Find(std::string_view tag) const {
    const auto found = tags_.find(tag);
    return found == tags_.end() ? nullptr : &found->second;
}

void TTagMemo::Keep(std::string_view tag, std::string_view html, const std::string_view* element) {
    if (tag.size() > MaxTagLength)
        return;
    // Tested before the insertion, so the table never exceeds Limit. Clearing invalidates pointers
    // that Find returned earlier.
    if (tags_.size() >= Limit)
        tags_.clear();
    tags_.insert_or_assign(std::string(tag), TWritten{std::string(html), element});
}

}  // namespace corvane
