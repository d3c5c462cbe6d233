/*
 * Turns character references in UTF-8 text into the characters they stand for, and writes such
 * references when escaping. Decoding runs in steps: HtmlReferenceLength checks the syntax and
 * measures the reference, then AppendHtmlReference resolves it as a number or through the name
 * table. The later steps do no syntax checks of their own, so they must be given exactly the span
 * that was measured. Output is appended and not scanned again, so "&amp;lt;" decodes to "&lt;" and
 * no further.
 */
#include "Platform/Base/HtmlText.h"

#include <cctype>

#include "Platform/Base/Text.h"

namespace corvane {
namespace {

// Picks the byte count from the size of the code point, then puts six bits in each trailing byte.
// U+00A0 takes two: 0xC0 | 2 = C2 and 0x80 | 0x20 = A0. Values that UTF-8 cannot carry are
// replaced first, so the branches below see valid ones only.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The names the pages and chat texts use, lower case (names match in any case).
constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
    {"amp", "&"},
    {"lt", "<"},
    {"gt", ">"},
    {"quot", "\""},
    {"apos", "'"},
    {"nbsp", "\xC2\xA0"},
    {"copy", "\xC2\xA9"},
    {"reg", "\xC2\xAE"},
    {"middot", "\xC2\xB7"},
    {"times", "\xC3\x97"},
    {"hellip", "\xE2\x80\xA6"},
};

}  // namespace

std::size_t HtmlReferenceLength(std::string_view s) {
    if (s.size() < 3 || s[0] != '&')
        return 0;
    std::size_t i = 1;
    if (s[i] == '#') {
        ++i;
        const bool hex = i < s.size() && (s[i] == 'x' || s[i] == 'X');
        if (hex)
            ++i;
        const std::size_t digits = i;
        // The cap of 8 keeps the value within 32 bits. With a ninth digit the scan stops early,
        // finds no ";" there and the whole reference is refused.
        while (i < s.size() && i - digits < 8 &&
               (hex ? std::isxdigit(static_cast<unsigned char>(s[i]))
                    : std::isdigit(static_cast<unsigned char>(s[i]))))
            ++i;
        if (i == digits)
            return 0;
    } else {
        const std::size_t start = i;
        while (i < s.size() && i - start < 32 && std::isalnum(static_cast<unsigned char>(s[i])))
            ++i;
        if (i == start)
            return 0;
    }
    return i < s.size() && s[i] == ';' ? i + 1 : 0;
}

std::optional<std::uint32_t> NumericHtmlReference(std::string_view ref) {
    // Drops the "&" and the ";". A ref shorter than two characters would make the length wrap
    // around.
    const std::string_view body = ref.substr(1, ref.size() - 2);
    if (body.empty() || body[0] != '#')
        return std::nullopt;
    const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
    std::uint32_t cp = 0;
    for (char c : body.substr(hex ? 2 : 1)) {
        const auto u = static_cast<unsigned char>(c);
        // Any character that is not a decimal digit is taken for a hex letter; HtmlReferenceLength
        // has already refused the rest.
        const std::uint32_t digit =
            std::isdigit(u) ? u - '0' : static_cast<std::uint32_t>(std::tolower(u) - 'a' + 10);
        cp = cp * (hex ? 16 : 10) + digit;  // at most 8 digits: no overflow
    }
    return cp;
}

bool AppendHtmlReference(std::string_view ref, std::string& out) {
    if (const std::optional<std::uint32_t> cp = NumericHtmlReference(ref)) {
        // Zero still counts as a known reference, so the caller skips its text instead of copying
        // it.
        if (*cp != 0)
            AppendUtf8(out, *cp);
        return true;
    }
    const std::string name = AsciiLower(ref.substr(1, ref.size() - 2));
    for (const auto& [known, text] : kNamed)
        if (name == known) {
            out += text;
            return true;
        }
    return false;
}

void AppendDecodedHtml(std::string_view text, std::string& out) {
    // The text between references is copied whole: most texts have none.
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t plain = i;
        while (plain < text.size() && text[plain] != '&' && text[plain] != '\0')
            ++plain;
        out.append(text.data() + i, plain - i);
        i = plain;
        if (i == text.size())
            break;
        const std::size_t n = text[i] == '&' ? HtmlReferenceLength(text.substr(i)) : 0;
        if (n > 0 && AppendHtmlReference(text.substr(i, n), out)) {
            i += n;
        } else {
            // Only the "&" is copied here; the rest of an unknown reference follows as plain text
            // on the next round, so "&foo;" comes out unchanged.
            if (text[i] != '\0')
                out += text[i];
            ++i;
        }
    }
}

std::string DecodeHtmlEntities(std::string_view text) {
    std::string out;
    // Enough room for the result: a reference is always longer than the UTF-8 it decodes to.
    out.reserve(text.size());
    AppendDecodedHtml(text, out);
    return out;
}

std::string EscapeHtml(std::string_view text, unsigned flags) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"' && (flags & heQuotes) != 0)
            out += "&quot;";
        else if (c == '\'' && (flags & heQuotes) != 0)
            out += "&#39;";
        else if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0' &&
                 (flags & heNoBreakSpace) != 0) {
            // U+00A0 is the byte pair C2 A0, so the second byte is skipped too; left in, it would
            // be a stray trailing byte.
            out += "&nbsp;";
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

void AppendEscapedHtmlAttribute(std::string_view text, std::string& out) {
    // The text between the characters to escape is copied whole.
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t plain = i;
        while (plain < text.size() && text[plain] != '&' && text[plain] != '"')
            ++plain;
        out.append(text.data() + i, plain - i);
        if (plain == text.size())
            break;
        // The scan stops at these two characters only, so whatever is not "&" is a quote.
        out += text[plain] == '&' ? "&amp;" : "&quot;";
        i = plain + 1;
    }
}

std::string EscapeHtmlAttribute(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendEscapedHtmlAttribute(text, out);
    return out;
}

}  // namespace corvane
