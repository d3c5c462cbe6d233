#include "Platform/Web/LowerCaseStyleNames.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace corvane {
namespace {

bool IsCssNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '-' || c == '_' || c == '\\' || u >= 0x80;
}

bool IsCssSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// One pass over the sheet, copying it to `out` and lowering names where
// they stand. Blocks nest: an at-rule such as @media holds rules, a rule
// and an at-rule such as @font-face hold declarations.
class TStyleNameLowering {
public:
    explicit TStyleNameLowering(std::string_view sheet) : in_(sheet) { out_.reserve(sheet.size()); }

    std::string Run() {
        while (at_ < in_.size()) {
            if (CopyCommentOrString())
                continue;
            if (IsCssSpace(in_[at_]))
                out_ += in_[at_++];
            else if (!blocks_.empty() && blocks_.back() == TBlock::Declarations)
                Declaration();
            else if (in_[at_] == '@')
                AtRule();
            else
                Selector();
        }
        return std::move(out_);
    }

private:
    enum class TBlock { Rules, Declarations };

    bool CopyCommentOrString() {
        std::size_t end = at_;
        if (in_.substr(at_, 2) == "/*") {
            const std::size_t close = in_.find("*/", at_ + 2);
            end = close == std::string_view::npos ? in_.size() : close + 2;
        } else if (in_[at_] == '"' || in_[at_] == '\'') {
            const char quote = in_[at_];
            for (end = at_ + 1; end < in_.size() && in_[end] != quote; ++end)
                if (in_[end] == '\\')
                    ++end;
            end = std::min(end + 1, in_.size());
        } else {
            return false;
        }
        out_.append(in_.substr(at_, end - at_));
        at_ = end;
        return true;
    }

    // A character escaped in a name: up to six hexadecimal digits and the
    // space that may end them, or one character.
    void CopyEscape() {
        std::size_t end = at_ + 1;
        while (end < in_.size() && end - at_ <= 6 && std::isxdigit(static_cast<unsigned char>(in_[end])))
            ++end;
        if (end == at_ + 1)
            ++end;
        else if (end < in_.size() && IsCssSpace(in_[end]))
            ++end;
        end = std::min(end, in_.size());
        out_.append(in_.substr(at_, end - at_));
        at_ = end;
    }

    // A run of name characters; an escaped character is kept as written.
    void CopyName(bool lower) {
        while (at_ < in_.size() && IsCssNameChar(in_[at_])) {
            if (in_[at_] == '\\') {
                CopyEscape();
                continue;
            }
            const char c = in_[at_++];
            out_ += lower && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }

    // A block opens or closes at `c`: copied, and true.
    bool EndsAt(char c) {
        if (c == '{') {
            out_ += c;
            ++at_;
            return true;
        }
        if (c == '}') {
            out_ += c;
            ++at_;
            if (!blocks_.empty())
                blocks_.pop_back();
            return true;
        }
        return false;
    }

    void Selector() {
        bool inAttribute = false;
        bool attributeValue = false;
        while (at_ < in_.size()) {
            if (CopyCommentOrString())
                continue;
            const char c = in_[at_];
            if (c == '{')
                blocks_.push_back(TBlock::Declarations);
            if (EndsAt(c))
                return;
            if (IsCssNameChar(c)) {
                const char before = out_.empty() ? ' ' : out_.back();
                const bool className = before == '.' || before == '#';
                CopyName(!className && !(inAttribute && attributeValue));
                continue;
            }
            if (c == '[') {
                inAttribute = true;
                attributeValue = false;
            } else if (c == ']') {
                inAttribute = false;
            } else if (c == '=') {
                attributeValue = true;
            }
            out_ += c;
            ++at_;
            if (c == ';')
                return;
        }
    }

    // The name in lower case, the prelude as written (media queries,
    // addresses of imports).
    void AtRule() {
        out_ += in_[at_++];
        const std::size_t nameAt = out_.size();
        CopyName(true);
        const std::string name = out_.substr(nameAt);
        const bool holdsRules = name == "media" || name == "supports" || name == "document";
        while (at_ < in_.size()) {
            if (CopyCommentOrString())
                continue;
            const char c = in_[at_];
            if (c == '{')
                blocks_.push_back(holdsRules ? TBlock::Rules : TBlock::Declarations);
            if (EndsAt(c))
                return;
            out_ += c;
            ++at_;
            if (c == ';')
                return;
        }
    }

    // A property's name in lower case, its value as written but for
    // "!important"; a ";" in brackets (a data address) ends nothing.
    void Declaration() {
        if (in_[at_] == ';') {
            out_ += in_[at_++];
            return;
        }
        if (in_[at_] == '}') {
            EndsAt('}');
            return;
        }
        CopyName(true);
        int depth = 0;
        while (at_ < in_.size()) {
            if (CopyCommentOrString())
                continue;
            const char c = in_[at_];
            if (depth == 0 && (c == ';' || c == '}'))
                return;
            if (c == '(' || c == '[' || c == '{')
                ++depth;
            else if ((c == ')' || c == ']' || c == '}') && depth > 0)
                --depth;
            out_ += c;
            ++at_;
            if (c == '!' && depth == 0) {
                while (at_ < in_.size() && IsCssSpace(in_[at_]))
                    out_ += in_[at_++];
                CopyName(true);
            }
        }
    }

    std::string_view in_;
    std::size_t at_ = 0;
    std::string out_;
    std::vector<TBlock> blocks_;
};

}  // namespace

std::string LowerCaseStyleNames(std::string_view sheet) {
    return TStyleNameLowering(sheet).Run();
}

}  // namespace corvane
