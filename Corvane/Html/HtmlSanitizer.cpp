#include "Corvane/Html/HtmlSanitizer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <optional>

#include "Common/Utility/ChatText.h"
#include "Corvane/Html/HtmlChars.h"
#include "Corvane/Html/StyleSanitizer.h"
#include "Platform/Base/HtmlText.h"
#include "Platform/Base/Text.h"

namespace corvane {
namespace {

// Deep nesting only costs the view; real chat lines nest two or three levels.
constexpr std::size_t kMaxDepth = 32;
constexpr std::size_t kMaxTitleLength = 200;
// No element the sanitizer keeps has more; the rest are read and dropped.
constexpr std::size_t kMaxAttributes = 16;

constexpr std::array<std::string_view, 5> kPictureFolders = {"Emotions/", "VIPEmotions/", "GiftItem/", "Dat/",
                                                             "Seal/"};
// The user-link ("id:") and video-answer ("rm:") schemes and the line classes
// are the engine's own marks of who wrote a line and what it asks: text that
// users write may not carry them, or one member's line could pass for another's
// or answer a video request in the reader's name.
constexpr std::array<std::string_view, 2> kLinkSchemes = {"mic:", "mic1:"};
constexpr std::array<std::string_view, 2> kLineClasses = {"nickrgb", "red"};

// The colours the chat template and the horn line draw senders and line
// marks in (the classes "nickrgb" and "red", the room horn's name), as
// 0xRRGGBB; a member's text keeps clear of them by kMarkColorDistance.
constexpr std::array<std::uint32_t, 3> kMarkColors = {0x1F5FB4, 0xE02020, 0xFD332F};
constexpr int kMarkColorDistance = 48;

constexpr std::array<std::string_view, 15> kContainerElements = {
    "font", "b", "strong", "i", "em", "u", "s", "strike", "sub", "sup", "big", "small", "span", "p", "a"};
constexpr std::array<std::string_view, 2> kVoidElements = {"br", "img"};

// Elements whose content is never text for the reader (void ones such as
// embed or frame are simply dropped).
constexpr std::array<std::string_view, 17> kDroppedWithContent = {
    "script",   "style", "iframe", "object", "applet", "noscript", "noembed", "noframes", "frameset",
    "textarea", "title", "xml",    "svg",    "math",   "template", "select",  "head"};

constexpr std::array<std::string_view, 10> kAligns = {
    "left", "right", "center", "middle", "top", "bottom", "absmiddle", "texttop", "baseline", "absbottom"};

char AsciiLowerChar(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names are read in any case; the lists hold them in lower case, as they are
// written out. Also compares two names as written (an attribute named twice).
bool Is(std::string_view name, std::string_view lower) {
    // Most names differ in length from the one they are compared with; the
    // rest are a few letters, compared here rather than through a call.
    if (name.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (AsciiLowerChar(name[i]) != AsciiLowerChar(lower[i]))
            return false;
    return true;
}

template <std::size_t N>
const std::string_view* Find(const std::array<std::string_view, N>& list, std::string_view name) {
    const auto found =
        std::find_if(list.begin(), list.end(), [name](std::string_view e) { return Is(name, e); });
    return found == list.end() ? nullptr : &*found;
}

bool AllOf(std::string_view v, bool (*pred)(unsigned char)) {
    return !v.empty() &&
           std::all_of(v.begin(), v.end(), [pred](char c) { return pred(static_cast<unsigned char>(c)); });
}

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

bool IsClassChar(unsigned char c) {
    return IsLetterOrDigitByte(c) || c == '_' || c == '-' || c == ' ';
}

bool IsFaceChar(unsigned char c) {
    return c >= 0x80 || IsLetterOrDigitByte(c) || c == ' ' || c == ',' || c == '-' || c == '_';
}

bool IsFileNameChar(unsigned char c) {
    return IsLetterOrDigitByte(c) || c == '_' || c == '-' || c == '.';
}

bool IsAlign(std::string_view v) {
    return Find(kAligns, v) != nullptr;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

struct TNamedColor {
    std::string_view Name;
    std::uint32_t Rgb;
};

// The colour words of HTML; a member's text names no other.
constexpr std::array<TNamedColor, 17> kColorWords = {{
    {"black", 0x000000},
    {"silver", 0xC0C0C0},
    {"gray", 0x808080},
    {"white", 0xFFFFFF},
    {"maroon", 0x800000},
    {"red", 0xFF0000},
    {"purple", 0x800080},
    {"fuchsia", 0xFF00FF},
    {"green", 0x008000},
    {"lime", 0x00FF00},
    {"olive", 0x808000},
    {"yellow", 0xFFFF00},
    {"navy", 0x000080},
    {"blue", 0x0000FF},
    {"teal", 0x008080},
    {"aqua", 0x00FFFF},
    {"orange", 0xFFA500},
}};

// "#RGB", "#RRGGBB" or a colour word of HTML as 0xRRGGBB.
std::optional<std::uint32_t> ColorValue(std::string_view color) {
    if (color.empty())
        return std::nullopt;
    if (color.front() != '#') {
        for (const TNamedColor& word : kColorWords)
            if (Is(color, word.Name))
                return word.Rgb;
        return std::nullopt;
    }
    if (color.size() != 4 && color.size() != 7)
        return std::nullopt;
    std::uint32_t rgb = 0;
    for (char c : color.substr(1)) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return std::nullopt;
        rgb = rgb << (color.size() == 4 ? 8 : 4) |
              static_cast<std::uint32_t>(color.size() == 4 ? digit * 17 : digit);
    }
    return rgb;
}

// A code point that breaks a line or turns the direction of what follows.
bool IsBreakingOrDirection(std::uint32_t c) {
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029 || c == 0x061C ||
           c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The UTF-8 length of such a code point at the start of `text`, 0 when none is.
std::size_t BreakingOrDirectionLength(std::string_view text) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (text.size() >= 2 && byte(0) == 0xC2 && byte(1) == 0x85)
        return 2;
    if (text.size() >= 2 && byte(0) == 0xD8 && byte(1) == 0x9C)
        return 2;
    if (text.size() < 3 || byte(0) != 0xE2 || (byte(1) != 0x80 && byte(1) != 0x81))
        return 0;
    const std::uint32_t c = 0x2000u + ((byte(1) & 0x3Fu) << 6) + (byte(2) & 0x3Fu);
    return IsBreakingOrDirection(c) ? 3 : 0;
}

// Where the first such code point outside the tags of `html` starts (a tag
// from its "<" to its ">"), npos when there is none. Only the bytes that can
// start one are looked at, found a run at a time, so a text without them
// costs a few searches rather than a test per byte.
std::size_t FirstBreakingOrDirection(std::string_view html) {
    static constexpr std::array<char, 3> kLeads = {'\xC2', '\xD8', '\xE2'};
    std::array<std::size_t, kLeads.size()> next{};
    for (std::size_t k = 0; k < kLeads.size(); ++k)
        next[k] = html.find(kLeads[k]);
    bool inTag = false;
    std::size_t seen = 0;  // inTag holds for the bytes before it
    for (;;) {
        const std::size_t at = *std::min_element(next.begin(), next.end());
        if (at == std::string_view::npos)
            return at;
        const std::size_t mark = html.substr(seen, at - seen).find_last_of("<>");
        if (mark != std::string_view::npos)
            inTag = html[seen + mark] == '<';
        seen = at;
        if (!inTag && BreakingOrDirectionLength(html.substr(at)) != 0)
            return at;
        for (std::size_t k = 0; k < kLeads.size(); ++k)
            if (next[k] == at)
                next[k] = html.find(kLeads[k], at + 1);
    }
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

bool IsAlpha(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 ? IsAsciiLetterByte(byte) : std::isalpha(byte) != 0;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsNameChar(char c) {
    return IsLetterOrDigitByte(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':';
}

// Characters a text run does not copy as they stand.
bool IsTextSpecial(char c) {
    return c == '<' || c == '&' || c == '>' || c == '\0';
}

// Where the first such character at or after `from` is (the end when there
// is none). Texts are mostly letters: eight bytes are tested at once until a
// word holds one of the four, then that word byte by byte.
std::size_t NextTextSpecial(std::string_view text, std::size_t from) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    // Whether any byte of `word` is zero (the well-known exact test).
    const auto hasZeroByte = [](std::uint64_t word) { return ((word - kOnes) & ~word & kHighs) != 0; };
    for (; from + sizeof(std::uint64_t) <= text.size(); from += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + from, sizeof word);
        if (hasZeroByte(word) || hasZeroByte(word ^ (kOnes * '<')) || hasZeroByte(word ^ (kOnes * '&')) ||
            hasZeroByte(word ^ (kOnes * '>')))
            break;
    }
    while (from < text.size() && !IsTextSpecial(text[from]))
        ++from;
    return from;
}

bool IsAttributeSpecial(char c) {
    return c == '&' || c == '<' || c == '>' || c == '"' || c == '\'';
}

// `text` as an attribute value for either quote.
void AppendEscaped(std::string_view text, std::string& out) {
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
}

// A tag as it stands in the input: names in the case they were written,
// values before their references are read.
// A piece of the input. Unlike a string_view it is not zeroed when made, so
// a pass does not clear its arrays of them for every text it reads: only the
// entries written are read.
struct TInputPiece {
    const char* Data;
    std::size_t Size;

    TInputPiece& operator=(std::string_view text) {
        Data = text.data();
        Size = text.size();
        return *this;
    }
    operator std::string_view() const { return {Data, Size}; }
};

struct TAttributeView {
    TInputPiece Name;
    TInputPiece Value;
};

struct TTagView {
    std::string_view Name;
    std::array<TAttributeView, kMaxAttributes> Attributes;
    std::size_t Count = 0;  // of Attributes (the first of each name only)
    bool SelfClosing = false;

    const TAttributeView* begin() const { return Attributes.data(); }
    const TAttributeView* end() const { return Attributes.data() + Count; }
};

// One reading of a text, writing what is kept as it goes. Text is forgiving
// HTML: tags with lower-cased names, comments, declarations and processing
// instructions dropped, stray "<", ">" and "&" written as entities. Nothing
// is copied per tag or attribute: a tag is looked at in the input, and only
// a value with references is read into the one buffer kept for it.
class TSanitizePass {
public:
    TSanitizePass(const THtmlSanitizer& owner, std::string_view html, std::string& out,
                  const THtmlSanitizer::TTextWriter& writeText, TTagMemo& tags, bool memberText = false)
        : owner_(owner),
          html_(html),
          out_(out),
          writeText_(writeText),
          tags_(tags),
          memberText_(memberText) {}

    void Run() {
        const std::size_t start = out_.size();
        out_.reserve(out_.size() + html_.size() + 64);
        while (pos_ < html_.size()) {
            if (html_[pos_] != '<')
                ReadText();
            else
                ReadMarkup();
        }
        CloseDownTo(0);
        if (memberText_)
            ScrubBreaks(start);
    }

private:
    // --- Reading ---

    // At a "<": a tag, or something that is dropped, or a literal "<".
    void ReadMarkup() {
        const std::size_t start = pos_;
        const std::string_view rest = html_.substr(pos_);
        if (rest.substr(0, 4) == "<!--") {
            const std::size_t end = html_.find("-->", pos_ + 4);
            pos_ = end == std::string_view::npos ? html_.size() : end + 3;
            return;
        }
        if (rest.size() > 1 && (rest[1] == '!' || rest[1] == '?' ||
                                (rest[1] == '/' && (rest.size() < 3 || !IsAlpha(rest[2]))))) {
            if (FindGt(pos_) != std::string_view::npos) {
                SkipTo('>');
                return;
            }
        } else if (rest.size() > 1 && IsAlpha(rest[1])) {
            if (StartKnownTag(start))
                return;
            if (ReadTag(start + 1)) {
                OnStartTag(html_.substr(start, pos_ - start));
                return;
            }
        } else if (rest.size() > 2 && rest[1] == '/' && IsAlpha(rest[2])) {
            if (ReadTag(start + 2)) {
                EndTag(tag_.Name);
                return;
            }
        }
        // Not markup: the "<" is a character of the text.
        pos_ = start + 1;
        Text("&lt;");
    }

    // Reads the tag whose name starts at `i` into tag_; false leaves the "<"
    // as text.
    bool ReadTag(std::size_t i) {
        tag_.Count = 0;
        tag_.SelfClosing = false;
        const std::size_t nameStart = i;
        while (i < html_.size() && IsNameChar(html_[i]))
            ++i;
        tag_.Name = html_.substr(nameStart, i - nameStart);
        for (;;) {
            while (i < html_.size() && (IsSpace(html_[i]) || html_[i] == '/')) {
                if (html_[i] == '/' && i + 1 < html_.size() && html_[i + 1] == '>')
                    tag_.SelfClosing = true;
                ++i;
            }
            // Unterminated, or a "<" where an attribute should be: the first
            // "<" stays text. Stopping at the next "<" keeps a text full of
            // broken tags from being scanned to its end once per tag.
            if (i >= html_.size() || html_[i] == '<')
                return false;
            if (html_[i] == '>') {
                ++i;
                break;
            }
            const std::size_t attrStart = i;
            while (i < html_.size() && !IsSpace(html_[i]) && html_[i] != '>' && html_[i] != '=' &&
                   html_[i] != '<' && !(html_[i] == '/' && i + 1 < html_.size() && html_[i + 1] == '>'))
                ++i;
            if (i == attrStart)
                ++i;  // a lone "=": skip it
            const std::string_view name = html_.substr(attrStart, i - attrStart);
            std::string_view value;
            while (i < html_.size() && IsSpace(html_[i]))
                ++i;
            if (i < html_.size() && html_[i] == '=') {
                ++i;
                while (i < html_.size() && IsSpace(html_[i]))
                    ++i;
                if (i < html_.size() && (html_[i] == '"' || html_[i] == '\'')) {
                    const std::size_t end = html_.find(html_[i], i + 1);
                    if (end == std::string_view::npos)
                        return false;
                    value = html_.substr(i + 1, end - i - 1);
                    i = end + 1;
                } else {
                    const std::size_t valueStart = i;
                    while (i < html_.size() && !IsSpace(html_[i]) && html_[i] != '>' && html_[i] != '<')
                        ++i;
                    value = html_.substr(valueStart, i - valueStart);
                }
            }
            const bool seen = std::any_of(tag_.begin(), tag_.end(),
                                          [name](const TAttributeView& a) { return Is(a.Name, name); });
            if (name != "=" && !seen && tag_.Count < kMaxAttributes) {
                tag_.Attributes[tag_.Count].Name = name;
                tag_.Attributes[tag_.Count++].Value = value;
            }
        }
        pos_ = i;
        return true;
    }

    // A run of text up to the next "<": the input itself when nothing in it
    // changes, else its changed copy.
    void ReadText() {
        const std::size_t start = pos_;
        pos_ = NextTextSpecial(html_, pos_);
        if (pos_ >= html_.size() || html_[pos_] == '<') {
            Text(html_.substr(start, pos_ - start));
            return;
        }
        text_.assign(html_.substr(start, pos_ - start));
        while (pos_ < html_.size() && html_[pos_] != '<') {
            const std::size_t runEnd = NextTextSpecial(html_, pos_);
            text_.append(html_.substr(pos_, runEnd - pos_));
            pos_ = runEnd;
            if (pos_ >= html_.size() || html_[pos_] == '<')
                break;
            const char c = html_[pos_];
            if (c == '&') {
                const std::size_t n = HtmlReferenceLength(html_.substr(pos_));
                if (n > 0) {
                    // A reference to the zero character is dropped, any
                    // other kept as written; in a member's text one that
                    // breaks the line or turns its direction is a space.
                    const auto code = NumericHtmlReference(html_.substr(pos_, n));
                    if (memberText_ && code && IsBreakingOrDirection(*code))
                        text_ += ' ';
                    else if (code != 0u)
                        text_.append(html_.substr(pos_, n));
                    pos_ += n;
                    continue;
                }
                text_ += "&amp;";
            } else if (c == '>') {
                text_ += "&gt;";
            }
            ++pos_;
        }
        Text(text_);
    }

    std::size_t FindGt(std::size_t from) {
        // Asked from positions that only grow: one search answers every
        // question up to the ">" it found, and a failed one answers all later ones.
        if (!gtSearched_ || (nextGt_ != std::string_view::npos && nextGt_ < from)) {
            nextGt_ = html_.find('>', from);
            gtSearched_ = true;
        }
        return nextGt_;
    }

    void SkipTo(char c) {
        const std::size_t end = html_.find(c, pos_);
        pos_ = end == std::string_view::npos ? html_.size() : end + 1;
    }

    // Skips everything up to and including the end tag `name` (or to the end).
    void SkipPast(std::string_view name) {
        for (std::size_t at = html_.find("</", pos_); at != std::string_view::npos;
             at = html_.find("</", at + 2)) {
            const std::size_t after = at + 2 + name.size();
            if (after > html_.size() || !Is(html_.substr(at + 2, name.size()), name))
                continue;
            if (after == html_.size() || IsSpace(html_[after]) || html_[after] == '>' ||
                html_[after] == '/') {
                pos_ = after;
                SkipTo('>');
                return;
            }
        }
        pos_ = html_.size();
    }

    // The attribute's value with its references read.
    std::string_view Value(std::string_view raw) {
        // Searched byte by byte: a search for either of two bytes would look
        // each one up in the pair through a call.
        if (std::none_of(raw.begin(), raw.end(), [](char c) { return c == '&' || c == '\0'; }))
            return raw;
        value_.clear();
        for (std::size_t i = 0; i < raw.size();) {
            const std::size_t n = raw[i] == '&' ? HtmlReferenceLength(raw.substr(i)) : 0;
            if (n > 0 && AppendHtmlReference(raw.substr(i, n), value_)) {
                i += n;
            } else {
                if (raw[i] != '\0')
                    value_ += raw[i];
                ++i;
            }
        }
        return value_;
    }

    // --- Writing ---

    void Text(std::string_view text) {
        if (writeText_)
            writeText_(text, out_);
        else
            out_ += text;
    }

    // A start tag at `start` that was read before is written as it was then,
    // unless it opens an element deeper than allowed (only tags that were not
    // dropped for their name or the pass's state are kept). It is looked up
    // by its text up to the first ">": a tag read from the same text ends at
    // the same ">", so it needs no reading.
    bool StartKnownTag(std::size_t start) {
        const std::size_t end = FindGt(start);
        if (end == std::string_view::npos)
            return false;
        const TTagMemo::TWritten* known = tags_.Find(html_.substr(start, end + 1 - start));
        if (known == nullptr)
            return false;
        pos_ = end + 1;
        if (known->Element != nullptr && depth_ >= kMaxDepth)
            return true;
        out_ += known->Html;
        if (known->Element != nullptr)
            open_[depth_++] = known->Element;
        return true;
    }

    // `tag`: the tag as it came, from its "<" to its ">".
    void OnStartTag(std::string_view tag) {
        if (const std::string_view* dropped = Find(kDroppedWithContent, tag_.Name)) {
            if (!tag_.SelfClosing)
                SkipPast(*dropped);
            return;
        }
        StartTag(tag);
    }

    // Keeps what `tag` came to, when it can be found again (a ">" inside
    // one of its values hides it from StartKnownTag).
    void Remember(std::string_view tag, std::size_t written, const std::string_view* element) {
        if (tag.find('>') + 1 == tag.size())
            tags_.Keep(tag, std::string_view(out_).substr(written), element);
    }

    // Every character of the text from `start` on that breaks the line or
    // turns its direction becomes a space. Done on the whole output, since a
    // dropped tag can join the bytes of one character written in two runs;
    // the tags written (whose values hold no "<" or ">") stay as they are.
    void ScrubBreaks(std::size_t start) {
        const std::size_t first = FirstBreakingOrDirection(std::string_view(out_).substr(start));
        if (first == std::string_view::npos)
            return;
        const std::size_t at = start + first;
        broken_.assign(out_, at);
        out_.resize(at);
        bool inTag = false;
        for (std::size_t i = 0; i < broken_.size();) {
            inTag = broken_[i] == '<' || (inTag && broken_[i - 1] != '>');
            const std::size_t n = inTag ? 0 : BreakingOrDirectionLength(std::string_view(broken_).substr(i));
            if (n != 0) {
                out_ += ' ';
                i += n;
            } else {
                out_ += broken_[i++];
            }
        }
    }

    void StartTag(std::string_view tag) {
        // A member's text runs on in its line: a break is a space, a
        // paragraph only its text.
        if (memberText_ && Is(tag_.Name, "br")) {
            Text(" ");
            return;
        }
        if (memberText_ && Is(tag_.Name, "p"))
            return;
        const std::string_view* container = Find(kContainerElements, tag_.Name);
        if (container != nullptr && depth_ >= kMaxDepth)
            return;
        const std::string_view* name = container != nullptr ? container : Find(kVoidElements, tag_.Name);
        if (name == nullptr) {
            Remember(tag, out_.size(), nullptr);
            return;
        }
        // Written in place and taken back when the element is dropped.
        const std::size_t mark = out_.size();
        out_ += '<';
        out_ += *name;
        if (!AllowedAttributes(*name)) {
            out_.resize(mark);
            Remember(tag, mark, nullptr);
            return;
        }
        out_ += '>';
        if (container != nullptr)
            open_[depth_++] = container;
        Remember(tag, mark, container);
    }

    void EndTag(std::string_view name) {
        for (std::size_t k = depth_; k > 0; --k) {
            if (Is(name, *open_[k - 1])) {
                CloseDownTo(k - 1);
                return;
            }
        }
    }

    void CloseDownTo(std::size_t keep) {
        while (depth_ > keep) {
            out_ += "</";
            out_ += *open_[--depth_];
            out_ += '>';
        }
    }

    void Add(std::string_view name, std::string_view value) {
        out_ += ' ';
        out_ += name;
        out_ += "=\"";
        // Most values have nothing to escape.
        if (std::none_of(value.begin(), value.end(), IsAttributeSpecial))
            out_ += value;
        else
            AppendEscaped(value, out_);
        out_ += '"';
    }

    // Writes ` name="...` with the value `write` appends; takes it all back
    // when it appends nothing.
    template <typename TWrite>
    void AddWritten(std::string_view name, TWrite write) {
        const std::size_t mark = out_.size();
        out_ += ' ';
        out_ += name;
        out_ += "=\"";
        const std::size_t start = out_.size();
        if (!write()) {
            out_.resize(mark);
            return;
        }
        if (std::any_of(out_.begin() + static_cast<std::ptrdiff_t>(start), out_.end(), IsAttributeSpecial)) {
            escaped_.assign(out_, start);
            out_.resize(start);
            AppendEscaped(escaped_, out_);
        }
        out_ += '"';
    }

    // A member's text keeps no colour declaration it may not use.
    void AddStyle(std::string_view css) {
        AddWritten("style", [this, css] {
            return AppendSanitizedStyle(css, out_, memberText_ ? THtmlSanitizer::IsMemberColor : nullptr);
        });
    }

    // The class list without the engine's line classes, when any is left.
    void AddClasses(std::string_view value) {
        if (value.size() > 32 || !AllOf(value, IsClassChar))
            return;
        AddWritten("class", [this, value] {
            bool any = false;
            std::size_t at = 0;
            while (at < value.size()) {
                std::size_t end = value.find(' ', at);
                if (end == std::string_view::npos)
                    end = value.size();
                const std::string_view name = value.substr(at, end - at);
                if (!name.empty() && Find(kLineClasses, name) == nullptr) {
                    if (any)
                        out_ += ' ';
                    out_ += name;
                    any = true;
                }
                at = end + 1;
            }
            return any;
        });
    }

    // Writes the attributes the element may keep; false drops the element.
    bool AllowedAttributes(std::string_view el) {
        if (el == "br")
            return true;
        if (el == "img")
            return PictureAttributes();
        if (el == "a")
            return LinkAttributes();
        const bool font = el == "font";
        for (const TAttributeView& a : tag_) {
            if (Is(a.Name, "style")) {
                AddStyle(Value(a.Value));
            } else if (Is(a.Name, "class")) {
                AddClasses(Value(a.Value));
            } else if (font && Is(a.Name, "color")) {
                const std::string_view value = Value(a.Value);
                AddWritten("color", [this, value] {
                    const std::size_t start = out_.size();
                    return AppendSanitizedColorValue(value, out_) &&
                           (!memberText_ ||
                            THtmlSanitizer::IsMemberColor(std::string_view(out_).substr(start)));
                });
            } else if (font && Is(a.Name, "size")) {
                if (const std::string_view value = Value(a.Value); IsSize(value))
                    Add("size", value);
            } else if (font && Is(a.Name, "face")) {
                if (const std::string_view value = Value(a.Value);
                    value.size() <= 64 && AllOf(value, IsFaceChar))
                    Add("face", value);
            } else if (el == "p" && Is(a.Name, "align")) {
                if (const std::string_view value = Value(a.Value); IsAlign(value))
                    Add("align", value);
            }
        }
        return true;
    }

    bool PictureAttributes() {
        static constexpr std::array<std::string_view, 3> kLengths = {"width", "height", "border"};
        static constexpr std::array<std::string_view, 2> kTitles = {"alt", "title"};
        bool hasSource = false;
        for (const TAttributeView& a : tag_) {
            if (Is(a.Name, "src")) {
                const std::string_view value = Value(a.Value);
                if (hasSource || !owner_.IsAllowedPicture(value))
                    return false;
                hasSource = true;
                Add("src", value);
            } else if (const std::string_view* length = Find(kLengths, a.Name)) {
                if (const std::string_view value = Value(a.Value); IsLength(value))
                    Add(*length, value);
            } else if (Is(a.Name, "align")) {
                if (const std::string_view value = Value(a.Value); IsAlign(value))
                    Add("align", value);
            } else if (const std::string_view* title = Find(kTitles, a.Name)) {
                if (const std::string_view value = Value(a.Value); value.size() <= kMaxTitleLength)
                    Add(*title, value);
            }
        }
        return hasSource;
    }

    bool LinkAttributes() {
        for (const TAttributeView& a : tag_) {
            if (Is(a.Name, "href")) {
                if (const std::string_view value = Value(a.Value); THtmlSanitizer::IsAllowedLink(value))
                    Add("href", value);
            } else if (Is(a.Name, "class")) {
                AddClasses(Value(a.Value));
            } else if (Is(a.Name, "title")) {
                if (const std::string_view value = Value(a.Value); value.size() <= kMaxTitleLength)
                    Add("title", value);
            } else if (Is(a.Name, "style")) {
                AddStyle(Value(a.Value));
            }
        }
        return true;
    }

    const THtmlSanitizer& owner_;
    const std::string_view html_;
    std::string& out_;
    const THtmlSanitizer::TTextWriter& writeText_;
    TTagMemo& tags_;
    std::size_t pos_ = 0;
    bool gtSearched_ = false;
    std::size_t nextGt_ = 0;
    TTagView tag_;
    // The open elements, outermost first, as entries of kContainerElements
    // (not cleared when the pass is made: only the first depth_ are read).
    std::array<const std::string_view*, kMaxDepth> open_;
    std::size_t depth_ = 0;
    // Buffers reused through the pass: a text run that changes, a value with
    // references, a written value that needs escapes.
    std::string text_;
    std::string value_;
    std::string escaped_;
    std::string broken_;
    // A member's text inside a line built around it.
    const bool memberText_;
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
    std::string out;
    AppendSanitized(html, out, writeText);
    return out;
}

void THtmlSanitizer::AppendSanitized(std::string_view html, std::string& out,
                                     const TTextWriter& writeText) const {
    TSanitizePass(*this, html, out, writeText, tags_).Run();
}

void THtmlSanitizer::AppendMemberText(std::string_view html, std::string& out,
                                      const TTextWriter& writeText) const {
    TSanitizePass(*this, html, out, writeText, memberTags_, true).Run();
}

bool THtmlSanitizer::IsMemberColor(std::string_view color) {
    const std::optional<std::uint32_t> rgb = ColorValue(color);
    if (!rgb)
        return false;
    const auto channel = [](std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
    return std::none_of(kMarkColors.begin(), kMarkColors.end(), [&](std::uint32_t mark) {
        int sum = 0;
        for (const int shift : {16, 8, 0}) {
            const int d = channel(*rgb, shift) - channel(mark, shift);
            sum += d * d;
        }
        return sum < kMarkColorDistance * kMarkColorDistance;
    });
}

}  // namespace corvane
