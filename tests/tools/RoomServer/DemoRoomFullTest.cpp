// A full demo room: the links past the server's places are told so when
// they log in, a few of them; past those, links are closed at once. Without
// a room to answer for it, the server closes every link past its places.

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
    // Places for `links` links, and `full` more that are told the room is full.
    void Limit(std::size_t links, std::size_t full) {
        TDemoRoomServer::TLimits limits;
        limits.MaxLinks = links;
        limits.FullLinks = full;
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

TEST_F(DemoRoomFullTest, TheLinksPastThePlacesAreToldTheRoomIsFullAndTheRestClosed) {
    Limit(2, 2);
    Join(Ming);
    Join(Hong);
    std::vector<std::unique_ptr<TRoomClient>> late;
    for (std::int32_t id : {Owner, Manager}) {
        late.push_back(std::make_unique<TRoomClient>(id));
        ASSERT_TRUE(late.back()->Connect(server_.Port()));
        EXPECT_EQ(LoginAnswerText(*late.back(), RoomId), TDemoRoom::RoomFullText) << id;
    }
    TRawLink past("127.0.0.1", server_.Port());
    EXPECT_TRUE(PumpUntil([&] { return past.Closed(); })) << "closed at once";
    EXPECT_EQ(room_->Members(), (std::vector<std::int32_t>{Ming, Hong}));
    for (const auto& client : late)
        EXPECT_EQ(client->Count(CMD_USER_LIST), 0u);

    // A place that frees up is taken by the next one who comes.
    clients_.front().reset();
    ASSERT_TRUE(PumpUntil([&] { return room_->Members() == std::vector<std::int32_t>{Hong}; }));
    late.clear();
    ASSERT_TRUE(PumpUntil([&] { return server_.OpenConnections().size() == 1; }));
    TRoomClient next(Owner);
    EXPECT_TRUE(next.Enter(server_.Port(), RoomId));
}

TEST_F(DemoRoomFullTest, AServerWithoutARoomClosesTheLinksPastItsPlaces) {
    TDemoRoomServer bare;
    ASSERT_TRUE(bare.Listen(0));
    TDemoRoomServer::TLimits limits;
    limits.MaxLinks = 1;
    bare.ServeWithLimits(limits, SteadyMs);
    TRawLink first("127.0.0.1", bare.Port());
    ASSERT_TRUE(PumpUntil([&] { return bare.OpenConnections().size() == 1; }));
    TRawLink second("127.0.0.1", bare.Port());
    EXPECT_TRUE(PumpUntil([&] { return second.Closed(); }));
    EXPECT_FALSE(first.Closed());
}
