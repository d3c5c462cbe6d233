// The HTML and style sanitizers on any text, checked against their promises:
// only allowed elements, no event attribute, links only in the system's
// schemes, pictures only from the program's folders, styles that sanitize to
// themselves, no zero character, every element closed in order, and
// sanitizing the output gives it back unchanged. The one-pass sanitizer and
// emotion codes give what the token reader and the two passes give. A
// member's text inside a line holds no break and no colour of the line marks,
// and the start tags a sanitizer kept from earlier inputs change nothing.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/HtmlContext.h"
#include "Corvane/Html/HtmlSanitizer.h"
#include "Corvane/Html/StyleSanitizer.h"
#include "FuzzCheck.h"
#include "Platform/Base/Text.h"
#include "ScriptUrl.h"
#include "tests/Corvane/Html/HtmlTokenizer.h"
#include "tests/Corvane/Html/TokenSanitizer.h"

namespace {

constexpr const char* kProgramUrl = "file:///prog/";

constexpr std::array<std::string_view, 15> kContainers = {
    "font", "b", "strong", "i", "em", "u", "s", "strike", "sub", "sup", "big", "small", "span", "p", "a"};

bool IsContainer(std::string_view name) {
    return std::find(kContainers.begin(), kContainers.end(), name) != kContainers.end();
}

bool Contains(std::string_view text, std::string_view part) {
    return corvane::AsciiLower(text).find(part) != std::string::npos;
}

// A character reference to the zero character ("&#0;", "&#x00;", ...).
bool HasZeroReference(std::string_view text) {
    for (std::size_t at = text.find("&#"); at != std::string_view::npos; at = text.find("&#", at + 2)) {
        std::size_t i = at + 2;
        if (i < text.size() && (text[i] == 'x' || text[i] == 'X'))
            ++i;
        const std::size_t digits = i;
        while (i < text.size() && text[i] == '0')
            ++i;
        if (i > digits && i < text.size() && text[i] == ';')
            return true;
    }
    return false;
}

void CheckStyle(std::string_view css) {
    const std::string out = corvane::SanitizeStyle(css);
    FUZZ_CHECK(out.find('\0') == std::string::npos);
    // The words themselves are inert as text; only a function call, an
    // escape, a comment or a new rule could act.
    for (std::string_view bad : {"url(", "expression(", "\\", "/*", "javascript:", "<", ">", "{", "}"})
        FUZZ_CHECK(!Contains(out, bad));
    FUZZ_CHECK(corvane::SanitizeStyle(out) == out);
}

void CheckMarkup(const corvane::THtmlSanitizer& sanitizer, std::string_view html) {
    const std::string out = sanitizer.Sanitize(html);
    FUZZ_CHECK(out.find('\0') == std::string::npos);
    FUZZ_CHECK(!HasZeroReference(out));
    FUZZ_CHECK(sanitizer.Sanitize(out) == out);

    std::vector<std::string> open;
    corvane::THtmlTokenizer tokens(out);
    corvane::THtmlToken token;
    while (tokens.Next(token)) {
        const corvane::THtmlTag& tag = token.Tag;
        if (token.Kind == corvane::THtmlToken::TKind::EndTag) {
            FUZZ_CHECK(!open.empty() && open.back() == tag.Name);
            open.pop_back();
            continue;
        }
        if (token.Kind != corvane::THtmlToken::TKind::StartTag)
            continue;
        FUZZ_CHECK(IsContainer(tag.Name) || tag.Name == "br" || tag.Name == "img");
        if (IsContainer(tag.Name))
            open.push_back(tag.Name);
        for (const auto& [name, value] : tag.Attributes) {
            FUZZ_CHECK(name.substr(0, 2) != "on");
            FUZZ_CHECK(value.find('\0') == std::string::npos);
            if (name == "href")
                FUZZ_CHECK(corvane::THtmlSanitizer::IsAllowedLink(value) && !IsScriptUrl(value));
            if (name == "src")
                FUZZ_CHECK(sanitizer.IsAllowedPicture(value) && !IsScriptUrl(value));
            if (name == "style")
                FUZZ_CHECK(corvane::SanitizeStyle(value) == value);
        }
    }
    FUZZ_CHECK(open.empty());
}

// A member's text inside a line: what the sanitizer promises anyway, and
// neither a break, a paragraph nor a colour of the line marks.
void CheckMemberText(const corvane::THtmlSanitizer& sanitizer, std::string_view html) {
    std::string out;
    sanitizer.AppendMemberText(html, out);
    // The tags the sanitizer kept from earlier inputs change nothing.
    std::string anew;
    corvane::THtmlSanitizer(kProgramUrl).AppendMemberText(html, anew);
    FUZZ_CHECK(anew == out);
    FUZZ_CHECK(sanitizer.Sanitize(out) == out);
    std::string again;
    sanitizer.AppendMemberText(out, again);
    FUZZ_CHECK(again == out);
    corvane::THtmlTokenizer tokens(out);
    corvane::THtmlToken token;
    while (tokens.Next(token)) {
        // The text as written (an attribute's value breaks no line).
        if (token.Kind == corvane::THtmlToken::TKind::Text) {
            for (std::string_view breaking :
                 {"\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAE", "\xC2\x85", "&#10;", "&#x2028;"})
                FUZZ_CHECK(token.Text.find(breaking) == std::string::npos);
        }
        if (token.Kind != corvane::THtmlToken::TKind::StartTag)
            continue;
        FUZZ_CHECK(token.Tag.Name != "br" && token.Tag.Name != "p");
        for (const auto& [name, value] : token.Tag.Attributes) {
            if (name == "color")
                FUZZ_CHECK(corvane::THtmlSanitizer::IsMemberColor(value));
            if (name != "style")
                continue;
            for (std::size_t at = 0; at < value.size();) {
                const std::size_t stop = std::min(value.find("; ", at), value.size());
                const std::string_view declaration = std::string_view(value).substr(at, stop - at);
                if (declaration.substr(0, 7) == "color: ")
                    FUZZ_CHECK(corvane::THtmlSanitizer::IsMemberColor(declaration.substr(7)));
                at = stop + 2;
            }
        }
    }
}

void CheckSameAsTokens(std::string_view html) {
    // A tick that never moves: every picture is looked up once.
    static const corvane::THtmlContext context("/prog", {}, [] { return 0u; });
    static const corvane::testing::TTokenSanitizer tokens(context.Sanitizer());
    const corvane::THtmlSanitizer& sanitizer = context.Sanitizer();
    FUZZ_CHECK(sanitizer.Sanitize(html) == tokens.Sanitize(html));
    const std::string withCodes = sanitizer.Sanitize(
        html, [](std::string_view run, std::string& out) { corvane::AppendEmotionCodes(context, run, out); });
    const std::string withTwoPasses = tokens.Sanitize(html, [](std::string_view run, std::string& out) {
        out += corvane::testing::TwoPassEmotionCodes(context, run);
    });
    FUZZ_CHECK(withCodes == withTwoPasses);
    FUZZ_CHECK(corvane::ExpandEmotionCodes(context, html) ==
               corvane::testing::TwoPassEmotionCodes(context, html));
    FUZZ_CHECK(corvane::SanitizeStyle(html) == corvane::testing::TokenStyle(html));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const corvane::THtmlSanitizer sanitizer(kProgramUrl);
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckMarkup(sanitizer, input);
    CheckMemberText(sanitizer, input);
    CheckStyle(input);
    CheckSameAsTokens(input);
    return 0;
}
