/*
 * Stores one record and answers substring searches on it. Matches reads only the lower-cased
 * copies, so they must be renewed together with the originals, as the longer Assign does.
 */
#include "Client/ClientUI/UserList/DataCollectionItem.h"

#include "Client/ClientUI/Pinyin/IMCode.h"
#include "Platform/Base/Text.h"

namespace {

constexpr int kPinyinMaxLen = 255;

// Texts are UTF-8, whose lead and continuation bytes never look alike, so a
// byte match is always a match of whole characters.
bool Contains(const std::string& lowerHaystack, const std::string& lowerQuery) {
    return lowerHaystack.find(lowerQuery) != std::string::npos;
}

}  // namespace

void TDataCollectionItem::Assign(const std::string& key, const std::string& text, const std::string& extra) {
    // Both readings are worked out here; a caller that has them cached uses the longer form and
    // skips this.
    Assign(key, text, extra, GbkToPinyin(text, kPinyinMarkUnknown, kPinyinMaxLen),
           GbkToPinyin(text, kPinyinWholeSyllables, kPinyinMaxLen));
}

void TDataCollectionItem::Assign(const std::string& key, const std::string& text, const std::string& extra,
                                 const std::string& initials, const std::string& fullPinyin) {
    key_ = key;
    text_ = text;
    extra_ = extra;
    initials_ = initials;
    fullPinyin_ = fullPinyin;
    lowerText_ = corvane::AsciiLower(text_);
    lowerExtra_ = corvane::AsciiLower(extra_);
    lowerInitials_ = corvane::AsciiLower(initials_);
    lowerFullPinyin_ = corvane::AsciiLower(fullPinyin_);
}

bool TDataCollectionItem::Matches(const std::string& lowerQuery) const {
    // The query must come lower-cased: "Li" would find nothing, as the copies hold no ASCII
    // capitals. The key is not searched.
    return Contains(lowerText_, lowerQuery) || Contains(lowerInitials_, lowerQuery) ||
           Contains(lowerFullPinyin_, lowerQuery) || Contains(lowerExtra_, lowerQuery);
}
