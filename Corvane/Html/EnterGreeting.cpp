/*
 * Picks at most one greeting style for a user entering a room and renders it as an HTML line. The
 * level proposes a style, which the role and star title may replace; the winner is turned into a
 * format pattern, and the picture address, user id and escaped nickname are filled in last. When
 * no style is chosen, a plain line is written and no picture address is built.
 */
#include "Corvane/Html/EnterGreeting.h"

#include <array>
#include <optional>

#include "Common/Utility/ChatText.h"
#include "Platform/Base/Format.h"

namespace corvane {
namespace {

enum class TForm { A, B, C };

// The views are set from string literals, so a greeting can be copied and returned without owning
// its text.
struct TGreeting {
    TForm Form;
    std::string_view Color;  // form A only
    std::string_view Picture;
    std::string_view Title;
};

// Index 0 stands for code 2016. The picture array below is read with the same index, so both must
// keep the same order and length.
constexpr std::array<std::string_view, 8> kWeekStarTitles = {"鲜花之星", "香水之星", "香吻之星", "猪头之星",
                                                             "啤酒之星", "钻戒之星", "跑车之星", "飞机之星"};
constexpr std::array<std::string_view, 8> kWeekStarPictures = {
    "WeekStar1.gif", "WeekStar2.gif", "WeekStar3.gif", "WeekStar4.gif",
    "WeekStar5.gif", "WeekStar6.gif", "WeekStar7.gif", "WeekStar8.gif"};
constexpr std::array<std::string_view, 4> kHostTitles = {"二星主持", "三星主持", "四星主持", "五星主持"};
constexpr std::array<std::string_view, 4> kHostPictures = {"star2.gif", "star3.gif", "star4.gif",
                                                           "star5.gif"};

// Serves both levels and star titles. Code 2018 gives index 2, hence 香吻之星 with WeekStar3.gif; the
// range check keeps the index within 0 to 7.
std::optional<TGreeting> WeekStar(int code) {
    if (code < 2016 || code > 2023)
        return std::nullopt;
    auto i = static_cast<std::size_t>(code - 2016);
    return TGreeting{TForm::A, "#800080", kWeekStarPictures[i], kWeekStarTitles[i]};
}

std::optional<TGreeting> ByLevel(int level) {
    switch (level) {
        case 1010:
            return TGreeting{TForm::A, "black", "Vip.bmp", "蓝色VIP"};
        case 1020:
            return TGreeting{TForm::A, "black", "Vip.bmp", "黄色VIP"};
        case 1022:
        case 1060:
            return TGreeting{TForm::B, {}, "VIP6.gif", "超管"};
        case 1023:
        case 1070:
            return TGreeting{TForm::B, {}, "VIP7.gif", "至尊"};
        case 1030:
            return TGreeting{TForm::A, "#2B446D", "Vip3.gif", "大亨"};
        case 1040:
            return TGreeting{TForm::B, {}, "VIP4.gif", "超级大亨"};
        case 1050:
            return TGreeting{TForm::B, {}, "VIP5.gif", "财主"};
        case 1080:
            return TGreeting{TForm::B, {}, "VIP8.gif", "天尊"};
        case 2015:
            return TGreeting{TForm::A, "#800080", "BestMC.gif", "最佳MC"};
        case 2025:
            return TGreeting{TForm::A, "#C000E0", "SupperAnchor.gif", "超级主持"};
        case 2030:
            return TGreeting{TForm::A, "#C000E0", "Fengyun.gif", "风云天后"};
        default:
            break;
    }
    // Level 2013 gives index 2, hence 四星主持 with star4.gif.
    if (level >= 2011 && level <= 2014) {
        auto i = static_cast<std::size_t>(level - 2011);
        return TGreeting{TForm::A, "#C000E0", kHostPictures[i], kHostTitles[i]};
    }
    // Levels 2016 to 2023 get the star greetings too; what is left, such as 2024, has no greeting
    // of its own.
    return WeekStar(level);
}

std::optional<TGreeting> Choose(int role, int level, int starTitle) {
    std::optional<TGreeting> chosen = ByLevel(level);
    // Higher bits of the role are ignored: 306 is 256 + 50 and counts as 50.
    int roleByte = role & 0xFF;
    if (roleByte == 49)
        chosen = TGreeting{TForm::A, "#800080", "ViceRoomOwner.gif", "副室主"};
    if (roleByte == 50)
        chosen = TGreeting{TForm::A, "#800080", "Agent.gif", "室主"};
    // The position of this step decides who wins. With star title 2016, role 50 is greeted as
    // 鲜花之星, but role 100 still as 城主, because its check comes later. A title outside the range
    // leaves the earlier choice in place.
    if (auto star = WeekStar(starTitle))
        chosen = star;
    if (roleByte == 100)
        chosen = TGreeting{TForm::C, {}, "CastleKing.gif", "城主"};
    if (roleByte == 200)
        chosen = TGreeting{TForm::C, {}, "CastleQueue.gif", "城后"};
    return chosen;
}

// Returns a pattern, not finished text. Colour and title are spliced into it, so they must hold no
// percent sign. Each form has to keep its placeholders in the order picture, id, nickname,
// nickname, id, since one argument list fills them all.
std::string Template(const TGreeting& g) {
    std::string title(g.Title);
    switch (g.Form) {
        case TForm::A: {
            std::string color(g.Color);
            return "<FONT STYLE=\"FONT:bold; color: " + color +
                   "\">【提示】:<IMG SRC=\"%s\"><a href=\"id:%d:%s\" " +
                   "STYLE=\"FONT:bold; color: " + color + "\"> %s(%d) </a>" + title + "进入房间</FONT>";
        }
        case TForm::B:
            return "<FONT STYLE=\"FONT:bold; color: red\">【提示】:<IMG SRC=\"%s\"><a href=\"id:%d:%s\" "
                   "class=\"red\"> "
                   "%s(%d) </a>" +
                   title + "进入房间</FONT>";
        case TForm::C:
            return "<FONT STYLE=\"FONT:bold; color: #FF5500\">【提示】:<br><IMG "
                   "SRC=\"%s\"><br>驾！驾驾！热烈欢迎" +
                   title +
                   "<a href=\"id:%d:%s\" STYLE=\"FONT:bold; color: #00A909\"> %s(%d) </a>凯旋归来！</FONT>";
    }
    return {};
}

}  // namespace

std::string FormatEnterGreeting(const THtmlContext& context, std::string_view nickname, std::int64_t userId,
                                int role, int level, int starTitle) {
    std::string nick = EscapeChatText(nickname);
    std::optional<TGreeting> greeting = Choose(role, level, starTitle);
    if (!greeting) {
        return Format(
            "<FONT STYLE=\"FONT:bold; color: black\">【系统消息】</FONT><a href=\"id:%d:%s\" "
            "class=\"nickrgb\">%s(%d)</a><FONT STYLE=\"color: black\">进入房间</FONT>",
            {userId, nick, nick, userId});
    }
    std::string picture = context.PictureUrl("Dat/" + std::string(greeting->Picture));
    return Format(Template(*greeting), {picture, userId, nick, nick, userId});
}

}  // namespace corvane
