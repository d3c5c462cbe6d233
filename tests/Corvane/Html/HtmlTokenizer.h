#pragma once
// A forgiving reader of HTML fragments, the one the sanitizer was first
// built on; the engine now reads in one pass without it. The tests and fuzz
// targets keep it as a second, independent reading of the sanitizer's
// output. It yields text (with stray "<", ">" and "&" already turned into
// entities), start tags and end tags with lower-case names, and drops
// comments, declarations and processing instructions. Attribute values come
// decoded.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane {

struct THtmlTag {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Attributes;  // first of each name only
    bool SelfClosing = false;
};

struct THtmlToken {
    enum class TKind { Text, StartTag, EndTag };
    TKind Kind = TKind::Text;
    std::string Text;
    THtmlTag Tag;
};

class THtmlTokenizer {
public:
    explicit THtmlTokenizer(std::string_view html) : html_(html) {}

    // The next token; false at the end of the input.
    bool Next(THtmlToken& token);

    // Skips everything up to and including the end tag `name` (or to the end).
    void SkipPast(std::string_view name);

private:
    bool ReadMarkup(THtmlToken& token);
    bool ReadTag(std::size_t start, bool endTag, THtmlToken& token);
    void ReadText(THtmlToken& token);
    void SkipTo(char c);
    // The first ">" at or after `from` (npos when none).
    std::size_t FindGt(std::size_t from);

    std::string_view html_;
    std::size_t pos_ = 0;
    bool gtSearched_ = false;
    std::size_t nextGt_ = 0;
};

}  // namespace corvane
