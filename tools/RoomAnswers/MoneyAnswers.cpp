/*
 * Fills the answer to each paid request and returns its packet. The seal answers take the code
 * before the user id, the cheque and horn answers the id before the code; both are 32-bit
 * unsigned, so the compiler does not catch a swap.
 */
#include "tools/RoomAnswers/MoneyAnswers.h"

#include "Common/Messages/ChatMessages.h"
#include "Common/Messages/GiftMessages.h"

namespace room_answers {

TPacket DiceAnswer(std::uint32_t userId, std::int32_t score, std::int32_t gold, std::uint16_t code) {
    return TDiceAns{userId, score, gold, code}.Write();
}

TPacket SealUserAnswer(std::uint32_t code, std::uint32_t userId, std::int32_t gold) {
    return TSealUserAns{code, userId, gold}.Write();
}

TPacket ClearSealAnswer(std::uint32_t code, std::uint32_t userId, std::int32_t gold) {
    return TClearSealAns{code, userId, gold}.Write();
}

TPacket ChequeAnswer(std::uint32_t userId, std::uint32_t code, std::int32_t gold) {
    return TGiveChequeAns{userId, code, gold}.Write();
}

TPacket HornAnswer(std::uint32_t userId, std::uint32_t code, std::int32_t gold) {
    return THornAns{userId, code, gold}.Write();
}

// Gold comes before score here, while DiceAnswer takes score first.
TPacket ExchangeAnswer(const std::string& error, std::int32_t gold, std::int32_t score) {
    return TExchangeScoreAns{error, gold, score}.Write();
}

}  // namespace room_answers
