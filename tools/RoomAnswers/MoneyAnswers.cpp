#include "tools/RoomAnswers/MoneyAnswers.h"

#include "Common/Commands.h"

namespace room_answers {

namespace {
TPacket CodeFirst(std::uint32_t cmd, std::uint32_t code, std::uint32_t userId, std::int32_t gold) {
    corvane::ByteWriter w = AnswerPacket(cmd, 36);
    w.U32(code).U32(userId);
    w.Seek(32).I32(gold);
    return w.Take();
}

TPacket UserFirst(std::uint32_t cmd, std::uint32_t userId, std::uint32_t code, std::int32_t gold) {
    corvane::ByteWriter w = AnswerPacket(cmd, 36);
    w.U32(userId);
    w.Seek(28).U32(code).I32(gold);
    return w.Take();
}
}  // namespace

TPacket DiceAnswer(std::uint32_t userId, std::int32_t score, std::int32_t gold, std::uint16_t code) {
    corvane::ByteWriter w = AnswerPacket(CMD_DICE_ANS, 68);
    w.U32(userId);
    w.Seek(58).I32(score).I32(gold).U16(code);
    return w.Take();
}

TPacket SealUserAnswer(std::uint32_t code, std::uint32_t userId, std::int32_t gold) {
    return CodeFirst(CMD_SEAL_USER_ANS, code, userId, gold);
}

TPacket ClearSealAnswer(std::uint32_t code, std::uint32_t userId, std::int32_t gold) {
    return CodeFirst(CMD_CLEAR_SEAL_ANS, code, userId, gold);
}

TPacket ChequeAnswer(std::uint32_t userId, std::uint32_t code, std::int32_t gold) {
    return UserFirst(CMD_GIVE_CHEQUE_ANS, userId, code, gold);
}

TPacket HornAnswer(std::uint32_t userId, std::uint32_t code, std::int32_t gold) {
    return UserFirst(CMD_HORN_ANS, userId, code, gold);
}

TPacket ExchangeAnswer(const std::string& error, std::int32_t gold, std::int32_t score) {
    corvane::ByteWriter w = AnswerPacket(CMD_EXCHANGE_SCORE_ANS, 133);
    w.Seek(24).ShortString(error, 100);
    w.I32(gold).I32(score);
    return w.Take();
}

}  // namespace room_answers
