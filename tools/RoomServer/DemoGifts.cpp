/*
 * Turns gift, cheque and score exchange requests into moves between members' accounts and into the
 * messages that report them. The constructor routes each request type to its handler. A gift
 * passes Refusal, is cut to what the giver can pay, is paid in Give and may then reach
 * ShowOnMarquee. In each flow the account store has the last word: success is announced only after
 * it has accepted the move. The running totals per receiver and gift live in this object, while
 * balances live in the accounts shared through the room context.
 */
#include "tools/RoomServer/DemoGifts.h"

#include <QtGlobal>
#include <algorithm>

#include "Common/Commands.h"
#include "Common/DateTime.h"
#include "Common/Messages/GiftMessages.h"
#include "tools/RoomAnswers/GiftAnswers.h"
#include "tools/RoomAnswers/MoneyAnswers.h"

using namespace room_answers;

TDemoGifts::TDemoGifts(const TRoomContext& room) : room_(room) {
    RouteRequest<TGift>(room_, [this](TRoomMember& m, const TGift& q) { OnGift(m, q); });
    RouteRequest<TGiveCheque>(room_, [this](TRoomMember& m, const TGiveCheque& q) { OnCheque(m, q); });
    RouteRequest<TExchangeScore>(room_,
                                 [this](TRoomMember& m, const TExchangeScore& q) { OnExchange(m, q); });
}

// The first test that fails decides the code, so the order matters to what the giver is told. A
// result of 0 also guarantees that the receiver is present and the gift is in the catalogue, which
// OnGift relies on when it dereferences both lookups without testing them again.
std::uint32_t TDemoGifts::Refusal(const TRoomMember& sender, const TGift& request) const {
    if (room_.Records.GiftsForbidden)
        return GiftForbidden;
    if (request.ReceiverId == sender.Id())
        return GiftToSelf;
    if (room_.Members.Find(request.ReceiverId) == nullptr)
        return GiftNoReceiver;
    const auto gift = catalog_.Find(request.GiftId);
    if (!gift)
        return GiftUnknown;
    if (request.Count < 1 || request.Count > MaxCount)
        return GiftTooMany;
    const std::int32_t gold = room_.Accounts.Get(sender.Id()).Gold;
    if (gold <= 0)
        return GiftNoMoney;
    // Passing this test means at least one gift can be paid for, so the count worked out in OnGift
    // never falls to 0.
    if (gold < gift->Price)
        return GiftTooDear;
    return 0;
}

void TDemoGifts::OnGift(TRoomMember& sender, const TGift& request) {
    if (const std::uint32_t code = Refusal(sender, request); code != 0)
        return room_.Members.Send(sender, GiftRefused(code));
    const TDemoGift gift = *catalog_.Find(request.GiftId);
    const std::int32_t gold = room_.Accounts.Get(sender.Id()).Gold;
    // With 250 coins, a price of 100 and 5 asked for, 250 / 100 gives 2, so 2 are given and the
    // giver is told 2. The division needs a price other than 0; ReadFiles admits only prices above
    // 0.
    const std::int32_t count = std::min(request.Count, gold / gift.Price);
    if (count < request.Count)
        room_.Members.Send(sender, GiftRefused(GiftPartly, static_cast<std::uint32_t>(count)));
    Give(sender, *room_.Members.Find(request.ReceiverId), gift, count, request);
}

// Pays for the gift first and reports it afterwards. If the transfer fails, nothing has been
// counted or broadcast and only the giver hears of it.
void TDemoGifts::Give(TRoomMember& sender, TRoomMember& receiver, const TDemoGift& gift, std::int32_t count,
                      const TGift& request) {
    // This stays within 32 bits because OnGift limited the count to gold / price, so the value is
    // at most the gold the giver was seen to hold.
    const std::int32_t value = gift.Price * count;
    const bool paysCoins = gift.Kind == 3 || gift.Kind == 5;
    // Three gifts of kind 3 at 100 coins cost 300 and earn the receiver 150 coins. The halving
    // rounds down on an odd value.
    const std::int32_t earned = paysCoins ? value / 2 : value;
    // The gold moves on what the store holds now: the bank or another room
    // may have moved the giver's gold since it was read.
    const TStoredTransfer transfer{sender.Id(), value, receiver.Id(), paysCoins ? earned : 0,
                                   paysCoins ? 0 : earned};
    const TStoredGift stored{sender.Id(), receiver.Id(), gift.Id, count, value};
    if (!room_.Accounts.Transfer(transfer, &stored)) {
        qInfo("roomserver: the gift of %d to %d could not be paid; refused", sender.Id(), receiver.Id());
        return room_.Members.Send(sender, GiftRefused(GiftNoMoney));
    }
    // Both accounts are looked up after the transfer, so the messages below report the balances it
    // left.
    const TDemoAccount& giver = room_.Accounts.Get(sender.Id());
    const TDemoAccount& taker = room_.Accounts.Get(receiver.Id());
    // The first gift of this sort to this receiver creates the entry at 0. The total is kept by
    // reference, so the old value must be copied before the addition: after 3 earlier gifts,
    // giving 2 reports 3 and stores 5.
    std::uint32_t& total = totals_[{receiver.Id(), gift.Id}];
    const std::uint32_t before = total;
    total += static_cast<std::uint32_t>(count);

    const TGiftGiven given{.SenderId = sender.User.UserId,
                           .ReceiverId = receiver.User.UserId,
                           .GiftId = static_cast<std::uint32_t>(gift.Id),
                           .GiftName = gift.Name,
                           .Count = static_cast<std::uint32_t>(count),
                           .ReceiverTotal = before,
                           .GiftKind = gift.Kind,
                           .SenderGold = giver.Gold,
                           .ReceiverGold = taker.Gold,
                           .ReceiverScore = taker.Score};
    room_.Members.Broadcast(given.Write());
    const TGiftRecord record{.SenderId = sender.User.UserId,
                             .SenderNick = sender.User.Nickname,
                             .ReceiverId = receiver.User.UserId,
                             .ReceiverNick = receiver.User.Nickname,
                             .SenderGold = giver.Gold,
                             .ReceiverGold = taker.Gold,
                             .ReceiverScore = taker.Score,
                             .Value = static_cast<std::uint32_t>(value),
                             .Count = static_cast<std::uint32_t>(count),
                             .GiftName = gift.Name,
                             .GiftId = static_cast<std::uint32_t>(gift.Id),
                             .GiftKind = gift.Kind,
                             .Received = static_cast<std::uint32_t>(earned)};
    const TPacket recordPacket = record.Write();
    room_.Members.Send(sender, recordPacket);
    room_.Members.Send(receiver, recordPacket);
    // The value of the whole gift counts here, not the price of one: ten gifts at 100 coins reach
    // the limit of 1000.
    if (value >= MarqueeValue || request.WorldFlag != 0)
        ShowOnMarquee(sender, receiver, gift, count, request);
}

// Called only after payment. The show record is kept in the room's records as well as broadcast,
// so each later call replaces the one before.
void TDemoGifts::ShowOnMarquee(const TRoomMember& sender, const TRoomMember& receiver, const TDemoGift& gift,
                               std::int32_t count, const TGift& request) {
    TGiftShowRecord show;
    show.SenderId = sender.User.UserId;
    show.SenderNick = sender.User.Nickname;
    show.ReceiverId = receiver.User.UserId;
    show.ReceiverNick = receiver.User.Nickname;
    show.GiftId = static_cast<std::uint32_t>(gift.Id);
    show.Count = static_cast<std::uint32_t>(count);
    show.GiftName = gift.Name;
    show.GiveTime = TDateTime::Now();
    show.GiftText = request.Text;
    show.Platform = 1;
    room_.Records.LatestGift = show;
    room_.Members.Broadcast(GiftBroadcast(show));
    // A gift that came here by its value alone stops at the room's own broadcast; the world line
    // needs the flag in the request.
    if (request.WorldFlag != 0) {
        const TWorldGiftMsg world{.SenderId = sender.User.UserId,
                                  .ReceiverId = receiver.User.UserId,
                                  .SenderNick = sender.User.Nickname,
                                  .ReceiverNick = receiver.User.Nickname,
                                  .GiftId = show.GiftId,
                                  .GiftName = gift.Name,
                                  .Count = show.Count,
                                  .RoomId = room_.Records.SeenBy(sender).RoomId};
        room_.SpreadWorldLine(world.Write());
    }
}

// Drops an amount out of range without an answer, and answers every other outcome with a code and
// the giver's gold.
void TDemoGifts::OnCheque(TRoomMember& sender, const TGiveCheque& request) {
    TDemoAccount& giver = room_.Accounts.Get(sender.Id());
    // The giver's account is held by reference and read when the answer is sent, so the same
    // helper reports the old gold on a refusal and the reduced gold after the transfer.
    const auto answer = [&](std::uint32_t code) {
        room_.Members.Send(sender, ChequeAnswer(sender.User.UserId, code, giver.Gold));
    };
    const TRoomMember* receiver = room_.Members.Find(request.ReceiverId);
    // The cheque record keeps the amount in 15 bits.
    if (request.Amount == 0 || request.Amount > 0x7FFF) {
        qInfo("roomserver: a cheque of %u from %d; dropped", request.Amount, sender.Id());
        return;
    }
    if (receiver == nullptr)
        return answer(1);
    if (receiver->Id() == sender.Id())
        return answer(2);
    // Worked out in 64 bits: an amount of 3 costs 30,000 coins, and the largest accepted amount,
    // 32767, costs 327,670,000.
    const std::int64_t cost = ChequeUnit * request.Amount;
    // The transfer can still refuse after the gold test has passed, and both cases give the giver
    // the same code.
    if (giver.Gold < cost || !room_.Accounts.Transfer({sender.Id(), cost, receiver->Id(), cost, 0}))
        return answer(MoneyShort);
    answer(MoneyOk);

    TChequeRecord cheque;
    cheque.PictureId = static_cast<std::int16_t>(request.PictureId);
    // The narrowing keeps the value intact only because amounts above 0x7FFF were dropped above.
    cheque.Amount = static_cast<std::int16_t>(request.Amount);
    cheque.SenderId = sender.Id();
    cheque.SenderNick = sender.User.Nickname;
    cheque.ReceiverId = receiver->User.UserId;
    cheque.ReceiverNick = receiver->User.Nickname;
    cheque.GiveTime = TDateTime::Now();
    room_.Records.LatestCheque = cheque;
    room_.Members.Broadcast(ChequeMessage(cheque));
    // The receiver's client takes a cheque answer naming him as his new
    // balance; the cheque line itself carries none.
    const TDemoAccount& taker = room_.Accounts.Get(receiver->Id());
    room_.Members.Send(*receiver, ChequeAnswer(receiver->User.UserId, MoneyOk, taker.Gold));
}

// Every path ends in an answer that carries both balances, read through the account reference at
// the time of sending.
void TDemoGifts::OnExchange(TRoomMember& member, const TExchangeScore& request) {
    TDemoAccount& account = room_.Accounts.Get(member.Id());
    const auto answer = [&](const std::string& error) {
        room_.Members.Send(member, ExchangeAnswer(error, account.Gold, account.Score));
    };
    // This lower bound also turns away zero and negative amounts, so the subtraction further down
    // can only take points away.
    if (request.Amount < ExchangeMinimum)
        return answer("积分大于1000才能兑换！");
    if (request.Amount > account.Score)
        return answer("兑换的积分不能超过现有礼品积分！");
    // The product is formed in 64 bits before the division, which rounds down: 1000 points give
    // 800 coins, and 1001 points also give 800.
    const std::int64_t gold = static_cast<std::int64_t>(request.Amount) * ExchangePercent / 100;
    if (!TDemoAccounts::Fits(account.Gold, gold))
        return answer("兑换失败，请稍后再试！");
    // Coins and points change in one call, so no step here credits the one without debiting the
    // other.
    if (!room_.Accounts.AddToBalances(member.Id(), gold, -std::int64_t{request.Amount}))
        return answer("兑换失败，请稍后再试！");
    answer("");
}
