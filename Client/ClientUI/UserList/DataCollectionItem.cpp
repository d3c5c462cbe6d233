#include "Client/ClientUI/UserList/DataCollectionItem.h"

#include "Client/ClientUI/UserList/IMCode.h"
#include "Platform/Base/Text.h"

namespace {

constexpr int kPinyinMaxLen = 255;

// Texts are UTF-8, whose lead and continuation bytes never look alike, so a
// byte match is always a match of whole characters.
bool Contains(const std::string& haystack, const std::string& lowerQuery) {
    return corvane::AsciiLower(haystack).find(lowerQuery) != std::string::npos;
}

}  // namespace

void TDataCollectionItem::Assign(const std::string& key, const std::string& text, const std::string& extra) {
    key_ = key;
    text_ = text;
    extra_ = extra;
    initials_ = GbkToPinyin(text, kPinyinMarkUnknown, kPinyinMaxLen);
    fullPinyin_ = GbkToPinyin(text, kPinyinWholeSyllables, kPinyinMaxLen);
}

bool TDataCollectionItem::Matches(const std::string& lowerQuery) const {
    return Contains(text_, lowerQuery) || Contains(initials_, lowerQuery) ||
           Contains(fullPinyin_, lowerQuery) || Contains(extra_, lowerQuery);
}
