#include "tools/AccountStore/AccountNames.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <memory>
#include <string_view>

namespace {

constexpr UChar32 kIdeographicSpace = 0x3000;
// Shows nothing, though it is a symbol and no space.
constexpr UChar32 kBlankBrailleCell = 0x2800;
// The combining class of marks drawn across their letter (strokes, slashes),
// which at a name's size read as part of it.
constexpr std::uint8_t kOverlayClass = 1;

bool IsSpace(UChar32 c) {
    return c == ' ' || c == kIdeographicSpace;
}

// Characters the pages and the chat lines would read as markup.
bool IsMarkup(UChar32 c) {
    return c < 0x80 && std::string_view("<>&\"'").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsUnfit(UChar32 c) {
    if (IsMarkup(c) || c == kBlankBrailleCell)
        return true;
    if (IsSpace(c))
        return false;
    switch (u_charType(c)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_UNASSIGNED:
        case U_PRIVATE_USE_CHAR:
        case U_SURROGATE:
        case U_SPACE_SEPARATOR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
            return true;
        default:
            break;
    }
    return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL) || u_isWhitespace(c);
}

struct TSpoofCheckerClose {
    void operator()(USpoofChecker* checker) const { uspoof_close(checker); }
};

// Mixed scripts that pass for one another, mixed digits, stacked marks.
// ICU's checker is safe to use from several threads once set up.
bool MixesScripts(const std::string& text) {
    static const std::unique_ptr<USpoofChecker, TSpoofCheckerClose> checker = [] {
        UErrorCode error = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, TSpoofCheckerClose> made(uspoof_open(&error));
        uspoof_setChecks(made.get(), USPOOF_RESTRICTION_LEVEL | USPOOF_INVISIBLE | USPOOF_MIXED_NUMBERS,
                         &error);
        uspoof_setRestrictionLevel(made.get(), USPOOF_MODERATELY_RESTRICTIVE);
        return U_SUCCESS(error) ? std::move(made) : nullptr;
    }();
    if (!checker)
        return true;
    UErrorCode error = U_ZERO_ERROR;
    const int32_t found =
        uspoof_checkUTF8(checker.get(), text.data(), static_cast<int32_t>(text.size()), nullptr, &error);
    return U_FAILURE(error) || found != 0;
}

// A checker with no checks set, for skeletons alone.
USpoofChecker* SkeletonChecker() {
    static const std::unique_ptr<USpoofChecker, TSpoofCheckerClose> checker = [] {
        UErrorCode error = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, TSpoofCheckerClose> made(uspoof_open(&error));
        return U_SUCCESS(error) ? std::move(made) : nullptr;
    }();
    return checker.get();
}

// A Latin small capital (U+1D05 "LATIN LETTER SMALL CAPITAL D") as its
// capital, which the confusable data does not map it to.
UChar32 CapitalOf(UChar32 c) {
    constexpr std::string_view prefix = "LATIN LETTER SMALL CAPITAL ";
    if (u_charType(c) != U_LOWERCASE_LETTER)
        return c;
    char name[128];
    UErrorCode error = U_ZERO_ERROR;
    const std::int32_t length = u_charName(c, U_UNICODE_CHAR_NAME, name, sizeof name, &error);
    if (U_FAILURE(error) || length <= 0 || length >= static_cast<std::int32_t>(sizeof name))
        return c;
    const std::string_view named(name, static_cast<std::size_t>(length));
    if (!named.starts_with(prefix))
        return c;
    const std::string capital = "LATIN CAPITAL LETTER " + std::string(named.substr(prefix.size()));
    const UChar32 found = u_charFromName(U_UNICODE_CHAR_NAME, capital.c_str(), &error);
    return U_SUCCESS(error) ? found : c;
}

// Each character of `text` through `map`, those it maps to a negative value left out.
template <typename TMap>
icu::UnicodeString EachCharacter(const icu::UnicodeString& text, TMap map) {
    icu::UnicodeString out;
    for (std::int32_t at = 0; at < text.length();) {
        const UChar32 c = text.char32At(at);
        at += U16_LENGTH(c);
        if (const UChar32 mapped = map(c); mapped >= 0)
            out.append(mapped);
    }
    return out;
}

}  // namespace

TNameRefusal TAccountNames::Refusal(const std::string& text) {
    if (text.empty())
        return TNameRefusal::Empty;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    bool unfit = false;
    bool seen = false;
    bool leftToRight = false;
    bool rightToLeft = false;
    for (std::int32_t at = 0; at < length;) {
        UChar32 c = 0;
        // Negative for every ill-formed sequence: overlong, surrogate, past
        // U+10FFFF, cut short.
        U8_NEXT(bytes, at, length, c);
        if (c < 0)
            return TNameRefusal::Malformed;
        unfit = unfit || IsUnfit(c);
        seen = seen || !IsSpace(c);
        const UCharDirection direction = u_charDirection(c);
        leftToRight = leftToRight || direction == U_LEFT_TO_RIGHT;
        rightToLeft = rightToLeft || direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC;
    }
    if (unfit)
        return TNameRefusal::Unfit;
    // Spaces alone are a blank name.
    if (!seen)
        return TNameRefusal::Empty;
    if (leftToRight && rightToLeft)
        return TNameRefusal::MixedDirections;
    if (MixesScripts(text))
        return TNameRefusal::MixedScripts;
    return TNameRefusal::None;
}

std::string TAccountNames::Folded(const std::string& name) {
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(error);
    if (U_FAILURE(error))
        return name;
    icu::UnicodeString folded = folding->normalize(icu::UnicodeString::fromUTF8(name), error);
    if (U_FAILURE(error))
        return name;
    // The ideographic space has become an ordinary one.
    folded.findAndReplace(icu::UnicodeString(u" "), icu::UnicodeString());
    std::string out;
    folded.toUTF8String(out);
    return out;
}

std::string TAccountNames::Skeleton(const std::string& name) {
    UErrorCode error = U_ZERO_ERROR;
    const icu::Normalizer2* compatible = icu::Normalizer2::getNFKCInstance(error);
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(error);
    USpoofChecker* checker = SkeletonChecker();
    if (U_FAILURE(error) || checker == nullptr)
        return Folded(name);
    const icu::UnicodeString text =
        EachCharacter(compatible->normalize(icu::UnicodeString::fromUTF8(name), error), CapitalOf);
    // Once as written ("I" passes for "l"), once more after case folding
    // ("DEMO" for "demo", whose skeleton reads "derno").
    icu::UnicodeString once;
    icu::UnicodeString twice;
    uspoof_getSkeletonUnicodeString(checker, 0, text, once, &error);
    const icu::UnicodeString folded = folding->normalize(once, error);
    uspoof_getSkeletonUnicodeString(checker, 0, folded, twice, &error);
    if (U_FAILURE(error))
        return Folded(name);
    const icu::UnicodeString bare = EachCharacter(twice, [](UChar32 c) {
        return IsSpace(c) || u_getCombiningClass(c) == kOverlayClass ? UChar32{-1} : c;
    });
    std::string out;
    bare.toUTF8String(out);
    return out;
}

std::string TAccountNames::Explain(TNameRefusal refusal, const std::string& what) {
    switch (refusal) {
        case TNameRefusal::None:
            return {};
        case TNameRefusal::Empty:
            return what + "不能为空";
        case TNameRefusal::Malformed:
            return what + "不是有效的文字";
        case TNameRefusal::Unfit:
            return what + "不能含有控制字符、不可见字符、特殊空格或 < > & \" '";
        case TNameRefusal::MixedScripts:
            return what + "不能混用容易混淆的文字";
        case TNameRefusal::MixedDirections:
            return what + "不能混用从右向左与从左向右书写的文字";
        case TNameRefusal::Taken:
            return what + "已被使用";
    }
    return {};
}
