/*
 * Picks an HTML chat line by microphone kind and, for kind 3, by the viewer's level. The nickname
 * is escaped once, before the branches, because each template places it in markup. Every argument
 * list follows the order of its template's placeholders, so the two have to change together.
 */
#include "Corvane/Html/PrivateMicNotice.h"

#include "Common/Utility/ChatText.h"
#include "Platform/Base/Format.h"

namespace corvane {

std::string FormatPrivateMicNotice(std::int64_t userId, std::string_view nickname, int viewerLevel,
                                   int micKind, std::uint32_t tick, std::string_view upgradeUrl) {
    std::string nick = EscapeChatText(nickname);
    switch (micKind) {
        case 2:
            return Format(
                "<FONT style=\"font: bold; color:black\">【系统消息】</FONT><SPAN ID=\"all_arrow_%d\"><FONT "
                "style=\"font: 10pt; "
                "color:red\">%s(%d)正在私麦上主持节目，该私麦对所有用户免费开放，请</FONT><a "
                "href=\"mic:%d_%d\">点击查看</a></SPAN>",
                {tick, nick, userId, userId, tick});
        case 3:
            // Integer division groups levels by hundreds: 199 / 100 is 1 and gets the upgrade
            // link, while 200 / 100 is 2 and falls through to the watch link.
            if (viewerLevel / 100 == 0 || viewerLevel / 100 == 1) {
                return Format(
                    "<FONT style=\"font: bold; color:black\">【系统消息】</FONT><SPAN "
                    "ID=\"vip2_arrow_%d\"><FONT "
                    "style=\"font: 10pt; "
                    "color:red\">%s(%d)正在私麦上主持节目，该私麦仅对VIP及以上等级用户免费开放，请</FONT><a "
                    "href=\"%s\" target=\"_blank\">点击升级</a></SPAN>",
                    {tick, nick, userId, EscapeChatText(upgradeUrl)});
            }
            return Format(
                "<FONT style=\"font: bold; color:black\">【系统消息】</FONT><SPAN ID=\"vip_arrow_%d\"><FONT "
                "style=\"font: 10pt; "
                "color:red\">%s(%d)正在私麦上主持节目，该私麦仅对VIP及以上等级用户免费开放，请</"
                "FONT><a href=\"mic:%d_%d\">点击查看</a></SPAN>",
                {tick, nick, userId, userId, tick});
        case 4:
            // Here the element id stands after the text, so `tick` follows the nickname and id
            // instead of leading the list.
            return Format(
                "<FONT style=\"font: bold; color:black\">【系统消息】</FONT><FONT style=\"font: 10pt; "
                "color:red\">%s(%d)正在私麦上主持节目，该私麦需要确定后才可以查看！</FONT><SPAN "
                "ID=\"need_arrow_%d\"><a href=\"mic1:%d_%d\">点击发送确认请求</a></SPAN>",
                {nick, userId, tick, userId, tick});
        default:
            return {};
    }
}

}  // namespace corvane
