#pragma once
// The room server's gift-side answers and broadcasts: refusals, the gift to
// queue for display, the records for giver and receiver, the marquee, the
// world-gift line and cheques.

#include <cstdint>
#include <string>

#include "tools/RoomAnswers/AnswerPacket.h"

struct TGiftShowRecord;
struct TChequeRecord;

namespace room_answers {

// Codes of a gift refusal the client knows.
enum TGiftCode : std::uint32_t {
    GiftForbidden = 1,
    GiftToSelf = 2,
    GiftNoReceiver = 3,
    GiftTooFast = 4,
    GiftNoMoney = 5,
    GiftPartly = 6,  // fewer given than asked: the count actually given follows
    GiftTooDear = 7,
    GiftStillShowing = 8,
    GiftTooMany = 9,
};

// CMD_GIFT_ANS; `given` is the count actually given (code 6).
TPacket GiftRefused(std::uint32_t code, std::uint32_t given = 0);

struct TGiftGiven {
    std::uint32_t SenderId = 0;
    std::uint32_t ReceiverId = 0;
    std::uint32_t GiftId = 0;
    std::string GiftName;
    std::uint32_t Carried = 0;  // travels with the gift; the client does not use it
    std::uint32_t Count = 0;
    std::uint32_t ReceiverTotal = 0;  // the receiver's total of this gift before it
    std::int16_t GiftKind = 0;
    std::int32_t SenderGold = 0;
    std::int32_t ReceiverGold = 0;
    std::int32_t ReceiverScore = 0;
};
// CMD_GIFT_GIVEN: a gift for everyone's display queue.
TPacket GiftGiven(const TGiftGiven& gift);

struct TGiftRecordInfo {
    std::uint32_t Result = 0;  // 0: valid
    TUserRef Sender;
    TUserRef Receiver;
    std::int32_t SenderGold = 0;
    std::int32_t ReceiverGold = 0;
    std::int32_t ReceiverScore = 0;
    std::uint32_t Value = 0;  // coins paid
    std::uint32_t Count = 0;
    std::string GiftName;
    std::uint32_t GiftId = 0;
    std::int16_t GiftKind = 0;
    std::uint32_t Received = 0;  // what the receiver earned
};
// CMD_GIFT_RECORD: the gift as its giver and its receiver see it.
TPacket GiftRecord(const TGiftRecordInfo& record);

// CMD_GIFT_BROADCAST: a gift for the room's marquee.
TPacket GiftBroadcast(const TGiftShowRecord& gift);

struct TWorldGift {
    TUserRef Sender;
    TUserRef Receiver;
    std::uint32_t GiftId = 0;
    std::string GiftName;
    std::uint32_t Count = 0;
    std::uint32_t RoomId = 0;
};
// CMD_WORLD_GIFT_MSG: a world gift for the horn view.
TPacket WorldGiftMessage(const TWorldGift& gift);

// CMD_CHEQUE_MSG: a cheque given.
TPacket ChequeMessage(const TChequeRecord& cheque);

}  // namespace room_answers
