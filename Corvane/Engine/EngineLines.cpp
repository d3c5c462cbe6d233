#include "Corvane/Engine/EngineLines.h"

#include "Common/Records/CastleRecord.h"
#include "Common/Records/ChequeRecord.h"
#include "Common/Records/GiftShowRecord.h"
#include "Common/Utility/ChatText.h"
#include "Platform/Base/Format.h"

using corvane::Format;

namespace engine_lines {

std::string SystemMessage(const std::string& html) {
    return Format(
        "<FONT STYLE=\"FONT:bold; color: black\">【系统消息】</FONT><FONT STYLE=\"color: black\">%s</FONT>", {html});
}

std::string EnterGreeting(const std::string& nickname, std::int32_t userId, std::uint16_t, std::uint16_t,
                          std::uint16_t) {
    const std::string nick = EscapeChatText(nickname);
    return Format("<FONT STYLE=\"FONT:bold; color: black\">【系统消息】</FONT><a href=\"id:%d:%s\" "
                  "class=\"nickrgb\">%s(%d)</a><FONT STYLE=\"color: black\">进入房间</FONT>",
                  {userId, nick, nick, userId});
}

std::string LeaveLine(const std::string& nickname, std::int32_t userId) {
    return SystemMessage(EscapeChatText(nickname) + "(" + std::to_string(userId) + ")离开房间");
}

std::string RoomNotice(const std::string& text) {
    return Format("<FONT STYLE=\"font:bold; color: black\">【房间公告】:</FONT>%s", {text});
}

std::string OwnerNotice(const std::string& ownerNick, std::int32_t ownerId, std::int32_t, const std::string& text) {
    const std::string nick = EscapeChatText(ownerNick);
    return Format("<a href=\"id:%d:%s\" class=\"red\">%s(%d)</a><FONT class=\"red\"> 对 </FONT><FONT "
                  "class=\"red\">你</FONT><FONT class=\"red\"> 悄悄说: </FONT><FONT STYLE=\"font: 10pt 宋体; "
                  "color=#000000\">%s</FONT>",
                  {ownerId, nick, nick, ownerId, text});
}

std::string GiftLine(const TGiftLine& line, const std::string& unit, const std::string& programFolder) {
    std::string pictures;
    for (std::int32_t i = 0; i < line.Shown; ++i)
        pictures += Format(" <img src=\"%sGiftItem/%d.gif\">", {programFolder, line.GiftId});
    const std::string sender = EscapeChatText(line.Sender.Nickname);
    const std::string receiver = EscapeChatText(line.Receiver.Nickname);
    return Format("<a href=\"id:%d:%s\" class=\"nickrgb\">%s(%d)</a>赠送给<a href=\"id:%d:%s\" "
                  "class=\"nickrgb\">%s</a><FONT STYLE=\"color:#FF0000\"> %d </FONT>%s%s %s， <FONT "
                  "STYLE=\"color:F787B9\">共%d%s</FONT>",
                  {line.Sender.UserId, sender, sender, line.Sender.UserId, line.Receiver.UserId, receiver, receiver,
                   line.Count, unit, line.GiftName, pictures, line.Total, unit});
}

std::string GiftMarquee(const TGiftShowRecord& gift, const std::string& unit, const std::string&) {
    return Format("%s 送给 %s %d%s%s", {EscapeChatText(gift.SenderNick), EscapeChatText(gift.ReceiverNick),
                                         gift.Count, unit, gift.GiftName});
}

std::string CastleMarquee(const TCastleRecord& castle, const std::string&) {
    return Format("%s %s", {EscapeChatText(castle.KingNick), EscapeChatText(castle.QueenNick)});
}

std::string ChequeLine(const TChequeRecord& cheque, const std::string&) {
    return SystemMessage(Format("%s(%d) 送给 %s(%d) %d万支票", {EscapeChatText(cheque.SenderNick), cheque.SenderId,
                                                              EscapeChatText(cheque.ReceiverNick), cheque.ReceiverId,
                                                              cheque.Amount}));
}

std::string WorldGiftLine(const TGiftShowRecord& gift, const std::string& unit, const std::string&) {
    return SystemMessage(Format("%s(%d) 送给 %s(%d) %d %s", {EscapeChatText(gift.SenderNick), gift.SenderId,
                                                           EscapeChatText(gift.ReceiverNick), gift.ReceiverId,
                                                           gift.Count, unit}));
}

}  // namespace engine_lines
