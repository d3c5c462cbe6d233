/*
 * Wraps a refusal code or a ready record in its message and returns the written packet; the
 * records pass through unchanged.
 */
#include "tools/RoomAnswers/GiftAnswers.h"

#include "Common/Messages/GiftMessages.h"

namespace room_answers {

TPacket GiftRefused(std::uint32_t code, std::uint32_t given) {
    return TGiftAns{static_cast<std::int32_t>(code), given}.Write();
}

TPacket GiftBroadcast(const TGiftShowRecord& gift) {
    return TGiftBroadcast{gift}.Write();
}

TPacket ChequeMessage(const TChequeRecord& cheque) {
    return TChequeMsg{cheque}.Write();
}

}  // namespace room_answers
