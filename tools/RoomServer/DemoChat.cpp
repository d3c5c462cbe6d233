/*
 * Answers the chat-side requests of the room's members. The constructor routes each request type
 * to its handler, which checks the sender's rights or gold and then sends through the room's
 * member list. Paid actions follow one order: charge the account, answer the payer with the new
 * balance, then spread the result. The handlers share the room context, and a refusal either gets
 * an answer or is only logged.
 */
#include "tools/RoomServer/DemoChat.h"

#include <QtGlobal>

#include "Common/Commands.h"
#include "Common/Messages/ChatMessages.h"
#include "Common/Messages/NoticeMessages.h"
#include "tools/RoomAnswers/ChatAnswers.h"
#include "tools/RoomAnswers/ModerationAnswers.h"
#include "tools/RoomAnswers/MoneyAnswers.h"
#include "tools/RoomServer/RoomRoles.h"

using namespace room_answers;

// The routes and the default dice capture `this`, so the object must stay at its address for as
// long as they can be called.
TDemoChat::TDemoChat(const TRoomContext& room) : room_(room) {
    dice_ = [this] { return static_cast<std::int16_t>(std::uniform_int_distribution<int>(1, 6)(random_)); };
    RouteRequest<TChat>(room_, [this](TRoomMember& m, const TChat& q) { OnChat(m, q); });
    RouteRequest<TShakeWindow>(room_, [this](TRoomMember& m, const TShakeWindow& q) { OnShake(m, q); });
    RouteRequest<TDice>(room_, [this](TRoomMember& m, const TDice& q) { OnDice(m, q); });
    RouteRequest<TTempNotice>(room_, [this](TRoomMember& m, const TTempNotice& q) { OnTempNotice(m, q); });
    RouteRequest<TSystemNotice>(room_,
                                [this](TRoomMember& m, const TSystemNotice& q) { OnSystemNotice(m, q); });
    RouteRequest<THorn>(room_, [this](TRoomMember& m, const THorn& q) { OnHorn(m, q); });
}

void TDemoChat::OnChat(TRoomMember& sender, const TChat& request) {
    // The sender is not told; the log line is the only trace.
    if (sender.User.ChatBanned != 0 || (request.Stealthily != 0 && sender.Role() <= 1)) {
        qInfo("roomserver: a chat line of %d is not allowed; dropped", sender.Id());
        return;
    }
    // Field by field: GCC 12 at -O3 takes the nested designated initializer
    // for uninitialized (-Wmaybe-uninitialized).
    TChatMsg line;
    // The sender's id and nickname come from the member record, not from the request.
    line.SenderId = sender.User.UserId;
    line.SenderNick = sender.User.Nickname;
    // As the client wrote it; replaced by the member's real nickname below once a receiver has
    // been found.
    line.ReceiverNick = request.ToNickname;
    line.Stealthily = request.Stealthily;
    line.AutoReply = request.AutoReply;
    line.Text = request.Html;
    if (request.ToUserId == 0) {
        room_.Members.Broadcast(line.Write());
        return;
    }
    const TRoomMember* receiver = room_.Members.Find(request.ToUserId);
    if (receiver == nullptr) {
        qInfo("roomserver: a chat line of %d to %d, who is not here; dropped", sender.Id(), request.ToUserId);
        return;
    }
    line.ReceiverId = receiver->User.UserId;
    line.ReceiverNick = receiver->User.Nickname;
    const TPacket packet = line.Write();
    // A line addressed to one member but not whispered is still shown to everyone, with the
    // receiver named in it.
    if (request.Stealthily == 0) {
        room_.Members.Broadcast(packet);
        return;
    }
    const int from = sender.Connection;
    const int to = receiver->Connection;
    // One test covers all who may see the whisper, so a service member who is also its receiver
    // matches just once.
    room_.Members.SendWhere(packet, [from, to](const TRoomMember& m) {
        return m.Connection == from || m.Connection == to || m.Role() >= room_roles::Service;
    });
}

void TDemoChat::OnShake(TRoomMember& sender, const TShakeWindow& request) {
    // If the target is not in the room, nothing is sent and the sender gets no answer.
    if (const TRoomMember* target = room_.Members.Find(request.UserId))
        room_.Members.Send(*target, ShakeWindow(RefOf(sender)));
}

void TDemoChat::OnDice(TRoomMember& player, const TDice&) {
    TDemoAccount& account = room_.Accounts.Get(player.Id());
    // Reads `account` when called, not when defined. It refers to the entry AddToBalances updates,
    // so after a paid throw from 1000 gold the answer shows 990.
    const auto answer = [&](std::uint16_t code) {
        room_.Members.Send(player, DiceAnswer(player.User.UserId, account.Score, account.Gold, code));
    };
    if (room_.Records.Room.AllowDice == 0)
        return answer(DiceForbidden);
    // The first test spares a call when the gold is plainly short; AddToBalances has the last word
    // and moves nothing when it refuses. The dice are thrown only after the price is paid.
    if (account.Gold < DicePrice || !room_.Accounts.AddToBalances(player.Id(), -DicePrice, 0))
        return answer(DiceNoMoney);
    answer(DiceThrown);
    room_.Members.Broadcast(DiceMessage(RefOf(player), dice_()));
}

void TDemoChat::OnTempNotice(TRoomMember& author, const TTempNotice& request) {
    // The room's switch matters only between the two roles: at Service or above it is not needed,
    // below TempManager it does not help.
    const bool allowed = author.Role() >= room_roles::TempManager &&
                         (room_.Records.Room.TempNoticeOn != 0 || author.Role() >= room_roles::Service);
    if (!allowed)
        return room_.Members.Send(author, NoRight());
    room_.Members.Broadcast(TempNoticeMessage(RefOf(author), request.Text));
}

void TDemoChat::OnSystemNotice(TRoomMember& author, const TSystemNotice& request) {
    if (author.Role() < room_roles::Service)
        return room_.Members.Send(author, NoRight());
    // Built from the text alone, so members are not told the author, unlike the temporary notice,
    // which carries a reference to him.
    room_.Members.Broadcast(SystemNoticeMessage(request.Text));
}

void TDemoChat::OnHorn(TRoomMember& sender, const THorn& request) {
    // Has to come before the price is chosen, since any kind other than 0 would be charged as a
    // world horn.
    if (request.Kind > 1) {
        qInfo("roomserver: a horn of kind %u from %d; dropped", request.Kind, sender.Id());
        return;
    }
    const std::int32_t price = request.Kind == 0 ? RoomHornPrice : WorldHornPrice;
    TDemoAccount& account = room_.Accounts.Get(sender.Id());
    // Either way the answer carries the balance as it then stands: a room horn paid from 5000 gold
    // reports 3000, a refused one the gold still there.
    if (account.Gold < price || !room_.Accounts.AddToBalances(sender.Id(), -price, 0))
        return room_.Members.Send(sender, HornAnswer(sender.User.UserId, MoneyShort, account.Gold));
    room_.Members.Send(sender, HornAnswer(sender.User.UserId, MoneyOk, account.Gold));
    // Who is speaking is filled in from the member's record; only the kind and the text come from
    // the request.
    const THornMsg line{.UserId = sender.Id(),
                        .RoomId = room_.Records.SeenBy(sender).RoomId,
                        .Nickname = sender.User.Nickname,
                        .Role = sender.Role(),
                        .Level = sender.Level(),
                        .SealId = sender.User.SealId,
                        .Platform = 1,
                        .Kind = request.Kind,
                        .Text = request.Text};
    if (request.Kind == WorldHornKind)
        return room_.SpreadWorldLine(line.Write());
    room_.Members.Broadcast(line.Write());
}
