#pragma once
// One searchable record of the user search: the key a match reports, the
// text and extra text searched, and the text's pinyin initials and whole
// syllables, worked out once when the record is set.

#include <string>

#include "Platform/Gui/Collection.h"

class TDataCollectionItem : public corvane::TCollectionItem {
public:
    using corvane::TCollectionItem::TCollectionItem;

    void Assign(const std::string& key, const std::string& text, const std::string& extra);
    // The same with the text's readings already worked out.
    void Assign(const std::string& key, const std::string& text, const std::string& extra,
                const std::string& initials, const std::string& fullPinyin);

    const std::string& Key() const { return key_; }
    const std::string& Text() const { return text_; }
    const std::string& Extra() const { return extra_; }
    const std::string& Initials() const { return initials_; }
    const std::string& FullPinyin() const { return fullPinyin_; }

    // True when `lowerQuery` (lower-cased) occurs in the text, the initials,
    // the whole pinyin or the extra text, ignoring ASCII case.
    bool Matches(const std::string& lowerQuery) const;

private:
    std::string key_;
    std::string text_;
    std::string extra_;
    std::string initials_;
    std::string fullPinyin_;
    // Lower-cased once, so a search compares without copying.
    std::string lowerText_;
    std::string lowerExtra_;
    std::string lowerInitials_;
    std::string lowerFullPinyin_;
};
