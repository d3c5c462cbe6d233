#pragma once
// The demo room on loopback with a cast of accounts, and members who join it
// through hand-made requests.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Records/RoomInfo.h"
#include "tests/support/DemoCast.h"
#include "tests/support/RoomClient.h"
#include "tools/RoomServer/DemoRoom.h"
#include "tools/RoomServer/DemoRoomServer.h"

namespace room_test {

// What the room's settings dialog sends: the settings, and one of the notices.
inline void SaveRoomInfo(TRoomClient& from, const TRoomInfo& info) {
    corvane::ByteWriter w = from.Standard(CMD_SAVE_ROOM_INFO, 164);
    info.Write(w);
    from.Send(w.Take());
}

inline void SaveNotice(TRoomClient& from, std::uint16_t index, const std::string& text) {
    corvane::ByteWriter w = from.Standard(CMD_SAVE_ROOM_NOTICE, 38);
    w.Seek(32).U16(index).CountedText(text);
    from.Send(w.Take());
}

class DemoRoomTest : public ::testing::Test {
protected:
    static constexpr std::int32_t RoomId = 66;

    void SetUp() override {
        ASSERT_TRUE(server_.Listen(0));
        TRoomInfo info;
        info.RoomId = RoomId;
        info.RoomName = "演示房间";
        info.OwnerId = Owner;
        info.AllowDice = 1;
        info.TempNoticeOn = 1;
        room_ = std::make_unique<TDemoRoom>(server_, info);
        for (const TDemoAccount& account : DemoCastAccounts)
            room_->AddAccount(account);
    }

    // A member in the room; everything the room sent before is forgotten by all.
    TRoomClient& Join(std::int32_t userId) {
        clients_.push_back(std::make_unique<TRoomClient>(userId));
        TRoomClient& client = *clients_.back();
        EXPECT_TRUE(client.Enter(server_.Port(), RoomId)) << userId;
        // The others hear of him before anything a test does next.
        for (auto& other : clients_) {
            if (other.get() != &client) {
                EXPECT_TRUE(other->WaitFor(CMD_USER_ENTER));
            }
        }
        for (auto& other : clients_)
            other->Forget();
        return client;
    }

    // Lets everything `actor` caused arrive: a keepalive round trip on his
    // link (the room has then handled his requests), then on every other.
    void Settle(TRoomClient& actor) {
        RoundTrip(actor);
        for (auto& client : clients_)
            if (client.get() != &actor && !client->Closed())
                RoundTrip(*client);
    }

    static void RoundTrip(TRoomClient& client) {
        const std::size_t before = client.Count(CMD_KEEPALIVE_ANS);
        client.Send(client.Standard(CMD_KEEPALIVE, 28).Take());
        EXPECT_TRUE(client.WaitFor(CMD_KEEPALIVE_ANS, before + 1));
    }

    TDemoRoomServer server_;
    std::unique_ptr<TDemoRoom> room_;
    std::vector<std::unique_ptr<TRoomClient>> clients_;
};

}  // namespace room_test
