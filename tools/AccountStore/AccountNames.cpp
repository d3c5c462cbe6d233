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

// Characters the pages and the chat lines would read as markup.
bool IsMarkup(UChar32 c) {
    return c < 0x80 && std::string_view("<>&\"'").find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsUnfit(UChar32 c) {
    if (IsMarkup(c))
        return true;
    if (c == ' ' || c == kIdeographicSpace)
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

}  // namespace

TNameRefusal TAccountNames::Refusal(const std::string& text) {
    if (text.empty())
        return TNameRefusal::Empty;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    bool unfit = false;
    for (std::int32_t at = 0; at < length;) {
        UChar32 c = 0;
        // Negative for every ill-formed sequence: overlong, surrogate, past
        // U+10FFFF, cut short.
        U8_NEXT(bytes, at, length, c);
        if (c < 0)
            return TNameRefusal::Malformed;
        unfit = unfit || IsUnfit(c);
    }
    if (unfit)
        return TNameRefusal::Unfit;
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
        case TNameRefusal::Taken:
            return what + "已被使用";
    }
    return {};
}
