#pragma once
// The handlers of the incoming chat, gift and money commands: chat lines from
// other users, gifts given in the room, lucky gifts, cheques, dice, and the
// answers to the paid requests, which carry the own new balances.
//
// Received texts are escaped once, where the HTML is built; the sink's data
// arguments (nicknames, gift names) get them as received.

#include <cstdint>
#include <string>

#include "Common/Messages/ChatMessages.h"
#include "Common/Messages/GiftMessages.h"
#include "Corvane/Engine/HandlerContext.h"

class TChatCommands {
public:
    explicit TChatCommands(const THandlerContext& context);

    void OnChat(const TChatMsg& m);
    void OnGiftBroadcast(const TGiftBroadcast& m);
    void OnGiftGiven(const TGiftGiven& m);
    void OnGiftAnswer(const TGiftAns& m);
    void OnGiftRecord(const TGiftRecord& m);
    void OnSealUserAnswer(const TSealUserAns& m);
    void OnClearSealAnswer(const TClearSealAns& m);
    void OnChequeAnswer(const TGiveChequeAns& m);
    void OnHornAnswer(const THornAns& m);
    void OnExchangeScore(const TExchangeScoreAns& m);
    void OnDiceAnswer(const TDiceAns& m);
    void OnDiceMessage(const TDiceMsg& m);
    void OnChequeMessage(const TChequeMsg& m);
    void OnLuckyGift(const TLuckyGift& m);
    void OnLuckyGiftMessage(const TLuckyGiftMsg& m);
    void OnWorldGift(const TWorldGiftMsg& m);

private:
    // The common end of the four money answers.
    void ApplyMoneyAnswer(std::int32_t userId, std::uint32_t code, std::int32_t gold);
    void ReportMoney();
    void PlayGiftSound(std::int32_t giftId);
    bool IsTopGift(std::int32_t giftId);

    TRoomState& room_;
    const TViewReporter& view_;
    const corvane::THtmlContext& html_;
    IMessageHandlerHost& host_;
};
