// The demo room's microphones and private-microphone video: taking,
// switching, releasing, inviting, cancelling, and watching on request.

#include <gtest/gtest.h>

#include "Common/Records/MicInfo.h"
#include "Common/Records/RoomUserInfo.h"
#include "tests/tools/RoomServer/DemoRoomFixture.h"
#include "tools/RoomServer/DemoMics.h"

using namespace room_test;

namespace {

constexpr std::uint32_t Loopback = 0x0100007F;  // 127.0.0.1, first octet lowest

std::uint16_t PortOf(std::int32_t userId) {
    return static_cast<std::uint16_t>(30000 + userId % 10000);
}

void TakeMic(TRoomClient& client, std::int16_t mode) {
    corvane::ByteWriter w = client.Standard(CMD_TAKE_MIC, 30);
    w.I16(mode);
    client.Send(w.Take());
}

Bytes MicTaken(std::int32_t actor, const std::string& actorNick, std::int32_t user, const std::string& nick,
               std::int16_t oldKind, std::uint16_t newKind, std::uint16_t slot) {
    corvane::ByteWriter w = Expected(CMD_MIC_TAKEN, 110);
    w.Seek(20).I32(actor).ShortString(actorNick, 31).I32(user).ShortString(nick, 31);
    w.Seek(94).I16(oldKind).U16(newKind).U16(slot).U32(Loopback).U32(Loopback).U16(PortOf(user));
    return w.Take();
}

// Into the queue: the public microphone in slot 3, without media.
Bytes MicQueued(std::int32_t user, const std::string& nick, std::int16_t oldKind = -1) {
    corvane::ByteWriter w = Expected(CMD_MIC_TAKEN, 110);
    w.Seek(20).I32(user).ShortString(nick, 31).I32(user).ShortString(nick, 31);
    w.Seek(94).I16(oldKind).U16(1).U16(3).U32(0).U32(0).U16(0);
    return w.Take();
}

Bytes MicReleased(std::int32_t actor, const std::string& actorNick, std::int32_t user,
                  const std::string& nick, std::uint16_t slot, std::int16_t reason) {
    corvane::ByteWriter w = Expected(CMD_MIC_RELEASED, 96);
    w.Seek(20).I32(actor).ShortString(actorNick, 31).I32(user).ShortString(nick, 31).U16(slot).I16(reason);
    return w.Take();
}

std::uint32_t CodeAt24(const Bytes& packet) {
    corvane::ByteReader r(packet);
    return r.Seek(24).U32();
}

class DemoMicsTest : public DemoRoomTest {
protected:
    void SetUp() override {
        DemoRoomTest::SetUp();
        room_->Room().FreePublicMic = 1;
        room_->Room().FreePrivateMic = 1;
    }
};

}  // namespace

TEST_F(DemoMicsTest, EveryoneSeesAPublicMicrophoneTakenAndReleased) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TakeMic(ming, 1);
    ASSERT_TRUE(hong.WaitFor(CMD_MIC_TAKEN));
    ASSERT_TRUE(ming.WaitFor(CMD_MIC_TAKEN));
    const Bytes taken = MicTaken(Ming, "小明", Ming, "小明", -1, 1, 0);
    EXPECT_EQ(hong.Last(CMD_MIC_TAKEN), taken);
    EXPECT_EQ(ming.Last(CMD_MIC_TAKEN), taken);
    EXPECT_EQ(room_->Member(Ming)->MicIndex, 0);

    ming.Send(ming.Standard(CMD_RELEASE_MIC, 28).Take());
    ASSERT_TRUE(hong.WaitFor(CMD_MIC_RELEASED));
    ASSERT_TRUE(ming.WaitFor(CMD_RELEASE_MIC_ANS));
    EXPECT_EQ(hong.Last(CMD_MIC_RELEASED), MicReleased(Ming, "小明", Ming, "小明", 0, 0));
    EXPECT_EQ(ming.Last(CMD_RELEASE_MIC_ANS), Expected(CMD_RELEASE_MIC_ANS, 20).Buffer());
    EXPECT_EQ(room_->Member(Ming)->User.MicKind, -1);
}

TEST_F(DemoMicsTest, TakingRefusalsCarryTheirCodes) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& manager = Join(Manager);
    TRoomClient& owner = Join(Owner);
    TRoomClient& service = Join(Service);
    TRoomClient& gang = Join(Gang);
    room_->Room().FreePublicMic = 0;
    TakeMic(ming, 1);
    ASSERT_TRUE(ming.WaitFor(CMD_TAKE_MIC_ANS));
    EXPECT_EQ(ming.Last(CMD_TAKE_MIC_ANS), [] {
        corvane::ByteWriter w = Expected(CMD_TAKE_MIC_ANS, 28);
        w.Seek(24).U32(1);
        return w.Take();
    }());

    TakeMic(manager, 1);
    TakeMic(manager, 1);
    ASSERT_TRUE(manager.WaitFor(CMD_TAKE_MIC_ANS));
    EXPECT_EQ(CodeAt24(manager.Last(CMD_TAKE_MIC_ANS)), 2u);
    TakeMic(owner, 1);
    TakeMic(service, 1);
    TakeMic(gang, 1);  // the three slots are taken: he waits in line
    TakeMic(gang, 1);
    ASSERT_TRUE(gang.WaitFor(CMD_TAKE_MIC_ANS));
    EXPECT_EQ(CodeAt24(gang.Last(CMD_TAKE_MIC_ANS)), 2u);
    Settle(gang);
    EXPECT_EQ(room_->Member(Service)->MicIndex, 2);
    EXPECT_EQ(room_->Member(Gang)->MicIndex, 3);

    TakeMic(gang, 2);
    TakeMic(gang, 2);
    ASSERT_TRUE(gang.WaitFor(CMD_TAKE_MIC_ANS, 2));
    EXPECT_EQ(CodeAt24(gang.Last(CMD_TAKE_MIC_ANS)), 5u);
}

TEST_F(DemoMicsTest, WithTheSlotsTakenUsersWaitInLineAndMoveUpInOrder) {
    TRoomClient& owner = Join(Owner);
    TRoomClient& service = Join(Service);
    TRoomClient& manager = Join(Manager);
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TRoomClient& gang = Join(Gang);
    // One after another: the room takes them in this order.
    for (TRoomClient* client : {&owner, &service, &manager, &ming, &hong, &gang}) {
        TakeMic(*client, 1);
        RoundTrip(*client);
    }
    Settle(gang);
    EXPECT_EQ(owner.PacketsOf(CMD_MIC_TAKEN), (std::vector<Bytes>{
                                                  MicTaken(Owner, "室主", Owner, "室主", -1, 1, 0),
                                                  MicTaken(Service, "客服", Service, "客服", -1, 1, 1),
                                                  MicTaken(Manager, "管理", Manager, "管理", -1, 1, 2),
                                                  MicQueued(Ming, "小明"),
                                                  MicQueued(Hong, "小红"),
                                                  MicQueued(Gang, "小刚"),
                                              }));
    EXPECT_EQ(owner.Count(CMD_TAKE_MIC_ANS) + ming.Count(CMD_TAKE_MIC_ANS), 0u);

    // Who enters sees the line in the microphone list.
    TRoomClient late(Owner + 1);
    ASSERT_TRUE(late.Enter(server_.Port(), RoomId));
    TPacketReader list(late.Last(CMD_MIC_LIST));
    ASSERT_EQ(list.Seek(28).I32(), 6);
    std::vector<std::pair<std::uint32_t, std::uint16_t>> places;
    for (int i = 0; i < 6; ++i) {
        const TMicInfo mic = TMicInfo::Read(list);
        places.emplace_back(mic.UserId, mic.MicIndex);
    }
    const auto id = [](std::int32_t user) { return static_cast<std::uint32_t>(user); };
    EXPECT_EQ(places, (std::vector<std::pair<std::uint32_t, std::uint16_t>>{{id(Owner), 0},
                                                                            {id(Service), 1},
                                                                            {id(Manager), 2},
                                                                            {id(Ming), 3},
                                                                            {id(Hong), 3},
                                                                            {id(Gang), 3}}));

    // A manager takes Hong out of the line; the owner's slot goes to Ming,
    // the first in line; the service leaves, and his slot goes to Gang.
    for (TRoomClient* client : {&owner, &ming})
        client->Forget();
    corvane::ByteWriter cancel = manager.Standard(CMD_CANCEL_USER_MIC, 64);
    cancel.ShortString("管理", 31).I32(Hong);
    manager.Send(cancel.Take());
    RoundTrip(manager);
    corvane::ByteWriter release = owner.Standard(CMD_RELEASE_MIC, 28);
    owner.Send(release.Take());
    ASSERT_TRUE(ming.WaitFor(CMD_MIC_TAKEN));
    Settle(owner);
    EXPECT_EQ(ming.PacketsOf(CMD_MIC_RELEASED), (std::vector<Bytes>{
                                                    MicReleased(Manager, "管理", Hong, "小红", 3, 3),
                                                    MicReleased(Owner, "室主", Owner, "室主", 0, 0),
                                                }));
    EXPECT_EQ(ming.Last(CMD_MIC_TAKEN), MicTaken(Ming, "小明", Ming, "小明", 1, 1, 0));
    const auto leave = [](TRoomClient& client) {
        corvane::ByteWriter w = client.Standard(CMD_LEAVE_ROOM, 32);
        w.U32(RoomId);
        client.Send(w.Take());
    };
    leave(service);
    ASSERT_TRUE(ming.WaitFor(CMD_MIC_TAKEN, 2));
    EXPECT_EQ(ming.Last(CMD_MIC_TAKEN), MicTaken(Gang, "小刚", Gang, "小刚", 1, 1, 1));
    EXPECT_EQ(room_->Member(Gang)->MediaPort, PortOf(Gang));

    // Hong asks again and waits alone; leaving, he leaves the line.
    TakeMic(hong, 1);
    ASSERT_TRUE(ming.WaitFor(CMD_MIC_TAKEN, 3));
    EXPECT_EQ(ming.Last(CMD_MIC_TAKEN), MicQueued(Hong, "小红"));
    leave(hong);
    ASSERT_TRUE(ming.WaitFor(CMD_USER_LEAVE, 2));
    corvane::ByteWriter down = gang.Standard(CMD_RELEASE_MIC, 28);
    gang.Send(down.Take());
    Settle(gang);
    EXPECT_EQ(ming.Count(CMD_MIC_TAKEN), 3u);
}

TEST_F(DemoMicsTest, AFullLineRefusesTheNext) {
    std::vector<TRoomClient*> clients;
    for (std::int32_t id = 5001; id <= 5000 + 3 + static_cast<std::int32_t>(TDemoMics::WaitingLimit) + 1;
         ++id)
        clients.push_back(&Join(id));
    for (TRoomClient* client : clients) {
        TakeMic(*client, 1);
        RoundTrip(*client);
    }
    TRoomClient& last = *clients.back();
    ASSERT_TRUE(last.WaitFor(CMD_TAKE_MIC_ANS));
    EXPECT_EQ(CodeAt24(last.Last(CMD_TAKE_MIC_ANS)), 4u);
    Settle(last);
    EXPECT_EQ(last.Count(CMD_MIC_TAKEN), 3u + TDemoMics::WaitingLimit);
    EXPECT_EQ(room_->Member(last.UserId())->User.MicKind, -1);
}

TEST_F(DemoMicsTest, SwitchingBetweenPublicAndPrivateReleasesTheOldFirst) {
    TRoomClient& gang = Join(Gang);
    TRoomClient& hong = Join(Hong);
    TakeMic(gang, 1);
    TakeMic(gang, 4);
    TakeMic(gang, 2);
    TakeMic(gang, 1);
    Settle(gang);
    const std::vector<Bytes> seen = hong.Packets();
    EXPECT_EQ(seen, (std::vector<Bytes>{
                        MicTaken(Gang, "小刚", Gang, "小刚", -1, 1, 0),
                        MicReleased(Gang, "小刚", Gang, "小刚", 0, 5),
                        MicTaken(Gang, "小刚", Gang, "小刚", 1, 4, 0xFFFF),
                        MicTaken(Gang, "小刚", Gang, "小刚", 4, 2, 0xFFFF),
                        MicReleased(Gang, "小刚", Gang, "小刚", 0xFFFF, 6),
                        MicTaken(Gang, "小刚", Gang, "小刚", 2, 1, 0),
                        hong.Last(CMD_KEEPALIVE_ANS),
                    }));
}

TEST_F(DemoMicsTest, WhoEntersGetsTheOccupiedMicrophones) {
    TRoomClient& gang = Join(Gang);
    TRoomClient& manager = Join(Manager);
    TakeMic(gang, 2);
    TakeMic(manager, 1);
    Settle(manager);
    TRoomClient late(Hong);
    ASSERT_TRUE(late.Enter(server_.Port(), RoomId));
    TPacketReader list(late.Last(CMD_MIC_LIST));
    EXPECT_EQ(list.Seek(28).I32(), 2);
    const TMicInfo first = TMicInfo::Read(list);
    const TMicInfo second = TMicInfo::Read(list);
    ASSERT_TRUE(list.Ok());
    EXPECT_EQ(list.Remaining(), 0u);
    EXPECT_EQ(first.UserId, static_cast<std::uint32_t>(Gang));
    EXPECT_EQ(first.MicKind, 2);
    EXPECT_EQ(first.MicIndex, 0xFFFF);
    EXPECT_EQ(first.MediaPort, PortOf(Gang));
    EXPECT_EQ(second.Nickname, "管理");
    EXPECT_EQ(second.MicKind, 1);
    EXPECT_EQ(second.MicIndex, 0);
    EXPECT_EQ(second.MediaIp1, Loopback);

    TPacketReader users(late.Last(CMD_USER_LIST));
    users.Seek(32);
    EXPECT_EQ(TRoomUserInfo::Read(users).MicKind, 2);
}

TEST_F(DemoMicsTest, ManagersInviteAndCancel) {
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TRoomClient& manager = Join(Manager);
    Join(Service);
    const auto invite = [](TRoomClient& from, std::int32_t to, std::int16_t kind) {
        corvane::ByteWriter w = from.Standard(CMD_INVITE_TO_MIC, 66);
        w.ShortString("x", 31).I32(to).I16(kind);
        from.Send(w.Take());
    };
    invite(manager, Ming, 1);
    ASSERT_TRUE(hong.WaitFor(CMD_MIC_TAKEN));
    EXPECT_EQ(hong.Last(CMD_MIC_TAKEN), MicTaken(Manager, "管理", Ming, "小明", -1, 1, 0));

    struct Case {
        std::int32_t to;
        std::int16_t kind;
        std::uint32_t code;
    } cases[] = {{Service, 1, 1}, {4242, 1, 4}, {Ming, 1, 5}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        invite(manager, cases[i].to, cases[i].kind);
        ASSERT_TRUE(manager.WaitFor(CMD_INVITE_TO_MIC_ANS, i + 1));
        EXPECT_EQ(CodeAt24(manager.Last(CMD_INVITE_TO_MIC_ANS)), cases[i].code) << i;
    }
    invite(ming, Hong, 1);
    ASSERT_TRUE(ming.WaitFor(CMD_NO_RIGHT));

    // To the VIP microphone from the public one, then once more.
    invite(manager, Ming, 3);
    invite(manager, Ming, 3);
    ASSERT_TRUE(manager.WaitFor(CMD_INVITE_TO_MIC_ANS, 4));
    EXPECT_EQ(CodeAt24(manager.Last(CMD_INVITE_TO_MIC_ANS)), 6u);
    ASSERT_TRUE(hong.WaitFor(CMD_MIC_TAKEN, 2));
    EXPECT_EQ(hong.PacketsOf(CMD_MIC_RELEASED),
              std::vector<Bytes>{MicReleased(Manager, "管理", Ming, "小明", 0, 8)});

    corvane::ByteWriter cancel = manager.Standard(CMD_CANCEL_USER_MIC, 64);
    cancel.ShortString("管理", 31).I32(Ming);
    manager.Send(cancel.Take());
    ASSERT_TRUE(hong.WaitFor(CMD_MIC_RELEASED, 2));
    EXPECT_EQ(hong.Last(CMD_MIC_RELEASED), MicReleased(Manager, "管理", Ming, "小明", 0xFFFF, 3));
}

TEST_F(DemoMicsTest, LeavingOrLosingTheLinkReleasesTheMicrophone) {
    TRoomClient& gang = Join(Gang);
    TRoomClient& hong = Join(Hong);
    TRoomClient& ming = Join(Ming);
    TakeMic(gang, 1);
    TakeMic(hong, 3);
    Settle(hong);
    ming.Forget();

    corvane::ByteWriter leave = gang.Standard(CMD_LEAVE_ROOM, 32);
    leave.U32(RoomId);
    gang.Send(leave.Take());
    ASSERT_TRUE(ming.WaitFor(CMD_USER_LEAVE));
    std::vector<Bytes> seen = ming.Packets();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], MicReleased(Gang, "小刚", Gang, "小刚", 0, 0));

    server_.Drop(room_->ConnectionOf(Hong));
    ASSERT_TRUE(ming.WaitFor(CMD_USER_LEAVE, 2));
    EXPECT_EQ(ming.Last(CMD_MIC_RELEASED), MicReleased(Hong, "小红", Hong, "小红", 0xFFFF, 2));
    EXPECT_EQ(room_->Members(), std::vector<std::int32_t>{Ming});
}

TEST_F(DemoMicsTest, APrivateMicrophoneIsWatchedOnRequest) {
    TRoomClient& gang = Join(Gang);
    TRoomClient& ming = Join(Ming);
    TRoomClient& hong = Join(Hong);
    TakeMic(gang, 4);
    ASSERT_TRUE(ming.WaitFor(CMD_MIC_TAKEN));
    const auto request = [](TRoomClient& from, const std::string& nick, std::int32_t holder) {
        corvane::ByteWriter w = from.Standard(CMD_REQUEST_VIDEO, 68);
        w.Seek(32).ShortString(nick, 31).I32(holder);
        from.Send(w.Take());
    };
    const auto answer = [](TRoomClient& holder, std::int32_t to, std::uint8_t agree) {
        corvane::ByteWriter w = holder.NoSession(CMD_ANSWER_VIDEO, 73);
        w.Seek(20).I32(holder.UserId()).ShortString("小刚", 31).I32(to).U16(4).U32(0).U32(0).U16(0).U8(agree);
        holder.Send(w.Take());
    };
    request(ming, "小明", Gang);
    ASSERT_TRUE(gang.WaitFor(CMD_REQUEST_VIDEO));
    corvane::ByteWriter asked = Expected(CMD_REQUEST_VIDEO, 64);
    asked.Seek(24).I32(Ming).I16(1).I16(100).ShortString("小明", 31);
    EXPECT_EQ(gang.Last(CMD_REQUEST_VIDEO), asked.Buffer());

    // An answer nobody asked for goes nowhere; the holder's answer carries
    // the media values the room knows.
    answer(gang, Hong, 1);
    answer(gang, Ming, 1);
    ASSERT_TRUE(ming.WaitFor(CMD_ANSWER_VIDEO));
    corvane::ByteWriter agreed = Expected(CMD_ANSWER_VIDEO, 73);
    agreed.Seek(20).I32(Gang).ShortString("小刚", 31).I32(Ming).U16(4);
    agreed.U32(Loopback).U32(Loopback).U16(PortOf(Gang)).U8(1);
    EXPECT_EQ(ming.Last(CMD_ANSWER_VIDEO), agreed.Buffer());
    EXPECT_EQ(room_->Member(Gang)->Viewers, std::set<std::int32_t>{Ming});

    corvane::ByteWriter close = ming.NoSession(CMD_CLOSE_VIDEO, 28);
    close.Seek(20).I32(Ming).I32(Gang);
    ming.Send(close.Take());
    ASSERT_TRUE(gang.WaitFor(CMD_CLOSE_VIDEO));
    corvane::ByteWriter closed = Expected(CMD_CLOSE_VIDEO, 24);
    closed.Seek(20).I32(Ming);
    EXPECT_EQ(gang.Last(CMD_CLOSE_VIDEO), closed.Buffer());

    request(ming, "小明", Gang);
    ASSERT_TRUE(gang.WaitFor(CMD_REQUEST_VIDEO, 2));
    answer(gang, Ming, 1);
    ASSERT_TRUE(ming.WaitFor(CMD_ANSWER_VIDEO, 2));
    const auto cut = [&](std::int32_t viewer) {
        corvane::ByteWriter w = gang.NoSession(CMD_CUT_PERSON_MIC, 60);
        w.Seek(20).I32(Gang).ShortString("小刚", 31).I32(viewer);
        gang.Send(w.Take());
    };
    cut(Hong);
    cut(Ming);
    ASSERT_TRUE(ming.WaitFor(CMD_CUT_PERSON_MIC));
    corvane::ByteWriter wasCut = Expected(CMD_CUT_PERSON_MIC, 56);
    wasCut.Seek(20).I32(Gang).ShortString("小刚", 31);
    EXPECT_EQ(ming.Last(CMD_CUT_PERSON_MIC), wasCut.Buffer());

    // Nobody to watch on Hong, who holds no microphone.
    request(ming, "小明", Hong);
    Settle(ming);
    EXPECT_EQ(hong.Count(CMD_REQUEST_VIDEO), 0u);
    EXPECT_EQ(hong.Count(CMD_CUT_PERSON_MIC), 0u);
    EXPECT_EQ(hong.Count(CMD_ANSWER_VIDEO), 0u);
}
