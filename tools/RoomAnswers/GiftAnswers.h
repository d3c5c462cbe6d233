#pragma once
// The room server's gift-side answers and broadcasts: refusals, the marquee
// and cheques. The gift itself, its records and the world-gift line are
// written by their messages (TGiftGiven, TGiftRecord, TWorldGiftMsg).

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

// CMD_GIFT_BROADCAST: a gift for the room's marquee.
TPacket GiftBroadcast(const TGiftShowRecord& gift);

// CMD_CHEQUE_MSG: a cheque given.
TPacket ChequeMessage(const TChequeRecord& cheque);

}  // namespace room_answers
