/*
 * Assembles the HTML of a colour word's line from both parties' data. Format fills its
 * placeholders by position, so each argument list must keep the order of its template. A nickname
 * is passed twice, once for the href and once for the visible text.
 */
#include "Client/ClientUI/Room/PublicChatLine.h"

#include "Common/Utility/ChatText.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Platform/Base/Format.h"

using namespace corvane;

std::string FormatPublicChatLine(const THtmlContext& context, const TPublicChatParty& sender,
                                 const TPublicChatParty& receiver, const std::string& html) {
    const std::string senderNick = EscapeChatText(sender.Nick);
    const std::string iconS = LevelIconTag(context, sender.Role, sender.Level);
    const std::string sealS = SealImageTag(context, sender.Seal);
    // Returns before the receiver's nickname and pictures are touched, so for everyone only the Id
    // matters.
    if (receiver.Id == 0)
        return Format(
            "%s%s<a href=\"id:%d:%s\" class=\"nickrgb\">%s(%d)</a><FONT class=\"nickrgb\"> 对 大家 "
            "</FONT><FONT class=\"nickrgb\"> 说: </FONT>%s",
            {sealS, iconS, sender.Id, senderNick, senderNick, sender.Id, html});
    const std::string receiverNick = EscapeChatText(receiver.Nick);
    const std::string iconR = LevelIconTag(context, receiver.Role, receiver.Level);
    const std::string sealR = SealImageTag(context, receiver.Seal);
    // The receiver's number appears only in the href, unlike the sender's. The html goes in
    // unescaped as markup.
    return Format(
        "%s%s<a href=\"id:%d:%s\" class=\"nickrgb\">%s(%d)</a><FONT class=\"nickrgb\"> 对 </FONT>%s%s<a "
        "href=\"id:%d:%s\" class=\"nickrgb\">%s</a><FONT class=\"nickrgb\"> 说: </FONT>%s",
        {sealS, iconS, sender.Id, senderNick, senderNick, sender.Id, sealR, iconR, receiver.Id, receiverNick,
         receiverNick, html});
}
