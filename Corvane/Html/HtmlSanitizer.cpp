#include "Corvane/Html/HtmlSanitizer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "Common/Utility/ChatText.h"
#include "Corvane/Html/HtmlTokenizer.h"
#include "Corvane/Html/StyleSanitizer.h"
#include "Platform/Base/Text.h"

namespace corvane {
namespace {

// Deep nesting only costs the view; real chat lines nest two or three levels.
constexpr std::size_t kMaxDepth = 32;
constexpr std::size_t kMaxTitleLength = 200;

constexpr std::array<std::string_view, 5> kPictureFolders = {"Emotions/", "VIPEmotions/", "GiftItem/", "Dat/",
                                                             "Seal/"};
// The user-link ("id:") and video-answer ("rm:") schemes and the line classes
// are the engine's own marks of who wrote a line and what it asks: text that
// users write may not carry them, or one member's line could pass for another's
// or answer a video request in the reader's name.
constexpr std::array<std::string_view, 2> kLinkSchemes = {"mic:", "mic1:"};
constexpr std::array<std::string_view, 2> kLineClasses = {"nickrgb", "red"};

constexpr std::array<std::string_view, 15> kContainerElements = {
    "font", "b", "strong", "i", "em", "u", "s", "strike", "sub", "sup", "big", "small", "span", "p", "a"};

// Elements whose content is never text for the reader (void ones such as
// embed or frame are simply dropped).
constexpr std::array<std::string_view, 17> kDroppedWithContent = {
    "script",   "style", "iframe", "object", "applet", "noscript", "noembed", "noframes", "frameset",
    "textarea", "title", "xml",    "svg",    "math",   "template", "select",  "head"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool AllOf(std::string_view v, bool (*pred)(unsigned char)) {
    return !v.empty() &&
           std::all_of(v.begin(), v.end(), [pred](char c) { return pred(static_cast<unsigned char>(c)); });
}

bool IsDigit(unsigned char c) {
    return std::isdigit(c) != 0;
}

bool IsClassChar(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-' || c == ' ';
}

// The class list without the engine's line classes; empty when none is left.
std::string UserClasses(std::string_view value) {
    std::string kept;
    std::size_t at = 0;
    while (at < value.size()) {
        std::size_t end = value.find(' ', at);
        if (end == std::string_view::npos)
            end = value.size();
        std::string_view name = value.substr(at, end - at);
        const bool lineClass =
            std::any_of(kLineClasses.begin(), kLineClasses.end(),
                        [name](std::string_view c) { return EqualsIgnoreAsciiCase(name, c); });
        if (!name.empty() && !lineClass) {
            if (!kept.empty())
                kept += ' ';
            kept.append(name);
        }
        at = end + 1;
    }
    return kept;
}

bool IsFaceChar(unsigned char c) {
    return c >= 0x80 || std::isalnum(c) || c == ' ' || c == ',' || c == '-' || c == '_';
}

bool IsFileNameChar(unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-' || c == '.';
}

bool IsAlign(std::string_view v) {
    static constexpr std::array<std::string_view, 10> kAligns = {
        "left",   "right",     "center",  "middle",   "top",
        "bottom", "absmiddle", "texttop", "baseline", "absbottom"};
    return Contains(kAligns, AsciiLower(v));
}

bool IsSize(std::string_view v) {
    if (!v.empty() && (v.front() == '+' || v.front() == '-'))
        v.remove_prefix(1);
    return v.size() <= 2 && AllOf(v, IsDigit);
}

bool IsLength(std::string_view v) {
    if (!v.empty() && v.back() == '%')
        v.remove_suffix(1);
    return v.size() <= 4 && AllOf(v, IsDigit);
}

class Writer {
public:
    explicit Writer(const THtmlSanitizer& owner) : owner_(owner) {}

    void Text(std::string_view text, const THtmlSanitizer::TTextWriter& writeText) {
        if (writeText)
            writeText(text, out_);
        else
            out_ += text;
    }

    void StartTag(const THtmlTag& tag) {
        const auto container = std::find(kContainerElements.begin(), kContainerElements.end(), tag.Name);
        const bool isContainer = container != kContainerElements.end();
        if (isContainer && open_.size() >= kMaxDepth)
            return;
        // Written in place and taken back when the element is dropped: no
        // string of its own per tag.
        const std::size_t mark = out_.size();
        out_ += '<';
        out_ += tag.Name;
        if (!AllowedAttributes(tag, out_)) {
            out_.resize(mark);
            return;
        }
        out_ += '>';
        if (isContainer)
            open_.push_back(*container);
    }

    void EndTag(std::string_view name) {
        auto it = std::find(open_.rbegin(), open_.rend(), name);
        if (it == open_.rend())
            return;
        std::size_t keep = static_cast<std::size_t>(open_.rend() - it) - 1;
        CloseDownTo(keep);
    }

    std::string Finish() {
        CloseDownTo(0);
        return std::move(out_);
    }

private:
    void CloseDownTo(std::size_t keep) {
        while (open_.size() > keep) {
            out_ += "</";
            out_ += open_.back();
            out_ += '>';
            open_.pop_back();
        }
    }

    static void Add(std::string& attrs, std::string_view name, std::string_view value) {
        attrs += ' ';
        attrs += name;
        attrs += "=\"";
        // Most values have nothing to escape.
        if (value.find_first_of("&<>\"'") == std::string_view::npos)
            attrs += value;
        else
            attrs += EscapeHtml(value);
        attrs += '"';
    }

    // Collects the attributes the element may keep; false drops the element.
    bool AllowedAttributes(const THtmlTag& tag, std::string& attrs) const {
        const std::string& el = tag.Name;
        if (el == "br")
            return true;
        if (el == "img")
            return PictureAttributes(tag, attrs);
        if (el == "a")
            return LinkAttributes(tag, attrs);
        if (!Contains(kContainerElements, el))
            return false;
        for (const auto& [name, value] : tag.Attributes) {
            if (name == "style") {
                std::string css = SanitizeStyle(value);
                if (!css.empty())
                    Add(attrs, name, css);
            } else if (name == "class" && value.size() <= 32 && AllOf(value, IsClassChar)) {
                if (std::string classes = UserClasses(value); !classes.empty())
                    Add(attrs, name, classes);
            } else if (el == "font" && name == "color") {
                std::string color = SanitizeColorValue(value);
                if (!color.empty())
                    Add(attrs, name, color);
            } else if (el == "font" && name == "size" && IsSize(value)) {
                Add(attrs, name, value);
            } else if (el == "font" && name == "face" && value.size() <= 64 && AllOf(value, IsFaceChar)) {
                Add(attrs, name, value);
            } else if (el == "p" && name == "align" && IsAlign(value)) {
                Add(attrs, name, value);
            }
        }
        return true;
    }

    bool PictureAttributes(const THtmlTag& tag, std::string& attrs) const {
        bool hasSource = false;
        for (const auto& [name, value] : tag.Attributes) {
            if (name == "src") {
                if (hasSource || !owner_.IsAllowedPicture(value))
                    return false;
                hasSource = true;
                Add(attrs, name, value);
            } else if ((name == "width" || name == "height" || name == "border") && IsLength(value)) {
                Add(attrs, name, value);
            } else if (name == "align" && IsAlign(value)) {
                Add(attrs, name, value);
            } else if ((name == "alt" || name == "title") && value.size() <= kMaxTitleLength) {
                Add(attrs, name, value);
            }
        }
        return hasSource;
    }

    static bool LinkAttributes(const THtmlTag& tag, std::string& attrs) {
        for (const auto& [name, value] : tag.Attributes) {
            if (name == "href") {
                if (THtmlSanitizer::IsAllowedLink(value))
                    Add(attrs, name, value);
            } else if (name == "class" && value.size() <= 32 && AllOf(value, IsClassChar)) {
                if (std::string classes = UserClasses(value); !classes.empty())
                    Add(attrs, name, classes);
            } else if (name == "title" && value.size() <= kMaxTitleLength) {
                Add(attrs, name, value);
            } else if (name == "style") {
                std::string css = SanitizeStyle(value);
                if (!css.empty())
                    Add(attrs, name, css);
            }
        }
        return true;
    }

    const THtmlSanitizer& owner_;
    std::string out_;
    // Names of kContainerElements (static storage).
    std::vector<std::string_view> open_;
};

}  // namespace

THtmlSanitizer::THtmlSanitizer(std::string programUrl) : programUrl_(std::move(programUrl)) {}

bool THtmlSanitizer::IsAllowedPicture(std::string_view src) const {
    if (programUrl_.empty() || src.substr(0, programUrl_.size()) != programUrl_)
        return false;
    std::string_view rest = src.substr(programUrl_.size());
    auto folder = std::find_if(kPictureFolders.begin(), kPictureFolders.end(), [rest](std::string_view f) {
        return EqualsIgnoreAsciiCase(rest.substr(0, f.size()), f);
    });
    if (folder == kPictureFolders.end())
        return false;
    std::string_view name = rest.substr(folder->size());
    return name.size() <= 64 && AllOf(name, IsFileNameChar) && name.find("..") == std::string_view::npos &&
           name.front() != '.';
}

bool THtmlSanitizer::IsAllowedLink(std::string_view href) {
    return std::any_of(kLinkSchemes.begin(), kLinkSchemes.end(),
                       [href](std::string_view s) { return href.substr(0, s.size()) == s; });
}

std::string THtmlSanitizer::Sanitize(std::string_view html) const {
    return Sanitize(html, TTextWriter());
}

std::string THtmlSanitizer::Sanitize(std::string_view html, const TTextWriter& writeText) const {
    Writer writer(*this);
    THtmlTokenizer tokens(html);
    THtmlToken token;
    while (tokens.Next(token)) {
        switch (token.Kind) {
            case THtmlToken::TKind::Text:
                writer.Text(token.Text, writeText);
                break;
            case THtmlToken::TKind::StartTag:
                if (Contains(kDroppedWithContent, token.Tag.Name)) {
                    if (!token.Tag.SelfClosing)
                        tokens.SkipPast(token.Tag.Name);
                } else {
                    writer.StartTag(token.Tag);
                }
                break;
            case THtmlToken::TKind::EndTag:
                writer.EndTag(token.Tag.Name);
                break;
        }
    }
    return writer.Finish();
}

}  // namespace corvane
