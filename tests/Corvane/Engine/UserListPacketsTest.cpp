// A room too big for one packet: the room server's answers split its user
// list at the most a packet of the framing holds, and the engine fed every
// piece reports every user once, in order, and greets only the own entry.

#include <gtest/gtest.h>

#include "Common/Messages/RoomEntryMessages.h"
#include "Platform/Base/PacketFramer.h"
#include "tests/Corvane/Engine/EngineFixture.h"

namespace {

class UserListPacketsTest : public EngineFixture {
protected:
    void SetUp() override { EnterFully(); }
};

std::vector<TRoomUserInfo> Guests(std::size_t count) {
    std::vector<TRoomUserInfo> users;
    for (std::size_t i = 0; i < count; ++i)
        users.push_back(MakeUser(50001 + static_cast<std::uint32_t>(i), "客" + std::to_string(i)));
    return users;
}

}  // namespace

TEST(UserListPackets, AListIsSplitIntoPacketsThatFitTheFraming) {
    struct TCase {
        std::size_t users;
        std::size_t packets;
    };
    const std::size_t most = TUserList::MaxUsers;
    for (const TCase c :
         {TCase{0, 1}, TCase{1, 1}, TCase{most, 1}, TCase{most + 1, 2}, TCase{2000, 2}, TCase{3 * most, 3}}) {
        SCOPED_TRACE(c.users);
        const auto users = Guests(c.users);
        const auto packets = room_answers::UserLists(users);
        ASSERT_EQ(packets.size(), c.packets);
        std::vector<TRoomUserInfo> read;
        for (const auto& packet : packets) {
            EXPECT_TRUE(corvane::PacketFramer::IsValidLength(packet.size())) << packet.size();
            const auto list = TUserList::Read(packet);
            ASSERT_TRUE(list);
            EXPECT_EQ(list->Count, static_cast<std::int32_t>(list->Users.size()));
            read.insert(read.end(), list->Users.begin(), list->Users.end());
        }
        EXPECT_EQ(read, users);
    }
}

TEST_F(UserListPacketsTest, TheEngineReportsEveryUserOfAListInSeveralPackets) {
    // The own entry last, as the room lists its newest member.
    auto users = Guests(1999);
    users.push_back(MakeUser(MyId, "我自己"));
    for (const auto& packet : room_answers::UserLists(users))
        socket_->DeliverPacket(packet);
    EXPECT_EQ(Engine().Users().GetUserCount(), 2000);
    const auto entered = LinesOf("OnUserEnter");
    ASSERT_EQ(entered.size(), users.size());
    for (std::size_t i = 0; i < users.size(); ++i)
        EXPECT_TRUE(entered[i].starts_with("OnUserEnter " + std::to_string(users[i].UserId) + " ")) << i;
    const auto greetings = LinesOf("OnChatLine");
    ASSERT_EQ(greetings.size(), 1u) << "the own entry only";
    EXPECT_NE(greetings[0].find("我自己"), std::string::npos);
}
