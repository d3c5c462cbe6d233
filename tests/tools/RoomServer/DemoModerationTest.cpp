// The demo room's managers, punishments, chat bans and seals.

#include <gtest/gtest.h>

#include "Common/Records/RoomUserInfo.h"
#include "tests/tools/RoomServer/DemoRoomFixture.h"
#include "tools/RoomServer/DemoSeals.h"

using namespace room_test;

namespace {

// Drives a live demo room over loopback and compares the packets it sends back with ones built
// here by hand. The helpers write a request carrying the client's own id and session, or the
// broadcast expected for it; the tests join members, send such requests and wait for the outcome.
// Requests on different links have no fixed order, so where one client's step depends on
// another's, the test first waits for the packet that proves the earlier step. That a packet was
// not sent is checked after Settle has made round trips on the links.
void Manage(TRoomClient& from, std::uint32_t cmd, std::int32_t userId) {
    const bool roomManager = cmd == CMD_ADD_ROOM_MANAGER;
    // The body starts at 28: an id alone ends at 32, and the two extra bytes in front of it for a
    // room manager make 34.
    corvane::ByteWriter w = from.Standard(cmd, roomManager ? 34 : 32);
    if (roomManager)
        w.U16(1);
    w.I32(userId);
    from.Send(w.Take());
}

void Punish(TRoomClient& from, std::uint8_t kind, std::int32_t userId) {
    // The kind byte and the id follow the first 28 bytes, which makes 33. As the tests use it,
    // kind 1 kicks, 2 kicks and blacklists, 3 bans the machine and 4 blacklists alone.
    corvane::ByteWriter w = from.Standard(CMD_PUNISH, 33);
    w.U8(kind).I32(userId);
    from.Send(w.Take());
}

// The default time is one day, 24 * 3600 * 1000 ms, so it cannot run out during a test; a time of
// 0 sets a ban without an end.
void BanChat(TRoomClient& from, std::int32_t userId, std::uint8_t on, std::int32_t durationMs = 86400000) {
    corvane::ByteWriter w = from.NoSession(CMD_BAN_CHAT, 41);
    // Here the sender's id comes before the session, so both are written by hand: five fields of
    // four bytes from offset 20 and the flag end at 41.
    w.Seek(20).I32(from.UserId()).U32(from.Session()).I32(userId).U32(2).I32(durationMs).U8(on);
    from.Send(w.Take());
}

Bytes ChatBan(std::int32_t actor, const std::string& actorNick, std::int32_t user, const std::string& nick,
              std::uint8_t banned) {
    corvane::ByteWriter w = Expected(CMD_CHAT_BAN_MSG, 101);
    w.Seek(20).I32(actor).ShortString(actorNick, 31).I32(user).ShortString(nick, 31).U32(2);
    // A ShortString of 31 takes 32 bytes with its length, so the fields above end at 20 + 4 + 32 +
    // 4 + 32 + 4 = 96. The flag sits at 100, hence the seek over the gap.
    w.Seek(100).U8(banned);
    return w.Take();
}

// A negative `sealId` asks for the target's seal to be cleared, in a packet that is two bytes
// shorter and carries no seal id.
void Seal(TRoomClient& from, const std::string& nick, std::int32_t userId, std::int32_t sealId) {
    const bool clear = sealId < 0;
    corvane::ByteWriter w = from.NoSession(clear ? CMD_CLEAR_SEAL : CMD_SEAL_USER, clear ? 104 : 106);
    w.Seek(20).I32(from.UserId()).ShortString(nick, 31).U32(66).U32(from.Session()).I32(userId);
    // Only a filler name: the broadcasts expected below carry 小红, so the room has to use the name
    // it knows for the target and not the one in the request.
    w.ShortString("对方", 31);
    if (!clear)
        w.I32(sealId);
    from.Send(w.Take());
}

Bytes ManagerChanged(std::uint32_t cmd, std::int32_t actor, const std::string& actorNick, std::int32_t user,
                     const std::string& nick, std::uint16_t role) {
    // The first name ends at 56. When a room manager is added, two bytes come before the second
    // id, so it starts at 58 and the packet grows from 94 to 96.
    const std::size_t shift = cmd == CMD_ROOM_MANAGER_ADDED ? 2 : 0;
    corvane::ByteWriter w = Expected(cmd, 94 + shift);
    w.Seek(20).I32(actor).ShortString(actorNick, 31);
    w.Seek(56 + shift).I32(user).ShortString(nick, 31).U16(role);
    return w.Take();
}

class DemoModerationTest : public DemoRoomTest {};

}  // namespace

// The roles in play are 1 for a plain user, 29 for a temporary manager and 30 for a room manager.
// Each change is read from a member who neither asked for it nor is its target, which shows that
// it is broadcast.
TEST_F(DemoModerationTest, ManagersAreAppointedAndDismissedByRank) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TRoomClient& manager = Join(Manager);
    TRoomClient& owner = Join(Owner);
    Manage(manager, CMD_ADD_TEMP_MANAGER, Ming);
    ASSERT_TRUE(hong.WaitFor(CMD_TEMP_MANAGER_ADDED));
    EXPECT_EQ(hong.Last(CMD_TEMP_MANAGER_ADDED),
              ManagerChanged(CMD_TEMP_MANAGER_ADDED, Manager, "管理", Ming, "小明", 29));
    EXPECT_EQ(room_->Member(Ming)->User.Role, 29);

    // A temporary manager appoints nobody; a room manager no room managers.
    Manage(ming, CMD_ADD_TEMP_MANAGER, Hong);
    ASSERT_TRUE(ming.WaitFor(CMD_NO_RIGHT));
    Manage(manager, CMD_ADD_ROOM_MANAGER, Hong);
    ASSERT_TRUE(manager.WaitFor(CMD_NO_RIGHT));

    Manage(manager, CMD_REMOVE_TEMP_MANAGER, Ming);
    ASSERT_TRUE(hong.WaitFor(CMD_TEMP_MANAGER_REMOVED));
    EXPECT_EQ(hong.Last(CMD_TEMP_MANAGER_REMOVED),
              ManagerChanged(CMD_TEMP_MANAGER_REMOVED, Manager, "管理", Ming, "小明", 1));

    // The same request for Hong was refused to the manager just before, so the asker's rank alone
    // makes the difference.
    Manage(owner, CMD_ADD_ROOM_MANAGER, Hong);
    ASSERT_TRUE(ming.WaitFor(CMD_ROOM_MANAGER_ADDED));
    EXPECT_EQ(ming.Last(CMD_ROOM_MANAGER_ADDED),
              ManagerChanged(CMD_ROOM_MANAGER_ADDED, Owner, "室主", Hong, "小红", 30));
    // Looked up on the account, whereas the temporary role above was checked on the member present
    // in the room.
    EXPECT_EQ(room_->Account(Hong).Role, 30);
}

TEST_F(DemoModerationTest, AKickedUserIsToldLikeEveryoneAndSentOut) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TRoomClient& manager = Join(Manager);
    Punish(manager, 1, Ming);
    corvane::ByteWriter punished = Expected(CMD_USER_PUNISHED, 95);
    // The kind at 56 and the id at 57 end at 61; two bytes are skipped, and the name from 63 fills
    // the packet up to 95.
    punished.Seek(20).I32(Manager).ShortString("管理", 31).U8(1).I32(Ming).Seek(63).ShortString("小明", 31);
    ASSERT_TRUE(ming.WaitFor(CMD_USER_PUNISHED));
    EXPECT_EQ(ming.Last(CMD_USER_PUNISHED), punished.Buffer());
    ASSERT_TRUE(ming.WaitClosed());
    ASSERT_TRUE(hong.WaitFor(CMD_USER_PUNISHED));
    EXPECT_EQ(hong.Last(CMD_USER_PUNISHED), punished.Buffer());
    // Hong's link gets a round trip too, so a leave message sent after the punishment would have
    // arrived before the count. Settle passes over Ming's closed link.
    Settle(manager);
    EXPECT_EQ(hong.Count(CMD_USER_LEAVE), 0u) << "the punishment says he is gone";
    EXPECT_EQ(room_->Members(), (std::vector<std::int32_t>{Hong, Manager}));

    // A kick alone does not keep him out.
    TRoomClient again(Ming);
    EXPECT_TRUE(again.Enter(server_.Port(), RoomId));
}

// Covers three kinds of refusal (no right, a target of higher rank, a guest as target), then the
// two kinds of punishment that blacklist. A blacklisted user is tested by a fresh login, because
// the refusal arrives in the login answer.
TEST_F(DemoModerationTest, PunishmentsNeedRankAndBlacklistsKeepUsersOut) {
    room_->AddAccount({5000, "游客", 0, 0, 0, 0});
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TRoomClient& manager = Join(Manager);
    TRoomClient& owner = Join(Owner);
    Join(5000);
    Punish(ming, 1, Hong);
    Punish(manager, 2, Ming);  // blacklisting needs role 49
    ASSERT_TRUE(ming.WaitFor(CMD_NO_RIGHT));
    ASSERT_TRUE(manager.WaitFor(CMD_NO_RIGHT));
    Punish(manager, 1, Owner);
    ASSERT_TRUE(manager.WaitFor(CMD_PUNISH_ANS));
    corvane::ByteWriter tooHigh = Expected(CMD_PUNISH_ANS, 29);
    // The result code is at 24 and the kind at 28: a target above the asker's rank gives 3, and a
    // guest further down gives 4.
    tooHigh.Seek(24).U32(3).U8(0);
    EXPECT_EQ(manager.Last(CMD_PUNISH_ANS), tooHigh.Buffer());
    Punish(owner, 2, 5000);
    ASSERT_TRUE(owner.WaitFor(CMD_PUNISH_ANS));
    TPacketReader guest(owner.Last(CMD_PUNISH_ANS));
    EXPECT_EQ(guest.Seek(24).U32(), 4u);

    Punish(owner, 2, Hong);
    ASSERT_TRUE(hong.WaitClosed());
    TRoomClient back(Hong);
    // Connect and SendLogin are used instead of Enter because this login is meant to be refused,
    // and its answer has to be read.
    ASSERT_TRUE(back.Connect(server_.Port()));
    back.SendLogin(RoomId);
    ASSERT_TRUE(back.WaitFor(CMD_ROOM_LOGIN_ANS));
    TPacketReader refused(back.Last(CMD_ROOM_LOGIN_ANS));
    EXPECT_EQ(refused.Seek(28).ShortString(100), "您已被加入本房间的黑名单");

    // Blacklisting alone is told to everyone, the owner included, and sends
    // him out and keeps him out as well.
    Punish(owner, 4, Ming);
    corvane::ByteWriter blacklisted = Expected(CMD_USER_PUNISHED, 95);
    blacklisted.Seek(20).I32(Owner).ShortString("室主", 31).U8(4).I32(Ming).Seek(63).ShortString("小明", 31);
    // Hong's blacklisting was the first such packet the owner got. Without waiting for the second,
    // Last could still return the one about Hong.
    ASSERT_TRUE(owner.WaitFor(CMD_USER_PUNISHED, 2));
    EXPECT_EQ(owner.Last(CMD_USER_PUNISHED), blacklisted.Buffer());
    ASSERT_TRUE(ming.WaitClosed());
    EXPECT_EQ(ming.Last(CMD_USER_PUNISHED), blacklisted.Buffer());
    TRoomClient ming2(Ming);
    ASSERT_TRUE(ming2.Connect(server_.Port()));
    ming2.SendLogin(RoomId);
    ASSERT_TRUE(ming2.WaitFor(CMD_ROOM_LOGIN_ANS));
    TPacketReader kept(ming2.Last(CMD_ROOM_LOGIN_ANS));
    EXPECT_EQ(kept.Seek(28).ShortString(100), "您已被加入本房间的黑名单");
}

// Hong was never punished himself; he is turned away because his login gives the same machine
// address as Ming's did.
TEST_F(DemoModerationTest, AnAddressBanRefusesTheMachine) {
    TRoomClient& service = Join(Service);
    TRoomClient ming(Ming);
    // Join has no parameter for the machine address, so Ming enters by hand and is not among the
    // clients that Settle covers.
    ASSERT_TRUE(ming.Enter(server_.Port(), RoomId, "AA-BB-CC-DD-EE-FF"));
    Punish(service, 3, Ming);
    ASSERT_TRUE(ming.WaitClosed());
    TRoomClient sameMachine(Hong);
    ASSERT_TRUE(sameMachine.Connect(server_.Port()));
    sameMachine.SendLogin(RoomId, "AA-BB-CC-DD-EE-FF");
    ASSERT_TRUE(sameMachine.WaitFor(CMD_ROOM_LOGIN_ANS));
    TPacketReader refused(sameMachine.Last(CMD_ROOM_LOGIN_ANS));
    EXPECT_EQ(refused.Seek(28).ShortString(100), "您的机器已被本房间封禁");
}

TEST_F(DemoModerationTest, AChatBanSilencesTheUserUntilLifted) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TRoomClient& manager = Join(Manager);
    BanChat(ming, Hong, 1);
    ASSERT_TRUE(ming.WaitFor(CMD_NO_RIGHT));
    BanChat(manager, Ming, 1);
    ASSERT_TRUE(hong.WaitFor(CMD_CHAT_BAN_MSG));
    corvane::ByteWriter banned = Expected(CMD_CHAT_BAN_MSG, 101);
    banned.Seek(20).I32(Manager).ShortString("管理", 31).I32(Ming).ShortString("小明", 31).U32(2);
    banned.Seek(100).U8(1);
    EXPECT_EQ(hong.Last(CMD_CHAT_BAN_MSG), banned.Buffer());

    // Asks for a chat line to the whole room from Ming; used once while he is banned and once
    // after, so only the ban differs.
    const auto say = [&] {
        corvane::ByteWriter w = ming.Standard(CMD_CHAT, 70);
        w.I32(0).ShortString("", 31).U8(0).U8(0).CountedText("嗨");
        ming.Send(w.Take());
    };
    say();
    Settle(ming);
    EXPECT_EQ(hong.Count(CMD_CHAT_MSG), 0u);
    BanChat(manager, Ming, 0);
    // The lift travels on the manager's link and the chat on Ming's. Ming must have seen both the
    // ban and the lift before he speaks, or the room might handle his chat while he is still
    // banned.
    ASSERT_TRUE(ming.WaitFor(CMD_CHAT_BAN_MSG, 2));
    say();
    EXPECT_TRUE(hong.WaitFor(CMD_CHAT_MSG));
}

TEST_F(DemoModerationTest, AChatBanIsLiftedWhenItsTimeIsUp) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TRoomClient& manager = Join(Manager);
    // After 50 ms the room has to lift the ban without a request, so two packets are awaited
    // though only one was asked for.
    BanChat(manager, Ming, 1, 50);
    // Lifted by itself, in the name of whoever set it; then he speaks again.
    ASSERT_TRUE(hong.WaitFor(CMD_CHAT_BAN_MSG, 2));
    EXPECT_EQ(hong.PacketsOf(CMD_CHAT_BAN_MSG),
              (std::vector<Bytes>{ChatBan(Manager, "管理", Ming, "小明", 1),
                                  ChatBan(Manager, "管理", Ming, "小明", 0)}));
    EXPECT_EQ(room_->Member(Ming)->User.ChatBanned, 0);
    corvane::ByteWriter w = ming.Standard(CMD_CHAT, 70);
    w.I32(0).ShortString("", 31).U8(0).U8(0).CountedText("嗨");
    ming.Send(w.Take());
    EXPECT_TRUE(hong.WaitFor(CMD_CHAT_MSG));
}

// Checks that an end belongs to the very ban it was set for. An end left over from a lifted ban,
// or from a membership that is over, must not touch what came later.
TEST_F(DemoModerationTest, ABanLiftedOrSetAgainMeanwhileKeepsItsOwnTime) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    Join(Gang);
    TRoomClient& manager = Join(Manager);
    // Ming: a short ban lifted by hand, then a long one. Hong: a ban whose
    // end comes after the short one's would have.
    BanChat(manager, Ming, 1, 100);
    BanChat(manager, Ming, 0);
    BanChat(manager, Ming, 1, 3600000);
    BanChat(manager, Hong, 1, 300);
    // A ban without a time stays.
    BanChat(manager, Gang, 1, 0);
    // Five requests give five packets, and the end of Hong's ban is the sixth.
    ASSERT_TRUE(ming.WaitFor(CMD_CHAT_BAN_MSG, 6));
    Settle(manager);
    EXPECT_EQ(ming.PacketsOf(CMD_CHAT_BAN_MSG), (std::vector<Bytes>{
                                                    ChatBan(Manager, "管理", Ming, "小明", 1),
                                                    ChatBan(Manager, "管理", Ming, "小明", 0),
                                                    ChatBan(Manager, "管理", Ming, "小明", 1),
                                                    ChatBan(Manager, "管理", Hong, "小红", 1),
                                                    ChatBan(Manager, "管理", Gang, "小刚", 1),
                                                    ChatBan(Manager, "管理", Hong, "小红", 0),
                                                }));
    EXPECT_EQ(room_->Member(Ming)->User.ChatBanned, 1);
    EXPECT_EQ(room_->Member(Gang)->User.ChatBanned, 1);

    // A ban whose member left and came back lifts nothing: only Gang's
    // later end is seen.
    BanChat(manager, Hong, 1, 1000);
    // The ban must be in force before Hong asks to leave on his own link, otherwise the two could
    // be handled the other way round.
    ASSERT_TRUE(ming.WaitFor(CMD_CHAT_BAN_MSG, 7));
    corvane::ByteWriter leave = hong.Standard(CMD_LEAVE_ROOM, 32);
    leave.U32(RoomId);
    hong.Send(leave.Take());
    ASSERT_TRUE(ming.WaitFor(CMD_USER_LEAVE));
    TRoomClient back(Hong);
    ASSERT_TRUE(back.Enter(server_.Port(), RoomId));
    BanChat(manager, Gang, 0);
    // Set later and for longer than Hong's 1000 ms, so by the time this ban ends, a wrong lift for
    // Hong would already be among the packets `back` has received.
    BanChat(manager, Gang, 1, 1500);
    ASSERT_TRUE(back.WaitFor(CMD_CHAT_BAN_MSG, 3));
    EXPECT_EQ(back.PacketsOf(CMD_CHAT_BAN_MSG), (std::vector<Bytes>{
                                                    ChatBan(Manager, "管理", Gang, "小刚", 0),
                                                    ChatBan(Manager, "管理", Gang, "小刚", 1),
                                                    ChatBan(Manager, "管理", Gang, "小刚", 0),
                                                }));
    EXPECT_EQ(room_->Member(Hong)->User.ChatBanned, 0);
}

TEST_F(DemoModerationTest, SealsArePaidForStampedAndCleared) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    Seal(ming, "小明", Hong, 3);
    ASSERT_TRUE(ming.WaitFor(CMD_SEAL_USER_ANS));
    corvane::ByteWriter paid = Expected(CMD_SEAL_USER_ANS, 36);
    // The result code is at 20, the payer at 24 and the coins he has left at 32.
    paid.Seek(20).U32(0).I32(Ming).Seek(32).I32(900);
    EXPECT_EQ(ming.Last(CMD_SEAL_USER_ANS), paid.Buffer());
    ASSERT_TRUE(hong.WaitFor(CMD_SEAL_APPLIED));
    corvane::ByteWriter applied = Expected(CMD_SEAL_APPLIED, 102);
    applied.Seek(20).I32(Ming).ShortString("小明", 31).Seek(60).I32(Hong).ShortString("小红", 31);
    applied.Seek(98).I32(3);
    EXPECT_EQ(hong.Last(CMD_SEAL_APPLIED), applied.Buffer());

    // Who enters sees the seal in the user list.
    TRoomClient late(Gang);
    ASSERT_TRUE(late.Enter(server_.Port(), RoomId));
    TPacketReader users(late.Last(CMD_USER_LIST));
    // Records start at 32 and stand in order of entry, so skipping one for Ming leads to Hong's.
    users.Seek(32 + TRoomUserInfo::Size);
    EXPECT_EQ(TRoomUserInfo::Read(users).SealId, 3);

    // Clearing costs 10000: Ming's 900 coins are not enough, the seal stays.
    Seal(ming, "小明", Hong, -1);
    ASSERT_TRUE(ming.WaitFor(CMD_CLEAR_SEAL_ANS));
    corvane::ByteWriter refused = Expected(CMD_CLEAR_SEAL_ANS, 36);
    refused.Seek(20).U32(7).I32(Ming).Seek(32).I32(900);
    EXPECT_EQ(ming.Last(CMD_CLEAR_SEAL_ANS), refused.Buffer());
    Settle(ming);
    EXPECT_EQ(hong.Count(CMD_SEAL_CLEARED), 0u);
    EXPECT_EQ(room_->Account(Ming).Gold, 900);

    // Gang pays it; clearing again finds no seal and costs nothing.
    const std::int32_t cleared = 50000 - TDemoSeals::ClearPrice;
    Seal(late, "小刚", Hong, -1);
    ASSERT_TRUE(hong.WaitFor(CMD_SEAL_CLEARED));
    TPacketReader gone(hong.Last(CMD_SEAL_CLEARED));
    EXPECT_EQ(gone.Seek(20).I32(), Gang);
    EXPECT_EQ(gone.Seek(98).I32(), 3);
    ASSERT_TRUE(late.WaitFor(CMD_CLEAR_SEAL_ANS));
    TPacketReader paidClear(late.Last(CMD_CLEAR_SEAL_ANS));
    EXPECT_EQ(paidClear.Seek(20).U32(), 0u);
    EXPECT_EQ(paidClear.Seek(32).I32(), cleared);
    Seal(late, "小刚", Hong, -1);
    ASSERT_TRUE(late.WaitFor(CMD_CLEAR_SEAL_ANS, 2));
    TPacketReader none(late.Last(CMD_CLEAR_SEAL_ANS));
    EXPECT_EQ(none.Seek(20).U32(), 2u);
    EXPECT_EQ(none.Seek(32).I32(), cleared);
    EXPECT_EQ(room_->Account(Gang).Gold, cleared);

    // A seal that runs out is cleared by the system.
    Seal(ming, "小明", Hong, 5);
    ASSERT_TRUE(hong.WaitFor(CMD_SEAL_APPLIED, 2));
    // Ends the seal directly instead of waiting for its time. The stamp must have been applied
    // first, which is why its second broadcast is awaited above.
    room_->ExpireSeal(Hong);
    ASSERT_TRUE(hong.WaitFor(CMD_SEAL_CLEARED, 2));
    corvane::ByteWriter expired = Expected(CMD_SEAL_CLEARED, 102);
    // Nobody asked for this clearing, so the actor is -1 with the name 系统 in place of a member.
    expired.Seek(20).I32(-1).ShortString("系统", 31).Seek(60).I32(Hong).ShortString("小红", 31);
    expired.Seek(98).I32(5);
    EXPECT_EQ(hong.Last(CMD_SEAL_CLEARED), expired.Buffer());
}
