#include "Corvane/Html/ChatLineBlocks.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "Common/Utility/ChatText.h"
#include "Corvane/Html/StyleSanitizer.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"

namespace corvane {
namespace {

constexpr std::string_view kStyleMark = "{style}";
constexpr std::string_view kColorWordMark = "\\ColorWord";
constexpr std::size_t kMaxStyleCharacters = 100;

// The decimal value of 1 to `maxDigits` ASCII digits, -1 otherwise.
int SmallNumber(std::string_view digits) {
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

std::string ExpandPass(const THtmlContext& context, std::string_view text, std::string_view code,
                       std::string_view folder) {
    std::string out;
    out.reserve(text.size());
    std::size_t at;
    while ((at = text.find(code)) != std::string_view::npos) {
        std::size_t digitsStart = at + code.size();
        std::string_view digits = text.substr(digitsStart, 3);
        int n = std::max(SmallNumber(digits), 0);
        std::size_t consumed = digitsStart + digits.size();
        if (n < 101) {
            out.append(text.substr(0, consumed));
        } else {
            out.append(text.substr(0, at));
            out += Format("<img src=\"%s\">", {context.PictureUrl(Format("%s%d.gif", {folder, n - 100}))});
        }
        text.remove_prefix(consumed);
    }
    out.append(text);
    return out;
}

}  // namespace

std::string FormatStyledText(const THtmlContext& context, std::string_view text) {
    std::size_t mark = text.find(kStyleMark);
    if (mark == std::string_view::npos) {
        return "<FONT STYLE=\"font: 10pt 宋体; color:#000000\">" + context.Sanitizer().Sanitize(text) +
               "</FONT>";
    }
    // Everything after the mark is the style, however long: none of it is
    // shown as text.
    std::string_view style =
        TrimControls(Utf8Prefix(text.substr(mark + kStyleMark.size()), kMaxStyleCharacters));
    return "<FONT STYLE=\"" + EscapeChatText(SanitizeStyle(style)) + "\">" +
           context.Sanitizer().Sanitize(text.substr(0, mark)) + "</FONT>";
}

std::string SealImageTag(const THtmlContext& context, int sealId) {
    if (sealId < 0)
        return {};
    return Format("<img src=\"%s\">", {context.PictureUrl(Format("Seal/%d.png", {sealId % 1000}))});
}

std::string LevelIconTag(const THtmlContext& context, int role, int level) {
    static constexpr std::array<int, 9> kIconRoles = {25, 49, 50, 70, 80, 100, 200, 235, 255};
    int code = -1;
    if ((level >= 1030 && level <= 1080) || level == 2025 || level == 2030)
        code = level;
    if (std::find(kIconRoles.begin(), kIconRoles.end(), role & 0xFF) != kIconRoles.end())
        code = role;
    if (code < 0)
        return {};
    const std::string url = context.ExistingPictureUrl("Dat/" + std::to_string(code) + ".gif");
    if (url.empty())
        return {};
    return "<img src=\"" + url + "\">";
}

int ColorWordIndex(std::string_view text) {
    std::size_t at = text.find(kColorWordMark);
    if (at == std::string_view::npos)
        return -1;
    return SmallNumber(text.substr(at + kColorWordMark.size(), 2));
}

std::string ExpandEmotionCodes(const THtmlContext& context, std::string_view text) {
    std::string ordinary = ExpandPass(context, text, "\\e", "Emotions/");
    return ExpandPass(context, ordinary, "\\E", "VIPEmotions/");
}

std::string FormatHint(std::string_view html) {
    return Format(
        "<FONT STYLE=\"FONT:bold; color: black\">【提示】</FONT><FONT STYLE=\"color: black\">%s</FONT>",
        {html});
}

std::string FormatSystemMessage(std::string_view html) {
    return Format(
        "<FONT STYLE=\"FONT:bold; color: black\">【系统消息】</FONT><FONT STYLE=\"color: black\">%s</FONT>",
        {html});
}

}  // namespace corvane
