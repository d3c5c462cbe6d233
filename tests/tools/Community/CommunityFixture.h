#pragma once
// The demo community on ports the system chooses, its data in a fresh
// folder, the catalogues from the sources; members that log in through the
// login server and enter its rooms with their real password digests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CorvaneTestPaths.h"
#include "Platform/Base/Crypto.h"
#include "tests/support/RoomClient.h"
#include "tests/support/TempFolder.h"
#include "tools/Community/DemoCommunity.h"

namespace community_test {

using room_test::Bytes;
using room_test::TRoomClient;

inline TCommunityConfig TestConfig(const std::string& dataFolder) {
    TCommunityConfig config;
    config.DataFolder = dataFolder;
    config.ProgramFolder = CORVANE_TEST_DATA "/../assets/data";
    config.LoginPort = 0;
    config.SitePort = 0;
    for (TCommunityRoom& room : config.Rooms)
        room.Port = 0;
    config.Verbose = false;
    return config;
}

inline Bytes LoginReq(std::uint32_t account, const std::string& password) {
    corvane::ByteWriter w(153);
    w.U32(PACKET_MARKER).U32(CMD_LOGIN_REQ);
    w.Seek(26).U32(account).ShortString("", 31).U32(0);
    w.ShortString(corvane::Md5HexOfText(password), 33).ShortString(password, 33);
    return w.Take();
}

class CommunityTest : public ::testing::Test {
protected:
    void Start() { Start(TDemoRoomServer::TLimits{}); }
    // With its servers' own limits on links.
    void Start(const TDemoRoomServer::TLimits& limits) {
        TCommunityConfig config = TestConfig(folder_.Path());
        config.Limits = limits;
        community_ = std::make_unique<TDemoCommunity>(config);
        ASSERT_TRUE(community_->Start());
    }

    // A member of the community's first room, entered with his password.
    TRoomClient& Enter(std::int32_t userId, const std::string& password, std::size_t room = 0) {
        clients_.push_back(std::make_unique<TRoomClient>(userId));
        TRoomClient& client = *clients_.back();
        client.SetDigest(corvane::Md5HexOfText(password));
        EXPECT_TRUE(client.Enter(community_->RoomPorts()[room], static_cast<std::int32_t>(1001 + room)));
        return client;
    }

    // The login answer's gold for an account, through the login server.
    std::int32_t GoldAtLogin(std::uint32_t account, const std::string& password) {
        TRoomClient client(0);
        EXPECT_TRUE(client.Connect(community_->LoginPort()));
        client.Send(LoginReq(account, password));
        EXPECT_TRUE(client.WaitFor(CMD_LOGIN_ANS));
        room_test::TPacketReader answer(client.Last(CMD_LOGIN_ANS));
        return answer.Seek(216).I32();
    }

    TTempFolder folder_;
    std::unique_ptr<TDemoCommunity> community_;
    std::vector<std::unique_ptr<TRoomClient>> clients_;
};

}  // namespace community_test
