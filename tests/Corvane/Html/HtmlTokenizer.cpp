#include "tests/Corvane/Html/HtmlTokenizer.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "Platform/Base/HtmlText.h"
#include "Platform/Base/Text.h"

namespace corvane {
namespace {

// No element the sanitizer keeps has more; the rest are read and dropped.
constexpr std::size_t kMaxAttributes = 16;

bool IsAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// An empty text token that keeps the buffers it had.
void Reset(THtmlToken& token) {
    token.Kind = THtmlToken::TKind::Text;
    token.Text.clear();
    token.Tag.Name.clear();
    token.Tag.Attributes.clear();
    token.Tag.SelfClosing = false;
}

// Characters a text run does not copy as they stand.
bool IsTextSpecial(char c) {
    return c == '<' || c == '&' || c == '>' || c == '\0';
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == ':';
}

}  // namespace

bool THtmlTokenizer::Next(THtmlToken& token) {
    while (pos_ < html_.size()) {
        if (html_[pos_] != '<') {
            ReadText(token);
            return true;
        }
        if (ReadMarkup(token))
            return true;
    }
    return false;
}

// At a "<": a tag, or something that is dropped, or a literal "<".
bool THtmlTokenizer::ReadMarkup(THtmlToken& token) {
    std::size_t start = pos_;
    std::string_view rest = html_.substr(pos_);
    if (rest.substr(0, 4) == "<!--") {
        std::size_t end = html_.find("-->", pos_ + 4);
        pos_ = end == std::string_view::npos ? html_.size() : end + 3;
        Reset(token);
        return false;
    }
    if (rest.size() > 1 &&
        (rest[1] == '!' || rest[1] == '?' || (rest[1] == '/' && (rest.size() < 3 || !IsAlpha(rest[2]))))) {
        if (FindGt(pos_) != std::string_view::npos) {
            SkipTo('>');
            Reset(token);
            return false;
        }
    } else if (rest.size() > 1 && IsAlpha(rest[1])) {
        if (ReadTag(start + 1, false, token))
            return true;
    } else if (rest.size() > 2 && rest[1] == '/' && IsAlpha(rest[2])) {
        if (ReadTag(start + 2, true, token))
            return true;
    }
    // Not markup: the "<" is a character of the text.
    pos_ = start + 1;
    Reset(token);
    token.Text = "&lt;";
    return true;
}

bool THtmlTokenizer::ReadTag(std::size_t i, bool endTag, THtmlToken& token) {
    // Filled in place: a token reused for the next one keeps its buffers.
    Reset(token);
    THtmlTag& tag = token.Tag;
    std::size_t nameStart = i;
    while (i < html_.size() && IsNameChar(html_[i]))
        ++i;
    tag.Name = AsciiLower(html_.substr(nameStart, i - nameStart));
    for (;;) {
        while (i < html_.size() && (IsSpace(html_[i]) || html_[i] == '/')) {
            if (html_[i] == '/' && i + 1 < html_.size() && html_[i + 1] == '>')
                tag.SelfClosing = true;
            ++i;
        }
        // Unterminated, or a "<" where an attribute should be: the first "<"
        // stays text. Stopping at the next "<" keeps a text full of broken
        // tags from being scanned to its end once per tag.
        if (i >= html_.size() || html_[i] == '<')
            return false;
        if (html_[i] == '>') {
            ++i;
            break;
        }
        std::size_t attrStart = i;
        while (i < html_.size() && !IsSpace(html_[i]) && html_[i] != '>' && html_[i] != '=' &&
               html_[i] != '<' && !(html_[i] == '/' && i + 1 < html_.size() && html_[i + 1] == '>'))
            ++i;
        if (i == attrStart)
            ++i;  // a lone "=": skip it
        std::string name = AsciiLower(html_.substr(attrStart, i - attrStart));
        std::string value;
        while (i < html_.size() && IsSpace(html_[i]))
            ++i;
        if (i < html_.size() && html_[i] == '=') {
            ++i;
            while (i < html_.size() && IsSpace(html_[i]))
                ++i;
            if (i < html_.size() && (html_[i] == '"' || html_[i] == '\'')) {
                char quote = html_[i];
                std::size_t end = html_.find(quote, i + 1);
                if (end == std::string_view::npos)
                    return false;
                value = DecodeHtmlEntities(html_.substr(i + 1, end - i - 1));
                i = end + 1;
            } else {
                std::size_t valueStart = i;
                while (i < html_.size() && !IsSpace(html_[i]) && html_[i] != '>' && html_[i] != '<')
                    ++i;
                value = DecodeHtmlEntities(html_.substr(valueStart, i - valueStart));
            }
        }
        bool seen = std::any_of(tag.Attributes.begin(), tag.Attributes.end(),
                                [&name](const auto& a) { return a.first == name; });
        if (!name.empty() && name != "=" && !seen && tag.Attributes.size() < kMaxAttributes)
            tag.Attributes.emplace_back(std::move(name), std::move(value));
    }
    pos_ = i;
    token.Kind = endTag ? THtmlToken::TKind::EndTag : THtmlToken::TKind::StartTag;
    return true;
}

void THtmlTokenizer::ReadText(THtmlToken& token) {
    Reset(token);
    std::string& out = token.Text;
    while (pos_ < html_.size() && html_[pos_] != '<') {
        // Plain characters go in as one run.
        std::size_t runEnd = pos_;
        while (runEnd < html_.size() && !IsTextSpecial(html_[runEnd]))
            ++runEnd;
        out.append(html_.substr(pos_, runEnd - pos_));
        pos_ = runEnd;
        if (pos_ >= html_.size() || html_[pos_] == '<')
            break;
        char c = html_[pos_];
        if (c == '&') {
            std::size_t n = HtmlReferenceLength(html_.substr(pos_));
            if (n > 0) {
                if (NumericHtmlReference(html_.substr(pos_, n)) != 0u)
                    out.append(html_.substr(pos_, n));
                pos_ += n;
                continue;
            }
            out += "&amp;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c != '\0') {
            out += c;
        }
        ++pos_;
    }
}

std::size_t THtmlTokenizer::FindGt(std::size_t from) {
    // Callers ask from positions that only grow: one search answers every
    // question up to the ">" it found, and a failed one answers all later ones.
    if (!gtSearched_ || (nextGt_ != std::string_view::npos && nextGt_ < from)) {
        nextGt_ = html_.find('>', from);
        gtSearched_ = true;
    }
    return nextGt_;
}

void THtmlTokenizer::SkipTo(char c) {
    std::size_t end = html_.find(c, pos_);
    pos_ = end == std::string_view::npos ? html_.size() : end + 1;
}

void THtmlTokenizer::SkipPast(std::string_view name) {
    for (std::size_t at = html_.find("</", pos_); at != std::string_view::npos;
         at = html_.find("</", at + 2)) {
        std::size_t after = at + 2 + name.size();
        if (after > html_.size() || !EqualsIgnoreAsciiCase(html_.substr(at + 2, name.size()), name))
            continue;
        if (after == html_.size() || IsSpace(html_[after]) || html_[after] == '>' || html_[after] == '/') {
            pos_ = after;
            SkipTo('>');
            return;
        }
    }
    pos_ = html_.size();
}

}  // namespace corvane
