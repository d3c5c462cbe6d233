#pragma once
// Gift, world-gift, cheque and lucky-gift lines. Nicknames, gift names and
// units are plain texts, escaped here.

#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Records/ChequeRecord.h"
#include "Common/Records/GiftShowRecord.h"
#include "Corvane/Html/HtmlContext.h"

namespace corvane {

// A line shows at most this many pictures of one gift; the count is written
// out anyway, so a huge count from the server cannot freeze the view.
constexpr std::int64_t kMaxGiftPictures = 99;

// The gift pictures "GiftItem/<id>.gif", `count` times (capped), each made by
// `tagPattern` with the address in its "%s".
std::string RepeatGiftPicture(const THtmlContext& context, std::string_view tagPattern, std::int64_t giftId,
                              std::int64_t count);

struct TGiftLineArgs {
    std::string_view SenderNick;
    std::string_view ReceiverNick;
    std::string_view GiftName;
    std::string_view Unit;
    std::int64_t SenderId = 0;
    std::int64_t ReceiverId = 0;
    std::int64_t GiftId = 0;
    std::int64_t Total = 0;
    std::int64_t Count = 0;
    std::int64_t Shown = 0;
    int GiftKind = 0;  // 4: the total in pink
    int SenderRole = 0;
    int SenderLevel = 0;
    int ReceiverRole = 0;
    int ReceiverLevel = 0;
    int SenderSeal = -1;
    int ReceiverSeal = -1;
};

// One queued gift line of the room: who gave whom how many, the pictures of
// this line and the receiver's running total.
std::string FormatGiftLine(const THtmlContext& context, const TGiftLineArgs& args);

// The horn line of a world gift.
std::string FormatWorldGiftMessage(std::string_view senderNick, std::string_view receiverNick,
                                   std::string_view giftName, std::string_view unit, std::int64_t senderId,
                                   std::int64_t receiverId, std::int64_t roomId, std::int64_t count);

// The private line of a gift given in the room (or from a sister platform).
std::string FormatWorldGiftLine(const THtmlContext& context, const TGiftShowRecord& gift,
                                std::string_view unit);

// The private line of a cheque given.
std::string FormatChequeLine(const THtmlContext& context, const TChequeRecord& cheque);

// A lucky gift's bonus: to me, or to another user of the room.
std::string FormatLuckyGift(std::int64_t userId, std::string_view nickname, std::string_view giftName,
                            std::int64_t multiple, std::int64_t bonus, bool isMe);

// A lucky gift's bonus in another room, for the horn view.
std::string FormatLuckyGiftBroadcast(std::int64_t userId, std::int64_t roomId, std::string_view nickname,
                                     std::string_view giftName, std::int64_t multiple, std::int64_t bonus);

}  // namespace corvane
