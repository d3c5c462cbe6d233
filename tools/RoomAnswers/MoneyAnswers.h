#pragma once
// The room server's answers to paid requests: dice, seals, cheques, horns and
// the score exchange. Each carries the payer's new balance.

#include <cstdint>
#include <string>

#include "tools/RoomAnswers/AnswerPacket.h"

namespace room_answers {

// Result codes the client knows for these answers.
enum TMoneyCode : std::uint32_t {
    MoneyOk = 0,
    MoneyShort = 7,  // the balance does not cover the price
};

// Codes of a dice answer.
enum TDiceCode : std::uint16_t {
    DiceThrown = 0,
    DiceNoMoney = 1,
    DiceNoUser = 2,
    DiceForbidden = 3,
};

// CMD_DICE_ANS to the player.
TPacket DiceAnswer(std::uint32_t userId, std::int32_t score, std::int32_t gold, std::uint16_t code);

// CMD_SEAL_USER_ANS and CMD_CLEAR_SEAL_ANS: the code, the payer, the new gold.
TPacket SealUserAnswer(std::uint32_t code, std::uint32_t userId, std::int32_t gold);
TPacket ClearSealAnswer(std::uint32_t code, std::uint32_t userId, std::int32_t gold);

// CMD_GIVE_CHEQUE_ANS and CMD_HORN_ANS: the payer, the code, the new gold.
TPacket ChequeAnswer(std::uint32_t userId, std::uint32_t code, std::int32_t gold);
TPacket HornAnswer(std::uint32_t userId, std::uint32_t code, std::int32_t gold);

// CMD_EXCHANGE_SCORE_ANS: an error text (empty on success) and the balances.
TPacket ExchangeAnswer(const std::string& error, std::int32_t gold, std::int32_t score);

}  // namespace room_answers
