#include "Corvane/Html/ChatLineBlocks.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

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
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// One code's picture: number `n` - 100 of `folder`.
void AppendEmotionPicture(const THtmlContext& context, std::string_view folder, int n, std::string& out) {
    char name[32];
    const std::size_t length = folder.copy(name, sizeof name - 8);
    const auto done = std::to_chars(name + length, name + sizeof name - 4, n - 100);
    std::memcpy(done.ptr, ".gif", 4);
    out += "<img src=\"";
    out += context.PictureUrl(std::string_view(name, static_cast<std::size_t>(done.ptr + 4 - name)));
    out += "\">";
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
    std::string tag;
    AppendSealImageTag(context, sealId, tag);
    return tag;
}

void AppendSealImageTag(const THtmlContext& context, int sealId, std::string& out) {
    if (sealId < 0)
        return;
    char path[24] = "Seal/";
    const auto done = std::to_chars(path + 5, path + sizeof path - 4, sealId % 1000);
    std::memcpy(done.ptr, ".png", 4);
    out += "<img src=\"";
    out += context.PictureUrl(std::string_view(path, static_cast<std::size_t>(done.ptr + 4 - path)));
    out += "\">";
}

std::string LevelIconTag(const THtmlContext& context, int role, int level) {
    std::string tag;
    AppendLevelIconTag(context, role, level, tag);
    return tag;
}

void AppendLevelIconTag(const THtmlContext& context, int role, int level, std::string& out) {
    static constexpr std::array<int, 9> kIconRoles = {25, 49, 50, 70, 80, 100, 200, 235, 255};
    int code = -1;
    if ((level >= 1030 && level <= 1080) || level == 2025 || level == 2030)
        code = level;
    if (std::find(kIconRoles.begin(), kIconRoles.end(), role & 0xFF) != kIconRoles.end())
        code = role;
    if (code < 0)
        return;
    char path[24] = "Dat/";
    const auto done = std::to_chars(path + 4, path + sizeof path - 4, code);
    std::memcpy(done.ptr, ".gif", 4);
    // Written in place and taken back when the picture is not there.
    const std::size_t mark = out.size();
    out += "<img src=\"";
    if (context.AppendExistingPictureUrl(
            std::string_view(path, static_cast<std::size_t>(done.ptr + 4 - path)), out))
        out += "\">";
    else
        out.resize(mark);
}

int ColorWordIndex(std::string_view text) {
    std::size_t at = text.find(kColorWordMark);
    if (at == std::string_view::npos)
        return -1;
    return SmallNumber(text.substr(at + kColorWordMark.size(), 2));
}

std::string ExpandEmotionCodes(const THtmlContext& context, std::string_view text) {
    std::string out;
    AppendEmotionCodes(context, text, out);
    return out;
}

// The ordinary and the VIP codes are found each on their own, as if the text
// were read once for each kind: a code's three characters after "\e" or "\E"
// are taken with it even when they are not its number, so they never start a
// code of the same kind, but may start one of the other kind. A code of one
// kind never overlaps a replaced code of the other (those hold one backslash
// and digits), so both kinds can be replaced in the same reading.
void AppendEmotionCodes(const THtmlContext& context, std::string_view text, std::string& out) {
    std::size_t copied = 0;  // text before it is written
    std::size_t ordinaryFrom = 0;
    std::size_t vipFrom = 0;
    for (std::size_t at = text.find('\\'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('\\', at + 1)) {
        const bool vip = text[at + 1] == 'E';
        if (!vip && text[at + 1] != 'e')
            continue;
        std::size_t& from = vip ? vipFrom : ordinaryFrom;
        if (at < from)
            continue;
        const std::string_view digits = text.substr(at + 2, 3);
        const int n = SmallNumber(digits);
        from = at + 2 + digits.size();
        if (n >= 101) {
            out.append(text.substr(copied, at - copied));
            AppendEmotionPicture(context, vip ? "VIPEmotions/" : "Emotions/", n, out);
            copied = from;
        }
    }
    out.append(text.substr(copied));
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
