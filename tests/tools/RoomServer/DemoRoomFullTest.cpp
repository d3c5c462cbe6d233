// A full demo room: a login while every member's place is taken is told so
// and its link closed once answered; links that have not logged in hold no
// member's place, are few per address, and give way to newcomers, the
// oldest first.

#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/QtEventLoop.h"
#include "tests/support/RawLink.h"
#include "tests/tools/RoomServer/DemoRoomFixture.h"

using namespace room_test;
using corvane::test::PumpUntil;
using corvane::test::TRawLink;

namespace {

std::int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

class DemoRoomFullTest : public DemoRoomTest {
protected:
    // Places for `links` members, and `full` more links that have not logged in.
    void Limit(std::size_t links, std::size_t full, std::size_t perAddress = 8) {
        TDemoRoomServer::TLimits limits;
        limits.MaxLinks = links;
        limits.FullLinks = full;
        limits.PreLoginLinksPerAddress = perAddress;
        server_.ServeWithLimits(limits, SteadyMs);
    }
    // The login answer's text of a user who tries to come in.
    static std::string LoginAnswerText(TRoomClient& client, std::int32_t roomId) {
        client.SendLogin(roomId);
        if (!client.WaitFor(CMD_ROOM_LOGIN_ANS))
            return "(no answer)";
        TPacketReader answer(client.Last(CMD_ROOM_LOGIN_ANS));
        return answer.Seek(28).ShortString(100);
    }
};

}  // namespace

TEST_F(DemoRoomFullTest, EntrantsPastThePlacesAreToldTheRoomIsFullAndClosed) {
    Limit(2, 2);
    Join(Ming);
    Join(Hong);
    std::vector<std::unique_ptr<TRoomClient>> late;
    for (std::int32_t id : {Owner, Manager, Owner}) {
        late.push_back(std::make_unique<TRoomClient>(id));
        ASSERT_TRUE(late.back()->Connect(server_.Port()));
        EXPECT_EQ(LoginAnswerText(*late.back(), RoomId), TDemoRoom::RoomFullText) << id;
        EXPECT_TRUE(late.back()->WaitClosed()) << "closed once answered";
    }
    EXPECT_EQ(room_->Members(), (std::vector<std::int32_t>{Ming, Hong}));
    for (const auto& client : late)
        EXPECT_EQ(client->Count(CMD_USER_LIST), 0u);

    // Links that do not log in fill the places beyond the members', and
    // the oldest gives way to a newcomer.
    std::vector<std::unique_ptr<TRawLink>> idle;
    for (int i = 0; i < 3; ++i) {
        const int before = server_.LastConnection();
        idle.push_back(std::make_unique<TRawLink>("127.0.0.1", server_.Port()));
        ASSERT_TRUE(PumpUntil([&] { return server_.LastConnection() == before + 1; }));
    }
    EXPECT_TRUE(PumpUntil([&] { return idle[0]->Closed(); }));
    EXPECT_FALSE(idle[1]->Closed());
    EXPECT_FALSE(idle[2]->Closed());

    // A place that frees up is taken by the next one who comes.
    clients_.front().reset();
    ASSERT_TRUE(PumpUntil([&] { return room_->Members() == std::vector<std::int32_t>{Hong}; }));
    TRoomClient next(Owner);
    EXPECT_TRUE(next.Enter(server_.Port(), RoomId));
    EXPECT_EQ(room_->Members(), (std::vector<std::int32_t>{Hong, Owner}));
}

TEST_F(DemoRoomFullTest, LinksThatHaveNotLoggedInAreFewPerAddressAndTheOldestGivesWay) {
    Limit(10, 64, 2);
    std::vector<std::unique_ptr<TRawLink>> crowd;
    for (int i = 0; i < 3; ++i) {
        crowd.push_back(std::make_unique<TRawLink>("127.0.0.2", server_.Port()));
        ASSERT_TRUE(PumpUntil([&] { return server_.LastConnection() == i + 1; }));
    }
    TRawLink elsewhere("127.0.0.3", server_.Port());
    ASSERT_TRUE(PumpUntil([&] { return server_.LastConnection() == 4; }));
    EXPECT_TRUE(PumpUntil([&] { return crowd[0]->Closed(); })) << "the address's oldest";
    EXPECT_FALSE(crowd[1]->Closed());
    EXPECT_FALSE(crowd[2]->Closed());
    EXPECT_FALSE(elsewhere.Closed()) << "another address keeps its own";
    // A member enters all the same.
    TRoomClient& ming = Join(Ming);
    EXPECT_FALSE(ming.Closed());
    EXPECT_EQ(room_->Members(), std::vector<std::int32_t>{Ming});
}

TEST_F(DemoRoomFullTest, AServerWithoutARoomGivesItsOldestLinkAwayToANewcomer) {
    TDemoRoomServer bare;
    ASSERT_TRUE(bare.Listen(0));
    TDemoRoomServer::TLimits limits;
    limits.MaxLinks = 1;
    limits.FullLinks = 0;
    bare.ServeWithLimits(limits, SteadyMs);
    TRawLink first("127.0.0.1", bare.Port());
    ASSERT_TRUE(PumpUntil([&] { return bare.OpenConnections().size() == 1; }));
    TRawLink second("127.0.0.1", bare.Port());
    EXPECT_TRUE(PumpUntil([&] { return first.Closed(); }));
    EXPECT_FALSE(second.Closed());
    EXPECT_EQ(bare.OpenConnections().size(), 1u);
}
