/*
 * Builds the HTML lines that announce gifts, cheques and lucky-gift bonuses. Each formatter
 * escapes the nicknames, gift names and units it shows and passes them with the numbers to a
 * pattern, whose placeholders are filled in argument order. Lines with gift or cheque pictures get
 * them from one shared helper, which also limits how many are drawn.
 */
#include "Corvane/Html/GiftLines.h"

#include <algorithm>

#include "Common/Utility/ChatText.h"
#include "Common/Utility/DisplayNames.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/DateTimeText.h"
#include "Platform/Base/Format.h"

namespace corvane {

// The tag is built once and then copied. A count of 250 yields 99 copies, while zero or a negative
// count skips the loop and gives an empty string.
std::string RepeatGiftPicture(const THtmlContext& context, std::string_view tagPattern, std::int64_t giftId,
                              std::int64_t count) {
    std::string picture = Format(tagPattern, {context.PictureUrl(Format("GiftItem/%d.gif", {giftId}))});
    std::string out;
    for (std::int64_t i = 0; i < std::min(count, kMaxGiftPictures); ++i)
        out += picture;
    return out;
}

// `Count` is the figure written in the line, while `Shown` alone sets how many pictures follow, so
// the two may differ. Each nickname appears in the link address as well as in the visible text;
// escaping it beforehand keeps a quote in a name from ending the href attribute.
std::string FormatGiftLine(const THtmlContext& context, const TGiftLineArgs& a) {
    std::string sender = EscapeChatText(a.SenderNick);
    std::string receiver = EscapeChatText(a.ReceiverNick);
    std::string unit = EscapeChatText(a.Unit);
    return Format(
        "%s%s<a href=\"id:%d:%s\" class=\"nickrgb\">%s(%d)</a>赠送给%s%s<a href=\"id:%d:%s\" "
        "class=\"nickrgb\">%s</a><FONT STYLE=\"color:#FF0000\"> %d </FONT>%s%s %s， <FONT "
        "STYLE=\"color:%s\">共%d%s</FONT>",
        {SealImageTag(context, a.SenderSeal), LevelIconTag(context, a.SenderRole, a.SenderLevel), a.SenderId,
         sender, sender, a.SenderId, SealImageTag(context, a.ReceiverSeal),
         LevelIconTag(context, a.ReceiverRole, a.ReceiverLevel), a.ReceiverId, receiver, receiver, a.Count,
         unit, EscapeChatText(a.GiftName), RepeatGiftPicture(context, " <img src=\"%s\">", a.GiftId, a.Shown),
         a.GiftKind == 4 ? "#F787B9" : "#00350E", a.Total, unit});
}

// Text only, with no links or pictures, so it needs no context. Ids stand before the names here,
// unlike in the other lines, and the sender's id is passed again at the end for the thanks.
std::string FormatWorldGiftMessage(std::string_view senderNick, std::string_view receiverNick,
                                   std::string_view giftName, std::string_view unit, std::int64_t senderId,
                                   std::int64_t receiverId, std::int64_t roomId, std::int64_t count) {
    return Format(
        "<FONT STYLE=\"FONT:bold; color: red\">【系统消息】</FONT><BR><FONT STYLE=\"font: 9pt; color: "
        "black\">%d(%s)在%d房间给%d(%s)赠送%d%s%s,感谢%d的支持!</FONT>",
        {senderId, EscapeChatText(senderNick), roomId, receiverId, EscapeChatText(receiverNick), count,
         EscapeChatText(unit), EscapeChatText(giftName), senderId});
}

// Draws a single picture whatever the count, which is written as a number beside it; the gift's
// name is not shown.
std::string FormatWorldGiftLine(const THtmlContext& context, const TGiftShowRecord& gift,
                                std::string_view unit) {
    std::string sender = EscapeChatText(gift.SenderNick);
    std::string receiver = EscapeChatText(gift.ReceiverNick);
    std::string picture = RepeatGiftPicture(context, " <img src=\"%s\">", gift.GiftId, 1);
    std::string time = MonthDayTimeText(gift.GiveTime);
    // One platform name, looked up from `Platform`, is put before both the sender and the
    // receiver; `FromPlatform` only decides whether it appears.
    if (gift.FromPlatform != 0) {
        std::string platform = GetPlatformName(gift.Platform);
        return Format(
            "<FONT STYLE=\"FONT:bold; color: red\">【系统消息】%s  %s(%d) 送给 %s %s(%d) %d %s %s(%s)</FONT>",
            {platform, sender, gift.SenderId, platform, receiver, gift.ReceiverId, gift.Count,
             EscapeChatText(unit), picture, time});
    }
    return Format(
        "<FONT STYLE=\"FONT:bold; color: red\">【系统消息】%s(%d) 送给 %s(%d) %d %s %s(%s)</FONT>",
        {sender, gift.SenderId, receiver, gift.ReceiverId, gift.Count, EscapeChatText(unit), picture, time});
}

// The amount is written directly before 万 and so counts in ten-thousands: 5 reads as 5万, which is
// 50,000. The cheque's picture comes from the same GiftItem folder as the gifts.
std::string FormatChequeLine(const THtmlContext& context, const TChequeRecord& cheque) {
    return Format(
        "<FONT STYLE=\"FONT:bold; color: red\">【系统消息】%s(%d) 送给 %s(%d) 一张%s%d万支票(%s)</FONT>",
        {EscapeChatText(cheque.SenderNick), cheque.SenderId, EscapeChatText(cheque.ReceiverNick),
         cheque.ReceiverId, RepeatGiftPicture(context, " <img src=\"%s\">", cheque.PictureId, 1),
         cheque.Amount, MonthDayTimeText(cheque.GiveTime)});
}

std::string FormatLuckyGift(std::int64_t userId, std::string_view nickname, std::string_view giftName,
                            std::int64_t multiple, std::int64_t bonus, bool isMe) {
    std::string gift = EscapeChatText(giftName);
    // My own line addresses me as 您, so the nickname and user id go unused and the escaping of the
    // name is left until after this return.
    if (isMe) {
        return Format(
            "<FONT STYLE=\"FONT:bold; color: "
            "red\">【系统消息】您送出%s带来了好运，获赠%d倍奖金，共%d币</FONT>",
            {gift, multiple, bonus});
    }
    std::string nick = EscapeChatText(nickname);
    return Format(
        "<FONT STYLE=\"FONT:bold; color: red\">【系统消息】</FONT><a href=\"id:%d:%s\" "
        "class=\"nickrgb\">%s(%d)</a><FONT STYLE=\"FONT:bold; color: "
        "red\">送出%s，幸运的获赠：%d倍奖金，共%d币</FONT>",
        {userId, nick, nick, userId, gift, multiple, bonus});
}

// Names the user in plain text instead of a link and adds the room id, so that readers elsewhere
// can tell where the gift was sent.
std::string FormatLuckyGiftBroadcast(std::int64_t userId, std::int64_t roomId, std::string_view nickname,
                                     std::string_view giftName, std::int64_t multiple, std::int64_t bonus) {
    return Format(
        "<FONT STYLE=\"FONT:bold; color: red\">【系统消息】</FONT><BR><FONT STYLE=\"font: 9pt; color: "
        "red\">恭喜用户：%s(%d)在%d房间送出%s, 幸运的获赠%d倍奖金，共%d币。您也快来参加吧!</FONT>",
        {EscapeChatText(nickname), userId, roomId, EscapeChatText(giftName), multiple, bonus});
}

}  // namespace corvane
