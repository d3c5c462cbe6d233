/*
 * Reads a section's values into a list and writes a list back under numbered keys.
 */
#include "Client/ClientUI/RoomParts/ReplyText.h"

#include <algorithm>

namespace {

bool IsTrimmed(char c) {
    // Without the cast, bytes from 128 up would be negative where char is signed and would count
    // as blanks.
    return static_cast<unsigned char>(c) <= ' ';
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

std::string StoredForm(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    if (text.empty())
        return text;
    const bool trimmed = IsTrimmed(text.front()) || IsTrimmed(text.back());
    // A text in matching quotes gets an outer pair: 'hi' is stored as "'hi'". A lone quote
    // character is no pair.
    const bool quoted = text.size() >= 2 && IsQuote(text.front()) && text.back() == text.front();
    return trimmed || quoted ? '"' + text + '"' : text;
}

}  // namespace

std::vector<std::string> ReadReplyTexts(const corvane::TIniText& ini, std::string_view section) {
    std::vector<std::string> texts;
    for (const std::string& key : ini.Keys(section))
        texts.push_back(ini.Value(section, key).value_or(""));
    return texts;
}

void WriteReplyTexts(corvane::TIniText& ini, std::string_view section,
                     const std::vector<std::string>& texts) {
    // Erased first, or a list shortened from five texts to three would leave keys 4 and 5 behind.
    ini.EraseSection(section);
    for (std::size_t i = 0; i < texts.size(); ++i)
        ini.SetValue(section, std::to_string(i + 1), StoredForm(texts[i]));
}
