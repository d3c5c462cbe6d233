/*
 * Rebuilds chat HTML from lists of allowed elements, attributes and values, and swaps emotion
 * codes for pictures. Sanitize pulls tokens one at a time and hands them to a Writer, which passes
 * text on, writes start tags with the attributes that pass their checks, and keeps a stack of open
 * containers so that it can close them in order. That stack and the output string are the writer's
 * only changing state. Finish has to come last, because it closes what is still open and gives the
 * string away. TwoPassEmotionCodes stands apart and works on a text run, not on tokens.
 */
#include "TokenSanitizer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "Common/Utility/ChatText.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"
#include "tests/Corvane/Html/HtmlTokenizer.h"

namespace corvane::testing {
namespace {

constexpr std::size_t kMaxValueLength = 100;

// Lower case only: TokenStyle folds the name before it looks here.
constexpr std::array<std::string_view, 14> kAllowedProperties = {
    "font",         "font-family",    "font-size",        "font-weight",     "font-style",
    "font-variant", "color",          "background-color", "text-decoration", "text-align",
    "line-height",  "letter-spacing", "word-spacing",     "vertical-align"};

// Three or six hex digits without the leading mark, as in "fff" or "00ff00". TokenColorValue adds
// the mark.
bool IsBareHex(std::string_view v) {
    return (v.size() == 3 || v.size() == 6) &&
           std::all_of(v.begin(), v.end(), [](char c) { return HexDigitValue(c) >= 0; });
}

// rgb(r, g, b) with plain numbers or percentages.
bool IsRgbFunction(std::string_view v) {
    std::string lower = AsciiLower(v);
    // The prefix test runs first, so back() never sees an empty string. A bare "rgb(" ends in '('
    // and fails too, which leaves at least five characters and keeps size() - 5 from wrapping.
    if (lower.rfind("rgb(", 0) != 0 || lower.back() != ')')
        return false;
    // For "rgb(1,2,3)", ten characters long, this is the five characters "1,2,3"; two commas then
    // make three parts.
    std::string_view inner(lower.data() + 4, lower.size() - 5);
    int parts = 1;
    for (char c : inner) {
        if (c == ',')
            ++parts;
        else if (!std::isdigit(static_cast<unsigned char>(c)) && c != ' ' && c != '%' && c != '.')
            return false;
    }
    return parts == 3;
}

// Letters (any script), digits, blanks and the few marks font and size values
// need. Everything that could start a function, an escape, a comment or a new
// rule is refused.
bool IsPlainValue(std::string_view v) {
    int singleQuotes = 0;
    int doubleQuotes = 0;
    for (char ch : v) {
        auto c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up belong to multi-byte characters and pass unexamined. The cast above
        // matters because isalnum is undefined for a negative char.
        if (c >= 0x80 || std::isalnum(c))
            continue;
        switch (c) {
            case ' ':
            case '#':
            case ',':
            case '.':
            case '%':
            case '-':
            case '_':
                continue;
            case '\'':
                ++singleQuotes;
                continue;
            case '"':
                ++doubleQuotes;
                continue;
            default:
                return false;
        }
    }
    // Each kind of quote must come in pairs. An odd one would open a string that swallows the
    // declarations TokenStyle writes after this one.
    return singleQuotes % 2 == 0 && doubleQuotes % 2 == 0;
}

bool IsAllowedProperty(std::string_view name) {
    return std::find(kAllowedProperties.begin(), kAllowedProperties.end(), name) != kAllowedProperties.end();
}

bool IsColorProperty(std::string_view name) {
    return name == "color" || name == "background-color";
}

}  // namespace

// Returns the colour in the form to be written, or an empty string when it is refused; callers
// then leave the attribute or declaration out. "fff" becomes "#fff", "#fff" and "red" come back as
// they are, and a lone "#" is refused.
std::string TokenColorValue(std::string_view value) {
    value = TrimControls(value);
    if (value.empty() || value.size() > 32)
        return {};
    // Has to precede the name check below, which would also accept "fff" but return it without the
    // mark.
    if (IsBareHex(value))
        return std::string("#").append(value);
    if (IsRgbFunction(value))
        return std::string(value);
    std::string_view body = value.front() == '#' ? value.substr(1) : value;
    if (body.empty())
        return {};
    for (char c : body) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return {};
    }
    return std::string(value);
}

// Takes the declarations one by one and joins the accepted ones with "; ". A bad declaration is
// dropped alone and the rest survive: "color=fff;position:absolute" gives "color: #fff". The
// result is empty when nothing is kept.
std::string TokenStyle(std::string_view css) {
    std::string out;
    while (!css.empty()) {
        std::size_t end = css.find(';');
        std::string_view decl = css.substr(0, end);
        // css moves on before any check, so each continue below still makes progress and the loop
        // ends.
        css = end == std::string_view::npos ? std::string_view() : css.substr(end + 1);

        // Either ':' or '=' may separate name and value; the output has ':' in both cases.
        std::size_t sep = decl.find_first_of(":=");
        if (sep == std::string_view::npos)
            continue;
        std::string name = AsciiLower(TrimControls(decl.substr(0, sep)));
        std::string_view rawValue = TrimControls(decl.substr(sep + 1));
        if (!IsAllowedProperty(name) || rawValue.empty() || rawValue.size() > kMaxValueLength)
            continue;

        std::string value;
        // Colours take their own path because they may be an rgb() function, whose parentheses
        // IsPlainValue refuses.
        if (IsColorProperty(name))
            value = TokenColorValue(rawValue);
        else if (IsPlainValue(rawValue))
            value = std::string(rawValue);
        if (value.empty())
            continue;

        if (!out.empty())
            out += "; ";
        out += name;
        out += ": ";
        out += value;
    }
    return out;
}

namespace {

// Deep nesting only costs the view; real chat lines nest two or three levels.
constexpr std::size_t kMaxDepth = 32;
constexpr std::size_t kMaxTitleLength = 200;

// The engine's own line classes.
constexpr std::array<std::string_view, 2> kLineClasses = {"nickrgb", "red"};

// StartTag pushes these on the open stack and writes their end tags later. "br" and "img" are
// allowed as well but stay off the list, since they are never closed.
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

// False for an empty value, so callers need no emptiness check of their own.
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
    // Splits at blanks and compares without regard to case: "NickRGB  big" gives "big". The empty
    // name between two blanks is skipped, so the kept names are parted by single blanks.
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
        // When the last name ran to the end, this goes one past the size and stops the loop.
        at = end + 1;
    }
    return kept;
}

bool IsFaceChar(unsigned char c) {
    return c >= 0x80 || std::isalnum(c) || c == ' ' || c == ',' || c == '-' || c == '_';
}

bool IsAlign(std::string_view v) {
    static constexpr std::array<std::string_view, 10> kAligns = {
        "left",   "right",     "center",  "middle",   "top",
        "bottom", "absmiddle", "texttop", "baseline", "absbottom"};
    // The folded copy is a temporary that lives until the call returns, long enough for the view
    // Contains takes of it.
    return Contains(kAligns, AsciiLower(v));
}

// One or two digits with an optional sign. The sign comes off before counting, so "+12" passes,
// while "+" alone and "123" fail.
bool IsSize(std::string_view v) {
    if (!v.empty() && (v.front() == '+' || v.front() == '-'))
        v.remove_prefix(1);
    return v.size() <= 2 && AllOf(v, IsDigit);
}

// One to four digits, then an optional percent sign: "100%" and "9999" pass, "%" and "12px" fail.
bool IsLength(std::string_view v) {
    if (!v.empty() && v.back() == '%')
        v.remove_suffix(1);
    return v.size() <= 4 && AllOf(v, IsDigit);
}

// Builds the output of one Sanitize call. Names enter open_ only when their start tag was really
// written, so an end tag is written only for an element that the output holds.
class Writer {
public:
    explicit Writer(const THtmlSanitizer& owner) : owner_(owner) {}

    // A given writeText appends to the output itself and decides what the run becomes; without one
    // the run is copied unchanged.
    void Text(std::string_view text, const TTokenSanitizer::TTextWriter& writeText) {
        if (writeText)
            writeText(text, out_);
        else
            out_ += text;
    }

    void StartTag(const THtmlTag& tag) {
        const auto container = std::find(kContainerElements.begin(), kContainerElements.end(), tag.Name);
        const bool isContainer = container != kContainerElements.end();
        // At the depth limit only the tag is left out. Its text is still written, and "br" and
        // "img" still pass because they add no depth.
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
        // Searches from the innermost element outwards. An end tag that matches nothing open is
        // ignored.
        auto it = std::find(open_.rbegin(), open_.rend(), name);
        if (it == open_.rend())
            return;
        // The index of the match, which is also how many elements stay open. With b, i, u open,
        // "i" is one step from rbegin, so 2 - 1 keeps one: u and i are closed and b remains.
        std::size_t keep = static_cast<std::size_t>(open_.rend() - it) - 1;
        CloseDownTo(keep);
    }

    // Ends the writer's use, because the output is moved out of it.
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

    // Values are written between double quotes, so a quote left unescaped inside one would end the
    // attribute early.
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
        // Refusing an unknown element drops its tag only; the text tokens inside it still reach
        // the output.
        if (!Contains(kContainerElements, el))
            return false;
        // An attribute that no branch accepts is just left out; the element itself stays.
        for (const auto& [name, value] : tag.Attributes) {
            if (name == "style") {
                std::string css = TokenStyle(value);
                if (!css.empty())
                    Add(attrs, name, css);
            } else if (name == "class" && value.size() <= 32 && AllOf(value, IsClassChar)) {
                if (std::string classes = UserClasses(value); !classes.empty())
                    Add(attrs, name, classes);
            } else if (el == "font" && name == "color") {
                std::string color = TokenColorValue(value);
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

    // Stricter than the other elements: a refused source, a second one or none at all drops the
    // whole picture. StartTag then takes back the attributes already added.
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
                // A refused target costs only the href; the link's tag and its text remain.
                if (THtmlSanitizer::IsAllowedLink(value))
                    Add(attrs, name, value);
            } else if (name == "class" && value.size() <= 32 && AllOf(value, IsClassChar)) {
                if (std::string classes = UserClasses(value); !classes.empty())
                    Add(attrs, name, classes);
            } else if (name == "title" && value.size() <= kMaxTitleLength) {
                Add(attrs, name, value);
            } else if (name == "style") {
                std::string css = TokenStyle(value);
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

// Keeps a reference, so `rules` must outlive the sanitizer.
TTokenSanitizer::TTokenSanitizer(const THtmlSanitizer& rules) : rules_(rules) {}

std::string TTokenSanitizer::Sanitize(std::string_view html) const {
    return Sanitize(html, TTextWriter());
}

std::string TTokenSanitizer::Sanitize(std::string_view html, const TTextWriter& writeText) const {
    Writer writer(rules_);
    THtmlTokenizer tokens(html);
    THtmlToken token;
    // One token object serves the whole loop, so nothing may hold views into it past its turn.
    while (tokens.Next(token)) {
        switch (token.Kind) {
            case THtmlToken::TKind::Text:
                writer.Text(token.Text, writeText);
                break;
            case THtmlToken::TKind::StartTag:
                if (Contains(kDroppedWithContent, token.Tag.Name)) {
                    // A self-closed element has no content, and skipping there would take the text
                    // that follows it.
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

namespace {

// The decimal value of 1 to `maxDigits` ASCII digits, -1 otherwise.
int SmallNumber(std::string_view digits) {
    // Sets no limit on the length itself. ExpandPass passes at most three characters, so the value
    // stays within 999.
    if (digits.empty())
        return -1;
    int value = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Replaces `code` followed by three digits from 101 to 999 with the picture numbered 100 less:
// "\e105" in "Emotions/" asks for "Emotions/5.gif". Anything else stays as text.
std::string ExpandPass(const THtmlContext& context, std::string_view text, std::string_view code,
                       std::string_view folder) {
    std::string out;
    out.reserve(text.size());
    std::size_t at;
    while ((at = text.find(code)) != std::string_view::npos) {
        std::size_t digitsStart = at + code.size();
        std::string_view digits = text.substr(digitsStart, 3);
        // Non-digits give -1 and become 0. Fewer than three digits give at most 99. Both fall
        // below 101 and leave the text alone.
        int n = std::max(SmallNumber(digits), 0);
        std::size_t consumed = digitsStart + digits.size();
        if (n < 101) {
            out.append(text.substr(0, consumed));
        } else {
            out.append(text.substr(0, at));
            out += Format("<img src=\"%s\">", {context.PictureUrl(Format("%s%d.gif", {folder, n - 100}))});
        }
        // The characters after the code are used up whether or not they were a number, so the
        // search goes on behind them.
        text.remove_prefix(consumed);
    }
    out.append(text);
    return out;
}

}  // namespace

std::string TwoPassEmotionCodes(const THtmlContext& context, std::string_view text) {
    // The search minds case, so this pass leaves "\E" for the next one, which also reads over the
    // image tags inserted here.
    std::string ordinary = ExpandPass(context, text, "\\e", "Emotions/");
    return ExpandPass(context, ordinary, "\\E", "VIPEmotions/");
}

}  // namespace corvane::testing
