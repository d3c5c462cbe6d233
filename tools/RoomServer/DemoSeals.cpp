/*
 * Stamps seals on room members and clears them for coins. The constructor routes both requests
 * here; a paid action finds its target before moving coins, so a failed lookup costs nothing, then
 * answers the payer, changes the seal and tells the room. The seal lives in the target's
 * User.SealId, where a negative value means none, so a new stamp replaces an old one. Expire
 * clears without a payer.
 */
#include "tools/RoomServer/DemoSeals.h"

#include <QtGlobal>
#include <utility>

#include "Common/Commands.h"
#include "tools/RoomAnswers/ModerationAnswers.h"
#include "tools/RoomAnswers/MoneyAnswers.h"

using namespace room_answers;

TDemoSeals::TDemoSeals(const TRoomContext& room) : room_(room) {
    RouteRequest<TSealUser>(room_, [this](TRoomMember& m, const TSealUser& q) { OnSeal(m, q); });
    RouteRequest<TClearSeal>(room_, [this](TRoomMember& m, const TClearSeal& q) { OnClear(m, q); });
}

void TDemoSeals::OnSeal(TRoomMember& actor, const TSealUser& request) {
    // Without a catalogue this iterator points nowhere, so it is compared or dereferenced only
    // after prices_ is tested; any id from 0 up then costs SealPrice.
    const auto priced = prices_ ? prices_->find(request.SealId) : TSealPrices::const_iterator();
    if (request.SealId < 0 || (prices_ && priced == prices_->end())) {
        qInfo("roomserver: seal %d from %d; dropped", request.SealId, actor.Id());
        return;
    }
    TDemoAccount& account = room_.Accounts.Get(actor.Id());
    // Gold is read when the lambda is called, so an answer sent after the transfer shows the
    // balance it left.
    const auto answer = [&](std::uint32_t code) {
        room_.Members.Send(actor, SealUserAnswer(code, actor.User.UserId, account.Gold));
    };
    TRoomMember* target = room_.Members.Find(request.UserId);
    if (target == nullptr)
        return answer(SealNoUser);
    const std::int32_t price = prices_ ? priced->second : SealPrice;
    if (account.Gold < price || !room_.Accounts.Transfer({actor.Id(), price}))
        return answer(MoneyShort);
    answer(MoneyOk);
    target->User.SealId = request.SealId;
    room_.Members.Broadcast(SealApplied(RefOf(actor), RefOf(*target), request.SealId));
}

void TDemoSeals::OnClear(TRoomMember& actor, const TClearSeal& request) {
    TDemoAccount& account = room_.Accounts.Get(actor.Id());
    const auto answer = [&](std::uint32_t code) {
        room_.Members.Send(actor, ClearSealAnswer(code, actor.User.UserId, account.Gold));
    };
    TRoomMember* target = room_.Members.Find(request.UserId);
    if (target == nullptr)
        return answer(SealNoUser);
    if (target->User.SealId < 0)
        return answer(SealNone);
    if (account.Gold < ClearPrice || !room_.Accounts.Transfer({actor.Id(), ClearPrice}))
        return answer(MoneyShort);
    answer(MoneyOk);
    // The old id is taken out as -1 goes in, because the broadcast still has to name the cleared
    // seal.
    const std::int32_t seal = std::exchange(target->User.SealId, -1);
    room_.Members.Broadcast(SealCleared(RefOf(actor), RefOf(*target), seal));
}

void TDemoSeals::Expire(std::int32_t userId) {
    TRoomMember* target = room_.Members.Find(userId);
    if (target == nullptr || target->User.SealId < 0)
        return;
    const std::int32_t seal = std::exchange(target->User.SealId, -1);
    room_.Members.Broadcast(SealCleared({-1, "系统"}, RefOf(*target), seal));
}
