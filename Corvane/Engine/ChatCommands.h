#pragma once
// The handlers of the incoming chat, gift and money commands: chat lines from
// other users, gifts given in the room, lucky gifts, cheques, dice, and the
// answers to the paid requests, which carry the own new balances.
//
// Received texts are decoded into owned strings and escaped once, where the
// HTML is built; the sink's data arguments (nicknames, gift names) get them
// as received.

#include <cstdint>
#include <span>
#include <string>

#include "Corvane/Engine/HandlerContext.h"

class TChatCommands {
public:
    explicit TChatCommands(THandlerContext& context);

    // Handles the packet when its command is one of this group's; false
    // otherwise. Throws TPacketError on a packet too short for its handler.
    bool Dispatch(std::uint32_t cmd, std::span<const std::uint8_t> packet);

private:
    void HandleChat(corvane::ByteReader& r);
    void HandleGiftBroadcast(corvane::ByteReader& r);
    void HandleGiftGiven(corvane::ByteReader& r);
    void HandleGiftAnswer(corvane::ByteReader& r);
    void HandleGiftRecord(corvane::ByteReader& r);
    void HandleSealAnswer(corvane::ByteReader& r, const char* name);
    void HandleChequeOrHornAnswer(corvane::ByteReader& r, const char* name);
    void HandleExchangeScore(corvane::ByteReader& r);
    void HandleDiceAnswer(corvane::ByteReader& r);
    void HandleDiceMessage(corvane::ByteReader& r);
    void HandleChequeMessage(corvane::ByteReader& r);
    void HandleLuckyGift(corvane::ByteReader& r);
    void HandleLuckyGiftMessage(corvane::ByteReader& r);
    void HandleWorldGift(corvane::ByteReader& r);

    // The common end of the four money answers.
    void ApplyMoneyAnswer(std::int32_t userId, std::uint32_t code, std::int32_t gold);
    void ReportMoney();
    void ReportHornLine(const std::string& html);
    void PlayGiftSound(std::int32_t giftId);
    bool IsTopGift(std::int32_t giftId);

    THandlerContext& context_;
};
