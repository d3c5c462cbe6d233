/*
 * Turns the engine's events into chat HTML by handing their values to the corvane formatters,
 * keeping nothing between calls. Most functions forward their arguments as they are. The others
 * prepare them first: the leave line is joined as text here, the owner's notice is styled and
 * dressed as a chat line, and a gift line is copied field by field.
 */
#include "Corvane/Engine/EngineLines.h"

#include "Common/Records/CastleRecord.h"
#include "Common/Records/ChequeRecord.h"
#include "Common/Records/GiftShowRecord.h"
#include "Common/Utility/ChatText.h"
#include "Corvane/Html/CastlePage.h"
#include "Corvane/Html/ChatLineBlocks.h"
#include "Corvane/Html/ChatLines.h"
#include "Corvane/Html/EnterGreeting.h"
#include "Corvane/Html/GiftLines.h"
#include "Corvane/Html/GiftMarquee.h"

namespace engine_lines {

std::string EnterGreeting(const THtmlContext& context, const std::string& nickname, std::int32_t userId,
                          std::uint16_t role, std::uint16_t level, std::uint16_t starTitle) {
    return corvane::FormatEnterGreeting(context, nickname, userId, role, level, starTitle);
}

// The nickname is escaped before it is joined with the id, because afterwards it can no longer be
// told from the rest of the line. Nickname A with id 7 gives A(7)离开房间.
std::string LeaveLine(const std::string& nickname, std::int32_t userId) {
    return corvane::FormatSystemMessage(EscapeChatText(nickname) + "(" + std::to_string(userId) +
                                        ")离开房间");
}

std::string RoomNotice(const THtmlContext& context, const std::string& text) {
    return corvane::FormatRoomNotice(context, text, "", 0);
}

std::string OwnerNotice(const THtmlContext& context, const std::string& ownerNick, std::int32_t ownerId,
                        std::int32_t ownId, const std::string& text) {
    // Only the text is prepared here. ownerNick goes in as received, since a nickname must be
    // escaped only once.
    const std::string styled = corvane::FormatStyledText(context, text);
    corvane::TChatLineArgs args;
    args.SenderNick = ownerNick;
    args.ReceiverNick = "";
    args.Text = styled;
    args.SenderId = ownerId;
    // The reader is both receiver and own user, which makes this a line addressed to oneself.
    args.ReceiverId = ownId;
    args.OwnId = ownId;
    args.SenderRole = 50;
    args.Stealthily = true;
    return corvane::FormatChatLine(context, args);
}

// Takes a line as TGiftManager::NextGift returns it. Count, Shown and Total differ: 10 gifts
// queued on a starting total of 100 with a batch of 4 first give Count 10, Shown 4, Total 104.
std::string GiftLine(const THtmlContext& context, const TGiftLine& line, const std::string& unit) {
    corvane::TGiftLineArgs args;
    args.SenderNick = line.Sender.Nickname;
    args.ReceiverNick = line.Receiver.Nickname;
    args.GiftName = line.GiftName;
    args.Unit = unit;
    args.SenderId = line.Sender.UserId;
    args.ReceiverId = line.Receiver.UserId;
    args.GiftId = line.GiftId;
    args.Total = line.Total;
    args.Count = line.Count;
    args.Shown = line.Shown;
    args.GiftKind = line.GiftKind;
    args.SenderRole = line.Sender.Role;
    args.SenderLevel = line.Sender.Level;
    args.ReceiverRole = line.Receiver.Role;
    args.ReceiverLevel = line.Receiver.Level;
    args.SenderSeal = line.Sender.SealId;
    args.ReceiverSeal = line.Receiver.SealId;
    return corvane::FormatGiftLine(context, args);
}

std::string GiftMarquee(const THtmlContext& context, const TGiftShowRecord& gift, const std::string& unit) {
    return corvane::FormatGiftMarquee(context, gift, unit);
}

std::string CastleMarquee(const THtmlContext& context, const TCastleRecord& castle) {
    return corvane::FormatCastleMarquee(context, castle);
}

std::string ChequeLine(const THtmlContext& context, const TChequeRecord& cheque) {
    return corvane::FormatChequeLine(context, cheque);
}

std::string WorldGiftLine(const THtmlContext& context, const TGiftShowRecord& gift, const std::string& unit) {
    return corvane::FormatWorldGiftLine(context, gift, unit);
}

}  // namespace engine_lines
